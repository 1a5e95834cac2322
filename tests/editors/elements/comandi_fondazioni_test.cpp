/*
 * Drives the foundation table in two ways, by typing into grid cells and by running row, unify and
 * word commands, and reads the result back from the model. The fixture builds a small storey, Con
 * swaps in the foundations a test needs and reloads the grid, and then Conferma or a
 * ComandiFondazioni call does the work. Conferma counts rows from 0, while F and RigaCorrente
 * count from 1, so row 3 of the grid is F(4). Commands act on the row in PosizioneFondazioni,
 * which stays put between calls unless a test moves it. Answers to questions are queued in amb.ui
 * before the call that asks.
 */
#include "editors/elements/comandi_fondazioni.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "editors/elements/griglia_fondazioni.h"
#include "model/edificio_prova.h"
#include "model/geometria_elemento.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

// One storey with two piers on 1X; the foundations each test sets up.
class Fondazioni_ : public ::testing::Test {
 protected:
  // The walls span x 0 to 3 and 3.4 to 6 on 1X, and y 0 to 6 on 2Y; later expectations such as the
  // 3.2 joint come from these numbers. The commands are built on the grid, so g has to exist
  // before c.
  void SetUp() override {
    test::PreparaEdificio(m(), 1);
    test::AggiungiParete(m(), 1, {"1X", 1.5f, 0, 3, 0.3f});
    test::AggiungiParete(m(), 1, {"1X", 4.7f, 0, 2.6f, 0.3f});
    test::AggiungiParete(m(), 1, {"2Y", 0, 3, 0.3f, 6});
    m().Materiali.Ridimensiona(1);
    m().Materiali(1).PesoSpecifico = 2400;
    s().AnnullaAttivo = false;
    g = std::make_unique<GrigliaFondazioni>(s(), nullptr);
    c = std::make_unique<ComandiFondazioni>(*g);
  }
  // The foundations of `dati`, the grid shown on row `corrente`.
  void Con(const std::vector<test::DatiElemento>& dati, int corrente = 1) {
    while (m().NumFondazioni() > 0) EliminaFondazione(m(), m().NumFondazioni());
    for (const auto& d : dati) test::AggiungiFondazione(m(), d);
    // The records were changed behind the grid's back, so it is loaded again before any cell is
    // typed.
    g->ShowFondazioni();
    s().Finestre().PosizioneFondazioni.RigaCorrente = corrente;
  }
  Sessione& s() { return amb.s(); }
  Modello& m() { return s().modello; }
  Fondazione& F(int i) { return m().Fondazioni(i); }
  // An L-shaped foundation in place of foundation i.
  void FormaL(int i) {
    // The vertices are written straight into the record, so the derived geometry has to be
    // refreshed first and the grid rows after it.
    Fondazione& f = F(i);
    f.NumVertici = 6;
    f.Vertici = Vettore<Punto>::Di({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}});
    AggiornaGeometriaFondazione(f, false, false);
    g->GrigliaDaFondazioni();
  }
  // Members are destroyed in reverse order: the commands go first, then the grid they were built
  // on, then the session that both use.
  test::Ambiente amb;
  std::unique_ptr<GrigliaFondazioni> g;
  std::unique_ptr<ComandiFondazioni> c;
};

