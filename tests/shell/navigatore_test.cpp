/*
 * Checks the navigator tree from its file to the action a node starts. LeggiNavigatore turns the
 * file into nodes, ChiaveNodo and ChiaveGenitore derive the keys that tie a node to its parent,
 * and AzioneNodo picks the action from the node's fields and two window numbers. Which branches
 * are open is kept in a separate small file. One test reads the tree shipped with the program, so
 * a change to that data can break it.
 */
#include "shell/navigatore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/finestre.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

TEST(Navigatore, NodeTextSplitsAtTheFirstBar) {
  const struct {
    const char* testo;
    const char* comando;
    const char* didascalia;
  } casi[] = {
      {"%MO|Ottimizza allineamenti", "%MO", "Ottimizza allineamenti"},
      {"Salva progetto", "", "Salva progetto"},
      {"|Solo didascalia", "", "Solo didascalia"},
      {"%ES|Sposta|bis", "%ES", "Sposta|bis"},
  };
  for (const auto& c : casi) {
    // The "x" makes sure that a text without a bar clears the command instead of leaving the old
    // one.
    std::string comando = "x", didascalia;
    DividiTestoNodo(c.testo, comando, didascalia);
    EXPECT_EQ(comando, c.comando) << c.testo;
    EXPECT_EQ(didascalia, c.didascalia) << c.testo;
  }
}

TEST(Navigatore, TreeFileGivesNodesAndKeys) {
  test::CartellaTemporanea d;
  // Items run over lines as the item reader takes them; the last node is cut short.
  test::ScriviByte(d / "n.txt",
                   "3\r\n1001,0,0,0,\"Standard\",-1,0,0,0,0\r\n1107,1,7,3,\"Salva progetto\",-1,1001,1,0,-1\r\n"
                   "1900,0,0,0,\"Gruppo\",-1,0,0,0,0\r\n1902,0,0,0,\"Pareti\",0,1900,1,0,0\r\n33,0,0,0\r\n"
                   "\"%MO|Ottimizza\",-1,1900,1902,1,3\r\n40,0,0");
  // The opening 3 does not limit the nodes: five come back, and the sixth, cut after three items,
  // is dropped. The three items after the enabled flag place a node: 0,0,0 is level 1, 1001,1,0 is
  // level 2 under 1001, and 1900,1902,1 is level 3 under 1902. The last item is the window.
  const std::vector<NodoNavigatore> nodi = LeggiNavigatore(d / "n.txt");
  ASSERT_EQ(nodi.size(), 5u);
  EXPECT_EQ(ChiaveNodo(nodi[0]), "Liv1_1001");
  EXPECT_EQ(ChiaveGenitore(nodi[0]), "");
  EXPECT_EQ(ChiaveNodo(nodi[1]), "Liv2_1107");
  EXPECT_EQ(ChiaveGenitore(nodi[1]), "Liv1_1001");
  EXPECT_EQ(nodi[1].Barra, 1);
  EXPECT_EQ(nodi[1].Pulsante, 7);
  EXPECT_EQ(nodi[1].Finestra, -1);
  EXPECT_FALSE(nodi[3].Abilitato);
  EXPECT_EQ(ChiaveNodo(nodi[4]), "Liv3_33");
  EXPECT_EQ(ChiaveGenitore(nodi[4]), "Liv2_1902");
  EXPECT_EQ(nodi[4].Comando, "%MO");
  EXPECT_EQ(nodi[4].Testo, "Ottimizza");
  EXPECT_EQ(NumeroDaChiave("Liv3_33"), 33);
  // A key with no digits after the underscore gives 0 and no error.
  EXPECT_EQ(NumeroDaChiave("Liv3_"), 0);
  // A missing tree file is an error, whereas a missing expansion file only gives an empty result.
  EXPECT_EQ(test::NumeroErroreDi([&] { LeggiNavigatore(d / "manca.txt"); }), ErrFileNonTrovato);
}

TEST(Navigatore, ShippedTreeHoldsEveryToolbarAndTheWallCommand) {
  const std::vector<NodoNavigatore> nodi = LeggiNavigatore(std::string(RASOLT_SHIPPED_DATA) + "/Files/Navigatore_Rsl.txt");
  // Eight places let bars 1 to 7 be used directly as indexes; place 0 stays unused.
  int barre[8] = {};
  for (const NodoNavigatore& n : nodi)
    if (n.Barra >= 1 && n.Barra <= 7) ++barre[n.Barra];
  for (int b = 1; b <= 7; ++b) EXPECT_GT(barre[b], 5) << b;
  // Nodes are found by number and not by position, so the tree file can be reordered.
  const auto nodo33 = std::find_if(nodi.begin(), nodi.end(), [](const NodoNavigatore& n) { return n.Numero == 33; });
  // Must stop the test here: the iterator is dereferenced below, which end() does not allow.
  ASSERT_NE(nodo33, nodi.end());
  EXPECT_EQ(nodo33->Comando, "%MO");
  EXPECT_EQ(nodo33->Finestra, FinPareti);
  // The project window's and the walls window's commands, and the limit states on the drawing
  // window active last.
  const struct {
    int16_t numero;
    const char* comando;
    int16_t finestra;
  } attesi[] = {{17, "F4", FinProgetto},  {170, "+F4", FinProgetto}, {203, "%GM", FinProgetto}, {35, "%OH", FinPareti},
                {37, "%OC", FinPareti},   {208, "", -2},             {212, "", -2}};
  for (const auto& a : attesi) {
    const auto n = std::find_if(nodi.begin(), nodi.end(), [&](const NodoNavigatore& x) { return x.Numero == a.numero; });
    ASSERT_NE(n, nodi.end()) << a.numero;
    EXPECT_EQ(n->Comando, a.comando) << a.numero;
    EXPECT_EQ(n->Finestra, a.finestra) << a.numero;
  }
}

