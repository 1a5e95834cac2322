/*
 * Checks how strengthening proposals are prepared, filtered and listed, for single walls and for
 * the building as a whole. Wall values are first copied into the intervention records, then the
 * control functions clear or restate proposals that cannot apply, and ScriviProposteInterventi
 * writes what is left to a text file and sets the counters in the session. The tests share a
 * fixture that owns a session, and they change its model and its calculation options directly. The
 * writer goes by the flags as they stand, so the controls have to run before it.
 */
#include "model/interventi.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "model/sessione.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::LeggiByte;

// A building with the given walls per floor (floors 1..N), one slab per floor, and one
// intervention and reinforcement record per wall.
void CostruisciEdificio(Modello& m, const std::vector<std::vector<Parete>>& piani) {
  // Sets the index ranges directly from the arrays as they grow and leaves the wall and slab
  // counts of each floor alone, so tests built on it depend on the ranges.
  const int n = static_cast<int>(piani.size());
  m.Edificio.NumPiani = static_cast<int16_t>(n);
  m.Piani.Ridimensiona(n);
  m.Pareti.Svuota();
  m.Solai.Svuota();
  for (int k = 1; k <= n; ++k) {
    Piano& p = m.Piani(k);
    // The first index is taken before the walls are added and the last one after. A floor with two
    // walls gets 1..2, and one without walls gets a last index one below its first.
    p.PrimaParete = static_cast<int16_t>(m.NumPareti() + 1);
    for (const Parete& w : piani[k - 1]) m.Pareti.Aggiungi(w);
    p.UltimaParete = static_cast<int16_t>(m.NumPareti());
    // Read before the slab is added, so floor k gets slab k as its first and last.
    p.PrimoSolaio = p.UltimoSolaio = static_cast<int16_t>(m.NumSolai() + 1);
    m.Solai.Aggiungi(Solaio{});
  }
  // The companion arrays follow the final number of walls, so they are sized after all floors are
  // filled.
  m.Interventi.Ridimensiona(m.NumPareti());
  m.Rinforzi.Ridimensiona(m.NumPareti());
}

// A wall to which the wall proposals can apply: a rectangular masonry pier, both bracing and
// load-bearing. Tests change one property at a time to see which proposals depend on it.
Parete Maschio() {
  Parete p;
  p.CodiceTipologia = TipoMaschio;
  p.Tipologia = "M";
  p.Controvento = true;
  p.Portante = true;
  p.Rettangolare = true;
  return p;
}

// Changes the numeric code alone; the letter in Tipologia stays "M" unless the test sets it too.
Parete ElementoDi(TipoElemento tipo) {
  Parete p = Maschio();
  p.CodiceTipologia = tipo;
  return p;
}

class Interventi : public ::testing::Test {
 protected:
  Sessione& s() { return amb.s(); }
  Modello& m() { return amb.s().modello; }
  // Reads the file again at each call, so a test sees the result of the latest write.
  std::string Proposte() { return LeggiByte(s().PercorsoServizio + kFileProposte); }
  test::Ambiente amb;
};

TEST_F(Interventi, WallValuesCopiedWithoutTouchingTheProposals) {
  Parete x = Maschio();
  // The letter in the alignment selects which side is the thickness. Along X it is Ly, so the
  // first wall gives 0.4; the copy on a Y alignment gives its Lx of 4.
  x.Allineamento = "1X";
  x.Lx = 4;
  x.Ly = 0.4f;
  x.ResistenzaTaglio = 0.9f;
  x.Duttilita = 1.5f;
  x.Spo = 2;
  x.Spv = 3;
  x.AzioneOrtogonale = 8;
  x.HCalcolo = 2.7f;
  Parete y = x;
  y.Allineamento = "2Y";
  CostruisciEdificio(m(), {{x, y}});
  m().Interventi.Ridimensiona(1);  // one record short: the array follows the walls
  // Set before the initialisation to show that the user's proposal and its value survive the
  // refresh of the wall data.
  m().Interventi(1).IncrementoSpessore = true;
  m().Interventi(1).Spessore = 0.6f;

  m().Edificio.Nuovo = true;
  InizializzaInterventi(m());
  ASSERT_EQ(m().Interventi.Conteggio(), 2);
  const Intervento& a = m().Interventi(1);
  EXPECT_FLOAT_EQ(a.SpessoreParete, 0.4f);  // across an X alignment
  EXPECT_FLOAT_EQ(m().Interventi(2).SpessoreParete, 4);
  EXPECT_FLOAT_EQ(a.ResistenzaTaglioParete, 9);  // new building: kg/cm² to t/m²
  EXPECT_FLOAT_EQ(a.DuttilitaParete, 1.5f);
  EXPECT_FLOAT_EQ(a.SpoParete, 2);
  EXPECT_FLOAT_EQ(a.SpvParete, 3);
  EXPECT_FLOAT_EQ(a.AzioneOrtogonaleParete, 8);
  EXPECT_FLOAT_EQ(a.HCalcoloParete, 2.7f);
  EXPECT_TRUE(a.IncrementoSpessore);
  EXPECT_FLOAT_EQ(a.Spessore, 0.6f);

  // For an existing building the shear strength is copied as it is, 0.9. For the new one above it
  // was multiplied by ten, giving 9.
  m().Edificio.Nuovo = false;
  InizializzaInterventi(m());
  EXPECT_FLOAT_EQ(m().Interventi(1).ResistenzaTaglioParete, 0.9f);
}

