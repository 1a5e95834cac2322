/*
 * Checks how a project is written: the save-as with its dialog, the plain save, the low-level
 * writer ScriviProgetto and, beside them, the start project and the text of the save question. The
 * session's name moves to the new one only if the write succeeds, and SalvataggioAnnullato tells
 * callers whether it did. The base fixture connects the save-as to the writer, so a writer that
 * cannot replace its file can offer the dialog itself; several tests count dialogs to see who
 * opened them. Failures are provoked with folders in place of files and a simulated full disk.
 */
#include "model/comando_salva.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "comandi_prova.h"
#include "model/messaggi.h"
#include "model/progetto_carica.h"
#include "model/progetto_scrittura.h"

namespace rasolt {
namespace {

namespace fs = std::filesystem;
using test::LeggiByte;
using test::ScriviByte;

// Starts each test with Casa saved, open and unmodified, and with the events of opening it already
// forgotten.
class ComandoSalva : public test::ComandiProgetto {
 protected:
  void SetUp() override {
    ComandiProgetto::SetUp();
    ScriviProgettoProva("Casa");
    ApriProva("Casa");
  }
  std::string Progetti() { return Cartella("Progetti"); }
  // Counts file dialogs since the events were last cleared. A refused name shows as two: the
  // first, and the one that comes back.
  size_t Dialoghi() { return ui().Eventi(EventoUI::Tipo::File).size(); }
};

TEST_F(ComandoSalva, ANameIsCleanedAndTheProjectMovesToIt) {
  s().modello.CommentoProgetto = "nuovo nome";
  s().ProgettoModificato = true;
  // Only the final .rsl is taken as the extension. The space and the inner dot each become an
  // underscore, which gives my_proj_v2.
  Risposte({Progetti() + "my proj.v2.rsl"});
  SalvataggioConNome(s());
  EXPECT_EQ(s().NomeProgetto, "my_proj_v2");
  EXPECT_FALSE(s().SalvataggioAnnullato);
  EXPECT_FALSE(s().ProgettoModificato);
  EXPECT_EQ(s().NomeProgettoPrecedente, "Casa");
  EXPECT_TRUE(fs::exists(Progetti() + "my_proj_v2.rsl"));
  EXPECT_TRUE(fs::exists(Progetti() + "Casa.rsl")) << "the previous project stays";
  EXPECT_TRUE(fs::exists(s().PercorsoServizio + "my_proj_v2/Pc.txt"));
  EXPECT_FALSE(fs::exists(s().PercorsoServizio + "Casa"));
  EXPECT_EQ(Recenti().front(), "my_proj_v2");
  EXPECT_TRUE(StatoMostrato("E' stato archiviato il file " + Progetti() + "my_proj_v2.rsl"));

  s().NomeProgetto = "my_proj_v2";
  // Loads the file again, so the comment below is what was written and not what was still in
  // memory.
  ASSERT_TRUE(CaricaProgetto(s()));
  EXPECT_EQ(s().modello.CommentoProgetto, "nuovo nome");

  // A name without an extension is accepted too, and its space is replaced in the same way.
  Risposte({Progetti() + "senza estensione"});
  SalvataggioConNome(s());
  EXPECT_EQ(s().NomeProgetto, "senza_estensione");
}

TEST_F(ComandoSalva, NoToReplaceBringsTheDialogBack) {
  ScriviProgettoProva("Esistente");
  const std::string prima = LeggiByte(Progetti() + "Esistente.rsl");
  // The answers go to the dialog, to the replace question and to the dialog again. Without the
  // final cancel the command would still be waiting for a usable name.
  Risposte({Progetti() + "Esistente.rsl", "No", "<annulla>"});
  SalvataggioConNome(s());
  EXPECT_EQ(Dialoghi(), 2u);
  EXPECT_EQ(Messaggi().at(0), Progetti() + "Esistente.rsl esiste già.\rSostituirlo ?");
  EXPECT_TRUE(s().SalvataggioAnnullato);
  EXPECT_EQ(s().NomeProgetto, "Casa");
  EXPECT_EQ(LeggiByte(Progetti() + "Esistente.rsl"), prima);

  Risposte({Progetti() + "Esistente.rsl", "Si"});
  SalvataggioConNome(s());
  EXPECT_EQ(s().NomeProgetto, "Esistente");
  // Different bytes show that the file was really replaced after "Si".
  EXPECT_NE(LeggiByte(Progetti() + "Esistente.rsl"), prima);
}

TEST_F(ComandoSalva, ReservedNamesAndOtherFoldersBringTheDialogBack) {
  test::CartellaTemporanea altrove;
  fs::create_directories(Progetti() + "Sotto");
  struct Caso {
    // Code 156 covers reserved names: "mio anonimo" counts because it contains the word, whatever
    // its case, and names with the $ forms used for working files are refused too. Code 153 covers
    // places outside the projects folder, including a subfolder, a path through ".." and a
    // relative path.
    std::string percorso;
    int16_t codice;
  } casi[] = {{Progetti() + "Anonimo.rsl", -156}, {Progetti() + "mio anonimo.rsl", -156},
              {Progetti() + "$0001.rsl", -156},   {Progetti() + "_$Esperto.rsl", -156},
              {altrove / "Fuori.rsl", -153},      {Progetti() + "Sotto/Dentro.rsl", -153},
              {Progetti() + "../Files/Def-New.rsl", -153}, {"Relativo.rsl", -153}};
  const auto file = FileUtente();
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.percorso);
    ui().AzzeraEventi();
    // The second answer is for the dialog that returns after the refusal; two dialogs are expected
    // for that reason.
    Risposte({c.percorso, "<annulla>"});
    SalvataggioConNome(s());
    EXPECT_EQ(s().UltimoCodiceMostrato, c.codice);
    EXPECT_EQ(Dialoghi(), 2u);
    EXPECT_EQ(s().NomeProgetto, "Casa");
    EXPECT_TRUE(s().SalvataggioAnnullato);
  }
  EXPECT_EQ(FileUtente(), file);
  // The refusal must come before anything is written, so the foreign folder has to stay empty.
  EXPECT_TRUE(Contenuto(altrove.Percorso()).empty());
}

