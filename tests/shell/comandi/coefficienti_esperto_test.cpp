#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "analysis/esperto/coefficienti.h"
#include "model/file_gruppi.h"
#include "model/progetto_carica.h"
#include "model/riepiloghi_risultati.h"
#include "model/sessione.h"
#include "shell/comandi/comandi_analisi.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

constexpr float N = kCoefficienteEspertoNullo;

// A shipped example after a real seismic run, with the checks of D.M. 20.11.1987 or of Circ. 21745,
// every floor made deformable when asked.
void EseguiEsempio(test::Ambiente& amb, const char* progetto, bool dm87, bool deformabili) {
  Sessione& s = amb.s();
  s.PercorsoProgetti = s.PercorsoProgramma + "/Es-Progetti/";
  s.NomeProgetto = progetto;
  ASSERT_TRUE(CaricaProgetto(s));
  s.OpzioniCalcolo(3) = dm87;
  if (deformabili)
    for (int j = 1; j <= s.modello.NumPiani(); ++j) s.modello.Piani(j).PianoRigido = false;
  EseguiSismica(s);
  // The readers follow the standard the run used, whatever the run left in the options.
  s.OpzioniCalcolo(3) = dm87;
}

float Minimo(const Vettore<float>& v) { return *std::min_element(v.begin(), v.end()); }

// The summaries keep a coefficient to four decimals.
float Riepilogato(float c) { return static_cast<float>(ArrotondaCoefficiente(c)); }

// The groups the run wrote read back whole; a written out-of-plane group gives its walls
// coefficients, and when the run completes they agree with the building's C,2.
TEST(CoefficientiEspertoEsempi, OutOfPlaneWallCoefficientsOfARealRun) {
  for (const char* progetto : {"Casa-Nuova", "Casa-Esistente"})
    for (bool dm87 : {false, true}) {
      SCOPED_TRACE(std::string(progetto) + (dm87 ? " O3" : ""));
      test::Ambiente amb;
      EseguiEsempio(amb, progetto, dm87, false);
      Sessione& s = amb.s();
      Vettore<float> ortogonali(s.modello.NumPareti());
      ASSERT_EQ(test::NumeroErroreDi([&] { ImpostaCParetiOrtogonali(s, ortogonali); }), 0);
      const auto righe = test::Righe(test::LeggiByte(ComponiPercorsoGruppo(s, dm87 ? "31" : "32", 1)));
      if (righe.size() > 2) {
        EXPECT_LT(Minimo(ortogonali), N);
      }
      if (s.RisultatiSismicaNonValidi) continue;
      float tx, ty, px, py, c2;
      CoefficientiCTPO(s, tx, ty, px, py, c2);
      if (c2 < N) {
        EXPECT_FLOAT_EQ(Riepilogato(Minimo(ortogonali)), c2);
      }
    }
}

// Every floor deformable: the in-plane groups the run wrote read back whole and give the checked
// piers their coefficients; when the run completes the smallest equals that of the summaries of the
// deformable-floor checks (under D.M. 20.11.1987 of direction X only).
TEST(CoefficientiEspertoEsempi, InPlaneWallCoefficientsOfARealRunOnDeformableFloors) {
  for (const char* progetto : {"Casa-Nuova", "Casa-Esistente"})
    for (bool dm87 : {false, true}) {
      SCOPED_TRACE(std::string(progetto) + (dm87 ? " O3" : ""));
      test::Ambiente amb;
      EseguiEsempio(amb, progetto, dm87, true);
      Sessione& s = amb.s();
      Vettore<float> complanari(s.modello.NumPareti());
      ASSERT_EQ(test::NumeroErroreDi([&] { ImpostaCParetiComplanariLocali(s, complanari); }), 0);
      const int taglio = dm87 ? 20 : 22;
      const auto righe = test::Righe(test::LeggiByte(ComponiPercorsoGruppo(s, dm87 ? "39" : "41", 1)));
      if (s.VerificheAttive(1)(taglio) && righe.size() > 2) {
        EXPECT_GT(Minimo(complanari), 0);
        EXPECT_LT(Minimo(complanari), N);
      }
      if (s.RisultatiSismicaNonValidi) continue;
      std::vector<const Vettore0<Vettore0<float>>*> tabelle = {&s.CoeffXComb1, &s.CoeffXComb2};
      if (!dm87) tabelle.insert(tabelle.end(), {&s.CoeffYComb1, &s.CoeffYComb2});
      float atteso = N;
      for (int c : {taglio, taglio + 1})
        for (int j = 1; j <= s.modello.NumPiani(); ++j)
          if (s.VerificheAttive(j)(c) && !s.modello.Piani(j).SenzaMuratura)
            for (const auto* t : tabelle) atteso = std::min(atteso, (*t)(j)(c));
      if (atteso < N) {
        EXPECT_FLOAT_EQ(Riepilogato(Minimo(complanari)), atteso);
      }
    }
}

}  // namespace
}  // namespace rasolt
