#include "analysis/sismica/verifiche_complanari.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/calcolo_prova.h"
#include "analysis/sismica/distribuzione_taglio.h"
#include "analysis/sismica/righe_verifiche.h"
#include "analysis/verifiche.h"
#include "model/file_gruppi.h"
#include "platform/errori.h"

namespace rasolt {
namespace {

using test::DatiElemento;
using test::EdificioCalcolo;

constexpr float kCCalc = 0.1f;

// One floor in centimetres, an existing building (strengths divided by 1), the check's group open
// in direction X with one direction of the domain; every check applies to the floor.
class Banco {
 public:
  Banco() : e(1) {
    e.s().SismicaRichiesta = true;
    e.s().CoefficienteCCalc = kCCalc;
  }

  // A pier l × t × h along X (or of another kind), f,vko 1, f,k 50, E 15000, G 2500.
  int Elemento(float l, float t = 30, float h = 300, const std::string& tipo = "M", const std::string& allin = "1X",
               float x = 0, float y = 0) {
    const bool lungoY = allin.find('Y') != std::string::npos;
    const int w = e.Elemento(1, DatiElemento{allin, x, y, lungoY ? t : l, lungoY ? l : t, 0, tipo});
    Parete& p = e.m().Pareti(w);
    p.HCalcolo = h;
    p.AltezzaCalcolata = h;
    p.ModuloElastico = 15000;
    p.ModuloTaglio = 2500;
    p.ResistenzaTaglio = 1;
    p.ResistenzaCompressione = 50;
    p.VincoloFlessionale = 12;
    return w;
  }

  Calcolo& Avvia(const std::string& gruppo, bool rigidi = true, char direzione = 'X') {
    InizializzaMatriceVerifiche(e.s());
    for (int k = 0; k <= 1; ++k)
      for (int v = 1; v <= kNumVerifiche; ++v) e.s().VerificheAttive(k)(v) = true;
    Calcolo& c = e.Avvia();
    for (int w = 1; w <= e.m().NumPareti(); ++w) c.ParetiCalcolo(w).TensioneMediaCombinata = 1;
    c.PianoCalcolo = 1;
    DatiStatoCalcolo& st = c.StatoCalcolo;
    st.Divisore = 1;
    st.PianiRigidi = rigidi;
    st.Direzione = direzione;
    st.AnalisiSismica = true;
    c.PianiCalcolo(1).TaglioPianoCombinato = 10000;
    c.NumDirezioniDominio = 1;
    c.DominioComb5.Aggiungi(kCoefficienteNullo);
    c.DominioComb6.Aggiungi(kCoefficienteNullo);
    st.FileRisultati = std::make_unique<ScrittoreGruppo>(e.s(), gruppo, 1);
    return c;
  }

  // The numbers of a line; none for a title.
  static std::vector<double> Numeri(const std::string& riga) {
    try {
      return test::NumeriRiga(riga);
    } catch (const std::exception&) {
      return {};
    }
  }

  // Both combinations at σ,0 with a shear V and a base moment M.
  void Carichi(int w, float sigma, float v, float m = 0, float k = 1000) {
    CalcoloParete& cw = e.calcolo->ParetiCalcolo(w);
    cw.TensioneMassima = cw.TensioneMinima = sigma;
    cw.TaglioSismico = v;
    cw.MomentoBase = m;
    cw.RigidezzaX = k;
  }

  // The vertical load at the top of a pier for the bending checks (own weight apart).
  void CaricoSommita(int w, float g, float pesoProprio = 0) {
    CalcoloParete& cw = e.calcolo->ParetiCalcolo(w);
    cw.CaricoGSovrastante = g;
    cw.PesoProprio = pesoProprio;
  }

