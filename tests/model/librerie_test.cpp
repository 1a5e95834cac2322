/*
 * Checks the reading and writing of the library tables for materials, slab types and FRP products,
 * which are text files with a title, a row count and comma-separated rows. The Edificio.Nuovo flag
 * selects both the material file, Mat-New or Mat-Old, and its column layout, so tests set it
 * before they read or write. Loading replaces the table in the model and clears references beyond
 * its new length, while a failed load must leave the model as it was. Reads take the extension as
 * an argument; user tables are written with the extension tab.
 */
#include "model/librerie.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "model/impostazioni.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::LeggiByte;
using test::ScriviByte;

// The tensile strength is left at its default because the new-building layout has no column for
// it. Rows can then be compared whole after a read; tests on the other layout set the field
// themselves.
Materiale RigaMateriale(const std::string& descrizione, float peso, int16_t tipo = 5) {
  Materiale m;
  m.Colore = 255;
  m.Descrizione = descrizione;
  m.TipoMuratura = tipo;
  m.Fbk = 100;
  m.FbkPrimo = 15;
  m.ClasseMalta = 2;
  m.ResistenzaCompressione = 53;
  m.ResistenzaTaglio = 2;
  m.ModuloElastico = 53000;
  m.ModuloTaglio = 21200;
  m.Duttilita = 1.5f;
  m.PesoSpecifico = peso;
  return m;
}

// A library text in the layout of the building kind, with the given count line.
std::string TestoMateriali(bool nuovo, const std::vector<Materiale>& righe, const std::string& conteggio = {}) {
  std::ostringstream t;
  t << (nuovo ? kTitoloMaterialiNuovi : kTitoloMaterialiEsistenti) << "\r\n";
  // The count can be given as text, so a test can announce more rows than follow, or a number that
  // does not fit.
  t << (conteggio.empty() ? std::to_string(righe.size()) : conteggio) << "\r\n";
  int i = 0;
  for (const auto& m : righe) {
    // The quotes let a description contain a comma without splitting the row.
    t << ++i << "," << m.Colore << ",\"" << m.Descrizione << "\",";
    if (nuovo) {
      t << m.TipoMuratura << "," << m.Fbk << "," << m.FbkPrimo << "," << m.ClasseMalta << "," << m.ResistenzaCompressione
        << "," << m.ResistenzaTaglio << "," << m.ModuloElastico << "," << m.ModuloTaglio << "," << m.Duttilita << ","
        << m.PesoSpecifico;
    } else {
      // This layout has its own column order: shear strength comes first and the shear modulus
      // stands before the elastic one. It has a tensile strength but no masonry type, block or
      // mortar columns.
      t << m.ResistenzaTaglio << "," << m.ModuloTaglio << "," << m.ModuloElastico << "," << m.Duttilita << ","
        << m.ResistenzaCompressione << "," << m.ResistenzaTrazione << "," << m.PesoSpecifico;
    }
    t << "\r\n";
  }
  return t.str();
}

std::string TestoSolai(int righe) {
  std::ostringstream t;
  t << "TABELLA SOLAI\r\n" << righe << "\r\n";
  // The thickness is 20 plus the row number, so row 5 reads back as 25 and a shifted row would
  // show.
  for (int i = 1; i <= righe; ++i) t << i << ",\"Tipo " << i << "\"," << 20 + i << ",250,150,200,0.33,1,0\r\n";
  return t.str();
}

