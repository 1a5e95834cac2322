/*
 * Checks the walls of the current floor for in-plane shear and for combined compression and
 * bending, once per seismic combination. Both checks take forces and moments already stored for
 * each wall, derive a verdict and a safety coefficient, write a row to the group file and feed a
 * summary shared with other checks. The current floor, the divisor of the strengths and the
 * rigid-floor choice come from the calculation state, so they must be set before either check is
 * called. A section whose eccentricity exceeds a third of its length is treated as carrying
 * nothing, unless an option keeps it whole.
 */
#include <algorithm>
#include <cmath>

#include "analysis/calcolo.h"
#include "analysis/comuni/resistenze_muratura.h"
#include "analysis/comuni/tipi_elemento.h"
#include "analysis/sismica/righe_verifiche.h"
#include "analysis/sismica/verifiche_complanari.h"
#include "analysis/sismica/verifiche_complanari_comuni.h"
#include "analysis/taglio_resistente.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// Below these a pier counts as unloaded, or without shear or moment.
constexpr float kForzaMinima = 0.01f;
// The in-plane eccentricity below which the bending check gives no coefficient.
constexpr float kEccentricitaMinima = 0.001f;
// Written as the resistance where there is no shear to resist, so that the verdict comes out
// satisfied.
constexpr float kResistenzaIllimitata = 9999999;
// Marks in the output a stress that was not computed because the load falls outside the usable
// section.
constexpr float kTensioneFuoriSezione = -99999;
// Limit of 6·e/l beyond which a pier carries nothing in the seismic checks.
constexpr float kLimiteParzializzazione = 2;

// The moment of the shear check at the section of options 8 to 10.
float MomentoSezione(const ProgettoSessione& s, const CalcoloParete& e) {
  // If both options are on, the top section wins; with neither, the base is used.
  if (s.OpzioniCalcolo(kOpzioneSezioneSommita)) return e.MomentoSommita;
  if (s.OpzioniCalcolo(kOpzioneSezioneMezzeria))
    return std::fabs(std::fabs(e.MomentoSommita) - std::fabs(e.MomentoBase));
  return e.MomentoBase;
}

// The largest shear the pier carries when its shear grows in proportion with N fixed: the
// eccentricity e' starts at l/3 and is lowered 1 cm a step until the partialised section holds
// the stress; 0 when it never does above e' = 0. The steps are counted whole, so that a long pier
// ends its search however small 1 cm is beside l/3.
float TaglioMassimoParzializzato(float n, float v, float m, float lunghezza, double area, float fv) {
  // Needs a moment other than 0, since it divides by m; the caller makes sure of it.
  const float terzo = lunghezza / 3;
  for (int32_t passo = 0;; ++passo) {
    const float e = terzo - static_cast<float>(passo);
    if (e < 0) return 0;
    // With N fixed, moment and eccentricity grow in step with shear. For n 10000, v 2000 and m
    // 500000 the actual eccentricity is 50, so e = 100 stands for a shear of 4000.
    const float taglio = n * e * v / m;
    const float beta = CalcolaFattoreParzializzazione(e, lunghezza, kLimiteParzializzazione);
    // The search runs downwards, so the first shear that passes is the largest, to within the 1 cm
    // step. A zero beta is ruled out before it is used as a divisor.
    if (beta > 0 && taglio / beta / area <= fv) return taglio;
  }
}

// The defaults describe a whole section that resists nothing, so a branch that sets no resistance
// leaves the check failed for any positive shear.
struct RisultatoTaglio {
  bool soddisfatta = false;
  float e = 0, beta = 1, tau = 0, fv = 0, resistenza = 0, coefficiente = 0;
};

