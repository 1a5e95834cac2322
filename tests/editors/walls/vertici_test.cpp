/*
 * Exercises the vertex editor on walls and on a foundation. Cell entries go straight to the live
 * element but are not recorded as project changes; Chiudi takes them back and ConfermaModifiche
 * keeps them. UnificaAltezze differs in marking the project at once.
 */
#include "editors/walls/vertici.h"

#include <gtest/gtest.h>

#include "model/stato_finestre.h"
#include "pareti_prova.h"

namespace rasolt {
namespace {

class Vertici : public test::ParetiProva {
 protected:
  // The flag selects walls; false, as used in the last test, selects foundations.
  EditorVertici Apri(int parete) { return EditorVertici(s(), true, parete); }
};

TEST_F(Vertici, RelativeEntriesAndLimits) {
  const Parete prima = P(esagonale);
  EditorVertici v = Apri(esagonale);
  ASSERT_EQ(v.NumRighe(), 6);
  EXPECT_EQ(v.Colonne().size(), 4u);
  EXPECT_EQ(v.Didascalia(), " Parete 2, piano 1");
  EXPECT_TRUE(s().Finestre().VerticiAperta);
  const float x2 = P(esagonale).Vertici(2).X;
  // "@" makes the entry relative to the vertex before. Row 2 is vertex 3, so its X becomes that of
  // vertex 2 plus 0.5.
  ASSERT_EQ(v.Conferma(2, 1, "@0.50"), EsitoConferma::Accettato);
  EXPECT_FLOAT_EQ(P(esagonale).Vertici(3).X, x2 + 0.5f);
  ASSERT_EQ(v.Conferma(0, 2, "@-1"), EsitoConferma::Accettato);
  EXPECT_FLOAT_EQ(P(esagonale).Vertici(1).Y, -1);
  EXPECT_EQ(v.Conferma(1, 1, "100"), EsitoConferma::Rifiutato);
  EXPECT_EQ(v.Conferma(1, 3, "-99.999"), EsitoConferma::Accettato);
  // No change is recorded per cell.
  EXPECT_FALSE(s().ProgettoModificato);
  v.Chiudi();
  EXPECT_FALSE(s().Finestre().VerticiAperta);
  // Chiudi puts the wall back as it was, recomputed from its vertices.
  Parete attesa = prima;
  // The copy is recomputed too, because Chiudi recomputes the derived geometry after restoring the
  // vertices.
  AggiornaGeometriaParete(attesa, false, false, s().HCalcoloAutomatica);
  EXPECT_EQ(P(esagonale), attesa);
}

TEST_F(Vertici, UnifyHeightsOnTheCurrentVertex) {
  Parete& p = P(rettangolare);
  p.QuoteVertici = Vettore<float>::Di({3.0f, 3.5f, 3.0f, 3.5f});
  EditorVertici v = Apri(rettangolare);
  // Row 1 is vertex 2, whose 3.5 spreads to the other vertices.
  v.UnificaAltezze(1);
  for (float h : P(rettangolare).QuoteVertici) EXPECT_FLOAT_EQ(h, 3.5f);
  EXPECT_TRUE(s().ProgettoModificato);
  EXPECT_TRUE(s().RisultatiStaticaNonValidi);
}

TEST_F(Vertici, ConfirmWithoutChangeOnlyCleansThePolygon) {
  s().AnnullaAttivo = true;
  s().NomeProgetto = "Prova";
  const int istantanee = s().NumSalvataggiAnnulla;
  EditorVertici v = Apri(rettangolare);
  v.ConfermaModifiche();
  EXPECT_TRUE(v.Scaricato());
  // Confirming an untouched polygon takes no undo snapshot, although undo is on.
  EXPECT_EQ(s().NumSalvataggiAnnulla, istantanee);
  EXPECT_FALSE(s().ProgettoModificato);
}

TEST_F(Vertici, GridWidthAndFoundations) {
  EditorVertici quattro = Apri(rettangolare);
  EditorVertici sei = Apri(esagonale);
  int colonne = 0;
  for (const auto& c : sei.Colonne()) colonne += c.Larghezza;
  // Six rows need 350 beyond the columns and four rows just 50.
  EXPECT_EQ(sei.LarghezzaGriglia(), colonne + 350);
  EXPECT_EQ(quattro.LarghezzaGriglia(), colonne + 50);
  const int f = test::AggiungiFondazione(s().modello, {"1X", 2, 1, 4, 0.6f});
  EditorVertici fondazione(s(), false, f);
  EXPECT_EQ(fondazione.Colonne().size(), 3u);
  EXPECT_EQ(fondazione.Didascalia(), " Fondazione 1");
  const auto prima = s().modello.Fondazioni(f);
  fondazione.UnificaAltezze(0);
  // Foundations have three columns against four for walls, and unifying heights leaves them
  // unchanged.
  EXPECT_EQ(s().modello.Fondazioni(f), prima);
}

}  // namespace
}  // namespace rasolt
