#include "analysis/esperto/ricerca.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "analysis/esperto/coefficienti.h"
#include "analysis/esperto/edificio_esperto.h"
#include "model/sessione.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

constexpr float N = kCoefficienteEspertoNullo;

// In-plane coefficients in X and Y (shear alone, no bending check) and the out-of-plane one.
struct Esito {
  float x = 0, y = 0, c2 = 0;
};

// The analyses of a scripted building: each configuration, named by the proposals applied in it
// ("" none, "1", "1,3" ...), gives its coefficients from the script, or 0 everywhere (no gain)
// when the script does not name it. Records the configurations analysed in order, the lines
// of chosen interventions and what was written.
class Copione {
 public:
  explicit Copione(Sessione& s) : s_(s) {}
  // The model and options before the search, against which the applied proposals are found.
  void Fotografa() {
    iniziale_ = s_.modello;
    opzioni_ = s_.OpzioniCalcolo;
  }

  std::map<std::string, Esito> esiti;
  std::set<std::string> sismicaFallita, staticaFallita;
  // Per-wall coefficients read after an adopted change, by configuration.
  std::map<std::string, std::vector<float>> complanari, ortogonali;
  bool prosegui = true;

  std::vector<std::string> analisi;
  std::vector<RigaInterventoScelto> righe;
  int domande = 0, parametri = 0, copie = 0;
  float secondi = -1;

  ServiziRicerca Servizi() {
    ServiziRicerca r;
    r.Analizza = [this](Sessione& s) {
      const std::string c = Configurazione();
      analisi.push_back(c);
      if (staticaFallita.count(c)) return false;
      const auto i = esiti.find(c);
      Imposta(i == esiti.end() ? Esito{} : i->second);
      if (sismicaFallita.count(c)) s.RisultatiSismicaNonValidi = true;
      return true;
    };
    r.ScriviParametri = [this](Sessione&) { ++parametri; };
    r.SalvaCopia = [this](Sessione&) { ++copie; };
    r.ProseguiDopoPrimaAnalisi = [this](Sessione&, float t) {
      ++domande;
      secondi = t;
      return prosegui;
    };
    r.AggiungiRiga = [this](Sessione&, const RigaInterventoScelto& riga) { righe.push_back(riga); };
    r.CoefficientiPareti = [this](Sessione&, CalcoloEsperto& e, bool inPiano) {
      const auto& tabella = inPiano ? complanari : ortogonali;
      const auto i = tabella.find(Configurazione());
      if (i == tabella.end()) return;
      Vettore<float>& v = inPiano ? e.CoeffComplanariPareti : e.CoeffOrtogonaliPareti;
      for (int w = 1; w <= v.Fine(); ++w) v(w) = i->second[w - 1];
    };
    return r;
  }

  void Imposta(const Esito& c) {
    s_.VerificheAttive(1)(15) = true;
    s_.CoeffXComb1(1)(15) = s_.CoeffXComb2(1)(15) = c.x;
    s_.CoeffYComb1(1)(15) = s_.CoeffYComb2(1)(15) = c.y;
    s_.CoefficientiMinimi(14) = c.c2;
    s_.RisultatiSismicaNonValidi = false;
  }

  // The proposals of the list applied in the model now.
  std::string Configurazione() const {
    std::string c;
    for (int k = 1; k <= proposte.Fine(); ++k)
      if (Applicata(proposte(k))) c += (c.empty() ? "" : ",") + std::to_string(k);
    return c;
  }

  Vettore<PropostaEsperto> proposte;

 private:
  bool Applicata(const PropostaEsperto& p) const {
    const Modello& m = s_.modello;
    if (p.parete == 0) {
      if (p.tipo <= 8) {
        const int opzione[] = {0, 4, 8, 11, 12, 14, 15, 27, 28};
        return s_.OpzioniCalcolo(opzione[p.tipo]) != opzioni_(opzione[p.tipo]);
      }
      if (p.tipo == 11) return !(m.Solai == iniziale_.Solai);
      for (int f = 1; f <= m.NumPiani(); ++f) {
        const Piano &a = m.Piani(f), &b = iniziale_.Piani(f);
        if (p.tipo == 9 ? a.PianoRigido != b.PianoRigido
                        : a.PressoflessioneComplanare != b.PressoflessioneComplanare)
          return true;
      }
      return false;
    }
    const Parete &a = m.Pareti(p.parete), &b = iniziale_.Pareti(p.parete);
    switch (p.tipo) {
      case 1: return a.Lx != b.Lx || a.Ly != b.Ly;
      case 2: return a.ResistenzaTaglio == m.Interventi(p.parete).ResistenzaTaglio;
      case 3: return a.ResistenzaTaglio == 11;
      case 4: return a.ResistenzaTaglio == 18;
      case 5: return a.Duttilita == m.Interventi(p.parete).Duttilita;
      case 6: return a.Spo != b.Spo;
      case 7: return a.Spv != b.Spv;
      case 8: return a.AzioneOrtogonale != b.AzioneOrtogonale;
      case 9: return a.HCalcolo != b.HCalcolo;
      default: return m.Rinforzi(p.parete).Effettivo;
    }
  }

