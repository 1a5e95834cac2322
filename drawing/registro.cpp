#include "drawing/registro.h"

#include "drawing/stato_disegno.h"

namespace rasolt {

const Disegnatori& DisegnatoriRegistrati() {
  static const Disegnatori disegnatori{};
  return disegnatori;
}

const Disegnatori& RegistroDi(const StatoDisegno& d) { return d.Registro ? *d.Registro : DisegnatoriRegistrati(); }

}  // namespace rasolt
