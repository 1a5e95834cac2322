#pragma once
// Writing the project file <name>.rsl: the whole model, the calculation-parameter block, the
// drawing, print and export options, the interventions and reinforcements, in the layout of the
// current version.
namespace rasolt {

class Sessione;

// Writes <PercorsoProgetti><NomeProgetto>.rsl (an undo snapshot "$n" goes to PercorsoServizio
// with the parameters of its own .Pc file, or the session's when that file is unusable), after
// bringing the interventions and reinforcements in step with their walls. The new file replaces
// the old one only when complete. True on success, with ProgettoModificato cleared and the undo
// snapshot in use marked as the saved state; on failure the old file and ProgettoModificato stay,
// and the message names the file and the cause (-160, then save-as, for a file or folder that
// cannot be written) and the result is false.
bool ScriviProgetto(Sessione& s);

}  // namespace rasolt