  // The result lines (combinations 5 and 6) of element w, read whole.
  std::vector<std::vector<double>> Risultati(const std::string& gruppo, int w) {
    e.calcolo->ChiudiFileAperti();
    const std::vector<std::string> righe = e.Gruppo(gruppo, 1);
    for (std::size_t i = 0; i + 1 < righe.size(); ++i) {
      const std::vector<double> v = Numeri(righe[i]);
      if (v.size() == RigaElementoVerifica::Riga::Voci && v[0] == w && righe[i + 1] == "-1") {
        if (i + 3 >= righe.size()) break;
        return {Numeri(righe[i + 2]), Numeri(righe[i + 3])};
      }
    }
    return {};
  }

  // The marker of element w: -1 with results, 0 without.
  std::string Marcatore(const std::string& gruppo, int w) {
    e.calcolo->ChiudiFileAperti();
    const std::vector<std::string> righe = e.Gruppo(gruppo, 1);
    for (std::size_t i = 0; i + 1 < righe.size(); ++i) {
      const std::vector<double> v = Numeri(righe[i]);
      if (v.size() == RigaElementoVerifica::Riga::Voci && v[0] == w) return righe[i + 1];
    }
    return "";
  }

  EdificioCalcolo e;
};

double Voce(const std::vector<double>& riga, int posizione) { return riga.at(posizione - 1); }

// ----- Storey shear -----

// On a rigid floor two equal piers along X share the storey shear; a pier across the direction
// takes none. The moments follow the restraint x.
TEST(VerificheComplanari, TaglioDiPianoSuPianoRigido) {
  Banco t;
  const int a = t.Elemento(200, 30, 300, "M", "1X", 0, -500);
  const int b = t.Elemento(200, 30, 300, "M", "1X", 0, 500);
  const int y = t.Elemento(200, 30, 300, "M", "1Y", 400, 0);
  t.e.m().Pareti(b).VincoloFlessionale = 3;
  Calcolo& c = t.Avvia("33");
  DistribuisciTaglioPiano(c);
  const CalcoloParete& ea = c.ParetiCalcolo(a);
  const CalcoloParete& eb = c.ParetiCalcolo(b);
  EXPECT_GT(ea.TaglioSismico, 0);
  EXPECT_FLOAT_EQ(ea.TaglioSismico + eb.TaglioSismico, 10000);
  EXPECT_EQ(c.ParetiCalcolo(y).TaglioSismico, 0);
  // x = 12: V·h / 2 at both ends; x = 3: V·h at the base, nothing at the top.
  EXPECT_FLOAT_EQ(ea.MomentoBase, ea.TaglioSismico * 300 / 2);
  EXPECT_FLOAT_EQ(ea.MomentoSommita, ea.TaglioSismico * 300 / 2);
  EXPECT_FLOAT_EQ(eb.MomentoBase, eb.TaglioSismico * 300);
  EXPECT_EQ(eb.MomentoSommita, 0);

  // The check: the pier across the direction gets C = 99999.
  for (int w = 1; w <= 3; ++w) c.ParetiCalcolo(w).TensioneMassima = c.ParetiCalcolo(w).TensioneMinima = 2;
  VerificaTaglioSismicaDM87(c);
  const auto r = t.Risultati("33", y);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(Voce(r[0], RigaTaglioDM87::Coefficiente), 99999);
  EXPECT_EQ(Voce(r[0], RigaTaglioDM87::Verdetto), 1);
}

// On a deformable floor the shares follow σ·A along the direction: a wall at 60° carries half
// its load, and the shear it takes is not cut by the angle a second time.
TEST(VerificheComplanari, TaglioDiPianoSuPianoDeformabile) {
  Banco t;
  const int a = t.Elemento(200);
  const int b = t.Elemento(200, 30, 300, "M", "1X", 0, 300);
  t.e.m().Pareti(b).Angolo = 60;
  Calcolo& c = t.Avvia("39", false);
  c.ParetiCalcolo(a).TensioneMedia = 2;
  c.ParetiCalcolo(b).TensioneMedia = 2;
  DistribuisciTaglioPiano(c);
  EXPECT_NEAR(c.ParetiCalcolo(a).TaglioSismico, 10000 * 2 / 3.0, 0.5);
  EXPECT_NEAR(c.ParetiCalcolo(b).TaglioSismico, 10000 / 3.0, 0.5);
}

TEST(VerificheComplanari, TaglioDiPianoSenzaRigidezzaFermaLaFase) {
  Banco t;
  t.Elemento(200, 30, 300, "M", "1Y");
  Calcolo& c = t.Avvia("33");
  try {
    DistribuisciTaglioPiano(c);
    FAIL() << "no stiffness along X";
  } catch (const ErroreRunTime& err) {
    EXPECT_EQ(err.Numero(), ErrDivisioneZero);
  }
}

// ----- Shear to D.M. 20.11.1987 -----

// An unloaded pier fails unless option 19 or 20 lets its whole area resist with f,vko.
TEST(VerificheComplanari, MaschioScaricoATaglioDM87) {
  struct Caso {
    int opzione;
    int verdetto;
    float coefficiente;
    float resistenza;
  };
  // A = 6000 cm², f,v = f,vko = 1: V,r = 6000; τ = 3000 / 6000; C = 2 · C,calc.
  for (const Caso caso : {Caso{0, 2, 0, 0}, Caso{19, 1, 2 * kCCalc, 6000}, Caso{20, 1, 2 * kCCalc, 6000}}) {
    SCOPED_TRACE(caso.opzione);
    Banco t;
    const int w = t.Elemento(200);
    if (caso.opzione) t.e.s().OpzioniCalcolo(caso.opzione) = true;
    Calcolo& c = t.Avvia("33");
    t.Carichi(w, 0, 3000, 1000);
    VerificaTaglioSismicaDM87(c);
    const auto r = t.Risultati("33", w);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(Voce(r[0], RigaTaglioDM87::Verdetto), caso.verdetto);
    EXPECT_FLOAT_EQ(Voce(r[0], RigaTaglioDM87::Coefficiente), caso.coefficiente);
    EXPECT_FLOAT_EQ(Voce(r[0], RigaTaglioDM87::TaglioResistente), caso.resistenza);
    EXPECT_FLOAT_EQ(Voce(r[0], RigaTaglioDM87::ResistenzaTaglio), 1);
    EXPECT_EQ(t.e.s().VerificheEseguite(15), caso.verdetto == 1);
  }
}

// e/l just above 1/3: under partialisation the pier carries nothing (C = 0, V,r = 0, τ = 0); with
// option 20 its whole area resists.
TEST(VerificheComplanari, EccentricitaOltreUnTerzoATaglioDM87) {
  for (const bool opzione20 : {false, true}) {
    SCOPED_TRACE(opzione20);
    Banco t;
    const int w = t.Elemento(300);
    t.e.s().OpzioniCalcolo(20) = opzione20;
    Calcolo& c = t.Avvia("33");
    // σ,0 = 1 over 9000 cm²: N = 9000; the section's moment at e = 100.5 cm.
    t.Carichi(w, 1, 1000, 9000 * 100.5f);
    VerificaTaglioSismicaDM87(c);
    const auto r = t.Risultati("33", w);
    ASSERT_EQ(r.size(), 2u);
    using R = RigaTaglioDM87;
    if (opzione20) {
      EXPECT_EQ(Voce(r[0], R::Verdetto), 1);
      EXPECT_FLOAT_EQ(Voce(r[0], R::TaglioResistente), 9000 * 1.4f);
      EXPECT_FLOAT_EQ(Voce(r[0], R::Coefficiente), 1.4f / (1000 / 9000.0f) * kCCalc);
    } else {
      EXPECT_EQ(Voce(r[0], R::Verdetto), 2);
      EXPECT_EQ(Voce(r[0], R::Coefficiente), 0);
      EXPECT_EQ(Voce(r[0], R::TaglioResistente), 0);
      EXPECT_EQ(Voce(r[0], R::Tensione), 0);
      EXPECT_FLOAT_EQ(Voce(r[0], R::Eccentricita), 100.5f);
      EXPECT_EQ(Voce(r[0], R::Beta), 0);
    }
  }
}

// The search for the largest shear: e' from l/3 = 100 down by 1 cm until V'/β/A ≤ f,v. With
// N = 9000, V = 4000, M = N·50: V' = 80·e', β = 1.5 − e'/100, f,v = 1.4 → the last e' that
// holds is 91, V' = 7280. At e' = l/3 itself β is 0.5, not 0.
TEST(VerificheComplanari, RicercaDelTaglioMassimoDM87) {
  Banco t;
  const int w = t.Elemento(300);
  Calcolo& c = t.Avvia("33");
  t.Carichi(w, 1, 4000, 9000 * 50);
  VerificaTaglioSismicaDM87(c);
  const auto r = t.Risultati("33", w);
  ASSERT_EQ(r.size(), 2u);
  using R = RigaTaglioDM87;
  EXPECT_EQ(Voce(r[0], R::Verdetto), 1);
  EXPECT_FLOAT_EQ(Voce(r[0], R::TaglioResistente), 9000 * 1.4f);
  EXPECT_NEAR(Voce(r[0], R::Coefficiente), 7280 / 4000.0 * kCCalc, 1e-6);

  // At V = 2000 the first e' already holds: V' = 40·100 over β = 0.5.
  Banco t2;
  const int w2 = t2.Elemento(300);
  Calcolo& c2 = t2.Avvia("33");
  t2.Carichi(w2, 1, 2000, 9000 * 50);
  VerificaTaglioSismicaDM87(c2);
  EXPECT_NEAR(Voce(t2.Risultati("33", w2)[0], R::Coefficiente), 4000 / 2000.0 * kCCalc, 1e-6);
}

// An RC column and a steel column: verdict 1 and C = 99999 without any computation, and nothing
// in the summary or the domain.
TEST(VerificheComplanari, ElementiInCaEAcciaioATaglio) {
  for (const char* tipo : {"R", "H"}) {
    SCOPED_TRACE(tipo);
    Banco t;
    const int w = t.Elemento(30, 30, 300, tipo);
    Calcolo& c = t.Avvia("33");
    t.Carichi(w, 10, 500, 5000);
    VerificaTaglioSismicaDM87(c);
    EXPECT_EQ(c.DominioComb5(1), kCoefficienteNullo);
    const auto r = t.Risultati("33", w);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].size(), static_cast<std::size_t>(RigaTaglioDM87::Riga::Voci));
    EXPECT_EQ(Voce(r[0], RigaTaglioDM87::Verdetto), 1);
    EXPECT_EQ(Voce(r[0], RigaTaglioDM87::Coefficiente), 99999);
    EXPECT_EQ(Voce(r[0], RigaTaglioDM87::TaglioResistente), 9999999);
    EXPECT_EQ(Voce(r[0], RigaTaglioDM87::Beta), 0);
    EXPECT_TRUE(t.e.s().VerificheEseguite(15));
  }
  Banco t;
  const int w = t.Elemento(30, 30, 300, "R");
  Calcolo& c = t.Avvia("41", false);
  t.Carichi(w, 10, 500);
  VerificaTaglioCirc21745(c);
  const auto r = t.Risultati("41", w);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(Voce(r[0], RigaTaglioCircolare::Verdetto), 1);
  EXPECT_EQ(Voce(r[0], RigaTaglioCircolare::Coefficiente), 99999);
}

