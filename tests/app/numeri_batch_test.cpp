// Every number a user can type into the batch's verbs, given values no field can hold: the verb
// refuses it with a message, the batch stops with exit status 1 before the save that follows,
// and the project file is what it was.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/batch.h"
#include "platform/file_testo.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

bool Contiene(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }

std::string Sostituisci(std::string modello, const std::string& valore) {
  for (std::size_t p = modello.find('%'); p != std::string::npos; p = modello.find('%', p + valore.size()))
    modello.replace(p, 1, valore);
  return modello;
}

class NumeriBatch : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ostringstream out, err;
    ASSERT_EQ(EseguiBatch({"--home", home, "--no-pause", "Anonimo"}, out, err), 0) << out.str() << err.str();
  }
  int Esegui(const std::string& progetto, const std::vector<std::string>& risposte,
             const std::vector<std::string>& comandi, std::string& uscita) {
    std::string r;
    for (const auto& x : risposte) r += x + "\n";
    test::ScriviByte(t / "risposte.txt", r);
    std::vector<std::string> a = {"--home", home, "--answers", t / "risposte.txt", "--no-pause", progetto};
    a.insert(a.end(), comandi.begin(), comandi.end());
    std::ostringstream out, err;
    const int stato = EseguiBatch(a, out, err);
    uscita = out.str() + err.str();
    return stato;
  }
  test::CartellaTemporanea t;
  std::string home = t / "R";
};

TEST_F(NumeriBatch, ValuesNoFieldHoldsAreRefusedAndNothingIsSaved) {
  struct Voce {
    const char* progetto;
    const char* verbo;
    std::vector<std::string> risposte;  // "%" stands for the value
    bool qualsiasiSingolo = false;      // the field takes any Single, 1e30 among them
  };
  const Voce voci[] = {
      {"Casa-Nuova", "pareti", {"piano=1 parete=1 colonna=10 valore=%"}},
      {"Casa-Nuova", "pareti", {"piano=1 parete=1 colonna=23 valore=%"}, true},
      {"Casa-Nuova", "vertici", {"piano=1 parete=1 v2x=% esito=conferma"}},
      {"Casa-Nuova", "pannello", {"piano=1 parete=1 tipo=5 b1=%"}},
      {"Casa-Esistente", "rinforzi-pareti", {"piano=1 parete=1 colonna=6 valore=%"}},
      {"Casa-Nuova", "esporta-pareti", {"1:%"}},
      {"Casa-Nuova", "esporta-fondazioni", {"%"}},
      {"Casa-Nuova", "seleziona", {"piano=%"}},
      {"Casa-Nuova", "esporta-2d", {"O%=0"}},
      {"Casa-Nuova", "disegno", {"finestra=3d tipo=40 piano=1 file=v.png angolo=%"}},
      {"Casa-Nuova", "dxf", {"finestra=3d tipo=40 piano=1 file=v.dxf distanza=%"}},
      {"Casa-Nuova", "bmp", {"finestra=3d tipo=40 piano=1 file=v.bmp altezza=%"}},
      {"Casa-Nuova", "sposta-edificio", {"%,0"}},
      {"Casa-Nuova", "sposta-edificio", {"0,%"}},
      {"Casa-Nuova", "ruota-edificio", {"%"}},
      {"Casa-Nuova", "fondazioni-comando", {"%"}},
      {"Casa-Nuova", "fondazioni-comando", {"1", "SPOSTA", "%,0"}},
      {"Casa-Nuova", "parametri", {"P4=%"}},
      {"Casa-Nuova", "dati-edificio", {"piani=%"}},
  };
  for (const Voce& v : voci) {
    const std::string file = home + "/Es-Progetti/" + v.progetto + ".rsl";
    const std::string prima = LeggiByteFile(file, 64u << 20);
    // 3.5e38 is a Double just past the largest Single.
    for (const std::string valore : {"1e400", "-1e400", "nan", "inf", "1e30", "3.5e38"}) {
      if (v.qualsiasiSingolo && valore == "1e30") continue;
      SCOPED_TRACE(std::string(v.verbo) + " " + Sostituisci(v.risposte.back(), valore));
      std::vector<std::string> risposte;
      for (const std::string& r : v.risposte) risposte.push_back(Sostituisci(r, valore));
      std::string uscita;
      EXPECT_EQ(Esegui(std::string("Es-Progetti/") + v.progetto, risposte, {v.verbo, "salva"}, uscita), 1) << uscita;
      EXPECT_TRUE(Contiene(uscita, "MESSAGGIO [")) << uscita;
      EXPECT_TRUE(Contiene(uscita, std::string("rasolt-batch: il comando ") + v.verbo + " non è riuscito")) << uscita;
      EXPECT_TRUE(Contiene(uscita, "non eseguiti: salva")) << uscita;
      EXPECT_FALSE(Contiene(uscita, "Errore inatteso")) << "refused where it is read: " << uscita;
      EXPECT_EQ(LeggiByteFile(file, 64u << 20), prima);
    }
  }
  EXPECT_FALSE(EsisteFile(home + "/Output/Casa-Nuova/v.png"));
  EXPECT_FALSE(EsisteFile(home + "/Files/Exp-Par.txt"));
  EXPECT_FALSE(EsisteFile(home + "/Files/Exp-Fon.txt"));
}

// The undo depth keeps its own rule: any answer that is not -1 or a number from 1 to 32000 means
// no limit (-1), with no message.
TEST_F(NumeriBatch, UndoDepthTakesEveryOtherAnswerAsNoLimit) {
  for (const char* valore : {"1e400", "-1e400", "nan", "inf", "1e30"}) {
    SCOPED_TRACE(valore);
    std::string uscita;
    ASSERT_EQ(Esegui("Anonimo", {"20"}, {"profondita-annulla"}, uscita), 0) << uscita;
    ASSERT_EQ(Esegui("Anonimo", {valore}, {"profondita-annulla"}, uscita), 0) << uscita;
    EXPECT_FALSE(Contiene(uscita, "MESSAGGIO")) << uscita;
    const std::string impostazioni = LeggiByteFile(home + "/Files/Impostaz.txt", 1u << 20);
    EXPECT_TRUE(Contiene(impostazioni, "\"Massimo numero progetti recuperabili\",-1\r\n")) << impostazioni;
  }
}

// A shift or a coordinate of up to a million metres stays a move of the building.
TEST_F(NumeriBatch, ABuildingMovesUpToAMillionMetres) {
  std::string uscita;
  EXPECT_EQ(Esegui("Es-Progetti/Casa-Nuova", {"1e6,-1e5"}, {"sposta-edificio", "salva"}, uscita), 0) << uscita;
  EXPECT_TRUE(Contiene(uscita, "Comando SPOSTATUTTO eseguito")) << uscita;
  EXPECT_EQ(Esegui("Es-Progetti/Casa-Nuova", {"1000001,0"}, {"sposta-edificio"}, uscita), 1) << uscita;
  EXPECT_TRUE(Contiene(uscita, "sono stati inseriti valori non corretti")) << uscita;
  // Enlarging a building a million metres away would carry it beyond.
  EXPECT_EQ(Esegui("Es-Progetti/Casa-Nuova", {"0.5"}, {"scala-edificio"}, uscita), 1) << uscita;
}

}  // namespace
}  // namespace rasolt
