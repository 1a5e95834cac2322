/*
 * Exercises writing and reading the file of calculation parameters, plus the coefficients derived
 * from them. The text has a title, 35 numbered parameters, a quoted state name and 44 flags
 * numbered from 0. Tests fill the session, write it and read it back, or put hand-made text at the
 * path the fixture computed and read that. They check that values survive, that unusable entries
 * fall back to substitutes, and that a failed read or write leaves the session or the old file as
 * it was.
 */
#include "model/parametri_calcolo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "model/file_gruppi.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

namespace fs = std::filesystem;
using test::LeggiByte;
using test::ScriviByte;

using test::Righe;

// The text of a parameter file with the given lines replacing the standard ones.
std::string TestoPc(int parametro4 = 9, const std::string& nome = "\"\"") {
  std::ostringstream t;
  t << "PARAMETRI DI CALCOLO\r\n";
  // 1 + 35 + 1 + 44 = 81 lines. Flags are -1 at odd numbers and 0 at even ones, which lets the
  // tests find a parameter line such as "12,1" without hitting the flag of the same number.
  for (int i = 1; i <= 35; ++i) t << i << "," << (i == 4 ? parametro4 : 1) << "\r\n";
  t << nome << "\r\n";
  for (int i = 0; i <= 43; ++i) t << i << "," << (i % 2 ? -1 : 0) << "\r\n";
  return t.str();
}

// Fixture with a session of its own for each test. The project name is set first because the file
// path contains it, and the product catalogue gets three rows, the range that parameter 30 is
// checked against. ScriviPc makes the project folder before it writes.
class ParametriCalcolo : public ::testing::Test {
 protected:
  void SetUp() override {
    s().NomeProgetto = "Prova";
    pc = s().PercorsoServizio + "Prova/Pc.txt";
    s().ProdottiFRP.Ridimensiona(3);
  }
  Sessione& s() { return amb.s(); }
  void ScriviPc(const std::string& byte) {
    CreaCartella(s().PercorsoServizio + "Prova");
    ScriviByte(pc, byte);
  }
  test::Ambiente amb;
  std::string pc;
};

TEST_F(ParametriCalcolo, WrittenFileHasEightyOneLinesInItsLayout) {
  // Halves have a fractional part to write, while parameter 4 shows a whole number going out
  // without one. In the list of lines parameter i stands at index i, the name at 36 and flag k at
  // 37 + k, so flag 3 is at 40.
  for (int i = 1; i <= 35; ++i) s().ParametriCalcolo(i) = static_cast<float>(i) + 0.5f;
  s().ParametriCalcolo(4) = 9;
  s().NomeStatoAttuale = "Stato, iniziale";
  s().OpzioniCalcolo(3) = true;
  ASSERT_TRUE(ScriviParametriCalcolo(s()));  // the working folder is made when missing

  const auto righe = Righe(LeggiByte(pc));
  ASSERT_EQ(righe.size(), static_cast<std::size_t>(kRighePc));
  EXPECT_EQ(righe[0], "PARAMETRI DI CALCOLO");
  EXPECT_EQ(righe[1], "1,1.5");
  EXPECT_EQ(righe[4], "4,9");
  EXPECT_EQ(righe[35], "35,35.5");
  EXPECT_EQ(righe[36], "\"Stato, iniziale\"");
  EXPECT_EQ(righe[37], "0,0");
  EXPECT_EQ(righe[40], "3,-1");
  EXPECT_EQ(righe[80], "43,0");
}

TEST_F(ParametriCalcolo, WriteThenReadGivesBackValuesNameAndFlags) {
  for (int i = 1; i <= 35; ++i) s().ParametriCalcolo(i) = static_cast<float>(i) / 3;
  // Parameters 17 and 18 must not be zero and 30 must lie in 1..3, or the reader would replace
  // them and the comparison below would fail; 30 / 3 = 10 would be out of range.
  s().ParametriCalcolo(17) = 12.5f;
  s().ParametriCalcolo(18) = 8.25f;
  s().ParametriCalcolo(30) = 2;
  for (int i = 0; i <= 43; ++i) s().OpzioniCalcolo(i) = (i % 3 == 0);
  s().NomeStatoAttuale = "Stato, iniziale";
  s().StatoAttualeDisponibile = true;
  ASSERT_TRUE(ScriviParametriCalcolo(s()));
  const auto parametri = s().ParametriCalcolo;
  const auto opzioni = s().OpzioniCalcolo;

  s().ParametriCalcolo = Vettore<float>(kNumParametriCalcolo);
  s().OpzioniCalcolo = Vettore0<bool>(kNumOpzioniCalcolo - 1);
  s().NomeStatoAttuale.clear();
  LeggiParametriCalcolo(s(), 0);

  EXPECT_EQ(s().ParametriCalcolo, parametri);
  EXPECT_EQ(s().OpzioniCalcolo, opzioni);
  EXPECT_EQ(s().NomeStatoAttuale, "Stato, iniziale");
  EXPECT_TRUE(s().StatoAttualeDisponibile);  // the reader only ever clears it
}

