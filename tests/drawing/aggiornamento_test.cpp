/*
 * Checks what one refresh of the 2D window leaves behind: the title in the picture, the label over
 * it, the message code, the scale and the per-wall drawing records. The cases set type and floor
 * in the shared session and drawing state, run the refresh, then read the recorded primitives of
 * the plan surface. Two cases swap the table of drawing functions, to do without result files or
 * to provoke a failure. The last two call helpers of the refresh directly, for a floor without
 * masonry and for the global 3D view.
 */
#include "drawing/aggiornamento.h"

#include <gtest/gtest.h>

#include "drawing/disegno_prova.h"
#include "drawing/registro.h"
#include "drawing/tipi_disegno.h"
#include "platform/errori.h"

namespace rasolt::test {
namespace {

class Aggiornamento : public ProvaDisegno {
 protected:
  // The flags are negative: false means that the static and seismic results count as valid.
  void SetUp() override {
    s.RisultatiStaticaNonValidi = false;
    s.RisultatiSismicaNonValidi = false;
  }
  // The refit request is set on each call because a refresh clears it, as the first case checks.
  void Aggiorna(int16_t tipo, int16_t piano = 1) {
    s.Disegno.TipoDisegno2D = tipo;
    s.PianoGrafica2D = piano;
    d.FinestraGraficaAttiva = kFinestra2D;
    d.RiadattaVista = true;
    AggiornaVista(s, d);
  }
};

TEST_F(Aggiornamento, IlTitoloInAltoASinistraDopoIlDisegno) {
  Aggiorna(40);
  EXPECT_EQ(t.p2.Testi(), std::vector<std::string>{"  Pareti (Tipologia) p.1°"});
  const Primitiva titolo = t.p2.Primitive(Primitiva::Tipo::Testo).front();
  EXPECT_DOUBLE_EQ(titolo.punti[0].first, 0);   // top-left corner
  EXPECT_DOUBLE_EQ(titolo.punti[0].second, 0);
  EXPECT_FALSE(d.Finestra2D.lblNonAttivata.visibile);
  EXPECT_FALSE(d.RiadattaVista);
}

TEST_F(Aggiornamento, OrtogonaliNonRichiesteDisegnanoIlTipo13) {
  t.VerificheSolo({13});
  s.OpzioniCalcolo(3) = true;
  s.OpzioniCalcolo(22) = s.OpzioniCalcolo(23) = false;
  Disegnatori senzaRisultati = DisegnatoriRegistrati();  // no group file to read
  senzaRisultati.Caricatori = {};
  // The state keeps only a pointer, so the altered copy must stay alive while anything draws
  // through it.
  d.Registro = &senzaRisultati;
  // This refresh gives the window a view; without one DisegnaVistaCorrente does nothing. The type
  // is then changed with no second refresh.
  Aggiorna(40);
  // Drawn directly: the type 61 stays in the window, the drawing shows 13.
  s.Disegno.TipoDisegno2D = 61;
  DisegnaVistaCorrente(s, d);
  EXPECT_EQ(s.UltimoCodiceMostrato, -211);
  EXPECT_EQ(d.TitoloDisegno, "Ortog.Press.D.M.'87 p.1° - Comb.1");
  // Type 13 is a substitution for this drawing only: the user's choice of 61 must survive it.
  EXPECT_EQ(s.Disegno.TipoDisegno2D, 61);
}

TEST_F(Aggiornamento, EtichettaDellaVerificaNonAttivata) {
  t.VerificheSolo({18});
  s.modello.Piani(2).PrimaParete = 1;  // floor 2 shows the walls of floor 1
  s.modello.Piani(2).UltimaParete = 2;
  Aggiorna(37, 2);
  // Bound by reference, so the checks after each later refresh read the label's current state.
  const EtichettaNonAttivata& e = d.Finestra2D.lblNonAttivata;
  EXPECT_TRUE(e.visibile);
  EXPECT_EQ(e.testo, " P.2°: analizzato con Metodo PorFlex");

  Aggiorna(17, 1);
  EXPECT_TRUE(e.visibile);
  EXPECT_EQ(e.testo, " Verifica NON attivata al p.1° ");
  EXPECT_EQ(e.colore, ColorePalette(12));
  Aggiorna(41, 1);
  EXPECT_FALSE(e.visibile);

  // A floor without masonry (only the column left load-bearing): whatever the type.
  s.modello.Pareti(1).Portante = s.modello.Pareti(1).Controvento = false;
  Aggiorna(40, 1);
  EXPECT_TRUE(e.visibile);
  EXPECT_EQ(e.testo, " Piano 1 NON in muratura ");
  EXPECT_EQ(e.colore, ColorePalette(1));
}

TEST_F(Aggiornamento, NienteDaDisegnareLasciaLImmagineVuota) {
  // Floor 2 has no walls of its own here, so there is nothing to fit: the scale stays 0, which
  // stands for no view.
  Aggiorna(40, 2);
  EXPECT_TRUE(t.p2.Testi().empty());
  EXPECT_EQ(d.Finestra2D.Didascalia, " Pareti (Tipologia) p.2°");
  EXPECT_EQ(d.ScalaCorrente, 0);
  // With no view yet the drawing does nothing.
  DisegnaVistaCorrente(s, d);
  EXPECT_TRUE(t.p2.Testi().empty());
}

// Two different failures: the plan function throws, while the curve loader returns normally but
// leaves both maxima at zero, which only the refresh that uses them trips over.
Disegnatori ConGuasto() {
  Disegnatori r;
  r.DisegnaPianta2D = [](Sessione&, StatoDisegno&) { throw ErroreRunTime(ErrFileNonTrovato, "HP01.txt"); };
  r.CaricaCurveForzaSpostamento = [](Sessione&, StatoDisegno& d, int16_t) { d.MassimiCurve = {0, 0}; };
  return r;
}

TEST_F(Aggiornamento, UnGuastoNelDisegnoFinisceInMessaggio1016) {
  static const Disegnatori guasto = ConGuasto();
  d.Registro = &guasto;
  Aggiorna(40);
  EXPECT_EQ(s.UltimoCodiceMostrato, -1016);
  // The pending code is back to 0 once the message has been shown; only the last shown code
  // remembers it.
  EXPECT_EQ(s.CodiceMessaggio, 0);
  // A curve without points fails in the refresh itself: message, picture blank.
  t.p2.Azzera();
  // Cleared so that the second -1016 can only come from the second refresh.
  s.UltimoCodiceMostrato = 0;
  t.VerificheSolo({17});
  s.modello.Piani(1).PianoRigido = true;
  Aggiorna(28);
  EXPECT_EQ(s.UltimoCodiceMostrato, -1016);
  ASSERT_FALSE(t.p2.Primitive().empty());
  EXPECT_EQ(t.p2.Primitive().back().tipo, Primitiva::Tipo::Cancella);
}

TEST_F(Aggiornamento, RecordRidimensionatiConservandoIValori) {
  Aggiorna(40);
  // 3 differs from the 1 that a new record receives, so a resize that rebuilt the records would be
  // noticed.
  d.DisegnoPareti(1).StatoVerifica = 3;
  s.modello.Pareti.Aggiungi(s.modello.Pareti(2));
  s.modello.Piani(1).UltimaParete = 3;
  Aggiorna(40);
  ASSERT_EQ(d.DisegnoPareti.Conteggio(), 3);
  EXPECT_EQ(d.DisegnoPareti(1).StatoVerifica, 3);
  EXPECT_EQ(d.DisegnoPareti(3).StatoVerifica, 1);
}

TEST_F(Aggiornamento, PianoNonInMuratura) {
  // The refresh sizes the wall records, which the marking below then fills by wall index.
  Aggiorna(40);
  s.modello.Piani(1).SenzaMuratura = true;
  s.CoefficienteCCalc = 0.25f;
  d.DisegnoPareti(1).StatoVerifica = 4;
  SegnaPianoNonMuratura(s, d, 1);
  EXPECT_EQ(d.DisegnoPareti(1).StatoVerifica, 1);  // the masonry pier
  EXPECT_EQ(d.DisegnoPareti(2).StatoVerifica, 2);  // the concrete column
  EXPECT_FLOAT_EQ(d.DisegnoPareti(2).Valore124, 0.25f);
}

TEST_F(Aggiornamento, VistaGlobale3D) {
  d.FinestraGraficaAttiva = kFinestra3D;
  s.PianoGrafica3D = 2;
  // Floor 2 and floor 0 both lack elements of their own, so the answer follows the global flag in
  // all four combinations.
  d.VistaGlobale3D = false;
  EXPECT_FALSE(EsistonoElementi3D(s, d));
  d.VistaGlobale3D = true;
  EXPECT_TRUE(EsistonoElementi3D(s, d));
  s.PianoGrafica3D = 0;
  EXPECT_TRUE(EsistonoElementi3D(s, d));
  d.VistaGlobale3D = false;
  EXPECT_FALSE(EsistonoElementi3D(s, d));
}

}  // namespace
}  // namespace rasolt::test
