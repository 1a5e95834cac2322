#pragma once
// The compressed project archive <name>.z01: the project file and, on request, its result
// bundles joined into one text container and compressed with zlib, for backup or to send the
// project for support.
//
// Container (text, CR LF): per member its path as a line ("C:\Vantor2012\Rsl\Progetti\a.rsl"),
// its lines, and the line "*** END OF FILE ***"; the project file comes first. Archive (binary):
// the container's byte length n as a 32-bit signed little-endian number, then the container
// compressed as one zlib stream (RFC 1950).
#include <string>
#include <string_view>

namespace rasolt {

struct ImpostazioniSessione;

class Sessione;

inline constexpr const char* kFineMembro = "*** END OF FILE ***";

// The path line of a member, in the backslash form that archives carry (drive, maker folder with
// its year, program folder, projects folder, file); a restore keeps only the file name and puts
// it into its own projects folder. The projects folder named is the one in use.
std::string PercorsoMembro(const ImpostazioniSessione& s, std::string_view nomeFile);

// The archive bytes of a container, and back, whole in memory. Errors: 1001 for a container or
// a declared length beyond what an archive may hold (or what its compressed bytes can expand
// to), 62 for a stream that is damaged or does not expand to exactly the declared length. A
// restore never holds the container: it inflates it as a stream (RipristinaArchivio).
std::string ComprimiContenitore(std::string_view contenitore);
std::string DecomprimiContenitore(std::string_view archivio);

// "Salva progetto in formato compresso": packs the saved project file of the open project and,
// when the user includes them, its valid result bundles into <PercorsoProgetti><name>.z01. An
// unnamed project gives -162; any failure -163, with an earlier archive of the same name kept.
// True when the archive was written.
bool SalvaProgettoCompresso(Sessione& s);

// Restores the archive at `percorsoArchivio` into the projects folder of this installation and
// gives the name of the project it holds. The container is inflated as a stream and each member
// written as it comes, under a temporary name, so memory stays a few hundred kilobytes whatever
// the archive holds; the members are put in place only when all are complete. Only plain member
// names of one project (.rsl, .ast, .asm) are accepted, each at most kDimensioneMassimaProgetto
// bytes: a larger member refuses the archive as soon as it passes the limit. An archive that
// cannot be read, or a disk that fails while writing, shows its system error naming the file; a
// damaged or refused archive a message naming it and the reason (-1016, built text); a project
// of that name already in the folder -164. The message is shown, nothing is left written and
// the result is false.
bool RipristinaArchivio(Sessione& s, const std::string& percorsoArchivio, std::string& nomeProgetto);

// The open command's step for a .z01: restores <PercorsoProgetti><NomeProgetto>.z01 and sets
// NomeProgetto to the project it holds. False (message shown, NomeProgetto unchanged) when
// nothing was restored: the open command then reopens the previous project.
bool ApriZip(Sessione& s);

}  // namespace rasolt
