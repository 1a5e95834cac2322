#pragma once
// The drawing-type dialog of the drawing windows, in the dialog host: the options of the data,
// static and seismic drawings in two columns under their headings, enabled by the analyses run,
// the current type's option selected.
#include <cstdint>

class QWidget;

namespace rasolt {

class Sessione;
struct StatoDisegno;

// Shows the dialog for the current drawing window; on OK `tipo` becomes the chosen type,
// resolved (true); on Annulla nothing changes (false).
bool ApriSceltaTipoDisegno(QWidget* principale, Sessione& s, StatoDisegno& d, int16_t& tipo);

}  // namespace rasolt