// The summary of a shear check: per direction and combination the floor's array, the building's
// smallest coefficient and the domain of the direction take the smallest C; a failed pier leaves
// the check unsatisfied. In a direction other than X and Y only the domain is lowered.
TEST(VerificheComplanari, RiepilogoEDominioDelTaglio) {
  for (const char direzione : {'X', 'Y', ' '}) {
    SCOPED_TRACE(std::string(1, direzione));
    Banco t;
    const int w = t.Elemento(200);
    Calcolo& c = t.Avvia("39", false, direzione);
    t.Carichi(w, 0, 3000);
    t.e.calcolo->ParetiCalcolo(w).TensioneMinima = 1;
    VerificaTaglioSismicaDM87(c);
    Sessione& s = t.e.s();
    // CDC 5 unloaded: C = 0, failed; CDC 6: f,v = 1.4 over τ = 0.5, C = 2.8 · C,calc.
    const float c6 = 2.8f * kCCalc;
    EXPECT_EQ(c.DominioComb5(1), 0);
    EXPECT_NEAR(c.DominioComb6(1), c6, 1e-6);
    const bool principale = direzione != ' ';
    EXPECT_EQ(s.VerificheEseguite(20), !principale);
    EXPECT_EQ(s.CoefficientiMinimi(20), principale ? 0 : kCoefficienteNullo);
    const auto& comb1 = direzione == 'Y' ? s.CoeffYComb1 : s.CoeffXComb1;
    const auto& comb2 = direzione == 'Y' ? s.CoeffYComb2 : s.CoeffXComb2;
    EXPECT_EQ(comb1(1)(20), principale ? 0 : kCoefficienteNullo);
    EXPECT_NEAR(comb2(1)(20), principale ? c6 : kCoefficienteNullo, 1e-3);
    c.ChiudiFileAperti();
    EXPECT_EQ(t.e.Gruppo("39", 1).size(), principale ? 6u : 1u);
  }
}


