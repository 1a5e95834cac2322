/*
 * The tests drive the 3D view through its step buttons, text boxes, key filter, mouse wheel,
 * rotation and elevation switch, and check the angle, height, distance and explosion these leave
 * in d. Buttons and wheel agree on the step table tested first, while typed values are checked
 * against the range of their box. The elevation view locks the height but leaves the explosion
 * free. Switching to it stores the current view in a ControlliVista3D, so the same object must be
 * passed again to get that view back.
 */
#include "drawing/controlli_vista3d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing/aggiornamento.h"
#include "drawing/caricatori.h"
#include "drawing/disegno_prova.h"
#include "drawing/proiezione3d.h"
#include "model/edificio_prova.h"
#include "model/geometria.h"

namespace rasolt::test {
namespace {

class ControlliVista3DTest : public ProvaDisegno {
 protected:
  // The state keeps the angle in radians as a float, while boxes and steps work in degrees, so the
  // checks on it allow a small tolerance.
  double Gradi() const { return ConvertiInGradi(d.AngoloVista3D); }
};

// A step lands on a multiple of 5. The angle wraps, 355 up to 0, and so does the explosion, 200 up
// to 0 and 5 down to 200; height and distance stop at their limits. Height moves further when it
// heads for zero from between two multiples: 12 down gives 5, where the angle gives 10.
TEST(PassoSuGiuTest, TabellaDeiPassi) {
  struct Caso {
    int16_t casella, v;
    bool su;
    int16_t atteso;
  };
  const Caso casi[] = {
      {CasellaAngolo, 355, true, 0},      {CasellaAngolo, 0, false, 355},    {CasellaAngolo, 12, true, 15},
      {CasellaAngolo, 12, false, 10},     {CasellaAngolo, 15, false, 10},    {CasellaAngolo, 15, true, 20},
      {CasellaAltezza, 198, true, 200},   {CasellaAltezza, -198, false, -200}, {CasellaAltezza, -12, true, -5},
      {CasellaAltezza, 12, false, 5},     {CasellaAltezza, -10, false, -15}, {CasellaDistanza, 52, false, 50},
      {CasellaDistanza, 200, true, 200},  {CasellaDistanza, 57, false, 55},  {CasellaDistanza, 100, false, 95},
      {CasellaEsploso, 200, true, 0},     {CasellaEsploso, 5, false, 200},   {CasellaEsploso, 35, true, 40},
      {CasellaEsploso, 35, false, 30},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(PassoSuGiu(c.casella, c.v, c.su), c.atteso) << c.casella << " " << c.v << " " << c.su;
}

// The return value tells whether the step was taken; a refused step leaves the text as it was. The
// text is both input and output, because the step starts from what the box shows and writes the
// new value there.
TEST_F(ControlliVista3DTest, SuGiuSecondoLoStato) {
  std::string testo = "5";
  d.VistaGlobale3D = false;
  // Outside the global view this step down from 5, which the table would turn into 200, is
  // refused, while the step up to 10 goes through.
  EXPECT_FALSE(SuGiuVista(s, d, CasellaEsploso, false, testo));
  EXPECT_EQ(testo, "5");
  EXPECT_TRUE(SuGiuVista(s, d, CasellaEsploso, true, testo));
  EXPECT_EQ(testo, "10");
  EXPECT_EQ(d.Esploso3D, 10);

  d.VistaProspetto = true;
  testo = "50";
  EXPECT_FALSE(SuGiuVista(s, d, CasellaAltezza, true, testo));
  EXPECT_TRUE(SuGiuVista(s, d, CasellaEsploso, true, testo));
  d.VistaProspetto = false;
  // A running animation blocks even the explosion, which the elevation view had allowed.
  d.AnimazioneInCorso = true;
  EXPECT_FALSE(SuGiuVista(s, d, CasellaEsploso, true, testo));
  d.AnimazioneInCorso = false;

  testo = "12";
  EXPECT_TRUE(SuGiuVista(s, d, CasellaAngolo, true, testo));
  EXPECT_EQ(testo, "15");
  EXPECT_NEAR(Gradi(), 15, 1e-4);
  // A new angle also ends the optimised state of the window.
  EXPECT_FALSE(d.Finestra3D.Ottimizzato);
}

// Enter and leaving a box both apply a valid value, and a refused one leaves the state alone. They
// differ in the text they return: Enter hands back what was typed, while leaving the height box
// returns the stored height.
TEST_F(ControlliVista3DTest, CaselleInvioUscitaEsc) {
  d.AngoloVista3D = static_cast<float>(ConvertiInRadianti(315));
  d.AltezzaVista3D = 50;
  d.DistanzaVista3D = 100;

  EsitoCasellaVista e = InvioCasellaVista(d, CasellaAngolo, "400");
  EXPECT_TRUE(e.accettato);
  // An angle past a full turn is reduced instead of refused: 400 - 360 = 40, which also becomes
  // the text.
  EXPECT_EQ(e.testo, "40");
  EXPECT_NEAR(Gradi(), 40, 1e-4);
  // Leaving with the same angle changes nothing and keeps the text typed.
  e = UscitaCasellaVista(d, CasellaAngolo, "400");
  EXPECT_FALSE(e.accettato);

  // Zero is below the range of the distance, so the stored 100 stays.
  e = UscitaCasellaVista(d, CasellaDistanza, "0");
  EXPECT_FALSE(e.accettato);
  EXPECT_EQ(e.testo, "0");
  EXPECT_EQ(d.DistanzaVista3D, 100);

  e = InvioCasellaVista(d, CasellaAltezza, "250");
  EXPECT_FALSE(e.accettato);
  EXPECT_EQ(e.testo, "250");
  EXPECT_EQ(d.AltezzaVista3D, 50);
  // Leaving the height box always shows the height.
  e = UscitaCasellaVista(d, CasellaAltezza, "250");
  EXPECT_FALSE(e.accettato);
  EXPECT_EQ(e.testo, "50");
  e = UscitaCasellaVista(d, CasellaAltezza, "-20");
  EXPECT_TRUE(e.accettato);
  EXPECT_EQ(d.AltezzaVista3D, -20);

  // The upper limit 200 is included and 201 is the first value refused.
  EXPECT_TRUE(InvioCasellaVista(d, CasellaEsploso, "200").accettato);
  EXPECT_FALSE(InvioCasellaVista(d, CasellaEsploso, "201").accettato);
  EXPECT_EQ(d.Esploso3D, 200);
  // A pasted number too long for a Long is out of range, not an overflow.
  EXPECT_FALSE(InvioCasellaVista(d, CasellaDistanza, "99999999999999").accettato);

  EXPECT_EQ(TestoCasellaVista(d, CasellaAngolo), "40");
  EXPECT_EQ(TestoCasellaVista(d, CasellaAltezza), "-20");
}

// The third argument is the length of the text already there: the angle box takes three characters
// and the height box four, which leaves room for a minus sign that only the height accepts of the
// two. The last argument lets a digit into a full box.
TEST(TastiCasellaVistaTest, CifreLunghezzaESegno) {
  EXPECT_TRUE(TastoCasellaVista(CasellaAngolo, '7', 2, false));
  EXPECT_FALSE(TastoCasellaVista(CasellaAngolo, '7', 3, false));
  EXPECT_TRUE(TastoCasellaVista(CasellaAngolo, '7', 3, true));
  EXPECT_FALSE(TastoCasellaVista(CasellaAngolo, '-', 0, false));
  EXPECT_TRUE(TastoCasellaVista(CasellaAltezza, '-', 3, false));
  EXPECT_FALSE(TastoCasellaVista(CasellaAltezza, '1', 4, false));
  EXPECT_FALSE(TastoCasellaVista(CasellaEsploso, 'a', 0, false));
}

TEST_F(ControlliVista3DTest, LaRotazioneTieneFermoIlBaricentro) {
  s.Disegno.TipoDisegno3D = 41;
  // The view has to be drawn once first, because the drawing sets the scale that the screen
  // positions below are computed with.
  Mostra3D(s, d);
  ASSERT_NE(d.ScalaCorrente, 0);
  d.Finestra3D.Ottimizzato = false;
  const Piano& p = s.modello.Piani(1);
  const CentriPiano c = CalcolaRigidezzePareti(s, d, p.PrimaParete, p.UltimaParete);
  // Gives the floor's centre of stiffness as a position relative to the window's origin. The
  // rotation may move both projection and origin, so the projected point alone would not show
  // whether the centre stays still on the screen.
  const auto schermo = [&] {
    Punto q;
    EXPECT_TRUE(ProiettaPunto3D(d, {c.G.X, c.G.Y, 0}, q));
    return Punto{q.X * d.ScalaCorrente - t.p3.ScaleLeft(), q.Y * d.ScalaCorrente - t.p3.ScaleTop()};
  };
  const Punto prima = schermo();
  RuotaVista3D(s, d, 200);
  const Punto dopo = schermo();
  EXPECT_NEAR(dopo.X, prima.X, 0.5);
  EXPECT_NEAR(dopo.Y, prima.Y, 0.5);
  // The centre is held still by making it the point the view aims at.
  EXPECT_NEAR(d.PuntoMira3D.X, c.G.X, 1e-4);
  EXPECT_NEAR(Gradi(), 200, 1e-4);
}

// The third argument selects the value, 4 for the angle, 8 for the height and 12 for the distance,
// and the sign of the fourth gives the direction. The result names the box whose value changed, or
// is 0 when nothing was done.
TEST_F(ControlliVista3DTest, Rotella) {
  d.AngoloVista3D = static_cast<float>(ConvertiInRadianti(12));
  d.AltezzaVista3D = 12;
  d.DistanzaVista3D = 52;
  EXPECT_EQ(RotellaVista3D(s, d, 4, 1), CasellaAngolo);
  EXPECT_NEAR(Gradi(), 15, 1e-4);
  EXPECT_EQ(RotellaVista3D(s, d, 8, -1), CasellaAltezza);
  EXPECT_EQ(d.AltezzaVista3D, 5);
  EXPECT_EQ(RotellaVista3D(s, d, 12, -1), CasellaDistanza);
  EXPECT_EQ(d.DistanzaVista3D, 50);
  EXPECT_EQ(RotellaVista3D(s, d, 1, 1), 0);  // another key held
  d.VistaProspetto = true;
  EXPECT_EQ(RotellaVista3D(s, d, 8, 1), 0);
  EXPECT_EQ(d.AltezzaVista3D, 5);
}

TEST_F(ControlliVista3DTest, ProspettoSullAllineamentoDellaParete) {
  Modello& m = s.modello;
  AggiungiParete(m, 1, {"1Y", 0, 5, 0.3f, 5, 30, "M"});
  m.Pareti(1).Angolo = 30;
  AggiungiFondazione(m, {"1Y", 0, 5, 1, 5});
  // All walls start visible and the foundation hidden, so each change made by the switch can be
  // told from the starting state.
  for (Parete& p : m.Pareti) p.Disegnato = true;
  m.Fondazioni(1).Disegnato = false;
  s.PianoPareti = 1;
  d.PareteCorrente = 1;
  s.Disegno.TipoDisegno3D = 41;
  ControlliVista3D c;
  d.AngoloVista3D = static_cast<float>(ConvertiInRadianti(315));
  d.AltezzaVista3D = 50;
  d.DistanzaVista3D = 100;
  bool pareti = false, fondazioni = false;
  ASSERT_TRUE(CommutaProspetto(s, d, c, pareti, fondazioni));
  EXPECT_TRUE(d.VistaProspetto);
  EXPECT_NEAR(Gradi(), -60, 1e-4);  // "X1": 30° less 90°
  // With the eye this far away the perspective flattens practically into a parallel projection, as
  // an elevation needs.
  EXPECT_EQ(d.DistanzaVista3D, 1e10f);
  EXPECT_EQ(d.AltezzaVista3D, 0);
  EXPECT_EQ(d.Finestra3D.PrefissoTitolo, "X1");
  EXPECT_TRUE(m.Pareti(1).Disegnato && m.Pareti(2).Disegnato);
  EXPECT_FALSE(m.Pareti(3).Disegnato);
  EXPECT_FALSE(m.Fondazioni(1).Disegnato);
  // The two results report whether a visibility flag changed. Wall 3 was hidden, so the walls
  // report true; the foundation on "1Y" was hidden already, so the foundations report false.
  EXPECT_TRUE(pareti);
  EXPECT_FALSE(fondazioni);

  // The second call leaves the elevation and brings back the angle, distance and height that the
  // first one stored in c.
  ASSERT_TRUE(CommutaProspetto(s, d, c, pareti, fondazioni));
  EXPECT_FALSE(d.VistaProspetto);
  EXPECT_NEAR(Gradi(), 315, 1e-3);
  EXPECT_EQ(d.DistanzaVista3D, 100);
  EXPECT_EQ(d.AltezzaVista3D, 50);
  EXPECT_EQ(d.Finestra3D.PrefissoTitolo, "");
  EXPECT_FALSE(m.Pareti(3).Disegnato);  // the flags stay

  // On a Y alignment the wall's own angle.
  d.PareteCorrente = 3;
  ASSERT_TRUE(CommutaProspetto(s, d, c, pareti, fondazioni));
  EXPECT_NEAR(Gradi(), 30, 1e-4);
  // The foundation shares wall 3's alignment "1Y", so it goes from hidden to visible and the
  // foundations now report a change.
  EXPECT_TRUE(m.Fondazioni(1).Disegnato);
  EXPECT_TRUE(fondazioni);
}

// For these drawing types the switch shows message -200 and returns false without entering the
// elevation. The pending message code is back at 0 afterwards, so the message is not left waiting.
TEST_F(ControlliVista3DTest, ProspettoRifiutatoSuiDiagrammi) {
  ControlliVista3D c;
  bool pareti = false, fondazioni = false;
  for (int16_t tipo : {27, 28, 29, 32, 33, 34, 37}) {
    s.Disegno.TipoDisegno3D = tipo;
    EXPECT_FALSE(CommutaProspetto(s, d, c, pareti, fondazioni)) << tipo;
    EXPECT_EQ(s.UltimoCodiceMostrato, -200);
    EXPECT_EQ(s.CodiceMessaggio, 0);
    EXPECT_FALSE(d.VistaProspetto);
  }
}

TEST_F(ControlliVista3DTest, VistaStandard) {
  d.VistaProspetto = true;
  d.Esploso3D = 40;
  // The function gets only d and no stored view, so it leaves the elevation for fixed values and
  // not for the view that was there before.
  VistaStandard3D(d);
  EXPECT_NEAR(Gradi(), 315, 1e-3);
  EXPECT_EQ(d.AltezzaVista3D, 50);
  EXPECT_EQ(d.DistanzaVista3D, 100);
  EXPECT_EQ(d.Esploso3D, 0);
  EXPECT_FALSE(d.VistaProspetto);
}

}  // namespace
}  // namespace rasolt::test
