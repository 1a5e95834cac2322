/*
 * Covers comma-separated text files kept in Windows-1252 with CR LF line ends, while the program's
 * own strings are UTF-8. The reader hands out one item per call in file order, converted to the
 * type asked for, so reads must follow the order of the writes. In replace mode the writer leaves
 * the existing file alone until Chiudi. Failures arrive as run-time errors with a number, a file,
 * a detail and a cause, checked here against damaged text, wrong paths, size limits and a
 * simulated full disk.
 */
#include "platform/file_testo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include <filesystem>

#include "platform/cartelle.h"
#include "platform/codifica.h"
#include "platform/errori.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::CartellaTemporanea;
using test::LeggiByte;
using test::ScriviByte;

using test::NumeroErroreDi;

TEST(LettoreTesto, ItemsEndAtCommasAndLineEndsWhateverTheReads) {
  // The quoted comma belongs to its text, so the first line holds three items and 2.5 is the
  // fourth: a line end separates items just as a comma does.
  const std::string dati = "1,\"a, b\",-1\r\n2.5\r\n";
  {
    LettoreTesto l(dati);
    EXPECT_EQ(l.LeggiIntero(), 1);
    EXPECT_EQ(l.LeggiTesto(), "a, b");
    EXPECT_TRUE(l.LeggiFlag());
    EXPECT_FLOAT_EQ(l.LeggiSingolo(), 2.5f);
    EXPECT_TRUE(l.FineFile());
  }
  {
    LettoreTesto l(dati);
    std::vector<std::string> voci;
    while (!l.FineFile()) voci.push_back(l.LeggiTesto());
    // Read as text, the flag keeps its spelling -1, and the final CR LF does not add an empty
    // fifth item.
    EXPECT_EQ(voci, (std::vector<std::string>{"1", "a, b", "-1", "2.5"}));
  }
}

TEST(LettoreTesto, TitleSkippedAsAWholeLineAfterItems) {
  LettoreTesto l("-1,3\r\nDATI PIANI\r\n0,\"x\"\r\n");
  EXPECT_TRUE(l.LeggiFlag());
  EXPECT_EQ(l.LeggiIntero(), 3);
  // Reading the 3 also consumed the line end after it. Had it stayed, this call would return an
  // empty line instead of the title.
  EXPECT_EQ(l.LeggiRiga(), "DATI PIANI");
  EXPECT_EQ(l.LeggiIntero(), 0);
  // A line read after an item that ended at a comma returns the rest of the line.
  LettoreTesto m("1,resto della riga\r\n");
  EXPECT_EQ(m.LeggiIntero(), 1);
  EXPECT_EQ(m.LeggiRiga(), "resto della riga");
}

TEST(LettoreTesto, FlagsAndIntegers) {
  // A flag is true for anything but zero, even -0.5. Integers round halves to the even neighbour,
  // so 2.5 gives 2 and 3.5 gives 4, and 40000 is past the 16-bit limit of 32767.
  LettoreTesto l("5,-0.5,0,2.5,3.5,-2.5,40000,abc\r\n");
  EXPECT_TRUE(l.LeggiFlag());
  EXPECT_TRUE(l.LeggiFlag());
  EXPECT_FALSE(l.LeggiFlag());
  EXPECT_EQ(l.LeggiIntero(), 2);
  EXPECT_EQ(l.LeggiIntero(), 4);
  EXPECT_EQ(l.LeggiIntero(), -2);
  EXPECT_EQ(NumeroErroreDi([&] { l.LeggiIntero(); }), ErrOverflow);
  // An item that fails is still consumed: after the overflow on 40000 this read meets abc, and the
  // next one finds the end of the file.
  EXPECT_EQ(NumeroErroreDi([&] { l.LeggiDoppio(); }), ErrTipo);
  EXPECT_EQ(NumeroErroreDi([&] { l.LeggiDoppio(); }), ErrOltreFineFile);
}

TEST(LettoreTesto, OldNumberSpellingsAndBlankItems) {
  LettoreTesto l(".3,-.5,1E-05, 7 ,#TRUE#\r\n\r\n\"\"\r\n");
  EXPECT_FLOAT_EQ(l.LeggiSingolo(), 0.3f);
  EXPECT_DOUBLE_EQ(l.LeggiDoppio(), -0.5);
  EXPECT_DOUBLE_EQ(l.LeggiDoppio(), 1e-5);
  EXPECT_EQ(l.LeggiIntero(), 7);
  EXPECT_TRUE(l.LeggiFlag());
  EXPECT_EQ(l.LeggiIntero(), 0);  // a blank line is an empty item
  EXPECT_EQ(l.LeggiTesto(), "");
  EXPECT_TRUE(l.FineFile());
}

