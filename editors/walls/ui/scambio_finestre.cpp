#include "editors/walls/ui/scambio_finestre.h"

#include "editors/walls/ui/contesto_finestre.h"
#include "exchange/importazione.h"
#include "model/sessione.h"

namespace rasolt {

bool AggiungiDalDisegno(ContestoFinestre& c) {
  return AggiungiDaDxf(c.s, c.altezzeDxf ? c.altezzeDxf : RichiestaAltezzeDxf(ChiediAltezzeDxf));
}

void ScalaInputDisegno(Sessione& s) {
  bool annullato = false;
  ImpostaScalaInputDXF(s, annullato);
  s.CodiceMessaggio = 0;
}

}  // namespace rasolt
