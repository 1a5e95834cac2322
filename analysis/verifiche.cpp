/*
 * Decides which of the 26 checks apply to each floor and prepares the summaries in which the later
 * stages record their outcomes. InizializzaMatriceVerifiche must run first: it builds one row of
 * flags per floor, merges them into row 0 for the building and resets the results and
 * coefficients. A check that applies starts as satisfied, and the stages can then only clear it or
 * lower its coefficient through the small functions below. The two Azzera functions overwrite the
 * static or the seismic half when a run fails.
 */
#include "analysis/verifiche.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "model/opzioni_calcolo.h"
#include "model/sessione_progetto.h"

namespace rasolt {

namespace {

// Report chapter of each check 1..26 (index 0 unused); -1 where no chapter follows the check.
constexpr std::array<int, kNumVerifiche + 1> kCapitoli = {-1, 15, -1, 17, 18, 19, 20, 21, 22, 26, -1, 28, 30, 31,
                                                          32, 33, 34, 35, 36, 37, 39, 40, 41, 42, 43, 45, 46};
// Chapter 44 (regularity, conventional coefficient, summary of the seismic coefficients) follows
// check 25 as well.
constexpr int kCapitoloRiepilogoSismico = 44;

bool SenzaCapitolo(int c) { return c == 2 || c == 10; }

void Imposta(Vettore<bool>& riga, std::initializer_list<int> verifiche, bool valore) {
  for (int c : verifiche) riga(c) = valore;
}

void ImpostaIntervallo(Vettore<bool>& riga, int da, int a, bool valore) {
  for (int c = da; c <= a; ++c) riga(c) = valore;
}

// Floors 1 to n start at 99999, so the first real coefficient is always the smaller; row 0 is
// sized but not given that value.
Vettore0<Vettore0<float>> TabellaCoefficienti(int n) {
  Vettore0<Vettore0<float>> t(n);
  for (int k = 0; k <= n; ++k) {
    t(k).Ridimensiona(kNumVerifiche);
    if (k > 0)
      for (int c = 0; c <= kNumVerifiche; ++c) t(k)(c) = kCoefficienteNullo;
  }
  return t;
}

}  // namespace

int CapitoloVerifica(int c) { return c >= 1 && c <= kNumVerifiche ? kCapitoli[c] : -1; }

void InizializzaMatriceVerifiche(ProgettoSessione& s) {
  const Modello& m = s.modello;
  const DatiEdificio& ed = m.Edificio;
  // A negative floor count becomes 0; with no floors every check ends up not applying.
  const int n = std::max<int>(m.NumPiani(), 0);
  const auto opz = [&](int i) { return static_cast<bool>(s.OpzioniCalcolo(i)); };

  Vettore0<Vettore<bool>> attive(n);
  for (int k = 0; k <= n; ++k) attive(k).Ridimensiona(kNumVerifiche);

  // The rules run from general to particular and later ones overwrite earlier ones, so their order
  // matters.
  for (int k = 1; k <= n; ++k) {
    Vettore<bool>& r = attive(k);
    const Piano& p = m.Piani(k);
    Imposta(r, {1, 3, 4, 9, 11, 12}, true);
    if (ed.Nuovo || !opz(kOpzioneTrascurabilitaDM87)) ImpostaIntervallo(r, 5, 8, true);
    // The seismic standard: D.M. 20.11.1987 with option 3, else Circ. 21745.
    const bool flessione = p.PressoflessioneComplanare;
    if (opz(kOpzioneNormaDM87)) {
      r(13) = true;
      if (p.PianoRigido) {
        r(15) = true;
        r(16) = flessione;
      } else {
        r(20) = true;
        r(21) = flessione;
      }
    } else {
      r(14) = true;
      if (p.PianoRigido) {
        Imposta(r, {17, 18, 24}, true);
        r(19) = flessione;
      } else {
        r(22) = true;
        r(23) = flessione;
      }
    }
    // With load-bearing panels only 1, 3, 11, 25 and 26 can remain; otherwise the static checks 1
    // to 8 keep their flags and 12 is dropped.
    if (!ed.MuraturaOrdinaria) {
      if (ed.PannelliPortanti) {
        ImpostaIntervallo(r, 4, 26, false);
        Imposta(r, {11, 25, 26}, true);
      } else {
        ImpostaIntervallo(r, 9, 26, false);
        Imposta(r, {9, 11, 25, 26}, true);
      }
    }
    // Must follow the reinforced-masonry block, which has just switched 9, 11, 25 and 26 on.
    if (!s.SismicaRichiesta) ImpostaIntervallo(r, 9, 26, false);
    if (p.SenzaMuratura && ed.MuraturaOrdinaria) {
      // Reinforced-concrete and steel floors take the reinforced-masonry checks in place of the
      // masonry ones, in a seismic run only: a static run has no seismic check to report.
      if (s.SismicaRichiesta) {
        ImpostaIntervallo(r, 9, 24, false);
        Imposta(r, {25, 26}, true);
      }
      // One such floor changes the options of the whole project, even in a static run.
      if (opz(kOpzioneOrtogonaliSetti)) {
        s.OpzioniCalcolo(kOpzioneOrtogonaliSetti) = false;
        s.OpzioniCalcolo(kOpzioneOrtogonaliFuoriSetti) = true;
        s.OpzioniCalcolo(kOpzioneOrtogonaliInSetti) = true;
      }
    }
  }

  for (int c = 1; c <= kNumVerifiche; ++c) {
    bool qualche = false;
    if (!SenzaCapitolo(c))
      for (int k = 1; k <= n; ++k) qualche = qualche || attive(k)(c);
    attive(0)(c) = qualche;
    s.VerificheEseguite(c) = qualche;
    s.CoefficientiMinimi(c) = SenzaCapitolo(c) ? 0.0f : kCoefficienteNullo;
  }

  // The print-options window, loaded hidden with its boxes as the flags, ticks the chapters whose
  // checks apply; the project's stored flags stay as they are.
  if (s.CaselleStampa.Vuoto()) s.CaselleStampa = s.OpzioniStampa;
  for (int c = 1; c <= kNumVerifiche; ++c)
    if (kCapitoli[c] >= 0) s.CaselleStampa(kCapitoli[c]) = attive(0)(c);
  // Read row 0 here, before attive is moved into the session below.
  s.CaselleStampa(kCapitoloRiepilogoSismico) = attive(0)(25);

  s.VerificheAttive = std::move(attive);
  s.CoeffXComb1 = TabellaCoefficienti(n);
  s.CoeffYComb1 = TabellaCoefficienti(n);
  s.CoeffXComb2 = TabellaCoefficienti(n);
  s.CoeffYComb2 = TabellaCoefficienti(n);
}

// False, without indexing, while the matrix has not been built yet.
bool VerificaAttiva(const ProgettoSessione& s, int c) {
  return !s.VerificheAttive.Vuoto() && s.VerificheAttive(0)(c);
}

void SegnalaVerificaNonSoddisfatta(ProgettoSessione& s, int c) { s.VerificheEseguite(c) = false; }

// From 99999, coefficients 1.8, 1.2 and 1.5 leave 1.2. After a reset to 0 no positive value raises
// it until the matrix is initialised again.
void AggiornaCoefficienteMinimo(ProgettoSessione& s, int c, float coefficiente) {
  s.CoefficientiMinimi(c) = std::min(s.CoefficientiMinimi(c), coefficiente);
}

// VerificheAttive stays as it is, so a check that applies but failed can still be told from one
// that does not apply.
void AzzeraVerificheStatiche(ProgettoSessione& s) {
  for (int c = 1; c <= 8; ++c) {
    s.VerificheEseguite(c) = false;
    s.CoefficientiMinimi(c) = 0;
  }
}

void AzzeraVerificheSismiche(ProgettoSessione& s) {
  for (int c = 9; c <= kNumVerifiche; ++c) {
    s.VerificheEseguite(c) = false;
    s.CoefficientiMinimi(c) = 0;
  }
}

}  // namespace rasolt
