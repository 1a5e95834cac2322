#include "exchange/lancio_dlv.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/cartelle.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

// A stand-in program: a shell script that notes it ran in `traccia`, then runs on while the file
// `finche` exists (ends at once when `finche` is empty).
void ProgrammaFinto(const std::string& percorso, const std::string& traccia, const std::string& finche = "") {
  CreaCartella(percorso.substr(0, percorso.rfind('/')));
  std::string script = "#!/bin/sh\necho avviato > '" + traccia + "'\n";
  if (!finche.empty()) script += "while [ -e '" + finche + "' ]; do sleep 0.02; done\n";
  test::ScriviByte(percorso, script);
  ::chmod(percorso.c_str(), 0755);
}

TEST(LancioDlv, StartsOnTheExportedNameAndNamesTheProjectWhenAlreadyRunning) {
  test::Ambiente amb;
  Sessione& s = amb.s();
  s.NomeProgetto = "Casa";
  const std::string traccia = s.PercorsoProgramma + "/avviato.txt";
  const std::string inCorso = s.PercorsoProgramma + "/in-corso.txt";
  test::ScriviByte(inCorso, "");
  ProgrammaFinto(ProgrammaDlv(s), traccia, inCorso);

  EXPECT_EQ(LanciaDLV(s, "Casa_1X"), EsitoLancio::Avviato);
  EXPECT_EQ(test::Righe(test::LeggiByte(FileComandoDlv(s))), std::vector<std::string>{"Casa_1X"});
  EXPECT_TRUE(test::AttendiFinche([&] { return EsisteFile(traccia); }));

  // Still running: no file is written, the notice names the project.
  CancellaFile(FileComandoDlv(s));
  EXPECT_EQ(LanciaDLV(s, "Casa_2X"), EsitoLancio::GiaAperto);
  EXPECT_FALSE(EsisteFile(FileComandoDlv(s)));
  const auto box = amb.ui.Eventi(EventoUI::Tipo::Messaggio);
  ASSERT_EQ(box.size(), 1u);
  EXPECT_NE(box[0].testo.find(" Per aprire il progetto Casa.dlv "), std::string::npos);

  // The start marker goes when the program ends.
  CancellaFile(inCorso);
  EXPECT_TRUE(test::AttendiFinche([&] { return !EsisteFile(FileAvvioDlv(s)); }));
  EXPECT_TRUE(test::AttendiFinche([&] { return !s.ProcessoDlv->Attivo(); }));
}

TEST(LancioDlv, AProgramThatCannotStartLeavesNoMarker) {
  test::Ambiente amb;
  Sessione& s = amb.s();
  EXPECT_EQ(LanciaDLV(s, "Casa"), EsitoLancio::NonAvviato);
  EXPECT_FALSE(EsisteFile(FileAvvioDlv(s)));
}

TEST(LancioDlv, TheKinematicProgramStartsWhenPresentElseTheStatusBarSaysItIsMissing) {
  test::Ambiente amb;
  Sessione& s = amb.s();
  EXPECT_FALSE(AvviaAnalisiCinematica(s));
  EXPECT_NE(amb.ui.UltimoStato().find("Tvk/Tvk-Rsl"), std::string::npos);
  const std::string traccia = s.PercorsoProgramma + "/tvk.txt";
  ProgrammaFinto(ProgrammaCinematica(s), traccia);
  EXPECT_TRUE(AvviaAnalisiCinematica(s));
  EXPECT_TRUE(test::AttendiFinche([&] { return EsisteFile(traccia); }));
}

}  // namespace
}  // namespace rasolt
