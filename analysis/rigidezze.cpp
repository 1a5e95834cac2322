/*
 * Turns the size, material and angle of each wall of the current floor into stiffness along X and
 * Y, then locates the floor's centre of stiffness and the torsion that follows from it.
 * CalcolaRigidezze works on each element's own axes, turns the pair into the analysis directions,
 * adds it to the floor sums and, by option, shares it again among aligned walls.
 * CalcolaCentroRigidezze then reads these results from the run object, and AggiornaCentroRigidezze
 * repeats its X half. The order is binding, since each later function relies on values the earlier
 * one left there.
 */
#include "analysis/rigidezze.h"

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "analysis/calcolo.h"
#include "analysis/comuni/tipi_elemento.h"
#include "model/armature.h"
#include "model/geometria.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {
namespace {

// Masonry pier, RC wall, reinforced masonry: shear and bending panels.
bool Pannello(int16_t codice) {
  return codice == TipoMaschio || codice == TipoSettoCA || codice == TipoMuraturaArmata;
}

double Quadrato(double v) { return v * v; }
double Cubo(double v) { return v * v * v; }

// Cosine and sine of an element's angle, exact at ±90°.
std::pair<double, double> CosenoSeno(int16_t angolo) {
  // std::cos of 90° in radians leaves about 6e-17 instead of zero. Its square would give a panel
  // whose weaker axis was cut to zero a tiny stiffness across its plane, and the later test for
  // zero RigidezzaX would miss it.
  if (std::abs(angolo) == 90) return {0.0, 1.0};
  const double a = ConvertiInRadianti(angolo);
  return {std::cos(a), std::sin(a)};
}

// Stiffness of a panel of shear modulus g, area a, height h and length l along the force, with
// the flexural restraint x: shear and bending in series, x·E·J/h³ for the bending term.
double RigidezzaPannello(double g, double a, float h, float l, float xp) {
  // xp stands for x·E/(6·G), so 2/xp is 12·G/(x·E), which brings the bending flexibility of a
  // rectangle, with J = a·l²/12, under the common factor h/(g·a). With xp = 12 and h = l the
  // divisor is 1.2 + 0.167 = 1.367.
  const double flessione = Dividi(2, xp) * Quadrato(QuozienteSingoli(h, l));
  return Dividi(Dividi(g * a, h), 1.2 + flessione);
}

double RigidezzaPoligono(double g, double e, double a, float h, float x, double j) {
  return Dividi(1, Dividi(1.2 * h, g * a) + Dividi(Cubo(h), x * e * j));
}

struct Sommatorie {
  double kYx = 0, kXy = 0, kXy2 = 0, kYx2 = 0;
};

Sommatorie Somma(const Calcolo& c) {
  const Modello& m = c.sessione.modello;
  const Piano& piano = m.Piani(c.PianoCalcolo);
  Sommatorie s;
  for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
    const Parete& p = m.Pareti(w);
    const CalcoloParete& cw = c.ParetiCalcolo(w);
    s.kYx += static_cast<double>(cw.RigidezzaY) * p.Xg;
    s.kXy += static_cast<double>(cw.RigidezzaX) * p.Yg;
    s.kXy2 += cw.RigidezzaX * Quadrato(p.Yg);
    s.kYx2 += cw.RigidezzaY * Quadrato(p.Xg);
  }
  return s;
}

// 1 + e·K·d / K,t: an element's factor with d its distance from the centre of stiffness, the
// floor's with d = e.
float FattoreTorsione(float e, float k, double d, float kt) {
  return CSng(1 + Dividi(static_cast<double>(e) * k * d, kt));
}

// An eccentricity moved away from the centre of stiffness by the accidental one.
float ConAccidentale(float e, float ea) {
  // With ea = 5 an eccentricity of 10 becomes 15 and one of -10 becomes -15, while exactly zero
  // has no side to move to and stays zero.
  if (e > 0) return SommaSingoli(e, ea);
  if (e < 0) return SommaSingoli(e, -ea);
  return e;
}

}  // namespace

