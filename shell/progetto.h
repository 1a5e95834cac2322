#pragma once
// What the project window does for the other windows, without a window: the change hook of the
// building data, the caption of the main window, and the current floors kept within the building.
#include <optional>
#include <string>

namespace rasolt {

class Sessione;

// After every accepted change of the building data: an undo snapshot (when undo is on and the
// change is not itself an undo or redo), the project modified and every result out of date, the
// analysis button refreshed and, with `ridisegno`, the drawings redrawn.
void Cambia(Sessione& s, bool ridisegno, bool comandiUndo);

// The caption of the main window: " Rasolt 2012.04.1: <project>  <date saved>"; nullopt while the
// expert system works on its copy of the project, which leaves the caption as it is.
std::optional<std::string> TitoloProgramma(const Sessione& s);
// "2012.04.1".
std::string TestoVersione();

// The current floors of the walls and slabs windows and of the two drawing windows that lie above
// the building's last floor go back to floor 1.
void LimitaPianiCorrenti(Sessione& s);

}  // namespace rasolt
