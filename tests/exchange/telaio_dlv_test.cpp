/*
 * Builds small frames with TelaioDLV and checks the nodes, bars and sections that come out. The
 * calls that work for a wall read the current wall and floor from W and F, so the tests set both
 * first. NodoA and AstaTra enter nodes and bars directly, for the tests of links, splitting, gaps
 * and releases that need exact positions. Nodes, bars and sections are referred to by index,
 * counted from 1 in order of creation, and many expectations rest on that order.
 */
#include "exchange/telaio_dlv.h"

#include <gtest/gtest.h>

#include <string>

#include "model/geometria_elemento.h"
#include "exchange/modello_prova.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

// A session whose model has `piani` floors and, on floor 1, the walls the test adds.
class TelaioProva : public ::testing::Test {
 protected:
  // Two floors serve all the tests; the corner level test is the one that puts its wall on floor
  // 2.
  void SetUp() override { test::ModelloVuoto(m(), 2); }
  Modello& m() { return amb.s().modello; }
  Sessione& s() { return amb.s(); }
  int Parete(int piano, const std::string& tipo, const std::string& allineamento, float x, float y, float lx, float ly) {
    return test::AggiungiParete(m(), piano, tipo, allineamento, x, y, lx, ly);
  }
  // Uses NuovoNodo instead of AggiungiNodo, so neither W nor F has to be set.
  int NodoA(TelaioDLV& t, float x, float y, float z, const std::string& vincolo = kNodoLibero) {
    Nodo n;
    n.X = x;
    n.Y = y;
    n.Z = z;
    n.Vincolo = vincolo;
    n.Nome = "N";
    return t.NuovoNodo(n);
  }
  int AstaTra(TelaioDLV& t, int i, int j, const std::string& nome) {
    Asta a;
    a.Nome = nome;
    a.NodoI = i;
    a.NodoJ = j;
    // Both ends start as kIncastro, so a release found later was put there by the method under
    // test.
    a.VincoloI = a.VincoloJ = kIncastro;
    a.Sezione = t.NuovaSezione(Sezione{1, "s", 1, 1, 0, 0});
    return t.NuovaAsta(a);
  }

  test::Ambiente amb;
};

TEST_F(TelaioProva, NodesWithinOneCentimetreAreOneNodeAndMasterNodesAreSkippedIn3D) {
  const int w = Parete(1, "M", "1X", 2, 0, 1, 0.3f);
  TelaioDLV t(s(), false);
  t.W = w;
  t.F = 1;
  bool trovato = true;
  const int a = t.AggiungiNodo(0, 0, 0, trovato);
  EXPECT_FALSE(trovato);
  // The name is made of the wall type, the wall's number on its floor and the floor.
  EXPECT_EQ(t.Nodi(a).Nome, "M.1.1");
  EXPECT_EQ(t.Nodi(a).Vincolo, "111111");
  struct Caso {
    float x, y, z;
    bool stesso;
  };
  // A gap of 0.01 m still gives the same node, 0.011 m a new one. A new frame for each case keeps
  // nodes of the earlier cases from being matched.
  for (const Caso& c : {Caso{0, 0, 0.01f, true}, Caso{0, 0, 0.011f, false}, Caso{0, 0, 3, false}}) {
    TelaioDLV u(s(), false);
    u.W = w;
    u.F = 1;
    u.AggiungiNodo(0, 0, 0, trovato);
    u.AggiungiNodo(c.x, c.y, c.z, trovato);
    EXPECT_EQ(trovato, c.stesso) << c.z;
  }
  // A rigid floor's master node is never shared in 3D; in 2D it is.
  for (bool d2 : {false, true}) {
    TelaioDLV u(s(), d2);
    u.W = w;
    u.F = 1;
    Nodo g;
    g.Nome = "G.1";
    // The master node keeps its default coordinates, so the search at 0, 0, 0 meets it and the 2D
    // or 3D rule decides.
    u.NuovoNodo(g);
    u.AggiungiNodo(0, 0, 0, trovato);
    EXPECT_EQ(trovato, d2);
  }
}

