/*
 * Moves selected walls or foundations between projects through a text file. The export refuses an
 * empty selection, then writes a title, the counts and one entry per element: the selected mark
 * followed by the element's fields, or a lone 0. The import runs in two stages: LeggiFileScambio
 * turns the file into a ContenutoScambio without placing anything in the model, then Posiziona
 * puts its elements into the model floor by floor. A copy of the session taken between the stages
 * is what an error during placement goes back to. Writer and reader share no description of the
 * layout, so a change to one needs the matching change to the other.
 */
#include "exchange/file_scambio.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

#include "exchange/elementi_importati.h"
#include "model/allineamenti_calcolo.h"
#include "model/comando_comune.h"
#include "model/indici_piani.h"
#include "model/messaggi.h"
#include "model/progetto_elementi.h"
#include "model/progetto_formato.h"
#include "model/sessione.h"
#include "model/valori.h"
#include "model/valori_iniziali.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"
#include "platform/servizi_ui.h"
#include "platform/testo.h"

namespace rasolt {
namespace {

constexpr int16_t kNessunaPareteSelezionata = -8;
constexpr int16_t kNessunaFondazioneSelezionata = -9;
constexpr int16_t kFileParetiMancante = -30;
constexpr int16_t kFileFondazioniMancante = -31;
constexpr int16_t kTestoAvviso = -1048;
// Mark in front of an element whose fields follow. The export writes 0 for the others, and the
// import skips an entry with any value but this one, reading no fields for it.
constexpr int16_t kSelezionato = -1;
constexpr const char* kTitoloScambioPareti = "ESPORTAZIONE PARETI DI Rasolt (file di servizio)";
constexpr const char* kTitoloScambioFondazioni = "ESPORTAZIONE FONDAZIONI DI Rasolt (file di servizio)";
constexpr const char* kDidascaliaInvariata = ">   numerazione invariata per pareti e fondazioni importate";

// Writes one exchange file with the status texts around it; false (the error shown) when the
// file cannot be written.
template <class Scrivi>
bool ScriviFileScambio(Sessione& s, const std::string& nome, const std::string& elementi, Scrivi scrivi) {
  // Hourglass and status text are undone on both ways out, the error path doing so before its
  // message is shown.
  s.UI().Clessidra(true);
  StatoInCorso(s, "Esportazione all'esterno delle " + elementi + " Selezionate in corso. ");
  try {
    ScrittoreTesto w(s.PercorsoFiles + nome);
    scrivi(w);
    // Closed inside the try, so an ErroreRunTime raised on closing is reported like one raised
    // while writing, and the success text is not reached.
    w.Chiudi();
  } catch (const ErroreRunTime& e) {
    s.UI().Clessidra(false);
    StatoVuoto(s);
    MostraErroreRunTime(s, e);
    return false;
  }
  s.UI().Clessidra(false);
  // The foundations' text ends with a blank, the walls' does not.
  StatoEseguito(s, "E' stata eseguita l'Esportazione all'esterno delle " + elementi + " Selezionate" +
                       (elementi == "Fondazioni" ? " " : ""));
  // Leaves the success text in the status bar for a second before StatoVuoto clears it.
  AttendiSecondi(s.UI(), 1);
  StatoVuoto(s);
  return true;
}

// An element read from a file, with its place: floor and number within it (foundations: floor 0).
template <class Elemento>
struct VoceLetta {
  int piano;
  // Position in the exporting project's floor, counted from 1 and including the entries that were
  // not selected; it is the number used when numbering is kept.
  int numero;
  Elemento elemento;
};

// The whole content of an exchange file, read before anything is placed.
struct ContenutoScambio {
  int piani = 0;
  std::vector<VoceLetta<Parete>> pareti;
  std::vector<VoceLetta<Fondazione>> fondazioni;
  // Set when a wall read has an S or F (strisce) or a T (travi) in its Tipologia; both stay false
  // for foundations.
  bool strisce = false, travi = false;
};

// Reads the whole file. Fields a file does not carry keep what the previous element of the same
// file left in the working record, as elements read one after the other into one record do.
ContenutoScambio LeggiFileScambio(ImpostazioniSessione& s, const std::string& percorso, bool pareti) {
  FileProgetto file(percorso);
  LettoreTesto& f = file.Lettore();
  // The title line is consumed so that the next read lands on the counts.
  f.LeggiRiga();
  ContenutoScambio c;
  if (pareti) {
    c.piani = file.Conteggio(f.LeggiIntero(), 3, kMassimoPiani);
    // The flag comes from the exporting project and goes to each LeggiElemento call, just as the
    // writer gave it to ScriviElemento, so the fields are read by the setting they were written
    // with, not by that of the open project.
    const bool nuovo = f.LeggiFlag();
    // One slot more than the floors, so that floor k is at index k; slot 0 is unused.
    std::vector<int> conteggi(static_cast<std::size_t>(c.piani) + 1);
    for (int k = 1; k <= c.piani; ++k) {
      // The counts of all floors precede the first element, so they are collected here before any
      // wall is read. The two numbers after each count, the exporting project's first and last
      // wall indices, have no meaning in the receiving project and are dropped.
      conteggi[static_cast<std::size_t>(k)] = file.Conteggio(f.LeggiIntero(), 1, kMassimoElementi);
      f.LeggiIntero();
      f.LeggiIntero();
    }
    Parete lavoro;
    for (int k = 1; k <= c.piani; ++k) {
      for (int j = 1; j <= conteggi[static_cast<std::size_t>(k)]; ++j) {
        if (f.LeggiIntero() != kSelezionato) continue;
        LeggiElemento(s, file, lavoro, nuovo, VersioneCorrente);
        const std::string& t = lavoro.Tipologia;
        c.strisce = c.strisce || t.find_first_of("SF") != std::string::npos;
        c.travi = c.travi || t.find('T') != std::string::npos;
        // Stores a copy, since the working record is filled again by the next selected entry.
        c.pareti.push_back({k, j, lavoro});
      }
    }
  } else {
    const int n = file.Conteggio(f.LeggiIntero(), 1, kMassimoElementi);
    Fondazione lavoro;
    for (int j = 1; j <= n; ++j) {
      if (f.LeggiIntero() != kSelezionato) continue;
      LeggiElemento(file, lavoro, VersioneCorrente);
      c.fondazioni.push_back({0, j, lavoro});
    }
  }
  return c;
}

// Places the elements of one floor (0: the foundations): at their own numbers, the floor first
// growing with default elements up to the largest, or after the floor's last one.
template <class Elemento>
void PosizionaPiano(Modello& m, int piano, const std::vector<const VoceLetta<Elemento>*>& voci, bool invariata) {
  if (voci.empty()) return;
  auto numero = [&] { return piano == 0 ? m.NumFondazioni() : m.Piani(piano).NumPareti; };
  // Turns a number within the floor into the element itself: with PrimaParete 11, wall 3 is
  // m.Pareti(13). PrimaParete is looked up at each call, so the index is worked out after the
  // floor has grown.
  auto elemento = [&](int j) -> Elemento& {
    if constexpr (std::is_same_v<Elemento, Parete>)
      return m.Pareti(m.Piani(piano).PrimaParete + j - 1);
    else
      return m.Fondazioni(j);
  };
  // Taken before the floor grows; in the appending case the new elements are numbered from this
  // value.
  const int attuali = numero();
  if (invariata) {
    // Starting from the present count means the floor never shrinks. With 4 walls and entries
    // numbered 2 and 6, the floor grows to 6: walls 2 and 6 are overwritten, wall 5 stays a
    // default one.
    int massimo = attuali;
    for (const auto* v : voci) massimo = std::max(massimo, v->numero);
    if (massimo > attuali) ImpostaElementiPiano(m, piano, massimo);
    for (const auto* v : voci) elemento(v->numero) = v->elemento;
  } else {
    // The same two entries on a floor of 4 walls become walls 5 and 6 here, in file order, and the
    // existing walls are untouched.
    ImpostaElementiPiano(m, piano, attuali + static_cast<long>(voci.size()));
    for (std::size_t i = 0; i < voci.size(); ++i) elemento(attuali + 1 + static_cast<int>(i)) = voci[i]->elemento;
  }
}

// Places what was read; an error is raised with the model half changed (the caller puts it back).
void Posiziona(Sessione& s, const ContenutoScambio& c, bool pareti, bool& pianiAggiunti) {
  Modello& m = s.modello;
  const bool invariata = s.NumerazioneInvariata;
  if (!pareti) {
    // Pointers into `c`, which outlives the call; the elements are copied only when assigned into
    // the model.
    std::vector<const VoceLetta<Fondazione>*> voci;
    for (const auto& v : c.fondazioni) voci.push_back(&v);
    PosizionaPiano(m, 0, voci, invariata);
    return;
  }
  // Also tells the caller whether the floor count changed, which it hands on to CambiaProgetto.
  // Floors must exist before walls are placed on them: a file of 5 floors brings a project of 3 up
  // to 5.
  pianiAggiunti = c.piani > m.NumPiani();
  if (pianiAggiunti) AggiungiPianiPredefiniti(m, c.piani);
  std::map<int, std::vector<const VoceLetta<Parete>*>> perPiano;
  for (const auto& v : c.pareti) perPiano[v.piano].push_back(&v);
  // Each wall read has its calculation height already.
  for (const auto& [piano, voci] : perPiano) PosizionaPiano(m, piano, voci, invariata);
  // Only ever raised here: importing walls without these types does not clear what the project
  // already had.
  s.PresenzaStrisce = s.PresenzaStrisce || c.strisce;
  s.PresenzaTravi = s.PresenzaTravi || c.travi;
}

}  // namespace

bool EsternoPareti(Sessione& s) {
  const Modello& m = s.modello;
  // Checked before the writer is opened, so that an export without a selection leaves the previous
  // exchange file alone.
  if (std::none_of(m.Pareti.begin(), m.Pareti.end(), [](const Parete& p) { return p.Selezionato; })) {
    MostraCodice(s, kNessunaPareteSelezionata);
    return false;
  }
  return ScriviFileScambio(s, kFileScambioPareti, "Pareti", [&](ScrittoreTesto& w) {
    w.Riga(kTitoloScambioPareti);
    w.Voci({m.Edificio.NumPiani, m.Edificio.Nuovo});
    for (int k = 1; k <= m.NumPiani(); ++k) {
      const Piano& p = m.Piani(k);
      w.Voci({p.NumPareti, p.PrimaParete, p.UltimaParete});
    }
    // Goes through the walls in the order of the floor table just written, since the reader
    // assigns entries to floors purely by those counts.
    for (int k = 1; k <= m.NumPiani(); ++k)
      for (int i = m.Piani(k).PrimaParete; i <= m.Piani(k).UltimaParete; ++i) {
        if (m.Pareti(i).Selezionato) {
          w.Voci({kSelezionato});
          ScriviElemento(w, m.Pareti(i), m.Edificio.Nuovo, std::nullopt);
        } else {
          w.Voci({int16_t{0}});
        }
      }
  });
}

bool EsternoFondazioni(Sessione& s) {
  const Modello& m = s.modello;
  if (std::none_of(m.Fondazioni.begin(), m.Fondazioni.end(), [](const Fondazione& f) { return f.Selezionato; })) {
    MostraCodice(s, kNessunaFondazioneSelezionata);
    return false;
  }
  return ScriviFileScambio(s, kFileScambioFondazioni, "Fondazioni", [&](ScrittoreTesto& w) {
    w.Riga(kTitoloScambioFondazioni);
    w.Voci({static_cast<int16_t>(m.NumFondazioni())});
    for (const Fondazione& f : m.Fondazioni) {
      if (f.Selezionato) {
        w.Voci({kSelezionato});
        ScriviElemento(w, f, std::nullopt);
      } else {
        w.Voci({int16_t{0}});
      }
    }
  });
}

bool ImportaDallEsterno(Sessione& s, bool pareti) {
  const std::string percorso = s.PercorsoFiles + (pareti ? kFileScambioPareti : kFileScambioFondazioni);
  if (!EsisteFile(percorso)) {
    MostraCodice(s, pareti ? kFileParetiMancante : kFileFondazioniMancante);
    return false;
  }
  s.UI().Clessidra(true);
  StatoInCorso(s, std::string("Importazione dall'esterno di ") + (pareti ? "Pareti" : "Fondazioni") + " in corso. ");
  // Common way out for both stages. A reading error gets a message naming the file and, when
  // known, the line, detail and cause; a placement error is shown as it is. It returns false so
  // that callers can return its result directly.
  auto interrompi = [&](const ErroreRunTime& e, bool lettura) {
    s.UI().Clessidra(false);
    StatoVuoto(s);
    if (!lettura) {
      MostraErroreRunTime(s, e);
      return false;
    }
    s.TestoMessaggio = "Il file di scambio " + percorso + " è danneggiato o non è stato scritto da " + NomeProgramma +
                       " (" + (e.Riga() > 0 ? "riga " + std::to_string(e.Riga()) + ": " : std::string()) +
                       e.Descrizione() + (e.Dettaglio().empty() ? "" : ": " + e.Dettaglio()) +
                       (e.Causa().empty() ? "" : ": " + e.Causa()) + "): nessun elemento è stato importato.";
    MostraCodice(s, kTestoAvviso);
    return false;
  };

  ContenutoScambio contenuto;
  try {
    contenuto = LeggiFileScambio(s, percorso, pareti);
  } catch (const ErroreRunTime& e) {
    return interrompi(e, true);
  }
  // Taken only after the file has been read whole: a reading error has placed nothing in the
  // model, so it needs no restoring.
  const CopiaImportazione copia(s);
  bool pianiAggiunti = false;
  try {
    Posiziona(s, contenuto, pareti, pianiAggiunti);
    // Inside the try, so that a failure in the alignments also undoes the placement.
    ElaboraAllineamenti(s.modello);
  } catch (const ErroreRunTime& e) {
    copia.Ripristina(s);
    return interrompi(e, false);
  }
  (pareti ? s.GrigliaParetiValida : s.GrigliaFondazioniValida) = false;

  OsservatoreProgramma& o = s.Osservatore();
  o.RisistemaChild();
  // Both drawings go to floor 1 before AggiornaDisegni redraws them.
  s.PianoGrafica2D = 1;
  s.PianoGrafica3D = 1;
  o.AggiornaDisegni();
  CambiaProgetto(s, pianiAggiunti);
  s.UI().Clessidra(false);
  StatoEseguito(s, "E' stata eseguita l'Importazione dall'esterno ");
  AttendiSecondi(s.UI(), 1);
  StatoVuoto(s);
  return true;
}

std::string DidascaliaNumerazioneInvariata(const ImpostazioniSessione& s) {
  return std::string(kDidascaliaInvariata) + "|^" + Testo(ColoreTavolozza(s.NumerazioneInvariata ? 9 : 3));
}

std::string CommutaNumerazioneInvariata(ImpostazioniSessione& s) {
  // Toggled first, because the caption is built from the state the session holds.
  s.NumerazioneInvariata = !s.NumerazioneInvariata;
  return DidascaliaNumerazioneInvariata(s);
}

}  // namespace rasolt