// The digit after P is the number of the cap: "p3" typed on F(4) puts the pile under F(3), whose
// kind is S, and the kind is stored in capitals.
TEST_F(Fondazioni_, KindPickPlacesAPileUnderItsCap) {
  Con({{"1X", 1, 1, 2, 0.6f}, {"1X", 4, 1, 2, 0.6f}, {"", 7, 2, 1.2f, 1.2f}, {""}, {""}});
  F(3).Tipologia = "S";
  F(3).CodiceTipologia = 2;
  F(3).QuotaEstradosso = -0.5f;
  F(3).SpessoreSuola = 0.8f;
  EXPECT_EQ(g->Conferma(3, 3, "p3"), EsitoConferma::Accettato);
  const Fondazione& p = F(4);
  EXPECT_EQ(p.Tipologia, "P3");
  EXPECT_EQ(p.CodiceTipologia, 3);
  EXPECT_EQ(p.NumVertici, 12);
  EXPECT_FLOAT_EQ(p.Xg, 7);
  EXPECT_FLOAT_EQ(p.Yg, 2);
  // The pile is a twelve-sided polygon of radius 0.15 about the cap's centre (7, 2), not about
  // F(4)'s own position.
  for (int k = 1; k <= 12; ++k) EXPECT_NEAR(std::hypot(p.Vertici(k).X - 7, p.Vertici(k).Y - 2), 0.15, 1e-4);
  EXPECT_FLOAT_EQ(p.SpessoreSuola, 6);
  // The pile starts at the underside of the cap: top at -0.5 less a thickness of 0.8 gives -1.3.
  EXPECT_FLOAT_EQ(p.QuotaEstradosso, -1.3f);
  EXPECT_EQ(p.TipoMateriale, 1);
  EXPECT_FLOAT_EQ(p.PesoSpecifico, 2400);

  // Only the kind, the type and the weight: a cap number past the table, or not a cap.
  for (const char* testo : {"P9", "P1"}) {
    SCOPED_TRACE(testo);
    // A copy, not a reference, so that the vertices and position after the edit can be compared
    // with those before it.
    const Fondazione prima = F(5);
    ASSERT_EQ(g->Conferma(4, 3, testo), EsitoConferma::Accettato);
    EXPECT_EQ(F(5).Tipologia, testo);
    EXPECT_EQ(F(5).NumVertici, prima.NumVertici);
    EXPECT_EQ(F(5).Xg, prima.Xg);
    EXPECT_FLOAT_EQ(F(5).PesoSpecifico, 2400);
  }
  // The single letter x ends up as F, whereas foo is kept as typed apart from the capitals;
  // neither is refused.
  EXPECT_EQ(g->Conferma(0, 3, "x"), EsitoConferma::Accettato);
  EXPECT_EQ(F(1).Tipologia, "F");
  EXPECT_EQ(g->Conferma(0, 3, "foo"), EsitoConferma::Accettato);
  EXPECT_EQ(F(1).Tipologia, "FOO");
  // 1234 is a marker: the 2200 read afterwards can then come only from the pick in column 18, and
  // it also differs from the 2400 of material 1.
  F(1).PesoSpecifico = 1234;
  EXPECT_EQ(g->Conferma(0, 18, "3"), EsitoConferma::Accettato);
  EXPECT_FLOAT_EQ(F(1).PesoSpecifico, 2200);
}

