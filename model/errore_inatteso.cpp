/*
 * Turns an exception into text, logs an unexpected error and reports it through the session's
 * message fields, logging first because the outcome decides how the message ends.
 */
#include "model/errore_inatteso.h"

#include <new>

#include "model/messaggi.h"
#include "model/sessione.h"
#include "platform/registro_errori.h"
#include "platform/servizi_ui.h"

namespace rasolt {

namespace {

constexpr int16_t kMessaggioErrore = -1016;

}  // namespace

std::string TestoEccezione(const std::exception& e) {
  // The cast finds a bad_alloc, or a type derived from it, behind the base reference; its own text
  // is kept in parentheses.
  if (dynamic_cast<const std::bad_alloc*>(&e)) return std::string("memoria esaurita (") + e.what() + ")";
  return e.what();
}

void MostraErroreInatteso(Sessione& s, std::string_view programma, std::string_view comando, std::string_view testo) {
  const std::optional<std::string> registro =
      RegistraErrore(s.PercorsoProgramma, std::string(programma) + " " + std::string(comando), testo);
  std::string t = " Errore inatteso durante il comando " + std::string(comando) + ": " + Cr;
  t += " " + std::string(testo) + " " + Cr + Cr;
  if (registro)
    t += std::string(" L'errore è stato annotato nel file ") + Cr + " " + *registro + " ";
  else
    t += std::string(" Non è stato possibile annotare l'errore nel file ") + Cr + " " +
         PercorsoRegistroErrori(s.PercorsoProgramma) + " ";
  s.TestoMessaggio = t;
  s.CodiceMessaggio = kMessaggioErrore;
  MostraMessaggio(s);
  // Emptied only after the message has been shown, since MostraMessaggio is given nothing but the
  // session.
  s.TestoMessaggio.clear();
}

}  // namespace rasolt
