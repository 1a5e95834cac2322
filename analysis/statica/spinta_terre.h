#pragma once
// The thrust of the ground on the walls that retain earth: the static active thrust by Rankine
// with cohesion and the height of its resultant, a seismic increment by the rotation method with
// the seismic coefficient C,calc, and their archive with the wind values of each wall (group 14).
// The model is in centimetres: elevations and heights in cm, forces in kg.
namespace rasolt {

class Calcolo;

// The static and seismic thrust of every wall of floor PianoCalcolo that retains earth
// (Parete.SpintaTerreno), with the heights of their resultants above the wall's base. A floor
// with such a wall and a soil without unit weight, or an angle of friction of 90° (Ka = 0),
// raises error 11.
void CalcolaSpintaTerre(Calcolo& c);

// ΔK, the seismic increment of the horizontal active-thrust coefficient of a vertical wall
// under a level ground with wall friction 2φ/3, for θ = atan(C,calc); 0 for C,calc = 0.
float CalcolaIncrementoSismicoSpinta(const Calcolo& c);

// Group 14 of floor PianoCalcolo: per wall its out-of-plane and in-plane wind values, the angle of
// the governing wind and the two thrusts with their heights.
void ArchiviaSpinteTerreno(Calcolo& c);

}  // namespace rasolt
