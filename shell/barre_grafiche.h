#pragma once
// The three drawing bars (Visualizzazione I, Visualizzazione II, Elaborazioni) without a window:
// each button changes the drawing engine's state and the project's drawing options, then asks
// the target drawing window, by procedure name, for what only the window can do (its type and
// parameter dialogs, its menus) and redraws the view.
#include <cstdint>
#include <string>
#include <utility>

namespace rasolt {

struct ProgettoSessione;

class Sessione;
struct StatoDisegno;

// What the drawing bars need of the windows. The desktop program shows its windows and calls
// their procedures; tests record the calls.
class AmbienteBarreGrafiche {
 public:
  virtual ~AmbienteBarreGrafiche() = default;
  // Shows drawing window n (6 or 7) and gives it the focus.
  virtual void MostraFinestra(int n) = 0;
  // Calls a procedure of window n; false when the window is not open or has none of that name.
  virtual bool ChiamaProcedura(int n, const std::string& procedura, int argomento = 0) = 0;
  // The engine's redraw of the current drawing window.
  virtual void AggiornaVista(Sessione& s, StatoDisegno& d);
  virtual void AggiornaNavigatore() {}
};

// Button `pulsante` of bar `barra` (3, 4 or 5) pressed with window w active. The target drawing
// window is made the current one. Refusals are silent, except the result buttons of
// Visualizzazione I without current results (messages -1 and -2).
void EseguiBarraGrafica(int barra, int pulsante, int w, Sessione& s, StatoDisegno& d, AmbienteBarreGrafiche& a);

// The drawing type representation button `pulsante` (15 to 20 of Elaborazioni) gives a window
// on floor `piano` showing `tipo`: by the group of the type, else the default choice among the
// checks active for the building; 0 when there is none (the type stays).
int16_t TipoPerRappresentazione(const ProgettoSessione& s, int16_t piano, int pulsante, int16_t tipo);

// The drawing window a button of the drawing bars acts on, for window w.
int FinestraBersaglio(int barra, int pulsante, int w);
// The window procedure a button needs besides the engine (the target's type dialog, the 3D
// window's view commands), as window and name; an empty name for none.
std::pair<int, std::string> ProceduraBarraGrafica(int barra, int pulsante, int bersaglio);

}  // namespace rasolt
