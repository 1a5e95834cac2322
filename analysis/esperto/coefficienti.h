#pragma once
// The seismic coefficients the expert system compares after each analysis, read from what the
// seismic run left: the building's from the check-summary arrays, each wall's from the result
// groups of the in-plane checks of deformable floors and of the out-of-plane check. They only
// read. Coefficients are Singles; 9999 means no value.
#include "platform/vettore.h"

namespace rasolt {

class Sessione;

// No coefficient read (a building value no check gave, a wall without results).
inline constexpr float kCoefficienteEspertoNullo = 9999;

// C1Tx, C1Ty (in-plane shear, X and Y), C1Px, C1Py (in-plane bending) from the checks that apply
// to each floor, the smallest of both load combinations; C2 the smallest out-of-plane
// coefficient (check 13 under D.M. 20.11.1987, option 3, else 14).
void CoefficientiCTPO(const Sessione& s, float& C1Tx, float& C1Ty, float& C1Px, float& C1Py, float& C2);

// Per wall (1..NumPareti, sized by the caller) the smallest in-plane coefficient of the shear and
// bending groups of the deformable floors (39 and 40, direction X, under D.M. 20.11.1987; 41 and
// 42, directions X and Y, under Circ. 21745). Every wall of a floor read starts at 9999; walls of
// floors not read keep their value. A group left empty by the run gives no results; a group cut
// short raises error 62, a malformed item error 13.
void ImpostaCParetiComplanariLocali(const Sessione& s, Vettore<float>& coeffPareti);

// Per wall (1..NumPareti, sized by the caller) the smaller out-of-plane coefficient of its two
// load combinations (group 31 under D.M. 20.11.1987, else 32); 9999 for a wall outside the check
// or on a floor whose group the run left empty. Errors as above.
void ImpostaCParetiOrtogonali(const Sessione& s, Vettore<float>& coeffPareti);

}  // namespace rasolt
