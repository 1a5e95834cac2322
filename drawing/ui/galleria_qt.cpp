/*
 * Shows the pictures of a project's output folder one at a time, with step buttons, two pick lists
 * and a timed slide show. Choosing a project refills the image list; g_ keeps the position in it,
 * and after a move the picture, caption and counter are refreshed from g_. During the slide show
 * one timer changes the picture while a faster one moves the progress bar. Project, interval,
 * place and size are kept in the session's window state, which the constructor reads and Scarica
 * updates on closing, so the session must outlive the window.
 */
#include "drawing/ui/galleria_qt.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "drawing/ui/casella_numerica.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/numeri.h"
#include "platform/qt/twips.h"
#include "platform/servizi_ui.h"

namespace rasolt {

namespace {

QString Q(const std::string& t) { return QString::fromStdString(t); }

// Buttons are numbered from 1, so the tables indexed by button have one more entry and leave entry
// 0 unused.
constexpr int kNumPulsanti = 13;
// Must match the position of the slide show's entry in both the tooltip and the icon tables.
constexpr int kSequenza = 12;
// At 96 dpi a pixel is 15 twips, so the lists are about 50 pixels high and the window at least 200
// wide.
constexpr int kAltezzaElenchi = 756;  // twips
constexpr int kLarghezzaMinima = 3000;
// The tooltips of the toolbar's buttons 1..13 (empty for the spacers).
const char* const kSuggerimenti[kNumPulsanti + 1] = {"",
                                                     "",
                                                     "Apri Elenchi Progetti e Immagini",
                                                     "Chiudi Elenchi",
                                                     "",
                                                     "Copia negli Appunti",
                                                     "",
                                                     "Prima Immagine",
                                                     "Immagine Precedente",
                                                     "Immagine Successiva",
                                                     "Ultima Immagine",
                                                     "",
                                                     "Sequenza automatica",
                                                     ""};

// The picture standing for a folder without pictures when Files/Assente.bmp cannot be read.
QImage Assente() {
  QImage i(240, 120, QImage::Format_RGB32);
  i.fill(QColor(236, 236, 236));
  QPainter p(&i);
  p.setPen(QColor(128, 128, 128));
  // An outline drawn with a one-pixel pen covers one pixel more than the size given, so 239 by 119
  // runs along the very edge of the 240 by 120 picture.
  p.drawRect(0, 0, 239, 119);
  p.drawText(i.rect(), Qt::AlignCenter, QStringLiteral("Nessuna immagine"));
  return i;
}

}  // namespace

FinestraGalleria::FinestraGalleria(Sessione& s, QWidget* principale, std::function<void(int)> controlla)
    : QWidget(principale, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::WindowMinMaxButtonsHint),
      s_(s) {
  // Closing destroys the window, so whoever keeps a pointer to it needs one that notices the
  // destruction.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral(" Galleria"));
  Costruisci();
  // Place from the window table, inside the work area.
  if (controlla) controlla(15);
  StatoFinestra& st = s_.Finestre().StatiFinestre(15);
  const double tpp = TwipsPerPixel(this);
  QPoint origine = principale ? principale->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
  // A saved width or height of zero or less means there is no place to restore, and a fixed size
  // and offset are used.
  if (st.Larghezza > 0 && st.Altezza > 0) {
    resize(std::max(Pixel(st.Larghezza, tpp), Pixel(kLarghezzaMinima, tpp)), Pixel(st.Altezza, tpp));
    // With the Tool flag the window is top-level in spite of its parent, so move takes screen
    // coordinates, while the saved ones are relative to the main window's corner.
    move(origine + QPoint(Pixel(st.Sinistra, tpp), Pixel(st.Sopra, tpp)));
  } else {
    resize(640, 480);
    move(origine + QPoint(40, 40));
  }
  st.Aperta = true;
  CaricaListaProgetti();
  s_.Finestre().ProgettoGalleria = ProgettoGalleriaIniziale(s_.Finestre().ProgettoGalleria, s_.NomeProgetto);
  // The names are read back from the list widget, so that the position found is a row of the list
  // as it is shown.
  const std::vector<std::string> progetti = [&] {
    std::vector<std::string> v;
    for (int i = 0; i < lstProgetti_->count(); ++i) v.push_back(lstProgetti_->item(i)->text().toStdString());
    return v;
  }();
  const int k = PosizioneProgettoGalleria(progetti, s_.Finestre().ProgettoGalleria);
  lstProgetti_->setCurrentRow(k);
  // A negative position means the project is not in the list, which then shows no selection.
  if (k < 0) lstProgetti_->clearSelection();
  // Selecting a row from code does not raise itemClicked, so the images have to be loaded here.
  CaricaListaImmagini();
  txtIntervallo_->ImpostaTesto(Testo(s_.Finestre().IntervalloSequenza));
  // Cleared last: while it is set, resizeEvent and the list clicks return early, so they start
  // working only once the lists are filled.
  inCaricamento_ = false;
}

// Covers a window destroyed without being closed; after a normal close the second call does
// nothing.
FinestraGalleria::~FinestraGalleria() { Scarica(); }

// Creates the widgets and timers and connects them. It must run before the constructor fills the
// lists or the interval box, and it leaves both timers stopped.
void FinestraGalleria::Costruisci() {
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  barra_ = new QToolBar(this);
  barra_->setIconSize(QSize(16, 16));
  l->addWidget(barra_);
  const QStyle* st = style();
  const QIcon icone[kNumPulsanti + 1] = {QIcon(),
                                         QIcon(),
                                         st->standardIcon(QStyle::SP_FileDialogDetailedView),
                                         st->standardIcon(QStyle::SP_DialogCloseButton),
                                         QIcon(),
                                         st->standardIcon(QStyle::SP_DialogSaveButton),
                                         QIcon(),
                                         st->standardIcon(QStyle::SP_MediaSkipBackward),
                                         st->standardIcon(QStyle::SP_MediaSeekBackward),
                                         st->standardIcon(QStyle::SP_MediaSeekForward),
                                         st->standardIcon(QStyle::SP_MediaSkipForward),
                                         QIcon(),
                                         st->standardIcon(QStyle::SP_MediaPlay),
                                         QIcon()};
  // Entry 0 stays null, which is why RiattivaBottoni tests each pointer.
  pulsanti_.assign(kNumPulsanti + 1, nullptr);
  for (int i = 1; i <= kNumPulsanti; ++i) {
    if (kSuggerimenti[i][0] == '\0') {
      // Buttons without a command keep their place as a gap.
      auto* a = barra_->addSeparator();
      pulsanti_[static_cast<std::size_t>(i)] = a;
      continue;
    }
    QAction* a = barra_->addAction(icone[i], QString(), this, [this, i] { Comando(i); });
    a->setToolTip(QString::fromUtf8(kSuggerimenti[i]));
    // Only the slide-show button keeps an on/off state.
    a->setCheckable(i == kSequenza);
    pulsanti_[static_cast<std::size_t>(i)] = a;
    // The index stored on the tool button tells eventFilter whose hint to show when the mouse
    // enters it.
    if (QWidget* w = barra_->widgetForAction(a)) {
      w->setProperty("pulsante", i);
      w->installEventFilter(this);
    }
  }
  txtIntervallo_ = new CasellaNumerica;
  txtIntervallo_->setFixedWidth(28);
  QFont piccolo = txtIntervallo_->font();
  piccolo.setPointSizeF(7);
  txtIntervallo_->setFont(piccolo);
  txtIntervallo_->setToolTip(QStringLiteral("Tempo (\") di visualizzazione nella sequenza"));
  txtIntervallo_->Ammesso = [](char c, std::size_t n, bool sel) { return TastoIntervalloSequenza(c, n, sel); };
  txtIntervallo_->SuInvio = [this] { ConfermaIntervallo(); };
  txtIntervallo_->SuUscita = [this] { ConfermaIntervallo(); };
  // Esc drops the typed text by writing back the interval held in the session, which is left
  // unchanged.
  txtIntervallo_->SuEsc = [this] { txtIntervallo_->ImpostaTesto(Testo(s_.Finestre().IntervalloSequenza)); };
  barra_->addWidget(txtIntervallo_);
  txtEtichetta_ = new QLineEdit(QStringLiteral(" 0 / 0"));
  txtEtichetta_->setReadOnly(true);
  txtEtichetta_->setFrame(false);
  txtEtichetta_->setFixedWidth(70);
  txtEtichetta_->setStyleSheet(QStringLiteral("QLineEdit { color: #000080; background: transparent; }"));
  txtEtichetta_->setToolTip(QStringLiteral("Numero dell'Immagine visualizzata"));
  barra_->addWidget(txtEtichetta_);
  // The stretching blank widget pushes the progress bar to the right end of the toolbar.
  auto* spazio = new QWidget;
  spazio->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  barra_->addWidget(spazio);
  prbSequenza_ = new QProgressBar;
  prbSequenza_->setFixedWidth(120);
  prbSequenza_->setTextVisible(false);
  prbSequenza_->setToolTip(QStringLiteral("Tempo di visualizzazione dell'immagine corrente"));
  // A widget inside a toolbar is shown and hidden through its action, not directly. That is why
  // the bar is hidden here by the action addWidget returns, and why later code looks that action
  // up again with widgetForAction.
  barra_->addWidget(prbSequenza_)->setVisible(false);
  barra_->installEventFilter(this);

  area_ = new QScrollArea(this);
  area_->setAlignment(Qt::AlignCenter);
  area_->setFrameShape(QFrame::NoFrame);
  area_->setBackgroundRole(QPalette::Window);
  picDis_ = new QLabel;
  picDis_->setScaledContents(false);
  area_->setWidget(picDis_);
  l->addWidget(area_, 1);

  // The lists are children of the window but not part of its layout: they lie over the picture,
  // and resizeEvent places them.
  lstProgetti_ = new QListWidget(this);
  lstImmagini_ = new QListWidget(this);
  lstProgetti_->setStyleSheet(QStringLiteral("QListWidget { background: #FFFFC0; }"));
  lstImmagini_->setStyleSheet(QStringLiteral("QListWidget { background: #C0FFC0; }"));
  for (QListWidget* e : {lstProgetti_, lstImmagini_}) e->hide();
  connect(lstProgetti_, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) {
    if (inCaricamento_ || !i) return;
    s_.Finestre().ProgettoGalleria = i->text().toStdString();
    CaricaListaImmagini();
  });
  connect(lstImmagini_, &QListWidget::itemClicked, this, [this](QListWidgetItem*) {
    if (inCaricamento_) return;
    // A row that Scegli refuses leaves the picture, caption and counter as they are.
    if (!g_.Scegli(lstImmagini_->currentRow())) return;
    MostraFile();
    txtEtichetta_->setText(Q(g_.Etichetta()));
    setWindowTitle(Q(g_.Didascalia(s_.Finestre().ProgettoGalleria, true)));
  });

