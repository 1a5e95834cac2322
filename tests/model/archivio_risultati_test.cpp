/*
 * Packs the per-floor group files of an analysis into one bundle per kind of analysis, unpacks
 * them again and checks that the groups come back byte for byte. The fixture sets up a small
 * building and its group files, which the Genera functions gather into .ast and .asm and
 * EstraiFileRisultati spreads out again. The other tests cover bundles that are absent, damaged or
 * made for a different model, and the deletion of bundles marked out of date. The model matters
 * throughout, since a bundle is accepted only if it fits the floors and foundations of the
 * project.
 */
#include "model/archivio_risultati.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "model/file_gruppi.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

namespace fs = std::filesystem;
using test::LeggiByte;
using test::ScriviByte;

// Every file of a folder with its bytes.
std::map<std::string, std::string> Contenuto(const std::string& cartella) {
  std::map<std::string, std::string> m;
  // A missing folder counts as empty, so tests can call this after removing the groups folder.
  if (!fs::is_directory(cartella)) return m;
  for (const auto& f : fs::directory_iterator(cartella)) m[f.path().filename().string()] = LeggiByte(f.path().string());
  return m;
}

class ArchivioRisultati : public ::testing::Test {
 protected:
  void SetUp() override { s().NomeProgetto = "Prova"; }
  Sessione& s() { return amb.s(); }

  // A building of n floors whose floor 0 has two slabs and one foundation, and the group files
  // of a run: each group holds lines of its own, some groups stay empty.
  void PreparaRisultati(int n) {
    Modello& m = s().modello;
    m.Edificio.NumPiani = static_cast<int16_t>(n);
    m.Piani.Ridimensiona(n);
    m.Piani(0).NumSolai = 2;
    m.Piani(0).PrimoSolaio = 1;
    m.Piani(0).UltimoSolaio = 2;
    // First 3 and last 2 make an empty range: the upper floors have no slabs, and the two slabs of
    // floor 0 are the only ones.
    for (int k = 1; k <= n; ++k) {
      m.Piani(k).PrimoSolaio = 3;
      m.Piani(k).UltimoSolaio = 2;
    }
    m.Fondazioni.Ridimensiona(1);
    // Has to come before the loop below, which fills only the group files it finds in the folder.
    InizializzaFileGruppi(s());
    {
      // Three lines to match the model: one for each of the two slabs and one for the foundation.
      // The comma inside the quoted name must not be taken for a separator.
      ScrittoreGruppo g(s(), "11", 0);
      g.Intero(1).Singolo(2.5).FineRiga();
      g.Intero(2).Singolo(-0.125).FineRiga();
      g.Testo("F1, nord").Lungo(100000).FineRiga();
      g.Chiudi();
    }
    int i = 0;
    // The names come sorted from the map, so i, and with it the choice of groups left empty, is
    // the same at every run. The map is a copy, so writing the files does not disturb the loop.
    for (const auto& [nome, byte] : Contenuto(CartellaGruppi(s()))) {
      if (++i % 3 == 0 || nome == "1100.txt") continue;  // every third group stays empty
      const std::string codice = nome.substr(0, 2);  // every code has two characters
      // An eight-character name carries a floor: 1101.txt is group 11 of floor 1. A shorter one
      // belongs to the whole building, marked by -1.
      const int piano = nome.size() == 8 ? std::stoi(nome.substr(2, 2)) : -1;
      ScrittoreGruppo g(s(), codice, piano);
      // The contents are meant to be awkward: a bare PIANO line resembles the bundle's own floor
      // titles, the fractions have no exact decimal form, and the text holds accents, a comma and
      // quotes.
      g.Riga("CDC 5");
      g.Intero(i).Singolo(i / 7.0).Doppio(1.0 / 3.0).Testo("àè, \"x\"").FineRiga();
      g.Riga("PIANO");
      g.Intero(-9999).FineRiga();
      g.Chiudi();
    }
  }
  std::string Cartella() { return CartellaGruppi(s()); }
  std::string Percorso(const char* estensione) { return PercorsoRisultati(s(), "Prova", estensione); }

  test::Ambiente amb;
};

