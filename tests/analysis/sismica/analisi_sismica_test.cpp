#include "analysis/sismica/analisi_sismica.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/calcolo.h"
#include "analysis/calcolo_prova.h"
#include "analysis/statica/analisi_prova.h"
#include "analysis/statica/analisi_statica.h"
#include "analysis/verifiche.h"
#include "model/comando_apri.h"
#include "model/file_gruppi.h"
#include "model/messaggi.h"
#include "model/riepiloghi_risultati.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/servizi_ui.h"
#include "supporto/controllo_rtf.h"

namespace rasolt {
namespace {

using test::Registro;

// What a seismic run did: per stage call "code" outside the floors, "k:code R|D" in a floor's
// passes (rigid or deformable), "k:code" after them; repeated calls of one stage in one pass (its
// directions) are one entry.
struct RegistroSismico {
  std::vector<std::string> voci;
  int32_t totale = 0;
};

// The program's seismic table with every row recording itself; rows of later issues do nothing.
TabellaFasiSismiche TabellaSismicaRegistrata(RegistroSismico& r) {
  TabellaFasiSismiche t = TabellaFasiSismichePredefinita();
  for (FaseSismica& f : t.fasi) {
    FunzioneFase originale = f.esegui;
    const FaseSismica riga = f;
    f.esegui = [&r, originale, riga](Sessione& s, Calcolo& c, int16_t piano) {
      r.totale = c.Progresso.AvanzamentoTotale;
      // The method rows run inside their pass, which is recorded already.
      if (riga.sezione == SezioneSismica::Metodo) {
        if (originale) originale(s, c, piano);
        return;
      }
      std::string voce = riga.codice != 0 ? std::to_string(s.CodiceMessaggio) : riga.nome;
      if (riga.sezione == SezioneSismica::Passata || riga.sezione == SezioneSismica::Metodo)
        voce = std::to_string(piano) + ":" + voce + (c.StatoCalcolo.PianiRigidi ? " R" : " D");
      else if (riga.sezione == SezioneSismica::Piano)
        voce = std::to_string(piano) + ":" + voce;
      if (r.voci.empty() || r.voci.back() != voce) r.voci.push_back(voce);
      if (originale) originale(s, c, piano);
    };
  }
  return t;
}

class AnalisiSismica : public test::ProgettoAnalisi {
 protected:
  void SetUp() override { s().NonMostrareMessaggi = true; }

  // The static run with the recording static table, handing its run over.
  std::unique_ptr<Calcolo> Statica() {
    prima = s().modello;
    tabellaStatica = test::TabellaRegistrata(registroStatico);
    s().SismicaRichiesta = true;
    std::unique_ptr<Calcolo> c = EseguiAnalisiStatica(s(), tabellaStatica);
    EXPECT_TRUE(c) << (Messaggi().empty() ? "" : Messaggi()[0]);
    return c;
  }

  // The seismic run after the static one, with `cambia` applied to the recording table.
  void Esegui(const std::function<void(TabellaFasiSismiche&)>& cambia = nullptr,
              const std::function<void()>& dopoStatica = nullptr) {
    std::unique_ptr<Calcolo> c = Statica();
    ASSERT_TRUE(c);
    AreeDiPiano(*c);
    if (dopoStatica) dopoStatica();
    tabella = TabellaSismicaRegistrata(r);
    if (cambia) cambia(tabella);
    EseguiAnalisiSismica(s(), std::move(c), tabella);
  }

  // The floor areas come from the slab stage; where the static run left none (a table without
  // it), the plan rectangle stands in, so that the simplified rules have an area to work on.
  void AreeDiPiano(Calcolo& c) {
    for (int k = 1; k <= s().modello.NumPiani(); ++k) {
      CalcoloPiano& p = c.PianiCalcolo(k);
      if (p.AreaPiano == 0) p.AreaPiano = s().modello.Piani(k).DimensioneMaxDef * s().modello.Piani(k).DimensioneMinDef;
    }
  }

  void Attiva(std::initializer_list<int> verifiche, bool attiva) {
    for (const int v : verifiche) s().VerificheAttive(0)(v) = attiva;
  }

  std::vector<std::string> VociPiano(int k) const {
    std::vector<std::string> v;
    const std::string prefisso = std::to_string(k) + ":";
    for (const std::string& x : r.voci)
      if (x.rfind(prefisso, 0) == 0) v.push_back(x.substr(prefisso.size()));
    return v;
  }

