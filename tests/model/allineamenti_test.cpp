/*
 * Builds small two-storey models in memory, runs the alignment commands on them and compares the
 * alignment texts, marks, strip references and listing they leave. A wall's text asks for a
 * direction (X, Y or a letter with an angle), and the generation turns it into a numbered name
 * shared by walls that lie on one line. Two tests with seeded random models compare the library
 * with the plain quadratic versions written here, GenerazioneSemplice and SelezioneSemplice. Both
 * keep the order in which elements are visited and the treatment of equal values, since these
 * decide the names and the order that result.
 */
#include "model/allineamenti.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "model/allineamenti_calcolo.h"
#include "model/edificio_prova.h"
#include "model/elenco_allineamenti.h"
#include "model/numerazione_elementi.h"
#include "model/riferimenti_allineamenti.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::AggiungiFondazione;
using test::AggiungiParete;

class Allineamenti : public ::testing::Test {
 protected:
  void SetUp() override { test::PreparaEdificio(m(), 2); }
  Modello& m() { return a.s().modello; }
  // Walks the floor's walls by their index range, which counts from 1 and includes the last, so
  // the texts come out in stored order and a reordering shows up.
  std::vector<std::string> Testi(int piano) {
    std::vector<std::string> t;
    for (int i = m().Piani(piano).PrimaParete; i <= m().Piani(piano).UltimaParete; ++i)
      t.push_back(m().Pareti(i).Allineamento);
    return t;
  }
  std::vector<std::string> Sigle(int piano) {
    std::vector<std::string> t;
    for (int i = m().Piani(piano).PrimaParete; i <= m().Piani(piano).UltimaParete; ++i)
      t.push_back(m().Pareti(i).Sigla);
    return t;
  }
  // A wall of length 2 at `angolo` degrees whose barycentre lies `lungo` along the line through
  // the origin with that direction.
  void ParetePendente(int piano, const std::string& testo, double angolo, float lungo) {
    // The wall's stored angle is `angolo` cut to a whole number, while its text may name another
    // angle, as "X32" on a wall laid out at 30.
    const double r = angolo * 3.141592653589 / 180;
    AggiungiParete(m(), piano,
                   {testo, static_cast<float>(lungo * std::cos(r)), static_cast<float>(lungo * std::sin(r)), 2, 0.3f,
                    static_cast<int16_t>(angolo)});
  }

  test::Ambiente a;
};

TEST_F(Allineamenti, ParetiVicineEntroIlLoroSpessoreFannoUnAllineamento) {
  // The values in braces are text, Xg, Yg, Lx, Ly, angle and type, and the ones left out take the
  // helper's defaults. X walls are compared by Yg: 0 and 0.2 share 1X, while 3 and 3.4 are too far
  // apart and open 2X and 3X. Y has a count of its own, hence 1Y.
  AggiungiParete(m(), 1, {"X", 0, 0});
  AggiungiParete(m(), 1, {"X", 3, 0.2f});
  AggiungiParete(m(), 1, {"Y", 0, 0, 0.3f, 2});
  AggiungiParete(m(), 1, {"X", 0, 3});
  AggiungiParete(m(), 1, {"X", 5, 3.4f});
  AggiungiParete(m(), 2, {"X", 1, 0.1f});  // joins 1X of floor 1
  AggiungiParete(m(), 2, {"altro", 1, 0.1f});
  GeneraAllineamenti(a.s(), false);
  EXPECT_EQ(Testi(1), (std::vector<std::string>{"1X", "1X", "1Y", "2X", "3X"}));
  EXPECT_EQ(Testi(2), (std::vector<std::string>{"1X", "altro"}));
  // The wall of floor 2 that joined 1X adds no entry, and neither does "altro", which names no
  // direction.
  std::vector<std::string> tabella;
  for (const Allineamento& al : m().Allineamenti) tabella.push_back(al.Nome);
  EXPECT_EQ(tabella, (std::vector<std::string>{"1X", "1Y", "2X", "3X"}));
  EXPECT_EQ(m().Allineamenti(1).Linee.Fine(), 2);
}

