/*
 * Checks how MostraMessaggio turns the code held in a session into one message box with its text,
 * style and title. The fixture tests set CodiceMessaggio and the fields the text depends on, such
 * as PianoErrore or TestoMessaggio, then inspect the box recorded by the scripted UI. Their
 * session reads a small catalogue that some tests overwrite or remove on disk. The
 * MessaggiCatalogo tests work on the shipped catalogue instead, looking entries up by code and
 * also reading the file from start to end.
 */
#include "model/messaggi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/cartelle.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::CartellaTemporanea;
using test::DatiTest;
using test::LeggiByte;
using test::ScriviByte;

const std::string kAttenzione = " Rasolt - Attenzione! ";
const std::string kEsperto = " Sistema Esperto di Rasolt ";
const std::string kStatica = "Analisi Statica interrotta durante la fase:";

// Records the beep among the boxes, so the order of the two can be checked.
class UIConSegnale : public ServiziUIScriptati {
 public:
  void Segnale() override { sequenza.push_back("segnale"); }
  Risposta Messaggio(std::string_view testo, int stile, std::string_view titolo) override {
    sequenza.push_back("messaggio");
    // The base class still has to run: Mostra reads the box back from its recorded events.
    return ServiziUIScriptati::Messaggio(testo, stile, titolo);
  }
  // AzzeraEventi does not empty this list, so a test can compare it whole only after its first
  // message.
  std::vector<std::string> sequenza;
};

// Splits at Cr and keeps empty pieces. A text that ends with Cr therefore gives a last empty line:
// "una", Cr, "due", Cr becomes "una", "due", "".
std::vector<std::string> Righe(const std::string& testo) {
  std::vector<std::string> r(1);
  for (char c : testo) {
    if (c == Cr) r.emplace_back();
    else r.back() += c;
  }
  return r;
}

// A session over a temporary installation whose catalogue is the small test catalogue.
class Messaggi : public ::testing::Test {
 protected:
  void SetUp() override {
    sessione = std::make_unique<Sessione>(ui, PreparaCartelle(home.Percorso() + "/Rasolt", RASOLT_SHIPPED_DATA));
    // Written after the session is built, because Catalogo() takes the path from the session and
    // the folders must already be prepared.
    ScriviByte(Catalogo(), LeggiByte(DatiTest("Errori-test.txt")));
  }
  std::string Catalogo() { return s().PercorsoFiles + kFileMessaggi; }
  Sessione& s() { return *sessione; }

  // Shows a code and returns the one box shown.
  EventoUI Mostra(int16_t codice, bool azzera = true) {
    // Earlier boxes are dropped so that the count below covers this call alone.
    ui.AzzeraEventi();
    s().CodiceMessaggio = codice;
    MostraMessaggio(s(), azzera);
    const auto box = ui.Eventi(EventoUI::Tipo::Messaggio);
    EXPECT_EQ(box.size(), 1u);
    // An empty event stands in when no box was shown, so the caller's comparisons fail instead of
    // reading the front of an empty vector.
    return box.empty() ? EventoUI{} : box.front();
  }

  // Members are destroyed in reverse order: the session goes first, then the UI it was built with,
  // and the temporary folder last.
  CartellaTemporanea home;
  UIConSegnale ui;
  std::unique_ptr<Sessione> sessione;
};

TEST_F(Messaggi, SolaioNonCaricabileCostruitoConPianoSolaioEMotivo) {
  struct Caso {
    int16_t codice, piano, solaio;
    std::vector<std::string> righe;
  };
  const std::string fase = "Calcolo Aree di Influenza e Carichi dai Solai, al piano ";
  // Floor 0 is written "di Fondazione". Slab 0 means no slab: both its line and the ", " that
  // would lead to it are left out, as the first -13 case shows against the second.
  const Caso casi[] = {
      {-551, 2, 3, {kStatica, fase + "2, ", "Solaio n° 3", "Sono stati rilevati due allineamenti consecutivi paralleli."}},
      {-13, 0, 0, {kStatica, fase + "di Fondazione"}},
      {-13, 5, 2, {kStatica, fase + "5, ", "Solaio n° 2"}},
      {-550, 1, 0, {kStatica, fase + "1", "La maglia di solaio deve essere almeno triangolare."}},
      {-552, 4, 12, {kStatica, fase + "4, ", "Solaio n° 12", "Non sono state rilevate pareti portanti su cui applicare il carico."}},
      {-553, 0, 1, {kStatica, fase + "di Fondazione, ", "Solaio n° 1", "Carico di solaio non applicabile,", "o maglia non definita correttamente."}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.codice);
    // Floor and slab are set before the message is shown, since the text is put together from the
    // session at that moment.
    s().PianoErrore = c.piano;
    s().SolaioErrore = c.solaio;
    const EventoUI box = Mostra(c.codice);
    EXPECT_EQ(Righe(box.testo), c.righe);
    EXPECT_EQ(box.stile, Stile::Stop);
    EXPECT_EQ(box.titolo, kAttenzione);
  }
}

