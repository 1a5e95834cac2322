// The batch verbs of the element windows: foundations created from the walls, the slab-type
// table's libraries.
#include <string>

#include "app/comandi.h"
#include "editors/elements/fondazioni_da_pareti.h"
#include "editors/elements/tabella_solai.h"
#include "editors/walls/cambia.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "platform/testo.h"

namespace rasolt {
namespace {

constexpr int16_t kTestoAvviso = -1048;

// "standard" or "utente" loads that library into the table, "salva-utente" writes the table as
// the user library, as the window's Opzioni menu does.
void TabellaSolai(Sessione& s) {
  const std::optional<std::string> risposta =
      s.UI().Inserimento("Tabella Solai: standard, utente o salva-utente", " Tabella Solai ", "");
  if (!risposta) return;
  const std::string scelta = Minuscolo(std::string(Rifila(*risposta)));
  GrigliaTabellaSolai g(s);
  g.ShowTabSol();
  if (scelta == "standard" || scelta == "utente") {
    if (!g.CaricaLibreria(scelta == "standard" ? "std" : "tab")) return;
  } else if (scelta == "salva-utente") {
    g.SalvaUtente();
    if (s.CodiceMessaggio != 0) return;
  } else {
    s.TestoMessaggio = "Tabella Solai: scelta non riconosciuta \"" + *risposta + "\"; nessuna modifica.";
    s.CodiceMessaggio = kTestoAvviso;
    MostraMessaggio(s, false);
    return;
  }
  s.UI().BarraDiStato(g.Didascalia().substr(1), 0, 15, false);
}

// "continue" or "singole": the foundation window's "Crea Fondazioni da Pareti" with its switch
// "Fondazioni Continue" on or off.
void FondazioniDaPareti(Sessione& s) {
  const std::optional<std::string> risposta =
      s.UI().Inserimento("Fondazioni da Pareti: continue o singole", " Crea Fondazioni da Pareti ", "continue");
  if (!risposta) return;
  const std::string scelta = Minuscolo(std::string(Rifila(*risposta)));
  if (scelta != "continue" && scelta != "singole") {
    s.TestoMessaggio = "Fondazioni da Pareti: scelta non riconosciuta \"" + *risposta + "\"; nessuna modifica.";
    s.CodiceMessaggio = kTestoAvviso;
    MostraMessaggio(s, false);
    return;
  }
  const bool vuota = CreaFondazioniDaPareti(s.modello, scelta == "continue");
  s.GrigliaFondazioniValida = false;
  Cambia(s, kCambiaFondazioni, false, true, nullptr);
  s.UI().BarraDiStato(vuota ? std::string("Nessuna parete con fondazione: tabella vuota")
                            : std::to_string(s.modello.NumFondazioni()) + " fondazioni create dalle pareti",
                      0, 15, false);
}

}  // namespace

std::vector<ComandoBatch> ComandiElementi() {
  return {
      {"fondazioni-da-pareti",
       "sostituisce le fondazioni con quelle create sotto le pareti che ne hanno una (continue o singole tra le "
       "risposte)",
       FondazioniDaPareti},
      {"tabella-solai",
       "carica nella tabella dei tipi di solaio la libreria standard o utente, o la salva come libreria utente "
       "(standard, utente o salva-utente tra le risposte)",
       TabellaSolai},
  };
}

}  // namespace rasolt
