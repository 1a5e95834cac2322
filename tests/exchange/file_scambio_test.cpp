/*
 * Carries walls and foundations from one project to another through service files and checks where
 * they land. Most tests build a model with Edificio, select some elements, export them, build a
 * different model and import into it. This works because Edificio replaces the model alone, while
 * the files and the session's NumerazioneInvariata remain. That setting decides whether imported
 * elements keep their numbers or follow the last one present.
 */
#include "exchange/file_scambio.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/edificio_prova.h"
#include "model/indici_piani.h"
#include "model/sessione.h"
#include "supporto/supporto.h"

namespace rasolt::test {
namespace {

namespace fs = std::filesystem;

class FileScambio : public ::testing::Test {
 protected:
  Sessione& s() { return amb.s(); }
  Modello& m() { return amb.s().modello; }
  std::string FileParetiScambio() { return s().PercorsoFiles + kFileScambioPareti; }
  std::string FileFondazioniScambio() { return s().PercorsoFiles + kFileScambioFondazioni; }

  // `piani` floors of `pareti` walls each, numbered by floor and place ("W2.3"), and `fondazioni`
  // foundations ("F1", ...).
  void Edificio(int piani, int pareti, int fondazioni = 0, bool nuovo = true) {
    m() = Modello();
    m().Edificio.Nuovo = nuovo;
    PreparaEdificio(m(), piani);
    for (int k = 1; k <= piani; ++k)
      for (int j = 1; j <= pareti; ++j) {
        // The centre is (place, floor), so that a wall can be told by its coordinates as well as
        // by its name.
        const int i = AggiungiParete(m(), k, {"", static_cast<float>(j), static_cast<float>(k), 1, 0.3f});
        m().Pareti(i).Sigla = "W" + std::to_string(k) + "." + std::to_string(j);
      }
    for (int j = 1; j <= fondazioni; ++j) {
      const int i = AggiungiFondazione(m(), {"", static_cast<float>(j), 0, 1, 0.6f});
      m().Fondazioni(i).Sigla = "F" + std::to_string(j);
    }
  }
  // `numero` counts from 1 within the floor. With two walls per floor, wall 2 of floor 2 is 3 + 2
  // - 1 = 4 in the whole list.
  Parete& Parete_(int piano, int numero) { return m().Pareti(m().Piani(piano).PrimaParete + numero - 1); }
  std::vector<std::string> Sigle(int piano) {
    std::vector<std::string> v;
    for (int i = m().Piani(piano).PrimaParete; i <= m().Piani(piano).UltimaParete; ++i) v.push_back(m().Pareti(i).Sigla);
    return v;
  }
  std::vector<std::string> SigleFondazioni() {
    std::vector<std::string> v;
    for (const Fondazione& f : m().Fondazioni) v.push_back(f.Sigla);
    return v;
  }
  // Checks the model's own consistency after an import that inserted elements, and prints the
  // reason when it fails.
  void Coerente() {
    std::string motivo;
    EXPECT_TRUE(ModelloCoerente(m(), &motivo)) << motivo;
  }