  std::vector<std::string> Gruppo(const std::string& codice, int piano) {
    return test::Righe(test::LeggiByte(ComponiPercorsoGruppo(s(), codice, piano)));
  }

  // The limit-state heads of a group ("SLE X"...), in order.
  std::vector<std::string> StatiLimite(const std::string& codice, int piano) {
    std::vector<std::string> stati;
    for (const std::string& riga : Gruppo(codice, piano)) {
      const auto p = riga.find("\"SL");
      if (p != std::string::npos) stati.push_back(riga.substr(p + 1, 5));
    }
    return stati;
  }

  bool ModelloRipristinato() { return s().modello == test::ModelloAttesoDopoAnalisi(prima, s().modello); }
  bool StatoBarra(const std::string& testo) {
    for (const auto& e : ui().Eventi(EventoUI::Tipo::BarraDiStato))
      if (e.testo.find(testo) != std::string::npos) return true;
    return false;
  }

  void RiapertoComeDopoLaCorsa();
  Registro registroStatico;
  TabellaFasiStatiche tabellaStatica;
  RegistroSismico r;
  TabellaFasiSismiche tabella;
  Modello prima;
};

// Both example projects through the stages built so far: the forces, the simple-building rules,
// the POR passes with their limit states in every floor; what later issues build does nothing.
TEST_F(AnalisiSismica, GliEsempiPassanoPerForzeERegoleEMetodoPor) {
  for (const char* nome : {"Casa-Nuova", "Casa-Esistente"}) {
    SCOPED_TRACE(nome);
    Carica(nome);
    r = {};
    Esegui();
    ASSERT_EQ(s().CodiceMessaggio, 0) << (Messaggi().empty() ? "" : Messaggi()[0]);
    const int n = s().modello.NumPiani();
    EXPECT_EQ(r.totale, 13 * n + 12);
    EXPECT_EQ(std::vector<std::string>(r.voci.begin(), r.voci.begin() + 5),
              (std::vector<std::string>{"-50", "-51", "-52", "-53", "Archiviazione Carichi Sismici Piani"}));
    const std::vector<std::string> g24 = Gruppo("24", -1);
    ASSERT_EQ(g24.size(), static_cast<std::size_t>(n) + 2);
    EXPECT_EQ(Gruppo("26", -1).size(), static_cast<std::size_t>(n) + 1);
    for (int k = 1; k <= n; ++k) {
      SCOPED_TRACE(k);
      if (s().modello.Piani(k).SenzaMuratura) continue;
      // Four directions at the default step, two load combinations: X and Y each twice with the
      // five states.
      EXPECT_EQ(StatiLimite("35", k).size(), 20u);
      const std::vector<std::string> hp = Gruppo("HP", k);
      ASSERT_GT(hp.size(), 4u);
      EXPECT_EQ(hp[0], "GRUPPO HP");
      EXPECT_EQ(hp[2], "CDC 5");
      EXPECT_EQ(hp[3], std::to_string(k) + ",\"X\"");
      const std::vector<std::string> g43 = Gruppo("43", k);
      EXPECT_EQ(std::count(g43.begin(), g43.end(), "CDC 6"), 1);
      const std::vector<std::string> d1 = Gruppo("D1", k);
      ASSERT_GT(d1.size(), 3u);
      EXPECT_EQ(d1[0], "DOMINIO DI RESISTENZA");
      EXPECT_EQ(d1[2], "CDC 5");
      EXPECT_EQ(d1[3], "0");
      EXPECT_EQ(d1[4].substr(0, 4), "\"E\",");
    }
    EXPECT_TRUE(EsisteRisultato(".asm"));
    EXPECT_TRUE(EsisteRisultato(".ast"));
    EXPECT_FALSE(s().RisultatiSismicaNonValidi);
    EXPECT_TRUE(ModelloRipristinato());
    EXPECT_TRUE(StatoBarra("E' stata eseguita l'Analisi Sismica."));
  }
}

// Every in-plane check on both examples, deformable floors first and rigid floors after: each
// floor's groups hold the floor's elements in X and in Y, the shear checks with their domain of
// every direction; a second run in the same process writes the same bytes.
TEST_F(AnalisiSismica, LeVerificheComplanariScrivonoOgniPianoEUgualiInDueCorse) {
  const std::vector<std::string> gruppi = {"33", "34", "37", "39", "40", "41", "42", "D3", "D4", "D5"};
  for (const char* nome : {"Casa-Nuova", "Casa-Esistente"}) {
    SCOPED_TRACE(nome);
    std::vector<std::vector<std::string>> prima;
    for (int corsa = 0; corsa < 2; ++corsa) {
      Carica(nome);
      r = {};
      Esegui(nullptr, [&] { Attiva({15, 16, 19, 20, 21, 22, 23}, true); });
      ASSERT_EQ(s().CodiceMessaggio, 0) << (Messaggi().empty() ? "" : Messaggi()[0]);
      const int n = s().modello.NumPiani();
      std::vector<std::vector<std::string>> file;
      for (int k = 1; k <= n; ++k) {
        SCOPED_TRACE(k);
        const Piano& piano = s().modello.Piani(k);
        const int elementi = piano.UltimaParete - piano.PrimaParete + 1;
        const std::vector<std::string> attese = {"-58 D", "-60 D", "-55 D", "-57 D", "-61 D", "-54 R", "-56 R", "-59 R"};
        std::vector<std::string> voci = VociPiano(k);
        voci.erase(std::remove(voci.begin(), voci.end(), "-62 R"), voci.end());
        voci.resize(std::min(voci.size(), attese.size()));
        for (const std::string& a : attese) EXPECT_NE(std::find(voci.begin(), voci.end(), a), voci.end()) << a;
        for (const std::string& g : gruppi) {
          SCOPED_TRACE(g);
          file.push_back(Gruppo(g, k));
          const std::vector<std::string>& righe = file.back();
          if (g[0] == 'D') {
            // Title, floor, then per combination one angle and one "U" line per direction.
            ASSERT_GE(righe.size(), 4u);
            EXPECT_EQ(righe[0], "DOMINIO DI RESISTENZA");
            EXPECT_EQ(std::count(righe.begin(), righe.end(), "CDC 6"), 1);
            const auto angoli = std::count_if(righe.begin(), righe.end(), [](const std::string& x) {
              return !x.empty() && x.find_first_not_of("0123456789") == std::string::npos;
            });
            EXPECT_EQ(std::count_if(righe.begin(), righe.end(), [](const std::string& x) { return x.rfind("\"U\",", 0) == 0; }),
                      angoli);
            EXPECT_GE(angoli, 2 * 4);
            continue;
          }
          ASSERT_FALSE(righe.empty());
          EXPECT_EQ(righe[0], "GRUPPO " + g);
          for (const char* lettera : {"X", "Y"})
            EXPECT_EQ(std::count(righe.begin(), righe.end(), std::to_string(k) + ",\"" + lettera + "\""), 1) << lettera;
          // Each element in each direction: its line and its marker (before the domain appended to
          // the group after the floors).
          const auto dominio = std::find(righe.begin(), righe.end(), "DOMINIO DI RESISTENZA");
          const auto marcatori = std::count_if(righe.begin(), dominio,
                                               [](const std::string& x) { return x == "0" || x == "-1"; });
          EXPECT_EQ(marcatori, 2 * elementi);
        }
      }
      if (corsa == 0)
        prima = file;
      else
        EXPECT_TRUE(file == prima) << "a second run wrote other bytes";
    }
  }
}

TEST_F(AnalisiSismica, SenzaVerificheDeformabiliUnaSolaPassataRigidaConPor) {
  CaricaPiani("Casa-Nuova", 2);
  Esegui(nullptr, [&] {
    Attiva({20, 21, 22, 23}, false);
    Attiva({15, 16, 17, 18, 19}, true);
  });
  ASSERT_EQ(s().CodiceMessaggio, 0) << (Messaggi().empty() ? "" : Messaggi()[0]);
  for (int k = 1; k <= 2; ++k) {
    const std::vector<std::string> v = VociPiano(k);
    const std::vector<std::string> attese = {"-54 R", "-56 R", "-59 R", "-61 R", "-62 R"};
    EXPECT_EQ(std::vector<std::string>(v.begin(), v.begin() + 5), attese) << k;
    EXPECT_EQ(std::count_if(v.begin(), v.end(), [](const std::string& x) { return x.back() == 'D'; }), 0);
  }
  EXPECT_EQ(r.totale, 13 * 2 + 12);
}

TEST_F(AnalisiSismica, PianiDeformabiliPrimaConPorPoiRigidiConPorFlex) {
  CaricaPiani("Casa-Nuova", 1);
  Esegui(nullptr, [&] {
    Attiva({15, 16, 20, 21}, false);
    Attiva({17, 18, 19, 22, 23}, true);
  });
  ASSERT_EQ(s().CodiceMessaggio, 0) << (Messaggi().empty() ? "" : Messaggi()[0]);
  const std::vector<std::string> v = VociPiano(1);
  const std::vector<std::string> attese = {"-58 D", "-60 D", "-61 D", "-59 R", "-62 R"};
  EXPECT_EQ(std::vector<std::string>(v.begin(), v.begin() + 5), attese);
  EXPECT_EQ(std::count(v.begin(), v.end(), "-61 R"), 0) << "Por runs in the first pass only";
  // PorFlex: per combination and direction X or Y the states SLC, SLU, SLV in some order, with the
  // curve HF and the domain D2 beside them.
  const std::vector<std::string> stati = StatiLimite("36", 1);
  EXPECT_EQ(stati.size(), 12u);
  for (const std::string& x : stati) EXPECT_TRUE(x.rfind("SLC", 0) == 0 || x.rfind("SLU", 0) == 0 || x.rfind("SLV", 0) == 0) << x;
  EXPECT_EQ(std::count(stati.begin(), stati.end(), "SLU Y"), 2);
  EXPECT_GT(Gruppo("HF", 1).size(), 10u);
  EXPECT_EQ(Gruppo("D2", 1)[0], "DOMINIO DI RESISTENZA");
}

// A floor without masonry: VeT in the Por pass with option 15 set for the call, then the checks of
// group 44 (no RC or steel element braces it: "0"), after which its sections go to the section
// checker.
TEST_F(AnalisiSismica, PianoSenzaMuraturaConVeTEVerificheDelGruppo44) {
  CaricaPiani("Casa-Nuova", 1);
  std::vector<int16_t> esportati;
  bool opzione15NelVeT = false;
  Esegui(
      [&](TabellaFasiSismiche& t) {
        FunzioneFase vet = t[PassoSismico::MetodoVeT].esegui;
        t.Imposta(PassoSismico::MetodoVeT, [&, vet](Sessione& x, Calcolo& c, int16_t k) {
          opzione15NelVeT = x.OpzioniCalcolo(15);
          vet(x, c, k);
        });
      },
      [&] {
        s().modello.Piani(1).SenzaMuratura = true;
        s().OpzioniCalcolo(15) = false;
        Attiva({25, 26}, true);
        s().EsportaSezioniQTR = [&](Sessione&, int16_t k) { esportati.push_back(k); };
      });
  ASSERT_EQ(s().CodiceMessaggio, 0) << (Messaggi().empty() ? "" : Messaggi()[0]);
  EXPECT_TRUE(opzione15NelVeT);
  EXPECT_FALSE(s().OpzioniCalcolo(15));
  EXPECT_EQ(StatiLimite("35", 1),
            (std::vector<std::string>{"SLE X", "SLF X", "SLC X", "SLU X", "SLV X", "SLE Y", "SLF Y", "SLC Y", "SLU Y",
                                      "SLV Y", "SLE X", "SLF X", "SLC X", "SLU X", "SLV X", "SLE Y", "SLF Y", "SLC Y",
                                      "SLU Y", "SLV Y"}));
  const std::vector<std::string> g44 = Gruppo("44", 1);
  ASSERT_GT(g44.size(), 14u);
  EXPECT_EQ(std::vector<std::string>(g44.begin(), g44.begin() + 15),
            (std::vector<std::string>{"GRUPPO 44", "CDC 5", "1,\"X\"", "0", "1,\"Y\"", "0", "CDC 6", "1,\"X\"", "0",
                                      "1,\"Y\"", "0", "SPOSTAMENTI", "CDC 5", "X", "0,0,99999"}));
  EXPECT_EQ(esportati, std::vector<int16_t>{1});
  EXPECT_TRUE(std::find(r.voci.begin(), r.voci.end(), "1:-65") != r.voci.end());
}

// PorFlex and the checks of group 44 on both examples: every floor has its lines, and a second run
// in the same process writes the same bytes.
TEST_F(AnalisiSismica, GliEsempiConPorFlexEGruppo44DueVolteUguali) {
  for (const char* nome : {"Casa-Nuova", "Casa-Esistente"}) {
    SCOPED_TRACE(nome);
    std::vector<std::vector<std::string>> prima;
    for (int giro = 0; giro < 2; ++giro) {
      Carica(nome);
      r = {};
      Esegui(nullptr, [&] { Attiva({17, 18, 25, 26}, true); });
      ASSERT_EQ(s().CodiceMessaggio, 0) << (Messaggi().empty() ? "" : Messaggi()[0]);
      std::vector<std::vector<std::string>> file;
      for (int k = 1; k <= s().modello.NumPiani(); ++k) {
        SCOPED_TRACE(k);
        const std::vector<std::string> g44 = Gruppo("44", k);
        const auto spostamenti = std::find(g44.begin(), g44.end(), "SPOSTAMENTI");
        ASSERT_NE(spostamenti, g44.end());
        EXPECT_EQ(std::count(g44.begin(), spostamenti, "CDC 6"), 1);
        EXPECT_EQ(std::count(spostamenti, g44.end(), "CDC 6"), 1);
        EXPECT_EQ(std::count(g44.begin(), g44.end(), std::to_string(k) + ",\"Y\""), 2);
        if (!s().modello.Piani(k).SenzaMuratura && s().modello.Piani(k).PianoRigido) {
          EXPECT_FALSE(StatiLimite("36", k).empty());
        }
        for (const char* g : {"36", "HF", "D2", "44"}) file.push_back(Gruppo(g, k));
      }
      if (giro == 0)
        prima = file;
      else
        EXPECT_TRUE(file == prima);
    }
  }
}

// The restrained-wall checks of both standards on both examples, after the floor's passes: each
// floor's group holds every wall of the floor with its marker and, when checked, the lines of
// combinations 5 and 6; the floor's and the building's coefficients are the smallest of its walls;
// a second run writes the same bytes.
TEST_F(AnalisiSismica, PareteVincolateDegliEsempiDopoLePassateDelPiano) {
  for (const char* nome : {"Casa-Nuova", "Casa-Esistente"}) {
    SCOPED_TRACE(nome);
    std::vector<std::vector<std::string>> prima;
    for (int giro = 0; giro < 2; ++giro) {
      Carica(nome);
      r = {};
      Esegui(nullptr, [&] {
        Attiva({13, 14}, true);
        s().OpzioniCalcolo(22) = true;
      });
      ASSERT_EQ(s().CodiceMessaggio, 0) << (Messaggi().empty() ? "" : Messaggi()[0]);
      std::vector<std::vector<std::string>> file;
      for (const auto& [codice, verifica, fase, voci] : {std::tuple{"31", 13, "-63", 27u}, std::tuple{"32", 14, "-64", 23u}}) {
        float minimo = kCoefficienteNullo;
        int verificate = 0;
        for (int k = 1; k <= s().modello.NumPiani(); ++k) {
          SCOPED_TRACE(std::string(codice) + " " + std::to_string(k));
          const std::vector<std::string> voci_k = VociPiano(k);
          EXPECT_NE(std::find(voci_k.begin(), voci_k.end(), fase), voci_k.end());
          const std::vector<std::string> g = Gruppo(codice, k);
          file.push_back(g);
          ASSERT_FALSE(g.empty());
          EXPECT_EQ(g[0], std::string("GRUPPO ") + codice);
          const Piano& piano = s().modello.Piani(k);
          std::size_t i = 1;
          float comb5 = kCoefficienteNullo;
          for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
            ASSERT_LT(i + 1, g.size());
            EXPECT_EQ(g[i].substr(0, g[i].find(',')), std::to_string(w));
            const bool conRisultati = g[i + 1] == "-1";
            i += 2;
            if (!conRisultati) continue;
            ++verificate;
            for (int comb = 5; comb <= 6; ++comb, ++i) {
              ASSERT_LT(i, g.size());
              const std::vector<double> v = test::NumeriRiga(g[i]);
              ASSERT_EQ(v.size(), voci);
              EXPECT_EQ(v[0], comb);
              if (comb == 5) comb5 = std::min(comb5, static_cast<float>(v.back()));
              if (s().VerificheAttive(k)(verifica)) minimo = std::min(minimo, static_cast<float>(v.back()));
            }
          }
          EXPECT_EQ(i, g.size());
          EXPECT_EQ(s().CoeffXComb1(k)(verifica), comb5);
          EXPECT_EQ(s().CoeffYComb1(k)(verifica), comb5);
        }
        EXPECT_GT(verificate, 0);
        EXPECT_EQ(s().CoefficientiMinimi(verifica), minimo);
      }
      if (giro == 0)
        prima = file;
      else
        EXPECT_TRUE(file == prima);
    }
  }
}

// The seismic foundation analysis on both examples: group 28 holds the building's lines and each
// foundation's with its check points; check 11 holds exactly when the governing direct pressure
// stays within the limit, and then the largest coefficient is at least C,calc; a second run writes
// the same bytes.
TEST_F(AnalisiSismica, GliEsempiCercanoIlCoefficienteMassimoDelleFondazioni) {
  for (const char* nome : {"Casa-Nuova", "Casa-Esistente"}) {
    SCOPED_TRACE(nome);
    std::vector<std::string> prima;
    for (int giro = 0; giro < 2; ++giro) {
      Carica(nome);
      r = {};
      Esegui();
      ASSERT_EQ(s().CodiceMessaggio, 0) << (Messaggi().empty() ? "" : Messaggi()[0]);
      const Modello& m = s().modello;
      const std::vector<std::string> g = Gruppo("28", -1);
      ASSERT_GE(g.size(), 8u);
      EXPECT_EQ(g[0], "GRUPPO 28");
      std::size_t righe = 8;
      for (int f = 1; f <= m.NumFondazioni(); ++f) righe += 13 + 2 * (m.NumFondazioni() == 1 ? m.Fondazioni(1).NumVertici : 4);
      EXPECT_EQ(g.size(), righe);
      const std::vector<double> d = test::NumeriRiga(g[7]);
      ASSERT_EQ(d.size(), 3u);
      const double dirette = s().OpzioniCalcolo(0) ? d[0] : d[2];
      const double limite = s().ParametriCalcolo(22) / (m.Edificio.Nuovo ? 3 : 2.4);
      EXPECT_EQ(s().VerificheEseguite(11), !(dirette > limite)) << dirette << " " << limite;
      const float cmax = s().CoefficientiMinimi(11);
      EXPECT_GE(cmax, 0);
      if (s().VerificheEseguite(11) && cmax > 0) {
        EXPECT_GE(cmax, s().CoefficienteCCalc - 0.001f);
      }
      if (giro == 0)
        prima = g;
      else
        EXPECT_EQ(g, prima);
    }
  }
}

TEST_F(AnalisiSismica, FondazioniCheRestituisconoZeroNonSiRipetono) {
  CaricaPiani("Casa-Nuova", 1);
  int chiamate = 0;
  Esegui([&](TabellaFasiSismiche& t) {
    t.Imposta(PassoSismico::FondazioniSismiche, [&](Sessione&, Calcolo& c, int16_t) {
      ++chiamate;
      c.CoefficienteFondazioni = 0;
      c.PressioneSismica = 1.5f;
    });
  });
  ASSERT_EQ(s().CodiceMessaggio, 0);
  EXPECT_EQ(chiamate, 1);
  EXPECT_EQ(s().CoefficientiMinimi(11), 0);
}

// The search for C,max: calls with the pair left by the previous one until it settles, the smaller
// cut to three decimals; one that does not settle stops after 5001 steps and says so.
TEST_F(AnalisiSismica, RicercaDelCoefficienteMassimoDelleFondazioni) {
  struct Caso {
    bool converge;
    int chiamate;
    float coefficiente;
  };
  for (const Caso caso : {Caso{true, 4, 0.123f}, Caso{false, 5002, 0.1f}}) {
    CaricaPiani("Casa-Nuova", 1);
    r = {};
    int chiamate = 0;
    std::vector<std::pair<float, float>> coppie;
    Esegui([&](TabellaFasiSismiche& t) {
      t.Imposta(PassoSismico::FondazioniSismiche, [&](Sessione&, Calcolo& c, int16_t) {
        coppie.emplace_back(c.CoefficienteFondazioni, c.CoefficienteFondazioniPrecedente);
        ++chiamate;
        if (caso.converge) {
          const float valori[] = {0.2f, 0.15f, 0.1235f, 0.12355f};
          c.CoefficienteFondazioniPrecedente = c.CoefficienteFondazioni;
          c.CoefficienteFondazioni = valori[std::min(chiamate - 1, 3)];
          if (chiamate == 1) c.CoefficienteFondazioniPrecedente = 0.5f;
        } else {
          c.CoefficienteFondazioni = chiamate % 2 ? 0.1f : 0.3f;
          c.CoefficienteFondazioniPrecedente = chiamate % 2 ? 0.3f : 0.1f;
        }
        c.PressioneSismica = static_cast<float>(chiamate);
      });
    });
    ASSERT_EQ(s().CodiceMessaggio, 0);
    EXPECT_EQ(chiamate, caso.chiamate);
    EXPECT_EQ(coppie[0], std::make_pair(-1.0f, -1.0f));
    EXPECT_NEAR(s().CoefficientiMinimi(11), caso.coefficiente, 1e-6);
    EXPECT_EQ(StatoBarra("non convergente"), !caso.converge);
  }
}

TEST_F(AnalisiSismica, UnaFaseCheFallisceRimetteTuttoAPostoETieneLaStatica) {
  Carica("Casa-Nuova");
  bool ruotato = false;
  bool opzione15 = true;
  Esegui([&](TabellaFasiSismiche& t) {
    // At floor 2, direction 90°, the stage fails with option 15 set as a VeT pass sets it.
    t.Imposta(PassoSismico::MetodoPor, [&](Sessione& s, Calcolo& c, int16_t k) {
      if (k == 2 && c.AngoloAnalisi == 90) {
        const int w = s.modello.Piani(2).PrimaParete;
        ruotato = s.modello.Pareti(w).Angolo != prima.Pareti(w).Angolo;
        opzione15 = s.OpzioniCalcolo(15);
        c.Opzione15 = opzione15;
        c.Opzione15Salvata = true;
        s.OpzioniCalcolo(15) = !opzione15;
        throw ErroreRunTime(ErrDivisioneZero);
      }
    });
  });
  EXPECT_TRUE(ruotato);
  ASSERT_EQ(Messaggi().size(), 1u);
  EXPECT_NE(Messaggi()[0].find("Metodi VeT e Por"), std::string::npos) << Messaggi()[0];
  EXPECT_NE(Messaggi()[0].find("piano 2"), std::string::npos) << Messaggi()[0];
  EXPECT_EQ(s().UltimoCodiceMostrato, -61);
  for (int v = 9; v <= 26; ++v) {
    EXPECT_FALSE(s().VerificheEseguite(v)) << v;
    EXPECT_EQ(s().CoefficientiMinimi(v), 0) << v;
  }
  EXPECT_EQ(s().OpzioniCalcolo(15), opzione15);
  EXPECT_TRUE(ModelloRipristinato());
  EXPECT_TRUE(EsisteRisultato(".ast"));
  EXPECT_FALSE(EsisteRisultato(".asm"));
  EXPECT_TRUE(s().RisultatiSismicaNonValidi);
  EXPECT_FALSE(s().RisultatiStaticaNonValidi);
  EXPECT_TRUE(StatoBarra("Analisi Sismica interrotta: controllare la correttezza dei dati."));
  EXPECT_EQ(ui().Eventi(EventoUI::Tipo::AvanzamentoChiudi).size(), 1u);
}

TEST_F(AnalisiSismica, UnaFaseNonAncoraDisponibileFermaLAnalisiNominandola) {
  CaricaPiani("Casa-Nuova", 1);
  std::unique_ptr<Calcolo> c = Statica();
  ASSERT_TRUE(c);
  AreeDiPiano(*c);
  Attiva({15}, true);
  TabellaFasiSismiche fasi = TabellaFasiSismichePredefinita();
  fasi.Imposta(PassoSismico::TaglioDM87Rigidi, nullptr);
  EseguiAnalisiSismica(s(), std::move(c), fasi);
  ASSERT_EQ(Messaggi().size(), 1u);
  EXPECT_EQ(s().UltimoCodiceMostrato, kCodiceFaseMancante);
  EXPECT_NE(Messaggi()[0].find("Piano 1: Piani Rigidi: D.M. 20.11.1987: Taglio ( a° ) [ 0° ]"), std::string::npos)
      << Messaggi()[0];
  EXPECT_FALSE(EsisteRisultato(".asm"));
  EXPECT_TRUE(ModelloRipristinato());
}

}  // namespace
}  // namespace rasolt

