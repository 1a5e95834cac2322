#include "analysis/esperto/prove_parallele.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "analysis/esperto/coefficienti.h"
#include "analysis/esperto/edificio_esperto.h"
#include "model/sessione.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

namespace fs = std::filesystem;

// In-plane coefficients in X and Y (shear alone) and the out-of-plane one.
struct Esito {
  float x = 0, y = 0, c2 = 0;
};

// A search over global proposals of kinds 1..8, which switch calculation options: the analysis
// of a session finds the proposals applied in it from its own options, gives the coefficients the
// script names for them (0 when it names none), and says on the status bar what it analysed, so
// that the order the user sees it in shows. Safe to call from several workers at once.
class Copione {
 public:
  std::map<std::string, Esito> esiti;
  std::set<std::string> sismicaFallita, staticaFallita;
  bool prosegui = true;

  std::multiset<std::string> analisi;
  std::vector<std::string> righe;

  static std::string Configurazione(const Sessione& s, const Vettore0<bool>& iniziali) {
    static constexpr int kOpzione[] = {0, 4, 8, 11, 12, 14, 15, 27, 28};
    std::string c;
    for (int t = 1; t <= 8; ++t)
      if (s.OpzioniCalcolo(kOpzione[t]) != iniziali(kOpzione[t])) c += (c.empty() ? "" : ",") + std::to_string(t);
    return c;
  }

  static void Imposta(Sessione& s, const Esito& c) {
    s.VerificheAttive(1)(15) = true;
    s.CoeffXComb1(1)(15) = s.CoeffXComb2(1)(15) = c.x;
    s.CoeffYComb1(1)(15) = s.CoeffYComb2(1)(15) = c.y;
    s.CoefficientiMinimi(14) = c.c2;
    s.RisultatiSismicaNonValidi = false;
  }

  ServiziRicerca Servizi(const Sessione& s, int lavoratori) {
    iniziali_ = s.OpzioniCalcolo;
    ServiziRicerca r;
    r.lavoratori = lavoratori;
    r.Analizza = [this](Sessione& x) {
      const std::string c = Configurazione(x, iniziali_);
      {
        const std::lock_guard<std::mutex> blocco(m_);
        analisi.insert(c);
      }
      x.UI().BarraDiStato("analisi " + c + " (" + std::to_string(x.NumAnalisiEseguite) + ")", 0, 0, false);
      if (staticaFallita.count(c)) {
        x.UI().Messaggio("statica non riuscita " + c, Stile::OK, "");
        return false;
      }
      const auto i = esiti.find(c);
      Imposta(x, i == esiti.end() ? Esito{} : i->second);
      if (sismicaFallita.count(c)) x.RisultatiSismicaNonValidi = true;
      return true;
    };
    r.ScriviParametri = [](Sessione&) {};
    r.SalvaCopia = [](Sessione&) {};
    r.ProseguiDopoPrimaAnalisi = [this](Sessione&, float) { return prosegui; };
    r.AggiungiRiga = [this](Sessione&, const RigaInterventoScelto& riga) {
      const CoefficientiEsperto& c = riga.coefficienti;
      righe.push_back(std::to_string(riga.fase) + ":" + std::to_string(riga.proposta) + " " +
                      std::to_string(c.C1x) + " " + std::to_string(c.C1y) + " " + std::to_string(c.C2));
    };
    return r;
  }

  Vettore0<bool> iniziali_;

 private:
  std::mutex m_;
};

// What a search did, as the user and its files see it.
struct Corsa {
  EsitoRicerca esito{};
  std::vector<std::string> righe;
  std::vector<std::string> eventi;
  std::string configurazione;
  int32_t analisiEseguite = 0;
  std::vector<StatoProposta> stati;
  std::multiset<std::string> analisi;
};

struct Caso {
  const char* nome;
  int proposte;
  std::map<std::string, Esito> esiti;
  std::set<std::string> sismicaFallita, staticaFallita;
  bool prosegui = true;
};

Corsa Esegui(const Caso& k, int lavoratori) {
  test::Ambiente amb;
  Sessione& s = amb.s();
  test::PreparaEdificioEsperto(s);
  s.CoefficienteCCalc = 1;
  s.VerificheAttive.Ridimensiona(2);
  for (auto& r : s.VerificheAttive) r.Ridimensiona(kNumVerifiche);
  for (auto* t : {&s.CoeffXComb1, &s.CoeffYComb1, &s.CoeffXComb2, &s.CoeffYComb2}) {
    t->Ridimensiona(2);
    for (auto& r : *t) r.Ridimensiona(kNumVerifiche);
  }
  CalcoloEsperto e;
  e.CoeffComplanariPareti.Ridimensiona(4);
  e.CoeffOrtogonaliPareti.Ridimensiona(4);
  for (float& c : e.CoeffOrtogonaliPareti) c = kCoefficienteEspertoNullo;
  for (int t = 1; t <= k.proposte; ++t)
    e.Proposte.Aggiungi(PropostaEsperto{static_cast<int16_t>(t), 0, static_cast<int16_t>(t), StatoProposta::Candidata});
  Copione::Imposta(s, {0.5f, 0.5f, 0.5f});
  e.Attuali = LeggiCoefficientiEsperto(s);

  Copione c;
  c.esiti = k.esiti;
  c.sismicaFallita = k.sismicaFallita;
  c.staticaFallita = k.staticaFallita;
  c.prosegui = k.prosegui;
  const ServiziRicerca servizi = c.Servizi(s, lavoratori);
  Corsa r;
  r.esito = EseguiRicercaEsperto(s, e, servizi);
  r.righe = c.righe;
  for (const EventoUI& ev : amb.ui.Eventi()) r.eventi.push_back(ev.Riga());
  r.configurazione = Copione::Configurazione(s, c.iniziali_);
  r.analisiEseguite = s.NumAnalisiEseguite;
  for (const PropostaEsperto& p : e.Proposte) r.stati.push_back(p.stato);
  r.analisi = c.analisi;
  // Nothing of the workers' folders is left.
  for (const auto& f : fs::directory_iterator(s.PercorsoServizio))
    EXPECT_EQ(f.path().filename().string().find("_Lavoratore"), std::string::npos) << f.path();
  return r;
}

