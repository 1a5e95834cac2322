// The check-up and the static analysis, as far as they are built, on every project the loader
// accepts: each command ends with its message or its results, never with a crash, and the run
// leaves the model as the check-up left it but for what an analysis writes back.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz/banco_prova.h"
#include "model/progetto_carica.h"
#include "shell/comandi/comandi_analisi.h"
#include "supporto/modello_dopo_analisi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt;
  using namespace rasolt::fuzz;
  static Banco& b = BancoConProgetto();
  Sessione& s = b.s();
  b.ScriviIngresso(PercorsoProgetto(b), std::string_view(reinterpret_cast<const char*>(dati), n));
  if (CaricaProgetto(s)) {
    EseguiCheckUp(s);
    Verifica(s.CodiceMessaggio == 0, "il check-up lascia un codice di messaggio");
    const Modello controllato = s.modello;
    s.UltimoCodiceMostrato = 0;
    EseguiStatica(s);
    Verifica(s.CodiceMessaggio == 0, "l'analisi statica lascia un codice di messaggio");
    Verifica(s.UltimoCodiceMostrato != 0 || std::filesystem::exists(PercorsoProgetto(b, ".ast")),
             "un'analisi senza messaggio non ha scritto i risultati");
    Verifica(!s.SismicaRichiesta, "un'analisi statica lascia la richiesta della sismica");
    Verifica(s.modello == test::ModelloAttesoDopoAnalisi(controllato, s.modello),
             "l'analisi statica ha cambiato il modello");
  }
  b.Ripristina({"Progetti/", "Servizio/", "Files/"});
  return 0;
}
