/*
 * Shows the model's slab types as a grid and writes edits back to them, each row caching one type.
 * Conferma parses and stores a typed value, while Elenco, Scelto and AggiornaList serve the column
 * that also has a list. Inserting or deleting a type also renumbers the slabs that refer to it,
 * then the cells are rebuilt with ShowTabSol and the change is reported through Cambia. Grid rows
 * count from 0, model types and Posizione.RigaCorrente from 1.
 */
#include "editors/elements/tabella_solai.h"

#include <algorithm>
#include <cmath>

#include "editors/walls/cambia.h"
#include "editors/walls/griglia_pareti.h"
#include "model/indici_piani.h"
#include "model/librerie.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "model/valori_iniziali.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {
namespace {

using A = AllineamentoCella;

// The slab-type table's change: modified, and an undo snapshot when undo is on, so that an
// undo elsewhere does not silently take the table back.
constexpr PoliticaCambia kCambiaTipiSolaio{true, true, false, R::Mai, false, false, false, false};

}  // namespace

// The order of the columns is repeated in RigaGriglia and in the cases of Conferma; the three must
// change together.
std::vector<ColonnaGriglia> ColonneTabellaSolai() {
  const std::string cifre = "0123456789";
  const std::string testo = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzàèìòùé0123456789-+_=()[].%*/,@ ";
  const auto T = TipoColonna::Testo;
  const auto N = TipoColonna::Numero;
  std::vector<ColonnaGriglia> v = {
      ColonnaDati("N°", 432, 3, "0", kBianco, kGrigio, A::Destra, N, ""),
      ColonnaDati("Descrizione", 4536, 0, "", kBianco, kGrigio, A::Sinistra, T, testo),
      ColonnaDati("Spess.\r(cm)", 600, 2, "0", kGialloPallido, kGiallo, A::Destra, N, cifre),
      ColonnaDati("P. pr.\r(kg/m²)", 648, 4, "0", kCianoPallido, kCiano, A::Destra, N, cifre),
      ColonnaDati("Perm.G\r(kg/m²)", 648, 4, "0", kCianoPallido, kCiano, A::Destra, N, cifre),
      ColonnaDati("Acc.Q\r(kg/m²)", 648, 4, "0", kCianoPallido, kCiano, A::Destra, N, cifre),
      ColonnaDati("Riduz.\r«s»", 900, 4, "0.00", kCianoPallido, kCiano, A::Destra, N, cifre + "."),
      ColonnaDati("Comb.\rS.L.", 648, 4, "0.00", kCianoPallido, kCiano, A::Destra, N, cifre + "."),
      ColonnaDati("H (cm)\rimposta", 700, 3, "0", kGialloPallido, kGiallo, A::Destra, N, cifre),
  };
  v[0].Bloccata = true;
  // This column has a list but is not locked, so a value can be picked or typed; the two ways end
  // in Scelto and Conferma.
  v[6].Elenco = true;
  return v;
}

GrigliaTabellaSolai::GrigliaTabellaSolai(Sessione& s) : GrigliaCelle(ColonneTabellaSolai()), s_(s) {
  AzzeraPosizione();
}

// Shared by the constructor and CaricaLibreria. The current row counts from 1 and the first and
// visible rows from 0, so all three name the top row. The column starts at 1 because column 0 is
// locked.
void GrigliaTabellaSolai::AzzeraPosizione() {
  Posizione.PrimaRiga = 0;
  Posizione.RigaVisibile = 0;
  Posizione.RigaCorrente = 1;
  Posizione.Colonna = 1;
  Posizione.PrimaColonna = 0;
}

std::string GrigliaTabellaSolai::Didascalia() const {
  return " Tabella Solai (" + std::to_string(s_.modello.NumTipiSolaio()) + ")";
}

