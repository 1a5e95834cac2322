/*
 * Keeps a cache of cell values, one row per floor, in step with the session's model and writes
 * edits back to it. A typed cell goes through Conferma, which parses it, snapshots the model, lets
 * ApplicaRegola check and store the value (through Conteggio for element counts), then refreshes
 * the row and calls Cambia. A picked item takes the shorter way through Scelto and AggiornaList.
 * Undo and redo act on the model first; DopoAnnulla then rebuilds the cache and the state that
 * depends on floor numbers. GrigliaDaPiani must size the cache before a single row is refreshed.
 */
#include "editors/walls/griglia_piani.h"

#include <cmath>

#include "editors/walls/cambia.h"
#include "editors/walls/griglia_pareti.h"
#include "model/annulla.h"
#include "model/finestre.h"
#include "model/geometria_elemento.h"
#include "model/indici_piani.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "model/valori_iniziali.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {
namespace {

using A = AllineamentoCella;
using T = TipoColonna;

const std::string kCifre = "0123456789";

bool ColonnaSpunta(int c) { return c == 5 || c == 7 || c == 8 || c == 9; }
// The columns captioned "def." are shown from the model but refuse typing; column 0 is stopped
// earlier by the range test in Conferma.
bool SolaLettura(int c) { return c == 11 || c == 13 || c == 16 || c == 18 || c == 20; }
// Row 0 takes typing only in these columns. Columns 4, 11 and 13 still show a number there, while
// the remaining ones show a dash.
bool ModificabileSuFondazioni(int c) { return c == 1 || c == 2 || c == 3 || c == 10 || c == 12 || c == 14; }

}  // namespace

// The position in this list is the column number that RigaGriglia, ApplicaRegola and the tests
// above use as a literal. Inserting a column shifts them all, and the length must stay equal to
// kNumColonnePiani.
std::vector<ColonnaGriglia> ColonnePiani() {
  const std::string cifre = kCifre, decimali = kCifre + ".";
  const std::string metodo =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzàèìòùé0123456789-+_=()[].%*\\/@, ";
  std::vector<ColonnaGriglia> v = {
      ColonnaDati("N°", 432, 3, "0", kBianco, kGrigio, A::Destra, T::Numero, ""),
      ColonnaDati("N°\rpareti", 648, 3, "0", kBianco, kGrigio, A::Destra, T::Numero, cifre),
      ColonnaDati("N°\rsolai", 648, 3, "0", kBianco, kGrigio, A::Destra, T::Numero, cifre),
      ColonnaDati("H piano\r(m)", 864, 5, "0.00", kGialloPallido, kGiallo, A::Destra, T::Numero, decimali),
      ColonnaDati("Hsol\r(cm)", 540, 2, "0", kGialloPallido, kGiallo, A::Destra, T::Numero, cifre),
      ColonnaDati("Piano\rRigido", 648, 3, "0", kBianco, kGrigio, A::Centro, T::Spunta, ""),
      ColonnaDati("Circ. n°21745 del 30.7.1981:\rmetodo a Taglio (se Piano Rigido)", 2600, 7, "", kBianco, kGrigio,
        A::Centro, T::Testo, metodo),
      ColonnaDati("PressoFless.\rComplanare", 1100, 3, "0", kBianco, kGrigio, A::Centro, T::Spunta, ""),
      ColonnaDati("Vento\rin dir. X", 648, 3, "0", kCianoPallido, kCiano, A::Centro, T::Spunta, ""),
      ColonnaDati("Vento\rin dir. Y", 648, 3, "0", kCianoPallido, kCiano, A::Centro, T::Spunta, ""),
      ColonnaDati("G\r(kg)", 972, 6, "0", kCianoPallido, kCiano, A::Destra, T::Numero, cifre),
      ColonnaDati("G def.\r(kg)", 972, 6, "0", kCianoPallido, kCiano, A::Destra, T::Numero, cifre),
      ColonnaDati("Q\r(kg)", 972, 6, "0", kCianoPallido, kCiano, A::Destra, T::Numero, cifre),
      ColonnaDati("Q def.\r(kg)", 972, 6, "0", kCianoPallido, kCiano, A::Destra, T::Numero, cifre),
      ColonnaDati("Riduz.\r«s»", 900, 4, "0.00", kCianoPallido, kCiano, A::Destra, T::Numero, decimali),
      ColonnaDati("F sism.\r(kg)", 972, 6, "0", kCianoPallido, kCiano, A::Destra, T::Numero, cifre),
      ColonnaDati("F def.\r(kg)", 972, 6, "0", kCianoPallido, kCiano, A::Destra, T::Numero, cifre),
      ColonnaDati("D (max)\r(m)", 864, 5, "0.00", kGialloPallido, kGiallo, A::Destra, T::Numero, decimali),
      ColonnaDati("D def.\r(m)", 864, 5, "0.00", kGialloPallido, kGiallo, A::Destra, T::Numero, decimali),
      ColonnaDati("B (min)\r(m)", 864, 5, "0.00", kGialloPallido, kGiallo, A::Destra, T::Numero, decimali),
      ColonnaDati("B def.\r(m)", 864, 5, "0.00", kGialloPallido, kGiallo, A::Destra, T::Numero, decimali),
  };
  v[0].Bloccata = true;
  // The list columns must be the ones Elenco answers for: 6 and 14.
  v[6].Elenco = true;
  v[14].Elenco = true;
  return v;
}

