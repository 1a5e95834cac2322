/*
 * Qt events and the engine's surface meet here. Pointer events become user-scale units in Evento
 * and go to whichever callback is set. Drawing on the surface raises a version count and schedules
 * a repaint, which copies the surface's image to the widget. A resize changes the surface before
 * telling the window, and the count lets PiantaMemorizzata know whether its copy is still current.
 */
#include "drawwin/immagine_disegno.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "drawing/aggiornamento.h"
#include "drawwin/strumenti_pianta.h"

namespace rasolt {

namespace {

// Same bit values as Pulsanti, where several buttons can add up: left and right held during a move
// give 3.
int Pulsante(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

int Pulsanti(Qt::MouseButtons b) {
  return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

}  // namespace

void SuperficieFinestra::ImmagineCambiata() {
  ++versione_;
  if (widget_) widget_->update();
}

void PiantaMemorizzata::Segna(Sessione& s, StatoDisegno& d, SuperficieFinestra& p, const Punto* vertice) {
  if (valida_ && p.Versione() == versione_ && pianta_.size() == p.Immagine().size()) {
    p.RipristinaImmagine(pianta_);
  } else {
    DisegnaVistaCorrente(s, d);
    pianta_ = p.Immagine().copy();
    valida_ = true;
  }
  if (vertice) DisegnaMarcaVertice(d, *vertice);
  // Read after the mark is drawn, so the mark itself does not make the copy stale. The copy was
  // taken before the mark, hence restoring it wipes the previous hint.
  versione_ = p.Versione();
}

ImmagineDisegno::ImmagineDisegno(QWidget* genitore)
    : QWidget(genitore), superficie_(std::make_unique<SuperficieFinestra>(this, 1, 1)) {
  AssicuraApplicazioneGrafica();
  // Qt no longer clears the background first, so paintEvent has to cover the widget's whole area.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  superficie_->ScalaFinestra();
}

ImmagineDisegno::~ImmagineDisegno() = default;

EventoPuntatore ImmagineDisegno::Evento(const QPointF& p, int pulsante, Qt::KeyboardModifiers tasti) const {
  EventoPuntatore e;
  e.x = static_cast<float>(superficie_->UnitaX(p.x()));
  e.y = static_cast<float>(superficie_->UnitaY(p.y()));
  e.pulsante = pulsante;
  e.tasti = (tasti & Qt::ShiftModifier ? 1 : 0) | (tasti & Qt::ControlModifier ? 2 : 0) |
            (tasti & Qt::AltModifier ? 4 : 0);
  return e;
}

void ImmagineDisegno::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, superficie_->Immagine());
  // A widget larger than the picture (between a resize and its redraw) shows the background.
  const QImage& i = superficie_->Immagine();
  const int32_t c = superficie_->BackColor;
  const QColor fondo(RossoDi(c), VerdeDi(c), BluDi(c));
  if (width() > i.width()) p.fillRect(i.width(), 0, width() - i.width(), height(), fondo);
  if (height() > i.height()) p.fillRect(0, i.height(), width(), height() - i.height(), fondo);
  p.end();
  if (Dipinta) Dipinta();
}

void ImmagineDisegno::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  superficie_->Ridimensiona(std::max(1, width()), std::max(1, height()));
  if (Ridimensionata) Ridimensionata();
}

void ImmagineDisegno::mousePressEvent(QMouseEvent* e) {
  if (Premuto) Premuto(Evento(e->position(), Pulsante(e->button()), e->modifiers()));
}

void ImmagineDisegno::mouseMoveEvent(QMouseEvent* e) {
  if (Mosso) Mosso(Evento(e->position(), Pulsanti(e->buttons()), e->modifiers()));
}

void ImmagineDisegno::mouseReleaseEvent(QMouseEvent* e) {
  if (Rilasciato) Rilasciato(Evento(e->position(), Pulsante(e->button()), e->modifiers()));
}

void ImmagineDisegno::wheelEvent(QWheelEvent* e) {
  // One notch is 120; finer wheels add up to a notch before they count.
  // With Shift some systems turn the wheel sideways: its steps count the same.
  const QPoint giro = e->angleDelta();
  restoRotellina_ += giro.y() != 0 ? giro.y() : giro.x();
  // Division truncates towards zero and the rest keeps its sign: three deltas of 50 give one step
  // and leave 30, three of -50 give -1 and leave -30.
  const int passi = restoRotellina_ / 120;
  restoRotellina_ -= passi * 120;
  if (passi != 0 && Rotellina) Rotellina(passi, Evento(e->position(), Pulsanti(e->buttons()), e->modifiers()));
  e->accept();
}

}  // namespace rasolt
