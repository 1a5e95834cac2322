#include "app/finestre_grafiche.h"

#include "app/editori/finestre_dati.h"
#include "drawwin/contesto_grafica.h"
#include "drawwin/finestra_pianta.h"
#include "shell/finestra_principale.h"

namespace rasolt {

ContestoGrafica ContestoGraficaDi(FinestraPrincipale& p) {
  ContestoGrafica c(ContestoDi(p));
  c.aperta = [&p](int n) { return p.Finestra(n); };
  c.aggiornaBarre = [&p] { p.AggiornaBarreStrumenti(); };
  c.aggiornaNavigatore = [&p] { p.AggiornaNavigatore(); };
  return c;
}

void RegistraFinestreGrafiche(FinestraPrincipale& principale) {
  principale.RegistraFinestra(
      FinestraPianta::kNumero,
      [](FinestraPrincipale& p) -> FinestraFiglia* { return new FinestraPianta(ContestoGraficaDi(p)); },
      FinestraPianta::Procedure());
}

}  // namespace rasolt