TEST_F(ComandoSalva, TheResultsFollowTheProjectAndAReplacedProjectLendsNone) {
  ScriviByte(Progetti() + "Casa.ast", "statica");
  ScriviByte(Progetti() + "Casa.asm", "sismica");
  ScriviByte(Progetti() + "Casa.ase", "esperto");
  ScriviByte(Progetti() + "Casa.bmp", "immagine");
  // Marked as valid, because bundles that are out of date are deleted instead of copied, as the
  // next test shows.
  s().RisultatiStaticaNonValidi = s().RisultatiSismicaNonValidi = s().RisultatiEspertoNonValidi = false;
  Risposte({Progetti() + "Copia.rsl"});
  SalvataggioConNome(s());
  ASSERT_EQ(s().NomeProgetto, "Copia");
  // The image follows the project together with the three bundles, although no validity flag goes
  // with it.
  for (const char* e : {".ast", ".asm", ".ase", ".bmp"}) {
    EXPECT_EQ(LeggiByte(Progetti() + "Copia" + e), LeggiByte(Progetti() + "Casa" + e)) << e;
  }

  // An older project "Altro" with results of its own, replaced by a copy of a project without.
  ScriviProgettoProva("Altro");
  ScriviProgettoProva("Nudo");
  ApriProva("Nudo");
  // These belong to the project about to be replaced. Nudo has none to put in their place, so
  // leaving them would pair its model with the results of another.
  for (const char* e : {".ast", ".asm", ".ase", ".bmp"}) ScriviByte(Progetti() + "Altro" + e, "vecchio");
  Risposte({Progetti() + "Altro.rsl", "Si"});
  SalvataggioConNome(s());
  ASSERT_EQ(s().NomeProgetto, "Altro");
  for (const char* e : {".ast", ".asm", ".ase", ".bmp"}) EXPECT_FALSE(fs::exists(Progetti() + "Altro" + e)) << e;
  // With no bundles under the new name there is nothing to be valid, so the three flags must be
  // set.
  EXPECT_TRUE(s().RisultatiStaticaNonValidi && s().RisultatiSismicaNonValidi && s().RisultatiEspertoNonValidi);
}

