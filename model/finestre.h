#pragma once
// The window table: the place and open flag of every child window of the main window, by window
// number, and the work area the places are measured in. Lengths are twips (1/1440 inch). The
// desktop program keeps them; the drawing engine and the layout commands read them.
#include <cstdint>

namespace rasolt {

// The window numbers every child window carries (its tag), which the table, the toolbar
// routing and the redraw logic use.
enum NumeroFinestra : int {
  FinProgetto = 1,
  FinPiani = 2,
  FinPareti = 3,  // also the vertex window
  FinFondazioni = 4,
  FinSolai = 5,
  FinGrafica2D = 6,
  FinGrafica3D = 7,
  FinRelazione = 8,
  FinTestoVario = 9,
  FinTabMat = 10,
  FinTabSol = 11,
  FinInfo = 12,
  FinIntervP = 13,
  FinRinforzi = 14,
  FinGalleria = 15,
  PostoVertici = 16,  // the place the vertex window stores
  FinNavigatore = 18,
};
inline constexpr int kNumFinestre = 18;

struct StatoFinestra {
  int32_t Sopra = 0;
  int32_t Sinistra = 0;
  int32_t Larghezza = 0;
  int32_t Altezza = 0;
  bool Aperta = false;
  bool operator==(const StatoFinestra&) const = default;
};

// The work area: the inside of the main window less the toolbars, cut into the upper band of the
// drawing windows and the lower band (2820 twips) of the data windows.
struct AreaFinestre {
  // The inside of the main window, as measured at start-up.
  float AltezzaInternaPrincipale = 0;
  float LarghezzaInternaPrincipale = 0;
  // The bars as measured once: a top bar's height, a side bar's width, the style they had.
  float AltezzaBarraOrizzontale = 0;
  float LarghezzaBarraVerticale = 0;
  bool StileBarreMisurate = false;
  bool BarreMisurate = false;
  float AltezzaAreaLavoro = 0;
  float LarghezzaAreaLavoro = 0;
  float TopAreaLavoro = 0;
  float AltezzaZonaGrafica = 0;
  int16_t AltezzaZonaDati = 0;
  int16_t TopZonaDati = 0;
  int16_t AltezzaMinimaFinestre = 0;
};

}  // namespace rasolt
