#pragma once
// The reinforcements window without its widgets: steel or FRP strips on the masonry piers of a
// storey (effective and proposed flags, strip area or width, layers, spacing, count, angle,
// faces, the increments and the final ductility), the strip count, edge distance and
// reinforcement percentage of each wall, the commit rules, unify, and the copy taken at opening
// that Chiudi puts back; leaving the window after a real change runs the change hook.
#include <functional>
#include <vector>

#include "editors/elements/pareti_del_piano.h"
#include "model/record.h"

namespace rasolt {

class Modello;

inline constexpr int kNumColonneRinforzi = 15;

std::vector<ColonnaGriglia> ColonneRinforzi();

// Strip count, edge distance and percentage of wall i, with the laminate thickness in mm
// (calculation parameter 32). A spacing that rounds to 0 cm counts as none; a zero divisor
// gives a percentage of 0.
void PercentualeArmatura(Modello& m, int i, float spessoreLaminato);

class GrigliaRinforzi : public GrigliaPianoPareti {
 public:
  // Opening: a record per wall, the records of walls that are not piers reset, the final
  // ductilities raised to the walls', the working lengths and thicknesses and the percentages
  // computed, the copy taken; storey 1 shown.
  explicit GrigliaRinforzi(Sessione& s);

  bool Modificati() const { return modificati_; }
  // Buttons 13 and 14 on the current column, piers only; false when nothing was copied.
  bool Unifica(bool seguenti);
  // Chiudi puts the copy back; OK marks the project modified when a record differs from the
  // copy. Either way, and when the window loses the activation, Scarica ends: the change hook
  // runs when the records differ from the copy after an edit.
  void Chiudi();
  void Conferma();
  void Scarica();
  // The drawing windows redrawn by the change hook.
  std::function<void()> Ridisegna;

  EsitoConferma Conferma(int32_t riga, int colonna, const std::string& testo) override;

 protected:
  std::vector<ValoreCella> Riga(int indice) const override;

 private:
  float Laminato() const;
  bool DiversiDallaCopia() const;
  std::vector<Rinforzo> copia_;
  bool modificati_ = false;
};

}  // namespace rasolt
