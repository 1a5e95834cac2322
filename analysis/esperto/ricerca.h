#pragma once
// The expert system's search on the working copy: the in-plane passes, the walls of deformable
// floors and the out-of-plane phase. What touches files, windows and the analysis drivers comes
// in through ServiziRicerca, so the search runs the same in the program, in batch and in tests.
#include <cstdint>
#include <functional>

#include "analysis/esperto/calcolo_esperto.h"

namespace rasolt {

class Sessione;

// A line of the result file after the first: the chosen intervention and the state after it.
struct RigaInterventoScelto {
  int16_t numero = 0;    // running number of the chosen intervention, from 1
  int16_t fase = 0;      // 1 chosen for the in-plane coefficient, 2 for the out-of-plane one
  int16_t proposta = 0;  // the proposal's line number in the proposals list
  int16_t parete = 0;    // 0 for a global intervention
  int16_t tipo = 0;
  CoefficientiEsperto coefficienti;
};

struct ServiziRicerca {
  // A static then a seismic analysis of the model in memory; false when the static analysis
  // failed, which ends the run. A seismic analysis that fails leaves RisultatiSismicaNonValidi
  // set: its trial or step is rejected.
  std::function<bool(Sessione&)> Analizza;
  // Writes the working copy's calculation-parameter file.
  std::function<void(Sessione&)> ScriviParametri;
  // Saves the working copy of the project.
  std::function<void(Sessione&)> SalvaCopia;
  // Asked once, after the first analysis of an in-plane pass, with its duration in seconds:
  // false when the user stops the run.
  std::function<bool(Sessione&, float secondi)> ProseguiDopoPrimaAnalisi;
  // Appends a chosen intervention's line to the result file.
  std::function<void(Sessione&, const RigaInterventoScelto&)> AggiungiRiga;
  // Reads the per-wall coefficients of the analysis just run into the run's arrays: the in-plane
  // ones (complanari true) or the out-of-plane ones. Unset, they are read from the run's groups.
  std::function<void(Sessione&, CalcoloEsperto&, bool complanari)> CoefficientiPareti;
  // The trials of an in-plane pass run on up to this many workers at once (1: one after the
  // other on the session); Analizza and ScriviParametri are then called from several threads,
  // each on a session of its own.
  int lavoratori = 1;
};

enum class EsitoRicerca {
  Conclusa,       // target reached or no proposal left that helps
  FermataUtente,  // the user stopped after the first analysis
  StaticaFallita, // a static analysis failed
};

// Runs the search from the state the driver prepared (current coefficients, proposal list,
// per-wall coefficients of the first analysis): the in-plane search when C,1 is below C,calc,
// else the out-of-plane decision at once.
EsitoRicerca EseguiRicercaEsperto(Sessione& s, CalcoloEsperto& e, const ServiziRicerca& servizi);

// One trial of an in-plane pass, whole on the session it is given: proposal k applied to the
// adopted configuration, the parameter file written, the analyses run, the coefficients read and
// the proposal taken back, so that the model is the adopted configuration again.
struct EsitoProva {
  ProvaEsperto prova;
  bool staticaFallita = false;
  float secondi = 0;  // duration of the analyses
};
EsitoProva EseguiProvaEsperto(Sessione& s, const Vettore<PropostaEsperto>& proposte, int k,
                              const ServiziRicerca& servizi);

}  // namespace rasolt
