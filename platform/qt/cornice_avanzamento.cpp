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
  const int righe = Pixel(kLarghezza - 2 * kSinistra, tpp);
  riga1_->setGeometry(Pixel(kSinistra, tpp), Pixel(kSopraRiga1, tpp), righe, Pixel(kSopraRiga2 - kSopraRiga1, tpp));
  riga2_->setGeometry(Pixel(kSinistra, tpp), Pixel(kSopraRiga2, tpp), righe, Pixel(kSopraRiga2 - kSopraRiga1, tpp));
  traccia_->setGeometry(Pixel(kSinistra, tpp), Pixel(kSopraTraccia, tpp), Pixel(kLarghezzaTraccia, tpp),
                        Pixel(kAltezzaTraccia, tpp));
  traccia_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Colora(traccia_, 15);
  Colora(barra_, 9);
  const int bordo = traccia_->frameWidth();
  barra_->setGeometry(bordo, bordo, 0, traccia_->height() - 2 * bordo);
  const int sinistraPercentuale = kSinistra + kLarghezzaTraccia + kDistanzaPercentuale;
  percentuale_->setGeometry(Pixel(sinistraPercentuale, tpp), Pixel(kSopraTraccia, tpp),
                            Pixel(kLarghezza - sinistraPercentuale, tpp), Pixel(kAltezzaTraccia, tpp));
  for (QLabel* l : {riga1_, riga2_, percentuale_}) l->setTextFormat(Qt::PlainText);
  Mostra({}, {}, 0);
}

void CorniceAvanzamento::Mostra(const QString& riga1, const QString& riga2, int percentuale) {
  const int pieno = std::clamp(percentuale, 0, 100);
  riga1_->setText(riga1);
  riga2_->setText(riga2);
  barra_->setFixedWidth((traccia_->width() - 2 * traccia_->frameWidth()) * pieno / 100);
  barra_->setVisible(pieno > 0);
  percentuale_->setText(QString::number(percentuale) + QStringLiteral(" %"));
  repaint();
}

int CorniceAvanzamento::LarghezzaBarra() const { return barra_->isVisible() ? barra_->width() : 0; }

}  // namespace rasolt