  tmrTempo_ = new QTimer(this);
  tmrTempo_->setInterval(100);
  connect(tmrTempo_, &QTimer::timeout, this, &FinestraGalleria::TickTempo);
  tmrGalleria_ = new QTimer(this);
  connect(tmrGalleria_, &QTimer::timeout, this, &FinestraGalleria::TickGalleria);
}

// Gives null for an index outside 1..13; a gap in the toolbar still gives its separator action.
QAction* FinestraGalleria::Pulsante(int indice) const {
  return indice >= 1 && indice <= kNumPulsanti ? pulsanti_[static_cast<std::size_t>(indice)] : nullptr;
}

// The project name goes into the path as it stands, so CaricaListaImmagini tests it with
// NomeSemplice before listing the folder.
std::string FinestraGalleria::Cartella() const { return s_.PercorsoOutput + s_.Finestre().ProgettoGalleria + "/"; }

void FinestraGalleria::CaricaListaProgetti() {
  lstProgetti_->clear();
  for (const std::string& n : ElencoProgettiGalleria(s_.PercorsoProgetti)) lstProgetti_->addItem(Q(n));
}

// Refills g_ first, then the list widget from g_, so that rows and positions agree. With no images
// it still calls MostraFile, so the substitute picture replaces the one left from the previous
// project.
void FinestraGalleria::CaricaListaImmagini() {
  lstImmagini_->clear();
  // A project name that is not a simple name lists nothing rather than another folder.
  g_.Elenca(NomeSemplice(s_.Finestre().ProgettoGalleria) ? ElencoImmaginiGalleria(Cartella()) : std::vector<std::string>{});
  for (const std::string& n : g_.Immagini()) lstImmagini_->addItem(Q(n));
  if (g_.IndiceImmagine() > 0) lstImmagini_->setCurrentRow(0);
  MostraFile();
  setWindowTitle(Q(g_.Didascalia(s_.Finestre().ProgettoGalleria, false)));
  txtEtichetta_->setText(Q(g_.Etichetta()));
}

