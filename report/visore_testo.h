#pragma once
// What the text viewer decides without a window: which toolbar buttons and sheet menus it
// enables (sheets on disk, seismic results, building kind), their captions, and the sheet each
// view shows or the message when it is missing. The window (report/ui/) shows what these return.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/vettore.h"

namespace rasolt {

class Sessione;

// Toolbar buttons 5, 6 and 7 show the sheets Scheda3.rtf, Scheda3C.rtf and Scheda4C.rtf.
inline constexpr int kPrimoPulsanteScheda = 5;
inline constexpr int kUltimoPulsanteScheda = 7;

struct StatoVisore {
  // Toolbar buttons 1..7 (1 and 4 carry no command).
  Vettore<bool> PulsantiVisibili = Vettore<bool>(7);
  Vettore<bool> PulsantiAbilitati = Vettore<bool>(7);
  // The Opzioni menu as a whole (off for a building not in ordinary masonry), its copy item and
  // the three sheet items (by the button of the same sheet, 5..7).
  bool MenuOpzioni = true;
  Vettore<bool> MenuSchede = Vettore<bool>(7);
};

// The tooltip of toolbar button n ("" for 1, 4 and numbers outside 1..7).
const char* SuggerimentoPulsanteVisore(int n);
// The sheet file of button 5, 6 or 7.
const char* FileScheda(int pulsante);

// The states at load and activation; `barraVisibile` is the toolbar's visibility.
StatoVisore StatoDelVisore(const Sessione& s, bool barraVisibile);

struct SchedaVisore {
  std::string Percorso;  // the sheet in the project's output folder
  std::string Titolo;    // " Legge 61/98: " and the button's tooltip
  int Pulsante = 0;      // pressed; the other two sheet buttons released
};

// A sheet view (button 5, 6 or 7): the sheet, or message -270, -271 or -272 when it is missing.
std::optional<SchedaVisore> ApriScheda(Sessione& s, int pulsante);

}  // namespace rasolt
