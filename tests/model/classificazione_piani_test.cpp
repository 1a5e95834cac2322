/*
 * Sorts the floors of a building by whether they have working masonry, then measures their size in
 * plan and the calculation height of single elements. The tests build small models in memory:
 * Elemento makes one wall and Edificio lays lists of them out as floors, with the index ranges the
 * functions rely on. Expected values are worked out by hand from a few vertices and heights.
 */
#include "model/classificazione_piani.h"

#include <gtest/gtest.h>

#include <vector>

namespace rasolt {
namespace {

Parete Elemento(int16_t codice, bool portante, bool controvento, std::vector<Punto> vertici = {}) {
  Parete p;
  p.CodiceTipologia = codice;
  p.Portante = portante;
  p.Controvento = controvento;
  p.NumVertici = static_cast<int16_t>(vertici.size());
  p.Vertici.Ridimensiona(p.NumVertici);
  p.QuoteVertici.Ridimensiona(p.NumVertici);
  // The model's vectors count from 1, the standard one from 0.
  for (int i = 1; i <= p.NumVertici; ++i) p.Vertici(i) = vertici[i - 1];
  return p;
}

// A model whose floors 1..N hold the given elements, with the floors' index ranges set.
Modello Edificio(const std::vector<std::vector<Parete>>& piani) {
  Modello m;
  m.Edificio.NumPiani = static_cast<int16_t>(piani.size());
  m.Piani.Ridimensiona(m.Edificio.NumPiani);
  for (int k = 1; k <= m.NumPiani(); ++k) {
    Piano& piano = m.Piani(k);
    // The range is taken around the additions: floors of 2 and 0 elements get 1 to 2 and then 3 to
    // 2, so an empty floor has its last index one below its first and a count of 0.
    piano.PrimaParete = m.NumPareti() + 1;
    for (const Parete& p : piani[k - 1]) m.Pareti.Aggiungi(p);
    piano.UltimaParete = m.NumPareti();
    piano.NumPareti = static_cast<int16_t>(piano.UltimaParete - piano.PrimaParete + 1);
    // The opposite of the method expected on floors without masonry, so a change to "Por" is
    // visible.
    piano.Metodo = "VeT";
  }
  return m;
}

TEST(ClassificazionePiani, FloorWithoutWorkingMasonryIsRigidPor) {
  Modello m = Edificio({
      {Elemento(TipoMaschio, true, false), Elemento(TipoSettoCA, true, true)},  // masonry, load-bearing
      {Elemento(TipoSettoCA, true, true), Elemento(TipoPilastroAcciaio, true, true)},  // no masonry
      {Elemento(TipoMaschio, false, false), Elemento(TipoMaschio, false, false)},  // idle piers only
      {Elemento(TipoMuraturaArmata, false, true)},  // reinforced masonry, bracing only
      {Elemento(TipoStriscia, true, true), Elemento(TipoSottofinestra, true, true)},  // strips are not piers
  });
  // Both building flags start at the opposite of what is expected, so neither check passes by
  // leaving them alone.
  m.Edificio.PianiCaAcciaio = false;
  m.Edificio.PannelliPortanti = true;
  ClassificaPiani(m);

  // A pier counts if it is load-bearing or bracing. Floor 3 has only piers that are neither, and
  // so ranks with the floors without masonry, while bracing alone is enough for floor 4.
  const bool senza[] = {false, true, true, false, true};
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(m.Piani(k).SenzaMuratura, senza[k - 1]);
    EXPECT_EQ(m.Piani(k).PianoRigido, senza[k - 1]);
    EXPECT_EQ(m.Piani(k).Metodo, senza[k - 1] ? "Por" : "VeT");
  }
  EXPECT_TRUE(m.Edificio.PianiCaAcciaio);
  EXPECT_FALSE(m.Edificio.PannelliPortanti);
}

TEST(ClassificazionePiani, BuildingFlagsAreRecomputedEachTime) {
  Modello m = Edificio({{Elemento(TipoMaschio, true, true)}, {Elemento(TipoMaschio, false, true)}});
  m.Edificio.PianiCaAcciaio = true;
  m.Edificio.PannelliPortanti = true;
  // A leftover from an earlier classification, which must be cleared as well as set.
  m.Piani(1).SenzaMuratura = true;
  ClassificaPiani(m);
  EXPECT_FALSE(m.Edificio.PianiCaAcciaio);
  EXPECT_FALSE(m.Edificio.PannelliPortanti);
  EXPECT_FALSE(m.Piani(1).SenzaMuratura);

  // With no working masonry on any floor both building flags are set; in the first test, where
  // some floors had it, PannelliPortanti was not. The empty second floor counts as one without
  // masonry.
  Modello pannelli = Edificio({{Elemento(TipoSettoCA, true, true)}, {}});
  ClassificaPiani(pannelli);
  EXPECT_TRUE(pannelli.Edificio.PianiCaAcciaio);
  EXPECT_TRUE(pannelli.Edificio.PannelliPortanti);
  EXPECT_TRUE(pannelli.Piani(2).SenzaMuratura);
}

TEST(ClassificazionePiani, PlanDimensionsAndDefaults) {
  Modello m = Edificio({
      {Elemento(TipoMaschio, true, true, {{-2, 1}, {3, 1}, {3, 2}}), Elemento(TipoMaschio, true, true, {{0, -4}, {1, 5}})},
      {Elemento(TipoMaschio, true, true, {{1, 1}, {13, 1}, {13, 3}})},
      {},
  });
  m.Piani(1).DimensioneMaxDef = 77;
  m.Piani(1).DimensioneMinDef = 66;

  // Sizes are spans over all the vertices of a floor: on floor 1, x runs from -2 to 3 and y from
  // -4 to 5, giving 5 and 9. The building takes the largest on each axis separately, 12 from floor
  // 2 and 9 from floor 1.
  CalcolaDimensioniPiano(m, -1);
  EXPECT_FLOAT_EQ(m.Piani(1).DimensioneX, 5);
  EXPECT_FLOAT_EQ(m.Piani(1).DimensioneY, 9);
  EXPECT_FLOAT_EQ(m.Piani(2).DimensioneX, 12);
  EXPECT_FLOAT_EQ(m.Piani(2).DimensioneY, 2);
  EXPECT_FLOAT_EQ(m.Piani(3).DimensioneX, 0);
  EXPECT_FLOAT_EQ(m.Piani(3).DimensioneY, 0);
  EXPECT_FLOAT_EQ(m.Piani(1).DimensioneMaxDef, 77);  // mode -1 keeps the defaults
  EXPECT_FLOAT_EQ(m.Piani(1).DimensioneMinDef, 66);
  EXPECT_FLOAT_EQ(m.Edificio.DimensioneX, 12);
  EXPECT_FLOAT_EQ(m.Edificio.DimensioneY, 9);

  // Mode 0 overwrites the 77 and 66 set by hand above.
  CalcolaDimensioniPiano(m, 0);
  EXPECT_FLOAT_EQ(m.Piani(1).DimensioneMaxDef, 9);  // the larger one, whichever axis it lies on
  EXPECT_FLOAT_EQ(m.Piani(1).DimensioneMinDef, 5);
  EXPECT_FLOAT_EQ(m.Piani(2).DimensioneMaxDef, 12);
  EXPECT_FLOAT_EQ(m.Piani(2).DimensioneMinDef, 2);
}

TEST(ClassificazionePiani, CalculationHeight) {
  // A beam uses its own depth, so the 3 given at both ends must not count, even though the element
  // is rectangular.
  Parete trave = Elemento(TipoTrave, false, false);
  trave.Rettangolare = true;
  trave.HBase = 0.4f;
  trave.HInizio = 3;
  trave.HFine = 3;
  CalcolaAltezzaCalcolo(trave);
  EXPECT_FLOAT_EQ(trave.AltezzaCalcolata, 0.4f);

  Parete rettangolo = Elemento(TipoMaschio, true, true);
  rettangolo.Rettangolare = true;
  rettangolo.HInizio = 3;
  rettangolo.HFine = 4;
  CalcolaAltezzaCalcolo(rettangolo);
  EXPECT_FLOAT_EQ(rettangolo.AltezzaCalcolata, 3.5f);

  // Inverse distance at (0.5, 0): weights 2 and 2/3 on heights 3 and 6.
  Parete poligono = Elemento(TipoMaschio, true, true, {{0, 0}, {2, 0}});
  poligono.QuoteVertici = Vettore<float>::Di({3, 6});
  poligono.Xg = 0.5f;
  // (2 * 3 + 2/3 * 6) / (2 + 2/3) = 10 / 2.667 = 3.75, nearer to the height of the closer vertex
  // than the plain mean of 4.5.
  CalcolaAltezzaCalcolo(poligono);
  EXPECT_NEAR(poligono.AltezzaCalcolata, 3.75, 1e-6);

  Parete vuoto = Elemento(TipoMaschio, true, true);
  // An old value that must not survive: with no vertices to weigh, the height becomes 0.
  vuoto.AltezzaCalcolata = 9;
  CalcolaAltezzaCalcolo(vuoto);
  EXPECT_EQ(vuoto.AltezzaCalcolata, 0);
}

TEST(ClassificazionePiani, BarycentreOnAVertexTakesItsHeight) {
  Parete p = Elemento(TipoMaschio, true, true, {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
  p.QuoteVertici = Vettore<float>::Di({2, 5, 9, 1});
  // The barycentre falls on the second vertex, at distance zero, where an inverse-distance weight
  // would divide by zero. The height must be exactly that vertex's 5, with nothing mixed in from
  // the others.
  p.Xg = 4;
  p.Yg = 0;
  CalcolaAltezzaCalcolo(p);
  EXPECT_EQ(p.AltezzaCalcolata, 5);
}

}  // namespace
}  // namespace rasolt
