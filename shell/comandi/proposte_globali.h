#pragma once
// The global proposals dialog without its window: the captions of the eleven proposals and the
// message line a box shows when it is clicked or reached.
#include <array>
#include <cstdint>
#include <string>

#include "model/modello.h"

namespace rasolt {

// The captions of InterventiGlobali(0..10) in the dialog.
extern const std::array<const char*, kNumInterventiGlobali> kDidascalieInterventiGlobali;

// " L'opzione corrente " + the text of the state (or of the tick, for a free proposal), a CR, the
// second line; and its colour of the 16-colour palette.
struct MessaggioProposta {
  std::string Testo;
  int Colore = 0;
};
MessaggioProposta MessaggioPropostaGlobale(int16_t stato, bool spuntata);

}  // namespace rasolt
