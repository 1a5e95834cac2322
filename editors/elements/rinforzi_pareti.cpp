/*
 * Edits the reinforcement records of masonry piers and keeps the computed values, edge distance
 * and percentage, in step with the typed ones. Conferma and Unifica write straight into the model,
 * then call PercentualeArmatura for the columns it depends on, before the rows are read again. The
 * copy taken at opening lets DiversiDallaCopia tell real edits from values typed and put back, and
 * lets Chiudi restore the records.
 */
#include "editors/elements/rinforzi_pareti.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "editors/walls/cambia.h"
#include "model/opzioni_calcolo.h"
#include "model/riferimenti.h"
#include "model/sessione.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {
namespace {

// These columns enter the percentage: strip area, width, layers, spacing, number and both faces.
// The angle in column 8 does not.
bool RicalcolaPercentuale(int c) { return (c >= 3 && c <= 7) || c == 9; }

}  // namespace

std::vector<ColonnaGriglia> ColonneRinforzi() {
  struct D {
    const char* titolo;
    int larghezza;
    const char* formato;
    int32_t titoloColore;
  };
  const int32_t giallo = ColoreRGB(255, 255, 0), ciano = ColoreRGB(0, 255, 255), verde = ColoreRGB(0, 255, 0);
  const D d[kNumColonneRinforzi] = {
      {"N°", 432, "", ColoreRGB(192, 192, 192)},
      {"Effettivo", 750, "0", giallo},
      {"Proposto", 750, "0", giallo},
      {"Af\r(cm²)", 750, "0.00", ciano},
      {"Larghezza\rstriscia (cm)", 1050, "0.0", verde},
      {"Numero di\rstrati", 900, "0", verde},
      {"Passo\r(cm)", 800, "0.0", giallo},
      {"N° totale\rrinforzi", 800, "0", giallo},
      {"Angolo con la\rverticale (°)", 1200, "0", giallo},
      {"Entrambe\rle facce", 900, "0", giallo},
      {"Percentuale\rdi rinforzo (%)", 1200, "0.00000", ColoreRGB(255, 255, 192)},
      {"Incremento di\rRigidezza (%)", 1200, "0", giallo},
      {"Incremento Fu\rcomplanare (%)", 1250, "0", giallo},
      {"Duttilità\rfinale", 800, "0.0", giallo},
      {"Incremento Fu\rortogonale (%)", 1200, "0", giallo},
  };
  std::vector<ColonnaGriglia> v;
  for (int c = 0; c < kNumColonneRinforzi; ++c) {
    const bool spunta = c == 1 || c == 2 || c == 9;
    const bool decimali = c == 3 || c == 4 || c == 6 || c == 13;
    const int32_t celle = c == 1 || c == 2 ? kGialloPallido : c == 10 ? kGrigioRiga : kBianco;
    v.push_back(ColonnaPareti(d[c].titolo, d[c].larghezza, d[c].formato, d[c].titoloColore, celle,
                              spunta ? TipoColonna::Spunta : TipoColonna::Numero,
                              spunta || c == 0 || c == 10 ? "" : decimali ? "0123456789." : "0123456789",
                              c == 0 || c == 10));
  }
  return v;
}

void PercentualeArmatura(Modello& m, int i, float spessoreLaminato) {
  const Parete& p = m.Pareti(i);
  Rinforzo& r = m.Rinforzi(i);
  const float h = p.HCalcolo * 100;
  const float t = p.Spessore * 100;
  // A spacing that rounds to no whole centimetre has no remainder to divide: it counts as none.
  const float s = CLng(r.Passo) == 0 ? 0.0f : r.Passo;
  if (s <= 0) {
    r.DistanzaBordo = h / 2;
  } else if (r.NumeroRinforzi != 0) {
    // A given number is kept and the margin follows from it: 4 strips at 50 cm in 300 leave (300 -
    // 150) / 2 = 75 cm at each end.
    r.DistanzaBordo = (h - (r.NumeroRinforzi - 1) * s) / 2;
  } else {
    // With no number given, it is derived from the spacing. For 300 cm at 70 the remainder is 20,
    // so 4 + 1 = 5 strips with 10 cm at each end; at 60 there is no remainder, so 5 strips with
    // half a spacing, 30 cm, at each end.
    const int32_t resto = CLng(h) % CLng(s);
    const double quote = std::floor(static_cast<double>(h) / s);
    if (resto != 0) {
      // The cap keeps the number within its 16-bit field when the spacing is very small.
      r.NumeroRinforzi = static_cast<int16_t>(std::min(32767.0, quote + 1));
      r.DistanzaBordo = resto / 2.0f;
    } else {
      r.NumeroRinforzi = static_cast<int16_t>(std::min(32767.0, quote));
      r.DistanzaBordo = s / 2;
    }
  }
  // A typed area wins over width by thickness by layers. The laminate thickness is in millimetres,
  // hence the division by 10: a 10 cm strip of 1.2 mm in 2 layers gives 10 * 0.12 * 2 = 2.4 cm².
  float a = r.AreaStriscia > 0 ? r.AreaStriscia : r.LarghezzaStriscia * (spessoreLaminato / 10) * r.NumeroStrati;
  if (r.EntrambeFacce) a *= 2;
  float percentuale = 0;
  if (h > 0 && t > 0) {
    // With 4 cm² on a 40 cm wall, a 50 cm spacing gives 4 / (40 * 50) = 0.002, stored as 0.2 per
    // cent; without a spacing, 6 strips over 300 cm give the same.
    if (s > 0) percentuale = a / (t * s);
    else if (r.NumeroRinforzi > 0) percentuale = a * r.NumeroRinforzi / (t * h);
  }
  r.PercentualeRinforzo = percentuale * 100;
}

