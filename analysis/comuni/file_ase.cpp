/*
 * Reads the expert system's result file whole and accepts it only if every line that holds
 * something has the expected number of numeric items. RigheFileAse checks the end of the file
 * first, then each line through VociNumeriche, and throws FileAseDanneggiato at the first problem,
 * so a caller never receives part of a file. MostraFileAseDanneggiato turns that exception into
 * the message for the user.
 */
#include "analysis/comuni/file_ase.h"

#include <string_view>
#include <utility>

#include "model/messaggi.h"
#include "model/sessione.h"
#include "platform/codifica.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"
#include "platform/servizi_ui.h"

namespace rasolt {

namespace {

// A result file holds a line per intervention chosen: a few kilobytes at most.
constexpr std::size_t kLimiteAse = 16u << 20;
constexpr int16_t kTestoErrore = -1016;

bool Vuota(std::string_view riga) { return riga.find_first_not_of(" \t") == std::string_view::npos; }

// The count of the line's items, or -1 when one of them is empty or no number.
int VociNumeriche(std::string_view riga) {
  // Items are split at commas and trimmed of spaces and tabs. "1, 2,3" gives 3, while "1,2," gives
  // -1 because the item after the last comma is empty.
  int n = 0;
  for (std::size_t inizio = 0;; ++n) {
    const std::size_t virgola = riga.find(',', inizio);
    std::string_view voce = riga.substr(inizio, virgola == std::string_view::npos ? riga.npos : virgola - inizio);
    while (!voce.empty() && (voce.front() == ' ' || voce.front() == '\t')) voce.remove_prefix(1);
    while (!voce.empty() && (voce.back() == ' ' || voce.back() == '\t')) voce.remove_suffix(1);
    double valore = 0;
    if (voce.empty() || !InterpretaNumero(voce, valore)) return -1;
    if (virgola == std::string_view::npos) return n + 1;
    inizio = virgola + 1;
  }
}

}  // namespace

// The base class is initialised before the members, so its text is built from both strings before
// they are moved away.
FileAseDanneggiato::FileAseDanneggiato(std::string percorso, std::string motivo)
    : ErroreRunTime(ErrTipo, percorso + ": " + motivo), percorso_(std::move(percorso)), motivo_(std::move(motivo)) {}

std::vector<std::string> RigheFileAse(const std::string& percorso) {
  std::string byte = LeggiByteFile(percorso, kLimiteAse);
  // A Ctrl-Z at the end marks the end of a text file.
  while (!byte.empty() && byte.back() == '\x1A') byte.pop_back();
  // Past this check every line ends in a line feed, so the search in the loop below cannot fail
  // and the step past it stays within the text.
  if (!byte.empty() && byte.back() != '\n')
    throw FileAseDanneggiato(percorso, "l'ultima riga è interrotta (il file non è stato scritto per intero)");
  std::vector<std::string> righe;
  int numero = 0;
  for (std::size_t inizio = 0; inizio < byte.size();) {
    const std::size_t fine = byte.find('\n', inizio);
    std::string_view riga = std::string_view(byte).substr(inizio, fine - inizio);
    inizio = fine + 1;
    ++numero;
    if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
    // Blank lines are skipped after being counted, so error messages give the line's real position
    // in the file.
    if (Vuota(riga)) continue;
    // The first line kept is the initial state, even when blank lines come before it; hence the
    // test on the result and not on the line number.
    const int attese = righe.empty() ? kVociStatoIniziale : kVociInterventoScelto;
    const int voci = VociNumeriche(riga);
    if (voci < 0) throw FileAseDanneggiato(percorso, "la riga " + std::to_string(numero) + " contiene valori non numerici");
    if (voci != attese)
      throw FileAseDanneggiato(percorso, "la riga " + std::to_string(numero) + " contiene " + std::to_string(voci) +
                                             " valori invece di " + std::to_string(attese));
    righe.push_back(Utf8DaWindows1252(riga));
  }
  // Also reached when the file holds nothing but blank lines.
  if (righe.empty()) throw FileAseDanneggiato(percorso, "il file è vuoto");
  return righe;
}

void MostraFileAseDanneggiato(Sessione& s, const FileAseDanneggiato& e) {
  s.TestoMessaggio = "Il file dei risultati del Sistema Esperto " + e.Percorso() + Cr + "è danneggiato: " +
                     e.Motivo() + "." + Cr + "Nessun risultato è stato letto dal file: eseguire di nuovo" + Cr +
                     "l'Analisi degli Interventi.";
  s.CodiceMessaggio = kTestoErrore;
  MostraMessaggio(s);
}

}  // namespace rasolt