TEST_F(Interventi, WallProposalsThatCannotApplyAreCleared) {
  // A pier of an existing building whose proposals all raise its values.
  Intervento tutte;
  // All nine flags are on, and the numbers below give each one a reason to stay. Proposed values
  // exceed the wall's own, as 0.45 over 0.3, except the height, where a lower value, 2.5 against
  // 3, is accepted.
  tutte.IncrementoSpessore = tutte.IncrementoTau = tutte.Iniezioni = tutte.IntonacoArmato = true;
  tutte.IncrementoDuttilita = tutte.PrecompressioneOrizzontale = tutte.PrecompressioneVerticale = true;
  tutte.IncrementoAzioneOrtogonale = tutte.VariazioneHCalcolo = true;
  tutte.SpessoreParete = 0.3f;
  tutte.Spessore = 0.45f;
  tutte.ResistenzaTaglioParete = 8;
  tutte.ResistenzaTaglio = 12;
  tutte.DuttilitaParete = 1.5f;
  tutte.Duttilita = 2;
  tutte.SpoParete = 0;
  tutte.Spo = 1;
  tutte.SpvParete = 0;
  tutte.Spv = 1;
  tutte.AzioneOrtogonaleParete = 8;
  tutte.AzioneOrtogonale = 10;
  tutte.HCalcoloParete = 3;
  tutte.HCalcolo = 2.5f;

  // The change is applied to the input record, and attese is the complete record expected
  // afterwards. Comparing all fields shows that the control clears flags without touching the
  // proposed numbers.
  struct Caso {
    const char* descrizione;
    Parete parete;
    bool nuovo;
    void (*modifica)(Intervento&);
    Intervento attese;
  };
  // Starts from the full record, so an expected result must repeat the value changes made to the
  // input and then clear the flags that fall.
  const auto con = [&](void (*f)(Intervento&)) {
    Intervento i = tutte;
    f(i);
    return i;
  };
  Parete nonRettangolare = Maschio();
  nonRettangolare.Rettangolare = false;
  Intervento nessuna = tutte;
  nessuna.IncrementoSpessore = nessuna.IncrementoTau = nessuna.Iniezioni = nessuna.IntonacoArmato = false;
  nessuna.IncrementoDuttilita = nessuna.PrecompressioneOrizzontale = nessuna.PrecompressioneVerticale = false;
  nessuna.IncrementoAzioneOrtogonale = nessuna.VariazioneHCalcolo = false;
  // The shear strength of the wall limits two proposals. At 8 injections and reinforced plaster
  // both stay, at 11 injections fall, and at 18 both do. The case with 18 also raises the proposed
  // strength to 20, since the usual 12 would be below the wall's value and clear IncrementoTau as
  // well.
  const Caso casi[] = {
      {"all apply", Maschio(), false, [](Intervento&) {}, tutte},
      {"not a pier", ElementoDi(TipoSettoCA), false, [](Intervento&) {}, nessuna},
      {"a strip", ElementoDi(TipoStriscia), false, [](Intervento&) {}, nessuna},
      {"not rectangular", nonRettangolare, false, [](Intervento&) {},
       con([](Intervento& i) { i.IncrementoSpessore = false; })},
      {"thickness not above", Maschio(), false, [](Intervento& i) { i.Spessore = 0.3f; },
       con([](Intervento& i) { i.Spessore = 0.3f, i.IncrementoSpessore = false; })},
      {"tau 11", Maschio(), false, [](Intervento& i) { i.ResistenzaTaglioParete = 11; },
       con([](Intervento& i) { i.ResistenzaTaglioParete = 11, i.Iniezioni = false; })},
      {"tau 18", Maschio(), false, [](Intervento& i) { i.ResistenzaTaglioParete = 18, i.ResistenzaTaglio = 20; },
       con([](Intervento& i) {
         i.ResistenzaTaglioParete = 18, i.ResistenzaTaglio = 20, i.Iniezioni = false, i.IntonacoArmato = false;
       })},
      {"values not above", Maschio(), false,
       [](Intervento& i) { i.ResistenzaTaglio = 8, i.Duttilita = 1, i.Spo = 0, i.Spv = -1, i.AzioneOrtogonale = 8; },
       con([](Intervento& i) {
         // Equal values count as not above: 8 against 8 clears the proposal just as ductility 1
         // against 1.5 does.
         i.ResistenzaTaglio = 8, i.Duttilita = 1, i.Spo = 0, i.Spv = -1, i.AzioneOrtogonale = 8;
         i.IncrementoTau = i.IncrementoDuttilita = i.PrecompressioneOrizzontale = false;
         i.PrecompressioneVerticale = i.IncrementoAzioneOrtogonale = false;
       })},
      {"same height", Maschio(), false, [](Intervento& i) { i.HCalcolo = 3; },
       con([](Intervento& i) { i.HCalcolo = 3, i.VariazioneHCalcolo = false; })},
      {"new building keeps kinds 1, 8, 9", Maschio(), true, [](Intervento&) {},
       con([](Intervento& i) {
         // Six of the nine flags fall in a new building. Thickness, orthogonal action and
         // calculation height are the kinds 1, 8 and 9 that stay.
         i.IncrementoTau = i.Iniezioni = i.IntonacoArmato = i.IncrementoDuttilita = false;
         i.PrecompressioneOrizzontale = i.PrecompressioneVerticale = false;
       })},
  };
  for (const Caso& c : casi) {
    // Building the model again for each case resets the wall as well as the records.
    CostruisciEdificio(m(), {{c.parete}});
    m().Edificio.Nuovo = c.nuovo;
    m().Interventi(1) = tutte;
    c.modifica(m().Interventi(1));
    ControllaInterventiPareti(m());
    EXPECT_EQ(m().Interventi(1), c.attese) << c.descrizione;
  }
}

