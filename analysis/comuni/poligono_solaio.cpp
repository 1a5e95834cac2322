/*
 * Builds a slab's polygon in steps: LeggiMagliaSolaio finds the line of each named alignment,
 * IntersecaLineeSolaio turns consecutive lines into vertices, and CalcolaAreaPerimetro measures
 * the result. Lines and vertices repeat their last entry at index 0, so loops over 0..n-1 close
 * the ring without a special case. CalcolaPoligonoSolaio runs the whole chain and reports run-time
 * errors through ok.
 */
#include "analysis/comuni/poligono_solaio.h"

#include "model/allineamenti_calcolo.h"
#include "model/geometria.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

const Allineamento* CercaAllineamento(const Modello& m, const std::string& nome) {
  for (const Allineamento& a : m.Allineamenti)
    if (a.Nome == nome) return &a;
  return nullptr;
}

}  // namespace

bool LeggiMagliaSolaio(const Modello& m, std::string_view maglia, int piano, PoligonoSolaio& p) {
  p = PoligonoSolaio{};
  LeggiListaAllineamenti(m, maglia, p.n, p.nomi);
  if (p.n < 3) return false;
  p.linee.Ridimensiona(p.n);
  for (int j = 1; j <= p.n; ++j) {
    const Allineamento* a = CercaAllineamento(m, p.nomi(j));
    // A name missing from the table is an error, unlike a short mesh, which returns false.
    if (!a) throw ErroreRunTime(ErrIndice, p.nomi(j));
    p.linee(j) = a->Linee(piano);
  }
  p.linee(0) = p.linee(p.n);
  return true;
}

bool IntersecaLineeSolaio(PoligonoSolaio& p) {
  p.vertici.Ridimensiona(p.n);
  for (int j = 0; j < p.n; ++j)
    if (!IntersecaRette(p.linee(j), p.linee(j + 1), p.vertici(j + 1))) return false;
  p.vertici(0) = p.vertici(p.n);
  CalcolaAreaPerimetro(p);
  return true;
}

void CalcolaAreaPerimetro(PoligonoSolaio& p) {
  p.area = CalcolaAreaPoligono(p.n, p.vertici);
  float perimetro = 0;
  for (int j = 0; j < p.n; ++j) perimetro = SommaSingoli(perimetro, CalcolaDistanza(p.vertici(j), p.vertici(j + 1)));
  p.perimetro = perimetro;
}

void CalcolaPoligonoSolaio(const Modello& m, int solaio, int piano, Punto& baricentro, bool& ok,
                           Vettore0<Punto>& vertici, int16_t& n) {
  ok = false;
  PoligonoSolaio p;
  try {
    const bool letta = LeggiMagliaSolaio(m, m.Solai(solaio).Maglia, piano, p);
    n = p.n;
    if (!letta) return;
    const bool chiuso = IntersecaLineeSolaio(p);
    // Copied before the test so that the caller gets the vertices found so far even when two lines
    // are parallel.
    vertici = p.vertici;
    if (!chiuso || p.area == 0) return;
    double sx = 0, sy = 0;
    for (int j = 0; j < p.n; ++j) {
      const Punto& a = p.vertici(j);
      const Punto& b = p.vertici(j + 1);
      // Signed area of the triangle formed by the origin and this edge. The clockwise square
      // (0,0), (0,2), (2,2), (2,0) has terms 0, 2, 2, 0; sx is 12, and 12 / 3 / 4 puts the
      // centroid at X = 1.
      const double termine = (static_cast<double>(b.X) * a.Y - static_cast<double>(a.X) * b.Y) / 2;
      sx += termine * (static_cast<double>(a.X) + b.X);
      sy += termine * (static_cast<double>(a.Y) + b.Y);
    }
    baricentro = {CSng(Dividi(sx / 3, p.area)), CSng(Dividi(sy / 3, p.area))};
    ok = true;
  } catch (const ErroreRunTime&) {
    ok = false;
  }
}

}  // namespace rasolt
