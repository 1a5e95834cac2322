/*
 * Checks the text and colour of the message that explains a global proposal, one table row for
 * each pairing of state and tick.
 */
#include "shell/comandi/proposte_globali.h"

#include <gtest/gtest.h>

#include "model/interventi.h"

namespace rasolt {
namespace {

TEST(ProposteGlobali, MessageByStateAndTick) {
  const struct {
    int16_t stato;
    // The tick is set for the states already present and proposed, and clear for the other three.
    bool spuntata;
    // Compared whole, so the leading space and the \r between the two lines count too.
    const char* testo;
    // The two disabled states share colour 0; the others have 4, 2 and 12.
    int colore;
  } casi[] = {
      {InterventoGiaPresente, true,
       " L'opzione corrente non è modificabile: \r  è già stata selezionata nei Parametri di Calcolo ", 4},
      {InterventoIninfluenteNorma, false,
       " L'opzione corrente è disabilitata: essa è ininfluente sul calcolo\r  a causa della Norma di riferimento scelta "
       "(D.M. 20.11.1987) ",
       0},
      {InterventoSenzaControventi, false,
       " L'opzione corrente è disabilitata: essa è ininfluente sul calcolo\r  per l'assenza di elementi di controvento in "
       "c.a./acciaio ",
       0},
      {InterventoProposto, true,
       " L'opzione corrente è attivata: la sua influenza\r  sarà considerata nell'Analisi del Sistema Esperto", 2},
      {InterventoNonProposto, false,
       " L'opzione corrente è disattivata: la sua influenza\r  NON sarà considerata nell'Analisi del Sistema Esperto", 12},
  };
  for (const auto& c : casi) {
    const MessaggioProposta m = MessaggioPropostaGlobale(c.stato, c.spuntata);
    EXPECT_EQ(m.Testo, c.testo);
    EXPECT_EQ(m.Colore, c.colore);
  }
}

}  // namespace
}  // namespace rasolt
