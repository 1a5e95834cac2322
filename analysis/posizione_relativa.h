#pragma once
// The run works about a point of the building: a building drawn far from the origin (survey
// coordinates, a DXF import) is moved near it for the time of the run and back at its end, so
// that no centre, distance, area or moment is formed from large coordinates in Single and the
// results do not depend on where the building stands. The point is the middle of the building's
// extent rounded to whole hundreds of metres: the origin for a building near it, whose run is
// left exactly as it was, and d more for the same building moved by whole hundreds of metres d.
#include "model/record.h"

namespace rasolt {

class Calcolo;
struct Modello;

// The point, per axis; 0 on an axis where a coordinate would not come back exactly from the
// point (an element across it or at less than half its distance from the origin).
Punto RiferimentoEdificio(const Modello& m);

// versoRiferimento true: the walls' and foundations' vertices, centres and principal-box points
// about the building's point (kept in the run's Riferimento), the alignment table rebuilt from
// them. false: back, each field to exactly the value it had before unless a stage wrote a new
// one, which is moved back; the alignment table as it was. Nothing happens for the origin.
void TraslaModello(Calcolo& c, bool versoRiferimento);

// A coordinate of the run (relative to the run's point, in metres, or in centimetres with
// `scala` 100) as a coordinate of the model's own, in the same unit.
float CoordinataModello(float relativa, float riferimento, float scala = 1);

}  // namespace rasolt
