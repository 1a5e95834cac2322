/*
 * Exercises the editable table of masonry materials: which rows and cells accept a change, how
 * strengths and moduli follow from one typed value, and how walls keep pointing at the right
 * material when rows move. Each test first calls Prepara, then drives the grid and reads the
 * outcome from the session's model. Cell calls count rows from 0 while Materiali counts from 1, so
 * Conferma(3, 4, ...) edits material 4; Inserisci and Elimina take the material number itself.
 * Undo stays off except in the last test, which has to switch it on after Prepara has switched it
 * off.
 */
#include "editors/elements/tabella_materiali.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "analysis/comuni/resistenze_muratura.h"
#include "model/annulla.h"
#include "model/edificio_prova.h"
#include "model/sessione.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

// Five materials and one storey with walls on materials 2 to 5; the building kind by test.
class TabellaMateriali_ : public ::testing::Test {
 protected:
  // Starts from an empty Modello because some tests call it more than once, and builds the grid
  // only after the model is filled. Type 5 and mortar class 2 are the values the tests later pass
  // to CalcolaFk.
  void Prepara(bool nuovo) {
    m() = Modello();
    test::PreparaEdificio(m(), 1);
    m().Edificio.Nuovo = nuovo;
    m().Materiali.Ridimensiona(5);
    for (int r = 1; r <= 5; ++r) {
      m().Materiali(r).Descrizione = "M" + std::to_string(r);
      m().Materiali(r).TipoMuratura = 5;
      m().Materiali(r).ClasseMalta = 2;
    }
    // The walls are added in material order, so a list of their Materiale values starts as 2, 3,
    // 4, 5. Material 1 stays without a wall.
    for (int k = 2; k <= 5; ++k) m().Pareti(test::AggiungiParete(m(), 1, {"1X"})).Materiale = static_cast<int16_t>(k);
    s().AnnullaAttivo = false;
    s().ProgettoModificato = false;
    g = std::make_unique<GrigliaTabellaMateriali>(s());
    g->ShowTabMat();
  }
  Sessione& s() { return amb.s(); }
  Modello& m() { return s().modello; }
  Materiale& M(int r) { return m().Materiali(r); }
  // Declared before the grid, so it is destroyed after it: the grid is built on the session that
  // this object holds.
  test::Ambiente amb;
  std::unique_ptr<GrigliaTabellaMateriali> g;
};

TEST_F(TabellaMateriali_, FixedRowsTakeOnlyTheirColour) {
  Prepara(true);
  // A copy of the whole model, so a change anywhere shows, not just one in the row that was tried.
  const Modello prima = m();
  EXPECT_EQ(g->Conferma(1, 4, "150"), EsitoConferma::Invariato);
  EXPECT_FALSE(g->Inserisci(2));
  EXPECT_FALSE(g->Elimina(2));
  g->Scelto(1, 3, 3, "4) Laterizio Pieni");
  EXPECT_TRUE(m() == prima);
  // Starts at -1 so that reading 7 afterwards proves both that the chooser was called and that it
  // received the row's current colour.
  int32_t iniziale = -1;
  g->ScegliColore = [&](int32_t c) -> std::optional<int32_t> {
    iniziale = c;
    return 255;
  };
  M(2).Colore = 7;
  g->Pulsante(1, 1);
  EXPECT_EQ(iniziale, 7);
  EXPECT_EQ(M(2).Colore, 255);
  EXPECT_TRUE(s().ProgettoModificato);
}

