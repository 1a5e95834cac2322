/*
 * Checks how the regional sheet is compiled from the minima of the seismic checks: C,0 or C,fin,
 * the partial coefficients, the message code shown and the printed RTF. The fixture prepares a
 * one-floor session with known minima; its tests set options or an initial-state name, call
 * CompilaSchedaRegionale, then read the results back from the session and from Scheda4C.rtf.
 * Option 13 selects the initial state alone; without it the minima go into C,fin, and C,0 has to
 * come from a saved bundle. LeggiStatoAttuale is also tested directly, on whole and damaged bundle
 * texts.
 */
#include "analysis/sismica/schede_regionali.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/calcolo_prova.h"
#include "model/messaggi.h"
#include "platform/file_testo.h"
#include "supporto/controllo_rtf.h"

namespace rasolt {
namespace {

// The RS group of a seismic bundle with `piani` floor lines per check, C,0 and the regional
// coefficients 1 to 3 of that run.
std::string RiepilogoSismico(int piani, const std::string& c0, const std::string& regionali) {
  std::string t = "GRUPPO 24\r\n1,2,3\r\nGRUPPO RS\r\n";
  // A check takes one heading line and piani + 1 floor lines, because j starts at 0: piani = 4
  // gives five lines per check.
  for (int c = 9; c <= 26; ++c) {
    t += std::to_string(c) + ",-1,0.5\r\n";
    for (int j = 0; j <= piani; ++j) t += "-1,1,1,1,1\r\n";
  }
  // The closing line starts with -1 just as the floor lines do, so the first field alone does not
  // tell where check 26 ends. C,0 is its fifth field.
  return t + "-1,0.2,1,0.2," + c0 + ",0\r\n" + regionali + ",0,0,0\r\n";
}

// A run whose checks 12 (0.8), 13 (0.6), 15 (0.5) and 17 (0.45) apply; C,V = 0.4.
class SchedaRegionale : public ::testing::Test {
 protected:
  SchedaRegionale() : e(1) {
    Sessione& s = e.s();
    s.SismicaRichiesta = true;
    c = &e.Avvia();
    InizializzaMatriceVerifiche(s);
    // Must run before the Applica calls, which set flags in this same row; afterwards only those
    // four checks count, and the smallest minimum is the 0.45 of check 17.
    for (int j = 9; j <= 26; ++j) s.VerificheAttive(0)(j) = false;
    Applica(12, 0.8f);
    Applica(13, 0.6f);
    Applica(15, 0.5f);
    Applica(17, 0.45f);
    s.CoefficienteCRif = 0.1f;
    // 4 · 0.1 gives the same 0.4 as C,calc below, so the printed criterion C,Sic*C,Rif and C,V
    // agree.
    s.ParametriCalcolo(5) = 4;
    s.CoefficienteCCalc = 0.4f;
    c->RtfGraffaAperta = "{";
    c->RtfGraffaChiusa = "}";
    c->RtfColoreEvidenza = "\\cf6";
  }

  void Applica(int j, float v) {
    // The flag and the minimum go together: a minimum whose flag is false is ignored.
    e.s().VerificheAttive(0)(j) = true;
    e.s().CoefficientiMinimi(j) = v;
  }

  std::string Byte() { return test::LeggiByte(e.s().PercorsoOutput + "Prova/Scheda4C.rtf"); }
  std::vector<std::string> Testo() { return test::TestoStampato(Byte()); }
  int16_t Mostrato() { return e.amb.s().UltimoCodiceMostrato; }
  float R(int i) { return e.s().CoefficientiRegionali(i); }

