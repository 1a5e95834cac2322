/*
 * Builds walls, foundations and their webs as prisms, projects them on the picture plane and picks
 * or orders their faces. CalcolaPuntoDiVista stores the eye's offsets and CalcolaQuoteEsplose the
 * storey elevations; both must be up to date before the eye or the solids are read, and
 * EstensioneVista3D runs them first. A solid holds its base ring followed by its top ring, with
 * vertex numbers starting at 1, so vertex j has vertex n + j above it. The face functions rely on
 * that numbering.
 */
#include "drawing/proiezione3d.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/aggiornamento.h"
#include "drawing/pianta.h"
#include "model/geometria.h"
#include "model/ordinamenti.h"
#include "model/riferimenti.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

bool ConX(const std::string& allineamento) { return allineamento.find('X') != std::string::npos; }

// The web lies along X on an X alignment, along Y on a Y one, else along the longer side (X on
// equal sides).
bool AnimaLungoX(const Fondazione& f) {
  return ConX(f.Allineamento) || (f.Allineamento.find('Y') == std::string::npos && f.Lx >= f.Ly);
}

// The outline of an element: its polygon with real sections, else its rectangle.
template <class E>
std::vector<Punto> Contorno(const StatoDisegno& d, const E& e) {
  return ContornoElemento(d, e);
}

// Doubles the outline into the two rings of a prism.
Solido3D Anelli(const std::vector<Punto>& contorno) {
  // Each plan point appears twice, at j and n + j. The elevations start at zero and the callers
  // fill them in.
  Solido3D solido;
  solido.punti = contorno;
  solido.punti.insert(solido.punti.end(), contorno.begin(), contorno.end());
  solido.quote.assign(solido.punti.size(), 0.0f);
  return solido;
}

// Ring elevations of a box: along x the start is vertices 1, 2 (5, 6 above), else 1, 4 (5, 8).
void QuoteRettangolo(Solido3D& solido, const QuoteElemento& q, bool lungoX) {
  // Needs four corners per ring: corner j has its base at z[j - 1] and its top at z[j + 3], so
  // corner 2 fills z[1] and z[5]. Corner 1 is at the start and corner 3 at the end in both
  // directions; only 2 and 4 change places.
  auto& z = solido.quote;
  const int inizio[2] = {1, lungoX ? 2 : 4};
  const int fine[2] = {lungoX ? 4 : 2, 3};
  for (int j : inizio) {
    z[j - 1] = q.baseInizio;
    z[j + 3] = q.cimaInizio;
  }
  for (int j : fine) {
    z[j - 1] = q.baseFine;
    z[j + 3] = q.cimaFine;
  }
}

}  // namespace

// Call it again after changing the angle or the distance, because PuntoOcchio3D reads the stored
// offsets. At 315° and distance 100 they are about 70.71 and -70.71.
void CalcolaPuntoDiVista(StatoDisegno& d) {
  d.DistanzaCos3D = static_cast<float>(d.DistanzaVista3D * std::cos(d.AngoloVista3D));
  d.DistanzaSin3D = static_cast<float>(d.DistanzaVista3D * std::sin(d.AngoloVista3D));
  d.DistanzaQuadrata3D = static_cast<float>(static_cast<double>(d.DistanzaVista3D) * d.DistanzaVista3D);
}

void CalcolaPuntoDiVista(Sessione&, StatoDisegno& d) { CalcolaPuntoDiVista(d); }

void ImpostaVistaStandard(Sessione& s, StatoDisegno& d) {
  d.RiadattaVista = true;
  d.AngoloVista3D = static_cast<float>(ConvertiInRadianti(315));
  d.AltezzaVista3D = 50;
  d.DistanzaVista3D = 100;
  CalcolaPuntoDiVista(d);
  // The view values are already set here, so they hold for the next 3D drawing even when nothing
  // is redrawn now.
  if (d.FinestraGraficaAttiva != kFinestra3D || !d.Superficie()) return;
  d.Superficie()->Cls();
  AggiornaVista(s, d);
}

