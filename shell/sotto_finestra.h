#pragma once
// The sub-window of the main window's work area that holds one child window: it gives the child
// its place from the window table when it opens, keeps the minimum size, stores the place as the
// user moves or resizes it and, when it closes, marks the table entry closed.
#include <QMdiSubWindow>

namespace rasolt {

class FinestraFiglia;
class Sessione;

class SottoFinestra : public QMdiSubWindow {
 public:
  SottoFinestra(FinestraFiglia* figlia, Sessione& s);

  FinestraFiglia* Figlia() const { return figlia_; }
  // Restores the window from minimised or maximised and moves it to its table entry.
  void Colloca();
  // Closes the window even when it may not be closed by the user (the program's own unloads).
  void ChiudiForzata();

 protected:
  void moveEvent(QMoveEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  void Memorizza();
  FinestraFiglia* figlia_;
  Sessione& s_;
  bool collocando_ = false;
  bool forzata_ = false;
};

}  // namespace rasolt
