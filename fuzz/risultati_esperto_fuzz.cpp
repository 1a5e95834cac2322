// The expert system's results over the .ase file that comes with a project. Whatever the file
// holds, a file that is not whole and sound gives its message and no report; a sound one gives the
// report written whole, or a line naming no wall or kind ends it with its message and the part
// written stays a well-formed RTF file; nothing outside the project's output folder is touched.
// The results chart reads the same file: a row for each of its non-blank lines, or its message.
#include <cstdint>
#include <string>

#include "analysis/comuni/file_ase.h"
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
  const std::string ase = PercorsoProgetto(b, ".ase");
  b.ScriviIngresso(ase, std::string(reinterpret_cast<const char*>(dati), n));
  bool sano = true;
  try {
    RigheFileAse(ase);
  } catch (const FileAseDanneggiato&) {
    sano = false;
  }
  s.CoefficienteCCalc = 1;
  ScriviRisultatiEsperto(s);
  const std::string relazione = s.PercorsoOutput + kNomeProgetto + "/Risultati_Esperto.rtf";
  if (sano) {
    Verifica(EsisteFile(relazione), "nessun file di risultati");
    const std::string difetto = test::DifettoRtf(LeggiTutto(relazione));
    Verifica(difetto.empty(), "risultati non ben formati: " + difetto);
  } else {
    Verifica(!EsisteFile(relazione), "risultati scritti da un file danneggiato");
  }
  const auto grafico = LeggiGraficoEsperto(s);
  Verifica(sano || !grafico, "grafico da un file danneggiato");
  if (grafico) {
    Verifica(grafico->C1.size() == grafico->C2.size() && static_cast<int>(grafico->C1.size()) == s.NumInterventiScelti + 1,
             "righe del grafico diverse dalle righe del file");
    for (const SerieGrafico& serie : SerieGraficoEsperto(*grafico))
      Verifica(serie.Valori.size() == grafico->C1.size(), "serie del grafico incompleta");
  }
  b.Ripristina({"Output/Fuzz/"});
  return 0;
}
