#pragma once
// The compass text of a direction of the plan, relative to the north of the project.
#include <cstdint>
#include <string>

namespace rasolt {

class Sessione;

// The angle from north (`angoloNord`, degrees) to the direction `angolo` (degrees), rounded to a
// whole number and brought once into 0..360, followed by "°" and the compass label ("N", "N-NE",
// "NE", ... "N-NW"); an angle still outside 0..360 gets no label. So with north at 90° the
// direction 0° reads "90°E". A value beyond an Integer raises error 6.
std::string DescriviDirezione(float angoloNord, int16_t angolo);
// The same with the north of the session's calculation parameter 15.
std::string DescriviDirezione(const Sessione& s, int16_t angolo);

}  // namespace rasolt
