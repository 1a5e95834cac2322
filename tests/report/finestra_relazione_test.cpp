/*
 * Checks the logic behind the report window and the text viewer: which file, title and text to
 * show, which paths may be opened or saved, and which buttons are on. The session's NomeRelazione
 * selects the mode: a report name means a file in the project's output folder, while kModoCapitoli
 * means the chapter file of the drawing being viewed. Refusals come back as an empty string, an
 * empty result or false, with the reason left in UltimoCodiceMostrato. The tests use real files in
 * the folders of a test session.
 */
#include "report/finestra_relazione.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/sessione.h"
#include "platform/cartelle.h"
#include "report/rtf_documento.h"
#include "report/visore_testo.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

namespace fs = std::filesystem;
using test::LeggiByte;
using test::ScriviByte;
using Tipo = EventoUI::Tipo;

// Gives each drawing type a different name, so that a title shows which type was passed to the
// naming function.
std::string NomeFinto(int16_t tipo) { return "tipo" + std::to_string(tipo); }

TEST(TrovaNumeroFileRel, ChapterAndCaptionOfEachDrawingType) {
  struct Caso {
    int16_t tipo;
    int16_t capitolo;
  };
  // Several types may share a chapter: 46 and 80 lead to 33, 27 and 83 to 35, and 38, 44 and 87 to
  // the data chapter 6. The last four have no chapter and give 0.
  for (const Caso& c : {Caso{1, 15}, Caso{7, 21}, Caso{72, 22}, Caso{11, 28}, Caso{12, 30}, Caso{61, 31}, Caso{62, 32},
                        Caso{46, 33}, Caso{80, 33}, Caso{64, 34}, Caso{27, 35}, Caso{83, 35}, Caso{37, 36}, Caso{65, 37},
                        Caso{81, 39}, Caso{67, 40}, Caso{45, 41}, Caso{69, 42}, Caso{24, 43}, Caso{85, 45}, Caso{26, 46},
                        Caso{38, 6}, Caso{44, 6}, Caso{87, 6}, Caso{86, 0}, Caso{2, 0}, Caso{9, 0}, Caso{0, 0}}) {
    const CapitoloFinestra f = TrovaNumeroFileRel(c.tipo, NomeFinto);
    EXPECT_EQ(f.NumeroCapitolo, c.capitolo) << "type " << c.tipo;
    // Only chapter 6 has a fixed title. A type without a chapter still gets its "Risultati" title,
    // so test NumeroCapitolo, not the title, to know whether a chapter exists.
    EXPECT_EQ(f.TitoloCapitolo, c.capitolo == 6 ? " Dati: Pareti, Fondazioni e Solai" : " Risultati: tipo" + std::to_string(c.tipo))
        << "type " << c.tipo;
  }
}

class FinestraRelazione : public ::testing::Test {
 protected:
  void SetUp() override {
    s().NomeProgetto = "Casa";
    CreaCartella(Cartella());
  }
  Sessione& s() { return amb.s(); }
  std::string Cartella() { return s().PercorsoOutput + "Casa"; }
  // The code stays until another message replaces it, so tests that repeat a refusal set it to 0
  // first.
  int16_t Codice() { return s().UltimoCodiceMostrato; }
  test::Ambiente amb;
};

TEST_F(FinestraRelazione, NamedModeShowsTheReportOrExplainsItsAbsence) {
  s().NomeRelazione = "Relaz";
  ScriviByte(Cartella() + "/Relaz.rtf", "{\\rtf1 x}\r\n");
  // In named mode the path comes from the project folder and NomeRelazione.
  ContenutoFinestraRelazione c = ContenutoFinestra(s(), 1, NomeFinto);
  EXPECT_EQ(c.Percorso, Cartella() + "/Relaz.rtf");
  EXPECT_EQ(c.Titolo, " Relazione " + Cartella() + "/Relaz.rtf");
  fs::remove(Cartella() + "/Relaz.rtf");
  c = ContenutoFinestra(s(), 1, NomeFinto);
  // With the file gone the path is empty and Testo carries the explanation to show in its place.
  // NomeRelazione is kept, so the same report shows again if the file returns.
  EXPECT_EQ(c.Percorso, "");
  EXPECT_EQ(c.Titolo, " Relazione ");
  EXPECT_EQ(c.Testo, "\r\nNessuna relazione e' presente nella cartella:\r\n" + Cartella() +
                         ". \r\nLe relazioni possono essere create con il comando Stampa\r\ndel menu File della finestra Progetto");
  EXPECT_EQ(s().NomeRelazione, "Relaz");
}

