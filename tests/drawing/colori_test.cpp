#include "drawing/colori.h"

#include <gtest/gtest.h>

#include <string>

#include "drawing/disegno_prova.h"
#include "platform/file_testo.h"

namespace rasolt::test {
namespace {

struct Rgb {
  int r, g, b;
};

TEST(ConversioniColori, TonalitaInRossoVerdeBlu) {
  struct Caso {
    float h, s;
    Rgb atteso;
  };
  const Caso casi[] = {
      {150, 100, {0, 255, 127}},   // the middle of a scale
      {0, 100, {255, 0, 0}},       // the maximum of a scale
      {75, 100, {191, 255, 0}},
      {300, 100, {255, 0, 255}},   // the minimum
      {360, 100, {255, 0, 0}},     // 20 % of the range below the minimum
      {420, 100, {255, 0, 0}},     // further below: held at 360
      {200, 0, {255, 255, 255}},   // no saturation: grey of the value
  };
  for (const Caso& c : casi) {
    int16_t r, g, b;
    ConvertiHsvRgb(c.h, c.s, 100, r, g, b);
    EXPECT_EQ(r, c.atteso.r) << c.h;
    EXPECT_EQ(g, c.atteso.g) << c.h;
    EXPECT_EQ(b, c.atteso.b) << c.h;
  }
  int16_t r, g, b;
  ScomponiColoreRGB(0xC0FFFF, r, g, b);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 255);
  EXPECT_EQ(b, 192);
}

TEST(ConversioniColori, GrigioConIQuozientiArrotondati) {
  EXPECT_EQ(ConvertiGrigio(0xC0FFFF), ColoreRGB(235, 235, 235));  // exact components give 234
  EXPECT_EQ(ConvertiGrigio(ColoreRGB(255, 255, 255)), ColoreRGB(255, 255, 255));
  EXPECT_EQ(ConvertiGrigio(0), 0);
  EXPECT_EQ(ConvertiGrigio(ColoreRGB(255, 0, 0)), ColoreRGB(85, 85, 85));
}

class Colori : public ProvaDisegno {
 protected:
  void SetUp() override {
    t.p2.BackColor = ColoreRGB(255, 255, 192);
    d.DisegnoPareti.Ridimensiona(m().NumPareti());
  }
  Modello& m() { return s.modello; }
  DisegnoParete& r(int w) { return d.DisegnoPareti(w); }
  void Colora(int16_t tipo, int16_t piano = 1) {
    d.DisegnoPareti.RidimensionaMantieni(m().NumPareti());
    d.DisegnoFondazioni.RidimensionaMantieni(m().NumFondazioni());
    CalcolaColoriPiano(s, d, piano, tipo);
  }
  // Appends a wall to floor 1, its drawing record with it.
  int Aggiungi(const DatiElemento& e) {
    const int w = AggiungiParete(m(), 1, e);
    d.DisegnoPareti.RidimensionaMantieni(m().NumPareti());
    return w;
  }
};

TEST_F(Colori, PaletteCadDelFileSpedito) {
  EXPECT_EQ(d.ColoriDxf, ColoriDxfPredefiniti());
  EXPECT_EQ(d.PaletteCad, PaletteCadPredefinita());
  const std::string spedito = LeggiByteFile(s.PercorsoFiles + "ColorCad.txt", 1 << 16);
  StatoDisegno altro;
  ASSERT_TRUE(LeggiColoriCad(spedito, altro));
  EXPECT_EQ(altro.ColoriDxf, ColoriDxfPredefiniti());
  EXPECT_EQ(altro.PaletteCad, PaletteCadPredefinita());
  EXPECT_EQ(d.ColoriDxf[12], 1);  // red
  EXPECT_EQ(d.ColoriDxf[14], 2);  // yellow
}

TEST_F(Colori, UnFileColorCadGuastoLasciaLaPaletteSpedita) {
  const std::string buono = LeggiByteFile(s.PercorsoFiles + "ColorCad.txt", 1 << 16);
  const std::string guasti[] = {
      "",
      buono.substr(0, buono.size() / 2),
      std::string(buono).replace(buono.find("176"), 3, "abc"),
      std::string(buono).replace(buono.find("255,0,0,1"), 3, "300"),
      std::string(buono).replace(buono.find("176"), 3, "999"),
  };
  for (const std::string& guasto : guasti) {
    StatoDisegno altro;
    altro.PaletteCad = PaletteCadPredefinita();
    altro.PaletteCad[3].IndiceDxf = 42;
    EXPECT_FALSE(LeggiColoriCad(guasto, altro));
    EXPECT_EQ(altro.PaletteCad[3].IndiceDxf, 42);
    ScriviByte(s.PercorsoFiles + "ColorCad.txt", guasto);
    InizializzaGrafica(s, altro);
    EXPECT_EQ(altro.PaletteCad, PaletteCadPredefinita());
    EXPECT_EQ(altro.ColoriDxf, ColoriDxfPredefiniti());
  }
}

TEST_F(Colori, IlColoreCadPiuVicinoEIlPrimoAParita) {
  EXPECT_EQ(CercaColoreCad(d, 255, 0, 0), 1);
  EXPECT_EQ(CercaColoreCad(d, 0, 0, 120), 176);
  // (64, 64, 64) lies as far from black (entry 0) as from dark grey (entry 8).
  EXPECT_EQ(CercaColoreCad(d, 64, 64, 64), 7);
  EXPECT_EQ(CercaColoreCad(d, 96, 96, 96), 8);
}

TEST_F(Colori, ScaleDeiValori) {
  // Types 80..85: the scale of the absolute displacement.
  for (int w : {1, 2}) r(w).StatoVerifica = 2;
  d.ValoreMinimoScala = d.ValoreMassimoScala = 4;
  r(1).Spostamento2 = 4;
  r(2).Spostamento2 = 9;
  Colora(80);
  EXPECT_EQ(r(1).Colore, ColoreRGB(0, 255, 127));  // min = max: hue 150
  EXPECT_EQ(r(2).Colore, ColoreRGB(0, 255, 127));
  d.ValoreMinimoScala = 0;
  d.ValoreMassimoScala = 10;
  r(1).Spostamento2 = -2;   // 20 % below the minimum: hue 360
  r(2).Spostamento2 = -5;   // further below
  Colora(80);
  EXPECT_EQ(r(1).Colore, ColoreRGB(255, 0, 0));
  EXPECT_EQ(r(2).Colore, ColoreRGB(255, 0, 0));
  EXPECT_EQ(r(1).ColoreDXF, 1);
  r(2).StatoVerifica = 1;
  Colora(80);
  EXPECT_EQ(r(2).Colore, ColoreRGB(255, 255, 192));
  EXPECT_EQ(r(2).ColoreDXF, 7);

  // Type 86: the rising scale of the intervention counts over [1, 5].
  const int w3 = Aggiungi({"X1", 9, 1, 0.3f, 0.3f, 0, "R"});
  d.ValoreMinimoScala = 1;
  d.ValoreMassimoScala = 5;
  r(1).NumInterventi = 1;
  r(2).NumInterventi = 2;
  r(w3).NumInterventi = 5;
  Colora(86);
  EXPECT_EQ(r(1).Colore, ColoreRGB(255, 0, 0));
  EXPECT_EQ(r(2).Colore, ColoreRGB(191, 255, 0));
  EXPECT_EQ(r(w3).Colore, ColoreRGB(255, 0, 255));
}

TEST_F(Colori, DatiDellePareti) {
  // Type 43: one alignment is the middle of its scale.
  m().Allineamenti.Ridimensiona(1);
  m().Allineamenti(1).Nome = "X1";
  Colora(43);
  EXPECT_EQ(r(1).Colore, ColoreRGB(0, 255, 127));
  m().Pareti(2).Allineamento = "Y9";
  Colora(43);
  EXPECT_EQ(r(2).Colore, ColorePalette(15));

  // Type 40 by kind; 41 by the material's own colour.
  Colora(40);
  EXPECT_EQ(r(1).Colore, ColorePalette(14));
  EXPECT_EQ(r(2).Colore, ColorePalette(10));
  EXPECT_EQ(r(2).ColoreDXF, 3);
  m().Materiali.Ridimensiona(1);
  m().Materiali(1).Colore = ColoreRGB(250, 160, 100);
  m().Pareti(1).Materiale = 1;
  m().Pareti(2).Materiale = 7;
  Colora(41);
  EXPECT_EQ(r(1).Colore, ColoreRGB(250, 160, 100));
  EXPECT_EQ(r(1).ColoreDXF, 9);  // nearest: light grey
  EXPECT_EQ(r(2).Colore, ColorePalette(15));

  // Type 39: the slenderness, 5.5 at most, on a fixed scale; the column is not a masonry wall.
  m().Pareti(1).HCalcolo = 40;  // H/L = 10
  Colora(39);
  EXPECT_EQ(r(1).Colore, ColoreRGB(255, 0, 0));
  EXPECT_EQ(r(2).Colore, ColoreRGB(255, 255, 192));

  // Type 38: the shear strength on a fixed scale; the range of the floor's masonry walls.
  m().Pareti(1).ResistenzaTaglio = 2.75f;
  Colora(38);
  EXPECT_EQ(r(1).Colore, ColoreRGB(0, 255, 127));
  EXPECT_FLOAT_EQ(d.ValoreMinimoScala, 2.75f);
  EXPECT_FLOAT_EQ(d.ValoreMassimoScala, 2.75f);
}

TEST_F(Colori, StatiECodiciDelleVerifiche) {
  const int16_t sfondo = -1;
  struct Caso {
    int16_t tipo, stato, codice;
    int colore;  // palette number, or the background
  };
  const Caso casi[] = {
      {4, 1, 0, sfondo}, {4, 2, 0, 10}, {4, 3, 0, 12}, {4, 4, 0, 9}, {4, 5, 0, 13}, {4, 6, 0, sfondo},
      {25, 3, 0, 9}, {26, 4, 0, 12}, {15, 3, 0, 12},
      {18, 2, 0, sfondo}, {18, 2, 10, 12}, {18, 2, 20, 10}, {18, 2, 200, 13}, {18, 2, 40, 14}, {18, 2, 60, 9},
      {18, 2, 70, 3}, {18, 2, 80, 11}, {18, 2, 50, sfondo},
      {31, 2, 10, 9}, {31, 2, 40, 10}, {31, 2, 30, 12}, {31, 2, 0, sfondo}, {31, 2, 50, sfondo},
      {30, 2, 10, sfondo}, {87, 2, 0, 15},
  };
  for (const Caso& c : casi) {
    r(1).StatoVerifica = c.stato;
    r(1).CodiceStato = c.codice;
    Colora(c.tipo);
    const int32_t atteso = c.colore == sfondo ? t.p2.BackColor : ColorePalette(c.colore);
    EXPECT_EQ(r(1).Colore, atteso) << c.tipo << " " << c.stato << " " << c.codice;
    EXPECT_EQ(r(1).ColoreDXF, c.colore == sfondo ? 7 : d.ColoriDxf[static_cast<std::size_t>(c.colore)]);
  }
  // Out-of-plane effects: a wall failing out of plane shows 13 where no crack or a kind-10 code is.
  s.Disegno.EffettiAzioniOrtogonali = true;
  r(1).Indicatore56 = true;
  for (int16_t codice : {0, 20}) {
    r(1).CodiceStato = codice;
    Colora(36);
    EXPECT_EQ(r(1).Colore, ColorePalette(13)) << codice;
  }
}

TEST_F(Colori, Por) {
  // Walls: the pier, the column, and two more piers.
  const int w3 = Aggiungi({"X1", 9, 1, 2, 0.3f, 0, "M"});
  const int w4 = Aggiungi({"X1", 12, 1, 2, 0.3f, 0, "S"});
  for (int w = 1; w <= w4; ++w) {
    r(w).Valore28 = 1;
    r(w).Taglio = 100;
    m().Pareti(w).Duttilita = 2;
  }
  r(1).CoeffSicurezza = 1.5f;   // below the ductility: 14, and the floor's largest: 12
  r(2).CoeffSicurezza = 0.8f;   // a column below 1: 11
  r(w3).CoeffSicurezza = 0.9f;  // below 1: 11
  Colora(17);
  EXPECT_EQ(r(1).Colore, ColorePalette(12));
  EXPECT_EQ(r(2).Colore, ColorePalette(11));
  EXPECT_EQ(r(w3).Colore, ColorePalette(11));
  EXPECT_EQ(r(w4).Colore, t.p2.BackColor);  // a strip
  r(1).CoeffSicurezza = 1.1f;  // the largest at most 1.2: nothing singled out
  Colora(17);
  EXPECT_EQ(r(1).Colore, ColorePalette(10));
  r(w3).Taglio = 0;
  r(2).CoeffSicurezza = 1;
  r(1).Valore28 = 0;
  Colora(17);
  EXPECT_EQ(r(w3).Colore, ColorePalette(13));
  EXPECT_EQ(r(2).Colore, ColorePalette(10));
  EXPECT_EQ(r(1).Colore, t.p2.BackColor);
  // With the elastic limit state nothing is singled out either.
  r(1).Valore28 = 1;
  r(1).CoeffSicurezza = 3;
  r(1).Taglio = 100;
  s.Disegno.OpzioniStatoLimite(0) = true;
  Colora(17);
  EXPECT_EQ(r(1).Colore, t.p2.BackColor);  // not below the ductility: no colour of its own
}

TEST_F(Colori, TensioniMedieESoglie) {
  s.ParametriCalcolo(1) = 2;
  m().Pareti(1).ResistenzaCompressione = 20;  // limit 10
  d.ValoreMinimoScala = 0;
  d.ValoreMassimoScala = 20;
  r(1).Valore = 11;
  r(2).Valore = 40000;
  Colora(1);
  EXPECT_NE(r(1).Colore, ColorePalette(8));
  s.Disegno.OpzioniDisegno(43) = true;
  Colora(1);
  EXPECT_EQ(r(1).Colore, ColorePalette(8));
  EXPECT_EQ(r(2).Colore, ColorePalette(8));  // a column's limit is 30000
  r(2).Valore = 5;
  s.Disegno.OpzioniDisegno(49) = true;
  Colora(1);
  EXPECT_EQ(r(2).Colore, ColorePalette(9));
  m().Edificio.Nuovo = false;  // existing: the limit is 1
  r(1).Valore = 1.5f;
  Colora(1);
  EXPECT_EQ(r(1).Colore, ColorePalette(8));
}

TEST_F(Colori, Fondazioni) {
  AggiungiFondazione(m(), {"X1", 2, 1, 4, 0.6f}, "F");
  AggiungiFondazione(m(), {"X1", 6, 1, 0.6f, 0.6f}, "P");
  AggiungiFondazione(m(), {"X1", 8, 1, 0.6f, 0.6f}, "S");
  d.DisegnoFondazioni.RidimensionaMantieni(3);
  d.ValoreMinimoScala = 0;
  d.ValoreMassimoScala = 2;
  s.ParametriCalcolo(22) = 3;  // limit 1
  d.DisegnoFondazioni(1).ValoreStatico = 1.5f;
  d.DisegnoFondazioni(3).ValoreStatico = 1.5f;
  s.Disegno.OpzioniDisegno(43) = true;
  Colora(3, 0);
  EXPECT_EQ(d.DisegnoFondazioni(1).Colore, ColorePalette(8));
  EXPECT_EQ(d.DisegnoFondazioni(2).Colore, 0xC0FFFF);  // a pile
  EXPECT_EQ(d.DisegnoFondazioni(2).ColoreDXF, 7);
  EXPECT_NE(d.DisegnoFondazioni(3).Colore, ColorePalette(8));  // on piles: no limit
  Colora(87, 0);
  EXPECT_EQ(d.DisegnoFondazioni(1).Colore, ColorePalette(10));
  EXPECT_EQ(d.DisegnoFondazioni(2).Colore, ColorePalette(2));
  EXPECT_EQ(d.DisegnoFondazioni(3).Colore, ColorePalette(14));
  // A wall type on floor 0 and a foundation type on a floor: the background.
  Colora(17, 0);
  EXPECT_EQ(d.DisegnoFondazioni(1).Colore, t.p2.BackColor);
  Colora(3, 1);
  EXPECT_EQ(r(1).Colore, t.p2.BackColor);
}

TEST_F(Colori, AllineamentoAnimato) {
  m().Allineamenti.Ridimensiona(2);
  m().Allineamenti(1).Nome = "X1";
  m().Allineamenti(2).Nome = "Y1";
  m().Pareti(2).Allineamento = "Y1";
  Colora(40);
  d.AllineamentoAnimato = 2;
  EvidenziaAllineamento(s, d, 1);
  EXPECT_EQ(r(1).Colore, ColorePalette(14));  // the animation is off
  d.AnimazioneAllineamenti2D = true;
  EvidenziaAllineamento(s, d, 1);
  EXPECT_EQ(r(1).Colore, t.p2.BackColor);
  EXPECT_EQ(r(1).ColoreDXF, d.ColoriDxf[14]);
  EXPECT_EQ(r(2).Colore, ColorePalette(10));
}

// A recording surface that counts its pixel reads and writes.
class SuperficieContata : public SuperficieRegistrata {
 public:
  using SuperficieRegistrata::SuperficieRegistrata;
  int letti = 0, scritti = 0;

