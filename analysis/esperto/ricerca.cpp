#include "analysis/esperto/ricerca.h"

namespace rasolt {

// Placeholder until the search phases are in: no proposal is tried.
EsitoRicerca EseguiRicercaEsperto(Sessione&, CalcoloEsperto&, const ServiziRicerca&) { return EsitoRicerca::Conclusa; }

}  // namespace rasolt
