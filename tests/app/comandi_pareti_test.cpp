// The batch verbs of the wall and vertex windows on the shipped example projects.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch.h"
#include "model/progetto_carica.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

// The result of one batch run. The -1 is a value no test expects, so a result that was never
// filled in cannot pass for a success.
struct Esito {
  int stato = -1;
  std::string uscita;
};

bool Contiene(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }

// Runs each test once per example project, calling EseguiBatch inside the test process. Every test
// has its own temporary folder, so changes last from one Esegui to the next within a test but do
// not reach another test.
class ComandiPareti : public ::testing::TestWithParam<const char*> {
 protected:
  // Replaces the answers file, opens the example named by the test parameter and runs the commands
  // on it in order. Changes reach the project file when salva is among the commands.
  Esito Esegui(const std::vector<std::string>& risposte, const std::vector<std::string>& comandi) {
    std::string r;
    for (const auto& x : risposte) r += x + "\n";
    test::ScriviByte(t / "risposte.txt", r);
    std::vector<std::string> a = {"--home", t / "Rasolt", "--answers", t / "risposte.txt", "--no-pause",
                                  std::string("Es-Progetti/") + GetParam() + ".rsl"};
    a.insert(a.end(), comandi.begin(), comandi.end());
    std::ostringstream out, err;
    Esito e;
    e.stato = EseguiBatch(a, out, err);
    // Errors are appended after normal output, so a test can look for a message without knowing
    // its stream; the order between the two streams is lost.
    e.uscita = out.str() + err.str();
    return e;
  }
  // The project as the file on disk holds it now.
  Modello Salvato() {
    ServiziUIScriptati ui;
    Sessione s(ui, PreparaCartelle(t / "Rasolt", RASOLT_SHIPPED_DATA));
    s.PercorsoProgetti = s.PercorsoProgramma + "/Es-Progetti/";
    s.NomeProgetto = GetParam();
    // A failed load marks the test as failed but does not stop it; the model is still returned.
    EXPECT_TRUE(CaricaProgetto(s));
    return s.modello;
  }
  test::CartellaTemporanea t;
};

TEST_P(ComandiPareti, TypedLengthSavedAndRefusalsLeaveTheFile) {
  // Wall 1 of floor 1 is rectangular in both examples.
  Esito e = Esegui({"piano=1 parete=1 colonna=10 valore=4.50"}, {"pareti", "salva"});
  ASSERT_EQ(e.stato, 0) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "valore accettato, la cella mostra \"4.50\"")) << e.uscita;
  const Modello m = Salvato();
  // Exact comparison is fine here, since 4.5 has an exact binary form.
  EXPECT_EQ(m.Pareti(m.Piani(1).PrimaParete).Lx, 4.5f);

  // 100 is over the limit of 99.99: the cell goes back to 4.50, and even with salva in the run the
  // project must reload equal to the one before.
  e = Esegui({"piano=1 parete=1 colonna=10 valore=100"}, {"pareti", "salva"});
  EXPECT_TRUE(Contiene(e.uscita, "valore rifiutato, la cella mostra \"4.50\"")) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "valori ammessi da 0 a 99.99")) << e.uscita;
  EXPECT_TRUE(Salvato() == m);

  e = Esegui({"piano=1 parete=99 colonna=10 valore=1"}, {"pareti"});
  EXPECT_EQ(e.stato, 1) << e.uscita;
}

TEST_P(ComandiPareti, UnifiedHeightsConfirmed) {
  // Sets the height of vertex 2 to 3.4 and has unifica=2 carry it to the others, so every height
  // of the wall must read 3.4 after the confirmation.
  const Esito e = Esegui({"piano=1 parete=1 v2h=3.4 unifica=2 esito=conferma"}, {"vertici", "salva"});
  ASSERT_EQ(e.stato, 0) << e.uscita;
  const Modello m = Salvato();
  for (float h : m.Pareti(m.Piani(1).PrimaParete).QuoteVertici) EXPECT_FLOAT_EQ(h, 3.4f);
}

