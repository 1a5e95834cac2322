#include "platform/blocco_istanza.h"

#include <gtest/gtest.h>

#include "supporto/supporto.h"

namespace rasolt::test {
namespace {

TEST(BloccoIstanza, OneHolderAtATime) {
  CartellaTemporanea t;
  const std::string file = t / kFileBloccoIstanza;
  {
    std::optional<BloccoIstanza> primo = BloccoIstanza::Prendi(file);
    ASSERT_TRUE(primo);
    EXPECT_FALSE(BloccoIstanza::Prendi(file)) << "held, also within the same process";
    BloccoIstanza spostato = std::move(*primo);
    primo.reset();
    EXPECT_FALSE(BloccoIstanza::Prendi(file)) << "a moved lock is still held";
  }
  EXPECT_TRUE(BloccoIstanza::Prendi(file)) << "released with its holder";
  EXPECT_FALSE(BloccoIstanza::Prendi(t / "manca/Rsl.lock"));
}

}  // namespace
}  // namespace rasolt::test
