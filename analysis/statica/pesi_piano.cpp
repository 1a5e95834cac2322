/*
 * Sums the vertical loads of one floor into its permanent, live, combined and reduced totals, then
 * derives load centres, cumulative weights and bracing-wall figures from them. CalcolaPesiPiano
 * and the two centre functions work on the floor in c.PianoCalcolo, while CalcolaPesiTotaliPiano
 * goes over all floors itself. Results pass through c.PianiCalcolo and c.StatoCalcolo, so the
 * floor weights must be ready before the totals are cumulated. Totals are rounded to single at
 * each step, which makes the order of the additions part of the result.
 */
#include "analysis/statica/pesi_piano.h"

#include <algorithm>
#include <cmath>

#include "analysis/calcolo.h"
#include "analysis/comuni/resistenze_muratura.h"
#include "analysis/comuni/tipi_elemento.h"
#include "model/geometria.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {

// Rebuilds every load total of the floor from zero, so it can be repeated, but it also clears
// PesoCumulato: CalcolaPesiTotaliPiano has to run again afterwards. Floor 0 is summed from the
// foundations, the others from given stresses or from wall loads.
void CalcolaPesiPiano(Calcolo& c) {
  Sessione& s = c.sessione;
  Modello& m = s.modello;
  const int k = c.PianoCalcolo;
  Piano& piano = m.Piani(k);
  CalcoloPiano& cp = c.PianiCalcolo(k);
  cp.CaricoPermanente = cp.CaricoVariabile = cp.CaricoVariabileCombinato = 0;
  cp.CaricoVariabileRidotto = cp.CaricoVariabileRidottoCombinato = 0;
  cp.PesoProprio = cp.PesoTotale = cp.PesoCumulato = 0;
  cp.CaricoPermanenteControvento = cp.CaricoVariabileControvento = 0;
  cp.QuotaNonFondata = 0;

  if (k == 0) {
    for (int f = 1; f <= m.NumFondazioni(); ++f) {
      const Fondazione& fo = m.Fondazioni(f);
      // Piles add nothing to floor 0, not even their own weight.
      if (fo.CodiceTipologia == FondazionePalo) continue;
      const CalcoloFondazione& cf = c.FondazioniCalcolo(f);
      const float l = cf.Lunghezza;
      const float qDistribuito = fo.CaricoQDistribuito * l;
      // The foundation's own live load enters the plain and the combined totals in full; only the
      // two reduced totals take it multiplied by its coefficient.
      const float sDistribuito = fo.CoeffSDistribuito * fo.CaricoQDistribuito * l;
      const auto somma = [](float& totale, double termine) { totale = CSng(totale + termine); };
      somma(cp.CaricoPermanente, cf.CaricoGSolaiLato1 + cf.CaricoGSolaiLato2 + fo.CaricoGDistribuito * l);
      somma(cp.CaricoVariabile, cf.CaricoQSolaiLato1 + cf.CaricoQSolaiLato2 + qDistribuito);
      somma(cp.CaricoVariabileCombinato, cf.CaricoQcSolaiLato1 + cf.CaricoQcSolaiLato2 + qDistribuito);
      somma(cp.CaricoVariabileRidotto, cf.CaricoSQSolaiLato1 + cf.CaricoSQSolaiLato2 + sDistribuito);
      somma(cp.CaricoVariabileRidottoCombinato, cf.CaricoSQcSolaiLato1 + cf.CaricoSQcSolaiLato2 + sDistribuito);
      cp.PesoProprio = CSng(cp.PesoProprio + cf.PesoProprio);
    }
  } else if (piano.UltimaParete >= piano.PrimaParete && m.Pareti(piano.PrimaParete).Sigma0 > 0) {
    // Stresses given wall by wall: the floor's permanent load is what they carry less what the
    // floors above carry.
    const int16_t d = m.Edificio.Nuovo ? 1 : 10;
    // The first wall's Sigma0 alone selects this branch for the whole floor. Live loads and self
    // weight stay zero here, since the stress already stands for everything the wall carries. The
    // factor 10000 turns square metres into square centimetres: Sigma0 5 in a building that is not
    // new, on 1.2 m², gives 0.5 × 1.2 × 10000 = 6000.
    for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
      const Parete& p = m.Pareti(w);
      cp.CaricoPermanente = CSng(cp.CaricoPermanente + p.Sigma0 / d * p.Area * 10000);
    }
    // Needs the floors above already computed, so floors must be processed from the top down. With
    // walls carrying 30000, 50000 and 80000 from top to bottom, the floors' own loads become
    // 30000, 20000 and 80000 - 20000 - 30000 = 30000.
    for (int sopra = k + 1; sopra <= m.NumPiani(); ++sopra)
      cp.CaricoPermanente = SommaSingoli(cp.CaricoPermanente, -c.PianiCalcolo(sopra).CaricoPermanente);
  } else {
    // Only the floor's own slabs, applied loads and self weights: what comes from above or through
    // beams and strips is counted on its own floor.
    for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
      const Parete& p = m.Pareti(w);
      // The whole element is skipped, self weight included.
      if (Rifila(p.Tipologia) == "T") continue;
      const CalcoloParete& cw = c.ParetiCalcolo(w);
      const float u = LunghezzaCaricata(p, cw);
      // Concentrated load plus distributed load over the loaded length: 500 + 200 × 3 = 1100. The
      // three sums stay in double until they join the slab loads.
      const double gPropri = static_cast<double>(p.CaricoGConcentrato) + p.CaricoGDistribuito * u;
      const double qPropri = static_cast<double>(p.CaricoQConcentrato) + p.CaricoQDistribuito * u;
      const double sPropri = static_cast<double>(p.CoeffSConcentrato) * p.CaricoQConcentrato +
                             p.CoeffSDistribuito * p.CaricoQDistribuito * u;
      const float g = CSng(cw.CaricoGSolaiLato1 + cw.CaricoGSolaiLato2 + gPropri);
      const float q = CSng(cw.CaricoQSolaiLato1 + cw.CaricoQSolaiLato2 + qPropri);
      cp.CaricoPermanente = CSng(cp.CaricoPermanente + g);
      cp.CaricoVariabile = CSng(cp.CaricoVariabile + q);
      // A subset of the floor totals, taken before the floor's global loads, which therefore never
      // enter it.
      if (p.Controvento) {
        cp.CaricoPermanenteControvento = CSng(cp.CaricoPermanenteControvento + g);
        cp.CaricoVariabileControvento = CSng(cp.CaricoVariabileControvento + q);
      }
      cp.CaricoVariabileCombinato = CSng(cp.CaricoVariabileCombinato + cw.CaricoQcSolaiLato1 + cw.CaricoQcSolaiLato2 + qPropri);
      cp.CaricoVariabileRidotto = CSng(cp.CaricoVariabileRidotto + cw.CaricoSQSolaiLato1 + cw.CaricoSQSolaiLato2 + sPropri);
      cp.CaricoVariabileRidottoCombinato =
          CSng(cp.CaricoVariabileRidottoCombinato + cw.CaricoSQcSolaiLato1 + cw.CaricoSQcSolaiLato2 + sPropri);
      cp.PesoProprio = CSng(cp.PesoProprio + cw.PesoProprio);
    }
  }

  // Stored before the global loads are applied, so these two fields keep the computed loads as
  // whole numbers.
  piano.CaricoGDef = CLng(cp.CaricoPermanente);
  piano.CaricoQDef = CLng(cp.CaricoVariabile);

  // The floor's global loads: added (option 1) or, when given, in place of the computed ones.
  const bool aggiuntivi = s.OpzioniCalcolo(kOpzioneCarichiPianoAggiuntivi);
  // With 12000 computed and 5000 given, the result is 17000 when the option is on and 5000 when it
  // is off. A zero takes the adding path and leaves the computed load as it is. Self weight is
  // never replaced.
  if (!aggiuntivi && piano.CaricoG >= 1)
    cp.CaricoPermanente = CSng(piano.CaricoG);
  else
    cp.CaricoPermanente = CSng(cp.CaricoPermanente + static_cast<double>(piano.CaricoG));
  const double qRidotto = static_cast<double>(piano.CaricoQ) * piano.CoeffS;
  if (!aggiuntivi && piano.CaricoQ >= 1) {
    cp.CaricoVariabile = cp.CaricoVariabileCombinato = CSng(piano.CaricoQ);
    cp.CaricoVariabileRidotto = cp.CaricoVariabileRidottoCombinato = CSng(qRidotto);
  } else {
    cp.CaricoVariabile = CSng(cp.CaricoVariabile + static_cast<double>(piano.CaricoQ));
    cp.CaricoVariabileCombinato = CSng(cp.CaricoVariabileCombinato + static_cast<double>(piano.CaricoQ));
    cp.CaricoVariabileRidotto = CSng(cp.CaricoVariabileRidotto + qRidotto);
    cp.CaricoVariabileRidottoCombinato = CSng(cp.CaricoVariabileRidottoCombinato + qRidotto);
  }

  // The reduced live loads take no part in either total.
  cp.PesoTotale = CSng(cp.CaricoPermanente + cp.CaricoVariabile + cp.PesoProprio);
  cp.PesoTotaleCombinato = CSng(cp.CaricoPermanente + cp.CaricoVariabileCombinato + cp.PesoProprio);

  // The share of the floor's wall load that does not go down to a foundation of its own.
  if (k > 1) {
    // Weighted by the walls' axial loads, which must be computed beforehand: 20000 founded out of
    // 80000 gives 1 - 0.25 = 0.75. Floors 0 and 1 keep the zero set at the start.
    double fondate = 0, tutte = 0;
    for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
      const float n = c.ParetiCalcolo(w).SforzoNormaleCarichi;
      tutte += n;
      if (m.Pareti(w).ConFondazione) fondate += n;
    }
    cp.QuotaNonFondata = CSng(1 - Dividi(fondate, tutte));
  }
}