TEST_F(TelaioProva, NewElementEndsOnTheFoundationLevelAreFixed) {
  const int maschio = Parete(1, "M", "1X", 2, 0, 1, 0.3f);
  const int sottofinestra = Parete(1, "F", "1X", 4, 0, 1, 0.3f);
  TelaioDLV t(s(), false);
  t.F = 1;
  t.W = maschio;
  const int a = t.AggiungiNodoElemento(0, 0, 3);
  EXPECT_EQ(t.Nodi(a).Piano, 1);
  // In these codes 1 leaves a movement free and 0 holds it; the third digit is the vertical one.
  // Above the foundation level an element's node is partly held, and in 2D the code is a different
  // one.
  EXPECT_EQ(t.Nodi(a).Vincolo, "111001");
  t.W = sottofinestra;
  const int b = t.AggiungiNodoElemento(5, 0, 0);
  // The node belongs to floor 0 although F is 1, because its level is that of the foundation; all
  // six digits are then 0.
  EXPECT_EQ(t.Nodi(b).Piano, 0);
  EXPECT_EQ(t.Nodi(b).Vincolo, "000000");
  TelaioDLV u(s(), true);
  u.F = 1;
  u.W = maschio;
  EXPECT_EQ(u.Nodi(u.AggiungiNodoElemento(0, 0, 3)).Vincolo, "101000");
}

TEST_F(TelaioProva, RigidLinksSkipFixedNodesAndAreTrimmedAgainstEarlierLinks) {
  TelaioDLV t(s(), false);
  const int a = NodoA(t, 0, 0, 3), b = NodoA(t, 4, 0, 3), c = NodoA(t, 1, 0, 3), fisso = NodoA(t, 9, 9, 0, kIncastro);
  // Index 0 means that no bar was made, so callers cannot use the result as a bar without testing
  // it.
  EXPECT_EQ(t.AggiungiCollegamentoRigido(a, fisso, "1x", false), 0);
  EXPECT_EQ(t.Aste.Conteggio(), 0);
  const int ac = t.AggiungiCollegamentoRigido(a, c, " 1x ", false);
  ASSERT_EQ(ac, 1);
  // The frame name is stored without outer blanks and in capitals, whatever the caller passes.
  EXPECT_EQ(t.Aste(ac).Telaio, "1X");
  EXPECT_EQ(t.Sezioni(t.Aste(ac).Sezione).Nome, "Sez. Rigida");
  const int ab = t.AggiungiCollegamentoRigido(a, b, "1X", true);
  ASSERT_EQ(ab, 2);
  // The link asked for runs from x = 0 to 4, but a to c already covers 0 to 1. The new bar
  // therefore starts at c and covers 1 to 4.
  EXPECT_EQ(t.Aste(ab).NodoI, c);
  EXPECT_EQ(t.Aste(ab).NodoJ, b);
  EXPECT_TRUE(t.Aste(ab).SconnessioneVerticale);
  // a to b again is trimmed at both ends to c-c and removed.
  EXPECT_EQ(t.AggiungiCollegamentoRigido(a, b, "1X", false), 0);
  EXPECT_EQ(t.Aste.Conteggio(), 2);
}

TEST_F(TelaioProva, SplittingInsideTheRigidZoneMakesTheFirstPartRigid) {
  Parete(1, "M", "1X", 2, 0, 1, 0.3f);
  m().Allineamenti.Ridimensiona(1);
  m().Allineamenti(1).Nome = "1X";
  TelaioDLV t(s(), false);
  const int i = NodoA(t, 0, 0, 3), j = NodoA(t, 4, 0, 3), n = NodoA(t, 1, 0, 3);
  const int k = AstaTra(t, i, j, "S.1.1");
  t.Aste(k).Telaio = "1X";
  // The rigid zone reaches x = 1.5 and the split is at x = 1, so the whole first part lies inside
  // it. That part becomes a rigid bar with no zone left, and the second keeps 1.5 - 1 = 0.5.
  t.Aste(k).ZonaRigidaIXZ = 1.5f;
  t.Aste(k).VincoloJ = "110000";
  t.SpezzaAsta(k, n);
  ASSERT_EQ(t.Aste.Conteggio(), 2);
  EXPECT_TRUE(t.Aste(1).InfinitamenteRigida);
  EXPECT_EQ(t.Aste(1).ZonaRigidaIXZ, 0);
  // The old bar keeps its index and is shortened to end at n; the rest is added at the end with
  // \":1\" after the old name.
  EXPECT_EQ(t.Aste(1).NodoJ, n);
  EXPECT_EQ(t.Aste(2).Nome, "S.1.1:1");
  EXPECT_EQ(t.Aste(2).NodoI, n);
  EXPECT_EQ(t.Aste(2).NodoJ, j);
  EXPECT_FLOAT_EQ(t.Aste(2).ZonaRigidaIXZ, 0.5f);
  // The rigid part needs a section of its own, or the change would also stiffen the second part.
  EXPECT_NE(t.Aste(2).Sezione, t.Aste(1).Sezione);

  // A node half a millimetre from an end splits nothing; one in the middle splits.
  TelaioDLV u(s(), false);
  const int a = NodoA(u, 0, 0, 3), b = NodoA(u, 4, 0, 3), vicino = NodoA(u, 0.0005f, 0, 3), mezzo = NodoA(u, 2, 0, 3);
  u.Aste(AstaTra(u, a, b, "S.1.1")).Telaio = "1X";
  u.SpezzaAstePassanti(vicino);
  EXPECT_EQ(u.Aste.Conteggio(), 1);
  u.SpezzaAstePassanti(mezzo);
  EXPECT_EQ(u.Aste.Conteggio(), 2);
  // The split is recorded in AsteSpezzate too; the refused one at the end node left no bar behind.
  EXPECT_EQ(u.AsteSpezzate.Conteggio(), 1);
}

