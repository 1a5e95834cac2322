/*
 * Checks how the summaries of the building checks are written to the group files RV (static,
 * checks 1 to 8) and RS (seismic, checks 9 to 26) and read back. The fixture sizes the session's
 * arrays for floors 0 to 2; a test then fills them, archives them, alters the memory or the file,
 * reads again and compares. Two kinds of reader are compared: one for each summary, and
 * LeggiRiepiloghi, which loads both for the report. Throughout, a damaged file must raise
 * ErroreRunTime and leave the session's arrays untouched.
 */
#include "model/riepiloghi_risultati.h"

#include <gtest/gtest.h>

#include <string>

#include "model/file_gruppi.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::LeggiByte;
using test::ScriviByte;

// Check-summary arrays sized for floors 0..n, as the analysis leaves them.
void DimensionaRiepilogo(Sessione& s, int n) {
  s.modello.Edificio.NumPiani = static_cast<int16_t>(n);
  s.modello.Piani.Ridimensiona(n);
  // The outer vector is sized first, because the loop that follows gives each floor's row its
  // length and can reach just the rows that already exist.
  s.VerificheAttive.Ridimensiona(n);
  for (auto& r : s.VerificheAttive) r.Ridimensiona(kNumVerifiche);
  for (auto* t : {&s.CoeffXComb1, &s.CoeffYComb1, &s.CoeffXComb2, &s.CoeffYComb2}) {
    t->Ridimensiona(n);
    for (auto& r : *t) r.Ridimensiona(kNumVerifiche);
  }
}

class ArchivioRisultatiRiepiloghi : public ::testing::Test {
 protected:
  void SetUp() override {
    s().NomeProgetto = "Prova";
    // The folder is made up front because the tests also write damaged files straight into it.
    CreaCartella(CartellaGruppi(s()));
    DimensionaRiepilogo(s(), 2);
  }
  Sessione& s() { return amb.s(); }
  // Distinct values in every cell, so that a value read into the wrong place shows.
  void RiempiVerifiche(int da, int a) {
    for (int c = da; c <= a; ++c) {
      s().VerificheEseguite(c) = c % 2 == 0;
      // Eighths have at most three decimals and are exact in binary, so they survive the rounding
      // to four decimals and can be compared with ==. Check 3 gives 1.375 and check 8 gives 2.
      s().CoefficientiMinimi(c) = 1.0f + c / 8.0f;
      for (int j = 0; j <= 2; ++j) {
        s().VerificheAttive(j)(c) = (c + j) % 3 != 0;
        // Check and floor can both be read off the number: check 5 on floor 2 gives 52 here, 102
        // in CoeffYComb1 and 152 in CoeffXComb2.
        s().CoeffXComb1(j)(c) = 10.0f * c + j;
        s().CoeffYComb1(j)(c) = 20.0f * c + j;
        s().CoeffXComb2(j)(c) = 30.0f * c + j;
        s().CoeffYComb2(j)(c) = 99999;
      }
    }
  }
  test::Ambiente amb;
};

TEST_F(ArchivioRisultatiRiepiloghi, CoefficientsKeepFourDecimalsHalvesToEven) {
  struct Caso {
    float x;
    double atteso;
  };
  // 0.03125 and 0.09375 are exact in binary, so they are true ties: 312.5 goes down to the even
  // 312 and 937.5 goes up to the even 938. Rounding halves away from zero would give 0.0313 for
  // the first.
  for (const Caso& c : {Caso{1.23456f, 1.2346}, Caso{99999.0f, 99999.0}, Caso{9999999.0f, 9999999.0},
                        Caso{0.03125f, 0.0312}, Caso{0.09375f, 0.0938}, Caso{-1.23456f, -1.2346}, Caso{0.0f, 0.0}})
    EXPECT_EQ(ArrotondaCoefficiente(c.x), c.atteso) << c.x;
}

