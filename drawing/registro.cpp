#include "drawing/registro.h"

#include "drawing/caricatori.h"
#include "drawing/colori.h"
#include "drawing/pianta.h"
#include "drawing/stato_disegno.h"

namespace rasolt {

const Disegnatori& DisegnatoriRegistrati() {
  static const Disegnatori disegnatori = [] {
    Disegnatori r;
    r.CaricaRisultati = CaricaRisultatiTipo;
    r.ColoraPiani = ColoraPiani;
    r.DisegnaPianta2D = DisegnaPianta2D;
    return r;
  }();
  return disegnatori;
}

const Disegnatori& RegistroDi(const StatoDisegno& d) { return d.Registro ? *d.Registro : DisegnatoriRegistrati(); }

}  // namespace rasolt
