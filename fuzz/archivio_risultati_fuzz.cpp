// The result bundles .ast and .asm beside a project (the input up to its first NUL byte is the
// static bundle, what follows it the seismic one): a bundle is never deleted or changed; one
// that cannot be unpacked marks its results out of date with message -262; the summaries of an
// unpacked bundle either read or leave the check arrays as they were.
#include <cstdint>
#include <string>

#include "fuzz/banco_prova.h"
#include "model/archivio_risultati.h"
#include "model/riepiloghi_risultati.h"
#include "platform/cartelle.h"
#include "platform/errori.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt;
  using namespace rasolt::fuzz;
  static Banco& b = BancoConRisultati();
  Sessione& s = b.s();
  const auto [statica, sismica, conSismica] =
      ScriviFascicoli(b, std::string_view(reinterpret_cast<const char*>(dati), n));

  const EsitoEstrazione esito = EstraiFileRisultati(s);
  Verifica(LeggiTutto(PercorsoProgetto(b, ".ast")) == statica, "il fascicolo statico è cambiato");
  Verifica(!conSismica || LeggiTutto(PercorsoProgetto(b, ".asm")) == sismica, "il fascicolo sismico è cambiato");
  Verifica(!conSismica || esito.sismica || s.RisultatiSismicaNonValidi, "fascicolo sismico scartato ma valido");
  Verifica(esito.statica || s.RisultatiStaticaNonValidi, "fascicolo statico scartato ma valido");
  if (!esito.statica || (conSismica && !esito.sismica))
    Verifica(s.UltimoCodiceMostrato == -262, "fascicolo scartato senza messaggio -262");

  if (esito.statica) {
    if (!esito.sismica) s.RisultatiSismicaNonValidi = true;
    const StatoSessione prima = StatoSessione::Di(s);
    try {
      LeggiRiepiloghi(s);
    } catch (const ErroreRunTime&) {
      Verifica(StatoSessione::Di(s) == prima, "riepiloghi rifiutati hanno cambiato la sessione");
    }
  }
  b.Ripristina({"Servizio/"});
  return 0;
}
