/*
 * Checks that window places survive being written and read back, and when a stored place is used.
 * A stored place counts only if the file's second line, the inside size of the main area, equals
 * the present size and the window fits within it. In the other cases the standard place remains.
 * The fixture keeps a copy of the standard places as the reference for these comparisons.
 */
#include "model/stato_finestre.h"
#include "shell/posizioni_finestre.h"

#include <gtest/gtest.h>

#include "model/sessione.h"
#include "shell/disposizione.h"
#include "area_prova.h"
#include "supporto/supporto.h"

namespace rasolt::test {
namespace {

class PosizioniFinestre : public ::testing::Test {
 protected:
  void SetUp() override {
    AreaDiProva(s());
    // Copied before a test moves a window, or the reference would move with it.
    standard_ = s().Finestre().StatiFinestre;
  }
  Sessione& s() { return amb.s(); }
  std::string File() { return s().PercorsoFiles + kFilePosizioniFinestre; }
  // A layout file: line 1, line 2, then window 1's line; the others' lines as the standard places.
  void Scrivi(const std::string& riga1, const std::string& riga2, const std::string& finestra1) {
    std::string byte = riga1 + "\r\n" + riga2 + "\r\n" + finestra1 + "\r\n";
    for (int i = 2; i <= kNumFinestre; ++i) {
      const StatoFinestra& f = standard_(i);
      // Item order is number, width, height, top, left, the same as in the lines the program
      // writes.
      byte += std::to_string(i) + "," + std::to_string(f.Larghezza) + "," + std::to_string(f.Altezza) + "," +
              std::to_string(f.Sopra) + "," + std::to_string(f.Sinistra) + "\r\n";
    }
    ScriviByte(File(), byte);
  }
  void Leggi() {
    // Blanks the places first, so that values left from before cannot pass for values read.
    s().Finestre().StatiFinestre = Vettore<StatoFinestra>(kNumFinestre);
    LeggiPosizioniFinestre(s());
  }
  StatoFinestra& F(int n) { return s().Finestre().StatiFinestre(n); }
  Ambiente amb;
  Vettore<StatoFinestra> standard_;
};

TEST_F(PosizioniFinestre, WrittenAndReadBackTheSame) {
  F(FinNavigatore).Aperta = true;
  F(FinProgetto).Larghezza = 12000;
  F(FinProgetto).Sinistra = 600;
  F(FinGrafica3D).Sopra = 15;
  ScriviPosizioniFinestre(s());
  // Kept apart because Leggi blanks the array that is compared below.
  const Vettore<StatoFinestra> scritte = s().Finestre().StatiFinestre;
  const std::vector<std::string> righe = Righe(LeggiByte(File()));
  ASSERT_EQ(righe.size(), 20u);
  // The first line holds the navigator's open flag, set above, with -1 for open.
  EXPECT_EQ(righe[0], "-1");
  EXPECT_EQ(righe[1], "19200,10000");
  // Top 7180 and height 2820 add up to 10000, so the window ends exactly at the bottom of the
  // area.
  EXPECT_EQ(righe[2], "1,12000,2820,7180,600");
  Leggi();
  EXPECT_EQ(s().Finestre().StatiFinestre, scritte);
}

TEST_F(PosizioniFinestre, WhatIsTakenFromTheFile) {
  struct Caso {
    const char* descrizione;
    std::string riga2, finestra1;
    bool presa;  // window 1 takes the stored place
  } casi[] = {
      {"the same inside", "19200,10000", "1,12000,2000,100,600", true},
      {"exactly as wide as the area at left 0", "19200,10000", "1,19200,10000,0,0", true},
      {"wider than the area", "19200,10000", "1,19201,2820,7180,0", false},
      {"beyond the area's right edge", "19200,10000", "1,12000,2820,7180,7201", false},
      {"a negative start", "19200,10000", "1,100,100,-5,-5", false},
      {"another inside by one twip", "19201,10000", "1,12000,2000,100,600", false},
  };
  // The limits are inclusive: 0 + 19200 just fits the width of 19200, while 7201 + 12000 = 19201
  // is one too many.
  for (const Caso& c : casi) {
    Scrivi("-1", c.riga2, c.finestra1);
    Leggi();
    // The file's places differ from window 1's standard one, so equality means that the stored
    // place was refused.
    EXPECT_EQ(F(FinProgetto) == standard_(FinProgetto), !c.presa) << c.descrizione;
    EXPECT_TRUE(F(FinNavigatore).Aperta) << c.descrizione << ": line 1 is always taken";
    EXPECT_EQ(F(FinGrafica2D), standard_(FinGrafica2D)) << c.descrizione;
  }
}

TEST_F(PosizioniFinestre, AMissingOrDamagedFileGivesTheStandardPlaces) {
  // In order: nothing at all, text for a number, a row two items short, a number beyond 32 bits, a
  // wrong separator and a quoted letter.
  const std::string danneggiati[] = {"", "x\r\n", "0\r\n19200,10000\r\n1,12000,2000\r\n",
                                     "0\r\n19200,10000\r\n1,99999999999,1,1,1\r\n", "0\r\n19200;10000\r\n",
                                     std::string("0\r\n19200,10000\r\n1,\"a\",1,1,1\r\n")};
  for (const std::string& byte : danneggiati) {
    ScriviByte(File(), byte);
    Leggi();
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(F(i), standard_(i)) << "window " << i << " of " << byte;
  }
  // The loop leaves its last file behind, so it has to go before the missing-file case.
  std::remove(File().c_str());
  Leggi();
  EXPECT_EQ(F(FinProgetto), standard_(FinProgetto));
}

}  // namespace
}  // namespace rasolt::test
