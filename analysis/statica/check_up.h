#pragma once
// The data check-up: every wall, foundation and slab tested for missing or inconsistent values,
// each floor for load-bearing and bracing elements in X and Y, the findings written to Check.txt
// in the Files folder; a floor without a perimeter slab gets one built from its walls, and
// coincident walls and foundations are removed. It runs before every static analysis and from the
// project window's "Check-up Dati".
#include <cstdint>
#include <string>

namespace rasolt {

struct ProgettoSessione;

class Sessione;

inline constexpr const char* kFileCheckUp = "Check.txt";
inline constexpr const char* kTitoloCheckUp = "Check-up Dati";

// The check-up: from the command (daAnalisi false) or before an analysis (true). Leaves
// CodiceMessaggio non-zero when the data have errors (the list is shown in the text window and,
// from an analysis, SismicaRichiesta is cleared), -1064 when the command removed coincident
// elements, -9999 when the command's search of anomalies found some (analysis/statica/
// anomalie_dati.h), or a run-time error number after its message. Coincident elements and perimeter
// slabs built are followed by an undo snapshot (when undo is on) and a save, except a removal
// during an analysis, which is silent.
void EseguiCheckUpDati(Sessione& s, bool daAnalisi);

// Writes Check.txt (walls and floors, foundations, slabs) and builds the missing perimeter slabs;
// leaves in CodiceMessaggio the code of the last error written, 0 when none. Run-time errors
// pass to the caller.
void ControllaErroriDati(Sessione& s, bool daAnalisi);

// Builds the perimeter slab of floor `piano` from the convex hull of its walls, each hull edge on
// the nearest alignment the floor's walls carry, and inserts it as the floor's last slab (scheme
// "E"). False, with nothing inserted, when the floor has no wall or the hull names fewer than
// three alignments.
bool CreaPerimetroPiano(ProgettoSessione& s, int piano);

}  // namespace rasolt
