#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch.h"
#include "app/comandi.h"
#include "model/annulla.h"
#include "platform/cartelle.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::LeggiByte;

// The lines of a project file but line 1 (the date it was written), lines 4 to 7 (the system
// that wrote it) and the print options: opening a project rebuilds the check matrix, which
// ticks the report chapters of the checks that apply.
std::vector<std::string> RigheStabili(const std::string& byte) {
  std::vector<std::string> righe;
  std::size_t inizio = 0;
  bool stampa = false;
  for (int n = 1; inizio < byte.size(); ++n) {
    std::size_t fine = byte.find("\r\n", inizio);
    if (fine == std::string::npos) fine = byte.size();
    const std::string riga = byte.substr(inizio, fine - inizio);
    if (riga == "PARAMETRI DI STAMPA") stampa = true;
    if (riga == "GESTIONE INTERVENTI") stampa = false;
    if (n != 1 && (n < 4 || n > 7) && !stampa) righe.push_back(riga);
    inizio = fine + 2;
  }
  return righe;
}

std::string Spedito(const std::string& nome) {
  return LeggiByte(std::string(RASOLT_SHIPPED_DATA) + "/Progetti/Es-Progetti/" + nome + ".rsl");
}

struct Esecuzione {
  int esito = -1;
  std::string uscita;
};

Esecuzione Esegui(const std::vector<std::string>& argomenti) {
  std::ostringstream out, err;
  Esecuzione e;
  e.esito = EseguiBatch(argomenti, out, err);
  e.uscita = out.str() + err.str();
  return e;
}

bool Contiene(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }

// The README's run command, on the built program and a fresh home.
TEST(BatchProgetto, TheExampleProjectOpensAndSavesOnAFreshHome) {
  test::CartellaTemporanea t;
  const std::string home = t / "Rasolt";
  const std::string comando = std::string(RASOLT_BATCH_EXE) + " --home '" + home +
                              "' --no-pause Es-Progetti/Casa-Nuova.rsl salva 2>&1";
  FILE* p = ::popen(comando.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string uscita;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) uscita.append(buffer, n);
  const int stato = ::pclose(p);
  ASSERT_TRUE(WIFEXITED(stato));
  EXPECT_EQ(WEXITSTATUS(stato), 0) << uscita;

  const std::string file = home + "/Es-Progetti/Casa-Nuova.rsl";
  const std::string attesa = "STATO Apertura file " + home + "/Es-Progetti/Casa-Nuova in corso.\n"
                             "STATO E' stato aperto il file " + file + "\n"
                             "STATO \n";
  EXPECT_EQ(uscita, attesa + "STATO Archiviazione file Rasolt in corso. \n"
                        "STATO E' stato archiviato il file " + file + "\n"
                        "STATO \n");
  EXPECT_TRUE(RigheStabili(LeggiByte(file)) == RigheStabili(Spedito("Casa-Nuova")));
}

TEST(BatchProgetto, ProjectsAreTakenFromTheInstallationsProjectFolders) {
  test::CartellaTemporanea t;
  const std::string home = t / "R";
  // A first run prepares the installation; a project of the user's own folder is then opened by
  // its name alone.
  ASSERT_EQ(Esegui({"--home", home, "--no-pause", "Es-Progetti/Casa-Esistente"}).esito, 0);
  std::filesystem::copy_file(home + "/Es-Progetti/Casa-Esistente.rsl", home + "/Progetti/Mia.rsl");
  struct Caso {
    std::string progetto;
    std::string salvato;  // the file "salva" writes, from the home
  };
  for (const Caso& c : {Caso{"Es-Progetti/Casa-Esistente", "/Es-Progetti/Casa-Esistente.rsl"},
                        Caso{home + "/Es-Progetti/Casa-Nuova.rsl", "/Es-Progetti/Casa-Nuova.rsl"},
                        Caso{"Es-Progetti/./Casa-Nuova.RSL", "/Es-Progetti/Casa-Nuova.rsl"},
                        Caso{"Mia", "/Progetti/Mia.rsl"}, Caso{"Mia.rsl", "/Progetti/Mia.rsl"}}) {
    SCOPED_TRACE(c.progetto);
    const Esecuzione e = Esegui({"--home", home, "--no-pause", c.progetto, "salva"});
    EXPECT_EQ(e.esito, 0) << e.uscita;
    EXPECT_TRUE(Contiene(e.uscita, "STATO E' stato archiviato il file " + home + c.salvato)) << e.uscita;
    EXPECT_FALSE(Contiene(e.uscita, "MESSAGGIO")) << e.uscita;
  }
}

