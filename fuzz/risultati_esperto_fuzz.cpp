// The expert system's results over the .ase file that comes with a project. Whatever the file
// holds, the report is written whole, or a garbled line ends it with its message and the part
// written stays a well-formed RTF file; nothing outside the project's output folder is touched.
// The results chart reads the same file: a row for each of its non-blank lines, or its message.
#include <cstdint>
#include <string>

#include "fuzz/banco_prova.h"
#include "platform/cartelle.h"
#include "report/risultati_esperto.h"
#include "shell/comandi/comandi_esperto.h"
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
  if (const auto grafico = LeggiGraficoEsperto(s)) {
    Verifica(grafico->C1.size() == grafico->C2.size() && static_cast<int>(grafico->C1.size()) == s.NumInterventiScelti + 1,
             "righe del grafico diverse dalle righe del file");
    for (const SerieGrafico& serie : SerieGraficoEsperto(*grafico))
      Verifica(serie.Valori.size() == grafico->C1.size(), "serie del grafico incompleta");
  }
  b.Ripristina({"Output/Fuzz/"});
  return 0;
}
