/*
 * Records two errors through RegistraErrore in a temporary folder and reads the log back as raw
 * bytes, so line ends and encoding are compared exactly. Both calls must return the same path, and
 * a folder that can't hold the log gives an empty result.
 */
#include "platform/registro_errori.h"

#include <gtest/gtest.h>

#include <regex>

#include "platform/file_testo.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

TEST(RegistroErrori, EachErrorIsOneLineAppendedAtTheTopOfTheInstallation) {
  test::CartellaTemporanea t;
  const std::optional<std::string> primo = RegistraErrore(t.Percorso(), "rasolt-batch pareti", "Overflow");
  ASSERT_TRUE(primo);
  EXPECT_EQ(*primo, t / kFileRegistroErrori);
  // A trailing slash must not change the path returned. CR and CR LF each turn into one " / ",
  // which keeps the message on one line.
  EXPECT_EQ(RegistraErrore(t.Percorso() + "/", "rasolt mnuFileSalva", "riga uno\rriga due\r\nriga è tre"), primo);

  // On disk as every text file of the program: Windows-1252, CR LF.
  const std::string byte = LeggiByteFile(*primo, 1u << 20);
  const std::regex righe(
      "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\| rasolt-batch pareti \\| Overflow\r\n"
      "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\| rasolt mnuFileSalva \\| riga uno / riga due / riga \xE8 tre\r\n");
  EXPECT_TRUE(std::regex_match(byte, righe)) << byte;
}

TEST(RegistroErrori, ALogThatCannotBeWrittenIsNoError) {
  test::CartellaTemporanea t;
  EXPECT_EQ(RegistraErrore(t / "manca/ancora", "rasolt-batch salva", "Overflow"), std::nullopt);
}

}  // namespace
}  // namespace rasolt
