#include "analysis/sismica/forze_sismiche.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/calcolo_prova.h"
#include "platform/errori.h"
#include "platform/file_testo.h"

namespace rasolt {
namespace {

using test::DatiElemento;
using test::EdificioCalcolo;
using test::NumeroErroreDi;

// A building of `piani` floors in centimetres: floor k at h = 300·k above the reference, every
// floor with the same seismic weight, K = 0.1, β1·β2 = 2, ordinary masonry.
struct Edificio {
  explicit Edificio(int piani = 3) : e(piani) {}

  Calcolo& Prepara(float peso = 1000) {
    Calcolo& c = e.Avvia();
    e.s().CoefficienteK = 0.1f;
    e.s().ParametriCalcolo(8) = 2;
    e.s().ParametriCalcolo(9) = 1;
    e.m().Edificio.MuraturaOrdinaria = true;
    for (int k = 0; k <= e.m().NumPiani(); ++k) {
      e.m().Piani(k).QuotaRelativa = 300.0f * k;
      e.m().Piani(k).Quota = 300.0f * k;
      if (k == 0) continue;
      c.PianiCalcolo(k).PesoSismico = peso;
      c.PianiCalcolo(k).PesoSismicoCombinato = peso;
      c.PianiCalcolo(k).QuotaNonFondata = 0.5f;
    }
    return c;
  }
  EdificioCalcolo e;
};

class ForzeSismiche : public ::testing::Test {
 protected:
  Calcolo& Prepara(float peso = 1000) { return f.Prepara(peso); }
  Edificio f;
  EdificioCalcolo& e = f.e;
};

TEST_F(ForzeSismiche, ForzeDistribuiteConLaQuota) {
  // γ = h·ΣW/ΣW·h = h/600, F = K·γ·W: 50, 100, 150.
  Calcolo& c = Prepara();
  CalcolaForzeSismiche(c);
  const float attese[] = {0, 50, 100, 150};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_NEAR(c.PianiCalcolo(k).CoeffDistribuzione, k * 0.5, 1e-6) << k;
    EXPECT_NEAR(c.PianiCalcolo(k).ForzaSismica, attese[k], 1e-4) << k;
    EXPECT_NEAR(c.PianiCalcolo(k).ForzaSismicaCombinata, attese[k], 1e-4) << k;
    EXPECT_EQ(e.m().Piani(k).ForzaSismicaDef, static_cast<int32_t>(attese[k])) << k;
  }
  EXPECT_EQ(c.PianoCalcolo, 4);
}

// Option 31 off ("Al Tagliante del piano sovrastante" unticked): a floor's shear is its own force
// plus the shear of the floor above times that floor's unfounded fraction. Ticked: the forces of
// the floors above, each times its own fraction.
TEST_F(ForzeSismiche, TaglioDiPianoConEsenzaOpzione31) {
  struct Caso {
    bool opzione31;
    float v1, v2, v3;
  };
  for (const Caso& caso : {Caso{false, 137.5f, 175, 150}, Caso{true, 175, 175, 150}}) {
    Calcolo& c = Prepara();
    e.s().OpzioniCalcolo(31) = caso.opzione31;
    CalcolaForzeSismiche(c);
    EXPECT_NEAR(c.PianiCalcolo(1).TaglioPianoCombinato, caso.v1, 1e-3) << caso.opzione31;
    EXPECT_NEAR(c.PianiCalcolo(2).TaglioPianoCombinato, caso.v2, 1e-3) << caso.opzione31;
    EXPECT_NEAR(c.PianiCalcolo(3).TaglioPianoCombinato, caso.v3, 1e-3) << caso.opzione31;
    EXPECT_EQ(c.PianiCalcolo(1).TaglioPiano, c.PianiCalcolo(1).TaglioPianoCombinato);
    // The weights above are summed with the fractions either way: 1000 + 500 + 500.
    EXPECT_NEAR(c.PianiCalcolo(1).PesoSismicoCombinatoSovrastante, 2000, 1e-3);
    // C,r = K·Σγ·W / ΣW = 0.1·(500 + 500 + 750) / 2000.
    EXPECT_NEAR(c.PianiCalcolo(1).CoeffSismicoPiano, 0.0875, 1e-6);
  }
}

TEST_F(ForzeSismiche, ForzaDellUtenteSostituitaOAggiunta) {
  struct Caso {
    int32_t utente;
    bool aggiuntive;
    float attesa;
  };
  const Caso casi[] = {{5000, false, 5000}, {5000, true, 5050}, {-30, false, 20}, {-30, true, 20}, {0, false, 50}};
  for (const Caso& caso : casi) {
    Calcolo& c = Prepara();
    e.s().OpzioniCalcolo(1) = caso.aggiuntive;
    e.m().Piani(1).ForzaSismica = caso.utente;
    CalcolaForzeSismiche(c);
    EXPECT_NEAR(c.PianiCalcolo(1).ForzaSismica, caso.attesa, 1e-3) << caso.utente << " " << caso.aggiuntive;
    EXPECT_NEAR(c.PianiCalcolo(1).ForzaSismicaCombinata, caso.attesa, 1e-3) << caso.utente << " " << caso.aggiuntive;
    // The computed force is what the floors' grid shows, whatever the user gave.
    EXPECT_EQ(e.m().Piani(1).ForzaSismicaDef, 50);
  }
}

// The top floor without masonry in a masonry building: c,a = 1.5·v/(β1·β2) unless option 38.
TEST_F(ForzeSismiche, CorrezioneDelPianoSenzaMuratura) {
  struct Caso {
    std::vector<std::string> elementi;
    bool opzione38;
    double ca;
  };
  const Caso casi[] = {
      {{"C", "H"}, false, 1.5 * 1.2 / 2},  // RC wall and a bracing steel column
      {{"C", "R"}, false, 1.5 * 1.2 / 2},  // RC wall and a bracing RC column
      {{"C"}, false, 1.5 * 1.4 / 2},       // the walls alone
      {{"R"}, false, 1.5 * 1.0 / 2},       // columns only
      {{"R"}, true, 1.5},
  };
  for (const Caso& caso : casi) {
    Edificio f;
    for (std::size_t i = 0; i < caso.elementi.size(); ++i) {
      const int w = f.e.Elemento(3, DatiElemento{"1X", 100.0f * static_cast<float>(i), 0, 30, 30, 0, caso.elementi[i]});
      f.e.m().Pareti(w).Controvento = true;
    }
    Calcolo& c = f.Prepara();
    f.e.m().Piani(3).SenzaMuratura = true;
    f.e.s().OpzioniCalcolo(38) = caso.opzione38;
    CalcolaForzeSismiche(c);
    EXPECT_NEAR(c.PianiCalcolo(3).ForzaSismica, 150 * caso.ca, 1e-3) << caso.elementi[0] << caso.elementi.size();
    EXPECT_NEAR(c.PianiCalcolo(2).ForzaSismica, 100, 1e-4);
  }
}

TEST_F(ForzeSismiche, MomentiRibaltantiSoloFuoriDallaMuraturaOrdinaria) {
  Calcolo& c = Prepara();
  CalcolaForzeSismiche(c);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(c.PianiCalcolo(k).MomentoRibaltanteBase, 0);
    EXPECT_EQ(c.PianiCalcolo(k).MomentoRibaltanteSommita, 0);
  }
  Calcolo& a = Prepara();
  e.m().Edificio.MuraturaOrdinaria = false;
  CalcolaForzeSismiche(a);
  // Floor 3: 150·(900 − 600); floor 2: 100·300 + 0.5·150·600; floor 1: the arms from the ground.
  EXPECT_NEAR(a.PianiCalcolo(3).MomentoRibaltanteBase, 45000, 0.1);
  EXPECT_NEAR(a.PianiCalcolo(2).MomentoRibaltanteBase, 75000, 0.1);
  EXPECT_NEAR(a.PianiCalcolo(1).MomentoRibaltanteBase, 50 * 300 + 0.5 * 100 * 600 + 0.5 * 150 * 900, 0.1);
  EXPECT_EQ(a.PianiCalcolo(1).MomentoRibaltanteSommita, a.PianiCalcolo(2).MomentoRibaltanteBase);
  EXPECT_EQ(a.PianiCalcolo(3).MomentoRibaltanteSommita, 0);
}