void CalcolaRigidezze(Calcolo& c, bool mensoleAccoppiate) {
  Sessione& s = c.sessione;
  Modello& m = s.modello;
  const int k = c.PianoCalcolo;
  const Piano& piano = m.Piani(k);
  const bool mensole = mensoleAccoppiate && s.OpzioniCalcolo(kOpzioneMensoleAccoppiate);
  const bool trasversale = s.OpzioniCalcolo(kOpzioneRigidezzaTrasversale);
  const bool caAcciaio = s.OpzioniCalcolo(kOpzioneElementiCaAcciaio);
  float somma[2] = {0, 0};

  for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
    Parete& p = m.Pareti(w);
    CalcoloParete& cw = c.ParetiCalcolo(w);
    const int16_t codice = p.CodiceTipologia;
    // The directional stiffness is zeroed too, so Somma gets nothing from an excluded element.
    const auto escludi = [&](int16_t stato) {
      cw.RigidezzaX = cw.RigidezzaY = 0;
      cw.Esclusa = true;
      cw.Stato = cw.StatoLimite = stato;
    };
    cw.Esclusa = false;
    float kx = 0, ky = 0;
    if (!p.Controvento) {
      escludi(0);
    } else {
      float x = p.VincoloFlessionale;
      float h = p.HCalcolo;
      if (mensole) {
        // A cantilever from the ground: the same wall on every floor below adds its height.
        x = 3;
        // Each floor below adds at most one wall, the first with the same Sigla and Allineamento;
        // a floor without a match adds nothing and the descent goes on. With heights of 300 and
        // the wall present on all floors, floor 3 gets h = 900.
        for (int sotto = k - 1; sotto >= 1; --sotto) {
          const Piano& ps = m.Piani(sotto);
          for (int v = ps.PrimaParete; v <= ps.UltimaParete; ++v) {
            const Parete& q = m.Pareti(v);
            if (q.Sigla == p.Sigla && q.Allineamento == p.Allineamento) {
              h += q.HCalcolo;
              break;
            }
          }
        }
      }
      const float lx = p.Lx;
      const float ly = p.Ly;
      const double e = p.ModuloElastico;
      // The principal inertias on the local axes: the larger about the longer side.
      double jx = p.InerziaMassima;
      double jy = p.InerziaMinima;
      if (ly > lx) std::swap(jx, jy);
      switch (codice) {
        case TipoMaschio:
        case TipoSettoCA:
        case TipoMuraturaArmata: {
          const double g = p.ModuloTaglio;
          if (p.Rettangolare) {
            const float xp = QuozienteSingoli(x * p.ModuloElastico, 6 * p.ModuloTaglio);
            kx = CSng(RigidezzaPannello(g, p.Area, h, lx, xp));
            ky = CSng(RigidezzaPannello(g, p.Area, h, ly, xp));
          } else {
            kx = CSng(RigidezzaPoligono(g, e, p.Area, h, x, jx));
            ky = CSng(RigidezzaPoligono(g, e, p.Area, h, x, jy));
          }
          cw.Stato = cw.StatoLimite = 80;
          break;
        }
        case TipoPilastroCA:
          if (p.Rettangolare) {
            kx = CSng(Dividi(x * e * p.Area * Quadrato(lx), 12 * Cubo(h)));
            ky = CSng(Dividi(x * e * p.Area * Quadrato(ly), 12 * Cubo(h)));
          } else {
            kx = CSng(Dividi(x * e * jx, Cubo(h)));
            ky = CSng(Dividi(x * e * jy, Cubo(h)));
          }
          cw.Stato = cw.StatoLimite = 80;
          break;
        case TipoPilastroAcciaio: {
          // The section is looked up on a copy: the model keeps its own area.
          Parete copia = p;
          const ProfiloAcciaio profilo = LeggiSezioneAcciaio(s, copia, false);
          const double n = std::abs(static_cast<double>(profilo.NumeroProfili));
          kx = CSng(Dividi(x * e * n * profilo.Jx, Cubo(p.HCalcolo)));
          ky = CSng(Dividi(x * e * n * profilo.Jy, Cubo(p.HCalcolo)));
          cw.Stato = cw.StatoLimite = 80;
          break;
        }
        case TipoStriscia:
          escludi(c.MetodoCorrente != "POR" ? 80 : 0);
          break;
        default:
          escludi(0);
          break;
      }
    }
    // Comes after the switch so that it overrides the state 80 the cases have just set for these
    // three types.
    if (!caAcciaio && (codice == TipoSettoCA || codice == TipoPilastroCA || codice == TipoPilastroAcciaio)) escludi(0);
    if (cw.Esclusa || !ElementoVerticale(codice)) continue;

    // Stored before the reinforcement and the transverse cut, so the local values show neither of
    // them.
    cw.RigidezzaLocaleX = kx;
    cw.RigidezzaLocaleY = ky;
    if (codice == TipoMaschio && m.Edificio.MuraturaOrdinaria && m.Rinforzi(w).Effettivo) {
      const double fattore = 1 + m.Rinforzi(w).IncrementoRigidezza / 100.0;
      // The gain goes to the stronger axis alone, kx on a tie; an increment of 50 multiplies it by
      // 1.5.
      float& maggiore = kx >= ky ? kx : ky;
      maggiore = CSng(maggiore * fattore);
    }
    if (!trasversale && Pannello(codice)) {
      if (kx < ky) kx = 0;
      else if (ky < kx) ky = 0;
    }
    const auto [co, se] = CosenoSeno(p.Angolo);
    // Projects the two axis values on X and Y: at 0° RigidezzaX is kx, at 90° it is ky, and apart
    // from rounding the two results add up to kx + ky whatever the angle.
    cw.RigidezzaX = CSng(kx * co * co + ky * se * se);
    cw.RigidezzaY = CSng(ky * co * co + kx * se * se);
    if (cw.RigidezzaX == 0) {
      cw.Esclusa = true;
      cw.Stato = cw.StatoLimite = 0;
    }
    somma[0] = SommaSingoli(somma[0], cw.RigidezzaX);
    somma[1] = SommaSingoli(somma[1], cw.RigidezzaY);
  }

  if (s.OpzioniCalcolo(kOpzioneAssemblaggioPareti)) {
    // Walls with the same label on one alignment work as one wall: the group's stiffness, as one
    // panel of the summed length, is shared in proportion to the members' own stiffness.
    const int prima = piano.PrimaParete;
    std::vector<bool> inGruppo(std::max(0, piano.UltimaParete - prima + 1), false);
    const auto membro = [&](int w) {
      const Parete& p = m.Pareti(w);
      return Pannello(p.CodiceTipologia) && p.Controvento && !inGruppo[w - prima];
    };
    for (int i = prima; i <= piano.UltimaParete; ++i) {
      if (!membro(i)) continue;
      const Parete& pi = m.Pareti(i);
      std::vector<int> gruppo{i};
      inGruppo[i - prima] = true;
      for (int j = i + 1; j <= piano.UltimaParete; ++j) {
        const Parete& pj = m.Pareti(j);
        // Different flexural restraints keep walls apart even when label and alignment agree,
        // because the group is computed with a single x.
        if (!membro(j) || pj.Allineamento != pi.Allineamento || pj.Sigla != pi.Sigla ||
            pj.VincoloFlessionale != pi.VincoloFlessionale)
          continue;
        gruppo.push_back(j);
        inGruppo[j - prima] = true;
      }
      if (gruppo.size() < 2) continue;
      const bool lungoX = NomeConX(pi.Allineamento);
      double area = 0, kxg = 0, kyg = 0, volume = 0, ev = 0, gv = 0, lunghezza = 0;
      for (const int w : gruppo) {
        const Parete& p = m.Pareti(w);
        const CalcoloParete& cw = c.ParetiCalcolo(w);
        const double v = static_cast<double>(p.Lx * p.Ly) * p.HCalcolo;
        area += p.Area;
        kxg += cw.RigidezzaX;
        kyg += cw.RigidezzaY;
        volume += v;
        ev += p.ModuloElastico * v;
        gv += p.ModuloTaglio * v;
        lunghezza += lungoX ? p.Lx : p.Ly;
      }
      // E and G are averaged by volume, while the equivalent panel keeps the total area and
      // length. Two walls 30 thick and 300 high, 100 and 200 long, give area 9000, length 300 and
      // volume 2700000, so t = 30 and hm = 300.
      const double em = Dividi(ev, volume);
      const double gm = Dividi(gv, volume);
      const double t = Dividi(area, lunghezza);
      const double hm = Dividi(volume, area);
      const double x = mensole ? 3.0 : pi.VincoloFlessionale;
      const double xp = Dividi(x * em, 6 * gm);
      const double base = Dividi(gm * lunghezza * t, hm);
      // k1 acts along the group's length, k2 across its thickness. With the two walls above and xp
      // = 12 the divisors are 1.2 + 0.167 = 1.367 and 1.2 + 16.67 = 17.87, so k2 is about 13 times
      // smaller.
      double k1 = Dividi(base, 1.2 + Dividi(2, xp) * Quadrato(Dividi(hm, lunghezza)));
      double k2 = Dividi(base, 1.2 + Dividi(2, xp) * Quadrato(Dividi(hm, t)));
      if (!lungoX) std::swap(k1, k2);
      const auto [co, se] = CosenoSeno(pi.Angolo);
      const double K1 = k1 * co * co + k2 * se * se;
      const double K2 = k2 * co * co + k1 * se * se;
      for (const int w : gruppo) {
        CalcoloParete& cw = c.ParetiCalcolo(w);
        // If K1 is 900 and two members have 100 and 200, they receive 300 and 600. A group with no
        // stiffness in a direction gets zero there instead of a division by zero.
        const float rx = kxg > 0 ? CSng(K1 * cw.RigidezzaX / kxg) : 0.0f;
        const float ry = kyg > 0 ? CSng(K2 * cw.RigidezzaY / kyg) : 0.0f;
        // The floor sums already hold the old values, so only the difference is added, and it must
        // be taken before the members are overwritten below.
        somma[0] = SommaSingoli(somma[0], rx - cw.RigidezzaX);
        somma[1] = SommaSingoli(somma[1], ry - cw.RigidezzaY);
        cw.RigidezzaX = rx;
        cw.RigidezzaY = ry;
      }
    }
  }

  c.StatoCalcolo.RigidezzaX = c.PianiCalcolo(k).RigidezzaX = somma[0];
  c.StatoCalcolo.RigidezzaY = c.PianiCalcolo(k).RigidezzaY = somma[1];
}

