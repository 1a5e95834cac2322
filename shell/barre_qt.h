#pragma once
// The seven toolbars of the main window as Qt bars: Standard above Modifica at the top, the
// three drawing bars on the left (Visualizzazione I outermost), Gestione Finestre and Varie on
// the right (Gestione Finestre outermost); one action per button index. They show what the bar
// state says (shell/barre.h), send each click to the main window and write the tooltip of the
// button under the pointer on the status bar.
#include <QObject>
#include <array>
#include <functional>
#include <vector>

#include "shell/barre.h"

class QAction;
class QMainWindow;
class QToolBar;

namespace rasolt {

class BarreQt : public QObject {
 public:
  using Clic = std::function<void(int barra, int pulsante)>;
  using Passaggio = std::function<void(const AspettoPulsante& pulsante)>;

  BarreQt(QMainWindow& finestra, Clic clic, Passaggio passaggio);

  QToolBar* Barra(int barra) const { return barre_[barra]; }
  QAction* Azione(int barra, int pulsante) const { return azioni_[barra][pulsante]; }
  const AspettoBarre& Aspetto() const { return aspetto_; }

  // Shows what the state says: every button, then the bars' style.
  void Applica(const AspettoBarre& aspetto, const ImpostazioniBarre& impostazioni);
  // Shows or hides each bar by the settings.
  void Posiziona(const ImpostazioniBarre& impostazioni);
  // Every visible bar enabled or disabled as a whole (while a grid cell is being edited).
  void AbilitaTutte(bool abilita);
  // How many bars are shown at the top and on the sides; a top bar's height, a side bar's width
  // (pixels).
  int VisibiliSuperiori() const;
  int VisibiliLaterali() const;

 protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  void Costruisci(int barra);
  std::array<QToolBar*, kNumBarre + 1> barre_{};
  std::array<std::vector<QAction*>, kNumBarre + 1> azioni_;
  AspettoBarre aspetto_;
  Clic clic_;
  Passaggio passaggio_;
};

}  // namespace rasolt
