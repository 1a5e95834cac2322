/*
 * Exercises two grids that keep one record per wall: the proposed interventions and the strip
 * reinforcements. Both write edits into the model at once; Conferma without arguments is the OK
 * button, and Chiudi puts the records back as they were on opening. For the reinforcements Scarica
 * follows either of them, and it is there that a kept edit marks the project modified and the
 * results out of date. The two groups of tests share one fixture under two names, and each test
 * calls Prepara before it opens a grid.
 */
#include <gtest/gtest.h>

#include <memory>

#include "editors/elements/interventi_pareti.h"
#include "editors/elements/rinforzi_pareti.h"
#include "model/edificio_prova.h"
#include "model/geometria_elemento.h"
#include "model/sessione.h"
#include "platform/numeri.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

// One storey: a rectangular pier 0.40 m thick and 3.00 m high in calculation, a six-vertex pier
// and an RC wall.
class PareteStrengthening : public ::testing::Test {
 protected:
  // Can be called again within a test: the building is prepared anew and the session flags are
  // reset, so a grid must be opened after it.
  void Prepara(bool nuovo) {
    Modello& m = s().modello;
    test::PreparaEdificio(m, 2);
    m.Edificio.Nuovo = nuovo;
    rettangolare = test::AggiungiParete(m, 1, {"1X", 2, 1, 4, 0.4f});
    poligonale = test::AggiungiParete(m, 1, {"2X", 6, 1, 2, 0.3f});
    ca = test::AggiungiParete(m, 1, {"3X", 9, 1, 3, 0.3f, 0, "C"});
    for (int i = 1; i <= m.NumPareti(); ++i) {
      Parete& p = m.Pareti(i);
      p.HInizio = p.HFine = 3;
      AggiornaGeometriaParete(p, true, false, false);
      // Set after the geometry update, so that the tests work with exactly 3.00 whatever the
      // update derives.
      p.HCalcolo = 3;
      p.Duttilita = 1.5f;
      // 12 lies between the two limits used later, 11 for the injections and 18 for the reinforced
      // plaster, so that one has no effect and the other does.
      p.ResistenzaTaglio = 12;
    }
    Parete& e = m.Pareti(poligonale);
    // The wall was added as a rectangle and becomes an L here; its thickness can then no longer be
    // edited as a single value.
    e.NumVertici = 6;
    e.Vertici = Vettore<Punto>::Di({{5, 0}, {5, 2}, {6, 2}, {6, 1}, {7, 1}, {7, 0}});
    e.QuoteVertici = Vettore<float>::Di({3, 3, 3, 3, 3, 3});
    AggiornaGeometriaParete(e, false, false, false);
    s().ParametriCalcolo(32) = 0.165f;
    s().AnnullaAttivo = false;
    s().ProgettoModificato = false;
    s().UltimoCodiceMostrato = 0;
  }
  // Grid rows start at 0 and walls at 1. Posizione.RigaCorrente also starts at 1, so it takes the
  // wall number without this conversion.
  int Riga(int i) const { return i - 1; }
  Sessione& s() { return amb.s(); }
  test::Ambiente amb;
  int rettangolare = 0, poligonale = 0, ca = 0;
};

using Interventi_ = PareteStrengthening;

TEST_F(Interventi_, NewBuildingTakesNothingInColumns4To17) {
  Prepara(true);
  GrigliaInterventi g(s());
  for (int c : {4, 5, 7, 9, 13, 16}) EXPECT_EQ(g.Conferma(Riga(rettangolare), c, "-1"), EsitoConferma::Invariato) << c;
  EXPECT_EQ(g.Stile(Riga(rettangolare), 5).Sfondo, kGrigioRiga);
  // The flags are set in the record, past the grid that would ignore them, to show that OK clears
  // them on a new building as well.
  Intervento& iv = s().modello.Interventi(rettangolare);
  iv.IncrementoTau = iv.Iniezioni = iv.IntonacoArmato = iv.PrecompressioneVerticale = true;
  iv.ResistenzaTaglio = 50;
  g.Conferma();
  EXPECT_FALSE(iv.IncrementoTau || iv.Iniezioni || iv.IntonacoArmato || iv.PrecompressioneVerticale);
}

