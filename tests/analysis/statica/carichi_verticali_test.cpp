#include "analysis/statica/carichi_verticali.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/calcolo_prova.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {
namespace {

using test::DatiElemento;
using test::EdificioCalcolo;
using test::NumeroErroreDi;

// Three floors: the wall above (floor 2) passes its loads to floor 1.
class Trasmissione : public ::testing::Test {
 protected:
  Trasmissione() : e(3) {}
  // Loads G 600, Q 300, Qc 150 of wall `u`, as its floor left them.
  void Carica(int u) {
    CalcoloParete& cu = e.calcolo->ParetiCalcolo(u);
    cu.PesoProprio = 400;
    cu.CaricoGSolaiLato1 = 200;
    cu.CaricoQSolaiLato2 = 300;
    cu.CaricoQcSolaiLato2 = 150;
  }
  void Trasmetti() {
    e.calcolo->PianoCalcolo = 1;
    TrasmettiCarichiSovrastanti(*e.calcolo);
  }
  const CalcoloParete& C(int w) { return e.calcolo->ParetiCalcolo(w); }
  EdificioCalcolo e;
};

TEST_F(Trasmissione, SegmentiSulleParetiDelloStessoAllineamento) {
  // Below: 0..2 (twice as thick) and 4..6; above: 0..6, 10 cm off the alignment's line.
  const int a = e.Elemento(1, {"1X", 1, 0, 2, 0.6f});
  const int b = e.Elemento(1, {"1X", 5, 0, 2, 0.3f});
  e.Elemento(1, {"2X", 3, 5, 2, 0.3f});  // another alignment: takes nothing
  const int u = e.Elemento(2, {"1X", 3, 0.1f, 6, 0.3f});
  e.Avvia();
  Carica(u);
  Trasmetti();
  // A third on each side; the middle third split 2 : 1 by area over (equal) distance.
  EXPECT_NEAR(C(a).CaricoGSovrastante, 200 + 200 * 2.0 / 3, 1e-3);
  EXPECT_NEAR(C(b).CaricoGSovrastante, 200 + 200 / 3.0, 1e-3);
  EXPECT_NEAR(C(a).CaricoQSovrastante, 100 + 100 * 2.0 / 3, 1e-3);
  EXPECT_NEAR(C(b).CaricoQcSovrastante, 50 + 50 / 3.0, 1e-3);
  EXPECT_EQ(C(3).CaricoGSovrastante, 0);
  // Every segment acts 10 cm off the walls' line.
  EXPECT_NEAR(C(a).EccentricitaGSovrastante, -0.1, 1e-6);
  EXPECT_NEAR(C(b).EccentricitaQcSovrastante, -0.1, 1e-6);
  EXPECT_EQ(C(3).EccentricitaGSovrastante, 0);
}

TEST_F(Trasmissione, SegmentoOltreLUltimaParete) {
  // The wall above runs 2 m past the end of the last wall below, which takes that part too.
  const int a = e.Elemento(1, {"1X", 1, 0, 2, 0.3f});
  const int b = e.Elemento(1, {"1X", 4, 0, 2, 0.3f});
  const int u = e.Elemento(2, {"1X", 3, 0, 6, 0.3f});
  e.Avvia();
  Carica(u);
  Trasmetti();
  // 0..2 to a; 2..3 between them, to both at distances 1.5 and 1.5; 3..5 to b; 5..6 to b.
  EXPECT_NEAR(C(a).CaricoGSovrastante, 200 + 50, 1e-3);
  EXPECT_NEAR(C(b).CaricoGSovrastante, 50 + 200 + 100, 1e-3);
}

TEST_F(Trasmissione, ConFondazioneNonPassaNulla) {
  const int a = e.Elemento(1, {"1X", 3, 0, 6, 0.3f});
  const int u = e.Elemento(2, {"1X", 3, 0, 6, 0.3f});
  e.m().Pareti(u).ConFondazione = true;
  e.Avvia();
  Carica(u);
  Trasmetti();
  EXPECT_EQ(C(a).CaricoGSovrastante, 0);
  EXPECT_EQ(C(a).CaricoQSovrastante, 0);
}

TEST_F(Trasmissione, SenzaAllineamentoSottoPerAreaSuDistanza) {
  const int a = e.Elemento(1, {"2X", 0, 0, 2, 0.3f});
  const int b = e.Elemento(1, {"3X", 0, 6, 2, 0.3f});
  e.Elemento(1, {"4X", 0, 2, 2, 0.3f, 0, "T1"});  // a beam is not bearing here
  e.m().Pareti(3).Portante = false;
  const int u = e.Elemento(2, {"1X", 0, 2, 2, 0.3f});
  e.Avvia();
  Carica(u);
  Trasmetti();
  // Distances 2 and 4: two thirds and one third; no eccentricity recorded.
  EXPECT_NEAR(C(a).CaricoGSovrastante, 400, 1e-3);
  EXPECT_NEAR(C(b).CaricoGSovrastante, 200, 1e-3);
  EXPECT_EQ(C(3).CaricoGSovrastante, 0);
  EXPECT_EQ(C(a).EccentricitaGSovrastante, 0);

  // A wall whose centre is the centre of the wall above takes it all.
  e.m().Pareti(b).Yg = 2;
  e.Avvia();
  Carica(u);
  Trasmetti();
  EXPECT_EQ(C(a).CaricoGSovrastante, 0);
  EXPECT_EQ(C(b).CaricoGSovrastante, 600);
}

TEST(PesiPropri, PerTipoDiElemento) {
  EdificioCalcolo e(1);
  Modello& m = e.m();
  const int pier = e.Elemento(1, {"1X", 0, 0, 2, 0.3f});
  m.Pareti(pier).CaricoGSuperficiale = 50;
  m.Pareti(pier).EccentricitaSuperficiale = 10;
  m.Pareti(pier).HCalcolo = 0;
  const int trave = e.Elemento(1, {"1X", 2, 0, 4, 0.3f, 0, "T"});
  m.Pareti(trave).PesoSpecifico = 375;  // kg/m
  const int acciaio = e.Elemento(1, {"1Y", 5, 5, 0.3f, 0.3f, 0, "L 50x5"});
  m.Pareti(acciaio).PesoSpecifico = 7850;
  m.Pareti(acciaio).Area = 0.0019;
  const int pieno = e.Elemento(1, {"1Y", 6, 5, 0.3f, 0.3f, 0, "L 50x5"});
  m.Pareti(pieno).PesoSpecifico = 2500;
  m.Pareti(pieno).Area = 0.0019;
  Calcolo& c = e.Avvia();
  c.PianoCalcolo = 1;
  CalcolaPesiPropri(c);

  // The pier takes its computed height; self weight plus 50 kg/m² on its face.
  EXPECT_EQ(m.Pareti(pier).HCalcolo, 3.2f);
  const float proprio = CSng(0.6 * 3.2f * 1800);
  const float faccia = 2 * 3.2f * 50;
  EXPECT_NEAR(c.ParetiCalcolo(pier).PesoProprio, proprio + faccia, 1e-2);
  EXPECT_NEAR(c.ParetiCalcolo(pier).EccentricitaPesoProprio, faccia * 0.1 / (proprio + faccia), 1e-7);
  EXPECT_NEAR(c.ParetiCalcolo(pier).TensionePesoProprio, (proprio + faccia) / 6000.0, 1e-6);
  EXPECT_EQ(c.ParetiCalcolo(trave).PesoProprio, 4 * 375);
  // Steel angles with their fill: 1800 when no fill weight of its own is given (put in the model).
  EXPECT_EQ(m.Pareti(acciaio).PesoSpecifico, 1800);
  EXPECT_NEAR(c.ParetiCalcolo(acciaio).PesoProprio, (0.0019 * 7850 + 0.09 * 1800) * 3.2, 1e-3);
  EXPECT_EQ(m.Pareti(pieno).PesoSpecifico, 2500);
  EXPECT_NEAR(c.ParetiCalcolo(pieno).PesoProprio, (0.0019 * 7850 + 0.09 * 2500) * 3.2, 1e-3);
}

TEST(PesiPropri, ParetiSenzaPesoOSenzaAreaFermanoLaFase) {
  for (const bool senzaArea : {false, true}) {
    EdificioCalcolo e(1);
    const int w = e.Elemento(1, {"1X", 0, 0, 2, 0.3f});
    e.m().Pareti(w).CaricoGSuperficiale = senzaArea ? 50 : 0;
    if (senzaArea)
      e.m().Pareti(w).Area = 0;
    else
      e.m().Pareti(w).PesoSpecifico = 0;
    Calcolo& c = e.Avvia();
    c.PianoCalcolo = 1;
    EXPECT_NE(NumeroErroreDi([&] { CalcolaPesiPropri(c); }), 0);
  }
  // A beam without weight is no error.
  EdificioCalcolo e(1);
  const int t = e.Elemento(1, {"1X", 0, 0, 2, 0.3f, 0, "T"});
  e.m().Pareti(t).PesoSpecifico = 0;
  Calcolo& c = e.Avvia();
  c.PianoCalcolo = 1;
  CalcolaPesiPropri(c);
  EXPECT_EQ(c.ParetiCalcolo(t).TensionePesoProprio, 0);
}

// One floor: piers 1 and 2, beams 3..5 and strips 6, 7 between them.
class TraviStrisce : public ::testing::Test {
 protected:
  TraviStrisce() : e(1) {
    e.Elemento(1, {"1X", 1, 0, 2, 0.3f});
    e.Elemento(1, {"1X", 5, 0, 2, 0.3f});
    for (const char* t : {"T1/2", "T2", "T"}) e.Elemento(1, {"1X", 3, 0, 2, 0.3f, 0, t});
    e.Elemento(1, {"1X", 3, 0, 2, 0.3f, 0, "S1/2"});
    e.Elemento(1, {"1X", 3, 0, 2, 0.3f, 0, "F2"});
    Calcolo& c = e.Avvia();
    c.PianoCalcolo = 1;
    for (int w = 3; w <= 7; ++w) {
      CalcoloParete& cw = c.ParetiCalcolo(w);
      cw.PesoProprio = 100;
      cw.CaricoGSolaiLato1 = 50;
      cw.CaricoQSolaiLato1 = 20;
      cw.CaricoQcSolaiLato1 = 10;
      e.m().Pareti(w).CaricoQConcentrato = 4;
    }
  }
  const CalcoloParete& C(int w) { return e.calcolo->ParetiCalcolo(w); }
  EdificioCalcolo e;
};

TEST_F(TraviStrisce, TraviAUnoODueMaschi) {
  CalcolaCarichiTravi(*e.calcolo);
  // T1/2: G 150, Q 24, Qc 14 halved; T2: all to pier 2; plain T: nothing.
  EXPECT_EQ(C(1).CaricoGTraviStrisce, 75);
  EXPECT_EQ(C(1).CaricoQTraviStrisce, 12);
  EXPECT_EQ(C(1).CaricoQcTraviStrisce, 7);
  EXPECT_EQ(C(2).CaricoGTraviStrisce, 75 + 150);
  EXPECT_EQ(C(2).CaricoQcTraviStrisce, 7 + 14);
  EXPECT_EQ(C(6).CaricoGTraviStrisce, 0);
}

TEST_F(TraviStrisce, StrisciaPassaAncheLeTraviCheReggono) {
  // Beam 3 rests on strip 6 instead of pier 2.
  e.m().Pareti(3).Tipologia = "T6";
  CalcolaCarichiTravi(*e.calcolo);
  CalcolaCarichiStrisce(*e.calcolo);
  EXPECT_EQ(C(6).CaricoGTraviStrisce, 150);
  EXPECT_EQ(C(1).CaricoGTraviStrisce, (150 + 150) / 2);
  EXPECT_EQ(C(2).CaricoGTraviStrisce, 150 + 300 / 2 + 150);
}

TEST(Archiviazione, GruppiUndiciDodiciQuindici) {
  EdificioCalcolo e(1);
  Modello& m = e.m();
  m.Edificio.Nuovo = false;
  const int w = e.Elemento(1, {"1X", 0, 0, 2, 0.5f});
  m.Pareti(w).CaricoGConcentrato = 1000;
  m.Pareti(w).EccentricitaConcentrato = 10;
  m.Pareti(w).ResistenzaCompressione = 30;  // t/m²: 3 kg/cm², admissible 0.6
  const int t = e.Elemento(1, {"1X", 2, 0, 1, 0.5f, 0, "T"});
  const int s0 = e.Elemento(1, {"1X", 4, 0, 2, 0.5f});
  m.Pareti(s0).Sigma0 = 5;
  m.Pareti(s0).ResistenzaCompressione = 300;
  Calcolo& c = e.Avvia();
  c.PianoCalcolo = 1;
  c.SolaiCalcolo(m.Piani(1).PrimoSolaio) = {12.5f, 3000, 2000, 14};
  c.ParetiCalcolo(w).CaricoGSovrastante = 5000;
  c.ParetiCalcolo(w).EccentricitaGSovrastante = 0.04f;
  c.ParetiCalcolo(w).CaricoGSolaiLato1 = 4000;
  c.ParetiCalcolo(w).PesoProprio = 1000;
  c.ParetiCalcolo(w).TensionePesoProprio = 0.1f;
  c.ParetiCalcolo(t).PesoProprio = 300;
  c.ParetiCalcolo(t).CaricoGSolaiLato1 = 1000;
  c.ParetiCalcolo(t).CaricoGSolaiLato2 = 100;

  ArchiviaCarichiSovrastanti(c);
  ArchiviaCarichiSolai(c);
  CalcolaTensioniMedie(c);

  // Group 12: received 5000 at 4 cm, plus 1000 at 10 cm: 6000 at 5 cm.
  const std::vector<std::string> g12 = e.Gruppo("12", 1);
  ASSERT_EQ(g12.size(), 4u);
  EXPECT_EQ(g12[0], "GRUPPO 12");
  EXPECT_EQ(g12[1], "1,5000,0,0,4,0,0,6000,0,0,5,0,0");
  EXPECT_EQ(c.ParetiCalcolo(w).CaricoGSovrastante, 6000);
  // Group 11: the slab, then the walls; a plain beam's slab loads lose half its weight.
  const std::vector<std::string> g11 = e.Gruppo("11", 1);
  ASSERT_EQ(g11.size(), 5u);
  EXPECT_EQ(g11[1], Testo(m.Piani(1).PrimoSolaio) + ",12.5,3000,2000,14");
  EXPECT_EQ(g11[3], "2,850,0,0,0,0,-50,0,0,0,0,0,0,0,0,0,0,0,0,0,0,300,0");
  // Group 15: kg/cm² over 10000 cm²; an existing building divides σ,0 by 10.
  const std::vector<std::string> g15 = e.Gruppo("15", 1);
  ASSERT_EQ(g15.size(), 4u);
  EXPECT_EQ(g15[1], "1,0.6,0,0,0.4,0,0,0.1,1.1,1.1,0,1.1,1.1,1.1,1.1,11000,11000");
  EXPECT_EQ(g15[2], "2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(g15[3], "3,0,0,0,0,0,0,0,0,0,0.5,0.5,0.5,0.5,0.5,5000,5000");
  EXPECT_EQ(c.ParetiCalcolo(s0).TensionePermanente, 0.5f);
  EXPECT_EQ(c.ParetiCalcolo(s0).TensioneMassima, 0.5f);
  EXPECT_EQ(c.ParetiCalcolo(w).SforzoNormaleCarichi, 11000);
  // 1.1 above the admissible 0.6: the mean-stress check fails, coefficient 0.6 / 1.1.
  EXPECT_FALSE(e.s().VerificheEseguite(1));
  EXPECT_NEAR(e.s().CoefficientiMinimi(1), 0.6 / 1.1, 1e-6);
}

TEST(Archiviazione, FondazioniNelGruppoUndiciDelPianoZero) {
  EdificioCalcolo e(1);
  Modello& m = e.m();
  test::AggiungiFondazione(m, {"1X", 3, 0, 6, 0.8f});
  m.Fondazioni(1).PesoSpecifico = 2500;
  m.Fondazioni(1).SpessoreSuola = 0.4f;
  m.Fondazioni(1).AltezzaAnima = 0;
  Calcolo& c = e.Avvia();
  c.FondazioniCalcolo(1).Lunghezza = 6;
  c.FondazioniCalcolo(1).CaricoGSolaiLato2 = 700;
  c.PianoCalcolo = 0;
  CalcolaPesiPropri(c);
  ArchiviaCarichiSolai(c);
  EXPECT_EQ(c.FondazioniCalcolo(1).PesoProprio, CSng(2500 * (0.4f * 6 * 0.8f)));
  const std::vector<std::string> g11 = e.Gruppo("11", 0);
  ASSERT_EQ(g11.size(), 3u);
  EXPECT_EQ(g11[2], "1,0,0,0,0,0,700,0,0,0,0," + Testo(c.FondazioniCalcolo(1).PesoProprio));
}

}  // namespace
}  // namespace rasolt
