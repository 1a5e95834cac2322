#include "analysis/sismica/pareti_vincolate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/calcolo_prova.h"
#include "analysis/verifiche.h"
#include "model/sessione.h"

namespace rasolt {
namespace {

using test::DatiElemento;
using DM = RigaParetiVincolateDM87;
using CI = RigaParetiVincolateCircolare;
using Norma = NormaParetiVincolate;

constexpr float kCCalc = 0.1f;
// A wall 300 × 30 cm, 300 cm high: q = C,calc · γ · A = 0.1 · 0.0018 · 9000 = 1.62 kg/cm, so
// q·h² = 145800 kg·cm.
constexpr double kQH2 = 145800;

// One floor of an existing building in cm and kg, β1 = β2 = 1, option 22, every check applying to
// the floor; walls 300 × 30 of masonry (f,k 30, f,t 1, f,v 2) with 20 t over their top and their
// own weight 4860 kg.
class Banco {
 public:
  Banco() : e(1) {
    Sessione& s = e.s();
    s.SismicaRichiesta = true;
    s.CoefficienteCCalc = kCCalc;
    s.ParametriCalcolo(8) = 1;
    s.ParametriCalcolo(9) = 1;
    s.OpzioniCalcolo(22) = true;
    e.m().Edificio.Nuovo = false;
  }

  Parete& Muro(float x = 24, float h = 300) {
    const int w = e.Elemento(1, DatiElemento{"1X", 0, static_cast<float>(100 * e.m().NumPareti()), 300, 30});
    Parete& p = e.m().Pareti(w);
    p.AltezzaCalcolata = p.HCalcolo = h;
    p.PesoSpecifico = 0.0018f;
    p.ResistenzaCompressione = 30;
    p.ResistenzaTrazione = 1;
    p.ResistenzaTaglio = 2;
    p.AzioneOrtogonale = x;
    return p;
  }

  void Verifica(Norma norma) {
    InizializzaMatriceVerifiche(e.s());
    for (int k = 0; k <= 1; ++k)
      for (int v = 1; v <= kNumVerifiche; ++v) e.s().VerificheAttive(k)(v) = attiva;
    Calcolo& c = e.Avvia();
    for (int w = 1; w <= e.m().NumPareti(); ++w) {
      CalcoloParete& cw = c.ParetiCalcolo(w);
      cw.CaricoGSovrastante = 20000;
      cw.PesoProprio = 4860;
      if (carichi) carichi(cw);
    }
    c.PianoCalcolo = 1;
    VerificaParetiVincolate(c, norma);
    righe = e.Gruppo(norma == Norma::DM87 ? "31" : "32", 1);
  }

  // Wall w's marker (0 or -1), and its result line in combination 5 or 6 (empty without one).
  std::string Marcatore(int w) { return righe.at(static_cast<std::size_t>(Posizione(w) + 1)); }
  std::vector<double> Risultato(int w, int combinazione) {
    const int i = Posizione(w);
    if (righe.at(static_cast<std::size_t>(i + 1)) != "-1") return {};
    return test::NumeriRiga(righe.at(static_cast<std::size_t>(i + (combinazione == 5 ? 2 : 3))));
  }
  double Voce(int w, int combinazione, int voce) {
    const std::vector<double> v = Risultato(w, combinazione);
    return voce <= static_cast<int>(v.size()) ? v[static_cast<std::size_t>(voce - 1)] : -1e30;
  }

  test::EdificioCalcolo e;
  bool attiva = true;
  std::function<void(CalcoloParete&)> carichi;
  std::vector<std::string> righe;

