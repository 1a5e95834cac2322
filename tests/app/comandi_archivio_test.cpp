#include <gtest/gtest.h>
#include <sys/wait.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch.h"
#include "model/archivio_progetto.h"
#include "platform/cartelle.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::LeggiByte;
using test::ScriviByte;

class ArchivioProgettoBatch : public ::testing::Test {
 protected:
  // Runs the front end on the unnamed project with the given answers; returns the exit status.
  int Esegui(const std::string& comando, const std::string& risposte) {
    ScriviByte(t / "risposte.txt", risposte);
    out.str("");
    return EseguiBatch({"--home", t / "R", "--no-pause", "--answers", t / "risposte.txt", "Anonimo", comando}, out, err);
  }
  std::string Progetti() { return t / "R/Progetti/"; }
  test::CartellaTemporanea t;
  std::ostringstream out, err;
};

TEST_F(ArchivioProgettoBatch, RestoreTakesTheArchiveFromTheFileDialog) {
  const std::string archivio = t / "Casa.z01";
  const std::string rsl = "Dati\r\n";
  const std::string contenitore = "C:\\Vantor2012\\Rsl\\Progetti\\Casa.rsl\r\n" + rsl + kFineMembro + "\r\n";
  ScriviByte(archivio, ComprimiContenitore(contenitore));

  EXPECT_EQ(Esegui("ripristina-compresso", archivio + "\n"), 0) << out.str();
  EXPECT_EQ(LeggiByte(Progetti() + "Casa.rsl"), rsl);

  // Restoring it again would replace the project: refused with a message and exit status 1.
  EXPECT_EQ(Esegui("ripristina-compresso", archivio + "\n"), 1);
  EXPECT_NE(out.str().find("esiste già"), std::string::npos) << out.str();
}

TEST_F(ArchivioProgettoBatch, CancelledDialogRestoresNothing) {
  EXPECT_EQ(Esegui("ripristina-compresso", "<annulla>\n"), 0);
  std::size_t file = 0;
  for (const auto& f : std::filesystem::directory_iterator(Progetti())) file += f.is_regular_file();
  EXPECT_EQ(file, 0u);
}

// An archive as zlib makes it, without holding the container: the declared length (the true one
// unless `dichiarata` says otherwise), then the path line, `n` bytes of the member made by
// repeating `motivo`, and the member's end line.
std::string Bomba(const std::string& motivo, std::size_t n, std::optional<int32_t> dichiarata) {
  const std::string testa = "C:\\Vantor2012\\Rsl\\Progetti\\Bomba.rsl\r\n";
  const std::string coda = std::string("\r\n") + kFineMembro + "\r\n";
  const std::size_t totale = dichiarata ? static_cast<std::size_t>(*dichiarata) : testa.size() + n + coda.size();
  std::string archivio(4, '\0');
  for (int i = 0; i < 4; ++i) archivio[i] = static_cast<char>((totale >> (8 * i)) & 0xFF);
  z_stream z{};
  EXPECT_EQ(deflateInit(&z, Z_BEST_COMPRESSION), Z_OK);
  std::string pezzo;
  while (pezzo.size() < (1u << 20)) pezzo += motivo;
  pezzo.resize(1u << 20);
  std::vector<char> uscita(1u << 16);
  const auto comprimi = [&](const std::string& dati, int flush) {
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dati.data()));
    z.avail_in = static_cast<uInt>(dati.size());
    do {
      z.next_out = reinterpret_cast<Bytef*>(uscita.data());
      z.avail_out = static_cast<uInt>(uscita.size());
      deflate(&z, flush);
      archivio.append(uscita.data(), uscita.size() - z.avail_out);
    } while (z.avail_out == 0);
  };
  comprimi(testa, Z_NO_FLUSH);
  for (std::size_t fatti = 0; fatti < n; fatti += pezzo.size()) comprimi(pezzo.substr(0, n - fatti), Z_NO_FLUSH);
  comprimi(coda, Z_FINISH);
  deflateEnd(&z);
  return archivio;
}

// A fresh rasolt-batch run, as a script runs it: its exit status, its output and its own peak
// memory in kilobytes (wait4's figure for the program alone, through picco_memoria).
struct Figlio {
  int esito = -1;
  long piccoKB = 0;
  std::string uscita;
};

