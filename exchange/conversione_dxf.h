#pragma once
// The DXF-conversion mode: another program asks for a drawing to be turned into a project and
// exported for the reinforced-concrete program by leaving Files/Dxf.txt; this program then starts
// in the mode, imports the drawing the user picks, exports it, answers through Dxf.txt and ends.
#include <functional>
#include <string>

namespace rasolt {

struct ImpostazioniSessione;

class Sessione;

inline constexpr const char* kFileConversioneDxf = "Dxf.txt";

// The projects folder of the reinforced-concrete program: Dlv/Progetti/ under the installation.
std::string CartellaProgettiDlv(const ImpostazioniSessione& s);

// Start-up: the mode is on (ModalitaConversioneDxf) when Files/Dxf.txt exists. Returns the mode.
bool ImpostaModalitaConversioneDxf(ImpostazioniSessione& s);

// The 3D export of the project just imported: true when written, false when cancelled or failed.
using EsportazioneConversione = std::function<bool(Sessione&)>;

enum class EsitoConversione {
  Annullata,            // no drawing chosen
  Rifiutata,            // the drawing's project or export already exists, or it lies elsewhere
  NonImportata,         // the import failed or was cancelled (its message shown)
  EsportazioneAnnullata,  // the export was cancelled or failed (its message shown)
  Eseguita,
};

// The conversion: the open dialog offers drawings only; a drawing whose project (.rsl) or export
// (.dlv) already exists is refused with a warning; otherwise it is imported as a new project and
// exported with `esporta`. Dxf.txt then holds the project's name cleaned for a file name, or is
// deleted when nothing was converted. The caller ends the program without questions.
EsitoConversione EseguiConversioneDxf(Sessione& s, const EsportazioneConversione& esporta);

}  // namespace rasolt
