#pragma once
// What the data windows (floors, walls, foundations, slabs and the two tables) have in common:
// the grid of their rows filling the window, the grid position kept while the window is not the
// active one, the menus' common entries, and the command box of the typed commands.
#include <QAction>
#include <QActionGroup>
#include <QList>
#include <QMenu>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "editors/walls/ui/contesto_finestre.h"
#include "editors/walls/ui/menu_dati.h"
#include "platform/griglia.h"
#include "platform/qt/finestra_figlia.h"

namespace rasolt {

class AdattatoreGriglia;
class CasellaComando;
class GrigliaElementi;
class GrigliaQt;

// The smallest size of a data window: 3000 twips wide, as high as the layout's least height
// (600 twips at least).
QSize MinimoFinestraDati(QWidget* finestra, Sessione& s);

// The entries of the Finestra menu of the data windows, in their order.
struct VoceFinestra {
  const char* nome;
  const char* testo;
  int tasto;
  int finestra;
};
const QList<VoceFinestra>& VociFinestra();

class FinestraDati : public FinestraFiglia {
 public:
  GrigliaQt& GrigliaDati() const { return *griglia_; }
  QWidget* Griglia() override;
  void Disattivata() override;
  // A menu entry by its name ("mnuOpzioniHf"), or null.
  QAction* Azione(const QString& nome) const;
  // Menus and toolbars on or off (off while a cell is being edited).
  void AbilitaMenu(bool abilita);
  // The grid at the position the window keeps.
  void PosizionaCella();

 protected:
  FinestraDati(ContestoFinestre contesto, int numero);

  // Where the grid's position is kept while the window is not the active one.
  virtual PosizioneGriglia& Posizione() = 0;
  // After a command: the grid shows the rows and the position the command left.
  virtual void DopoComando() = 0;

  // The grid over `logica` filling the window, under `sopra` when there is one.
  void PosaGriglia(AdattatoreGriglia& logica, QWidget* sopra = nullptr);
  void RicordaPosizione();
  // Row `riga` (0-based) of `numRighe` current and in view.
  void PortaInVista(int32_t riga, int32_t numRighe);
  // A new current cell of an element grid: menus back on, the position kept and, on a new row,
  // the drawings highlighting or following the row's element.
  void CellaElemento(int riga, GrigliaElementi& logica);

  // An entry of menu `m` that reports a runtime error (VoceMenu).
  QAction* Voce(QMenu* m, const char* nome, const QString& testo, std::function<void()> f, int tasto = 0,
                int spunta = -1);
  // A check entry that keeps `valore` equal to its tick.
  QAction* Interruttore(QMenu* m, const char* nome, const QString& testo, bool& valore, int spunta);
  // An action on the position the grid shows, then the grid at the position it leaves.
  std::function<void()> Comando(std::function<void()> f);
  // A procedure of the toolbars and the navigator that runs as Comando does.
  void RegistraComando(const char* nome, std::function<void(int)> f);
  // Shows the window of that number; runs a procedure of the project window.
  std::function<void()> Mostra(int numero);
  std::function<void()> Progetto(const char* procedura);

  // "Finestra Progetto" and "Salva"; each entry as a Comando when `comeComandi`.
  QMenu* MenuFile(bool comeComandi = false);
  // Check-up and the two analyses, and the alignment list when `allineamenti`.
  QMenu* MenuEsegui(const QString& titolo, bool allineamenti);
  // The other data windows, the drawings and the report, then cascade, tile and this window's
  // place; with `disponiDisegni` the place also brings the two drawings and this window forward.
  QMenu* MenuFinestra(bool disponiDisegni = false);
  // Cascade, tile and this window's place, after a separator.
  void VociDisposizione(QMenu* finestra, bool disponiDisegni);
  // "Attiva Annulla/Ripristina": switched off, the snapshots' working folders go.
  QAction* VoceAttivaAnnulla(QMenu* m, const QString& testo);
  // The tick of "Attiva Annulla/Ripristina" as the session has it.
  void AggiornaVoceAnnulla();
  // The Unifica menu with its first entry, the current column unified over the scope.
  template <class Comandi>
  QMenu* MenuUnifica(Comandi& k);
  // After a separator, the three scopes of the Unifica commands (the following rows, the
  // selected ones, all), the `spuntata` one ticked; the one chosen goes into `ambito`.
  template <class Ambito>
  void VociAmbito(QMenu* m, const std::pair<const char*, const char*> (&voci)[3], int spuntata, Ambito& ambito);

  // The rows of an element window (Aggiungi to Elimina selezione), named for its element:
  // `uno` "fondazione", `molti` "fondazioni", `selezionati` "sele&zionate".
  struct NomiElemento {
    const char* uno;
    const char* molti;
    const char* selezionati;
  };
  template <class Comandi>
  void VociRighe(QMenu* m, Comandi& k, const NomiElemento& n);

