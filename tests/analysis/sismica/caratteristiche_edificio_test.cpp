#include "analysis/sismica/caratteristiche_edificio.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "analysis/calcolo_prova.h"
#include "model/file_gruppi.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {
namespace {

// Ratios of one floor: by group ("35", "36", "43"), state ("SLF", "SLC", "SLU", "DIR") and load
// combination, the X and Y values; a state left out has no record in the group.
using Rapporti = std::map<std::string, std::pair<float, float>>;

std::string Chiave(const std::string& gruppo, const std::string& stato, int cdc) {
  return gruppo + " " + stato + " " + std::to_string(cdc);
}

// Three storeys of 3.00 m (centimetres, as during the run) with 20 cm slabs, floor 1 of 10 × 20 m;
// all floors rigid with the Por method unless a test says otherwise.
class CaratteristicheEdificio : public ::testing::Test {
 protected:
  CaratteristicheEdificio() : e(3) {
    e.s().SismicaRichiesta = true;
    for (int k = 1; k <= 3; ++k) {
      Piano& p = e.m().Piani(k);
      p.Altezza = 300;
      p.PianoRigido = true;
      p.Metodo = "Por";
    }
    e.m().Piani(1).DimensioneMinDef = 10;
    e.m().Piani(1).DimensioneMaxDef = 20;
    e.s().CoefficienteCCalc = 0.1f;
    e.s().CoefficienteK = 0.2f;
    // Ratios grow with the floor; combination 6 and direction Y a little above 5 and X.
    for (int k = 1; k <= 3; ++k)
      for (const int cdc : {5, 6})
        for (const auto& [gruppo, stato, base] : {std::tuple{"35", "SLF", 2.0f}, {"35", "SLU", 1.2f},
                                                   {"36", "SLC", 3.0f}, {"36", "SLU", 1.4f}, {"43", "DIR", 1.6f}}) {
          const float r = base + 0.1f * static_cast<float>(k) + (cdc == 6 ? 0.05f : 0.0f);
          rapporti[k][Chiave(gruppo, stato, cdc)] = {r, r + 0.01f};
        }
  }

  // Group files from the ratios; "SLE" records and the floor lines stand around them.
  void Esegui() {
    Calcolo& c = e.Avvia();
    InizializzaMatriceVerifiche(e.s());
    for (int k = 1; k <= 3; ++k) {
      ScriviMetodo(k, "35", "SLF");
      ScriviMetodo(k, "36", "SLC");
      ScrittoreGruppo g(e.s(), "43", k);
      for (const int cdc : {5, 6}) {
        g.Riga("CDC " + std::to_string(cdc));
        const auto i = rapporti[k].find(Chiave("43", "DIR", cdc));
        if (i == rapporti[k].end()) continue;
        for (const bool x : {true, false}) {
          g.Intero(k).Testo(x ? "DIR. X" : "DIR. Y").Singolo(1000).FineRiga();
          g.Singolo(5000).Singolo(1500).Singolo(x ? i->second.first : i->second.second).FineRiga();
          g.Intero(1).Singolo(100).Singolo(5).FineRiga();
        }
      }
      g.Chiudi();
    }
    c.SezioneFondazioni.PressioneVerifica = 1.5f;
    c.PressioneSismica = 2.25f;
    c.SezioneFondazioni.AngoloPrincipaleFondazioni = PiGreco / 6;
    c.SezioneFondazioni.BaricentroFondazioni = {4.5f, 7.25f};
    CalcolaCaratteristicheEdificio(c);
  }

  void ScriviMetodo(int k, const char* gruppo, const char* stato) {
    ScrittoreGruppo g(e.s(), gruppo, k);
    for (const int cdc : {5, 6}) {
      g.Riga("CDC " + std::to_string(cdc));
      for (const bool x : {true, false}) {
        const std::string dir = x ? " X" : " Y";
        g.Intero(k).Testo(x ? "X" : "Y").FineRiga();
        g.Intero(k).Testo("SLE" + dir).Intero(-1).FineRiga();
        g.Singolo(1).Singolo(2).Singolo(3).FineRiga();
        g.Singolo(4).Singolo(5).Singolo(0.01).FineRiga();
        for (const char* s : {stato, "SLU"}) {
          const auto i = rapporti[k].find(Chiave(gruppo, s, cdc));
          if (i == rapporti[k].end()) continue;
          g.Intero(k).Testo(s + dir).Intero(-1).FineRiga();
          g.Singolo(1000).Singolo(2000).Singolo(0.5).FineRiga();
          g.Singolo(1000).Singolo(900).Singolo(x ? i->second.first : i->second.second).FineRiga();
          g.Intero(1).Singolo(100).Singolo(5).FineRiga();
        }
      }
    }
    g.Chiudi();
  }

