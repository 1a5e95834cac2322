#pragma once
// The fixture of the drawing tests: a session with a two-wall floor (a masonry pier 4 × 0.3 m
// centred at (2, 1) and a concrete column 0.3 × 0.3 m at (6, 1)), the drawing engine started, and
// recording pictures of 1000 × 600 pixels in both windows; the calculation parameters in Pc.txt,
// which every drawing reads.
#include <gtest/gtest.h>

#include <memory>

#include "drawing/stato_disegno.h"
#include "model/edificio_prova.h"
#include "model/parametri_calcolo.h"
#include "model/sessione.h"
#include "platform/superficie_registrata.h"
#include "supporto/supporto.h"

namespace rasolt::test {

struct AmbienteDisegno {
  Ambiente a;
  StatoDisegno d;
  SuperficieRegistrata p2{1000, 600};
  SuperficieRegistrata p3{1000, 600};

  AmbienteDisegno() {
    Modello& m = s().modello;
    PreparaEdificio(m, 2);
    AggiungiParete(m, 1, {"X1", 2, 1, 4, 0.3f, 0, "M"});
    AggiungiParete(m, 1, {"X1", 6, 1, 0.3f, 0.3f, 0, "R"});
    InizializzaGrafica(s(), d);
    for (SuperficieRegistrata* p : {&p2, &p3}) p->ScalaFinestra();
    d.Finestra2D.Superficie = &p2;
    d.Finestra3D.Superficie = &p3;
    s().PianoGrafica2D = 1;
    s().PianoGrafica3D = 1;
    VerificheSolo({});
    s().ParametriCalcolo(1) = 2;  // the divisor of the reference stress
    ScriviParametriCalcolo(s());
  }
  Sessione& s() { return a.s(); }
  ServiziUIScriptati& ui() { return a.ui; }

  // Every floor (row 0 the building) has exactly the checks given active.
  void VerificheSolo(std::initializer_list<int> attive) {
    s().VerificheAttive.Ridimensiona(s().modello.NumPiani());
    for (auto& riga : s().VerificheAttive) {
      riga = Vettore<bool>(26);
      for (int k : attive) riga(k) = true;
    }
  }
};

// The base of the drawing tests' fixtures.
class ProvaDisegno : public ::testing::Test {
 protected:
  AmbienteDisegno t;
  StatoDisegno& d = t.d;
  Sessione& s = t.s();
};

}  // namespace rasolt::test
