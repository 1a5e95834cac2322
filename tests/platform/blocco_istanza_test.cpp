/*
 * Checks a lock tied to one file: while a holder lives, a second request comes back empty, and
 * destroying the holder frees the file for the next one. A lock file that cannot be opened raises
 * an error instead, so a caller can tell that case from a lock already taken.
 */
#include "platform/blocco_istanza.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "supporto/supporto.h"

namespace rasolt::test {
namespace {

TEST(BloccoIstanza, OneHolderAtATime) {
  CartellaTemporanea t;
  const std::string file = t / kFileBloccoIstanza;
  {
    std::optional<BloccoIstanza> primo = BloccoIstanza::Prendi(file);
    ASSERT_TRUE(primo);
    EXPECT_FALSE(BloccoIstanza::Prendi(file)) << "held, also within the same process";
    BloccoIstanza spostato = std::move(*primo);
    // Destroys the moved-from object. If the move left ownership behind, this would release the
    // lock and the next request would succeed.
    primo.reset();
    EXPECT_FALSE(BloccoIstanza::Prendi(file)) << "a moved lock is still held";
  }
  EXPECT_TRUE(BloccoIstanza::Prendi(file)) << "released with its holder";
}

// A lock file that cannot be opened is no program holding the lock: it is named with the cause.
TEST(BloccoIstanza, AFileThatCannotBeOpenedIsNamedWithItsCause) {
  CartellaTemporanea t;
  // A folder bearing the lock's name is there but cannot be opened as a file, hence the access
  // error.
  std::filesystem::create_directory(t / "cartella.lock");
  const std::pair<std::string, int> casi[] = {{t / "manca/Rsl.lock", ErrPercorsoNonTrovato},
                                              {t / "cartella.lock", ErrAccessoPercorso}};
  for (const auto& [percorso, numero] : casi) {
    try {
      BloccoIstanza::Prendi(percorso);
      FAIL() << percorso;
    } catch (const ErroreRunTime& e) {
      EXPECT_EQ(e.Numero(), numero);
      EXPECT_EQ(e.Dettaglio(), percorso);
      const std::string testo = TestoBloccoNonDisponibile(e);
      EXPECT_NE(testo.find(percorso), std::string::npos) << testo;
      EXPECT_NE(testo.find(e.Causa()), std::string::npos) << testo;
    }
  }
}

}  // namespace
}  // namespace rasolt::test
