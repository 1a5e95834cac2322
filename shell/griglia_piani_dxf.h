#pragma once
// The rules of the floor grid of the DXF import (storey height H, strip height, height below the
// openings, in cm, one row per floor): what a key does to the cell being typed and what leaving
// the cell keeps. The grid shows one row per floor the drawing gives walls of; `riga` counts its
// rows and `piani` is how many there are.
#include <string>
#include <string_view>

namespace rasolt {

inline constexpr int kColonneGrigliaDxf = 3;
inline constexpr int kMassimoCaratteriGrigliaDxf = 5;

// A cell being typed: the text it had when entered (for Escape) and what has been typed since.
struct CellaGrigliaDxf {
  std::string Tenuto;
  std::string Digitato;
};

// A digit or Backspace typed in a cell of `riga` (1-based) of a grid of `piani` floors; the text
// the cell shows afterwards, or nothing when the key changes nothing (a row beyond the floors, a
// sixth character, any other key).
bool TastoGrigliaDxf(CellaGrigliaDxf& cella, char tasto, int riga, int piani);

// Leaving the cell with `testo`: the value to store (whole cm, 1..999) or -1 when the kept value
// stays (empty kept text, a row beyond the floors, a value out of range or unchanged).
int ValoreLasciandoCellaDxf(const CellaGrigliaDxf& cella, std::string_view testo, int riga, int piani);

}  // namespace rasolt