TEST_P(ComandiPareti, BuildingTurnedMovedAndScaled) {
  const Modello prima = Salvato();
  Esito e = Esegui({"90"}, {"ruota-edificio", "salva"});
  ASSERT_EQ(e.stato, 0) << e.uscita;
  const Modello m = Salvato();
  ASSERT_EQ(m.NumPareti(), prima.NumPareti());
  for (int i = 1; i <= m.NumPareti(); ++i) {
    SCOPED_TRACE(i);
    // A quarter turn anticlockwise about the origin takes (x, y) to (-y, x): a wall at (3, 2) ends
    // at (-2, 3). The tolerance allows for rounding in the sine and cosine and in the saved text.
    EXPECT_NEAR(m.Pareti(i).Xg, -prima.Pareti(i).Yg, 1e-3);
    EXPECT_NEAR(m.Pareti(i).Yg, prima.Pareti(i).Xg, 1e-3);
  }

  // The comma separates the two shifts and the point is the decimal sign: 1.5 along x, -2 along y.
  // One is checked on a foundation and the other on a wall, as both must move.
  e = Esegui({"1.5,-2"}, {"sposta-edificio", "salva"});
  ASSERT_EQ(e.stato, 0) << e.uscita;
  const Modello spostato = Salvato();
  EXPECT_NEAR(spostato.Fondazioni(1).Xg, m.Fondazioni(1).Xg + 1.5, 1e-4);
  EXPECT_NEAR(spostato.Pareti(1).Yg, m.Pareti(1).Yg - 2, 1e-4);

  // A factor that would overflow the coordinates is refused and the file stays as it was.
  e = Esegui({"1E-40"}, {"scala-edificio"});
  EXPECT_EQ(e.stato, 1) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "Comando SCALA non eseguito")) << e.uscita;
  EXPECT_TRUE(Salvato() == spostato);
  e = Esegui({"0.5"}, {"scala-edificio", "salva"});
  ASSERT_EQ(e.stato, 0) << e.uscita;
  EXPECT_NEAR(Salvato().Pareti(1).Lx, spostato.Pareti(1).Lx * 2, 1e-4);
}

TEST_P(ComandiPareti, FoundationsFromWallsAndSlabTypeLibraries) {
  Esito e = Esegui({"singole"}, {"fondazioni-da-pareti", "salva"});
  ASSERT_EQ(e.stato, 0) << e.uscita;
  const Modello m = Salvato();
  // Number of the foundation expected next. Foundations must follow the order of floors and walls,
  // one for each wall flagged ConFondazione, with no gaps and, by the final check, none left over.
  int conta = 0;
  for (int s = 1; s <= m.NumPiani(); ++s)
    for (int i = m.Piani(s).PrimaParete; i <= m.Piani(s).UltimaParete; ++i) {
      if (!m.Pareti(i).ConFondazione) continue;
      ++conta;
      ASSERT_LE(conta, m.NumFondazioni());
      const Fondazione& f = m.Fondazioni(conta);
      const std::string tipo(1, m.Pareti(i).Tipologia.empty() ? ' ' : m.Pareti(i).Tipologia[0]);
      // The label joins the first letter of the wall's type, or a blank if it has none, the wall's
      // number within its floor and the floor: type M, third wall of floor 2, gives "M.3.2".
      EXPECT_EQ(f.Sigla, tipo + "." + std::to_string(i - m.Piani(s).PrimaParete + 1) + "." + std::to_string(s));
      EXPECT_EQ(f.Xg, m.Pareti(i).Xg);
    }
  EXPECT_EQ(conta, m.NumFondazioni());

  e = Esegui({"continue"}, {"fondazioni-da-pareti"});
  EXPECT_EQ(e.stato, 0) << e.uscita;
  e = Esegui({"storte"}, {"fondazioni-da-pareti"});
  EXPECT_EQ(e.stato, 1) << e.uscita;

  e = Esegui({"standard"}, {"tabella-solai", "salva"});
  ASSERT_EQ(e.stato, 0) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "Tabella Solai (18)")) << e.uscita;
  EXPECT_EQ(Salvato().NumTipiSolaio(), 18);
  // Stores the table just saved as the user's library, which the next run reads back. That run
  // does not save, so the count it prints is compared with the project still on disk.
  e = Esegui({"salva-utente"}, {"tabella-solai"});
  ASSERT_EQ(e.stato, 0) << e.uscita;
  e = Esegui({"utente"}, {"tabella-solai"});
  ASSERT_EQ(e.stato, 0) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "Tabella Solai (" + std::to_string(Salvato().NumTipiSolaio()) + ")")) << e.uscita;
}

