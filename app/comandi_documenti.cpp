// The batch verbs of the installation menus and of the expert system's chart: the undo depth,
// the system information and the rows of the results chart.
#include <sstream>
#include <string>
#include <vector>

#include "app/comandi.h"
#include "model/sessione.h"
#include "platform/numeri.h"
#include "shell/comandi/comandi_esperto.h"
#include "shell/comandi/documenti.h"

namespace rasolt {

namespace {

// The chart as its data grid: a row per state ("0" the initial one), a column per series.
void GraficoEspertoBatch(Sessione& s) {
  if (!ControlliRisultatiEsperto(s)) return;
  const auto dati = LeggiGraficoEsperto(s);
  if (!dati) return;
  const std::vector<SerieGrafico> serie = SerieGraficoEsperto(*dati);
  std::ostringstream t;
  t << "Riga";
  for (const SerieGrafico& c : serie) t << " | " << c.Etichetta;
  for (std::size_t r = 0; r < serie.front().Valori.size(); ++r) {
    t << "\r\n" << r;
    for (const SerieGrafico& c : serie) t << " | " << Format(c.Valori[r], "0.000");
  }
  s.UI().MostraTesto(" Grafico Risultati Analisi Sistema Esperto", t.str());
}

}  // namespace

std::vector<ComandoBatch> ComandiDocumenti() {
  return {
      {"profondita-annulla",
       "imposta il massimo numero di configurazioni di Annulla / Ripristina (la risposta: -1 o un numero >= 1)",
       ImpostaProfonditaAnnulla},
      {"informazioni-sistema", "mostra il sistema operativo su cui il programma è in esecuzione", MostraInfoSistema},
      {"grafico-esperto",
       "mostra i dati del Grafico Risultati del Sistema Esperto: C,1 e C,2 dopo ogni intervento scelto",
       GraficoEspertoBatch},
  };
}

}  // namespace rasolt