// Three cases: a reinforced pier, which returns early; a pier under compression; and one with
// practically none. Verdict and coefficient are set apart, because the verdict looks at the
// section as loaded and the coefficient at how far the shear could grow.
RisultatoTaglio TaglioMuratura(Calcolo& c, int w, float sigma, float n, float v, float momento) {
  const Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const Parete& p = m.Pareti(w);
  const int16_t divisore = c.StatoCalcolo.Divisore;
  const float ccalc = s.CoefficienteCCalc;
  const double area = p.Area;
  const bool nessunaParzializzazione = s.OpzioniCalcolo(kOpzioneNonParzializzataTutte);
  RisultatoTaglio r;
  if (MaschioRinforzato(m, w)) {
    // Strength plus 0.4 of the normal stress, over the divisor: (2 + 0.4·5)/2 = 2. It is reported,
    // while the verdict rests on the resistance computed below.
    r.fv = CSng((p.ResistenzaTaglio + 0.4 * sigma) / divisore);
    r.tau = CSng(v / (0.8 * p.Lunghezza * p.Spessore));
    if (v > kForzaMinima) {
      r.resistenza = CalcolaTaglioResistente(c, static_cast<int16_t>(w), sigma);
      r.coefficiente = CSng(r.resistenza / v * ccalc);
    } else {
      r.resistenza = kResistenzaIllimitata;
      r.coefficiente = kCoefficienteNullo;
    }
    r.soddisfatta = v <= r.resistenza;
    return r;
  }

  bool fuoriSezione = false;
  if (n >= kForzaMinima) {
    r.fv = QuozienteSingoli(CalcolaResistenzaTaglio(m, p, sigma, p.ResistenzaTaglio), divisore);
    // With this option the whole section works: eccentricity and beta keep their defaults of 0 and
    // 1.
    if (nessunaParzializzazione) {
      r.resistenza = CSng(area * r.fv);
      r.tau = CSng(v / area);
    } else {
      r.e = EccentricitaPiano(momento, n, w);
      r.beta = CalcolaFattoreParzializzazione(r.e, p.Lunghezza, kLimiteParzializzazione);
      // For a length of 300 an eccentricity of 90 gives 1.8 and stays in, while 110 gives 2.2 and
      // is out. Resistance and stress then remain 0.
      fuoriSezione = 6 * r.e / p.Lunghezza > kLimiteParzializzazione || r.beta == 0;
      if (!fuoriSezione) {
        r.resistenza = CSng(area * r.fv * r.beta);
        r.tau = CSng(v / r.beta / area);
      }
    }
  } else {
    // Without compression the normal stress adds nothing to the shear strength. Unless one of the
    // two options keeps the section whole, it carries nothing.
    r.fv = QuozienteSingoli(p.ResistenzaTaglio, divisore);
    if (s.OpzioniCalcolo(kOpzioneNonParzializzataScariche) || nessunaParzializzazione) {
      r.resistenza = CSng(area * r.fv);
      r.tau = CSng(v / area);
    } else {
      r.beta = 0;
    }
  }

  // The coefficient: none without shear; a pier beyond the partialised section carries none;
  // under partialisation with a moment, the shear at which the section gives way.
  if (v < kForzaMinima) {
    // Replaces whatever resistance was found above, so a pier without shear passes even when its
    // section is out.
    r.coefficiente = kCoefficienteNullo;
    r.resistenza = kResistenzaIllimitata;
  } else if (n < kForzaMinima) {
    // Must match the condition used above for an unloaded pier: where it is false, tau was left at
    // 0 and cannot be a divisor.
    const bool resiste = s.OpzioniCalcolo(kOpzioneNonParzializzataScariche) || nessunaParzializzazione;
    r.coefficiente = resiste ? ProdottoSingoli(QuozienteSingoli(r.fv, r.tau), ccalc) : 0.0f;
  } else if (fuoriSezione) {
    r.coefficiente = 0;
  } else if (momento >= kForzaMinima && !nessunaParzializzazione) {
    // Simply dividing resistance by shear would hold the eccentricity still; here the moment rises
    // with the shear and the section shrinks.
    const float massimo = TaglioMassimoParzializzato(n, v, momento, p.Lunghezza, area, r.fv);
    r.coefficiente = ProdottoSingoli(massimo / v, ccalc);
  } else {
    r.coefficiente = ProdottoSingoli(QuozienteSingoli(r.fv, r.tau), ccalc);
  }
  r.soddisfatta = v <= r.resistenza;
  return r;
}

}  // namespace