TEST_F(ArchivioRisultati, OneFloorStaticBundleLayout) {
  PreparaRisultati(1);
  GeneraFileRisultatiStatica(s());

  LettoreTesto f = LettoreTesto::DaFile(Percorso(".ast"));
  std::vector<std::string> righe;
  while (!f.FineFile()) righe.push_back(f.LeggiRiga());
  ASSERT_GE(righe.size(), 7u);
  EXPECT_EQ(righe[0], "Analisi Statica RSL Versione 201204");
  EXPECT_EQ(righe[1], "PIANO 1");
  EXPECT_EQ(righe[2], "GRUPPO 11");
  // The third and last line of floor 0's group; the title that follows opens the same group for
  // floor 1. That is why GRUPPO 11 appears twice in the list below, and both stand under PIANO 1.
  EXPECT_EQ(righe[5], "\"F1, nord\",100000");
  EXPECT_EQ(righe[6], "GRUPPO 11");
  std::vector<std::string> titoli;
  // The space after PIANO keeps out the bare PIANO lines that the fixture writes inside the
  // groups.
  for (const auto& r : righe)
    if (r.rfind("GRUPPO ", 0) == 0 || r == "ALTRI RISULTATI" || r.rfind("PIANO ", 0) == 0) titoli.push_back(r);
  const std::vector<std::string> attesi = {"PIANO 1",   "GRUPPO 11", "GRUPPO 11", "GRUPPO 12", "GRUPPO 14",
                                           "GRUPPO 15", "GRUPPO 20", "GRUPPO 21", "GRUPPO 22", "ALTRI RISULTATI",
                                           "GRUPPO 13", "GRUPPO 17", "GRUPPO 18", "GRUPPO 19", "GRUPPO RV"};
  EXPECT_EQ(titoli, attesi);
}

TEST_F(ArchivioRisultati, PackingThenUnpackingGivesByteIdenticalGroups) {
  for (int n : {1, 3}) {
    SCOPED_TRACE(n);
    fs::remove_all(Cartella());
    PreparaRisultati(n);
    const auto prima = Contenuto(Cartella());
    GeneraFileRisultatiStatica(s());
    GeneraFileRisultatiSismica(s());
    // With the groups gone, whatever is found after unpacking can only come from the bundles.
    fs::remove_all(Cartella());
    // Set by hand, to show that unpacking clears it.
    s().CapitoliRelazioneScritti = true;

    const EsitoEstrazione esito = EstraiFileRisultati(s());

    EXPECT_TRUE(esito.statica);
    EXPECT_TRUE(esito.sismica);
    EXPECT_FALSE(s().CapitoliRelazioneScritti);
    EXPECT_EQ(Contenuto(Cartella()), prima);
    EXPECT_TRUE(amb.ui.Eventi(EventoUI::Tipo::Messaggio).empty());
  }
}

TEST_F(ArchivioRisultati, NoBundlesNothingUnpacked) {
  PreparaRisultati(1);
  // Having no bundles is a normal state, not an error: no message and no other event.
  const EsitoEstrazione esito = EstraiFileRisultati(s());
  EXPECT_FALSE(esito.statica);
  EXPECT_FALSE(esito.sismica);
  EXPECT_TRUE(amb.ui.Eventi().empty());
}

