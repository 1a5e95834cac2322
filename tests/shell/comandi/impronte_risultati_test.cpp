// The results of check-up, static and seismic analysis stay byte for byte what they were: the
// CRC-32 of every file a run writes (group files and report chapters of the working folder, the
// result bundles, the sheets of the output folder) for both example projects and a small
// synthetic building, against the table tests/data/impronte_risultati.txt.
// A change that means to change a result rewrites the table with
//   RASOLT_REGISTRA_IMPRONTE=1 build/test/tests/test_comandi --gtest_filter='ImpronteRisultati*'
// and says in its commit why the result changed.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "bench/edificio_analizzabile.h"
#include "model/progetto_carica.h"
#include "shell/comandi/comandi_analisi.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

namespace fs = std::filesystem;

using Impronte = std::map<std::string, std::string>;  // "<project>/<file>" -> CRC-32 in hex

const std::string kTabella = test::DatiTest("impronte_risultati.txt");

std::string Crc(const std::string& byte) {
  const uLong c = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(byte.data()), static_cast<uInt>(byte.size()));
  char testo[9];
  std::snprintf(testo, sizeof testo, "%08lx", static_cast<unsigned long>(c));
  return testo;
}

// Check-up, static and seismic analysis as the project window runs them; the files written.
Impronte AnalizzaEImprimi(test::Ambiente& amb) {
  Sessione& s = amb.s();
  const std::string nome = s.NomeProgetto;
  EseguiCheckUp(s);
  s.UltimoCodiceMostrato = 0;
  EseguiStatica(s);
  EXPECT_EQ(s.UltimoCodiceMostrato, 0) << nome;
  EseguiSismica(s);
  EXPECT_EQ(s.UltimoCodiceMostrato, 0) << nome;
  Impronte impronte;
  for (const std::string& cartella : {s.PercorsoServizio + nome, s.PercorsoOutput + nome})
    for (const auto& f : fs::directory_iterator(cartella))
      impronte[nome + "/" + f.path().filename().string()] = Crc(test::LeggiByte(f.path().string()));
  for (const char* estensione : {".ast", ".asm", ".ase"})
    if (const std::string p = s.PercorsoProgetti + nome + estensione; fs::exists(p))
      impronte[nome + "/" + nome + estensione] = Crc(test::LeggiByte(p));
  return impronte;
}

Impronte Esempio(const std::string& nome) {
  test::Ambiente amb;
  amb.s().PercorsoProgetti = amb.s().PercorsoProgramma + "/Es-Progetti/";
  amb.s().NomeProgetto = nome;
  EXPECT_TRUE(CaricaProgetto(amb.s()));
  return AnalizzaEImprimi(amb);
}

Impronte Sintetico() {
  test::Ambiente amb;
  EXPECT_TRUE(bench::PreparaEdificioAnalizzabile(amb.s(), 2, 40, "Sintetico"));
  // Wind in X and Y on the upper floor: its checks sweep every angle.
  amb.s().modello.Piani(2).VentoX = amb.s().modello.Piani(2).VentoY = true;
  return AnalizzaEImprimi(amb);
}

// Each project's files against its rows of the table.
void Confronta(const std::string& progetto, const Impronte& trovate) {
  Impronte tabella;
  {
    std::ifstream f(kTabella);
    for (std::string file, crc; f >> file >> crc;) tabella[file] = crc;
  }
  const std::string prefisso = progetto + "/";
  const auto delProgetto = [&](const std::string& file) { return file.rfind(prefisso, 0) == 0; };
  if (std::getenv("RASOLT_REGISTRA_IMPRONTE")) {
    std::erase_if(tabella, [&](const auto& voce) { return delProgetto(voce.first); });
    tabella.insert(trovate.begin(), trovate.end());
    std::ofstream f(kTabella, std::ios::binary);
    for (const auto& [file, crc] : tabella) f << file << ' ' << crc << '\n';
    GTEST_SKIP() << "righe di " << progetto << " riscritte in " << kTabella;
  }
  for (const auto& [file, crc] : tabella) {
    if (!delProgetto(file)) continue;
    const auto t = trovate.find(file);
    if (t == trovate.end()) ADD_FAILURE() << file << " non è stato scritto";
    else EXPECT_EQ(t->second, crc) << file;
  }
  for (const auto& [file, crc] : trovate)
    if (!tabella.count(file)) ADD_FAILURE() << file << " è un file nuovo";
}

TEST(ImpronteRisultati, CasaNuova) { Confronta("Casa-Nuova", Esempio("Casa-Nuova")); }
TEST(ImpronteRisultati, CasaEsistente) { Confronta("Casa-Esistente", Esempio("Casa-Esistente")); }
TEST(ImpronteRisultati, EdificioSintetico) { Confronta("Sintetico", Sintetico()); }

}  // namespace
}  // namespace rasolt
