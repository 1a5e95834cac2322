#pragma once
// A result line of fixed layout. A layout names its items by position, counted from 1 as the
// readers of the line count them; the stage that writes the line puts each item in its place with
// the width it is written in, and the line goes out whole, in order, only when every place is
// filled. So a layout is defined once, by its positions, and its writer and its readers share it.
#include <array>
#include <cstdint>
#include <string>

#include "model/file_gruppi.h"
#include "platform/errori.h"

namespace rasolt {

template <int N>
class RigaGruppo {
 public:
  static constexpr int Voci = N;

  RigaGruppo& Intero(int posizione, double v) { return Imposta(posizione, Larghezza::Intero, v); }
  RigaGruppo& Lungo(int posizione, double v) { return Imposta(posizione, Larghezza::Lungo, v); }
  RigaGruppo& Singolo(int posizione, double v) { return Imposta(posizione, Larghezza::Singolo, v); }
  RigaGruppo& Doppio(int posizione, double v) { return Imposta(posizione, Larghezza::Doppio, v); }

  // The value put at a position (0 while it is empty).
  double Valore(int posizione) const { return voci_.at(Indice(posizione)).valore; }

  // Writes items 1..voci in order and ends the line (a layout whose last items belong to one
  // method only writes the first ones otherwise); error 5 when one of them is still empty.
  void Scrivi(ScrittoreGruppo& g, int voci = N) const {
    const std::size_t n = Indice(voci) + 1;
    for (std::size_t i = 0; i < n; ++i)
      if (voci_[i].larghezza == Larghezza::Vuota)
        throw ErroreRunTime(ErrChiamataNonValida, "voce " + std::to_string(i + 1) + " della riga non assegnata");
    for (std::size_t i = 0; i < n; ++i) {
      const Voce& v = voci_[i];
      switch (v.larghezza) {
        case Larghezza::Intero: g.Intero(v.valore); break;
        case Larghezza::Lungo: g.Lungo(v.valore); break;
        case Larghezza::Singolo: g.Singolo(v.valore); break;
        case Larghezza::Doppio: g.Doppio(v.valore); break;
        case Larghezza::Vuota: break;
      }
    }
    g.FineRiga();
  }

 private:
  enum class Larghezza : uint8_t { Vuota, Intero, Lungo, Singolo, Doppio };
  struct Voce {
    Larghezza larghezza = Larghezza::Vuota;
    double valore = 0;
  };

  static std::size_t Indice(int posizione) {
    if (posizione < 1 || posizione > N)
      throw ErroreRunTime(ErrChiamataNonValida, "posizione " + std::to_string(posizione) + " fuori dalla riga");
    return static_cast<std::size_t>(posizione - 1);
  }

  RigaGruppo& Imposta(int posizione, Larghezza l, double v) {
    voci_[Indice(posizione)] = {l, v};
    return *this;
  }

  std::array<Voce, N> voci_{};
};

}  // namespace rasolt