// DistanzaVista3D is measured in plan and AltezzaVista3D vertically: with 100 and 50 the eye is
// about 111.8 from the target.
Punto3D PuntoOcchio3D(const StatoDisegno& d) {
  const Punto3D& m = d.PuntoMira3D;
  return {m.X + d.DistanzaCos3D, m.Y + d.DistanzaSin3D, m.Z + d.AltezzaVista3D};
}

// In plan, u runs from the target towards the eye and w to the viewer's right; the picture is the
// vertical plane through the target. With distance 100, height 50 and a point at u = 20, w = 10,
// dz = 3, the perspective gives (12.5, -8.75) and the parallel view (10, -7). Use q only when the
// result is true, since it can be written before the last check fails.
bool ProiettaPunto3D(const StatoDisegno& d, const Punto3D& p, Punto& q) {
  const float dx = p.X - d.PuntoMira3D.X, dy = p.Y - d.PuntoMira3D.Y, dz = p.Z - d.PuntoMira3D.Z;
  const double c = std::cos(d.AngoloVista3D), s = std::sin(d.AngoloVista3D);
  const double u = c * dx + s * dy, w = c * dy - s * dx;
  const double distanza = d.DistanzaVista3D, altezza = d.AltezzaVista3D;
  // Both projections divide by a value that is zero here, at least for points with u = 0.
  if (distanza == 0) return false;
  if (d.Prospettiva3D != 1) {
    const float pendenza = d.AltezzaVista3D / d.DistanzaVista3D;
    q = {static_cast<float>(w), static_cast<float>(dz - pendenza * u)};
    return std::isfinite(q.X) && std::isfinite(q.Y);
  }
  // A point level with the eye would divide by zero, and one behind it would come out mirrored.
  if (u >= distanza) return false;
  q = {static_cast<float>(distanza * w / (distanza - u)), static_cast<float>((distanza * dz - altezza * u) / (distanza - u))};
  return std::isfinite(q.X) && std::isfinite(q.Y);
}

// The normal is (p2 - p1) × (p3 - p2), and the face is hidden when the eye lies on its negative
// side, so the order of the indices decides which side is the front. For (0,0,0), (1,0,0), (1,1,0)
// an eye at z = 5 sees the face and one at z = -5 does not. A face seen exactly edge-on counts as
// visible. An index outside the vectors throws.
bool ControllaFacciaNascosta(const std::array<int, 3>& indici, const std::vector<Punto>& punti,
                             const std::vector<float>& quote, const Punto3D& occhio) {
  const auto vertice = [&](int k) {
    const auto i = static_cast<std::size_t>(k - 1);
    return Punto3D{punti.at(i).X, punti.at(i).Y, quote.at(i)};
  };
  const Punto3D p1 = vertice(indici[0]), p2 = vertice(indici[1]), p3 = vertice(indici[2]);
  const float ax = p2.X - p1.X, ay = p2.Y - p1.Y, az = p2.Z - p1.Z;
  const float bx = p3.X - p2.X, by = p3.Y - p2.Y, bz = p3.Z - p2.Z;
  const float nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
  return nx * (occhio.X - p2.X) + ny * (occhio.Y - p2.Y) + nz * (occhio.Z - p2.Z) < 0;
}

void CalcolaQuoteEsplose(ProgettoSessione& s, const StatoDisegno& d) {
  Modello& m = s.modello;
  if (m.NumPiani() < 1) return;
  m.Piani(1).QuotaEsplosa = 0;
  const double fattore = 1 + d.Esploso3D / 100.0;
  // Goes upwards because each storey starts from the elevation just computed below it. With
  // Esploso3D = 50, height 3 and SpessoreSolaio 20, the step is 1.5 × 3.2 = 4.8.
  for (int i = 2; i <= m.NumPiani(); ++i) {
    const Piano& sotto = m.Piani(i - 1);
    m.Piani(i).QuotaEsplosa =
        CSng(sotto.QuotaEsplosa + fattore * (sotto.Altezza + sotto.SpessoreSolaio / 100.0));
  }
}

