/*
 * Checks the DXF writers of the force diagrams, the curves and the legend. Scrivi runs one writer
 * into an in-memory file, wraps its output in an ENTITIES section and parses it back, so the tests
 * can look for lines by coordinates and texts by content. The whole-file test instead writes
 * header, entities and ending to disk and has them read by the ezdxf Python module.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/disegno_prova.h"
#include "drawing/uscita/contenuti_dxf.h"
#include "drawing/uscita/dxf_prova.h"
#include "model/edificio_prova.h"

namespace rasolt::test {
namespace {

class DiagrammiDxf : public ProvaDisegno {
 protected:
  template <class Scrittore>
  DxfLetto Scrivi(int16_t tipo, Scrittore scrittore) {
    // The type goes both into the project and to the writer as an argument, so the two always
    // agree.
    s.Disegno.TipoDisegno2D = tipo;
    FileDxf f(s, d, kFinestra2D);
    f.Riga("ENTITIES");
    f.AltezzaTesto = 0.2f;
    scrittore(s, d, f, tipo);
    // Group code 0 introduces ENDSEC, closing the section opened above; the parser gets a complete
    // section even without a header.
    f.Riga("0");
    f.Riga("ENDSEC");
    return DxfLetto(f.Contenuto());
  }
  static std::vector<std::string> Testi(const DxfLetto& l) {
    std::vector<std::string> t;
    for (const EntitaLetta& e : l.entita)
      if (e.tipo == "TEXT") t.push_back(e.Valore(1));
    return t;
  }
  // Codes 10 and 20 are the start of a LINE, 11 and 21 its end. The order of the ends counts: the
  // same segment written backwards is not found.
  static bool HaLinea(const DxfLetto& l, double x1, double y1, double x2, double y2) {
    for (const EntitaLetta& e : l.entita)
      if (e.tipo == "LINE" && std::abs(e.Numero(10) - x1) < 1e-5 && std::abs(e.Numero(20) - y1) < 1e-5 &&
          std::abs(e.Numero(11) - x2) < 1e-5 && std::abs(e.Numero(21) - y2) < 1e-5)
        return true;
    return false;
  }
  // Matches a part of the text, so a value is found even when padding or a caption surrounds it.
  static bool Contiene(const std::vector<std::string>& testi, const std::string& parte) {
    for (const std::string& t : testi)
      if (t.find(parte) != std::string::npos) return true;
    return false;
  }
};

TEST_F(DiagrammiDxf, DiagrammaDiUnPiano) {
  s.modello = Modello{};
  PreparaEdificio(s.modello, 1);
  t.VerificheSolo({17});
  d.RisultatiPiani.Ridimensiona(1);
  RisultatoPiano& r = d.RisultatiPiani(1);
  // The figures agree with each other: 1250 of reaction over a force of 1000 gives 1.25.
  r.CoeffSicurezza = 1.25f;
  r.ForzaPiano = 1000;
  r.TaglioPiano = 1000;
  r.ForzaReattiva = 1250;
  d.ValoriGlobali.CoeffMinimoPiani = 1.25f;
  // The sign carries the direction and the absolute value the floor: -1 is reported as floor 1,
  // direction Y, even though the diagram drawn is that of X.
  d.ValoriGlobali.PianoCoeffMinimo = -1;
  s.Disegno.DirezioneSismicaX = true;
  const DxfLetto l = Scrivi(27, ScriviDiagrammaForzeDXF);
  // The slab outline (its first side from corner (13, 5.2) to (7, 5.2)), the columns, the axis.
  EXPECT_TRUE(HaLinea(l, 13, 5.2, 7, 5.2));
  EXPECT_TRUE(HaLinea(l, 7, 6, 13, 6));
  EXPECT_TRUE(HaLinea(l, 7, 2, 7, 5.2));
  EXPECT_TRUE(HaLinea(l, 13, 2, 13, 5.2));
  EXPECT_TRUE(HaLinea(l, 2.3, 1.5, 2.3, 6.5));
  const std::vector<std::string> testi = Testi(l);
  EXPECT_TRUE(Contiene(testi, " SISMA  X "));
  EXPECT_TRUE(Contiene(testi, " 1.250 "));
  EXPECT_TRUE(Contiene(testi, "1250"));
  EXPECT_TRUE(Contiene(testi, "( 1000 )"));
  EXPECT_TRUE(Contiene(testi, "C.SIC.MIN. 1.250 ,"));
  EXPECT_TRUE(Contiene(testi, "PIANO 1 , DIREZ. Y"));
  // Verified floor: the slab hatched in green on layer "0".
  std::size_t verdi = 0;
  // Colour 3 is green in DXF. The outline alone would give only 4 sides, so more than 4 green
  // entities means that the hatch is there too.
  for (const EntitaLetta& e : l.entita) verdi += e.Valore(62) == "3" && e.Valore(8) == "0";
  EXPECT_GT(verdi, 4u);

  // The seismic results are still in place, yet the wind diagram must show neither coefficients
  // nor reactions.
  const DxfLetto vento = Scrivi(48, ScriviDiagrammaForzeDXF);
  const std::vector<std::string> tv = Testi(vento);
  EXPECT_TRUE(Contiene(tv, " VENTO  X "));
  EXPECT_FALSE(Contiene(tv, "1.250"));
  EXPECT_FALSE(Contiene(tv, "1250"));
  EXPECT_FALSE(Contiene(tv, "C.SIC.MIN."));
  EXPECT_FALSE(HaLinea(vento, 13.8, 5.6, 16.8, 5.6));
  // The same segment, at mid-height of the slab, (5.2 + 6) / 2 = 5.6, is present in the seismic
  // diagram; this proves that the absence above is not due to wrong coordinates.
  EXPECT_TRUE(HaLinea(l, 13.8, 5.6, 16.8, 5.6));
}

TEST_F(DiagrammiDxf, CurvePorConGuideSulPuntoDiMassimo) {
  d.AreaDisegno.MinX = 1, d.AreaDisegno.MinY = 1, d.AreaDisegno.MaxX = 20, d.AreaDisegno.MaxY = 10;
  d.MassimiCurve = {18, 9};
  // Forces are stored multiplied by this ratio, so the labels must divide by it.
  d.RapportoAssiCurva = 2;
  d.NumPuntiCurvaPor = 3;
  // Indices run from 0 to 3: point 0 is the origin and is not included in NumPuntiCurvaPor.
  d.SpostamentiCurvaPor = Vettore0<float>(3);
  d.ForzeCurvaPor = Vettore0<float>(3);
  const float x[] = {0, 4, 8, 12}, y[] = {0, 6, 8, 7};
  for (int i = 0; i <= 3; ++i) d.SpostamentiCurvaPor(i) = x[i], d.ForzeCurvaPor(i) = y[i];
  // The maximum is the third point, (8, 8), where the guides must meet.
  d.ForzaMassimaPor = 8;
  d.ValoreRiferimentoCurva = 5;
  const DxfLetto l = Scrivi(28, ScriviCurvaForzaSpostamentoDXF);
  EXPECT_TRUE(HaLinea(l, -1, 0, 20, 0));
  EXPECT_TRUE(HaLinea(l, 0, -1, 0, 10));
  EXPECT_TRUE(HaLinea(l, 0, 0, 4, 6));
  // The dashed guides of the point of maximum force, in colour 7.
  bool guida = false;
  // The vertical guide has x = 8 at both ends and reaches y = 8; code 6 is the line type.
  for (const EntitaLetta& e : l.entita)
    guida |= e.tipo == "LINE" && e.Valore(6) == "HIDDEN" && e.Numero(10) == 8 && e.Numero(11) == 8 && e.Numero(21) == 8;
  EXPECT_TRUE(guida);
  const std::vector<std::string> testi = Testi(l);
  EXPECT_TRUE(Contiene(testi, "40.00"));  // 8 / 2 · 10
  EXPECT_TRUE(Contiene(testi, " Forza Sismica "));
  EXPECT_TRUE(Contiene(testi, "Por "));
}

// Whole files of a diagram and of the curves, as CAD reads them.
TEST_F(DiagrammiDxf, FileCompletiSuperanoLaVerifica) {
  if (!HaModuloPython("ezdxf")) GTEST_SKIP() << "python3-ezdxf assente: la verifica dei DXF non si esegue";
  // The force diagrams read one result per floor, so the vector needs an element for each even if
  // its values stay at their defaults.
  d.RisultatiPiani.Ridimensiona(s.modello.NumPiani());
  d.AreaDisegno.MinX = 1, d.AreaDisegno.MinY = 1, d.AreaDisegno.MaxX = 20, d.AreaDisegno.MaxY = 10;
  d.MassimiCurve = {18, 9};
  d.RapportoAssiCurva = 1;
  for (int16_t tipo : {27, 48, 37}) {
    s.Disegno.TipoDisegno2D = tipo;
    FileDxf f(s, d, kFinestra2D);
    f.AltezzaTesto = 0.2f;
    f.Intestazione();
    f.Riga("ENTITIES");
    if (tipo == 37)
      ScriviCurvaForzaSpostamentoDXF(s, d, f, tipo);
    else
      ScriviDiagrammaForzeDXF(s, d, f, tipo);
    // The legend is made of entities as well, so it has to be written before Fine closes the file.
    ScriviLegendaDXF(s, d, f, tipo);
    f.Fine();
    const std::string percorso = t.a.home / ("t" + std::to_string(tipo) + ".dxf");
    f.Salva(percorso);
    EXPECT_EQ(VerificaEzdxf(percorso), "") << tipo;
  }
}

TEST_F(DiagrammiDxf, LegendaConScalaUniforme) {
  d.AreaDisegno.MinY = 0, d.AreaDisegno.MaxX = 10, d.AreaDisegno.MaxY = 10;
  // With equal ends the scale has no range to divide, and the legend shows the single value 2.50.
  d.ValoreMinimoScala = d.ValoreMassimoScala = 2.5f;
  s.PianoGrafica2D = 1;
  d.RisultatiPiani.Ridimensiona(s.modello.NumPiani());
  const std::vector<std::string> testi = Testi(Scrivi(1, ScriviLegendaDXF));
  // The whole list is compared, which fixes the order of the texts and rules out extra ones.
  EXPECT_EQ(testi, (std::vector<std::string>{"TENS. COMPRESS.", "Tensioni in kg/cmq", "2.50", "s,c > s,amm = s,K/2.00",
                                             "Non Reagente"}));
}

}  // namespace
}  // namespace rasolt::test
