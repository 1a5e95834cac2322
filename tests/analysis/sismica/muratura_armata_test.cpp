#include "analysis/sismica/muratura_armata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/calcolo_prova.h"
#include "analysis/verifiche.h"
#include "model/file_gruppi.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {
namespace {

using test::DatiElemento;
namespace g44 = gruppo44;

bool HaRiga(const std::vector<std::string>& righe, const std::string& riga) {
  return std::find(righe.begin(), righe.end(), riga) != righe.end();
}

TEST(RisolviBisezione, RadiceFermataOLimiteDeiPunti) {
  // x³ − 8 between 0 and 10: 2 within the tolerance.
  EXPECT_NEAR(RisolviBisezione(-8, 0, 0, 1, 0, 10, 1e-9), 2, 1e-9);
  // An exact zero at the first midpoint.
  EXPECT_EQ(RisolviBisezione(-5, 1, 0, 0, 0, 10, 0), 5);
  // No root and no tolerance: 201 midpoints towards b.
  const double x = RisolviBisezione(1, 0, 1, 0, 0, 1, 0);
  EXPECT_NEAR(x, 1, 1e-12);
}

// A floor 300 cm high of a building not in ordinary masonry: reinforced-masonry walls 300 × 30 ×
// 300 along X at y = ±500 and along Y at x = ±500, four bars of 16 mm with a 3 cm cover, G loads
// of 20000 kg at the top and 5000 kg of own weight; storey shear 10000, direction X, CDC 5.
class MuraturaArmata : public ::testing::Test {
 protected:
  MuraturaArmata() : e(1) {
    e.m().Edificio.MuraturaOrdinaria = false;
    e.m().Piani(1).Altezza = 300;
    e.s().ParametriCalcolo(27) = 4;
    e.s().ParametriCalcolo(28) = 16;
    e.s().ParametriCalcolo(29) = 3;
    for (const float y : {-500.0f, 500.0f}) pareti.push_back(Parete("1X", 0, y, 300, 30, "A"));
    for (const float x : {-500.0f, 500.0f}) Parete("1Y", x, 0, 30, 300, "A");
  }

  int Parete(const char* allineamento, float x, float y, float lx, float ly, const char* tipologia) {
    const int w = e.Elemento(1, DatiElemento{allineamento, x, y, lx, ly, 0, tipologia});
    rasolt::Parete& p = e.m().Pareti(w);
    p.HCalcolo = p.HInizio = p.HFine = 300;
    p.ModuloElastico = 60000;
    p.ModuloTaglio = 10000;
    p.ResistenzaCompressione = 50;
    p.ResistenzaTaglio = 2;
    p.VincoloFlessionale = 12;
    p.Controvento = true;
    return w;
  }

  Calcolo& Avvia() {
    Calcolo& c = e.Avvia();
    c.PianoCalcolo = 1;
    c.CombinazioneCorrente = 5;
    c.StatoCalcolo.Direzione = 'X';
    c.PianiCalcolo(1).TaglioPiano = 10000;
    for (int i = 1; i <= e.m().NumPareti(); ++i) {
      CalcoloParete& w = c.ParetiCalcolo(i);
      w.CaricoGSovrastante = 20000;
      w.PesoProprio = 5000;
      w.TensioneMedia = 1;
    }
    c.StatoCalcolo.FileRisultati = std::make_unique<ScrittoreGruppo>(e.s(), "44", 1);
    return c;
  }

  // The lines of group 44 after the checks.
  std::vector<std::string> Righe() {
    e.calcolo->ChiudiFileAperti();
    return e.Gruppo("44", 1);
  }

  // The element line of wall w, as numbers by position from 1 (item 0 unused).
  std::vector<double> Riga(int w) {
    const std::vector<std::string> righe = Righe();
    // After the title, "-1", the centres and the floor line.
    for (std::size_t i = 4; i < righe.size(); ++i)
      if (righe[i].rfind(std::to_string(w) + ",", 0) == 0) {
        std::vector<double> v = test::NumeriRiga(righe[i]);
        v.insert(v.begin(), 0);
        return v;
      }
    return {};
  }

