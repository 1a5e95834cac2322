#pragma once
// The load-bearing panel dialog in the dialog host: a picture of the six sections, the section
// type, the wall thicknesses and pier widths, and the cross members and panel height of the
// stiffness corrections, filled from the given values and read back when confirmed.
#include <optional>
#include <string>

#include "editors/walls/pannello.h"

class QWidget;

namespace rasolt {

class DialogoOspite;
class Sessione;

// The host with its frame, not yet shown (tests drive it); `parete` and `piano` for the caption.
DialogoOspite* CreaDialogoPannello(QWidget* principale, int parete, int piano, const DatiSezione& d);
// The values of a host made by CreaDialogoPannello: each box its leading number. nullopt when a
// box holds no number or one that no Single holds; `rifiuto` then names the box and its text.
std::optional<DatiSezione> LeggiDialogoPannello(DialogoOspite* dialogo, std::string& rifiuto);
// The dialog on the session's panel values; OK stores them back, Annulla stores nothing. A box
// whose value is refused is shown in a message and nothing is stored (false, as for Annulla).
bool MostraTrasformazioneSezione(QWidget* principale, Sessione& s, int parete, int piano);

}  // namespace rasolt