// An index out of range gives false; the range is tested first, so the element is not read.
bool LeggiFormaElemento(const Modello& m, int indice, bool parete) {
  if (parete) return indice >= 1 && indice <= m.NumPareti() && m.Pareti(indice).Rettangolare;
  return indice >= 1 && indice <= m.NumFondazioni() && m.Fondazioni(indice).Rettangolare;
}

QuoteElemento QuoteParete(const ProgettoSessione& s, int w) {
  const Parete& p = s.modello.Pareti(w);
  const int piano = TrovaPianoParete(s.modello, w);
  const float zk = piano >= 1 && piano <= s.modello.NumPiani() ? s.modello.Piani(piano).QuotaEsplosa : 0.0f;
  QuoteElemento q;
  // For a beam HInizio and HFine place the top and HBase is the depth below it: zk = 3, HInizio =
  // 2.7 and HBase = 0.5 give a top of 5.7 and a base of 5.2. For other walls HBase places the base
  // and the heights are added to it.
  if (p.CodiceTipologia == TipoTrave) {
    q.cimaInizio = zk + p.HInizio;
    q.cimaFine = zk + p.HFine;
    q.baseInizio = q.cimaInizio - p.HBase;
    q.baseFine = q.cimaFine - p.HBase;
  } else {
    q.baseInizio = q.baseFine = zk + p.HBase;
    q.cimaInizio = q.baseInizio + p.HInizio;
    q.cimaFine = q.baseFine + p.HFine;
  }
  return q;
}

// Gives the top of the whole foundation, web included. The explosion lowers it by a share of its
// storey's height: storey at 0, QuotaEstradosso -0.2, Esploso3D 50 and height 3 give -1.7.
float QuotaFondazione(const ProgettoSessione& s, const StatoDisegno& d, const Fondazione& f) {
  const Modello& m = s.modello;
  const int piano = std::clamp<int>(f.Piano, 0, m.NumPiani());
  const Piano& p = m.Piani(piano);
  return CSng(p.QuotaEsplosa + static_cast<double>(f.QuotaEstradosso) - d.Esploso3D / 100.0 * p.Altezza);
}

Solido3D SolidoParete(const ProgettoSessione& s, const StatoDisegno& d, int w) {
  const Parete& p = s.modello.Pareti(w);
  Solido3D solido = Anelli(Contorno(d, p));
  const int n = solido.n();
  if (n == 0) return solido;
  const QuoteElemento q = QuoteParete(s, w);
  // Four corners alone are not enough: with real sections on, a wall not marked rectangular takes
  // the general path below.
  solido.rettangolo = (!d.SezioniReali || LeggiFormaElemento(s.modello, w, true)) && n == 4;
  if (solido.rettangolo) {
    QuoteRettangolo(solido, q, p.Lx >= p.Ly || ConX(p.Allineamento));
    return solido;
  }
  // A general polygon has no start or end side, so both ends are averaged: tops of 5.7 and 6.0
  // give 5.85.
  const float base = (q.baseInizio + q.baseFine) / 2, cima = (q.cimaInizio + q.cimaFine) / 2;
  const bool quoteVertici = p.CodiceTipologia != TipoTrave;
  for (int j = 1; j <= n; ++j) {
    solido.quote[j - 1] = base;
    // Vertex heights are measured from the base; vertices past the end of the list, and beams, use
    // the average top.
    solido.quote[n + j - 1] =
        quoteVertici && j <= p.QuoteVertici.Fine() ? base + p.QuoteVertici(j) : cima;
  }
  return solido;
}

Solido3D SolidoFondazione(const ProgettoSessione& s, const StatoDisegno& d, int i) {
  const Fondazione& f = s.modello.Fondazioni(i);
  Solido3D solido = Anelli(Contorno(d, f));
  const int n = solido.n();
  solido.rettangolo = (!d.SezioniReali || LeggiFormaElemento(s.modello, i, false)) && n == 4;
  // The web stands on the footing, so its height comes off first: a top at 0, web 0.6 and footing
  // 0.4 put this solid between -1.0 and -0.6.
  const float cima = QuotaFondazione(s, d, f) - f.AltezzaAnima;
  const float base = cima - f.SpessoreSuola;
  for (int j = 1; j <= n; ++j) {
    solido.quote[j - 1] = base;
    solido.quote[n + j - 1] = cima;
  }
  return solido;
}