  Sessione& s_;
  Modello iniziale_;
  Vettore0<bool> opzioni_;
};

// The building, the run state and the script of one search: the proposals (wall, kind) in list
// order and the initial state, C,calc 1, every floor rigid.
struct Banco {
  Banco(const std::vector<std::pair<int, int>>& lista, Esito inizio) {
    Sessione& s = amb.s();
    test::PreparaEdificioEsperto(s);
    s.CoefficienteCCalc = 1;
    s.VerificheAttive.Ridimensiona(2);
    for (auto& r : s.VerificheAttive) r.Ridimensiona(kNumVerifiche);
    for (auto* t : {&s.CoeffXComb1, &s.CoeffYComb1, &s.CoeffXComb2, &s.CoeffYComb2}) {
      t->Ridimensiona(2);
      for (auto& r : *t) r.Ridimensiona(kNumVerifiche);
    }
    e.CoeffComplanariPareti.Ridimensiona(4);
    e.CoeffOrtogonaliPareti.Ridimensiona(4);
    for (float& c : e.CoeffOrtogonaliPareti) c = N;
    for (auto [w, t] : lista)
      e.Proposte.Aggiungi(PropostaEsperto{static_cast<int16_t>(e.Proposte.Conteggio() + 1), static_cast<int16_t>(w),
                                          static_cast<int16_t>(t), StatoProposta::Candidata});
    copione = std::make_unique<Copione>(s);
    copione->proposte = e.Proposte;
    copione->Imposta(inizio);
    e.Attuali = LeggiCoefficientiEsperto(s);
  }
  Sessione& s() { return amb.s(); }
  Copione& c() { return *copione; }

  EsitoRicerca Esegui() {
    copione->Fotografa();
    const ServiziRicerca servizi = copione->Servizi();
    return EseguiRicercaEsperto(s(), e, servizi);
  }
  // The chosen interventions as "phase:proposal".
  std::vector<std::string> Scelte() const {
    std::vector<std::string> v;
    for (const auto& r : copione->righe) v.push_back(std::to_string(r.fase) + ":" + std::to_string(r.proposta));
    return v;
  }
  const std::vector<std::string>& Analisi() const { return copione->analisi; }
  StatoProposta Stato(int k) const { return e.Proposte(k).stato; }

  test::Ambiente amb;
  CalcoloEsperto e;
  std::unique_ptr<Copione> copione;
};

using V = std::vector<std::string>;

// Which trial of a pass is adopted, from the current C1x, C1y (C,calc 1): the larger gain in the
// direction still short when the other one is met, else the sum closest to the best with the two
// directions balanced; the earliest on a tie; a score of 9999 or more never.
TEST(RicercaEsperto, ChoiceAmongTheTrialsOfAPass) {
  struct Caso {
    const char* nome;
    Esito inizio;
    std::vector<Esito> prove;
    V scelte;
  };
  const std::vector<Caso> casi = {
      {"X met: largest Y gain", {1.2f, 0.5f, 2}, {{0.2f, 0.6f, 2}, {1.1f, 0.8f, 2}, {1.0f, 0.7f, 2}}, {"1:2"}},
      {"Y met: largest X gain", {0.5f, 1.2f, 2}, {{0.9f, 0.1f, 2}, {0.6f, 1.2f, 2}}, {"1:1"}},
      {"neither: balanced", {0.5f, 0.5f, 2}, {{0.5f, 0.95f, 2}, {0.7f, 0.7f, 2}}, {"1:2"}},
      {"tie: earliest", {0.5f, 0.5f, 2}, {{0.6f, 0.6f, 2}, {0.6f, 0.6f, 2}, {0.55f, 0.6f, 2}}, {"1:1"}},
      {"no gain: nothing", {0.5f, 0.5f, 2}, {{0.5f, 0.5f, 2}, {0.6f, 0.4f, 2}}, {}},
      {"score 9999: never", {0.5f, 0.5f, 2}, {{N, 0.6f, 2}, {0.6f, 0.6f, 2}}, {"1:2"}},
      {"only score 9999: nothing", {0.5f, 0.5f, 2}, {{N, 0.6f, 2}}, {}},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    // Global proposals 1..n, one a trial each; no later configuration gains.
    std::vector<std::pair<int, int>> lista;
    for (size_t j = 1; j <= k.prove.size(); ++j) lista.emplace_back(0, static_cast<int>(j));
    Banco b(lista, k.inizio);
    for (size_t j = 1; j <= k.prove.size(); ++j) b.c().esiti[std::to_string(j)] = k.prove[j - 1];
    EXPECT_EQ(b.Esegui(), EsitoRicerca::Conclusa);
    EXPECT_EQ(b.Scelte(), k.scelte);
  }
}

