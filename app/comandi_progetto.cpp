#include "app/comandi.h"

namespace rasolt {

std::vector<ComandoBatch> ComandiProgetto() { return {}; }

}  // namespace rasolt
