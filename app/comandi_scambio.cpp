#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/comandi.h"
#include "exchange/file_scambio.h"
#include "exchange/importazione.h"
#include "model/messaggi.h"
#include "platform/numeri.h"
#include "platform/servizi_ui.h"
#include "platform/testo.h"

namespace rasolt {

namespace {

constexpr int16_t kTestoAvviso = -1048;

// "3", "2-5": the numbers 1..massimo they name; false for anything else.
bool LeggiNumeri(const std::string& elenco, int massimo, std::vector<int>& numeri) {
  std::istringstream voci(elenco);
  std::string voce;
  bool almenoUno = false;
  while (std::getline(voci, voce, ',')) {
    const std::string t(Rifila(voce));
    const std::size_t trattino = t.find('-', 1);
    double da = 0, a = 0;
    if (!InterpretaNumero(t.substr(0, trattino), da) ||
        !InterpretaNumero(trattino == std::string::npos ? t : t.substr(trattino + 1), a) || t.empty())
      return false;
    if (da != Int(da) || a != Int(a) || da < 1 || a < da || a > massimo) return false;
    for (int n = static_cast<int>(da); n <= static_cast<int>(a); ++n) numeri.push_back(n);
    almenoUno = true;
  }
  return almenoUno;
}

void SelezioneNonValida(Sessione& s, const std::string& risposta) {
  s.TestoMessaggio = "Selezione non riconosciuta: \"" + risposta + "\"; non è stato esportato alcun elemento.";
  s.CodiceMessaggio = kTestoAvviso;
  MostraMessaggio(s, false);
}

// The walls window's selection, from one answer: empty keeps the selection as it is, "tutte"
// selects every wall, "1:1,3-5;2:2" the walls by floor and number within it. False, with a
// message, for an answer that names no wall of the project.
bool SelezionaPareti(Sessione& s) {
  const std::optional<std::string> risposta = s.UI().Inserimento(
      "Pareti da esportare: \"tutte\", oppure per piano \"piano:numeri\" separati da \";\" (es. 1:1,3-5;2:2); "
      "nessuna risposta per la selezione attuale",
      " Esporta Pareti Selezionate ", "");
  if (!risposta) return false;
  const std::string testo(Rifila(*risposta));
  Modello& m = s.modello;
  if (testo.empty()) return true;
  std::vector<bool> scelte(static_cast<std::size_t>(m.NumPareti()) + 1, UgualiSenzaMaiuscole(testo, "tutte"));
  if (!scelte[0]) {
    std::istringstream gruppi(testo);
    std::string gruppo;
    while (std::getline(gruppi, gruppo, ';')) {
      const std::size_t due = gruppo.find(':');
      double piano = 0;
      std::vector<int> numeri;
      if (due == std::string::npos || !InterpretaNumero(gruppo.substr(0, due), piano) || piano != Int(piano) ||
          piano < 1 || piano > m.NumPiani() ||
          !LeggiNumeri(gruppo.substr(due + 1), m.Piani(static_cast<int>(piano)).NumPareti, numeri)) {
        SelezioneNonValida(s, *risposta);
        return false;
      }
      for (int n : numeri) scelte[static_cast<std::size_t>(m.Piani(static_cast<int>(piano)).PrimaParete + n - 1)] = true;
    }
  }
  for (int i = 1; i <= m.NumPareti(); ++i) m.Pareti(i).Selezionato = scelte[static_cast<std::size_t>(i)];
  return true;
}

// The same for the foundations: "tutte" or their numbers ("1,4-6").
bool SelezionaFondazioni(Sessione& s) {
  const std::optional<std::string> risposta = s.UI().Inserimento(
      "Fondazioni da esportare: \"tutte\", oppure i numeri (es. 1,4-6); nessuna risposta per la selezione attuale",
      " Esporta Fondazioni Selezionate ", "");
  if (!risposta) return false;
  const std::string testo(Rifila(*risposta));
  Modello& m = s.modello;
  if (testo.empty()) return true;
  const bool tutte = UgualiSenzaMaiuscole(testo, "tutte");
  std::vector<int> numeri;
  if (!tutte && !LeggiNumeri(testo, m.NumFondazioni(), numeri)) {
    SelezioneNonValida(s, *risposta);
    return false;
  }
  for (Fondazione& f : m.Fondazioni) f.Selezionato = tutte;
  for (int n : numeri) m.Fondazioni(n).Selezionato = true;
  return true;
}

}  // namespace

std::vector<ComandoBatch> ComandiScambio() {
  return {
      {"aggiungi-da-dxf", "aggiunge al progetto pareti e fondazioni dei layer \"$\" del suo disegno <progetto>.dxf",
       [](Sessione& s) { AggiungiDaDxf(s); }},
      {"esporta-pareti", "scrive in Files/Exp-Par.txt le pareti scelte tra le risposte (o quelle selezionate)",
       [](Sessione& s) {
         if (SelezionaPareti(s)) EsternoPareti(s);
       }},
      {"esporta-fondazioni", "scrive in Files/Exp-Fon.txt le fondazioni scelte tra le risposte (o quelle selezionate)",
       [](Sessione& s) {
         if (SelezionaFondazioni(s)) EsternoFondazioni(s);
       }},
      {"importa-pareti", "importa nel progetto le pareti di Files/Exp-Par.txt", [](Sessione& s) { ImportaDallEsterno(s, true); }},
      {"importa-fondazioni", "importa nel progetto le fondazioni di Files/Exp-Fon.txt",
       [](Sessione& s) { ImportaDallEsterno(s, false); }},
      {"numerazione-invariata",
       "inverte la spunta \"numerazione invariata per pareti e fondazioni importate\" (attiva all'avvio)",
       [](Sessione& s) {
         CommutaNumerazioneInvariata(s);
         s.UI().BarraDiStato(std::string("Numerazione invariata per pareti e fondazioni importate: ") +
                                 (s.NumerazioneInvariata ? "attiva" : "non attiva"),
                             Colore::Nero, Colore::VerdeChiaro, false);
       }},
  };
}

}  // namespace rasolt
