// The exchange files Exp-Par.txt and Exp-Fon.txt imported into the open project, with and
// without "numerazione invariata" (by the input's length): a file that is refused leaves the
// session exactly as it was, with a message; one that is imported gives a coherent model.
#include <cstddef>
#include <cstdint>
#include <string>

#include "exchange/file_scambio.h"
#include "fuzz/banco_prova.h"
#include "model/indici_piani.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt::fuzz;
  static Banco& b = BancoConProgetto();
  rasolt::Sessione& s = b.s();
  const std::string_view ingresso(reinterpret_cast<const char*>(dati), n);
  for (const bool pareti : {true, false}) {
    s.NumerazioneInvariata = n % 2 == 0;
    b.ScriviIngresso(s.PercorsoFiles + (pareti ? rasolt::kFileScambioPareti : rasolt::kFileScambioFondazioni), ingresso);
    if (rasolt::ImportaDallEsterno(s, pareti)) {
      std::string motivo;
      Verifica(rasolt::ModelloCoerente(s.modello, &motivo), "modello importato incoerente: " + motivo);
    } else {
      Verifica(s.UltimoCodiceMostrato != 0, "importazione rifiutata senza messaggio");
      Verifica(StatoSessione::Di(s) == b.Partenza(), "un file rifiutato ha cambiato il progetto in memoria");
    }
    b.Ripristina({"Files/", "Servizio/"});
  }
  return 0;
}