const std::vector<std::string>& VociMetodo() {
  static const std::vector<std::string> voci = {"VeT", "Por", "PorFlex"};
  return voci;
}

GrigliaPiani::GrigliaPiani(Sessione& s) : GrigliaCelle(ColonnePiani()), s_(s) {}

std::string GrigliaPiani::Didascalia() const {
  return " Dati Piani (" + std::to_string(s_.modello.NumPiani()) + ")";
}

// Row j must already exist in the cache, because at() throws otherwise. The row is emptied before
// it is filled, so no value of an earlier state survives.
void GrigliaPiani::RigaGriglia(int32_t j) {
  const Piano& p = s_.modello.Piani(j);
  std::vector<ValoreCella>& r = celle_.at(static_cast<std::size_t>(j));
  r.assign(kNumColonnePiani, std::monostate{});
  r[0] = j == 0 ? ValoreCella(std::string("Fo")) : ValoreCella(static_cast<int32_t>(j));
  r[1] = p.NumPareti;
  r[2] = p.NumSolai;
  r[3] = p.Altezza;
  r[4] = p.SpessoreSolaio;
  r[10] = p.CaricoG;
  r[11] = p.CaricoGDef;
  r[12] = p.CaricoQ;
  r[13] = p.CaricoQDef;
  r[14] = p.CoeffS;
  // The foundation level has no value for these columns. The dash is text, not a number, and
  // Conferma refuses these cells on row 0 before it compares numbers.
  if (j == 0) {
    for (int c : {5, 6, 7, 8, 9, 15, 16, 17, 18, 19, 20}) r[static_cast<std::size_t>(c)] = std::string("-");
    return;
  }
  r[5] = p.PianoRigido;
  r[6] = p.Metodo;
  r[7] = p.PressoflessioneComplanare;
  r[8] = p.VentoX;
  r[9] = p.VentoY;
  r[15] = p.ForzaSismica;
  r[16] = p.ForzaSismicaDef;
  r[17] = p.DimensioneMax;
  r[18] = p.DimensioneMaxDef;
  r[19] = p.DimensioneMin;
  r[20] = p.DimensioneMinDef;
}

void GrigliaPiani::GrigliaDaPiani() {
  const int n = s_.modello.NumPiani();
  // Row 0 is the foundation level, so n floors need n + 1 rows: 3 floors give rows 0 to 3.
  celle_.assign(static_cast<std::size_t>(n + 1), {});
  for (int j = 0; j <= n; ++j) RigaGriglia(j);
}

void GrigliaPiani::ShowPiani() {
  PosizioneGriglia& pos = s_.Finestre().PosizionePiani;
  if (!s_.Finestre().GrigliaPianiValida) {
    pos.PrimaRiga = 0;
    pos.RigaVisibile = 0;
    pos.Colonna = 1;
    pos.RigaCorrente = 2;  // floor 1
    s_.Finestre().GrigliaPianiValida = true;
  }
  GrigliaDaPiani();
  // Rows count from 1 here, so row 2 is floor 1. The clamp follows the rebuild because the number
  // of floors may have dropped: with 3 floors a stored row 6 becomes row 4.
  pos.RigaCorrente = std::clamp<int32_t>(pos.RigaCorrente, 1, NumRighe());
}

