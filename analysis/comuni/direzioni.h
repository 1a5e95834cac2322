#pragma once
// The compass text of a direction of the plan, relative to the north of the project.
#include <cstdint>
#include <string>
#include <vector>

namespace rasolt {

struct ProgettoSessione;

// The angle from north (`angoloNord`, degrees) to the direction `angolo` (degrees), rounded to a
// whole number and brought once into 0..360, followed by "°" and the compass label ("N", "N-NE",
// "NE", ... "N-NW"); an angle still outside 0..360 gets no label. So with north at 90° the
// direction 0° reads "90°E". A value beyond an Integer raises error 6.
std::string DescriviDirezione(float angoloNord, int16_t angolo);
// The same with the north of the session's calculation parameter 15.
std::string DescriviDirezione(const ProgettoSessione& s, int16_t angolo);

// The directions (whole degrees) of a resistance domain with the step `passo`: 0 to 180 - passo on
// the grid, with the principal direction `principale` (a°) and principale + 90 each in its place
// when the grid misses it, also past the last grid angle. So a° = 30, passo 45 gives 0, 30, 45,
// 90, 120, 135, and a° = 50 gives 0, 45, 50, 90, 135, 140. A step below 1 raises error 5.
std::vector<int16_t> CalcolaDirezioniDominio(int16_t principale, int16_t passo);

}  // namespace rasolt
