#pragma once
// Sorts of 1-based arrays in place, carrying further arrays along: selection sorts on one or two
// keys and the quicksorts that order walls, foundations and result lists. Keys are any type with
// < and == (numbers compare as numbers, texts as texts); index arrays are filled with 1..n first
// and tell where each element came from.
#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/errori.h"
#include "platform/vettore.h"

namespace rasolt {

namespace ordinamento {

// An array shorter than the count to sort raises error 9 before anything is moved.
template <class T>
void ControllaLunghezza(const Vettore<T>& v, int32_t n) {
  if (n > v.Fine()) throw ErroreRunTime(ErrIndice, std::to_string(n));
}

// Fills 1..n, growing the array when it is shorter.
inline void PreparaIndici(Vettore<int32_t>& indici, int32_t n) {
  if (indici.Fine() < n) indici.RidimensionaMantieni(n);
  for (int32_t p = 1; p <= n; ++p) indici(p) = p;
}

template <class T>
void ScambiaElementi(std::vector<T>& v, int32_t a, int32_t b) {
  using std::swap;
  swap(v[static_cast<std::size_t>(a - 1)], v[static_cast<std::size_t>(b - 1)]);
}

// Selection over positions 1..n: each position p takes the first best element of p..n.
// `migliore(e, m)` tells whether the element at e strictly beats the one at m.
template <class Migliore, class Scambia>
void OrdinaSelezione(int32_t n, Migliore migliore, Scambia scambia) {
  for (int32_t p = 1; p <= n; ++p) {
    int32_t m = p;
    for (int32_t e = p + 1; e <= n; ++e)
      if (migliore(e, m)) m = e;
    if (m != p) scambia(p, m);
  }
}

// The quicksort's partition of basso..alto: the last element is the pivot; a forward scan (pivot
// on the right) and a backward scan (pivot on the left) alternate, every out-of-order pair with
// the pivot is exchanged and the scan turns; equal elements never move. Returns the pivot's place.
// `prima(a, b)` tells whether the element at a must stand before the one at b.
template <class Prima, class Scambia>
int32_t Partiziona(int32_t basso, int32_t alto, Prima& prima, Scambia& scambia) {
  int32_t i = basso, j = alto;
  bool avanti = true;
  while (i < j) {
    if (prima(j, i)) {
      scambia(i, j);
      avanti = !avanti;
    }
    if (avanti)
      ++i;
    else
      --j;
  }
  return i;
}

// The same partition, finding each exchange through a search tree over the range instead of
// scanning: the elements the scans pass over are only compared, never moved, so skipping them
// leaves every exchange, and so the result, as it was. A partition costs O((exchanges + 1) log n),
// which keeps sorted, reversed and equal runs from going quadratic.
template <class Prima, class Scambia>
class AlberoPartizione {
 public:
  AlberoPartizione(int32_t basso, int32_t alto, Prima& prima, Scambia& scambia)
      : basso_(basso), prima_(prima), scambia_(scambia) {
    const int64_t conteggio = static_cast<int64_t>(alto) - basso + 1;
    while (foglie_ < conteggio) foglie_ *= 2;
    massimo_.assign(static_cast<std::size_t>(2 * foglie_), -1);
    minimo_.assign(static_cast<std::size_t>(2 * foglie_), -1);
    for (int32_t p = basso; p <= alto; ++p) {
      const auto foglia = static_cast<std::size_t>(foglie_ + (p - basso));
      massimo_[foglia] = minimo_[foglia] = p;
    }
    for (int64_t nodo = foglie_ - 1; nodo >= 1; --nodo) Ricalcola(nodo);
  }

  int32_t Partiziona(int32_t i, int32_t j) {
    for (;;) {
      int32_t k = Primo(i, j - 1, j);  // pivot at j: the first element that must follow it
      if (k < 0) return j;
      ScambiaEAggiorna(k, j);
      i = k;
      --j;
      k = Ultimo(i + 1, j, i);  // pivot at i: the last element that must precede it
      if (k < 0) return i;
      ScambiaEAggiorna(i, k);
      j = k;
      ++i;
    }
  }

