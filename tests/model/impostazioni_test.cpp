/*
 * Checks how the session is filled from, and saved to, the text files in its PercorsoFiles folder:
 * the program settings and the default parameters for calculation, print and drawing. A typical
 * test puts values into the session that differ from the expected ones, reads a file and compares,
 * so a field the reader skipped is noticed. The two kinds of file treat bad input differently.
 * Program settings fall back to defaults without an error, while the parameter files raise one and
 * must leave the session untouched.
 */
#include "model/impostazioni.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::LeggiByte;
using test::ScriviByte;

using test::Righe;

// Counts the notifications that reading the drawing parameters sends to the session's observer.
// The session is given a plain pointer to it, so the tests detach it before the local object goes
// out of scope.
class ContaBarre : public OsservatoreProgramma {
 public:
  void AggiornaBarraElaborazioni() override { ++elaborazioni; }
  void AggiornaBarraVisualizzazione2() override { ++visualizzazione; }
  int elaborazioni = 0;
  int visualizzazione = 0;
};

// GoogleTest builds a new fixture for each test, so changes to the session or to its files through
// amb start afresh every time.
class Impostazioni : public ::testing::Test {
 protected:
  Sessione& s() { return amb.s(); }
  // No separator is added, so PercorsoFiles has to end with one.
  std::string File(const std::string& nome) { return s().PercorsoFiles + nome; }
  void ImpostaValori(int16_t annulla, bool menu, int32_t stile, bool avvio) {
    s().MaxSalvataggiAnnulla = annulla;
    s().MenuGrafici = menu;
    s().StileMenu = stile;
    s().AvvioRapido = avvio;
  }
  void AttendiValori(int16_t annulla, bool menu, int32_t stile, bool avvio) {
    EXPECT_EQ(s().MaxSalvataggiAnnulla, annulla);
    EXPECT_EQ(s().MenuGrafici, menu);
    EXPECT_EQ(s().StileMenu, stile);
    EXPECT_EQ(s().AvvioRapido, avvio);
  }
  test::Ambiente amb;
};

TEST_F(Impostazioni, MissingSettingsFileGivesTheDefaults) {
  ASSERT_FALSE(EsisteFile(File(kFileImpostazioni)));
  // Each of the four values is the opposite of, or different from, its default, so all four must
  // be assigned even though there is no file.
  ImpostaValori(7, false, 3, true);
  LeggiImpostazioni(s());
  AttendiValori(-1, true, 0, false);
}

TEST_F(Impostazioni, WrittenSettingsHoldFlagsAsOneAndReadBack) {
  // The flag is written as 1, although the label in the file speaks of -1; the reader must
  // therefore accept both.
  ImpostaValori(12, true, 2, true);
  ScriviImpostazioni(s());
  const auto righe = Righe(LeggiByte(File(kFileImpostazioni)));
  ASSERT_EQ(righe.size(), 4u);
  EXPECT_EQ(righe[0], "\"Massimo numero progetti recuperabili\",12");
  // Windows-1252 on disk: the accented letter is one byte.
  EXPECT_EQ(righe[1], "\"Menu grafici (0=no,-1=s\xEC: opzione attivabile con Windows 98/2000/XP)\",1");
  EXPECT_EQ(righe[2],
            "\"Stile di visualizzazione dei menu (0=Office 97/2000,1=Button 3D,2=Office XP,3=Office 2003)\",2");
  EXPECT_EQ(righe[3], "\"Avvio rapido (0=no, 1=s\xEC)\",1");

  // Overwrites the four fields so that the values checked next can only have come from the file.
  ImpostaValori(0, false, 0, false);
  LeggiImpostazioni(s());
  AttendiValori(12, true, 2, true);

  ScriviImpostazioni(s());
  // Repeats the round trip with both flags off and the undo depth at -1, which is also its
  // default, to show that a second write replaces the first.
  ImpostaValori(-1, false, 1, false);
  ScriviImpostazioni(s());
  EXPECT_EQ(Righe(LeggiByte(File(kFileImpostazioni)))[1].back(), '0');
  ImpostaValori(5, true, 3, true);
  LeggiImpostazioni(s());
  AttendiValori(-1, false, 1, false);
}

