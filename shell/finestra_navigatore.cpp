/*
 * Builds the navigator, a tree of nodes read from a file with a strip of buttons above and a
 * status area below, and turns a click on a node into an action on the main window. nodi_ and
 * elementi_ are parallel lists: entry i of one belongs to entry i of the other, and both the saved
 * expansion and the bold marks rely on it. The child areas are placed by hand in resizeEvent.
 * Actions that close the navigator are queued on the main window, so they run after the current
 * handler has returned.
 */
#include "shell/finestra_navigatore.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QSizeGrip>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "drawing/stato_disegno.h"
#include "model/finestre.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "platform/qt/colori.h"
#include "platform/qt/twips.h"
#include "shell/barre.h"
#include "shell/barre_qt.h"
#include "shell/disposizione.h"
#include "shell/documenti_qt.h"
#include "shell/finestra_principale.h"
#include "shell/finestra_progetto.h"
#include "shell/immagini_barre.h"

namespace rasolt {

namespace {

QString Q(const std::string& t) { return QString::fromStdString(t); }

constexpr int kLatoPulsante = 20;
constexpr const char* kEseguito = " Comando eseguito";
constexpr const char* kNonEseguibile = " Comando non eseguibile";
constexpr const char* kFinestreCorrenti = " Finestre correnti:";

// immagine and sigla are alternatives: the text is used only when immagine is 0, so such an entry
// needs a sigla. riga is the index into the two option rows.
struct PulsanteNavigatore {
  const char* nome;
  const char* suggerimento;
  int16_t immagine;  // 0: the label below
  const char* sigla;
  int riga;
};
// Buttons are added in table order, left to right within their row. The names are the keys
// Pulsante searches for, so renaming one means changing its connect call in the constructor too.
constexpr PulsanteNavigatore kPulsanti[] = {
    {"cmdComprimi", " Comprimi ", 0, "\u25b2", 0},
    {"cmdBarreStrumenti", " Barre degli Strumenti ", 177, nullptr, 0},
    {"cmdAllarga", " Cambia larghezza Navigatore ", 0, "\u2194", 0},
    {"cmdChiudi", " Chiudi Navigatore ", 0, "\u2715", 0},
    {"cmdEspandi", " Espandi ", 0, "\u25bc", 1},
    {"cmdCaricaNavigatore", " Carica personalizzazione ", 2, nullptr, 1},
    {"cmdSalvaNavigatore", " Salva personalizzazione ", 3, nullptr, 1},
};

}  // namespace

FinestraNavigatore::FinestraNavigatore(FinestraPrincipale& principale)
    : FinestraFiglia(kNumero), principale_(principale), s_(principale.S()) {
  setWindowTitle(QStringLiteral(" Gestione Progetto"));
  ImpostaChiudibile(false);
  // The navigator opens at a sixth of the work area's width, down its whole height.
  StatoFinestra& stato = s_.Finestre().StatiFinestre(FinNavigatore);
  // For example, a work area 12000 wide gives a navigator 2004 wide.
  stato.Larghezza = CLng(0.167 * s_.Finestre().Area.LarghezzaAreaLavoro);
  ControllaDimensioniFinestra(s_, FinNavigatore);
  stato.Aperta = true;

  titolo_ = new QWidget(this);
  titolo_->setObjectName(QStringLiteral("picNavigatore"));
  titolo_->setAutoFillBackground(true);
  etichettaTitolo_ = new QLabel(QStringLiteral("Navigatore"), titolo_);
  etichettaTitolo_->setObjectName(QStringLiteral("lblPicNavigatore"));
  QFont grassetto = etichettaTitolo_->font();
  grassetto.setBold(true);
  etichettaTitolo_->setFont(grassetto);
  (new QHBoxLayout(titolo_))->addWidget(etichettaTitolo_);
  titolo_->layout()->setContentsMargins(4, 2, 2, 2);

  // The options: the first row always, the second (with the drag handle) while the mouse is over
  // the buttons.
  opzioniPannello_ = new QWidget(this);
  opzioniPannello_->setObjectName(QStringLiteral("picOpzioniNavigatore"));
  opzioniPannello_->setAutoFillBackground(true);
  QHBoxLayout* righe[2];
  for (int r = 0; r < 2; ++r) {
    righeOpzioni_[r] = new QWidget(opzioniPannello_);
    righe[r] = new QHBoxLayout(righeOpzioni_[r]);
    righe[r]->setContentsMargins(0, 0, 0, 0);
    righe[r]->setSpacing(1);
  }
  for (const PulsanteNavigatore& p : kPulsanti) {
    auto* b = new QPushButton(righeOpzioni_[p.riga]);
    b->setObjectName(QString::fromLatin1(p.nome));
    b->setToolTip(QString::fromUtf8(p.suggerimento));
    if (p.immagine) b->setIcon(IconaImmagine(p.immagine));
    else b->setText(QString::fromUtf8(p.sigla));
    b->setFixedSize(kLatoPulsante, kLatoPulsante);
    // Without focus on the buttons, a click on one leaves the keyboard where it was.
    b->setFocusPolicy(Qt::NoFocus);
    // The buttons, the handle and the panel behind them share the filter, so entering the options
    // at any of these points shows the second row.
    b->installEventFilter(this);
    righe[p.riga]->addWidget(b);
    pulsanti_.push_back(b);
  }
  // The drag handle closes the second row: the navigator is sized from its bottom-right corner.
  maniglia_ = new QSizeGrip(righeOpzioni_[1]);
  maniglia_->setObjectName(QStringLiteral("picTrascinamento"));
  maniglia_->setToolTip(QStringLiteral(" Trascinare per ridimensionare "));
  maniglia_->setFixedSize(kLatoPulsante, kLatoPulsante);
  maniglia_->installEventFilter(this);
  righe[1]->addWidget(maniglia_);
  opzioniPannello_->installEventFilter(this);

  albero_ = new QTreeWidget(this);
  albero_->setObjectName(QStringLiteral("TreeView1"));
  albero_->setHeaderHidden(true);
  albero_->setRootIsDecorated(true);
  albero_->setIconSize(QSize(16, 16));
  albero_->setContextMenuPolicy(Qt::CustomContextMenu);
  albero_->installEventFilter(this);
  // The viewport covers most of the tree and receives the mouse itself, so it needs the filter as
  // well as the tree.
  albero_->viewport()->installEventFilter(this);
  QFont carattere = albero_->font();
  // The size is read from the session only here, which is why a change of size rebuilds the
  // window.
  carattere.setPointSize(s_.Finestre().DimensioneCaratteriNavigatore);
  albero_->setFont(carattere);
  connect(albero_, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* elemento) { EseguiNodo(elemento->data(0, Qt::UserRole).toString()); });
  // opzioni_ is created further down. The lambda reads the member when the menu is requested, not
  // when it is connected.
  connect(albero_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { opzioni_->popup(albero_->viewport()->mapToGlobal(p)); });