TEST(LettoreTesto, LineEndsOfEveryKindAndATrailingCtrlZ) {
  LettoreTesto l("a\nb\rc\r\n\x1A");
  EXPECT_EQ(l.LeggiRiga(), "a");
  EXPECT_EQ(l.LeggiRiga(), "b");
  EXPECT_EQ(l.LeggiRiga(), "c");
  EXPECT_TRUE(l.FineFile());
  // The trailing Ctrl-Z counts as the end of the file, so it is neither a line of its own nor part
  // of one.
  EXPECT_EQ(NumeroErroreDi([&] { l.LeggiRiga(); }), ErrOltreFineFile);
}

TEST(ScrittoreTesto, RoundTripIsByteIdenticalWithAccentsAndCrLf) {
  CartellaTemporanea t;
  const std::string a = t / "a.txt", b = t / "b.txt";
  {
    ScrittoreTesto w(a);
    w.Riga("Modalità di esecuzione: perché");
    w.Voci({int16_t{1}, "a, b", true, 2.5f, 1.235, int32_t{-70000}, false});
    w.Voci({"€ città"});
    w.Chiudi();
  }
  const std::string byte = LeggiByte(a);
  // Voci puts texts in quotes and writes flags as -1 and 0, while Riga writes its text bare. The
  // accented letters and the euro sign take one byte each.
  EXPECT_EQ(byte,
            "Modalit\xE0 di esecuzione: perch\xE9\r\n1,\"a, b\",-1,2.5,1.235,-70000,0\r\n\"\x80 citt\xE0\"\r\n");
  auto l = LettoreTesto::DaFile(a);
  const std::string riga = l.LeggiRiga();
  const int16_t i = l.LeggiIntero();
  const std::string t1 = l.LeggiTesto();
  const bool f1 = l.LeggiFlag();
  const float s = l.LeggiSingolo();
  const double d = l.LeggiDoppio();
  const int32_t lg = l.LeggiLungo();
  const bool f2 = l.LeggiFlag();
  const std::string t2 = l.LeggiTesto();
  {
    ScrittoreTesto w(b);
    w.Riga(riga);
    w.Voci({i, t1, f1, s, d, lg, f2});
    w.Voci({t2});
    w.Chiudi();
  }
  // Equal bytes show that no value changed its spelling on the way through memory, so a file
  // loaded and saved again stays the same.
  EXPECT_EQ(LeggiByte(b), byte);
}

TEST(ScrittoreTesto, TextWithoutALineEndIsContinuedByTheNextLine) {
  CartellaTemporanea t;
  ScrittoreTesto w(t / "c.txt");
  w.Testo("inizio ");
  w.Testo("città ");
  w.Riga("fine");
  w.Voci({int16_t{1}});
  w.Testo("aperta");
  w.Chiudi();
  // Testo adds no line end, so the three pieces form one line, and the file may end without CR LF
  // when the last piece came from Testo.
  EXPECT_EQ(LeggiByte(t / "c.txt"), "inizio citt\xE0 fine\r\n1\r\naperta");
}

// UTF-8 to Windows-1252, alone and appended after bytes already written: plain ASCII as it is,
// Latin-1 letters and the 0x80-0x9F signs to their byte, characters the code page lacks and
// broken sequences to "?".
TEST(ScrittoreTesto, TextsBecomeWindows1252ByteByByte) {
  // One question mark stands for a whole character: the four bytes of the emoji give a single "?",
  // and so does a sequence cut off at the end. After a lead byte with a wrong follower, the
  // follower is kept, so "(" survives. The literal is split after \x93 because a hex escape would
  // swallow the letter a as another digit.
  struct Caso {
    std::string utf8, byte;
  } casi[] = {
      {"", ""},
      {"plain {\\rtf} text, 1.5", "plain {\\rtf} text, 1.5"},
      {"città perché", "citt\xE0 perch\xE9"},
      {"€ “a” – b — ™ œ Ÿ", "\x80 \x93" "a\x94 \x96 b \x97 \x99 \x9C \x9F"},
      {"a中b😀c", "a?b?c"},
      {"x\xC3(y", "x?(y"},
      {"fine\xE2\x82", "fine?"},
      {"\xFF\xBF.", "??."},
      {"\xC2\x81", "\x81"},
  };
  for (const auto& c : casi) {
    EXPECT_EQ(Windows1252DaUtf8(c.utf8), c.byte) << c.utf8;
    // The text already present is Windows-1252, where a lone E0 byte is no valid UTF-8. Appending
    // must convert only the new part, or this byte would turn into "?".
    std::string accodato = "gi\xE0 ";
    AccodaWindows1252DaUtf8(accodato, c.utf8);
    EXPECT_EQ(accodato, "gi\xE0 " + c.byte) << c.utf8;
  }
  // And back: every byte has its character, an undefined one keeps its own code point.
  EXPECT_EQ(Utf8DaWindows1252("plain, 1.5"), "plain, 1.5");
  // Byte 81 becomes U+0081, which is C2 81 in UTF-8; the table above turns that pair back into 81,
  // so the byte survives both ways.
  EXPECT_EQ(Utf8DaWindows1252("a \xE0\x80\x81\x9F\xFF z"), "a à€\xC2\x81Ÿÿ z");
  EXPECT_EQ(Utf8DaWindows1252("\x93x\x94"), "“x”");
}

