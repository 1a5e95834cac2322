/*
 * Connects the plan and 3D windows to the main window. ContestoGraficaDi starts from the data
 * windows' context and adds the callbacks for legends, parameters and the navigator; the two
 * factories registered here build their windows with it.
 */
#include "app/finestre_grafiche.h"

#include "app/editori/finestre_dati.h"
#include "drawwin/contesto_grafica.h"
#include "drawing/ui/finestre_ausiliarie.h"
#include "drawwin/finestra_pianta.h"
#include "drawwin/finestra_vista3d.h"
#include "shell/finestra_principale.h"

namespace rasolt {

ContestoGrafica ContestoGraficaDi(FinestraPrincipale& p) {
  ContestoGrafica c(ContestoDi(p));
  c.aperta = [&p](int n) { return p.Finestra(n); };
  c.aggiornaBarre = [&p] { p.AggiornaBarreStrumenti(); };
  c.aggiornaNavigatore = [&p] { p.AggiornaNavigatore(); };
  c.legenda = [&p](int f) { p.Ausiliarie().ApriLegenda(f); };
  c.parametri = [&p](int f) { p.Ausiliarie().ApriParametri(f); };
  c.chiudiLegenda = [&p] { p.Ausiliarie().ChiudiLegenda(); };
  return c;
}

void RegistraFinestreGrafiche(FinestraPrincipale& principale) {
  // The parameter and legend windows redraw the drawing window they were opened on.
  principale.Ausiliarie().Ridisegna = [&principale](int n) {
    // A null result or a window that is not a drawing window fails the cast, and nothing is
    // redrawn.
    if (auto* f = dynamic_cast<FinestraDisegno*>(principale.Finestra(n))) {
      f->ColoriImmagine();
      f->Mostra();
    }
  };
  principale.RegistraFinestra(
      FinestraPianta::kNumero,
      [](FinestraPrincipale& p) -> FinestraFiglia* { return new FinestraPianta(ContestoGraficaDi(p)); },
      FinestraPianta::Procedure());
  principale.RegistraFinestra(
      FinestraVista3D::kNumero,
      [](FinestraPrincipale& p) -> FinestraFiglia* { return new FinestraVista3D(ContestoGraficaDi(p)); },
      FinestraVista3D::Procedure());
}

}  // namespace rasolt
