/*
 * Tests how the matrix of applicable checks is built from the building, its floors and the
 * options, and how later stages record results on it. Edificio() describes a building in the
 * session, InizializzaMatriceVerifiche() derives from it the checks per floor, the pass flags, the
 * minimum coefficients and the chapter boxes, and Attive() reads one row back as a set. The order
 * matters: Edificio() resets the calculation options, so a test sets its own options after it and
 * before the rebuild.
 */
#include "analysis/verifiche.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/sessione.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using Insieme = std::set<int>;

// The defaults describe a rigid floor with masonry walls and no in-plane bending, so a case lists
// only the leading fields it needs: {true, false, true} is a rigid floor without masonry.
struct DatiPiano {
  bool rigido = true;
  bool flessione = false;
  bool senzaMuratura = false;
};

class Verifiche : public ::testing::Test {
 protected:
  Sessione& s() { return amb.s(); }
  // An ordinary-masonry new building with the given floors, seismic run requested, Circ. 21745.
  void Edificio(const std::vector<DatiPiano>& piani) {
    Modello& m = s().modello;
    m.Edificio.NumPiani = static_cast<int16_t>(piani.size());
    m.Edificio.Nuovo = true;
    m.Edificio.MuraturaOrdinaria = true;
    m.Edificio.PannelliPortanti = false;
    // Floors are numbered from 1, hence the k + 1 below; the table must have its size before they
    // are filled.
    m.Piani.Ridimensiona(m.Edificio.NumPiani);
    for (std::size_t k = 0; k < piani.size(); ++k) {
      Piano& p = m.Piani(static_cast<int>(k) + 1);
      p.PianoRigido = piani[k].rigido;
      p.PressoflessioneComplanare = piani[k].flessione;
      p.SenzaMuratura = piani[k].senzaMuratura;
    }
    for (int i = 0; i < kNumOpzioniCalcolo; ++i) s().OpzioniCalcolo(i) = false;
    s().SismicaRichiesta = true;
  }
  // Row k holds the checks of floor k, and row 0 those of the building as a whole. Comparing sets
  // makes a failure print the check numbers themselves.
  Insieme Attive(int k) {
    Insieme r;
    for (int c = 1; c <= kNumVerifiche; ++c)
      if (s().VerificheAttive(k)(c)) r.insert(c);
    return r;
  }
  test::Ambiente amb;
};

