#pragma once
// What a data window asks of the main window that holds it: the session, the drawing state, the
// opening of another window by its number, the layout commands and the main toolbars. The
// program fills it from its main window; tests fill what they need.
#include <functional>
#include <string>

#include "exchange/dxf_importazione.h"

namespace rasolt {

class FinestraFiglia;
class Sessione;
struct StatoDisegno;

struct ContestoFinestre {
  explicit ContestoFinestre(Sessione& sessione) : s(sessione) {}
  Sessione& s;
  StatoDisegno* disegno = nullptr;
  // Shows (opening it when closed) the window with that number; null when there is none.
  std::function<FinestraFiglia*(int numero)> mostra;
  // Closes the window with that number when it is open.
  std::function<void(int numero)> chiudi;
  // The window at its place of the standard layout; cascade; side by side.
  std::function<void(int numero)> disponi;
  std::function<void()> sovrapponi;
  std::function<void()> affianca;
  // The main window's toolbars as a whole on or off (while a cell is edited).
  std::function<void(bool)> abilitaBarre;
  // The pressed states of the main toolbars refreshed (a switch of a menu changed).
  std::function<void()> aggiornaBarre;
  // A file of the program shown unchanged in the text window, under a title.
  std::function<void(const std::string& percorso, const std::string& titolo)> mostraFile;
  // The floor heights of a drawing whose elements are added (the text question when not set).
  RichiestaAltezzeDxf altezzeDxf;
};

}  // namespace rasolt
