#pragma once
// The drawing primitives: segments, boxes, arrow heads, labelled arrows, dimension lines,
// markers, aligned texts, pixel polygons and hatch brushes on the current picture, in model
// coordinates (metres) converted through the scale; the axis of a wall for its symbols; the
// value labels and the information text of the element under the cursor.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/stato_disegno.h"
#include "model/record.h"
#include "platform/superficie_disegno.h"

namespace rasolt {

struct ProgettoSessione;

void DisegnaSegmento(StatoDisegno& d, const Punto& a, const Punto& b, int32_t colore);
// With DrawWidth = spessore: the line, or with riquadro the box (filled in its colour with
// pieno); DrawWidth is restored.
void DisegnaSegmentoRiquadro(StatoDisegno& d, float x1, float y1, float x2, float y2, int32_t colore, bool riquadro,
                             bool pieno, int16_t spessore);
// An arrow head with its tip at |AB| / rapporto from A towards B, sides DimensioneSimboli long
// at ±20°; nothing when A and B coincide.
void DisegnaPuntaFreccia(StatoDisegno& d, const Punto& a, const Punto& b, float rapporto, int32_t colore);
// A segment with a head (modo 0 at B; modo 1, 2 at B, or at A when the direction's sense is
// reversed; other modes none) and a label beside B, in the symbol font for modo > 0.
void DisegnaFrecciaEtichetta(StatoDisegno& d, const Punto& a, const Punto& b, std::string_view testo, int16_t modo,
                             int32_t colore);
// A dimension line with heads at both ends and its text from the midpoint.
void DisegnaQuota(StatoDisegno& d, const Punto& a, const Punto& b, std::string_view testo, int32_t colore);
// A cross of half size DimensioneMarcatore (with croce) and a text beside it; colore -1 is the
// picture's ForeColor.
void DisegnaCroce(StatoDisegno& d, const Punto& p, bool croce, std::string_view testo, int32_t colore, int16_t spessore);
// As DisegnaCroce, with a point of width spessore at P.
void DisegnaPunto(StatoDisegno& d, const Punto& p, bool croce, std::string_view testo, int32_t colore, int16_t spessore);
// Prints the text centred (0), left-aligned (1) or right-aligned (any other value) on x and
// centred vertically on y.
void StampaTestoAllineato(StatoDisegno& d, std::string_view testo, float x, float y, int16_t allineamento);
// Fills the polygon of the first n points (pixels) with the picture's brush and pen.
void DisegnaPoligono(StatoDisegno& d, const std::vector<PuntoPixel>& punti, int n);
void DisegnaQuadrilatero(StatoDisegno& d, const std::vector<PuntoPixel>& punti);
// On: a hatch brush of style StileRetino and that colour for the polygons; off: the brush it
// replaced goes back.
void ImpostaRetino(StatoDisegno& d, bool attiva, int32_t colore);

// The two ends of the axis of wall `indice`, each moved inwards by `distanza` (angolo in
// radians). The axis runs along local x when the wall's alignment contains "X" or Lx ≥ Ly.
void CalcolaAsseParete(const ProgettoSessione& s, int16_t indice, float distanza, float lx, float ly, float xg, float yg,
                       float angolo, Punto& a, Punto& b);
// Shortens the axis by `distanza` at its end: the new length and centre; disegnabile false (and
// nothing changed) when the wall is not longer than that.
void AccorciaAsseParete(const ProgettoSessione& s, int16_t indice, float distanza, float& lx, float& ly, float& xg, float& yg,
                        float angolo, bool& disegnabile);

// Appends ") " and the formatted value to a label (" " and the value to an empty one), and the
// label to TestoInformazioni; a zero value is skipped with drawing option 44 on.
void AccodaValoreEtichetta(const ProgettoSessione& s, StatoDisegno& d, std::string& testo, double valore,
                           std::string_view formato);
// Appends a value as text to TestoInformazioni.
void AccodaInfoElemento(StatoDisegno& d, std::string_view valore);
void AccodaInfoElemento(StatoDisegno& d, double valore);

}  // namespace rasolt
