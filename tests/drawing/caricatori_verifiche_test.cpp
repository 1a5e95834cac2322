/*
 * The tests write the analysis's result groups into the fixture's project, run one loader and
 * compare what it leaves in the wall records, the floor records and the limits of the value scale.
 * Settings, model and chosen combination sit in s, the drawing results in d, and the loaders work
 * on both. A group must be closed before its loader runs, and the combination must be set before
 * the call, because a loader may replace it with one that its group holds. Each value written is
 * picked so that the expected result shows which line and item it came from.
 */
#include "drawing/caricatori_verifiche.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/caricatori.h"
#include "drawing/disegno_prova.h"
#include "model/file_gruppi.h"
#include "platform/errori.h"
#include "platform/file_testo.h"

namespace rasolt::test {
namespace {

// The group files of the check loaders for the fixture's floor 1 (the pier and the column) and
// its empty floor 2, written as the analysis writes them.
class CaricatoriVerifiche : public ProvaDisegno {
 protected:
  // The records are sized before a loader runs, one per wall and one per floor, because r(w)
  // indexes them directly. The X direction is chosen because the in-plane groups written below
  // carry only an "X" block.
  void SetUp() override {
    s.Disegno.DirezioneSismicaX = true;
    d.DisegnoPareti.Ridimensiona(m().NumPareti());
    d.RisultatiPiani.Ridimensiona(m().NumPiani());
  }
  Modello& m() { return s.modello; }
  DisegnoParete& r(int w) { return d.DisegnoPareti(w); }

  // One line of n items, all 0 but those given (item number from 1, value).
  static void Linea(ScrittoreGruppo& g, int n, std::initializer_list<std::pair<int, double>> voci) {
    // Item numbers run from 1 to n and become vector positions 0 to n - 1, so 0 or n + 1 would
    // write outside the vector. An item given twice keeps its last value.
    std::vector<double> v(static_cast<std::size_t>(n), 0);
    for (const auto& [i, x] : voci) v[static_cast<std::size_t>(i - 1)] = x;
    for (double x : v) g.Singolo(x);
    g.FineRiga();
  }
  // A wall header: index, length, thickness, height, then -1 (results follow) or 0.
  static void Intestazione(ScrittoreGruppo& g, int w, bool risultati) {
    // The same three sizes go out for each wall, the column included, so only the index tells two
    // headers apart.
    g.Intero(w).Singolo(4).Singolo(0.3).Singolo(3).FineRiga();
    g.Intero(risultati ? -1 : 0).FineRiga();
  }
  // The group of floor 2, which has no walls.
  void Vuoto(const std::string& codice, std::initializer_list<std::string> righe = {}) {
    // The lines in righe go out as they stand, before the group is closed. Without them the group
    // is opened and closed with nothing written between.
    ScrittoreGruppo g(s, codice, 2);
    for (const std::string& riga : righe) g.Riga(riga);
    g.Chiudi();
  }

  // Group 20 (or 21): the pier with results, one line per combination whose items tell it
  // apart; the column without.
  void ScriviStatico(const std::string& codice, int linee, int voci) {
    ScrittoreGruppo g(s, codice, 1);
    Intestazione(g, 1, true);
    // For c = 2 the line reads 2, 1, 1002, 12345 and then zeros. Item 3 names the combination that
    // was read, and item 2 is 1 in combination 2 alone.
    for (int c = 0; c < linee; ++c) Linea(g, voci, {{1, c}, {2, c == 2 ? 1 : 0}, {3, 1000 + c}, {4, 12345}});
    Intestazione(g, 2, false);
    g.Chiudi();
    Vuoto(codice);
  }