TEST_F(ParametriCalcolo, AnyNonZeroFlagReadsAsSet) {
  std::string t = TestoPc();
  // The leading line break keeps the match from landing on "15,-1"; each pattern is 8 characters
  // long. A value of 0.5 counts as set too, so it must not be cut to a whole number first.
  t.replace(t.find("\r\n5,-1\r\n"), 8, "\r\n5,1\r\n");
  t.replace(t.find("\r\n7,-1\r\n"), 8, "\r\n7,0.5\r\n");
  ScriviPc(t);
  LeggiParametriCalcolo(s(), 0);
  EXPECT_TRUE(s().OpzioniCalcolo(5));
  EXPECT_TRUE(s().OpzioniCalcolo(7));
  EXPECT_FALSE(s().OpzioniCalcolo(4));
  ASSERT_TRUE(ScriviParametriCalcolo(s()));
  EXPECT_NE(LeggiByte(pc).find("\r\n5,-1\r\n"), std::string::npos);
}

TEST_F(ParametriCalcolo, SeismicCoefficientsDerivedAsSingles) {
  s().ParametriCalcolo(4) = 9;  // S
  s().ParametriCalcolo(5) = 1;  // C,Sic
  for (int i = 6; i <= 10; ++i) s().ParametriCalcolo(i) = 1;
  s().ParametriCalcolo(8) = 2;  // β1
  s().ParametriCalcolo(9) = 2;  // β2
  s().ParametriCalcolo(17) = s().ParametriCalcolo(18) = 10;
  ASSERT_TRUE(ScriviParametriCalcolo(s()));
  LeggiParametriCalcolo(s(), 0);
  EXPECT_EQ(s().CoefficienteCRif, 0.07f);
  EXPECT_EQ(s().CoefficienteCCalc, 0.07f);
  EXPECT_EQ(s().CoefficienteK, 0.28f);

  // The comparisons are exact, so the results have to come out in single precision as written
  // below: 0.07 times 0.8, then times 4 from β1 and β2, both 2.
  s().ParametriCalcolo(5) = 0.8f;
  CalcolaCoefficientiSismici(s());
  EXPECT_EQ(s().CoefficienteCCalc, 0.07f * 0.8f);
  EXPECT_EQ(s().CoefficienteK, 0.07f * 0.8f * 4.0f);
}

TEST_F(ParametriCalcolo, CoefficientBeyondTheSingleRangeIsAnOverflow) {
  // Each value fits a float, but a product of two reaches 1e60, beyond the limit of about 3.4e38;
  // an error is wanted in place of infinity.
  for (int i = 4; i <= 10; ++i) s().ParametriCalcolo(i) = 1e30f;
  try {
    CalcolaCoefficientiSismici(s());
    FAIL();
  } catch (const ErroreRunTime& e) {
    EXPECT_EQ(e.Numero(), ErrOverflow);
  }
}

TEST_F(ParametriCalcolo, FallbacksOfTheReader) {
  struct Caso {
    const char* riga30;
    const char* nome;
    float frp;
    std::string nomeLetto;
    bool disponibile;
  };
  const Caso casi[] = {
      {"30,2", "\"Esistente\"", 2, "Esistente", true},  // kept as it is
      {"30,7", "\"Esistente\"", 1, "Esistente", true},  // beyond the 3 catalogue rows
      {"30,0", "\"Esistente\"", 1, "Esistente", true},  // before the first row
      {"30,3", "\"\"", 3, "", false},                   // no initial state named
      {"30,3", "\"../Altro\"", 3, "", false},           // a name leading out of its folder
      {"30,3", "\"sub/Altro\"", 3, "", false},
      {"30,3", "\"..\"", 3, "", false},
  };
  for (const Caso& c : casi) {
    std::string t = TestoPc(9, c.nome);
    t.replace(t.find("\r\n30,1\r\n") + 2, 4, c.riga30);
    ScriviPc(t);
    s().StatoAttualeDisponibile = true;
    LeggiParametriCalcolo(s(), 0);
    EXPECT_EQ(s().ParametriCalcolo(30), c.frp) << c.riga30;
    EXPECT_EQ(s().NomeStatoAttuale, c.nomeLetto) << c.nome;
    EXPECT_EQ(s().StatoAttualeDisponibile, c.disponibile) << c.nome;
  }
}

