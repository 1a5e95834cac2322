#include "shell/comandi/proposte_globali.h"

#include "model/interventi.h"

namespace rasolt {

const std::array<const char*, kNumInterventiGlobali> kDidascalieInterventiGlobali = {
    "Masse di piano: Fasce medie",
    "Sezione di calcolo per Verifiche a Taglio: A metà altezza",
    "Moltiplicatore 1.0 per Taglio Ultimo (anziché 0.9)",
    "Stato Limite Ultimo oltre il Collasso della prima parete",
    "Contributo Rigidezza Trasversale",
    "Contributo Elementi in C.a.-Acciaio",
    "PressoFless. Complanare: Parzialmente reagente a Trazione",
    "PressoFless. Complanare: Limitazione alle pareti Snelle",
    "Piani Rigidi",
    "Trascurabilità della PressoFlessione Complanare",
    "Solai Bidirezionali (20%)",
};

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
    default:
      return spuntata ? m("è attivata: la sua influenza", "  sarà considerata nell'Analisi del Sistema Esperto", 2)
                      : m("è disattivata: la sua influenza", "  NON sarà considerata nell'Analisi del Sistema Esperto", 12);
  }
}

}  // namespace rasolt