// The trials of each pass on three workers give what they give one after the other: the same
// outcome, chosen lines, configuration left, proposal states, and the same status lines and
// messages in the same order; the analyses run are those of the serial run, and in a pass that a
// failure ends early, also the trials after the failure, which nobody sees.
TEST(ProveParallele, ThreeWorkersGiveTheSerialSearch) {
  const std::vector<Caso> casi = {
      {"two passes, the best trial adopted",
       5,
       {{"2", {0.7f, 0.6f, 1}}, {"3", {0.8f, 0.8f, 1}}, {"5", {0.6f, 0.6f, 1}}, {"3,4", {1.1f, 1.2f, 1}}},
       {},
       {}},
      {"a failed seismic analysis in the middle of a pass",
       4,
       {{"2", {0.7f, 0.7f, 1}}, {"3", {5, 5, 5}}, {"4", {0.6f, 0.6f, 1}}},
       {"3"},
       {}},
      {"a failed static analysis in the middle of a pass", 5, {{"2", {0.7f, 0.7f, 1}}}, {}, {"3"}},
      {"stopped after the first analysis", 4, {{"2", {0.7f, 0.7f, 1}}}, {}, {}, false},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    const Corsa serie = Esegui(k, 1);
    const Corsa parallelo = Esegui(k, 3);
    EXPECT_EQ(parallelo.esito, serie.esito);
    EXPECT_EQ(parallelo.righe, serie.righe);
    EXPECT_EQ(parallelo.eventi, serie.eventi);
    EXPECT_EQ(parallelo.configurazione, serie.configurazione);
    EXPECT_EQ(parallelo.analisiEseguite, serie.analisiEseguite);
    EXPECT_EQ(parallelo.stati, serie.stati);
    EXPECT_TRUE(std::includes(parallelo.analisi.begin(), parallelo.analisi.end(), serie.analisi.begin(),
                              serie.analisi.end()));
    if (k.staticaFallita.empty()) {
      EXPECT_EQ(parallelo.analisi, serie.analisi);
    }
  }
  // What the serial runs did, so that the comparison above compares something.
  EXPECT_EQ(Esegui(casi[0], 1).righe, (std::vector<std::string>{"1:3 0.800000 0.800000 1.000000",
                                                                 "1:4 1.100000 1.200000 1.000000"}));
  const Corsa fallita = Esegui(casi[2], 1);
  EXPECT_EQ(fallita.esito, EsitoRicerca::StaticaFallita);
  EXPECT_EQ(fallita.eventi.back().rfind("MESSAGGIO", 0), 0u) << fallita.eventi.back();
}

// A worker's session is the session it was copied from, with its own UI and no window observer;
// the session lends its UI to a trial and takes it back.
TEST(ProveParallele, AWorkersSessionAndTheLentUI) {
  test::Ambiente amb;
  Sessione& s = amb.s();
  test::PreparaEdificioEsperto(s);
  s.NumAnalisiEseguite = 7;
  RegistroUI registro;
  Sessione copia(s, registro);
  EXPECT_EQ(copia.modello.NumPareti(), s.modello.NumPareti());
  EXPECT_EQ(copia.NumAnalisiEseguite, 7);
  EXPECT_EQ(&copia.UI(), &registro);
  EXPECT_NE(&copia.Osservatore(), &s.Osservatore());
  copia.UI().BarraDiStato("prova", 0, 14, false);
  EXPECT_EQ(copia.UI().Messaggio("domanda", Stile::SiNo + Stile::Predefinito2, "t"), RispNo);
  EXPECT_TRUE(amb.ui.Eventi().empty());
  registro.Riproduci(s.UI());
  ASSERT_EQ(amb.ui.Eventi().size(), 2u);
  EXPECT_EQ(amb.ui.Eventi()[0].testo, "prova");
  EXPECT_EQ(amb.ui.Eventi()[1].testo, "domanda");

  ServiziUI& prima = s.ImpostaUI(registro);
  EXPECT_EQ(&prima, &amb.ui);
  EXPECT_EQ(&s.ImpostaUI(prima), &registro);
  EXPECT_EQ(&s.UI(), &amb.ui);
}

}  // namespace
}  // namespace rasolt
