#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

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

TEST_F(ArchivioProgettoBatch, PackingTheUnnamedProjectIsRefused) {
  EXPECT_EQ(Esegui("archivia-compresso", ""), 1);
  EXPECT_NE(out.str().find("non ha ancora un nome"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace rasolt
