/*
 * Filters the keys typed in a grid cell and decides, on leaving it, whether the text gives a new
 * value to store.
 */
#include "shell/griglia_piani_dxf.h"

#include "platform/numeri.h"

namespace rasolt {

namespace {

constexpr int kMassimoCm = 999;

}  // namespace

bool TastoGrigliaDxf(CellaGrigliaDxf& cella, char tasto, int riga, int piani) {
  // Backspace is accepted on any row, even with nothing typed; digits need a row from 1 to piani.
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
  // With "30" held, "30" gives -1 and "45" gives 45; 0.4 converts to 0, hence the second check.
  if (valore == CInt(Val(cella.Tenuto)) || valore <= 0) return -1;
  return valore;
}

}  // namespace rasolt