// The two kinds are judged separately: the valid static bundle is copied to Copia, while the stale
// seismic one disappears from Casa and does not reach Copia.
TEST_F(ComandoSalva, OutOfDateBundlesOfThePreviousNameAreDeletedNotCopied) {
  ScriviByte(Progetti() + "Casa.ast", "statica");
  ScriviByte(Progetti() + "Casa.asm", "sismica");
  s().RisultatiStaticaNonValidi = false;
  s().RisultatiSismicaNonValidi = true;
  Risposte({Progetti() + "Copia.rsl"});
  SalvataggioConNome(s());
  EXPECT_TRUE(fs::exists(Progetti() + "Copia.ast"));
  EXPECT_FALSE(fs::exists(Progetti() + "Casa.asm"));
  EXPECT_FALSE(fs::exists(Progetti() + "Copia.asm"));
}

// The full path of the open project, in whatever case, saves without a replace question, and the
// name keeps its own capitals. The bare name has no folder and is treated as a cancel, so the
// modified flag must stay.
TEST_F(ComandoSalva, TheOwnPathIsAPlainSaveAndTheOwnNameWithoutFolderCancels) {
  s().ProgettoModificato = true;
  Risposte({Progetti() + "casa.RSL"});
  SalvataggioConNome(s());
  EXPECT_EQ(s().NomeProgetto, "Casa");
  EXPECT_FALSE(s().ProgettoModificato);
  EXPECT_FALSE(s().SalvataggioAnnullato);

  s().ProgettoModificato = true;
  Risposte({"Casa"});
  SalvataggioConNome(s());
  EXPECT_TRUE(s().SalvataggioAnnullato);
  EXPECT_TRUE(s().ProgettoModificato);
}

TEST_F(ComandoSalva, ANameThatCleansToTheProjectsOwnIsWritten) {
  ScriviProgettoProva("mia_casa");
  ApriProva("mia_casa");
  s().modello.CommentoProgetto = "riscritto";
  s().ProgettoModificato = true;
  // The typed path differs from the project's own until the space is replaced: "mia casa" becomes
  // mia_casa. The file then exists, so "Si" answers the replace question, and the save must really
  // happen.
  Risposte({Progetti() + "mia casa.rsl", "Si"});
  SalvataggioConNome(s());
  EXPECT_EQ(s().NomeProgetto, "mia_casa");
  EXPECT_FALSE(s().ProgettoModificato);
  ApriProva("mia_casa");
  EXPECT_EQ(s().modello.CommentoProgetto, "riscritto");
}

TEST_F(ComandoSalva, SavingTheUnnamedProjectAsksForANameAndCancelChangesNothing) {
  ApriProva("Anonimo");
  s().ProgettoModificato = true;
  const auto file = FileUtente();
  // No answer is queued here, and the dialog then counts as cancelled. The false result tells the
  // caller that the project is still unsaved.
  EXPECT_FALSE(SalvataggioFile(s()));
  EXPECT_EQ(Dialoghi(), 1u);
  EXPECT_TRUE(s().SalvataggioAnnullato);
  EXPECT_TRUE(s().ProgettoModificato);
  EXPECT_EQ(s().NomeProgetto, "Anonimo");
  EXPECT_EQ(FileUtente(), file);

  Risposte({Progetti() + "Battezzato.rsl"});
  EXPECT_TRUE(SalvataggioFile(s()));
  EXPECT_EQ(s().NomeProgetto, "Battezzato");
}