TEST_F(ArchivioRisultatiRiepiloghi, StaticSummaryLayout) {
  DimensionaRiepilogo(s(), 1);
  s().VerificheEseguite(1) = true;
  s().CoefficientiMinimi(1) = 1.23456f;
  s().VerificheAttive(1)(1) = true;
  s().CoeffXComb1(1)(1) = 2.5f;
  s().CoeffYComb1(1)(1) = 99999;

  ArchiviaRiepilogoStatica(s());

  const std::string testo = LeggiByte(ComponiPercorsoGruppo(s(), "RV", -1));
  // A check opens with its number, whether it was run (-1 for true, 0 for false) and its minimum
  // coefficient. One line per floor follows, starting at floor 0: the active flag, then the X and
  // Y coefficients of combination 1 and those of combination 2. "2,0,0" already belongs to the
  // next check.
  const std::string inizio = "GRUPPO RV\r\n1,-1,1.2346\r\n0,0,0,0,0\r\n-1,2.5,99999,0,0\r\n2,0,0\r\n";
  EXPECT_EQ(testo.substr(0, inizio.size()), inizio);
  // Eight blocks of one check line and two floor lines after the title, then floors 0 and 1.
  std::size_t righe = 0;
  for (char c : testo) righe += c == '\n';
  // With floors 0 and 1 this makes 1 + 24 + 2 = 27 lines.
  EXPECT_EQ(righe, 1u + 8u * 3u + 2u);
  const std::string piani = "\r\n0,0,0,0,0\r\n1,0,0,0,0\r\n";
  // The leading line break in the expected tail makes sure that the floor 0 line is matched from
  // its first character.
  EXPECT_EQ(testo.substr(testo.size() - piani.size()), piani);
}

// The values a run writes into the floor records come back with the summaries; a summary
// written before they were kept leaves the floors as they are; a damaged one leaves them too.
TEST_F(ArchivioRisultatiRiepiloghi, FloorValuesOfTheRunComeBackWithTheSummaries) {
  RiempiVerifiche(1, 26);
  for (int k = 0; k <= 2; ++k) {
    Piano& p = s().modello.Piani(k);
    p.CaricoGDef = 40000 + k;
    p.CaricoQDef = 16000 + k;
    p.DimensioneMaxDef = 10.3f + k;
    p.DimensioneMinDef = 8.3f;
    p.ForzaSismicaDef = 11794 + k;
  }
  ArchiviaRiepilogoStatica(s());
  ArchiviaRiepilogoSismica(s());
  // A copy of whole floor records, so that the later comparison also catches a reader that
  // disturbs some other field.
  const Vettore0<Piano> dopoLaCorsa = s().modello.Piani;
  const auto azzera = [&] {
    // The marker is 7 and not 0, so that a field left alone can be told from one overwritten with
    // zero.
    for (Piano& p : s().modello.Piani) p.CaricoGDef = p.CaricoQDef = p.ForzaSismicaDef = 7, p.DimensioneMaxDef = p.DimensioneMinDef = 7;
  };

  azzera();
  // Both readers are needed before comparing: RV brings back loads and dimensions, RS the seismic
  // forces.
  LeggiRiepilogoStatica(s());
  LeggiRiepilogoSismica(s());
  for (int k = 1; k <= 2; ++k) EXPECT_EQ(s().modello.Piani(k), dopoLaCorsa(k)) << k;
  // Floor 0 has no seismic force of its own.
  EXPECT_EQ(s().modello.Piani(0).CaricoGDef, 40000);
  EXPECT_EQ(s().modello.Piani(0).ForzaSismicaDef, 7);

  for (const char* gruppo : {"RV", "RS"}) {
    SCOPED_TRACE(gruppo);
    const std::string percorso = ComponiPercorsoGruppo(s(), gruppo, -1);
    const std::string intero = LeggiByte(percorso);
    const auto lettore = [&] { std::string(gruppo) == "RV" ? LeggiRiepilogoStatica(s()) : LeggiRiepilogoSismica(s()); };
    // Without the floors' lines: the summary reads, the floors stay as they are.
    const std::size_t fineCoefficienti = std::string(gruppo) == "RV" ? intero.find("\r\n0,40000") + 2 : intero.find("\r\n1,11795") + 2;
    ScriviByte(percorso, intero.substr(0, fineCoefficienti));
    azzera();
    lettore();
    EXPECT_EQ(s().modello.Piani(1).CaricoGDef, 7);
    EXPECT_EQ(s().modello.Piani(1).ForzaSismicaDef, 7);
    // Cut inside them, or with a floor out of its place: damaged, nothing taken.
    for (const std::string& guasto : {intero.substr(0, intero.size() - 8), intero.substr(0, fineCoefficienti) + "2,1,1,1,1\r\n"}) {
      ScriviByte(percorso, guasto);
      // Check 3 belongs to RV, and its coefficients are intact in both damaged files. The 7
      // therefore survives only if the reader stores nothing until the floor lines have been
      // parsed too.
      s().CoefficientiMinimi(3) = 7;
      EXPECT_THROW(lettore(), ErroreRunTime);
      EXPECT_EQ(s().CoefficientiMinimi(3), 7);
      EXPECT_EQ(s().modello.Piani(1).CaricoGDef, 7);
      EXPECT_EQ(s().modello.Piani(1).ForzaSismicaDef, 7);
    }
    ScriviByte(percorso, intero);
  }
}