TEST_F(ParametriCalcolo, PlanSidesAtZeroTakeTheBuildingsDimensions) {
  Modello& m = s().modello;
  m.Edificio.NumPiani = 2;
  m.Piani.Ridimensiona(2);
  m.Pareti.Ridimensiona(2);
  m.Pareti(1).Vertici = Vettore<Punto>::Di({{0, 0}, {12, 0}, {12, 3}});
  m.Pareti(2).Vertici = Vettore<Punto>::Di({{1, 1}, {5, 9}});
  m.Piani(1).PrimaParete = m.Piani(1).UltimaParete = 1;
  m.Piani(2).PrimaParete = m.Piani(2).UltimaParete = 2;
  // One zero side is enough to replace both, so the 20 is lost as well. Each side becomes the
  // largest extent found on a single floor: 12 in X from floor 1 (against 4), 8 in Y from floor 2
  // (9 - 1, against 3). Measuring all floors together would give 9 in Y.
  s().ParametriCalcolo(17) = 0;
  s().ParametriCalcolo(18) = 20;
  ASSERT_TRUE(ScriviParametriCalcolo(s()));
  LeggiParametriCalcolo(s(), 0);
  EXPECT_FLOAT_EQ(s().ParametriCalcolo(17), 12);
  EXPECT_FLOAT_EQ(s().ParametriCalcolo(18), 8);
}

TEST_F(ParametriCalcolo, ReinforcementParsedAgainForReinforcedWallsOnly) {
  Modello& m = s().modello;
  m.Pareti.Ridimensiona(3);
  m.Pareti(1).CodiceTipologia = TipoMuraturaArmata;
  m.Pareti(1).Tipologia = "A4D16,3";
  m.Pareti(2).CodiceTipologia = TipoSettoCA;
  m.Pareti(2).Tipologia = "C6D12,2";
  m.Pareti(3).CodiceTipologia = TipoMaschio;
  // Leftover reinforcement on a wall of another type, which the reader has to clear. The first two
  // walls get their figures from their codes: "A4D16,3" gives 4 bars of diameter 16.
  m.Pareti(3).NumeroBarre = 5;
  m.Pareti(3).DiametroBarre = 12;
  m.Pareti(3).Copriferro = 2;
  m.Pareti(3).AreaArmatura = 5.6f;
  s().ParametriCalcolo(17) = s().ParametriCalcolo(18) = 10;
  ASSERT_TRUE(ScriviParametriCalcolo(s()));
  LeggiParametriCalcolo(s(), 0);
  EXPECT_EQ(m.Pareti(1).NumeroBarre, 4);
  EXPECT_EQ(m.Pareti(1).DiametroBarre, 16);
  EXPECT_EQ(m.Pareti(2).NumeroBarre, 6);
  EXPECT_GT(m.Pareti(2).AreaArmatura, 0);
  EXPECT_EQ(m.Pareti(3).NumeroBarre, 0);
  EXPECT_EQ(m.Pareti(3).DiametroBarre, 0);
  EXPECT_EQ(m.Pareti(3).Copriferro, 0);
  EXPECT_EQ(m.Pareti(3).AreaArmatura, 0);
}

TEST_F(ParametriCalcolo, SnapshotModeReadsTheSnapshotsOwnFile) {
  ScriviPc(TestoPc(7));
  ScriviByte(s().PercorsoServizio + "$0003.Pc", TestoPc(11));
  s().NomeProgetto = "$0003";
  // Mode -1 takes the file named after the project, with the extension .Pc, straight from the
  // service folder; mode 0 takes Pc.txt in the project's subfolder. Parameter 4 tells which of the
  // two was read.
  LeggiParametriCalcolo(s(), -1);
  EXPECT_EQ(s().ParametriCalcolo(4), 11);
  s().NomeProgetto = "Prova";
  LeggiParametriCalcolo(s(), 0);
  EXPECT_EQ(s().ParametriCalcolo(4), 7);
}

