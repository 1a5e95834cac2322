/*
 * Checks how a run object starts, how it records limit states in group files and how it closes
 * them. The fixture fills a two-floor model and creates the project's working folder; a helper
 * puts fixed values in the run's records, ArchiviaPuntoCurva turns them into text and the tests
 * compare the bytes on disk. A run takes its sizes from the session, so the model has to be filled
 * before the run is built. Files are read back once the run has closed them or has been destroyed.
 */
#include "analysis/calcolo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "analysis/avanzamento.h"
#include "model/file_gruppi.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::LeggiByte;

using test::NumeroErroreDi;

// Two floors: wall 1 on floor 1, walls 2 and 3 on floor 2; one foundation, two slabs.
class Calcolo : public ::testing::Test {
 protected:
  void SetUp() override {
    s().NomeProgetto = "Prova";
    // Group files go to a folder named after the project, which has to exist before a writer needs
    // it: code 35 of floor 2 becomes Prova/3502.txt.
    cartella = s().PercorsoServizio + "Prova/";
    CreaCartella(cartella);
    Modello& m = s().modello;
    m.Edificio.NumPiani = 2;
    m.Piani.Ridimensiona(2);
    m.Pareti.Ridimensiona(3);
    m.Fondazioni.Ridimensiona(1);
    m.Solai.Ridimensiona(2);
    m.Piani(1).PrimaParete = m.Piani(1).UltimaParete = 1;
    m.Piani(2).PrimaParete = 2;
    m.Piani(2).UltimaParete = 3;
    m.Pareti(2).Area = 1200;
    m.Pareti(2).HCalcolo = 270;
    m.Pareti(2).VincoloFlessionale = 3;
    m.Pareti(2).Lx = 4;
    m.Pareti(3).HCalcolo = 300;
  }
  Sessione& s() { return amb.s(); }

  // The values a Por pass leaves for floor 2 at a limit state.
  static void PreparaPuntoCurva(rasolt::Calcolo& c) {
    // The values are chosen to give short results: 800 / 1000 = 0.8 for the floor shear, 800 /
    // 3200 = 0.25 for the seismic weight, 2.5 · 1200 = 3000 for the axial load of wall 2. Wall 3
    // gets a shear alone, so most of its columns stay 0.
    c.PianoCalcolo = 2;
    CalcoloPiano& p = c.PianiCalcolo(2);
    p.TaglioPianoCombinato = 1000;
    p.PesoSismicoCombinatoSovrastante = 3200;
    p.CoeffSismicoPiano = 0.1239f;
    DatiStatoCalcolo& st = c.StatoCalcolo;
    st.TaglioLimite = 800;
    st.RigidezzaLimite = 1500.5f;
    st.SpostamentoLimite = 0.25f;
    st.Direzione = 'X';
    CalcoloParete& e = c.ParetiCalcolo(2);
    e.TaglioLimite = 300;
    e.RigidezzaLimite = 2000;
    e.SpostamentoLimite = 0.15f;
    e.DuttilitaLimite = 1.25f;
    e.TensioneNormale = 2.5f;
    e.MensolaLimite = 1;
    e.StatoLimite = 80;
    e.ParzializzazioneLimite = 1;
    e.RapportoReagenteLimite = 0.5f;
    e.TensioneTaglioStrisciaLimite = 1.5f;
    e.TensioneFlessioneStrisciaLimite = 2.5f;
    c.ParetiCalcolo(3).TaglioLimite = 100;
  }

  void ApriFilePor(rasolt::Calcolo& c) {
    c.StatoCalcolo.FileRisultati = std::make_unique<ScrittoreGruppo>(s(), "35", 2);
    // Opened without a title, so D102.txt starts directly with data, whereas 3502.txt starts with
    // its GRUPPO line.
    c.StatoCalcolo.FileDominio = std::make_unique<ScrittoreGruppo>(s(), "D1", 2, AperturaGruppo::SenzaTitolo);
  }

