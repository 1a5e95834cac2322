/*
 * Holds the rules behind the drawing windows' commands: whether a chosen type may be shown, which
 * floor it needs, which floor commands are enabled and what the side buttons toggle.
 * ApplicaTipoScelto ties the first two together and puts the old type back on refusal. The other
 * functions return a result or code and show no picture themselves.
 */
#include "drawwin/comandi_pianta.h"

#include "drawing/tipi_disegno.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "shell/comandi/comandi_esperto.h"

namespace rasolt {

bool DisegnoDati(int16_t tipo) { return Tra(tipo, 38, 44) || tipo == 87; }

int16_t ControlloRisultatiTipo(const Sessione& s, int16_t t) {
  if ((Tra(t, 1, 8) || t == 48 || t == 72) && s.RisultatiStaticaNonValidi) return -1;
  // The two ranges do not overlap: type 48 depends on the static results alone, type 49 on the
  // seismic ones.
  if ((Tra(t, 9, 37) || Tra(t, 45, 47) || Tra(t, 49, 52) || Tra(t, 54, 69) || Tra(t, 73, 78) || Tra(t, 80, 85)) &&
      s.RisultatiSismicaNonValidi)
    return -2;
  return 0;
}

bool ControlloTipoEsperto(Sessione& s) {
  if (!ControlliRisultatiEsperto(s)) return false;
  try {
    ContaInterventiScelti(s);
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s, e);
    return false;
  }
  return s.NumInterventiScelti > 0;
}

int16_t PianoPerTipo(int16_t tipo, int16_t piano) {
  // These types are drawn on floor 0 whatever the window shows; for the others, floor 0 becomes 1
  // and any other floor is kept.
  if (In(tipo, {3, 11, 42, 44, 87})) return 0;
  return piano == 0 ? int16_t(1) : piano;
}

bool ApplicaTipoScelto(Sessione& s, int16_t finestra, int16_t vecchio) {
  // A reference to the window's stored type, which already holds the new choice; assigning vecchio
  // undoes it.
  int16_t& tipo = TipoFinestra(s, finestra);
  s.CodiceMessaggio = ControlloRisultatiTipo(s, tipo);
  if (tipo == 86 && !ControlloTipoEsperto(s)) {
    tipo = vecchio;
    return false;
  }
  if (s.CodiceMessaggio != 0) {
    MostraMessaggio(s, true);
    tipo = vecchio;
    return false;
  }
  int16_t& piano = PianoFinestra(s, finestra);
  piano = PianoPerTipo(tipo, piano);
  AdeguaCombinazioneCarico(s, tipo);
  return true;
}

MenuPiani ControlloMenu(int16_t piano, int16_t numPiani) {
  MenuPiani m;
  // On floor 3 of 3 the upward commands are off; on floor 1 the foundations can be reached but no
  // lower floor.
  m.superiore = m.ultimo = piano < numPiani;
  m.inferiore = m.primo = piano > 1;
  m.fondazioni = piano > 0;
  m.spostamentoPiani = numPiani > 1;
  return m;
}

int16_t CommutaPulsanteLaterale(Sessione& s, StatoDisegno& d, int pulsante) {
  const int16_t tipo = s.Disegno.TipoDisegno2D;
  switch (pulsante) {
    case 9: d.SezioniReali = !d.SezioniReali; break;
    case 10:
      // Tested first, so -215 is returned when both conditions fail; a refusal leaves the flag
      // unchanged.
      if (!d.SezioniReali) return -215;
      if (!DisegnoDati(tipo)) return -216;
      d.DisegnaVertici = !d.DisegnaVertici;
      break;
    case 11:
      if (!Tra(tipo, 38, 44)) return -216;
      d.MostraCoordinate = !d.MostraCoordinate;
      break;
    case 12: s.Disegno.OpzioniDisegno(29) = !s.Disegno.OpzioniDisegno(29); break;
    default: break;
  }
  return 0;
}

bool CambiaVerso(Sessione& s, StatoDisegno& d, int16_t finestra) {
  if (TipoFinestra(s, finestra) != 11) return false;
  d.VersoDirezione = static_cast<int16_t>(-d.VersoDirezione);
  return true;
}

}  // namespace rasolt
