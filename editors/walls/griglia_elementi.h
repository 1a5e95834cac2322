#pragma once
// What the walls and foundations grids share without their widgets: the session and drawing they
// work on, the columns and the cache of cell values by row, the menu checks and redraw flags of
// the drawing windows, and the hooks the Qt window sets.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/griglia.h"

namespace rasolt {

class Sessione;
struct StatoDisegno;

class GrigliaElementi : public AdattatoreGriglia {
 public:
  Sessione& S() { return s_; }

  // The menu checks "Aggiorna 2D" and "Aggiorna 3D", and the current change's redraw flags.
  bool Aggiorna2D = true;
  bool Aggiorna3D = true;
  bool Ridisegna2D = true;
  bool Ridisegna3D = true;

  // A cell edit starts or ends (the window switches its menus and the toolbars off and on).
  std::function<void(bool inModifica)> SuModifica;
  void InModifica(bool si) override {
    if (SuModifica) SuModifica(si);
  }
  // What the vertex button does for the row's element.
  std::function<void(int32_t riga)> ApriVertici;

  const std::vector<ColonnaGriglia>& Colonne() const override { return colonne_; }
  int32_t NumRighe() const override { return static_cast<int32_t>(celle_.size()); }
  ValoreCella Cella(int32_t riga, int colonna) const override {
    if (riga < 0 || riga >= NumRighe()) return std::monostate{};
    const std::vector<ValoreCella>& r = celle_[static_cast<std::size_t>(riga)];
    if (colonna < 0 || colonna >= static_cast<int>(r.size())) return std::monostate{};
    return r[static_cast<std::size_t>(colonna)];
  }
  // The first selected row (0-based), or -1.
  int32_t PrimaSelezionata() const {
    for (int32_t j = 0; j < NumRighe(); ++j)
      if (Selezionata(j)) return j;
    return -1;
  }

 protected:
  // `disegno` may be null (no drawing windows).
  GrigliaElementi(Sessione& s, StatoDisegno* disegno, std::vector<ColonnaGriglia> colonne)
      : s_(s), disegno_(disegno), colonne_(std::move(colonne)) {}

  Sessione& s_;
  StatoDisegno* disegno_;
  std::vector<ColonnaGriglia> colonne_;
  std::vector<std::vector<ValoreCella>> celle_;
};

}  // namespace rasolt
