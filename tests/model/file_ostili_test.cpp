// Files that fuzzing the readers turned up (tests/data/fuzz-*), each kept with the fault it
// showed: the reader refuses it with its message and the session stays as it was.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <string>

#include "edificio_prova.h"
#include "model/archivio_progetto.h"
#include "model/archivio_risultati.h"
#include "model/file_gruppi.h"
#include "model/parametri_calcolo.h"
#include "model/progetto_carica.h"
#include "model/progetto_scrittura.h"
#include "platform/errori.h"
#include "supporto/supporto.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                              void (*)(const volatile void*));
std::size_t __sanitizer_get_current_allocated_bytes();
}
#endif

namespace rasolt {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// The most heap held at once since the last reset, followed through the sanitizer's hooks.
std::atomic<std::size_t> piccoHeap{0};
void SegnaAllocazione(const volatile void*, std::size_t) {
  const std::size_t ora = __sanitizer_get_current_allocated_bytes();
  std::size_t picco = piccoHeap.load();
  while (ora > picco && !piccoHeap.compare_exchange_weak(picco, ora)) {
  }
}
void SegnaRilascio(const volatile void*) {}

// How far the heap grew, at its highest, while `f` ran.
template <class F>
std::size_t CrescitaHeap(F&& f) {
  static const bool agganciato = __sanitizer_install_malloc_and_free_hooks(SegnaAllocazione, SegnaRilascio) != 0;
  EXPECT_TRUE(agganciato);
  const std::size_t prima = __sanitizer_get_current_allocated_bytes();
  piccoHeap = prima;
  f();
  return piccoHeap.load() - prima;
}
#define RASOLT_MISURA_HEAP 1
#endif

using test::DatiTest;
using test::LeggiByte;
using test::ScriviByte;

class FileOstili : public ::testing::Test {
 protected:
  // A loaded project with a reinforced-masonry wall, whose reinforcement the parameters' default
  // bars and diameter complete.
  void SetUp() override {
    s().NomeProgetto = "Prova";
    Modello& m = s().modello;
    test::PreparaEdificio(m, 2);
    test::AggiungiParete(m, 1, {"1X", 2, 0, 4, 0.3f, 0, "A4D16"});
    test::AggiungiParete(m, 2, {"2Y", 0, 2, 0.3f, 4, 0, "M"});
    ASSERT_TRUE(ScriviProgetto(s()));
    ASSERT_TRUE(CaricaProgetto(s()));
    pc = ComponiPercorsoGruppo(s(), "Pc", -1);
    pcPrima = LeggiByte(pc);
    modelloPrima = s().modello;
    parametriPrima = s().ParametriCalcolo;
  }
  Sessione& s() { return amb.s(); }
  void ControllaSessioneIntatta() {
    EXPECT_TRUE(s().modello == modelloPrima);
    EXPECT_TRUE(s().ParametriCalcolo == parametriPrima);
    EXPECT_EQ(LeggiByte(pc), pcPrima);
  }

