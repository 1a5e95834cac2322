#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/cartelle.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

namespace fs = std::filesystem;
using test::LeggiByte;

struct Esecuzione {
  int esito = -1;
  std::string uscita;
};

bool Contiene(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }

// The built rasolt-batch on a temporary home, answering from a file.
class ComandiFileBatch : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(Esegui({}, {"Anonimo"}).esito, 0) << "the first run prepares the home"; }

  Esecuzione Esegui(const std::vector<std::string>& risposte, const std::vector<std::string>& argomenti) {
    {
      std::ofstream f(t / "risposte.txt", std::ios::trunc);
      for (const auto& r : risposte) f << r << "\n";
    }
    std::string comando = std::string(RASOLT_BATCH_EXE) + " --home '" + home + "' --answers '" + (t / "risposte.txt") +
                          "' --no-pause";
    for (const auto& a : argomenti) comando += " '" + a + "'";
    comando += " 2>&1";
    Esecuzione e;
    FILE* p = ::popen(comando.c_str(), "r");
    if (!p) return e;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) e.uscita.append(buffer, n);
    const int stato = ::pclose(p);
    e.esito = WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
    return e;
  }
  // A project of the user's own folder, copied from an example.
  void CopiaEsempio(const std::string& nome) {
    fs::copy_file(home + "/Es-Progetti/Casa-Nuova.rsl", home + "/Progetti/" + nome + ".rsl",
                  fs::copy_options::overwrite_existing);
  }

  test::CartellaTemporanea t;
  std::string home = t / "R";
};

TEST_F(ComandiFileBatch, Apri) {
  const std::string scelto = home + "/Es-Progetti/Casa-Esistente.rsl";
  const Esecuzione e = Esegui({scelto}, {"Anonimo", "apri"});
  EXPECT_EQ(e.esito, 0) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "FILE [Apri] -> " + scelto + "\n")) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "STATO E' stato aperto il file " + scelto + "\n")) << e.uscita;

  const Esecuzione rifiutato = Esegui({t / "altrove.rsl"}, {"Anonimo", "apri"});
  EXPECT_EQ(rifiutato.esito, 1);
  EXPECT_TRUE(Contiene(rifiutato.uscita, "] Il file scelto non si trova in una delle cartelle dei progetti")) << rifiutato.uscita;
  EXPECT_TRUE(Contiene(rifiutato.uscita, "STATO Errore nell'apertura del file\n")) << rifiutato.uscita;
}

TEST_F(ComandiFileBatch, Salva) {
  const Esecuzione e = Esegui({home + "/Progetti/Primo.rsl"}, {"Anonimo", "salva"});
  EXPECT_EQ(e.esito, 0) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "FILE [Salva con nome] -> ")) << "an unnamed project asks for a name";
  EXPECT_TRUE(Contiene(e.uscita, "STATO E' stato archiviato il file " + home + "/Progetti/Primo.rsl\n")) << e.uscita;
  EXPECT_TRUE(EsisteFile(home + "/Progetti/Primo.rsl"));
}

TEST_F(ComandiFileBatch, SalvaConNome) {
  const std::string esistente = home + "/Es-Progetti/Casa-Esistente.rsl";
  const std::string prima = LeggiByte(esistente);
  const Esecuzione e =
      Esegui({esistente, "No", home + "/Es-Progetti/copia casa.v2.rsl"}, {"Es-Progetti/Casa-Nuova", "salva-con-nome"});
  EXPECT_EQ(e.esito, 0) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "MESSAGGIO [Salva con nome] " + esistente + " esiste già. | Sostituirlo ? -> No"))
      << e.uscita;
  EXPECT_EQ(LeggiByte(esistente), prima);
  EXPECT_TRUE(EsisteFile(home + "/Es-Progetti/copia_casa_v2.rsl"));
}

TEST_F(ComandiFileBatch, AvviaProgetto) {
  CopiaEsempio("Mia");
  const Esecuzione e = Esegui({}, {"Mia", "avvia-progetto"});
  EXPECT_TRUE(Contiene(e.uscita, "] Il progetto Mia | è stato impostato come Progetto di Avvio")) << e.uscita;
  EXPECT_EQ(LeggiByte(home + "/Files/Command.txt"), "Mia\r\n");

  const Esecuzione esempio = Esegui({}, {"Es-Progetti/Casa-Nuova", "avvia-progetto"});
  EXPECT_EQ(esempio.esito, 1);
  EXPECT_TRUE(Contiene(esempio.uscita, "] Comando non eseguito: ")) << esempio.uscita;
  EXPECT_EQ(LeggiByte(home + "/Files/Command.txt"), "Mia\r\n");
}

TEST_F(ComandiFileBatch, Nuovo) {
  const Esecuzione e = Esegui({home + "/Es-Progetti/Vuoto.rsl"}, {"Es-Progetti/Casa-Nuova", "nuovo", "salva"});
  EXPECT_EQ(e.esito, 0) << e.uscita;
  EXPECT_FALSE(Contiene(e.uscita, "MESSAGGIO")) << e.uscita;
  // The new project is the one-floor template, saved under the name given.
  EXPECT_TRUE(Contiene(LeggiByte(home + "/Es-Progetti/Vuoto.rsl"), "\r\nDATI EDIFICIO\r\n-1,1\r\n"));
}

TEST_F(ComandiFileBatch, Elimina) {
  CopiaEsempio("Mia");
  std::ofstream(home + "/Progetti/Mia.ase") << "risultati dell'esperto";
  const Esecuzione e = Esegui({"Si"}, {"Mia", "elimina"});
  EXPECT_EQ(e.esito, 0) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "MESSAGGIO [ Rasolt - Rimuovi progetto ] ")) << e.uscita;
  EXPECT_FALSE(EsisteFile(home + "/Progetti/Mia.rsl"));
  EXPECT_FALSE(EsisteFile(home + "/Progetti/Mia.ase"));
}

TEST_F(ComandiFileBatch, Parametri) {
  CopiaEsempio("Mia");
  const Esecuzione e = Esegui({"P4=9 P5=1 P6=1 P7=1 P8=4 P9=1 P10=1 O22=0 O23=0 O24=0"}, {"Mia", "parametri", "salva"});
  EXPECT_EQ(e.esito, 0) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "DOMANDA [ Parametri di Calcolo ] ")) << e.uscita;
  const std::string file = LeggiByte(home + "/Progetti/Mia.rsl");
  for (const char* riga : {"\r\n4,9\r\n", "\r\n8,4\r\n", "\r\n22,-1\r\n", "\r\n23,-1\r\n", "\r\n24,0\r\n"})
    EXPECT_TRUE(Contiene(file, riga)) << riga;

  const Esecuzione errata = Esegui({"P4=12 X=1"}, {"Mia", "parametri"});
  EXPECT_EQ(errata.esito, 1);
  EXPECT_TRUE(Contiene(errata.uscita, "modifica non riconosciuta \"X=1\"")) << errata.uscita;
}

}  // namespace
}  // namespace rasolt
