// The project file of every version, through the loader on a temporary installation: a file
// that is refused leaves the previous project, its options, its parameters and Pc.txt exactly as
// they were; a file that is accepted gives a coherent model that saves, loads again and saves to
// the same file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/banco_prova.h"
#include "model/file_gruppi.h"
#include "model/indici_piani.h"
#include "model/progetto_carica.h"
#include "model/progetto_scrittura.h"

namespace rasolt::fuzz {
namespace {

// The file after its first line, the archive date that every save stamps anew.
std::string SenzaData(const std::string& byte) {
  const std::size_t fine = byte.find('\n');
  return fine == std::string::npos ? std::string() : byte.substr(fine + 1);
}

void ControllaRifiuto(Banco& b) {
  Sessione& s = b.s();
  Verifica(s.CodiceMessaggio != 0, "caricamento fallito senza codice di messaggio");
  StatoSessione dopo = StatoSessione::Di(s);
  // The probe has set the version of the file it looked at; nothing else may have moved.
  dopo.VersioneFile = b.Partenza().VersioneFile;
  Verifica(dopo == b.Partenza(), "un file rifiutato ha cambiato il progetto in memoria");
  const std::string pc = ComponiPercorsoGruppo(s, "Pc", -1);
  Verifica(LeggiTutto(pc) == b.ContenutoIniziale(pc), "un file rifiutato ha cambiato Pc.txt");
}

void ControllaAccettazione(Banco& b) {
  Sessione& s = b.s();
  std::string motivo;
  Verifica(ModelloCoerente(s.modello, &motivo), "modello caricato incoerente: " + motivo);
  Verifica(ScriviProgetto(s), "un progetto caricato non si salva");
  const std::string primo = LeggiTutto(PercorsoProgetto(b));
  Verifica(CaricaProgetto(s), "un progetto salvato non si ricarica");
  Verifica(ScriviProgetto(s), "un progetto ricaricato non si salva");
  Verifica(SenzaData(LeggiTutto(PercorsoProgetto(b))) == SenzaData(primo),
           "salvare il progetto ricaricato dà un altro file");
}

}  // namespace
}  // namespace rasolt::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt::fuzz;
  static Banco& b = BancoConProgetto();
  b.ScriviIngresso(PercorsoProgetto(b), std::string_view(reinterpret_cast<const char*>(dati), n));
  if (rasolt::CaricaProgetto(b.s()))
    ControllaAccettazione(b);
  else
    ControllaRifiuto(b);
  b.Ripristina({"Progetti/", "Servizio/"});
  return 0;
}
