/*
 * Checks a DXF conversion asked for through a marker file. The fixture leaves the marker on disk
 * and switches the mode on; each test then queues the user's answers, runs EseguiConversioneDxf
 * with an export function and looks at the outcome, the messages and the files left. A completed
 * conversion writes the project's name into the marker, while the refused and cancelled ones
 * tested here remove it. The marker and the answers must be in place before the run.
 */
#include "exchange/conversione_dxf.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "exchange/disegni_prova.h"
#include "exchange/esportazione_dlv.h"
#include "exchange/importazione.h"
#include "exchange/importazione_prova.h"
#include "platform/cartelle.h"

namespace rasolt::test {
namespace {

namespace fs = std::filesystem;

class ConversioneDxf : public ImportazioneProva {
 protected:
  void SetUp() override {
    ImportazioneProva::SetUp();
    CollegaImportazione(s());
    // The marker has to exist before the mode is set: ImpostaModalitaConversioneDxf returns true
    // here, and false in NothingConvertedLeavesNoMarker once the marker is gone.
    ScriviByte(Marcatore(), "");
    ASSERT_TRUE(ImpostaModalitaConversioneDxf(s()));
  }
  std::string Marcatore() { return s().PercorsoFiles + kFileConversioneDxf; }
  std::string Dlv(const std::string& nome) { return CartellaProgettiDlv(s()) + nome + ".dlv"; }
  // Converts the drawing `nome`, the export writing its file unless `annulla`.
  EsitoConversione Converti(const std::string& nome, bool annulla = false) {
    ScriviByte(Progetti() + nome + ".dxf", Disegno({Leggera("PARETI01", Rettangolo(0, 0, 250, 30))}));
    // Two answers, the drawing's path and the scale: the question on rectangles gets none, because
    // a conversion must not ask it.
    Risposte({Progetti() + nome + ".dxf", "100"});
    // This export takes the place of EsportazioneConversioneDxf: it writes a token file under the
    // session's project name, so a test can tell from the disk whether the export ran. Returning
    // false stands for a cancelled export.
    return EseguiConversioneDxf(s(), [&](Sessione& x) {
      if (annulla) return false;
      CreaCartella(CartellaProgettiDlv(x));
      ScriviByte(Dlv(x.NomeProgetto), "dlv");
      return true;
    });
  }
  void AttendiRifiuto(const std::string& esistente, const std::string& formato);
  bool Domandato(const std::string& titolo) { return !Testo(titolo).empty(); }
  // Gives the first message with this title, or an empty text when there is none; Domandato reads
  // that empty text as "not asked".
  std::string Testo(const std::string& titolo) {
    for (const auto& e : ui().Eventi(EventoUI::Tipo::Messaggio))
      if (e.titolo == titolo) return e.testo;
    return {};
  }
};

TEST_F(ConversioneDxf, TheMarkerGetsTheConvertedProjectsName) {
  EXPECT_EQ(Converti("Casa nuova"), EsitoConversione::Eseguita);
  // The marker carries the cleaned name with its line end, whereas the .rsl and the file of the
  // export above keep the space.
  EXPECT_EQ(LeggiByte(Marcatore()), "Casa_nuova\r\n");
  EXPECT_TRUE(fs::exists(Progetti() + "Casa nuova.rsl"));
  EXPECT_TRUE(fs::exists(Dlv("Casa nuova")));
  EXPECT_EQ(s().modello.NumPareti(), 1);
  EXPECT_FALSE(Domandato("Pareti a sezione rettangolare")) << "outlines become rectangles without asking";
  EXPECT_TRUE(s().DxfTrasformaRettangolari);
}

// Refused before anything is read, with a beep and a warning naming the project, its folder and
// the program that keeps it: the file stays, the marker goes.
void ConversioneDxf::AttendiRifiuto(const std::string& esistente, const std::string& formato) {
  ScriviByte(esistente, "vecchio");
  EXPECT_EQ(Converti("Pianta"), EsitoConversione::Rifiutata);
  EXPECT_FALSE(fs::exists(Marcatore()));
  const std::string testo = Testo("ATTENZIONE");
  // parent_path drops the final separator, which the message shows, so it is put back.
  const std::string cartella = fs::path(esistente).parent_path().string() + "/";
  // rfind from position 0 can match only at the start: the message must begin with this text, and
  // what follows is left free.
  EXPECT_EQ(testo.rfind(" Il progetto Pianta è già presente in " + cartella + "\r nel formato " + formato + ": \r" +
                            " non è consentito l'input diretto da DXF verso Dalvin. \r\r Eventualmente, copiare con nuovo "
                            "nome il DXF",
                        0),
            0u)
      << testo;
  EXPECT_EQ(ui().Segnali(), 1);
  // The old content is compared, not just the file's presence, since an overwritten file would
  // still exist.
  EXPECT_EQ(LeggiByte(esistente), "vecchio");
}

TEST_F(ConversioneDxf, ADrawingWhoseProjectExistsIsRefused) {
  AttendiRifiuto(Progetti() + "Pianta.rsl", ".rsl archiviato da Rasolt");
}

TEST_F(ConversioneDxf, ADrawingAlreadyExportedIsRefused) {
  // The export's folder is made here because the earlier export must be on disk before the
  // conversion starts.
  CreaCartella(CartellaProgettiDlv(s()));
  AttendiRifiuto(Dlv("Pianta"), ".dlv archiviato da Dalvin");
}

// The export of "Casa nuova" is Casa_nuova.dlv: that one is the program's own file to keep.
TEST_F(ConversioneDxf, AnExportUnderTheCleanedNameIsRefused) {
  CreaCartella(CartellaProgettiDlv(s()));
  ScriviByte(Dlv("Casa_nuova"), "vecchio");
  EXPECT_EQ(Converti("Casa nuova"), EsitoConversione::Rifiutata);
  EXPECT_EQ(LeggiByte(Dlv("Casa_nuova")), "vecchio");
  EXPECT_FALSE(fs::exists(Progetti() + "Casa nuova.rsl"));
}

TEST_F(ConversioneDxf, TheProjectImportedIsExportedAsASpaceFrame) {
  ScriviByte(Progetti() + "Pianta.dxf", Disegno({Leggera("PARETI01", Rettangolo(0, 0, 250, 30))}));
  Risposte({Progetti() + "Pianta.dxf", "100"});
  // The real export runs here, so the .dlv found below comes from it and not from the function in
  // Converti.
  EXPECT_EQ(EseguiConversioneDxf(s(), EsportazioneConversioneDxf), EsitoConversione::Eseguita);
  EXPECT_TRUE(fs::exists(Dlv("Pianta")));
  EXPECT_EQ(LeggiByte(Marcatore()), "Pianta\r\n");
}

// An export that cannot write its file converted nothing: the asking program finds no marker.
TEST_F(ConversioneDxf, AnExportThatCannotWriteItsFileLeavesNoMarker) {
  ScriviByte(Progetti() + "Pianta.dxf", Disegno({Leggera("PARETI01", Rettangolo(0, 0, 250, 30))}));
  // The export's folder cannot be made: a file stands where it goes.
  ScriviByte(s().PercorsoProgramma + "/Dlv", "");
  Risposte({Progetti() + "Pianta.dxf", "100"});
  EXPECT_EQ(EseguiConversioneDxf(s(), EsportazioneConversioneDxf), EsitoConversione::EsportazioneAnnullata);
  EXPECT_FALSE(fs::exists(Marcatore()));
  EXPECT_NE(s().UltimoCodiceMostrato, 0);
  bool nominato = false;
  for (const auto& e : ui().Eventi(EventoUI::Tipo::Messaggio))
    nominato = nominato || e.testo.find(CartellaProgettiDlv(s())) != std::string::npos;
  EXPECT_TRUE(nominato) << "the folder that cannot be made is named";
}

TEST_F(ConversioneDxf, NothingConvertedLeavesNoMarker) {
  EXPECT_EQ(Converti("Pianta", true), EsitoConversione::EsportazioneAnnullata);
  EXPECT_FALSE(fs::exists(Marcatore()));
  // The cancelled export above has removed the marker; it is written again so that its absence
  // after the second run means something.
  ScriviByte(Marcatore(), "");
  Risposte({"<annulla>"});
  // The null export shows that cancelling the choice of the file ends the run before any export is
  // called.
  EXPECT_EQ(EseguiConversioneDxf(s(), nullptr), EsitoConversione::Annullata);
  EXPECT_FALSE(fs::exists(Marcatore()));
  EXPECT_FALSE(ImpostaModalitaConversioneDxf(s()));
}

TEST_F(ConversioneDxf, OnlyDrawingsAreConverted) {
  // Only the path is queued, with no scale: a file that is not a drawing is refused on its name,
  // before the import's questions.
  Risposte({Progetti() + "Casa.rsl"});
  EXPECT_EQ(EseguiConversioneDxf(s(), nullptr), EsitoConversione::Rifiutata);
  EXPECT_EQ(s().UltimoCodiceMostrato, -151);
  EXPECT_FALSE(fs::exists(Marcatore()));
}

}  // namespace
}  // namespace rasolt::test