  // One Por pass of floor 2 that records SLV in X and SLU in a direction between the axes.
  void PassataPor() {
    rasolt::Calcolo c(s());
    ApriFilePor(c);
    c.MetodoCorrente = "POR";
    PreparaPuntoCurva(c);
    c.StatoCalcolo.FileRisultati->Riga("CDC 5");
    ArchiviaPuntoCurva(c, "SLV", true);
    // With a blank direction the call adds a ratio line to D102.txt but no record to 3502.txt.
    c.StatoCalcolo.Direzione = ' ';
    ArchiviaPuntoCurva(c, "SLU", false);
    c.ChiudiFileAperti();
  }

  test::Ambiente amb;
  std::string cartella;
};

TEST_F(Calcolo, RunRecordsSizedToTheModelAndCleared) {
  rasolt::Calcolo c(s());
  EXPECT_EQ(c.ParetiCalcolo.Conteggio(), 3);
  // Floor records start at 0, so a two-floor model has three of them.
  EXPECT_EQ(c.PianiCalcolo.Inizio(), 0);
  EXPECT_EQ(c.PianiCalcolo.Fine(), 2);
  EXPECT_EQ(c.FondazioniCalcolo.Conteggio(), 1);
  EXPECT_EQ(c.SolaiCalcolo.Conteggio(), 2);
  EXPECT_EQ(c.ParetiCalcolo(3).TaglioLimite, 0);
  EXPECT_FALSE(c.StatoCalcolo.AnalisiSismica);
  EXPECT_EQ(c.StatoCalcolo.Direzione, ' ');
  EXPECT_FALSE(c.StatoCalcolo.FileRisultati);
}

TEST_F(Calcolo, LimitStateRecordOfFloorTwo) {
  PassataPor();
  // The flag true is written as -1. In the third line of numbers 0.1239 becomes 0.123 and 0.25 /
  // 0.1239 = 2.0177 becomes 2.017: these decimals are cut, not rounded.
  EXPECT_EQ(LeggiByte(cartella + "3502.txt"),
            "GRUPPO 35\r\n"
            "CDC 5\r\n"
            "2,\"SLV X\",-1\r\n"
            "800,1500.5,0.25\r\n"
            "800,1000,0.8\r\n"
            "0.25,0.123,2.017\r\n"
            "2,300,2000,0.15,1.25,3000,1620,80,1\r\n"
            "3,100,0,0,0,0,450,0,0\r\n");
  EXPECT_EQ(LeggiByte(cartella + "D102.txt"), "\"V\",0.8\r\n\"U\",0.8\r\n");
}

TEST_F(Calcolo, LimitStateOfThePorFlexPassCarriesTheStripValues) {
  rasolt::Calcolo c(s());
  ApriFilePor(c);
  PreparaPuntoCurva(c);
  c.MetodoCorrente = "FLEX";
  c.StatoCalcolo.Direzione = 'Y';
  c.StatoCalcolo.TaglioLimite = 1000.004f;  // V / F within 1/100000 of 1: the ratio is 1
  ArchiviaPuntoCurva(c, "SLC", false);
  c.ChiudiFileAperti();
  const std::string testo = LeggiByte(cartella + "3502.txt");
  EXPECT_NE(testo.find("2,\"SLC Y\",0\r\n"), std::string::npos) << testo;
  EXPECT_NE(testo.find("1000.004,1000,1\r\n"), std::string::npos) << testo;
  // FLEX adds four columns to the wall rows: the partialisation 1, the reacting length 0.5 · 4 = 2
  // and the strip stresses 1.5 and 2.5. Wall 3 gets the same columns as zeros, so the rows keep
  // one width.
  EXPECT_NE(testo.find("2,300,2000,0.15,1.25,3000,1620,80,1,1,2,1.5,2.5\r\n"), std::string::npos) << testo;
  EXPECT_NE(testo.find("3,100,0,0,0,0,450,0,0,0,0,0,0\r\n"), std::string::npos) << testo;
  EXPECT_EQ(LeggiByte(cartella + "D102.txt"), "\"C\",1\r\n");
}

