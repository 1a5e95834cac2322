// The batch verbs of the summaries beside the report: the processing report, the coefficient
// summary, the expert system's results and the report window's text.
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/comandi.h"
#include "drawing/tipi_disegno.h"
#include "model/messaggi.h"
#include "model/riepiloghi_risultati.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/servizi_ui.h"
#include "platform/testo.h"
#include "report/finestra_relazione.h"
#include "report/rapporto_elaborazione.h"
#include "report/relazione_rtf.h"
#include "report/riepilogo_coefficienti.h"
#include "report/risultati_esperto.h"
#include "report/rtf_documento.h"
#include "shell/comandi/comandi_esperto.h"

namespace rasolt {

namespace {

constexpr int16_t kTestoAvviso = -1048;

void Rifiuta(Sessione& s, const std::string& testo) {
  s.TestoMessaggio = testo;
  s.CodiceMessaggio = kTestoAvviso;
  MostraMessaggio(s, false);
}

// The processing report; the mode of its coefficients (1..5) from the answers. The mode changes
// only with valid seismic results, as the frame's button.
void RapportoElaborazioneBatch(Sessione& s) {
  if (!s.RisultatiStaticaNonValidi) {
    const std::optional<std::string> risposta =
        s.UI().Inserimento("Modalità Coeff. Sicurezza (1 / 5): 1 assoluti, 2 e 3 in rapporto a (C,Sic*C,rif), 4 e 5 in "
                           "rapporto a C,0",
                           " Rapporto di Elaborazione", std::to_string(s.ModalitaCoeffSicurezza));
    if (!risposta) return;
    const std::string voce(Rifila(*risposta));
    if (voce.size() != 1 || voce[0] < '1' || voce[0] > '5') {
      Rifiuta(s, "Rapporto di Elaborazione: la modalità \"" + voce + "\" non è tra 1 e 5.");
      return;
    }
    if (!s.RisultatiSismicaNonValidi) s.ModalitaCoeffSicurezza = static_cast<int16_t>(voce[0] - '0');
  }
  MostraRapportoElaborazione(s);
}

void RiepilogoCoefficientiBatch(Sessione& s) {
  if (s.RisultatiSismicaNonValidi) return;
  try {
    LeggiRiepiloghi(s);
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s, e, false);
    return;
  }
  MostraRiepilogoCoefficienti(s);
}

std::string NomeBase(int16_t tipo) {
  const int16_t base = TipoDisegnoBase(tipo);
  return NomeTipoDisegno(base != 0 ? base : tipo);
}

// The report window's text: a report name, or "$REL" with the 2D drawing type ("tipo=46" or
// "46"), and "legenda" for the chapter's legend.
void MostraRelazioneBatch(Sessione& s) {
  const std::optional<std::string> risposta = s.UI().Inserimento(
      "Relazione da mostrare: il nome di una relazione della cartella di Output del progetto, oppure $REL tipo=<1-87> "
      "[legenda] per il capitolo di un disegno",
      " Relazione ", s.NomeRelazione);
  if (!risposta) return;
  std::istringstream voci(*risposta);
  std::string nome;
  voci >> nome;
  // The report may be named with its extension, as the folder lists it.
  if (const std::string estensione = std::string(".") + kEstensioneRelazione;
      nome.size() > estensione.size() && Minuscolo(nome.substr(nome.size() - estensione.size())) == estensione)
    nome.resize(nome.size() - estensione.size());
  int16_t tipo = s.Disegno.TipoDisegno2D;
  bool legenda = false;
  for (std::string voce; voci >> voce;) {
    std::string valore = Minuscolo(voce).rfind("tipo=", 0) == 0 ? voce.substr(5) : voce;
    if (Minuscolo(voce) == "legenda") {
      legenda = true;
    } else if (!valore.empty() && valore.size() <= 2 && valore.find_first_not_of("0123456789") == std::string::npos &&
               std::stoi(valore) >= 1 && std::stoi(valore) <= kNumTipiDisegno) {
      tipo = static_cast<int16_t>(std::stoi(valore));
    } else {
      Rifiuta(s, "Relazione: la voce \"" + voce + "\" non è un tipo di disegno tra 1 e 87 né \"legenda\".");
      return;
    }
  }
  if (nome != kModoCapitoli && !nome.empty() && !NomeSemplice(nome)) {
    Rifiuta(s, "Relazione: \"" + nome + "\" non è il nome di una relazione della cartella di Output del progetto.");
    return;
  }
  s.NomeRelazione = nome;
  const ContenutoFinestraRelazione c = ContenutoFinestra(s, tipo, NomeBase);
  if (c.Percorso.empty()) s.UI().MostraTesto(c.Titolo, c.Testo);
  else MostraFileNelVisore(s, c.Percorso, c.Titolo);
  if (legenda) LegendaRelazione(s, c.Capitolo);
}

// The expert system's results report, written from the .ase: a project without expert results
// (or with results out of date) gets the message the results menu gives.
void RisultatiEspertoRtf(Sessione& s) {
  if (!ControlliRisultatiEsperto(s)) return;
  ScriviRisultatiEsperto(s);
}

}  // namespace

std::vector<ComandoBatch> ComandiRiepiloghi() {
  return {
      {"rapporto-elaborazione",
       "mostra il Rapporto di Elaborazione (verifiche, verdetti, coefficienti); la modalità dei coefficienti tra le "
       "risposte",
       RapportoElaborazioneBatch},
      {"riepilogo-coefficienti", "scrive Output/<progetto>/Ccompl.rtf, il riepilogo dei coefficienti C, e lo mostra",
       RiepilogoCoefficientiBatch},
      {"risultati-esperto",
       "scrive Output/<progetto>/Risultati_Esperto.rtf dai risultati del Sistema Esperto (<progetto>.ase)",
       RisultatiEspertoRtf},
      {"mostra-relazione",
       "mostra il testo della finestra Relazione: una relazione per nome, o $REL e un tipo di disegno, tra le "
       "risposte",
       MostraRelazioneBatch},
  };
}

}  // namespace rasolt
