// The plan's reference marks that belong to no element: the north arrow, the global axes with the
// origin, the grid, the overall dimension lines of the floor, the notable centres (B, G, R) and
// the principal axes of the foundations.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "drawing/caricatori.h"
#include "drawing/caricatori_fondazioni.h"
#include "drawing/pianta.h"
#include "drawing/primitive.h"
#include "drawing/tipi_disegno.h"
#include "drawing/vista.h"
#include "model/geometria.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

constexpr float kNessuno = -99999;

// The line through q at `angolo` degrees, clipped to the extents of the picture and drawn from
// the side behind q to the side ahead of it; nothing when it misses them.
void RettaOrientata(StatoDisegno& d, const Punto& q, double angolo, std::string_view testo, int16_t modo,
                    int32_t colore) {
  const RiquadroDisegno& r = d.AreaDisegno;
  Punto p1, p2;
  if (!TagliaRettaRettangolo(r.MinX, r.MaxX, r.MinY, r.MaxY, CalcolaRettaPerPuntoAngolo(q, angolo), p1, p2)) return;
  Punto avanti = p2;
  TraslaPunto(avanti, q, 1);
  RuotaCoordinate(avanti, ConvertiInRadianti(angolo));
  if (avanti.X < 0) std::swap(p1, p2);
  DisegnaFrecciaEtichetta(d, p1, p2, testo, modo, colore);
}

Punto G(const ProgettoSessione& s, const StatoDisegno& d) {
  const RisultatoPiano& r = d.RisultatiPiani(s.PianoGrafica2D);
  return {r.CentroMasseX, r.CentroMasseY};
}

// B and R of the walls of the floor shown (coordinates -99999 where there is none).
CentriPiano CentriPareti(ProgettoSessione& s, StatoDisegno& d) {
  const int16_t piano = s.PianoGrafica2D;
  if (piano < 1 || piano > s.modello.NumPiani()) return {{kNessuno, kNessuno}, {kNessuno, kNessuno}};
  const Piano& p = s.modello.Piani(piano);
  return CalcolaRigidezzePareti(s, d, p.PrimaParete, p.UltimaParete);
}

bool Esiste(const Punto& p) { return p.X > kNessuno && p.Y > kNessuno; }

void Centro(StatoDisegno& d, const Punto& p, const char* testo, int colore) {
  DisegnaCroce(d, p, true, testo, ColorePalette(colore), 2);
}

void AssiPrincipali(ProgettoSessione& s, StatoDisegno& d, int16_t tipo) {
  SuperficieDisegno* p = d.Superficie();
  const ValoriGlobaliDisegno& g = d.ValoriGlobali;
  const bool sismico = tipo == 11;
  const bool x = s.Disegno.DirezioneSismicaX;
  const double a = g.AngoloAssiPrincipali;
  const int32_t fore = d.ColoreTestoIniziale;
  p->DrawWidth = sismico && x ? 2 : 1;
  RettaOrientata(d, g.BaricentroFondazioni, a, "x (" + Format(a, "0.0") + "°)", sismico && !x ? 3 : 1, fore);
  p->DrawWidth = sismico && !x ? 2 : 1;
  RettaOrientata(d, g.BaricentroFondazioni, a + 90, "h (" + Format(a + 90, "0.0") + "°)", sismico && x ? 4 : 2, fore);
  p->DrawWidth = d.Finestra2D.SpessoreLinee;
}

// The grid lines of one axis: the multiples of `passo` strictly between `da` and `a`.
template <class F>
void LineeGriglia(double da, double a, double passo, F linea) {
  for (double k = std::floor(da / passo); k <= std::ceil(a / passo); ++k) {
    const double v = k * passo;
    if (v > da && v < a) linea(v);
  }
}

}  // namespace

void DisegnaNord(Sessione& s, StatoDisegno& d) {
  SuperficieDisegno* p = d.Superficie();
  if (!p) return;
  const int16_t tipo = s.Disegno.TipoDisegno2D;
  Punto q;
  if (In(tipo, {38, 39, 40, 41, 43, 6, 7, 8})) {
    q = CentriPareti(s, d).G;
  } else if (In(tipo, {42, 44, 87})) {
    // Without a plate area there is no centroid to point from.
    if (!CalcolaBaricentroFondazioni(s, d)) return;
    q = d.ValoriGlobali.BaricentroFondazioni;
  } else if (tipo == 3 || tipo == 11) {
    q = d.ValoriGlobali.BaricentroFondazioni;
  } else if (In(tipo, {1, 15, 17, 18, 20, 22, 25, 26, 29, 34, 58, 59, 60, 72, 73, 76, 77, 78, 80, 81, 82, 83, 84, 85})) {
    q = G(s, d);
  } else {
    return;
  }
  const float nord = s.ParametriCalcolo(kParametroNord);
  p->DrawWidth = 2;
  RettaOrientata(d, q, nord, "N " + Testo(nord) + "°", 0, d.ColoreTestoIniziale);
  p->DrawWidth = d.Finestra2D.SpessoreLinee;
}

