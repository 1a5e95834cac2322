#pragma once
// "Esegui Analisi" of the Esperto menu without a window: the checks, the proposals and the
// question, the run on the working copy _$Esperto (preparation, search, final analysis of the
// chosen configuration, clean-up) and the report. Questions and notices go through ServiziUI,
// so the desktop program and the batch front end answer them their own way.
#include <functional>

#include "analysis/esperto/ricerca.h"

namespace rasolt {

class Sessione;

// The search the run calls; tests put a scripted one in its place.
using RicercaEsperto = std::function<EsitoRicerca(Sessione&, CalcoloEsperto&, const ServiziRicerca&)>;

// The command. Refuses a project named as the working copy, then stops at the first check that
// fails (-80 not ordinary masonry, -78 no current seismic results, -79 nothing to improve, -77
// no proposal), asks whether to go on, saves the project, runs the search and reports the time
// taken and what was chosen. `risultati` is the results command, offered when something was
// chosen (nothing when empty).
void EseguiAnalisiEsperto(Sessione& s, const std::function<void(Sessione&)>& risultati = {},
                          const RicercaEsperto& ricerca = EseguiRicercaEsperto);

// The run, from the proposals list written by the command: true when it reached its end, with or
// without chosen interventions; false when the user stopped it after the first analysis, a
// static analysis failed, or an error ended it. The user's project is open again on return.
bool EseguiEsperto(Sessione& s, const RicercaEsperto& ricerca = EseguiRicercaEsperto);

}  // namespace rasolt
