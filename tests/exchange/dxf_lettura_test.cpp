#include "exchange/dxf_lettura.h"

#include <gtest/gtest.h>

#include "exchange/disegni_prova.h"
#include "supporto/supporto.h"

namespace rasolt::test {
namespace {

TEST(LetturaDxf, PolylinesOfBothFormatsAndCirclesKeepTheirLayerAndVertices) {
  const auto entita = LeggiEntitaDxf(Disegno({Polilinea("PARETI01", Rettangolo(0, 0, 250, 30)),
                                              Leggera("MURICA02", {{1, 2}, {3, 4}, {5, 6}}),
                                              Cerchio("PARETI00", 10, 20, 5)}));
  ASSERT_EQ(entita.size(), 3u);
  EXPECT_EQ(entita[0].strato, "PARETI01");
  ASSERT_EQ(entita[0].punti.size(), 4u);
  EXPECT_EQ(entita[0].punti[2], (Punto{250, 30}));
  EXPECT_EQ(entita[1].tipo, EntitaDxf::Tipo::Polilinea);
  EXPECT_EQ(entita[1].punti[2], (Punto{5, 6}));
  EXPECT_EQ(entita[2].tipo, EntitaDxf::Tipo::Cerchio);
  EXPECT_EQ(entita[2].centro, (Punto{10, 20}));
  EXPECT_EQ(entita[2].raggio, 5);
  EXPECT_FALSE(entita[1].specchiata);
  EXPECT_TRUE(LeggiEntitaDxf(Disegno({Leggera("PARETI01", {{1, 2}}, true)}))[0].specchiata);
}

TEST(LetturaDxf, OnlyACodeZeroStartsAnEntityAndOtherEntitiesAreSkipped) {
  // Codes unpadded, LF only; a text whose value is POLYLINE, a LINE and a POLYLINE's own point
  // (code 10 before its vertices) start or add nothing.
  const std::string d =
      "0\nSECTION\n2\nENTITIES\n0\nTEXT\n8\nPARETI01\n1\nPOLYLINE\n0\nLINE\n8\nPARETI01\n10\n1\n20\n1\n"
      "0\nPOLYLINE\n8\nPARETI01\n10\n99\n20\n99\n0\nVERTEX\n10\n1\n20\n2\n0\nSEQEND\n0\nENDSEC\n0\nEOF\n";
  const auto entita = LeggiEntitaDxf(d);
  ASSERT_EQ(entita.size(), 1u);
  ASSERT_EQ(entita[0].punti.size(), 1u);
  EXPECT_EQ(entita[0].punti[0], (Punto{1, 2}));
}

TEST(LetturaDxf, DamagedDrawingsRaiseTheirError) {
  const struct {
    const char* caso;
    std::string byte;
    int errore;
  } casi[] = {
      {"senza ENTITIES", "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nEOF\n", ErrOltreFineFile},
      {"sezione non chiusa", "0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n40\n1\n", ErrOltreFineFile},
      {"codice non numerico", "0\nSECTION\n2\nENTITIES\nX\nCIRCLE\n0\nENDSEC\n", ErrTipo},
      {"coordinata non numerica", "0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n10\nabc\n0\nENDSEC\n", ErrTipo},
      {"coordinata oltre un Single", "0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n40\n1e300\n0\nENDSEC\n", ErrOverflow},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(NumeroErroreDi([&] { LeggiEntitaDxf(c.byte); }), c.errore);
  }
}

TEST(LetturaDxf, DrawingsWrittenByACadLibraryReadTheSame) {
  RICHIEDI_EZDXF();
  const auto r12 = LeggiDisegnoDxf(DisegnoEzdxf("r12-parete.dxf"));
  const auto r2000 = LeggiDisegnoDxf(DisegnoEzdxf("r2000-parete.dxf"));
  ASSERT_EQ(r12.size(), 1u);
  ASSERT_EQ(r2000.size(), 1u);
  EXPECT_EQ(r12[0].strato, "PARETI01");
  EXPECT_EQ(r12[0].punti, r2000[0].punti);
  EXPECT_EQ(r12[0].punti.size(), 4u);
  const auto specchiata = LeggiDisegnoDxf(DisegnoEzdxf("r2000-specchiata.dxf"));
  ASSERT_EQ(specchiata.size(), 1u);
  EXPECT_TRUE(specchiata[0].specchiata);
}

}  // namespace
}  // namespace rasolt::test
