/*
 * Reads the reinforcement of a wall from a designation such as A4D16,3: bars, diameter in mm and
 * cover in cm. Parts that are missing or out of range fall back on defaults, and the steel area
 * follows from the result.
 */
#include "model/armature.h"

#include <gtest/gtest.h>

#include <string>

namespace rasolt {
namespace {

// Defaults: 3 bars of 14 mm with 4 cm cover.
Vettore<float> Parametri() {
  Vettore<float> p(35);
  p(27) = 3;
  p(28) = 14;
  p(29) = 4;
  return p;
}

// A designation and the values expected after defaults have been applied, not simply those written
// in it.
struct CasoArmatura {
  std::string designazione;
  int barre;
  int diametro;
  float copriferro;
};

class ArmatureDesignazioni : public ::testing::TestWithParam<CasoArmatura> {};

TEST_P(ArmatureDesignazioni, ReadsBarsDiameterAndCover) {
  const CasoArmatura& c = GetParam();
  Parete p;
  p.Tipologia = c.designazione;
  // 99 is no expected result, so a field the function fails to set shows up at once.
  p.NumeroBarre = 99;
  p.Copriferro = 99;
  LeggiArmaturaParete(p, Parametri());
  EXPECT_EQ(p.NumeroBarre, c.barre);
  EXPECT_EQ(p.DiametroBarre, c.diametro);
  EXPECT_FLOAT_EQ(p.Copriferro, c.copriferro);
  // Dividing by 400 instead of 4 turns square millimetres into square centimetres: four bars of 16
  // give 4 * 3.1416 * 256 / 400 = 8.04.
  EXPECT_NEAR(p.AreaArmatura, c.barre * 3.141592653589 * c.diametro * c.diametro / 400, 1e-4);
}

// Each part falls back on its own: A4D40,3 keeps its 4 bars and its cover, and only the diameter
// becomes 14. Without a usable "D" part the whole designation is dropped, so A4 gives 3 bars, not
// 4. A4.6D12 shows that the count is rounded.
INSTANTIATE_TEST_SUITE_P(
    Armature, ArmatureDesignazioni,
    ::testing::Values(CasoArmatura{"A4D16,3", 4, 16, 3},
                      CasoArmatura{"  c6d20,2.5 ", 6, 20, 2.5f},  // trimmed, capitals
                      CasoArmatura{"A", 3, 14, 4},                // one letter: all defaults
                      CasoArmatura{"", 3, 14, 4},
                      CasoArmatura{"A4", 3, 14, 4},               // no "D"
                      CasoArmatura{"A4D", 3, 14, 4},              // nothing after the "D"
                      CasoArmatura{"A4D40,3", 4, 14, 3},          // diameter above 30
                      CasoArmatura{"A4D5,3", 4, 14, 3},           // diameter below 6
                      CasoArmatura{"A4D6", 4, 6, 4},
                      CasoArmatura{"A4D30", 4, 30, 4},
                      CasoArmatura{"A0D12,2", 3, 12, 2},          // no bars
                      CasoArmatura{"AD12,2", 3, 12, 2},
                      CasoArmatura{"A4.6D12", 5, 12, 4},
                      CasoArmatura{"A4D16,", 4, 16, 4},           // comma with nothing after it
                      CasoArmatura{"A4D16,0.5", 4, 16, 4},        // cover below 1
                      CasoArmatura{"A1E2D12", 1, 12, 4},          // plain numbers: no exponent
                      CasoArmatura{"A2D1E1", 2, 14, 4},
                      CasoArmatura{"A99999D12", 3, 12, 4},        // too many to count: default
                      CasoArmatura{"A4D99999999", 4, 14, 4}));

TEST(Armature, AreaOfFourBarsOf16) {
  Parete p;
  p.Tipologia = "A4D16,3";
  LeggiArmaturaParete(p, Parametri());
  EXPECT_NEAR(p.AreaArmatura, 8.04, 0.005);

  // From here the area is computed from the fields alone, without reading the designation again.
  p.NumeroBarre = 0;
  CalcolaAreaArmatura(p);
  EXPECT_EQ(p.AreaArmatura, 0);
  p.NumeroBarre = 2;
  p.DiametroBarre = 10;
  CalcolaAreaArmatura(p);
  EXPECT_FLOAT_EQ(p.AreaArmatura, static_cast<float>(2 * 3.141592653589 / 4));
}

}  // namespace
}  // namespace rasolt