  statoPannello_ = new QWidget(this);
  statoPannello_->setObjectName(QStringLiteral("picFraNavigatore"));
  auto* statoRighe = new QGridLayout(statoPannello_);
  statoRighe->setContentsMargins(4, 2, 4, 2);
  statoRighe->setVerticalSpacing(0);
  stato_ = new QLabel(QString::fromLatin1(kFinestreCorrenti), statoPannello_);
  stato_->setObjectName(QStringLiteral("lblNavigatore5"));
  etichettaDati_ = new QLabel(QStringLiteral(" Dati: "), statoPannello_);
  dati_ = new QLabel(statoPannello_);
  dati_->setObjectName(QStringLiteral("lblNavigatore2"));
  etichettaGrafica_ = new QLabel(QStringLiteral(" Grafica: "), statoPannello_);
  grafica_ = new QLabel(statoPannello_);
  grafica_->setObjectName(QStringLiteral("lblNavigatore4"));
  statoRighe->addWidget(stato_, 0, 0, 1, 2);
  statoRighe->addWidget(etichettaDati_, 1, 0);
  statoRighe->addWidget(dati_, 1, 1);
  statoRighe->addWidget(etichettaGrafica_, 2, 0);
  statoRighe->addWidget(grafica_, 2, 1);
  statoRighe->setColumnStretch(1, 1);