// The layouts the later readers count on: where C and the displacement d stand.
TEST(VerificheComplanari, PosizioniDelleRighe) {
  static_assert(RigaTaglioDM87::Riga::Voci == 14 && RigaTaglioDM87::Coefficiente == 13);
  static_assert(RigaTaglioDM87::Spostamento == 12);
  static_assert(RigaPressoFlessioneDM87::Riga::Voci == 11 && RigaPressoFlessioneDM87::Coefficiente == 11);
  static_assert(RigaTaglioCircolare::Riga::Voci == 12 && RigaTaglioCircolare::Coefficiente == 12);
  static_assert(RigaTaglioCircolare::Spostamento == 11);
  static_assert(RigaPressoFlessioneCircolare::Riga::Voci == 12 && RigaPressoFlessioneCircolare::Coefficiente == 12);
  static_assert(RigaPianoTaglio::Riga::Voci == 4 && RigaPianoTaglio::Spostamento == 4);
  // A line with a place left empty is never written.
  Banco t;
  t.Avvia("33");
  RigaTaglioDM87::Riga riga;
  riga.Intero(RigaTaglioDM87::Combinazione, 5);
  EXPECT_THROW(riga.Scrivi(*t.e.calcolo->StatoCalcolo.FileRisultati), ErroreRunTime);
  EXPECT_THROW(riga.Singolo(15, 1), ErroreRunTime);
}

