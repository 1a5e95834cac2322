/*
 * Runs the DLV export on example projects and checks the files written, the messages shown and
 * that the walls of the model come back unchanged. Tests on EsportazioneProva load a project,
 * queue the answers to the expected questions, then call EseguiEsportazioneDLV directly or
 * EsportazioneVersoDalvin, which also takes the options window, here Conferma. FileProva leaves
 * the export out: it fills a TelaioDLV by hand and checks the lines that ScriviFileDLV makes of
 * it. Session, model and scripted user interface all live in the fixture's `amb`.
 */
#include "exchange/esportazione_dlv.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "exchange/file_dlv.h"
#include "exchange/lancio_dlv.h"
#include "exchange/telaio_dlv.h"
#include "model/geometria.h"
#include "model/geometria_elemento.h"
#include "model/indici_piani.h"
#include "model/progetto_carica.h"
#include "model/valori_iniziali.h"
#include "platform/cartelle.h"
#include "platform/file_testo.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

namespace fs = std::filesystem;

class EsportazioneProva : public ::testing::Test {
 protected:
  Sessione& s() { return amb.s(); }
  Modello& m() { return amb.s().modello; }
  ServiziUIScriptati& ui() { return amb.ui; }

  // Returns nothing because ASSERT_TRUE can only stand in a void function. The events of the
  // loading are cleared at the end, so that Mostrato later finds what the export itself showed.
  void CaricaEsempio(const std::string& nome) {
    s().PercorsoProgetti = s().PercorsoProgramma + "/Es-Progetti/";
    s().NomeProgetto = nome;
    ASSERT_TRUE(CaricaProgetto(s()));
    ui().AzzeraEventi();
  }
  std::vector<std::string> FileEsportati() {
    std::vector<std::string> v;
    const std::string c = s().PercorsoProgramma + "/Dlv/Progetti";
    // Before the first export the folder may not exist, and iterating a missing folder throws; the
    // list is then simply empty.
    if (fs::exists(c))
      for (const auto& e : fs::directory_iterator(c))
        if (e.path().extension() == ".dlv") v.push_back(e.path().filename().string());
    // Directory iteration has no guaranteed order, so the names are sorted to be comparable with a
    // fixed list.
    std::sort(v.begin(), v.end());
    return v;
  }
  // Looks for a part of the text in events of whatever type, message box or status bar alike.
  bool Mostrato(const std::string& testo) {
    for (const auto& e : ui().Eventi())
      if (e.testo.find(testo) != std::string::npos) return true;
    return false;
  }

  // GoogleTest builds a new fixture for each test, so files, answers and options set in one do not
  // reach the next.
  test::Ambiente amb;
};

// The options window that confirms the options as they are.
void Conferma(Sessione&, SchedaEsportazione& scheda) { scheda.Confermata = true; }

TEST_F(EsportazioneProva, EveryWallIsAsBeforeAfterA3DExportWithTheOptionsThatMoveThem) {
  CaricaEsempio("Casa-Nuova");
  for (int i : {7, 9, 11, 10, 3, 5}) s().OpzioniEsportazione(i) = -1;
  // The distance is in thousandths of the coordinate unit (the option nine test multiplies by 1000
  // to compare), so 1000 is one whole unit: wide enough to bring walls within reach of each other.
  s().DistanzaUnificazioneNodi = 1000;
  const Vettore<Parete> prima = m().Pareti;
  // The flag chooses the kind of export: false writes one space frame, true one plane frame per
  // alignment.
  const EsitoEsportazioneDLV e = EseguiEsportazioneDLV(s(), false);
  EXPECT_FALSE(e.Interrotta);
  EXPECT_EQ(e.NomeProgettoEsportato, "Casa-Nuova");
  EXPECT_TRUE(m().Pareti == prima);
  EXPECT_EQ(FileEsportati(), std::vector<std::string>{"Casa-Nuova.dlv"});
}

