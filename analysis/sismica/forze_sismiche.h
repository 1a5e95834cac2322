#pragma once
// The global quantities of the seismic run, computed once for the whole building before any floor
// is checked: the rules for simple buildings (group 26), the seismic weights of the floors, the
// plan ratio with the accidental eccentricity, and the storey forces F = K·γ·W with the shears,
// torsional and overturning moments they give (group 24). The model is in centimetres and
// kilograms; floors are 1..N, floor 0 the foundation level. A floor loop leaves PianoCalcolo at
// N + 1.
namespace rasolt {

class Calcolo;

// Per floor: plan ratio, storey height, slenderness, masonry percentages and mean stress against
// their limits; writes group 26 and clears check 9 when a floor with masonry fails a rule.
void VerificaEdificioSemplice(Calcolo& c);

// W and W,c of every floor by the mass scheme of options 4 to 6, the foundation level added to
// floor 1 under schemes A and C unless option 7 leaves it out.
void CalcolaMasseSismiche(Calcolo& c);

// The plan sides of every floor (the computed defaults, in metres, when the user left either at
// 0; the model keeps the user's 0) and the accidental eccentricity from their ratio D/B. A floor
// with B = 0 raises error 11.
void CalcolaRapportoDB(Calcolo& c);

// Distribution coefficients, storey forces (Piano.ForzaSismicaDef written back, the user's force
// put in place of the computed one or added to it), storey shears with the unfounded fractions,
// torsional moments, storey coefficients and, outside ordinary masonry, overturning moments.
// Needs the floor elevations. A zero ΣW·h or a zero force above the reference height stops the
// stage.
void CalcolaForzeSismiche(Calcolo& c);

// Group 24: the weights, coefficients, forces, shears and moments of floors 1..N, then K, β1·β2
// and K.
void ArchiviaCarichiSismiciPiani(Calcolo& c);

}  // namespace rasolt
