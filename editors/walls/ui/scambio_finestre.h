#pragma once
// The exchange entry the walls and foundations windows share: the elements of the project's own
// drawing added to it.
namespace rasolt {

struct ContestoFinestre;

// "Aggiungi Pareti e Fondazioni da file DXF...": the floor heights asked as the context asks
// them (the desktop's floor grid). True when something was added.
bool AggiungiDalDisegno(ContestoFinestre& c);

}  // namespace rasolt