class Librerie : public ::testing::Test {
 protected:
  void SetUp() override {
    // A project of twelve material rows and slab types and four walls and slabs on them.
    Modello& m = s().modello;
    m.Materiali.Ridimensiona(12);
    for (int i = 1; i <= 12; ++i) m.Materiali(i) = RigaMateriale("Progetto " + std::to_string(i), 1800);
    m.TipiSolaio.Ridimensiona(12);
    for (int i = 1; i <= 12; ++i) m.TipiSolaio(i).Descrizione = "Solaio " + std::to_string(i);
    m.Pareti.Ridimensiona(4);
    // Two walls refer to rows within a library of eight, 3 and 8, and two to rows beyond it, 12
    // and 9. The 8 tests the limit itself.
    const int16_t materiali[] = {3, 12, 8, 9};
    for (int i = 1; i <= 4; ++i) {
      m.Pareti(i).Materiale = materiali[i - 1];
      // The wall's own values differ from those of the material rows: wall 1 holds 41.5 where its
      // material has 53. If loading a library copied material values to walls, the comparison
      // would show it.
      m.Pareti(i).ResistenzaCompressione = 40.5f + i;
      m.Pareti(i).ModuloElastico = 40000 + i;
      m.Pareti(i).PesoSpecifico = 1700 + i;
    }
    m.Solai.Ridimensiona(4);
    // Chosen around a library of five types: below it, equal to it, above it, and 0 for no type.
    const int16_t tipi[] = {2, 5, 6, 0};
    for (int i = 1; i <= 4; ++i) m.Solai(i).TipoSolaio = tipi[i - 1];
  }
  Sessione& s() { return amb.s(); }
  std::string File(const std::string& nome) { return s().PercorsoFiles + nome; }
  // Runs the operation, expecting the error; the model must come out as it went in.
  void AttendiErroreSenzaModifiche(const std::function<void()>& operazione, int errore) {
    // A full copy, because a reader that fails halfway could have changed the table, its length or
    // the references.
    const Modello prima = s().modello;
    try {
      operazione();
      ADD_FAILURE() << "no error raised";
    } catch (const ErroreRunTime& e) {
      EXPECT_EQ(e.Numero(), errore);
    }
    EXPECT_TRUE(s().modello == prima) << "the model changed";
  }
  test::Ambiente amb;
};

TEST_F(Librerie, ShorterMaterialsLibraryDropsReferencesAboveItsCountAndKeepsWallValues) {
  std::vector<Materiale> righe;
  // Weights from 1501 to 1508 make each row different, so a swapped or repeated row is found.
  for (int i = 1; i <= 8; ++i) righe.push_back(RigaMateriale("Libreria " + std::to_string(i), 1500 + i));
  ScriviByte(File("Mat-New.tab"), TestoMateriali(true, righe));
  const Modello prima = s().modello;

  LeggiTabellaMateriali(s(), "tab");
  const Modello& m = s().modello;
  ASSERT_EQ(m.NumMateriali(), 8);
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(m.Materiali(i), righe[i - 1]) << "row " << i;
  // A reference equal to the row count is still valid. Rows 12 and 9 no longer exist, so those two
  // walls drop to 0.
  const int16_t attesi[] = {3, 0, 8, 0};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(m.Pareti(i).Materiale, attesi[i - 1]) << "wall " << i;
    EXPECT_EQ(m.Pareti(i).ResistenzaCompressione, prima.Pareti(i).ResistenzaCompressione);
    EXPECT_EQ(m.Pareti(i).ModuloElastico, prima.Pareti(i).ModuloElastico);
    EXPECT_EQ(m.Pareti(i).PesoSpecifico, prima.Pareti(i).PesoSpecifico);
  }
}

