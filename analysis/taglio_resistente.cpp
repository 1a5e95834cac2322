#include "analysis/taglio_resistente.h"

#include <algorithm>
#include <cmath>

#include "analysis/calcolo.h"
#include "model/geometria.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// Design strength of the steel bars (kg/cm²).
constexpr double kResistenzaBarre = 4400;

// The strips that cross the pier: their number, or as many as the spacing lays over its length,
// at least one.
double NumeroStrisce(const Rinforzo& r, float lunghezza) {
  if (r.NumeroRinforzi > 0) return r.NumeroRinforzi;
  if (r.Passo > 0) return std::max(1.0, Int(lunghezza / r.Passo));
  return 1;
}

}  // namespace

float CalcolaTaglioUltimoUnitario(const Calcolo& c, const Parete& parete, float sigma0) {
  // Single over Integer is a Single; the square root brings in the Double literals.
  const double taud = QuozienteSingoli(parete.ResistenzaTaglio, c.StatoCalcolo.Divisore);
  const double sigmaPo = parete.Spo;
  return CSng(taud * Sqr(1 + Dividi(sigma0 + sigmaPo, 1.5 * taud) + Dividi(sigma0 * sigmaPo, 2.25 * taud * taud)));
}

float CalcolaTaglioUltimoMuratura(const Calcolo& c, const Parete& parete, float sigma0) {
  const double coefficiente = c.sessione.OpzioniCalcolo(kOpzioneMoltiplicatore09) ? 0.9 : 1.0;
  return CSng(coefficiente * parete.Area * CalcolaTaglioUltimoUnitario(c, parete, sigma0));
}

float CalcolaTaglioResistente(const Calcolo& c, int16_t parete, float sigma0) {
  const Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const Parete& p = m.Pareti(parete);
  const Rinforzo& r = m.Rinforzi(parete);
  const double l = p.Lunghezza;
  const double t = p.Spessore;
  const double rho = r.PercentualeRinforzo / 100.0;
  const bool barre = r.AreaStriscia > 0;
  const double f = barre ? kResistenzaBarre : 10.0 * s.ParametriCalcolo(kParametroResistenzaFrp);

  const double v6 = Dividi(p.ResistenzaTaglio + 0.4 * sigma0, c.StatoCalcolo.Divisore) * t * 0.8 * l;
  if (r.IncrementoFuComplanare != 0) return CSng(v6 * (1 + r.IncrementoFuComplanare / 100.0));

  const double theta = ConvertiInRadianti(r.AngoloVerticale);
  const double vr = 0.8 * l * 0.9 * rho * t * f * (std::sin(theta) + std::cos(theta));

  // Fibres (Triantafillou): the effective strain falls with the axial rigidity ρ·E of the strips.
  const double e = s.ParametriCalcolo(kParametroModuloFrp);
  const double x = rho * e;
  const double riduzione = std::min(0.5622 * x * x - 1.2188 * x + 0.778, 0.5);
  const double vf = (10 * l) * 0.8 * 0.9 * rho * (1000 * e) * riduzione *
                    (s.ParametriCalcolo(kParametroDeformazioneFrp) / 100.0) * (10 * t) / 10;

  // Tomazevic: the unreinforced panel plus 0.4·A·f for each strip crossing the pier.
  const double area =
      barre ? r.AreaStriscia : s.ParametriCalcolo(kParametroSpessoreFrp) / 10.0 * r.NumeroStrati * r.LarghezzaStriscia;
  const double vm = CalcolaTaglioUltimoMuratura(c, p, sigma0);
  const double vt = vm + 0.4 * area * (r.EntrambeFacce ? 2 : 1) * f * NumeroStrisce(r, p.Lunghezza);

  if (s.OpzioniCalcolo(kOpzioneFrpTomazevic)) return CSng(vt);
  if (s.OpzioniCalcolo(kOpzioneFrpTriantafillou)) return CSng(v6 + vf);
  if (s.OpzioniCalcolo(kOpzioneFrpValoreMedio)) return CSng((v6 + vr + vt + v6 + vf) / 3);
  return CSng(v6 + vr);
}

float SnervamentoAcciaio(float resistenza) {
  if (resistenza >= 510) return 3600;
  if (resistenza >= 430) return 2800;
  return 2400;
}

}  // namespace rasolt