TEST(Navigatore, ExpandedStateStopsAtAShortFile) {
  test::CartellaTemporanea d;
  // No file gives an empty optional; a short one gives the states read so far with Completo false.
  EXPECT_FALSE(LeggiStatoEspansione(d / "TV_Personal.txt", 3).has_value());
  ScriviStatoEspansione(d / "TreeView.txt", {true, false, true});
  // One line for each branch, counted from 1, with -1 for open and 0 for closed.
  EXPECT_EQ(test::LeggiByte(d / "TreeView.txt"), "1,-1\r\n2,0\r\n3,-1\r\n");
  auto s = LeggiStatoEspansione(d / "TreeView.txt", 3);
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->Completo);
  EXPECT_EQ(s->Espansi, (std::vector<bool>{true, false, true}));
  // Five are asked for and three stored: the three are kept, and Completo reports the shortage.
  s = LeggiStatoEspansione(d / "TreeView.txt", 5);
  EXPECT_FALSE(s->Completo);
  EXPECT_EQ(s->Espansi.size(), 3u);
  test::ScriviByte(d / "x.txt", "1,-1\r\n2,zz\r\n3,0\r\n");
  s = LeggiStatoEspansione(d / "x.txt", 3);
  EXPECT_FALSE(s->Completo);
  EXPECT_EQ(s->Espansi, std::vector<bool>{true});
}

TEST(Navigatore, WhatANodeDoes) {
  using T = AzioneNavigatore::Tipo;
  // Fields left at 0 or empty count as not set, so each check names just those that decide its
  // action.
  const auto nodo = [](int16_t numero, int16_t barra = 0, int16_t pulsante = 0, int16_t finestra = 0, std::string comando = {}) {
    NodoNavigatore n;
    n.Numero = numero;
    n.Barra = barra;
    n.Pulsante = pulsante;
    n.Finestra = finestra;
    n.Comando = std::move(comando);
    return n;
  };
  EXPECT_EQ(AzioneNodo(nodo(1107, 1, 7), FinProgetto, FinProgetto).tipo, T::Pulsante);
  const AzioneNavigatore muri = AzioneNodo(nodo(33, 0, 0, 3, "%MO"), FinPareti, FinProgetto);
  EXPECT_EQ(muri.tipo, T::Comando);
  EXPECT_EQ(muri.finestra, FinPareti);
  EXPECT_EQ(muri.comando, "%MO");
  // Window -1 leaves the target to the window in use: the same command cannot run in the slabs
  // window but runs in the foundations one.
  EXPECT_EQ(AzioneNodo(nodo(62, 0, 0, -1, "%ET"), FinSolai, FinSolai).tipo, T::NonEseguibile);
  EXPECT_EQ(AzioneNodo(nodo(62, 0, 0, -1, "%ET"), FinFondazioni, FinFondazioni).finestra, FinFondazioni);
  // With neither a bar nor a command, the button number is read as a column of the given window.
  const AzioneNavigatore colonna = AzioneNodo(nodo(500, 0, 4, 3), FinPareti, FinProgetto);
  EXPECT_EQ(colonna.tipo, T::Colonna);
  EXPECT_EQ(colonna.colonna, 4);
  // These nodes carry nothing but their number, which alone selects the action: 40 gives the key
  // O, 210 column 2, 216 the recent information. An unknown number such as 999 does nothing.
  EXPECT_EQ(AzioneNodo(nodo(40), FinPareti, 1).tasto, 'O');
  EXPECT_EQ(AzioneNodo(nodo(210), 0, 1).colonna, 2);
  EXPECT_EQ(AzioneNodo(nodo(216), 0, 1).tipo, T::InfoRecenti);
  EXPECT_EQ(AzioneNodo(nodo(999), 0, 1).tipo, T::Nessuna);
  // The same node as in the first check, so the disabled flag alone makes the difference.
  NodoNavigatore spento = nodo(1107, 1, 7);
  spento.Abilitato = false;
  EXPECT_EQ(AzioneNodo(spento, 1, 1).tipo, T::Nessuna);
}

TEST(Navigatore, FontSizes) {
  // Shrinking stops at the standard size, 10 with the flag set and 8 without; growing takes 10 to
  // 12 and stops at 48.
  EXPECT_EQ(CaratteriRidotti(8, false), 8);
  EXPECT_EQ(CaratteriRidotti(12, true), 10);
  EXPECT_EQ(CaratteriRidotti(10, true), 10);
  EXPECT_EQ(CaratteriIngranditi(48), 48);
  EXPECT_EQ(CaratteriIngranditi(10), 12);
  EXPECT_EQ(CaratteriStandard(true), 10);
  EXPECT_EQ(CaratteriStandard(false), 8);
}

}  // namespace
}  // namespace rasolt
