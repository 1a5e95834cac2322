/*
 * Round-trip tests of the project file. CostruisciEdificio fills a session with a varied model,
 * ScriviProgetto writes it, AltroProgetto puts something different in memory, and LeggiProgetto
 * must bring the first model back. Later fixtures build on this: one edits lines before reading,
 * one checks that damaged text leaves model, options and Pc.txt alone, one goes through
 * CaricaProgetto with templates, result files and undo. The parameter file takes part throughout,
 * since its lines are embedded in the project file and written out again on reading.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/allineamenti_calcolo.h"
#include "model/armature.h"
#include "model/classificazione_piani.h"
#include "model/file_gruppi.h"
#include "model/geometria_elemento.h"
#include "model/indici_piani.h"
#include "model/interventi.h"
#include "model/messaggi.h"
#include "model/osservatore.h"
#include "model/parametri_calcolo.h"
#include "model/progetto_carica.h"
#include "model/progetto_formato.h"
#include "model/progetto_lettura.h"
#include "model/progetto_scrittura.h"
#include "model/sessione.h"
#include "model/valori_iniziali.h"
#include "platform/cartelle.h"
#include "platform/numeri.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

namespace fs = std::filesystem;
using test::LeggiByte;
using test::ScriviByte;

using test::Righe;

// Inverse of Righe: each line gets its CR LF back. With quante given it stops after that many
// lines, which the tests use to cut a file short; 0 gives an empty file.
std::string Unisci(const std::vector<std::string>& righe, std::size_t quante = std::string::npos) {
  std::string byte;
  for (std::size_t i = 0; i < righe.size() && i < quante; ++i) byte += righe[i] + "\r\n";
  return byte;
}

// Finds the first line equal to the whole text, not merely containing it. When none matches the
// test is marked failed and 0 is returned, so the caller goes on with a number it can use.
std::size_t IndiceRiga(const std::vector<std::string>& righe, const std::string& riga) {
  for (std::size_t i = 0; i < righe.size(); ++i)
    if (righe[i] == riga) return i;
  ADD_FAILURE() << "no line " << riga;
  return 0;
}

// A three-floor building with what the file must carry: a floor without walls, a floor without
// slabs, strips and beams, a five-vertex wall and foundation, texts with commas, every table.
void CostruisciEdificio(Sessione& s, bool nuovo) {
  Modello& m = s.modello;
  m = Modello{};
  m.Edificio.Nuovo = nuovo;
  m.Edificio.NumPiani = 3;
  m.Piani.Ridimensiona(3);
  // Floors run from 0 to NumPiani, so the counts below have four entries. Their sums fix the table
  // sizes used later: 4 + 3 + 0 = 7 walls, 2 foundations for floor 0, and 1 + 2 + 0 + 1 = 4 slabs.
  for (int k = 0; k <= 3; ++k) InizializzaPiano(m, k);
  const int pareti[] = {2, 4, 3, 0};
  const int solai[] = {1, 2, 0, 1};
  for (int k = 0; k <= 3; ++k) {
    Piano& p = m.Piani(k);
    p.NumPareti = static_cast<int16_t>(pareti[k]);
    p.NumSolai = static_cast<int16_t>(solai[k]);
    p.Altezza = 3.25f + 0.1f * static_cast<float>(k);
    p.SpessoreSolaio = static_cast<int16_t>(20 + k);
    p.CaricoG = 1234567 + k;
    p.CaricoGDef = 765432;
    p.CaricoQ = 2000;
    p.CaricoQDef = -3;
    p.CoeffS = 0.33f;
    p.ForzaSismica = 99999;
    p.ForzaSismicaDef = 12;
    p.DimensioneMax = 12.75f;
    p.DimensioneMaxDef = 12.5f;
    p.DimensioneMin = 8.125f;
    p.DimensioneMinDef = 8.0f;
  }
  m.Piani(2).Metodo = "PorFlex";
  m.Piani(2).VentoX = false;
  m.Piani(3).PianoRigido = false;
  m.Piani(3).PressoflessioneComplanare = false;
  // Needs the wall and slab counts of all floors, which the loop above has just set; called
  // earlier, it would work from other counts.
  RicalcolaIndiciPiani(m);

  m.Materiali.Ridimensiona(3);
  for (int i = 1; i <= 3; ++i) {
    Materiale& r = m.Materiali(i);
    r.Colore = 255 * i;
    r.Descrizione = "Muratura " + std::to_string(i) + ", malta";
    r.ResistenzaTaglio = 0.7f * static_cast<float>(i);
    r.ModuloTaglio = 6000;
    r.ModuloElastico = 15000.5f;
    r.Duttilita = 1.5f;
    r.ResistenzaCompressione = 24.25f;
    r.PesoSpecifico = 1800;
    // Each kind of building has material fields of its own; just those are given values, since the
    // comparison after reading covers the whole record.
    if (nuovo) {
      r.TipoMuratura = static_cast<int16_t>(i);
      r.Fbk = static_cast<int16_t>(100 + i);
      r.FbkPrimo = 15;
      r.ClasseMalta = 2;
    } else {
      r.ResistenzaTrazione = 0.125f;
    }
  }
  m.TipiSolaio.Ridimensiona(2);
  m.TipiSolaio(1) = {"Laterocemento ", 24, 320, 150, 200, 0.33f, 1.0f, 0};
  m.TipiSolaio(2) = {"Volta, in mattoni", 30, 500, 100, 200, 1.0f, 0.7f, 40};

  m.Pareti.Ridimensiona(7);
  int i = 0;
  for (int k = 1; k <= 3; ++k)
    for (int j = 0; j < pareti[k]; ++j) InizializzaParete(m, ++i, k);
  // Seven codes for the seven walls. RicavaTipoElemento derives the numeric type from the text;
  // its second argument is true for walls and false for the foundations further down.
  const char* codici[] = {"M", "S1/3", "M", "T1/2", "A4D16,3", "C", "H HEA 200*2"};
  for (int w = 1; w <= 7; ++w) {
    Parete& p = m.Pareti(w);
    p.Tipologia = codici[w - 1];
    p.CodiceTipologia = RicavaTipoElemento(p.Tipologia, true);
    p.Sigla = "P" + std::to_string(w) + ", nord";
    p.Allineamento = w % 2 ? "1X" : "2Y";
    p.Lx = w % 2 ? 4.0f : 0.3f;
    p.Ly = w % 2 ? 0.3f : 4.0f;
    p.Xg = 1.5f * static_cast<float>(w);
    p.Yg = -2.25f;
    p.Angolo = static_cast<int16_t>(w == 3 ? 30 : 0);
    p.HBase = 0.125f;
    p.Sigma0 = 1.5f;
    p.Spo = nuovo ? 0.0f : 2.5f;
    p.Spv = nuovo ? 0.0f : 3.5f;
    p.HCalcolo = 2.875f;
    p.VincoloFlessionale = 10;
    p.InterasseIrrigidimenti = 4.5f;
    p.SpintaTerreno = w == 1;
    p.CaricoGConcentrato = 100000 + w;
    p.CaricoQConcentrato = 50;
    p.EccentricitaConcentrato = 0.05f;
    p.CaricoGDistribuito = 1200;
    p.CaricoQDistribuito = 300;
    p.EccentricitaDistribuito = -0.1f;
    p.CaricoGSuperficiale = 150;
    p.EccentricitaSuperficiale = 0.2f;
    p.ForzaPermanenteDistribuita = -7;
    p.ForzaAccidentaleDistribuita = 8;
    p.Setto = w == 1 ? "S-1" : "";
    p.VincolamentoEfficace = w != 2;
    p.Tiro = 70000;
    p.Controvento = w != 4;
    // Wall 1 gets material 2, wall 2 material 3, wall 3 material 1, and so on in turn. The
    // geometry is updated last, when the sides and the position are in place.
    AssegnaMateriale(m, w, 1 + w % 3);
    AggiornaGeometriaParete(p, true, false, false);
  }
  // Wall 3 is a five-vertex polygon with heights of its own.
  Parete& poligono = m.Pareti(3);
  // Set after the general loop, so that the rectangle made there does not replace it. Count,
  // vertices and heights must agree at five; the perimeter is 4 + 0.3 + 4 + 0.3 = 8.6.
  poligono.NumVertici = 5;
  poligono.Vertici = Vettore<Punto>::Di({{0, 0}, {0, 0.3f}, {2, 0.3f}, {4, 0.3f}, {4, 0}});
  poligono.QuoteVertici = Vettore<float>::Di({3.0f, 3.1f, 3.2f, 3.3f, 3.4f});
  poligono.Rettangolare = false;
  poligono.Perimetro = 8.6f;
  for (Parete& p : m.Pareti) {
    // The file keeps areas to three decimals, so the model is rounded beforehand; with more digits
    // the model read back would differ from this one.
    p.Area = Round(p.Area * 1000) / 1000;
    CalcolaAltezzaCalcolo(p);
  }

  m.Fondazioni.Ridimensiona(2);
  for (int f = 1; f <= 2; ++f) {
    InizializzaFondazione(m, f);
    Fondazione& r = m.Fondazioni(f);
    r.Tipologia = f == 1 ? "F" : "P2";
    r.CodiceTipologia = RicavaTipoElemento(r.Tipologia, false);
    r.Piano = static_cast<int16_t>(f);
    r.Allineamento = "1X";
    r.Lx = 5;
    r.Ly = 0.8f;
    r.Xg = 2.5f;
    r.Yg = static_cast<float>(f);
    r.AltezzaAnima = 0.5f;
    r.SpessoreAnima = 0.3f;
    r.DistanzaAnima = 0.25f;
    r.CaricoGDistribuito = 500;
    r.CaricoQDistribuito = 200;
    r.CoeffSDistribuito = 0.5f;
    r.Sigla = "Trave " + std::to_string(f);
    AggiornaGeometriaFondazione(r, true, false);
    r.Area = Round(r.Area * 1000) / 1000;
  }
  Fondazione& pentagono = m.Fondazioni(2);
  // The area is adapted to the new outline, 2 + 0.5 = 2.5. The perimeter stays that of the 5 by
  // 0.8 rectangle, 11.6, which is the number the layout test expects.
  pentagono.NumVertici = 5;
  pentagono.Vertici = Vettore<Punto>::Di({{0, 0}, {0, 1}, {1, 1.5f}, {2, 1}, {2, 0}});
  pentagono.Rettangolare = false;
  pentagono.Area = 2.5;

  m.Solai.Ridimensiona(4);
  // j runs on through all floors while n counts within one, so floor 0 has slab 1, floor 1 slabs 2
  // and 3, floor 2 none and floor 3 slab 4.
  for (int k = 0, j = 0; k <= 3; ++k)
    for (int n = 0; n < solai[k]; ++n) {
      InizializzaSolaio(m, ++j, k);
      Solaio& sol = m.Solai(j);
      sol.TipoSolaio = static_cast<int16_t>(1 + j % 2);
      sol.CaricoG = static_cast<int16_t>(300 + j);
      sol.CaricoQ = 200;
      sol.Maglia = "1X 2Y 3X 4Y";
      sol.AngoloOrditura = 90;
      sol.Schema = j == 2 ? 'D' : 'M';
      sol.HImposta = 10;
      sol.Spessore = 24;
      sol.PesoProprio = 320;
      sol.CoeffCombinazione = 0.7f;
      sol.Pendenza = 5;
      sol.PercentualeSchemaD = 30;
      sol.SpintaEliminata = j == 1;
    }

  m.Interventi.Ridimensiona(m.NumPareti());
  m.Interventi(1).IncrementoTau = true;
  m.Interventi(1).ResistenzaTaglio = 12.5f;
  m.Interventi(1).VariazioneHCalcolo = true;
  m.Interventi(1).HCalcolo = 2.5f;
  InizializzaInterventi(m);
  for (int k = 0; k < kNumInterventiGlobali; ++k) m.InterventiGlobali(k) = static_cast<int16_t>(k % 5);
  m.Rinforzi.Ridimensiona(m.NumPareti());
  // Each row is initialised first; the values of wall 1 are set afterwards so that they stand.
  for (int w = 1; w <= m.NumPareti(); ++w) InizializzaRinforzo(m, w);
  Rinforzo& r = m.Rinforzi(1);
  r.Effettivo = true;
  r.AreaStriscia = 0.75f;
  r.NumeroStrati = 2;
  r.Passo = 50;
  r.NumeroRinforzi = 6;
  r.AngoloVerticale = 45;
  r.PercentualeRinforzo = 0.125f;
  r.IncrementoRigidezza = 10;
  r.IncrementoFuComplanare = 20;
  r.DuttilitaFinale = 3;
  r.IncrementoFuOrtogonale = 30;
  m.CommentoProgetto = "Prima riga\r\nSeconda, con virgola\r\nTerza";

  OpzioniDisegnoProgetto& d = s.Disegno;
  for (int k = 0; k < kNumOpzioniDisegno; ++k) d.OpzioniDisegno(k) = k % 3 == 0;
  d.PassoGriglia = 25;
  d.RettificaRettangoli = 15;
  d.RettificaPoligoni = 3;
  ImpostaGruppo(d.OpzioniCarichiVerticali, 7);
  ImpostaGruppo(d.OpzioniSpinte, -1);
  d.CombinazioneCarico = 4;
  d.DirezioneSismicaX = true;
  ImpostaGruppo(d.OpzioniRappresentazione, 5);
  d.AmplificazioneSpostamenti = 200;
  d.EffettiAzioniOrtogonali = true;
  d.EntrambiMetodi = false;
  ImpostaGruppo(d.OpzioniStatoLimite, 2);
  d.LetteraStatoLimite = "U";
  ImpostaGruppo(d.OpzioniOrtogonali, 1);
  d.RappresentaValori = true;
  d.RappresentaRigidezze = true;
  d.DisegnaDeformata = false;
  for (int k = 0; k < kNumOpzioniStampa; ++k) s.OpzioniStampa(k) = k % 2 == 1;
  for (int k = 1; k <= 11; ++k) s.OpzioniEsportazione(k) = static_cast<int16_t>(k % 2 ? -1 : 0);
  // Option 2 holds a number, not a -1 or 0 as its neighbours do.
  s.OpzioniEsportazione(2) = 2;
  s.DistanzaUnificazioneNodi = 12.5f;

  // Quarters are exact in binary and short in text; parameter 2, for example, is 0.5. Parameter 4
  // then takes 9 in place of 1.
  for (int k = 1; k <= kNumParametriCalcolo; ++k) s.ParametriCalcolo(k) = static_cast<float>(k) / 4;
  s.ParametriCalcolo(4) = 9;
  s.NomeStatoAttuale = "Stato, iniziale";
  for (int k = 0; k < kNumOpzioniCalcolo; ++k) s.OpzioniCalcolo(k) = k % 4 == 0;
  // The project file takes its parameter section from this file, so it has to be written before
  // ScriviProgetto is called.
  ASSERT_TRUE(ScriviParametriCalcolo(s));
}

// What differs between two models, section by section, for a readable failure.
std::string Differenze(const Modello& a, const Modello& b) {
  std::string d;
  if (!(a.Edificio == b.Edificio)) d += " Edificio";
  if (!(a.Piani == b.Piani)) d += " Piani";
  // Compares walls up to the shorter count, so differing sizes are reported without an index
  // error. The result is empty when the sections listed here are equal.
  for (int i = 1; i <= std::min(a.NumPareti(), b.NumPareti()); ++i)
    if (!(a.Pareti(i) == b.Pareti(i))) d += " Pareti(" + std::to_string(i) + ")";
  if (a.NumPareti() != b.NumPareti()) d += " NumPareti";
  if (!(a.Fondazioni == b.Fondazioni)) d += " Fondazioni";
  if (!(a.Solai == b.Solai)) d += " Solai";
  if (!(a.Materiali == b.Materiali)) d += " Materiali";
  if (!(a.TipiSolaio == b.TipiSolaio)) d += " TipiSolaio";
  if (!(a.Interventi == b.Interventi)) d += " Interventi";
  if (!(a.InterventiGlobali == b.InterventiGlobali)) d += " InterventiGlobali";
  if (!(a.Rinforzi == b.Rinforzi)) d += " Rinforzi";
  if (!(a.Allineamenti == b.Allineamenti)) d += " Allineamenti";
  if (a.CommentoProgetto != b.CommentoProgetto) d += " Commento";
  return d;
}

// Fixture for one project named Prova. ScriviEdificio records what a later reading has to give,
// AltroProgetto replaces the memory, and Leggi reads from a path without extension. file is the
// project file, pc the working parameter file in the service folder.
class ProgettoFile : public ::testing::Test {
 protected:
  void SetUp() override {
    s().NomeProgetto = "Prova";
    file = s().PercorsoProgetti + "Prova.rsl";
    pc = s().PercorsoServizio + "Prova/Pc.txt";
  }
  Sessione& s() { return amb.s(); }
  std::string Base() { return s().PercorsoProgetti + "Prova"; }
  // Writes the building and keeps what reading it back must give.
  void ScriviEdificio(bool nuovo = true) {
    CostruisciEdificio(s(), nuovo);
    ASSERT_TRUE(ScriviProgetto(s()));
    // Taken after the writing, so the expected values include what ScriviProgetto itself leaves in
    // the session.
    atteso = s().modello;
    disegno = s().Disegno;
    stampa = s().OpzioniStampa;
  }
  // A different project in memory, to see that reading replaces it (or leaves it).
  void AltroProgetto() {
    // Differs from the building in floors, walls, comment and options, so data left over in memory
    // cannot pass as data read. The 99 in material row 3 shows whether a wall takes its strength
    // from the old table.
    Modello& m = s().modello;
    m = Modello{};
    m.Edificio.NumPiani = 1;
    m.Piani.Ridimensiona(1);
    InizializzaPiano(m, 0);
    InizializzaPiano(m, 1);
    m.Piani(0).NumPareti = 0;
    m.Piani(0).NumSolai = 0;
    m.Piani(1).NumSolai = 0;
    RicalcolaIndiciPiani(m);
    m.Materiali.Ridimensiona(3);
    m.Materiali(3).ResistenzaTaglio = 99;
    m.Pareti.Ridimensiona(1);
    InizializzaParete(m, 1, 1);
    m.Interventi.Ridimensiona(1);
    m.Rinforzi.Ridimensiona(1);
    m.CommentoProgetto = "altro";
    s().Disegno = OpzioniDisegnoProgetto{};
  }
  void Leggi(const std::string& base) {
    // The reader reports failure through this code, so one left over from an earlier step would be
    // taken for its result.
    s().CodiceMessaggio = 0;
    LeggiProgetto(s(), base);
  }

  test::Ambiente amb;
  std::string file;
  std::string pc;
  Modello atteso;
  OpzioniDisegnoProgetto disegno;
  Vettore0<bool> stampa;
};

TEST_F(ProgettoFile, ReadingBackGivesEveryStoredFieldForBothBuildingKinds) {
  for (bool nuovo : {true, false}) {
    SCOPED_TRACE(nuovo ? "nuovo" : "esistente");
    ScriviEdificio(nuovo);
    const Vettore<int16_t> esportazione = s().OpzioniEsportazione;
    const std::string parametri = LeggiByte(pc);
    AltroProgetto();
    // Cleared so that they can be true afterwards only if reading sets them.
    s().PresenzaStrisce = false;
    s().PresenzaTravi = false;
    Leggi(Base());
    ASSERT_EQ(s().CodiceMessaggio, 0);
    EXPECT_TRUE(s().modello == atteso) << Differenze(s().modello, atteso);
    EXPECT_TRUE(s().Disegno == disegno);
    EXPECT_TRUE(s().OpzioniStampa == stampa);
    EXPECT_TRUE(s().OpzioniEsportazione == esportazione);
    EXPECT_EQ(s().DistanzaUnificazioneNodi, 12.5f);
    EXPECT_TRUE(s().PresenzaStrisce);
    EXPECT_TRUE(s().PresenzaTravi);
    // Reading writes the parameter section back to Pc.txt byte for byte. The date is what follows
    // the 29-character label on the first line.
    EXPECT_EQ(LeggiByte(pc), parametri);
    EXPECT_EQ(s().DataArchiviazione, Righe(LeggiByte(file))[0].substr(29));
  }
}

TEST_F(ProgettoFile, WritingWhatWasReadTwiceGivesTheSameFileAfterItsDate) {
  ScriviEdificio();
  Leggi(Base());
  ASSERT_EQ(s().CodiceMessaggio, 0);
  ASSERT_TRUE(ScriviProgetto(s()));
  auto primo = Righe(LeggiByte(file));
  Leggi(Base());
  ASSERT_TRUE(ScriviProgetto(s()));
  auto secondo = Righe(LeggiByte(file));
  // Guards against two nearly empty lists comparing equal. The first line holds the date and time
  // of writing and is left out.
  ASSERT_GT(primo.size(), 100u);
  primo.erase(primo.begin());
  secondo.erase(secondo.begin());
  EXPECT_EQ(primo, secondo);
}

TEST_F(ProgettoFile, HeaderAndSectionsStandInTheirPlaces) {
  ScriviEdificio();
  const auto r = Righe(LeggiByte(file));
  EXPECT_EQ(r[0].substr(0, 31), "Data e Ora di archiviazione: ( ");
  EXPECT_EQ(r[1], "Dati RSL Versione 201204");
  EXPECT_EQ(r[2], "");
  EXPECT_EQ(r[3].substr(0, 19), "Sistema operativo: ");
  EXPECT_EQ(r[3], "Sistema operativo: " + s().DatiSistemaOperativo.SistemaOperativo);
  // The accented letter is the single byte E0 in the file, while the text in memory is UTF-8.
  EXPECT_EQ(r[6], " Modalit\xe0 di esecuzione: modalit\xe0 normale");
  EXPECT_EQ(r[7], "COMMENTO");
  EXPECT_EQ(r[8], "Prima riga");
  EXPECT_EQ(r[10], "Terza");
  EXPECT_EQ(r[11], "DATI EDIFICIO");
  EXPECT_EQ(r[12], "-1,3");
  EXPECT_EQ(r[13], "DATI PIANI");
  // Floor 2 has no slabs and floor 3 no walls: each only its number line.
  const std::size_t pareti = IndiceRiga(r, "DATI PARETI");
  const std::size_t fondazioni = IndiceRiga(r, "DATI FONDAZIONI");
  // Floor 3 closes the wall section with its number alone. Among the slabs, floor 0 takes two
  // lines and floor 1 three, so the numbers of floors 2 and 3 fall at offsets 6 and 7.
  EXPECT_EQ(r[fondazioni - 1], "3");
  const std::size_t solai = IndiceRiga(r, "DATI SOLAI");
  EXPECT_EQ(r[solai + 6], "2");
  EXPECT_EQ(r[solai + 7], "3");
  // Wall 3 (five vertices with heights) and foundation 2 (five vertices without).
  const std::size_t parete3 = pareti + 2 + 2 * 9;
  EXPECT_EQ(r[parete3].substr(0, 6), "3,\"M\",");
  EXPECT_EQ(r[parete3 + 3].substr(r[parete3 + 3].rfind(',')), ",5");
  EXPECT_EQ(r[parete3 + 4], "0,0,3");
  EXPECT_EQ(r[parete3 + 8], "4,0,3.4");
  EXPECT_EQ(r[parete3 + 9], "0");
  // Offset 1 is the count; foundation 1 takes 7 lines: data, area, four vertices, name. In
  // foundation 2 the third vertex is therefore at + 4 and the name at + 7.
  const std::size_t pentagono = fondazioni + 2 + 7;
  EXPECT_EQ(r[pentagono], "2,\"P2\",2,\"1X\",5,0.8,2.5,2,0,0.5,0,2500,0.5,0.3,0.25,500,200,0.5");
  EXPECT_EQ(r[pentagono + 1], "1,2.5,11.6,5");
  EXPECT_EQ(r[pentagono + 4], "1,1.5");
  EXPECT_EQ(r[pentagono + 7], "\"Trave 2\",0");
  EXPECT_EQ(r[IndiceRiga(r, "PARAMETRI DI CALCOLO") + 36], "\"Stato, iniziale\"");
  const std::size_t interventi = IndiceRiga(r, "GESTIONE INTERVENTI");
  EXPECT_EQ(r[interventi + 1], "-1");
  EXPECT_EQ(r[IndiceRiga(r, "RINFORZI PARETI") + 1], "-1");
  const std::size_t esportazione = IndiceRiga(r, "PARAMETRI DI ESPORTAZIONE VERSO Dalvin");
  // Title and 12 lines: eleven options, with the distance for joining nodes among them at offset
  // 10.
  ASSERT_EQ(r.size(), esportazione + 13);
  EXPECT_EQ(r[esportazione + 2], "\"Zona Sismica\",2");
  EXPECT_EQ(r[esportazione + 10], "\"Distanza nodi per unificazione (mm)\",12.5");
  EXPECT_EQ(r[esportazione + 12], "\"Creazione zone rigide superiori ortogonali\",-1");
}

TEST_F(ProgettoFile, AreasAreStoredWithThreeDecimals) {
  CostruisciEdificio(s(), true);
  // 1234.56 thousandths round to 1235, while the 2062.5 of the next line lie halfway and go to
  // 2062.
  s().modello.Pareti(1).Area = 1.23456;
  s().modello.Fondazioni(1).Area = 2.0625;  // an exact half: to the even thousandth
  ASSERT_TRUE(ScriviProgetto(s()));
  const std::string byte = LeggiByte(file);
  EXPECT_NE(byte.find("\r\n1.235,"), std::string::npos);
  EXPECT_NE(byte.find("\r\n1,2.062,"), std::string::npos);
  Leggi(Base());
  EXPECT_EQ(s().modello.Pareti(1).Area, 1.235);
  EXPECT_EQ(s().modello.Fondazioni(1).Area, 2.062);
}

TEST_F(ProgettoFile, CommentLinesComeBackSeparatedByCrLfWithNoneAtTheEnd) {
  struct Caso {
    std::string scritto;
    std::vector<std::string> righe;
    std::string letto;
  };
  // When the title that ends the comment occurs as a line of the comment, it is written with a
  // trailing space, so the reader does not stop there. A text that merely begins with the title is
  // left alone, as the whole line has to match.
  const Caso casi[] = {
      {"", {""}, ""},
      {"uno\r\ndue\r\ntre", {"uno", "due", "tre"}, "uno\r\ndue\r\ntre"},
      {"riga finale vuota\r\n", {"riga finale vuota", ""}, "riga finale vuota\r\n"},
      // Lone line feeds and carriage returns are line breaks too, written as CR LF.
      {"a\nb\rc", {"a", "b", "c"}, "a\r\nb\r\nc"},
      // A line that is exactly the section title keeps the comment going.
      {"prima\r\nDATI EDIFICIO\r\nultima", {"prima", "DATI EDIFICIO ", "ultima"}, "prima\r\nDATI EDIFICIO \r\nultima"},
      {"DATI EDIFICIO e altro", {"DATI EDIFICIO e altro"}, "DATI EDIFICIO e altro"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.scritto);
    CostruisciEdificio(s(), true);
    s().modello.CommentoProgetto = c.scritto;
    ASSERT_TRUE(ScriviProgetto(s()));
    const auto r = Righe(LeggiByte(file));
    const std::size_t inizio = IndiceRiga(r, "COMMENTO") + 1;
    EXPECT_EQ(std::vector<std::string>(r.begin() + inizio, r.begin() + inizio + c.righe.size()), c.righe);
    EXPECT_EQ(r[inizio + c.righe.size()], "DATI EDIFICIO");
    atteso = s().modello;
    AltroProgetto();
    Leggi(Base());
    ASSERT_EQ(s().CodiceMessaggio, 0);
    EXPECT_EQ(s().modello.CommentoProgetto, c.letto);
    // Nothing but the comment may differ from what was written.
    atteso.CommentoProgetto = c.letto;
    EXPECT_TRUE(s().modello == atteso) << Differenze(s().modello, atteso);
  }
}

TEST_F(ProgettoFile, DoubleQuotesInTextsBecomeApostrophesAndTheFileStaysReadable) {
  CostruisciEdificio(s(), true);
  // A double quote delimits a text field in the file, so one inside a name would shift the fields
  // after it.
  Modello& m = s().modello;
  m.Pareti(1).Sigla = "muro \"A\"";
  m.Pareti(1).Allineamento = "1X\"";
  m.Pareti(2).Tipologia = "S\"1/3";
  m.Pareti(1).Setto = "\"";
  m.Piani(1).Metodo = "Por\"";
  m.Fondazioni(1).Sigla = "\"F\", 1";
  m.Solai(1).Maglia = "1X \"2Y\"";
  m.Solai(1).Schema = '"';
  m.Materiali(1).Descrizione = "Tufo \"giallo\"";
  m.TipiSolaio(1).Descrizione = "\"Solaio\"";
  s().NomeStatoAttuale = "stato \"0\"";
  // The state name reaches the project file through Pc.txt, so the parameters are written first.
  ASSERT_TRUE(ScriviParametriCalcolo(s()));
  ASSERT_TRUE(ScriviProgetto(s()));
  AltroProgetto();
  Leggi(Base());
  ASSERT_EQ(s().CodiceMessaggio, 0);
  const Modello& l = s().modello;
  EXPECT_EQ(l.Pareti(1).Sigla, "muro 'A'");
  EXPECT_EQ(l.Pareti(1).Allineamento, "1X'");
  EXPECT_EQ(l.Pareti(2).Tipologia, "S'1/3");
  EXPECT_EQ(l.Pareti(1).Setto, "'");
  EXPECT_EQ(l.Piani(1).Metodo, "Por'");
  EXPECT_EQ(l.Fondazioni(1).Sigla, "'F', 1");
  EXPECT_EQ(l.Solai(1).Maglia, "1X '2Y'");
  EXPECT_EQ(l.Solai(1).Schema, '\'');
  EXPECT_EQ(l.Materiali(1).Descrizione, "Tufo 'giallo'");
  EXPECT_EQ(l.TipiSolaio(1).Descrizione, "'Solaio'");
  // The wall count and a value from the reinforcement section near the end show that the lines
  // after the changed texts are still read in their places.
  EXPECT_EQ(l.NumPareti(), 7);
  EXPECT_EQ(l.Rinforzi(1).NumeroRinforzi, 6);
  LeggiParametriCalcolo(s(), 0);
  EXPECT_EQ(s().NomeStatoAttuale, "stato '0'");
}

// Reads the written file after `modifica` changed its lines.
class ProgettoFileModificato : public ProgettoFile {
 protected:
  template <class F>
  void LeggiModificato(F modifica) {
    // The memory still holds the building when the changed file is read, so a test shows something
    // only where the new line differs from the values built.
    ScriviEdificio();
    auto r = Righe(LeggiByte(file));
    modifica(r);
    ScriviByte(file, Unisci(r));
    Leggi(Base());
  }
};

TEST_F(ProgettoFileModificato, GridStepZeroReadsAsFifty) {
  // The step falls back to 50, while the 15 on the same line is read as it stands.
  LeggiModificato([](std::vector<std::string>& r) { r[IndiceRiga(r, "PARAMETRI DI DISEGNO") + 62] = "0,15,3"; });
  ASSERT_EQ(s().CodiceMessaggio, 0);
  EXPECT_EQ(s().Disegno.PassoGriglia, 50);
  EXPECT_EQ(s().Disegno.RettificaRettangoli, 15);
}

TEST_F(ProgettoFileModificato, OnlyMinusOneSetsASingleDrawingFlagWhileAnyNonZeroSetsAnOption) {
  LeggiModificato([](std::vector<std::string>& r) {
    // Each line asks for something other than what the building holds: options 1 and 2 and
    // EntrambiMetodi were false, the other two true. Options accept non-zero numbers, even -0.5,
    // while the single flags need exactly -1, so 1 and 5 read as false.
    const std::size_t t = IndiceRiga(r, "PARAMETRI DI DISEGNO");
    r[t + 2] = "1,1";   // OpzioniDisegno(1)
    r[t + 3] = "2,-0.5";
    r[t + 66] = "1";    // DirezioneSismicaX
    r[t + 69] = "5";    // EffettiAzioniOrtogonali
    r[t + 70] = "-1";   // EntrambiMetodi
  });
  ASSERT_EQ(s().CodiceMessaggio, 0);
  EXPECT_TRUE(s().Disegno.OpzioniDisegno(1));
  EXPECT_TRUE(s().Disegno.OpzioniDisegno(2));
  EXPECT_FALSE(s().Disegno.DirezioneSismicaX);
  EXPECT_FALSE(s().Disegno.EffettiAzioniOrtogonali);
  EXPECT_TRUE(s().Disegno.EntrambiMetodi);
}

TEST_F(ProgettoFileModificato, RecordFlagsReadAsMinusOneForAnyNonZeroNumber) {
  LeggiModificato([](std::vector<std::string>& r) {
    const std::size_t t = IndiceRiga(r, "DATI EDIFICIO");
    r[t + 1] = "5,3";
    // Offset 4 is floor 3, as floor 0 comes first. Its last field was 0 and becomes -0.5, which
    // would be lost if it were rounded to a whole number before the test.
    std::string& piano = r[IndiceRiga(r, "DATI PIANI") + 4];
    piano.replace(piano.rfind(','), std::string::npos, ",-0.5");
  });
  ASSERT_EQ(s().CodiceMessaggio, 0);
  EXPECT_TRUE(s().modello.Edificio.Nuovo);
  EXPECT_TRUE(s().modello.Piani(3).PressoflessioneComplanare);
}

TEST_F(ProgettoFileModificato, ExportSectionEndingAfterLineEightTakesTheDefaultsOfTheRest) {
  LeggiModificato([](std::vector<std::string>& r) {
    // Title plus eight lines stay. Option 10 was written as 0 and the distance as 12.5, so the -1
    // and the 10 expected below can come only from the defaults.
    r.resize(IndiceRiga(r, "PARAMETRI DI ESPORTAZIONE VERSO Dalvin") + 9);
  });
  ASSERT_EQ(s().CodiceMessaggio, 0);
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(s().OpzioniEsportazione(i), i == 2 ? 2 : (i % 2 ? -1 : 0)) << i;
  for (int i = 9; i <= 11; ++i) EXPECT_EQ(s().OpzioniEsportazione(i), -1) << i;
  EXPECT_EQ(s().DistanzaUnificazioneNodi, 10.0f);
}

TEST_F(ProgettoFileModificato, FileWithoutExportSectionTakesTheDefaultsOfItsOwnSeismicityGrade) {
  // Parameter 4 of the file is 10 while the session's is 9: the file's decides (zone 1).
  LeggiModificato([](std::vector<std::string>& r) {
    // Offset 4 under the title is parameter 4. The resize removes the export section together with
    // its title, which is a valid end of the file.
    r[IndiceRiga(r, "PARAMETRI DI CALCOLO") + 4] = "4,10";
    r.resize(IndiceRiga(r, "PARAMETRI DI ESPORTAZIONE VERSO Dalvin"));
  });
  ASSERT_EQ(s().CodiceMessaggio, 0);
  EXPECT_EQ(s().OpzioniEsportazione(1), 0);
  EXPECT_EQ(s().OpzioniEsportazione(2), 1);
  EXPECT_EQ(s().OpzioniEsportazione(3), -1);
  EXPECT_EQ(s().OpzioniEsportazione(4), 0);
  EXPECT_EQ(s().OpzioniEsportazione(11), -1);
  EXPECT_EQ(s().DistanzaUnificazioneNodi, 10.0f);
}

TEST_F(ProgettoFileModificato, InterventionsMarkedAbsentLeaveThemEmptyAndReadingGoesOn) {
  LeggiModificato([](std::vector<std::string>& r) {
    const std::size_t t = IndiceRiga(r, "GESTIONE INTERVENTI");
    const std::size_t rinforzi = IndiceRiga(r, "RINFORZI PARETI");
    // Both positions are found before the lines go. The lines between the two titles are replaced
    // by a single 0, the mark for no data, where -1 marks data present.
    r.erase(r.begin() + static_cast<long>(t) + 1, r.begin() + static_cast<long>(rinforzi));
    r.insert(r.begin() + static_cast<long>(t) + 1, "0");
  });
  ASSERT_EQ(s().CodiceMessaggio, 0);
  EXPECT_FALSE(s().modello.Interventi(1).IncrementoTau);
  EXPECT_EQ(s().modello.Interventi(1).ResistenzaTaglio, 0.0f);
  // The values belonging to the wall itself are still filled in, and the sections checked below
  // show that reading went on at the right line.
  EXPECT_EQ(s().modello.Interventi(1).ResistenzaTaglioParete, atteso.Interventi(1).ResistenzaTaglioParete);
  EXPECT_EQ(s().modello.InterventiGlobali(3), 0);
  EXPECT_TRUE(s().modello.Rinforzi == atteso.Rinforzi);
  EXPECT_EQ(s().OpzioniEsportazione(2), 2);
}

TEST_F(ProgettoFile, WallWithoutMaterialKeepsItsStoredValuesWhateverTableIsInMemory) {
  CostruisciEdificio(s(), true);
  Parete& p = s().modello.Pareti(2);
  // Wall 2 had material 3, the row in which AltroProgetto puts 99. With material 0 there is no row
  // to go by, so the values have to come from the wall's own lines.
  p.Materiale = 0;
  p.ResistenzaTaglio = 7.5f;
  p.ModuloElastico = 33333;
  p.PesoSpecifico = 1700;
  ASSERT_TRUE(ScriviProgetto(s()));
  const Parete scritta = s().modello.Pareti(2);
  AltroProgetto();  // its table's row 3 has a shear strength of 99
  Leggi(Base());
  ASSERT_EQ(s().CodiceMessaggio, 0);
  EXPECT_TRUE(s().modello.Pareti(2) == scritta);
  EXPECT_EQ(s().modello.Pareti(2).Materiale, 0);
  EXPECT_EQ(s().modello.Pareti(2).ResistenzaTaglio, 7.5f);
}

TEST_F(ProgettoFile, SystemDescriptionIsThisKernel) {
  // Despite its name the call describes the running system, here Linux; the version text depends
  // on the machine and is only checked for being present.
  ASSERT_TRUE(LeggiVersioneWindows(s()));
  EXPECT_EQ(s().DatiSistemaOperativo.SistemaOperativo, "Linux");
  EXPECT_FALSE(s().DatiSistemaOperativo.Versione.empty());
  EXPECT_EQ(s().DatiSistemaOperativo.ModalitaEsecuzione, "modalità normale");
}

TEST_F(ProgettoFile, FailedSaveKeepsTheOldFileAndSaysSo) {
  ScriviEdificio();
  const std::string vecchio = LeggiByte(file);
  int salvaConNome = 0;
  // Counts the calls of the save under another name, to which the failed save turns.
  s().SalvataggioConNome = [&](Sessione&) { ++salvaConNome; };
  s().modello.CommentoProgetto = "modificato";
  s().ProgettoModificato = true;
  const std::string data = s().DataArchiviazione;
  ::chmod(file.c_str(), 0444);
  amb.ui.AzzeraEventi();

  // The file is read-only by now. The save shows -160, keeps the date and the modified flag as
  // they were, and leaves no temporary file.
  EXPECT_FALSE(ScriviProgetto(s()));
  EXPECT_EQ(s().UltimoCodiceMostrato, -160);
  EXPECT_EQ(salvaConNome, 1);
  EXPECT_TRUE(s().ProgettoModificato);
  EXPECT_EQ(s().DataArchiviazione, data);
  EXPECT_EQ(LeggiByte(file), vecchio);
  EXPECT_FALSE(EsisteFile(file + ".~tmp"));

  // Through the save command no success is announced.
  amb.ui.AzzeraEventi();
  EXPECT_FALSE(ArchiviaProgetto(s()));
  for (const EventoUI& e : amb.ui.Eventi(EventoUI::Tipo::BarraDiStato))
    EXPECT_EQ(e.testo.find("E' stato archiviato"), std::string::npos);
  EXPECT_EQ(amb.ui.UltimoStato(), "");
  EXPECT_EQ(salvaConNome, 2);
}

TEST_F(ProgettoFile, OtherFailuresAreShownAsSystemErrorsAndWriteNothing) {
  ScriviEdificio();
  const std::string vecchio = LeggiByte(file);
  s().ProgettoModificato = true;
  // Floor 1 now claims 5 walls, so the floors add up to 8 while the table holds 7, and the writer
  // meets an index error.
  s().modello.Piani(1).NumPareti = 5;  // counts that no longer describe the walls
  EXPECT_FALSE(ScriviProgetto(s()));
  EXPECT_EQ(s().UltimoCodiceMostrato, ErrIndice);
  EXPECT_TRUE(s().ProgettoModificato);
  EXPECT_EQ(LeggiByte(file), vecchio);

  // A value that no file may hold stops the writing half way: the old file stays whole.
  s().modello = atteso;
  // Foundations come after the walls in the file, so a good part of it has been produced when the
  // NaN is met.
  s().modello.Fondazioni(2).Vertici(3).X = std::numeric_limits<float>::quiet_NaN();
  amb.ui.AzzeraEventi();
  EXPECT_FALSE(ArchiviaProgetto(s()));
  EXPECT_EQ(s().UltimoCodiceMostrato, ErrOverflow);
  EXPECT_EQ(LeggiByte(file), vecchio);
  EXPECT_EQ(amb.ui.UltimoStato(), "");

  s().modello = atteso;
  // A name that leads out of the projects folder is refused, and no file appears there.
  s().NomeProgetto = "../fuori";
  EXPECT_FALSE(ScriviProgetto(s()));
  EXPECT_EQ(s().UltimoCodiceMostrato, ErrNumeroFile);
  EXPECT_FALSE(EsisteFile(s().PercorsoProgetti + "../fuori.rsl"));
}

TEST_F(ProgettoFile, SaveCommandShowsItsStatusTextsAndSavesThePicture) {
  struct Osservatore : OsservatoreProgramma {
    std::string immagine;
    int titoli = 0;
    bool SalvaImmagineDisegno(const std::string& percorso) override {
      immagine = percorso;
      return true;
    }
    void AggiornaTitoloProgramma() override { ++titoli; }
  } o;
  // The session is given the address of this local object, so it is set back to null at the end of
  // the test, before o goes out of scope.
  s().ImpostaOsservatore(&o);
  CostruisciEdificio(s(), true);
  s().ProgettoModificato = true;
  amb.ui.AzzeraEventi();
  ASSERT_TRUE(ArchiviaProgetto(s()));
  const auto stati = amb.ui.Eventi(EventoUI::Tipo::BarraDiStato);
  // In progress, done, and an empty text that clears the bar.
  ASSERT_EQ(stati.size(), 3u);
  EXPECT_EQ(stati[0].testo, "Archiviazione file Rasolt in corso. ");
  EXPECT_EQ(stati[0].stile, Colore::GialloChiaro);
  EXPECT_EQ(stati[1].testo, "E' stato archiviato il file " + file);
  EXPECT_EQ(stati[1].stile, Colore::VerdeChiaro);
  EXPECT_EQ(stati[2].testo, "");
  EXPECT_EQ(o.immagine, Base() + ".bmp");
  EXPECT_EQ(o.titoli, 1);
  EXPECT_FALSE(s().ProgettoModificato);

  // While the expert system runs: no status texts and no picture.
  o.immagine.clear();
  s().EspertoInCorso = true;
  amb.ui.AzzeraEventi();
  ASSERT_TRUE(ArchiviaProgetto(s()));
  EXPECT_TRUE(amb.ui.Eventi(EventoUI::Tipo::BarraDiStato).empty());
  EXPECT_EQ(o.immagine, "");
  s().ImpostaOsservatore(nullptr);
}

TEST_F(ProgettoFile, UndoSnapshotUsesTheWorkingFolderAndItsOwnParameterFile) {
  CostruisciEdificio(s(), true);
  ASSERT_TRUE(ScriviProgetto(s()));
  const std::string pcProgetto = LeggiByte(pc);
  // The snapshot's parameter file differs from the project's Pc.txt.
  s().ParametriCalcolo(2) = 77;
  ASSERT_TRUE(ScriviParametriCalcolo(s()));
  const std::string pcIstantanea = LeggiByte(pc);
  ScriviByte(s().PercorsoServizio + "$0001.Pc", pcIstantanea);
  ScriviByte(pc, pcProgetto);

  // With this name the file goes to the service folder, the parameters are taken from $0001.Pc,
  // and the archiving date of the session is not renewed.
  s().NomeProgetto = "$0001";
  s().DataArchiviazione = "( data della sessione )";
  ASSERT_TRUE(ScriviProgetto(s()));
  EXPECT_EQ(s().DataArchiviazione, "( data della sessione )");
  const std::string istantanea = s().PercorsoServizio + "$0001.rsl";
  const auto righe = Righe(LeggiByte(istantanea));
  EXPECT_EQ(righe[IndiceRiga(righe, "PARAMETRI DI CALCOLO") + 2], "2,77");

  // Read back (as the current version, whatever VersioneFile says) it rewrites $0001.Pc only.
  ScriviByte(s().PercorsoServizio + "$0001.Pc", "");
  atteso = s().modello;
  AltroProgetto();
  s().VersioneFile = 310;
  Leggi(s().PercorsoServizio + "$0001");
  ASSERT_EQ(s().CodiceMessaggio, 0);
  EXPECT_TRUE(s().modello == atteso) << Differenze(s().modello, atteso);
  EXPECT_EQ(s().DataArchiviazione, "( data della sessione )");
  EXPECT_EQ(LeggiByte(s().PercorsoServizio + "$0001.Pc"), pcIstantanea);
  EXPECT_EQ(LeggiByte(pc), pcProgetto);
}

TEST_F(ProgettoFile, MissingOrDamagedParameterFileGivesWayToTheParametersInMemory) {
  CostruisciEdificio(s(), true);
  // CostruisciEdificio has written the file, so these bytes match the parameters in memory.
  const std::string pcCompleto = LeggiByte(pc);
  for (bool manca : {true, false}) {
    if (manca)
      fs::remove(pc);
    else
      ScriviByte(pc, "PARAMETRI DI CALCOLO\r\n1,2\r\n");
    ASSERT_TRUE(ScriviProgetto(s()));
    // Spoiled once more, so the equality below proves that reading rebuilt it from the project
    // file.
    ScriviByte(pc, "rovinato");
    AltroProgetto();
    Leggi(Base());
    ASSERT_EQ(s().CodiceMessaggio, 0);
    EXPECT_EQ(LeggiByte(pc), pcCompleto);
    // AltroProgetto has replaced the model, and the second round needs the building and its
    // parameters again.
    CostruisciEdificio(s(), true);
  }
}

TEST_F(ProgettoFile, ReadOnlyFileIsAnnouncedMadeWritableAndRead) {
  ScriviEdificio();
  ::chmod(file.c_str(), 0444);
  // By now the file is marked read-only. Reading shows code -160 as a notice and goes on, ending
  // with code 0 and a writable file.
  AltroProgetto();
  Leggi(Base());
  EXPECT_EQ(s().UltimoCodiceMostrato, -160);
  EXPECT_EQ(s().CodiceMessaggio, 0);
  EXPECT_FALSE(SolaLettura(file));
  EXPECT_TRUE(s().modello == atteso);
}

// A damaged file never replaces the project in memory nor its working parameter file.
class ProgettoFileDanneggiato : public ProgettoFile {
 protected:
  // The order matters: the intact lines are taken from the written building first, then another
  // project fills the memory and is recorded, and last Pc.txt gets a text that is no parameter
  // file, so that a single write to it would be noticed.
  void SetUp() override {
    ProgettoFile::SetUp();
    ScriviEdificio();
    righe = Righe(LeggiByte(file));
    AltroProgetto();
    prima = s().modello;
    disegnoPrima = s().Disegno;
    ScriviByte(pc, "parametri del progetto aperto");
  }
  // Reads `byte` as the project file: false when the read failed with the project intact.
  ::testing::AssertionResult Rifiutato(const std::string& byte) {
    ScriviByte(file, byte);
    Leggi(Base());
    if (s().CodiceMessaggio != -158) return ::testing::AssertionFailure() << "code " << s().CodiceMessaggio;
    if (!(s().modello == prima)) return ::testing::AssertionFailure() << "model changed";
    if (!(s().Disegno == disegnoPrima)) return ::testing::AssertionFailure() << "options changed";
    if (LeggiByte(pc) != "parametri del progetto aperto") return ::testing::AssertionFailure() << "Pc.txt written";
    return ::testing::AssertionSuccess();
  }
  std::vector<std::string> righe;
  Modello prima;
  OpzioniDisegnoProgetto disegnoPrima;
};

TEST_F(ProgettoFileDanneggiato, FileCutAtAnyLineIsRefusedUnlessTheExportSectionMayEndThere) {
  const std::size_t esportazione = IndiceRiga(righe, "PARAMETRI DI ESPORTAZIONE VERSO Dalvin");
  for (std::size_t n = 0; n < righe.size(); ++n) {
    // Two ends are allowed: right before the export title, and after its eighth line or later. At
    // n = 0 the file is empty.
    const bool valido = n == esportazione || n >= esportazione + 9;
    if (valido) continue;
    EXPECT_TRUE(Rifiutato(Unisci(righe, n))) << "cut after " << n << " lines";
  }
  // A cut inside a line is refused too.
  const std::string intero = Unisci(righe);
  EXPECT_TRUE(Rifiutato(intero.substr(0, intero.size() / 2)));
}

TEST_F(ProgettoFileDanneggiato, GarbledAndHugeCountsAndTextsForNumbersAreRefused) {
  const std::size_t edificio = IndiceRiga(righe, "DATI EDIFICIO");
  const std::size_t piani = IndiceRiga(righe, "DATI PIANI");
  const std::size_t pareti = IndiceRiga(righe, "DATI PARETI");
  const std::size_t fondazioni = IndiceRiga(righe, "DATI FONDAZIONI");
  const std::size_t materiali = IndiceRiga(righe, "TABELLA MATERIALI per EDIFICI NUOVI");
  const std::size_t tipi = IndiceRiga(righe, "TABELLA SOLAI");
  // Replaces the second field in the line of floor 1, its wall count: from behind the first comma
  // up to the next one.
  const auto conNumeroPareti = [&](const std::string& n) {
    std::string r = righe[piani + 2];
    const std::size_t a = r.find(',') + 1;
    return r.replace(a, r.find(',', a) - a, n);
  };
  struct Caso {
    std::size_t riga;
    std::string testo;
  };
  // The counts are negative, too large for the model (30000 still fits a 16-bit integer), too
  // large for that type (99999, 1e9) or no number. Offset 5 in the walls is the line with area,
  // perimeter and vertex count of wall 1; 1e40 is beyond a single's 3.4e38.
  const Caso casi[] = {
      {edificio + 1, "-1,-1"},
      {edificio + 1, "-1,30000"},
      {edificio + 1, "-1,abc"},
      {edificio + 1, "-1,99999"},
      {piani + 2, conNumeroPareti("-2")},
      {piani + 2, conNumeroPareti("30000")},
      {piani + 2, conNumeroPareti("1e9")},
      {pareti + 5, "1.2,1e40,4"},  // a Single out of range
      {pareti + 5, "1.2,4.6,32000"},
      {pareti + 5, "1.2,4.6,-4"},
      {pareti + 2, "1,\"M\",\"P1\",\"1X\",-1,x4,0.3,1.5,-2.25,0,3.25,3.25,0.125,2"},
      {fondazioni + 1, "32000"},
      {fondazioni + 1, "-3"},
      {materiali + 1, "32000"},
      {tipi + 1, "-5"},
      {tipi + 1, "\"due\""},
  };
  for (const Caso& c : casi) {
    auto r = righe;
    r[c.riga] = c.testo;
    EXPECT_TRUE(Rifiutato(Unisci(r))) << "line " << c.riga << ": " << c.testo;
  }
  // Two floors of 20000 walls each pass the Integer but not the model.
  auto r = righe;
  // 20000 + 20000 = 40000 exceeds 32767, though each count alone does not.
  r[piani + 2] = conNumeroPareti("20000");
  std::string piano2 = righe[piani + 3];
  const std::size_t a = piano2.find(',') + 1;
  r[piani + 3] = piano2.replace(a, piano2.find(',', a) - a, "20000");
  EXPECT_TRUE(Rifiutato(Unisci(r)));
  EXPECT_TRUE(Rifiutato(""));
  EXPECT_TRUE(Rifiutato(std::string(5000, '\0')));
}

// A damaged file is said with the file, the section, the line and what stands there.
TEST_F(ProgettoFileDanneggiato, TheMessageNamesTheFileTheSectionTheLineAndWhatWasFound) {
  const std::size_t edificio = IndiceRiga(righe, "DATI EDIFICIO");
  const std::size_t fondazioni = IndiceRiga(righe, "DATI FONDAZIONI");
  const std::size_t stampa = IndiceRiga(righe, "PARAMETRI DI STAMPA");
  struct Caso {
    std::size_t riga;  // index of the line replaced
    std::string testo;
    std::string sezione;
    std::string motivo;
  };
  const Caso casi[] = {
      {edificio + 1, "-1,abc", "DATI EDIFICIO", "Tipo non corrispondente: \"abc\""},
      {fondazioni + 1, "-3", "DATI FONDAZIONI", "Indice non incluso nell'intervallo: conteggio -3"},
      {stampa + 2, "1,x", "PARAMETRI DI STAMPA", "Tipo non corrispondente: \"x\""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.testo);
    auto r = righe;
    r[c.riga] = c.testo;
    ASSERT_TRUE(Rifiutato(Unisci(r)));
    // Lines are counted from 1 in the message and from 0 in righe, hence the + 1.
    EXPECT_EQ(s().TestoMessaggio,
              file + Cr + "sezione " + c.sezione + ", riga " + std::to_string(c.riga + 1) + ": " + c.motivo);
  }
  // A file cut short says where it ended.
  ASSERT_TRUE(Rifiutato(Unisci(righe, stampa + 3)));
  EXPECT_EQ(s().TestoMessaggio, file + Cr + "sezione PARAMETRI DI STAMPA, riga " + std::to_string(stampa + 4) +
                                    ": Input oltre la fine del file");
  // The detail from the failed read is still in TestoMessaggio; the composed message puts it on a
  // new line after its general sentence.
  s().CodiceMessaggio = kCodiceFileDanneggiato;
  EXPECT_NE(ComponiMessaggio(s()).testo.find("il file potrebbe essere danneggiato." + std::string(1, Cr) + file),
            std::string::npos);
}

// A missing file is not a damaged one: its own error names it.
TEST_F(ProgettoFileDanneggiato, MissingFileIsNamedAndRefused) {
  fs::remove(file);
  Leggi(Base());
  EXPECT_EQ(s().CodiceMessaggio, ErrFileNonTrovato);
  EXPECT_NE(s().TestoMessaggio.find(file), std::string::npos) << s().TestoMessaggio;
  EXPECT_TRUE(s().modello == prima);
}

// A fault of the reader (an index it did not check) is no damaged file: it is shown with its
// text and the file, and the project in memory stays.
TEST_F(ProgettoFileDanneggiato, AnIndexErrorOfTheReaderIsShownAsAFaultNamingTheFile) {
  // Called directly with an index error, so no faulty reader is needed to reach this case.
  ErroreLetturaProgetto(s(), file, "DATI PARETI", 12, ErroreIndice("40"));
  EXPECT_EQ(s().CodiceMessaggio, kCodiceTestoErrore);
  EXPECT_NE(s().TestoMessaggio.find("Errore imprevisto nella lettura del file " + file), std::string::npos)
      << s().TestoMessaggio;
  EXPECT_NE(s().TestoMessaggio.find("Indice non incluso nell'intervallo: 40"), std::string::npos) << s().TestoMessaggio;
  // An error of another file met while reading (a library) names that file, not this one.
  ErroreLetturaProgetto(s(), file, "DATI PARETI", 12,
                        ErroreRunTime(ErrTipo, "\"x\"").NelFile(s().PercorsoFiles + "Mat-Old.std", 7));
  // NelFile had already given the error a file and a line, and these are kept, along with its own
  // number.
  EXPECT_EQ(s().CodiceMessaggio, ErrTipo);
  EXPECT_NE(s().TestoMessaggio.find(s().PercorsoFiles + "Mat-Old.std, riga 7"), std::string::npos)
      << s().TestoMessaggio;
}

// CaricaProgetto over templates and named projects.
class ProgettoCarica : public ProgettoFile {
 protected:
  // Writes the building of the kind as the template of Files.
  void ScriviModello(bool nuovo, const std::string& nome) {
    // The name is set first because both the parameter file and the project file are placed by it.
    // The comment carries the template's name, by which a test tells which one was loaded.
    s().NomeProgetto = "Modello";
    CostruisciEdificio(s(), nuovo);
    s().modello.CommentoProgetto = nome;
    ASSERT_TRUE(ScriviProgetto(s()));
    ASSERT_TRUE(CopiaFile(s().PercorsoProgetti + "Modello.rsl", s().PercorsoFiles + nome));
  }
};

TEST_F(ProgettoCarica, UnnamedProjectLoadsTheTemplateOfItsBuildingKindInAnyLetterCase) {
  ScriviModello(true, "Def-New.rsl");
  ScriviModello(false, "Def-Old.rsl");
  struct Caso {
    std::string nome;
    bool nuovo;
    std::string modello;
  };
  for (const Caso& c : {Caso{"Anonimo", true, "Def-New.rsl"}, Caso{"ANONIMO", false, "Def-Old.rsl"},
                        Caso{"aNoNiMo", true, "Def-New.rsl"}}) {
    SCOPED_TRACE(c.nome);
    AltroProgetto();
    // The kind of the building in memory selects the template, so it is set before loading.
    s().modello.Edificio.Nuovo = c.nuovo;
    s().NomeProgetto = c.nome;
    // Each of these flags starts at the opposite of what the load has to leave.
    s().ProgettoModificato = true;
    s().RisultatiStaticaNonValidi = false;
    s().RisultatiSismicaNonValidi = false;
    s().RisultatiEspertoNonValidi = false;
    // A results file beside an unnamed project must not make its results count as valid.
    ScriviByte(s().PercorsoProgetti + c.nome + ".ast", "");
    ASSERT_TRUE(CaricaProgetto(s()));
    EXPECT_EQ(s().CodiceMessaggio, 0);
    EXPECT_EQ(s().modello.CommentoProgetto, c.modello);
    EXPECT_EQ(s().modello.Edificio.Nuovo, c.nuovo);
    EXPECT_GT(s().modello.NumAllineamenti(), 0);
    EXPECT_FALSE(s().ProgettoModificato);
    EXPECT_TRUE(s().RisultatiStaticaNonValidi);
    EXPECT_TRUE(s().RisultatiSismicaNonValidi);
    EXPECT_TRUE(s().RisultatiEspertoNonValidi);
    EXPECT_EQ(s().ParametriCalcolo(2), 0.5f);
  }
}

TEST_F(ProgettoCarica, NamedProjectTakesItsResultFlagsFromTheBundlesBesideIt) {
  ScriviEdificio();
  atteso = s().modello;
  // Loading does more than reading: it works out the alignments and parses the bars of reinforced
  // walls, so the expected model goes through the same steps.
  ElaboraAllineamenti(atteso);
  // These two files make the static and the expert results valid; none is written for the seismic
  // ones, which stay invalid.
  ScriviByte(Base() + ".ast", "");
  ScriviByte(Base() + ".ase", "");
  for (Parete& p : atteso.Pareti)
    if (p.CodiceTipologia == TipoMuraturaArmata || p.CodiceTipologia == TipoSettoCA)
      LeggiArmaturaParete(p, s().ParametriCalcolo);
  AltroProgetto();
  s().ProgettoModificato = true;
  s().PosizioneAnnulla = 7;
  ASSERT_TRUE(CaricaProgetto(s()));
  EXPECT_TRUE(s().modello == atteso) << Differenze(s().modello, atteso);
  EXPECT_FALSE(s().RisultatiStaticaNonValidi);
  EXPECT_TRUE(s().RisultatiSismicaNonValidi);
  EXPECT_FALSE(s().RisultatiEspertoNonValidi);
  // Every project loaded starts its undo chain afresh with snapshot 1.
  EXPECT_EQ(s().PosizioneAnnulla, 1);
  EXPECT_EQ(s().NumSalvataggiAnnulla, 1);
  EXPECT_EQ(s().VersioneFile, VersioneCorrente);
  EXPECT_EQ(s().NomeStatoAttuale, "Stato, iniziale");
  EXPECT_TRUE(amb.ui.Eventi(EventoUI::Tipo::Messaggio).empty());
}

// A window that fails to refresh after a load does so on the new project, loaded whole: the
// failure goes on to the caller and is not reported as a failed load.
TEST_F(ProgettoCarica, ARefreshThatFailsFindsTheNewProjectLoadedWhole) {
  struct Guasto : OsservatoreProgramma {
    // The refresh comes after the model has been replaced, so the exception must not put the old
    // project back.
    void AggiornaBarreStrumenti() override { throw std::logic_error("barra degli strumenti"); }
  } guasto;
  ScriviEdificio();
  atteso = s().modello;
  ElaboraAllineamenti(atteso);
  for (Parete& p : atteso.Pareti)
    if (p.CodiceTipologia == TipoMuraturaArmata || p.CodiceTipologia == TipoSettoCA)
      LeggiArmaturaParete(p, s().ParametriCalcolo);
  AltroProgetto();
  s().ProgettoModificato = true;
  s().ImpostaOsservatore(&guasto);
  EXPECT_THROW(CaricaProgetto(s()), std::logic_error);
  s().ImpostaOsservatore(nullptr);
  EXPECT_TRUE(s().modello == atteso) << Differenze(s().modello, atteso);
  EXPECT_FALSE(s().ProgettoModificato);
  EXPECT_EQ(s().PosizioneAnnulla, 1);
  EXPECT_TRUE(amb.ui.Eventi(EventoUI::Tipo::Messaggio).empty()) << "no memory or damage message";
}

// A step of the load that fails after the file was read puts the previous project back.
TEST_F(ProgettoCarica, AFailureAfterTheFileWasReadLeavesThePreviousProject) {
  ScriviEdificio();
  AltroProgetto();
  const Modello prima = s().modello;
  const OpzioniDisegnoProgetto disegnoPrima = s().Disegno;
  // A file in place of the working folder: the parameters the load writes there cannot be read back.
  fs::remove_all(s().PercorsoServizio + "Prova");
  ScriviByte(s().PercorsoServizio + "Prova", "x");
  EXPECT_FALSE(CaricaProgetto(s()));
  EXPECT_TRUE(s().modello == prima);
  EXPECT_TRUE(s().Disegno == disegnoPrima);
  // The message names the path that could not be used, and the code left for the caller is -998,
  // not the error number itself.
  EXPECT_EQ(s().CodiceMessaggio, -998);
  const auto messaggi = amb.ui.Eventi(EventoUI::Tipo::Messaggio);
  ASSERT_EQ(messaggi.size(), 1u);
  EXPECT_NE(messaggi[0].testo.find(s().PercorsoServizio + "Prova/Pc.txt"), std::string::npos) << messaggi[0].testo;
}

TEST_F(ProgettoCarica, FailuresAreShownAndLeaveTheProjectInMemory) {
  AltroProgetto();
  const Modello prima = s().modello;
  s().NomeProgetto = "Manca";
  EXPECT_FALSE(CaricaProgetto(s()));
  EXPECT_EQ(s().UltimoCodiceMostrato, ErrFileNonTrovato);
  EXPECT_EQ(s().CodiceMessaggio, -998);
  EXPECT_TRUE(s().modello == prima);

  // Two header lines and then the end of the file. Here the code left behind stays -158, while for
  // the missing file above it is -998 once the error has been shown.
  ScriviByte(s().PercorsoProgetti + "Rotto.rsl", "Data e Ora di archiviazione: ( x )\r\nDati RSL Versione 201204\r\n");
  s().NomeProgetto = "Rotto";
  EXPECT_FALSE(CaricaProgetto(s()));
  EXPECT_EQ(s().UltimoCodiceMostrato, -158);
  EXPECT_EQ(s().CodiceMessaggio, -158);
  EXPECT_TRUE(s().modello == prima);
}

}  // namespace
}  // namespace rasolt
