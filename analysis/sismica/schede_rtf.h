#pragma once
// The RTF sheets of a seismic run in the project's output folder (Scheda3, Scheda3C, Scheda4C):
// each starts as a copy of its template in Files, takes the lines the analysis appends and ends
// with the closing lines. The report's sheet chapter copies what lies between the template's
// marker line and the end mark "* * * * *", so a template must open the document and leave its
// groups open for the closing lines, with nothing of the copied part unbalanced.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rasolt {

class Sessione;
class Calcolo;

// What is wrong with a sheet template (its lines), or an empty text when nothing is: it must
// start an RTF document, hold `marcatore` on some line, never hold the end mark, and leave open
// exactly the three groups the closing lines close, none of them closed after the marker line.
std::string DifettoModelloScheda(const std::vector<std::string>& righe, std::string_view marcatore);

class SchedaRtf {
 public:
  // Reads the template <PercorsoFiles><modello> for the sheet `file`. A missing template raises
  // its reader's error; a damaged one stops the stage with message kCodiceModelloScheda naming it.
  SchedaRtf(Calcolo& c, std::string_view modello, std::string_view marcatore, std::string file);

  // An appended line, as it is.
  void Riga(std::string_view testo);
  // A group of its own around `riga`, in the highlight colour when `evidenza` (a value that fails
  // its limit); otherwise the colour line is left empty.
  void Valore(std::string_view riga, bool evidenza);
  // The group's brace and its colour line, for groups of several lines.
  void ApriGruppo(bool evidenza);
  void ChiudiGruppo();
  // Appends the closing lines and writes the sheet to <PercorsoOutput><NomeProgetto>/<file>; the
  // output folder is created when missing.
  void Scrivi();

 private:
  Calcolo& c_;
  std::string file_;
  std::vector<std::string> righe_;
};

}  // namespace rasolt
