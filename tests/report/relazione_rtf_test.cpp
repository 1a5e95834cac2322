/*
 * Drives the report writer and checks the bytes it leaves on disk. A document starts with
 * ScriviIntestazioneRtf, takes lines, text or chapter descriptions, and ends with
 * ScriviChiusuraRtf and Concludi, or with ConcludiInterrotta when the work breaks off. The
 * finished file goes to DifettoRtf, where an empty string means no defect, and Righe splits it for
 * checks by line index. Session options and the files below PercorsoFiles, which several tests
 * rewrite or delete first, steer the writer.
 */
#include "report/relazione_rtf.h"

#include <gtest/gtest.h>

#include <string>

#include "model/file_gruppi.h"
#include "platform/cartelle.h"
#include "supporto/controllo_rtf.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::LeggiByte;
using test::NumeroErroreDi;
using test::ScriviByte;

class RelazioneRtfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s().NomeProgetto = "Prova";
    CreaCartella(s().PercorsoOutput + "Prova");
  }
  Sessione& s() { return amb.s(); }
  std::string Percorso() { return s().PercorsoOutput + "Prova/r.rtf"; }
  test::Ambiente amb;
};

TEST(FormattaSegno, CentresTheMarkWithTheOddBlankOnTheLeft) {
  EXPECT_EQ(FormattaSegno(true, 7), "   X   ");
  // Width 8 leaves seven blanks around the mark: four go left and three right.
  EXPECT_EQ(FormattaSegno(true, 8), "    X   ");
  EXPECT_EQ(FormattaSegno(false, 3), "   ");
  EXPECT_EQ(FormattaSegno(true, 1), "X");
}

TEST_F(RelazioneRtfTest, FormattaParametroTakesTheMaskOfItsIndex) {
  struct Caso {
    int indice;
    float valore;
    const char* atteso;
  };
  // The index picks the number of decimals, and a blank follows the number. Rounding works on the
  // stored float: 0.05f lies just above 0.05 and gives 0.1, while 1.005f lies just below 1.005 and
  // gives 1.00.
  for (const Caso& c : {Caso{16, 12, "12.0 "}, Caso{32, 0.25f, "0.250 "}, Caso{1, 5, "5.00 "}, Caso{2, 3.4f, "3 "},
                        Caso{29, 0.05f, "0.1 "}, Caso{35, 1.005f, "1.00 "}}) {
    s().ParametriCalcolo(c.indice) = c.valore;
    EXPECT_EQ(FormattaParametro(s(), c.indice), c.atteso) << "parameter " << c.indice;
  }
}

TEST(TestoRtf, EscapesBracesAndBackslashesAndWritesOtherCharactersAsUnicode) {
  EXPECT_EQ(TestoRtf("a{b}\\c"), "a\\{b\\}\\\\c");
  EXPECT_EQ(TestoRtf("città €"), "città €") << "characters of Windows-1252 stay as they are";
  EXPECT_EQ(TestoRtf("1 → 2"), "1 \\u8594? 2");
  EXPECT_EQ(TestoRtf("\xF0\x9F\x98\x80"), "\\u-10179?\\u-8704?") << "a character beyond 16 bits takes two units";
  EXPECT_EQ(TestoRtf("a\tb\x01"), "a b ");
  EXPECT_EQ(TestoRtf("\xC2\x81"), "\\u129?") << "a byte Windows-1252 leaves undefined";
}

