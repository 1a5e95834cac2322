// The expert system's run command on the shipped Casa-Esistente (three proposals: two global, one
// on wall 1), with scripted searches that call the run's services as the search does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "analysis/esperto/calcolo_esperto.h"
#include "analysis/verifiche.h"
#include "model/classificazione_piani.h"
#include "model/comando_comune.h"
#include "model/interventi.h"
#include "model/progetto_carica.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "shell/comandi/comandi_analisi.h"
#include "shell/comandi/esegui_esperto.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

namespace fs = std::filesystem;

bool Contiene(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }

// A session on the shipped examples, with what the tests look at.
struct Banco {
  void Apri(const char* progetto = "Casa-Esistente") {
    s.PercorsoProgetti = s.PercorsoProgramma + "/Es-Progetti/";
    s.NomeProgetto = progetto;
    ASSERT_TRUE(CaricaProgetto(s));
  }
  // The check matrix of a seismic run whose checks all failed, without running it: enough for
  // the checks of the command.
  void RisultatiSismiciFinti() {
    DeterminaTipoEdificio(s.modello);
    s.SismicaRichiesta = true;
    InizializzaMatriceVerifiche(s);
    s.SismicaRichiesta = false;
    for (int c = 11; c <= 24; ++c) s.VerificheEseguite(c) = false;
    s.RisultatiSismicaNonValidi = false;
  }
  void ApriConSismica() {
    Apri();
    EseguiSismica(s);
    ASSERT_FALSE(s.RisultatiSismicaNonValidi);
    amb.ui.AzzeraEventi();
  }
  std::vector<std::string> Messaggi() const {
    std::vector<std::string> m;
    for (const EventoUI& e : amb.ui.Eventi(EventoUI::Tipo::Messaggio)) m.push_back(e.testo);
    return m;
  }
  std::string Ase() const { return s.PercorsoProgetti + "Casa-Esistente.ase"; }
  // What the run leaves of its working copy: none of it may remain.
  std::vector<std::string> Residui() const {
    std::vector<std::string> r;
    for (const std::string& p :
         {s.PercorsoProgetti + "_$Esperto.rsl", s.PercorsoProgetti + "_$Esperto.ast", s.PercorsoProgetti + "_$Esperto.asm",
          s.PercorsoServizio + "_$Esperto", s.PercorsoOutput + "_$Esperto", s.PercorsoServizio + "_$Proposte.txt"})
      if (fs::exists(p)) r.push_back(p);
    return r;
  }

  test::Ambiente amb;
  Sessione& s = amb.s();
};

class EseguiEspertoTest : public ::testing::Test, public Banco {};

