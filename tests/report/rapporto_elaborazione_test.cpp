/*
 * Checks the processing report, with its verdicts, result cells and coefficient lines, and the
 * summary of 'C' coefficients written to Ccompl.rtf. Both read the same session arrays: which
 * checks are active for the building (row 0) and for each floor, their minimum coefficients and
 * whether they are met. CompilaRapportoElaborazione turns these into texts and colours without a
 * window, so most tests set a few checks, compile and compare. The summary tests read back the
 * file, because its highlighting and its survival after an error show only there.
 */
#include "report/rapporto_elaborazione.h"

#include <gtest/gtest.h>

#include <string>

#include "model/edificio_prova.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "report/riepilogo_coefficienti.h"
#include "report/relazione_rtf.h"
#include "supporto/controllo_rtf.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::LeggiByte;
using Tipo = EventoUI::Tipo;

// A session with `piani` floors and its check-summary arrays sized, no check applying.
class RiepiloghiVerifiche : public ::testing::Test {
 protected:
  // Also called by hand between the cases of one test, so it assigns new arrays: marks left by the
  // previous case must not carry over. Minimum coefficients and outcomes are not reset here, but
  // Attiva overwrites those of the check it activates.
  void SetUp() override {
    s().NomeProgetto = "Prova";
    test::PreparaEdificio(s().modello, 2);
    s().modello.Edificio.MuraturaOrdinaria = true;
    s().VerificheAttive = Vettore0<Vettore<bool>>(2);
    for (int k = 0; k <= 2; ++k) s().VerificheAttive(k) = Vettore<bool>(kNumVerifiche);
    for (auto* t : {&s().CoeffXComb1, &s().CoeffXComb2, &s().CoeffYComb1, &s().CoeffYComb2}) {
      *t = Vettore0<Vettore0<float>>(2);
      for (int k = 0; k <= 2; ++k) (*t)(k) = Vettore0<float>(kNumVerifiche);
    }
    s().RisultatiStaticaNonValidi = false;
    s().RisultatiSismicaNonValidi = false;
    s().CoefficienteCCalc = 1;
    s().CoefficienteCRif = 0.5f;
    s().ParametriCalcolo(5) = 2;
  }
  Sessione& s() { return amb.s(); }
  // Check c applies to the building (and to floor `piano` when given), with minimum m.
  void Attiva(int c, float m, bool soddisfatta, int piano = 1) {
    s().VerificheAttive(0)(c) = true;
    s().VerificheAttive(piano)(c) = true;
    s().CoefficientiMinimi(c) = m;
    s().VerificheEseguite(c) = soddisfatta;
  }
  // Looks for a part of the text among the messages shown so far, so the wording around it may
  // change without breaking a test.
  bool Mostrato(const std::string& parte) {
    for (const auto& e : amb.ui.Eventi(Tipo::Messaggio))
      if (e.testo.find(parte) != std::string::npos) return true;
    return false;
  }
  test::Ambiente amb;
};

TEST_F(RiepiloghiVerifiche, ResultCellColours) {
  struct Caso {
    int verifica;
    bool attiva;
    float minimo;
    bool soddisfatta;
    int16_t sfondo, testo;
  };
  // The last two numbers are the background and text colours. When they are equal the cell shows
  // no readable number. For checks 4, 12, 13 and 14 the value 99998 decides the colour before the
  // outcome does, as the row for check 12 shows with its outcome true.
  const Caso casi[] = {
      {6, false, 0, false, 7, 7},          // not applicable
      {4, true, 99998, false, 14, 14},     // nothing to verify
      {12, true, 99998, true, 14, 14},
      {13, true, 99998, false, 14, 14},
      {14, true, 99998, false, 14, 14},
      {6, true, 99998, false, 12, 15},     // 99998 counts only for 4, 12, 13, 14
      {24, true, 1.5f, true, 14, 0},       // regularity conditions not met
      {16, true, 99999, false, 10, 10},    // no coefficient
      {19, true, 99999, false, 10, 10},
      {21, true, 99999, false, 10, 10},
      {23, true, 99999, false, 10, 10},
      {15, true, 99999, false, 12, 15},    // 99999 is green only for the bending checks
      {15, true, 1.2f, true, 10, 0},       // satisfied
      {7, true, 0.5f, false, 12, 15},      // failed
  };
  for (const Caso& c : casi) {
    // Clears the check activated by the previous case. CondizioniRegolarita is set afterwards,
    // false for the whole table, and it makes check 24 come out 14 although it is satisfied.
    SetUp();
    s().CondizioniRegolarita = false;
    if (c.attiva) Attiva(c.verifica, c.minimo, c.soddisfatta);
    const RapportoElaborazione r = CompilaRapportoElaborazione(s());
    EXPECT_EQ(r.Risultati(c.verifica).Sfondo, c.sfondo) << "check " << c.verifica << " minimum " << c.minimo;
    EXPECT_EQ(r.Risultati(c.verifica).ColoreTesto, c.testo) << "check " << c.verifica << " minimum " << c.minimo;
  }
}