 private:
  // Nodes hold the position of the largest and of the smallest element below them (-1 for none).
  int32_t Maggiore(int32_t a, int32_t b) const {
    if (a < 0) return b;
    if (b < 0) return a;
    return prima_(a, b) ? b : a;
  }
  int32_t Minore(int32_t a, int32_t b) const {
    if (a < 0) return b;
    if (b < 0) return a;
    return prima_(b, a) ? b : a;
  }
  void Ricalcola(int64_t nodo) {
    const auto k = static_cast<std::size_t>(nodo);
    massimo_[k] = Maggiore(massimo_[2 * k], massimo_[2 * k + 1]);
    minimo_[k] = Minore(minimo_[2 * k], minimo_[2 * k + 1]);
  }
  void Aggiorna(int32_t p) {
    for (int64_t nodo = (foglie_ + (p - basso_)) / 2; nodo >= 1; nodo /= 2) Ricalcola(nodo);
  }
  void ScambiaEAggiorna(int32_t a, int32_t b) {
    scambia_(a, b);
    Aggiorna(a);
    Aggiorna(b);
  }

  int32_t Primo(int32_t l, int32_t r, int32_t perno) const {
    if (l > r) return -1;
    return CercaPrimo(1, basso_, static_cast<int64_t>(basso_) + foglie_ - 1, l, r, perno);
  }
  int32_t Ultimo(int32_t l, int32_t r, int32_t perno) const {
    if (l > r) return -1;
    return CercaUltimo(1, basso_, static_cast<int64_t>(basso_) + foglie_ - 1, l, r, perno);
  }
  int32_t CercaPrimo(int64_t nodo, int64_t nl, int64_t nr, int32_t l, int32_t r, int32_t perno) const {
    if (nr < l || nl > r) return -1;
    if (l <= nl && nr <= r) {
      const int32_t m = massimo_[static_cast<std::size_t>(nodo)];
      if (m < 0 || !prima_(perno, m)) return -1;
      if (nl == nr) return m;
    }
    const int64_t meta = nl + (nr - nl) / 2;
    const int32_t k = CercaPrimo(2 * nodo, nl, meta, l, r, perno);
    return k >= 0 ? k : CercaPrimo(2 * nodo + 1, meta + 1, nr, l, r, perno);
  }
  int32_t CercaUltimo(int64_t nodo, int64_t nl, int64_t nr, int32_t l, int32_t r, int32_t perno) const {
    if (nr < l || nl > r) return -1;
    if (l <= nl && nr <= r) {
      const int32_t m = minimo_[static_cast<std::size_t>(nodo)];
      if (m < 0 || !prima_(m, perno)) return -1;
      if (nl == nr) return m;
    }
    const int64_t meta = nl + (nr - nl) / 2;
    const int32_t k = CercaUltimo(2 * nodo + 1, meta + 1, nr, l, r, perno);
    return k >= 0 ? k : CercaUltimo(2 * nodo, nl, meta, l, r, perno);
  }

