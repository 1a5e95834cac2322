/*
 * Splits a window's inside by plain arithmetic, without touching widgets, so the caller applies
 * the rectangles.
 */
#include "drawwin/disposizione_grafica.h"

#include <algorithm>

namespace rasolt {

DisposizioneGrafica PosizionaControlli(int larghezza, int altezza, bool barraVisibile, int larghezzaBarra,
                                       bool mostraCoordinate, int larghezzaEtichetta, int altezzaEtichetta) {
  DisposizioneGrafica d;
  const int barra = barraVisibile ? larghezzaBarra : 0;
  const int etichetta = mostraCoordinate ? altezzaEtichetta : 0;
  // Inside 800 by 600, a 30-pixel toolbar and a 20-pixel label leave {30, 20, 770, 580}.
  d.immagine = {barra, etichetta, std::max(0, larghezza - barra), std::max(0, altezza - etichetta)};
  d.coordinate = {larghezza - larghezzaEtichetta, 0, larghezzaEtichetta, altezzaEtichetta};
  d.coordinateVisibili = mostraCoordinate;
  return d;
}

}  // namespace rasolt
