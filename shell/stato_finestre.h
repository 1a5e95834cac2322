#pragma once
// The state a child window shows by its icon: up to date, or to be refreshed.
namespace rasolt {

class Sessione;
struct StatoDisegno;

// False for a data window whose grid a change made elsewhere has invalidated (floors, walls,
// foundations, slabs: it rebuilds the grid when it is shown again) and for the drawing window
// that is not the active one; true for every other window.
bool FinestraAggiornata(const Sessione& s, const StatoDisegno& d, int numero);

}  // namespace rasolt
