#pragma once
// Foundations generated under the walls that carry one ("Crea Fondazioni da Pareti"): one per
// wall with the wall's polygon, or continuous rectangles along each alignment joined at the
// mid-points of the gaps between their walls. The joining is shared with ALLINEAMENTO.
#include <string>

namespace rasolt {

struct Modello;

// The direction of an alignment name in degrees: the number after its first X (else Y) when the
// name does not end with the letter, else 0.
double AngoloNomeAllineamento(const std::string& nome);

// Sorts foundations primo..ultimo of Fondazioni along the alignment `nome` (stable selection
// sort of their records within the block) and stretches them so that each reaches the
// mid-points of the gaps to its neighbours; the first keeps its start, the last its end.
void UnisciFondazioni(Modello& m, int primo, int ultimo, const std::string& nome);

// Replaces the foundation table by the foundations of the walls; `continue` joins them along
// each alignment as rectangles. True when no wall carries a foundation: the table then holds
// one default foundation (the window's empty-table mark).
bool CreaFondazioniDaPareti(Modello& m, bool continue_);

}  // namespace rasolt
