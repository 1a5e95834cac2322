/*
 * Checks the commands that open a project's documents and some small dialog commands, without
 * starting a real viewer. The fixture names the project Casa and creates its output folder. The
 * opener passed to the commands logs each path and answers with a result the test chooses. Tests
 * then compare that log, the scripted user interface's events and the session's last shown code.
 * That code stays in the session between calls, so a test that expects the same code twice has to
 * clear it in between.
 */
#include "shell/comandi/documenti.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/servizi_ui.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

namespace fs = std::filesystem;

// Records what is opened and answers with a fixed result.
struct Apritore {
  // Read at each call, not when the function is made, so a test can change it between two commands
  // to simulate a failed open.
  int esito = kAperturaRiuscita;
  std::vector<std::string> aperti;
  // The returned function holds a pointer to this object, so the Apritore must outlive it and must
  // not be moved meanwhile.
  ApriConProgramma Funzione() {
    return [this](const std::string& p) {
      aperti.push_back(p);
      return esito;
    };
  }
};

class Documenti : public ::testing::Test {
 protected:
  void SetUp() override {
    s().NomeProgetto = "Casa";
    // Ends with a slash, so tests append bare file names to it.
    cartella = s().PercorsoOutput + "Casa/";
    CreaCartella(cartella);
  }
  Sessione& s() { return amb.s(); }
  void Crea(const std::string& percorso) {
    // Manual paths have nested folders such as Normativa_Tecnica/, which must exist before the
    // file can be written.
    fs::create_directories(fs::path(percorso).parent_path());
    test::ScriviByte(percorso, "x");
  }
  test::Ambiente amb;
  Apritore apri;
  std::string cartella;
};

TEST_F(Documenti, EveryMenuKeyHasItsManual) {
  const std::pair<const char*, const char*> chiavi[] = {
      {"Tutorial2011", "Dlv/Dlv_Vol4"},
      {"Progettazione", "Rsl/Progettazione_di_Costruzioni_in_Muratura"},
      {"Completo", "Rsl/Rsl_Manuale_Professionale"},
      {"Tutorial", "Dlv/Dlv_Vol3"},
      {"RslDlv_Novita", "Dlv/Novita_RslDlv"},
      {"DM14012008", "Normativa_Tecnica/DM_14012008"},
      {"Muratura_DM14012008", "Normativa_Tecnica/Muratura_DM_14012008"},
      {"Sismica_DM14012008", "Normativa_Tecnica/Sismica_DM_14012008"},
      {"C02022009", "Normativa_Tecnica/Circ_02022009"},
      {"Muratura_Sismica_C02022009", "Normativa_Tecnica/Muratura_Sismica_Circ_02022009"},
      {"Monumenti", "Normativa_Tecnica/Circ_26_02122010"},
      {"FRP", "Normativa_Tecnica/FRP_24072009"},
      {"Abruzzo", "Normativa_Tecnica/Regione_Abruzzo/Indirizzi_OPCM3790"},
      {"EmiliaRomagna", "Normativa_Tecnica/Regione_EmiliaRomagna/Norme_EmiliaRomagna"},
      {"DM16011996", "Normativa_Tecnica/DM_16011996"},
      {"DM20111987", "Normativa_Tecnica/DM_20111987"},
      {"Commentario", "Normativa_Tecnica/Commentario"},
      {"CriteriCalcolo", "Normativa_Tecnica/Criteri_Calcolo"},
      {"EC6", "Normativa_Tecnica/EuroCodici/EC6_1-1"},
      {"EC8", "Normativa_Tecnica/EuroCodici/EC8_Inglese"},
      {"Cinematica", "Dlv/Dlv_Tvk_ManualeCompleto"},
      {"TecInn", "Rsl/Documentazione_TecInn"},
  };
  for (const auto& [chiave, file] : chiavi) EXPECT_EQ(FileManuale(chiave), file) << chiave;
  // Keys are case-sensitive: the lower-case form of a known key gives an empty name, as an unknown
  // key does.
  EXPECT_EQ(FileManuale("dm20111987"), "");
}

TEST_F(Documenti, ManualOpensItsPdfOrSaysItIsMissing) {
  EXPECT_EQ(ApriManuale(s(), apri.Funzione(), "DM20111987"), 0);
  EXPECT_EQ(s().UltimoCodiceMostrato, -256);
  EXPECT_TRUE(apri.aperti.empty());
  // The message names the file missing.
  const auto messaggi = amb.ui.Eventi(EventoUI::Tipo::Messaggio);
  // ASSERT rather than EXPECT, because the next lines index the list and would read past its end
  // if it were empty.
  ASSERT_EQ(messaggi.size(), 1u);
  EXPECT_NE(messaggi[0].testo.find("non è presente nella cartella Manuali"), std::string::npos) << messaggi[0].testo;
  // The path is the manuals folder, the name from FileManuale and ".pdf".
  EXPECT_NE(messaggi[0].testo.find(s().PercorsoManuali + "Normativa_Tecnica/DM_20111987.pdf"), std::string::npos)
      << messaggi[0].testo;
  Crea(s().PercorsoManuali + "Normativa_Tecnica/DM_20111987.pdf");
  EXPECT_EQ(ApriManuale(s(), apri.Funzione(), "DM20111987"), kAperturaRiuscita);
  ASSERT_EQ(apri.aperti.size(), 1u);
  EXPECT_EQ(apri.aperti[0], s().PercorsoManuali + "Normativa_Tecnica/DM_20111987.pdf");
  // Cleared so that the -256 below can only come from the unknown key, not from the missing file
  // above.
  s().UltimoCodiceMostrato = 0;
  EXPECT_EQ(ApriManuale(s(), apri.Funzione(), "Sconosciuto"), 0);
  EXPECT_EQ(s().UltimoCodiceMostrato, -256);
}

