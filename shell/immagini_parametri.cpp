/*
 * Paints two small widgets from a few stored values. SchemaMasse draws three elevations of a
 * building and shades, per floor, the band of wall that Fascia assigns to it; Bussola draws the
 * plan axes and an arrow turned to the north angle. Their setters only store values and ask for a
 * repaint, and each paintEvent works out its geometry afresh from the current widget size, so
 * resizing needs no further code.
 */
#include "shell/immagini_parametri.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace rasolt {

namespace {

// Storeys in the drawing. It also sizes the colour array, so a change here needs as many colours
// below.
constexpr int kPiani = 3;
const std::array<QColor, kPiani> kColoriPiano = {QColor(120, 170, 230), QColor(140, 200, 120), QColor(240, 180, 100)};

// The walls a floor's mass takes, in storeys from the foundation level (0) to the top (3).
std::pair<double, double> Fascia(int schema, int piano) {
  // Scheme 0 gives a floor the whole storey under it: floor 2 takes 1.0 to 2.0.
  if (schema == 0) return {piano - 1.0, piano};
  // The other schemes reach half a storey up, except at the top floor, which has no walls above
  // it. In scheme 1 the bands are 0.5 to 1.5, 1.5 to 2.5 and 2.5 to 3.0; in scheme 2 floor 1
  // starts at 0.0 instead, taking in the lowest half storey.
  const double sopra = piano == kPiani ? piano : piano + 0.5;
  if (schema == 2 && piano == 1) return {0.0, sopra};
  return {piano - 0.5, sopra};
}

}  // namespace

SchemaMasse::SchemaMasse(QWidget* genitore) : QWidget(genitore) {
  setObjectName(QStringLiteral("picMasse"));
  setMinimumSize(sizeHint());
}

void SchemaMasse::Imposta(int schema, bool senzaFondazione) {
  schema_ = schema;
  senzaFondazione_ = senzaFondazione;
  update();
}

QSize SchemaMasse::sizeHint() const { return {360, 170}; }

// Thirds of the width with a margin of 3 on each side: at 360 by 170, panel 1 starts at x 123 and
// measures 114 by 164.
QRectF SchemaMasse::Pannello(int k) const {
  const double larghezza = width() / 3.0;
  return {k * larghezza + 3, 3, larghezza - 6, height() - 6.0};
}

void SchemaMasse::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.setRenderHint(QPainter::Antialiasing);
  const QFontMetricsF f(font());
  for (int k = 0; k < 3; ++k) {
    const QRectF p = Pannello(k);
    g.setOpacity(schema_ < 0 || k == schema_ ? 1.0 : 0.35);
    // The building: a foundation strip and three storeys above it, the caption below.
    const double base = p.bottom() - f.height() - 8;
    const double fondazione = 8;
    const double piano = (base - fondazione - p.top() - 10) / kPiani;
    const double livello0 = base - fondazione;
    const double larghezza = p.width() * 0.5;
    const double sinistra = p.center().x() - larghezza / 2;
    // Turns storeys into y. Screen y grows downwards, so higher storeys subtract; livello(0) is
    // the top of the foundation strip.
    const auto livello = [&](double storey) { return livello0 - storey * piano; };
    g.setPen(Qt::NoPen);
    for (int n = 1; n <= kPiani; ++n) {
      const auto [da, a] = Fascia(k, n);
      g.setBrush(kColoriPiano[static_cast<std::size_t>(n - 1)]);
      g.drawRect(QRectF(sinistra, livello(a), larghezza, livello(da) - livello(a)));
    }
    const QRectF plinto(sinistra - 6, livello0, larghezza + 12, fondazione);
    // Scheme 1 never gives the foundation to a floor. In the other two it takes floor 1's colour
    // unless its masses are left out; the outline below is drawn in any case.
    if (k != 1 && !senzaFondazione_) {
      g.setBrush(kColoriPiano[0]);
      g.drawRect(plinto);
    }
    // Outlines come after the fills, which would otherwise cover half of each line.
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(QColor(64, 64, 64), 1));
    g.drawRect(plinto);
    g.drawRect(QRectF(sinistra, livello(kPiani), larghezza, kPiani * piano));
    g.drawLine(QPointF(p.left() + 4, base), QPointF(p.right() - 4, base));
    // Floors and their masses.
    for (int n = 1; n <= kPiani; ++n) {
      const double y = livello(n);
      g.setPen(QPen(QColor(64, 64, 64), 2));
      g.drawLine(QPointF(sinistra - 4, y), QPointF(sinistra + larghezza + 4, y));
      g.setPen(Qt::NoPen);
      g.setBrush(kColoriPiano[static_cast<std::size_t>(n - 1)].darker(220));
      g.drawEllipse(QPointF(p.center().x(), y), 4.5, 4.5);
    }
    g.setPen(palette().color(QPalette::WindowText));
    g.drawText(QRectF(p.left(), base + 4, p.width(), f.height()), Qt::AlignCenter,
               QStringLiteral("(%1)").arg(QChar(u'A' + k)));
    if (k == schema_) {
      g.setOpacity(1.0);
      g.setBrush(Qt::NoBrush);
      g.setPen(QPen(palette().color(QPalette::Highlight), 2));
      g.drawRoundedRect(p, 4, 4);
    }
  }
}