namespace {

// The mean of the floor's vertical elements' centres, each weighted as `peso` says.
template <class F>
Punto MediaPesata(const Calcolo& c, F peso) {
  const Modello& m = c.sessione.modello;
  const Piano& piano = m.Piani(c.PianoCalcolo);
  double somma = 0, sx = 0, sy = 0;
  for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
    const Parete& p = m.Pareti(w);
    if (!ElementoVerticale(p.CodiceTipologia)) continue;
    const double q = peso(p, c.ParetiCalcolo(w));
    somma += q;
    sx += q * p.Xg;
    sy += q * p.Yg;
  }
  return {CSng(Dividi(sx, somma)), CSng(Dividi(sy, somma))};
}

}  // namespace

// Stress times area is the force in the wall; the unit factor is left out because it cancels in
// the mean. Forces 2 at x = 0 and 4 at x = 6 give 24 / 6 = 4. Both modes write the same two
// fields, so the last call decides.
void CalcolaBaricentroMasse(Calcolo& c, int16_t modo) {
  const Punto g = MediaPesata(c, [modo](const Parete& p, const CalcoloParete& cw) {
    return (modo == 0 ? cw.TensioneMediaCombinata : cw.TensioneMedia) * p.Area;
  });
  c.StatoCalcolo.CentroMasseX = g.X;
  c.StatoCalcolo.CentroMasseY = g.Y;
}