// Passes adopt the chosen trial for good until C,1 reaches C,calc; then, with no out-of-plane
// check asked for, the search ends.
TEST(RicercaEsperto, PassesAdoptUntilTheTargetIsReached) {
  Banco b({{0, 1}, {0, 2}}, {0.5f, 0.5f, 0.5f});
  b.c().esiti = {{"1", {0.8f, 0.8f, 0.6f}}, {"2", {0.6f, 0.6f, 0.5f}}, {"1,2", {1.1f, 1.2f, 0.7f}}};
  EXPECT_EQ(b.Esegui(), EsitoRicerca::Conclusa);
  EXPECT_EQ(b.Analisi(), (V{"1", "2", "1,2"}));
  EXPECT_EQ(b.Scelte(), (V{"1:1", "1:2"}));
  const RigaInterventoScelto& r = b.c().righe[1];
  EXPECT_EQ(r.numero, 2);
  EXPECT_EQ(r.parete, 0);
  EXPECT_EQ(r.tipo, 2);
  EXPECT_EQ(r.coefficienti.C1x, 1.1f);
  EXPECT_EQ(r.coefficienti.C1y, 1.2f);
  EXPECT_EQ(r.coefficienti.C2, 0.7f);
  EXPECT_EQ(b.s().NumAnalisiEseguite, 3);
  EXPECT_EQ(b.s().NumInterventiScelti, 2);
  EXPECT_EQ(b.s().ParametriCalcolo(13), 90);
  EXPECT_EQ(b.s().ParametriCalcolo(14), 90);
  // The adopted configuration is the model's, and the working copy was saved after each adoption.
  EXPECT_EQ(b.c().Configurazione(), "1,2");
  EXPECT_EQ(b.c().copie, 2);
  EXPECT_EQ(b.c().domande, 1);
  EXPECT_GE(b.s().TempoAnalisiEsperto, 0);
  EXPECT_EQ(b.s().TempoAnalisiEsperto, b.c().secondi);
}

// Every floor rigid and no in-plane gain: phase 3 follows whatever options 22, 23 and 24 say, and
// adopts the two-way slabs when they raise C,2.
TEST(RicercaEsperto, NoInPlaneGainOnRigidFloorsGoesOutOfPlane) {
  for (bool opzione24 : {false, true}) {
    Banco b({{0, 1}, {0, 11}}, {0.5f, 0.5f, 0.5f});
    b.s().OpzioniCalcolo(24) = opzione24;
    b.c().esiti = {{"2", {0.5f, 0.5f, 0.8f}}};
    EXPECT_EQ(b.Esegui(), EsitoRicerca::Conclusa);
    EXPECT_EQ(b.Analisi(), (V{"1", "2", "2"}));
    EXPECT_EQ(b.Scelte(), (V{"2:2"}));
  }
}

// A wall on a deformable floor waits for the rigid floors of global kind 9.
TEST(RicercaEsperto, WallOfADeformableFloorTriedOnceTheFloorsAreMadeRigid) {
  Banco b({{0, 9}, {3, 2}}, {0.5f, 0.5f, 0.5f});
  b.s().modello.Piani(2).PianoRigido = false;
  b.c().esiti = {{"1", {0.7f, 0.7f, 0.5f}}, {"1,2", {0.9f, 0.9f, 0.5f}}};
  EXPECT_EQ(b.Esegui(), EsitoRicerca::Conclusa);
  EXPECT_EQ(b.Analisi(), (V{"1", "1,2"}));
  EXPECT_EQ(b.Scelte(), (V{"1:1", "1:2"}));
}

