// Every example of the README's batch section, run as written and in order on one fresh
// installation in a home folder of its own: each ends with the exit status the README gives for
// it (0 unless its comment says "exit status N") and the batch reports nothing on standard error.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "supporto/supporto.h"

namespace rasolt {
namespace {

namespace fs = std::filesystem;
using test::LeggiByte;
using test::ScriviByte;

struct Esempio {
  std::string riga;                   // as the README has it
  std::vector<std::string> argomenti;  // after rasolt-batch, the answers file still "A"
  std::vector<std::string> risposte;
  int esito = 0;
};

std::string Taglia(std::string s) {
  const auto inizio = s.find_first_not_of(' ');
  if (inizio == std::string::npos) return "";
  s.erase(0, inizio);
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// One answer as the comment gives it: what stands before a remark in brackets or an
// alternative (", or ...", ", utente, ...").
std::string Risposta(std::string testo) {
  for (const char* fine : {" (", ", "})
    if (const auto p = testo.find(fine); p != std::string::npos) testo.resize(p);
  return Taglia(testo);
}

// The comment's answers: after "A: ", separated by " | ", up to an arrow that names the result.
std::vector<std::string> Risposte(std::string commento) {
  std::vector<std::string> risposte;
  const auto a = commento.find("A: ");
  if (a == std::string::npos) return risposte;
  commento.erase(0, a + 3);
  if (const auto freccia = commento.find(" -> "); freccia != std::string::npos) commento.resize(freccia);
  for (std::size_t inizio = 0;;) {
    const auto fine = commento.find(" | ", inizio);
    risposte.push_back(Risposta(commento.substr(inizio, fine - inizio)));
    if (fine == std::string::npos) break;
    inizio = fine + 3;
  }
  return risposte;
}

std::vector<Esempio> EsempiDelReadme() {
  std::ifstream f(RASOLT_README);
  std::vector<Esempio> esempi;
  bool sezione = false;
  for (std::string riga; std::getline(f, riga);) {
    if (riga.rfind("## ", 0) == 0) sezione = riga == "## The batch front end";
    if (!sezione || riga.rfind("    rasolt-batch ", 0) != 0) continue;
    Esempio e;
    e.riga = Taglia(riga);
    std::string comando = riga, commento;
    if (const auto p = riga.find(" # "); p != std::string::npos) {
      comando = riga.substr(0, p);
      commento = riga.substr(p + 3);
    }
    std::istringstream parole(comando);
    std::string parola;
    parole >> parola;  // rasolt-batch
    while (parole >> parola) e.argomenti.push_back(parola);
    e.risposte = Risposte(commento);
    std::smatch m;
    if (std::regex_search(commento, m, std::regex("exit status ([0-9])"))) e.esito = std::stoi(m[1]);
    esempi.push_back(std::move(e));
  }
  return esempi;
}

struct Esecuzione {
  int esito = -1;
  std::string uscita, errori;
};

// rasolt-batch in the home folder `casa` (no installation named otherwise), standard error apart.
Esecuzione Esegui(const std::string& casa, const std::vector<std::string>& argomenti, const std::string& errori) {
  std::string comando = "cd '" + casa + "' && env -u RASOLT_HOME HOME='" + casa + "' " + RASOLT_BATCH_EXE;
  for (const auto& a : argomenti) comando += " '" + a + "'";
  comando += " 2>'" + errori + "'";
  Esecuzione e;
  FILE* p = ::popen(comando.c_str(), "r");
  if (!p) return e;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) e.uscita.append(buffer, n);
  const int stato = ::pclose(p);
  e.esito = WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
  e.errori = LeggiByte(errori);
  return e;
}

TEST(ReadmeBatch, TheExamplesParse) {
  const std::vector<Esempio> esempi = EsempiDelReadme();
  ASSERT_GE(esempi.size(), 40u);
  const auto cerca = [&](const std::string& parte) -> const Esempio* {
    for (const Esempio& e : esempi)
      if (e.riga.find(parte) != std::string::npos) return &e;
    return nullptr;
  };
  const struct {
    const char* riga;
    std::vector<std::string> risposte;
  } casi[] = {
      {"profondita-annulla", {"20"}},
      {"dati-edificio salva", {"edificio=nuovo piani=2 commento=Casa|due piani"}},
      {"fondazioni-comando", {"2", "SPOSTA", "+0.15,-0.50"}},
      {"tabella-materiali", {"standard"}},
      {"stampa ", {"1 2 3 5", "relazione"}},
      {"esporta-pareti", {"1:1,3-5;2:2"}},
      {"sismica esperto", {"Si", "Si", "No"}},
  };
  for (const auto& c : casi) {
    const Esempio* e = cerca(c.riga);
    ASSERT_TRUE(e) << c.riga;
    EXPECT_EQ(e->risposte, c.risposte) << e->riga;
  }
}

TEST(ReadmeBatch, EveryExampleRunsAsWritten) {
  test::CartellaTemporanea t;
  const std::string casa = t / "casa";
  fs::create_directories(casa);
  const std::string installazione = casa + "/Rasolt";
  const std::string risposte = t / "A", errori = t / "errori";
  for (const Esempio& es : EsempiDelReadme()) {
    SCOPED_TRACE(es.riga);
    std::vector<std::string> argomenti;
    for (std::size_t i = 0; i < es.argomenti.size(); ++i) {
      argomenti.push_back(es.argomenti[i]);
      if (es.argomenti[i] == "--answers" && i + 1 < es.argomenti.size()) {
        argomenti.push_back(risposte);
        ++i;
      }
    }
    std::string righe;
    for (const std::string& r : es.risposte) righe += r + "\n";
    ScriviByte(risposte, righe);
    // A project of Progetti, as the example's comment asks: the new-building example copied there.
    const std::string progetto = es.argomenti[es.argomenti[0] == "--answers" ? 2 : 0];
    if (progetto.rfind("Progetti/", 0) == 0 && fs::exists(installazione + "/Progetti")) {
      const std::string rsl = installazione + "/" + progetto + ".rsl";
      if (!fs::exists(rsl)) fs::copy_file(installazione + "/Es-Progetti/Casa-Nuova.rsl", rsl);
    }
    // What the comment says must not be there, "(no NAME there)", is moved out of the folder of
    // the file answered.
    std::smatch assente;
    if (std::regex_search(es.riga, assente, std::regex("\\(no ([^ /]+) there\\)")) && !es.risposte.empty()) {
      const fs::path file = fs::path(es.risposte[0].substr(es.risposte[0].rfind("~/", 0) == 0 ? 2 : 0));
      fs::remove(fs::path(casa) / file.parent_path() / assente[1].str());
    }
    const Esecuzione e = Esegui(casa, argomenti, errori);
    EXPECT_EQ(e.esito, es.esito) << e.uscita << e.errori;
    // The batch's own lines on standard error: a failure, a question without answer, answers
    // left over.
    EXPECT_EQ(e.errori.find("rasolt-batch"), std::string::npos) << e.errori << e.uscita;
  }
}

}  // namespace
}  // namespace rasolt
