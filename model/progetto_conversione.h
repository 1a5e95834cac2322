#pragma once
// The conversion of a project file of the oldest layout (version 300: no header, walls and
// foundations as rectangles, a short parameter line, old material codes) into the model.
namespace rasolt {

class Sessione;

// Reads the project's file (PercorsoFileProgetto) as a version-300 file into the session,
// starting from the standard calculation, drawing and print parameters of the Files folder,
// and writes the working Pc.txt. A file that holds no tables takes the user libraries of
// materials and slab types; an existing building gets the 14 standard materials appended.
// The status bar shows the conversion while it runs.
//
// As with reading, the session's project is replaced only when the conversion succeeded: a
// damaged file (or a missing standard file) leaves CodiceMessaggio at -158 and the previous
// project, parameters and Pc.txt as they were. A user library that a file without tables needs
// and that cannot be read raises that library's ErroreRunTime (53 with its path when missing),
// with the previous project equally kept.
void ConvertiProgettoVecchio(Sessione& s);

}  // namespace rasolt