TEST_F(Interventi_, ValueLimits) {
  Prepara(false);
  GrigliaInterventi g(s());
  // Column 19 takes 8 to 24 with both ends included; the thickness must be above 0 and below 100.
  // A refusal means that the value is not valid for that wall, while Invariato on the RC wall
  // means that the cell takes no input at all.
  struct Caso {
    int parete, colonna;
    const char* testo;
    EsitoConferma esito;
  } casi[] = {
      {rettangolare, 19, "8", EsitoConferma::Accettato},   {rettangolare, 19, "24", EsitoConferma::Accettato},
      {rettangolare, 19, "7.5", EsitoConferma::Rifiutato}, {rettangolare, 19, "25", EsitoConferma::Rifiutato},
      {rettangolare, 2, "0.45", EsitoConferma::Accettato}, {rettangolare, 2, "0", EsitoConferma::Rifiutato},
      {rettangolare, 2, "100", EsitoConferma::Rifiutato},  {poligonale, 2, "0.45", EsitoConferma::Rifiutato},
      {poligonale, 1, "-1", EsitoConferma::Rifiutato},     {rettangolare, 13, "10", EsitoConferma::Rifiutato},
      {rettangolare, 3, "0.50", EsitoConferma::Rifiutato}, {ca, 19, "10", EsitoConferma::Invariato},
  };
  for (const Caso& c : casi) EXPECT_EQ(g.Conferma(Riga(c.parete), c.colonna, c.testo), c.esito) << c.colonna << " " << c.testo;
  // The last accepted value stays: 24 survives the refused 7.5 and 25 that follow it.
  EXPECT_EQ(s().modello.Interventi(rettangolare).AzioneOrtogonale, 24);
  EXPECT_EQ(s().modello.Interventi(rettangolare).Spessore, 0.45f);
  EXPECT_EQ(s().modello.Interventi(ca).AzioneOrtogonale, 0);
}

TEST_F(Interventi_, InjectionsOnStrongMasonryAreClearedByOK) {
  Prepara(false);
  GrigliaInterventi g(s());
  ASSERT_EQ(g.Conferma(Riga(rettangolare), 7, "-1"), EsitoConferma::Accettato);
  // The entry is accepted even though it has no effect; the pale yellow is the only sign until OK
  // removes it.
  EXPECT_EQ(g.Stile(Riga(rettangolare), 7).Sfondo, kGialloPallido);  // Tau,k 12 is not below 11
  ASSERT_EQ(g.Conferma(Riga(rettangolare), 8, "-1"), EsitoConferma::Accettato);
  EXPECT_NE(g.Stile(Riga(rettangolare), 8).Sfondo, kGialloPallido);  // below 18: it changes the wall
  s().RisultatiStaticaNonValidi = s().RisultatiSismicaNonValidi = s().RisultatiEspertoNonValidi = false;
  g.Conferma();
  EXPECT_FALSE(s().modello.Interventi(rettangolare).Iniezioni);
  EXPECT_TRUE(s().modello.Interventi(rettangolare).IntonacoArmato);
  EXPECT_TRUE(s().ProgettoModificato);
  // The proposals are the expert search's input: its results are out of date, the analyses' are not.
  EXPECT_TRUE(s().RisultatiEspertoNonValidi);
  EXPECT_FALSE(s().RisultatiStaticaNonValidi || s().RisultatiSismicaNonValidi);
}

// OK must neither set nor clear the modified flag when nothing was edited, so both starting values
// are tried.
TEST_F(Interventi_, OKWithoutEditsKeepsTheFlagAndChiudiRestores) {
  for (bool modificato : {false, true}) {
    Prepara(false);
    s().ProgettoModificato = modificato;
    s().RisultatiEspertoNonValidi = false;
    GrigliaInterventi g(s());
    g.Conferma();
    EXPECT_EQ(s().ProgettoModificato, modificato);
    EXPECT_FALSE(s().RisultatiEspertoNonValidi);
  }
  Prepara(false);
  // Opening a grid may itself adjust the records, so the reference is taken after one has been
  // opened, not before.
  const auto prima = [&] {
    GrigliaInterventi g(s());
    return s().modello.Interventi;
  }();
  GrigliaInterventi g(s());
  g.Conferma(Riga(rettangolare), 22, "3.5");
  g.Conferma(Riga(rettangolare), 21, "-1");
  g.Chiudi();
  EXPECT_TRUE(s().modello.Interventi == prima);
  EXPECT_FALSE(s().ProgettoModificato);
}

TEST_F(Interventi_, HelpPageOfTheColumnsGroup) {
  Prepara(false);
  GrigliaInterventi g(s());
  int pagina = -1;
  // The hook stands in for the help window and keeps the page asked for. Pages do not follow the
  // columns at a fixed distance: column 6 opens 14, but column 7 opens 17.
  g.MostraInfo = [&](int n) { pagina = n; };
  const std::pair<int, int> casi[] = {{0, 10}, {2, 11}, {6, 14}, {7, 17}, {8, 18}, {11, 19}, {14, 22}, {20, 28}, {23, 31}};
  for (auto [colonna, attesa] : casi) {
    g.Posizione.Colonna = static_cast<int16_t>(colonna);
    g.Informazioni();
    EXPECT_EQ(pagina, attesa) << colonna;
  }
}

