/*
 * Checks the loading steps that many drawing types share, then the choice of loaders by type and
 * the whole redraw through AggiornaVista. The fixture's writers produce small group files whose
 * numbers encode floor, combination and direction; the loaders copy them into the wall and floor
 * records of d. These records must be sized before a loader runs, and they are not emptied by it,
 * so values that a file does not reach survive. For the table by type, recording stubs stand in
 * for the real loaders.
 */
#include "drawing/caricatori.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "drawing/aggiornamento.h"
#include "drawing/disegno_prova.h"
#include "drawing/registro.h"
#include "model/file_gruppi.h"

namespace rasolt::test {
namespace {

class Caricatori : public ProvaDisegno {
 protected:
  void SetUp() override {
    s.RisultatiStaticaNonValidi = false;
    s.RisultatiSismicaNonValidi = false;
    // The tests mostly call the loaders directly, without a redraw, so the records are sized here
    // before a loader indexes them by wall or floor.
    d.DisegnoPareti.Ridimensiona(s.modello.NumPareti());
    d.RisultatiPiani.Ridimensiona(s.modello.NumPiani());
  }
  Modello& m() { return s.modello; }

  // Group 13: the foundation level, then per floor 14 numbers (s,med item 8, s,mur item 9, the
  // non-masonry flag, the barycentre and the centre of masses).
  void ScriviGruppo13(bool secondoSenzaMuratura) {
    ScrittoreGruppo g(s, "13", -1);
    g.Intero(0).Singolo(20).Singolo(1000).Singolo(1100).Singolo(2000).Singolo(2200).Singolo(0.5).FineRiga();
    for (int k = 1; k <= 2; ++k) {
      g.Intero(k).Singolo(10).Singolo(8);
      for (int i = 0; i < 4; ++i) g.Singolo(1000 * k);
      // s,mur is twice s,med, so the loaded value shows which was taken: 1.25 or 2.5 on floor 1,
      // 2.5 or 5 on floor 2.
      g.Singolo(1.25 * k).Singolo(2.5 * k).Intero(k == 2 && secondoSenzaMuratura ? -1 : 0);
      g.Singolo(3 + k).Singolo(1.5).Singolo(3.25 + k).Singolo(1.75).FineRiga();
    }
    g.Chiudi();
  }

  // Group 35 of a floor as the Por pass writes it: per combination "CDC n", the floor and the
  // direction, the nine floor values (the centres second to fifth), the element lines.
  void ScriviGruppo35(int piano) {
    ScrittoreGruppo g(s, "35", piano);
    for (int c : {5, 6}) {
      g.Riga("CDC " + std::to_string(c));
      g.Intero(piano).Testo("X").FineRiga();
      // The combination is in the X coordinates and the floor in the Y ones: combination 5 on
      // floor 2 gives the centres (5.5, 2.25) and (5.75, 2.5).
      g.Singolo(50000).Singolo(c + 0.5).Singolo(piano + 0.25).Singolo(c + 0.75).Singolo(piano + 0.5);
      g.Singolo(0.1).Singolo(0.2).Singolo(3e6).Singolo(3).FineRiga();
      g.Intero(1).Singolo(1200).Singolo(5000).Singolo(1.5).Singolo(1800).Singolo(0.2).FineRiga();
    }
    g.Chiudi();
  }