  // Its menu bar: everything disabled but the font sizes of Opzioni.
  for (const char* titolo : {"&File", "&Modifica", "Ese&gui"}) {
    auto* m = new QMenu(QString::fromUtf8(titolo), this);
    m->setEnabled(false);
    AggiungiMenu(m);
  }
  opzioni_ = new QMenu(QStringLiteral("&Opzioni"), this);
  connect(opzioni_->addAction(QStringLiteral("&Ingrandisci caratteri")), &QAction::triggered, this,
          &FinestraNavigatore::Ingrandisci);
  connect(opzioni_->addAction(QStringLiteral("&Riduci caratteri")), &QAction::triggered, this,
          &FinestraNavigatore::Riduci);
  connect(opzioni_->addAction(QStringLiteral("Caratteri standard")), &QAction::triggered, this,
          &FinestraNavigatore::CaratteriNormali);
  AggiungiMenu(opzioni_);
  for (const char* titolo : {"Fi&nestra", "M&anuali", "&Utilità", "&?"}) {
    auto* m = new QMenu(QString::fromUtf8(titolo), this);
    m->setEnabled(false);
    AggiungiMenu(m);
  }

  const auto collega = [this](const char* nome, void (FinestraNavigatore::*metodo)()) {
    connect(Pulsante(QString::fromLatin1(nome)), &QPushButton::clicked, this, metodo);
  };
  connect(Pulsante(QStringLiteral("cmdComprimi")), &QPushButton::clicked, albero_, &QTreeWidget::collapseAll);
  connect(Pulsante(QStringLiteral("cmdEspandi")), &QPushButton::clicked, albero_, &QTreeWidget::expandAll);
  // The cast gives null when there is no project window, and the click then does nothing.
  connect(Pulsante(QStringLiteral("cmdBarreStrumenti")), &QPushButton::clicked, this, [this] {
    if (auto* p = dynamic_cast<FinestraProgetto*>(principale_.Finestra(FinProgetto))) p->BarreDegliStrumenti();
  });
  collega("cmdAllarga", &FinestraNavigatore::CambiaLarghezza);
  collega("cmdCaricaNavigatore", &FinestraNavigatore::CaricaPersonalizzazione);
  collega("cmdSalvaNavigatore", &FinestraNavigatore::SalvaPersonalizzazione);
  connect(Pulsante(QStringLiteral("cmdChiudi")), &QPushButton::clicked, this, [this] {
    FinestraPrincipale& p = principale_;
    // Closing the window inside the click would pull it from under the button still sending its
    // signal. The timer is tied to the main window and the lambda captures only that, so the steps
    // do not depend on the navigator still existing.
    QTimer::singleShot(0, &p, [&p] {
      p.ChiudiFinestra(FinNavigatore);
      p.S().Finestre().StatiFinestre(FinNavigatore).Aperta = false;
      p.AggiornaBarreStrumenti();
      p.Disponi(0);
    });
  });

  RegistraProcedura("AggiornamentoControlli", [this](int) { AggiornamentoControlli(); });
  // The tree comes before the refresh, which sets the bold font on the items created here.
  ImpostaTreeView();
  AggiornamentoControlli();
  ColoreTitolo(false);
}

FinestraNavigatore::~FinestraNavigatore() {
  // The expanded nodes are kept for the next run; a folder that cannot be written loses them only.
  try {
    // The tree items still exist at this point: child widgets are deleted later, by the base class
    // destructor.
    ScriviStatoEspansione(s_.PercorsoFiles + kFileStatoNavigatore, Espansione());
  } catch (const ErroreRunTime&) {
  }
}

std::vector<std::string> FinestraNavigatore::Procedure() { return {"AggiornamentoControlli"}; }

InsiemiAbilitati FinestraNavigatore::Abilitati() const {
  InsiemiAbilitati a;
  a.Modifica = {3, 4, 5};
  for (int i = 1; i <= 21; ++i) a.GestioneFinestre.push_back(i);
  return a;
}