 protected:
  void ImpostaPixel(int x, int y, int32_t colore) override {
    ++scritti;
    SuperficieRegistrata::ImpostaPixel(x, y, colore);
  }
  int32_t ColorePixel(int x, int y) override {
    ++letti;
    return SuperficieRegistrata::ColorePixel(x, y);
  }
};

TEST_F(Colori, ScalaDiGrigiSoloDentroLImmagine) {
  SuperficieContata p(40, 30);
  p.ScalaFinestra();
  p.ScaleLeft(-375.4f);
  p.ScaleTop(6817.6f);
  p.ForeColor = ColorePalette(12);
  p.ScriviPixel(3, 4, ColoreRGB(255, 255, 0));
  d.Finestra2D.Superficie = &p;
  d.FinestraGraficaAttiva = kFinestra2D;
  ConvertiScalaGrigi(s, d);
  EXPECT_EQ(p.letti, 40 * 30);
  EXPECT_EQ(p.scritti, 1 + 40 * 30);
  EXPECT_EQ(p.LeggiPixel(3, 4), ColoreRGB(171, 171, 171));
  EXPECT_EQ(p.ScaleLeft(), -375);
  EXPECT_EQ(p.ScaleTop(), 6818);
  EXPECT_EQ(p.ScaleHeight(), -450);
  EXPECT_EQ(p.ForeColor, ColorePalette(12));
}

}  // namespace
}  // namespace rasolt::test
