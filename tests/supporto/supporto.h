#pragma once
// Shared helpers of the tests: a temporary installation folder, a session over it, file access.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/servizi_ui.h"

namespace rasolt::test {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class CartellaTemporanea {
 public:
  CartellaTemporanea();
  ~CartellaTemporanea();
  const std::string& Percorso() const { return percorso_; }
  // The path of a name inside the folder.
  std::string operator/(const std::string& nome) const { return percorso_ + "/" + nome; }

 private:
  std::string percorso_;
};

// A session over a temporary installation prepared from the shipped data, with a scripted UI.
struct Ambiente {
  Ambiente();
  CartellaTemporanea home;
  ServiziUIScriptati ui;
  std::unique_ptr<Sessione> sessione;
  Sessione& s() { return *sessione; }
};

// The run-time error number f raises, 0 when it raises none.
template <class F>
int NumeroErroreDi(F&& f) {
  try {
    f();
  } catch (const ErroreRunTime& e) {
    return e.Numero();
  }
  return 0;
}

// While it lives, the writes of this process find a disk with `spazio` bytes left.
class DiscoPieno {
 public:
  explicit DiscoPieno(std::size_t spazio = 0);
  ~DiscoPieno();
  DiscoPieno(const DiscoPieno&) = delete;
  DiscoPieno& operator=(const DiscoPieno&) = delete;
};

// While it lives, the files of this process in `cartella` cannot be created or written.
class CartellaInSolaLettura {
 public:
  explicit CartellaInSolaLettura(const std::string& cartella);
  ~CartellaInSolaLettura();
  CartellaInSolaLettura(const CartellaInSolaLettura&) = delete;
  CartellaInSolaLettura& operator=(const CartellaInSolaLettura&) = delete;
};

std::string LeggiByte(const std::string& percorso);
// The lines of a file's bytes; a test fails unless every line ends with CR LF.
std::vector<std::string> Righe(const std::string& byte);
void ScriviByte(const std::string& percorso, const std::string& byte);
std::string DatiTest(const std::string& nome);  // path of tests/data/<nome>

// Polls `fatto` until it holds, for as long as a loaded machine may need to start a process (a
// minute); gives its last answer.
bool AttendiFinche(const std::function<bool()>& fatto);

// The lines of a project file but those that record when and where it was written: line 1 (the
// archive date) and lines 4 to 7 (the system that wrote it), so that files saved on two machines
// or at two moments compare equal.
std::vector<std::string> RigheStabili(const std::string& byte);
// The first of those lines where two project files differ, for a readable failure; empty when
// they hold the same project. Every test that compares two project files asks this:
//   EXPECT_EQ(PrimaDifferenza(a, b), "");
std::string PrimaDifferenza(const std::string& a, const std::string& b);

// LibreOffice's plain text of documents: each written into `cartella` under its name with ".txt"
// for its extension, in UTF-8 whatever the locale, by soffice with a profile of its own in
// `cartella`. False when the conversion fails or LibreOffice is missing.
bool ConvertiInTesto(const std::vector<std::string>& documenti, const std::string& cartella);

}  // namespace rasolt::test
