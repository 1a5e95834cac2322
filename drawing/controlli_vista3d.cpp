/*
 * Turns typed values, up and down buttons, wheel turns and the elevation switch into the angle,
 * height, distance and explosion of the 3D view. Typed text becomes a number in ValoreCasella and
 * is checked against the range of its box, while buttons and wheel share PassoSuGiu for the next
 * value. Changes of angle or distance must be followed by CalcolaPuntoDiVista to bring the
 * viewpoint up to date. The elevation replaces the view, so the old one is first kept in
 * ControlliVista3D and put back on leaving.
 */
#include "drawing/controlli_vista3d.h"

#include <cctype>
#include <cmath>

#include "drawing/aggiornamento.h"
#include "drawing/caricatori.h"
#include "drawing/proiezione3d.h"
#include "drawing/vista.h"
#include "model/geometria.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

constexpr int16_t kProspettoRifiutato = -200;

// A box's text as a whole number; a pasted text too long for a Long, or with no number, reads as
// far out of range.
int32_t ValoreCasella(const std::string& testo) {
  double x = 0;
  if (!ValDigitato(testo, x)) return 1000000000;
  // Written as a negation so that a value that is not a number is caught too; it also keeps CLng
  // within the range of a Long.
  if (!(std::fabs(x) < 1e9)) return x < 0 ? -1000000000 : 1000000000;
  return CLng(x);
}

int32_t GradiCorrenti(const StatoDisegno& d) { return CLng(ConvertiInGradi(d.AngoloVista3D)); }

int32_t AngoloNormalizzato(int32_t v) {
  // The remainder keeps the sign of the number, so -45 stays -45 and needs 360 added to become
  // 315.
  int32_t a = v % 360;
  return a < 0 ? a + 360 : a;
}

void ImpostaAngolo(StatoDisegno& d, int32_t gradi) {
  d.AngoloVista3D = static_cast<float>(ConvertiInRadianti(gradi));
  CalcolaPuntoDiVista(d);
}

}  // namespace

// Four characters leave room for -200; the other boxes hold at most three digits.
std::size_t LunghezzaCasellaVista(int16_t casella) { return casella == CasellaAltezza ? 4 : 3; }

bool TastoCasellaVista(int16_t casella, char c, std::size_t lunghezza, bool selezione) {
  const bool ammesso = std::isdigit(static_cast<unsigned char>(c)) || (casella == CasellaAltezza && c == '-');
  // With a selection the key replaces text instead of adding to it, so a full box still accepts
  // it. This filters single characters; the range is checked when the value is entered.
  return ammesso && (lunghezza < LunghezzaCasellaVista(casella) || selezione);
}

std::string TestoCasellaVista(const StatoDisegno& d, int16_t casella) {
  switch (casella) {
    case CasellaAngolo: return Testo(CInt(ConvertiInGradi(d.AngoloVista3D)));
    case CasellaAltezza: return Testo(d.AltezzaVista3D);
    case CasellaDistanza: return Testo(d.DistanzaVista3D);
    default: return Testo(d.Esploso3D);
  }
}

// An accepted value is stored and its text rewritten from the state, so an angle of 400 comes back
// as 40. A refused one changes nothing and returns the text as typed.
EsitoCasellaVista InvioCasellaVista(StatoDisegno& d, int16_t casella, const std::string& testo) {
  const int32_t v = ValoreCasella(testo);
  EsitoCasellaVista e{false, testo};
  switch (casella) {
    case CasellaAngolo:
      ImpostaAngolo(d, AngoloNormalizzato(v));
      e.accettato = true;
      break;
    case CasellaAltezza:
      if (v >= -200 && v <= 200) {
        d.AltezzaVista3D = static_cast<float>(v);
        e.accettato = true;
      }
      break;
    case CasellaDistanza:
      if (v >= 1 && v <= 200) {
        d.DistanzaVista3D = static_cast<float>(v);
        CalcolaPuntoDiVista(d);
        e.accettato = true;
      }
      break;
    case CasellaEsploso:
      if (v >= 0 && v <= 200) {
        d.Esploso3D = static_cast<int16_t>(v);
        e.accettato = true;
      }
      break;
    default: return e;
  }
  if (e.accettato) e.testo = TestoCasellaVista(d, casella);
  return e;
}

