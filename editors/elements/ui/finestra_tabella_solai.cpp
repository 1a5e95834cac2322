/*
 * Wires a GrigliaTabellaSolai, which holds the rows and makes the edits, to the grid, menus and
 * shared commands of a data window. Menu entries go through Comando, and DopoComando then
 * refreshes the logic, title and grid and puts the cell at the logic's Posizione. The logic is
 * created before all else in the constructor body, since the grid and the menu lambdas refer to
 * it.
 */
#include "editors/elements/ui/finestra_tabella_solai.h"

#include "model/finestre.h"
#include "model/sessione.h"
#include "platform/qt/griglia_qt.h"

namespace rasolt {
namespace {

constexpr int Ctrl(Qt::Key tasto) { return (Qt::CTRL | tasto).toCombined(); }

}  // namespace

FinestraTabellaSolai::FinestraTabellaSolai(ContestoFinestre contesto) : FinestraDati(std::move(contesto), kNumero) {
  // Built from c_.s because contesto has been moved into the base by now.
  logica_ = std::make_unique<GrigliaTabellaSolai>(c_.s);
  PosaGriglia(*logica_);
  // File and Opzioni stay on while a cell is edited.
  menuSempreAttivi_ = {QStringLiteral("&File"), QStringLiteral("&Opzioni")};
  griglia_->SuCellaCambiata = [this](int, int) {
    AbilitaMenu(true);
    RicordaPosizione();
  };
  CostruisciMenu();
  RegistraComando("AggiungiTabSol", [this](int) { logica_->Aggiungi(); });
  // The row is read when the command runs, so it is the current one at that time.
  RegistraComando("EliminaTabSol", [this](int) { logica_->Elimina(logica_->Posizione.RigaCorrente); });
  ShowTabSol();
}

PosizioneGriglia& FinestraTabellaSolai::Posizione() { return logica_->Posizione; }

InsiemiAbilitati FinestraTabellaSolai::Abilitati() const {
  InsiemiAbilitati a;
  a.Standard = {31};
  a.Modifica = {4, 20, 22, 23};
  a.GestioneFinestre = {1, 2, 3, 5, 6, 7, 8, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20};
  return a;
}

void FinestraTabellaSolai::CostruisciMenu() {
  // Captured by reference in the entries below; logica_ is not replaced after the constructor, so
  // the reference lasts as long as the window.
  GrigliaTabellaSolai& g = *logica_;
  // Each entry works on the position the grid shows, then shows the table at the one it leaves.
  const auto v = [this](QMenu* m, const char* nome, const char* testo, std::function<void()> f, int tasto = 0) {
    return Voce(m, nome, QString::fromUtf8(testo), Comando(std::move(f)), tasto);
  };
  AggiungiMenu(MenuFile(true));
  auto* modifica = new QMenu(QStringLiteral("&Modifica"), this);
  v(modifica, "mnuModificaAggiungi", "&Aggiungi", [&g] { g.Aggiungi(); }, Ctrl(Qt::Key_A));
  v(modifica, "mnuModificaInserisci", "&Inserisci", [&g] { g.Inserisci(g.Posizione.RigaCorrente); }, Ctrl(Qt::Key_I));
  v(modifica, "mnuModificaElimina", "&Elimina", [&g] { g.Elimina(g.Posizione.RigaCorrente); }, Ctrl(Qt::Key_Y));
  AggiungiMenu(modifica);
  auto* opzioni = new QMenu(QStringLiteral("&Opzioni"), this);
  v(opzioni, "mnuOpzioniSalvaUtente", "S&alva come Tabella Utente", [&g] { g.SalvaUtente(); });
  v(opzioni, "mnuOpzioniTabellaUtente", "Carica Tabella &Utente", [&g] { g.CaricaLibreria("tab"); });
  v(opzioni, "mnuOpzioniTabellaStandard", "Carica &Tabella Standard", [&g] { g.CaricaLibreria("std"); });
  AggiungiMenu(opzioni);
  AggiungiMenu(MenuFinestra());
}

void FinestraTabellaSolai::ShowTabSol() {
  // Refreshed before the title and the grid, which both draw on the logic.
  logica_->ShowTabSol();
  setWindowTitle(QString::fromStdString(logica_->Didascalia()));
  griglia_->Ricarica();
}

void FinestraTabellaSolai::DopoComando() {
  ShowTabSol();
  PosizionaCella();
}

void FinestraTabellaSolai::Attivata() {
  ShowTabSol();
  // Sits between the refresh and PosizionaCella, so the cell is placed from the position this call
  // leaves. DopoComando would place it from the earlier position, which is why it is not used
  // here.
  logica_->AzzeraPosizione();
  PosizionaCella();
}

}  // namespace rasolt
