/*
 * Runs the wall commands on a small three-floor building and checks walls, strip references,
 * cursor, messages and undo. Walls of all floors share one list, in which each floor owns a
 * consecutive range, so adding or removing a wall on one floor shifts the ranges above it. A test
 * sets the current row in the session with Corrente, runs a command through ComandiPareti, and
 * reads the result with W, which counts walls from 1 within a floor. After commands that change
 * the number of walls, Coerente usually checks that the model still agrees with itself.
 */
#include "editors/walls/comandi_pareti.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "editors/walls/colonne_pareti.h"
#include "editors/walls/griglia_pareti.h"
#include "editors/walls/valori_comando.h"
#include "model/allineamenti_calcolo.h"
#include "model/annulla.h"
#include "model/edificio_prova.h"
#include "model/indici_piani.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::AggiungiParete;

// Three floors; floor 1 holds four walls on 1X (the fourth a strip S1/3), floors 2 and 3 two each.
class ComandiPareti_ : public ::testing::Test {
 protected:
  void SetUp() override {
    Modello& m = s().modello;
    test::PreparaEdificio(m, 3);
    for (int k = 0; k < 3; ++k) AggiungiParete(m, 1, {"1X", 2.0f * k + 1, 0, 1.5f, 0.3f});
    AggiungiParete(m, 1, {"1X", 7, 0, 1, 0.3f, 0, "S1/3"});
    for (int p = 2; p <= 3; ++p)
      for (int k = 0; k < 2; ++k) AggiungiParete(m, p, {"2Y", 0, 2.0f * k, 1, 0.3f});
    // Each wall is named after its starting position, W1 to W8, so a test can tell which wall
    // stands at a place once the rows have moved.
    for (int i = 1; i <= m.NumPareti(); ++i) m.Pareti(i).Sigla = "W" + std::to_string(i);
    s().PresenzaStrisce = true;
    s().AnnullaAttivo = false;
    s().PianoPareti = 1;
    g = std::make_unique<GrigliaPareti>(s(), nullptr);
    g->ShowPareti();
    c = std::make_unique<ComandiPareti>(*g);
  }
  Sessione& s() { return amb.s(); }
  Modello& m() { return s().modello; }
  // Does not check that n lies within the floor: past its last wall it returns a wall of the next
  // floor, and past the end of the project the first wall. Check NumPareti when the count itself
  // matters.
  Parete& W(int piano, int n) { return m().Piani(piano).PrimaParete + n - 1 <= m().NumPareti() ? m().Pareti(m().Piani(piano).PrimaParete + n - 1) : m().Pareti(1); }
  void Corrente(int n) { s().Finestre().PosizionePareti.RigaCorrente = n; }
  void Coerente() {
    std::string motivo;
    EXPECT_TRUE(ModelloCoerente(m(), &motivo)) << motivo;
  }

  // The order of these three members matters: the commands are built on the grid and the grid on
  // the session, and destruction runs in reverse.
  test::Ambiente amb;
  std::unique_ptr<GrigliaPareti> g;
  std::unique_ptr<ComandiPareti> c;
};

TEST_F(ComandiPareti_, RowsRenumberTheStripReferences) {
  Corrente(2);
  c->Elimina();
  // The strip was wall 4 with S1/3. Without wall 2 it becomes wall 3, and its reference to 3
  // becomes 2.
  EXPECT_EQ(W(1, 3).Tipologia, "S1/2");
  EXPECT_EQ(m().Piani(1).NumPareti, 3);
  Coerente();

  // The last row renumbers nothing and the view ends on it.
  Corrente(3);
  m().Pareti(m().Piani(1).UltimaParete).Tipologia = "S1/2";
  c->Elimina();
  EXPECT_EQ(W(1, 1).Sigla, "W1");
  // Row 3 no longer exists after the deletion, so the cursor has to step back to row 2.
  EXPECT_EQ(s().Finestre().PosizionePareti.RigaCorrente, 2);
  Coerente();
}

