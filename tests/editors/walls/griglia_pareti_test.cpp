/*
 * Plays the user at the wall grid: it types cells, picks list entries and presses the vertex
 * button, then checks the returned outcome and the wall left in the model. Entries go in through
 * Conferma, Scelto or AggiornaList, and results are read back through P, which refers to the live
 * wall, so a reference taken before an entry shows the state after it. Where a refusal must leave
 * no trace, a copy of the wall taken beforehand is compared. Questions are answered by replies
 * queued with AggiungiRisposta before the entry that asks them.
 */
#include "editors/walls/griglia_pareti.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/stato_finestre.h"
#include "pareti_prova.h"
#include "platform/numeri.h"

namespace rasolt {
namespace {

using test::ParetiProva;
using Esito = EsitoConferma;

// TEST_F uses the fixture's class name as the suite name; the trailing underscore keeps it apart
// from the GrigliaPareti class under test.
class GrigliaPareti_ : public ParetiProva {};

TEST_F(GrigliaPareti_, RowsCaptionAndCells) {
  EXPECT_EQ(g->NumRighe(), 3);
  EXPECT_EQ(g->Didascalia(), " Dati Pareti p.1° (3)");
  EXPECT_EQ(g->Colonne().size(), 49u);
  EXPECT_EQ(g->Cella(0, 0), ValoreCella(int32_t{1}));
  EXPECT_EQ(g->Cella(0, 10), ValoreCella(4.0f));
  EXPECT_EQ(g->Cella(1, 9), ValoreCella(true));
  // Rows run from 0 to 2 for the three walls, so row 3 is past the end and must give an empty cell
  // rather than an error.
  EXPECT_EQ(g->Cella(3, 0), ValoreCella(std::monostate{}));
  // The six-vertex wall shows its vertex columns in pink.
  EXPECT_EQ(g->Stile(1, 8).Sfondo, ColoreRGB(255, 192, 192));
  EXPECT_EQ(g->Stile(0, 8).Sfondo, ColoreRGB(255, 255, 160));
}

TEST_F(GrigliaPareti_, BothLayoutsHaveTheirMaterialColumns) {
  EXPECT_EQ(ColonnePareti(true)[23].Titolo, "f,k\r(kg/cm²)");
  // The unit is split over two neighbouring titles, "(kg/" here and "cm²)" in the next, so
  // changing one title breaks the other.
  EXPECT_EQ(ColonnePareti(false)[27].Titolo, "S,po\r(kg/");
  EXPECT_EQ(ColonnePareti(false)[28].Titolo, "S,pv\rcm²)");
  EXPECT_EQ(ColonnePareti(false)[27].ColoreTitolo, ColoreRGB(255, 192, 128));
  for (bool nuovo : {true, false}) EXPECT_EQ(ColonnePareti(nuovo).size(), 49u);
}

TEST_F(GrigliaPareti_, ElementTypeTypedOrPicked) {
  struct Caso {
    std::string testo, tipologia;
    int16_t codice;
  };
  // The cases run on the same wall, each starting from the type the one before it left. Case is
  // ignored, and text that names no type, such as "x", falls back to "M" with code 1.
  for (const Caso& c : std::vector<Caso>{{"x", "M", 1}, {"t3/4", "T3/4", 6}, {"c", "C", 2}, {"a", "A", 7}}) {
    SCOPED_TRACE(c.testo);
    ASSERT_EQ(g->Conferma(Riga(rettangolare), ColTipologia, c.testo), Esito::Accettato);
    EXPECT_EQ(P(rettangolare).Tipologia, c.tipologia);
    EXPECT_EQ(P(rettangolare).CodiceTipologia, c.codice);
  }
}

TEST_F(GrigliaPareti_, SteelColumnSquareFromItsProfile) {
  // The steel table is written by the test itself, so the expected area rests on this single row
  // and on no other profile.
  test::ScriviByte(s().PercorsoFiles + "Acciaio.dat", "\"HEA200\",53.83,3692,1336,388.6,133.6\r\n");
  ASSERT_EQ(g->Conferma(Riga(rettangolare), ColTipologia, "HEA200*2"), Esito::Accettato);
  const Parete& p = P(rettangolare);
  EXPECT_FLOAT_EQ(p.Lx, 0.2f);
  EXPECT_FLOAT_EQ(p.Ly, 0.2f);
  EXPECT_EQ(p.Materiale, 2);
  EXPECT_EQ(p.CodiceTipologia, 4);
  // The table's 53.83 is divided by 10000 and counted twice for "*2": 2 * 53.83 / 10000 =
  // 0.010766. The tolerance absorbs the rounding of the division.
  EXPECT_NEAR(p.Area, 2 * 53.83 / 10000, 1e-9);  // two profiles
  EXPECT_EQ(p.PesoSpecifico, 7850);

  // "HE200" has five characters before the asterisk where "HEA200" has six. The entry is still
  // accepted, but the sides are not taken from the name and the missing table row leaves the area
  // at 0.
  ASSERT_EQ(g->Conferma(Riga(esagonale), ColTipologia, "HE200*2"), Esito::Accettato);
  EXPECT_NE(P(esagonale).Lx, 0.2f) << "five characters before * keep the sides";
  EXPECT_EQ(P(esagonale).Area, 0) << "a profile missing from the table has no area";
}

TEST_F(GrigliaPareti_, MissingSteelTableLeavesTheWall) {
  // The file has to go before the entry is made; the refusal must then leave the wall and the
  // modified flag alone and show a message.
  std::filesystem::remove(s().PercorsoFiles + "Acciaio.dat");
  const Parete prima = P(rettangolare);
  EXPECT_EQ(g->Conferma(Riga(rettangolare), ColTipologia, "HEA200"), Esito::Rifiutato);
  EXPECT_EQ(P(rettangolare), prima);
  EXPECT_FALSE(s().ProgettoModificato);
  const auto box = amb.ui.Eventi(EventoUI::Tipo::Messaggio);
  ASSERT_FALSE(box.empty());
  EXPECT_NE(box.back().testo.find("53"), std::string::npos) << box.back().testo;
}

TEST_F(GrigliaPareti_, BeamPickedForASixVertexWallBecomesItsRectangle) {
  int corrente = 0;
  const auto voci = g->Elenco(Riga(esagonale), ColTipologia, corrente);
  EXPECT_EQ(corrente, 0);
  // The picked text is taken from the list Elenco returned, so index and text agree; entry 3 has
  // to be the beam type "T" for the checks below.
  g->Scelto(Riga(esagonale), ColTipologia, 3, voci[3]);
  const Parete& p = P(esagonale);
  EXPECT_EQ(p.Tipologia, "T");
  EXPECT_EQ(p.NumVertici, 4);
  EXPECT_TRUE(p.Rettangolare);
  // The product is formed in float and widened afterwards, so the stored area must have the same
  // single-precision rounding; a product formed in double could differ in the last digits.
  EXPECT_EQ(p.Area, static_cast<double>(p.Lx * p.Ly));
  EXPECT_TRUE(s().ProgettoModificato);
}

TEST_F(GrigliaPareti_, MaterialRowAgainstTheElementType) {
  // Concrete for a masonry pier with material 3: nothing changes.
  const Parete prima = P(rettangolare);
  g->AggiornaList(Riga(rettangolare), ColMateriale, "1");
  EXPECT_EQ(P(rettangolare), prima);
  // A wall without material becomes a concrete wall.
  P(rettangolare).Materiale = 0;
  g->AggiornaList(Riga(rettangolare), ColMateriale, "1");
  EXPECT_EQ(P(rettangolare).Tipologia, "C");
  EXPECT_EQ(P(rettangolare).CodiceTipologia, 2);
  EXPECT_EQ(P(rettangolare).Materiale, 1);
  EXPECT_EQ(P(rettangolare).PesoSpecifico, 2500);
}

TEST_F(GrigliaPareti_, LimitsOfTheColumns) {
  struct Caso {
    int riga, colonna;
    std::string testo;
    Esito esito;
  };
  const int r = Riga(rettangolare), t = Riga(trave);
  P(rettangolare).AzioneOrtogonale = 10;
  P(rettangolare).VincoloFlessionale = 10;
  // The two fields above were written straight to the model, so the grid row is refreshed before
  // any entry is judged against it.
  g->RigaGriglia(r);
  // The cases share one session and run in order, so an accepted value stays for those after it.
  // Limits are probed from both sides: column 10 takes 99.99 and refuses 100, while column 30
  // takes 0 or a value from 8 to 24, so 7 and 25 fail although 0 passes. The same text can differ
  // by column: 99999 passes in 33 and fails in 37.
  const std::vector<Caso> casi = {
      {r, 10, "99.99", Esito::Accettato}, {r, 10, "100", Esito::Rifiutato},
      {r, 12, "-999.999", Esito::Accettato}, {r, 12, "1000", Esito::Rifiutato},
      {r, 8, "3", Esito::Rifiutato}, {t, 8, "5", Esito::Rifiutato},
      {r, 8, "5", Esito::Accettato}, {r, 30, "0", Esito::Accettato},
      {r, 30, "8", Esito::Accettato}, {r, 30, "24", Esito::Accettato},
      {r, 30, "7", Esito::Rifiutato}, {r, 30, "25", Esito::Rifiutato},
      {r, 29, "2.9", Esito::Rifiutato}, {r, 29, "12.1", Esito::Rifiutato},
      {r, 29, "11", Esito::Accettato}, {r, 37, "99999", Esito::Rifiutato},
      {r, 33, "99999", Esito::Accettato}, {r, 27, "0.5", Esito::Rifiutato},
      {r, 19, "4", Esito::Rifiutato},  {r, 5, "ab", Esito::Accettato},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.colonna) + " " + c.testo);
    EXPECT_EQ(g->Conferma(c.riga, c.colonna, c.testo), c.esito);
  }
  // Text typed in lower case is stored in capitals.
  EXPECT_EQ(P(rettangolare).Sigla, "AB");
  EXPECT_EQ(P(rettangolare).CaricoGConcentrato, 99999);
  // The last case is an accepted one, yet the latest status text still has to speak of the allowed
  // values.
  EXPECT_NE(amb.ui.UltimoStato().find("valori ammessi"), std::string::npos);
}

