#pragma once
// Where a toolbar button goes. A button belongs to no window: by the number of the active child
// window (the navigator's target when the navigator is active) each click becomes a procedure of
// a window, named as that window registers it, an action of the main window itself, or nothing
// because the button does not apply there. The desktop program and the navigator run the result.
#include <string>

namespace rasolt {

struct ProgettoSessione;

class Sessione;
struct StatoDisegno;

// The main window's own actions.
enum class AzioneShell {
  Nessuna,
  Messaggio,             // argomento: the message code
  PianoGrafica,          // a floor button on a drawing window; argomento: the button
  Navigatore,            // opens or closes the navigator
  Annulla,               // undo and redo; `finestra` and `procedura` reload the snapshot
  Ripristina,
  MostraFinestra,        // shows and focuses window `finestra`
  Sovrapponi,
  Affianca,
  DisponiTutte,          // the full standard layout
  DisponiSingola,        // window `finestra` at its standard place
  Allunga,
  Allarga,
  CopiaImmagineTabella,  // the grid of window `finestra` to the clipboard
  DisegnaTutto,
  DisegnaSoloSelezione,
  BarraGrafica,          // a button of the three drawing bars
};

struct Comando {
  enum class Tipo {
    Nessuno,         // an indicator, a gap, or a move with nowhere to go
    NonApplicabile,  // the button does not apply to the window: ComandoNonEseguibile
    Procedura,       // `procedura` of window `finestra` with `argomento`
    Shell,           // `azione`
  };
  Tipo tipo = Tipo::Nessuno;
  AzioneShell azione = AzioneShell::Nessuna;
  int finestra = 0;
  // The procedure of `finestra` the command calls (with Shell, the one the action needs); a
  // button whose procedure no window registers stays disabled.
  std::string procedura;
  int argomento = 0;
  bool operator==(const Comando&) const = default;
};

// The window number a button is routed by: the active window's, or, for the navigator (18), the
// window it commands, except for the layout buttons 17 to 19 of Gestione Finestre, which act on
// the navigator itself.
int FinestraInstradamento(int barra, int pulsante, int attiva, const Sessione& s);

// The command of button `pulsante` of bar `barra` (shell/barre.h) for window w, on the state the
// button reads (current floors, the active drawing window, the 2D window's selection mode).
// A move with nowhere to go (the walls window on its last floor and "Piano Superiore") still
// names its procedure, with `tipo` Nessuno.
Comando Instrada(int barra, int pulsante, int w, const ProgettoSessione& s, const StatoDisegno& d);

}  // namespace rasolt