TEST_F(ComandiPareti_, InsertRaisesEveryReferenceAppendShiftsTheFloorsAbove) {
  Corrente(1);
  c->Inserisci();
  // A wall inserted at row 1 pushes both referenced walls down, so S1/3 becomes S2/4 and the strip
  // itself moves to row 5.
  EXPECT_EQ(W(1, 5).Tipologia, "S2/4");
  EXPECT_EQ(W(1, 2).Sigla, "W1");
  Coerente();

  // Copies, not references, because the append moves these walls to other positions in the shared
  // list.
  const Parete secondo = W(2, 1), terzo = W(3, 2);
  const int prima2 = m().Piani(2).PrimaParete;
  EXPECT_EQ(c->Aggiungi(3), 3);
  EXPECT_EQ(m().Piani(2).PrimaParete, prima2 + 3);
  EXPECT_EQ(W(2, 1), secondo);
  EXPECT_EQ(W(3, 2), terzo);
  // Floor 1 had five walls after the insertion; three more make eight, and the cursor ends on the
  // last one.
  EXPECT_EQ(s().Finestre().PosizionePareti.RigaCorrente, 8);
  Coerente();

  // Cancelling the question adds nothing and takes no snapshot.
  s().AnnullaAttivo = true;
  const int istantanee = s().NumSalvataggiAnnulla;
  // Aggiungi(0) asks the user for the number of walls, so the reply has to be queued before the
  // call.
  amb.ui.AggiungiRisposta("<annulla>");
  EXPECT_EQ(c->Aggiungi(0), 0);
  EXPECT_EQ(s().NumSalvataggiAnnulla, istantanee);
  amb.ui.AggiungiRisposta("99999");
  EXPECT_EQ(c->Aggiungi(0), 0) << "past an Integer nothing is added";
}

TEST_F(ComandiPareti_, DeleteSelectionCompactsTheReferences) {
  // Five walls: the strip S2/4 becomes the fifth.
  Corrente(3);
  c->Inserisci();
  W(1, 5).Tipologia = "S2/4";
  struct Caso {
    int scelta;
    std::string atteso;
  };
  // The numbers after S are separate walls, not the ends of a range. Deleting wall 3, which S2/4
  // does not name, only lowers 4 to 3. Deleting wall 2 drops that reference and lowers 4 to 3,
  // which leaves S3.
  for (const Caso& k : std::vector<Caso>{{3, "S2/3"}, {2, "S3"}}) {
    SCOPED_TRACE(k.scelta);
    const Modello prima = m();
    W(1, k.scelta).Selezionato = true;
    c->EliminaSelezione();
    EXPECT_EQ(m().Piani(1).NumPareti, 4);
    EXPECT_EQ(W(1, 4).Tipologia, k.atteso);
    Coerente();
    m() = prima;
    g->ShowPareti();
  }
  // Nothing selected: -261 and nothing changes; everything selected: one default wall.
  const Modello prima = m();
  c->EliminaSelezione();
  EXPECT_EQ(s().UltimoCodiceMostrato, -261);
  EXPECT_EQ(m(), prima);
  for (int n = 1; n <= 5; ++n) W(1, n).Selezionato = true;
  c->EliminaSelezione();
  // A floor is not left without walls: one with default values, and so an empty Sigla, takes the
  // place of the five.
  EXPECT_EQ(m().Piani(1).NumPareti, 1);
  EXPECT_EQ(W(1, 1).Sigla, "");
  Coerente();
}

TEST_F(ComandiPareti_, CutPasteAndPasteBeforeAnyCopy) {
  const Modello prima = m();
  EXPECT_FALSE(c->Incolla());
  EXPECT_EQ(m(), prima);
  Corrente(1);
  c->Taglia();
  // Cutting row 1 moves W2 up, and pasting puts W1 back in front of it, at the current row.
  EXPECT_EQ(W(1, 1).Sigla, "W2");
  EXPECT_TRUE(c->Incolla());
  EXPECT_EQ(W(1, 1).Sigla, "W1");
  Coerente();
}

