#pragma once
// Small helpers that the project commands (open, save, new, remove, parameters) share.
#include <string>
#include <string_view>

namespace rasolt {

class Sessione;

// The expert system's working copy of the project it examines.
inline constexpr const char* kNomeEsperto = "_$Esperto";

// A folder path without its final separators, as the file dialog takes its initial folder.
std::string SenzaSeparatoreFinale(std::string percorso);

// Rebuilds the analysis's check matrix for the project in memory (the session's
// InizializzaMatriceVerifiche); without one, the check-summary arrays are only sized for the
// floors, every check off and every coefficient 0, so that saved summaries can be read into them.
void RicostruisciMatriceVerifiche(Sessione& s);

// ScriviProgetto without the save-as the writer offers when the file cannot be written: the
// command running reports the failure itself and keeps its own idea of the project's name.
bool ScriviSenzaRichiamo(Sessione& s);

// A change of the model: the static, seismic and expert results are all out of date (the next
// save deletes their files) and the analysis button shows it.
void RisultatiNonValidi(Sessione& s);

// The project window's change hook: one undo snapshot (when undo is on and the change is not
// itself an undo or redo, `comandiUndo`), the project modified (an undo or redo sets that flag
// itself), every result out of date, the
// analysis button and, with `ridisegna`, the drawings refreshed.
void CambiaProgetto(Sessione& s, bool ridisegna = true, bool comandiUndo = false);

// The status bar as an operation running or failed (black on yellow), done (black on light
// green), or cleared to the version line.
void StatoInCorso(Sessione& s, std::string_view testo);
void StatoEseguito(Sessione& s, std::string_view testo);
void StatoVuoto(Sessione& s);

}  // namespace rasolt
