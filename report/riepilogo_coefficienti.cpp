/*
 * Writes the summary of seismic coefficients as a small RTF document and opens it in the viewer.
 * ScriviRiepilogoCoefficienti frames the document and calls ScriviPiano for each masonry floor,
 * which prints one line per applicable check, direction and combination. Errors become messages
 * and a false result, and then the viewer is not opened.
 */
#include "report/riepilogo_coefficienti.h"

#include <string>

#include "analysis/verifiche.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "report/convenzioni_capitoli.h"
#include "report/relazione_rtf.h"
#include "report/rtf_documento.h"

namespace rasolt {

namespace {

constexpr int16_t kCartellaOutputMancante = -278;
// Combined-bending coefficients from this value up mean the check was not evaluated.
constexpr float kFlessioneNonValutata = 9999;

// Checks 15 to 24 not listed here are labelled as combined bending, and only those are tested
// against kFlessioneNonValutata.
bool Taglio(int j) { return j == 15 || j == 17 || j == 18 || j == 20 || j == 22 || j == 24; }

std::string Piano2(int piano) {
  std::string n = std::to_string(piano);
  return n.size() < 2 ? " " + n : n;
}

void ScriviPiano(RelazioneRtf& r, const ProgettoSessione& s, int piano) {
  const ParoleRtf& P = r.P;
  struct Colonna {
    const Vettore0<Vettore0<float>>& tabella;
    const char* direzione;
    const char* combinazione;
  };
  const Colonna colonne[] = {{s.CoeffXComb1, "X", "1"}, {s.CoeffXComb2, "X", "2"},
                             {s.CoeffYComb1, "Y", "1"}, {s.CoeffYComb2, "Y", "2"}};
  for (int j = 15; j <= 24; ++j) {
    // The bound is tested first, so a floor beyond the table is skipped instead of indexed.
    if (piano > s.VerificheAttive.Fine() || !s.VerificheAttive(piano)(j)) continue;
    for (const Colonna& c : colonne) {
      const float v = c.tabella(piano)(j);
      // Written as a negated "less than" so that a NaN is left out too.
      if (!Taglio(j) && !(v < kFlessioneNonValutata)) continue;
      std::string inizio, fine;
      // Exact comparison: equal minima are all highlighted, and a floor without the building's
      // minimum has none.
      if (v == s.CoefficientiMinimi(j)) {
        // Closes the plain group left open by the heading and opens a bold one; `fine` then
        // reopens the plain group, so the depth is unchanged. With C,calc 1, a minimum of 0.85
        // takes Colore6 and 1.2 takes Colore11.
        inizio = P.Chiudi + P.Apri + P.Font11 + P.Corpo18 + P.Grassetto +
                 (v >= s.CoefficienteCCalc ? P.Colore11 : P.Colore6) + P.Spazio;
        fine = P.Chiudi + P.Apri + P.Font11 + P.Corpo18 + P.Spazio;
      }
      r.Riga(P.Par + inizio + Piano2(piano) + " - " + c.direzione + " - " + c.combinazione +
             (Taglio(j) ? " : Taglio: " : " : PressoFlessione: ") + Format(v, "0.000") + fine);
    }
  }
  r.ScriviRigheVuote(1);
}

}  // namespace

bool ScriviRiepilogoCoefficienti(Sessione& s) {
  try {
    RelazioneRtf r(s, s.PercorsoOutput + s.NomeProgetto + "/" + kFileRiepilogoCoefficienti, false);
    const ParoleRtf& P = r.P;
    r.ScriviIntestazioneRtf();
    r.Riga(P.Par + P.Apri + P.Font11 + P.Corpo18 + P.Grassetto + P.Spazio + " Riepilogo Coefficienti 'C'" + P.Chiudi);
    r.Riga(P.Par + P.Apri + P.Font11 + P.Corpo18 + P.Spazio + " Piano-Direz.-Comb.Car.-Azione");
    r.ScriviRigheVuote(1);
    for (int piano : PianiMuratura(s.modello)) ScriviPiano(r, s, piano);
    ScriviFine(r);
    r.ScriviChiusuraRtf();
    r.Concludi();
    return true;
  } catch (const ErroreRunTime& e) {
    // The project folder is not created here, so its absence gets a message of its own.
    if (e.Numero() == ErrPercorsoNonTrovato) {
      s.CodiceMessaggio = kCartellaOutputMancante;
      MostraMessaggio(s, true);
    } else {
      MostraErroreRunTime(s, e, false);
    }
    return false;
  }
}

void MostraRiepilogoCoefficienti(Sessione& s) {
  if (s.RisultatiSismicaNonValidi) return;
  if (!ScriviRiepilogoCoefficienti(s)) return;
  MostraFileNelVisore(s, s.PercorsoOutput + s.NomeProgetto + "/" + kFileRiepilogoCoefficienti,
                      "Azioni Sismiche Complanari");
}

}  // namespace rasolt
