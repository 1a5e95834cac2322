#pragma once
// Run-time errors that the program relies on to stop a computation or a file operation. Each
// carries the error number that this program's files, messages and callers use for its kind.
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
  ErrOltreFineFile = 62,
  ErrNomeTroppoLungo = 64,
  ErrAccessoPercorso = 75,
  ErrPercorsoNonTrovato = 76,
};

// The description shown with an error number.
std::string DescrizioneErrore(int numero);
// An error about a file (bad name, not found, already open, name too long, access, folder not
// found): its detail is the file's path or name.
bool ErroreDiFile(int numero);

class ErroreRunTime : public std::runtime_error {
 public:
  explicit ErroreRunTime(int numero, const std::string& dettaglio = {});
  int Numero() const { return numero_; }
  // The description, without the detail.
  std::string Descrizione() const { return DescrizioneErrore(numero_); }
  const std::string& Dettaglio() const { return dettaglio_; }

 private:
  int numero_;
  std::string dettaglio_;
};

}  // namespace rasolt
