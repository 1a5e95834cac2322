/*
 * Runs the shared DXF import with the context's height prompt, or with ChiediAltezzeDxf when none
 * is set.
 */
#include "editors/walls/ui/scambio_finestre.h"

#include "editors/walls/ui/contesto_finestre.h"
#include "exchange/importazione.h"

namespace rasolt {

bool AggiungiDalDisegno(ContestoFinestre& c) {
  return AggiungiDaDxf(c.s, c.altezzeDxf ? c.altezzeDxf : RichiestaAltezzeDxf(ChiediAltezzeDxf));
}

}  // namespace rasolt