  test::EdificioCalcolo e;
  std::vector<int> pareti;
};

TEST_F(MuraturaArmata, RigaDi27VociLettaPerPosizione) {
  Calcolo& c = Avvia();
  VerificaMuraturaArmata(c);
  const std::vector<std::string> r = Righe();
  ASSERT_GE(r.size(), 5u);
  EXPECT_EQ(r[1], "-1");
  EXPECT_EQ(test::NumeriRiga(r[2]).size(), 4u);
  EXPECT_EQ(r[3].substr(0, 8), "1,10000,");
  const std::vector<double> v = Riga(pareti[0]);
  ASSERT_EQ(v.size(), static_cast<std::size_t>(g44::kNumeroVoci) + 1);
  EXPECT_EQ(v[g44::kElemento], pareti[0]);
  EXPECT_EQ(v[g44::kLunghezza], 300);
  EXPECT_EQ(v[g44::kSpessore], 30);
  EXPECT_EQ(v[g44::kNumeroBarre], 4);
  EXPECT_EQ(v[g44::kDiametroBarre], 16);
  EXPECT_EQ(v[g44::kCopriferro], 3);
  // ρ = A,s·2 / L / t·100 with A,s = 4·π·1.6²/4.
  EXPECT_NEAR(v[g44::kPercentualeArmatura], 4 * PiGreco * 1.6 * 1.6 / 4 * 2 / 300 / 30 * 100, 1e-5);
  // Two equal walls along X share the storey shear: 5000 each; N,base = 25000 (CDC 5, no Q).
  EXPECT_NEAR(v[g44::kTaglio], 5000, 0.01);
  EXPECT_NEAR(v[g44::kSforzoBase], 25000, 0.01);
  // M,base = V·h / ((x + 6)/9) = 5000·300 / 2.
  EXPECT_NEAR(v[g44::kMomentoBase], 750000, 0.1);
  EXPECT_EQ(v[g44::kAcciaioAmmissibile], 2600);
  // Allowable values of reinforced masonry: f,k / 2.5 in compression, f,v / 2.5 in shear.
  EXPECT_EQ(v[g44::kCompressioneAmmissibile], 20);
  EXPECT_GE(v[g44::kTaglioAmmissibile], 2 / 2.5 - 1e-6);
  EXPECT_NEAR(v[g44::kTensioneTaglio], 5000 / v[g44::kAreaTaglio], 1e-4);
  EXPECT_NEAR(v[g44::kAreaTaglio], v[g44::kLunghezzaResistente] * 30, 1e-2);
  EXPECT_NEAR(v[g44::kSpostamento], 5000 / v[g44::kRigidezza], 1e-6);
  // The walls along Y take nothing in X but are still checked.
  const std::vector<double> y = Riga(3);
  ASSERT_EQ(y.size(), static_cast<std::size_t>(g44::kNumeroVoci) + 1);
  EXPECT_EQ(y[g44::kTaglio], 0);
}

TEST_F(MuraturaArmata, ControventiEsclusiPerSpessoreOSnellezza) {
  const int sottile = Parete("2X", 0, 0, 300, 22, "A");
  const int snella = Parete("3X", 0, 100, 70, 30, "A");
  const int setto = Parete("4X", 0, 200, 300, 30, "C");
  e.m().Pareti(setto).Controvento = true;
  Calcolo& c = Avvia();
  VerificaMuraturaArmata(c);
  const std::vector<std::string> r = Righe();
  EXPECT_TRUE(HaRiga(r, std::to_string(sottile) + ",-1"));
  EXPECT_TRUE(HaRiga(r, std::to_string(snella) + ",-1"));
  // Without option 15 RC walls do not brace a masonry floor.
  EXPECT_TRUE(HaRiga(r, std::to_string(setto) + ",-1"));
  // The flags are the model's again.
  for (const int w : {sottile, snella, setto}) EXPECT_TRUE(e.m().Pareti(w).Controvento);
  EXPECT_FALSE(e.s().OpzioniCalcolo(14));
}

TEST_F(MuraturaArmata, SettoInCaSenzaResistenzaVerificatoConRck300) {
  const int setto = Parete("2X", 0, 0, 300, 30, "C");
  e.m().Pareti(setto).ResistenzaCompressione = 0;
  e.s().OpzioniCalcolo(14) = true;
  e.s().OpzioniCalcolo(15) = true;
  Calcolo& c = Avvia();
  VerificaMuraturaArmata(c);
  const std::vector<double> v = Riga(setto);
  ASSERT_EQ(v.size(), static_cast<std::size_t>(g44::kNumeroVoci) + 1);
  EXPECT_NEAR(v[g44::kCompressioneAmmissibile], 97.5, 1e-6);
  EXPECT_NEAR(v[g44::kTaglioAmmissibile], 6.0, 1e-6);
  EXPECT_EQ(e.m().Pareti(setto).ResistenzaCompressione, 0);
  EXPECT_TRUE(e.s().OpzioniCalcolo(14)) << "option 14 back as it was";
}

TEST_F(MuraturaArmata, PilastriSoloRiportati) {
  e.m().Piani(1).SenzaMuratura = true;
  e.s().OpzioniCalcolo(15) = true;
  const int pilastro = Parete("2X", 0, 0, 30, 30, "R");
  e.m().Pareti(pilastro).ResistenzaCompressione = 250;
  Parete("3Y", 0, 100, 30, 30, "R");
  Calcolo& c = Avvia();
  VerificaMuraturaArmata(c);
  const std::vector<double> v = Riga(pilastro);
  ASSERT_EQ(v.size(), static_cast<std::size_t>(g44::kNumeroVoci) + 1);
  EXPECT_EQ(v[g44::kVerdetto], 1);
  EXPECT_EQ(v[g44::kVerdettoTaglio], 1);
  EXPECT_EQ(v[g44::kCompressioneAmmissibile], 85);
  EXPECT_NEAR(v[g44::kTaglioAmmissibile], 4 + 100.0 / 75, 1e-5);
  EXPECT_EQ(v[g44::kTensioneCompressione], 0);
  EXPECT_EQ(v[g44::kAreaTaglio], 0);
  // On a floor without masonry the reinforced-masonry walls do not brace.
  EXPECT_TRUE(HaRiga(Righe(), std::to_string(pareti[0]) + ",-1"));
}

TEST_F(MuraturaArmata, ParetiScaricheCedonoATaglioSenzaOpzioni19O20) {
  for (const int opzione : {0, 19, 20}) {
    SCOPED_TRACE(opzione);
    e.s().OpzioniCalcolo(19) = opzione == 19;
    e.s().OpzioniCalcolo(20) = opzione == 20;
    Calcolo& c = Avvia();
    for (int i = 1; i <= e.m().NumPareti(); ++i) {
      c.ParetiCalcolo(i).CaricoGSovrastante = 0;
      c.ParetiCalcolo(i).PesoProprio = 0.005f;
    }
    c.PianiCalcolo(1).TaglioPiano = 100;
    VerificaMuraturaArmata(c);
    const std::vector<double> v = Riga(pareti[0]);
    ASSERT_EQ(v.size(), static_cast<std::size_t>(g44::kNumeroVoci) + 1);
    EXPECT_EQ(v[g44::kVerdettoTaglio], opzione == 0 ? 2 : 1);
    EXPECT_EQ(v[g44::kLunghezzaResistente], 300);
    EXPECT_EQ(e.s().VerificheEseguite(25), opzione != 0);
  }
}

TEST_F(MuraturaArmata, SezioneInteramenteCompressaEParzializzata) {
  Calcolo& c = Avvia();
  rasolt::Parete& p = e.m().Pareti(pareti[0]);
  p.Copriferro = 3;
  p.AreaArmatura = 8;
  // e = 1 cm on a section 300 deep: all compressed, x = H, steel compressed.
  const SezioneArmata tutta = CalcolaSezioneArmata(c, pareti[0], 25000, 25000, 300, 30);
  EXPECT_EQ(tutta.asseNeutro, 300);
  EXPECT_LT(tutta.sigmaS, 0);
  // e = 1000 cm: the neutral axis inside, found by bisection, the steel in tension.
  const SezioneArmata parz = CalcolaSezioneArmata(c, pareti[0], 25000000, 25000, 300, 30);
  EXPECT_GT(parz.asseNeutro, 6);
  EXPECT_LT(parz.asseNeutro, 250);
  EXPECT_GT(parz.sigmaS, 0);
  EXPECT_GT(parz.sigmaC, tutta.sigmaC);
  // Zero normal force: the eccentricity cannot be formed.
  EXPECT_THROW(CalcolaSezioneArmata(c, pareti[0], 1000, 0, 300, 30), ErroreRunTime);
}

TEST_F(MuraturaArmata, PianoInMuraturaOrdinariaNonSiVerifica) {
  e.m().Edificio.MuraturaOrdinaria = true;
  Calcolo& c = Avvia();
  VerificaMuraturaArmata(c);
  EXPECT_EQ(Righe(), (std::vector<std::string>{"GRUPPO 44", "0"}));
}

TEST_F(MuraturaArmata, SenzaRigidezzaNienteVerificheEsseguite) {
  for (const int w : {1, 2, 3, 4}) e.m().Pareti(w).Controvento = false;
  Calcolo& c = Avvia();
  VerificaMuraturaArmata(c);
  EXPECT_EQ(Righe(), (std::vector<std::string>{"GRUPPO 44", "0"}));
  EXPECT_FALSE(e.s().VerificheEseguite(25));
  EXPECT_FALSE(e.s().VerificheEseguite(26));
}

}  // namespace
}  // namespace rasolt
