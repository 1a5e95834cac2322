/*
 * Feeds hand-written group files to the seismic result chapters and compares the printed rows with
 * them. The helper functions build the text of a group record by record, a fixture prepares the
 * walls, options and active checks that the chapter consults, and the report is then printed and
 * read back. The records are positional, so a helper, the number of walls on the floor and the
 * flags must agree, or the following rows are read out of step. Numbers are chosen to show unit
 * changes, rounding and range marks in the printed cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/verifiche.h"
#include "report/capitoli_prova.h"

namespace rasolt {
namespace {

using test::Contiene;
using test::Ha;
using test::Inizia;
using test::Record;

// The tests write their results by hand, so the session is told that its seismic results are
// valid. The derived fixtures call this set-up first and then add walls and options to the
// one-floor building it leaves.
class CapitoliSismica : public test::CapitoliProva {
 protected:
  void SetUp() override {
    CapitoliProva::SetUp();
    s().RisultatiSismicaNonValidi = false;
  }
};

// Group 24 of n floors: each floor's pairs without and with the factors, then K and two numbers.
std::string Gruppo24(int piani) {
  // In the pairs the second number is 1.4 times the first (1000 and 1400, 0.05 and 0.07), so a
  // printed row tells which of the two was taken.
  std::string g;
  for (int k = 1; k <= piani; ++k)
    g += Record({double(k), 1000, 1400, 3000, 4200, 0.05, 0.07, 150, 210, 450, 630, 25000, 35000, 12, 300, 600, 0, 0});
  // The closing record starts with K, which the chapter stores in the session once it has read it.
  return g + Record({0.123, 1, 2});
}

TEST_F(CapitoliSismica, FloorForcesByKindOfBuilding) {
  // A masonry wall on floor 1 and an "R" element on floor 2 make a mixed building. In ordinary
  // masonry floor 1 prints the numbers with the factors and floor 2 those without: 1400 against
  // 1000, and 35000 against 25000, shown as 35 and 25.
  ImpostaNumeroPiani(m(), 2);
  Parete("M", 1);
  Parete("R", 2);
  Gruppo("24", -1, Gruppo24(2));
  s().ParametriCalcolo(8) = 1.2f;
  s().ParametriCalcolo(9) = 1;
  // Differs from the 0.123 of the group on purpose: the heading prints 0.200, the value held
  // before the group's last record is read, and the session holds 0.123 afterwards.
  s().CoefficienteK = 0.2f;
  m().Edificio.MuraturaOrdinaria = true;
  s().OpzioniCalcolo(38) = false;
  auto righe = Stampato({24});
  EXPECT_TRUE(Ha(righe, "EDIFICIO IN MURATURA ORDINARIA con uno o più piani in c.a./acciaio"));
  EXPECT_TRUE(Ha(righe, "* Valori affetti dai coefficienti di Comb. agli Stati Limite"));
  EXPECT_TRUE(Ha(righe, "| 1|    1400|    4200|   0.070|     210|     630|      35|  12| 300| 600|"));
  EXPECT_TRUE(Ha(righe, "| 2|    1000|    3000|   0.050|     150|     450|      25|  12| 300| 600|"));
  EXPECT_TRUE(Ha(righe, "  calcolati per: C*R*eps*(beta,1)*(beta,2)*i = 0.200"));
  EXPECT_TRUE(Ha(righe, "  dove: (beta,1) = 1.2 - (beta,2) = 1"));
  EXPECT_EQ(std::count(righe.begin(), righe.end(), "  da (beta) = 1.2 se esiste almeno un pilastro in c.a. o acciaio."), 2);
  EXPECT_FLOAT_EQ(s().CoefficienteK, 0.123f) << "the coefficient of the group";

  // Option 38 replaces the sentence on beta = 1.2 with the one on the 50% increase; either is
  // expected twice.
  s().OpzioniCalcolo(38) = true;
  righe = Stampato({24});
  EXPECT_FALSE(Contiene(righe, "struttura mista"));
  EXPECT_EQ(std::count(righe.begin(), righe.end(), "  la forza sismica viene incrementata del 50%."), 2);

  // Without ordinary masonry floor 1 also goes back to the numbers without the factors.
  m().Edificio.MuraturaOrdinaria = false;
  righe = Stampato({24});
  EXPECT_TRUE(Ha(righe, "EDIFICIO IN MURATURA ARMATA"));
  EXPECT_FALSE(Contiene(righe, "* Valori affetti"));
  EXPECT_TRUE(Ha(righe, "| 1|    1000|    3000|   0.050|     150|     450|      25|  12| 300| 600|"));
  EXPECT_FALSE(Inizia(righe, "| 1|    1400|"));

  // Replaces the last masonry wall, so the heading turns to reinforced concrete or steel although
  // the ordinary-masonry flag has not changed.
  m().Pareti(m().Piani(1).PrimaParete).CodiceTipologia = TipoSettoCA;
  righe = Stampato({24});
  EXPECT_TRUE(Ha(righe, "EDIFICIO IN C.A./ACCIAIO"));
}

TEST_F(CapitoliSismica, FloorForcesLeaveTheCoefficientOfAShortGroup) {
  // The eight characters removed are the line end, ",1,2" and the "23" of 0.123, so the last
  // record is left with 0.1 alone. The session must keep its 0.2 rather than take this partial
  // value. The tables are not checked, as the report stops midway.
  Gruppo("24", -1, Gruppo24(1).substr(0, Gruppo24(1).size() - 8));
  s().CoefficienteK = 0.2f;
  Relazione({24}, false);
  EXPECT_EQ(s().UltimoCodiceMostrato, 62);
  EXPECT_FLOAT_EQ(s().CoefficienteK, 0.2f);
}

// Group 28: the head (centres and the stresses of both schemes per direction), the largest
// seismic stress, then per foundation its 4 points and an 18-number record per direction.
std::string Gruppo28(const std::vector<std::vector<double>>& fondazioni) {
  // The chapter prints 123456 as 123, and the stresses 1 to 4 here and 5 to 8 of the second
  // direction in one row.
  std::string g = Record({2.5, 123456, 1, 2, 3, 4}) + Record({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  // The third record of each direction belongs to the rigid scheme. The first one holds different
  // numbers, 1.1 against 2.1, so reading the wrong scheme would show in the row.
  g += Record({1.1, 0.1, 1.2, 0.2}) + Record({0, 0, 0, 0}) + Record({2.1, 0.3, 2.2, 0.4});
  g += Record({5, 6, 7, 8}) + Record({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  g += Record({1.3, 0.5, 1.4, 0.6}) + Record({0, 0, 0, 0}) + Record({2.3, 0.7, 2.4, 0.8});
  // The last of these six numbers, 2.9, closes the printed row of stresses.
  g += Record({0, 0, 0}) + Record({0, 0, 2.9});
  for (const auto& f : fondazioni) {
    g += Record({1});
    // Rigid scheme (items 7 to 9 of each half): s,max, N, T.
    const auto direzione = [&](double sPiu, double nPiu, double sMeno, double nMeno) {
      std::string d;
      for (int k = 0; k < 4; ++k) d += Record({0, 0});
      // The nines fill the places of the other scheme and must not be printed. T is a tenth of N,
      // so N = 5000 comes with T = 500.
      return d + Record({9, 9, 9, 0, 0, 0, sPiu, nPiu, nPiu / 10, 9, 9, 9, 0, 0, 0, sMeno, nMeno, nMeno / 10});
    };
    // A foundation is given as four pairs of stress and N: plus and minus in the first direction,
    // then plus and minus in the second.
    g += direzione(f[0], f[1], f[2], f[3]) + direzione(f[4], f[5], f[6], f[7]);
  }
  return g;
}

TEST_F(CapitoliSismica, SeismicFoundationsAndPileActions) {
  const auto fondazione = [&](const std::string& tipologia) { test::AggiungiFondazione(m(), {"X", 1, 1, 2, 0.5f}, tipologia); };
  // The order matters, since "P2" and "P1" refer to foundations by number. The pile of foundation
  // 2 gets a row pointing to it, the pile of foundation 1 gets none.
  fondazione("F");
  fondazione("S");
  fondazione("P2");
  fondazione("P1");
  s().ParametriCalcolo(22) = 3;
  s().OpzioniCalcolo(0) = false;
  Gruppo("28", -1,
         Gruppo28({{0.5, 0, 0.6, 0, 1.1, 0, 0.2, 0}, {0.5, 3000, 0.6, 5000, 0.7, 5000, 0.8, 4000}, {0, 0, 0, 0, 0, 0, 0, 0},
                   {0, 0, 0, 0, 0, 0, 0, 0}}));
  m().Edificio.Nuovo = false;
  auto righe = Stampato({28});
  EXPECT_TRUE(Ha(righe, "(Fondazioni su Piano Rigido: travi o platea)"));
  // For an existing building the coefficient 3 is cut by 20% to 2.4, so the limit is 3.00 / 2.4 =
  // 1.25 and the 1.10 of foundation 1 passes. For a new building it is 3.00 / 3 = 1.00 and the
  // same 1.10 gets the asterisk.
  EXPECT_TRUE(Ha(righe, "(tensione ammissibile = 3.00 / 2.4 = 1.25 kg/cmq)"));
  EXPECT_TRUE(Ha(righe, "(per edifici esistenti: riduzione 20% coeff.sicurezza, punto C.9.3.3. D.M.16.1.1996)"));
  EXPECT_TRUE(Ha(righe, "|   2.50|     123|   1.000 |   2.000 |   3.000 |   4.000 |   5.000 |   6.000 |   7.000 |   8.000 |"));
  EXPECT_TRUE(Ha(righe, "| 2.10| 0.30| 2.20| 0.40| 2.30| 0.70| 2.40| 0.80| 2.90|")) << "the rigid scheme";
  EXPECT_TRUE(Ha(righe, "|   1| 0.50| 0.60| 1.10| 0.20|             |             |"));
  // The first of the equal largest N, -Csi's, with its T.
  EXPECT_TRUE(Ha(righe, "|   2| 0.50| 0.60| 0.70| 0.80|       5000  |        500  |"));
  EXPECT_TRUE(Ha(righe, "|   3| palo: vd.fondaz.n°   2                            |"));
  EXPECT_FALSE(Inizia(righe, "|   4|")) << "a pile under a shallow foundation has no row";

  m().Edificio.Nuovo = true;
  righe = Stampato({28});
  EXPECT_TRUE(Ha(righe, "(tensione ammissibile = 3.00 / 3 = 1.00 kg/cmq)"));
  EXPECT_FALSE(Contiene(righe, "per edifici esistenti"));
  EXPECT_TRUE(Ha(righe, "|*  1| 0.50| 0.60| 1.10| 0.20|             |             |")) << "1.10 above 1.00";
}

TEST_F(CapitoliSismica, BuildingCharacteristics) {
  // A single record of 14 numbers, printed by position. Accelerations are shown in g and
  // multiplied by 9810: 0.4 gives 3924, and 0.25 gives 2452.5, which rounds up to 2453.
  Gruppo("RE", -1, Record({1.234, 0.9, 1.5, 0.25, 0.3, 0.1, 0.35, 0.15, 0.4, 1.8, 2.25, 0.12, 0.3456, 135}));
  const auto righe = Stampato({29});
  for (const char* riga : {"CARATTERISTICHE SISMICHE DELL'EDIFICIO", "- secondo metodo VeT     :  1.234",
                           "- per sollecitazione in input       :  0.250 g =  2453",
                           "-                  collasso globale :  0.400 g =  3924", "- sismica :   2.25",
                           "DIREZIONE SISMICA PIU' SFAVOREVOLE (°):  135.000", "- massimo :  0.3456"})
    EXPECT_TRUE(Ha(righe, riga)) << riga;
}

// A wall record: number, B, s, H, flag.
std::string Muro(int w, bool risultati) { return Record({double(w), 300, 30, 280}) + (risultati ? "-1\r\n" : "0\r\n"); }

// Bench of the in-plane checks. It adds no walls, so a test must create as many as its blocks
// describe before it prints.
class ComplanariSismica : public CapitoliSismica {
 protected:
  void SetUp() override {
    CapitoliSismica::SetUp();
    InizializzaMatriceVerifiche(s());
    // Marked once the matrix has been initialised. The tests clear code 15 to silence chapter 33
    // and code 22 to silence chapter 41.
    for (int c : {15, 16, 19, 20, 21, 22, 23}) s().VerificheAttive(1)(c) = true;
  }
  // The group of an in-plane check: line 2, the X block, one line, the Y block; the shear
  // chapters' groups then hold the displacement blocks of their appendix, each wall's triple
  // given.
  void Complanare(const std::string& codice, const std::string& x, const std::string& y,
                  const std::vector<std::string>& pareti = {"1,2,3,400", "2,2,3,400"}) {
    // The X block follows the first line without a title, while a "Y" line comes before the second
    // block.
    std::string g = "1,0\r\n" + x + "Y\r\n" + y;
    if (codice == "33" || codice == "39" || codice == "41") {
      g += "SPOSTAMENTI\r\n";
      for (int c : {5, 6}) {
        g += "CDC " + std::to_string(c) + "\r\n";
        for (const char* d : {"X", "Y"}) {
          // Combination 5 has the triple of a floor without displacement, where 99999 stands in
          // the ratio's place; combination 6 has figures to print, with 250 shown as 1 / 250.
          g += std::string(d) + "\r\n" + (c == 5 ? "0,0,99999" : "1.5,2.25,250") + "\r\n";
          for (const std::string& p : pareti) g += p + "\r\n";
        }
      }
    }
    Gruppo(codice, 1, g);
  }
};

TEST_F(ComplanariSismica, ShearByDirectionWithTheFloorForces) {
  Parete();
  Parete("R");
  // The force differs by direction, 15000 and 16000, so each heading can be matched with its own
  // block. Codes 5 and 6 are printed as combinations 1 and 2.
  const auto blocco = [](double forza) {
    std::string b = Record({1, forza, 250000, 0.1234}) + Muro(1, true);
    for (int c : {5, 6}) b += Record({double(c), 1, 0, 4000, 900, 50000, 12.5, 1.5, 0.45, 0.8, 120000, 0.05, 1.2345, 9000});
    b += Muro(2, true);
    for (int c : {5, 6}) b += Record({double(c), 2, 0, 800, 300, 1000, 1.25, 1, 0.5, 0.4, 3000, 0.02, 0.5, 700});
    return b;
  };
  Complanare("33", blocco(15000), blocco(16000));
  const std::string byte = Relazione({33});
  const auto righe = test::TestoStampato(byte);
  EXPECT_TRUE(Ha(righe, "D.M.20.11.1987: VERIFICA SISMICA A TAGLIO PER PIANI RIGIDI - Piano 1"));
  EXPECT_TRUE(Ha(righe, "> Direzione X"));
  EXPECT_TRUE(Ha(righe, "> Direzione Y"));
  EXPECT_TRUE(Ha(righe, "|     15000|      250000|            1.23|"));
  EXPECT_TRUE(Ha(righe, "|     16000|      250000|            1.23|"));
  // Traced from the record of combination 5: 50000 is divided by 100 to give 500, 0.05 is
  // multiplied by 10 to give 0.50, 1.2345 rounds to 1.235, and the final 9000 moves to the column
  // before 120000.
  EXPECT_TRUE(Ha(righe, "|    | 1 |  4000|   900|   500| 12.50|1.500| 0.45| 0.80                |  9000|      120000|   0.50| 1.235|"));
  EXPECT_TRUE(Ha(righe, "|  c | 2 |   800|   300|    10|  1.25|1.000| 0.50| 0.40                |   700|        3000|   0.20| 0.500|"));
  // The mark of the "R" element is written in a bold group of its own with a colour, which the
  // printed text cannot show; hence the search in the raw bytes.
  EXPECT_NE(byte.find("}{\\f11\\fs16\\b\\cf2 c}"), std::string::npos);

  // A floor where the check does not apply: nothing at all.
  s().VerificheAttive(1)(15) = false;
  EXPECT_FALSE(Contiene(test::TestoStampato(Relazione({33})), "TAGLIO"));
}

TEST_F(ComplanariSismica, DisplacementAppendixAfterTheShearChapter) {
  Parete();
  Parete("S");
  Parete("F");
  const auto blocco = [] {
    std::string b = Record({1, 15000, 250000, 0.1}) + Muro(1, true);
    for (int c : {5, 6}) b += Record({double(c), 1, 0, 2.5, 1.25, 2.5, 9000, 4000, 3000, 2000, 0.05, 0.8765});
    // A wall with flag 0 has no combination records after it, so the next wall's record follows at
    // once.
    return b + Muro(2, false) + Muro(3, false);
  };
  // Wall 1 tests the dashes, for zeros and for 99999. Wall 2 has figures that could be printed but
  // is a strip, so its absence is due to its kind. Wall 3 mixes a value, a dash and a ratio.
  Complanare("41", blocco(), blocco(), {"1,0,0,99999", "2,1,1,1", "3,0.5,0,300"});
  const std::string byte = Relazione({41});
  const auto righe = test::TestoStampato(byte);
  EXPECT_TRUE(Ha(righe, "SPOSTAMENTI secondo Circ. n°21745 del 30.7.1981: Verifica a Taglio - PIANO 1"));
  EXPECT_NE(byte.find("\\par |   1|     - |     - |         - |"), std::string::npos);
  EXPECT_TRUE(Ha(righe, "|   3|   0.50|     - | 1 /    300|")) << "masonry below an opening";
  EXPECT_FALSE(Inizia(righe, "|   2|")) << "a strip has no row";
  EXPECT_TRUE(Ha(righe, "|   1.50|   2.25| 1 /    250|")) << "the floor's triple";
  // Two combinations by two directions.
  EXPECT_EQ(std::count(righe.begin(), righe.end(), "| d,rel | d,ass |Rapp.Spost.|"), 4);

  // A floor where the check does not apply has neither the chapter nor its appendix.
  s().VerificheAttive(1)(22) = false;
  EXPECT_FALSE(Contiene(Stampato({41}), "SPOSTAMENTI"));
}

TEST_F(ComplanariSismica, BendingNoticeAndCellsOutOfRange) {
  Parete();
  Parete();
  s().ParametriCalcolo(16) = 12;
  // With flag 0 on both walls in both directions there is nothing to tabulate, and the notice
  // takes the place of the direction headings.
  Complanare("34", Muro(1, false) + Muro(2, false), Muro(1, false) + Muro(2, false));
  auto righe = Stampato({34});
  EXPECT_TRUE(Ha(righe, "* La Verifica del piano 1 è automaticamente soddisfatta poichè nessuna parete"));
  EXPECT_FALSE(Contiene(righe, "> Direzione"));

  std::string x = Muro(1, true);
  // The moment 150000 is printed as 1500, and -99999 becomes "n.c.". The limits in the wall's
  // heading come from B = 300: 1.3 * 300 / 6 = 65 and 2 * 300 / 6 = 100.
  x += Record({5, 1, 5000, 150000, 1.2, 30, 0.85, 0.7, -99999, 8, 1.5});
  x += Record({6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  Complanare("34", x + Muro(2, false), Muro(1, false) + Muro(2, false));
  righe = Stampato({34});
  EXPECT_TRUE(Ha(righe, "|  1 |     B= 300 - s= 30 - H= 280 - e,b lim:1.3*B/6= 65.00,2*B/6=100.00 (cm)          |"));
  EXPECT_TRUE(Ha(righe, "|    | 1 |  5000|  1500| 1.20| 30.00|0.85 |0.70 | n.c.| 8.00                    | 1.500|"));

  std::string c = Muro(1, true);
  // State 2 puts the asterisk on the row. The cells at 150 and -150 exceed their width and turn
  // into ">99.9" and "<-99.9", and the ratio 1.23456 is cut, not rounded, to 1.234. The next
  // record cuts 0.9999 to 0.999, so it never reads as 1.
  c += Record({5, 2, 5000, 150000, 12, 0.5, 40, 150, -150, 20, 5, 1.23456});
  c += Record({6, 1, 5000, 150000, 12, 0.5, 40, -99999, 2, 20, 5, 0.9999});
  Complanare("37", c + Muro(2, false), Muro(1, false) + Muro(2, false));
  righe = Stampato({37});
  EXPECT_TRUE(Ha(righe, "|  * | 1 |  5000|  1500|    12|  0.500|     40|>99.9|<-99.9| 20.00|  5.00| 1.234|"));
  EXPECT_TRUE(Ha(righe, "|    | 2 |  5000|  1500|    12|  0.500|     40| n.c.|  2.00| 20.00|  5.00| 0.999|"));
}

TEST_F(ComplanariSismica, CircularShearMarksReinforcedConcrete) {
  Parete();
  Parete("R");
  const auto blocco = [] {
    // The masonry wall has no results, so the one row with figures in each combination is that of
    // the "R" element, which must carry the mark.
    std::string b = Record({1, 15000, 250000, 0.1}) + Muro(1, false) + Muro(2, true);
    for (int c : {5, 6}) b += Record({double(c), 2, 0, 2.5, 1.25, 2.5, 9000, 4000, 3000, 2000, 0.05, 0.8765});
    return b;
  };
  Complanare("41", blocco(), blocco());
  const std::string byte = Relazione({41});
  EXPECT_NE(byte.find("\\par |  }{\\f11\\fs16\\b\\cf2 c}"), std::string::npos);
  // 9000 is shown as 0.900, and 0.8765 is cut to 0.876.
  EXPECT_TRUE(Ha(test::TestoStampato(byte), "|  c | 1 |  2.50|   1.25|   2.50|0.900|   4000|   3000|        2000|   0.50| 0.876|"));
}


// Out-of-plane checks on one masonry wall. Option 22 prints the walls floor by floor, option 24
// the setti, and option 21 limits the rows to mid-height; the tests switch them to choose what is
// printed.
class Ortogonali : public CapitoliSismica {
 protected:
  void SetUp() override {
    CapitoliSismica::SetUp();
    Parete();
    s().OpzioniCalcolo(21) = false;
    s().OpzioniCalcolo(22) = true;
    s().OpzioniCalcolo(23) = false;
    s().OpzioniCalcolo(24) = false;
  }
};

// A wall with results and its two combination records; Cmax 1.23456 at mid-height.
std::string MuroOrtogonale(bool dm87) {
  std::string g = Record({1, 300, 30, 280}) + "-1\r\n";
  for (int c : {5, 6}) {
    const double stato = c == 5 ? 1 : 2;
    // After the code and state come N and M for top, mid-height and base, then the values of the
    // sections. The 8 is stored once and printed on all three rows; the three ratios come near the
    // end.
    if (dm87)
      g += Record({double(c), stato, 5000, 20000, 5100, 30000, 5200, 10000, 2, 1.5, 1, 3.5, 0.8, 4, 2, 4.5, 0.7, 5, 0,
                   1.5, 0.9, 3, 8, 0.5, 1.23456, 0.25, 0});
    else
      g += Record({double(c), stato, 5000, 20000, 5100, 30000, 5200, 10000, 1, 2, -0.5, 1.1, 2.2, -0.6, 1.2, 2.4, -0.7,
                   9, 1.5, 0.5, 1.23456, 0.25, 0});
  }
  return g;
}

TEST_F(Ortogonali, SectionRowsOfBothStandards) {
  Gruppo("31", 1, MuroOrtogonale(true));
  Gruppo("32", 1, MuroOrtogonale(false));
  auto righe = Stampato({31});
  EXPECT_TRUE(Ha(righe, "D.M.20.11.1987: VERIFICA PARETI A PRESSOFLESSIONE PER AZIONI ORTOGONALI - Piano 1"));
  EXPECT_TRUE(Ha(righe, "|  1 |     B =  300 - s =  30 - H =  280 - Ecc.lim.= 0.33*s =  9.90 (cm)                  |"));
  EXPECT_TRUE(Ha(righe, "|    | 1 | Sommità |  5000|  200|  2.00 |  1.50 |  1.00 |   3.50 | 0.80| 4.00| 8.00| 0.500|"));
  // The ratio 1.23456 rounds to 1.235 in this chapter, while chapter 32 below cuts the same number
  // to 1.234.
  EXPECT_TRUE(Ha(righe, "|    |   | Mezzeria|  5100|  300|  1.00 |  1.50 |  2.00 |   4.50 | 0.70| 5.00| 8.00| 1.235|"));
  EXPECT_TRUE(Ha(righe, "|    |   |   Base  |  5200|  100|  0.00 |  1.50 |  0.00 |   1.50 | 0.90| 3.00| 8.00| 0.250|"));
  EXPECT_TRUE(Ha(righe, "|  * | 2 | Sommità |  5000|  200|  2.00 |  1.50 |  1.00 |   3.50 | 0.80| 4.00| 8.00| 0.500|"));
  EXPECT_FALSE(Contiene(righe, "SETTI"));

  righe = Stampato({32});
  EXPECT_TRUE(Ha(righe, "Circ.n°21745 del 30.7.1981: VERIFICA PARETI A PRESSOFLESSIONE PER AZIONI ORTOGONALI - Piano 1"));
  EXPECT_TRUE(Ha(righe, "|    |   | Mezzeria|  5100|  300|  1.10 |  2.20 | -0.60 |   9.00 |   1.50 | 1.234|"));

  // Checks at mid-height only: one row per combination, the section named in the first.
  s().OpzioniCalcolo(21) = true;
  righe = Stampato({31});
  EXPECT_TRUE(Ha(righe, "|    | 1 | Mezzeria|  5100|  300|  1.00 |  1.50 |  2.00 |   4.50 | 0.70| 5.00| 8.00| 1.235|"));
  EXPECT_TRUE(Ha(righe, "|  * | 2 |         |  5100|  300|  1.00 |  1.50 |  2.00 |   4.50 | 0.70| 5.00| 8.00| 1.235|"));
  EXPECT_FALSE(Contiene(righe, "Sommità"));
}

TEST_F(Ortogonali, AFloorWithoutResultsAndTheEmptySettiGroup) {
  ImpostaNumeroPiani(m(), 2);
  Parete("M", 2);
  // A lone -9999 marks a floor without results: the floor is passed over without a heading, and
  // the report goes on to floor 2.
  Gruppo("31", 1, "-9999\r\n");
  Gruppo("31", 2, MuroOrtogonale(true));
  auto righe = Stampato({31});
  EXPECT_FALSE(Contiene(righe, "Piano 1"));
  EXPECT_TRUE(Ha(righe, "D.M.20.11.1987: VERIFICA PARETI A PRESSOFLESSIONE PER AZIONI ORTOGONALI - Piano 2"));

  // Only the setti, from the group the analysis leaves empty when they cannot be checked.
  s().OpzioniCalcolo(22) = false;
  s().OpzioniCalcolo(24) = true;
  // Chapter 32 reads the setti from group 46 and chapter 31 from group 45. Here the same -9999
  // still prints the title, with a total of 0.
  Gruppo("46", -1, "-9999\r\n");
  righe = Stampato({32});
  EXPECT_FALSE(Contiene(righe, "Piano"));
  EXPECT_TRUE(Ha(righe, "VERIFICHE SISMICHE DEI SETTI A PRESSOFLESSIONE PER AZIONI ORTOGONALI"));
  EXPECT_TRUE(Ha(righe, "Numero totale di setti analizzati = 0"));
}

// Group 45 or 46 of one setto over floors 1 and 2 (wall 1 on floor 1 only): per combination two
// spans, the first without loads, the second with one load of each kind; the second span's
// negative section fails.
std::string GruppoSetti(bool dm87) {
  // One setto, its name, then one record per floor with the wall's number there; 0 means that the
  // setto has no wall on that floor.
  std::string g = "1\r\n1,\"S1\"\r\n" + Record({1, 1}) + Record({2, 0});
  for (int c : {5, 6}) {
    g += "CDC " + std::to_string(c) + "\r\n2\r\n";
    // The record of a span is followed by how many distributed loads, point loads and moments it
    // has, and that many load records must come next. The first span declares none.
    g += Record({1, 0, 1, 300, 2.5, 30000}) + Record({0, 0, 0});
    // The loads change unit when printed: 0.12345 becomes q=1234, 15.5 becomes P=1550, while
    // -250.6 is just rounded to -251. The span of 280.4 is shown as 280.
    g += Record({2, 1, 2, 280.4, 2.5, 30000}) + Record({1, 1, 1}) + Record({0.12345, 0, 280}) + Record({15.5, 140}) +
         Record({-250.6, 280});
    g += Record({0.5, 1, 1, 0, 0, 0}) + "1,2\r\nVERIFICA\r\n";
    g += Record({1, 0, 120.4, 1.5, 8000, 1, -80, 3, 8100, 1});
    g += Record({2, 3, 220, 1.4, 6000, 1, -300, 0, 6100, 1});
    g += Record({0, 0, 0});
    // Each span has a positive and a negative section. State 2 falls on the second section of the
    // second span alone, in both combinations.
    for (int j : {1, 2})
      for (int sezione : {1, 2}) {
        const double stato = j == 2 && sezione == 2 ? 2 : 1;
        // Lengths in metres are printed in centimetres, 2.65 as 265. The two standards differ
        // after 4.56: here phi and one limit, in the other form the minimum stress and two limits.
        if (dm87) g += Record({double(j), 5, 0.3, 2.8, 2.65, stato, 8000, 120, 1.5, 4.56, 0.8123, 6.04});
        else g += Record({double(j), 5, 0.3, 2.8, 2.65, stato, 8000, 120, 1.5, 4.56, -0.25, 6.04, 0.15});
      }
  }
  return g;
}

TEST_F(Ortogonali, SettiAsContinuousBeams) {
  ImpostaNumeroPiani(m(), 2);
  Parete("M", 2);
  s().OpzioniCalcolo(22) = false;
  s().OpzioniCalcolo(24) = true;
  Gruppo("45", -1, GruppoSetti(true));
  const std::string byte = Relazione({31});
  const auto righe = test::TestoStampato(byte);
  EXPECT_EQ(s().UltimoCodiceMostrato, 0);
  EXPECT_FALSE(Contiene(righe, "PRESSOFLESSIONE PER AZIONI ORTOGONALI - Piano")) << "options 22 and 23 off";
  EXPECT_TRUE(Ha(righe, "Numero totale di setti analizzati = 1"));
  EXPECT_TRUE(Ha(righe, "SETTO n° 1 - SIGLA IDENTIFICATIVA: S1"));
  EXPECT_TRUE(Ha(righe, "  piano 1 - parete n.1"));
  EXPECT_FALSE(Contiene(righe, "  piano 2 - parete")) << "no wall of the setto on floor 2";
  EXPECT_TRUE(Ha(righe, "  Combinazione di Carico: (2) St.Lim. D.M.16.1.1996: G + S [minimo carico]"));
  // The first span has no loads: its lines run straight into the blank after it.
  const auto campata1 = std::find(righe.begin(), righe.end(), "    EJ medio..........(kg/cmq x cm^4) =  30000  x  250 ");
  ASSERT_NE(campata1, righe.end());
  EXPECT_EQ(*(campata1 + 1), "");
  // Once per combination, for the second span.
  EXPECT_EQ(std::count(righe.begin(), righe.end(),
                       "    Carichi Distribuiti q (kg/ml) [ x(cm)=inizio carico; l(cm)=lunghezza carico ]:"),
            2);
  for (const char* riga : {"    luce (0<=x<=luce)........... (cm) =  280 ", "    1) q=1234, x=0, l=280", "    1) P=1550, x=140",
                           "    1) M=-251, x=280", "  - massimo momento negativo M-max.(kgm) = -300 ",
                           "    ascissa x per M+max.............(cm) =  150 ", "    altezza libera di inflessione............(cm) =  265 ",
                           "    eccentricità.............................(cm) =  2 ",
                           "    coefficiente di riduzione 'phi'.............. = 0.812",
                           "    tensioni: di calcolo.................(kg/cmq) = 4.6",
                           "              di confronto a compressione(kg/cmq) = 6.0"})
    EXPECT_TRUE(Ha(righe, riga)) << riga;
  // The failing section (span 2, negative moment, in both combinations) has its heading in red,
  // its values plain.
  const std::string rossa = "{\\f11\\fs16\\cf6   - Sezione di massimo momento negativo:}";
  // Counted in the raw bytes, since the colour is lost in the printed text: one heading for each
  // of the two combinations.
  std::size_t rosse = 0;
  for (std::size_t i = byte.find(rossa); i != std::string::npos; i = byte.find(rossa, i + 1)) ++rosse;
  EXPECT_EQ(rosse, 2u);
  EXPECT_EQ(byte.find("\\cf6   - Sezione di massimo momento positivo"), std::string::npos);
  EXPECT_NE(byte.find("\\cf6   - Sezione di massimo momento negativo:}\r\n\\par {\\f11\\fs16     spessore"), std::string::npos);

  // Circ. 21745: the stresses of both signs and both limits.
  s().OpzioniCalcolo(22) = true;
  // With option 22 on the chapter also reads the group of each floor, so both floors get one that
  // declares no results.
  Gruppo("32", 1, "-9999\r\n");
  Gruppo("32", 2, "-9999\r\n");
  Gruppo("46", -1, GruppoSetti(false));
  const auto circ = Stampato({32});
  for (const char* riga : {"    tensioni: massima....................(kg/cmq) = 4.6",
                           "              minima.....................(kg/cmq) = -0.3",
                           "              di confronto a trazione....(kg/cmq) = 0.2"})
    EXPECT_TRUE(Ha(circ, riga)) << riga;
  EXPECT_FALSE(Contiene(circ, "altezza libera"));
}

TEST_F(Ortogonali, ShortOrGarbledSettiGroupInterruptsTheReport) {
  s().OpzioniCalcolo(22) = false;
  s().OpzioniCalcolo(24) = true;
  ImpostaNumeroPiani(m(), 2);
  const std::string g = GruppoSetti(true);
  // Three kinds of damage: a file cut halfway, a count of 30000 setti with nothing after it, and a
  // first combination where another line stands in place of "VERIFICA". The shown code is reset at
  // each print, so one round cannot make the next pass.
  for (const std::string& guasto : {g.substr(0, g.size() / 2), std::string("30000\r\n"),
                                    g.substr(0, g.find("VERIFICA")) + "1,2\r\n"}) {
    Gruppo("45", -1, guasto);
    Relazione({31}, false);
    EXPECT_NE(s().UltimoCodiceMostrato, 0);
  }
}


// The displacement blocks of a floor of n walls, as the appendix reads them.
std::string BloccoSpostamenti(int pareti) {
  std::string g = "SPOSTAMENTI\r\n";
  for (int c : {5, 6}) {
    g += "CDC " + std::to_string(c) + "\r\n";
    for (const char* d : {"X", "Y"}) {
      // The walls' rows must be as many as the walls on the floor, because the appendix reads one
      // for each.
      g += std::string(d) + "\r\n0,0,99999\r\n";
      for (int w = 1; w <= pareti; ++w) g += std::to_string(w) + ",1,2,400\r\n";
    }
  }
  return g;
}

// Group 35 or 36 of a floor of three walls: per combination and direction the floor record, the
// walls' initial values and the limit-state blocks `stati` (code and flag).
std::string GruppoPor(bool por, const std::vector<std::pair<std::string, int>>& stati) {
  std::string g;
  for (int c : {5, 6}) {
    g += "CDC " + std::to_string(c) + "\r\n";
    for (const char* d : {"X", "Y"}) {
      // The floor's 120000 is printed as 120, and the eighth number, 2500000, as 25 in the second
      // column.
      g += std::string(d) + "\r\n" + Record({120000, 5.5, 4.25, 5, 4, 0.5, 0.4, 2500000, 0});
      for (int w = 1; w <= 3; ++w) g += Record({double(w), 9000, 125000, 1.2, 10800, 0.15});
      for (const auto& [codice, flag] : stati) {
        // The flag is -1 for a state that was reached and 0 for one that was not. The records of
        // the state are written in both cases, so a reader must go through them even when it
        // prints nothing.
        g += "1,\"" + codice + " " + d + "\"," + std::to_string(flag) + "\r\n";
        g += Record({15000, 250000, 0.06}) + Record({15000, 12000, 1.25}) + Record({1.25, 1, 0});
        // A wall has 9 numbers in the Por group and 4 more in the PorFlex group.
        for (int w = 1; w <= 3; ++w)
          g += por ? Record({double(w), 5000, 80000, 0.06, 0.4, 20000, 3500, 2, 1})
                   : Record({double(w), 5000, 80000, 0.06, 0.4, 20000, 3500, 2, 1, 1, 250, 1.2, 0.35});
      }
    }
  }
  return g;
}

class MetodiPiano : public CapitoliSismica {
 protected:
  void SetUp() override {
    CapitoliSismica::SetUp();
    // Wall 1 a masonry shear wall, 2 an RC column and 3 a masonry wall, neither a shear wall.
    Parete();
    // The walls are created before the matrix is initialised. Turning off the shear-wall flag on 2
    // and 3 leaves wall 1 as the one wall with a row, although the group holds records for all
    // three.
    m().Pareti(Parete("R")).Controvento = false;
    m().Pareti(Parete()).Controvento = false;
    InizializzaMatriceVerifiche(s());
    for (int c : {17, 18, 24}) s().VerificheAttive(1)(c) = true;
  }
  // Counts whole lines, not parts of them. A heading printed for two combinations and two
  // directions gives 4.
  int Conta(const std::vector<std::string>& righe, const std::string& riga) {
    return static_cast<int>(std::count(righe.begin(), righe.end(), riga));
  }
};

TEST_F(MetodiPiano, PorLimitStatesByReducedPrintAndRcShearWalls) {
  // The ultimate state is flagged as not reached: the reduced print shows it all the same, while
  // the full print leaves it out.
  const std::vector<std::pair<std::string, int>> stati = {{"SLE", -1}, {"SLF", -1}, {"SLU", 0}, {"SLV", -1}, {"SLC", -1}};
  Gruppo("35", 1, GruppoPor(true, stati));
  // Reduced print, no RC shear wall: the elastic and the ultimate states only.
  auto righe = Stampato({35, 38});
  EXPECT_EQ(Conta(righe, "- STATO LIMITE ELASTICO"), 4);
  EXPECT_EQ(Conta(righe, "- STATO LIMITE ULTIMO"), 4);
  EXPECT_FALSE(Contiene(righe, "FESSURAZIONE"));
  EXPECT_FALSE(Contiene(righe, "- STATO LIMITE DI VERIFICA"));
  EXPECT_FALSE(Contiene(righe, "SPOSTAMENTI")) << "no appendix with reduced print";
  EXPECT_TRUE(Ha(righe, "|   1|    9000|      125000|  12.00|     10800|   1.50|"));
  EXPECT_TRUE(Ha(righe, "|  120|          25|    5.500|    4.250|    5.000|    4.000|    0.500|    0.400|"));
  EXPECT_TRUE(Ha(righe, "|     15000|      250000|            0.60|"));
  EXPECT_TRUE(Ha(righe, "|     15000|     12000|      1.250|      1.250|      1.000|"));
  EXPECT_TRUE(Ha(righe, "|   1|    5000|     80000|  0.60|  0.40|  20000|   3500|   2|     1|"));
  EXPECT_FALSE(Inizia(righe, "|c  2|")) << "not a shear wall";
  EXPECT_FALSE(Inizia(righe, "|   3|")) << "not a shear wall";

  // An RC shear wall adds the check state.
  m().Pareti(m().Piani(1).PrimaParete + 1).Controvento = true;
  righe = Stampato({35, 38});
  EXPECT_EQ(Conta(righe, "- STATO LIMITE DI VERIFICA"), 4);
  EXPECT_TRUE(Inizia(righe, "|c  2|"));

  // Full print: the elastic and cracking states always, the others when reached.
  Gruppo("35", 1, GruppoPor(true, stati) + BloccoSpostamenti(3));
  righe = Stampato({35});
  EXPECT_EQ(Conta(righe, "- STATO LIMITE DI FESSURAZIONE"), 4);
  EXPECT_EQ(Conta(righe, "- STATO LIMITE DI COLLASSO PRIMA PARETE"), 4);
  EXPECT_FALSE(Contiene(righe, "- STATO LIMITE ULTIMO"));
  EXPECT_TRUE(Ha(righe, "SPOSTAMENTI secondo Circ. n°21745 del 30.7.1981: Verifica a Taglio: Metodo Por - PIANO 1"));
}

TEST_F(MetodiPiano, PorFlexRowsAndAnUnknownLimitState) {
  // "SLX" is not a known state and stands before the ultimate one. If its records were not skipped
  // to the last, the headings and rows of the ultimate state would be out of step.
  Gruppo("36", 1, GruppoPor(false, {{"SLE", -1}, {"SLX", -1}, {"SLU", -1}}));
  const auto righe = Stampato({36, 38});
  EXPECT_TRUE(Ha(righe, "ANALISI SISMICA con METODO PORFLEX - Piano 1"));
  EXPECT_TRUE(Ha(righe, "|   1|    5000|     80000|  0.60|  0.40|  20000|   3500|   2|     1|    1|  250|  1.20|  0.35|"));
  EXPECT_EQ(Conta(righe, "- STATO LIMITE ULTIMO"), 4) << "the unknown block is passed over whole";

  Gruppo("36", 1, GruppoPor(false, {{"SLE", -1}, {"SLX", -1}, {"SLU", -1}}) + BloccoSpostamenti(3));
  EXPECT_TRUE(Ha(Stampato({36}), "SPOSTAMENTI secondo           Verifica a Taglio: Metodo PorFlex - PIANO 1"));
}

TEST_F(MetodiPiano, VeTFloorLinesAndWalls) {
  std::string g;
  for (int c : {5, 6}) {
    g += "CDC " + std::to_string(c) + "\r\n";
    for (const char* d : {"X", "Y"}) {
      // One line per direction, then the initial values of the walls, with no limit states. The
      // force 12345.6 is printed as 12346 and the ratio 1.21506 as 1.215.
      g += std::string("1,\"DIR. ") + d + "\"," + "12345.6,250000,15000,1.21506\r\n";
      for (int w = 1; w <= 3; ++w) g += Record({double(w), 9000, 125000, 1.2, 10800, 0.15});
    }
  }
  Gruppo("43", 1, g);
  // Makes the "R" element a shear wall so that it gets a row, which in this chapter is printed
  // without the "c".
  m().Pareti(m().Piani(1).PrimaParete + 1).Controvento = true;
  const auto righe = Stampato({43});
  EXPECT_TRUE(Ha(righe, "ANALISI SISMICA con METODO VeT - Piano 1"));
  EXPECT_EQ(Conta(righe, "Forza sismica di piano.........(kg) =  12346 "), 4);
  EXPECT_TRUE(Ha(righe, "Rapporto Reattiva/Sismica.......... = 1.215"));
  EXPECT_TRUE(Ha(righe, "|   2|    9000|      125000|  12.00|     10800|   1.50|")) << "no RC mark";
  EXPECT_FALSE(Contiene(righe, "STATO LIMITE"));
  EXPECT_FALSE(Contiene(righe, "Coeff."));
}

// Group 44 of a floor: per combination and direction v, the floor's records and per element its
// flag line and two records; `elementi` gives each element's flag and shear state.
std::string Gruppo44(double v, const std::vector<std::pair<int, int>>& elementi) {
  std::string g;
  for (int c : {5, 6}) {
    g += "CDC " + std::to_string(c) + "\r\n";
    for (const char* d : {"X", "Y"}) {
      g += std::string(d) + "\r\n" + Record({v});
      // A zero means that the floor cannot be verified, and the group ends there: no second
      // direction and no second combination.
      if (v == 0) return g;
      g += Record({0, 0, 0, 0}) + Record({1, 15000, 250000, 0.1234});
      for (const auto& [flag, stato] : elementi) {
        g += "\"E\"," + std::to_string(flag) + "\r\n";
        // An element with flag -1 has its flag line alone, without the two records.
        if (flag == -1) continue;
        g += Record({300, 30, 280, 120000, 4, 12, 0.0025, 2.5, 4000, 150000, 20000, 12.34, 50, 1234, 2200, 45.6});
        // The second record is the shear one and starts with its own state, so an element can fail
        // in bending and in shear independently.
        g += Record({double(stato), 160000, 21000, 0, 9000, 2.34, 0.44, 0.8, 0});
      }
    }
  }
  return g;
}

// Bench of the reinforced-masonry chapters: four "A" walls, the last not rectangular. Chapters 45
// and 46 both read group 44, the first for shear and the second for bending.
class ElementiArmati : public CapitoliSismica {
 protected:
  void SetUp() override {
    CapitoliSismica::SetUp();
    for (int i = 0; i < 4; ++i) Parete("A");
    m().Edificio.MuraturaOrdinaria = false;
    m().Pareti(m().Piani(1).UltimaParete).Rettangolare = false;
    InizializzaMatriceVerifiche(s());
    for (int c : {25, 26}) s().VerificheAttive(1)(c) = true;
  }
};

TEST_F(ElementiArmati, ShearAndBendingOfReinforcedMasonry) {
  // The four elements cover the flags: 1 prints a full row, 0 is read without a row, -1 has no
  // records, and 2 prints the asterisk with the cells of reinforcement and stresses blank. The
  // displacement blocks at the end serve chapter 45; chapter 46 must print correctly with them
  // there.
  Gruppo("44", 1, Gruppo44(1, {{1, 1}, {0, 1}, {-1, 0}, {2, 2}}) + BloccoSpostamenti(4));
  auto righe = Stampato({46});
  EXPECT_TRUE(Ha(righe, "MURATURA ARMATA: Verifiche a PressoFlessione - Piano 1"));
  EXPECT_TRUE(Ha(righe, "| N. |  B | s |  H |Rigid. K |n° d.   %  coprif.|  F   |  M   |  N   |s,m |amm |s,f |amm |  x |"));
  EXPECT_TRUE(Ha(righe, "|   1| 300| 30| 280|   120000| 4 12 0.0025   2.5|  4000|  1500| 20000|12.3|50.0|1234|2200|  46|"));
  EXPECT_TRUE(Ha(righe, "|*  4| 300| 30| 280|   120000|                  |  4000|  1500| 20000|    |    |    |    |    |"));
  EXPECT_FALSE(Inizia(righe, "|   2|")) << "flag 0: read, no row";
  EXPECT_FALSE(Inizia(righe, "|   3|"));

  righe = Stampato({45});
  EXPECT_TRUE(Ha(righe, "|     15000|      250000|            1.23|"));
  // The shear row takes F = 4000 from the bending record and the other forces from the shear
  // record, where 160000 is printed as 1600.
  EXPECT_TRUE(Ha(righe, "|   1| 300| 30| 280|  4000|  1600| 21000|       9000  |  2.34 | 0.44| 0.80|"));
  EXPECT_TRUE(Ha(righe, "|*  4| 300| 30| 280|  4000|  1600| 21000|             |       |     |     |"));
  EXPECT_TRUE(Ha(righe, "SPOSTAMENTI secondo Verifica a Taglio - PIANO 1")) << "the appendix after chapter 45";
}

TEST_F(ElementiArmati, AFloorThatCannotBeVerifiedAndTheFloorsOfAMasonryBuilding) {
  // The group stops after the first direction's zero. Chapter 46 then prints the heading of
  // combination (1) and no direction, while chapter 45 prints the warning and skips the appendix.
  Gruppo("44", 1, Gruppo44(0, {}));
  auto righe = Stampato({46});
  EXPECT_TRUE(Ha(righe, "- Combinazione di Carico (1)"));
  EXPECT_FALSE(Contiene(righe, "Direzione"));
  EXPECT_FALSE(Contiene(righe, "Combinazione di Carico (2)"));
  righe = Stampato({45});
  EXPECT_TRUE(Ha(righe, " *** Attenzione: piano non verificabile"));
  EXPECT_FALSE(Contiene(righe, "SPOSTAMENTI")) << "a floor that cannot be verified has no displacements";

  // An ordinary-masonry building whose floors all have masonry: neither chapter.
  for (int w = m().Piani(1).PrimaParete; w <= m().Piani(1).UltimaParete; ++w) {
    m().Pareti(w).Tipologia = "M";
    m().Pareti(w).CodiceTipologia = TipoMaschio;
  }
  m().Edificio.MuraturaOrdinaria = true;
  righe = Stampato({45, 46});
  EXPECT_FALSE(Contiene(righe, "Verifiche a"));
}

}  // namespace
}  // namespace rasolt