TEST_F(FinestraRelazione, ChapterModeShowsTheChapterFileOfTheDrawing) {
  s().NomeRelazione = kModoCapitoli;
  CreaCartella(s().PercorsoServizio + "Casa");
  // The file name is built from the chapter, not from the type: type 46 belongs to chapter 33,
  // hence $REL33.rtf in the service folder.
  ScriviByte(s().PercorsoServizio + "Casa/$REL33.rtf", "{\\rtf1 x}\r\n");
  ContenutoFinestraRelazione c = ContenutoFinestra(s(), 46, NomeFinto);
  EXPECT_EQ(c.Percorso, s().PercorsoServizio + "Casa/$REL33.rtf");
  EXPECT_EQ(c.Titolo, " Risultati: tipo46");
  // Type 86 has chapter 0, so there is no file to look for and the fixed text is shown.
  c = ContenutoFinestra(s(), 86, NomeFinto);
  EXPECT_EQ(c.Capitolo.NumeroCapitolo, 0);
  EXPECT_EQ(c.Percorso, "");
  EXPECT_EQ(c.Testo, "\r\n Testo non disponibile: eseguire nuovamente l'elaborazione di calcolo.");
}

TEST_F(FinestraRelazione, OpenAcceptsOnlyReportsOfTheOutputFolder) {
  EXPECT_FALSE(RelazioniPresenti(s()));
  EXPECT_EQ(Codice(), -258);
  ScriviByte(Cartella() + "/Relaz.rtf", "{\\rtf1 x}\r\n");
  EXPECT_TRUE(RelazioniPresenti(s()));
  EXPECT_EQ(ApriRelazioneScelta(s(), Cartella() + "/Relaz.rtf"), " Relazione Relaz");
  EXPECT_EQ(s().NomeRelazione, "Relaz");
  // A sibling folder whose name begins with the project's is another folder.
  for (const std::string& altro : {Cartella() + "2/Relaz.rtf", Cartella() + "/sotto/Relaz.rtf", Cartella() + "/Relaz.txt",
                                   s().PercorsoOutput + "Relaz.rtf"}) {
    // The name starts as "x" and ends as "Relaz", the base name in these four paths, so a refused
    // choice does not leave the session's report name as it was.
    s().NomeRelazione = "x";
    s().UltimoCodiceMostrato = 0;
    EXPECT_EQ(ApriRelazioneScelta(s(), altro), "") << altro;
    EXPECT_EQ(Codice(), -257) << altro;
    EXPECT_EQ(s().NomeRelazione, "Relaz");
  }
  // The same folder written another way is the same folder.
  EXPECT_EQ(ApriRelazioneScelta(s(), Cartella() + "/./Relaz.rtf"), " Relazione Relaz");
}

TEST_F(FinestraRelazione, SaveAsCleansTheNameAndChecksOnlyTheName) {
  const TestoCaricato testo("{\\rtf1 contenuto}\r\n");
  // The blank in the name becomes an underscore in the file, in the title and in NomeRelazione
  // alike.
  EXPECT_EQ(SalvaRelazioneConNome(s(), testo, Cartella() + "/my rep.rtf"), " Relazione my_rep");
  EXPECT_EQ(LeggiByte(Cartella() + "/my_rep.rtf"), "{\\rtf1 contenuto}\r\n");
  EXPECT_EQ(s().NomeRelazione, "my_rep");
  // Refused in turn: another folder, a second dot in the name, another extension, and a name that
  // is empty before its extension.
  for (const std::string& rifiutato :
       {Cartella() + "2/a.rtf", Cartella() + "/a.b.rtf", Cartella() + "/a.doc", Cartella() + "/.rtf"}) {
    s().UltimoCodiceMostrato = 0;
    EXPECT_EQ(SalvaRelazioneConNome(s(), testo, rifiutato), "") << rifiutato;
    EXPECT_EQ(Codice(), -257) << rifiutato;
  }
  EXPECT_EQ(SalvaRelazioneConNome(s(), testo, ""), "") << "cancelled";
}

TEST(FinestraRelazioneCartellaConPunto, SaveAsUnderAFolderWithADot) {
  test::CartellaTemporanea t;
  ServiziUIScriptati ui;
  // The dot in ".local" is in the folder part of the path. A dot check made on the whole path
  // would refuse any save under this home.
  const std::string home = t / ".local/share/Rasolt";
  Sessione s(ui, PreparaCartelle(home, RASOLT_SHIPPED_DATA));
  s.NomeProgetto = "Casa";
  CreaCartella(CartellaOutputProgetto(s));
  EXPECT_EQ(SalvaRelazioneConNome(s, TestoCaricato("{\\rtf1 x}\r\n"), CartellaOutputProgetto(s) + "/my rep.rtf"),
            " Relazione my_rep");
  EXPECT_TRUE(EsisteFile(CartellaOutputProgetto(s) + "/my_rep.rtf"));
}

