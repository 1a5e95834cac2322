#pragma once
// The 49 columns of the wall grid, in the layout of a new building (material values in kg/cm²)
// or of an existing one (t/m², with the prestresses), and the numbers of the columns the
// window's rules name.
#include <vector>

#include "platform/griglia.h"

namespace rasolt {

inline constexpr int kNumColonnePareti = 49;

// Columns the window's code names.
enum ColonnaParete : int {
  ColN = 0,
  ColDisegnato = 1,
  ColPortante = 2,
  ColControvento = 3,
  ColTipologia = 4,
  ColSigla = 5,
  ColAllineamento = 6,
  ColFondazione = 7,
  ColNumVertici = 8,
  ColVertici = 9,
  ColLx = 10,
  ColLy = 11,
  ColXg = 12,
  ColYg = 13,
  ColAngolo = 14,
  ColHInizio = 15,
  ColHFine = 16,
  ColHBase = 17,
  ColHCalcolo = 18,
  ColMateriale = 19,
  ColCoeffSConcentrato = 35,
  ColCoeffSDistribuito = 39,
  ColSetto = 45,
};

// The columns with their captions, widths, limits, masks, styles, keys and kinds.
std::vector<ColonnaGriglia> ColonnePareti(bool nuovo);

// The columns of the reduced table: Tipologia, Allineamento, Lx to H inizio, Tipo Mat.
bool ColonnaTabellaRidotta(int colonna);

}  // namespace rasolt