TEST_P(ComandiPareti, FoundationTypedCommands) {
  const Modello prima = Salvato();
  // The three answers are the foundation's number, the command word and its argument. In ",0.25"
  // nothing stands before the comma, so only y moves.
  Esito e = Esegui({"1", "sposta", ",0.25"}, {"fondazioni-comando", "salva"});
  ASSERT_EQ(e.stato, 0) << e.uscita;
  EXPECT_NEAR(Salvato().Fondazioni(1).Yg, prima.Fondazioni(1).Yg + 0.25, 1e-5);
  const Modello spostato = Salvato();

  // A text without its comma is refused and the file stays as it was; so is an unknown word.
  e = Esegui({"1", "SPOSTA", "0.40"}, {"fondazioni-comando"});
  EXPECT_EQ(e.stato, 1) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "Comando SPOSTA non eseguito")) << e.uscita;
  EXPECT_TRUE(Salvato() == spostato);
  e = Esegui({"1", "VOLA", "1"}, {"fondazioni-comando"});
  EXPECT_EQ(e.stato, 1) << e.uscita;

  e = Esegui({"1", "CERCHIO", "0.30"}, {"fondazioni-comando", "salva"});
  ASSERT_EQ(e.stato, 0) << e.uscita;
  // The circle is stored as a polygon of 12 vertices.
  EXPECT_EQ(Salvato().Fondazioni(1).NumVertici, 12);
  EXPECT_EQ(Salvato().Fondazioni(1).Tipologia, "P");
}

TEST_P(ComandiPareti, MaterialsTableLibraries) {
  const bool nuovo = Salvato().Edificio.Nuovo;
  // Must come before the "utente" run below, which needs a user library to read.
  Esito e = Esegui({"salva-utente"}, {"tabella-materiali"});
  ASSERT_EQ(e.stato, 0) << e.uscita;
  e = Esegui({"standard"}, {"tabella-materiali", "salva"});
  ASSERT_EQ(e.stato, 0) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "Tabella Materiali (" + std::to_string(Salvato().NumMateriali()) + ")")) << e.uscita;
  e = Esegui({"utente"}, {"tabella-materiali"});
  ASSERT_EQ(e.stato, 0) << e.uscita;
  // The D.M. 14.1.2008 materials belong to existing buildings: -10 for a new one.
  if (nuovo) {
    e = Esegui({"dm2008"}, {"tabella-materiali"});
    EXPECT_EQ(e.stato, 1) << e.uscita;
  }
  e = Esegui({"tutte"}, {"tabella-materiali"});
  EXPECT_EQ(e.stato, 1) << e.uscita;
}

TEST_P(ComandiPareti, WallOptionsSaved) {
  const Modello prima = Salvato();
  // The first rectangular wall of floor 1 longer than 2.5 m takes the panel.
  int lunga = 0;
  // Keeps the wall's number within the floor, counted from 1 as the answers want it; 0 means none
  // found yet and keeps the loop going. A length over 2.5 m leaves more than 0.5 m between two
  // piers of 1 m.
  for (int k = prima.Piani(1).PrimaParete; k <= prima.Piani(1).UltimaParete && lunga == 0; ++k) {
    const Parete& w = prima.Pareti(k);
    if (w.Rettangolare && std::max(w.Lx, w.Ly) > 2.5f) lunga = k - prima.Piani(1).PrimaParete + 1;
  }
  if (prima.Edificio.Nuovo) {
    // The Circolare 21745/1981 and D.M. 14.1.2008 values belong to existing buildings.
    for (const char* comando : {"intonaco", "iniezioni", "applica"}) {
      Esito e = Esegui({std::string("piano=1 parete=1 comando=") + comando}, {"opzioni-parete"});
      EXPECT_EQ(e.stato, 1) << e.uscita;
    }
    EXPECT_TRUE(Salvato() == prima);
  } else {
    // A D.M. 14.1.2008 material on wall 1, good mortar applied: strengths and moduli x 1.5.
    const int dm = prima.NumMateriali() + 17;  // "06-LC 2" of the shipped file, good mortar 1.5
    // The order matters: the materials must be in the table before column 19 can assign one to the
    // wall, and the mortar coefficient is applied to the assigned material.
    Esito e = Esegui({"dm2008", "piano=1 parete=1 colonna=19 valore=" + std::to_string(dm),
                      "piano=1 parete=1 comando=applica malta=-1"},
                     {"tabella-materiali", "pareti", "opzioni-parete", "salva"});
    ASSERT_EQ(e.stato, 0) << e.uscita;
    Modello m = Salvato();
    const Materiale& r = m.Materiali(dm);
    ASSERT_NE(r.Descrizione.find("06-LC 2"), std::string::npos) << r.Descrizione;
    const Parete& p = m.Pareti(m.Piani(1).PrimaParete);
    EXPECT_FLOAT_EQ(p.ResistenzaTaglio, r.ResistenzaTaglio * 1.5f);
    EXPECT_FLOAT_EQ(p.ModuloElastico, r.ModuloElastico * 1.5f);
    // Reinforced plaster of the Circolare on top; refused on the second run (-315).
    e = Esegui({"piano=1 parete=1 comando=intonaco"}, {"opzioni-parete", "salva"});
    ASSERT_EQ(e.stato, 0) << e.uscita;
    EXPECT_TRUE(Contiene(e.uscita, "Tau 18, G 19800, E 118800, Dutt. 2, S,k 500, S,tr 18")) << e.uscita;
    // The second time there is nothing to gain: a notice, and the batch goes on.
    e = Esegui({"piano=1 parete=1 comando=intonaco"}, {"opzioni-parete"});
    EXPECT_EQ(e.stato, 0) << e.uscita;
    EXPECT_TRUE(Contiene(e.uscita, "raggiunge già")) << e.uscita;
    e = Esegui({"piano=1 parete=1 comando=tiranti"}, {"opzioni-parete"});
    EXPECT_TRUE(Contiene(e.uscita, "TIRANTI.rtf")) << e.uscita;
  }
  // The panel: a section of two solid piers 1 m wide over a 0.8 m cross member.
  ASSERT_GT(lunga, 0);
  // Widths and height are typed in centimetres: 100 is the 1 m pier and 80 the 0.8 m cross member.
  Esito e = Esegui({"piano=1 parete=" + std::to_string(lunga) + " tipo=5 b1=100 b2=100 ht=80 coefficienti=0"},
                   {"pannello", "salva"});
  ASSERT_EQ(e.stato, 0) << e.uscita;
  Modello m = Salvato();
  const Parete& p = m.Pareti(m.Piani(1).PrimaParete + lunga - 1);
  EXPECT_GT(p.NumVertici, 4);
  // Weight of the cross member over the opening: height 0.8, times thickness, times the length
  // less the two piers, times the unit weight. A wall 4.5 long and 0.3 thick at 1800 gives 0.8 *
  // 0.3 * 2.5 * 1800 = 1080.
  EXPECT_EQ(p.CaricoGConcentrato,
            std::lround(0.8 * std::min(p.Lx, p.Ly) * (std::max(p.Lx, p.Ly) - 2) * p.PesoSpecifico));
  // Hollow walls thicker than the wall: -318, the file as it was.
  e = Esegui({"piano=1 parete=" + std::to_string(lunga) + " tipo=1 s1=5000 s2=5"}, {"pannello"});
  EXPECT_EQ(e.stato, 1) << e.uscita;
  EXPECT_TRUE(Salvato() == m);
}