TEST_F(ForzeSismiche, ForzaNullaSopraLaQuotaDiRiferimentoFerma) {
  {
    Calcolo& c = Prepara();
    c.PianiCalcolo(2).PesoSismico = 0;
    EXPECT_EQ(NumeroErroreDi([&] { CalcolaForzeSismiche(c); }), ErrDivisioneZero);
  }
  {
    // Every weight 0: ΣW·h = 0 stops the stage before any force is divided out of it (0/0 is an
    // overflow).
    Calcolo& c = Prepara(0);
    EXPECT_EQ(NumeroErroreDi([&] { CalcolaForzeSismiche(c); }), ErrOverflow);
  }
  // A floor at or below the reference height takes no force and no stop.
  Calcolo& c = Prepara();
  e.m().Piani(1).QuotaRelativa = 0;
  c.PianiCalcolo(1).PesoSismico = 0;
  CalcolaForzeSismiche(c);
  EXPECT_EQ(c.PianiCalcolo(1).ForzaSismica, 0);
}

TEST_F(ForzeSismiche, EccentricitaAccidentaleDalRapportoDB) {
  struct Caso {
    float d, b, ea;
  };
  const Caso casi[] = {{2500, 1000, 0}, {2600, 1000, 0.032f * 2600}, {3000, 1000, 0.04f * 3000}, {3500, 1000, 0.05f * 3500},
                       {4000, 1000, 0.05f * 4000}};
  for (const Caso& caso : casi) {
    Calcolo& c = Prepara();
    e.m().Piani(1).DimensioneMax = caso.d;
    e.m().Piani(1).DimensioneMin = caso.b;
    e.m().Piani(2).DimensioneMax = e.m().Piani(2).DimensioneMin = 0;
    e.m().Piani(2).DimensioneMaxDef = 30;
    e.m().Piani(2).DimensioneMinDef = 10;
    e.m().Piani(3).DimensioneMax = 7;
    e.m().Piani(3).DimensioneMin = 0;
    e.m().Piani(3).DimensioneMaxDef = 35;
    e.m().Piani(3).DimensioneMinDef = 10;
    CalcolaRapportoDB(c);
    EXPECT_NEAR(c.PianiCalcolo(1).EccentricitaAccidentale, caso.ea, caso.ea * 1e-5 + 1e-6) << caso.d;
    // Sides left at 0 take the computed defaults, in metres, brought to centimetres (either side
    // at 0 takes both); the model keeps what the user entered.
    EXPECT_NEAR(c.PianiCalcolo(2).EccentricitaAccidentale, 0.04f * 3000, 1e-3);
    EXPECT_NEAR(c.PianiCalcolo(3).EccentricitaAccidentale, 0.05f * 3500, 1e-3);
    EXPECT_EQ(e.m().Piani(2).DimensioneMax, 0);
    EXPECT_EQ(e.m().Piani(2).DimensioneMin, 0);
    EXPECT_EQ(e.m().Piani(3).DimensioneMax, 7);
    EXPECT_EQ(e.m().Piani(3).DimensioneMin, 0);
  }
  Calcolo& c = Prepara();
  e.m().Piani(1).DimensioneMax = 1000;
  e.m().Piani(1).DimensioneMin = 0;
  e.m().Piani(1).DimensioneMaxDef = 10;
  EXPECT_EQ(NumeroErroreDi([&] { CalcolaRapportoDB(c); }), ErrDivisioneZero) << "B = 0";
}