class InterventiGlobali : public Interventi {
 protected:
  // Runs before each test, and one test also calls it by hand to start again between cases.
  void SetUp() override {
    Solaio solaio;
    solaio.Schema = 'M';
    CostruisciEdificio(m(), {{Maschio()}, {Maschio()}});
    for (Solaio& sol : m().Solai) sol = solaio;
    // Every option as it leaves each proposal open.
    for (int i = 0; i < kNumOpzioniCalcolo; ++i) s().OpzioniCalcolo(i) = false;
    s().OpzioniCalcolo(4) = s().OpzioniCalcolo(8) = true;
    s().OpzioniCalcolo(11) = s().OpzioniCalcolo(12) = s().OpzioniCalcolo(27) = true;
    m().Piani(1).PressoflessioneComplanare = true;
    m().Pareti(2) = ElementoDi(TipoSettoCA);  // reinforced-concrete bracing on a masonry floor
    m().Pareti(2).Tipologia = "C";
    // Floor 2 ends up with the concrete element, wall 2, and this pier, wall 3. The helper had
    // already set the ranges for one wall per floor, so the range and the companion arrays are
    // corrected by hand.
    m().Pareti.Aggiungi(Maschio());
    m().Piani(2).UltimaParete = 3;
    m().Piani(2).PrimaParete = 2;
    m().Interventi.Ridimensiona(3);
    m().Rinforzi.Ridimensiona(3);
  }
  // Slots count from 0, while the written list numbers the proposals from 1: slot 7 is proposal 8.
  Vettore0<int16_t>& stati() { return m().InterventiGlobali; }
};