  // A displacement block: per combination and direction the floor's triple and one line per wall.
  void ScriviSpostamenti(std::string_view codice, int piano, std::vector<int> combinazioni, int primaParete = 1) {
    ScrittoreGruppo g(s, codice, piano);
    // A line ahead of the heading, which the search for "SPOSTAMENTI" has to pass over.
    g.Intero(1).Intero(2).FineRiga();
    g.Riga("SPOSTAMENTI");
    for (int c : combinazioni) {
      g.Riga("CDC " + std::to_string(c));
      for (const char* dir : {"X", "Y"}) {
        // The base is 50 in X and 55 in Y for combination 5, 60 and 65 for 6. Wall w then gets
        // base + w and base + w + 0.5.
        const double base = c * 10 + (dir[0] == 'Y' ? 5 : 0);
        g.Riga(dir);
        g.Singolo(base + 0.1).Singolo(base + 0.2).Lungo(1000 + base).FineRiga();
        for (int w = primaParete; w <= 2; ++w) g.Intero(w).Singolo(base + w).Singolo(base + w + 0.5).Lungo(99999).FineRiga();
      }
    }
    g.Chiudi();
  }
};

// A combination that the rule does not admit is replaced in the session itself, an admitted one is
// kept. The seismic rule turns 1 into 5 and keeps 6; the rules for compression and bending turn 5
// back into 2.
TEST_F(Caricatori, RegoleDelleCombinazioni) {
  struct Caso {
    RegolaCombinazione regola;
    int16_t prima, dopo;
  };
  const Caso casi[] = {
      {RegolaCombinazione::Sismica, 1, 5},         {RegolaCombinazione::Sismica, 6, 6},
      {RegolaCombinazione::Compressione, 5, 2},    {RegolaCombinazione::Compressione, 3, 3},
      {RegolaCombinazione::Pressoflessione, 4, 4}, {RegolaCombinazione::Pressoflessione, 5, 2},
      {RegolaCombinazione::Nessuna, 6, 6},
  };
  for (const Caso& c : casi) {
    s.Disegno.CombinazioneCarico = c.prima;
    ApplicaRegolaCombinazione(s, c.regola);
    EXPECT_EQ(s.Disegno.CombinazioneCarico, c.dopo) << c.prima;
  }
}

// Valore0 is item 9 on a masonry floor and item 8 on one without. In the first pass both floors
// give 2.5, as 2.5·1 and 1.25·2; with the flag off, floor 2 gives 2.5·2 = 5.
TEST_F(Caricatori, RiepilogoDeiPiani) {
  ScriviGruppo13(true);
  CaricaRiepilogoPiani(s, d);
  EXPECT_FLOAT_EQ(d.RisultatiPiani(1).Valore0, 2.5f);   // masonry: s,mur
  EXPECT_FLOAT_EQ(d.RisultatiPiani(2).Valore0, 2.5f);   // without masonry: s,med
  EXPECT_FLOAT_EQ(d.RisultatiPiani(2).BaricentroX, 5);
  EXPECT_FLOAT_EQ(d.RisultatiPiani(2).BaricentroY, 1.5f);
  EXPECT_FLOAT_EQ(d.RisultatiPiani(1).CentroMasseX, 4.25f);
  EXPECT_FLOAT_EQ(d.RisultatiPiani(1).CentroMasseY, 1.75f);
  ScriviGruppo13(false);
  CaricaRiepilogoPiani(s, d);
  EXPECT_FLOAT_EQ(d.RisultatiPiani(2).Valore0, 5);
}

// Group 35 has no block for combination 1, so the loader moves the session to 5 before it looks
// for the heading. The choice stays in the session after the call.
TEST_F(Caricatori, CentriDeiPianiNellaCombinazioneSismica) {
  ScriviGruppo35(1);
  ScriviGruppo35(2);
  s.Disegno.CombinazioneCarico = 1;
  CaricaCentriPiani(s, d);
  EXPECT_EQ(s.Disegno.CombinazioneCarico, 5);
  EXPECT_FLOAT_EQ(d.RisultatiPiani(2).CentroMasseX, 5.5f);
  EXPECT_FLOAT_EQ(d.RisultatiPiani(2).CentroMasseY, 2.25f);
  EXPECT_FLOAT_EQ(d.RisultatiPiani(2).CentroRigidezzeX, 5.75f);
  EXPECT_FLOAT_EQ(d.RisultatiPiani(2).CentroRigidezzeY, 2.5f);
  s.Disegno.CombinazioneCarico = 6;
  CaricaCentriPiani(s, d);
  EXPECT_FLOAT_EQ(d.RisultatiPiani(1).CentroMasseX, 6.5f);
}

// Combination 6 in Y has base 65: the floor gets 65.1, 65.2 and 1065, wall 2 gets 67 and 67.5. A
// missing block and a missing file raise different errors, and neither disturbs the wall values
// already loaded.
TEST_F(Caricatori, SpostamentiDelPianoEDellePareti) {
  ScriviSpostamenti("33", 1, {5, 6});
  s.Disegno.CombinazioneCarico = 6;
  s.Disegno.DirezioneSismicaX = false;
  CaricaSpostamenti(s, d, 1, 33);
  EXPECT_FLOAT_EQ(d.RisultatiPiani(1).Spostamento1, 65.1f);
  EXPECT_FLOAT_EQ(d.RisultatiPiani(1).Spostamento2, 65.2f);
  EXPECT_EQ(d.RisultatiPiani(1).RapportoSpostamento, 1065);
  EXPECT_FLOAT_EQ(d.DisegnoPareti(2).Spostamento1, 67);
  EXPECT_FLOAT_EQ(d.DisegnoPareti(2).Spostamento2, 67.5f);
  EXPECT_EQ(d.DisegnoPareti(2).RapportoSpostamento, 99999);

  // The wall lines follow the index read: a block starting at wall 2 leaves wall 1 as it was.
  ScriviSpostamenti("33", 1, {5}, 2);
  s.Disegno.CombinazioneCarico = 5;
  s.Disegno.DirezioneSismicaX = true;
  CaricaSpostamenti(s, d, 1, 33);
  // 66 is 65 + 1, left from the first load; 52 is 50 + 2, from the new file.
  EXPECT_FLOAT_EQ(d.DisegnoPareti(1).Spostamento1, 66);
  EXPECT_FLOAT_EQ(d.DisegnoPareti(2).Spostamento1, 52);

  // No "CDC 6" after "SPOSTAMENTI": the end of the file is reached.
  s.Disegno.CombinazioneCarico = 6;
  EXPECT_EQ(NumeroErroreDi([&] { CaricaSpostamenti(s, d, 1, 33); }), ErrOltreFineFile);
  EXPECT_FLOAT_EQ(d.DisegnoPareti(2).Spostamento1, 52);
  EXPECT_EQ(NumeroErroreDi([&] { CaricaSpostamenti(s, d, 1, 39); }), ErrFileNonTrovato);
}

TEST_F(Caricatori, LettoreComuneDellePareti) {
  // Wall 1 without results (header ends in 0), wall 2 with two combination records.
  {
    ScrittoreGruppo g(s, "90", 1);
    g.Intero(1).Singolo(400).Singolo(30).Singolo(300).Intero(0).FineRiga();
    g.Intero(2).Singolo(30).Singolo(30).Singolo(300).Intero(-1).FineRiga();
    g.Intero(5).Intero(1).Singolo(1234.5).FineRiga();
    g.Intero(6).Intero(2).Singolo(2345.5).FineRiga();
    g.Chiudi();
    ScrittoreGruppo vuoto(s, "90", 2);
    vuoto.Chiudi();
  }
  // A leftover that the reader has to replace with 1, the state of a wall without results. The
  // record callback does not run for such a wall, so the list of combinations below holds only
  // those of wall 2.
  d.DisegnoPareti(1).StatoVerifica = 3;
  s.Disegno.CombinazioneCarico = 2;
  // Must come before the reading: 2 becomes 5, while with 2 neither of the records, 5 and 6, would
  // be the current one.
  ApplicaRegolaCombinazione(s, RegolaCombinazione::Sismica);
  std::vector<int> combinazioni;
  LeggiParetiPiani(
      s, d, "90", 5, 6, [](LettoreRisultati&, int) {},
      [&](LettoreRisultati& f, int w, bool corrente) {
        // The fields are read before corrente is tested, because reading is what moves the file
        // on; an earlier return would leave the rest of this record to be taken for the next one.
        combinazioni.push_back(f.Intero());
        const int16_t stato = f.Intero();
        const int32_t forza = f.Forza();
        if (!corrente) return;
        d.DisegnoPareti(w).StatoVerifica = static_cast<int16_t>(stato + 1);
        d.DisegnoPareti(w).SforzoNormale = forza;
      });
  EXPECT_EQ(combinazioni, (std::vector<int>{5, 6}));
  EXPECT_EQ(d.DisegnoPareti(1).StatoVerifica, 1);
  EXPECT_EQ(d.DisegnoPareti(2).StatoVerifica, 2);
  EXPECT_EQ(d.DisegnoPareti(2).SforzoNormale, 1234);  // halves to the even one
}

// Slenderness is HCalcolo over one side of the wall: 3 / 2 = 1.5 with Lx for the alignments XY and
// X2, 3 / 6 = 0.5 with Ly for Y2.
TEST_F(Caricatori, Snellezze) {
  Parete& p = m().Pareti(1);
  p.HCalcolo = 3;
  p.Lx = 2;
  p.Ly = 6;
  for (const char* allineamento : {"XY", "X2"}) {
    p.Allineamento = allineamento;
    CalcolaSnellezze(s, d);
    EXPECT_FLOAT_EQ(d.DisegnoPareti(1).Snellezza, 1.5f) << allineamento;
  }
  p.Allineamento = "Y2";
  CalcolaSnellezze(s, d);
  EXPECT_FLOAT_EQ(d.DisegnoPareti(1).Snellezza, 0.5f);
  p.Allineamento = "";
  CalcolaSnellezze(s, d);
  EXPECT_FLOAT_EQ(d.DisegnoPareti(1).Snellezza, 0.5f);
  // The column (kind 3) and a beam: -1, out of the scale.
  m().Pareti(2).HCalcolo = 30;
  m().Pareti(2).Tipologia = "T";
  m().Pareti(2).CodiceTipologia = TipoTrave;
  CalcolaSnellezze(s, d);
  EXPECT_FLOAT_EQ(d.DisegnoPareti(2).Snellezza, -1);
  // Were the -1 counted, the minimum of the scale would drop from 0.5 to -1.
  EXPECT_FLOAT_EQ(d.ValoreMinimoScala, 0.5f);
  EXPECT_FLOAT_EQ(d.ValoreMassimoScala, 0.5f);
}

TEST_F(Caricatori, RigidezzeDellePareti) {
  for (int w : {1, 2}) {
    Parete& p = m().Pareti(w);
    p.ModuloElastico = 30000;
    p.ModuloTaglio = 5000;
    p.HCalcolo = 3;
    p.Controvento = true;
    p.Portante = true;
  }
  const CentriPiano c = CalcolaRigidezzePareti(s, d, 1, 2);
  // G is the mean of the wall centres at X = 2 and X = 6 with weights 1.2 and 0.09, about 2.28:
  // the small second wall hardly moves it.
  EXPECT_NEAR(c.G.X, (2 * 1.2 + 6 * 0.09) / 1.29, 1e-5);
  EXPECT_FLOAT_EQ(c.G.Y, 1);
  EXPECT_GT(d.DisegnoPareti(1).Rigidezza, 0);
  EXPECT_FLOAT_EQ(m().Pareti(1).RigidezzaX, d.DisegnoPareti(1).Rigidezza);  // along its length
  EXPECT_FLOAT_EQ(c.R.Y, 1);

  // Turned by 90 or -90 degrees the pier's components swap exactly.
  const float kx = m().Pareti(1).RigidezzaX, ky = m().Pareti(1).RigidezzaY;
  for (int16_t angolo : {90, -90}) {
    m().Pareti(1).Angolo = angolo;
    CalcolaRigidezzePareti(s, d, 1, 1);
    EXPECT_EQ(m().Pareti(1).RigidezzaX, ky) << angolo;
    EXPECT_EQ(m().Pareti(1).RigidezzaY, kx) << angolo;
  }

  // Nothing bears: no G; nothing braces: no R.
  for (int w : {1, 2}) m().Pareti(w).Portante = false;
  EXPECT_EQ(CalcolaRigidezzePareti(s, d, 1, 2).G, (Punto{-99999, -99999}));
  for (int w : {1, 2}) m().Pareti(w).Controvento = false;
  EXPECT_EQ(CalcolaRigidezzePareti(s, d, 1, 2).R, (Punto{-99999, -99999}));
  // The stiffness from the earlier calls is overwritten, not left behind, once the wall no longer
  // braces.
  EXPECT_EQ(m().Pareti(1).RigidezzaX, 0);
}

// The loaders the table by type calls, as a list of names.
std::vector<std::string>& Chiamate() {
  static std::vector<std::string> chiamate;
  return chiamate;
}

// Starts from a copy of the real registry and replaces the loaders listed here. Each stub logs a
// name and, where it has variants, the arguments that tell them apart, so a test can check the
// order of the calls as well.
Disegnatori RegistroDiProva() {
  Disegnatori r = DisegnatoriRegistrati();
  CaricatoriRisultati& c = r.Caricatori;
  c.CaricaTensioniCompressione = [](Sessione&, StatoDisegno&) { Chiamate().push_back("tensioni"); };
  c.CaricaFondazioniStatica = [](Sessione&, StatoDisegno&) { Chiamate().push_back("fondazioni"); };
  c.CaricaFondazioniSismica = [](Sessione&, StatoDisegno&) { Chiamate().push_back("fondazioni sismica"); };
  c.CaricaGruppiRibaltamento = [](Sessione&, StatoDisegno&, int16_t t) {
    Chiamate().push_back("gruppi " + std::to_string(t));
  };
  c.AssegnaGruppiRibaltamento = [](Sessione&, StatoDisegno&) { Chiamate().push_back("assegna"); };
  c.CaricaOrtogonaliCirc = [](Sessione&, StatoDisegno&) { Chiamate().push_back("ortogonali circ"); };
  // Also logs the centre of masses: 5.5 proves that the centres of group 35, under combination 5,
  // were loaded before this call.
  c.CaricaComplanariTaglioDM87 = [](Sessione&, StatoDisegno& d, bool rigido) {
    Chiamate().push_back(std::string("taglio 87 ") + (rigido ? "rigido" : "deformabile") + " " +
                         std::to_string(d.RisultatiPiani(1).CentroMasseX));
  };
  c.CaricaComplanariPressoflessioneCirc = [](Sessione&, StatoDisegno&, bool rigido) {
    Chiamate().push_back(std::string("pressoflessione circ ") + (rigido ? "rigido" : "deformabile"));
  };
  // Valore0 tells whether the floor summary was loaded first: 2.500000 from group 13 if it was,
  // 0.000000 from the emptied record if not. The six decimals come from std::to_string.
  c.CaricaRisultatiPor = [](Sessione&, StatoDisegno& d, bool porFlex, bool spostamenti) {
    Chiamate().push_back(std::string(porFlex ? "porflex" : "por") + (spostamenti ? " spostamenti" : "") + " " +
                         std::to_string(d.RisultatiPiani(1).Valore0));
  };
  c.CaricaVerificaVeT = [](Sessione&, StatoDisegno&) { Chiamate().push_back("vet"); };
  c.CaricaMuraturaArmata = [](Sessione&, StatoDisegno&, int16_t t) { Chiamate().push_back("armata " + std::to_string(t)); };
  c.CaricaForzePiano = [](Sessione&, StatoDisegno&, int16_t t) { Chiamate().push_back("forze " + std::to_string(t)); };
  c.CaricaConfrontoStatoAttuale = [](Sessione&, StatoDisegno&, int16_t t) {
    Chiamate().push_back("confronto " + std::to_string(t));
  };
  c.CaricaDominioResistenza = [](Sessione&, StatoDisegno&, int16_t t) { Chiamate().push_back("dominio " + std::to_string(t)); };
  c.CaricaInterventiEsperto = [](Sessione&, StatoDisegno&) { Chiamate().push_back("esperto"); };
  return r;
}

TEST_F(Caricatori, CaricatoriPerTipo) {
  ScriviGruppo13(false);
  ScriviGruppo35(1);
  ScriviGruppo35(2);
  const Disegnatori registro = RegistroDiProva();
  d.Registro = &registro;
  s.PianoGrafica2D = 1;
  struct Caso {
    int16_t tipo;
    bool senzaMuratura;
    std::vector<std::string> attese;
  };
  // The masonry flag of the drawn floor can change the loader: without masonry, 81 and 24 fall
  // back to the Por results and the summary is not read. Type 85 without masonry still reads the
  // summary and adds its own loader after Por. Types 28 and 40 call none of the stubs.
  const std::vector<Caso> casi = {
      {1, false, {"tensioni"}},
      {3, false, {"fondazioni"}},
      {11, false, {"fondazioni", "fondazioni sismica"}},
      {12, false, {"gruppi 12", "assegna"}},
      {51, false, {"taglio 87 rigido 5.500000"}},
      {81, false, {"taglio 87 deformabile 5.500000"}},
      {81, true, {"por 0.000000"}},
      {65, false, {"pressoflessione circ rigido"}},
      {23, false, {"pressoflessione circ deformabile"}},
      {31, false, {"por spostamenti 2.500000", "ortogonali circ"}},
      {84, false, {"porflex spostamenti 2.500000"}},
      {24, false, {"vet"}},
      {24, true, {"por 0.000000"}},
      {85, true, {"por 2.500000", "armata 85"}},
      {45, false, {"forze 45", "confronto 45"}},
      {49, false, {"forze 49"}},
      {59, false, {"dominio 59"}},
      {86, false, {"esperto"}},
      {28, false, {}},
      {40, false, {}},
  };
  for (const Caso& c : casi) {
    // Each case starts from a cleared log, combination 0 and an empty floor record; a 2.5 or 5.5
    // left by the case before would pass for one just loaded.
    Chiamate().clear();
    m().Piani(1).SenzaMuratura = c.senzaMuratura;
    s.Disegno.EffettiAzioniOrtogonali = true;
    s.Disegno.CombinazioneCarico = 0;
    d.RisultatiPiani(1) = {};
    int16_t tipo = c.tipo;
    CaricaRisultatiTipo(s, d, tipo);
    EXPECT_EQ(Chiamate(), c.attese) << c.tipo;
  }
  // Out of plane only with the option: type 36 without it reads the PorFlex results alone.
  Chiamate().clear();
  s.Disegno.EffettiAzioniOrtogonali = false;
  int16_t tipo = 36;
  CaricaRisultatiTipo(s, d, tipo);
  EXPECT_EQ(Chiamate(), (std::vector<std::string>{"porflex spostamenti 2.500000"}));
}

// Records outlive a change of drawing type: type 40 calls no result loader, so after the redraw
// the values left by type 1 must still be there.
TEST_F(Caricatori, IRecordDuranoFraDisegniEFraModifiche) {
  t.VerificheSolo({1});
  Disegnatori soloRiepilogo = DisegnatoriRegistrati();  // type 1 reads group 13 alone
  // A loader left null is skipped, so the drawing succeeds with group 13 as its only input.
  soloRiepilogo.Caricatori.CaricaTensioniCompressione = nullptr;
  d.Registro = &soloRiepilogo;
  ScriviGruppo13(false);
  s.Disegno.TipoDisegno2D = 1;
  d.RiadattaVista = true;
  AggiornaVista(s, d);
  ASSERT_EQ(s.UltimoCodiceMostrato, 0);
  EXPECT_FLOAT_EQ(d.RisultatiPiani(1).Valore0, 2.5f);
  d.DisegnoPareti(1).Valore = 1.75f;  // as the type-1 loader leaves it

  s.Disegno.TipoDisegno2D = 40;
  AggiornaVista(s, d);
  EXPECT_FLOAT_EQ(d.RisultatiPiani(1).Valore0, 2.5f);
  EXPECT_FLOAT_EQ(d.DisegnoPareti(1).Valore, 1.75f);
  // The redraw has to shrink the wall records to the one wall left and keep its value, not rebuild
  // the array empty.
  EliminaParete(m(), 2);
  AggiornaVista(s, d);
  ASSERT_EQ(d.DisegnoPareti.Conteggio(), 1);
  EXPECT_FLOAT_EQ(d.DisegnoPareti(1).Valore, 1.75f);
  EXPECT_EQ(s.UltimoCodiceMostrato, 0);
}

// A failed read does not leave AggiornaVista as an exception: it ends as the shown code -1016,
// with CodiceMessaggio back at 0. The summary is filled floor by floor, so a floor beyond the
// damage keeps its old value.
TEST_F(Caricatori, UnGruppoMancanteOGuastoFinisceIn1016) {
  t.VerificheSolo({1});
  Disegnatori soloRiepilogo = DisegnatoriRegistrati();
  soloRiepilogo.Caricatori.CaricaTensioniCompressione = nullptr;
  d.Registro = &soloRiepilogo;
  s.Disegno.TipoDisegno2D = 1;
  d.RisultatiPiani.Ridimensiona(2);
  d.RisultatiPiani(2).Valore0 = 9;  // the floor after the damage
  const std::string percorso = ComponiPercorsoGruppo(s, "13", -1);
  // Names in the groups folder, taken before and after the redraw: a failed read must neither
  // create nor delete a file there.
  const auto elenco = [&] {
    std::vector<std::string> nomi;
    for (const auto& f : std::filesystem::directory_iterator(CartellaGruppi(s))) nomi.push_back(f.path().filename());
    return nomi;
  };
  ScriviGruppo13(false);
  const std::string buono = LeggiByte(percorso);
  // An empty file, one cut off halfway and one with a letter among its numbers; all three have to
  // end in the same code.
  const std::string guasti[] = {"", buono.substr(0, buono.size() / 2), "GRUPPO 13\r\n0,1\r\n1,2,x\r\n"};
  for (const std::string& guasto : guasti) {
    ScriviByte(percorso, guasto);
    const auto prima = elenco();
    // Reset on each turn, so that the -1016 below comes from this redraw and not from the one
    // before.
    s.UltimoCodiceMostrato = 0;
    d.RiadattaVista = true;
    AggiornaVista(s, d);
    EXPECT_EQ(s.UltimoCodiceMostrato, -1016);
    EXPECT_EQ(s.CodiceMessaggio, 0);
    EXPECT_FLOAT_EQ(d.RisultatiPiani(2).Valore0, 9);
    EXPECT_EQ(elenco(), prima);
  }
  std::filesystem::remove(percorso);
  d.RiadattaVista = true;
  AggiornaVista(s, d);
  EXPECT_EQ(s.UltimoCodiceMostrato, -1016);
}

}  // namespace
}  // namespace rasolt::test
