/*
 * Exercises the logic behind the drawing-parameters dialog with no window open: box validation,
 * exclusions between options, the values proposed on opening and what a confirmation stores. The
 * fixture tests follow the dialog's own order. ApriParametriDisegno builds the proposed values
 * from the session and the active window, the test edits that copy, and ConfermaParametri writes
 * it back.
 */
#include "drawing/parametri_disegno.h"

#include <gtest/gtest.h>

#include "drawing/disegno_prova.h"

namespace rasolt::test {
namespace {

class ParametriDisegnoTest : public ProvaDisegno {};

TEST(CaselleParametroTest, ValidazioneConSegnale) {
  struct Caso {
    int16_t casella;
    const char* testo;
    int32_t ultimo, atteso;
    bool segnale;
  };
  // An out-of-range number goes to the nearest bound, not back to the last accepted value: in the
  // grid box "0" gives 1 and "5000" gives 1000. Empty text counts as too low, so it also gives 1
  // with the signal.
  const Caso casi[] = {
      {CasellaGriglia, "0", 50, 1, true},         {CasellaGriglia, "5000", 50, 1000, true},
      {CasellaGriglia, "", 50, 1, true},          {CasellaGriglia, "75", 50, 75, false},
      {CasellaRettificaPoligoni, "101", 5, 100, true}, {CasellaPercentualeZoom, "999", 10, 999, false},
      {CasellaAmplificazione, "10001", 50, 10000, true},
      // A value equal to the last accepted one is taken without a check.
      {CasellaAmplificazione, "0", 0, 0, false},
  };
  for (const Caso& c : casi) {
    // Starts opposite to the expected result, so the call has to write the flag in both
    // directions.
    bool segnale = !c.segnale;
    EXPECT_EQ(ValidaCasellaParametro(c.casella, c.testo, c.ultimo, segnale), c.atteso) << c.casella << " " << c.testo;
    EXPECT_EQ(segnale, c.segnale) << c.casella << " " << c.testo;
  }
  // The amplification box still takes a digit at 4 and refuses it at 5, which leaves room for the
  // five digits of its maximum, 10000.
  EXPECT_TRUE(TastoCasellaParametro(CasellaAmplificazione, '9', 4, false));
  EXPECT_FALSE(TastoCasellaParametro(CasellaAmplificazione, '9', 5, false));
  EXPECT_FALSE(TastoCasellaParametro(CasellaPercentualeZoom, '9', 3, false));
  EXPECT_FALSE(TastoCasellaParametro(CasellaGriglia, '-', 0, false));
}

TEST(OpzioniSchedaTest, EvidenziaSpecchiatoRiempimentoTolto) {
  ValoriParametriDisegno v;
  v.opzioni[24] = v.opzioni[31] = true;
  v.opzioni[26] = true;
  // The flag is set before the call because the function expects the state after the click; it
  // then copies 26 to its mirror 33, and the other way round below.
  CliccaOpzioneDisegno(v, 26);
  EXPECT_TRUE(v.opzioni[33]);
  v.opzioni[33] = false;
  CliccaOpzioneDisegno(v, 33);
  EXPECT_FALSE(v.opzioni[26]);
  v.opzioni[25] = true;
  CliccaOpzioneDisegno(v, 25);
  EXPECT_FALSE(v.opzioni[24]);
  EXPECT_TRUE(v.opzioni[31]);  // the 3D group is its own
  // Any click clears the fill of a monochrome group.
  v.opzioni[32] = true;
  CliccaOpzioneDisegno(v, 0);
  EXPECT_FALSE(v.opzioni[31]);

  // Tabs do not follow option numbers: 53 is on the first tab, while 20 is on the second.
  EXPECT_EQ(SchedaOpzioneDisegno(53), 0);
  EXPECT_EQ(SchedaOpzioneDisegno(20), 1);
  EXPECT_EQ(SchedaOpzioneDisegno(46), 2);
  EXPECT_EQ(SchedaOpzioneDisegno(54), 3);
}

TEST_F(ParametriDisegnoTest, AperturaSulTipoDellaFinestra) {
  s.Disegno.TipoDisegno2D = 7;
  s.Disegno.CombinazioneCarico = 5;
  s.Disegno.OpzioniDisegno(40) = true;
  d.FinestraGraficaAttiva = kFinestra2D;
  AperturaParametriDisegno a = ApriParametriDisegno(s, d);
  EXPECT_FALSE(a.scheda.combinazioni[5].abilitata);
  EXPECT_FALSE(a.scheda.combinazioni[6].abilitata);
  // The stored combination 5 is disabled for this drawing type, so the dialog proposes 0 instead.
  EXPECT_EQ(a.valori.combinazione, 0);
  EXPECT_EQ(s.Disegno.CombinazioneCarico, 5);  // nothing stored before OK
  EXPECT_TRUE(a.valori.opzioni[40]);
  EXPECT_EQ(a.valori.caselle[CasellaGriglia], s.Disegno.PassoGriglia);

  s.ParametriCalcolo(12) = 30;
  s.Disegno.TipoDisegno3D = 17;
  d.FinestraGraficaAttiva = kFinestra3D;
  a = ApriParametriDisegno(s, d);
  // The two directions are the angle in parameter 12 and its perpendicular: 30 and 30 + 90 = 120.
  EXPECT_EQ(a.scheda.direzioni[0], "30°");
  EXPECT_EQ(a.scheda.direzioni[1], "120°");
  // Type 11 replaces the angles with signed labels, although parameter 12 is still 30.
  s.Disegno.TipoDisegno3D = 11;
  a = ApriParametriDisegno(s, d);
  EXPECT_EQ(a.scheda.direzioni[0], "+ Csi");
  EXPECT_EQ(a.scheda.direzioni[1], "- Csi");
}

TEST_F(ParametriDisegnoTest, ConfermaMemorizzaTutto) {
  d.FinestraGraficaAttiva = kFinestra2D;
  s.Disegno.TipoDisegno2D = 41;
  AperturaParametriDisegno a = ApriParametriDisegno(s, d);
  // Cleared after the opening, so only the confirmation can raise it again.
  s.ProgettoModificato = false;
  // OK with nothing changed still marks the project modified.
  const OpzioniDisegnoProgetto prima = s.Disegno;
  ConfermaParametri(s, d, a.valori);
  EXPECT_TRUE(s.ProgettoModificato);
  EXPECT_EQ(s.Disegno.OpzioniDisegno, prima.OpzioniDisegno);
  EXPECT_EQ(s.Disegno.PassoGriglia, prima.PassoGriglia);

  ValoriParametriDisegno& v = a.valori;
  v.opzioni[12] = true;
  v.sfondo3D = {false, false, true};
  // Set directly, bypassing the box validation, to show that the confirmation limits the value
  // itself: 1000 is stored.
  v.caselle[CasellaGriglia] = 5000;
  v.caselle[CasellaPercentualeZoom] = 25;
  v.statoLimite = 3;
  v.direzioneX = false;
  v.combinazione = 6;
  v.disegnaDeformata = true;
  // Selects the second entry beforehand, so the confirmation has to move the choice back to the
  // first.
  s.Disegno.OpzioniOrtogonali(0) = false;
  s.Disegno.OpzioniOrtogonali(1) = true;
  ConfermaParametri(s, d, v);
  // A reference, so the checks after the next confirmation read the updated session.
  const OpzioniDisegnoProgetto& o = s.Disegno;
  EXPECT_TRUE(o.OpzioniDisegno(12));
  EXPECT_TRUE(o.OpzioniDisegno(60));
  EXPECT_FALSE(o.OpzioniDisegno(59));
  EXPECT_EQ(o.PassoGriglia, 1000);
  EXPECT_EQ(d.PercentualeZoom, 25);
  EXPECT_EQ(OpzioneImpostata(o.OpzioniStatoLimite), 3);
  EXPECT_FALSE(o.DirezioneSismicaX);
  EXPECT_EQ(o.CombinazioneCarico, 6);
  EXPECT_TRUE(o.DisegnaDeformata);
  // "Setti" is never stored.
  EXPECT_TRUE(o.OpzioniOrtogonali(0));
  EXPECT_FALSE(o.OpzioniOrtogonali(1));
  // No combination chosen leaves the stored one.
  v.combinazione = -1;
  ConfermaParametri(s, d, v);
  EXPECT_EQ(o.CombinazioneCarico, 6);
}

}  // namespace
}  // namespace rasolt::test
