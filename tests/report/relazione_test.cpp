/*
 * Runs the whole report from the name question to the finished file, and the separate chapter
 * files written without questions. Answers are queued with AggiungiRisposta before the call, and
 * the outcome is read from the files, the recorded UI events and the session fields. A
 * TabellaCapitoli maps chapter numbers to writer functions, so tests swap in small writers that
 * count their calls, throw, or are null. When a chapter fails, the text written so far must still
 * end up as well-formed RTF.
 */
#include "report/relazione.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/verifiche.h"
#include "model/file_gruppi.h"
#include "model/riepiloghi_risultati.h"
#include "platform/cartelle.h"
#include "report/convenzioni_capitoli.h"
#include "report/relazione_rtf.h"
#include "model/edificio_prova.h"
#include "supporto/controllo_rtf.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::LeggiByte;
using test::Righe;
using test::ScriviByte;
using Tipo = EventoUI::Tipo;

// Chapter writers standing in for the chapters, each writing one titled line.
int chiamate = 0;
// The count goes up before anything is written, so a writer that throws after this call is counted
// too.
void Capitolo(RelazioneRtf& r, const char* testo) {
  ++chiamate;
  ScriviTitolo(r, testo);
  ScriviRigaAperta(r, "corpo");
}
void Capitolo6(RelazioneRtf& r) { Capitolo(r, "PARETI"); }
void Capitolo7(RelazioneRtf& r) { Capitolo(r, "FONDAZIONI"); }
void Capitolo8(RelazioneRtf& r) { Capitolo(r, "SOLAI"); }
void Capitolo15(RelazioneRtf& r) { Capitolo(r, "TENSIONI"); }
// The title is written before the group file is opened, so the partial report has text to be
// recognised by when the opening fails.
void ConGruppoMancante(RelazioneRtf& r) {
  Capitolo(r, "PRIMA DEL GRUPPO");
  LettoreTesto f = ApriFileGruppo(r.s, "20", 1);
  f.LeggiRiga();
}
// Throws on each call, so a restarted writing fails again in the same way.
void PercorsoMancante(RelazioneRtf& r) {
  Capitolo(r, "TENTATIVO");
  throw ErroreRunTime(ErrPercorsoNonTrovato, "prova");
}

// Starts from the real table and replaces four entries; the other chapters keep their real
// writers.
TabellaCapitoli Scrittori() {
  TabellaCapitoli t = ScrittoriCapitoli();
  t[6] = Capitolo6;
  t[7] = Capitolo7;
  t[8] = Capitolo8;
  t[15] = Capitolo15;
  return t;
}

class Relazione : public ::testing::Test {
 protected:
  void SetUp() override {
    s().NomeProgetto = "Prova";
    // The counter is a global and would otherwise carry over from the test before.
    chiamate = 0;
  }
  Sessione& s() { return amb.s(); }
  std::string Uscita(const std::string& nome) { return s().PercorsoOutput + "Prova/" + nome; }
  // Chapter files go below the service folder as $REL and a two-digit chapter number, apart from
  // the reports the user names.
  std::string Servizio(const std::string& nome) { return s().PercorsoServizio + "Prova/" + nome; }
  std::vector<std::string> RigheIntestazione() { return Righe(LeggiByte(s().PercorsoFiles + kFileIntestazioneRtf)); }
  // Looks for a part of the text, so a test can check a file name or a reason without repeating
  // the whole message.
  bool Mostrato(const std::string& parte) {
    for (const auto& e : amb.ui.Eventi(Tipo::Messaggio))
      if (e.testo.find(parte) != std::string::npos) return true;
    return false;
  }
  // Compares the whole text, unlike Mostrato, so leading and trailing blanks count.
  bool Stato(const std::string& testo) {
    for (const auto& e : amb.ui.Eventi(Tipo::BarraDiStato))
      if (e.testo == testo) return true;
    return false;
  }
  test::Ambiente amb;
};

