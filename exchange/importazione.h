#pragma once
// The import of a drawing or of the YZV program's data files into a new project, as the open
// command runs it, and the addition of a drawing's elements to the open project, as the walls and
// foundations windows run it.
#include <string>

#include "exchange/dxf_importazione.h"

namespace rasolt {

class Sessione;

// Imports the file NomeFileImportazione of PercorsoProgetti of kind `estensione` ("dxf", else the
// YZV data files) into the project in memory (the new-project template): for a drawing the input
// scale first, then walls and foundations, alignments, piles and slabs. True when imported. On
// failure the project in memory is as it was and CodiceMessaggio is left set (after its message,
// or -312 when the scale was not given), so the caller abandons the import.
bool ImportaDaFile(Sessione& s, const std::string& estensione, const RichiestaAltezzeDxf& altezze = ChiediAltezzeDxf);

// Makes the session's open command import through ImportaDaFile, the floor heights asked by
// `altezze` (the desktop program passes its floor grid).
void CollegaImportazione(Sessione& s, RichiestaAltezzeDxf altezze = ChiediAltezzeDxf);

// "Aggiungi Pareti e Fondazioni da file DXF": the elements of the "$" layers of the project's own
// drawing <PercorsoProgetti><NomeProgetto>.dxf added to it. Without the drawing, message -161 and
// nothing read. When something was added the change is recorded as the project window records
// one (undo snapshot, modified, results out of date, drawings redrawn) and the result is true;
// the window then shows its last rows.
bool AggiungiDaDxf(Sessione& s, const RichiestaAltezzeDxf& altezze = ChiediAltezzeDxf);

// "Scala per input da file DXF...": the scale question alone, for the drawings read afterwards;
// a cancelled question leaves the scale at 1 and no message pending.
void ScalaInputDxf(Sessione& s);

}  // namespace rasolt
