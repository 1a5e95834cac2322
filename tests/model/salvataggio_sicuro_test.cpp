// A save killed at any moment leaves on disk either the old file or the new one, whole: a child
// process saves while the parent kills it with SIGKILL after a random delay that spans the
// whole save, many times in a row.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "edificio_prova.h"
#include "model/archivio_progetto.h"
#include "model/file_gruppi.h"
#include "model/impostazioni.h"
#include "model/parametri_calcolo.h"
#include "model/progetto_scrittura.h"
#include "platform/cartelle.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::LeggiByte;
using test::ScriviByte;

using Microsecondi = std::chrono::microseconds;

// A child process that runs `salva` between two signals on a pipe: one byte when it starts,
// one when the save is over; then it waits to be killed.
class Figlio {
 public:
  explicit Figlio(const std::function<void()>& salva) {
    int tubo[2];
    if (::pipe(tubo) != 0) throw std::runtime_error("pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(tubo[0]);
      Segnala(tubo[1]);
      salva();
      Segnala(tubo[1]);
      ::pause();
      ::_exit(0);
    }
    ::close(tubo[1]);
    lettura_ = tubo[0];
  }
  ~Figlio() {
    ::kill(pid_, SIGKILL);
    int stato = 0;
    ::waitpid(pid_, &stato, 0);
    ::close(lettura_);
  }
  // Waits for the child's next signal; false when it died first.
  bool Attendi() {
    char c;
    return ::read(lettura_, &c, 1) == 1;
  }
  // The child's next signal has come (or it died), without waiting.
  bool Segnalato() {
    pollfd p{lettura_, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0;
  }

 private:
  static void Segnala(int fd) {
    const char c = 1;
    if (::write(fd, &c, 1) != 1) ::_exit(1);
  }
  pid_t pid_ = -1;
  int lettura_ = -1;
};

struct EsitoUccisioni {
  int vecchi = 0;
  int nuovi = 0;
  int altri = 0;
  int interrotti = 0;  // kills that left the writer's temporary file: they landed in its writing
};

// `uccisioni` rounds: `ripristina` puts the old `file` back, a child runs `salva`, and the parent
// kills it, in turn: after a delay over the whole save and a little beyond; after a delay over
// its last part, where the file is written and renamed; as soon as the writer's temporary file
// appears (or the save ends first, however slow the machine). Then `versione` tells what the file
// on disk is (0 old, 1 new, -1 anything else).
EsitoUccisioni UccidiDuranteSalvataggi(int uccisioni, const std::string& file, const std::function<void()>& ripristina,
                                       const std::function<void()>& salva, const std::function<int()>& versione) {
  using Orologio = std::chrono::steady_clock;
  const std::string temporaneo = file + ".~tmp";
  std::vector<long> durate;
  for (int i = 0; i < 5; ++i) {
    ripristina();
    Figlio f(salva);
    EXPECT_TRUE(f.Attendi());
    const auto inizio = Orologio::now();
    EXPECT_TRUE(f.Attendi());
    durate.push_back(std::chrono::duration_cast<Microsecondi>(Orologio::now() - inizio).count());
  }
  std::sort(durate.begin(), durate.end());
  const long durata = std::max(durate[durate.size() / 2], 1L);
  std::mt19937 caso(20120401);
  std::uniform_int_distribution<long> tutto(0, durata * 5 / 4);
  std::uniform_int_distribution<long> fine(durata * 3 / 4, durata * 9 / 8);
  EsitoUccisioni esito;
  for (int i = 0; i < uccisioni; ++i) {
    ripristina();
    CancellaFile(temporaneo);
    {
      Figlio f(salva);
      EXPECT_TRUE(f.Attendi());
      switch (i % 3) {
        case 0: std::this_thread::sleep_for(Microsecondi(tutto(caso))); break;
        case 1: std::this_thread::sleep_for(Microsecondi(fine(caso))); break;
        default:
          while (::access(temporaneo.c_str(), F_OK) != 0 && !f.Segnalato()) std::this_thread::yield();
          break;
      }
    }
    if (EsisteFile(temporaneo)) ++esito.interrotti;
    switch (versione()) {
      case 0: ++esito.vecchi; break;
      case 1: ++esito.nuovi; break;
      default: ++esito.altri; break;
    }
  }
  return esito;
}

class SalvataggioSicuro : public ::testing::Test {
 protected:
  void SetUp() override {
    s().NomeProgetto = "Prova";
    file = s().PercorsoProgetti + "Prova.rsl";
    // Three floors of twelve walls: a file of some size, so that the kill can land in its writing.
    Modello& m = s().modello;
    test::PreparaEdificio(m, 3);
    for (int k = 1; k <= 3; ++k)
      for (int i = 0; i < 12; ++i)
        test::AggiungiParete(m, k, {std::to_string(i) + "X", static_cast<float>(i), static_cast<float>(k), 2, 0.3f});
    ASSERT_TRUE(ScriviParametriCalcolo(s()));
  }
  Sessione& s() { return amb.s(); }

