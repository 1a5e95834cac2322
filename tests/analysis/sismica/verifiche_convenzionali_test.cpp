#include "analysis/sismica/verifiche_convenzionali.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "analysis/calcolo_prova.h"
#include "analysis/fasi.h"
#include "analysis/sismica/schede_rtf.h"
#include "model/file_gruppi.h"
#include "model/messaggi.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "supporto/controllo_rtf.h"

namespace rasolt {
namespace {

using test::DatiElemento;

// The records one floor and load combination leave in groups 35 and 43.
struct Registri {
  float ex = 1, ey = 1;  // cm
  float kt = 4e8f, kx = 1e5f, ky = 1e5f, tx = 5e4f, ty = 5e4f;
};

// Floors of 3 m with a 500 × 30 cm pier on an X and one on a Y alignment, τ,k 1 kg/cm², each
// floor of 10 m² in group 26, W = 45000 kg; the plan of floor 1 a 1000 × 800 cm rectangle.
struct EdificioConvenzionale {
  explicit EdificioConvenzionale(int piani = 1) : e(piani), n(piani) {
    Sessione& s = e.s();
    s.ParametriCalcolo(17) = 1000;
    s.ParametriCalcolo(18) = 800;
    s.ParametriCalcolo(21) = 0.3f;
    for (int k = 1; k <= n; ++k) {
      Piano& p = e.m().Piani(k);
      p.Altezza = 300;
      p.Quota = 300.0f * static_cast<float>(k);
      p.DimensioneX = 1000;
      p.DimensioneY = 800;
      for (const char* a : {"1X", "1Y"}) {
        const int i = e.Elemento(k, DatiElemento{a, 0, 0, *(a + 1) == 'X' ? 500.0f : 30.0f, *(a + 1) == 'X' ? 30.0f : 500.0f});
        Parete& w = e.m().Pareti(i);
        w.AltezzaCalcolata = 300;
        w.HCalcolo = 300;
        w.ResistenzaTaglio = 1;
        w.PesoSpecifico = 0.0018f;
        w.Portante = w.Controvento = true;
      }
      registri[k] = {};
    }
  }

  void Esegui() {
    Calcolo& c = e.Avvia();
    c.RtfGraffaAperta = "{";
    c.RtfGraffaChiusa = "}";
    c.RtfColoreEvidenza = "\\cf6";
    ScrittoreGruppo g26(e.s(), "26", -1);
    for (int k = 1; k <= n; ++k) {
      CalcoloPiano& cp = c.PianiCalcolo(k);
      cp.TensioneMediaMuratura = media;
      cp.CaricoPermanente = 30000;
      cp.PesoProprio = 15000;
      const Piano& p = e.m().Piani(k);
      for (int i = p.PrimaParete; i <= p.UltimaParete; ++i) c.ParetiCalcolo(i).TensioneMedia = media;
      g26.Intero(k).Singolo(1).Singolo(2).Singolo(10).Singolo(3).FineRiga();
      ScriviGruppi(k);
    }
    g26.Chiudi();
    if (prepara) prepara(c);
    EseguiVerificheConvenzionali(c);
  }

  void ScriviGruppi(int k) {
    ScrittoreGruppo g35(e.s(), "35", k);
    ScrittoreGruppo g43(e.s(), "43", k);
    for (int j = 0; j < 2; ++j) {
      const Registri& r = registri[k][j];
      const std::string cdc = j == 0 ? "CDC 5" : "CDC 6";
      g35.Riga(cdc);
      g35.Intero(k).Testo("X").FineRiga();
      g35.Singolo(1e5).Singolo(400).Singolo(300).Singolo(400).Singolo(300);
      g35.Singolo(QuozienteSingoli(r.ex, 100)).Singolo(QuozienteSingoli(r.ey, 100)).Singolo(r.kt).Singolo(300).FineRiga();
      g35.Intero(1).Singolo(15000).Singolo(0).Singolo(0).Singolo(0).Singolo(0).FineRiga();
      g35.Intero(k).Testo("SLE X").Intero(-1).FineRiga();
      g43.Riga(cdc);
      for (const bool x : {true, false}) {
        g43.Intero(k).Testo(x ? "DIR. X" : "DIR. Y").Singolo(20000).FineRiga();
        g43.Singolo(x ? r.kx : r.ky).Singolo(x ? r.tx : r.ty).Singolo(2.5).FineRiga();
        g43.Intero(1).Singolo(15000).Singolo(0).Singolo(0).Singolo(0).Singolo(0).FineRiga();
      }
    }
    g35.Chiudi();
    g43.Chiudi();
  }

