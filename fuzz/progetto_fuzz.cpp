// The project file of every version, through the loader on a temporary installation, with result
// bundles beside it: a file that is refused leaves the previous project, its options, its
// parameters, Pc.txt and the bundles exactly as they were; a file that is accepted gives a
// coherent model that saves, loads again and saves to the same file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz/banco_prova.h"
#include "model/file_gruppi.h"
#include "model/indici_piani.h"
#include "model/progetto_carica.h"
#include "model/progetto_scrittura.h"

namespace rasolt::fuzz {
namespace {

constexpr const char* kRisultati[] = {".ast", ".asm", ".ase"};

std::string ContenutoRisultati(const char* estensione) { return std::string("risultati ") + estensione; }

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
  for (const char* e : kRisultati) {
    std::error_code ec;
    Verifica(std::filesystem::exists(PercorsoProgetto(b, e), ec) && LeggiTutto(PercorsoProgetto(b, e)) == ContenutoRisultati(e),
             std::string("un file rifiutato ha cambiato i risultati ") + e);
  }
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
  for (const char* e : kRisultati) b.ScriviIngresso(PercorsoProgetto(b, e), ContenutoRisultati(e));
  if (rasolt::CaricaProgetto(b.s()))
    ControllaAccettazione(b);
  else
    ControllaRifiuto(b);
  b.Ripristina({"Progetti/", "Servizio/"});
  return 0;
}
