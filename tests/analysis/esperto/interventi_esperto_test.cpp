/*
 * Exercises the life of a proposal on the small building of PreparaEdificioEsperto.
 * ApplicaIntervento changes the model or the options and fills a ValoriSalvati, which
 * RipristinaIntervento then uses to undo the change. ScartaProposte works on the proposal list
 * alone, marking the same wall's candidates that an adopted proposal makes pointless and returning
 * their positions.
 */
#include "analysis/esperto/interventi_esperto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/esperto/edificio_esperto.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

// Every proposal built here carries number 1, so the tests tell them apart by their position in
// the list.
PropostaEsperto Proposta(int parete, int tipo) {
  return PropostaEsperto{1, static_cast<int16_t>(parete), static_cast<int16_t>(tipo), StatoProposta::Candidata};
}

// Every kind changes something and its take-back leaves the model and the options as they were,
// byte for byte: the wall kinds on an "X" and a "Y" wall.
TEST(InterventiEsperto, EveryKindAppliedAndTakenBackLeavesTheModelAsItWas) {
  test::Ambiente amb;
  Sessione& s = amb.s();
  test::PreparaEdificioEsperto(s);
  s.modello.Piani(2).PianoRigido = false;
  std::vector<PropostaEsperto> proposte;
  // Wall 0 stands for the whole building, which has kinds 1 to 11; a wall has only 1 to 10.
  for (int t = 1; t <= 11; ++t) proposte.push_back(Proposta(0, t));
  for (int w : {1, 2})
    for (int t = 1; t <= 10; ++t) proposte.push_back(Proposta(w, t));
  // Taken once before the loop, so anything a kind leaves behind also shows in the iterations
  // after it.
  const Modello prima = s.modello;
  const auto opzioni = s.OpzioniCalcolo;
  for (const PropostaEsperto& p : proposte) {
    SCOPED_TRACE("parete " + std::to_string(p.parete) + " tipo " + std::to_string(p.tipo));
    ValoriSalvati salvati;
    ApplicaIntervento(s, p, salvati);
    // Either one may change: some kinds touch only the options, others only the model.
    EXPECT_FALSE(s.modello == prima && s.OpzioniCalcolo == opzioni);
    RipristinaIntervento(s, p, salvati);
    EXPECT_TRUE(s.modello == prima);
    EXPECT_TRUE(s.OpzioniCalcolo == opzioni);
  }
}

TEST(InterventiEsperto, ThicknessFollowsTheAlignmentAndRebuildsTheRectangle) {
  test::Ambiente amb;
  Sessione& s = amb.s();
  test::PreparaEdificioEsperto(s);
  ValoriSalvati salvati;
  ApplicaIntervento(s, Proposta(1, 1), salvati);  // "X1": the thickness is Ly
  const Parete& x = s.modello.Pareti(1);
  EXPECT_EQ(x.Lx, 4.0f);
  EXPECT_EQ(x.Ly, 0.45f);
  // The vertices start 0.30 apart in Y (1.35 to 1.65), so 0.45 proves they were rebuilt along with
  // Ly.
  EXPECT_FLOAT_EQ(x.Vertici(2).Y - x.Vertici(1).Y, 0.45f);
  EXPECT_FLOAT_EQ(static_cast<float>(x.Area), 1.8f);
  ApplicaIntervento(s, Proposta(2, 1), salvati);  // "Y1": Lx
  EXPECT_EQ(s.modello.Pareti(2).Lx, 0.45f);
  EXPECT_EQ(s.modello.Pareti(2).Ly, 3.5f);
}

TEST(InterventiEsperto, MaterialKindsAndTwoWaySlabs) {
  test::Ambiente amb;
  Sessione& s = amb.s();
  test::PreparaEdificioEsperto(s);
  ValoriSalvati salvati;
  struct Caso {
    int tipo;
    float tau, compressione, duttilita, g, e, trazione;
  };
  // In each row g is 1100 times tau and e is 6 times g: 7 gives 7700 and 46200. Tensile strength
  // follows tau for kinds 3 and 4, but kind 2 leaves it at the wall's own 6.
  for (const Caso& k : {Caso{2, 7, 200, 1.5f, 7700, 46200, 6}, Caso{3, 11, 300, 1.5f, 12100, 72600, 11},
                        Caso{4, 18, 500, 2, 19800, 118800, 18}}) {
    SCOPED_TRACE(k.tipo);
    ApplicaIntervento(s, Proposta(3, k.tipo), salvati);
    const Parete& w = s.modello.Pareti(3);
    EXPECT_EQ(w.ResistenzaTaglio, k.tau);
    EXPECT_EQ(w.ResistenzaCompressione, k.compressione);
    EXPECT_EQ(w.Duttilita, k.duttilita);
    EXPECT_EQ(w.ModuloTaglio, k.g);
    EXPECT_EQ(w.ModuloElastico, k.e);
    EXPECT_EQ(w.ResistenzaTrazione, k.trazione);
    // The rows share wall 3, and values a kind leaves alone, such as ductility 1.5, are expected
    // at their starting figure.
    RipristinaIntervento(s, Proposta(3, k.tipo), salvati);
  }
  // Only the one-way slabs of the floors above the foundations become two-way at 20 %.
  ApplicaIntervento(s, Proposta(0, 11), salvati);
  const auto& solai = s.modello.Solai;
  EXPECT_EQ(solai(1).Schema, 'M');
  // Slab 2 starts with HImposta 30, so the zero shows that the change clears it.
  for (int i : {2, 3}) {
    EXPECT_EQ(solai(i).Schema, 'D');
    EXPECT_EQ(solai(i).PercentualeSchemaD, 20);
    EXPECT_EQ(solai(i).HImposta, 0);
  }
  EXPECT_EQ(solai(4).Schema, 'L');
  // One past the last kind, for the building and for a wall, raises an index error.
  EXPECT_EQ(test::NumeroErroreDi([&] { ApplicaIntervento(s, Proposta(0, 12), salvati); }), ErrIndice);
  EXPECT_EQ(test::NumeroErroreDi([&] { ApplicaIntervento(s, Proposta(1, 11), salvati); }), ErrIndice);
}