// Rebuilds the tree from its file in one pass. A parent is looked up among the nodes already read,
// so it must come before its children in the file. The saved expansion is applied last, when the
// items exist, and its absence gives no message here.
void FinestraNavigatore::ImpostaTreeView() {
  albero_->clear();
  // Clearing the tree deletes its items, so the pointers to them must go too.
  elementi_.clear();
  try {
    nodi_ = LeggiNavigatore(s_.PercorsoFiles + kFileNavigatore);
  } catch (const ErroreRunTime& e) {
    // Without its tree file the navigator stays empty; the message names the file.
    nodi_.clear();
    MostraErroreRunTime(s_, e);
    return;
  }
  std::map<std::string, QTreeWidgetItem*> chiavi;
  for (const NodoNavigatore& n : nodi_) {
    QTreeWidgetItem* genitore = nullptr;
    if (const std::string g = ChiaveGenitore(n); !g.empty()) {
      const auto it = chiavi.find(g);
      // A node whose parent the file does not hold is not shown.
      if (it == chiavi.end()) {
        // The null entry holds the node's place, so the later items keep the same index as their
        // nodes. The key is not recorded either, so the children of this node are left out in
        // turn.
        elementi_.push_back(nullptr);
        continue;
      }
      genitore = it->second;
    }
    auto* e = genitore ? new QTreeWidgetItem(genitore) : new QTreeWidgetItem(albero_);
    const std::string chiave = ChiaveNodo(n);
    e->setText(0, Q(n.Testo));
    e->setToolTip(0, Q(n.Testo));
    e->setData(0, Qt::UserRole, Q(chiave));
    if (n.Immagine) e->setIcon(0, IconaImmagine(n.Immagine));
    // The colour only marks the node as disabled; it is EseguiNodo that refuses the click.
    if (!n.Abilitato) e->setForeground(0, ColoreTavolozzaQt(4));
    // emplace keeps the first item for a repeated key, so later children attach to that one.
    chiavi.emplace(chiave, e);
    elementi_.push_back(e);
  }
  if (const auto stato = LeggiStatoEspansione(s_.PercorsoFiles + kFileStatoNavigatore, nodi_.size()))
    ApplicaEspansione(stato->Espansi);
}

// Stops at the shorter of the two lists: three values on a tree of ten nodes set the first three
// and leave the other seven alone.
void FinestraNavigatore::ApplicaEspansione(const std::vector<bool>& espansi) {
  for (std::size_t i = 0; i < espansi.size() && i < elementi_.size(); ++i)
    if (elementi_[i]) elementi_[i]->setExpanded(espansi[i]);
}

// A node without an item counts as collapsed but still takes its place, so that the list can be
// applied again by index.
std::vector<bool> FinestraNavigatore::Espansione() const {
  std::vector<bool> espansi;
  for (QTreeWidgetItem* e : elementi_) espansi.push_back(e && e->isExpanded());
  return espansi;
}

QTreeWidgetItem* FinestraNavigatore::Nodo(const QString& chiave) const {
  for (QTreeWidgetItem* e : elementi_)
    if (e && e->data(0, Qt::UserRole).toString() == chiave) return e;
  return nullptr;
}

QPushButton* FinestraNavigatore::Pulsante(const QString& nome) const {
  for (QPushButton* b : pulsanti_)
    if (b->objectName() == nome) return b;
  return nullptr;
}

// The pointer leads into nodi_ and is valid only until ImpostaTreeView fills the list again. The
// first node with the number wins.
const NodoNavigatore* FinestraNavigatore::NodoDi(int16_t numero) const {
  for (const NodoNavigatore& n : nodi_)
    if (n.Numero == numero) return &n;
  return nullptr;
}

// A minimized or maximized navigator frame goes back to its normal size before the target window
// is shown.
void FinestraNavigatore::MostraSottoFinestra(int numero) {
  if (QWidget* sotto = parentWidget(); sotto && (sotto->isMinimized() || sotto->isMaximized())) sotto->showNormal();
  principale_.MostraFinestra(numero);
}