TEST_F(Impostazioni, ReadsWhatItCanOfOldOrDamagedFiles) {
  struct Caso {
    const char* nome;
    std::string testo;
    int16_t annulla;
    bool menu;
    int32_t stile;
    bool avvio;
  };
  // These labels are shorter than the ones the program writes, and the values must still be read:
  // the first four lines are known by their position.
  const std::string l1 = "\"Massimo numero progetti recuperabili\",";
  const std::string l2 = "\"Menu grafici\",";
  const std::string l3 = "\"Stile\",";
  const std::string l4 = "\"Avvio rapido\",";
  // The first three lines stand or fall together: one bad value or a missing line gives all the
  // defaults, even for lines that were readable. The fourth is judged alone, so "x" there turns
  // off quick start and keeps the rest. 40000 fails because the undo depth is a 16-bit number,
  // with 32767 as its maximum.
  const std::vector<Caso> casi = {
      {"three lines leave quick start off", l1 + "8\r\n" + l2 + "0\r\n" + l3 + "3\r\n", 8, false, 3, false},
      {"a trailing empty line is no fourth line", l1 + "8\r\n" + l2 + "-1\r\n" + l3 + "1\r\n\r\n", 8, true, 1, false},
      {"any non-zero number is on", l1 + "-1\r\n" + l2 + "2\r\n" + l3 + "0\r\n" + l4 + "-1\r\n", -1, true, 0, true},
      {"quick start written as 1", l1 + "3\r\n" + l2 + "0\r\n" + l3 + "2\r\n" + l4 + "1\r\n", 3, false, 2, true},
      {"garbled quick start stays off", l1 + "3\r\n" + l2 + "1\r\n" + l3 + "2\r\n" + l4 + "x\r\n", 3, true, 2, false},
      {"garbled first line gives the defaults", l1 + "molti\r\n" + l2 + "0\r\n" + l3 + "2\r\n", -1, true, 0, false},
      {"undo depth beyond an Integer gives the defaults", l1 + "40000\r\n" + l2 + "0\r\n" + l3 + "2\r\n", -1, true, 0,
       false},
      {"a file of two lines gives the defaults", l1 + "8\r\n" + l2 + "0\r\n", -1, true, 0, false},
      {"an empty file gives the defaults", "", -1, true, 0, false},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    ScriviByte(File(kFileImpostazioni), c.testo);
    // The flags start inverted and the numbers at 99, a value no case expects, so nothing can pass
    // by being left over.
    ImpostaValori(99, !c.menu, 99, !c.avvio);
    LeggiImpostazioni(s());
    AttendiValori(c.annulla, c.menu, c.stile, c.avvio);
  }
}

TEST_F(Impostazioni, TheSupportAddressIsAnOptionalFifthLine) {
  ImpostaValori(3, true, 0, false);
  s().IndirizzoAssistenza = "assistenza@studio.it";
  ScriviImpostazioni(s());
  const auto righe = Righe(LeggiByte(File(kFileImpostazioni)));
  ASSERT_EQ(righe.size(), 5u);
  EXPECT_EQ(righe[4], "\"Indirizzo per le richieste di Assistenza tecnica\",\"assistenza@studio.it\"");
  // Emptied first, so the address checked below has to come from the file.
  s().IndirizzoAssistenza.clear();
  LeggiImpostazioni(s());
  EXPECT_EQ(s().IndirizzoAssistenza, "assistenza@studio.it");
  AttendiValori(3, true, 0, false);

  // Files of four lines, and files written without an address, have none.
  s().IndirizzoAssistenza.clear();
  ScriviImpostazioni(s());
  EXPECT_EQ(Righe(LeggiByte(File(kFileImpostazioni))).size(), 4u);
  // An address left from before must be removed when the file has none.
  s().IndirizzoAssistenza = "vecchio";
  LeggiImpostazioni(s());
  EXPECT_EQ(s().IndirizzoAssistenza, "");
}

