#pragma once
// The 16-colour palette the program names its colours by (materials of old files, the status
// bar, labels, check marks).
#include <cstdint>

namespace rasolt {

// The RGB colour (red + 256 green + 65536 blue) of an index of the 16-colour palette; error 5
// for any other index.
int32_t ColoreTavolozza(int indice);

}  // namespace rasolt