TEST_F(Messaggi, ErroreDiSistemaConNumeroEDescrizione) {
  s().TestoMessaggio = "X";
  EventoUI box = Mostra(53);
  // A system error has its heading and its description each framed by one blank. With an empty
  // description only the two blanks remain, as the case of code 0 shows.
  EXPECT_EQ(Righe(box.testo), (std::vector<std::string>{" Errore di Sistema n. 53 ", " X "}));
  EXPECT_EQ(box.stile, Stile::Stop);
  EXPECT_EQ(box.titolo, kAttenzione);

  s().TestoMessaggio.clear();
  box = Mostra(0);
  EXPECT_EQ(Righe(box.testo), (std::vector<std::string>{" Errore di Sistema n. 0 ", "  "}));
}

TEST_F(Messaggi, ErroreRunTimeMostratoConLaSuaDescrizioneEIlFile) {
  // The path is shown as it is, even where it names the installation's default projects folder.
  s().PercorsoProgetti = s().PercorsoProgramma + "/Es-Progetti/";
  const std::string file = s().PercorsoProgramma + "/Progetti/Manca.rsl";
  MostraErroreRunTime(s(), ErroreRunTime(ErrFileNonTrovato, file));
  const auto box = ui.Eventi(EventoUI::Tipo::Messaggio);
  ASSERT_EQ(box.size(), 1u);
  // The blanks frame the whole description, which itself breaks before the path: the first blank
  // opens the second line and the last one closes the third.
  EXPECT_EQ(Righe(box[0].testo),
            (std::vector<std::string>{" Errore di Sistema n. 53 ", " Impossibile trovare il file ", " " + file + " "}));
  EXPECT_EQ(s().CodiceMessaggio, 0);
  // The code is back to 0 by now, so this field is what still tells which message was shown.
  EXPECT_EQ(s().UltimoCodiceMostrato, 53);

  // A computation's error has no file, and a detail that is none is not shown.
  MostraErroreRunTime(s(), ErroreRunTime(ErrDivisioneZero, "passo 3"), false);
  // With false as the last argument the code stays in the session.
  EXPECT_EQ(s().CodiceMessaggio, 11);
  EXPECT_EQ(s().TestoMessaggio, "Divisione per zero");
}

TEST_F(Messaggi, FaseDiAnalisiConRigaDelPiano) {
  s().PianoErrore = 0;
  EventoUI box = Mostra(-12);
  // The empty line comes from two Cr in a row: one ends the last catalogue line, the other goes
  // before the floor line.
  EXPECT_EQ(Righe(box.testo),
            (std::vector<std::string>{kStatica, "Calcolo Pesi Propri", "", "L'errore si è verificato al piano di Fondazione"}));
  EXPECT_EQ(box.stile, Stile::Stop);

  // The code line "-150 ..." stands before the entry of -15 and must not be taken for it.
  s().PianoErrore = 3;
  box = Mostra(-15);
  EXPECT_EQ(Righe(box.testo),
            (std::vector<std::string>{kStatica, "Calcolo Carichi da Strisce", "", "L'errore si è verificato al piano 3"}));
}

TEST_F(Messaggi, SoloLeFasiPianoPerPianoNominanoIlPiano) {
  // Codes without a catalogue entry here: the generic text, with the floor line or without.
  const int16_t conPiano[] = {-11, -14, -16, -17, -54, -58, -61, -65};
  const int16_t senzaPiano[] = {-10, -18, -28, -50, -53, -66, -72, -73};
  s().PianoErrore = 2;
  for (int16_t c : conPiano) {
    SCOPED_TRACE(c);
    // The generic text has no Cr of its own at the end, so a single one separates it from the
    // floor line and no empty line appears.
    EXPECT_EQ(Mostra(c).testo, std::string(kTestoErroreGenerico) + Cr + "L'errore si è verificato al piano 2");
  }
  for (int16_t c : senzaPiano) {
    SCOPED_TRACE(c);
    EXPECT_EQ(Mostra(c).testo, kTestoErroreGenerico);
  }
}

