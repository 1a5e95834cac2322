/*
 * Shows and edits the strengthening records of one storey's walls through a single table, kCampi,
 * that ties each column to a member of the record. An edit goes from the typed text through
 * Conferma into the model at once, and the row is then read again. The copy taken at opening is
 * what Chiudi restores and what the Conferma without arguments compares with, so nothing may edit
 * the records before it is taken. Row numbers, selection and storey moves come from
 * GrigliaPianoPareti.
 */
#include "editors/elements/interventi_pareti.h"

#include <cmath>
#include <limits>

#include "model/interventi.h"
#include "model/sessione.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {
namespace {

// The field a column shows: a flag or a value of the record.
struct Campo {
  // Columns 1 to 23 set one of the two pointers and column 0 neither, so code that reads `valore`
  // when `flag` is null must leave column 0 out first.
  bool Intervento::*flag = nullptr;
  float Intervento::*valore = nullptr;
};
using I = Intervento;
// The position here is the column number, so a change of order must reach the titles, the formats,
// DellaParete, GruppoInterventi and the switches too. Columns 1 to 6 and 9 to 23 come in threes
// (flag, new value, wall's value), while 7 and 8 are flags alone.
const Campo kCampi[kNumColonneInterventi] = {
    {},
    {&I::IncrementoSpessore, nullptr},
    {nullptr, &I::Spessore},
    {nullptr, &I::SpessoreParete},
    {&I::IncrementoTau, nullptr},
    {nullptr, &I::ResistenzaTaglio},
    {nullptr, &I::ResistenzaTaglioParete},
    {&I::Iniezioni, nullptr},
    {&I::IntonacoArmato, nullptr},
    {&I::IncrementoDuttilita, nullptr},
    {nullptr, &I::Duttilita},
    {nullptr, &I::DuttilitaParete},
    {&I::PrecompressioneOrizzontale, nullptr},
    {nullptr, &I::Spo},
    {nullptr, &I::SpoParete},
    {&I::PrecompressioneVerticale, nullptr},
    {nullptr, &I::Spv},
    {nullptr, &I::SpvParete},
    {&I::IncrementoAzioneOrtogonale, nullptr},
    {nullptr, &I::AzioneOrtogonale},
    {nullptr, &I::AzioneOrtogonaleParete},
    {&I::VariazioneHCalcolo, nullptr},
    {nullptr, &I::HCalcolo},
    {nullptr, &I::HCalcoloParete},
};
bool DellaParete(int c) { return c == 3 || c == 6 || c == 11 || c == 14 || c == 17 || c == 20 || c == 23; }

constexpr int32_t kGialloChiaro = ColoreRGB(255, 255, 0);  // palette colour 14
constexpr int32_t kAzzurro = ColoreRGB(128, 176, 255);     // an intervention that changes its wall

}  // namespace

std::vector<ColonnaGriglia> ColonneInterventi() {
  const char* const titoli[kNumColonneInterventi] = {
      "N°",        "Incremento\rSpessore", "Spessore\r(m)",    "Spessore\rparete",    "Incremento\rTau,k",
      "Tau,k\r(t/m²)", "Tau,k\rparete",    "Iniezioni",        "Intonaco\rArmato",    "Incremento\rDuttilità",
      "Duttilità", "Duttilità\rparete",    "Precompr.\rorizzontale", "S,po\r(kg/cm²)", "S,po\rparete",
      "Precompr.\rverticale", "S,pv\r(kg/cm²)", "S,pv\rparete", "Az. Ort.  (qh²/x)\rIncremento di x",
      "x max",     "x parete",             "Variazione\rH calc", "H calc\r(m)",     "H calc\rparete"};
  const char* const formati[kNumColonneInterventi] = {"",    "0",   "0.00", "0.00", "0",   "0.0", "0.0", "0",
                                                      "0",   "0",   "0.0",  "0.0",  "0",   "0.0", "0.0", "0",
                                                      "0.0", "0.0", "0",    "0.0",  "0.0", "0",   "0.00", "0.00"};
  std::vector<ColonnaGriglia> v;
  for (int c = 0; c < kNumColonneInterventi; ++c) {
    const int larghezza = c == 0 ? 432 : c == 18 ? 1200 : 900;
    const Campo& k = kCampi[c];
    if (c == 0) {
      v.push_back(ColonnaPareti(titoli[c], larghezza, "", ColoreRGB(192, 192, 192), ColoreRGB(255, 255, 255),
                                TipoColonna::Numero, "", true));
    } else if (k.flag) {
      v.push_back(ColonnaPareti(titoli[c], larghezza, formati[c], kGialloChiaro, kGialloPallido, TipoColonna::Spunta, ""));
    } else if (DellaParete(c)) {
      v.push_back(ColonnaPareti(titoli[c], larghezza, formati[c], kGrigioRiga, kGrigioRiga, TipoColonna::Numero, "", true));
    } else {
      v.push_back(ColonnaPareti(titoli[c], larghezza, formati[c], kGialloPallido, ColoreRGB(255, 255, 255),
                                TipoColonna::Numero, "0123456789."));
    }
  }
  return v;
}