TEST_F(Allineamenti, OgniParetePortaNelSuoAllineamentoQuelleVicineASe) {
  // C is too far from A but near B, which joined A.
  AggiungiParete(m(), 1, {"X", 0, 0});
  AggiungiParete(m(), 1, {"X", 2, 0.25f});
  AggiungiParete(m(), 1, {"X", 4, 0.5f});
  GeneraAllineamenti(a.s(), false);
  EXPECT_EQ(Testi(1), (std::vector<std::string>{"1X", "1X", "1X"}));
}

// Texts join when their angles differ by less than 3 degrees. X32 is 2 from X30 and takes the name
// 1X30, so from then on it counts as 30; X34 is 4 away from that and opens 2X34, though it was
// only 2 from the original X32.
TEST_F(Allineamenti, AllineamentiInclinatiEntroTreGradi) {
  ParetePendente(1, "X30", 30, 0);
  ParetePendente(1, "X32", 30, 3);
  ParetePendente(1, "X34", 30, 6);
  ParetePendente(2, "X31", 30, 1);  // joins 1X30 through the table, placed by its own text's angle
  GeneraAllineamenti(a.s(), false);
  EXPECT_EQ(Testi(1), (std::vector<std::string>{"1X30", "1X30", "2X34"}));
  EXPECT_EQ(Testi(2), (std::vector<std::string>{"1X30"}));
}

TEST_F(Allineamenti, PaliSenzaAllineamentoESigleConRiordino) {
  const float x[] = {5, 1, 3};
  // The thickness and the pitch are set equal to Xg as tags, so the test can tell whether the
  // records parallel to the walls moved with them.
  for (int k = 0; k < 3; ++k) {
    const int i = AggiungiParete(m(), 1, {"X", x[k], 0});
    m().Interventi(i).Spessore = x[k];
    m().Rinforzi(i).Passo = x[k];
  }
  AggiungiParete(m(), 1, {"Y", 9, 2, 0.3f, 2});
  AggiungiParete(m(), 1, {"X", 4, 0, 1, 0.3f, 0, "S1/3"});
  AggiungiFondazione(m(), {"X", 0, 0});
  // This one is of type "P": the generation must empty its alignment and leave it without a mark,
  // although its text already names 1X.
  AggiungiFondazione(m(), {"1X", 2, 2, 0.4f, 0.4f}, "P");
  AggiungiFondazione(m(), {"Y", 9, 2, 0.3f, 2});

  GeneraAllineamenti(a.s(), true);
  EXPECT_EQ(Testi(1), (std::vector<std::string>{"1X", "1X", "1X", "1Y", "1X"}));
  std::vector<float> xg;
  for (int i = 1; i <= 5; ++i) xg.push_back(m().Pareti(i).Xg);
  // The X walls keep their places 1, 2, 3 and 5, sorted by Xg among them.
  EXPECT_EQ(xg, (std::vector<float>{1, 3, 4, 9, 5}));
  // Only the three tagged walls are checked; place 3 now holds the strip at Xg 4 and place 4 the Y
  // wall.
  for (int i : {1, 2, 5}) {
    EXPECT_EQ(m().Interventi(i).Spessore, m().Pareti(i).Xg) << i;
    EXPECT_EQ(m().Rinforzi(i).Passo, m().Pareti(i).Xg) << i;
  }
  // The strip named walls 1 and 3 (at Xg 5 and 3); they are now walls 5 and 2.
  EXPECT_EQ(m().Pareti(3).Tipologia, "S5/2");
  // Marks count along the walls as now stored, separately for X and Y, and the strip takes a
  // number too.
  EXPECT_EQ(Sigle(1), (std::vector<std::string>{"1X", "2X", "3X", "1Y", "4X"}));

  EXPECT_EQ(m().Fondazioni(1).Allineamento, "1X");
  EXPECT_EQ(m().Fondazioni(2).Allineamento, "");
  EXPECT_EQ(m().Fondazioni(2).Sigla, "");
  EXPECT_EQ(m().Fondazioni(3).Allineamento, "1Y");
  EXPECT_EQ(m().Fondazioni(1).Sigla, "1X");
  EXPECT_EQ(m().Fondazioni(3).Sigla, "1Y");
}

