#include "analysis/statica/vento.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "analysis/calcolo.h"
#include "analysis/comuni/tipi_elemento.h"
#include "analysis/rigidezze.h"
#include "analysis/statica/pesi_piano.h"
#include "model/geometria.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// Half the storey below a floor level: its height and slab.
float MezzoInterpiano(const Piano& p) { return (p.Altezza + static_cast<float>(p.SpessoreSolaio)) / 2; }

// The force of floor k in one direction: the exposed height below its level (u, on its own
// width) and above it (w, on the width of the floor above), times the wind pressure q.
float ForzaPiano(const Modello& m, int k, float z, float q, bool Piano::*vento, float Piano::*larghezza) {
  const int n = m.NumPiani();
  const Piano& p = m.Piani(k);
  const float hb = MezzoInterpiano(p);
  const float ha = k < n ? MezzoInterpiano(m.Piani(k + 1)) : 0.0f;
  const bool ventoSopra = k < n && m.Piani(k + 1).*vento;
  float u = 0, w = 0;
  if (z < 0) {
    // The level is below the ground: only the part of the half storey above that stands out.
    if (ha + z >= 0 && (k == n || ventoSopra)) {
      u = z;
      w = ha;
    }
  } else {
    u = p.*vento ? std::min(z, hb) : 0.0f;
    w = ventoSopra ? ha : 0.0f;
  }
  if (k < n) return (w * m.Piani(k + 1).*larghezza + u * p.*larghezza) * q;
  return u * p.*larghezza * q;
}

}  // namespace

void CalcolaQuotePiani(ProgettoSessione& s) {
  Modello& m = s.modello;
  const int n = m.NumPiani();
  m.Piani(0).Quota = m.Piani(0).Altezza;
  for (int k = 1; k <= n; ++k) {
    Piano& p = m.Piani(k);
    p.Quota = m.Piani(k - 1).Quota + p.Altezza + static_cast<float>(p.SpessoreSolaio);
  }
  float& riferimento = s.ParametriCalcolo(kParametroQuotaRiferimento);
  if (riferimento >= m.Piani(n).Quota) riferimento = 0;
  for (int k = 0; k <= n; ++k) {
    Piano& p = m.Piani(k);
    p.QuotaRelativa = std::max(p.Quota - riferimento, 0.0f);
  }
}

void CalcolaAzioneVento(Calcolo& c) {
  const Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const int n = m.NumPiani();
  for (int k = 1; k <= n; ++k) {
    CalcoloPiano& cp = c.PianiCalcolo(k);
    cp.TaglioVentoX = cp.TaglioVentoY = 0;
    cp.MomentoVentoSommitaX = cp.MomentoVentoSommitaY = 0;
    cp.MomentoVentoBaseX = cp.MomentoVentoBaseY = 0;
  }
  if (n < 1) return;
  const float q =
      (s.ParametriCalcolo(kParametroPressioneVento) + s.ParametriCalcolo(kParametroDepressioneVento)) / 10000;
  Vettore<float> fx(n), fy(n);
  for (int k = 1; k <= n; ++k) {
    const float z = m.Piani(k).Quota - s.ParametriCalcolo(kParametroQuotaCampagna);
    fx(k) = ForzaPiano(m, k, z, q, &Piano::VentoX, &Piano::DimensioneY);
    fy(k) = ForzaPiano(m, k, z, q, &Piano::VentoY, &Piano::DimensioneX);
  }
  for (int k = n; k >= 1; --k) {
    CalcoloPiano& cp = c.PianiCalcolo(k);
    // The moments about the level below the storey; the first storey's about the building's zero.
    const float base = k >= 2 ? m.Piani(k - 1).Quota : 0.0f;
    for (int i = k; i <= n; ++i) {
      const float braccio = m.Piani(i).Quota - base;
      cp.TaglioVentoX += fx(i);
      cp.TaglioVentoY += fy(i);
      cp.MomentoVentoBaseX += fx(i) * braccio;
      cp.MomentoVentoBaseY += fy(i) * braccio;
    }
  }
  for (int k = 1; k < n; ++k) {
    CalcoloPiano& cp = c.PianiCalcolo(k);
    cp.MomentoVentoSommitaX = c.PianiCalcolo(k + 1).MomentoVentoBaseX;
    cp.MomentoVentoSommitaY = c.PianiCalcolo(k + 1).MomentoVentoBaseY;
  }
}

