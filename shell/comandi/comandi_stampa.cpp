/*
 * Puts the print commands in front of the report code, stopping unnamed projects and turning a
 * failed parameter read into a message.
 */
#include "shell/comandi/comandi_stampa.h"

#include "model/impostazioni.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "report/comando_stampa.h"
#include "shell/comandi/comandi_analisi.h"

namespace rasolt {

void Stampa(Sessione& s, const FinestraStampa& finestra) {
  if (!RichiediProgettoConNome(s)) return;
  StampaSuFile(s, finestra);
}

void ParametriStampaStandard(Sessione& s) {
  try {
    LeggiParametriStampa(s);
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s, e);
    return;
  }
  // Reached only after a successful read: a failed one returns above without marking the project.
  s.ProgettoModificato = true;
}

}  // namespace rasolt
