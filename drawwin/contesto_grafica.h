#pragma once
// What a drawing window asks of the main window that holds it: the data windows' context (session,
// drawing state, showing and closing windows, layout, toolbars as a whole) plus the open window
// of a number, the toolbars and navigator brought in step, and the windows other parts of the
// program supply (legend, drawing parameters), absent until they exist.
#include <functional>
#include <utility>

#include "editors/walls/ui/contesto_finestre.h"

namespace rasolt {

struct ContestoGrafica : ContestoFinestre {
  explicit ContestoGrafica(Sessione& sessione) : ContestoFinestre(sessione) {}
  explicit ContestoGrafica(ContestoFinestre finestre) : ContestoFinestre(std::move(finestre)) {}
  // The open window with that number, or null (it is not opened).
  std::function<FinestraFiglia*(int numero)> aperta;
  // AggiornaBarreStrumenti and the navigator's refresh.
  std::function<void()> aggiornaBarre;
  std::function<void()> aggiornaNavigatore;
  // The legend and drawing-parameter windows for drawing window 6 or 7; null while the program
  // has none (their menu entries are then disabled).
  std::function<void(int finestra)> legenda;
  std::function<void(int finestra)> parametri;
  // Closes the legend window, when it is open.
  std::function<void()> chiudiLegenda;
};

}  // namespace rasolt