TEST_F(RiepiloghiVerifiche, CoefficientCellsByMode) {
  Attiva(15, 2.5f, true);
  Attiva(17, 12, true);
  Attiva(6, 0.5f, false);
  // Modes 4 and 5 divide by this value. With zero there is no ratio, and the cells show the upper
  // limit of their format, >9.99 or >999%.
  s().CoefficienteC0 = 0;
  struct Caso {
    int16_t modo;
    const char* v15;
    const char* v17;
  };
  // Mode 1 shows the minimum with three decimals and no limit. Mode 2 uses two decimals up to 9.99
  // and mode 3 a percentage up to 999%, so 12 appears as ">9.99" and ">999%" while 2.5 appears as
  // "2.50" and "250%".
  for (const Caso& c : {Caso{1, "2.500", "12.000"}, Caso{2, "2.50", ">9.99"}, Caso{3, "250%", ">999%"},
                        Caso{4, ">9.99", ">9.99"}, Caso{5, ">999%", ">999%"}}) {
    s().ModalitaCoeffSicurezza = c.modo;
    const RapportoElaborazione r = CompilaRapportoElaborazione(s());
    EXPECT_EQ(r.Risultati(15).Testo, c.v15) << "mode " << c.modo;
    EXPECT_EQ(r.Risultati(17).Testo, c.v17) << "mode " << c.modo;
    // Check 6 is active with a minimum of 0.5 and still shows no number: for checks 1 to 10 only
    // the colour tells the result.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(r.Risultati(i).Testo, "") << "check " << i << " shows no number";
    EXPECT_EQ(r.DidascaliaModalita, "Modalità Coeff. Sicurezza ( " + std::to_string(c.modo) + " / 5 )");
  }
  // A percentage below 100 keeps its three places; with C,0 set, modes 4 and 5 use it.
  s().CoefficientiMinimi(15) = 0.456f;
  s().CoefficienteC0 = 0.5f;
  s().ModalitaCoeffSicurezza = 3;
  // The percentage is cut, not rounded: 45.6 becomes 45, with a blank in front to fill three
  // places.
  EXPECT_EQ(CompilaRapportoElaborazione(s()).Risultati(15).Testo, " 45%");
  s().ModalitaCoeffSicurezza = 4;
  // 0.456 / 0.5 = 0.912, shown with two decimals.
  EXPECT_EQ(CompilaRapportoElaborazione(s()).Risultati(15).Testo, "0.91");
  // The actual state of an existing building compares with C,0 itself.
  s().OpzioniCalcolo(13) = true;
  // The cell now shows 0.5 / 0.5 = 1.00 and no longer depends on the check's own minimum of 0.456.
  EXPECT_EQ(CompilaRapportoElaborazione(s()).Risultati(15).Testo, "1.00");
}

