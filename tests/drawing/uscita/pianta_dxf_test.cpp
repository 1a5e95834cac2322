/*
 * Checks how ScriviPianta2DDXF turns the drawn plan into DXF entities on the layers of each floor.
 * Disegna updates the view and fills the drawing data in d; Scrivi then exports from that data for
 * a chosen drawing type and returns the parsed result. Between the two calls a test may set
 * forces, displacements or limits by hand, and they survive because Scrivi does not redraw.
 * Changes to the model's elements, instead, need a new Disegna before the export.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "drawing/aggiornamento.h"
#include "drawing/disegno_prova.h"
#include "drawing/uscita/contenuti_dxf.h"
#include "drawing/uscita/dxf_prova.h"
#include "model/edificio_prova.h"

namespace rasolt::test {
namespace {

class PiantaDxf : public ProvaDisegno {
 protected:
  // Wall 1 is the pier of floor 1, which several tests address by that number. Both result sets
  // are marked invalid and a group of drawing options is switched off, so a test turns on what it
  // wants to see.
  void SetUp() override {
    // Floors 1..3 with a pier each (a strip too on floor 1) and one foundation.
    Modello& m = s.modello;
    m = Modello{};
    PreparaEdificio(m, 3);
    for (int piano = 1; piano <= 3; ++piano) AggiungiParete(m, piano, {"X1", 2, 1, 4, 0.3f, 0, "M"});
    striscia_ = AggiungiParete(m, 1, {"X1", 6, 1, 1, 0.3f, 0, "S"});
    AggiungiFondazione(m, {"X1", 2, 1, 4, 0.6f, 0});
    s.RisultatiStaticaNonValidi = s.RisultatiSismicaNonValidi = true;
    for (int k : {0, 1, 2, 3, 11, 12, 13}) s.Disegno.OpzioniDisegno(k) = false;
    Disegna(40, 1);
  }
  // Sets type, floor and active window before AggiornaVista, which draws from those settings.
  // Calling it replaces a view drawn earlier.
  void Disegna(int16_t tipo, int16_t piano) {
    s.Disegno.TipoDisegno2D = tipo;
    s.PianoGrafica2D = piano;
    d.FinestraGraficaAttiva = kFinestra2D;
    d.RiadattaVista = true;
    AggiornaVista(s, d);
  }
  // The plan written on `tipo` without drawing again.
  DxfLetto Scrivi(int16_t tipo) {
    s.Disegno.TipoDisegno2D = tipo;
    FileDxf f(s, d, kFinestra2D);
    f.Riga("ENTITIES");
    f.AltezzaTesto = 0.1f;
    ScriviPianta2DDXF(s, d, f);
    f.Riga("0");
    f.Riga("ENDSEC");
    return DxfLetto(f.Contenuto());
  }
  int striscia_ = 0;
};

// The export covers floors 0 to 3 although floor 1 is the one shown, and leaves the shown floor at
// 1. Each rectangle gives four lines, so floor 1, with pier and strip, has eight.
TEST_F(PiantaDxf, OgniPianoSuiSuoiStrati) {
  const DxfLetto l = Scrivi(40);
  EXPECT_EQ(l.Su("PARETI00", "LINE").size(), 4u);
  EXPECT_EQ(l.Su("PARETI01", "LINE").size(), 8u);
  EXPECT_EQ(l.Su("PARETI02", "LINE").size(), 4u);
  EXPECT_EQ(l.Su("PARETI03", "LINE").size(), 4u);
  EXPECT_EQ(s.PianoGrafica2D, 1);
  for (const EntitaLetta& e : l.Su("PARETI03")) EXPECT_EQ(e.Valore(6), "CONTINUOUS");
}

TEST_F(PiantaDxf, DeformataTratteggiataInPostoESpostataSullaDeformata) {
  s.Disegno.DirezioneSismicaX = true;
  s.Disegno.AmplificazioneSpostamenti = 100;
  for (int w = 1; w <= s.modello.NumPareti(); ++w) d.DisegnoPareti(w).Spostamento2 = 10;  // 1 m drawn
  // The export at rest gives the reference positions for the deformed one.
  const DxfLetto riposo = Scrivi(40);
  const DxfLetto l = Scrivi(30);
  const std::string grigio = std::to_string(d.ColoriDxf[8]), nero = std::to_string(d.ColoriDxf[7]);
  const std::vector<EntitaLetta> pareti = l.Su("PARETI01", "LINE"), deformata = l.Su("DEFORMATA01", "LINE");
  ASSERT_EQ(pareti.size(), 8u);
  // The pier gives four displaced lines; the strip appears just in its resting place.
  ASSERT_EQ(deformata.size(), 4u);  // the strip only once
  for (const EntitaLetta& e : pareti) {
    EXPECT_EQ(e.Valore(6), "HIDDEN");
    EXPECT_EQ(e.Valore(62), grigio);
  }
  const std::vector<EntitaLetta> fermo = riposo.Su("PARETI01", "LINE");
  // The pier was added before the strip, so its four sides come first in both lists and can be
  // compared by index.
  for (std::size_t i = 0; i < deformata.size(); ++i) {
    EXPECT_EQ(deformata[i].Valore(6), "CONTINUOUS");
    EXPECT_EQ(deformata[i].Valore(62), nero);
    // The displacement acts along X: 10 amplified 100 times shifts the side by 1 m, and Y keeps
    // the very same text.
    EXPECT_NEAR(deformata[i].Numero(10), fermo[i].Numero(10) + 1, 1e-5);
    EXPECT_EQ(deformata[i].Valore(20), fermo[i].Valore(20));
  }
  EXPECT_EQ(l.Su("PARETI00", "LINE").size(), 4u);
  EXPECT_TRUE(l.Su("DEFORMATA00").empty());
}

// A zero axial force is dropped from the label together with its separator. Removing the value
// alone would leave two dashes next to each other, which the last two checks exclude.
TEST_F(PiantaDxf, ValoriNulliTralasciatiConSeparatoriSingoli) {
  for (int k : {0, 35, 36, 44}) s.Disegno.OpzioniDisegno(k) = true;
  DisegnoParete& r = d.DisegnoPareti(1);
  r.StatoVerifica = 2;
  r.SforzoNormale = 0;
  r.Taglio = 500;
  const DxfLetto l = Scrivi(8);
  const std::vector<EntitaLetta> testi = l.Su("TESTI01", "TEXT");
  ASSERT_FALSE(testi.empty());
  const std::string testo = testi[0].Valore(1);
  EXPECT_EQ(testo.find("N)"), std::string::npos) << testo;
  EXPECT_NE(testo.find("T) 500"), std::string::npos) << testo;
  EXPECT_EQ(testo.find("-  -"), std::string::npos) << testo;
  EXPECT_EQ(testo.find("- -"), std::string::npos) << testo;
}

// Type 4 writes its values with two decimals, type 61 with three, and type 1 puts the angle in
// brackets. The three exports read the same hand-set fields of wall 1.
TEST_F(PiantaDxf, EtichetteConIFormatiDelDxf) {
  for (int k : {0, 35, 36, 40, 47}) s.Disegno.OpzioniDisegno(k) = true;
  DisegnoParete& r = d.DisegnoPareti(1);
  r.StatoVerifica = 2;
  r.Valore1 = 1234.5f;
  r.Valore2 = 99;
  r.TaglioComplanare = 0;
  r.Angolo = 30;
  r.Valore124 = 0.25f;
  struct Caso {
    int16_t tipo;
    const char* testo;
  };
  for (const Caso& c : {Caso{4, "1 - Stab.) 1234.50 - Rib.) 99.00 "}, Caso{61, "1 - C=0.250 "}}) {
    const std::vector<EntitaLetta> testi = Scrivi(c.tipo).Su("TESTI01", "TEXT");
    ASSERT_FALSE(testi.empty()) << c.tipo;
    EXPECT_EQ(testi[0].Valore(1), c.testo) << c.tipo;
  }
  const std::vector<EntitaLetta> testi = Scrivi(1).Su("TESTI01", "TEXT");
  ASSERT_FALSE(testi.empty());
  EXPECT_NE(testi[0].Valore(1).find("[30gr.]"), std::string::npos) << testi[0].Valore(1);
}

// The label of a second element with the same centre (the masonry below the strip's window) goes
// a line and a half lower; a floor's labels do not move those of another floor.
TEST_F(PiantaDxf, EtichetteConLoStessoCentroSiLeggonoEntrambe) {
  AggiungiParete(s.modello, 1, {"X1", 6, 1, 1, 0.3f, 0, "F"});
  AggiungiParete(s.modello, 2, {"X1", 6, 1, 1, 0.3f, 0, "F"});
  s.Disegno.OpzioniDisegno(0) = true;
  s.Disegno.OpzioniDisegno(1) = true;
  // The added walls have no drawing data until the view is drawn again.
  Disegna(40, 1);
  const DxfLetto l = Scrivi(40);
  std::map<std::string, std::pair<double, double>> primo, secondo;
  // Maps are keyed by label text, so the size checks below also show that labels on one floor
  // differ from each other.
  for (const EntitaLetta& e : l.Su("TESTI01", "TEXT")) primo[e.Valore(1)] = {e.Numero(10), e.Numero(20)};
  for (const EntitaLetta& e : l.Su("TESTI02", "TEXT")) secondo[e.Valore(1)] = {e.Numero(10), e.Numero(20)};
  ASSERT_EQ(primo.size(), 3u);
  EXPECT_EQ(primo["1 "], (std::pair<double, double>{2.05, 1.05}));
  EXPECT_EQ(primo["2 "], (std::pair<double, double>{6.05, 1.05}));
  EXPECT_EQ(primo["3 "].first, 6.05);
  // The third label would fall on the second at (6.05, 1.05); it drops by 1.5 * 0.1 = 0.15.
  EXPECT_NEAR(primo["3 "].second, 1.05 - 0.15, 1e-6);
  ASSERT_EQ(secondo.size(), 2u);
  // On floor 2 the masonry shares its centre with two elements of floor 1, yet its label is not
  // lowered.
  EXPECT_EQ(secondo["2 "], (std::pair<double, double>{6.05, 1.05}));
  // Both crosses stay at the centre.
  std::size_t alCentro = 0;
  // A line is centred on x = 6 when its two ends add up to 12. Two crosses of two strokes make
  // four such lines.
  for (const EntitaLetta& e : l.Su("TESTI01", "LINE")) alCentro += std::abs(e.Numero(10) + e.Numero(11) - 12) < 1e-6;
  EXPECT_EQ(alCentro, 4u);
}

TEST_F(PiantaDxf, NoccioloScrittoUnaVoltaSulPianoDiFondazione) {
  s.Disegno.OpzioniDisegno(19) = true;
  d.SchemaFondazioni = 2;
  d.NumPuntiPressioni = 4;
  // Positions 1 to 4 run round a unit square, while position 0 holds a further point.
  d.PuntiPressioni = {{1, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}};
  d.ValoreMinimoScala = -1;
  const DxfLetto l = Scrivi(3);
  std::size_t nocciolo = 0;
  // The search covers every floor, so an outline repeated on each of the four would give 16 lines
  // in place of 4.
  for (const EntitaLetta& e : l.entita)
    if (e.Valore(62) == std::to_string(d.ColoriDxf[12]) && e.tipo == "LINE" && e.Valore(8).rfind("VARI", 0) == 0) {
      ++nocciolo;
      EXPECT_EQ(e.Valore(8), "VARI00");
      EXPECT_FALSE(e.Ha(6));
    }
  EXPECT_EQ(nocciolo, 4u);
}

TEST_F(PiantaDxf, RiempimentoDellUtenteIntattoERetinoSoloSuiRettangoli) {
  s.Disegno.OpzioniDisegno(24) = false;
  d.DisegnoPareti(1).StatoVerifica = 1;
  // Type 25 hatches the wall even with option 24 off, and the export must hand that option back as
  // the user left it.
  const DxfLetto armata = Scrivi(25);
  EXPECT_FALSE(s.Disegno.OpzioniDisegno(24));
  EXPECT_FALSE(armata.Su("RETINI01").empty());

  s.Disegno.OpzioniDisegno(24) = true;
  d.QuoteDxf = true;
  s.modello.Pareti(1).Rettangolare = false;
  const DxfLetto l = Scrivi(41);
  // Floor 1: only the strip is a rectangle, hatched and dimensioned.
  EXPECT_FALSE(l.Su("RETINI01").empty());
  EXPECT_EQ(l.Su("VARI01", "TEXT").size(), 2u);
  EXPECT_FALSE(l.Su("RETINI02").empty());
}

// The axis starts 1 m before the smaller of 0 and the area's left edge, and ends 1 m past its
// right edge. A minimum of 2 gives 0 - 1 = -1, a minimum of -4 gives -5, and the end is 20 + 1 =
// 21.
TEST_F(PiantaDxf, AssiDalMinimoDelRiquadroOppureDallOrigine) {
  s.Disegno.OpzioniDisegno(11) = true;
  struct Caso {
    float minimo;
    double inizio;
  };
  for (const Caso& c : {Caso{2, -1}, Caso{0, -1}, Caso{-4, -5}}) {
    d.AreaDisegno.MinX = c.minimo;
    d.AreaDisegno.MaxX = 20;
    d.DimensioneRiferimento = 40;
    const DxfLetto l = Scrivi(40);
    const std::vector<EntitaLetta> vari = l.Su("VARI01", "LINE");
    ASSERT_FALSE(vari.empty());
    EXPECT_DOUBLE_EQ(vari[0].Numero(10), c.inizio) << c.minimo;
    EXPECT_DOUBLE_EQ(vari[0].Numero(11), 21) << c.minimo;
    EXPECT_EQ(vari[0].Numero(20), 0);
  }
}

}  // namespace
}  // namespace rasolt::test
