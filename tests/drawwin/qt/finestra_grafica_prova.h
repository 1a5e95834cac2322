#pragma once
// The drawing windows' offscreen tests: the desktop program with the data and drawing windows,
// and one drawing window open on Casa-Nuova.
#include <QAction>
#include <QCoreApplication>
#include <QImage>

#include "app/editori/finestre_dati.h"
#include "app/finestre_grafiche.h"
#include "drawwin/finestra_disegno.h"
#include "programma_prova.h"

namespace rasolt::test {

// The windows the desktop program registers besides the shell's.
inline void RegistraFinestreDisegno(FinestraPrincipale& p) {
  RegistraFinestreDati(p);
  RegistraFinestreGrafiche(p);
}

// Pixels of the picture that differ from its background.
inline int PixelDisegnati(FinestraDisegno& f) {
  const QImage& i = f.Immagine().Superficie().Immagine();
  const QRgb fondo = i.pixel(0, 0);
  int n = 0;
  for (int y = 0; y < i.height(); ++y)
    for (int x = 0; x < i.width(); ++x) n += i.pixel(x, y) != fondo;
  return n;
}

// Casa-Nuova with drawing window `F` open and active; the boxes it asks take `p.risposte`.
template <class F>
struct FinestraGraficaAperta {
  Programma p{"Es-Progetti/Casa-Nuova.rsl", RegistraFinestreDisegno};
  F* f = nullptr;
  FinestraGraficaAperta() {
    f = dynamic_cast<F*>(p.principale->MostraFinestra(F::kNumero));
    p.ui.ImpostaSostituto(&p.risposte);
    QCoreApplication::processEvents();
  }
  // The menu entry of that name.
  QAction* A(const char* nome) { return f->Azione(QString::fromUtf8(nome)); }
  StatoDisegno& d() { return p.principale->Disegno(); }
};

}  // namespace rasolt::test
