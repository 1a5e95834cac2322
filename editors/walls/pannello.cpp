/*
 * Turns a wall and seven section measures into the outline of a load-bearing panel, the weight of
 * its crossbeam and, on request, factors that correct the wall's moduli. CalcolaPannello drives
 * the work: it converts to metres, has Controlla reject impossible measures, places the outline
 * from PoligonoSezione in plan, and takes area and inertia of the piers from Montante. It returns
 * early for the simpler types and writes nothing to the wall, so the caller decides what to apply.
 * The last two functions handle typed measures and the text for a refused one.
 */
#include "editors/walls/pannello.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "editors/walls/rinforzo_muratura.h"
#include "platform/numeri.h"

namespace rasolt {
namespace {

constexpr double kPi = 3.141592653589;

bool Controlla(int tipo, bool coeff, double L, double T, const std::array<double, 7>& v) {
  const double s1 = v[0], s2 = v[1], b1 = v[2], b2 = v[3];
  // The comparisons are strict so that a hollow and an opening of real width remain: with L = 4,
  // two piers of 2 are refused.
  const bool pareti = s1 > 0 && s2 > 0 && 2 * s2 < T;
  const bool montanti = b1 > 0 && b2 > 0 && b1 + b2 < L;
  bool ok = true;
  switch (tipo) {
    case 0: return true;
    case 1: ok = pareti && 2 * s1 < L; break;
    case 2: ok = pareti && montanti && 2 * s1 < b1 && 2 * s1 < b2; break;
    case 3: ok = pareti && montanti && 2 * s1 < b1; break;
    case 4: ok = pareti && montanti && 2 * s1 < b2; break;
    case 5: ok = montanti; break;
    default: return false;
  }
  // The last three measures are required only when the coefficients are requested, since they
  // divide or scale there.
  if (ok && coeff && tipo >= 2) ok = v[4] > 0 && v[5] > 0 && v[6] > 0;
  return ok;
}

// Area and inertia (about its own axis, in the panel's plane) of a pier of width b.
std::array<double, 2> Montante(bool cavo, double b, double T, double s1, double s2) {
  if (!cavo) return {b * T, b * b * b * T / 12};
  const double bi = b - 2 * s1, ti = T - 2 * s2;
  // A hollow pier is the outer rectangle less the inner one: b = 1, T = 0.3, s1 = 0.1, s2 = 0.05
  // leave 0.3 - 0.8 * 0.2 = 0.14 of area.
  return {b * T - bi * ti, (b * b * b * T - bi * bi * bi * ti) / 12};
}

}  // namespace

// Returns one closed outline even for hollow sections. The inner loops run opposite to the outer
// rectangle, so their area subtracts, and each is joined by a cut travelled both ways. The loops
// must follow the bottom edge from x = L back to 0: right hollow, opening, left hollow.
std::vector<std::array<double, 2>> PoligonoSezione(int tipo, double L, double T, double s1, double s2, double b1,
                                                   double b2) {
  std::vector<std::array<double, 2>> v = {{0, 0}, {0, T}, {L, T}, {L, 0}};
  const auto add = [&v](std::initializer_list<std::array<double, 2>> punti) { v.insert(v.end(), punti); };
  // The hollow of a pier between x = a and x = b.
  const auto cavita = [&](double a, double b, double ritorno) {
    add({{b - s1, s2}, {b - s1, T - s2}, {a + s1, T - s2}, {a + s1, s2}, {b - s1, s2}, {ritorno, 0}});
  };
  const auto apertura = [&] { add({{b1, 0}, {L - b2, 0}, {L - b2, T}, {b1, T}, {b1, 0}}); };
  switch (tipo) {
    case 1: cavita(0, L, L); break;
    case 2:
    case 4:
      cavita(L - b2, L, L);
      apertura();
      if (tipo == 2) cavita(0, b1, b1);
      break;
    case 3:
    case 5:
      apertura();
      if (tipo == 3) cavita(0, b1, b1);
      break;
    default: break;
  }
  return v;
}

std::optional<EsitoPannello> CalcolaPannello(const Parete& p, const DatiSezione& d) {
  const double L = std::max(p.Lx, p.Ly), T = std::min(p.Lx, p.Ly);
  std::array<double, 7> v;
  for (std::size_t k = 0; k < 7; ++k) v[k] = d.dati[k] / 100.0;
  if (!Controlla(d.tipo, d.coefficienti, L, T, v)) return std::nullopt;
  const double s1 = v[0], s2 = v[1], b1 = v[2], b2 = v[3], hT = v[4], iT = v[5], H = v[6];

  EsitoPannello e;
  e.quota = (p.HInizio + p.HFine) / 2;
  if (d.tipo >= 1) {
    const double teta = p.Angolo * kPi / 180;
    const double c = std::cos(teta), s = std::sin(teta);
    // A square wall takes the placement of a wall longer in x.
    const bool lungoX = p.Lx >= p.Ly;
    // The outline starts at a corner of the wall: at angle 0 and centre 0, a 4 by 0.3 wall starts
    // at (-2, -0.15). A wall longer in y starts at the corner with positive x and has its axis
    // turned by a right angle.
    const double segno = lungoX ? -1 : 1;
    const double ox = p.Xg + segno * p.Lx / 2 * c + p.Ly / 2 * s;
    const double oy = p.Yg + segno * p.Lx / 2 * s - p.Ly / 2 * c;
    const double asse = lungoX ? teta : teta + 1.5707963267945;
    const double ca = std::cos(asse), sa = std::sin(asse);
    for (const auto& [x, y] : PoligonoSezione(d.tipo, L, T, s1, s2, b1, b2))
      e.vertici.push_back({CSng(ox + x * ca - y * sa), CSng(oy + x * sa + y * ca)});
  }
  if (d.tipo < 2) return e;

  const auto [A1, J1] = Montante(d.tipo == 2 || d.tipo == 3, b1, T, s1, s2);
  const auto [A2, J2] = Montante(d.tipo == 2 || d.tipo == 4, b2, T, s1, s2);
  // The clear opening is positive here because Controlla demands b1 + b2 < L; it is a divisor
  // further down.
  const double Lo = L - b1 - b2;
  e.pesoTraverso = true;
  e.caricoConcentrato = CLng(hT * T * Lo * p.PesoSpecifico);
  if (!d.coefficienti) return e;

  const double J = J1 + J2, dist = L - b1 / 2 - b2 / 2;
  // Jtot is the inertia of both piers acting as one section, J that of the piers bending
  // separately.
  const double S = dist * A1 * A2 / (A1 + A2), Jtot = J + S * dist, Jt = T * hT * hT * hT / 12;
  const double alfa = H * std::sqrt((12 * Jt * dist) / (Lo * Lo * Lo * iT * J) * Jtot / S);
  const std::optional<CoefficientiPannello> qr = CalcolaCoefficientiPannello(alfa);
  if (!qr) return std::nullopt;
  const double k = dist * S / Jtot;
  // Runs from J when q is 0 to Jtot when q is 1, because 1 - k equals J / Jtot.
  const double Jeq = J / (1 - k * qr->q);
  double Aeq = A1 + A2;
  // Outside this range the shear area stays that of the piers and fattoreG is 1. The shear modulus
  // is a divisor only inside it, so zero is refused only here.
  if (alfa >= 1 && alfa <= 10) {
    if (p.ModuloTaglio == 0) return std::nullopt;
    Aeq = (static_cast<double>(p.ModuloElastico) / p.ModuloTaglio * 0.5 * J) / (H * H * k * qr->r);
  }
  e.corregge = true;
  e.fattoreE = Jtot / Jeq;
  e.fattoreG = (A1 + A2) / Aeq;
  if (!std::isfinite(e.fattoreE) || !std::isfinite(e.fattoreG) || Jeq <= 0 || Aeq <= 0) return std::nullopt;
  return e;
}

std::optional<float> LeggiDatoPannello(std::string_view testo) {
  double v = 0;
  // A number can fit a double and not a float, such as 1e39; it is refused before the cast.
  if (!ValDigitato(testo, v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(v);
}

std::string TestoDatoPannelloRifiutato(std::string_view nome, std::string_view testo) {
  return "Pannello portante: il valore \"" + std::string(testo) + "\" di " + std::string(nome) +
         " non è un numero ammesso; nessuna modifica.";
}

}  // namespace rasolt
