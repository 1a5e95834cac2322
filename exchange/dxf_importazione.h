#pragma once
// The import of walls, foundations and slabs from a DXF drawing: each element a closed outline
// (or a circle) on a layer named by its kind and floor. A new project takes every element of the
// drawing and names, numbers and aligns them; the open project takes the elements of the layers
// whose names begin with "$", added after its own.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/vettore.h"

namespace rasolt {

struct ProgettoSessione;

class Sessione;
class AvanzamentoModello;

// What a layer name says: an element of kind `tipo` (of the walls, or of the foundations when
// `fondazione`) on floor `piano`. Names are compared in upper case; the floor is the number in
// their last two characters, which must both be digits.
struct StratoDxf {
  bool valido = false;
  bool fondazione = false;
  int16_t tipo = 0;
  int16_t piano = 0;
};
// The layer of a polyline (`cerchio` false) or of a circle, for a new project or, with
// `aggiungi`, for elements added to the open one.
StratoDxf ClassificaStrato(std::string_view strato, bool aggiungi, bool cerchio);

// The floor heights the walls read take, in whole centimetres, for floors 1..NumPiani: the storey
// height H, the strip height hf and the height hs of the masonry below an opening.
struct AltezzeDxf {
  Vettore<int16_t> Piani, Fasce, Sottofinestra;
  // The floors the drawing gives walls of, in order: the only ones shown. Empty: every floor.
  std::vector<int16_t> PianiChiesti;
};
// The floors shown by the question, in order.
std::vector<int16_t> PianiDaChiedere(const AltezzeDxf& altezze);
// Shows the heights and lets the user change them; whatever they hold afterwards is used.
using RichiestaAltezzeDxf = std::function<void(Sessione&, AltezzeDxf&)>;
// The question of the programs without the floor grid: one input box whose answer lists
// "H,hf,hs" per floor shown, in order, floors separated by ";"; an empty item keeps its value.
// An answer that cannot be read is shown and the question asked again; cancelling keeps them all.
void ChiediAltezzeDxf(Sessione& s, AltezzeDxf& altezze);

// The input-scale question: an empty answer (or cancelling) shows -312 and sets `annullato`; the
// scale becomes the whole number answered, 1 when it is not positive. Then, outside the
// DXF-conversion mode, whether outlines that are not rectangles become rectangles.
void ImpostaScalaInputDXF(Sessione& s, bool& annullato);

// Reads the walls and foundations of <PercorsoProgetti><name>.dxf: the drawing NomeFileImportazione
// into a new project (`aggiungi` false), or the drawing NomeProgetto into the open project. True
// when elements were read (always in a new project); false when the open project took nothing
// new, or when the drawing could not be read or gave no element at all (its message is then
// shown and CodiceMessaggio stays set): either way the project is as it was. A drawing that gives
// no element is refused before any question, its message naming the layers it has and those read.
bool LeggiParetiFondazioniDXF(Sessione& s, bool aggiungi, const RichiestaAltezzeDxf& altezze = ChiediAltezzeDxf);
// The same step inside an import that shows its own progress frame and reports errors itself:
// errors are raised, the progress goes to the first third of `avanzamento`.
bool LeggiParetiFondazioniDXF(Sessione& s, bool aggiungi, const RichiestaAltezzeDxf& altezze,
                              AvanzamentoModello& avanzamento);

// Piles after the other foundations; the nearest other foundation of each pile rests on piles
// ("S") and the pile is coded "P" and that foundation's number.
void CollegaPaliFondazioni(ProgettoSessione& s);

// The slabs of a new project from the outlines on layers whose names hold "SOLAI" (the floor in
// their last two characters): each floor with slabs read gets exactly those, each slab's mesh the
// alignments nearest its sides. Errors are raised; the progress goes to the end of `avanzamento`.
void LeggiSolaiDXF(Sessione& s, AvanzamentoModello& avanzamento);

}  // namespace rasolt