TEST_F(Allineamenti, UnTestoIlleggibileFermaLaGenerazionePrimaDiCambiare) {
  AggiungiParete(m(), 1, {"X", 0, 0});
  // The number after the X is too large to read. It stands on floor 2, so the comparison below
  // also shows that floor 1 had not been renamed when the error came.
  AggiungiParete(m(), 2, {"X1E999", 0, 0});
  const Modello prima = m();
  try {
    GeneraAllineamenti(a.s(), true);
    FAIL();
  } catch (const ErroreRunTime& e) {
    EXPECT_EQ(e.Numero(), ErrOverflow);
  }
  EXPECT_EQ(m(), prima);
}

// The generation done the plain way, every element against every other, for the texts of the
// walls of floors 1..N (no foundations).
std::vector<std::string> GenerazioneSemplice(const Modello& m) {
  // An alignment keeps the position and thickness of the wall that opened it; walls that join
  // later do not shift it.
  struct Voce {
    std::string nome;
    float posizione, spessore;
  };
  // Reads the number after the first `c` and gives 0 when the letter is absent: "Y-15" gives -15
  // and "muro" gives 0.
  auto dopo = [](const std::string& t, char c) {
    const auto p = t.find(c);
    return p == std::string::npos ? 0.0 : Val(std::string_view(t).substr(p + 1));
  };
  // Offset of the point across a line at `gradi` degrees. At 0 degrees it is Yg for X and Xg for
  // Y, the same values that the straight types compare.
  auto inclinata = [](float xg, float yg, double gradi, bool x) {
    const double a = gradi * 3.141592653589 / 180;
    return static_cast<float>(x ? yg * std::cos(a) - xg * std::sin(a) : xg * std::cos(a) + yg * std::sin(a));
  };
  // The distance must be strictly below the mean of the two thicknesses: two walls of 0.3 join
  // below 0.3, not at 0.3. Each result is rounded to float before the comparison, and for pairs
  // close to the limit that rounding can decide.
  auto entro = [](float a, float b, float s1, float s2) {
    return std::fabs(static_cast<float>(static_cast<double>(a) - b)) <
           static_cast<float>(static_cast<float>(static_cast<double>(s1) + s2) / 2.0);
  };
  auto finisce = [](const std::string& t, char c) { return !t.empty() && t.back() == c; };
  auto con = [](const std::string& t, char c) { return t.find(c) != std::string::npos; };
  // The order of the tests matters: a final letter wins over a letter inside. "3X" is 1, "X1Y" is
  // 2 although it contains an X, "X30" is 3, "Y0" is 4 and "muro" is 0.
  auto tipo = [&](const std::string& t) {
    return finisce(t, 'X') ? 1 : finisce(t, 'Y') ? 2 : con(t, 'X') ? 3 : con(t, 'Y') ? 4 : 0;
  };
  // The table and both counters outlive the floor loop, so upper floors can join alignments opened
  // below and numbers are not used twice.
  std::vector<Voce> tabella;
  std::vector<std::string> risultato;
  int cx = 0, cy = 0;
  for (int k = 1; k <= m.NumPiani(); ++k) {
    // Works on a copy. The first index counts from 1, so it loses 1, while the last one serves
    // unchanged as the exclusive end.
    std::vector<Parete> p(m.Pareti.begin() + m.Piani(k).PrimaParete - 1, m.Pareti.begin() + m.Piani(k).UltimaParete);
    std::vector<bool> preso(p.size(), false);
    // First pass: alignments already on the table claim walls in table order. A wall that fits two
    // of them goes to the earlier one, because `preso` shuts out the later.
    for (const Voce& a : tabella) {
      const int t = tipo(a.nome);
      const double an = t >= 3 ? dopo(a.nome, t == 3 ? 'X' : 'Y') : 0;
      for (std::size_t i = 0; i < p.size(); ++i) {
        if (preso[i]) continue;
        const Parete& w = p[i];
        const std::string& s = w.Allineamento;
        bool unisce = false;
        if (t == 1) unisce = finisce(s, 'X') && entro(w.Yg, a.posizione, w.Ly, a.spessore);
        if (t == 2) unisce = finisce(s, 'Y') && entro(w.Xg, a.posizione, w.Lx, a.spessore);
        // Against the table an inclined wall is placed by the angle in its text; among the walls
        // of one floor, in `pos` below, by its own Angolo. The two can differ, so swapping them
        // would change which walls join.
        if (t == 3 && con(s, 'X') && std::fabs(dopo(s, 'X') - an) < 3)
          unisce = entro(inclinata(w.Xg, w.Yg, dopo(s, 'X'), true), a.posizione, w.Ly, a.spessore);
        if (t == 4 && con(s, 'Y') && std::fabs(dopo(s, 'Y') - an) < 3)
          unisce = entro(inclinata(w.Xg, w.Yg, dopo(s, 'Y'), false), a.posizione, w.Lx, a.spessore);
        if (unisce) {
          p[i].Allineamento = a.nome;
          preso[i] = true;
        }
      }
    }
    // Second pass: each wall with a direction, including one just claimed, attracts the free ones
    // near it. Its text is read again here, so a wall that has joined acts with the type and angle
    // of its alignment's name.
    for (std::size_t j = 0; j < p.size(); ++j) {
      const int t = tipo(p[j].Allineamento);
      if (t == 0) continue;
      const bool x = t == 1 || t == 3;
      const double an = t >= 3 ? dopo(p[j].Allineamento, x ? 'X' : 'Y') : 0;
      auto pos = [&](const Parete& w) {
        return t == 1 ? w.Yg : t == 2 ? w.Xg : inclinata(w.Xg, w.Yg, w.Angolo, x);
      };
      const float spj = x ? p[j].Ly : p[j].Lx;
      if (!preso[j]) {
        // Straight and inclined alignments share the counter of their letter: after 1X and 2X, a
        // wall "X30" opens 3X30. An angle of 0 is written as well, so "Y0" opens a name such as
        // 1Y0.
        std::string nome = std::to_string(x ? ++cx : ++cy) + (x ? "X" : "Y");
        if (t >= 3) nome += Testo(an);
        tabella.push_back({nome, pos(p[j]), spj});
        p[j].Allineamento = nome;
        preso[j] = true;
      }
      for (std::size_t v = 0; v < p.size(); ++v) {
        if (preso[v]) continue;
        const std::string& s = p[v].Allineamento;
        // The match is not symmetric. An alignment 1Y0 accepts a bare "Y", whose angle reads as 0,
        // but 1Y does not accept "Y0", which does not end in Y. Which of them comes first
        // therefore changes the result.
        const bool stesso = t == 1 ? finisce(s, 'X') : t == 2 ? finisce(s, 'Y')
                                                         : con(s, x ? 'X' : 'Y') && std::fabs(dopo(s, x ? 'X' : 'Y') - an) < 3;
        if (stesso && entro(pos(p[v]), pos(p[j]), x ? p[v].Ly : p[v].Lx, spj)) {
          p[v].Allineamento = p[j].Allineamento;
          preso[v] = true;
        }
      }
    }
    for (const Parete& w : p) risultato.push_back(w.Allineamento);
  }
  return risultato;
}

