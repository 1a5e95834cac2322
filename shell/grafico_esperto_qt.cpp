/*
 * Paints the expert system's result series as a line chart and shows it in a modal dialog.
 * MostraGraficoEsperto reads the data, turns it into series and gives them to the widget, which
 * keeps its own copy and redraws everything from it at each paint, so the chart follows the
 * dialog's size. The first series sets the number of rows for the axis and for all the others.
 */
#include "shell/grafico_esperto_qt.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/qt/dialogo_ospite.h"
#include "platform/qt/twips.h"
#include "shell/immagini_barre.h"

namespace rasolt {

namespace {

const QColor kColori[] = {QColor(0, 0, 200), QColor(200, 0, 0), QColor(0, 140, 0), QColor(128, 128, 0),
                          QColor(128, 0, 128), QColor(0, 128, 128), QColor(96, 96, 96)};

}  // namespace

GraficoEspertoQt::GraficoEspertoQt(std::vector<SerieGrafico> serie, QWidget* genitore)
    : QWidget(genitore), serie_(std::move(serie)) {
  setObjectName(QStringLiteral("chtGrafico"));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

QStringList GraficoEspertoQt::Righe() const {
  QStringList r;
  // The row count comes from the first series alone, and paintEvent indexes every series with it,
  // so none may be shorter than the first.
  const std::size_t n = serie_.empty() ? 0 : serie_.front().Valori.size();
  for (std::size_t i = 0; i < n; ++i) r << QString::number(i);
  return r;
}

void GraficoEspertoQt::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.setRenderHint(QPainter::Antialiasing);
  const QStringList righe = Righe();
  if (righe.isEmpty()) return;
  const QFontMetrics fm = g.fontMetrics();
  const int legenda = 150;
  const QRect area(fm.horizontalAdvance(QStringLiteral("0.000")) + 16, fm.height(), width() - legenda - 60,
                   height() - fm.height() * 3 - 24);
  // The scale starts at 0.1, so y never divides by zero, and is then rounded up to a multiple of
  // 0.05: a peak of 0.31 gives ceil(6.2) / 20 = 0.35.
  double massimo = 0.1;
  for (const SerieGrafico& s : serie_)
    for (double v : s.Valori) massimo = std::max(massimo, v);
  massimo = std::ceil(massimo * 20) / 20;
  const int n = static_cast<int>(righe.size());
  // A single row sits in the middle of the area, since n - 1 would be zero as a divisor.
  const auto x = [&](int i) { return area.left() + (n == 1 ? area.width() / 2.0 : area.width() * i / double(n - 1)); };
  const auto y = [&](double v) { return area.bottom() - area.height() * v / massimo; };
  g.setPen(QColor(200, 200, 200));
  for (int k = 0; k <= 4; ++k) {
    const double v = massimo * k / 4;
    g.drawLine(QPointF(area.left(), y(v)), QPointF(area.right(), y(v)));
    g.setPen(Qt::black);
    g.drawText(QRectF(0, y(v) - fm.height() / 2.0, area.left() - 6, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
               QString::number(v, 'f', 3));
    // The label was drawn in black, so the next grid line needs the grey pen again.
    g.setPen(QColor(200, 200, 200));
  }
  g.setPen(Qt::black);
  g.drawRect(area);
  for (int i = 0; i < n; ++i)
    g.drawText(QRectF(x(i) - 20, area.bottom() + 4, 40, fm.height()), Qt::AlignCenter, righe[i]);
  g.drawText(QRectF(area.left(), area.bottom() + fm.height() + 8, area.width(), fm.height()), Qt::AlignCenter,
             QStringLiteral("Interventi scelti"));
  for (std::size_t c = 0; c < serie_.size(); ++c) {
    const SerieGrafico& s = serie_[c];
    // Colours repeat after seven series. The first two are thicker and get point markers, which
    // keep them visible even with one row, when no segment is drawn; from the fourth on, lines are
    // dashed.
    QPen penna(kColori[c % 7], c < 2 ? 2.5 : 1.5, c < 3 ? Qt::SolidLine : Qt::DashLine);
    g.setPen(penna);
    for (int i = 0; i + 1 < n; ++i) g.drawLine(QPointF(x(i), y(s.Valori[i])), QPointF(x(i + 1), y(s.Valori[i + 1])));
    if (c < 2)
      for (int i = 0; i < n; ++i) g.drawEllipse(QPointF(x(i), y(s.Valori[i])), 3, 3);
    const int ly = 20 + static_cast<int>(c) * (fm.height() + 6);
    g.drawLine(width() - legenda, ly, width() - legenda + 24, ly);
    g.setPen(Qt::black);
    g.drawText(width() - legenda + 30, ly + fm.ascent() / 2 - 1, QString::fromStdString(s.Etichetta));
  }
}

void MostraGraficoEsperto(QWidget* principale, Sessione& s) {
  const std::optional<GraficoEsperto> dati = LeggiGraficoEsperto(s);
  if (!dati) return;
  auto* grafico = new GraficoEspertoQt(SerieGraficoEsperto(*dati));
  ParametriDialogo p;
  p.titolo = QStringLiteral(" Grafico Risultati Analisi Sistema Esperto");
  p.icona = IconaImmagine(117);
  p.larghezza = 11052;
  p.altezza = 7572;
  p.ridimensionabile = true;
  p.pulsanti = PulsantiDialogo::OKCopia;
  p.altezzaMinima = s.Finestre().Area.AltezzaMinimaFinestre;
  DialogoOspite ospite(principale, grafico, p);
  if (QPushButton* copia = ospite.PulsanteCopia())
    QObject::connect(copia, &QPushButton::clicked, grafico,
                     [grafico] { QApplication::clipboard()->setImage(grafico->grab().toImage()); });
  ospite.Esegui();
}

}  // namespace rasolt
