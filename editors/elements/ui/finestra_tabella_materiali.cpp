/*
 * Wires a GrigliaTabellaMateriali, which holds the rows and makes the edits, to the grid, menus,
 * shared commands and colour dialog of a data window. Menu entries go through Comando, and
 * DopoComando then refreshes the logic, title and grid and puts the cell back at the logic's
 * Posizione. That position is the state the window and its logic share, so an edit and the redraw
 * after it agree on the current row. Activation picks the row from the wall window when it can.
 */
#include "editors/elements/ui/finestra_tabella_materiali.h"

#include <QColorDialog>

#include "editors/walls/griglia_pareti.h"
#include "model/finestre.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/qt/griglia_qt.h"

namespace rasolt {
namespace {

// In Qt 6 the | of a modifier and a key gives a QKeyCombination; toCombined packs it into the int
// that Voce takes, where 0 is the default for an entry without a shortcut.
constexpr int Ctrl(Qt::Key tasto) { return (Qt::CTRL | tasto).toCombined(); }

// The colour as the table holds it (red in the low byte) and back.
QColor Qt(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
// Alpha is dropped. Red 255, green 128, blue 0 is held as 0x0080FF, and Qt() reads the same three
// values back.
int32_t DaQt(const QColor& c) { return ColoreRGB(c.red(), c.green(), c.blue()); }

}  // namespace

FinestraTabellaMateriali::FinestraTabellaMateriali(ContestoFinestre contesto)
    : FinestraDati(std::move(contesto), kNumero) {
  // The session is reached through c_, since contesto has already been moved into the base. The
  // logic has to exist before the grid, callbacks and menus below, which dereference it.
  logica_ = std::make_unique<GrigliaTabellaMateriali>(c_.s);
  PosaGriglia(*logica_);
  // The File menu stays on while a cell is edited.
  menuSempreAttivi_ = {QStringLiteral("&File")};
  // The dialog is supplied from here, so the logic asks for a colour without opening a window
  // itself. Cancelling gives an invalid QColor, passed on as nullopt.
  logica_->ScegliColore = [this](int32_t iniziale) -> std::optional<int32_t> {
    const QColor c = QColorDialog::getColor(Qt(iniziale), this);
    if (!c.isValid()) return std::nullopt;
    return DaQt(c);
  };
  griglia_->SuCellaCambiata = [this](int, int) {
    AbilitaMenu(true);
    RicordaPosizione();
    // The current row is drawn bold.
    griglia_->AggiornaCelle();
  };
  CostruisciMenu();
  RegistraComando("AggiungiTabMat", [this](int) { logica_->Aggiungi(); });
  // The row is read when the command runs, not when it is registered.
  RegistraComando("EliminaTabMat", [this](int) { logica_->Elimina(logica_->Posizione.RigaCorrente); });
  ShowTabMat();
}

PosizioneGriglia& FinestraTabellaMateriali::Posizione() { return logica_->Posizione; }

InsiemiAbilitati FinestraTabellaMateriali::Abilitati() const {
  InsiemiAbilitati a;
  a.Standard = {31};
  a.Modifica = {4, 20, 22, 23};
  a.GestioneFinestre = Intervalli({{1, 3}, {5, 7}, {9, 11}, {13, 21}});
  return a;
}

void FinestraTabellaMateriali::CostruisciMenu() {
  // The menu lambdas keep this reference, which stays good because logica_ is set once, in the
  // constructor, before this call.
  GrigliaTabellaMateriali& g = *logica_;
  // Each entry works on the position the grid shows, then shows the table at the one it leaves.
  const auto v = [this](QMenu* m, const char* nome, const QString& testo, std::function<void()> f, int tasto = 0,
                        int spunta = -1) { return Voce(m, nome, testo, Comando(std::move(f)), tasto, spunta); };
  AggiungiMenu(MenuFile(true));
  auto* modifica = new QMenu(QStringLiteral("&Modifica"), this);
  v(modifica, "mnuModificaAggiungi", QStringLiteral("&Aggiungi"), [&g] { g.Aggiungi(); }, Ctrl(Qt::Key_A));
  v(modifica, "mnuModificaInserisci", QStringLiteral("&Inserisci"), [&g] { g.Inserisci(g.Posizione.RigaCorrente); },
    Ctrl(Qt::Key_I));
  v(modifica, "mnuModificaElimina", QStringLiteral("&Elimina"), [&g] { g.Elimina(g.Posizione.RigaCorrente); },
    Ctrl(Qt::Key_Y));
  // RigaCorrente counts from 1 and Pulsante is given a row counted from 0: current row 1 goes in
  // as 0.
  v(modifica, "mnuModificaColore", QStringLiteral("&Colore..."), [&g] { g.Pulsante(g.Posizione.RigaCorrente - 1, 1); });
  AggiungiMenu(modifica);
  auto* opzioni = new QMenu(QStringLiteral("&Opzioni"), this);
  v(opzioni, "mnuOpzioniDM2008", QStringLiteral("Aggiungi materiali D.M.14.1.2008"),
    [&g] { g.AggiungiMaterialiDM2008(); });
  v(opzioni, "mnuOpzioniSalvaUtente", QStringLiteral("S&alva come Tabella Utente"), [&g] { g.SalvaUtente(); });
  v(opzioni, "mnuOpzioniTabellaUtente", QStringLiteral("Carica Tabella &Utente"), [&g] { g.CaricaLibreria("tab"); });
  v(opzioni, "mnuOpzioniTabellaStandard", QStringLiteral("Carica &Tabella Standard"),
    [&g] { g.CaricaLibreria("std"); });
  opzioni->addSeparator();
  const auto didascalie = DidascalieMat(g.Nuovo());
  for (int k = 0; k < 3; ++k) {
    const std::string nome = "mnuOpzioniMat" + std::to_string(k + 1);
    // nome is captured by value because the loop's string is gone when the entry is used. The
    // action is looked up at that moment, as it does not exist yet while its own lambda is being
    // built.
    v(opzioni, nome.c_str(), QString::fromUtf8(didascalie[static_cast<std::size_t>(k)]), [this, &g, k, nome] {
      g.Mat[static_cast<std::size_t>(k)] = Azione(QString::fromStdString(nome))->isChecked();
    }, 0, 1);
  }
  AggiungiMenu(opzioni);
  AggiungiMenu(MenuFinestra());
}

void FinestraTabellaMateriali::ShowTabMat() {
  // The logic goes first: the title and the reloaded grid are taken from it.
  logica_->ShowTabMat();
  setWindowTitle(QString::fromStdString(logica_->Didascalia()));
  griglia_->Ricarica();
}

void FinestraTabellaMateriali::DopoComando() {
  ShowTabMat();
  PosizionaCella();
}

void FinestraTabellaMateriali::Attivata() {
  Sessione& s = c_.s;
  const Modello& m = s.modello;
  PosizioneGriglia& p = logica_->Posizione;
  // The material of the wall window's current wall, when that window is open.
  int riga = 0;
  if (s.Finestre().StatiFinestre(FinPareti).Aperta && s.PianoPareti >= 1 && s.PianoPareti <= m.NumPiani()) {
    // Both terms count from 1, hence the -1: with PrimaParete 11 and current row 3 the wall is
    // number 13.
    const int i = m.Piani(s.PianoPareti).PrimaParete + s.Finestre().PosizionePareti.RigaCorrente - 1;
    if (i >= 1 && i <= m.NumPareti()) riga = m.Pareti(i).Materiale;
  }
  // Without a usable wall material, the first activation falls back to the current row, or to row
  // 1 if that is out of range. Later activations leave riga at 0 and so keep the position as it
  // is.
  if (riga < 1 || riga > m.NumMateriali()) {
    riga = 0;
    if (inCaricamento_) riga = p.RigaCorrente >= 1 && p.RigaCorrente <= m.NumMateriali() ? p.RigaCorrente : 1;
  }
  if (riga > 0) PortaInVista(riga - 1, m.NumMateriali());
  inCaricamento_ = false;
  DopoComando();
}

}  // namespace rasolt