// The proposals of the same wall an adopted one drops, by phase; tau is the wall's value after the
// adopted change, tauProposta the new value of its kind-2 proposal.
TEST(InterventiEsperto, DropsByPhase) {
  using F = FaseRicerca;
  struct Caso {
    int adottato;
    F fase;
    float tau, tauProposta;
    std::vector<int> scartati;
  };
  // In the Complanare phase kinds 2, 3 and 4 exclude one another whatever tau is. With
  // PianiDeformabili a strength proposal goes only if the wall already reaches it: tau 11 drops
  // kind 3 (11) but keeps kind 4 (18), and tau 18 keeps a kind 2 worth 19. Kinds 4 and 10 exclude
  // each other in all three phases.
  const std::vector<Caso> casi = {
      {2, F::Complanare, 7, 7, {3, 4}},
      {3, F::Complanare, 11, 7, {2, 4}},
      {4, F::Complanare, 18, 7, {2, 3, 10}},
      {10, F::Complanare, 6, 7, {4}},
      {5, F::Complanare, 6, 7, {}},
      {2, F::PianiDeformabili, 10.9f, 12, {}},
      {2, F::PianiDeformabili, 11, 11, {3}},
      {2, F::PianiDeformabili, 18, 18, {3, 4}},
      {3, F::PianiDeformabili, 11, 11, {2}},
      {3, F::PianiDeformabili, 11, 11.5f, {}},
      {4, F::PianiDeformabili, 18, 18, {2, 3, 10}},
      {4, F::PianiDeformabili, 18, 19, {3, 10}},
      {10, F::PianiDeformabili, 6, 7, {4}},
      {3, F::FuoriPiano, 11, 7, {}},
      {4, F::FuoriPiano, 18, 7, {3, 10}},
      {10, F::FuoriPiano, 6, 7, {4}},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE("tipo " + std::to_string(k.adottato) + " fase " + std::to_string(static_cast<int>(k.fase)));
    test::Ambiente amb;
    Sessione& s = amb.s();
    test::PreparaEdificioEsperto(s);
    s.modello.Pareti(1).ResistenzaTaglio = k.tau;
    s.modello.Interventi(1).ResistenzaTaglio = k.tauProposta;
    // Wall 1 with every kind, wall 2 with the same kinds; one of wall 1's already dropped stays so.
    Vettore<PropostaEsperto> proposte;
    // Wall 1 fills positions 1 to 10, so there position and kind coincide; wall 2 follows at 11 to
    // 20 and must stay untouched.
    for (int w : {1, 2})
      for (int t = 1; t <= 10; ++t) proposte.Aggiungi(Proposta(w, t));
    const int adottata = k.adottato;
    proposte(adottata).stato = StatoProposta::Adottata;
    const std::vector<int> scartate = ScartaProposte(s, proposte, adottata, k.fase);
    EXPECT_EQ(scartate, k.scartati);
    for (int j = 1; j <= proposte.Fine(); ++j) {
      const bool scartata = std::find(k.scartati.begin(), k.scartati.end(), j) != k.scartati.end();
      const StatoProposta atteso =
          j == adottata ? StatoProposta::Adottata : scartata ? StatoProposta::Scartata : StatoProposta::Candidata;
      EXPECT_EQ(proposte(j).stato, atteso) << j;
    }
  }
}

TEST(InterventiEsperto, OnlyCandidatesAreDropped) {
  test::Ambiente amb;
  Sessione& s = amb.s();
  test::PreparaEdificioEsperto(s);
  Vettore<PropostaEsperto> proposte = Vettore<PropostaEsperto>::Di({Proposta(1, 3), Proposta(1, 2), Proposta(1, 4)});
  // Adopting kind 3 in this phase would drop kind 4 as well, but its state is no longer Candidata,
  // so only position 2 is returned.
  proposte(3).stato = StatoProposta::Adottata;
  EXPECT_EQ(ScartaProposte(s, proposte, 1, FaseRicerca::Complanare), std::vector<int>{2});
  EXPECT_EQ(proposte(3).stato, StatoProposta::Adottata);
}

}  // namespace
}  // namespace rasolt