TEST_F(Verifiche, ChecksThatApplyByBuildingAndOptions) {
  struct Caso {
    const char* descrizione;
    std::vector<DatiPiano> piani;
    // A plain function pointer, so the lambdas of the table must not capture anything.
    void (*prepara)(Sessione&);
    std::vector<Insieme> attese;  // floors 1..N
  };
  const auto nulla = [](Sessione&) {};
  // The checks shared by the ordinary-masonry cases with a seismic run; a case adds its own with
  // piu(). Numbers 2 and 10 appear in no expected set.
  const Insieme base = {1, 3, 4, 5, 6, 7, 8, 9, 11, 12};
  const auto piu = [&](Insieme extra) {
    Insieme r = base;
    r.insert(extra.begin(), extra.end());
    return r;
  };
  const Caso casi[] = {
      {"Circ. 21745, rigid floor", {{true, false}}, nulla, {piu({14, 17, 18, 24})}},
      {"Circ. 21745, rigid floor with in-plane bending", {{true, true}}, nulla, {piu({14, 17, 18, 19, 24})}},
      {"Circ. 21745, deformable floor", {{false, false}}, nulla, {piu({14, 22})}},
      {"Circ. 21745, deformable floor with in-plane bending", {{false, true}}, nulla, {piu({14, 22, 23})}},
      {"D.M. 20.11.1987, rigid and deformable floors",
       {{true, true}, {false, false}},
       [](Sessione& s) { s.OpzioniCalcolo(3) = true; },
       {piu({13, 15, 16}), piu({13, 20})}},
      {"existing building with option 2",
       {{true, false}, {true, false}},
       [](Sessione& s) {
         s.modello.Edificio.Nuovo = false;
         // Option 2 takes checks 5 to 8 away from an existing building. The case after this one
         // leaves it off and expects the same set as for a new building with a rigid floor.
         s.OpzioniCalcolo(2) = true;
       },
       {{1, 3, 4, 9, 11, 12, 14, 17, 18, 24}, {1, 3, 4, 9, 11, 12, 14, 17, 18, 24}}},
      {"existing building without option 2",
       {{true, false}},
       [](Sessione& s) { s.modello.Edificio.Nuovo = false; },
       {piu({14, 17, 18, 24})}},
      {"reinforced masonry, every floor without masonry walls",
       {{true, false}, {false, true}},
       [](Sessione& s) {
         s.modello.Edificio.MuraturaOrdinaria = false;
         // With this flag on, checks 4 to 9 drop out on both floors; the next case leaves it off
         // and keeps them, although the masonry is reinforced there too.
         s.modello.Edificio.PannelliPortanti = true;
       },
       {{1, 3, 11, 25, 26}, {1, 3, 11, 25, 26}}},
      {"reinforced masonry with masonry walls",
       {{true, false}},
       [](Sessione& s) { s.modello.Edificio.MuraturaOrdinaria = false; },
       {{1, 3, 4, 5, 6, 7, 8, 9, 11, 25, 26}}},
      {"RC floor in an ordinary-masonry building",
       {{false, false}, {true, false, true}},
       nulla,
       {piu({14, 22}), {1, 3, 4, 5, 6, 7, 8, 25, 26}}},
      {"static run only", {{true, true}, {false, true}}, [](Sessione& s) { s.SismicaRichiesta = false; },
       {{1, 3, 4, 5, 6, 7, 8}, {1, 3, 4, 5, 6, 7, 8}}},
      {"static run only with an RC floor",
       {{true, false}, {true, false, true}},
       [](Sessione& s) { s.SismicaRichiesta = false; },
       {{1, 3, 4, 5, 6, 7, 8}, {1, 3, 4, 5, 6, 7, 8}}},
  };
  for (const Caso& c : casi) {
    Edificio(c.piani);
    // The case's changes come after Edificio(), which would otherwise overwrite them, and before
    // the rebuild that reads them.
    c.prepara(s());
    InizializzaMatriceVerifiche(s());
    Insieme edificio;
    for (std::size_t k = 0; k < c.attese.size(); ++k) {
      EXPECT_EQ(Attive(static_cast<int>(k) + 1), c.attese[k]) << c.descrizione << ", floor " << k + 1;
      edificio.insert(c.attese[k].begin(), c.attese[k].end());
    }
    // The building row is the union of the floor rows: with floors {…, 13, 15, 16} and {…, 13, 20}
    // it holds 13, 15, 16 and 20.
    EXPECT_EQ(Attive(0), edificio) << c.descrizione;
    for (int v = 1; v <= kNumVerifiche; ++v) {
      // A check that applies starts as satisfied and only a later stage lowers it; one that
      // applies to no floor starts as false.
      EXPECT_EQ(s().VerificheEseguite(v), edificio.count(v) == 1) << c.descrizione << ", check " << v;
      // Minimums start at kCoefficienteNullo even for checks that do not apply, while 2 and 10
      // start at zero.
      EXPECT_EQ(s().CoefficientiMinimi(v), v == 2 || v == 10 ? 0 : kCoefficienteNullo) << c.descrizione;
    }
  }
}

// With option 24 on, a single floor without masonry walls is enough to turn 24 off and 22 and 23
// on, whatever these were before. The rebuild therefore writes to the calculation options as well
// as reading them.
TEST_F(Verifiche, RcFloorSwitchesTheOutOfPlaneOptionsOfSetti) {
  struct Caso {
    bool o22, o23, o24;
    bool senzaMuratura;
    bool a22, a23, a24;
  };
  const Caso casi[] = {
      {false, false, true, true, true, true, false},
      {true, true, true, true, true, true, false},
      {false, false, false, true, false, false, false},  // option 24 off: nothing to change
      {false, false, true, false, false, false, true},   // masonry floors only
  };
  for (const Caso& c : casi) {
    // The first floor always has masonry; only the second varies.
    Edificio({{true, false}, {true, false, c.senzaMuratura}});
    s().OpzioniCalcolo(22) = c.o22;
    s().OpzioniCalcolo(23) = c.o23;
    s().OpzioniCalcolo(24) = c.o24;
    InizializzaMatriceVerifiche(s());
    EXPECT_EQ(s().OpzioniCalcolo(22), c.a22);
    EXPECT_EQ(s().OpzioniCalcolo(23), c.a23);
    EXPECT_EQ(s().OpzioniCalcolo(24), c.a24);
  }
}

TEST_F(Verifiche, CoefficientTablesSizedToTheFloorsAndFreshEachTime) {
  Edificio({{true, false}, {true, false}, {true, false}});
  InizializzaMatriceVerifiche(s());
  // These three values are left dirty on purpose: the second rebuild must not carry them over.
  s().CoeffXComb1(2)(17) = 1.5f;
  s().VerificheEseguite(17) = false;
  s().CoefficientiMinimi(17) = 0.8f;

  Edificio({{false, false}, {true, false}});
  InizializzaMatriceVerifiche(s());
  EXPECT_EQ(s().VerificheAttive.Fine(), 2);
  // Fine() is the last index, so two floors give rows 0 to 2. The sizes are asserted first because
  // the loops below index up to them.
  for (auto* t : {&s().CoeffXComb1, &s().CoeffYComb1, &s().CoeffXComb2, &s().CoeffYComb2}) {
    ASSERT_EQ(t->Fine(), 2);
    for (int k = 0; k <= 2; ++k) {
      ASSERT_EQ((*t)(k).Fine(), kNumVerifiche);
      // Row 0 is filled with zero and the floor rows with kCoefficienteNullo, so the two must not
      // be read alike.
      for (int c = 0; c <= kNumVerifiche; ++c) EXPECT_EQ((*t)(k)(c), k == 0 ? 0 : kCoefficienteNullo);
    }
  }
  EXPECT_TRUE(s().VerificheEseguite(17));
  EXPECT_EQ(s().CoefficientiMinimi(17), kCoefficienteNullo);
}

