// The expert system's results over the .ase file that comes with a project. Whatever the file
// holds, the report is written whole, or a garbled line ends it with its message and the part
// written stays a well-formed RTF file; nothing outside the project's output folder is touched.
#include <cstdint>
#include <string>

#include "fuzz/banco_prova.h"
#include "platform/cartelle.h"
#include "report/risultati_esperto.h"
#include "supporto/controllo_rtf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt;
  using namespace rasolt::fuzz;
  static Banco& b = BancoConProgetto();
  Sessione& s = b.s();
  b.ScriviIngresso(PercorsoProgetto(b, ".ase"), std::string(reinterpret_cast<const char*>(dati), n));
  s.CoefficienteCCalc = 1;
  ScriviRisultatiEsperto(s);
  const std::string relazione = s.PercorsoOutput + kNomeProgetto + "/Risultati_Esperto.rtf";
  Verifica(EsisteFile(relazione), "nessun file di risultati");
  const std::string difetto = test::DifettoRtf(LeggiTutto(relazione));
  Verifica(difetto.empty(), "risultati non ben formati: " + difetto);
  b.Ripristina({"Output/Fuzz/"});
  return 0;
}