// Brings the list, picture, caption and counter in line with g_, and is to be called after g_ has
// moved. Positions in g_ count from 1 and rows from 0, so picture 3 selects row 2.
void FinestraGalleria::CambiaImmagine() {
  lstImmagini_->setCurrentRow(g_.IndiceImmagine() - 1);
  MostraFile();
  setWindowTitle(Q(g_.Didascalia(s_.Finestre().ProgettoGalleria, true)));
  txtEtichetta_->setText(Q(g_.Etichetta()));
}

// Loads the current picture into immagine_ and shows it. The fallback goes in steps: the picture's
// own file, then Assente.bmp, then the drawn substitute, so there is something to display in each
// case.
void FinestraGalleria::MostraFile() {
  // Emptied first, so that a null image further down means either no current picture or one that
  // could not be read.
  immagine_ = QImage();
  std::string file;
  if (g_.IndiceImmagine() > 0) {
    file = FileImmagineGalleria(Cartella(), g_.NomeImmagine());
    immagine_ = LeggiImmagineGalleria(file);
    // Only an unreadable picture is reported; an empty list goes silently to the substitute. When
    // no path was found, the message names the folder and the image instead.
    if (immagine_.isNull())
      s_.UI().BarraDiStato("Immagine non leggibile: " + (file.empty() ? Cartella() + g_.NomeImmagine() : file),
                           Colore::Nero, Colore::GialloChiaro, false);
  }
  if (immagine_.isNull()) {
    immagine_ = LeggiImmagineGalleria(s_.PercorsoFiles + "Assente.bmp");
    if (immagine_.isNull()) immagine_ = Assente();
  }
  picDis_->setPixmap(QPixmap::fromImage(immagine_));
  // The scroll area does not resize its widget by itself, so the label must take the picture's
  // size for the scroll bars to fit it.
  picDis_->resize(immagine_.size());
}