// A cell outside the grid is reported as unchanged without a sound; a refused value gives the
// signal and leaves the model as it was. The cache row and Cambia are reached only after the rule
// has accepted the value.
EsitoConferma GrigliaPiani::Conferma(int32_t k, int c, const std::string& grezzo) {
  if (k < 0 || k >= NumRighe() || c <= 0 || c >= kNumColonnePiani) return EsitoConferma::Invariato;
  const auto rifiuta = [this] {
    s_.UI().Segnale();
    return EsitoConferma::Rifiutato;
  };
  // Column 6 holds text that only the pick list may set, so typing there is refused like a
  // read-only cell.
  if ((k == 0 && !ModificabileSuFondazioni(c)) || SolaLettura(c) || c == 6) return rifiuta();
  const std::string testo = Maiuscolo(std::string(Rifila(grezzo)));
  double v = 0;
  // No number, or one past a Double, is refused like a value out of range.
  if (!ValDigitato(testo, v)) return rifiuta();
  const ValoreCella& vecchio = celle_[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)];
  // Tick columns compare as true or false, so typing 5 over a ticked cell is no change. Cambia is
  // not called on this path, so the edit state is ended here.
  if (ColonnaSpunta(c) ? (v != 0) == (NumeroCella(vecchio) != 0) : v == NumeroCella(vecchio)) {
    if (SuModifica) SuModifica(false);
    return EsitoConferma::Invariato;
  }
  // The whole model is copied because a count edit resizes the element arrays and may fail
  // halfway; putting back one field would not be enough.
  const Modello prima = s_.modello;
  try {
    if (!ApplicaRegola(k, c, v)) {
      s_.modello = prima;
      return rifiuta();
    }
  } catch (const ErroreRunTime&) {
    // A count the arrays cannot take: nothing is added.
    s_.modello = prima;
    return rifiuta();
  }
  RigaGriglia(k);
  Cambia(false);
  return EsitoConferma::Accettato;
}

// Writes the value into floor k and returns false when it is out of range or the column has no
// rule. It may leave the model half changed when it throws, so the caller must hold a copy.
bool GrigliaPiani::ApplicaRegola(int k, int c, double v) {
  Piano& p = s_.modello.Piani(k);
  // Both bounds are included and the test runs on the typed number before conversion: 0.6 is
  // refused as a count, not rounded up to 1.
  const auto entro = [v](double lo, double hi) { return v >= lo && v <= hi; };
  switch (c) {
    case 1:
    case 2: {
      if (!entro(1, kMassimoElementi)) return false;
      return Conteggio(k, c, CInt(v));
    }
    case 3:
      // The foundation level may have height 0; a real floor needs at least 0.1.
      if (!entro(k == 0 ? 0 : 0.1, 99.99)) return false;
      p.Altezza = CSng(v);
      return true;
    case 4: p.SpessoreSolaio = CInt(v); return true;
    case 5: p.PianoRigido = v != 0; return true;
    case 7: p.PressoflessioneComplanare = v != 0; return true;
    case 8: p.VentoX = v != 0; return true;
    case 9: p.VentoY = v != 0; return true;
    case 10: p.CaricoG = CLng(v); return true;
    case 12: p.CaricoQ = CLng(v); return true;
    case 15: p.ForzaSismica = CLng(v); return true;
    case 14:
    case 17:
    case 19: {
      if (!entro(0, 99.99)) return false;
      (c == 14 ? p.CoeffS : c == 17 ? p.DimensioneMax : p.DimensioneMin) = CSng(v);
      return true;
    }
    default: return false;
  }
}

// Stores the new count, lets AdeguaElementiPiano fit the arrays to it, then gives initial values
// to the added elements only. On row 0 column 1 counts foundations instead of walls. The validity
// flags are cleared last, so an exception before that leaves them untouched.
bool GrigliaPiani::Conteggio(int k, int c, int n) {
  Modello& m = s_.modello;
  Piano& p = m.Piani(k);
  if (c == 1) {
    // The old count comes from the index range, not from NumPareti; an empty range, with the last
    // index one below the first, gives 0.
    const int vecchio = k == 0 ? m.NumFondazioni() : p.UltimaParete - p.PrimaParete + 1;
    if (n == vecchio) return true;
    p.NumPareti = static_cast<int16_t>(n);
    AdeguaElementiPiano(m, k);
    if (k == 0) {
      for (int i = vecchio + 1; i <= n; ++i) InizializzaFondazione(m, i);
      s_.GrigliaFondazioniValida = false;
      if (IconaDaAggiornare) IconaDaAggiornare(FinFondazioni);
    } else {
      // PrimaParete is read after the arrays were fitted. Going from 4 to 6 walls with the first
      // at 11 initializes walls 15 and 16; when the count shrinks the loop does not run.
      for (int j = vecchio + 1; j <= n; ++j) InizializzaParete(m, m.Piani(k).PrimaParete + j - 1, k);
      s_.GrigliaParetiValida = false;
      if (IconaDaAggiornare) IconaDaAggiornare(FinPareti);
    }
    return true;
  }
  const int vecchio = p.UltimoSolaio - p.PrimoSolaio + 1;
  if (n == vecchio) return true;
  p.NumSolai = static_cast<int16_t>(n);
  AdeguaElementiPiano(m, k);
  for (int j = vecchio + 1; j <= n; ++j) InizializzaSolaio(m, m.Piani(k).PrimoSolaio + j - 1, k);
  s_.GrigliaSolaiValida = false;
  if (IconaDaAggiornare) IconaDaAggiornare(FinSolai);
  return true;
}

