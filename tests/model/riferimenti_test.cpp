/*
 * Checks how the model keeps its cross-references right when walls are inserted, deleted or
 * changed. Codes such as "S3/5" name walls by their number within the floor, counted from 1, while
 * the model's arrays use indices that run on through the floors. Most tests therefore edit the
 * wall list first, then call RinumeraRiferimenti with an index and +1 or -1, and read the strip's
 * code again. The rest cover the lookup of a wall's floor, foundation floors, reinforcements and
 * the slabs' lists of walls.
 */
#include "model/riferimenti.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/avanzamento_modello.h"
#include "model/indici_piani.h"
#include "model/maglie_solai.h"
#include "model/allineamenti_calcolo.h"
#include "model/edificio_prova.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::AggiungiParete;

// Floor 1: piers 1..5 on 1X, then a strip on 1X; floor 2 holds a strip with the same code.
class Riferimenti : public ::testing::Test {
 protected:
  void SetUp() override {
    test::PreparaEdificio(m(), 2);
    for (int k = 1; k <= 5; ++k) AggiungiParete(m(), 1, {"1X", 2.0f * k, 0});
    striscia = AggiungiParete(m(), 1, {"1X", 5, 0, 1, 0.3f, 0, "S3/5"});
    AggiungiParete(m(), 2, {"1X", 0, 0});
    altroPiano = AggiungiParete(m(), 2, {"1X", 1, 0, 1, 0.3f, 0, "S3/5"});
    // Codes are renumbered only when the session says that strips or beams are present.
    a.s().PresenzaStrisce = true;
    a.s().PianoPareti = 1;
  }
  Modello& m() { return a.s().modello; }
  // Inserts a wall on floor 1 before wall number k; returns its index.
  int InserisciPrima(int k, const std::string& allineamento) {
    // Turns a number within the floor into an index: k = 4 gives the first wall's index plus 3.
    // The walls from there on, floor 2 included, move up by one.
    const int i = m().Piani(1).PrimaParete + k - 1;
    InserisciParete(m(), 1, i);
    InizializzaParete(m(), i, 1);
    m().Pareti(i).Allineamento = allineamento;
    return i;
  }
  // The strip is looked up as the last wall of floor 1 because the index in `striscia` is out of
  // date once a wall before it has been inserted or deleted.
  const std::string& Codice() { return m().Pareti(m().Piani(1).UltimaParete).Tipologia; }

  test::Ambiente a;
  int striscia = 0, altroPiano = 0;
};

TEST_F(Riferimenti, LeggeINumeriDelCodice) {
  struct Caso {
    const char* codice;
    int primo, secondo;
  };
  // Numbers are accepted up to 31999. A missing or out-of-range first number also discards the
  // second, as in "S/5" and "S32000/5", whereas a bad second number leaves the first: "S3/32000"
  // gives 3 and 0.
  const Caso casi[] = {
      {"S3/5", 3, 5}, {"T7", 7, 0},        {"F12/13", 12, 13}, {"S/5", 0, 0},    {"S", 0, 0},
      {"", 0, 0},     {"S32000/5", 0, 0},  {"S3/32000", 3, 0}, {"S31999", 31999, 0},
      {"S2.5", 2, 0}, {"S-99999/4", 0, 0}, {"S3/", 3, 0},
  };
  for (const Caso& c : casi) {
    // Starting from -1 shows whether both outputs are set, even for an empty code.
    int16_t primo = -1, secondo = -1;
    LeggiRiferimentiCodice(c.codice, primo, secondo);
    EXPECT_EQ(primo, c.primo) << c.codice;
    EXPECT_EQ(secondo, c.secondo) << c.codice;
  }
}

TEST_F(Riferimenti, UnaPareteInseritaPrimaDellaQuartaSpostaIlSecondoRiferimento) {
  const int i = InserisciPrima(4, "1X");
  RinumeraRiferimenti(a.s(), i, 1);
  // Wall 3 lies before the insertion and keeps its number; the old wall 5 is now the sixth.
  EXPECT_EQ(Codice(), "S3/6");
  EXPECT_EQ(m().Pareti(altroPiano + 1).Tipologia, "S3/5");  // other floors are not touched
}

