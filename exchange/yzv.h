#pragma once
// The import of a building described with the YZV program: its companion data files beside the
// chosen "<name>.yzv" (the building .DE, the floors .DP, the walls of floor n .D<n>, the
// foundations .D0, the slabs of floor n .S<n>) replace the floors, walls, foundations and slabs of
// the project in memory. Lengths there are in centimetres, centres in millimetres.
#include <cstdint>
#include <string>

namespace rasolt {

class Sessione;
class AvanzamentoModello;

// A text field of those files: every character of code 250 (read as "ú") becomes a blank, and a
// text shorter than `larghezza` characters is padded with blanks up to it.
void PulisciCampoTesto(std::string& testo, int16_t larghezza);

// Reads the files of NomeFileImportazione in PercorsoProgetti (any letter case of the extensions)
// into the session: model, four calculation parameters, the archive date (the .DE file's own).
// Every count is checked against the model's limits and against what its file can still hold
// before anything is sized. Errors are raised (53 for a missing file) with the session as it was;
// the progress goes through the six steps of `avanzamento`.
void ImportaDatiYZV(Sessione& s, AvanzamentoModello& avanzamento);

}  // namespace rasolt
