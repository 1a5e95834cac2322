/*
 * Turns typed answers into selections and options for exchanging walls and foundations with other
 * files and with Dalvin, and offers these operations as batch verbs. Answers are parsed with
 * strict range checks, and a refused one ends in a message without changing the selection or the
 * options. The link between the verbs is the Selezionato flag in the session's model: the
 * selection functions write it, and an empty answer to an export verb leaves the flags set earlier
 * in place. The two Dalvin exports receive the options window as a callback, which reports
 * acceptance through Confermata.
 */
#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/comandi.h"
#include "exchange/esportazione_dlv.h"
#include "exchange/file_scambio.h"
#include "exchange/importazione.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "platform/numeri.h"
#include "platform/servizi_ui.h"
#include "platform/testo.h"

namespace rasolt {

namespace {

// Message code used together with a text placed in TestoMessaggio just before MostraMessaggio is
// called.
constexpr int16_t kTestoAvviso = -1048;

// "3", "2-5": the numbers 1..massimo they name; false for anything else.
bool LeggiNumeri(const std::string& elenco, int massimo, std::vector<int>& numeri) {
  // Numbers are appended as they are read, so after a false return the vector may already hold the
  // earlier entries; callers must then drop it. Duplicates are kept, which does no harm because
  // callers only set flags or search the list.
  std::istringstream voci(elenco);
  std::string voce;
  bool almenoUno = false;
  while (std::getline(voci, voce, ',')) {
    const std::string t(Rifila(voce));
    // The search starts at the second character so that a leading minus stays part of the number:
    // "2-5" splits into 2 and 5, while "-3" is read as minus three and refused by the range check.
    const std::size_t trattino = t.find('-', 1);
    double da = 0, a = 0;
    if (!InterpretaNumeroDigitato(t.substr(0, trattino), da) ||
        !InterpretaNumeroDigitato(trattino == std::string::npos ? t : t.substr(trattino + 1), a) || t.empty())
      return false;
    // Both ends must be whole and satisfy 1 <= da <= a <= massimo, which also keeps the casts to
    // int below in range. With massimo 0 nothing can pass.
    if (da != Int(da) || a != Int(a) || da < 1 || a < da || a > massimo) return false;
    for (int n = static_cast<int>(da); n <= static_cast<int>(a); ++n) numeri.push_back(n);
    almenoUno = true;
  }
  // An empty list never enters the loop and so counts as refused, while "1,,3" fails on its blank
  // middle entry.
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
  // A cancelled question returns false without a message, so the export is simply not run.
  if (!risposta) return false;
  const std::string testo(Rifila(*risposta));
  Modello& m = s.modello;
  if (testo.empty()) return true;
  // Walls are numbered from 1, so element 0 belongs to no wall and serves as the "tutte" flag: the
  // fill value is the same for all elements, and when it is true the group parsing is skipped.
  std::vector<bool> scelte(static_cast<std::size_t>(m.NumPareti()) + 1, UgualiSenzaMaiuscole(testo, "tutte"));
  if (!scelte[0]) {
    std::istringstream gruppi(testo);
    std::string gruppo;
    while (std::getline(gruppi, gruppo, ';')) {
      const std::size_t due = gruppo.find(':');
      double piano = 0;
      std::vector<int> numeri;
      // The order of these tests matters: the colon must exist before the text is cut at it, and
      // the floor must be a whole number within 1 to NumPiani before it is used as an index into
      // Piani.
      if (due == std::string::npos || !InterpretaNumeroDigitato(gruppo.substr(0, due), piano) || piano != Int(piano) ||
          piano < 1 || piano > m.NumPiani() ||
          !LeggiNumeri(gruppo.substr(due + 1), m.Piani(static_cast<int>(piano)).NumPareti, numeri)) {
        SelezioneNonValida(s, *risposta);
        return false;
      }
      // Converts a number within the floor to the model's own numbering: if the floor's first wall
      // is 7, "2:3" marks wall 7 + 3 - 1 = 9.
      for (int n : numeri) scelte[static_cast<std::size_t>(m.Piani(static_cast<int>(piano)).PrimaParete + n - 1)] = true;
    }
  }
  // The model is touched only after all groups have been accepted. The answer replaces the
  // previous selection rather than adding to it.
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
  // The list is read before any flag changes, so a refused answer keeps the old selection.
  if (!tutte && !LeggiNumeri(testo, m.NumFondazioni(), numeri)) {
    SelezioneNonValida(s, *risposta);
    return false;
  }
  // One pass covers both cases: with "tutte" it sets the flags and the list is empty, otherwise it
  // clears them and the next loop sets those named.
  for (Fondazione& f : m.Fondazioni) f.Selezionato = tutte;
  for (int n : numeri) m.Fondazioni(n).Selezionato = true;
  return true;
}

// The export options window of the batch front end: one answer of changes separated by blanks,
// O<n>=-1 or 0 for the boxes 1, 3-7 and 9-11 (4 and 5 exclude each other) and D=<mm> for the
// node distance; an empty answer confirms the options as they are, "<annulla>" cancels. A change
// that is refused leaves every option as it was.
void FinestraEsportazioneBatch(Sessione& s, SchedaEsportazione& scheda) {
  // Box 10 is not on the 2D export's window.
  const std::optional<std::string> risposta = s.UI().Inserimento(
      std::string("Opzioni di esportazione ") + (scheda.Esportazione2D ? "2D" : "3D") +
          ", separate da spazi: O<n>=-1 o 0 (opzioni 1, 3-7, " + (scheda.Esportazione2D ? "9, 11" : "9-11") +
          "), D=distanza di unificazione dei nodi in mm (1-1000); nessuna modifica per confermare le opzioni attuali",
      std::string(" Parametri di Esportazione ") + (scheda.Esportazione2D ? "2D" : "3D") + " verso Dalvin", "");
  if (!risposta) return;
  // Changes are written straight into scheda while the answer is read, so this copy is what allows
  // a later refused entry to undo the earlier ones.
  const SchedaEsportazione aperta = scheda;
  std::istringstream voci(*risposta);
  for (std::string voce; voci >> voce;) {
    const std::size_t uguale = voce.find('=');
    const std::string chiave = uguale == std::string::npos ? voce : voce.substr(0, uguale);
    const std::string valore = uguale == std::string::npos ? std::string() : voce.substr(uguale + 1);
    double n = 0, v = 0;
    bool valida = false;
    if (chiave.size() >= 2 && (chiave[0] == 'O' || chiave[0] == 'o') && InterpretaNumeroDigitato(chiave.substr(1), n) &&
        (valore == "-1" || valore == "0")) {
      // Zero stands for "not a box"; the range is tested before the cast, so an oversized number
      // never reaches it.
      const int i = n >= 1 && n <= 11 && n == Int(n) ? static_cast<int>(n) : 0;
      valida = i != 0 && i != 2 && i != 8 && !(i == 10 && scheda.Esportazione2D);
      if (valida) {
        scheda.Caselle(i) = valore == "-1";
        // Ticking one of the pair clears the other, so with "O4=-1 O5=-1" the last one wins and
        // only 5 stays ticked. Unticking one leaves the other alone.
        if (valore == "-1" && (i == 4 || i == 5)) scheda.Caselle(i == 4 ? 5 : 4) = false;
      }
    } else if ((chiave == "D" || chiave == "d") && valore.size() <= 5 && !valore.empty() &&
               valore.find_first_not_of("0123456789") == std::string::npos && InterpretaNumeroDigitato(valore, v)) {
      valida = true;
      // Only the digits and the length are checked here. A value such as 5000 is not refused but
      // handed to LimitaDistanzaUnificazione, whose result is stored.
      scheda.Distanza = LimitaDistanzaUnificazione(static_cast<float>(v));
    }
    if (!valida) {
      scheda = aperta;
      s.TestoMessaggio = "Opzioni di esportazione: \"" + voce + "\" non riconosciuta; nessuna opzione è stata cambiata.";
      s.CodiceMessaggio = kTestoAvviso;
      MostraMessaggio(s, false);
      return;
    }
  }
  // Reached only when the whole answer was accepted, or was empty; cancelling or a refusal returns
  // earlier without setting it.
  scheda.Confermata = true;
}

// The plan window's selection tools from one answer: criteria separated by blanks, all of them
// to be met: piano=<n>, allineamento=<name>, tipo=<letters of the kinds, e.g. MC>, numeri=<numbers
// within the floor, e.g. 1,3-5> (with piano=); "tutte" selects every wall, an empty answer none.
void SelezioneBatch(Sessione& s) {
  const std::optional<std::string> risposta = s.UI().Inserimento(
      "Pareti da selezionare: criteri separati da spazi (piano=<n> allineamento=<nome> tipo=<lettere, es. MC> "
      "numeri=<es. 1,3-5>), \"tutte\", oppure nessuna risposta per annullare la selezione",
      " Selezione ", "");
  if (!risposta) return;
  Modello& m = s.modello;
  const std::string testo(Rifila(*risposta));
  int piano = 0;
  std::optional<std::string> allineamento, tipi;
  std::vector<int> numeri;
  bool conNumeri = false;
  const bool tutte = UgualiSenzaMaiuscole(testo, "tutte");
  // "tutte" is read as an answer with no criteria, so nothing below excludes a wall. Combined with
  // a criterion it is refused, since as an entry of its own it has no value.
  std::istringstream voci(tutte ? std::string() : testo);
  for (std::string voce; voci >> voce;) {
    const std::size_t uguale = voce.find('=');
    const std::string chiave = Minuscolo(uguale == std::string::npos ? voce : voce.substr(0, uguale));
    const std::string valore = uguale == std::string::npos ? std::string() : voce.substr(uguale + 1);
    double n = 0;
    bool valida = !valore.empty();
    if (chiave == "piano") {
      valida = valida && InterpretaNumeroDigitato(valore, n) && n == Int(n) && n >= 1 && n <= m.NumPiani();
      if (valida) piano = static_cast<int>(n);
    } else if (chiave == "allineamento") {
      allineamento = Maiuscolo(valore);
    } else if (chiave == "tipo") {
      tipi = Maiuscolo(valore);
    } else if (chiave == "numeri") {
      // The list is only noted here, because its upper limit depends on the floor and piano= may
      // come later in the answer.
      conNumeri = true;
    } else {
      valida = false;
    }
    if (!valida) {
      SelezioneNonValida(s, *risposta);
      return;
    }
  }
  if (conNumeri) {
    std::istringstream di(testo);
    std::string elenco;
    // Second pass over the answer, now that the floor is known. If numeri= is repeated the last
    // one counts, as with the other criteria.
    for (std::string voce; di >> voce;)
      if (Minuscolo(voce).rfind("numeri=", 0) == 0) elenco = voce.substr(7);
    // Without piano= the floor is still 0, and testing that first keeps it from being used as an
    // index.
    if (piano == 0 || !LeggiNumeri(elenco, m.Piani(piano).NumPareti, numeri)) {
      SelezioneNonValida(s, *risposta);
      return;
    }
  }
  int selezionate = 0;
  for (int k = 1; k <= m.NumPiani(); ++k) {
    const Piano& p = m.Piani(k);
    // The NumPareti test skips a floor without walls, whatever its first and last wall numbers
    // hold.
    for (int w = p.PrimaParete; p.NumPareti > 0 && w <= p.UltimaParete; ++w) {
      Parete& pw = m.Pareti(w);
      const std::string lettera = Maiuscolo(std::string(Rifila(pw.Tipologia)).substr(0, 1));
      // A wall starts as selected unless the answer was empty, and each criterion given can only
      // take it out. Walls that fail are written as unselected, so the old selection does not
      // survive.
      bool si = !testo.empty();
      if (piano != 0 && k != piano) si = false;
      if (allineamento && Maiuscolo(std::string(Rifila(pw.Allineamento))) != *allineamento) si = false;
      // The empty letter needs its own test because searching for an empty string succeeds at
      // position 0, which would let a wall without a kind match any tipo=.
      if (tipi && (lettera.empty() || tipi->find(lettera) == std::string::npos)) si = false;
      // Turns the model's number back into the number within the floor: wall 9 on a floor starting
      // at 7 is number 3.
      if (conNumeri && std::find(numeri.begin(), numeri.end(), w - p.PrimaParete + 1) == numeri.end()) si = false;
      pw.Selezionato = si;
      selezionate += si ? 1 : 0;
    }
  }
  s.UI().BarraDiStato("Pareti selezionate: " + std::to_string(selezionate), Colore::Nero, Colore::VerdeChiaro, false);
}

}  // namespace

std::vector<ComandoBatch> ComandiScambio() {
  return {
      {"scala-dxf",
       "chiede la scala dei disegni DXF letti dopo (la risposta: la scala, 100 per un disegno in cm), poi se le "
       "polilinee non rettangolari diventano rettangoli",
       ScalaInputDxf},
      {"aggiungi-da-dxf",
       "aggiunge al progetto pareti e fondazioni dei layer \"$\" del suo disegno <progetto>.dxf, alla scala di scala-dxf",
       [](Sessione& s) { AggiungiDaDxf(s); }},
      {"esporta-pareti", "scrive in Files/Exp-Par.txt le pareti scelte tra le risposte (o quelle selezionate)",
       [](Sessione& s) {
         // The file is written only when the selection step returns true, so a cancelled or
         // refused answer leaves the export undone.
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
         // The flag is switched first so that the status bar reports the new state.
         CommutaNumerazioneInvariata(s);
         s.UI().BarraDiStato(std::string("Numerazione invariata per pareti e fondazioni importate: ") +
                                 (s.NumerazioneInvariata ? "attiva" : "non attiva"),
                             Colore::Nero, Colore::VerdeChiaro, false);
       }},
      {"seleziona", "seleziona le pareti con i criteri dati tra le risposte (piano, allineamento, tipo, numeri)",
       SelezioneBatch},
      {"esporta-2d",
       "esporta verso Dalvin un telaio piano per allineamento (quelli con pareti selezionate) in Dlv/Progetti",
       [](Sessione& s) { EsportazioneVersoDalvin(s, true, FinestraEsportazioneBatch); }},
      {"esporta-3d", "esporta verso Dalvin il telaio spaziale dell'edificio in Dlv/Progetti",
       [](Sessione& s) { EsportazioneVersoDalvin(s, false, FinestraEsportazioneBatch); }},
  };
}

}  // namespace rasolt