TEST_F(Allineamenti, LaGenerazioneEQuellaDelConfrontoDiOgniCoppia) {
  std::mt19937 caso(11);
  const char* testi[] = {"X", "Y", "X", "Y", "X30", "X32", "X27", "Y-15", "Y-13", "muro", "3X", "Y0", "X1Y"};
  // Angles are drawn independently of the texts, so many walls have a text and an Angolo that
  // disagree, which exercises both ways of placing a wall.
  const int16_t angoli[] = {0, 0, 30, -15, 31, 2};
  auto uniforme = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(caso); };
  for (int prova = 0; prova < 30; ++prova) {
    a.s().modello = Modello();
    test::PreparaEdificio(m(), 3);
    for (int k = 1; k <= 3; ++k) {
      const int n = 1 + static_cast<int>(caso() % 60);
      for (int e = 0; e < n; ++e) {
        const char* t = testi[caso() % std::size(testi)];
        // Values inside braces are evaluated left to right, so the draws keep a fixed order and
        // the seed gives the same models on each run.
        AggiungiParete(m(), k,
                       {t, uniforme(-3, 3), uniforme(-3, 3), uniforme(0.05f, 2), uniforme(0.05f, 0.9f),
                        angoli[caso() % std::size(angoli)]});
      }
    }
    // Must come before the generation, which overwrites the texts this is computed from.
    const std::vector<std::string> attesi = GenerazioneSemplice(m());
    GeneraAllineamenti(a.s(), false);
    std::vector<std::string> ottenuti;
    for (const Parete& w : m().Pareti) ottenuti.push_back(w.Allineamento);
    ASSERT_EQ(ottenuti, attesi) << "prova " << prova;
  }
}