  // The lines of group 47 after its title; floor k's 20 lines, and the numbers of one of them.
  std::vector<std::string> G47() {
    std::vector<std::string> g = e.Gruppo("47", -1);
    EXPECT_EQ(g.at(0), "GRUPPO 47");
    return {g.begin() + 1, g.end()};
  }
  std::vector<double> Linea(int k, int riga) { return test::NumeriRiga(G47().at(static_cast<std::size_t>(20 * (k - 1) + riga - 1))); }

  std::vector<std::string> Scheda(const std::string& nome) {
    return test::Righe(test::LeggiByte(e.s().PercorsoOutput + e.s().NomeProgetto + "/" + nome));
  }

  // The sheet line that starts with `inizio` stands in a group of the highlight colour.
  bool Evidenziata(const std::string& nome, const std::string& inizio) {
    const std::vector<std::string> r = Scheda(nome);
    for (std::size_t i = 2; i < r.size(); ++i)
      if (r[i].rfind(inizio, 0) == 0) return r[i - 2] == "{" && r[i - 1] == "\\cf6";
    ADD_FAILURE() << "manca " << inizio;
    return false;
  }

  test::EdificioCalcolo e;
  int n;
  float media = 2;
  std::map<int, std::array<Registri, 2>> registri;
  std::function<void(Calcolo&)> prepara;
};

class VerificheConvenzionali : public ::testing::Test, public EdificioConvenzionale {};

class VerificheConvenzionaliTrePiani : public ::testing::Test, public EdificioConvenzionale {
 protected:
  VerificheConvenzionaliTrePiani() : EdificioConvenzionale(3) {}
};

// One floor: N = 1, δ = 1; with A,x = A,y = A and γ = 1 the averaged q makes C,conv equal C*·δ,
// C* = A·τ,k·√(1 + W / (1.5·τ,k·A·2)) / W = 15000·√2 / 45000.
TEST_F(VerificheConvenzionali, UnPianoVentiRigheECConvDelMetodo) {
  Esegui();
  ASSERT_EQ(G47().size(), 20u);
  const std::vector<double> v = Linea(1, 20);
  ASSERT_EQ(v.size(), 14u);
  EXPECT_FLOAT_EQ(v[0], 1.5f);   // A,x m²
  EXPECT_FLOAT_EQ(v[1], 1.5f);   // A,y
  EXPECT_FLOAT_EQ(v[2], 10);     // A,t
  EXPECT_FLOAT_EQ(v[3], 3);      // h m
  EXPECT_FLOAT_EQ(v[4], 1800);   // p,m kg/m³
  EXPECT_FLOAT_EQ(v[5], 3000);   // p,s kg/m²
  EXPECT_FLOAT_EQ(v[6], 0.15f);  // a0
  EXPECT_FLOAT_EQ(v[7], 1);      // τ,k
  EXPECT_EQ(v[8], 1);            // N
  EXPECT_FLOAT_EQ(v[9], 1);      // γ
  EXPECT_EQ(v[11], 1);           // δ
  EXPECT_NEAR(v[12], 15000 * std::sqrt(2.0) / 45000, 1e-5);
  EXPECT_FLOAT_EQ(v[13], 0.3f);  // C,rif·δ
  // Floor 1 has no floor below: the test of flag 5 holds and the variations are 0.
  EXPECT_EQ(Linea(1, 17), (std::vector<double>{-1}));
  EXPECT_EQ(Linea(1, 10)[2], 0);
  EXPECT_TRUE(e.s().CondizioniRegolarita);
}

// With option 32: q = (A,x + A,y)·h·p,m / A,t + p,s = 0.162 + 0.3 kg/cm².
TEST_F(VerificheConvenzionali, QSemplificatoConOpzione32) {
  e.s().OpzioniCalcolo(32) = true;
  Esegui();
  const std::vector<double> v = Linea(1, 20);
  EXPECT_NEAR(v[10], 4620, 0.01);
  EXPECT_NEAR(v[12], 0.15 / 0.462 * std::sqrt(1 + 0.462 / (1.5 * 0.15 * 2)), 1e-5);
}

TEST_F(VerificheConvenzionali, MuratureSoloInXDannoCConvNullo) {
  const Piano& p = e.m().Piani(1);
  e.m().Pareti(p.UltimaParete).Allineamento = "2X";
  Esegui();
  const std::vector<double> v = Linea(1, 20);
  EXPECT_EQ(v[1], 0);
  EXPECT_EQ(v[12], 0);
  EXPECT_TRUE(Evidenziata("Scheda3C.rtf", "\\par C,conv  = 0.000"));
}

TEST_F(VerificheConvenzionali, Opzione37ConParetiSnelleDaCConvNullo) {
  e.s().OpzioniCalcolo(37) = true;
  for (int i = 1; i <= e.m().NumPareti(); ++i) e.m().Pareti(i).HCalcolo = 2000;
  Esegui();
  const std::vector<double> v = Linea(1, 20);
  EXPECT_EQ(v[0], 0);
  EXPECT_EQ(v[1], 0);
  EXPECT_EQ(v[12], 0);
}

// The largest spread of the normal stresses: 40 % passes condition 1, 41 % fails it.
TEST_F(VerificheConvenzionali, ScartoDelleTensioni) {
  struct Caso {
    float tensione;
    int scarto;
    bool regolare;
  };
  for (const Caso& caso : {Caso{1.1875f, 40, true}, Caso{1.171875f, 41, false}, Caso{2.5f, 0, true}}) {
    SCOPED_TRACE(caso.scarto);
    EdificioConvenzionale t;
    t.prepara = [&](Calcolo& c) { c.ParetiCalcolo(2).TensioneMedia = caso.tensione; };
    t.Esegui();
    const int atteso = caso.tensione > 2 ? 0 : caso.scarto;  // both piers at the mean give 0
    EXPECT_EQ(t.Linea(1, 3), (std::vector<double>{static_cast<double>(atteso)}));
    EXPECT_EQ(t.Linea(1, 1)[1], caso.regolare ? -1 : 0);
    EXPECT_EQ(t.e.s().CondizioniRegolarita, caso.regolare);
    EXPECT_EQ(t.Evidenziata("Scheda3.rtf", "\\par Scarto max = "), !caso.regolare);
  }
}

// EuroCodice 8: e,x / r,Y below 0.15 in combination 5, at most 0.15 in combination 6. With
// K,t / K,Y = 400, r,Y = 20 cm and e,x = 3 cm give exactly 0.15. Each ratio is marked in the sheet
// exactly when it fails its test.
TEST_F(VerificheConvenzionali, RegolaritaEuroCodice8) {
  struct Caso {
    float ex5, ex6, ey5;
    bool regolare, segnaX, segnaY;
  };
  for (const Caso& caso : {Caso{1, 3, 1, true, false, false}, Caso{3, 1, 1, false, true, false},
                           Caso{1, 1, 3.4f, false, false, true}}) {
    SCOPED_TRACE(std::to_string(caso.ex5) + " " + std::to_string(caso.ex6) + " " + std::to_string(caso.ey5));
    EdificioConvenzionale t;
    for (Registri& r : t.registri[1]) r.kt = 400 * r.ky;
    t.registri[1][0].ex = caso.ex5;
    t.registri[1][1].ex = caso.ex6;
    t.registri[1][0].ey = caso.ey5;  // r,X = 20 cm too: 3.4 / 20 = 0.17, below the plan limit 0.2
    t.Esegui();
    EXPECT_EQ(t.Linea(1, 1)[4], caso.regolare ? -1 : 0);
    EXPECT_EQ(t.Linea(1, 13)[0], caso.regolare ? -1 : 0);
    EXPECT_FLOAT_EQ(static_cast<float>(t.Linea(1, 15)[2]), caso.ex6 / 20);
    EXPECT_EQ(t.Evidenziata("Scheda3.rtf", "\\par Ecc.X / rY = "), caso.segnaX);
    EXPECT_EQ(t.Evidenziata("Scheda3.rtf", "\\par Ecc.Y / rX = "), caso.segnaY);
    // Conditions 4 and 5 do not take part in the regularity of the building.
    EXPECT_TRUE(t.e.s().CondizioniRegolarita);
  }
}

// Floor 1's plan against the circumscribed rectangle: e,x / P18 below 0.15·(P18 − P19) / P18.
TEST_F(VerificheConvenzionali, RegolaritaPiantaPiano1SegnataSulSuoLimite) {
  e.s().ParametriCalcolo(19) = 400;  // limit 0.15 · 400 / 800 = 0.075: e,x = 80 cm gives 0.1
  registri[1][0].ex = 80;
  Esegui();
  const std::vector<double> l5 = Linea(1, 5);
  EXPECT_EQ(l5[0], 0);
  EXPECT_FLOAT_EQ(static_cast<float>(l5[1]), 0.075f);
  EXPECT_EQ(Linea(1, 1)[2], 0);
  EXPECT_FALSE(e.s().CondizioniRegolarita);
  // The same ratio is below the plan limit of 0.2, so only its first occurrence is marked.
  const std::vector<std::string> r = Scheda("Scheda3.rtf");
  std::vector<bool> segni;
  for (std::size_t i = 2; i < r.size(); ++i)
    if (r[i].rfind("\\par Ecc.X / Dim.Y = ", 0) == 0) segni.push_back(r[i - 1] == "\\cf6");
  EXPECT_EQ(segni, (std::vector<bool>{true, false}));
}

// Sides of the rectangle left at 0 are floor 1's plan sides.
TEST_F(VerificheConvenzionali, RettangoloNonDatoEQuelloDellaPianta) {
  e.s().ParametriCalcolo(17) = 0;
  e.s().ParametriCalcolo(18) = 0;
  e.m().Piani(1).DimensioneY = 600;
  registri[1][0].ex = 120;  // 120 / 600 = 0.2: fails the limit 0.15 of floor 1's plan
  Esegui();
  EXPECT_EQ(Linea(1, 5), (std::vector<double>{0, 0.15, 0.15}));
  EXPECT_FLOAT_EQ(static_cast<float>(Linea(1, 6)[2]), 0.2f);
  EXPECT_TRUE(test::Ha(test::TestoStampato(test::LeggiByte(e.s().PercorsoOutput + "Prova/Scheda3.rtf")),
                       "Dim.X (cm) = 1000 , Dim.Y (cm) = 600"));
}

TEST_F(VerificheConvenzionaliTrePiani, DeltaNEVariazioniTraPiani) {
  registri[2][0].kx = 1.5e5f;   // +50 % against floor 1
  registri[3][1].ty = 2.5e4f;   // −50 % against floor 2, in combination 6
  Esegui();
  ASSERT_EQ(G47().size(), 60u);
  for (const auto& [k, enne, delta] : {std::tuple{1, 3, 1.0}, {2, 2, 1.25}, {3, 1, 1.5}}) {
    const std::vector<double> v = Linea(k, 20);
    EXPECT_EQ(v[8], enne);
    EXPECT_FLOAT_EQ(static_cast<float>(v[11]), static_cast<float>(delta));
    EXPECT_FLOAT_EQ(static_cast<float>(v[13]), static_cast<float>(0.3 * delta));
  }
  EXPECT_EQ(Linea(2, 10)[2], 50);
  EXPECT_EQ(Linea(2, 17)[0], 0);
  EXPECT_EQ(Linea(3, 11)[5], -50);
  EXPECT_EQ(Linea(3, 17)[0], -1);
  EXPECT_EQ(Linea(3, 1)[5], 0);  // flag 5 stays cleared after floor 2
  EXPECT_TRUE(Evidenziata("Scheda3.rtf", "\\par   in dir.X = 50%"));
  EXPECT_TRUE(e.s().CondizioniRegolarita);
}

// A floor without masonry has no masonry stress to compare: its spread is 0 and the floors above
// still get their lines.
TEST_F(VerificheConvenzionaliTrePiani, PianoSenzaMuraturaNonInterrompe) {
  prepara = [](Calcolo& c) { c.PianiCalcolo(2).TensioneMediaMuratura = 0; };
  Esegui();
  ASSERT_EQ(G47().size(), 60u);
  EXPECT_EQ(Linea(2, 3), (std::vector<double>{0}));
  int piani = 0;
  for (const std::string& r : Scheda("Scheda3C.rtf")) piani += r.rfind("\\par PIANO ", 0) == 0;
  EXPECT_EQ(piani, 3);
}

// Every sheet opens with its template, holds its marker, closes every group it opens, and the
// part the report copies (after the marker, up to the end mark) is balanced on its own.
TEST_F(VerificheConvenzionaliTrePiani, SchedeBilanciateConMarcatore) {
  Esegui();
  for (const auto& [nome, marcatore] : {std::pair{"Scheda3.rtf", "ANALISI"}, {"Scheda3C.rtf", "SOGLIE"}}) {
    SCOPED_TRACE(nome);
    const std::vector<std::string> r = Scheda(nome);
    int profondita = 0, marcata = -1, fine = -1;
    for (std::size_t i = 0; i < r.size(); ++i) {
      if (marcata < 0 && ContieneTitolo(r[i], marcatore)) marcata = profondita;
      if (r[i].find("* * * * *") != std::string::npos) {
        EXPECT_EQ(fine, -1);
        fine = profondita;
      }
      for (std::size_t j = 0; j < r[i].size(); ++j) {
        if (r[i][j] == '\\') {
          ++j;
        } else if (r[i][j] == '{') {
          ++profondita;
        } else if (r[i][j] == '}') {
          ASSERT_GT(profondita--, 0);
        }
      }
    }
    EXPECT_EQ(test::DifettoRtf(test::LeggiByte(e.s().PercorsoOutput + "Prova/" + nome)), "");
    EXPECT_EQ(profondita, 0);
    EXPECT_EQ(marcata, 3);
    EXPECT_EQ(fine, 3);
  }
}

TEST_F(VerificheConvenzionali, DueCorseUguali) {
  Esegui();
  const std::string a = test::LeggiByte(e.s().PercorsoOutput + "Prova/Scheda3.rtf");
  const std::vector<std::string> g = G47();
  Esegui();
  EXPECT_EQ(test::LeggiByte(e.s().PercorsoOutput + "Prova/Scheda3.rtf"), a);
  EXPECT_EQ(G47(), g);
}

TEST_F(VerificheConvenzionali, ModelloDanneggiatoFermaConMessaggio) {
  test::ScriviByte(e.s().PercorsoFiles + "S3C.rtf", "{\\rtf1\r\n{\\f11\r\n\\par SOGLIE\r\n");
  try {
    Esegui();
    FAIL();
  } catch (const FaseInterrotta& x) {
    EXPECT_EQ(x.Codice(), kCodiceModelloScheda);
    EXPECT_NE(e.s().TestoMessaggio.find("S3C.rtf"), std::string::npos);
  }
  EXPECT_FALSE(EsisteFile(e.s().PercorsoOutput + "Prova/Scheda3.rtf"));
}

TEST(ModelloScheda, Difetti) {
  const std::string testa = "{\\rtf1\\ansi";
  struct Caso {
    std::vector<std::string> righe;
    bool valido;
  };
  const Caso casi[] = {
      {{testa, "{\\f11", "{\\cf1", "\\par {\\b SOGLIE}"}, true},
      {{testa, "{\\f11", "{\\cf1 \\{", "\\par {\\b Soglie} \\}"}, true},  // escaped braces are text
      {{"Soglie", testa, "{", "{"}, false},                                // not RTF
      {{testa, "{\\f11", "{\\cf1", "\\par ALTRO"}, false},                 // no marker
      {{testa, "{\\f11", "\\par SOGLIE"}, false},                          // two groups open
      {{testa, "{\\f11", "{\\cf1", "\\par SOGLIE", "}{"}, false},          // closes one after the marker
      {{testa, "}", "{\\f11", "{", "{", "\\par SOGLIE"}, false},           // closes the document
      {{testa, "{\\f11", "{\\cf1", "\\par SOGLIE", "\\par * * * * *"}, false},
  };
  for (const Caso& c : casi) EXPECT_EQ(DifettoModelloScheda(c.righe, "SOGLIE").empty(), c.valido) << c.righe.back();
}

}  // namespace
}  // namespace rasolt