TEST_F(Fondazioni_, CellLimits) {
  Con({{"1X", 1, 1, 2, 0.6f}});
  struct Caso {
    int colonna;
    const char* testo;
    EsitoConferma esito;
  };
  // The bounds themselves are refused: 100 and -100 fail where 99.999 and -99.99 pass. In column 6
  // a polygon of 3 vertices is refused, while 6 is accepted further down.
  const Caso casi[] = {{6, "3", EsitoConferma::Rifiutato},    {10, "100", EsitoConferma::Rifiutato},
                       {10, "99.999", EsitoConferma::Accettato}, {17, "-100", EsitoConferma::Rifiutato},
                       {17, "-99.99", EsitoConferma::Accettato}, {2, "2", EsitoConferma::Rifiutato},
                       {18, "5", EsitoConferma::Rifiutato},      {20, "40000", EsitoConferma::Rifiutato}};
  for (const Caso& k : casi) {
    SCOPED_TRACE(std::to_string(k.colonna) + " " + k.testo);
    EXPECT_EQ(g->Conferma(0, k.colonna, k.testo), k.esito);
  }
  EXPECT_FLOAT_EQ(F(1).Xg, 99.999f);
  EXPECT_EQ(F(1).CaricoGDistribuito, 0);
  // Angles are brought back within half a turn: 270 - 360 = -90, while 180 is kept as it is and
  // does not become -180.
  for (auto [testo, angolo] : {std::pair{"270", -90}, std::pair{"180", 180}}) {
    ASSERT_EQ(g->Conferma(0, 12, testo), EsitoConferma::Accettato);
    EXPECT_EQ(F(1).Angolo, angolo);
  }
  // Six vertices: the four corners stay, two more at the origin.
  const Vettore<Punto> prima = F(1).Vertici;
  ASSERT_EQ(g->Conferma(0, 6, "6"), EsitoConferma::Accettato);
  ASSERT_EQ(F(1).NumVertici, 6);
  std::vector<Punto> attesi = {prima(1), prima(2), prima(3), prima(4), {0, 0}, {0, 0}}, dopo;
  for (int k = 1; k <= 6; ++k) dopo.push_back(F(1).Vertici(k));
  // The comparison ignores the order of the vertices. Each match is erased, so the two vertices at
  // the origin need two separate entries in the result.
  for (const Punto& p : attesi) {
    auto it = std::find(dopo.begin(), dopo.end(), p);
    ASSERT_NE(it, dopo.end());
    dopo.erase(it);
  }
  // The "Dis." flag leaves the results valid; any other column puts them out of date.
  s().RisultatiStaticaNonValidi = false;
  ASSERT_EQ(g->Conferma(0, 1, "0"), EsitoConferma::Accettato);
  EXPECT_FALSE(s().RisultatiStaticaNonValidi);
  // The project still counts as modified, since the flag is stored with it even though no result
  // depends on it.
  EXPECT_TRUE(s().ProgettoModificato);
}

// Typing a side length on a polygon would lose its shape, hence the question. "No" must leave the
// whole record equal to the copy; "Si" replaces the six vertices by a rectangle with the typed Lx
// of 3.
TEST_F(Fondazioni_, PolygonEditAsksFirst) {
  Con({{"1X", 1, 1, 2, 0.6f}});
  FormaL(1);
  const Fondazione l = F(1);
  amb.ui.AggiungiRisposta("No");
  EXPECT_EQ(g->Conferma(0, 8, "3"), EsitoConferma::Rifiutato);
  EXPECT_EQ(F(1), l);
  amb.ui.AggiungiRisposta("Si");
  EXPECT_EQ(g->Conferma(0, 8, "3"), EsitoConferma::Accettato);
  EXPECT_TRUE(F(1).Rettangolare);
  EXPECT_EQ(F(1).NumVertici, 4);
  EXPECT_FLOAT_EQ(F(1).Lx, 3);
}

TEST_F(Fondazioni_, RowsAndSelection) {
  Con({{"1X", 0, 0, 1, 1}, {"1X", 2, 0, 2, 1}, {"2Y", 0, 2, 1, 2}});
  // None selected: -261 and nothing deleted; all selected: one default foundation, marked empty.
  c->EliminaSelezione();
  EXPECT_EQ(s().UltimoCodiceMostrato, -261);
  EXPECT_EQ(m().NumFondazioni(), 3);
  EXPECT_FALSE(c->Incolla());
  // Cancel: no row, no snapshot, the project as it was.
  s().AnnullaAttivo = true;
  // The undo position is compared after the cancelled command, so undo is switched on for this
  // part only.
  const int posizione = s().PosizioneAnnulla;
  s().ProgettoModificato = false;
  amb.ui.AggiungiRisposta("<annulla>");
  EXPECT_EQ(c->Aggiungi(0), 0);
  EXPECT_EQ(m().NumFondazioni(), 3);
  EXPECT_EQ(s().PosizioneAnnulla, posizione);
  EXPECT_FALSE(s().ProgettoModificato);
  s().AnnullaAttivo = false;

  // "Orientate secondo Y" alone: a square foundation in mode *at least one*, not in mode *all*.
  for (bool almenoUna : {true, false}) {
    CriteriScelti k;
    k.AlmenoUna = almenoUna;
    k.Criteri[16] = true;
    // Each run sets the selection afresh: F(1) is marked by the first pass and has to lose the
    // mark in the second. F(1) is 1 x 1, F(2) is longer along X and F(3) along Y.
    c->SelezionaConCriteri(k);
    EXPECT_EQ(F(1).Selezionato, almenoUna);
    EXPECT_FALSE(F(2).Selezionato);
    EXPECT_TRUE(F(3).Selezionato);
  }
  // Deleting every row never leaves the table empty: one foundation with Lx 0 stays as a
  // placeholder, and TabellaVuota tells it from a real one.
  for (Fondazione& f : m().Fondazioni) f.Selezionato = true;
  c->EliminaSelezione();
  EXPECT_EQ(m().NumFondazioni(), 1);
  EXPECT_TRUE(c->TabellaVuota);
  EXPECT_EQ(F(1).Lx, 0);
}

