#pragma once
// What the report window decides without a window: the chapter that belongs to the 2D drawing,
// the file or text each mode shows and its caption, the checks of open and save-as, the saves
// and the chapter legend. The window (report/ui/) shows what these return.
#include <cstdint>
#include <functional>
#include <string>

namespace rasolt {

class Sessione;
class TestoCaricato;

// NomeRelazione of the chapter mode, and the default report name.
inline constexpr const char* kModoCapitoli = "$REL";
inline constexpr const char* kRelazionePredefinita = "Relaz";
inline constexpr const char* kTestoNonDisponibile = " Testo non disponibile: eseguire nuovamente l'elaborazione di calcolo.";

// The name of a drawing type's base type, as the drawing engine gives it (report/ does not link
// drawing/).
using NomeTipoBase = std::function<std::string(int16_t tipo)>;

struct CapitoloFinestra {
  int16_t NumeroCapitolo = 0;
  std::string TitoloCapitolo;
};

// The report chapter of 2D drawing type `tipo` (0 for the types without one) and the caption:
// " Dati: Pareti, Fondazioni e Solai" for the data drawings, else " Risultati: " and the name of
// the type's base type.
CapitoloFinestra TrovaNumeroFileRel(int16_t tipo, const NomeTipoBase& nomeBase);

// What an activation shows: the file to load, or (Percorso empty) the text in its place.
struct ContenutoFinestraRelazione {
  std::string Titolo;
  std::string Percorso;
  std::string Testo;
  CapitoloFinestra Capitolo;  // chapter mode
};

// The activation. Named mode: Output/<project>/<NomeRelazione>.rtf, or the explanatory text when
// it is missing (NomeRelazione then back to "Relaz"); chapter mode: Servizio/<project>/$RELnn.rtf
// of the 2D drawing's chapter, or the text that it is not available.
ContenutoFinestraRelazione ContenutoFinestra(Sessione& s, int16_t tipoDisegno2D, const NomeTipoBase& nomeBase);

// The project's output folder (without the final separator).
std::string CartellaOutputProgetto(const Sessione& s);

// "Apri relazione": message -258 when the output folder holds no .rtf (false before any dialog).
bool RelazioniPresenti(Sessione& s);
// The path chosen in the open dialog: a .rtf file directly in the project's output folder (the
// folder compared exactly) becomes the report shown, NomeRelazione its name; anything else shows
// message -257 and NomeRelazione is back to "Relaz". Returns the caption, empty when refused.
std::string ApriRelazioneScelta(Sessione& s, const std::string& scelto);

// "Salva relazione": in named mode the text is written over Output/<project>/<NomeRelazione>.rtf
// (the folder created when missing); a failure shows its message and leaves the old file whole.
// In chapter mode it is the save-as of `scelto`. True when saved.
bool SalvaRelazione(Sessione& s, const TestoCaricato& testo, const std::string& scelto);
// "Salva relazione con nome": `scelto` must be a file of the project's output folder whose name
// ends in ".rtf" and has no other dot (else message -257); the name is cleaned (blanks and
// other characters a file name cannot hold become "_"), the text saved under it and
// NomeRelazione set. Returns the caption, empty when refused or failed (message shown).
std::string SalvaRelazioneConNome(Sessione& s, const TestoCaricato& testo, const std::string& scelto);

// The legend of the chapter shown, Files/<nn>REL.rtf, in the text window titled " Legenda: " and
// the chapter's caption; message -273 outside chapter mode.
void LegendaRelazione(Sessione& s, const CapitoloFinestra& capitolo);

}  // namespace rasolt