TEST_F(ComandiPareti_, SelectionModes) {
  CriteriScelti tutti;
  tutti.AlmenoUna = false;
  tutti.Criteri[0] = true;
  c->SelezionaConCriteri(tutti);
  for (int i = 1; i <= m().NumPareti(); ++i) EXPECT_TRUE(m().Pareti(i).Selezionato) << i;

  // With no criterion set the user gets message -204 and the earlier selection is cleared, unlike
  // the last case of this test.
  CriteriScelti nessuno;
  nessuno.AlmenoUna = false;
  c->SelezionaConCriteri(nessuno);
  EXPECT_EQ(s().UltimoCodiceMostrato, -204);
  for (int i = 1; i <= m().NumPareti(); ++i) EXPECT_FALSE(m().Pareti(i).Selezionato);

  // "Pareti seguenti" in mode at least one includes the current wall and the floors above.
  Corrente(2);
  CriteriScelti seguenti;
  seguenti.Criteri[2] = true;
  c->SelezionaConCriteri(seguenti);
  EXPECT_FALSE(W(1, 1).Selezionato);
  EXPECT_TRUE(W(1, 2).Selezionato);
  EXPECT_TRUE(W(3, 2).Selezionato);

  // Adding an empty selection keeps the old one, after its message.
  CriteriScelti vuota;
  vuota.Criteri[12] = true;
  vuota.Criteri[24] = true;
  c->SelezionaConCriteri(vuota);
  EXPECT_EQ(s().UltimoCodiceMostrato, -204);
  EXPECT_TRUE(W(1, 2).Selezionato);
  EXPECT_FALSE(W(1, 1).Selezionato);
}

TEST_F(ComandiPareti_, CriteriaDifferByMode) {
  Parete quadrata;
  quadrata.Lx = quadrata.Ly = 1;
  quadrata.CodiceTipologia = 1;
  ContestoCriterio ctx;
  ctx.corrente = &quadrata;
  // The second argument chooses the mode, true for at least one criterion and false for all of
  // them. The same square wall meets criterion 16 in the first mode and fails it in the second.
  EXPECT_EQ(CriterioParete(16, true, quadrata, ctx), EsitoCriterio::Si);
  EXPECT_EQ(CriterioParete(16, false, quadrata, ctx), EsitoCriterio::No);
  Parete trave = quadrata;
  trave.CodiceTipologia = 6;
  // Nessuno is a third answer, distinct from No: in the all mode criterion 18 gives it for type
  // code 6, while the other mode answers No.
  EXPECT_EQ(CriterioParete(18, false, trave, ctx), EsitoCriterio::Nessuno);
  EXPECT_EQ(CriterioParete(18, true, trave, ctx), EsitoCriterio::No);
  // Slenderness: at least one reads H calc and the restraint factor, all the mean height.
  Parete snella;
  snella.CodiceTipologia = 1;
  snella.Allineamento = "1X";
  snella.Lx = 2;
  snella.Ly = 0.2f;
  // The two heights put the wall on different sides of the limit: 3 / 0.2 = 15 with the
  // calculation height and factor 1, but 2 / 0.2 = 10 with the mean height.
  snella.HCalcolo = 3;
  snella.HInizio = snella.HFine = 2;
  ctx.fattoreVincolo = 1;
  EXPECT_EQ(CriterioParete(17, true, snella, ctx), EsitoCriterio::Si);
  EXPECT_EQ(CriterioParete(17, false, snella, ctx), EsitoCriterio::No);
}

TEST_F(ComandiPareti_, ValueReaders) {
  double a = -1, b = -1;
  // The comma and the second value are required, while an empty first value reads as 0 and
  // anything after the second is ignored.
  EXPECT_FALSE(LeggiDueValori("0.5", a, b));
  EXPECT_FALSE(LeggiDueValori("0.5,", a, b));
  ASSERT_TRUE(LeggiDueValori(",0.5", a, b));
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0.5);
  ASSERT_TRUE(LeggiDueValori("1,2,3", a, b));
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  std::array<double, 4> q{};
  EXPECT_FALSE(LeggiQuattroValori("4,24,2740", q));
  ASSERT_TRUE(LeggiQuattroValori("4,24,2740,7.50", q));
  EXPECT_EQ(q[3], 7.5);
}