void CalcolaCentroRigidezze(Calcolo& c) {
  DatiStatoCalcolo& st = c.StatoCalcolo;
  const Sommatorie s = Somma(c);
  const float kX = st.RigidezzaX;
  const float kY = st.RigidezzaY;
  // Y stiffness fixes the X coordinate: walls of 100 at Xg 0 and 300 at Xg 400 give 120000 / 400 =
  // 300.
  st.CentroRigidezzeX = CSng(Dividi(s.kYx, kY));
  st.CentroRigidezzeY = CSng(Dividi(s.kXy, kX));
  st.EccentricitaX = SommaSingoli(st.CentroMasseX, -st.CentroRigidezzeX);
  st.EccentricitaY = SommaSingoli(st.CentroMasseY, -st.CentroRigidezzeY);
  const float ea = c.PianiCalcolo(c.PianoCalcolo).EccentricitaAccidentale;
  if (st.AnalisiSismica && ea > 0) {
    st.EccentricitaX = ConAccidentale(st.EccentricitaX, ea);
    st.EccentricitaY = ConAccidentale(st.EccentricitaY, ea);
  }
  // Moves the second moments from the origin to the centre of stiffness by the parallel-axis rule.
  // For the two walls above, in Y, 300·400² − 400·300² = 48000000 − 36000000 = 12000000, the same
  // as 100·300² + 300·100².
  st.RigidezzaPolareX = CSng(s.kXy2 - kX * Quadrato(st.CentroRigidezzeY));
  st.RigidezzaPolareY = CSng(s.kYx2 - kY * Quadrato(st.CentroRigidezzeX));
  st.RigidezzaTorsionale = SommaSingoli(st.RigidezzaPolareX, st.RigidezzaPolareY);
  const float kt = st.RigidezzaTorsionale;

  const Modello& m = c.sessione.modello;
  const Piano& piano = m.Piani(c.PianoCalcolo);
  for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
    const Parete& p = m.Pareti(w);
    CalcoloParete& cw = c.ParetiCalcolo(w);
    cw.FattoreTorsioneX = FattoreTorsione(st.EccentricitaY, kX, p.Yg - st.CentroRigidezzeY, kt);
    // Torsion shifts force between walls without changing the total. With e = 30 and kt = 12000000
    // the two walls above get factors 0.7 and 1.1, and 100·0.7 + 300·1.1 gives back 400.
    cw.FattoreTorsioneY = FattoreTorsione(st.EccentricitaX, kY, p.Xg - st.CentroRigidezzeX, kt);
  }
  st.FattoreTorsioneX = FattoreTorsione(st.EccentricitaY, kX, st.EccentricitaY, kt);
  st.FattoreTorsioneY = FattoreTorsione(st.EccentricitaX, kY, st.EccentricitaX, kt);
}

