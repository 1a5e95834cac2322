// What a program stopped by force leaves behind, removed at the next start and at the next open of
// the project; projects and the user's own files stay.
#include "model/residui.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/progetto_carica.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

namespace fs = std::filesystem;
using test::ScriviByte;

// A leftover is recognised from its name alone, so no file is created here. The pairs mark where
// the match must stop: "Casa.x01" counts and "Casa.x011" does not, "_$Esperto.rsl" counts and
// "_$Esperto_Mio.rsl" does not, and a bare "~tmp" with no file name before it is kept.
TEST(Residui, TemporaryNames) {
  struct Caso {
    const char* nome;
    bool residuo;
  };
  for (const Caso& c : {Caso{"Casa.rsl.~tmp", true}, Caso{"Casa.ast.~tmp", true}, Caso{"Casa.rsl.~z01", true},
                        Caso{"Casa.x01", true}, Caso{"_$Esperto.rsl", true}, Caso{"_$Esperto.asm", true},
                        Caso{"Casa.rsl", false}, Caso{"Casa.z01", false}, Caso{"Casa_Esperto.rsl", false},
                        Caso{"_$Esperto_Mio.rsl", false}, Caso{"~tmp", false}, Caso{"Casa.x011", false}})
    EXPECT_EQ(NomeResiduo(c.nome), c.residuo) << c.nome;
}

TEST(Residui, StartEmptiesTheWorkingFolderAndTheProjectFoldersLeftovers) {
  test::Ambiente amb;
  Sessione& s = amb.s();
  const std::string servizio = s.PercorsoServizio;
  ScriviByte(servizio + "$0001.rsl", "x");
  ScriviByte(servizio + "$0002.rsl", "x");
  fs::create_directories(servizio + "Casa");
  ScriviByte(servizio + "Casa/Pc.txt", "x");
  // This folder holds both a file and a subfolder: the cleanup takes a.txt but leaves the folder
  // and Dentro/b.txt, while "Casa", which holds a single file, goes whole.
  fs::create_directories(servizio + "Altro/Dentro");
  ScriviByte(servizio + "Altro/a.txt", "x");
  ScriviByte(servizio + "Altro/Dentro/b.txt", "x");
  // The expert system's working folders go whole, those of its workers with them.
  fs::create_directories(servizio + "_$Esperto_Lavoratore2/Progetti");
  ScriviByte(servizio + "_$Esperto_Lavoratore2/Progetti/_$Esperto.ast", "x");
  fs::create_directories(servizio + "_$Esperto/sotto");
  // A link to a folder outside: the link goes, what it points to stays.
  test::CartellaTemporanea fuori;
  ScriviByte(fuori / "mio.txt", "x");
  // The name alone would make this file a leftover, so it also shows that the cleanup does not
  // walk through the link and apply its rules on the other side.
  ScriviByte(fuori / "Altrove.rsl.~tmp", "x");
  fs::create_directory_symlink(fuori.Percorso(), servizio + "Collegamento");

  const std::string progetti = s.PercorsoProgramma + "/Progetti/";
  const std::string esempi = s.PercorsoProgramma + "/Es-Progetti/";
  // Both project folders are covered, the one for the user's projects and the one for the
  // examples.
  for (const std::string& f : {progetti + "Casa.rsl.~tmp", progetti + "Casa.x01", progetti + "Casa.asm.~z01",
                               progetti + "_$Esperto.rsl", progetti + "_$Esperto.ast", esempi + "Casa-Nuova.ast.~tmp"})
    ScriviByte(f, "x");
  // These names sit close to the removed ones: the same project with other extensions, and names
  // that merely contain "Esperto".
  for (const std::string& f : {progetti + "Casa.rsl", progetti + "Casa.ast", progetti + "Casa.z01",
                               progetti + "Casa_Esperto.rsl", progetti + "_$Esperto_Mio.rsl"})
    ScriviByte(f, "x");
  // A folder carrying a leftover's name must survive, because the rule for the project folders
  // concerns files.
  fs::create_directories(progetti + "Cartella.x01");

  CancellazioneIniziale(s);
  for (const std::string& f :
       {servizio + "$0001.rsl", servizio + "$0002.rsl", servizio + "Casa", servizio + "Altro/a.txt",
        servizio + "_$Esperto_Lavoratore2", servizio + "_$Esperto", progetti + "Casa.rsl.~tmp", progetti + "Casa.x01",
        progetti + "Casa.asm.~z01", progetti + "_$Esperto.rsl", progetti + "_$Esperto.ast",
        esempi + "Casa-Nuova.ast.~tmp"})
    EXPECT_FALSE(fs::exists(f)) << f;
  // fs::exists would follow the link and answer for its target; is_symlink asks about the entry in
  // the working folder itself.
  EXPECT_FALSE(fs::is_symlink(servizio + "Collegamento"));
  EXPECT_TRUE(fs::exists(servizio + "Altro/Dentro/b.txt")) << "a folder holding a folder stays";
  for (const std::string& f : {progetti + "Casa.rsl", progetti + "Casa.ast", progetti + "Casa.z01",
                               progetti + "Casa_Esperto.rsl", progetti + "_$Esperto_Mio.rsl", progetti + "Cartella.x01",
                               fuori / "mio.txt", fuori / "Altrove.rsl.~tmp"})
    EXPECT_TRUE(fs::exists(f)) << f;
}

// A project opened from a folder outside the installation takes its own leftovers with it, and
// only those.
TEST(Residui, OpeningAProjectRemovesItsOwnLeftovers) {
  test::Ambiente amb;
  Sessione& s = amb.s();
  test::CartellaTemporanea fuori;
  const std::string cartella = fuori.Percorso() + "/";
  // A real project is copied because the cleanup is checked through CaricaProgetto, which must
  // succeed for the test to go on.
  fs::copy_file(s.PercorsoProgramma + "/Es-Progetti/Casa-Nuova.rsl", cartella + "Casa-Nuova.rsl");
  // The first four names are the project's own name plus a leftover ending. The other four must
  // stay: "Casa-Nuova_Esperto.rsl.~tmp" would be lost if names were matched by prefix, and
  // "_$Esperto.rsl" is removed at program start but not when a project is opened.
  for (const char* f : {"Casa-Nuova.rsl.~tmp", "Casa-Nuova.asm.~tmp", "Casa-Nuova.x01", "Casa-Nuova.ast.~z01",
                        "Altra.rsl.~tmp", "Altra.x01", "_$Esperto.rsl", "Casa-Nuova_Esperto.rsl.~tmp"})
    ScriviByte(cartella + f, "x");
  // The path keeps its trailing slash, since this test builds file names by appending directly to
  // it.
  s.PercorsoProgetti = cartella;
  s.NomeProgetto = "Casa-Nuova";
  ASSERT_TRUE(CaricaProgetto(s));
  for (const char* f : {"Casa-Nuova.rsl.~tmp", "Casa-Nuova.asm.~tmp", "Casa-Nuova.x01", "Casa-Nuova.ast.~z01"})
    EXPECT_FALSE(fs::exists(cartella + f)) << f;
  for (const char* f : {"Casa-Nuova.rsl", "Altra.rsl.~tmp", "Altra.x01", "_$Esperto.rsl", "Casa-Nuova_Esperto.rsl.~tmp"})
    EXPECT_TRUE(fs::exists(cartella + f)) << f;
}

}  // namespace
}  // namespace rasolt
