/*
 * Builds the building, opens floor 1 in the wall grid and keeps the three wall indices for the
 * tests. SetUp goes from materials to building, walls and heights and shows the grid last, so that
 * it displays the finished model. Tests then change a wall through P and address its grid row
 * through Riga.
 */
#pragma once
// A small new building for the wall-window tests: materials 1 concrete, 2 steel, 3 masonry
// (type 5), one floor with a rectangular pier, a six-vertex pier and a beam.
#include <gtest/gtest.h>

#include <memory>

#include "editors/walls/griglia_pareti.h"
#include "model/edificio_prova.h"
#include "model/geometria_elemento.h"
#include "model/sessione.h"
#include "supporto/supporto.h"

namespace rasolt::test {

class ParetiProva : public ::testing::Test {
 protected:
  void SetUp() override {
    Modello& m = s().modello;
    m.Edificio.Nuovo = true;
    m.Materiali.Ridimensiona(3);
    m.Materiali(1) = Materiale{};
    m.Materiali(1).PesoSpecifico = 2500;
    m.Materiali(1).ResistenzaCompressione = 250;
    m.Materiali(2).PesoSpecifico = 7850;
    m.Materiali(2).ResistenzaCompressione = 2750;
    m.Materiali(3).PesoSpecifico = 1500;
    m.Materiali(3).TipoMuratura = 5;
    m.Materiali(3).Fbk = 100;
    m.Materiali(3).ClasseMalta = 2;
    m.Materiali(3).ResistenzaCompressione = 53;
    m.Materiali(3).Duttilita = 2;
    PreparaEdificio(m, 1);
    rettangolare = AggiungiParete(m, 1, {"1X", 2, 1, 4, 0.3f});
    esagonale = AggiungiParete(m, 1, {"2X", 6, 1, 2, 0.3f});
    Parete& e = m.Pareti(esagonale);
    e.NumVertici = 6;
    // An L-shaped outline with an area of 3, so it cannot pass for the 2 by 1 rectangle of the
    // same extent in y and x halves.
    e.Vertici = Vettore<Punto>::Di({{5, 0}, {5, 2}, {6, 2}, {6, 1}, {7, 1}, {7, 0}});
    e.QuoteVertici = Vettore<float>::Di({3, 3, 3, 3, 3, 3});
    // Derived geometry does not follow the vertices by itself and must be recomputed after they
    // are replaced.
    AggiornaGeometriaParete(e, false, false, false);
    trave = AggiungiParete(m, 1, {"1X", 2, 1, 4, 0.3f, 0, "T"});
    m.Pareti(trave).HBase = 0.5f;
    for (int i = 1; i <= m.NumPareti(); ++i) m.Pareti(i).HInizio = m.Pareti(i).HFine = 3;
    s().PianoPareti = 1;
    s().AnnullaAttivo = false;
    g = std::make_unique<GrigliaPareti>(s(), nullptr);
    g->ShowPareti();
  }
  Sessione& s() { return amb.s(); }
  Parete& P(int i) { return s().modello.Pareti(i); }
  // Wall indices start at 1 and grid rows at 0; the offset holds because the walls are on the
  // first floor.
  int Riga(int i) const { return i - 1; }

  // Declared before the grid, which is built on this session, so that the grid is destroyed first.
  Ambiente amb;
  std::unique_ptr<GrigliaPareti> g;
  int rettangolare = 0, esagonale = 0, trave = 0;
};

}  // namespace rasolt::test
