// The static result chapters of the report on the shipped example projects, over the groups the
// static analysis writes: every chapter whose groups the run produced is printed whole, with
// well-formed RTF and tables, and LibreOffice reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/esecuzione_batch.h"
#include "model/file_gruppi.h"
#include "model/progetto_carica.h"
#include "platform/cartelle.h"
#include "report/capitoli.h"
#include "report/relazione.h"
#include "shell/comandi/comandi_analisi.h"
#include "supporto/controllo_rtf.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

bool Contiene(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }

// The static chapters and the groups (code, floor) each reads.
const std::vector<std::pair<int, std::vector<std::pair<const char*, int>>>> kCapitoliStatici = {
    {11, {{"11", 0}, {"11", 1}}}, {12, {{"12", 1}}}, {13, {{"13", -1}, {"19", -1}}}, {14, {{"14", 1}}},
    {15, {{"15", 1}}},            {17, {{"13", -1}, {"17", -1}}}, {18, {{"18", -1}}}, {19, {{"19", -1}}},
    {20, {{"20", 1}}},            {21, {{"21", 1}}}, {22, {{"22", 1}}},
};

// The group was written by a stage: it exists and is not the empty form the run starts from.
bool GruppoScritto(const Sessione& s, const char* codice, int piano) {
  const std::string percorso = ComponiPercorsoGruppo(s, codice, piano);
  if (!EsisteFile(percorso)) return false;
  const std::vector<std::string> righe = test::Righe(test::LeggiByte(percorso));
  return righe.size() >= 2 && righe[1] != "-9999";
}

// LibreOffice's plain text of a report, or nothing without LibreOffice.
std::string TestoLibreOffice(const test::CartellaTemporanea& t, const std::string& rtf, const std::string& nome) {
  if (!test::ConvertiInTesto({rtf}, t.Percorso())) return {};
  return test::LeggiByte(t / (nome + ".txt"));
}

TEST(RelazioneStaticaEsempi, ChaptersOfTheGroupsTheStaticRunWrote) {
  for (const char* progetto : {"Casa-Nuova", "Casa-Esistente"}) {
    SCOPED_TRACE(progetto);
    test::Ambiente amb;
    Sessione& s = amb.s();
    s.PercorsoProgetti = s.PercorsoProgramma + "/Es-Progetti/";
    s.NomeProgetto = progetto;
    ASSERT_TRUE(CaricaProgetto(s));
    EseguiStatica(s);
    std::vector<int> capitoli;
    for (const auto& [capitolo, gruppi] : kCapitoliStatici) {
      bool scritti = true;
      for (const auto& [codice, piano] : gruppi) scritti = scritti && GruppoScritto(s, codice, piano);
      if (scritti) capitoli.push_back(capitolo);
    }
    // The run writes the loads, the floor totals and the D.M. 20.11.1987 checks at least.
    for (int c : {11, 12, 13, 14, 15, 17, 19, 20, 21, 22})
      EXPECT_NE(std::find(capitoli.begin(), capitoli.end(), c), capitoli.end()) << c;

    for (int i = 0; i < kNumCapitoli; ++i) s.OpzioniStampa(i) = false;
    for (int c : capitoli) s.OpzioniStampa(c) = true;
    s.OpzioniStampa(kStampaDescrizioni) = true;
    s.RipetiStampa = true;
    s.NomeFileRelazione = "statica";
    s.UltimoCodiceMostrato = 0;
    ScriviRelazione(s, false);
    EXPECT_EQ(s.UltimoCodiceMostrato, 0) << s.TestoMessaggio;
    const std::string rtf = s.PercorsoOutput + progetto + "/statica.rtf";
    const std::string byte = test::LeggiByte(rtf);
    EXPECT_EQ(test::DifettoRtf(byte), "");
    int tabelle = 0;
    EXPECT_EQ(test::DifettoTabelle(byte, &tabelle), "");
    EXPECT_GT(tabelle, 20);

    if (std::string(progetto) != "Casa-Nuova") continue;
    if (std::system("command -v soffice >/dev/null 2>&1") != 0) continue;
    test::CartellaTemporanea t;
    const std::string testo = TestoLibreOffice(t, rtf, "statica");
    EXPECT_TRUE(Contiene(testo, "D.M.20.11.1987: VERIFICA STATICA A TAGLIO - Piano 1")) << testo;
    EXPECT_TRUE(Contiene(testo, "CARICHI DEI SOLAI di Fondazione"));
    EXPECT_TRUE(Contiene(testo, "ANALISI STATICA FONDAZIONI"));
    EXPECT_TRUE(Contiene(testo, "lungo l'altezza delle pareti")) << "the second table of chapter 15";
    EXPECT_TRUE(Contiene(testo, "dimensionamento semplificato del D.M. 20.11.1987")) << "a method description";
  }
}

// The batch verbs one after the other: statica, then stampa of the static group, whose chapters
// the run's results enable.
TEST(RelazioneStaticaEsempi, BatchStaticThenPrint) {
  test::CartellaTemporanea t;
  const std::string home = t / "R";
  {
    std::ofstream f(t / "risposte.txt");
    f << "10\nstatica\n";
  }
  const test::Esecuzione e = test::EseguiRasoltBatch(
      {"--home", home, "--no-pause", "--answers", t / "risposte.txt", "Es-Progetti/Casa-Nuova", "statica", "stampa"});
  ASSERT_EQ(e.esito, 0) << e.uscita;
  EXPECT_TRUE(std::filesystem::exists(home + "/Es-Progetti/Casa-Nuova.ast"));
  const std::string byte = test::LeggiByte(home + "/Output/Casa-Nuova/statica.rtf");
  EXPECT_EQ(test::DifettoRtf(byte), "");
  EXPECT_EQ(test::DifettoTabelle(byte), "");
  EXPECT_TRUE(Contiene(byte, "D.M.20.11.1987: VERIFICA STATICA A TAGLIO - Piano 1"));
}

}  // namespace
}  // namespace rasolt