// The name must change only after the file is in place. If it changed earlier, a failure would
// leave Casa's model under a name that has no file.
TEST_F(ComandoSalva, AWriteFailureKeepsTheProjectInMemoryUnderItsName) {
  // A folder where the new project file would go: the file cannot be put in place.
  fs::create_directories(Progetti() + "Bloccato.rsl");
  s().modello.CommentoProgetto = "non salvato";
  s().ProgettoModificato = true;
  Risposte({Progetti() + "Bloccato.rsl"});
  SalvataggioConNome(s());
  EXPECT_EQ(s().UltimoCodiceMostrato, -155);
  EXPECT_EQ(s().NomeProgetto, "Casa");
  EXPECT_EQ(s().modello.CommentoProgetto, "non salvato");
  EXPECT_TRUE(s().ProgettoModificato);
  EXPECT_TRUE(s().SalvataggioAnnullato);
  EXPECT_EQ(ui().UltimoStato(), "Errore nel salvataggio del file");
  EXPECT_TRUE(fs::exists(s().PercorsoServizio + "Casa/Pc.txt")) << "the working files stay with the project";
  // The writer normally offers a save-as when it fails, as the next test shows. Called from the
  // save-as it must not, or the dialogs would nest.
  EXPECT_EQ(Dialoghi(), 1u) << "no second dialog from the writer";
}

TEST_F(ComandoSalva, AProjectFileThatCannotBeWrittenOffersSaveAs) {
  fs::remove(Progetti() + "Casa.rsl");
  fs::create_directories(Progetti() + "Casa.rsl");
  s().ProgettoModificato = true;
  Risposte({Progetti() + "Altrove.rsl"});
  // False although the project was saved: the result speaks for the file first asked for. The new
  // name and the cleared flag show that the save-as succeeded, so a caller must look at those
  // before treating the project as lost.
  EXPECT_FALSE(ScriviProgetto(s()));
  EXPECT_EQ(s().NomeProgetto, "Altrove");
  EXPECT_FALSE(s().ProgettoModificato);
  EXPECT_TRUE(fs::exists(Progetti() + "Altrove.rsl"));
}

// A full disk is said as such, with the file: not taken for a read-only file, and the project
// file on disk and the project in memory are as they were.
TEST_F(ComandoSalva, AFullDiskIsNamedWithTheFileAndLeavesTheOldOne) {
  const std::string file = Progetti() + "Casa.rsl";
  const std::string vecchio = LeggiByte(file);
  s().modello.CommentoProgetto = "non salvato";
  s().ProgettoModificato = true;
  ui().AzzeraEventi();
  {
    // Lives only in this block, so the disk accepts writes again before the checks that follow.
    test::DiscoPieno pieno(1000);
    EXPECT_FALSE(SalvataggioFile(s()));
  }
  const auto messaggi = ui().Eventi(EventoUI::Tipo::Messaggio);
  ASSERT_EQ(messaggi.size(), 1u);
  EXPECT_EQ(s().UltimoCodiceMostrato, ErrDiscoPieno);
  EXPECT_NE(messaggi[0].testo.find(file), std::string::npos) << messaggi[0].testo;
  EXPECT_NE(messaggi[0].testo.find("spazio esaurito sul disco"), std::string::npos) << messaggi[0].testo;
  // The two causes call for different actions from the user, so the message must not mix them up.
  EXPECT_EQ(messaggi[0].testo.find("sola lettura"), std::string::npos) << messaggi[0].testo;
  EXPECT_EQ(Dialoghi(), 0u) << "no save-as for a full disk";
  EXPECT_EQ(LeggiByte(file), vecchio);
  // The new content goes to a temporary file beside the project first. It must be gone after the
  // failure, and the old project must be untouched.
  EXPECT_FALSE(fs::exists(file + ".~tmp"));
  EXPECT_EQ(s().NomeProgetto, "Casa");
  EXPECT_EQ(s().modello.CommentoProgetto, "non salvato");
  EXPECT_TRUE(s().ProgettoModificato);
}

