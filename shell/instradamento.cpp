/*
 * Translates a toolbar button into a Comando: a named procedure of a window, an action of the
 * shell, or nothing to do. Instrada picks the function for the bar, and that function decides from
 * the button's position, the window w and, where needed, the current floors or the drawing state.
 * Nothing is carried out or changed here; the result only describes the call.
 * FinestraInstradamento settles which window a button concerns when the navigator is the active
 * one.
 */
#include "shell/instradamento.h"

#include <algorithm>
#include <initializer_list>

#include "drawing/stato_disegno.h"
#include "model/stato_finestre.h"
#include "shell/barre.h"
#include "model/finestre.h"
#include "model/sessione.h"

namespace rasolt {

namespace {

using Tipo = Comando::Tipo;

// The procedure travels as text, so a misspelt name still compiles; renaming a procedure means
// changing it here too.
Comando P(int finestra, std::string procedura, int argomento = 0) {
  return {Tipo::Procedura, AzioneShell::Nessuna, finestra, std::move(procedura), argomento};
}
// A move that has nowhere to go still names the procedure it would call.
Comando Fermo(int finestra, std::string procedura) {
  // Built like a real call and then marked Nessuno, so window and name survive while the type says
  // that nothing is to be run.
  Comando c = P(finestra, std::move(procedura));
  c.tipo = Tipo::Nessuno;
  return c;
}
// Window 0 stands for an action that is not tied to one window.
Comando S(AzioneShell azione, int finestra = 0, std::string procedura = {}, int argomento = 0) {
  return {Tipo::Shell, azione, finestra, std::move(procedura), argomento};
}
// For a button that has a command, but not in the window in use. Niente is the answer for
// positions without any command.
Comando NA() {
  Comando c;
  c.tipo = Tipo::NonApplicabile;
  return c;
}
Comando Niente() { return {}; }

bool In(int v, std::initializer_list<int> valori) { return std::find(valori.begin(), valori.end(), v) != valori.end(); }

// A floor button in the walls (3) or slabs (5) window: the move, or nothing when it has nowhere to go.
Comando Sposta(int w, bool muove, int piano) {
  // Only walls and slabs may be passed: any window other than FinPareti is taken for the slabs.
  const char* procedura = w == FinPareti ? "SpostaPareti" : "SpostaSolai";
  if (!muove) return Fermo(w, procedura);
  return P(w, procedura, piano);
}

Comando Standard(int p, int w, const ProgettoSessione& s, const StatoDisegno& d) {
  const int n = s.modello.Edificio.NumPiani;
  // The floor buttons come first because they depend on the window: the drawing windows get the
  // button number passed on, walls and slabs work out the target floor here, and other windows
  // answer NA.
  if (p >= 25 && p <= 29) {
    if (w == FinGrafica2D || w == FinGrafica3D) return S(AzioneShell::PianoGrafica, w, {}, p);
    // For windows other than walls this reads the slabs' floor, which does no harm because only
    // the two branches below use it.
    const int f = w == FinPareti ? s.PianoPareti : s.PianoSolai;
    if (w == FinPareti) {
      switch (p) {
        // With 3 floors, floor 2 moves to 3, while floor 3 gives a Fermo.
        case 25: return Sposta(w, f < n, f + 1);
        case 26: return Sposta(w, f > 1, f - 1);
        case 27: return Sposta(w, f < n, n);
        case 28: return Sposta(w, f > 1, 1);
        default: return NA();  // the walls window has no foundation level
      }
    }
    if (w == FinSolai) {
      switch (p) {
        case 25: return Sposta(w, f < n, f + 1);
        // Slabs also exist at level 0, so going down stops at 0 here and at 1 in the walls window.
        case 26: return Sposta(w, f > 0, f - 1);
        case 27: return Sposta(w, f < n, n);
        // Tests for "not 1" and not for "above 1", because from level 0 the first floor lies
        // upwards and the move must still happen.
        case 28: return Sposta(w, f != 1, 1);
        default: return Sposta(w, f > 0, 0);
      }
    }
    return NA();
  }
  switch (p) {
    case 2: return S(AzioneShell::Messaggio, 0, {}, -99);
    case 5: return P(FinProgetto, "mnuFileNuovo_Click");
    case 6: return P(FinProgetto, "AperturaFile");
    case 7: return P(FinProgetto, "SalvataggioFile");
    case 9: return P(FinProgetto, "InputDaFileDXF");
    case 10: return P(FinProgetto, "ImportaDallEsterno", 1);
    case 11: return P(FinProgetto, "ImportaDallEsterno", 0);
    case 13: return P(FinProgetto, "StampaSuFile");
    // The picture outputs save the drawing window in use.
    case 15:
    case 16: {
      // Follows the drawing window last in use, not w, so the picture can be saved while a data
      // window is active. Whatever is not the 3D window counts as 2D.
      const int grafica = d.FinestraGraficaAttiva == kFinestra3D ? int(FinGrafica3D) : int(FinGrafica2D);
      return P(grafica, p == 15 ? "SalvaFileBMP" : "SalvaFileDXF");
    }
    case 18: return P(FinProgetto, "ImpostaParametriCalcolo");
    case 19: return P(FinProgetto, "EseguiCheckUp");
    case 20: return P(FinProgetto, "EseguiStatica");
    case 21: return P(FinProgetto, "EseguiSismica");
    case 22: return P(FinProgetto, "MostraRapportoElaborazione");
    case 23: return P(FinProgetto, "MostraElencoAllineamenti");
    case 31: return P(FinProgetto, "ApriManualeTutorial");
    case 33: return P(FinProgetto, "mnuEspertoIntervG_Click");
    case 34: return P(FinProgetto, "mnuEspertoIntervP_Click");
    case 35: return P(FinProgetto, "mnuEspertoAnalisi_Click");
    case 36: return P(FinProgetto, "mnuEspertoRisultati_Click");
    case 37: return P(FinProgetto, "mnuEspertoGrafico_Click");
    case 38: return P(FinProgetto, "mnuEspertoDisegno_Click");
    case 40: return P(FinProgetto, "ApriManualeCompleto");
    default: return Niente();  // the indicators, the gaps and the blank buttons
  }
}

// The procedure that reloads an undo snapshot for window w; the drawing windows reload as the
// project window does (the whole building).
const char* ProceduraAnnulla(int w) {
  switch (w) {
    case FinPiani: return "AnnullaRipristinaPiani";
    case FinPareti: return "AnnullaRipristinaPareti";
    case FinFondazioni: return "AnnullaRipristinaFondazioni";
    case FinSolai: return "AnnullaRipristinaSolai";
    default: return "AnnullaRipristinaEdificio";
  }
}

Comando Modifica(int p, int w, const StatoDisegno& d) {
  const bool dati = In(w, {FinPareti, FinFondazioni, FinSolai});
  const bool paretiFondazioni = w == FinPareti || w == FinFondazioni;
  // Three helpers share the window test: dati3 sends one procedure name to walls, foundations or
  // slabs, pf only to the first two, and perFinestra picks a different name for each of the three.
  // Outside their windows they all answer NA.
  const auto dati3 = [&](const char* procedura) { return dati ? P(w, procedura) : NA(); };
  const auto pf = [&](const char* procedura) { return paretiFondazioni ? P(w, procedura) : NA(); };
  const auto perFinestra = [&](const char* pareti, const char* fondazioni, const char* solai, int argomento = 0) {
    if (w == FinPareti) return P(w, pareti, argomento);
    if (w == FinFondazioni) return P(w, fondazioni, argomento);
    if (w == FinSolai) return P(w, solai, argomento);
    return NA();
  };
  switch (p) {
    case 4: return S(AzioneShell::Navigatore, FinNavigatore);
    case 6:
    case 7: {
      // A range test on the window numbers, so it relies on the order of the enumeration: a window
      // numbered between these two would be let in.
      if (w < FinProgetto || w > FinGrafica3D) return NA();
      // The reload is addressed to the project window when a drawing is in use: undo in the 3D
      // window gives FinProgetto with AnnullaRipristinaEdificio, undo in the walls window gives
      // FinPareti with AnnullaRipristinaPareti.
      const int ricarica = w == FinGrafica2D || w == FinGrafica3D ? int(FinProgetto) : w;
      return S(p == 6 ? AzioneShell::Annulla : AzioneShell::Ripristina, ricarica, ProceduraAnnulla(w));
    }
    case 8:
      if (w == FinSolai) return P(w, "mnuModificaSelezionaTutti_Click");
      if (paretiFondazioni) return P(w, "mnuModificaSeleziona_Click");
      // The 2D window's window selection arms itself.
      if (w == FinGrafica2D) return P(w, d.SelezioneSingola ? "SelezionaSingola" : "SelezionaFinestra");
      return NA();
    case 9:
      if (w == FinGrafica2D) return P(w, "mnuImmagineDesel_Click");
      return dati3("mnuModificaDeseleziona_Click");
    case 11: return dati3("UnificaSeguenti");
    case 12: return dati3("UnificaSelezione");
    case 13: return pf("mnuEditSposta_Click");
    case 14: return pf("mnuEditStira_Click");
    case 15: return pf("mnuEditCopia_Click");
    case 16: return pf("mnuEditUnisci_Click");
    case 17: return pf("mnuEditDividi_Click");
    case 18: return w == FinFondazioni ? P(w, "mnuEditAllargaTutto_Click") : NA();
    case 20:
    case 22:
      // The two table windows have a single procedure for adding, so buttons 20 and 22 do the same
      // there. They must be caught before perFinestra, which knows only walls, foundations and
      // slabs.
      if (w == FinTabMat) return P(w, "AggiungiTabMat");
      if (w == FinTabSol) return P(w, "AggiungiTabSol");
      // Buttons 20 and 21 call the same procedures and differ only in the argument, 1 here and 0
      // there.
      if (p == 20) return perFinestra("AggiungiPareti", "AggiungiFondazioni", "AggiungiSolai", 1);
      return perFinestra("InserisciParete", "InserisciFondazione", "InserisciSolaio");
    case 21: return perFinestra("AggiungiPareti", "AggiungiFondazioni", "AggiungiSolai", 0);
    case 23:
      if (w == FinTabMat) return P(w, "EliminaTabMat");
      if (w == FinTabSol) return P(w, "EliminaTabSol");
      return perFinestra("EliminaParete", "EliminaFondazione", "EliminaSolaio");
    case 24: return dati3("mnuModificaEliminaSelezione_Click");
    case 25: return pf("mnuEseguiAggiungiDXF_Click");
    case 26:
      if (w == FinPareti) return P(w, "EsternoPareti");
      if (w == FinFondazioni) return P(w, "EsternoFondazioni");
      return NA();
    case 28: return dati3("mnuModificaTaglia_Click");
    case 29:
      if (dati) return P(w, "mnuModificaCopia_Click");
      if (w == FinGrafica2D || w == FinGrafica3D) return P(w, "mnuImmagineCopia_Click");
      if (w == FinRelazione || w == FinTestoVario) return P(w, "mnuOpzioniCopia_Click");
      return NA();
    case 30: return dati3("mnuModificaIncolla_Click");
    default: return Niente();
  }
}

Comando GestioneFinestre(int p, int w, const StatoDisegno& d) {
  // Buttons 1 to 11 show a window: button → window number (4 asks the walls window).
  constexpr int kFinestre[] = {0,      FinProgetto, FinPiani,  FinPareti, 0,           FinFondazioni,
                               FinSolai, FinRelazione, FinTabMat, FinTabSol, FinGrafica2D, FinGrafica3D};
  // Position 4 is left out because its table entry is only a filler 0; it falls through to the
  // switch, which calls a procedure of the walls window.
  if (p >= 1 && p <= 11 && p != 4) return S(AzioneShell::MostraFinestra, kFinestre[p]);
  switch (p) {
    case 4: return P(FinPareti, "mnuFinestraRinforzi_Click");
    case 12:
      if (w == FinRelazione) return P(w, "LegendaRelazione");
      // The report window has its own legend; otherwise the drawing last in use decides, and here
      // whatever is not 2D counts as 3D.
      return d.FinestraGraficaAttiva == kFinestra2D ? P(FinGrafica2D, "Legenda2D") : P(FinGrafica3D, "Legenda3D");
    case 14: return S(AzioneShell::Sovrapponi);
    case 15: return S(AzioneShell::Affianca);
    case 16: return S(AzioneShell::DisponiTutte);
    case 17: return S(AzioneShell::DisponiSingola, w);
    case 18: return S(AzioneShell::Allunga, w);
    case 19: return S(AzioneShell::Allarga, w);
    case 21:
      // Only windows listed here can have their table copied as a picture; elsewhere the button
      // does nothing.
      if (In(w, {FinPiani, FinPareti, FinFondazioni, FinSolai, FinTabMat, FinTabSol}))
        return S(AzioneShell::CopiaImmagineTabella, w);
      return Niente();
    default: return Niente();
  }
}

Comando Varie(int p, int w) {
  // Buttons 15 to 22 are the walls window's masonry options, whatever the window.
  constexpr const char* kOpzioniPareti[] = {"mnuOpzioniMalta_Click",    "mnuOpzioniSottili_Click",
                                            "mnuOpzioniRicorsi_Click",  "mnuOpzioniConness_Click",
                                            "mnuOpzioniScadente_Click", "mnuOpzioniIniez_Click",
                                            "mnuOpzioniIntarm_Click",   "mnuOpzioniApplica_Click"};
  // Button 15 takes entry 0 and button 22 entry 7, so the range and the eight names must change
  // together. The call goes to the walls window without a look at w.
  if (p >= 15 && p <= 22) return P(FinPareti, kOpzioniPareti[p - 15]);
  const auto pareti = [&](const char* procedura) { return w == FinPareti ? P(w, procedura) : NA(); };
  switch (p) {
    case 1:
    case 2: {
      const char* procedura = p == 1 ? "mnuEditCircolare_Click" : "mnuEditRettangolare_Click";
      return w == FinPareti || w == FinFondazioni ? P(w, procedura) : NA();
    }
    case 3: return pareti("mnuEditPannello_Click");
    case 5: return pareti("mnuOpzioniTiro_Click");
    case 6: return pareti("mnuOpzioniAncoraggio_Click");
    case 8: return pareti("mnuOpzioniIntonaco_Click");
    case 9: return pareti("mnuOpzioniIniezioni_Click");
    case 11: return S(AzioneShell::DisegnaTutto);
    case 12: return S(AzioneShell::DisegnaSoloSelezione);
    case 13: return P(FinGrafica3D, "ImmagineProspetto");
    default: return Niente();
  }
}

}  // namespace

int FinestraInstradamento(int barra, int pulsante, int attiva, const Sessione& s) {
  // While the navigator is active, commands are meant for the window stored as FinestraComando,
  // not for the navigator itself.
  if (attiva != FinNavigatore) return attiva;
  // The exception: buttons 17 to 19 arrange or resize the window itself, so with the navigator
  // active they act on the navigator.
  if (barra == BarraGestioneFinestre && pulsante >= 17 && pulsante <= 19) return attiva;
  return s.Finestre().FinestraComando;
}

Comando Instrada(int barra, int pulsante, int w, const ProgettoSessione& s, const StatoDisegno& d) {
  switch (barra) {
    case BarraStandard: return Standard(pulsante, w, s, d);
    case BarraModifica: return Modifica(pulsante, w, d);
    case BarraVisualizzazione1:
    case BarraVisualizzazione2:
    // The three drawing bars are not resolved here. The Comando carries the button number but not
    // which of the three bars it came from.
    case BarraElaborazioni: return S(AzioneShell::BarraGrafica, 0, {}, pulsante);
    case BarraGestioneFinestre: return GestioneFinestre(pulsante, w, d);
    case BarraVarie: return Varie(pulsante, w);
    default: return Niente();
  }
}

}  // namespace rasolt
