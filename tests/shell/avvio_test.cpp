/*
 * Follows the program's start in its parts: the command line, the Qt platform of a smoke run, the
 * splash bands, the initial values, the windows that start closed, and the first project. For the
 * project, ScegliProgettoAvvio leaves the name and folder in the session and returns whether the
 * start file says anonimo; CaricaProgettoAvvio then loads what the session names, so choosing has
 * to come before loading. The ProgettoAvvio tests put small projects in two folders and listen
 * through an observer for the title and comment.
 */
#include "model/stato_finestre.h"
#include "shell/avvio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "model/comandi_prova.h"
#include "model/librerie.h"
#include "model/osservatore.h"
#include "model/progetti_recenti.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "supporto/supporto.h"

namespace rasolt::test {
namespace {

namespace fs = std::filesystem;

TEST(ArgomentiAvvio, TheCommandLine) {
  struct Caso {
    std::vector<std::string> argomenti;
    bool valido;
    std::optional<std::string> home;
    bool smoke;
    std::string progetto;
  } casi[] = {
      {{}, true, std::nullopt, false, ""},
      {{"--home", "/h", "--smoke", "P.rsl"}, true, "/h", true, "P.rsl"},
      {{"P.rsl", "--smoke"}, true, std::nullopt, true, "P.rsl"},
      {{"--home"}, false, std::nullopt, false, ""},
      {{"--altro"}, false, std::nullopt, false, ""},
      {{"A.rsl", "B.rsl"}, false, std::nullopt, false, ""},
  };
  for (const Caso& c : casi) {
    std::string errore;
    const auto a = LeggiArgomentiAvvio(c.argomenti, errore);
    // A refused line gives no value, so the other fields of a refused row are not compared; it has
    // to explain itself in errore instead.
    ASSERT_EQ(a.has_value(), c.valido) << errore;
    if (!a) {
      EXPECT_FALSE(errore.empty());
      continue;
    }
    EXPECT_EQ(a->home, c.home);
    EXPECT_EQ(a->smoke, c.smoke);
    EXPECT_EQ(a->progetto, c.progetto);
  }
}

TEST(ArgomentiAvvio, TheSmokeRunWithoutADisplayTakesTheOffscreenPlatform) {
  const char* nomi[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  // The values are copied into strings, since setenv below may invalidate what getenv returned; an
  // empty optional keeps an unset variable apart from an empty one.
  std::vector<std::optional<std::string>> prima;
  for (const char* n : nomi) prima.push_back(std::getenv(n) ? std::optional<std::string>(std::getenv(n)) : std::nullopt);
  // nullptr removes a variable and "" sets it empty. The second row has all three empty and still
  // expects the offscreen platform, so empty counts like unset.
  const struct {
    std::vector<std::string> argomenti;
    const char* display;
    const char* wayland;
    const char* piattaforma;
    bool impostata;
  } casi[] = {
      {{"--smoke"}, nullptr, nullptr, nullptr, true},
      {{"--home", "/h", "--smoke", "P.rsl"}, "", "", "", true},
      {{"P.rsl"}, nullptr, nullptr, nullptr, false},
      {{"--smoke"}, ":0", nullptr, nullptr, false},
      {{"--smoke"}, nullptr, "wayland-0", nullptr, false},
      {{"--smoke"}, nullptr, nullptr, "xcb", false},
  };
  for (const auto& c : casi) {
    const char* valori[] = {c.display, c.wayland, c.piattaforma};
    for (int k = 0; k < 3; ++k) {
      if (valori[k]) ::setenv(nomi[k], valori[k], 1);
      else ::unsetenv(nomi[k]);
    }
    EXPECT_EQ(PiattaformaFuoriSchermoPerProva(c.argomenti), c.impostata) << c.argomenti.size();
    const char* piattaforma = std::getenv("QT_QPA_PLATFORM");
    // When the function declines, the variable must be left as it was: the last row keeps xcb.
    EXPECT_EQ(std::string(piattaforma ? piattaforma : ""), c.impostata ? "offscreen" : (c.piattaforma ? c.piattaforma : ""));
  }
  // The environment belongs to the whole process, so tests that run later would see the last row's
  // values without this.
  for (int k = 0; k < 3; ++k) {
    if (prima[static_cast<std::size_t>(k)]) ::setenv(nomi[k], prima[static_cast<std::size_t>(k)]->c_str(), 1);
    else ::unsetenv(nomi[k]);
  }
}

TEST(BandeSplash, FromBlackToBlueInAbout64Bands) {
  // 640 / 64 gives a step of 10, and the band at the far end makes 65.
  const std::vector<BandaSplash> bande = BandeSplash(640);
  ASSERT_EQ(bande.size(), 65u);
  EXPECT_EQ(bande.front().sopra, -1);
  EXPECT_EQ(bande.front().sotto, 10);
  EXPECT_EQ(bande.front().blu, 0);
  // 320 * 255 / 640 is 127 in whole numbers, so the middle band has blue 128.
  EXPECT_EQ(bande[32].blu, 255 - (320 * 255) / 640);
  EXPECT_EQ(bande.back().blu, 255);
  // Below 64 pixels every band is one pixel high, and the loop ends.
  const std::vector<BandaSplash> basse = BandeSplash(30);
  EXPECT_EQ(basse.size(), 31u);
  // sopra lies one pixel before the band's start, as -1 did for the first band above, so a step of
  // 1 gives a difference of 2.
  EXPECT_EQ(basse[1].sotto - basse[1].sopra, 2);
  EXPECT_TRUE(BandeSplash(0).empty());
}

TEST(ValoriIniziali, EachIsSetEvenWhenAnEarlierOneFails) {
  Ambiente amb;
  Sessione& s = amb.s();
  // Without this file the FRP products can't be loaded, while the character size and the check
  // matrix must still be set by the same call.
  fs::remove(s.PercorsoFiles + kFileProdottiFRP);
  s.Finestre().CaratteriPiccoli = false;
  ImpostaValoriIniziali(s);
  EXPECT_EQ(s.Finestre().DimensioneCaratteriNavigatore, 8);
  EXPECT_FALSE(s.VerificheAttive.Vuoto()) << "the check matrix is built";
  ScriviByte(s.PercorsoFiles + kFileProdottiFRP, LeggiByte(std::string(RASOLT_SHIPPED_DATA) + "/Files/Frp.txt"));
  s.Finestre().CaratteriPiccoli = true;
  ImpostaValoriIniziali(s);
  EXPECT_GT(s.ProdottiFRP.Conteggio(), 0);
  EXPECT_EQ(s.Finestre().DimensioneCaratteriNavigatore, 10);
}

TEST(ChiudiFinestreAvvio, EveryChildButTheNavigatorStartsClosed) {
  Ambiente amb;
  Sessione& s = amb.s();
  // Everything is opened first, so a closed window below is the work of the call and not of the
  // default state.
  for (StatoFinestra& f : s.Finestre().StatiFinestre) f.Aperta = true;
  ChiudiFinestreAvvio(s);
  for (int i = 2; i <= 11; ++i) EXPECT_FALSE(s.Finestre().StatiFinestre(i).Aperta) << i;
  EXPECT_FALSE(s.Finestre().StatiFinestre(FinGalleria).Aperta);
  EXPECT_TRUE(s.Finestre().StatiFinestre(FinNavigatore).Aperta);
}

// Records what the load asks of the windows.
struct Osservatore : OsservatoreProgramma {
  int titoli = 0;
  std::string commento;
  void AggiornaTitoloProgramma() override { ++titoli; }
  void MostraCommento(std::string_view c) override { commento = c; }
};

class ProgettoAvvio : public ComandiProgetto {
 protected:
  void SetUp() override {
    ComandiProgetto::SetUp();
    ScriviProgettoProva("Casa");
    ScriviProgettoProva("Scuola");
    ScriviProgettoProva("Villa", "Es-Progetti");
    s().ImpostaOsservatore(&osservatore);
  }
  // The observer is a member of this fixture and is destroyed before the base class, so the
  // session must let go of it first.
  void TearDown() override { s().ImpostaOsservatore(nullptr); }
  void Avvio(const std::string& testo) { ScriviByte(s().PercorsoFiles + kFileProgettoAvvio, testo); }
  Osservatore osservatore;
};

TEST_F(ProgettoAvvio, TheProjectChosenAtStart) {
  const std::string progetti = Cartella("Progetti"), esempi = Cartella("Es-Progetti");
  struct Caso {
    const char* descrizione;
    std::string riga, avvio;  // the command line; Command.txt ("" for none)
    std::string nome, cartella;
    bool anonimo;
    int16_t messaggio;  // the message shown for the command line's project
  } casi[] = {
      {"nothing named", "", "", "Anonimo", progetti, false, 0},
      {"a quoted path in Progetti", "\"" + progetti + "Casa.rsl\"", "", "Casa", progetti, false, 0},
      {"the example folder", esempi + "Villa.rsl", "", "Villa", esempi, false, 0},
      {"a path walking into the examples", progetti + "../Es-Progetti/Villa.rsl", "", "Villa", esempi, false, 0},
      {"outside the project folders", s().PercorsoFiles + "Def-New.rsl", "", "Anonimo", progetti, false, -150},
      {"no project file", progetti + "Casa", "", "Anonimo", progetti, false, -151},
      {"a missing file", progetti + "Manca.rsl", "", "Anonimo", progetti, false, ErrFileNonTrovato},
      {"the start project beats the command line", esempi + "Villa.rsl", "Scuola\r\n", "Scuola", progetti, false, 0},
      {"a start project that is no plain name", "", "../Progetti/Casa\r\n", "Anonimo", progetti, false, 0},
      {"anonimo", progetti + "Casa.rsl", "anonimo\r\n", "Casa", progetti, true, 0},
  };
  // The rows share one session, so folder, last message and start file are put back each time.
  // NomeProgetto is not: a row that expects Anonimo after Villa shows that the call sets the name
  // itself.
  for (const Caso& c : casi) {
    s().PercorsoProgetti = progetti;
    s().UltimoCodiceMostrato = 0;
    fs::remove(s().PercorsoFiles + kFileProgettoAvvio);
    if (!c.avvio.empty()) Avvio(c.avvio);
    EXPECT_EQ(ScegliProgettoAvvio(s(), c.riga), c.anonimo) << c.descrizione;
    EXPECT_EQ(s().NomeProgetto, c.nome) << c.descrizione;
    EXPECT_EQ(s().PercorsoProgetti, c.cartella) << c.descrizione;
    EXPECT_EQ(s().UltimoCodiceMostrato, c.messaggio) << c.descrizione;
  }
}

TEST_F(ProgettoAvvio, AStartProjectThatFailsToLoadShowsItsMessageAndTheTemplateFollows) {
  ScriviByte(Cartella("Progetti") + "Rotto.rsl", "rotto\r\n");
  s().NomeProgetto = "Rotto";
  CaricaProgettoAvvio(s(), false);
  EXPECT_EQ(s().UltimoCodiceMostrato, -158);
  EXPECT_EQ(s().NomeProgetto, "Anonimo");
  // The walls and the comment Def-New come from the template, as the broken file has neither.
  EXPECT_GT(s().modello.NumPareti(), 0);
  EXPECT_EQ(osservatore.titoli, 1) << "the rest of the load runs";
  EXPECT_EQ(osservatore.commento, "Def-New");
}

TEST_F(ProgettoAvvio, AnonimoInTheStartFileLeavesTheCaptionOfTheTemplate) {
  s().NomeProgetto = "Anonimo";
  // The flag alone doesn't silence the caption: with Anonimo no title is set, with Casa below one
  // is.
  CaricaProgettoAvvio(s(), true);
  EXPECT_EQ(osservatore.titoli, 0);
  EXPECT_EQ(s().NomeProgetto, "Anonimo");
  // A project named on the command line is loaded all the same, and its caption shown.
  s().NomeProgetto = "Casa";
  CaricaProgettoAvvio(s(), true);
  EXPECT_EQ(osservatore.titoli, 1);
}

TEST_F(ProgettoAvvio, ACommandLineProjectEntersTheRecentList) {
  ScegliProgettoAvvio(s(), Cartella("Progetti") + "Scuola.rsl");
  CaricaProgettoAvvio(s(), false);
  EXPECT_EQ(s().NomeProgetto, "Scuola");
  EXPECT_EQ(s().modello.CommentoProgetto, "Scuola");
  ASSERT_EQ(s().ProgettiRecenti.Conteggio(), 1);
  EXPECT_EQ(s().ProgettiRecenti(1), "Scuola");
  EXPECT_FALSE(s().ProgettoModificato);
}

}  // namespace
}  // namespace rasolt::test