// The expert search's workers: a line of their own after the fourth, with or without the support
// address before it, written only when limited; a bad value gives one per processor.
TEST_F(Impostazioni, TheExpertWorkersAreAnOptionalLine) {
  ImpostaValori(3, true, 0, false);
  // Without an address the workers' line is the fifth, with one it is the sixth. The reader must
  // therefore tell an address from a number of workers in the same place.
  for (const std::string indirizzo : {"", "assistenza@studio.it"}) {
    SCOPED_TRACE(indirizzo);
    s().IndirizzoAssistenza = indirizzo;
    s().LavoratoriEsperto = 2;
    ScriviImpostazioni(s());
    const auto righe = Righe(LeggiByte(File(kFileImpostazioni)));
    ASSERT_EQ(righe.size(), indirizzo.empty() ? 5u : 6u);
    EXPECT_EQ(righe.back(),
              "\"Analisi in parallelo del Sistema Esperto (numero massimo di processi, 0=uno per processore)\",2");
    // Both fields get wrong values before reading, so a mix-up of the two lines would show in one
    // of them.
    s().LavoratoriEsperto = 0;
    s().IndirizzoAssistenza = "vecchio";
    LeggiImpostazioni(s());
    EXPECT_EQ(s().LavoratoriEsperto, 2);
    EXPECT_EQ(s().IndirizzoAssistenza, indirizzo);
    AttendiValori(3, true, 0, false);
  }
  s().IndirizzoAssistenza.clear();
  s().LavoratoriEsperto = 0;
  ScriviImpostazioni(s());
  EXPECT_EQ(Righe(LeggiByte(File(kFileImpostazioni))).size(), 4u);

  // Four valid lines, so that only the workers' value can be at fault.
  const std::string prime = "\"a\",3\r\n\"b\",-1\r\n\"c\",0\r\n\"d\",0\r\n";
  const std::string etichetta = "\"Analisi in parallelo del Sistema Esperto (numero massimo di processi, 0=uno per processore)\",";
  for (const std::string valore : {"-3", "tanti"}) {
    ScriviByte(File(kFileImpostazioni), prime + etichetta + valore + "\r\n");
    // Starts from 5 because the expected 0 must be set by the reader, not left over.
    s().LavoratoriEsperto = 5;
    LeggiImpostazioni(s());
    EXPECT_EQ(s().LavoratoriEsperto, 0) << valore;
  }
}

TEST_F(Impostazioni, SettingsFileInOtherLetterCaseIsReadAndRewritten) {
  // The name differs from kFileImpostazioni only in its capitals. Reading must find it, and
  // writing must go to that same file.
  ScriviByte(File("IMPOSTAZ.TXT"), "\"a\",4\r\n\"b\",0\r\n\"c\",1\r\n\"d\",1\r\n");
  LeggiImpostazioni(s());
  AttendiValori(4, false, 1, true);
  s().MaxSalvataggiAnnulla = 9;
  ScriviImpostazioni(s());
  EXPECT_FALSE(EsisteFile(File(kFileImpostazioni))) << "no second spelling of the same file";
  EXPECT_EQ(Righe(LeggiByte(File("IMPOSTAZ.TXT")))[0], "\"Massimo numero progetti recuperabili\",9");
}

