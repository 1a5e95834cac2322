#pragma once
// Run-time errors that the program relies on to stop a computation or a file operation. Each
// carries the error number that this program's files, messages and callers use for its kind.
#include <cstddef>
#include <stdexcept>
#include <string>

namespace rasolt {

enum NumeroErrore : int {
  ErrChiamataNonValida = 5,
  ErrOverflow = 6,
  ErrMemoria = 7,
  ErrIndice = 9,
  ErrDivisioneZero = 11,
  ErrTipo = 13,
  ErrNumeroFile = 52,
  ErrFileNonTrovato = 53,
  ErrFileGiaAperto = 55,
  ErrPeriferica = 57,
  ErrDiscoPieno = 61,
  ErrOltreFineFile = 62,
  ErrNomeTroppoLungo = 64,
  ErrAccessoPercorso = 75,
  ErrPercorsoNonTrovato = 76,
  // A file larger than the reader takes: the detail is its path, the cause the limit.
  ErrFileTroppoGrande = 1001,
};

// The description shown with an error number.
std::string DescrizioneErrore(int numero);
// An error about a file (bad name, not found, already open, name too long, access, folder not
// found, disk full or failing, too large): its detail is the file's path or name.
bool ErroreDiFile(int numero);

class ErroreRunTime : public std::runtime_error {
 public:
  explicit ErroreRunTime(int numero, const std::string& dettaglio = {});
  // With the cause in words ("spazio esaurito sul disco", "il limite è 64 MB").
  ErroreRunTime(int numero, const std::string& dettaglio, const std::string& causa);
  int Numero() const { return numero_; }
  // The description, without the detail.
  std::string Descrizione() const { return DescrizioneErrore(numero_); }
  const std::string& Dettaglio() const { return dettaglio_; }
  const std::string& Causa() const { return causa_; }
  // The file being read when the error was found, and its line (0 when none); empty for an
  // error found elsewhere.
  const std::string& File() const { return file_; }
  std::size_t Riga() const { return riga_; }
  // The same error, found at line `riga` (0: no line) of the file `file` being read.
  ErroreRunTime NelFile(const std::string& file, std::size_t riga) const;

 private:
  ErroreRunTime(int numero, const std::string& dettaglio, const std::string& causa, const std::string& file,
                std::size_t riga);
  int numero_;
  std::string dettaglio_;
  std::string causa_;
  std::string file_;
  std::size_t riga_ = 0;
};

// An index outside the bounds of an array (error 9): the code indexed without checking, so a
// reader that meets it has a fault of its own to show, not a damaged file.
class ErroreIndice : public ErroreRunTime {
 public:
  explicit ErroreIndice(const std::string& dettaglio) : ErroreRunTime(ErrIndice, dettaglio) {}
};

// The error of a system call that failed with `codice` (errno) on the file at `percorso`: its
// number (61 for a full disk, 57 for a failing one, 64 for a name too long, 76 for a missing
// folder, 75 for the rest) and the cause in words.
ErroreRunTime ErroreDiSistema(int codice, const std::string& percorso);

}  // namespace rasolt
