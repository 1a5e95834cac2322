#pragma once
// The result loaders of the check drawings, each reading its group files (for the combination,
// limit state and direction of the drawing) into the wall and floor records and the scale range.
#include <cstdint>

#include "drawing/stato_disegno.h"

namespace rasolt {

class Sessione;

// Type 1: mean stresses (group 15), the loads of the working tables (11, 12) giving N by the
// vertical-load option and T by the thrust option, the in-plane values (14).
void CaricaTensioniCompressione(Sessione& s, StatoDisegno& d);
// Types 4 (group 18) and 12 (group 30): the overturning groups and their moments by floor.
void CaricaGruppiRibaltamento(Sessione& s, StatoDisegno& d, int16_t tipo);
// Each wall the verdict of the group its Setto names.
void AssegnaGruppiRibaltamento(Sessione& s, StatoDisegno& d);
void CaricaCompressioneDM87(Sessione& s, StatoDisegno& d);     // type 6, group 20
void CaricaPressoflessioneDM87(Sessione& s, StatoDisegno& d);  // type 7, group 21
void CaricaTaglioDM87(Sessione& s, StatoDisegno& d);           // types 8, 72, group 22
void CaricaOrtogonaliDM87(Sessione& s, StatoDisegno& d);       // types 13, 61, group 31
void CaricaOrtogonaliCirc(Sessione& s, StatoDisegno& d);       // types 14, 62, group 32
// In-plane shear: groups 33 (rigid floors) or 39, and 41; combined bending: 34 or 40, 37 or 42.
void CaricaComplanariTaglioDM87(Sessione& s, StatoDisegno& d, bool rigido);
void CaricaComplanariTaglioCirc(Sessione& s, StatoDisegno& d);
void CaricaComplanariPressoflessioneDM87(Sessione& s, StatoDisegno& d, bool rigido);
void CaricaComplanariPressoflessioneCirc(Sessione& s, StatoDisegno& d, bool rigido);
// Por (group 35) or PorFlex (36) results of every wall and floor, the displacements with them.
void CaricaRisultatiPor(Sessione& s, StatoDisegno& d, bool porFlex, bool spostamenti);
void CaricaMuraturaArmata(Sessione& s, StatoDisegno& d, int16_t tipo);  // group 44
void CaricaVerificaVeT(Sessione& s, StatoDisegno& d);                    // type 24, group 43
// Type 86: the interventions the expert system chose, from <project>.ase.
void CaricaInterventiEsperto(Sessione& s, StatoDisegno& d);

}  // namespace rasolt
