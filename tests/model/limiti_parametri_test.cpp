/*
 * Checks how typed parameter texts are accepted or refused, and that the limit record of each
 * calculation parameter agrees with itself. The first test sends texts through
 * ControllaValoreParametro and compares both the verdict and the number handed back; the second
 * walks the parameter numbers with LimiteParametroCalcolo. Both size the FRP catalogue of the
 * session first, because parameter 30 is a row of it.
 */
#include "model/limiti_parametri.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/sessione.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

TEST(LimitiParametri, TypedValuesAreCheckedAsTheWindowChecksThem) {
  test::Ambiente amb;
  Sessione& s = amb.s();
  s.ProdottiFRP.Ridimensiona(3);
  struct Caso {
    int parametro;
    std::string testo;
    std::optional<float> valore;  // nullopt: refused
  };
  // Blanks around a number are accepted, and "9.0" passes as whole where "9.5" does not. 1e308
  // fits a double but not a float, and 1e400 fits neither.
  const Caso casi[] = {
      {4, "9", 9.0f},       {4, " 12 ", 12.0f},  {4, "3", 3.0f},        {4, "9.0", 9.0f},
      {4, "13", std::nullopt},   {4, "2", std::nullopt},      {4, "-5", std::nullopt},
      {4, "9.5", std::nullopt},  {4, "abc", std::nullopt},    {4, "", std::nullopt},
      {4, "9abc", std::nullopt}, {4, "1e308", std::nullopt},  {4, "1e400", std::nullopt},
      {4, "#TRUE#", std::nullopt}, {4, "0x9", std::nullopt},  {4, "inf", std::nullopt},
      {5, "0.01", 0.01f},   {5, "99.99", 99.99f}, {5, "0", std::nullopt},  {5, "100", std::nullopt},
      {32, "0.165", 0.165f}, {32, "0.0005", std::nullopt},
      {31, "1820", 1820.0f}, {31, "1820.5", std::nullopt},  // no decimal point in its box
      {11, "0", 0.0f},      {2, "999", 999.0f},  {2, "1000", std::nullopt},
      {30, "3", 3.0f},      {30, "4", std::nullopt},  // a row of the FRP catalogue of 3 products
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE("P" + std::to_string(c.parametro) + "=" + c.testo);
    // No accepted case expects -1, so an accepted value that was never written back fails the
    // comparison below.
    float valore = -1;
    const std::optional<std::string> motivo = ControllaValoreParametro(s, c.parametro, c.testo, valore);
    EXPECT_EQ(!motivo.has_value(), c.valore.has_value()) << motivo.value_or("");
    if (c.valore) {
      EXPECT_EQ(valore, *c.valore);
    }
  }
  float v = 0;
  EXPECT_EQ(ControllaValoreParametro(s, 4, "13", v), "deve essere compreso tra 3 e 12");
  EXPECT_EQ(ControllaValoreParametro(s, 4, "abc", v), "non è un numero");
  // 9.5 lies between 3 and 12, so only the whole-number rule can refuse it.
  EXPECT_EQ(ControllaValoreParametro(s, 4, "9.5", v), "deve essere un numero intero");
}

TEST(LimitiParametri, EveryParameterHasARangeAndAFormat) {
  test::Ambiente amb;
  amb.s().ProdottiFRP.Ridimensiona(2);
  for (int i = 1; i <= kNumParametriCalcolo; ++i) {
    const LimiteParametro l = LimiteParametroCalcolo(amb.s(), i);
    EXPECT_LT(l.minimo, l.massimo) << i;
    EXPECT_GT(l.caratteri, 0) << i;
    EXPECT_EQ(l.punto, std::string(l.formato).find('.') != std::string::npos) << i;
    EXPECT_FALSE(l.intero && l.punto) << i;  // a whole number is typed without a point
  }
}

}  // namespace
}  // namespace rasolt