// The checks stop in their order with their messages and write nothing.
TEST_F(EseguiEspertoTest, ChecksStopInOrder) {
  struct Caso {
    const char* nome;
    int16_t codice;
    void (*prepara)(Banco&, Sessione&);
  };
  const Caso casi[] = {
      {"reinforced masonry", -80,
       [](Banco& t, Sessione& s) {
         t.Apri("Casa-Nuova");
         for (Parete& p : s.modello.Pareti)
           if (p.CodiceTipologia == TipoMaschio) p.CodiceTipologia = TipoMuraturaArmata;
         t.RisultatiSismiciFinti();
       }},
      {"no seismic results", -78, [](Banco& t, Sessione&) { t.Apri(); }},
      {"every check satisfied", -79,
       [](Banco& t, Sessione& s) {
         t.Apri();
         t.RisultatiSismiciFinti();
         for (int c = 11; c <= 24; ++c) s.VerificheEseguite(c) = true;
       }},
      {"out-of-plane check with nothing to verify", -79,
       [](Banco& t, Sessione& s) {
         t.Apri();
         t.RisultatiSismiciFinti();
         for (int c = 11; c <= 24; ++c) s.VerificheEseguite(c) = true;
         ASSERT_TRUE(VerificaAttiva(s, 14));
         s.VerificheEseguite(14) = false;
         s.CoefficientiMinimi(14) = 99998;
       }},
      {"no proposal", -77,
       [](Banco& t, Sessione& s) {
         t.Apri();
         t.RisultatiSismiciFinti();
         for (int16_t& g : s.modello.InterventiGlobali) g = InterventoNonProposto;
         s.modello.Interventi(1).Iniezioni = false;
       }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Banco t;
    c.prepara(t, t.s);
    t.amb.ui.AzzeraEventi();
    const std::string progetto = test::LeggiByte(t.s.PercorsoProgetti + "Casa-Esistente.rsl");
    EseguiAnalisiEsperto(t.s);
    EXPECT_EQ(t.s.UltimoCodiceMostrato, c.codice);
    EXPECT_EQ(t.Messaggi().size(), 1u);
    EXPECT_FALSE(fs::exists(t.Ase()));
    EXPECT_EQ(test::LeggiByte(t.s.PercorsoProgetti + "Casa-Esistente.rsl"), progetto);
  }
}

// A project that bears the working copy's name would be deleted by the run: the command refuses it.
TEST_F(EseguiEspertoTest, RefusesTheWorkingCopysName) {
  Apri();
  RisultatiSismiciFinti();
  const std::string progetto = test::LeggiByte(s.PercorsoProgetti + "Casa-Esistente.rsl");
  test::ScriviByte(s.PercorsoProgetti + "_$esperto.rsl", progetto);
  s.NomeProgetto = "_$esperto";
  bool cercato = false;
  EseguiAnalisiEsperto(s, {}, [&](Sessione&, CalcoloEsperto&, const ServiziRicerca&) {
    cercato = true;
    return EsitoRicerca::Conclusa;
  });
  EXPECT_FALSE(cercato);
  ASSERT_EQ(Messaggi().size(), 1u);
  EXPECT_TRUE(Contiene(Messaggi()[0], "riservato")) << Messaggi()[0];
  EXPECT_EQ(test::LeggiByte(s.PercorsoProgetti + "_$esperto.rsl"), progetto);
}

// The question counts the proposals and the analyses n(n + 1)/2; No leaves everything as it was.
TEST_F(EseguiEspertoTest, QuestionAndDeclining) {
  struct Caso {
    bool quartaProposta;
    const char* conteggi;
    const char* analisi;
  };
  for (const Caso& c : {Caso{false, " [ 2 globali, e 1 sulle pareti ] : ", " eseguirà al massimo 6 analisi "},
                        Caso{true, " [ 2 globali, e 2 sulle pareti ] : ", " eseguirà al massimo 10 analisi "}}) {
    SCOPED_TRACE(c.conteggi);
    Banco t;
    t.Apri();
    t.RisultatiSismiciFinti();
    if (c.quartaProposta) {
      // Injections into a second pier of wall 1's masonry.
      const Modello& m = t.s.modello;
      int j = 2;
      while (j <= m.NumPareti() && (m.Pareti(j).CodiceTipologia != TipoMaschio || m.Pareti(j).Materiale != m.Pareti(1).Materiale)) ++j;
      ASSERT_LE(j, m.NumPareti());
      t.s.modello.Interventi(j).Iniezioni = true;
    }
    const std::string progetto = test::LeggiByte(t.s.PercorsoProgetti + "Casa-Esistente.rsl");
    t.amb.ui.AggiungiRisposta("No");
    EseguiAnalisiEsperto(t.s);
    const auto m = t.Messaggi();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_TRUE(Contiene(m[0], c.conteggi)) << m[0];
    EXPECT_TRUE(Contiene(m[0], std::string(" Il Sistema Esperto") + c.analisi + "sismiche dell'edificio. \r\r Si desidera proseguire ora ? "))
        << m[0];
    EXPECT_EQ(m[1], " L'Analisi degli Interventi potrà essere \r eseguita in un altro momento. ");
    EXPECT_EQ(test::LeggiByte(t.s.PercorsoProgetti + "Casa-Esistente.rsl"), progetto);
    EXPECT_FALSE(fs::exists(t.Ase()));
  }
}

// A search that analyses the working copy, asks after its first analysis and chooses one
// intervention (three real analyses: the project's, the copy's and the final one): the run writes the .ase, gives the chosen configuration its own project and
// results, leaves nothing of the copy and reopens the user's project.
TEST_F(EseguiEspertoTest, ARunThatChoosesAnIntervention) {
  ApriConSismica();
  const float spessore = s.modello.Pareti(1).Spessore;
  std::vector<std::string> visto;
  auto ricerca = [&](Sessione& x, CalcoloEsperto& e, const ServiziRicerca& r) {
    visto.push_back(x.NomeProgetto);
    EXPECT_TRUE(x.EspertoInCorso);
    EXPECT_EQ(e.Proposte.Conteggio(), 3);
    EXPECT_EQ(e.CoeffOrtogonaliPareti.Conteggio(), x.modello.NumPareti());
    EXPECT_TRUE(fs::exists(x.PercorsoProgetti + "_$Esperto.rsl"));
    x.NumAnalisiEseguite = 1;
    x.modello.Pareti(1).Spessore = spessore + 0.1f;
    r.ScriviParametri(x);
    EXPECT_TRUE(r.Analizza(x));
    EXPECT_FALSE(x.RisultatiSismicaNonValidi);
    EXPECT_TRUE(fs::exists(x.PercorsoServizio + "_$Esperto"));
    if (!r.ProseguiDopoPrimaAnalisi(x, 2.5f)) return EsitoRicerca::FermataUtente;
    r.SalvaCopia(x);
    RigaInterventoScelto riga{1, 1, 3, 1, 1, LeggiCoefficientiEsperto(x)};
    riga.coefficienti.C1Tx = 0.5f;
    r.AggiungiRiga(x, riga);
    return EsitoRicerca::Conclusa;
  };
  bool risultati = false;
  amb.ui.AggiungiRisposta("Si");
  amb.ui.AggiungiRisposta("Si");
  amb.ui.AggiungiRisposta("Si");
  EseguiAnalisiEsperto(s, [&](Sessione&) { risultati = true; }, ricerca);

  EXPECT_EQ(visto, std::vector<std::string>{"_$Esperto"});
  const auto m = Messaggi();
  ASSERT_EQ(m.size(), 3u) << m[1];
  EXPECT_EQ(m[1], " Tempo massimo residuo stimato: 15 secondi\r Si desidera proseguire ? ");
  EXPECT_TRUE(Contiene(m[2], " Sono stati scelti 1 interventi migliorativi. ")) << m[2];
  EXPECT_TRUE(risultati);
  EXPECT_EQ(s.TempoAnalisiEsperto, 2.5f);

  const auto righe = test::Righe(test::LeggiByte(Ase()));
  ASSERT_EQ(righe.size(), 2u);
  EXPECT_EQ(std::count(righe[0].begin(), righe[0].end(), ','), 7);
  EXPECT_EQ(righe[1].rfind("1,1,3,1,1,0.5,", 0), 0u) << righe[1];
  EXPECT_EQ(std::count(righe[1].begin(), righe[1].end(), ','), 12);

  // The chosen configuration, analysed under its own name, with the results report.
  const std::string esperto = s.PercorsoProgetti + "Casa-Esistente_Esperto";
  EXPECT_TRUE(fs::exists(esperto + ".rsl"));
  EXPECT_TRUE(fs::exists(esperto + ".asm"));
  EXPECT_TRUE(fs::exists(s.PercorsoOutput + "Casa-Esistente/Risultati_Esperto.rtf"));
  EXPECT_TRUE(Residui().empty()) << Residui()[0];

  EXPECT_EQ(s.NomeProgetto, "Casa-Esistente");
  EXPECT_EQ(s.modello.Pareti(1).Spessore, spessore);
  EXPECT_TRUE(s.ProgettoModificato);
  EXPECT_FALSE(s.RisultatiEspertoNonValidi);
  EXPECT_FALSE(s.EspertoInCorso);
  EXPECT_FALSE(s.EspertoAnalisiFinale);
}

// A run that ends early (the user's No after the first analysis, a failed static analysis, an
// error) keeps the .ase's first line, marks the expert results out of date, leaves nothing of
// the copy and reopens the user's project as it was saved; the check marks come back. Then a run
// that chooses nothing, started again on the same project.
TEST_F(EseguiEspertoTest, RunsThatEndEarlyThenAStartAgain) {
  struct Caso {
    const char* nome;
    int modo;  // 0 No after the first analysis, 1 failed static, 2 a run-time error
  };
  // One seismic run serves every case: the reopened project keeps its results.
  Banco t;
  t.ApriConSismica();
  for (const Caso& c : {Caso{"stopped by the user", 0}, Caso{"static failed", 1}, Caso{"error", 2}}) {
    SCOPED_TRACE(c.nome);
    ASSERT_FALSE(t.s.RisultatiSismicaNonValidi);
    t.amb.ui.AzzeraEventi();
    t.s.PausaFasi = true;
    t.s.NonMostrareMessaggi = false;
    const float spessore = t.s.modello.Pareti(1).Spessore;
    auto ricerca = [&](Sessione& x, CalcoloEsperto&, const ServiziRicerca& r) {
      EXPECT_FALSE(x.PausaFasi);
      EXPECT_TRUE(x.NonMostrareMessaggi);
      x.modello.Pareti(1).Spessore = spessore + 0.1f;
      if (c.modo == 1) return EsitoRicerca::StaticaFallita;
      if (c.modo == 2) throw ErroreRunTime(ErrTipo);
      return r.ProseguiDopoPrimaAnalisi(x, 1) ? EsitoRicerca::Conclusa : EsitoRicerca::FermataUtente;
    };
    t.amb.ui.AggiungiRisposta("Si");
    if (c.modo == 0) t.amb.ui.AggiungiRisposta("No");
    EseguiAnalisiEsperto(t.s, {}, ricerca);

    EXPECT_EQ(test::Righe(test::LeggiByte(t.Ase())).size(), 1u);
    EXPECT_TRUE(t.Residui().empty()) << t.Residui()[0];
    EXPECT_FALSE(fs::exists(t.s.PercorsoProgetti + "Casa-Esistente_Esperto.rsl"));
    EXPECT_EQ(t.s.NomeProgetto, "Casa-Esistente");
    EXPECT_EQ(t.s.modello.Pareti(1).Spessore, spessore);
    EXPECT_TRUE(t.s.RisultatiEspertoNonValidi);
    EXPECT_FALSE(t.s.ProgettoModificato);
    EXPECT_FALSE(t.s.EspertoInCorso);
    EXPECT_TRUE(t.s.PausaFasi);
    EXPECT_FALSE(t.s.NonMostrareMessaggi);
    const auto m = t.Messaggi();
    ASSERT_FALSE(m.empty());
    if (c.modo == 0) {
      EXPECT_EQ(m.back(), " L'Analisi degli Interventi potrà essere \r eseguita in un altro momento. ");
    }
    if (c.modo == 2) {
      EXPECT_EQ(t.s.UltimoCodiceMostrato, ErrTipo);
      bool interrotta = false;
      for (const EventoUI& e : t.amb.ui.Eventi(EventoUI::Tipo::BarraDiStato))
        interrotta = interrotta || e.testo == "Sistema Esperto: Analisi degli Interventi interrotta: controllare la correttezza dei dati. ";
      EXPECT_TRUE(interrotta);
    }
  }

  // A start after these finds the working folder and a stale working copy: the folder is reused,
  // the copy overwritten by the project.
  t.amb.ui.AzzeraEventi();
  CreaCartella(t.s.PercorsoServizio + "_$Esperto");
  test::ScriviByte(t.s.PercorsoServizio + "_$Esperto/Pc.txt", "vecchio\r\n");
  test::ScriviByte(t.s.PercorsoProgetti + "_$Esperto.rsl", "vecchio\r\n");
  std::string copia, progetto;
  auto ricerca = [&](Sessione& x, CalcoloEsperto&, const ServiziRicerca&) {
    copia = test::LeggiByte(x.PercorsoProgetti + "_$Esperto.rsl");
    progetto = test::LeggiByte(x.PercorsoProgetti + "Casa-Esistente.rsl");
    return EsitoRicerca::Conclusa;
  };
  t.amb.ui.AggiungiRisposta("Si");
  EseguiAnalisiEsperto(t.s, {}, ricerca);
  EXPECT_EQ(copia, progetto);
  EXPECT_TRUE(t.Residui().empty()) << t.Residui()[0];
  const auto m = t.Messaggi();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_TRUE(Contiene(m[1], " Non è stato scelto alcun intervento. ")) << m[1];
  EXPECT_TRUE(t.s.ProgettoModificato);
  EXPECT_FALSE(t.s.RisultatiEspertoNonValidi);
  EXPECT_EQ(test::Righe(test::LeggiByte(t.Ase())).size(), 1u);
  EXPECT_FALSE(fs::exists(t.s.PercorsoProgetti + "Casa-Esistente_Esperto.rsl"));
}

}  // namespace
}  // namespace rasolt
