// The result loaders of the foundation drawings: the static soil stresses of group 17 and the
// seismic increments of group 28, with the foundation scheme, the kern of inertia, the centres
// of pressure and the colour-scale range; and the centroid of the foundation plates.
#include "drawing/caricatori_fondazioni.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "drawing/caricatori.h"
#include "model/geometria.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// The stress points of each foundation: the vertices of a single foundation, else the four
// corners of each one's rectangle.
int PuntiTensione(const Modello& m) { return m.NumFondazioni() == 1 ? m.Fondazioni(1).NumVertici : 4; }

void LeggiTensioneMedia(Sessione& s, StatoDisegno& d) {
  LettoreRisultati f(s, "13", -1);
  f.Salta(6);
  d.RisultatiPiani(0).Valore0 = f.Singolo();
}

// The vertical-load option that is on, 0..11; -1 when none is.
int OpzioneCarichi(const ProgettoSessione& s) {
  const auto& o = s.Disegno.OpzioniCarichiVerticali;
  for (int i = 0; i <= o.Fine(); ++i)
    if (o(i)) return i;
  return -1;
}

}  // namespace

void CaricaFondazioniStatica(Sessione& s, StatoDisegno& d) {
  const Modello& m = s.modello;
  LeggiTensioneMedia(s, d);
  ValoriGlobaliDisegno& g = d.ValoriGlobali;
  LettoreRisultati f(s, "17", -1);
  d.SchemaFondazioni = f.Intero();
  f.Salta(3);
  g.BaricentroFondazioni.X = f.Singolo();
  g.BaricentroFondazioni.Y = f.Singolo();
  f.Salta(2);
  g.AngoloAssiPrincipali = f.Doppio();
  g.CentroPressione.X = f.Singolo();
  g.CentroPressione.Y = f.Singolo();
  std::array<float, 4> estremi{};
  for (float& v : estremi) v = f.Singolo();
  if (d.SchemaFondazioni == 1 || d.SchemaFondazioni == 2) {
    const std::size_t k = d.SchemaFondazioni == 1 ? 0 : 2;
    d.ValoreMassimoScala = estremi[k];
    d.ValoreMinimoScala = estremi[k + 1];
  }
  f.Salta(4);

  const int n = f.Conteggio(PuntiTensione(m), 3);
  std::vector<std::array<float, 10>> carichi(static_cast<std::size_t>(m.NumFondazioni()) + 1);
  for (int i = 1; i <= m.NumFondazioni(); ++i) {
    DisegnoFondazione& r = d.DisegnoFondazioni(i);
    std::array<float, 10>& c = carichi[static_cast<std::size_t>(i)];
    f.Salta(2);
    c[7] = f.Singolo();
    c[8] = f.Singolo();
    f.Salta(4);
    c[1] = f.Singolo();
    c[3] = f.Singolo();
    const float a = f.Singolo();
    c[2] = f.Singolo();
    c[4] = f.Singolo();
    const float b = f.Singolo();
    c[0] = f.Singolo();
    c[9] = f.Singolo();
    c[0] = c[0] + a + b;
    r.PuntiTensione.assign(static_cast<std::size_t>(n), {});
    r.Tensioni.assign(static_cast<std::size_t>(n), 0);
    for (int j = 0; j < n; ++j) {
      r.PuntiTensione[static_cast<std::size_t>(j)].X = f.Singolo();
      r.PuntiTensione[static_cast<std::size_t>(j)].Y = f.Singolo();
      r.Tensioni[static_cast<std::size_t>(j)] = f.Singolo();
    }
    f.Salta(2);
    const float schema1 = f.Singolo();
    const float schema2 = f.Singolo();
    if (d.SchemaFondazioni == 1) r.ValoreStatico = schema1;
    if (d.SchemaFondazioni == 2) r.ValoreStatico = schema2;
    r.SforzoNormaleSismico = f.Lungo();
    // Scheme 1: the stress over the plate's area in cm².
    if (d.SchemaFondazioni == 1) {
      float forza = r.ValoreStatico * static_cast<float>(m.Fondazioni(i).Area);
      forza = forza * 100;
      forza = forza * 100;
      r.SforzoNormaleSismico = CLng(Finito(forza));
    }
  }
  f.Testo();  // "VERTICI NOCCIOLO"
  const int punti = f.Conteggio(f.Intero(), 2);
  d.PuntiPressioni.assign(static_cast<std::size_t>(punti) + 1, {});
  for (int j = 1; j <= punti; ++j) {
    d.PuntiPressioni[static_cast<std::size_t>(j)].X = f.Singolo();
    d.PuntiPressioni[static_cast<std::size_t>(j)].Y = f.Singolo();
  }
  d.NumPuntiPressioni = static_cast<int16_t>(punti);
  if (punti > 0) d.PuntiPressioni[0] = d.PuntiPressioni[static_cast<std::size_t>(punti)];

  const int opzione = OpzioneCarichi(s);
  for (int i = 1; i <= m.NumFondazioni(); ++i) {
    DisegnoFondazione& r = d.DisegnoFondazioni(i);
    const std::array<float, 10>& c = carichi[static_cast<std::size_t>(i)];
    if (opzione >= 0 && opzione <= 8)
      r.SforzoNormale = CLng(c[static_cast<std::size_t>(opzione)]);
    else if (opzione == 9)
      r.SforzoNormale = CLng(c[1] + c[2] + c[3] + c[4]);
    else if (opzione == 10)
      r.SforzoNormale = CLng(c[7] + c[8]);
    else if (opzione == 11)
      r.SforzoNormale = CLng(c[9]);
    r.Taglio = 0;
  }
}

