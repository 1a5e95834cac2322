/*
 * Runs the open command, AperturaFile, on real files in a temporary installation and checks the
 * session, the messages and the disk afterwards. The answers are queued before the command runs
 * and are used up in the order in which it asks, so a list such as "Si" and then a path fixes
 * which dialog comes first. The main fixture opens Casa first. A test either reaches another
 * project or checks, through AttendiPrecedente, that Casa has come back after a failure. A derived
 * fixture adds an importer for drawings, installed as a callback on the session.
 */
#include "model/comando_apri.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "comandi_prova.h"
#include "model/archivio_progetto.h"
#include "model/archivio_risultati.h"
#include "model/file_gruppi.h"
#include "model/geometria_elemento.h"
#include "model/riepiloghi_risultati.h"

namespace rasolt {
namespace {

namespace fs = std::filesystem;
using test::LeggiByte;
using test::ScriviByte;

// Starts each test with Casa open and Scuola beside it on disk. The two come from different
// builders, so their models can be told apart as well as their names.
class ComandoApri : public test::ComandiProgetto {
 protected:
  // The base step must run first, since it writes the templates and connects the save-as. Both
  // projects are written before ApriProva, which loads Casa from its file.
  void SetUp() override {
    ComandiProgetto::SetUp();
    ScriviProgettoProva("Casa");
    ScriviProgettoProva("Scuola", "Progetti", strumenti::CostruisciCasaEsistente);
    ApriProva("Casa");
  }
  std::string Progetti() { return Cartella("Progetti"); }
  // The previous project is back in memory, announced as a failed open.
  void AttendiPrecedente(const std::string& nome = "Casa") {
    // ScriviInCartella stores the name as the project comment. Checking both therefore proves that
    // the model itself was loaded again, and not just that the name was put back.
    EXPECT_EQ(s().NomeProgetto, nome);
    EXPECT_EQ(s().modello.CommentoProgetto, nome);
    EXPECT_EQ(s().PercorsoProgetti, Progetti());
    EXPECT_EQ(ui().UltimoStato(), "Errore nell'apertura del file");
    // The pending code must be cleared by the time the command ends. The code that was shown stays
    // readable in UltimoCodiceMostrato, which is what the tests compare.
    EXPECT_EQ(s().CodiceMessaggio, 0);
  }
};

TEST_F(ComandoApri, OpensTheChosenProjectAndListsIt) {
  Risposte({Progetti() + "Scuola.rsl"});
  AperturaFile(s());
  EXPECT_EQ(s().NomeProgetto, "Scuola");
  EXPECT_EQ(s().modello.CommentoProgetto, "Scuola");
  // Scuola comes from the builder of an existing building, so this flag shows that its model has
  // taken the place of Casa's.
  EXPECT_FALSE(s().modello.Edificio.Nuovo);
  EXPECT_FALSE(s().ProgettoModificato);
  EXPECT_TRUE(StatoMostrato("E' stato aperto il file " + Progetti() + "Scuola.rsl"));
  // Casa is missing here although SetUp opened it: ApriProva calls ApriFile directly, and the
  // listing belongs to the command.
  EXPECT_EQ(Recenti(), std::vector<std::string>{"Scuola"});
  EXPECT_FALSE(fs::exists(s().PercorsoServizio + "Casa")) << "the previous working folder goes";
  EXPECT_TRUE(fs::exists(s().PercorsoServizio + "Scuola/Pc.txt"));
  EXPECT_EQ(s().PosizioneAnnulla, 1) << "the first undo snapshot of the project";
  // The text of a file dialog event is the folder it started in, without the final slash that
  // PercorsoProgetti carries.
  EXPECT_EQ(ui().Eventi(EventoUI::Tipo::File).at(0).testo, s().PercorsoProgramma + "/Progetti");
}

TEST_F(ComandoApri, AnAnswerWithoutADotOpensItsProjectFile) {
  Risposte({Progetti() + "Scuola"});
  AperturaFile(s());
  EXPECT_EQ(s().NomeProgetto, "Scuola");
}

// Four answers must leave things alone: the exact path, the same path in capitals, the bare name
// without a folder, and a cancel. The unmodified flag is set first so that no save question uses
// up the answer.
TEST_F(ComandoApri, TheProjectAlreadyOpenChangesNothingAndWritesNothing) {
  s().ProgettoModificato = false;
  // A copy is needed, because the comparison after each pass is with the model as it was before
  // the first one.
  const Modello prima = s().modello;
  const auto file = test::ComandiProgetto::Contenuto(s().PercorsoProgramma);
  for (const std::string& risposta : {Progetti() + "Casa.rsl", Progetti() + "CASA.RSL", std::string("Casa.rsl"), std::string("<annulla>")}) {
    SCOPED_TRACE(risposta);
    Risposte({risposta});
    AperturaFile(s());
    EXPECT_TRUE(s().modello == prima);
    EXPECT_EQ(s().NomeProgetto, "Casa");
    EXPECT_EQ(test::ComandiProgetto::Contenuto(s().PercorsoProgramma), file);
    EXPECT_TRUE(Messaggi().empty());
  }
}

// The refused files hold the bytes of a valid project, so the folder is the one reason left for
// refusing them.
TEST_F(ComandoApri, FilesOutsideTheProjectFoldersAreRefusedWith150) {
  test::CartellaTemporanea altrove;
  ScriviByte(altrove / "Estraneo.rsl", LeggiByte(Progetti() + "Scuola.rsl"));
  fs::create_directories(Progetti() + "Sotto");
  ScriviByte(Progetti() + "Sotto/Interno.rsl", LeggiByte(Progetti() + "Scuola.rsl"));
  ScriviByte(s().PercorsoFiles + "Nascosto.rsl", LeggiByte(Progetti() + "Scuola.rsl"));
  // The cases are a foreign folder, a subfolder of Progetti, the Files folder, a path that starts
  // in Progetti but leaves it through "..", and a relative path. The fourth would pass a check
  // that merely compared the beginning of the path.
  const std::string casi[] = {altrove / "Estraneo.rsl", Progetti() + "Sotto/Interno.rsl", s().PercorsoFiles + "Nascosto.rsl",
                              Progetti() + "../Files/Nascosto.rsl", "Progetti/Scuola.rsl"};
  for (const std::string& percorso : casi) {
    SCOPED_TRACE(percorso);
    ui().AzzeraEventi();
    // Cleared on each pass; otherwise the -150 of the previous case would satisfy the check for
    // this one.
    s().UltimoCodiceMostrato = 0;
    Risposte({percorso});
    AperturaFile(s());
    EXPECT_EQ(s().UltimoCodiceMostrato, -150);
    AttendiPrecedente();
  }
  // Casa is listed because each refusal reopens it through the command. Five refusals still leave
  // a single entry, so reopening adds no duplicates.
  EXPECT_EQ(Recenti(), std::vector<std::string>{"Casa"}) << "a refused file is never listed";
}

// The last extension decides: Casa.rsl.txt holds a valid project and is refused all the same.
// Casa.ast is not written here, so its refusal does not depend on the file being there.
TEST_F(ComandoApri, AnUnknownKindOfFileIsRefusedWith151) {
  ScriviByte(Progetti() + "Casa.rsl.txt", LeggiByte(Progetti() + "Casa.rsl"));
  for (const std::string& percorso : {Progetti() + "Casa.rsl.txt", Progetti() + "Casa.ast"}) {
    s().UltimoCodiceMostrato = 0;
    Risposte({percorso});
    AperturaFile(s());
    EXPECT_EQ(s().UltimoCodiceMostrato, -151);
    AttendiPrecedente();
  }
}

TEST_F(ComandoApri, AProjectOfAnExampleFolderSwitchesTheProjectsFolder) {
  ScriviProgettoProva("Esempio", "Es-Progetti");
  // One answer for each of the two opens below: the first switches the folder, the second cancels
  // once the dialog has shown where it starts.
  Risposte({Cartella("Es-Progetti") + "Esempio.rsl", "<annulla>"});
  AperturaFile(s());
  EXPECT_EQ(s().NomeProgetto, "Esempio");
  EXPECT_EQ(s().PercorsoProgetti, Cartella("Es-Progetti"));
  AperturaFile(s());
  // Events are not cleared between the two opens, so index 0 is the first dialog and index 1 the
  // second, which must start in the folder just switched to.
  EXPECT_EQ(ui().Eventi(EventoUI::Tipo::File).at(1).testo, s().PercorsoProgramma + "/Es-Progetti");
}

// The broken file lies in a different projects folder. Going back needs the old folder as well as
// the old name, or Casa would be looked for in Es-Progetti.
TEST_F(ComandoApri, AFailedOpenReopensThePreviousProjectFromItsOwnFolder) {
  ScriviByte(Cartella("Es-Progetti") + "Rotto.rsl", "Data e Ora di archiviazione: ( x )\r\nDati RSL Versione 201204\r\n");
  const auto file = FileUtente();
  Risposte({Cartella("Es-Progetti") + "Rotto.rsl"});
  AperturaFile(s());
  EXPECT_EQ(s().UltimoCodiceMostrato, -158);
  AttendiPrecedente();
  EXPECT_EQ(Recenti(), std::vector<std::string>{"Casa"});
  EXPECT_EQ(FileUtente(), file);
}

// Casa is still in memory when its file is deleted, but the way back after a failure is through
// the disk. With both files unusable the command falls back to the template, recognisable by its
// one floor and one wall, and the status bar must still report the error.
TEST_F(ComandoApri, WhenThePreviousProjectIsGoneTooTheTemplateIsLoadedAndNeverAnnounced) {
  ScriviByte(Progetti() + "Rotto.rsl", "non un progetto\r\n");
  fs::remove(Progetti() + "Casa.rsl");
  Risposte({Progetti() + "Rotto.rsl"});
  AperturaFile(s());
  EXPECT_EQ(s().NomeProgetto, "Anonimo");
  EXPECT_EQ(s().modello.NumPiani(), 1);
  EXPECT_EQ(s().modello.NumPareti(), 1);
  EXPECT_EQ(ui().UltimoStato(), "Errore nell'apertura del file");
  for (const std::string& stato : Stati()) EXPECT_EQ(stato.find("E' stato aperto"), std::string::npos) << stato;
  EXPECT_TRUE(Recenti().empty()) << "the template is never listed";
}

TEST_F(ComandoApri, ACompressedProjectIsRestoredAndOpened) {
  // SalvaProgettoCompresso works on the session's project, so Scuola has to be open first.
  // ApriFile takes the extension as a modifiable string, hence the named variable.
  s().NomeProgetto = "Scuola";
  std::string rsl = "rsl";
  ASSERT_TRUE(ApriFile(s(), rsl));
  ASSERT_TRUE(SalvaProgettoCompresso(s()));
  // The compressed copy must stand alone: with Scuola.rsl still there the command would answer
  // 164, as the next test shows.
  fs::remove(Progetti() + "Scuola.rsl");
  ApriProva("Casa");
  Risposte({Progetti() + "Scuola.z01"});
  AperturaFile(s());
  EXPECT_EQ(s().NomeProgetto, "Scuola");
  EXPECT_TRUE(fs::exists(Progetti() + "Scuola.rsl"));
  EXPECT_EQ(Recenti().front(), "Scuola");
}

// The same preparation as the test before, but Scuola.rsl stays on disk. Restoring would overwrite
// it, so the command must stop before writing.
TEST_F(ComandoApri, ACompressedProjectWhoseProjectExistsGives164AndWritesNothing) {
  s().NomeProgetto = "Scuola";
  std::string rsl = "rsl";
  ASSERT_TRUE(ApriFile(s(), rsl));
  ASSERT_TRUE(SalvaProgettoCompresso(s()));
  ApriProva("Casa");
  const auto file = FileUtente();
  Risposte({Progetti() + "Scuola.z01"});
  AperturaFile(s());
  EXPECT_EQ(s().UltimoCodiceMostrato, -164);
  AttendiPrecedente();
  EXPECT_EQ(FileUtente(), file);
}

TEST_F(ComandoApri, ADamagedCompressedProjectEndsWithAMessageAndThePreviousProject) {
  // The explicit length of 11 covers four leading bytes and the seven letters. Without it the
  // string would end at the first zero byte.
  ScriviByte(Progetti() + "Danneggiato.z01", std::string("\x20\x00\x00\x00garbage", 11));
  const auto file = FileUtente();
  Risposte({Progetti() + "Danneggiato.z01"});
  AperturaFile(s());
  EXPECT_NE(s().UltimoCodiceMostrato, 0);
  AttendiPrecedente();
  EXPECT_EQ(FileUtente(), file);
}

// The two halves share one modified project. After "Annulla" it is still modified, so the second
// call asks again; "Si" then saves it and the next answer goes to the open dialog.
TEST_F(ComandoApri, AModifiedProjectIsSavedOrKeptAsTheUserAnswers) {
  s().modello.CommentoProgetto = "cambiato";
  s().ProgettoModificato = true;
  Risposte({"Annulla"});
  AperturaFile(s());
  EXPECT_EQ(s().NomeProgetto, "Casa");
  EXPECT_EQ(s().modello.CommentoProgetto, "cambiato");
  EXPECT_TRUE(ui().Eventi(EventoUI::Tipo::File).empty());
  ASSERT_EQ(ui().Eventi(EventoUI::Tipo::Messaggio).size(), 1u);
  EXPECT_EQ(ui().Eventi(EventoUI::Tipo::Messaggio)[0].titolo, " Apri File ");

  Risposte({"Si", Progetti() + "Scuola.rsl"});
  AperturaFile(s());
  EXPECT_EQ(s().NomeProgetto, "Scuola");
  // Reading Casa again from disk is what proves the save. The comment in its file was "Casa" until
  // then.
  ApriProva("Casa");
  EXPECT_EQ(s().modello.CommentoProgetto, "cambiato") << "saved before the other project was opened";
}

// Cancelling the save-as must also abandon the open. An open dialog would show up as a second file
// event.
TEST_F(ComandoApri, AModifiedUnnamedProjectWhoseSaveAsIsCancelledStaysOpen) {
  ApriProva("Anonimo");
  s().ProgettoModificato = true;
  Risposte({"Si", "<annulla>"});
  AperturaFile(s());
  EXPECT_EQ(s().NomeProgetto, "Anonimo");
  EXPECT_TRUE(s().ProgettoModificato);
  EXPECT_EQ(ui().Eventi(EventoUI::Tipo::File).size(), 1u) << "only the save-as dialog";
}

TEST_F(ComandoApri, AModifiedProjectThatCannotBeSavedIsNotReplaced) {
  // A folder where the project file goes: the save fails, and its save-as is cancelled.
  fs::remove(Progetti() + "Casa.rsl");
  fs::create_directories(Progetti() + "Casa.rsl");
  s().modello.CommentoProgetto = "da non perdere";
  s().ProgettoModificato = true;
  // The third answer should stay unused. If the command went on after the failed save, it would
  // take it and open Scuola, and the checks on the name and comment would fail.
  Risposte({"Si", "<annulla>", Progetti() + "Scuola.rsl"});
  AperturaFile(s());
  EXPECT_EQ(s().UltimoCodiceMostrato, -160);
  EXPECT_EQ(s().NomeProgetto, "Casa");
  EXPECT_EQ(s().modello.CommentoProgetto, "da non perdere");
  EXPECT_TRUE(s().ProgettoModificato);
  EXPECT_EQ(ui().Eventi(EventoUI::Tipo::File).size(), 1u) << "only the writer's save-as, no open dialog";
}

// The modified flag is set to show that this path asks nothing, and the leftover working folder
// holds a file, so removing it has to include its contents.
TEST_F(ComandoApri, TheExpertSystemReopensItsProjectWithoutQuestions) {
  fs::create_directories(s().PercorsoServizio + "_$Esperto");
  ScriviByte(s().PercorsoServizio + "_$Esperto/Pc.txt", "x");
  s().ProgettoModificato = true;
  // Only the name is changed; the model in memory is still Casa's. The comment check below
  // therefore shows that Scuola was really loaded.
  s().NomeProgetto = "Scuola";
  RiapriProgettoEsperto(s());
  EXPECT_EQ(s().NomeProgetto, "Scuola");
  EXPECT_EQ(s().modello.CommentoProgetto, "Scuola");
  EXPECT_FALSE(s().ProgettoModificato);
  EXPECT_TRUE(Messaggi().empty());
  EXPECT_FALSE(fs::exists(s().PercorsoServizio + "_$Esperto"));
}

// Damage to a result bundle is milder than damage to the project file: the code is shown, but
// Scuola opens, with its static results marked out of date and the bundle left in place.
TEST_F(ComandoApri, DamagedResultBundlesAreShownAndTheProjectOpensWithResultsOutOfDate) {
  ScriviByte(Progetti() + "Scuola.ast", "Analisi Statica RSL Versione 20124\r\nPIANO 1\r\n");
  Risposte({Progetti() + "Scuola.rsl"});
  AperturaFile(s());
  EXPECT_EQ(s().UltimoCodiceMostrato, -262);
  EXPECT_EQ(s().NomeProgetto, "Scuola");
  EXPECT_TRUE(s().RisultatiStaticaNonValidi);
  EXPECT_TRUE(fs::exists(Progetti() + "Scuola.ast")) << "the bundle is kept";
}

TEST_F(ComandoApri, SavedSummariesFillTheCheckMatrix) {
  // A static run's groups with one summary value, bundled beside the project.
  s().NomeProgetto = "Scuola";
  std::string rsl = "rsl";
  ASSERT_TRUE(ApriFile(s(), rsl));
  // The group files must be set up before a group is written. The summary is archived next and the
  // bundle made last, because the bundle collects what is in the working folder at that moment.
  InizializzaFileGruppi(s());
  {
    // Group 11 of the foundation level: its title, a line per slab of floor 0 and per foundation.
    ScrittoreGruppo g(s(), "11", 0);
    const Piano& terra = s().modello.Piani(0);
    for (int i = 0; i < terra.NumSolai + s().modello.NumFondazioni(); ++i) g.Riga("0");
    g.Chiudi();
  }
  s().CoefficientiMinimi(3) = 1.5f;
  ArchiviaRiepilogoStatica(s());
  GeneraFileRisultatiStatica(s());
  ApriProva("Casa");
  // Guards the test itself: the value must be gone from memory here, or finding 1.5 after the open
  // would not prove that it came from the bundle.
  EXPECT_NE(s().CoefficientiMinimi(3), 1.5f);

  Risposte({Progetti() + "Scuola.rsl"});
  AperturaFile(s());
  EXPECT_FALSE(s().RisultatiStaticaNonValidi);
  EXPECT_EQ(s().CoefficientiMinimi(3), 1.5f);
  EXPECT_TRUE(fs::exists(s().PercorsoServizio + "Scuola/RV.txt"));

  // A bundle whose summary cannot be read: shown, and its results count as out of date.
  ScriviByte(s().PercorsoServizio + "Scuola/RV.txt", "GRUPPO RV\r\n1,x\r\n");
  // Scuola is still the open project, so the damaged summary goes into its bundle and replaces the
  // good one.
  GeneraFileRisultatiStatica(s());
  ApriProva("Casa");
  Risposte({Progetti() + "Scuola.rsl"});
  AperturaFile(s());
  EXPECT_EQ(s().NomeProgetto, "Scuola");
  EXPECT_EQ(s().UltimoCodiceMostrato, -262);
  EXPECT_TRUE(s().RisultatiStaticaNonValidi);
}

// Adds an importer that reads no drawing: it edits the wall of the model it is handed, so these
// tests need no dxf file on disk.
class ComandoApriImportazione : public ComandoApri {
 protected:
  // An importer that makes the template's wall `larghezza` metres long, or cancels, or fails.
  enum class Esito { Importa, Annulla, Fallisce };
  // The outcome and width are captured by value because the callback runs after this method has
  // returned. Annulla and Fallisce both return false; a failure also sets CodiceMessaggio, and
  // that is how the two differ.
  void Importatore(Esito esito, float larghezza = 10) {
    s().ImportaDaFile = [=, this](Sessione& x, std::string& estensione) {
      letto = x.NomeFileImportazione + "." + estensione;
      if (esito == Esito::Fallisce) {
        x.CodiceMessaggio = ErrFileNonTrovato;
        return false;
      }
      if (esito == Esito::Annulla) return false;
      Parete& p = x.modello.Pareti(1);
      // Xg is the middle of the wall: a width of 10 gives 5, so the wall runs from 0 to 10. The
      // vertices are derived from these values, so the geometry has to be updated afterwards.
      p.Xg = larghezza / 2;
      p.Lx = larghezza;
      AggiornaGeometriaParete(p, true, false, false);
      return true;
    };
  }
  std::string letto;
};

// The importer is installed only by a call to Importatore, which this test leaves out. The refusal
// must not leave a project file named after the drawing.
TEST_F(ComandoApriImportazione, WithoutAnImporterTheOpenEndsWithAMessage) {
  Risposte({Progetti() + "Pianta.dxf"});
  AperturaFile(s());
  EXPECT_EQ(s().UltimoCodiceMostrato, -1048);
  AttendiPrecedente();
  EXPECT_FALSE(fs::exists(Progetti() + "Pianta.rsl"));
}

TEST_F(ComandoApriImportazione, AnImportIsWrittenAsAProjectOfTheDrawingsName) {
  Importatore(Esito::Importa);
  // A result bundle left by an older project of the same name. It does not belong to the imported
  // model, so the import must delete it.
  ScriviByte(Progetti() + "Pianta.ast", "vecchio");
  Risposte({Progetti() + "Pianta.dxf"});
  AperturaFile(s());
  EXPECT_EQ(letto, "Pianta.dxf");
  EXPECT_EQ(s().NomeProgetto, "Pianta");
  EXPECT_TRUE(fs::exists(Progetti() + "Pianta.rsl"));
  EXPECT_FALSE(fs::exists(Progetti() + "Pianta.ast"));
  // The imported project counts as modified even though its file has just been written.
  EXPECT_TRUE(s().ProgettoModificato);
  EXPECT_EQ(s().modello.Pareti(1).Lx, 10);
  EXPECT_TRUE(StatoMostrato("E' stato letto da dxf e trasformato in Rasolt il file Pianta"));
}

TEST_F(ComandoApriImportazione, AHugePlanOffersToScaleByAHundred) {
  for (const char* risposta : {"Si", "No"}) {
    SCOPED_TRACE(risposta);
    ApriProva("Casa");
    Importatore(Esito::Importa, 25000);
    Risposte({Progetti() + "Grande.dxf", risposta});
    AperturaFile(s());
    ASSERT_EQ(s().NomeProgetto, "Grande");
    // With "Si" the 25000 wide wall becomes 250, with "No" it stays 25000. The vertex is checked
    // too, since scaling the length alone would leave the derived geometry behind.
    const float fattore = std::string(risposta) == "Si" ? 100 : 1;
    EXPECT_EQ(s().modello.Pareti(1).Lx, 25000 / fattore);
    EXPECT_EQ(s().modello.Pareti(1).Vertici(3).X, 25000 / fattore);
    // Without this the second pass would find Grande.rsl and be asked about replacing it, which
    // would use up the answer meant for the scale question.
    fs::remove(Progetti() + "Grande.rsl");
  }
}

// The second answer goes to the question about replacing Scuola. In two cases the user agrees and
// the import then ends without a model, so the old file must survive until the import has
// succeeded.
TEST_F(ComandoApriImportazione, ACancelledOrRefusedImportLeavesAnExistingProjectUntouched) {
  const auto file = FileUtente();
  struct Caso {
    Esito esito;
    std::vector<std::string> risposte;
  } casi[] = {{Esito::Annulla, {Progetti() + "Scuola.dxf", "Si"}},
              {Esito::Importa, {Progetti() + "Scuola.yzv", "No"}},
              {Esito::Fallisce, {Progetti() + "Scuola.dxf", "Si"}}};
  for (const Caso& c : casi) {
    Importatore(c.esito);
    for (const auto& r : c.risposte) ui().AggiungiRisposta(r);
    AperturaFile(s());
    AttendiPrecedente();
    EXPECT_EQ(FileUtente(), file);
  }
}

}  // namespace
}  // namespace rasolt
