/*
 * Checks the group files of a project's working folder, from the path made of a code and a floor
 * to the search for a title inside one. The fixture gives a session whose project folder already
 * exists. Tests then either write through ScrittoreGruppo or put raw bytes on disk, and compare
 * the resulting bytes, so line ends, quoting and number text are part of what is pinned. Reading
 * goes through ApriFileGruppo, CercaTitolo and AccodaFileGruppo, which depend on where the reader
 * stands.
 */
#include "model/file_gruppi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <set>

#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

namespace fs = std::filesystem;
using test::LeggiByte;
using test::ScriviByte;

using test::NumeroErroreDi;

class FileGruppi : public ::testing::Test {
 protected:
  // The project name is set before any path is composed, since the expected path is the service
  // folder followed by that name. The folder must also exist: the writer raises an error for a
  // missing one instead of making it.
  void SetUp() override {
    s().NomeProgetto = "Prova";
    cartella = s().PercorsoServizio + "Prova/";
    CreaCartella(cartella);
  }
  Sessione& s() { return amb.s(); }
  test::Ambiente amb;
  std::string cartella;
};

// Floor -1 stands for a group without a floor and adds nothing to the name. Other floors add two
// digits, and 0 is a real floor: code 11 on floor 0 gives 1100.txt.
TEST_F(FileGruppi, PathOfAGroupByCodeAndFloor) {
  struct Caso {
    const char* codice;
    int piano;
    const char* nome;
  };
  for (const Caso& c : {Caso{"13", -1, "13.txt"}, Caso{"HP", 3, "HP03.txt"}, Caso{"Pc", -1, "Pc.txt"},
                        Caso{"11", 0, "1100.txt"}, Caso{"35", 12, "3512.txt"}, Caso{"D1", 9, "D109.txt"}})
    EXPECT_EQ(ComponiPercorsoGruppo(s(), c.codice, c.piano), cartella + c.nome) << c.codice << " " << c.piano;
}

TEST_F(FileGruppi, OneFloorBuildingGetsItsThirtySixEmptyGroups) {
  // The floor count and the floor table are set together, so that the model agrees with itself
  // before the files are made.
  s().modello.Edificio.NumPiani = 1;
  s().modello.Piani.Ridimensiona(1);
  fs::remove_all(cartella);  // the working folder is made when missing

  InizializzaFileGruppi(s());

  std::set<std::string> nomi;
  for (const auto& f : fs::directory_iterator(cartella)) nomi.insert(f.path().filename().string());
  // One floor gives 7 + 15 names that carry a floor number and 5 + 9 that do not, 36 in total.
  const std::set<std::string> attesi = {
      "1101.txt", "1201.txt", "1401.txt", "1501.txt", "2001.txt", "2101.txt", "2201.txt",                 // 7
      "13.txt",   "17.txt",   "18.txt",   "19.txt",   "RV.txt",                                           // 5
      "3101.txt", "3201.txt", "3301.txt", "3401.txt", "3501.txt", "3601.txt", "3701.txt", "3901.txt",
      "4001.txt", "4101.txt", "4201.txt", "4301.txt", "4401.txt", "HP01.txt", "HF01.txt",                 // 15
      "24.txt",   "26.txt",   "28.txt",   "30.txt",   "45.txt",   "46.txt",   "47.txt",   "RE.txt", "RS.txt"};  // 9
  EXPECT_EQ(nomi.size(), 36u);
  EXPECT_EQ(nomi, attesi);
  for (const auto& nome : nomi) {
    // Takes the code back out of the name by its length. "1101.txt" has 8 characters, so 8 - 4 - 2
    // leaves "11"; "13.txt" has 6, so 6 - 4 leaves "13".
    const std::string codice = nome.substr(0, nome.size() - 4 - (nome.size() == 8 ? 2 : 0));
    EXPECT_EQ(LeggiByte(cartella + nome), "GRUPPO " + codice + "\r\n-9999\r\n") << nome;
  }
}

TEST_F(FileGruppi, FloorGroupsFollowTheNumberOfFloors) {
  s().modello.Edificio.NumPiani = 12;
  s().modello.Piani.Ridimensiona(12);
  InizializzaFileGruppi(s());
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& f : fs::directory_iterator(cartella)) ++n;
  // Groups without a floor are made once, whatever the building's height: 12 * 22 + 14 = 278
  // files.
  EXPECT_EQ(n, 12u * (7 + 15) + 5 + 9);
  EXPECT_TRUE(EsisteFile(cartella + "HF12.txt"));
  EXPECT_FALSE(EsisteFile(cartella + "1100.txt"));  // floor 0 is written by its own stage
}

