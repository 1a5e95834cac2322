#pragma once
// Result group files: one small text file per result group and floor in the project's working
// folder, in which every stage of an analysis run leaves its results for the report, the
// drawings, the exports and the result bundles. Line 1 is "GRUPPO <code>"; an empty group is
// that line and "-9999".
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/file_testo.h"

namespace rasolt {

class Sessione;

// The project's working folder <PercorsoServizio><NomeProgetto>/.
std::string CartellaGruppi(const Sessione& s);

// The path of a group file: <code><NN>.txt in the working folder, NN the floor with at least two
// digits ("05", "12"); a floor below 0 gives <code>.txt (groups of the whole building, and "Pc"
// for the calculation-parameter file Pc.txt).
std::string ComponiPercorsoGruppo(const Sessione& s, std::string_view codice, int piano);

// Writes the empty form of one group: "GRUPPO <code>" and "-9999".
void CreaGruppoVuoto(const Sessione& s, std::string_view codice, int piano);

// Creates, before a run, every group that must exist even when its stage does not run: per floor
// 1..N 11, 12, 14, 15, 20, 21, 22; the global 13, 17, 18, 19, RV; per floor 31..37, 39..44, HP,
// HF; the global 24, 26, 28, 30, 45, 46, 47, RE, RS. The working folder is created when missing.
void InizializzaFileGruppi(const Sessione& s);

// Copies every line of a group file, unchanged, to a file being written (the result bundles,
// and the project file taking Pc.txt into its "PARAMETRI DI CALCOLO" block). A missing file
// raises the reader's error (53, or 76 without the folder).
void AccodaFileGruppo(const Sessione& s, std::string_view codice, int piano, ScrittoreTesto& destinazione);

// How a group file is opened for writing.
enum class AperturaGruppo {
  Nuovo,      // replaces any earlier content; line 1 "GRUPPO <code>" is written at once
  SenzaTitolo,  // replaces any earlier content, no "GRUPPO" line (the working domain files)
  Accoda,     // appends to what a stage before wrote
};

// The writer of group lines that every stage uses. Each item is written in the width its
// reader expects: an Integer or a Long rounded (halves to the even one), a Single narrowed from
// whatever the stage computed, so that files show a Single's digits; a value that does not fit
// raises error 6, and inf or NaN never reach a file. Nothing reaches the disk before Chiudi;
// a writer dropped while still open (a stage that failed) is closed with what it holds, as
// every open file is closed when a run ends.
class ScrittoreGruppo {
 public:
  // Error 76 when the working folder is missing, 75 when the file cannot be written.
  ScrittoreGruppo(const Sessione& s, std::string_view codice, int piano,
                  AperturaGruppo apertura = AperturaGruppo::Nuovo);
  ~ScrittoreGruppo();
  ScrittoreGruppo(const ScrittoreGruppo&) = delete;
  ScrittoreGruppo& operator=(const ScrittoreGruppo&) = delete;

  // Items of the current line.
  ScrittoreGruppo& Intero(double v);
  ScrittoreGruppo& Lungo(double v);
  ScrittoreGruppo& Singolo(double v);
  ScrittoreGruppo& Doppio(double v);
  ScrittoreGruppo& Flag(bool v);
  ScrittoreGruppo& Testo(std::string_view v);
  // Ends the current line.
  void FineRiga();
  // A raw line (a title such as "CDC 5"), after ending any open line.
  void Riga(std::string_view testo);
  // Writes the file; error 75 on failure.
  void Chiudi();
  const std::string& Percorso() const { return scrittore_.Percorso(); }

 private:
  ScrittoreTesto scrittore_;
  bool chiuso_ = false;
};

// Opens a group file for reading (errors as LettoreTesto::DaFile).
LettoreTesto ApriFileGruppo(const Sessione& s, std::string_view codice, int piano);

// True when `riga` contains `titolo`, ignoring letter case.
bool ContieneTitolo(std::string_view riga, std::string_view titolo);

// Reads whole lines from the current position until one contains `titolo`, ignoring letter case
// ("CDC 5", "SLU X", "DIR. Y"): true with the reader just after that line, false when the file
// ends first.
bool CercaTitolo(LettoreTesto& lettore, std::string_view titolo);

}  // namespace rasolt