TEST_F(Verifiche, ReportChapterBoxesFollowTheChecksAndTheStoredFlagsStay) {
  Edificio({{true, true}});
  // With each stored flag on, a box that the rebuild clears would show up as a difference if it
  // were written to the flags too.
  for (int k = 0; k < kNumOpzioniStampa; ++k) s().OpzioniStampa(k) = true;
  const Vettore0<bool> flag = s().OpzioniStampa;
  InizializzaMatriceVerifiche(s());
  EXPECT_TRUE(s().OpzioniStampa == flag);
  // A reference, not a copy: the assertions after the second rebuild read the new state through
  // it.
  const Vettore0<bool>& caselle = s().CaselleStampa;
  ASSERT_EQ(caselle.Fine(), kNumOpzioniStampa - 1);
  // Circ. 21745 on a rigid floor: chapters of checks 14, 17, 18, 19, 24 on; 15, 16, 20..23, 25 off.
  for (int ch : {15, 17, 18, 19, 20, 21, 22, 26, 28, 30, 32, 35, 36, 37, 43}) EXPECT_TRUE(caselle(ch)) << ch;
  for (int ch : {31, 33, 34, 39, 40, 41, 42, 44, 45, 46}) EXPECT_FALSE(caselle(ch)) << ch;
  EXPECT_TRUE(caselle(0));  // boxes not tied to a check show their flag

  // The window stays loaded: a second rebuild moves only the chapter boxes.
  s().CaselleStampa(1) = false;
  Edificio({{true, false}});
  s().modello.Edificio.MuraturaOrdinaria = false;
  InizializzaMatriceVerifiche(s());
  // Flag 1 is still on, so a box that stays off proves the boxes were not reloaded from the flags.
  EXPECT_FALSE(caselle(1));
  EXPECT_TRUE(caselle(44));  // the seismic summary follows check 25 as well
  EXPECT_TRUE(caselle(45));
  EXPECT_TRUE(caselle(46));
  // Chapter 35 was on after the first rebuild; reinforced masonry takes its check away, and the
  // box follows.
  EXPECT_FALSE(caselle(35));
  EXPECT_TRUE(s().OpzioniStampa == flag);
}

TEST_F(Verifiche, StagesLowerTheSummaryAndFailedRunsClearTheirHalf) {
  Edificio({{true, false}});
  InizializzaMatriceVerifiche(s());
  AggiornaCoefficienteMinimo(s(), 17, 1.4f);
  // The higher value arrives second and must be ignored: the summary keeps the lowest coefficient
  // seen, 1.4.
  AggiornaCoefficienteMinimo(s(), 17, 2.0f);
  EXPECT_EQ(s().CoefficientiMinimi(17), 1.4f);
  SegnalaVerificaNonSoddisfatta(s(), 18);
  EXPECT_FALSE(s().VerificheEseguite(18));
  // Failing a check clears only its pass flag. It still applies, so the two states must be kept
  // apart.
  EXPECT_TRUE(VerificaAttiva(s(), 18));

  AzzeraVerificheSismiche(s());
  // The seismic half runs from check 9 to the last one and the static half from 1 to 8; clearing
  // one must leave the other as it was, which check 6 shows.
  for (int c = 9; c <= kNumVerifiche; ++c) {
    EXPECT_FALSE(s().VerificheEseguite(c));
    EXPECT_EQ(s().CoefficientiMinimi(c), 0);
  }
  EXPECT_TRUE(s().VerificheEseguite(6));
  AzzeraVerificheStatiche(s());
  for (int c = 1; c <= 8; ++c) EXPECT_FALSE(s().VerificheEseguite(c));
}

// A check without a chapter gives -1, and so does a number past 26. The step is not constant: 19
// goes to 37 but 20 to 39, so a chapter cannot be had by adding an offset.
TEST_F(Verifiche, ChapterOfEachCheck) {
  EXPECT_EQ(CapitoloVerifica(1), 15);
  EXPECT_EQ(CapitoloVerifica(2), -1);
  EXPECT_EQ(CapitoloVerifica(10), -1);
  EXPECT_EQ(CapitoloVerifica(19), 37);
  EXPECT_EQ(CapitoloVerifica(20), 39);
  EXPECT_EQ(CapitoloVerifica(26), 46);
  EXPECT_EQ(CapitoloVerifica(27), -1);
}

}  // namespace
}  // namespace rasolt
