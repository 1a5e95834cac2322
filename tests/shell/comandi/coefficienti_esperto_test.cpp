#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "analysis/esperto/coefficienti.h"
#include "analysis/sismica/pareti_vincolate.h"
#include "analysis/sismica/righe_verifiche.h"
#include "model/file_gruppi.h"
#include "model/comando_parametri.h"
#include "model/progetto_carica.h"
#include "model/riepiloghi_risultati.h"
#include "model/sessione.h"
#include "shell/comandi/comandi_analisi.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

constexpr float N = kCoefficienteEspertoNullo;

// A shipped example after a real seismic run, under the standard stored as the parameter window
// stores it (option 3 in Pc.txt: D.M. 20.11.1987, else Circ. 21745), every floor made deformable
// when asked. The run ends without a message and its results are valid.
void EseguiEsempio(test::Ambiente& amb, const char* progetto, bool dm87, bool deformabili) {
  Sessione& s = amb.s();
  s.PercorsoProgetti = s.PercorsoProgramma + "/Es-Progetti/";
  s.NomeProgetto = progetto;
  ASSERT_TRUE(CaricaProgetto(s));
  ImpostaParametriCalcolo(s, [dm87](Sessione&, SchedaParametri& scheda) {
    scheda.Modificata = scheda.Opzioni(3) != dm87;
    scheda.Opzioni(3) = dm87;
    scheda.Confermata = true;
  });
  if (deformabili)
    for (int j = 1; j <= s.modello.NumPiani(); ++j) s.modello.Piani(j).PianoRigido = false;
  s.UltimoCodiceMostrato = 0;
  EseguiSismica(s);
  ASSERT_EQ(s.UltimoCodiceMostrato, 0);
  ASSERT_FALSE(s.RisultatiSismicaNonValidi);
  ASSERT_EQ(s.OpzioniCalcolo(3), dm87) << "the run reads the standard from Pc.txt";
}

float Minimo(const Vettore<float>& v) { return *std::min_element(v.begin(), v.end()); }

// The summaries keep a coefficient to four decimals.
float Riepilogato(float c) { return static_cast<float>(ArrotondaCoefficiente(c)); }

// The lines of a group file of a floor (none when the run did not write it).
std::vector<std::string> Gruppo(const Sessione& s, const char* gruppo, int piano = 1) {
  return test::Righe(test::LeggiByte(ComponiPercorsoGruppo(s, gruppo, piano)));
}

// The smallest coefficient of check k over the floors where it applies, both load combinations,
// direction X (and Y under Circ. 21745).
float MinimoVerifica(const Sessione& s, int k, bool dm87) {
  std::vector<const Vettore0<Vettore0<float>>*> tabelle = {&s.CoeffXComb1, &s.CoeffXComb2};
  if (!dm87) tabelle.insert(tabelle.end(), {&s.CoeffYComb1, &s.CoeffYComb2});
  float minimo = N;
  for (int j = 1; j <= s.modello.NumPiani(); ++j)
    if (s.VerificheAttive(j)(k) && !s.modello.Piani(j).SenzaMuratura)
      for (const auto* t : tabelle) minimo = std::min(minimo, (*t)(j)(k));
  return minimo;
}

// The coefficients C of a D.M. 20.11.1987 group over every floor, both load combinations: the
// result lines of `voci` items, C at `posizione`; those of an element without demand (99999) aside.
struct CoefficientiGruppo {
  int numero = 0;
  double somma = 0;
};
CoefficientiGruppo LeggiCoefficienti(const Sessione& s, const char* gruppo, int voci, int posizione) {
  CoefficientiGruppo c;
  for (int j = 1; j <= s.modello.NumPiani(); ++j)
    for (const std::string& riga : Gruppo(s, gruppo, j)) {
      std::vector<std::string> voce;
      for (std::size_t inizio = 0, fine = 0; fine != std::string::npos; inizio = fine + 1) {
        fine = riga.find(',', inizio);
        voce.push_back(riga.substr(inizio, fine == std::string::npos ? fine : fine - inizio));
      }
      if (static_cast<int>(voce.size()) != voci) continue;
      const double coefficiente = std::stod(voce[static_cast<std::size_t>(posizione - 1)]);
      if (coefficiente >= 99999) continue;
      ++c.numero;
      c.somma += coefficiente;
    }
  return c;
}