// Leaving a box acts when its number differs from the current value, so passing through does not
// trigger a change.
EsitoCasellaVista UscitaCasellaVista(StatoDisegno& d, int16_t casella, const std::string& testo) {
  const int32_t v = ValoreCasella(testo);
  switch (casella) {
    case CasellaAngolo:
      if (AngoloNormalizzato(v) == GradiCorrenti(d)) return {false, testo};
      return InvioCasellaVista(d, casella, testo);
    // The height box is rewritten from the state in every case, so a refused 300 is replaced by
    // the height in force.
    case CasellaAltezza: {
      EsitoCasellaVista e{false, testo};
      if (v != CLng(d.AltezzaVista3D)) e = InvioCasellaVista(d, casella, testo);
      e.testo = TestoCasellaVista(d, casella);
      return e;
    }
    case CasellaDistanza:
      if (v == CLng(d.DistanzaVista3D)) return {false, testo};
      return InvioCasellaVista(d, casella, testo);
    case CasellaEsploso:
      if (v == d.Esploso3D) return {false, testo};
      return InvioCasellaVista(d, casella, testo);
    default: return {false, testo};
  }
}

int16_t PassoSuGiu(int16_t casella, int16_t v, bool su) {
  // The explosion steps by 10 and wraps 200 -> 0; the others step by 5 within their limits.
  const int16_t passo = casella == CasellaEsploso ? 10 : 5;
  // Going down lands on multiples of the step: from 47 by 5, c is 42 with remainder 2, giving 45;
  // from 45 it gives 40. Below `minimo` the result is `sotto`, which wraps the angle from 3 to 355
  // and stops the distance at 50.
  const auto giu = [&](int minimo, int16_t sotto) -> int16_t {
    if (v < minimo) return sotto;
    const int c = v - passo;
    return static_cast<int16_t>(c % passo > 0 ? v - c % passo : c);
  };
  // Going up also lands on a multiple: 47 gives 47 - 2 + 5 = 50. Past `massimo` the angle restarts
  // at 0, while height and distance stop at 200.
  const auto sopra = [&](int massimo, int16_t oltre) -> int16_t {
    if (v > massimo) return oltre;
    return static_cast<int16_t>(v - (v + passo) % passo + passo);
  };
  switch (casella) {
    case CasellaAngolo: return su ? sopra(354, 0) : giu(5, 355);
    case CasellaAltezza:
      if (su) return sopra(195, 200);
      if (v < -195) return -200;
      return static_cast<int16_t>(v - (v - 5) % 5 - 5);
    case CasellaDistanza: return su ? sopra(195, 200) : giu(55, 50);
    default: return su ? sopra(195, 0) : giu(10, 200);
  }
}

bool SuGiuAttivo(const StatoDisegno& d, int16_t casella, bool su) {
  if (d.AnimazioneInCorso) return false;
  // Lowering the explosion needs the global view, raising it does not; the other boxes are locked
  // during an elevation, whose view is fixed.
  if (casella == CasellaEsploso) return su || d.VistaGlobale3D;
  return !d.VistaProspetto;
}

bool SuGiuVista(ProgettoSessione& s, StatoDisegno& d, int16_t casella, bool su, std::string& testo) {
  if (casella < CasellaAngolo || casella > CasellaEsploso || !SuGiuAttivo(d, casella, su)) return false;
  const int32_t letto = ValoreCasella(testo);
  // Limited before the narrowing, since a number such as 1000000000 would otherwise wrap to an
  // unrelated 16-bit value.
  const int16_t v = static_cast<int16_t>(letto < -32768 ? -32768 : letto > 32767 ? 32767 : letto);
  const int16_t n = PassoSuGiu(casella, v, su);
  switch (casella) {
    case CasellaAngolo:
      d.Finestra3D.Ottimizzato = false;
      RuotaVista3D(s, d, n);
      break;
    case CasellaAltezza: d.AltezzaVista3D = n; break;
    case CasellaDistanza:
      d.DistanzaVista3D = n;
      CalcolaPuntoDiVista(d);
      break;
    default: d.Esploso3D = n; break;
  }
  testo = Testo(n);
  return true;
}

