#pragma once
// The batch front end: opens a project and runs the program's own commands on it, answering
// questions from a list and printing every message, status text and progress phase as a line.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/servizi_ui.h"

namespace rasolt {

class Sessione;

struct ComandoBatch {
  std::string nome;   // as on the command line, in Italian like the menus
  std::string aiuto;  // one line for --help
  std::function<void(Sessione&)> esegui;
};

// The commands the batch front end knows, in the order --help lists them.
const std::vector<ComandoBatch>& ComandiBatch();

// Runs one step of the batch (the open, a command) under the front end's top-level handler: an
// exception that escapes it is shown with the step's name and written to the installation's
// error log, a message code left pending is shown. The step failed when it showed an error
// message, a box with the OK button alone that is no information notice: the first one's line as
// printed, or nullopt when the step succeeded. A question left without an answer passes through.
std::optional<std::string> EseguiPassoBatch(Sessione& s, const std::string& nome, const std::function<void()>& passo);

// Whether the run keeps the desktop program's fixed pauses: only with --pause (the last of
// --pause and --no-pause given decides). A batch has no screen to read.
bool PauseRichieste(const std::vector<std::string>& argomenti);

// Runs the batch front end; returns the exit status: 0 when every command succeeded, 1 when the
// project cannot be opened or a command fails (no later command runs), 2 for bad arguments or a
// question without an answer.
int EseguiBatch(const std::vector<std::string>& argomenti, std::ostream& out, std::ostream& err);

}  // namespace rasolt
