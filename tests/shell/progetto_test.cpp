/*
 * Checks the program's title, and that current floors above the building fall back while the
 * others stay.
 */
#include "shell/progetto.h"

#include <gtest/gtest.h>

#include "model/comando_comune.h"
#include "supporto/supporto.h"

namespace rasolt::test {
namespace {

TEST(TitoloProgramma, NameAndDateUnlessTheExpertSystemWorks) {
  Ambiente amb;
  amb.s().NomeProgetto = "Casa-Nuova";
  amb.s().DataArchiviazione = "( 02/05/2012 - 10:11:12 )";
  EXPECT_EQ(TitoloProgramma(amb.s()), " Rasolt 2012.04.1: Casa-Nuova  ( 02/05/2012 - 10:11:12 )");
  // Under this name the result is an empty optional, not an empty title.
  amb.s().NomeProgetto = kNomeEsperto;
  EXPECT_EQ(TitoloProgramma(amb.s()), std::nullopt);
}

TEST(LimitaPianiCorrenti, FloorsAboveTheBuildingGoBackToOne) {
  Ambiente amb;
  Sessione& s = amb.s();
  s.modello.Edificio.NumPiani = 2;
  s.PianoPareti = 3;
  s.PianoSolai = 2;
  s.PianoGrafica2D = 0;
  s.PianoGrafica3D = 5;
  // With 2 floors, 3 and 5 become 1 and not 2; 2 and 0 are in range and stay.
  LimitaPianiCorrenti(s);
  EXPECT_EQ(s.PianoPareti, 1);
  EXPECT_EQ(s.PianoSolai, 2);
  EXPECT_EQ(s.PianoGrafica2D, 0);
  EXPECT_EQ(s.PianoGrafica3D, 1);
}

}  // namespace
}  // namespace rasolt::test
