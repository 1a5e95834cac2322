/*
 * Splits a wall's load among the elements below that carry it. Along an alignment, the load is cut
 * at the ends of the sorted supports, and each segment goes to those Portatori picks, weighted by
 * area over distance. Without an alignment, the whole load is shared by that same weight. The
 * functions keep no state between calls.
 */
#include "analysis/statica/ripartizione_allineamento.h"

#include <algorithm>
#include <cstdint>

#include "model/geometria.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

int32_t Millesimi(float v) { return CLng(v * 1000.0f); }

struct Estremi {
  int32_t inizio;
  int32_t fine;
};

// The supports that take segment [a, b] (thousandths): the one covering it; both sides of a gap;
// the last one beyond the end, the first one before the start.
std::vector<int> Portatori(const std::vector<Estremi>& appoggi, int32_t a, int32_t b) {
  const int n = static_cast<int>(appoggi.size());
  // The supports must come sorted by start, since a gap is sought only between neighbours: with
  // [0, 300] and [500, 800], segment [300, 500] returns both.
  for (int j = 0; j < n; ++j) {
    if (appoggi[j].inizio <= a && b <= appoggi[j].fine) return {j};
    if (j + 1 < n && appoggi[j].fine <= a && b <= appoggi[j + 1].inizio) return {j, j + 1};
  }
  if (a >= appoggi.back().fine) return {n - 1};
  if (b <= appoggi.front().inizio) return {0};
  return {};
}

}  // namespace

std::vector<QuotaAppoggio> RipartisciLungoAllineamento(float inizio, float fine, float yCentro, double angolo,
                                                       std::vector<AppoggioAllineato> appoggi) {
  std::vector<QuotaAppoggio> quote;
  if (appoggi.empty()) return quote;
  std::stable_sort(appoggi.begin(), appoggi.end(),
                   [](const AppoggioAllineato& a, const AppoggioAllineato& b) { return a.inizio < b.inizio; });
  std::vector<Estremi> estremi;
  for (const AppoggioAllineato& a : appoggi) estremi.push_back({Millesimi(a.inizio), Millesimi(a.fine)});

  // Cut points: the ends of the load and every support end inside it.
  struct Taglio {
    int32_t millesimi;
    float v;
  };
  const int32_t da = Millesimi(inizio);
  const int32_t a = Millesimi(fine);
  std::vector<Taglio> tagli{{da, inizio}, {a, fine}};
  for (const AppoggioAllineato& e : appoggi)
    for (const float v : {e.inizio, e.fine}) {
      const int32_t mm = Millesimi(v);
      if (mm > da && mm < a) tagli.push_back({mm, v});
    }
  std::stable_sort(tagli.begin(), tagli.end(), [](const Taglio& x, const Taglio& y) { return x.millesimi < y.millesimi; });
  // Ends shared by touching supports would otherwise give segments of no length. A load whose own
  // ends round to the same thousandth keeps one cut and yields no share.
  tagli.erase(std::unique(tagli.begin(), tagli.end(),
                          [](const Taglio& x, const Taglio& y) { return x.millesimi == y.millesimi; }),
              tagli.end());

  for (std::size_t t = 0; t + 1 < tagli.size(); ++t) {
    const Taglio& s = tagli[t];
    const Taglio& e = tagli[t + 1];
    // A load from 0 to 10 over supports [0, 4] and [6, 10] gives fractions 0.4, 0.2 and 0.4.
    const float frazione = QuozienteSingoli(e.v - s.v, fine - inizio);
    const Punto medio{(s.v + e.v) / 2, yCentro};
    const std::vector<int> portatori = Portatori(estremi, s.millesimi, e.millesimi);
    std::vector<double> pesi;
    double somma = 0;
    for (const int j : portatori) {
      float d = CalcolaDistanza(medio, appoggi[j].centro);
      if (d == 0) d = 0.05f;
      pesi.push_back(Dividi(appoggi[j].area, d));
      somma += pesi.back();
    }
    // The distances above need the midpoint in the turned axes, so a copy is turned back to the
    // plan.
    Punto inPianta = medio;
    RuotaCoordinate(inPianta, -angolo);
    for (std::size_t r = 0; r < portatori.size(); ++r)
      quote.push_back({appoggi[portatori[r]].indice, frazione, Dividi(pesi[r], somma), inPianta});
  }
  return quote;
}

std::vector<QuotaAppoggio> RipartisciPerDistanza(const Punto& centro, const std::vector<AppoggioDistante>& appoggi) {
  std::vector<QuotaAppoggio> quote;
  double somma = 0;
  for (const AppoggioDistante& a : appoggi) {
    const float d = CalcolaDistanza(a.centro, centro);
    if (d == 0) return {{a.indice, 1, 1, centro}};
    // Until the sum is known, parte holds the raw weight: areas of 100 at distances 1 and 3 weigh
    // 100 and 33.3, then become 0.75 and 0.25.
    quote.push_back({a.indice, 1, Dividi(a.area, d), centro});
    somma += quote.back().parte;
  }
  for (QuotaAppoggio& q : quote) q.parte = Dividi(q.parte, somma);
  return quote;
}

}  // namespace rasolt
