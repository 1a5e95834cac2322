#pragma once
// The slab meshes across a renaming of the alignments: held for a while as the indices of the
// elements that carry each name, then turned back into the elements' new names.
namespace rasolt {

struct Modello;
class Sessione;
class AvanzamentoModello;

// Each slab's mesh becomes the list of the indices of the first element of its floor (the first
// foundation for floor 0) carrying each of its alignment names, each followed by ","
// ("12,15,"); names no element carries add nothing.
void ConvertiMaglieInIndici(Modello& modello);

// Each slab's mesh of indices becomes the trimmed alignment texts of those elements, separated
// by one blank. Text after the last "," and indices outside the array are ignored.
void AggiornaMaglieSolai(Sessione& sessione, AvanzamentoModello& avanzamento);

}  // namespace rasolt