// Turns the view about the centre of the current floor's walls, so the building does not slide
// away. The centre must be projected before the angle and the target change, because its position
// in the old view is what the shift needs.
void RuotaVista3D(ProgettoSessione& s, StatoDisegno& d, double gradi) {
  Modello& m = s.modello;
  // Floor 0 has no walls to give a centre, so floor 1 is used in its place.
  const int16_t piano = s.PianoGrafica3D == 0 ? 1 : s.PianoGrafica3D;
  if (piano >= 1 && piano <= m.NumPiani()) {
    const Piano& p = m.Piani(piano);
    const CentriPiano c = CalcolaRigidezzePareti(s, d, p.PrimaParete, p.UltimaParete);
    // -99999 marks a floor where nothing weighs: there is no centre to keep in place.
    if (c.G.X != -99999 && c.G.Y != -99999) {
      const Punto3D centro{c.G.X, c.G.Y, 0};
      Punto q;
      SuperficieDisegno* sup = d.Finestra3D.Superficie;
      const float scala = d.ScalaCorrente;
      if (sup && scala != 0 && ProiettaPunto3D(d, centro, q)) {
        // Works in unscaled units: the origin is divided by the scale, moved by the projected
        // centre and scaled again, hence the test that the scale is not zero.
        sup->ScaleLeft(static_cast<float>((sup->ScaleLeft() / scala - q.X) * scala));
        sup->ScaleTop(static_cast<float>((sup->ScaleTop() / scala - q.Y) * scala));
      }
      d.PuntoMira3D = centro;
    }
  }
  d.AngoloVista3D = static_cast<float>(ConvertiInRadianti(gradi));
  CalcolaPuntoDiVista(d);
}

// Returns the box whose value changed, -1 after a zoom, or 0 when the turn was ignored. Key
// combinations other than those handled below do nothing.
int16_t RotellaVista3D(Sessione& s, StatoDisegno& d, int16_t tasti, int16_t rotazione) {
  if (d.AnimazioneInCorso || d.VistaProspetto) return 0;
  if (tasti != 0 && tasti != 4 && tasti != 8 && tasti != 12) return 0;
  d.Finestra3D.Ottimizzato = false;
  const bool su = rotazione >= 1;
  switch (tasti) {
    case 4:
      // The angle is rounded to whole degrees before stepping, so the wheel lands on the same
      // multiples of 5 as the buttons.
      RuotaVista3D(s, d, PassoSuGiu(CasellaAngolo, CInt(ConvertiInGradi(d.AngoloVista3D)), su));
      return CasellaAngolo;
    case 8:
      d.AltezzaVista3D = PassoSuGiu(CasellaAltezza, CInt(d.AltezzaVista3D), su);
      return CasellaAltezza;
    case 12:
      d.DistanzaVista3D = PassoSuGiu(CasellaDistanza, CInt(d.DistanzaVista3D), su);
      CalcolaPuntoDiVista(d);
      return CasellaDistanza;
    default:
      d.FinestraGraficaAttiva = kFinestra3D;
      IngrandisciRiduci(s, d, su);
      return -1;
  }
}

bool ProspettoAmmesso(int16_t tipo) {
  return !((tipo >= 27 && tipo <= 29) || (tipo >= 32 && tipo <= 34) || tipo == 37);
}

