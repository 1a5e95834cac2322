#pragma once
// The wall references in the codes of strips (S), spandrels (F) and beams (T), which name the two
// walls they join by their numbers within the floor (S3/5, T7), and their renumbering when walls
// move; the floor of a wall index, the floor check of a foundation, and the fix-ups that keep the
// reinforcement records consistent with their walls.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/modello.h"

namespace rasolt {

struct ProgettoSessione;

class Sessione;

// The two wall numbers of a connector code: "S3/5" gives 3 and 5, "T7" 7 and 0. Numbers are
// rounded to whole ones; one beyond ±31999 reads as 0; a code whose first number is 0 or missing
// ("S", "S/5") gives 0 and 0.
void LeggiRiferimentiCodice(std::string_view codice, int16_t& primo, int16_t& secondo);

// The connector code of a kind (5 "S", 6 "T", 8 "F") with its references, each written when
// above 0: ("S", 3, 5) "S3/5", ("S", 0, 5) "S/5".
std::string ComponiCodiceConnettore(int16_t tipo, int16_t primo, int16_t secondo);

// Renumbers the references of the connectors of the floor shown in the walls window
// (Sessione::PianoPareti) after walls were inserted or removed: a reference to a wall with an
// index above `indice` moves by `spostamento`; a reference is then dropped when its wall is not on
// the connector's alignment, is itself a connector or is not a wall of the floor. Does nothing
// unless PresenzaStrisce or PresenzaTravi is set. An insertion is therefore described by the index
// of the wall before the inserted ones.
void RinumeraRiferimenti(ProgettoSessione& sessione, int indice, int spostamento);
// The same on floor `piano`, without the gate.
void RinumeraRiferimentiPiano(Modello& modello, int piano, int indice, int spostamento);
// The same on a floor given as its walls in order (wall number k is pareti[k - 1]), `posizione`
// being the wall number at which the change happened.
void RinumeraRiferimentiPareti(const std::vector<Parete*>& pareti, int posizione, int spostamento);

// The same over several changes in a row on one floor (the removals of duplicates): the codes of
// the floor's connectors are read once, each change is applied to their numbers with the floor
// as it stands after that change, and Scrivi writes back the codes the changes one by one would
// have left (none when no change was applied).
class RinumerazionePiano {
 public:
  explicit RinumerazionePiano(const std::vector<Parete*>& pareti);
  void Applica(const std::vector<Parete*>& pareti, int posizione, int spostamento);
  void Scrivi();

 private:
  struct Voce {
    Parete* connettore;
    int r1, r2;
  };
  std::vector<Voce> voci_;
  bool applicata_ = false;
};

// Rewrites the references of the connectors of a floor given as its walls in their new order
// when walls were reordered: `nuovoNumero[k - 1]` is the new number of the wall numbered k
// before, 0 when that wall is gone: a reference to a wall that is gone is dropped and the other
// takes its place, and a wall named twice is named once. Codes whose references do not change
// are left as they are.
void RiportaRiferimenti(const std::vector<Parete*>& pareti, const std::vector<int>& nuovoNumero);

// Checks that floors 0..NumPiani exist and that their wall counts describe Pareti, then
// recomputes the floor ranges and brings Interventi and Rinforzi to one record per wall. Error 9,
// before anything changes, when the counts disagree with the arrays.
void PreparaIndiciPareti(Modello& modello);

// The floor whose wall range holds the index: 1 without floors, NumPiani + 1 when no range does.
int16_t TrovaPianoParete(const Modello& modello, int indice);

// True when the foundation exists and its Piano lies in 1..NumPiani.
bool ControllaPianoFondazione(const Modello& modello, int indice);

// Resets the reinforcement record of every wall that is not a masonry pier. Rinforzi is first
// brought to one record per wall.
void AzzeraRinforziNonMaschi(Modello& modello);
// Raises every reinforcement's final ductility to its wall's ductility when it is lower.
void AdeguaDuttilitaRinforzi(Modello& modello);

}  // namespace rasolt
