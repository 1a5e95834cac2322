#pragma once
// Small buildings for the tests of references, duplicates and alignments: walls and foundations
// added through the model's own operations, each a rectangle given by its centre and sides.
#include <cstdint>
#include <string>

#include "model/geometria_elemento.h"
#include "model/indici_piani.h"
#include "model/modello.h"
#include "model/valori_iniziali.h"

namespace rasolt::test {

struct DatiElemento {
  std::string allineamento;
  float xg = 0, yg = 0, lx = 1, ly = 0.3f;
  int16_t angolo = 0;
  std::string tipologia = "M";
};

// Floors 1..piani with a 3 m storey, no walls and one slab each (floor 0 too).
inline void PreparaEdificio(Modello& m, int piani) {
  ImpostaNumeroPiani(m, piani);
  for (int k = 0; k <= piani; ++k) {
    m.Piani(k).Altezza = 3;
    InserisciSolaio(m, k, m.Piani(k).UltimoSolaio + 1);
    InizializzaSolaio(m, m.Piani(k).UltimoSolaio, k);
  }
}

// Appends a wall to floor `piano`; returns its index in Pareti.
inline int AggiungiParete(Modello& m, int piano, const DatiElemento& d) {
  const int i = m.Piani(piano).UltimaParete + 1;
  InserisciParete(m, piano, i);
  InizializzaParete(m, i, piano);
  Parete& p = m.Pareti(i);
  p.Tipologia = d.tipologia;
  p.CodiceTipologia = RicavaTipoElemento(d.tipologia, true);
  p.Allineamento = d.allineamento;
  p.Xg = d.xg;
  p.Yg = d.yg;
  p.Lx = d.lx;
  p.Ly = d.ly;
  p.Angolo = d.angolo;
  AggiornaGeometriaParete(p, true, false, false);
  return i;
}

// Appends a foundation; returns its index.
inline int AggiungiFondazione(Modello& m, const DatiElemento& d, const std::string& tipologia = "F") {
  const int i = m.NumFondazioni() + 1;
  InserisciFondazione(m, i);
  InizializzaFondazione(m, i);
  Fondazione& f = m.Fondazioni(i);
  f.Tipologia = tipologia;
  f.CodiceTipologia = RicavaTipoElemento(tipologia, false);
  f.Allineamento = d.allineamento;
  f.Xg = d.xg;
  f.Yg = d.yg;
  f.Lx = d.lx;
  f.Ly = d.ly;
  f.Angolo = d.angolo;
  AggiornaGeometriaFondazione(f, true, false);
  return i;
}

}  // namespace rasolt::test