GrigliaRinforzi::GrigliaRinforzi(Sessione& s) : GrigliaPianoPareti(s, "Rinforzi Pareti", ColonneRinforzi()) {
  Modello& m = s_.modello;
  AzzeraRinforziNonMaschi(m);
  AdeguaDuttilitaRinforzi(m);
  for (int i = 1; i <= m.NumPareti(); ++i) {
    Parete& p = m.Pareti(i);
    // An alignment name containing Y takes Ly as length and Lx as thickness, any other the
    // reverse. This must precede the percentage, which divides by the thickness.
    const bool y = p.Allineamento.find('Y') != std::string::npos;
    p.Lunghezza = y ? p.Ly : p.Lx;
    p.Spessore = y ? p.Lx : p.Ly;
    PercentualeArmatura(m, i, Laminato());
  }
  // Taken after the adjustments above, so opening the window does not count as an edit.
  copia_.assign(m.Rinforzi.begin(), m.Rinforzi.end());
  SpostaPiano(1);
}

float GrigliaRinforzi::Laminato() const { return s_.ParametriCalcolo(kParametroSpessoreFrp); }

std::vector<ValoreCella> GrigliaRinforzi::Riga(int indice) const {
  const Rinforzo& r = s_.modello.Rinforzi(indice);
  // The order is that of columns 1 to 14 and must match the cases in Conferma and Unifica.
  return {r.Effettivo,      r.Proposto,           r.AreaStriscia,           r.LarghezzaStriscia,
          r.NumeroStrati,   r.Passo,              r.NumeroRinforzi,         r.AngoloVerticale,
          r.EntrambeFacce,  r.PercentualeRinforzo, r.IncrementoRigidezza, r.IncrementoFuComplanare,
          r.DuttilitaFinale, r.IncrementoFuOrtogonale};
}

EsitoConferma GrigliaRinforzi::Conferma(int32_t riga, int c, const std::string& grezzo) {
  if (riga < 0 || riga >= NumRighe() || c <= 0 || c >= kNumColonneRinforzi) return EsitoConferma::Invariato;
  if (!Maschio(riga)) return EsitoConferma::Invariato;
  if (c == 10) return Rifiuta();
  double v = 0;
  // No number, or one that no field (a Single at most) can hold, is refused like a value out of range.
  if (!ValDigitato(Maiuscolo(std::string(Rifila(grezzo))), v) || std::fabs(v) > std::numeric_limits<float>::max())
    return Rifiuta();
  if (Invariato(riga, c, v)) return EsitoConferma::Invariato;
  const int i = IndiceParete(riga);
  const Parete& p = s_.modello.Pareti(i);
  Rinforzo& r = s_.modello.Rinforzi(i);
  // A whole-number column refuses what an Integer cannot hold.
  const bool intero = c == 5 || c == 7 || c == 8 || c == 11 || c == 12 || c == 14;
  if (intero && std::abs(v) > 32767) return Rifiuta();
  const auto I = [v] { return static_cast<int16_t>(CInt(v)); };
  switch (c) {
    case 1: r.Effettivo = v != 0; break;
    case 2: r.Proposto = v != 0; break;
    case 9: r.EntrambeFacce = v != 0; break;
    case 3:
      if (v > 9.99) return Rifiuta();
      r.AreaStriscia = CSng(v);
      // Area and width exclude each other: the one typed last clears the other, since a positive
      // area would hide the width.
      r.LarghezzaStriscia = 0;
      break;
    case 4:
      if (v > 99.9) return Rifiuta();
      r.LarghezzaStriscia = CSng(v);
      r.AreaStriscia = 0;
      break;
    case 5:
      if (v < 1) return Rifiuta();
      r.NumeroStrati = I();
      break;
    case 6:
      // The spacing may not exceed half the calculation height, 150 cm for 3.00 m. Clearing the
      // number below makes the recalculation derive it from the new spacing.
      if (v > 999.9 || v > p.HCalcolo * 100 / 2) return Rifiuta();
      r.Passo = CSng(v);
      r.NumeroRinforzi = 0;
      break;
    case 7: r.NumeroRinforzi = I(); break;
    case 8:
      if (v > 90) return Rifiuta();
      r.AngoloVerticale = I();
      break;
    case 11: r.IncrementoRigidezza = I(); break;
    case 12: r.IncrementoFuComplanare = I(); break;
    case 13:
      if (v < p.Duttilita) return Rifiuta();
      r.DuttilitaFinale = CSng(v);
      break;
    case 14: r.IncrementoFuOrtogonale = I(); break;
    default: return EsitoConferma::Invariato;
  }
  // The recalculation may change the number as well as the percentage, so it comes before the row
  // is read again.
  if (RicalcolaPercentuale(c)) PercentualeArmatura(s_.modello, i, Laminato());
  RigaGriglia(riga);
  modificati_ = true;
  return EsitoConferma::Accettato;
}

