// The steel-section table Acciaio.dat: any bytes give the sections before the first damaged
// record, and a look-up either finds a section of that name or reports the damage.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/banco_prova.h"
#include "model/acciai.h"
#include "platform/errori.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt;
  using namespace rasolt::fuzz;
  static Banco& b = [] () -> Banco& {
    Banco& banco = BancoDelProcesso();
    banco.FissaPartenza();
    return banco;
  }();
  Sessione& s = b.s();
  b.ScriviIngresso(s.PercorsoFiles + NomeFileAcciai, std::string_view(reinterpret_cast<const char*>(dati), n));
  const TabellaAcciai& t = TabellaAcciaiDi(s);
  const std::size_t quante = std::min<std::size_t>(t.Sezioni().size(), 16);
  for (std::size_t i = 0; i < quante; ++i) {
    const SezioneAcciaio& sezione = t.Sezioni()[i];
    Verifica(!sezione.Nome.empty(), "sezione senza nome");
    for (float v : {sezione.Area, sezione.Jx, sezione.Jy, sezione.Wx, sezione.Wy})
      Verifica(std::isfinite(v), "valore di sezione non finito");
    const SezioneAcciaio* trovata = t.Cerca(sezione.Nome);
    Verifica(trovata != nullptr && trovata->Nome == sezione.Nome, "una sezione letta non si trova");
  }
  try {
    Verifica(t.Cerca("\x01 nessuna sezione") == nullptr, "trovata una sezione che non c'è");
  } catch (const ErroreRunTime& e) {
    Verifica(e.Numero() == t.ErroreLettura(), "errore di ricerca diverso da quello di lettura");
  }
  b.Ripristina({});
  return 0;
}