TEST_F(TabellaMateriali_, NewBuildingDerivesFromFbkAndMortar) {
  Prepara(true);
  ASSERT_EQ(g->Conferma(3, 4, "150"), EsitoConferma::Accettato);
  const float fk = CalcolaFk(5, 150, 2);
  EXPECT_GT(fk, 0);
  // With type 5, f,bk 150 and mortar 2 the strength is CalcolaFk(5, 150, 2). E is 1000 times that
  // and G is 0.4 times E, so a wrong strength would spread to both moduli.
  EXPECT_FLOAT_EQ(M(4).ResistenzaCompressione, fk);
  EXPECT_FLOAT_EQ(M(4).ResistenzaTaglio, CalcolaFvko(5, 150, 2));
  EXPECT_FLOAT_EQ(M(4).ModuloElastico, 1000 * fk);
  EXPECT_FLOAT_EQ(M(4).ModuloTaglio, CSng(0.4 * (1000 * fk)));
  // Mat 3 off: f,k stays, E and G follow it.
  g->Mat[2] = false;
  // A value no formula gave: if f,k were derived again it would be lost, and E must come out as
  // 1000 * 40 = 40000.
  M(4).ResistenzaCompressione = 40;
  ASSERT_EQ(g->Conferma(3, 4, "200"), EsitoConferma::Accettato);
  EXPECT_FLOAT_EQ(M(4).ResistenzaCompressione, 40);
  EXPECT_FLOAT_EQ(M(4).ModuloElastico, 40000);
  // Natural stone derives nothing.
  M(5).TipoMuratura = 2;
  const Materiale pietra = M(5);
  ASSERT_EQ(g->Conferma(4, 4, "150"), EsitoConferma::Accettato);
  EXPECT_EQ(M(5).Fbk, 150);
  EXPECT_EQ(M(5).ModuloElastico, pietra.ModuloElastico);
  // The type list: item 4 derives as a typed f,bk does.
  g->Mat[2] = true;
  // The list index counts from 0, so index 3 is item 4. Mat[2] has to be on again here, or f,k
  // would not be derived; f,bk was never typed in this row, hence the 0 passed to CalcolaFk.
  g->Scelto(2, 3, 3, "4) Laterizio Pieni");
  EXPECT_EQ(M(3).TipoMuratura, 4);
  EXPECT_FLOAT_EQ(M(3).ResistenzaCompressione, CalcolaFk(4, 0, 2));
  struct Caso {
    int colonna;
    const char* testo;
    EsitoConferma esito;
  };
  // Columns 8 and 11 have an upper limit that 9.9 passes and 10 does not.
  for (const Caso& k : {Caso{8, "10", EsitoConferma::Rifiutato}, Caso{11, "10", EsitoConferma::Rifiutato},
                        Caso{8, "9.9", EsitoConferma::Accettato}, Caso{11, "9.9", EsitoConferma::Accettato},
                        Caso{4, "40000", EsitoConferma::Rifiutato}}) {
    SCOPED_TRACE(std::to_string(k.colonna) + " " + k.testo);
    EXPECT_EQ(g->Conferma(2, k.colonna, k.testo), k.esito);
  }
}

TEST_F(TabellaMateriali_, ExistingBuildingDerivesFromTauK) {
  Prepara(false);
  ASSERT_EQ(g->Conferma(2, 3, "7.5"), EsitoConferma::Accettato);
  // G is 1100 times the typed value and E is 6 times G: 7.5 gives 8250 and 49500. The tensile
  // strength takes the typed 7.5 unchanged.
  EXPECT_FLOAT_EQ(M(3).ModuloTaglio, 8250);
  EXPECT_FLOAT_EQ(M(3).ModuloElastico, 49500);
  EXPECT_FLOAT_EQ(M(3).ResistenzaTrazione, 7.5f);
  EXPECT_EQ(g->Conferma(2, 3, "100"), EsitoConferma::Rifiutato);
  EXPECT_EQ(g->Conferma(2, 6, "10"), EsitoConferma::Rifiutato);
  EXPECT_EQ(g->Conferma(2, 6, "9.9"), EsitoConferma::Accettato);
  EXPECT_TRUE(s().ProgettoModificato);
}

TEST_F(TabellaMateriali_, WallsFollowInsertedAndDeletedRows) {
  Prepara(true);
  ASSERT_TRUE(g->Inserisci(3));
  std::vector<int16_t> materiali;
  for (const Parete& w : m().Pareti) materiali.push_back(w.Materiale);
  // Inserting at 3 leaves the wall on 2 alone and raises 3, 4 and 5 by one.
  EXPECT_EQ(materiali, (std::vector<int16_t>{2, 4, 5, 6}));
  EXPECT_EQ(M(3).Descrizione, "");
  ASSERT_TRUE(g->Elimina(4));
  materiali.clear();
  for (const Parete& w : m().Pareti) materiali.push_back(w.Materiale);
  // The wall whose material was deleted drops to 0 instead of taking the row that moves up into
  // its place; 5 and 6 become 4 and 5.
  EXPECT_EQ(materiali, (std::vector<int16_t>{2, 0, 4, 5}));
}

