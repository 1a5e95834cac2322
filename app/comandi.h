#pragma once
// The batch commands, one list per area; each area's file owns its list.
#include <vector>

#include "app/batch.h"

namespace rasolt {

std::vector<ComandoBatch> ComandiProgetto();   // open, save, save as, new, remove, parameters
std::vector<ComandoBatch> ComandiArchivio();   // compressed archive and result bundles

}  // namespace rasolt
