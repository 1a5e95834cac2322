/*
 * Moves the drawing options between the project and a plain copy of the controls' values.
 * ApriParametriDisegno fills the copy, the box and check-box functions apply the rules while the
 * user edits it, and ConfermaParametri clamps it and writes it back. Session and state are only
 * read until that last step, so a copy dropped before it changes nothing. The zoom step alone is
 * kept in StatoDisegno; the copy's other values go to the project.
 */
#include "drawing/parametri_disegno.h"

#include <cctype>
#include <cmath>

#include "drawing/tipi_disegno.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// The whole number of a box's text; a pasted text too long for a Long, or with no number, reads
// as far out of range.
int32_t ValoreTesto(const std::string& testo) {
  double x = 0;
  if (!ValDigitato(testo, x)) return 1000000000;
  // The negated test also catches NaN, which fails the comparison, and keeps CLng within a Long.
  // Unreadable text takes the high end above, so it ends up as the box's maximum.
  if (!(std::fabs(x) < 1e9)) return x < 0 ? -1000000000 : 1000000000;
  return CLng(x);
}

int32_t Limitato(int16_t casella, int32_t v) {
  const LimitiCasellaParametro l = LimitiCasella(casella);
  return v < l.minimo ? l.minimo : v > l.massimo ? l.massimo : v;
}

template <class V>
int16_t Scelto(const V& gruppo) {
  return OpzioneImpostata(gruppo);
}

}  // namespace

LimitiCasellaParametro LimitiCasella(int16_t casella) {
  switch (casella) {
    case CasellaGriglia: return {1, 1000, 4};
    // Four digits can be typed here although the top is 100, so 5000 gets past the keys and is cut
    // to 100 by Limitato.
    case CasellaRettificaRettangoli:
    case CasellaRettificaPoligoni: return {1, 100, 4};
    case CasellaPercentualeZoom: return {1, 999, 3};
    default: return {1, 10000, 5};
  }
}

bool TastoCasellaParametro(int16_t casella, char c, std::size_t lunghezza, bool selezione) {
  // isdigit needs an unsigned char value; a negative char would be undefined behaviour.
  return std::isdigit(static_cast<unsigned char>(c)) && (lunghezza < LimitiCasella(casella).lunghezza || selezione);
}

int32_t ValidaCasellaParametro(int16_t casella, const std::string& testo, int32_t ultimo, bool& segnale) {
  segnale = false;
  const int32_t v = ValoreTesto(testo);
  // An unchanged value passes even when out of range, with no signal: a stored 1500 in the grid
  // box stays 1500 here and is cut to 1000 on confirming. With 4 as the last value, 0 becomes 1
  // and signals.
  if (v == ultimo) return v;
  const int32_t n = Limitato(casella, v);
  segnale = n != v;
  return n;
}

AperturaParametriDisegno ApriParametriDisegno(const ProgettoSessione& s, const StatoDisegno& d) {
  const int16_t finestra = d.FinestraGraficaAttiva == kFinestra3D ? kFinestra3D : kFinestra2D;
  const OpzioniDisegnoProgetto& o = s.Disegno;
  AperturaParametriDisegno a;
  a.scheda = PreparaParametriDisegno(s, finestra == kFinestra3D ? o.TipoDisegno3D : o.TipoDisegno2D, finestra);
  ValoriParametriDisegno& v = a.valori;
  for (int i = 0; i < kNumOpzioniScheda; ++i) v.opzioni[i] = o.OpzioniDisegno(i);
  for (int k = 0; k < 3; ++k) {
    v.sfondo2D[k] = o.OpzioniDisegno(55 + k);
    v.sfondo3D[k] = o.OpzioniDisegno(58 + k);
  }
  // The order must follow CasellaParametro, whose values index this array in ConfermaParametri.
  v.caselle = {o.PassoGriglia, o.RettificaRettangoli, o.RettificaPoligoni, d.PercentualeZoom, o.AmplificazioneSpostamenti};
  v.carichiVerticali = Scelto(o.OpzioniCarichiVerticali);
  v.spinte = Scelto(o.OpzioniSpinte);
  v.rappresentazione = Scelto(o.OpzioniRappresentazione);
  v.statoLimite = Scelto(o.OpzioniStatoLimite);
  v.direzioneX = o.DirezioneSismicaX;
  v.effettiOrtogonali = o.EffettiAzioniOrtogonali;
  v.entrambiMetodi = o.EntrambiMetodi;
  v.rappresentaValori = o.RappresentaValori;
  v.rappresentaRigidezze = o.RappresentaRigidezze;
  v.disegnaDeformata = o.DisegnaDeformata;
  v.combinazione = a.scheda.combinazione;
  return a;
}

