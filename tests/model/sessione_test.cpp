#include "model/sessione.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "model/acciai.h"
#include "model/messaggi.h"
#include "model/progetto_carica.h"
#include "model/stato_finestre.h"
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

// The hooks part cannot be copied, so a session made from another (a worker of the expert search)
// starts with none of them: a hook added later cannot reach a worker unnoticed.
static_assert(!std::is_copy_constructible_v<AgganciSessione>);

TEST(Sessione, AWorkerSessionHoldsTheProjectAndNoHook) {
  test::Ambiente a;
  Sessione& s = a.s();
  s.NomeProgetto = "Casa";
  s.ParametriCalcolo(4) = 7;
  s.PercorsoServizio = "/servizio/";
  s.CodiceMessaggio = -150;
  s.Finestre().ProgettoGalleria = "Casa";
  OsservatoreProgramma osservatore;
  s.ImpostaOsservatore(&osservatore);
  int chiamate = 0;
  s.SalvataggioConNome = [&](Sessione&) { ++chiamate; };
  s.ImportaDaFile = [&](Sessione&, std::string&) { return ++chiamate > 0; };
  s.InizializzaMatriceVerifiche = [&](Sessione&) { ++chiamate; };
  s.ImpostaTipoDisegnoPiano = [&](Sessione&, int16_t&, int16_t&) { ++chiamate; };
  s.EsportaSezioniQTR = [&](Sessione&, int16_t) { ++chiamate; };

  ServiziUIScriptati ui;
  Sessione t(s, ui);
  EXPECT_EQ(t.NomeProgetto, "Casa");
  EXPECT_EQ(t.ParametriCalcolo(4), 7);
  EXPECT_EQ(t.PercorsoServizio, "/servizio/");
  EXPECT_EQ(t.CodiceMessaggio, -150);
  EXPECT_EQ(&t.UI(), &ui);
  EXPECT_NE(&t.Osservatore(), &osservatore);
  EXPECT_FALSE(t.SalvataggioConNome || t.ImportaDaFile || t.InizializzaMatriceVerifiche || t.ImpostaTipoDisegnoPiano ||
               t.EsportaSezioniQTR || t.ProcessoDlv);
  // The windows were never opened in a worker.
  EXPECT_EQ(t.Finestre().ProgettoGalleria, "");
  EXPECT_NE(&t.Finestre(), &s.Finestre());
  EXPECT_EQ(chiamate, 0);
}

}  // namespace
}  // namespace rasolt