TEST(ScrittoreTesto, QuotesAndLineBreaksNeverBreakAnItem) {
  CartellaTemporanea t;
  ScrittoreTesto w(t / "q.txt");
  w.Voci({"dice \"ciao\"\r\nfine", int16_t{2}});
  w.Chiudi();
  auto l = LettoreTesto::DaFile(t / "q.txt");
  // Double quotes turn into single ones, and CR and LF into a blank each, so the text keeps its
  // length and cannot close its quotes or its line early.
  EXPECT_EQ(l.LeggiTesto(), "dice 'ciao'  fine");
  EXPECT_EQ(l.LeggiIntero(), 2);
  EXPECT_TRUE(l.FineFile());
}

TEST(ScrittoreTesto, AFailedOrAbandonedWriteLeavesTheOldFile) {
  CartellaTemporanea t;
  const std::string p = t / "p.txt";
  ScriviByte(p, "vecchio\r\n");
  {
    ScrittoreTesto w(p);
    w.Riga("nuovo");
    // Destroyed without Chiudi: nothing replaces the old file.
  }
  EXPECT_EQ(LeggiByte(p), "vecchio\r\n");
  // The unfinished text goes to a temporary file beside the target, which the destructor must
  // remove as well.
  EXPECT_FALSE(EsisteFile(p + ".~tmp"));
  ScrittoreTesto w(p);
  w.Riga("nuovo");
  w.Chiudi();
  EXPECT_EQ(LeggiByte(p), "nuovo\r\n");
}

TEST(ScrittoreTesto, MissingFolderAndReadOnlyFileGiveTheirErrors) {
  CartellaTemporanea t;
  EXPECT_EQ(NumeroErroreDi([&] { ScrittoreTesto w(t / "manca/x.txt"); }), ErrPercorsoNonTrovato);
  const std::string p = t / "ro.txt";
  ScriviByte(p, "x");
  std::filesystem::permissions(p, std::filesystem::perms::owner_read);
  // The refusal comes from the constructor, before any line is written, so a caller learns at once
  // that the file cannot be replaced.
  EXPECT_EQ(NumeroErroreDi([&] { ScrittoreTesto w(p); }), ErrAccessoPercorso);
  EXPECT_EQ(NumeroErroreDi([&] { LettoreTesto::DaFile(t / "nessuno.txt"); }), ErrFileNonTrovato);
  EXPECT_EQ(NumeroErroreDi([&] { LettoreTesto::DaFile(t / "manca/x.txt"); }), ErrPercorsoNonTrovato);
  // A name longer than the file system takes is said as such, whether read or written.
  const std::string lungo = t / (std::string(300, 'a') + ".txt");
  EXPECT_EQ(NumeroErroreDi([&] { LettoreTesto::DaFile(lungo); }), ErrNomeTroppoLungo);
  EXPECT_EQ(NumeroErroreDi([&] { ScrittoreTesto w(lungo); }), ErrNomeTroppoLungo);
  EXPECT_EQ(NumeroErroreDi([&] { SostituisciFile(t / (std::string(252, 'b') + ".txt"), "x", false); }),
            ErrNomeTroppoLungo)
      << "the name fits, its temporary copy's does not";
  // Only a lower bound is checked, since the real limit depends on the file system that holds the
  // temporary folder.
  EXPECT_GE(LunghezzaMassimaNome(t.Percorso()), 14u);
}

