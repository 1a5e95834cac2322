#pragma once
// Arrays with a fixed lower bound (1 for the model's arrays, 0 for the floors), checked on every
// access: an index outside the bounds raises run-time error 9 (ErroreIndice) instead of touching
// memory.
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/errori.h"

namespace rasolt {

// std::vector<bool> packs its flags into bits and hands out proxies instead of references;
// a flag array keeps one whole bool per element so that operator() returns a bool&.
struct FlagSingolo {
  bool v = false;
  FlagSingolo() = default;
  FlagSingolo(bool b) : v(b) {}
  operator bool&() { return v; }
  operator const bool&() const { return v; }
  bool operator==(const FlagSingolo&) const = default;
};

template <class T, int Base = 1>
class Vettore {
  using Elemento = std::conditional_t<std::is_same_v<T, bool>, FlagSingolo, T>;
  static T& Rif(Elemento& e) {
    if constexpr (std::is_same_v<T, bool>) return e.v;
    else return e;
  }
  static const T& Rif(const Elemento& e) {
    if constexpr (std::is_same_v<T, bool>) return e.v;
    else return e;
  }

 public:
  Vettore() = default;
  // An array holding the indices Base..ultimo.
  explicit Vettore(int ultimo) { Ridimensiona(ultimo); }
  // The array holding these values from index Base on.
  static Vettore Di(std::initializer_list<T> valori) {
    Vettore v;
    v.dati_.assign(valori.begin(), valori.end());
    return v;
  }

  static constexpr int Inizio() { return Base; }
  int Fine() const { return Base + static_cast<int>(dati_.size()) - 1; }  // upper bound
  int Conteggio() const { return static_cast<int>(dati_.size()); }
  bool Vuoto() const { return dati_.empty(); }

  // Re-dimensions to Base..ultimo with every element reset.
  void Ridimensiona(int ultimo) {
    dati_.clear();
    dati_.resize(Dimensione(ultimo));
  }
  // Re-dimensions to Base..ultimo keeping the elements of the lower indices.
  void RidimensionaMantieni(int ultimo) { dati_.resize(Dimensione(ultimo)); }
  void Svuota() { dati_.clear(); }

  T& operator()(int i) { return Rif(dati_[Posizione(i)]); }
  const T& operator()(int i) const { return Rif(dati_[Posizione(i)]); }
  T& operator[](int i) { return Rif(dati_[Posizione(i)]); }
  const T& operator[](int i) const { return Rif(dati_[Posizione(i)]); }

  // Inserts an element before index i (i = Fine() + 1 appends); later elements move up by one.
  void Inserisci(int i, T valore = T{}) {
    if (i < Base || i > Fine() + 1) throw ErroreIndice(std::to_string(i));
    dati_.insert(dati_.begin() + (i - Base), Elemento(std::move(valore)));
  }
  // Removes the element at index i; later elements move down by one.
  void Rimuovi(int i) { dati_.erase(dati_.begin() + Posizione(i)); }
  void Aggiungi(T valore) { dati_.push_back(Elemento(std::move(valore))); }

  auto begin() { return dati_.begin(); }
  auto end() { return dati_.end(); }
  auto begin() const { return dati_.begin(); }
  auto end() const { return dati_.end(); }
  std::vector<Elemento>& Dati() { return dati_; }
  const std::vector<Elemento>& Dati() const { return dati_; }

  bool operator==(const Vettore&) const = default;

 private:
  static std::size_t Dimensione(int ultimo) {
    const long n = static_cast<long>(ultimo) - Base + 1;
    if (n < 0) throw ErroreIndice("dimensione " + std::to_string(ultimo));
    return static_cast<std::size_t>(n);
  }
  std::size_t Posizione(int i) const {
    if (i < Base || i > Fine()) throw ErroreIndice(std::to_string(i));
    return static_cast<std::size_t>(i - Base);
  }
  std::vector<Elemento> dati_;
};

template <class T>
using Vettore0 = Vettore<T, 0>;

}  // namespace rasolt