// The plain selection sort the numbering must agree with, exchanges and ties included.
std::vector<std::string> SelezioneSemplice(std::vector<Parete> p, int modo) {
  // By alignment, X elements go by Xg and the others by Yg. By geometry, those with Lx >= Ly,
  // squares included, come first, by Yg and then Xg; the others follow, by Xg and then Yg.
  auto batte = [&](const Parete& a, const Parete& b) {
    if (modo == NumerazioneAllineamenti)
      return a.Allineamento.find('X') != std::string::npos ? a.Xg < b.Xg : a.Yg < b.Yg;
    const bool ax = a.Lx >= a.Ly, bx = b.Lx >= b.Ly;
    if (ax != bx) return ax;
    if (ax) return a.Yg < b.Yg || (a.Yg == b.Yg && a.Xg < b.Xg);
    return a.Xg < b.Xg || (a.Xg == b.Xg && a.Yg < b.Yg);
  };
  // The exchange throws the displaced element to the place of the chosen one, so ties do not keep
  // their order: a, b, c with keys 2, 2, 1 become c, b, a, where a stable sort would give c, a, b.
  // By alignment only elements of the same name are exchanged, so each alignment keeps its places.
  for (std::size_t i = 0; i < p.size(); ++i) {
    std::size_t m = i;
    for (std::size_t e = i + 1; e < p.size(); ++e)
      if ((modo != NumerazioneAllineamenti || p[e].Allineamento == p[i].Allineamento) && batte(p[e], p[m])) m = e;
    std::swap(p[i], p[m]);
  }
  std::vector<std::string> sigle;
  for (const Parete& w : p) sigle.push_back(w.Sigla);
  return sigle;
}

