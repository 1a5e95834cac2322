#pragma once
// The batch front end: opens a project and runs the program's own commands on it, answering
// questions from a list and printing every message, status text and progress phase as a line.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "model/sessione.h"

namespace rasolt {

struct ComandoBatch {
  std::string nome;   // as on the command line, in Italian like the menus
  std::string aiuto;  // one line for --help
  std::function<void(Sessione&)> esegui;
};

// The commands the batch front end knows, in the order --help lists them.
const std::vector<ComandoBatch>& ComandiBatch();

// Runs the batch front end; returns the exit status (0 no message, 1 a message, 2 bad arguments).
int EseguiBatch(const std::vector<std::string>& argomenti, std::ostream& out, std::ostream& err);

}  // namespace rasolt
