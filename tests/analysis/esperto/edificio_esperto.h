#pragma once
// A small building for the expert search: two floors of two masonry piers each (walls 1 and 3 on
// "X" alignments, 2 and 4 on "Y" ones), one slab on the foundations and three above (two one-way
// "M", one "L"), every wall with a proposal of each kind ready in its intervention record and
// strips proposed. Calculation options that the global kinds set start at the other value.
#include "model/riferimenti.h"
#include "model/sessione.h"

namespace rasolt::test {

inline void PreparaEdificioEsperto(Sessione& s) {
  Modello& m = s.modello;
  m.Edificio.NumPiani = 2;
  m.Piani.Ridimensiona(2);
  m.Piani(0).NumSolai = 1;
  for (int f = 1; f <= 2; ++f) {
    m.Piani(f).NumPareti = 2;
    m.Piani(f).PianoRigido = true;
    m.Piani(f).PressoflessioneComplanare = true;
  }
  m.Piani(1).NumSolai = 1;
  m.Piani(2).NumSolai = 2;
  m.Pareti.Ridimensiona(4);
  m.Solai.Ridimensiona(4);
  for (int i = 1; i <= 4; ++i) m.Solai(i).Schema = 'M';
  m.Solai(4).Schema = 'L';
  m.Solai(2).HImposta = 30;
  PreparaIndiciPareti(m);
  for (int i = 1; i <= 4; ++i) {
    Parete& w = m.Pareti(i);
    w.Tipologia = "M";
    w.CodiceTipologia = TipoMaschio;
    w.Allineamento = i % 2 ? "X1" : "Y1";
    w.Lx = i % 2 ? 4.0f : 0.3f;
    w.Ly = i % 2 ? 0.3f : 3.5f;
    w.Xg = 2.0f + i;
    w.Yg = 1.5f;
    w.Angolo = 0;
    w.HInizio = w.HFine = 3.0f;
    w.HCalcolo = 2.8f;
    w.ResistenzaTaglio = 6;
    w.ModuloTaglio = 6600;
    w.ModuloElastico = 39600;
    w.Duttilita = 1.5f;
    w.ResistenzaCompressione = 200;
    w.ResistenzaTrazione = 6;
    w.Spo = 0;
    w.Spv = 0;
    w.AzioneOrtogonale = 8;
    // Vertices a little off the rectangle, as a wall drawn by its polygon may be.
    w.NumVertici = 4;
    w.Vertici = Vettore<Punto>::Di({{w.Xg - w.Lx / 2, 1.35f}, {w.Xg - w.Lx / 2, 1.65f},
                                    {w.Xg + w.Lx / 2 + 0.0001f, 1.65f}, {w.Xg + w.Lx / 2, 1.35f}});
    w.QuoteVertici = Vettore<float>::Di({3, 3, 3, 3});
    w.Rettangolare = true;
    Intervento& v = m.Interventi(i);
    v.Spessore = 0.45f;
    v.ResistenzaTaglio = 7;
    v.Duttilita = 3;
    v.Spo = 5;
    v.Spv = 4;
    v.AzioneOrtogonale = 12;
    v.HCalcolo = 2.5f;
    Rinforzo& r = m.Rinforzi(i);
    r.Proposto = true;
    r.AreaStriscia = 1;
    r.IncrementoFuOrtogonale = 20;
  }
  for (int o : {4, 6, 8, 10, 11, 12, 27}) s.OpzioniCalcolo(o) = true;
  for (int o : {5, 9, 14, 15, 28}) s.OpzioniCalcolo(o) = false;
}

}  // namespace rasolt::test