TEST_F(Messaggi, VoceDelCatalogo) {
  // The rest of a code line is ignored; each text line ends with Cr.
  EventoUI box = Mostra(-150);
  EXPECT_EQ(box.testo, "Il file scelto non si trova nella cartella dei progetti." + std::string(1, Cr));
  EXPECT_EQ(box.stile, Stile::Esclamativo);

  // The first entry of a repeated code is the one shown.
  box = Mostra(-3);
  EXPECT_EQ(box.testo, "Primo salvataggio raggiunto." + std::string(1, Cr));
  EXPECT_EQ(box.stile, Stile::Informazione);

  // Windows-1252 on disk, UTF-8 on screen.
  box = Mostra(-80);
  EXPECT_EQ(Righe(box.testo), (std::vector<std::string>{"Il Sistema Esperto è disponibile soltanto", "per la muratura ordinaria.", ""}));
}

TEST_F(Messaggi, CodiceSconosciutoMostraIlTestoGenerico) {
  const EventoUI box = Mostra(-4242);
  // The text is spelled out rather than taken from kTestoErroreGenerico, so a change to that
  // constant shows up here.
  EXPECT_EQ(box.testo, "Errore di elaborazione");
  EXPECT_EQ(box.stile, Stile::OK);
  EXPECT_EQ(box.titolo, kAttenzione);
}

TEST_F(Messaggi, TitoloSecondoIlCodice) {
  s().NomeProgetto = "Casa Rossi";
  // The project name enters the title for -600 and -160 only. The neighbours -76 and -80 fix both
  // ends of the range -77 to -79, which has its own title.
  const struct {
    int16_t codice;
    std::string titolo;
  } casi[] = {
      {-600, " Rasolt - Lettura file Casa Rossi"}, {-160, " Rasolt - Lettura file Casa Rossi"},
      {-77, kEsperto}, {-78, kEsperto}, {-79, kEsperto},
      {-76, kAttenzione}, {-80, kAttenzione}, {-1064, kAttenzione}, {53, kAttenzione},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.codice);
    EXPECT_EQ(Mostra(c.codice).titolo, c.titolo);
  }
}

TEST_F(Messaggi, TestiDelChiamanteConIlLoroStile) {
  const struct {
    int16_t codice;
    int stile;
  } casi[] = {{-1064, Stile::Informazione}, {-600, Stile::Informazione}, {-1048, Stile::Esclamativo}, {-1016, Stile::Stop}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.codice);
    s().TestoMessaggio = " Riga uno " + std::string(1, Cr) + " Riga due ";
    const EventoUI box = Mostra(c.codice);
    // The caller's text is shown as it stands, its own blanks included, with none added as for
    // system errors. The session still holds it after the box.
    EXPECT_EQ(box.testo, s().TestoMessaggio);
    EXPECT_EQ(box.stile, c.stile);
  }
}

TEST_F(Messaggi, SegnaleQuindiMessaggioEAzzeramentoDelCodice) {
  Mostra(-3, false);
  // The beep has to come before the box.
  EXPECT_EQ(ui.sequenza, (std::vector<std::string>{"segnale", "messaggio"}));
  EXPECT_EQ(s().CodiceMessaggio, -3);
  EXPECT_EQ(s().UltimoCodiceMostrato, -3);

  Mostra(-150, true);
  EXPECT_EQ(s().CodiceMessaggio, 0);
  EXPECT_EQ(s().UltimoCodiceMostrato, -150);
}

TEST_F(Messaggi, CartellaProgettiPredefinitaDiventaQuellaInUso) {
  const std::string predefinita = s().PercorsoProgramma + "/Progetti";
  s().PercorsoProgetti = s().PercorsoProgramma + "/Es-Apprendi/";
  // The folder is matched without its final slash, so it is replaced both before "/Villa.rsl" and
  // before ";". The last path differs only in its small p and must stay as it is, since the match
  // respects case.
  s().TestoMessaggio = predefinita + "/Villa.rsl e " + predefinita + "; " + s().PercorsoProgramma + "/progetti";
  EXPECT_EQ(Mostra(-1048).testo, s().PercorsoProgramma + "/Es-Apprendi/Villa.rsl e " + s().PercorsoProgramma +
                                     "/Es-Apprendi; " + s().PercorsoProgramma + "/progetti");

  // A folder in use below the default one is put in once, not searched again.
  s().PercorsoProgetti = predefinita + "/Vecchi/";
  s().TestoMessaggio = predefinita + "/Villa.rsl";
  EXPECT_EQ(Mostra(-1048).testo, predefinita + "/Vecchi/Villa.rsl");

  // Catalogue texts get the same correction.
  s().PercorsoProgetti = s().PercorsoProgramma + "/Es-Progetti/";
  {
    ScrittoreTesto f(Catalogo());
    // An entry is a code line, a title line, the style with the number of text lines, then the
    // text itself. "48,1" means exclamation style and one line.
    f.Riga("-20");
    f.Riga("Cartella");
    f.Riga("48,1");
    f.Riga("I progetti stanno in " + predefinita + ".");
    // The file is closed before the message is shown, so that the whole entry is on disk when it
    // is read.
    f.Chiudi();
  }
  EXPECT_EQ(Mostra(-20).testo, "I progetti stanno in " + s().PercorsoProgramma + "/Es-Progetti." + std::string(1, Cr));
}