TEST_F(FileGruppi, WriterPutsEachItemInItsDeclaredWidth) {
  {
    ScrittoreGruppo g(s(), "35", 2);
    g.Riga("CDC 5");
    // Integer fields round halves to even, so 2.5 becomes 2 and 123456.5 becomes 123456. A third
    // is written with the digits of a single, true is -1 and false is 0, and double quotes inside
    // a text turn into single ones so that they cannot end the field early.
    g.Intero(2.5).Lungo(123456.5).Singolo(1.0 / 3).Doppio(0.25).Flag(true).Flag(false).Testo("SLV \"X\"").FineRiga();
    g.Intero(-1).Testo("a, b");  // an open line is ended by the next raw line or by Chiudi
    g.Riga("SPOSTAMENTI");
    g.Singolo(2).FineRiga();
    g.Chiudi();
  }
  EXPECT_EQ(LeggiByte(cartella + "3502.txt"),
            "GRUPPO 35\r\nCDC 5\r\n2,123456,0.33333334,0.25,-1,0,\"SLV 'X'\"\r\n-1,\"a, b\"\r\nSPOSTAMENTI\r\n2\r\n");
}

TEST_F(FileGruppi, ValuesOutOfTheirWidthNeverReachTheFile) {
  // 40000 is beyond the 16-bit limit of 32767 and 1e39 beyond the largest float. A refused value
  // leaves no partial field or comma behind, so the file ends up with its title alone.
  ScrittoreGruppo g(s(), "20", 1);
  EXPECT_EQ(NumeroErroreDi([&] { g.Intero(40000); }), ErrOverflow);
  EXPECT_EQ(NumeroErroreDi([&] { g.Singolo(1e39); }), ErrOverflow);
  EXPECT_EQ(NumeroErroreDi([&] { g.Singolo(std::nan("")); }), ErrOverflow);
  EXPECT_EQ(NumeroErroreDi([&] { g.Doppio(std::numeric_limits<double>::infinity()); }), ErrOverflow);
  g.Chiudi();
  EXPECT_EQ(LeggiByte(cartella + "2001.txt"), "GRUPPO 20\r\n");
}

TEST_F(FileGruppi, OpeningModesNewUntitledAndAppended) {
  // The empty group already ends with -9999. Appending therefore puts the new line after that mark
  // and repeats no title.
  CreaGruppoVuoto(s(), "35", 1);
  {
    ScrittoreGruppo g(s(), "35", 1, AperturaGruppo::Accoda);
    g.Riga("DOMINIO DI RESISTENZA");
    g.Chiudi();
  }
  EXPECT_EQ(LeggiByte(cartella + "3501.txt"), "GRUPPO 35\r\n-9999\r\nDOMINIO DI RESISTENZA\r\n");
  {
    ScrittoreGruppo g(s(), "D1", 1, AperturaGruppo::SenzaTitolo);
    g.Riga("DOMINIO DI RESISTENZA");
    g.Chiudi();
  }
  EXPECT_EQ(LeggiByte(cartella + "D101.txt"), "DOMINIO DI RESISTENZA\r\n");
  {
    ScrittoreGruppo g(s(), "35", 1);  // a new group replaces the earlier content
    g.Chiudi();
  }
  EXPECT_EQ(LeggiByte(cartella + "3501.txt"), "GRUPPO 35\r\n");
}

TEST_F(FileGruppi, WriterDroppedWhileOpenLeavesWhatItHolds) {
  // The exception destroys the writer without a call to Chiudi. Its destructor still has to end
  // the open line, which is why the lone 7 is followed by CR LF in the file.
  try {
    ScrittoreGruppo g(s(), "33", 1);
    g.Intero(1).Testo("X").FineRiga();
    g.Intero(7);
    throw ErroreRunTime(ErrDivisioneZero);
  } catch (const ErroreRunTime&) {
  }
  EXPECT_EQ(LeggiByte(cartella + "3301.txt"), "GRUPPO 33\r\n1,\"X\"\r\n7\r\n");
}

TEST_F(FileGruppi, MissingWorkingFolderIsError76) {
  // Changing the name moves the expected folder to one that nobody has made. InizializzaFileGruppi
  // would create it, but these two calls must fail.
  s().NomeProgetto = "Altro";
  EXPECT_EQ(NumeroErroreDi([&] { ScrittoreGruppo g(s(), "13", -1); }), ErrPercorsoNonTrovato);
  EXPECT_EQ(NumeroErroreDi([&] { CreaGruppoVuoto(s(), "13", -1); }), ErrPercorsoNonTrovato);
}