Bussola::Bussola(QWidget* genitore) : QWidget(genitore) {
  setObjectName(QStringLiteral("picNord"));
  setMinimumSize(sizeHint());
}

// The angle is kept as given, without reduction to 0..360, since it only goes through sine and
// cosine.
void Bussola::ImpostaNord(double gradi) {
  nord_ = gradi;
  update();
}

QSize Bussola::sizeHint() const { return {130, 130}; }

void Bussola::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.setRenderHint(QPainter::Antialiasing);
  const QPointF c = rect().center();
  // The 20 units left around the circle hold the "N", whose box reaches r + 18 along the axes. At
  // 130 by 130 the radius is 45.
  const double r = std::min(width(), height()) / 2.0 - 20;
  const QColor testo = palette().color(QPalette::WindowText);
  g.setPen(QPen(QColor(160, 160, 160), 1));
  g.setBrush(Qt::NoBrush);
  g.drawEllipse(c, r, r);
  const auto punto = [&](double gradi, double raggio) {
    const double a = gradi * M_PI / 180;
    // The sine is subtracted because y grows downwards, so 90 degrees points up the screen.
    return QPointF(c.x() + raggio * std::cos(a), c.y() - raggio * std::sin(a));
  };
  // The plan axes, thin, with their names.
  g.setPen(QPen(QColor(96, 96, 96), 1));
  for (const auto& [gradi, nome] : {std::pair{0.0, QStringLiteral("X")}, std::pair{90.0, QStringLiteral("Y")}}) {
    g.drawLine(c, punto(gradi, r * 0.8));
    g.drawText(QRectF(punto(gradi, r * 0.8 + 8) - QPointF(8, 8), QSizeF(16, 16)), Qt::AlignCenter, nome);
  }
  // The north arrow: a long red point and a short white tail.
  const QPointF punta = punto(nord_, r), coda = punto(nord_ + 180, r * 0.55);
  // Both triangles share these two points as their base, which makes the point and the tail meet
  // in one needle.
  const QPointF sinistra = punto(nord_ + 90, r * 0.13), destra = punto(nord_ - 90, r * 0.13);
  g.setPen(QPen(testo, 1));
  g.setBrush(QColor(210, 30, 30));
  g.drawPolygon(QPolygonF({punta, sinistra, destra}));
  g.setBrush(Qt::white);
  g.drawPolygon(QPolygonF({coda, sinistra, destra}));
  QFont grassetto = font();
  grassetto.setBold(true);
  g.setFont(grassetto);
  g.setPen(QColor(210, 30, 30));
  g.drawText(QRectF(punto(nord_, r + 9) - QPointF(9, 9), QSizeF(18, 18)), Qt::AlignCenter, QStringLiteral("N"));
}

}  // namespace rasolt
