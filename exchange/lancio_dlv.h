#pragma once
// Starting the other programs: the reinforced-concrete program after an export (it opens the
// exported model named in its Files/Command.txt) and the kinematic-analysis program. Both live
// under the installation folder; their program files are found there, never named by a file or
// an answer, and nothing is passed to them on a command line.
#include <string>

namespace rasolt {

struct ImpostazioniSessione;

class Sessione;

// The reinforced-concrete program and its files under the installation folder.
std::string ProgrammaDlv(const ImpostazioniSessione& s);          // Dlv/Dlv
std::string FileComandoDlv(const ImpostazioniSessione& s);        // Dlv/Files/Command.txt
std::string FileAvvioDlv(const ImpostazioniSessione& s);          // Dlv/Files/Avvio.txt
std::string ProgrammaCinematica(const ImpostazioniSessione& s);   // Tvk/Tvk-Rsl

enum class EsitoLancio {
  Avviato,      // Command.txt written and the program started
  GiaAperto,    // the program started last is still running: the notice names the project
  NonAvviato,   // the start failed: nothing more is done
};

// Starts the reinforced-concrete program on `nomeEsportato` (a base name without folder and
// extension). The start marker Avvio.txt exists while the started program runs.
EsitoLancio LanciaDLV(Sessione& s, const std::string& nomeEsportato);

// The hidden "Analisi Cine&matica..." command: starts the kinematic-analysis program, or names
// it as missing in the status bar. True when started.
bool AvviaAnalisiCinematica(Sessione& s);

// Shut-down: the start marker is removed if a started program left it.
void ChiudiLanci(Sessione& s);

}  // namespace rasolt
