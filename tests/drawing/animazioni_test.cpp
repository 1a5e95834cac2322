/*
 * Steps the animations of the 2D and 3D windows by hand and checks the values they leave in the
 * shared session and drawing state. ScegliAnimazione starts an item, stops it when the same item
 * is chosen again, or refuses it with a message; PassoAnimazione then advances it by one tick.
 * Each window has its own Animazione object, but both work on the same state, including the flag
 * that tells whether one is running. The cases cover wrap-around at the limits, refusals by
 * drawing type, and what is restored on stopping.
 */
#include "drawing/animazioni.h"

#include <gtest/gtest.h>

#include <vector>

#include "drawing/disegno_prova.h"
#include "model/edificio_prova.h"
#include "model/geometria.h"
#include "platform/numeri.h"

namespace rasolt::test {
namespace {

// No timer is involved: a tick is one direct call of PassoAnimazione, so the sequences are exact
// and the intervals are checked only as numbers.
class AnimazioniTest : public ProvaDisegno {
 protected:
  Animazione a2{kFinestra2D};
  Animazione a3{kFinestra3D};

  // The values a getter gives after each of n ticks.
  template <class F>
  std::vector<int> Passi(Animazione& a, int n, F valore) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) {
      PassoAnimazione(s, d, a);
      v.push_back(valore());
    }
    return v;
  }
};

TEST_F(AnimazioniTest, PianiDaDueSuTrePiani) {
  s.Disegno.TipoDisegno2D = 41;
  PreparaEdificio(s.modello, 3);
  s.PianoGrafica2D = 2;
  ASSERT_EQ(ScegliAnimazione(s, d, a2, Animazione2DPiani), EsitoAnimazione::Avviata);
  EXPECT_TRUE(d.AnimazioneInCorso);
  EXPECT_EQ(IntervalloAnimazione(kFinestra2D, Animazione2DPiani), 1500);
  // Floors run from 1 to 3 and wrap to 1, never to 0: from floor 2 the ticks give 3, 1, 2, 3.
  EXPECT_EQ(Passi(a2, 4, [&] { return s.PianoGrafica2D; }), (std::vector<int>{3, 1, 2, 3}));
  // The same item again stops it; the floor reached stays.
  EXPECT_EQ(ScegliAnimazione(s, d, a2, Animazione2DPiani), EsitoAnimazione::Fermata);
  EXPECT_FALSE(d.AnimazioneInCorso);
  EXPECT_EQ(s.PianoGrafica2D, 3);
}

TEST_F(AnimazioniTest, StatiLimiteDopoIlQuartoIlPrimo) {
  s.Disegno.TipoDisegno2D = 17;
  // The options count from 0, so index 4 is the last one and the next two ticks give 0 and 1.
  ImpostaGruppo(s.Disegno.OpzioniStatoLimite, 4);
  ASSERT_EQ(ScegliAnimazione(s, d, a2, Animazione2DStatiLimite), EsitoAnimazione::Avviata);
  PassoAnimazione(s, d, a2);
  EXPECT_EQ(OpzioneImpostata(s.Disegno.OpzioniStatoLimite), 0);
  PassoAnimazione(s, d, a2);
  EXPECT_EQ(OpzioneImpostata(s.Disegno.OpzioniStatoLimite), 1);
}