TEST_F(Relazione, CommentChapterContinuesTheHeaderAndTheNameIsCleaned) {
  s().modello.CommentoProgetto = "riga1\r\nriga2\r\nriga3";
  s().OpzioniStampa(1) = true;
  // The blank and the dot both become underscores, and the extension is added afterwards: "my
  // rep.v1" gives my_rep_v1.rtf.
  amb.ui.AggiungiRisposta("my rep.v1");
  ScriviRelazione(s(), false);
  const std::string file = Uscita("my_rep_v1.rtf");
  ASSERT_TRUE(EsisteFile(file));
  const std::string byte = LeggiByte(file);
  EXPECT_EQ(test::DifettoRtf(byte), "");
  const auto righe = Righe(byte);
  const auto intestazione = RigheIntestazione();
  // Eight header lines, the eighth also carrying "riga1", then two more comment lines, two empty
  // paragraphs and one trailer line: 8 + 2 + 2 + 1 = 13.
  ASSERT_EQ(righe.size(), 13u);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(righe[i], intestazione[i]);
  EXPECT_EQ(righe[7], intestazione[7] + "riga1");
  EXPECT_EQ(righe[8], "\\par riga2");
  EXPECT_EQ(righe[9], "\\par riga3");
  EXPECT_EQ(righe[10], "\\par ");
  EXPECT_EQ(righe[11], "\\par ");
  EXPECT_EQ(righe[12], Righe(LeggiByte(s().PercorsoFiles + kFileChiusuraRtf))[0]);
  EXPECT_EQ(s().NomeFileRelazione, "my_rep_v1");
  EXPECT_EQ(s().UltimaRelazione, "my_rep_v1");
  EXPECT_EQ(s().NomeRelazione, "my_rep_v1");

  const auto domande = amb.ui.Eventi(Tipo::Inserimento);
  ASSERT_EQ(domande.size(), 1u);
  EXPECT_EQ(domande[0].titolo, "Stampa Relazione su file rtf");
  EXPECT_EQ(domande[0].testo, " Nome del file rtf in output, \r posto nella directory: " + s().PercorsoOutput +
                                  "Prova \r (indicare solo il nome del file) : ");
  EXPECT_EQ(amb.ui.Eventi(Tipo::AvanzamentoApri).at(0).testo, " Elaborazione Relazione di Calcolo");
  EXPECT_TRUE(Stato(" E' stato creato il file " + file + " "));
  // Pause events hold their length as text, so the expected value goes through to_string too and
  // reads 0.500000.
  EXPECT_EQ(amb.ui.Eventi(Tipo::Pausa).back().testo, std::to_string(0.5));
  EXPECT_EQ(amb.ui.Eventi(Tipo::BarraDiStato).back().testo, "") << "the status bar is reset at the end";
}

TEST_F(Relazione, CommentWithBracesBackslashesAndOtherScriptsStaysWellFormed) {
  // The user's braces do not balance. Written unescaped, the last one would close the document
  // before the standards.
  s().modello.CommentoProgetto = "{graffe} \\barra\r\nfreccia → fine}";
  s().OpzioniStampa(1) = s().OpzioniStampa(2) = true;
  amb.ui.AggiungiRisposta("r");
  ScriviRelazione(s(), false);
  const std::string byte = LeggiByte(Uscita("r.rtf"));
  EXPECT_EQ(test::DifettoRtf(byte), "");
  const auto stampato = test::TestoStampato(byte);
  // TestoStampato gives the text as printed, so the escapes must have turned back into the
  // characters the user typed.
  EXPECT_NE(std::find(stampato.begin(), stampato.end(), "{graffe} \\barra"), stampato.end());
  EXPECT_NE(byte.find("NORMATIVA"), std::string::npos) << "the standards follow the comment";
}

