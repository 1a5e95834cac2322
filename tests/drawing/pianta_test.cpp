#include "drawing/pianta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/aggiornamento.h"
#include "drawing/disegno_prova.h"
#include "drawing/registro.h"
#include "drawing/tipi_disegno.h"
#include "platform/immagine/superficie_immagine.h"

namespace rasolt::test {
namespace {

constexpr int32_t kSfondo = ColoreRGB(255, 255, 192);

class Pianta : public ProvaDisegno {
 protected:
  void SetUp() override {
    s.RisultatiStaticaNonValidi = false;
    s.RisultatiSismicaNonValidi = false;
    t.p2.BackColor = kSfondo;
  }
  Modello& m() { return s.modello; }
  bool& Opzione(int k) { return s.Disegno.OpzioniDisegno(k); }

  // The 2D window refitted and drawn on type `tipo`; the recorded primitives of the drawing only.
  void Disegna(int16_t tipo, int16_t piano = 1) {
    s.Disegno.TipoDisegno2D = tipo;
    s.PianoGrafica2D = piano;
    d.FinestraGraficaAttiva = kFinestra2D;
    d.RiadattaVista = true;
    t.p2.Azzera();
    AggiornaVista(s, d);
    ASSERT_EQ(s.UltimoCodiceMostrato, 0);
  }
  std::vector<Primitiva> Poligoni() const { return t.p2.Primitive(Primitiva::Tipo::Poligono); }
  // The drawing primitives up to the title.
  std::vector<std::string> Etichette() const {
    std::vector<std::string> testi = t.p2.Testi();
    if (!testi.empty()) testi.pop_back();
    return testi;
  }
  std::string Testo(int16_t indice) const {
    for (const auto& e : d.EtichettePianta)
      if (e.indice == indice) return e.testo;
    return "<nessuna>";
  }
};

TEST_F(Pianta, TipologieRiempiteInImmagine) {
  ASSERT_TRUE(AssicuraApplicazioneGrafica());
  SuperficieImmagine immagine(1000, 600);
  immagine.ScalaFinestra();
  immagine.BackColor = kSfondo;
  d.Finestra2D.Superficie = &immagine;
  const int32_t giallo = ColoreRGB(255, 255, 0), verde = ColoreRGB(0, 255, 0);
  struct Caso {
    bool riempimento, monocromatico;
    int32_t interno, bordo;  // pixel (334, 300) and the pier's top edge above it
  };
  const Caso casi[] = {
      {true, false, giallo, 0},
      {false, false, kSfondo, giallo},
      {false, true, kSfondo, 0},
  };
  for (const Caso& c : casi) {
    Opzione(24) = c.riempimento;
    Opzione(25) = c.monocromatico;
    Disegna(40);
    EXPECT_EQ(immagine.LeggiPixel(334, 300), c.interno) << c.riempimento << c.monocromatico;
    if (c.riempimento) EXPECT_EQ(immagine.LeggiPixel(952, 300), verde);
    int bordo = -2;
    for (int y = 260; y < 300 && bordo == -2; ++y)
      if (immagine.LeggiPixel(334, y) != kSfondo) bordo = immagine.LeggiPixel(334, y);
    EXPECT_EQ(bordo, c.bordo) << c.riempimento << c.monocromatico;
    EXPECT_EQ(immagine.ScaleLeft(), -375);
    EXPECT_EQ(immagine.ScaleTop(), 6817);
  }
}

}  // namespace
}  // namespace rasolt::test
