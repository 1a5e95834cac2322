#include "analysis/sismica/distribuzione_taglio.h"

#include <cmath>
#include <string>

#include "analysis/calcolo.h"
#include "analysis/comuni/tipi_elemento.h"
#include "analysis/rigidezze.h"
#include "analysis/statica/pesi_piano.h"
#include "analysis/statica/vento.h"
#include "model/geometria.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// The elements that take a share: bracing piers, RC walls and columns, steel columns and
// reinforced masonry.
bool PrendeTaglio(const Parete& p) {
  const int16_t codice = p.CodiceTipologia;
  return p.Controvento && ((codice >= TipoMaschio && codice <= TipoPilastroAcciaio) || codice == TipoMuraturaArmata);
}

// cos α of an element's axis with X of the turned floor, exactly 0 across it.
double CosenoDirezione(const Calcolo& c, int w) {
  const int16_t alfa = CalcolaAngoloDirezione(c, static_cast<int16_t>(w), 0);
  return alfa == 90 ? 0.0 : std::cos(ConvertiInRadianti(alfa));
}

[[noreturn]] void SommaNulla(const Calcolo& c, const char* cosa) {
  throw ErroreRunTime(ErrDivisioneZero, std::string(cosa) + " nulla al piano " + std::to_string(c.PianoCalcolo));
}

}  // namespace

void DistribuisciTaglioPiano(Calcolo& c) {
  const Modello& m = c.sessione.modello;
  const int16_t k = c.PianoCalcolo;
  const Piano& piano = m.Piani(k);
  if (piano.SenzaMuratura) return;
  DatiStatoCalcolo& st = c.StatoCalcolo;
  CalcolaBaricentroMasse(c, 0);
  CalcolaRigidezze(c, false);
  const float domanda = c.PianiCalcolo(k).TaglioPianoCombinato;

  // The share of each element; on a deformable floor the load carried along the direction, so a
  // wall at an angle takes the angle once, through its share.
  Vettore<float> quota(piano.UltimaParete - piano.PrimaParete + 1);
  const auto q = [&](int w) -> float& { return quota(w - piano.PrimaParete + 1); };
  if (st.PianiRigidi) {
    if (st.RigidezzaX == 0) SommaNulla(c, "rigidezza");
    CalcolaCentroRigidezze(c);
    for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
      if (!PrendeTaglio(m.Pareti(w))) continue;
      const CalcoloParete& e = c.ParetiCalcolo(w);
      q(w) = ProdottoSingoli(QuozienteSingoli(e.RigidezzaX, st.RigidezzaX), e.FattoreTorsioneX);
    }
  } else {
    double somma = 0;
    for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
      const Parete& p = m.Pareti(w);
      if (!PrendeTaglio(p)) continue;
      q(w) = CSng(c.ParetiCalcolo(w).TensioneMedia * p.Area * CosenoDirezione(c, w));
      somma += q(w);
    }
    if (somma == 0) SommaNulla(c, "somma dei carichi");
    const float totale = CSng(somma);
    for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) q(w) = QuozienteSingoli(q(w), totale);
  }

  for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
    const Parete& p = m.Pareti(w);
    CalcoloParete& e = c.ParetiCalcolo(w);
    const float v = ProdottoSingoli(q(w), domanda);
    e.TaglioSismico = st.PianiRigidi ? CSng(v * std::fabs(CosenoDirezione(c, w))) : v;
    const float x = p.VincoloFlessionale;
    const float vh = ProdottoSingoli(e.TaglioSismico, p.HCalcolo);
    e.MomentoBase = QuozienteSingoli(vh, (x + 6) / 9);
    e.MomentoSommita = x == 3 ? 0.0f : QuozienteSingoli(vh, QuozienteSingoli(18, x - 3));
  }
}

}  // namespace rasolt
