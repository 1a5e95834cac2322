/*
 * Checks the import of DXF drawings into the building model and the adding of "$" layers to an
 * open project. Tests build a drawing as text or take one written by ezdxf, save it under the
 * project's name, queue the user's answers and run ImportaDaFile or AggiungiDaDxf. They then
 * compare walls, foundations and slabs in metres, the questions asked and the messages shown.
 * Answers are used in the order they are queued, so they must be ready before the call. A failed
 * read has to leave the model equal to the copy taken before it.
 */
#include "exchange/dxf_importazione.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "exchange/disegni_prova.h"
#include "exchange/importazione.h"
#include "exchange/importazione_prova.h"
#include "model/indici_piani.h"

namespace rasolt::test {
namespace {

// Fixture for importing a drawing as a new project. Tests that try several drawings call
// CaricaModello before each one, so that no case inherits walls or floors from the last.
class ImportazioneDxf : public ImportazioneProva {
 protected:
  // Imports the drawing as the open command does, with the scale and rectangles answers.
  bool Importa(const std::string& disegno, std::initializer_list<std::string> risposte = {"100", "Si"}) {
    // The import call receives just the kind "dxf", so the drawing must already stand under the
    // name Pianta.dxf in the projects folder.
    ScriviByte(Progetti() + "Pianta.dxf", disegno);
    Risposte(risposte);
    return ImportaDaFile(s(), "dxf");
  }
  // The walls of a floor.
  std::vector<Parete> Pareti(int piano) {
    // Wall numbers run through the whole model and both ends of a floor's range belong to it. The
    // walls are copied, so the result stays valid if the model changes later.
    std::vector<Parete> p;
    for (int i = m().Piani(piano).PrimaParete; i <= m().Piani(piano).UltimaParete; ++i) p.push_back(m().Pareti(i));
    return p;
  }
};

// A drawing past what the reader takes is too large, with the file and the limit, not memory
// running out; the project stays as it was.
TEST_F(ImportazioneDxf, ADrawingLargerThanTheReaderTakesIsTooLarge) {
  ScriviByte(Progetti() + "Pianta.dxf", "0\r\nEOF\r\n");
  // 64 << 20 is 67108864 bytes, and one more crosses the limit. The file grows without its text
  // being typed out; since the drawing in it is complete after EOF, only the size can cause the
  // refusal.
  std::filesystem::resize_file(Progetti() + "Pianta.dxf", (64u << 20) + 1);
  const Modello prima = m();
  Risposte({"100", "Si"});
  EXPECT_FALSE(ImportaDaFile(s(), "dxf"));
  EXPECT_TRUE(Mostrato(EventoUI::Tipo::Messaggio, Progetti() + "Pianta.dxf"))
      << ::testing::PrintToString(Testi(EventoUI::Tipo::Messaggio));
  EXPECT_TRUE(Mostrato(EventoUI::Tipo::Messaggio, "il file supera il limite di 64 MB"));
  EXPECT_FALSE(Mostrato(EventoUI::Tipo::Messaggio, "Memoria"));
  EXPECT_EQ(m(), prima);
}

// Tries ClassificaStrato alone. A name is a known prefix in either case plus exactly two digits
// for the floor, and the "$" must be there when adding and absent when importing. The entity
// matters too: on PARETI00 a circle gives a pile and a polyline a direct foundation, while STRISCE
// takes no circle.
TEST(StratiDxf, TheLayerNameGivesKindAndFloor) {
  const struct {
    const char* strato;
    bool aggiungi, cerchio, valido, fondazione;
    int tipo, piano;
  } casi[] = {
      {"PARETI01", false, false, true, false, TipoMaschio, 1},
      {"pareti01", false, false, true, false, TipoMaschio, 1},
      {"PARETI1", false, false, false, false, 0, 0},
      {"PARETIXY", false, false, false, false, 0, 0},
      {"01", false, false, false, false, 0, 0},
      {"$PARETI02", true, false, true, false, TipoMaschio, 2},
      {"$PARETI02", false, false, false, false, 0, 0},
      {"PARETI02", true, false, false, false, 0, 0},
      {"PARETI00", false, false, true, true, FondazioneDiretta, 0},
      {"PARETI00", false, true, true, true, FondazionePalo, 0},
      {"MURICA00", false, false, false, false, 0, 0},
      {"MURICA03", false, true, true, false, TipoSettoCA, 3},
      {"PILASTRI04", false, false, true, false, TipoPilastroCA, 4},
      {"STRISCE05", false, false, true, false, TipoStriscia, 5},
      {"STRISCE05", false, true, false, false, 0, 0},
      {"TRAVI01", false, false, true, false, TipoTrave, 1},
      {"SOTTOFIN99", false, false, true, false, TipoSottofinestra, 99},
      {"SOLAI01", false, false, false, false, 0, 0},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(std::string(c.strato) + (c.aggiungi ? " aggiungi" : "") + (c.cerchio ? " cerchio" : ""));
    const StratoDxf r = ClassificaStrato(c.strato, c.aggiungi, c.cerchio);
    EXPECT_EQ(r.valido, c.valido);
    // For a refused layer only `valido` counts; the zeros in its row are fillers and are not
    // compared.
    if (!c.valido) continue;
    EXPECT_EQ(r.fondazione, c.fondazione);
    EXPECT_EQ(r.tipo, c.tipo);
    EXPECT_EQ(r.piano, c.piano);
  }
}

TEST_F(ImportazioneDxf, AClosedPolylineInCentimetresBecomesOnePierInMetres) {
  std::vector<std::pair<std::string, std::string>> disegni = {
      {"scritto a mano", Disegno({Leggera("PARETI01", Rettangolo(0, 0, 250, 30))})}};
  // An empty folder name means that ezdxf is not installed: only its drawings are left out, and
  // the typed one is still tested.
  if (!std::string(RASOLT_DISEGNI_EZDXF).empty())
    for (const char* f : {"r12-parete.dxf", "r2000-parete.dxf"}) disegni.push_back({f, LeggiByte(DisegnoEzdxf(f))});
  for (const auto& [caso, disegno] : disegni) {
    SCOPED_TRACE(caso);
    CaricaModello();
    // No answer is queued for the heights of floor 1, and the wall ends up with the 3 m checked
    // below.
    ASSERT_TRUE(Importa(disegno));
    EXPECT_EQ(s().CodiceMessaggio, 0);
    ASSERT_EQ(m().NumPiani(), 1);
    ASSERT_EQ(m().NumPareti(), 1) << "the template's wall is replaced";
    const Parete& p = m().Pareti(1);
    EXPECT_EQ(p.Tipologia, "M");
    // Scale 100 turns drawing units into metres by division: the side of 250 becomes 2.5 and the
    // centre, at 125 and 15, becomes 1.25 and 0.15.
    EXPECT_FLOAT_EQ(p.Lx, 2.5f);
    EXPECT_FLOAT_EQ(p.Ly, 0.3f);
    EXPECT_FLOAT_EQ(p.Xg, 1.25f);
    EXPECT_FLOAT_EQ(p.Yg, 0.15f);
    EXPECT_EQ(p.NumVertici, 4);
    EXPECT_EQ(p.HInizio, 3.0f);
    EXPECT_EQ(p.HFine, 3.0f);
    EXPECT_EQ(p.HCalcolo, 3.0f);
    EXPECT_EQ(p.Materiale, 3);
    EXPECT_EQ(p.Sigla, "1X");
    EXPECT_EQ(m().Piani(1).Altezza, 3.0f);
    std::string motivo;
    EXPECT_TRUE(ModelloCoerente(m(), &motivo)) << motivo;
  }
}

// Drawings as other programs write them: each gives its walls, or one message that says what the
// drawing has and what is read, before any question on the floors, and the project stays as it was.
TEST_F(ImportazioneDxf, EachShapeOfDrawingGivesItsWallsOrSaysWhyNot) {
  std::vector<DisegnoProva> disegni = DisegniDiAltriProgrammi();
  if (!std::string(RASOLT_DISEGNI_EZDXF).empty()) {
    // The name and the bytes are left empty here and filled in the loop; each entry fixes only the
    // number of walls or the text of the refusal.
    const std::pair<const char*, DisegnoProva> scritti[] = {
        {"r12-parete.dxf", {"", "", 1, ""}},
        {"r2000-parete.dxf", {"", "", 1, ""}},
        {"r2018-parete.dxf", {"", "", 1, ""}},
        {"linee.dxf", {"", "", 0, "Layer del disegno: PARETI01 (4 LINE)."}},
        {"blocco.dxf", {"", "", 0, "Layer del disegno: 0 (1 INSERT)."}},
        {"altri-strati.dxf", {"", "", 0, "Layer del disegno: MURI (1 LWPOLYLINE)."}},
        {"binario.dxf", {"", "", 0, "è un DXF binario, che l'input non legge"}},
    };
    // The binding is a copy, so its fields can be filled although the table is const.
    for (auto [nome, d] : scritti) {
      d.caso = nome;
      d.byte = LeggiByte(DisegnoEzdxf(nome));
      disegni.push_back(d);
    }
  }
  for (const DisegnoProva& d : disegni) {
    SCOPED_TRACE(d.caso);
    CaricaModello();
    const Modello prima = m();
    // A drawing with walls also gets an answer for the heights. One that gives none must be
    // refused before that question, so it gets only the scale and the rectangles answer.
    const bool importato =
        d.pareti > 0 ? Importa(d.byte, {"100", "Si", "300,100,100"}) : Importa(d.byte, {"100", "Si"});
    // No answer may be left over: each question expected for this drawing was really asked.
    EXPECT_EQ(ui().RisposteRimaste(), 0u);
    // The scale and the heights are input boxes, while the rectangles question is a message box.
    // That is why a refused drawing counts one input but two messages.
    const std::vector<std::string> domande = Testi(EventoUI::Tipo::Inserimento);
    if (d.pareti > 0) {
      ASSERT_TRUE(importato);
      EXPECT_EQ(m().Piani(1).NumPareti, d.pareti);
      EXPECT_FLOAT_EQ(m().Pareti(1).Lx, 2.5f);
      EXPECT_EQ(domande.size(), 2u) << "the scale and the heights of floor 1";
      continue;
    }
    EXPECT_FALSE(importato);
    EXPECT_EQ(s().CodiceMessaggio, -1048);
    EXPECT_EQ(m(), prima);
    EXPECT_EQ(domande.size(), 1u) << "only the scale was asked";
    const std::vector<std::string> messaggi = Testi(EventoUI::Tipo::Messaggio);
    ASSERT_EQ(messaggi.size(), 2u) << "the rectangles question and the refusal";
    // The first message is the rectangles question, so the refusal is at index 1.
    EXPECT_NE(messaggi[1].find(d.rifiuto), std::string::npos) << messaggi[1];
    EXPECT_NE(messaggi[1].find(Progetti() + "Pianta.dxf"), std::string::npos) << messaggi[1];
    EXPECT_EQ(messaggi[1].find("Errore di Sistema"), std::string::npos);
  }
}

TEST_F(ImportazioneDxf, TheRefusalOfAnEmptyDrawingListsItsLayersAndTheLayersRead) {
  std::vector<std::string> entita;
  // 23 layers with a line each, plus PARETI01, make 24. The message lists the first 20 in drawing
  // order and sums up the others as "e altri 4 layer".
  for (int i = 1; i <= 23; ++i) entita.push_back(Linea("L" + std::to_string(i), 0, 0, 1, 1));
  // The layer is one that is read, but three vertices are too few for an element, so the drawing
  // still gives nothing.
  entita.push_back(Leggera("PARETI01", {{0, 0}, {0, 30}, {250, 30}}));
  EXPECT_FALSE(Importa(Disegno(entita)));
  EXPECT_EQ(s().TestoMessaggio,
            "Dal disegno " + Progetti() + "Pianta.dxf non è stato letto alcun elemento: il progetto non è stato creato.\r"
            "Layer del disegno: L1 (1 LINE), L2 (1 LINE), L3 (1 LINE), L4 (1 LINE), L5 (1 LINE), L6 (1 LINE), "
            "L7 (1 LINE), L8 (1 LINE), L9 (1 LINE), L10 (1 LINE), L11 (1 LINE), L12 (1 LINE), L13 (1 LINE), "
            "L14 (1 LINE), L15 (1 LINE), L16 (1 LINE), L17 (1 LINE), L18 (1 LINE), L19 (1 LINE), L20 (1 LINE) "
            "e altri 4 layer.\r"
            "Sono letti i layer PARETI, MURICA, PILASTRI, STRISCE, TRAVI e SOTTOFIN seguiti dal piano in due cifre "
            "(PARETI01, PARETI00 per le fondazioni) e, per i solai, i layer che contengono SOLAI (letti solo insieme a "
            "pareti o fondazioni).\r"
            "Ogni elemento deve essere una polilinea chiusa (POLYLINE o LWPOLYLINE) di almeno 4 vertici o un cerchio: "
            "linee, archi, blocchi e testi non sono letti.");
  // A drawing without entities says so.
  CaricaModello();
  EXPECT_FALSE(Importa(Disegno({})));
  EXPECT_NE(s().TestoMessaggio.find("\rIl disegno non contiene entità.\r"), std::string::npos) << s().TestoMessaggio;
}

TEST_F(ImportazioneDxf, OnlyTheFloorsTheDrawingGivesAreAsked) {
  // Floors 1 and 3 hold walls, floor 2 only a wall too short to read.
  Risposte({"100", "Si", "320,120,90;280,100,100"});
  ScriviByte(Progetti() + "Pianta.dxf",
             Disegno({Leggera("PARETI01", Rettangolo(0, 0, 250, 30)), Leggera("PARETI02", {{0, 0}, {0, 30}, {250, 30}}),
                      Leggera("PARETI03", Rettangolo(0, 0, 250, 30)), Leggera("PARETI00", Rettangolo(0, -40, 250, 80))}));
  ASSERT_TRUE(ImportaDaFile(s(), "dxf"));
  const auto domande = ui().Eventi(EventoUI::Tipo::Inserimento);
  ASSERT_EQ(domande.size(), 2u);
  // Index 0 is the scale; the heights of all the floors come in one question after it.
  EXPECT_NE(domande[1].testo.find(" Altezze in cm dei piani 1 e 3: "), std::string::npos) << domande[1].testo;
  EXPECT_EQ(domande[1].risposta, "320,120,90;280,100,100");
  EXPECT_FLOAT_EQ(Pareti(1)[0].HInizio, 3.2f);
  EXPECT_FLOAT_EQ(Pareti(3)[0].HInizio, 2.8f);
  EXPECT_FLOAT_EQ(m().Piani(2).Altezza, 3.0f) << "a floor not asked keeps the proposed height";

  // Foundations alone: no floor to ask about.
  CaricaModello();
  Risposte({"100", "Si"});
  ScriviByte(Progetti() + "Pianta.dxf", Disegno({Leggera("PARETI00", Rettangolo(0, -40, 250, 80))}));
  // Clears the events so that the count below covers this import alone: one input, the scale.
  ui().AzzeraEventi();
  ASSERT_TRUE(ImportaDaFile(s(), "dxf"));
  EXPECT_EQ(ui().Eventi(EventoUI::Tipo::Inserimento).size(), 1u);
  EXPECT_EQ(m().NumFondazioni(), 1);
}

TEST_F(ImportazioneDxf, ElementsOfEachKindTakeTheirHeightsAndMaterial) {
  // In centimetres: the first number is the floor's height, the second the height of the STRISCE
  // element and the third that of the SOTTOFIN one. The strip hangs from the top of the floor, so
  // its base is 3.2 - 1.2 = 2.0 m.
  Risposte({"100", "Si", "320,120,90"});
  ScriviByte(Progetti() + "Pianta.dxf",
             Disegno({Leggera("MURICA01", Rettangolo(0, 0, 300, 25)), Leggera("STRISCE01", Rettangolo(0, 100, 200, 30)),
                      Leggera("TRAVI01", Rettangolo(0, 200, 400, 30)), Leggera("SOTTOFIN01", Rettangolo(0, 300, 120, 30)),
                      Leggera("TRAVI01", {{0, 500}, {0, 530}, {200, 530}, {300, 515}, {200, 500}})}));
  ASSERT_TRUE(ImportaDaFile(s(), "dxf"));
  const struct {
    const char* tipologia;
    float quota, base, calcolo;
    int materiale;
  } attesi[] = {{"C", 3.2f, 0, 3.2f, 1}, {"S", 1.2f, 2.0f, 1.2f, 3}, {"T", 3.2f, 0.2f, 0.2f, 1}, {"F", 0.9f, 0, 0.9f, 3}};
  ASSERT_EQ(m().NumPareti(), 4) << "a beam of five vertices is skipped";
  EXPECT_FLOAT_EQ(m().Piani(1).Altezza, 3.2f);
  for (const auto& a : attesi) {
    SCOPED_TRACE(a.tipologia);
    // The copy needs a name of its own because `it` points into it until the end of the loop.
    const auto pareti = Pareti(1);
    // Walls are looked up by type, since the order in which the import stores them is not part of
    // this test.
    const auto it = std::find_if(pareti.begin(), pareti.end(), [&](const Parete& p) { return p.Tipologia == a.tipologia; });
    ASSERT_NE(it, pareti.end());
    EXPECT_FLOAT_EQ(it->HInizio, a.quota);
    EXPECT_FLOAT_EQ(it->QuoteVertici(3), a.quota);
    EXPECT_FLOAT_EQ(it->HBase, a.base);
    EXPECT_FLOAT_EQ(it->HCalcolo, a.calcolo);
    EXPECT_EQ(it->Materiale, a.materiale);
    // One side has to be a std::string: two plain literals would compare addresses instead of
    // text.
    EXPECT_EQ(it->ConFondazione, a.tipologia == std::string("C"));
  }
}

TEST_F(ImportazioneDxf, ACircleOnTheFoundationLevelIsAPileOnTheNearestFoundation) {
  // The two foundations have their centre lines at y = 0 and y = 400 and the circle is centred at
  // y = 120. It is 80 from the edge of the first and 240 from that of the second, so the pile
  // belongs to the first.
  const std::string disegno = Disegno({Leggera("PARETI00", Rettangolo(-40, -40, 580, 80)),
                                       Leggera("PARETI00", Rettangolo(-40, 360, 580, 80)),
                                       Cerchio("PARETI00", 250, 120, 20)});
  for (const char* rettangoli : {"No", "Si"}) {
    SCOPED_TRACE(rettangoli);
    CaricaModello();
    ASSERT_TRUE(Importa(disegno, {"100", rettangoli}));
    ASSERT_EQ(m().NumFondazioni(), 3);
    const Fondazione& palo = m().Fondazioni(3);
    ASSERT_EQ(palo.CodiceTipologia, FondazionePalo) << "piles after the other foundations";
    // Outlines that are not rectangles keep their vertices unless they are to become rectangles.
    EXPECT_EQ(palo.NumVertici, std::string(rettangoli) == "No" ? 12 : 4);
    EXPECT_EQ(palo.SpessoreSuola, 6);
    EXPECT_EQ(palo.QuotaEstradosso, -0.5f);
    EXPECT_EQ(palo.Angolo, 0);
    // Finds which of the two is the lower one by its centre, 0 m against 4 m, so the test does not
    // depend on how they are numbered. The other one is then 3 - sotto.
    const int sotto = m().Fondazioni(1).Yg < 1 ? 1 : 2;
    // The pile's type holds the number of the foundation it stands under. That foundation changes
    // from "F" to "S", and the other keeps its "F".
    EXPECT_EQ(palo.Tipologia, "P" + std::to_string(sotto));
    EXPECT_EQ(m().Fondazioni(sotto).Tipologia, "S");
    EXPECT_EQ(m().Fondazioni(sotto).CodiceTipologia, FondazioneSuPali);
    EXPECT_EQ(m().Fondazioni(3 - sotto).Tipologia, "F");
    EXPECT_FLOAT_EQ(m().Fondazioni(sotto).SpessoreSuola, 0.5f);
  }
}

// The comparison is made in metres after scaling. At scale 100 a gap of 5 units is 5 cm and counts
// as a new vertex, while 0.05 units is 0.5 mm and counts as the same point. An outline left with
// three vertices gives no wall.
TEST_F(ImportazioneDxf, RepeatedVerticesAreComparedToTheMillimetreOfTheModel) {
  const struct {
    const char* caso;
    PuntiDxf punti;
    int pareti;
  } casi[] = {
      // A vertex 5 cm from the first is a vertex of its own.
      {"5 cm", {{0, 0}, {0, 30}, {250, 30}, {5, 0}}, 1},
      // One half a millimetre from the first closes the outline: three vertices are too few.
      {"0.5 mm", {{0, 0}, {0, 30}, {250, 30}, {0.05, 0}}, 0},
      {"doppio", {{0, 0}, {0, 30}, {0, 30}, {250, 30}}, 0},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    CaricaModello();
    // The second wall keeps floor 1 among the floors read.
    ASSERT_TRUE(Importa(Disegno({Leggera("PARETI01", c.punti), Leggera("PARETI01", Rettangolo(0, 500, 100, 30))})));
    // The 1 is the wall at y = 500, which is read in every case.
    EXPECT_EQ(m().NumPareti(), 1 + c.pareti);
  }
}

// Elements that cannot be used are passed over one by one and do not stop the import: only the
// circle of radius 15 on PILASTRI01 becomes an element.
TEST_F(ImportazioneDxf, ACircleWithoutRadiusIsSkippedLikeAShortPolyline) {
  ASSERT_TRUE(Importa(Disegno({Cerchio("PARETI01", 0, 0, 0), Leggera("PARETI01", {{0, 0}, {0, 30}, {250, 30}}),
                               Cerchio("PILASTRI01", 500, 500, 15)})));
  ASSERT_EQ(m().NumPareti(), 1);
  EXPECT_EQ(m().Pareti(1).Tipologia, "R");
}

TEST_F(ImportazioneDxf, AnOutlineDrawnFromBelowIsMirroredInX) {
  // The last argument writes the extrusion direction 0, 0, -1, which marks an outline seen from
  // below.
  std::vector<std::string> disegni = {Disegno({Leggera("PARETI01", Rettangolo(100, 0, 250, 30), true)})};
  if (!std::string(RASOLT_DISEGNI_EZDXF).empty()) disegni.push_back(LeggiByte(DisegnoEzdxf("r2000-specchiata.dxf")));
  for (const auto& disegno : disegni) {
    CaricaModello();
    ASSERT_TRUE(Importa(disegno));
    // The rectangle spans x from 100 to 350, with its centre at 225; mirrored, the centre is at
    // -2.25 m. The length stays positive.
    EXPECT_FLOAT_EQ(m().Pareti(1).Xg, -2.25f);
    EXPECT_FLOAT_EQ(m().Pareti(1).Lx, 2.5f);
  }
}

TEST_F(ImportazioneDxf, ElementsAboveTheLastFloorAddFloorsWithADefaultWallAndSlab) {
  // The drawing holds nothing for floor 2, which must still exist below floor 3 and be complete
  // enough for ModelloCoerente.
  ASSERT_TRUE(Importa(Disegno({Leggera("PARETI03", Rettangolo(0, 0, 250, 30))})));
  ASSERT_EQ(m().NumPiani(), 3);
  ASSERT_EQ(m().Piani(2).NumPareti, 1);
  EXPECT_EQ(Pareti(2)[0].Lx, 0) << "floor 2 keeps its default wall";
  EXPECT_EQ(m().Piani(2).NumSolai, 1);
  EXPECT_EQ(m().Piani(3).NumSolai, 1);
  ASSERT_EQ(m().Piani(3).NumPareti, 1) << "a new project's floor takes the walls read";
  EXPECT_FLOAT_EQ(Pareti(3)[0].Lx, 2.5f);
  std::string motivo;
  EXPECT_TRUE(ModelloCoerente(m(), &motivo)) << motivo;
}

TEST_F(ImportazioneDxf, ASlabTakesTheAlignmentsNearestItsSides) {
  // The four walls have their axes on x = 0 and 500 and on y = 0 and 400, which are also the sides
  // of the slab. Each side thus has one wall alignment lying on it.
  ASSERT_TRUE(Importa(Disegno({Leggera("PARETI01", Rettangolo(0, -15, 500, 30)), Leggera("PARETI01", Rettangolo(0, 385, 500, 30)),
                               Leggera("PARETI01", Rettangolo(-15, 15, 30, 370)), Leggera("PARETI01", Rettangolo(485, 15, 30, 370)),
                               Leggera("SOLAI01", {{0, 0}, {500, 0}, {500, 400}, {0, 400}})})));
  ASSERT_EQ(m().Piani(1).NumSolai, 1);
  const auto pareti = Pareti(1);
  // Finds a wall's alignment from its centre in metres, within 1 cm. The "?" makes the comparison
  // fail clearly when no wall is there.
  auto nome = [&](float x, float y) {
    for (const Parete& p : pareti)
      if (std::abs(p.Xg - x) < 0.01 && std::abs(p.Yg - y) < 0.01) return p.Allineamento;
    return std::string("?");
  };
  EXPECT_EQ(nome(2.5f, 0), "1X");
  EXPECT_EQ(nome(5, 2), "2Y");
  EXPECT_EQ(nome(2.5f, 4), "2X");
  EXPECT_EQ(nome(0, 2), "1Y");
  // The names follow the slab's sides in the order drawn: bottom, right, top, left.
  EXPECT_EQ(m().Solai(m().Piani(1).PrimoSolaio).Maglia, "1X 2Y 2X 1Y");
}

TEST_F(ImportazioneDxf, WithoutAScaleNothingIsRead) {
  const Modello prima = m();
  EXPECT_FALSE(Importa(Disegno({Leggera("PARETI01", Rettangolo(0, 0, 250, 30))}), {""}));
  EXPECT_EQ(s().CodiceMessaggio, -312);
  // A refused scale must not stay in the session, where a later import could find it.
  EXPECT_EQ(s().ScalaDxfIngresso, 1);
  EXPECT_EQ(m(), prima);
  EXPECT_EQ(ui().Eventi(EventoUI::Tipo::Messaggio).size(), 1u) << "no question after the scale";
}

TEST_F(ImportazioneDxf, ADamagedDrawingLeavesTheProjectAsItWas) {
  const Modello prima = m();
  // 1e39 is above the largest float, about 3.4e38. The wall before it is sound, so an unchanged
  // model shows that what was read before the damage is not kept.
  EXPECT_FALSE(Importa(Disegno({Leggera("PARETI01", Rettangolo(0, 0, 250, 30)), Leggera("PARETI02", {{0, 0}, {0, 1e39}})})));
  EXPECT_EQ(s().CodiceMessaggio, -1048);
  EXPECT_NE(s().TestoMessaggio.find("Pianta.dxf è danneggiato: la lettura si è fermata alla riga 58 (valore fuori dai "
                                    "limiti per il codice 20: \"99999999999999993970"),
            std::string::npos)
      << s().TestoMessaggio;
  EXPECT_EQ(m(), prima);
  EXPECT_TRUE(Mostrato(EventoUI::Tipo::BarraDiStato, "Input da file dxf interrotto: controllare la correttezza del file. "));
  // The progress window must be closed once on a failed read too, or it would stay open over the
  // program.
  EXPECT_TRUE(ui().Eventi(EventoUI::Tipo::AvanzamentoChiudi).size() == 1u);
}

TEST_F(ImportazioneDxf, TheHeightsAnswerIsCheckedAndAskedAgain) {
  // "300,abc" is refused with a message and the question comes back. The next answer, a single
  // number, is accepted: 280 cm gives the 2.8 m below.
  Risposte({"100", "Si", "300,abc", "280"});
  ScriviByte(Progetti() + "Pianta.dxf", Disegno({Leggera("PARETI01", Rettangolo(0, 0, 250, 30))}));
  ASSERT_TRUE(ImportaDaFile(s(), "dxf"));
  EXPECT_EQ(s().UltimoCodiceMostrato, -1048);
  EXPECT_FLOAT_EQ(m().Pareti(1).HInizio, 2.8f);
}

TEST_F(ImportazioneDxf, HostileDrawingsEndQuickly) {
  // Layers up to floor 99: every floor is made.
  ASSERT_TRUE(Importa(Disegno({Leggera("PARETI99", Rettangolo(0, 0, 250, 30))})));
  EXPECT_EQ(m().NumPiani(), 99);

  // Hundreds of thousands of empty entities are passed over.
  CaricaModello();
  std::string vuote;
  // Each entity has only its opening pair, with plain line feeds and an unpadded code, so a reader
  // that expects a layer or points in every entity would stumble here.
  for (int i = 0; i < 300000; ++i) vuote += "0\nLINE\n";
  ASSERT_TRUE(Importa(Disegno({vuote, Leggera("PARETI01", Rettangolo(0, 0, 250, 30))})));
  EXPECT_EQ(m().NumPareti(), 1);

  // An outline of more vertices than an element may have is refused as a whole.
  CaricaModello();
  const Modello prima = m();
  PuntiDxf punti;
  // Neighbouring points are over 1 cm apart at scale 100, so none is dropped as a repeated vertex
  // and the count really stays at 40000.
  for (int i = 0; i < 40000; ++i) punti.push_back({i, i % 2});
  // The outline is not cut down to what would fit: the import fails with ErrOverflow and the model
  // is untouched.
  EXPECT_FALSE(Importa(Disegno({Leggera("PARETI01", punti)})));
  EXPECT_EQ(s().CodiceMessaggio, ErrOverflow);
  EXPECT_EQ(m(), prima);
}

// Fixture for adding to an open project. It first imports one wall on floor 1 and one foundation,
// which the tests then use as the elements already present.
class AggiuntaDxf : public ImportazioneDxf {
 protected:
  void SetUp() override {
    ImportazioneDxf::SetUp();
    ASSERT_TRUE(Importa(Disegno({Leggera("PARETI01", Rettangolo(0, 0, 250, 30)), Leggera("PARETI00", Rettangolo(0, -40, 250, 80))})));
    // AggiungiDaDxf looks for the drawing with the project's name, so the tests write Casa.dxf
    // while the import used Pianta.dxf.
    s().NomeProgetto = "Casa";
    // Drops the questions and messages of the import, so that the tests see those of the adding
    // alone.
    ui().AzzeraEventi();
  }
  // The last message is the one that reports the outcome; the text is empty when nothing was
  // shown.
  std::string Esito() {
    const auto testi = Testi(EventoUI::Tipo::Messaggio);
    return testi.empty() ? std::string() : testi.back();
  }
};

TEST_F(AggiuntaDxf, TheDollarLayersAreAddedAfterTheProjectsOwnElements) {
  ScriviByte(Progetti() + "Casa.dxf", Disegno({Leggera("PARETI01", Rettangolo(0, 0, 250, 30)),
                                                Leggera("$PARETI01", Rettangolo(0, 200, 250, 30)),
                                                Leggera("$PARETI03", Rettangolo(0, 0, 250, 30))}));
  // A copy, since the same position is read again after the adding to show that existing walls
  // keep their number and data.
  const Parete prima = m().Pareti(1);
  // Two of the three outlines carry the "$". The one without it repeats the project's wall and is
  // not read.
  ASSERT_TRUE(AggiungiDaDxf(s()));
  ASSERT_EQ(m().Piani(1).NumPareti, 2);
  EXPECT_EQ(m().Pareti(1), prima);
  EXPECT_TRUE(m().Pareti(2).Sigla.empty()) << "added elements keep the default labels";
  ASSERT_EQ(m().NumPiani(), 3);
  EXPECT_EQ(m().Piani(3).NumPareti, 2) << "the new floor's default wall stays beside the one read";
  EXPECT_EQ(Esito(), "Sono state lette da file DXF e aggiunte nel modello dell'edificio: \r\n2 nuovi elementi nei Dati Pareti;"
                     "\r\n nessun nuovo elemento nei Dati Fondazioni.");
  // Walls were added, so their grid has to be rebuilt; no foundation was, so the other grid still
  // holds.
  EXPECT_FALSE(s().GrigliaParetiValida);
  EXPECT_TRUE(s().GrigliaFondazioniValida);
  EXPECT_TRUE(s().ProgettoModificato);
  EXPECT_TRUE(s().RisultatiStaticaNonValidi);
}

// The "$" outlines here are read but match the wall and the foundation made in SetUp, and the one
// on floor 5 has two vertices. Nothing is added, floors included, and the message differs from the
// refusal of a drawing with no "$" layer.
TEST_F(AggiuntaDxf, NothingNewIsSaidAndChangesNothing) {
  // Layers without "$" are not read; the others repeat what the project holds.
  ScriviByte(Progetti() + "Casa.dxf", Disegno({Leggera("PARETI01", Rettangolo(0, 500, 250, 30)),
                                                Leggera("$PARETI01", Rettangolo(0, 0, 250, 30)),
                                                Leggera("$PARETI00", Rettangolo(0, -40, 250, 80)),
                                                Leggera("$PARETI05", {{0, 0}, {0, 30}})}));
  const Modello prima = m();
  // Set to false by hand, so that the check at the end shows that the call itself does not mark
  // the project as changed.
  s().ProgettoModificato = false;
  EXPECT_FALSE(AggiungiDaDxf(s()));
  EXPECT_EQ(Esito(), "Nessun nuovo elemento è stato aggiunto nei Dati:\r\nnel file DXF non sono state rilevate Pareti o "
                     "Fondazioni\r\ndistinte da quelle già presenti nell'edificio.");
  EXPECT_EQ(m(), prima);
  EXPECT_FALSE(s().ProgettoModificato);
}

// The outline differs from the project's wall, so it is left out for its layer name and not as a
// repetition. The refusal lists the layers with their "$", unlike the one given when importing.
TEST_F(AggiuntaDxf, ADrawingWithoutDollarLayersIsRefusedWithTheLayersRead) {
  ScriviByte(Progetti() + "Casa.dxf", Disegno({Leggera("PARETI01", Rettangolo(0, 500, 250, 30))}));
  const Modello prima = m();
  s().ProgettoModificato = false;
  EXPECT_FALSE(AggiungiDaDxf(s()));
  EXPECT_EQ(m(), prima);
  EXPECT_FALSE(s().ProgettoModificato);
  EXPECT_EQ(s().UltimoCodiceMostrato, -1048);
  const std::string testo = Esito();
  EXPECT_NE(testo.find("non è stato letto alcun elemento: il progetto non è stato cambiato.\rLayer del disegno: "
                       "PARETI01 (1 LWPOLYLINE).\rSono letti i layer $PARETI, $MURICA, $PILASTRI, $STRISCE, $TRAVI e "
                       "$SOTTOFIN seguiti dal piano in due cifre ($PARETI01, $PARETI00 per le fondazioni).\r"),
            std::string::npos)
      << testo;
  EXPECT_TRUE(ui().Eventi(EventoUI::Tipo::Inserimento).empty()) << "no question on the floors";
}

TEST_F(AggiuntaDxf, WithoutTheProjectsDrawingNothingIsRead) {
  // SetUp wrote only Pianta.dxf: there is no Casa.dxf to read, and the call fails with a code of
  // its own.
  EXPECT_FALSE(AggiungiDaDxf(s()));
  EXPECT_EQ(s().UltimoCodiceMostrato, -161);
}

}  // namespace
}  // namespace rasolt::test
