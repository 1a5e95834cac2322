#pragma once
// The layout of the child windows as arithmetic on the window table (twips): the work area and
// its two bands, the standard place of each window, the layout commands and the clamp of a
// stored place. The desktop program measures the screen, calls these and then moves the open
// windows to the places the table holds.
#include <cstdint>
#include <vector>

namespace rasolt {

class Sessione;

// The lower band of the data windows is this high; the drawing windows take the rest.
inline constexpr float kAltezzaZonaDati = 2820;
// No child window is made narrower than this.
inline constexpr int kLarghezzaMinimaFinestre = 3000;

// The toolbars as the work area counts them: the measured sizes (twips), their style, and how
// many are visible on top (Standard, Modifica) and on the sides.
struct BarreMisura {
  float AltezzaSuperiore = 0;
  float LarghezzaLaterale = 0;
  bool Stile3D = false;
  int VisibiliSuperiori = 0;
  int VisibiliLaterali = 0;
};

// The screen: twips per pixel and the heights of the menu bar and of a window caption (pixels).
struct MisureSchermo {
  double TwipsPerPixelX = 15;
  double TwipsPerPixelY = 15;
  int AltezzaBarraMenu = 0;
  int AltezzaBarraTitolo = 0;
};

// Computes the work area and its bands from the inside of the main window (Area's
// AltezzaInternaPrincipale and LarghezzaInternaPrincipale). With `leggi` it also takes the bars'
// measures and reads the layout file into the window table (posizioni_finestre.h).
void CalcolaAreaFinestre(Sessione& s, bool leggi, const BarreMisura& barre, const MisureSchermo& schermo);
// The lower band again from the area: AltezzaZonaDati and TopZonaDati.
void RicavaZonaDati(Sessione& s);

// Writes the standard place of window n into the table; numbers without one are left alone.
void ImpostaPosizioneStandard(Sessione& s, int n);
// The places of "Disponi": window n (every window when n < 1; the navigator's target when n is
// 18) at its place beside the navigator, when open. Returns the windows whose entries changed.
std::vector<int> DisponiFinestre(Sessione& s, int n);
// "Allunga": lower band, then full height, then upper band. "Allarga": left half, right half,
// full width beside the navigator; on the navigator itself, its width steps through 0.18, 0.25,
// 0.375 and 0.5 of the area and every window is laid out again. n 18 means FinestraComando.
// Return the windows whose entries changed.
std::vector<int> AllungaFinestra(Sessione& s, int n);
std::vector<int> AllargaFinestra(Sessione& s, int n);
// The navigator's next width of that cycle: 18 %, 25 %, 37.5 %, 50 % of the area's width, then 18 %
// again (also from a width that is none of them).
int32_t LarghezzaSuccessivaNavigatore(int32_t larghezza, float larghezzaArea);
// A stored place wider or higher than the area, or starting before it, becomes the area's width
// (height) from 0.
void ControllaDimensioniFinestra(Sessione& s, int n);

}  // namespace rasolt
