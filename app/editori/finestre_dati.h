#pragma once
// The data windows of the desktop program on the main window: the wall window (3) and the
// vertex window (entry 16 of the window table, routed as window 3).
namespace rasolt {

class FinestraPrincipale;
struct ContestoFinestre;

// What a data window asks of the main window, from the main window.
ContestoFinestre ContestoDi(FinestraPrincipale& principale);
void RegistraFinestreDati(FinestraPrincipale& principale);

}  // namespace rasolt