TEST_F(FinestraRelazione, SaveFailureShowsItsMessageAndKeepsTheOldFile) {
  s().NomeRelazione = "Relaz";
  const TestoCaricato testo("{\\rtf1 nuovo}\r\n");
  // In named mode the target comes from NomeRelazione, so the path argument can stay empty.
  ASSERT_TRUE(SalvaRelazione(s(), testo, ""));
  EXPECT_EQ(LeggiByte(Cartella() + "/Relaz.rtf"), "{\\rtf1 nuovo}\r\n");
  // The target cannot be replaced (a folder stands there): the error is shown.
  fs::create_directory(Cartella() + "/Bloccata.rtf");
  s().NomeRelazione = "Bloccata";
  // A folder with the target's name makes the write fail whatever the user's rights are. It must
  // still be there afterwards, and save-as to the same path must fail too.
  EXPECT_FALSE(SalvaRelazione(s(), testo, ""));
  EXPECT_NE(Codice(), 0);
  EXPECT_TRUE(fs::is_directory(Cartella() + "/Bloccata.rtf"));
  EXPECT_EQ(SalvaRelazioneConNome(s(), testo, Cartella() + "/Bloccata.rtf"), "");
  // In chapter mode save is save-as.
  s().NomeRelazione = kModoCapitoli;
  // Here the path argument is used, and a successful save leaves chapter mode: NomeRelazione
  // becomes the name of the new file.
  ASSERT_TRUE(SalvaRelazione(s(), testo, Cartella() + "/capitolo.rtf"));
  EXPECT_EQ(s().NomeRelazione, "capitolo");
}

TEST_F(FinestraRelazione, LegendOnlyInChapterMode) {
  s().NomeRelazione = "Relaz";
  LegendaRelazione(s(), CapitoloFinestra{6, " Dati: Pareti, Fondazioni e Solai"});
  EXPECT_EQ(Codice(), -273);
  s().NomeRelazione = kModoCapitoli;
  LegendaRelazione(s(), CapitoloFinestra{6, " Dati: Pareti, Fondazioni e Solai"});
  const auto testi = amb.ui.Eventi(Tipo::Testo);
  // One text event after two calls proves that the refused call in named mode showed nothing but
  // its message.
  ASSERT_EQ(testi.size(), 1u);
  EXPECT_EQ(testi[0].titolo, " Legenda:  Dati: Pareti, Fondazioni e Solai");
  // The legend is shown as plain text, so no RTF control word may be left in it.
  EXPECT_EQ(testi[0].testo.find('\\'), std::string::npos) << testi[0].testo;
}

// The text viewer.
class VisoreTesto : public FinestraRelazione {};

TEST_F(VisoreTesto, SheetButtonsFollowTheSheetsAndTheSeismicResults) {
  s().modello.Edificio.MuraturaOrdinaria = true;
  for (const char* f : {"Scheda3.rtf", "Scheda3C.rtf", "Scheda4C.rtf"}) ScriviByte(Cartella() + "/" + f, "{\\rtf1 x}\r\n");
  s().RisultatiSismicaNonValidi = true;
  StatoVisore v = StatoDelVisore(s(), true);
  // Buttons 2 to 7 are visible when the second argument is true. Whether they are enabled is a
  // separate matter: 5 to 7 stay off here although their three files exist, because the seismic
  // results are not valid.
  for (int n = 2; n <= 7; ++n) EXPECT_TRUE(v.PulsantiVisibili(n)) << n;
  for (int n = 2; n <= 4; ++n) EXPECT_TRUE(v.PulsantiAbilitati(n)) << n;
  for (int n = 5; n <= 7; ++n) {
    EXPECT_FALSE(v.PulsantiAbilitati(n)) << n;
    EXPECT_FALSE(v.MenuSchede(n)) << n;
  }
  s().RisultatiSismicaNonValidi = false;
  fs::remove(Cartella() + "/Scheda3C.rtf");
  v = StatoDelVisore(s(), false);
  EXPECT_FALSE(v.PulsantiVisibili(2));
  EXPECT_TRUE(v.PulsantiAbilitati(5));
  // Button 6 depends on Scheda3C.rtf alone: removing that file leaves sheets 5 and 7 available.
  EXPECT_FALSE(v.PulsantiAbilitati(6));
  EXPECT_TRUE(v.MenuSchede(7));
  EXPECT_TRUE(v.MenuOpzioni);
  // Reinforced masonry: the Opzioni menu off, copying on the toolbar still on.
  s().modello.Edificio.MuraturaOrdinaria = false;
  v = StatoDelVisore(s(), true);
  EXPECT_FALSE(v.MenuOpzioni);
  EXPECT_TRUE(v.PulsantiAbilitati(2));
}

TEST_F(VisoreTesto, SheetViewsAndTheirMessages) {
  ScriviByte(Cartella() + "/Scheda3.rtf", "{\\rtf1 x}\r\n");
  const auto scheda = ApriScheda(s(), 5);
  ASSERT_TRUE(scheda);
  EXPECT_EQ(scheda->Titolo, " Legge 61/98: Condizioni di Regolarità");
  EXPECT_EQ(scheda->Percorso, Cartella() + "/Scheda3.rtf");
  // Sheets 5, 6 and 7 have a message each, -270, -271 and -272, shown when their file is missing.
  EXPECT_FALSE(ApriScheda(s(), 6));
  EXPECT_EQ(Codice(), -271);
  EXPECT_FALSE(ApriScheda(s(), 7));
  EXPECT_EQ(Codice(), -272);
  fs::remove(Cartella() + "/Scheda3.rtf");
  EXPECT_FALSE(ApriScheda(s(), 5));
  EXPECT_EQ(Codice(), -270);
  EXPECT_STREQ(SuggerimentoPulsanteVisore(7), "Riepilogo Coefficienti C");
}

}  // namespace
}  // namespace rasolt