TEST_F(TelaioProva, SectionsOfRectangularAndPolygonalPiers) {
  // Two walls come first so that the tested one is the third of its floor, as the 3 in M.3.1 and
  // Sez_3 shows.
  Parete(1, "M", "1X", 1, 0, 1, 0.3f);
  Parete(1, "M", "1X", 2, 0, 1, 0.3f);
  const int w = Parete(1, "M", "1X", 4, 0, 2.5f, 0.3f);
  TelaioDLV t(s(), false);
  t.W = w;
  t.F = 1;
  Asta a;
  a.Verticale = true;
  t.MaterialeEsportato(3) = 3;
  t.CreaSezioneParete(t.NuovaAsta(a), 0.3f, 2.5f);
  EXPECT_EQ(t.Aste(1).Nome, "M.3.1");
  EXPECT_EQ(t.Sezioni(t.Aste(1).Sezione).Nome, "0.30 x 2.50  (M.3.1)");
  EXPECT_EQ(t.Sezioni(1).Tipo, 1);
  EXPECT_FALSE(t.PareteNonRettangolare);

  // A five-vertex pier: polygon section and its file, relative to the centroid in cm.
  rasolt::Parete& p = m().Pareti(w);
  p.NumVertici = 5;
  p.Vertici = Vettore<Punto>::Di({{3, 0}, {3, 1}, {4, 1.5f}, {5, 1}, {5, 0}});
  p.QuoteVertici = Vettore<float>(5);
  AggiornaGeometriaParete(p, false, false, false);
  ASSERT_FALSE(p.Rettangolare);
  s().NomeProgetto = "Casa";
  Asta b;
  t.CreaSezioneParete(t.NuovaAsta(b), 0.3f, 2.5f);
  // The number in the name is the wall's 3, not the section's index 2.
  EXPECT_EQ(t.Sezioni(2).Nome, "<Sez_3>");
  EXPECT_EQ(t.Sezioni(2).Tipo, 0);
  EXPECT_TRUE(t.PareteNonRettangolare);
  const auto righe = test::Righe(test::LeggiByte(t.CartellaProgettiDLV + "Casa/Sez_3.sez"));
  // Six lines: the vertex count 5 and then as many lines as there are vertices.
  ASSERT_EQ(righe.size(), 6u);
  EXPECT_EQ(righe[0], "5");
}

