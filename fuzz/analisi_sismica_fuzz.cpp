// The seismic command (the static run with the seismic checks, then the seismic run, its sheets
// and bundles) on every project the loader accepts: it ends with its message or its results,
// never with a crash, and leaves the model as the check-up left it but for what a seismic run writes back.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz/banco_prova.h"
#include "model/progetto_carica.h"
#include "platform/servizi_ui.h"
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
    // The question on the structure coefficients, when the project's differ from its kind's:
    // corrected or kept by the input's length. An input that brings up another question first has
    // no answer for it and is passed over.
    b.ui() = ServiziUIScriptati({n % 2 ? "si" : "no"});
    try {
      EseguiSismica(s);
    } catch (const DomandaSenzaRisposta&) {
      b.Ripristina({"Progetti/", "Servizio/", "Files/", "Output/"});
      return 0;
    }
    Verifica(s.CodiceMessaggio == 0, "l'analisi sismica lascia un codice di messaggio");
    Verifica(s.UltimoCodiceMostrato != 0 || std::filesystem::exists(PercorsoProgetto(b, ".asm")),
             "un'analisi sismica senza messaggio non ha scritto i risultati");
    Verifica(s.modello == test::ModelloAttesoDopoAnalisi(controllato, s.modello),
             "l'analisi sismica ha cambiato il modello");
  }
  b.Ripristina({"Progetti/", "Servizio/", "Files/", "Output/"});
  return 0;
}
