/*
 * Drives the state behind the calculation-parameters window as a user would: text goes into
 * numbered boxes, is validated, and comes back as values and labels. A StatoFinestraParametri is
 * built from the session and a sheet drawn from it, and typed values stay in that state. Conferma
 * writes them to a sheet, and ImpostaParametriCalcolo carries a confirmed sheet into the session.
 * Message codes do not wait for that: they reach the session's UltimoCodiceMostrato during the
 * call that raises them.
 */
#include "shell/comandi/finestra_parametri_stato.h"

#include <gtest/gtest.h>

#include <string>

#include "model/comando_parametri.h"
#include "model/librerie.h"
#include "model/sessione.h"
#include "platform/servizi_ui.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

class FinestraParametriStato : public ::testing::Test {
 protected:
  void SetUp() override {
    LeggiProdottiFRP(s());
    s().ParametriCalcolo(4) = 12;
    s().ParametriCalcolo(5) = 1;
    s().modello.Edificio.Nuovo = true;
    s().modello.Edificio.MuraturaOrdinaria = true;
    // Drawn last, so that the sheet starts from the values set above: box 4 opens on 12.
    scheda = SchedaDaSessione(s());
  }
  Sessione& s() { return amb.s(); }
  test::Ambiente amb;
  SchedaParametri scheda;
};

TEST_F(FinestraParametriStato, SeismicityGradeAndItsLabels) {
  StatoFinestraParametri f(s(), scheda);
  EXPECT_EQ(f.Convalida(4, "13"), EsitoValore::Rifiutato);
  // The refused 13 leaves no trace in the box, which is why typing 12 next counts as unchanged.
  EXPECT_EQ(f.TestoCasella(4), "12");
  EXPECT_EQ(f.Convalida(4, "12"), EsitoValore::Invariato);
  EXPECT_EQ(f.Convalida(4, "9"), EsitoValore::Accettato);
  // With S = 9 this is (9 - 2) / 100 = 0.07. The next label still reads 0.070 after the product,
  // so its other factor is 1 here.
  EXPECT_EQ(f.Etichetta(8), "C,rif = ( S - 2 ) / 100 = 0.07");
  EXPECT_EQ(f.Etichetta(13), "Risulta: C,calc = C,Sic * C,rif = C,V = 0.070");
  // rfind from position 0 can match only at the start, so this is a "starts with" test that leaves
  // the figure after "i = " open.
  EXPECT_EQ(f.Etichetta(21).rfind("K = C,calc*R*(eps)*(beta),1*(beta),2* i = ", 0), 0u) << f.Etichetta(21);
  EXPECT_EQ(s().ParametriCalcolo(4), 12) << "the session waits for OK";
}

TEST_F(FinestraParametriStato, Beta2OfAnOrdinaryBuildingWarnsAndIsKept) {
  StatoFinestraParametri f(s(), scheda);
  EXPECT_EQ(f.Convalida(9, "2"), EsitoValore::Accettato);
  EXPECT_EQ(s().UltimoCodiceMostrato, -263);
  EXPECT_EQ(f.Valore(9), 2);
  // The same f goes on to give -264, so the new-or-existing flag is read from the session at each
  // validation and not fixed when the state is built.
  s().modello.Edificio.Nuovo = false;
  s().UltimoCodiceMostrato = 0;
  EXPECT_EQ(f.Convalida(9, "1.5"), EsitoValore::Accettato);
  EXPECT_EQ(s().UltimoCodiceMostrato, -264);
}

TEST_F(FinestraParametriStato, EnterOrderWithinTheTab) {
  // Pairs of a box and the one Enter leads to. The last box of a group goes back to its first, as
  // 3 to 1 or 14 to 4, while 15 and 16 lead to themselves.
  const int casi[][2] = {{3, 1}, {1, 2}, {14, 4}, {16, 16}, {26, 17}, {35, 27}, {15, 15}};
  for (const auto& c : casi) EXPECT_EQ(StatoFinestraParametri::Successiva(c[0]), c[1]) << c[0];
}

TEST_F(FinestraParametriStato, KeysOfABox) {
  StatoFinestraParametri f(s(), scheda);
  EXPECT_TRUE(f.TastoAccettato(5, '.', 1, false));
  EXPECT_FALSE(f.TastoAccettato(4, '.', 1, false)) << "the grade is whole";
  EXPECT_FALSE(f.TastoAccettato(4, 'a', 0, false));
  EXPECT_FALSE(f.TastoAccettato(4, '1', 2, false)) << "two characters at most";
  EXPECT_TRUE(f.TastoAccettato(4, '1', 2, true)) << "unless some are selected";
  // Backspace must pass even in a full box with nothing selected, or its text could not be
  // shortened.
  EXPECT_TRUE(f.TastoAccettato(4, '\b', 2, false));
}

