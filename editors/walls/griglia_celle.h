#pragma once
// What every data grid without its widget has: its columns and the cache of its cell values by
// row, which the grid shows; and the colours the grids' column titles and cells share.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/griglia.h"

namespace rasolt {

inline constexpr int32_t kGrigio = ColoreRGB(192, 192, 192);
inline constexpr int32_t kGiallo = ColoreRGB(255, 255, 0);
inline constexpr int32_t kCiano = ColoreRGB(0, 255, 255);
inline constexpr int32_t kBianco = ColoreRGB(255, 255, 255);
inline constexpr int32_t kGialloPallido = ColoreRGB(255, 255, 160);
inline constexpr int32_t kCianoPallido = ColoreRGB(128, 255, 255);

// A column of a data grid: its cells coloured `celle` under a title coloured `colore`.
inline ColonnaGriglia ColonnaDati(std::string titolo, int larghezza, int caratteri, std::string formato, int32_t celle,
                                  int32_t colore, AllineamentoCella allinea, TipoColonna tipo, std::string tasti,
                                  bool maiuscole = false) {
  return NuovaColonna(std::move(titolo), larghezza, caratteri, std::move(formato), colore, celle, allinea, tipo,
                      std::move(tasti), maiuscole);
}

class GrigliaCelle : public AdattatoreGriglia {
 public:
  const std::vector<ColonnaGriglia>& Colonne() const override { return colonne_; }
  int32_t NumRighe() const override { return static_cast<int32_t>(celle_.size()); }
  // An empty value outside the rows and columns cached.
  ValoreCella Cella(int32_t riga, int colonna) const override {
    if (riga < 0 || riga >= NumRighe()) return std::monostate{};
    const std::vector<ValoreCella>& r = celle_[static_cast<std::size_t>(riga)];
    if (colonna < 0 || colonna >= static_cast<int>(r.size())) return std::monostate{};
    return r[static_cast<std::size_t>(colonna)];
  }

 protected:
  explicit GrigliaCelle(std::vector<ColonnaGriglia> colonne) : colonne_(std::move(colonne)) {}

  std::vector<ColonnaGriglia> colonne_;
  std::vector<std::vector<ValoreCella>> celle_;
};

}  // namespace rasolt