TEST_F(Librerie, ExistingBuildingLibraryCorrectsTuffWeights) {
  s().modello.Edificio.Nuovo = false;
  // The correction applies when the description contains "tufo" in any letter case and the weight
  // is 2000 or more: 2000 and 2400 become 1800, while 1999 stays. The third row is heavy but of
  // another stone, so it keeps its 2200.
  std::vector<Materiale> righe = {RigaMateriale("Muratura di TUFO giallo", 2000), RigaMateriale("tufo", 1999),
                                  RigaMateriale("Pietrame", 2200), RigaMateriale("Tufo", 2400)};
  for (auto& r : righe) r.ResistenzaTrazione = 4.5f;
  ScriviByte(File("Mat-Old.tab"), TestoMateriali(false, righe));
  LeggiTabellaMateriali(s(), "tab");
  const auto& m = s().modello.Materiali;
  ASSERT_EQ(m.Conteggio(), 4);
  EXPECT_EQ(m(1).PesoSpecifico, 1800);
  EXPECT_EQ(m(2).PesoSpecifico, 1999);
  EXPECT_EQ(m(3).PesoSpecifico, 2200);
  EXPECT_EQ(m(4).PesoSpecifico, 1800);
  EXPECT_EQ(m(1).ResistenzaTrazione, 4.5f);
  // The rows were built with type 5, but the file has no column for it, so the value read is the
  // default and not the earlier one.
  EXPECT_EQ(m(1).TipoMuratura, 0) << "the existing layout holds no masonry type";

  // The correction belongs to the existing-building tables only.
  s().modello.Edificio.Nuovo = true;
  ScriviByte(File("Mat-New.tab"), TestoMateriali(true, {RigaMateriale("Tufo", 2000, 3)}));
  LeggiTabellaMateriali(s(), "tab");
  EXPECT_EQ(s().modello.Materiali(1).PesoSpecifico, 2000);
}

TEST_F(Librerie, ShorterSlabTypeLibraryDropsSlabReferencesAboveItsCount) {
  ScriviByte(File("Sol.tab"), TestoSolai(5));
  LeggiTabellaSolai(s(), "tab");
  const Modello& m = s().modello;
  ASSERT_EQ(m.NumTipiSolaio(), 5);
  EXPECT_EQ(m.TipiSolaio(5).Descrizione, "Tipo 5");
  EXPECT_EQ(m.TipiSolaio(5).Spessore, 25);
  EXPECT_FLOAT_EQ(m.TipiSolaio(5).CoeffS, 0.33f);
  // Type 5 is the last row and stays; 6 is beyond it and becomes 0; the slab that had no type is
  // unchanged.
  const int16_t attesi[] = {2, 5, 0, 0};
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(m.Solai(i).TipoSolaio, attesi[i - 1]) << "slab " << i;
}

TEST_F(Librerie, LibraryNamesMatchInAnyLetterCase) {
  // The installation's own table would be a second spelling of the same file.
  std::filesystem::remove(File("Mat-New.tab"));
  // Both the name and the extension differ in case from what the reader asks for, so the search
  // must ignore case in the whole name.
  ScriviByte(File("MAT-NEW.TAB"), TestoMateriali(true, {RigaMateriale("Maiuscole", 1600)}));
  LeggiTabellaMateriali(s(), "tab");
  EXPECT_EQ(s().modello.Materiali(1).Descrizione, "Maiuscole");
  ScriviByte(File("sol.Tab"), TestoSolai(2));
  LeggiTabellaSolai(s(), "TAB");
  EXPECT_EQ(s().modello.NumTipiSolaio(), 2);

  // Saving the user table writes over the file found, not a second spelling of it.
  s().modello.Materiali(1).Descrizione = "Salvata";
  ScriviTabellaMateriali(s());
  EXPECT_FALSE(EsisteFile(File("Mat-New.tab")));
  // Reading back the changed description proves that the save went to the file the reader finds.
  LeggiTabellaMateriali(s(), "Tab");
  EXPECT_EQ(s().modello.Materiali(1).Descrizione, "Salvata");
}