  // Group 33 (or 39): the direction block, then the pier's lines of combinations 5 and 6.
  void ScriviTaglio(int codice, int stato, double taglio) {
    ScrittoreGruppo g(s, std::to_string(codice), 1);
    g.Riga("X");
    g.Intero(0).Intero(0).Intero(0).Intero(0).FineRiga();
    Intestazione(g, 1, true);
    // Both combinations get the same figures apart from item 1, so the state and shear checks hold
    // whichever of the two is loaded.
    for (int c : {5, 6}) Linea(g, 14, {{1, c}, {2, stato}, {4, 5000}, {5, taglio}, {11, 1234.7}, {13, 1.5}});
    Intestazione(g, 2, false);
    // The displacements follow the walls in a part of their own, again by combination and
    // direction, with a floor line first and then one line per wall. The pier's 2.5 is the value
    // expected later in Spostamento2.
    g.Riga("SPOSTAMENTI");
    for (int c : {5, 6}) {
      g.Riga("CDC " + std::to_string(c));
      g.Riga("X");
      g.Singolo(1).Singolo(2).Lungo(300).FineRiga();
      g.Intero(1).Singolo(0.5).Singolo(2.5).Lungo(1200).FineRiga();
      g.Intero(2).Singolo(0).Singolo(0).Lungo(99999).FineRiga();
    }
    g.Chiudi();
    // The empty floor still repeats the whole frame, with the direction, both combinations and
    // zero floor lines; just the wall headers and wall lines are left out.
    Vuoto(std::to_string(codice), {"X", "0,0,0,0", "SPOSTAMENTI", "CDC 5", "X", "0,0,0", "CDC 6", "X", "0,0,0"});
  }
};

// A chosen combination is kept if the group has it and replaced otherwise. Group 20 holds 0 to 3,
// so 5 becomes 2; group 21 holds 0 to 4, so 4 stays; group 33 holds 5 and 6, so 1 becomes 5. The
// new choice is written back to the settings.
TEST_F(CaricatoriVerifiche, RegoleDelleCombinazioniNeiCaricatori) {
  ScriviStatico("20", 4, 23);
  s.Disegno.CombinazioneCarico = 5;
  CaricaCompressioneDM87(s, d);
  EXPECT_EQ(s.Disegno.CombinazioneCarico, 2);
  EXPECT_EQ(r(1).SforzoNormale, 1002);
  // The record's state is not the file's: a 1 in the file arrives as 2, and a wall whose header
  // announces no results gets 1.
  EXPECT_EQ(r(1).StatoVerifica, 2);
  EXPECT_EQ(r(1).Momento, 123);  // kgcm to kgm, rounded
  EXPECT_EQ(r(2).StatoVerifica, 1);

  ScriviStatico("21", 5, 10);
  s.Disegno.CombinazioneCarico = 4;
  CaricaPressoflessioneDM87(s, d);
  EXPECT_EQ(s.Disegno.CombinazioneCarico, 4);
  EXPECT_EQ(r(1).SforzoNormale, 1004);

  ScriviTaglio(33, 1, 800);
  s.Disegno.CombinazioneCarico = 1;
  CaricaComplanariTaglioDM87(s, d, true);
  EXPECT_EQ(s.Disegno.CombinazioneCarico, 5);
}

TEST_F(CaricatoriVerifiche, TaglioComplanareStatiELesioni) {
  struct Caso {
    int stato;
    double taglio;
    int16_t verifica, codice;
    bool lesione;
  };
  // File state 2 with shear 800 gives state 3, code 10 and a shear crack. File state 1 gives state
  // 2 and code 80. File state 2 with no shear counts as no result: state 1, code 80 and no crack.
  const Caso casi[] = {{2, 800, 3, 10, true}, {1, 800, 2, 80, false}, {2, 0, 1, 80, false}};
  for (const Caso& c : casi) {
    ScriviTaglio(33, c.stato, c.taglio);
    // Set before each load so that the check below proves the loader clears an old bending crack
    // instead of finding it already false.
    r(1).LesioneFlessione = true;
    CaricaComplanariTaglioDM87(s, d, true);
    EXPECT_EQ(r(1).StatoVerifica, c.verifica) << c.stato << " " << c.taglio;
    EXPECT_EQ(r(1).CodiceStato, c.codice);
    EXPECT_EQ(r(1).LesioneTaglio, c.lesione);
    EXPECT_FALSE(r(1).LesioneFlessione);
  }
  EXPECT_EQ(r(1).Rigidezza, 1234);  // whole part
  EXPECT_FLOAT_EQ(r(1).Spostamento2, 2.5f);
  // Stiffness mode widens the scale with K.
  s.Disegno.TipoDisegno2D = 73;
  CaricaComplanariTaglioDM87(s, d, true);
  // The scale takes the 1234.7 of the file, while the wall's own Rigidezza holds 1234.
  EXPECT_FLOAT_EQ(d.ValoreMassimoScala, 1234.7f);
}

TEST_F(CaricatoriVerifiche, OrtogonaliConPianoNonVerificato) {
  for (int piano : {1, 2}) {
    ScrittoreGruppo g(s, "31", piano);
    // A floor that was not checked has this single marker line in place of its walls.
    if (piano == 2) {
      g.Riga("-9999");
    } else {
      Intestazione(g, 1, true);
      // Verified in combination 5, not in 6.
      Linea(g, 27, {{1, 5}, {2, 1}, {3, 700}, {14, -99999}, {23, 1.2}, {27, 0.8}});
      Linea(g, 27, {{1, 6}, {2, 2}, {3, 900}, {27, 0.6}});
      Intestazione(g, 2, false);
    }
    g.Chiudi();
  }
  s.Disegno.CombinazioneCarico = 5;
  CaricaOrtogonaliDM87(s, d);
  EXPECT_EQ(r(1).StatoVerifica, 2);
  EXPECT_TRUE(r(1).Indicatore56);
  EXPECT_EQ(r(1).SforzoNormale, 700);
  EXPECT_FLOAT_EQ(r(1).Valore1, 0);  // -99999: none
  EXPECT_FLOAT_EQ(r(1).Valore124, 0.8f);
  EXPECT_FLOAT_EQ(d.ValoreMinimoScala, 0.8f);

  // A floor that the run did not check: its walls get no result.
  m().Piani(2).PrimaParete = 1;
  // Floor 2 now claims walls 1 and 2, and its group still holds the marker written above. Floor 1
  // is rewritten below to hold it as well, so neither floor offers a result.
  m().Piani(2).UltimaParete = 2;
  {
    ScrittoreGruppo g(s, "31", 1);
    g.Riga("-9999");
    g.Chiudi();
  }
  // A leftover state of 3 has to be replaced by 1; without it an untouched record could pass.
  r(1).StatoVerifica = 3;
  CaricaOrtogonaliDM87(s, d);
  EXPECT_EQ(r(1).StatoVerifica, 1);
}

TEST_F(CaricatoriVerifiche, GruppiDiRibaltamento) {
  // Two groups; floor 1: "A" stable (moment 0 overturning), "B" overturning.
  ScrittoreGruppo g(s, "18", -1);
  // This group is opened with floor -1 and covers the building in one piece: first the number of
  // wall groups, then each group with its combinations 2 and 3.
  g.Intero(2).FineRiga();
  for (const char* nome : {"A", "B"}) {
    g.Intero(1).Testo(nome).FineRiga();
    g.Intero(1).Intero(-1).FineRiga();
    g.Intero(2).Intero(0).FineRiga();
    for (int c = 2; c <= 3; ++c) {
      g.Riga("CDC " + std::to_string(c));
      g.Intero(1).FineRiga();
      g.Riga("piano 1");
      const bool a = std::string(nome) == "A";
      // The first moment resists and the second overturns. "A" has 500 against 0, "B" 300 against
      // 400, which makes its safety factor 300 / 400 = 0.75.
      g.Intero(1).Intero(0).Singolo(a ? 500 : 300).Singolo(a ? 0 : 400).Intero(0).FineRiga();
      g.Riga("-");
    }
    g.Riga("fine gruppo");
  }
  g.Chiudi();
  m().Pareti(1).Setto = "A";
  m().Pareti(2).Setto = "C";
  s.Disegno.CombinazioneCarico = 4;
  // Loading comes first and assigning second: the first call reads the groups, the second gives
  // each wall the result of the group named in its Setto. The chosen combination 4 is not in the
  // file and comes back as 2.
  CaricaGruppiRibaltamento(s, d, 4);
  AssegnaGruppiRibaltamento(s, d);
  EXPECT_EQ(s.Disegno.CombinazioneCarico, 2);
  // With no overturning moment there is no ratio to form, so the factor is set to 9999 and the
  // wall counts as stable.
  EXPECT_FLOAT_EQ(r(1).CoeffSicurezza, 9999);
  EXPECT_EQ(r(1).StatoVerifica, 2);
  EXPECT_FLOAT_EQ(r(1).Valore1, 500);
  EXPECT_EQ(r(2).StatoVerifica, 1);  // no group named C
  m().Pareti(2).Setto = "B";
  // Assigning again after a change of name needs no second load, since the groups read before are
  // kept.
  AssegnaGruppiRibaltamento(s, d);
  EXPECT_EQ(r(2).StatoVerifica, 3);
  EXPECT_FLOAT_EQ(r(2).CoeffSicurezza, 0.75f);
}

TEST_F(CaricatoriVerifiche, PorCodiciELesioni) {
  for (int piano : {1, 2}) {
    ScrittoreGruppo g(s, "35", piano);
    g.Riga("CDC 5");
    g.Riga("piano");
    Linea(g, 9, {{2, 4.5}, {3, 1.25}, {4, 4.75}, {5, 1.5}});
    g.Riga("SLE X");
    Linea(g, 6, {{4, 25000.5}, {6, 1.35}});
    g.Riga("pareti");
    // These wall lines leave item 1 at 0, so walls are matched by their order: the pier first,
    // then the column.
    if (piano == 1) {
      Linea(g, 9, {{2, 1200}, {3, 5000.8}, {4, 1}, {5, 1.1}, {6, 800}, {7, 350}, {8, 200}, {9, 1}});
      Linea(g, 9, {{2, 0}, {8, 20}});
    }
    g.Chiudi();
  }
  CaricaRisultatiPor(s, d, false, false);
  EXPECT_EQ(r(1).CodiceStato, 200);
  // The cracks follow from the code in item 8: 200 marks bending on the pier, 20 marks shear on
  // the column.
  EXPECT_TRUE(r(1).LesioneFlessione);
  EXPECT_FALSE(r(1).LesioneTaglio);
  EXPECT_TRUE(r(2).LesioneTaglio);
  // The stiffness 5000.8 loses its fraction; rounding would give 5001.
  EXPECT_EQ(r(1).Rigidezza, 5000);
  EXPECT_EQ(r(1).Momento, 350);  // already kgm
  EXPECT_EQ(d.RisultatiPiani(1).ForzaReattiva, 25000);  // halves to even
  EXPECT_FLOAT_EQ(d.RisultatiPiani(1).CoeffSicurezza, 1.35f);
  EXPECT_FLOAT_EQ(d.RisultatiPiani(2).CentroRigidezzeX, 4.75f);
}

TEST_F(CaricatoriVerifiche, InterventiDelSistemaEsperto) {
  // The number of lines to read comes from this count, so it must agree with the three lines
  // written after the header.
  s.NumInterventiScelti = 3;
  ScrittoreTesto f(s.PercorsoProgetti + s.NomeProgetto + ".ase");
  // The header's last two items are the coefficients of entry 0, the state before the first
  // intervention: 0.8 and 0.6.
  f.Voci({0, 0, 0, 0, 0, 0, 0.8f, 0.6f});
  // Line: counter, 2 skipped, wall, kind, 6 skipped, C,1, C,2.
  f.Voci({1, 0, 0, 1, 4, 0, 0, 0, 0, 0, 0, 0.9f, 0.7f});
  f.Voci({2, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 1.0f, 0.8f});
  // Kind 1 does not mark its wall, although the line names wall 1, but its coefficients are still
  // stored under entry 3. Wall 1 therefore keeps one intervention, of kind 4, with the 0.9 of the
  // first line.
  f.Voci({3, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1.1f, 0.9f});
  f.Chiudi();
  CaricaInterventiEsperto(s, d);
  EXPECT_EQ(r(1).NumInterventi, 1);
  EXPECT_EQ(r(1).Interventi, "AS");
  EXPECT_FLOAT_EQ(r(1).Valore148, 0.9f);
  EXPECT_EQ(r(2).NumInterventi, 0);
  EXPECT_FLOAT_EQ(s.CoeffC1Interventi(3), 1.1f);
  EXPECT_FLOAT_EQ(s.CoeffC2Interventi(0), 0.6f);
  EXPECT_FLOAT_EQ(d.ValoreMassimoScala, 3);
  // Only a whole file is drawn: one cut inside its last line raises its error, no wall marked.
  const std::string ase = s.PercorsoProgetti + s.NomeProgetto + ".ase";
  const std::string byte = test::LeggiByte(ase);
  test::ScriviByte(ase, byte.substr(0, byte.size() - 6));
  EXPECT_EQ(NumeroErroreDi([&] { CaricaInterventiEsperto(s, d); }), ErrTipo);
  // The first load left 1 here, so a failed load must also remove the earlier marks.
  EXPECT_EQ(r(1).NumInterventi, 0);
}

TEST_F(CaricatoriVerifiche, TensioniMedieConPsiOpzioniECarichiTotali) {
  // Floor 1 has one slab line to skip in group 11.
  m().Piani(1).NumSolai = 1;
  for (int piano : {1, 2}) {
    const bool uno = piano == 1;
    {
      ScrittoreGruppo g(s, "15", piano);
      // Item 14 is the stress without psi and item 15 the one with it, so wall 1 shows 2 or 1.5
      // and wall 2 carries 4 or 3. Item 16 is the total load, 100 for wall 1.
      if (uno)
        for (int w : {1, 2}) Linea(g, 17, {{1, w}, {14, 2.0 * w}, {15, 1.5 * w}, {16, 100 * w}, {17, 90 * w}});
      g.Chiudi();
    }
    {
      ScrittoreGruppo g(s, "11", piano);
      if (uno) {
        g.Riga("1,22.5,12375,4500,19");
        // Items 2 and 3 add up to 30; with psi, item 4 takes the place of item 3 and the sum is
        // 25. Item 22 is 7 * w, which gives the spandrel its 14 in the last case.
        for (int w : {1, 2}) Linea(g, 23, {{2, 10}, {3, 20}, {4, 15}, {12, 3}, {13, 4}, {14, 2}, {22, 7 * w}});
      }
      g.Chiudi();
    }
    {
      ScrittoreGruppo g(s, "12", piano);
      // Items 2 to 4 serve the pier and items 8 to 10 the spandrel. With psi the third of each
      // trio replaces the second: 30 + 35 = 65 and 5 + 4 = 9.
      if (uno)
        for (int k = 0; k < 2; ++k) Linea(g, 13, {{2, 30}, {3, 40}, {4, 35}, {8, 5}, {9, 6}, {10, 4}});
      g.Chiudi();
    }
    {
      ScrittoreGruppo g(s, "14", piano);
      if (uno)
        for (int k = 0; k < 2; ++k) Linea(g, 11, {{2, 11}, {4, 12}, {5, 1300}, {6, 1450}, {7, 30}});
      g.Chiudi();
    }
  }
  auto& carichi = s.Disegno.OpzioniCarichiVerticali;
  // Switches on option k and clears the others, since one left on from the previous case would
  // change the load shown. Fine() is the last valid index, hence the <=.
  const auto scegli = [&](int k) {
    for (int i = 0; i <= carichi.Fine(); ++i) carichi(i) = i == k;
  };
  struct Caso {
    bool psi, soloMuratura;
    int opzione;
    int16_t codice2;  // kind of the second wall
    int32_t n1, n2;
    float valore1, massimo;
  };
  const Caso casi[] = {
      {false, false, 9, TipoPilastroCA, 30, 30, 2, 4},    // slabs: 10 + 20 (right) + 0 + 0 (left)
      {false, true, 9, TipoPilastroCA, 30, 30, 2, 2},     // option 49: the column out of the scale
      {true, false, 9, TipoPilastroCA, 25, 25, 1.5f, 3},  // psi: 10 + 15
      {false, false, 10, TipoSottofinestra, 70, 11, 2, 2},  // above: 30 + 40; the spandrel 5 + 6
      {true, false, 10, TipoSottofinestra, 65, 9, 1.5f, 1.5f},
      {false, false, 11, TipoSottofinestra, 100, 14, 2, 2},  // total; the spandrel its self weight
  };
  s.Disegno.OpzioniSpinte(0) = true;
  for (const Caso& c : casi) {
    s.Disegno.OpzioniDisegno(45) = c.psi;
    s.Disegno.OpzioniDisegno(49) = c.soloMuratura;
    m().Pareti(2).CodiceTipologia = c.codice2;
    scegli(c.opzione);
    CaricaTensioniCompressione(s, d);
    EXPECT_EQ(r(1).SforzoNormale, c.n1) << c.opzione << c.psi;
    EXPECT_EQ(r(2).SforzoNormale, c.n2) << c.opzione << c.psi;
    EXPECT_FLOAT_EQ(r(1).Valore, c.valore1);
    // A spandrel stays out of the scale as well: the second wall's 4 is in the file, yet the
    // maximum is the pier's 2.
    EXPECT_FLOAT_EQ(d.ValoreMassimoScala, c.massimo) << c.opzione;
  }
  EXPECT_EQ(r(1).Taglio, 7);  // thrusts of the right slabs
  EXPECT_EQ(r(1).ForzaNormaleLineare, 11);
  // The moment 1450 is divided by 100, and the resulting 14.5 arrives as 14.
  EXPECT_EQ(r(1).MomentoComplanare, 14);
  EXPECT_EQ(r(1).Angolo, 30);
}

TEST_F(CaricatoriVerifiche, TaglioDM87LeggeSempreICentriDelPiano) {
  s.VersioneFile = 400;
  // The wall lines of this group give no stiffness, so the model needs moduli, height and bracing
  // for one above 0 to be calculated.
  for (int w : {1, 2}) {
    Parete& p = m().Pareti(w);
    p.ModuloElastico = 30000;
    p.ModuloTaglio = 5000;
    p.HCalcolo = 3;
    p.Controvento = true;
  }
  {
    ScrittoreGruppo g(s, "22", 1);
    // The floor's centres come before the walls, and the third number is the X of the centre of
    // stiffness. The empty floor 2 needs this line too.
    g.Singolo(2.5).Singolo(1).Singolo(3.5).Singolo(1.25).FineRiga();
    Intestazione(g, 1, true);
    // Item 4 is 600 + c, so a shear of 603 proves that the line of combination 3 was read.
    for (int c = 0; c <= 4; ++c) Linea(g, 10, {{1, c}, {2, 1}, {3, 2000}, {4, 600 + c}});
    Intestazione(g, 2, false);
    g.Chiudi();
    ScrittoreGruppo vuoto(s, "22", 2);
    vuoto.Singolo(0).Singolo(0).Singolo(0).Singolo(0).FineRiga();
    vuoto.Chiudi();
  }
  s.Disegno.CombinazioneCarico = 3;
  CaricaTaglioDM87(s, d);
  EXPECT_FLOAT_EQ(d.RisultatiPiani(1).CentroRigidezzeX, 3.5f);
  EXPECT_EQ(r(1).Taglio, 603);
  EXPECT_EQ(r(1).StatoVerifica, 2);  // verified
  EXPECT_GT(r(1).Rigidezza, 0);
  EXPECT_FLOAT_EQ(d.ValoreMassimoScala, r(1).Rigidezza);
}

}  // namespace
}  // namespace rasolt::test
