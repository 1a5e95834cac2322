/*
 * Tests the commands that change the building's data as a whole: the number of floors, new or
 * existing kind, the standard parameters and the unit system, with the kind label and the print
 * command. The tests load a shipped example through Carica, run a command, then look at the model,
 * the session's flags and the messages recorded by the test interface. Those that restructure the
 * model end with Coerente, which checks that its indices still agree.
 */
#include "shell/comandi/dati_edificio.h"

#include <gtest/gtest.h>

#include <string>

#include "model/indici_piani.h"
#include "model/osservatore.h"
#include "model/progetto_carica.h"
#include "model/sessione.h"
#include "platform/servizi_ui.h"
#include "shell/comandi/comandi_analisi.h"
#include "shell/comandi/comandi_stampa.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

// Counts the notifications the session sends to the windows.
struct Finestre : OsservatoreProgramma {
  int ridisegni = 0, risistema = 0, tipo = 0;
  void AggiornaDisegni() override { ++ridisegni; }
  void RisistemaChild() override { ++risistema; }
  void TipoEdificio() override { ++tipo; }
};

class DatiEdificio : public ::testing::Test {
 protected:
  void SetUp() override { s().ImpostaOsservatore(&finestre); }
  // Detached here because finestre, declared after amb, is destroyed before it: the session would
  // otherwise keep a pointer to a dead observer while it is torn down.
  void TearDown() override { s().ImpostaOsservatore(nullptr); }
  Sessione& s() { return amb.s(); }
  Modello& m() { return s().modello; }
  void Carica(const std::string& nome) {
    s().PercorsoProgetti = s().PercorsoProgramma + "/Es-Progetti/";
    s().NomeProgetto = nome;
    ASSERT_TRUE(CaricaProgetto(s()));
    // Both flags are cleared after the load, so finding one set later proves that the command
    // under test set it.
    s().ProgettoModificato = false;
    s().RisultatiStaticaNonValidi = false;
    amb.ui.AzzeraEventi();
    // Assigning a fresh value zeroes the counters but keeps the object's address, so the observer
    // registered in SetUp stays valid.
    finestre = Finestre();
  }
  void Coerente() {
    std::string motivo;
    EXPECT_TRUE(ModelloCoerente(m(), &motivo)) << motivo;
  }
  test::Ambiente amb;
  Finestre finestre;
};

TEST_F(DatiEdificio, FewerFloorsDropTheirElementsAndMoveTheirFoundations) {
  Carica("Casa-Esistente");
  ASSERT_EQ(m().Edificio.NumPiani, 3);
  const int pareti1 = m().Piani(1).NumPareti;
  const int solai1 = m().Piani(1).NumSolai;
  const int solai0 = m().Piani(0).NumSolai;
  // Two foundations placed on floors about to disappear: with one floor left, both 3 and 2 must
  // become 1, as must the floor shown in the 2D drawing.
  m().Fondazioni(1).Piano = 3;
  m().Fondazioni(2).Piano = 2;
  s().PianoGrafica2D = 3;
  EXPECT_EQ(ApplicaNumeroPiani(s(), "1"), EsitoNumeroPiani::Applicato);
  EXPECT_EQ(m().Edificio.NumPiani, 1);
  EXPECT_EQ(m().NumPareti(), pareti1);
  // Floor 0 has slabs of its own, which survive the cut, so the total is those of floors 0 and 1;
  // the wall count needs floor 1 alone.
  EXPECT_EQ(m().NumSolai(), solai0 + solai1);
  // Interventions and reinforcements run parallel to the walls, so their last index must shrink
  // with the wall count.
  EXPECT_EQ(m().Interventi.Fine(), pareti1);
  EXPECT_EQ(m().Rinforzi.Fine(), pareti1);
  EXPECT_EQ(m().Fondazioni(1).Piano, 1);
  EXPECT_EQ(m().Fondazioni(2).Piano, 1);
  EXPECT_EQ(s().PianoGrafica2D, 1);
  EXPECT_TRUE(s().ProgettoModificato);
  EXPECT_TRUE(s().RisultatiStaticaNonValidi);
  EXPECT_EQ(finestre.ridisegni, 1);
  EXPECT_EQ(finestre.risistema, 1);
  Coerente();
}