TEST(BatchProgetto, RefusedProjectsAreReportedAndTheTemplateIsOpenInstead) {
  test::CartellaTemporanea t;
  const std::string home = t / "R";
  ASSERT_EQ(Esegui({"--home", home, "--no-pause", "Anonimo"}).esito, 0);
  std::filesystem::create_directories(t / "Altrove");
  std::filesystem::copy_file(home + "/Es-Progetti/Casa-Nuova.rsl", t / "Altrove/Casa.rsl");
  struct Caso {
    std::string progetto;
    std::string messaggio;
  };
  const std::string fuori = "] Il file scelto non si trova in una delle cartelle dei progetti";
  const std::string tipo = "] Tipo di file non riconosciuto";
  for (const Caso& c : {Caso{t / "Altrove/Casa.rsl", fuori}, Caso{"Es-Progetti/../Casa-Nuova.rsl", fuori},
                        Caso{"Es-Progetti/../../Altrove/Casa.rsl", fuori}, Caso{"Files/Def-New.rsl", fuori},
                        Caso{"Es-Progetti/Casa-Nuova.dxf", tipo}, Caso{"Casa.txt", tipo},
                        Caso{"Manca", "Errore di Sistema n. 53"}}) {
    SCOPED_TRACE(c.progetto);
    const Esecuzione aperto = Esegui({"--home", home, "--no-pause", c.progetto});
    EXPECT_EQ(aperto.esito, 1) << aperto.uscita;
    EXPECT_TRUE(Contiene(aperto.uscita, c.messaggio)) << aperto.uscita;
    // What stays open is the unnamed project: saving it asks for a name, and none is given.
    const Esecuzione salvato = Esegui({"--home", home, "--no-pause", c.progetto, "salva"});
    EXPECT_EQ(salvato.esito, 0);
    EXPECT_TRUE(Contiene(salvato.uscita, "FILE [Salva con nome] -> <annulla>")) << salvato.uscita;
  }
  EXPECT_FALSE(std::filesystem::exists(home + "/Progetti/Anonimo.rsl"));
  EXPECT_FALSE(std::filesystem::exists(home + "/Progetti/Manca.rsl"));
}

TEST(BatchProgetto, OpeningSwitchesTheProjectsFolderAndTakesTheFirstSnapshot) {
  test::Ambiente amb;
  Sessione& s = amb.s();
  s.PosizioneAnnulla = 5;
  ApriProgettoBatch(s, "Es-Progetti/Casa-Nuova.rsl");
  EXPECT_EQ(s.UltimoCodiceMostrato, 0);
  EXPECT_EQ(s.NomeProgetto, "Casa-Nuova");
  EXPECT_EQ(s.PercorsoProgetti, s.PercorsoProgramma + "/Es-Progetti/");
  EXPECT_EQ(s.modello.NumPiani(), 2);
  EXPECT_EQ(s.PosizioneAnnulla, 1);
  EXPECT_EQ(s.NumSalvataggiAnnulla, 1);
  EXPECT_TRUE(EsisteFile(s.PercorsoServizio + NomeIstantanea(1) + ".rsl"));
  EXPECT_FALSE(s.ProgettoModificato);

  ApriProgettoBatch(s, "aNoNiMo");
  EXPECT_EQ(s.UltimoCodiceMostrato, 0);
  EXPECT_EQ(s.NomeProgetto, "Anonimo");
  EXPECT_EQ(s.modello.NumPareti(), 1);
  EXPECT_TRUE(s.RisultatiStaticaNonValidi);
}

}  // namespace
}  // namespace rasolt