  std::vector<double> RE() {
    const std::vector<std::string> g = e.Gruppo("RE", -1);
    EXPECT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0], "GRUPPO RE");
    return test::NumeriRiga(g.at(1));
  }

  bool Attiva(int k, int v) { return e.s().VerificheAttive(k)(v); }

  test::EdificioCalcolo e;
  std::map<int, Rapporti> rapporti;
};

TEST_F(CaratteristicheEdificio, RapportiMinimiCoefficientiPeriodiEFondazioni) {
  Esegui();
  const std::vector<double> v = RE();
  ASSERT_EQ(v.size(), 16u);
  // Smallest ratios: VeT 1.7, Por (SLU) 1.3, PorFlex (SLU) 1.5, all on floor 1, combination 5, X.
  EXPECT_FLOAT_EQ(v[0], 1.7f);
  EXPECT_FLOAT_EQ(v[1], 1.3f);
  EXPECT_FLOAT_EQ(v[2], 1.5f);
  EXPECT_FLOAT_EQ(v[3], 0.2f);
  EXPECT_FLOAT_EQ(v[4], 1.7f * 0.2f);
  EXPECT_FLOAT_EQ(v[5], 2.1f * 0.2f);  // SLF
  EXPECT_FLOAT_EQ(v[6], 1.3f * 0.2f);
  EXPECT_FLOAT_EQ(v[7], 3.1f * 0.2f);  // SLC
  EXPECT_FLOAT_EQ(v[8], 1.5f * 0.2f);
  EXPECT_FLOAT_EQ(v[9], 1.5f);
  EXPECT_FLOAT_EQ(v[10], 2.25f);
  // H = 3 × (3.00 + 0.20) = 9.6 m: T(20) ≈ 0.059 s, T(10) = 0.0628 · 9.6 / √10 · √(9.6 / 29.6) ≈ 0.109 s.
  EXPECT_NEAR(v[11], 0.0593, 0.0001);
  EXPECT_NEAR(v[12], 0.1086, 0.0001);
  EXPECT_NEAR(v[13], 30, 1e-6);
  EXPECT_FLOAT_EQ(v[14], 4.5f);
  EXPECT_FLOAT_EQ(v[15], 7.25f);
}

// All rigid floors use Por: check 17 applies to them with its smallest ratio × C,calc; 18 and 24
// got no ratio, so they apply nowhere with coefficient 0 and are not satisfied.
TEST_F(CaratteristicheEdificio, SoloPorLaVerifica17SiApplicaLeAltreNo) {
  Esegui();
  const Sessione& s = e.s();
  for (int k = 0; k <= 3; ++k) {
    EXPECT_TRUE(Attiva(k, 17)) << k;
    EXPECT_FALSE(Attiva(k, 18)) << k;
    EXPECT_FALSE(Attiva(k, 24)) << k;
  }
  EXPECT_FLOAT_EQ(s.CoefficientiMinimi(17), 1.3f * 0.1f);
  EXPECT_TRUE(s.VerificheEseguite(17));
  EXPECT_EQ(s.CoefficientiMinimi(18), 0);
  EXPECT_FALSE(s.VerificheEseguite(18));
  EXPECT_EQ(s.CoefficientiMinimi(24), 0);
  EXPECT_FALSE(s.VerificheEseguite(24));
  // Per floor, combination and direction: its own SLU ratio × C,calc.
  EXPECT_FLOAT_EQ(s.CoeffXComb1(2)(17), 1.4f * 0.1f);
  EXPECT_FLOAT_EQ(s.CoeffYComb2(3)(17), (1.5f + 0.05f + 0.01f) * 0.1f);
}