// The integer division drops the remainder, which brings a column back to the first of its three:
// column 14 gives 9 + 5 / 3 * 3 = 12. Columns 7 and 8 are groups of their own.
int GruppoInterventi(int c) {
  if (c <= 0) return 0;
  if (c <= 3) return 1;
  if (c <= 6) return 4;
  if (c <= 8) return c;
  return 9 + (c - 9) / 3 * 3;
}

GrigliaInterventi::GrigliaInterventi(Sessione& s)
    : GrigliaPianoPareti(s, "Interventi Pareti", ColonneInterventi()), nuovo_(s.modello.Edificio.Nuovo) {
  Modello& m = s_.modello;
  InizializzaInterventi(m);
  ControllaInterventiPareti(m);
  // The copy comes after both calls, so what they change at opening is neither undone by Chiudi
  // nor counted as an edit.
  copia_.assign(m.Interventi.begin(), m.Interventi.end());
  // Showing a storey calls the virtual Riga, so it has to happen here and not in the base
  // constructor.
  SpostaPiano(1);
}

std::vector<ValoreCella> GrigliaInterventi::Riga(int indice) const {
  const Intervento& iv = s_.modello.Interventi(indice);
  std::vector<ValoreCella> r;
  for (int c = 1; c < kNumColonneInterventi; ++c) {
    if (kCampi[c].flag) r.emplace_back(iv.*kCampi[c].flag);
    else r.emplace_back(iv.*kCampi[c].valore);
  }
  return r;
}

StileCella GrigliaInterventi::Stile(int32_t riga, int c) const {
  StileCella st = GrigliaPianoPareti::Stile(riga, c);
  if (!Maschio(riga)) return st;
  if (Escluse(c)) {
    st.Sfondo = kGrigioRiga;
    st.Testo = Selezionata(riga) ? st.Testo : kTestoGrigio;
    return st;
  }
  if (c <= 0 || c >= kNumColonneInterventi || !kCampi[c].flag) return st;
  const Intervento& iv = s_.modello.Interventi(IndiceParete(riga));
  bool cambia = false;
  // A choice changes its wall when the new value exceeds the wall's own; the calculation height
  // counts when it differs either way. Columns 7 and 8 have no new value, so the wall's present
  // shear strength is held against a fixed limit: at 12, column 7 stays pale while column 8 turns
  // blue if ticked.
  switch (c) {
    case 1: cambia = iv.Spessore > iv.SpessoreParete; break;
    case 4: cambia = iv.ResistenzaTaglio > iv.ResistenzaTaglioParete; break;
    case 7: cambia = iv.ResistenzaTaglioParete < 11; break;
    case 8: cambia = iv.ResistenzaTaglioParete < 18; break;
    case 9: cambia = iv.Duttilita > iv.DuttilitaParete; break;
    case 12: cambia = iv.Spo > iv.SpoParete; break;
    case 15: cambia = iv.Spv > iv.SpvParete; break;
    case 18: cambia = iv.AzioneOrtogonale > iv.AzioneOrtogonaleParete; break;
    case 21: cambia = iv.HCalcolo != iv.HCalcoloParete; break;
    default: break;
  }
  if (cambia && iv.*kCampi[c].flag) st.Sfondo = kAzzurro;
  return st;
}

