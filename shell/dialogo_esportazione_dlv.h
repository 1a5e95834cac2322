#pragma once
// The options of the export to the frame program in the dialog host: the header for 2D or 3D,
// the nine option boxes (the two foundation-beam materials exclude each other), the node
// distance box and, for the space frame, the picture of the rigid links at the corners.
#include "exchange/esportazione_dlv.h"

class QWidget;

namespace rasolt {

class DialogoOspite;

// The host with its frame filled from `scheda`, not yet shown (tests drive it).
DialogoOspite* CreaDialogoEsportazione(QWidget* principale, const SchedaEsportazione& scheda);
// The boxes and the distance of a host made by CreaDialogoEsportazione, into `scheda`.
void LeggiDialogoEsportazione(DialogoOspite* dialogo, SchedaEsportazione& scheda);
// The desktop's options window for EsportazioneVersoDalvin.
FinestraEsportazione FinestraEsportazioneQt(QWidget* principale);

}  // namespace rasolt
