#pragma once
// The exchange entries the walls and foundations windows share: the elements of the project's
// own drawing added to it, and the input scale of the drawings.
namespace rasolt {

class Sessione;
struct ContestoFinestre;

// "Aggiungi Pareti e Fondazioni da file DXF...": the floor heights asked as the context asks
// them (the desktop's floor grid). True when something was added.
bool AggiungiDalDisegno(ContestoFinestre& c);

// "Scala per input da file DXF...": the scale question alone; a cancelled question changes
// nothing and leaves no message pending.
void ScalaInputDisegno(Sessione& s);

}  // namespace rasolt
