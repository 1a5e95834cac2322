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
#include "platform/testo.h"

namespace rasolt {

namespace {

bool NonPortante(int16_t codice) {
  return codice == TipoStriscia || codice == TipoTrave || codice == TipoSottofinestra;
}

// Types whose label leaves out strips, beams and masonry below openings.
bool SoloVerticali(int16_t tipo) { return In(tipo, {17, 18, 24, 76, 77, 83, 84}); }

class Voci3D {
 public:
  Voci3D(Sessione& s, StatoDisegno& d) : s_(s), d_(d) {}

  void Parete(int w, int16_t tipo) {
    const rasolt::Parete& p = s_.modello.Pareti(w);
    const DisegnoParete& r = d_.DisegnoPareti(w);
    const int16_t codice = p.CodiceTipologia;
    const bool verificata = r.StatoVerifica >= 2;
    if (tipo == 1) {
      if (O(42) && (Tra(codice, TipoMaschio, TipoPilastroAcciaio) || codice == TipoMuraturaArmata))
        Valore("s", r.Valore, "0.00");
      if (O(43) && (codice == TipoMaschio || codice == TipoMuraturaArmata)) {
        // The reference stress as the plan gives it: the strength over parameter 1, and a tenth
        // of it for an existing building.
        float f = QuozienteSingoli(p.ResistenzaCompressione, s_.ParametriCalcolo(1));
        if (!s_.modello.Edificio.Nuovo) f = QuozienteSingoli(f, 10);
        Voce("[" + Format(f, "0.00") + "]");
      }
      Se(35, "N", r.SforzoNormale, "0");
      Se(36, "S", r.Taglio, "0");
      Se(39, "Vn", r.ForzaNormaleLineare, "0");
      if (O(40)) {
        Valore("Vp", r.TaglioComplanare, "0");
        Voce("[" + Format(r.Angolo, "0") + "°]");
      }
      Se(41, "MVp", r.MomentoComplanare, "0");
    } else if (tipo == 4 || tipo == 12) {
      if (!verificata) return;
      if (O(18)) Voce(p.Setto);
      Se(35, "Stab.", r.Valore1, "0");
      Se(36, "Rib.", r.Valore2, "0");
      Se(37, "C.Sic.", r.CoeffSicurezza, "0.000");
    } else if (tipo == 6 || tipo == 13 || tipo == 14) {
      if (!verificata) return;
      if (O(35)) {
        Valore("Ns", r.SforzoNormale, "0");
        Valore("Nm", r.SforzoNormaleMezzeria, "0");
        Valore("Nb", r.SforzoNormaleBase, "0");
      }
      if (O(37)) {
        Valore("Ms", r.Momento, "0");
        Valore("Mm", r.MomentoMezzeria, "0");
        Valore("Mb", r.MomentoBase, "0");
      }
      if (!O(42)) return;
      const bool circolare = tipo == 14;
      Valore(circolare ? "sc,s" : "s,s", r.Valore1, "0.00");
      Valore(circolare ? "sc,m" : "s,m", r.TensioneMezzeria, "0.00");
      Valore(circolare ? "sc,b" : "s,b", r.TensioneBase, "0.00");
      Parentesi(r.Valore2);
      if (!circolare) return;
      if (r.TensioneTrazione < 0) Valore("st,s", r.TensioneTrazione, "0.00");
      if (r.TensioneTrazioneMezzeria < 0) Valore("st,m", r.TensioneTrazioneMezzeria, "0.00");
      if (r.TensioneTrazione < 0 || r.TensioneTrazioneMezzeria < 0) Parentesi(r.Valore116);
    } else if (In(tipo, {7, 16, 19, 21, 23})) {
      if (!verificata) return;
      Se(35, "N", r.SforzoNormale, "0");
      Se(37, "M", r.Momento, "0");
      Se(42, "s", r.Valore1, "0.00");
      if (O(43)) Voce("[" + Format(r.Valore2, "0.00") + "]");
    } else if (In(tipo, {8, 15, 20, 22, 72, 73, 80, 81, 82})) {
      if (!verificata) return;
      Se(35, "N", r.SforzoNormale, "0");
      Se(36, "T", r.Taglio, "0");
      if (tipo != 22 && tipo != 82) Se(37, "M", r.Momento, "0");
      Se(38, "K", r.Rigidezza, "0");
      if (tipo != 8 && tipo != 72) Se(54, "Sp", r.Spostamento2, "0.00");
      if (O(42)) {
        Valore("t", r.Valore1, "0.00");
        Parentesi(r.Valore2);
      }
    } else if (In(tipo, {17, 18, 76, 77, 83, 84})) {
      Se(35, "N", r.SforzoNormale, "0");
      Se(36, "F", r.Taglio, "0");
      Se(37, "M", r.Momento, "0");
      Se(38, "K", r.Rigidezza, "0");
      Se(54, "Sp", r.Spostamento2, "0.00");
    } else if (tipo == 24) {
      Se(36, "Tu", r.Taglio, "0");
      Se(38, "K", r.Rigidezza, "0");
    } else if (In(tipo, {25, 78, 85})) {
      if (!verificata) return;
      Se(35, "N", r.SforzoNormale, "0");
      Se(36, "F", r.Taglio, "0");
      Se(37, "M", r.Momento, "0");
      Se(38, "K", r.Rigidezza, "0");
      Se(54, "Sp", r.Spostamento2, "0.00");
      if (O(42)) {
        Voce("A.Reag.=" + Format(r.TensioneTrazione, "0"));
        Valore("s,med", r.TensioneMezzeria, "0.0");
        Valore("t", r.Valore1, "0.00");
        Parentesi(r.Valore2);
      }
    } else if (tipo == 26) {
      if (!verificata) return;
      Se(35, "N", r.SforzoNormale, "0");
      Se(36, "F", r.Taglio, "0");
      Se(37, "M", r.Momento, "0");
      if (O(42)) {
        Valore("s,m", r.Valore1, "0.0");
        Valore("s,f", r.TensioneMezzeria, "0");
        if (O(43) && r.Valore2 > 0) Voce("[" + Format(r.Valore2, "0.0") + "-2600]");
        Voce("x=" + Format(r.Valore120, "0"));
      }
    } else if (Tra(tipo, 61, 69)) {
      if (verificata && O(47) && r.Valore124 < 99999) Voce(" C = " + Format(r.Valore124, "0.000"));
    } else if (In(tipo, {38, 39, 40, 41, 43})) {
      if (O(52) && !Rifila(p.Tipologia).empty()) Voce(Rifila(p.Tipologia));
      if (O(16) && !p.Sigla.empty()) Voce(p.Sigla);
      if (O(17) && !p.Allineamento.empty()) Voce(p.Allineamento);
      if (O(18) && !p.Setto.empty()) Voce(p.Setto);
      if (O(53) && r.Snellezza != 0) Voce(Format(r.Snellezza, "0.00"));
    }
  }

