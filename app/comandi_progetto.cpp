#include "app/comandi.h"

namespace rasolt {

void ApriProgettoBatch(Sessione&, const std::string&) {}

std::vector<ComandoBatch> ComandiProgetto() { return {}; }

}  // namespace rasolt