TEST_F(GrigliaPareti_, CompressiveStrengthByMaterialRow) {
  const int r = Riga(rettangolare);
  P(rettangolare).Materiale = 1;
  g->RigaGriglia(r);
  // A typed 0 is accepted but not stored: with material 1 it becomes 300, which is not the 250
  // that the material itself carries.
  EXPECT_EQ(g->Conferma(r, 23, "0"), Esito::Accettato);
  EXPECT_EQ(P(rettangolare).ResistenzaCompressione, 300);
  P(rettangolare).Materiale = 2;
  g->RigaGriglia(r);
  // The limits follow the wall's current material, so after the change to material 2 the value 400
  // is too low and 430 passes.
  EXPECT_EQ(g->Conferma(r, 23, "400"), Esito::Rifiutato);
  EXPECT_EQ(g->Conferma(r, 23, "430"), Esito::Accettato);
}

TEST_F(GrigliaPareti_, MasonryValuesDerivedFromFbkAndMortar) {
  const int r = Riga(rettangolare);
  ASSERT_EQ(g->Conferma(r, 20, "150"), Esito::Accettato);
  const Parete& p = P(rettangolare);
  EXPECT_GT(p.ResistenzaCompressione, 0);
  // Both moduli follow from the strength just derived: E is 1000 times it and G is 0.4 times E.
  // CSng rounds to single precision, so the expected G gets the same rounding as the stored field.
  EXPECT_EQ(p.ModuloElastico, 1000 * p.ResistenzaCompressione);
  EXPECT_EQ(p.ModuloTaglio, CSng(0.4 * p.ModuloElastico));
}

