#pragma once
// The entities of an ASCII DXF drawing that the import uses: closed outlines drawn as POLYLINE
// (R12, one VERTEX entity per vertex up to SEQEND) or LWPOLYLINE (R2000 and later, one 10/20
// pair per vertex), and circles. The file is read as (group code, value) pairs, each on its own
// line, codes padded or not; only the ENTITIES section is looked at and every other entity is
// skipped. Coordinates stay in drawing units.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/record.h"

namespace rasolt {

// The largest drawing the import reads.
inline constexpr std::size_t kLimiteDisegnoDxf = 64u << 20;

struct EntitaDxf {
  enum class Tipo { Polilinea, Cerchio };
  Tipo tipo = Tipo::Polilinea;
  std::string strato;           // the layer, as written
  std::vector<Punto> punti;     // a polyline's vertices
  Punto centro;                 // a circle's centre and radius
  float raggio = 0;
  // Drawn with the extrusion direction pointing down (Z < 0): seen from above, x is mirrored.
  bool specchiata = false;
  std::size_t posizione = 0;    // byte offset of the entity in the file, for the progress bar
};

// The entities of a drawing's bytes. A line where a group code belongs that holds no whole number,
// or a coordinate that is no number, raises error 13; a coordinate beyond the range of a Single
// error 6; a file without an ENTITIES section, or one that ends inside it, error 62. Each error
// carries the line number in its detail.
std::vector<EntitaDxf> LeggiEntitaDxf(std::string_view byte);

// The entities of the drawing at `percorso` (errors 53, 75, 7 as LeggiByteFile gives them), the
// path named in every error; `dimensione` gets the file's length.
std::vector<EntitaDxf> LeggiDisegnoDxf(const std::string& percorso, std::size_t* dimensione = nullptr);

}  // namespace rasolt
