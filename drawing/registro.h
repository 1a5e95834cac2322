#pragma once
// Where the drawing pipeline finds the loaders and drawers of each drawing type: the result
// loaders, the curves, the colours of the floors, the plan with its layers, the 3D view, the
// diagrams and the legend. An entry left empty draws (or loads) nothing, so a type whose drawer
// is not there yet shows what the others draw and its title.
#include <cstdint>

namespace rasolt {

class Sessione;
struct StatoDisegno;

// The result loaders that the loader table by type calls (drawing/caricatori.h).
struct CaricatoriRisultati {
  using Caricatore = void (*)(Sessione&, StatoDisegno&);
  using CaricatoreTipo = void (*)(Sessione&, StatoDisegno&, int16_t tipo);
  using CaricatorePiani = void (*)(Sessione&, StatoDisegno&, bool rigido);
  Caricatore CaricaTensioniCompressione = nullptr;
  Caricatore CaricaFondazioniStatica = nullptr;
  Caricatore CaricaFondazioniSismica = nullptr;
  CaricatoreTipo CaricaGruppiRibaltamento = nullptr;
  Caricatore AssegnaGruppiRibaltamento = nullptr;
  Caricatore CaricaCompressioneDM87 = nullptr;
  Caricatore CaricaPressoflessioneDM87 = nullptr;
  Caricatore CaricaTaglioDM87 = nullptr;
  Caricatore CaricaOrtogonaliDM87 = nullptr;
  Caricatore CaricaOrtogonaliCirc = nullptr;
  CaricatorePiani CaricaComplanariTaglioDM87 = nullptr;
  Caricatore CaricaComplanariTaglioCirc = nullptr;
  CaricatorePiani CaricaComplanariPressoflessioneDM87 = nullptr;
  CaricatorePiani CaricaComplanariPressoflessioneCirc = nullptr;
  void (*CaricaRisultatiPor)(Sessione&, StatoDisegno&, bool porFlex, bool spostamenti) = nullptr;
  Caricatore CaricaVerificaVeT = nullptr;
  CaricatoreTipo CaricaMuraturaArmata = nullptr;
  CaricatoreTipo CaricaForzePiano = nullptr;
  CaricatoreTipo CaricaConfrontoStatoAttuale = nullptr;
  CaricatoreTipo CaricaDominioResistenza = nullptr;
  Caricatore CaricaInterventiEsperto = nullptr;
};

// The layers of the plan that draw around the element polygons (drawing/pianta.h says when).
struct StratiPianta {
  using Strato = void (*)(Sessione&, StatoDisegno&);
  Strato NoccioloPieno = nullptr;       // foundation kern, filled (pixels)
  Strato DominiResistenza = nullptr;    // resistance-domain polygons (pixels)
  Strato PianiAdiacenti = nullptr;      // floors below and above (pixels)
  Strato NoccioloContorno = nullptr;    // foundation kern, outlined (pixels)
  Strato AreeSolai = nullptr;           // slab areas, filled (pixels)
  Strato Nord = nullptr;                // north arrow
  Strato SegniDominio = nullptr;        // domain circles, smallest value, animated direction
  Strato Riferimenti = nullptr;         // axes, grid, dimension lines, centres, principal axes
  Strato Orditure = nullptr;            // slab outlines and joist marks
  // The continuous soil-stress colouring of a foundation, in pixels.
  void (*DisegnaFondazioni2D)(Sessione&, StatoDisegno&, int indice) = nullptr;
};

struct Disegnatori {
  // Loaders of the results of a type into the drawing records; may turn the type into another.
  void (*CaricaRisultati)(Sessione&, StatoDisegno&, int16_t& tipo) = nullptr;
  CaricatoriRisultati Caricatori;
  // Reads the force-displacement curves of a curve type (sets MassimiCurve).
  void (*CaricaCurveForzaSpostamento)(Sessione&, StatoDisegno&, int16_t tipo) = nullptr;
  // Widens the extents (AreaDisegno.MinX..MaxY) by the projected building of the 3D window.
  void (*EstensioneVista3D)(Sessione&, StatoDisegno&) = nullptr;
  // The 3D projection's view products after a change of the view.
  void (*CalcolaPuntoDiVista)(Sessione&, StatoDisegno&) = nullptr;
  // The colours of every floor of a drawing of that type.
  void (*ColoraPiani)(Sessione&, StatoDisegno&, int16_t tipo) = nullptr;
  void (*DisegnaPianta2D)(Sessione&, StatoDisegno&) = nullptr;
  StratiPianta Strati;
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