TEST_F(RiepiloghiVerifiche, OnlyStaticResultsGreyTheSeismicHalf) {
  s().RisultatiSismicaNonValidi = true;
  Attiva(6, 1, true);
  const RapportoElaborazione r = CompilaRapportoElaborazione(s());
  for (int k : {2, 3, 4, 5, 7, 8, 11, 13}) {
    EXPECT_FALSE(r.Titoli(k).Abilitata) << k;
    EXPECT_EQ(r.Titoli(k).Sfondo, 7) << k;
  }
  EXPECT_TRUE(r.Titoli(0).Abilitata);
  // The names of seismic checks are greyed together with their headings, while the static heading
  // stays enabled.
  for (int i : {11, 25, 26}) EXPECT_FALSE(r.NomiVerifiche(i).Abilitata) << i;
  EXPECT_FALSE(r.ModalitaAbilitata);
  EXPECT_FALSE(r.Legge61Abilitato);
  EXPECT_FALSE(r.RiepilogoAbilitato);
  EXPECT_EQ(r.Titoli(2).Testo, "ANALISI SISMICA: risultati non disponibili o non aggiornati");
  // Check 5 is not active, hence "non eseguita" for the simplified part; check 6, active and
  // satisfied, gives the verdict of the extended one. The two halves of the line are judged
  // separately.
  EXPECT_EQ(r.Titoli(0).Testo,
            "ANALISI STATICA - Dim.Sempl.: Verifica non eseguita - \r\nAnalisi Strutturale estesa: Verifica Soddisfatta");
  // The mode button does nothing without seismic results.
  RapportoElaborazione copia = r;
  CambiaModalitaCoeffSicurezza(s(), copia);
  EXPECT_EQ(s().ModalitaCoeffSicurezza, 1);
}

TEST_F(RiepiloghiVerifiche, VerdictsAndCoefficientLines) {
  // Checks 5 and 8 settle the two static verdicts, 9 the simplified seismic one, and 11 and 15 the
  // extended seismic one. A single failure among the checks of a part is enough to fail it.
  Attiva(5, 1, true);
  Attiva(8, 0.3f, false);
  Attiva(4, 99998, false);  // overturning with nothing to verify does not fail the building
  Attiva(9, 1, false);
  Attiva(11, 1, true);
  Attiva(15, 1.2f, true);
  s().CoefficienteC0 = 0.8f;
  s().CoefficienteCFin = 1.2f;
  const RapportoElaborazione r = CompilaRapportoElaborazione(s());
  EXPECT_EQ(r.Titoli(0).Testo,
            "ANALISI STATICA - Dim.Sempl.: Verifica Soddisfatta - \r\nAnalisi Strutturale estesa: Verifica NON Soddisfatta");
  EXPECT_EQ(r.Titoli(2).Testo,
            "ANALISI SISMICA - Dim.Sempl.: Verifica NON Soddisfatta - \r\nAnalisi Strutturale estesa: Verifica Soddisfatta");
  // The safety coefficient is the computed C over the reference one: 1 / 0.5 = 2.000.
  EXPECT_EQ(r.Titoli(3).Testo, "C,rif = 0.500 - Coeff.Sic.= 2.000 - C,0 = 0.800");
  // 1.2 / 0.5 = 2.400 times C,rif, compared with the required 2.000 times, which is 2 * 0.5 =
  // 1.000. Being above it gives background 10, the colour of a satisfied check.
  EXPECT_EQ(r.Titoli(4).Testo, "C,fin = 1.200 = 2.400 C,rif > 2.000 C,rif = 1.000");
  EXPECT_EQ(r.Titoli(4).Sfondo, 10);
  // C,fin above C,0 is what the building needs: green, and the sign reads as the line is written.
  EXPECT_EQ(r.Titoli(5).Testo, "C,0 = 0.800 < C,fin = 1.200");
  EXPECT_EQ(r.Titoli(5).Sfondo, 10);
  EXPECT_EQ(r.Titolo, " Rapporto di Elaborazione (Progetto Prova: Stato di Progetto)");
  EXPECT_TRUE(r.Titoli(1).Abilitata);
  EXPECT_TRUE(r.Titoli(9).Abilitata);
  EXPECT_FALSE(r.Titoli(10).Abilitata);
  // Cycling the mode: 5 goes back to 1.
  s().ModalitaCoeffSicurezza = 5;
  RapportoElaborazione copia = r;
  CambiaModalitaCoeffSicurezza(s(), copia);
  EXPECT_EQ(s().ModalitaCoeffSicurezza, 1);
  // From 1 the mode goes to 2, and the cells of the copy are filled again: the minimum of 1.2 now
  // reads "1.20" with two decimals.
  CambiaModalitaCoeffSicurezza(s(), copia);
  EXPECT_EQ(copia.Risultati(15).Testo, "1.20");
}