TEST_F(Librerie, UserTablesWrittenAndReadBackAreTheSame) {
  for (bool nuovo : {true, false}) {
    SCOPED_TRACE(nuovo ? "new building" : "existing building");
    Modello& m = s().modello;
    m.Edificio.Nuovo = nuovo;
    m.Materiali.Ridimensiona(3);
    // Spaces around the text and a comma inside it test the trimming and the quoting. The weights
    // 1800.25, 1234.5 and 0.1 must survive the passage through text exactly, since the rows are
    // compared for equality.
    m.Materiali(1) = RigaMateriale("  Mattoni, pieni  ", 1800.25f);
    m.Materiali(2) = RigaMateriale("Blocchi", 1234.5f, 7);
    m.Materiali(3) = RigaMateriale("", 0.1f);
    // Each layout holds only its own fields.
    for (auto& r : m.Materiali) {
      if (nuovo) {
        r.ResistenzaTrazione = 0;
      } else {
        // Fields without a column in this layout come back as 0, so they are cleared first;
        // otherwise the final comparison would fail on values the file cannot hold.
        r.TipoMuratura = r.Fbk = r.FbkPrimo = r.ClasseMalta = 0;
        r.ResistenzaTrazione = 3.3f;
      }
    }
    ScriviTabellaMateriali(s());
    const std::string nome = nuovo ? "Mat-New.tab" : "Mat-Old.tab";
    const std::string byte = LeggiByte(File(nome));
    EXPECT_EQ(byte.substr(0, byte.find("\r\n")), nuovo ? kTitoloMaterialiNuovi : kTitoloMaterialiEsistenti);
    EXPECT_NE(byte.find("\"Mattoni, pieni\""), std::string::npos) << "descriptions are trimmed";

    const auto attesi = m.Materiali;
    // Leaves one row, so the three expected afterwards must come from the file.
    m.Materiali.Ridimensiona(1);
    LeggiTabellaMateriali(s(), "tab");
    ASSERT_EQ(m.NumMateriali(), 3);
    EXPECT_EQ(m.Materiali(1).Descrizione, "Mattoni, pieni");
    // Trimming is the one expected difference. Putting the untrimmed text back lets the rest of
    // the table be compared in one step.
    m.Materiali(1).Descrizione = attesi(1).Descrizione;
    EXPECT_EQ(m.Materiali, attesi);
  }

  Modello& m = s().modello;
  m.TipiSolaio.Ridimensiona(2);
  // The spaces around this name must come back, unlike those of a material description.
  m.TipiSolaio(1) = TipoSolaio{" Volta, a botte ", 12, 600, 200, 200, 0.33f, 0.7f, 100};
  m.TipiSolaio(2) = TipoSolaio{"Legno", 25, 80, 150, 200, 0.5f, 1, 0};
  const auto tipi = m.TipiSolaio;
  ScriviTabellaSolai(s());
  // Nine rows are more than the file holds, so the read must also shorten the table to two.
  m.TipiSolaio.Ridimensiona(9);
  LeggiTabellaSolai(s(), "tab");
  EXPECT_EQ(m.TipiSolaio, tipi) << "slab-type descriptions are kept as held";
}

TEST_F(Librerie, DamagedLibrariesRaiseTheirErrorAndLeaveTheProjectAsItWas) {
  const std::vector<Materiale> otto(8, RigaMateriale("Riga", 1800));
  const std::string completo = TestoMateriali(true, otto);
  struct Caso {
    const char* nome;
    std::string file;
    std::string testo;
    int errore;
  };
  // The count decides the error. 9 and 30000 are valid numbers with too few rows behind them and
  // end at the end of the file; -2 is refused as an index, and 70000 does not fit a 16-bit
  // integer. In the case with "cinque" the first row is good and the second fails, so rows already
  // read must not reach the model.
  const std::vector<Caso> casi = {
      {"cut in the middle of a row", "Mat-New.tab", completo.substr(0, completo.size() - 30), ErrOltreFineFile},
      {"more rows announced than held", "Mat-New.tab", TestoMateriali(true, otto, "9"), ErrOltreFineFile},
      {"a count the file cannot hold", "Mat-New.tab", TestoMateriali(true, otto, "30000"), ErrOltreFineFile},
      {"a negative count", "Mat-New.tab", TestoMateriali(true, otto, "-2"), ErrIndice},
      {"a count beyond an Integer", "Mat-New.tab", TestoMateriali(true, otto, "70000"), ErrOverflow},
      {"a text where a number stands", "Mat-New.tab",
       TestoMateriali(true, {RigaMateriale("Riga", 1800)}, "2") + "2,0,\"Riga\",cinque,100,15,2,53,2,53000,21200,1.5,1800\r\n",
       ErrTipo},
      {"an empty file", "Mat-New.tab", "", ErrOltreFineFile},
      {"a slab library cut short", "Sol.tab", TestoSolai(6).substr(0, TestoSolai(6).size() - 12), ErrOltreFineFile},
      {"a slab library with a text for a thickness", "Sol.tab", "TABELLA SOLAI\r\n1\r\n1,\"A\",venti,1,1,1,1,1,1\r\n",
       ErrTipo},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    ScriviByte(File(c.file), c.testo);
    if (c.file == std::string("Sol.tab"))
      AttendiErroreSenzaModifiche([&] { LeggiTabellaSolai(s(), "tab"); }, c.errore);
    else
      AttendiErroreSenzaModifiche([&] { LeggiTabellaMateriali(s(), "tab"); }, c.errore);
  }
  CancellaFile(File("Sol.tab"));
  AttendiErroreSenzaModifiche([&] { LeggiTabellaSolai(s(), "tab"); }, ErrFileNonTrovato);
  // An extension that contains a path is refused with its own error, different from the one for a
  // missing file above.
  AttendiErroreSenzaModifiche([&] { LeggiTabellaMateriali(s(), "../Files/Mat-New"); }, ErrNumeroFile);
}

