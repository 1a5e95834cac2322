/*
 * Runs the menu animations of a drawing window by changing one piece of view or session state at
 * each tick, without drawing anything itself. ScegliAnimazione starts, stops or refuses an item,
 * AvviaVoce seeds the counters from the present view, and PassoAnimazione advances them. The
 * running item belongs to one window's Animazione, while AnimazioneInCorso and the animated
 * alignment live in the drawing state that both windows share. An item must be started before it
 * is stepped, because the ticks rely on those seeds and on the prepared alignments.
 */
#include "drawing/animazioni.h"

#include <initializer_list>

#include "drawing/controlli_vista3d.h"
#include "drawing/proiezione3d.h"
#include "model/allineamenti_calcolo.h"
#include "model/geometria.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "platform/numeri.h"
#include "platform/servizi_ui.h"

namespace rasolt {

namespace {

constexpr int16_t kAnimazioneRifiutata = -200;

// Both ends belong to the range.
bool Tra(int16_t t, int a, int b) { return t >= a && t <= b; }
bool Fra(int16_t t, std::initializer_list<int> l) {
  for (int v : l)
    if (t == v) return true;
  return false;
}

// The first, second and fourth items list the types they refuse, the others those they accept.
// Type 29, for example, refuses alignments and directions but accepts the seismic direction. An
// unknown item is refused.
bool Ammessa2D(const ProgettoSessione& s, int16_t t, int16_t voce) {
  switch (voce) {
    case Animazione2DAllineamenti:
      return s.Disegno.OpzioniDisegno(24) && !(Fra(t, {29, 30, 34, 35}) || Tra(t, 50, 54) || Tra(t, 58, 60));
    case Animazione2DDirezioni: return !(Tra(t, 1, 8) || Fra(t, {13, 29, 34, 87}) || Tra(t, 38, 44));
    case Animazione2DVerso: return Fra(t, {11, 30, 35}) || Tra(t, 50, 54);
    case Animazione2DPiani: return !Fra(t, {3, 11, 27, 28, 32, 33, 37, 42, 44});
    case Animazione2DDirezioneSismica: return Fra(t, {29, 34});
    case Animazione2DStatiLimite: return Fra(t, {17, 27, 30, 31});
    default: return false;
  }
}

// The first four items move the viewpoint or the exploded view and run on any type. Alignments
// depend on option 31 here, against 24 in the 2D window, and the refused types differ too.
bool Ammessa3D(const ProgettoSessione& s, const StatoDisegno& d, int16_t t, int16_t voce) {
  switch (voce) {
    case Animazione3DRotazione:
    case Animazione3DElevazione:
    case Animazione3DAllontanamento:
    case Animazione3DEsplosione: return true;
    case Animazione3DAllineamenti:
      return s.Disegno.OpzioniDisegno(31) && !(Fra(t, {30, 31, 35, 36}) || Tra(t, 50, 57));
    case Animazione3DDirezioni: return !(Tra(t, 1, 8) || Fra(t, {13, 87}) || Tra(t, 38, 44));
    case Animazione3DVerso: return Fra(t, {30, 35}) || Tra(t, 50, 54);
    case Animazione3DStatiLimite: return Fra(t, {17, 27, 30, 31});
    case Animazione3DCinematismo: return d.ModalitaCinematismo;
    default: return false;
  }
}

// The two menus number their items separately: alignments are 1 in 2D and 5 in 3D, where 1 is
// rotation. An item number means nothing without its window.
bool Allineamenti(const Animazione& a, int16_t voce) {
  return a.finestra == kFinestra3D ? voce == Animazione3DAllineamenti : voce == Animazione2DAllineamenti;
}

// Raised to the next multiple of the step when not on one (Mod keeps the sign).
int16_t AlPassoSuccessivo(int16_t v, int16_t passo) {
  // With step 5, 12 becomes 12 - 2 + 5 = 15 and 15 stays. A negative value has a remainder of zero
  // or less and is returned unchanged.
  return v % passo > 0 ? static_cast<int16_t>(v - v % passo + passo) : v;
}

void AvviaVoce(ProgettoSessione& s, StatoDisegno& d, Animazione& a) {
  Modello& m = s.modello;
  FinestraGrafica& f = d.Finestra(a.finestra);
  if (Allineamenti(a, a.voce)) {
    (a.finestra == kFinestra3D ? d.AnimazioneAllineamenti3D : d.AnimazioneAllineamenti2D) = true;
    d.AllineamentoAnimato = 0;
    // Until the first tick supplies an alignment name, the window's own caption serves as the
    // prefix.
    f.PrefissoTitolo = f.Didascalia;
    if (a.finestra == kFinestra3D) {
      d.ParetiAllineamentoAnimato = Vettore<bool>(m.NumPareti());
      d.FondazioniAllineamentoAnimato = Vettore<bool>(m.NumFondazioni());
    }
    // The alignment list that the ticks walk through is prepared once here, not at each step.
    ElaboraAllineamenti(m);
    return;
  }
  if (a.finestra != kFinestra3D) return;
  switch (a.voce) {
    // The counters start from the present view, so the motion continues from what is on screen.
    // Height, distance and explosion are first brought onto their step: a height of 12 starts at
    // 15 and the first tick shows 20.
    case Animazione3DRotazione: a.AngoloAnimazione = CInt(ConvertiInGradi(d.AngoloVista3D)); break;
    case Animazione3DElevazione: a.AltezzaAnimazione = AlPassoSuccessivo(CInt(d.AltezzaVista3D), 5); break;
    case Animazione3DAllontanamento: a.DistanzaAnimazione = AlPassoSuccessivo(CInt(d.DistanzaVista3D), 5); break;
    case Animazione3DEsplosione: a.EsplosoAnimazione = AlPassoSuccessivo(d.Esploso3D, 10); break;
    case Animazione3DCinematismo:
      d.MostraCinematismi = true;
      d.AmpiezzaCinematismo = 20;
      break;
    default: break;
  }
}

// Undoes what DisattivaAnimazione leaves alone, when the running item is chosen again to stop it.
void FermaVoce(StatoDisegno& d, int16_t finestra, int16_t voce) {
  if (finestra == kFinestra3D && voce == Animazione3DCinematismo) d.MostraCinematismi = false;
  if (finestra == kFinestra2D && voce == Animazione2DDirezioneSismica) d.IndiceDirezioneAnimata = 0;
}

// The first limit state set gives way to the next one, the last to the first.
void StatoLimiteSuccessivo(ProgettoSessione& s) {
  Vettore0<bool>& o = s.Disegno.OpzioniStatoLimite;
  for (int k = 0; k <= 4; ++k) {
    if (!o(k)) continue;
    o(k) = false;
    const int n = k == 4 ? 0 : k + 1;
    o(n) = true;
    ImpostaLetteraStatoLimite(s.Disegno.LetteraStatoLimite, n);
    // Without this return the loop would meet the flag it has just set at k + 1 and push it on
    // until it reached 0. When no flag is set, nothing changes.
    return;
  }
}

void AllineamentoSuccessivo(ProgettoSessione& s, StatoDisegno& d, Animazione& a) {
  Modello& m = s.modello;
  const int n = m.NumAllineamenti();
  if (n == 0) return;
  // With three alignments the sequence is 1, 2, 3, 1. The comparison with n also brings the index
  // back if the list has become shorter.
  d.AllineamentoAnimato = (d.AllineamentoAnimato == 0 || d.AllineamentoAnimato >= n)
                              ? int16_t{1}
                              : static_cast<int16_t>(d.AllineamentoAnimato + 1);
  const std::string& nome = m.Allineamenti(d.AllineamentoAnimato).Nome;
  d.Finestra(a.finestra).PrefissoTitolo = nome;
  if (a.finestra != kFinestra3D) return;
  // The model may have gained elements since the start; the loops below write up to the present
  // counts.
  if (d.ParetiAllineamentoAnimato.Fine() < m.NumPareti()) d.ParetiAllineamentoAnimato = Vettore<bool>(m.NumPareti());
  if (d.FondazioniAllineamentoAnimato.Fine() < m.NumFondazioni())
    d.FondazioniAllineamentoAnimato = Vettore<bool>(m.NumFondazioni());
  // True marks a wall that is not on the current alignment, false one that is.
  for (int w = 1; w <= m.NumPareti(); ++w) d.ParetiAllineamentoAnimato(w) = m.Pareti(w).Allineamento != nome;
  for (int i = 1; i <= m.NumFondazioni(); ++i)
    d.FondazioniAllineamentoAnimato(i) = m.Fondazioni(i).Allineamento != nome;
}

}  // namespace

bool AnimazioneAmmessa(const ProgettoSessione& s, const StatoDisegno& d, int16_t finestra, int16_t voce) {
  const int16_t t = finestra == kFinestra3D ? s.Disegno.TipoDisegno3D : s.Disegno.TipoDisegno2D;
  return finestra == kFinestra3D ? Ammessa3D(s, d, t, voce) : Ammessa2D(s, t, voce);
}

// Rotation moves one degree per tick, so a full turn of 360 ticks at 100 ms takes 36 seconds.
int IntervalloAnimazione(int16_t finestra, int16_t voce) {
  if (finestra != kFinestra3D) return 1500;
  switch (voce) {
    case Animazione3DRotazione: return 100;
    case Animazione3DElevazione:
    case Animazione3DAllontanamento:
    case Animazione3DEsplosione:
    case Animazione3DCinematismo: return 500;
    default: return 1500;
  }
}

void DisattivaAnimazione(StatoDisegno& d, Animazione& a) {
  a.voce = 0;
  (a.finestra == kFinestra3D ? d.AnimazioneAllineamenti3D : d.AnimazioneAllineamenti2D) = false;
  d.AllineamentoAnimato = 0;
  d.Finestra(a.finestra).PrefissoTitolo.clear();
  if (a.finestra == kFinestra3D) d.AmpiezzaCinematismo = 2;
}

EsitoAnimazione ScegliAnimazione(Sessione& s, StatoDisegno& d, Animazione& a, int16_t voce) {
  ServiziUI& ui = s.UI();
  // Choosing a refused item also stops whatever was running in this window.
  if (!AnimazioneAmmessa(s, d, a.finestra, voce)) {
    ui.BarraDiStato("", Colore::Nero, Colore::GrigioChiaro, false);
    // The code is cleared in both windows, so no later command finds -200 pending.
    MostraCodice(s, kAnimazioneRifiutata);
    DisattivaAnimazione(d, a);
    d.AnimazioneInCorso = false;
    return EsitoAnimazione::Rifiutata;
  }
  // The running item must be read before DisattivaAnimazione zeroes it, or choosing it again would
  // restart it instead of stopping it.
  const int16_t precedente = a.voce;
  const bool avvia = precedente != voce;
  DisattivaAnimazione(d, a);
  d.AnimazioneInCorso = avvia;
  if (avvia) {
    // AvviaVoce finds out what to seed from a.voce, so the item is stored first.
    a.voce = voce;
    ui.BarraDiStato("Animazione in corso", Colore::Nero, Colore::VerdeChiaro, false);
    AvviaVoce(s, d, a);
    return EsitoAnimazione::Avviata;
  }
  ui.BarraDiStato("", Colore::Nero, Colore::GrigioChiaro, false);
  FermaVoce(d, a.finestra, voce);
  return EsitoAnimazione::Fermata;
}

bool FermaAnimazione(Sessione&, StatoDisegno& d, Animazione& a) {
  const bool correva = a.InCorso();
  DisattivaAnimazione(d, a);
  // The flag is shared between the windows, so it is cleared only if this window was the one
  // running.
  if (correva) d.AnimazioneInCorso = false;
  return correva;
}

void PassoAnimazione(Sessione& s, StatoDisegno& d, Animazione& a) {
  if (!a.InCorso()) return;
  if (a.finestra != kFinestra3D) {
    switch (a.voce) {
      case Animazione2DAllineamenti: AllineamentoSuccessivo(s, d, a); break;
      case Animazione2DDirezioni: s.Disegno.DirezioneSismicaX = !s.Disegno.DirezioneSismicaX; break;
      case Animazione2DVerso: d.VersoDirezione = static_cast<int16_t>(-d.VersoDirezione); break;
      // The floor is the session's own, changed through a reference. On a building of three floors
      // it goes 1, 2, 3, 1, and floor 0 is not visited again.
      case Animazione2DPiani: {
        int16_t& p = s.PianoGrafica2D;
        p = static_cast<int16_t>(p + 1);
        if (p > s.modello.NumPiani()) p = 1;
        break;
      }
      case Animazione2DDirezioneSismica: d.IndiceDirezioneAnimata = static_cast<int16_t>(d.IndiceDirezioneAnimata + 1); break;
      case Animazione2DStatiLimite: StatoLimiteSuccessivo(s); break;
      default: break;
    }
    return;
  }
  switch (a.voce) {
    case Animazione3DRotazione:
      // The angle runs from 0 to 359, since 360 would repeat the picture of 0.
      a.AngoloAnimazione = a.AngoloAnimazione >= 359 ? int16_t{0} : static_cast<int16_t>(a.AngoloAnimazione + 1);
      RuotaVista3D(s, d, a.AngoloAnimazione);
      break;
    case Animazione3DElevazione:
      // Height climbs by 5 up to 200, then returns to 5: 195, 200, 5.
      a.AltezzaAnimazione = a.AltezzaAnimazione > 195 ? int16_t{5} : static_cast<int16_t>(a.AltezzaAnimazione + 5);
      d.AltezzaVista3D = a.AltezzaAnimazione;
      break;
    case Animazione3DAllontanamento:
      // Distance also climbs to 200 but restarts at 50. The viewpoint is recomputed after each
      // change.
      a.DistanzaAnimazione = a.DistanzaAnimazione > 195 ? int16_t{50} : static_cast<int16_t>(a.DistanzaAnimazione + 5);
      d.DistanzaVista3D = a.DistanzaAnimazione;
      CalcolaPuntoDiVista(d);
      break;
    case Animazione3DEsplosione:
      // The explosion goes from 0 to 200 by tens and then closes again.
      a.EsplosoAnimazione = a.EsplosoAnimazione > 190 ? int16_t{0} : static_cast<int16_t>(a.EsplosoAnimazione + 10);
      d.Esploso3D = a.EsplosoAnimazione;
      break;
    case Animazione3DAllineamenti: AllineamentoSuccessivo(s, d, a); break;
    case Animazione3DDirezioni: s.Disegno.DirezioneSismicaX = !s.Disegno.DirezioneSismicaX; break;
    case Animazione3DVerso: d.VersoDirezione = static_cast<int16_t>(-d.VersoDirezione); break;
    case Animazione3DStatiLimite: StatoLimiteSuccessivo(s); break;
    case Animazione3DCinematismo: {
      int16_t& ampiezza = d.AmpiezzaCinematismo;
      // The amplitude falls 20, 18, down to 2. The next step gives 0, which hides the mechanism
      // and sets 22; the one after gives 20 and shows it again. A cycle is 11 ticks, one of them
      // with the mechanism hidden.
      ampiezza = static_cast<int16_t>(ampiezza - 2);
      if (ampiezza < 2) {
        d.MostraCinematismi = false;
        ampiezza = 22;
      }
      if (ampiezza == 20) d.MostraCinematismi = true;
      break;
    }
    default: break;
  }
}

}  // namespace rasolt
