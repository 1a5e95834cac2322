/*
 * Runs the summary, expert-results and report-window verbs of the batch front end through a shared
 * fixture, then checks the exit status, the printed text and the RTF files left in the output
 * folder. Answers and verbs go in as two lists, and the verbs draw on the answers in order. RTF
 * results are checked for form first, then turned into plain text by the program's own reader,
 * which the last test compares with a separate test helper.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch_esempio.h"
#include "platform/cartelle.h"
#include "report/rtf_documento.h"
#include "supporto/controllo_rtf.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::LeggiByte;

bool Contiene(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }

// Adds nothing to its base and only gives these tests a suite name of their own.
class ComandiRiepiloghiBatch : public test::BatchSuEsempio {};

TEST_F(ComandiRiepiloghiBatch, SummariesNeedResults) {
  EXPECT_EQ(Esegui({}, {"rapporto-elaborazione"}), 1);
  EXPECT_TRUE(Contiene(out.str(), "I risultati dell'Analisi Statica non sono disponibili")) << out.str();
  // This verb succeeds even with no results, so the exit status alone would not show that no
  // summary was written.
  EXPECT_EQ(Esegui({}, {"riepilogo-coefficienti"}), 0) << out.str();
  EXPECT_FALSE(EsisteFile(Uscita("Ccompl.rtf")));
}

// Without the expert system's results the command says so, as its menu does.
TEST_F(ComandiRiepiloghiBatch, ExpertResultsWithoutTheAseFileGiveTheirMessage) {
  EXPECT_EQ(Esegui({}, {"risultati-esperto"}), 1);
  EXPECT_TRUE(Contiene(out.str(), "I risultati del Sistema Esperto non sono disponibili")) << out.str();
  EXPECT_FALSE(Contiene(out.str(), "Errore di Sistema")) << out.str();
  EXPECT_FALSE(EsisteFile(Uscita("Risultati_Esperto.rtf")));
}

TEST_F(ComandiRiepiloghiBatch, ExpertResultsFromTheProjectsAseFile) {
  Esegui({}, {});
  // The temporary stream closes at the end of the statement, so the data is on disk before the
  // next run reads it. It creates no folders: Es-Progetti must already exist.
  std::ofstream(home + "/Es-Progetti/Casa-Nuova.ase", std::ios::binary)
      << "1.1,1.2,1.3,1.4,1.1,1.2,1.1,0.9\r\n 1,1,1,0,9,1.3,1.4,1.5,1.6,1.3,1.4,1.3,1.2\r\n"
         " 2,2,1,1,3,1.3,1.4,1.5,1.6,1.3,1.4,1.35,1.25\r\n";
  ASSERT_EQ(Esegui({}, {"risultati-esperto"}), 0) << out.str();
  const std::string rtf = LeggiByte(Uscita("Risultati_Esperto.rtf"));
  EXPECT_EQ(test::DifettoRtf(rtf), "");
  const std::string testo = TestoDocumento(LeggiRtf(rtf));
  EXPECT_TRUE(Contiene(testo, " 1) Globale: Piani Rigidi")) << testo;
  EXPECT_TRUE(Contiene(testo, " 2) Parete n.1, piano 1: Iniezioni cementizie")) << testo;
  // The 1.25 that ends the second intervention's row comes out here with three decimals.
  EXPECT_TRUE(Contiene(testo, "- per Azioni Ortogonali: C,2 = 1.250")) << testo;
  EXPECT_TRUE(Contiene(testo, "Iniezioni cementizie\nLa muratura è consolidata")) << "the explanation";
  // A garbled file: its message, exit status 1.
  std::ofstream(home + "/Es-Progetti/Casa-Nuova.ase", std::ios::binary) << "1.1,1.2\r\n";
  EXPECT_EQ(Esegui({}, {"risultati-esperto"}), 1);
  // Even after the failed run, the file at this path must be well-formed RTF.
  EXPECT_EQ(test::DifettoRtf(LeggiByte(Uscita("Risultati_Esperto.rtf"))), "");
}

// Six answers serve six verbs: stampa takes two, each of the four mostra-relazione takes one and
// capitoli-relazione none.
TEST_F(ComandiRiepiloghiBatch, ReportWindowTextByNameOrByDrawing) {
  // The report named with or without its extension.
  ASSERT_EQ(Esegui({"1 2", "esempio", "esempio.RTF", "$REL tipo=46", "$REL 38 legenda", "manca"},
                   {"stampa", "mostra-relazione", "capitoli-relazione", "mostra-relazione", "mostra-relazione",
                    "mostra-relazione"}),
            0)
      << out.str();
  const std::string uscita = out.str();
  EXPECT_TRUE(Contiene(uscita, "TESTO [ Relazione " + Uscita("esempio.rtf") + "]")) << uscita;
  EXPECT_TRUE(Contiene(uscita, "  NORMATIVA")) << uscita;
  EXPECT_TRUE(Contiene(uscita, "TESTO [ Risultati: Compl.Rig.Taglio D.M.'87]\n  \n   Testo non disponibile: eseguire "
                               "nuovamente l'elaborazione di calcolo."))
      << uscita;
  // The opening "TESTO [ " matters: without it the legend's title, which holds the same words,
  // would also match.
  EXPECT_TRUE(Contiene(uscita, "TESTO [ Dati: Pareti, Fondazioni e Solai]")) << uscita;
  EXPECT_TRUE(Contiene(uscita, "TESTO [ Legenda:  Dati: Pareti, Fondazioni e Solai]")) << uscita;
  EXPECT_TRUE(Contiene(uscita, "TESTO [ Relazione ]\n  \n  Nessuna relazione e' presente nella cartella:")) << uscita;
  EXPECT_FALSE(Contiene(uscita, "\\par")) << "no control word reaches the text";
  // A report that is not found gives a text and status 0, but a name that climbs out of the folder
  // fails.
  EXPECT_EQ(Esegui({"../x"}, {"mostra-relazione"}), 1);
}

// The reader gives the lines of the report as the program wrote them, control words left out.
TEST_F(ComandiRiepiloghiBatch, ReaderGivesTheReportsLines) {
  ASSERT_EQ(Esegui({"1 2 3 5 6 7 8 9", "esempio"}, {"stampa"}), 0) << out.str();
  const std::string rtf = LeggiByte(Uscita("esempio.rtf"));
  const std::vector<std::string> attese = test::TestoStampato(rtf);
  const DocumentoRtf d = LeggiRtf(rtf);
  // Stops the test on a mismatch, since the loop indexes both lists with one counter.
  ASSERT_EQ(d.Paragrafi.size(), attese.size());
  for (std::size_t k = 0; k < attese.size(); ++k) EXPECT_EQ(TestoParagrafo(d.Paragrafi[k]), attese[k]) << "line " << k;
  EXPECT_TRUE(d.Chiuso);
}

}  // namespace
}  // namespace rasolt
