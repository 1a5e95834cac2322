#pragma once
// The steps of the program's start that need no window: the command line, the splash bands, the
// start-up defaults, the clean-up of the working folder, the choice and the load of the start
// project. The desktop program runs them in order around its windows.
#include <optional>
#include <string>
#include <vector>

namespace rasolt {

class Sessione;

// The start-project file of Files (model/comando_salva.h) may name "ANONIMO": the template.
inline constexpr const char* kProgettoAvvioAnonimo = "ANONIMO";
// Created at every start and deleted at exit; nothing reads it.
inline constexpr const char* kFileMarcatoreAvvio = "Rsl.run";

// rasolt [--home DIR] [--smoke] [PROJECT.rsl]
struct ArgomentiAvvio {
  std::optional<std::string> home;
  bool smoke = false;      // a whole quick start and exit, printing what the windows show
  std::string progetto;    // the project named on the command line, or ""
};
// nullopt with `errore` set for arguments the program does not take.
std::optional<ArgomentiAvvio> LeggiArgomentiAvvio(const std::vector<std::string>& argomenti, std::string& errore);

// The smoke run needs no screen: with --smoke among the arguments, no display (neither DISPLAY
// nor WAYLAND_DISPLAY) and no platform chosen (QT_QPA_PLATFORM), the offscreen platform is set
// in the environment, before the application starts. True when it was set.
bool PiattaformaFuoriSchermoPerProva(const std::vector<std::string>& argomenti);

// One band of the splash background: a box from row `sopra` to row `sotto` (pixels) in the blue
// `blu` (0 black to 255 full blue).
struct BandaSplash {
  int sopra = 0;
  int sotto = 0;
  int blu = 0;
};
// About 64 bands from black at the top to full blue at the bottom; a window lower than 64 pixels
// gets bands one pixel high.
std::vector<BandaSplash> BandeSplash(int altezza);

// What every start sets up beyond the session's own initial values: the check matrix, the FRP
// catalogue, the navigator's font size. Each step stands on its own: one that fails (a missing
// FRP catalogue) leaves the others done.
void ImpostaValoriIniziali(Sessione& s);

// The child windows but the navigator start closed; the navigator keeps the flag of the layout file.
void ChiudiFinestreAvvio(Sessione& s);

// The project to open at start, into NomeProgetto and PercorsoProgetti: "Anonimo", or the
// command line's .rsl file when it exists in one of the installation's project folders (it then
// enters the recent list), or, taking precedence, the project the start-project file names in
// the Progetti folder. True when the start-project file names "ANONIMO".
bool ScegliProgettoAvvio(Sessione& s, std::string rigaComando);

// Loads the chosen project with its saved results. A project that cannot be loaded shows its
// message and the new-project template takes its place. The caption is refreshed, except for
// the template when the start-project file named "ANONIMO" (`anonimoDaAvvio`).
void CaricaProgettoAvvio(Sessione& s, bool anonimoDaAvvio);

}  // namespace rasolt
