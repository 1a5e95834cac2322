// The main window's toolbars: the bars built and refreshed, each click routed by the active
// window's number and run, the buttons whose procedure no window offers disabled.
#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "drawing/aggiornamento.h"
#include "drawing/piano_grafica.h"
#include "drawing/stato_disegno.h"
#include "model/annulla.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/qt/finestra_figlia.h"
#include "platform/servizi_ui.h"
#include "shell/barre.h"
#include "shell/barre_grafiche.h"
#include "shell/barre_qt.h"
#include "shell/finestra_principale.h"
#include "shell/instradamento.h"
#include "shell/sotto_finestra.h"

namespace rasolt {

namespace {

// The drawing bars' view of the main window.
class AmbienteFinestre : public AmbienteBarreGrafiche {
 public:
  // Keeps a reference to the main window without owning it, so an object of this class must not
  // outlive the window. EseguiAzione makes one on the stack for a single command.
  explicit AmbienteFinestre(FinestraPrincipale& p) : p_(p) {}
  void MostraFinestra(int n) override { p_.MostraFinestra(n); }
  bool ChiamaProcedura(int n, const std::string& procedura, int argomento) override {
    return p_.ChiamaProcedura(n, procedura, argomento);
  }
  void AggiornaNavigatore() override { p_.AggiornaNavigatore(); }

