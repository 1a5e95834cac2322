/*
 * Gives the data windows their common behaviour: a grid with a remembered position, shared menus,
 * and commands typed in a box over the grid. A subclass calls PosaGriglia before anything that
 * touches the grid, and CreaCasella before ApriCasella. Commands pass through Comando or
 * RegistraComando, which record the grid position, run the action and then call DopoComando.
 * Requests that concern other windows go out through the functions of the ContestoFinestre,
 * several of which are tested before use because they may be unset.
 */
#include "editors/walls/ui/finestra_dati.h"

#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "drawing/stato_disegno.h"
#include "editors/walls/griglia_elementi.h"
#include "model/annulla.h"
#include "model/comando_salva.h"
#include "model/finestre.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/qt/casella_comando.h"
#include "platform/qt/griglia_qt.h"
#include "platform/qt/twips.h"
#include "platform/servizi_ui.h"

namespace rasolt {
namespace {

constexpr int Ctrl(Qt::Key tasto) { return (Qt::CTRL | tasto).toCombined(); }

}  // namespace

QSize MinimoFinestraDati(QWidget* finestra, Sessione& s) {
  const double tpp = TwipsPerPixel(finestra);
  // The height never goes below 600 twips, whatever the session holds: a stored 450 gives 600,
  // which is 40 pixels at 15 twips per pixel.
  return {Pixel(3000, tpp), Pixel(std::max<int>(s.Finestre().Area.AltezzaMinimaFinestre, 600), tpp)};
}

const QList<VoceFinestra>& VociFinestra() {
  static const QList<VoceFinestra> voci = {
      {"mnuFinestraProgetto", "Prog&etto", Ctrl(Qt::Key_E), FinProgetto},
      {"mnuFinestraPiani", "Pia&ni", Ctrl(Qt::Key_N), FinPiani},
      {"mnuFinestraPareti", "&Pareti", Ctrl(Qt::Key_P), FinPareti},
      {"mnuFinestraFondazioni", "&Fondazioni", Ctrl(Qt::Key_F), FinFondazioni},
      {"mnuFinestraSolai", "&Solai", Ctrl(Qt::Key_S), FinSolai},
      {"mnuFinestraTabellaMateriali", "&Tabella Materiali", Ctrl(Qt::Key_T), FinTabMat},
      {"mnuFinestraTabellaSolai", "Tabella S&olai", Ctrl(Qt::Key_O), FinTabSol},
      {"mnuFinestraGrafica2D", "Grafica &2D", Ctrl(Qt::Key_F2), FinGrafica2D},
      {"mnuFinestraGrafica3D", "Grafica &3D", Ctrl(Qt::Key_F3), FinGrafica3D},
      {"mnuFinestraRelazione", "&Relazione", Ctrl(Qt::Key_R), FinRelazione},
  };
  return voci;
}

FinestraDati::FinestraDati(ContestoFinestre contesto, int numero) : FinestraFiglia(numero), c_(std::move(contesto)) {}

QWidget* FinestraDati::Griglia() { return griglia_->Vista(); }

void FinestraDati::Disattivata() {
  // A window that never called CreaCasella has no box to close.
  if (casella_) casella_->Chiudi();
  RicordaPosizione();
}

QAction* FinestraDati::Azione(const QString& nome) const { return AzioneMenu(Menu(), nome); }

void FinestraDati::AbilitaMenu(bool abilita) {
  // Menus that stay active are recognised by their title, so an entry of menuSempreAttivi_ must
  // match it exactly, ampersand included.
  for (QMenu* m : Menu())
    if (!menuSempreAttivi_.contains(m->title())) m->menuAction()->setEnabled(abilita);
  // A window being closed leaves the main toolbars alone.
  if (c_.abilitaBarre && !inChiusura_) c_.abilitaBarre(abilita);
}

void FinestraDati::PosizionaCella() {
  // A copy: moving the current cell records the grid's position in the kept one on the way.
  const PosizioneGriglia p = Posizione();
  griglia_->ImpostaPosizione(p);
  // Taking the row just set as the previous one keeps CellaElemento from treating it as a row
  // change.
  rigaPrecedente_ = griglia_->RigaCorrente();
}

// To be called once per window, since a widget holds a single layout. The optional widget sits
// above the grid without a gap.
void FinestraDati::PosaGriglia(AdattatoreGriglia& logica, QWidget* sopra) {
  griglia_ = new GrigliaQt(logica, c_.s.PercorsoFiles, this);
  auto* strato = new QVBoxLayout(this);
  strato->setContentsMargins(0, 0, 0, 0);
  if (sopra) {
    strato->setSpacing(0);
    strato->addWidget(sopra);
  }
  strato->addWidget(griglia_);
  setMinimumSize(MinimoFinestraDati(this, c_.s));
}

void FinestraDati::RicordaPosizione() { Posizione() = griglia_->LeggiPosizione(); }

// Changes the kept position alone; the grid moves when PosizionaCella applies it. RigaCorrente is
// one more than riga, and RigaVisibile is the distance from the first row shown: with riga 20 and
// a first row of 12 they become 21 and 8.
void FinestraDati::PortaInVista(int32_t riga, int32_t numRighe) {
  PosizioneGriglia& p = Posizione();
  p.RigaCorrente = riga + 1;
  p.PrimaRiga = PrimaRigaPerRiga(riga, numRighe, griglia_->RigheVisibili());
  p.RigaVisibile = riga - p.PrimaRiga;
}

void FinestraDati::CellaElemento(int riga, GrigliaElementi& logica) {
  AbilitaMenu(true);
  RicordaPosizione();
  // Moving along the same row stops here, so SegueRiga runs on a change of row. The new row is
  // stored before that call, so a nested notice for it returns at once.
  if (riga == rigaPrecedente_) return;
  rigaPrecedente_ = riga;
  logica.SegueRiga();
}

QAction* FinestraDati::Voce(QMenu* m, const char* nome, const QString& testo, std::function<void()> f, int tasto,
                            int spunta) {
  return VoceMenu(this, c_.s, m, nome, testo, std::move(f), tasto, spunta);
}

QAction* FinestraDati::Interruttore(QMenu* m, const char* nome, const QString& testo, bool& valore, int spunta) {
  QAction* a = Voce(m, nome, testo, [] {}, 0, spunta);
  // The reference is kept by the connection, so valore must live as long as the window. The
  // triggered signal comes from an activation and not from setChecked, so refreshing the tick in
  // code does not write the value.
  connect(a, &QAction::triggered, this, [&valore](bool spuntata) { valore = spuntata; });
  return a;
}

std::function<void()> FinestraDati::Comando(std::function<void()> f) {
  return [this, f = std::move(f)] {
    // Recorded before the action, so that a position the action sets, for example through
    // PortaInVista, is not overwritten by the old one.
    RicordaPosizione();
    f();
    DopoComando();
  };
}

void FinestraDati::RegistraComando(const char* nome, std::function<void(int)> f) {
  RegistraProcedura(nome, [this, f = std::move(f)](int a) {
    RicordaPosizione();
    f(a);
    DopoComando();
  });
}

std::function<void()> FinestraDati::Mostra(int numero) {
  return [this, numero] {
    if (c_.mostra) c_.mostra(numero);
  };
}

std::function<void()> FinestraDati::Progetto(const char* procedura) {
  // The pointer is kept and not the text, so procedura must be a string that lasts, such as a
  // literal. The project window is shown first and then runs the procedure by name.
  return [this, procedura] {
    if (!c_.mostra) return;
    if (FinestraFiglia* p = c_.mostra(FinProgetto)) p->EseguiProcedura(procedura);
  };
}

// With comeComandi the entries are wrapped by Comando, so the position is recorded before them and
// DopoComando follows; otherwise they run bare.
QMenu* FinestraDati::MenuFile(bool comeComandi) {
  const auto f = [this, comeComandi](std::function<void()> azione) {
    return comeComandi ? Comando(std::move(azione)) : azione;
  };
  auto* file = new QMenu(QStringLiteral("&File"), this);
  Voce(file, "mnuFileProgetto", QStringLiteral("Finestra Proge&tto"), f(Mostra(FinProgetto)));
  Voce(file, "mnuFileSalva", QStringLiteral("&Salva"), f([this] { SalvataggioFile(c_.s); }),
       (Qt::SHIFT | Qt::Key_F12).toCombined());
  return file;
}

QMenu* FinestraDati::MenuEsegui(const QString& titolo, bool allineamenti) {
  auto* esegui = new QMenu(titolo, this);
  Voce(esegui, "mnuEseguiCheckUp", QStringLiteral("Chec&k-up Dati"), Progetto("EseguiCheckUp"), Ctrl(Qt::Key_K));
  Voce(esegui, "mnuEseguiStatica", QStringLiteral("Analisi &Statica"), Progetto("EseguiStatica"), Qt::Key_F7);
  Voce(esegui, "mnuEseguiSismica", QStringLiteral("&Analisi Sismica"), Progetto("EseguiSismica"), Qt::Key_F8);
  if (allineamenti)
    Voce(esegui, "mnuEseguiAllin", QStringLiteral("&Elenco Allineamenti"), Progetto("MostraElencoAllineamenti"));
  return esegui;
}

QMenu* FinestraDati::MenuFinestra(bool disponiDisegni) {
  auto* finestra = new QMenu(QStringLiteral("Fi&nestra"), this);
  // The window's own entry is left out of its menu.
  for (const VoceFinestra& v : VociFinestra())
    if (v.finestra != Numero()) Voce(finestra, v.nome, QString::fromUtf8(v.testo), Mostra(v.finestra), v.tasto);
  VociDisposizione(finestra, disponiDisegni);
  return finestra;
}

void FinestraDati::VociDisposizione(QMenu* finestra, bool disponiDisegni) {
  finestra->addSeparator();
  Voce(finestra, "mnuFinestraSovrapponi", QStringLiteral("Sovrapponi"), [this] {
    if (c_.sovrapponi) c_.sovrapponi();
  });
  Voce(finestra, "mnuFinestraAffianca", QStringLiteral("Affianca"), [this] {
    if (c_.affianca) c_.affianca();
  });
  Voce(finestra, "mnuFinestraDisponi", QStringLiteral("Disponi"), [this, disponiDisegni] {
    if (c_.disponi) c_.disponi(Numero());
    // This window comes last so that it is the last one shown, after the two drawings. The casts
    // give the list a single type, as Numero() is an int.
    if (disponiDisegni && c_.mostra)
      for (int n : {int(FinGrafica2D), int(FinGrafica3D), Numero()}) c_.mostra(n);
  });
}

QAction* FinestraDati::VoceAttivaAnnulla(QMenu* m, const QString& testo) {
  return Voce(m, "mnuModificaAttivaUndo", testo, [this] {
    Sessione& s = c_.s;
    const bool attivo = Azione(QStringLiteral("mnuModificaAttivaUndo"))->isChecked();
    // Switching undo off deletes the snapshot folders from 1 to the current count before the new
    // state is set: with a count of 3, those of snapshots 1, 2 and 3. Qt has already flipped the
    // tick when the action is triggered, so isChecked gives the new state.
    if (!attivo)
      for (int i = 1; i <= s.NumSalvataggiAnnulla; ++i) CancellaCartellaServizio(s, NomeIstantanea(i));
    ImpostaAnnullaAttivo(s, attivo);
  }, 0, c_.s.AnnullaAttivo);
}

void FinestraDati::AggiornaVoceAnnulla() {
  if (QAction* undo = Azione(QStringLiteral("mnuModificaAttivaUndo"))) undo->setChecked(c_.s.AnnullaAttivo);
}

void FinestraDati::CreaCasella(std::function<void(const std::string&, const std::string&)> invio,
                               bool chiudeScorrendo) {
  casella_ = new CasellaComando(this);
  // Needs the grid already in place, so PosaGriglia comes before this.
  if (chiudeScorrendo) griglia_->SuScorrimento = [this] { casella_->Chiudi(); };
  // Undoes what ApriCasella did: the prompt leaves the status bar and the menus and toolbars come
  // back.
  casella_->SuChiusura = [this] {
    c_.s.UI().BarraDiStato("", Colore::Nero, Colore::GrigioChiaro, false);
    AbilitaMenu(true);
  };
  casella_->SuInvio = [this, invio = std::move(invio)](const std::string& parola, const std::string& testo) {
    invio(parola, testo);
    DopoComando();
  };
}

void FinestraDati::ApriCasella(const std::string& parola,
                               const std::function<std::optional<std::string>()>& avvia) {
  RicordaPosizione();
  const std::optional<std::string> prompt = avvia();
  // When avvia declines by returning no prompt, nothing has been disabled yet and the box stays
  // shut.
  if (!prompt) return;
  c_.s.UI().BarraDiStato(*prompt, Colore::Nero, Colore::VerdeChiaro, false);
  AbilitaMenu(false);
  casella_->Apri(griglia_->Vista(), parola);
}

}  // namespace rasolt