// ----- Bending to D.M. 20.11.1987 -----

// Under option 28 with parameter 16 = 2 a pier 3 m high and 2 m long is not slender enough to be
// checked; one 5 m high is. Without the option both are.
TEST(VerificheComplanari, SoloPareteSnelleAPressoflessione) {
  for (const bool opzione : {true, false}) {
    Banco t;
    const int bassa = t.Elemento(200, 30, 300);
    const int alta = t.Elemento(200, 30, 500, "M", "1X", 0, 300);
    t.e.s().OpzioniCalcolo(28) = opzione;
    t.e.s().ParametriCalcolo(16) = 2;
    Calcolo& c = t.Avvia("34");
    for (const int w : {bassa, alta}) t.CaricoSommita(w, 10000, 1000);
    VerificaPressoFlessioneSismicaDM87(c);
    EXPECT_EQ(t.Marcatore("34", bassa), opzione ? "0" : "-1");
    EXPECT_EQ(t.Marcatore("34", alta), "-1");
  }
}

// L = 300, t = 30, h = 300, N = 1.4 · 9000 at e,l = 50: Φ,t = 0.71 (λ 10, m 0.3), Φ,l = 0.59 (m 1);
// the Φ,l it needs at f,d = 50 lies below the table, so e,lim = l/3 and C = 2 · C,calc. Beyond
// e,l = l/3 the pier fails with σ = −99999; without an in-plane moment C = 99999.
TEST(VerificheComplanari, PressoflessioneDM87) {
  struct Caso {
    float eccentricita;
    int verdetto;
    float sigma, coefficiente;
  };
  using R = RigaPressoFlessioneDM87;
  for (const Caso caso : {Caso{50, 1, 12600 / 0.71f / 0.59f / 9000, 2 * kCCalc}, Caso{101, 2, -99999, kCCalc * 100 / 101},
                          Caso{0, 1, 12600 / 0.71f / 9000, 99999}}) {
    SCOPED_TRACE(caso.eccentricita);
    Banco t;
    const int w = t.Elemento(300);
    Calcolo& c = t.Avvia("40", false);
    t.CaricoSommita(w, 9000);
    c.ParetiCalcolo(w).MomentoBase = 12600 * caso.eccentricita;
    VerificaPressoFlessioneSismicaDM87(c);
    const auto r = t.Risultati("40", w);
    ASSERT_EQ(r.size(), 2u);
    ASSERT_EQ(r[0].size(), static_cast<std::size_t>(R::Riga::Voci));
    EXPECT_EQ(Voce(r[0], R::Verdetto), caso.verdetto);
    EXPECT_FLOAT_EQ(Voce(r[0], R::SforzoNormale), 12600);
    EXPECT_FLOAT_EQ(Voce(r[0], R::EccentricitaTrasversale), 1.5f);
    EXPECT_NEAR(Voce(r[0], R::PhiTrasversale), 0.71, 1e-6);
    EXPECT_NEAR(Voce(r[0], R::Tensione), caso.sigma, 1e-3);
    EXPECT_NEAR(Voce(r[0], R::Coefficiente), caso.coefficiente, 1e-4);
    EXPECT_EQ(t.e.s().VerificheEseguite(21), caso.verdetto == 1);
  }
}

