/*
 * Checks what follows a change to the project: it is marked as modified, its three sets of results
 * go out of date, an undo snapshot is taken and the observer is told to refresh.
 */
#include <gtest/gtest.h>

#include "model/comando_comune.h"
#include "model/osservatore.h"
#include "model/progetto_carica.h"
#include "model/sessione.h"
#include "supporto/supporto.h"

namespace rasolt::test {
namespace {

// Counts the calls, since how often each refresh happens is what the test checks.
struct Ridisegni : OsservatoreProgramma {
  int pulsante = 0, disegni = 0;
  void AggiornaPulsanteAnalisi() override { ++pulsante; }
  void AggiornaDisegni() override { ++disegni; }
};

TEST(CambiaProgetto, MarksTheProjectAndTakesASnapshotUnlessUndoIsRunning) {
  Ambiente amb;
  Sessione& s = amb.s();
  ASSERT_TRUE(CaricaProgetto(s));
  ASSERT_EQ(s.NumSalvataggiAnnulla, 1);
  Ridisegni r;
  s.ImpostaOsservatore(&r);
  s.RisultatiStaticaNonValidi = s.RisultatiSismicaNonValidi = s.RisultatiEspertoNonValidi = false;
  CambiaProgetto(s, true, false);
  EXPECT_TRUE(s.ProgettoModificato && s.RisultatiStaticaNonValidi && s.RisultatiSismicaNonValidi &&
              s.RisultatiEspertoNonValidi);
  EXPECT_EQ(s.NumSalvataggiAnnulla, 2);
  CambiaProgetto(s, false, true);
  EXPECT_EQ(s.NumSalvataggiAnnulla, 2) << "undo and redo write no snapshot";
  s.AnnullaAttivo = false;
  CambiaProgetto(s, false, false);
  EXPECT_EQ(s.NumSalvataggiAnnulla, 2);
  // The button is refreshed at each of the three calls, the drawings only at the first, whose
  // second argument is true.
  EXPECT_EQ(r.pulsante, 3);
  EXPECT_EQ(r.disegni, 1);
  // r is destroyed before amb, so the session must let go of it first.
  s.ImpostaOsservatore(nullptr);
}

}  // namespace
}  // namespace rasolt::test
