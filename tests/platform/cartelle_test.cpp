/*
 * Checks how the home folder is chosen, how a home shortcut at the start of a path is expanded,
 * and how a first start creates the folders and fills them from the supplied data. The first two
 * depend on process-wide environment variables read again at each call, so the order of setenv and
 * unsetenv within a test decides the result. The file tests work on real files in temporary
 * folders.
 */
#include "platform/cartelle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::CartellaTemporanea;
using test::LeggiByte;
using test::ScriviByte;

TEST(Cartelle, HomeFromArgumentEnvironmentOrHomeFolder) {
  EXPECT_EQ(CartellaInstallazione(std::string("/tmp/x/")), "/tmp/x/");
  ::setenv("RASOLT_HOME", "/tmp/da-ambiente", 1);
  EXPECT_EQ(CartellaInstallazione(std::nullopt), "/tmp/da-ambiente");
  ::unsetenv("RASOLT_HOME");
  ::setenv("HOME", "/tmp/casa", 1);
  // Only the fallback from HOME gets a folder name appended; the argument and RASOLT_HOME are used
  // whole.
  EXPECT_EQ(CartellaInstallazione(std::nullopt), "/tmp/casa/Rasolt");
}

TEST(Cartelle, HomeAtTheStartOfAPathIsExpanded) {
  const char* prima = std::getenv("HOME");
  // Copied to a string because the pointer from getenv may no longer be valid once setenv changes
  // the variable.
  const std::string casa = prima ? prima : "";
  ::setenv("HOME", "/home/ing", 1);
  // A shortcut is replaced only when a slash or the end of the path follows it, so ~altro and
  // $HOMEPATH stay as they are.
  const struct {
    const char* percorso;
    const char* atteso;
  } casi[] = {
      {"~/Rasolt/Es-Progetti/Casa.rsl", "/home/ing/Rasolt/Es-Progetti/Casa.rsl"},
      {"$HOME/Rasolt/Casa.rsl", "/home/ing/Rasolt/Casa.rsl"},
      {"${HOME}/Casa.rsl", "/home/ing/Casa.rsl"},
      {"~", "/home/ing"},
      {"~altro/Casa.rsl", "~altro/Casa.rsl"},
      {"$HOMEPATH/Casa.rsl", "$HOMEPATH/Casa.rsl"},
      {"/dati/~/Casa.rsl", "/dati/~/Casa.rsl"},
      {"Casa.rsl", "Casa.rsl"},
      {"", ""},
  };
  for (const auto& c : casi) EXPECT_EQ(EspandiCasa(c.percorso), c.atteso) << c.percorso;
  ::unsetenv("HOME");
  EXPECT_EQ(EspandiCasa("~/Casa.rsl"), "~/Casa.rsl");
  if (prima) ::setenv("HOME", casa.c_str(), 1);
}

TEST(Cartelle, FirstStartFillsFilesWithoutOverwriting) {
  CartellaTemporanea dati, home;
  std::filesystem::create_directories(dati / "Files");
  std::filesystem::create_directories(dati / "Progetti/Es-Progetti");
  ScriviByte(dati / "Files/Errori.txt", "nuovo");
  ScriviByte(dati / "Files/Sol.std", "libreria");
  ScriviByte(dati / "Progetti/Es-Progetti/Casa.rsl", "progetto");
  std::filesystem::create_directories(home / "R/Files");
  // This file exists before the preparation and differs from the supplied one, so reading it
  // afterwards shows which of the two was kept.
  ScriviByte(home / "R/Files/Sol.std", "modificata dall'utente");

  const Cartelle c = PreparaCartelle(home / "R", dati.Percorso());
  EXPECT_EQ(c.PercorsoProgetti, home / "R/Progetti/");
  for (const char* sotto : {"Progetti", "Es-Apprendi", "Es-Progetti", "Es-Validazione", "Output", "Servizio",
                            "Files", "Manuali"})
    EXPECT_TRUE(EsisteCartella(home / ("R/" + std::string(sotto)))) << sotto;
  EXPECT_EQ(LeggiByte(c.PercorsoFiles + "Errori.txt"), "nuovo");
  EXPECT_EQ(LeggiByte(c.PercorsoFiles + "Sol.std"), "modificata dall'utente");
  // The supplied Es-Progetti lies inside Progetti, while in the home folder it stands beside it.
  EXPECT_EQ(LeggiByte(home / "R/Es-Progetti/Casa.rsl"), "progetto");
}

TEST(Cartelle, FileHelpers) {
  CartellaTemporanea t;
  const std::string a = t / "a.txt";
  ScriviByte(a, "x");
  std::filesystem::permissions(a, std::filesystem::perms::owner_read);
  EXPECT_TRUE(SolaLettura(a));
  EXPECT_TRUE(CopiaFile(a, t / "b.txt"));
  EXPECT_EQ(LeggiByte(t / "b.txt"), "x");
  CancellaFile(a);  // read-only files are deleted too
  EXPECT_FALSE(EsisteFile(a));
  CancellaFile(a);  // a missing file is no error
  EXPECT_FALSE(CopiaFile(a, t / "c.txt"));
}

TEST(Cartelle, PlainNames) {
  // Dots within a name are accepted; a slash of either kind, or a name that is only "." or "..",
  // could lead out of the folder it is joined to.
  for (const char* buono : {"Casa", "my_proj_v2", "a.b"}) EXPECT_TRUE(NomeSemplice(buono)) << buono;
  for (const char* cattivo : {"", ".", "..", "../x", "a/b", "a\\b", "/etc"}) EXPECT_FALSE(NomeSemplice(cattivo)) << cattivo;
}

}  // namespace
}  // namespace rasolt