TEST_F(Impostazioni, StandardCalculationParametersResetTheExistingStateAndCoefficients) {
  s().NomeStatoAttuale = "Stato iniziale";
  // None of these three equals the value expected after the reset.
  s().CoefficienteCRif = 0.1f;
  s().CoefficienteCCalc = 0.2f;
  s().CoefficienteK = 0.9f;
  LeggiParametriCalcoloPredefiniti(s());
  EXPECT_EQ(s().NomeStatoAttuale, "");
  EXPECT_FLOAT_EQ(s().CoefficienteCRif, 0.07f);
  EXPECT_FLOAT_EQ(s().CoefficienteCCalc, 0.07f);
  EXPECT_FLOAT_EQ(s().CoefficienteK, 0.28f);

  // The shipped values agree with the coefficients just set: C,rif = (S - 2) / 100 with
  // C,Sic 1, and K = C * R * eps * beta1 * beta2 * I.
  const auto& p = s().ParametriCalcolo;
  // With p(5) at 1 this needs p(4) to be 9: (9 - 2) / 100 = 0.07.
  EXPECT_FLOAT_EQ((p(4) - 2) / 100 * p(5), 0.07f);
  // The factors p(6) to p(10) must multiply to 4, since 0.07 * 4 = 0.28.
  EXPECT_FLOAT_EQ(0.07f * p(6) * p(7) * p(8) * p(9) * p(10), 0.28f);
  const float frp[] = {1, 1820, 0.165f, 230, 3430, 1.5f};
  for (int i = 30; i <= 35; ++i) EXPECT_FLOAT_EQ(p(i), frp[i - 30]) << "parameter " << i;
  EXPECT_FLOAT_EQ(p(1), 5);

  // Each option group of the parameter window has exactly one option set.
  const auto& o = s().OpzioniCalcolo;
  // The numbers are positions in OpzioniCalcolo. Two options set in one group, or none, would
  // leave the choice undecided.
  for (auto gruppo : {std::vector<int>{4, 5, 6}, {8, 9, 10}, {18, 19, 20}, {33, 34, 35, 36}, {40, 41, 42, 43}}) {
    int impostate = 0;
    for (int i : gruppo) impostate += o(i) ? 1 : 0;
    EXPECT_EQ(impostate, 1) << "group from option " << gruppo.front();
  }
}

TEST_F(Impostazioni, StandardCalculationParametersAcceptLabelsAndAnyTrueValue) {
  std::ostringstream t;
  t << "PARAMETRI\r\n";
  // The comma inside the quotes belongs to the label, so the value must be taken after the closing
  // quote. Each value is half its number: parameter 35 holds 17.5.
  for (int i = 1; i <= 35; ++i) t << "\"Parametro " << i << ", valore\"," << i * 0.5 << "\r\n";
  // Options count from 0, which makes 44 lines. The first four mix the two notations, #TRUE# and
  // #FALSE# beside 1 and 0.
  for (int i = 0; i <= 43; ++i) t << i << "," << (i == 0 ? "#TRUE#" : i == 1 ? "1" : i == 2 ? "#FALSE#" : "0") << "\r\n";
  ScriviByte(File(kFileParametriCalcolo), t.str());
  LeggiParametriCalcoloPredefiniti(s());
  EXPECT_FLOAT_EQ(s().ParametriCalcolo(1), 0.5f);
  EXPECT_FLOAT_EQ(s().ParametriCalcolo(35), 17.5f);
  EXPECT_TRUE(s().OpzioniCalcolo(0));
  EXPECT_TRUE(s().OpzioniCalcolo(1));
  EXPECT_FALSE(s().OpzioniCalcolo(2));
  EXPECT_FALSE(s().OpzioniCalcolo(43));
}

