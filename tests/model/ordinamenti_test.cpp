/*
 * Checks the in-place sorts and the reversal of Vettore arrays, whose positions count from 1.
 * Small hand-made cases pin exact results, including the order in which equal keys come out.
 * Generated series go through a plain quicksort and through the library routine, and keys and
 * carried arrays must then agree element for element, equal keys included. The remaining tests
 * bound the number of comparisons, take indices past the 16-bit range and pass counts that are
 * shorter or longer than the arrays.
 */
#include "model/ordinamenti.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/errori.h"

namespace rasolt {
namespace {

// The quicksort as the program has always done it, kept plain to check the fast one against:
// a stack of Int(ln n / ln 2) + 1 frames, the last element as pivot, scans that turn at each
// exchange, the larger part put aside. Positions are 1..n; `fuori(i, j)` tells whether the
// elements at i and j are out of order.
void QuicksortDiRiferimento(int n, const std::function<bool(int, int)>& fuori,
                            const std::function<void(int, int)>& scambia) {
  // n must be at least 1, since log(0) has no usable value. For n = 400 the quotient is about
  // 8.64, which gives 8 + 1 = 9 frames; at() below throws if a changed push rule ever needed more.
  const int frame = static_cast<int>(std::floor(std::log(n) / std::log(2))) + 1;
  std::vector<std::pair<int, int>> pila(static_cast<std::size_t>(frame));
  int cima = 0;
  pila.at(cima++) = {1, n};
  while (cima > 0) {
    auto [basso, alto] = pila.at(--cima);
    while (basso < alto) {
      // The pivot starts at j and moves with each exchange: while avanti holds it sits at j and i
      // advances, otherwise it sits at i and j retreats. With {3, 1, 2} ascending, positions 1 and
      // 3 are exchanged, giving {2, 1, 3}, then 1 and 2, giving {1, 2, 3}, and the pivot stops at
      // 2.
      int i = basso, j = alto;
      bool avanti = true;
      while (i < j) {
        if (fuori(i, j)) {
          scambia(i, j);
          avanti = !avanti;
        }
        if (avanti)
          ++i;
        else
          --j;
      }
      const int p = i;
      // The smaller part is sorted at once and the larger one waits, so each waiting range leaves
      // less than half of the elements to work on and the stack stays logarithmic. On equal sizes
      // the left part waits. A part of one element is already in order and is not pushed.
      if (p - basso < alto - p) {
        if (alto - p >= 2) pila.at(cima++) = {p + 1, alto};
        alto = p - 1;
      } else {
        if (p - basso >= 2) pila.at(cima++) = {basso, p - 1};
        basso = p + 1;
      }
    }
  }
}

template <class T>
Vettore<T> Da(const std::vector<T>& v) {
  Vettore<T> r;
  r.Dati() = v;
  return r;
}

// Identity permutation 1..n. Carried through the reference sort it becomes the expected index
// array, where entry p names the original position of the element now at p.
std::vector<int32_t> Uno(int n) {
  std::vector<int32_t> v(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = i + 1;
  return v;
}

template <class T>
void ScambiaA(std::vector<T>& v, int a, int b) {
  std::swap(v[static_cast<std::size_t>(a - 1)], v[static_cast<std::size_t>(b - 1)]);
}

// Key arrays of the shapes that matter: random with few or many distinct values, ascending,
// descending, all equal, organ pipe, sawtooth.
std::vector<std::vector<float>> Serie(std::mt19937& caso) {
  std::vector<std::vector<float>> serie;
  // The shape follows from k % 8; remainders 0 and 7 keep the random values. The generator is
  // drawn from for every shape, even where the values are then overwritten, so the series depend
  // on the seed and on this order of draws.
  for (int k = 0; k < 300; ++k) {
    const int n = std::uniform_int_distribution<int>(1, 400)(caso);
    // The keys can take valori + 1 values: near 1 almost all are duplicates, near 2n duplicates
    // are much rarer. Dividing by 4 is exact in binary, so rounding cannot make or break equality.
    const int valori = std::uniform_int_distribution<int>(1, 2 * n)(caso);
    std::vector<float> v(static_cast<std::size_t>(n));
    for (auto& x : v) x = static_cast<float>(std::uniform_int_distribution<int>(0, valori)(caso)) / 4;
    switch (k % 8) {
      case 1: std::sort(v.begin(), v.end()); break;
      case 2: std::sort(v.rbegin(), v.rend()); break;
      case 3: std::fill(v.begin(), v.end(), 1.5f); break;
      case 4:
        // For n = 6 this gives 0, 1, 2, 3, 2, 1.
        for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = static_cast<float>(std::min(i, n - i));
        break;
      case 5:
        for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = static_cast<float>(i % 7);
        break;
      // Sorted except for its two ends, which are exchanged; with n of 1 or 2 the series is left
      // sorted.
      case 6:
        std::sort(v.begin(), v.end());
        if (n > 2) std::swap(v.front(), v.back());
        break;
      default: break;
    }
    serie.push_back(v);
  }
  return serie;
}

TEST(Ordinamenti, ExamplesOfTheQuicksortWithIndices) {
  Vettore<float> k = Vettore<float>::Di({3, 1, 2});
  Vettore<int32_t> indici;
  OrdinaRapidoConIndici(3, k, false, indici);
  EXPECT_EQ(k.Dati(), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(indici.Dati(), (std::vector<int32_t>{2, 3, 1}));

  k = Vettore<float>::Di({3, 1, 2});
  // indici still holds the result of the first call, so a correct answer here needs the routine to
  // restart it from 1..n.
  OrdinaRapidoConIndici(3, k, true, indici);
  EXPECT_EQ(k.Dati(), (std::vector<float>{3, 2, 1}));
  EXPECT_EQ(indici.Dati(), (std::vector<int32_t>{1, 3, 2}));
}

TEST(Ordinamenti, SelectionTakesTheFirstOfEqualBestElements) {
  Vettore<int16_t> k = Vettore<int16_t>::Di({2, 1, 1});
  Vettore<int32_t> indici;
  // The first pass picks the 1 at position 2 and exchanges it with the 2, giving indices {2, 1,
  // 3}; the second picks the 1 at position 3. Had the last of the equal elements been taken, the
  // indices would come out as {3, 2, 1}.
  OrdinaPerSelezione(3, k, false, indici);
  EXPECT_EQ(indici.Dati(), (std::vector<int32_t>{2, 3, 1}));
  EXPECT_EQ(k.Dati(), (std::vector<int16_t>{1, 1, 2}));

  // Not stable: the exchange of 3 with the first 1 carries it past the second 3.
  Vettore<int16_t> d = Vettore<int16_t>::Di({3, 3, 5, 1});
  // The first pass exchanges the 5 at position 3 with the 3 at position 1, so original element 1
  // lands behind element 2; the later passes move nothing.
  OrdinaPerSelezione(4, d, true, indici);
  EXPECT_EQ(d.Dati(), (std::vector<int16_t>{5, 3, 3, 1}));
  EXPECT_EQ(indici.Dati(), (std::vector<int32_t>{3, 2, 1, 4}));
}

TEST(Ordinamenti, DoubleSelectionBreaksTiesOnTheSecondKey) {
  Vettore<std::string> primarie = Vettore<std::string>::Di({"B", "A", "B", "A", "a"});
  Vettore<float> secondarie = Vettore<float>::Di({2, 9, 1, 3, 0});
  Vettore<int32_t> indici;
  // Texts compare by character code, so "a" follows "B". The two A rows have second keys 9 and 3
  // and come out as original rows 4 and 2.
  OrdinaPerSelezioneDoppia(5, primarie, secondarie, false, indici);
  EXPECT_EQ(primarie.Dati(), (std::vector<std::string>{"A", "A", "B", "B", "a"}));
  EXPECT_EQ(secondarie.Dati(), (std::vector<float>{3, 9, 1, 2, 0}));
  EXPECT_EQ(indici.Dati(), (std::vector<int32_t>{4, 2, 3, 1, 5}));

  OrdinaPerSelezioneDoppia(5, primarie, secondarie, true, indici);
  EXPECT_EQ(primarie.Dati(), (std::vector<std::string>{"a", "B", "B", "A", "A"}));
  EXPECT_EQ(secondarie.Dati(), (std::vector<float>{0, 2, 1, 9, 3}));
}

TEST(Ordinamenti, CoordinatesOrderByXThenY) {
  Vettore<float> x = Vettore<float>::Di({1, 0, 1}), y = Vettore<float>::Di({5, 2, 0});
  Vettore<int32_t> indici;
  OrdinaRapidoPerCoordinate(3, x, y, false, indici);
  EXPECT_EQ(x.Dati(), (std::vector<float>{0, 1, 1}));
  EXPECT_EQ(y.Dati(), (std::vector<float>{2, 0, 5}));
  EXPECT_EQ(indici.Dati(), (std::vector<int32_t>{2, 3, 1}));

  OrdinaRapidoPerCoordinate(3, x, y, true, indici);
  EXPECT_EQ(x.Dati(), (std::vector<float>{1, 1, 0}));
  EXPECT_EQ(y.Dati(), (std::vector<float>{5, 0, 2}));
}

TEST(Ordinamenti, TextKeysCompareAsTexts) {
  Vettore<std::string> k = Vettore<std::string>::Di({"b", "10", "a", "B", "9", "\xC3\xA0"});
  Vettore<int32_t> associati = Vettore<int32_t>::Di({1, 2, 3, 4, 5, 6});
  // "10" comes before "9" because '1' is below '9'; no numeric reading takes place. The key
  // starting with byte C3 has to come last, which holds only if bytes are compared as unsigned.
  OrdinaRapidoVarianti(6, k, associati, false);
  EXPECT_EQ(k.Dati(), (std::vector<std::string>{"10", "9", "B", "a", "b", "\xC3\xA0"}));
  EXPECT_EQ(associati.Dati(), (std::vector<int32_t>{2, 5, 4, 3, 1, 6}));
}

// Every quicksort gives exactly the permutation of the plain algorithm, equal keys included,
// with whatever it carries, on random data, sorted and reversed runs and long runs of equals.
TEST(Ordinamenti, QuicksortsMatchThePlainAlgorithmElementForElement) {
  std::mt19937 caso(20120401);
  for (const auto& chiavi : Serie(caso)) {
    const int n = static_cast<int>(chiavi.size());
    for (bool decrescente : {false, true}) {
      // Builds the out-of-order test for one key array. The inner lambda keeps a reference to that
      // array and so sees each exchange as it is made; it must be given the same array that the
      // exchange lambda changes. Equal keys are not out of order in either direction.
      auto fuori = [&](const std::vector<float>& k) {
        return [&k, decrescente](int i, int j) {
          const float a = k[static_cast<std::size_t>(i - 1)], b = k[static_cast<std::size_t>(j - 1)];
          return decrescente ? a < b : a > b;
        };
      };
      SCOPED_TRACE(testing::Message() << "n " << n << (decrescente ? " decrescente" : " crescente"));

      // With indices.
      std::vector<float> rk = chiavi;
      std::vector<int32_t> ri = Uno(n);
      QuicksortDiRiferimento(n, fuori(rk), [&](int a, int b) { ScambiaA(rk, a, b); ScambiaA(ri, a, b); });
      Vettore<float> k = Da(chiavi);
      Vettore<int32_t> indici;
      OrdinaRapidoConIndici(n, k, decrescente, indici);
      ASSERT_EQ(k.Dati(), rk);
      ASSERT_EQ(indici.Dati(), ri);

      // With two carried arrays in the caller's order.
      std::vector<float> rs(chiavi.size());
      std::vector<int16_t> rn(chiavi.size());
      for (int i = 0; i < n; ++i) {
        // The carried values are all different, so one that travelled with the wrong key shows up
        // even among equal keys. n is at most 400, well inside int16_t.
        rs[static_cast<std::size_t>(i)] = static_cast<float>(i) * 0.5f;
        rn[static_cast<std::size_t>(i)] = static_cast<int16_t>(n - i);
      }
      // The inputs of the tested routine are copied before the reference sort, which rearranges rs
      // and rn into the expected results.
      Vettore<float> k2 = Da(chiavi), s = Da(rs);
      Vettore<int16_t> interi = Da(rn);
      rk = chiavi;
      QuicksortDiRiferimento(n, fuori(rk), [&](int a, int b) {
        ScambiaA(rk, a, b);
        ScambiaA(rs, a, b);
        ScambiaA(rn, a, b);
      });
      OrdinaRapidoConAssociati(n, k2, s, interi, decrescente);
      ASSERT_EQ(k2.Dati(), rk);
      ASSERT_EQ(s.Dati(), rs);
      ASSERT_EQ(interi.Dati(), rn);

      // Texts carried along numeric keys.
      std::vector<std::string> rt(chiavi.size());
      for (int i = 0; i < n; ++i) rt[static_cast<std::size_t>(i)] = "e" + std::to_string(i + 1);
      Vettore<float> k3 = Da(chiavi);
      Vettore<std::string> testi = Da(rt);
      rk = chiavi;
      QuicksortDiRiferimento(n, fuori(rk), [&](int a, int b) { ScambiaA(rk, a, b); ScambiaA(rt, a, b); });
      OrdinaRapidoVarianti(n, k3, testi, decrescente);
      ASSERT_EQ(k3.Dati(), rk);
      ASSERT_EQ(testi.Dati(), rt);

      // Points: the keys as X and a coarse Y, so equal points are common too.
      std::vector<float> rx = chiavi, ry(chiavi.size());
      for (int i = 0; i < n; ++i) ry[static_cast<std::size_t>(i)] = static_cast<float>((i * 7) % 3);
      Vettore<float> vx = Da(rx), vy = Da(ry);
      std::vector<int32_t> rp = Uno(n);
      QuicksortDiRiferimento(
          n,
          [&](int i, int j) {
            const auto a = static_cast<std::size_t>(i - 1), b = static_cast<std::size_t>(j - 1);
            if (decrescente) return rx[a] < rx[b] || (rx[a] == rx[b] && ry[a] < ry[b]);
            return rx[a] > rx[b] || (rx[a] == rx[b] && ry[a] > ry[b]);
          },
          [&](int a, int b) {
            ScambiaA(rx, a, b);
            ScambiaA(ry, a, b);
            ScambiaA(rp, a, b);
          });
      OrdinaRapidoPerCoordinate(n, vx, vy, decrescente, indici);
      ASSERT_EQ(vx.Dati(), rx);
      ASSERT_EQ(vy.Dati(), ry);
      ASSERT_EQ(indici.Dati(), rp);
    }
  }
}

// The search-tree partition on its own, from the first level on, on the same shapes.
TEST(Ordinamenti, TreePartitionMakesTheSameExchangesAsTheScan) {
  std::mt19937 caso(7);
  for (const auto& chiavi : Serie(caso)) {
    const int n = static_cast<int>(chiavi.size());
    for (bool decrescente : {false, true}) {
      std::vector<float> rk = chiavi, k = chiavi;
      std::vector<int32_t> ri = Uno(n), ki = Uno(n);
      QuicksortDiRiferimento(
          n,
          [&](int i, int j) {
            const float a = rk[static_cast<std::size_t>(i - 1)], b = rk[static_cast<std::size_t>(j - 1)];
            return decrescente ? a < b : a > b;
          },
          [&](int a, int b) { ScambiaA(rk, a, b); ScambiaA(ri, a, b); });
      std::vector<std::pair<int, int>> scambi;
      // The routine asks whether a comes strictly before b, the reverse question of the reference:
      // (i, j) out of order is the same as j before i. Equal keys answer no to both.
      ordinamento::OrdinaRapido(
          n,
          [&](int32_t a, int32_t b) {
            const float x = k[static_cast<std::size_t>(a - 1)], y = k[static_cast<std::size_t>(b - 1)];
            return decrescente ? x > y : x < y;
          },
          [&](int32_t a, int32_t b) { ScambiaA(k, a, b); ScambiaA(ki, a, b); },
          0);
      ASSERT_EQ(k, rk) << n;
      ASSERT_EQ(ki, ri) << n;
    }
  }
}

// Sorted, reversed and all-equal keys, which make the plain algorithm quadratic, take a number
// of comparisons near n log n.
TEST(Ordinamenti, QuicksortIsNotQuadraticOnSortedReversedOrEqualKeys) {
  const int n = 20000;
  // With n = 20000, log2(n) is about 14.29 and the limit about 11.4 million comparisons. The plain
  // algorithm makes n(n - 1) / 2, about 200 million, on ascending keys.
  const double limite = 40.0 * n * std::log2(n);  // n^2 / 2 is twenty times as much
  std::vector<std::vector<float>> serie(4, std::vector<float>(n));
  for (int i = 0; i < n; ++i) {
    serie[0][static_cast<std::size_t>(i)] = static_cast<float>(i);
    serie[1][static_cast<std::size_t>(i)] = static_cast<float>(n - i);
    serie[2][static_cast<std::size_t>(i)] = 3;
    serie[3][static_cast<std::size_t>(i)] = static_cast<float>(std::min(i, n - i));
  }
  for (std::size_t s = 0; s < serie.size(); ++s) {
    for (bool decrescente : {false, true}) {
      std::vector<float> k = serie[s];
      long long confronti = 0;
      auto prima = [&](int32_t a, int32_t b) {
        ++confronti;
        const float x = k[static_cast<std::size_t>(a - 1)], y = k[static_cast<std::size_t>(b - 1)];
        return decrescente ? x > y : x < y;
      };
      ordinamento::OrdinaRapido(n, prima, [&](int32_t a, int32_t b) { ScambiaA(k, a, b); });
      EXPECT_LT(static_cast<double>(confronti), limite) << "serie " << s << (decrescente ? " decrescente" : "");
      EXPECT_TRUE(decrescente ? std::is_sorted(k.rbegin(), k.rend()) : std::is_sorted(k.begin(), k.end()));
    }
  }
}

TEST(Ordinamenti, IndicesHoldCountsBeyondSixteenBits) {
  // 40000 is beyond 32767, the largest int16_t. The keys ascend and are sorted descending, so
  // original position 40000 has to appear as the first index.
  const int n = 40000;
  Vettore<float> k(n);
  for (int i = 1; i <= n; ++i) k(i) = static_cast<float>(i);
  Vettore<int32_t> indici;
  OrdinaRapidoConIndici(n, k, true, indici);
  EXPECT_EQ(indici(1), n);
  EXPECT_EQ(indici(n), 1);
  EXPECT_EQ(k(1), static_cast<float>(n));
}

TEST(Ordinamenti, ShortArraysRaiseError9AndStayAsTheyWere) {
  Vettore<float> k = Vettore<float>::Di({3, 1, 2}), s = Vettore<float>::Di({1, 2});
  Vettore<int16_t> interi = Vettore<int16_t>::Di({1, 2, 3});
  Vettore<int32_t> indici;
  // Gives the number of the run-time error that f raises, or 0 when it raises none; an exception
  // of another type passes through and fails the test.
  auto numero = [](auto&& f) {
    try {
      f();
    } catch (const ErroreRunTime& e) {
      return e.Numero();
    }
    return 0;
  };
  // Each call asks for more elements than one of its arrays has, such as 4 of the 3 in k or 3 of
  // the 2 in s. k is unsorted, so an exchange made before the size check would show in the
  // comparison below.
  EXPECT_EQ(numero([&] { OrdinaRapidoConIndici(4, k, false, indici); }), ErrIndice);
  EXPECT_EQ(numero([&] { OrdinaRapidoConAssociati(3, k, s, interi, false); }), ErrIndice);
  EXPECT_EQ(numero([&] { OrdinaPerSelezioneDoppia(3, k, s, false, indici); }), ErrIndice);
  EXPECT_EQ(numero([&] { InvertiVettore(5, k); }), ErrIndice);
  EXPECT_EQ(k.Dati(), (std::vector<float>{3, 1, 2}));
  EXPECT_EQ(s.Dati(), (std::vector<float>{1, 2}));
}

TEST(Ordinamenti, PartialCountsAndShortCountsTouchOnlyTheirElements) {
  Vettore<float> k = Vettore<float>::Di({3, 1, 2, 0});
  Vettore<int32_t> indici = Vettore<int32_t>::Di({9, 9, 9, 9, 9});
  // The key 0 at position 4 is smaller than the others and would move to the front if the count
  // were ignored. indici is longer than n and keeps both its size and its last two entries.
  OrdinaRapidoConIndici(3, k, false, indici);
  EXPECT_EQ(k.Dati(), (std::vector<float>{1, 2, 3, 0}));
  EXPECT_EQ(indici.Dati(), (std::vector<int32_t>{2, 3, 1, 9, 9}));

  // The second key is the smaller one, so touching it with n = 1 would be seen. The empty index
  // array grows to exactly n entries, none for n = 0.
  for (int n : {0, 1}) {
    Vettore<float> uno = Vettore<float>::Di({5, 4});
    Vettore<int32_t> ix;
    OrdinaRapidoConIndici(n, uno, false, ix);
    EXPECT_EQ(uno.Dati(), (std::vector<float>{5, 4}));
    EXPECT_EQ(ix.Conteggio(), n);
  }
}

TEST(Ordinamenti, InvertiVettoreReversesTheFirstNElements) {
  Vettore<std::string> v = Vettore<std::string>::Di({"a", "b", "c", "d", "e"});
  InvertiVettore(4, v);
  EXPECT_EQ(v.Dati(), (std::vector<std::string>{"d", "c", "b", "a", "e"}));
  InvertiVettore(5, v);
  EXPECT_EQ(v.Dati(), (std::vector<std::string>{"e", "a", "b", "c", "d"}));
  InvertiVettore(0, v);
  EXPECT_EQ(v.Dati().front(), "e");
}

}  // namespace
}  // namespace rasolt
