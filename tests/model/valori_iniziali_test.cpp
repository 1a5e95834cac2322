/*
 * Checks the starting values given to the records of a building model: walls, floors, foundations,
 * slabs, slab types, materials and reinforcements. Most tests take a small model from ModelloBase,
 * dirty a record with leftover values, run the initialiser on it by index and check which fields
 * are reset, which are taken from the floor, wall or materials table, and which survive. Others
 * cover the helpers around them: copying a material row into a wall, reading the element kind from
 * its code, correcting the weight of tuff and listing the materials in use. The floor and the
 * materials table must be filled before a wall is initialised, because values are copied from them
 * during the call.
 */
#include "model/valori_iniziali.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errori.h"

namespace rasolt {
namespace {

// Only the weight and the shear strength are set; the remaining columns keep the defaults of
// Materiale.
Materiale Riga(float peso, float taglio = 0) {
  Materiale m;
  m.PesoSpecifico = peso;
  m.ResistenzaTaglio = taglio;
  return m;
}

// Floors 0..2 of 3.0 m with a 20 cm slab, one wall slot, a materials table of `righe` rows.
Modello ModelloBase(int righe = 3) {
  Modello m;
  m.Edificio.NumPiani = 2;
  // Piani is indexed from 0, so a size of 2 gives floors 0, 1 and 2, whereas the walls and
  // materials here start from 1.
  m.Piani.Ridimensiona(2);
  for (Piano& p : m.Piani) {
    p.Altezza = 3.0f;
    p.SpessoreSolaio = 20;
    p.CoeffS = 0.5f;
  }
  m.Pareti.Ridimensiona(1);
  m.Rinforzi.Ridimensiona(1);
  m.Materiali.Ridimensiona(righe);
  // Each row is recognisable by its number: row 3 weighs 3000 and has shear strength 0.3, so a
  // copy from the wrong row is caught.
  for (int r = 1; r <= righe; ++r) m.Materiali(r) = Riga(1000.0f * r, 0.1f * r);
  return m;
}

// A wall slot holding what a previous record left there.
Parete PareteUsata() {
  Parete w;
  w.Tipologia = "T4/5";
  w.CodiceTipologia = TipoTrave;
  w.Sigla = "vecchia";
  w.Allineamento = "2Y";
  w.Setto = "A";
  w.Lx = 4;
  w.Ly = 0.3f;
  w.HBase = 0.5f;
  w.Materiale = 9;
  w.FbkPrimo = 40;
  w.CaricoGConcentrato = 1200;
  w.Tiro = 300;
  w.SpintaTerreno = true;
  w.Sigma0 = 2;
  w.NumeroBarre = 4;
  w.NumVertici = 6;
  w.Vertici.Ridimensiona(6);
  w.Vertici(1) = {1, 2};
  w.QuoteVertici.Ridimensiona(6);
  w.Area = 1.5;                    // derived geometry: left for the next refresh
  w.InterasseIrrigidimenti = 5;    // not among the reset fields
  return w;
}

// The height is the floor height plus the slab, converted from centimetres: 3.0 + 20 / 100 = 3.2.
// The same value goes to the start, end and calculation heights and to each vertex.
TEST(ValoriInizialiParete, ANewWallTakesTheFloorHeightAndMaterialRowThree) {
  Modello m = ModelloBase();
  m.Pareti(1) = PareteUsata();
  InizializzaParete(m, 1, 1);
  const Parete& w = m.Pareti(1);
  EXPECT_EQ(w.Tipologia, "M");
  EXPECT_EQ(w.CodiceTipologia, TipoMaschio);
  EXPECT_EQ(w.Sigla, "");
  EXPECT_EQ(w.Allineamento, "");
  EXPECT_EQ(w.Setto, "");
  EXPECT_EQ(w.HInizio, 3.2f);
  EXPECT_EQ(w.HFine, 3.2f);
  EXPECT_EQ(w.HCalcolo, 3.2f);
  EXPECT_EQ(w.AltezzaCalcolata, 3.2f);
  EXPECT_TRUE(w.ConFondazione);
  EXPECT_TRUE(w.Disegnato && w.Controvento && w.Portante && w.VincolamentoEfficace && w.Rettangolare);
  EXPECT_FALSE(w.SpintaTerreno || w.Selezionato);
  EXPECT_EQ(w.VincoloFlessionale, 12.0f);
  EXPECT_EQ(w.AzioneOrtogonale, 8.0f);
  // Both coefficients come from the wall's floor, which ModelloBase sets to 0.5.
  EXPECT_EQ(w.CoeffSConcentrato, 0.5f);
  EXPECT_EQ(w.CoeffSDistribuito, 0.5f);
  EXPECT_EQ(w.CaricoGConcentrato, 0);
  EXPECT_EQ(w.Tiro, 0);
  EXPECT_EQ(w.Sigma0, 0.0f);
  EXPECT_EQ(w.Lx, 0.0f);
  EXPECT_EQ(w.HBase, 0.0f);
  EXPECT_EQ(w.NumeroBarre, 0);
  // The slot held six vertices, so this also shows that the lists shrink. These checks are fatal
  // because the loop below indexes four entries.
  ASSERT_EQ(w.NumVertici, 4);
  ASSERT_EQ(w.Vertici.Conteggio(), 4);
  ASSERT_EQ(w.QuoteVertici.Conteggio(), 4);
  for (int v = 1; v <= 4; ++v) {
    EXPECT_EQ(w.Vertici(v), Punto{}) << v;
    EXPECT_EQ(w.QuoteVertici(v), 3.2f) << v;
  }
  // Material row 3 copied as for any pier: the unit weight per volume.
  EXPECT_EQ(w.Materiale, 3);
  // The material is assigned after the kind has become a pier: had the slot's old beam kind still
  // counted, the weight would have been multiplied by the section.
  EXPECT_EQ(w.PesoSpecifico, 3000.0f);
  EXPECT_EQ(w.ResistenzaTaglio, 0.3f);
  EXPECT_EQ(w.FbkPrimo, 0);
  // Fields the reset does not list keep what the slot held.
  EXPECT_EQ(w.Area, 1.5);
  EXPECT_EQ(w.InterasseIrrigidimenti, 5.0f);
}

TEST(ValoriInizialiParete, OnlyFloorOneWallsStandOnFoundations) {
  // Floor 2 has its own height and no slab, so 2.75 can only come from the floor passed in.
  Modello m = ModelloBase();
  m.Piani(2).Altezza = 2.75f;
  m.Piani(2).SpessoreSolaio = 0;
  InizializzaParete(m, 1, 2);
  EXPECT_FALSE(m.Pareti(1).ConFondazione);
  EXPECT_EQ(m.Pareti(1).HInizio, 2.75f);
  EXPECT_EQ(m.Pareti(1).QuoteVertici(4), 2.75f);
}

TEST(ValoriInizialiParete, AShortMaterialsTableLeavesTheNewWallWithoutMaterial) {
  // Row 3 is missing in each of these tables. The wall then gets material 0 and cleared properties
  // instead of the leftovers 77 and 40, while the height is still set: a short table is not an
  // error.
  for (int righe : {0, 1, 2}) {
    Modello m = ModelloBase(righe);
    m.Pareti(1) = PareteUsata();
    m.Pareti(1).PesoSpecifico = 77;
    InizializzaParete(m, 1, 1);
    const Parete& w = m.Pareti(1);
    EXPECT_EQ(w.Materiale, 0) << righe;
    EXPECT_EQ(w.PesoSpecifico, 0.0f) << righe;
    EXPECT_EQ(w.ResistenzaTaglio, 0.0f) << righe;
    EXPECT_EQ(w.FbkPrimo, 0) << righe;
    EXPECT_EQ(w.HInizio, 3.2f) << righe;
  }
}

TEST(ValoriInizialiMateriale, ABeamWeighsPerMetreAcrossItsAlignment) {
  // A beam's weight per metre is the unit weight times its height HBase times the side across its
  // run: Lx if the alignment name contains a capital Y, otherwise Ly.
  struct Caso {
    int16_t tipo;
    const char* allineamento;
    float atteso;
  } casi[] = {
      {TipoTrave, "1X", 375.0f},    // 2500 × Ly 0.3 × HBase 0.5
      {TipoTrave, "", 375.0f},
      {TipoTrave, "2Y", 5000.0f},   // 2500 × Lx 4 × HBase 0.5
      {TipoTrave, "X3Y", 5000.0f},  // a "Y" anywhere in the name
      {TipoTrave, "2y", 375.0f},    // the letter is compared exactly
      {TipoMaschio, "2Y", 2500.0f}, // any other kind keeps the unit weight
      {TipoSottofinestra, "1X", 2500.0f},
  };
  for (const Caso& c : casi) {
    Modello m = ModelloBase();
    m.Materiali(2) = Riga(2500);
    Parete& w = m.Pareti(1);
    // The kind, alignment and dimensions must be in place before the call, since the weight is
    // worked out from them at that moment.
    w.CodiceTipologia = c.tipo;
    w.Allineamento = c.allineamento;
    w.Lx = 4;
    w.Ly = 0.3f;
    w.HBase = 0.5f;
    AssegnaMateriale(m, 1, 2);
    EXPECT_EQ(w.PesoSpecifico, c.atteso) << c.tipo << " " << c.allineamento;
    EXPECT_EQ(w.Materiale, 2);
  }
}

TEST(ValoriInizialiMateriale, CopiesTheRowButNotTheWallsOwnValues) {
  Modello m = ModelloBase();
  Materiale& r = m.Materiali(1);
  // The values differ from column to column, so two fields swapped in the copy would be noticed.
  r = {123, "Muratura", 1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f, 1700, 50, 60, 3, 4};
  Parete& w = m.Pareti(1);
  w.CodiceTipologia = TipoMaschio;
  w.Sigma0 = 7;
  w.Spo = 8;
  w.Spv = 9;
  AssegnaMateriale(m, 1, 1);
  EXPECT_EQ(w.Materiale, 1);
  EXPECT_EQ(w.ResistenzaTaglio, 1.5f);
  EXPECT_EQ(w.ModuloTaglio, 2.5f);
  EXPECT_EQ(w.ModuloElastico, 3.5f);
  EXPECT_EQ(w.Duttilita, 4.5f);
  EXPECT_EQ(w.ResistenzaCompressione, 5.5f);
  EXPECT_EQ(w.ResistenzaTrazione, 6.5f);
  EXPECT_EQ(w.PesoSpecifico, 1700.0f);
  EXPECT_EQ(w.Fbk, 50);
  EXPECT_EQ(w.FbkPrimo, 60);
  EXPECT_EQ(w.ClasseMalta, 3);
  EXPECT_EQ(w.Sigma0, 7.0f);
  EXPECT_EQ(w.Spo, 8.0f);
  EXPECT_EQ(w.Spv, 9.0f);

  AssegnaMateriale(m, 1, 4);  // beyond the table: no material rather than a dangling row
  EXPECT_EQ(w.Materiale, 0);
  EXPECT_EQ(w.ResistenzaTaglio, 0.0f);
  EXPECT_EQ(w.PesoSpecifico, 0.0f);
  // Clearing the material resets only what a row supplies; the wall's own Sigma0 is kept here too.
  EXPECT_EQ(w.Sigma0, 7.0f);
}

TEST(ValoriInizialiMateriale, ABeamWeightBeyondASingleIsAnOverflow) {
  Modello m = ModelloBase();
  // The row itself fits in a single, whose limit is about 3.4e38; only the product 3e38 × 10 × 10
  // = 3e40 goes beyond it.
  m.Materiali(1) = Riga(3e38f);
  Parete& w = m.Pareti(1);
  w.CodiceTipologia = TipoTrave;
  w.Ly = 10;
  w.HBase = 10;
  try {
    AssegnaMateriale(m, 1, 1);
    // Reached only if nothing was thrown; an exception of another type is not caught here and
    // fails the test as well.
    FAIL() << "nessun errore";
  } catch (const ErroreRunTime& e) {
    EXPECT_EQ(e.Numero(), ErrOverflow);
  }
}

TEST(ValoriInizialiCodici, TheFirstCharacterGivesTheKindExactly) {
  // Walls and foundations read the same letter differently: C is 2 for a wall and 4 for a
  // foundation, S is 5 or 2, F is 8 or 1. Lower case, a leading space, an empty code and unknown
  // letters fall back to 1 in both, and whatever follows the first character is ignored.
  struct Caso {
    const char* codice;
    bool parete;
    int16_t atteso;
  } casi[] = {
      {"M", true, 1},       {"C", true, 2},      {"c", true, 1},   {"", true, 1},
      {"R", true, 3},       {"H", true, 4},      {"LHEA200*", true, 4},
      {"S3/5", true, 5},    {"T7", true, 6},     {"A4D16,3", true, 7},
      {"F2/3", true, 8},    {"m", true, 1},      {" C", true, 1},  {"X", true, 1},
      {"F", false, 1},      {"S", false, 2},     {"P12", false, 3}, {"C", false, 4},
      {"p", false, 1},      {"M", false, 1},     {"", false, 1},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(RicavaTipoElemento(c.codice, c.parete), c.atteso) << c.codice << " " << c.parete;
}

TEST(ValoriInizialiTufo, HeavyTuffWeighsEighteenHundred) {
  // The word is found anywhere in the description, whatever its case, but must be unbroken. The
  // pair 1999 and 2000 brackets the threshold: 1999 stays and 2000 becomes 1800. Heavy bricks are
  // untouched.
  struct Caso {
    const char* descrizione;
    float peso, atteso;
  } casi[] = {
      {"Tufo giallo", 2000, 1800},   {"MURATURA IN TUFO", 2500, 1800}, {"muratura di TuFo", 1999, 1999},
      {"Mattoni pieni", 2500, 2500}, {"tufo", 1800, 1800},             {"tu fo", 2200, 2200},
  };
  for (const Caso& c : casi) {
    Materiale m = Riga(c.peso);
    m.Descrizione = c.descrizione;
    CorreggiPesoTufo(m);
    EXPECT_EQ(m.PesoSpecifico, c.atteso) << c.descrizione;
  }
}

TEST(ValoriInizialiMaterialiUsati, EachRowOnceInOrderOfFirstUse) {
  Modello m = ModelloBase(5);
  // Replaces the whole wall list on each call, so the cases do not affect one another. The walls
  // count from 1 and the vector from 0, hence i - 1.
  auto conMateriali = [&m](std::vector<int16_t> materiali) {
    m.Pareti.Ridimensiona(static_cast<int>(materiali.size()));
    for (int i = 1; i <= m.NumPareti(); ++i) m.Pareti(i).Materiale = materiali[i - 1];
    return ElencaMaterialiUsati(m);
  };
  // Materials 3, 3, 5, 3, 2 give 3, 5, 2: the order is that of first use, not the numeric one, and
  // the result is trimmed to the three found.
  Vettore<int16_t> usati = conMateriali({3, 3, 5, 3, 2});
  EXPECT_EQ(usati.Conteggio(), 3);
  EXPECT_EQ(usati, Vettore<int16_t>::Di({3, 5, 2}));
  // A wall without material lists 0; a row beyond the table adds nothing.
  EXPECT_EQ(conMateriali({0, 4, 6, 4, 1, -2}), Vettore<int16_t>::Di({0, 4, 1}));
  EXPECT_EQ(conMateriali({}).Conteggio(), 0);
}

TEST(ValoriInizialiPiano, FloorZeroHasNoMethodAndNoWind) {
  Modello m = ModelloBase();
  for (Piano& p : m.Piani) {
    // Leftovers that tell the reset fields from the kept ones: the load and the minimum dimension
    // return to 0, while PrimaParete and Quota stay.
    p.CaricoG = 100;
    p.DimensioneMinDef = 4;
    p.PrimaParete = 6;
    p.Quota = 9;
  }
  for (int k = 0; k <= 2; ++k) InizializzaPiano(m, k);
  for (int k = 0; k <= 2; ++k) {
    const Piano& p = m.Piani(k);
    EXPECT_EQ(p.Metodo, k == 0 ? "" : "Por") << k;
    EXPECT_EQ(p.VentoX, k != 0) << k;
    EXPECT_EQ(p.VentoY, k != 0) << k;
    EXPECT_TRUE(p.PianoRigido && p.PressoflessioneComplanare) << k;
    EXPECT_EQ(p.NumPareti, 1);
    EXPECT_EQ(p.NumSolai, 1);
    EXPECT_EQ(p.Altezza, 3.0f);
    EXPECT_EQ(p.SpessoreSolaio, 0);
    EXPECT_EQ(p.CoeffS, 0.0f);
    EXPECT_EQ(p.CaricoG, 0);
    EXPECT_EQ(p.DimensioneMinDef, 0.0f);
    EXPECT_EQ(p.PrimaParete, 6);  // ranges are rebuilt from the counts elsewhere
    EXPECT_EQ(p.Quota, 9.0f);
  }
}

TEST(ValoriInizialiFondazione, MaterialAndWeightFollowTheBuildingKind) {
  for (bool nuovo : {true, false}) {
    Modello m = ModelloBase();
    m.Edificio.Nuovo = nuovo;
    // Only floor 0 gets 0.33, the others keeping 0.5, so the check below proves that the
    // coefficient is read from floor 0 even though the foundation's Piano becomes 1.
    m.Piani(0).CoeffS = 0.33f;
    m.Fondazioni.Ridimensiona(1);
    Fondazione& f = m.Fondazioni(1);
    f.Tipologia = "P3";
    f.CodiceTipologia = 3;
    f.Piano = 2;
    f.QuotaEstradosso = -1;
    f.Selezionato = true;
    InizializzaFondazione(m, 1);
    EXPECT_EQ(f.Tipologia, "F");
    EXPECT_EQ(f.CodiceTipologia, 1);
    EXPECT_EQ(f.Piano, 1);
    // A new building gives material type 1 at 2500, an existing one type 2 at 1800.
    EXPECT_EQ(f.TipoMateriale, nuovo ? 1 : 2);
    EXPECT_EQ(f.PesoSpecifico, nuovo ? 2500.0f : 1800.0f);
    EXPECT_EQ(f.SpessoreSuola, 0.5f);
    EXPECT_EQ(f.CoeffSDistribuito, 0.33f);
    EXPECT_EQ(f.QuotaEstradosso, 0.0f);
    EXPECT_TRUE(f.Disegnato && f.Rettangolare);
    EXPECT_EQ(f.NumVertici, 4);
    EXPECT_EQ(f.Vertici.Conteggio(), 4);
  }
}

TEST(ValoriInizialiSolaio, TakesTheFloorCoefficient) {
  Modello m = ModelloBase();
  m.Piani(2).CoeffS = 0.33f;
  m.Solai.Ridimensiona(2);
  m.Solai(2) = {4, 300, 200, 1.0f, "1X 2Y", 90, 'B', 30, 24, 320, 0.7f, 5, 40, true, true};
  InizializzaSolaio(m, 2, 2);
  // Comparing with a default Solaio plus three fields also covers the fields not named here: a
  // leftover in any compared field would fail.
  Solaio atteso;
  atteso.CoeffS = 0.33f;
  atteso.Schema = 'M';
  atteso.CoeffCombinazione = 1.0f;
  EXPECT_EQ(m.Solai(2), atteso);
}

TEST(ValoriInizialiTabelle, MaterialKeepsItsColourAndSlabTypeGetsItsCoefficients) {
  Modello m = ModelloBase();
  m.Materiali(2) = {0xFF00, "Pietrame", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2};
  InizializzaMateriale(m, 2);
  // The colour is the one value carried over from the old row; TipoMuratura is set to 5 and the
  // rest returns to the defaults.
  Materiale materiale;
  materiale.Colore = 0xFF00;
  materiale.TipoMuratura = 5;
  EXPECT_EQ(m.Materiali(2), materiale);

  m.TipiSolaio.Ridimensiona(1);
  m.TipiSolaio(1) = {"Laterocemento", 20, 250, 150, 200, 1.0f, 0.7f, 10};
  InizializzaTipoSolaio(m, 1);
  TipoSolaio tipo;
  // This coefficient is a fixed 0.33 rather than a floor's, since the floors of this model hold
  // 0.5.
  tipo.CoeffS = 0.33f;
  tipo.CoeffCombinazione = 1.0f;
  EXPECT_EQ(m.TipiSolaio(1), tipo);
}

TEST(ValoriInizialiRinforzo, FinalDuctilityIsTheWallsAndTheEdgeDistanceStays) {
  Modello m = ModelloBase();
  m.Pareti(1).Duttilita = 1.5f;
  Rinforzo& r = m.Rinforzi(1);
  // Everything is filled with leftovers; of these only the edge distance 7.5 may survive. The
  // final ductility is read from the wall with the same index, so that wall must have its material
  // properties first.
  r = {true, true, 2, 3, 4, 5, 6, 7.5f, 45, false, 8, 9, 10, 11, 12};
  InizializzaRinforzo(m, 1);
  Rinforzo atteso;
  atteso.NumeroStrati = 1;
  atteso.AngoloVerticale = 90;
  atteso.EntrambeFacce = true;
  atteso.DuttilitaFinale = 1.5f;
  atteso.DistanzaBordo = 7.5f;
  EXPECT_EQ(r, atteso);
}

TEST(ValoriInizialiIndici, AnIndexOutsideItsArrayIsARunTimeError) {
  Modello m = ModelloBase();
  // One wall too many, a floor past 2, a slab list that was never sized, index 0 in a list that
  // starts from 1, and a wall index again. Unlike these, a material row beyond the table is
  // accepted and means no material. The plus sign turns each lambda into a plain function pointer,
  // giving the list a single element type.
  for (auto prova : {+[](Modello& x) { InizializzaParete(x, 2, 1); },
                     +[](Modello& x) { InizializzaParete(x, 1, 3); },
                     +[](Modello& x) { InizializzaSolaio(x, 1, 0); },
                     +[](Modello& x) { InizializzaRinforzo(x, 0); },
                     +[](Modello& x) { AssegnaMateriale(x, 2, 1); }}) {
    try {
      prova(m);
      // Non-fatal, so the remaining calls are still tried.
      ADD_FAILURE() << "nessun errore";
    } catch (const ErroreRunTime& e) {
      EXPECT_EQ(e.Numero(), ErrIndice);
    }
  }
}

}  // namespace
}  // namespace rasolt
