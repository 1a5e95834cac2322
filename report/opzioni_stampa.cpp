/*
 * Turns the state of the analysis results into the set of report chapters that can be ticked, and
 * the user's ticks back into stored flags. ImpostaOpzioniStampa drives it: PreparaSchedaStampa
 * builds the sheet and loads the ticks, the window function passed in edits both, and
 * ConfermaOpzioniStampa copies the ticks to OpzioniStampa after an OK. The ticks live in the
 * session's CaselleStampa, not in the sheet, so they must be filled before the window runs and
 * emptied only after the confirmation has read them.
 */
#include "report/opzioni_stampa.h"

#include "analysis/verifiche.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "report/capitoli.h"

namespace rasolt {

namespace {

constexpr int16_t kNessunCapitolo = -268;
// Coefficient of a check that produced no value.
constexpr float kCoefficienteAssente = 99998;

constexpr const char* kEtichette[kNumEtichetteStampa] = {
    "Analisi dei Carichi:",
    "Elaborazioni:",
    "Verifiche secondo D.M. 20.11.1987:",
    " Verifica di resistenza alle Azioni Ortogonali:",
    " Verifica di resistenza alle Azioni nel Piano:",
    "- Piani Rigidi:",
    "- Piani Deformabili:",
    "- Verifica Semplificata:",
    "Analisi Sismica Pareti Armate:",
    "Per Metodi Por e PorFlex:",
    (" Interventi di ricostruzione post-sisma [ L.61/98: Decreti Regionali, fra cui: Umbria 5180/1998, Marche "
     "78/1999, Basilicata 203/2001, Molise 10/2006 ]"),
};

// Both ends of the range are included; numbers without a box are skipped, so callers can pass
// ranges with gaps.
void AbilitaCaselle(SchedaStampa& k, int da, int a, bool valore) {
  for (int i = da; i <= a; ++i)
    if (CasellaEsiste(i)) k.Abilitate(i) = valore;
}

void AbilitaEtichette(SchedaStampa& k, int da, int a, bool valore) {
  for (int i = da; i <= a; ++i) k.EtichetteAbilitate(i) = valore;
}

// OK: the ticked boxes become the flags; a chapter with text must be among them.
void ConfermaOpzioniStampa(Sessione& s) {
  // The flags are copied before the outcome of the text test is known, so a choice refused with
  // the message still stays in OpzioniStampa. PreparaSchedaStampa has already cleared the flags of
  // disabled boxes, so that clearing is not counted as a change here.
  const Vettore0<bool>& spunte = s.CaselleStampa;
  bool cambiato = false;
  bool conTesto = false;
  for (int i = 0; i < kNumCapitoli; ++i) {
    if (!CasellaEsiste(i)) continue;
    cambiato = cambiato || s.OpzioniStampa(i) != spunte(i);
    s.OpzioniStampa(i) = spunte(i);
    conTesto = conTesto || (CapitoloConTesto(i) && spunte(i));
  }
  if (cambiato) s.ProgettoModificato = true;
  if (conTesto) {
    s.Osservatore().AggiornaFinestre();
    s.StampaConfermata = true;
    return;
  }
  s.CodiceMessaggio = kNessunCapitolo;
  MostraMessaggio(s, true);
  s.StampaConfermata = false;
}

}  // namespace

std::string DidascaliaEtichetta(int i) { return i >= 0 && i < kNumEtichetteStampa ? kEtichette[i] : ""; }

int SchedaCasella(int n) { return n <= 3 ? 0 : n <= 9 ? 1 : n <= 22 ? 2 : 3; }

// Box 15, for example, is on tab 2, whose head is box 10.
int TestaCasella(int n) { return kTesteStampa[SchedaCasella(n)]; }

SchedaStampa PreparaSchedaStampa(ProgettoSessione& s) {
  const bool statica = !s.RisultatiStaticaNonValidi;
  const bool sismica = !s.RisultatiSismicaNonValidi;
  const auto attiva = [&s](int c) { return VerificaAttiva(s, c); };
  const auto senzaValore = [&s](int c) { return s.CoefficientiMinimi(c) == kCoefficienteAssente; };
  const DatiEdificio& ed = s.modello.Edificio;

  SchedaStampa k;
  AbilitaCaselle(k, 0, 46, true);
  AbilitaEtichette(k, 0, kNumEtichetteStampa - 1, true);
  k.Etichetta8 = kEtichette[8];
  k.Scheda = s.SchedaStampaCorrente;

  // Result validity sets whole ranges first; the rules per check then only switch boxes off, so
  // they have to come after it.
  AbilitaCaselle(k, 10, 22, statica);
  if (senzaValore(4)) k.Abilitate(18) = false;
  AbilitaEtichette(k, 0, 2, statica);

  AbilitaCaselle(k, 23, 46, sismica);
  // Boxes 30 to 32 go with minimums 12 to 14: box 31 is off when CoefficientiMinimi(13) is 99998.
  for (int i = 30; i <= 32; ++i)
    if (senzaValore(i - 18)) k.Abilitate(i) = false;
  AbilitaEtichette(k, 3, 10, sismica);

  // Loading the window gives the boxes the flags' values when it was not loaded yet; then every
  // box takes its flag.
  Vettore0<bool>& spunte = s.CaselleStampa;
  if (spunte.Vuoto()) spunte = s.OpzioniStampa;
  for (int i = 0; i < kNumCapitoli; ++i)
    if (CasellaEsiste(i)) spunte(i) = s.OpzioniStampa(i);

  // Boxes 18 to 22 go with checks 4 to 8, so box 20 needs check 6.
  if (statica)
    for (int i = 18; i <= 22; ++i)
      if (!attiva(i - 14)) k.Abilitate(i) = false;

  // With invalid seismic results boxes 23 to 46 are already off. The offset between box and check
  // grows from 18 to 19 after box 37: box 37 needs check 19, box 39 needs check 20.
  if (sismica) {
    if (!attiva(17) && !attiva(18) && !attiva(24)) k.Abilitate(29) = false;
    for (int i = 31; i <= 37; ++i)
      if (!attiva(i - 18)) k.Abilitate(i) = false;
    if (!attiva(17) && !attiva(18)) k.Abilitate(kStampaRidotta) = false;
    for (int i = 39; i <= 43; ++i)
      if (!attiva(i - 19)) k.Abilitate(i) = false;
    if (!attiva(25) || !attiva(26)) k.Abilitate(45) = k.Abilitate(46) = false;
  }

  if (attiva(25))
    k.Etichetta8 = ed.MuraturaOrdinaria || ed.PannelliPortanti ? "Analisi Sismica C.a. / Acciaio"
                                                               : "Analisi Sismica Muratura Armata";
  // Label 8 follows check 25 alone; this replaces the value the range 3 to 10 gave it.
  k.EtichetteAbilitate(8) = attiva(25);

  if (!ed.MuraturaOrdinaria) {
    if (ed.PannelliPortanti) k.EtichetteAbilitate(2) = false;
    k.Abilitate(26) = k.Abilitate(44) = false;
    AbilitaEtichette(k, 3, 7, false);
    AbilitaEtichette(k, 9, 10, false);
  }

  // Must stay after all the rules above, since it reads the final state of each box.
  for (int i = 0; i < kNumCapitoli; ++i) {
    if (!CasellaEsiste(i) || k.Abilitate(i)) continue;
    spunte(i) = false;
    s.OpzioniStampa(i) = false;
  }
  return k;
}

void CliccaCasella(ProgettoSessione& s, const SchedaStampa& scheda, int n) {
  if (TestaCasella(n) != n) return;
  // Last box of the group headed by n. The head's tick must already hold its new value, because
  // the loop copies it.
  const int ultima = n == 0 ? 3 : n == 4 ? 9 : n == 10 ? 22 : 46;
  Vettore0<bool>& spunte = s.CaselleStampa;
  for (int i = n + 1; i <= ultima; ++i)
    if (CasellaEsiste(i) && scheda.Abilitate(i)) spunte(i) = spunte(n);
}

void ImpostaOpzioniStampa(Sessione& s, const FinestraStampa& finestra) {
  SchedaStampa scheda = PreparaSchedaStampa(s);
  s.StampaConfermata = false;
  finestra(s, scheda);
  // The tab is kept after a cancel too, so the next opening starts on it.
  s.SchedaStampaCorrente = scheda.Scheda;
  if (scheda.Confermata) ConfermaOpzioniStampa(s);
  s.CaselleStampa.Svuota();
}

}  // namespace rasolt
