#pragma once
// The regional-directive sheet Scheda4C.rtf of a seismic run: the building's seismic coefficients
// before the interventions (initial state, C,0) and after them (final state, C,fin), each split
// into in-plane, out-of-plane and connection coefficients, as the regional directives of Umbria
// and Marche, Basilicata and Molise ask, with the verdict against C,V = C,Sic × C,Rif.
#include <array>
#include <optional>

namespace rasolt {

class Calcolo;
class LettoreTesto;

// What a final state takes from its initial state's seismic bundle: that run's C,0 and its
// in-plane, out-of-plane and connection coefficients.
struct CoefficientiStatoAttuale {
  float c0 = 0;
  std::array<float, 3> regionali{};
};

// Reads them from the RS group of a seismic bundle by the summary's own layout (checks 9 to 26,
// each with the same number of floor lines, then its two closing lines), whatever the floors of
// the project are now; nothing when the bundle holds no whole RS.
std::optional<CoefficientiStatoAttuale> LeggiStatoAttuale(LettoreTesto& bundle);

// Sets CoefficienteC0, CoefficienteCFin and CoefficientiRegionali from the checks of the run
// (and, for a final state, from the initial state named in NomeStatoAttuale, looked up in the
// projects folder without regard to letter case; message -76 when its bundle is missing or not
// whole) and writes <PercorsoOutput><NomeProgetto>/Scheda4C.rtf from S4C.rtf, S4CE.rtf or
// S4CN.rtf. A run in which no check applied gives no verdict and says so by message -83.
void CompilaSchedaRegionale(Calcolo& c);

}  // namespace rasolt