TEST_F(AnimazioniTest, VistaElevazioneRotazioneEsplosione) {
  s.Disegno.TipoDisegno3D = 41;
  d.AltezzaVista3D = 12;
  ASSERT_EQ(ScegliAnimazione(s, d, a3, Animazione3DElevazione), EsitoAnimazione::Avviata);
  // The height climbs by 5: 20 at index 0, 20 + 36 × 5 = 200 at index 36, then it restarts from 5.
  // The start of 12 is off that grid, and the first tick lands on 20 rather than 17.
  std::vector<int> v = Passi(a3, 39, [&] { return static_cast<int>(d.AltezzaVista3D); });
  EXPECT_EQ(v.front(), 20);
  EXPECT_EQ(v[36], 200);
  EXPECT_EQ(v[37], 5);
  EXPECT_EQ(v[38], 10);

  d.AngoloVista3D = static_cast<float>(ConvertiInRadianti(358));
  ASSERT_EQ(ScegliAnimazione(s, d, a3, Animazione3DRotazione), EsitoAnimazione::Avviata);
  EXPECT_EQ(IntervalloAnimazione(kFinestra3D, Animazione3DRotazione), 100);
  // The angle is kept in radians as a float, so it is rounded back to whole degrees before
  // comparing; plain truncation could lose a degree. 360 comes out as 0.
  EXPECT_EQ(Passi(a3, 3, [&] { return static_cast<int>(CInt(ConvertiInGradi(d.AngoloVista3D))); }),
            (std::vector<int>{359, 0, 1}));

  d.Esploso3D = 185;
  ASSERT_EQ(ScegliAnimazione(s, d, a3, Animazione3DEsplosione), EsitoAnimazione::Avviata);
  // Steps of 10 up to 200, then 0. The start of 185 is off the grid and the first tick gives 200,
  // not 195.
  EXPECT_EQ(Passi(a3, 3, [&] { return static_cast<int>(d.Esploso3D); }), (std::vector<int>{200, 0, 10}));

  d.DistanzaVista3D = 200;
  ASSERT_EQ(ScegliAnimazione(s, d, a3, Animazione3DAllontanamento), EsitoAnimazione::Avviata);
  // Already at 200, the distance restarts from 50 and grows by 5; unlike the explosion, it does
  // not go down to 0.
  EXPECT_EQ(Passi(a3, 2, [&] { return static_cast<int>(d.DistanzaVista3D); }), (std::vector<int>{50, 55}));
}

TEST_F(AnimazioniTest, Cinematismo) {
  s.Disegno.TipoDisegno3D = 41;
  d.ModalitaCinematismo = false;
  EXPECT_EQ(ScegliAnimazione(s, d, a3, Animazione3DCinematismo), EsitoAnimazione::Rifiutata);
  EXPECT_EQ(s.UltimoCodiceMostrato, -200);

  // After a limit-state animation the mechanism runs, not the limit states.
  s.Disegno.TipoDisegno3D = 17;
  ImpostaGruppo(s.Disegno.OpzioniStatoLimite, 2);
  // Left running on purpose: choosing a different item on the same object must replace it and
  // report a start, not a stop.
  ASSERT_EQ(ScegliAnimazione(s, d, a3, Animazione3DStatiLimite), EsitoAnimazione::Avviata);
  d.ModalitaCinematismo = true;
  ASSERT_EQ(ScegliAnimazione(s, d, a3, Animazione3DCinematismo), EsitoAnimazione::Avviata);
  EXPECT_EQ(d.AmpiezzaCinematismo, 20);
  std::vector<int> ampiezze, visibili;
  for (int i = 0; i < 11; ++i) {
    PassoAnimazione(s, d, a3);
    ampiezze.push_back(d.AmpiezzaCinematismo);
    visibili.push_back(d.MostraCinematismi);
  }
  // The amplitude falls by 2 per tick from 20 to 2, then one tick at 22 hides the mechanism, and
  // the next shows it again at 20. The cycle is therefore 11 ticks long.
  EXPECT_EQ(ampiezze, (std::vector<int>{18, 16, 14, 12, 10, 8, 6, 4, 2, 22, 20}));
  EXPECT_EQ(visibili, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1}));
  // Eleven ticks have left the limit state at 2, which shows that the replaced animation no longer
  // advances.
  EXPECT_EQ(OpzioneImpostata(s.Disegno.OpzioniStatoLimite), 2);
  EXPECT_EQ(ScegliAnimazione(s, d, a3, Animazione3DCinematismo), EsitoAnimazione::Fermata);
  EXPECT_FALSE(d.MostraCinematismi);
  // Stopping sets a small fixed amplitude instead of keeping the 20 reached by the last tick.
  EXPECT_EQ(d.AmpiezzaCinematismo, 2);
}

