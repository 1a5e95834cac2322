/*
 * Carries out a button press on the drawing bars by changing the session and the drawing state,
 * then asking the windows to follow. EseguiBarraGrafica picks the target window, makes it current
 * and copies its floor and drawing type into a Pressione, which the handler of the bar works on. A
 * handler that returns false ends the press there; otherwise the type is written back to the
 * session and checked before any redraw. The representation buttons get their type from the group
 * of the current type first, and from the active checks of the building when that gives none.
 */
#include "shell/barre_grafiche.h"

#include <algorithm>
#include <initializer_list>

#include "drawing/aggiornamento.h"
#include "drawing/stato_disegno.h"
#include "drawing/tipi_disegno.h"
#include "drawing/vista.h"
#include "model/stato_finestre.h"
#include "shell/barre.h"
#include "model/finestre.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "shell/barre.h"

namespace rasolt {

namespace {

// One press of a drawing bar: the target window, its floor and the type being worked on.
struct Pressione {
  Sessione& s;
  StatoDisegno& d;
  AmbienteBarreGrafiche& a;
  int finestra;
  int16_t f;
  // A working copy of the window's drawing type: changes reach the session when EseguiBarraGrafica
  // stores it after a handler returns true, so a refused press leaves the stored type alone.
  int16_t t;
  bool tre() const { return finestra == kFinestra3D; }
  bool V(int k) const { return VerificaAttivaSuPiano(s, 0, k); }
  void Menu(const char* procedura) { a.ChiamaProcedura(finestra, procedura); }
};

// The zoom-window, pan-move and other tools of the target start from nothing.
void AzzeraStrumenti(Pressione& p) {
  if (p.tre()) AzzeraStrumenti3D(p.d);
  else AzzeraStrumenti2D(p.d);
}

// Visualizzazione I. False when the command stopped early (nothing more happens).
bool Visualizzazione1(int b, Pressione& p, bool& ridisegna) {
  Sessione& s = p.s;
  StatoDisegno& d = p.d;
  OpzioniDisegnoProgetto& o = s.Disegno;
  // The 3D window has no use for these pans and distance tools, so the press ends before any flag
  // changes.
  if (p.tre() && Tra(b, 8, 13)) return false;
  // Results are checked before any option changes: 20, 22 and 24 need the static ones, 21 and 23
  // the seismic ones. The target window has already been made current by then.
  if (In(b, {20, 22, 24}) && s.RisultatiStaticaNonValidi) {
    s.CodiceMessaggio = -1;
    MostraMessaggio(s);
    return false;
  }
  if (In(b, {21, 23}) && s.RisultatiSismicaNonValidi) {
    s.CodiceMessaggio = -2;
    MostraMessaggio(s);
    return false;
  }
  int16_t& t = p.t;
  ridisegna = b == 10 || Tra(b, 20, 28);
  switch (b) {
    case 1:
      // The reset comes first because it clears the tool flags, including the one set on the next
      // line.
      AzzeraStrumenti(p);
      (p.tre() ? d.ZoomFinestra3D : d.ZoomFinestra2D) = true;
      p.Menu("AggiornaMenuImmagine");
      break;
    case 2:
    case 3:
      // An empty zoom history ends the press, so there is nothing to recall and no window is
      // updated.
      if (StoricoZoomVuoto(d.FinestraCorrente())) return false;
      RichiamaZoom(s, d, b == 2);
      break;
    case 4:
    case 5: IngrandisciRiduci(s, d, b == 4); break;
    case 6: OttimizzaVista(s, d); break;
    case 7:
      AzzeraStrumenti(p);
      (p.tre() ? d.PanSpostamento3D : d.PanSpostamento2D) = true;
      p.Menu("AggiornaMenuImmagine");
      break;
    case 8:
    case 9:
      AzzeraStrumenti(p);
      (b == 8 ? d.PanOrtogonale2D : d.PanTempoReale2D) = true;
      p.Menu("AggiornaMenuImmagine");
      break;
    case 10: d.PanAutomatico = !d.PanAutomatico; break;
    case 11:
    case 12: {
      bool& strumento = b == 11 ? d.DistanzaFraPunti : d.DistanzaFraBaricentri;
      // The old value must be saved before the reset, which clears the flag that strumento refers
      // to. With the tool on, a press resets it and sets nothing, so it acts as a switch; with it
      // off, the measure starts.
      const bool eraAttivo = strumento;
      AzzeraStrumenti(p);
      if (!eraAttivo) {
        d.MisuraDistanza = true;
        strumento = true;
      }
      // Switched off, the measure leaves the view to be drawn again.
      ridisegna = eraAttivo;
      if (!eraAttivo || b == 12) p.Menu("AggiornaMenuImmagine");
      break;
    }
    case 13:
      d.DistanzaOrtogonale = !d.DistanzaOrtogonale;
      p.Menu("AggiornaMenuImmagine");
      break;
    case 14:
    case 15:
      AzzeraStrumenti(p);
      d.MisuraArea = true;
      d.SezioneRettangolare = b == 14;
      d.SezionePoligonale = b == 15;
      p.Menu("AggiornaMenuImmagine");
      break;
    case 17:
    case 18:
      if (b == 17) p.a.ChiamaProcedura(p.finestra, p.tre() ? "ScegliTipoDisegno3D" : "ScegliTipoDisegno2D");
      else p.a.ChiamaProcedura(p.finestra, p.tre() ? "ScegliParametriDisegno3D" : "ScegliParametriDisegno2D", 1);
      // The dialog procedure works on the session, so the type is read again; otherwise the old
      // copy in t would overwrite a type chosen there.
      t = TipoFinestra(s, static_cast<int16_t>(p.finestra));
      break;
    case 20:
      // Combinations 0 to 4 go with the static results and 5 upward with the seismic ones, so a
      // combination left from the other side is moved to the first of this one.
      if (o.CombinazioneCarico > 4) o.CombinazioneCarico = 0;
      // Types 11 and 12 go back to their static partners 3 and 4, the reverse of button 21. Any
      // other type becomes 3 on the foundations and 1 on a floor above.
      t = t == 11 ? 3 : t == 12 ? 4 : p.f < 1 ? 3 : 1;
      break;
    case 21:
      if (o.CombinazioneCarico < 5) o.CombinazioneCarico = 5;
      if (t == 3) t = 11;
      else if (t == 4) t = 12;
      else if (p.f != 0) ImpostaTipoDisegnoPiano(s, d, p.f, t);
      else t = 11;
      break;
    case 22:
      o.DirezioneSismicaX = !o.DirezioneSismicaX;
      s.ProgettoModificato = true;
      break;
    case 23:
      if (!p.V(17)) return false;
      // The floor is changed in the session and in the copy held by p, so both say 1 for the rest
      // of the press.
      PianoFinestra(s, static_cast<int16_t>(p.finestra)) = 1;
      p.f = 1;
      if (o.CombinazioneCarico < 5) o.CombinazioneCarico = 5;
      // Types 32 to 36 and 27 to 31 hold the same representations in the same order, so
      // subtracting 5 keeps the one on show: 34 becomes 29, both given by button 20.
      if (Tra(t, 32, 36)) {
        t = static_cast<int16_t>(t - 5);
      } else if (!Tra(t, 27, 31) && t != 37) {
        t = 17;
        // Entry 1 is the one button 16 of Elaborazioni selects (16 - 15), and 17 is the type that
        // button gives in this group, so option and type agree.
        ImpostaGruppo(o.OpzioniRappresentazione, 1);
      }
      break;
    case 24: {
      int16_t& c = o.CombinazioneCarico;
      if (In(t, {4, 6, 7, 8, 48, 72})) {
        ++c;
        // The static combinations go round 0, 1, 2, 3, 4, 0, but types 4 and 6 skip 4 and return
        // to 0 after 3. A seismic value such as 5 becomes 6 and so also falls back to 0.
        if (c > 4 || (c == 4 && In(t, {4, 6}))) c = 0;
      } else if (Tra(t, 12, 37) || Tra(t, 45, 47) || Tra(t, 49, 52) || Tra(t, 54, 69) || Tra(t, 73, 78) ||
                 Tra(t, 80, 85)) {
        // The seismic types alternate between 5 and 6; any value other than 5, such as 0, becomes
        // 5.
        c = c == 5 ? 6 : 5;
      } else {
        return false;
      }
      s.ProgettoModificato = true;
      break;
    }
    case 26:
      if (!d.ModalitaCinematismo) return false;
      p.a.ChiamaProcedura(FinProgetto, "AggiornaCinematismo");
      break;
    case 27: d.MostraCinematismi = !d.MostraCinematismi; break;
    case 28: d.MostraSchemaTelaio = !d.MostraSchemaTelaio; break;
    case 30: p.Menu("ConvertiScalaGrigi"); break;
    default: return false;  // the gaps
  }
  return true;
}

// Visualizzazione II: the data drawings and the drawing options.
bool Visualizzazione2(int b, Pressione& p) {
  OpzioniDisegnoProgetto& o = p.s.Disegno;
  // Floors below 1 are the foundations, which have their own types for buttons 1, 2 and 4. Buttons
  // 3 and 5 have none there and keep the type, though the view is still redrawn.
  const bool fondazioni = p.f < 1;
  int16_t& t = p.t;
  switch (b) {
    case 1: t = fondazioni ? 87 : 40; break;
    case 2: t = fondazioni ? 42 : 41; break;
    case 3:
      if (!fondazioni) t = 38;
      break;
    case 4: t = fondazioni ? 44 : 43; break;
    case 5:
      if (!fondazioni) t = 39;
      break;
    case 25:
    case 26:
      // EseguiBarraGrafica has already set this to the target, so pressing from a 2D view does
      // nothing to the 3D one.
      if (p.d.FinestraGraficaAttiva == kFinestra3D)
        p.a.ChiamaProcedura(kFinestra3D,
                            b == 25 ? "mnuOpzioniVistaAssonometria_Click" : "mnuOpzioniVistaProspettiva_Click");
      break;
    case 27: p.a.ChiamaProcedura(kFinestra3D, "ImpostaVistaStandard"); break;
    default: {
      const int opzione = OpzioneDisegnoPulsante(BarraVisualizzazione2, b);
      if (opzione < 0) return false;
      o.OpzioniDisegno(opzione) = !o.OpzioniDisegno(opzione);
      // Option 33 follows option 26, so the copy must come after the toggle.
      if (b == 22) o.OpzioniDisegno(33) = o.OpzioniDisegno(26);
    }
  }
  return true;
}

// The representation buttons 15..20 of Elaborazioni on a type with no place in their table.
int16_t SceltaPredefinita(int b, const ProgettoSessione& s, int16_t piano) {
  const bool sismica = !s.RisultatiSismicaNonValidi;
  const bool statica = !s.RisultatiStaticaNonValidi;
  const DatiEdificio& e = s.modello.Edificio;
  const auto& piani = s.modello.Piani;
  // The range test must come before piani(piano), so a floor outside the array counts as having
  // masonry instead of being read.
  const bool senzaMuratura = piano >= piani.Inizio() && piano <= piani.Fine() && piani(piano).SenzaMuratura;
  const bool nonMuratura = (e.MuraturaOrdinaria && senzaMuratura) || !e.MuraturaOrdinaria;
  const bool muratura = sismica && e.MuraturaOrdinaria && !senzaMuratura;
  const auto V = [&s](int k) { return VerificaAttivaSuPiano(s, 0, k); };
  // The first active check wins, so the order of the pairs is a priority. For button 15 with
  // checks 18 and 20 active the result is 32, from 18, and 47 is not reached.
  const auto primo = [&V](std::initializer_list<std::pair<int, int16_t>> scelte) -> int16_t {
    for (const auto& [k, tipo] : scelte)
      if (V(k)) return tipo;
    return 0;
  };
  const bool entrambi = s.Disegno.EntrambiMetodi;
  switch (b) {
    case 15:
      if (!sismica) return statica && V(8) ? 48 : 0;
      if (nonMuratura) return V(25) ? 49 : 0;
      return primo({{15, 46}, {17, 27}, {18, 32}, {20, 47}, {22, 45}});
    case 16:
      if (!sismica) return statica && V(8) ? 8 : 0;
      if (nonMuratura) return V(25) ? 25 : 0;
      return primo({{15, 15}, {17, 17}, {18, 18}, {20, 20}, {22, 22}});
    case 17:
      if (!sismica) return 0;
      if (nonMuratura) return V(25) ? 54 : 0;
      return primo({{15, 51}, {17, 30}, {18, 35}, {20, 52}, {22, 50}});
    case 18: return muratura ? primo({{15, 56}, {17, 31}, {18, 36}, {20, 57}, {22, 55}}) : 0;
    case 19:
      if (!muratura) return 0;
      if (V(17)) return entrambi ? 37 : 28;
      if (V(18)) return entrambi ? 37 : 33;
      return 0;
    default: return muratura ? primo({{15, 59}, {17, 29}, {18, 34}, {20, 60}, {22, 58}}) : 0;
  }
}

// The type a representation button gives for the group of the current type; 0 asks the default
// choice, -1 changes nothing.
int16_t TipoRappresentazione(int b, int16_t t, bool entrambi) {
  struct Gruppo {
    std::initializer_list<int> tipi;
    int16_t scelte[6];  // buttons 15..20; 0: the default choice
  };
  const int16_t curva17 = entrambi ? 37 : 28;
  const int16_t curva18 = entrambi ? 37 : 33;
  // Each row pairs the types of a group with the results for buttons 15 to 20. Type 18 is in the
  // second row, so button 17 takes column 2 and gives 35. The column is b - 15, so b must be
  // within 15 to 20.
  const Gruppo gruppi[] = {
      {{17, 19, 27, 28, 29, 30, 31, 37, 65, 76, 83}, {27, 17, 30, 31, curva17, 29}},
      {{18, 32, 33, 34, 35, 36, 77, 84}, {32, 18, 35, 36, curva18, 34}},
      {{15, 16, 46, 51, 56, 59, 63, 64, 73, 80}, {46, 15, 51, 56, 0, 59}},
      {{20, 21, 47, 52, 57, 60, 66, 67, 81}, {47, 20, 52, 57, 0, 60}},
      {{22, 23, 45, 50, 55, 58, 68, 69, 82}, {45, 22, 50, 55, 0, 58}},
      {{25, 26, 49, 54, 78, 85}, {49, 25, 54, 0, 0, 0}},
      {{7, 8, 48, 53, 72}, {48, 8, 0, 0, 0, 0}},
  };
  for (const Gruppo& g : gruppi)
    if (In(t, g.tipi)) return g.scelte[b - 15];
  return 0;
}

// Elaborazioni: result overlays and the representation of the results.
bool Elaborazioni(int b, Pressione& p) {
  OpzioniDisegnoProgetto& o = p.s.Disegno;
  if (b >= 15 && b <= 20) {
    ImpostaGruppo(o.OpzioniRappresentazione, b - 15);
    // The type is computed from the current one, p.t, so it must be replaced afterwards; 0 ends
    // the press without a redraw.
    const int16_t nuovo = TipoPerRappresentazione(p.s, p.f, b, p.t);
    if (nuovo == 0) return false;
    p.t = nuovo;
    return true;
  }
  if (b == 22) {
    o.RappresentaValori = !o.RappresentaValori;
    o.OpzioniDisegno(47) = o.RappresentaValori;
    return true;
  }
  const int opzione = OpzioneDisegnoPulsante(BarraElaborazioni, b);
  if (opzione < 0) return false;
  o.OpzioniDisegno(opzione) = !o.OpzioniDisegno(opzione);
  if (b == 4) o.OpzioniDisegno(20) = o.OpzioniDisegno(19);
  return true;
}

}  // namespace

int16_t TipoPerRappresentazione(const ProgettoSessione& s, int16_t piano, int pulsante, int16_t tipo) {
  // Type 48 with button 17 finds its group but a 0 in that column, so the default choice decides:
  // on an ordinary masonry floor with valid seismic results and check 15 active, that is 51.
  const int16_t scelto = TipoRappresentazione(pulsante, tipo, s.Disegno.EntrambiMetodi);
  return scelto != 0 ? scelto : SceltaPredefinita(pulsante, s, piano);
}

// The rasolt:: prefix selects the free function; without it the method would call itself without
// end.
void AmbienteBarreGrafiche::AggiornaVista(Sessione& s, StatoDisegno& d) { rasolt::AggiornaVista(s, d); }

int FinestraBersaglio(int barra, int pulsante, int w) {
  // Button 20 moves from the 3D window to the 2D one and button 18 the other way. Elsewhere the
  // drawing window in use is kept, and a window that is neither gets the 2D one.
  if (barra == BarraElaborazioni && pulsante == 20 && w == FinGrafica3D) return kFinestra2D;
  if (barra == BarraElaborazioni && pulsante == 18 && w == FinGrafica2D) return kFinestra3D;
  return w == FinGrafica3D ? kFinestra3D : kFinestra2D;
}

// Reports the call without making it. The names repeat those used in Visualizzazione1 and
// Visualizzazione2, so a procedure renamed there must be renamed here too.
std::pair<int, std::string> ProceduraBarraGrafica(int barra, int pulsante, int bersaglio) {
  const bool tre = bersaglio == kFinestra3D;
  if (barra == BarraVisualizzazione1) {
    switch (pulsante) {
      case 17: return {bersaglio, tre ? "ScegliTipoDisegno3D" : "ScegliTipoDisegno2D"};
      case 18: return {bersaglio, tre ? "ScegliParametriDisegno3D" : "ScegliParametriDisegno2D"};
      case 26: return {FinProgetto, "AggiornaCinematismo"};
      case 30: return {bersaglio, "ConvertiScalaGrigi"};
      default: return {bersaglio, {}};
    }
  }
  if (barra == BarraVisualizzazione2) {
    switch (pulsante) {
      case 25: return {kFinestra3D, "mnuOpzioniVistaAssonometria_Click"};
      case 26: return {kFinestra3D, "mnuOpzioniVistaProspettiva_Click"};
      case 27: return {kFinestra3D, "ImpostaVistaStandard"};
      default: break;
    }
  }
  return {bersaglio, {}};
}

void EseguiBarraGrafica(int barra, int pulsante, int w, Sessione& s, StatoDisegno& d, AmbienteBarreGrafiche& a) {
  const int finestra = FinestraBersaglio(barra, pulsante, w);
  // The target becomes the current drawing window, opened and focused when it is not the one
  // the button came from.
  if (finestra != w || !s.Finestre().StatiFinestre(finestra).Aperta) a.MostraFinestra(finestra);
  d.FinestraGraficaAttiva = static_cast<int16_t>(finestra);
  const int16_t n = static_cast<int16_t>(finestra);
  Pressione p{s, d, a, finestra, PianoFinestra(s, n), TipoFinestra(s, n)};
  // Kept so that ControllaCambioGruppo can compare the type before the press with the final one.
  const int16_t prima = p.t;

  if (barra == BarraVisualizzazione1) {
    bool ridisegna = false;
    if (!Visualizzazione1(pulsante, p, ridisegna)) return;
    TipoFinestra(s, n) = p.t;
    ControllaTipoDisegno(s);
    if (ridisegna) {
      p.Menu("ControlloMenu");
      a.AggiornaVista(s, d);
    }
    if (pulsante <= 24 && s.Finestre().StatiFinestre(FinGrafica2D).Aperta) a.ChiamaProcedura(kFinestra2D, "AggiornaToolbar2d");
    a.AggiornaNavigatore();
    if ((pulsante == 27 && d.ModalitaCinematismo) || pulsante == 28) a.MostraFinestra(kFinestra3D);
    return;
  }

  if (!(barra == BarraVisualizzazione2 ? Visualizzazione2(pulsante, p) : Elaborazioni(pulsante, p))) return;
  // The type goes to the target window, resolved by the drawing options; a change of drawing
  // group asks for a refit.
  int16_t& tipo = TipoFinestra(s, n);
  tipo = p.t;
  AdeguaTipoDisegno(s, d, tipo);
  ControllaTipoDisegno(s);
  // The type is resolved again on a copy, after ControllaTipoDisegno has had its turn, so the
  // group comparison does not alter the session.
  int16_t copia = TipoFinestra(s, n);
  AdeguaTipoDisegno(s, d, copia);
  ControllaCambioGruppo(d, copia, prima);
  // Variable scale asks for a refit even within the same drawing group, and must do so before the
  // redraw below.
  if (barra == BarraVisualizzazione2 && pulsante == 23) d.RiadattaVista = true;
  a.AggiornaVista(s, d);
  a.AggiornaNavigatore();
}

}  // namespace rasolt
