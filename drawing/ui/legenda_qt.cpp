/*
 * Paints the rows of StatoDisegno's legend in a floating window and keeps that state informed of
 * whether the window is open. Construction sets the open flag and installs a callback; when it is
 * called, Aggiorna resizes the window and asks for a repaint, and paintEvent reads the rows
 * straight from the shared state. Scarica undoes the registration on close or destruction,
 * whichever comes first.
 */
#include "drawing/ui/legenda_qt.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "drawing/stato_disegno.h"
#include "platform/qt/colori.h"
#include "platform/qt/dialogo_ospite.h"
#include "platform/qt/twips.h"

namespace rasolt {

namespace {

// Rows every 174 twips from 120; the swatch 492 × 144 twips at 120, the text at 720.
constexpr int kPrimaRiga = 120;
// A step of 174 less a swatch of 144 leaves 30 twips between swatches; row 2 starts at 120 + 2 *
// 174 = 468.
constexpr int kPassoRiga = 174;
constexpr int kSinistraCampione = 120;
constexpr int kLarghezzaCampione = 492;
constexpr int kAltezzaCampione = 144;
constexpr int kSinistraTesto = 720;
// The design size of the window, before the engine sets one.
constexpr int kLarghezzaIniziale = 1752;
constexpr int kAltezzaIniziale = 420;

}  // namespace

FinestraLegenda::FinestraLegenda(StatoDisegno& d, QWidget* principale)
    : QWidget(principale, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
      d_(d) {
  setWindowTitle(QStringLiteral("LEGENDA"));
  setAttribute(Qt::WA_DeleteOnClose);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  d_.LegendaAperta = true;
  // The callback holds a bare `this`, so Scarica has to clear it before the window goes.
  d_.LegendaAggiornata = [this] { Aggiorna(); };
  const double tpp = TwipsPerPixel(this);
  resize(Pixel(kLarghezzaIniziale, tpp), Pixel(kAltezzaIniziale, tpp));
  if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
    const QRect a = schermo->availableGeometry();
    move(a.center() - QPoint(width() / 2, height() / 2));
  }
}

FinestraLegenda::~FinestraLegenda() { Scarica(); }

void FinestraLegenda::Scarica() {
  // Closing runs this first and the deletion that follows runs it again; the flag keeps the second
  // call from wiping the registration of a legend window opened in between.
  if (scaricata_) return;
  scaricata_ = true;
  d_.LegendaAperta = false;
  d_.LegendaDisegnata = 0;
  d_.LegendaAggiornata = nullptr;
}

void FinestraLegenda::closeEvent(QCloseEvent* e) {
  Scarica();
  QWidget::closeEvent(e);
}

void FinestraLegenda::Aggiorna() {
  const ModelloLegenda& l = d_.Legenda;
  const double tpp = TwipsPerPixel(this);
  const QString titolo =
      l.Titolo.empty() ? QStringLiteral("LEGENDA") : QStringLiteral("LEGENDA - ") + QString::fromStdString(l.Titolo);
  setWindowTitle(titolo);
  // As wide as its rows need, and as its caption does.
  if (l.Larghezza > 0 && l.Altezza > 0)
    resize(std::max(Pixel(l.Larghezza, tpp), LarghezzaPerTitolo(this, titolo)), Pixel(l.Altezza, tpp));
  update();
}

void FinestraLegenda::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const double tpp = TwipsPerPixel(this);
  QFont carattere = font();
  carattere.setPointSizeF(6.5);
  p.setFont(carattere);
  // The count and the rows are separate fields, so the loop stops at the smaller of the two.
  const int righe = d_.LegendaDisegnata;
  for (int i = 0; i < righe && i < static_cast<int>(d_.Legenda.Righe.size()); ++i) {
    const RigaLegenda& r = d_.Legenda.Righe[static_cast<std::size_t>(i)];
    const int y = Pixel(kPrimaRiga + i * kPassoRiga, tpp);
    const int h = Pixel(kAltezzaCampione, tpp);
    if (r.Campione) {
      const QRect campione(Pixel(kSinistraCampione, tpp), y, Pixel(kLarghezzaCampione, tpp), h);
      // A bar keeps the middle third: with h = 9 it loses 3 pixels above and 3 below.
      if (r.Barra) {
        p.fillRect(campione.adjusted(0, h / 3, 0, -h / 3), ColoreQt(r.Colore));
      } else {
        p.fillRect(campione, ColoreQt(r.Colore));
        p.setPen(Qt::black);
        p.drawRect(campione);
      }
    }
    if (r.TestoVisibile && !r.Testo.empty()) {
      p.setPen(Qt::black);
      p.drawText(QRect(Pixel(kSinistraTesto, tpp), y - 2, width(), h + 4), Qt::AlignLeft | Qt::AlignVCenter,
                 QString::fromStdString(r.Testo));
    }
  }
}

}  // namespace rasolt