// Rows are written only when scrive is set, but the minimum and the summary are updated in either
// case, so a pass that writes nothing still affects the results.
void VerificaTaglioSismicaDM87(Calcolo& c) {
  Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const int16_t k = c.PianoCalcolo;
  const Piano& piano = m.Piani(k);
  DatiStatoCalcolo& st = c.StatoCalcolo;
  const bool scrive = DirezionePrincipale(c);
  const int verifica = st.PianiRigidi ? 15 : 20;
  const float domanda = c.PianiCalcolo(k).TaglioPianoCombinato;

  SpostamentoPianoTaglio(c, st.PianiRigidi);

  using R = RigaTaglioDM87;
  for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
    const Parete& p = m.Pareti(w);
    const CalcoloParete& e = c.ParetiCalcolo(w);
    const bool esclusa = EsclusaTaglio(p);
    if (scrive) ScriviElementoVerifica(GruppoVerifica(c), w, p, !esclusa);
    if (esclusa) continue;
    const bool caAcciaio = CaOAcciaio(p.CodiceTipologia);
    if (!caAcciaio) ControllaSezioneVerifica(p, w);
    for (const CombinazioneSismica& comb : kCombinazioniSismiche) {
      const float sigma = TensioneCombinazione(e, comb.numero);
      const float n = CSng(sigma * p.Area);
      const float v = e.TaglioSismico;
      const float d = SpostamentoElemento(v, e.RigidezzaX);
      const float momento = MomentoSezione(s, e);
      R::Riga riga;
      riga.Intero(R::Combinazione, comb.numero)
          .Singolo(R::RapportoTaglio, RapportoTaglio(v, domanda))
          .Singolo(R::SforzoNormale, n)
          .Singolo(R::Taglio, v)
          .Singolo(R::Momento, momento)
          .Singolo(R::Rigidezza, e.RigidezzaX)
          .Singolo(R::Spostamento, d);
      // Concrete and steel elements get a row that is satisfied and has no coefficient. The
      // continue keeps them out of the minimum and the summary.
      if (caAcciaio) {
        if (!scrive) continue;
        riga.Intero(R::Verdetto, 1)
            .Singolo(R::Eccentricita, EccentricitaPiano(momento, n, w))
            .Intero(R::Beta, 0)
            .Intero(R::Tensione, 0)
            .Intero(R::ResistenzaTaglio, 0)
            .Lungo(R::Coefficiente, kCoefficienteNullo)
            .Lungo(R::TaglioResistente, kResistenzaIllimitata)
            .Scrivi(GruppoVerifica(c));
        continue;
      }
      const RisultatoTaglio r = TaglioMuratura(c, w, sigma, n, v, momento);
      if (scrive) {
        riga.Intero(R::Verdetto, r.soddisfatta ? 1 : 2)
            .Singolo(R::Eccentricita, r.e)
            .Singolo(R::Beta, r.beta)
            .Singolo(R::Tensione, r.tau)
            .Singolo(R::ResistenzaTaglio, r.fv)
            .Singolo(R::Coefficiente, r.coefficiente)
            .Singolo(R::TaglioResistente, r.resistenza)
            .Scrivi(GruppoVerifica(c));
      }
      MinimoDominio(c, comb.numero, r.coefficiente);
      RiepilogoVerifica(c, verifica, comb.numero, r.coefficiente, r.soddisfatta);
    }
  }
}