TEST_F(CaratteristicheEdificio, MetodoDelPianoDecideLaVerifica) {
  e.m().Piani(1).Metodo = "VeT";
  e.m().Piani(2).Metodo = "PorFlex";
  e.m().Piani(3).PianoRigido = false;  // a deformable floor enters no check
  Esegui();
  const Sessione& s = e.s();
  EXPECT_TRUE(Attiva(0, 24) && Attiva(1, 24) && !Attiva(2, 24) && !Attiva(3, 24));
  EXPECT_TRUE(Attiva(0, 18) && !Attiva(1, 18) && Attiva(2, 18) && !Attiva(3, 18));
  // A VeT floor also enters check 17's ratio, without the check applying to it.
  EXPECT_TRUE(Attiva(0, 17) && !Attiva(1, 17) && !Attiva(2, 17) && !Attiva(3, 17));
  EXPECT_FLOAT_EQ(s.CoefficientiMinimi(17), 1.3f * 0.1f);
  EXPECT_FLOAT_EQ(s.CoefficientiMinimi(18), 1.6f * 0.1f);
  EXPECT_FLOAT_EQ(s.CoefficientiMinimi(24), 1.7f * 0.1f);
  EXPECT_FLOAT_EQ(s.CoeffXComb2(2)(18), 1.65f * 0.1f);
  EXPECT_FLOAT_EQ(s.CoeffXComb1(1)(24), 1.7f * 0.1f);
  EXPECT_EQ(s.CoeffXComb1(3)(17), kCoefficienteNullo);
}

TEST_F(CaratteristicheEdificio, PianoSenzaMuraturaHaCCalcPerLeTreVerifiche) {
  e.m().Piani(2).SenzaMuratura = true;
  rapporti[2].clear();  // its groups hold no records at all
  Esegui();
  const Sessione& s = e.s();
  for (const int v : {17, 18, 24})
    for (const auto* t : {&s.CoeffXComb1, &s.CoeffYComb1, &s.CoeffXComb2, &s.CoeffYComb2})
      EXPECT_FLOAT_EQ((*t)(2)(v), 0.1f) << v;
}

TEST_F(CaratteristicheEdificio, ConOpzione3NessunPianoInMuraturaContribuisce) {
  e.s().OpzioniCalcolo(3) = true;
  Esegui();
  const Sessione& s = e.s();
  for (const int v : {17, 18, 24}) {
    for (int k = 0; k <= 3; ++k) EXPECT_FALSE(Attiva(k, v)) << v << " " << k;
    EXPECT_EQ(s.CoefficientiMinimi(v), 0);
    EXPECT_FALSE(s.VerificheEseguite(v));
  }
  // The building's ratios are still found.
  EXPECT_FLOAT_EQ(static_cast<float>(RE()[1]), 1.3f);
}

// A floor whose group lacks a record gives no ratio for it, never the number read before.
TEST_F(CaratteristicheEdificio, RecordMancanteNonDaRapporto) {
  rapporti[1].erase(Chiave("35", "SLU", 5));
  rapporti[1].erase(Chiave("35", "SLU", 6));
  Esegui();
  const Sessione& s = e.s();
  EXPECT_EQ(s.CoeffXComb1(1)(17), kCoefficienteNullo);
  EXPECT_EQ(s.CoeffYComb2(1)(17), kCoefficienteNullo);
  EXPECT_FLOAT_EQ(s.CoefficientiMinimi(17), 1.4f * 0.1f);
  EXPECT_FLOAT_EQ(static_cast<float>(RE()[1]), 1.4f);
  EXPECT_FLOAT_EQ(static_cast<float>(RE()[5]), 2.1f * 0.2f);  // its SLF records still count
}

TEST_F(CaratteristicheEdificio, SenzaRapportiLaVerificaNonSiApplica) {
  for (int k = 1; k <= 3; ++k) rapporti[k].clear();
  Esegui();
  for (const int v : {17, 18, 24}) {
    EXPECT_FALSE(Attiva(0, v)) << v;
    EXPECT_EQ(e.s().CoefficientiMinimi(v), 0);
  }
}

// The expert system without PorFlex floors skips group 36: PorFlex takes Por's ratios.
TEST_F(CaratteristicheEdificio, EspertoSenzaPorFlexRiprendeIRapportiPor) {
  e.s().EspertoInCorso = true;
  e.m().Piani(2).Metodo = "PorFlex";
  Esegui();
  const std::vector<double> v = RE();
  EXPECT_FLOAT_EQ(static_cast<float>(v[2]), 1.3f);
  EXPECT_FLOAT_EQ(static_cast<float>(v[7]), 2.1f * 0.2f);
  EXPECT_FALSE(Attiva(0, 18));
}

TEST_F(CaratteristicheEdificio, GruppoMancanteFermaLaFase) {
  Calcolo& c = e.Avvia();
  InizializzaMatriceVerifiche(e.s());
  CancellaFile(ComponiPercorsoGruppo(e.s(), "35", 2));
  try {
    CalcolaCaratteristicheEdificio(c);
    FAIL();
  } catch (const ErroreRunTime& x) {
    EXPECT_EQ(x.Numero(), ErrFileNonTrovato);
  }
}

}  // namespace
}  // namespace rasolt