TEST_F(EsportazioneProva, PlaneFramesFollowTheSelection) {
  CaricaEsempio("Casa-Nuova");
  EseguiEsportazioneDLV(s(), true);
  const std::vector<std::string> tutti = FileEsportati();
  EXPECT_GT(tutti.size(), 2u);
  // Removed so that the next list holds the files of the second export alone, and no question
  // about replacing a file comes up.
  fs::remove_all(s().PercorsoProgramma + "/Dlv");
  // One selected wall: only its alignment.
  const std::string al = MaiuscoloRifilato(m().Pareti(1).Allineamento);
  m().Pareti(1).Selezionato = true;
  const EsitoEsportazioneDLV e = EseguiEsportazioneDLV(s(), true);
  EXPECT_EQ(FileEsportati(), std::vector<std::string>{"Casa-Nuova_" + al + ".dlv"});
  EXPECT_EQ(e.NomeProgettoEsportato, "Casa-Nuova_" + al);
  // A plane frame's counts are its own.
  const auto righe = test::Righe(test::LeggiByte(s().PercorsoProgramma + "/Dlv/Progetti/Casa-Nuova_" + al + ".dlv"));
  const auto nodi = std::find(righe.begin(), righe.end(), "Dati NODI");
  const auto vincoli = std::find(righe.begin(), righe.end(), "Vincoli Elastici:");
  ASSERT_NE(nodi, righe.end());
  const auto conteggio = std::find_if(righe.begin(), righe.end(), [](const std::string& r) { return r.rfind("\"Numero Nodi\"", 0) == 0; });
  EXPECT_EQ(*conteggio, "\"Numero Nodi\"," + std::to_string(vincoli - nodi - 2));
}

TEST_F(EsportazioneProva, DecliningTheLongWallsStopsBeforeAnything) {
  CaricaEsempio("Casa-Esistente");
  // Two answers are queued because the refusal is put to the user in two questions.
  ui().AggiungiRisposta("No");
  ui().AggiungiRisposta("No");
  const Vettore<Parete> prima = m().Pareti;
  const EsitoEsportazioneDLV e = EseguiEsportazioneDLV(s(), false);
  // Annullata stands for the user's refusal; the tests of failures below expect Interrotta
  // instead.
  EXPECT_TRUE(e.Annullata);
  EXPECT_TRUE(e.NomeProgettoEsportato.empty());
  EXPECT_TRUE(FileEsportati().empty());
  EXPECT_TRUE(m().Pareti == prima);
}

// Declining to replace the last file of an export writes nothing and starts nothing, though an
// earlier export wrote that frame and the other program is installed.
TEST_F(EsportazioneProva, DecliningTheLastOverwriteStartsNothing) {
  CaricaEsempio("Casa-Nuova");
  // This first export creates the file whose replacement is refused later.
  ASSERT_EQ(EseguiEsportazioneDLV(s(), false).NomeProgettoEsportato, "Casa-Nuova");
  const std::string file = s().PercorsoProgramma + "/Dlv/Progetti/Casa-Nuova.dlv";
  const std::string prima = test::LeggiByte(file);
  // A runnable script is put where the other program is looked for, so that a missing program
  // cannot be the reason why nothing starts.
  const std::string programma = ProgrammaDlv(s());
  CreaCartella(programma.substr(0, programma.rfind('/')));
  test::ScriviByte(programma, "#!/bin/sh\n");
  ::chmod(programma.c_str(), 0755);
  ui().AzzeraEventi();
  ui().AggiungiRisposta("No");
  EsportazioneVersoDalvin(s(), false, Conferma);
  EXPECT_TRUE(Mostrato("Casa-Nuova.dlv esiste già."));
  EXPECT_EQ(test::LeggiByte(file), prima);
  // The command file is written when the other program is launched, so its absence shows that the
  // launch was not reached.
  EXPECT_FALSE(EsisteFile(FileComandoDlv(s())));
  EXPECT_EQ(s().ProcessoDlv, nullptr);
  // Refusing is a choice and not an error: no code may have been shown.
  EXPECT_EQ(s().UltimoCodiceMostrato, 0);
}

