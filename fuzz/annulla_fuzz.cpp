// Reloading an undo snapshot $0001.rsl of the working folder, read as the current version
// whatever its version line says: a snapshot that is refused leaves the project, its parameters
// and the working Pc.txt as they were; one that is reloaded gives a coherent model.
#include <cstdint>
#include <string>

#include "fuzz/banco_prova.h"
#include "model/annulla.h"
#include "model/file_gruppi.h"
#include "model/indici_piani.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt;
  using namespace rasolt::fuzz;
  static Banco& b = BancoConProgetto();
  Sessione& s = b.s();
  b.ScriviIngresso(s.PercorsoServizio + NomeIstantanea(1) + ".rsl",
                   std::string_view(reinterpret_cast<const char*>(dati), n));
  s.PosizioneAnnulla = 1;
  if (RecuperaProgetto(s)) {
    std::string motivo;
    Verifica(ModelloCoerente(s.modello, &motivo), "istantanea ricaricata incoerente: " + motivo);
    Verifica(s.NomeProgetto == kNomeProgetto, "l'istantanea ha cambiato il nome del progetto");
  } else {
    Verifica(s.CodiceMessaggio != 0, "istantanea rifiutata senza codice di messaggio");
    StatoSessione dopo = StatoSessione::Di(s);
    dopo.PosizioneAnnulla = b.Partenza().PosizioneAnnulla;
    Verifica(dopo == b.Partenza(), "un'istantanea rifiutata ha cambiato il progetto in memoria");
    const std::string pc = ComponiPercorsoGruppo(s, "Pc", -1);
    Verifica(LeggiTutto(pc) == b.ContenutoIniziale(pc), "un'istantanea rifiutata ha cambiato Pc.txt");
  }
  b.Ripristina({"Servizio/"});
  return 0;
}
