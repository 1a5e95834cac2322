#pragma once
// Small models for the tests of the frame export and the section-checker files: empty floors
// with the default materials, and rectangular walls added by kind letter.
#include <string>

#include "model/geometria_elemento.h"
#include "model/indici_piani.h"
#include "model/modello.h"
#include "model/valori_iniziali.h"

namespace rasolt::test {

// `piani` floors above the foundation level, no element, three default materials.
inline void ModelloVuoto(Modello& m, int piani) {
  m = Modello();
  m.Materiali.Ridimensiona(3);
  for (int r = 1; r <= 3; ++r) InizializzaMateriale(m, r);
  ImpostaNumeroPiani(m, piani);
  for (int k = 0; k <= piani; ++k) {
    InizializzaPiano(m, k);
    m.Piani(k).NumPareti = 0;
    m.Piani(k).NumSolai = 0;
  }
  RicalcolaIndiciPiani(m);
}

// A rectangular wall at the end of floor `piano`: kind letter, alignment, centre and sizes.
inline int AggiungiParete(Modello& m, int piano, const std::string& tipo, const std::string& allineamento, float x,
                          float y, float lx, float ly) {
  const int i = m.Piani(piano).UltimaParete + 1;
  InserisciParete(m, piano, i);
  InizializzaParete(m, i, piano);
  Parete& p = m.Pareti(i);
  p.Tipologia = tipo;
  p.CodiceTipologia = RicavaTipoElemento(tipo, true);
  p.Allineamento = allineamento;
  p.Xg = x;
  p.Yg = y;
  p.Lx = lx;
  p.Ly = ly;
  AggiornaGeometriaParete(p, true, false, false);
  return i;
}

}  // namespace rasolt::test
