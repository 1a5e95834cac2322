#pragma once
// Reading a project file of version 301 onwards into the session, with the branches of every
// older version of the layout; the oldest layout (version 300) is converted instead
// (progetto_conversione.h).
#include <string>

namespace rasolt {

class Sessione;

// Reads <percorsoSenzaEstensione>.rsl into the session: the model, the comment, the drawing,
// print and export options, the archive date (kept for an undo snapshot), and writes the
// file's calculation-parameter block back to the working Pc.txt (to
// <PercorsoServizio><NomeProgetto>.Pc for a snapshot). The file is read as version
// VersioneFile, an undo snapshot ("$" name) as the current version. A read-only file first
// shows message -160 and is made writable.
//
// Reading replaces the session's project only when the whole file has been read: a missing,
// truncated or damaged file, a count beyond what the file or the model can hold, or a text
// where a number stands leaves CodiceMessaggio at -158 with the previous project, options and
// parameter file untouched.
void LeggiProgetto(Sessione& s, const std::string& percorsoSenzaEstensione);

}  // namespace rasolt