EsitoConferma GrigliaInterventi::Conferma(int32_t riga, int c, const std::string& grezzo) {
  if (riga < 0 || riga >= NumRighe() || c <= 0 || c >= kNumColonneInterventi) return EsitoConferma::Invariato;
  if (!Maschio(riga) || Escluse(c)) return EsitoConferma::Invariato;
  if (DellaParete(c)) return Rifiuta();
  double v = 0;
  // No number, or one that no field (a Single at most) can hold, is refused like a value out of range.
  if (!ValDigitato(Maiuscolo(std::string(Rifila(grezzo))), v) || std::fabs(v) > std::numeric_limits<float>::max())
    return Rifiuta();
  // This precedes the range rules, so a stored value typed again passes without a beep even when
  // it lies outside the range.
  if (Invariato(riga, c, v)) return EsitoConferma::Invariato;
  const int i = IndiceParete(riga);
  Intervento& iv = s_.modello.Interventi(i);
  const bool rettangolare = s_.modello.Pareti(i).Rettangolare;
  if (kCampi[c].flag) {
    // The thickness can grow only on a rectangular wall; on others both the flag and its value are
    // refused.
    if (c == 1 && !rettangolare) return Rifiuta();
    iv.*kCampi[c].flag = v != 0;
  } else {
    bool rifiuta = false;
    switch (c) {
      case 2: rifiuta = v <= 0 || v > 99.99 || !rettangolare; break;
      case 5: rifiuta = v > 99.9; break;
      case 13:
      case 16: rifiuta = v > 9.9; break;
      case 19: rifiuta = v < 8 || v > 24; break;
      case 22: rifiuta = v > 99.99; break;
      default: break;
    }
    if (rifiuta) return Rifiuta();
    iv.*kCampi[c].valore = CSng(v);
  }
  // The cache must follow the model, since the next commit is compared with the cached cell.
  RigaGriglia(riga);
  return EsitoConferma::Accettato;
}

bool GrigliaInterventi::Unifica(bool seguenti) {
  const int c = Posizione.Colonna;
  if (c <= 0 || c >= kNumColonneInterventi || DellaParete(c) || NumRighe() <= 1) return false;
  const std::vector<int> ambito = AmbitoUnifica(seguenti);
  if (ambito.empty()) return false;
  Modello& m = s_.modello;
  // The position counts rows from 1 and IndiceParete from 0, hence the minus one. A selected
  // source is copied onto itself without effect.
  const Intervento& sorgente = m.Interventi(IndiceParete(Posizione.RigaCorrente - 1));
  for (int i : ambito) {
    Intervento& t = m.Interventi(i);
    if (kCampi[c].flag) t.*kCampi[c].flag = sorgente.*kCampi[c].flag;
    else t.*kCampi[c].valore = sorgente.*kCampi[c].valore;
  }
  Mostra();
  return true;
}

void GrigliaInterventi::AnnullaInterventi() {
  for (int32_t r = 0; r < NumRighe(); ++r) {
    Intervento& iv = s_.modello.Interventi(IndiceParete(r));
    // Only the flags are cleared: the target values stay in the records for a later tick.
    for (const Campo& k : kCampi)
      if (k.flag) iv.*k.flag = false;
  }
  Mostra();
}

void GrigliaInterventi::Informazioni() {
  // From column 14 the group is 12, so page 22 is asked for; without a handler nothing happens.
  if (MostraInfo) MostraInfo(GruppoInterventi(Posizione.Colonna) + 10);
}

void GrigliaInterventi::Chiudi() {
  Modello& m = s_.modello;
  // The record of wall i is at i - 1 in the copy. Both counts bound the loop, so records beyond
  // the copy are left alone.
  for (int i = 1; i <= m.Interventi.Conteggio() && i <= static_cast<int>(copia_.size()); ++i)
    m.Interventi(i) = copia_[static_cast<std::size_t>(i - 1)];
}

void GrigliaInterventi::Conferma() {
  Modello& m = s_.modello;
  // What does not apply is cleared before comparing, so a tick that would be dropped anyway does
  // not mark the project.
  ControllaInterventiPareti(m);
  for (int i = 1; i <= m.Interventi.Conteggio() && i <= static_cast<int>(copia_.size()); ++i) {
    const Intervento& a = m.Interventi(i);
    const Intervento& b = copia_[static_cast<std::size_t>(i - 1)];
    bool diverso = false;
    for (const Campo& k : kCampi)
      if (k.flag) diverso = diverso || a.*k.flag != b.*k.flag;
    for (float I::*v : {&I::Spessore, &I::ResistenzaTaglio, &I::Duttilita, &I::Spo, &I::Spv, &I::AzioneOrtogonale,
                        &I::HCalcolo})
      diverso = diverso || a.*v != b.*v;
    if (diverso) {
      // The proposals are what the expert search works on: its results are out of date.
      s_.ProgettoModificato = true;
      s_.RisultatiEspertoNonValidi = true;
      return;
    }
  }
}

}  // namespace rasolt
