/*
 * Checks the table of alignments, built by ElaboraAllineamenti from the names carried by walls and
 * foundations, and the functions that read such names. A name gives a direction, and each entry of
 * the table holds one line per floor in that direction. LeggiListaAllineamenti looks names up in
 * the table, so ElaboraAllineamenti runs before it. The models are made of bare elements with a
 * name and a position.
 */
#include "model/allineamenti_calcolo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/edificio_prova.h"
#include "model/geometria.h"

namespace rasolt {
namespace {

using test::AggiungiFondazione;
using test::AggiungiParete;

TEST(AllineamentiCalcolo, NomiAccettatiEDirezione) {
  struct Caso {
    const char* nome;
    bool valido;
    double direzione;
  };
  // X starts from 0 degrees and Y from 90, and a number after the letter is added: \"1Y30\" gives
  // 120. The direction is worked out for refused names as well, so \"X1\" gives 1 and \"0Y\" gives
  // 90; callers have to test validity separately.
  const Caso casi[] = {
      {"1X", true, 0},      {"12Y", true, 90},   {"3X30", true, 30},  {"2X-15", true, -15},
      {"2Y", true, 90},     {"1Y30", true, 120}, {"4XY", true, 90},   {"1x", false, 0},
      {"X1", false, 1},     {"0Y", false, 90},   {"A", false, 0},     {"", false, 0},
      {"-1X", false, 0},    {"1E999X", false, 0},
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(NomeAllineamentoValido(c.nome), c.valido) << c.nome;
    EXPECT_EQ(DirezioneAllineamento(c.nome), c.direzione) << c.nome;
  }
}

// The line of floor k of the entry named `nome` passes through (x, y) with the entry's direction.
void ControllaLinea(const Modello& m, const std::string& nome, int k, float x, float y) {
  for (const Allineamento& a : m.Allineamenti) {
    if (a.Nome != nome) continue;
    const Linea attesa = CalcolaRettaPerPuntoAngolo(Punto{x, y}, DirezioneAllineamento(nome));
    EXPECT_EQ(a.Linee(k), attesa) << nome << " piano " << k;
    return;
  }
  // Reached when the table has no entry of that name, which would otherwise pass unnoticed.
  ADD_FAILURE() << "manca " << nome;
}

TEST(AllineamentiCalcolo, UnaLineaPerPianoDalPrimoElementoCheNePortaIlNome) {
  Modello m;
  test::PreparaEdificio(m, 3);
  AggiungiParete(m, 1, {"1X", 2, 0.5f});
  AggiungiParete(m, 1, {"1X", 9, 0.7f});
  // Refused as a name, so it makes no entry; \"1X \" with its blank is accepted below and counts
  // as another alignment.
  AggiungiParete(m, 1, {"1x", 0, 0});
  AggiungiParete(m, 2, {"1X", 4, 1});
  AggiungiParete(m, 2, {"1X ", 5, 2});
  AggiungiParete(m, 3, {"3X30", 1, 1});
  AggiungiFondazione(m, {"5Y", 6, 7});
  AggiungiFondazione(m, {"3X30", 8, 8});

  ElaboraAllineamenti(m);
  std::vector<std::string> nomi;
  for (const Allineamento& a : m.Allineamenti) nomi.push_back(a.Nome);
  // Entries follow the order in which names are first met, walls before foundations.
  EXPECT_EQ(nomi, (std::vector<std::string>{"1X", "1X ", "3X30", "5Y"}));

  ControllaLinea(m, "1X", 0, 2, 0.5f);  // no foundation: the wall that made the entry
  ControllaLinea(m, "1X", 1, 2, 0.5f);
  // Floor 2 has a 1X wall of its own at (4, 1). Floor 3 has none and goes back to the wall that
  // made the entry, at (2, 0.5).
  ControllaLinea(m, "1X", 2, 4, 1);
  ControllaLinea(m, "1X", 3, 2, 0.5f);
  // On floor 0 the foundation decides, although a wall of floor 3 made the entry.
  ControllaLinea(m, "3X30", 0, 8, 8);
  ControllaLinea(m, "3X30", 3, 1, 1);
  ControllaLinea(m, "3X30", 1, 1, 1);
  for (int k = 0; k <= 3; ++k) ControllaLinea(m, "5Y", k, 6, 7);
  EXPECT_EQ(m.Allineamenti(4).Linee.Fine(), 3);

  // Rebuilding starts from an empty table.
  m.Pareti(1).Allineamento = "q";
  m.Pareti(2).Allineamento = "q";
  m.Pareti(4).Allineamento = "q";
  ElaboraAllineamenti(m);
  EXPECT_EQ(m.NumAllineamenti(), 3);
}

std::vector<std::string> Lista(const Modello& m, const std::string& maglia, int16_t& conta) {
  Vettore0<std::string> nomi;
  LeggiListaAllineamenti(m, maglia, conta, nomi);
  return {nomi.begin(), nomi.end()};
}

TEST(AllineamentiCalcolo, LaMagliaSiDivideInNomiInteriDellaTabella) {
  Modello m;
  test::PreparaEdificio(m, 1);
  for (const char* nome : {"1X", "2Y", "3X", "11X", "4Y"}) AggiungiParete(m, 1, {nome});
  ElaboraAllineamenti(m);

  struct Caso {
    const char* maglia;
    std::vector<std::string> nomi;  // element 0 first
  };
  // Element 0 repeats the last name found and the names themselves start at 1. Words not in the
  // table, such as 7X or a lone X, are dropped. A text of a single word gives an empty list, even
  // when the word is in the table.
  const Caso casi[] = {
      {"1X 2Y 3X", {"3X", "1X", "2Y", "3X"}},
      {"  1X  2Y   3X  4Y ", {"4Y", "1X", "2Y", "3X", "4Y"}},
      {"11X 7X 1 X 2Y", {"2Y", "11X", "2Y"}},
      {"1X", {""}},
      {"", {""}},
      {"zz qq", {""}},
  };
  for (const Caso& c : casi) {
    // Starts at -1 so that a count left unwritten is noticed; the expected count leaves out
    // element 0.
    int16_t conta = -1;
    EXPECT_EQ(Lista(m, c.maglia, conta), c.nomi) << c.maglia;
    EXPECT_EQ(conta, static_cast<int16_t>(c.nomi.size() - 1)) << c.maglia;
  }

  // A name is never taken for a part of another: only 11X is in the table.
  Modello solo;
  test::PreparaEdificio(solo, 1);
  AggiungiParete(solo, 1, {"11X"});
  ElaboraAllineamenti(solo);
  int16_t conta = 0;
  EXPECT_EQ(Lista(solo, "1X 11X  X", conta), (std::vector<std::string>{"11X", "11X"}));
}

}  // namespace
}  // namespace rasolt
