/*
 * Wraps a caller's frame in a dialog window: the constructor sizes a content widget around the
 * frame in twips, adds the buttons and puts it all in a scroll area. MisuraCornice prepares the
 * sizes the constructor reads, and AdattaAllaCornice follows a frame that changes size later. Each
 * show event runs Colloca, which places the window and fits it to the main window. Without buttons
 * chiudibile_ is false, and both the close event and reject are refused.
 */
#include "platform/qt/dialogo_ospite.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/twips.h"

namespace rasolt {

void MisuraCornice(ParametriDialogo& p, const QWidget* principale, const QWidget* cornice, int larghezza, int altezza) {
  const double tpp = TwipsPerPixel(principale);
  const QSize minima = cornice->sizeHint();
  // The hint is in pixels and is converted before the comparison. A frame without a layout has a
  // hint of -1, so the given size wins.
  p.larghezza = std::max<int>(larghezza, static_cast<int>(Twips(minima.width(), tpp)));
  p.altezza = std::max<int>(altezza, static_cast<int>(Twips(minima.height(), tpp)));
}

namespace {

// The host around its frame, twips: margins beside and below, the buttons.
constexpr int kMargineLaterale = 240;
constexpr int kMargineVerticale = 216;
constexpr int kDistanzaPulsanti = 108;
constexpr int kLarghezzaPulsante = 1215;
constexpr int kAltezzaPulsante = 375;
constexpr int kSinistraPulsanteDestro = 1092;
constexpr int kSinistraPulsanteSinistro = 2412;
constexpr int kLarghezzaMinima = 3000;

QPushButton* Pulsante(const QString& testo, QWidget* genitore, int sinistra, int sopra, double tpp) {
  auto* p = new QPushButton(testo, genitore);
  p->setGeometry(Pixel(sinistra, tpp), Pixel(sopra, tpp), Pixel(kLarghezzaPulsante, tpp), Pixel(kAltezzaPulsante, tpp));
  return p;
}

}  // namespace

DialogoOspite::DialogoOspite(QWidget* principale, QWidget* cornice, const ParametriDialogo& p)
    : QDialog(principale), principale_(principale), cornice_(cornice), contenuto_(new QWidget), area_(new QScrollArea(this)) {
  setWindowTitle(p.titolo);
  if (!p.icona.isNull()) setWindowIcon(p.icona);
  const double tpp = TwipsPerPixel(this);
  const bool pulsanti = p.pulsanti != PulsantiDialogo::Nessuno;
  const int larghezza = p.larghezza + kMargineLaterale;
  // With buttons the content is 216 + 375 twips taller than the frame: the row starts 108 below
  // the frame and leaves another 108 beneath it. Without them the 216 stay as an empty margin.
  const int altezza = p.altezza + kMargineVerticale + (pulsanti ? kAltezzaPulsante : 0);
  contenuto_->setFixedSize(Pixel(larghezza, tpp), Pixel(altezza, tpp));
  // The content widget owns the frame from here, so the frame is destroyed with the host unless it
  // is given another parent first.
  cornice_->setParent(contenuto_);
  cornice_->setGeometry(Pixel(kMargineLaterale / 2, tpp), 0, Pixel(p.larghezza, tpp), Pixel(p.altezza, tpp));

  const int sopraPulsanti = p.altezza + kDistanzaPulsanti;
  const int destro = p.larghezza - kSinistraPulsanteDestro;
  const int sinistro = p.larghezza - kSinistraPulsanteSinistro;
  switch (p.pulsanti) {
    case PulsantiDialogo::OKAnnulla:
      ok_ = Pulsante(QStringLiteral("OK"), contenuto_, sinistro, sopraPulsanti, tpp);
      annulla_ = Pulsante(QStringLiteral("Annulla"), contenuto_, destro, sopraPulsanti, tpp);
      break;
    case PulsantiDialogo::OK:
      ok_ = Pulsante(QStringLiteral("OK"), contenuto_, destro, sopraPulsanti, tpp);
      break;
    case PulsantiDialogo::OKCopia:
      ok_ = Pulsante(QStringLiteral("OK"), contenuto_, destro, sopraPulsanti, tpp);
      copia_ = Pulsante(QStringLiteral("Copia"), contenuto_, sinistro, sopraPulsanti, tpp);
      break;
    case PulsantiDialogo::Nessuno:
      break;
  }
  if (ok_) {
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  }
  // OK and Annulla end the dialog; Copia is tied to neither slot, so this class does not close the
  // host on it.
  if (annulla_) connect(annulla_, &QPushButton::clicked, this, &QDialog::reject);

  area_->setWidget(contenuto_);
  area_->setFrameShape(QFrame::NoFrame);
  auto* disposizione = new QVBoxLayout(this);
  disposizione->setContentsMargins(0, 0, 0, 0);
  disposizione->addWidget(area_);
  chiudibile_ = pulsanti;
  ridimensionabile_ = p.ridimensionabile;
  if (p.ridimensionabile) {
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setMinimumSize(Pixel(kLarghezzaMinima, tpp), Pixel(p.altezzaMinima, tpp));
    resize(contenuto_->size());
  } else {
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Equal minimum and maximum sizes stop the user from resizing; Colloca relies on the same
    // limits.
    setFixedSize(contenuto_->size());
  }
}

bool DialogoOspite::Esegui() { return exec() == QDialog::Accepted; }

void DialogoOspite::AdattaAllaCornice() {
  const double tpp = TwipsPerPixel(this);
  const bool pulsanti = ok_ || annulla_ || copia_;
  const QSize dimensione(cornice_->width() + Pixel(kMargineLaterale, tpp),
                         cornice_->height() + Pixel(kMargineVerticale + (pulsanti ? kAltezzaPulsante : 0), tpp));
  if (dimensione == contenuto_->size()) return;
  const int sopraPulsanti = cornice_->height() + Pixel(kDistanzaPulsanti, tpp);
  // Each button shifts by the change in content width, which keeps its distance from the right
  // edge: content going from 300 to 340 pixels moves a button from x 200 to 240. This reads the
  // old width, so it has to come before setFixedSize.
  for (QPushButton* p : {ok_, annulla_, copia_})
    if (p) p->move(p->x() - contenuto_->width() + cornice_->width() + Pixel(kMargineLaterale, tpp), sopraPulsanti);
  contenuto_->setFixedSize(dimensione);
  if (ridimensionabile_)
    resize(size().expandedTo(contenuto_->size()));
  else
    setFixedSize(contenuto_->size());
}

int LarghezzaPerTitolo(const QWidget* finestra, const QString& titolo) {
  const QFontMetrics f(QFontDatabase::systemFont(QFontDatabase::TitleFont));
  // The bar height stands for the width of one square button; the font height takes over where the
  // style reports a lower bar. A caption of 150 pixels with a bar of 24 gives 150 + 96 = 246.
  const int barra = std::max(finestra->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, finestra), f.height());
  // The icon at the left, the close, maximise and minimise buttons at the right.
  return f.horizontalAdvance(titolo) + 4 * barra;
}

