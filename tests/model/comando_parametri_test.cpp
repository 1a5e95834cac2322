/*
 * Checks the parameter command, ImpostaParametriCalcolo, with a function in place of the window.
 * The command fills a sheet of texts and options, passes it to that function and, if the sheet
 * comes back confirmed and changed, converts and stores it, derives the seismic coefficients and
 * writes Pc.txt in the working folder. The tests compare session and file before and after, for
 * accepted, cancelled and invalid input.
 */
#include "model/comando_parametri.h"

#include <gtest/gtest.h>

#include "comandi_prova.h"
#include "model/parametri_calcolo.h"
#include "platform/numeri.h"

namespace rasolt {
namespace {

using test::LeggiByte;
using test::ScriviByte;

// Counts how often the check matrix is rebuilt and keeps the sheet as the window received it, so
// tests can look at both ends of the exchange.
class ComandoParametri : public test::ComandiProgetto {
 protected:
  void SetUp() override {
    ComandiProgetto::SetUp();
    ScriviProgettoProva("Casa");
    ApriProva("Casa");
    // Installed after Casa is open, so the counter starts from the command under test and not from
    // the opening.
    s().InizializzaMatriceVerifiche = [this](Sessione&) { ++matrici; };
    pc = s().PercorsoServizio + "Casa/Pc.txt";
  }
  // The window as the user leaves it: `cambia` edits the sheet, then OK or Annulla.
  FinestraParametri Finestra(std::function<void(SchedaParametri&)> cambia, bool conferma = true) {
    // The edit and the answer are captured by value because the returned function outlives this
    // call. The sheet is copied to `aperta` before the edit, so it holds what the command offered.
    return [=, this](Sessione&, SchedaParametri& scheda) {
      aperta = scheda;
      cambia(scheda);
      scheda.Confermata = conferma;
      scheda.Modificata = conferma;
    };
  }
  SchedaParametri aperta;
  int matrici = 0;
  std::string pc;
};

TEST_F(ComandoParametri, ConfirmedValuesDeriveTheSeismicCoefficientsAndAreWritten) {
  ImpostaParametriCalcolo(s(), Finestra([](SchedaParametri& sc) {
                            const char* valori[] = {"9", "1", "1", "1", "4", "1", "1"};
                            // Parameter i takes valori[i - 4]: parameter 4 gets "9", parameter 8
                            // gets "4", and the others get "1".
                            for (int i = 4; i <= 10; ++i) sc.Parametri(i) = valori[i - 4];
                          }));
  EXPECT_FLOAT_EQ(s().CoefficienteCRif, 0.07f);
  EXPECT_FLOAT_EQ(s().CoefficienteCCalc, 0.07f);
  // With the remaining factors at 1, this is the 4 of parameter 8 times 0.07.
  EXPECT_FLOAT_EQ(s().CoefficienteK, 0.28f);
  EXPECT_TRUE(s().ProgettoModificato);
  EXPECT_TRUE(s().RisultatiStaticaNonValidi && s().RisultatiSismicaNonValidi && s().RisultatiEspertoNonValidi);
  EXPECT_EQ(matrici, 1);

  // The file holds what the window confirmed: reading it back gives the same parameters.
  s().ParametriCalcolo(4) = 0;
  LeggiParametriCalcolo(s(), 0);
  EXPECT_EQ(s().ParametriCalcolo(4), 9.0f);
  EXPECT_EQ(s().ParametriCalcolo(8), 4.0f);
}

// File and memory are made to disagree, 12 against 3; the window must show 12. The text "7.5 zona"
// gives 7.5, because reading stops where the number ends.
TEST_F(ComandoParametri, TheWindowOpensOnTheFileValuesAndNumbersAreReadFromTheTextsStart) {
  s().ParametriCalcolo(4) = 12;
  ASSERT_TRUE(ScriviParametriCalcolo(s()));
  s().ParametriCalcolo(4) = 3;
  ImpostaParametriCalcolo(s(), Finestra([](SchedaParametri& sc) { sc.Parametri(4) = "7.5 zona"; }));
  EXPECT_EQ(aperta.Parametri(4), "12");
  EXPECT_EQ(s().ParametriCalcolo(4), 7.5f);
}

// With options 22, 23 and 24 off together, 22 and 23 are switched back on; with 24 on they may
// stay off. Option 26 is forced on when parameter 10 is 1.5 and left alone when it is 1.
TEST_F(ComandoParametri, OptionRulesAfterConfirming) {
  ImpostaParametriCalcolo(s(), Finestra([](SchedaParametri& sc) {
                            sc.Opzioni(22) = sc.Opzioni(23) = sc.Opzioni(24) = false;
                            sc.Parametri(10) = "1.5";
                            sc.Opzioni(26) = false;
                          }));
  EXPECT_TRUE(s().OpzioniCalcolo(22));
  EXPECT_TRUE(s().OpzioniCalcolo(23));
  EXPECT_FALSE(s().OpzioniCalcolo(24));
  EXPECT_TRUE(s().OpzioniCalcolo(26));

  ImpostaParametriCalcolo(s(), Finestra([](SchedaParametri& sc) {
                            sc.Opzioni(22) = sc.Opzioni(23) = false;
                            sc.Opzioni(24) = true;
                            sc.Parametri(10) = "1";
                            sc.Opzioni(26) = false;
                          }));
  EXPECT_FALSE(s().OpzioniCalcolo(22));
  EXPECT_FALSE(s().OpzioniCalcolo(23));
  EXPECT_FALSE(s().OpzioniCalcolo(26));
}

TEST_F(ComandoParametri, TheInitialStateProjectMustBeAnotherPlainName) {
  struct Caso {
    // The project cannot be its own initial state, and the comparison ignores case, so "casa" and
    // "CASA" are dropped. "../Altrove" is a path and not a plain name.
    std::string scritto, atteso;
  } casi[] = {{"Esistente", "Esistente"}, {"casa", ""}, {"CASA", ""}, {"../Altrove", ""}, {"", ""}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.scritto);
    ImpostaParametriCalcolo(s(), Finestra([&](SchedaParametri& sc) {
                              sc.StatoAttuale = c.scritto;
                              // Set while the window is open, so finding it false afterwards shows
                              // that the command cleared it along with the rejected name.
                              s().StatoAttualeDisponibile = true;
                            }));
    EXPECT_EQ(s().NomeStatoAttuale, c.atteso);
    if (c.atteso.empty()) {
      EXPECT_FALSE(s().StatoAttualeDisponibile);
    }
  }
}

TEST_F(ComandoParametri, CancelOrConfirmWithoutChangeLeavesProjectAndFile) {
  const std::string prima = LeggiByte(pc);
  const Vettore<float> parametri = s().ParametriCalcolo;
  s().CoefficienteK = 0;
  ImpostaParametriCalcolo(s(), Finestra([](SchedaParametri& sc) { sc.Parametri(4) = "11"; }, false));
  EXPECT_EQ(s().ParametriCalcolo, parametri);
  EXPECT_FALSE(s().ProgettoModificato);
  EXPECT_EQ(LeggiByte(pc), prima);
  EXPECT_NE(s().CoefficienteK, 0) << "the coefficients are derived whatever the user did";
  EXPECT_EQ(matrici, 0);

  // Confirmed but not marked as modified: this must count as no change, with no write and no
  // rebuilt matrix.
  ImpostaParametriCalcolo(s(), [](Sessione&, SchedaParametri& sc) { sc.Confermata = true; });
  EXPECT_FALSE(s().ProgettoModificato);
  EXPECT_EQ(LeggiByte(pc), prima);
  EXPECT_EQ(matrici, 0);
}

// 1E39 is above the largest float, about 3.4E38. Parameter 4 is valid and comes earlier, yet it
// must not be stored either: the sheet is taken whole or not at all.
TEST_F(ComandoParametri, AValueBeyondASingleStoresNothing) {
  const std::string prima = LeggiByte(pc);
  const Vettore<float> parametri = s().ParametriCalcolo;
  ImpostaParametriCalcolo(s(), Finestra([](SchedaParametri& sc) {
                            sc.Parametri(4) = "10";
                            sc.Parametri(12) = "1E39";
                          }));
  EXPECT_EQ(s().UltimoCodiceMostrato, ErrOverflow);
  EXPECT_EQ(s().ParametriCalcolo, parametri);
  EXPECT_FALSE(s().ProgettoModificato);
  EXPECT_EQ(LeggiByte(pc), prima);
}

TEST_F(ComandoParametri, ADamagedParameterFileIsShownAndTheWindowStillOpens) {
  const Vettore<float> parametri = s().ParametriCalcolo;
  ScriviByte(pc, "PARAMETRI DI CALCOLO\r\n1,abc\r\n");
  // The checks inside the function would pass unnoticed if it were never called; this flag makes
  // that a failure.
  bool mostrata = false;
  ImpostaParametriCalcolo(s(), [&](Sessione&, SchedaParametri& sc) {
    mostrata = true;
    EXPECT_EQ(sc.Parametri(4), Testo(parametri(4)));
  });
  EXPECT_TRUE(mostrata);
  EXPECT_NE(s().UltimoCodiceMostrato, 0);
  // The damaged file must not leave half-read values behind: the session keeps the parameters it
  // had.
  EXPECT_EQ(s().ParametriCalcolo, parametri);
}

}  // namespace
}  // namespace rasolt