void LatiAnima(const Fondazione& f, float& lx, float& ly) {
  const bool lungoX = AnimaLungoX(f);
  lx = lungoX ? f.Lx : f.SpessoreAnima;
  ly = lungoX ? f.SpessoreAnima : f.Ly;
}

Solido3D SolidoAnima(const ProgettoSessione& s, const StatoDisegno& d, int i) {
  const Fondazione& f = s.modello.Fondazioni(i);
  if (!(f.AltezzaAnima > 0 && f.SpessoreAnima > 0)) return {};
  const double a = ConvertiInRadianti(f.Angolo);
  const double dw = f.DistanzaAnima;
  float lx = 0, ly = 0;
  LatiAnima(f, lx, ly);
  const bool lungoX = AnimaLungoX(f);
  // The offset is across the web: towards local -y when it runs along x, towards local +x when it
  // runs along y. At angle 0 an offset of 0.1 gives Yg - 0.1 or Xg + 0.1.
  const float cx = static_cast<float>(lungoX ? f.Xg + dw * std::sin(a) : f.Xg + dw * std::cos(a));
  const float cy = static_cast<float>(lungoX ? f.Yg - dw * std::cos(a) : f.Yg + dw * std::sin(a));
  Solido3D solido = Anelli(RettangoloElemento(lx, ly, cx, cy, a));
  solido.rettangolo = !d.SezioniReali || LeggiFormaElemento(s.modello, i, false);
  const float z0 = QuotaFondazione(s, d, f);
  for (int j = 1; j <= 4; ++j) {
    // The web's base is the elevation SolidoFondazione uses for the footing's top, so the two
    // solids meet.
    solido.quote[j - 1] = z0 - f.AltezzaAnima;
    solido.quote[j + 3] = z0;
  }
  return solido;
}

// The key is the distance from the eye to the farthest vertex, or 0 for a solid without points.
float ChiaveProfondita(const Solido3D& solido, const Punto3D& occhio) {
  float chiave = 0;
  const Punto e{occhio.X, occhio.Y};
  for (std::size_t j = 0; j < solido.punti.size(); ++j)
    chiave = std::max(chiave, CalcolaDistanza3D(solido.punti[j], e, solido.quote[j], occhio.Z));
  return chiave;
}