TEST_F(InterventiGlobali, StatesFollowTheOptionsAndTheData) {
  // Slots alternate between not proposed and proposed. With nothing in the data to close a
  // proposal, the control must leave both values as they are.
  for (int i = 0; i < kNumInterventiGlobali; ++i) stati()(i) = i % 2;
  ControllaInterventiGlobali(s());
  for (int i = 0; i < kNumInterventiGlobali; ++i) EXPECT_EQ(stati()(i), i % 2) << i;

  s().OpzioniCalcolo(5) = true;    // masses already by mean bands
  s().OpzioniCalcolo(11) = false;  // multiplier already 1.0
  s().OpzioniCalcolo(14) = true;
  for (Piano& p : m().Piani) p.PianoRigido = true;
  m().Piani(1).PressoflessioneComplanare = false;
  for (Solaio& sol : m().Solai) sol.Schema = 'D';
  // The even slots were 0 and slot 9 was 1; all six listed here become 2, so a tick already given
  // does not prevent the change.
  ControllaInterventiGlobali(s());
  for (int i : {0, 2, 4, 8, 9, 10}) EXPECT_EQ(stati()(i), InterventoGiaPresente) << i;

  // A state 2 whose condition no longer holds becomes selectable again, unticked.
  s().OpzioniCalcolo(5) = false;
  m().Solai(2).Schema = 'E';
  m().Solai(1).Schema = 'L';
  ControllaInterventiGlobali(s());
  EXPECT_EQ(stati()(0), InterventoNonProposto);
  EXPECT_EQ(stati()(10), InterventoNonProposto);
  // Slot 1 was never affected by these conditions, so its tick remains through all three calls.
  EXPECT_EQ(stati()(1), 1);
}

TEST_F(InterventiGlobali, UnderTheOlderStandardThreeProposalsHaveNoInfluence) {
  for (int i = 0; i < kNumInterventiGlobali; ++i) stati()(i) = InterventoProposto;
  s().OpzioniCalcolo(3) = true;
  ControllaInterventiGlobali(s());
  for (int i = 0; i < kNumInterventiGlobali; ++i)
    EXPECT_EQ(stati()(i), (i == 2 || i == 3 || i == 6) ? InterventoIninfluenteNorma : InterventoProposto) << i;

  // Run after the control, so slots 2, 3 and 6 are no longer listed and 8 of the 11 proposals
  // remain. Numbers 1 and 2 come first, then 5, because 3 and 4 are left out; hence the line
  // "3,0,5,1".
  ScriviProposteInterventi(s());
  EXPECT_EQ(s().NumProposteGlobali, 8);
  EXPECT_EQ(Proposte().find(",0,3,1\r\n"), std::string::npos);
  EXPECT_EQ(Proposte().find(",0,4,1\r\n"), std::string::npos);
  EXPECT_EQ(Proposte().find(",0,7,1\r\n"), std::string::npos);
  EXPECT_NE(Proposte().find("3,0,5,1\r\n"), std::string::npos);

  s().OpzioniCalcolo(3) = false;
  ControllaInterventiGlobali(s());
  // The slot held a tick before the standard was switched. It comes back as 0: the former choice
  // is not remembered.
  EXPECT_EQ(stati()(2), InterventoNonProposto);
}

TEST_F(InterventiGlobali, RcContributionNeedsRcBracingOnAMasonryFloor) {
  stati()(5) = InterventoProposto;
  ControllaInterventiGlobali(s());
  EXPECT_EQ(stati()(5), InterventoProposto);

  struct Caso {
    const char* descrizione;
    void (*modifica)(Modello&);
  };
  const Caso casi[] = {
      {"not bracing", [](Modello& m) { m.Pareti(2).Controvento = false; }},
      {"on a floor without masonry", [](Modello& m) { m.Piani(2).SenzaMuratura = true; }},
      {"a pier instead", [](Modello& m) { m.Pareti(2).CodiceTipologia = TipoMuraturaArmata; }},
  };
  for (const Caso& c : casi) {
    // Restores the concrete element on floor 2, which the previous case changed or replaced as the
    // only bracing.
    SetUp();
    stati()(5) = InterventoProposto;
    c.modifica(m());
    ControllaInterventiGlobali(s());
    EXPECT_EQ(stati()(5), InterventoSenzaControventi) << c.descrizione;
    // Adding an RC or steel bracing element to a masonry floor makes it selectable again.
    Parete acciaio = ElementoDi(TipoPilastroAcciaio);
    // Wall 1 is on floor 1, so that floor must count as masonry for the steel column to matter;
    // the flag is set to false below for this reason.
    m().Pareti(1) = acciaio;
    m().Pareti.Aggiungi(Maschio());
    m().Piani(2).UltimaParete = 4;
    m().Piani(1).SenzaMuratura = false;
    ControllaInterventiGlobali(s());
    EXPECT_EQ(stati()(5), InterventoNonProposto) << c.descrizione;
  }
}

