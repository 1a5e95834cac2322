#include "model/sessione.h"

#include <gtest/gtest.h>

#include "model/acciai.h"
#include "model/messaggi.h"
#include "model/progetto_carica.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

// Two sessions in one process: each holds its own building, parameters, messages, caches and
// folders, and what one does is never seen by the other.
TEST(Sessione, TwoSessionsShareNothing) {
  test::Ambiente a, b;
  for (auto [amb, nome] : {std::pair{&a, "Casa-Nuova"}, std::pair{&b, "Casa-Esistente"}}) {
    amb->s().PercorsoProgetti = amb->s().PercorsoProgramma + "/Es-Progetti/";
    amb->s().NomeProgetto = nome;
    ASSERT_TRUE(CaricaProgetto(amb->s())) << nome;
  }
  EXPECT_TRUE(a.s().modello.Edificio.Nuovo);
  EXPECT_FALSE(b.s().modello.Edificio.Nuovo);
  EXPECT_NE(a.s().PercorsoProgetti, b.s().PercorsoProgetti);

  const Modello modelloB = b.s().modello;
  const float parametroB = b.s().ParametriCalcolo(4);
  a.s().ParametriCalcolo(4) = parametroB + 1;
  a.s().modello.Pareti(1).Sigla = "cambiata";
  a.s().CodiceMessaggio = -150;
  MostraMessaggio(a.s(), false);
  TabellaAcciaiDi(a.s());

  EXPECT_EQ(b.s().modello, modelloB);
  EXPECT_EQ(b.s().ParametriCalcolo(4), parametroB);
  EXPECT_EQ(b.s().CodiceMessaggio, 0);
  EXPECT_EQ(b.s().UltimoCodiceMostrato, 0);
  EXPECT_EQ(b.s().Acciai, nullptr);
  EXPECT_TRUE(b.ui.Eventi(EventoUI::Tipo::Messaggio).empty());
  EXPECT_EQ(a.ui.Eventi(EventoUI::Tipo::Messaggio).size(), 1u);
}

}  // namespace
}  // namespace rasolt
