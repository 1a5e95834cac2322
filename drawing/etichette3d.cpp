// The labels of the 3D view: each drawn element's number and, by drawing type and the label
// options, its result values with short tags or its data, printed at the projected centre of
// its solid with a cross when asked.
#include <string>

#include "drawing/pianta.h"
#include "drawing/primitive.h"
#include "drawing/proiezione3d.h"
#include "drawing/tipi_disegno.h"
#include "drawing/vista.h"
#include "drawing/vista3d.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

bool NonPortante(int16_t codice) {
  return codice == TipoStriscia || codice == TipoTrave || codice == TipoSottofinestra;
}

// Types whose label leaves out strips, beams and masonry below openings.
bool SoloVerticali(int16_t tipo) { return In(tipo, {17, 18, 24, 76, 77, 83, 84}); }

}  // namespace

// Works in d.TestoInformazioni, the buffer shared with the plan labels: it is cleared first, then
// receives the number and the values, and a copy is returned. The buffer still holds this
// element's text afterwards.
std::string TestoEtichetta3D(Sessione& s, StatoDisegno& d, int indice, bool parete, int16_t numero) {
  const int16_t tipo = s.Disegno.TipoDisegno3D;
  d.TestoInformazioni.clear();
  // Testing `parete` first also keeps a foundation's index from being looked up among the walls.
  const bool espertoSenza = tipo == 86 && (!parete || d.DisegnoPareti(indice).NumInterventi < 1);
  if (s.Disegno.OpzioniDisegno(14) && !espertoSenza) AccodaInfoElemento(d, Testo(numero));
  Protetto([&] { AccodaVociElemento(s, d, indice, parete, tipo, true); });
  return d.TestoInformazioni;
}

void DisegnaEtichette3D(Sessione& s, StatoDisegno& d, int16_t primo, int16_t ultimo) {
  SuperficieDisegno* p = d.Superficie();
  if (!p) return;
  d.EtichettePianta.clear();
  const Modello& m = s.modello;
  const int16_t tipo = s.Disegno.TipoDisegno3D;
  const bool croce = s.Disegno.OpzioniDisegno(15);
  const auto stampa = [&](const Punto3D& centro, int indice, bool parete, int16_t numero) {
    Punto q;
    if (!ProiettaPunto3D(d, centro, q)) return;
    const std::string testo = TestoEtichetta3D(s, d, indice, parete, numero);
    // Recorded before the exits below, so an element whose label is not printed still has its
    // entry. One whose centre cannot be projected has none.
    d.EtichettePianta.push_back({static_cast<int16_t>(indice), testo, !parete});
    if (tipo == 86 && (!parete || d.DisegnoPareti(indice).NumInterventi < 1)) return;
    // With the cross option on, an empty text still gets its cross.
    if (!croce && testo.empty()) return;
    DisegnaCroce(d, q, croce, testo, -1, 1);
  };
  for (int k = primo; k <= ultimo; ++k) {
    // Level 0 stands for the foundations; the `continue` keeps it from being looked up as a floor.
    if (k == 0) {
      for (int i = 1; i <= m.NumFondazioni(); ++i)
        Protetto([&] {
          const Fondazione& f = m.Fondazioni(i);
          // An element coloured like the background counts as not drawn, and one with a zero side
          // gets no label.
          if (!f.Disegnato || d.DisegnoFondazioni(i).Colore == p->BackColor || f.Lx == 0 || f.Ly == 0) return;
          // The centre lies half the footing's thickness below this level: level 0 and thickness
          // 0.5 give -0.25.
          const float z0 = QuotaFondazione(s, d, f);
          stampa({f.Xg, f.Yg, z0 - f.SpessoreSuola / 2}, i, false, static_cast<int16_t>(i));
        });
      continue;
    }
    const Piano& pn = m.Piani(k);
    for (int w = pn.PrimaParete; w <= pn.UltimaParete; ++w)
      Protetto([&] {
        const Parete& e = m.Pareti(w);
        if (!e.Disegnato || d.DisegnoPareti(w).Colore == p->BackColor || e.Lx == 0 || e.Ly == 0) return;
        if (SoloVerticali(tipo) && NonPortante(e.CodiceTipologia)) return;
        const QuoteElemento q = QuoteParete(s, w);
        // The mean of the four end levels handles sloping walls: bases 0 and 0 with tops 3 and 4
        // give 1.75.
        const float z = (q.baseInizio + q.baseFine + q.cimaInizio + q.cimaFine) / 4;
        // The index is global but the printed number restarts on each floor: wall 12 on a floor
        // whose first wall is 10 is labelled 3.
        stampa({e.Xg, e.Yg, z}, w, true, static_cast<int16_t>(w - pn.PrimaParete + 1));
      });
  }
}

}  // namespace rasolt
