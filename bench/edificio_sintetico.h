#pragma once
// A synthetic building for benchmarks, built through the model's own operations: floors of equal
// plan on a square grid of 5 m bays, each bay side a wall line with two piers and a strip over
// the opening between them (or one pier per side), strip footings under the first floor's wall
// lines and one slab per bay bounded by its four alignments.
#include <string>
#include <vector>

#include "model/geometria_elemento.h"
#include "model/indici_piani.h"
#include "model/modello.h"
#include "model/valori_iniziali.h"

namespace rasolt::bench {

struct OpzioniEdificio {
  int piani = 1;
  int paretiPerPiano = 500;
  // Walls and footings carry the names of their alignments (1X, 2X, ... by row; 1Y, 2Y, ... by
  // column) and slabs their meshes; otherwise the bare letters "X" and "Y", as an imported
  // drawing leaves them, and empty meshes.
  bool nomiAllineamenti = true;
  // Each bay side holds two piers and a strip; otherwise one pier along the whole side.
  bool conStrisce = true;
  // Every side of the grid is built, so every bay is closed by walls: the last sides hold one
  // pier instead of two piers and a strip (one of them two piers, when the count is odd) until
  // the floor has the walls asked for. Needs conStrisce and at least 4 walls a floor.
  bool latiCompleti = false;
};

namespace dettaglio {

inline constexpr float kCampata = 5.0f;

// One side of a bay: row or column number (from 0), its position along and across.
struct Lato {
  bool lungoX;
  int linea;     // row (for X) or column (for Y)
  float inizio;  // coordinate along the line where the side starts
};

inline std::string NomeLinea(const OpzioniEdificio& o, const Lato& l) {
  const char* lettera = l.lungoX ? "X" : "Y";
  return o.nomiAllineamenti ? std::to_string(l.linea + 1) + lettera : std::string(lettera);
}

inline int AggiungiElemento(Modello& m, int piano, const OpzioniEdificio& o, const Lato& l, float centro,
                            float lunghezza, bool striscia, bool perimetro) {
  const int i = m.Piani(piano).UltimaParete + 1;
  InserisciParete(m, piano, i);
  InizializzaParete(m, i, piano);
  Parete& p = m.Pareti(i);
  const float spessore = perimetro ? 0.45f : 0.3f;
  const float trasversale = static_cast<float>(l.linea) * kCampata;
  p.Allineamento = NomeLinea(o, l);
  p.Xg = l.lungoX ? centro : trasversale;
  p.Yg = l.lungoX ? trasversale : centro;
  p.Lx = l.lungoX ? lunghezza : spessore;
  p.Ly = l.lungoX ? spessore : lunghezza;
  if (striscia) {
    p.Tipologia = "S";
    p.CodiceTipologia = TipoStriscia;
    p.HBase = 2.2f;
    p.HInizio = 1;
    p.HFine = 1;
    p.HCalcolo = 1;
    p.ConFondazione = false;
  }
  AggiornaGeometriaParete(p, true, false, false);
  return i;
}

// A strip footing under the whole side.
inline void AggiungiFondazione(Modello& m, const OpzioniEdificio& o, const Lato& l) {
  const int f = m.NumFondazioni() + 1;
  InserisciFondazione(m, f);
  InizializzaFondazione(m, f);
  Fondazione& fo = m.Fondazioni(f);
  const float trasversale = static_cast<float>(l.linea) * kCampata;
  fo.Allineamento = NomeLinea(o, l);
  fo.Xg = l.lungoX ? l.inizio + kCampata / 2 : trasversale;
  fo.Yg = l.lungoX ? trasversale : l.inizio + kCampata / 2;
  fo.Lx = l.lungoX ? kCampata : 0.8f;
  fo.Ly = l.lungoX ? 0.8f : kCampata;
  AggiornaGeometriaFondazione(fo, true, false);
}

}  // namespace dettaglio

// Bays along each side of the square grid of `o`.
inline int BaieLato(const OpzioniEdificio& o) {
  const int perLato = o.conStrisce ? 3 : 1;
  int n = 1;
  while (2 * n * (n + 1) * perLato < o.paretiPerPiano) ++n;
  return n;
}

// Replaces `m` with the synthetic building. The bays form the smallest square grid that holds
// the walls asked for per floor; the sides are taken row by row (X), then column by column (Y),
// until the count is reached.
inline void CostruisciEdificioSintetico(Modello& m, const OpzioniEdificio& o) {
  using namespace dettaglio;
  m = Modello();
  m.Edificio.Nuovo = false;
  m.Materiali.Ridimensiona(3);
  for (int r = 1; r <= 3; ++r) {
    InizializzaMateriale(m, r);
    Materiale& mat = m.Materiali(r);
    mat.Descrizione = "Muratura in mattoni pieni " + std::to_string(r);
    mat.ResistenzaTaglio = 6.0f + r;
    mat.ModuloTaglio = 50000.0f * r;
    mat.ModuloElastico = 300000.0f * r;
    mat.Duttilita = 1.5f;
    mat.ResistenzaCompressione = 200.0f * r;
    mat.ResistenzaTrazione = 9.0f;
    mat.PesoSpecifico = 1800;
  }
  ImpostaNumeroPiani(m, o.piani);
  for (int k = 0; k <= o.piani; ++k) {
    InizializzaPiano(m, k);
    m.Piani(k).NumPareti = 0;
    m.Piani(k).NumSolai = 0;
    m.Piani(k).SpessoreSolaio = 20;
  }
  RicalcolaIndiciPiani(m);

  const int n = BaieLato(o);
  std::vector<Lato> lati;
  for (int r = 0; r <= n; ++r)
    for (int c = 0; c < n; ++c) lati.push_back({true, r, c * kCampata});
  for (int c = 0; c <= n; ++c)
    for (int r = 0; r < n; ++r) lati.push_back({false, c, r * kCampata});

  // With every side built: the sides from `singoli` on hold one pier, side `doppio` two.
  const int numLati = static_cast<int>(lati.size());
  int singoli = numLati, doppio = -1;
  if (o.latiCompleti) {
    const int mancanti = 3 * numLati - o.paretiPerPiano;
    singoli = numLati - mancanti / 2;
    if (mancanti % 2 == 1) doppio = --singoli;
  }
  for (int k = 1; k <= o.piani; ++k) {
    int pareti = 0;
    for (int il = 0; il < numLati; ++il) {
      const Lato& l = lati[il];
      if (pareti >= o.paretiPerPiano) break;
      const bool perimetro = l.linea == 0 || l.linea == n;
      if (il == doppio) {
        AggiungiElemento(m, k, o, l, l.inizio + 0.9f, 1.8f, false, perimetro);
        AggiungiElemento(m, k, o, l, l.inizio + kCampata - 0.9f, 1.8f, false, perimetro);
        pareti += 2;
      } else if (o.conStrisce && il < singoli) {
        const float centri[3] = {l.inizio + 0.9f, l.inizio + kCampata / 2, l.inizio + kCampata - 0.9f};
        const float lunghezze[3] = {1.8f, 1.4f, 1.8f};
        for (int e = 0; e < 3 && pareti < o.paretiPerPiano; ++e, ++pareti)
          AggiungiElemento(m, k, o, l, centri[e], lunghezze[e], e == 1, perimetro);
      } else {
        AggiungiElemento(m, k, o, l, l.inizio + kCampata / 2, kCampata, false, perimetro);
        ++pareti;
      }
      if (k == 1) AggiungiFondazione(m, o, l);
    }
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        const int s = m.Piani(k).UltimoSolaio + 1;
        InserisciSolaio(m, k, s);
        InizializzaSolaio(m, s, k);
        if (o.nomiAllineamenti)
          m.Solai(s).Maglia = std::to_string(r + 1) + "X " + std::to_string(c + 1) + "Y " + std::to_string(r + 2) +
                              "X " + std::to_string(c + 2) + "Y";
      }
  }
}

}  // namespace rasolt::bench
