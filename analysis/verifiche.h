#pragma once
// The check-summary arrays of the session: for each floor and each of the 26 checks whether the
// check applies, for the building whether it is satisfied and its smallest safety coefficient.
// The analysis fills them, the report, the drawings and the shell read them after the run.
//
// Checks: 1 mean stresses; 3 static foundations; 4 static overturning of setti; 5 to 8
// D.M. 20.11.1987 simplified dimensioning, compression, combined bending and shear under wind;
// 9 D.M. 16.1.1996 simplified dimensioning; 11 seismic foundations; 12 seismic overturning of
// setti; 13, 14 out-of-plane bending (D.M. 20.11.1987, Circ. 21745); rigid floors: 15, 16
// D.M. 20.11.1987 shear and bending, 17 Por, 18 PorFlex, 19 Circ. 21745 bending; deformable
// floors: 20, 21 D.M. 20.11.1987 shear and bending, 22, 23 Circ. 21745 shear and bending;
// 24 VeT; 25, 26 reinforced masonry or floors without masonry, shear and bending. 2 and 10
// never apply.
#include <cstdint>

namespace rasolt {

struct ProgettoSessione;

// No coefficient yet (the summary arrays keep the smallest one found).
inline constexpr float kCoefficienteNullo = 99999;

// The report chapter whose print option follows check c, or -1 for checks 2 and 10.
int CapitoloVerifica(int c);

// Sizes and fills the arrays for the floors and options of the project: which checks apply to
// each floor (by building kind, seismic standard, rigid or deformable floors, in-plane bending,
// floors without masonry), row 0 for the building, VerificheEseguite from row 0 and
// CoefficientiMinimi at 99999, and the chapter boxes of the print-options window (CaselleStampa,
// loaded from the stored flags when it was not yet) by the checks that apply. A floor
// without masonry in an ordinary-masonry building switches option 24 off and options 22 and 23
// on. Without a seismic run requested (SismicaRichiesta) no seismic check (9 to 26) applies.
// Called before every static run, at start-up, and when a project is opened or created or its
// parameters are confirmed.
void InizializzaMatriceVerifiche(ProgettoSessione& s);

// Check c applies to the building (row 0).
bool VerificaAttiva(const ProgettoSessione& s, int c);

// A stage found an element or floor failing check c: the building's check is not satisfied.
void SegnalaVerificaNonSoddisfatta(ProgettoSessione& s, int c);
// Keeps the smaller of the building's coefficient for check c and `coefficiente`.
void AggiornaCoefficienteMinimo(ProgettoSessione& s, int c, float coefficiente);

// A failed static run leaves checks 1 to 8 unsatisfied with coefficient 0; a failed seismic run
// checks 9 to 26.
void AzzeraVerificheStatiche(ProgettoSessione& s);
void AzzeraVerificheSismiche(ProgettoSessione& s);

}  // namespace rasolt
