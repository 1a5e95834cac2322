/*
 * The storey forces become one overturning moment, the moment becomes linear pressure increments
 * at the check points, and the highest sum of increment and static pressure under the direct
 * foundations decides the outcome. A call with a coefficient not above 0 checks the forces as they
 * stand, writes the results and opens the search; a call with a positive one scales the forces and
 * halves the search interval once. The interval is kept in Calcolo between calls, so the opening
 * call has to come first, and repeating the steps until the pair settles is left to the caller.
 * Storey forces and static pressures must already be computed.
 */
#include "analysis/sismica/fondazioni_sismiche.h"

#include <algorithm>
#include <array>

#include "analysis/calcolo.h"
#include "analysis/posizione_relativa.h"
#include "analysis/statica/fondazioni_statiche.h"
#include "analysis/verifiche.h"
#include "model/file_gruppi.h"
#include "model/geometria.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

constexpr int kVerificaFondazioni = 11;
// Starting values of the running extremes. Where nothing is merged in, they survive and are
// written to the group as they are, for example in the direct table of a building with piles
// alone.
constexpr float kNessunMassimo = -9999;
constexpr float kNessunMinimo = 9999;

// The four directions of the moment (+X, -X, +Y, -Y, the kinds 1..4 of InterpolaPressioneFondazione)
// and the three bases the increments are added to (the foundation's mean pressure, the level's
// mean, the point's own pressure: bases 1..3).
constexpr int kDirezioni = 4;
constexpr int kBasi = 3;

struct Estremi {
  float massimo = kNessunMassimo, minimo = kNessunMinimo;
  // Merging an entry that is still at its starting values changes nothing, so a foundation without
  // check points does not disturb the building's extremes.
  void Aggiungi(const Estremi& e) {
    massimo = std::max(massimo, e.massimo);
    minimo = std::min(minimo, e.minimo);
  }
};
using Tabella = std::array<std::array<Estremi, kBasi>, kDirezioni>;

// Addresses of the three stored maxima of a direction (0..3), in the order of the bases, so that
// Incrementa can fill them and ScriviGruppo28 read them by the same two indices. Reordering a row
// here would swap bases without any error.
std::array<float*, kBasi> Massime(CalcoloFondazione& cf, int direzione) {
  switch (direzione) {
    case 0: return {&cf.MassimaXMedia, &cf.MassimaXPiano, &cf.MassimaXVertici};
    case 1: return {&cf.MassimaXNegativoMedia, &cf.MassimaXNegativoPiano, &cf.MassimaXNegativoVertici};
    case 2: return {&cf.MassimaYMedia, &cf.MassimaYPiano, &cf.MassimaYVertici};
    default: return {&cf.MassimaYNegativoMedia, &cf.MassimaYNegativoPiano, &cf.MassimaYNegativoVertici};
  }
}

// The direction indexes the array unchecked and must be 0..3, in the same order as in Massime.
const Vettore<float>& Incrementi(const CalcoloFondazione& cf, int direzione) {
  const Vettore<float>* v[] = {&cf.IncrementoSismicoX, &cf.IncrementoSismicoXNegativo, &cf.IncrementoSismicoY,
                               &cf.IncrementoSismicoYNegativo};
  return *v[direzione];
}

// What one call computes.
struct Esito {
  float z = 0, momento = 0, forza = 0;  // arm (m), moment (kg·m), F,tot (kg)
  std::array<Punto, kDirezioni> risultanti{};
  Tabella tutte{}, dirette{};  // over the foundations other than piles, over the direct ones
  // The largest maximum over the four directions for each base, g taken from tutte and d from
  // dirette.
  std::array<float, kBasi> g{}, d{};
};