void CliccaOpzioneDisegno(ValoriParametriDisegno& v, int i) {
  if (i == 26) v.opzioni[33] = v.opzioni[26];
  if (i == 33) v.opzioni[26] = v.opzioni[33];
  // Runs on each click, whichever box it was, so switching 24 on while 25 is on leaves 24 off.
  if (v.opzioni[25]) v.opzioni[24] = false;
  if (v.opzioni[32]) v.opzioni[31] = false;
}

int16_t SchedaOpzioneDisegno(int i) {
  if ((i >= 0 && i <= 18) || (i >= 50 && i <= 53)) return 0;
  if (i >= 19 && i <= 23) return 1;
  if ((i >= 24 && i <= 34) || i == 46) return 2;
  return 3;
}

void ConfermaParametri(Sessione& s, StatoDisegno& d, const ValoriParametriDisegno& v) {
  OpzioniDisegnoProgetto& o = s.Disegno;
  s.ProgettoModificato = true;
  for (int i = 0; i < kNumOpzioniScheda; ++i) o.OpzioniDisegno(i) = v.opzioni[i];
  for (int k = 0; k < 3; ++k) {
    o.OpzioniDisegno(55 + k) = v.sfondo2D[k];
    o.OpzioniDisegno(58 + k) = v.sfondo3D[k];
  }
  // Clamping first makes the cast lossless: the highest limit, 10000, fits 16 bits.
  const auto casella = [&](int16_t c) { return static_cast<int16_t>(Limitato(c, v.caselle[c])); };
  o.PassoGriglia = casella(CasellaGriglia);
  o.RettificaRettangoli = casella(CasellaRettificaRettangoli);
  o.RettificaPoligoni = casella(CasellaRettificaPoligoni);
  d.PercentualeZoom = casella(CasellaPercentualeZoom);
  o.AmplificazioneSpostamenti = casella(CasellaAmplificazione);
  ImpostaGruppo(o.OpzioniCarichiVerticali, v.carichiVerticali);
  ImpostaGruppo(o.OpzioniSpinte, v.spinte);
  ImpostaGruppo(o.OpzioniRappresentazione, v.rappresentazione);
  ImpostaGruppo(o.OpzioniStatoLimite, v.statoLimite);
  ImpostaLetteraStatoLimite(o.LetteraStatoLimite, v.statoLimite);
  o.DirezioneSismicaX = v.direzioneX;
  o.EffettiAzioniOrtogonali = v.effettiOrtogonali;
  o.EntrambiMetodi = v.entrambiMetodi;
  o.RappresentaValori = v.rappresentaValori;
  o.RappresentaRigidezze = v.rappresentaRigidezze;
  o.DisegnaDeformata = v.disegnaDeformata;
  // With -1, no button chosen, the stored combination stays.
  if (v.combinazione >= 0 && v.combinazione <= 6) o.CombinazioneCarico = v.combinazione;
  // Only "Pareti" can be chosen for the out-of-plane actions.
  o.OpzioniOrtogonali(0) = true;
  o.OpzioniOrtogonali(1) = false;
  const int16_t finestra = d.FinestraGraficaAttiva == kFinestra3D ? kFinestra3D : kFinestra2D;
  // A reference, so AdeguaTipoDisegno can change the window's stored type in place.
  int16_t& tipo = TipoFinestra(s, finestra);
  AdeguaTipoDisegno(s, d, tipo);
  OsservatoreProgramma& oss = s.Osservatore();
  oss.AggiornaBarraElaborazioni();
  oss.AggiornaBarraVisualizzazione2();
}

}  // namespace rasolt
