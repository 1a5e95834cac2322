#pragma once
// What the plan window decides without its widgets: the checks of a chosen drawing type, the
// floor a type is shown on, which floor commands apply, the side toolbar's switches, the
// direction commands and the zoom-history commands.
#include <cstdint>

#include "drawing/stato_disegno.h"

namespace rasolt {

class Sessione;

// A data drawing: walls or foundations by their data (38..44, 87).
bool DisegnoDati(int16_t tipo);

// The results a type needs: -1 static results out of date (1..8, 48, 72), -2 seismic ones
// (9..37, 45..47, 49..52, 54..69, 73..78, 80..85), 0 none.
int16_t ControlloRisultatiTipo(const Sessione& s, int16_t tipo);

// The expert-system drawing (86): the building's kind (-80) and results (-5) shown as messages,
// then the interventions of the .ase counted (the notice when there are none). True when it can
// be shown.
bool ControlloTipoEsperto(Sessione& s);

// Steps after the type dialog of drawing window 6 or 7: the type just chosen (already in its
// TipoDisegno2D or 3D) is checked; on a refusal its message is shown and `vecchio` is put back
// (false). Accepted, the window's floor follows the type (foundation types on floor 0, others
// never on 0) and the load combination its range.
bool ApplicaTipoScelto(Sessione& s, int16_t finestra, int16_t vecchio);

// The floor a drawing of that type is shown on, from the window's floor.
int16_t PianoPerTipo(int16_t tipo, int16_t piano);

// The floor commands that apply on floor `piano` of `numPiani`.
struct MenuPiani {
  bool superiore = false;
  bool inferiore = false;
  bool ultimo = false;
  bool primo = false;
  bool fondazioni = false;
  bool spostamentoPiani = false;  // the animation between floors
  bool operator==(const MenuPiani&) const = default;
};
MenuPiani ControlloMenu(int16_t piano, int16_t numPiani);

// The side toolbar's switches: 9 "Rettangoli Rappresentativi", 10 "Disegna Vertici" (-215
// without real sections, -216 off the data drawings), 11 "Mostra Coordinate" (-216 off 38..44),
// 12 "Griglia". Returns the refusal's code (nothing changed) or 0.
int16_t CommutaPulsanteLaterale(Sessione& s, StatoDisegno& d, int pulsante);

// "Cambia Verso" acts only on type 11: true when it turned the sign.
bool CambiaVerso(Sessione& s, StatoDisegno& d, int16_t finestra = kFinestra2D);

}  // namespace rasolt