// The out-of-plane divisor of a wall is no in-plane trial: it is taken in phase 3, and adopted
// there without comparison.
TEST(RicercaEsperto, OutOfPlaneDivisorOnlyInPhaseThree) {
  Banco b({{1, 8}, {0, 1}}, {0.5f, 0.5f, 0.5f});
  b.e.CoeffOrtogonaliPareti(1) = 0.8f;
  b.c().esiti = {{"1", {0.5f, 0.5f, 0.6f}}};
  b.c().ortogonali["1"] = {0.9f, N, N, N};
  EXPECT_EQ(b.Esegui(), EsitoRicerca::Conclusa);
  EXPECT_EQ(b.Analisi(), (V{"2", "1"}));
  EXPECT_EQ(b.Scelte(), (V{"2:1"}));
  EXPECT_EQ(b.e.CoeffOrtogonaliPareti(1), 0.9f);
}

// Injections adopted in phase 1 drop the new tau,k and the reinforced plaster of the same wall.
TEST(RicercaEsperto, InjectionsDropTheOtherMaterialProposalsOfTheWall) {
  Banco b({{1, 2}, {1, 3}, {1, 4}, {0, 1}}, {0.5f, 0.5f, 0.5f});
  b.c().esiti = {{"1", {0.6f, 0.6f, 0.5f}}, {"2", {0.8f, 0.8f, 0.5f}}, {"3", {0.7f, 0.7f, 0.5f}},
                 {"4", {0.55f, 0.55f, 0.5f}}};
  EXPECT_EQ(b.Esegui(), EsitoRicerca::Conclusa);
  EXPECT_EQ(b.Analisi(), (V{"1", "2", "3", "4", "2,4"}));
  EXPECT_EQ(b.Scelte(), (V{"1:2"}));
  using S = StatoProposta;
  EXPECT_EQ((std::vector<S>{b.Stato(1), b.Stato(2), b.Stato(3), b.Stato(4)}),
            (std::vector<S>{S::Scartata, S::Adottata, S::Scartata, S::Candidata}));
}

// With C,1 met from the start, option 22 or 23 sends the search out of plane (no question asked),
// where it ends after the first adopted change even though C,2 was met too; option 24, or neither,
// ends it at once.
TEST(RicercaEsperto, TargetMetFromTheStartOutOfPlaneDecision) {
  struct Caso {
    std::vector<int> opzioni;
    V analisi;
  };
  for (const Caso& k : {Caso{{22}, {"1"}}, Caso{{23}, {"1"}}, Caso{{22, 24}, {}}, Caso{{}, {}}}) {
    Banco b({{1, 8}, {2, 8}}, {1.2f, 1.2f, 1.5f});
    for (int o : k.opzioni) b.s().OpzioniCalcolo(o) = true;
    b.e.CoeffOrtogonaliPareti(1) = b.e.CoeffOrtogonaliPareti(2) = 0.8f;
    b.c().esiti = {{"1", {1.2f, 1.2f, 1.4f}}};
    EXPECT_EQ(b.Esegui(), EsitoRicerca::Conclusa);
    EXPECT_EQ(b.Analisi(), k.analisi);
    EXPECT_EQ(b.Scelte().size(), k.analisi.size());
    EXPECT_EQ(b.c().domande, 0);
  }
}

// Two-way slabs that do not raise C,2 are taken back, and tried again after the next adoption.
TEST(RicercaEsperto, RejectedTwoWaySlabsTriedAgainAfterALaterAdoption) {
  Banco b({{0, 11}, {1, 10}}, {1.2f, 1.2f, 0.5f});
  b.s().OpzioniCalcolo(22) = true;
  b.c().esiti = {{"1", {1.2f, 1.2f, 0.5f}}, {"2", {1.2f, 1.2f, 0.7f}}, {"1,2", {1.2f, 1.2f, 0.9f}}};
  EXPECT_EQ(b.Esegui(), EsitoRicerca::Conclusa);
  EXPECT_EQ(b.Analisi(), (V{"1", "2", "1,2"}));
  EXPECT_EQ(b.Scelte(), (V{"2:2", "2:1"}));
  EXPECT_EQ(b.s().NumAnalisiEseguite, 3);
}