std::vector<std::string> GrigliaPiani::Elenco(int32_t riga, int colonna, int& corrente) {
  corrente = -1;
  if (colonna == 6 && riga > 0) return VociMetodo();
  if (colonna == 14) return VociRiduzione();
  return {};
}

// Changes the model only; the caller must refresh the cache row.
void GrigliaPiani::AggiornaList(int32_t riga, int colonna, const std::string& valore) {
  if (valore.empty() || riga <= 0 || riga >= NumRighe()) return;
  Piano& p = s_.modello.Piani(riga);
  if (colonna == 6) p.Metodo = valore;
  if (colonna == 14) p.CoeffS = CSng(Val(valore));
}

void GrigliaPiani::Scelto(int32_t riga, int colonna, int /*indice*/, const std::string& voce) {
  // A pick on row 0 writes nothing, so it is no change.
  if (riga <= 0 || riga >= NumRighe()) return;
  AggiornaList(riga, colonna, voce);
  RigaGriglia(riga);
  Cambia(false);
}

void GrigliaPiani::Cambia(bool comandiUndo) {
  // The qualifier is needed: inside the class the plain name finds this method, not the shared
  // function.
  rasolt::Cambia(s_, kCambiaPiani, comandiUndo, true, AggiornaDisegni);
}

void GrigliaPiani::ControllaDisegnoPiani() { ControllaDisegnoDati(s_); }

// Floor 0 is skipped, since its elements are foundations. The wall height adds the slab thickness,
// in centimetres, to the floor height in metres: 2.70 and 20 give 2.90.
void GrigliaPiani::AltezzePareti() {
  Modello& m = s_.modello;
  for (int k = 1; k <= m.NumPiani(); ++k) {
    const Piano& p = m.Piani(k);
    const float h = CSng(p.Altezza + p.SpessoreSolaio / 100.0);
    for (int i = p.PrimaParete; i <= p.UltimaParete; ++i) {
      Parete& w = m.Pareti(i);
      const int16_t c = w.CodiceTipologia;
      if (c == TipoStriscia || c == TipoTrave) {
        // These types keep HInizio, and HBase takes the rest of the height: 2.90 - 0.50 = 2.40.
        // TipoSottofinestra is left as it is.
        w.HBase = h - w.HInizio;
      } else if (c != TipoSottofinestra) {
        w.HInizio = w.HFine = w.HCalcolo = h;
        if (w.Rettangolare) AggiornaGeometriaElemento(s_, i, true, true);
        else AggiornaAltezze(w, h, false);
      }
    }
  }
  s_.GrigliaParetiValida = false;
  if (IconaDaAggiornare) IconaDaAggiornare(FinPareti);
  Cambia(false);
}

// Call it after the model has changed and before the cache is rebuilt: the old cells are read
// first so that PosizioneDopoAnnulla can set them against the new ones.
void GrigliaPiani::DopoAnnulla() {
  const CelleGriglia prima = LeggiCelle(*this);
  PosizioneGriglia posizione = s_.Finestre().PosizionePiani;
  s_.GrigliaFondazioniValida = false;
  s_.GrigliaSolaiValida = false;
  s_.GrigliaParetiValida = false;
  if (ChiudiFinestra)
    for (int n : {int(FinPareti), int(FinFondazioni), int(FinSolai), int(FinTabMat), int(FinTabSol), int(FinRelazione),
                  int(FinTestoVario)})
      ChiudiFinestra(n);
  const int16_t n = static_cast<int16_t>(s_.modello.NumPiani());
  for (int16_t* piano : {&s_.PianoPareti, &s_.PianoSolai})
    if (*piano > n) *piano = 1;
  s_.PianoGrafica2D = s_.PianoGrafica3D = 1;
  ControllaDisegnoPiani();
  GrigliaDaPiani();
  Cambia(true);
  PosizioneDopoAnnulla(posizione, prima, *this);
  // The position is worked on as a copy and stored last, so it overrides what the steps before may
  // have left there.
  s_.Finestre().PosizionePiani = posizione;
}

bool GrigliaPiani::Annulla() {
  if (!rasolt::Annulla(s_)) return false;
  DopoAnnulla();
  return true;
}

bool GrigliaPiani::Ripristina() {
  if (!rasolt::Ripristina(s_)) return false;
  DopoAnnulla();
  return true;
}

}  // namespace rasolt
