#pragma once
// The selection dialog of the wall and foundation windows in the dialog host: the 25 criteria
// as check boxes and the two modes, filled from the choices given and written back when
// confirmed.
#include "editors/walls/comandi_pareti.h"

class QWidget;

namespace rasolt {

class DialogoOspite;

// The host with its frame, not yet shown (tests drive it).
DialogoOspite* CreaDialogoSelezione(QWidget* principale, bool diPareti, const CriteriScelti& scelti);
// Reads the choices back from a host made by CreaDialogoSelezione.
CriteriScelti LeggiDialogoSelezione(DialogoOspite* dialogo);
// Shows the dialog modally; true (with the choices in `scelti`) when confirmed with OK.
bool SelezionaElementi(QWidget* principale, bool diPareti, CriteriScelti& scelti);

}  // namespace rasolt