TEST_F(RiepiloghiVerifiche, ReinforcedMasonryEmptiesTheCoefficientLines) {
  s().modello.Edificio.MuraturaOrdinaria = false;
  s().modello.Edificio.PannelliPortanti = true;
  Attiva(25, 1, false);
  Attiva(11, 1, true);
  const RapportoElaborazione r = CompilaRapportoElaborazione(s());
  // A reinforced building has one verdict for each analysis, without the split between simplified
  // and extended parts.
  EXPECT_EQ(r.Titoli(0).Testo, "ANALISI STATICA - Verifica Soddisfatta");
  EXPECT_EQ(r.Titoli(2).Testo, "ANALISI SISMICA - Verifica NON Soddisfatta");
  EXPECT_EQ(r.Titoli(12).Testo, "Analisi Sismica C.A. / ACCIAIO");
  // These headings hold the coefficient lines in the ordinary case. They must be emptied and not
  // just disabled, and the mode button is hidden as well.
  for (int k : {3, 4, 5, 11, 13}) EXPECT_EQ(r.Titoli(k).Testo, "") << k;
  EXPECT_FALSE(r.RiepilogoAbilitato);
  EXPECT_FALSE(r.ModalitaVisibile);
}

TEST_F(RiepiloghiVerifiche, CommandRefusesOutOfDateStaticResults) {
  s().RisultatiStaticaNonValidi = true;
  MostraRapportoElaborazione(s());
  EXPECT_TRUE(Mostrato("Analisi Statica")) << "message -1";
  // The refusal must leave no report window behind the message.
  EXPECT_TRUE(amb.ui.Eventi(Tipo::Testo).empty());
}

// The coefficient summary.
class RiepilogoCoefficienti : public RiepiloghiVerifiche {
 protected:
  void SetUp() override {
    // GoogleTest calls only the most derived SetUp, so the base one has to be called here for the
    // arrays to be sized.
    RiepiloghiVerifiche::SetUp();
    // The writer does not create the project folder: without it the summary fails with -278, as a
    // later test relies on.
    CreaCartella(s().PercorsoOutput + "Prova");
  }
  std::string File() { return s().PercorsoOutput + "Prova/Ccompl.rtf"; }
};

