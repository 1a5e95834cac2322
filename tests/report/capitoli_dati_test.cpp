/*
 * Prints chosen chapters of the report, mainly those on the input data, and compares them with
 * expected lines. The fixture's tests edit the model and options of one session, write the report
 * to disk with just the chosen chapters on, and read the file back as raw bytes or as printed
 * lines. The session lives for the whole test, so edits pile up from one print to the next and the
 * order of the statements matters. The last test loads the example projects from disk instead of
 * building a model.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/didascalie_parametri.h"
#include "model/edificio_prova.h"
#include "model/librerie.h"
#include "model/parametri_calcolo.h"
#include "model/progetto_carica.h"
#include "platform/cartelle.h"
#include "report/capitoli.h"
#include "report/relazione.h"
#include "supporto/controllo_rtf.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::Contiene;
using test::Ha;
using test::Inizia;
using test::LeggiByte;
using test::ScriviByte;

// The report of a few chapters of a small building, with the checks every report passes.
class CapitoliDati : public ::testing::Test {
 protected:
  void SetUp() override {
    s().NomeProgetto = "Prova";
    s().RipetiStampa = true;
    LeggiProdottiFRP(s());
    test::PreparaEdificio(m(), 1);
  }
  Sessione& s() { return amb.s(); }
  Modello& m() { return amb.s().modello; }
  std::string Uscita(const std::string& nome) { return s().PercorsoOutput + "Prova/" + nome; }

  // Turning every chapter off first keeps the choice of an earlier call out of this report. The
  // checks are EXPECTs, so the bytes come back even when the RTF or a table is malformed, and the
  // caller's own comparisons still run.
  std::string Relazione(std::initializer_list<int> capitoli, bool silenziosa = false) {
    for (int i = 0; i < kNumCapitoli; ++i) s().OpzioniStampa(i) = false;
    for (int c : capitoli) s().OpzioniStampa(c) = true;
    s().NomeFileRelazione = "r";
    ScriviRelazione(s(), silenziosa);
    // A silent report lands under the service folder and an interactive one under the output
    // folder, both with the same file name.
    const std::string byte =
        LeggiByte(silenziosa ? s().PercorsoServizio + "Prova/r.rtf" : Uscita("r.rtf"));
    EXPECT_EQ(test::DifettoRtf(byte), "");
    EXPECT_EQ(test::DifettoTabelle(byte), "");
    return byte;
  }
  // Writes the report anew at each call, so a change to the model or the options shows up in the
  // next result.
  std::vector<std::string> Stampato(std::initializer_list<int> capitoli) { return test::TestoStampato(Relazione(capitoli)); }
  int NuovaParete(const test::DatiElemento& d, int piano = 1) { return test::AggiungiParete(m(), piano, d); }
  test::Ambiente amb;
};

TEST_F(CapitoliDati, ProjectAndFloors) {
  // Too large for the five-character height column: the floor's row is expected to show a dash in
  // its place.
  m().Piani(1).Altezza = 123.45f;
  s().OpzioniCalcolo(13) = false;
  const std::string byte = Relazione({5});
  EXPECT_NE(byte.find("\\par {\\f11\\fs16\\b DATI PROGETTO}\r\n"), std::string::npos);
  const auto righe = test::TestoStampato(byte);
  EXPECT_TRUE(Inizia(righe, "| 1|  0|  1|  -  |"));
  EXPECT_TRUE(Ha(righe, "Progetto NUOVO"));
  EXPECT_FALSE(Inizia(righe, "Nome del corrispondente")) << "a new building has no initial-state line";

  m().Edificio.Nuovo = false;
  // Braces open and close groups in RTF, so the name must be escaped when written: the RTF check
  // has to pass and the printed line has to show the braces as typed.
  s().NomeStatoAttuale = "Prima{1}";
  auto esistente = Stampato({5});
  EXPECT_TRUE(Ha(esistente, "Progetto ESISTENTE - STATO DI PROGETTO"));
  EXPECT_TRUE(Ha(esistente, "Nome del corrispondente modello allo Stato Attuale: Prima{1}"));
  s().OpzioniCalcolo(13) = true;
  esistente = Stampato({5});
  EXPECT_TRUE(Ha(esistente, "Progetto ESISTENTE - STATO ATTUALE"));
  EXPECT_FALSE(Inizia(esistente, "Nome del corrispondente"));

  // With no floors the foundation row "Fo" remains. The options table must then be its heading,
  // its rule and its closing line, one right after the other.
  ImpostaNumeroPiani(m(), 0);
  const auto vuoto = Stampato({5});
  EXPECT_TRUE(Inizia(vuoto, "|Fo|"));
  const auto opzioni = std::find(vuoto.begin(), vuoto.end(), "|  | Rigido |        |  Compl.  | dir.X | dir.Y |");
  // Stops the test before the iterator is dereferenced if the heading is not there.
  ASSERT_NE(opzioni, vuoto.end());
  EXPECT_EQ(*(opzioni + 1), "|" + std::string(47, '-') + "|");
  EXPECT_EQ(*(opzioni + 2), std::string(49, '-')) << "no floor row";
}

TEST_F(CapitoliDati, WallsVerticesSteelAndMaterials) {
  const int pilastro = NuovaParete({"1X", 2, 2, 0.2f, 0.2f, 0, "HEA 999*2"});
  const int muro = NuovaParete({"2X", 5, 5, 4, 0.3f});
  m().Pareti(pilastro).Materiale = 0;
  m().Pareti(muro).Materiale = 0;
  // Wall 3 is a pentagon with its first vertex at the origin and height 3.
  const int pentagono = NuovaParete({"3Y", 1, 1, 1, 1});
  // Taken after the last wall is added, so no later addition comes between the reference and its
  // use.
  Parete& w = m().Pareti(pentagono);
  w.Rettangolare = false;
  w.Vertici = Vettore<Punto>::Di({{0, 0}, {0, 2}, {1, 3}, {2, 2}, {2, 0}});
  w.QuoteVertici = Vettore<float>::Di({3, 3, 3, 3, 3});
  // The count has to agree with the five points and five heights set above.
  w.NumVertici = 5;
  const auto righe = Stampato({6});
  EXPECT_TRUE(Inizia(righe, "n° 3 - 1=(  0.000,  0.000, 3.000) "));
  for (const auto& r : righe)
    if (r.rfind("n° 3 ", 0) == 0) {
      std::size_t gruppi = 0;
      // Counts the "=(" that opens a vertex. Stepping one character past a match lets the next
      // search move on; five matches and the closing ") " show that one line holds the whole
      // pentagon.
      for (std::size_t p = 0; (p = r.find("=(", p)) != std::string::npos; ++p) ++gruppi;
      EXPECT_EQ(gruppi, 5u);
      EXPECT_TRUE(r.ends_with(") "));
    }
  EXPECT_TRUE(Contiene(righe, "|  0cmq|")) << "a section the steel table lacks";
  EXPECT_TRUE(Ha(righe, "  Materiale n.0 [non definito]"));
  EXPECT_FALSE(Contiene(righe, "- CARICHI")) << "no element carries a load";
  EXPECT_FALSE(Contiene(righe, "- RINFORZI"));
  EXPECT_TRUE(Ha(righe, "COMPUTO MATERIALI PER ELEMENTI STRUTTURALI "));

  // One loaded wall and one reinforced wall are enough to bring in the two tables that were absent
  // above. Reinforcements are addressed with the same index as the walls.
  m().Pareti(muro).Sigma0 = 20;
  m().Rinforzi(muro).Effettivo = true;
  m().Rinforzi(muro).AreaStriscia = 1.5f;
  const auto conCarichi = Stampato({6});
  EXPECT_TRUE(Contiene(conCarichi, "- CARICHI"));
  EXPECT_TRUE(Contiene(conCarichi, "- RINFORZI"));
}

TEST_F(CapitoliDati, DatiParetiListsTheMasonryPiersOfAnInteractiveReport) {
  const int x = NuovaParete({"X1", 1, 1, 2.5f, 0.3f});
  const int y = NuovaParete({"Y1", 3, 3, 2.5f, 0.3f});
  for (int w : {x, y}) {
    m().Pareti(w).Sigla = "P1 ";
    m().Pareti(w).HCalcolo = 3;
  }
  NuovaParete({"X2", 6, 6, 0.3f, 0.3f, 0, "R"});
  const std::string interattiva = Relazione({6});
  const std::string file = Uscita("DatiPareti.txt");
  // The label "P1 " comes out trimmed and in lower case. The Y wall has angle 90 and its two plan
  // sizes swapped, 0.3 by 2.5, and the "R" element is not listed.
  EXPECT_EQ(LeggiByte(file), "DATI PARETI - Piano 1\r\n\r\n0\tp1\t\t\t\t2.5\t0.3\t3\t3\t1\r\n90\tp1\t\t\t\t0.3\t2.5\t3\t3\t1\r\n\r\n\r\n");
  // Removed so that the file of the interactive print cannot be mistaken for one written by the
  // silent print.
  CancellaFile(file);
  const std::string silenziosa = Relazione({6}, true);
  EXPECT_FALSE(EsisteFile(file));
  EXPECT_EQ(interattiva, silenziosa) << "the same chapter text";
}

TEST_F(CapitoliDati, FoundationsAndSlabs) {
  const auto senza = Stampato({7});
  EXPECT_FALSE(Contiene(senza, "Coordinate Vertici Fondazioni"));
  for (const char* titolo : {"IDENTIFICAZIONE", "GEOMETRIA", "CARICHI"}) EXPECT_TRUE(Contiene(senza, titolo)) << titolo;

  const int f = test::AggiungiFondazione(m(), {"1X", 2, 2, 4, 0.6f});
  // Blanks of a mask only count towards its width: " ##" holds three digits.
  m().Fondazioni(f).Piano = 100;
  EXPECT_TRUE(Inizia(Stampato({7}), "|   1|100  |"));
  m().Fondazioni(f).Piano = 1000;
  EXPECT_TRUE(Inizia(Stampato({7}), "|   1| -   |"));

  // The column is 42 characters wide, so a name of 50 is cut and must not push the table out of
  // line.
  m().Solai(m().Piani(1).PrimoSolaio).Maglia = std::string(50, 'A');
  ImpostaNumeroPiani(m(), 2);
  const auto solai = Stampato({8});
  EXPECT_TRUE(Ha(solai, "DATI SOLAI di Fondazione"));
  EXPECT_TRUE(Ha(solai, "DATI SOLAI - Piano 2")) << "a floor without slabs keeps its title and tables";
  EXPECT_TRUE(Contiene(solai, "|" + std::string(42, 'A') + "|"));
}

TEST_F(CapitoliDati, ParametersWordedAsTheWindow) {
  // K below is C*R*eps*beta1*beta2*i: with S = 9, C is (9 - 2) / 100 = 0.07, the two beta are 2
  // and the other factors 1, so 0.07 * 2 * 2 = 0.280.
  for (auto [i, v] : {std::pair{4, 9.0f}, {5, 1.0f}, {6, 1.0f}, {7, 1.0f}, {8, 2.0f}, {9, 2.0f}, {10, 1.0f}, {30, 1.0f},
                      {31, 1820.0f}, {32, 0.165f}, {33, 230.0f}, {34, 3430.0f}})
    s().ParametriCalcolo(i) = v;
  // Comes after the parameters are set, because the coefficients are worked out from them.
  CalcolaCoefficientiSismici(s());
  for (int o = 40; o <= 43; ++o) s().OpzioniCalcolo(o) = false;
  s().OpzioniCalcolo(2) = true;
  const auto righe = Stampato({9, 25});
  for (const char* riga : {"Grado di Sismicità S = 9 ", "C,rif = ( S - 2 ) / 100 = 0.07",
                           "Risulta: C,calc = C,Sic * C,rif = C,V = 0.070", "K = C*R*(eps)*(beta),1*(beta),2* i = 0.280",
                           "  - E = 230 GPa = 230 000 MPa = 2 300 000 kgf / cmq"})
    EXPECT_TRUE(Ha(righe, riga)) << riga;
  EXPECT_FALSE(Inizia(righe, "* Azione del Vento")) << "option 2";
  EXPECT_FALSE(Contiene(righe, "Trascurabilità delle Verifiche Statiche")) << "a new building";
  EXPECT_TRUE(Ha(righe, DidascaliaParametri("lblParamCalc", 67))) << "no theory chosen: the label alone";
  EXPECT_TRUE(Ha(righe, "COEFFICIENTI SISMICI")) << "the report goes on";
  // Chapter 25: the coefficients without the reference height of label 56.
  const auto capitolo25 = std::find(righe.begin(), righe.end(), "COEFFICIENTI SISMICI");
  // Searching from the chapter's title leaves out the same line printed by chapter 9. If the title
  // were missing, the range would be empty and the count 0, which fails.
  EXPECT_EQ(std::count_if(capitolo25, righe.end(), [](const std::string& r) { return r.rfind("Grado di Sismicità", 0) == 0; }), 1);
  EXPECT_FALSE(std::any_of(capitolo25, righe.end(), [](const std::string& r) { return r.rfind("Quota di riferimento", 0) == 0; }));

  m().Edificio.Nuovo = false;
  s().OpzioniCalcolo(41) = true;
  const auto esistente = Stampato({9});
  EXPECT_TRUE(Ha(esistente, "* " + DidascaliaParametri("chkTrascDM87")));
  EXPECT_TRUE(Inizia(esistente, DidascaliaParametri("lblParamCalc", 67) + " Tomazevic"));
}

TEST_F(CapitoliDati, SeismicSheetsAreCopiedBetweenTheirMarkers) {
  const std::string vuoto = Relazione({44});
  const auto righe = test::Righe(vuoto);
  EXPECT_TRUE(righe[righe.size() - 2].ends_with("\\par ")) << "no sheet: one blank line and nothing open";

  CreaCartella(s().PercorsoOutput + "Prova");
  // The sheets have unbalanced braces on purpose: two closing ones too many here, one never closed
  // in the next sheet. The copied part must still leave the report well formed, and the text after
  // the row of asterisks must stay out.
  ScriviByte(Uscita("Scheda3.rtf"), "{\\rtf1 intestazione}\r\nANALISI\r\n\\par regolare}}\r\n* * * * *\r\n\\par dopo\r\n");
  ScriviByte(Uscita("Scheda3C.rtf"), "SOGLIE\r\n\\par {soglia\r\n* * * * *\r\n");
  ScriviByte(Uscita("Scheda4C.rtf"), "x\r\nRIEPILOGO\r\n\\par C = 1.2\r\n* * * * *\r\n");
  const auto stampato = test::TestoStampato(Relazione({44}));
  // A line that is not found gets the size of the list, so the left side of each comparison below
  // must be present for it to hold.
  const auto posizione = [&](const std::string& r) { return std::find(stampato.begin(), stampato.end(), r) - stampato.begin(); };
  EXPECT_LT(posizione("ANALISI DELLE CONDIZIONI DI REGOLARITA' \t"), posizione("regolare"));
  EXPECT_LT(posizione("regolare"), posizione("SOGLIE DI VULNERABILITA' \t"));
  EXPECT_LT(posizione("SOGLIE DI VULNERABILITA' \t"), posizione("soglia"));
  EXPECT_LT(posizione("soglia"), posizione("RIEPILOGO VERIFICHE SISMICHE: COEFFICIENTI 'C' \t"));
  EXPECT_LT(posizione("C = 1.2"), static_cast<long>(stampato.size()));
  EXPECT_FALSE(Ha(stampato, "dopo"));

  // With no closing row of asterisks the sheet runs out: code 62 is shown, yet what was read is
  // kept and the RTF still has to be well formed.
  ScriviByte(Uscita("Scheda3C.rtf"), "SOGLIE\r\n{senza fine\r\n");
  const std::string parziale = Relazione({44});
  EXPECT_EQ(s().UltimoCodiceMostrato, 62);
  EXPECT_NE(parziale.find("senza fine"), std::string::npos);
}

// Both example projects give a well-formed report of their data chapters.
TEST(CapitoliDatiEsempi, ExampleProjectsPrintTheirData) {
  for (const char* progetto : {"Casa-Nuova", "Casa-Esistente"}) {
    // A new environment per project, so no option, model or shown code passes from one to the
    // next.
    test::Ambiente amb;
    Sessione& s = amb.s();
    s.PercorsoProgetti = s.PercorsoProgramma + "/Es-Progetti/";
    s.NomeProgetto = progetto;
    ASSERT_TRUE(CaricaProgetto(s)) << progetto;
    for (int i = 0; i < kNumCapitoli; ++i) s.OpzioniStampa(i) = i == 1 || i == 2 || (i >= 5 && i <= 9);
    s.RipetiStampa = true;
    s.NomeFileRelazione = "r";
    ScriviRelazione(s, false);
    EXPECT_EQ(s.UltimoCodiceMostrato, 0) << progetto;
    const std::string byte = LeggiByte(s.PercorsoOutput + progetto + "/r.rtf");
    EXPECT_EQ(test::DifettoRtf(byte), "") << progetto;
    int tabelle = 0;
    // Also returns the number of tables, since a report without tables would pass this check with
    // nothing examined.
    EXPECT_EQ(test::DifettoTabelle(byte, &tabelle), "") << progetto;
    EXPECT_GT(tabelle, 10) << progetto;
  }
}

}  // namespace
}  // namespace rasolt