Figlio EseguiFiglio(const std::vector<std::string>& argomenti, const test::CartellaTemporanea& t) {
  std::string comando = std::string(RASOLT_PICCO_MEMORIA_EXE) + " '" + (t / "picco.txt") + "' " + RASOLT_BATCH_EXE;
  for (const std::string& a : argomenti) comando += " '" + a + "'";
  comando += " >'" + (t / "uscita.txt") + "' 2>&1";
  Figlio f;
  const int stato = std::system(comando.c_str());
  f.esito = WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
  f.piccoKB = std::atol(LeggiByte(t / "picco.txt").c_str());
  f.uscita = LeggiByte(t / "uscita.txt");
  return f;
}

// Archives of a few hundred kilobytes that inflate to 300 MB, of one line or of short lines: each
// is refused, at once when its declared length says so, else as its member passes the size of a
// project file; nothing stays written, and the restoring program's memory stays far below what
// the archive inflates to.
TEST_F(ArchivioProgettoBatch, ArchiveBombsAreRefusedWritingNothingInLittleMemory) {
  constexpr std::size_t kEspanso = 300u << 20;
  ASSERT_EQ(EseguiBatch({"--home", t / "R", "--no-pause", "Anonimo"}, out, err), 0) << "the installation";
  const auto ripristina = [&](const std::string& archivio) {
    ScriviByte(t / "Bomba.z01", archivio);
    ScriviByte(t / "risposte.txt", t / "Bomba.z01\n");
    return EseguiFiglio(
        {"--home", t / "R", "--no-pause", "--answers", t / "risposte.txt", "Anonimo", "ripristina-compresso"}, t);
  };
  // A run that refuses a three-byte archive at once: the program's own memory without a restore.
  const Figlio base = ripristina("abc");
  ASSERT_EQ(base.esito, 1) << base.uscita;
  struct Caso {
    std::string motivo;
    std::optional<int32_t> dichiarata;  // the length the header says, when not the true one
    const char* messaggio;
  };
  const Caso casi[] = {
      {"x", std::nullopt, "la lunghezza dichiarata (314572861 byte) non è possibile"},
      {"x", 250 << 20, "Bomba.rsl supera il limite di 64 MB di un file di progetto"},
      {"1.5,2.5,3.5,4.5,5.5\r\n", 250 << 20, "Bomba.rsl supera il limite di 64 MB di un file di progetto"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.messaggio);
    const std::string archivio = Bomba(c.motivo, kEspanso, c.dichiarata);
    EXPECT_LT(archivio.size(), 1u << 20);
    const Figlio f = ripristina(archivio);
    EXPECT_EQ(f.esito, 1) << f.uscita;
    EXPECT_NE(f.uscita.find(c.messaggio), std::string::npos) << f.uscita;
    EXPECT_NE(f.uscita.find("Nessun file è stato scritto."), std::string::npos) << f.uscita;
    for (const auto& voce : std::filesystem::directory_iterator(Progetti())) ADD_FAILURE() << "written: " << voce.path();
#ifdef __SANITIZE_ADDRESS__
    // The sanitiser's own memory comes on top of the program's: what counts is what the restore
    // adds to a run that refuses at once.
    EXPECT_LT(f.piccoKB - base.piccoKB, 32 << 10) << "peak " << f.piccoKB << " KB, without a restore " << base.piccoKB;
#else
    EXPECT_LT(f.piccoKB, 200 << 10) << "peak " << f.piccoKB << " KB";
#endif
  }
}

// A projects folder that cannot be written: the message names the file and the cause, the run
// fails, and no archive or container is left behind.
TEST_F(ArchivioProgettoBatch, PackingIntoAReadOnlyFolderNamesTheFileAndTheCause) {
  ASSERT_EQ(Esegui("informazioni-sistema", ""), 0) << "the installation";
  const std::string cartella = t / "R/Es-Progetti";
  ScriviByte(t / "risposte.txt", "");
  int esito = 0;
  {
    test::CartellaInSolaLettura solaLettura(cartella);
    out.str("");
    esito = EseguiBatch({"--home", t / "R", "--no-pause", "--answers", t / "risposte.txt", "Es-Progetti/Casa-Nuova",
                         "archivia-compresso"},
                        out, err);
  }
  EXPECT_EQ(esito, 1) << out.str();
  EXPECT_NE(out.str().find(cartella + "/Casa-Nuova.x01"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("permesso negato"), std::string::npos) << out.str();
  EXPECT_FALSE(std::filesystem::exists(cartella + "/Casa-Nuova.z01"));
  EXPECT_FALSE(std::filesystem::exists(cartella + "/Casa-Nuova.x01"));
}

TEST_F(ArchivioProgettoBatch, PackingTheUnnamedProjectIsRefused) {
  EXPECT_EQ(Esegui("archivia-compresso", ""), 1);
  EXPECT_NE(out.str().find("non ha ancora un nome"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace rasolt
