/*
 * Keeps a window's floor and its drawing type in step, with floor 0 as the foundation level. Two
 * mappings translate the type when that level is crossed; the floor buttons use them through
 * SpostaPianoGrafica, the data windows through SeguiFinestraDati. Both routes write floor and type
 * to the session and report whether the floor changed.
 */
#include "drawing/piano_grafica.h"

#include "drawing/tipi_disegno.h"
#include "model/finestre.h"
#include "model/sessione_progetto.h"

namespace rasolt {

namespace {

// The drawing window `finestra` moves to the floor of a walls or slabs window; leaving the
// foundation level, its type comes back to a floor. True when it moved.
bool SeguiPiano(ProgettoSessione& s, StatoDisegno& d, int16_t finestra, int16_t piano) {
  int16_t& attuale = PianoFinestra(s, finestra);
  if (attuale == piano) return false;
  int16_t& tipo = TipoFinestra(s, finestra);
  // Tested before the floor is overwritten below, since only the old value tells that the window
  // is leaving the foundations.
  if (attuale == 0) tipo = TipoAlPiano(s, d, piano, tipo);
  attuale = piano;
  return true;
}

// The drawing window goes down to the foundation level. True when it moved.
bool SeguiFondazioni(ProgettoSessione& s, int16_t finestra) {
  int16_t& attuale = PianoFinestra(s, finestra);
  if (attuale <= 0) return false;
  int16_t& tipo = TipoFinestra(s, finestra);
  tipo = TipoAlleFondazioni(tipo);
  attuale = 0;
  return true;
}

}  // namespace

int16_t TipoAlleFondazioni(int16_t t) {
  // Many types fold into one, so going down and up again does not restore them: 5 becomes 3, and
  // TipoAlPiano turns 3 into 1.
  if (Tra(t, 1, 8) || t == 48 || t == 72) return 3;
  if (Tra(t, 9, 37) || Tra(t, 45, 47) || Tra(t, 49, 52) || Tra(t, 54, 69) || Tra(t, 73, 78) || Tra(t, 80, 85)) return 11;
  if (t == 38 || t == 39 || t == 41) return 42;
  if (t == 40) return 87;
  if (t == 43) return 44;
  return t;
}

int16_t TipoAlPiano(ProgettoSessione& s, StatoDisegno& d, int16_t piano, int16_t t) {
  switch (t) {
    case 3: return 1;
    // t is this function's own copy; the default type written into it reaches the caller only
    // through the return.
    case 11: ImpostaTipoDisegnoPiano(s, d, piano, t); return t;
    case 42: return 41;
    case 44: return 43;
    case 87: return 40;
    default: return t;
  }
}

bool SpostaPianoGrafica(ProgettoSessione& s, StatoDisegno& d, int16_t finestra, PulsantePiano pulsante) {
  const int16_t n = s.modello.Edificio.NumPiani;
  const int16_t prima = PianoFinestra(s, finestra);
  int16_t f = prima;
  int16_t t = TipoFinestra(s, d.FinestraGraficaAttiva);
  // Set before the floor is moved, so a click that moves nothing asks for a refit too.
  if (s.Disegno.OpzioniDisegno(30)) d.RiadattaVista = true;
  switch (pulsante) {
    case PulsantePiano::Superiore:
      if (f < n) ++f;
      if (f == 1) t = TipoAlPiano(s, d, f, t);
      break;
    case PulsantePiano::Inferiore:
      // Floor 1 stays 1 and the foundation level stays 0.
      if (f > 1) --f;
      break;
    case PulsantePiano::Ultimo:
      f = n;
      t = TipoAlPiano(s, d, f, t);
      break;
    case PulsantePiano::Primo:
      f = 1;
      t = TipoAlPiano(s, d, f, t);
      break;
    case PulsantePiano::Fondazioni:
      f = 0;
      t = TipoAlleFondazioni(t);
      break;
  }
  PianoFinestra(s, finestra) = f;
  TipoFinestra(s, d.FinestraGraficaAttiva) = t;
  // Comes after both stores because it checks what the session holds.
  ControllaTipoDisegno(s);
  return f != prima;
}

RidisegniFinestre SeguiFinestraDati(ProgettoSessione& s, StatoDisegno& d, int finestraDati) {
  RidisegniFinestre r;
  switch (finestraDati) {
    case FinPareti:
      r.Grafica2D = SeguiPiano(s, d, kFinestra2D, s.PianoPareti);
      r.Grafica3D = SeguiPiano(s, d, kFinestra3D, s.PianoPareti);
      break;
    case FinSolai:
      r.Grafica2D = SeguiPiano(s, d, kFinestra2D, s.PianoSolai);
      break;
    case FinFondazioni:
      r.Grafica2D = SeguiFondazioni(s, kFinestra2D);
      r.Grafica3D = SeguiFondazioni(s, kFinestra3D);
      break;
    default:
      break;
  }
  return r;
}

}  // namespace rasolt
