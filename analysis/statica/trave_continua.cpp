/*
 * Solves a wall strip as a continuous beam and scans its bending moment from the base to the top.
 * TerminiEstremi turns the loads of each span into known terms, Risolvi gives the support moments,
 * and the shears follow from the equilibrium of each span. The scan then rebuilds the moment at
 * each station from the moment and shear at the lower end of its span, so support moments and
 * shears must be complete before it starts. A cantilever skips the system and enters the scan with
 * its given base values. Extremes are kept both per span and for the whole beam.
 */
#include "analysis/statica/trave_continua.h"

#include <cmath>
#include <utility>
#include <vector>

#include "model/file_gruppi.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// The end terms of span i as a simple beam under its loads, A at the lower support and B at the
// upper one, already multiplied by −6 / (E·I).
std::pair<double, double> TerminiEstremi(const CampataTrave& c) {
  const double l = c.Luce;
  double a = 0, b = 0;
  for (const CaricoRipartito& q : c.Carichi) {
    const double x = q.Inizio + q.Lunghezza / 2.0, y = l - x, cq = q.Intensita * q.Lunghezza;
    const double c4 = q.Lunghezza * q.Lunghezza / 4.0;
    a += cq * y * (l * l - y * y - c4) / (6 * l);
    b += cq * x * (l * l - x * x - c4) / (6 * l);
  }
  for (const CaricoConcentrato& p : c.Forze) {
    const double pa = p.Posizione, pb = l - pa;
    // The bracket equals l · (l + pb), so this is the usual P·a·b·(l + b) / (6·l); the upper end
    // takes the rest of P·a·b/2.
    const double termine = p.Valore * pa * pb * (3 * pa * pb + pa * pa + 2 * pb * pb) / (6 * l * l);
    a += termine;
    b += p.Valore * pa * pb / 2 - termine;
  }
  for (const CaricoConcentrato& m : c.Coppie) {
    const double ca = m.Posizione, cb = l - ca;
    // A positive couple lowers the moment by its value beyond its position, the sign the shears
    // and the scan also use; changing it here means changing it there.
    a += m.Valore * (ca * ca * ca + 3 * ca * ca * cb - 2 * cb * cb * cb) / (6 * l * l);
    b += -m.Valore * (cb * cb * cb + 3 * ca * cb * cb - 2 * ca * ca * ca) / (6 * l * l);
  }
  const double ei = static_cast<double>(c.Modulo) * c.Inerzia;
  return {-6 * a / ei, -6 * b / ei};
}

// Gauss-Jordan on the rows of `a` (n columns and the known terms), each column's pivot the first
// row at or below the diagonal that is not zero. False when a column has none.
bool Risolvi(std::vector<std::vector<double>>& a, std::vector<double>& x) {
  const std::size_t n = a.size();
  for (std::size_t j = 0; j < n; ++j) {
    std::size_t r = j;
    while (r < n && a[r][j] == 0) ++r;
    if (r == n) return false;
    std::swap(a[r], a[j]);
    // Copied by value because the division below overwrites a[j][j] itself.
    const double pivot = a[j][j];
    for (double& v : a[j]) v /= pivot;
    for (std::size_t i = 0; i < n; ++i) {
      if (i == j || a[i][j] == 0) continue;
      const double f = a[i][j];
      for (std::size_t k = j; k <= n; ++k) a[i][k] -= f * a[j][k];
    }
  }
  x.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i) x[i] = a[i][n];
  return true;
}

// Rounds to one decimal, so in cm to the millimetre: 123.46 becomes 123.5.
float Arrotonda(double v) { return CSng(Int(10 * v + 0.5) / 10); }

// An overall extreme of the scan: the moment with its span, its height above the base of the
// setto, and the normal force and wall there.
struct Estremo {
  float momento = 0;
  int16_t campata = 0;
  float posizione = 0;
  float normale = 0;
  int16_t parete = 0;
};

}  // namespace