void FinestraGalleria::Comando(int indice) {
  // Clicking a toolbar button does not take the focus from the interval box, so a value just typed
  // would otherwise not be stored yet when the slide show starts.
  ConfermaIntervallo();
  switch (indice) {
    case 2:
      lstProgetti_->show();
      lstImmagini_->show();
      lstProgetti_->raise();
      lstImmagini_->raise();
      // The null event asks only for the lists to be placed, without the base class handling.
      resizeEvent(nullptr);
      break;
    case 3:
      lstProgetti_->hide();
      lstImmagini_->hide();
      break;
    case 5:
      QApplication::clipboard()->clear();
      // Copies what is on display, at its full size; that may be the substitute picture.
      QApplication::clipboard()->setImage(immagine_);
      break;
    case 7:
      // The step methods return false when there is nothing to change, which spares reading the
      // file again.
      if (g_.Prima()) CambiaImmagine();
      break;
    case 8:
      if (g_.Precedente()) CambiaImmagine();
      break;
    case 9:
      if (g_.Successiva()) CambiaImmagine();
      break;
    case 10:
      if (g_.Ultima()) CambiaImmagine();
      break;
    case kSequenza: CommutaSequenza(); break;
    default: break;
  }
  // Qt has already flipped the button on the click, so it is set back to the real state in case
  // the slide show did not start.
  pulsanti_[kSequenza]->setChecked(g_.SequenzaAttiva());
}

// Starts or stops the slide show. When g_ refuses the change, buttons and timers stay untouched;
// otherwise the new state of g_ decides which branch runs.
void FinestraGalleria::CommutaSequenza() {
  if (!g_.CommutaSequenza(s_.Finestre().IntervalloSequenza)) return;
  if (g_.SequenzaAttiva()) {
    // The slide-show button stays enabled, as it is the one that stops the sequence.
    for (int i = 1; i <= kNumPulsanti; ++i)
      if (i != kSequenza) pulsanti_[static_cast<std::size_t>(i)]->setEnabled(false);
    // While the box is disabled ConfermaIntervallo returns at once, so the interval cannot change
    // under the running timer.
    txtIntervallo_->setEnabled(false);
    lstProgetti_->hide();
    lstImmagini_->hide();
    // The bar counts in tenths, to match the ten ticks a second of tmrTempo_.
    prbSequenza_->setRange(0, g_.Massimo() * 10);
    prbSequenza_->setValue(0);
    for (QAction* a : barra_->actions())
      if (barra_->widgetForAction(a) == prbSequenza_) a->setVisible(true);
    // The interval is in seconds and the timer wants milliseconds: 5 becomes 5000.
    tmrGalleria_->setInterval(s_.Finestre().IntervalloSequenza * 1000);
    tmrTempo_->start();
    tmrGalleria_->start();
  } else {
    tmrTempo_->stop();
    tmrGalleria_->stop();
    RiattivaBottoni();
  }
}

// Undoes what the start disabled and hides the progress bar. The lists stay hidden until button 2
// opens them again.
void FinestraGalleria::RiattivaBottoni() {
  for (QAction* a : pulsanti_)
    if (a) a->setEnabled(true);
  txtIntervallo_->setEnabled(true);
  for (QAction* a : barra_->actions())
    if (barra_->widgetForAction(a) == prbSequenza_) a->setVisible(false);
}

