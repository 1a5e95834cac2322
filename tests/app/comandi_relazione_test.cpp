/*
 * Checks the printing of the calculation report from the batch: the questions asked, the chapters
 * remembered, the refusals and the RTF files produced. Each test passes scripted answers and
 * commands to the inherited Esegui, then reads the captured output and the files under the
 * temporary home. The last test also converts a report with LibreOffice and is skipped where that
 * is not installed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch_esempio.h"
#include "platform/cartelle.h"
#include "supporto/controllo_rtf.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::LeggiByte;

bool Contiene(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }

// Adds nothing to the shared fixture; the separate type gives these tests a suite name of their
// own.
class ComandiRelazioneBatch : public test::BatchSuEsempio {};

TEST_F(ComandiRelazioneBatch, StampaAsksChaptersNameAndOverwrite) {
  // The chapters chosen are kept for the next print, which asks before replacing the file;
  // ripeti-stampa asks nothing and replaces it.
  ASSERT_EQ(Esegui({"2 1", "relazione di prova", "", "relazione di prova", "No"}, {"stampa", "stampa", "ripeti-stampa"}), 0)
      << out.str();
  const std::string uscita = out.str();
  EXPECT_TRUE(Contiene(uscita, "tra le caselle abilitate: 0* 1* 2* 3* 4* 5* 6* 7* 8* 9* (")) << uscita;
  // The star marks a chosen box. The first print offered all ten starred; after the answer "2 1"
  // only 1 and 2 are, whatever the order typed. The empty answer then accepts this choice.
  EXPECT_TRUE(Contiene(uscita, "tra le caselle abilitate: 0 1* 2* 3 4 5 6 7 8 9 (")) << uscita;
  EXPECT_TRUE(Contiene(uscita, " File già esistente. |  |  Sostituire il file? -> No")) << uscita;
  const std::string file = Uscita("relazione_di_prova.rtf");
  std::size_t creati = 0;
  // Counts the creation messages, moving one character on after each match. Two are due: the first
  // stampa and ripeti-stampa, as the second stampa was stopped by No.
  for (std::size_t p = 0; (p = uscita.find("STATO  E' stato creato il file " + file + " \n", p)) != std::string::npos; ++p)
    ++creati;
  EXPECT_EQ(creati, 2u) << uscita;
  EXPECT_EQ(uscita.find("DOMANDA", uscita.rfind("-> No")), std::string::npos) << "ripeti-stampa asks nothing";
  const std::string byte = LeggiByte(file);
  EXPECT_EQ(test::DifettoRtf(byte), "");
  EXPECT_TRUE(Contiene(byte, "NORMATIVA"));
}

TEST_F(ComandiRelazioneBatch, StampaRefusesABoxThatIsNotEnabledAndCancels) {
  // One wrong box refuses the whole answer, even though box 1 is valid.
  EXPECT_EQ(Esegui({"1 15"}, {"stampa"}), 1);
  EXPECT_TRUE(Contiene(out.str(), "la casella \"15\" non è tra quelle abilitate")) << out.str();
  // Cancelling is the user's choice and not a failure, hence status 0.
  EXPECT_EQ(Esegui({"<annulla>"}, {"stampa"}), 0);
  EXPECT_EQ(Esegui({"3"}, {"stampa"}), 1) << "no chapter with text";
  EXPECT_TRUE(Contiene(out.str(), "Nessun capitolo della relazione è stato selezionato.")) << out.str();
  // None of the three runs may leave even an empty output folder behind.
  EXPECT_FALSE(EsisteCartella(home + "/Output/Casa-Nuova"));
}

TEST_F(ComandiRelazioneBatch, CapitoliRelazioneWritesOnlyTheWallDataWithoutResults) {
  // The status is not checked here, only which chapter files exist afterwards.
  Esegui({}, {"capitoli-relazione"});
  const std::string cartella = home + "/Servizio/Casa-Nuova/";
  EXPECT_EQ(test::DifettoRtf(LeggiByte(cartella + "$REL06.rtf")), "");
  for (const char* altro : {"$REL15.rtf", "$REL17.rtf", "$REL20.rtf"}) EXPECT_FALSE(EsisteFile(cartella + altro)) << altro;
}

// LibreOffice reads the report whole: the text of its last chapter and the accented letters come
// through. Its first start with a new profile takes several seconds.
TEST_F(ComandiRelazioneBatch, LibreOfficeReadsTheWholeReport) {
  // The shell's command -v returns a nonzero status when soffice is not on the path.
  if (std::system("command -v soffice >/dev/null 2>&1") != 0) GTEST_SKIP() << "soffice (LibreOffice) non disponibile";
  ASSERT_EQ(Esegui({"1 2 3 5 6 7 8 9", "esempio"}, {"stampa"}), 0) << out.str();
  // The conversion must succeed before esempio.txt can be read from the temporary folder.
  ASSERT_TRUE(test::ConvertiInTesto({Uscita("esempio.rtf")}, t.Percorso()));
  const std::string testo = LeggiByte(t / "esempio.txt");
  EXPECT_TRUE(Contiene(testo, "Esempio: casa unifamiliare")) << testo;
  EXPECT_TRUE(Contiene(testo, "Molise 10/2006")) << "the standards";
  EXPECT_TRUE(Contiene(testo, "COMPUTO MATERIALI PER ELEMENTI STRUTTURALI"));
  EXPECT_TRUE(Contiene(testo, "Riferimento teorico per la valutazione della Resistenza a Taglio")) << "the last chapter";
  EXPECT_TRUE(Contiene(testo, "modalità")) << "accented letters";
  EXPECT_TRUE(EsisteFile(Uscita("DatiPareti.txt")));
}

}  // namespace
}  // namespace rasolt
