#pragma once
// The values a record gets when it is created empty (a new project, a row added in a window, a
// record read from a file that lacks fields), the element kinds derived from the element codes,
// the copy of a material row into a wall, the tuff weight correction and the materials in use.
//
// The initialisers write into records that already exist at the given index; fields they do
// not list keep what the slot held. An index outside its array raises ErroreRunTime 9.
#include <cstdint>
#include <string_view>

#include "model/modello.h"
#include "platform/vettore.h"

namespace rasolt {

// The material row a new wall starts with.
inline constexpr int kMaterialeNuovaParete = 3;

// Resets wall `parete` as a new masonry pier of floor `piano` (heights from the floor's storey
// height and slab thickness) and assigns it material row 3 (AssegnaMateriale).
void InizializzaParete(Modello& modello, int parete, int piano);
// Resets floor `piano` (0 the foundation level). Its NumPareti and NumSolai become 1; the
// ranges are left for RicalcolaIndiciPiani / AdeguaElementiPiano (indici_piani.h).
void InizializzaPiano(Modello& modello, int piano);
void InizializzaFondazione(Modello& modello, int fondazione);
// Resets slab `solaio` as a slab of floor `piano`.
void InizializzaSolaio(Modello& modello, int solaio, int piano);
// Resets a row of the materials table, keeping its colour.
void InizializzaMateriale(Modello& modello, int riga);
void InizializzaTipoSolaio(Modello& modello, int riga);
// Resets the reinforcement record of wall `parete`; its final ductility is the wall's.
void InizializzaRinforzo(Modello& modello, int parete);

// The element kind from the first character of a code, case-sensitive: for walls M 1, C 2,
// R 3, H or L 4, S 5, T 6, A 7, F 8; for foundations F 1, S 2, P 3, C 4; anything else 1.
int16_t RicavaTipoElemento(std::string_view codice, bool parete);

// Makes row `riga` the wall's material and copies its values into the wall; a beam gets its
// weight per metre. A row outside the table leaves the wall without material (Materiale 0,
// every copied value 0).
void AssegnaMateriale(Modello& modello, int parete, int riga);
// Leaves the wall without material: Materiale 0 and every value copied from a row 0.
void AzzeraMateriale(Parete& w);
// A beam's weight per metre from a unit weight: by its width across the alignment (Ly, or Lx on
// an alignment whose name holds "Y") and by its height HBase.
float PesoTraveAlMetro(const Parete& trave, float pesoSpecifico);

// A tuff ("tufo" in the description, any case) of unit weight 2000 or more weighs 1800.
void CorreggiPesoTufo(Materiale& materiale);

// The material rows used by the walls, each once, in order of first use along Pareti; a wall
// without material lists 0. A row beyond the table (a damaged project) adds nothing. Its
// Conteggio() is the number of entries.
Vettore<int16_t> ElencaMaterialiUsati(const Modello& modello);

}  // namespace rasolt