TEST_F(InterventiGlobali, ConfirmedDialogChangesOnlySelectableProposals) {
  // Gives the slots the values 0 to 4 in turn, so all five states occur, both the selectable and
  // the fixed ones.
  for (int i = 0; i < kNumInterventiGlobali; ++i) stati()(i) = static_cast<int16_t>(i % 5);
  s().ProgettoModificato = false;
  s().RisultatiEspertoNonValidi = false;
  std::array<bool, kNumInterventiGlobali> caselle{};
  // These boxes repeat what is already proposed. Confirming them changes nothing, so neither flag
  // of the session may be raised.
  for (int i = 0; i < kNumInterventiGlobali; ++i) caselle[i] = (stati()(i) == InterventoProposto);
  ConfermaInterventiGlobali(s(), caselle);
  EXPECT_FALSE(s().ProgettoModificato);
  EXPECT_FALSE(s().RisultatiEspertoNonValidi);

  caselle.fill(true);
  ConfermaInterventiGlobali(s(), caselle);
  // With all boxes ticked, slots at 0 or 1 end at 1, and those at 2, 3 or 4 keep their state. Slot
  // 5 goes from 0 to 1, slot 7 stays at 2.
  for (int i = 0; i < kNumInterventiGlobali; ++i) EXPECT_EQ(stati()(i), i % 5 <= 1 ? 1 : i % 5) << i;
  EXPECT_TRUE(s().ProgettoModificato);
  EXPECT_TRUE(s().RisultatiEspertoNonValidi);
}

TEST_F(Interventi, ProposalsListedGlobalFirstThenWallByWall) {
  CostruisciEdificio(m(), {{Maschio(), Maschio(), Maschio()}});
  m().InterventiGlobali(7) = InterventoProposto;
  m().InterventiGlobali(1) = InterventoGiaPresente;
  // Kind 9 is set before kind 1 on purpose of order: within a wall the list follows the kind
  // number, not the order of setting.
  m().Interventi(1).VariazioneHCalcolo = true;
  m().Interventi(1).IncrementoSpessore = true;
  Rinforzo r;
  r.AreaStriscia = 1.5f;
  r.Proposto = true;
  m().Rinforzi(3) = r;
  r.Effettivo = true;
  m().Rinforzi(2) = r;  // already built: no proposal

  // No control runs first, and the writer lists the thickness proposal though no thickness was
  // given. It does not judge the values itself.
  ScriviProposteInterventi(s());

  // A line holds a running number, the wall (0 for a proposal on the whole building), the kind and
  // a 1. Slot 1 is missing because it is already present, and wall 2 because its strips are
  // already built.
  EXPECT_EQ(Proposte(), "1,0,8,1\r\n2,1,1,1\r\n3,1,9,1\r\n4,3,10,1\r\n");
  EXPECT_EQ(s().NumProposteGlobali, 1);
  EXPECT_EQ(s().NumPropostePareti, 3);
  // Four proposals give 10 runs, the single one in the last test gives 1, and none gives 0. These
  // values fit n(n + 1) / 2: 4 x 5 / 2 = 10.
  EXPECT_EQ(s().NumAnalisiEsperto, 10);
}

TEST_F(Interventi, NoProposalGivesAnEmptyListAndNoRuns) {
  CostruisciEdificio(m(), {{Maschio()}});
  // A leftover value, to show that the count is reset even when there is nothing to list.
  s().NumAnalisiEsperto = 55;
  ScriviProposteInterventi(s());
  EXPECT_EQ(Proposte(), "");
  EXPECT_EQ(s().NumProposteGlobali, 0);
  EXPECT_EQ(s().NumPropostePareti, 0);
  EXPECT_EQ(s().NumAnalisiEsperto, 0);
}

TEST_F(Interventi, StripsJudgedByTheirRecordAloneOnAnyElement) {
  CostruisciEdificio(m(), {{ElementoDi(TipoSettoCA)}});
  // Both proposals have values above the wall's, so they would pass on a pier. They fall because
  // the element is of reinforced concrete, and the strip proposal alone is left.
  m().Interventi(1).IncrementoSpessore = m().Interventi(1).IncrementoAzioneOrtogonale = true;
  m().Interventi(1).Spessore = 1;
  m().Interventi(1).AzioneOrtogonale = 20;
  Rinforzo r;
  r.LarghezzaStriscia = 10;
  r.Proposto = true;
  m().Rinforzi(1) = r;
  ControllaInterventiPareti(m());
  ScriviProposteInterventi(s());
  EXPECT_EQ(Proposte(), "1,1,10,1\r\n");
  EXPECT_EQ(s().NumAnalisiEsperto, 1);
}

}  // namespace
}  // namespace rasolt
