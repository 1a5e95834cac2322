#include "shell/progetto.h"

#include <gtest/gtest.h>

#include "model/comando_comune.h"
#include "model/osservatore.h"
#include "model/progetto_carica.h"
#include "supporto/supporto.h"

namespace rasolt::test {
namespace {

TEST(TitoloProgramma, NameAndDateUnlessTheExpertSystemWorks) {
  Ambiente amb;
  amb.s().NomeProgetto = "Casa-Nuova";
  amb.s().DataArchiviazione = "( 02/05/2012 - 10:11:12 )";
  EXPECT_EQ(TitoloProgramma(amb.s()), " Rasolt 2012.04.1: Casa-Nuova  ( 02/05/2012 - 10:11:12 )");
  amb.s().NomeProgetto = kNomeEsperto;
  EXPECT_EQ(TitoloProgramma(amb.s()), std::nullopt);
}

struct Ridisegni : OsservatoreProgramma {
  int pulsante = 0, disegni = 0;
  void AggiornaPulsanteAnalisi() override { ++pulsante; }
  void AggiornaDisegni() override { ++disegni; }
};

TEST(Cambia, MarksTheProjectAndTakesASnapshotUnlessUndoIsRunning) {
  Ambiente amb;
  Sessione& s = amb.s();
  ASSERT_TRUE(CaricaProgetto(s));
  ASSERT_EQ(s.NumSalvataggiAnnulla, 1);
  Ridisegni r;
  s.ImpostaOsservatore(&r);
  s.RisultatiStaticaNonValidi = s.RisultatiSismicaNonValidi = s.RisultatiEspertoNonValidi = false;
  Cambia(s, true, false);
  EXPECT_TRUE(s.ProgettoModificato && s.RisultatiStaticaNonValidi && s.RisultatiSismicaNonValidi &&
              s.RisultatiEspertoNonValidi);
  EXPECT_EQ(s.NumSalvataggiAnnulla, 2);
  Cambia(s, false, true);
  EXPECT_EQ(s.NumSalvataggiAnnulla, 2) << "undo and redo write no snapshot";
  s.AnnullaAttivo = false;
  Cambia(s, false, false);
  EXPECT_EQ(s.NumSalvataggiAnnulla, 2);
  EXPECT_EQ(r.pulsante, 3);
  EXPECT_EQ(r.disegni, 1);
  s.ImpostaOsservatore(nullptr);
}

TEST(LimitaPianiCorrenti, FloorsAboveTheBuildingGoBackToOne) {
  Ambiente amb;
  Sessione& s = amb.s();
  s.modello.Edificio.NumPiani = 2;
  s.PianoPareti = 3;
  s.PianoSolai = 2;
  s.PianoGrafica2D = 0;
  s.PianoGrafica3D = 5;
  LimitaPianiCorrenti(s);
  EXPECT_EQ(s.PianoPareti, 1);
  EXPECT_EQ(s.PianoSolai, 2);
  EXPECT_EQ(s.PianoGrafica2D, 0);
  EXPECT_EQ(s.PianoGrafica3D, 1);
}

}  // namespace
}  // namespace rasolt::test