// A box returns only its visible faces, in table order; any other prism returns all its faces,
// sorted by distance. With fewer than two points per ring the list is empty and codiceLungo keeps
// the caller's value.
std::vector<std::vector<int>> FacceSolido(const Solido3D& solido, const Punto3D& occhio, bool allineamentoX,
                                          int16_t& codiceLungo) {
  std::vector<std::vector<int>> facce;
  const int n = solido.n();
  if (n < 2) return facce;
  if (solido.rettangolo) {
    struct Faccia {
      std::vector<int> vertici;
      std::array<int, 3> prova;
    };
    // prova lists three corners in the order that makes the normal point out of the box; vertici
    // is the drawing order and cannot replace it in the test.
    static const Faccia kFacce[6] = {
        {{4, 1, 2, 3}, {3, 4, 1}}, {{8, 5, 6, 7}, {7, 6, 5}}, {{4, 8, 7, 3}, {8, 4, 3}},
        {{1, 5, 6, 2}, {5, 6, 2}}, {{4, 8, 5, 1}, {1, 4, 8}}, {{3, 7, 6, 2}, {2, 6, 7}},
    };
    bool nascoste[6];
    for (int k = 0; k < 6; ++k) {
      nascoste[k] = ControllaFacciaNascosta(kFacce[k].prova, solido.punti, solido.quote, occhio);
      if (!nascoste[k]) facce.push_back(kFacce[k].vertici);
    }
    // The code is the face's position in kFacce counted from 1, not its place in the returned
    // list, where hidden faces are missing. Along x the long sides are 5 and 6, otherwise 3 and 4;
    // the second is taken when the first is hidden.
    codiceLungo = allineamentoX ? (nascoste[4] ? 6 : 5) : (nascoste[2] ? 4 : 3);
    return facce;
  }
  std::vector<std::vector<int>> tutte;
  // The braces make a vector holding the single value n, where parentheses would make n zeros. For
  // n = 5 the rings become 5, 1, 2, 3, 4 and 10, 6, 7, 8, 9.
  std::vector<int> base{n}, cima{2 * n};
  for (int j = 1; j < n; ++j) {
    base.push_back(j);
    cima.push_back(n + j);
  }
  tutte.push_back(base);
  tutte.push_back(cima);
  for (int m = 1; m < n; ++m) tutte.push_back({m, n + m, n + m + 1, m + 1});
  // Closes the prism between the last and the first corner, which the loop does not reach: 5, 10,
  // 6, 1 for n = 5.
  tutte.push_back({n, 2 * n, n + 1, 1});
  Vettore<float> chiavi(static_cast<int>(tutte.size()));
  const Punto e{occhio.X, occhio.Y};
  for (std::size_t k = 0; k < tutte.size(); ++k) {
    float chiave = 0;
    for (int v : tutte[k]) {
      const auto j = static_cast<std::size_t>(v - 1);
      chiave = std::max(chiave, CalcolaDistanza3D(solido.punti[j], e, solido.quote[j], occhio.Z));
    }
    chiavi(static_cast<int>(k + 1)) = chiave;
  }
  Vettore<int32_t> ordine;
  OrdinaRapidoConIndici(static_cast<int32_t>(tutte.size()), chiavi, true, ordine);
  // The sorted indices start at 1, hence the -1 into tutte.
  for (int k = 1; k <= static_cast<int>(tutte.size()); ++k) facce.push_back(tutte[static_cast<std::size_t>(ordine(k) - 1)]);
  codiceLungo = allineamentoX ? 5 : 3;
  return facce;
}

// Only widens AreaDisegno, so its limits must be set to starting values beforehand.
void EstensioneVista3D(Sessione& s, StatoDisegno& d) {
  CalcolaPuntoDiVista(d);
  CalcolaQuoteEsplose(s, d);
  Modello& m = s.modello;
  const int16_t f = s.PianoGrafica3D;
  // A storey shown alone is drawn from zero. This has to follow CalcolaQuoteEsplose, which would
  // overwrite it, and the value stays in the model for later readers.
  if (!d.VistaGlobale3D && f > 0 && f <= m.NumPiani()) m.Piani(f).QuotaEsplosa = 0;
  RiquadroDisegno& r = d.AreaDisegno;
  const auto misura = [&](const Solido3D& solido) {
    for (std::size_t j = 0; j < solido.punti.size(); ++j) {
      Punto q;
      // Points that cannot be projected are left out, so they do not spoil the limits.
      if (!ProiettaPunto3D(d, {solido.punti[j].X, solido.punti[j].Y, solido.quote[j]}, q)) continue;
      r.MinX = std::min(r.MinX, q.X);
      r.MinY = std::min(r.MinY, q.Y);
      r.MaxX = std::max(r.MaxX, q.X);
      r.MaxY = std::max(r.MaxY, q.Y);
    }
  };
  if (d.VistaGlobale3D || f == 0) {
    for (int i = 1; i <= m.NumFondazioni(); ++i) {
      // The extents measure the foundation from its top down to the base of its footing.
      Solido3D solido = SolidoFondazione(s, d, i);
      const float cima = QuotaFondazione(s, d, m.Fondazioni(i));
      for (int j = solido.n() + 1; j <= 2 * solido.n(); ++j) solido.quote[static_cast<std::size_t>(j - 1)] = cima;
      misura(solido);
    }
  }
  for (int k = 1; k <= m.NumPiani(); ++k) {
    // With storey 0 and no global view no wall matches, and only the foundations are measured.
    if (!d.VistaGlobale3D && k != f) continue;
    for (int w = m.Piani(k).PrimaParete; w <= m.Piani(k).UltimaParete; ++w) misura(SolidoParete(s, d, w));
  }
}

}  // namespace rasolt
