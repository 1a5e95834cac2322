#pragma once
// The File menu's print items: "S&tampa..." and "Parametri di Stampa Standard".
#include "report/opzioni_stampa.h"

namespace rasolt {

class Sessione;

// "S&tampa...": the project must have a name (message -157 and save-as for an unnamed one; a
// cancelled save-as prints nothing), then the print options unless "Ripeti Stampa" is ticked,
// the report written interactively and, when "Mostra Relazione di Calcolo" is ticked, the report
// window.
void Stampa(Sessione& s, const FinestraStampa& finestra);

// "Parametri di Stampa Standard": the default chapter flags of ParamStp.txt; the project is
// marked modified.
void ParametriStampaStandard(Sessione& s);

}  // namespace rasolt