TEST_F(ParametriCalcolo, BadFileRaisesItsErrorAndLeavesTheSessionAsItWas) {
  const std::string buono = TestoPc(9, "\"Esistente\"");
  std::string garbugliato = buono;
  garbugliato.replace(garbugliato.find("\r\n12,1\r\n") + 2, 4, "12,x?");
  std::string opzioneGarbugliata = buono;
  opzioneGarbugliata.replace(opzioneGarbugliata.find("\r\n40,0\r\n") + 2, 4, "40,\"");
  struct Caso {
    const char* descrizione;
    std::string byte;
    int errore;
  };
  const Caso casi[] = {
      {"empty", "", ErrOltreFineFile},
      {"title only", "PARAMETRI DI CALCOLO\r\n", ErrOltreFineFile},
      {"cut after the name", buono.substr(0, buono.find("\r\n0,0\r\n") + 2), ErrOltreFineFile},
      {"cut in the middle of a line", buono.substr(0, buono.find("\r\n20,1\r\n") + 5), ErrOltreFineFile},
      {"a parameter that is no number", garbugliato, ErrTipo},
      {"a flag that is no number", opzioneGarbugliata, ErrTipo},
      {"noise", std::string("\x01\x02\r\n\xFF\xFE,\x7F\x7F\r\n\0\0", 13), ErrTipo},
  };
  // The files hold 1 for the parameters other than 4, so a value stored before the failure would
  // differ from these 3s.
  for (int i = 1; i <= 35; ++i) s().ParametriCalcolo(i) = 3;
  s().OpzioniCalcolo(1) = true;
  s().NomeStatoAttuale = "Prima";
  const auto parametri = s().ParametriCalcolo;
  const auto opzioni = s().OpzioniCalcolo;
  for (const Caso& c : casi) {
    ScriviPc(c.byte);
    try {
      LeggiParametriCalcolo(s(), 0);
      ADD_FAILURE() << c.descrizione;
    } catch (const ErroreRunTime& e) {
      EXPECT_EQ(e.Numero(), c.errore) << c.descrizione;
    }
    EXPECT_EQ(s().ParametriCalcolo, parametri) << c.descrizione;
    EXPECT_EQ(s().OpzioniCalcolo, opzioni) << c.descrizione;
    EXPECT_EQ(s().NomeStatoAttuale, "Prima") << c.descrizione;
  }
  fs::remove(pc);
  try {
    LeggiParametriCalcolo(s(), 0);
    ADD_FAILURE();
  } catch (const ErroreRunTime& e) {
    EXPECT_EQ(e.Numero(), ErrFileNonTrovato);
  }
}

TEST_F(ParametriCalcolo, FailedWriteKeepsThePreviousFileAndSaysSo) {
  s().ParametriCalcolo(4) = 9;
  ASSERT_TRUE(ScriviParametriCalcolo(s()));
  const std::string prima = LeggiByte(pc);
  // The complete file goes to a temporary file first; here it cannot be created.
  fs::create_directory(pc + ".~tmp");
  // A new value, so an overwritten file would differ from the saved bytes; the events are cleared
  // so that just the message of the failed write is counted.
  s().ParametriCalcolo(4) = 12;
  amb.ui.AzzeraEventi();

  EXPECT_FALSE(ScriviParametriCalcolo(s()));

  EXPECT_EQ(LeggiByte(pc), prima);
  const auto messaggi = amb.ui.Eventi(EventoUI::Tipo::Messaggio);
  ASSERT_EQ(messaggi.size(), 1u);
  EXPECT_NE(messaggi[0].testo.find("75"), std::string::npos) << messaggi[0].testo;
  EXPECT_EQ(s().CodiceMessaggio, 0);
}

TEST_F(ParametriCalcolo, DoubleQuoteInTheNameCannotBreakTheFile) {
  s().NomeStatoAttuale = "Stato \"A\", 2";
  s().OpzioniCalcolo(0) = true;
  s().ParametriCalcolo(17) = s().ParametriCalcolo(18) = 10;
  ASSERT_TRUE(ScriviParametriCalcolo(s()));
  const auto righe = Righe(LeggiByte(pc));
  ASSERT_EQ(righe.size(), static_cast<std::size_t>(kRighePc));
  EXPECT_EQ(righe[36], "\"Stato 'A', 2\"");
  LeggiParametriCalcolo(s(), 0);
  EXPECT_EQ(s().NomeStatoAttuale, "Stato 'A', 2");
  EXPECT_TRUE(s().OpzioniCalcolo(0));
}

TEST_F(ParametriCalcolo, ValidInitialStateNames) {
  // Names that would leave the folder or break the quoted line are refused. "..a" is accepted
  // because the dots alone, as whole names, are what leads elsewhere; the empty name stands for no
  // initial state.
  for (const char* nome : {"", "Esistente", "Casa Rossi 2", "Stato, iniziale", "..a"})
    EXPECT_TRUE(NomeStatoAttualeValido(nome)) << nome;
  for (const char* nome : {".", "..", "../Altro", "a/b", "a\\b", "a\"b", "a\rb", "a\nb"})
    EXPECT_FALSE(NomeStatoAttualeValido(nome)) << nome;
}

}  // namespace
}  // namespace rasolt