TEST_F(Relazione, AnEmptyNameWritesAndShowsNothing) {
  s().OpzioniStampa(1) = true;
  amb.ui.AggiungiRisposta("");
  ScriviRelazione(s(), false);
  // An empty answer and "<annulla>" both end the work early: no project folder, no message and no
  // progress window.
  amb.ui.AggiungiRisposta("<annulla>");
  ScriviRelazione(s(), false);
  EXPECT_FALSE(EsisteCartella(s().PercorsoOutput + "Prova"));
  EXPECT_TRUE(amb.ui.Eventi(Tipo::Messaggio).empty());
  EXPECT_TRUE(amb.ui.Eventi(Tipo::AvanzamentoApri).empty());
}

TEST_F(Relazione, OverwriteIsAskedUnlessTheReportIsRepeated) {
  s().OpzioniStampa(1) = true;
  CreaCartella(s().PercorsoOutput + "Prova");
  ScriviByte(Uscita("Relaz.rtf"), "vecchio");
  amb.ui.AggiungiRisposta("Relaz");
  amb.ui.AggiungiRisposta("No");
  ScriviRelazione(s(), false);
  EXPECT_EQ(LeggiByte(Uscita("Relaz.rtf")), "vecchio");
  const auto domande = amb.ui.Eventi(Tipo::Messaggio);
  ASSERT_EQ(domande.size(), 1u);
  EXPECT_EQ(domande[0].testo, Uscita("Relaz.rtf") + "\r File già esistente.\r\r Sostituire il file?");
  EXPECT_EQ(domande[0].titolo, " Stampa Relazione su file rtf ");

  // Clears the first run's events, so the empty lists below speak for the second run alone.
  amb.ui.AzzeraEventi();
  // A repeated report asks neither for a name nor for leave to overwrite, yet it writes to the
  // same Relaz.rtf.
  s().RipetiStampa = true;
  ScriviRelazione(s(), false);
  EXPECT_EQ(test::DifettoRtf(LeggiByte(Uscita("Relaz.rtf"))), "") << "the file is replaced";
  EXPECT_TRUE(amb.ui.Eventi(Tipo::Messaggio).empty());
  EXPECT_TRUE(amb.ui.Eventi(Tipo::Inserimento).empty());
}

// A full disk while the report is written: the message names the report file and the lack of
// space, and the report of that name written before stays.
TEST_F(Relazione, AFullDiskIsNamedWithTheReportFileAndKeepsTheEarlierOne) {
  s().modello.CommentoProgetto = "riga";
  s().OpzioniStampa(1) = s().OpzioniStampa(2) = true;
  CreaCartella(s().PercorsoOutput + "Prova");
  ScriviByte(Uscita("Relaz.rtf"), "vecchio");
  amb.ui.AggiungiRisposta("Relaz");
  amb.ui.AggiungiRisposta("Si");
  {
    // The inner scope ends the full-disk condition before the checks run.
    test::DiscoPieno pieno(100);
    ScriviRelazione(s(), false);
  }
  EXPECT_TRUE(Stato(kElaborazioneInterrotta));
  EXPECT_EQ(s().UltimoCodiceMostrato, ErrDiscoPieno);
  EXPECT_TRUE(Mostrato(Uscita("Relaz.rtf"))) << "the file is named";
  EXPECT_TRUE(Mostrato("spazio esaurito sul disco"));
  EXPECT_EQ(LeggiByte(Uscita("Relaz.rtf")), "vecchio");
  // Neither a damaged report nor a temporary file beside it may be left behind.
  EXPECT_FALSE(EsisteFile(Uscita("Relaz.rtf.~tmp")));
}

