/*
 * Checks the legend rows that DisegnaLegenda leaves in d.Legenda for various drawing types and
 * buildings. Several tests draw more than once on purpose, because the rows loaded or unloaded and
 * the width depend on the legend already there.
 */
#include "drawing/legenda.h"

#include <gtest/gtest.h>

#include <string>

#include "drawing/disegno_prova.h"

namespace rasolt::test {
namespace {

class Legenda : public ProvaDisegno {
 protected:
  void SetUp() override {
    d.LegendaAperta = true;
    d.RisultatiPiani.Ridimensiona(s.modello.NumPiani());
    s.PianoGrafica2D = 1;
  }
  const ModelloLegenda& l() const { return d.Legenda; }
  // Rows count from 0; at() throws on a missing row, so a legend that is too short fails the test.
  const RigaLegenda& riga(int i) const { return d.Legenda.Righe.at(static_cast<std::size_t>(i)); }
};

TEST_F(Legenda, RigheEAltezzaPerTipoEdEdificio) {
  s.modello.Edificio.Nuovo = true;
  DisegnaLegenda(s, d, 38);
  EXPECT_EQ(l().Righe.size(), 8u);
  EXPECT_EQ(l().Altezza, 1942);
  EXPECT_EQ(riga(4).Testo, " > 3.0");
  EXPECT_FALSE(riga(6).Campione);
  s.modello.Edificio.Nuovo = false;
  DisegnaLegenda(s, d, 38);
  EXPECT_EQ(l().Righe.size(), 17u);
  EXPECT_EQ(riga(13).Testo, " > 24.0");
  EXPECT_EQ(l().Titolo, "Pareti (Resistenza a Taglio) [2D]");
}

TEST_F(Legenda, FondazioniPerEdificioNuovoEdEsistente) {
  // The limit of 3 is divided by 3 for a new building, giving 1.00, and by 2.4 for an existing
  // one, giving 1.25. Type 3 keeps the divisor 3 even for an existing building.
  s.ParametriCalcolo(22) = 3;
  d.ValoreMinimoScala = 0;
  d.ValoreMassimoScala = 2;
  s.modello.Edificio.Nuovo = true;
  DisegnaLegenda(s, d, 11);
  EXPECT_EQ(riga(13).Testo, "s,t > q,lim/3 = 1.00");
  EXPECT_EQ(riga(14).Colore, 0xC0FFFF);
  // The scale from 0 to 2 has ten bands of 0.2 from row 1, so row 5 covers 0.80 to 1.00.
  EXPECT_EQ(riga(5).Testo, "0.80 ÷ 1.00");
  s.modello.Edificio.Nuovo = false;
  DisegnaLegenda(s, d, 11);
  EXPECT_EQ(riga(13).Testo, "s,t > q,lim/2.4 = 1.25");
  DisegnaLegenda(s, d, 3);
  EXPECT_EQ(riga(13).Testo, "s,t > q,lim/3 = 1.00");
}

TEST_F(Legenda, TensioniSuPianoNonInMuraturaEScalaDiUnSoloValore) {
  d.RisultatiPiani(1).Valore0 = 2.5f;
  // Equal ends leave no bands to divide: row 1 shows the single value and rows 2 to 12 are hidden.
  // Row 11 still receives its text, although it is not shown.
  d.ValoreMinimoScala = d.ValoreMassimoScala = 1.75f;
  DisegnaLegenda(s, d, 1);
  EXPECT_EQ(riga(11).Testo, "s,media mur.= 2.50");
  EXPECT_TRUE(riga(13).TestoVisibile);
  EXPECT_EQ(riga(1).Testo, "1.75");
  EXPECT_EQ(riga(1).Colore, ColoreRGB(0, 255, 127));
  for (int i = 2; i <= 12; ++i) EXPECT_FALSE(riga(i).TestoVisibile || riga(i).Campione) << i;
  EXPECT_TRUE(riga(14).Campione);
  // Without masonry the mean stress label loses "mur." and row 13 is hidden. Raising the maximum
  // to 3 brings the bands back.
  s.modello.Piani(1).SenzaMuratura = true;
  d.ValoreMassimoScala = 3;
  DisegnaLegenda(s, d, 1);
  EXPECT_EQ(riga(11).Testo, "s,media = 2.50");
  EXPECT_FALSE(riga(13).TestoVisibile);
  EXPECT_TRUE(riga(2).TestoVisibile);
  EXPECT_EQ(riga(10).Colore, ColoreRGB(255, 0, 0));
}

TEST_F(Legenda, RigheCaricateEScaricateELarghezzaInvariata) {
  // The order of these three drawings matters, as each range is relative to the previous legend:
  // type 86 adds rows 20 to 25 to those of type 3, and type 6 removes 5 to 25, leaving five.
  DisegnaLegenda(s, d, 3);
  EXPECT_EQ(l().Caricate, (std::pair<int, int>{1, 19}));
  DisegnaLegenda(s, d, 86);
  EXPECT_EQ(l().Caricate, (std::pair<int, int>{20, 25}));
  DisegnaLegenda(s, d, 6);
  EXPECT_EQ(l().Scaricate, (std::pair<int, int>{5, 25}));
  EXPECT_EQ(l().Righe.size(), 5u);
  // Types 4 and 12 share their texts: the width is not set again.
  DisegnaLegenda(s, d, 4);
  // An impossible width used as a marker: it survives only if the next drawing does not compute
  // the width.
  d.Legenda.Larghezza = 1;
  DisegnaLegenda(s, d, 12);
  EXPECT_EQ(l().Larghezza, 1);
  EXPECT_EQ(riga(2).Testo, "Non Verificato: M,Stab < M,Rib");
}

}  // namespace
}  // namespace rasolt::test
