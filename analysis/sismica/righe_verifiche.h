#pragma once
// The lines the in-plane seismic checks of the piers write, by item position (from 1, as their
// readers count). A check writes each line through RigaGruppo (model/riga_gruppo.h) with these
// positions; the readers that come later (displacements, the expert system's per-wall
// coefficients, the report and the drawings) take the positions from here.
//
// Shear checks (groups 33 and 39 to D.M. 20.11.1987, 41 to Circ. 21745), per direction X or Y: the
// floor line, then per element its line, the marker (-1 results follow, 0 none) and for -1 one
// result line per load combination, 5 then 6. Bending checks (groups 34 and 40, 37 and 42): the
// same without the floor line.
#include "model/riga_gruppo.h"

namespace rasolt {

// The floor of a shear check in a direction.
struct RigaPianoTaglio {
  enum : int { Piano = 1, TaglioPiano, Rigidezza, Spostamento };
  using Riga = RigaGruppo<Spostamento>;
};

// An element's line before its marker.
struct RigaElementoVerifica {
  enum : int { Indice = 1, Lunghezza, Spessore, Altezza };
  using Riga = RigaGruppo<Altezza>;
};

// Groups 33 and 39: shear to D.M. 20.11.1987. A reinforced-concrete or steel element has M / N at
// Eccentricita, 0 at Beta, Tensione and ResistenzaTaglio, and no computed coefficient (99999).
struct RigaTaglioDM87 {
  enum : int {
    Combinazione = 1,
    Verdetto,
    RapportoTaglio,  // V / V,c
    SforzoNormale,
    Taglio,
    Momento,
    Eccentricita,
    Beta,
    Tensione,
    ResistenzaTaglio,  // f,v
    Rigidezza,         // k,X
    Spostamento,       // d = V / k,X
    Coefficiente,
    TaglioResistente,
  };
  using Riga = RigaGruppo<TaglioResistente>;
};

// Groups 34 and 40: combined compression and bending to D.M. 20.11.1987.
struct RigaPressoFlessioneDM87 {
  enum : int {
    Combinazione = 1,
    Verdetto,
    SforzoNormale,
    Momento,
    EccentricitaTrasversale,    // e,t
    EccentricitaLongitudinale,  // e,l
    PhiTrasversale,
    PhiLongitudinale,
    Tensione,
    Resistenza,  // f,d
    Coefficiente,
  };
  using Riga = RigaGruppo<Coefficiente>;
};

// Group 41: shear to Circ. 21745. A reinforced-concrete or steel element has 0 at the two unit
// shears, its V at TaglioUltimo, and no computed coefficient (99999).
struct RigaTaglioCircolare {
  enum : int {
    Combinazione = 1,
    Verdetto,
    RapportoTaglio,  // V / V,c
    TensioneNormale,
    TaglioUnitario,        // τ,d
    TaglioUltimoUnitario,  // τ,u
    Area,
    TaglioUltimo,
    Taglio,
    Rigidezza,
    Spostamento,
    Coefficiente,
  };
  using Riga = RigaGruppo<Coefficiente>;
};

// Groups 37 and 42: combined compression and bending to Circ. 21745.
struct RigaPressoFlessioneCircolare {
  enum : int {
    Combinazione = 1,
    Verdetto,  // 1 both satisfied, 2 compression only, 3 tension only, 4 neither
    SforzoNormale,
    Momento,
    Eccentricita,
    RapportoEccentricita,  // ε = e / l
    LunghezzaReagente,
    TensioneMassima,
    TensioneMinima,
    ResistenzaCompressione,
    ResistenzaTrazione,  // −f,t
    Coefficiente,
  };
  using Riga = RigaGruppo<Coefficiente>;
};

}  // namespace rasolt