TEST_F(Riferimenti, UnRiferimentoAUnaParetePassataSuUnAltroAllineamentoCade) {
  // The new wall takes the place of wall 3, which lies on another alignment.
  const int i = InserisciPrima(3, "2X");
  // Numbers above the given wall's shift, and an equal one does not. Reference 3 therefore stays 3
  // and now meets the new wall on 2X, so it is dropped, while 5 becomes 6.
  RinumeraRiferimenti(a.s(), i, 1);
  EXPECT_EQ(Codice(), "S6");
}

TEST_F(Riferimenti, UnaParetePrimaDelleDueRiferiteLeSpostaEntrambe) {
  // Described by the wall before the inserted one, the wall that moved keeps its references.
  const int i = InserisciPrima(3, "1X");
  // Passing the wall before the insertion, number 2, puts both references above it, so 3 becomes 4
  // and 5 becomes 6.
  RinumeraRiferimenti(a.s(), i - 1, 1);
  EXPECT_EQ(Codice(), "S4/6");
}

TEST_F(Riferimenti, UnaPareteEliminataAbbassaIRiferimentiSuccessivi) {
  EliminaParete(m(), m().Piani(1).PrimaParete);
  // After the deletion this index belongs to the wall that followed, now number 1; 3 and 5 are
  // above it and go down to 2 and 4.
  RinumeraRiferimenti(a.s(), m().Piani(1).PrimaParete, -1);
  EXPECT_EQ(Codice(), "S2/4");
}

TEST_F(Riferimenti, RiferimentiAConnettoriOAPareteFuoriPianoCadono) {
  m().Pareti(m().Piani(1).PrimaParete + 2).CodiceTipologia = TipoTrave;
  // Wall 3 has just become a beam and floor 1 has six walls, so neither number can be kept and the
  // letter is left alone.
  m().Pareti(striscia).Tipologia = "S3/40";
  RinumeraRiferimenti(a.s(), m().Piani(1).UltimaParete, 1);
  EXPECT_EQ(Codice(), "S");
}

TEST_F(Riferimenti, SenzaStrisceNeTraviICodiciNonCambiano) {
  a.s().PresenzaStrisce = false;
  // The space would vanish if the code were rewritten, so even a rewrite with the same numbers
  // would show. The second call, with beams present, does remove it.
  m().Pareti(striscia).Tipologia = "S 3/5";
  const int i = InserisciPrima(1, "1X");
  RinumeraRiferimenti(a.s(), i, 1);
  EXPECT_EQ(Codice(), "S 3/5");
  a.s().PresenzaTravi = true;
  RinumeraRiferimenti(a.s(), i, 1);
  EXPECT_EQ(Codice(), "S4/6");
}

TEST_F(Riferimenti, TrovaIlPianoDiUnIndice) {
  Modello m;
  EXPECT_EQ(TrovaPianoParete(m, 1), 1);  // no floors
  test::PreparaEdificio(m, 3);
  for (int k = 1; k <= 3; ++k)
    for (int n = 0; n < 2; ++n) AggiungiParete(m, k, {"1X", 0, 0});
  // With two walls per floor, indices 1 and 2 are on floor 1 and index 6 is on floor 3. An index
  // on no floor, such as 7 or 0, gives the number of floors plus one, here 4.
  const std::pair<int, int> casi[] = {{1, 1}, {2, 1}, {3, 2}, {6, 3}, {7, 4}, {0, 4}};
  for (auto [indice, piano] : casi) EXPECT_EQ(TrovaPianoParete(m, indice), piano) << indice;
}

