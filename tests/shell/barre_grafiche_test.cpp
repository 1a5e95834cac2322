/*
 * Presses buttons of the drawing bars through EseguiBarraGrafica and looks at what changes in
 * three places: the session s with its options and drawing types, the drawing state d, and the
 * recorder a that takes the place of the windows. Premi hands all three to each press, by default
 * as if it came from the 2D window. Target window and drawing type are also asked for directly
 * through FinestraBersaglio and TipoPerRappresentazione, without a press.
 */
#include "model/stato_finestre.h"
#include "shell/barre_grafiche.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/disegno_prova.h"
#include "shell/barre.h"
#include "model/finestre.h"

namespace rasolt::test {
namespace {

// The windows as the drawing bars see them: what was shown, called and redrawn.
struct AmbienteRegistrato : AmbienteBarreGrafiche {
  explicit AmbienteRegistrato(Sessione& s) : s(s) {}
  // Showing also marks the window open in the session, so code that checks the state afterwards
  // finds it in step with the list.
  void MostraFinestra(int n) override {
    mostrate.push_back(n);
    s.Finestre().StatiFinestre(n).Aperta = true;
  }
  // Each call is kept as window number, space and procedure name, such as "6 ControlloMenu"; the
  // last argument is dropped and the answer is true.
  bool ChiamaProcedura(int n, const std::string& procedura, int) override {
    chiamate.push_back(std::to_string(n) + " " + procedura);
    return true;
  }
  void AggiornaVista(Sessione&, StatoDisegno&) override { ++ridisegni; }
  Sessione& s;
  std::vector<int> mostrate;
  std::vector<std::string> chiamate;
  int ridisegni = 0;
};

class BarreGrafiche : public ProvaDisegno {
 protected:
  // Results are current and both drawing windows open, so a press isn't refused for lack of them;
  // tests of a refusal take one condition away.
  void SetUp() override {
    s.RisultatiStaticaNonValidi = false;
    s.RisultatiSismicaNonValidi = false;
    s.modello.Edificio.Nuovo = true;
    s.modello.Edificio.MuraturaOrdinaria = true;
    t.VerificheSolo({6, 7, 8, 17, 22});
    s.Finestre().StatiFinestre(FinGrafica2D).Aperta = true;
    s.Finestre().StatiFinestre(FinGrafica3D).Aperta = true;
  }
  void Premi(int barra, int pulsante, int w = FinGrafica2D) { EseguiBarraGrafica(barra, pulsante, w, s, d, a); }
  // s belongs to the base fixture, so it already exists when the recorder binds its reference.
  AmbienteRegistrato a{s};
};

TEST_F(BarreGrafiche, LoadCombinationsCycleByType) {
  struct Caso {
    int16_t tipo;
    std::vector<int16_t> ciclo;
  } casi[] = {{6, {1, 2, 3, 0}}, {7, {1, 2, 3, 4, 0}}};
  for (const Caso& c : casi) {
    s.Disegno.TipoDisegno2D = c.tipo;
    // Starting from 0, type 6 goes 1, 2, 3 and back to 0; type 7 has a fourth step before 0.
    s.Disegno.CombinazioneCarico = 0;
    for (int16_t atteso : c.ciclo) {
      Premi(BarraVisualizzazione1, 24);
      ASSERT_EQ(s.Disegno.TipoDisegno2D, c.tipo);
      EXPECT_EQ(s.Disegno.CombinazioneCarico, atteso) << "type " << c.tipo;
    }
  }
  EXPECT_TRUE(s.ProgettoModificato);
}

TEST_F(BarreGrafiche, RefusalsChangeNothing) {
  s.Disegno.TipoDisegno2D = 17;
  // "Metodo Por" without check 17: nothing at all, no message.
  t.VerificheSolo({22});
  s.Disegno.TipoDisegno2D = 41;
  Premi(BarraVisualizzazione1, 23);
  EXPECT_EQ(s.Disegno.TipoDisegno2D, 41);
  EXPECT_TRUE(t.ui().Eventi().empty());
  // "Zoom Precedente" on an empty history entry.
  const float scala = d.ScalaCorrente;
  Premi(BarraVisualizzazione1, 2);
  EXPECT_EQ(d.ScalaCorrente, scala);
  EXPECT_TRUE(t.ui().Eventi().empty());
  // Seismic results out of date: message -2 and nothing else.
  s.RisultatiSismicaNonValidi = true;
  s.Disegno.CombinazioneCarico = 1;
  Premi(BarraVisualizzazione1, 21);
  EXPECT_EQ(s.UltimoCodiceMostrato, -2);
  EXPECT_EQ(s.Disegno.CombinazioneCarico, 1);
  EXPECT_EQ(s.Disegno.TipoDisegno2D, 41);
  // Covers all three presses above: none may have redrawn or called a window.
  EXPECT_EQ(a.ridisegni, 0);
  EXPECT_TRUE(a.chiamate.empty());
}

TEST_F(BarreGrafiche, DistanceBetweenPointsArmsThenClearsAndRedraws) {
  Premi(BarraVisualizzazione1, 11);
  EXPECT_TRUE(d.DistanzaFraPunti && d.MisuraDistanza);
  EXPECT_EQ(a.ridisegni, 0);
  EXPECT_EQ(a.chiamate.back(), "6 AggiornaToolbar2d");
  d.PanAutomatico = false;
  Premi(BarraVisualizzazione1, 11);
  EXPECT_FALSE(d.DistanzaFraPunti || d.MisuraDistanza || d.ZoomFinestra2D || d.PanSpostamento2D);
  EXPECT_EQ(a.ridisegni, 1);
  EXPECT_NE(std::find(a.chiamate.begin(), a.chiamate.end(), "6 ControlloMenu"), a.chiamate.end());
}

TEST_F(BarreGrafiche, CracksGoTo3DAndTheDomainTo2D) {
  // 17 has to give way in the 3D window while 41 in the 2D one stays, which shows that the cracks
  // button changes the type of its target window and not of the window it was pressed in.
  s.Disegno.TipoDisegno3D = 17;
  s.Disegno.TipoDisegno2D = 41;
  d.FinestraGraficaAttiva = kFinestra2D;
  Premi(BarraElaborazioni, 18, FinGrafica2D);
  EXPECT_EQ(a.mostrate, std::vector<int>{FinGrafica3D});
  EXPECT_EQ(d.FinestraGraficaAttiva, kFinestra3D);
  EXPECT_EQ(s.Disegno.TipoDisegno2D, 41);
  EXPECT_NE(s.Disegno.TipoDisegno3D, 17);
  Premi(BarraElaborazioni, 20, FinGrafica3D);
  EXPECT_EQ(a.mostrate.back(), FinGrafica2D);
  EXPECT_EQ(d.FinestraGraficaAttiva, kFinestra2D);
  EXPECT_EQ(a.ridisegni, 2);
  // The others act on the window they come from.
  EXPECT_EQ(FinestraBersaglio(BarraElaborazioni, 17, FinGrafica3D), kFinestra3D);
  EXPECT_EQ(FinestraBersaglio(BarraVisualizzazione1, 4, FinProgetto), kFinestra2D);
}

TEST_F(BarreGrafiche, RepresentationsByTypeAndDefault) {
  struct Caso {
    int pulsante;
    int16_t tipo, atteso;
  } casi[] = {
      {17, 17, 30}, {18, 22, 55}, {15, 7, 48}, {16, 32, 18}, {19, 17, 28}, {20, 25, 29},
      // No place in the table: the first active check (17 before 22).
      {15, 41, 27}, {18, 41, 31},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(TipoPerRappresentazione(s, 1, c.pulsante, c.tipo), c.atteso) << c.pulsante << " on " << c.tipo;
  s.Disegno.EntrambiMetodi = true;
  EXPECT_EQ(TipoPerRappresentazione(s, 1, 19, 33), 37);
  // Without current seismic results a default choice needs the static check 8.
  s.RisultatiSismicaNonValidi = true;
  // Type 41 gave 27 for button 15 above; now the choice falls on 48, which type 7 also gives.
  // Button 17 has no such way out and answers 0.
  EXPECT_EQ(TipoPerRappresentazione(s, 1, 15, 41), 48);
  EXPECT_EQ(TipoPerRappresentazione(s, 1, 17, 41), 0);
}

TEST_F(BarreGrafiche, ToggleButtonsInvertTheirOption) {
  Premi(BarraVisualizzazione2, 22, FinProgetto);  // "Evidenzia"
  EXPECT_TRUE(s.Disegno.OpzioniDisegno(26));
  EXPECT_TRUE(s.Disegno.OpzioniDisegno(33));
  EXPECT_EQ(a.mostrate, std::vector<int>{FinGrafica2D});
  Premi(BarraElaborazioni, 4);
  EXPECT_TRUE(s.Disegno.OpzioniDisegno(19));
  EXPECT_TRUE(s.Disegno.OpzioniDisegno(20));
  Premi(BarraElaborazioni, 22);
  EXPECT_TRUE(s.Disegno.RappresentaValori);
  EXPECT_TRUE(s.Disegno.OpzioniDisegno(47));
  // "Dati: Resistenza a Taglio" on the foundation level keeps the type and still redraws.
  s.PianoGrafica2D = 0;
  s.Disegno.TipoDisegno2D = 42;
  // Earlier presses have redrawn too, so the count is compared with its value just before this
  // one.
  const int prima = a.ridisegni;
  Premi(BarraVisualizzazione2, 3);
  EXPECT_EQ(s.Disegno.TipoDisegno2D, 42);
  EXPECT_EQ(a.ridisegni, prima + 1);
}

}  // namespace
}  // namespace rasolt::test