  Ambiente amb;
};

TEST_F(FileScambio, EveryWallHasItsEntryAndTheSelectedOneItsLines) {
  Edificio(3, 2);
  Parete_(2, 2).Selezionato = true;
  ASSERT_TRUE(EsternoPareti(s()));
  const auto righe = Righe(LeggiByte(FileParetiScambio()));
  // Title, general line, one line for each of 3 floors, one "0" for each of the 5 walls not
  // selected and 10 lines for the selected one: 20 in all.
  ASSERT_EQ(righe.size(), 1u + 1 + 3 + 5 + 10);
  EXPECT_EQ(righe[0], "ESPORTAZIONE PARETI DI Rasolt (file di servizio)");
  EXPECT_EQ(righe[1], "3,-1");
  // Number of walls, first and last: floor 1 has 2 walls, from 1 to 2, and floor 3 has 2, from 5
  // to 6.
  EXPECT_EQ(righe[2], "2,1,2");
  EXPECT_EQ(righe[4], "2,5,6");
  for (int r : {5, 6, 7, 18, 19}) EXPECT_EQ(righe[static_cast<std::size_t>(r)], "0") << r;
  EXPECT_EQ(righe[8], "-1");
  EXPECT_EQ(righe[9].rfind("\"M\",\"W2.2\",\"\",-1,1,0.3,2,2,0,", 0), 0u) << righe[9];
  // From the sides 1 and 0.3: area 1 x 0.3 = 0.3, perimeter 2 x (1 + 0.3) = 2.6.
  EXPECT_EQ(righe[12], "0.3,2.6,4") << "area to the thousandth, perimeter, vertices";
  EXPECT_EQ(righe[17], "-1");
  EXPECT_TRUE(Parete_(2, 2).Selezionato) << "the selection stays";
  EXPECT_EQ(amb.ui.UltimoStato(), "");
}

TEST_F(FileScambio, NothingSelectedNothingWritten) {
  Edificio(1, 2, 2);
  EXPECT_FALSE(EsternoPareti(s()));
  EXPECT_EQ(s().UltimoCodiceMostrato, -8);
  EXPECT_FALSE(EsternoFondazioni(s()));
  EXPECT_EQ(s().UltimoCodiceMostrato, -9);
  EXPECT_FALSE(fs::exists(FileParetiScambio()));
  EXPECT_FALSE(fs::exists(FileFondazioniScambio()));
  // The imports depend on the refused exports above having left no file. The flag chooses walls
  // (true) or foundations (false), each with a code of its own.
  EXPECT_FALSE(ImportaDallEsterno(s(), true));
  EXPECT_EQ(s().UltimoCodiceMostrato, -30);
  EXPECT_FALSE(ImportaDallEsterno(s(), false));
  EXPECT_EQ(s().UltimoCodiceMostrato, -31);
}

TEST_F(FileScambio, AWallCarriedAcrossIsTheSameWall) {
  Edificio(1, 2);
  Parete& p = Parete_(1, 2);
  p.Tipologia = "S3/5";
  // Seven digits, so that a number written with fewer would come back different.
  p.CaricoGConcentrato = 1234567;
  p.Setto = "A";
  p.Area = 0.12345;
  p.Selezionato = true;
  const Parete originale = p;
  ASSERT_TRUE(EsternoPareti(s()));
  // The receiving floor has one wall, so wall 2 has to be added and not merely overwritten.
  Edificio(1, 1);
  ASSERT_TRUE(ImportaDallEsterno(s(), true));
  ASSERT_EQ(m().Piani(1).NumPareti, 2);
  Parete atteso = originale;
  atteso.Selezionato = false;
  // The file holds areas to the thousandth, so 0.12345 comes back as 0.123.
  atteso.Area = 0.123;
  // The export side set the letter code alone; the numeric code is expected to be worked out from
  // "S3/5" on import.
  atteso.CodiceTipologia = TipoStriscia;
  EXPECT_EQ(Parete_(1, 2), atteso);
  EXPECT_TRUE(s().PresenzaStrisce);
  EXPECT_TRUE(s().ProgettoModificato);
  // The floor now has another wall, so the grid built on the old ones no longer holds.
  EXPECT_FALSE(s().GrigliaParetiValida);
}

TEST_F(FileScambio, WallsKeepTheirNumbersOrFollowTheLastOne) {
  Edificio(2, 5);
  for (int j : {2, 5}) Parete_(1, j).Selezionato = true;
  ASSERT_TRUE(EsternoPareti(s()));
  for (const auto& p : m().Pareti) EXPECT_TRUE(p.Sigla.rfind("W", 0) == 0);

  Edificio(2, 3);
  // The receiving walls are renamed from W to N, so that each name tells which project the wall
  // came from.
  for (auto& p : m().Pareti) p.Sigla = "N" + p.Sigla.substr(1);
  ASSERT_TRUE(ImportaDallEsterno(s(), true));
  // Wall 2 replaces the one in its place, wall 5 keeps its number beyond the last, and place 4 has
  // to be filled to reach it.
  EXPECT_EQ(Sigle(1), (std::vector<std::string>{"N1.1", "W1.2", "N1.3", "", "W1.5"}));
  EXPECT_EQ(Sigle(2), (std::vector<std::string>{"N2.1", "N2.2", "N2.3"}));
  EXPECT_EQ(Parete_(1, 4).Tipologia, "M") << "the place between is a default wall";
  Coerente();

  Edificio(2, 3);
  s().NumerazioneInvariata = false;
  ASSERT_TRUE(ImportaDallEsterno(s(), true));
  // Without fixed numbers nothing is replaced: the two imported walls go to places 4 and 5, after
  // the three present.
  EXPECT_EQ(Sigle(1), (std::vector<std::string>{"W1.1", "W1.2", "W1.3", "W1.2", "W1.5"}));
  // Floor 2 began at wall 4 and moves by the two walls added below it.
  EXPECT_EQ(m().Piani(2).PrimaParete, 6) << "the floors above move up";
  Coerente();
}

TEST_F(FileScambio, AFileOfMoreFloorsAddsThemWithADefaultWallAndSlab) {
  Edificio(4, 2);
  Parete_(4, 2).Selezionato = true;
  ASSERT_TRUE(EsternoPareti(s()));
  Edificio(2, 1);
  ASSERT_TRUE(ImportaDallEsterno(s(), true));
  ASSERT_EQ(m().NumPiani(), 4);
  EXPECT_EQ(Sigle(3), (std::vector<std::string>{""}));
  // Wall 2 keeps its number on the added floor too, so a default wall takes place 1 before it.
  EXPECT_EQ(Sigle(4), (std::vector<std::string>{"", "W4.2"}));
  EXPECT_EQ(m().Piani(3).NumSolai, 1);
  EXPECT_EQ(m().Piani(4).NumSolai, 1);
  Coerente();
}

TEST_F(FileScambio, FoundationsKeepTheirNumbersOrFollowTheLastOne) {
  Edificio(1, 1, 4);
  for (int j : {1, 4}) m().Fondazioni(j).Selezionato = true;
  ASSERT_TRUE(EsternoFondazioni(s()));
  Edificio(1, 1, 2);
  for (auto& f : m().Fondazioni) f.Sigla = "G" + f.Sigla.substr(1);
  ASSERT_TRUE(ImportaDallEsterno(s(), false));
  // As with walls: 1 is replaced, 2 stays, 3 is filled with a default foundation and 4 is added.
  EXPECT_EQ(SigleFondazioni(), (std::vector<std::string>{"F1", "G2", "", "F4"}));
  Coerente();

  Edificio(1, 1, 2);
  s().NumerazioneInvariata = false;
  ASSERT_TRUE(ImportaDallEsterno(s(), false));
  EXPECT_EQ(SigleFondazioni(), (std::vector<std::string>{"F1", "F2", "F1", "F4"}));
  Coerente();
}

TEST_F(FileScambio, TheFilesLayoutIsTheExportingProjects) {
  // The exporting building is an existing one and the receiving one below is new. The fields must
  // be read by the file's layout; read by the receiver's, they would fall out of step.
  Edificio(1, 1, 0, false);
  Parete& p = Parete_(1, 1);
  p.ResistenzaTrazione = 7;
  p.Spo = 8;
  p.Fbk = 99;
  p.Selezionato = true;
  ASSERT_TRUE(EsternoPareti(s()));
  Edificio(1, 1, 0, true);
  ASSERT_TRUE(ImportaDallEsterno(s(), true));
  EXPECT_EQ(Parete_(1, 1).ResistenzaTrazione, 7);
  EXPECT_EQ(Parete_(1, 1).Spo, 8);
  EXPECT_EQ(Parete_(1, 1).Fbk, 0) << "an existing building's file carries no Fbk";
}

TEST_F(FileScambio, ADamagedFileChangesNothing) {
  Edificio(2, 2, 1);
  Parete_(2, 2).Selezionato = true;
  ASSERT_TRUE(EsternoPareti(s()));
  const std::string integro = LeggiByte(FileParetiScambio());
  // Each case breaks a different check: a missing end, counts of floors, walls and vertices far
  // too large, and text where a number belongs. Two are cut from an intact export, so that the
  // damage comes late, after good data has been read.
  const struct {
    const char* caso;
    std::string byte;
  } casi[] = {
      {"troncato", integro.substr(0, integro.size() - 20)},
      {"500 piani", "T\r\n500,-1\r\n"},
      {"30000 pareti", "T\r\n1,-1\r\n30000,1,30000\r\n0\r\n"},
      {"vertici enormi", integro.substr(0, integro.find("0.3,2.6,4")) + "0.3,4,30000\r\n"},
      {"numero non numero", "T\r\n1,-1\r\n1,1,1\r\n-1\r\n\"M\",\"\",\"\",-1,abc\r\n"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    ScriviByte(FileParetiScambio(), c.byte);
    // The whole model is kept for comparison, so a floor or wall added before the damage was met
    // would show.
    const Modello prima = m();
    EXPECT_FALSE(ImportaDallEsterno(s(), true));
    EXPECT_EQ(s().UltimoCodiceMostrato, -1048);
    EXPECT_EQ(m(), prima);
  }
}

TEST_F(FileScambio, TheCheckItemShowsItsStateInColour) {
  EXPECT_TRUE(s().NumerazioneInvariata);
  EXPECT_EQ(DidascaliaNumerazioneInvariata(s()), ">   numerazione invariata per pareti e fondazioni importate|^16711680");
  // Switching returns the new caption: the text stays the same and the number after "^" changes
  // with the state.
  EXPECT_EQ(CommutaNumerazioneInvariata(s()), ">   numerazione invariata per pareti e fondazioni importate|^8421376");
  EXPECT_FALSE(s().NumerazioneInvariata);
}

}  // namespace
}  // namespace rasolt::test