TEST_F(DatiEdificio, MoreFloorsGetOneDefaultWallAndSlabEach) {
  Carica("Casa-Esistente");
  const int pareti = m().NumPareti();
  const int solai = m().NumSolai();
  ASSERT_EQ(ApplicaNumeroPiani(s(), "5"), EsitoNumeroPiani::Applicato);
  EXPECT_EQ(m().NumPareti(), pareti + 2);
  EXPECT_EQ(m().NumSolai(), solai + 2);
  for (int k : {4, 5}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(m().Piani(k).NumPareti, 1);
    // New elements go after the existing ones, one per floor: floor 4 starts at wall pareti + 1
    // and floor 5 at pareti + 2. Slabs follow the same rule.
    EXPECT_EQ(m().Piani(k).PrimaParete, pareti + (k - 3));
    EXPECT_EQ(m().Piani(k).PrimoSolaio, solai + (k - 3));
    EXPECT_EQ(m().Pareti(m().Piani(k).PrimaParete).Tipologia, "M");
  }
  Coerente();
}

TEST_F(DatiEdificio, FloorNumbersThatChangeNothing) {
  Carica("Casa-Esistente");
  // An unchanged or refused number must not take an undo snapshot, so this count has to be the
  // same at the end.
  const int snapshot = s().NumSalvataggiAnnulla;
  // The same number, nothing or a non-number read as 0, and beyond the two digits of the box.
  const struct {
    const char* testo;
    EsitoNumeroPiani esito;
  } casi[] = {{"3", EsitoNumeroPiani::Invariato}, {"03", EsitoNumeroPiani::Invariato},
              {"0", EsitoNumeroPiani::Rifiutato}, {"", EsitoNumeroPiani::Rifiutato},
              {"x", EsitoNumeroPiani::Rifiutato}, {"100", EsitoNumeroPiani::Rifiutato}};
  for (const auto& c : casi) EXPECT_EQ(ApplicaNumeroPiani(s(), c.testo), c.esito) << c.testo;
  EXPECT_EQ(m().Edificio.NumPiani, 3);
  EXPECT_FALSE(s().ProgettoModificato);
  EXPECT_EQ(s().NumSalvataggiAnnulla, snapshot);
}

TEST_F(DatiEdificio, ExistingToNewKeepsOnlyTheProgramsMaterialRows) {
  Carica("Casa-Esistente");
  ASSERT_FALSE(m().Edificio.Nuovo);
  // Walls 1, 2 and 3 get material rows 1, 3 and 5. Row 1 survives the change of kind; 3 and 5 do
  // not, so those walls fall back to row 0 with their strengths and weight zeroed.
  for (int w : {1, 2, 3}) m().Pareti(w).Materiale = static_cast<int16_t>(2 * w - 1);
  // A copy, not a reference, since the command edits the walls in place.
  const Parete prima = m().Pareti(1);
  const int snapshot = s().NumSalvataggiAnnulla;
  ASSERT_TRUE(CambiaTipoEdificio(s(), true));
  EXPECT_TRUE(m().Edificio.Nuovo);
  EXPECT_EQ(m().Pareti(1).Materiale, 1);
  EXPECT_EQ(m().Pareti(1).ModuloElastico, prima.ModuloElastico);
  for (int w : {2, 3}) {
    EXPECT_EQ(m().Pareti(w).Materiale, 0);
    EXPECT_EQ(m().Pareti(w).ResistenzaTaglio, 0);
    EXPECT_EQ(m().Pareti(w).ResistenzaCompressione, 0);
    EXPECT_EQ(m().Pareti(w).PesoSpecifico, 0);
  }
  EXPECT_GT(m().NumMateriali(), 2) << "the new kind's user table";
  EXPECT_GT(s().NumSalvataggiAnnulla, snapshot);
  EXPECT_TRUE(s().RisultatiStaticaNonValidi);
  EXPECT_EQ(finestre.tipo, 1);
  // The kind already set: no snapshot, nothing marked.
  s().ProgettoModificato = false;
  const int dopo = s().NumSalvataggiAnnulla;
  EXPECT_FALSE(CambiaTipoEdificio(s(), true));
  EXPECT_EQ(s().NumSalvataggiAnnulla, dopo);
  EXPECT_FALSE(s().ProgettoModificato);
  Coerente();
}