TEST_F(RelazioneRtfTest, EveryPartEndsAtTheDepthItBegan) {
  RelazioneRtf r(s(), Percorso(), false);
  r.ScriviIntestazioneRtf();
  const int documento = r.Profondita();
  const int sezione = r.InizioSezione();
  // Both closing braces would end groups opened before the section, so they are dropped; \b and \i
  // then open two groups, which gives documento + 2.
  r.Riga("\\par }}{\\b aperto{\\i ancora");
  r.Riga("\\par \\} \\{ testo");
  EXPECT_EQ(r.Profondita(), documento + 2) << "the stray braces are dropped, the open groups counted";
  // Needs the depth returned by InizioSezione: it closes the two groups still open and so produces
  // the "}}" line checked below.
  r.FineSezione(sezione);
  EXPECT_EQ(r.Profondita(), documento);
  r.Riga("\\par fine} \\}{\\b x}}");
  r.ScriviChiusuraRtf();
  r.Concludi();
  const std::string byte = LeggiByte(Percorso());
  EXPECT_EQ(test::DifettoRtf(byte), "");
  const auto righe = test::Righe(byte);
  // The header's eighth line is left without a line break, so the first Riga lands at index 7 and
  // the second at index 8.
  EXPECT_TRUE(righe[7].ends_with("\\par {\\b aperto{\\i ancora")) << "the first line continues the header's last";
  EXPECT_EQ(righe[9], "}}");
  EXPECT_EQ(righe[10], "\\par fine \\}{\\b x}") << "a brace closing the document is dropped, an escaped one kept";
}

TEST_F(RelazioneRtfTest, HeaderErrorsWriteNothing) {
  struct Caso {
    const char* contenuto;  // nullptr: no file
    int errore;
  };
  // The second header stops after three of the eight lines needed; the third has eight but starts
  // with plain text instead of {\rtf1.
  for (const Caso& c : {Caso{nullptr, ErrFileNonTrovato}, Caso{"{\\rtf1\r\n2\r\n3\r\n", ErrOltreFineFile},
                        Caso{"testo\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n", ErrTipo}}) {
    const std::string intestazione = s().PercorsoFiles + kFileIntestazioneRtf;
    if (c.contenuto) ScriviByte(intestazione, c.contenuto);
    else CancellaFile(intestazione);
    RelazioneRtf r(s(), Percorso(), false);
    EXPECT_EQ(NumeroErroreDi([&] { r.ScriviIntestazioneRtf(); }), c.errore);
    r.ConcludiInterrotta();
    EXPECT_FALSE(EsisteFile(Percorso()));
  }
}

TEST_F(RelazioneRtfTest, AnEditedHeaderOrTrailerCannotCloseTheDocumentEarlyOrLeaveItOpen) {
  // The first line of this header closes the document at once, and its last line leaves two groups
  // open and ends in a byte that Windows-1252 does not define.
  ScriviByte(s().PercorsoFiles + kFileIntestazioneRtf,
             "{\\rtf1}}\r\n{\\fonttbl}\r\n}\r\n4\r\n5\r\n6\r\n7\r\n{\\f11 {\\b \x81\r\n");
  // The trailers close too much, nothing, or just their own group; the last ends in a lone
  // backslash, which would escape a brace written straight after it.
  for (const char* chiusura : {"}}} dopo\r\n", "\\par\r\n", "{x}\r\n", "{\\b \\\r\n"}) {
    ScriviByte(s().PercorsoFiles + kFileChiusuraRtf, chiusura);
    RelazioneRtf r(s(), Percorso(), false);
    r.ScriviIntestazioneRtf();
    r.Riga("riga");
    r.ScriviChiusuraRtf();
    r.Concludi();
    EXPECT_EQ(test::DifettoRtf(LeggiByte(Percorso())), "") << chiusura;
  }
}

TEST_F(RelazioneRtfTest, AnInterruptedReportIsClosedEvenWithoutItsTrailer) {
  CancellaFile(s().PercorsoFiles + kFileChiusuraRtf);
  RelazioneRtf r(s(), Percorso(), false);
  r.ScriviIntestazioneRtf();
  // Breaks off in the middle of a line with a group open, so ConcludiInterrotta has to close that
  // group as well as the document.
  r.Testo("\\par {\\f11 cella|");
  r.ConcludiInterrotta();
  EXPECT_EQ(test::DifettoRtf(LeggiByte(Percorso())), "");
}

