#pragma once
// The command "Parametri di Calcolo...": shows the calculation-parameter window on the current
// values and, when the user confirms a change, takes the 35 parameters, the 44 options and the
// initial-state project back into the session, marks the project modified and every result out
// of date, and rewrites the working Pc.txt. The derived seismic coefficients are recomputed
// whatever the user did.
#include <functional>
#include <string>

#include "model/sessione_progetto.h"
#include "platform/vettore.h"

namespace rasolt {

class Sessione;

// What the parameter window holds: the texts of the 35 parameter boxes, the 44 options (an
// option pair stores its first choice, a check box its tick), the initial-state project, and
// whether the user confirmed and whether anything changed.
struct SchedaParametri {
  Vettore<std::string> Parametri = Vettore<std::string>(kNumParametriCalcolo);
  Vettore0<bool> Opzioni = Vettore0<bool>(kNumOpzioniCalcolo - 1);
  std::string StatoAttuale;
  bool Confermata = false;
  bool Modificata = false;
};

// The window as it opens: the session's parameters, options and initial-state project.
SchedaParametri SchedaDaSessione(const ProgettoSessione& s);

// Shows the window modally and leaves in the sheet what the user chose. The desktop program
// shows its tabs; the batch front end asks through the session's UI services.
using FinestraParametri = std::function<void(Sessione&, SchedaParametri&)>;

// The command. Reads Pc.txt first (a damaged file is shown and the session's values are used),
// shows the window and, when confirmed with a change: every parameter takes the number its text
// starts with, the options and the initial-state name are stored (the project's own name, or
// one that is not a plain project name, stores none), options 22 and 23 are switched on when
// 22 to 24 are all off, option 26 when parameter 10 exceeds 1, and Pc.txt is written. A text
// whose number is beyond a Single is shown as error 6 and nothing is stored. Then C,rif, C,calc
// and K are derived again and, after a confirmed change, the check matrix is rebuilt and the
// drawing types are validated.
void ImpostaParametriCalcolo(Sessione& s, const FinestraParametri& finestra);

}  // namespace rasolt
