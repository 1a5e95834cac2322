/*
 * Checks the table of slab types: cell limits, the renumbering of slabs when a type is inserted or
 * deleted, and loading a library from a file. The fixture gives the session one slab for each type
 * in the table and one whose type number lies past its end, so each renumbering also shows what
 * happens to a reference without a row. Tests change the table through the grid and read the slabs
 * back with Tipi.
 */
#include "editors/elements/tabella_solai.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/annulla.h"
#include "model/edificio_prova.h"
#include "model/sessione.h"
#include "model/valori_iniziali.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using Esito = EsitoConferma;

// Five slab types; one slab of each type 1..5 and one of type 7 on floor 0.
class TabellaSolai_ : public ::testing::Test {
 protected:
  void SetUp() override {
    Modello& m = s().modello;
    test::PreparaEdificio(m, 1);
    m.TipiSolaio.Ridimensiona(5);
    for (int r = 1; r <= 5; ++r) {
      InizializzaTipoSolaio(m, r);
      m.TipiSolaio(r).Descrizione = "Tipo " + std::to_string(r);
    }
    for (int t : {1, 2, 3, 4, 5, 7}) {
      // Read again in each round, because every insertion moves the end of the floor's range.
      const int i = m.Piani(1).UltimoSolaio + 1;
      InserisciSolaio(m, 1, i);
      InizializzaSolaio(m, i, 1);
      m.Solai(i).TipoSolaio = static_cast<int16_t>(t);
    }
    s().AnnullaAttivo = false;
    g = std::make_unique<GrigliaTabellaSolai>(s());
    g->ShowTabSol();
  }
  Sessione& s() { return amb.s(); }
  Modello& m() { return s().modello; }
  // Lists the slab types of the floor in order, leaving out a first slab that has type 0. Later
  // zeros are kept, since a zero is what deleting a type leaves behind.
  std::vector<int> Tipi() {
    std::vector<int> v;
    for (int i = m().Piani(1).PrimoSolaio; i <= m().Piani(1).UltimoSolaio; ++i)
      if (m().Solai(i).TipoSolaio != 0 || i > m().Piani(1).PrimoSolaio) v.push_back(m().Solai(i).TipoSolaio);
    return v;
  }
  test::Ambiente amb;
  std::unique_ptr<GrigliaTabellaSolai> g;
};

TEST_F(TabellaSolai_, CellsAndLimits) {
  EXPECT_EQ(g->Didascalia(), " Tabella Solai (5)");
  EXPECT_EQ(g->Colonne().size(), 9u);
  EXPECT_EQ(g->Conferma(0, 6, "99.9"), Esito::Accettato);
  EXPECT_FLOAT_EQ(m().TipiSolaio(1).CoeffS, 99.9f);
  EXPECT_EQ(g->Conferma(0, 6, "100"), Esito::Rifiutato);
  EXPECT_EQ(g->Conferma(0, 2, "40000"), Esito::Rifiutato);
  // Cleared because the edits above may have set it, which would hide whether the unchanged
  // description does.
  s().ProgettoModificato = false;
  EXPECT_EQ(g->Conferma(0, 1, "Tipo 1"), Esito::Accettato) << "a description always counts as a change";
  EXPECT_TRUE(s().ProgettoModificato);
  g->Scelto(1, 6, 1, "0.50");
  EXPECT_FLOAT_EQ(m().TipiSolaio(2).CoeffS, 0.5f);
}

TEST_F(TabellaSolai_, SlabsFollowInsertedAndDeletedRows) {
  g->Elimina(2);
  // Deleting type 2 zeroes its slab and lowers the higher numbers, even the 7 past the table's
  // end. The insertion at 1 then raises every number except the zero, which must not turn into a
  // reference to the new row.
  EXPECT_EQ(Tipi(), (std::vector<int>{1, 0, 2, 3, 4, 6}));
  g->Inserisci(1);
  EXPECT_EQ(Tipi(), (std::vector<int>{2, 0, 3, 4, 5, 7}));
  EXPECT_EQ(m().TipiSolaio(1).Descrizione, "");
  EXPECT_FLOAT_EQ(m().TipiSolaio(1).CoeffS, 0.33f);
}

TEST_F(TabellaSolai_, LibraryLoadsAndSnapshots) {
  test::ScriviByte(s().PercorsoFiles + "Sol.tab",
                   "TABELLA SOLAI\r\n5\r\n1,\"A\",20,250,250,200,0.33,1,0\r\n2,\"B\",20,250,250,200,0.33,1,0\r\n"
                   "3,\"C\",20,250,250,200,0.33,1,0\r\n4,\"D\",20,250,250,200,0.33,1,0\r\n"
                   "5,\"E\",20,250,250,200,0.33,1,0\r\n");
  s().AnnullaAttivo = true;
  ImpostaAnnullaAttivo(s(), true);
  ASSERT_TRUE(g->CaricaLibreria("tab"));
  EXPECT_EQ(m().TipiSolaio(5).Descrizione, "E");
  EXPECT_EQ(Tipi().back(), 0) << "type 7 is past the library";
  EXPECT_EQ(s().NumSalvataggiAnnulla, 2) << "the load takes a snapshot";

  // Announces 9 records but holds one, cut short. The load has to fail as a whole, with a message
  // and the model as it was.
  test::ScriviByte(s().PercorsoFiles + "Sol.tab", "TABELLA SOLAI\r\n9\r\n1,\"A\",20\r\n");
  const Modello prima = m();
  EXPECT_FALSE(g->CaricaLibreria("tab"));
  EXPECT_EQ(m(), prima);
  EXPECT_FALSE(amb.ui.Eventi(EventoUI::Tipo::Messaggio).empty());
}

}  // namespace
}  // namespace rasolt
