/*
 * Checks the reader of .ase files against sound and damaged contents. Each case writes exact bytes
 * to a temporary file and reads it back, expecting either the lines or an exception that carries
 * the path and the reason. The first line has 8 values and every later one 13, so the position of
 * a line decides what it must hold.
 */
#include "analysis/comuni/file_ase.h"

#include <gtest/gtest.h>

#include <string>

#include "supporto/supporto.h"

namespace rasolt {
namespace {

constexpr const char* kPrima = "1.1,1.2,9999,9999,1.1,1.2,1.1,0.9";
// The leading blank belongs to the line: the reader has to accept it.
constexpr const char* kScelta = " 1,1,3,5,1,1.2,1.3,9999,9999,1.2,1.3,0.95,0.9";

// The lines the run writes, as they may have been stored: each is taken, and only those.
TEST(FileAse, SoundFiles) {
  test::CartellaTemporanea t;
  const std::string p = t / "Prova.ase";
  const std::string prima(kPrima), scelta(kScelta);
  struct Caso {
    std::string byte;
    std::size_t righe;
  };
  for (const Caso& c : {Caso{prima + "\r\n", 1}, Caso{prima + "\r\n" + scelta + "\r\n" + scelta + "\r\n", 3},
                        Caso{prima + "\n" + scelta + "\n", 2},                    // LF line ends
                        Caso{prima + "\r\n" + scelta + "\r\n\r\n", 2},            // a blank line at the end
                        Caso{prima + "\r\n\x1A", 1},                              // Ctrl-Z after the end
                        Caso{".5,-.5,1E-05,9999,1,1,1,1\r\n", 1}}) {              // older spellings of numbers
    SCOPED_TRACE(c.byte);
    test::ScriviByte(p, c.byte);
    const auto righe = RigheFileAse(p);
    ASSERT_EQ(righe.size(), c.righe);
    // The line comes back as stored, without its line end; numbers such as .5 or 1E-05 are not
    // rewritten.
    EXPECT_EQ(righe[0], c.byte.substr(0, c.byte.find_first_of("\r\n")));
  }
}

TEST(FileAse, DamagedFilesAreNamedWithWhatIsWrong) {
  test::CartellaTemporanea t;
  const std::string p = t / "Prova.ase";
  const std::string prima(kPrima), scelta(kScelta);
  struct Caso {
    std::string byte;
    const char* motivo;
  };
  // A last line without its line end counts as cut off even when its values are complete, and a
  // lone CR does not end it. That check comes before the count, so the 20-character fragment is
  // reported as interrupted, not as short. Blank lines are skipped but still numbered, hence row 3
  // after an empty row 2. An empty field counts as a value, but not as a numeric one.
  for (const Caso& c : {
           Caso{"", "il file è vuoto"},
           Caso{"\r\n \r\n", "il file è vuoto"},
           Caso{prima, "l'ultima riga è interrotta (il file non è stato scritto per intero)"},
           Caso{prima + "\r\n" + scelta.substr(0, 20), "l'ultima riga è interrotta (il file non è stato scritto per intero)"},
           Caso{prima + "\r\n" + scelta + "\r", "l'ultima riga è interrotta (il file non è stato scritto per intero)"},
           Caso{"1.1,1.2,9999,9999,1.1,1.2,1.1\r\n", "la riga 1 contiene 7 valori invece di 8"},
           Caso{prima + ",1\r\n", "la riga 1 contiene 9 valori invece di 8"},
           Caso{prima + "\r\n" + scelta + ",1\r\n", "la riga 2 contiene 14 valori invece di 13"},
           Caso{prima + "\r\n\r\n" + prima + "\r\n", "la riga 3 contiene 8 valori invece di 13"},
           Caso{prima + "\r\n 1,1,3,5,1,1.2,1.3,9999,9999,1.2,1.3,,0.9\r\n", "la riga 2 contiene valori non numerici"},
           Caso{"\"a\",1.2,9999,9999,1.1,1.2,1.1,0.9\r\n", "la riga 1 contiene valori non numerici"},
       }) {
    SCOPED_TRACE(c.byte);
    test::ScriviByte(p, c.byte);
    try {
      RigheFileAse(p);
      // Reached only if the reader accepts the damaged bytes, since the exception would have left
      // the block.
      ADD_FAILURE() << "read as sound";
    } catch (const FileAseDanneggiato& e) {
      EXPECT_EQ(e.Percorso(), p);
      EXPECT_EQ(e.Motivo(), c.motivo);
    }
  }
  // A file that is not there is no damaged file: the file layer's error.
  EXPECT_EQ(test::NumeroErroreDi([&] { RigheFileAse(t / "Manca.ase"); }), ErrFileNonTrovato);
}

}  // namespace
}  // namespace rasolt
