#include "analysis/esperto/coefficienti.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "model/file_gruppi.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

constexpr float N = kCoefficienteEspertoNullo;

// A result line of `voci` items with C at `posizione` and 7 everywhere else, so that an item read
// from the wrong place shows.
std::string RigaRisultato(int voci, int posizione, float c) {
  std::string r;
  for (int p = 1; p <= voci; ++p) {
    if (p > 1) r += ",";
    r += p == posizione ? std::to_string(c) : "7";
  }
  return r + "\r\n";
}

// One wall's lines: its line, the marker and, with results, the lines of combinations 5 and 6.
struct Muro {
  bool risultati;
  float c5 = 0, c6 = 0;
};

std::string Muri(int prima, const std::vector<Muro>& muri, int voci, int posizione) {
  std::string t;
  int i = prima;
  for (const Muro& m : muri) {
    t += std::to_string(i++) + ",300,30,280\r\n";
    t += m.risultati ? "-1\r\n" : "0\r\n";
    if (m.risultati) t += RigaRisultato(voci, posizione, m.c5) + RigaRisultato(voci, posizione, m.c6);
  }
  return t;
}

// Two floors: walls 1..3 on floor 1, 4..5 on floor 2.
class CoefficientiEsperto : public ::testing::Test {
 protected:
  void SetUp() override {
    Sessione& s = amb.s();
    s.NomeProgetto = "Prova";
    CreaCartella(CartellaGruppi(s));
    s.modello.Edificio.NumPiani = 2;
    s.modello.Piani.Ridimensiona(2);
    s.modello.Pareti.Ridimensiona(5);
    s.modello.Piani(1).PrimaParete = 1;
    s.modello.Piani(1).UltimaParete = 3;
    s.modello.Piani(2).PrimaParete = 4;
    s.modello.Piani(2).UltimaParete = 5;
    s.VerificheAttive.Ridimensiona(2);
    for (auto& r : s.VerificheAttive) r.Ridimensiona(kNumVerifiche);
    for (auto* t : {&s.CoeffXComb1, &s.CoeffYComb1, &s.CoeffXComb2, &s.CoeffYComb2}) {
      t->Ridimensiona(2);
      for (auto& r : *t) r.Ridimensiona(kNumVerifiche);
    }
    for (int c = 1; c <= kNumVerifiche; ++c) s.CoefficientiMinimi(c) = 99999;
  }
  Sessione& s() { return amb.s(); }
  void Gruppo(const char* codice, int piano, const std::string& corpo) {
    test::ScriviByte(ComponiPercorsoGruppo(s(), codice, piano), std::string("GRUPPO ") + codice + "\r\n" + corpo);
  }
  // The coefficients of check c on floor j: X comb 1, Y comb 1, X comb 2, Y comb 2.
  void Verifica(int j, int c, float x1, float y1, float x2, float y2) {
    s().VerificheAttive(j)(c) = true;
    s().CoeffXComb1(j)(c) = x1;
    s().CoeffYComb1(j)(c) = y1;
    s().CoeffXComb2(j)(c) = x2;
    s().CoeffYComb2(j)(c) = y2;
  }
  Vettore<float> Pareti(float iniziale) {
    Vettore<float> v(5);
    for (float& x : v) x = iniziale;
    return v;
  }
  test::Ambiente amb;
};

TEST_F(CoefficientiEsperto, BuildingCoefficientsFromTheChecksThatApply) {
  // Floor 1 rigid (15 shear, 16 bending), floor 2 deformable (22 shear only); a check that does not
  // apply to a floor is left out even with smaller values in its cells.
  Verifica(1, 15, 2.0f, 1.5f, 1.8f, 1.7f);
  Verifica(1, 16, 3.0f, 3.5f, 2.5f, 4.0f);
  Verifica(2, 22, 1.9f, 1.6f, 1.2f, 1.65f);
  s().CoeffXComb1(1)(17) = 0.1f;  // check 17 not active on floor 1
  s().CoeffXComb2(2)(23) = 0.1f;  // nor 23 on floor 2
  s().CoefficientiMinimi(13) = 0.8f;
  s().CoefficientiMinimi(14) = 0.9f;
  struct Caso {
    bool dm87;
    float c2;
  };
  for (const Caso& k : {Caso{true, 0.8f}, Caso{false, 0.9f}}) {
    s().OpzioniCalcolo(3) = k.dm87;
    float tx, ty, px, py, c2;
    CoefficientiCTPO(s(), tx, ty, px, py, c2);
    EXPECT_FLOAT_EQ(tx, 1.2f);
    EXPECT_FLOAT_EQ(ty, 1.5f);
    EXPECT_FLOAT_EQ(px, 2.5f);
    EXPECT_FLOAT_EQ(py, 3.5f);
    EXPECT_FLOAT_EQ(c2, k.c2);
  }
}