  int32_t basso_;
  int64_t foglie_ = 1;
  Prima& prima_;
  Scambia& scambia_;
  std::vector<int32_t> massimo_, minimo_;
};

// Ranges not above this length are always partitioned by scanning.
inline constexpr int32_t kTrattoBreve = 16;

// Partitions the range and goes on with its two parts: the larger is put aside on a stack when it
// has at least two elements, the smaller is partitioned next (the right part is put aside when the
// left one is the smaller). Each range is sorted on its own, so the order does not change results.
// `profondo(basso, alto, profondita)` may take over a whole range, returning true.
template <class Partizione, class Profondo>
void Suddividi(int32_t basso, int32_t alto, Partizione partiziona, Profondo profondo) {
  struct Tratto {
    int32_t basso, alto, profondita;
  };
  std::vector<Tratto> pila{{basso, alto, 0}};
  while (!pila.empty()) {
    Tratto t = pila.back();
    pila.pop_back();
    while (t.basso < t.alto) {
      if (profondo(t.basso, t.alto, t.profondita)) break;
      const int32_t p = partiziona(t.basso, t.alto);
      ++t.profondita;
      if (p - t.basso < t.alto - p) {
        if (t.alto - p >= 2) pila.push_back({p + 1, t.alto, t.profondita});
        t.alto = p - 1;
      } else {
        if (p - t.basso >= 2) pila.push_back({t.basso, p - 1, t.profondita});
        t.basso = p + 1;
      }
    }
  }
}

// The quicksort of positions 1..n. A range still unsorted after `limite` levels of partitions is
// finished through the search tree, with the same exchanges; a negative limit takes the usual one.
template <class Prima, class Scambia>
void OrdinaRapido(int32_t n, Prima prima, Scambia scambia, int32_t limite = -1) {
  if (n < 2) return;
  if (limite < 0) limite = 2 * (static_cast<int32_t>(std::bit_width(static_cast<uint32_t>(n))) - 1);
  auto perScansione = [&](int32_t basso, int32_t alto) { return Partiziona(basso, alto, prima, scambia); };
  auto conAlbero = [&](int32_t basso, int32_t alto, int32_t profondita) {
    if (profondita < limite || alto - basso + 1 <= kTrattoBreve) return false;
    AlberoPartizione<Prima, Scambia> albero(basso, alto, prima, scambia);
    Suddividi(basso, alto, [&](int32_t b, int32_t a) { return albero.Partiziona(b, a); },
              [](int32_t, int32_t, int32_t) { return false; });
    return true;
  };
  Suddividi(1, n, perScansione, conAlbero);
}

// Runs `ordina` with the order of one key array, ascending or descending.
template <class K, class Ordina>
void ConOrdineChiave(const std::vector<K>& k, bool decrescente, Ordina ordina) {
  auto v = [&](int32_t p) -> const K& { return k[static_cast<std::size_t>(p - 1)]; };
  if (decrescente)
    ordina([&](int32_t a, int32_t b) { return v(b) < v(a); });
  else
    ordina([&](int32_t a, int32_t b) { return v(a) < v(b); });
}

// Runs `ordina` with the order of two key arrays, the first and then the second among equal
// firsts, ascending or descending.
template <class K1, class K2, class Ordina>
void ConOrdineDueChiavi(const std::vector<K1>& k1, const std::vector<K2>& k2, bool decrescente, Ordina ordina) {
  auto crescente = [&](int32_t a, int32_t b) {
    const auto i = static_cast<std::size_t>(a - 1), j = static_cast<std::size_t>(b - 1);
    return k1[i] < k1[j] || (k1[i] == k1[j] && k2[i] < k2[j]);
  };
  if (decrescente)
    ordina([&](int32_t a, int32_t b) { return crescente(b, a); });
  else
    ordina(crescente);
}

// Exchanges two positions in each of the arrays, so that they keep following each other.
template <class... T>
auto ScambiaInsieme(std::vector<T>&... v) {
  return [&v...](int32_t a, int32_t b) { (ScambiaElementi(v, a, b), ...); };
}

}  // namespace ordinamento

// Selection sort of chiavi(1..n); indici is filled with 1..n and follows the keys. The first of
// equal best elements wins each place; the sort is not stable.
template <class K>
void OrdinaPerSelezione(int32_t n, Vettore<K>& chiavi, bool decrescente, Vettore<int32_t>& indici) {
  ordinamento::ControllaLunghezza(chiavi, n);
  ordinamento::PreparaIndici(indici, n);
  auto scambia = ordinamento::ScambiaInsieme(chiavi.Dati(), indici.Dati());
  ordinamento::ConOrdineChiave(chiavi.Dati(), decrescente,
                               [&](auto prima) { ordinamento::OrdinaSelezione(n, prima, scambia); });
}

// Selection sort on two keys: the primary, then the secondary among equal primaries.
template <class K1, class K2>
void OrdinaPerSelezioneDoppia(int32_t n, Vettore<K1>& primarie, Vettore<K2>& secondarie, bool decrescente,
                              Vettore<int32_t>& indici) {
  ordinamento::ControllaLunghezza(primarie, n);
  ordinamento::ControllaLunghezza(secondarie, n);
  ordinamento::PreparaIndici(indici, n);
  auto scambia = ordinamento::ScambiaInsieme(primarie.Dati(), secondarie.Dati(), indici.Dati());
  ordinamento::ConOrdineDueChiavi(primarie.Dati(), secondarie.Dati(), decrescente,
                                  [&](auto prima) { ordinamento::OrdinaSelezione(n, prima, scambia); });
}

// Quicksort of chiavi(1..n); indici is filled with 1..n and follows the keys.
template <class K>
void OrdinaRapidoConIndici(int32_t n, Vettore<K>& chiavi, bool decrescente, Vettore<int32_t>& indici) {
  ordinamento::ControllaLunghezza(chiavi, n);
  ordinamento::PreparaIndici(indici, n);
  auto scambia = ordinamento::ScambiaInsieme(chiavi.Dati(), indici.Dati());
  ordinamento::ConOrdineChiave(chiavi.Dati(), decrescente,
                               [&](auto prima) { ordinamento::OrdinaRapido(n, prima, scambia); });
}

// Quicksort of chiavi(1..n) carrying secondo and interi as the caller gave them.
template <class K, class A, class B>
void OrdinaRapidoConAssociati(int32_t n, Vettore<K>& chiavi, Vettore<A>& secondo, Vettore<B>& interi,
                              bool decrescente) {
  ordinamento::ControllaLunghezza(chiavi, n);
  ordinamento::ControllaLunghezza(secondo, n);
  ordinamento::ControllaLunghezza(interi, n);
  auto scambia = ordinamento::ScambiaInsieme(chiavi.Dati(), secondo.Dati(), interi.Dati());
  ordinamento::ConOrdineChiave(chiavi.Dati(), decrescente,
                               [&](auto prima) { ordinamento::OrdinaRapido(n, prima, scambia); });
}

// Quicksort of chiavi(1..n) carrying secondo.
template <class K, class A>
void OrdinaRapidoVarianti(int32_t n, Vettore<K>& chiavi, Vettore<A>& secondo, bool decrescente) {
  ordinamento::ControllaLunghezza(chiavi, n);
  ordinamento::ControllaLunghezza(secondo, n);
  auto scambia = ordinamento::ScambiaInsieme(chiavi.Dati(), secondo.Dati());
  ordinamento::ConOrdineChiave(chiavi.Dati(), decrescente,
                               [&](auto prima) { ordinamento::OrdinaRapido(n, prima, scambia); });
}

// Quicksort of points by X, then Y among equal X; indici is filled with 1..n and follows them.
template <class KX, class KY>
void OrdinaRapidoPerCoordinate(int32_t n, Vettore<KX>& x, Vettore<KY>& y, bool decrescente,
                               Vettore<int32_t>& indici) {
  ordinamento::ControllaLunghezza(x, n);
  ordinamento::ControllaLunghezza(y, n);
  ordinamento::PreparaIndici(indici, n);
  auto scambia = ordinamento::ScambiaInsieme(x.Dati(), y.Dati(), indici.Dati());
  ordinamento::ConOrdineDueChiavi(x.Dati(), y.Dati(), decrescente,
                                  [&](auto prima) { ordinamento::OrdinaRapido(n, prima, scambia); });
}

// Reverses elements 1..n in place.
template <class T>
void InvertiVettore(int32_t n, Vettore<T>& v) {
  ordinamento::ControllaLunghezza(v, n);
  for (int32_t a = 1, b = n; a < b; ++a, --b) ordinamento::ScambiaElementi(v.Dati(), a, b);
}

}  // namespace rasolt
