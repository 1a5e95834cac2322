/*
 * Checks the RTF reader and writer against each other and on the shipped files. LeggiRtf turns
 * bytes into a DocumentoRtf of paragraphs, each a list of runs with one format, and ScriviRtf
 * turns it back; RtfPerAppunti does the same for a selection. TestoCaricato keeps the loaded bytes
 * beside the document and saves them unchanged until Modifica is called. The tests put their body
 * text after a common header that leaves the document group open, so each body brings its own
 * closing brace.
 */
#include "report/rtf_documento.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "platform/cartelle.h"
#include "platform/errori.h"
#include "supporto/controllo_rtf.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

namespace fs = std::filesystem;
using test::LeggiByte;

// The colour table starts with an empty entry, so \cf1 is black, \cf2 blue and \cf3 red. The
// document group stays open on purpose.
const std::string kTesta =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f11\\fmodern Courier New;}}"
    "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}\r\n";

std::vector<std::string> Testi(const DocumentoRtf& d) {
  std::vector<std::string> r;
  for (const auto& p : d.Paragrafi) r.push_back(TestoParagrafo(p));
  return r;
}

TEST(LettoreRtf, FailedMarkIsABoldRedRun) {
  const DocumentoRtf d = LeggiRtf(kTesta + "\\pard\\plain\\f11\\fs16 {\r\n\\par |}{\\f11\\fs16\\b\\cf3 *  1}{\\f11\\fs16 |ok\r\n}}");
  // The line break before \par is not text, so paragraph 0 is empty and the marked row is
  // paragraph 1.
  ASSERT_EQ(d.Paragrafi.size(), 2u);
  const auto& corse = d.Paragrafi[1].Corse;
  ASSERT_EQ(corse.size(), 3u);
  EXPECT_EQ(corse[0].Testo, "|");
  EXPECT_EQ(corse[1].Testo, "*  1");
  EXPECT_TRUE(corse[1].Grassetto);
  EXPECT_EQ(corse[1].Colore, 0xFF0000);
  EXPECT_EQ(corse[1].Font, "Courier New");
  // RTF gives font sizes in half points, and Corpo keeps that unit: 16 stands for 8 points.
  EXPECT_EQ(corse[1].Corpo, 16);
  EXPECT_FALSE(corse[2].Grassetto);
  // -1 means that the run sets no colour of its own.
  EXPECT_EQ(corse[2].Colore, -1);
  EXPECT_TRUE(d.Chiuso);
}

TEST(LettoreRtf, AccentsFromEveryEncoding) {
  for (const std::string& e : {std::string("\\'e8"), std::string("\xE8"), std::string("\\u232?"), std::string("\\uc0\\u232 ")}) {
    const DocumentoRtf d = LeggiRtf(kTesta + "perch" + e + "}");
    EXPECT_EQ(TestoDocumento(d), "perchè") << e;
  }
  // Beyond 16 bits, as the writer escapes it: a surrogate pair.
  EXPECT_EQ(TestoDocumento(LeggiRtf(kTesta + "\\u-10179?\\u-8694?}")), "\xF0\x9F\x98\x8A");
  // Escaped symbols.
  EXPECT_EQ(TestoDocumento(LeggiRtf(kTesta + "a\\{b\\}c\\\\d\\~e\\_f\\-g}")), "a{b}c\\d\xC2\xA0" "e-fg");
}

TEST(LettoreRtf, DestinationsAreSkippedAndCellsAreTabs) {
  const std::string rtf = kTesta +
                          "{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}{\\*\\generator W;}"
                          "{\\footer Pagina {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}}"
                          "{\\pict\\pngblip 89504e47}{\\*\\unknown x}\\unknownword12 a\\tab b\\cell c\\cell\\row d\\line e}";
  // \tab and \cell both give a tab, while \row and \line start a new paragraph. The unknown word
  // vanishes together with its number and the blank after it.
  EXPECT_EQ(Testi(LeggiRtf(rtf)), (std::vector<std::string>{"a\tb\tc\t", "d", "e"}));
}