TEST_F(CoefficientiEsperto, WithoutBendingChecksTheBendingCoefficientsHaveNoValue) {
  Verifica(1, 17, 2.0f, 1.5f, 1.8f, 1.7f);
  Verifica(2, 18, 1.0f, 1.1f, 1.3f, 1.4f);
  float tx, ty, px, py, c2;
  CoefficientiCTPO(s(), tx, ty, px, py, c2);
  EXPECT_FLOAT_EQ(tx, 1.0f);
  EXPECT_FLOAT_EQ(ty, 1.1f);
  EXPECT_EQ(px, N);
  EXPECT_EQ(py, N);
}

// Floor 1 deformable with results in both directions in the shear and bending groups; floor 2
// rigid, whose walls keep what the driver put there.
TEST_F(CoefficientiEsperto, InPlaneWallCoefficientsOfDeformableFloors) {
  struct Caso {
    bool dm87;
    std::vector<float> atteso;
  };
  const std::vector<Caso> casi = {
      // Circ. 21745: the smallest of both directions, combinations and groups.
      {false, {0.6f, N, 0.7f, 0, 0}},
      // D.M. 20.11.1987: direction X only.
      {true, {1.1f, N, 0.9f, 0, 0}},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.dm87 ? "D.M. 20.11.1987" : "Circ. 21745");
    s().OpzioniCalcolo(3) = k.dm87;
    const int taglio = k.dm87 ? 20 : 22, flessione = k.dm87 ? 21 : 23;
    s().VerificheAttive(1)(taglio) = true;
    s().VerificheAttive(1)(flessione) = true;
    // Groups 39 (C item 13 of 14) and 40 (item 11 of 11); 41 and 42 (item 12 of 12).
    const int vociT = k.dm87 ? 14 : 12, posT = k.dm87 ? 13 : 12;
    const int vociF = k.dm87 ? 11 : 12, posF = k.dm87 ? 11 : 12;
    const std::string piano = "1,1000,50000,0.02\r\n";
    Gruppo(k.dm87 ? "39" : "41", 1,
           "1 \"X\"\r\n" + piano + Muri(1, {{true, 1.2f, 1.1f}, {false}, {true, 2.0f, 3.0f}}, vociT, posT) +
               "1 \"Y\"\r\n" + piano + Muri(1, {{true, 0.6f, 0.8f}, {false}, {true, 2.0f, 2.0f}}, vociT, posT));
    Gruppo(k.dm87 ? "40" : "42", 1,
           "1 \"X\"\r\n" + Muri(1, {{true, 1.5f, 1.4f}, {false}, {true, 0.9f, 5.0f}}, vociF, posF) + "1 \"Y\"\r\n" +
               Muri(1, {{true, 4.0f, 4.0f}, {false}, {true, 0.7f, 5.0f}}, vociF, posF));
    Vettore<float> c = Pareti(0);
    ImpostaCParetiComplanariLocali(s(), c);
    for (int i = 1; i <= 5; ++i) EXPECT_FLOAT_EQ(c(i), k.atteso[i - 1]) << "parete " << i;
    s().VerificheAttive(1)(taglio) = false;
    s().VerificheAttive(1)(flessione) = false;
  }
}

TEST_F(CoefficientiEsperto, OutOfPlaneWallCoefficients) {
  struct Caso {
    bool dm87;
    int voci;
  };
  for (const Caso& k : {Caso{true, 27}, Caso{false, 23}}) {
    SCOPED_TRACE(k.voci);
    s().OpzioniCalcolo(3) = k.dm87;
    const char* codice = k.dm87 ? "31" : "32";
    Gruppo(codice, 1, Muri(1, {{true, 1.3f, 1.25f}, {false}, {true, 0.5f, 0.5f}}, k.voci, k.voci));
    // Floor 2: the empty group a run starts from, the check did not run.
    CreaGruppoVuoto(s(), codice, 2);
    Vettore<float> c = Pareti(5);
    ImpostaCParetiOrtogonali(s(), c);
    const std::vector<float> atteso = {1.25f, N, 0.5f, N, N};
    for (int i = 1; i <= 5; ++i) EXPECT_FLOAT_EQ(c(i), atteso[i - 1]) << "parete " << i;
  }
}

TEST_F(CoefficientiEsperto, AGroupCutShortRaisesPastEndOfFile) {
  s().OpzioniCalcolo(3) = true;
  Gruppo("31", 1, Muri(1, {{true, 1.3f, 1.25f}}, 27, 27));
  CreaGruppoVuoto(s(), "31", 2);
  Vettore<float> c = Pareti(5);
  EXPECT_EQ(test::NumeroErroreDi([&] { ImpostaCParetiOrtogonali(s(), c); }), ErrOltreFineFile);
  s().VerificheAttive(1)(20) = true;
  Gruppo("39", 1, "1 \"Y\"\r\n");
  EXPECT_EQ(test::NumeroErroreDi([&] { ImpostaCParetiComplanariLocali(s(), c); }), ErrOltreFineFile);
}

}  // namespace
}  // namespace rasolt