// A project file that cannot be written names itself and the cause before the save-as.
TEST_F(ComandoSalva, AProjectFileThatCannotBeWrittenIsNamedWithItsCause) {
  fs::remove(Progetti() + "Casa.rsl");
  fs::create_directories(Progetti() + "Casa.rsl");
  s().ProgettoModificato = true;
  Risposte({""});
  ui().AzzeraEventi();
  EXPECT_FALSE(ScriviProgetto(s()));
  EXPECT_EQ(s().UltimoCodiceMostrato, kCodiceProgettoNonScrivibile);
  const auto messaggi = ui().Eventi(EventoUI::Tipo::Messaggio);
  ASSERT_FALSE(messaggi.empty());
  // The message carries the full path, a line break and then the cause, here the folder that
  // occupies the file's place.
  EXPECT_NE(messaggi[0].testo.find(Progetti() + "Casa.rsl" + Cr + "al posto del file c'è una cartella"),
            std::string::npos)
      << messaggi[0].testo;
}

// Three situations in turn: a project of the Progetti folder is recorded by name, the unnamed
// project clears the record by deleting the file, and a project of an example folder is refused.
// Success is announced with -1064 in the first two, refusal with -1048.
TEST_F(ComandoSalva, StartProject) {
  const std::string avvio = s().PercorsoFiles + kFileProgettoAvvio;
  ImpostaProgettoAvvio(s());
  EXPECT_EQ(s().UltimoCodiceMostrato, -1064);
  EXPECT_EQ(LeggiByte(avvio), "Casa\r\n");
  EXPECT_EQ(Messaggi().back(), "Il progetto Casa\rè stato impostato come Progetto di Avvio");

  ApriProva("Anonimo");
  ImpostaProgettoAvvio(s());
  EXPECT_EQ(s().UltimoCodiceMostrato, -1064);
  EXPECT_FALSE(fs::exists(avvio));

  // The step before deleted this file. It is written again so that the refusal below can be seen
  // to leave it as it was.
  ScriviByte(avvio, "Casa\r\n");
  ScriviProgettoProva("Esempio", "Es-Progetti");
  // ApriProva looks in the projects folder in use, so the folder has to be switched before Esempio
  // can be opened.
  s().PercorsoProgetti = Cartella("Es-Progetti");
  ApriProva("Esempio");
  ImpostaProgettoAvvio(s());
  EXPECT_EQ(s().UltimoCodiceMostrato, -1048);
  EXPECT_EQ(Messaggi().back(), "Comando non eseguito: \rè possibile impostare il progetto corrente come Progetto di "
                               "Avvio\rsolo se il file è presente nella directory: " +
                                   s().PercorsoProgramma + "/Progetti");
  EXPECT_EQ(LeggiByte(avvio), "Casa\r\n");
  EXPECT_EQ(s().PercorsoProgetti, Cartella("Es-Progetti"));
}

TEST_F(ComandoSalva, TheQuestionTextTellsWhatHappensToTheResults) {
  const std::string inizio = " Sono state effettuate modifiche \r nel progetto corrente denominato: Casa.";
  const std::string fine = "\r\r Si desidera salvare il progetto modificato? ";
  EXPECT_EQ(TestoModifica(s()), inizio + fine);
  // Empty files are enough: the text depends on the bundles being there and on the flags, not on
  // what they contain.
  ScriviByte(Progetti() + "Casa.ast", "");
  ScriviByte(Progetti() + "Casa.asm", "");
  const std::string file = "\r i files di elaborazione statica ( Casa.ast ) e sismica ( Casa.asm )\r posti in " + Progetti();
  s().RisultatiStaticaNonValidi = s().RisultatiSismicaNonValidi = false;
  EXPECT_EQ(TestoModifica(s()), inizio +
                                    "\r Queste modifiche NON comportano necessità di ricalcolo: pertanto, \r se il "
                                    "progetto non verrà salvato, saranno comunque conservati " +
                                    file + fine);
  // One stale kind is enough to turn the text around: the static results are still valid, but the
  // question now says that saving will delete both files.
  s().RisultatiSismicaNonValidi = true;
  EXPECT_EQ(TestoModifica(s()), inizio +
                                    "\r Queste modifiche comportano necessità di ricalcolo: pertanto, \r se il "
                                    "progetto verrà salvato, saranno automaticamente cancellati " +
                                    file + fine);
}

}  // namespace
}  // namespace rasolt
