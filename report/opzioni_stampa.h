#pragma once
// The print options: before an interactive report the user ticks its chapters in the boxes of
// the print-options window. Which boxes can be ticked follows the analysis results and the
// checks that applied to the building; the boxes of chapters without valid results are greyed
// and cleared. Confirmed boxes become the chapter flags OpzioniStampa stored with the project.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/vettore.h"

namespace rasolt {

struct ProgettoSessione;

class Sessione;

inline constexpr int kNumEtichetteStampa = 11;  // the group labels lblStamp(0..10)
// The boxes that head the four tabs' groups, and the tabs.
inline constexpr int kTesteStampa[] = {0, 4, 10, 23};
inline constexpr int kNumSchedeStampa = 4;

// What the print-options window shows beside its boxes' ticks (the session's CaselleStampa,
// which exist while the window is loaded): each box enabled, each group label enabled, the
// caption of label 8, the tab shown and whether the user confirmed with OK.
struct SchedaStampa {
  Vettore0<bool> Abilitate = Vettore0<bool>(46);
  Vettore0<bool> EtichetteAbilitate = Vettore0<bool>(kNumEtichetteStampa - 1);
  std::string Etichetta8;
  int16_t Scheda = 0;
  bool Confermata = false;
};

// The caption of group label i (0..10) as the window opens (label 8 changes with the building).
std::string DidascaliaEtichetta(int i);
// The tab holding box n (0 introductions, 1 data, 2 static analysis, 3 seismic analysis).
int SchedaCasella(int n);
// The head of the group box n belongs to (0, 4, 10 or 23).
int TestaCasella(int n);

// The window as it opens: boxes enabled by result validity and by the checks that apply to the
// building, ticked as their flags; a disabled box is unticked and its flag cleared.
SchedaStampa PreparaSchedaStampa(ProgettoSessione& s);

// A click on box n: a group head gives its tick to every enabled box of its group; other boxes
// change nothing more.
void CliccaCasella(ProgettoSessione& s, const SchedaStampa& scheda, int n);

// Shows the window modally and leaves in the session's boxes and in the sheet what the user
// chose. The desktop program shows its tabs; the batch front end asks through the UI services.
using FinestraStampa = std::function<void(Sessione&, SchedaStampa&)>;

// The command: prepares and shows the window; after OK the ticked boxes become the flags (the
// project marked modified when one changed) and, when a chapter with text is chosen,
// StampaConfermata is set; with none, message -268 and StampaConfermata cleared. Cancel keeps
// the flags (but those of the disabled boxes, cleared as the window opened) and the modified
// flag, and leaves StampaConfermata cleared. The window is unloaded at the end: its boxes go.
void ImpostaOpzioniStampa(Sessione& s, const FinestraStampa& finestra);

}  // namespace rasolt
