/*
 * Checks the undo chain, which keeps the project's states as numbered files in the service folder,
 * and the commands that clear service and output files. Each accepted change adds a snapshot after
 * the current position; undo and redo move that position and reload the snapshot found there. The
 * fixture gives each state a number readable from both the comment and a calculation parameter, so
 * a test can tell which state a snapshot holds and whether its two files belong together. The last
 * tests work on plain files and need only a session with its folders.
 */
#include "model/annulla.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "model/file_gruppi.h"
#include "model/parametri_calcolo.h"
#include "model/progetto_scrittura.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "strumenti/progetti_esempio.h"
#include "supporto/supporto.h"

namespace rasolt {
// A named namespace: the fixture Annulla must not hide the command Annulla of namespace rasolt.
namespace prova_annulla {

namespace fs = std::filesystem;
using test::LeggiByte;
using test::ScriviByte;

// Counts the reloads that the active window would do after undo and redo.
struct OsservatoreRicariche : OsservatoreProgramma {
  int ricariche = 0;
  void RicaricaDopoAnnulla() override { ++ricariche; }
};

// A named project whose states differ by their comment and calculation parameter 2; state k has
// the comment "stato k" and parameter 2 = 10 + k.
class Annulla : public ::testing::Test {
 protected:
  void SetUp() override {
    strumenti::CostruisciModelloNuovo(s());
    s().NomeProgetto = "Prova";
    s().ImpostaOsservatore(&osservatore);
    Stato(0);
    // From position 0 the first snapshot gets number 1. Until a depth bound drops something,
    // snapshot k + 1 therefore holds the k-th state, starting from state 0.
    s().PosizioneAnnulla = 0;
    ASSERT_TRUE(SalvaProgettoRecuperabile(s()));
  }
  Sessione& s() { return amb.s(); }

  // The parameters are also written to their working file, because the snapshot's .Pc is taken
  // from there; changing them in the session alone would leave the old file in the snapshot. A
  // failed ASSERT in this helper ends the helper only, not the test that called it.
  void Stato(int k) {
    s().modello.CommentoProgetto = "stato " + std::to_string(k);
    s().ParametriCalcolo(2) = static_cast<float>(10 + k);
    ASSERT_TRUE(ScriviParametriCalcolo(s()));
  }
  // A change accepted by a data window: the new state, then its snapshot.
  void Modifica(int k) {
    Stato(k);
    ASSERT_TRUE(SalvaProgettoRecuperabile(s()));
  }
  // The state that snapshot n holds, as reloading it gives it back.
  int StatoIstantanea(int n) {
    // Moves the position and replaces the session's model, so tests check position and count
    // before calling it.
    s().PosizioneAnnulla = static_cast<int16_t>(n);
    EXPECT_TRUE(RecuperaProgetto(s())) << n;
    // Skips the six characters of "stato ". The parameter must give the same number, or the .Pc
    // belongs to another state than the .rsl.
    const int k = std::stoi(s().modello.CommentoProgetto.substr(6));
    EXPECT_EQ(s().ParametriCalcolo(2), static_cast<float>(10 + k)) << "parametri dell'istantanea " << n;
    return k;
  }
  // The names of the files of Servizio that belong to snapshots.
  std::set<std::string> FileIstantanee() {
    std::set<std::string> nomi;
    for (const auto& f : fs::directory_iterator(s().PercorsoServizio))
      if (f.is_regular_file() && f.path().filename().string().front() == '$') nomi.insert(f.path().filename().string());
    return nomi;
  }
  // A snapshot is a pair of files. Comparing whole sets also catches files left over beyond the
  // last number.
  std::set<std::string> AttesiIstantanee(int numero) {
    std::set<std::string> nomi;
    for (int i = 1; i <= numero; ++i) {
      nomi.insert(NomeIstantanea(i) + ".rsl");
      nomi.insert(NomeIstantanea(i) + ".Pc");
    }
    return nomi;
  }

