#pragma once
// Messages by code: the one routine that shows the pending message of the session, with its
// text built here or read from the message catalogue Errori.txt in the Files folder.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/errori.h"

namespace rasolt {

class Sessione;

inline constexpr const char* kFileMessaggi = "Errori.txt";
// An analysis stopped at a stage not built yet; TestoMessaggio names the stage.
inline constexpr int16_t kCodiceFaseMancante = -90;
// An incremental storey method reached its step limit in one direction; TestoMessaggio names the
// method, the floor, the direction and the load combination.
inline constexpr int16_t kCodicePassiIncrementali = -91;
// A sheet template of Files (S3.rtf...) that the seismic run cannot complete into a sheet;
// TestoMessaggio names it and what is wrong with it.
inline constexpr int16_t kCodiceModelloScheda = -82;
// The regional sheet of a final state without its initial state's seismic results.
inline constexpr int16_t kCodiceStatoAttualeMancante = -76;
// The regional sheet of a run in which no seismic check applied: no verdict.
inline constexpr int16_t kCodiceSchedaSenzaVerifiche = -83;

// Reading the project file failed: TestoMessaggio names the file, the section, the line and what
// was found there.
inline constexpr int16_t kCodiceFileDanneggiato = -158;
// The project file cannot be written: TestoMessaggio names the file and the cause.
inline constexpr int16_t kCodiceProgettoNonScrivibile = -160;
// Writing the compressed archive failed: TestoMessaggio holds the error, naming the file and the
// cause.
inline constexpr int16_t kCodiceErroreArchivio = -163;
// A message whose whole text is TestoMessaggio, with the stop icon.
inline constexpr int16_t kCodiceTestoErrore = -1016;
// A manual or standard that is not in the Manuali folder; TestoMessaggio names its file.
inline constexpr int16_t kCodiceManualeMancante = -256;

// The text shown for a code the catalogue lacks (or when the catalogue cannot be read).
inline constexpr const char* kTestoErroreGenerico = "Errore di elaborazione";

// One entry of the catalogue: code line, title line, "style,n" line, n text lines.
struct VoceCatalogo {
  std::string titolo;
  int16_t stile = 0;
  std::vector<std::string> righe;
};

// Looks a code up in the catalogue file at `percorso`: the first line whose leading number is
// the code starts the entry. nullopt when no line matches. A file that cannot be read, or an
// entry cut short before its style line or with an unreadable style line, raises the
// ErroreRunTime of the reader; an entry with fewer text lines than it announces keeps those
// the file holds.
std::optional<VoceCatalogo> CercaVoceCatalogo(const std::string& percorso, int16_t codice);

// A message box as MostraMessaggio builds it, before it is shown.
struct MessaggioComposto {
  std::string testo;  // lines separated by Cr
  int stile = 0;
  std::string titolo;
};

// Builds the text, style and title for the session's CodiceMessaggio, reading the catalogue
// when the code needs it. Never throws for a missing or damaged catalogue: the code then gets
// the generic text in a plain box.
MessaggioComposto ComponiMessaggio(Sessione& s);

// Shows the message for the pending CodiceMessaggio (beep, then one modal box), records the
// code in UltimoCodiceMostrato and, with azzeraCodice, clears CodiceMessaggio afterwards.
void MostraMessaggio(Sessione& s, bool azzeraCodice = true);

// The extra text of a run-time error's message: its description and, for an error about a file
// (a bad name, a file or folder not found, a file that cannot be read or written, a name too
// long, a full disk, a file too large), the file on the line below; for an error found reading
// a file, what was found, then the file and its line; then the cause in words when known.
std::string TestoErroreRunTime(const ErroreRunTime& errore);

// Makes `codice` the pending message and shows it, the code cleared afterwards.
void MostraCodice(Sessione& s, int16_t codice);

// Shows a run-time error by its number and extra text (CodiceMessaggio = the number,
// TestoMessaggio = TestoErroreRunTime), as the procedures that catch one do.
void MostraErroreRunTime(Sessione& s, const ErroreRunTime& errore, bool azzeraCodice = true);

}  // namespace rasolt
