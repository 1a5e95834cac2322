#pragma once
// The slab loads of a floor: each slab's polygon from its mesh, its area and total loads, the
// working form of its static scheme, the elements that support it along its edges, and the
// distribution of its loads onto them (analysis/statica/distribuzione_solai.h).
#include <cstdint>
#include <optional>

namespace rasolt {

class Sessione;
class Calcolo;
struct Modello;

// A vault with its thrust (a slab of scheme B or P whose working scheme stays a vault) and its
// rise f and half span r in metres; `oltre` when the rise exceeds r, which the slab stage refuses.
struct VoltaSolaio {
  double freccia = 0;
  double semicorda = 0;
  bool oltre = false;
};

// Slab `indice` of floor `piano` as the slab stage sees it, when it is such a vault with a rise
// and a polygon the stage can work with; nothing otherwise.
std::optional<VoltaSolaio> VoltaDelSolaio(const Modello& m, int indice, int piano);

// The slabs of floor PianoCalcolo in index order, stopping at the first that fails: then
// CodiceMessaggio is -550 (a mesh of fewer than three alignments that is not blank), -551 (two
// consecutive alignments parallel), -552 (no support) or -553 (any other impossibility of the
// slab), SolaioErrore its number within the floor, and TestoMessaggio the cause of a vault whose
// rise exceeds its half span (empty for every other failure). Every slab keeps the scheme letter and
// joist angle the user gave it. On floor 0 the foundations' distributed loads are totalled.
// Needs the influence lengths and self weights of the floor.
void CalcolaCarichiSolai(Calcolo& c);

// The stage "Calcolo Aree di Influenza e Carichi dai Solai": influence lengths, then slab loads;
// a failing slab stops the run with its code.
void EseguiCarichiSolai(Sessione& s, Calcolo& c, int16_t piano);

}  // namespace rasolt
