// The crack patterns of the 3D view: on the visible long face of each cracked wall, short
// diagonals for shear, broken lines near the base and the top for bending, short vertical
// strokes near the top for out-of-plane action, between points interpolated in the view plane.
#include <array>
#include <string>

#include "drawing/pianta.h"
#include "drawing/primitive.h"
#include "drawing/proiezione3d.h"
#include "drawing/vista3d.h"
#include "model/geometria.h"
#include "model/sessione.h"
#include "platform/errori.h"

namespace rasolt {

namespace {

// The vertices of the strokes by face code 3..6 (1-based box vertices): the two diagonals, the
// two edges of the bending strokes and the two edges of the out-of-plane strokes.
struct Bordi {
  std::array<int, 4> taglio;
  std::array<int, 4> flessione;
  std::array<int, 4> ortogonale;
};
constexpr Bordi kBordi[4] = {
    {{4, 7, 3, 8}, {4, 8, 3, 7}, {4, 3, 8, 7}},
    {{1, 6, 2, 5}, {1, 5, 2, 6}, {1, 2, 5, 6}},
    {{1, 8, 4, 5}, {1, 5, 4, 8}, {1, 4, 5, 8}},
    {{2, 7, 3, 6}, {3, 7, 2, 6}, {3, 2, 7, 6}},
};

// The point at `frazione` of AB from A; A itself on a segment of no length.
Punto AFrazione(const Punto& a, const Punto& b, float frazione) {
  return CalcolaPuntoSuSegmento(a, b, frazione * CalcolaDistanza(a, b));
}

class Lesioni {
 public:
  Lesioni(Sessione& s, StatoDisegno& d) : s_(s), d_(d) {}

  void Parete(int k, int w) {
    const rasolt::Parete& p = s_.modello.Pareti(w);
    const DisegnoParete& r = d_.DisegnoPareti(w);
    const bool ortogonale = s_.Disegno.EffettiAzioniOrtogonali && r.Indicatore56;
    if (!p.Disegnato || !((r.CodiceStato != 0 && r.CodiceStato != 80) || ortogonale)) return;
    if (r.Valore50 < 3 || r.Valore50 > 6) return;
    // The box of the wall's rectangle standing on HBase, at rest.
    const float zb = s_.modello.Piani(k).QuotaEsplosa + p.HBase;
    const std::vector<Punto> base = RettangoloElemento(p.Lx, p.Ly, p.Xg, p.Yg, ConvertiInRadianti(p.Angolo));
    const bool lungoX = p.Lx >= p.Ly || p.Allineamento.find('X') != std::string::npos;
    const float inizio = zb + p.HInizio, fine = zb + p.HFine;
    const float cime[4] = {inizio, lungoX ? inizio : fine, fine, lungoX ? fine : inizio};
    for (int j = 0; j < 4; ++j) {
      if (!ProiettaPunto3D(d_, {base[j].X, base[j].Y, zb}, q_[j])) return;
      if (!ProiettaPunto3D(d_, {base[j].X, base[j].Y, cime[j]}, q_[j + 4])) return;
    }
    const Bordi& b = kBordi[r.Valore50 - 3];
    const bool nero = s_.Disegno.OpzioniDisegno(31);
    if (r.LesioneTaglio) {
      const int32_t colore = ColorePalette(nero ? 0 : 9);
      for (int i : {0, 2}) Tratto([&] {
          const Punto a = Q(b.taglio[i]), c = Q(b.taglio[i + 1]);
          DisegnaSegmento(d_, AFrazione(a, c, 0.25f), AFrazione(a, c, 0.75f), colore);
        });
    }
    if (r.LesioneFlessione) {
      const int32_t colore = ColorePalette(nero ? 0 : 12);
      std::array<int, 4> v = b.flessione;
      if (p.CodiceTipologia == TipoStriscia || p.CodiceTipologia == TipoSottofinestra) std::swap(v[1], v[2]);
      for (float f : {1.0f / 6, 5.0f / 6}) {
        if (f > 0.5f && r.Valore48 == 1) break;
        Tratto([&] {
          const Punto a = AFrazione(Q(v[0]), Q(v[1]), f), c = AFrazione(Q(v[2]), Q(v[3]), f);
          const float lato = CalcolaDistanza(Q(v[0]), Q(v[2]));
          DisegnaSegmento(d_, a, CalcolaPuntoSuSegmento(a, c, lato / 3), colore);
          DisegnaSegmento(d_, CalcolaPuntoSuSegmento(a, c, 2 * lato / 3), c, colore);
        });
      }
    }
    if (ortogonale) {
      const int32_t colore = ColorePalette(nero ? 0 : 13);
      const std::array<int, 4>& v = b.ortogonale;
      for (bool rovescio : {false, true}) Tratto([&] {
          const Punto p1 = Q(v[rovescio ? 1 : 0]), p2 = Q(v[rovescio ? 0 : 1]);
          const Punto p3 = Q(v[rovescio ? 3 : 2]), p4 = Q(v[rovescio ? 2 : 3]);
          const Punto a = AFrazione(p1, p2, 5.0f / 6), c = AFrazione(p3, p4, 5.0f / 6);
          DisegnaSegmento(d_, CalcolaPuntoSuSegmento(a, c, 2 * CalcolaDistanza(p1, p3) / 3), c, colore);
        });
    }
  }

 private:
  const Punto& Q(int j) const { return q_[j - 1]; }
  // A stroke whose points cannot be found (a side of no length) is left out.
  template <class F>
  static void Tratto(F&& f) {
    try {
      f();
    } catch (const ErroreRunTime&) {
    }
  }

  Sessione& s_;
  StatoDisegno& d_;
  Punto q_[8];
};

}  // namespace

void DisegnaLesioni3D(Sessione& s, StatoDisegno& d, int16_t primo, int16_t ultimo) {
  SuperficieDisegno* p = d.Superficie();
  if (!p || ultimo < 1) return;
  p->DrawWidth = d.Finestra3D.SpessoreLinee;
  Lesioni lesioni(s, d);
  for (int k = std::max<int>(primo, 1); k <= ultimo; ++k)
    for (int w = s.modello.Piani(k).PrimaParete; w <= s.modello.Piani(k).UltimaParete; ++w)
      Protetto([&] { lesioni.Parete(k, w); });
}

}  // namespace rasolt
