#pragma once
// The entities of an ASCII DXF drawing that the import uses: closed outlines drawn as POLYLINE
// (R12, one VERTEX entity per vertex up to SEQEND) or LWPOLYLINE (R2000 and later, one 10/20
// pair per vertex), and circles. The file is read as (group code, value) pairs, each on its own
// line, codes padded or not; only the ENTITIES section is looked at and every other entity is
// skipped. Coordinates stay in drawing units.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/record.h"
#include "platform/errori.h"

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

// One layer of the ENTITIES section, with how many entities of each kind stand on it (a
// POLYLINE counted once, without its vertices).
struct ContenutoStrato {
  std::string nome;
  std::map<std::string, int> entita;
};

// A file the import cannot take as a drawing: not a DXF, a binary DXF, or a DXF damaged at a
// line. Its number is the run-time error's; Messaggio() is what the user reads: the file, what
// is wrong with it and, for a damaged one, the line where reading stopped.
class ErroreDisegnoDxf : public ErroreRunTime {
 public:
  ErroreDisegnoDxf(int numero, std::string dettaglio, std::string messaggio)
      : ErroreRunTime(numero, std::move(dettaglio)), messaggio_(std::move(messaggio)) {}
  const std::string& Messaggio() const { return messaggio_; }

 private:
  std::string messaggio_;
};

// The entities of a drawing's bytes; `nome` names the drawing in the errors, `strati` (when
// given) gets the layers of the ENTITIES section in the order met. A file that starts with the
// binary DXF sentinel, or whose first pair is not the start of a section, is refused as such.
// A line where a group code belongs that holds no whole number, or a coordinate that is no
// number, raises error 13; a coordinate beyond the range of a Single error 6; a file without an
// ENTITIES section, or one that ends inside it, error 62. All of them are ErroreDisegnoDxf and
// name the line in their detail.
std::vector<EntitaDxf> LeggiEntitaDxf(std::string_view byte, const std::string& nome = "",
                                      std::vector<ContenutoStrato>* strati = nullptr);

// The entities of the drawing at `percorso` (errors 53, 75, 7 as LeggiByteFile gives them), the
// path named in every error; `dimensione` gets the file's length.
std::vector<EntitaDxf> LeggiDisegnoDxf(const std::string& percorso, std::size_t* dimensione = nullptr,
                                       std::vector<ContenutoStrato>* strati = nullptr);

}  // namespace rasolt
