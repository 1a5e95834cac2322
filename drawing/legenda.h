#pragma once
// The legend of a drawing: a column of rows, each a colour swatch and a text, telling what the
// colours of the drawing type mean (the classes of a colour scale, the verdicts, the kinds,
// materials and alignments) with a few values of the floor shown. The legend window shows the
// model; the batch writes it into the drawing's JSON.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace rasolt {

class Sessione;
struct StatoDisegno;

struct RigaLegenda {
  int32_t Colore = 0;        // the swatch's colour
  bool Campione = false;     // the swatch is shown
  bool Barra = false;        // the swatch is a bar standing for a line style, not a box
  std::string Testo;
  bool TestoVisibile = false;
};

struct ModelloLegenda {
  std::string Titolo;
  std::vector<RigaLegenda> Righe;  // the rows loaded, from 0
  // The window's size in twips, as last set.
  int Larghezza = 0;
  int Altezza = 0;
  // The rows the last call loaded and unloaded (first, last; none when first > last).
  std::pair<int, int> Caricate{1, 0};
  std::pair<int, int> Scaricate{1, 0};
};

// Fills the legend of the drawing type for the floor of the current window.
void DisegnaLegenda(Sessione& s, StatoDisegno& d, int16_t tipo);

// The width of a legend text in twips ("Small Fonts" 6 at 96 dots per inch).
int LarghezzaTestoLegenda(const std::string& testo);

}  // namespace rasolt