bool GrigliaRinforzi::Unifica(bool seguenti) {
  const int c = Posizione.Colonna;
  if (c <= 0 || c == 10 || c >= kNumColonneRinforzi || NumRighe() <= 1) return false;
  const std::vector<int> ambito = AmbitoUnifica(seguenti);
  if (ambito.empty()) return false;
  Modello& m = s_.modello;
  // A copy and not a reference: the source can be among the selected walls, and its recalculation
  // must not affect what later walls receive.
  const Rinforzo s = m.Rinforzi(IndiceParete(Posizione.RigaCorrente - 1));
  for (int i : ambito) {
    // Only masonry piers carry a reinforcement.
    if (m.Pareti(i).CodiceTipologia != TipoMaschio) continue;
    Rinforzo& t = m.Rinforzi(i);
    switch (c) {
      case 1: t.Effettivo = s.Effettivo; break;
      case 2: t.Proposto = s.Proposto; break;
      case 3: t.AreaStriscia = s.AreaStriscia; break;
      case 4: t.LarghezzaStriscia = s.LarghezzaStriscia; break;
      case 5: t.NumeroStrati = s.NumeroStrati; break;
      case 6: t.Passo = s.Passo; break;
      case 7: t.NumeroRinforzi = s.NumeroRinforzi; break;
      case 8: t.AngoloVerticale = s.AngoloVerticale; break;
      case 9: t.EntrambeFacce = s.EntrambeFacce; break;
      case 11: t.IncrementoRigidezza = s.IncrementoRigidezza; break;
      case 12: t.IncrementoFuComplanare = s.IncrementoFuComplanare; break;
      case 13: t.DuttilitaFinale = s.DuttilitaFinale; break;
      case 14: t.IncrementoFuOrtogonale = s.IncrementoFuOrtogonale; break;
      default: break;
    }
    if (RicalcolaPercentuale(c)) PercentualeArmatura(m, i, Laminato());
  }
  modificati_ = true;
  Mostra();
  return true;
}

bool GrigliaRinforzi::DiversiDallaCopia() const {
  const Modello& m = s_.modello;
  if (m.Rinforzi.Conteggio() != static_cast<int>(copia_.size())) return true;
  for (int i = 1; i <= m.Rinforzi.Conteggio(); ++i) {
    // Working on copies lets the computed fields be levelled without touching the model.
    Rinforzo a = m.Rinforzi(i), b = copia_[static_cast<std::size_t>(i - 1)];
    // The computed values follow the others.
    a.DistanzaBordo = b.DistanzaBordo;
    a.PercentualeRinforzo = b.PercentualeRinforzo;
    if (!(a == b)) return true;
  }
  return false;
}

void GrigliaRinforzi::Chiudi() {
  Modello& m = s_.modello;
  for (int i = 1; i <= m.Rinforzi.Conteggio() && i <= static_cast<int>(copia_.size()); ++i)
    m.Rinforzi(i) = copia_[static_cast<std::size_t>(i - 1)];
}

void GrigliaRinforzi::Conferma() {
  if (DiversiDallaCopia()) s_.ProgettoModificato = true;
}

void GrigliaRinforzi::Scarica() {
  // Edits undone by Chiudi, or typed back by hand, leave no difference and record no change.
  // Conferma does not renew the copy, so accepted edits are still found here.
  if (modificati_ && DiversiDallaCopia()) Cambia(s_, kCambiaRinforzi, false, false, Ridisegna);
  modificati_ = false;
}

}  // namespace rasolt
