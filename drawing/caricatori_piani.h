#pragma once
// The loaders of the drawings that are not coloured wall by wall: the floor-force diagrams
// (forces, storey shears, reactive forces and coefficients per floor), their comparison with the
// project of the same building in its existing state, the force-displacement curves of the Por
// and PorFlex methods and the resistance domains.
#include <cstdint>

#include "drawing/stato_disegno.h"

namespace rasolt {

class Sessione;

// The summary column of a diagram type's check (27 Por, 32 PorFlex, 45..49); 0 for other types.
int16_t ColonnaVerificaDiagramma(int16_t tipo);

// Group 24 (and 19 for the wind of type 48), groups 35/36 or the coefficient summaries: the
// RisultatiPiani of every floor, CoeffMinimoPiani and PianoCoeffMinimo; writes Piano.Quota and
// Piano.SenzaMuratura of the model.
void CaricaForzePiano(Sessione& s, StatoDisegno& d, int16_t tipo);
// The coefficients of the existing-state project's floors, from its project file and seismic
// bundle beside the current project; StatoAttualeDisponibile false when there is none.
void CaricaConfrontoStatoAttuale(Sessione& s, StatoDisegno& d, int16_t tipo);
// The Por (HP) and PorFlex (HF) curves of the window's floor, MassimiCurve and RapportoAssiCurva;
// a curve without points raises error 11.
void CaricaCurveForzaSpostamento(Sessione& s, StatoDisegno& d, int16_t tipo);
// The resistance domain of the 2D window's floor with the floor's centre of masses and the scale
// that keeps the domain inside the floor.
void CaricaDominioResistenza(Sessione& s, StatoDisegno& d, int16_t tipo);

}  // namespace rasolt
