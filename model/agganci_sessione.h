#pragma once
// The session's part through which it reaches outside itself: the UI services that ask and tell
// the user, the observer of the program's windows, the callbacks the layers above the model set,
// and the outside program the export started. It is never copied: a session made from another
// (a worker of the expert search) starts with its own UI and none of these.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "model/osservatore.h"
#include "platform/processi.h"
#include "platform/servizi_ui.h"

namespace rasolt {

class Sessione;

class AgganciSessione {
 public:
  explicit AgganciSessione(ServiziUI& ui) : ui_(&ui) {}
  AgganciSessione(const AgganciSessione&) = delete;
  AgganciSessione& operator=(const AgganciSessione&) = delete;

  ServiziUI& UI() { return *ui_; }
  // Questions and notices go to `ui` from now on; returns the UI they went to before.
  ServiziUI& ImpostaUI(ServiziUI& ui) { return *std::exchange(ui_, &ui); }
  // The windows' side of refreshes and pictures; do-nothing unless the desktop program sets one.
  OsservatoreProgramma& Osservatore() { return *osservatore_; }
  void ImpostaOsservatore(OsservatoreProgramma* o) { osservatore_ = o ? o : &nessunOsservatore_; }

  // The save-as command the project writer starts when the project file is write-protected.
  std::function<void(Sessione&)> SalvataggioConNome;
  // Set by the layers above the model: the import of a DXF or YZV file into the template just
  // loaded (true when something was imported; false with CodiceMessaggio 0 when the user
  // cancelled), the analysis's check matrix, and a floor's default check drawing.
  std::function<bool(Sessione&, std::string& estensione)> ImportaDaFile;
  std::function<void(Sessione&)> InizializzaMatriceVerifiche;
  std::function<void(Sessione&, int16_t& piano, int16_t& tipo)> ImpostaTipoDisegnoPiano;
  // The section checker's export of a floor's sections, called by the seismic analysis after the
  // passes that give them; nothing is exported until the exchange layer sets it.
  std::function<void(Sessione&, int16_t piano)> EsportaSezioniQTR;
  // The reinforced-concrete program started last by the export (exchange/).
  std::shared_ptr<ProcessoAvviato> ProcessoDlv;

 private:
  ServiziUI* ui_;
  OsservatoreProgramma nessunOsservatore_;
  OsservatoreProgramma* osservatore_ = &nessunOsservatore_;
};

}  // namespace rasolt