// The increments at the check points of every foundation, its twelve maxima, and the extremes of
// the building.
void Incrementa(Calcolo& c, Esito& r) {
  const Modello& m = c.sessione.modello;
  const DatiSezioneFondazioni& z = c.SezioneFondazioni;
  const float livello = c.PianiCalcolo(0).TensioneMediaControvento;
  bool dirette = false;
  for (int f = 1; f <= m.NumFondazioni(); ++f) {
    CalcoloFondazione& cf = c.FondazioniCalcolo(f);
    const int16_t codice = z.Codici(f);
    // The increments are rebuilt at each call, so those of an earlier trial coefficient do not
    // linger.
    const int n = cf.VerticiVerifica.Conteggio();
    for (Vettore<float>* v : {&cf.IncrementoSismicoX, &cf.IncrementoSismicoXNegativo, &cf.IncrementoSismicoY,
                              &cf.IncrementoSismicoYNegativo})
      *v = Vettore<float>(n);
    // Only foundations that belong to the section get increments from the moment; the others still
    // go through the sums below.
    if (FondazioneDiSezione(codice)) {
      for (int j = 1; j <= n; ++j) {
        Punto p{cf.VerticiVerifica(j).X - z.BaricentroFondazioni.X, cf.VerticiVerifica(j).Y - z.BaricentroFondazioni.Y};
        RuotaCoordinate(p, z.AngoloPrincipaleFondazioni);
        cf.IncrementoSismicoX(j) = CSng(Dividi(static_cast<double>(r.momento) * p.X, z.InerziaMinimaFondazioni) / 10000);
        cf.IncrementoSismicoY(j) = CSng(Dividi(static_cast<double>(r.momento) * p.Y, z.InerziaMassimaFondazioni) / 10000);
        // The diagram is linear in the moment, so reversing the moment only changes the sign.
        cf.IncrementoSismicoXNegativo(j) = -cf.IncrementoSismicoX(j);
        cf.IncrementoSismicoYNegativo(j) = -cf.IncrementoSismicoY(j);
      }
    }
    for (int d = 0; d < kDirezioni; ++d) {
      const Vettore<float>& incrementi = Incrementi(cf, d);
      const std::array<float*, kBasi> massime = Massime(cf, d);
      for (int b = 0; b < kBasi; ++b) {
        Estremi e;
        for (int j = 1; j <= n; ++j) {
          // Base 0 spreads the foundation's load evenly, base 1 uses one value for the whole
          // level, base 2 keeps the static pressure of the point itself.
          const float base = b == 0 ? cf.PressioneMedia : b == 1 ? livello : cf.PressioniVertici(j);
          const float somma = incrementi(j) + base;
          e.massimo = std::max(e.massimo, somma);
          e.minimo = std::min(e.minimo, somma);
        }
        *massime[static_cast<std::size_t>(b)] = e.massimo;
        // A pile keeps its own maxima, stored just above, but stays out of the building's
        // extremes. What passes the next test too enters both tables, so the direct table covers a
        // subset of the other.
        if (codice == FondazionePalo) continue;
        r.tutte[d][b].Aggiungi(e);
        if (!FondazioneSulTerreno(codice)) continue;
        r.dirette[d][b].Aggiungi(e);
        dirette = true;
      }
    }
  }
  for (int b = 0; b < kBasi; ++b) {
    float g = kNessunMassimo, d = kNessunMassimo;
    for (int x = 0; x < kDirezioni; ++x) {
      g = std::max(g, r.tutte[x][b].massimo);
      d = std::max(d, r.dirette[x][b].massimo);
    }
    r.g[b] = g;
    r.d[b] = d;
  }
  // Without a direct foundation there is no direct pressure (the level's sum keeps its start).
  if (!dirette) r.d[0] = r.d[2] = 0;
}

// positiva is 0 for X or 2 for Y; the opposite direction is taken as the next index. The first
// line holds four coordinates and twelve extremes, the second the twelve extremes of the direct
// foundations.
void ScriviDirezione(ScrittoreGruppo& g, const Esito& r, int positiva, const Punto& riferimento) {
  const Punto& piu = r.risultanti[static_cast<std::size_t>(positiva)];
  const Punto& meno = r.risultanti[static_cast<std::size_t>(positiva + 1)];
  const auto estremi = [&](const Tabella& t) {
    for (int b = 0; b < kBasi; ++b)
      for (const int d : {positiva, positiva + 1})
        g.Singolo(t[d][b].massimo).Singolo(t[d][b].minimo);
  };
  g.Singolo(CoordinataModello(piu.X, riferimento.X))
      .Singolo(CoordinataModello(piu.Y, riferimento.Y))
      .Singolo(CoordinataModello(meno.X, riferimento.X))
      .Singolo(CoordinataModello(meno.Y, riferimento.Y));
  estremi(r.tutte);
  g.FineRiga();
  estremi(r.dirette);
  g.FineRiga();
}