void AggiornaCentroRigidezze(Calcolo& c) {
  DatiStatoCalcolo& st = c.StatoCalcolo;
  const Sommatorie s = Somma(c);
  const float kX = st.RigidezzaX;
  st.CentroRigidezzeY = CSng(Dividi(s.kXy, kX));
  // Built again from the centre of masses, so the accidental part is added once and does not pile
  // up from step to step.
  st.EccentricitaY = SommaSingoli(st.CentroMasseY, -st.CentroRigidezzeY);
  const float ea = c.PianiCalcolo(c.PianoCalcolo).EccentricitaAccidentale;
  if (ea > 0) st.EccentricitaY = ConAccidentale(st.EccentricitaY, ea);
  st.RigidezzaPolareX = CSng(s.kXy2 - kX * Quadrato(st.CentroRigidezzeY));
  // RigidezzaPolareY is the one CalcolaCentroRigidezze left, so that function must have run for
  // this floor first.
  st.RigidezzaTorsionale = SommaSingoli(st.RigidezzaPolareX, st.RigidezzaPolareY);
  const float kt = st.RigidezzaTorsionale;

  const Modello& m = c.sessione.modello;
  const Piano& piano = m.Piani(c.PianoCalcolo);
  for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w)
    c.ParetiCalcolo(w).FattoreTorsioneX = FattoreTorsione(st.EccentricitaY, kX, m.Pareti(w).Yg - st.CentroRigidezzeY, kt);
  st.FattoreTorsioneX = FattoreTorsione(st.EccentricitaY, kX, st.EccentricitaY, kt);
}

}  // namespace rasolt
