#pragma once
// Where the drawing pipeline finds the loaders and drawers of each drawing type: the result
// loaders, the curves, the colours of a floor, the plan, the 3D view, the diagrams and the
// legend. An entry left empty draws nothing, so a type whose drawer is not there yet shows its
// title only.
#include <cstdint>

namespace rasolt {

class Sessione;
struct StatoDisegno;

struct Disegnatori {
  // Loaders of the results of a type into the drawing records; may turn the type into another.
  void (*CaricaRisultati)(Sessione&, StatoDisegno&, int16_t& tipo) = nullptr;
  // Reads the force-displacement curves of a curve type (sets MassimiCurve).
  void (*CaricaCurveForzaSpostamento)(Sessione&, StatoDisegno&, int16_t tipo) = nullptr;
  // Widens the extents (AreaDisegno.MinX..MaxY) by the projected building of the 3D window.
  void (*EstensioneVista3D)(Sessione&, StatoDisegno&) = nullptr;
  // The 3D projection's view products after a change of the view.
  void (*CalcolaPuntoDiVista)(Sessione&, StatoDisegno&) = nullptr;
  void (*CalcolaColoriPiano)(Sessione&, StatoDisegno&, int16_t piano, int16_t tipo) = nullptr;
  void (*EvidenziaAllineamento)(Sessione&, StatoDisegno&, int16_t piano) = nullptr;
  void (*DisegnaPianta2D)(Sessione&, StatoDisegno&) = nullptr;
  void (*DisegnaVista3D)(Sessione&, StatoDisegno&) = nullptr;
  void (*DisegnaDiagrammaForze)(Sessione&, StatoDisegno&, int16_t tipo) = nullptr;
  void (*DisegnaCurvaForzaSpostamento)(Sessione&, StatoDisegno&, int16_t tipo) = nullptr;
  void (*DisegnaLegenda)(Sessione&, StatoDisegno&, int16_t tipo) = nullptr;
  // The local-mechanism panel the 3D window shows in place of the title.
  void (*DisegnaPannelloCinematismo)(Sessione&, StatoDisegno&) = nullptr;
};

// The loaders and drawers of the program.
const Disegnatori& DisegnatoriRegistrati();
// Those the engine state asks for: its own table when it has one, else the program's.
const Disegnatori& RegistroDi(const StatoDisegno& d);

}  // namespace rasolt
