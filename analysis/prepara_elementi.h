#pragma once
// The working values of the elements that every stage of a run reads: section properties from
// the polygon, a wall's length along its alignment and thickness across it, a steel column's
// section, a foundation's length and width. What they overwrite in the model goes back when the
// run ends.
namespace rasolt {

class Calcolo;

// Each wall: section properties (vertices clockwise); Lunghezza = Lx, Spessore = Ly, swapped on
// an alignment whose name holds "Y"; a steel column's Area from its section (Acciaio.dat, error 53
// when missing). Each foundation: section properties; CalcoloFondazione.Lunghezza = Lx and
// Larghezza = Ly, swapped when the alignment holds "Y" and no "X", or neither and Ly > Lx.
void PreparaElementi(Calcolo& c);

// Puts back the fields PreparaElementi overwrote, in walls and foundations of the same count,
// and the alignment table as it was before the run.
void RipristinaElementi(Calcolo& c);

}  // namespace rasolt
