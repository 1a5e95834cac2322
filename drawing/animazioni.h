#pragma once
// The animations of the two drawing windows as steppers: which item a drawing type refuses, the
// start and stop of an item with its interval, and the step of each timer tick. The windows own
// the timer, the menu check marks and the redraw after each tick.
#include <cstdint>

#include "drawing/stato_disegno.h"

namespace rasolt {

struct ProgettoSessione;

class Sessione;

// The items of the 2D window's "&Animazione" menu, in the order a tick tests them.
enum VoceAnimazione2D : int16_t {
  Animazione2DAllineamenti = 1,
  Animazione2DDirezioni,
  Animazione2DVerso,
  Animazione2DPiani,
  Animazione2DDirezioneSismica,
  Animazione2DStatiLimite,
};
// The items of the 3D window's menu, in the order a tick tests them.
enum VoceAnimazione3D : int16_t {
  Animazione3DRotazione = 1,
  Animazione3DElevazione,
  Animazione3DAllontanamento,
  Animazione3DEsplosione,
  Animazione3DAllineamenti,
  Animazione3DDirezioni,
  Animazione3DVerso,
  Animazione3DStatiLimite,
  Animazione3DCinematismo,
};

// One window's animation: the item running (0 none) and the 3D counters.
struct Animazione {
  int16_t finestra = kFinestra2D;
  int16_t voce = 0;
  int16_t AngoloAnimazione = 0;
  int16_t AltezzaAnimazione = 0;
  int16_t DistanzaAnimazione = 0;
  int16_t EsplosoAnimazione = 0;
  bool InCorso() const { return voce != 0; }
};

// The item may run on the drawing type (and, for the mechanism, only in mechanism mode).
bool AnimazioneAmmessa(const ProgettoSessione& s, const StatoDisegno& d, int16_t finestra, int16_t voce);
// The timer's interval of an item, in ms.
int IntervalloAnimazione(int16_t finestra, int16_t voce);

enum class EsitoAnimazione { Rifiutata, Avviata, Fermata };
// The item is chosen: a refused one shows -200 (the code cleared afterwards) and leaves the
// window idle; the running item stops; any other starts after the running one is stopped. The
// window then locks or unlocks its menus and view controls, starts or stops its timer and, when
// an alignment animation stopped, redraws.
EsitoAnimazione ScegliAnimazione(Sessione& s, StatoDisegno& d, Animazione& a, int16_t voce);
// One timer tick: the running item steps its variable (the window then redraws).
void PassoAnimazione(Sessione& s, StatoDisegno& d, Animazione& a);
// Stops whatever runs: no item, no animated alignment, no caption prefix (in 3D also the
// mechanism's amplitude back to 2). AnimazioneInCorso is the caller's.
void DisattivaAnimazione(StatoDisegno& d, Animazione& a);
// Stops a running animation as the window's deactivation and unload do; false when none ran.
bool FermaAnimazione(Sessione& s, StatoDisegno& d, Animazione& a);

}  // namespace rasolt