// Needs the row to exist in celle_, as at() throws otherwise; GrigliaDaTabSol creates the rows
// first.
void GrigliaTabellaSolai::RigaGriglia(int32_t j) {
  const TipoSolaio& t = s_.modello.TipiSolaio(j + 1);
  celle_.at(static_cast<std::size_t>(j)) = {static_cast<int32_t>(j + 1), t.Descrizione, t.Spessore, t.PesoProprio,
                                            t.CaricoG, t.CaricoQ, t.CoeffS, t.CoeffCombinazione, t.HImposta};
}

void GrigliaTabellaSolai::GrigliaDaTabSol() {
  celle_.assign(static_cast<std::size_t>(s_.modello.NumTipiSolaio()), {});
  for (int32_t j = 0; j < NumRighe(); ++j) RigaGriglia(j);
}

void GrigliaTabellaSolai::ShowTabSol() {
  GrigliaDaTabSol();
  // Keeps the selection inside a table that got shorter. For an empty table the upper bound is
  // still 1, since clamp requires bounds in order.
  Posizione.RigaCorrente = std::clamp<int32_t>(Posizione.RigaCorrente, 1, std::max<int32_t>(1, NumRighe()));
}

EsitoConferma GrigliaTabellaSolai::Conferma(int32_t riga, int c, const std::string& grezzo) {
  // Column 0 is the row number, which has no field to write.
  if (riga < 0 || riga >= NumRighe() || c <= 0 || c >= kNumColonneTabellaSolai) return EsitoConferma::Invariato;
  const std::string testo(Rifila(grezzo));
  double v = 0;
  // No number, or one past a Double, is refused like a value out of range.
  if (c != 1 && !ValDigitato(testo, v)) {
    s_.UI().Segnale();
    return EsitoConferma::Rifiutato;
  }
  // A description is a text and never equals the cached number: its edits always go on.
  if (c != 1 && v == NumeroCella(celle_[static_cast<std::size_t>(riga)][static_cast<std::size_t>(c)]))
    return EsitoConferma::Invariato;
  TipoSolaio& t = s_.modello.TipiSolaio(riga + 1);
  // Kept for the handler below, which puts the whole type back when a conversion throws.
  const TipoSolaio prima = t;
  try {
    switch (c) {
      case 1: t.Descrizione = testo; break;
      case 2: t.Spessore = CInt(v); break;
      case 3: t.PesoProprio = CInt(v); break;
      case 4: t.CaricoG = CInt(v); break;
      case 5: t.CaricoQ = CInt(v); break;
      case 6:
        // Tested before anything is written, so this exit has nothing to restore: 99.99 is stored,
        // 100 is refused.
        if (v > 99.99) {
          s_.UI().Segnale();
          return EsitoConferma::Rifiutato;
        }
        t.CoeffS = CSng(v);
        break;
      case 7: t.CoeffCombinazione = CSng(v); break;
      case 8: t.HImposta = CInt(v); break;
      default: return EsitoConferma::Invariato;
    }
  } catch (const ErroreRunTime&) {
    // A number past its field is refused as a value out of range.
    t = prima;
    s_.UI().Segnale();
    return EsitoConferma::Rifiutato;
  }
  RigaGriglia(riga);
  Cambia();
  return EsitoConferma::Accettato;
}

std::vector<std::string> GrigliaTabellaSolai::Elenco(int32_t /*riga*/, int colonna, int& corrente) {
  corrente = -1;
  return colonna == 6 ? VociRiduzione() : std::vector<std::string>{};
}

// Unlike the masonry types, where the index counts, the value here is the number Val reads from
// the entry's text. The wording of the entries therefore decides what is stored.
void GrigliaTabellaSolai::AggiornaList(int32_t riga, int colonna, const std::string& valore) {
  if (valore.empty() || colonna != 6 || riga < 0 || riga >= NumRighe()) return;
  s_.modello.TipiSolaio(riga + 1).CoeffS = CSng(Val(valore));
}

void GrigliaTabellaSolai::Scelto(int32_t riga, int colonna, int /*indice*/, const std::string& voce) {
  if (riga < 0 || riga >= NumRighe()) return;
  AggiornaList(riga, colonna, voce);
  RigaGriglia(riga);
  Cambia();
}

