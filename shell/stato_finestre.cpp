/*
 * Maps a window number to its freshness: grid windows read the session's validity flags, while
 * each drawing window is stale when the other one is active, so a value naming neither leaves both
 * fresh.
 */
#include "shell/stato_finestre.h"

#include "drawing/stato_disegno.h"
#include "model/finestre.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"

namespace rasolt {

bool FinestraAggiornata(const Sessione& s, const StatoDisegno& d, int numero) {
  switch (numero) {
    case FinPiani: return s.Finestre().GrigliaPianiValida;
    case FinPareti: return s.GrigliaParetiValida;
    case FinFondazioni: return s.GrigliaFondazioniValida;
    case FinSolai: return s.GrigliaSolaiValida;
    case FinGrafica2D: return d.FinestraGraficaAttiva != kFinestra3D;
    case FinGrafica3D: return d.FinestraGraficaAttiva != kFinestra2D;
    default: return true;
  }
}

}  // namespace rasolt
