#pragma once
// What the walls and foundations grids share without their widgets: the session and drawing they
// work on, the columns and the cache of cell values by row, the selection flag of each row's
// element, the menu checks and redraw flags of the drawing windows, the change hook and the
// redraw, and the hooks the Qt window sets.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "editors/walls/griglia_celle.h"
#include "platform/griglia.h"

namespace rasolt {

class Sessione;
struct PoliticaCambia;
struct StatoDisegno;

class GrigliaElementi : public GrigliaCelle {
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

  // The first selected row (0-based), or -1.
  int32_t PrimaSelezionata() const {
    for (int32_t j = 0; j < NumRighe(); ++j)
      if (Selezionata(j)) return j;
    return -1;
  }
  // A selected row's cells are bold blue.
  StileCella Stile(int32_t riga, int colonna) const override;
  bool Selezionata(int32_t riga) const override;
  // The rows' elements change selection; both drawings redraw.
  void InvertiSelezione(const std::vector<int32_t>& righe) override;

  // The window's change hook and its redraw (EseguiOttimizza refits a "Scala variabile" view).
  void Cambia(bool comandiUndo, bool daRicalcolare);
  void AggiornaDisegni(bool eseguiOttimizza);
  // A new current row: the drawings highlight the element, and the plan follows it when it pans.
  void SegueRiga();

 protected:
  // `disegno` may be null (no drawing windows); `politica` is what a change of the grid marks.
  GrigliaElementi(Sessione& s, StatoDisegno* disegno, std::vector<ColonnaGriglia> colonne,
                  const PoliticaCambia& politica)
      : GrigliaCelle(std::move(colonne)), s_(s), disegno_(disegno), politica_(politica) {}

  // The selection flag of the element of row `riga` (a row of the grid).
  virtual bool& Selezione(int32_t riga) const = 0;
  // The plan that pans to the current element: its level and its centre.
  virtual void CentraPianta(StatoDisegno& d) = 0;

  Sessione& s_;
  StatoDisegno* disegno_;

 private:
  const PoliticaCambia& politica_;
};

}  // namespace rasolt