  // Saves the project with the given comment and gives the bytes written.
  std::string SalvaConCommento(const std::string& commento) {
    s().modello.CommentoProgetto = commento;
    EXPECT_TRUE(ScriviProgetto(s()));
    return LeggiByte(file);
  }

  // Both outcomes must have been seen, so that the kills spanned the save.
  static void Controlla(const EsitoUccisioni& e) {
    EXPECT_EQ(e.altri, 0) << "a killed save left a file that is neither the old nor the new one";
    EXPECT_GT(e.vecchi, 0) << "no kill landed before the save ended";
    EXPECT_GT(e.nuovi, 0) << "no kill landed after the save ended";
  }

  test::Ambiente amb;
  std::string file;
};

TEST_F(SalvataggioSicuro, ProjectFileKilledTwoHundredTimesIsAlwaysTheOldOrTheNewOne) {
  const std::string vecchio = SalvaConCommento("versione vecchia");
  const std::string nuovo = SalvaConCommento("versione nuova");
  ASSERT_GT(vecchio.size(), 10000u);
  const auto ripristina = [&] { ScriviByte(file, vecchio); };
  const auto salva = [&] { ScriviProgetto(s()); };
  const auto versione = [&] {
    const std::string su = LeggiByte(file);
    if (su == vecchio) return 0;
    // The new file carries the stamp of its own moment, of a fixed length.
    if (test::PrimaDifferenza(su, nuovo).empty() && su.size() == nuovo.size()) return 1;
    return -1;
  };
  const EsitoUccisioni esito = UccidiDuranteSalvataggi(200, file, ripristina, salva, versione);
  Controlla(esito);
  // The project file is long enough, and flushed to disk, for kills to land in its writing.
  EXPECT_GT(esito.interrotti, 0) << "no kill landed while the file was being written";
}

TEST_F(SalvataggioSicuro, ParameterFileIsAlwaysTheOldOrTheNewOne) {
  const std::string pc = ComponiPercorsoGruppo(s(), "Pc", -1);
  const std::string vecchio = LeggiByte(pc);
  s().ParametriCalcolo(4) = 11;
  s().NomeStatoAttuale = "Iniziale";
  ASSERT_TRUE(ScriviParametriCalcolo(s()));
  const std::string nuovo = LeggiByte(pc);
  ASSERT_NE(vecchio, nuovo);
  const auto esito = UccidiDuranteSalvataggi(
      60, pc, [&] { ScriviByte(pc, vecchio); }, [&] { ScriviParametriCalcolo(s()); },
      [&] {
        const std::string su = LeggiByte(pc);
        return su == vecchio ? 0 : su == nuovo ? 1 : -1;
      });
  Controlla(esito);
}

TEST_F(SalvataggioSicuro, SettingsFileIsAlwaysTheOldOrTheNewOne) {
  const std::string impostazioni = s().PercorsoFiles + kFileImpostazioni;
  s().MaxSalvataggiAnnulla = 5;
  ScriviImpostazioni(s());
  const std::string vecchio = LeggiByte(impostazioni);
  s().MaxSalvataggiAnnulla = 25;
  s().StileMenu = 3;
  ScriviImpostazioni(s());
  const std::string nuovo = LeggiByte(impostazioni);
  const auto esito = UccidiDuranteSalvataggi(
      60, impostazioni, [&] { ScriviByte(impostazioni, vecchio); }, [&] { ScriviImpostazioni(s()); },
      [&] {
        const std::string su = LeggiByte(impostazioni);
        return su == vecchio ? 0 : su == nuovo ? 1 : -1;
      });
  Controlla(esito);
}

TEST_F(SalvataggioSicuro, CompressedArchiveIsAlwaysTheOldOrTheNewOne) {
  const std::string archivio = s().PercorsoProgetti + "Prova.z01";
  SalvaConCommento("versione vecchia");
  ASSERT_TRUE(SalvaProgettoCompresso(s()));
  const std::string vecchio = LeggiByte(archivio);
  SalvaConCommento("versione nuova");
  ASSERT_TRUE(SalvaProgettoCompresso(s()));
  const std::string nuovo = LeggiByte(archivio);
  ASSERT_NE(vecchio, nuovo);
  const auto esito = UccidiDuranteSalvataggi(
      60, archivio, [&] { ScriviByte(archivio, vecchio); }, [&] { SalvaProgettoCompresso(s()); },
      [&] {
        const std::string su = LeggiByte(archivio);
        return su == vecchio ? 0 : su == nuovo ? 1 : -1;
      });
  Controlla(esito);
}

}  // namespace
}  // namespace rasolt
