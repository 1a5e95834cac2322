/*
 * Shows a one-line status strip: ComponiBarraDiStato chooses text, colours and weight, and
 * BarraDiStatoQt::Mostra applies them to the strip and its label.
 */
#include "platform/qt/barra_stato.h"

#include <QHBoxLayout>
#include <QLabel>

#include "platform/qt/colori.h"
#include "platform/qt/twips.h"
#include "platform/testo.h"

namespace rasolt {

namespace {
constexpr double kAltezzaBarra = 252;       // twips
constexpr double kMargineSinistro = 120;    // twips
constexpr double kMargineSuperiore = 36;    // twips
constexpr double kPuntiCarattere = 7.8;
}  // namespace

ContenutoBarraDiStato ComponiBarraDiStato(std::string_view testo, int primo, int sfondo, bool grassetto,
                                          std::string_view versione) {
  // With no text the version is shown in fixed colours, and primo, sfondo and grassetto are
  // ignored.
  if (testo.empty()) {
    return {" Versione " + std::string(versione) + " ", 8, 15, false};
  }
  return {" " + std::string(Rifila(testo)) + " ", primo, sfondo, grassetto};
}

BarraDiStatoQt::BarraDiStatoQt(QWidget* genitore) : QWidget(genitore), etichetta_(new QLabel(this)) {
  const double tpp = TwipsPerPixel(this);
  setFixedHeight(Pixel(kAltezzaBarra, tpp));
  setAutoFillBackground(true);
  auto* disposizione = new QHBoxLayout(this);
  disposizione->setContentsMargins(Pixel(kMargineSinistro, tpp), Pixel(kMargineSuperiore, tpp), 0, 0);
  disposizione->addWidget(etichetta_, 0, Qt::AlignLeft | Qt::AlignTop);
  // The stretch takes the spare width, so the label stays at the left.
  disposizione->addStretch();
  QFont carattere("Arial");
  carattere.setPointSizeF(kPuntiCarattere);
  etichetta_->setFont(carattere);
  etichetta_->setAutoFillBackground(true);
  // Keeps Qt from reading a text that contains tags as rich text.
  etichetta_->setTextFormat(Qt::PlainText);
  contenuto_ = {"", 0, 15, false};
  Mostra(contenuto_);
}

void BarraDiStatoQt::Mostra(const ContenutoBarraDiStato& c) {
  contenuto_ = c;
  // The strip gets the same background as the label, so no edge shows around the text.
  QPalette striscia = palette();
  striscia.setColor(QPalette::Window, ColoreTavolozzaQt(c.sfondo));
  setPalette(striscia);
  QPalette p = etichetta_->palette();
  p.setColor(QPalette::Window, ColoreTavolozzaQt(c.sfondo));
  p.setColor(QPalette::WindowText, ColoreTavolozzaQt(c.primo));
  etichetta_->setPalette(p);
  // Starting from the label's own font changes only the weight and keeps the face and size set in
  // the constructor.
  QFont f = etichetta_->font();
  f.setBold(c.grassetto);
  etichetta_->setFont(f);
  etichetta_->setText(QString::fromStdString(c.testo));
  etichetta_->adjustSize();
}

}  // namespace rasolt
