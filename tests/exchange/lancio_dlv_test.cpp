#include "exchange/lancio_dlv.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/cartelle.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

// A stand-in program: a shell script that notes it ran, then waits `secondi`.
void ProgrammaFinto(const std::string& percorso, const std::string& traccia, double secondi) {
  CreaCartella(percorso.substr(0, percorso.rfind('/')));
  test::ScriviByte(percorso, "#!/bin/sh\necho avviato > '" + traccia + "'\nsleep " + std::to_string(secondi) + "\n");
  ::chmod(percorso.c_str(), 0755);
}

// Waits up to five seconds for `fatto`.
template <class F>
bool Attendi(F fatto) {
  for (int i = 0; i < 100 && !fatto(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return fatto();
}

TEST(LancioDlv, StartsOnTheExportedNameAndNamesTheProjectWhenAlreadyRunning) {
  test::Ambiente amb;
  Sessione& s = amb.s();
  s.NomeProgetto = "Casa";
  const std::string traccia = s.PercorsoProgramma + "/avviato.txt";
  ProgrammaFinto(ProgrammaDlv(s), traccia, 1);

  EXPECT_EQ(LanciaDLV(s, "Casa_1X"), EsitoLancio::Avviato);
  EXPECT_EQ(test::Righe(test::LeggiByte(FileComandoDlv(s))), std::vector<std::string>{"Casa_1X"});
  EXPECT_TRUE(Attendi([&] { return EsisteFile(traccia); }));

  // Still running: no file is written, the notice names the project.
  CancellaFile(FileComandoDlv(s));
  EXPECT_EQ(LanciaDLV(s, "Casa_2X"), EsitoLancio::GiaAperto);
  EXPECT_FALSE(EsisteFile(FileComandoDlv(s)));
  const auto box = amb.ui.Eventi(EventoUI::Tipo::Messaggio);
  ASSERT_EQ(box.size(), 1u);
  EXPECT_NE(box[0].testo.find(" Per aprire il progetto Casa.dlv "), std::string::npos);

  // The start marker goes when the program ends.
  EXPECT_TRUE(Attendi([&] { return !EsisteFile(FileAvvioDlv(s)); }));
  EXPECT_TRUE(Attendi([&] { return !s.ProcessoDlv->Attivo(); }));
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
  ProgrammaFinto(ProgrammaCinematica(s), traccia, 0);
  EXPECT_TRUE(AvviaAnalisiCinematica(s));
  EXPECT_TRUE(Attendi([&] { return EsisteFile(traccia); }));
}

}  // namespace
}  // namespace rasolt