TEST_F(Allineamenti, LaNumerazioneEQuellaDellaSelezioneAncheSuiPari) {
  std::mt19937 caso(7);
  // A few whole values only, so that equal keys are frequent.
  auto piccolo = [&](int n) { return static_cast<float>(std::uniform_int_distribution<int>(0, n)(caso)); };
  for (int modo : {NumerazioneGeometrica, NumerazioneAllineamenti}) {
    for (int prova = 0; prova < 20; ++prova) {
      a.s().modello = Modello();
      test::PreparaEdificio(m(), 2);
      // Makes the walls of floor 2 start at index 2, so an index counted from the start of the
      // floor would be caught.
      AggiungiParete(m(), 1, {"1X", 0, 0});
      const int n = 1 + prova * 3;
      for (int k = 0; k < n; ++k) {
        const int i = AggiungiParete(m(), 2,
                                     {piccolo(2) == 0 ? "1Y" : (piccolo(1) == 0 ? "1X" : "2X"), piccolo(3), piccolo(3),
                                      1 + piccolo(1), 1 + piccolo(1)});
        // The mark and the thickness both record the original place k: the mark reveals the order
        // reached, and the pair shows whether the parallel record followed its wall.
        m().Pareti(i).Sigla = std::to_string(k);
        m().Interventi(i).Spessore = static_cast<float>(k);
      }
      std::vector<Parete> copia(m().Pareti.begin() + m().Piani(2).PrimaParete - 1, m().Pareti.end());
      NumeraElementi(m(), 2, modo);
      EXPECT_EQ(Sigle(2), SelezioneSemplice(copia, modo)) << "modo " << modo << " prova " << prova;
      for (int i = m().Piani(2).PrimaParete; i <= m().Piani(2).UltimaParete; ++i)
        EXPECT_EQ(std::to_string(static_cast<int>(m().Interventi(i).Spessore)), m().Pareti(i).Sigla);
    }
  }
}

TEST_F(Allineamenti, NumerazioneGeometricaDelleFondazioniERichiesteNonValide) {
  AggiungiFondazione(m(), {"", 3, 0, 0.3f, 2});
  AggiungiFondazione(m(), {"", 5, 1, 2, 0.3f});
  AggiungiFondazione(m(), {"", 1, 1, 2, 0.3f});
  AggiungiFondazione(m(), {"", 0, 0, 0.3f, 2});
  // Floor 0 stands for the foundations. The two with the longer Lx come first, both at Yg 1 and so
  // ordered by Xg, 1 then 5; the other two follow by Xg, 0 then 3.
  NumeraElementi(m(), 0, NumerazioneGeometrica);
  std::vector<std::pair<float, float>> g;
  for (const Fondazione& f : m().Fondazioni) g.emplace_back(f.Xg, f.Yg);
  EXPECT_EQ(g, (std::vector<std::pair<float, float>>{{1, 1}, {5, 1}, {0, 0}, {3, 0}}));
  // A floor above the second, a negative floor and an unknown mode must give the same error.
  for (auto [piano, modo] : {std::pair{3, 1}, std::pair{-1, 1}, std::pair{1, 3}}) {
    try {
      NumeraElementi(m(), piano, modo);
      ADD_FAILURE() << piano << " " << modo;
    } catch (const ErroreRunTime& e) {
      EXPECT_EQ(e.Numero(), ErrIndice);
    }
  }
}

TEST_F(Allineamenti, UnElementoSenzaLetteraPrendeLAllineamentoPiuVicino) {
  AggiungiParete(m(), 1, {"X", 0, 0, 4});
  AggiungiParete(m(), 1, {"X", 0, 3, 4});
  AggiungiParete(m(), 1, {"", 1, 2.8f, 2});
  AggiungiParete(m(), 1, {"muro", 1, 1, 0.3f, 2});
  AggiungiParete(m(), 1, {"2Y?", 1, 1, 0.3f, 2});
  GeneraAllineamenti(a.s(), false);
  // Texts without a letter are left alone; "2Y?" is angled by the number after its Y, which is 0.
  EXPECT_EQ(Testi(1), (std::vector<std::string>{"1X", "2X", "", "muro", "1Y0"}));

  // Wall 3 is longer along X and its Yg of 2.8 is 0.2 from 2X but 2.8 from 1X. Wall 4 measures 0.3
  // by 2, so it looks for a Y alignment and finds 1Y0.
  EXPECT_TRUE(AssegnaAllineamenti(m(), 1));
  EXPECT_EQ(Testi(1), (std::vector<std::string>{"1X", "2X", "2X", "1Y0", "1Y0"}));
  // No Y alignment on the table: the bare letter stays and nothing is reported.
  m().Pareti(4).Allineamento = "";
  m().Pareti(5).Allineamento = "";
  m().Allineamenti.Svuota();
  EXPECT_FALSE(AssegnaAllineamenti(m(), 1));
  EXPECT_EQ(Testi(1)[3], "Y");
}

