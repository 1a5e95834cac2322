#include "app/comandi.h"

namespace rasolt {

std::vector<ComandoBatch> ComandiArchivio() { return {}; }

}  // namespace rasolt
