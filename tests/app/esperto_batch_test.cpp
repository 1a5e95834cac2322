// The expert system's run in the batch front end, end to end on the shipped Casa-Esistente and
// its three intervention proposals.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/esecuzione_batch.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

namespace fs = std::filesystem;
using test::Esecuzione;

bool Contiene(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }

// The seismic analysis, then the expert system answered "Si" (no message code: exit status 0):
// the .ase holds the initial state (8 numbers) and a line of 13 for each chosen intervention; the
// chosen configuration is a project with its own seismic results (about ten analyses in all, the
// slowest test of the batch); nothing of the working copy is left and the user's project is the
// last one opened.
TEST(EspertoBatch, RunsOnTheExistingHouse) {
  test::CartellaTemporanea t;
  const std::string home = t / "R";
  const std::string progetti = home + "/Es-Progetti/";
  const std::string risposte = t / "risposte.txt";
  test::ScriviByte(risposte, "Si\nSi\nNo\n");
  const Esecuzione e = test::EseguiRasoltBatch(
      {"--home", home, "--no-pause", "--answers", risposte, "Es-Progetti/Casa-Esistente", "sismica", "esperto"});
  EXPECT_EQ(e.esito, 0) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, " [ 2 globali, e 1 sulle pareti ] : ")) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "STATO Sistema Esperto: è stata eseguita l'Analisi degli Interventi.\n")) << e.uscita;

  const auto righe = test::Righe(test::LeggiByte(progetti + "Casa-Esistente.ase"));
  ASSERT_FALSE(righe.empty());
  EXPECT_EQ(std::count(righe[0].begin(), righe[0].end(), ','), 7) << righe[0];
  for (std::size_t i = 1; i < righe.size(); ++i)
    EXPECT_EQ(std::count(righe[i].begin(), righe[i].end(), ','), 12) << righe[i];
  // Two-way slabs (global kind 11, proposal 2), then the transverse stiffness (global kind 5,
  // proposal 1), both for the in-plane coefficient.
  ASSERT_EQ(righe.size(), 3u);
  EXPECT_EQ(righe[1].rfind("1,1,2,0,11,", 0), 0u) << righe[1];
  EXPECT_EQ(righe[2].rfind("2,1,1,0,5,", 0), 0u) << righe[2];
  EXPECT_TRUE(Contiene(e.uscita, " Tempo massimo residuo stimato: ")) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, " Sono stati scelti 2 interventi migliorativi. ")) << e.uscita;
  EXPECT_TRUE(fs::exists(progetti + "Casa-Esistente_Esperto.rsl"));
  EXPECT_TRUE(fs::exists(progetti + "Casa-Esistente_Esperto.asm"));
  EXPECT_TRUE(fs::exists(home + "/Output/Casa-Esistente/Risultati_Esperto.rtf"));

  for (const std::string& p : {progetti + "_$Esperto.rsl", progetti + "_$Esperto.ast", progetti + "_$Esperto.asm",
                               home + "/Servizio/_$Esperto", home + "/Output/_$Esperto", home + "/Servizio/_$Proposte.txt"})
    EXPECT_FALSE(fs::exists(p)) << p;
  // The last project opened is the user's.
  const std::size_t ultima = e.uscita.rfind("STATO E' stato aperto il file ");
  ASSERT_NE(ultima, std::string::npos);
  const std::string riga = e.uscita.substr(ultima, e.uscita.find('\n', ultima) - ultima);
  EXPECT_EQ(riga, "STATO E' stato aperto il file " + progetti + "Casa-Esistente.rsl");
}

// What a run leaves that its results are: the .ase, the chosen configuration and its results,
// the results report; and what it printed, the times of day and durations aside, with the
// installation's path made neutral.
struct EsitoEsperto {
  std::string uscita;
  std::vector<std::pair<std::string, std::string>> file;
};

EsitoEsperto EspertoConLavoratori(const test::CartellaTemporanea& t, const std::string& lavoratori) {
  const std::string home = t / ("R" + lavoratori);
  const std::string risposte = t / "risposte.txt";
  test::ScriviByte(risposte, "Si\nSi\nNo\n");
  const Esecuzione e = test::EseguiRasoltBatch({"--home", home, "--no-pause", "--lavoratori", lavoratori, "--answers",
                                                risposte, "Es-Progetti/Casa-Esistente", "sismica", "esperto"});
  EXPECT_EQ(e.esito, 0) << e.uscita;
  EsitoEsperto r;
  std::size_t inizio = 0;
  while (inizio < e.uscita.size()) {
    std::size_t fine = e.uscita.find('\n', inizio);
    if (fine == std::string::npos) fine = e.uscita.size();
    std::string riga = e.uscita.substr(inizio, fine - inizio);
    inizio = fine + 1;
    if (Contiene(riga, "Tempo ") || Contiene(riga, " alle ore ")) continue;
    for (std::size_t p; (p = riga.find(home)) != std::string::npos;) riga.replace(p, home.size(), "HOME");
    r.uscita += riga + "\n";
  }
  const std::string progetti = home + "/Es-Progetti/";
  const std::string uscita = home + "/Output/";
  for (const std::string& f :
       {progetti + "Casa-Esistente.ase", progetti + "Casa-Esistente_Esperto.rsl",
        progetti + "Casa-Esistente_Esperto.ast", progetti + "Casa-Esistente_Esperto.asm",
        uscita + "Casa-Esistente_Esperto/Scheda3.rtf", uscita + "Casa-Esistente_Esperto/Scheda3C.rtf",
        uscita + "Casa-Esistente_Esperto/Scheda4C.rtf"}) {
    EXPECT_TRUE(fs::exists(f)) << f;
    std::string byte = fs::exists(f) ? test::LeggiByte(f) : "";
    if (f.ends_with(".rsl")) {
      std::string stabili;
      for (const std::string& riga : test::RigheStabili(byte)) stabili += riga + "\n";
      byte = stabili;
    }
    r.file.emplace_back(f.substr(home.size()), byte);
  }
  return r;
}

// The trials of each pass on two workers at once give what they give one after the other: the same
// choices, files and messages in the same order.
TEST(EspertoBatch, TwoWorkersGiveTheSerialRun) {
  test::CartellaTemporanea t;
  const EsitoEsperto serie = EspertoConLavoratori(t, "1");
  const EsitoEsperto parallelo = EspertoConLavoratori(t, "2");
  EXPECT_EQ(parallelo.uscita, serie.uscita);
  ASSERT_EQ(parallelo.file.size(), serie.file.size());
  for (std::size_t i = 0; i < serie.file.size(); ++i) {
    EXPECT_EQ(parallelo.file[i].first, serie.file[i].first);
    EXPECT_TRUE(parallelo.file[i].second == serie.file[i].second) << serie.file[i].first;
  }
  // Two interventions chosen, each pass of two trials or more run on both workers.
  EXPECT_EQ(test::Righe(serie.file[0].second).size(), 3u);
}

TEST(EspertoBatch, WorkersMustBeAWholeNumberFromOne) {
  for (const char* n : {"0", "-2", "due", ""}) {
    const Esecuzione e = test::EseguiRasoltBatch({"--lavoratori", n, "Es-Progetti/Casa-Esistente", "esperto"});
    EXPECT_EQ(e.esito, 2) << n;
    EXPECT_TRUE(Contiene(e.uscita, "--lavoratori vuole un numero intero")) << e.uscita;
  }
}

}  // namespace
}  // namespace rasolt
