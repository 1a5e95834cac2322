#pragma once
// Where the controls of a drawing window go inside it: the side toolbar along the left edge when
// shown, the coordinates label at the top-right corner when the coordinates are shown, and the
// picture in the rest. Sizes in pixels of the window's inside.
namespace rasolt {

struct Rettangolo {
  int sinistra = 0;
  int sopra = 0;
  int larghezza = 0;
  int altezza = 0;
  bool operator==(const Rettangolo&) const = default;
};

struct DisposizioneGrafica {
  Rettangolo immagine;
  Rettangolo coordinate;
  bool coordinateVisibili = false;
  bool operator==(const DisposizioneGrafica&) const = default;
};

// `larghezza` × `altezza` the window's inside; the toolbar's width counts only when shown, the
// label's height only when the coordinates are shown. No size comes out negative.
DisposizioneGrafica PosizionaControlli(int larghezza, int altezza, bool barraVisibile, int larghezzaBarra,
                                       bool mostraCoordinate, int larghezzaEtichetta, int altezzaEtichetta);

}  // namespace rasolt