TEST_F(TabellaMateriali_, DM2008Materials) {
  Prepara(true);
  // For a new building nothing is added and the user gets message -10.
  EXPECT_EQ(g->AggiungiMaterialiDM2008(), 0);
  EXPECT_EQ(s().UltimoCodiceMostrato, -10);

  Prepara(false);
  const std::string file = s().PercorsoFiles + "Materiali2008.txt";
  const Modello prima = m();
  struct Caso {
    const char* testo;
    int aggiunti;
  };
  // The first line of the file announces the number of records. Announcing 2 and holding 1 adds
  // nothing at all, not even the complete record.
  const Caso casi[] = {
      {"0\r\n", 0},
      {"2\r\n\"01\",255,\"Muratura in pietrame (D.M. 14.1.2008)\",2.1,2310,13860,2,100,2.1,1900\r\n", 0},
      {"1\r\n\"01\",255,\"Muratura in pietrame (D.M. 14.1.2008)\",2.1,2310,13860,2,100,2.1,1900\r\n", 1},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.testo);
    m() = prima;
    s().ProgettoModificato = false;
    test::ScriviByte(file, k.testo);
    EXPECT_EQ(g->AggiungiMaterialiDM2008(), k.aggiunti);
    EXPECT_EQ(m().NumMateriali(), 5 + k.aggiunti);
    EXPECT_EQ(s().ProgettoModificato, k.aggiunti > 0);
  }
  // Reads what the last case left in the model: that case added one row, so it is number 6.
  EXPECT_EQ(M(6).Descrizione, "Muratura in pietrame (D.M. 14.1.2008)");
  EXPECT_FLOAT_EQ(M(6).ModuloElastico, 13860);
  EXPECT_FLOAT_EQ(M(6).PesoSpecifico, 1900);
}

// With undo on, every change of the table takes its snapshot: an undo right after it gives back
// the table and the walls' materials as the snapshot before that change holds them, not an older
// state.
TEST_F(TabellaMateriali_, EveryChangeTakesAnUndoSnapshot) {
  struct Caso {
    const char* cambiamento;
    bool nuovo;
    std::function<void(GrigliaTabellaMateriali&)> esegui;
  };
  // The last case needs an existing building, since a new one adds no such materials. No library
  // file is written here, so the last two cases rely on files already in place.
  const Caso casi[] = {
      {"f,bk typed", true, [](auto& g) { EXPECT_EQ(g.Conferma(3, 4, "150"), EsitoConferma::Accettato); }},
      {"masonry type picked", true, [](auto& g) { g.Scelto(3, 3, 3, "4) Laterizio Pieni"); }},
      {"colour", true, [](auto& g) { EXPECT_TRUE(g.ImpostaColore(3, 255)); }},
      {"row added", true, [](auto& g) { g.Aggiungi(); }},
      {"row inserted", true, [](auto& g) { EXPECT_TRUE(g.Inserisci(3)); }},
      {"row deleted", true, [](auto& g) { EXPECT_TRUE(g.Elimina(3)); }},
      {"standard library", true, [](auto& g) { EXPECT_TRUE(g.CaricaLibreria("std")); }},
      {"D.M. 14.1.2008 materials", false, [](auto& g) { EXPECT_GT(g.AggiungiMaterialiDM2008(), 0); }},
  };
  const auto stato = [this] {
    std::vector<int16_t> pareti;
    for (const Parete& w : m().Pareti) pareti.push_back(w.Materiale);
    return std::make_pair(m().Materiali, pareti);
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.cambiamento);
    Prepara(c.nuovo);
    ImpostaAnnullaAttivo(s(), true);
    ASSERT_TRUE(RecuperaProgetto(s()));
    g->ShowTabMat();
    // Read after RecuperaProgetto, so the comparison is with what the snapshot holds and not with
    // the values Prepara assigned.
    const auto prima = stato();
    c.esegui(*g);
    EXPECT_NE(stato(), prima);
    // Switching undo on accounts for position 1 and the change for position 2; a change that saved
    // twice would fail here.
    EXPECT_EQ(s().PosizioneAnnulla, 2);
    ASSERT_TRUE(Annulla(s()));
    EXPECT_EQ(stato(), prima);
  }
}

}  // namespace
}  // namespace rasolt