TEST_F(ArchivioRisultatiRiepiloghi, StaticSummaryReadsBackRounded) {
  RiempiVerifiche(1, 8);
  // These two cells get a fifth decimal; the other values written by RiempiVerifiche pass through
  // the rounding unchanged, which is why whole arrays can be compared below.
  s().CoefficientiMinimi(3) = 1.23456f;
  s().CoeffXComb2(2)(5) = 1.23456f;
  ArchiviaRiepilogoStatica(s());
  const auto eseguite = s().VerificheEseguite;
  const auto attive = s().VerificheAttive;
  const auto y1 = s().CoeffYComb1;

  DimensionaRiepilogo(s(), 2);
  // New vectors discard the values still in memory, so what is compared afterwards has to come
  // from the file.
  s().VerificheEseguite = Vettore<bool>(kNumVerifiche);
  s().CoefficientiMinimi = Vettore<float>(kNumVerifiche);
  LeggiRiepilogoStatica(s());

  EXPECT_EQ(s().CoefficientiMinimi(3), 1.2346f);
  EXPECT_EQ(s().CoeffXComb2(2)(5), 1.2346f);
  EXPECT_EQ(s().CoeffYComb2(1)(8), 99999.0f);
  EXPECT_EQ(s().VerificheEseguite, eseguite);
  EXPECT_EQ(s().VerificheAttive, attive);
  EXPECT_EQ(s().CoeffYComb1, y1);
  EXPECT_EQ(s().CoefficientiMinimi(9), 0.0f);  // seismic checks are not in RV
}

