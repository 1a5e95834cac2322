/*
 * Checks the exact text of the cells, titles and rows that report chapters are built from, and
 * which checks and floors a chapter covers. The formatting functions are compared directly with
 * literal strings, blanks included, since columns line up only while cell widths hold. The
 * LineeCapitolo tests go through a real file instead: RelazioneRtf writes header, body and
 * closing, Concludi ends it, and the bytes are read back from disk.
 */
#include "report/convenzioni_capitoli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "analysis/verifiche.h"
#include "platform/cartelle.h"
#include "supporto/controllo_rtf.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::LeggiByte;

TEST(CelleCapitoli, PrintItemsRoundHalvesToEvenWithTheirBlanks) {
  // The leading blank is the place of the sign, so -3 takes it over, and the trailing blank stays
  // in both cases. TestoSingolo and TestoIntero add neither.
  EXPECT_EQ(VoceLungo(2.5), " 2 ");
  EXPECT_EQ(VoceLungo(3.5), " 4 ");
  EXPECT_EQ(VoceLungo(-3), "-3 ");
  EXPECT_EQ(VoceSingolo(2.4f), " 2.4 ");
  EXPECT_EQ(VoceSingolo(-0.5f), "-0.5 ");
  EXPECT_EQ(TestoSingolo(1.0f / 3), "0.3333333");
  EXPECT_EQ(TestoIntero(12), "12");
  // FormatoFisso takes these values up, 0.05 to 0.1, whereas VoceLungo above takes 2.5 down to 2:
  // the two are not interchangeable.
  EXPECT_EQ(FormatoFisso(2.345, 2), "2.35");
  EXPECT_EQ(FormatoFisso(0.05, 1), "0.1");
  EXPECT_EQ(FormatoFisso(7, 3), "7.000");
}

TEST(CelleCapitoli, MaskCellsKeepTheirWidth) {
  // A value too wide for its mask becomes a dash centred in the mask's width: 123.46 needs six
  // characters and "##.##" has five.
  EXPECT_EQ(CellaMaschera(123.456f, "##.##"), "  -  ");
  EXPECT_EQ(CellaMaschera(-0.001f, "##.##"), "-0.00");
  // "-0.0" needs four characters and the mask has three. The minus sign counts even when the
  // digits shown are zero.
  EXPECT_EQ(CellaMaschera(-0.001f, "#.#"), " - ") << "a negative zero that does not fit";
  // The index is counted from the given first element: 12 - 10 + 1 = 3, right-aligned in the four
  // characters of the mask.
  EXPECT_EQ(CellaIndice(12, 10, " ###"), "   3");
}

TEST(CelleCapitoli, FailedAndReinforcedConcreteMarks) {
  const ParoleRtf P = ImpostaParoleRtf();
  // A marked cell closes the open RTF group, writes mark and text in a bold coloured one, then
  // reopens the plain group for what follows. The unmarked cell puts a blank where the mark would
  // go.
  EXPECT_EQ(CellaSegnata(P, SegnoElemento::Fallito, "  1"), "}{\\f11\\fs16\\b\\cf6 *  1}{\\f11\\fs16 ");
  EXPECT_EQ(CellaSegnata(P, SegnoElemento::CaAcciaio, "  2"), "}{\\f11\\fs16\\b\\cf2 c  2}{\\f11\\fs16 ");
  EXPECT_EQ(CellaSegnata(P, SegnoElemento::Nessuno, "  3"), "   3");
  // The mark column is as wide with a blank as with the mark: "  * " or four blanks.
  EXPECT_EQ(CelleCombinazione(P, SegnoElemento::Nessuno, "1"), "    | 1 |");
  // Of the two blanks after \fs16 the first only ends the control word and does not print, so the
  // line prints as "  * | 2 |", nine characters like the unmarked one.
  EXPECT_EQ(CelleCombinazione(P, SegnoElemento::Fallito, "2"),
            "  }{\\f11\\fs16\\b\\cf6 *}{\\f11\\fs16  | }{\\f11\\fs16\\b\\cf6 2}{\\f11\\fs16  |");

  struct Caso {
    bool fallito;
    int16_t codice;
    bool segnaCa;
    SegnoElemento atteso;
  };
  // Codes 2 and 4 give the reinforced concrete mark, which wins over a failure (true, 4), but only
  // while segnaCa is set: with it off, the failed element of code 3 is marked as failed.
  for (const Caso& c : {Caso{true, 1, true, SegnoElemento::Fallito}, Caso{false, 1, true, SegnoElemento::Nessuno},
                        Caso{false, 2, true, SegnoElemento::CaAcciaio}, Caso{true, 4, true, SegnoElemento::CaAcciaio},
                        Caso{true, 3, false, SegnoElemento::Fallito}, Caso{false, 5, true, SegnoElemento::Nessuno}})
    EXPECT_EQ(SegnoDi(c.fallito, c.codice, c.segnaCa), c.atteso) << c.codice;
}

