#pragma once
// The conventional checks of a seismic run: floor by floor the regularity conditions of the
// building (spread of the normal stresses, regularity in plan, stiffness and resistance against
// the floor below, regularity in plan by EuroCodice 8) and the conventional resistance coefficient
// C,conv against C,rif·δ, written to group 47 and to the sheets Scheda3.rtf and Scheda3C.rtf.
namespace rasolt {

class Calcolo;

// Needs groups 35, 43 and 26 of the run and the wall stresses. Every floor gets its 20 lines of
// group 47 and its sections of the two sheets; a floor without masonry has a stress spread of 0.
// Sets CondizioniRegolarita (conditions 1 to 3 all hold). A group without the lines it should
// hold raises error 62; a damaged sheet template stops with message kCodiceModelloScheda.
void EseguiVerificheConvenzionali(Calcolo& c);

}  // namespace rasolt
