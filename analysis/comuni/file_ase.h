#pragma once
// The expert system's result file <name>.ase beside the project: line 1 the eight coefficients
// of the state before any intervention, then a line of thirteen numbers for each intervention
// chosen, in the order chosen. The run puts the file in place whole; a reader takes the file
// only when every line is one the run writes, and shows nothing of a damaged one.
#include <string>
#include <vector>

#include "platform/errori.h"

namespace rasolt {

class Sessione;

inline constexpr int kVociStatoIniziale = 8;
inline constexpr int kVociInterventoScelto = 13;

// A result file that is not as the run writes it. Motivo says what is wrong, in the words of
// the message.
class FileAseDanneggiato : public ErroreRunTime {
 public:
  FileAseDanneggiato(std::string percorso, std::string motivo);
  const std::string& Percorso() const { return percorso_; }
  const std::string& Motivo() const { return motivo_; }

 private:
  std::string percorso_;
  std::string motivo_;
};

// The lines of the file that hold something, line 1 first, as the file has them. Raises
// FileAseDanneggiato for an empty file, a line whose count of items is not eight (line 1) or
// thirteen (the others), an item that is no number, or a last line without its line end (a file
// cut short); the run-time error of the file layer when the file cannot be read.
std::vector<std::string> RigheFileAse(const std::string& percorso);

// The damaged-file message (-1016): the file named, what is wrong, and that no result of it is
// shown.
void MostraFileAseDanneggiato(Sessione& s, const FileAseDanneggiato& e);

}  // namespace rasolt
