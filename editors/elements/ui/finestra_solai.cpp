/*
 * Joins the slab grid's logic and commands to a window that shows one level at a time, the one in
 * the session's PianoSolai, where 0 is the foundations. The Sposta menu, the registered
 * "SpostaSolai" and Attivata all change level through ComandiSolai::SpostaSolai. Moving to another
 * row updates the drawing's current slab and may redraw the 2D view. ShowSolai reloads rows and
 * title, DopoComando also restores the cell, and ControlloMenu fits the entries to the level.
 */
#include "editors/elements/ui/finestra_solai.h"

#include <QCloseEvent>
#include <QMenu>

#include "drawing/stato_disegno.h"
#include "model/allineamenti_calcolo.h"
#include "model/finestre.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/qt/griglia_qt.h"

namespace rasolt {
namespace {

// Gives key and Ctrl as the plain int that the menu entries take as shortcut.
constexpr int Ctrl(Qt::Key tasto) { return (Qt::CTRL | tasto).toCombined(); }

}  // namespace

FinestraSolai::FinestraSolai(ContestoFinestre contesto) : FinestraDati(std::move(contesto), kNumero) {
  Sessione& s = c_.s;
  // Each new window starts at level 1, set before the logic is built on the session.
  s.PianoSolai = 1;
  logica_ = std::make_unique<GrigliaSolai>(s, c_.disegno);
  comandi_ = std::make_unique<ComandiSolai>(*logica_);
  PosaGriglia(*logica_);
  // The command word is ignored: the thrust is the only command for which this window opens the
  // box.
  CreaCasella([this](const std::string&, const std::string& testo) { comandi_->Spinta(testo); }, true);
  griglia_->SuCellaCambiata = [this](int riga, int) {
    AbilitaMenu(true);
    // The old row has to be read before RicordaPosizione overwrites it. The grid counts rows from
    // 0 and the stored position from 1: a move to `riga` 4 with 5 stored is only a change of
    // column, so nothing is redrawn.
    const int prima = Posizione().RigaCorrente;
    RicordaPosizione();
    if (c_.disegno) c_.disegno->SolaioCorrente = static_cast<int16_t>(riga + 1);
    if (riga + 1 == prima) return;
    // A new row redraws the 2D view when the drawing option asks for it or when automatic panning
    // is on.
    logica_->Ridisegna2D = c_.s.Disegno.OpzioniDisegno(26) || (c_.disegno && c_.disegno->PanAutomatico);
    logica_->AggiornaDisegni(false);
  };
  if (c_.disegno) c_.disegno->FinestraSolaiAperta = true;
  CostruisciMenu();
  ComandiSolai& k = *comandi_;
  const auto reg = [this](const char* nome, std::function<void(int)> f) { RegistraComando(nome, std::move(f)); };
  // The int passed to the procedure is the target level; the other handlers written here ignore
  // it.
  reg("SpostaSolai", [&k](int l) { k.SpostaSolai(l); });
  reg("AnnullaRipristinaSolai", [&k](int) { k.DopoAnnulla(); });
  RegistraRighe(k, {"AggiungiSolai", "InserisciSolaio", "EliminaSolaio"});
  reg("mnuModificaSelezionaTutti_Click", [&k](int) { k.SelezionaTutti(); });
  reg("mnuModificaDeseleziona_Click", [this, &k](int) {
    griglia_->PulisciSelezioneColonne();
    k.Deseleziona();
  });
  // Uses the scope already chosen in the menu, while the two procedures registered below set
  // theirs first.
  reg("mnuUnificaColonna_Click", [this, &k](int) { k.UnificaColonna(Posizione().Colonna); });
  // The Modifica bar's "Unifica seguenti" and "Unifica selezione": the scope ticked, then the column.
  const auto unifica = [this, &k](AmbitoSolai ambito, const char* voce) {
    // Returns a handler with its own copy of the scope and of the entry's name, which must be a
    // literal because only the pointer is kept.
    return [this, &k, ambito, voce](int) {
      k.Ambito = ambito;
      if (QAction* a = Azione(QString::fromLatin1(voce))) a->setChecked(true);
      k.UnificaColonna(Posizione().Colonna);
    };
  };
  reg("UnificaSeguenti", unifica(AmbitoSolai::Seguenti, "mnuUnificaSeguenti"));
  reg("UnificaSelezione", unifica(AmbitoSolai::Selezionati, "mnuUnificaSelezione"));
  RegistraProcedura("ShowSolai", [this](int) { ShowSolai(); });
  ShowSolai();
  // Needs the menus to be built, as it finds the entries by name; entries not found are passed
  // over.
  ControlloMenu();
}

// Saves the position only, and leaves the drawing state to closeEvent.
FinestraSolai::~FinestraSolai() { RicordaPosizione(); }

PosizioneGriglia& FinestraSolai::Posizione() { return c_.s.Finestre().PosizioneSolai; }

void FinestraSolai::closeEvent(QCloseEvent* e) {
  // The drawing state may be gone when the program ends: only a real close clears the flag.
  if (c_.disegno) c_.disegno->FinestraSolaiAperta = false;
  FinestraFiglia::closeEvent(e);
}

InsiemiAbilitati FinestraSolai::Abilitati() const {
  InsiemiAbilitati a;
  a.Standard = Intervalli({{6, 8}, {13, 14}, {18, 31}});
  a.Modifica = Intervalli({{4, 4}, {6, 12}, {19, 24}, {27, 30}});
  a.GestioneFinestre = Intervalli({{1, 3}, {5, 5}, {7, 11}, {13, 21}});
  return a;
}

void FinestraSolai::DopoComando() {
  ShowSolai();
  PosizionaCella();
}

// The command's own check decides how the box opens; the text typed there arrives at
// comandi_->Spinta.
void FinestraSolai::AvviaSpinta() {
  ApriCasella("SPINTA", [this] { return comandi_->AvviaSpinta(); });
}

// With three storeys, level 3 turns off the moves up and the copy from above, and level 0 turns
// off the moves down and the copy from below. It has to run after every change of level, or the
// entries would stay set for the old one.
void FinestraSolai::ControlloMenu() {
  const int l = c_.s.PianoSolai, n = c_.s.modello.NumPiani();
  for (const char* nome : {"mnuSpostaSup", "mnuSpostaUltimo", "mnuCopiaPianoSup"})
    if (QAction* a = Azione(QString::fromUtf8(nome))) a->setEnabled(l < n);
  for (const char* nome : {"mnuSpostaInf", "mnuSpostaTerreno", "mnuCopiaPianoInf"})
    if (QAction* a = Azione(QString::fromUtf8(nome))) a->setEnabled(l > 0);
}

void FinestraSolai::CostruisciMenu() {
  ComandiSolai& k = *comandi_;
  const auto v = [this](QMenu* m, const char* nome, const char* testo, std::function<void()> f, int tasto = 0,
                        int spunta = -1) { return Voce(m, nome, QString::fromUtf8(testo), std::move(f), tasto, spunta); };

  AggiungiMenu(MenuFile());
  AggiungiMenu(MenuEsegui(QStringLiteral("&Esegui"), true));

  auto* modifica = new QMenu(QStringLiteral("&Modifica"), this);
  v(modifica, "mnuModificaAnnulla", "Annulla", Comando([&k] { k.Annulla(); }), Ctrl(Qt::Key_Z));
  v(modifica, "mnuModificaRipristina", "Ripristina", Comando([&k] { k.Ripristina(); }));
  VoceAttivaAnnulla(modifica, QStringLiteral("Attiva Annulla/Ripristina "));
  modifica->addSeparator();
  VociRighe(modifica, k, {"solaio", "solai", "sele&zionati"});
  v(modifica, "mnuModificaEliminaTutto", "Elimina t&utto", Comando([&k] { k.EliminaTutto(); }));
  modifica->addSeparator();
  v(modifica, "mnuModificaSelezionaTutti", "&Seleziona tutti", Comando([&k] { k.SelezionaTutti(); }));
  v(modifica, "mnuModificaSelezionaPerTipo", "Seleziona per tip&o solai", Comando([&k] { k.SelezionaPerTipo(); }));
  v(modifica, "mnuModificaDeseleziona", "&Deseleziona", Comando([this, &k] {
      griglia_->PulisciSelezioneColonne();
      k.Deseleziona();
    }));
  AggiungiMenu(modifica);

  auto* sposta = new QMenu(QStringLiteral("S&posta"), this);
  // Takes a function and not a number, because the target depends on the level shown at the click
  // and not on the one at build time. The position is saved first; if SpostaSolai refuses the
  // move, grid and menus stay untouched.
  const auto livello = [this, &k](std::function<int()> dove) {
    return [this, &k, dove = std::move(dove)] {
      RicordaPosizione();
      if (!k.SpostaSolai(dove())) return;
      DopoComando();
      ControlloMenu();
    };
  };
  v(sposta, "mnuSpostaSup", "Piano &Superiore", livello([this] { return c_.s.PianoSolai + 1; }), Qt::Key_F6);
  v(sposta, "mnuSpostaInf", "Piano &Inferiore", livello([this] { return c_.s.PianoSolai - 1; }), Qt::Key_F5);
  v(sposta, "mnuSpostaUltimo", "&Ultimo Piano", livello([this] { return c_.s.modello.NumPiani(); }),
    (Qt::SHIFT | Qt::Key_F6).toCombined());
  v(sposta, "mnuSpostaTerreno", "Piano &1", livello([] { return 1; }), (Qt::SHIFT | Qt::Key_F5).toCombined());
  v(sposta, "mnuSpostaFondazioni", "&Fondazioni", livello([] { return 0; }),
    (Qt::CTRL | Qt::SHIFT | Qt::Key_F5).toCombined());
  AggiungiMenu(sposta);

  auto* copia = new QMenu(QStringLiteral("&Copia"), this);
  // The flag names the source: false copies from the level above, true from the one below.
  v(copia, "mnuCopiaPianoSup", "Piano &Superiore", Comando([&k] { k.CopiaPiano(false); }));
  v(copia, "mnuCopiaPianoInf", "Piano &Inferiore", Comando([&k] { k.CopiaPiano(true); }));
  AggiungiMenu(copia);

  QMenu* unifica = MenuUnifica(k);
  v(unifica, "mnuUnificaCarichi", "Caric&hi", Comando([&k] { k.UnificaCarichi(); }));
  VociAmbito(unifica,
             {{"mnuUnificaSeguenti", "Solai se&guenti"},
              {"mnuUnificaSelezione", "Solai sele&zionati"},
              {"mnuUnificaTutto", "&Tutti i solai"}},
             0, k.Ambito);
  AggiungiMenu(unifica);

  auto* opzioni = new QMenu(QStringLiteral("&Opzioni"), this);
  Interruttore(opzioni, "mnuOpzioniPareti", QStringLiteral("Input Maglie per &Pareti"), logica_->MagliePerPareti, 0);
  v(opzioni, "mnuOpzioniSpinta", "&Spinta da solaio inclinato...", [this] { AvviaSpinta(); });
  v(opzioni, "mnuOpzioniMonoBidi", "Solai &Mono- / Bi- direzionali", Comando([&k] { k.MonoBidi(); }));
  opzioni->addSeparator();
  const auto colonne = [this](int tipo) {
    // The cell is placed again only if ColonneTabella reports success; 1 asks for the full table,
    // 3 hides columns.
    return [this, tipo] {
      if (ColonneTabella(*griglia_, c_.s, tipo, kNumColonneSolai, Posizione())) PosizionaCella();
    };
  };
  v(opzioni, "mnuOpzioniTabellaCompleta", "&Tabella completa", colonne(1));
  v(opzioni, "mnuOpzioniNascondiColonne", "&Nascondi colonne", colonne(3));
  AggiungiMenu(opzioni);

  auto* disegna = new QMenu(QStringLiteral("&Disegna"), this);
  Interruttore(disegna, "mnuDisegna2D", QStringLiteral("Aggiorna &2D"), logica_->Aggiorna2D, 1);
  v(disegna, "mnuDisegnaSoloSelez", "Aree: Solo Selezione", [this] {
    // The drawing state copies the tick of the entry itself, then a 2D redraw is forced so that
    // the areas follow it at once.
    if (c_.disegno) c_.disegno->SoloSelezioneSolai = Azione(QStringLiteral("mnuDisegnaSoloSelez"))->isChecked();
    logica_->Ridisegna2D = true;
    logica_->AggiornaDisegni(false);
  }, 0, 0);
  AggiungiMenu(disegna);

  AggiungiMenu(MenuFinestra());
}

// The logic prepares the rows of the current level before the title and the view read them.
void FinestraSolai::ShowSolai() {
  logica_->ShowSolai();
  setWindowTitle(QString::fromStdString(logica_->Didascalia()));
  griglia_->Ricarica();
}

void FinestraSolai::Attivata() {
  Sessione& s = c_.s;
  AggiornaVoceAnnulla();
  // The alignments are worked out before the rows are shown, so that the grid displays values that
  // agree with them.
  ElaboraAllineamenti(s.modello);
  ShowSolai();
  PosizionaCella();
  if (s.PianoGrafica2D != s.PianoSolai) {
    // The 2D drawing follows the level shown, as a level move does.
    const int16_t livello = s.PianoSolai;
    // The session is put back to the drawing's level so that SpostaSolai sees a real move. With
    // the drawing at 1 and the slabs at 3, PianoSolai becomes 1 and the move to 3 then brings the
    // drawing along; otherwise it would be a move to the level already current.
    s.PianoSolai = s.PianoGrafica2D;
    comandi_->SpostaSolai(livello);
    PosizionaCella();
  }
}

}  // namespace rasolt