TEST(LettoreRtf, StrayBracesUnclosedFilesAndPlainText) {
  // A "}" too many: the text after it is still read.
  const DocumentoRtf d = LeggiRtf(kTesta + "uno}}\\par due}\r\n");
  EXPECT_EQ(Testi(d), (std::vector<std::string>{"uno", "due"}));
  // Chiuso tells that the document group was closed; a brace too many does not change that.
  EXPECT_TRUE(d.Chiuso);
  // A file left open shows what it holds.
  const DocumentoRtf aperto = LeggiRtf(kTesta + "{\\b tre\\par quattro");
  EXPECT_EQ(Testi(aperto), (std::vector<std::string>{"tre", "quattro"}));
  EXPECT_FALSE(aperto.Chiuso);
  // Anything else is Windows-1252 text, one paragraph per line; braces are text.
  const DocumentoRtf testo = LeggiRtf("riga {1}\r\nperch\xE8\tpoi\n\\par fine");
  // Without {\rtf at the start the bytes are plain text, so even "\par" stays visible.
  EXPECT_FALSE(testo.Rtf);
  EXPECT_EQ(Testi(testo), (std::vector<std::string>{"riga {1}", "perchè\tpoi", "\\par fine"}));
  // Nothing at all.
  EXPECT_EQ(LeggiRtf("").Paragrafi.size(), 1u);
  // The bare opening already counts as RTF, so it gives an empty document and does not show up as
  // text.
  EXPECT_EQ(TestoDocumento(LeggiRtf("{\\rtf")), "");
}

TEST(ScrittoreRtf, WriteThenReadGivesTheSameRuns) {
  DocumentoRtf d;
  d.Rtf = true;
  // Paragraph 1 gets no runs, to check that an empty paragraph survives the round trip.
  d.Paragrafi.resize(4);
  d.Paragrafi[0].Corse = {{"Titolo {1} \\ è", "Courier New", 18, true, false, 0x0000FF},
                          {"\tcorsivo", "Arial", 24, false, true, -1}};
  // Mixes characters inside Windows-1252, one beyond 16 bits and a Cyrillic letter; the empty font
  // name must come back empty as well.
  d.Paragrafi[2].Corse = {{"perché € \xE2\x80\x94 \xF0\x9F\x98\x8A \xD0\x96", "", 16, false, false, 0xFF0000}};
  d.Paragrafi[3].Corse = {{"ultima", "Courier New", 16, true, true, 0x008000}};
  const std::string rtf = ScriviRtf(d);
  EXPECT_EQ(test::DifettoRtf(rtf), "");
  const DocumentoRtf letto = LeggiRtf(rtf);
  ASSERT_EQ(letto.Paragrafi.size(), d.Paragrafi.size());
  for (std::size_t k = 0; k < d.Paragrafi.size(); ++k) EXPECT_EQ(letto.Paragrafi[k], d.Paragrafi[k]) << "paragraph " << k;
}

TEST(ScrittoreRtf, SelectionForTheClipboard) {
  const DocumentoRtf d = LeggiRtf(kTesta + "ab{\\b cd}ef\\par gh\\par\\par ij}");
  // "bcd" + mark + "g": two paragraphs, the bold kept.
  const DocumentoRtf e = EstrattoDocumento(d, 1, 8);
  // Offsets count characters, with one for a paragraph mark, and the end is left out: b is 1, the
  // mark after "ef" is 6 and g is 7, so 1 to 8 ends after g.
  ASSERT_EQ(Testi(e), (std::vector<std::string>{"bcdef", "g"}));
  EXPECT_TRUE(e.Paragrafi[0].Corse[1].Grassetto);
  EXPECT_EQ(TestoDocumento(LeggiRtf(RtfPerAppunti(d, 1, 8))), "bcdef\ng");
  // Nothing selected, or only a paragraph mark: the whole document.
  EXPECT_EQ(TestoDocumento(LeggiRtf(RtfPerAppunti(d, 3, 3))), TestoDocumento(d));
  // Offsets 9 and 10 are the two marks around the empty paragraph, so 10 to 11 selects one mark
  // and no text.
  EXPECT_EQ(TestoDocumento(LeggiRtf(RtfPerAppunti(d, 10, 11))), TestoDocumento(d));
}

