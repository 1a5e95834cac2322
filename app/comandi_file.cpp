#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/verifiche.h"
#include "app/comandi.h"
#include "exchange/importazione.h"
#include "exchange/sezioni_qtr.h"
#include "model/comando_apri.h"
#include "model/comando_nuovo.h"
#include "model/comando_parametri.h"
#include "model/comando_salva.h"
#include "model/limiti_parametri.h"
#include "model/messaggi.h"
#include "model/parametri_calcolo.h"
#include "model/sessione.h"
#include "platform/servizi_ui.h"
#include "shell/comandi/finestra_parametri_stato.h"

namespace rasolt {

namespace {

constexpr int16_t kTestoAvviso = -1048;

// One change typed for the parameter window: "P<i>=<value>" (parameter 1..35), "O<i>=<-1|0>"
// (option 0..43), "S=<name>" (initial-state project).
struct Modifica {
  char tipo = ' ';  // 'P', 'O' or 'S'
  int indice = 0;
  std::string valore;
};

// Reads one change and checks its value as the window checks what is typed: the reason it is
// refused, or nullopt.
std::optional<std::string> LeggiModifica(const ImpostazioniSessione& s, const std::string& voce, Modifica& m) {
  const std::string non = "modifica non riconosciuta \"" + voce + "\"";
  const std::size_t uguale = voce.find('=');
  if (uguale == std::string::npos || uguale == 0) return non;
  const std::string chiave = voce.substr(0, uguale);
  m.valore = voce.substr(uguale + 1);
  if (chiave == "S" || chiave == "s") {
    if (!NomeStatoAttualeValido(m.valore))
      return "il progetto dello stato attuale \"" + m.valore +
             "\" non è un semplice nome di progetto della cartella dei progetti (senza cartelle né virgolette)";
    m.tipo = 'S';
    return std::nullopt;
  }
  const char tipo = chiave[0];
  const std::string indice = chiave.substr(1);
  if (indice.empty() || indice.find_first_not_of("0123456789") != std::string::npos || indice.size() > 2) return non;
  m.indice = std::stoi(indice);
  if ((tipo == 'P' || tipo == 'p') && m.indice >= 1 && m.indice <= kNumParametriCalcolo) {
    float numero = 0;
    if (const auto motivo = ControllaValoreParametro(s, m.indice, m.valore, numero))
      return "il valore \"" + m.valore + "\" del parametro " + std::to_string(m.indice) + " " + *motivo;
    m.tipo = 'P';
    return std::nullopt;
  }
  if ((tipo == 'O' || tipo == 'o') && m.indice >= 0 && m.indice < kNumOpzioniCalcolo && (m.valore == "-1" || m.valore == "0")) {
    m.tipo = 'O';
    return std::nullopt;
  }
  return non;
}

// The parameter window of the batch front end: one question whose answer lists the changes,
// separated by blanks; an empty answer confirms the values as they are, "<annulla>" cancels.
// A change that is refused leaves every value as it was. The changes then go through the
// window's own logic in the order given, as if typed into its boxes: a new FRP product (30)
// brings its values into 31 to 35, a value that does not suit the building shows the window's
// notice, and a later change of 31 to 35 overrides the product's.
void FinestraParametriBatch(Sessione& s, SchedaParametri& scheda) {
  const std::optional<std::string> risposta = s.UI().Inserimento(
      "Modifiche dei parametri di calcolo, separate da spazi: P<n>=valore (parametri 1-35), O<n>=-1 o 0 "
      "(opzioni 0-43), S=progetto dello stato attuale; nessuna modifica per confermare i valori attuali",
      " Parametri di Calcolo ", "");
  if (!risposta) return;
  std::vector<Modifica> modifiche;
  std::istringstream voci(*risposta);
  for (std::string voce; voci >> voce;) {
    Modifica m;
    if (const auto motivo = LeggiModifica(s, voce, m)) {
      s.TestoMessaggio = "Parametri di calcolo: " + *motivo + "; nessun valore è stato cambiato.";
      s.CodiceMessaggio = kTestoAvviso;
      MostraMessaggio(s, false);
      return;
    }
    modifiche.push_back(m);
  }
  StatoFinestraParametri finestra(s, scheda);
  for (const Modifica& m : modifiche) {
    if (m.tipo == 'P') finestra.Convalida(m.indice, m.valore);
    else if (m.tipo == 'O') finestra.ImpostaOpzione(m.indice, m.valore == "-1");
    else finestra.ImpostaConfronto(m.valore);
  }
  finestra.Conferma(scheda);
}

}  // namespace

void CollegaComandiFile(Sessione& s) {
  CollegaSalvataggioConNome(s);
  s.InizializzaMatriceVerifiche = [](Sessione& x) { InizializzaMatriceVerifiche(x); };
  CollegaImportazione(s);
  CollegaSezioniQTR(s);
}

std::vector<ComandoBatch> ComandiFile() {
  return {
      {"apri", "apre il progetto, il progetto compresso o il file da importare scelto tra le risposte", AperturaFile},
      {"salva", "salva il progetto aperto (un progetto senza nome come salva-con-nome)",
       [](Sessione& s) { SalvataggioFile(s); }},
      {"salva-con-nome", "salva il progetto aperto con il nome e nella cartella scelti tra le risposte",
       SalvataggioConNome},
      {"avvia-progetto", "imposta il progetto aperto come progetto di avvio (Files/Command.txt)", ImpostaProgettoAvvio},
      {"nuovo", "sostituisce il progetto aperto con un nuovo progetto senza nome", NuovoFile},
      {"elimina", "cancella dal disco il progetto aperto con i suoi risultati e apre un nuovo progetto",
       RimuoviProgetto},
      {"parametri", "modifica i parametri di calcolo con le modifiche date tra le risposte, nei limiti della finestra",
       [](Sessione& s) { ImpostaParametriCalcolo(s, FinestraParametriBatch); }},
  };
}

}  // namespace rasolt
