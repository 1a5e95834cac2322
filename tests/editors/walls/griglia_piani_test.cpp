/*
 * Checks the floor grid, where row 0 stands for the foundations and row n for floor n. Entries go
 * through Conferma or Scelto and are checked on the model, above all when a changed wall count
 * shifts the walls of the floors behind it. Walls sit in one list, with each floor holding the
 * index of its first and last wall, so an insertion or removal has to move the ranges of later
 * floors. Coerente verifies those links after such edits.
 */
#include "editors/walls/griglia_piani.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/edificio_prova.h"
#include "model/indici_piani.h"
#include "model/sessione.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using Esito = EsitoConferma;

// Four floors of five, three, two and two walls; two foundations.
class GrigliaPiani_ : public ::testing::Test {
 protected:
  void SetUp() override {
    Modello& m = s().modello;
    test::PreparaEdificio(m, 4);
    // Floor 1 gets three walls, floor 2 five and floors 3 and 4 two each. They are added floor by
    // floor, so floor 2 holds walls 4 to 8 and floor 3 starts at wall 9.
    const int conta[] = {3, 5, 2, 2};
    for (int p = 1; p <= 4; ++p)
      for (int k = 0; k < conta[p - 1]; ++k) {
        const int i = test::AggiungiParete(m, p, {"1X", float(k), float(p)});
        // The label records floor and position, "2.3" being the third wall of floor 2, so the
        // tests can tell which wall survived a shift.
        m.Pareti(i).Sigla = std::to_string(p) + "." + std::to_string(k + 1);
      }
    test::AggiungiFondazione(m, {"1X"});
    test::AggiungiFondazione(m, {"2X"});
    s().AnnullaAttivo = false;
    g = std::make_unique<GrigliaPiani>(s());
    g->ShowPiani();
  }
  Sessione& s() { return amb.s(); }
  Modello& m() { return s().modello; }
  // Asks the model for the reason of a mismatch, so that a failure names the broken link.
  void Coerente() {
    std::string motivo;
    EXPECT_TRUE(ModelloCoerente(m(), &motivo)) << motivo;
  }
  test::Ambiente amb;
  std::unique_ptr<GrigliaPiani> g;
};

TEST_F(GrigliaPiani_, RowsAndColumns) {
  EXPECT_EQ(g->NumRighe(), 5);
  EXPECT_EQ(g->Didascalia(), " Dati Piani (4)");
  EXPECT_EQ(g->Colonne().size(), 21u);
  EXPECT_EQ(g->Cella(0, 0), ValoreCella(std::string("Fo")));
  EXPECT_EQ(g->Cella(0, 1), ValoreCella(int16_t{2}));
  // A foundation row shows a dash where the column does not apply to it.
  EXPECT_EQ(g->Cella(0, 8), ValoreCella(std::string("-")));
  EXPECT_EQ(g->Cella(2, 1), ValoreCella(int16_t{5}));
}

TEST_F(GrigliaPiani_, WallCountsDropAndAddAtTheEndOfTheFloor) {
  // PrimaParete counts from 1, hence the - 1 for the iterator. The copy runs to the end of the
  // list and so covers floors 3 and 4.
  const std::vector<Parete> terzo(m().Pareti.begin() + m().Piani(3).PrimaParete - 1, m().Pareti.end());
  const int prima3 = m().Piani(3).PrimaParete;
  // Going from five to three drops 2.4 and 2.5. Floor 3 then starts at wall 7 instead of 9, with
  // its walls unchanged.
  ASSERT_EQ(g->Conferma(2, 1, "3"), Esito::Accettato);
  EXPECT_EQ(m().Piani(2).NumPareti, 3);
  EXPECT_EQ(m().Pareti(m().Piani(2).UltimaParete).Sigla, "2.3");
  EXPECT_EQ(m().Piani(3).PrimaParete, prima3 - 2);
  EXPECT_EQ(std::vector<Parete>(m().Pareti.begin() + m().Piani(3).PrimaParete - 1, m().Pareti.end()), terzo);
  EXPECT_FALSE(s().GrigliaParetiValida);
  Coerente();

  // The new wall goes in at the end of floor 1, as wall 4 with an empty label, and pushes 2.1 on
  // to wall 5.
  ASSERT_EQ(g->Conferma(1, 1, "4"), Esito::Accettato);
  EXPECT_EQ(m().Pareti(4).Sigla, "");
  EXPECT_EQ(m().Pareti(5).Sigla, "2.1");
  EXPECT_EQ(m().Pareti(4).HInizio, 3) << "a default wall of floor 1";
  Coerente();

  // In row 0 the same column counts foundations, so this adds a third one and not a wall.
  ASSERT_EQ(g->Conferma(0, 1, "3"), Esito::Accettato);
  EXPECT_EQ(m().NumFondazioni(), 3);
  ASSERT_EQ(g->Conferma(3, 2, "2"), Esito::Accettato);
  EXPECT_EQ(m().Piani(3).NumSolai, 2);
  Coerente();
}

