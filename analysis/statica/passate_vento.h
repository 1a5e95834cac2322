#pragma once
// The wind passes of the static checks of one floor, which the driver owns: the angles, the
// swap of the wind flags of a floor with wind in one direction, and every wall put back after
// each pass. Turning the plan, the wind action and its distribution to the walls are the rows
// RotazionePiano, AzioneVentoPiani and DistribuzioneVento of the stage table.
#include <cstdint>
#include <string>

namespace rasolt {

class Sessione;
class Calcolo;

// The caption of the pass at `angolo` degrees: prefisso + "Vento ", the direction "( X ) " at 0°
// or "( Y ) " at 90°, then "[ <angolo>° ] ".
std::string DidascaliaPassataVento(const std::string& prefisso, int angolo);

// The passes of floor `piano`: one per degree from 0 to 179 when the floor has wind in X and in
// Y, else at 0 and 90. At each angle the flags are set, every floor is turned (AngoloAnalisi),
// the plan dimensions, the wind action and its distribution are computed, and the walls go back
// to the copy the driver took before the floor's checks. Afterwards the floor's flags are back.
void EseguiPassateVento(Sessione& s, Calcolo& c, int16_t piano);

// After the passes: the plan dimensions of the floors as they stand and the wind action again,
// with PianoCalcolo kept.
void RicalcolaVentoPiano(Sessione& s, Calcolo& c, int16_t piano);

}  // namespace rasolt