TEST_F(AnimazioniTest, RifiutiPerTipo) {
  struct Caso {
    int16_t finestra, tipo, voce;
    bool ammessa;
  };
  s.Disegno.OpzioniDisegno(24) = true;
  s.Disegno.OpzioniDisegno(31) = true;
  // The answer depends on the window as well as the type: type 11 admits Verso in 2D and refuses
  // it in 3D.
  const Caso casi[] = {
      {kFinestra2D, 41, Animazione2DAllineamenti, true},  {kFinestra2D, 30, Animazione2DAllineamenti, false},
      {kFinestra2D, 5, Animazione2DDirezioni, false},     {kFinestra2D, 17, Animazione2DDirezioni, true},
      {kFinestra2D, 11, Animazione2DVerso, true},         {kFinestra2D, 17, Animazione2DVerso, false},
      {kFinestra2D, 42, Animazione2DPiani, false},        {kFinestra2D, 29, Animazione2DDirezioneSismica, true},
      {kFinestra2D, 28, Animazione2DStatiLimite, false},  {kFinestra3D, 28, Animazione3DRotazione, true},
      {kFinestra3D, 55, Animazione3DAllineamenti, false}, {kFinestra3D, 11, Animazione3DVerso, false},
      {kFinestra3D, 35, Animazione3DVerso, true},         {kFinestra3D, 40, Animazione3DDirezioni, false},
  };
  for (const Caso& c : casi) {
    (c.finestra == kFinestra3D ? s.Disegno.TipoDisegno3D : s.Disegno.TipoDisegno2D) = c.tipo;
    EXPECT_EQ(AnimazioneAmmessa(s, d, c.finestra, c.voce), c.ammessa) << c.finestra << " " << c.tipo << " " << c.voce;
  }
  // Without the fill every type refuses the alignments.
  s.Disegno.OpzioniDisegno(24) = false;
  // The table above admits this same type and item, so the refusal can only come from the option
  // just switched off.
  s.Disegno.TipoDisegno2D = 41;
  EXPECT_FALSE(AnimazioneAmmessa(s, d, kFinestra2D, Animazione2DAllineamenti));
}

TEST_F(AnimazioniTest, UnRifiutoNonLasciaIlCodiceEFermaLAnimazione) {
  s.Disegno.TipoDisegno2D = 41;
  PreparaEdificio(s.modello, 2);
  ASSERT_EQ(ScegliAnimazione(s, d, a2, Animazione2DPiani), EsitoAnimazione::Avviata);
  // A refused item does not leave the previous one running: the floor animation stops, both in its
  // own object and in the shared flag.
  EXPECT_EQ(ScegliAnimazione(s, d, a2, Animazione2DVerso), EsitoAnimazione::Rifiutata);
  EXPECT_EQ(s.UltimoCodiceMostrato, -200);
  EXPECT_EQ(s.CodiceMessaggio, 0);
  EXPECT_FALSE(d.AnimazioneInCorso);
  EXPECT_FALSE(a2.InCorso());
}

TEST_F(AnimazioniTest, AllineamentiConBandiereDegliElementi) {
  Modello& m = s.modello;
  // Two walls share 1X and the added one is on 1Y, so each alignment leaves at least one wall
  // outside it.
  m.Pareti(1).Allineamento = m.Pareti(2).Allineamento = "1X";
  AggiungiParete(m, 1, {"1Y", 0, 5, 0.3f, 5, 0, "M"});
  s.Disegno.OpzioniDisegno(31) = true;
  s.Disegno.TipoDisegno3D = 41;
  d.Finestra3D.Didascalia = "Grafica 3D";
  ASSERT_EQ(ScegliAnimazione(s, d, a3, Animazione3DAllineamenti), EsitoAnimazione::Avviata);
  EXPECT_TRUE(d.AnimazioneAllineamenti3D);
  EXPECT_EQ(d.Finestra3D.PrefissoTitolo, "Grafica 3D");
  ASSERT_GE(m.NumAllineamenti(), 2);
  std::vector<std::string> nomi;
  // One tick more than there are alignments: with two, the third tick shows the same title as the
  // first.
  for (int i = 0; i < m.NumAllineamenti() + 1; ++i) {
    PassoAnimazione(s, d, a3);
    nomi.push_back(d.Finestra3D.PrefissoTitolo);
    const std::string& nome = m.Allineamenti(d.AllineamentoAnimato).Nome;
    // The flag reads the opposite of its name: it is true for the walls that are not on the
    // animated alignment.
    for (int w = 1; w <= m.NumPareti(); ++w) EXPECT_EQ(d.ParetiAllineamentoAnimato(w), m.Pareti(w).Allineamento != nome);
  }
  EXPECT_EQ(nomi.front(), nomi.back());  // round the table and back to the first
  // The return value tells whether something was running: true here, false for the second stop
  // below, which finds nothing to do.
  EXPECT_TRUE(FermaAnimazione(s, d, a3));
  EXPECT_FALSE(d.AnimazioneAllineamenti3D);
  EXPECT_EQ(d.AllineamentoAnimato, 0);
  EXPECT_EQ(d.Finestra3D.PrefissoTitolo, "");
  EXPECT_FALSE(FermaAnimazione(s, d, a3));
}

}  // namespace
}  // namespace rasolt::test
