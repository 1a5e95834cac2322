#pragma once
// The two check summaries a run leaves among its result groups: RV for the static checks 1 to 8,
// RS for the seismic checks 9 to 26 with the building's seismic coefficients. They carry the
// check-summary arrays of the session, so that a reopened project shows its results without a
// new run.
//
// Layout of both: "GRUPPO RV" or "GRUPPO RS"; per check c one line "c, done flag, smallest
// coefficient" and one line per floor j = 0..N "applies flag, CoeffXComb1, CoeffYComb1,
// CoeffXComb2, CoeffYComb2" (coefficients rounded to four decimals). RS goes on with the line
// "regularity, C,rif, C,Sic (parameter 5), C,calc, C0, CFin" and the six regional coefficients.
// Then the values the run wrote into the floor records: in RV one line per floor k = 0..N
// "k, CaricoGDef, CaricoQDef, DimensioneMaxDef, DimensioneMinDef", in RS one per floor k = 1..N
// "k, ForzaSismicaDef". A summary written without them ends before them.

namespace rasolt {

class Sessione;

// A coefficient as the summaries keep it: rounded to four decimals, halves to the even one.
double ArrotondaCoefficiente(float x);

// Write RV and RS from the check-summary arrays (sized by InizializzaMatriceVerifiche); errors
// go to the running analysis.
void ArchiviaRiepilogoStatica(Sessione& s);
void ArchiviaRiepilogoSismica(Sessione& s);

// Read RV and RS back into the arrays, which must already be sized for the project's floors, and
// their floors' derived values into the floor records. A short or malformed summary raises its
// ErroreRunTime and leaves the arrays and the floors as they were.
void LeggiRiepilogoStatica(Sessione& s);
void LeggiRiepilogoSismica(Sessione& s);

// For the report: sizes the arrays for the current floors, reads RV and, when the seismic
// results are valid, RS (keeping parameter 5 as it is); otherwise checks 9 to 26 are not done
// and have coefficient 0. Errors as above.
void LeggiRiepiloghi(Sessione& s);

}  // namespace rasolt
