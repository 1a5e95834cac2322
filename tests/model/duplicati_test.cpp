/*
 * Checks the removal of repeated walls and foundations: which elements count as the same, which
 * one of a group stays, and how floor ranges, parallel records and strip references follow. The
 * fixture prepares a two-floor building and adds walls that carry one number in three places; the
 * tests run the removal on the session and read the numbers back to see what survived. A
 * randomised test compares the result with a copy of the model from which the same walls are taken
 * one by one.
 */
#include "model/duplicati.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include <string>
#include <vector>

#include "model/edificio_prova.h"
#include "model/indici_piani.h"
#include "model/riferimenti.h"
#include "platform/errori.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::AggiungiParete;

struct Vertice {
  float x, y, z;
};

void ImpostaVertici(Parete& p, const std::vector<Vertice>& v) {
  // NumVertici comes first because both resizes use it as their length, which keeps plan points
  // and heights paired. The model's vectors are read from 1 and v from 0, hence k - 1.
  p.NumVertici = static_cast<int16_t>(v.size());
  p.Vertici.Ridimensiona(p.NumVertici);
  p.QuoteVertici.Ridimensiona(p.NumVertici);
  for (int k = 1; k <= p.NumVertici; ++k) {
    p.Vertici(k) = {v[k - 1].x, v[k - 1].y};
    p.QuoteVertici(k) = v[k - 1].z;
  }
}

class Duplicati : public ::testing::Test {
 protected:
  void SetUp() override { test::PreparaEdificio(m(), 2); }
  Modello& m() { return a.s().modello; }
  // A wall of the floor whose sigla, intervention and reinforcement all carry `segno`.
  int Parete(int piano, const std::vector<Vertice>& v, const std::string& tipologia = "M", float segno = 0) {
    // Centre, sides and alignment are the same for all walls made here, so what sets two of them
    // apart is floor, type and vertices. The vertices are written after AggiungiParete, which
    // refreshes the geometry itself.
    const int i = AggiungiParete(m(), piano, {"1X", 0, 0, 1, 0.3f, 0, tipologia});
    ImpostaVertici(m().Pareti(i), v);
    // Marks are small whole numbers, so the text "3" and the float 3 convert into each other
    // exactly when a test compares them.
    m().Pareti(i).Sigla = std::to_string(static_cast<int>(segno));
    m().Interventi(i).Spessore = segno;
    m().Rinforzi(i).Passo = segno;
    return i;
  }
  std::vector<std::string> Sigle() {
    std::vector<std::string> s;
    // The fixture's method Parete hides the type of the same name, so the type needs its namespace
    // here.
    for (const rasolt::Parete& p : m().Pareti) s.push_back(p.Sigla);
    return s;
  }

  test::Ambiente a;
};

const std::vector<Vertice> kQuadrato = {{0, 0, 3}, {0, 1, 3}, {1, 1, 3}, {1, 0, 3}};

