/*
 * Feeds DXF text built in memory to the reader and checks the entities, the counts per layer and
 * the exact wording of refusals. Good drawings go straight through LeggiEntitaDxf. Damaged or
 * foreign ones go through Rifiuto, which turns the exception into its message so that whole
 * sentences can be compared. The last test takes another way in, LeggiDisegnoDxf on drawings from
 * DisegnoEzdxf, and compares two formats with each other.
 */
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
  // The sizes are asserted before any indexing, since punti[2] or entita[2] on a shorter list
  // would read past its end.
  ASSERT_EQ(entita.size(), 3u);
  EXPECT_EQ(entita[0].strato, "PARETI01");
  ASSERT_EQ(entita[0].punti.size(), 4u);
  // Vertices count from 0 and go round the rectangle, so the third one is the corner opposite the
  // origin: 0 + 250, 0 + 30.
  EXPECT_EQ(entita[0].punti[2], (Punto{250, 30}));
  EXPECT_EQ(entita[1].tipo, EntitaDxf::Tipo::Polilinea);
  EXPECT_EQ(entita[1].punti[2], (Punto{5, 6}));
  EXPECT_EQ(entita[2].tipo, EntitaDxf::Tipo::Cerchio);
  EXPECT_EQ(entita[2].centro, (Punto{10, 20}));
  EXPECT_EQ(entita[2].raggio, 5);
  EXPECT_FALSE(entita[1].specchiata);
  // The third argument of Leggera makes the polyline mirrored; entita[1] above was built without
  // it and reads as not mirrored.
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

// The message a refused drawing gives (empty when it is read).
std::string Rifiuto(const std::string& byte) {
  // Other exception types are not caught, so they fail the calling test instead of passing for a
  // refusal.
  try {
    // The bytes come in the first argument; the path is there for the message, which has to name
    // it.
    LeggiEntitaDxf(byte, "/p/Pianta.dxf");
  } catch (const ErroreDisegnoDxf& e) {
    return e.Messaggio();
  }
  return "";
}

