#pragma once
// The print command "Stampa...": the print options (unless "Ripeti Stampa" is ticked), then the
// interactive report, then the report window when "Mostra Relazione di Calcolo" is ticked.
#include "report/opzioni_stampa.h"

namespace rasolt {

class Sessione;

void StampaSuFile(Sessione& s, const FinestraStampa& finestra);

}  // namespace rasolt
