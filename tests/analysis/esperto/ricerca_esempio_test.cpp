#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analysis/esperto/coefficienti.h"
#include "analysis/esperto/ricerca.h"
#include "analysis/sismica/analisi_sismica.h"
#include "analysis/statica/analisi_statica.h"
#include "model/classificazione_piani.h"
#include "model/parametri_calcolo.h"
#include "model/progetto_carica.h"
#include "model/sessione.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

bool AnalizzaModello(Sessione& s) {
  s.SismicaRichiesta = true;
  std::unique_ptr<Calcolo> c = EseguiAnalisiStatica(s);
  if (!s.SismicaRichiesta || !c) return false;
  EseguiAnalisiSismica(s, std::move(c));
  return true;
}

// The search on the existing-building example with real analyses (five runs, the one test of the
// search that needs them): the model it leaves is the adopted configuration, so analysing it again
// gives the coefficients of the last chosen line (a trial taken back incompletely shows here).
TEST(RicercaEspertoEsempio, TheModelLeftIsTheAdoptedConfiguration) {
  test::Ambiente amb;
  Sessione& s = amb.s();
  s.PercorsoProgetti = s.PercorsoProgramma + "/Es-Progetti/";
  s.NomeProgetto = "Casa-Esistente";
  ASSERT_TRUE(CaricaProgetto(s));
  // The building's kind, as the project window keeps it.
  DeterminaTipoEdificio(s.modello);
  ASSERT_TRUE(AnalizzaModello(s));
  ASSERT_FALSE(s.RisultatiSismicaNonValidi);

  CalcoloEsperto e;
  e.Attuali = LeggiCoefficientiEsperto(s);
  // A target a little above the initial state, so that the in-plane search runs.
  s.CoefficienteCCalc = e.Attuali.C1() * 1.2f;
  e.CoeffComplanariPareti.Ridimensiona(s.modello.NumPareti());
  e.CoeffOrtogonaliPareti.Ridimensiona(s.modello.NumPareti());
  ImpostaCParetiComplanariLocali(s, e.CoeffComplanariPareti);
  ImpostaCParetiOrtogonali(s, e.CoeffOrtogonaliPareti);
  int16_t n = 0;
  for (auto [w, t] : {std::pair{0, 1}, std::pair{0, 11}})
    e.Proposte.Aggiungi(PropostaEsperto{++n, static_cast<int16_t>(w), static_cast<int16_t>(t), StatoProposta::Candidata});

  std::vector<RigaInterventoScelto> righe;
  ServiziRicerca servizi;
  servizi.Analizza = AnalizzaModello;
  servizi.ScriviParametri = [](Sessione& x) { ScriviParametriCalcolo(x); };
  servizi.SalvaCopia = [](Sessione&) {};
  servizi.ProseguiDopoPrimaAnalisi = [](Sessione&, float) { return true; };
  servizi.AggiungiRiga = [&](Sessione&, const RigaInterventoScelto& r) { righe.push_back(r); };
  ASSERT_EQ(EseguiRicercaEsperto(s, e, servizi), EsitoRicerca::Conclusa);
  EXPECT_GE(s.NumAnalisiEseguite, 2);
  EXPECT_GT(s.TempoAnalisiEsperto, 0);
  ASSERT_FALSE(righe.empty()) << "neither the floor masses by mean bands nor the two-way slabs raise C,1";

  const CoefficientiEsperto atteso = righe.back().coefficienti;
  ASSERT_TRUE(AnalizzaModello(s));
  ASSERT_FALSE(s.RisultatiSismicaNonValidi);
  const CoefficientiEsperto ora = LeggiCoefficientiEsperto(s);
  EXPECT_EQ(ora.C1x, atteso.C1x);
  EXPECT_EQ(ora.C1y, atteso.C1y);
  EXPECT_EQ(ora.C2, atteso.C2);
}

}  // namespace
}  // namespace rasolt