TEST_F(RelazioneRtfTest, DescriptionsFollowTheirOptionExceptTheStandards) {
  // The description holds one closing brace too many and one group left open, so copying it must
  // repair both.
  ScriviByte(s().PercorsoFiles + "05rtf.txt", "\\par {\\b METODO}}\r\n\\par testo {aperto\r\n");
  // With option 3 off chapter 5 is left out, while chapter 2, the standards, is still copied.
  s().OpzioniStampa(3) = false;
  {
    RelazioneRtf r(s(), Percorso(), false);
    r.ScriviIntestazioneRtf();
    r.CopiaDescrizioneCapitolo(5);
    r.CopiaDescrizioneCapitolo(2);
    r.CopiaDescrizioneCapitolo(9);  // no file: nothing
    r.ScriviChiusuraRtf();
    r.Concludi();
  }
  std::string byte = LeggiByte(Percorso());
  EXPECT_EQ(byte.find("METODO"), std::string::npos);
  EXPECT_NE(byte.find("NORMATIVA"), std::string::npos);
  EXPECT_EQ(test::DifettoRtf(byte), "");

  s().OpzioniStampa(3) = true;
  {
    RelazioneRtf r(s(), Percorso(), false);
    r.ScriviIntestazioneRtf();
    r.CopiaDescrizioneCapitolo(5);
    r.ScriviChiusuraRtf();
    r.Concludi();
  }
  byte = LeggiByte(Percorso());
  const auto righe = test::Righe(byte);
  // Stops the test here if lines are missing, because the checks below index up to 11.
  ASSERT_GE(righe.size(), 12u);
  EXPECT_TRUE(righe[7].ends_with("\\par {\\b METODO}")) << "the stray brace is dropped";
  EXPECT_EQ(righe[8], "\\par testo {aperto");
  EXPECT_EQ(righe[9], "}") << "the description's open group is closed after it";
  EXPECT_EQ(righe[10], "\\par ");
  EXPECT_EQ(righe[11], "\\par ");
  EXPECT_EQ(test::DifettoRtf(byte), "");
}

TEST_F(RelazioneRtfTest, LeggiSpostamentiReadsTheBlockOfItsCombinationAndDirection) {
  Modello& m = s().modello;
  m.Edificio.NumPiani = 1;
  m.Piani.Ridimensiona(1);
  m.Piani(1).PrimaParete = 1;
  m.Piani(1).UltimaParete = 2;
  CreaCartella(CartellaGruppi(s()));
  // After the direction comes the floor's triple, then one line per wall led by its number. The 9s
  // and 8s are decoys: reading the wrong combination or direction would return them.
  ScriviByte(ComponiPercorsoGruppo(s(), "33", 1),
             "GRUPPO 33\r\n1,2,3\r\nSPOSTAMENTI\r\nCDC 5\r\nX\r\n9,9,9\r\n1,9,9,9\r\n2,9,9,9\r\nY\r\n8,8,8\r\n"
             "1,8,8,8\r\n2,8,8,8\r\nCDC 6\r\nX\r\n0.5,1.25,400\r\n1,0.1,0.2,99999\r\n2,0.3,0.4,500\r\n");
  RelazioneRtf r(s(), Percorso(), true);
  r.SpostamentiPiano.Ridimensiona(1);
  r.SpostamentiPareti.Ridimensiona(2);
  LeggiSpostamenti(r, 1, 33, "X", 6);
  EXPECT_EQ(r.SpostamentiPiano(1), (Terna{0.5f, 1.25f, 400}));
  EXPECT_EQ(r.SpostamentiPareti(1), (Terna{0.1f, 0.2f, 99999}));
  EXPECT_EQ(r.SpostamentiPareti(2), (Terna{0.3f, 0.4f, 500}));
  // CDC 6 has an X block but no Y block, so the search runs off the end of the file.
  EXPECT_EQ(NumeroErroreDi([&] { LeggiSpostamenti(r, 1, 33, "Y", 6); }), ErrOltreFineFile);
  EXPECT_EQ(NumeroErroreDi([&] { LeggiSpostamenti(r, 1, 39, "X", 5); }), ErrFileNonTrovato);
}

}  // namespace
}  // namespace rasolt