TEST_F(Impostazioni, ShippedDefaultFilesHoldTheirWholeLayout) {
  const auto cal = Righe(LeggiByte(File(kFileParametriCalcolo)));
  // The sums follow the layout: one heading, then 35 parameters and 44 options here. The drawing
  // file has its heading, 61 options, one line of three numbers and 13 single values.
  EXPECT_EQ(cal.size(), 1u + 35 + 44);
  const auto stp = Righe(LeggiByte(File(kFileParametriStampa)));
  EXPECT_EQ(stp.size(), 1u + 47);
  const auto dis = Righe(LeggiByte(File(kFileParametriDisegno)));
  EXPECT_EQ(dis.size(), 1u + 61 + 1 + 13);

  LeggiParametriStampa(s());
  for (int k = 0; k <= 46; ++k) EXPECT_TRUE(s().OpzioniStampa(k)) << "print chapter " << k;

  ContaBarre barre;
  s().ImpostaOsservatore(&barre);
  // Differs from the 50 in the file, so the check on the grid proves that it was read.
  s().Disegno.PassoGriglia = 7;
  LeggiParametriDisegno(s());
  const auto& d = s().Disegno;
  EXPECT_EQ(d.PassoGriglia, 50);
  EXPECT_EQ(d.RettificaRettangoli, 20);
  EXPECT_EQ(d.RettificaPoligoni, 5);
  // OpzioneImpostata gives the position of the option that is set in a group, counted from 0, or
  // -1 when none is.
  EXPECT_EQ(OpzioneImpostata(d.OpzioniCarichiVerticali), 11);
  EXPECT_EQ(OpzioneImpostata(d.OpzioniSpinte), 2);
  EXPECT_EQ(OpzioneImpostata(d.OpzioniRappresentazione), 4);
  EXPECT_EQ(OpzioneImpostata(d.OpzioniStatoLimite), 2);
  EXPECT_EQ(d.LetteraStatoLimite, "U");
  EXPECT_EQ(OpzioneImpostata(d.OpzioniOrtogonali), 0);
  EXPECT_TRUE(d.DirezioneSismicaX);
  EXPECT_EQ(d.AmplificazioneSpostamenti, 50);
  // One background of each drawing window.
  EXPECT_EQ(d.OpzioniDisegno(55) + d.OpzioniDisegno(56) + d.OpzioniDisegno(57), 1);
  EXPECT_EQ(d.OpzioniDisegno(58) + d.OpzioniDisegno(59) + d.OpzioniDisegno(60), 1);
  // One read must notify each bar once, not once for every value.
  EXPECT_EQ(barre.elaborazioni, 1);
  EXPECT_EQ(barre.visualizzazione, 1);
  s().ImpostaOsservatore(nullptr);
}

// Builds a drawing file up to its 61st option and leaves the remaining lines to the caller. Option
// 3 is written as 1 and option 4 as -1, to try both ways of saying yes.
std::string TestoParametriDisegno(const std::string& coda) {
  std::ostringstream t;
  t << "PARAMETRI DI DISEGNO\r\n";
  for (int k = 0; k <= 60; ++k) t << k << "," << (k == 3 ? 1 : k == 4 ? -1 : 0) << "\r\n";
  return t.str() + coda;
}

TEST_F(Impostazioni, DrawingDefaultsOutsideAGroupClearItAndOnlyMinusOneSetsAFlag) {
  s().Disegno.LetteraStatoLimite = "C";
  // Both groups start with an option set, so a result of -1 shows that the reader cleared them and
  // did not merely skip the bad number.
  ImpostaGruppo(s().Disegno.OpzioniCarichiVerticali, 3);
  ImpostaGruppo(s().Disegno.OpzioniStatoLimite, 3);
  // Grid 0 stays 0; vertical loads 12 and limit state 7 are outside their groups; the
  // seismic direction written as 1 is not -1.
  ScriviByte(File(kFileParametriDisegno),
             TestoParametriDisegno("0,20,5\r\n12\r\n1\r\n3\r\n1\r\n5\r\n40\r\n-1\r\n1\r\n7\r\n1\r\n-1\r\n0\r\n-1\r\n"));
  LeggiParametriDisegno(s());
  const auto& d = s().Disegno;
  EXPECT_EQ(d.PassoGriglia, 0);
  EXPECT_EQ(OpzioneImpostata(d.OpzioniCarichiVerticali), -1);
  EXPECT_EQ(OpzioneImpostata(d.OpzioniSpinte), 1);
  EXPECT_EQ(d.CombinazioneCarico, 3);
  EXPECT_FALSE(d.DirezioneSismicaX);
  EXPECT_EQ(OpzioneImpostata(d.OpzioniRappresentazione), 5);
  EXPECT_EQ(d.AmplificazioneSpostamenti, 40);
  EXPECT_TRUE(d.EffettiAzioniOrtogonali);
  EXPECT_FALSE(d.EntrambiMetodi);
  EXPECT_EQ(OpzioneImpostata(d.OpzioniStatoLimite), -1);
  // The letter follows a valid limit state only. With 7 no option is chosen and the earlier letter
  // stays.
  EXPECT_EQ(d.LetteraStatoLimite, "C");
  EXPECT_EQ(OpzioneImpostata(d.OpzioniOrtogonali), 1);
  EXPECT_TRUE(d.RappresentaValori);
  EXPECT_FALSE(d.RappresentaRigidezze);
  EXPECT_TRUE(d.DisegnaDeformata);
  EXPECT_TRUE(d.OpzioniDisegno(3)) << "any non-zero value sets an option of the list";
  EXPECT_TRUE(d.OpzioniDisegno(4));
  EXPECT_FALSE(d.OpzioniDisegno(5));
}

