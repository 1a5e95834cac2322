#pragma once
// The change hook of the data windows: every accepted change of model data in a data window
// ends here. What a window's change does is one row of a table (the windows differ only in
// which steps they take); the hook runs that row against the session.
#include <functional>

namespace rasolt {

class Sessione;

// When a change puts the results out of date.
enum class RisultatiCambia { Mai, SeRicalcolo, Sempre };

struct PoliticaCambia {
  bool Istantanea;       // an undo snapshot when undo is on and the change is not undo or redo
  bool Modificato;       // the project is modified
  bool Allineamenti;     // the alignment table is rebuilt
  RisultatiCambia Risultati;  // the three results-out-of-date flags
  bool PulsanteAnalisi;  // the analysis-state button is refreshed
  bool FinestraPiani;    // the floors window must rebuild its grid (it shows wall counts)
  bool TipoEdificio;     // the project window recomputes the building kind
  bool Ridisegno;        // the window's redraw
  bool operator==(const PoliticaCambia&) const = default;
};

using R = RisultatiCambia;
inline constexpr PoliticaCambia kCambiaPareti{true, true, true, R::SeRicalcolo, true, true, true, true};
inline constexpr PoliticaCambia kCambiaFondazioni{true, true, true, R::SeRicalcolo, true, true, false, true};
inline constexpr PoliticaCambia kCambiaPiani{true, true, false, R::Sempre, true, false, false, true};
inline constexpr PoliticaCambia kCambiaSolai{true, true, false, R::Sempre, true, true, false, true};
inline constexpr PoliticaCambia kCambiaRinforzi{true, true, false, R::Sempre, true, false, false, true};

// Runs the window's row: `comandiUndo` when undo or redo itself made the change (no snapshot,
// and the modified flag left as the undo set it),
// `daRicalcolare` for the rows whose results go out of date only on request, `ridisegna` the
// window's redraw.
void Cambia(Sessione& s, const PoliticaCambia& politica, bool comandiUndo, bool daRicalcolare,
            const std::function<void()>& ridisegna);

}  // namespace rasolt
