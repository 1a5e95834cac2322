/*
 * Writes small result files, runs the floor loaders on them and checks what lands in the drawing
 * state d. Many of the numbers written encode their own position, so a result such as 203 or 6021
 * tells which floor, item, combination or direction was read. A loader finds its combination and
 * direction in s.Disegno, so these and the files have to be in place before the call. Derived
 * fixtures add the data of the resistance domains and of the comparison with an existing state.
 */
#include "drawing/caricatori_piani.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "drawing/disegno_prova.h"
#include "model/archivio_risultati.h"
#include "model/file_gruppi.h"
#include "model/opzioni_disegno.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"

namespace rasolt::test {
namespace {

class CaricatoriPiani : public ProvaDisegno {
 protected:
  Modello& m() { return s.modello; }

  // Group 24: item j of floor k is 100·k + j; item 15 (the level) 3·k; item 18 the flag of a
  // floor without masonry.
  void ScriviGruppo24(std::vector<bool> senzaMuratura = {}) {
    ScrittoreGruppo g(s, "24", -1);
    for (int k = 1; k <= m().NumPiani(); ++k) {
      g.Intero(k);
      // Item 1 is the floor number just written, so j starts at 2: floor 2 gets 202, 203 and so
      // on, with the level 6 in place of 215.
      for (int j = 2; j <= 17; ++j) g.Singolo(j == 15 ? 3 * k : 100 * k + j);
      // A floor beyond the end of senzaMuratura counts as masonry; the size is tested first so
      // that the default empty vector is never indexed.
      g.Flag(k - 1 < static_cast<int>(senzaMuratura.size()) && senzaMuratura[k - 1]).FineRiga();
    }
    g.Singolo(1).Singolo(1).Singolo(1).FineRiga();
    g.Chiudi();
  }
  // Group 19 with the wind forces along X and Y of each floor.
  void ScriviGruppo19(std::vector<float> x, std::vector<float> y) {
    ScrittoreGruppo g(s, "19", -1);
    for (int k = 1; k <= m().NumPiani(); ++k) {
      // x and y need one value per floor, lowest floor first; they must stay the fourth and fifth
      // items of the line.
      g.Intero(k).Singolo(10).Singolo(8).Singolo(x[k - 1]).Singolo(y[k - 1]);
      for (int j = 6; j <= 18; ++j) g.Singolo(0);
      for (int j = 19; j <= 23; ++j) g.Intero(-1);
      g.FineRiga();
    }
    g.Chiudi();
  }
  // Group 35 (36) of a floor: the centres under each combination, then per direction its limit
  // states with the reactive force and the coefficient.
  void ScriviGruppoPor(const std::string& codice, int piano, float cx, float cy) {
    ScrittoreGruppo g(s, codice, piano);
    for (int c : {5, 6}) {
      g.Riga("CDC " + std::to_string(c));
      g.Intero(piano).Testo("X").FineRiga();
      g.Singolo(1000).Singolo(2.5).Singolo(1.5).Singolo(2).Singolo(1).Singolo(0).Singolo(0).Singolo(0).Singolo(3).FineRiga();
      for (char dir : {'X', 'Y'}) {
        g.Riga(std::string("SLU ") + dir);
        g.Intero(1).Intero(2).Intero(3).FineRiga();
        // Floor 1 under combination 6 in Y gets 6·1000 + 20 + 1 = 6021. The coefficients are equal
        // under both combinations, so only the force tells these apart.
        g.Singolo(c * 1000 + (dir == 'X' ? 10 : 20) + piano).Singolo(0).Singolo(dir == 'X' ? cx : cy).FineRiga();
      }
    }
    g.Chiudi();
  }
  // The summary arrays of floors 0..N by checks 0..26, all 2 but those given.
  void Riepiloghi() {
    for (auto* a : {&s.CoeffXComb1, &s.CoeffYComb1, &s.CoeffXComb2, &s.CoeffYComb2}) {
      a->Ridimensiona(m().NumPiani());
      for (auto& riga : *a) {
        riga.Ridimensiona(26);
        for (float& v : riga) v = 2;
      }
    }
  }
  // A curve file: per combination and direction, its lines of (displacement, force).
  void ScriviCurva(const std::string& codice, float riferimento, const std::vector<std::pair<float, float>>& x,
                   const std::vector<std::pair<float, float>>& y) {
    ScrittoreGruppo g(s, codice, 1);
    g.Intero(1).Singolo(riferimento).FineRiga();
    for (int c : {5, 6}) {
      g.Riga("CDC " + std::to_string(c));
      for (const auto* punti : {&x, &y}) {
        g.Intero(1).Testo(punti == &x ? "X" : "Y").FineRiga();
        for (const auto& [spostamento, forza] : *punti) g.Singolo(spostamento).Singolo(forza).FineRiga();
      }
    }
    g.Chiudi();
  }
};

// The expected shears are the group's forces times a factor: 1 under combination 1, 1.125 under 2,
// 1.5 under 3 and 4. So 300 becomes 337.5 under combination 2. The seismic 6 does not apply to
// wind and is treated as 2.
TEST_F(CaricatoriPiani, VentoPerCombinazione) {
  ScriviGruppo19({300, 200}, {30, 20});
  struct Caso {
    int16_t combinazione;
    bool x;
    float taglio1, taglio2;
  };
  for (const Caso& c : {Caso{2, true, 337.5f, 225}, Caso{3, true, 450, 300}, Caso{4, false, 45, 30},
                        Caso{1, true, 300, 200}, Caso{6, true, 225 * 1.5f, 225}}) {
    SCOPED_TRACE(c.combinazione);
    s.Disegno.CombinazioneCarico = c.combinazione;
    s.Disegno.DirezioneSismicaX = c.x;
    CaricaForzePiano(s, d, 48);
    EXPECT_EQ(d.RisultatiPiani(1).TaglioPiano, c.taglio1);
    EXPECT_EQ(d.RisultatiPiani(2).TaglioPiano, c.taglio2);
    // The group holds shears, so a floor's own force is its shear less that of the floor above:
    // 337.5 - 225 = 112.5 under combination 2. The top floor keeps its whole shear.
    EXPECT_EQ(d.RisultatiPiani(1).ForzaPiano, c.taglio1 - c.taglio2);
    EXPECT_EQ(d.RisultatiPiani(2).ForzaPiano, c.taglio2);
    EXPECT_EQ(d.RisultatiPiani(1).CoeffSicurezza, 0);
    EXPECT_EQ(d.ValoriGlobali.CoeffMinimoPiani, 99999);
  }
  EXPECT_EQ(s.Disegno.CombinazioneCarico, 2);  // combination 6 came back to 2
}

TEST_F(CaricatoriPiani, VentoLeggeIlGruppo24SoloQuandoEsiste) {
  ScriviGruppo19({300, 200}, {30, 20});
  std::filesystem::remove(ComponiPercorsoGruppo(s, "24", -1));
  EXPECT_NO_THROW(CaricaForzePiano(s, d, 48));
  ScriviGruppo24();
  CaricaForzePiano(s, d, 48);
  EXPECT_EQ(d.RisultatiPiani(2).Valore28, 203);
  EXPECT_EQ(d.RisultatiPiani(2).Valore32, 205);
  EXPECT_EQ(m().Piani(2).Quota, 6);
}

// Type 46 takes items 3, 9 and 11 of the floor line, type 49 items 2, 4, 8 and 10. The masonry
// flag and the level go into the model, not into d.
TEST_F(CaricatoriPiani, ForzeDelGruppo24PerTipo) {
  ScriviGruppo24({false, true});
  Riepiloghi();
  s.CoefficienteCCalc = 1;
  CaricaForzePiano(s, d, 46);
  EXPECT_EQ(d.RisultatiPiani(1).Valore28, 103);
  EXPECT_EQ(d.RisultatiPiani(1).ForzaPiano, 109);
  EXPECT_EQ(d.RisultatiPiani(1).TaglioPiano, 111);
  EXPECT_FALSE(m().Piani(1).SenzaMuratura);
  EXPECT_TRUE(m().Piani(2).SenzaMuratura);
  EXPECT_EQ(m().Piani(2).Quota, 6);
  CaricaForzePiano(s, d, 49);
  EXPECT_EQ(d.RisultatiPiani(2).Valore28, 202);
  EXPECT_EQ(d.RisultatiPiani(2).Valore32, 204);
  EXPECT_EQ(d.RisultatiPiani(2).ForzaPiano, 208);
  EXPECT_EQ(d.RisultatiPiani(2).TaglioPiano, 210);
  EXPECT_EQ(d.RisultatiPiani(2).CoeffSicurezza, 0);
  EXPECT_EQ(s.Disegno.CombinazioneCarico, 5);
}

// A summary coefficient is divided by CoefficienteCCalc: 0.6 / 0.25 = 2.4 on floor 1, whose
// reactive force is 111 · 2.4 = 266.4, rounded to 266. A floor without masonry shows 1 and its
// shear, 211, as the force.
TEST_F(CaricatoriPiani, CoefficientiDeiRiepiloghiSuCCalc) {
  ScriviGruppo24({false, true});
  Riepiloghi();
  s.CoefficienteCCalc = 0.25f;
  s.CoeffXComb1(1)(15) = 0.6f;
  s.CoeffYComb1(1)(15) = 0.5f;  // the minimum, in Y
  s.CoeffXComb1(2)(15) = 0.3f;  // a floor without masonry
  s.Disegno.CombinazioneCarico = 5;
  s.Disegno.DirezioneSismicaX = true;
  CaricaForzePiano(s, d, 46);
  EXPECT_EQ(d.RisultatiPiani(1).CoeffSicurezza, 2.4f);
  EXPECT_EQ(d.RisultatiPiani(1).ForzaReattiva, CLng(ProdottoSingoli(111, 2.4f)));
  EXPECT_EQ(d.RisultatiPiani(2).CoeffSicurezza, 1);
  EXPECT_EQ(d.RisultatiPiani(2).ForzaReattiva, 211);
  // The minimum still counts floor 2 with its real 0.3 / 0.25 = 1.2, below the 0.5 / 0.25 = 2 of
  // floor 1 in Y.
  EXPECT_EQ(d.ValoriGlobali.PianoCoeffMinimo, 2);
  EXPECT_EQ(d.ValoriGlobali.CoeffMinimoPiani, 1.2f);
  // Floor 2 rises to 2 / 0.25 = 8, so the minimum is now the 2 of floor 1. It lies in Y while X is
  // drawn, and the floor index is -1.
  s.CoeffXComb1(2)(15) = 2;
  CaricaForzePiano(s, d, 46);
  EXPECT_EQ(d.ValoriGlobali.PianoCoeffMinimo, -1);
  EXPECT_EQ(d.ValoriGlobali.CoeffMinimoPiani, 2);
}

TEST_F(CaricatoriPiani, CoefficientiDelMetodoPor) {
  ScriviGruppo24();
  ScriviGruppoPor("35", 1, 1.5f, 0.8f);
  ScriviGruppoPor("35", 2, 1.2f, 1.1f);
  s.Disegno.CombinazioneCarico = 6;
  s.Disegno.DirezioneSismicaX = false;
  // Option 2 has to yield the letter U, the one in the "SLU" headings written above; the assert
  // below stops the test if it does not.
  ImpostaGruppo(s.Disegno.OpzioniStatoLimite, 2);
  CaricaForzePiano(s, d, 27);
  ASSERT_EQ(s.Disegno.LetteraStatoLimite, "U");
  EXPECT_EQ(d.RisultatiPiani(1).CoeffSicurezza, 0.8f);
  EXPECT_EQ(d.RisultatiPiani(1).ForzaReattiva, 6021);
  EXPECT_EQ(d.RisultatiPiani(2).ForzaReattiva, 6022);
  EXPECT_EQ(d.ValoriGlobali.PianoCoeffMinimo, -1);
  EXPECT_EQ(d.ValoriGlobali.CoeffMinimoPiani, 0.8f);
  // A floor file missing: the drawing's error.
  std::filesystem::remove(ComponiPercorsoGruppo(s, "35", 2));
  EXPECT_THROW(CaricaForzePiano(s, d, 27), ErroreRunTime);
}

// A point that does not advance beyond the last accepted displacement repeats that point instead
// of being dropped: (2, 700) and (1.5, 100) both become (2, 600), and five points stay five. The
// replaced 700 does not count as the largest force.
TEST_F(CaricatoriPiani, CurvaConPuntiCheNonAvanzano) {
  ScriviGruppo24();
  ScriviCurva("HP", 500, {{1, 300}, {2, 600}, {2, 700}, {1.5f, 100}, {4, 550}}, {{1, 100}});
  s.Disegno.CombinazioneCarico = 5;
  s.Disegno.DirezioneSismicaX = true;
  CaricaCurveForzaSpostamento(s, d, 28);
  ASSERT_EQ(d.NumPuntiCurvaPor, 5);
  // Displacements are multiplied by largest force over largest displacement, 600 / 4 = 150, so
  // that both axes end at 600.
  const float r = 600.0f / 4;
  EXPECT_EQ(d.RapportoAssiCurva, r);
  EXPECT_EQ(d.ValoreRiferimentoCurva, 500);
  EXPECT_EQ(d.ForzaMassimaPor, 600);
  EXPECT_EQ(d.MassimiCurve.Y, 600);
  EXPECT_EQ(d.MassimiCurve.X, 4 * r);
  // Index 0 is the origin, which is not in the file and not counted in NumPuntiCurvaPor.
  const std::vector<float> spostamenti{0, 1, 2, 2, 2, 4}, forze{0, 300, 600, 600, 600, 550};
  for (int j = 0; j <= 5; ++j) {
    EXPECT_EQ(d.SpostamentiCurvaPor(j), spostamenti[static_cast<std::size_t>(j)] * r) << j;
    EXPECT_EQ(d.ForzeCurvaPor(j), forze[static_cast<std::size_t>(j)]) << j;
  }
  // Direction Y of combination 6 runs to the end of the file.
  s.Disegno.CombinazioneCarico = 6;
  s.Disegno.DirezioneSismicaX = false;
  CaricaCurveForzaSpostamento(s, d, 28);
  EXPECT_EQ(d.NumPuntiCurvaPor, 1);
}

// The ratio takes the larger maximum of the two curves on each axis: force 500 from HP,
// displacement 5 from HF, hence 100. With a ratio for each curve, equal displacements would fall
// at different places in the same drawing.
TEST_F(CaricatoriPiani, PorEPorFlexConUnSoloRapporto) {
  ScriviGruppo24();
  ScriviCurva("HP", 400, {{1, 500}, {2, 450}}, {});
  ScriviCurva("HF", 300, {{1, 200}, {5, 350}}, {});
  s.Disegno.CombinazioneCarico = 5;
  s.Disegno.DirezioneSismicaX = true;
  CaricaCurveForzaSpostamento(s, d, 37);
  const float r = 500.0f / 5;  // the PorFlex curve reaches farther
  EXPECT_EQ(d.RapportoAssiCurva, r);
  EXPECT_EQ(d.MassimiCurve.X, 5 * r);
  EXPECT_EQ(d.SpostamentiCurvaPor(2), 2 * r);
  EXPECT_EQ(d.SpostamentiCurvaPorFlex(2), 5 * r);
  EXPECT_EQ(d.ForzaMassimaPorFlex, 350);
}

// An empty curve has no largest displacement to divide by. The try block is needed because
// EXPECT_THROW checks only the type of the exception, not its number.
TEST_F(CaricatoriPiani, CurvaSenzaPuntiDaErrore11) {
  ScriviGruppo24();
  ScriviCurva("HP", 400, {}, {});
  s.Disegno.CombinazioneCarico = 5;
  s.Disegno.DirezioneSismicaX = true;
  try {
    CaricaCurveForzaSpostamento(s, d, 28);
    FAIL();
  } catch (const ErroreRunTime& e) {
    EXPECT_EQ(e.Numero(), ErrDivisioneZero);
  }
}

// One floor of 10 by 2.5 with G at (3, 2), under combination 5. The scale of a domain starts from
// the shortest distance between G and the edges, here the least of 3, 7, 2 and 0.5.
class DominioResistenza : public CaricatoriPiani {
 protected:
  void SetUp() override {
    ScrittoreGruppo g(s, "35", 1);
    g.Riga("CDC 5");
    g.Intero(1).Testo("X").FineRiga();
    g.Singolo(1000).Singolo(3).Singolo(2).FineRiga();
    g.Chiudi();
    d.RisultatiPiani.Ridimensiona(2);
    d.MinimiPiani.Ridimensiona(2);
    d.MassimiPiani.Ridimensiona(2);
    d.MinimiPiani(1) = {0, 0};
    d.MassimiPiani(1) = {10, 2.5f};
    s.PianoGrafica2D = 1;
    s.Disegno.CombinazioneCarico = 5;
  }
  // Each point is an angle, growing by 30 from 0, followed by its lines of letter and value.
  // conCombinazione6 decides whether the block ends at another heading or at the end of the file.
  void ScriviDominio(const std::string& codice, const std::vector<std::vector<std::pair<std::string, float>>>& punti,
                     bool conCombinazione6) {
    // The domain follows what the group already holds (group 35: the centres).
    if (codice != "35") ScrittoreGruppo(s, codice, 1).Chiudi();
    ScrittoreGruppo g(s, codice, 1, AperturaGruppo::Accoda);
    g.Riga("DOMINIO DI RESISTENZA");
    g.Intero(1).Singolo(1234).FineRiga();
    g.Riga("CDC 5");
    int angolo = 0;
    for (const auto& valori : punti) {
      g.Intero(angolo).FineRiga();
      angolo += 30;
      for (const auto& [lettera, v] : valori) g.Testo(lettera).Singolo(v).FineRiga();
    }
    if (conCombinazione6) {
      g.Riga("CDC 6");
      g.Intero(0).FineRiga();
      g.Testo("U").Singolo(9).FineRiga();
    }
    g.Chiudi();
  }
};

// The largest value is below 1, so the distance 0.5 is not divided by it. The 9 under combination
// 6 must stay unread, or it would become a fourth point and the new maximum.
TEST_F(DominioResistenza, UltimoSottoUnoScalaAllaDistanzaMinima) {
  ScriviDominio("41", {{{"U", 0.5f}}, {{"U", 0.25f}}, {{"U", 0.4f}}}, true);
  CaricaDominioResistenza(s, d, 58);
  EXPECT_EQ(d.NumPuntiDominio, 3);
  EXPECT_EQ(d.ValoreDominio, 1234);
  EXPECT_EQ(d.RisultatiPiani(1).CentroMasseX, 3);
  EXPECT_EQ(d.IndiceDominioMassimo, 1);
  EXPECT_EQ(d.IndiceDominioMinimo, 2);
  EXPECT_EQ(d.AngoliDominio(3), 60);
  EXPECT_EQ(d.ScalaDominio, 0.5f);  // G (3, 2) is 0.5 m below the top of the floor
}

// Here the largest ultimate value is 4, so the scale is 0.5 / 4 = 0.125. The X and Q lines must
// not reach the three arrays: the 7 taken as an ultimate value would give 0.5 / 7.
TEST_F(DominioResistenza, TreValoriPerPuntoEFineFile) {
  ScriviDominio("35", {{{"E", 1}, {"X", 7}, {"F", 2}, {"U", 4}, {"Q", 0}}, {{"E", 0.5f}, {"X", 7}, {"F", 1}, {"U", 2}, {"Q", 0}}},
                false);
  CaricaDominioResistenza(s, d, 29);
  EXPECT_EQ(d.NumPuntiDominio, 2);
  EXPECT_EQ(d.DominioElastico(2), 0.5f);
  EXPECT_EQ(d.DominioFessurato(1), 2);
  EXPECT_EQ(d.DominioUltimo(1), 4);
  EXPECT_EQ(d.ScalaDominio, 0.5f / 4);
}

TEST_F(DominioResistenza, AngoloNonNumericoDaErrore) {
  ScrittoreGruppo g(s, "33", 1);
  g.Riga("DOMINIO DI RESISTENZA");
  g.Intero(1).Singolo(1).FineRiga();
  g.Riga("CDC 5");
  g.Testo("a").FineRiga();
  g.Chiudi();
  EXPECT_THROW(CaricaDominioResistenza(s, d, 59), ErroreRunTime);
}

// The existing state takes its number of floors from the project file and its coefficients from
// the bundle. With CoefficienteCCalc at 0.5, what comes from the summaries is doubled.
class StatoAttuale : public CaricatoriPiani {
 protected:
  void SetUp() override {
    s.NomeStatoAttuale = "Esistente";
    s.CoefficienteCCalc = 0.5f;
    Riepiloghi();
    s.Disegno.CombinazioneCarico = 5;
    s.Disegno.DirezioneSismicaX = true;
  }
  void ScriviProgetto(int piani) {
    ScrittoreTesto f(s.PercorsoProgetti + "Esistente.rsl");
    f.Riga("COMMENTO");
    f.Riga("DATI EDIFICIO");
    f.Voci({Voce(int16_t{-1}), Voce(static_cast<int16_t>(piani))});
    f.Chiudi();
  }
  // The existing state's bundle: group 35 of each floor (coefficient 0.1·floor + 0.05), then
  // RS with the coefficient of check 15 of floor j in X, combination 5 = 0.1·j.
  void ScriviArchivio(int piani, bool interrotto = false) {
    ScrittoreTesto f(PercorsoRisultati(s, "Esistente", ".asm"));
    for (int k = 1; k <= piani; ++k) {
      f.Riga("GRUPPO 35");
      // The marker comes before the combination heading, so the search for that heading has to
      // stop here and not run on into the next group.
      if (interrotto) f.Riga("-9999");
      f.Riga("CDC 5");
      f.Riga("SLU X");
      f.Riga("1,2,3");
      f.Voci({Voce(1000.0f), Voce(0.0f), Voce(0.1f * k + 0.05f)});
    }
    f.Riga("GRUPPO RS");
    for (int c = 9; c <= 26; ++c) {
      f.Voci({Voce(static_cast<int16_t>(c)), Voce(true), Voce(1.0f)});
      // Only the first value of check 15 varies with the floor; the constants 9, 8, 7 and 6 reveal
      // a wrong check or column.
      for (int j = 0; j <= piani; ++j)
        f.Voci({Voce(true), Voce(c == 15 ? 0.1f * j : 9.0f), Voce(8.0f), Voce(7.0f), Voce(6.0f)});
    }
    f.Chiudi();
  }
};

// The existing state has one floor, fewer than the building, and the array must end there. Type 46
// divides the summary, 0.1 / 0.5 = 0.2; type 27 takes the Por coefficient undivided, 0.1 + 0.05 =
// 0.15.
TEST_F(StatoAttuale, MenoPianiConfrontaSoloQuelli) {
  ScriviProgetto(1);
  ScriviArchivio(1);
  CaricaConfrontoStatoAttuale(s, d, 46);
  ASSERT_TRUE(d.StatoAttualeDisponibile);
  EXPECT_EQ(d.NumPianiStatoAttuale, 1);
  EXPECT_EQ(d.CoeffPianiStatoAttuale.Fine(), 1);
  EXPECT_EQ(d.CoeffPianiStatoAttuale(1), 0.2f);
  CaricaConfrontoStatoAttuale(s, d, 27);
  EXPECT_EQ(d.CoeffPianiStatoAttuale(1), 0.15f);
}

TEST_F(StatoAttuale, SenzaConfronto) {
  ScriviProgetto(2);
  ScriviArchivio(2, true);
  CaricaConfrontoStatoAttuale(s, d, 27);
  EXPECT_FALSE(d.StatoAttualeDisponibile);  // the bundle stops before the combination
  ScriviArchivio(2);
  CaricaConfrontoStatoAttuale(s, d, 27);
  EXPECT_TRUE(d.StatoAttualeDisponibile);
  EXPECT_EQ(d.CoeffPianiStatoAttuale(2), 0.25f);
  // A name that is no plain project name is never joined into a path.
  for (const char* nome : {"../Esistente", "", "sub/Esistente"}) {
    s.NomeStatoAttuale = nome;
    CaricaConfrontoStatoAttuale(s, d, 27);
    EXPECT_FALSE(d.StatoAttualeDisponibile) << nome;
  }
  s.NomeStatoAttuale = "Esistente";
  std::filesystem::remove(PercorsoRisultati(s, "Esistente", ".asm"));
  CaricaConfrontoStatoAttuale(s, d, 27);
  EXPECT_FALSE(d.StatoAttualeDisponibile);
}

}  // namespace
}  // namespace rasolt::test
