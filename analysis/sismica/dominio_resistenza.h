#pragma once
// The resistance domains of a finished seismic run, kept in the floors' result groups.
#include <string_view>

namespace rasolt {

class Sessione;

// Appends, for each floor 1..N, the floor's working domain file of the group (D4 for 33, D1 for
// 35, D2 for 36, D5 for 39, D3 for 41) line by line, unchanged, to the floor's group file; the
// domain file stays in place. Another group raises error 5; a missing file the reader's error.
void ArchiviaDominioResistenza(const Sessione& s, std::string_view gruppo);

// The domains of every group whose check the run made: 33 (check 15), 39 (20), 41 (22), 35 (17)
// and 36 (18), in this order.
void ArchiviaDominiResistenza(const Sessione& s);

}  // namespace rasolt
