/*
 * Runs two storey tools in one frame. The window number picks GrigliaInterventi or
 * GrigliaRinforzi, owned through logica_, with a typed pointer beside it for the calls they do not
 * share. A toolbar click stores the grid's position in the logic, runs the command, then redraws
 * and restores the position. Esci, Disattivata and RegistraModifiche all lead out of the window;
 * uscita_ lets just the first of them act, and the closing itself waits for the event loop.
 */
#include "editors/elements/ui/finestra_pareti_piano.h"

#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "drawing/aggiornamento.h"
#include "editors/walls/ui/dialogo_selezione.h"
#include "editors/walls/ui/finestra_dati.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/qt/griglia_qt.h"
#include "platform/qt/twips.h"
#include "platform/servizi_ui.h"

namespace rasolt {
namespace {

// One toolbar button: `indice` is its 1-based place on the bar, and `testo`, in UTF-8, serves as
// both caption and tooltip.
struct Bottone {
  int indice;
  const char* testo;
  QStyle::StandardPixmap icona;  // a standard picture of the style
};

}  // namespace

// Exactly one of interventi_ and rinforzi_ is set, and the other stays null; later code tells the
// two tools apart by that. Any number other than kInterventi gives the reinforcements.
FinestraPianoPareti::FinestraPianoPareti(ContestoFinestre contesto, int numero, std::function<void(int)> info,
                                         std::function<void(const std::string&)> manuale)
    : FinestraFiglia(numero), c_(std::move(contesto)), manuale_(std::move(manuale)) {
  if (numero == kInterventi) {
    auto g = std::make_unique<GrigliaInterventi>(c_.s);
    // The plain pointer is taken before the move. Moving the unique_ptr hands over ownership but
    // leaves the object where it is, so the pointer stays valid as long as logica_.
    interventi_ = g.get();
    interventi_->MostraInfo = std::move(info);
    logica_ = std::move(g);
  } else {
    auto g = std::make_unique<GrigliaRinforzi>(c_.s);
    rinforzi_ = g.get();
    rinforzi_->Ridisegna = [this] {
      if (!c_.disegno) return;
      AggiornaGrafica3D(c_.s, *c_.disegno);
      AggiornaGrafica2D(c_.s, *c_.disegno);
    };
    logica_ = std::move(g);
  }
  logica_->DialogoSelezione = [this](CriteriScelti& scelti) { return SelezionaElementi(window(), true, scelti); };
  // Paired with the call in the destructor, which turns the main toolbars on again.
  if (c_.abilitaBarre) c_.abilitaBarre(false);
  barra_ = new QToolBar(this);
  barra_->setObjectName(QStringLiteral("Toolbar1"));
  griglia_ = new GrigliaQt(*logica_, c_.s.PercorsoFiles, this);
  griglia_->SuCellaCambiata = [this](int, int) { logica_->Posizione = griglia_->LeggiPosizione(); };
  barra_->setMovable(false);
  // eventFilter compares against barra_, so the filter is installed only after that member is set.
  barra_->installEventFilter(this);
  // The menus are there, switched off: the window works through its toolbar.
  for (const char* titolo : {"&File", "&Esegui", "&Opzioni", "&Esperto", "Fi&nestra", "&?"}) {
    auto* m = new QMenu(QString::fromUtf8(titolo), this);
    m->menuAction()->setEnabled(false);
    AggiungiMenu(m);
  }
  CostruisciBarra();
  // The data window's minimum does not count this toolbar, whose height is added so that the grid
  // keeps its room.
  setMinimumSize(MinimoFinestraDati(this, c_.s) + QSize(0, barra_->sizeHint().height()));
  // The rows are loaded first, so that the position then set finds its cell.
  Mostra();
  griglia_->ImpostaPosizione(logica_->Posizione);
}

FinestraPianoPareti::~FinestraPianoPareti() {
  if (rinforzi_) {
    // The hook is emptied first, so no redraw starts through a window that is being destroyed.
    // Scarica may already have run in Esci or Disattivata, so it has to bear a second call.
    rinforzi_->Ridisegna = {};
    rinforzi_->Scarica();
  }
  if (c_.abilitaBarre) c_.abilitaBarre(true);
}

QWidget* FinestraPianoPareti::Griglia() { return griglia_->Vista(); }

// Separators, index 0 and indices out of range give null. The highest button is 19, so the vector
// has 20 places: 4 falls on a separator and 20 is past the end, and both return null.
QAction* FinestraPianoPareti::Pulsante(int indice) const {
  return indice >= 0 && indice < static_cast<int>(pulsanti_.size()) ? pulsanti_[static_cast<std::size_t>(indice)]
                                                                     : nullptr;
}

void FinestraPianoPareti::CostruisciBarra() {
  const bool interventi = interventi_ != nullptr;
  // Indices as the toolbar numbers its buttons; the missing ones are separators.
  const std::vector<Bottone> bottoni =
      interventi ? std::vector<Bottone>{{2, "Seleziona", QStyle::SP_FileDialogContentsView},
                                        {3, "Deseleziona", QStyle::SP_DialogResetButton},
                                        {5, "Piano Superiore", QStyle::SP_ArrowUp},
                                        {6, "Piano Inferiore", QStyle::SP_ArrowDown},
                                        {7, "Ultimo Piano", QStyle::SP_MediaSkipForward},
                                        {8, "Piano 1", QStyle::SP_MediaSkipBackward},
                                        {10, "Unifica seguenti", QStyle::SP_ArrowRight},
                                        {11, "Unifica selezione", QStyle::SP_FileDialogListView},
                                        {12, "Annulla Interventi", QStyle::SP_TrashIcon},
                                        {14, "Informazioni", QStyle::SP_MessageBoxInformation},
                                        {17, "Chiudi", QStyle::SP_DialogCancelButton},
                                        {19, "Conferma e chiudi", QStyle::SP_DialogOkButton}}
                 : std::vector<Bottone>{{2, "Documentazione sull'uso di FRP", QStyle::SP_FileDialogInfoView},
                                        {3, "Guida all'uso dei Rinforzi Pareti", QStyle::SP_DialogHelpButton},
                                        {5, "Seleziona", QStyle::SP_FileDialogContentsView},
                                        {6, "Deseleziona", QStyle::SP_DialogResetButton},
                                        {8, "Piano Superiore", QStyle::SP_ArrowUp},
                                        {9, "Piano Inferiore", QStyle::SP_ArrowDown},
                                        {10, "Ultimo Piano", QStyle::SP_MediaSkipForward},
                                        {11, "Piano 1", QStyle::SP_MediaSkipBackward},
                                        {13, "Unifica seguenti", QStyle::SP_ArrowRight},
                                        {14, "Unifica selezione", QStyle::SP_FileDialogListView},
                                        {17, "Chiudi", QStyle::SP_DialogCancelButton},
                                        {19, "Conferma e chiudi", QStyle::SP_DialogOkButton}};
  // The list must be in ascending order, since its last entry sets the length of the bar.
  const int ultimo = bottoni.back().indice;
  pulsanti_.assign(static_cast<std::size_t>(ultimo + 1), nullptr);
  std::size_t k = 0;
  // Walks the places and takes the next button when its index matches. For the interventions, 1 is
  // a separator, 2 and 3 are buttons, 4 is a separator, and 15 and 16 give two in a row. An index
  // out of order would never match, and it would block all the buttons after it.
  for (int i = 1; i <= ultimo; ++i) {
    if (k >= bottoni.size() || bottoni[k].indice != i) {
      barra_->addSeparator();
      continue;
    }
    const QString testo = QString::fromUtf8(bottoni[k].testo);
    QAction* a = barra_->addAction(style()->standardIcon(bottoni[k].icona), testo);
    a->setToolTip(testo);
    a->setObjectName(QStringLiteral("Pulsante%1").arg(i));
    pulsanti_[static_cast<std::size_t>(i)] = a;
    ++k;
  }
  // The pointer over a button (or a gap) writes the hint of the button found by the widths.
  for (QAction* a : barra_->actions())
    if (QWidget* w = barra_->widgetForAction(a)) {
      // With this attribute Qt sends hover moves while no mouse button is pressed; eventFilter
      // relies on them for the hints.
      w->setAttribute(Qt::WA_Hover);
      w->installEventFilter(this);
    }
  // Wraps every button's action. `indice` must belong to a real button, because connect needs a
  // non-null action. The position is read from the grid before `f`, so the command works on the
  // cell the user sees, and is written back after the redraw because `f` may have changed it. Once
  // `f` has started the exit, nothing is redrawn.
  const auto su = [this](int indice, std::function<void()> f) {
    connect(Pulsante(indice), &QAction::triggered, this, [this, f = std::move(f)] {
      logica_->Posizione = griglia_->LeggiPosizione();
      f();
      if (uscita_) return;
      Mostra();
      griglia_->ImpostaPosizione(logica_->Posizione);
    });
  };
  // For example Seleziona is 2 or 2 + 3 = 5, and Piano Superiore is 5 or 5 + 3 = 8.
  const int d = interventi ? 0 : 3;  // the reinforcements' buttons sit three places on
  su(2 + d, [this] { logica_->Seleziona(); });
  su(3 + d, [this] {
    griglia_->PulisciSelezioneColonne();
    logica_->Deseleziona();
  });
  // Copied into the handler when the bar is built, so "Ultimo Piano" goes to the last storey
  // counted at that moment.
  const int n = c_.s.modello.NumPiani();
  // The target is worked out at the click from the storey then shown. No limit is applied here;
  // Mostra turns the button off by the flags of StatoPiani.
  su(5 + d, [this] { logica_->SpostaPiano(logica_->PianoVisualizzato() + 1); });
  su(6 + d, [this] { logica_->SpostaPiano(logica_->PianoVisualizzato() - 1); });
  su(7 + d, [this, n] { logica_->SpostaPiano(n); });
  su(8 + d, [this] { logica_->SpostaPiano(1); });
  const int unifica = interventi ? 10 : 13;
  // true unifies the rows that follow, false the selected ones. The handlers below copy this
  // lambda, as the local one ends with the method.
  const auto unisci = [this](bool seguenti) {
    if (interventi_) interventi_->Unifica(seguenti);
    else rinforzi_->Unifica(seguenti);
  };
  su(unifica, [unisci] { unisci(true); });
  su(unifica + 1, [unisci] { unisci(false); });
  if (interventi) {
    su(12, [this] { interventi_->AnnullaInterventi(); });
    su(14, [this] { interventi_->Informazioni(); });
  } else {
    su(2, [this] { if (manuale_) manuale_("TecInn"); });
    su(3, [this] { if (manuale_) manuale_("Completo"); });
  }
  su(17, [this] { Esci(false); });
  su(19, [this] { Esci(true); });
}

// The logic is refreshed before the caption, the view and the button states, which all depend on
// the storey it shows.
void FinestraPianoPareti::Mostra() {
  logica_->Mostra();
  setWindowTitle(QString::fromStdString(logica_->Didascalia()));
  griglia_->Ricarica();
  const auto stato = logica_->StatoPiani();
  const int d = interventi_ ? 0 : 3;
  // The four flags follow the order of the buttons: up, down, last, first. Flag 0 goes to button 5
  // for the interventions and to 8 for the reinforcements, flag 3 to 8 and 11.
  for (int k = 0; k < 4; ++k)
    if (QAction* a = Pulsante(5 + d + k)) a->setEnabled(stato[static_cast<std::size_t>(k)]);
}

void FinestraPianoPareti::Esci(bool conferma) {
  if (uscita_) return;
  // Set before the logic is called, so that a deactivation or a second click arriving meanwhile
  // returns at once and cannot confirm edits that are being dropped.
  uscita_ = true;
  if (interventi_) conferma ? interventi_->Conferma() : interventi_->Chiudi();
  if (rinforzi_) {
    conferma ? rinforzi_->Conferma() : rinforzi_->Chiudi();
    rinforzi_->Scarica();
  }
  // Closed once the command that asked for it has returned.
  QTimer::singleShot(0, this, [this] {
    // The timer has the window as its context object, so Qt drops the call if the window is
    // destroyed first.
    if (c_.chiudi) c_.chiudi(Numero());
  });
}

void FinestraPianoPareti::Attivata() {
  // An activation between the exit and the delayed close must not reload the grid.
  if (uscita_) return;
  Mostra();
  griglia_->ImpostaPosizione(logica_->Posizione);
}

void FinestraPianoPareti::Disattivata() {
  if (uscita_) return;
  // The position is saved first, while the grid still shows the rows it refers to.
  logica_->Posizione = griglia_->LeggiPosizione();
  uscita_ = true;
  // Leaving the interventions counts as OK, so that their edits are marked; the reinforcements'
  // edits stay and the change hook runs as the window goes.
  if (interventi_) interventi_->Conferma();
  if (rinforzi_) rinforzi_->Scarica();
  QTimer::singleShot(0, this, [this] {
    if (c_.chiudi) c_.chiudi(Numero());
  });
}

// Recording the changes also ends the window: after the base class has done its part, it leaves
// just as when another window is activated.
void FinestraPianoPareti::RegistraModifiche() {
  FinestraFiglia::RegistraModifiche();
  Disattivata();
}

// With widths 10, 20, 30, x = 9 gives 0, x = 10 gives 1 because the sum must exceed x, and x = 60
// gives -1. An empty list also gives -1, while a negative x falls on the first button.
int PulsanteSottoPuntatore(const std::vector<int>& larghezze, int x) {
  int somma = 0;
  for (std::size_t i = 0; i < larghezze.size(); ++i) {
    somma += larghezze[i];
    if (somma > x) return static_cast<int>(i);
  }
  return -1;
}

void FinestraPianoPareti::Suggerimento(int x) {
  // Each button's width reaches to the next one, so the bar's spacing counts with the button.
  std::vector<QWidget*> widget;
  std::vector<QAction*> azioni;
  for (QAction* a : barra_->actions())
    if (QWidget* w = barra_->widgetForAction(a); w && w->isVisible()) {
      // Hidden widgets are left out, and both vectors grow together, so an index found among the
      // widths also picks the right action.
      widget.push_back(w);
      azioni.push_back(a);
    }
  if (widget.empty()) return;
  std::vector<int> larghezze;
  for (std::size_t k = 0; k < widget.size(); ++k)
    larghezze.push_back(k + 1 < widget.size() ? widget[k + 1]->x() - widget[k]->x() : widget[k]->width());
  // x is counted from the first visible button. With buttons at 4, 30 and 60 and the last 24 wide,
  // the widths are 26, 30, 24; x = 29 becomes 25 and falls on the first.
  const int i = PulsanteSottoPuntatore(larghezze, x - widget.front()->x());
  // Past the last button the status bar keeps its text, whereas a separator or a disabled button
  // blanks it.
  if (i < 0) return;
  const QAction* a = azioni[static_cast<std::size_t>(i)];
  if (a->isSeparator() || a->toolTip().isEmpty() || !a->isEnabled()) {
    c_.s.UI().BarraDiStato(" ", 0, 15, false);
    return;
  }
  // A two-state button in blue, bold while pressed; any other in black.
  const std::string testo = " " + a->toolTip().toStdString() + " ";
  if (a->isCheckable()) c_.s.UI().BarraDiStato(testo, 1, 15, a->isChecked());
  else c_.s.UI().BarraDiStato(testo, 0, 15, false);
}

// Only watches: the event always goes on to the base class, so the buttons keep working as usual.
bool FinestraPianoPareti::eventFilter(QObject* oggetto, QEvent* evento) {
  auto* w = qobject_cast<QWidget*>(oggetto);
  if (w && (w == barra_ || w->parentWidget() == barra_)) {
    QPoint p;
    bool mosso = true;
    if (evento->type() == QEvent::HoverMove) p = static_cast<QHoverEvent*>(evento)->position().toPoint();
    else if (evento->type() == QEvent::MouseMove) p = static_cast<QMouseEvent*>(evento)->position().toPoint();
    else mosso = false;
    // A button reports the pointer in its own coordinates, which are mapped to the bar's because
    // Suggerimento measures along the whole bar.
    if (mosso) Suggerimento(w == barra_ ? p.x() : w->mapTo(barra_, p).x());
  }
  return FinestraFiglia::eventFilter(oggetto, evento);
}

void FinestraPianoPareti::resizeEvent(QResizeEvent* e) {
  FinestraFiglia::resizeEvent(e);
  const int h = barra_->sizeHint().height();
  barra_->setGeometry(0, 0, width(), h);
  // With a toolbar 40 high, the grid starts at 44 and is 46 shorter than the window, which leaves
  // 2 pixels free below it. In a window lower than that the height stops at 0.
  const int sopra = static_cast<int>(std::lround(1.1 * h));
  griglia_->setGeometry(0, sopra, width(), std::max(0, height() - static_cast<int>(std::lround(1.15 * h))));
  // The current cell stays in sight.
  QTableView* v = griglia_->Vista();
  // There may be no current cell yet, and then there is nothing to scroll to.
  if (v->currentIndex().isValid()) v->scrollTo(v->currentIndex());
}

// Done when shown, because the frame is looked up as the parent; outside a QMdiSubWindow nothing
// is changed.
void FinestraPianoPareti::showEvent(QShowEvent* e) {
  FinestraFiglia::showEvent(e);
  // No close box; the window fills the data zone at the left of the work area.
  if (auto* sotto = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    sotto->setWindowFlags(sotto->windowFlags() & ~Qt::WindowCloseButtonHint);
    const double tpp = TwipsPerPixel(this);
    const AreaFinestre& a = c_.s.Finestre().Area;
    // The zone is stored in twips and converted with this window's own ratio. While its width or
    // height is still 0 the frame keeps the geometry it has.
    if (a.LarghezzaAreaLavoro > 0 && a.AltezzaZonaDati > 0)
      sotto->setGeometry(0, Pixel(a.TopZonaDati, tpp), Pixel(a.LarghezzaAreaLavoro, tpp), Pixel(a.AltezzaZonaDati, tpp));
  }
}

}  // namespace rasolt