TEST_F(Interventi_, UnifyScopeAndAnnulla) {
  Prepara(false);
  GrigliaInterventi g(s());
  Modello& m = s().modello;
  m.Interventi(rettangolare).AzioneOrtogonale = 20;
  g.Posizione.RigaCorrente = 1;
  g.Posizione.Colonna = 19;
  // True copies the current row's cell to the walls after it, false to the selected ones.
  ASSERT_TRUE(g.Unifica(true));
  EXPECT_EQ(m.Interventi(poligonale).AzioneOrtogonale, 20);
  EXPECT_EQ(m.Interventi(ca).AzioneOrtogonale, 20);  // copied as stored, whatever the kind
  // The last row has no following wall; a wall-value column copies nothing.
  g.Posizione.RigaCorrente = 3;
  m.Interventi(ca).AzioneOrtogonale = 9;
  EXPECT_FALSE(g.Unifica(true));
  g.Posizione.Colonna = 3;
  EXPECT_FALSE(g.Unifica(true));
  // The selection with nothing selected: -261.
  g.Posizione.Colonna = 19;
  EXPECT_FALSE(g.Unifica(false));
  EXPECT_EQ(s().UltimoCodiceMostrato, -261);
  m.Interventi(rettangolare).IncrementoAzioneOrtogonale = m.Interventi(poligonale).VariazioneHCalcolo = true;
  // Only the switches are cleared; the typed value of 20 stays in the record.
  g.AnnullaInterventi();
  EXPECT_FALSE(m.Interventi(rettangolare).IncrementoAzioneOrtogonale || m.Interventi(poligonale).VariazioneHCalcolo);
  EXPECT_EQ(m.Interventi(rettangolare).AzioneOrtogonale, 20);
}

using Rinforzi_ = PareteStrengthening;

// Lengths along the height are in centimetres, 300 here. Six strips at 50 take up 5 x 50 = 250 and
// leave 25 at each edge; five at 70 take up 280 and leave 10. A count that is given is kept: four
// at 50 leave (300 - 150) / 2 = 75.
TEST_F(Rinforzi_, StripCountEdgeAndPercentage) {
  Prepara(false);
  struct Caso {
    float passo;
    int16_t numero;
    float spessore;
    int16_t numeroAtteso;
    float bordo;
    const char* percentuale;
  } casi[] = {
      {50, 0, 0.4f, 6, 25, "0.01650"},
      {70, 0, 0.4f, 5, 10, "0.01179"},
      {50, 4, 0.4f, 4, 75, "0.01650"},
      {0, 3, 0.4f, 3, 150, "0.00825"},
      // A spacing that rounds to no centimetre counts as none; a zero thickness gives 0.
      {0.3f, 0, 0.4f, 0, 150, "0.00000"},
      {50, 0, 0, 6, 25, "0.00000"},
  };
  Modello& m = s().modello;
  m.Rinforzi.Ridimensiona(m.NumPareti());
  for (const Caso& c : casi) {
    Rinforzo& r = m.Rinforzi(rettangolare);
    // The calculation writes the count and the edge back into the record, so each case starts from
    // an empty one.
    r = Rinforzo{};
    r.LarghezzaStriscia = 10;
    r.NumeroStrati = 1;
    r.EntrambeFacce = true;
    r.Passo = c.passo;
    r.NumeroRinforzi = c.numero;
    m.Pareti(rettangolare).Spessore = c.spessore;
    PercentualeArmatura(m, rettangolare, 0.165f);
    EXPECT_EQ(r.NumeroRinforzi, c.numeroAtteso) << c.passo;
    EXPECT_FLOAT_EQ(r.DistanzaBordo, c.bordo) << c.passo;
    EXPECT_EQ(Format(r.PercentualeRinforzo, "0.00000"), c.percentuale) << c.passo;
  }
}