TEST_F(GrigliaPiani_, LimitsByRow) {
  struct Caso {
    int riga, colonna;
    std::string testo;
    Esito esito;
  };
  // Limits depend on the row as well as the column: 0.05 in column 3 is refused for floor 1 and
  // accepted for the foundations. 99999 and 40000 exceed the 32767 an int16_t can hold and must
  // come back as refusals, not as wrapped numbers.
  for (const Caso& c : std::vector<Caso>{{1, 1, "0", Esito::Rifiutato},
                                         {0, 1, "0", Esito::Rifiutato},
                                         {1, 2, "0", Esito::Rifiutato},
                                         {1, 3, "0.05", Esito::Rifiutato},
                                         {0, 3, "0.05", Esito::Accettato},
                                         {1, 3, "100", Esito::Rifiutato},
                                         {0, 3, "100", Esito::Rifiutato},
                                         {0, 4, "20", Esito::Rifiutato},
                                         {0, 8, "-1", Esito::Rifiutato},
                                         {1, 11, "5", Esito::Rifiutato},
                                         {1, 6, "VET", Esito::Rifiutato},
                                         {1, 1, "99999", Esito::Rifiutato},
                                         {2, 4, "40000", Esito::Rifiutato}}) {
    SCOPED_TRACE(std::to_string(c.riga) + "/" + std::to_string(c.colonna) + " " + c.testo);
    // The whole model is copied for each case, because earlier accepted entries have already
    // changed it.
    const Modello prima = m();
    EXPECT_EQ(g->Conferma(c.riga, c.colonna, c.testo), c.esito);
    if (c.esito == Esito::Rifiutato) {
      EXPECT_EQ(m(), prima);
    }
  }
}

TEST_F(GrigliaPiani_, AnyChangeInvalidatesAllResultsAndRowZeroPicksChangeNothing) {
  ASSERT_EQ(g->Conferma(1, 8, "-1"), Esito::Accettato);
  EXPECT_TRUE(m().Piani(1).VentoX);
  EXPECT_TRUE(s().RisultatiStaticaNonValidi);
  EXPECT_TRUE(s().RisultatiSismicaNonValidi);
  EXPECT_TRUE(s().RisultatiEspertoNonValidi);

  s().ProgettoModificato = false;
  // Picks reach the grid by a different path from typed text, so row 0 needs its own check that
  // nothing is written or marked as modified.
  g->Scelto(0, 14, 0, "0.33");
  EXPECT_FALSE(s().ProgettoModificato);
  g->Scelto(2, 6, 1, "Por");
  EXPECT_EQ(m().Piani(2).Metodo, "Por");
  EXPECT_TRUE(s().ProgettoModificato);
}

TEST_F(GrigliaPiani_, WallHeightsFromTheFloors) {
  m().Piani(2).SpessoreSolaio = 25;
  m().Pareti(m().Piani(2).PrimaParete).Tipologia = "T";
  m().Pareti(m().Piani(2).PrimaParete).CodiceTipologia = 6;
  m().Pareti(m().Piani(2).PrimaParete).HInizio = 3;
  g->AltezzePareti();
  const Parete& w = m().Pareti(m().Piani(2).PrimaParete + 1);
  // The slab thickness is divided by 100 and added to the floor height: 3 + 25 / 100 = 3.25. Start
  // height, calculation height and vertex heights must agree.
  EXPECT_FLOAT_EQ(w.HInizio, 3.25f);
  EXPECT_FLOAT_EQ(w.HCalcolo, 3.25f);
  EXPECT_FLOAT_EQ(w.QuoteVertici(1), 3.25f);
  // The beam in the floor's first position is handled apart from the walls and gets its HBase set.
  EXPECT_FLOAT_EQ(m().Pareti(m().Piani(2).PrimaParete).HBase, 0.25f);
}

}  // namespace
}  // namespace rasolt