TEST_F(Allineamenti, StrisceRiferiteAiMaschiVicini) {
  AggiungiParete(m(), 1, {"2X", 0, 5});
  AggiungiParete(m(), 1, {"2X", 3, 5});
  AggiungiParete(m(), 1, {"1X", 0, 0});                              // 3
  // Lies at Xg 1.5 between walls 3 and 5, at 0 and 3, hence "S3/5" below.
  const int s1 = AggiungiParete(m(), 1, {"1X", 1.5f, 0, 1, 0.3f, 0, "S"});
  AggiungiParete(m(), 1, {"1X", 3, 0});                              // 5
  // Lies at 10, past wall 7 at 8.5, so it has a neighbour on one side only and gets the single
  // reference "S7".
  const int s2 = AggiungiParete(m(), 1, {"1X", 10, 0, 1, 0.3f, 0, "S"});
  AggiungiParete(m(), 1, {"1X", 8.5f, 0});                           // 7
  const int trave = AggiungiParete(m(), 1, {"1X", 2.2f, 0, 0.2f, 0.3f, 0, "T"});
  // Already carries references, which are kept until automatic correction is on; then its place at
  // 6, between walls 5 and 7, gives "S5/7".
  const int fissa = AggiungiParete(m(), 1, {"1X", 6, 0, 1, 0.3f, 0, "S9/9"});
  const int sola = AggiungiParete(m(), 1, {"2X", 6, 5, 1, 0.3f, 0, "F"});
  ElaboraAllineamenti(m());

  EXPECT_TRUE(OrdinaParetiSuAllineamenti(a.s()));
  EXPECT_EQ(m().Pareti(s1).Tipologia, "S3/5");
  EXPECT_EQ(m().Pareti(s2).Tipologia, "S7");
  EXPECT_EQ(m().Pareti(trave).Tipologia, "T3/5");  // the strip between them is left out
  EXPECT_EQ(m().Pareti(fissa).Tipologia, "S9/9");
  EXPECT_EQ(m().Pareti(sola).Tipologia, "F2");
  // With the references in place a second run has nothing to change and says so.
  EXPECT_FALSE(OrdinaParetiSuAllineamenti(a.s()));

  a.s().CorreggiAnomalieAuto = true;
  EXPECT_TRUE(OrdinaParetiSuAllineamenti(a.s()));
  EXPECT_EQ(m().Pareti(fissa).Tipologia, "S5/7");
}

