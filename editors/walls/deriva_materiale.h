#pragma once
// The values the three material switches ("Mat 1".."Mat 3") derive from one another, on any
// record with the material fields: a wall, or a row of the materials table. New buildings:
// f,k and f,vko from the masonry type, f,bk and the mortar class; E = 1000 f,k; G = 0.4 E.
// Existing buildings: G = 1100 Tau,k; E = 6 G; S,tr = Tau,k.
#include <array>
#include <cstdint>

#include "analysis/comuni/resistenze_muratura.h"
#include "platform/numeri.h"

namespace rasolt {

// The value that changed.
enum class CampoMateriale { FbkMalta, Fk, E, TauK, G };

template <class R>
void DerivaMateriale(R& r, CampoMateriale campo, const std::array<bool, 3>& mat, int16_t tipoMuratura) {
  switch (campo) {
    case CampoMateriale::FbkMalta:
      // Natural stone (types 1 and 2) derives nothing.
      if (tipoMuratura < 3) return;
      if (mat[2]) {
        r.ResistenzaCompressione = CalcolaFk(tipoMuratura, r.Fbk, r.ClasseMalta);
        r.ResistenzaTaglio = CalcolaFvko(tipoMuratura, r.Fbk, r.ClasseMalta);
      }
      [[fallthrough]];
    case CampoMateriale::Fk:
      if (mat[0]) r.ModuloElastico = 1000 * r.ResistenzaCompressione;
      [[fallthrough]];
    case CampoMateriale::E:
      if (mat[1]) r.ModuloTaglio = CSng(0.4 * r.ModuloElastico);
      return;
    case CampoMateriale::TauK:
      if (mat[0]) r.ModuloTaglio = 1100 * r.ResistenzaTaglio;
      if (mat[1]) r.ModuloElastico = 6 * r.ModuloTaglio;
      if (mat[2]) r.ResistenzaTrazione = r.ResistenzaTaglio;
      return;
    case CampoMateriale::G:
      if (mat[1]) r.ModuloElastico = 6 * r.ModuloTaglio;
      return;
  }
}

}  // namespace rasolt