TEST_F(Documenti, NoReportCopiesTheBaseReportAndOpensIt) {
  // The output folder has no report yet: code -276 is shown, and the base report is still put
  // there and opened.
  ApriDocumentoRTF(s(), apri.Funzione());
  EXPECT_EQ(s().UltimoCodiceMostrato, -276);
  EXPECT_TRUE(EsisteFile(cartella + "Rel-Base.rtf"));
  EXPECT_EQ(apri.aperti, std::vector<std::string>{cartella + "Rel-Base.rtf"});
  EXPECT_EQ(s().UltimaRelazione, "Rel-Base");
}

TEST_F(Documenti, SummarySheetsBesideAReportAreSkipped) {
  for (const char* f : {"Ccompl.rtf", "SCHEDA3.RTF", "Relazione.rtf", "Zeta.rtf"}) Crea(cartella + f);
  ApriDocumentoRTF(s(), apri.Funzione());
  EXPECT_EQ(apri.aperti, std::vector<std::string>{cartella + "Relazione.rtf"});
  EXPECT_EQ(s().UltimoCodiceMostrato, 0);
  // The report named by the last print comes first.
  s().NomeFileRelazione = "zeta";
  // The name is given in lower case and without extension, yet it matches Zeta.rtf, and the path
  // opened keeps the spelling on disk.
  ApriDocumentoRTF(s(), apri.Funzione());
  EXPECT_EQ(apri.aperti.back(), cartella + "Zeta.rtf");
}

TEST_F(Documenti, FailedOpenGivesItsCodeAndForgetsTheName) {
  // The code shown is -(400 + result): an opener result of 2 gives -402, and 5 gives -405.
  const std::pair<int, int16_t> casi[] = {{2, -402}, {5, -405}, {1, -401}};
  Crea(cartella + "Relazione.rtf");
  for (const auto& [esito, codice] : casi) {
    apri.esito = esito;
    ApriDocumentoRTF(s(), apri.Funzione());
    EXPECT_EQ(s().UltimoCodiceMostrato, codice);
    EXPECT_EQ(s().UltimaRelazione, "");
  }
}

TEST_F(Documenti, PictureIsRememberedUntilAnOpenFails) {
  // With the folder empty, a missing picture gives -274 and a missing drawing -275, and the opener
  // is not called.
  ApriImmagineBMP(s(), apri.Funzione());
  EXPECT_EQ(s().UltimoCodiceMostrato, -274);
  ApriDisegnoDXF(s(), apri.Funzione());
  EXPECT_EQ(s().UltimoCodiceMostrato, -275);
  EXPECT_TRUE(apri.aperti.empty());
  Crea(cartella + "Piano1.BMP");
  ApriImmagineBMP(s(), apri.Funzione());
  // Remembered without its extension; the upper-case .BMP is still found and opened under its own
  // spelling.
  EXPECT_EQ(s().UltimoFileBmp, "Piano1");
  // A second press opens the same picture without searching: a newer one is not looked at.
  Crea(cartella + "Aaa.bmp");
  ApriImmagineBMP(s(), apri.Funzione());
  EXPECT_EQ(apri.aperti, (std::vector<std::string>{cartella + "Piano1.BMP", cartella + "Piano1.BMP"}));
  apri.esito = 2;
  ApriImmagineBMP(s(), apri.Funzione());
  EXPECT_EQ(s().UltimoFileBmp, "");
  apri.esito = kAperturaRiuscita;
  // The failure cleared the name, so this call searches again and now picks Aaa.bmp, although
  // Piano1.BMP is still there.
  ApriImmagineBMP(s(), apri.Funzione());
  EXPECT_EQ(apri.aperti.back(), cartella + "Aaa.bmp");
}