void CaricaFondazioniSismica(Sessione& s, StatoDisegno& d) {
  const Modello& m = s.modello;
  LeggiTensioneMedia(s, d);
  ValoriGlobaliDisegno& g = d.ValoriGlobali;
  const bool x = s.Disegno.DirezioneSismicaX;
  const bool piu = d.VersoDirezione >= 0;
  const int16_t schema = d.SchemaFondazioni;
  LettoreRisultati f(s, "28", -1);
  f.Salta(2);
  // The pair of extremes of the scheme and sense shown: 1, 2 scheme 1; 5, 6 scheme 2.
  const int coppia = schema == 1 ? (piu ? 1 : 2) : schema == 2 ? (piu ? 5 : 6) : 0;
  for (bool bloccoX : {true, false}) {
    Punto& gPiu = bloccoX ? g.CentroPressioneXPiu : g.CentroPressioneYPiu;
    Punto& gMeno = bloccoX ? g.CentroPressioneXMeno : g.CentroPressioneYMeno;
    gPiu.X = f.Singolo();
    gPiu.Y = f.Singolo();
    gMeno.X = f.Singolo();
    gMeno.Y = f.Singolo();
    for (int k = 1; k <= 6; ++k) {
      const float massimo = f.Singolo(), minimo = f.Singolo();
      if (k == coppia && bloccoX == x) {
        d.ValoreMassimoScala = massimo;
        d.ValoreMinimoScala = minimo;
      }
    }
    f.Salta(12);
  }
  f.Salta(6);

  const int n = f.Conteggio(PuntiTensione(m), 2);
  // The triple of each group of six that the scheme and sense shown take.
  const int terna = schema == 1 ? (piu ? 1 : 4) : schema == 2 ? (piu ? 3 : 6) : 0;
  for (int i = 1; i <= m.NumFondazioni(); ++i) {
    DisegnoFondazione& r = d.DisegnoFondazioni(i);
    f.Salta(1);
    for (bool bloccoX : {true, false}) {
      std::vector<float>& incPiu = bloccoX ? r.IncrementiXPiu : r.IncrementiYPiu;
      std::vector<float>& incMeno = bloccoX ? r.IncrementiXMeno : r.IncrementiYMeno;
      incPiu.assign(static_cast<std::size_t>(n), 0);
      incMeno.assign(static_cast<std::size_t>(n), 0);
      for (int j = 0; j < n; ++j) {
        incPiu[static_cast<std::size_t>(j)] = f.Singolo();
        incMeno[static_cast<std::size_t>(j)] = f.Singolo();
      }
      for (int k = 1; k <= 6; ++k) {
        const float valore = f.Singolo();
        const double sforzo = f.Doppio(), taglio = f.Doppio();
        if (k != terna || bloccoX != x) continue;
        r.ValoreSismico = valore;
        r.SforzoNormaleSismico = CLng(sforzo);
        r.Taglio = CLng(taglio);
      }
    }
  }
}

int CelleLato(float l) { return static_cast<int>(std::ceil(static_cast<double>(l * 100 / 20))); }

bool CalcolaBaricentroFondazioni(ProgettoSessione& s, StatoDisegno& d) {
  const Modello& m = s.modello;
  constexpr float kCella = 0.2f;
  // Beyond this many cells a plate counts as its whole rectangle: the cells tile it, so their
  // centroid is its centre, and a hostile plate does not hold the drawing for minutes.
  constexpr double kMassimoCelle = 1e6;
  double area = 0, sx = 0, sy = 0;
  for (int i = 1; i <= m.NumFondazioni(); ++i) {
    const Fondazione& fo = m.Fondazioni(i);
    const float lx = fo.Lx, ly = fo.Ly;
    if (!(lx > 0) || !(ly > 0)) continue;
    const double nx = CelleLato(lx), ny = CelleLato(ly);
    if (nx * ny > kMassimoCelle) {
      const double a = static_cast<double>(lx) * ly;
      area += a;
      sx += a * fo.Xg;
      sy += a * fo.Yg;
      continue;
    }
    const double angolo = ConvertiInRadianti(fo.Angolo);
    const Punto centro{fo.Xg, fo.Yg};
    for (int j = 1; j <= static_cast<int>(ny); ++j) {
      for (int k = 1; k <= static_cast<int>(nx); ++k) {
        Punto p1{-lx / 2 + static_cast<float>(k - 1) * kCella, -ly / 2 + static_cast<float>(j - 1) * kCella};
        Punto p3{std::min(p1.X + kCella, lx / 2), std::min(p1.Y + kCella, ly / 2)};
        const double a = std::abs(static_cast<double>(p3.X) - p1.X) * std::abs(static_cast<double>(p3.Y) - p1.Y);
        for (Punto* p : {&p1, &p3}) {
          RuotaCoordinate(*p, -angolo);
          TraslaPunto(*p, centro, -1);
        }
        const Punto c = CalcolaPuntoMedio(p1, p3);
        area += a;
        sx += a * c.X;
        sy += a * c.Y;
      }
    }
  }
  // No plate with an area: no centroid, and nothing that needs it is marked.
  if (area == 0) return false;
  d.ValoriGlobali.BaricentroFondazioni = {static_cast<float>(sx / area), static_cast<float>(sy / area)};
  return true;
}

}  // namespace rasolt