TEST_F(ComandiPareti_, MoveRefusalsAndOverflow) {
  Corrente(1);
  const Modello prima = m();
  EXPECT_FALSE(c->Esegui("SPOSTA", "0.5"));
  EXPECT_EQ(s().UltimoCodiceMostrato, -1016);
  EXPECT_EQ(m(), prima);
  ASSERT_TRUE(c->Esegui("SPOSTA", ",0.5"));
  EXPECT_FLOAT_EQ(W(1, 1).Yg, 0.5f);
  // The vertices must move along with the centre, or the outline would no longer match Yg.
  EXPECT_FLOAT_EQ(W(1, 1).Vertici(1).Y, prima.Pareti(1).Vertici(1).Y + 0.5f);
  const Modello dopo = m();
  for (auto [parola, testo] : std::vector<std::pair<std::string, std::string>>{
           {"SCALA", "1E-40"}, {"SCALA", "0"}, {"DIVIDI", "40000"}, {"DIVIDI", "1"}, {"UNISCI", "1"},
           {"TIRO", "4,24,2740"}, {"ASSEGNADH", "0"}, {"CERCHIO", "0"}}) {
    SCOPED_TRACE(parola + " " + testo);
    // Cleared so that each refusal has to show its own message; otherwise the code left by the
    // previous case would satisfy the check.
    s().UltimoCodiceMostrato = 0;
    EXPECT_FALSE(c->Esegui(parola, testo));
    EXPECT_EQ(s().UltimoCodiceMostrato, -1016);
    EXPECT_EQ(m(), dopo);
  }
}

TEST_F(ComandiPareti_, TieRodsAndAnchorage) {
  Corrente(1);
  ASSERT_TRUE(c->Esegui("TIRO", "4,24,2740,7.50"));
  // Four 24 mm bars at 2740 kg/cm2: one has 4.524 cm2 and carries 12395 kg, four carry 49582 kg,
  // and over 7.50 m that is 6611 kg/m.
  EXPECT_EQ(W(1, 1).Tiro, 6611);
  const auto testi = amb.ui.Eventi(EventoUI::Tipo::Testo);
  ASSERT_FALSE(testi.empty());
  EXPECT_NE(testi.back().testo.find("Complessiva = 49582 kg; Per ogni tirante = 12395 kg; Distribuita = 6611 kg/ml"),
            std::string::npos)
      << testi.back().testo;

  m().Edificio.Nuovo = true;
  W(1, 1).ResistenzaTaglio = 2;
  s().ProgettoModificato = false;
  ASSERT_TRUE(c->Esegui("ANCORAGGIO", "20,15,24,2740"));
  const std::string t = amb.ui.Eventi(EventoUI::Tipo::Testo).back().testo;
  // 11400 equals 2 * ((20 + 30) + (15 + 30)) * 30 * 2, with the wall 30 cm thick and a shear
  // strength of 2. One 24 mm bar at 2740 carries 12395 kg, which is more, so the check is not
  // satisfied.
  EXPECT_NE(t.find("è pari a: 11400 kg"), std::string::npos) << t;
  EXPECT_NE(t.find("La Verifica NON è soddisfatta."), std::string::npos) << t;
  EXPECT_FALSE(s().ProgettoModificato) << "the anchorage check changes nothing";
}

