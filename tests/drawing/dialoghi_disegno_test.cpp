/*
 * Checks the logic behind the drawing dialogues without opening a window. The Prepara functions
 * turn the session and a drawing type into captions, enabled flags and the initial selection.
 * ConfermaSceltaTipoDisegno then applies a chosen option to the type passed to it, or reports a
 * code and leaves that type alone.
 */
#include "drawing/dialoghi_disegno.h"

#include <gtest/gtest.h>

#include "drawing/disegno_prova.h"
#include "model/file_gruppi.h"
#include "platform/cartelle.h"

namespace rasolt::test {
namespace {

class DialoghiDisegno : public ProvaDisegno {};

TEST_F(DialoghiDisegno, SceltaConIsoliRisultatiSismici) {
  // Only seismic checks are active, so the static options and their group labels must come out
  // disabled.
  t.VerificheSolo({11, 15, 20, 25, 26});
  s.modello.Edificio.MuraturaOrdinaria = true;
  const SceltaTipoDisegno c = PreparaSceltaTipoDisegno(s, d, 46);
  EXPECT_EQ(c.didascalia, " Tipo di disegno [Grafica 2D]");
  for (int k : {1, 3, 4, 6, 7, 8, 86}) EXPECT_FALSE(c.abilitata[k]) << k;
  for (int k : {11, 15, 20, 25, 26, 40, 87}) EXPECT_TRUE(c.abilitata[k]) << k;
  EXPECT_FALSE(c.etichette[0].abilitata);  // " ANALISI STATICA"
  EXPECT_FALSE(c.etichette[2].abilitata);
  EXPECT_TRUE(c.etichette[1].abilitata);
  EXPECT_TRUE(c.etichette[5].abilitata);
  EXPECT_TRUE(c.etichette[6].abilitata);
  EXPECT_FALSE(c.etichette[7].abilitata);
  EXPECT_TRUE(c.etichette[8].abilitata);
  EXPECT_EQ(c.etichette[8].testo, "Analisi Sismica C.A./ACCIAIO");
  EXPECT_EQ(c.selezionata, 15);  // type 46 derives from option 15

  // Static checks active but no static bundle beside the project: still disabled.
  t.VerificheSolo({1, 3, 4});
  // Option 86 comes on while the static options stay off, so it does not depend on the static
  // results.
  s.RisultatiEspertoNonValidi = false;
  const SceltaTipoDisegno statica = PreparaSceltaTipoDisegno(s, d, 1);
  EXPECT_FALSE(statica.abilitata[1]);
  EXPECT_FALSE(statica.etichette[0].abilitata);
  EXPECT_TRUE(statica.abilitata[86]);
}

TEST_F(DialoghiDisegno, RibaltamentoSenzaGruppi) {
  s.RisultatiStaticaNonValidi = false;
  // Passed to the confirmation and changed by it, so its value carries over from one call to the
  // next.
  int16_t tipo = 40;
  // No group file, then a damaged one, then one with no groups: -210, the type stays.
  for (const char* contenuto : {static_cast<const char*>(nullptr), "GRUPPO 18\r\nxyz\r\n", "GRUPPO 18\r\n-9999\r\n"}) {
    if (contenuto) {
      CreaCartella(CartellaGruppi(s));
      ScriviByte(ComponiPercorsoGruppo(s, "18", -1), contenuto);
    }
    // Cleared on each pass, otherwise a code left by the previous one would satisfy the check.
    s.UltimoCodiceMostrato = 0;
    ConfermaSceltaTipoDisegno(s, d, tipo, 4);
    EXPECT_EQ(s.UltimoCodiceMostrato, -210);
    EXPECT_EQ(tipo, 40);
  }
  // One group is enough for option 4 to be accepted. Moving from type 40 to 4 does not ask for the
  // view to be refitted.
  ScriviByte(ComponiPercorsoGruppo(s, "18", -1), "GRUPPO 18\r\n2\r\n");
  ConfermaSceltaTipoDisegno(s, d, tipo, 4);
  EXPECT_EQ(tipo, 4);
  EXPECT_FALSE(d.RiadattaVista);
  ConfermaSceltaTipoDisegno(s, d, tipo, 17);
  EXPECT_EQ(tipo, 17);
  // The same option 17 now leads to type 28, a curve: the result depends on this representation
  // option as well as on the choice.
  ImpostaGruppo(s.Disegno.OpzioniRappresentazione, 4);
  ConfermaSceltaTipoDisegno(s, d, tipo, 17);
  EXPECT_EQ(tipo, 28);
  EXPECT_TRUE(d.RiadattaVista);  // picture to curve
}

TEST_F(DialoghiDisegno, FinestraDeiParametri) {
  // Type 6 offers only combinations 0 to 3, so a stored 4 cannot be selected and the dialogue
  // falls back to 0. For type 17 below, entry 4 is disabled too and the selection becomes 5.
  s.Disegno.CombinazioneCarico = 4;
  SchedaParametriDisegno p = PreparaParametriDisegno(s, 6, kFinestra2D);
  EXPECT_EQ(p.didascalia, "Parametri di Disegno [Compress. D.M.'87 - 2D]");
  EXPECT_EQ(p.combinazione, 0);
  for (int i = 0; i <= 6; ++i) EXPECT_EQ(p.combinazioni[i].abilitata, i < 4) << i;
  EXPECT_EQ(p.direzioni[0], "X");
  EXPECT_EQ(p.grandezze[0], "Sforzo Normale N (kg)");

  // The direction labels follow this angle: 30° and, at right angles, 30 + 90 = 120°.
  s.ParametriCalcolo(12) = 30;
  p = PreparaParametriDisegno(s, 17, kFinestra3D);
  EXPECT_EQ(p.combinazione, 5);
  EXPECT_FALSE(p.combinazioni[4].abilitata);
  EXPECT_TRUE(p.combinazioni[6].abilitata);
  EXPECT_EQ(p.direzioni[0], "30°");
  EXPECT_EQ(p.direzioni[1], "120°");
  EXPECT_EQ(p.combinazioni[5].testo, "(1)   ( 1.4 G + 1.5 Q ) + S (Massimo carico)");

  p = PreparaParametriDisegno(s, 12, kFinestra2D);
  EXPECT_EQ(p.grandezze[2], "Coefficiente di Sicurezza");
  // The same entry loses the factors 1.4 and 1.5 here: its text depends on the drawing type.
  p = PreparaParametriDisegno(s, 49, kFinestra2D);
  EXPECT_EQ(p.combinazioni[5].testo, "(1)   ( G + Q ) + S (Massimo carico)");
  p = PreparaParametriDisegno(s, 11, kFinestra2D);
  EXPECT_EQ(p.direzioni[0], "+ Csi");
  p = PreparaParametriDisegno(s, 40, kFinestra2D);
  for (const VoceDialogo& v : p.combinazioni) EXPECT_FALSE(v.abilitata);
}

}  // namespace
}  // namespace rasolt::test