TEST_F(ForzeSismiche, MasseSecondoLoSchema) {
  struct Caso {
    int opzione;   // 4, 5 or 6
    bool senzaFondazione;
    // W and W,c of the single floor: G = 100, P = 40, sQ = 10, sψQ = 5; floor 0: 7, 3, 1, 0.5.
    double attesa, combinata;
  };
  const Caso casi[] = {{4, false, 161, 155.5}, {4, true, 150, 145}, {5, false, 130, 125}, {6, false, 161, 155.5}};
  for (const Caso& caso : casi) {
    Edificio f(1);
    Calcolo& c = f.Prepara();
    for (int o = 4; o <= 6; ++o) f.e.s().OpzioniCalcolo(o) = o == caso.opzione;
    f.e.s().OpzioniCalcolo(7) = caso.senzaFondazione;
    const float valori[2][3] = {{7, 3, 1}, {100, 40, 10}};
    for (int k = 0; k <= 1; ++k) {
      CalcoloPiano& p = c.PianiCalcolo(k);
      p.CaricoPermanente = valori[k][0];
      p.PesoProprio = valori[k][1];
      p.CaricoVariabileRidotto = valori[k][2];
      p.CaricoVariabileRidottoCombinato = valori[k][2] / 2;
    }
    CalcolaMasseSismiche(c);
    EXPECT_NEAR(c.PianiCalcolo(1).PesoSismico, caso.attesa, 1e-4) << caso.opzione;
    EXPECT_NEAR(c.PianiCalcolo(1).PesoSismicoCombinato, caso.combinata, 1e-4) << caso.opzione;
  }
}