TEST_F(EsportazioneProva, AFloorWithoutVerticalElementsStopsWithTheExportError) {
  CaricaEsempio("Casa-Nuova");
  // The top floor keeps only its strips and beams.
  const Piano& p = m().Piani(m().NumPiani());
  // Goes from the last wall down, because removing one can shift only the walls after it, which
  // have already been visited.
  for (int w = p.UltimaParete; w >= p.PrimaParete; --w) {
    const int16_t c = m().Pareti(w).CodiceTipologia;
    if (c != TipoStriscia && c != TipoTrave && c != TipoSottofinestra) EliminaParete(m(), w);
  }
  // Option 7 is among those that move walls, so the comparison below also asks for them back after
  // an export that stops halfway.
  s().OpzioniEsportazione(7) = -1;
  const Vettore<Parete> prima = m().Pareti;
  const EsitoEsportazioneDLV e = EseguiEsportazioneDLV(s(), false);
  EXPECT_TRUE(e.Interrotta);
  EXPECT_EQ(s().UltimoCodiceMostrato, kEsportazioneInterrotta);
  EXPECT_TRUE(FileEsportati().empty());
  EXPECT_TRUE(m().Pareti == prima);
  EXPECT_EQ(ui().UltimoStato(), "");
}

// A frame file that cannot be written is a failure named with the file and its cause: the export
// is not announced as done and the other program is not started on it.
TEST_F(EsportazioneProva, AFileThatCannotBeWrittenStopsTheExportNamingIt) {
  CaricaEsempio("Casa-Nuova");
  const std::string dlv = s().PercorsoProgramma + "/Dlv/Progetti/Casa-Nuova.dlv";
  // A folder under the file's own name makes the writing fail whatever rights the user running the
  // tests has, which permission bits would not do for root.
  fs::create_directories(dlv);
  ui().AggiungiRisposta("Si");  // replace the "file" that exists
  const Vettore<Parete> prima = m().Pareti;
  const EsitoEsportazioneDLV e = EseguiEsportazioneDLV(s(), false);
  EXPECT_TRUE(e.Interrotta);
  // The refused file must not be listed as written, though its replacement was accepted.
  EXPECT_TRUE(e.FileScritti.empty());
  EXPECT_EQ(s().UltimoCodiceMostrato, ErrAccessoPercorso);
  EXPECT_TRUE(Mostrato(dlv));
  EXPECT_TRUE(Mostrato("al posto del file c'è una cartella"));
  EXPECT_FALSE(Mostrato("Comandi di esportazione verso Dalvin eseguiti"));
  EXPECT_TRUE(m().Pareti == prima);
  // Through the command, the other program is neither started nor said to be missing.
  ui().AzzeraEventi();
  // The folder is still there, so the second export asks again and needs an answer of its own.
  ui().AggiungiRisposta("Si");
  EsportazioneVersoDalvin(s(), false, Conferma);
  EXPECT_EQ(s().UltimoCodiceMostrato, ErrAccessoPercorso);
  EXPECT_FALSE(Mostrato("non è installato"));
}

TEST_F(EsportazioneProva, AnUnnamedProjectIsRefusedAfterTheOptions) {
  CaricaEsempio("Casa-Nuova");
  // The three spellings show that the reserved name is recognised without regard to case.
  for (const char* nome : {"Anonimo", "ANONIMO", "anonimo"}) {
    s().NomeProgetto = nome;
    EsportazioneVersoDalvin(s(), false, Conferma);
    EXPECT_EQ(s().UltimoCodiceMostrato, kProgettoSenzaNome) << nome;
  }
  EXPECT_TRUE(FileEsportati().empty());
}