// Uses areas alone, so it needs no stresses: two equal walls at x = 0 and x = 6 give 3.
void CalcolaBaricentroGeometrico(Calcolo& c) {
  const Punto b = MediaPesata(c, [](const Parete& p, const CalcoloParete&) { return p.Area; });
  c.StatoCalcolo.BaricentroX = b.X;
  c.StatoCalcolo.BaricentroY = b.Y;
}

// Going down from the top floor to floor 0, each cumulative weight includes the floor itself and
// everything above it.
void CalcolaPesiTotaliPiano(Calcolo& c) {
  const Modello& m = c.sessione.modello;
  const int n = m.NumPiani();
  float cumulato = 0, cumulatoCombinato = 0;
  for (int f = n; f >= 0; --f) {
    CalcoloPiano& cp = c.PianiCalcolo(f);
    cumulato = SommaSingoli(cumulato, cp.PesoTotale);
    cumulatoCombinato = SommaSingoli(cumulatoCombinato, cp.PesoTotaleCombinato);
    cp.PesoCumulato = cumulato;
    cp.PesoCumulatoCombinato = cumulatoCombinato;
  }

  // The shared PianoCalcolo is the loop counter and is left at NumPiani + 1, so a caller that
  // needs a current floor must set it again.
  for (c.PianoCalcolo = 1; c.PianoCalcolo <= n; ++c.PianoCalcolo) {
    const Piano& piano = m.Piani(c.PianoCalcolo);
    CalcoloPiano& cp = c.PianiCalcolo(c.PianoCalcolo);
    cp.AreaControvento = cp.AreaMuraturaControvento = 0;
    cp.TensioneMediaControvento = cp.TensioneMediaMuratura = 0;
    cp.AreaMuraturaX = cp.AreaMuraturaY = cp.AreaMuraturaTozzaX = cp.AreaMuraturaTozzaY = 0;
    cp.SnellezzaMassima = 0;
    double sommaControvento = 0, sommaMuratura = 0;
    for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
      const Parete& p = m.Pareti(w);
      if (!p.Portante || !p.Controvento || !ElementoVerticale(p.CodiceTipologia)) continue;
      CalcoloParete& cw = c.ParetiCalcolo(w);
      const double forza = cw.TensioneMedia * p.Area * 10000;
      cp.AreaControvento = CSng(cp.AreaControvento + p.Area);
      sommaControvento += forza;
      // Other bracing elements count in the bracing area and mean stress only.
      if (!ElementoMuratura(p.CodiceTipologia)) continue;
      cp.AreaMuraturaControvento = CSng(cp.AreaMuraturaControvento + p.Area);
      // Both alignments use the cosine of the wall's angle: 1.2 m² at 60° counts as 0.6, at 0° in
      // full.
      const double v = p.Area * std::cos(ConvertiInRadianti(p.Angolo));
      float spessore = 0;
      if (NomeConX(p.Allineamento)) {
        if (p.Lx >= 0.5f) cp.AreaMuraturaX = CSng(cp.AreaMuraturaX + v);
        // Independent of the 0.5 minimum length above. Height 3 over length 1.2 is 2.5 and counts,
        // over 0.9 it is 3.33 and does not.
        if (QuozienteSingoli(p.HCalcolo, p.Lx) <= 3) cp.AreaMuraturaTozzaX = CSng(cp.AreaMuraturaTozzaX + v);
        spessore = p.Ly;
      } else if (NomeConY(p.Allineamento)) {
        if (p.Ly >= 0.5f) cp.AreaMuraturaY = CSng(cp.AreaMuraturaY + v);
        if (QuozienteSingoli(p.HCalcolo, p.Ly) <= 3) cp.AreaMuraturaTozzaY = CSng(cp.AreaMuraturaTozzaY + v);
        spessore = p.Lx;
      }
      // A wall aligned with neither axis has no thickness here, so it keeps the slenderness it
      // already had, which still enters the maximum below.
      if (NomeConX(p.Allineamento) || NomeConY(p.Allineamento))
        cw.Snellezza = QuozienteSingoli(p.AltezzaCalcolata, spessore) * CalcolaFattoreVincolo(p);
      sommaMuratura += forza;
      cp.SnellezzaMassima = std::max(cp.SnellezzaMassima, cw.Snellezza);
    }
    // An area-weighted mean, zero without bracing area. Stress 2 on 1 m² and 4 on 3 m² give 140000
    // / 4 / 10000 = 3.5.
    cp.TensioneMediaControvento = cp.AreaControvento > 0 ? CSng(sommaControvento / cp.AreaControvento / 10000) : 0.0f;
    cp.TensioneMediaMuratura =
        cp.AreaMuraturaControvento > 0 ? CSng(sommaMuratura / cp.AreaMuraturaControvento / 10000) : 0.0f;
  }
}

}  // namespace rasolt