TEST_F(Duplicati, RiconosceLaStessaParetePartendoDaUnAltroVertice) {
  struct Caso {
    const char* nome;
    std::vector<Vertice> vertici;
    const char* tipologia;
    bool doppia;
  };
  // Vertices match as a cycle, heights included. The second case starts from the third vertex of
  // kQuadrato and still matches, while no rotation turns the square into its reverse. The fourth
  // is a rotation by one with point (1, 1) at 3.5 instead of 3. -0.0f equals 0 as a float although
  // the bits differ, so a bytewise comparison would fail the last case.
  const Caso casi[] = {
      {"stessi vertici", kQuadrato, "M", true},
      {"altro vertice iniziale", {{1, 1, 3}, {1, 0, 3}, {0, 0, 3}, {0, 1, 3}}, "M", true},
      {"verso opposto", {{0, 0, 3}, {1, 0, 3}, {1, 1, 3}, {0, 1, 3}}, "M", false},
      {"una quota diversa", {{0, 1, 3}, {1, 1, 3.5f}, {1, 0, 3}, {0, 0, 3}}, "M", false},
      {"altro tipo", kQuadrato, "C", false},
      {"meno vertici", {{0, 0, 3}, {0, 1, 3}, {1, 1, 3}}, "M", false},
      {"zero negativo", {{-0.0f, 0, 3}, {0, 1, 3}, {1, 1, 3}, {1, 0, 3}}, "M", true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    a.s().modello = Modello();
    test::PreparaEdificio(m(), 1);
    Parete(1, kQuadrato, "M", 1);
    Parete(1, c.vertici, c.tipologia, 2);
    // The flag belongs to the session, not to the model reset above; a case that removes a wall
    // leaves it false for the next one.
    a.s().GrigliaParetiValida = true;
    EXPECT_EQ(EliminaParetiDoppie(a.s()), c.doppia);
    EXPECT_EQ(m().NumPareti(), c.doppia ? 1 : 2);
    EXPECT_EQ(a.s().GrigliaParetiValida, !c.doppia);
  }
}

TEST_F(Duplicati, LaPrimaRestaEOgniParetePortaConSeInterventoERinforzo) {
  const std::vector<Vertice> altra = {{5, 0, 3}, {5, 1, 3}, {6, 1, 3}, {6, 0, 3}};
  // On floor 1, walls 2 and 4 repeat 1, and 5 repeats 3; on floor 2, wall 7 repeats 6. With 1, 3,
  // 6 and 8 left, floor 2 covers indices 3 to 4.
  Parete(1, kQuadrato, "M", 1);
  Parete(1, kQuadrato, "M", 2);
  Parete(1, altra, "M", 3);
  Parete(1, kQuadrato, "M", 4);
  Parete(1, altra, "M", 5);
  Parete(2, kQuadrato, "M", 6);  // same as floor 1's, but on another floor
  Parete(2, kQuadrato, "M", 7);
  Parete(2, altra, "M", 8);

  ASSERT_TRUE(EliminaParetiDoppie(a.s()));
  EXPECT_EQ(Sigle(), (std::vector<std::string>{"1", "3", "6", "8"}));
  for (int i = 1; i <= m().NumPareti(); ++i) {
    const float segno = std::stof(m().Pareti(i).Sigla);
    EXPECT_EQ(m().Interventi(i).Spessore, segno);
    EXPECT_EQ(m().Rinforzi(i).Passo, segno);
  }
  EXPECT_EQ(m().Interventi.Conteggio(), 4);
  EXPECT_EQ(m().Rinforzi.Conteggio(), 4);
  EXPECT_EQ(m().Piani(1).NumPareti, 2);
  EXPECT_EQ(m().Piani(2).PrimaParete, 3);
  EXPECT_EQ(m().Piani(2).UltimaParete, 4);
  EXPECT_TRUE(ModelloCoerente(m()));
}

TEST_F(Duplicati, IRiferimentiDelPianoSeguonoLeParetiRimaste) {
  const std::vector<Vertice> b = {{2, 0, 3}, {2, 1, 3}, {3, 1, 3}, {3, 0, 3}};
  const std::vector<Vertice> c = {{4, 0, 3}, {4, 1, 3}, {5, 1, 3}, {5, 0, 3}};
  Parete(1, kQuadrato, "M", 1);
  Parete(1, kQuadrato, "M", 2);
  Parete(1, b, "M", 3);
  Parete(1, b, "M", 4);
  Parete(1, c, "M", 5);
  // The code refers to walls by position on the floor. Once 2 and 4 are gone, the third wall is
  // second and the fifth is third, so S3/5 must become S2/3.
  const int striscia = Parete(1, {{9, 0, 1}, {9, 1, 1}, {9.5f, 1, 1}, {9.5f, 0, 1}}, "S3/5", 6);
  m().Pareti(striscia).Tipologia = "S3/5";
  a.s().PresenzaStrisce = true;

  ASSERT_TRUE(EliminaParetiDoppie(a.s()));
  EXPECT_EQ(Sigle(), (std::vector<std::string>{"1", "3", "5", "6"}));
  EXPECT_EQ(m().Pareti(4).Tipologia, "S2/3");
}

TEST_F(Duplicati, IRiferimentiSonoQuelliDiUnaRimozioneAllaVolta) {
  // A fixed seed gives the same 25 buildings on each run, so the round number in a failure message
  // is enough to reproduce it.
  std::mt19937 caso(5);
  for (int prova = 0; prova < 25; ++prova) {
    a.s().modello = Modello();
    test::PreparaEdificio(m(), 2);
    for (int k = 1; k <= 2; ++k) {
      const int n = 5 + static_cast<int>(caso() % 40);
      std::vector<std::vector<Vertice>> forme;
      for (int e = 0; e < n; ++e) {
        std::vector<Vertice> v;
        // About a third of the walls copy an earlier shape from another starting vertex. New
        // shapes start at x = e and are 0.5 wide, so they never coincide.
        if (!forme.empty() && caso() % 3 == 0) {
          v = forme[caso() % forme.size()];
          std::rotate(v.begin(), v.begin() + static_cast<long>(caso() % v.size()), v.end());
        } else {
          const float x = static_cast<float>(e);
          v = {{x, 0, 3}, {x, 1, 3}, {x + 0.5f, 1, 3}, {x + 0.5f, 0, 3}};
        }
        forme.push_back(v);
        const bool striscia = caso() % 3 == 0;
        std::string codice = "M";
        if (striscia) {
          // Numbers run from 0 to n + 2, so some references point to no wall of the floor, and
          // those must come out the same both ways too.
          codice = "S" + std::to_string(caso() % (n + 3));
          if (caso() % 2) codice += "/" + std::to_string(caso() % (n + 3));
        }
        const int i = Parete(k, v, striscia ? "S" : "M", static_cast<float>(100 * k + e));
        m().Pareti(i).Tipologia = codice;
        m().Pareti(i).Allineamento = caso() % 4 ? "1X" : "2X";
      }
    }
    a.s().PresenzaStrisce = true;
    Modello attesa = m();
    EliminaParetiDoppie(a.s());

    // The same removals one at a time, each followed by the renumbering of its floor.
    std::vector<std::string> rimaste = Sigle();
    for (int i = 1; i <= attesa.NumPareti();) {
      // Survivors are taken from the result under test, so this loop checks the renumbering and
      // not the choice of walls. Marks such as 100 and 203 are unique, which makes the lookup by
      // Sigla unambiguous.
      if (std::find(rimaste.begin(), rimaste.end(), attesa.Pareti(i).Sigla) != rimaste.end()) {
        ++i;
        continue;
      }
      const int piano = TrovaPianoParete(attesa, i);
      // Read before the removal, which changes the floor's range. After it i stays put, because
      // the next wall has moved into that index.
      const bool ultima = i == attesa.Piani(piano).UltimaParete;
      EliminaParete(attesa, i);
      if (!ultima) RinumeraRiferimentiPiano(attesa, piano, i, -1);
    }
    ASSERT_EQ(m(), attesa) << "prova " << prova;
  }
}

TEST_F(Duplicati, SenzaDoppioniIlModelloNonCambia) {
  Parete(1, kQuadrato, "M", 1);
  Parete(2, kQuadrato, "M", 2);
  const Modello prima = m();
  EXPECT_FALSE(EliminaParetiDoppie(a.s()));
  EXPECT_EQ(m(), prima);
  EXPECT_TRUE(a.s().GrigliaParetiValida);
}

TEST_F(Duplicati, VerticiIncompletiNonFannoDoppioni) {
  Parete(1, kQuadrato, "M", 1);
  const int i = Parete(1, kQuadrato, "M", 2);
  // The count now claims 6 vertices while the vectors were sized for 4.
  m().Pareti(i).NumVertici = 6;
  EXPECT_FALSE(EliminaParetiDoppie(a.s()));
}

TEST_F(Duplicati, ConteggiIncoerentiFermanoPrimaDiCambiare) {
  Parete(1, kQuadrato, "M", 1);
  Parete(1, kQuadrato, "M", 2);
  // The floor claims three walls but has two. They are duplicates, so a check made only after the
  // first removal would show up as a changed model.
  m().Piani(1).NumPareti = 3;
  const Modello prima = m();
  try {
    EliminaParetiDoppie(a.s());
    FAIL();
  } catch (const ErroreRunTime& e) {
    EXPECT_EQ(e.Numero(), ErrIndice);
  }
  EXPECT_EQ(m(), prima);
}

TEST_F(Duplicati, FondazioniRipetuteTolte) {
  auto fondazione = [&](const std::vector<Punto>& v, const std::string& tipologia, const std::string& sigla) {
    const int i = test::AggiungiFondazione(m(), {"1X"}, tipologia);
    Fondazione& f = m().Fondazioni(i);
    f.NumVertici = static_cast<int16_t>(v.size());
    f.Vertici.Ridimensiona(f.NumVertici);
    for (int k = 1; k <= f.NumVertici; ++k) f.Vertici(k) = v[k - 1];
    f.Sigla = sigla;
  };
  const std::vector<Punto> q = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  const std::vector<Punto> ruotato = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};
  // The rotated outline repeats q only within the same type: b goes for a, d for c. The last
  // outline runs the other way round and stays.
  fondazione(q, "F", "a");
  fondazione(ruotato, "F", "b");
  fondazione(q, "P", "c");
  fondazione(ruotato, "P", "d");
  fondazione({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, "F", "e");

  ASSERT_TRUE(EliminaFondazioniDoppie(a.s()));
  std::vector<std::string> sigle;
  for (const Fondazione& f : m().Fondazioni) sigle.push_back(f.Sigla);
  EXPECT_EQ(sigle, (std::vector<std::string>{"a", "c", "e"}));
  EXPECT_EQ(m().Piani(0).NumPareti, 3);
  EXPECT_FALSE(a.s().GrigliaFondazioniValida);
  // A second pass finds nothing left to remove.
  EXPECT_FALSE(EliminaFondazioniDoppie(a.s()));
}

}  // namespace
}  // namespace rasolt