TEST_F(EsportazioneProva, OptionNineMovesAnUpperWallExactlyAtTheDistance) {
  CaricaEsempio("Casa-Nuova");
  const Piano& sopra = m().Piani(2);
  // Wall numbers start at 1, so 0 means not found. `j` also ends the outer loop: it is set
  // together with `i` at the first pier of floor 2 that has a pier of the same alignment on floor
  // 1.
  int i = 0, j = 0;
  for (int w = sopra.PrimaParete; w <= sopra.UltimaParete && j == 0; ++w) {
    if (m().Pareti(w).CodiceTipologia != TipoMaschio) continue;
    for (int v = m().Piani(1).PrimaParete; v <= m().Piani(1).UltimaParete; ++v)
      if (m().Pareti(v).Allineamento == m().Pareti(w).Allineamento && m().Pareti(v).CodiceTipologia == TipoMaschio) {
        i = v;
        j = w;
        break;
      }
  }
  ASSERT_NE(j, 0);
  // Offsets of 0.004 and 0.003 make a 3-4-5 triangle: the distance is about 0.005, or 5 once
  // multiplied by 1000.
  m().Pareti(j).Xg = m().Pareti(i).Xg + 0.004f;
  m().Pareti(j).Yg = m().Pareti(i).Yg + 0.003f;
  // Computed from the stored coordinates and not written as 5, since adding the offsets in single
  // precision rounds and the test needs the exact limit.
  const float d = 1000.0f * CalcolaDistanza(Punto{m().Pareti(i).Xg, m().Pareti(i).Yg}, Punto{m().Pareti(j).Xg, m().Pareti(j).Yg});
  s().OpzioniEsportazione(9) = -1;
  // Option 7 also moves walls and would blur which option did it.
  s().OpzioniEsportazione(7) = 0;
  // The second value is the nearest float below `d`. The wall must move at the first and stay at
  // the second, which fixes the limit as included.
  for (float distanza : {d, std::nextafter(d, 0.0f)}) {
    const Vettore<Parete> prima = m().Pareti;
    s().DistanzaUnificazioneNodi = distanza;
    TelaioDLV t(s(), false);
    PreparaPareteDLV(t);
    EXPECT_EQ(m().Pareti(j).Xg == m().Pareti(i).Xg, distanza == d);
    // Put back so that the second round starts from the same offset; otherwise the wall would
    // already stand on the lower one.
    m().Pareti = prima;
  }
}

// A hand-made model of two floors, written as a space frame.
class FileProva : public EsportazioneProva {
 protected:
  std::vector<std::string> Scrivi(TelaioDLV& t) {
    const std::string percorso = s().PercorsoProgramma + "/prova.dlv";
    ScrittoreTesto f(percorso);
    // Frames count from 1, and the hand-made ones hold just one.
    ScriviFileDLV(t, 1, f);
    // Closed before reading back, so that all the text is in the file.
    f.Chiudi();
    return test::Righe(test::LeggiByte(percorso));
  }
  // Gives the lines after `titolo` up to the next "***", both left out. The title must be in the
  // file, as the search result is stepped past at once.
  static std::vector<std::string> Blocco(const std::vector<std::string>& r, const std::string& titolo) {
    auto a = std::find(r.begin(), r.end(), titolo);
    std::vector<std::string> v;
    for (++a; a != r.end() && *a != "***"; ++a) v.push_back(*a);
    return v;
  }
};

