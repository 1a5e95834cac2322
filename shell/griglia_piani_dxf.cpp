#include "shell/griglia_piani_dxf.h"

#include <algorithm>

#include "platform/numeri.h"

namespace rasolt {

namespace {

constexpr int kMassimoCm = 999;
constexpr int kMinimaDistanza = 1;
constexpr int kMassimaDistanza = 1000;

}  // namespace

bool TastoGrigliaDxf(CellaGrigliaDxf& cella, char tasto, int riga, int piani) {
  if (tasto == '\b') {
    if (!cella.Digitato.empty()) cella.Digitato.pop_back();
    return true;
  }
  if (tasto < '0' || tasto > '9') return false;
  if (riga < 1 || riga > piani || static_cast<int>(cella.Digitato.size()) >= kMassimoCaratteriGrigliaDxf) return false;
  cella.Digitato += tasto;
  return true;
}

int ValoreLasciandoCellaDxf(const CellaGrigliaDxf& cella, std::string_view testo, int riga, int piani) {
  if (cella.Tenuto.empty() || riga < 1 || riga > piani) return -1;
  double v = 0;
  if (!ValDigitato(testo, v) || v > kMassimoCm || v <= 0) return -1;
  const int valore = CInt(v);
  if (valore == CInt(Val(cella.Tenuto)) || valore <= 0) return -1;
  return valore;
}

int16_t DistanzaUnificazioneDaTesto(std::string_view testo) {
  // A text with no number counts as 0, the shortest distance.
  double letto = 0;
  const double v = std::clamp(ValDigitato(testo, letto) ? letto : 0.0, -1e4, 1e4);
  return static_cast<int16_t>(std::clamp<int>(CInt(v), kMinimaDistanza, kMassimaDistanza));
}

int CasellaEsportazioneDaTogliere(int i, bool spuntata) {
  if (!spuntata) return 0;
  if (i == 4) return 5;
  if (i == 5) return 4;
  return 0;
}

}  // namespace rasolt
