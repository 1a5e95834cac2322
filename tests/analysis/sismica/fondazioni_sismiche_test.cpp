#include "analysis/sismica/fondazioni_sismiche.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analysis/calcolo_prova.h"
#include "analysis/sismica/analisi_sismica.h"
#include "analysis/sismica/fasi_sismiche.h"
#include "analysis/verifiche.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {
namespace {

using test::DatiElemento;

constexpr float kCCalc = 0.1f;

// One floor whose storey force of 1000 kg acts 300 cm above the foundations (M = 3000 kg·m with
// β2 = 1) on W = 10000 kg, over two foundations 1 × 1 m centred at x = −2 and x = +2 m: a section
// with its centroid at the origin, J,min = 10 and J,max = 20 m⁴, the resultant at the centroid,
// 1 kg/cm² everywhere under the static loads. At x = ±2.5 the moment adds ±0.075 kg/cm², at
// y = ±0.5 ±0.0075.
class Banco {
 public:
  explicit Banco(int16_t prima = FondazioneDiretta, int16_t seconda = FondazioneDiretta, double angolo = 0) : e(1) {
    Sessione& s = e.s();
    s.SismicaRichiesta = true;
    s.CoefficienteCCalc = kCCalc;
    s.ParametriCalcolo(9) = 1;
    s.ParametriCalcolo(22) = 3;
    e.m().Edificio.Nuovo = false;
    e.m().Piani(1).Quota = 300;
    const char* tipi[] = {"", "F", "S", "P", "C"};
    test::AggiungiFondazione(e.m(), DatiElemento{"1X", -2, 0, 1, 1}, tipi[prima]);
    test::AggiungiFondazione(e.m(), DatiElemento{"2X", 2, 0, 1, 1}, tipi[seconda]);
    InizializzaMatriceVerifiche(s);
    Calcolo& c = e.Avvia();
    c.PianiCalcolo(1).ForzaSismica = 1000;
    c.PianiCalcolo(0).PesoCumulato = 10000;
    c.PianiCalcolo(0).TensioneMediaControvento = 1;
    DatiSezioneFondazioni& z = c.SezioneFondazioni;
    z.Codici = Vettore<int16_t>::Di({prima, seconda});
    z.Baricentri = Vettore<Punto>::Di({Punto{-2, 0}, Punto{2, 0}});
    z.AngoloPrincipaleFondazioni = angolo;
    z.InerziaMinimaFondazioni = 10;
    z.InerziaMassimaFondazioni = 20;
    z.PressioneVerificaDirette = 1;
    for (int f = 1; f <= 2; ++f) {
      CalcoloFondazione& cf = c.FondazioniCalcolo(f);
      const float x = f == 1 ? -2 : 2;
      cf.VerticiVerifica = Vettore<Punto>::Di({Punto{x - 0.5f, -0.5f}, Punto{x - 0.5f, 0.5f}, Punto{x + 0.5f, 0.5f},
                                              Punto{x + 0.5f, -0.5f}});
      cf.PressioniVertici = Vettore<float>::Di({1, 1, 1, 1});
      cf.PressioneMedia = 1;
    }
  }

  Calcolo& c() { return *e.calcolo; }
  std::pair<float, float> Prima() {
    float coefficiente = -1, precedente = -1;
    CalcolaFondazioniSismica(c(), coefficiente, precedente);
    return {coefficiente, precedente};
  }
  std::vector<std::string> Gruppo28() { return e.Gruppo("28", -1); }