// With the scope left at its initial value, the commands reach the rows after the current one.
// Width means the side across the alignment: Ly on an X alignment, Lx on a Y one, so 0.8 from F(2)
// goes to F(3).Ly and F(4).Lx.
TEST_F(Fondazioni_, UnifyWidthCentroidsAndColumn) {
  Con({{"1X", 0, 0, 2, 0.5f}, {"2X", 0, 4, 2, 0.8f}, {"1X", 3, 0.2f, 2, 0.5f}, {"3Y", 5, 5, 0.6f, 3}}, 2);
  ASSERT_TRUE(c->UnificaLarghezza());
  EXPECT_FLOAT_EQ(F(1).Ly, 0.5f);  // before the current one
  EXPECT_FLOAT_EQ(F(3).Ly, 0.8f);
  EXPECT_FLOAT_EQ(F(4).Lx, 0.8f);
  // The vertices must follow the new width too, not just the stored side.
  EXPECT_NEAR(F(4).Vertici(3).X - F(4).Vertici(1).X, 0.8, 1e-6);

  s().Finestre().PosizioneFondazioni.RigaCorrente = 1;
  ASSERT_TRUE(c->UnificaBaricentri());
  EXPECT_FLOAT_EQ(F(3).Yg, 0);
  // F(3) is 0.8 wide since the first command, so its lower edge lies at 0 - 0.4 = -0.4 once the
  // centroid moves from 0.2 to 0.
  EXPECT_NEAR(F(3).Vertici(1).Y, -0.4, 1e-6);
  EXPECT_FLOAT_EQ(F(2).Yg, 4);  // another alignment

  // Column 6 does nothing; columns 8-12 from a polygon: -308.
  EXPECT_FALSE(c->UnificaColonna(6));
  FormaL(1);
  EXPECT_FALSE(c->UnificaColonna(8));
  EXPECT_EQ(s().UltimoCodiceMostrato, -308);
  c->Ambito = AmbitoUnifica::Tutte;
  // A rectangle is now the source, so the column can be copied. F(1) is within the scope, but its
  // polygon is skipped.
  s().Finestre().PosizioneFondazioni.RigaCorrente = 2;
  ASSERT_TRUE(c->UnificaColonna(8));
  EXPECT_FLOAT_EQ(F(4).Lx, 2);
  EXPECT_EQ(F(1).NumVertici, 6);  // the polygon is left as it is
}

