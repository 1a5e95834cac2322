/*
 * Stores the message code in the session before a stage runs or stops, so that whoever catches the
 * exception finds the cause already there.
 */
#include "analysis/fasi.h"

#include "analysis/calcolo.h"
#include "model/messaggi.h"
#include "model/sessione.h"

namespace rasolt {

FaseInterrotta::FaseInterrotta(int16_t codice)
    : std::runtime_error("fase interrotta con il codice " + std::to_string(codice)), codice_(codice) {}

void InterrompiFase(Sessione& s, int16_t codice) {
  s.CodiceMessaggio = codice;
  throw FaseInterrotta(codice);
}

void EseguiFunzioneFase(Sessione& s, Calcolo& c, int16_t codice, const std::string& didascalia, bool mostrata,
                        const FunzioneFase& esegui, int16_t piano) {
  if (codice != 0) s.CodiceMessaggio = codice;
  if (mostrata) c.Progresso.MostraFaseElaborazione(didascalia);
  if (!esegui) {
    // Set before the call below, which throws: nothing after it runs, esegui included.
    s.TestoMessaggio = didascalia;
    InterrompiFase(s, kCodiceFaseMancante);
  }
  esegui(s, c, piano);
}

}  // namespace rasolt