TEST_F(ComandiPareti_, SplitStretchAndMerge) {
  Parete& w = W(1, 1);
  w.Lx = 6;
  w.Xg = 10;
  w.Yg = 5;
  AggiornaGeometriaParete(w, true, false, false);
  const Parete secondo = W(2, 1);
  Corrente(1);
  ASSERT_TRUE(c->Esegui("DIVIDI", "3"));
  for (int n = 1; n <= 3; ++n) {
    // The wall runs from 7 to 13, so its thirds are 2 m long with centres at 8, 10 and 12.
    EXPECT_NEAR(W(1, n).Xg, 6 + 2 * n, 1e-5) << n;
    EXPECT_NEAR(W(1, n).Yg, 5, 1e-5);
    EXPECT_NEAR(W(1, n).Lx, 2, 1e-5);
  }
  // Splitting wall 1 in three adds two walls after it: the strip moves from row 4 to 6 and its
  // reference to 3 becomes 5, while 1 stays.
  EXPECT_EQ(W(1, 6).Tipologia, "S1/5");
  EXPECT_EQ(W(2, 1), secondo);
  Coerente();

  // STIRA +0.15,-0.50 on a 4 m wall.
  Corrente(4);
  W(1, 4).Lx = 4;
  W(1, 4).Xg = 20;
  W(1, 4).Yg = 5;
  AggiornaGeometriaParete(W(1, 4), true, false, false);
  ASSERT_TRUE(c->Esegui("STIRA", "+0.15,-0.50"));
  // A positive value lengthens its end and a negative one shortens it. The wall from 18 to 22
  // becomes 17.85 to 21.50: 3.65 long, with its centre moved back by (0.15 + 0.50) / 2 = 0.325.
  EXPECT_NEAR(W(1, 4).Lx, 3.65, 1e-5);
  EXPECT_NEAR(W(1, 4).Xg, 20 - 0.325, 1e-5);

  // UNISCI merges a later wall of the alignment; an earlier one is refused.
  Corrente(3);
  EXPECT_FALSE(c->Esegui("UNISCI", "2"));
  const float fine = W(1, 4).Xg + W(1, 4).Lx / 2;
  ASSERT_TRUE(c->Esegui("UNISCI", "4"));

  EXPECT_NEAR(W(1, 3).Xg + W(1, 3).Lx / 2, fine, 1e-4);
  // Wall 3 starts at 11 and wall 4 ends at 21.5. The merged wall covers the gap between them as
  // well, hence 10.5 and not the sum of the two lengths.
  EXPECT_NEAR(W(1, 3).Lx, 10.5, 1e-4);
  EXPECT_EQ(m().Piani(1).NumPareti, 5);
  Coerente();
}

TEST_F(ComandiPareti_, TurnBeforeOptimisationRenamesOnce) {
  W(1, 1).Xg = 1;
  W(1, 1).Yg = 0;
  W(1, 2).Allineamento = "2X";
  W(1, 3).Allineamento = "2X90";
  // The names were changed directly on the walls, so the alignments are worked out again before
  // the turn.
  ElaboraAllineamenti(m());
  c->RuotaEdificio(90);
  EXPECT_NEAR(W(1, 1).Xg, 0, 1e-5);
  EXPECT_NEAR(W(1, 1).Yg, 1, 1e-5);
  EXPECT_EQ(W(1, 1).Angolo, 90);
  EXPECT_EQ(W(1, 2).Allineamento, "2X90");
  // The new name of wall 2 equals the old name of wall 3. Renaming one alignment after the other
  // could catch wall 2 again and carry it on to 2X180.
  EXPECT_EQ(W(1, 3).Allineamento, "2X180") << "renamed once, not twice";
}

