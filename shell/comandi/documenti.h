#pragma once
// Documents opened for the user: the PDF manuals and standards by key, the project's report,
// picture and drawing with the programs associated with their types, the calculator, the help
// pages of the interventions; and the installation settings of the Opzioni and ? menus (undo
// depth, system information, the gallery's precondition). No Qt: the opener is passed in.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace rasolt {

class ProcessoAvviato;
class Sessione;
struct InfoSistema;

// Opens a file with the program associated with its type. Above 20 means opened; otherwise the
// failure: 2 the file is missing, 5 access denied, 1 anything else.
using ApriConProgramma = std::function<int(const std::string& percorso)>;
inline constexpr int kAperturaRiuscita = 33;

// The file of a manual key, relative to the manuals folder, without ".pdf" ("" for no key).
std::string_view FileManuale(std::string_view chiave);
// Opens the manual of `chiave`: a missing file (or a key without one) shows message -256 and
// gives 0; otherwise the opener's result.
int32_t ApriManuale(Sessione& s, const ApriConProgramma& apri, std::string_view chiave);

// The project's report: the one named NomeFileRelazione, else the first "*.rtf" of the project's
// output folder that is not a summary sheet; none: message -276 and the base report copied there.
// A failed open shows -(400 + n) and forgets the name.
void ApriDocumentoRTF(Sessione& s, const ApriConProgramma& apri);
// The project's picture and drawing: the one opened last, else the first "*.bmp" ("*.dxf") of the
// output folder; none gives -274 (-275). A failed open shows -(400 + n) and forgets the name.
void ApriImmagineBMP(Sessione& s, const ApriConProgramma& apri);
void ApriDisegnoDXF(Sessione& s, const ApriConProgramma& apri);

// The calculator: `configurata` when given (a program name or path), else the first of the
// desktop calculators found on `path` (a PATH list). "" when none.
std::string TrovaCalcolatrice(const std::string& configurata, const std::string& path);
// Starts the calculator unless the one started last still runs (then 0). The process number, or
// 0 with message -277 when no calculator can be started. The command comes from
// $RASOLT_CALCOLATRICE when set.
class Calcolatrice {
 public:
  int32_t Apri(Sessione& s);
  int32_t Apri(Sessione& s, const std::string& configurata, const std::string& path);

 private:
  std::shared_ptr<ProcessoAvviato> ultima_;
};

// The help page of intervention kind n: Files/Info<nn>.rtf shown through `mostra(titolo, file)`;
// a missing page gives its own notice naming the kind.
void MostraInfoIntervento(Sessione& s, int16_t numero,
                          const std::function<void(const std::string& titolo, const std::string& file)>& mostra);

// The undo depth the prompt's answer gives: nullopt-like -2 for an empty answer (no change), else
// -1 or a number >= 1 (anything else, and above 32000, is -1).
inline constexpr int16_t kProfonditaInvariata = -2;
int16_t ProfonditaAnnulla(std::string_view risposta);
// The undo-depth prompt: the answer stored in MaxSalvataggiAnnulla and the settings written.
void ImpostaProfonditaAnnulla(Sessione& s);
extern const char* const kDomandaProfonditaAnnulla;

// The system information box: the data of the system the program runs on.
std::string TestoInfoSistema(const InfoSistema& os);
void MostraInfoSistema(Sessione& s);

// "Finestra Galleria" needs a project file in the projects folder: false with message -6.
bool GalleriaDisponibile(Sessione& s);

}  // namespace rasolt