bool CalcolaTraveContinua(Sessione& s, TraveContinua& t, ScrittoreGruppo* righe) {
  const int n = t.Campate.Conteggio();
  Vettore<float> momenti(n + 1), tagliA(n + 1), tagliB(n + 1);
  if (t.NumAppoggi > 1) {
    // A span that does not bend or has no length leaves the system without a solution.
    for (const CampataTrave& c : t.Campate)
      if (c.Luce == 0 || static_cast<double>(c.Modulo) * c.Inerzia == 0) {
        s.CodiceMessaggio = kCodiceTraveSingolare;
        return false;
      }
    std::vector<double> f(n + 1), a(n + 1), b(n + 1);
    for (int i = 1; i <= n; ++i) {
      const CampataTrave& c = t.Campate(i);
      f[i] = c.Luce / (static_cast<double>(c.Modulo) * c.Inerzia);
      std::tie(a[i], b[i]) = TerminiEstremi(c);
    }
    std::vector<std::vector<double>> sistema(n, std::vector<double>(n + 1, 0));
    // The clamped base allows no rotation, so the first equation has span 1 alone. With one span
    // of 400 under q = 1, 2·f·M = −q·L³/(4·E·I) gives M = −q·L²/8 = −20000.
    sistema[0][0] = 2 * f[1];
    if (n > 1) sistema[0][1] = f[1];
    sistema[0][n] = a[1];
    for (int i = 2; i <= n; ++i) {
      std::vector<double>& riga = sistema[i - 1];
      riga[i - 2] = f[i - 1];
      // The unknowns are the moments of supports 1 to n. The top support n + 1 carries none, so
      // the last row has no term to its right and momenti(n + 1) stays 0.
      riga[i - 1] = 2 * (f[i - 1] + f[i]);
      if (i < n) riga[i] = f[i];
      riga[n] = b[i - 1] + a[i];
    }
    std::vector<double> m;
    if (!Risolvi(sistema, m)) {
      s.CodiceMessaggio = kCodiceTraveSingolare;
      return false;
    }
    for (int i = 1; i <= n; ++i) momenti(i) = CSng(m[i - 1]);
    for (int i = 1; i <= n; ++i) {
      const CampataTrave& c = t.Campate(i);
      const double l = c.Luce;
      // The difference of the end moments gives a constant shear to which the simple-beam
      // reactions are added: in the example above 20000 / 400 + 200 = 250 at the base and 50 − 200
      // = −150 at the top.
      double va = (momenti(i + 1) - momenti(i)) / l, vb = va;
      for (const CaricoRipartito& q : c.Carichi) {
        const double x = q.Inizio + q.Lunghezza / 2.0;
        va += q.Intensita * q.Lunghezza * (l - x) / l;
        vb -= q.Intensita * q.Lunghezza * x / l;
      }
      for (const CaricoConcentrato& p : c.Forze) {
        va += p.Valore * (l - p.Posizione) / l;
        vb -= p.Valore * p.Posizione / l;
      }
      for (const CaricoConcentrato& k : c.Coppie) {
        va += k.Valore / l;
        vb += k.Valore / l;
      }
      tagliA(i) = CSng(va);
      tagliB(i + 1) = CSng(vb);
    }
  } else if (n >= 1) {
    momenti(1) = t.MomentoSbalzo;
    tagliA(1) = -t.TaglioSbalzo;
  }
  t.Momenti = momenti;
  t.TagliInizio = tagliA;
  t.TagliFine = tagliB;

  // Starting values that the first station scanned in a span replaces; without the reset the
  // extremes of the previous solution would survive.
  for (CampataTrave& c : t.Campate) {
    c.MomentoMassimo = -99999;
    c.MomentoMinimo = 99999;
  }
  // Support positions to the millimetre.
  Vettore0<float> appoggi(n);
  double somma = 0;
  for (int i = 1; i <= n; ++i) {
    somma += t.Campate(i).Luce;
    appoggi(i) = Arrotonda(somma);
  }
  Estremo massimo{-99999}, minimo{99999};
  int16_t parete = 0;
  float normale = 0;
  const int stazioni = t.Stazioni.Conteggio();
  for (int32_t passo = 0;; ++passo) {
    const float z = Arrotonda(10.0 * passo);
    // The half step of margin admits heights just above the top support; these fit no span and are
    // skipped below.
    if (!(z <= appoggi(n) + 5)) break;
    // The first match wins, so a station on an intermediate support belongs to the span below it,
    // at its upper end.
    int i = 1;
    while (i <= n && !(appoggi(i - 1) <= z && z <= appoggi(i))) ++i;
    if (i > n) continue;
    CampataTrave& c = t.Campate(i);
    const float pos = z - appoggi(i - 1);
    for (int k = 1; k <= stazioni; ++k) {
      const float sotto = k == 1 ? 0.0f : t.Stazioni(k - 1).Quota;
      const StazioneSetto& st = t.Stazioni(k);
      // The wall and normal force are held outside the loop: a height that no station covers keeps
      // those of the step before.
      if (sotto <= z && z <= st.Quota) {
        parete = st.Parete;
        // The own weight grows downwards: none at the top of the station, all of it at its base,
        // two thirds at a third of its height.
        normale = CSng(st.CaricoSuperiore + st.CaricoSolai +
                       st.PesoProprio * (1 - QuozienteSingoli(z - sotto, st.Altezza)));
        break;
      }
    }
    // Positions are compared by whole centimetres, so a load that starts in the same centimetre as
    // the station already counts.
    const double ipos = Int(pos);
    float m = momenti(i) + tagliA(i) * pos;
    for (const CaricoRipartito& q : c.Carichi) {
      if (!(ipos >= Int(q.Inizio))) continue;
      if (pos <= q.Inizio + q.Lunghezza)
        m -= q.Intensita * (pos - q.Inizio) * (pos - q.Inizio) / 2;
      else
        m -= q.Intensita * q.Lunghezza * (pos - q.Inizio - q.Lunghezza / 2);
    }
    for (const CaricoConcentrato& p : c.Forze)
      if (ipos > Int(p.Posizione)) m -= p.Valore * (pos - p.Posizione);
    // A couple at the span's top acts on the support moment, not on the top station.
    for (const CaricoConcentrato& k : c.Coppie)
      if (ipos >= Int(k.Posizione) && Int(k.Posizione) != Int(c.Luce)) m -= k.Valore;
    // The strict comparison keeps the lowest station among equal moments. In the example above the
    // largest is at 250: −20000 + 250 · 250 − 250² / 2 = 11250.
    if (m > c.MomentoMassimo) {
      c.MomentoMassimo = m;
      c.PosizioneMassimo = pos;
      c.NormaleMomentoMassimo = normale;
      c.PareteMomentoMassimo = parete;
    }
    if (m < c.MomentoMinimo) {
      c.MomentoMinimo = m;
      c.PosizioneMinimo = pos;
      c.NormaleMomentoMinimo = normale;
      c.PareteMomentoMinimo = parete;
    }
    if (m > massimo.momento) massimo = {m, static_cast<int16_t>(i), z, normale, parete};
    if (m < minimo.momento) minimo = {m, static_cast<int16_t>(i), z, normale, parete};
    // Heights pass from cm to m and the normal force from per cm to per metre of wall; the moment
    // keeps its number, since the two factors cancel.
    if (righe) righe->Singolo(z / 100).Intero(i).Intero(parete).Singolo(pos / 100).Singolo(normale * 100).Singolo(m).FineRiga();
  }
  if (!righe) return true;
  righe->Riga("VERIFICA");
  for (int i = 1; i <= n; ++i) {
    const CampataTrave& c = t.Campate(i);
    righe->Intero(i).Singolo(appoggi(i) / 100);
    righe->Singolo(c.MomentoMassimo).Singolo(c.PosizioneMassimo / 100).Singolo(c.NormaleMomentoMassimo * 100).Intero(c.PareteMomentoMassimo);
    righe->Singolo(c.MomentoMinimo).Singolo(c.PosizioneMinimo / 100).Singolo(c.NormaleMomentoMinimo * 100).Intero(c.PareteMomentoMinimo);
    righe->FineRiga();
  }
  // The closing line ends with the extreme larger in absolute value, written as positive; on a tie
  // the maximum governs.
  const bool massimoGoverna = massimo.momento >= std::fabs(minimo.momento);
  const Estremo& g = massimoGoverna ? massimo : minimo;
  righe->Singolo(massimo.momento).Singolo(massimo.campata).Singolo(massimo.posizione / 100).Singolo(massimo.normale * 100).Intero(massimo.parete);
  righe->Singolo(minimo.momento).Singolo(minimo.campata).Singolo(minimo.posizione / 100).Singolo(minimo.normale * 100).Intero(minimo.parete);
  righe->Singolo(massimoGoverna ? g.momento : std::fabs(g.momento)).Intero(g.campata).Singolo(g.posizione / 100).Singolo(g.normale * 100).Intero(g.parete);
  righe->FineRiga();
  return true;
}

}  // namespace rasolt
