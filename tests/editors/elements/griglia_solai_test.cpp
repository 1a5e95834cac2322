/*
 * Types and picks values in the slab grid for one level and checks what reaches the slab record.
 * Text comes in through Conferma, schemes through AggiornaList and slab types through Scelto;
 * limits depend on the slab's scheme, and a refusal may leave a message code in the session. A
 * test that writes to the record directly has to refresh the row, or reload the grid after
 * changing level, before it relies on the grid.
 */
#include "editors/elements/griglia_solai.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/edificio_prova.h"
#include "model/sessione.h"
#include "model/valori_iniziali.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using Esito = EsitoConferma;

// One storey 3.00 m high with a 20 cm slab; walls on 1X, 1X, 2Y, 1X; two slab types.
class GrigliaSolai_ : public ::testing::Test {
 protected:
  void SetUp() override {
    Modello& m = s().modello;
    test::PreparaEdificio(m, 1);
    m.Piani(1).SpessoreSolaio = 20;
    for (const char* a : {"1X", "1X", "2Y", "1X"}) test::AggiungiParete(m, 1, {a});
    test::AggiungiFondazione(m, {"1X"});
    // An alignment name with neither X nor Y, for the mesh of level 0.
    test::AggiungiFondazione(m, {"A"});
    m.TipiSolaio.Ridimensiona(2);
    for (int r = 1; r <= 2; ++r) InizializzaTipoSolaio(m, r);
    m.TipiSolaio(2).Spessore = 24;
    m.TipiSolaio(2).CaricoG = 150;
    s().AnnullaAttivo = false;
    s().PianoSolai = 1;
    g = std::make_unique<GrigliaSolai>(s(), nullptr);
    g->ShowSolai();
  }
  Sessione& s() { return amb.s(); }
  Solaio& S1() { return s().modello.Solai(s().modello.Piani(1).PrimoSolaio); }
  test::Ambiente amb;
  std::unique_ptr<GrigliaSolai> g;
};

TEST_F(GrigliaSolai_, MeshFromNamesOrElementNumbers) {
  const Modello& m = s().modello;
  struct Caso {
    std::string testo;
    bool numeri;
    std::string maglia;
  };
  // Wall numbers are turned into alignment names without repeats: 1, 2 and 4 all lie on 1X, so
  // "1,2,3,4" gives "1X 2Y". Wall 3 alone gives no mesh, and number 9, past the four walls,
  // empties the whole result. Names are put in capitals and separated by single spaces.
  for (const Caso& c : std::vector<Caso>{{"1,2,3,4", true, "1X 2Y"},
                                         {"1, 2, 3, 4", true, "1X 2Y"},
                                         {"3", true, ""},
                                         {"1 2 9", true, ""},
                                         {"1x,1y 2x", false, "1X 1Y 2X"}}) {
    SCOPED_TRACE(c.testo);
    EXPECT_EQ(ConvertiMaglia(m, 1, c.testo, c.numeri), c.maglia);
  }
  // Level 0 names foundations; one without X or Y empties the mesh.
  EXPECT_EQ(ConvertiMaglia(m, 0, "1 2", true), "");
  g->MagliePerPareti = true;
  ASSERT_EQ(g->Conferma(0, 8, "1,2,3,4"), Esito::Accettato);
  EXPECT_EQ(S1().Maglia, "1X 2Y");
  EXPECT_EQ(g->Cella(0, 8), ValoreCella(std::string("1X 2Y")));
}

// Choosing a scheme fills its field only when that is still unset: B gives HImposta 50 at first,
// but a later B keeps 120, and D does the same with 20 and 30. E clears the load and CoeffS, and
// the unknown letter x falls back to M.
TEST_F(GrigliaSolai_, SchemesAndTheirFields) {
  g->AggiornaList(0, 11, "B");
  EXPECT_EQ(S1().HImposta, 50);
  S1().HImposta = 120;
  g->AggiornaList(0, 11, "B");
  EXPECT_EQ(S1().HImposta, 120);
  g->AggiornaList(0, 11, "D");
  EXPECT_EQ(S1().PercentualeSchemaD, 20);
  S1().PercentualeSchemaD = 30;
  g->AggiornaList(0, 11, "D");
  EXPECT_EQ(S1().PercentualeSchemaD, 30);
  S1().CaricoG = 200;
  g->AggiornaList(0, 11, "E");
  EXPECT_EQ(S1().CaricoG, 0);
  EXPECT_EQ(S1().CoeffS, 0);
  g->AggiornaList(0, 11, "x");
  EXPECT_EQ(S1().Schema, 'M');
  // The list entry is parsed with its blanks and bracket; type 2 then copies its own thickness 24
  // and load 150 into the slab.
  g->Scelto(0, 1, 1, " 2) ");
  EXPECT_EQ(S1().TipoSolaio, 2);
  EXPECT_EQ(S1().Spessore, 24);
  EXPECT_EQ(S1().CaricoG, 150);
}

TEST_F(GrigliaSolai_, LimitsWithTheirMessages) {
  struct Caso {
    char schema;
    int colonna;
    std::string testo;
    Esito esito;
    int16_t codice;
  };
  // The upper bounds are excluded: 49 passes and 50 fails for scheme D, 319 passes and 320 fails
  // for P. The same columns are refused under M with codes of their own, type 3 does not exist,
  // and the last two cases are refused with no code.
  for (const Caso& c : std::vector<Caso>{{'D', 12, "49", Esito::Accettato, 0},
                                         {'D', 12, "50", Esito::Rifiutato, -301},
                                         {'M', 12, "10", Esito::Rifiutato, -302},
                                         {'P', 14, "319", Esito::Accettato, 0},
                                         {'P', 14, "320", Esito::Rifiutato, -303},
                                         {'M', 14, "10", Esito::Rifiutato, -304},
                                         {'M', 1, "3", Esito::Rifiutato, -300},
                                         {'M', 6, "100", Esito::Rifiutato, 0},
                                         {'M', 2, "99999", Esito::Rifiutato, 0}}) {
    SCOPED_TRACE(std::string(1, c.schema) + " " + std::to_string(c.colonna) + " " + c.testo);
    S1().Schema = c.schema;
    S1().PercentualeSchemaD = 5;
    S1().HImposta = 5;
    // The scheme was set in the record directly, so the row is refreshed before the edit is judged
    // against it.
    g->RigaGriglia(0);
    s().UltimoCodiceMostrato = 0;
    EXPECT_EQ(g->Conferma(0, c.colonna, c.testo), c.esito);
    EXPECT_EQ(s().UltimoCodiceMostrato, c.codice);
  }
  S1().Schema = 'M';
  S1().PercentualeSchemaD = 5;
  g->Conferma(0, 12, "10");
  EXPECT_EQ(S1().PercentualeSchemaD, 0) << "-302 leaves 0 in the record";
}

TEST_F(GrigliaSolai_, CaptionsByLevel) {
  EXPECT_EQ(g->Didascalia(), " Dati Solai p.1° (1)");
  // The number in brackets stays 1 when the level goes from 1 to 0, so it is not the level.
  s().PianoSolai = 0;
  g->ShowSolai();
  EXPECT_EQ(g->Didascalia(), " Dati Solai di Fondazione (1)");
}

}  // namespace
}  // namespace rasolt