void ScriviGruppo28(Calcolo& c, const Esito& r) {
  const Sessione& s = c.sessione;
  const Modello& m = s.modello;
  // Horizontal force per unit of vertical load, with the same F / β2 that gives the moment. With F
  // = 120000 kg, β2 = 2 and W = 1000000 kg it is 0.06, so a foundation carrying 50000 kg takes
  // 3000 kg.
  const double orizzontale =
      Dividi(Dividi(r.forza, s.ParametriCalcolo(kParametroBeta2)), c.PianiCalcolo(0).PesoCumulato);
  ScrittoreGruppo g(s, "28", -1);
  g.Singolo(r.z).Singolo(r.momento).FineRiga();
  ScriviDirezione(g, r, 0, c.Traslazione.Riferimento);
  ScriviDirezione(g, r, 2, c.Traslazione.Riferimento);
  g.Singolo(r.g[0]).Singolo(r.g[1]).Singolo(r.g[2]).FineRiga();
  g.Singolo(r.d[0]).Singolo(r.d[1]).Singolo(r.d[2]).FineRiga();
  for (int f = 1; f <= m.NumFondazioni(); ++f) {
    CalcoloFondazione& cf = c.FondazioniCalcolo(f);
    g.Intero(f).FineRiga();
    for (const int positiva : {0, 2}) {
      const Vettore<float>& piu = Incrementi(cf, positiva);
      const Vettore<float>& meno = Incrementi(cf, positiva + 1);
      for (int j = 1; j <= piu.Conteggio(); ++j) g.Singolo(piu(j)).Singolo(meno(j)).FineRiga();
      for (const int d : {positiva, positiva + 1}) {
        const std::array<float*, kBasi> massime = Massime(cf, d);
        for (int b = 0; b < kBasi; ++b) {
          // Directions and bases count from 0 in this code and from 1 in the interpolation, hence
          // the two + 1.
          const float pressione = InterpolaPressioneFondazione(c, static_cast<int16_t>(f), static_cast<int16_t>(d + 1),
                                                               static_cast<int16_t>(b + 1));
          const float carico = CSng(pressione * m.Fondazioni(f).Area);
          g.Singolo(*massime[static_cast<std::size_t>(b)]).Singolo(carico).Singolo(carico * orizzontale).FineRiga();
        }
      }
    }
  }
  g.Chiudi();
}

}  // namespace