TEST_F(Messaggi, CatalogoMancanteODanneggiatoMostraIlTestoGenerico) {
  // Each content spoils the entry of -3 at a different point, and all must end in the generic text
  // without an error escaping. In the 1E999 case the entry itself is sound, but the search meets
  // an unreadable number before reaching it. The random bytes are given with their length because
  // they begin with a zero byte, which would otherwise end the string at once.
  const struct {
    const char* nome;
    std::string byte;
  } casi[] = {
      {"vuoto", ""},
      {"solo il codice", "-3\r\n"},
      {"senza riga di stile", "-3\r\nAnnulla\r\n"},
      {"stile non numerico", "-3\r\nAnnulla\r\nabc,def\r\nTesto\r\n"},
      {"numero di righe negativo", "-3\r\nAnnulla\r\n64,-2\r\nTesto\r\n"},
      {"stile fuori misura", "-3\r\nAnnulla\r\n99999,1\r\nTesto\r\n"},
      {"righe annunciate ma assenti", "-3\r\nAnnulla\r\n64,5\r\n"},
      {"numero illeggibile prima della voce", "1E999\r\n-3\r\nAnnulla\r\n64,1\r\nTesto\r\n"},
      {"byte casuali", std::string("\0\xff\xfe-\r\n\x1a\x80,,\"\r", 12)},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    // The same session shows each new content, so the catalogue has to be read again for every
    // message rather than kept from an earlier one.
    ScriviByte(Catalogo(), c.byte);
    const EventoUI box = Mostra(-3);
    EXPECT_EQ(box.testo, "Errore di elaborazione");
    EXPECT_EQ(box.stile, Stile::OK);
    // The code is reset even when the catalogue gave nothing.
    EXPECT_EQ(s().CodiceMessaggio, 0);
  }

  std::filesystem::remove(Catalogo());
  EXPECT_EQ(Mostra(-3).testo, "Errore di elaborazione");
  // A folder with the catalogue's name exists but holds no text to read, a different failure from
  // the missing file above.
  std::filesystem::create_directory(Catalogo());
  EXPECT_EQ(Mostra(-3).testo, "Errore di elaborazione");
}

TEST_F(Messaggi, VoceTroncataMostraLeRigheCheIlFileContiene) {
  // Five lines are announced and two are there, the last without a line end. Both are shown, each
  // closed by Cr, and the style read before them still counts. With no line at all the generic
  // text takes over, as in the previous test.
  ScriviByte(Catalogo(), "-3\r\nAnnulla\r\n64,5\r\nuna\r\ndue");
  EventoUI box = Mostra(-3);
  EXPECT_EQ(Righe(box.testo), (std::vector<std::string>{"una", "due", ""}));
  EXPECT_EQ(box.stile, Stile::Informazione);

  // Style and count are two items, read across a line end as well.
  ScriviByte(Catalogo(), "-3\r\nAnnulla\r\n48\r\n1\r\nriga\r\n");
  box = Mostra(-3);
  EXPECT_EQ(box.testo, "riga" + std::string(1, Cr));
  EXPECT_EQ(box.stile, Stile::Esclamativo);
}

// Every code the program shows from the catalogue.
std::vector<int16_t> CodiciDelCatalogo() {
  std::vector<int16_t> c = {-1,   -2,   -3,   -4,   -5,   -6,   -8,   -9,   -30,  -31,  -99,  -110, -111, -112, -113,
                            -150, -151, -153, -155, -156, -157, -158, -159, -160, -161, -162, -163, -164, -168, -169,
                            -180, -181, -182, -183, -194, -200, -201, -202, -203, -204, -205, -206, -210, -211, -212,
                            -213, -214, -215, -216, -223, -224, -225, -256, -257, -258, -260, -261, -262, -263, -264,
                            -266, -268, -270, -271, -272, -273, -274, -275, -276, -277, -278, -300, -301, -302, -303,
                            -304, -306, -307, -308, -312, -313, -314, -315, -316, -317, -318, -319, -320, -321, -322,
                            -323, -336, -350, -351, -353, -354, -355, -356, -500};
  for (int16_t k = -10; k >= -28; --k)
    if (k != -13) c.push_back(k);
  for (int16_t k = -50; k >= -81; --k) c.push_back(k);
  for (int16_t k = -400; k >= -420; --k) c.push_back(k);
  for (int16_t k = -501; k >= -527; --k)
    if (k != -504) c.push_back(k);
  return c;
}

