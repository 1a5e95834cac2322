#include "analysis/statica/distribuzione_solai.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "analysis/calcolo.h"
#include "model/geometria.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {

namespace {

bool SuX(const std::string& nome) { return nome.find('X') != std::string::npos; }
bool SuY(const std::string& nome) { return nome.find('Y') != std::string::npos; }

// The fields of one side of a support; a foundation has no thrust fields.
struct Campi {
  float* G;
  float* Q;
  float* Qc;
  float* sQ;
  float* sQc;
  float* spintaG = nullptr;
  float* spintaQ = nullptr;
  float* spintaQc = nullptr;
};

Campi CampiAppoggio(Calcolo& c, int piano, const Appoggio& a) {
  if (piano > 0) {
    CalcoloParete& r = c.ParetiCalcolo(a.elemento);
    if (a.lato1)
      return {&r.CaricoGSolaiLato1, &r.CaricoQSolaiLato1, &r.CaricoQcSolaiLato1, &r.CaricoSQSolaiLato1,
              &r.CaricoSQcSolaiLato1, &r.SpintaGSolaiLato1, &r.SpintaQSolaiLato1, &r.SpintaQcSolaiLato1};
    return {&r.CaricoGSolaiLato2, &r.CaricoQSolaiLato2, &r.CaricoQcSolaiLato2, &r.CaricoSQSolaiLato2,
            &r.CaricoSQcSolaiLato2, &r.SpintaGSolaiLato2, &r.SpintaQSolaiLato2, &r.SpintaQcSolaiLato2};
  }
  CalcoloFondazione& r = c.FondazioniCalcolo(a.elemento);
  if (a.lato1)
    return {&r.CaricoGSolaiLato1, &r.CaricoQSolaiLato1, &r.CaricoQcSolaiLato1, &r.CaricoSQSolaiLato1,
            &r.CaricoSQcSolaiLato1};
  return {&r.CaricoGSolaiLato2, &r.CaricoQSolaiLato2, &r.CaricoQcSolaiLato2, &r.CaricoSQSolaiLato2,
          &r.CaricoSQcSolaiLato2};
}

void Aggiungi(float* campo, double valore) {
  if (campo) *campo = CSng(static_cast<double>(*campo) + valore);
}

// The five loads (kg) a support receives, and the three thrusts.
struct Quote {
  double G = 0, Q = 0, Qc = 0, sQ = 0, sQc = 0;
  double spintaG = 0, spintaQ = 0, spintaQc = 0;
};

void Applica(Calcolo& c, int piano, const Appoggio& a, const Quote& q) {
  const Campi f = CampiAppoggio(c, piano, a);
  Aggiungi(f.G, q.G);
  Aggiungi(f.Q, q.Q);
  Aggiungi(f.Qc, q.Qc);
  Aggiungi(f.sQ, q.sQ);
  Aggiungi(f.sQc, q.sQc);
  Aggiungi(f.spintaG, q.spintaG);
  Aggiungi(f.spintaQ, q.spintaQ);
  Aggiungi(f.spintaQc, q.spintaQc);
}

// The thrust coefficient of a vault, refused when its rise exceeds its half span: such an arch
// would pull the walls inwards.
double CoefficienteSpinta(double r, int16_t hImposta) {
  const double k = CoefficienteSpintaVolta(r, hImposta);
  if (k < 0) throw VoltaIrrealizzabile(QuozienteSingoli(hImposta, 100), r);
  return k;
}

// The height of a vault's thrust on every wall it rests on.
void ImpostaQuotaSpinta(Calcolo& c, int piano, const SolaioDaDistribuire& sl) {
  if (piano <= 0 || sl.hImposta <= 0) return;
  const Modello& m = c.sessione.modello;
  for (const Appoggio& a : sl.appoggi) {
    const float quota = CSng(static_cast<double>(m.Pareti(a.elemento).AltezzaCalcolata) - sl.hImposta / 100.0);
    c.ParetiCalcolo(a.elemento).QuotaSpinta = quota < 0 ? 0.0f : quota;
  }
}

// Plate: each edge carrying supports takes a share of the slab by the ratio of the spans (the
// stiffer direction takes more), shared among its supports by loaded length.
void Lastra(Calcolo& c, int piano, const SolaioDaDistribuire& sl) {
  const double k = sl.lettera == 'P' ? CoefficienteSpinta(SemicordaVolta('P', sl.Lx, sl.Ly), sl.hImposta) : 0;
  // The signed edge of each support: +j on an X edge, -j on a Y edge; none for a perimeter.
  std::vector<int> bordo(sl.appoggi.size(), 0);
  if (sl.lettera != 'E')
    for (int j = 1; j <= sl.n; ++j)
      for (std::size_t i = 0; i < sl.appoggi.size(); ++i)
        if (sl.appoggi[i].nome == sl.nomi(j)) bordo[i] = SuX(sl.nomi(j)) ? j : -j;

  std::array<double, 5> t{};
  int conta = 0, segni = 0;
  for (int j = 1; j <= 4; ++j) {
    for (std::size_t i = 0; i < sl.appoggi.size(); ++i)
      if (std::abs(bordo[i]) == j) t[j] += (bordo[i] > 0 ? 1 : -1) * static_cast<double>(sl.appoggi[i].lunghezza);
    if (t[j] != 0) {
      ++conta;
      segni += t[j] > 0 ? 1 : -1;
    }
  }

  // Weights of the X and Y edges. Each pair of parallel edges shares its direction's part in
  // halves and a single edge takes it whole, so that every case carries the whole slab and a
  // slab turned by 90° loads the same edges alike.
  double wX = 1, wY = 1;
  if (conta == 2 && segni != 0) {
    wX = wY = 0.5;  // two opposite edges
  } else if (conta >= 2) {
    double costante = 1, fX = 1, fY = 1;
    if (conta == 4) {
      fX = fY = 0.5;
    } else if (conta == 3 && segni > 0) {  // two X edges and one Y edge
      costante = 17;
      fX = 0.5;
    } else if (conta == 3) {  // two Y edges and one X edge
      costante = 1.0 / 17;
      fY = 0.5;
    }
    const double r4 = Finito(std::pow(Dividi(sl.Ly, sl.Lx), 4));
    const double quota = Dividi(r4, costante + r4);
    wX = (1 - quota) * fX;
    wY = quota * fY;
  }

  for (int j = 1; j <= 4; ++j)
    for (std::size_t i = 0; i < sl.appoggi.size(); ++i) {
      if (std::abs(bordo[i]) != j) continue;
      const double peso = Dividi(sl.appoggi[i].lunghezza, std::fabs(t[j])) * (bordo[i] > 0 ? wX : wY);
      Applica(c, piano, sl.appoggi[i],
              {peso * sl.G, peso * sl.Q, peso * sl.Qc, peso * sl.sQ, peso * sl.sQc, peso * sl.G * k, peso * sl.Q * k,
               peso * sl.Qc * k});
    }
  ImpostaQuotaSpinta(c, piano, sl);
}

// Uniform: every support by its loaded length.
void Uniforme(Calcolo& c, int piano, const SolaioDaDistribuire& sl) {
  double totale = 0;
  for (const Appoggio& a : sl.appoggi) totale += a.lunghezza;
  for (const Appoggio& a : sl.appoggi) {
    const double peso = Dividi(a.lunghezza, totale);
    Applica(c, piano, a, {peso * sl.G, peso * sl.Q, peso * sl.Qc, peso * sl.sQ, peso * sl.sQc});
  }
}

// The loads of a plain beam on the free side of a one-way slab.
struct CarichiTrave {
  double G = 0, Q = 0, S = 0;
};

CarichiTrave CarichiDiTrave(const Calcolo& c, int indice) {
  const Parete& p = c.sessione.modello.Pareti(indice);
  const CalcoloParete& r = c.ParetiCalcolo(indice);
  const double lunghezza = SuY(p.Allineamento) ? r.LyInfluenza : r.LxInfluenza;
  return {static_cast<double>(p.CaricoGConcentrato) + p.CaricoGDistribuito * lunghezza + r.PesoProprio,
          static_cast<double>(p.CaricoQConcentrato) + p.CaricoQDistribuito * lunghezza,
          static_cast<double>(p.CoeffSConcentrato) * p.CaricoQConcentrato +
              static_cast<double>(p.CoeffSDistribuito) * p.CaricoQDistribuito * lunghezza};
}

// One-way: the joists rest on the supports across them, each side carrying half, or all of it
// when the other side has no support (or, above floor 0, only plain beams, whose loads it takes).
void Orditura(Calcolo& c, int piano, SolaioDaDistribuire& sl) {
  const Modello& m = c.sessione.modello;
  if (sl.lettera == 'D' || sl.lettera == 'X') {
    const float quota = sl.lettera == 'D' ? QuozienteSingoli(static_cast<float>(100 - sl.percentualeD), 100)
                                          : QuozienteSingoli(sl.percentualeD, static_cast<float>(100 - sl.percentualeD));
    for (float* totale : {&sl.G, &sl.Q, &sl.Qc, &sl.sQ, &sl.sQc}) *totale = ProdottoSingoli(*totale, quota);
  }
  const double k = sl.lettera == 'B' ? CoefficienteSpinta(SemicordaVolta('B', sl.Lx, sl.Ly), sl.hImposta) : 0;

  const double a = ConvertiInRadianti(sl.orditura);
  std::vector<double> efficace(sl.appoggi.size());
  double somma1 = 0, somma2 = 0;
  bool appoggi1 = false, appoggi2 = false, soloTravi1 = true, soloTravi2 = true;
  int trave1 = 0, trave2 = 0;  // the last plain beam of each side
  for (std::size_t i = 0; i < sl.appoggi.size(); ++i) {
    const Appoggio& ap = sl.appoggi[i];
    const int16_t angolo = piano > 0 ? m.Pareti(ap.elemento).Angolo : m.Fondazioni(ap.elemento).Angolo;
    const double b = ConvertiInRadianti(angolo + (SuY(ap.nome) ? 90 : 0));
    efficace[i] = std::fabs(ap.lunghezza * std::sin(a - b));
    const bool traveSemplice = piano > 0 && m.Pareti(ap.elemento).Tipologia == "T";
    if (ap.lato1) {
      somma1 += efficace[i];
      appoggi1 = true;
      soloTravi1 = soloTravi1 && traveSemplice;
      if (traveSemplice) trave1 = ap.elemento;
    } else {
      somma2 += efficace[i];
      appoggi2 = true;
      soloTravi2 = soloTravi2 && traveSemplice;
      if (traveSemplice) trave2 = ap.elemento;
    }
  }
  const bool libero1 = !appoggi1 || (piano > 0 && soloTravi1);
  const bool libero2 = !appoggi2 || (piano > 0 && soloTravi2);

  for (std::size_t i = 0; i < sl.appoggi.size(); ++i) {
    const Appoggio& ap = sl.appoggi[i];
    const double quota = Dividi(efficace[i], ap.lato1 ? somma1 : somma2);
    const bool oppostoLibero = ap.lato1 ? libero2 : libero1;
    const int traveOpposta = ap.lato1 ? trave2 : trave1;
    CarichiTrave b;
    if (oppostoLibero && piano > 0 && traveOpposta > 0) b = CarichiDiTrave(c, traveOpposta);
    const double f = quota / (oppostoLibero ? 1 : 2);
    Applica(c, piano, ap,
            {f * (sl.G + b.G), f * (sl.Q + b.Q), f * (sl.Qc + b.Q), f * (sl.sQ + b.S), f * (sl.sQc + b.S),
             f * sl.G * k, f * sl.Q * k, f * sl.Qc * k});
  }
  ImpostaQuotaSpinta(c, piano, sl);
}

}  // namespace