TEST(CelleCapitoli, ChapterChecksFollowTheCheckMatrix) {
  struct Caso {
    int capitolo, verifica;
  };
  // Chapters 44, 24 and 38 have no check of their own and give 0.
  for (const Caso& c : {Caso{15, 1}, Caso{17, 3}, Caso{19, 5}, Caso{22, 8}, Caso{26, 9}, Caso{28, 11}, Caso{30, 12},
                        Caso{37, 19}, Caso{39, 20}, Caso{43, 24}, Caso{45, 25}, Caso{46, 26}, Caso{44, 0}, Caso{24, 0},
                        Caso{38, 0}})
    EXPECT_EQ(VerificaCapitolo(c.capitolo), c.verifica) << c.capitolo;
  EXPECT_EQ(LegendaCombinazione(5), "(1) St.Lim. D.M.16.1.1996: (1.4*G + 1.5*Q) + S [massimo carico]");
  EXPECT_EQ(LegendaCombinazione(4), "");
  EXPECT_EQ(NumeroCombinazione(6), 2);
  EXPECT_EQ(NumeroCombinazione(0), 1);
}

class LineeCapitolo : public ::testing::Test {
 protected:
  void SetUp() override {
    s().NomeProgetto = "Prova";
    CreaCartella(s().PercorsoOutput + "Prova");
  }
  Sessione& s() { return amb.s(); }
  std::string Percorso() { return s().PercorsoOutput + "Prova/c.rtf"; }
  test::Ambiente amb;
};

TEST_F(LineeCapitolo, TitleColourFollowsTheBuildingsCheck) {
  {
    RelazioneRtf r(s(), Percorso(), false);
    r.ScriviIntestazioneRtf();
    r.Riga();
    // The colour is worked out when the title is written, so one file can hold both outcomes:
    // plain while check 6 is met, \cf6 once it is not.
    s().VerificheEseguite(6) = true;
    ScriviTitolo(r, "TITOLO", ColoreTitolo(s(), 6));
    s().VerificheEseguite(6) = false;
    ScriviTitolo(r, "TITOLO", ColoreTitolo(s(), 6));
    r.ScriviChiusuraRtf();
    r.Concludi();
  }
  const auto righe = test::Righe(LeggiByte(Percorso()));
  EXPECT_EQ(righe[8], "\\par {\\f11\\fs16\\b TITOLO}");
  EXPECT_EQ(righe[9], "\\par {\\f11\\fs16\\b\\cf6 TITOLO}");
}

// A table written as the chapters write theirs passes the table check; one row a character
// short does not.
TEST_F(LineeCapitolo, ATableOfEqualLinesPassesTheTableCheck) {
  const auto scrivi = [&](bool corta) {
    RelazioneRtf r(s(), Percorso(), false);
    r.ScriviIntestazioneRtf();
    r.Riga();
    ScriviTitolo(r, "TABELLA");
    r.ScriviRigheVuote(1);
    // The lines are 15 characters wide: bar, 4, bar, 8, bar. The border takes the full 15 and the
    // rule 13, the width without the outer bars.
    ScriviRigaAperta(r, "| N. | Valore |");
    ScriviRegola(r, 13);
    for (int i = 1; i <= 3; ++i) {
      RigaTabella riga(r);
      // The usual value mask has eight characters and the other one six, so with corta set only
      // the third row ends before the rest.
      riga.Cella(CellaSegnata(r.P, i == 2 ? SegnoElemento::Fallito : SegnoElemento::Nessuno, CellaIndice(i, 1, "###")))
          .Ultima(CellaMaschera(i * 1.5f, corta && i == 3 ? "###.##" : " ####.##"));
    }
    ScriviBordo(r, 15);
    ScriviFine(r);
    r.ScriviChiusuraRtf();
    r.Concludi();
  };
  scrivi(false);
  std::string byte = LeggiByte(Percorso());
  int tabelle = 0;
  EXPECT_EQ(test::DifettoRtf(byte), "");
  EXPECT_EQ(test::DifettoTabelle(byte, &tabelle), "");
  EXPECT_EQ(tabelle, 1);
  const auto stampate = test::TestoStampato(byte);
  EXPECT_NE(std::find(stampate.begin(), stampate.end(), "|*  2|    3.00|"), stampate.end());
  scrivi(true);
  EXPECT_NE(test::DifettoTabelle(LeggiByte(Percorso())), "");
}

TEST(PianiCapitoli, MasonryFloorsAndTheFloorsOfACheck) {
  test::Ambiente amb;
  Sessione& s = amb.s();
  s.modello.Edificio.NumPiani = 3;
  s.modello.Piani.Ridimensiona(3);
  s.modello.Piani(2).SenzaMuratura = true;
  EXPECT_EQ(PianiMuratura(s.modello), (std::vector<int>{1, 3}));
  s.VerificheAttive.Ridimensiona(3);
  // Row 0 stands for the whole building and rows 1 to 3 for the floors, so the outer array must be
  // sized before its rows.
  for (int k = 0; k <= 3; ++k) s.VerificheAttive(k).Ridimensiona(kNumVerifiche);
  s.VerificheAttive(2)(17) = s.VerificheAttive(3)(17) = true;
  // Floor 1 drops out because check 17 is not active there, floor 2 because it has no masonry,
  // although the check is active on it.
  EXPECT_EQ(PianiMuraturaVerifica(s, 17), (std::vector<int>{3}));
}

}  // namespace
}  // namespace rasolt
