/*
 * Checks the 3D view as DXF entities. The fixture builds a three-floor building with a wall on
 * each floor and a foundation, and draws it once in the 3D window; each test then writes one
 * drawing type and reads the text back as entities, compared by layer, entity type and group code.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "drawing/aggiornamento.h"
#include "drawing/disegno_prova.h"
#include "drawing/uscita/contenuti_dxf.h"
#include "drawing/uscita/dxf_prova.h"
#include "model/edificio_prova.h"

namespace rasolt::test {
namespace {

class Vista3DDxf : public ProvaDisegno {
 protected:
  void SetUp() override {
    Modello& m = s.modello;
    m = Modello{};
    PreparaEdificio(m, 3);
    for (int piano = 1; piano <= 3; ++piano) AggiungiParete(m, piano, {"X1", 2, 1, 4, 0.3f, 0, "M"});
    AggiungiFondazione(m, {"X1", 2, 1, 4, 0.6f, 0});
    s.Disegno.TipoDisegno3D = 41;
    s.PianoGrafica3D = 2;
    d.VistaGlobale3D = false;
    d.FinestraGraficaAttiva = kFinestra3D;
    d.RiadattaVista = true;
    AggiornaVista(s, d);
  }
  DxfLetto Scrivi(int16_t tipo) {
    s.Disegno.TipoDisegno3D = tipo;
    FileDxf f(s, d, kFinestra3D);
    // The section name and its end are written here, around the view's entities, so that the
    // reader gets a whole section.
    f.Riga("ENTITIES");
    ScriviVista3DDXF(s, d, f);
    f.Riga("0");
    f.Riga("ENDSEC");
    return DxfLetto(f.Contenuto());
  }
};

TEST_F(Vista3DDxf, VistaDiUnPianoScriveTuttiIPiani) {
  const DxfLetto l = Scrivi(41);
  for (const char* strato : {"PARETI00", "PARETI01", "PARETI02", "PARETI03"})
    EXPECT_EQ(l.Su(strato, "3DFACE").size(), 6u) << strato;
  // Floors at their storeys: floor 2 starts 3 m above floor 1.
  std::set<double> quote;
  // Group code 30 is the Z of the first corner; the set is ordered, so its first element is the
  // lowest.
  for (const EntitaLetta& e : l.Su("PARETI02")) quote.insert(e.Numero(30));
  EXPECT_EQ(*quote.begin(), 3);
  // Writing the other floors must not leave the chosen floor or the exploded elevation changed.
  EXPECT_EQ(s.PianoGrafica3D, 2);
  EXPECT_EQ(s.modello.Piani(2).QuotaEsplosa, 0);
  for (const EntitaLetta& e : l.entita) EXPECT_EQ(e.Valore(6), "CONTINUOUS");
}

TEST_F(Vista3DDxf, PoligonoSoloFacceLaterali) {
  Parete& p = s.modello.Pareti(1);
  p.Rettangolare = false;
  const DxfLetto l = Scrivi(41);
  // A wall drawn with its own vertices and not a rectangle: one face per side.
  EXPECT_EQ(l.Su("PARETI01", "3DFACE").size(), static_cast<std::size_t>(p.NumVertici));
}

TEST_F(Vista3DDxf, LesioniSoloSulloStratoDelleLesioni) {
  for (int w = 1; w <= 3; ++w) {
    DisegnoParete& r = d.DisegnoPareti(w);
    r.CodiceStato = 2;
    r.LesioneTaglio = true;
    r.LesioneFlessione = w == 1;
  }
  const DxfLetto l = Scrivi(31);
  EXPECT_EQ(l.Su("PARETI01", "3DFACE").size(), 6u);
  // Shear: two diagonals on each long face; bending on wall 1: two rows of two strokes a face.
  EXPECT_EQ(l.Su("LESIONI01", "LINE").size(), 4u + 8u);
  EXPECT_EQ(l.Su("LESIONI02", "LINE").size(), 4u);
  for (const EntitaLetta& e : l.Su("LESIONI02")) {
    EXPECT_EQ(e.Valore(6), "HIDDEN");
    EXPECT_EQ(e.Valore(62), "5");
  }
  for (const EntitaLetta& e : l.entita) {
    if (e.tipo == "3DFACE") {
      // rfind from position 0 matches only a prefix: with lesions present, faces still go to wall
      // layers.
      EXPECT_EQ(e.Valore(8).rfind("PARETI", 0), 0u);
    }
  }
}

}  // namespace
}  // namespace rasolt::test
