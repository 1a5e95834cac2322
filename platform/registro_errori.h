#pragma once
// The installation's error log: an error that nothing expected, with what was running when it
// came, appended to a text file at the top of the installation folder. Every start keeps it (the
// working folder Servizio is emptied), so the user can send it.
#include <optional>
#include <string>
#include <string_view>

namespace rasolt {

inline constexpr const char* kFileRegistroErrori = "Registro-errori.txt";

// The log of the installation folder `cartellaInstallazione` (with or without a final "/").
std::string PercorsoRegistroErrori(const std::string& cartellaInstallazione);

// Appends one line to the installation's log: the local date and time, `comando` (what was
// running) and `testo` (the error's text; its line breaks become " / "). The log's path, or
// nullopt when it cannot be written (a full disk, a read-only installation): logging never throws.
std::optional<std::string> RegistraErrore(const std::string& cartellaInstallazione, std::string_view comando,
                                          std::string_view testo);

}  // namespace rasolt
