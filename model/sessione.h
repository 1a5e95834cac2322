#pragma once
// The program-wide state beside the model, held in parts with one concern each: the project and
// its results (ProgettoSessione), the installation and the settings (ImpostazioniSessione), the
// hooks through which it reaches the front ends (AgganciSessione), and the windows' own state
// (StatoFinestre, which only front-end code includes). Beside them the pending message. The
// desktop program owns one live session; tests and the batch front end make their own, and two
// sessions share nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "model/agganci_sessione.h"
#include "model/sessione_impostazioni.h"
#include "model/sessione_progetto.h"
#include "platform/cartelle.h"
#include "platform/servizi_ui.h"

namespace rasolt {

struct StatoFinestre;

class Sessione : public ProgettoSessione, public ImpostazioniSessione, public AgganciSessione {
 public:
  Sessione(ServiziUI& ui, const Cartelle& cartelle);
  // A session holding `altra`'s project, settings and pending message, with its own UI, no hook
  // and windows that were never opened: a worker of the expert search runs its trial on one.
  Sessione(const Sessione& altra, ServiziUI& ui);
  Sessione(const Sessione&) = delete;
  Sessione& operator=(const Sessione&) = delete;
  ~Sessione();

  // The desktop program's windows (model/stato_finestre.h).
  StatoFinestre& Finestre() { return *finestre_; }
  const StatoFinestre& Finestre() const { return *finestre_; }

  // The pending message (a negative code, or a run-time error number) and its extra text.
  int16_t CodiceMessaggio = 0;
  std::string TestoMessaggio;
  int16_t PianoErrore = 0;
  int16_t SolaioErrore = 0;
  // The last code a message was shown for; the batch front end reads it to set its exit status.
  int16_t UltimoCodiceMostrato = 0;

 private:
  std::unique_ptr<StatoFinestre> finestre_;
};

}  // namespace rasolt
