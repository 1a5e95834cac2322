#pragma once
// The masonry rules of D.M. 20.11.1987: characteristic strengths f,k and f,vko from the units
// and the mortar, the lateral restraint and partialisation factors, the shear strength f,vk
// under a normal stress, and the reduction coefficient Φ for slenderness and eccentricity with
// its inverse. Strengths in kg/cm²; lengths in any one unit.
#include <cstdint>

#include "model/modello.h"
#include "model/record.h"

namespace rasolt {

// f,k (kg/cm²) of a masonry of type 1..7 (Materiale.TipoMuratura) from f,bk (kg/cm²) and the
// mortar class 1..4 (M1..M4), interpolated in the table; 0 outside it.
int16_t CalcolaFk(int16_t tipoMuratura, int16_t fbk, int16_t classeMalta);

// f,vko (kg/cm²) of a masonry of type 1..7; 0 for a mortar class outside 1..4.
float CalcolaFvko(int16_t tipoMuratura, int16_t fbk, int16_t classeMalta);

// The lateral restraint factor ρ from the wall's calculation height and the spacing of its
// stiffening walls (InterasseIrrigidimenti, 0 for none).
float CalcolaFattoreVincolo(const Parete& parete);

// The partialisation factor β of a section of length L under an eccentricity e, with the limit c
// on 6·e/L beyond which the section does not resist. L = 0 raises error 11 (6 when e is 0 too).
float CalcolaFattoreParzializzazione(float e, float lunghezza, float limite);

// f,vk = f,vko + 0.4·σ with σ at most f,k; for a new building in masonry of type 4 to 7 at most
// 1.4·f,bk'.
float CalcolaResistenzaTaglio(const Modello& modello, const Parete& parete, float sigma, float fvko);

// Φ for the slenderness h0/t and the eccentricity coefficient 6·e/t; 0 outside the table.
float CalcolaCoefficientePhi(float e, float spessore, float altezzaEfficace);

// The largest eccentricity (unit of t) at which Φ is still at least the one required; -1 when
// t is 0 or h0/t lies outside 0..20.
float CalcolaLimitePhi(float phi, float spessore, float altezzaEfficace);

}  // namespace rasolt
