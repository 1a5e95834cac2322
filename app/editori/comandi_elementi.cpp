// The batch verbs of the element windows: foundations created from the walls, the slab-type
// table's libraries.
#include <string>

#include "app/comandi.h"
#include "editors/elements/comandi_fondazioni.h"
#include "editors/elements/fondazioni_da_pareti.h"
#include "editors/elements/griglia_fondazioni.h"
#include "editors/elements/tabella_materiali.h"
#include "editors/elements/tabella_solai.h"
#include "editors/walls/cambia.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/numeri.h"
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

// "standard" or "utente" loads that library into the materials table, "salva-utente" writes the
// table as the user library, "dm2008" appends the materials of Materiali2008.txt, as the
// window's Opzioni menu does.
void TabellaMateriali(Sessione& s) {
  const std::optional<std::string> risposta =
      s.UI().Inserimento("Tabella Materiali: standard, utente, salva-utente o dm2008", " Tabella Materiali ", "");
  if (!risposta) return;
  const std::string scelta = Minuscolo(std::string(Rifila(*risposta)));
  GrigliaTabellaMateriali g(s);
  g.ShowTabMat();
  if (scelta == "standard" || scelta == "utente") {
    if (!g.CaricaLibreria(scelta == "standard" ? "std" : "tab")) return;
  } else if (scelta == "salva-utente") {
    g.SalvaUtente();
    if (s.CodiceMessaggio != 0) return;
  } else if (scelta == "dm2008") {
    s.UltimoCodiceMostrato = 0;
    if (g.AggiungiMaterialiDM2008() == 0 && s.UltimoCodiceMostrato != 0) return;
  } else {
    s.TestoMessaggio = "Tabella Materiali: scelta non riconosciuta \"" + *risposta + "\"; nessuna modifica.";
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

// A typed command of the foundation window: the foundation, the command word (SPOSTA, STIRA,
// COPIA, UNISCI, DIVIDI, SPOSTA SELEZIONE, COPIA SELEZIONE, ALLARGA FONDAZIONE / SELEZIONE /
// TUTTO, ALLINEAMENTO, LEGGI PARETE, CERCHIO), then the text its prompt asks for.
void ComandoFondazioni(Sessione& s) {
  const std::optional<std::string> numero = s.UI().Inserimento("Fondazione corrente", " Fondazioni ", "1");
  if (!numero) return;
  double n = 0;
  if (!ValDigitato(*numero, n) || !(n >= 1 && n <= s.modello.NumFondazioni())) {
    s.TestoMessaggio = "Fondazioni: la fondazione \"" + *numero + "\" non esiste; nessuna modifica.";
    s.CodiceMessaggio = kTestoAvviso;
    MostraMessaggio(s, false);
    return;
  }
  const std::optional<std::string> parola = s.UI().Inserimento("Comando", " Fondazioni ", "");
  if (!parola) return;
  s.GrigliaFondazioniValida = false;
  GrigliaFondazioni g(s, nullptr);
  g.ShowFondazioni();
  s.Finestre().PosizioneFondazioni.RigaCorrente = static_cast<int32_t>(n);
  ComandiFondazioni c(g);
  const std::string p = Maiuscolo(std::string(Rifila(*parola)));
  s.UltimoCodiceMostrato = 0;
  const std::optional<std::string> prompt = c.Avvia(p);
  if (!prompt) {
    if (s.UltimoCodiceMostrato == 0) {
      s.TestoMessaggio = "Fondazioni: comando non riconosciuto \"" + *parola + "\"; nessuna modifica.";
      s.CodiceMessaggio = kTestoAvviso;
      MostraMessaggio(s, false);
    }
    return;
  }
  const std::optional<std::string> testo = s.UI().Inserimento(*prompt, " " + p + " ", "");
  if (!testo) return;
  if (c.Esegui(p, *testo))
    s.UI().BarraDiStato("Comando " + p + " eseguito: " + g.Didascalia().substr(1), 0, 15, false);
}

}  // namespace

std::vector<ComandoBatch> ComandiElementi() {
  return {
      {"fondazioni-da-pareti",
       "sostituisce le fondazioni con quelle create sotto le pareti che ne hanno una (continue o singole tra le "
       "risposte)",
       FondazioniDaPareti},
      {"fondazioni-comando",
       "esegue un comando della finestra Fondazioni sulla fondazione data (fondazione, comando e valori tra le "
       "risposte, come nella casella dei comandi)",
       ComandoFondazioni},
      {"tabella-materiali",
       "carica nella tabella dei materiali la libreria standard o utente, la salva come libreria utente o vi "
       "aggiunge i materiali D.M. 14.1.2008 (standard, utente, salva-utente o dm2008 tra le risposte)",
       TabellaMateriali},
      {"tabella-solai",
       "carica nella tabella dei tipi di solaio la libreria standard o utente, o la salva come libreria utente "
       "(standard, utente o salva-utente tra le risposte)",
       TabellaSolai},
  };
}

}  // namespace rasolt