// Runs the node with this key: finds its window, asks AzioneNodo what to do, does it and reports
// the outcome in the status label. An unknown key or a disabled node changes nothing, not even the
// label.
void FinestraNavigatore::EseguiNodo(const QString& chiave) {
  const NodoNavigatore* n = NodoDi(NumeroDaChiave(chiave.toStdString()));
  if (!n || !n->Abilitato) return;
  const StatoDisegno& disegno = principale_.Disegno();
  // -1 stands for the active data window and -2 for the active graphics window; other values are
  // taken as the window number. This must be settled before AzioneNodo, which receives the result.
  s_.Finestre().FinestraComando = n->Finestra == -1   ? static_cast<int16_t>(principale_.FinestraDatiAttiva())
                       : n->Finestra == -2 ? disegno.FinestraGraficaAttiva
                                           : n->Finestra;
  // The flag is cleared first, so that reading it after the button press tells about this command
  // and not an earlier one.
  principale_.AzzeraComandoNonEseguibile();
  const AzioneNavigatore a = AzioneNodo(*n, s_.Finestre().FinestraComando, principale_.FinestraDatiAttiva());
  bool eseguito = true;
  using T = AzioneNavigatore::Tipo;
  switch (a.tipo) {
    case T::Nessuna: break;
    case T::Pulsante: {
      // A two-state button: the node is bold while the click is about to press it.
      if (PulsanteSpunta(a.barra, a.pulsante))
        if (QAction* b = principale_.Barre()->Azione(a.barra, a.pulsante); b && Nodo(chiave)) {
          // The button has not been pressed yet, so its state is inverted: a checked button is
          // about to be released, and its node loses the bold.
          QFont f = Nodo(chiave)->font(0);
          f.setBold(!b->isChecked());
          Nodo(chiave)->setFont(0, f);
        }
      principale_.PremiPulsante(a.barra, a.pulsante);
      eseguito = !principale_.ComandoNonEseguibile();
      break;
    }
    case T::Colonna: {
      // The array is indexed by distance from FinPiani, so the four windows must have consecutive
      // numbers in this order; FinPiani itself gives 0, the floors' column. The column is stored
      // before the window is shown.
      int16_t* colonne[] = {&s_.Finestre().ColonnaPiani, &s_.Finestre().ColonnaPareti, &s_.Finestre().ColonnaFondazioni, &s_.Finestre().ColonnaSolai};
      *colonne[a.finestra - FinPiani] = static_cast<int16_t>(a.colonna);
      eseguito = principale_.Registrata(a.finestra);
      if (eseguito) MostraSottoFinestra(a.finestra);
      break;
    }
    case T::Comando:
      eseguito = principale_.Registrata(a.finestra);
      if (eseguito) {
        // The command is left in the session before the window is shown, and only if the window is
        // registered, so none stays pending for a window that cannot open.
        s_.Finestre().ComandoDifferito = a.comando;
        MostraSottoFinestra(a.finestra);
      }
      break;
    case T::Tasti:
      eseguito = principale_.Registrata(a.finestra);
      if (eseguito) {
        MostraSottoFinestra(a.finestra);
        // The menu of that access key opens as the keystroke would open it.
        const QString chiaveMenu = QStringLiteral("&") + QChar::fromLatin1(a.tasto);
        // For the key 'm' the text sought is "&m", which matches "&Modifica" because case is
        // ignored. The first enabled match opens.
        for (QAction* m : principale_.menuBar()->actions())
          if (m->text().contains(chiaveMenu, Qt::CaseInsensitive) && m->isEnabled()) {
            principale_.menuBar()->setActiveAction(m);
            break;
          }
      }
      break;
    case T::NonEseguibile: eseguito = false; break;
    case T::StatoLimite: {
      const int grafica = disegno.FinestraGraficaAttiva;
      const std::string procedura = grafica == FinGrafica2D ? "ScegliParametriDisegno2D" : "ScegliParametriDisegno3D";
      // The graphics window must exist and have the procedure before the options are touched, so a
      // command that cannot run leaves them as they were.
      eseguito = principale_.Finestra(grafica) && principale_.Finestra(grafica)->HaProcedura(procedura);
      if (eseguito) {
        // Selects one option and clears the others: with a.colonna equal to 2, only option 2 ends
        // up true. The window is called after that, with the new choice in place.
        for (int i = 0; i <= 4; ++i) s_.Disegno.OpzioniStatoLimite(i) = i == a.colonna;
        principale_.ChiamaProcedura(grafica, procedura, 0);
      }
      break;
    }
    case T::InfoRecenti:
      MostraFinestraTestoVario(principale_, " Per iniziare con Rasolt ", s_.PercorsoFiles + kFileInfoRecenti, true, true);
      break;
  }
  // The outcome stays on show until AggiornamentoControlli puts the usual heading back.
  stato_->setText(QString::fromLatin1(eseguito ? kEseguito : kNonEseguibile));
}

