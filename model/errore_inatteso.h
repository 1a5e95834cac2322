#pragma once
// An error that no command expected, as the front ends' top-level handlers report it: written
// with the command that ran to the installation's error log, then shown in one message that
// names the command, the error's text and the log.
#include <exception>
#include <string>
#include <string_view>

namespace rasolt {

class Sessione;

// The text an exception is shown with: its own, "memoria esaurita" for an allocation refused.
std::string TestoEccezione(const std::exception& e);

// Logs `testo` with "<programma> <comando>" and shows it (message -1016) under the command's
// name, with the log's path, or the path it could not be written to.
void MostraErroreInatteso(Sessione& s, std::string_view programma, std::string_view comando, std::string_view testo);

}  // namespace rasolt