TEST_F(Calcolo, LimitStateNeedsItsFilesAndNonZeroDivisors) {
  rasolt::Calcolo c(s());
  PreparaPuntoCurva(c);
  // No writer has been opened yet, so the record has to fail with the file number error.
  EXPECT_EQ(NumeroErroreDi([&] { ArchiviaPuntoCurva(c, "SLE", false); }), ErrNumeroFile);
  ApriFilePor(c);
  c.PianiCalcolo(2).TaglioPianoCombinato = 0;
  EXPECT_EQ(NumeroErroreDi([&] { ArchiviaPuntoCurva(c, "SLE", false); }), ErrDivisioneZero);
  // The first divisor is restored before the second is cleared, so each error comes from one zero
  // alone.
  c.PianiCalcolo(2).TaglioPianoCombinato = 1000;
  c.PianiCalcolo(2).CoeffSismicoPiano = 0;
  EXPECT_EQ(NumeroErroreDi([&] { ArchiviaPuntoCurva(c, "SLE", false); }), ErrDivisioneZero);
}

TEST_F(Calcolo, TwoRunsInOneProcessGiveIdenticalFiles) {
  PassataPor();
  const std::string gruppo = LeggiByte(cartella + "3502.txt");
  const std::string dominio = LeggiByte(cartella + "D102.txt");
  {
    // A run in between that fails half-way, with its files still open and its records dirty.
    rasolt::Calcolo c(s());
    PreparaPuntoCurva(c);
    c.StatoCalcolo.FileCurva = std::make_unique<ScrittoreGruppo>(s(), "HP", 2);
    c.StatoCalcolo.FileCurva->Singolo(0.5).Singolo(700).FineRiga();
    c.AngoloAnalisi = 90;
    c.CombinazioneCorrente = 6;
  }
  EXPECT_EQ(LeggiByte(cartella + "HP02.txt"), "GRUPPO HP\r\n0.5,700\r\n");  // closed with what it held
  {
    rasolt::Calcolo c(s());
    // None of the values set by the abandoned run may show up here: they belong to the run object,
    // and a new one starts from cleared records.
    EXPECT_EQ(c.PianiCalcolo(2).TaglioPianoCombinato, 0);
    EXPECT_EQ(c.ParetiCalcolo(2).MensolaLimite, 0);
    EXPECT_EQ(c.StatoCalcolo.TaglioLimite, 0);
    EXPECT_EQ(c.AngoloAnalisi, 0);
    EXPECT_EQ(c.CombinazioneCorrente, 0);
    EXPECT_TRUE(c.MetodoCorrente.empty());
    EXPECT_FALSE(c.StatoCalcolo.FileCurva);
  }
  PassataPor();
  EXPECT_EQ(LeggiByte(cartella + "3502.txt"), gruppo);
  EXPECT_EQ(LeggiByte(cartella + "D102.txt"), dominio);
}

TEST_F(Calcolo, ClosingOpenFilesClosesEveryOneAndReportsTheFirstFailure) {
  rasolt::Calcolo c(s());
  ApriFilePor(c);
  c.StatoCalcolo.FileDirezioni = std::make_unique<ScrittoreGruppo>(s(), "43", 2);
  c.StatoCalcolo.FileDirezioni->Riga("CDC 5");
  // The group file of results cannot be replaced: a folder stands where its temporary file goes.
  std::filesystem::create_directory(cartella + "3502.txt.~tmp");
  // A failure on 3502.txt does not stop the closing: 4302.txt is complete, and the writers are
  // released even though the error is reported. The second close therefore finds nothing to do and
  // does not throw.
  EXPECT_EQ(NumeroErroreDi([&] { c.ChiudiFileAperti(); }), ErrAccessoPercorso);
  EXPECT_FALSE(c.StatoCalcolo.FileRisultati);
  EXPECT_FALSE(c.StatoCalcolo.FileDirezioni);
  EXPECT_EQ(LeggiByte(cartella + "4302.txt"), "GRUPPO 43\r\nCDC 5\r\n");
  EXPECT_NO_THROW(c.ChiudiFileAperti());
}

}  // namespace
}  // namespace rasolt
