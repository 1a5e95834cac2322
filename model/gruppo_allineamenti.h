#pragma once
// The core of the alignment generation over one group of elements (the walls of a floor, or all
// the foundations): elements join the alignments already in the table, then the rest found new
// ones in index order, each element pulling in the unassigned ones near it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/modello.h"

namespace rasolt {

// An alignment text by its exact upper-case letters: ending with "X" (or "Y") an orthogonal
// alignment, holding "X" (or "Y") elsewhere an angled one, with neither letter none.
enum class TipoAllineamento { Nessuno, OrtogonaleX, OrtogonaleY, InclinatoX, InclinatoY };

TipoAllineamento ClassificaAllineamento(std::string_view testo);
// The number after the first `lettera` of the text; 0 without that letter.
double AngoloDopoLettera(std::string_view testo, char lettera);

// One wall or foundation as the generation sees it. What the generation reads from the text of
// an element not yet assigned is read once, when it is made; the text is written through
// `testo` when the element takes an alignment.
struct ElementoAllineamento {
  std::string* testo = nullptr;
  float xg = 0, yg = 0, lx = 0, ly = 0;
  int16_t angolo = 0;
  bool assegnato = false;
  bool finisceX = false, finisceY = false, conX = false, conY = false;
  double angoloX = 0, angoloY = 0;  // the numbers after the first X and after the first Y

  // Error 6 for a text whose angle cannot be read.
  explicit ElementoAllineamento(Parete& p);
  explicit ElementoAllineamento(Fondazione& f);

 private:
  void LeggiTesto();
};

struct ContatoriAllineamenti {
  int32_t x = 0;
  int32_t y = 0;
};

// Assigns the group's elements, adding to Allineamenti the alignments they found (with their
// Posizione and SpessoreRiferimento) and numbering them with the running counters.
void AssegnaGruppoAllineamenti(Modello& modello, std::vector<ElementoAllineamento>& elementi,
                               ContatoriAllineamenti& contatori);

}  // namespace rasolt