// Under "Tutte le fondazioni" the width and the centroids reach every foundation in reach, those
// before the current one too, and the project is modified.
TEST_F(Fondazioni_, UnifyWidthAndCentroidsOverAllFoundations) {
  // Same foundations as in the test before, so the scope alone makes the difference: F(1), which
  // kept 0.5 there, now takes 0.8.
  Con({{"1X", 0, 0, 2, 0.5f}, {"2X", 0, 4, 2, 0.8f}, {"1X", 3, 0.2f, 2, 0.5f}, {"3Y", 5, 5, 0.6f, 3}}, 2);
  c->Ambito = AmbitoUnifica::Tutte;
  s().ProgettoModificato = false;
  ASSERT_TRUE(c->UnificaLarghezza());
  EXPECT_FLOAT_EQ(F(1).Ly, 0.8f);
  EXPECT_FLOAT_EQ(F(3).Ly, 0.8f);
  EXPECT_FLOAT_EQ(F(4).Lx, 0.8f);
  EXPECT_TRUE(s().ProgettoModificato);

  // Cleared again so that the second command has to set the flag by itself.
  s().ProgettoModificato = false;
  s().Finestre().PosizioneFondazioni.RigaCorrente = 3;
  ASSERT_TRUE(c->UnificaBaricentri());
  EXPECT_FLOAT_EQ(F(1).Yg, 0.2f);  // before the current one, on its alignment
  EXPECT_NEAR(F(1).Vertici(1).Y, 0.2 - 0.4, 1e-6);
  EXPECT_FLOAT_EQ(F(2).Yg, 4);  // another alignment
  EXPECT_TRUE(s().ProgettoModificato);
}

