#include "analysis/sismica/metodo_vet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/calcolo_prova.h"
#include "analysis/sismica/piano_por_prova.h"
#include "platform/errori.h"

namespace rasolt {
namespace {

using test::DatiElemento;
using test::PianoPor;

// Two RC walls along X and a masonry pier left on the floor; storey shear 9000, combined 12000.
struct PianoVeT : PianoPor {
  PianoVeT() {
    for (const float y : {-500.0f, 500.0f}) setti.push_back(Maschio(y, 0, "C"));
    maschio = Maschio(0);
  }
  Calcolo& Avvia(const std::string& metodo) {
    Calcolo& c = PianoPor::Avvia(12000, metodo);
    e.s().OpzioniCalcolo(15) = true;
    c.PianiCalcolo(1).TaglioPiano = 9000;
    return c;
  }
  std::vector<int> setti;
  int maschio = 0;
};

TEST(MetodoVeT, StatiDelPassaggioPorEPorFlex) {
  struct Caso {
    const char* metodo;
    const char* gruppo;
    std::vector<std::string> stati;
  };
  for (const Caso& caso : {Caso{"POR", "35", {"SLE X,0", "SLF X,0", "SLC X,0", "SLU X,0", "SLV X,-1"}},
                           Caso{"FLEX", "36", {"SLC X,0", "SLU X,0", "SLV X,-1"}}}) {
    SCOPED_TRACE(caso.metodo);
    PianoVeT f;
    Calcolo& c = f.Avvia(caso.metodo);
    EseguiMetodoVeT(c);
    // The storey shear shared by stiffness: each wall its share of K,X, the pier nothing.
    const float k = c.StatoCalcolo.RigidezzaX;
    EXPECT_EQ(c.StatoCalcolo.TaglioLimite, 9000);
    EXPECT_NEAR(c.StatoCalcolo.SpostamentoLimite, 9000 / k, 1e-6);
    for (const int s : f.setti)
      EXPECT_NEAR(c.ParetiCalcolo(s).TaglioLimite, 9000.0 * c.ParetiCalcolo(s).RigidezzaX / k, 0.01);
    const CalcoloParete& m = c.ParetiCalcolo(f.maschio);
    EXPECT_EQ(m.TaglioLimite, 0);
    EXPECT_EQ(m.RigidezzaLimite, 0);
    EXPECT_EQ(m.SpostamentoLimite, 0);
    EXPECT_EQ(m.DuttilitaLimite, 0);
    EXPECT_EQ(f.Stati(caso.gruppo), caso.stati);
    // Every state's domain ratio is V / V,c.
    for (const std::string& d : f.e.Gruppo(caso.metodo == std::string("POR") ? "D1" : "D2", 1))
      EXPECT_EQ(d.substr(d.find(',')), ",0.75") << d;
    const std::vector<std::string> curva = f.e.Gruppo(caso.metodo == std::string("POR") ? "HP" : "HF", 1);
    ASSERT_EQ(curva.size(), 2u);
    EXPECT_EQ(curva[1].substr(curva[1].find(',')), ",9000");
  }
}

TEST(MetodoVeT, IlGruppoDelleDirezioniPortaIlTaglioDiPiano) {
  PianoVeT f;
  Calcolo& c = f.Avvia("POR");
  EseguiMetodoVeT(c);
  c.ChiudiFileAperti();
  const std::vector<std::string> g43 = f.e.Gruppo("43", 1);
  ASSERT_GT(g43.size(), 3u);
  EXPECT_EQ(g43[1], "1,\"DIR. X\",9000");
  EXPECT_EQ(test::NumeriRiga(g43[2]).size(), 3u);
}

TEST(MetodoVeT, UnaRigidezzaNullaFermaLaFase) {
  PianoPor f;
  f.Maschio(0);
  Calcolo& c = f.Avvia(12000);
  // Option 15 off: no RC element takes part and the masonry pier is not bracing.
  f.e.m().Pareti(3).Controvento = false;
  EXPECT_THROW(EseguiMetodoVeT(c), ErroreRunTime);
}

}  // namespace
}  // namespace rasolt
