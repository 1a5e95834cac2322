#pragma once
// The out-of-plane check of the masonry walls of a floor, each taken as a vertical strip held by
// the floors above and below: combined compression and bending under the wall's own seismic
// inertia across its plane, the earth thrust and the thrust of vaults, at the top, mid-height and
// base sections for load combinations 5 and 6, with the safety coefficient C of each wall.
//
// The floor's group 31 (D.M. 20.11.1987) or 32 (Circ. 21745): per wall its line (index, length,
// thickness, height), a marker (0 not checked, -1 checked) and after -1 the result lines of
// combinations 5 and 6, laid out by the positions below (from 1, as their readers count).
#include <cstdint>

#include "model/riga_gruppo.h"

namespace rasolt {

class Calcolo;

enum class NormaParetiVincolate : uint8_t { DM87, Circolare21745 };

// The wall's result code: 1 every section satisfied, 2 the top not, 3 the top satisfied and the
// mid-height not, 4 the top and the mid-height satisfied and the base not.
struct RigaParetiVincolateDM87 {
  enum : int {
    Combinazione = 1,
    Esito,
    SforzoSommita,
    MomentoSommita,
    SforzoMezzeria,
    MomentoMezzeria,
    SforzoBase,
    MomentoBase,
    EccentricitaCarichi,     // e,s
    EccentricitaAccidentale, // e,a
    EccentricitaMomentoSommita,
    EccentricitaSommita,
    PhiSommita,
    TensioneSommita,
    EccentricitaMomentoMezzeria,
    EccentricitaMezzeria,
    PhiMezzeria,
    TensioneMezzeria,
    EccentricitaMomentoBase,
    EccentricitaBase,
    PhiBase,
    TensioneBase,
    TensioneAmmissibile,
    CoefficienteSommita,
    CoefficienteMezzeria,
    CoefficienteBase,
    Coefficiente,
  };
  using Riga = RigaGruppo<Coefficiente>;
};

struct RigaParetiVincolateCircolare {
  enum : int {
    Combinazione = 1,
    Esito,
    SforzoSommita,
    MomentoSommita,
    SforzoMezzeria,
    MomentoMezzeria,
    SforzoBase,
    MomentoBase,
    EccentricitaSommita,  // of the moment
    TensioneMassimaSommita,
    TensioneMinimaSommita,
    EccentricitaMezzeria,
    TensioneMassimaMezzeria,
    TensioneMinimaMezzeria,
    EccentricitaBase,
    TensioneMassimaBase,
    TensioneMinimaBase,
    TensioneAmmissibile,
    TrazioneAmmissibile,  // −σ,t,adm
    CoefficienteSommita,
    CoefficienteMezzeria,
    CoefficienteBase,
    Coefficiente,
  };
  using Riga = RigaGruppo<Coefficiente>;
};

// The check of the walls of floor Calcolo::PianoCalcolo (model in cm and kg): group 31 and check
// 13 under D.M. 20.11.1987, group 32 and check 14 under Circ. 21745, written new; the floor's
// coefficients of the check (CoeffX/YComb1 for combination 5, Comb2 for 6), the building's
// smallest and VerificheEseguite lowered. A wall that makes a division fail raises error 11.
void VerificaParetiVincolate(Calcolo& c, NormaParetiVincolate norma);

}  // namespace rasolt
