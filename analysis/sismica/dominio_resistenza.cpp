/*
 * Adds the text of each floor's domain file to the end of that floor's result group, guided by one
 * table that ties a group to its domain and check number; the single-group function does the
 * copying, the other picks the groups.
 */
#include "analysis/sismica/dominio_resistenza.h"

#include <string>

#include "analysis/verifiche.h"
#include "model/file_gruppi.h"
#include "model/sessione.h"
#include "platform/errori.h"

namespace rasolt {

namespace {

struct GruppoDominio {
  const char* gruppo;
  const char* dominio;
  int16_t verifica;
};

constexpr GruppoDominio kGruppiDominio[] = {
    {"33", "D4", 15}, {"39", "D5", 20}, {"41", "D3", 22}, {"35", "D1", 17}, {"36", "D2", 18},
};

}  // namespace

void ArchiviaDominioResistenza(const Sessione& s, std::string_view gruppo) {
  const char* dominio = nullptr;
  for (const GruppoDominio& g : kGruppiDominio)
    if (gruppo == g.gruppo) dominio = g.dominio;
  if (!dominio) throw ErroreRunTime(ErrChiamataNonValida, "gruppo senza dominio di resistenza");
  const int n = s.modello.NumPiani();
  for (int k = 1; k <= n; ++k) {
    LettoreTesto lettore = ApriFileGruppo(s, dominio, k);
    // Opened to append, so what the check already wrote stays above the domain; a second call for
    // the same group would add the domain again.
    ScrittoreGruppo destinazione(s, gruppo, k, AperturaGruppo::Accoda);
    while (!lettore.FineFile()) destinazione.Riga(lettore.LeggiRiga());
    destinazione.Chiudi();
  }
}

void ArchiviaDominiResistenza(const Sessione& s) {
  for (const GruppoDominio& g : kGruppiDominio)
    if (VerificaAttiva(s, g.verifica)) ArchiviaDominioResistenza(s, g.gruppo);
}

}  // namespace rasolt
