#pragma once
// The shear resistance of a masonry pier strengthened with steel bars or FRP strips, by the
// calculation options 40 to 43 (Eurocode 6, Tomazevic, Triantafillou, their mean), and the
// unreinforced ultimate shear it builds on. The model is in centimetres and kg/cm²; the strength
// divisor is StatoCalcolo.Divisore, set by the calling check.
#include <cstdint>

namespace rasolt {

class Calcolo;
struct Parete;

// The ultimate shear stress τ,u (kg/cm²) of an unreinforced masonry panel under the mean normal
// stress sigma0 (kg/cm²) and its horizontal prestress Spo: τ,u = τ,d·√(1 + (σ0 + σpo)/(1.5·τ,d) +
// σ0·σpo/(2.25·τ,d²)), τ,d = ResistenzaTaglio / Divisore. A Divisore of 0 raises error 11.
float CalcolaTaglioUltimoUnitario(const Calcolo& c, const Parete& parete, float sigma0);

// The ultimate shear (kg) of that panel: A·τ,u, times 0.9 with option 11.
float CalcolaTaglioUltimoMuratura(const Calcolo& c, const Parete& parete, float sigma0);

// The shear resistance (kg) of strengthened pier `parete` under the mean normal stress sigma0
// (kg/cm²). A given in-plane strength increase (Rinforzo.IncrementoFuComplanare) scales the
// Eurocode 6 masonry term whatever the option.
float CalcolaTaglioResistente(const Calcolo& c, int16_t parete, float sigma0);

// The yield stress (kg/cm²) of a steel column from its strength (the grade's ultimate strength in
// MPa, 0 for the default grade): 2400, 2800, 3600 for 360, 430, 510; another strength takes the
// highest grade it reaches (2400 below 430).
float SnervamentoAcciaio(float resistenza);

}  // namespace rasolt
