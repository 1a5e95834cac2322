#pragma once
// Writing the project file <name>.rsl: the whole model, the calculation-parameter block, the
// drawing, print and export options, the interventions and reinforcements, in the layout of the
// current version.
namespace rasolt {

class Sessione;

// Writes <PercorsoProgetti><NomeProgetto>.rsl, or <PercorsoServizio><NomeProgetto>.rsl for an
// undo snapshot ("$" and its number), whose parameter block then comes from the snapshot's own
// <PercorsoServizio><NomeProgetto>.Pc instead of the working Pc.txt; a parameter file that is
// missing or damaged gives way to the session's parameters, so the block is always whole.
// Before writing, the interventions' wall values are refilled, the reinforcements of walls that
// are not masonry piers reset and every final ductility raised to its wall's.
//
// The new file replaces the old one only when complete (a temporary file in the same folder,
// then a rename; flushed to disk for a project of the projects folder). On success the archive
// date takes the new stamp (snapshots keep it), ProgettoModificato is cleared, the undo snapshot
// in use takes the state saved (SegnaProgettoSalvato) and the result is true. A project file or
// folder that cannot be written shows message -160, naming the file and the cause, and then starts
// the save-as command (Sessione::SalvataggioConNome, when set); any other failure (a full disk, a
// snapshot that cannot be written) is shown as a system error naming the file and the cause.
// Either way the old file stays as it was, ProgettoModificato stays set and the result is false.
bool ScriviProgetto(Sessione& s);

}  // namespace rasolt