void ImpostaProspetto(ProgettoSessione& s, StatoDisegno& d, bool& pareti, bool& fondazioni) {
  // The two flags report whether any wall or foundation changed its drawn state. They stay false
  // on the early returns, where nothing has been modified.
  pareti = fondazioni = false;
  Modello& m = s.modello;
  const int16_t tipo = s.Disegno.TipoDisegno3D;
  std::string nome;
  double angolo = 0;
  if (tipo == 3 || tipo == 11 || tipo == 42 || tipo == 44) {
    const int i = d.FondazioneCorrente;
    if (i < 1 || i > m.NumFondazioni()) return;
    nome = m.Fondazioni(i).Allineamento;
    angolo = m.Fondazioni(i).Angolo;
  } else {
    if (s.PianoPareti < 0 || s.PianoPareti > m.NumPiani()) return;
    // The current wall counts from 1 within its floor: if the floor starts at wall 21, current
    // wall 3 is wall 23.
    const int w = m.Piani(s.PianoPareti).PrimaParete + d.PareteCorrente - 1;
    if (d.PareteCorrente < 1 || w < 1 || w > m.NumPareti()) return;
    nome = m.Pareti(w).Allineamento;
    angolo = m.Pareti(w).Angolo;
  }
  // Alignments with an X in the name are seen from a direction turned by 90 degrees.
  if (nome.find('X') != std::string::npos) angolo -= 90;
  d.AngoloVista3D = static_cast<float>(ConvertiInRadianti(angolo));
  CalcolaPuntoDiVista(d);
  // Goes through the walls of all floors, so the elevation shows the alignment over the full
  // height of the building.
  for (Parete& p : m.Pareti) {
    const bool su = p.Allineamento == nome;
    pareti = pareti || p.Disegnato != su;
    p.Disegnato = su;
  }
  for (Fondazione& f : m.Fondazioni) {
    const bool su = f.Allineamento == nome;
    fondazioni = fondazioni || f.Disegnato != su;
    f.Disegnato = su;
  }
  // Trims the spaces around the name for the title; a blank name gives an empty prefix.
  const auto inizio = nome.find_first_not_of(' ');
  d.Finestra3D.PrefissoTitolo = inizio == std::string::npos ? "" : nome.substr(inizio, nome.find_last_not_of(' ') - inizio + 1);
}

bool CommutaProspetto(Sessione& s, StatoDisegno& d, ControlliVista3D& c, bool& pareti, bool& fondazioni) {
  pareti = fondazioni = false;
  if (!ProspettoAmmesso(s.Disegno.TipoDisegno3D)) {
    MostraCodice(s, kProspettoRifiutato);
    return false;
  }
  d.VistaProspetto = !d.VistaProspetto;
  if (d.VistaProspetto) {
    // Saved before the lines below overwrite distance, angle and height, otherwise there would be
    // no view to return to.
    SalvaVista(d, c);
    // At such a distance the perspective practically vanishes and the elevation looks like a flat
    // projection.
    d.DistanzaVista3D = 1e10f;
    ImpostaProspetto(s, d, pareti, fondazioni);
    d.AltezzaVista3D = 0;
  } else {
    RipristinaVistaSalvata(d, c);
    d.Finestra3D.PrefissoTitolo.clear();
  }
  // Needed again because the height is set after ImpostaProspetto has computed its own viewpoint.
  CalcolaPuntoDiVista(d);
  return true;
}

void RipristinaVistaSalvata(StatoDisegno& d, const ControlliVista3D& c) {
  d.DistanzaVista3D = c.DistanzaSalvata;
  d.AngoloVista3D = c.AngoloSalvato;
  d.AltezzaVista3D = c.AltezzaSalvata;
  CalcolaPuntoDiVista(d);
}

void SalvaVista(const StatoDisegno& d, ControlliVista3D& c) {
  c.DistanzaSalvata = d.DistanzaVista3D;
  c.AngoloSalvato = d.AngoloVista3D;
  c.AltezzaSalvata = d.AltezzaVista3D;
}

void VistaStandard3D(StatoDisegno& d) {
  d.AngoloVista3D = static_cast<float>(ConvertiInRadianti(315));
  d.AltezzaVista3D = 50;
  d.DistanzaVista3D = 100;
  d.Esploso3D = 0;
  // Leaves the elevation without the saved view, as angle, height and distance have all just been
  // given standard values.
  d.VistaProspetto = false;
  CalcolaPuntoDiVista(d);
}

void Mostra3D(Sessione& s, StatoDisegno& d) {
  d.FinestraGraficaAttiva = kFinestra3D;
  // The window may have no surface yet; the clearing is then skipped and the update still runs.
  if (SuperficieDisegno* p = d.Superficie()) p->Cls();
  AggiornaVista(s, d);
}

}  // namespace rasolt