// Brings the status area and the bold nodes into line with the main window. It is also registered
// under its name, so it can be run from outside as a procedure.
void FinestraNavigatore::AggiornamentoControlli() {
  QFont f = dati_->font();
  f.setBold(true);
  dati_->setFont(f);
  grafica_->setFont(f);
  dati_->setText(QString::fromLatin1(TitoloFormChiamante(principale_.FinestraDatiAttiva())));
  grafica_->setText(principale_.Disegno().FinestraGraficaAttiva == FinGrafica2D ? QStringLiteral("2D") : QStringLiteral("3D"));
  stato_->setText(QString::fromLatin1(kFinestreCorrenti));
  for (std::size_t i = 0; i < nodi_.size() && i < elementi_.size(); ++i) {
    const NodoNavigatore& n = nodi_[i];
    // The bar number is checked against 1 to kNumBarre before it is used to look up a button.
    // Nodes of buttons that are not two-state keep their font.
    if (!elementi_[i] || !n.Abilitato || n.Barra < 1 || n.Barra > kNumBarre || !PulsanteSpunta(n.Barra, n.Pulsante)) continue;
    const QAction* b = principale_.Barre() ? principale_.Barre()->Azione(n.Barra, n.Pulsante) : nullptr;
    QFont g = elementi_[i]->font(0);
    // With no bars or no such button the node is shown as not pressed.
    g.setBold(b && b->isChecked());
    elementi_[i]->setFont(0, g);
  }
}

// The colour shows because the title fills its own background, as set in the constructor.
void FinestraNavigatore::ColoreTitolo(bool attiva) {
  QPalette p = titolo_->palette();
  p.setColor(QPalette::Window, attiva ? ColoreTavolozzaQt(14) : QColor(255, 255, 192));
  titolo_->setPalette(p);
}

void FinestraNavigatore::Attivata() {
  ColoreTitolo(true);
  AggiornamentoControlli();
}

// Only the emphasis goes: the window names stay, and AggiornamentoControlli makes them bold again
// on the next activation.
void FinestraNavigatore::Disattivata() {
  ColoreTitolo(false);
  QFont f = dati_->font();
  f.setBold(false);
  dati_->setFont(f);
  grafica_->setFont(f);
}

// With no readable state the tree is left as it is and the message is shown. A partial state is
// applied first and then reported with the same message.
void FinestraNavigatore::CaricaPersonalizzazione() {
  const auto stato = LeggiStatoEspansione(s_.PercorsoFiles + kFilePersonaleNavigatore, nodi_.size());
  if (!stato) {
    MostraCodice(s_, kCodicePersonaleNavigatore);
    return;
  }
  // A short file sets the nodes it has lines for; the later nodes keep their state.
  ApplicaEspansione(stato->Espansi);
  if (!stato->Completo) MostraCodice(s_, kCodicePersonaleNavigatore);
}

// Here a failed write is reported, because the user asked for it; the destructor drops the same
// error silently.
void FinestraNavigatore::SalvaPersonalizzazione() {
  try {
    ScriviStatoEspansione(s_.PercorsoFiles + kFilePersonaleNavigatore, Espansione());
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s_, e);
  }
}

void FinestraNavigatore::CambiaLarghezza() {
  s_.Finestre().Area.BarreMisurate = true;
  // The work area is measured again first, because the next width is worked out from it.
  principale_.MisuraAreaLavoro(false);
  // This is a reference into the window table, so the assignment below is already stored when
  // Disponi lays the windows out.
  int32_t& larghezza = s_.Finestre().StatiFinestre(FinNavigatore).Larghezza;
  larghezza = LarghezzaSuccessivaNavigatore(larghezza, s_.Finestre().Area.LarghezzaAreaLavoro);
  principale_.Disponi(0);
}

void FinestraNavigatore::Ricostruisci() {
  // The navigator is unloaded and loaded again at its new font size, once this call has returned.
  FinestraPrincipale& p = principale_;
  // The timer belongs to the main window and the lambda holds nothing of the navigator, which is
  // closed in the first step and created anew in the second.
  QTimer::singleShot(0, &p, [&p] {
    p.ChiudiFinestra(FinNavigatore);
    p.MostraFinestra(FinNavigatore);
  });
}