namespace rasolt {
namespace {

// Both examples through the stages after the floors: the conventional checks write 20 lines of
// group 47 per floor and both sheets, the building characteristics group RE, and the regional
// sheet the initial state's blocks (both examples are analysed in their actual state); every sheet
// is a whole RTF document with its marker, the same bytes in a second run.
// Reopening the project after a run: both bundles come back as the run's group files, and the
// check summaries as the run left them (coefficients to the four decimals the summaries keep).
void AnalisiSismica::RiapertoComeDopoLaCorsa() {
  const std::vector<std::string> codici = {"RV", "RS", "47", "RE"};
  std::vector<std::string> gruppi;
  for (const std::string& g : codici) gruppi.push_back(test::LeggiByte(ComponiPercorsoGruppo(s(), g, -1)));
  const Vettore<bool> eseguite = s().VerificheEseguite;
  std::vector<double> minimi;
  for (int v = 1; v <= kNumVerifiche; ++v) minimi.push_back(ArrotondaCoefficiente(s().CoefficientiMinimi(v)));
  const double c0 = ArrotondaCoefficiente(s().CoefficienteC0);
  ASSERT_NE(c0, 0);
  for (const std::string& g : codici) std::filesystem::remove(ComponiPercorsoGruppo(s(), g, -1));

  Carica(s().NomeProgetto);
  s().VerificheEseguite = Vettore<bool>(kNumVerifiche);
  s().CoefficientiMinimi = Vettore<float>(kNumVerifiche);
  s().CoefficienteC0 = 0;
  LeggiRisultatiArchiviati(s());
  EXPECT_TRUE(Messaggi().empty()) << Messaggi()[0];
  for (std::size_t i = 0; i < codici.size(); ++i)
    EXPECT_EQ(test::LeggiByte(ComponiPercorsoGruppo(s(), codici[i], -1)), gruppi[i]) << codici[i];
  for (int v = 1; v <= kNumVerifiche; ++v) {
    EXPECT_EQ(s().VerificheEseguite(v), eseguite(v)) << v;
    EXPECT_EQ(ArrotondaCoefficiente(s().CoefficientiMinimi(v)), minimi[v - 1]) << v;
  }
  EXPECT_EQ(ArrotondaCoefficiente(s().CoefficienteC0), c0);
}

TEST_F(AnalisiSismica, GliEsempiScrivonoGruppiFinaliESchede) {
  for (const char* nome : {"Casa-Nuova", "Casa-Esistente"}) {
    SCOPED_TRACE(nome);
    std::vector<std::string> prima;
    for (int giro = 0; giro < 2; ++giro) {
      Carica(nome);
      r = {};
      Esegui(nullptr, [&] { Attiva({17, 18, 24}, true); });
      ASSERT_EQ(s().CodiceMessaggio, 0) << (Messaggi().empty() ? "" : Messaggi()[0]);
      EXPECT_TRUE(Messaggi().empty()) << Messaggi()[0];
      const int n = s().modello.NumPiani();
      EXPECT_EQ(Gruppo("47", -1).size(), static_cast<std::size_t>(1 + 20 * n));
      const std::vector<std::string> re = Gruppo("RE", -1);
      ASSERT_EQ(re.size(), 2u);
      EXPECT_EQ(test::NumeriRiga(re[1]).size(), 16u);
      std::vector<std::string> schede;
      for (const auto& [file, marcatore] :
           {std::pair{"Scheda3.rtf", "ANALISI"}, {"Scheda3C.rtf", "SOGLIE"}, {"Scheda4C.rtf", "RIEPILOGO"}}) {
        SCOPED_TRACE(file);
        const std::string byte = test::LeggiByte(s().PercorsoOutput + nome + "/" + file);
        EXPECT_EQ(test::DifettoRtf(byte), "");
        EXPECT_NE(byte.find(marcatore), std::string::npos);
        schede.push_back(byte);
      }
      const std::vector<std::string> regionale = test::TestoStampato(schede[2]);
      EXPECT_TRUE(test::Inizia(regionale, "C,0 = ")) << schede[2];
      EXPECT_FALSE(test::Contiene(regionale, "C,fin"));
      EXPECT_TRUE(test::Contiene(regionale, "Verifica Sismica"));
      for (const char* estensione : {".ast", ".asm"})
        schede.push_back(test::LeggiByte(s().PercorsoProgetti + nome + estensione));
      if (giro == 0)
        prima = schede;
      else
        EXPECT_TRUE(schede == prima) << "a second run wrote other sheets or bundles";
    }
    RiapertoComeDopoLaCorsa();
  }
}

}  // namespace
}  // namespace rasolt
