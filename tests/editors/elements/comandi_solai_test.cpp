/*
 * Runs the slab commands on one level of a two-storey model and checks that the other levels stay
 * consistent. The slabs of all levels share one array, and each level keeps the index of its first
 * slab, so adding or removing a row must shift the levels stored after it. The fixture shows level
 * 1 in the grid and builds the commands on that grid. Unify and thrust start from RigaCorrente,
 * counted from 1 within the level.
 */
#include "editors/elements/comandi_solai.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/elements/griglia_solai.h"
#include "model/edificio_prova.h"
#include "model/indici_piani.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "model/valori_iniziali.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

// Two storeys; level 1 holds three slabs (M, D, E), the other levels one each.
class ComandiSolai_ : public ::testing::Test {
 protected:
  void SetUp() override {
    Modello& m = s().modello;
    test::PreparaEdificio(m, 2);
    for (char schema : {'D', 'E'}) {
      // Each new slab goes right after the last one of level 1, so the order there is M, D, E.
      const int i = m.Piani(1).UltimoSolaio + 1;
      InserisciSolaio(m, 1, i);
      InizializzaSolaio(m, i, 1);
      m.Solai(i).Schema = schema;
    }
    Solaio& primo = m.Solai(m.Piani(1).PrimoSolaio);
    primo.Schema = 'M';
    primo.Pendenza = 30;
    primo.PesoProprio = 300;
    primo.CaricoG = 150;
    primo.CaricoQ = 200;
    s().AnnullaAttivo = false;
    s().PianoSolai = 1;
    g = std::make_unique<GrigliaSolai>(s(), nullptr);
    g->ShowSolai();
    c = std::make_unique<ComandiSolai>(*g);
  }
  Sessione& s() { return amb.s(); }
  Modello& m() { return s().modello; }
  // Turns the position n within a level, from 1, into an index of the shared array. It is worked
  // out at each call because row commands move PrimoSolaio.
  Solaio& S(int livello, int n) { return m().Solai(m().Piani(livello).PrimoSolaio + n - 1); }
  void Coerente() {
    std::string motivo;
    EXPECT_TRUE(ModelloCoerente(m(), &motivo)) << motivo;
  }
  test::Ambiente amb;
  std::unique_ptr<GrigliaSolai> g;
  std::unique_ptr<ComandiSolai> c;
};

TEST_F(ComandiSolai_, RowsKeepTheLevelsInStep) {
  const int primo2 = m().Piani(2).PrimoSolaio;
  const int primo0 = m().Piani(0).PrimoSolaio;
  EXPECT_EQ(c->Aggiungi(2), 2);
  // Level 2 is stored after level 1 and moves by the two added rows; level 0 comes before it and
  // does not move.
  EXPECT_EQ(m().Piani(2).PrimoSolaio, primo2 + 2);
  EXPECT_EQ(m().Piani(0).PrimoSolaio, primo0);
  Coerente();
  // Five slabs are there now, three from the fixture and two added; all but the second, the D one,
  // are marked.
  for (int n = 1; n <= 5; ++n) S(1, n).Selezionato = n != 2;
  c->EliminaSelezione();
  EXPECT_EQ(m().Piani(1).NumSolai, 1);
  EXPECT_EQ(S(1, 1).Schema, 'D');
  Coerente();
  // The only slab is reset, not removed; a cut does nothing there; paste before a copy neither.
  c->Taglia();
  EXPECT_EQ(m().Piani(1).NumSolai, 1);
  EXPECT_FALSE(c->Incolla());
  c->Elimina();
  EXPECT_EQ(m().Piani(1).NumSolai, 1);
  EXPECT_EQ(S(1, 1).Schema, 'M');
  c->CopiaPiano(true);
  EXPECT_EQ(m().Piani(1).NumSolai, m().Piani(0).NumSolai);
  Coerente();
}

TEST_F(ComandiSolai_, SelectionMonoBidiAndUnify) {
  c->SelezionaTutti();
  EXPECT_TRUE(S(1, 1).Selezionato);
  EXPECT_FALSE(S(1, 3).Selezionato) << "an E slab is left out";
  ASSERT_TRUE(c->MonoBidi());
  EXPECT_EQ(S(1, 1).Schema, 'D');
  // A slab switched from M to D starts with 20 percent.
  EXPECT_EQ(S(1, 1).PercentualeSchemaD, 20);
  EXPECT_EQ(S(1, 2).Schema, 'D');

  // Loads under "Tutti i solai" reach every non-E slab of the level.
  c->Ambito = AmbitoSolai::Tutti;
  s().Finestre().PosizioneSolai.RigaCorrente = 2;
  S(1, 2).CaricoQ = 777;
  ASSERT_TRUE(c->UnificaCarichi());
  EXPECT_EQ(S(1, 1).CaricoQ, 777);
  EXPECT_EQ(S(1, 3).CaricoQ, 0);
}

TEST_F(ComandiSolai_, ThrustOfASlopedSlab) {
  s().ProgettoModificato = false;
  // The slope of 30 is a percentage, which makes 16.70 degrees. Over a span of 4 the permanent
  // load is (300 + 150) x 4 / 2 = 900, and 900 x sin 16.70 x cos 16.70 gives 248; the live load's
  // 400 gives 110 in the same way.
  ASSERT_TRUE(c->AvviaSpinta());
  ASSERT_TRUE(c->Spinta("4"));
  const std::string t = amb.ui.Eventi(EventoUI::Tipo::Testo).back().testo;
  EXPECT_NE(t.find("Permanente = 248 kg/ml; Accidentale = 110 kg/ml"), std::string::npos) << t;
  EXPECT_NE(t.find("16.70"), std::string::npos) << t;
  EXPECT_FALSE(s().ProgettoModificato);
  EXPECT_FALSE(c->Spinta("0"));
  EXPECT_EQ(s().UltimoCodiceMostrato, -1016);
  // The fixture gives a slope to the first slab only, so starting from the second is refused.
  s().Finestre().PosizioneSolai.RigaCorrente = 2;
  EXPECT_FALSE(c->AvviaSpinta());
  EXPECT_EQ(s().UltimoCodiceMostrato, -1048);
}

TEST_F(ComandiSolai_, DrawingTypeFollowsTheLevel) {
  s().Disegno.TipoDisegno2D = 40;
  // Level 0 has its own drawing type, 87; going back to level 1 brings 40 back. Level 3 does not
  // exist in a building of two storeys.
  ASSERT_TRUE(c->SpostaSolai(0));
  EXPECT_EQ(s().Disegno.TipoDisegno2D, 87);
  ASSERT_TRUE(c->SpostaSolai(1));
  EXPECT_EQ(s().Disegno.TipoDisegno2D, 40);
  EXPECT_FALSE(c->SpostaSolai(3));
}

}  // namespace
}  // namespace rasolt
