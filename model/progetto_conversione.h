#pragma once
// The conversion of a project file of the oldest layout (version 300: no header, walls and
// foundations as rectangles, a short parameter line, old material codes) into the model.
#include <optional>

#include "model/progetto_formato.h"

namespace rasolt {

class Sessione;

// Reads the project's file (PercorsoFileProgetto) as a version-300 file into the session,
// starting from the standard calculation, drawing and print parameters of the Files folder,
// and writes the working Pc.txt. A file that holds no tables takes the user libraries of
// materials and slab types; an existing building gets the 14 standard materials appended.
// The status bar shows the conversion while it runs.
//
// As with reading, the session's project is replaced only when the conversion succeeded:
// otherwise the previous project, parameters and Pc.txt stay as they were and the message is
// left pending as LeggiProgetto leaves it (-158 naming the file, the section and the line for a
// damaged file). A user library that a file without tables needs and that cannot be read raises
// that library's ErroreRunTime (53 with its path when missing), with the previous project
// equally kept. The windows are not told: the caller does it once the load is complete. Gives
// back the state that the converted project replaced, so that the caller can put it back.
std::optional<StatoProgetto> ConvertiProgettoVecchio(Sessione& s);

}  // namespace rasolt
