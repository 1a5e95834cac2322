#pragma once
// The batch commands, one list per area; each area's file owns its list.
#include <string>
#include <vector>

#include "app/batch.h"

namespace rasolt {

// Opens the project named on the command line (a path, or a name in the projects folder). False,
// with the message shown, when it is refused or cannot be loaded.
bool ApriProgettoBatch(Sessione& s, const std::string& progetto);

// Connects the session to what the project commands call above the model: save-as for the
// project writer, the analysis's check matrix, the import of drawings and YZV files.
void CollegaComandiFile(Sessione& s);

std::vector<ComandoBatch> ComandiProgetto();   // reopening the project from its file
std::vector<ComandoBatch> ComandiFile();       // open, save, save as, start project, new, remove, parameters
std::vector<ComandoBatch> ComandiArchivio();   // compressed archive and result bundles
std::vector<ComandoBatch> ComandiScambio();    // additions from a drawing, exchange files
std::vector<ComandoBatch> ComandiRelazione();  // calculation report and per-chapter files
std::vector<ComandoBatch> ComandiDisegno();    // pictures of the drawing windows
std::vector<ComandoBatch> ComandiPareti();     // cells of the wall window, vertices
std::vector<ComandoBatch> ComandiElementi();   // foundations from the walls, slab-type libraries
std::vector<ComandoBatch> ComandiAnalisi();    // data check-up and analyses
std::vector<ComandoBatch> ComandiRiepiloghi();  // processing report, summaries, report window text
std::vector<ComandoBatch> ComandiDocumenti();  // undo depth, system information, expert chart data

}  // namespace rasolt