TEST_F(FinestraParametriStato, FrpLabelsAndProduct) {
  StatoFinestraParametri f(s(), scheda);
  EXPECT_EQ(f.Convalida(33, "230"), EsitoValore::Accettato);
  // 230 GPa times 1000 is 230 000 MPa, and ten times that is the figure in kgf / cmq; spaces part
  // the thousands.
  EXPECT_EQ(f.Etichetta(68), "E = 230 GPa = 230 000 MPa = 2 300 000 kgf / cmq");
  // Product 2 is read below, so the test stops here if the list loaded in SetUp is shorter.
  ASSERT_GE(s().ProdottiFRP.Fine(), 2);
  f.ScegliProdottoFRP(2);
  EXPECT_EQ(f.Valore(30), 2);
  EXPECT_EQ(f.Valore(33), static_cast<float>(s().ProdottiFRP(2).ModuloElastico));
  EXPECT_EQ(f.Valore(32), s().ProdottiFRP(2).Spessore);
}

TEST_F(FinestraParametriStato, DiffuseReinforcementNeededAboveBeta2One) {
  s().modello.Edificio.MuraturaOrdinaria = false;
  scheda.Opzioni(26) = true;
  StatoFinestraParametri f(s(), scheda);
  ASSERT_EQ(f.Convalida(9, "1.5"), EsitoValore::Accettato);
  EXPECT_FALSE(f.ImpostaOpzione(26, false));
  EXPECT_EQ(s().UltimoCodiceMostrato, -202);
  EXPECT_TRUE(f.Opzione(26));
  // The protection coefficient above 1 ticks it.
  StatoFinestraParametri g(s(), SchedaDaSessione(s()));
  // g has a fresh sheet without the 1.5 typed into f, so the option can be cleared first and the
  // tick seen below comes from box 10.
  ASSERT_TRUE(g.ImpostaOpzione(26, false));
  g.Convalida(10, "1.2");
  EXPECT_TRUE(g.Opzione(26));
}

TEST_F(FinestraParametriStato, ComparisonProjectMustBeAPlainName) {
  StatoFinestraParametri f(s(), scheda);
  for (const char* nome : {"..", "a/b", "a\\b", "../Altro"}) {
    EXPECT_FALSE(f.ImpostaConfronto(nome)) << nome;
    EXPECT_EQ(f.Confronto(), "");
  }
  EXPECT_TRUE(f.ImpostaConfronto("Casa-Esistente"));
  SchedaParametri s2 = scheda;
  f.Conferma(s2);
  EXPECT_TRUE(s2.Confermata);
  // The comparison name is the one thing changed, and it is enough to mark the sheet as modified.
  EXPECT_TRUE(s2.Modificata);
  EXPECT_EQ(s2.StatoAttuale, "Casa-Esistente");
}

// OK without a change confirms an unchanged sheet; Annulla (the window closed without Conferma)
// leaves the session as it was, whatever was typed.
TEST_F(FinestraParametriStato, CancelChangesNothing) {
  {
    StatoFinestraParametri f(s(), scheda);
    SchedaParametri s2 = scheda;
    f.Conferma(s2);
    EXPECT_FALSE(s2.Modificata);
  }
  const float beta1 = s().ParametriCalcolo(8);
  // The callback plays the user at the window. It returns without Conferma, so the 1.7 is lost
  // together with f.
  ImpostaParametriCalcolo(s(), [](Sessione& x, SchedaParametri& sc) {
    StatoFinestraParametri f(x, sc);
    f.Convalida(8, "1.7");
  });
  EXPECT_EQ(s().ParametriCalcolo(8), beta1);
  EXPECT_FALSE(s().ProgettoModificato);
  ImpostaParametriCalcolo(s(), [](Sessione& x, SchedaParametri& sc) {
    StatoFinestraParametri f(x, sc);
    f.Convalida(8, "1.7");
    // This call is what sets the run apart from the one above: 1.7 now reaches the session, and
    // the seismic results are marked as no longer valid.
    f.Conferma(sc);
  });
  EXPECT_EQ(s().ParametriCalcolo(8), 1.7f);
  EXPECT_TRUE(s().RisultatiSismicaNonValidi);
}

}  // namespace
}  // namespace rasolt