TEST_F(Relazione, AMissingGroupInterruptsWithAWellFormedPartialReport) {
  s().OpzioniStampa(20) = true;
  // The folder exists but holds no group 20, so the error is a missing file and not a missing
  // path, which would restart the writing.
  CreaCartella(CartellaGruppi(s()));
  TabellaCapitoli t = ScrittoriCapitoli();
  t[20] = ConGruppoMancante;
  amb.ui.AggiungiRisposta("parziale");
  ScriviRelazione(s(), false, t);
  EXPECT_TRUE(Stato(kElaborazioneInterrotta));
  EXPECT_EQ(s().UltimoCodiceMostrato, ErrFileNonTrovato);
  EXPECT_EQ(s().CodiceMessaggio, ErrFileNonTrovato) << "the message code stays pending";
  const std::string byte = LeggiByte(Uscita("parziale.rtf"));
  EXPECT_EQ(test::DifettoRtf(byte), "");
  EXPECT_NE(byte.find("PRIMA DEL GRUPPO"), std::string::npos);
}

TEST_F(Relazione, AChapterNotYetAvailableInterruptsNamingIt) {
  s().OpzioniStampa(1) = s().OpzioniStampa(34) = true;
  TabellaCapitoli t = ScrittoriCapitoli();
  // A null entry marks a chapter as not available. Chapter 1 comes before it, so the interrupted
  // report already has content.
  t[34] = nullptr;
  amb.ui.AggiungiRisposta("r");
  ScriviRelazione(s(), false, t);
  EXPECT_TRUE(Mostrato("Il capitolo 34 \"Verifica a PressoFlessione\" della relazione non è ancora disponibile"));
  EXPECT_EQ(test::DifettoRtf(LeggiByte(Uscita("r.rtf"))), "");
}

TEST_F(Relazione, PathNotFoundRestartsTheWritingOnce) {
  s().OpzioniStampa(5) = true;
  TabellaCapitoli t = ScrittoriCapitoli();
  t[5] = PercorsoMancante;
  amb.ui.AggiungiRisposta("r");
  ScriviRelazione(s(), false, t);
  // One call for the first attempt and one for the restart; the second failure is shown instead of
  // starting a third.
  EXPECT_EQ(chiamate, 2);
  EXPECT_EQ(s().UltimoCodiceMostrato, ErrPercorsoNonTrovato);
  // The restart goes on in the same progress window.
  EXPECT_EQ(amb.ui.Eventi(Tipo::AvanzamentoApri).size(), 1u);
  EXPECT_EQ(test::DifettoRtf(LeggiByte(Uscita("r.rtf"))), "");
}

TEST_F(Relazione, ProgressShowsTheCaptionOfEachChapterWithItsBuildingsPrefix) {
  s().modello.Edificio.PannelliPortanti = false;
  EXPECT_EQ(DidascaliaCapitolo(s(), 46), "Muratura Armata: Verifica a PressoFlessione");
  // A building without masonry floors is one of reinforced-concrete panels.
  s().OpzioniStampa(45) = true;
  TabellaCapitoli t = ScrittoriCapitoli();
  t[45] = Capitolo15;
  amb.ui.AggiungiRisposta("r");
  ScriviRelazione(s(), false, t);
  bool trovato = false;
  // rfind from position 0 matches only at the start, so the event may carry more text after the
  // caption.
  for (const auto& e : amb.ui.Eventi(Tipo::Avanzamento)) trovato = trovato || e.testo.rfind("C.a. / Acciaio: Verifica a Taglio", 0) == 0;
  EXPECT_TRUE(trovato);
}

