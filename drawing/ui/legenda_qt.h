#pragma once
// The legend window "LEGENDA": a tool window that stays above the others and paints the legend
// the drawing engine last filled (a swatch and a text per row), sized as the engine says.
#include <QWidget>

namespace rasolt {

struct StatoDisegno;

class FinestraLegenda : public QWidget {
 public:
  // The window belongs to the main window `principale`; opening it marks the legend open.
  FinestraLegenda(StatoDisegno& d, QWidget* principale);
  ~FinestraLegenda() override;

  // Sizes the window to the engine's legend and repaints it.
  void Aggiorna();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void Scarica();
  StatoDisegno& d_;
  bool scaricata_ = false;
};

}  // namespace rasolt