void RuotaPiano(Calcolo& c, int16_t piano) {
  Modello& m = c.sessione.modello;
  const Piano& p = m.Piani(piano);
  // One cosine and sine for every point of the floor.
  const double angolo = ConvertiInRadianti(c.AngoloAnalisi);
  const double coseno = std::cos(angolo), seno = std::sin(angolo);
  for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) {
    Parete& pw = m.Pareti(w);
    pw.Angolo = static_cast<int16_t>(pw.Angolo - c.AngoloAnalisi);
    Punto g{pw.Xg, pw.Yg};
    RuotaCoordinate(g, coseno, seno);
    pw.Xg = g.X;
    pw.Yg = g.Y;
    for (Punto& v : pw.Vertici) RuotaCoordinate(v, coseno, seno);
  }
}

int16_t CalcolaAngoloDirezione(const Calcolo& c, int16_t parete, int16_t angolo) {
  const Parete& p = c.sessione.modello.Pareti(parete);
  const double a = NormalizzaAngolo(static_cast<double>(p.Angolo) + (NomeConY(p.Allineamento) ? 90 : 0));
  const double d = std::fabs(a - angolo);
  double r;
  if (d > 270)
    r = 360 - d;
  else if (d > 180)
    r = d - 180;
  else if (d < 91)
    r = d;
  else
    r = 180 - d;
  return CInt(r);
}

void DistribuisciVento(Calcolo& c) {
  const Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const int k = c.PianoCalcolo;
  CalcolaBaricentroMasse(c, 1);
  CalcolaRigidezze(c, true);
  CalcolaCentroRigidezze(c);
  const CalcoloPiano& cp = c.PianiCalcolo(k);
  const float v = cp.TaglioVentoX;
  const float ms = cp.MomentoVentoSommitaX;
  const float mb = cp.MomentoVentoBaseX;
  const bool mensole = s.OpzioniCalcolo(kOpzioneMensoleAccoppiate);
  const Piano& piano = m.Piani(k);
  for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
    CalcoloParete& cw = c.ParetiCalcolo(w);
    if (!(cw.RigidezzaX > 0)) continue;
    const Parete& p = m.Pareti(w);
    const float r = QuozienteSingoli(cw.RigidezzaX, c.StatoCalcolo.RigidezzaX) * cw.FattoreTorsioneX;
    const float vw = r * v;
    float mBase, mSommita;
    if (mensole) {
      mBase = r * mb;
      mSommita = r * ms;
    } else {
      // The moments of a panel restrained by x·EJ/h³: a cantilever (x = 3) has none at the top,
      // a panel fixed at both ends (x = 12) V·H/2 at each end.
      const float x = p.VincoloFlessionale;
      const float h = p.HCalcolo;
      mBase = QuozienteSingoli(vw * h, (x + 6) / 9);
      mSommita = x == 3 ? 0.0f : QuozienteSingoli(vw * h, QuozienteSingoli(18, x - 3));
    }
    const double coseno = std::cos(ConvertiInRadianti(CalcolaAngoloDirezione(c, static_cast<int16_t>(w), 0)));
    const double taglio = vw * coseno;
    if (taglio > cw.TaglioVento) {
      cw.TaglioVento = CSng(taglio);
      cw.MomentoVentoSommita = CSng(mSommita * coseno);
      cw.MomentoVentoBase = CSng(mBase * coseno);
      cw.AngoloVento = c.AngoloAnalisi;
    }
  }
}

}  // namespace rasolt
