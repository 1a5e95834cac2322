#pragma once
// The Finestra menu the report window and the text viewer share with the data windows: the
// windows by their shortcuts, then cascade, tile and the single layout of the window.
class QMenu;

namespace rasolt {

class FinestraPrincipale;
struct AmbienteFinestreRelazione;

// Fills the Finestra menu of window `numero`; an entry whose window is not part of the program
// yet stays disabled.
void RiempiMenuFinestra(FinestraPrincipale& principale, QMenu* menu, int numero);

// What the report window and the text viewer need of the main window.
AmbienteFinestreRelazione AmbienteRelazione(FinestraPrincipale& principale);

}  // namespace rasolt