void DialogoOspite::showEvent(QShowEvent* evento) {
  Colloca();
  QDialog::showEvent(evento);
}

void DialogoOspite::closeEvent(QCloseEvent* evento) {
  if (chiudibile_)
    QDialog::closeEvent(evento);
  else
    evento->ignore();
}

// Esc reaches reject without a close event, so the check in closeEvent alone would not hold the
// host open.
void DialogoOspite::reject() {
  if (chiudibile_) QDialog::reject();
}

void DialogoOspite::Colloca() {
  const QScreen* schermo = principale_ ? principale_->screen() : QGuiApplication::primaryScreen();
  if (!schermo) return;
  const QRect s = schermo->availableGeometry();
  QRect r(QPoint(0, 0), size());
  // Centred across, with a third of the free height above: 1080 pixels of screen and a host of 480
  // put the top 200 below the screen's.
  r.moveTo(s.left() + (s.width() - r.width()) / 2, s.top() + (s.height() - r.height()) / 3);
  // A host larger than the main window takes the main window's height (width) and place.
  if (principale_ && principale_->isVisible()) {
    const QRect m = principale_->geometry();
    if (r.height() > m.height()) {
      // setTop keeps the bottom edge and so changes the height; setHeight has to follow it.
      r.setTop(m.top());
      r.setHeight(m.height());
    }
    if (r.width() > m.width()) {
      r.setLeft(m.left());
      r.setWidth(m.width());
    }
  }
  // The size limits win over the main window's size: a fixed host keeps its own size and takes
  // only the position.
  if (r.size() != size()) resize(r.size().expandedTo(minimumSize()).boundedTo(maximumSize()));
  move(r.topLeft());
}

}  // namespace rasolt