  test::Ambiente amb;
  OsservatoreRicariche osservatore;
};

TEST(AnnullaNomeIstantanea, FourDigitsAtLeast) {
  EXPECT_EQ(NomeIstantanea(1), "$0001");
  EXPECT_EQ(NomeIstantanea(42), "$0042");
  EXPECT_EQ(NomeIstantanea(12345), "$12345");
}

TEST_F(Annulla, TheDepthKeepsTheNewestStatesUnderTheFirstNumbers) {
  struct Caso {
    int16_t profondita;
    int istantanee;  // after the load's snapshot and five changes
  };
  // Six states are taken, 0 to 5. Depth 3 keeps 3, 4 and 5; 0 and -1 set no bound, and 10 is not
  // reached.
  for (const Caso c : {Caso{3, 3}, Caso{-1, 6}, Caso{0, 6}, Caso{1, 1}, Caso{6, 6}, Caso{10, 6}}) {
    SCOPED_TRACE(c.profondita);
    // Empties the chain left by the previous case, so numbering starts again from 1.
    CancellaIstantanee(s());
    s().MaxSalvataggiAnnulla = c.profondita;
    Stato(0);
    ASSERT_TRUE(SalvaProgettoRecuperabile(s()));
    for (int k = 1; k <= 5; ++k) Modifica(k);
    EXPECT_EQ(s().PosizioneAnnulla, c.istantanee);
    EXPECT_EQ(s().NumSalvataggiAnnulla, c.istantanee);
    EXPECT_EQ(FileIstantanee(), AttesiIstantanee(c.istantanee));
    // With 3 snapshots left, number 1 holds state 6 - 3 + 1 - 1 = 3 and number 3 holds state 5.
    for (int n = 1; n <= c.istantanee; ++n) EXPECT_EQ(StatoIstantanea(n), 6 - c.istantanee + n - 1) << n;
  }
}

TEST_F(Annulla, ALoweredDepthDropsTheOldestStates) {
  for (int k = 1; k <= 4; ++k) Modifica(k);
  // Five snapshots exist by now, holding states 0 to 4. The next one applies the new depth and
  // drops four states at once, after which 4 and 5 are renumbered 1 and 2.
  s().MaxSalvataggiAnnulla = 2;
  Modifica(5);
  EXPECT_EQ(FileIstantanee(), AttesiIstantanee(2));
  EXPECT_EQ(StatoIstantanea(1), 4);
  EXPECT_EQ(StatoIstantanea(2), 5);
}

TEST_F(Annulla, UndoThenChangeCutsTheRedoBranch) {
  for (int k = 1; k <= 3; ++k) Modifica(k);
  // Qualified, because inside a test of this fixture the plain name means the fixture class. The
  // two undos go from position 4 to 2, while the count stays at 4 so that redo remains possible.
  ASSERT_TRUE(rasolt::Annulla(s()));
  ASSERT_TRUE(rasolt::Annulla(s()));
  EXPECT_EQ(s().modello.CommentoProgetto, "stato 1");
  EXPECT_EQ(s().PosizioneAnnulla, 2);
  EXPECT_EQ(s().NumSalvataggiAnnulla, 4);
  EXPECT_EQ(osservatore.ricariche, 2);

  // Takes number 3, over the old state 2, and removes number 4. With nothing left above it, the
  // redo below must show its code without reloading.
  Modifica(7);
  EXPECT_EQ(s().PosizioneAnnulla, 3);
  EXPECT_EQ(s().NumSalvataggiAnnulla, 3);
  EXPECT_EQ(FileIstantanee(), AttesiIstantanee(3));
  amb.ui.AzzeraEventi();
  EXPECT_FALSE(Ripristina(s()));
  EXPECT_EQ(s().UltimoCodiceMostrato, -4);
  EXPECT_EQ(s().modello.CommentoProgetto, "stato 7");
  EXPECT_EQ(s().PosizioneAnnulla, 3);
  EXPECT_EQ(osservatore.ricariche, 2);

  ASSERT_TRUE(rasolt::Annulla(s()));
  ASSERT_TRUE(Ripristina(s()));
  EXPECT_EQ(s().modello.CommentoProgetto, "stato 7");
}

TEST_F(Annulla, UndoAtTheFirstSnapshotChangesNothing) {
  Modifica(1);
  ASSERT_TRUE(rasolt::Annulla(s()));
  s().ProgettoModificato = false;
  const Modello prima = s().modello;
  // Already at position 1: the refusal shows its code and leaves the model, the position and the
  // modified flag alone. The single reload counted is that of the first undo.
  EXPECT_FALSE(rasolt::Annulla(s()));
  EXPECT_EQ(s().UltimoCodiceMostrato, -3);
  EXPECT_EQ(s().CodiceMessaggio, 0);
  EXPECT_EQ(s().PosizioneAnnulla, 1);
  EXPECT_TRUE(s().modello == prima);
  EXPECT_FALSE(s().ProgettoModificato);
  EXPECT_EQ(osservatore.ricariche, 1);
}

TEST_F(Annulla, UndoRestoresTheParametersAndMarksEveryResultOutOfDate) {
  Modifica(1);
  s().RisultatiStaticaNonValidi = false;
  s().RisultatiSismicaNonValidi = false;
  s().RisultatiEspertoNonValidi = false;
  ASSERT_TRUE(rasolt::Annulla(s()));
  EXPECT_EQ(s().ParametriCalcolo(2), 10.0f);
  EXPECT_TRUE(s().RisultatiStaticaNonValidi);
  EXPECT_TRUE(s().RisultatiSismicaNonValidi);
  EXPECT_TRUE(s().RisultatiEspertoNonValidi);
  // The working parameter file holds the state undone to, so the next analysis reads it.
  EXPECT_EQ(LeggiByte(ComponiPercorsoGruppo(s(), "Pc", -1)), LeggiByte(s().PercorsoServizio + "$0001.Pc"));
  // Clearing the value in memory first proves that the 10 comes from the working file.
  s().ParametriCalcolo(2) = 0;
  LeggiParametriCalcolo(s(), 0);
  EXPECT_EQ(s().ParametriCalcolo(2), 10.0f);
  EXPECT_EQ(s().NomeProgetto, "Prova");
}

// Steps: m a change with its snapshot, x a change that takes none (as the materials table's),
// s a save, u undo, r redo. After each undo or redo the project is modified exactly when the
// state reloaded is not the one saved; when it is, the model is the saved one.
TEST_F(Annulla, TheModifiedFlagFollowsTheSavedState) {
  // Trace of "msmuurr": state 1 is made and saved, then state 2. The undos reach 1 (-) and 0 (M),
  // the redos 1 (-) and 2 (M), hence "-M-M".
  const struct {
    const char* passi;
    const char* modificato;  // after each u and r: M modified, - not
    int16_t profondita;
  } casi[] = {
      {"mmuu", "M-", -1},     // back to the state loaded
      {"msmuurr", "-M-M", -1},  // the save moves the unmodified state
      {"mumu", "--", -1},     // a change after undo keeps the saved state below it
      {"mmsuumu", "MMM", -1},  // the saved state is cut with the redo branch
      {"xsmu", "-", -1},      // a save after a change without snapshot: the snapshot holds it
      {"mmu", "M", 2},        // the depth bound drops the state loaded
      {"msmmuu", "M-", 3},    // the saved state moves down with the chain
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.passi);
    CancellaIstantanee(s());
    s().MaxSalvataggiAnnulla = c.profondita;
    // Cleared before the first snapshot, so that state 0 counts as the saved one until an 's' step
    // moves the mark.
    s().ProgettoModificato = false;
    Stato(0);
    ASSERT_TRUE(SalvaProgettoRecuperabile(s()));
    std::string salvato = s().modello.CommentoProgetto;
    const char* atteso = c.modificato;
    int k = 0;
    for (const char* passo = c.passi; *passo; ++passo) {
      switch (*passo) {
        case 'm':
          Modifica(++k);
          s().ProgettoModificato = true;
          break;
        case 'x':
          Stato(++k);
          s().ProgettoModificato = true;
          break;
        case 's':
          ASSERT_TRUE(ScriviProgetto(s()));
          salvato = s().modello.CommentoProgetto;
          break;
        // Handles both u and r. The expected letter advances only here, and the check after the
        // loop makes sure that none was left over.
        default:
          ASSERT_TRUE(*passo == 'u' ? rasolt::Annulla(s()) : Ripristina(s()));
          EXPECT_EQ(s().ProgettoModificato, *atteso == 'M') << "step " << passo - c.passi;
          if (*atteso == '-') {
            EXPECT_EQ(s().modello.CommentoProgetto, salvato);
          }
          ++atteso;
      }
    }
    EXPECT_EQ(*atteso, '\0');
  }
}

TEST_F(Annulla, ASnapshotIsNoSaveOfTheProject) {
  s().ProgettoModificato = true;
  const std::string data = s().DataArchiviazione;
  Modifica(1);
  EXPECT_TRUE(s().ProgettoModificato);
  EXPECT_EQ(s().DataArchiviazione, data);
  EXPECT_FALSE(EsisteFile(s().PercorsoProgetti + "Prova.rsl"));
}

TEST_F(Annulla, WithoutAWorkingParameterFileTheSnapshotCarriesTheSessionsParameters) {
  CancellaFile(ComponiPercorsoGruppo(s(), "Pc", -1));
  // Set by hand instead of through Stato, which would write the working file again.
  s().modello.CommentoProgetto = "senza Pc";
  // 33 fits none of the states' 10 + k, so finding it after undo and redo shows that the .rsl
  // itself carried it, there being no .Pc for snapshot 2.
  s().ParametriCalcolo(2) = 33;
  ASSERT_TRUE(SalvaProgettoRecuperabile(s()));
  EXPECT_FALSE(EsisteFile(s().PercorsoServizio + "$0002.Pc"));
  ASSERT_TRUE(rasolt::Annulla(s()));
  ASSERT_TRUE(Ripristina(s()));
  EXPECT_EQ(s().modello.CommentoProgetto, "senza Pc");
  EXPECT_EQ(s().ParametriCalcolo(2), 33.0f);
}

TEST_F(Annulla, ADamagedSnapshotIsReportedAndThePositionStays) {
  Modifica(1);
  // Leaves only the two heading lines. The failed read must not touch the model, and the position
  // must go back to 2, or the next change would cut the chain in the wrong place.
  ScriviByte(s().PercorsoServizio + "$0001.rsl", "Data e Ora di archiviazione: \r\nDati RSL Versione 201204\r\n");
  const Modello prima = s().modello;
  EXPECT_FALSE(rasolt::Annulla(s()));
  EXPECT_EQ(s().UltimoCodiceMostrato, -158);
  EXPECT_EQ(s().PosizioneAnnulla, 2);
  EXPECT_TRUE(s().modello == prima);
  EXPECT_EQ(s().NomeProgetto, "Prova");
  EXPECT_EQ(osservatore.ricariche, 0);
}

TEST_F(Annulla, ASnapshotThatCannotBeWrittenLeavesThePositionOnTheLastOne) {
  Modifica(1);
  const std::string servizio = s().PercorsoServizio;
  // Points to a folder that does not exist, so the write fails. The path is put back before the
  // undo, which must step from 2 to 1 as if the attempt had not happened.
  s().PercorsoServizio = servizio + "manca/";
  EXPECT_FALSE(SalvaProgettoRecuperabile(s()));
  s().PercorsoServizio = servizio;
  EXPECT_EQ(s().PosizioneAnnulla, 2);
  EXPECT_EQ(s().NumSalvataggiAnnulla, 2);
  ASSERT_TRUE(rasolt::Annulla(s()));
  EXPECT_EQ(s().modello.CommentoProgetto, "stato 0");
}

TEST_F(Annulla, AWriteProtectedSnapshotIsReportedWithoutSavingTheProjectElsewhere) {
  int salvataggiConNome = 0;
  // Counts calls to the save-with-name hook. A failed snapshot must not start it, and the hook
  // must still be set afterwards.
  s().SalvataggioConNome = [&salvataggiConNome](Sessione&) { ++salvataggiConNome; };
  // A folder with the name of the next snapshot blocks its file; removing it at the end lets the
  // same call succeed.
  fs::create_directory(s().PercorsoServizio + "$0002.rsl");
  EXPECT_FALSE(SalvaProgettoRecuperabile(s()));
  // Not the project file's message: the snapshot is named with the cause.
  EXPECT_EQ(s().UltimoCodiceMostrato, ErrAccessoPercorso);
  const auto messaggi = amb.ui.Eventi(EventoUI::Tipo::Messaggio);
  ASSERT_FALSE(messaggi.empty());
  EXPECT_NE(messaggi.back().testo.find(s().PercorsoServizio + "$0002.rsl"), std::string::npos) << messaggi.back().testo;
  EXPECT_NE(messaggi.back().testo.find("al posto del file c'è una cartella"), std::string::npos) << messaggi.back().testo;
  EXPECT_EQ(salvataggiConNome, 0);
  EXPECT_EQ(s().NomeProgetto, "Prova");
  EXPECT_EQ(s().PosizioneAnnulla, 1);
  ASSERT_TRUE(s().SalvataggioConNome);
  fs::remove(s().PercorsoServizio + "$0002.rsl");
  EXPECT_TRUE(SalvaProgettoRecuperabile(s()));
}

TEST_F(Annulla, TheSwitchStartsTheChainAfresh) {
  for (int k = 1; k <= 3; ++k) Modifica(k);
  // Leaves one snapshot, number 1, holding the current state 3 and not the oldest one.
  ImpostaAnnullaAttivo(s(), false);
  EXPECT_FALSE(s().AnnullaAttivo);
  EXPECT_EQ(s().PosizioneAnnulla, 1);
  EXPECT_EQ(FileIstantanee(), AttesiIstantanee(1));
  EXPECT_EQ(StatoIstantanea(1), 3);
  CancellaIstantanee(s());
  EXPECT_TRUE(FileIstantanee().empty());
  EXPECT_EQ(s().NumSalvataggiAnnulla, 0);
}

class AnnullaCancellazioneServizio : public ::testing::Test {
 protected:
  Sessione& s() { return amb.s(); }
  std::string Servizio(const std::string& nome) { return s().PercorsoServizio + nome; }
  test::Ambiente amb;
};

TEST_F(AnnullaCancellazioneServizio, FilesOfOneSnapshotOnly) {
  // The name must match up to the dot: "$00010.rsl" starts with the same characters and
  // "X$0001.rsl" contains them, yet both stay.
  for (const char* f : {"$0001.rsl", "$0001.Pc", "$0001.bak", "$00010.rsl", "$0002.rsl", "X$0001.rsl"})
    ScriviByte(Servizio(f), "x");
  CancellaFileServizio(s(), "$0001");
  for (const char* f : {"$0001.rsl", "$0001.Pc", "$0001.bak"}) EXPECT_FALSE(EsisteFile(Servizio(f))) << f;
  for (const char* f : {"$00010.rsl", "$0002.rsl", "X$0001.rsl"}) EXPECT_TRUE(EsisteFile(Servizio(f))) << f;
  // A snapshot without files is no error. The next call passes a path that would lead to
  // $0002.rsl, and must delete nothing because it is not a plain name.
  CancellaFileServizio(s(), "$0009");
  CancellaFileServizio(s(), "../Servizio/$0002");
  EXPECT_TRUE(EsisteFile(Servizio("$0002.rsl")));
}

TEST_F(AnnullaCancellazioneServizio, WorkingFolderGoesWhenOnlyTextAndRtfFilesWereInIt) {
  struct Caso {
    std::vector<std::string> file;
    bool rimane;
  };
  // The extension counts in either case, as 11_01.TXT shows, and an empty folder goes too. With a
  // .bmp inside the folder stays, but its text file is deleted all the same.
  for (const Caso& c : {Caso{{"Pc.txt", "11_01.TXT", "Cap1.rtf"}, false}, Caso{{}, false},
                        Caso{{"Pc.txt", "Disegno.bmp"}, true}}) {
    CreaCartella(Servizio("Prova"));
    for (const std::string& f : c.file) ScriviByte(Servizio("Prova/" + f), "x");
    CancellaCartellaServizio(s(), "Prova");
    EXPECT_EQ(EsisteCartella(Servizio("Prova")), c.rimane);
    if (c.rimane) {
      EXPECT_FALSE(EsisteFile(Servizio("Prova/Pc.txt")));
      EXPECT_TRUE(EsisteFile(Servizio("Prova/Disegno.bmp")));
    }
    CancellaCartella(Servizio("Prova"));
  }
}

TEST_F(AnnullaCancellazioneServizio, AMissingFolderOrAForeignNameDoesNothing) {
  CreaCartella(Servizio("Altro"));
  ScriviByte(Servizio("Altro/Pc.txt"), "x");
  CancellaCartellaServizio(s(), "Manca");
  CancellaCartellaServizio(s(), "../Servizio/Altro");
  // Joined to the service path, ".." would mean its parent and the empty name the service folder
  // itself, so both must be refused, without any message.
  CancellaCartellaServizio(s(), "..");
  CancellaCartellaServizio(s(), "");
  EXPECT_TRUE(EsisteFile(Servizio("Altro/Pc.txt")));
  EXPECT_TRUE(EsisteCartella(s().PercorsoServizio));
  EXPECT_TRUE(amb.ui.Eventi().empty());
  EXPECT_EQ(s().CodiceMessaggio, 0);
}

TEST_F(AnnullaCancellazioneServizio, OutputOfTheUnnamedProject) {
  const std::string anonimo = s().PercorsoOutput + "Anonimo/";
  CreaCartella(anonimo);
  ScriviByte(anonimo + "Relazione.rtf", "x");
  ScriviByte(anonimo + "Pianta.bmp", "x");
  ScriviByte(s().PercorsoOutput + "Altro.rtf", "x");
  // Here the folder goes with all its contents, the .bmp included, unlike the working folder
  // above. The second call finds it already gone and must pass quietly.
  CancellaOutputAnonimo(s());
  EXPECT_FALSE(EsisteCartella(anonimo));
  EXPECT_TRUE(EsisteFile(s().PercorsoOutput + "Altro.rtf"));
  CancellaOutputAnonimo(s());
}

}  // namespace prova_annulla
}  // namespace rasolt
