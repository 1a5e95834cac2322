/*
 * Builds an RTF sheet in memory and writes it in one go. The constructor copies the template's
 * lines into righe_ and lets DifettoModelloScheda judge them; the analysis then adds lines and
 * brace groups at the end of the same list, and Scrivi sends the list to the output file with the
 * closing lines after it. Lines added in between must balance their own braces, since only the
 * template is checked.
 */
#include "analysis/sismica/schede_rtf.h"

#include "analysis/calcolo.h"
#include "analysis/fasi.h"
#include "model/file_gruppi.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/file_testo.h"

namespace rasolt {

namespace {

constexpr const char* kFineScheda = "* * * * *";
// The groups a template leaves open: the document and two more, closed by the last three lines.
constexpr int kGruppiAperti = 3;
constexpr std::size_t kLimiteModello = 1u << 20;

}  // namespace

std::string DifettoModelloScheda(const std::vector<std::string>& righe, std::string_view marcatore) {
  // Blank lines before the header are skipped. The test for the end of the list must come first,
  // as righe[inizio] exists only when some line has text.
  std::size_t inizio = 0;
  while (inizio < righe.size() && righe[inizio].find_first_not_of(" \t") == std::string::npos) ++inizio;
  if (inizio == righe.size() || righe[inizio].compare(righe[inizio].find_first_not_of(" \t"), 5, "{\\rtf") != 0)
    return "non è un documento RTF";
  const std::string riga_marcatore = "la riga di \"" + std::string(marcatore) + "\"";
  int profondita = 0;
  bool marcato = false;
  for (const std::string& riga : righe) {
    if (riga.find(kFineScheda) != std::string::npos) return "contiene il segno di fine scheda";
    for (std::size_t i = 0; i < riga.size(); ++i) {
      if (riga[i] == '\\') {
        ++i;  // \{ \} \\ are text, and a control word's letters hold no brace
      } else if (riga[i] == '{') {
        ++profondita;
      } else if (riga[i] == '}') {
        // At depth 0 the document's own group would be closed, leaving the appended lines outside
        // it.
        if (--profondita <= 0) return "chiude il documento prima della fine";
        if (marcato && profondita < kGruppiAperti) return "chiude dopo " + riga_marcatore + " un gruppo aperto prima";
      }
    }
    // Tested after the line's braces are counted, so the depth is the one at the end of the marker
    // line. Only the first line with the marker is measured.
    if (!marcato && ContieneTitolo(riga, marcatore)) {
      marcato = true;
      if (profondita != kGruppiAperti)
        return "lascia aperti " + std::to_string(profondita) + " gruppi a " + riga_marcatore + " invece di " +
               std::to_string(kGruppiAperti);
    }
  }
  if (!marcato) return "non contiene la riga di \"" + std::string(marcatore) + "\"";
  if (profondita != kGruppiAperti)
    return "lascia aperti " + std::to_string(profondita) + " gruppi invece di " + std::to_string(kGruppiAperti);
  return {};
}

SchedaRtf::SchedaRtf(Calcolo& c, std::string_view modello, std::string_view marcatore, std::string file)
    : c_(c), file_(std::move(file)) {
  Sessione& s = c.sessione;
  LettoreTesto l = LettoreTesto::DaFile(s.PercorsoFiles + std::string(modello), kLimiteModello);
  while (!l.FineFile()) righe_.push_back(l.LeggiRiga());
  const std::string difetto = DifettoModelloScheda(righe_, marcatore);
  if (!difetto.empty()) {
    s.TestoMessaggio = std::string(modello) + ": " + difetto + ".";
    InterrompiFase(s, kCodiceModelloScheda);
  }
}

void SchedaRtf::Riga(std::string_view testo) { righe_.emplace_back(testo); }

// Adds two lines whether highlighted or not, so both kinds of group have the same shape. Each call
// needs its own ChiudiGruppo.
void SchedaRtf::ApriGruppo(bool evidenza) {
  Riga(c_.RtfGraffaAperta);
  Riga(evidenza ? c_.RtfColoreEvidenza : std::string());
}

void SchedaRtf::ChiudiGruppo() { Riga(c_.RtfGraffaChiusa); }

void SchedaRtf::Valore(std::string_view riga, bool evidenza) {
  ApriGruppo(evidenza);
  Riga(riga);
  ChiudiGruppo();
}

void SchedaRtf::Scrivi() {
  const Sessione& s = c_.sessione;
  const std::string cartella = s.PercorsoOutput + s.NomeProgetto;
  try {
    CreaCartella(cartella);
  } catch (const ErroreRunTime& e) {
    // A folder that cannot be made is passed over; writing the sheet then names the failure.
    if (e.Numero() != ErrAccessoPercorso && e.Numero() != ErrPercorsoNonTrovato) throw;
  }
  ScrittoreTesto w(cartella + "/" + file_);
  for (const std::string& r : righe_) w.Riga(r);
  // One brace for each of the kGruppiAperti groups, so the two must change together. These lines
  // go to the writer and not into righe_, which Scrivi leaves as it was.
  w.Riga("\\par " + std::string(kFineScheda) + c_.RtfGraffaChiusa);
  w.Riga("\\par " + c_.RtfGraffaChiusa);
  w.Riga("\\par " + c_.RtfGraffaChiusa);
  w.Chiudi();
}

}  // namespace rasolt
