#pragma once
// The run object of an analysis: created by the static driver when a run starts (after the data
// check-up), handed to the seismic driver when a seismic run follows, destroyed when the run
// ends, successful or not. It holds the run records and the current pass that every stage
// reads (floor, angle, method, load combination), the progress frame and the result files the
// methods keep open. Nothing of it survives the run, so one run never sees another's state.
#include <cstdint>
#include <string>

#include "analysis/avanzamento.h"
#include "analysis/record_calcolo.h"
#include "platform/vettore.h"

namespace rasolt {

class Sessione;

class Calcolo {
 public:
  // Run records sized to the model as it is (walls, floors 0..N, foundations, slabs), all
  // cleared; StatoCalcolo.AnalisiSismica clear.
  explicit Calcolo(Sessione& s);
  // Closes the files still open, with what they hold.
  ~Calcolo();
  Calcolo(const Calcolo&) = delete;
  Calcolo& operator=(const Calcolo&) = delete;

  Sessione& sessione;

  Vettore<CalcoloParete> ParetiCalcolo;
  Vettore0<CalcoloPiano> PianiCalcolo;
  Vettore<CalcoloFondazione> FondazioniCalcolo;
  Vettore<CalcoloSolaio> SolaiCalcolo;
  DatiStatoCalcolo StatoCalcolo;

  // The current pass.
  int16_t PianoCalcolo = 0;
  int16_t AngoloAnalisi = 0;          // degrees by which the floor's walls are turned
  std::string MetodoCorrente;         // "POR" or "FLEX"
  int16_t CombinazioneCorrente = 0;   // seismic load combination, 5 or 6

  Avanzamento Progresso;

  // Closes every result file kept open in StatoCalcolo (end of a pass, or a failing run that
  // closes all its files). All are closed; the first failure is raised afterwards.
  void ChiudiFileAperti();
};

}  // namespace rasolt
