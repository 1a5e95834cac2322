#pragma once
// The seismic analysis: it takes over the run of a static analysis that succeeded with
// SismicaRichiesta set and goes on with its progress frame: the global seismic quantities, floor
// by floor and direction by direction the in-plane checks and the incremental storey methods, the
// out-of-plane and reinforced-masonry checks, then displacements, domains, setti, conventional
// checks, the foundations' C,max and the building characteristics, and finally the regional sheet,
// the seismic summary RS and the bundle .asm. The model goes back to its units however it ends.
#include <memory>

#include "analysis/calcolo.h"
#include "analysis/sismica/fasi_sismiche.h"

namespace rasolt {

class Sessione;

// Runs the seismic analysis on the run handed over by EseguiAnalisiStatica (nothing happens
// without one), with the program's stages. On return CodiceMessaggio is 0 after success; after a
// failure the message has been shown, checks 9 to 26 are at 0 and the seismic results are out of
// date, while the static results of the run stay valid. The run object is gone either way.
void EseguiAnalisiSismica(Sessione& s, std::unique_ptr<Calcolo> calcolo);
// The same with the given stages (tests put their own in place of those not built).
void EseguiAnalisiSismica(Sessione& s, std::unique_ptr<Calcolo> calcolo, const TabellaFasiSismiche& fasi);

// Whole steps of the progress bar of a seismic run of n floors.
int32_t PassiSismici(int n);

}  // namespace rasolt