TEST_F(Impostazioni, ShortOrGarbledDefaultFilesFailAndChangeNothing) {
  // Valid files are read first, then a few values are changed by hand. A reader that failed
  // halfway, or fell back to the defaults, would undo those changes and be noticed.
  LeggiParametriCalcoloPredefiniti(s());
  LeggiParametriStampa(s());
  LeggiParametriDisegno(s());
  s().NomeStatoAttuale = "Stato";
  s().CoefficienteK = 0.5f;
  s().OpzioniStampa(3) = false;
  s().ParametriCalcolo(2) = 77;
  const auto parametri = s().ParametriCalcolo;
  const auto opzioni = s().OpzioniCalcolo;
  const auto stampa = s().OpzioniStampa;
  const auto disegno = s().Disegno;

  struct Caso {
    const char* file;
    std::string testo;
    int errore;
  };
  // The good contents are taken now because the cases below overwrite these files.
  const std::string cal = LeggiByte(File(kFileParametriCalcolo));
  const std::string stp = LeggiByte(File(kFileParametriStampa));
  const std::string dis = LeggiByte(File(kFileParametriDisegno));
  // Cut files must raise the end-of-file error and unreadable numbers the type error. In the last
  // case the grid and the load group are valid before the "x", so values may be stored only once
  // the whole file has been read.
  const std::vector<Caso> casi = {
      {kFileParametriCalcolo, cal.substr(0, cal.size() / 2), ErrOltreFineFile},
      {kFileParametriCalcolo, "PARAMETRI\r\n1,5\r\n2,molto\r\n", ErrTipo},
      {kFileParametriStampa, stp.substr(0, stp.size() - 8), ErrOltreFineFile},
      {kFileParametriDisegno, dis.substr(0, dis.size() - 4), ErrOltreFineFile},
      {kFileParametriDisegno, TestoParametriDisegno("50,20,5\r\n11\r\nx\r\n"), ErrTipo},
  };
  ContaBarre barre;
  s().ImpostaOsservatore(&barre);
  for (const auto& c : casi) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.errore));
    ScriviByte(File(c.file), c.testo);
    try {
      // Converting one side to std::string compares the text; two char pointers would compare
      // addresses.
      if (c.file == std::string(kFileParametriCalcolo)) LeggiParametriCalcoloPredefiniti(s());
      else if (c.file == std::string(kFileParametriStampa)) LeggiParametriStampa(s());
      else LeggiParametriDisegno(s());
      ADD_FAILURE() << "no error raised";
    } catch (const ErroreRunTime& e) {
      EXPECT_EQ(e.Numero(), c.errore);
    }
    // The whole state is compared after each case, not just the part its file belongs to.
    EXPECT_EQ(s().ParametriCalcolo, parametri);
    EXPECT_EQ(s().OpzioniCalcolo, opzioni);
    EXPECT_EQ(s().OpzioniStampa, stampa);
    EXPECT_EQ(s().Disegno, disegno);
    EXPECT_EQ(s().NomeStatoAttuale, "Stato");
    EXPECT_FLOAT_EQ(s().CoefficienteK, 0.5f);
  }
  // A failed read must not refresh the bars, since nothing changed.
  EXPECT_EQ(barre.elaborazioni, 0);
  s().ImpostaOsservatore(nullptr);

  // Unlike the program settings, a missing parameter file is an error and not a reason to use
  // defaults.
  CancellaFile(File(kFileParametriStampa));
  try {
    LeggiParametriStampa(s());
    ADD_FAILURE() << "no error raised";
  } catch (const ErroreRunTime& e) {
    EXPECT_EQ(e.Numero(), ErrFileNonTrovato);
  }
}

}  // namespace
}  // namespace rasolt