TEST(ScrittoreRtf, SaveWritesTheLoadedBytesUntilAnEdit) {
  test::CartellaTemporanea t;
  const std::string originale = kTesta + "{\\b x}\\par y}\r\n";
  TestoCaricato c(originale);
  c.Salva(t / "a.rtf");
  EXPECT_EQ(LeggiByte(t / "a.rtf"), originale);
  DocumentoRtf d = c.Documento();
  d.Paragrafi[1].Corse[0].Testo = "zeta";
  // From here the file is built from the document, so the check below compares paragraph texts and
  // not bytes.
  c.Modifica(d);
  c.Salva(t / "a.rtf");
  EXPECT_EQ(Testi(LeggiRtf(LeggiByte(t / "a.rtf"))), (std::vector<std::string>{"x", "zeta"}));
  // A failed save raises its error and leaves what was there.
  fs::create_directory(t / "cartella.rtf");
  EXPECT_NE(test::NumeroErroreDi([&] { c.Salva(t / "cartella.rtf"); }), 0);
  EXPECT_TRUE(fs::is_directory(t / "cartella.rtf"));
  EXPECT_EQ(test::NumeroErroreDi([&] { TestoCaricato::DaFile(t / "manca.rtf"); }), ErrFileNonTrovato);
}

// Every RTF the program ships: read with no control word left in the text, well formed (the
// fragments inside a header and a trailer), and opened by LibreOffice (one conversion of them all;
// LibreOffice's first start with a new profile takes several seconds).
TEST(FileRtfDistribuiti, ReadWithoutControlWordsAndConvert) {
  const std::string cartella = RASOLT_SHIPPED_DATA "/Files";
  const std::regex parolaControllo(R"(\\[a-z]+)");
  test::CartellaTemporanea t;
  std::vector<std::string> copie;
  for (const auto& voce : fs::directory_iterator(cartella)) {
    const std::string nome = voce.path().filename().string();
    // The length test comes first because size() is unsigned: for a shorter name the subtraction
    // would wrap round and substr would throw.
    const bool rtf = nome.size() > 4 && nome.substr(nome.size() - 4) == ".rtf";
    const bool frammento = nome.size() > 7 && nome.substr(nome.size() - 7) == "rtf.txt";
    if (!rtf && !frammento) continue;
    std::string byte = LeggiByte(voce.path().string());
    // A fragment has no header and no closing brace of its own, so it is wrapped in both to be
    // read as a document.
    if (frammento) byte = LeggiByte(cartella + "/StartRtf.txt") + "\r\n" + byte + "\r\n}\r\n";
    if (nome == "StartRtf.txt" || nome == "StopRtf.txt") continue;
    // A sheet template leaves open the groups that the closing lines of its sheet close.
    if (rtf && (nome.rfind("S3", 0) == 0 || nome.rfind("S4C", 0) == 0)) byte += "\\par * * * * *}\r\n\\par }\r\n\\par }\r\n";
    EXPECT_EQ(test::DifettoRtf(byte), "") << nome;
    const std::string testo = TestoDocumento(LeggiRtf(byte));
    EXPECT_FALSE(std::regex_search(testo, parolaControllo)) << nome << ": " << testo;
    // The copy keeps the full original name before its new extension, so Info18rtf.txt becomes
    // Info18rtf.txt.rtf and its conversion Info18rtf.txt.txt.
    test::ScriviByte(t / (nome + ".rtf"), byte);
    copie.push_back(nome + ".rtf");
  }
  ASSERT_GE(copie.size(), 22u) << "the 21 explanations and the legends";
  // The reading checks above have run by now; without LibreOffice just the conversion is skipped.
  if (std::system("command -v soffice >/dev/null 2>&1") != 0) GTEST_SKIP() << "soffice (LibreOffice) non disponibile";
  std::vector<std::string> documenti;
  for (const auto& c : copie) documenti.push_back(t / c);
  ASSERT_TRUE(test::ConvertiInTesto(documenti, t / "txt"));
  for (const auto& c : copie) EXPECT_TRUE(EsisteFile(t / ("txt/" + c.substr(0, c.size() - 4) + ".txt"))) << c;
  EXPECT_NE(LeggiByte(t / "txt/Info18rtf.txt.txt").find("Intonaco armato"), std::string::npos);
}

}  // namespace
}  // namespace rasolt