TEST_F(Documenti, CalculatorFoundOnThePathAndNotRestartedWhileItRuns) {
  test::CartellaTemporanea bin;
  EXPECT_EQ(TrovaCalcolatrice("", bin.Percorso()), "");
  const std::string xcalc = bin / "xcalc";
  // The one-second sleep keeps the process alive, so the second Apri below finds it still running.
  test::ScriviByte(xcalc, "#!/bin/sh\nsleep 1\n");
  fs::permissions(xcalc, fs::perms::owner_all);
  test::ScriviByte(bin / "kcalc", "not executable");
  // The list is split at colons; a folder that doesn't exist is passed over, and so is kcalc,
  // which lacks execute permission.
  EXPECT_EQ(TrovaCalcolatrice("", "/nessuna:" + bin.Percorso()), xcalc);
  // A calculator asked for by name has no fallback: xcalc is in the folder, but the result is
  // empty.
  EXPECT_EQ(TrovaCalcolatrice("galculator", bin.Percorso()), "");

  Calcolatrice c;
  const int32_t pid = c.Apri(s(), "", bin.Percorso());
  EXPECT_GT(pid, 0);
  // Zero here means already running, and no code is shown; zero with -277 below means none was
  // found.
  EXPECT_EQ(c.Apri(s(), "", bin.Percorso()), 0);
  EXPECT_EQ(s().UltimoCodiceMostrato, 0);
  Calcolatrice nessuna;
  EXPECT_EQ(nessuna.Apri(s(), "", "/nessuna"), 0);
  EXPECT_EQ(s().UltimoCodiceMostrato, -277);
  // The shell reads its script before the folder goes.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

TEST_F(Documenti, InterventionPagesByKind) {
  std::vector<std::pair<std::string, std::string>> mostrate;
  const auto mostra = [&](const std::string& t, const std::string& f) { mostrate.emplace_back(t, f); };
  MostraInfoIntervento(s(), 10, mostra);
  MostraInfoIntervento(s(), 11, mostra);
  ASSERT_EQ(mostrate.size(), 2u);
  EXPECT_EQ(mostrate[0], std::make_pair(std::string(" Sistema Esperto di Rasolt: Interventi Globali"), s().PercorsoFiles + "Info10.rtf"));
  EXPECT_EQ(mostrate[1], std::make_pair(std::string(" Sistema Esperto di Rasolt: Interventi su Pareti"), s().PercorsoFiles + "Info11.rtf"));
  // Kind 99 gives a message that carries the wall heading, as kind 11 does.
  MostraInfoIntervento(s(), 99, mostra);
  const auto m = amb.ui.Eventi(EventoUI::Tipo::Messaggio);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].testo, "Interventi su Pareti: informazioni non disponibili");
  EXPECT_EQ(m[0].stile, Stile::Esclamativo);
}

TEST_F(Documenti, UndoDepthFromTheAnswer) {
  // Depths below 1 or beyond the 16-bit range give -1, as text does: 40000 exceeds 32767.
  // Fractions are rounded, so 2.6 gives 3. An empty answer has its own value, kept apart from -1
  // so the caller can leave the setting alone.
  const std::pair<const char*, int16_t> casi[] = {{"0", -1},    {"-5", -1}, {"40000", -1}, {"12", 12},
                                                  {"-1", -1},   {"abc", -1}, {"2.6", 3},    {"", kProfonditaInvariata}};
  for (const auto& [risposta, valore] : casi) EXPECT_EQ(ProfonditaAnnulla(risposta), valore) << risposta;

  s().MaxSalvataggiAnnulla = 7;
  // The empty answer must keep the 7 set above.
  amb.ui.AggiungiRisposta("");
  ImpostaProfonditaAnnulla(s());
  EXPECT_EQ(s().MaxSalvataggiAnnulla, 7);
  amb.ui.AggiungiRisposta("12");
  ImpostaProfonditaAnnulla(s());
  EXPECT_EQ(s().MaxSalvataggiAnnulla, 12);
  const auto domande = amb.ui.Eventi(EventoUI::Tipo::Inserimento);
  ASSERT_EQ(domande.size(), 2u);
  EXPECT_EQ(domande[0].titolo, "Impostazioni di Annulla / Ripristina");
}

TEST_F(Documenti, GalleryNeedsAProject) {
  test::CartellaTemporanea vuota;
  // Points the session at an empty folder, so that no project file can be found.
  s().PercorsoProgetti = vuota.Percorso() + "/";
  EXPECT_FALSE(GalleriaDisponibile(s()));
  EXPECT_EQ(s().UltimoCodiceMostrato, -6);
  EXPECT_EQ(s().CodiceMessaggio, 0);
  // One byte is enough, since the content isn't checked, and the upper-case extension is accepted.
  test::ScriviByte(vuota / "Casa.RSL", "x");
  EXPECT_TRUE(GalleriaDisponibile(s()));
}

TEST_F(Documenti, SystemInformationNamesTheRunningSystem) {
  MostraInfoSistema(s());
  const auto m = amb.ui.Eventi(EventoUI::Tipo::Messaggio);
  ASSERT_EQ(m.size(), 1u);
  // rfind with position 0 tests for a prefix; what follows the version label depends on the
  // machine.
  EXPECT_EQ(m[0].testo.rfind("Sistema operativo: Linux\rVersione: ", 0), 0u) << m[0].testo;
  EXPECT_NE(m[0].testo.find("\rModalità di esecuzione: "), std::string::npos);
}

}  // namespace
}  // namespace rasolt