TEST_F(DatiEdificio, KindLabel) {
  Carica("Casa-Nuova");
  EtichettaTipoEdificio e = TipoEdificio(s());
  EXPECT_EQ(e.Testo, "Edificio in Muratura Ordinaria");
  EXPECT_EQ(e.Colore, 0xC0FFFF);
  // Only the walls' type codes are changed, by reference in the model: the label must be worked
  // out from them at each call, not remembered from the load.
  for (Parete& p : m().Pareti)
    if (p.CodiceTipologia == 1) p.CodiceTipologia = 7;
  e = TipoEdificio(s());
  EXPECT_EQ(e.Testo, "Edificio in Muratura Armata");
  EXPECT_EQ(e.Colore, 0xFFFFC0);
  // The test never writes this flag, so it has to follow from the wall codes.
  EXPECT_FALSE(m().Edificio.MuraturaOrdinaria);
  for (Parete& p : m().Pareti) p.CodiceTipologia = 2;
  e = TipoEdificio(s());
  EXPECT_EQ(e.Testo, "Edificio a Pannelli Portanti in c.a.");
  EXPECT_EQ(e.Colore, 0xFFFF00);
  // An existing building gets the same text as the new one above but another colour, so the colour
  // alone tells the two apart.
  Carica("Casa-Esistente");
  e = TipoEdificio(s());
  EXPECT_EQ(e.Testo, "Edificio in Muratura Ordinaria");
  EXPECT_EQ(e.Colore, 0xC0FFC0);
}

// Printing an unnamed project asks for its name first; cancelled, nothing is written.
TEST_F(DatiEdificio, PrintingAnUnnamedProjectNeedsANameFirst) {
  Carica("Casa-Nuova");
  s().NomeProgetto = "Anonimo";
  bool finestraAperta = false;
  // The callback takes the place of the options window and only records that it was opened; the
  // cancelled save-as must end the command before reaching it.
  Stampa(s(), [&](Sessione&, SchedaStampa&) { finestraAperta = true; });
  EXPECT_EQ(s().UltimoCodiceMostrato, -157);
  EXPECT_EQ(amb.ui.Eventi(EventoUI::Tipo::File).size(), 1u) << "save-as, cancelled";
  EXPECT_FALSE(finestraAperta);
}

// "Ripeti Stampa": no options window, no name prompt.
TEST_F(DatiEdificio, RepeatedPrintAsksNothing) {
  Carica("Casa-Nuova");
  s().RipetiStampa = true;
  // The report name is set beforehand because a repeated print has no prompt to ask for it.
  s().NomeFileRelazione = "ripetuta";
  bool finestraAperta = false;
  Stampa(s(), [&](Sessione&, SchedaStampa&) { finestraAperta = true; });
  EXPECT_FALSE(finestraAperta);
  EXPECT_TRUE(amb.ui.Eventi(EventoUI::Tipo::Inserimento).empty());
  EXPECT_TRUE(amb.ui.Eventi(EventoUI::Tipo::File).empty());
}

TEST_F(DatiEdificio, StandardParametersAndTheUnitSystem) {
  Carica("Casa-Nuova");
  // An arbitrary value that only has to differ from the standard one, so that the reset can be
  // seen.
  s().ParametriCalcolo(4) = 12;
  ParametriCalcoloStandard(s());
  EXPECT_NE(s().ParametriCalcolo(4), 12);
  EXPECT_TRUE(s().RisultatiSismicaNonValidi);
  EXPECT_TRUE(s().ProgettoModificato);
  CambiaSistemaMisura(s());
  EXPECT_EQ(s().UltimoCodiceMostrato, -99);
  // The code shown stays in UltimoCodiceMostrato, while the pending one must be back to 0 when the
  // command returns.
  EXPECT_EQ(s().CodiceMessaggio, 0);
}

}  // namespace
}  // namespace rasolt