TEST_F(Fondazioni_, TypedCommands) {
  Con({{"1X", 1, 0, 2, 0.6f}, {"1X", 1, 3, 1, 0.6f}, {"1X", 1, 0, 2, 0.6f}, {"2Y", 0, 3, 0.6f, 3}, {"1X", 3.5f, 0, 1, 0.6f}});
  struct Caso {
    // The current row belongs to the case. STIRA on F(2) would leave 1 - 0.5 - 0.5 = 0 of its
    // length; F(3) cannot join F(2), which lies at y 3, nor F(4) on 2Y. There is no wall on 3X and
    // no wall 9. SPOSTA refuses a lone first part, yet takes a lone second one, ",0.25", further
    // down.
    int corrente;
    const char* parola;
    const char* testo;
  };
  // Refused: -1016, nothing changed.
  const Caso rifiutati[] = {{1, "SPOSTA", "0.40"},          {1, "SPOSTA", "0.40,"},      {2, "STIRA", "-0.50,-0.50"},
                            {3, "UNISCI", "2"},             {3, "UNISCI", "4"},          {1, "DIVIDI", "1"},
                            {1, "ALLINEAMENTO", "X1,1,0.60"}, {1, "ALLINEAMENTO", "1X,1,0"}, {1, "ALLINEAMENTO", "3X,1,0.60"},
                            {1, "CERCHIO", "0"},            {1, "LEGGI PARETE", "9"}};
  const Modello prima = m();
  for (const Caso& k : rifiutati) {
    SCOPED_TRACE(std::string(k.parola) + " " + k.testo);
    s().Finestre().PosizioneFondazioni.RigaCorrente = k.corrente;
    // Reset for each case, or the -1016 of the case before would let a silent refusal pass.
    s().UltimoCodiceMostrato = 0;
    EXPECT_FALSE(c->Esegui(k.parola, k.testo));
    EXPECT_EQ(s().UltimoCodiceMostrato, -1016);
    EXPECT_EQ(m(), prima);
  }
  s().Finestre().PosizioneFondazioni.RigaCorrente = 1;
  // Each number moves one end: F(1) spans 0 to 2, the start goes out to -0.15 and the end comes in
  // to 1.5. That gives a length of 1.65 and a centre at 0.675.
  ASSERT_TRUE(c->Esegui("STIRA", "+0.15,-0.50"));
  EXPECT_NEAR(F(1).Lx, 1.65, 1e-6);
  EXPECT_NEAR(F(1).Xg, 1 - 0.325, 1e-6);
  s().Finestre().PosizioneFondazioni.RigaCorrente = 3;
  // F(3) spans 0 to 2 and F(5) 3 to 4; the joined one covers the gap as well, 0 to 4, and F(5)
  // disappears.
  ASSERT_TRUE(c->Esegui("UNISCI", "5"));
  EXPECT_EQ(m().NumFondazioni(), 4);
  EXPECT_FLOAT_EQ(F(3).Lx, 4);
  EXPECT_FLOAT_EQ(F(3).Xg, 2);
  s().Finestre().PosizioneFondazioni.RigaCorrente = 4;
  // F(4) runs from y 1.5 to 4.5, so three equal parts are 1 long with centres at 2, 3 and 4. They
  // take rows 4 to 6, and row 4 stays current for the move below.
  ASSERT_TRUE(c->Esegui("DIVIDI", "3"));
  ASSERT_EQ(m().NumFondazioni(), 6);
  for (int i = 4; i <= 6; ++i) {
    EXPECT_NEAR(F(i).Ly, 1, 1e-6);
    EXPECT_NEAR(F(i).Yg, 2 + (i - 4), 1e-6);
  }
  ASSERT_TRUE(c->Esegui("SPOSTA", ",0.25"));
  EXPECT_FLOAT_EQ(F(4).Yg, 2.25f);
  // Every width grows from 0.6 to 0.8, measured across each foundation's own alignment.
  ASSERT_TRUE(c->Esegui("ALLARGA TUTTO", "+0.20"));
  EXPECT_NEAR(F(1).Ly, 0.8, 1e-6);
  EXPECT_NEAR(F(4).Lx, 0.8, 1e-6);
  // 0.8 - 0.9 would be negative: the command still returns true, but the width is left alone.
  ASSERT_TRUE(c->Esegui("ALLARGA FONDAZIONE", "-0.90"));
  EXPECT_NEAR(F(4).Lx, 0.8, 1e-6);
  s().Finestre().PosizioneFondazioni.RigaCorrente = 2;
  ASSERT_TRUE(c->Esegui("CERCHIO", "0.30"));
  EXPECT_EQ(F(2).NumVertici, 12);
  EXPECT_EQ(F(2).Tipologia, "P");

  // After "Elimina tutto" the alignment replaces the placeholder; the walls are joined.
  c->EliminaTutto();
  ASSERT_TRUE(c->Esegui("ALLINEAMENTO", "1X,1,0.60"));
  ASSERT_EQ(m().NumFondazioni(), 2);
  EXPECT_FALSE(c->TabellaVuota);
  EXPECT_NEAR(F(1).Xg - F(1).Lx / 2, 0, 1e-5);
  // The walls end at 3 and start again at 3.4; the foundations meet halfway, at 3.2.
  EXPECT_NEAR(F(1).Xg + F(1).Lx / 2, 3.2, 1e-5);
  EXPECT_NEAR(F(2).Xg + F(2).Lx / 2, 6, 1e-5);
  EXPECT_FLOAT_EQ(F(2).Ly, 0.6f);
  s().Finestre().PosizioneFondazioni.RigaCorrente = 1;
  m().Pareti(3).ConFondazione = true;
  ASSERT_TRUE(c->Esegui("LEGGI PARETE", "3"));
  EXPECT_EQ(F(1).Allineamento, "2Y");
  EXPECT_FLOAT_EQ(F(1).Ly, 6);
}

// F(1) at x 4 is 0.7 from the centre of wall 2 (4.7) and 2.5 from that of wall 1 (1.5), so it is
// labelled after wall 2. No wall stands on 5X, so F(2) gets an empty label.
TEST_F(Fondazioni_, LabelsFromTheNearestWall) {
  Con({{"1X", 4, 0.1f, 2, 0.6f}, {"5X", 0, 9, 1, 0.6f}});
  for (int i = 1; i <= m().NumPareti(); ++i) m().Pareti(i).ConFondazione = true;
  c->RiferisciSigla();
  EXPECT_EQ(F(1).Sigla, "M.2.1");
  EXPECT_EQ(F(2).Sigla, "");
}

}  // namespace
}  // namespace rasolt
