#include "analysis/sismica/metodo_porflex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/calcolo_prova.h"
#include "analysis/comuni/tipi_elemento.h"
#include "analysis/fasi.h"
#include "analysis/sismica/metodo_por.h"
#include "analysis/sismica/piano_por_prova.h"
#include "model/messaggi.h"
#include "platform/errori.h"

namespace rasolt {
namespace {

using test::DatiElemento;

using test::PianoPor;

// Normal stress σ,0 on every element.
void Tensione(Calcolo& c, float sigma) {
  for (int i = 1; i <= c.sessione.modello.NumPareti(); ++i) c.ParetiCalcolo(i).TensioneNormale = sigma;
}

// The pass prepared with the ultimate shears, then one step at δ.
void Passo(Calcolo& c, float delta) {
  PreparaPassataPorFlex(c);
  CalcolaTaglioUltimo(c);
  c.StatoCalcolo.SpostamentoImposto = delta;
  c.StatoCalcolo.NumeroCollassi = 0;
  EseguiPassoPorFlex(c);
}

// Two piers at x = ±150 on alignment 1X (the floor's walls 5 and 6) coupled by a strip lx × 30
// over an opening, 80 cm deep from 220 cm, with the strengths given; an existing building.
int PianoConStriscia(PianoPor& f, float resistenzaTaglio, float resistenzaTrazione, float lx = 100) {
  f.e.m().Edificio.Nuovo = false;
  f.Maschio(-500);
  f.Maschio(500);
  const int p1 = f.e.Elemento(1, DatiElemento{"1X", -150, 0, 200, 30});
  const int p2 = f.e.Elemento(1, DatiElemento{"1X", 150, 0, 200, 30});
  for (const int p : {p1, p2}) f.Parametri(p, 2);
  const int s = f.e.Elemento(1, DatiElemento{"1X", 0, 0, lx, 30, 0, "S5/6"});
  Parete& st = f.e.m().Pareti(s);
  st.HBase = 220;
  st.HCalcolo = 80;
  st.ResistenzaTaglio = resistenzaTaglio;
  st.ResistenzaTrazione = resistenzaTrazione;
  return s;
}

class MetodoPorFlex : public ::testing::Test, public PianoPor {};

TEST_F(MetodoPorFlex, FlessibilitaDelMaschio) {
  // a·(3a + 4c·z) / (2·c³·(a + c·z)²) with a = 200, c = -0.1, z = 100: 200·560 / (2·(-0.001)·190²).
  EXPECT_NEAR(CalcolaFlessibilitaMaschio(200, -0.1f, 100), 200.0 * 560 / (2 * -0.001 * 190 * 190), 0.5);
  EXPECT_THROW(CalcolaFlessibilitaMaschio(200, 0, 100), ErroreRunTime);
}

TEST_F(MetodoPorFlex, UnMaschioSenzaSforzoNormaleCollassaAFlessioneAlPrimoPasso) {
  const int w = Maschio(-500);
  Maschio(500);
  Calcolo& c = Avvia(1e9f, "FLEX");
  Tensione(c, 2);
  c.ParetiCalcolo(w).TensioneNormale = 0;
  Passo(c, 0.005f);
  const CalcoloParete& p = c.ParetiCalcolo(w);
  EXPECT_EQ(p.Stato, 30);
  EXPECT_EQ(p.Parzializzazione, 2);
  EXPECT_TRUE(p.Collassata);
  EXPECT_EQ(p.Taglio, 0);
  EXPECT_EQ(p.RigidezzaX, 0);
  EXPECT_EQ(c.StatoCalcolo.NumeroCollassi, 1);
  // Failed in bending, it takes no shear in the next steps either.
  c.StatoCalcolo.SpostamentoImposto = 0.01f;
  EseguiPassoPorFlex(c);
  EXPECT_EQ(c.ParetiCalcolo(w).Taglio, 0);
  EXPECT_EQ(c.StatoCalcolo.NumeroCollassi, 1);
}

// The flexibility of a pier (to be divided by G·t, E = 6·G) whose reacting length L(z) is l down to
// h,c and shrinks linearly to ρ·l at h': 2·∫ z²/L³ + 1.2·∫ 1/L over the height, by Simpson's rule
// on each of the two stretches.
double FlessibilitaIntegrata(double l, double h, double hc, double rho) {
  const auto lunghezza = [&](double z) { return z <= hc ? l : l + (rho - 1) * l * (z - hc) / (h - hc); };
  const auto integranda = [&](double z) {
    const double L = lunghezza(z);
    return 2 * z * z / (L * L * L) + 1.2 / L;
  };
  const auto simpson = [&](double a, double b) {
    constexpr int n = 20000;
    const double passo = (b - a) / n;
    double somma = integranda(a) + integranda(b);
    for (int i = 1; i < n; ++i) somma += (i % 2 ? 4 : 2) * integranda(a + i * passo);
    return somma * passo / 3;
  };
  return simpson(0, hc) + simpson(hc, h);
}

TEST_F(MetodoPorFlex, FlessibilitaDelMaschioParzializzatoComeIntegrale) {
  struct Caso {
    double l, h, hc, rho;
  };
  // Metres or centimetres alike; cracks over most, half and a little of the height; reacting
  // lengths from 0.1 to nearly whole.
  for (const Caso caso : {Caso{100, 300, 250, 0.9}, Caso{1, 3, 1.5, 0.7}, Caso{200, 150, 20, 0.1}, Caso{200, 150, 149, 0.999},
                          Caso{200, 150, 75, 0.5}, Caso{50, 400, 300, 0.3}, Caso{300, 100, 10, 0.95}}) {
    const double atteso = FlessibilitaIntegrata(caso.l, caso.h, caso.hc, caso.rho);
    // The primitive is a Single: its two values nearly cancel where the crack is short.
    EXPECT_NEAR(FlessibilitaParzializzata(caso.l, caso.h, caso.hc, caso.rho), atteso, 2e-4 * atteso)
        << caso.l << " " << caso.h << " " << caso.hc << " " << caso.rho;
  }
  // No cracked stretch left: no flexibility of its own (the section fails).
  EXPECT_EQ(FlessibilitaParzializzata(100, 300, 300, 0.9), 0);
}

// Fixed at both ends (b = 2, h' = 150, l = 200): e = V·300 / 2 / (σ,0·6000), ε = e / 200 =
// V / (8000·σ,0). The section is whole up to ε = (1/6)·(1/a + 1) (1/6 without tensile strength,
// a = σ,0 / f,t), partialised above it with the reacting length of the section; a pier's stiffness
// is its whole stiffness scaled by Φ(whole) / Φ, Φ the flexibility of the cracked pier, which
// meets the whole value where the section closes.
TEST_F(MetodoPorFlex, RigidezzaDelMaschioParzializzatoComeIntegrale) {
  const int w = Maschio(-500);
  Maschio(500);
  Calcolo& c = Avvia(1e9f, "FLEX");
  Tensione(c, 2);
  PreparaPassataPorFlex(c);
  const double taglio = 0.1 * c.ParetiCalcolo(w).RigidezzaX;
  constexpr double l = 200, h = 150;
  const double intera = FlessibilitaIntegrata(l, h, h, 1);
  struct Caso {
    double a;    // σ,0 / f,t; 0 without tensile strength
    double eps;
    int16_t sezione;
  };
  constexpr double sesto = 1.0 / 6;
  const double soglia4 = sesto * (1.0 / 4 + 1);
  for (const Caso caso : {Caso{0, sesto * (1 - 1e-6), 0}, Caso{0, sesto * (1 + 1e-6), 1}, Caso{0, 0.17, 1}, Caso{0, 0.25, 1},
                          Caso{0, 0.3, 1}, Caso{4, soglia4 * (1 - 1e-6), 0}, Caso{4, soglia4 * (1 + 1e-6), 1},
                          Caso{4, 0.3, 1}, Caso{4, 0.45, 1}}) {
    SCOPED_TRACE("a " + std::to_string(caso.a) + " eps " + std::to_string(caso.eps));
    const float sigma = static_cast<float>(taglio / (8000 * caso.eps));
    Tensione(c, sigma);
    // f,t = ResistenzaTrazione / 3.
    e.m().Pareti(w).ResistenzaTrazione = caso.a > 0 ? static_cast<float>(3 * sigma / caso.a) : 0.0f;
    Passo(c, 0.1f);
    const CalcoloParete& p = c.ParetiCalcolo(w);
    ASSERT_FALSE(p.Collassata);
    EXPECT_EQ(p.Parzializzazione != 0, caso.sezione != 0);
    double rho = 1, hc = h;
    if (caso.sezione != 0) {
      if (caso.a == 0) {
        rho = 1.5 - 3 * caso.eps;
        hc = h / caso.eps / 6;
      } else {
        rho = caso.a - std::sqrt(caso.a * caso.a + 3 * caso.a * (2 * caso.eps - 1));
        hc = h / caso.eps * (1 / caso.a + 1) / 6;
      }
    }
    EXPECT_NEAR(p.RapportoReagente, rho, 1e-5);
    const double rapporto = intera / FlessibilitaIntegrata(l, h, hc, rho);
    EXPECT_NEAR(p.RigidezzaX / p.RigidezzaInizialeX, rapporto, 1e-4);
  }
  // Beyond (1 − 4r/3)/2 the section fails.
  e.m().Pareti(w).ResistenzaTrazione = 0;
  Tensione(c, static_cast<float>(taglio / (8000 * 0.6)));
  Passo(c, 0.1f);
  EXPECT_EQ(c.ParetiCalcolo(w).Stato, 30);
  EXPECT_EQ(c.ParetiCalcolo(w).Parzializzazione, 2);
}

// The reduction scales the stiffness of the stiffness stage: a section that stays cracked the
// same way keeps the same stiffness step after step instead of losing it a little at each step.
TEST_F(MetodoPorFlex, LaRiduzioneNonSiAccumulaPassoDopoPasso) {
  const int w = Maschio(-500);
  Maschio(500);
  Calcolo& c = Avvia(1e9f, "FLEX");
  Tensione(c, 2);
  PreparaPassataPorFlex(c);
  Tensione(c, static_cast<float>(0.1 * c.ParetiCalcolo(w).RigidezzaX / (8000 * 0.25)));
  Passo(c, 0.1f);
  const float prima = c.ParetiCalcolo(w).RigidezzaX;
  ASSERT_EQ(c.ParetiCalcolo(w).Parzializzazione, 1);
  for (int i = 0; i < 5; ++i) EseguiPassoPorFlex(c);
  // The smaller shear of the cracked pier gives a smaller eccentricity: the stiffness settles
  // between the cracked and the whole values, and never below the first cracked one.
  EXPECT_GE(c.ParetiCalcolo(w).RigidezzaX, prima * (1 - 1e-5));
  EXPECT_LE(c.ParetiCalcolo(w).RigidezzaX, c.ParetiCalcolo(w).RigidezzaInizialeX);
}

// A pier beyond its ductility fails in shear (10 with a whole section, 60 with a cracked one) and
// keeps that state, with no shear and no stiffness, in every later step.
TEST_F(MetodoPorFlex, UnMaschioCollassatoATaglioResta) {
  struct Caso {
    int16_t parzializzazione;
    int16_t stato;
  };
  for (const Caso caso : {Caso{0, 10}, Caso{1, 60}}) {
    SCOPED_TRACE(caso.stato);
    PianoPor f;
    const int w = f.Maschio(-500, 1.5f);
    f.Maschio(500, 1000);
    Calcolo& c = f.Avvia(1e9f, "FLEX");
    Tensione(c, 2);
    PreparaPassataPorFlex(c);
    CalcolaTaglioUltimo(c);
    CalcoloParete& p = c.ParetiCalcolo(w);
    p.Parzializzazione = caso.parzializzazione;
    const float del = p.SpostamentoElastico;
    c.StatoCalcolo.NumeroCollassi = 0;
    for (const float delta : {2 * del, 3 * del, 10 * del}) {
      c.StatoCalcolo.SpostamentoImposto = delta;
      EseguiPassoPorFlex(c);
      EXPECT_EQ(p.Stato, caso.stato) << delta / del;
      EXPECT_TRUE(p.Collassata);
      EXPECT_EQ(p.Taglio, 0);
      EXPECT_EQ(p.RigidezzaX, 0);
      EXPECT_EQ(c.StatoCalcolo.NumeroCollassi, 1);
    }
  }
}

// A strip whose material has no tensile strength fails in bending at its first evaluation, even
// when the piers carry no shear yet: the stress 0 reaches the strength 0 (the test is ≥).
TEST(MetodoPorFlexStrisce, SenzaResistenzaATrazioneCedeATensioneNulla) {
  PianoPor f;
  const int s = PianoConStriscia(f, 1e6f, 0);
  Calcolo& c = f.Avvia(1e9f, "FLEX");
  c.StatoCalcolo.Divisore = 1;
  Tensione(c, 2);
  Passo(c, 0);
  const CalcoloParete& st = c.ParetiCalcolo(s);
  EXPECT_EQ(c.ParetiCalcolo(5).Taglio, 0);
  EXPECT_EQ(st.TensioneFlessioneStriscia, 0);
  EXPECT_EQ(st.Stato, 200);
  EXPECT_TRUE(st.Collassata);
  EXPECT_EQ(c.ParetiCalcolo(5).Mensola, 1);
}

TEST(MetodoPorFlexStrisce, StatiDelleStrisce) {
  struct Caso {
    bool nuovo;
    float taglio, trazione, lx;
    int16_t stato;
  };
  // A new building never evaluates strips; a square strip is skipped; shear alone gives 100, both
  // limits passed give 200.
  for (const Caso caso : {Caso{true, 0.001f, 0.001f, 100, 80}, Caso{false, 0.001f, 1e6f, 100, 100},
                          Caso{false, 0.001f, 0.001f, 100, 200}, Caso{false, 1e6f, 1e6f, 100, 80},
                          Caso{false, 0.001f, 0.001f, 30, 80}}) {
    SCOPED_TRACE(std::to_string(caso.stato) + (caso.nuovo ? " nuovo" : "") + " lx " + std::to_string(caso.lx));
    PianoPor f;
    const int s = PianoConStriscia(f, caso.taglio, caso.trazione, caso.lx);
    f.e.m().Edificio.Nuovo = caso.nuovo;
    Calcolo& c = f.Avvia(1e9f, "FLEX");
    c.StatoCalcolo.Divisore = 1;
    Tensione(c, 2);
    Passo(c, 0.01f);
    const CalcoloParete& st = c.ParetiCalcolo(s);
    EXPECT_EQ(st.PrimoMaschio, 5);
    EXPECT_EQ(st.SecondoMaschio, 6);
    EXPECT_NEAR(st.DistanzaMaschi, 300, 1e-3);
    EXPECT_EQ(st.Stato, caso.stato);
    const bool valutata = !caso.nuovo && caso.lx != 30;
    EXPECT_EQ(st.TensioneTaglioStriscia > 0, valutata);
    if (valutata) {
      // M,p = V·(220 + 40)/2 for each pier; V,s = M / 300; τ = V,s / (80·30); σ = V,s·50 / (30·80²/6).
      const double v = c.ParetiCalcolo(5).Taglio;
      const double vs = v * 130 / 300;
      EXPECT_NEAR(st.TensioneTaglioStriscia, vs / 2400, 1e-4 * vs / 2400);
      EXPECT_NEAR(st.TensioneFlessioneStriscia, vs * 50 / 32000, 1e-4 * vs * 50 / 32000);
    }
    const bool rotta = caso.stato != 80;
    EXPECT_EQ(st.Collassata, rotta);
    EXPECT_EQ(c.ParetiCalcolo(5).Mensola, rotta ? 1 : 0);
    EXPECT_EQ(c.ParetiCalcolo(6).Mensola, rotta ? 1 : 0);
    EXPECT_EQ(c.StatoCalcolo.NumeroCollassi, rotta ? 1 : 0);
  }
}

// Along Y the same strip is evaluated as along X: the thickness test skips only square strips.
TEST_F(MetodoPorFlex, LaStrisciaSuUnAllineamentoYSiValutaComeSuX) {
  e.m().Edificio.Nuovo = false;
  for (const float y : {-500.0f, 500.0f}) Parametri(e.Elemento(1, DatiElemento{"1X", 0, y, 200, 30}), 2);
  const int p1 = e.Elemento(1, DatiElemento{"2Y", 0, -150, 30, 200});
  const int p2 = e.Elemento(1, DatiElemento{"2Y", 0, 150, 30, 200});
  for (const int p : {p1, p2}) Parametri(p, 2);
  const int s = e.Elemento(1, DatiElemento{"2Y", 0, 0, 30, 100, 0, "S5/6"});
  e.m().Pareti(s).HBase = 220;
  e.m().Pareti(s).HCalcolo = 80;
  e.m().Pareti(s).ResistenzaTaglio = 0.001f;
  e.m().Pareti(s).ResistenzaTrazione = 0.001f;
  // Turned by 90° as the driver turns the floor for the direction a° + 90°.
  for (int i = 1; i <= e.m().NumPareti(); ++i) {
    Parete& p = e.m().Pareti(i);
    p.Angolo = NomeConY(p.Allineamento) ? -90 : 90;
    const float x = p.Xg;
    p.Xg = p.Yg;
    p.Yg = -x;
  }
  Calcolo& c = Avvia(1e9f, "FLEX");
  c.StatoCalcolo.Divisore = 1;
  Tensione(c, 2);
  Passo(c, 0.01f);
  EXPECT_EQ(c.ParetiCalcolo(s).Stato, 200);
}

TEST(MetodoPorFlexCurva, LeFasiDellaCurvaEIlGruppo36) {
  struct Caso {
    bool opzione12;
    std::vector<std::string> stati;
  };
  for (const Caso& caso : {Caso{true, {"SLC X,0", "SLU X,-1", "SLV X,0"}}, Caso{false, {"SLC X,-1", "SLU X,-1", "SLV X,0"}}}) {
    SCOPED_TRACE(caso.opzione12);
    PianoPor f;
    f.Maschio(-500, 2);
    f.Maschio(500, 3);
    Calcolo& c = f.Avvia(1e9f, "FLEX");
    f.e.s().OpzioniCalcolo(12) = caso.opzione12;
    Tensione(c, 5);
    EseguiMetodoPorFlex(c);
    EXPECT_EQ(f.Stati("36"), caso.stati);
    const std::vector<std::string> g = f.e.Gruppo("36", 1);
    // Floor head, nine floor values, one line per element, then the records whose element lines
    // carry four more items than group 35's: 9 + 4.
    ASSERT_GT(g.size(), 16u);
    EXPECT_EQ(g[1], "1,\"X\"");
    EXPECT_EQ(test::NumeriRiga(g[2]).size(), 9u);
    EXPECT_EQ(test::NumeriRiga(g[3]).size(), 6u);
    EXPECT_EQ(g[7], "1,\"SLC X\"," + std::string(caso.opzione12 ? "0" : "-1"));
    // Element 3, the first pier along X: a reacting length below its 200 cm only when partialised.
    const std::vector<double> riga = test::NumeriRiga(g[13]);
    ASSERT_EQ(riga.size(), static_cast<std::size_t>(rigastatolimite::kNumeroVociFlex)) << g[13];
    EXPECT_EQ(riga[rigastatolimite::kElemento - 1], 3);
    const double reagente = riga[rigastatolimite::kLunghezzaReagente - 1];
    EXPECT_GT(reagente, 0);
    EXPECT_LE(reagente, 200);
    EXPECT_EQ(riga[rigastatolimite::kParzializzazione - 1], reagente < 200 ? 1 : 0) << g[13];
    const std::vector<std::string> hf = f.e.Gruppo("HF", 1);
    ASSERT_GT(hf.size(), 2u);
    // The curve starts at the first step: 0.005 cm.
    EXPECT_EQ(hf[1].substr(0, 6), "0.005,") << hf[1];
    EXPECT_EQ(f.e.Gruppo("D2", 1).size(), 3u);
  }
}

TEST_F(MetodoPorFlex, IlLimiteDeiPassiFermaLaFase) {
  // A floor of RC walls and one masonry pier across the direction never fails.
  const int setto = Maschio(0, 0, "C");
  (void)setto;
  const int traverso = e.Elemento(1, DatiElemento{"2Y", 0, 0, 30, 200});
  Parametri(traverso, 2);
  Calcolo& c = Avvia(1e9f, "FLEX");
  e.s().OpzioniCalcolo(15) = true;
  e.s().OpzioniCalcolo(14) = true;
  Tensione(c, 2);
  c.MassimoPassiIncrementali = 50;
  c.CombinazioneCorrente = 6;
  try {
    EseguiMetodoPorFlex(c);
    ADD_FAILURE() << "no stop";
  } catch (const FaseInterrotta& f) {
    EXPECT_EQ(f.Codice(), kCodicePassiIncrementali);
  }
  EXPECT_EQ(e.s().TestoMessaggio, "Metodo PorFlex, Piano 1, Direzione 0°, Comb.Car.2 (50 passi)");
}

TEST_F(MetodoPorFlex, SenzaMuraturaPartecipanteNessunPasso) {
  Maschio(0, 0, "C");
  Calcolo& c = Avvia(1e9f, "FLEX");
  e.s().OpzioniCalcolo(15) = true;
  Tensione(c, 2);
  EseguiMetodoPorFlex(c);
  EXPECT_EQ(Stati("36"), (std::vector<std::string>{"SLU X,0", "SLV X,0", "SLC X,0"}));
}

TEST_F(MetodoPorFlex, UnMaschioDiLunghezzaNullaFermaLaFase) {
  const int w = Maschio(-500);
  Maschio(500);
  Calcolo& c = Avvia(1e9f, "FLEX");
  Tensione(c, 2);
  PreparaPassataPorFlex(c);
  CalcolaTaglioUltimo(c);
  e.m().Pareti(w).Lunghezza = 0;
  c.StatoCalcolo.SpostamentoImposto = 0.005f;
  try {
    EseguiPassoPorFlex(c);
    ADD_FAILURE() << "no error";
  } catch (const ErroreRunTime& errore) {
    EXPECT_EQ(errore.Numero(), ErrDivisioneZero);
  }
}

TEST_F(MetodoPorFlex, CosenoDellAsse) {
  Parete p;
  struct Caso {
    const char* allineamento;
    int16_t angolo;
    double coseno;
  };
  for (const Caso caso : {Caso{"1X", 0, 1}, Caso{"1Y", 0, 0}, Caso{"1X", 90, 0}, Caso{"1Y", -90, 1}, Caso{"1X", 120, 0.5},
                          Caso{"1X", -60, 0.5}}) {
    p.Allineamento = caso.allineamento;
    p.Angolo = caso.angolo;
    EXPECT_NEAR(CosenoAsseX(p), caso.coseno, 1e-12) << caso.allineamento << caso.angolo;
  }
}

}  // namespace
}  // namespace rasolt
