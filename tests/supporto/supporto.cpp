/*
 * Gives the tests a disposable place to run and the means to compare what they produce. Temporary
 * folders and simulated disk faults last as long as the objects that set them up, and Ambiente
 * builds its session on folders under its temporary home. The remaining helpers read and write raw
 * bytes, split and compare CR LF text, wait for a condition and convert documents through soffice.
 */
#include "supporto/supporto.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/file_testo.h"

namespace rasolt::test {

namespace fs = std::filesystem;

CartellaTemporanea::CartellaTemporanea() {
  std::string modello = (fs::temp_directory_path() / "rasolt-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so the string then holds the real folder name.
  if (!::mkdtemp(modello.data())) throw std::runtime_error("mkdtemp");
  percorso_ = modello;
}

CartellaTemporanea::~CartellaTemporanea() {
  std::error_code ec;
  // A test may have taken write permission off the folder, which would block the removal. Errors
  // go to ec because a destructor must not throw.
  fs::permissions(percorso_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(percorso_, ec);
}

Ambiente::Ambiente() {
  const Cartelle c = PreparaCartelle(home.Percorso() + "/Rasolt", RASOLT_SHIPPED_DATA);
  sessione = std::make_unique<Sessione>(ui, c);
}

DiscoPieno::DiscoPieno(std::size_t spazio) { LimitaSpazioDiscoPerProva(spazio); }
DiscoPieno::~DiscoPieno() { LimitaSpazioDiscoPerProva(std::nullopt); }
CartellaInSolaLettura::CartellaInSolaLettura(const std::string& cartella) { CartellaInSolaLetturaPerProva(cartella); }
CartellaInSolaLettura::~CartellaInSolaLettura() { CartellaInSolaLetturaPerProva(std::nullopt); }

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string LeggiByte(const std::string& percorso) {
  std::ifstream f(percorso, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

void ScriviByte(const std::string& percorso, const std::string& byte) {
  std::ofstream f(percorso, std::ios::binary);
  f << byte;
}

std::vector<std::string> Righe(const std::string& byte) {
  std::vector<std::string> righe;
  std::size_t inizio = 0;
  for (std::size_t fine; (fine = byte.find("\r\n", inizio)) != std::string::npos; inizio = fine + 2)
    righe.push_back(byte.substr(inizio, fine - inizio));
  // Text after the last CR LF fails the test and is not returned: "a\r\nb" yields only "a".
  EXPECT_EQ(inizio, byte.size()) << "every line ends with CR LF";
  return righe;
}

std::string DatiTest(const std::string& nome) { return std::string(RASOLT_TEST_DATA) + "/" + nome; }

bool AttendiFinche(const std::function<bool()>& fatto) {
  const auto fine = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!fatto()) {
    // Asks once more at the deadline, so a condition met during the last sleep still counts.
    if (std::chrono::steady_clock::now() > fine) return fatto();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

std::vector<std::string> RigheStabili(const std::string& byte) {
  std::vector<std::string> righe;
  std::size_t inizio = 0;
  for (int n = 1; inizio < byte.size(); ++n) {
    std::size_t fine = byte.find("\r\n", inizio);
    if (fine == std::string::npos) fine = byte.size();
    if (n != 1 && (n < 4 || n > 7)) righe.push_back(byte.substr(inizio, fine - inizio));
    inizio = fine + 2;
  }
  return righe;
}

std::string PrimaDifferenza(const std::string& a, const std::string& b) {
  const std::vector<std::string> ra = RigheStabili(a), rb = RigheStabili(b);
  for (std::size_t i = 0; i < std::max(ra.size(), rb.size()); ++i) {
    const std::string la = i < ra.size() ? ra[i] : "<fine>", lb = i < rb.size() ? rb[i] : "<fine>";
    if (la != lb) return "riga stabile " + std::to_string(i + 1) + ": " + la + " | " + lb;
  }
  return {};
}

// The profile under the output folder keeps the conversion apart from the user's own office
// settings. The result is true only when the command exits with 0, so a missing soffice gives
// false.
bool ConvertiInTesto(const std::vector<std::string>& documenti, const std::string& cartella) {
  // "Text" alone writes in the locale's encoding: Latin-1 under LANG=C.
  std::string comando = "soffice -env:UserInstallation=file://" + cartella +
                        "/profilo --headless --convert-to 'txt:Text (encoded):UTF8' --outdir '" + cartella + "'";
  for (const std::string& d : documenti) comando += " '" + d + "'";
  return std::system((comando + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace rasolt::test
