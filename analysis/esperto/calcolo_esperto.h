#pragma once
// The state of one expert-system run, owned by the run (as Calcolo is by an analysis): the
// proposals and their states, the trials of the current pass or step, the coefficients of the
// configuration adopted so far, what a trial changed (to take it back), the per-wall coefficients
// of the last analysis and the clocks.
#include <chrono>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "model/record.h"
#include "platform/vettore.h"

namespace rasolt {

struct ImpostazioniSessione;

class Sessione;

// States of a proposal during a run.
enum class StatoProposta : int16_t {
  Scartata = 0,  // an adopted intervention makes it pointless
  Candidata = 1,
  Adottata = 2,
};

// A line of the proposals list: its number in the file, the wall (0 for a global proposal) and
// the kind (global 1..11, wall 1..10).
struct PropostaEsperto {
  int16_t numero = 0;
  int16_t parete = 0;
  int16_t tipo = 0;
  StatoProposta stato = StatoProposta::Candidata;
  bool operator==(const PropostaEsperto&) const = default;
};

// The coefficients of one analysis, C1x and C1y by the expert system's rule: the shear values
// alone when a bending value is missing (9999), else the smaller of shear and bending.
struct CoefficientiEsperto {
  float C1Tx = 0, C1Ty = 0, C1Px = 0, C1Py = 0, C2 = 0;
  float C1x = 0, C1y = 0;
  float C1() const;
  // C1x + C1y in single precision, the score of a trial.
  float Somma() const;
};

// C1x and C1y from the four in-plane values.
void CalcolaC1(CoefficientiEsperto& c);

// The coefficients of the analysis just run (the check summaries of the session).
CoefficientiEsperto LeggiCoefficientiEsperto(const Sessione& s);

// A trial of the current pass or step: the proposal (index into the list) and, after its
// analysis, its coefficients; a failed analysis gives no coefficients and is never adopted.
struct ProvaEsperto {
  int proposta = 0;
  bool riuscita = false;
  CoefficientiEsperto coefficienti;
};

// What an applied proposal changed, for taking it back: the whole wall record (thickness), the
// six material values (injections, reinforced plaster), the calculation options, the floors'
// flags and the changed slab records.
struct ValoriSalvati {
  std::optional<Parete> parete;
  float resistenzaTaglio = 0, resistenzaCompressione = 0, duttilita = 0, moduloTaglio = 0, moduloElastico = 0,
        resistenzaTrazione = 0;
  float valore = 0;  // the one wall value of kinds 5 to 9
  std::vector<std::pair<int, bool>> opzioni;
  std::vector<bool> flagPiani;
  std::vector<std::pair<int, Solaio>> solai;
};

struct CalcoloEsperto {
  using Orologio = std::chrono::steady_clock;

  Vettore<PropostaEsperto> Proposte;
  std::vector<ProvaEsperto> Prove;
  // The configuration adopted so far (at the start that of the first analysis).
  CoefficientiEsperto Attuali;
  ValoriSalvati Salvati;
  // Per wall 1..NumPareti: in-plane coefficient of the deformable floors' checks (0 on rigid
  // floors) and out-of-plane coefficient (9999 without results).
  Vettore<float> CoeffComplanariPareti;
  Vettore<float> CoeffOrtogonaliPareti;
  // Elapsed times on a monotonic clock; the time of day of the start for the report.
  Orologio::time_point Inizio{};
  Orologio::time_point InizioAnalisi{};
  std::chrono::system_clock::time_point OraInizio{};
};

// Reads <PercorsoServizio>_$Proposte.txt, one "number,wall,kind,state" line per proposal, every
// proposal a candidate. A missing file raises error 53, a malformed line error 13.
Vettore<PropostaEsperto> LeggiProposteEsperto(const ImpostazioniSessione& s);

}  // namespace rasolt
