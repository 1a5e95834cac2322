/*
 * Checks the progress display through the events it sends to a recording user interface. Each test
 * sets the total, moves the bar or the percentage and reads both back, together with the phase
 * texts and pauses recorded so far. The session's flags choose between normal progress and the
 * expert system's count of runs.
 */
#include "analysis/avanzamento.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/sessione.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

class CalcoloAvanzamento : public ::testing::Test {
 protected:
  Sessione& s() { return amb.s(); }
  std::vector<EventoUI> Eventi(EventoUI::Tipo t) { return amb.ui.Eventi(t); }
  test::Ambiente amb;
};

TEST_F(CalcoloAvanzamento, StepsMoveBarAndPercentage) {
  Avanzamento a(s());
  // The total is 34, so step 17 gives 50% and half of the 4692 wide track, 2346; step 1 gives
  // 2.94%, shown as 3.
  a.AvanzamentoTotale = 14 * 1 + 20;
  a.Apri(" Analisi Statica");
  a.ImpostaFasePiano(1);
  a.MostraFaseElaborazione(a.FaseAvanzamento + "Calcolo Pesi Propri");
  struct Caso {
    int32_t passo;
    int16_t percentuale;
    float barra;
  };
  for (const Caso& c : {Caso{0, 0, 0}, Caso{17, 50, 2346}, Caso{1, 3, 138}, Caso{34, 100, 4692}}) {
    a.AggiornaAvanzamento(c.passo);
    EXPECT_EQ(a.Percentuale(), c.percentuale) << c.passo;
    EXPECT_NEAR(a.LarghezzaBarra(), c.barra, 0.5) << c.passo;
  }
  const auto fasi = Eventi(EventoUI::Tipo::Avanzamento);
  // One event comes from showing the phase and one from each of the four steps, so index 2 is step
  // 17.
  ASSERT_EQ(fasi.size(), 5u);
  EXPECT_EQ(fasi[0].testo, "Piano 1: Calcolo Pesi Propri (0%)");
  EXPECT_EQ(fasi[2].testo, "Piano 1: Calcolo Pesi Propri (50%)");
  EXPECT_TRUE(Eventi(EventoUI::Tipo::Pausa).empty());
  a.Chiudi();
  EXPECT_EQ(Eventi(EventoUI::Tipo::AvanzamentoChiudi).size(), 1u);
}

TEST_F(CalcoloAvanzamento, HalfSecondPausePerStepOnlyWhenAsked) {
  Avanzamento a(s());
  a.AvanzamentoTotale = 10;
  s().PausaFasi = true;
  a.AggiornaAvanzamento(1);
  a.AggiornaAvanzamento(2);
  a.ImpostaBarraAvanzamento(3);
  a.MostraFaseElaborazione("Elaborazione Allineamenti");
  const auto pause = Eventi(EventoUI::Tipo::Pausa);
  // Two steps give two pauses; setting the bar and showing a phase add none.
  ASSERT_EQ(pause.size(), 2u);
  EXPECT_EQ(std::stod(pause[0].testo), 0.5);
}

TEST_F(CalcoloAvanzamento, ExpertSystemShowsRunsDoneOutOfRunsPlanned) {
  Avanzamento a(s());
  a.AvanzamentoTotale = 10;
  s().EspertoInCorso = true;
  s().PausaFasi = true;
  s().NumAnalisiEsperto = 6;
  s().NumAnalisiEseguite = 2;
  a.ImpostaBarraAvanzamento(2);
  a.AggiornaAvanzamento(9);
  // The percentage is 2 runs of 6, whatever step is passed; the bar keeps 2 / 10 of 4692.
  EXPECT_EQ(a.Percentuale(), 33);
  EXPECT_NEAR(a.LarghezzaBarra(), 938.4, 0.1);  // the bar stays where the driver put it
  s().NumAnalisiEseguite = 9;  // later phases may pass the runs planned
  a.AggiornaAvanzamento(3);
  EXPECT_EQ(a.Percentuale(), 150);
  // Step -1 forces the full bar and 100%, overriding the 9 / 6 = 150% seen just before.
  a.AggiornaAvanzamento(-1);
  EXPECT_EQ(a.Percentuale(), 100);
  EXPECT_EQ(a.LarghezzaBarra(), kLarghezzaTraccia);
  EXPECT_TRUE(Eventi(EventoUI::Tipo::Pausa).empty());
}

TEST_F(CalcoloAvanzamento, BarSetWithoutTouchingThePercentage) {
  Avanzamento a(s());
  a.AvanzamentoTotale = 4;
  a.AggiornaAvanzamento(1);
  a.ImpostaBarraAvanzamento(3);
  // The two values part here: 1 / 4 gives 25%, while the bar stands at 3 / 4 of 4692 = 3519.
  EXPECT_EQ(a.Percentuale(), 25);
  EXPECT_NEAR(a.LarghezzaBarra(), 3519, 0.5);
}

}  // namespace
}  // namespace rasolt