// Like Riduci and CaratteriNormali, this changes only the size kept in the session; the new window
// picks it up in its constructor.
void FinestraNavigatore::Ingrandisci() {
  s_.Finestre().DimensioneCaratteriNavigatore = CaratteriIngranditi(s_.Finestre().DimensioneCaratteriNavigatore);
  Ricostruisci();
}

void FinestraNavigatore::Riduci() {
  s_.Finestre().DimensioneCaratteriNavigatore = CaratteriRidotti(s_.Finestre().DimensioneCaratteriNavigatore, s_.Finestre().CaratteriPiccoli);
  Ricostruisci();
}

void FinestraNavigatore::CaratteriNormali() {
  s_.Finestre().DimensioneCaratteriNavigatore = CaratteriStandard(s_.Finestre().CaratteriPiccoli);
  Ricostruisci();
}

bool FinestraNavigatore::eventFilter(QObject* oggetto, QEvent* evento) {
  if (evento->type() == QEvent::Enter) {
    // Over the buttons both rows show; over the tree only the first.
    const bool due = oggetto != albero_ && oggetto != albero_->viewport();
    // Repeats the layout only when the number of rows changes, not each time the mouse passes from
    // one button to the next. The size is the same, so the resize event is made by hand.
    if (due != dueRighe_) {
      dueRighe_ = due;
      QResizeEvent r(size(), size());
      resizeEvent(&r);
    }
  }
  return FinestraFiglia::eventFilter(oggetto, evento);
}

// Places the title and the options side by side at the top, the status area at the bottom and the
// tree between them, then reports the width actually obtained.
void FinestraNavigatore::resizeEvent(QResizeEvent* evento) {
  FinestraFiglia::resizeEvent(evento);
  const double tpp = TwipsPerPixel(this);
  const int rigaPulsanti = kLatoPulsante + 2;
  // Four 20-pixel widgets with three 1-pixel gaps make 83, and the 2 added for the border give 85.
  // A window 300 wide then leaves 215 for the title.
  const int opzioniL = std::max(righeOpzioni_[0]->sizeHint().width(), righeOpzioni_[1]->sizeHint().width()) + 2;
  // Each row takes 22 pixels, so the panel is 22 high with one row and 44 with both.
  const int opzioniH = dueRighe_ ? 2 * rigaPulsanti : rigaPulsanti;
  const int statoH = Pixel(732, tpp);
  const int w = width();
  titolo_->setGeometry(0, 0, std::max(0, w - opzioniL), rigaPulsanti);
  opzioniPannello_->setGeometry(std::max(0, w - opzioniL), 0, opzioniL, opzioniH);
  righeOpzioni_[0]->setGeometry(1, 1, opzioniL - 2, kLatoPulsante);
  righeOpzioni_[1]->setGeometry(1, rigaPulsanti + 1, opzioniL - 2, kLatoPulsante);
  righeOpzioni_[1]->setVisible(dueRighe_);
  // The tree starts at 22 pixels even when two rows show, so the panel must lie on top of it for
  // the second row to be seen.
  opzioniPannello_->raise();
  albero_->setGeometry(0, rigaPulsanti, w, std::max(0, height() - rigaPulsanti - statoH));
  statoPannello_->setGeometry(0, height() - statoH, w, statoH);
  // A width the window could not take (its buttons need room) goes to the table, and the other
  // windows are laid out beside it again.
  if (QWidget* sotto = parentWidget(); sotto && sotto->isVisible() && !sotto->isMinimized() && !sotto->isMaximized()) {
    StatoFinestra& stato = s_.Finestre().StatiFinestre(FinNavigatore);
    const int32_t larghezza = CLng(Twips(sotto->width(), tpp));
    // Differences of up to one pixel are rounding between pixels and twips. At 15 twips per pixel,
    // 134 pixels are 2010, which counts as equal to a stored 2004, while 140 pixels are 2100 and
    // replace it. Without this margin, each layout could resize the window and ask for another.
    if (std::abs(larghezza - stato.Larghezza) > tpp) {
      stato.Larghezza = larghezza;
      // Queued so that the layout does not start inside a resize. It is tied to this window, so it
      // is dropped if the navigator goes first.
      QTimer::singleShot(0, this, [this] { principale_.Disponi(0); });
    }
  }
}

}  // namespace rasolt