  test::Ambiente amb;
  std::string pc;
  std::string pcPrima;
  Modello modelloPrima;
  Vettore<float> parametriPrima;
};

// A default bar diameter beyond an Integer used to stop the reading after the parameters had
// replaced the session's, and its walls' reinforcement was left half parsed.
TEST_F(FileOstili, ParameterFileWithADiameterBeyondAnIntegerLeavesTheSessionAsItWas) {
  ScriviByte(pc, LeggiByte(DatiTest("fuzz-pc-diametro-enorme.txt")));
  pcPrima = LeggiByte(pc);
  try {
    LeggiParametriCalcolo(s(), 0);
    FAIL() << "the parameter file was read";
  } catch (const ErroreRunTime& e) {
    EXPECT_EQ(e.Numero(), ErrOverflow);
  }
  ControllaSessioneIntatta();
}

// The same diameter in a project's parameter block let the file replace the project, and the
// loader then failed on the parameter file it had written: a system error with the new building
// and the old parameters in memory. Both layouts are now refused as damaged files.
TEST_F(FileOstili, ProjectWhoseParametersTheLoaderWouldRefuseIsRefusedWhole) {
  for (const char* fixture : {"fuzz-progetto-diametro-enorme.rsl", "fuzz-v300-diametro-enorme.rsl"}) {
    SCOPED_TRACE(fixture);
    ScriviByte(s().PercorsoProgetti + "Prova.rsl", LeggiByte(DatiTest(fixture)));
    EXPECT_FALSE(CaricaProgetto(s()));
    EXPECT_EQ(s().CodiceMessaggio, -158);
    ControllaSessioneIntatta();
  }
}

// A slab mesh or a wall code whose quoted text starts with a line break: the writer trimmed the
// text before it turned the break into a blank, so every save of the reloaded project gave
// another file.
TEST_F(FileOstili, ProjectSavedAfterReloadingIsTheSameFileWhenATextHoldsALineBreak) {
  const std::string file = s().PercorsoProgetti + "Prova.rsl";
  for (const char* fixture : {"fuzz-progetto-maglia-a-capo.rsl", "fuzz-v300-tipologia-a-capo.rsl"}) {
    SCOPED_TRACE(fixture);
    ScriviByte(file, LeggiByte(DatiTest(fixture)));
    ASSERT_TRUE(CaricaProgetto(s()));
    ASSERT_TRUE(ScriviProgetto(s()));
    const std::string primo = LeggiByte(file);
    ASSERT_TRUE(CaricaProgetto(s()));
    ASSERT_TRUE(ScriviProgetto(s()));
    const std::string secondo = LeggiByte(file);
    // The first line is the stamp of each save.
    EXPECT_EQ(secondo.substr(secondo.find('\n')), primo.substr(primo.find('\n')));
  }
}

// A project file of 20000 floors and 2000 walls, under 2 MB, took over a gigabyte at load for
// its alignment table (a line per alignment and floor). The floors box takes two digits: a file
// of more floors is refused in either layout, before anything is allocated for it.
TEST_F(FileOstili, ProjectOfMoreFloorsThanTheFloorsBoxTakesIsRefused) {
  // The model itself never takes more floors than a file may hold; a file that claims more is
  // refused before its floors are read.
  ImpostaNumeroPiani(s().modello, 99);
  ASSERT_TRUE(ScriviProgetto(s()));
  s().modello = modelloPrima;
  ASSERT_TRUE(CaricaProgetto(s()));
  EXPECT_EQ(s().modello.NumPiani(), 99);
  std::string file = LeggiByte(s().PercorsoProgetti + "Prova.rsl");
  s().modello = modelloPrima;
  ScriviParametriCalcolo(s());
  pcPrima = LeggiByte(pc);
  const std::string riga = "DATI EDIFICIO\r\n-1,99\r\n";
  ASSERT_NE(file.find(riga), std::string::npos);
  file.replace(file.find(riga), riga.size(), "DATI EDIFICIO\r\n-1,100\r\n");
  ScriviByte(s().PercorsoProgetti + "Prova.rsl", file);
  EXPECT_FALSE(CaricaProgetto(s()));
  EXPECT_EQ(s().CodiceMessaggio, -158);
  ControllaSessioneIntatta();
  std::string vecchio = LeggiByte(DatiTest("v300-edificio.rsl"));
  const std::string edificio = "DATI EDIFICIO\r\n-1,2,";
  ASSERT_NE(vecchio.find(edificio), std::string::npos);
  vecchio.replace(vecchio.find(edificio), edificio.size(), "DATI EDIFICIO\r\n-1,100,");
  ScriviByte(s().PercorsoProgetti + "Prova.rsl", vecchio);
  EXPECT_FALSE(CaricaProgetto(s()));
  EXPECT_EQ(s().CodiceMessaggio, -158);
  ControllaSessioneIntatta();
}

// A 1 KB archive inflating to a million empty lines used to be split into a string per line,
// some fifty times the heap of the container itself: a few hundred kilobytes of such an archive
// exhausted the memory. The members are now held as their text.
TEST_F(FileOstili, ArchiveOfMillionsOfEmptyLinesIsRestoredWithHeapInProportionToItsText) {
#ifdef RASOLT_MISURA_HEAP
  const std::string archivio = LeggiByte(DatiTest("fuzz-z01-righe-vuote.z01"));
  const std::size_t contenitore = DecomprimiContenitore(archivio).size();
  ScriviByte(s().PercorsoProgetti + "Righe.z01", archivio);
  std::string nome;
  const std::size_t crescita = CrescitaHeap(
      [&] { EXPECT_TRUE(RipristinaArchivio(s(), s().PercorsoProgetti + "Righe.z01", nome)); });
  EXPECT_EQ(nome, "Righe");
  // The path line and the end line apart, every byte of the container is an empty line.
  EXPECT_EQ(LeggiByte(s().PercorsoProgetti + "Righe.rsl").size(), 2 * (contenitore - 59));
  EXPECT_LT(crescita, 20 * contenitore) << "heap " << crescita << " for a container of " << contenitore;
#else
  GTEST_SKIP() << "the heap is followed through AddressSanitizer's hooks";
#endif
}

// The same stream of empty lines in a result bundle beside the project, where a restored
// archive puts it.
TEST_F(FileOstili, ResultBundleOfMillionsOfEmptyLinesIsUnpackedWithHeapInProportionToItsText) {
#ifdef RASOLT_MISURA_HEAP
  InizializzaFileGruppi(s());
  {
    // Group 11 of floor 0: its title, one line per slab of floor 0 and one per foundation.
    ScrittoreGruppo g(s(), "11", 0);
    const Piano& p = s().modello.Piani(0);
    for (int i = p.PrimoSolaio; i <= p.UltimoSolaio + s().modello.NumFondazioni(); ++i) g.Intero(i).FineRiga();
    g.Chiudi();
  }
  GeneraFileRisultatiStatica(s());
  const std::string fascicolo = s().PercorsoProgetti + "Prova.ast";
  std::string byte = LeggiByte(fascicolo);
  const std::size_t righe = 1u << 20;
  for (std::size_t i = 0; i < righe; ++i) byte += "\r\n";
  ScriviByte(fascicolo, byte);
  s().RisultatiStaticaNonValidi = false;
  EsitoEstrazione esito;
  const std::size_t crescita = CrescitaHeap([&] { esito = EstraiFileRisultati(s()); });
  EXPECT_TRUE(esito.statica);
  // The last group of the bundle takes the empty lines.
  EXPECT_GT(LeggiByte(ComponiPercorsoGruppo(s(), "RV", -1)).size(), 2 * righe);
  EXPECT_LT(crescita, 20 * byte.size()) << "heap " << crescita << " for a bundle of " << byte.size();
#else
  GTEST_SKIP() << "the heap is followed through AddressSanitizer's hooks";
#endif
}

}  // namespace
}  // namespace rasolt