TEST_F(Librerie, ShippedTablesParseAndRewriteToTheSameBytes) {
  // Each standard table, read and written back as a user table, gives the shipped file again:
  // the shipped rows are in the program's own layout and number format.
  for (bool nuovo : {true, false}) {
    SCOPED_TRACE(nuovo ? "Mat-New.std" : "Mat-Old.std");
    s().modello.Edificio.Nuovo = nuovo;
    LeggiTabellaMateriali(s(), "std");
    // The standard table is read but the result goes to the tab file, so the shipped file stays
    // available for the comparison.
    ScriviTabellaMateriali(s());
    EXPECT_EQ(LeggiByte(File(nuovo ? "Mat-New.tab" : "Mat-Old.tab")),
              LeggiByte(File(nuovo ? "Mat-New.std" : "Mat-Old.std")));
    const auto& m = s().modello.Materiali;
    // The existing-building table needs at least 30 rows because AggiungiMaterialiStandard takes
    // rows 17 to 30 from it.
    ASSERT_GE(m.Conteggio(), nuovo ? 16 : 30);
    // Rows 1 and 2 are the concrete and steel of RC and steel elements; from row 3 masonry,
    // with every value the data check-up requires.
    for (int i = 1; i <= m.Conteggio(); ++i) {
      SCOPED_TRACE("row " + std::to_string(i));
      EXPECT_GT(m(i).ModuloElastico, 0);
      EXPECT_GT(m(i).ModuloTaglio, 0);
      EXPECT_GT(m(i).PesoSpecifico, 0);
      EXPECT_GT(m(i).ResistenzaCompressione, 0);
      EXPECT_GT(m(i).ResistenzaTaglio, 0);
      EXPECT_GT(m(i).Duttilita, 0);
      if (nuovo) {
        // Both directions are tested: rows 1 and 2 must have type 0, and no later row may have it.
        EXPECT_EQ(m(i).TipoMuratura == 0, i <= 2);
      }
      else EXPECT_GT(m(i).ResistenzaTrazione, 0);
    }
    if (nuovo) {
      // Eight places, since index 0 is for the concrete and steel rows. Types 1 to 7 must each
      // occur at least once.
      std::vector<bool> tipi(8, false);
      for (const auto& r : m) tipi[r.TipoMuratura] = true;
      for (int t = 1; t <= 7; ++t) EXPECT_TRUE(tipi[t]) << "masonry type " << t;
    }
  }

  LeggiTabellaSolai(s(), "std");
  ScriviTabellaSolai(s());
  EXPECT_EQ(LeggiByte(File("Sol.tab")), LeggiByte(File("Sol.std")));
  EXPECT_GE(s().modello.NumTipiSolaio(), 5);
}