// Every line goes over with CR LF, whatever ended it in the group file; a final Ctrl-Z is not a line.
TEST_F(FileGruppi, AppendCopiesEveryLine) {
  // In the third case LF, CR and CR LF each end a line, and the unterminated -9999 gains its own
  // ending. Blank lines survive, accented bytes come out unchanged, and an empty group adds
  // nothing, not even a blank line.
  const struct {
    std::string gruppo, copiato;
  } casi[] = {
      {"PARAMETRI DI CALCOLO\r\n1,5\r\n\"Perch\xE9, s\xEC\"\r\n\r\n-9999\r\n",
       "PARAMETRI DI CALCOLO\r\n1,5\r\n\"Perch\xE9, s\xEC\"\r\n\r\n-9999\r\n"},
      {"GRUPPO 13\r\n1,2.5\r\n\r\n-9999\r\n", "GRUPPO 13\r\n1,2.5\r\n\r\n-9999\r\n"},
      {"GRUPPO 13\n1\r2\r\n-9999", "GRUPPO 13\r\n1\r\n2\r\n-9999\r\n"},
      {"GRUPPO 13\r\n-9999\r\n\x1A", "GRUPPO 13\r\n-9999\r\n"},
      {"", ""},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.gruppo);
    ScriviByte(cartella + "Pc.txt", c.gruppo);
    const std::string destinazione = s().PercorsoServizio + "progetto.txt";
    {
      ScrittoreTesto w(destinazione);
      // The lines before and after the copy show that it starts on a fresh line and leaves the
      // destination open for more writing.
      w.Riga("PRIMA");
      AccodaFileGruppo(s(), "Pc", -1, w);
      w.Riga("DOPO");
      w.Chiudi();
    }
    EXPECT_EQ(LeggiByte(destinazione), "PRIMA\r\n" + c.copiato + "DOPO\r\n");
  }
}

TEST_F(FileGruppi, AppendOfAMissingGroupRaisesTheReadersError) {
  ScrittoreTesto w(s().PercorsoServizio + "progetto.txt");
  // The folder exists here and just the file is missing, hence a different error number from that
  // of a missing folder.
  EXPECT_EQ(NumeroErroreDi([&] { AccodaFileGruppo(s(), "RS", -1, w); }), ErrFileNonTrovato);
}

TEST_F(FileGruppi, TitlesAreFoundWithoutRegardToCase) {
  // The title may lie anywhere in the line, after blanks or inside a quoted field. A line shorter
  // than the title cannot match.
  EXPECT_TRUE(ContieneTitolo("  cdc 5", "CDC 5"));
  EXPECT_TRUE(ContieneTitolo("2,\"SLU x\",-1", "SLU X"));
  EXPECT_TRUE(ContieneTitolo("DIR. Y", "dir. y"));
  EXPECT_FALSE(ContieneTitolo("CDC 6", "CDC 5"));
  EXPECT_FALSE(ContieneTitolo("CD", "CDC"));

  ScriviByte(cartella + "3501.txt", "GRUPPO 35\r\nCDC 5\r\n1,\"X\"\r\ncdc 6\r\n1,\"Y\"\r\n");
  LettoreTesto l = ApriFileGruppo(s(), "35", 1);
  // A successful search leaves the reader at the start of the line after the title, so the next
  // two reads give 1 and "Y".
  ASSERT_TRUE(CercaTitolo(l, "CDC 6"));
  EXPECT_EQ(l.LeggiIntero(), 1);
  EXPECT_EQ(l.LeggiTesto(), "Y");
  // A failed search uses up the rest of the file; to search again the reader must first be put
  // back.
  EXPECT_FALSE(CercaTitolo(l, "CDC 5"));  // only what lies after the reader's place is searched
  EXPECT_TRUE(l.FineFile());
}

TEST_F(FileGruppi, TitlesAreFoundInLinesWithAccentsWhateverTheTitle) {
  // Windows-1252 on disk: an accented letter is one byte there and two in the title.
  ScriviByte(cartella + "3502.txt", "GRUPPO 35\r\nPer\xF2 citt\xE0 SPOSTAMENTI\n2\r\nverit\xE0 cdc 1\r3\r\n");
  LettoreTesto l = ApriFileGruppo(s(), "35", 2);
  ASSERT_TRUE(CercaTitolo(l, "spostamenti"));
  EXPECT_EQ(l.LeggiIntero(), 2);
  // The match covers part of the line, "verit\xE0 cdc 1", and the lone CR that ends it must still
  // lead to the value 3.
  ASSERT_TRUE(CercaTitolo(l, "verità CDC"));
  EXPECT_EQ(l.LeggiIntero(), 3);
  // Goes back to the start because the earlier searches have passed the line that holds the word.
  l.Riposiziona(0);
  EXPECT_FALSE(CercaTitolo(l, "PERÒ")) << "only A-Z ignore case";
  l.Riposiziona(0);
  EXPECT_TRUE(CercaTitolo(l, "PERò CITTà"));
}

}  // namespace
}  // namespace rasolt
