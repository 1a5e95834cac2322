#pragma once
// Colours of the drawings: the CAD palette of ColorCad.txt, the colour conversions, the colour
// scale (magenta through blue, cyan, green and yellow to red), the colour and DXF index of every
// wall and foundation by drawing type, the greying of the elements outside the animated
// alignment, and the grey version of a whole picture.
#include <array>
#include <cstdint>
#include <string_view>

#include "drawing/record_disegno.h"

namespace rasolt {

struct ProgettoSessione;
struct ImpostazioniSessione;

class Sessione;
struct StatoDisegno;

// The palette the program ships in Files/ColorCad.txt: the DXF index of each of the 16 palette
// colours, and the 16 entries of the nearest-colour search.
const std::array<int16_t, 16>& ColoriDxfPredefiniti();
const std::array<VocePaletteCad, 16>& PaletteCadPredefinita();

// Reads ColorCad.txt from the Files folder into the engine. A missing or damaged file (a short
// file, an item that is no number, a colour outside 0..255 or an index outside 0..256) leaves
// the shipped palette, silently.
void LeggiColoriCad(const ImpostazioniSessione& s, StatoDisegno& d);
// The same from the bytes of such a file; false (palette unchanged) when they are not valid.
bool LeggiColoriCad(std::string_view byte, StatoDisegno& d);

// Hue 0..360 (clamped), saturation and value 0..100 to red, green and blue 0..255.
void ConvertiHsvRgb(float h, float s, float v, int16_t& r, int16_t& g, int16_t& b);
void ScomponiColoreRGB(int32_t colore, int16_t& r, int16_t& g, int16_t& b);
// The DXF index of the nearest palette entry (the first on ties).
int16_t CercaColoreCad(const StatoDisegno& d, int r, int g, int b);
// The grey of a colour, as the program computes it: green and blue are taken as rounded
// quotients, not as the exact components, so &HC0FFFF gives 235.
int32_t ConvertiGrigio(int32_t colore);
// Turns the current picture into grey, pixel by pixel; the scale comes back as whole numbers.
void ConvertiScalaGrigi(Sessione& s, StatoDisegno& d);

// The colours of every wall of floor `piano` (> 0) or every foundation (0) for drawing type
// `tipo`. Reads the calculation parameters as they are in the session: a drawing reads them
// once before colouring its floors (ColoraPiani).
void CalcolaColoriPiano(Sessione& s, StatoDisegno& d, int16_t piano, int16_t tipo);
// While the 2D alignment animation runs: the elements of the floor off the animated alignment
// take the picture's background colour.
void EvidenziaAllineamento(ProgettoSessione& s, StatoDisegno& d, int16_t piano);
// The colours of a drawing: the calculation parameters read again from Pc.txt, then every floor
// 0..N coloured, and in the 2D window the animated alignment highlighted on each.
void ColoraPiani(Sessione& s, StatoDisegno& d, int16_t tipo);

}  // namespace rasolt
