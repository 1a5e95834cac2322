#pragma once
// The static analysis: the data check-up, the floor loads from the top floor down, the foundations,
// the unit conversion, the D.M. 20.11.1987 checks with wind and earth thrust floor by floor, the
// setti, the static summary and the result bundle. It is also the first half of every seismic
// analysis, to which it hands its run.
#include <memory>

#include "analysis/calcolo.h"
#include "analysis/statica/fasi_statiche.h"

namespace rasolt {

class Sessione;

// Runs the static analysis with the program's stages. On return CodiceMessaggio is 0 after
// success; after a failure the message has been shown and SismicaRichiesta is cleared. When it
// succeeds with SismicaRichiesta set, the run is handed back (progress frame open, run records
// alive, model in centimetres) for the seismic analysis, which ends it with
// Calcolo::RipristinaModello; otherwise the result is empty and the model is back in its units.
std::unique_ptr<Calcolo> EseguiAnalisiStatica(Sessione& s);
// The same with the given stages (tests put their own in place of those not built).
std::unique_ptr<Calcolo> EseguiAnalisiStatica(Sessione& s, const TabellaFasiStatiche& fasi);

}  // namespace rasolt
