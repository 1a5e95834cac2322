#pragma once
// A drawing window's animation: the items of its "&Animazione" menu, one timer and the stepper of
// drawing/animazioni. Choosing an item starts, stops or refuses it; each tick steps the drawing
// variable and redraws; deactivation and unload stop it. The window supplies its redraw and what
// it locks while an animation runs.
#include <QTimer>
#include <cstdint>
#include <functional>
#include <vector>

#include "drawing/animazioni.h"

class QAction;

namespace rasolt {

class Sessione;
struct StatoDisegno;

// What the window does for its animation.
struct GanciAnimazione {
  // Show2D / Show3D after a tick and after an alignment animation stops.
  std::function<void()> ridisegna;
  // Locks (true) or unlocks the window's menus and view controls: AbilitaMenu(Not running), and
  // in 3D ControlloAnimazione.
  std::function<void(bool inCorso)> blocca;
  // Before the item is chosen (3D: the view box the item acts on). Optional.
  std::function<void(int16_t voce)> primaDellaScelta;
  // After each step, before the redraw (3D: the boxes show the stepped value). Optional.
  std::function<void(const Animazione&)> dopoPasso;
};

class AnimazioneFinestra {
 public:
  // `finestra` is kFinestra2D or kFinestra3D.
  AnimazioneFinestra(Sessione& s, StatoDisegno& d, int16_t finestra, GanciAnimazione ganci);
  // Unload: a running animation stops (no redraw, the window is going).
  ~AnimazioneFinestra();
  AnimazioneFinestra(const AnimazioneFinestra&) = delete;
  AnimazioneFinestra& operator=(const AnimazioneFinestra&) = delete;

  // The menu entries of the items in item order (entry k is item k + 1); their check marks
  // follow the item running. The window connects each entry to Scegli.
  void ImpostaVoci(std::vector<QAction*> voci);
  // The item is chosen from the menu.
  EsitoAnimazione Scegli(int16_t voce);
  // One tick of the timer: the step, then the redraw.
  void Passo();
  // Deactivation: whatever runs stops and the window is unlocked; false when nothing ran.
  bool Ferma();

  const Animazione& Stato() const { return a_; }
  bool InCorso() const { return a_.InCorso(); }
  QTimer& Timer() { return timer_; }

 private:
  void Spunte();

  Sessione& s_;
  StatoDisegno& d_;
  Animazione a_;
  GanciAnimazione g_;
  std::vector<QAction*> voci_;
  QTimer timer_;
};

}  // namespace rasolt
