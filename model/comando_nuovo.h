#pragma once
// The two commands that replace the project in memory by a new, unnamed one: "Nuovo progetto",
// and "Rimuovi progetto", which first deletes the current project's files from the disk.
namespace rasolt {

class Sessione;

// New project: asks to save a modified project (Annulla, a cancelled save-as or a failed save
// change nothing), deletes the working folder, loads the new-project template as "Anonimo" with
// its first floor, wall, slab and foundation reset, resets the drawing state and takes the
// first undo snapshot; the project is then unmodified and every result out of date. A template
// that cannot be loaded is shown by the loader and the project in memory stays as it was.
void NuovoFile(Sessione& s);

// Remove project: after its question, deletes the project file, its picture and every result
// bundle (.ast, .asm, .ase) of the projects folder, modified or not; a file that cannot be
// deleted shows -169. Then a new project as NuovoFile, without its question. The unnamed
// project has no files: only the new project follows. The new-project template is read first:
// when it cannot be, the removal is refused before anything is deleted, with a message naming
// the template. Should the template still fail to load after the deletion, the session holds an
// empty unnamed project: the removed project never stays in memory to be saved again.
void RimuoviProgetto(Sessione& s);

}  // namespace rasolt