TEST_F(ComandiPareti_, UnifyColumns) {
  // A six-vertex wall is skipped by Lx.
  Parete& e = W(1, 2);
  // An L-shaped outline with one height per vertex. No single length describes it, so the whole
  // wall must come through unchanged.
  e.NumVertici = 6;
  e.Vertici = Vettore<Punto>::Di({{5, 0}, {5, 2}, {6, 2}, {6, 1}, {7, 1}, {7, 0}});
  e.QuoteVertici = Vettore<float>::Di({3, 3, 3, 3, 3, 3});
  AggiornaGeometriaParete(e, false, false, false);
  const Parete esagonale = e;
  c->Ambito = AmbitoUnifica::Seguenti;
  Corrente(1);
  W(1, 1).Lx = 2.5f;
  AggiornaGeometriaParete(W(1, 1), true, false, false);
  ASSERT_TRUE(c->UnificaColonna(10));
  EXPECT_EQ(W(1, 2), esagonale);
  EXPECT_FLOAT_EQ(W(1, 3).Lx, 2.5f);
  // The long side may lie between vertices 1 and 2 or between 2 and 3. When the first pair shares
  // the same X, the second pair is measured.
  EXPECT_FLOAT_EQ(W(1, 3).Vertici(2).X - W(1, 3).Vertici(1).X == 0 ? W(1, 3).Vertici(3).X - W(1, 3).Vertici(2).X
                                                                      : W(1, 3).Vertici(2).X - W(1, 3).Vertici(1).X,
                  2.5f);

  // Column 7 never gives a strip a foundation.
  W(1, 1).ConFondazione = true;
  W(1, 3).ConFondazione = W(1, 4).ConFondazione = false;
  ASSERT_TRUE(c->UnificaColonna(7));
  EXPECT_TRUE(W(1, 3).ConFondazione);
  EXPECT_FALSE(W(1, 4).ConFondazione);

  // Thickness under "all walls" reaches every wall of the floor.
  c->Ambito = AmbitoUnifica::Tutte;
  Corrente(3);
  W(1, 3).Ly = 0.45f;
  AggiornaGeometriaParete(W(1, 3), true, false, false);
  ASSERT_TRUE(c->UnificaSpessori());
  // Wall 1 lies before the current row and wall 4 is a strip, so neither position nor type keeps a
  // wall out of this scope.
  EXPECT_FLOAT_EQ(W(1, 1).Ly, 0.45f);
  EXPECT_FLOAT_EQ(W(1, 4).Ly, 0.45f);
}

TEST_F(ComandiPareti_, CopiesBetweenFloors) {
  // Column 19 between floors copies the material row only.
  W(1, 1).Materiale = 2;
  W(1, 1).ResistenzaTaglio = 77;
  s().Finestre().PosizionePareti.Colonna = 19;
  Corrente(1);
  c->CopiaColonne(false, false, {});
  EXPECT_EQ(W(2, 1).Materiale, 2);
  EXPECT_NE(W(2, 1).ResistenzaTaglio, 77);

  // Export with unchanged numbering of wall 4 into a floor of 2 walls.
  c->StessaNumerazione = true;
  W(1, 4).Selezionato = true;
  c->CopiaParete(false, false);
  EXPECT_EQ(m().Piani(2).NumPareti, 4);
  // Wall 4 keeps its number on a floor that had two walls, so row 3 is filled with a default wall,
  // recognisable by its empty Sigla.
  EXPECT_EQ(W(2, 3).Sigla, "");
  EXPECT_EQ(W(2, 4).Sigla, "W4");
  EXPECT_FALSE(W(2, 4).Selezionato);
  Coerente();

  // The floor above copied into floor 1 shrinks it and shifts the floors above.
  c->CopiaPiano(false);
  EXPECT_EQ(m().Piani(1).NumPareti, 4);
  EXPECT_EQ(W(1, 4).Sigla, "W4");
  Coerente();
}

TEST_F(ComandiPareti_, UndoReloadsAndTheSwitchStartsAChain) {
  s().AnnullaAttivo = true;
  ImpostaAnnullaAttivo(s(), true);
  // Switching undo on saves only the starting state, so there is nothing to go back to yet and
  // message -3 appears.
  EXPECT_FALSE(c->Annulla());
  EXPECT_EQ(s().UltimoCodiceMostrato, -3);
  Corrente(2);
  c->Elimina();
  // Selected after the deletion so that the loop below can show that undo leaves no wall selected.
  W(1, 1).Selezionato = true;
  ASSERT_TRUE(c->Annulla());
  EXPECT_EQ(m().Piani(1).NumPareti, 4);
  // The cursor goes to the wall the undo brought back, on its first cell that changed.
  EXPECT_EQ(s().Finestre().PosizionePareti.RigaCorrente, 2);
  EXPECT_EQ(s().Finestre().PosizionePareti.Colonna, ColSigla);
  for (int i = 1; i <= m().NumPareti(); ++i) EXPECT_FALSE(m().Pareti(i).Selezionato);
  ImpostaAnnullaAttivo(s(), false);
  ImpostaAnnullaAttivo(s(), true);
  // Switching undo off and on drops the earlier snapshots, and the new chain holds just its
  // starting one.
  EXPECT_EQ(s().NumSalvataggiAnnulla, 1);
}

}  // namespace
}  // namespace rasolt
