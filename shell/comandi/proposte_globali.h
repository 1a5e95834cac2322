#pragma once
// The global proposals dialog without its window: the message line a box shows when it is
// clicked or reached (the captions are model/interventi.h's).
#include <cstdint>
#include <string>

#include "model/interventi.h"

namespace rasolt {

// " L'opzione corrente " + the text of the state (or of the tick, for a free proposal), a CR, the
// second line; and its colour of the 16-colour palette.
struct MessaggioProposta {
  std::string Testo;
  int Colore = 0;
};
MessaggioProposta MessaggioPropostaGlobale(int16_t stato, bool spuntata);

}  // namespace rasolt
