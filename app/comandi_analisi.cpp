#include <vector>

#include "app/comandi.h"
#include "shell/comandi/comandi_analisi.h"

namespace rasolt {

std::vector<ComandoBatch> ComandiAnalisi() {
  return {
      {"controllo", "check-up dei dati: errori in Files/Check.txt, elementi coincidenti rimossi, perimetri creati",
       EseguiCheckUp},
      {"statica", "analisi statica (il progetto senza nome si salva prima con nome)", EseguiStatica},
      {"sismica", "analisi statica e sismica (prima la domanda sui coefficienti beta quando non sono quelli dell'edificio)",
       EseguiSismica},
  };
}

}  // namespace rasolt
