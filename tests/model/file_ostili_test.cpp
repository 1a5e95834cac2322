// Files that fuzzing the readers turned up (tests/data/fuzz-*), each kept with the fault it
// showed: the reader refuses it with its message and the session stays as it was.
#include <gtest/gtest.h>

#include <string>

#include "edificio_prova.h"
#include "model/file_gruppi.h"
#include "model/parametri_calcolo.h"
#include "model/progetto_carica.h"
#include "model/progetto_scrittura.h"
#include "platform/errori.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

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

}  // namespace
}  // namespace rasolt
