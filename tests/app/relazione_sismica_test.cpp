// The seismic result chapters of the report on the shipped example projects, over the groups the
// seismic analysis writes: every chapter whose group the run completed is printed whole, with
// well-formed RTF and tables, and LibreOffice reads it. Each example runs twice, the second time
// with the D.M. 20.11.1987 checks chosen (option 3).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// The seismic chapters and the group each reads (per floor, or -1 for the whole building).
const std::vector<std::pair<int, std::pair<const char*, int>>> kCapitoliSismici = {
    {24, {"24", -1}}, {28, {"28", -1}}, {29, {"RE", -1}}, {31, {"31", 1}}, {32, {"32", 1}}, {33, {"33", 1}},
    {34, {"34", 1}},  {35, {"35", 1}},  {36, {"36", 1}},  {37, {"37", 1}}, {39, {"39", 1}}, {40, {"40", 1}},
    {41, {"41", 1}},  {42, {"42", 1}},  {43, {"43", 1}},  {45, {"44", 1}}, {46, {"44", 1}},
};

// When a chapter's group was written (on some floor) by a stage, the time of its last writing;
// nothing while every file is still the empty form the run starts from.
std::optional<std::filesystem::file_time_type> GruppoScritto(const Sessione& s, const char* codice, bool perPiano) {
  std::optional<std::filesystem::file_time_type> ultimo;
  for (int k = perPiano ? 1 : -1; k <= (perPiano ? s.modello.NumPiani() : -1); ++k) {
    const std::string percorso = ComponiPercorsoGruppo(s, codice, k);
    if (!EsisteFile(percorso)) continue;
    const std::vector<std::string> righe = test::Righe(test::LeggiByte(percorso));
    if (righe.size() < 2 || righe[1] == "-9999") continue;
    const auto t = std::filesystem::last_write_time(percorso);
    if (!ultimo || t > *ultimo) ultimo = t;
  }
  return ultimo;
}

TEST(RelazioneSismicaEsempi, ChaptersOfTheGroupsTheSeismicRunWrote) {
  for (const char* progetto : {"Casa-Nuova", "Casa-Esistente"})
    for (bool dm87 : {false, true}) {
      SCOPED_TRACE(std::string(progetto) + (dm87 ? " O3" : ""));
      test::Ambiente amb;
      Sessione& s = amb.s();
      s.PercorsoProgetti = s.PercorsoProgramma + "/Es-Progetti/";
      s.NomeProgetto = progetto;
      ASSERT_TRUE(CaricaProgetto(s));
      s.OpzioniCalcolo(3) = dm87;
      EseguiSismica(s);
      std::vector<std::pair<int, std::filesystem::file_time_type>> scritti;
      for (const auto& [capitolo, gruppo] : kCapitoliSismici)
        if (const auto t = GruppoScritto(s, gruppo.first, gruppo.second > 0)) scritti.push_back({capitolo, *t});
      // A run that stopped half-way leaves the group of the stage it stopped in incomplete: the
      // group written last is left out.
      std::filesystem::file_time_type ultimo{};
      for (const auto& c : scritti) ultimo = std::max(ultimo, c.second);
      std::vector<int> capitoli;
      for (const auto& [capitolo, t] : scritti)
        if (!s.RisultatiSismicaNonValidi || t < ultimo) capitoli.push_back(capitolo);
      if (capitoli.empty()) continue;
      for (int i = 0; i < kNumCapitoli; ++i) s.OpzioniStampa(i) = false;
      for (int c : capitoli) s.OpzioniStampa(c) = true;
      s.OpzioniStampa(kStampaDescrizioni) = true;
      s.RipetiStampa = true;
      s.NomeFileRelazione = "sismica";
      s.UltimoCodiceMostrato = 0;
      ScriviRelazione(s, false);
      EXPECT_EQ(s.UltimoCodiceMostrato, 0) << s.TestoMessaggio;
      const std::string rtf = s.PercorsoOutput + progetto + "/sismica.rtf";
      const std::string byte = test::LeggiByte(rtf);
      EXPECT_EQ(test::DifettoRtf(byte), "");
      EXPECT_EQ(test::DifettoTabelle(byte), "");
      if (capitoli.front() == 24) {
        EXPECT_TRUE(Contiene(byte, "FORZE SISMICHE"));
      }

      if (std::string(progetto) != "Casa-Nuova" || dm87) continue;
      if (std::system("command -v soffice >/dev/null 2>&1") != 0) continue;
      test::CartellaTemporanea t;
      ASSERT_TRUE(test::ConvertiInTesto({rtf}, t.Percorso()));
      const std::string testo = test::LeggiByte(t / "sismica.txt");
      const auto ha = [&](int c) { return std::find(capitoli.begin(), capitoli.end(), c) != capitoli.end(); };
      if (ha(24)) {
        EXPECT_TRUE(Contiene(testo, "FORZE SISMICHE")) << testo;
      }
      if (ha(29)) {
        EXPECT_TRUE(Contiene(testo, "CARATTERISTICHE SISMICHE DELL'EDIFICIO")) << testo;
      }
    }
}

}  // namespace
}  // namespace rasolt