TEST_F(Relazione, OnlyTheWallDataHaveChapterFilesWhileTheResultsAreOutOfDate) {
  for (int i = 0; i < kNumCapitoli; ++i) EXPECT_EQ(CapitoloSilenzioso(s(), i), i == 6) << i;

  s().OpzioniStampa(1) = s().OpzioniStampa(20) = true;
  s().NomeFileRelazione = "mia";
  // A copy to compare with afterwards: writing chapter files must leave the user's print options
  // as they were.
  const Vettore0<bool> opzioni = s().OpzioniStampa;
  CreaCartella(s().PercorsoServizio + "Prova");
  ScriviByte(Servizio("$REL15.rtf"), "vecchio");
  // Asking for chapter 6 writes $REL06.rtf alone, so the old $REL15.rtf must keep its bytes.
  ScriviCapitoliRelazione(s(), 6, Scrittori());
  EXPECT_EQ(LeggiByte(Servizio("$REL15.rtf")), "vecchio");
  const std::string byte = LeggiByte(Servizio("$REL06.rtf"));
  EXPECT_EQ(test::DifettoRtf(byte), "");
  for (const char* titolo : {"PARETI", "FONDAZIONI", "SOLAI"}) EXPECT_NE(byte.find(titolo), std::string::npos) << titolo;
  // Chapters 6, 7 and 8 share the one file, which makes three calls.
  EXPECT_EQ(chiamate, 3);
  EXPECT_TRUE(s().OpzioniStampa == opzioni);
  // The report name chosen by the user must survive, although these files have names of their own.
  EXPECT_EQ(s().NomeFileRelazione, "mia");
  EXPECT_EQ(amb.ui.Eventi(Tipo::AvanzamentoApri).at(0).testo, " Scrittura dati e risultati");
  EXPECT_TRUE(amb.ui.Eventi(Tipo::Inserimento).empty());
}

TEST_F(Relazione, ChapterFilesFollowValidResultsAndTheChecksThatApply) {
  test::PreparaEdificio(s().modello, 1);
  InizializzaMatriceVerifiche(s());
  // Switches each check off first, so the list of chapters expected below depends on the six
  // enabled next and not on the defaults.
  for (int c = 1; c <= kNumVerifiche; ++c) s().VerificheAttive(0)(c) = false;
  for (int c : {4, 6, 12, 13, 17, 25}) s().VerificheAttive(0)(c) = true;
  s().CoefficientiMinimi(12) = 99998;
  s().RisultatiStaticaNonValidi = false;
  s().RisultatiSismicaNonValidi = false;
  std::vector<int> silenziosi;
  for (int i = 0; i < kNumCapitoli; ++i)
    if (CapitoloSilenzioso(s(), i)) silenziosi.push_back(i);
  EXPECT_EQ(silenziosi, (std::vector<int>{6, 15, 17, 18, 20, 28, 31, 35, 45}));
  // A minimum coefficient of 99998 takes a check's chapter out even though the check is active:
  // chapter 18 was in the list above and now drops out.
  s().CoefficientiMinimi(4) = 99998;
  EXPECT_FALSE(CapitoloSilenzioso(s(), 18));

  // Chapter 15's file holds the load chapters 11 to 14 before it; a missing writer interrupts
  // that file alone and the next chapter is written.
  s().RisultatiSismicaNonValidi = true;
  CreaCartella(CartellaGruppi(s()));
  ArchiviaRiepilogoStatica(s());
  TabellaCapitoli t = Scrittori();
  for (int i = 11; i <= 14; ++i) t[static_cast<std::size_t>(i)] = Capitolo15;
  // Two null writers in a row show that the work goes on after the first: chapter 20 must still be
  // tried and give its own message.
  t[17] = t[20] = nullptr;
  // With -1 in place of a chapter number, one call goes through the chapter files that apply.
  ScriviCapitoliRelazione(s(), -1, t);
  for (const char* f : {"$REL06.rtf", "$REL15.rtf", "$REL17.rtf", "$REL20.rtf"})
    EXPECT_EQ(test::DifettoRtf(LeggiByte(Servizio(f))), "") << f;
  // Three calls for chapters 6 to 8 and five for chapters 11 to 15; the null chapters 17 and 20
  // add none.
  EXPECT_EQ(chiamate, 3 + 5);
  EXPECT_TRUE(Mostrato("Il capitolo 17 \"Verifiche in Fondazione\""));
  EXPECT_TRUE(Mostrato("Il capitolo 20 \"Verifica a Compressione (Carichi Verticali)\""));
}

}  // namespace
}  // namespace rasolt