VoltaIrrealizzabile::VoltaIrrealizzabile(double freccia, double semicorda)
    : ErroreRunTime(ErrChiamataNonValida, TestoVoltaIrrealizzabile(freccia, semicorda)) {}

std::string TestoVoltaIrrealizzabile(double freccia, double semicorda) {
  return "freccia della volta " + Format(freccia, "0.00") + " m maggiore del raggio " + Format(semicorda, "0.00") + " m";
}

double SemicordaVolta(char lettera, float Lx, float Ly) {
  if (lettera == 'P') return Sqr(static_cast<double>(Lx) * Ly / PiGreco);
  if (lettera == 'B') return QuozienteSingoli(Lx, 2);
  return 0;
}

double CoefficienteSpintaVolta(double r, int16_t hImposta) {
  const double f = QuozienteSingoli(hImposta, 100);
  const double raggio = Dividi(Dividi(f * f + r * r, 2), f);
  return Dividi(raggio - f, r);
}

void DistribuisciCaricoSolaio(Calcolo& c, int piano, SolaioDaDistribuire& sl) {
  switch (sl.lettera) {
    case 'L':
    case 'P':
    case 'E': Lastra(c, piano, sl); break;
    case 'Q': Uniforme(c, piano, sl); break;
    default: Orditura(c, piano, sl); break;
  }
}

void ApplicaVentoPerimetro(Calcolo& c, int piano, const Appoggio& a) {
  const Sessione& s = c.sessione;
  const Parete& p = s.modello.Pareti(a.elemento);
  const Piano& pi = s.modello.Piani(piano);
  CalcoloParete& r = c.ParetiCalcolo(a.elemento);
  if ((SuX(p.Allineamento) && !pi.VentoY) || (SuY(p.Allineamento) && !pi.VentoX)) {
    r.CaricoVento = 0;
    r.MomentoVento = 0;
    return;
  }
  r.CaricoVento = SommaSingoli(r.CaricoVento, ProdottoSingoli(a.lunghezza, s.ParametriCalcolo(kParametroPressioneVento)));
  r.MomentoVento =
      p.AzioneOrtogonale > 0
          ? ProdottoSingoli(QuozienteSingoli(ProdottoSingoli(r.CaricoVento, ProdottoSingoli(p.AltezzaCalcolata, p.AltezzaCalcolata)),
                                             p.AzioneOrtogonale),
                            100)
          : 0.0f;
}

}  // namespace rasolt