void DisegnaRiferimenti(Sessione& s, StatoDisegno& d) {
  SuperficieDisegno* p = d.Superficie();
  if (!p) return;
  const auto& o = s.Disegno.OpzioniDisegno;
  const int16_t tipo = s.Disegno.TipoDisegno2D;
  const int16_t piano = s.PianoGrafica2D;
  const int32_t fore = d.ColoreTestoIniziale;
  const RiquadroDisegno& r = d.AreaDisegno;
  const float zoom = d.FattoreZoomCorrente;

  if (o(11)) {
    // The axes run from the origin's side of the extents to their far side, whatever they hold.
    const float m = d.DimensioneRiferimento / 40 / zoom;
    DisegnaFrecciaEtichetta(d, {std::min(r.MinX, 0.0f) - m, 0}, {std::max(r.MaxX, 0.0f) + m, 0}, "X", 0, fore);
    DisegnaFrecciaEtichetta(d, {0, std::min(r.MinY, 0.0f) - m}, {0, std::max(r.MaxY, 0.0f) + m}, "Y", 0, fore);
    DisegnaCroce(d, {0, 0}, true, "O", fore, 2);
  }

  if (o(29) && d.ScalaCorrente != 0) {
    const double scala = d.ScalaCorrente;
    const double x0 = p->ScaleLeft() / scala, y0 = p->ScaleTop() / scala;
    const double x1 = x0 + p->ScaleWidth() / scala, y1 = y0 + p->ScaleHeight() / scala;
    const double passo = s.Disegno.PassoGriglia / 100.0;
    // No grid for a step of 0 or one finer than a pixel.
    const double pixel = std::abs(x1 - x0) / std::max(1, p->LarghezzaPixel());
    if (passo > 0 && passo >= pixel) {
      const int32_t colore = d.ColoreTestoIniziale;
      const auto tratto = [&](double xa, double ya, double xb, double yb) {
        DisegnaSegmentoRiquadro(d, static_cast<float>(xa), static_cast<float>(ya), static_cast<float>(xb),
                                static_cast<float>(yb), colore, false, false, 1);
      };
      LineeGriglia(x0, x1, passo, [&](double x) { tratto(x, y1, x, y0); });
      LineeGriglia(y1, y0, passo, [&](double y) { tratto(x0, y, x1, y); });
    }
  }

  if (o(12) && piano >= d.MinimiPiani.Inizio() && piano <= d.MinimiPiani.Fine()) {
    const float sc = d.DimensioneRiferimento / 60 / zoom;
    const Punto a = d.MinimiPiani(piano), b = d.MassimiPiani(piano);
    DisegnaQuota(d, {a.X, a.Y - sc}, {b.X, a.Y - sc}, Format(b.X - a.X, "  0.00  "), fore);
    DisegnaQuota(d, {a.X - sc, a.Y}, {a.X - sc, b.Y}, Format(b.Y - a.Y, "0.00"), fore);
  }

  if (In(tipo, {38, 39, 40, 41, 43})) {
    if (!o(21) && !o(23)) return;
    const CentriPiano c = CentriPareti(s, d);
    if (o(21) && Esiste(c.G)) Centro(d, c.G, " B ", 5);
    if (o(23) && Esiste(c.R)) Centro(d, c.R, " R ", 9);
  } else if (tipo == 1) {
    const RisultatoPiano& rp = d.RisultatiPiani(piano);
    if (o(21)) Centro(d, {rp.BaricentroX, rp.BaricentroY}, " B ", 5);
    if (o(22)) Centro(d, G(s, d), " G ", 12);
  } else if (In(tipo, {8, 15, 17, 18, 25, 26, 72, 73, 76, 77, 78, 80, 83, 84, 85})) {
    const RisultatoPiano& rp = d.RisultatiPiani(piano);
    if (o(22)) Centro(d, G(s, d), " G ", 12);
    if (o(23)) Centro(d, {rp.CentroRigidezzeX, rp.CentroRigidezzeY}, " R ", 1);
  } else if (In(tipo, {20, 22, 81, 82})) {
    if (o(22)) Centro(d, G(s, d), " G ", 12);
  } else if (tipo == 3 || tipo == 11) {
    const ValoriGlobaliDisegno& g = d.ValoriGlobali;
    if (o(20)) AssiPrincipali(s, d, tipo);
    if (o(21)) Centro(d, g.BaricentroFondazioni, " B ", 5);
    if (o(22) && d.SchemaFondazioni == 2) {
      Punto c = g.CentroPressione;
      if (tipo == 11) {
        const bool piu = d.VersoDirezione == 1;
        c = s.Disegno.DirezioneSismicaX ? (piu ? g.CentroPressioneXPiu : g.CentroPressioneXMeno)
                                        : (piu ? g.CentroPressioneYPiu : g.CentroPressioneYMeno);
      }
      Centro(d, c, " G ", 12);
    }
  }
}

}  // namespace rasolt
