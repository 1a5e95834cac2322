#pragma once
// The desktop program from its start to its end: the splash, the load of the main window and of
// the project window in their order (each step that fails is skipped), the event loop, the exit.
#include <functional>
#include <iosfwd>

#include "shell/avvio.h"

namespace rasolt {

class FinestraPrincipale;
class Sessione;

struct CollegamentiProgramma {
  // Registers the program's child windows on the main window (the project window is the shell's).
  std::function<void(FinestraPrincipale&)> registraFinestre;
  // Connects the session to what the project commands call above the model.
  std::function<void(Sessione&)> collegaSessione;
};

// Registers the shell's own windows: the project window.
void RegistraFinestreShell(FinestraPrincipale& principale);

// Numbers are read and written with a point whatever the user's locale, for this process only:
// called once the QApplication exists (which takes the user's locale).
void FissaSeparatoriNumerici();

// The load of the main window once it is shown and the installation is the program's: the work
// area and the layout file, the start-up defaults, the project window with the project named
// by `progetto` (or the start project), the drawing windows, the project window in front.
void CaricaFinestraPrincipale(FinestraPrincipale& principale, const std::string& progetto);

// The DXF-conversion mode, when Files/Dxf.txt exists once the main window is loaded: the drawing
// the user picks becomes a project, is exported as a space frame and the program ends without
// questions (the marker then holds the project's name, or is gone). False when the mode is off.
bool ConversioneDxfAllAvvio(FinestraPrincipale& principale);

// Runs the program in the QApplication that exists. Exit status: 0; 1 when another program holds
// the installation (message -266) or, in the smoke run, when a message was shown; 2 when the
// installation folder cannot be prepared. A start in the DXF-conversion mode ends after the
// conversion with 0. The smoke run (`argomenti.smoke`) starts as with quick
// start, prints a line for the caption, the status bar and each open window on `uscita`, and
// exits without questions.
int EseguiProgramma(const ArgomentiAvvio& argomenti, const CollegamentiProgramma& collegamenti, std::ostream& uscita,
                    std::ostream& errori);

}  // namespace rasolt
