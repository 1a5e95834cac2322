/*
 * Lays out two captions, a track with its bar and a percentage label, all placed by hand in pixels
 * converted from twips. Mostra sets the texts first, then lets Disponi measure them and place the
 * widgets, and sizes the bar last from the track's new width. The extra height and the width are
 * kept between calls and only grow, so the frame does not jump as captions change.
 */
#include "platform/qt/cornice_avanzamento.h"

#include <QFrame>
#include <QLabel>
#include <algorithm>

#include "platform/qt/colori.h"
#include "platform/qt/twips.h"

namespace rasolt {

namespace {

// Places in the frame, twips.
constexpr int kSinistra = 120;
constexpr int kSopraRiga1 = 180;
constexpr int kSopraRiga2 = 480;
constexpr int kSopraTraccia = 960;
constexpr int kLarghezzaTraccia = 4692;
constexpr int kAltezzaTraccia = 300;
constexpr int kDistanzaPercentuale = 180;

void Colora(QWidget* w, int colore) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, ColoreTavolozzaQt(colore));
  w->setPalette(p);
  // A plain widget does not paint its Window colour unless it fills its own background.
  w->setAutoFillBackground(true);
}

}  // namespace

CorniceAvanzamento::CorniceAvanzamento(QWidget* genitore)
    : QWidget(genitore),
      riga1_(new QLabel(this)),
      riga2_(new QLabel(this)),
      traccia_(new QFrame(this)),
      barra_(new QWidget(traccia_)),
      percentuale_(new QLabel(this)) {
  const double tpp = TwipsPerPixel(this);
  larghezza_ = Pixel(kLarghezza, tpp);
  traccia_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Colora(traccia_, 15);
  Colora(barra_, 9);
  // Qt would otherwise guess the format and could read a caption with tags in it as rich text.
  for (QLabel* l : {riga1_, riga2_, percentuale_}) l->setTextFormat(Qt::PlainText);
  for (QLabel* l : {riga1_, riga2_}) {
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  Mostra({}, {}, 0);
}

void CorniceAvanzamento::Disponi() {
  const double tpp = TwipsPerPixel(this);
  const int sinistra = Pixel(kSinistra, tpp);
  const int righe = larghezza_ - 2 * sinistra;
  const int passo = Pixel(kSopraRiga2 - kSopraRiga1, tpp);
  // Each line keeps its place of one line of text; a wrapped one pushes what follows down.
  const int h1 = std::max(passo, riga1_->heightForWidth(righe));
  const int h2 = std::max(passo, riga2_->heightForWidth(righe));
  aggiunta_ = std::max(aggiunta_, h1 + h2 - 2 * passo);
  const int sopra2 = Pixel(kSopraRiga1, tpp) + std::max(passo, aggiunta_ + 2 * passo - h2);
  riga1_->setGeometry(sinistra, Pixel(kSopraRiga1, tpp), righe, sopra2 - Pixel(kSopraRiga1, tpp));
  riga2_->setGeometry(sinistra, sopra2, righe, h2);
  const int sopraTraccia = Pixel(kSopraTraccia, tpp) + aggiunta_;
  traccia_->setGeometry(sinistra, sopraTraccia, Pixel(kLarghezzaTraccia, tpp), Pixel(kAltezzaTraccia, tpp));
  const int bordo = traccia_->frameWidth();
  barra_->setGeometry(bordo, bordo, barra_->width(), traccia_->height() - 2 * bordo);
  const int sinistraPercentuale = Pixel(kSinistra + kLarghezzaTraccia + kDistanzaPercentuale, tpp);
  percentuale_->setGeometry(sinistraPercentuale, sopraTraccia, std::max(larghezza_ - sinistraPercentuale, 0),
                            Pixel(kAltezzaTraccia, tpp));
  resize(larghezza_, Pixel(kAltezza, tpp) + aggiunta_);
}

void CorniceAvanzamento::Allarga(int pixel) {
  if (pixel <= larghezza_) return;
  larghezza_ = pixel;
  Disponi();
}

void CorniceAvanzamento::Mostra(const QString& riga1, const QString& riga2, int percentuale) {
  const int pieno = std::clamp(percentuale, 0, 100);
  riga1_->setText(riga1);
  riga2_->setText(riga2);
  Disponi();
  // Multiplying before dividing keeps the precision: 310 inner pixels at 50 give 155.
  barra_->setFixedWidth((traccia_->width() - 2 * traccia_->frameWidth()) * pieno / 100);
  barra_->setVisible(pieno > 0);
  percentuale_->setText(QString::number(percentuale) + QStringLiteral(" %"));
  // repaint draws now instead of queuing, so the frame advances while the caller's work holds up
  // the event loop.
  repaint();
}

// isVisible is also false while a parent is hidden, so a frame not yet shown gives 0.
int CorniceAvanzamento::LarghezzaBarra() const { return barra_->isVisible() ? barra_->width() : 0; }

}  // namespace rasolt