// A checked pier without normal force cannot give e = M / N: the stage ends (error 11).
TEST(VerificheComplanari, SforzoNormaleNulloFermaLaFase) {
  for (const bool circolare : {false, true}) {
    Banco t;
    t.Elemento(300);
    Calcolo& c = t.Avvia(circolare ? "37" : "34");
    try {
      circolare ? VerificaPressoFlessioneCirc21745(c) : VerificaPressoFlessioneSismicaDM87(c);
      ADD_FAILURE() << "N = 0 went through";
    } catch (const ErroreRunTime& err) {
      EXPECT_EQ(err.Numero(), ErrDivisioneZero);
    }
  }
}

// ----- Circ. 21745 -----

// τ,u = τ,d·√(1 + σ,0 / 1.5τ,d) = √2 at σ,0 = 1.5, τ,d = 1; V,u = 6000·√2; C = V,u / V · C,calc.
TEST(VerificheComplanari, TaglioCircolare) {
  Banco t;
  const int w = t.Elemento(200);
  Calcolo& c = t.Avvia("41", false);
  t.Carichi(w, 1.5f, 4000);
  VerificaTaglioCirc21745(c);
  const CalcoloParete& e = c.ParetiCalcolo(w);
  EXPECT_FLOAT_EQ(e.TensioneNormale, 1.5f);
  EXPECT_NEAR(e.TaglioUltimoUnitario, std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(e.TaglioUltimo, 6000 * std::sqrt(2.0), 1e-2);
  const auto r = t.Risultati("41", w);
  ASSERT_EQ(r.size(), 2u);
  using R = RigaTaglioCircolare;
  ASSERT_EQ(r[1].size(), static_cast<std::size_t>(R::Riga::Voci));
  EXPECT_EQ(Voce(r[1], R::Combinazione), 6);
  EXPECT_EQ(Voce(r[1], R::Verdetto), 1);
  EXPECT_EQ(Voce(r[1], R::Area), 6000);
  EXPECT_FLOAT_EQ(Voce(r[1], R::Spostamento), 4);
  EXPECT_NEAR(Voce(r[1], R::Coefficiente), 6000 * std::sqrt(2.0) / 4000 * kCCalc, 1e-6);
  EXPECT_NEAR(c.DominioComb6(1), 6000 * std::sqrt(2.0) / 4000 * kCCalc, 1e-6);
  EXPECT_TRUE(t.e.s().VerificheEseguite(22));
}

// The bending check to Circ. 21745 on a pier L = 300 of 9000 cm² under N = 12600 (σ,0 = 1.4):
// - f,t = 0, ε = 0.25: partialised, ρ = 1.5 − 3ε, σ,max = 2σ,0/ρ, C = ε,lim·l·N/M·C,calc with
//   ε,lim = (1 − 4r/3)/2, r = σ,0 / f,c;
// - σ,0 at f,c (r ≥ 1): C = 0;
// - e ≤ 0.01 cm: C = 99999;
// - a new building: f,t = f,vko / 3, f,c = f,k / 3.
TEST(VerificheComplanari, PressoflessioneCircolare) {
  using R = RigaPressoFlessioneCircolare;
  struct Caso {
    const char* nome;
    bool nuovo;
    float fc, eccentricita;
  };
  for (const Caso caso : {Caso{"parzializzata", false, 50, 75}, Caso{"r1", false, 1.4f, 75}, Caso{"centrata", false, 50, 0.01f},
                          Caso{"nuovo", true, 50, 75}}) {
    SCOPED_TRACE(caso.nome);
    Banco t;
    const int w = t.Elemento(300);
    t.e.m().Edificio.Nuovo = caso.nuovo;
    t.e.m().Pareti(w).ResistenzaCompressione = caso.fc;
    Calcolo& c = t.Avvia("37");
    c.StatoCalcolo.Divisore = caso.nuovo ? 3 : 1;
    t.CaricoSommita(w, 9000);
    c.ParetiCalcolo(w).MomentoBase = 12600 * caso.eccentricita;
    VerificaPressoFlessioneCirc21745(c);
    const auto r = t.Risultati("37", w);
    ASSERT_EQ(r.size(), 2u);
    ASSERT_EQ(r[0].size(), static_cast<std::size_t>(R::Riga::Voci));
    const std::vector<double>& v = r[0];
    const std::string nome = caso.nome;
    if (nome == "parzializzata") {
      const double rr = 1.4 / 50;
      EXPECT_EQ(Voce(v, R::Verdetto), 1);
      EXPECT_FLOAT_EQ(Voce(v, R::RapportoEccentricita), 0.25f);
      EXPECT_FLOAT_EQ(Voce(v, R::LunghezzaReagente), 225);
      EXPECT_NEAR(Voce(v, R::TensioneMassima), 2 * 1.4 / 0.75, 1e-5);
      EXPECT_EQ(Voce(v, R::TensioneMinima), 0);
      EXPECT_EQ(Voce(v, R::ResistenzaTrazione), 0);
      EXPECT_NEAR(Voce(v, R::Coefficiente), (1 - 4.0 / 3 * rr) / 2 * 300 / 75 * kCCalc, 1e-6);
    } else if (nome == "r1") {
      EXPECT_EQ(Voce(v, R::Coefficiente), 0);
    } else if (nome == "centrata") {
      EXPECT_EQ(Voce(v, R::Coefficiente), 99999);
    } else {
      EXPECT_FLOAT_EQ(Voce(v, R::ResistenzaTrazione), -1 / 3.0f);
      EXPECT_FLOAT_EQ(Voce(v, R::ResistenzaCompressione), 50 / 3.0f);
      // a = σ,0 / f,t = 4.2: ε = 0.25 is past (1/6)(1/a + 1), the section is partialised at the
      // tensile strength with ρ = a − √(a² + 3a(2ε − 1)).
      const double rho = 4.2 - std::sqrt(4.2 * 4.2 - 3 * 4.2 * 0.5);
      EXPECT_NEAR(Voce(v, R::LunghezzaReagente), 300 * rho, 1e-2);
      EXPECT_FLOAT_EQ(Voce(v, R::TensioneMinima), -1 / 3.0f);
      EXPECT_NEAR(Voce(v, R::TensioneMassima), (2 * 4.2 / rho + 1) / 3, 1e-4);
    }
  }
}

}  // namespace
}  // namespace rasolt