TEST_F(FileProva, ASpaceFrameWithoutRigidFloorsOrMasonry) {
  m().Edificio.NumPiani = 2;
  s().NomeProgetto = "Casa";
  TelaioDLV t(s(), false);
  // An empty frame name marks the space frame: the first line is then the bare project name, where
  // the plane frame below gets "Casa_1X".
  t.Telai = Vettore<std::string>::Di({std::string()});
  t.AngoliTelai = Vettore<double>::Di({0.0});
  t.TelaioRichiesto = Vettore<bool>::Di({true});
  t.PianiModello.Ridimensiona(2);
  t.PianiModello(1).Z = 3.3f;
  t.PianiModello(2).Z = 6.6f;
  t.MaterialiModello.Ridimensiona(2);
  t.NuovaSezione(Sezione{1, "0.30 x 1.00  (C.1.1)", 0.3f, 1, 0, 0});
  t.NuovaSezione(Sezione{3, "speciale", 1, 1, 0, 0});
  for (float z : {0.0f, 3.3f}) {
    Nodo n;
    n.Nome = "C.1.1";
    n.Z = z;
    n.Vincolo = z == 0 ? kIncastro : "111001";
    t.NuovoNodo(n);
  }
  Asta a;
  a.Nome = "C.1.1";
  // Nodes are referred to by number from 1, in the order added: 1 is the one at height 0, 2 the
  // one at 3.3.
  a.NodoI = 1;
  a.NodoJ = 2;
  a.Sezione = 1;
  a.Materiale = 1;
  a.VincoloI = a.VincoloJ = kIncastro;
  t.NuovaAsta(a);
  t.DataOraEsportazione = "( 01/02/2026 - 10:00:00 )";
  const auto r = Scrivi(t);
  EXPECT_EQ(r[0], "Casa");
  EXPECT_EQ(r[2], "Dati DLV Versione 201204");
  EXPECT_EQ(Blocco(r, "PARAMETRI DI CALCOLO: Generali")[0], "\"Progetto di Edificio in Muratura\",-1");
  const auto sismica = Blocco(r, "PARAMETRI DI CALCOLO: Sismica");
  // The expected 0.206 agrees with 0.05 times H to the power 0.75 for H = 6.6, the height of the
  // top floor: 6.6^0.75 is about 4.118.
  EXPECT_NE(std::find(sismica.begin(), sismica.end(), "\"Primo periodo di vibrazione (sec) in direzione X: T1,X\",0.206"),
            sismica.end());
  EXPECT_NE(std::find(sismica.begin(), sismica.end(), "30,0.044,2.549,0.24"), sismica.end());
  const auto progetto = Blocco(r, "Dati PROGETTO");
  EXPECT_EQ(progetto[1], "\"Numero Materiali\",2");
  EXPECT_EQ(progetto[4], "\"Numero Sezioni\",2");
  const auto piani = Blocco(r, "Dati PIANI");
  // Two lines come before the floors, so floor 1 is at index 2 and floor 2 at index 3.
  ASSERT_EQ(piani.size(), 4u);
  EXPECT_EQ(piani[2].substr(0, 22), "1,3.3,0,0,0,0,\"\",0,0,0");
  // The top floor differs in having -1 where the other has 0; the minus sign is why 23 characters
  // are compared and not 22.
  EXPECT_EQ(piani[3].substr(0, 23), "2,6.6,0,0,0,0,\"\",0,-1,0");
  const auto materiali = Blocco(r, "Dati MATERIALI");
  ASSERT_EQ(materiali.size(), 3u);
  EXPECT_EQ(materiali[1],
            "1,\"Conglomerato Cementizio Armato C25/30\",8421504,1,0,1,310000,130000,0,250,0,0,0,0,0,125,0,0,0,0,0,0.00001,2500");
  const auto sezioni = Blocco(r, "Dati SEZIONI");
  EXPECT_EQ(sezioni.size(), 2u);
  const auto nodi = Blocco(r, "Dati NODI");
  for (const auto& n : nodi) EXPECT_EQ(n.find("\"G."), std::string::npos);
  const auto rigidita = Blocco(r, "Dati ASTE");
  EXPECT_EQ(rigidita.back(), "0");
  EXPECT_EQ(r.back(), "***");
}

TEST_F(FileProva, APlaneFrameWithoutBeamsCountsNothingAndACommentCannotEndABlock) {
  ImpostaNumeroPiani(m(), 1);
  RicalcolaIndiciPiani(m());
  // The comment holds a line equal to the block terminator and one that looks like a node count;
  // written as they are, they would mislead a reader of the file.
  m().CommentoProgetto = "prima\r\n***\r\n\"Numero Nodi\",7";
  s().NomeProgetto = "Casa";
  TelaioDLV t(s(), true);
  t.Telai = Vettore<std::string>::Di({std::string("1X")});
  t.AngoliTelai = Vettore<double>::Di({0.0});
  t.TelaioRichiesto = Vettore<bool>::Di({true});
  t.SeparatoreTelaio = "_";
  t.PianiModello.Ridimensiona(1);
  t.MaterialiModello.Ridimensiona(2);
  t.BaricentroPiano.Ridimensiona(1);
  const auto r = Scrivi(t);
  EXPECT_EQ(r[0], "Casa_1X");
  EXPECT_EQ(r[9], "{$}prima");
  // The leading space makes the line differ from "***", so it no longer ends the block.
  EXPECT_EQ(r[10], " ***");
  const auto progetto = Blocco(r, "Dati PROGETTO");
  // The count comes from the frame, which has no nodes, and not from the 7 in the comment.
  EXPECT_EQ(progetto[2], "\"Numero Nodi\",0");
  EXPECT_EQ(progetto[5], "\"Numero Aste\",0");
}

}  // namespace
}  // namespace rasolt
