/*
 * Writes the data files of a small building under one project name, imports them with
 * ImportaDaFile and inspects the model and the session. FileEdificio supplies a valid set keyed by
 * extension, which the failure tests alter in one entry at a time. Importa writes the set, loads
 * the project of the same name and then starts the import, so what is in the model before the
 * import is the loaded project. The failure tests take a copy of that model and require the import
 * to leave it equal.
 */
#include "exchange/yzv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "exchange/importazione.h"
#include "exchange/importazione_prova.h"
#include "model/indici_piani.h"

namespace rasolt::test {
namespace {

// A building of two floors: two walls on floor 1 (the second a beam), none on floor 2, two
// foundations, one slab on floor 1. Texts in the program's single-byte code: "\xFA" is code 250.
std::map<std::string, std::string> FileEdificio() {
  // Sizes are whole centimetres and positions whole millimetres: 30,250 becomes 0.3 by 2.5 m, and
  // 1500,2000 the point 1.5, 2.0. In the texts an escape such as \"\\xFA\" ends at the first
  // character that is not a hexadecimal digit; a letter from A to F right after it would be read
  // as part of the code.
  return {
      {".DE", "EDIFICIO\r\n2,9,100,0,150,0,200\r\n"},
      {".DP", "PIANI\r\n2,300,20,100,110,200,210,100,1,2,1000,1001,800,801,0\r\n"
              "0,280,20,0,0,0,0,100,0,0,0,0,0,0,0\r\n"},
      {".D1", "PARETI\r\n\"M\",\"1\xFAX\",\"1X\",30,250,1500,2000,0,300,300,0,3,60,5000,20000,15,20,1,1800,"
              "1,2,3,4,100,5,6,0,20,0,0\r\n"
              "\"T\",\"2X\",\"2X\",400,30,3000,4000,0,300,300,40,3,0,0,0,0,0,0,2500,0,0,0,0,100,0,0,0,0,0,0\r\n"},
      {".D2", "PARETI\r\n"},
      {".D0", "FONDAZIONI\r\n0,0,80,500,1500,0,50,1000\r\n1,1,80,300,1500,2000,50,1000\r\n"},
      {".S1", "SOLAI\r\n\"Solai\",1\r\n1,300,200,100,\"1X 2X\xFA\",0,\"D\",10\r\n"},
      {".S2", "SOLAI\r\n\"Solai\",0\r\n"},
  };
}

class ImportazioneYZV : public ImportazioneProva {
 protected:
  bool Importa(const std::map<std::string, std::string>& file) {
    // Writes the entries of the map and nothing else; files left by an earlier call stay where
    // they are.
    for (const auto& [estensione, byte] : file) ScriviByte(Progetti() + "Vecchio" + estensione, byte);
    CaricaModello("Vecchio");
    return ImportaDaFile(s(), "yzv");
  }
};

TEST(CampoTestoYZV, Code250BecomesABlankAndTheFieldIsPadded) {
  // Here code 250 is in UTF-8, two bytes that have to become one blank. The three characters are
  // then padded to 8, while a text of ten is not cut.
  std::string t = "1\xC3\xBAX";
  PulisciCampoTesto(t, 8);
  EXPECT_EQ(t, "1 X     ");
  std::string lungo = "ABCDEFGHIJ";
  PulisciCampoTesto(lungo, 8);
  EXPECT_EQ(lungo, "ABCDEFGHIJ");
}

TEST_F(ImportazioneYZV, TheDataFilesReplaceFloorsWallsFoundationsAndSlabs) {
  ASSERT_TRUE(Importa(FileEdificio()));
  EXPECT_EQ(s().CodiceMessaggio, 0);
  std::string motivo;
  ASSERT_TRUE(ModelloCoerente(m(), &motivo)) << motivo;
  ASSERT_EQ(m().NumPiani(), 2);
  EXPECT_EQ(m().Piani(1).NumPareti, 2);
  EXPECT_EQ(m().Piani(2).NumPareti, 0);
  EXPECT_FLOAT_EQ(m().Piani(2).Altezza, 2.8f);
  // 801 in the .DP record, divided by 100.
  EXPECT_FLOAT_EQ(m().Piani(1).DimensioneMinDef, 8.01f);
  EXPECT_EQ(s().ParametriCalcolo(4), 9);
  EXPECT_EQ(s().ParametriCalcolo(7), 1);
  EXPECT_FLOAT_EQ(s().ParametriCalcolo(10), 1.5f);
  EXPECT_EQ(s().ParametriCalcolo(22), 6);
  // A search from the back that may only match at position 0, which tests how the text begins.
  EXPECT_EQ(s().DataArchiviazione.rfind("( ", 0), 0u);

  const Parete& p = m().Pareti(1);
  EXPECT_FLOAT_EQ(p.Lx, 0.3f);
  EXPECT_FLOAT_EQ(p.Ly, 2.5f);
  EXPECT_FLOAT_EQ(p.Xg, 1.5f);
  EXPECT_FLOAT_EQ(p.Yg, 2.0f);
  EXPECT_EQ(p.NumVertici, 4);
  // The byte of code 250 between 1 and X has become a blank.
  EXPECT_EQ(p.Sigla, "1 X");
  // The wall's record holds 1, 2, 3, 4, 5 and 6 as loads: 1 + 3 + 5 gives 9 and 2 + 4 + 6 gives
  // 12.
  EXPECT_EQ(p.CaricoGConcentrato, 9);
  EXPECT_EQ(p.CaricoQConcentrato, 12);
  EXPECT_EQ(p.HCalcolo, 3);
  EXPECT_FLOAT_EQ(p.ResistenzaTaglio, 6);
  EXPECT_TRUE(p.ConFondazione);

  const Parete& trave = m().Pareti(2);
  EXPECT_EQ(trave.CodiceTipologia, TipoTrave);
  // A beam takes its own height, 40 cm, where the wall above takes the storey's 3 m.
  EXPECT_FLOAT_EQ(trave.HCalcolo, 0.4f);
  EXPECT_FALSE(trave.ConFondazione);
  EXPECT_TRUE(s().PresenzaTravi);
  EXPECT_FALSE(s().PresenzaStrisce);
  EXPECT_FLOAT_EQ(trave.PesoSpecifico, 2500 * 0.3f * 0.4f) << "a beam weighs per metre";

  ASSERT_EQ(m().NumFondazioni(), 2);
  EXPECT_EQ(m().Fondazioni(1).Angolo, 0);
  EXPECT_EQ(m().Fondazioni(1).Allineamento, "") << "a foundation of floor 0 carries no wall";
  EXPECT_EQ(m().Fondazioni(2).Allineamento, "1X");
  // The file gives the weight per metre of length; dividing by the 0.5 by 0.8 m section gives 2500
  // per cubic metre.
  EXPECT_FLOAT_EQ(m().Fondazioni(2).PesoSpecifico, 1000 / 0.5f / 0.8f);
  EXPECT_EQ(m().Fondazioni(2).TipoMateriale, 4);
  EXPECT_EQ(m().Fondazioni(2).NumVertici, 4);

  // The set has no slab file for floor 0, yet that floor still ends up with one slab.
  EXPECT_EQ(m().Piani(0).NumSolai, 1);
  ASSERT_EQ(m().Piani(1).NumSolai, 1);
  EXPECT_EQ(m().Piani(2).NumSolai, 0);
  // Slabs of all floors share one array, so a floor's first slab is reached through PrimoSolaio.
  const Solaio& solaio = m().Solai(m().Piani(1).PrimoSolaio);
  // The blank made from the trailing code 250 is trimmed.
  EXPECT_EQ(solaio.Maglia, "1X 2X");
  EXPECT_EQ(solaio.Schema, 'D');
  EXPECT_EQ(solaio.HImposta, 10);
}

TEST_F(ImportazioneYZV, AMissingOrLyingFileLeavesTheProjectAsItWas) {
  auto senzaD2 = FileEdificio();
  senzaD2.erase(".D2");
  auto troppePareti = FileEdificio();
  // The count of 30000 walls is not matched by .D1, which holds two records, so reading runs past
  // the end of that file. The 20000 slabs of .S2 fail in the same way.
  troppePareti[".DP"] = "PIANI\r\n30000,300,20,0,0,0,0,100,0,0,0,0,0,0,0\r\n0,280,20,0,0,0,0,100,0,0,0,0,0,0,0\r\n";
  auto troppiPiani = FileEdificio();
  troppiPiani[".DE"] = "EDIFICIO\r\n500,9,100,0,150,0,200\r\n";
  auto troppiSolai = FileEdificio();
  troppiSolai[".S2"] = "SOLAI\r\n\"Solai\",20000\r\n";
  const struct {
    const char* caso;
    std::map<std::string, std::string> file;
    int errore;
  } casi[] = {{"D2 mancante", senzaD2, ErrFileNonTrovato},
              {"30000 pareti", troppePareti, ErrOltreFineFile},
              {"500 piani", troppiPiani, ErrIndice},
              {"20000 solai", troppiSolai, ErrOltreFineFile}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    // Files of the previous case have to go, since a .D2 left on disk would hide that it is
    // missing from the set.
    for (const auto& voce : std::filesystem::directory_iterator(Progetti()))
      if (voce.path().stem() == "Vecchio") std::filesystem::remove(voce.path());
    CaricaModello("Vecchio");
    // Copied after loading the same project that Importa loads again, so the comparison shows the
    // effect of the import alone.
    const Modello prima = m();
    const auto parametri = s().ParametriCalcolo;
    EXPECT_FALSE(Importa(c.file));
    EXPECT_EQ(s().CodiceMessaggio, c.errore);
    EXPECT_EQ(m(), prima);
    EXPECT_EQ(s().ParametriCalcolo, parametri);
    // The .D1 file contains a beam, so the flag would be set if a failed import let its partial
    // results through.
    EXPECT_FALSE(s().PresenzaTravi);
  }
}

// A data file past what the reader takes is too large, with the file and the limit: not memory
// running out, and the project as it was.
TEST_F(ImportazioneYZV, AFileLargerThanTheReaderTakesIsTooLarge) {
  for (const auto& [estensione, byte] : FileEdificio()) ScriviByte(Progetti() + "Vecchio" + estensione, byte);
  // Stretches a valid .DE to 80 MB, above the 64 MB limit; the other files stay as they are, so
  // the size is the one cause of failure.
  std::filesystem::resize_file(Progetti() + "Vecchio.DE", 80u << 20);
  CaricaModello("Vecchio");
  const Modello prima = m();
  EXPECT_FALSE(ImportaDaFile(s(), "yzv"));
  EXPECT_EQ(s().CodiceMessaggio, ErrFileTroppoGrande);
  EXPECT_TRUE(Mostrato(EventoUI::Tipo::Messaggio, Progetti() + "Vecchio.DE")) << ::testing::PrintToString(Testi(EventoUI::Tipo::Messaggio));
  EXPECT_TRUE(Mostrato(EventoUI::Tipo::Messaggio, "il file supera il limite di 64 MB"));
  EXPECT_FALSE(Mostrato(EventoUI::Tipo::Messaggio, "Memoria"));
  EXPECT_EQ(m(), prima);
}

TEST_F(ImportazioneYZV, ExtensionsAreFoundInAnyLetterCase) {
  std::map<std::string, std::string> minuscole;
  for (const auto& [estensione, byte] : FileEdificio()) {
    std::string e = estensione;
    // tolower takes values of unsigned char, so a plain char that may be negative is converted
    // first.
    for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    minuscole[e] = byte;
  }
  EXPECT_TRUE(Importa(minuscole));
}

}  // namespace
}  // namespace rasolt::test