TEST_F(Riferimenti, ControllaIlPianoDellaFondazione) {
  Modello m;
  test::PreparaEdificio(m, 2);
  // Foundations 1 to 4 get floors 0 to 3 in a building of two floors, so just the second and third
  // are valid. Index 5 has no foundation and must give false too.
  for (int16_t piano : {0, 1, 2, 3}) {
    const int i = test::AggiungiFondazione(m, {"1X"});
    m.Fondazioni(i).Piano = piano;
  }
  EXPECT_FALSE(ControllaPianoFondazione(m, 1));
  EXPECT_TRUE(ControllaPianoFondazione(m, 2));
  EXPECT_TRUE(ControllaPianoFondazione(m, 3));
  EXPECT_FALSE(ControllaPianoFondazione(m, 4));
  EXPECT_FALSE(ControllaPianoFondazione(m, 5));
}

TEST_F(Riferimenti, RinforziAzzeratiSuiNonMaschiEDuttilitaAdeguata) {
  Modello m;
  test::PreparaEdificio(m, 1);
  const int maschio = AggiungiParete(m, 1, {"1X", 0, 0});
  const int pilastro = AggiungiParete(m, 1, {"1X", 2, 0, 0.3f, 0.3f, 0, "R"});
  for (int i : {maschio, pilastro}) {
    m.Rinforzi(i).Effettivo = true;
    m.Rinforzi(i).NumeroRinforzi = 4;
    m.Rinforzi(i).DuttilitaFinale = 1;
    m.Pareti(i).Duttilita = 2;
  }
  AzzeraRinforziNonMaschi(m);
  ASSERT_EQ(m.Rinforzi.Conteggio(), 2);
  EXPECT_TRUE(m.Rinforzi(maschio).Effettivo);
  EXPECT_FALSE(m.Rinforzi(pilastro).Effettivo);
  EXPECT_EQ(m.Rinforzi(pilastro).NumeroRinforzi, 0);

  // Set again because the pillar's record has just been cleared.
  m.Rinforzi(maschio).DuttilitaFinale = 1;
  m.Rinforzi(pilastro).DuttilitaFinale = 3;
  AdeguaDuttilitaRinforzi(m);
  // The pier's 1 is raised to the 2 held by its wall, while the pillar's 3, already above 2,
  // stays.
  EXPECT_EQ(m.Rinforzi(maschio).DuttilitaFinale, 2);
  EXPECT_EQ(m.Rinforzi(pilastro).DuttilitaFinale, 3);
}

TEST_F(Riferimenti, LeMaglieDeiSolaiPassanoPerGliIndiciETornanoNomi) {
  test::Ambiente a;
  Modello& m = a.s().modello;
  test::PreparaEdificio(m, 1);
  for (int k = 1; k <= 15; ++k) AggiungiParete(m, 1, {"W" + std::to_string(k), 0, 0});
  m.Pareti(12).Allineamento = "1X";
  // The leading space must not reach the slab's list, where a space separates the names.
  m.Pareti(15).Allineamento = " 2Y";
  Solaio& s = m.Solai(m.Piani(1).PrimoSolaio);
  s.Maglia = "12,15,";
  AvanzamentoModello avanzamento(a.s(), 10);
  AggiornaMaglieSolai(a.s(), avanzamento);
  EXPECT_EQ(s.Maglia, "1X 2Y");
  EXPECT_EQ(avanzamento.Percentuale(), 100);

  // Back to indices: the first wall of the floor with each name; a name nobody carries is lost.
  m.Pareti(15).Allineamento = "2Y";
  m.Pareti(3).Allineamento = "2Y";
  // Runs after the renaming and before the conversion, which looks walls up by alignment name.
  ElaboraAllineamenti(m);
  s.Maglia = "2Y 1X 7Z 2Y";
  ConvertiMaglieInIndici(m);
  // 2Y is carried by walls 3 and 15 and the lower one is taken. Order and repetitions are kept,
  // and 7Z disappears.
  EXPECT_EQ(s.Maglia, "3,12,3,");

  // The floor has 15 walls, so 99 and 0 match none, and "junk" is not a number; these entries are
  // skipped without stopping the rest.
  s.Maglia = "12,99,0,3,junk";
  AggiornaMaglieSolai(a.s(), avanzamento);
  EXPECT_EQ(s.Maglia, "1X 2Y");
}

}  // namespace
}  // namespace rasolt
