#pragma once
// The drawing-parameter window's values without the window: what its controls show when it
// opens, the five number boxes with their keys, ranges and beeps, the linked check boxes, the
// tab each check box belongs to, and the storing of the controls on OK and Applica.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "drawing/dialoghi_disegno.h"
#include "drawing/stato_disegno.h"

namespace rasolt {

struct ProgettoSessione;

class Sessione;

inline constexpr int kNumOpzioniScheda = 55;  // chkDise(0..54)

// The five number boxes: grid step, rectangle and polygon rectification, zoom step, displacement
// amplification.
enum CasellaParametro : int16_t {
  CasellaGriglia = 0,
  CasellaRettificaRettangoli,
  CasellaRettificaPoligoni,
  CasellaPercentualeZoom,
  CasellaAmplificazione,
};
inline constexpr int kNumCaselleParametro = 5;

struct LimitiCasellaParametro {
  int32_t minimo;
  int32_t massimo;
  std::size_t lunghezza;  // the longest text typed
};
LimitiCasellaParametro LimitiCasella(int16_t casella);
// A typed character passes: a digit, while the text is shorter than the box's longest or part of
// it is selected.
bool TastoCasellaParametro(int16_t casella, char c, std::size_t lunghezza, bool selezione);
// Enter or leaving the box: the text read as a whole number; when it differs from the last
// accepted value and lies out of range it becomes the nearest end with a beep (`segnale`). The
// result is the new last accepted value.
int32_t ValidaCasellaParametro(int16_t casella, const std::string& testo, int32_t ultimo, bool& segnale);

// The values of the window's controls. Option groups hold the chosen index or -1 for none.
struct ValoriParametriDisegno {
  std::array<bool, kNumOpzioniScheda> opzioni{};  // chkDise
  std::array<bool, 3> sfondo2D{};                 // optColoreFondo2D
  std::array<bool, 3> sfondo3D{};                 // optColoreFondo3D
  std::array<int32_t, kNumCaselleParametro> caselle{};
  int16_t carichiVerticali = -1;
  int16_t spinte = -1;
  int16_t rappresentazione = -1;
  int16_t statoLimite = -1;
  bool direzioneX = true;
  bool effettiOrtogonali = false;
  bool entrambiMetodi = false;
  bool rappresentaValori = false;
  bool rappresentaRigidezze = false;
  bool disegnaDeformata = false;
  int16_t combinazione = -1;
};

// The window as it opens on the current drawing window's type: caption, combination buttons,
// direction and force captions (dialoghi_disegno) and the controls' values.
struct AperturaParametriDisegno {
  SchedaParametriDisegno scheda;
  ValoriParametriDisegno valori;
};
AperturaParametriDisegno ApriParametriDisegno(const ProgettoSessione& s, const StatoDisegno& d);

// A click on check box i: "Evidenzia" 2D (26) and 3D (33) follow each other; "Monocromatico"
// clears "Riempimento" of its group (25 -> 24, 32 -> 31).
void CliccaOpzioneDisegno(ValoriParametriDisegno& v, int i);
// The tab (0..4) that holds check box i.
int16_t SchedaOpzioneDisegno(int i);

// OK and Applica: the project is modified; options, boxes (clamped without a beep), groups and
// switches are stored; the current window's type is resolved again and the option toolbars
// brought into step.
void ConfermaParametri(Sessione& s, StatoDisegno& d, const ValoriParametriDisegno& v);

}  // namespace rasolt
