#pragma once
// The displacements of a finished seismic run: read back from the floors' result groups, summed up
// the building, and the ratio of each element's height to its displacement appended to the groups.
#include <string_view>

namespace rasolt {

class Calcolo;

// For load combinations 5 and 6: every floor's and element's displacement in X and Y (mm) read
// from the floors' group `gruppo` (33, 35, 36, 39, 41 or 44), summed from floor 1 up, the ratio
// height / absolute displacement (99999 when none, at most 99999), then appended to each floor's
// group: "SPOSTAMENTI" (before CDC 5), "CDC 5" or "CDC 6", "X", the floor's relative and absolute
// displacement and ratio, one line per element; "Y" and the same. A group without the lines it
// should hold raises error 62; another group error 5.
void CalcolaSpostamenti(Calcolo& c, std::string_view gruppo);

// The displacements of every group whose check the run made: 33 (check 15), 39 (20), 41 (22),
// 35 (17), 36 (18) and 44 (25), in this order.
void CalcolaSpostamentiVerifiche(Calcolo& c);

}  // namespace rasolt
