#pragma once
// A pointer event of a drawing window's picture, in the picture's user units (twips scaled by the
// window, y up).
namespace rasolt {

struct EventoPuntatore {
  float x = 0;
  float y = 0;
  // 1 left, 2 right, 4 middle (the button of a press or release; the buttons held at a move).
  int pulsante = 0;
  // 1 Shift, 2 Ctrl, 4 Alt.
  int tasti = 0;
};

}  // namespace rasolt