TEST_F(RiepilogoCoefficienti, LinesHighlightsAndOmissions) {
  Attiva(15, 0.5f, false, 1);
  // Set directly, because the minimum of check 15 is already stored and only the mark for floor 2
  // is needed.
  s().VerificheAttive(2)(15) = true;
  Attiva(16, 0.7f, true, 1);
  // Lower than the stored minimum of 0.5, and still expected in plain type: a line is highlighted
  // when it equals CoefficientiMinimi, not when it is the smallest value found.
  s().CoeffXComb1(1)(15) = 0.123f;
  s().CoeffXComb2(1)(15) = 0.5f;  // the building's minimum, on two floors
  s().CoeffYComb1(2)(15) = 0.5f;
  s().CoeffXComb1(1)(16) = 9999;  // bending not evaluated
  s().CoeffYComb2(1)(16) = 1.5f;
  s().modello.Piani(2).SenzaMuratura = false;
  ASSERT_TRUE(ScriviRiepilogoCoefficienti(s()));
  const std::string rtf = LeggiByte(File());
  EXPECT_EQ(test::DifettoRtf(rtf), "");
  // A line reads floor, direction, combination, kind and value, so CoeffXComb1(1)(15) becomes " 1
  // - X - 1 : Taglio".
  EXPECT_NE(rtf.find("\\par  1 - X - 1 : Taglio: 0.123\r\n"), std::string::npos) << rtf;
  // The highlighted line closes the plain group and reopens it after the value. Without that, the
  // lines below would stay bold and coloured.
  EXPECT_NE(rtf.find("\\par }{\\f11\\fs18\\b\\cf6  1 - X - 2 : Taglio: 0.500}{\\f11\\fs18 \r\n"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("\\par }{\\f11\\fs18\\b\\cf6  2 - Y - 1 : Taglio: 0.500}{\\f11\\fs18 \r\n"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("\\par  1 - Y - 2 : PressoFlessione: 1.500"), std::string::npos) << rtf;
  EXPECT_EQ(rtf.find("9999"), std::string::npos);
  EXPECT_EQ(rtf.find(" 1 - X - 1 : PressoFlessione"), std::string::npos) << "9999 is left out";
  // CoeffYComb1(1)(16) was not set and is still zero from SetUp. Only 9999 means not evaluated, so
  // zero must be printed.
  EXPECT_NE(rtf.find(" 1 - Y - 1 : PressoFlessione: 0.000"), std::string::npos) << "zero is a value";
  EXPECT_NE(rtf.find("{\\f11\\fs18\\b  Riepilogo Coefficienti 'C'}"), std::string::npos);

  // A floor without masonry has no line.
  s().modello.Piani(2).SenzaMuratura = true;
  ASSERT_TRUE(ScriviRiepilogoCoefficienti(s()));
  // " 2 - " can match only a floor at the start of a line: a second combination is followed by a
  // colon, as in "X - 2 :".
  EXPECT_EQ(LeggiByte(File()).find(" 2 - "), std::string::npos);
}

TEST_F(RiepilogoCoefficienti, FailuresLeaveNoPartialSummary) {
  Attiva(15, 0.5f, false);
  ASSERT_TRUE(ScriviRiepilogoCoefficienti(s()));
  // Kept to compare byte for byte after the failed write.
  const std::string prima = LeggiByte(File());
  // Another error: the header cannot be read. The message shows and the old file stays whole.
  CancellaFile(s().PercorsoFiles + kFileIntestazioneRtf);
  EXPECT_FALSE(ScriviRiepilogoCoefficienti(s()));
  EXPECT_EQ(s().UltimoCodiceMostrato, 53);
  EXPECT_EQ(LeggiByte(File()), prima);
  // The output folder missing: message -278 and no file.
  s().NomeProgetto = "Altro";
  EXPECT_FALSE(ScriviRiepilogoCoefficienti(s()));
  // The header is still missing here, yet the last code is -278 and not 53: the message about the
  // folder is the one the user is left with.
  EXPECT_EQ(s().UltimoCodiceMostrato, -278);
  EXPECT_FALSE(EsisteFile(s().PercorsoOutput + "Altro/Ccompl.rtf"));
}

TEST_F(RiepilogoCoefficienti, ButtonShowsTheSummaryOnlyWithSeismicResults) {
  Attiva(15, 0.5f, false);
  s().CoeffXComb1(1)(15) = 0.5f;
  s().RisultatiSismicaNonValidi = true;
  MostraRiepilogoCoefficienti(s());
  // Without valid seismic results the file is not even written, though the coefficients are there.
  EXPECT_FALSE(EsisteFile(File()));
  s().RisultatiSismicaNonValidi = false;
  MostraRiepilogoCoefficienti(s());
  const auto testi = amb.ui.Eventi(Tipo::Testo);
  // The count covers both calls, so it also proves that the first one opened no text window.
  ASSERT_EQ(testi.size(), 1u);
  EXPECT_EQ(testi[0].titolo, "Azioni Sismiche Complanari");
  EXPECT_NE(testi[0].testo.find(" 1 - X - 1 : Taglio: 0.500"), std::string::npos) << testi[0].testo;
}

}  // namespace
}  // namespace rasolt
