#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/comandi.h"
#include "analysis/statica/check_up.h"
#include "model/comando_comune.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/servizi_ui.h"
#include "platform/testo.h"
#include "shell/comandi/comandi_analisi.h"
#include "shell/comandi/dati_edificio.h"
#include "shell/comandi/esegui_esperto.h"
#include "shell/comandi/comandi_esperto.h"

namespace rasolt {

namespace {

constexpr int16_t kTestoAvviso = -1048;

void Rifiuta(Sessione& s, const std::string& testo) {
  s.TestoMessaggio = "Dati edificio: " + testo + "; nessun dato è stato cambiato.";
  s.CodiceMessaggio = kTestoAvviso;
  MostraMessaggio(s, false);
}

// The building data of the project window from the answers: "edificio=nuovo|esistente",
// "piani=<n>" and "commento=<text>" (the rest of the answer, "|" for a line break), applied in
// that order as the window applies them, each when it differs from the building's.
void DatiEdificioBatch(Sessione& s) {
  const std::optional<std::string> risposta = s.UI().Inserimento(
      "Dati dell'edificio, separati da spazi: edificio=nuovo o esistente, piani=<numero>, commento=<testo fino alla "
      "fine, | per andare a capo>; nessun dato per lasciarli come sono",
      " Dati Progetto", "");
  if (!risposta) return;
  std::string voci = *risposta;
  std::optional<std::string> commento;
  if (const std::size_t c = voci.find("commento="); c != std::string::npos) {
    commento = voci.substr(c + 9);
    voci.erase(c);
  }
  std::optional<bool> nuovo;
  std::optional<std::string> piani;
  std::istringstream elenco(voci);
  for (std::string voce; elenco >> voce;) {
    const std::string minuscola = Minuscolo(voce);
    if (minuscola == "edificio=nuovo") nuovo = true;
    else if (minuscola == "edificio=esistente") nuovo = false;
    else if (minuscola.rfind("piani=", 0) == 0 && voce.size() > 6 && voce.size() <= 8 &&
             voce.find_first_not_of("0123456789", 6) == std::string::npos)
      piani = voce.substr(6);
    else return Rifiuta(s, "voce non riconosciuta \"" + voce + "\"");
  }
  if (nuovo) CambiaTipoEdificio(s, *nuovo);
  if (piani && ApplicaNumeroPiani(s, *piani) == EsitoNumeroPiani::Rifiutato)
    return Rifiuta(s, "il numero di piani deve essere almeno 1");
  if (commento) {
    std::string testo(Rifila(*commento));
    for (std::size_t i = testo.find('|'); i != std::string::npos; i = testo.find('|', i + 2)) testo.replace(i, 1, "\r\n");
    // A comment edit marks the project modified and leaves the results valid.
    if (testo != s.modello.CommentoProgetto) {
      s.modello.CommentoProgetto = testo;
      s.ProgettoModificato = true;
    }
  }
  const EtichettaTipoEdificio etichetta = TipoEdificio(s);
  s.UI().BarraDiStato(" " + etichetta.Testo + ", " + std::to_string(s.modello.Edificio.NumPiani) + " piani ", 0, 15,
                      false);
}

// The results command offered after a run that chose interventions: its checks, the chosen
// interventions and the results report made the report window's document.
void RisultatiEspertoBatch(Sessione& s) {
  if (!ControlliRisultatiEsperto(s)) return;
  LeggiGraficoEsperto(s);
  RisultatiEspertoDisponibili(s);
}

// The check-up lists the errors it finds in the data in its text window, which is no message
// box: in the batch they make the command fail, naming the list's file.
void CheckUpBatch(Sessione& s) {
  auto* ui = dynamic_cast<ServiziUIScriptati*>(&s.UI());
  const std::size_t primo = ui ? ui->Eventi().size() : 0;
  EseguiCheckUp(s);
  if (!ui) return;
  for (std::size_t i = primo; i < ui->Eventi().size(); ++i) {
    const EventoUI& e = ui->Eventi()[i];
    if (e.tipo == EventoUI::Tipo::Testo && e.titolo == kTitoloCheckUp) {
      s.TestoMessaggio =
          "Check-up Dati: sono stati rilevati errori nei dati, elencati in " + s.PercorsoFiles + kFileCheckUp;
      MostraCodice(s, kCodiceTestoErrore);
      return;
    }
  }
}

}  // namespace

std::vector<ComandoBatch> ComandiAnalisi() {
  return {
      {"controllo", "check-up dei dati: errori in Files/Check.txt, elementi coincidenti rimossi, perimetri creati",
       CheckUpBatch},
      {"statica", "analisi statica (il progetto senza nome si salva prima con nome)", EseguiStatica},
      {"sismica", "analisi statica e sismica (prima la domanda sui coefficienti beta quando non sono quelli dell'edificio)",
       EseguiSismica},
      {"dati-edificio", "edificio nuovo o esistente, numero di piani e commento del progetto, dati tra le risposte",
       DatiEdificioBatch},
      {"parametri-standard", "parametri e opzioni di calcolo standard (Files/ParamCal.txt); risultati da rifare",
       ParametriCalcoloStandard},
      {"cambia-sistema-misura", "mostra il messaggio del sistema di unità di misura, che non si può cambiare",
       CambiaSistemaMisura},
      {"esperto",
       "analisi degli interventi del Sistema Esperto sulle proposte del progetto: risultati in <progetto>.ase, la "
       "configurazione scelta in <progetto>_Esperto.rsl con la sua analisi sismica",
       [](Sessione& s) { EseguiAnalisiEsperto(s, RisultatiEspertoBatch); }},
  };
}

}  // namespace rasolt
