#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "analysis/esperto/coefficienti.h"
#include "model/file_gruppi.h"
#include "model/comando_parametri.h"
#include "model/progetto_carica.h"
#include "model/riepiloghi_risultati.h"
#include "model/sessione.h"
#include "shell/comandi/comandi_analisi.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

constexpr float N = kCoefficienteEspertoNullo;

// A shipped example after a real seismic run, under the standard stored as the parameter window
// stores it (option 3 in Pc.txt: D.M. 20.11.1987, else Circ. 21745), every floor made deformable
// when asked. The run ends without a message and its results are valid.
void EseguiEsempio(test::Ambiente& amb, const char* progetto, bool dm87, bool deformabili) {
  Sessione& s = amb.s();
  s.PercorsoProgetti = s.PercorsoProgramma + "/Es-Progetti/";
  s.NomeProgetto = progetto;
  ASSERT_TRUE(CaricaProgetto(s));
  ImpostaParametriCalcolo(s, [dm87](Sessione&, SchedaParametri& scheda) {
    scheda.Modificata = scheda.Opzioni(3) != dm87;
    scheda.Opzioni(3) = dm87;
    scheda.Confermata = true;
  });
  if (deformabili)
    for (int j = 1; j <= s.modello.NumPiani(); ++j) s.modello.Piani(j).PianoRigido = false;
  s.UltimoCodiceMostrato = 0;
  EseguiSismica(s);
  ASSERT_EQ(s.UltimoCodiceMostrato, 0);
  ASSERT_FALSE(s.RisultatiSismicaNonValidi);
  ASSERT_EQ(s.OpzioniCalcolo(3), dm87) << "the run reads the standard from Pc.txt";
}

float Minimo(const Vettore<float>& v) { return *std::min_element(v.begin(), v.end()); }

// The summaries keep a coefficient to four decimals.
float Riepilogato(float c) { return static_cast<float>(ArrotondaCoefficiente(c)); }

// The lines of a group file of floor 1 (none when the run did not write it).
std::vector<std::string> Gruppo(const Sessione& s, const char* gruppo) {
  return test::Righe(test::LeggiByte(ComponiPercorsoGruppo(s, gruppo, 1)));
}

// The smallest coefficient of check k over the floors where it applies, both load combinations,
// direction X (and Y under Circ. 21745).
float MinimoVerifica(const Sessione& s, int k, bool dm87) {
  std::vector<const Vettore0<Vettore0<float>>*> tabelle = {&s.CoeffXComb1, &s.CoeffXComb2};
  if (!dm87) tabelle.insert(tabelle.end(), {&s.CoeffYComb1, &s.CoeffYComb2});
  float minimo = N;
  for (int j = 1; j <= s.modello.NumPiani(); ++j)
    if (s.VerificheAttive(j)(k) && !s.modello.Piani(j).SenzaMuratura)
      for (const auto* t : tabelle) minimo = std::min(minimo, (*t)(j)(k));
  return minimo;
}

// What the D.M. 20.11.1987 checks give the examples: the out-of-plane C,2 (check 13) and, with
// every floor deformable, the smallest coefficient of the in-plane shear (check 20) and bending
// (check 21). A change of any factor of those checks shows here.
struct RisultatiDM87 {
  const char* progetto;
  float c2, taglio, pressoflessione;
};
const RisultatiDM87 kRisultatiDM87[] = {
    {"Casa-Nuova", 0.0353f, 0.1118f, 0.0903f},
    {"Casa-Esistente", 0.0185f, 0.0482f, 0.0214f},
};

// The out-of-plane group of the standard chosen is written and read back whole; its smallest
// coefficient is the building's C,2. Under D.M. 20.11.1987 the other standard's group stays empty
// and C,2 is the example's own.
TEST(CoefficientiEspertoEsempi, OutOfPlaneWallCoefficientsOfARealRun) {
  for (const RisultatiDM87& atteso : kRisultatiDM87)
    for (bool dm87 : {false, true}) {
      SCOPED_TRACE(std::string(atteso.progetto) + (dm87 ? " D.M. 20.11.1987" : " Circ. 21745"));
      test::Ambiente amb;
      EseguiEsempio(amb, atteso.progetto, dm87, false);
      Sessione& s = amb.s();
      EXPECT_GT(Gruppo(s, dm87 ? "31" : "32").size(), 2u);
      EXPECT_LE(Gruppo(s, dm87 ? "32" : "31").size(), 2u);
      Vettore<float> ortogonali(s.modello.NumPareti());
      ASSERT_EQ(test::NumeroErroreDi([&] { ImpostaCParetiOrtogonali(s, ortogonali); }), 0);
      float tx, ty, px, py, c2;
      CoefficientiCTPO(s, tx, ty, px, py, c2);
      ASSERT_LT(c2, N);
      EXPECT_FLOAT_EQ(Riepilogato(Minimo(ortogonali)), c2);
      if (dm87) {
        EXPECT_FLOAT_EQ(c2, atteso.c2);
      }
    }
}

// Every floor deformable: the in-plane groups of the standard chosen give the checked piers their
// coefficients, the smallest that of the summaries of the deformable-floor checks (under D.M.
// 20.11.1987 of direction X only); under D.M. 20.11.1987 those are the example's own.
TEST(CoefficientiEspertoEsempi, InPlaneWallCoefficientsOfARealRunOnDeformableFloors) {
  for (const RisultatiDM87& atteso : kRisultatiDM87)
    for (bool dm87 : {false, true}) {
      SCOPED_TRACE(std::string(atteso.progetto) + (dm87 ? " D.M. 20.11.1987" : " Circ. 21745"));
      test::Ambiente amb;
      EseguiEsempio(amb, atteso.progetto, dm87, true);
      Sessione& s = amb.s();
      const int taglio = dm87 ? 20 : 22;
      ASSERT_TRUE(s.VerificheAttive(1)(taglio));
      EXPECT_GT(Gruppo(s, dm87 ? "39" : "41").size(), 2u);
      EXPECT_LE(Gruppo(s, dm87 ? "41" : "39").size(), 2u);
      Vettore<float> complanari(s.modello.NumPareti());
      ASSERT_EQ(test::NumeroErroreDi([&] { ImpostaCParetiComplanariLocali(s, complanari); }), 0);
      EXPECT_GT(Minimo(complanari), 0);
      const float minimi[] = {MinimoVerifica(s, taglio, dm87), MinimoVerifica(s, taglio + 1, dm87)};
      ASSERT_LT(std::min(minimi[0], minimi[1]), N);
      EXPECT_FLOAT_EQ(Riepilogato(Minimo(complanari)), std::min(minimi[0], minimi[1]));
      if (dm87) {
        EXPECT_FLOAT_EQ(Riepilogato(minimi[0]), atteso.taglio);
        EXPECT_FLOAT_EQ(Riepilogato(minimi[1]), atteso.pressoflessione);
      }
    }
}

}  // namespace
}  // namespace rasolt
