#pragma once
// The picture of a drawing window: the engine's image surface shown in a widget, y pointing up
// in the surface's user scale. Whatever the engine draws on the surface is repainted; mouse
// presses, moves, releases and the wheel reach the window in picture units. The 2D and 3D
// windows both show their drawing through it.
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

#include "drawwin/evento_puntatore.h"
#include "platform/immagine/superficie_immagine.h"

namespace rasolt {

class Sessione;
struct Punto;
struct StatoDisegno;

// The image surface that asks its widget for a repaint whenever something is drawn on it.
class SuperficieFinestra : public SuperficieImmagine {
 public:
  SuperficieFinestra(QWidget* widget, int larghezza, int altezza)
      : SuperficieImmagine(larghezza, altezza), widget_(widget) {}
  // Counts every change of the picture (a kept copy is current while the count has not moved).
  unsigned long Versione() const { return versione_; }

 protected:
  void ImmagineCambiata() override;

 private:
  QWidget* widget_;
  unsigned long versione_ = 0;
};

// The plan kept for the vertex hint: while nothing else has drawn on the picture since the last
// hint, the kept plan is put back instead of drawing the whole floor at every move; then the
// vertex is marked.
class PiantaMemorizzata {
 public:
  void Segna(Sessione& s, StatoDisegno& d, SuperficieFinestra& p, const Punto* vertice);

 private:
  QImage pianta_;
  bool valida_ = false;
  unsigned long versione_ = 0;
};

class ImmagineDisegno : public QWidget {
 public:
  explicit ImmagineDisegno(QWidget* genitore = nullptr);
  ~ImmagineDisegno() override;

  SuperficieFinestra& Superficie() { return *superficie_; }

  std::function<void(const EventoPuntatore&)> Premuto;
  std::function<void(const EventoPuntatore&)> Mosso;
  std::function<void(const EventoPuntatore&)> Rilasciato;
  // The wheel's steps: 1 or more turned away from the user, -1 or less towards.
  std::function<void(int rotazione, const EventoPuntatore&)> Rotellina;
  // After the surface took the widget's new size (its scale is the window's own again).
  std::function<void()> Ridimensionata;
  // After each repaint of the widget (labels and caption follow the engine).
  std::function<void()> Dipinta;

  // The picture's units of a widget position.
  EventoPuntatore Evento(const QPointF& posizione, int pulsante, Qt::KeyboardModifiers tasti) const;

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void wheelEvent(QWheelEvent* evento) override;

 private:
  std::unique_ptr<SuperficieFinestra> superficie_;
  int restoRotellina_ = 0;
};

}  // namespace rasolt