 private:
  FinestraPrincipale& p_;
};

}  // namespace

// Two callbacks tie the bars to the window: a press goes to PremiPulsante with its bar and button
// number, and the look of a button pointed at goes to the status bar.
void FinestraPrincipale::CostruisciBarre() {
  barre_ = new BarreQt(
      *this, [this](int barra, int pulsante) { PremiPulsante(barra, pulsante); },
      [this](const AspettoPulsante& p) {
        // A button that is disabled or has no hint writes a blank, which wipes the hint left by
        // the previous button.
        if (p.Suggerimento.empty() || !p.Abilitato) s_.UI().BarraDiStato(" ", 0, 15, false);
        else s_.UI().BarraDiStato(" " + p.Suggerimento + " ", p.Spunta ? 1 : 0, 15, p.Spunta && p.Premuto);
      });
}

void FinestraPrincipale::LeggiImpostazioniBarre() {
  statoBarre_.Impostazioni = rasolt::LeggiImpostazioniBarre(s_.PercorsoFiles);
}

void FinestraPrincipale::PosizionaBarreStrumenti() { barre_->Posiziona(statoBarre_.Impostazioni); }

// Zero stands for no active window, and the routing receives it in place of a number.
int FinestraPrincipale::NumeroAttiva() const { return attiva_ ? attiva_->Numero() : 0; }

// A procedure counts as available if it is listed in procedure_ under that number or if the window
// itself says it has it. The list is tried first, so a listed procedure is found even when
// Finestra gives no window; with neither, the answer is false.
bool FinestraPrincipale::ProceduraDisponibile(int numero, const std::string& procedura) const {
  if (const auto it = procedure_.find(numero); it != procedure_.end())
    for (const std::string& nome : it->second)
      if (nome == procedura) return true;
  const FinestraFiglia* f = Finestra(numero);
  return f && f->HaProcedura(procedura);
}

// Takes the button through FinestraInstradamento and Instrada as a press does, but only asks
// whether the resulting command could run. A change to the routing in PremiPulsante has to be
// weighed here too, or buttons would be enabled for commands that go elsewhere.
bool FinestraPrincipale::PulsanteDisponibile(int barra, int pulsante, int attiva) const {
  const int w = FinestraInstradamento(barra, pulsante, attiva, s_);
  const Comando c = Instrada(barra, pulsante, w, s_, *disegno_);
  if (c.tipo == Comando::Tipo::Shell && c.azione == AzioneShell::BarraGrafica) {
    // A drawing bar's command may aim at a window other than the routed one. That target must be
    // registered, and if a procedure is named it must exist too; an empty name makes registration
    // enough.
    const int bersaglio = FinestraBersaglio(barra, pulsante, w);
    const auto [finestra, procedura] = ProceduraBarraGrafica(barra, pulsante, bersaglio);
    return Registrata(bersaglio) && (procedura.empty() || ProceduraDisponibile(finestra, procedura));
  }
  // This comes before the tests by action, so a shell command that carries a procedure name is
  // also judged by that procedure.
  if (!c.procedura.empty()) return ProceduraDisponibile(c.finestra, c.procedura);
  if (c.tipo == Comando::Tipo::Shell &&
      (c.azione == AzioneShell::MostraFinestra || c.azione == AzioneShell::Navigatore))
    return Registrata(c.finestra);
  // Copying the table's picture needs a window that has a grid; without one there is nothing to
  // grab.
  if (c.tipo == Comando::Tipo::Shell && c.azione == AzioneShell::CopiaImmagineTabella) {
    FinestraFiglia* f = Finestra(c.finestra);
    return f && f->Griglia();
  }
  // What is left does not depend on a window's procedures, so the button keeps the state already
  // worked out for it.
  return true;
}

void FinestraPrincipale::AggiornaBarreStrumenti() {
  // A refresh may be asked for before CostruisciBarre has made the bars; it then does nothing.
  if (!barre_) return;
  // The rasolt:: prefix is needed because this method hides the free function of the same name.
  // That function works out the look from the session and the drawing; the loop below can only
  // take buttons away from it.
  AspettoBarre a = rasolt::AggiornaBarreStrumenti(s_, *disegno_, statoBarre_, barre_->Aspetto());
  // A button whose command no window offers yet stays disabled.
  const int attiva = NumeroAttiva();
  for (int b = 1; b <= kNumBarre; ++b)
    for (int i = 1; i <= kPulsantiBarra[b]; ++i) {
      AspettoPulsante& p = a[b](i);
      // Leaves alone the buttons already disabled, the positions Intervallo marks and the first
      // three of the standard bar, whose state is not decided by a window's procedures.
      if (!p.Abilitato || Intervallo(b, i) || (b == BarraStandard && i <= 3)) continue;
      if (!PulsanteDisponibile(b, i, attiva)) {
        p.Abilitato = false;
        // Under this setting a disabled button must disappear as well, so turning off Abilitato
        // alone would leave it on show.
        if (statoBarre_.Impostazioni.SoloPulsantiAbilitati) p.Visibile = false;
      }
    }
  barre_->Applica(a, statoBarre_.Impostazioni);
}

void FinestraPrincipale::AggiornaPulsanteAnalisi() {
  AggiornaSegnoModifica();
  AggiornaBarreStrumenti();
}

// Neither of these has a partial refresh: both recompute the whole set of bars.
void FinestraPrincipale::AggiornaBarraElaborazioni() { AggiornaBarreStrumenti(); }
void FinestraPrincipale::AggiornaBarraVisualizzazione2() { AggiornaBarreStrumenti(); }

// Uses barre_ without a test, so CostruisciBarre must have run first.
void FinestraPrincipale::AbilitaBarreStrumenti(bool abilita) { barre_->AbilitaTutte(abilita); }

void FinestraPrincipale::AggiornaNavigatore() {
  // The session's Aperta flag decides: with the navigator closed its controls are not refreshed.
  if (s_.Finestre().StatiFinestre(FinNavigatore).Aperta) ChiamaProcedura(FinNavigatore, "AggiornamentoControlli");
}

// Clears the tables first and then switches on what the window lists, so buttons enabled by the
// window before do not linger.
void FinestraPrincipale::RiempiTabelleAbilitati(const FinestraFiglia& f) {
  // The navigator keeps Varie as the window before it left it: its nodes press those buttons for
  // that window.
  const bool varie = f.Numero() != FinNavigatore;
  for (int b : {BarraStandard, BarraModifica, BarraGestioneFinestre, BarraVarie}) {
    if (b == BarraVarie && !varie) continue;
    for (int i = 1; i <= statoBarre_.Abilitati[b].Fine(); ++i) statoBarre_.Abilitati[b](i) = false;
  }
  const InsiemiAbilitati insiemi = f.Abilitati();
  const auto imposta = [this](int b, const std::vector<int>& pulsanti) {
    Vettore<bool>& tabella = statoBarre_.Abilitati[b];
    // Button numbers outside the table are dropped silently: with a table from 1 to 20, the list
    // {3, 25} enables only button 3.
    for (int i : pulsanti)
      if (i >= tabella.Inizio() && i <= tabella.Fine()) tabella(i) = true;
  };
  imposta(BarraStandard, insiemi.Standard);
  imposta(BarraModifica, insiemi.Modifica);
  imposta(BarraGestioneFinestre, insiemi.GestioneFinestre);
  if (varie) imposta(BarraVarie, insiemi.Varie);
}

void FinestraPrincipale::RicaricaDopoAnnulla() {
  // EseguiAzione fills this pair around an undo or redo; a window number of 0 means there is
  // nothing to reload.
  if (ricaricaAnnulla_.first) ChiamaProcedura(ricaricaAnnulla_.first, ricaricaAnnulla_.second);
  // Undo back to the saved state clears the caption's mark, as it clears the project's flag.
  AggiornaSegnoModifica();
}

void FinestraPrincipale::SeguiFinestraDatiAttiva() {
  if (!attiva_) return;
  // The call reports which drawings the change of data window made stale; a drawing is redone only
  // if its window is also open.
  const RidisegniFinestre r = SeguiFinestraDati(s_, *disegno_, attiva_->Numero());
  if (r.Grafica2D && s_.Finestre().StatiFinestre(FinGrafica2D).Aperta) AggiornaGrafica2D(s_, *disegno_);
  if (r.Grafica3D && s_.Finestre().StatiFinestre(FinGrafica3D).Aperta) AggiornaGrafica3D(s_, *disegno_);
}

void FinestraPrincipale::PremiPulsante(int barra, int pulsante) {
  int w = FinestraInstradamento(barra, pulsante, NumeroAttiva(), s_);
  StatoDisegno& d = *disegno_;
  // "Prospetto" from the 2D window works on the 3D window.
  if (barra == BarraVarie && pulsante == 13 && w == FinGrafica2D) {
    // The window is switched before Instrada runs, so the command is built for the 3D window and
    // the redraw further down also sees the new w.
    MostraFinestra(FinGrafica3D);
    d.FinestraGraficaAttiva = kFinestra3D;
    w = FinGrafica3D;
  }
  const Comando c = Instrada(barra, pulsante, w, s_, d);
  switch (c.tipo) {
    case Comando::Tipo::Nessuno: break;
    // Only a flag is raised here; no message is shown from this point.
    case Comando::Tipo::NonApplicabile: comandoNonEseguibile_ = true; break;
    case Comando::Tipo::Procedura: ChiamaProcedura(c.finestra, c.procedura, c.argomento); break;
    case Comando::Tipo::Shell: EseguiAzione(c, barra, w); break;
  }
  if (barra == BarraVarie && (pulsante == 11 || pulsante == 12 || pulsante == 22)) {
    if (w == FinGrafica2D) AggiornaGrafica2D(s_, d);
    if (w == FinGrafica3D) AggiornaGrafica3D(s_, d);
  }
  // Runs after every press, even one that led to no command, because a command can change which
  // buttons apply.
  AggiornaBarreStrumenti();
  AggiornaNavigatore();
}

void FinestraPrincipale::EseguiAzione(const Comando& c, int barra, int w) {
  StatoDisegno& d = *disegno_;
  switch (c.azione) {
    case AzioneShell::Nessuna: break;
    case AzioneShell::Messaggio:
      // MostraMessaggio receives only the session, so the code has to be stored there first.
      s_.CodiceMessaggio = static_cast<int16_t>(c.argomento);
      MostraMessaggio(s_);
      break;
    case AzioneShell::PianoGrafica:
      // The menus and the view are refreshed only when the floor change reports success.
      if (SpostaPianoGrafica(s_, d, static_cast<int16_t>(w), static_cast<PulsantePiano>(c.argomento))) {
        ChiamaProcedura(d.FinestraGraficaAttiva, "ControlloMenu");
        rasolt::AggiornaVista(s_, d);
      }
      break;
    case AzioneShell::Navigatore: {
      // A reference to the session's own flag: flipping it records the new state before the window
      // is shown or closed.
      bool& aperto = s_.Finestre().StatiFinestre(FinNavigatore).Aperta;
      aperto = !aperto;
      if (aperto) {
        // Remembers the data window the navigator was opened from; opened from another kind of
        // window, it keeps the one remembered earlier.
        if ((w >= FinProgetto && w <= FinSolai) || w == FinTabMat || w == FinTabSol)
          finestraDatiAttiva_ = w;
        s_.Finestre().StatiFinestre(FinNavigatore).Sinistra = 0;
        s_.Finestre().StatiFinestre(FinNavigatore).Sopra = 0;
        MostraFinestra(FinNavigatore);
      } else {
        ChiudiFinestra(FinNavigatore);
      }
      Disponi(0);
      break;
    }
    case AzioneShell::Annulla:
    case AzioneShell::Ripristina:
      // RicaricaDopoAnnulla reads this pair, so it must be set before the undo or redo starts. It
      // is emptied afterwards so that a later call does not reload a window for a command already
      // finished.
      ricaricaAnnulla_ = {c.finestra, c.procedura};
      if (c.azione == AzioneShell::Annulla) Annulla(s_);
      else Ripristina(s_);
      ricaricaAnnulla_ = {};
      break;
    case AzioneShell::MostraFinestra:
      MostraFinestra(c.finestra);
      break;
    case AzioneShell::Sovrapponi: Sovrapponi(); break;
    case AzioneShell::Affianca: Affianca(); break;
    case AzioneShell::DisponiTutte: DisponiStandard(); break;
    case AzioneShell::DisponiSingola: {
      const int n = c.finestra == FinNavigatore ? s_.Finestre().FinestraComando : c.finestra;
      ImpostaPosizioneStandard(s_, n);
      Disponi(c.finestra);
      break;
    }
    case AzioneShell::Allunga: Allunga(c.finestra); break;
    case AzioneShell::Allarga: Allarga(c.finestra); break;
    case AzioneShell::CopiaImmagineTabella:
      // With no window or no grid the clipboard keeps what it had.
      if (FinestraFiglia* f = Finestra(c.finestra))
        if (QWidget* griglia = f->Griglia()) QApplication::clipboard()->setPixmap(griglia->grab());
      break;
    case AzioneShell::DisegnaTutto:
    case AzioneShell::DisegnaSoloSelezione: {
      // The two flags are kept opposite, and walls and foundations follow: drawing everything
      // marks them all, drawing the selection marks only the selected ones.
      const bool tutto = c.azione == AzioneShell::DisegnaTutto;
      d.DisegnaTutto = tutto;
      d.DisegnaSoloSelezione = !tutto;
      for (int i = 1; i <= s_.modello.Pareti.Fine(); ++i) {
        Parete& p = s_.modello.Pareti(i);
        p.Disegnato = tutto || p.Selezionato;
      }
      for (int i = 1; i <= s_.modello.Fondazioni.Fine(); ++i) {
        Fondazione& f = s_.modello.Fondazioni(i);
        f.Disegnato = tutto || f.Selezionato;
      }
      break;
    }
    case AzioneShell::BarraGrafica: {
      AmbienteFinestre ambiente(*this);
      EseguiBarraGrafica(barra, c.argomento, w, s_, d, ambiente);
      break;
    }
  }
}

}  // namespace rasolt
