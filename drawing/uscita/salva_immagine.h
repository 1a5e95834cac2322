#pragma once
// "Salva su file DXF" and "Salva su file BMP" of the drawing windows: the name asked (or the
// running number, or the window's caption), the overwrite question, the output folder of the
// project, the status texts; the DXF drawing of what the active window shows, or its picture as
// a 24-bit bitmap. "Scala per output su file DXF..." sets the DXF output scale.
#include <cstdint>
#include <optional>
#include <string>

#include "drawing/stato_disegno.h"

namespace rasolt {

class Sessione;
class FileDxf;

// The drawing types a window can save as DXF (the floor-force types 45 to 49 included).
bool TipoAmmessoDxf(int16_t finestra, int16_t tipo);

// The entities of the drawing the window shows, after "ENTITIES": the floor-force diagram, the
// curves, or the plan of every floor (2D, with its legend when LegendaDxf is on) or the 3D view.
void ScriviContenutoDxf(Sessione& s, StatoDisegno& d, FileDxf& f, int16_t finestra);

// With `nome` the name is not asked: it stands for the answer to the name's input box (the batch
// front end takes it from its own answer).
void SalvaFileDXF(Sessione& s, StatoDisegno& d, const std::optional<std::string>& nome = {});
void SalvaFileBMP(Sessione& s, StatoDisegno& d, const std::optional<std::string>& nome = {});
void ImpostaScalaDXF(Sessione& s, StatoDisegno& d);

// The picture as a Windows bitmap: 24 bits a pixel, rows bottom-up padded to 4 bytes.
std::string ImmagineBmp(SuperficieDisegno& p);

}  // namespace rasolt
