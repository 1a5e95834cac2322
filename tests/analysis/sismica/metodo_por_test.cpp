#include "analysis/sismica/metodo_por.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/calcolo_prova.h"
#include "analysis/fasi.h"
#include "analysis/rigidezze.h"
#include "analysis/sismica/piano_por_prova.h"
#include "analysis/statica/pesi_piano.h"
#include "model/file_gruppi.h"
#include "model/messaggi.h"
#include "platform/errori.h"

namespace rasolt {
namespace {

using test::DatiElemento;
using test::EdificioCalcolo;

class MetodoPor : public ::testing::Test, public test::PianoPor {};

TEST_F(MetodoPor, LaDomandaGiaRaggiuntaAlLimiteElastico) {
  Maschio(-500);
  Maschio(500);
  Calcolo& c = Avvia(100);
  EseguiMetodoPor(c);
  const std::vector<std::string> stati = Stati();
  ASSERT_GE(stati.size(), 2u);
  EXPECT_EQ(stati[0], "SLE X,-1");
  EXPECT_EQ(stati[1], "SLV X,-1") << "recorded at the demand, before any step";
  EXPECT_EQ(stati.size(), 5u);
  // The floor's shear at that state is the demand itself.
  const std::vector<std::string> righe = e.Gruppo("35", 1);
  for (std::size_t i = 0; i + 1 < righe.size(); ++i)
    if (righe[i] == "1,\"SLV X\",-1") {
      EXPECT_EQ(righe[i + 1].substr(0, 4), "100,") << righe[i + 1];
    }
}

TEST_F(MetodoPor, UnaDomandaMaiRaggiuntaScriveSLVPerUltimo) {
  Maschio(-500);
  Maschio(500);
  Calcolo& c = Avvia(1e9f);
  EseguiMetodoPor(c);
  // Both piers stay on their plateau until they fail: the largest shear is the one recorded at
  // the first failure, so the ultimate state is not reached beyond it.
  EXPECT_EQ(Stati(), (std::vector<std::string>{"SLE X,-1", "SLF X,-1", "SLC X,-1", "SLU X,0", "SLV X,0"}));
  // The domain file has one line per state, the ratio V / V,c.
  const std::vector<std::string> d = e.Gruppo("D1", 1);
  ASSERT_EQ(d.size(), 5u);
  EXPECT_EQ(d[0].substr(0, 3), "\"E\"");
  EXPECT_EQ(d[4], "\"V\",0");
}

TEST_F(MetodoPor, ConLOpzione12SiFermaAlPrimoCollasso) {
  Maschio(-500, 2);
  Maschio(500, 3);
  Calcolo& c = Avvia(1e9f);
  e.s().OpzioniCalcolo(12) = true;
  EseguiMetodoPor(c);
  EXPECT_EQ(Stati(), (std::vector<std::string>{"SLE X,-1", "SLF X,-1", "SLC X,-1", "SLU X,0", "SLV X,0"}));
  EXPECT_EQ(c.StatoCalcolo.NumeroCollassi, 1);
}

// A short pier fails first; a long soft and stronger one is still rising and takes the floor past
// the shear it had at that failure, to a new maximum. The demand is met at the elastic limit.
TEST_F(MetodoPor, UnNuovoMassimoDopoIlPrimoCollasso) {
  Maschio(-500, 1.5f);
  const int lungo = Maschio(500, 3);
  Parete& p = e.m().Pareti(lungo);
  p.Lx = 400;
  p.HCalcolo = 900;
  p.ResistenzaTaglio = 6;
  test::PreparaRettangolo(p);
  Calcolo& c = Avvia(9000);
  e.s().OpzioniCalcolo(35) = true;
  EseguiMetodoPor(c);
  EXPECT_EQ(Stati(), (std::vector<std::string>{"SLE X,-1", "SLV X,-1", "SLF X,-1", "SLC X,-1", "SLU X,-1"}));
  // Group 43: floor, direction and demand, then K, ΣV,u = 6000 + 24000 and its ratio to the demand;
  // the piers across the direction have their area and zeros.
  const std::vector<std::string> g43 = e.Gruppo("43", 1);
  ASSERT_GE(g43.size(), 5u);
  EXPECT_EQ(g43[1], "1,\"DIR. X\",9000");
  EXPECT_NE(g43[2].find(",30000,3.3333333"), std::string::npos) << g43[2];
  EXPECT_EQ(g43[3], "1,6000,0,0,0,0");
  // The curve: the floor's shear never passes the piers' 30000.
  const std::vector<std::string> hp = e.Gruppo("HP", 1);
  ASSERT_GT(hp.size(), 3u);
  for (std::size_t i = 1; i < hp.size(); ++i) EXPECT_LE(std::stod(hp[i].substr(hp[i].find(',') + 1)), 30000.5) << hp[i];
}

// Runs the steps by hand and gives the states each pier goes through, without repeats.
std::vector<std::vector<int16_t>> StatiAttraversati(Calcolo& c, const std::vector<int>& pareti, int passi) {
  CalcolaTaglioUltimo(c);
  std::vector<std::vector<int16_t>> stati(pareti.size());
  for (int i = 0; i < passi; ++i) {
    IncrementaSpostamento(c);
    EseguiPassoPor(c);
    for (std::size_t j = 0; j < pareti.size(); ++j) {
      const int16_t s = c.ParetiCalcolo(pareti[j]).Stato;
      if (stati[j].empty() || stati[j].back() != s) stati[j].push_back(s);
    }
  }
  return stati;
}

TEST_F(MetodoPor, DuttilitaSottoUnoVirgolaDueCollassaSenzaPassarePerLoStatoPlastico) {
  const int fragile = Maschio(-500, 1.1f);
  const int duttile = Maschio(500, 3);
  Calcolo& c = Avvia(1e9f);
  c.sessione.OpzioniCalcolo(35) = true;  // δ × 1.05: few steps reach the failures
  CalcolaBaricentroMasse(c, 0);
  CalcolaRigidezze(c, false);
  CalcolaCentroRigidezze(c);
  const auto stati = StatiAttraversati(c, {fragile, duttile}, 60);
  EXPECT_EQ(stati[0], (std::vector<int16_t>{80, 10}));
  EXPECT_EQ(stati[1], (std::vector<int16_t>{80, 20, 10}));
}

TEST_F(MetodoPor, IlSettoInCaTieneIlTaglioUltimoENonCollassa) {
  const int setto = Maschio(0, 0, "C");
  e.m().Pareti(setto).Ly = 20;
  e.m().Pareti(setto).Lx = 100;
  test::PreparaRettangolo(e.m().Pareti(setto));
  const int maschio = Maschio(-500, 2);
  Maschio(500, 2);
  Calcolo& c = Avvia(1e9f);
  e.s().OpzioniCalcolo(15) = true;
  e.s().OpzioniCalcolo(35) = true;
  CalcolaBaricentroMasse(c, 0);
  CalcolaRigidezze(c, false);
  CalcolaCentroRigidezze(c);
  CalcolaTaglioUltimo(c);
  // ((x + 6)/9)·(l·m²/6)·0.7·f / h with f = 0 (210): 2·(20·100²/6)·210/300.
  EXPECT_NEAR(c.ParetiCalcolo(setto).TaglioUltimo, 2 * (20.0 * 100 * 100 / 6) * 210 / 300, 0.05);
  EXPECT_EQ(c.ParetiCalcolo(setto).TaglioUltimoUnitario, 0);
  for (int i = 0; i < 200; ++i) {
    IncrementaSpostamento(c);
    EseguiPassoPor(c);
  }
  const CalcoloParete& s = c.ParetiCalcolo(setto);
  EXPECT_GT(s.Duttilita, 10);
  EXPECT_EQ(s.Taglio, s.TaglioUltimo);
  EXPECT_FALSE(s.Collassata);
  EXPECT_EQ(s.Stato, 80);
  EXPECT_TRUE(c.ParetiCalcolo(maschio).Collassata);
}

TEST_F(MetodoPor, IlRinforzoContaSoloSeEffettivo) {
  const int w = Maschio(0, 2);
  for (const bool effettivo : {false, true}) {
    Rinforzo& r = e.m().Rinforzi(w);
    r.Effettivo = effettivo;
    r.AreaStriscia = 2;
    r.PercentualeRinforzo = 0.1f;
    r.AngoloVerticale = 0;
    r.DuttilitaFinale = 6;
    r.IncrementoFuComplanare = 20;  // V = 1.2·V,6
    Calcolo& c = Avvia(1e9f);
    CalcolaBaricentroMasse(c, 0);
    CalcolaRigidezze(c, false);
    CalcolaCentroRigidezze(c);
    CalcolaTaglioUltimo(c);
    // V,6 = (τ,k + 0.4·σ,0)/3·t·0.8·l = 1·30·0.8·200 = 4800.
    EXPECT_NEAR(c.ParetiCalcolo(w).TaglioUltimo, effettivo ? 1.2 * 4800 : 6000, 0.01) << effettivo;
    // The ductility limit: the pier fails past 2 unless the reinforcement counts (6).
    const float del = c.ParetiCalcolo(w).SpostamentoElastico;
    c.StatoCalcolo.SpostamentoImposto = 3 * del;
    EseguiPassoPor(c);
    EXPECT_EQ(c.ParetiCalcolo(w).Collassata, !effettivo) << effettivo;
  }
}

TEST_F(MetodoPor, IncrementiSecondoLeOpzioni) {
  Calcolo& c = Avvia(1);
  struct Caso {
    int opzione;
    double atteso;
  };
  for (const Caso caso : {Caso{33, 2.005}, Caso{34, 2.0005}, Caso{35, 2.1}, Caso{36, 2.01}}) {
    for (int o = 33; o <= 36; ++o) e.s().OpzioniCalcolo(o) = o == caso.opzione;
    c.StatoCalcolo.SpostamentoImposto = 2;
    IncrementaSpostamento(c);
    EXPECT_NEAR(c.StatoCalcolo.SpostamentoImposto, caso.atteso, 1e-6) << caso.opzione;
  }
}

// Only reinforced concrete takes part (the pier is not bracing): the curve stops at the elastic
// limit and the states past it are recorded as not reached.
TEST_F(MetodoPor, SenzaMuraturaPartecipanteLeFasiFinisconoSubito) {
  const int setto = Maschio(0, 0, "C");
  const int maschio = Maschio(500, 2);
  e.m().Pareti(maschio).Controvento = false;
  (void)setto;
  Calcolo& c = Avvia(1e9f);
  e.s().OpzioniCalcolo(15) = true;
  EseguiMetodoPor(c);
  EXPECT_EQ(Stati(), (std::vector<std::string>{"SLE X,-1", "SLF X,0", "SLU X,0", "SLV X,0", "SLC X,0"}));
}

TEST_F(MetodoPor, IlLimiteDeiPassiFermaLaFaseNominandoPianoDirezioneECombinazione) {
  Maschio(-500, 2);
  Maschio(500, 3);
  Calcolo& c = Avvia(1e9f);
  c.MassimoPassiIncrementali = 5;
  c.AngoloAnalisi = 45;
  c.CombinazioneCorrente = 6;
  try {
    EseguiMetodoPor(c);
    ADD_FAILURE() << "no stop";
  } catch (const FaseInterrotta& f) {
    EXPECT_EQ(f.Codice(), kCodicePassiIncrementali);
  }
  EXPECT_EQ(e.s().CodiceMessaggio, kCodicePassiIncrementali);
  EXPECT_EQ(e.s().TestoMessaggio, "Metodi VeT e Por, Piano 1, Direzione 45°, Comb.Car.2 (5 passi)");
}

}  // namespace
}  // namespace rasolt