// The qualifier reaches the free function, which this method's own name hides.
void GrigliaTabellaSolai::Cambia() { rasolt::Cambia(s_, kCambiaTipiSolaio, false, false, nullptr); }

void GrigliaTabellaSolai::Aggiungi() {
  Modello& m = s_.modello;
  if (m.NumTipiSolaio() >= kMassimoElementi) return;
  m.TipiSolaio.Inserisci(m.NumTipiSolaio() + 1);
  // After the insertion the count is the number of the new row itself.
  InizializzaTipoSolaio(m, m.NumTipiSolaio());
  ShowTabSol();
  Cambia();
  Posizione.RigaCorrente = NumRighe();
  // The first row must be set before the visible one, which is the distance between them: with 12
  // rows and a first row of 4, the last is at 12 - 1 - 4 = 7. The max avoids passing zero visible
  // rows.
  Posizione.PrimaRiga = PrimaRigaPerRiga(NumRighe() - 1, NumRighe(), std::max<int32_t>(1, Posizione.RigheVisibili));
  Posizione.RigaVisibile = Posizione.RigaCorrente - 1 - Posizione.PrimaRiga;
}

// Every place from 1 to one past the end is allowed, as this table has no fixed rows. With r = 2,
// slabs of types 1, 2 and 5 end up with 1, 3 and 6.
void GrigliaTabellaSolai::Inserisci(int r) {
  Modello& m = s_.modello;
  if (r < 1 || r > m.NumTipiSolaio() + 1 || m.NumTipiSolaio() >= kMassimoElementi) return;
  m.TipiSolaio.Inserisci(r);
  InizializzaTipoSolaio(m, r);
  // The slabs keep their types: those at or after the new row move up with them.
  for (Solaio& sol : m.Solai)
    if (sol.TipoSolaio >= r) ++sol.TipoSolaio;
  ShowTabSol();
  Cambia();
}

void GrigliaTabellaSolai::Elimina(int r) {
  Modello& m = s_.modello;
  // The last remaining type cannot be deleted, so the table never becomes empty this way.
  if (m.NumTipiSolaio() <= 1 || r < 1 || r > m.NumTipiSolaio()) return;
  // Compared before the removal lowers the count.
  const bool ultima = r == m.NumTipiSolaio();
  // Deleting type 3 turns slab types 2, 3 and 5 into 2, 0 and 4. This is finished before Cambia,
  // so an undo snapshot holds types and slabs that agree.
  m.TipiSolaio.Rimuovi(r);
  // A slab of the deleted type has none; those after it follow their rows.
  for (Solaio& sol : m.Solai) {
    if (sol.TipoSolaio == r) sol.TipoSolaio = 0;
    else if (sol.TipoSolaio > r) --sol.TipoSolaio;
  }
  ShowTabSol();
  Cambia();
  if (ultima) {
    Posizione.RigaCorrente = NumRighe();
    Posizione.PrimaRiga = PrimaRigaPerRiga(NumRighe() - 1, NumRighe(), std::max<int32_t>(1, Posizione.RigheVisibili));
    Posizione.RigaVisibile = Posizione.RigaCorrente - 1 - Posizione.PrimaRiga;
  }
}

// When reading fails, the grid, the position and the modified state are left alone. On success the
// selection returns to the top, since the old row may now show another type.
bool GrigliaTabellaSolai::CaricaLibreria(std::string_view estensione) {
  try {
    LeggiTabellaSolai(s_, estensione);
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s_, e);
    return false;
  }
  ShowTabSol();
  Cambia();
  AzzeraPosizione();
  return true;
}

// Writing the library changes nothing in the model, so there is no call to Cambia.
void GrigliaTabellaSolai::SalvaUtente() {
  try {
    ScriviTabellaSolai(s_);
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s_, e);
  }
}

}  // namespace rasolt
