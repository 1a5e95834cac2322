#pragma once
// Intervention proposals prepared for the expert system: the wall values shown beside the
// proposals, the proposals that cannot apply, the states of the eleven global proposals and the
// proposals list _$Proposte.txt that the search reads.
#include <array>
#include <cstdint>

#include "model/modello.h"

namespace rasolt {

struct ProgettoSessione;

class Sessione;

// States of InterventiGlobali(0..10).
enum StatoInterventoGlobale : int16_t {
  InterventoNonProposto = 0,
  InterventoProposto = 1,
  InterventoGiaPresente = 2,      // already so in the parameters or the data
  InterventoIninfluenteNorma = 3,  // no influence under D.M. 20.11.1987 (option 3)
  InterventoSenzaControventi = 4,  // no reinforced-concrete or steel bracing element
};

inline constexpr const char* kFileProposte = "_$Proposte.txt";

// The captions of InterventiGlobali(0..10): the global proposals dialog shows them and the
// expert-system report names a chosen global intervention by them.
extern const std::array<const char*, kNumInterventiGlobali> kDidascalieInterventiGlobali;

// Fills the wall values of every Intervento record (thickness across the alignment, tau,
// ductility, prestresses, out-of-plane divisor, calculation height); apply flags and proposed
// values are left alone. Interventi is first brought to one record per wall.
void InizializzaInterventi(Modello& m);

// Clears the wall apply flags that cannot apply: every flag of an element that is not a masonry
// pier, a proposal not above the wall's value, the thickness of a non-rectangular pier,
// injections from tau 11 and reinforced plaster from tau 18; for a new building kinds 2 to 7.
void ControllaInterventiPareti(Modello& m);

// Recomputes the states 2, 3 and 4 of InterventiGlobali from the options and the data; the
// user's 0 or 1 stays where no such state applies.
void ControllaInterventiGlobali(ProgettoSessione& s);

// The global proposals dialog confirmed with its eleven boxes ticked or not: each proposal
// still selectable (state 0 or 1) takes its box's value; when a state changes, the project is
// modified and the expert-system results are out of date.
void ConfermaInterventiGlobali(ProgettoSessione& s, const std::array<bool, kNumInterventiGlobali>& caselle);

// Writes <PercorsoServizio>_$Proposte.txt, one line "number,wall,kind,1" per proposal (global
// ones first, wall 0, kinds 1..11; then wall by wall kinds 1..10), and sets NumProposteGlobali,
// NumPropostePareti and NumAnalisiEsperto = n(n + 1)/2. With no proposal the file is empty.
void ScriviProposteInterventi(Sessione& s);

}  // namespace rasolt
