/*
 * Checks the two commands that end in an unnamed project made from the template: NuovoFile, which
 * may first save the current one, and RimuoviProgetto, which deletes it. AttendiNuovo describes
 * the state both must reach. The remaining tests damage or delete the template, or block a
 * deletion, to fix what survives on disk and in memory at each point of failure. The dialogs are
 * answered from a queue filled before each command.
 */
#include "model/comando_nuovo.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "comandi_prova.h"
#include "model/annulla.h"
#include "model/indici_piani.h"

namespace rasolt {
namespace {

namespace fs = std::filesystem;
using test::LeggiByte;
using test::ScriviByte;

// Starts from a saved, unmodified Casa, so a test that wants the save question has to set the
// modified flag itself.
class ComandoNuovo : public test::ComandiProgetto {
 protected:
  void SetUp() override {
    ComandiProgetto::SetUp();
    ScriviProgettoProva("Casa");
    ApriProva("Casa");
  }
  std::string Progetti() { return Cartella("Progetti"); }
  // The unnamed project of the template, freshly loaded.
  void AttendiNuovo() {
    EXPECT_EQ(s().NomeProgetto, "Anonimo");
    EXPECT_FALSE(s().ProgettoModificato);
    // The template brings no results, so the three kinds must count as out of date whatever the
    // previous project had.
    EXPECT_TRUE(s().RisultatiStaticaNonValidi && s().RisultatiSismicaNonValidi && s().RisultatiEspertoNonValidi);
    EXPECT_EQ(s().modello.NumPiani(), 1);
    EXPECT_EQ(s().modello.NumPareti(), 1);
    EXPECT_EQ(s().modello.Piani(1).NumPareti, 1);
    EXPECT_EQ(s().PianoGrafica2D, 1);
    EXPECT_FALSE(fs::exists(s().PercorsoOutput + "Anonimo"));
  }
};

TEST_F(ComandoNuovo, NewLoadsTheTemplateAsAnUnnamedProject) {
  fs::create_directories(s().PercorsoOutput + "Anonimo");
  ScriviByte(s().PercorsoOutput + "Anonimo/Relaz.rtf", "vecchia relazione");
  // The template has a single floor, so a view left on floor 3 would point at one that does not
  // exist; the command must bring it back to 1.
  s().PianoGrafica2D = 3;
  NuovoFile(s());
  AttendiNuovo();
  EXPECT_TRUE(Messaggi().empty());
  EXPECT_FALSE(fs::exists(s().PercorsoServizio + "Casa")) << "the previous working folder goes";
  // Loading the template takes one snapshot and the new project another, so the position is 2 and
  // the file of the second must exist.
  EXPECT_EQ(s().PosizioneAnnulla, 2) << "the template's snapshot and the new project's";
  EXPECT_TRUE(fs::exists(s().PercorsoServizio + NomeIstantanea(2) + ".rsl"));
}

// Both ways of backing out are tried on the same modified project: cancelling the save-as after
// "Si", then answering "Annulla" to the question itself. The first must also leave
// SalvataggioAnnullato set.
TEST_F(ComandoNuovo, AModifiedUnnamedProjectWhoseSaveAsIsCancelledChangesNothing) {
  ApriProva("Anonimo");
  s().modello.CommentoProgetto = "lavoro in corso";
  s().ProgettoModificato = true;
  const auto file = FileUtente();
  Risposte({"Si", "<annulla>"});
  NuovoFile(s());
  EXPECT_EQ(s().modello.CommentoProgetto, "lavoro in corso");
  EXPECT_TRUE(s().ProgettoModificato);
  EXPECT_TRUE(s().SalvataggioAnnullato);
  EXPECT_EQ(FileUtente(), file);
  EXPECT_EQ(ui().Eventi(EventoUI::Tipo::Messaggio).at(0).titolo, " Nuovo File ");

  Risposte({"Annulla"});
  NuovoFile(s());
  EXPECT_EQ(s().modello.CommentoProgetto, "lavoro in corso");
}

TEST_F(ComandoNuovo, AnsweringYesSavesAndDropsOutOfDateResults) {
  ScriviByte(Progetti() + "Casa.ast", "statica");
  // Marks Casa.ast as stale. Saving must then delete the bundle, since it no longer matches the
  // project being written.
  s().RisultatiStaticaNonValidi = true;
  s().modello.CommentoProgetto = "salvato";
  s().ProgettoModificato = true;
  Risposte({"Si"});
  NuovoFile(s());
  AttendiNuovo();
  EXPECT_FALSE(fs::exists(Progetti() + "Casa.ast"));
  ApriProva("Casa");
  EXPECT_EQ(s().modello.CommentoProgetto, "salvato");
}

// Removal must not offer to save what is about to be deleted, so the modified flag is set and
// exactly one message is expected. Vicino checks that the deletion stays with the files named
// after Casa.
TEST_F(ComandoNuovo, RemoveDeletesTheProjectAndAllItsResultsEvenWhenModified) {
  for (const char* e : {".ast", ".asm", ".ase", ".bmp"}) ScriviByte(Progetti() + "Casa" + e, "x");
  ScriviProgettoProva("Vicino");
  s().ProgettoModificato = true;
  s().RisultatiStaticaNonValidi = s().RisultatiSismicaNonValidi = s().RisultatiEspertoNonValidi = true;
  Risposte({"Si"});
  RimuoviProgetto(s());
  ASSERT_EQ(Messaggi().size(), 1u) << "only the removal question";
  EXPECT_EQ(ui().Eventi(EventoUI::Tipo::Messaggio)[0].titolo, " Rasolt - Rimuovi progetto ");
  for (const char* e : {".rsl", ".ast", ".asm", ".ase", ".bmp"}) EXPECT_FALSE(fs::exists(Progetti() + "Casa" + e)) << e;
  EXPECT_TRUE(fs::exists(Progetti() + "Vicino.rsl"));
  AttendiNuovo();
}

TEST_F(ComandoNuovo, RemoveAnsweredNoKeepsEverything) {
  const auto file = FileUtente();
  Risposte({"No"});
  RimuoviProgetto(s());
  EXPECT_EQ(FileUtente(), file);
  EXPECT_EQ(s().NomeProgetto, "Casa");
}

TEST_F(ComandoNuovo, RemovingTheUnnamedProjectDeletesNothing) {
  ApriProva("Anonimo");
  // The unnamed project has no file of its own, so a file that happens to be called Anonimo.rsl
  // belongs to something else and must survive.
  ScriviByte(Progetti() + "Anonimo.rsl", "non suo");
  const auto file = FileUtente();
  Risposte({"Si"});
  RimuoviProgetto(s());
  EXPECT_EQ(FileUtente(), file);
  AttendiNuovo();
}

TEST_F(ComandoNuovo, AFileThatCannotBeRemovedGives169AndTheNewProjectFollows) {
  // A folder with something in it stands where the image would be, so deleting it as a file fails.
  // The removal must still delete Casa.rsl and go on to the new project.
  fs::create_directories(Progetti() + "Casa.bmp/dentro");
  Risposte({"Si"});
  RimuoviProgetto(s());
  EXPECT_EQ(s().UltimoCodiceMostrato, -169);
  EXPECT_FALSE(fs::exists(Progetti() + "Casa.rsl"));
  AttendiNuovo();
}

// Here Casa still exists on disk, so a failed load can simply keep it, working folder included.
// After a removal the outcome has to differ, as the last test shows.
TEST_F(ComandoNuovo, ATemplateThatCannotBeLoadedKeepsTheProject) {
  ScriviByte(s().PercorsoFiles + "Def-New.rsl", "rotto\r\n");
  const Modello prima = s().modello;
  NuovoFile(s());
  EXPECT_NE(s().UltimoCodiceMostrato, 0);
  EXPECT_EQ(s().NomeProgetto, "Casa");
  EXPECT_TRUE(s().modello == prima);
  EXPECT_TRUE(fs::exists(s().PercorsoServizio + "Casa/Pc.txt"));
}

// The template is looked for after the question but before the first deletion. That order is what
// keeps project and results intact when it is missing.
TEST_F(ComandoNuovo, RemovalWithoutATemplateIsRefusedBeforeAnythingIsDeleted) {
  for (const char* e : {".ast", ".asm", ".ase"}) ScriviByte(Progetti() + "Casa" + e, "x");
  CancellaFile(s().PercorsoFiles + "Def-New.rsl");
  const auto file = FileUtente();
  const Modello prima = s().modello;
  Risposte({"Si"});
  RimuoviProgetto(s());
  EXPECT_EQ(FileUtente(), file);
  EXPECT_EQ(s().NomeProgetto, "Casa");
  EXPECT_TRUE(s().modello == prima);
  const std::vector<std::string> messaggi = Messaggi();
  // The first message is the removal question, the second names the template file that was not
  // found.
  ASSERT_EQ(messaggi.size(), 2u);
  EXPECT_NE(messaggi[1].find(s().PercorsoFiles + "Def-New.rsl"), std::string::npos) << messaggi[1];
  EXPECT_EQ(s().UltimoCodiceMostrato, -1016);
}

// The template is there but cannot be loaded once the project is gone: the removed project must
// not stay in memory, where a save would write it back.
TEST_F(ComandoNuovo, ARemovedProjectNeverStaysInMemory) {
  // The file exists, so the check before the deletion passes; the load fails later, when Casa.rsl
  // is already gone.
  ScriviByte(s().PercorsoFiles + "Def-New.rsl", "rotto\r\n");
  Risposte({"Si"});
  RimuoviProgetto(s());
  EXPECT_FALSE(fs::exists(Progetti() + "Casa.rsl"));
  EXPECT_EQ(s().UltimoCodiceMostrato, -158);
  EXPECT_EQ(s().NomeProgetto, "Anonimo");
  EXPECT_FALSE(s().ProgettoModificato);
  // The fallback is an empty model, without even the template's floor and wall, and it must still
  // pass the consistency check.
  EXPECT_EQ(s().modello.NumPiani(), 0);
  EXPECT_EQ(s().modello.NumPareti(), 0);
  std::string motivo;
  EXPECT_TRUE(ModelloCoerente(s().modello, &motivo)) << motivo;

  // Saving asks for a name, and the answer given writes an empty project, not the removed one.
  Risposte({Progetti() + "Casa.rsl"});
  SalvataggioFile(s());
  // The comment is written on the line before DATI EDIFICIO. Finding "Casa" there would mean that
  // the removed project had been written back.
  EXPECT_EQ(LeggiByte(Progetti() + "Casa.rsl").find("\r\nCasa\r\nDATI EDIFICIO"), std::string::npos);
}

}  // namespace
}  // namespace rasolt
