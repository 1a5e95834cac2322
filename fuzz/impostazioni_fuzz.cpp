// The settings file Impostaz.txt: any bytes give settings (a damaged file counts as a missing
// one) and never an error; what was read writes and reads back the same.
#include <cstdint>
#include <string>

#include "fuzz/banco_prova.h"
#include "model/impostazioni.h"
#include "model/librerie.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt;
  using namespace rasolt::fuzz;
  static Banco& b = [] () -> Banco& {
    Banco& banco = BancoDelProcesso();
    banco.FissaPartenza();
    return banco;
  }();
  Sessione& s = b.s();
  b.ScriviIngresso(s.PercorsoFiles + kFileImpostazioni, std::string_view(reinterpret_cast<const char*>(dati), n));
  LeggiImpostazioni(s);
  const StatoSessione letto = StatoSessione::Di(s);
  ScriviImpostazioni(s);
  LeggiImpostazioni(s);
  Verifica(StatoSessione::Di(s) == letto, "le impostazioni riscritte si rileggono diverse");
  b.Ripristina({"Files/"});
  return 0;
}
