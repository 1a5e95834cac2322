#pragma once
// The batch commands, one list per area; each area's file owns its list.
#include <string>
#include <vector>

#include "app/batch.h"

namespace rasolt {

// Opens the project named on the command line (a path, or a name in the projects folder).
void ApriProgettoBatch(Sessione& s, const std::string& progetto);

std::vector<ComandoBatch> ComandiProgetto();   // open, save, save as, new, remove, parameters
std::vector<ComandoBatch> ComandiArchivio();   // compressed archive and result bundles

}  // namespace rasolt
