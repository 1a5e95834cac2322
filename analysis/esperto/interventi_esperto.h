#pragma once
// What each intervention the expert system tries changes in the model, how it is taken back, and
// which proposals of the same wall an adopted one makes pointless. Global kinds (wall 0) change
// calculation options, floors or slabs; wall kinds change the wall or its strips with the new
// values of the wall's intervention record.
#include <vector>

#include "analysis/esperto/calcolo_esperto.h"

namespace rasolt {

struct ProgettoSessione;

class Sessione;

// The three phases of the search, which drop different proposals.
enum class FaseRicerca { Complanare = 1, PianiDeformabili = 2, FuoriPiano = 3 };

// Applies the proposal to the model; what it changes goes into `salvati` (cleared first). A kind
// outside the tables raises error 9.
void ApplicaIntervento(Sessione& s, const PropostaEsperto& p, ValoriSalvati& salvati);

// Puts back what ApplicaIntervento changed: the model is again what it was before.
void RipristinaIntervento(ProgettoSessione& s, const PropostaEsperto& p, const ValoriSalvati& salvati);

// After proposal k (a wall proposal just applied) is adopted in the given phase: the candidates of
// the same wall it makes pointless become dropped. Gives back the indices dropped, so that a step
// that is not adopted after all can make them candidates again.
std::vector<int> ScartaProposte(const ProgettoSessione& s, Vettore<PropostaEsperto>& proposte, int k, FaseRicerca fase);

// The floor 1..N whose wall range holds the wall is a rigid diaphragm (false for a wall of no floor).
bool PianoRigidoParete(const ProgettoSessione& s, int parete);

}  // namespace rasolt