TEST_F(Rinforzi_, CellRules) {
  Prepara(false);
  GrigliaRinforzi g(s());
  const int32_t r = Riga(rettangolare);
  struct Caso {
    int colonna;
    const char* testo;
    EsitoConferma esito;
  } casi[] = {
      {4, "10", EsitoConferma::Accettato},  {5, "1", EsitoConferma::Accettato},   {9, "-1", EsitoConferma::Accettato},
      {6, "151", EsitoConferma::Rifiutato}, {6, "50", EsitoConferma::Accettato},  {8, "91", EsitoConferma::Rifiutato},
      {8, "90", EsitoConferma::Accettato},  {5, "0", EsitoConferma::Rifiutato},   {13, "1.4", EsitoConferma::Rifiutato},
      {13, "2.5", EsitoConferma::Accettato}, {10, "1", EsitoConferma::Rifiutato}, {7, "99999", EsitoConferma::Rifiutato},
  };
  for (const Caso& c : casi) EXPECT_EQ(g.Conferma(r, c.colonna, c.testo), c.esito) << c.colonna << " " << c.testo;
  const Rinforzo& x = s().modello.Rinforzi(rettangolare);
  EXPECT_EQ(x.NumeroRinforzi, 6);
  EXPECT_EQ(TestoCella(g.Cella(r, 10), "0.00000"), "0.01650");
  // Af and the strip width clear each other; a spacing clears the count, which follows again.
  ASSERT_EQ(g.Conferma(r, 3, "0.5"), EsitoConferma::Accettato);
  EXPECT_EQ(x.LarghezzaStriscia, 0);
  ASSERT_EQ(g.Conferma(r, 4, "12"), EsitoConferma::Accettato);
  EXPECT_EQ(x.AreaStriscia, 0);
  // A count of 3 is typed first to show that the spacing of 70 replaces it with the calculated 5.
  ASSERT_EQ(g.Conferma(r, 7, "3"), EsitoConferma::Accettato);
  ASSERT_EQ(g.Conferma(r, 6, "70"), EsitoConferma::Accettato);
  EXPECT_EQ(x.NumeroRinforzi, 5);
  // Not a pier: nothing stored.
  EXPECT_EQ(g.Conferma(Riga(ca), 4, "10"), EsitoConferma::Invariato);
}

TEST_F(Rinforzi_, OpeningAdjustsAndCancelRunsNoChange) {
  Prepara(false);
  Modello& m = s().modello;
  m.Rinforzi.Ridimensiona(m.NumPareti());
  m.Rinforzi(ca).Effettivo = true;
  m.Rinforzi(rettangolare).DuttilitaFinale = 1;
  // On a Y alignment the thickness lies along X, which is why opening the grid is expected to set
  // it equal to Lx.
  m.Pareti(poligonale).Allineamento = "2Y";
  GrigliaRinforzi g(s());
  // The adjustments are made by the constructor alone: the RC wall loses its flag, and a final
  // ductility of 1 is raised to the wall's own 1.5.
  EXPECT_FALSE(m.Rinforzi(ca).Effettivo);
  EXPECT_EQ(m.Rinforzi(rettangolare).DuttilitaFinale, 1.5f);
  EXPECT_EQ(m.Pareti(poligonale).Spessore, m.Pareti(poligonale).Lx);
  // OK unedited: no change hook.
  g.Conferma();
  // Called after OK because this is the step that would mark the project modified.
  g.Scarica();
  EXPECT_FALSE(s().ProgettoModificato);
  // An edit then Chiudi: the records as they were, no change hook either.
  s().RisultatiStaticaNonValidi = false;
  // Taken after the first grid made its adjustments, so the second one opens on settled records
  // and any difference comes from the edit.
  const auto dopoApertura = m.Rinforzi;
  GrigliaRinforzi h(s());
  ASSERT_EQ(h.Conferma(Riga(rettangolare), 1, "-1"), EsitoConferma::Accettato);
  h.Chiudi();
  h.Scarica();
  EXPECT_TRUE(m.Rinforzi == dopoApertura);
  EXPECT_FALSE(s().ProgettoModificato);
  EXPECT_FALSE(s().RisultatiStaticaNonValidi);
  // An edit kept: modified, results out of date, the drawings redrawn.
  GrigliaRinforzi k(s());
  bool ridisegnato = false;
  k.Ridisegna = [&] { ridisegnato = true; };
  ASSERT_EQ(k.Conferma(Riga(rettangolare), 1, "-1"), EsitoConferma::Accettato);
  k.Conferma();
  k.Scarica();
  EXPECT_TRUE(s().ProgettoModificato);
  EXPECT_TRUE(s().RisultatiStaticaNonValidi);
  EXPECT_TRUE(ridisegnato);
}

// Unlike the interventions, where the value is copied to every kind of wall, the spacing reaches
// the polygonal pier but leaves the RC wall at 0.
TEST_F(Rinforzi_, UnifySkipsWallsThatAreNotPiers) {
  Prepara(false);
  GrigliaRinforzi g(s());
  Modello& m = s().modello;
  ASSERT_EQ(g.Conferma(Riga(rettangolare), 6, "50"), EsitoConferma::Accettato);
  g.Posizione.RigaCorrente = 1;
  g.Posizione.Colonna = 6;
  ASSERT_TRUE(g.Unifica(true));
  EXPECT_EQ(m.Rinforzi(poligonale).Passo, 50);
  EXPECT_EQ(m.Rinforzi(ca).Passo, 0);
  EXPECT_TRUE(g.Modificati());
}

}  // namespace
}  // namespace rasolt
