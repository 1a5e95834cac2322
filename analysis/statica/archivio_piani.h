#pragma once
// The two result groups of the whole building that the static driver writes itself: 13, the
// floor loads (after the vertical loads, model in metres and kilograms), and 19, the floor
// parameters of the D.M. 20.11.1987 simplified dimensioning (after the static checks, model in
// centimetres). Errors of the writer pass to the driver, which fails the run.
namespace rasolt {

class Calcolo;

// Group 13: "GRUPPO 13"; floor 0: 0, AreaControvento, PesoTotale, PesoTotaleCombinato,
// PesoCumulato, PesoCumulatoCombinato, TensioneMediaControvento; each floor k = 1..N: k,
// AreaControvento, AreaMuraturaControvento, the four weights, TensioneMediaControvento,
// TensioneMediaMuratura, SenzaMuratura, BaricentroX, BaricentroY, CentroMasseX, CentroMasseY.
void ArchiviaCarichiPiani(Calcolo& c);

// Group 19, one line of 23 items per floor 1..N (plan sides in metres, wind values, the
// simplified-dimensioning values, B/D, slenderness and the four conditions); a floor with masonry
// failing a condition leaves check 5 unsatisfied. A plan side D of 0 raises error 11.
void ArchiviaParametriPiani(Calcolo& c);

}  // namespace rasolt
