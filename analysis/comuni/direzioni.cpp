#include "analysis/comuni/direzioni.h"

#include <algorithm>

#include "model/opzioni_calcolo.h"
#include "model/sessione_progetto.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// The label of a whole angle from north, 0..360; the exact quarter and eighth points have their
// own name, the arcs between them the name of their two neighbours.
const char* EtichettaBussola(int a) {
  static constexpr const char* kPunti[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
  static constexpr const char* kArchi[] = {"N-NE", "E-NE", "E-SE", "S-SE", "S-SW", "W-SW", "W-NW", "N-NW"};
  if (a == 360) return kArchi[7];
  return a % 45 == 0 ? kPunti[a / 45] : kArchi[a / 45];
}

}  // namespace

std::string DescriviDirezione(float angoloNord, int16_t angolo) {
  // Single minus Integer is a Single.
  int a = CInt(static_cast<float>(angoloNord - static_cast<float>(angolo)));
  if (a < 0) a += 360;
  if (a > 360) a -= 360;
  std::string testo = Testo(a) + "°";
  if (a >= 0 && a <= 360) testo += EtichettaBussola(a);
  return testo;
}

std::string DescriviDirezione(const ProgettoSessione& s, int16_t angolo) {
  return DescriviDirezione(s.ParametriCalcolo(kParametroNord), angolo);
}

std::vector<int16_t> CalcolaDirezioniDominio(int16_t principale, int16_t passo) {
  if (passo < 1) throw ErroreRunTime(ErrChiamataNonValida, "passo del dominio " + std::to_string(passo));
  std::vector<int16_t> d;
  for (int g = 0; g <= 180 - passo; g += passo) d.push_back(static_cast<int16_t>(g));
  for (const int a : {static_cast<int>(principale), principale + 90}) {
    const auto pos = std::lower_bound(d.begin(), d.end(), a);
    if (pos == d.end() || *pos != a) d.insert(pos, static_cast<int16_t>(a));
  }
  return d;
}

}  // namespace rasolt
