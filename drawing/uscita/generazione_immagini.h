#pragma once
// "Generazione Automatica Immagini": a fixed series of drawings of the 2D and 3D windows saved as
// bitmaps without questions, stage by stage after asking whether the disk has room: the data of
// every floor, the static and the seismic results, the 3D view of the building.
#include <cstdint>
#include <string>

#include "drawing/stato_disegno.h"

namespace rasolt {

class Sessione;

// What the series asks of the drawing windows: the desktop opens and redraws its windows, the
// batch front end its offscreen pictures.
class FinestreImmagini {
 public:
  virtual ~FinestreImmagini() = default;
  // Opens window 6 or 7 when it is not open and makes it the active drawing window.
  virtual void Attiva(Sessione& s, StatoDisegno& d, int16_t finestra) = 0;
  // Clears and redraws the window's picture for the current type, floor and options.
  virtual void Ridisegna(Sessione& s, StatoDisegno& d, int16_t finestra) = 0;
};

// The redraw the series asks for, on the window's own picture: its background colours, cleared,
// fitted again and drawn.
void RidisegnaFinestraImmagini(Sessione& s, StatoDisegno& d, int16_t finestra);

// Pictures a stage saves, for the disk estimate (N floors).
int ImmaginiStadio(const std::string& stadio, int piani);
inline constexpr int kByteImmagine = 512000;

// Asks whether to go on with the stage, showing the free space of the output folder's file
// system and the space needed; true when the user goes on.
bool ControllaSpazioDisco(Sessione& s, const std::string& stadio, int immagini);

// Modes 0 (data), 1 (static results), 2 (seismic results): the floors' pictures in the 2D window.
void GeneraImmaginiPiani(Sessione& s, StatoDisegno& d, FinestreImmagini& f, int modo);
// The current 2D type at the foundation level.
void SalvaImmagineFondazioni(Sessione& s, StatoDisegno& d, FinestreImmagini& f);
void GeneraImmaginiAutomatiche(Sessione& s, StatoDisegno& d, FinestreImmagini& f);

}  // namespace rasolt