// What the D.M. 20.11.1987 checks give each example, pier by pier: the count and the sum of the
// coefficients of a group. Any change of a factor of those checks moves them.
struct AttesiDM87 {
  const char* gruppo;
  int voci, posizione;
  CoefficientiGruppo atteso;
};
struct EsempioDM87 {
  const char* progetto;
  AttesiDM87 rigidi[3];      // out of plane; in-plane shear and bending on rigid floors
  AttesiDM87 deformabili[2]; // in-plane shear and bending on deformable floors
};
using RT = RigaTaglioDM87;
using RP = RigaPressoFlessioneDM87;
using RV = RigaParetiVincolateDM87;
const EsempioDM87 kEsempiDM87[] = {
    {"Casa-Nuova",
     {{"31", RV::Riga::Voci, RV::Coefficiente, {72, 14.214457}},
      {"33", RT::Riga::Voci, RT::Coefficiente, {72, 13.078072}},
      {"34", RP::Riga::Voci, RP::Coefficiente, {72, 10.368054}}},
     {{"39", RT::Riga::Voci, RT::Coefficiente, {72, 11.098923}}, {"40", RP::Riga::Voci, RP::Coefficiente, {72, 9.760106}}}},
    {"Casa-Esistente",
     {{"31", RV::Riga::Voci, RV::Coefficiente, {108, 20.438716}},
      {"33", RT::Riga::Voci, RT::Coefficiente, {108, 11.718403}},
      {"34", RP::Riga::Voci, RP::Coefficiente, {108, 7.130294}}},
     {{"39", RT::Riga::Voci, RT::Coefficiente, {108, 10.431183}}, {"40", RP::Riga::Voci, RP::Coefficiente, {108, 6.770221}}}},
};

template <std::size_t n>
void ControllaDM87(const Sessione& s, const AttesiDM87 (&attesi)[n]) {
  for (const AttesiDM87& a : attesi) {
    const CoefficientiGruppo c = LeggiCoefficienti(s, a.gruppo, a.voci, a.posizione);
    EXPECT_EQ(c.numero, a.atteso.numero) << "gruppo " << a.gruppo;
    EXPECT_NEAR(c.somma, a.atteso.somma, 1e-4) << "gruppo " << a.gruppo;
  }
}

// The out-of-plane group of the standard chosen is written and read back whole; its smallest
// coefficient is the building's C,2. Under D.M. 20.11.1987 the other standard's group stays empty
// and the checks give the example's own coefficients.
TEST(CoefficientiEspertoEsempi, OutOfPlaneWallCoefficientsOfARealRun) {
  for (const EsempioDM87& esempio : kEsempiDM87)
    for (bool dm87 : {false, true}) {
      SCOPED_TRACE(std::string(esempio.progetto) + (dm87 ? " D.M. 20.11.1987" : " Circ. 21745"));
      test::Ambiente amb;
      EseguiEsempio(amb, esempio.progetto, dm87, false);
      Sessione& s = amb.s();
      EXPECT_GT(Gruppo(s, dm87 ? "31" : "32").size(), 2u);
      EXPECT_LE(Gruppo(s, dm87 ? "32" : "31").size(), 2u);
      Vettore<float> ortogonali(s.modello.NumPareti());
      ASSERT_EQ(test::NumeroErroreDi([&] { ImpostaCParetiOrtogonali(s, ortogonali); }), 0);
      float tx, ty, px, py, c2;
      CoefficientiCTPO(s, tx, ty, px, py, c2);
      ASSERT_LT(c2, N);
      EXPECT_FLOAT_EQ(Riepilogato(Minimo(ortogonali)), c2);
      if (dm87) ControllaDM87(s, esempio.rigidi);
    }
}

// Every floor deformable: the in-plane groups of the standard chosen give the checked piers their
// coefficients, the smallest that of the summaries of the deformable-floor checks (under D.M.
// 20.11.1987 of direction X only); under D.M. 20.11.1987 the checks give the example's own.
TEST(CoefficientiEspertoEsempi, InPlaneWallCoefficientsOfARealRunOnDeformableFloors) {
  for (const EsempioDM87& esempio : kEsempiDM87)
    for (bool dm87 : {false, true}) {
      SCOPED_TRACE(std::string(esempio.progetto) + (dm87 ? " D.M. 20.11.1987" : " Circ. 21745"));
      test::Ambiente amb;
      EseguiEsempio(amb, esempio.progetto, dm87, true);
      Sessione& s = amb.s();
      const int taglio = dm87 ? 20 : 22;
      ASSERT_TRUE(s.VerificheAttive(1)(taglio));
      EXPECT_GT(Gruppo(s, dm87 ? "39" : "41").size(), 2u);
      EXPECT_LE(Gruppo(s, dm87 ? "41" : "39").size(), 2u);
      Vettore<float> complanari(s.modello.NumPareti());
      ASSERT_EQ(test::NumeroErroreDi([&] { ImpostaCParetiComplanariLocali(s, complanari); }), 0);
      EXPECT_GT(Minimo(complanari), 0);
      const float minimi[] = {MinimoVerifica(s, taglio, dm87), MinimoVerifica(s, taglio + 1, dm87)};
      ASSERT_LT(std::min(minimi[0], minimi[1]), N);
      EXPECT_FLOAT_EQ(Riepilogato(Minimo(complanari)), std::min(minimi[0], minimi[1]));
      if (dm87) ControllaDM87(s, esempio.deformabili);
    }
}

}  // namespace
}  // namespace rasolt
