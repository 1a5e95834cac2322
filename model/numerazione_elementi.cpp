#include "model/numerazione_elementi.h"

#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "model/modello.h"
#include "model/riferimenti.h"
#include "platform/errori.h"

namespace rasolt {
namespace {

// The values the order looks at, taken once from each record.
struct Chiave {
  float xg, yg;
  bool lungoX;       // Lx >= Ly
  bool perX;         // along its alignment by Xg (text holding "X")
  const std::string* testo;
};

// A selection sort done through a tournament tree: at each position the first best of the
// remaining elements, found in O(log n), is exchanged with the one there. The result is the
// selection sort's, exchanges and ties included, without its quadratic cost. `batte(a, b)`
// tells whether element a strictly beats element b. Returns the elements in their new order.
template <class Batte>
std::vector<int> OrdinePerSelezione(std::vector<int> elementi, Batte batte) {
  const int n = static_cast<int>(elementi.size());
  if (n < 2) return elementi;
  int foglie = 1;
  while (foglie < n) foglie *= 2;
  std::vector<int> albero(static_cast<std::size_t>(2 * foglie), -1);  // positions; -1 none
  // Of two positions the lower wins unless the higher strictly beats it.
  auto migliore = [&](int a, int b) {
    if (a < 0) return b;
    if (b < 0) return a;
    return batte(elementi[static_cast<std::size_t>(b)], elementi[static_cast<std::size_t>(a)]) ? b : a;
  };
  auto ricalcola = [&](int nodo) {
    albero[static_cast<std::size_t>(nodo)] =
        migliore(albero[static_cast<std::size_t>(2 * nodo)], albero[static_cast<std::size_t>(2 * nodo + 1)]);
  };
  auto aggiorna = [&](int posizione, bool attiva) {
    int nodo = foglie + posizione;
    albero[static_cast<std::size_t>(nodo)] = attiva ? posizione : -1;
    for (nodo /= 2; nodo >= 1; nodo /= 2) ricalcola(nodo);
  };
  for (int p = 0; p < n; ++p) albero[static_cast<std::size_t>(foglie + p)] = p;
  for (int nodo = foglie - 1; nodo >= 1; --nodo) ricalcola(nodo);

  for (int p = 0; p < n - 1; ++p) {
    const int m = albero[1];
    if (m != p) std::swap(elementi[static_cast<std::size_t>(p)], elementi[static_cast<std::size_t>(m)]);
    aggiorna(p, false);
    if (m != p) aggiorna(m, true);
  }
  return elementi;
}

bool BatteGeometrico(const Chiave& a, const Chiave& b) {
  if (a.lungoX != b.lungoX) return a.lungoX;
  if (a.lungoX) return a.yg < b.yg || (a.yg == b.yg && a.xg < b.xg);
  return a.xg < b.xg || (a.xg == b.xg && a.yg < b.yg);
}

// The new order of the records described by `chiavi`: ordine[p] is the record that goes to p.
std::vector<int> NuovoOrdine(const std::vector<Chiave>& chiavi, int modo) {
  std::vector<int> tutti(chiavi.size());
  std::iota(tutti.begin(), tutti.end(), 0);
  auto k = [&](int e) -> const Chiave& { return chiavi[static_cast<std::size_t>(e)]; };
  if (modo == NumerazioneGeometrica)
    return OrdinePerSelezione(std::move(tutti), [&](int a, int b) { return BatteGeometrico(k(a), k(b)); });

  // Each alignment is sorted among the positions its records hold.
  std::map<std::string, std::vector<int>> gruppi;
  for (int e : tutti) gruppi[*k(e).testo].push_back(e);
  std::vector<int> ordine(chiavi.size());
  for (auto& [testo, posizioni] : gruppi) {
    const std::vector<int> ordinati = OrdinePerSelezione(posizioni, [&](int a, int b) {
      return k(a).perX ? k(a).xg < k(b).xg : k(a).yg < k(b).yg;
    });
    for (std::size_t i = 0; i < posizioni.size(); ++i)
      ordine[static_cast<std::size_t>(posizioni[i])] = ordinati[i];
  }
  return ordine;
}

template <class T>
Chiave ChiaveDi(const T& e) {
  return {e.Xg, e.Yg, e.Lx >= e.Ly, e.Allineamento.find('X') != std::string::npos, &e.Allineamento};
}

// Puts the records prima..prima+ordine.size()-1 of `v` in the new order.
template <class T>
void Riordina(Vettore<T>& v, int prima, const std::vector<int>& ordine) {
  std::vector<T> copia;
  copia.reserve(ordine.size());
  for (int e : ordine) copia.push_back(std::move(v(prima + e)));
  for (std::size_t p = 0; p < ordine.size(); ++p) v(prima + static_cast<int>(p)) = std::move(copia[p]);
}

}  // namespace

void NumeraElementi(Modello& modello, int piano, int modo) {
  if (modo != NumerazioneGeometrica && modo != NumerazioneAllineamenti)
    throw ErroreRunTime(ErrIndice, "modo " + std::to_string(modo));
  if (piano == 0) {
    std::vector<Chiave> chiavi;
    for (const Fondazione& f : modello.Fondazioni) chiavi.push_back(ChiaveDi(f));
    const std::vector<int> ordine = NuovoOrdine(chiavi, modo);
    Riordina(modello.Fondazioni, 1, ordine);
    return;
  }
  PreparaIndiciPareti(modello);
  if (piano < 1 || piano > modello.NumPiani()) throw ErroreRunTime(ErrIndice, "piano " + std::to_string(piano));
  const int prima = modello.Piani(piano).PrimaParete;
  const int n = modello.Piani(piano).NumPareti;
  std::vector<Chiave> chiavi;
  for (int i = 0; i < n; ++i) chiavi.push_back(ChiaveDi(modello.Pareti(prima + i)));
  const std::vector<int> ordine = NuovoOrdine(chiavi, modo);
  Riordina(modello.Pareti, prima, ordine);
  Riordina(modello.Interventi, prima, ordine);
  Riordina(modello.Rinforzi, prima, ordine);

  std::vector<int> nuovoNumero(static_cast<std::size_t>(n));
  std::vector<Parete*> pareti;
  for (int p = 0; p < n; ++p) {
    nuovoNumero[static_cast<std::size_t>(ordine[static_cast<std::size_t>(p)])] = p + 1;
    pareti.push_back(&modello.Pareti(prima + p));
  }
  RiportaRiferimenti(pareti, nuovoNumero);
}

}  // namespace rasolt