TEST_F(Librerie, StandardMaterialsAppendRowsSeventeenToThirty) {
  Sessione& s = this->s();
  s.modello.Edificio.Nuovo = false;
  LeggiTabellaMateriali(s, "std");
  // A copy of the complete table, needed for the comparison after the model is cut down to three
  // rows.
  const auto standard = s.modello.Materiali;
  s.modello.Materiali.Ridimensiona(3);
  for (int i = 1; i <= 3; ++i) s.modello.Materiali(i) = standard(i);
  AggiungiMaterialiStandard(s);
  ASSERT_EQ(s.modello.NumMateriali(), 17);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.modello.Materiali(i), standard(i));
  // The 14 rows follow the three kept ones: row 4 is standard row 17, and row 17 is standard row
  // 30.
  for (int i = 0; i < 14; ++i) EXPECT_EQ(s.modello.Materiali(4 + i), standard(17 + i)) << "row " << 17 + i;

  // A standard table of fewer than 30 rows cannot supply them.
  const std::string byte = LeggiByte(File("Mat-Old.std"));
  std::size_t fine = 0;
  // Steps over 27 line ends, that is the title, the count and 25 rows, and stops at the start of
  // the next line. The count line still announces the full table, so the read runs out of text.
  for (int riga = 0; riga < 2 + 25; ++riga) fine = byte.find("\r\n", fine) + 2;
  ScriviByte(File("Mat-Old.std"), byte.substr(0, fine));
  AttendiErroreSenzaModifiche([&] { AggiungiMaterialiStandard(s); }, ErrOltreFineFile);
}

TEST_F(Librerie, FrpCatalogueMatchesTheStandardLaminate) {
  LeggiProdottiFRP(s());
  const auto& p = s().ProdottiFRP;
  ASSERT_GE(p.Conteggio(), 2);
  // Row 1 is the laminate of the standard calculation parameters 30 to 35.
  LeggiParametriCalcoloPredefiniti(s());
  const auto& c = s().ParametriCalcolo;
  EXPECT_EQ(c(30), 1);
  // The catalogue and the default parameters describe the same laminate in two places, so a change
  // to one has to be made in the other.
  EXPECT_EQ(p(1).Densita, c(31));
  EXPECT_FLOAT_EQ(p(1).Spessore, c(32));
  EXPECT_EQ(p(1).ModuloElastico, c(33));
  EXPECT_EQ(p(1).ResistenzaTrazione, c(34));
  EXPECT_FLOAT_EQ(p(1).DeformazioneUltima, c(35));
  for (const auto& r : p) {
    SCOPED_TRACE(r.Nome);
    EXPECT_FALSE(r.Nome.empty());
    EXPECT_GT(r.Densita, 0);
    EXPECT_GT(r.Spessore, 0);
    // The ultimate strain agrees with f,tk / E within the rounding of the catalogue.
    EXPECT_NEAR(r.DeformazioneUltima, 100.0 * r.ResistenzaTrazione / (1000.0 * r.ModuloElastico), 0.06);
  }

  // The products are held in the session and not in the model, so the helper that compares models
  // would not notice a change. The catalogue is copied and checked here instead.
  const auto prima = s().ProdottiFRP;
  // Three products are announced and one follows; the good first row must not replace the
  // catalogue already loaded.
  ScriviByte(File("Frp.txt"), "PRODOTTI\r\n3\r\n1,\"A\",1800,0.1,230,3000,1.3\r\n");
  try {
    LeggiProdottiFRP(s());
    ADD_FAILURE() << "no error raised";
  } catch (const ErroreRunTime& e) {
    EXPECT_EQ(e.Numero(), ErrOltreFineFile);
  }
  EXPECT_EQ(s().ProdottiFRP, prima);
}

}  // namespace
}  // namespace rasolt