void FinestraGalleria::TickTempo() {
  // A tick of 100 ms adds 0.1 seconds; when Avanzamento gives 2.3 the bar stands at 23.
  g_.AvanzaTempo(tmrTempo_->interval() / 1000.0);
  prbSequenza_->setValue(static_cast<int>(std::lround(g_.Avanzamento() * 10)));
}

void FinestraGalleria::TickGalleria() {
  // Fills the bar before the next picture is loaded, even if the last small ticks have not
  // arrived; it restarts from zero afterwards.
  prbSequenza_->setValue(prbSequenza_->maximum());
  g_.AvanzaSequenza();
  CambiaImmagine();
  prbSequenza_->setValue(0);
}

// Stores the typed interval and writes the stored value back, so the box shows what
// IntervalloSequenzaDa made of the text. Enter, leaving the box and each toolbar command come
// through here.
void FinestraGalleria::ConfermaIntervallo() {
  if (!txtIntervallo_->isEnabled()) return;
  s_.Finestre().IntervalloSequenza = IntervalloSequenzaDa(txtIntervallo_->Testo());
  txtIntervallo_->ImpostaTesto(Testo(s_.Finestre().IntervalloSequenza));
}

void FinestraGalleria::Suggerimento(int indice) {
  QAction* a = Pulsante(indice);
  if (!a) return;
  const QString t = a->toolTip();
  // A disabled button or a gap blanks the status bar, so the hint of the button visited before
  // does not linger.
  if (t.isEmpty() || !a->isEnabled()) {
    s_.UI().BarraDiStato(" ", Colore::Nero, Colore::Bianco, false);
    return;
  }
  const bool verifica = a->isCheckable();
  s_.UI().BarraDiStato(" " + t.toStdString() + " ", verifica ? 1 : Colore::Nero, Colore::Bianco,
                       verifica && a->isChecked());
}

// Only watches: the event is passed on, so the buttons react as usual. An object without the index
// property gives an invalid value and no hint.
bool FinestraGalleria::eventFilter(QObject* oggetto, QEvent* evento) {
  if (evento->type() == QEvent::Enter) {
    const QVariant i = oggetto->property("pulsante");
    if (i.isValid()) Suggerimento(i.toInt());
  }
  return QWidget::eventFilter(oggetto, evento);
}

void FinestraGalleria::resizeEvent(QResizeEvent* e) {
  // Comando passes null when it opens the lists; there is then no event to hand to the base class.
  if (e) QWidget::resizeEvent(e);
  if (inCaricamento_) return;
  const double tpp = TwipsPerPixel(this);
  const int minimo = Pixel(kLarghezzaMinima, tpp);
  // This resize can call resizeEvent again, but the width then equals the minimum and the test no
  // longer holds.
  if (width() < minimo) resize(minimo, height());
  const int meta = width() / 2;
  const int top = barra_->height();
  const int h = Pixel(kAltezzaElenchi, tpp);
  lstProgetti_->setGeometry(0, top, meta, h);
  // The second list takes the remainder, so an odd width leaves no gap: 641 pixels split into 320
  // and 321.
  lstImmagini_->setGeometry(meta, top, width() - meta, h);
}

// Stops the timers and saves the window's place, once only: closeEvent and the destructor both
// call it, and the flag makes the first call the one that counts.
void FinestraGalleria::Scarica() {
  if (scaricata_) return;
  scaricata_ = true;
  tmrTempo_->stop();
  tmrGalleria_->stop();
  StatoFinestra& st = s_.Finestre().StatiFinestre(15);
  const double tpp = TwipsPerPixel(this);
  const QPoint origine = parentWidget() ? parentWidget()->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
  st.Aperta = false;
  st.Larghezza = static_cast<int32_t>(std::lround(Twips(width(), tpp)));
  st.Altezza = static_cast<int32_t>(std::lround(Twips(height(), tpp)));
  // The reverse of the constructor's placing: with x at 140 and the main window's corner at 100,
  // the 40 pixels between them are stored as 600 twips at 96 dpi.
  st.Sinistra = static_cast<int32_t>(std::lround(Twips(x() - origine.x(), tpp)));
  st.Sopra = static_cast<int32_t>(std::lround(Twips(y() - origine.y(), tpp)));
}

void FinestraGalleria::closeEvent(QCloseEvent* e) {
  // Saved before the base class handles the close, while the window still has its size and
  // position.
  Scarica();
  QWidget::closeEvent(e);
}

}  // namespace rasolt
