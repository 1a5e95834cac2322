/*
 * Checks that the one-based arrays of walls, slabs and foundations stay in step with the index
 * ranges kept per floor while elements and whole floors are added or removed. Most tests build a
 * model with Edificio, which sets the counts and has RicalcolaIndiciPiani derive the ranges, then
 * change it and compare labels, ranges and companion records with values worked out by hand. The
 * labels P1, S1, F1 and the matching numbers in interventions and reinforcements are the trace
 * that shows where a record ended up. Operations that fail must raise an error number and leave
 * the model equal to a copy taken before.
 */
#include "model/indici_piani.h"

#include <gtest/gtest.h>

#include "supporto/supporto.h"

#include <functional>
#include <string>
#include <vector>

#include "model/valori_iniziali.h"
#include "platform/errori.h"

namespace rasolt {
namespace {

using test::NumeroErroreDi;

// A coherent model with the given wall counts of floors 1..N, slab counts of floors 0..N and
// foundations. Each wall, its intervention and its reinforcement carry the wall's original index,
// so tests can see which records moved together.
Modello Edificio(const std::vector<int>& pareti, const std::vector<int>& solai, int fondazioni) {
  // The vector solai has one entry more than pareti, since floor 0 may hold slabs but has no
  // walls. Wall counts are therefore read at k - 1 and slab counts at k: {2, 1} with {1, 0, 2}
  // gives two floors, three walls and three slabs.
  Modello m;
  const int piani = static_cast<int>(solai.size()) - 1;
  m.Edificio.NumPiani = static_cast<int16_t>(piani);
  // The argument is the last index, not the count: Piani then runs from floor 0 to floor piani.
  m.Piani.Ridimensiona(piani);
  int totalePareti = 0;
  for (int k = 1; k <= piani; ++k) {
    m.Piani(k).NumPareti = static_cast<int16_t>(pareti[k - 1]);
    totalePareti += pareti[k - 1];
  }
  int totaleSolai = 0;
  for (int k = 0; k <= piani; ++k) {
    m.Piani(k).NumSolai = static_cast<int16_t>(solai[k]);
    totaleSolai += solai[k];
  }
  // On floor 0 the NumPareti field holds the number of foundations. It stays out of totalePareti,
  // so foundations take no index in the wall array.
  m.Piani(0).NumPareti = static_cast<int16_t>(fondazioni);
  m.Pareti.Ridimensiona(totalePareti);
  m.Interventi.Ridimensiona(totalePareti);
  m.Rinforzi.Ridimensiona(totalePareti);
  for (int i = 1; i <= totalePareti; ++i) {
    m.Pareti(i).Sigla = "P" + std::to_string(i);
    m.Interventi(i).Spessore = static_cast<float>(i);
    m.Rinforzi(i).Passo = static_cast<float>(i);
  }
  m.Solai.Ridimensiona(totaleSolai);
  for (int i = 1; i <= totaleSolai; ++i) m.Solai(i).Maglia = "S" + std::to_string(i);
  m.Fondazioni.Ridimensiona(fondazioni);
  for (int i = 1; i <= fondazioni; ++i) m.Fondazioni(i).Sigla = "F" + std::to_string(i);
  // Comes last because the ranges are worked out from the counts set above.
  RicalcolaIndiciPiani(m);
  return m;
}

std::vector<std::string> Sigle(const Modello& m) {
  std::vector<std::string> sigle;
  for (const Parete& w : m.Pareti) sigle.push_back(w.Sigla);
  return sigle;
}

std::vector<std::string> Maglie(const Modello& m) {
  std::vector<std::string> maglie;
  for (const Solaio& s : m.Solai) maglie.push_back(s.Maglia);
  return maglie;
}

// Every wall still has the intervention and reinforcement records it started with.
void VerificaCompagni(const Modello& m) {
  // A failed ASSERT leaves this helper at once, so the loop below does not index companion arrays
  // of another length. The calling test goes on.
  ASSERT_EQ(m.Interventi.Conteggio(), m.NumPareti());
  ASSERT_EQ(m.Rinforzi.Conteggio(), m.NumPareti());
  for (int i = 1; i <= m.NumPareti(); ++i) {
    const std::string& sigla = m.Pareti(i).Sigla;
    // Dropping the leading P gives the starting index: "P3" must still sit beside records holding
    // 3. A wall inserted by a test has an empty label, so its companions must hold the default 0.
    const float atteso = sigla.empty() ? 0.0f : std::stof(sigla.substr(1));
    EXPECT_EQ(m.Interventi(i).Spessore, atteso) << "parete " << i;
    EXPECT_EQ(m.Rinforzi(i).Passo, atteso) << "parete " << i;
  }
}

// Expected bounds of one floor, both inclusive; the position in the vector is the floor number. An
// empty range has its last index one below its first, as in {4, 3}, except for the walls of floor
// 0, which stay at 0 and 0.
struct Intervalli {
  int primaParete, ultimaParete, primoSolaio, ultimoSolaio;
};

void VerificaIntervalli(const Modello& m, const std::vector<Intervalli>& attesi) {
  // The expected list needs an entry for floor 0 too, so its size is the number of floors plus
  // one. Checking it first keeps attesi[k] within bounds in the loop.
  ASSERT_EQ(m.Piani.Conteggio(), static_cast<int>(attesi.size()));
  for (int k = 0; k <= m.Piani.Fine(); ++k) {
    const Piano& p = m.Piani(k);
    EXPECT_EQ(p.PrimaParete, attesi[k].primaParete) << "piano " << k;
    EXPECT_EQ(p.UltimaParete, attesi[k].ultimaParete) << "piano " << k;
    EXPECT_EQ(p.PrimoSolaio, attesi[k].primoSolaio) << "piano " << k;
    EXPECT_EQ(p.UltimoSolaio, attesi[k].ultimoSolaio) << "piano " << k;
  }
}

TEST(PianiIndici, RangesFollowTheCountsWithEmptyRangesOneBelowTheirFirst) {
  struct Caso {
    std::vector<int> pareti, solai;
    int fondazioni;
    std::vector<Intervalli> attesi;
  } casi[] = {
      // Floor 0 holds slab 1, floor 1 none, floor 2 slabs 2..3.
      {{2, 1}, {1, 0, 2}, 3, {{0, 0, 1, 1}, {1, 2, 2, 1}, {3, 3, 2, 3}}},
      // A floor without walls: its last wall is one below its first, which the next floor reuses.
      {{3, 0, 2}, {0, 1, 1, 1}, 0, {{0, 0, 1, 0}, {1, 3, 1, 1}, {4, 3, 2, 2}, {4, 5, 3, 3}}},
      // Two slabs on floor 0 and three on floor 1: floor 1's slabs are 3..5.
      {{1}, {2, 3}, 1, {{0, 0, 1, 2}, {1, 1, 3, 5}}},
  };
  // In the first case the wall counts {2, 1} give floor 1 the walls 1..2 and floor 2 the wall
  // 3..3. The three foundations shift nothing, because wall numbering starts at 1 on floor 1.
  for (const Caso& c : casi) {
    Modello m = Edificio(c.pareti, c.solai, c.fondazioni);
    m.Piani(0).PrimaParete = 7;  // a stale value the recomputation must clear
    RicalcolaIndiciPiani(m);
    VerificaIntervalli(m, c.attesi);
    std::string motivo;
    EXPECT_TRUE(ModelloCoerente(m, &motivo)) << motivo;
    // The recomputation has to leave this count alone, as it is the foundation count and not a
    // number of walls.
    EXPECT_EQ(m.Piani(0).NumPareti, m.NumFondazioni());
  }
}

TEST(ParetiInserite, MovesLaterWallsWithTheirInterventionsAndReinforcements) {
  Modello m = Edificio({2, 0, 2}, {0, 1, 1, 1}, 1);
  // A floor accepts positions from its first index to one past its last. Floor 1 holds 1..2, so
  // position 2 pushes P2 to 3 and the empty floor 2 moves from 3..2 to 4..3. That is why the next
  // call must use 4 and not 3.
  InserisciParete(m, 1, 2);  // between the two walls of floor 1
  InserisciParete(m, 2, 4);  // into the empty floor 2, at its first index
  EXPECT_EQ(Sigle(m), (std::vector<std::string>{"P1", "", "P2", "", "P3", "P4"}));
  VerificaCompagni(m);
  VerificaIntervalli(m, {{0, 0, 1, 0}, {1, 3, 1, 1}, {4, 4, 2, 2}, {5, 6, 3, 3}});
  // The new records are empty: their defaults are the caller's to give.
  EXPECT_EQ(m.Interventi(2), Intervento{});
  EXPECT_EQ(m.Rinforzi(4), Rinforzo{});
  EXPECT_TRUE(ModelloCoerente(m));
}

TEST(ParetiInserite, AtTheEndOfTheLastFloorAndIntoAModelWithoutWalls) {
  Modello m = Edificio({1, 1}, {1, 1, 1}, 1);
  // Floor 2 holds wall 2 alone, so 3 is one past its end and the wall is appended.
  InserisciParete(m, 2, 3);
  EXPECT_EQ(Sigle(m), (std::vector<std::string>{"P1", "P2", ""}));
  EXPECT_EQ(m.Piani(2).UltimaParete, 3);

  Modello vuoto = Edificio({0, 0}, {0, 0, 0}, 0);
  // With no walls at all, both floors have the range 1..0 and position 1 fits either. The floor
  // argument decides the owner: floor 1 stays empty at 1..0 and floor 2 becomes 1..1.
  InserisciParete(vuoto, 2, 1);
  EXPECT_EQ(vuoto.NumPareti(), 1);
  EXPECT_EQ(vuoto.Interventi.Conteggio(), 1);
  EXPECT_EQ(vuoto.Rinforzi.Conteggio(), 1);
  VerificaIntervalli(vuoto, {{0, 0, 1, 0}, {1, 0, 1, 0}, {1, 1, 1, 0}});
}

TEST(ParetiEliminate, TakesItsInterventionAndReinforcementWithIt) {
  Modello m = Edificio({2, 3}, {1, 1, 1}, 2);
  // The higher index goes first, so removing wall 3 does not shift the wall meant by the second
  // call. P3 and then P1 leave, and P2, P4, P5 close up.
  EliminaParete(m, 3);  // first wall of floor 2
  EliminaParete(m, 1);  // first wall of floor 1
  EXPECT_EQ(Sigle(m), (std::vector<std::string>{"P2", "P4", "P5"}));
  VerificaCompagni(m);
  VerificaIntervalli(m, {{0, 0, 1, 1}, {1, 1, 2, 2}, {2, 3, 3, 3}});
  // Removing P2 leaves floor 1 at 1..0, and floor 2 now starts at the same index 1.
  EliminaParete(m, 1);  // floor 1 is left without walls
  VerificaIntervalli(m, {{0, 0, 1, 1}, {1, 0, 2, 2}, {1, 2, 3, 3}});
  EXPECT_TRUE(ModelloCoerente(m));
}

TEST(ParetiInserite, CompanionArraysLeftShortAreCompletedFirst) {
  Modello m = Edificio({3}, {0, 1}, 0);
  // Three walls are left with one intervention and no reinforcement. Both arrays must grow to
  // three records before the new one goes in, which gives the four expected below; inserting into
  // the short arrays would leave them short.
  m.Interventi.RidimensionaMantieni(1);
  m.Rinforzi.Svuota();
  InserisciParete(m, 1, 1);
  EXPECT_EQ(m.Interventi.Conteggio(), 4);
  EXPECT_EQ(m.Rinforzi.Conteggio(), 4);
  EXPECT_EQ(m.Interventi(2).Spessore, 1.0f);  // wall 1's record moved up with it
  EXPECT_TRUE(ModelloCoerente(m));
}

TEST(ParetiInserite, BadArgumentsRaiseAnErrorAndLeaveTheModelAsItWas) {
  // Walls are 1..2 on floor 1 and 3..4 on floor 2, with one slab on each of floors 0 to 2 and one
  // foundation. Floor 1 thus accepts wall positions 1 to 3 and floor 2 accepts 3 to 5, so the
  // cases with 4 and 2 fall just outside. Slab position 3 is past floor 0's 1..2, and foundation
  // position 3 is past 1..2.
  const Modello originale = Edificio({2, 2}, {1, 1, 1}, 1);
  struct Caso {
    const char* nome;
    std::function<void(Modello&)> operazione;
    int errore;
  } casi[] = {
      {"parete sul piano 0", [](Modello& m) { InserisciParete(m, 0, 1); }, ErrIndice},
      {"piano oltre l'ultimo", [](Modello& m) { InserisciParete(m, 3, 5); }, ErrIndice},
      {"indice dentro un altro piano", [](Modello& m) { InserisciParete(m, 1, 4); }, ErrIndice},
      {"indice prima del piano", [](Modello& m) { InserisciParete(m, 2, 2); }, ErrIndice},
      {"parete 0", [](Modello& m) { EliminaParete(m, 0); }, ErrIndice},
      {"parete oltre l'ultima", [](Modello& m) { EliminaParete(m, 5); }, ErrIndice},
      {"solaio in un altro piano", [](Modello& m) { InserisciSolaio(m, 0, 3); }, ErrIndice},
      {"solaio inesistente", [](Modello& m) { EliminaSolaio(m, 4); }, ErrIndice},
      {"fondazione oltre la fine", [](Modello& m) { InserisciFondazione(m, 3); }, ErrIndice},
      {"fondazione inesistente", [](Modello& m) { EliminaFondazione(m, 2); }, ErrIndice},
      {"piani negativi", [](Modello& m) { ImpostaNumeroPiani(m, -1); }, ErrIndice},
      {"piano da adeguare inesistente", [](Modello& m) { AdeguaElementiPiano(m, 3); }, ErrIndice},
  };
  for (const Caso& c : casi) {
    // A new copy per case keeps one operation from affecting the next. Comparing the whole model
    // afterwards would show a change applied before the argument was refused.
    Modello m = originale;
    EXPECT_EQ(NumeroErroreDi([&] { c.operazione(m); }), c.errore) << c.nome;
    EXPECT_EQ(m, originale) << c.nome;
  }
}

TEST(ParetiInserite, CountsThatDisagreeWithTheArraysAreRefused) {
  Modello m = Edificio({2, 2}, {1, 1, 1}, 1);
  m.Piani(2).NumPareti = 3;  // one wall more than Pareti holds
  const Modello prima = m;
  // The wrong count is on floor 2, yet an insertion on floor 1 and the removal of a slab must both
  // fail. The check covers the whole model, not just the floor or the array being changed.
  EXPECT_EQ(NumeroErroreDi([&] { InserisciParete(m, 1, 1); }), ErrIndice);
  EXPECT_EQ(NumeroErroreDi([&] { EliminaSolaio(m, 1); }), ErrIndice);
  EXPECT_EQ(m, prima);
}

TEST(PianiSolai, InsertAndRemoveKeepTheFloorsInOrder) {
  Modello m = Edificio({1, 1}, {1, 0, 2}, 1);
  // Floor 1 has the empty range 2..1, so 2 is its one valid position. S2 and S3 move up, and floor
  // 2 goes from 2..3 to 3..4.
  InserisciSolaio(m, 1, 2);  // the first slab of the empty floor 1
  EXPECT_EQ(Maglie(m), (std::vector<std::string>{"S1", "", "S2", "S3"}));
  VerificaIntervalli(m, {{0, 0, 1, 1}, {1, 1, 2, 2}, {2, 2, 3, 4}});
  EliminaSolaio(m, 1);  // floor 0 is left without slabs
  EXPECT_EQ(Maglie(m), (std::vector<std::string>{"", "S2", "S3"}));
  VerificaIntervalli(m, {{0, 0, 1, 0}, {1, 1, 1, 1}, {2, 2, 2, 3}});
  // Floors 0 and 1 both start at slab 1 here; naming floor 0 gives it the new slab and pushes
  // floor 1 to 2.
  InserisciSolaio(m, 0, 1);
  EXPECT_EQ(m.Piani(0).NumSolai, 1);
  EXPECT_TRUE(ModelloCoerente(m));
}

TEST(PianiFondazioni, FloorZeroCountsTheFoundationsAndHoldsNoWalls) {
  Modello m = Edificio({2}, {0, 1}, 2);
  // Foundations need no floor argument. Position 1 goes before F1, and position 4 is one past the
  // three then present, so the order becomes empty, F1, F2, empty.
  InserisciFondazione(m, 1);
  InserisciFondazione(m, 4);
  EXPECT_EQ(m.NumFondazioni(), 4);
  EXPECT_EQ(m.Fondazioni(2).Sigla, "F1");
  EXPECT_EQ(m.Fondazioni(3).Sigla, "F2");
  EXPECT_EQ(m.Piani(0).NumPareti, 4);
  // Removes F1. The count on floor 0 follows, while its wall range stays at 0 and 0 and floor 1
  // still starts at wall 1.
  EliminaFondazione(m, 2);
  EXPECT_EQ(m.Piani(0).NumPareti, 3);
  EXPECT_EQ(m.Piani(0).PrimaParete, 0);
  EXPECT_EQ(m.Piani(0).UltimaParete, 0);
  EXPECT_EQ(m.Piani(1).PrimaParete, 1);
  EXPECT_EQ(Sigle(m), (std::vector<std::string>{"P1", "P2"}));
  EXPECT_TRUE(ModelloCoerente(m));
}

TEST(PianiNumero, FewerFloorsTakeTheirWallsAndSlabsWithThem) {
  Modello m = Edificio({2, 1, 3}, {1, 1, 2, 1}, 2);
  // Floors 2 and 3 go with their four walls and three slabs. Walls 1..2 and the slabs of floors 0
  // and 1 remain, and the foundations are untouched because they belong to floor 0.
  ImpostaNumeroPiani(m, 1);
  EXPECT_EQ(m.Edificio.NumPiani, 1);
  EXPECT_EQ(m.Piani.Fine(), 1);
  EXPECT_EQ(Sigle(m), (std::vector<std::string>{"P1", "P2"}));
  EXPECT_EQ(Maglie(m), (std::vector<std::string>{"S1", "S2"}));
  VerificaCompagni(m);
  EXPECT_EQ(m.NumFondazioni(), 2);
  std::string motivo;
  EXPECT_TRUE(ModelloCoerente(m, &motivo)) << motivo;
}

TEST(PianiNumero, MoreFloorsKeepTheLowerOnesAndStartEmpty) {
  Modello m = Edificio({2}, {1, 1}, 1);
  m.Piani(1).Altezza = 3.5f;
  // The added floors have no elements, so both take the empty range 3..2, for walls and for slabs:
  // two of each exist below them.
  ImpostaNumeroPiani(m, 3);
  EXPECT_EQ(m.Edificio.NumPiani, 3);
  EXPECT_EQ(m.Piani(1).Altezza, 3.5f);
  EXPECT_EQ(m.Piani(3).NumPareti, 0);
  EXPECT_EQ(m.Piani(3).Metodo, "");
  VerificaIntervalli(m, {{0, 0, 1, 1}, {1, 2, 2, 2}, {3, 2, 3, 2}, {3, 2, 3, 2}});
  EXPECT_EQ(Sigle(m), (std::vector<std::string>{"P1", "P2"}));
  EXPECT_TRUE(ModelloCoerente(m));

  // Starts from a default model, to show that the call needs no floors set up beforehand. Two
  // floors make three entries, floor 0 included.
  Modello nuovo;
  ImpostaNumeroPiani(nuovo, 2);
  EXPECT_EQ(nuovo.Piani.Conteggio(), 3);
  EXPECT_TRUE(ModelloCoerente(nuovo));

  // No more floors than a project file may hold, so every model saved can be read back.
  EXPECT_EQ(NumeroErroreDi([&] { ImpostaNumeroPiani(nuovo, kMassimoPiani + 1); }), ErrIndice);
  EXPECT_EQ(nuovo.Piani.Conteggio(), 3);
  ImpostaNumeroPiani(nuovo, kMassimoPiani);
  EXPECT_TRUE(ModelloCoerente(nuovo));
  // Array and count are raised together, past ImpostaNumeroPiani, so that they agree with each
  // other. What makes the model incoherent is then the limit itself.
  nuovo.Piani.RidimensionaMantieni(kMassimoPiani + 1);
  nuovo.Edificio.NumPiani = kMassimoPiani + 1;
  EXPECT_FALSE(ModelloCoerente(nuovo));
}

TEST(PianiAdeguati, ANewFloorWithItsDefaultsGetsOneWallAndOneSlab) {
  Modello m = Edificio({2, 1}, {1, 1, 1}, 1);
  m.Materiali.Ridimensiona(3);
  ImpostaNumeroPiani(m, 3);
  // InizializzaPiano changes the counts of a floor but not the arrays; AdeguaElementiPiano then
  // adds or removes elements to match. The two calls go in pairs, floor by floor, since adapting
  // is refused when another floor's counts are also out of step.
  InizializzaPiano(m, 2);  // an existing floor reset: from 1 wall and 1 slab to 1 and 1
  AdeguaElementiPiano(m, 2);
  InizializzaPiano(m, 3);  // the new floor: from nothing to 1 wall and 1 slab
  AdeguaElementiPiano(m, 3);
  EXPECT_EQ(Sigle(m), (std::vector<std::string>{"P1", "P2", "P3", ""}));
  EXPECT_EQ(Maglie(m), (std::vector<std::string>{"S1", "S2", "S3", ""}));
  // Values can be given only now: before the adjustment the model had three walls and three slabs,
  // and index 4 did not exist.
  InizializzaParete(m, 4, 3);
  InizializzaSolaio(m, 4, 3);
  InizializzaRinforzo(m, 4);
  VerificaCompagni(m);
  std::string motivo;
  EXPECT_TRUE(ModelloCoerente(m, &motivo)) << motivo;
}

TEST(PianiAdeguati, ResetCountsShrinkTheFloorFromItsEnd) {
  Modello m = Edificio({3, 2}, {2, 3, 1}, 3);
  // Floor 1 keeps its first wall and first slab and loses the others from the end: P2, P3, S4 and
  // S5 go. P4 moves down to index 2, right after P1.
  InizializzaPiano(m, 1);  // 3 walls and 3 slabs become 1 and 1
  AdeguaElementiPiano(m, 1);
  EXPECT_EQ(Sigle(m), (std::vector<std::string>{"P1", "P4", "P5"}));
  EXPECT_EQ(Maglie(m), (std::vector<std::string>{"S1", "S2", "S3", "S6"}));
  VerificaCompagni(m);
  // On floor 0 the same two steps act on foundations and slabs: F2, F3 and S2 are dropped.
  InizializzaPiano(m, 0);  // three foundations become one
  AdeguaElementiPiano(m, 0);
  EXPECT_EQ(m.NumFondazioni(), 1);
  EXPECT_EQ(m.Fondazioni(1).Sigla, "F1");
  EXPECT_EQ(Maglie(m), (std::vector<std::string>{"S1", "S3", "S6"}));
  EXPECT_TRUE(ModelloCoerente(m));
}

TEST(PianiAdeguati, RangesThatNoLongerDescribeTheArraysAreRefused) {
  Modello m = Edificio({2, 2}, {1, 1, 1}, 1);
  // The stored ranges still say 1..2 and 3..4, while counts of 3 and 3 would need 1..3 and 4..6.
  m.Piani(1).NumPareti = 3;
  m.Piani(2).NumPareti = 3;  // two floors changed: floor 2's range no longer says what it holds
  const Modello prima = m;
  EXPECT_EQ(NumeroErroreDi([&] { AdeguaElementiPiano(m, 2); }), ErrIndice);
  EXPECT_EQ(m, prima);
}

TEST(PianiLimiti, ACountThatWouldOverflowAnIntegerIsRefused) {
  // With all slabs on floor 0, the empty floor 1 starts one index above the maximum. The position
  // asked for below is therefore valid, and the refusal comes from the count, with ErrOverflow
  // instead of ErrIndice.
  Modello m = Edificio({0}, {kMassimoElementi, 0}, 0);
  EXPECT_EQ(m.Piani(1).PrimoSolaio, kMassimoElementi + 1);
  EXPECT_EQ(NumeroErroreDi([&] { InserisciSolaio(m, 1, kMassimoElementi + 1); }), ErrOverflow);
  EXPECT_EQ(m.NumSolai(), kMassimoElementi);
  // Reaches the same limit the other way, by raising the count and asking for the arrays to
  // follow.
  m.Piani(1).NumSolai = 1;
  EXPECT_EQ(NumeroErroreDi([&] { AdeguaElementiPiano(m, 1); }), ErrOverflow);
}

TEST(PianiCoerenza, EachKindOfDisagreementIsReported) {
  // The vertex counts and arrays are filled in so that the cases on vertices and elevations have
  // something to disagree with.
  const Modello buono = [] {
    Modello m = Edificio({1, 1}, {1, 1, 1}, 1);
    m.Pareti(2).NumVertici = 4;
    m.Pareti(2).Vertici.Ridimensiona(4);
    m.Pareti(2).QuoteVertici.Ridimensiona(4);
    m.Fondazioni(1).NumVertici = 4;
    m.Fondazioni(1).Vertici.Ridimensiona(4);
    return m;
  }();
  // Each case breaks this model in one place, so it must be coherent to start with; otherwise the
  // failures expected below would prove nothing.
  ASSERT_TRUE(ModelloCoerente(buono));
  struct Caso {
    const char* nome;
    std::function<void(Modello&)> guasto;
  } casi[] = {
      {"piani", [](Modello& m) { m.Edificio.NumPiani = 3; }},
      {"pareti", [](Modello& m) { m.Piani(1).NumPareti = 2; }},
      {"solai", [](Modello& m) { m.Solai.Aggiungi(Solaio{}); }},
      {"fondazioni", [](Modello& m) { m.Fondazioni.Aggiungi(Fondazione{}); }},
      {"intervallo", [](Modello& m) { m.Piani(2).UltimaParete = 3; }},
      {"intervallo solai", [](Modello& m) { m.Piani(1).PrimoSolaio = 1; }},
      {"piano 0 con pareti", [](Modello& m) { m.Piani(0).UltimaParete = 1; }},
      {"interventi", [](Modello& m) { m.Interventi.RidimensionaMantieni(1); }},
      {"rinforzi", [](Modello& m) { m.Rinforzi.Aggiungi(Rinforzo{}); }},
      {"quote", [](Modello& m) { m.Pareti(2).QuoteVertici.RidimensionaMantieni(3); }},
      {"vertici", [](Modello& m) { m.Pareti(1).NumVertici = 4; }},
      {"vertici fondazione", [](Modello& m) { m.Fondazioni(1).NumVertici = 5; }},
  };
  for (const Caso& c : casi) {
    Modello m = buono;
    c.guasto(m);
    std::string motivo;
    EXPECT_FALSE(ModelloCoerente(m, &motivo)) << c.nome;
    // A refusal must also say why: an empty reason fails the test even when the result is right.
    EXPECT_FALSE(motivo.empty()) << c.nome;
  }
}

}  // namespace
}  // namespace rasolt