TEST_F(ForzeSismiche, MasseDiUnEdificioDiTrePiani) {
  // Scheme C: floor 1 takes all its walls and half of those above, the middle floor half and
  // half, the top half of its own.
  Calcolo& c = Prepara();
  e.s().OpzioniCalcolo(6) = true;
  e.s().OpzioniCalcolo(7) = true;
  for (int k = 1; k <= 3; ++k) {
    c.PianiCalcolo(k).CaricoPermanente = 100;
    c.PianiCalcolo(k).PesoProprio = 40.0f * k;
  }
  CalcolaMasseSismiche(c);
  EXPECT_NEAR(c.PianiCalcolo(1).PesoSismico, 100 + 40 + 40, 1e-4);
  EXPECT_NEAR(c.PianiCalcolo(2).PesoSismico, 100 + 40 + 60, 1e-4);
  EXPECT_NEAR(c.PianiCalcolo(3).PesoSismico, 100 + 60, 1e-4);
}

std::vector<std::string> Campi(const std::string& riga) {
  std::vector<std::string> campi;
  std::size_t inizio = 0;
  for (std::size_t p = riga.find(','); p != std::string::npos; p = riga.find(',', inizio)) {
    campi.push_back(riga.substr(inizio, p - inizio));
    inizio = p + 1;
  }
  campi.push_back(riga.substr(inizio));
  return campi;
}

TEST_F(ForzeSismiche, Gruppo24) {
  Calcolo& c = Prepara();
  e.m().Piani(2).SenzaMuratura = true;
  CalcolaForzeSismiche(c);
  ArchiviaCarichiSismiciPiani(c);
  const std::vector<std::string> righe = e.Gruppo("24", -1);
  ASSERT_EQ(righe.size(), 5u);
  EXPECT_EQ(righe[0], "GRUPPO 24");
  for (int k = 1; k <= 3; ++k) {
    const std::vector<std::string> campi = Campi(righe[static_cast<std::size_t>(k)]);
    ASSERT_EQ(campi.size(), 18u) << righe[static_cast<std::size_t>(k)];
    EXPECT_EQ(campi[0], std::to_string(k));
    EXPECT_EQ(campi[17], k == 2 ? "-1" : "0");
  }
  EXPECT_EQ(Campi(righe[1])[8], "50");
  EXPECT_EQ(Campi(righe[4]).size(), 3u);
  EXPECT_EQ(Campi(righe[4])[1], "2");
}

// The simple-building rules: a floor with masonry that fails one clears check 9; a floor without
// masonry never does.
TEST_F(ForzeSismiche, EdificioSempliceEGruppo26) {
  for (const bool senzaMuratura : {false, true}) {
    Edificio f(1);
    const int w = f.e.Elemento(1, {"1X", 0, 0, 300, 30});
    f.e.m().Pareti(w).ResistenzaCompressione = 50;
    Calcolo& c = f.Prepara();
    Piano& p = f.e.m().Piani(1);
    p.Altezza = 300;
    p.DimensioneMaxDef = 10;
    p.DimensioneMinDef = 2;  // B/D = 0.2 fails the plan rule
    p.SenzaMuratura = senzaMuratura;
    CalcoloPiano& cp = c.PianiCalcolo(1);
    cp.PercentualeMuraturaX = cp.PercentualeMuraturaY = 5;
    cp.PercentualeMinima = 4;
    cp.TensioneMediaSemplificata = 10;
    cp.SnellezzaMassima = 11;
    VerificaEdificioSemplice(c);
    EXPECT_EQ(f.e.s().VerificheEseguite(9), senzaMuratura);
    const std::vector<std::string> righe = f.e.Gruppo("26", -1);
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[0], "GRUPPO 26");
    const std::vector<std::string> campi = Campi(righe[1]);
    ASSERT_EQ(campi.size(), 15u) << righe[1];
    EXPECT_EQ(std::vector<std::string>(campi.begin() + 10, campi.end()),
              (std::vector<std::string>{"0", "-1", "-1", "-1", "-1"}))
        << righe[1];
  }
}

}  // namespace
}  // namespace rasolt