TEST_P(ComandiPareti, ReinforcementsAndInterventionsSaved) {
  const Modello prima = Salvato();
  int numero = 0;
  for (int k = prima.Piani(1).PrimaParete; k <= prima.Piani(1).UltimaParete && numero == 0; ++k)
    if (prima.Pareti(k).CodiceTipologia == TipoMaschio) numero = k - prima.Piani(1).PrimaParete + 1;
  ASSERT_GT(numero, 0);
  // Position in the whole model, which the tables of reinforcements and interventions share with
  // the walls; numero counts within the floor only.
  const int i = prima.Piani(1).PrimaParete + numero - 1;
  const std::string parete = "piano=1 parete=" + std::to_string(numero);
  // A spacing kept with OK, then one left with Chiudi.
  Esito e = Esegui({parete + " colonna=6 valore=50"}, {"rinforzi-pareti", "salva"});
  ASSERT_EQ(e.stato, 0) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "valore accettato")) << e.uscita;
  // Leaving with chiudi drops the 40, so the salva that follows must still write the 50 of the run
  // before.
  e = Esegui({parete + " colonna=6 valore=40 esito=chiudi"}, {"rinforzi-pareti", "salva"});
  ASSERT_EQ(e.stato, 0) << e.uscita;
  Modello m = Salvato();
  EXPECT_EQ(m.Rinforzi(i).Passo, 50);
  EXPECT_GT(m.Rinforzi(i).NumeroRinforzi, 0);
  // The proposals need current seismic results (-78).
  e = Esegui({parete + " colonna=19 valore=20"}, {"interventi-pareti"});
  EXPECT_EQ(e.stato, 1) << e.uscita;
  if (prima.Edificio.Nuovo) return;
  // Sismica runs first in the same batch to provide the results that interventi-pareti needs; the
  // single answer goes to the latter.
  e = Esegui({parete + " colonna=19 valore=20"}, {"sismica", "interventi-pareti", "salva"});
  ASSERT_EQ(e.stato, 0) << e.uscita;
  EXPECT_EQ(Salvato().Interventi(i).AzioneOrtogonale, 20);
}

// Casa-Nuova is the new building and Casa-Esistente the existing one, so the two together cover
// both branches on Edificio.Nuovo.
INSTANTIATE_TEST_SUITE_P(Esempi, ComandiPareti, ::testing::Values("Casa-Nuova", "Casa-Esistente"));

}  // namespace
}  // namespace rasolt
