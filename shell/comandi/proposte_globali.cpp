/*
 * Picks the two-line text and the colour for a global proposal from its state. The tick matters
 * only when the state is none of the three handled by name, and one lambda gives all the messages
 * the same opening and line break.
 */
#include "shell/comandi/proposte_globali.h"

#include "model/interventi.h"

namespace rasolt {

MessaggioProposta MessaggioPropostaGlobale(int16_t stato, bool spuntata) {
  const auto m = [](const char* a, const char* b, int colore) {
    return MessaggioProposta{std::string(" L'opzione corrente ") + a + "\r" + b, colore};
  };
  switch (stato) {
    case InterventoGiaPresente:
      return m("non è modificabile: ", "  è già stata selezionata nei Parametri di Calcolo ", 4);
    case InterventoIninfluenteNorma:
      return m("è disabilitata: essa è ininfluente sul calcolo",
               "  a causa della Norma di riferimento scelta (D.M. 20.11.1987) ", 0);
    case InterventoSenzaControventi:
      return m("è disabilitata: essa è ininfluente sul calcolo",
               "  per l'assenza di elementi di controvento in c.a./acciaio ", 0);
    // Any other state is treated as a free choice, so a new blocked state needs its own case
    // above.
    default:
      return spuntata ? m("è attivata: la sua influenza", "  sarà considerata nell'Analisi del Sistema Esperto", 2)
                      : m("è disattivata: la sua influenza", "  NON sarà considerata nell'Analisi del Sistema Esperto", 12);
  }
}

}  // namespace rasolt
