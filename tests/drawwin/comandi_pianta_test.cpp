// The plan window's decisions without the window: type checks, floors, side buttons, layout.
#include "drawwin/comandi_pianta.h"

#include <gtest/gtest.h>

#include "drawing/disegno_prova.h"
#include "drawwin/disposizione_grafica.h"
#include "platform/cartelle.h"
#include "platform/file_testo.h"

namespace rasolt::test {
namespace {

class ComandiPianta : public ProvaDisegno {};

TEST_F(ComandiPianta, RisultatiRichiestiDalTipo) {
  struct Caso {
    int16_t tipo;
    bool staticaValida, sismicaValida;
    int16_t codice;
  };
  // Each code depends on one set of results: type 1 passes with seismic results out of date, type
  // 9 gives -2. Types 53, 79, 41 and 86 pass with both sets out of date.
  const Caso casi[] = {
      {1, false, true, -1}, {48, false, true, -1}, {72, false, true, -1}, {1, true, false, 0},
      {9, true, false, -2}, {37, true, false, -2}, {45, true, false, -2}, {53, false, false, 0},
      {85, true, false, -2}, {79, false, false, 0}, {41, false, false, 0}, {86, false, false, 0},
  };
  for (const Caso& c : casi) {
    s.RisultatiStaticaNonValidi = !c.staticaValida;
    s.RisultatiSismicaNonValidi = !c.sismicaValida;
    EXPECT_EQ(ControlloRisultatiTipo(s, c.tipo), c.codice) << "tipo " << c.tipo;
  }
}

TEST_F(ComandiPianta, TipoSenzaRisultatiTieneIlVecchio) {
  s.RisultatiSismicaNonValidi = true;
  s.Disegno.TipoDisegno2D = 15;
  // The new type is already in the drawing settings when this is called; the last argument is the
  // previous type, put back on refusal.
  EXPECT_FALSE(ApplicaTipoScelto(s, kFinestra2D, 41));
  EXPECT_EQ(s.Disegno.TipoDisegno2D, 41);
  EXPECT_EQ(s.UltimoCodiceMostrato, -2);
  EXPECT_EQ(s.CodiceMessaggio, 0);
}

TEST_F(ComandiPianta, IlPianoSegueIlTipo) {
  s.PianoGrafica2D = 0;
  s.Disegno.TipoDisegno2D = 40;
  ASSERT_TRUE(ApplicaTipoScelto(s, kFinestra2D, 87));
  // Type 87 has no floor 0, so the plan moves up to floor 1; type 42 below brings it back to 0.
  // Other types, such as 41, keep the floor.
  EXPECT_EQ(s.PianoGrafica2D, 1);
  s.Disegno.TipoDisegno2D = 42;
  ASSERT_TRUE(ApplicaTipoScelto(s, kFinestra2D, 41));
  EXPECT_EQ(s.PianoGrafica2D, 0);
  EXPECT_EQ(PianoPerTipo(44, 3), 0);
  EXPECT_EQ(PianoPerTipo(41, 2), 2);
}

TEST_F(ComandiPianta, SistemaEspertoRifiutato) {
  // Not ordinary masonry: -80; expert results out of date: -5; no interventions chosen: the notice.
  s.Disegno.TipoDisegno2D = 86;
  s.modello.Edificio.MuraturaOrdinaria = false;
  EXPECT_FALSE(ApplicaTipoScelto(s, kFinestra2D, 41));
  EXPECT_EQ(s.UltimoCodiceMostrato, -80);
  s.modello.Edificio.MuraturaOrdinaria = true;
  s.modello.Edificio.PannelliPortanti = false;
  s.RisultatiEspertoNonValidi = true;
  // The refusal above put 41 back, so 86 has to be chosen again before each attempt.
  s.Disegno.TipoDisegno2D = 86;
  EXPECT_FALSE(ApplicaTipoScelto(s, kFinestra2D, 41));
  EXPECT_EQ(s.UltimoCodiceMostrato, -5);
  EXPECT_EQ(s.Disegno.TipoDisegno2D, 41);

  s.RisultatiEspertoNonValidi = false;
  s.NomeProgetto = "Prova";
  // The folder must exist before the test writes its file there.
  CreaCartella(s.PercorsoProgetti);
  const std::string ase = s.PercorsoProgetti + "Prova.ase";
  // Clearing the recorded events makes the count of one message refer to the next call only.
  t.ui().AzzeraEventi();
  s.Disegno.TipoDisegno2D = 86;
  EXPECT_FALSE(ApplicaTipoScelto(s, kFinestra2D, 41));  // no file: no interventions
  EXPECT_EQ(s.NumInterventiScelti, -1);
  ASSERT_EQ(t.ui().Eventi(EventoUI::Tipo::Messaggio).size(), 1u);
  EXPECT_NE(t.ui().Eventi(EventoUI::Tipo::Messaggio)[0].testo.find("Non risultano scelti interventi"), std::string::npos);

  // A damaged file: its message, and the drawing type stays.
  ScrittoreTesto f(ase);
  // Three fields a line, against 8 in the first line and 13 in the following ones of the valid
  // file below.
  f.Riga("1,2,3");
  f.Riga("4,5,6");
  f.Chiudi();
  t.ui().AzzeraEventi();
  s.Disegno.TipoDisegno2D = 86;
  EXPECT_FALSE(ApplicaTipoScelto(s, kFinestra2D, 41));
  EXPECT_EQ(s.Disegno.TipoDisegno2D, 41);
  ASSERT_EQ(t.ui().Eventi(EventoUI::Tipo::Messaggio).size(), 1u);
  EXPECT_NE(t.ui().Eventi(EventoUI::Tipo::Messaggio)[0].testo.find("è danneggiato"), std::string::npos);

  // A valid file: one heading line, then one line for each intervention, hence 2. It is closed
  // before the call so that its text can be read back.
  ScrittoreTesto g(ase);
  g.Riga("1,2,3,4,5,6,7,8");
  g.Riga("1,1,1,0,5,1,2,3,4,5,6,7,8");
  g.Riga("2,1,2,0,6,1,2,3,4,5,6,7,8");
  g.Chiudi();
  s.Disegno.TipoDisegno2D = 86;
  EXPECT_TRUE(ApplicaTipoScelto(s, kFinestra2D, 41));
  EXPECT_EQ(s.NumInterventiScelti, 2);
  EXPECT_EQ(s.Disegno.TipoDisegno2D, 86);
}

TEST(MenuPiani, AbilitazioniPerPiano) {
  struct Caso {
    int16_t piano, piani;
    MenuPiani m;
  };
  // The first and third entries hold below the top floor, the second and fourth above floor 1, the
  // fifth from floor 1 up, and the last when there is more than one floor. A one-floor building is
  // therefore left with the fifth only.
  const Caso casi[] = {
      {0, 3, {true, false, true, false, false, true}},
      {1, 3, {true, false, true, false, true, true}},
      {2, 3, {true, true, true, true, true, true}},
      {3, 3, {false, true, false, true, true, true}},
      {1, 1, {false, false, false, false, true, false}},
  };
  for (const Caso& c : casi) EXPECT_EQ(ControlloMenu(c.piano, c.piani), c.m) << "piano " << c.piano;
}

TEST_F(ComandiPianta, PulsantiLaterali) {
  struct Caso {
    int16_t tipo;
    bool sezioniReali;
    int pulsante;
    int16_t codice;
  };
  // Button 10 needs real sections (-215 without them) and a suitable type (-216 otherwise). Button
  // 11 accepts type 41 but not 87.
  const Caso casi[] = {
      {41, true, 10, 0},   {87, true, 10, 0},  {41, false, 10, -215}, {15, true, 10, -216},
      {41, true, 11, 0},   {87, true, 11, -216}, {1, true, 11, -216},
  };
  for (const Caso& c : casi) {
    s.Disegno.TipoDisegno2D = c.tipo;
    d.SezioniReali = c.sezioniReali;
    // A copy by value, so each case is compared with the state just before it; toggles made by
    // earlier cases do not matter.
    const StatoDisegno prima = d;
    EXPECT_EQ(CommutaPulsanteLaterale(s, d, c.pulsante), c.codice) << "tipo " << c.tipo << " pulsante " << c.pulsante;
    const bool cambiato = c.pulsante == 10 ? d.DisegnaVertici != prima.DisegnaVertici
                                           : d.MostraCoordinate != prima.MostraCoordinate;
    EXPECT_EQ(cambiato, c.codice == 0);
  }
  const bool griglia = s.Disegno.OpzioniDisegno(29);
  EXPECT_EQ(CommutaPulsanteLaterale(s, d, 12), 0);
  EXPECT_NE(s.Disegno.OpzioniDisegno(29), griglia);
  // The last case left real sections on, so button 9 turns them off.
  EXPECT_EQ(CommutaPulsanteLaterale(s, d, 9), 0);
  EXPECT_FALSE(d.SezioniReali);
}

TEST_F(ComandiPianta, CambiaVersoSoloSulTipo11) {
  s.Disegno.TipoDisegno2D = 1;
  d.VersoDirezione = 1;
  EXPECT_FALSE(CambiaVerso(s, d));
  EXPECT_EQ(d.VersoDirezione, 1);
  s.Disegno.TipoDisegno2D = 11;
  // The direction changes sign, from 1 to -1; on other types the call returns false and leaves it
  // alone.
  EXPECT_TRUE(CambiaVerso(s, d));
  EXPECT_EQ(d.VersoDirezione, -1);
}

TEST(DisposizioneGrafica, BarraEEtichetta) {
  DisposizioneGrafica g = PosizionaControlli(600, 400, true, 30, true, 150, 20);
  // The toolbar takes 30 on the left and the label row 20 at the top: 600 - 30 = 570 by 400 - 20 =
  // 380. The label is set against the right edge, at 600 - 150 = 450.
  EXPECT_EQ(g.immagine, (Rettangolo{30, 20, 570, 380}));
  EXPECT_EQ(g.coordinate, (Rettangolo{450, 0, 150, 20}));
  EXPECT_TRUE(g.coordinateVisibili);
  g = PosizionaControlli(600, 400, false, 30, false, 150, 20);
  EXPECT_EQ(g.immagine, (Rettangolo{0, 0, 600, 400}));
  EXPECT_FALSE(g.coordinateVisibili);
  // A window narrower than its toolbar gives an empty picture, never a negative one.
  EXPECT_EQ(PosizionaControlli(20, 10, true, 30, true, 150, 20).immagine.larghezza, 0);
  EXPECT_EQ(PosizionaControlli(20, 10, true, 30, true, 150, 20).immagine.altezza, 0);
}

}  // namespace
}  // namespace rasolt::test