// Unlike the shear check, this one writes its rows on every call and does not update the minimum
// kept by MinimoDominio.
void VerificaPressoFlessioneSismicaDM87(Calcolo& c) {
  Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const Piano& piano = m.Piani(c.PianoCalcolo);
  const DatiStatoCalcolo& st = c.StatoCalcolo;
  const int verifica = st.PianiRigidi ? 16 : 21;
  const float ccalc = s.CoefficienteCCalc;
  ScrittoreGruppo& g = GruppoVerifica(c);
  using R = RigaPressoFlessioneDM87;
  for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
    const Parete& p = m.Pareti(w);
    const CalcoloParete& e = c.ParetiCalcolo(w);
    const bool esclusa = EsclusaPressoFlessione(s, w);
    ScriviElementoVerifica(g, w, p, !esclusa);
    if (esclusa) continue;
    ControllaSezioneVerifica(p, w);
    const float ea = p.HCalcolo / 200;
    const float fd = QuozienteSingoli(p.ResistenzaCompressione, st.Divisore);
    const float h0 = p.HCalcolo * CalcolaFattoreVincolo(p);
    for (const CombinazioneSismica& comb : kCombinazioniSismiche) {
      const float sommita = SforzoSommitaSismico(p, e, comb);
      // The force at the top plus the factored weight of the wall, which gives the force at the
      // base, where the moment is also taken.
      const float n = CSng(sommita + comb.gammaG * e.PesoProprio);
      const float es = EccentricitaCarichiSismica(p, e, comb, sommita);
      // Half the sum of load and accidental eccentricity, but not less than the accidental one.
      // With ea 1.5, es 4 gives 2.75, while es 1 gives 1.25 and is raised to 1.5.
      const float et = std::max((es + ea) / 2, ea);
      const float el = EccentricitaPiano(e.MomentoBase, n, w);
      const float phiT = CalcolaCoefficientePhi(et, p.Spessore, h0);
      float phiL = 0, sigma = 0;
      bool soddisfatta = false;
      if (6 * el / p.Lunghezza <= kLimiteParzializzazione) {
        // A height of 0 leaves slenderness out in the plane of the wall; across the thickness h0
        // brings it in.
        phiL = CalcolaCoefficientePhi(el, p.Lunghezza, 0);
        if (phiT > 0 && phiL > 0) {
          // Both reductions act together: 30000 over 0.8, 0.75 and 5000 gives 10. If either factor
          // is 0, the stress stays 0 and the check fails.
          sigma = CSng(n / phiT / phiL / p.Area);
          soddisfatta = sigma <= fd;
        }
      } else {
        sigma = kTensioneFuoriSezione;
      }
      float coefficiente;
      if (el <= kEccentricitaMinima) {
        coefficiente = kCoefficienteNullo;
      } else if (phiT <= 0) {
        coefficiente = 0;
      } else {
        // The in-plane factor at which the stress would just reach fd: with the same load and fd
        // 20 it is 30000/0.8/20/5000 = 0.375.
        const float richiesto = CSng(Dividi(QuozienteSingoli(QuozienteSingoli(n, phiT), fd), p.Area));
        const float limite = CalcolaLimitePhi(richiesto, p.Lunghezza, 0);
        // N is held fixed, so the ratio of limit eccentricity to actual one tells how far the
        // moment can grow. No positive limit means a coefficient of 0.
        coefficiente = limite > 0 ? ProdottoSingoli(limite / el, ccalc) : 0.0f;
      }
      R::Riga()
          .Intero(R::Combinazione, comb.numero)
          .Intero(R::Verdetto, soddisfatta ? 1 : 2)
          .Singolo(R::SforzoNormale, n)
          .Singolo(R::Momento, e.MomentoBase)
          .Singolo(R::EccentricitaTrasversale, et)
          .Singolo(R::EccentricitaLongitudinale, el)
          .Singolo(R::PhiTrasversale, phiT)
          .Singolo(R::PhiLongitudinale, phiL)
          .Singolo(R::Tensione, sigma)
          .Singolo(R::Resistenza, fd)
          .Singolo(R::Coefficiente, coefficiente)
          .Scrivi(g);
      RiepilogoVerifica(c, verifica, comb.numero, coefficiente, soddisfatta);
    }
  }
}

}  // namespace rasolt