  void Fondazione(int i, int16_t tipo) {
    const rasolt::Fondazione& f = s_.modello.Fondazioni(i);
    const DisegnoFondazione& r = d_.DisegnoFondazioni(i);
    if (tipo == 3 || tipo == 11) {
      if (f.CodiceTipologia == FondazionePalo) return;
      if (tipo == 3 && O(35) && !O(42)) Valore("N", r.SforzoNormale, "0");
      if (!O(42)) return;
      if (f.CodiceTipologia == FondazioneSuPali) {
        Valore("N", r.SforzoNormaleSismico, "0");
        if (tipo == 11 && O(36)) Valore("T", r.Taglio, "0");
      } else {
        Valore("", tipo == 3 ? r.ValoreStatico : r.ValoreSismico, "0.00");
      }
    } else if (In(tipo, {42, 44, 87})) {
      if (O(52) && !Rifila(f.Tipologia).empty()) Voce(Rifila(f.Tipologia));
      if (O(16) && !f.Sigla.empty()) Voce(f.Sigla);
      if (O(17) && !f.Allineamento.empty()) Voce(f.Allineamento);
    }
  }

 private:
  bool O(int k) const { return s_.Disegno.OpzioniDisegno(k); }
  void Voce(std::string_view testo) { AccodaInfoElemento(d_, testo); }
  void Valore(std::string etichetta, double valore, std::string_view formato) {
    AccodaValoreEtichetta(s_, d_, etichetta, valore, formato);
  }
  void Se(int k, std::string etichetta, double valore, std::string_view formato) {
    if (O(k)) Valore(std::move(etichetta), valore, formato);
  }
  void Parentesi(double x) {
    if (O(43) && x > 0) Voce("[" + Format(x, "0.00") + "]");
  }

  Sessione& s_;
  StatoDisegno& d_;
};

}  // namespace

std::string TestoEtichetta3D(Sessione& s, StatoDisegno& d, int indice, bool parete, int16_t numero) {
  const int16_t tipo = s.Disegno.TipoDisegno3D;
  d.TestoInformazioni.clear();
  const bool espertoSenza = tipo == 86 && (!parete || d.DisegnoPareti(indice).NumInterventi < 1);
  if (s.Disegno.OpzioniDisegno(14) && !espertoSenza) AccodaInfoElemento(d, Testo(numero));
  Voci3D voci(s, d);
  Protetto([&] {
    if (parete)
      voci.Parete(indice, tipo);
    else
      voci.Fondazione(indice, tipo);
  });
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
    d.EtichettePianta.push_back({static_cast<int16_t>(indice), testo, !parete});
    if (tipo == 86 && (!parete || d.DisegnoPareti(indice).NumInterventi < 1)) return;
    if (!croce && testo.empty()) return;
    DisegnaCroce(d, q, croce, testo, -1, 1);
  };
  for (int k = primo; k <= ultimo; ++k) {
    if (k == 0) {
      for (int i = 1; i <= m.NumFondazioni(); ++i)
        Protetto([&] {
          const Fondazione& f = m.Fondazioni(i);
          if (!f.Disegnato || d.DisegnoFondazioni(i).Colore == p->BackColor || f.Lx == 0 || f.Ly == 0) return;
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
        const float z = (q.baseInizio + q.baseFine + q.cimaInizio + q.cimaFine) / 4;
        stampa({e.Xg, e.Yg, z}, w, true, static_cast<int16_t>(w - pn.PrimaParete + 1));
      });
  }
}

}  // namespace rasolt