  test::EdificioCalcolo e;
  Calcolo* c = nullptr;
};

// C,0 is the smallest of the four minima, 0.45, and 0.45 ≥ 0.4 satisfies the check. The partial
// coefficients separate them: 0.45 from check 17, 0.6 from check 13, 0.8 from check 12. Items 4 to
// 6 belong to the final state and stay 0.
TEST_F(SchedaRegionale, StatoAttualeSoloBlocchiC0) {
  e.s().OpzioniCalcolo(13) = true;
  CompilaSchedaRegionale(*c);
  const Sessione& s = e.s();
  EXPECT_FLOAT_EQ(s.CoefficienteC0, 0.45f);
  EXPECT_EQ(s.CoefficienteCFin, 0);
  EXPECT_FLOAT_EQ(R(1), 0.45f);
  EXPECT_FLOAT_EQ(R(2), 0.6f);
  EXPECT_FLOAT_EQ(R(3), 0.8f);
  for (int i = 4; i <= 6; ++i) EXPECT_EQ(R(i), 0);
  const std::vector<std::string> t = Testo();
  EXPECT_TRUE(test::Contiene(t, "Stato attuale dell'edificio"));  // S4CE.rtf
  EXPECT_TRUE(test::Ha(t, "C,0 = 0.450"));
  EXPECT_FALSE(test::Contiene(t, "C,fin"));
  EXPECT_FALSE(test::Contiene(t, "C,4"));
  EXPECT_TRUE(test::Ha(t, "C,0 >=  C,Sic*C,Rif [ C,V] :"));
  EXPECT_TRUE(test::Ha(t, "Verifica Sismica soddisfatta."));
  EXPECT_EQ(test::DifettoRtf(Byte()), "");
  EXPECT_EQ(Mostrato(), 0);
}

// Basilicata lists the out-of-plane coefficient first, then the in-plane one.
TEST_F(SchedaRegionale, BasilicataFuoriPianoPrima) {
  e.s().OpzioniCalcolo(13) = true;
  CompilaSchedaRegionale(*c);
  const std::vector<std::string> t = Testo();
  const auto i = std::find(t.begin(), t.end(), "Regione BASILICATA (DGR 203/2001):");
  ASSERT_NE(i, t.end());
  // The values begin three lines after the heading and are R(2), R(1), R(3): only the printed
  // order changes, not the numbering in the session.
  EXPECT_EQ(std::vector<std::string>(i + 3, i + 6), (std::vector<std::string>{"1) 0.600", "2) 0.450", "3) 0.800"}));
}

// A missing initial state does not stop the sheet: code -76 is shown, CodiceMessaggio is 0 on
// return, and the sheet is printed without its C,0 blocks.
TEST_F(SchedaRegionale, StatoFinaleSenzaNomeSoloBlocchiCFin) {
  CompilaSchedaRegionale(*c);
  const Sessione& s = e.s();
  EXPECT_EQ(Mostrato(), -76);
  EXPECT_EQ(s.CodiceMessaggio, 0);
  EXPECT_EQ(s.CoefficienteC0, 0);
  EXPECT_FLOAT_EQ(s.CoefficienteCFin, 0.45f);
  const std::vector<std::string> t = Testo();
  EXPECT_TRUE(test::Contiene(t, "Stato di progetto dell'edificio"));  // S4CN.rtf
  EXPECT_FALSE(test::Contiene(t, "C,0"));
  EXPECT_TRUE(test::Ha(t, "C,fin = 0.450"));
  EXPECT_TRUE(test::Ha(t, "Verifica Sismica soddisfatta."));
}

// The initial state's bundle, named in another letter case, gives C,0 and coefficients 1 to 3.
TEST_F(SchedaRegionale, StatoFinaleConIlBundleDelloStatoAttuale) {
  struct Caso {
    float cv;
    const char* verdetto;
    bool evidenza;
  };
  // The bundle has four floors and this building one: the two floor counts need not match.
  test::ScriviByte(e.s().PercorsoProgetti + "Iniziale.asm", RiepilogoSismico(4, "0.375", "0.4,0.5,0.6"));
  e.s().NomeStatoAttuale = "INIZIALE";
  // Only C,calc changes between the cases: C,fin = 0.45 passes against 0.4 and fails against 0.5,
  // and only the failed verdict is printed in the highlight colour.
  for (const Caso& caso : {Caso{0.4f, "Intervento verificato.", false}, Caso{0.5f, "Intervento NON verificato.", true}}) {
    e.s().CoefficienteCCalc = caso.cv;
    e.s().UltimoCodiceMostrato = 0;
    CompilaSchedaRegionale(*c);
    const Sessione& s = e.s();
    EXPECT_EQ(Mostrato(), 0);
    EXPECT_FLOAT_EQ(s.CoefficienteC0, 0.375f);
    EXPECT_FLOAT_EQ(R(1), 0.4f);
    EXPECT_FLOAT_EQ(R(3), 0.6f);
    // Items 1 to 3 come from the bundle, while 4 onwards come from this run's own minima.
    EXPECT_FLOAT_EQ(R(4), 0.45f);
    const std::vector<std::string> t = Testo();
    EXPECT_TRUE(test::Contiene(t, "Stato attuale e stato di progetto"));  // S4C.rtf
    EXPECT_TRUE(test::Ha(t, "C,0 = 0.375"));
    EXPECT_TRUE(test::Ha(t, "C,fin = 0.450"));
    EXPECT_TRUE(test::Ha(t, caso.verdetto));
    EXPECT_EQ(Byte().find("{\r\n\\cf6\r\n") != std::string::npos, caso.evidenza);
    EXPECT_EQ(test::DifettoRtf(Byte()), "");
  }
}

TEST_F(SchedaRegionale, BundleNonInteroDa76) {
  e.s().NomeStatoAttuale = "Iniziale";
  std::string rs = RiepilogoSismico(2, "0.375", "0.4,0.5,0.6");
  // The last line is 19 characters long, so cutting 20 removes it and the line feed before it. C,0
  // is still in the text, yet it must stay 0: a damaged bundle is refused as a whole.
  test::ScriviByte(e.s().PercorsoProgetti + "Iniziale.asm", rs.substr(0, rs.size() - 20));
  CompilaSchedaRegionale(*c);
  EXPECT_EQ(Mostrato(), -76);
  EXPECT_EQ(e.s().CoefficienteC0, 0);
  EXPECT_FALSE(test::Contiene(Testo(), "C,0"));
}

TEST(StatoAttuale, LettoPerStruttura) {
  const std::string intero = RiepilogoSismico(3, "0.375", "0.4,0.5,0.6");
  struct Caso {
    std::string testo;
    bool letto;
  };
  std::string saltato = intero;
  // The erased text is 10 characters plus CR LF. Check 12 keeps three floor lines where the other
  // checks have four, and the reader must notice the mismatch.
  saltato.erase(saltato.find("-1,1,1,1,1\r\n", saltato.find("12,-1")), 12);  // check 12 one floor short
  // Another group may follow RS, but a surplus line inside it is refused, as are a last line cut
  // after its first number, a text without RS and a number too large to represent.
  const Caso casi[] = {
      {intero, true},
      {intero + "GRUPPO XX\r\n1\r\n", true},
      {RiepilogoSismico(0, "0.375", "0.4,0.5,0.6"), true},
      {saltato, false},
      {intero.substr(0, intero.size() - 16), false},
      {"GRUPPO 24\r\n1\r\n", false},
      {intero + "7,7\r\n", false},
      {RiepilogoSismico(3, "1E999", "0.4,0.5,0.6"), false},
  };
  for (const Caso& caso : casi) {
    LettoreTesto l(caso.testo);
    const auto v = LeggiStatoAttuale(l);
    EXPECT_EQ(v.has_value(), caso.letto) << caso.testo.size();
    if (v) {
      EXPECT_FLOAT_EQ(v->c0, 0.375f);
      EXPECT_FLOAT_EQ(v->regionali[1], 0.5f);
    }
  }
}

// No check applied: C,fin stays 99999, the partial coefficients are 0 and no verdict is given.
TEST_F(SchedaRegionale, SenzaVerificheNessunGiudizio) {
  // The fixture's minima stay in the session, so this also proves that the flags alone exclude
  // them.
  for (int j = 9; j <= 26; ++j) e.s().VerificheAttive(0)(j) = false;
  e.s().OpzioniCalcolo(13) = true;
  CompilaSchedaRegionale(*c);
  EXPECT_EQ(e.s().CoefficienteC0, 99999);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(R(i), 0);
  EXPECT_EQ(Mostrato(), kCodiceSchedaSenzaVerifiche);
  const std::vector<std::string> t = Testo();
  EXPECT_FALSE(test::Contiene(t, "soddisfatta"));
  EXPECT_TRUE(test::Contiene(t, "nessun giudizio"));
}

// With option 39 the seismic foundations lower the global minimum only.
TEST_F(SchedaRegionale, FondazioniSoloNelMinimoGlobale) {
  e.s().OpzioniCalcolo(13) = true;
  // Check 11 applies from the start with the lowest minimum, 0.3, but is left out until option 39
  // is set. The second call must then overwrite the 0.45 of the first, while R(1) keeps it.
  Applica(11, 0.3f);
  CompilaSchedaRegionale(*c);
  EXPECT_FLOAT_EQ(e.s().CoefficienteC0, 0.45f);
  e.s().OpzioniCalcolo(39) = true;
  CompilaSchedaRegionale(*c);
  EXPECT_FLOAT_EQ(e.s().CoefficienteC0, 0.3f);
  EXPECT_FLOAT_EQ(R(1), 0.45f);
}

}  // namespace
}  // namespace rasolt
