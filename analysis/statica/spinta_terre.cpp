/*
 * Works out the active thrust of the ground on the walls of the current floor that retain earth,
 * and archives it beside their wind values. CalcolaSpintaTerre reduces the soil parameters to one
 * coefficient, one lowered ground level and one seismic increment for the whole floor, then
 * integrates the pressure over the part of each wall below that level. The results stay in the
 * CalcoloParete of the wall. ArchiviaSpinteTerreno only copies those fields out, so the thrusts
 * and the wind shares must already be there when it runs.
 */
#include "analysis/statica/spinta_terre.h"

#include <cmath>

#include "analysis/calcolo.h"
#include "model/file_gruppi.h"
#include "model/geometria.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// Walls lower than this (cm) take no seismic increment.
constexpr float kAltezzaIncremento = 300;

double Quadrato(double v) { return v * v; }

// The horizontal active coefficient of a vertical back (β = 90°) under a level ground, with the
// back and the ground turned by θ (the rotation method; θ = 0 gives the static coefficient).
double CoefficienteAttivo(double phi, double theta) {
  const double beta = MezzoPiGreco;
  const double delta = phi * 2 / 3;
  const double b = beta - theta;
  double x = Dividi(std::sin(phi + delta) * std::sin(phi - theta), std::sin(b - delta) * std::sin(beta));
  // With θ above φ the sine of φ − θ turns negative; the clamp keeps the square root real and the
  // last factor becomes 1.
  if (x < 0) x = 0;
  return Dividi(Quadrato(std::sin(b + phi)) * std::cos(delta),
                Quadrato(std::sin(b)) * std::sin(b - delta) * Quadrato(1 + std::sqrt(x)));
}

}  // namespace

float CalcolaIncrementoSismicoSpinta(const Calcolo& c) {
  const Sessione& s = c.sessione;
  const double phi = ConvertiInRadianti(s.ParametriCalcolo(kParametroAngoloAttrito));
  const double theta = std::atan(static_cast<double>(s.CoefficienteCCalc));
  // Both terms share φ and the wall friction, so at θ = 0 they cancel and the increment is 0.
  return CSng(std::cos(theta) * CoefficienteAttivo(phi, theta) - CoefficienteAttivo(phi, 0));
}

void CalcolaSpintaTerre(Calcolo& c) {
  const Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const int k = c.PianoCalcolo;
  const Piano& piano = m.Piani(k);
  bool presente = false;
  for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) presente = presente || m.Pareti(w).SpintaTerreno;
  // Leaving before the soil checks lets a floor without retaining walls run with no soil data.
  if (!presente) return;

  const float gamma = s.ParametriCalcolo(kParametroPesoTerreno) / 1000;
  if (!(gamma > 0)) throw ErroreRunTime(ErrDivisioneZero, "peso del terreno nullo");
  // For φ = 30° this is tan²(30°) = 1/3. Ka is a divisor further on, as √Ka under the cohesion and
  // in the seismic thrust, hence the check that follows.
  const double ka = Quadrato(std::tan(ConvertiInRadianti(45 - s.ParametriCalcolo(kParametroAngoloAttrito) / 2)));
  if (!(ka > 0)) throw ErroreRunTime(ErrDivisioneZero, "coefficiente di spinta attiva nullo");
  // The ground level lowered by the depth of the tension zone that cohesion leaves unloaded.
  const double terreno = s.ParametriCalcolo(kParametroQuotaCampagna) -
                         Dividi(2.0 * s.ParametriCalcolo(kParametroCoesione), gamma * std::sqrt(ka));
  const float quotaPiano = k >= 1 ? m.Piani(k - 1).Quota : 0.0f;
  const float deltaK = CalcolaIncrementoSismicoSpinta(c);

  for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
    const Parete& p = m.Pareti(w);
    if (!p.SpintaTerreno) continue;
    CalcoloParete& cw = c.ParetiCalcolo(w);
    // Zeroed before the exit below, so a wall wholly above the lowered ground level keeps no
    // thrust from an earlier run.
    cw.SpintaTerrenoStatica = cw.QuotaSpintaStatica = cw.SpintaTerrenoSismica = cw.QuotaSpintaSismica = 0;
    const float h = p.AltezzaCalcolata;
    const float base = quotaPiano + p.HBase;
    const float sommita = base + h;
    if (base >= terreno) continue;
    double spinta, quota;
    if (terreno <= sommita) {
      const double g = terreno - base;
      spinta = 0.5 * gamma * g * g * ka * p.Lunghezza;
      quota = g / 3;
    } else {
      // Covered over its whole height: a trapezoid of pressures.
      const double a = terreno - base;
      const double b = terreno - sommita;
      spinta = 0.5 * gamma * (a + b) * h * ka * p.Lunghezza;
      // With the ground 400 above the base of a wall 300 high, a = 400 and b = 100: 100 · 600 /
      // 500 = 120, between h/3 of a triangle and h/2 of a uniform pressure.
      quota = Dividi(h / 3.0 * (a + 2 * b), a + b);
    }
    cw.SpintaTerrenoStatica = CSng(spinta);
    cw.QuotaSpintaStatica = CSng(quota);
    // Dividing by Ka leaves the soil weight term alone, which ΔK then multiplies: with Ka = 1/3
    // and ΔK = 0.1 the increment is 0.3 of the static thrust.
    cw.SpintaTerrenoSismica = h >= kAltezzaIncremento ? CSng(deltaK * spinta / ka) : 0.0f;
    cw.QuotaSpintaSismica = CSng(2.0 / 3 * h);
  }
}

void ArchiviaSpinteTerreno(Calcolo& c) {
  const Sessione& s = c.sessione;
  const Piano& piano = s.modello.Piani(c.PianoCalcolo);
  ScrittoreGruppo g(s, "14", c.PianoCalcolo);
  for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
    const CalcoloParete& cw = c.ParetiCalcolo(w);
    g.Intero(w)
        .Singolo(cw.CaricoVento)
        .Singolo(cw.MomentoVento)
        .Singolo(cw.TaglioVento)
        .Singolo(cw.MomentoVentoSommita)
        .Singolo(cw.MomentoVentoBase)
        .Singolo(cw.AngoloVento)
        .Singolo(cw.SpintaTerrenoStatica)
        .Singolo(cw.QuotaSpintaStatica)
        .Singolo(cw.SpintaTerrenoSismica)
        .Singolo(cw.QuotaSpintaSismica)
        .FineRiga();
  }
  g.Chiudi();
}

}  // namespace rasolt