TEST_F(Allineamenti, OttimizzazioneRinominaDallaGeometriaEPortaLeMaglie) {
  AggiungiParete(m(), 1, {"7X", 2.5f, 0, 5, 0.3f});
  AggiungiParete(m(), 1, {"9X", 2.5f, 4, 5, 0.3f});
  AggiungiParete(m(), 1, {"4Y", 0, 2, 0.3f, 4});
  AggiungiParete(m(), 1, {"8Y", 5, 2, 0.3f, 4});
  // Measures 0.3 by 4 at 120 degrees. The same rectangle is 4 by 0.3 at 30 degrees, and the
  // optimisation stores it that way, which makes it an X wall named 3X30.
  AggiungiParete(m(), 1, {"qualcosa", 9, 9, 0.3f, 4, 120});
  AggiungiFondazione(m(), {"7X", 2.5f, 0, 5, 0.6f});
  Solaio& s = m().Solai(m().Piani(1).PrimoSolaio);
  // A mesh lists alignments by name, so each name must follow its alignment: 7X to 1X, 4Y to 1Y,
  // 9X to 2X and 8Y to 2Y. The floor below repeats one name, and both copies must change.
  s.Maglia = "7X 4Y 9X 8Y";
  m().Solai(m().Piani(0).PrimoSolaio).Maglia = "7X 7X";

  OttimizzaAllineamenti(a.s());
  EXPECT_EQ(Testi(1), (std::vector<std::string>{"1X", "2X", "1Y", "2Y", "3X30"}));
  EXPECT_EQ(Sigle(1), (std::vector<std::string>{"2X", "3X", "1Y", "2Y", "4X"}));
  const Parete& ruotata = m().Pareti(5);
  EXPECT_EQ(ruotata.Angolo, 30);
  EXPECT_EQ(ruotata.Lx, 4);
  EXPECT_FLOAT_EQ(ruotata.Ly, 0.3f);
  EXPECT_EQ(m().Fondazioni(1).Allineamento, "1X");
  EXPECT_EQ(s.Maglia, "1X 1Y 2X 2Y");
  EXPECT_EQ(m().Solai(m().Piani(0).PrimoSolaio).Maglia, "1X 1X");

  const auto eventi = a.ui.Eventi();
  ASSERT_FALSE(eventi.empty());
  EXPECT_EQ(eventi.front().tipo, EventoUI::Tipo::BarraDiStato);
  EXPECT_EQ(eventi.front().testo, "Ottimizzazione Allineamenti in corso.");
  EXPECT_EQ(a.ui.Eventi(EventoUI::Tipo::AvanzamentoApri).at(0).testo, " Ottimizzazione Allineamenti");
  EXPECT_EQ(a.ui.Eventi(EventoUI::Tipo::AvanzamentoChiudi).size(), 1u);
  EXPECT_EQ(a.ui.UltimoStato(), "");
}

TEST_F(Allineamenti, OttimizzazioneFallitaChiudeLaFinestraELasciaIlModello) {
  AggiungiParete(m(), 1, {"7X", 2.5f, 0, 5, 0.3f});
  // The count now disagrees with floor 2, where no wall was added, and makes the optimisation
  // throw. The model must stay as it was, wrong count included, and the progress window must still
  // close once.
  m().Piani(2).NumPareti = 4;
  const Modello prima = m();
  EXPECT_THROW(OttimizzaAllineamenti(a.s()), ErroreRunTime);
  EXPECT_EQ(m(), prima);
  EXPECT_EQ(a.ui.Eventi(EventoUI::Tipo::AvanzamentoChiudi).size(), 1u);
}

TEST_F(Allineamenti, ElencoDegliAllineamenti) {
  const std::string file = a.s().PercorsoFiles + kFileElencoAllineamenti;
  EXPECT_EQ(MostraElencoAllineamenti(a.s()), "");
  EXPECT_FALSE(EsisteFile(file));

  AggiungiParete(m(), 1, {"10X", 0, 0});
  AggiungiParete(m(), 1, {"1X", 0, 0});
  AggiungiParete(m(), 2, {"2X", 0, 0});
  AggiungiParete(m(), 2, {"1X", 0, 0});
  AggiungiParete(m(), 2, {"12345678901X", 0, 0});
  AggiungiFondazione(m(), {"1X"});
  EXPECT_EQ(MostraElencoAllineamenti(a.s()), file);
  // Names are sorted by number, 2X before 10X, and padded to 10 columns; a longer one is neither
  // cut nor followed by a space. Foundations come first among the floors. The \xE8 is a single
  // byte for the accented e, and lines end in CR LF.
  const std::string atteso =
      "(In elenco: Nome allineamento - Piani ai quali \xE8 presente)\r\n"
      "\r\n"
      "Secondo X:\r\n"
      "1X        -Fond.-1-2\r\n"
      "2X        -2\r\n"
      "10X       -1\r\n"
      "12345678901X-2\r\n"
      "\r\n"
      "Secondo Y:\r\n"
      "nessun allineamento\r\n";
  EXPECT_EQ(test::LeggiByte(file), atteso);
}

}  // namespace
}  // namespace rasolt