// A reader's error says which file, which line and what it found there.
TEST(LettoreTesto, ErrorsNameTheFileTheLineAndWhatWasFound) {
  CartellaTemporanea t;
  const std::string p = t / "ParamCal.txt";
  struct Caso {
    const char* byte;
    int letture;  // numbers read before the failing one
    int numero;
    std::size_t riga;
    const char* dettaglio;
  };
  const Caso casi[] = {
      {"1,2\r\n3,abc\r\n", 3, ErrTipo, 2, "\"abc\""},
      {"1\r2\n\n40000\r\n", 3, ErrOverflow, 4, ""},
      {"1\r\n2\r\n", 2, ErrOltreFineFile, 3, ""},
      {"\"una, due\",\r\n\r\n x\xE8y \r\n", 3, ErrTipo, 3, "\"x\xC3\xA8y\""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.byte);
    ScriviByte(p, c.byte);
    LettoreTesto l = LettoreTesto::DaFile(p);
    // Reading as text converts nothing, so the items before the bad one cannot raise an error of
    // their own.
    for (int i = 0; i < c.letture; ++i) l.LeggiTesto();
    try {
      l.LeggiIntero();
      FAIL() << "no error";
    } catch (const ErroreRunTime& e) {
      EXPECT_EQ(e.Numero(), c.numero);
      EXPECT_EQ(e.File(), p);
      EXPECT_EQ(e.Riga(), c.riga);
      // The offending item is quoted without its outer blanks and in UTF-8: byte E8 from the file
      // appears as C3 A8.
      EXPECT_EQ(e.Dettaglio(), c.dettaglio);
      EXPECT_NE(std::string(e.what()).find(p + ", riga " + std::to_string(c.riga)), std::string::npos) << e.what();
    }
  }
  // Bytes of no file name none.
  try {
    LettoreTesto("x\r\n").LeggiDoppio();
    FAIL() << "no error";
  } catch (const ErroreRunTime& e) {
    EXPECT_EQ(e.File(), "");
  }
}

TEST(LeggiByteFile, ASizeLimitSaysTooLargeWithTheLimitAndAPipeIsRefusedAtOnce) {
  CartellaTemporanea t;
  ScriviByte(t / "grande.txt", std::string(5000, 'x'));
  try {
    // The limit is 4 * 1024 = 4096 bytes, below the 5000 in the file, and the message gives it
    // back as 4 KB.
    LeggiByteFile(t / "grande.txt", 4u << 10);
    FAIL() << "no error";
  } catch (const ErroreRunTime& e) {
    EXPECT_EQ(e.Numero(), ErrFileTroppoGrande);
    EXPECT_EQ(e.Dettaglio(), t / "grande.txt");
    EXPECT_EQ(e.Causa(), "il file supera il limite di 4 KB");
  }
  // A file exactly as large as the limit is still read.
  EXPECT_EQ(LeggiByteFile(t / "grande.txt", 5000).size(), 5000u);
  // A pipe nobody writes to would wait for ever; it is no file to read.
  ASSERT_EQ(::mkfifo((t / "tubo").c_str(), 0600), 0);
  EXPECT_EQ(NumeroErroreDi([&] { LeggiByteFile(t / "tubo", 1u << 20); }), ErrAccessoPercorso);
  EXPECT_EQ(NumeroErroreDi([&] { LeggiByteFile(t.Percorso(), 1u << 20); }), ErrAccessoPercorso);
}

// A write that fails says which file and why, from the system's own error, and the old file stays.
TEST(ScrittoreTesto, AFullDiskIsNamedWithTheFileAndTheOldFileStays) {
  CartellaTemporanea t;
  const std::string p = t / "progetto.rsl";
  ScriviByte(p, "vecchio\r\n");
  for (const ModoScrittura modo : {ModoScrittura::Sostituisci, ModoScrittura::Accoda}) {
    for (const std::size_t spazio : {std::size_t{0}, std::size_t{3}}) {
      SCOPED_TRACE(spazio);
      ScrittoreTesto w(p, modo, true);
      w.Riga(std::string(100, 'n'));
      try {
        // Built after Riga and limited to this block, so the full disk is met by Chiudi and has
        // ended before the old file is read back. The error must therefore come out of Chiudi and
        // not wait for the destructor, where it could not reach the caller.
        test::DiscoPieno pieno(spazio);
        w.Chiudi();
        FAIL() << "written on a full disk";
      } catch (const ErroreRunTime& e) {
        EXPECT_EQ(e.Numero(), ErrDiscoPieno);
        EXPECT_EQ(e.Dettaglio(), p);
        EXPECT_EQ(e.Causa(), "spazio esaurito sul disco");
      }
      // Appending works on the existing file, so only replacement is held to leaving the old bytes
      // as they were.
      if (modo == ModoScrittura::Sostituisci) {
        EXPECT_EQ(LeggiByte(p), "vecchio\r\n");
        EXPECT_FALSE(EsisteFile(p + ".~tmp"));
      }
    }
  }
  EXPECT_EQ(ErroreDiSistema(EROFS, p).Causa(), "il disco è in sola lettura");
  EXPECT_EQ(ErroreDiSistema(EACCES, p).Numero(), ErrAccessoPercorso);
}

TEST(ScrittoreTesto, AppendAddsLines) {
  CartellaTemporanea t;
  const std::string p = t / "g.txt";
  for (int k = 0; k < 2; ++k) {
    // The first pass finds no file and creates it; the second opens it again and must write after
    // the first line.
    ScrittoreTesto w(p, ModoScrittura::Accoda);
    w.Voci({int16_t(k)});
    w.Chiudi();
  }
  EXPECT_EQ(LeggiByte(p), "0\r\n1\r\n");
}

}  // namespace
}  // namespace rasolt