// A static bundle damaged in several ways: each is reported, kept, marks the static results out of
// date, writes no static group, and leaves the seismic bundle to unpack on its own.
TEST_F(ArchivioRisultati, DamagedBundleIsReportedKeptAndMarkedOutOfDate) {
  PreparaRisultati(2);
  GeneraFileRisultatiStatica(s());
  GeneraFileRisultatiSismica(s());
  ScriviByte(Percorso(".ase"), "esperto\r\n");
  // The damaged versions are all cut from this intact copy, so damage does not pile up from one
  // case to the next.
  const std::string intero = LeggiByte(Percorso(".ast"));
  const std::size_t rv = intero.find("GRUPPO RV");
  const std::size_t g14 = intero.find("GRUPPO 14");

  struct Caso {
    const char* nome;
    std::string byte;
  };
  // The 11 bytes dropped for the missing title are the nine of "GRUPPO 14" and its CR LF; the
  // group's lines stay and seem to belong to the group before.
  const Caso casi[] = {
      {"cut in half", intero.substr(0, intero.size() / 2)},
      {"cut before RV", intero.substr(0, rv)},
      {"title missing", intero.substr(0, g14) + intero.substr(g14 + 11)},
      {"only the title line", "Analisi Statica RSL Versione 201204\r\n"},
      {"empty", ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ScriviByte(Percorso(".ast"), c.byte);
    fs::remove_all(Cartella());
    amb.ui.AzzeraEventi();
    // Both flags start as valid, so the static one found set below was set by the unpacking.
    s().RisultatiStaticaNonValidi = false;
    s().RisultatiSismicaNonValidi = false;

    const EsitoEstrazione esito = EstraiFileRisultati(s());

    EXPECT_FALSE(esito.statica);
    EXPECT_TRUE(esito.sismica);
    EXPECT_EQ(s().UltimoCodiceMostrato, -262);
    EXPECT_EQ(s().CodiceMessaggio, 0);
    EXPECT_EQ(amb.ui.Eventi(EventoUI::Tipo::Messaggio).size(), 1u);
    EXPECT_TRUE(s().RisultatiStaticaNonValidi);
    EXPECT_FALSE(s().RisultatiSismicaNonValidi);
    EXPECT_EQ(LeggiByte(Percorso(".ast")), c.byte);
    EXPECT_TRUE(EsisteFile(Percorso(".asm")));
    EXPECT_TRUE(EsisteFile(Percorso(".ase")));
    // In the bundle cut before RV, the groups ahead of the cut are intact, and still none is
    // written: a bundle is accepted whole or not at all.
    EXPECT_FALSE(EsisteFile(ComponiPercorsoGruppo(s(), "11", 0)));
    EXPECT_FALSE(EsisteFile(ComponiPercorsoGruppo(s(), "11", 1)));
    EXPECT_FALSE(EsisteFile(ComponiPercorsoGruppo(s(), "RV", -1)));
    EXPECT_TRUE(EsisteFile(ComponiPercorsoGruppo(s(), "RS", -1)));
  }
}

TEST_F(ArchivioRisultati, BundleOfOtherFoundationsIsRefused) {
  PreparaRisultati(1);
  GeneraFileRisultatiStatica(s());
  // The bundle was made with one foundation. With the groups removed, the empty folder at the end
  // shows that the refusal came before any writing.
  fs::remove_all(Cartella());
  s().modello.Fondazioni.Ridimensiona(2);  // the project no longer matches its results
  s().RisultatiStaticaNonValidi = false;

  EXPECT_FALSE(EstraiFileRisultati(s()).statica);

  EXPECT_EQ(s().UltimoCodiceMostrato, -262);
  EXPECT_TRUE(s().RisultatiStaticaNonValidi);
  EXPECT_TRUE(Contenuto(Cartella()).empty());
}

TEST_F(ArchivioRisultati, DeletingOutOfDateBundles) {
  struct Caso {
    bool statica, sismica, esperto;
    const char* restano;
  };
  // An out-of-date seismic analysis takes the .ase with it, while .ase alone can go without
  // touching .asm. The project file stays in each case.
  const Caso casi[] = {
      {false, false, false, "ast asm ase "}, {true, false, false, "asm ase "}, {false, true, false, "ast "},
      {false, false, true, "ast asm "},      {true, true, true, ""},
  };
  for (const Caso& c : casi) {
    for (const char* e : {".ast", ".asm", ".ase", ".rsl"}) ScriviByte(Percorso(e), "x");
    s().RisultatiStaticaNonValidi = c.statica;
    s().RisultatiSismicaNonValidi = c.sismica;
    s().RisultatiEspertoNonValidi = c.esperto;

    EliminaFileRisultati(s(), "Prova");

    std::string restano;
    // The fixed order of the extensions gives the text compared with restano; e + 1 skips the dot.
    for (const char* e : {".ast", ".asm", ".ase"})
      if (EsisteFile(Percorso(e))) restano += std::string(e + 1) + " ";
    EXPECT_EQ(restano, c.restano) << c.statica << c.sismica << c.esperto;
    EXPECT_TRUE(EsisteFile(Percorso(".rsl")));
  }
}

TEST_F(ArchivioRisultati, DeletingWithANameThatLeavesTheFolderDoesNothing) {
  // From the projects folder, "../Fuori" leads to this very file. The static flag is set so that
  // only the check on the name can keep it from being deleted.
  const std::string fuori = s().PercorsoProgramma + "/Fuori.ast";
  ScriviByte(fuori, "x");
  s().RisultatiStaticaNonValidi = true;
  EliminaFileRisultati(s(), "../Fuori");
  EXPECT_TRUE(EsisteFile(fuori));
}

}  // namespace
}  // namespace rasolt