TEST_F(ArchivioRisultatiRiepiloghi, SeismicTailReadTheSameByBothReaders) {
  RiempiVerifiche(1, 26);
  // The report's reader takes the seismic part when this flag is false; with true it clears those
  // checks instead.
  s().RisultatiSismicaNonValidi = false;
  s().CondizioniRegolarita = true;
  s().CoefficienteCRif = 0.1f;
  s().ParametriCalcolo(5) = 0.07f;
  s().CoefficienteCCalc = 0.25f;
  s().CoefficienteC0 = 1.5f;
  s().CoefficienteCFin = 2.25f;
  s().CoefficientiRegionali = Vettore<float>::Di({1, 2, 3, 4.5f, 5, 99999});
  // RV is written as well because LeggiRiepiloghi reads both files.
  ArchiviaRiepilogoStatica(s());
  ArchiviaRiepilogoSismica(s());
  const auto minimi = s().CoefficientiMinimi;
  const auto x1 = s().CoeffXComb1;

  const auto azzera = [&] {
    s().CondizioniRegolarita = false;
    s().CoefficienteCRif = s().CoefficienteCCalc = s().CoefficienteC0 = s().CoefficienteCFin = 0;
    s().CoefficientiRegionali = Vettore<float>(6);
    // 0.5 differs from the archived 0.07, so the final value tells whether a reader stored the
    // parameter or left it.
    s().ParametriCalcolo(5) = 0.5f;
  };
  const auto controlla = [&](const char* lettore) {
    SCOPED_TRACE(lettore);
    EXPECT_TRUE(s().CondizioniRegolarita);
    EXPECT_EQ(s().CoefficienteCRif, 0.1f);
    EXPECT_EQ(s().CoefficienteCCalc, 0.25f);
    EXPECT_EQ(s().CoefficienteC0, 1.5f);
    EXPECT_EQ(s().CoefficienteCFin, 2.25f);
    EXPECT_EQ(s().CoefficientiRegionali, Vettore<float>::Di({1, 2, 3, 4.5f, 5, 99999}));
    EXPECT_EQ(s().CoefficientiMinimi, minimi);
    EXPECT_EQ(s().CoeffXComb1, x1);
  };

  azzera();
  LeggiRiepilogoSismica(s());
  controlla("LeggiRiepilogoSismica");
  EXPECT_EQ(s().ParametriCalcolo(5), 0.07f);

  azzera();
  // The summary arrays shrink to floor 0 while the two lines below restore the building to two
  // floors. A reader that trusted the existing sizes would have no rows for floors 1 and 2.
  DimensionaRiepilogo(s(), 0);  // the report's reader sizes the arrays itself
  s().modello.Edificio.NumPiani = 2;
  s().modello.Piani.Ridimensiona(2);
  LeggiRiepiloghi(s());
  controlla("LeggiRiepiloghi");
  EXPECT_EQ(s().ParametriCalcolo(5), 0.5f);  // read and left
}

TEST_F(ArchivioRisultatiRiepiloghi, ReportReaderWithoutValidSeismicResultsClearsSeismicChecks) {
  RiempiVerifiche(1, 26);
  ArchiviaRiepilogoStatica(s());
  // With RS gone, the call can succeed only without needing the file.
  CancellaFile(ComponiPercorsoGruppo(s(), "RS", -1));
  s().RisultatiSismicaNonValidi = true;

  LeggiRiepiloghi(s());

  for (int c = 9; c <= 26; ++c) {
    EXPECT_FALSE(s().VerificheEseguite(c)) << c;
    EXPECT_EQ(s().CoefficientiMinimi(c), 0.0f) << c;
  }
  EXPECT_TRUE(s().VerificheEseguite(2));
  // Static results are still loaded: check 8 was archived as 1 + 8/8 = 2.
  EXPECT_EQ(s().CoefficientiMinimi(8), 2.0f);
}

TEST_F(ArchivioRisultatiRiepiloghi, ShortSummaryRaisesAndLeavesTheArraysAsTheyWere) {
  RiempiVerifiche(1, 8);
  ArchiviaRiepilogoStatica(s());
  const std::string percorso = ComponiPercorsoGruppo(s(), "RV", -1);
  const std::string intero = LeggiByte(percorso);
  // The file holds 1.125 for check 1, so a reader that stored values as it parsed them would
  // replace this 7 before reaching the cut.
  s().CoefficientiMinimi(1) = 7;
  const auto prima = s().CoefficientiMinimi;

  // Half the file, or without the last floor line of the last check.
  const std::size_t ultimaRiga = intero.rfind("\r\n", intero.find("\r\n0,0,0,0,0\r\n1,0,0,0,0") - 1) + 2;
  for (std::size_t taglio : {intero.size() / 2, ultimaRiga}) {
    ScriviByte(percorso, intero.substr(0, taglio));
    EXPECT_THROW(LeggiRiepilogoStatica(s()), ErroreRunTime) << taglio;
    EXPECT_THROW(LeggiRiepiloghi(s()), ErroreRunTime) << taglio;
    EXPECT_EQ(s().CoefficientiMinimi, prima);
  }
  // Text where a number is expected must be refused in the same way as a missing line.
  ScriviByte(percorso, "GRUPPO RV\r\n1,-1,abc\r\n");
  EXPECT_THROW(LeggiRiepilogoStatica(s()), ErroreRunTime);
  EXPECT_EQ(s().CoefficientiMinimi, prima);
}

}  // namespace
}  // namespace rasolt