TEST(LetturaDxf, DamagedDrawingsNameTheLineWhereReadingStopped) {
  const struct {
    const char* caso;
    std::string byte;
    int errore;
    const char* messaggio;
  } casi[] = {
      {"senza ENTITIES", "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nEOF\n", ErrOltreFineFile,
       "alla riga 8 (il file finisce senza la sezione ENTITIES)"},
      {"sezione non chiusa", "0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n40\n1\n", ErrOltreFineFile,
       "alla riga 8 (il file finisce dentro la sezione ENTITIES, senza ENDSEC)"},
      {"codice non numerico", "0\nSECTION\n2\nENTITIES\nX\nCIRCLE\n0\nENDSEC\n", ErrTipo,
       "alla riga 5 (dove si attende un codice di gruppo c'è \"X\")"},
      {"coordinata non numerica", "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nCIRCLE\r\n10\r\nabc\r\n0\r\nENDSEC\r\n",
       ErrTipo, "alla riga 8 (valore non numerico per il codice 10: \"abc\")"},
      {"coordinata oltre un Single", "0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n40\n1e300\n0\nENDSEC\n", ErrOverflow,
       "alla riga 8 (valore fuori dai limiti per il codice 40: \"1e300\")"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    // Each case is read twice: here for the error number, then through Rifiuto for the text.
    EXPECT_EQ(NumeroErroreDi([&] { LeggiEntitaDxf(c.byte); }), c.errore);
    EXPECT_EQ(Rifiuto(c.byte),
              std::string("Il disegno DXF /p/Pianta.dxf è danneggiato: la lettura si è fermata ") + c.messaggio + ".");
  }
}

TEST(LetturaDxf, FilesThatAreNoAsciiDxfAreRefusedAsSuch) {
  EXPECT_EQ(Rifiuto(DisegnoBinario()),
            "Il file /p/Pianta.dxf è un DXF binario, che l'input non legge: salvare il disegno come DXF ASCII e ripetere "
            "l'input.");
  const std::string nonDxf = "Il file /p/Pianta.dxf non è un disegno DXF: ";
  EXPECT_EQ(Rifiuto(""), nonDxf + "il file è vuoto.");
  // The opening pair is checked in both halves: "0" with "LINE" has the right code but the wrong
  // value, and "0" alone has no value.
  for (const std::string& altro : {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR"), std::string("Pianta del piano terra\n"),
                                   std::string("0\nLINE\n8\nPARETI01\n"), std::string("0\n")})
    EXPECT_EQ(Rifiuto(altro), nonDxf + "un disegno DXF ASCII inizia con le righe \"0\" e \"SECTION\".") << altro;
  // Comments and a byte-order mark may come first; what follows the end of the file is not read.
  const std::string buono = Disegno({Leggera("PARETI01", Rettangolo(0, 0, 250, 30))});
  for (const std::string& d : {"\xEF\xBB\xBF" + buono, Coppia(999, "scritto a mano") + buono, buono + "\x1a\0\xff\xfe",
                               buono + "0\nSECTION\n"}) {
    EXPECT_EQ(Rifiuto(d), "");
    // An empty message shows only that nothing was thrown; the count shows that the polyline was
    // also read, and once.
    EXPECT_EQ(LeggiEntitaDxf(d).size(), 1u);
  }
}

TEST(LetturaDxf, TheLayersOfTheEntitiesAreCountedByKind) {
  // Layers are expected in order of first appearance. MURI comes first through the line, and the
  // circle at the end joins it instead of opening a new entry.
  std::vector<ContenutoStrato> strati;
  const std::string linea = Coppia(0, "LINE") + Coppia(8, "MURI") + Coppia(10, "0") + Coppia(20, "0");
  LeggiEntitaDxf(Disegno({linea, Polilinea("PARETI01", Rettangolo(0, 0, 250, 30)), linea,
                          Coppia(0, "INSERT") + Coppia(2, "BLOCCO") + Coppia(10, "0") + Coppia(20, "0"),
                          Cerchio("MURI", 1, 1, 1)}),
                 "", &strati);
  ASSERT_EQ(strati.size(), 3u);
  EXPECT_EQ(strati[0].nome, "MURI");
  EXPECT_EQ(strati[0].entita, (std::map<std::string, int>{{"CIRCLE", 1}, {"LINE", 2}}));
  EXPECT_EQ(strati[1].nome, "PARETI01");
  EXPECT_EQ(strati[1].entita, (std::map<std::string, int>{{"POLYLINE", 1}})) << "vertices are no entities of their own";
  EXPECT_EQ(strati[2].nome, "0") << "an entity without a layer stands on layer 0";
  EXPECT_EQ(strati[2].entita, (std::map<std::string, int>{{"INSERT", 1}}));
}

TEST(LetturaDxf, DrawingsWrittenByACadLibraryReadTheSame) {
  RICHIEDI_EZDXF();
  const auto r12 = LeggiDisegnoDxf(DisegnoEzdxf("r12-parete.dxf"));
  const auto r2000 = LeggiDisegnoDxf(DisegnoEzdxf("r2000-parete.dxf"));
  ASSERT_EQ(r12.size(), 1u);
  ASSERT_EQ(r2000.size(), 1u);
  EXPECT_EQ(r12[0].strato, "PARETI01");
  // The vertices of the two formats are compared with each other, so no coordinates need repeating
  // here.
  EXPECT_EQ(r12[0].punti, r2000[0].punti);
  EXPECT_EQ(r12[0].punti.size(), 4u);
  const auto specchiata = LeggiDisegnoDxf(DisegnoEzdxf("r2000-specchiata.dxf"));
  ASSERT_EQ(specchiata.size(), 1u);
  EXPECT_TRUE(specchiata[0].specchiata);
}

}  // namespace
}  // namespace rasolt::test