  test::EdificioCalcolo e;
};

// The first call: the governing direct pressure 1.075 against q,lim = 3 over 2.4 (existing
// building) or 3 (new one, with a static pressure below that); the search starts at 100·C,calc when the check holds, at C,calc when
// it fails, not at all when the static pressure already reaches the limit (0) or when no direct
// foundation bears on the soil (C stays -1).
TEST(FondazioniSismiche, PrimaChiamataAvviaLaRicerca) {
  const struct {
    const char* nome;
    bool nuovo;
    float statica;
    int16_t prima, seconda;
    float coefficiente, precedente;
    bool soddisfatta;
  } casi[] = {
      {"esistente", false, 1, FondazioneDiretta, FondazioneDiretta, 100 * kCCalc, 0, true},
      {"nuova", true, 0.95f, FondazioneDiretta, FondazioneDiretta, kCCalc, 0, false},
      {"statica al limite", false, 1.25f, FondazioneDiretta, FondazioneDiretta, 0, 0, true},
      {"su pali", false, 0, FondazioneSuPali, FondazionePalo, -1, -1, true},
  };
  for (const auto& x : casi) {
    SCOPED_TRACE(x.nome);
    Banco b(x.prima, x.seconda);
    b.e.m().Edificio.Nuovo = x.nuovo;
    b.c().SezioneFondazioni.PressioneVerificaDirette = x.statica;
    const auto [coefficiente, precedente] = b.Prima();
    EXPECT_FLOAT_EQ(coefficiente, x.coefficiente);
    EXPECT_FLOAT_EQ(precedente, x.precedente);
    EXPECT_EQ(b.e.s().VerificheEseguite(11), x.soddisfatta);
    EXPECT_EQ(b.Gruppo28().at(0), "GRUPPO 28");
  }
  // Piles only: no direct pressure; the level's sum of the direct foundations keeps its start.
  Banco pali(FondazioneSuPali, FondazionePalo);
  pali.Prima();
  EXPECT_EQ(pali.Gruppo28().at(7), "0,-9999,0");
  EXPECT_EQ(pali.c().PressioneSismicaDirette, 0);
}

// Group 28: the arm and the moment, the shifted resultants and the extremes for X and Y, the
// governing pressures, then each foundation with its increments and, per direction and base, its
// maximum, its vertical load and its horizontal force.
TEST(FondazioniSismiche, Gruppo28) {
  Banco b;
  b.Prima();
  const std::vector<std::string> g = b.Gruppo28();
  ASSERT_EQ(g.size(), 8u + 2 * (1 + 4 + 6 + 4 + 6));
  EXPECT_EQ(g[1], "3,3000");
  EXPECT_EQ(g[2], "0.3,0,-0.3,0,1.075,0.925,1.075,0.925,1.075,0.925,1.075,0.925,1.075,0.925,1.075,0.925");
  EXPECT_EQ(g[3], "1.075,0.925,1.075,0.925,1.075,0.925,1.075,0.925,1.075,0.925,1.075,0.925");
  EXPECT_EQ(g[4], "0,0.3,0,-0.3,1.0075,0.9925,1.0075,0.9925,1.0075,0.9925,1.0075,0.9925,1.0075,0.9925,1.0075,0.9925");
  EXPECT_EQ(g[6], "1.075,1.075,1.075");
  EXPECT_EQ(g[7], "1.075,1.075,1.075");
  // Foundation 1, at x from −2.5 to −1.5: +X lowers it, −X raises it.
  EXPECT_EQ(g[8], "1");
  EXPECT_EQ(g[9], "-0.075,0.075");
  EXPECT_EQ(g[11], "-0.045,0.045");
  // +X with its mean pressure: the largest 0.955; at the centroid 1 − 0.06, times 1 m²; the
  // horizontal force P·F/β2/W.
  const auto vicini = [](const std::string& riga, std::vector<double> attesi) {
    const std::vector<double> v = test::NumeriRiga(riga);
    ASSERT_EQ(v.size(), attesi.size()) << riga;
    for (std::size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(v[i], attesi[i], 1e-6) << riga;
  };
  vicini(g[13], {0.955, 0.94, 0.094});
  vicini(g[16], {1.075, 1.06, 0.106});
  EXPECT_EQ(g[19], "-0.0075,0.0075");
  EXPECT_EQ(g[29], "2");
  const CalcoloFondazione& f2 = b.c().FondazioniCalcolo(2);
  EXPECT_FLOAT_EQ(f2.MassimaXVertici, 1.075f);
  EXPECT_FLOAT_EQ(f2.MassimaXNegativoMedia, 1 - 0.045f);
  EXPECT_FLOAT_EQ(f2.MassimaYPiano, 1.0075f);
}

// A section whose principal x axis is the plan's y: the resultant moves along y, and the
// increments follow the points' y.
TEST(FondazioniSismiche, AssiPrincipaliRuotati) {
  Banco b(FondazioneDiretta, FondazioneDiretta, PiGreco / 2);
  b.Prima();
  const std::vector<std::string> g = b.Gruppo28();
  const std::vector<double> x = test::NumeriRiga(g.at(2));
  EXPECT_NEAR(x[0], 0, 1e-6);
  EXPECT_NEAR(x[1], 0.3, 1e-6);
  EXPECT_FLOAT_EQ(b.c().FondazioniCalcolo(2).MassimaXMedia, 1.015f);
}

// The search through the seismic driver: the coefficient at which the direct pressure 1 + 0.075·C /
// C,calc reaches 3 / 2.4 is 0.3333·…, cut to 0.333; the seismic pressure is the first call's.
TEST(FondazioniSismiche, LaRicercaTrovaIlCoefficienteDelLimite) {
  Banco b;
  TabellaFasiSismiche t;
  t.fasi.push_back(TabellaFasiSismichePredefinita()[PassoSismico::FondazioniSismiche]);
  EseguiAnalisiSismica(b.e.s(), std::move(b.e.calcolo), t);
  EXPECT_EQ(b.e.s().CodiceMessaggio, 0);
  EXPECT_FLOAT_EQ(b.e.s().CoefficientiMinimi(11), 0.333f);
  EXPECT_TRUE(b.e.s().VerificheEseguite(11));
}

TEST(FondazioniSismiche, SenzaForzeOSenzaPesoErrore) {
  for (const bool forze : {false, true}) {
    Banco b;
    (forze ? b.c().PianiCalcolo(0).PesoCumulato : b.c().PianiCalcolo(1).ForzaSismica) = 0;
    EXPECT_THROW(b.Prima(), ErroreRunTime) << forze;
  }
}

}  // namespace
}  // namespace rasolt