  // The row procedures of the toolbars and the navigator: append (as many rows as the number
  // given), insert and delete by these names, then delete the selection, cut, copy and paste.
  struct ProcedureRighe {
    const char* aggiungi;
    const char* inserisci;
    const char* elimina;
  };
  template <class Comandi>
  void RegistraRighe(Comandi& k, const ProcedureRighe& nomi);

  // The command box of the typed commands: `invio` runs the command typed, then DopoComando.
  // `chiudeScorrendo`: scrolling the grid closes the box.
  void CreaCasella(std::function<void(const std::string& parola, const std::string& testo)> invio,
                   bool chiudeScorrendo);
  // A typed command: `avvia` checks it and gives its prompt; the prompt goes on the status bar
  // and the box opens.
  void ApriCasella(const std::string& parola, const std::function<std::optional<std::string>()>& avvia);

  ContestoFinestre c_;
  GrigliaQt* griglia_ = nullptr;
  CasellaComando* casella_ = nullptr;
  // The menus AbilitaMenu leaves on, by title.
  QList<QString> menuSempreAttivi_;
  // Set while the window is torn down: an edit closed then reaches no other window.
  bool inChiusura_ = false;

 private:
  int rigaPrecedente_ = -1;
};

template <class Comandi>
void FinestraDati::VociRighe(QMenu* m, Comandi& k, const NomiElemento& n) {
  const auto q = [](const char* a, const char* b) { return QString::fromUtf8(a) + QString::fromUtf8(b); };
  const auto ctrl = [](Qt::Key tasto) { return (Qt::CTRL | tasto).toCombined(); };
  Voce(m, "mnuModificaAggiungi", q("&Aggiungi ", n.uno), Comando([&k] { k.Aggiungi(1); }), ctrl(Qt::Key_A));
  Voce(m, "mnuModificaAggiungiRighe", q("A&ggiungi più ", n.molti), Comando([&k] { k.Aggiungi(0); }));
  Voce(m, "mnuModificaInserisci", q("&Inserisci ", n.uno), Comando([&k] { k.Inserisci(); }), ctrl(Qt::Key_I));
  m->addSeparator();
  Voce(m, "mnuModificaTaglia", QStringLiteral("&Taglia"), Comando([&k] { k.Taglia(); }), ctrl(Qt::Key_X));
  Voce(m, "mnuModificaCopia", QStringLiteral("&Copia"), Comando([&k] { k.Copia(); }), ctrl(Qt::Key_C));
  Voce(m, "mnuModificaIncolla", QStringLiteral("Inco&lla"), Comando([&k] { k.Incolla(); }), ctrl(Qt::Key_V));
  m->addSeparator();
  Voce(m, "mnuModificaElimina", q("&Elimina ", n.uno), Comando([&k] { k.Elimina(); }), ctrl(Qt::Key_Y));
  Voce(m, "mnuModificaEliminaSelezione", q("Elimina ", n.molti) + q(" ", n.selezionati),
       Comando([&k] { k.EliminaSelezione(); }));
}

template <class Comandi>
void FinestraDati::RegistraRighe(Comandi& k, const ProcedureRighe& nomi) {
  RegistraComando(nomi.aggiungi, [&k](int n) { k.Aggiungi(n); });
  RegistraComando(nomi.inserisci, [&k](int) { k.Inserisci(); });
  RegistraComando(nomi.elimina, [&k](int) { k.Elimina(); });
  RegistraComando("mnuModificaEliminaSelezione_Click", [&k](int) { k.EliminaSelezione(); });
  RegistraComando("mnuModificaTaglia_Click", [&k](int) { k.Taglia(); });
  RegistraComando("mnuModificaCopia_Click", [&k](int) { k.Copia(); });
  RegistraComando("mnuModificaIncolla_Click", [&k](int) { k.Incolla(); });
}

template <class Comandi>
QMenu* FinestraDati::MenuUnifica(Comandi& k) {
  auto* unifica = new QMenu(QStringLiteral("&Unifica"), this);
  Voce(unifica, "mnuUnificaColonna", QStringLiteral("&Colonna"),
       Comando([this, &k] { k.UnificaColonna(Posizione().Colonna); }), (Qt::CTRL | Qt::Key_U).toCombined());
  return unifica;
}

template <class Ambito>
void FinestraDati::VociAmbito(QMenu* m, const std::pair<const char*, const char*> (&voci)[3], int spuntata,
                              Ambito& ambito) {
  m->addSeparator();
  auto* gruppo = new QActionGroup(this);
  for (int a = 0; a < 3; ++a)
    gruppo->addAction(Voce(m, voci[a].first, QString::fromUtf8(voci[a].second),
                           [&ambito, a] { ambito = static_cast<Ambito>(a); }, 0, a == spuntata));
}

}  // namespace rasolt