void CalcolaFondazioniSismica(Calcolo& c, float& coefficiente, float& precedente) {
  Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const DatiSezioneFondazioni& z = c.SezioneFondazioni;
  const float ccalc = s.CoefficienteCCalc;
  // Settled here because coefficiente is overwritten further down.
  const bool ricerca = coefficiente > 0;

  // 1. The overturning moment of the storey forces about the foundation level.
  Esito r;
  float forze = 0, momenti = 0;
  for (int k = 1; k <= m.NumPiani(); ++k) {
    const float forza = c.PianiCalcolo(k).ForzaSismica;
    forze = SommaSingoli(forze, forza);
    // Elevations are in centimetres and the division by 100 brings the moment to kg·m. Forces of
    // 1000 kg at 300 cm and 2000 kg at 600 cm give 15000 kg·m over 3000 kg, an arm of 5 m.
    momenti = SommaSingoli(momenti, ProdottoSingoli(forza, m.Piani(k).Quota) / 100);
  }
  r.z = QuozienteSingoli(momenti, forze);
  // The storey forces are taken as those of C,calc and scaled in proportion: 3000 kg at 0.07
  // become 6000 kg at 0.14. The arm does not change, since every force scales alike.
  r.forza = ricerca ? QuozienteSingoli(ProdottoSingoli(forze, coefficiente), ccalc) : forze;
  r.momento = ProdottoSingoli(QuozienteSingoli(r.forza, s.ParametriCalcolo(kParametroBeta2)), r.z);

  // 2. The resultant of the vertical loads moved by ±M / W along each principal axis, in plan.
  const float spostamento = QuozienteSingoli(r.momento, c.PianiCalcolo(0).PesoCumulato);
  Punto e{z.PuntoRisultanteFondazioni.X - z.BaricentroFondazioni.X,
          z.PuntoRisultanteFondazioni.Y - z.BaricentroFondazioni.Y};
  RuotaCoordinate(e, z.AngoloPrincipaleFondazioni);
  // Same order as the direction indices. These shifted points serve the written group alone; the
  // pressures come from the moment.
  const Punto spostati[] = {{e.X + spostamento, e.Y}, {e.X - spostamento, e.Y}, {e.X, e.Y + spostamento},
                            {e.X, e.Y - spostamento}};
  for (int d = 0; d < kDirezioni; ++d) {
    Punto p = spostati[d];
    // The way back to plan: the opposite rotation first, then the centroid added, the reverse of
    // the steps that led to e.
    RuotaCoordinate(p, -z.AngoloPrincipaleFondazioni);
    r.risultanti[static_cast<std::size_t>(d)] = {p.X + z.BaricentroFondazioni.X, p.Y + z.BaricentroFondazioni.Y};
  }

  // 3.-5. The pressures and the governing ones.
  Incrementa(c, r);
  // With the option set the mean pressure of each foundation is the base, otherwise the pressure
  // of the single point. The sums with the level's mean are written to the group but do not
  // govern.
  const bool locali = s.OpzioniCalcolo(kOpzioneCarichiLocali);
  c.PressioneSismica = locali ? r.g[0] : r.g[2];
  const float dirette = locali ? r.d[0] : r.d[2];
  c.PressioneSismicaDirette = dirette;
  const float qlim = s.ParametriCalcolo(kParametroCapacitaPortante);
  // A q,lim of 3 kg/cm² allows 1 in a new building and 1.25 in an existing one.
  const double limite = m.Edificio.Nuovo ? qlim / 3 : qlim / 2.4;

  float& inferiore = c.LimitiCoefficienteFondazioni[0];
  float& superiore = c.LimitiCoefficienteFondazioni[1];
  if (ricerca) {
    // 6. One bisection step.
    precedente = coefficiente;
    // Too much pressure makes the trial the new upper bound, room to spare makes it the lower one.
    // From 0 to 0.07, a failing 0.07 leads to 0.035, and if that holds, to 0.0525. When the first
    // trial, the upper bound itself, holds, both bounds meet and the coefficient comes back
    // unchanged.
    if (dirette > limite) {
      superiore = coefficiente;
      coefficiente = (coefficiente + inferiore) / 2;
    } else if (dirette < limite) {
      inferiore = coefficiente;
      coefficiente = (coefficiente + superiore) / 2;
    }
    // Leaving here keeps group 28 describing the building's own forces and not a trial.
    return;
  }

  // 7. The check at the building's own forces and the start of the search.
  if (dirette > limite) SegnalaVerificaNonSoddisfatta(s, kVerificaFondazioni);
  inferiore = 0;
  // With no room left even without an earthquake, the two equal zeros leave nothing to search.
  if (z.PressioneVerificaDirette >= limite) {
    coefficiente = precedente = 0;
  } else if (dirette > 0) {
    // The outcome of check 11 is read after the signal above may have changed it, so the order
    // matters. A check that holds puts the answer at or above C,calc and needs a wider interval:
    // with C,calc = 0.07 the bound is 7, otherwise 0.07.
    superiore = s.VerificheEseguite(kVerificaFondazioni) ? 100 * ccalc : ccalc;
    precedente = 0;
    coefficiente = superiore;
  }
  ScriviGruppo28(c, r);
}

}  // namespace rasolt
