#include "analysis/statica/setti.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/avanzamento.h"
#include "analysis/calcolo_prova.h"
#include "analysis/verifiche.h"
#include "model/file_gruppi.h"

namespace rasolt {
namespace {

using test::DatiElemento;
using test::EdificioCalcolo;

// Three floors of 300 cm; on each a masonry pier 400 × 30 cm on "1X" named for setto "A"
// (f,k 50, E 30000 kg/cm², 0.0018 kg/cm³), loaded from above and by the slabs of side 1; units of
// a run, C,calc 0.1 with β 2 × 1.
class Setti : public ::testing::Test {
 protected:
  Setti() : e(3) {
    for (int k = 1; k <= 3; ++k) w.push_back(Pier(k, "A"));
    Sessione& s = e.s();
    s.ParametriCalcolo(2) = 50;
    s.ParametriCalcolo(3) = 25;
    s.ParametriCalcolo(8) = 2;
    s.ParametriCalcolo(9) = 1;
    s.CoefficienteCCalc = 0.1f;
    s.modello.Edificio.Nuovo = true;
  }
  int Pier(int piano, const std::string& setto, float yg = 0) {
    const int i = e.Elemento(piano, DatiElemento{"1X", 200, yg, 400, 30});
    Parete& p = e.m().Pareti(i);
    p.Setto = setto;
    p.AltezzaCalcolata = p.HCalcolo = 300;
    p.ResistenzaCompressione = 50;
    p.ResistenzaTaglio = 2;
    p.ModuloElastico = 30000;
    p.PesoSpecifico = 0.0018f;
    p.Materiale = 3;
    p.VincolamentoEfficace = false;
    return i;
  }
  Calcolo& Avvia() {
    InizializzaMatriceVerifiche(e.s());
    Calcolo& c = e.Avvia();
    for (int i : w) {
      CalcoloParete& cw = c.ParetiCalcolo(i);
      cw.CaricoGSovrastante = 8000;
      cw.CaricoQSovrastante = 2000;
      cw.CaricoQcSovrastante = 600;
      cw.CaricoGSolaiLato1 = 3000;
      cw.CaricoQSolaiLato1 = 1000;
      cw.CaricoQcSolaiLato1 = 300;
      cw.PesoProprio = 6480;
      cw.CaricoVento = 2000;
    }
    return c;
  }
  // Runs the stage in `modo` as the driver does, with the stage's code in CodiceMessaggio.
  void Esegui(int modo) {
    Calcolo& c = e.calcolo ? *e.calcolo : Avvia();
    e.s().CodiceMessaggio = modo == SettiStatici ? FaseRibaltamentoSetti : modo == SettiDM87 ? FaseSettiDM87 : FaseSettiCircolare;
    e.amb.ui.AzzeraEventi();
    VerificaAzioniOrtogonaliSetti(c, modo);
  }
  // The section lines of group 45 or 46: 12 or 13 items, the second 0 or -1.
  std::vector<std::vector<double>> Sezioni(const std::string& gruppo) {
    std::vector<std::vector<double>> r;
    for (const std::string& riga : e.Gruppo(gruppo, -1)) {
      if (riga.find('"') != std::string::npos || riga.rfind("CDC", 0) == 0) continue;
      const auto v = riga.find(',') == std::string::npos ? std::vector<double>{} : test::NumeriRiga(riga);
      if ((v.size() == 12 || v.size() == 13) && (v[1] == 0 || v[1] == -1) && (v[5] == 1 || v[5] == 2)) r.push_back(v);
    }
    return r;
  }
  std::vector<std::string> Vuoto(const std::string& codice) { return {"GRUPPO " + codice, "-9999"}; }
  EdificioCalcolo e;
  std::vector<int> w;
};

TEST_F(Setti, SenzaSettiGruppiVuotiENessunMessaggio) {
  e.m().Pareti(w[0]).Setto = "-";
  e.m().Pareti(w[1]).Setto = "";
  e.m().Pareti(w[2]).Setto = "-";
  Esegui(SettiStatici);
  Sessione& s = e.s();
  EXPECT_EQ(s.CodiceMessaggio, FaseRibaltamentoSetti);
  EXPECT_TRUE(e.amb.ui.Eventi(EventoUI::Tipo::Messaggio).empty());
  for (const char* g : {"18", "30", "45", "46"}) EXPECT_EQ(e.Gruppo(g, -1), Vuoto(g)) << g;
  for (int v : {4, 12, 13, 14}) {
    EXPECT_FALSE(s.VerificheEseguite(v)) << v;
    EXPECT_EQ(s.CoefficientiMinimi(v), 99998) << v;
    for (int k = 0; k <= 3; ++k) EXPECT_FALSE(s.VerificheAttive(k)(v)) << v << " " << k;
  }
}

TEST_F(Setti, CatalogoEInterruzioni) {
  struct Caso {
    std::vector<std::string> nomi;  // the setto of the walls of floors 1..3
    std::string tipologia2 = "M";
    int16_t codice;
  };
  const Caso casi[] = {
      {{"A", "A", "A"}, "M", 0},
      {{"A", "", "A"}, "M", kCodiceSettiIncoerenti},
      {{"A", "A", "A"}, "A", kCodiceSettiIncoerenti},
      {{"A", "A", "A"}, "C", 0},
      {{"", "B", "B"}, "M", 0},
      {{"-", "", "-"}, "M", kCodiceNessunSetto},
  };
  for (const Caso& k : casi) {
    for (int i = 0; i < 3; ++i) e.m().Pareti(w[i]).Setto = k.nomi[i];
    e.m().Pareti(w[1]).Tipologia = k.tipologia2;
    StatoSetti st;
    EXPECT_EQ(ElencaSetti(e.m(), st), k.codice) << k.nomi[1] << k.tipologia2;
  }
  StatoSetti st;
  ASSERT_EQ(ElencaSetti(e.m(), st), kCodiceNessunSetto);
  e.m().Pareti(w[0]).Setto = e.m().Pareti(w[2]).Setto = "B";
  EXPECT_EQ(ElencaSetti(e.m(), st), kCodiceSettiIncoerenti);
}

// Floors 1 and 4 of a four-floor building: a gap of two floors is as inconsistent as one.
TEST(SettiCatalogo, VuotoDiDuePiani) {
  EdificioCalcolo e(4);
  for (int k : {1, 4}) e.m().Pareti(e.Elemento(k, DatiElemento{"1X", 0, 0, 4, 0.3f})).Setto = "S";
  StatoSetti st;
  EXPECT_EQ(ElencaSetti(e.m(), st), kCodiceSettiIncoerenti);
}

TEST_F(Setti, SettoRovescioRibaltaSullAltroLato) {
  // The top wall stands 5 cm towards local +y, over the edge at -y of the walls below.
  e.m().Pareti(w[2]).Yg = 5;
  Calcolo& c = Avvia();
  const auto termini = [&](const std::string& nome) {
    for (int i : w) e.m().Pareti(i).Setto = nome;
    StatoSetti st;
    EXPECT_EQ(ElencaSetti(e.m(), st), 0);
    st.Corrente = 1;
    PreparaSetto(c, st, 0);
    ScrittoreGruppo g(e.s(), "18", -1);
    CalcolaGeometriaSetto(c, st, 0, SettiStatici, &g);
    g.Chiudi();
    return std::pair{st, e.Gruppo("18", -1)};
  };
  const auto [a, ga] = termini("A");
  const auto [b, gb] = termini("A-");
  for (int n = 1; n <= 3; ++n) {
    EXPECT_NE(a.Trave.Stazioni(n).EccentricitaSolai, 0);
    EXPECT_EQ(a.Trave.Stazioni(n).EccentricitaSolai, -b.Trave.Stazioni(n).EccentricitaSolai);
    EXPECT_EQ(a.Trave.Stazioni(n).EccentricitaSuperiore, -b.Trave.Stazioni(n).EccentricitaSuperiore);
  }
  // GRUPPO, then two lines per base floor from the top. Over floor 2 the self-weight term is
  // the top station's weight times 15 + 5 cm and floor 2's times 15 cm; about the other edge
  // the top station's arm is 15 - 5 cm.
  ASSERT_EQ(ga.size(), 7u);
  EXPECT_EQ(test::NumeriRiga(ga[1])[0], 3);
  EXPECT_EQ(test::NumeriRiga(ga[3])[0], 2);
  const float peso = a.Trave.Stazioni(3).PesoProprio;
  EXPECT_NEAR(test::NumeriRiga(ga[4])[0], peso * 35, 1e-2);
  EXPECT_NEAR(test::NumeriRiga(gb[4])[0], peso * 25, 1e-2);
}

TEST_F(Setti, StaticoSenzaTraveNeRicerca) {
  e.s().OpzioniCalcolo(24) = true;
  Esegui(SettiStatici);
  EXPECT_EQ(e.s().CodiceMessaggio, FaseRibaltamentoSetti);
  EXPECT_EQ(e.Gruppo("45", -1), Vuoto("45"));
  EXPECT_EQ(e.Gruppo("46", -1), Vuoto("46"));
  for (const EventoUI& ev : e.amb.ui.Eventi(EventoUI::Tipo::Avanzamento))
    EXPECT_EQ(ev.testo.find("Az.Ortogonali"), std::string::npos);
  const auto g = e.Gruppo("18", -1);
  ASSERT_GE(g.size(), 6u);
  EXPECT_EQ(g[0], "GRUPPO 18");
  EXPECT_EQ(g[1], "1");
  EXPECT_EQ(g[2], "1,\"A\"");
  EXPECT_EQ(g[3], "1," + std::to_string(w[0]));
  for (const char* cdc : {"CDC 0", "CDC 1", "CDC 2", "CDC 3"}) EXPECT_NE(std::find(g.begin(), g.end(), cdc), g.end()) << cdc;
  EXPECT_EQ(std::count(g.begin(), g.end(), "CDC 5"), 0);
  // Per combination: the title, the station count, three stations, two lines per base floor;
  // then the setto's minimum.
  EXPECT_EQ(g.size(), 1u + 1 + 4 + 4 * (2 + 3 + 6) + 1);
  // The smallest coefficient of all the overturning lines (f, c, S, R, S/R), with its floor,
  // combination and moments.
  std::vector<double> governa;
  for (std::size_t i = 0; i + 1 < g.size(); ++i) {
    const std::string& r = g[i];
    const auto v = r.find(',') == std::string::npos || r.find('"') != std::string::npos ? std::vector<double>{}
                                                                                           : test::NumeriRiga(r);
    if (v.size() == 5 && (governa.empty() || v[4] < governa[4])) governa = v;
  }
  const auto minimo = test::NumeriRiga(g.back());
  ASSERT_EQ(minimo.size(), 5u);
  ASSERT_FALSE(governa.empty());
  EXPECT_EQ(minimo[0], governa[0]);
  EXPECT_EQ(minimo[1], governa[1]);
  EXPECT_EQ(minimo[2], governa[2]);
  EXPECT_EQ(minimo[3], governa[3]);
  EXPECT_EQ(minimo[4], governa[4]);
  // A 9 m free setto 30 cm thick does not stand the wind: check 4 fails.
  EXPECT_LT(minimo[4], 1);
  EXPECT_FALSE(e.s().VerificheEseguite(4));
}

TEST_F(Setti, LuceLiberaDellaMensolaEDellaPrimaCampata) {
  e.s().OpzioniCalcolo(24) = true;
  Esegui(SettiDM87);
  EXPECT_EQ(e.s().CodiceMessaggio, FaseSettiDM87);
  auto s = Sezioni("45");
  // Two combinations, one span, two sections: h0 = 2 × 900 cm.
  ASSERT_EQ(s.size(), 4u);
  for (const auto& v : s) {
    EXPECT_NEAR(v[3], 9, 1e-6);
    EXPECT_NEAR(v[4], 18, 1e-5);
  }
  e.calcolo.reset();
  e.m().Pareti(w[0]).VincolamentoEfficace = true;
  e.m().Pareti(w[1]).VincolamentoEfficace = true;
  Esegui(SettiDM87);
  s = Sezioni("45");
  ASSERT_EQ(s.size(), 8u);
  EXPECT_NEAR(s[0][4], 0.8 * 3, 1e-5);
  EXPECT_NEAR(s[2][4], 3, 1e-5);
  EXPECT_EQ(e.Gruppo("46", -1), Vuoto("46"));
}

TEST_F(Setti, RicercaDelMoltiplicatore) {
  e.s().OpzioniCalcolo(24) = true;
  for (int modo : {SettiDM87, SettiCircolare}) {
    SCOPED_TRACE(modo);
    const int v = modo == SettiDM87 ? 13 : 14;
    // A setto restrained at every floor. Heavily loaded and strong, it holds up to 2.000: the
    // coefficient stays as the other stages left it.
    for (int i : w) {
      e.m().Pareti(i).VincolamentoEfficace = true;
      e.m().Pareti(i).ResistenzaCompressione = 500;
    }
    e.calcolo.reset();
    Calcolo& c = Avvia();
    for (int i : w) c.ParetiCalcolo(i).CaricoGSovrastante = 400000;
    e.s().CoefficientiMinimi(v) = 1.5f;
    Esegui(modo);
    EXPECT_EQ(e.s().CoefficientiMinimi(v), 1.5f);
    EXPECT_TRUE(e.s().VerificheEseguite(v));
    // Lightly loaded it fails at some coefficient below 2: the first one found, in steps of
    // 0.001; the check's verdict stays the one at C,calc.
    for (int i : w) e.m().Pareti(i).ResistenzaCompressione = 50;
    e.calcolo.reset();
    Avvia();
    Esegui(modo);
    EXPECT_TRUE(e.s().VerificheEseguite(v));
    const float m = e.s().CoefficientiMinimi(v);
    EXPECT_GT(m, 0);
    EXPECT_LT(m, 2);
    EXPECT_NEAR(m * 1000, std::round(m * 1000), 1e-3);
    const auto fasi = e.amb.ui.Eventi(EventoUI::Tipo::Avanzamento);
    ASSERT_FALSE(fasi.empty());
    EXPECT_NE(fasi.back().testo.find(" / 2.000 ]"), std::string::npos) << fasi.back().testo;
    for (int i : w) e.m().Pareti(i).VincolamentoEfficace = false;
  }
}

TEST_F(Setti, TraveSingolareMostrataUnaVolta) {
  e.s().OpzioniCalcolo(24) = true;
  e.m().Pareti(w[0]).VincolamentoEfficace = true;
  e.m().Pareti(w[0]).ModuloElastico = 0;
  Esegui(SettiCircolare);
  EXPECT_EQ(e.s().CodiceMessaggio, FaseSettiCircolare);
  const auto messaggi = e.amb.ui.Eventi(EventoUI::Tipo::Messaggio);
  ASSERT_EQ(messaggi.size(), 1u);
  EXPECT_EQ(e.s().UltimoCodiceMostrato, kCodiceTraveSingolare);
  for (const char* g : {"30", "46"}) EXPECT_EQ(e.Gruppo(g, -1), Vuoto(g)) << g;
  EXPECT_EQ(e.s().CoefficientiMinimi(12), 99998);
}

}  // namespace
}  // namespace rasolt