// A trial whose seismic analysis failed is never adopted, even with the best coefficients: in
// phase 1 it takes part in no choice; in phases 2 and 3 it is taken back with its drops and stays a
// candidate. The status bar names it.
TEST(RicercaEsperto, FailedSeismicAnalysisNeverAdopted) {
  {
    Banco b({{0, 1}, {0, 2}}, {0.5f, 0.5f, 0.5f});
    b.c().esiti = {{"1", {5, 5, 5}}, {"2", {0.7f, 0.7f, 0.5f}}};
    b.c().sismicaFallita = {"1"};
    b.Esegui();
    EXPECT_EQ(b.Analisi(), (V{"1", "2", "1,2"}));
    EXPECT_EQ(b.Scelte(), (V{"1:2"}));
    const auto barra = b.amb.ui.Eventi(EventoUI::Tipo::BarraDiStato);
    ASSERT_EQ(barra.size(), 1u);
    EXPECT_NE(barra[0].testo.find("proposta 1 "), std::string::npos);
  }
  {
    // Phase 2: the injections of wall 3 fail (their drop of its new tau,k is given back), the new
    // tau,k fails too, wall 4 is above C,calc, the calculation height of wall 3 is adopted.
    Banco b({{3, 3}, {3, 2}, {4, 5}, {3, 9}, {2, 9}}, {0.5f, 0.5f, 0.5f});
    b.s().modello.Piani(2).PianoRigido = false;
    b.e.CoeffComplanariPareti(3) = 0.8f;
    b.e.CoeffComplanariPareti(4) = 1.5f;
    b.c().esiti = {{"1", {5, 5, 5}}, {"2", {5, 5, 5}}, {"4", {1.1f, 1.1f, 2}}};
    b.c().sismicaFallita = {"1", "2"};
    EXPECT_EQ(b.Esegui(), EsitoRicerca::Conclusa);
    EXPECT_EQ(b.Analisi(), (V{"5", "1", "2", "4"}));
    EXPECT_EQ(b.Scelte(), (V{"1:4"}));
    EXPECT_EQ(b.Stato(2), StatoProposta::Candidata);
    EXPECT_EQ(b.c().Configurazione(), "4");
  }
  {
    Banco b({{1, 8}, {2, 8}}, {1.2f, 1.2f, 0.5f});
    b.s().OpzioniCalcolo(22) = true;
    b.e.CoeffOrtogonaliPareti(1) = b.e.CoeffOrtogonaliPareti(2) = 0.8f;
    b.c().esiti = {{"1", {1.2f, 1.2f, 5}}, {"2", {1.2f, 1.2f, 0.7f}}};
    b.c().sismicaFallita = {"1", "1,2"};
    EXPECT_EQ(b.Esegui(), EsitoRicerca::Conclusa);
    EXPECT_EQ(b.Analisi(), (V{"1", "2", "1,2"}));
    EXPECT_EQ(b.Scelte(), (V{"2:2"}));
    EXPECT_EQ(b.Stato(1), StatoProposta::Candidata);
    EXPECT_EQ(b.c().Configurazione(), "2");
  }
}

// The question after the first in-plane trial stops the run; a failed static analysis ends it
// in any phase.
TEST(RicercaEsperto, StopAfterTheFirstAnalysisAndFailedStaticAnalysis) {
  {
    Banco b({{0, 1}, {0, 2}}, {0.5f, 0.5f, 0.5f});
    b.c().prosegui = false;
    EXPECT_EQ(b.Esegui(), EsitoRicerca::FermataUtente);
    EXPECT_EQ(b.Analisi(), (V{"1"}));
    EXPECT_EQ(b.c().domande, 1);
    EXPECT_TRUE(b.c().righe.empty());
  }
  {
    Banco b({{0, 1}, {0, 2}}, {0.5f, 0.5f, 0.5f});
    b.c().staticaFallita = {"2"};
    EXPECT_EQ(b.Esegui(), EsitoRicerca::StaticaFallita);
    EXPECT_EQ(b.Analisi(), (V{"1", "2"}));
  }
  {
    Banco b({{0, 11}}, {1.2f, 1.2f, 0.5f});
    b.s().OpzioniCalcolo(23) = true;
    b.c().staticaFallita = {"1"};
    EXPECT_EQ(b.Esegui(), EsitoRicerca::StaticaFallita);
    EXPECT_EQ(b.c().domande, 0);
  }
}

}  // namespace
}  // namespace rasolt