TEST_F(GrigliaPareti_, NonRectangularWallAsksBeforeItsRectangle) {
  const int r = Riga(esagonale);
  const Parete prima = P(esagonale);
  // The reply must be queued before the entry, because the question is asked inside Conferma. "No"
  // turns the entry into a refusal that leaves the polygon and the modified flag untouched; "Si"
  // below replaces the six vertices by a rectangle.
  amb.ui.AggiungiRisposta("No");
  EXPECT_EQ(g->Conferma(r, ColLx, "3"), Esito::Rifiutato);
  EXPECT_EQ(P(esagonale), prima);
  EXPECT_FALSE(s().ProgettoModificato);
  EXPECT_EQ(amb.ui.Eventi(EventoUI::Tipo::Messaggio).back().titolo, " Parete non rettangolare");
  amb.ui.AggiungiRisposta("Si");
  EXPECT_EQ(g->Conferma(r, ColLx, "3"), Esito::Accettato);
  EXPECT_EQ(P(esagonale).NumVertici, 4);
  EXPECT_TRUE(P(esagonale).Rettangolare);
  EXPECT_FLOAT_EQ(P(esagonale).Lx, 3);
}

TEST_F(GrigliaPareti_, StartHeightOfANonRectangularWallSetsEveryHeight) {
  // The option that ties the end height to the start height is off, so HFine can follow here just
  // because the wall is not rectangular.
  g->Opzioni().HfUgualeHi = false;
  ASSERT_EQ(g->Conferma(Riga(esagonale), ColHInizio, "3.5"), Esito::Accettato);
  const Parete& p = P(esagonale);
  EXPECT_FLOAT_EQ(p.HFine, 3.5f);
  for (float h : p.QuoteVertici) EXPECT_FLOAT_EQ(h, 3.5f);
}

