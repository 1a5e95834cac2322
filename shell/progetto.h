#pragma once
// What the project window does for the other windows, without a window: the caption of the main
// window and the current floors kept within the building. (Its change hook is CambiaProgetto,
// model/comando_comune.h.)
#include <optional>
#include <string>

namespace rasolt {

struct ProgettoSessione;

// The caption of the main window: " Rasolt 2012.04.1: <project>  <date saved>"; nullopt while the
// expert system works on its copy of the project, which leaves the caption as it is.
std::optional<std::string> TitoloProgramma(const ProgettoSessione& s);
// "2012.04.1".
std::string TestoVersione();

// After undo or redo of the building, each drawing window that shows something else than a wall
// data picture (38, 39, 40, 41, 43) shows the walls' materials (41).
void ControllaDisegnoEdificio(ProgettoSessione& s);

// The current floors of the walls and slabs windows and of the two drawing windows that lie above
// the building's last floor go back to floor 1.
void LimitaPianiCorrenti(ProgettoSessione& s);

}  // namespace rasolt