 private:
  // The line of wall w (its index first, four items).
  int Posizione(int w) {
    for (std::size_t i = 1; i < righe.size(); ++i) {
      const std::vector<double> v = test::NumeriRiga(righe[i]);
      if (v.size() == 4 && v[0] == w) return static_cast<int>(i);
    }
    ADD_FAILURE() << "wall " << w << " missing";
    return 0;
  }
};

// The wall line, its marker and two result lines of 27 (D.M. 20.11.1987) or 23 items.
TEST(ParetiVincolate, GruppoConLaRigaDellaPareteEDueRigheDiRisultato) {
  for (const auto& [norma, gruppo, voci] :
       {std::tuple{Norma::DM87, "GRUPPO 31", 27}, std::tuple{Norma::Circolare21745, "GRUPPO 32", 23}}) {
    Banco b;
    b.Muro();
    b.Verifica(norma);
    ASSERT_EQ(b.righe.size(), 5u);
    EXPECT_EQ(b.righe[0], gruppo);
    EXPECT_EQ(b.righe[1], "1,300,30,300");
    EXPECT_EQ(b.righe[2], "-1");
    EXPECT_EQ(test::NumeriRiga(b.righe[3]).size(), static_cast<std::size_t>(voci));
    EXPECT_EQ(b.Voce(1, 5, 1), 5);
    EXPECT_EQ(b.Voce(1, 6, 1), 6);
  }
}

// Which walls the check takes: option 22 those outside setti ("" or "-"), option 23 those of a
// setto, whatever the standard; only bracing piers and reinforced masonry with a divisor x.
TEST(ParetiVincolate, PareteVerificataSecondoSettoTipoEControvento) {
  const struct {
    bool fuori, dentro;
    const char* setto;
    const char* tipo;
    bool controvento;
    float x;
    const char* marcatore;
  } casi[] = {
      {true, false, "", "M", true, 24, "-1"},   {true, false, "S1", "M", true, 24, "0"},
      {false, true, "S1", "M", true, 24, "-1"}, {false, true, "", "M", true, 24, "0"},
      {true, false, "-", "M", true, 24, "-1"},  {false, true, "-", "M", true, 24, "0"},
      {true, false, "", "A", true, 24, "-1"},   {true, false, "", "C", true, 24, "0"},
      {true, false, "", "M", false, 24, "0"},   {true, false, "", "M", true, 0, "0"},
  };
  for (const Norma norma : {Norma::DM87, Norma::Circolare21745}) {
    for (const auto& c : casi) {
      SCOPED_TRACE(testing::Message() << c.fuori << c.dentro << " '" << c.setto << "' " << c.tipo << " "
                                      << c.controvento << " " << c.x);
      Banco b;
      b.e.s().OpzioniCalcolo(22) = c.fuori;
      b.e.s().OpzioniCalcolo(23) = c.dentro;
      Parete& p = b.Muro(c.x);
      p.Setto = c.setto;
      p.Tipologia = c.tipo;
      p.CodiceTipologia = RicavaTipoElemento(c.tipo, true);
      p.Controvento = c.controvento;
      b.Verifica(norma);
      EXPECT_EQ(b.Marcatore(1), c.marcatore);
      EXPECT_EQ(b.righe.size(), std::string(c.marcatore) == "-1" ? 5u : 3u);
    }
  }
}

// The seismic moments by the restraint divisor x: M,s,mid = q·h²/x and at both ends
// M,s,mid·x·(x − 8)/192; x = 8 is the simply supported strip, without end moments. With option 29
// a wall between transverse walls as far apart as it is high works as a plate: x' = 2x.
TEST(ParetiVincolate, MomentiSismiciDalDivisoreEDallEffettoPiastra) {
  const struct {
    float x, interasse;
    bool piastra;
    double mezzeria, estremi;
  } casi[] = {
      {24, 0, false, kQH2 / 24, kQH2 / 12},
      {8, 0, false, kQH2 / 8, 0},
      {12, 0, false, kQH2 / 12, kQH2 / 48},
      {12, 300, true, kQH2 / 24, kQH2 / 12},
      {12, 600, true, kQH2 / 12, kQH2 / 48},
      {12, 300, false, kQH2 / 12, kQH2 / 48},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(testing::Message() << c.x << " " << c.interasse << " " << c.piastra);
    Banco b;
    b.e.s().OpzioniCalcolo(29) = c.piastra;
    b.Muro(c.x).InterasseIrrigidimenti = c.interasse;
    b.Verifica(Norma::Circolare21745);
    for (const int comb : {5, 6}) {
      EXPECT_NEAR(b.Voce(1, comb, CI::MomentoMezzeria), c.mezzeria, c.mezzeria * 1e-6);
      EXPECT_NEAR(b.Voce(1, comb, CI::MomentoSommita), c.estremi, 0.05);
      EXPECT_NEAR(b.Voce(1, comb, CI::MomentoBase), c.estremi, 0.05);
    }
  }
}

// Fibre strips reduce the seismic moments by their out-of-plane increase only when effective and
// on both faces.
TEST(ParetiVincolate, StrisceSuEntrambeLeFacceRiduconoIMomenti) {
  for (const auto& [effettivo, facce, atteso] :
       {std::tuple{true, true, kQH2 / 24 / 1.25}, {true, false, kQH2 / 24}, {false, true, kQH2 / 24}}) {
    Banco b;
    b.Muro();
    Rinforzo& r = b.e.m().Rinforzi(1);
    r.LarghezzaStriscia = 10;
    r.IncrementoFuOrtogonale = 25;
    r.Effettivo = effettivo;
    r.EntrambeFacce = facce;
    b.Verifica(Norma::DM87);
    EXPECT_NEAR(b.Voce(1, 5, DM::MomentoMezzeria), atteso, atteso * 1e-6) << effettivo << facce;
  }
}

// With x = 8 and no weight the mid-height moment is that of the simply supported strip: the
// seismic earth thrust at 200 of 300 cm through its reactions only (S·h/2 = 50·P2), the static
// one at 100 cm also directly (S·h/2 − P1·50); the thrust of vaults at mid-height H·h/4.
TEST(ParetiVincolate, SpinteDelTerrenoEDelleVolteInMezzeria) {
  const struct {
    bool terreno;
    float statica, sismica, volta;
    double comb5, comb6;
  } casi[] = {
      {true, 0, 600, 0, 30000, 30000},
      {true, 300, 600, 0, 72000 - 21000, 60000 - 15000},
      {false, 300, 600, 0, 0, 0},
      {false, 0, 0, 100, 1.4 * 100 * 75, 100 * 75},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(testing::Message() << c.terreno << " " << c.statica << " " << c.sismica << " " << c.volta);
    Banco b;
    Parete& p = b.Muro(8);
    p.PesoSpecifico = 0;
    p.SpintaTerreno = c.terreno;
    b.carichi = [&c](CalcoloParete& e) {
      e.SpintaTerrenoStatica = c.statica;
      e.QuotaSpintaStatica = 100;
      e.SpintaTerrenoSismica = c.sismica;
      e.QuotaSpintaSismica = 200;
      e.SpintaGSolaiLato2 = c.volta;
      e.QuotaSpinta = 1.5f;
    };
    b.Verifica(Norma::DM87);
    EXPECT_NEAR(b.Voce(1, 5, DM::MomentoMezzeria), c.comb5, 0.01);
    EXPECT_NEAR(b.Voce(1, 6, DM::MomentoMezzeria), c.comb6, 0.01);
    EXPECT_EQ(b.Voce(1, 5, DM::MomentoSommita), 0);
    EXPECT_EQ(b.Voce(1, 5, DM::MomentoBase), 0);
  }
}

// D.M. 20.11.1987, the result code by section: with σ,adm between the sections' stresses (top
// below mid-height below base in this wall) the first section above it decides; an eccentricity
// beyond 0.33·t gives σ = −99999 at its section.
TEST(ParetiVincolate, EsitoDM87PerSezione) {
  Banco prova;
  prova.Muro();
  prova.Verifica(Norma::DM87);
  const double sommita = prova.Voce(1, 5, DM::TensioneSommita);
  const double mezzeria = prova.Voce(1, 5, DM::TensioneMezzeria);
  const double base = prova.Voce(1, 5, DM::TensioneBase);
  ASSERT_LT(sommita, mezzeria);
  ASSERT_LT(mezzeria, base);
  const struct {
    double resistenza;
    int esito;
  } casi[] = {{sommita * 0.99, 2}, {(sommita + mezzeria) / 2, 3}, {(mezzeria + base) / 2, 4}, {base * 1.01, 1}};
  for (const auto& c : casi) {
    Banco b;
    b.Muro().ResistenzaCompressione = static_cast<float>(c.resistenza);
    b.Verifica(Norma::DM87);
    EXPECT_EQ(b.Voce(1, 5, DM::Esito), c.esito) << c.resistenza;
  }

  // e,s = 1.4 · 20000 · 12 / 28000 = 12 cm at the top, beyond 0.33 · 30.
  Banco b;
  b.Muro();
  b.carichi = [](CalcoloParete& e) { e.EccentricitaGApplicata = 12; };
  b.Verifica(Norma::DM87);
  EXPECT_EQ(b.Voce(1, 5, DM::EccentricitaCarichi), 12);
  EXPECT_EQ(b.Voce(1, 5, DM::PhiSommita), 0);
  EXPECT_EQ(b.Voce(1, 5, DM::TensioneSommita), -99999);
  EXPECT_EQ(b.Voce(1, 5, DM::Esito), 2);
  EXPECT_GT(b.Voce(1, 5, DM::PhiMezzeria), 0);
}

// Option 21 checks the mid-height alone: the ends are satisfied with Φ and σ at 0 and no
// coefficient (99999), and C is the mid-height one.
TEST(ParetiVincolate, SoloMezzeriaConLOpzione21) {
  for (const Norma norma : {Norma::DM87, Norma::Circolare21745}) {
    Banco b;
    b.e.s().OpzioniCalcolo(21) = true;
    b.Muro();
    b.carichi = [](CalcoloParete& e) { e.EccentricitaGApplicata = 12; };
    b.Verifica(norma);
    if (norma == Norma::DM87) {
      EXPECT_EQ(b.Voce(1, 5, DM::Esito), 1);
      EXPECT_EQ(b.Voce(1, 5, DM::TensioneSommita), 0);
      EXPECT_EQ(b.Voce(1, 5, DM::PhiBase), 0);
      EXPECT_EQ(b.Voce(1, 5, DM::CoefficienteSommita), 99999);
      EXPECT_EQ(b.Voce(1, 5, DM::CoefficienteBase), 99999);
      EXPECT_EQ(b.Voce(1, 5, DM::Coefficiente), b.Voce(1, 5, DM::CoefficienteMezzeria));
      EXPECT_LT(b.Voce(1, 5, DM::Coefficiente), 99999);
    } else {
      EXPECT_EQ(b.Voce(1, 5, CI::TensioneMassimaSommita), 0);
      EXPECT_EQ(b.Voce(1, 5, CI::TensioneMinimaBase), 0);
      EXPECT_EQ(b.Voce(1, 5, CI::CoefficienteSommita), 99999);
      EXPECT_EQ(b.Voce(1, 5, CI::Coefficiente), b.Voce(1, 5, CI::CoefficienteMezzeria));
      EXPECT_LT(b.Voce(1, 5, CI::Coefficiente), 99999);
    }
  }
}

// C is the seismic coefficient at which the wall reaches its limit: with C,calc just below it every
// section holds, just above it one gives way. Under D.M. 20.11.1987 a wall with h0/t > 20 has no
// coefficient at all (0).
TEST(ParetiVincolate, IlCoefficienteEQuelloAlQualeLaPareteCede) {
  const struct {
    Norma norma;
    int esito, coefficiente;
    float interasse;
  } casi[] = {
      {Norma::DM87, DM::Esito, DM::Coefficiente, 0},
      {Norma::DM87, DM::Esito, DM::Coefficiente, 400},
      {Norma::Circolare21745, CI::Esito, CI::Coefficiente, 0},
  };
  for (const auto& c : casi) {
    // Under D.M. 20.11.1987 a strength low enough that the limit lies inside the Φ table.
    const float resistenza = c.norma == Norma::DM87 ? 8 : 30;
    Banco b;
    Parete& p = b.Muro();
    p.InterasseIrrigidimenti = c.interasse;
    p.ResistenzaCompressione = resistenza;
    b.Verifica(c.norma);
    for (const int comb : {5, 6}) {
      SCOPED_TRACE(testing::Message() << (c.norma == Norma::DM87 ? "DM87 " : "Circ ") << c.interasse << " " << comb);
      ASSERT_EQ(b.Voce(1, comb, c.esito), 1);
      const double coefficiente = b.Voce(1, comb, c.coefficiente);
      ASSERT_GT(coefficiente, kCCalc);
      ASSERT_LT(coefficiente, 100);
      for (const auto& [fattore, esito] : {std::pair{0.99, true}, std::pair{1.01, false}}) {
        Banco x;
        x.e.s().CoefficienteCCalc = static_cast<float>(coefficiente * fattore);
        Parete& q = x.Muro();
        q.InterasseIrrigidimenti = c.interasse;
        q.ResistenzaCompressione = resistenza;
        x.Verifica(c.norma);
        EXPECT_EQ(x.Voce(1, comb, c.esito) == 1, esito) << fattore;
      }
    }
  }

  Banco b;
  b.Muro(24, 700);
  b.Verifica(Norma::DM87);
  for (const int voce : {DM::CoefficienteSommita, DM::CoefficienteMezzeria, DM::CoefficienteBase, DM::Coefficiente})
    EXPECT_EQ(b.Voce(1, 5, voce), 0) << voce;
}

// Circ. 21745: the edge stresses N/A·(1 ± 6·e/t) against σ,adm and the allowable tension, f,v / 3
// in a new building and f,t in an existing one. Without any seismic moment (C,calc = 0) a section
// that holds has no coefficient (99999).
TEST(ParetiVincolate, Circolare21745TensioniAiLembi) {
  for (const bool nuovo : {false, true}) {
    Banco b;
    b.e.m().Edificio.Nuovo = nuovo;
    b.Muro();
    b.Verifica(Norma::Circolare21745);
    const double n = b.Voce(1, 5, CI::SforzoMezzeria);
    const double e = b.Voce(1, 5, CI::EccentricitaMezzeria);
    EXPECT_NEAR(n, 28000 + 1.4 * 4860 / 2, 0.01);
    EXPECT_NEAR(e, kQH2 / 24 / n, 1e-5);
    EXPECT_NEAR(b.Voce(1, 5, CI::TensioneMassimaMezzeria), n / 9000 * (1 + 6 * e / 30), 1e-5);
    EXPECT_NEAR(b.Voce(1, 5, CI::TensioneMinimaMezzeria), n / 9000 * (1 - 6 * e / 30), 1e-5);
    EXPECT_NEAR(b.Voce(1, 5, CI::TensioneAmmissibile), nuovo ? 10 : 30, 1e-6);
    EXPECT_NEAR(b.Voce(1, 5, CI::TrazioneAmmissibile), nuovo ? -2.0 / 3 : -1, 1e-6);
  }
  Banco b;
  b.e.s().CoefficienteCCalc = 0;
  b.Muro();
  b.Verifica(Norma::Circolare21745);
  for (const int voce : {CI::CoefficienteSommita, CI::CoefficienteMezzeria, CI::CoefficienteBase, CI::Coefficiente})
    EXPECT_EQ(b.Voce(1, 5, voce), 99999) << voce;
}

// The floor's coefficient of the check per combination, the same in X and Y; the building's
// smallest and its verdict only when the check applies to the floor.
TEST(ParetiVincolate, RiepiloghiDelPianoEDellEdificio) {
  for (const bool attiva : {true, false}) {
    Banco b;
    b.attiva = attiva;
    b.Muro();
    b.Muro().ResistenzaCompressione = 1;  // fails
    b.Verifica(Norma::DM87);
    const Sessione& s = b.e.s();
    const double c5 = std::min(b.Voce(1, 5, DM::Coefficiente), b.Voce(2, 5, DM::Coefficiente));
    const double c6 = std::min(b.Voce(1, 6, DM::Coefficiente), b.Voce(2, 6, DM::Coefficiente));
    EXPECT_FLOAT_EQ(s.CoeffXComb1(1)(13), c5);
    EXPECT_FLOAT_EQ(s.CoeffYComb1(1)(13), c5);
    EXPECT_FLOAT_EQ(s.CoeffXComb2(1)(13), c6);
    EXPECT_FLOAT_EQ(s.CoeffYComb2(1)(13), c6);
    EXPECT_FLOAT_EQ(s.CoefficientiMinimi(13), attiva ? std::min(c5, c6) : 99999);
    EXPECT_EQ(s.VerificheEseguite(13), !attiva);
    EXPECT_FLOAT_EQ(s.CoefficientiMinimi(14), 99999);
  }
}

}  // namespace
}  // namespace rasolt
