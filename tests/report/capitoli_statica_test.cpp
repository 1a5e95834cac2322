/*
 * Writes small numeric group files for a little building, prints the chosen report chapters and
 * compares exact rows with the input. Gruppo stores the records of one group, with a floor number
 * or -1 where the tests use one file for the building. Relazione returns the raw RTF bytes, needed
 * to check bold, colour and row breaks; Stampato returns the printed lines, enough for table
 * contents. The model and the settings must be in place before either call, and both persist
 * through a test, so a later step changes only what it rewrites.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/edificio_prova.h"
#include "model/file_gruppi.h"
#include "platform/cartelle.h"
#include "platform/numeri.h"
#include "analysis/verifiche.h"
#include "report/capitoli.h"
#include "report/convenzioni_capitoli.h"
#include "report/relazione.h"
#include "supporto/controllo_rtf.h"
#include "supporto/supporto.h"
#include "report/capitoli_prova.h"

namespace rasolt {
namespace {

using test::Contiene;
using test::Ha;
using test::Inizia;
using test::LeggiByte;
using test::ScriviByte;

using test::Record;
using test::Zeri;

// The result chapters of a small building over group files written by the test.
using CapitoliStatica = test::CapitoliProva;

TEST_F(CapitoliStatica, LoadsFromAboveOfAOneStoreyBuildingWithoutThem) {
  Parete();
  Parete();
  // One record of 13 values per wall, in wall order. With all of them zero the chapter must print
  // the notice in place of the table, so the heading has to be absent as well.
  Gruppo("12", 1, Zeri(13) + Zeri(13));
  const std::string byte = Relazione({12});
  EXPECT_NE(byte.find("\\par {\\f11\\fs16 *** Nessun carico sovrastante significativo ***\r\n\\par \r\n\\par }\r\n"),
            std::string::npos);
  EXPECT_EQ(byte.find("CARICHI DALLE PARETI SOVRASTANTI"), std::string::npos);

  // One total load on the top floor: the floor is printed, calculated loads then totals.
  Gruppo("12", 1, Zeri(13) + Record({2, 0, 0, 0, 0, 0, 0, 1500, 0, 0, 0, 0, 0}));
  const auto righe = Stampato({12});
  EXPECT_TRUE(Ha(righe, "CARICHI DALLE PARETI SOVRASTANTI (kg) - Piano 1"));
  // The 13 values are the wall number, six calculated loads and six totals. The 1500 is the eighth
  // value, so it opens the second half: the calculated row stays all zero and only the totals row
  // shows it.
  EXPECT_TRUE(Ha(righe, "|   2|      0|      0|      0|      0|      0|      0|"));
  EXPECT_TRUE(Ha(righe, "|   2|   1500|      0|      0|      0|      0|      0|"));
}

TEST_F(CapitoliStatica, SlabLoadsBeginAtTheFoundationLevel) {
  Parete();
  test::AggiungiFondazione(m(), {"X", 1, 1, 2, 0.6f});
  // Floor 0 stands for the foundation level. Its wall record has 12 values and fits one table; the
  // record of floor 1 has 23 and is split over two, which is why the 11 closes the foundation row
  // but opens the second row of floor 1.
  Gruppo("11", 0, Record({1, 12.5, 3000, 2000, 14}) + Record({1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  Gruppo("11", 1,
         Record({2, 10, 2500, 1500, 13}) +
             Record({1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 2.75, 18, 19, 20, 21, 22}));
  const auto righe = Stampato({11});
  const auto primo = std::find_if(righe.begin(), righe.end(), [](const std::string& r) { return !r.empty(); });
  // Stops the test when nothing was printed, because the next line dereferences the iterator.
  // Comparing the first non-empty line also proves the order: the foundation comes before floor 1.
  ASSERT_NE(primo, righe.end());
  EXPECT_EQ(*primo, "CARICHI DEI SOLAI di Fondazione");
  EXPECT_TRUE(Ha(righe, "|   1|  12.5|       3000|      2000|     14.0|")) << "slab of the foundation level";
  EXPECT_TRUE(Ha(righe, "|   1|     1|     2|     3|     4|     5|     6|     7|     8|     9|    10|    11|"));
  EXPECT_TRUE(Ha(righe, "CARICHI DEI SOLAI - Piano 1"));
  EXPECT_TRUE(Ha(righe, "|   1|     1|     2|     3|     4|     5|     6|     7|     8|     9|    10|"));
  // The second wall table: thrusts, hS in cm, strips, weight and eccentricity.
  EXPECT_TRUE(Ha(righe, "|   1|    11|    12|    13|    14|    15|    16|   275|    18|    19|    20|    21|    22|"));
}

TEST_F(CapitoliStatica, FloorTotalsAndWind) {
  // The foundation record stops after 7 values and leaves the remaining columns blank; the floor
  // record has 14. The 0 before 5.5 is read past and has no column, so 5.50 follows 4.8 directly.
  Gruppo("13", -1,
         Record({0, 25.5, 1000, 1100, 5000, 5200, 2.5}) +
             Record({1, 20, 8.25, 4000, 4100, 4000, 4100, 2.4, 4.8, 0, 5.5, 6.5, 5.25, 6.75}));
  // Chapter 13 takes its last table from group 19, so both files must exist. The moments are
  // divided by 100 for printing: 270000 becomes 2700. The 10 and 12 after the floor number do not
  // appear in that row.
  Gruppo("19", -1, Record({1, 10, 12, 900, 950, 270000, 280000, 0, 0, 4, 4.5, 120, 3.33, 3.75, 4, 2.2, 0.83, 10.5,
                           -1, -1, -1, 0, -1}));
  const auto righe = Stampato({13});
  EXPECT_TRUE(Ha(righe, "|Fo| 25.50|      |    1000|    1100|    5000|    5200|  2.5|     |      |      |      |      |"));
  EXPECT_TRUE(Ha(righe, "| 1| 20.00|  8.25|    4000|    4100|    4000|    4100|  2.4|  4.8|  5.50|  6.50|  5.25|  6.75|"));
  EXPECT_TRUE(Ha(righe, "| 1|   900|   950|  2700|  2800|  4.00|  4.50|  120.0| 3.33| 3.75|  4.00|    2.20|0.830| 10.5|"));
}

TEST_F(CapitoliStatica, MeanStressesMarkAPierOfAnExistingBuildingAboveItsLimit) {
  m().Edificio.Nuovo = false;
  s().ParametriCalcolo(1) = 5;
  const int pier = Parete();
  Parete("S");
  const int terza = Parete();
  // Only the two piers get a strength and an area. The strip between them keeps its place in the
  // numbering and in the file, but is not expected in the table.
  for (int w : {pier, terza}) {
    m().Pareti(w).ResistenzaCompressione = 300;
    m().Pareti(w).Area = 0.6;
  }
  struct Caso {
    float sv;
    std::string riga;
  };
  // The two stresses lie on either side of the limit: 6.5 must be marked and 5.9 must not. The
  // marked number sits in a bold run of its own, which splits the row in the RTF, so the bytes are
  // searched here and not the printed text.
  for (const Caso& c : {Caso{6.5f, "\\par |}{\\f11\\fs16\\b\\cf6 *  1}{\\f11\\fs16 |"}, Caso{5.9f, "\\par |   1|"}}) {
    // The strip still has a record, all zeros. Without those 17 values the reader would take the
    // record of wall 3 for that of wall 2.
    Gruppo("15", 1,
           Record({1, 1, 0.5, 0, 2, 0.75, 0, 0.25, 4, 0, 0, 0, 0, c.sv, c.sv, 39000, 39000}) + Zeri(17) +
               Record({3, 1, 0.5, 0, 2, 0.75, 0, 0.25, 4, 0, 0, 0, 0, 3, 3, 18000, 18000}));
    const std::string byte = Relazione({15});
    EXPECT_NE(byte.find(c.riga), std::string::npos) << c.sv;
    const auto righe = test::TestoStampato(byte);
    EXPECT_FALSE(Inizia(righe, "|   2|")) << "a strip has no row";
    EXPECT_FALSE(Inizia(righe, "|    2|"));
    EXPECT_TRUE(Inizia(righe, "|   3|")) << "the next pier keeps its number";
    // Along the height: s,v less the self weight's share, N over the pier's 6000 cmq.
    EXPECT_TRUE(Ha(righe, "|   3|  2.75|  2.81|  2.88|  2.94| 3.00|  16500|  16875|  17250|  17625|  18000|"));
  }
}

TEST_F(CapitoliStatica, WindAndEarthActions) {
  Parete();
  // The third, fifth and sixth values are printed divided by 100, so 120000 becomes 1200 and 50000
  // becomes 500. The others keep their size.
  Gruppo("14", 1, Record({1, 45, 120000, 300, 50000, 70000, 30, 1200, 100, 800, 200}));
  const auto righe = Stampato({14});
  EXPECT_TRUE(Ha(righe, "|   1|      45|    1200|     300|     500|     700|    30 |   1200|   100|    800|   200|"));
}

// A wall record: number, B, s, H, flag.
std::string Muro(int w, bool risultati) { return Record({double(w), 300, 30, 280}) + (risultati ? "-1\r\n" : "0\r\n"); }

TEST_F(CapitoliStatica, CompressionRowsFollowTheMidHeightOption) {
  Parete();
  const auto combinazione = [](int c, int stato) {
    // N and M at the top, mid-height and base; e,str; e,acc; e,ven, e,calc, phi, s per section; s,rif.
    return Record({double(c), double(stato), 1000, 20000, 1500, 30000, 2000, 0, 3, 1.4, 0.5, 4.5, 0.8, 2, 0.6, 5.1,
                   0.7, 3, 0.1, 1.5, 0.9, 1.8, 8});
  };
  std::string g = Muro(1, true);
  // Combinations count from 0 in the file and from 1 in print. State 2 is given to c = 1 alone, so
  // the asterisk belongs on row 2.
  for (int c = 0; c <= 3; ++c) g += combinazione(c, c == 1 ? 2 : 1);
  Gruppo("20", 1, g);

  s().OpzioniCalcolo(21) = false;
  const auto tre = Stampato({20});
  EXPECT_TRUE(Ha(tre, "|  1 |     B =  300 - s =  30 - H =  280 - Ecc.lim.= 0.33*s =  9.90 (cm)           |"));
  // The record holds e,str once, as 3: the top prints it whole, mid-height prints half, 1.50, and
  // the base 0.00. The e,acc of 1.40 is shared by all three sections. The e,calc column is the
  // value from the file, not a sum: 3 + 1.4 + 0.5 would be 4.90, not 4.50.
  EXPECT_TRUE(Ha(tre, "|    | 1 | Sommità |  1000|  200|  3.00 |  1.40 |  0.50 |   4.50 | 0.80| 2.00| 8.00|"));
  EXPECT_TRUE(Ha(tre, "|    |   | Mezzeria|  1500|  300|  1.50 |  1.40 |  0.60 |   5.10 | 0.70| 3.00| 8.00|"));
  EXPECT_TRUE(Ha(tre, "|    |   |   Base  |  2000|    0|  0.00 |  1.40 |  0.10 |   1.50 | 0.90| 1.80| 8.00|"));
  EXPECT_TRUE(Ha(tre, "|  * | 2 | Sommità |  1000|  200|  3.00 |  1.40 |  0.50 |   4.50 | 0.80| 2.00| 8.00|"));
  // One base row for each of the four combinations.
  EXPECT_EQ(std::count_if(tre.begin(), tre.end(), [](const std::string& r) { return r.find("Base") != std::string::npos; }), 4);

  // The group file stays the same; only the option changes. Mid-height alone is then printed, with
  // its name on the first combination and a blank cell on the later ones.
  s().OpzioniCalcolo(21) = true;
  const auto una = Stampato({20});
  EXPECT_TRUE(Ha(una, "|    | 1 | Mezzeria|  1500|  300|  1.50 |  1.40 |  0.60 |   5.10 | 0.70| 3.00| 8.00|"));
  EXPECT_TRUE(Ha(una, "|  * | 2 |         |  1500|  300|  1.50 |  1.40 |  0.60 |   5.10 | 0.70| 3.00| 8.00|"));
  EXPECT_TRUE(Ha(una, "|    | 4 |         |  1500|  300|  1.50 |  1.40 |  0.60 |   5.10 | 0.70| 3.00| 8.00|"));
  EXPECT_FALSE(Contiene(una, "Sommità"));
  EXPECT_FALSE(Contiene(una, "Base"));
}

TEST_F(CapitoliStatica, BendingOfAFloorWithoutSlenderWallsIsANotice) {
  Parete();
  Parete();
  s().ParametriCalcolo(16) = 12;
  Gruppo("21", 1, Muro(1, false) + Muro(2, false));
  const std::string byte = Relazione({21});
  // The text is matched as single bytes, where \xE8 is the accented e. A hex escape in C++
  // swallows every hex digit after it, so the space behind each one is also what ends the escape.
  EXPECT_NE(byte.find("\\par * La Verifica del piano 1 \xE8 automaticamente soddisfatta poich\xE8 nessuna parete\r\n"
                      "\\par   \xE8 caratterizzata da una snellezza (=altezza/base) superiore a 12.0\r\n"),
            std::string::npos);
  EXPECT_EQ(byte.find("| N. |CdC|"), std::string::npos) << "no table";

  // The second wall has results: the table, the wall line as wide as the table.
  std::string g = Muro(1, false) + Muro(2, true);
  // State 0 on c = 4 means no check was made, so row 5 must be missing while row 4, from c = 3, is
  // the last one. The limits in the wall line come from B: 1.3 * 300 / 6 = 65 and 2 * 300 / 6 =
  // 100.
  for (int c = 0; c <= 4; ++c) g += Record({double(c), c == 4 ? 0.0 : 1.0, 5000, 150000, 1.2, 30, 0.85, 0.7, 3.25, 8});
  Gruppo("21", 1, g);
  const auto righe = Stampato({21});
  EXPECT_TRUE(Ha(righe, "|  2 |     B= 300 - s= 30 - H= 280 - e,b lim:1.3*B/6= 65.00,2*B/6=100.00 (cm)   |"));
  EXPECT_TRUE(Ha(righe, "|    | 4 |  5000|  1500| 1.20| 30.00|0.85 |0.70 | 3.25| 8.00                    |"));
  EXPECT_FALSE(Inizia(righe, "|    | 5 |")) << "a combination without check";
}

TEST_F(CapitoliStatica, ShearMarksReinforcedConcreteAndReadsTheCentresWhateverTheVersion) {
  Parete();
  Parete("R");
  // Four values for the centres come before the first wall. They have to be consumed under both
  // file versions; if they were skipped for one, the wall record would be read from the wrong
  // place.
  std::string g = Record({1, 2, 3, 4}) + Muro(1, true);
  for (int c = 0; c <= 4; ++c) g += Record({double(c), 1, 4000, 900, 50000, 12.5, 1.5, 0.45, 0.8, 9000});
  g += Muro(2, true);
  // The second wall fails in all five combinations, state 2, yet carries the letter c and no
  // asterisk. That is why the bytes must not contain the colour 6 mark anywhere.
  for (int c = 0; c <= 4; ++c) g += Record({double(c), 2, 800, 300, 1000, 1.25, 1, 0.5, 0.4, 700});
  Gruppo("22", 1, g);
  for (int32_t versione : {VersioneCorrente, int32_t{400}}) {
    s().VersioneFile = versione;
    const std::string byte = Relazione({22});
    const auto righe = test::TestoStampato(byte);
    EXPECT_TRUE(Ha(righe, "|    | 1 |  4000|   900|   500| 12.50|1.500| 0.45| 0.80                |  9000|")) << versione;
    EXPECT_TRUE(Ha(righe, "|  c | 3 |   800|   300|    10|  1.25|1.000| 0.50| 0.40                |   700|")) << versione;
    EXPECT_NE(byte.find("\\par |  }{\\f11\\fs16\\b\\cf2 c}{\\f11\\fs16  | }{\\f11\\fs16\\b\\cf2 1}"), std::string::npos);
    EXPECT_EQ(byte.find("\\cf6 *"), std::string::npos) << "the RC mark replaces the failed one";
  }
}

// Group 17 of foundations 1..n, each with 4 pressure points: the building record, then per
// foundation its loads, points, local and rigid stress and N on piles.
std::string Gruppo17(int schema, const std::vector<std::vector<double>>& fondazioni) {
  // The last four values are two pairs, 1.25 and 0.5 for local loads, 1.75 and 0.25 for the rigid
  // plane; the scheme in the first value decides which pair is printed.
  std::string g = Record({double(schema), 10.5, 20.25, 18, 5.125, 4.5, 120, 80, 30, 5.5, 4.25, 0, 0, 0, 0, 1.25, 0.5,
                          1.75, 0.25});
  // Each inner list needs six values, as they are indexed without a check: three loads, local
  // stress, rigid stress, N on piles. The fixed 100, 200, 300 and 10, 20, 30 are printed as their
  // sums, 600 and 60.
  for (const auto& f : fondazioni) {
    g += Record({1, 2, f[0], f[1], 0, 0, 0, 0, 100, 200, 300, 10, 20, 30, 500, f[2]});
    for (int k = 0; k < 4; ++k) g += Record({0, 0, 1});
    g += Record({0, 0, f[3], f[4]}) + Record({f[5]});
  }
  return g;
}

TEST_F(CapitoliStatica, FoundationsByKindWithPilesUnderTheirFoundation) {
  const auto fondazione = [&](const std::string& tipologia) {
    const int f = test::AggiungiFondazione(m(), {"X", 1, 1, 2, 0.5f}, tipologia);
    m().Fondazioni(f).Area = 1;
    return f;
  };
  // The order matters, since the digit after P is the number of the foundation above the pile. P2
  // points to foundation 2, of kind S, and prints the reference; P1 points to foundation 1, of
  // kind F, and leaves the cells blank.
  fondazione("F");
  fondazione("S");
  fondazione("P2");
  fondazione("P1");
  fondazione("F");
  s().ParametriCalcolo(22) = 6;
  // The 54321 is a value found nowhere in group 17, so its appearance in the chapter shows that
  // the building's load is taken from group 13.
  Gruppo("13", -1, Record({0, 25, 1000, 1100, 54321, 5200, 2.5}) + Zeri(14));
  Gruppo("17", -1,
         Gruppo17(2, {{5000, 1000, 6500, 1.5, 1.75, 0}, {6000, 1200, 7700, 1.25, 1.5, 8000}, {0, 0, 0, 0, 0, 0},
                      {0, 0, 0, 0, 0, 0}, {3000, 500, 4000, 2.5, 2.25, 0}}));
  const auto righe = Stampato({17});
  EXPECT_TRUE(Ha(righe, "(Fondazioni su Piano Rigido: travi o platea)"));
  EXPECT_TRUE(Ha(righe, "(tensione ammissibile = 6.00 / 3 = 2.00 kg/cmq)"));
  EXPECT_TRUE(Ha(righe, "|    54321|   5.500 |   4.250 | 1.75| 0.25|")) << "the rigid pair";
  EXPECT_TRUE(Ha(righe, "|   1|     5000|    1000|    600|     60|    500|     6500|     1.50|   1.75|        |"));
  EXPECT_TRUE(Ha(righe, "|   2|     6000|    1200|    600|     60|    500|     7700|     1.25|   1.50|    8000|"));
  EXPECT_TRUE(Ha(righe, "|   3|        0|       0|    600|     60|    500|        0| palo: vd.fondaz.n°   2   |"));
  EXPECT_TRUE(Ha(righe, "|   4|        0|       0|    600|     60|    500|        0|         |       |        |"))
      << "a pile under a shallow foundation";
  // Marked because its stresses, 2.50 and 2.25, exceed the allowable 6 / 3 = 2.00. In the local
  // case below, the same foundation has 1.5 and loses the mark, although its rigid stress in the
  // file is still 2.25.
  EXPECT_TRUE(Ha(righe, "|*  5|     3000|     500|    600|     60|    500|     4000|     2.50|   2.25|        |"));

  // Local loads: the N on piles is the local stress over the foundation's area.
  Gruppo("17", -1,
         Gruppo17(1, {{5000, 1000, 6500, 1.5, 1.75, 0}, {6000, 1200, 7700, 1.25, 1.5, 8000}, {0, 0, 0, 0, 0, 0},
                      {0, 0, 0, 0, 0, 0}, {3000, 500, 4000, 1.5, 2.25, 0}}));
  const auto locali = Stampato({17});
  EXPECT_TRUE(Ha(locali, "(Carichi Locali: fondazioni non collaboranti tra loro)"));
  EXPECT_TRUE(Ha(locali, "|    54321|   5.500 |   4.250 | 1.25| 0.50|")) << "the local pair";
  // The rigid stress of 1.5 and the 8000 in the file are ignored here. The local stress fills both
  // columns, and N is 1.25 * 10000 cmq = 12500, from the area of 1 square metre set above.
  EXPECT_TRUE(Ha(locali, "|   2|     6000|    1200|    600|     60|    500|     7700|     1.25|   1.25|   12500|"));
  EXPECT_TRUE(Ha(locali, "|   5|     3000|     500|    600|     60|    500|     4000|     1.50|   1.50|        |"));
}

// Group 18 or 30: the setti, each with its walls per floor, the combinations and the worst one.
std::string Setto(const std::string& sigla, std::initializer_list<int> pareti, std::initializer_list<int> combinazioni,
                  double rapporto) {
  std::string g = Record({1}).substr(0, 1) + ",\"" + sigla + "\"\r\n";
  // One line per floor, from the first up; 0 means that the setto has no wall on that floor.
  for (int w : pareti) g += Record({0, double(w)});
  for (int c : combinazioni) {
    g += "CDC " + std::to_string(c) + "\r\n1\r\n";
    g += "\"P1\"," + Record({0, 280, 1.5, 30, 0, 0, 25.5, 4, 0, 12.5, 0, 0.02, 1.5, 0.01, 2.25, 0.75, 3.5, 150});
    g += "\"C1\",\"-\"," + Record({4500, 1500, 3, 1000, 2000, 300, 400, 500, 300, 100, 200, 300, 400, 50, 60, 70, 80, 90});
  }
  // The closing record names the worst combination, here the first of the list, so the list must
  // not be empty.
  return g + Record({1, double(combinazioni.begin()[0]), 4500, 1500, rapporto});
}

TEST_F(CapitoliStatica, OverturningOfTheSetti) {
  ImpostaNumeroPiani(m(), 2);
  Parete("M", 1);
  const int secondo = Parete("M", 2);
  Parete("M", 2);
  // Walls are stored by their index in the building but printed by their number on the floor:
  // secondo + 1 is the second wall of floor 2 and prints as n.2. The braces in S{1} test escaping,
  // since bare braces open and close groups in RTF.
  Gruppo("18", -1, "2\r\n" + Setto("S{1}", {1, secondo + 1}, {0, 1, 2, 3}, 0.95) + Setto("S2", {0, secondo}, {0, 1, 2, 3}, 1.2));
  const std::string byte = Relazione({18});
  // The ratio is printed as the file gives it, although the 4500 and 1500 beside it would give 3.
  // The values 0.95 and 1.2 lie on either side of 1 and get different colours.
  EXPECT_NE(byte.find("\\par {\\f11\\fs16\\b\\cf6     Rapporto Stabilizzante / Ribaltante = 0.950\r\n"), std::string::npos);
  EXPECT_NE(byte.find("\\par {\\f11\\fs16\\b\\cf11     Rapporto Stabilizzante / Ribaltante = 1.200\r\n"), std::string::npos);
  const auto righe = test::TestoStampato(byte);
  EXPECT_TRUE(Ha(righe, "Numero totale di setti analizzati = 2"));
  EXPECT_TRUE(Ha(righe, "SETTO n° 1 - SIGLA IDENTIFICATIVA: S{1}"));
  EXPECT_TRUE(Ha(righe, "  piano 1 - parete n.1"));
  EXPECT_TRUE(Ha(righe, "  piano 2 - parete n.2"));
  EXPECT_TRUE(Ha(righe, "  piano 2 - parete n.1"));
  EXPECT_EQ(std::count(righe.begin(), righe.end(), "  piano 1 - parete n.1"), 1) << "no wall of S2 on floor 1";
  for (int c = 0; c <= 3; ++c) EXPECT_TRUE(Ha(righe, "  Combinazione di Carico: " + LegendaCombinazione(c))) << c;
  EXPECT_FALSE(Contiene(righe, "St.Lim. D.M.16.1.1996"));
  for (const char* riga : {"    lunghezza striscia di calcolo........... (cm) =  150 ",
                           "    Carico da vento distribuito...........(kg/ml) =  100 ",
                           "    Spinta orizzontale da solai a volta..... (kg) =  350 ", "  Cerniera n.1",
                           "      per azione del vento....................... =  60 ",
                           "    Rapporto Stabilizzante / Ribaltante = 3.000",
                           "    Combinazione di Carico............. = (1) Tens.Amm.: (G + Q) + W [massimo carico]"})
    EXPECT_TRUE(Ha(righe, riga)) << riga;
  EXPECT_FALSE(Contiene(righe, "Carico sismico"));

  // The same kind of record serves both chapters: group 18 prints the wind part, such as the 60,
  // and group 30 the seismic part, such as the 90. Neither may show the lines of the other.
  Gruppo("30", -1, "1\r\n" + Setto("S1", {1, 0}, {5, 6}, 1.5));
  s().RisultatiSismicaNonValidi = false;
  const auto sismica = Stampato({30});
  EXPECT_TRUE(Ha(sismica, "VERIFICHE SISMICHE A RIBALTAMENTO "));
  for (int c : {5, 6}) EXPECT_TRUE(Ha(sismica, "  Combinazione di Carico: " + LegendaCombinazione(c))) << c;
  EXPECT_FALSE(Contiene(sismica, "Tens.Amm."));
  EXPECT_TRUE(Ha(sismica, "    Carico sismico distribuito in altezza.(kg/ml) =  200 "));
  EXPECT_TRUE(Ha(sismica, "      per forza sismica concentrata.............. =  90 "));
  EXPECT_FALSE(Contiene(sismica, "vento"));
}

TEST_F(CapitoliStatica, OverturningWithoutSetti) {
  // A negative count is treated like zero: the chapter still prints its total line, with no setto
  // after it.
  for (const char* conteggio : {"0", "-9999"}) {
    Gruppo("18", -1, std::string(conteggio) + "\r\n");
    const auto righe = Stampato({18});
    EXPECT_TRUE(Ha(righe, "Numero totale di setti analizzati = 0")) << conteggio;
    EXPECT_FALSE(Contiene(righe, "SETTO n°"));
  }
}

TEST_F(CapitoliStatica, SimplifiedSizingHighlightsAFailedRule) {
  ImpostaNumeroPiani(m(), 2);
  const std::string piano1 = Record({1, 4, 4.5, 120, 3.33, 3.75, 4, 2.2, 0.83, 10.5, -1, -1, -1, -1, -1});
  const std::string piano2 = Record({2, 4, 4.5, 120, 3.33, 3.75, 4, 2.2, 0.83, 10.5, -1, 0, -1, -1, -1});
  // Eight zeros and seven commas make 15 characters, so substr drops the line end and the floor's
  // values continue on the same line, 23 in all. Group 26 below uses the same 15 values without
  // that prefix.
  Gruppo("19", -1, Zeri(8).substr(0, 15) + "," + piano1 + Zeri(8).substr(0, 15) + "," + piano2);
  s().VerificheEseguite(5) = false;
  const std::string byte = Relazione({19});
  EXPECT_NE(byte.find("D.M. 20.11.1987: DIMENSIONAMENTO SEMPLIFICATO"), std::string::npos);
  EXPECT_NE(byte.find("\\par {\\f11\\fs16\\b\\cf6 D.M. 20.11.1987: DIMENSIONAMENTO SEMPLIFICATO}"), std::string::npos);
  // The last five values of a floor are the rules, -1 for met and 0 for not met. Floor 2 has its 0
  // in second place, so only that cell is marked.
  EXPECT_NE(byte.find("\\par |   2|  si'  |}{\\f11\\fs16\\b\\cf6 * no   }{\\f11\\fs16 |  si'  |"), std::string::npos);
  const auto righe = test::TestoStampato(byte);
  EXPECT_TRUE(Ha(righe, "| 2|  4.00|  4.50|  120.0| 3.33| 3.75|  4.00|    2.20|0.830| 10.5|"));
  EXPECT_TRUE(Ha(righe, "|   1|  si'  |  si'  |  si'  |  si'  |  si'  |"));

  Gruppo("26", -1, piano1 + piano2);
  s().RisultatiSismicaNonValidi = false;
  const auto righe26 = Stampato({26});
  EXPECT_TRUE(Ha(righe26, "|  N.|Prescrizioni D.M. 16.1.1996 ,punto C.5.2."));
  EXPECT_TRUE(Ha(righe26, "|   2|  si'  |* no   |  si'  |  si'  |  si'  |"));
}

// A group file cut short, or with a text where a number stands, ends the report with the
// interruption message and a partial file that opens.
TEST_F(CapitoliStatica, DamagedGroupsInterruptTheReport) {
  Parete();
  struct Caso {
    int capitolo;
    std::string codice;
    int piano;
    std::string righe;
    // The code expected in UltimoCodiceMostrato once the report has stopped.
    int16_t errore;
  };
  // The cases break a file in different ways: too few values, a letter in place of a number,
  // counts such as 32767 or 30000 with nothing behind them, and 1e30, which is a well-formed
  // number within the range of a float and so must end in overflow, not in a type error.
  const std::vector<Caso> casi = {
      {11, "11", 0, Record({1, 2}), ErrOltreFineFile},
      {14, "14", 1, "1,x,3\r\n", ErrTipo},
      {15, "15", 1, Record({1, 2, 3}), ErrOltreFineFile},
      {18, "18", -1, "32767\r\n", ErrOltreFineFile},
      {18, "18", -1, "1\r\n1,\"S\",0,1\r\nCDC 0\r\n30000\r\n", ErrOltreFineFile},
      {20, "20", 1, Muro(1, true) + Record({0, 1, 1}), ErrOltreFineFile},
      {22, "22", 1, Record({1, 2}), ErrOltreFineFile},
      {15, "15", 1, Record({1, 1e30, 1e30, 0, 1e30, 1e30, 0, 1e30, 1e30, 0, 0, 0, 0, 1e30, 1e30, 1e30, 1e30}), ErrOverflow},
  };
  Gruppo("11", 1, Record({1, 2, 3, 4, 5}));
  for (const Caso& c : casi) {
    Gruppo(c.codice, c.piano, c.righe);
    // Only the chapter of the case is requested, so damaged files left by earlier cases are not
    // read. Groups 15 and 18 occur more than once and are rewritten each time.
    Relazione({c.capitolo}, false);
    EXPECT_EQ(s().UltimoCodiceMostrato, c.errore) << c.capitolo << " " << c.righe;
  }
}

}  // namespace
}  // namespace rasolt
