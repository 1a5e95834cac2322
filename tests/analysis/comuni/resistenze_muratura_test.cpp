/*
 * Checks the masonry strength formulas and tables: compressive and shear strengths by block type
 * and mortar class, the reduction factors for restraint and partialisation, and the coefficient Φ
 * with its inverse. Most tests run a table of cases chosen at the limits, where a value changes
 * band, is interpolated or falls outside the table. Outside the table the result is 0, except that
 * the inverse of Φ returns -1.
 */
#include "analysis/comuni/resistenze_muratura.h"

#include <gtest/gtest.h>

#include "platform/errori.h"

namespace rasolt {
namespace {

TEST(ResistenzeMuratura, Fk) {
  struct Caso {
    int16_t tipo, fbk, classe, fk;
  };
  // Values between two table columns are interpolated and then rounded, halves to even: 53.5 gives
  // 54 and 89.5 gives 90. An unknown type, a class outside 1 to 4 or a strength beyond the row's
  // ends, such as 14 or 410 for type 7, gives 0.
  const Caso casi[] = {
      {4, 150, 3, 60}, {4, 125, 3, 54},  // 53.5: halves to the even integer
      {4, 350, 4, 0},  {7, 15, 1, 10},  {5, 19, 2, 0},  {5, 400, 2, 120}, {1, 20, 1, 12},
      {3, 401, 1, 0},  {6, 300, 4, 72}, {6, 301, 4, 0}, {2, 40, 2, 28},   // 22 + 12·10/20
      {4, 175, 1, 90},                                                       // 89.5 → 90
      {7, 14, 1, 0},   {7, 20, 2, 14},  // 10 + 12·5/15
      {7, 30, 3, 22},  {7, 400, 1, 143}, {7, 410, 1, 0},
      {4, 100, 0, 0},  {4, 100, 5, 0},  {0, 100, 1, 0}, {8, 100, 1, 0},
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(CalcolaFk(c.tipo, c.fbk, c.classe), c.fk) << c.tipo << " " << c.fbk << " M" << c.classe;
  }
}

TEST(ResistenzeMuratura, Fvko) {
  struct Caso {
    int16_t tipo, fbk, classe;
    float fvko;
  };
  // A limit belongs to the lower band: for type 3 a strength of 150 gives 2 and 151 gives 3; for
  // type 5 the step lies between 30 and 31.
  const Caso casi[] = {
      {3, 150, 4, 2}, {3, 151, 4, 3}, {1, 20, 1, 2}, {4, 400, 2, 3}, {5, 100, 4, 1},
      {5, 30, 1, 1},  {5, 31, 1, 2},  {7, 300, 3, 2}, {6, 300, 4, 1}, {3, 150, 0, 0},
      {5, 100, 5, 0},
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(CalcolaFvko(c.tipo, c.fbk, c.classe), c.fvko) << c.tipo << " " << c.fbk << " M" << c.classe;
  }
}

TEST(ResistenzeMuratura, RestraintFactor) {
  struct Caso {
    float h, a, rho;
  };
  // The ratio h / a picks the branch: 0.5 gives 1, 0.8 gives 1.5 - 0.8 = 0.7 and 2 gives 1 / (1 +
  // 4) = 0.2. A spacing of 0 means no stiffening walls and gives 1 without dividing.
  const Caso casi[] = {{150, 300, 1}, {240, 300, 0.7f}, {600, 300, 0.2f}, {300, 300, 0.5f}, {300, 0, 1}};
  for (const Caso& c : casi) {
    Parete p;
    p.AltezzaCalcolata = c.h;
    p.InterasseIrrigidimenti = c.a;
    EXPECT_NEAR(CalcolaFattoreVincolo(p), c.rho, 1e-6) << c.h << "/" << c.a;
  }
}

TEST(ResistenzeMuratura, PartialisationFactor) {
  EXPECT_EQ(CalcolaFattoreParzializzazione(10, 100, 1.3f), 1);
  // 6 · 20 / 100 = 1.2 is within the limit 1.3 and reduces the factor; 22 gives 1.32, past the
  // limit, so 0.
  EXPECT_NEAR(CalcolaFattoreParzializzazione(20, 100, 1.3f), 0.9, 1e-6);
  EXPECT_EQ(CalcolaFattoreParzializzazione(22, 100, 1.3f), 0);
  EXPECT_EQ(CalcolaFattoreParzializzazione(-50, 100, 1.3f), 1);
  try {
    CalcolaFattoreParzializzazione(5, 0, 1.3f);
    FAIL() << "no error for a length 0";
  } catch (const ErroreRunTime& e) {
    EXPECT_EQ(e.Numero(), ErrDivisioneZero);
  }
}

TEST(ResistenzeMuratura, ShearStrength) {
  Modello m;
  m.Materiali = Vettore<Materiale>(4);
  m.Materiali(3).TipoMuratura = 3;
  // The cap follows the masonry type, not the row number: row 4 holds type 5, which is capped.
  m.Materiali(4).TipoMuratura = 5;
  Parete p;
  p.ResistenzaCompressione = 40.4f;  // f,k 40
  p.FbkPrimo = 3;                    // cap 4.2 in masonry of type 4 to 7

  struct Caso {
    bool nuovo;
    int16_t materiale;
    float sigma, fvk;
  };
  const Caso casi[] = {
      {true, 3, 5, 4},      // 2 + 0.4·5
      {true, 3, 50, 18},    // σ above f,k: 2 + 0.4·40
      {true, 4, 5, 4},      // below the cap
      {true, 4, 50, 4.2f},  // capped at 1.4·f,bk'
      {false, 4, 50, 18},   // existing building: no cap
      {true, 0, 50, 18},    // no material row: no masonry type
  };
  for (const Caso& c : casi) {
    m.Edificio.Nuovo = c.nuovo;
    p.Materiale = c.materiale;
    EXPECT_NEAR(CalcolaResistenzaTaglio(m, p, c.sigma, 2), c.fvk, 1e-5) << c.nuovo << " " << c.materiale << " " << c.sigma;
  }
}

TEST(ResistenzeMuratura, ReductionCoefficientPhi) {
  struct Caso {
    float lambda, m, phi;
  };
  // Φ is interpolated in both directions: λ 7.5 with m 0.25 gives (0.915 + 0.66) / 2 = 0.7875.
  // Empty cells make the result 0: λ 15 still has a value at m 1.5, but λ 15.5 has none at m 1.1.
  const Caso casi[] = {
      {12.5f, 0.5f, 0.545f}, {16, 1.2f, 0},    {20, 1, 0.23f},   {0, 0, 1},       {10, 2, 0.15f},
      {12.5f, 0, 0.775f},    {12.5f, 1.5f, 0.22f}, {7.5f, 0.25f, 0.7875f},  // row 0.915, 0.66
      {20.5f, 0, 0},         {5, 2.1f, 0},     {15, 1.5f, 0.17f}, {15.5f, 1.1f, 0}, {10.5f, 1.6f, 0},
  };
  const float t = 30;
  for (const Caso& c : casi) {
    // m and λ are turned into lengths: m 0.5 and λ 12.5 with t 30 give an eccentricity of 2.5 and
    // a height of 375.
    EXPECT_NEAR(CalcolaCoefficientePhi(c.m * t / 6, t, c.lambda * t), c.phi, 1e-5) << c.lambda << " " << c.m;
  }
  EXPECT_NEAR(CalcolaCoefficientePhi(-2.5f, 30, 375), 0.545f, 1e-5);  // the sign of e does not count
  EXPECT_EQ(CalcolaCoefficientePhi(1, 0, 300), 0);
  EXPECT_EQ(CalcolaCoefficientePhi(1, 30, -30), 0);
}

TEST(ResistenzeMuratura, EccentricityLimitForPhi) {
  const float t = 24;
  EXPECT_NEAR(CalcolaLimitePhi(0.3f, t, 10 * t), 0.2361f * t, 0.0001f * t);
  EXPECT_EQ(CalcolaLimitePhi(1.0f, t, 0), 0);
  EXPECT_NEAR(CalcolaLimitePhi(0.1f, t, 20 * t), 1.0f * t / 6, 1e-5);
  EXPECT_NEAR(CalcolaLimitePhi(0.45f, t, 10 * t), 1.0f * t / 6, 1e-5);  // a column equal to Φ
  EXPECT_NEAR(CalcolaLimitePhi(0.1f, t, 10 * t), 2.0f * t / 6, 1e-5);   // below the last column
  // Between rows 15 and 20 the columns 1.5 and 2.0 are empty: the last one is m 1.0.
  EXPECT_NEAR(CalcolaLimitePhi(0.05f, t, 17.5f * t), 1.0f * t / 6, 1e-5);
  // -1 marks a geometry without a limit, here no thickness or λ above 20, because 0 is a valid
  // limit.
  EXPECT_EQ(CalcolaLimitePhi(0.5f, 0, 100), -1);
  EXPECT_EQ(CalcolaLimitePhi(0.5f, t, 20.1f * t), -1);

  // Inside the table the limit is the inverse of Φ.
  for (float lambda : {0.0f, 2.5f, 7.5f, 10.0f, 13.0f}) {
    // These values stay clear of the clamped ends, where the round trip fails: Φ 0.1 at λ 20 gives
    // t / 6, and Φ there is 0.23.
    for (float phi : {0.35f, 0.5f, 0.6f, 0.7f}) {
      const float e = CalcolaLimitePhi(phi, t, lambda * t);
      EXPECT_NEAR(CalcolaCoefficientePhi(e, t, lambda * t), phi, 1e-4) << lambda << " " << phi;
    }
  }
}

}  // namespace
}  // namespace rasolt
