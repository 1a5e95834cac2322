#pragma once
// Run-time errors that the program relies on to stop a computation or a file operation.
// They carry the error numbers of the original run-time so that callers branch on them.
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
  ErrAccessoPercorso = 75,
  ErrPercorsoNonTrovato = 76,
};

// The description the original run-time gives for an error number.
std::string DescrizioneErrore(int numero);

class ErroreRunTime : public std::runtime_error {
 public:
  explicit ErroreRunTime(int numero, const std::string& dettaglio = {});
  int Numero() const { return numero_; }
  // The run-time's description, without the detail.
  std::string Descrizione() const { return DescrizioneErrore(numero_); }
  const std::string& Dettaglio() const { return dettaglio_; }

 private:
  int numero_;
  std::string dettaglio_;
};

}  // namespace rasolt