TEST_F(GrigliaPareti_, RetypingDrawnFlagAndOtherColumns) {
  // Undo is off in the fixture; it is switched on here so that snapshots can be counted.
  s().AnnullaAttivo = true;
  s().NomeProgetto = "Prova";
  s().RisultatiStaticaNonValidi = s().RisultatiSismicaNonValidi = s().RisultatiEspertoNonValidi = false;
  P(rettangolare).CoeffSConcentrato = 0.1f;
  g->RigaGriglia(Riga(rettangolare));
  const int istantanee = s().NumSalvataggiAnnulla;
  // The same value in the field's type: "0.1" over a Single 0.1, the same integer, text, flag.
  const std::string portante = TestoCella(g->Cella(Riga(rettangolare), 2), "");
  // Typed text is converted before it is compared. A double 0.1 differs from a float 0.1, so
  // comparing without the conversion would report a change; "1x" equals the stored "1X" once
  // capitalised. An unchanged value takes no snapshot and does not mark the project.
  for (auto [c, t] : std::vector<std::pair<int, std::string>>{{35, "0.1"}, {14, "0"}, {6, "1x"}, {2, portante}})
    EXPECT_EQ(g->Conferma(Riga(rettangolare), c, t), Esito::Invariato) << c;
  EXPECT_EQ(s().NumSalvataggiAnnulla, istantanee);
  EXPECT_FALSE(s().ProgettoModificato);

  const bool disegnato = P(rettangolare).Disegnato;
  // Flags are typed as 0 for false and -1 for true, so this enters the opposite of the current
  // state.
  ASSERT_EQ(g->Conferma(Riga(rettangolare), ColDisegnato, disegnato ? "0" : "-1"), Esito::Accettato);
  EXPECT_NE(P(rettangolare).Disegnato, disegnato);
  EXPECT_TRUE(s().ProgettoModificato);
  // The drawn flag modifies the project but leaves the static results valid, whereas the label
  // changed below invalidates them. Either change costs one undo snapshot.
  EXPECT_FALSE(s().RisultatiStaticaNonValidi);
  EXPECT_EQ(s().NumSalvataggiAnnulla, istantanee + 1);
  ASSERT_EQ(g->Conferma(Riga(rettangolare), ColSigla, "P1"), Esito::Accettato);
  EXPECT_TRUE(s().RisultatiStaticaNonValidi);
  EXPECT_EQ(s().NumSalvataggiAnnulla, istantanee + 2);
  EXPECT_FALSE(s().Finestre().GrigliaPianiValida);
}

TEST_F(GrigliaPareti_, TypedBeamWeightSurvivesOtherEdits) {
  const int t = Riga(trave);
  // "Si" keeps the typed 42 as the beam's weight. Neither an edit of the label nor a refused entry
  // may recompute it.
  amb.ui.AggiungiRisposta("Si");
  ASSERT_EQ(g->Conferma(t, 28, "42"), Esito::Accettato);
  EXPECT_EQ(P(trave).PesoSpecifico, 42);
  ASSERT_EQ(g->Conferma(t, ColSigla, "T1"), Esito::Accettato);
  EXPECT_EQ(g->Conferma(t, 8, "5"), Esito::Rifiutato);
  EXPECT_EQ(P(trave).PesoSpecifico, 42);
  // A change of its height recomputes the weight per metre.
  ASSERT_EQ(g->Conferma(t, ColHBase, "0.4"), Esito::Accettato);
  // 1500 is the specific weight of masonry material 3, from which the weight per metre is worked
  // out again once the height changes.
  EXPECT_EQ(P(trave).PesoSpecifico, PesoTraveAlMetro(P(trave), 1500));
  // No to the question keeps the weight per metre.
  amb.ui.AggiungiRisposta("No");
  // The outcome is Accettato even though 99 is discarded, so a caller cannot tell from it that the
  // typed weight was kept.
  ASSERT_EQ(g->Conferma(t, 28, "99"), Esito::Accettato);
  EXPECT_EQ(P(trave).PesoSpecifico, PesoTraveAlMetro(P(trave), 1500));
}

TEST_F(GrigliaPareti_, VertexButtonRefusesSteelAndBeams) {
  int aperte = 0;
  g->ApriVertici = [&](int32_t) { ++aperte; };
  g->Pulsante(Riga(trave), ColVertici);
  P(rettangolare).Materiale = 2;
  g->Pulsante(Riga(rettangolare), ColVertici);
  g->Pulsante(Riga(esagonale), ColVertici);
  // Of the three presses just the one on the six-vertex wall reaches the callback; the beam and
  // the steel wall each end in a message, hence two boxes.
  EXPECT_EQ(aperte, 1);
  const auto box = amb.ui.Eventi(EventoUI::Tipo::Messaggio);
  ASSERT_EQ(box.size(), 2u);
}

}  // namespace
}  // namespace rasolt