TEST_F(TelaioProva, FoundationBeamsWithoutAFoundationAndTheGapsBetweenThem) {
  const int w = Parete(1, "M", "1X", 2, 0, 1, 0.3f);
  m().Allineamenti.Ridimensiona(1);
  m().Allineamenti(1).Nome = "1X";
  m().Allineamenti(1).Linee.Ridimensiona(2);
  m().Allineamenti(1).Linee(1) = Linea{0, 1, 0, 0};
  TelaioDLV t(s(), false);
  t.W = w;
  t.F = 1;
  const int k = t.AggiungiTraveFondazione();
  const Sezione& z = t.Sezioni(t.Aste(k).Sezione);
  EXPECT_EQ(t.Aste(k).Nome, "Z.1.1");
  // Without a foundation the beam falls back on a section 100 cm wide and 50 cm high, stored in
  // metres. The offset of -0.25 is half the height, downwards.
  EXPECT_EQ(z.Nome, "FOND. 100x50");
  EXPECT_EQ(z.Base, 1);
  EXPECT_EQ(z.Altezza, 0.5f);
  EXPECT_EQ(t.Aste(k).ScostamentoZI, -0.25f);
  EXPECT_EQ(t.Aste(k).Suola, 1);
  EXPECT_TRUE(t.Aste(k).InfinitamenteRigida);
  // Emptied so that the three beams below take indices 1 to 3 and the gap bars 4 and 5.
  t.Aste.Svuota();

  // Beams 0-1, 1.5-2.5 and 3.1-4 along 1X: the 0.5 m gap is filled rigid, the 0.6 m one not.
  const float x[] = {0, 1, 1.5f, 2.5f, 3.1f, 4};
  int nodi[6];
  for (int i = 0; i < 6; ++i) nodi[i] = NodoA(t, x[i], 0, 0, "001110");
  for (int i = 0; i < 6; i += 2) {
    const int b = AstaTra(t, nodi[i], nodi[i + 1], "Z.1.1");
    t.Aste(b).Telaio = "1X";
  }
  t.SpezzaTraviFondazione();
  // Three beams plus two fillers: both gaps are closed, and their length decides only whether the
  // filler is rigid. The limit lies between 0.5 m, still rigid, and 0.6 m.
  ASSERT_EQ(t.Aste.Conteggio(), 5);
  EXPECT_EQ(t.CercaAstaTraNodi(nodi[1], nodi[2]), 4);
  EXPECT_TRUE(t.Aste(4).InfinitamenteRigida);
  EXPECT_EQ(t.CercaAstaTraNodi(nodi[3], nodi[4]), 5);
  EXPECT_FALSE(t.Aste(5).InfinitamenteRigida);
}

TEST_F(TelaioProva, VerticalReleasesAtFlaggedNodes) {
  // One flagged link: the release is set, then taken off again.
  TelaioDLV t(s(), false);
  const int n = NodoA(t, 0, 0, 3), a = NodoA(t, 1, 0, 3);
  t.Nodi(n).SconnessioneVerticale = true;
  // The bar runs from a to n, so the flagged node is its J end and the release is expected in
  // VincoloJ.
  t.Aste(AstaTra(t, a, n, "K.")).SconnessioneVerticale = true;
  t.ImpostaSconnessioniVerticali();
  // Only the third digit changes, the vertical one; the later call undoes it because the node has
  // no other bar to hold it vertically.
  EXPECT_EQ(t.Aste(1).VincoloJ, "001000");
  t.RipristinaContinuitaVerticale();
  EXPECT_EQ(t.Aste(1).VincoloJ, "000000");

  // Three flagged links: two get the release and keep it.
  TelaioDLV u(s(), false);
  const int c = NodoA(u, 0, 0, 3);
  u.Nodi(c).SconnessioneVerticale = true;
  for (float x : {1.0f, 2.0f, 3.0f}) u.Aste(AstaTra(u, NodoA(u, x, 1, 3), c, "K.")).SconnessioneVerticale = true;
  u.ImpostaSconnessioniVerticali();
  u.RipristinaContinuitaVerticale();
  EXPECT_EQ(u.Aste(1).VincoloJ, "001000");
  EXPECT_EQ(u.Aste(2).VincoloJ, "001000");
  // The third bar stays continuous, so the node keeps a vertical hold and the other two releases
  // can remain.
  EXPECT_EQ(u.Aste(3).VincoloJ, "000000");
}

TEST_F(TelaioProva, CornerLevelsIgnoreTheExplodedView) {
  m().Piani(0).Altezza = 1;
  m().Piani(1).Altezza = 3;
  // Slab thickness is in centimetres while the heights are in metres, so 20 adds 0.2.
  m().Piani(1).SpessoreSolaio = 20;
  const int w = Parete(2, "M", "1X", 2, 0, 1, 0.3f);
  m().Pareti(w).HBase = 0;
  m().Pareti(w).HInizio = 2.8f;
  m().Pareti(w).HFine = 3.0f;
  m().Piani(2).QuotaEsplosa = 100;
  TelaioDLV t(s(), false);
  t.W = w;
  t.F = 2;
  // Storey 1 (3 m + 0.20 m slab) above the foundation level's 1 m.
  EXPECT_FLOAT_EQ(t.CalcolaQuotaVertice(1), 1 + 3.2f + 2.8f);
  EXPECT_FLOAT_EQ(t.CalcolaQuotaVertice(3), 1 + 3.2f + 3.0f);
}

}  // namespace
}  // namespace rasolt
