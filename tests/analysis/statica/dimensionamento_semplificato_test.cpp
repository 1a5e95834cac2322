/*
 * Checks the simplified masonry sizing stage on a five-floor run whose floor areas, masonry areas
 * and cumulated weights are written in by hand, so the expected values can be worked out on paper.
 * Static cases call the stage directly; seismic ones use a helper that first sets building,
 * material and wall data and the seismic flag. Results are read from the run's floor records, and
 * its floor counter shows where the stage stopped.
 */
#include "analysis/statica/dimensionamento_semplificato.h"

#include <gtest/gtest.h>

#include "analysis/calcolo_prova.h"
#include "platform/errori.h"

namespace rasolt {
namespace {

using test::EdificioCalcolo;
using test::NumeroErroreDi;

// Five floors of 100 m² with a masonry pier on floor 1 whose material row 3 is of type `tipo`;
// seismicity grade 9.
class Dimensionamento : public ::testing::Test {
 protected:
  Dimensionamento() : e(5) {
    Modello& m = e.m();
    m.Materiali.Ridimensiona(3);
    parete = e.Elemento(1, {"1X", 0, 0, 2, 0.3f});
    m.Pareti(parete).Materiale = 3;
    e.s().ParametriCalcolo(4) = 9;
    Calcolo& c = e.Avvia();
    for (int k = 1; k <= 5; ++k) {
      CalcoloPiano& cp = c.PianiCalcolo(k);
      cp.AreaPiano = 100;
      cp.AreaMuraturaX = 6;
      cp.AreaMuraturaY = 4;
      cp.AreaMuraturaTozzaX = 5;
      cp.AreaMuraturaTozzaY = 3;
      cp.PesoCumulato = 65000;
    }
  }
  // The model is edited after the run has started and the stage reads it at each call, so one test
  // can try many cases in a row.
  void Sismico(bool nuovo, bool ordinaria, int16_t tipo, int16_t fbk = 0) {
    e.m().Edificio.Nuovo = nuovo;
    e.m().Edificio.MuraturaOrdinaria = ordinaria;
    e.m().Materiali(3).TipoMuratura = tipo;
    e.m().Pareti(parete).Fbk = fbk;
    e.calcolo->StatoCalcolo.AnalisiSismica = true;
    CalcolaDimensionamentoSemplificato(*e.calcolo);
  }
  std::vector<float> Minime() {
    std::vector<float> v;
    for (int k = 1; k <= 5; ++k) v.push_back(e.calcolo->PianiCalcolo(k).PercentualeMinima);
    return v;
  }
  EdificioCalcolo e;
  int parete;
};

TEST_F(Dimensionamento, Statico) {
  CalcolaDimensionamentoSemplificato(*e.calcolo);
  const CalcoloPiano& cp = e.calcolo->PianiCalcolo(3);
  EXPECT_FLOAT_EQ(cp.PercentualeMuraturaX, 6);
  EXPECT_FLOAT_EQ(cp.PercentualeMuraturaY, 4);
  EXPECT_EQ(cp.PercentualeMinima, 4);
  // (6 + 4) m² × 0.65 × 10000 is 65000 cm², so 65000 kg give 1 kg/cm².
  EXPECT_FLOAT_EQ(cp.TensioneMediaSemplificata, 65000 / 0.65 / 10 / 10000);
  EXPECT_EQ(e.calcolo->PianoCalcolo, 6) << "left past the last floor";
}

TEST_F(Dimensionamento, SismicoPercentualiRichieste) {
  // The first row is the reference. A new reinforced building takes 1.5 off it (7 to 5.5), type 4
  // multiplies it by 0.8 (7 to 5.6), and type 3 by 1.5 with f,bk 20 (7 to 10.5) but by 1 with f,bk
  // 40.
  const struct {
    const char* caso;
    bool nuovo, ordinaria;
    int16_t tipo, fbk;
    std::vector<float> attese;
  } casi[] = {
      {"esistente", false, true, 4, 0, {7, 7, 6, 6, 5}},
      {"nuovo armato, tipo 5", true, false, 5, 0, {5.5f, 5.5f, 4.5f, 4.5f, 3.5f}},
      {"nuovo ordinario, tipo 4", true, true, 4, 0, {5.6f, 5.6f, 4.8f, 4.8f, 4}},
      {"tipo 1", true, true, 1, 0, {0, 0, 0, 0, 0}},
      {"pietra squadrata, f,bk 20", true, true, 3, 20, {10.5f, 10.5f, 9, 9, 7.5f}},
      {"pietra squadrata, f,bk 40", true, true, 3, 40, {7, 7, 6, 6, 5}},
  };
  for (const auto& k : casi) {
    Sismico(k.nuovo, k.ordinaria, k.tipo, k.fbk);
    EXPECT_EQ(Minime(), k.attese) << k.caso;
  }
  // Seismic runs take the squat areas, 5 and 3 m², and 0.5 in place of 0.65: 65000 / (0.5 × 8 ×
  // 10000) = 1.625.
  const CalcoloPiano& cp = e.calcolo->PianiCalcolo(2);
  EXPECT_FLOAT_EQ(cp.PercentualeMuraturaX, 5);
  EXPECT_FLOAT_EQ(cp.PercentualeMuraturaY, 3);
  EXPECT_FLOAT_EQ(cp.TensioneMediaSemplificata, 65000 / 0.5 / 8 / 10000);
}

TEST_F(Dimensionamento, SismicoSecondoGradoENumeroDiPiani) {
  e.s().ParametriCalcolo(4) = 12;
  Sismico(false, true, 4);
  EXPECT_EQ(Minime(), std::vector<float>(5, 0)) << "S = 12 with five floors";
  e.s().ParametriCalcolo(4) = 6;
  ImpostaNumeroPiani(e.m(), 3);
  // The fixture's run was started for five floors, so a new one is needed; its floor areas must be
  // set again because a zero area is a division error.
  e.calcolo = nullptr;
  e.Avvia();
  for (int k = 1; k <= 3; ++k) e.calcolo->PianiCalcolo(k).AreaPiano = 100;
  Sismico(false, true, 4);
  EXPECT_EQ(e.calcolo->PianiCalcolo(1).PercentualeMinima, 6);
  EXPECT_EQ(e.calcolo->PianiCalcolo(2).PercentualeMinima, 5);
  EXPECT_EQ(e.calcolo->PianiCalcolo(3).PercentualeMinima, 5);
}

TEST_F(Dimensionamento, MuraturaDeterminanteMancante) {
  // No masonry material anywhere: the table's percentage, less 1.5 for a reinforced building.
  e.m().Pareti(parete).Materiale = 2;
  Sismico(true, false, 1);
  EXPECT_EQ(Minime(), (std::vector<float>{5.5f, 5.5f, 4.5f, 4.5f, 3.5f}));
}

TEST_F(Dimensionamento, PianoSenzaMuraturaEPianoSenzaArea) {
  e.m().Piani(2).SenzaMuratura = true;
  CalcolaDimensionamentoSemplificato(*e.calcolo);
  const CalcoloPiano& cp = e.calcolo->PianiCalcolo(2);
  EXPECT_EQ(cp.PercentualeMuraturaX, 0);
  EXPECT_EQ(cp.PercentualeMuraturaY, 0);
  EXPECT_EQ(cp.PercentualeMinima, 0);
  EXPECT_EQ(cp.TensioneMediaSemplificata, 0);
  // Floors are worked upwards, and the error leaves the counter on the failing floor.
  e.calcolo->PianiCalcolo(4).AreaPiano = 0;
  EXPECT_EQ(NumeroErroreDi([&] { CalcolaDimensionamentoSemplificato(*e.calcolo); }), ErrDivisioneZero);
  EXPECT_EQ(e.calcolo->PianoCalcolo, 4);
}

}  // namespace
}  // namespace rasolt
