#pragma once
// The drawing windows of the desktop program on the main window: the plan window (6) and the 3D window (7).
namespace rasolt {

class FinestraPrincipale;
struct ContestoGrafica;

// What a drawing window asks of the main window, from the main window.
ContestoGrafica ContestoGraficaDi(FinestraPrincipale& principale);
void RegistraFinestreGrafiche(FinestraPrincipale& principale);

}  // namespace rasolt
