// The calculation-parameter file Pc.txt of the working folder: a file that is refused raises
// the reader's run-time error and leaves the session as it was; a file that is read gives
// finite coefficients, an FRP row of the catalogue and a plain initial-state name, and writing
// and reading it again gives the same parameters.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/banco_prova.h"
#include "model/file_gruppi.h"
#include "model/opzioni_calcolo.h"
#include "model/parametri_calcolo.h"
#include "platform/errori.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt;
  using namespace rasolt::fuzz;
  static Banco& b = BancoConProgetto();
  Sessione& s = b.s();
  b.ScriviIngresso(ComponiPercorsoGruppo(s, "Pc", -1), std::string_view(reinterpret_cast<const char*>(dati), n));
  bool letto = true;
  try {
    LeggiParametriCalcolo(s, 0);
  } catch (const ErroreRunTime&) {
    letto = false;
  }
  if (!letto) {
    Verifica(StatoSessione::Di(s) == b.Partenza(), "un Pc.txt rifiutato ha cambiato la sessione");
  } else {
    Verifica(std::isfinite(s.CoefficienteCRif) && std::isfinite(s.CoefficienteCCalc) && std::isfinite(s.CoefficienteK),
             "coefficienti sismici non finiti");
    Verifica(s.ParametriCalcolo(kParametroTipoLaminato) >= 1 &&
                 s.ParametriCalcolo(kParametroTipoLaminato) <= s.ProdottiFRP.Conteggio(),
             "riga FRP fuori dal catalogo");
    Verifica(NomeStatoAttualeValido(s.NomeStatoAttuale), "nome dello stato attuale non semplice");
    const StatoSessione primo = StatoSessione::Di(s);
    Verifica(ScriviParametriCalcolo(s), "parametri letti che non si scrivono");
    try {
      LeggiParametriCalcolo(s, 0);
    } catch (const ErroreRunTime& e) {
      Fallisci("un Pc.txt scritto dal programma non si rilegge: errore " + std::to_string(e.Numero()));
    }
    Verifica(StatoSessione::Di(s) == primo, "riscrivere e rileggere Pc.txt cambia i parametri");
  }
  b.Ripristina({"Servizio/"});
  return 0;
}