TEST(MessaggiCatalogo, IlCatalogoDistribuitoHaUnaVoceLeggibilePerOgniCodice) {
  const std::string percorso = std::string(RASOLT_SHIPPED_DATA) + "/Files/" + kFileMessaggi;
  for (int16_t codice : CodiciDelCatalogo()) {
    SCOPED_TRACE(codice);
    const auto voce = CercaVoceCatalogo(percorso, codice);
    // Stops the test here, since the lines below dereference the entry; the trace names the code
    // that is missing.
    ASSERT_TRUE(voce.has_value());
    EXPECT_FALSE(voce->titolo.empty());
    EXPECT_TRUE(voce->stile == Stile::Stop || voce->stile == Stile::Esclamativo || voce->stile == Stile::Informazione);
    ASSERT_FALSE(voce->righe.empty());
    for (const auto& r : voce->righe) EXPECT_FALSE(r.empty());
    // Static phases from -10 to -28 and seismic ones from -50 to -72 must open with their heading.
    // The codes from -73 to -81 are looked up too, but without this check.
    if (codice <= -10 && codice >= -28) {
      EXPECT_EQ(voce->righe[0], kStatica);
    } else if (codice <= -50 && codice >= -72) {
      EXPECT_EQ(voce->righe[0], "Analisi Sismica interrotta durante la fase:");
    }
  }
}

TEST(MessaggiCatalogo, IlCatalogoDistribuitoEUnaSequenzaDiVociBenFormate) {
  // Walked entry by entry: no title or text line may read as a code, or the search by line
  // would stop on it; every line ends with CR LF.
  const std::string percorso = std::string(RASOLT_SHIPPED_DATA) + "/Files/" + kFileMessaggi;
  // Read as raw bytes, because the line endings themselves are under test here.
  const std::string byte = LeggiByte(percorso);
  ASSERT_GE(byte.size(), 2u);
  EXPECT_EQ(byte.substr(byte.size() - 2), "\r\n");
  for (std::size_t p = byte.find('\n'); p != std::string::npos; p = byte.find('\n', p + 1)) ASSERT_EQ(byte[p - 1], '\r');

  LettoreTesto f = LettoreTesto::DaFile(percorso);
  std::vector<double> codici;
  while (!f.FineFile()) {
    // The position in the file decides what a line is: after the code come the title, two integers
    // and n text lines. A wrong count would make the next round take a text line for a code, which
    // the check for a negative number then catches.
    const double codice = Val(f.LeggiRiga());
    ASSERT_LT(codice, 0);
    // A search shows the first entry of a repeated code, so a second one could never be displayed.
    for (double c : codici) ASSERT_NE(c, codice);
    codici.push_back(codice);
    // A line that does not start with a number gives 0 and passes, while one starting with "-3"
    // would be taken for a code.
    EXPECT_GE(Val(f.LeggiRiga()), 0) << codice;
    // The style is read only to bring the reader to the line count.
    f.LeggiIntero();
    const int16_t n = f.LeggiIntero();
    ASSERT_GT(n, 0) << codice;
    for (int16_t i = 0; i < n; ++i) EXPECT_GE(Val(f.LeggiRiga()), 0) << codice;
  }
}

TEST(MessaggiCatalogo, FaseStaticaConIlCatalogoDistribuito) {
  test::Ambiente a;
  // The code is set by hand because this test has no fixture. The expected text matches the one
  // from the small catalogue, so the two must agree on this entry.
  a.s().CodiceMessaggio = -12;
  a.s().PianoErrore = 2;
  MostraMessaggio(a.s());
  const auto box = a.ui.Eventi(EventoUI::Tipo::Messaggio);
  ASSERT_EQ(box.size(), 1u);
  EXPECT_EQ(Righe(box[0].testo),
            (std::vector<std::string>{kStatica, "Calcolo Pesi Propri", "", "L'errore si è verificato al piano 2"}));
  EXPECT_EQ(box[0].stile, Stile::Stop);
}

}  // namespace
}  // namespace rasolt
