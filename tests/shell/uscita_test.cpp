/*
 * Checks what leaving the program asks, saves and deletes. Uscita returns whether the program may
 * close, and its second argument marks a direct exit from the toolbar, which needs no
 * confirmation. The fixture opens a project with a working folder, undo snapshots and temporary
 * files, so that a test can see what is gone afterwards. An exit that is refused or fails must
 * leave them all, because the program goes on using them. A second fixture adds a running frame
 * program and watches its start marker.
 */
#include "shell/uscita.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <filesystem>

#include "exchange/lancio_dlv.h"
#include "model/annulla.h"
#include "model/comandi_prova.h"
#include "model/comando_nuovo.h"
#include "model/progetti_recenti.h"
#include "shell/avvio.h"
#include "shell/posizioni_finestre.h"

namespace rasolt::test {
namespace {

namespace fs = std::filesystem;

// The trailing underscore keeps the class from hiding the function Uscita that the tests call.
class Uscita_ : public ComandiProgetto {
 protected:
  void SetUp() override {
    ComandiProgetto::SetUp();
    ScriviProgettoProva("Casa");
    ApriProva("Casa");
    // Opening the project and this call together leave two snapshots, the $0001 and $0002 that
    // Istantanee looks for.
    SalvaProgettoRecuperabile(s());
    ASSERT_EQ(s().NumSalvataggiAnnulla, 2);
    fs::create_directories(Lavoro());
    ScriviByte(Lavoro() + "Pc.txt", "x");
    for (const char* f : kFileTemporanei) ScriviByte(s().PercorsoFiles + f, "x");
    // Kept to show later that an exit without saving leaves the project file byte for byte the
    // same.
    fileProgetto_ = LeggiByte(Progetti() + "Casa.rsl");
  }
  std::string Progetti() { return Cartella("Progetti"); }
  // Built from the current project name at each call, so several tests store the path before
  // calling Uscita.
  std::string Lavoro() { return s().PercorsoServizio + s().NomeProgetto + "/"; }
  // True as soon as one file exists, so a false result means that none is left; Istantanee works
  // the same way.
  bool Temporanei() {
    for (const char* f : kFileTemporanei)
      if (fs::exists(s().PercorsoFiles + f)) return true;
    return false;
  }
  bool Istantanee() { return fs::exists(s().PercorsoServizio + "$0001.rsl") || fs::exists(s().PercorsoServizio + "$0002.rsl"); }
  // Nothing deleted, nothing written.
  void TuttoComePrima(const std::string& lavoro) {
    EXPECT_TRUE(fs::exists(lavoro + "Pc.txt"));
    EXPECT_TRUE(Istantanee());
    EXPECT_TRUE(Temporanei());
    // A normal exit writes the window places, so their absence shows that Uscita stopped before
    // that step.
    EXPECT_FALSE(fs::exists(s().PercorsoFiles + kFilePosizioniFinestre));
  }
  std::string fileProgetto_;
};

TEST_F(Uscita_, AnUnmodifiedProjectFromTheToolbarAsksNothing) {
  const std::string lavoro = Lavoro();
  EXPECT_TRUE(Uscita(s(), true));
  EXPECT_TRUE(Messaggi().empty());
  EXPECT_FALSE(fs::exists(lavoro));
  EXPECT_FALSE(Istantanee());
  EXPECT_FALSE(Temporanei());
  EXPECT_TRUE(fs::exists(s().PercorsoFiles + kFilePosizioniFinestre));
}

TEST_F(Uscita_, FromTheMenuTheUserConfirms) {
  const std::string lavoro = Lavoro();
  // Answers must be queued before the call, since Uscita asks while it runs.
  Risposte({"No"});
  EXPECT_FALSE(Uscita(s(), false));
  const auto domande = ui().Eventi(EventoUI::Tipo::Messaggio);
  ASSERT_EQ(domande.size(), 1u);
  EXPECT_EQ(domande[0].testo, " Si desidera veramente uscire da Rasolt ? ");
  EXPECT_EQ(domande[0].stile, 52);
  EXPECT_EQ(domande[0].titolo, " Esci da Rasolt ");
  TuttoComePrima(lavoro);
  Risposte({"Si"});
  // A refusal must leave the session fit for another try, which now succeeds.
  EXPECT_TRUE(Uscita(s(), false));
}

TEST_F(Uscita_, AModifiedUnnamedProjectWhoseSaveAsIsCancelledKeepsEverything) {
  NuovoFile(s());
  // The new project has a different name and so a different working folder, which has to be filled
  // again.
  fs::create_directories(Lavoro());
  ScriviByte(Lavoro() + "Pc.txt", "x");
  s().ProgettoModificato = true;
  // Drops the messages of the steps above, so that the first event is Uscita's question about
  // saving.
  ui().AzzeraEventi();
  // Yes to saving, then a cancelled file name, which the unnamed project needs: the exit stops
  // there.
  Risposte({"Si", "<annulla>"});
  EXPECT_FALSE(Uscita(s(), true));
  EXPECT_EQ(ui().Eventi(EventoUI::Tipo::Messaggio).at(0).stile, 51);
  EXPECT_TRUE(s().ProgettoModificato);
  TuttoComePrima(s().PercorsoServizio + "Anonimo/");
}

TEST_F(Uscita_, ASaveThatFailsKeepsTheProgramRunning) {
  // A folder where the project file goes: the save fails, and its save-as is cancelled.
  fs::remove(Progetti() + "Casa.rsl");
  fs::create_directories(Progetti() + "Casa.rsl");
  s().ProgettoModificato = true;
  const std::string lavoro = Lavoro();
  Risposte({"Si", "<annulla>"});
  EXPECT_FALSE(Uscita(s(), true));
  // The mark has to survive, or the next exit would not ask about the changes.
  EXPECT_TRUE(s().ProgettoModificato);
  TuttoComePrima(lavoro);
}

TEST_F(Uscita_, AnsweringNoDeletesTheWorkingFilesAndLeavesTheProjectFile) {
  s().ProgettoModificato = true;
  const std::string lavoro = Lavoro();
  // Here No answers the question about saving, so the exit goes on; with an unchanged project the
  // same word refuses the exit itself.
  Risposte({"No"});
  EXPECT_TRUE(Uscita(s(), false));
  EXPECT_FALSE(fs::exists(lavoro));
  EXPECT_FALSE(Istantanee());
  EXPECT_FALSE(Temporanei());
  EXPECT_EQ(LeggiByte(Progetti() + "Casa.rsl"), fileProgetto_);
}

TEST_F(Uscita_, AnsweringYesSavesFirst) {
  s().ProgettoModificato = true;
  // This text exists only in memory, so finding it in the file proves that the save took place.
  s().modello.CommentoProgetto = "salvato all'uscita";
  Risposte({"Si"});
  EXPECT_TRUE(Uscita(s(), false));
  EXPECT_NE(LeggiByte(Progetti() + "Casa.rsl").find("salvato all'uscita"), std::string::npos);
}

TEST_F(Uscita_, TheRecentListIsWrittenWithItsEmptyPlaces) {
  s().ProgettiRecenti = Vettore<std::string>::Di({"Casa", "Scuola", "Villa"});
  EXPECT_TRUE(Uscita(s(), true));
  // Three names give four lines, the free place being written as an empty one.
  EXPECT_EQ(Righe(LeggiByte(s().PercorsoFiles + kFileProgettiRecenti)),
            (std::vector<std::string>{"Casa", "Scuola", "Villa", ""}));
}

TEST_F(Uscita_, InDxfConversionModeOnlyTheTemporaryFilesGo) {
  s().ModalitaConversioneDxf = true;
  // Changes and an exit from the menu would each raise a question in normal mode; conversion mode
  // asks neither.
  s().ProgettoModificato = true;
  s().ProgettiRecenti = Vettore<std::string>::Di({"Casa"});
  // Removed beforehand, so that a file found afterwards could only come from Uscita.
  fs::remove(s().PercorsoFiles + kFileProgettiRecenti);
  EXPECT_TRUE(Uscita(s(), false));
  EXPECT_TRUE(Messaggi().empty());
  EXPECT_FALSE(Temporanei());
  EXPECT_FALSE(fs::exists(s().PercorsoFiles + kFileProgettiRecenti));
  EXPECT_FALSE(fs::exists(s().PercorsoFiles + kFilePosizioniFinestre));
  EXPECT_TRUE(fs::exists(Lavoro() + "Pc.txt"));
}

// The frame program started from here and still running: its start marker is there.
class UscitaConProgrammaAvviato : public Uscita_ {
 protected:
  void SetUp() override {
    Uscita_::SetUp();
    const std::string programma = ProgrammaDlv(s());
    fs::create_directories(fs::path(programma).parent_path());
    // exec puts sleep in the shell's own process, so the kill in TearDown ends it and leaves no
    // child running.
    ScriviByte(programma, "#!/bin/sh\nexec sleep 60\n");
    ::chmod(programma.c_str(), 0755);
    ASSERT_EQ(LanciaDLV(s(), "Casa"), EsitoLancio::Avviato);
    ASSERT_TRUE(fs::exists(FileAvvioDlv(s())));
  }
  void TearDown() override {
    // Without the kill the child would outlive the test for up to a minute. The check is needed
    // because gtest runs TearDown even when SetUp stopped before the launch.
    if (s().ProcessoDlv) ::kill(s().ProcessoDlv->Pid(), SIGKILL);
    Uscita_::TearDown();
  }
};

TEST_F(UscitaConProgrammaAvviato, TheStartMarkerGoesOnEveryExit) {
  const struct {
    bool conversione, diretta;
    const char* risposta;
    bool esce;
  } casi[] = {{false, true, nullptr, true}, {false, false, "Si", true}, {true, false, nullptr, true},
              {false, false, "No", false}};
  for (const auto& c : casi) {
    SCOPED_TRACE(std::string(c.conversione ? "conversion" : "normal") + (c.diretta ? ", toolbar" : ", menu") +
                 (c.risposta ? std::string(", ") + c.risposta : ""));
    // Put back for each case, since a completed exit deletes it.
    ScriviByte(FileAvvioDlv(s()), "");
    s().ModalitaConversioneDxf = c.conversione;
    if (c.risposta) Risposte({c.risposta});
    EXPECT_EQ(Uscita(s(), c.diretta), c.esce);
    // The marker goes exactly when the exit is carried out; after the answer No it must still be
    // there.
    EXPECT_EQ(fs::exists(FileAvvioDlv(s())), !c.esce);
  }
}

}  // namespace
}  // namespace rasolt::test
