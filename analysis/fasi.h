#pragma once
// What every stage of an analysis run has in common, for the static and the seismic tables alike:
// its signature, the way it stops with a message code of its own, and the one routine that runs
// a stage's function under its code and caption.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace rasolt {

class Sessione;
class Calcolo;

// A stage. It works on the session (model, parameters, check-summary arrays) and on the run (its
// records, the current pass); `piano` is the floor being processed, Calcolo::PianoCalcolo, or -1
// for the stages of the whole building.
//
// Failing: the stage throws. An ErroreRunTime (a file that cannot be written, a division the
// numbers of platform/numeri.h refuse) ends the run with the message of the stage's code, which
// the driver stored in CodiceMessaggio before the call (the floor is named for the codes that take
// it). A stage that has a message code of its own stores it in CodiceMessaggio (and SolaioErrore
// where it applies) and throws FaseInterrotta through InterrompiFase.
using FunzioneFase = std::function<void(Sessione& s, Calcolo& c, int16_t piano)>;

// A stage that stopped with its own message code already in CodiceMessaggio.
class FaseInterrotta : public std::runtime_error {
 public:
  explicit FaseInterrotta(int16_t codice);
  int16_t Codice() const { return codice_; }

 private:
  int16_t codice_;
};

// CodiceMessaggio = codice, then throws FaseInterrotta.
[[noreturn]] void InterrompiFase(Sessione& s, int16_t codice);

// Runs one stage function: `codice` into CodiceMessaggio (0 leaves the code that is there), the
// caption in the progress frame when `mostrata`, then the function. An empty function is a stage
// not built yet: the run stops with message kCodiceFaseMancante (model/messaggi.h), whose text
// names the caption.
void EseguiFunzioneFase(Sessione& s, Calcolo& c, int16_t codice, const std::string& didascalia, bool mostrata,
                        const FunzioneFase& esegui, int16_t piano);

}  // namespace rasolt
