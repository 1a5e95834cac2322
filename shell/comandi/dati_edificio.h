#pragma once
// The building data of the project window that belong to no grid: the building kind (new or
// existing), the number of floors and the label naming the building's structural kind. Changing
// the kind or the number of floors reshapes the model, marks the results out of date, writes an
// undo snapshot and redraws.
#include <cstdint>
#include <string>
#include <string_view>

namespace rasolt {

struct ProgettoSessione;

class Sessione;

// What became of a number of floors typed in the box and confirmed with Enter.
enum class EsitoNumeroPiani {
  Invariato,  // the same number: nothing changes
  Rifiutato,  // below 1 or beyond the floors a building can have: a beep, nothing changes
  Applicato,  // the floors were added or removed
};

// Applies the number of floors typed (its leading number): floors removed take their walls, slabs,
// interventions and reinforcements with them and their foundations move to the new top floor;
// each floor added gets one default wall and one default slab, appended after the others. The
// alignments are rebuilt, the drawings go back to floor 1 and the change is recorded (snapshot,
// results out of date, redraw).
EsitoNumeroPiani ApplicaNumeroPiani(Sessione& s, std::string_view testo);

// Makes the building new or existing. The kind already set changes nothing (false). Otherwise
// the walls on a user material row (above 2) lose their material and its values, the user
// materials table of the new kind (Mat-New.tab or Mat-Old.tab) is read, the change is recorded
// and the kind label follows.
bool CambiaTipoEdificio(Sessione& s, bool nuovo);

// The label naming the building's structural kind, and its background colour (&HBBGGRR). Sets
// MuraturaOrdinaria and PannelliPortanti as it decides.
struct EtichettaTipoEdificio {
  std::string Testo;
  int32_t Colore = 0;
};
EtichettaTipoEdificio TipoEdificio(ProgettoSessione& s);

}  // namespace rasolt
