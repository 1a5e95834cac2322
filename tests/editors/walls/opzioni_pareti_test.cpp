/*
 * Tests the commands that act on the current wall or its floor: strengthening of masonry,
 * improvement coefficients, heights from the floor, the switch between masonry and RC, and panels
 * with an opening. Prepara chooses a new or existing building, rebuilds grid and commands and
 * clears the last message code; a command then returns whether it changed anything, and Codice
 * tells which refusal was shown, 0 meaning none. Walls are not rebuilt by Prepara, so values set
 * earlier in a test remain. The functions behind the commands are also tested directly, without a
 * session.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "editors/walls/comandi_pareti.h"
#include "editors/walls/pannello.h"
#include "editors/walls/pareti_prova.h"
#include "editors/walls/rinforzo_muratura.h"
#include "model/messaggi.h"
#include "model/stato_finestre.h"

namespace rasolt {
namespace {

class OpzioniPareti_ : public test::ParetiProva {
 protected:
  // The building kind by test; the current wall is the rectangular pier.
  void Prepara(bool nuovo) {
    // The building kind is set before the new grid is created and shown, so the grid is built for
    // that kind.
    s().modello.Edificio.Nuovo = nuovo;
    g = std::make_unique<GrigliaPareti>(s(), nullptr);
    g->ShowPareti();
    // The commands are built over *g, so they must be renewed whenever the grid is; the earlier
    // ones would refer to a destroyed grid.
    k = std::make_unique<ComandiPareti>(*g);
    Corrente(rettangolare);
    s().ProgettoModificato = false;
    s().UltimoCodiceMostrato = 0;
  }
  // RigaCorrente counts from 1 within the floor, unlike the row from Riga, which starts at 0.
  void Corrente(int i) { s().Finestre().PosizionePareti.RigaCorrente = i - s().modello.Piani(1).PrimaParete + 1; }
  // Material 3 as a D.M. 14.1.2008 masonry with the description given.
  void MaterialeDM(const std::string& descrizione) {
    Materiale& r = s().modello.Materiali(3);
    r.Descrizione = descrizione;
    r.ResistenzaTaglio = 4;
    r.ResistenzaCompressione = 200;
    r.ResistenzaTrazione = 6;
    r.ModuloElastico = 100000;
    r.ModuloTaglio = 30000;
    P(rettangolare).Materiale = 3;
  }
  // TabC8A22.txt with every coefficient 1 except those given (switch, value) for type 5.
  void Tabella(std::vector<std::pair<int, float>> tipo5) {
    std::string t = "titolo\r\n";
    for (int tipo = 1; tipo <= 11; ++tipo) {
      for (int c = 1; c <= 7; ++c) {
        float v = 1;
        // The bound k is the switch number, 1 to 7, and hides the fixture's member k inside this
        // loop.
        for (auto [k, x] : tipo5)
          if (tipo == 5 && k == c) v = x;
        // Commas separate the seven values and CRLF closes the row, giving eleven rows below the
        // title line.
        t += std::to_string(v) + (c < 7 ? "," : "\r\n");
      }
    }
    test::ScriviByte(s().PercorsoFiles + "TabC8A22.txt", t);
  }
  int Codice() const { return amb.sessione->UltimoCodiceMostrato; }
  std::unique_ptr<ComandiPareti> k;
};

TEST_F(OpzioniPareti_, Circolare21745ValuesAndRefusals) {
  struct Caso {
    bool nuovo, intonaco;
    float tau;
    int codice;
  } casi[] = {{true, true, 10, -313}, {true, false, 5, -314}, {false, true, 20, -315},
              {false, true, 18, -315}, {false, false, 11, -316}, {false, true, 10, 0}, {false, false, 10, 0}};
  // A new building is refused whatever the shear strength. An existing one is refused once the
  // wall already has the value the command would set: 18 with plaster (-315) or 11 without (-316),
  // equality included. The two accepted cases come last, and the checks after the loop read the
  // result of the final one, without plaster.
  for (const Caso& c : casi) {
    Prepara(c.nuovo);
    P(rettangolare).ResistenzaTaglio = c.tau;
    const Parete prima = P(rettangolare);
    EXPECT_EQ(k->Circolare21745(c.intonaco), c.codice == 0);
    EXPECT_EQ(Codice(), c.codice);
    if (c.codice != 0) {
      EXPECT_EQ(P(rettangolare), prima);
      EXPECT_FALSE(s().ProgettoModificato);
    }
  }
  const Parete& p = P(rettangolare);
  EXPECT_EQ(p.ResistenzaTaglio, 11);
  // G is 1100 times the new shear strength: 1100 * 11 = 12100, and 1100 * 18 = 19800 with plaster,
  // where E is 6 times G, 118800.
  EXPECT_EQ(p.ModuloTaglio, 12100);
  EXPECT_EQ(p.Duttilita, 1.5f);
  Prepara(false);
  // The loop left 11 on the wall, so the starting strength is put back before the run with
  // plaster.
  P(rettangolare).ResistenzaTaglio = 10;
  ASSERT_TRUE(k->Circolare21745(true));
  EXPECT_EQ(p.ResistenzaTaglio, 18);
  EXPECT_EQ(p.ModuloTaglio, 19800);
  EXPECT_EQ(p.ModuloElastico, 118800);
  EXPECT_EQ(p.Duttilita, 2);
  EXPECT_EQ(p.ResistenzaCompressione, 500);
  EXPECT_EQ(p.ResistenzaTrazione, 18);
  EXPECT_TRUE(s().ProgettoModificato);
}

TEST(SommaIncrementi, IncrementsAddAndSwitchesOverride) {
  // Each coefficient counts as its excess over 1, and excesses are added, not multiplied: 1.5 and
  // 1.2 give 0.5 + 0.2 = 0.7, where a product would give 0.8. A coefficient of 0.8 therefore
  // yields -0.2.
  const CoefficientiTipo t = {1.5f, 1.5f, 1.2f, 1.3f, 0.8f, 1.7f, 2.0f};
  struct Caso {
    SceltaMiglioramenti scelte;
    float compressione, taglio, moduli;
    bool duttilita;
  } casi[] = {
      {{true, false, false, false, false, false, false}, 0.5f, 0.5f, 0.5f, false},
      {{true, false, true, false, false, false, false}, 0.7f, 0.7f, 0.5f, false},
      // Thin joints: half the increment on shear.
      {{false, true, false, false, false, false, false}, 0.5f, 0.25f, 0.5f, false},
      // Injections leave the good mortar out.
      {{true, false, false, false, false, true, false}, 0.7f, 0.7f, 0.7f, false},
      // Reinforced plaster leaves the connection out and makes the ductility 2.
      {{false, false, false, true, false, false, true}, 1.0f, 1.0f, 1.0f, true},
      // A poor core weakens.
      {{false, false, false, false, true, false, false}, -0.2f, -0.2f, -0.2f, false},
  };
  for (const Caso& c : casi) {
    const IncrementiMuratura inc = SommaIncrementi(c.scelte, t);
    EXPECT_FLOAT_EQ(inc.Compressione, c.compressione);
    EXPECT_FLOAT_EQ(inc.Taglio, c.taglio);
    EXPECT_FLOAT_EQ(inc.Moduli, c.moduli);
    EXPECT_EQ(inc.Duttilita2, c.duttilita);
  }
}

TEST(TipoMuraturaDM2008, TypeBeforeTheLevel) {
  // The description is tested in steps: without the decree suffix the code is -320, without a
  // hyphen before LC it is -321, and a type that is not two digits from 01 to 11 gives -322. So
  // "5-LC 1" fails for its single digit.
  const std::pair<const char*, TipoDM2008> casi[] = {
      {"05-LC 2 Blocchi (D.M. 14.1.2008)", {5, 0}},   {"11-LC 1 Blocchi (D.M. 14.1.2008)", {11, 0}},
      {"Mattoni pieni", {0, -320}},                    {"05 LC 2 (D.M. 14.1.2008)", {0, -321}},
      {"12-LC 1 (D.M. 14.1.2008)", {0, -322}},        {"00-LC 1 (D.M. 14.1.2008)", {0, -322}},
      {"5-LC 1 (D.M. 14.1.2008)", {0, -322}},         {"xy-LC 1 (D.M. 14.1.2008)", {0, -322}},
  };
  for (const auto& [testo, atteso] : casi) {
    const TipoDM2008 t = TipoMuraturaDM2008(testo);
    EXPECT_EQ(t.tipo, atteso.tipo) << testo;
    EXPECT_EQ(t.codice, atteso.codice) << testo;
  }
}

TEST_F(OpzioniPareti_, ApplyStartsFromTheMaterialEachTime) {
  Prepara(false);
  MaterialeDM("05-LC 2 Blocchi lapidei (D.M. 14.1.2008)");
  // Just switches 1 and 3 differ from 1, so an effect on the wall can be traced to the option set.
  Tabella({{1, 1.5f}, {3, 1.2f}});
  s().Finestre().OpzioneMaltaBuona = true;
  ASSERT_TRUE(k->ApplicaAllaParete());
  const Parete& p = P(rettangolare);
  // The material's 200 times 1.5; the other four values scale by the same factor.
  EXPECT_FLOAT_EQ(p.ResistenzaCompressione, 300);
  EXPECT_FLOAT_EQ(p.ResistenzaTaglio, 6);
  EXPECT_FLOAT_EQ(p.ResistenzaTrazione, 9);
  EXPECT_FLOAT_EQ(p.ModuloElastico, 150000);
  EXPECT_FLOAT_EQ(p.ModuloTaglio, 45000);
  EXPECT_TRUE(s().ProgettoModificato);
  s().Finestre().OpzioneRicorsi = true;
  ASSERT_TRUE(k->ApplicaAllaParete());
  // Both options together give 200 * (1 + 0.5 + 0.2) = 340. Starting from the wall's 300 instead
  // would give 510, so this shows that repeated use does not pile up. The second option leaves E
  // alone.
  EXPECT_FLOAT_EQ(p.ResistenzaCompressione, 340);
  EXPECT_FLOAT_EQ(p.ModuloElastico, 150000);
}

TEST_F(OpzioniPareti_, ApplyRefusalsLeaveTheWall) {
  struct Caso {
    bool nuovo;
    const char* descrizione;
    const char* tabella;  // nullptr: no file
    // The code expected for the row. A table holding just its title has no coefficients to read,
    // so -319 to -322 must come from checks made before the reading.
    int codice;
  } casi[] = {
      {true, "05-LC 2 (D.M. 14.1.2008)", "t\r\n", -319},
      {false, "Mattoni", "t\r\n", -320},
      {false, "05 LC 2 (D.M. 14.1.2008)", "t\r\n", -321},
      {false, "15-LC 2 (D.M. 14.1.2008)", "t\r\n", -322},
      {false, "05-LC 2 (D.M. 14.1.2008)", nullptr, -323},
  };
  for (const Caso& c : casi) {
    Prepara(c.nuovo);
    MaterialeDM(c.descrizione);
    // Removing first makes the nullptr case start without a table; removing a file that does not
    // exist is no error.
    std::filesystem::remove(s().PercorsoFiles + "TabC8A22.txt");
    if (c.tabella) test::ScriviByte(s().PercorsoFiles + "TabC8A22.txt", c.tabella);
    const Parete prima = P(rettangolare);
    EXPECT_FALSE(k->ApplicaAllaParete()) << c.descrizione;
    EXPECT_EQ(Codice(), c.codice) << c.descrizione;
    EXPECT_EQ(P(rettangolare), prima);
    EXPECT_FALSE(s().ProgettoModificato);
  }
  // A short table shows the reader's error; a wall without material does nothing, silently.
  Prepara(false);
  MaterialeDM("05-LC 2 (D.M. 14.1.2008)");
  test::ScriviByte(s().PercorsoFiles + "TabC8A22.txt", "t\r\n1.5,1.2\r\n");
  const Parete prima = P(rettangolare);
  EXPECT_FALSE(k->ApplicaAllaParete());
  EXPECT_NE(Codice(), 0);
  EXPECT_EQ(P(rettangolare), prima);
  Prepara(false);
  P(rettangolare).Materiale = 0;
  EXPECT_FALSE(k->ApplicaAllaParete());
  EXPECT_EQ(Codice(), 0);
}

TEST_F(OpzioniPareti_, ShippedTableReadsWhole) {
  // Tabella is not called here, so the table read is the one that comes with the environment's
  // folder. The range 0.5 to 3 catches a misread separator or a shifted column.
  const TabellaMiglioramenti t = LeggiTabellaMiglioramenti(s().PercorsoFiles + "TabC8A22.txt");
  for (const CoefficientiTipo& tipo : t.t)
    for (float c : tipo) EXPECT_TRUE(c >= 0.5f && c <= 3) << c;
}

TEST_F(OpzioniPareti_, HeightFromTheFloor) {
  Prepara(true);
  Piano& piano = s().modello.Piani(1);
  piano.Altezza = 3.2f;
  piano.SpessoreSolaio = 20;
  // With automatic calculation height on, HCalcolo follows the floor height in the call without
  // the slab.
  g->ImpostaHCalcoloAutomatica(true);
  ASSERT_TRUE(k->AltezzaDaPiano(false));
  const Parete& r = P(rettangolare);
  EXPECT_EQ(r.HInizio, 3.2f);
  EXPECT_EQ(r.HFine, 3.2f);
  EXPECT_EQ(r.HCalcolo, 3.2f);
  EXPECT_EQ(r.QuoteVertici(3), 3.2f);
  // Saved by value, because r refers to the live wall and would show the new height after the next
  // call.
  const float hc = r.HCalcolo;
  ASSERT_TRUE(k->AltezzaDaPiano(true));
  // The slab's 20 is divided by 100: 3.2 + 0.2 = 3.4.
  EXPECT_EQ(r.HInizio, 3.4f);
  EXPECT_EQ(r.HCalcolo, hc);  // with the slab the calculation height stays
  Corrente(esagonale);
  ASSERT_TRUE(k->AltezzaDaPiano(false));
  const Parete& e = P(esagonale);
  EXPECT_EQ(e.HFine, 3.2f);
  EXPECT_EQ(e.HCalcolo, 3.2f);
  for (float q : e.QuoteVertici) EXPECT_EQ(q, 3.2f);
}

TEST_F(OpzioniPareti_, FloorSwitchesBetweenMasonryAndRC) {
  Prepara(true);
  // The same command works both ways: the first call turns the masonry walls into RC with the
  // weight and strength of material 1, the second brings them back to masonry with material 3 and
  // its Fbk. The beam keeps its type.
  ASSERT_TRUE(k->PianoMuraturaCA());
  for (int i : {rettangolare, esagonale}) {
    EXPECT_EQ(P(i).Tipologia, "C");
    EXPECT_EQ(P(i).Materiale, 1);
    EXPECT_EQ(P(i).PesoSpecifico, 2500);
    EXPECT_EQ(P(i).ResistenzaCompressione, 250);
  }
  EXPECT_EQ(P(trave).Tipologia, "T");
  ASSERT_TRUE(k->PianoMuraturaCA());
  for (int i : {rettangolare, esagonale}) {
    EXPECT_EQ(P(i).CodiceTipologia, TipoMaschio);
    EXPECT_EQ(P(i).Materiale, 3);
    EXPECT_EQ(P(i).Fbk, 100);
  }
}

TEST_F(OpzioniPareti_, PanelWithOpeningCarriesTheCrossMember) {
  Prepara(true);
  Parete& p = P(rettangolare);
  p.Lx = 4;
  p.Ly = 0.2f;
  p.Materiale = 0;
  // Changing the sides by hand leaves the derived geometry behind, so it is recomputed before the
  // panel is built on it.
  AggiornaGeometriaParete(p, true, false, false);
  s().Finestre().TipoSezionePannello = 5;
  s().Finestre().CoeffCorrettiviRichiesti = false;
  s().Finestre().DatiPannello = Vettore<float>::Di({5, 5, 100, 100, 80, 300, 900});
  ASSERT_TRUE(k->Pannello());
  // Without material the wall became RC first: its 2500 kg/m3 weigh on the opening.
  EXPECT_EQ(p.Materiale, 1);
  EXPECT_EQ(p.CaricoGConcentrato, 800);
  EXPECT_FALSE(p.Rettangolare);
  EXPECT_TRUE(s().ProgettoModificato);

  // The stiffness corrections of a perforated wall scale both moduli.
  Prepara(true);
  P(esagonale).CodiceTipologia = TipoSettoCA;
  // The first panel is still on this wall, since Prepara does not restore walls. Sides and moduli
  // are set again and the geometry recomputed, so the second call starts from known values.
  p.Lx = 4;
  p.Ly = 0.2f;
  p.ModuloElastico = 300000;
  p.ModuloTaglio = 120000;
  AggiornaGeometriaParete(p, true, false, false);
  s().Finestre().CoeffCorrettiviRichiesti = true;
  ASSERT_TRUE(k->Pannello());
  EXPECT_NE(p.ModuloElastico, 300000);
  EXPECT_NE(p.ModuloTaglio, 120000);
  // Scaling may lower the shear modulus but must not bring it to zero or below.
  EXPECT_GT(p.ModuloTaglio, 0);
}

TEST_F(OpzioniPareti_, RefusedPanelChangesNothing) {
  Prepara(true);
  Parete& p = P(rettangolare);
  p.Lx = 5;
  p.CaricoGConcentrato = 700;
  // A wall without material is turned into RC before the panel is computed. The comparison with
  // the copy therefore also proves that a refusal undoes this step, and keeps the load of 700.
  p.Materiale = 0;
  AggiornaGeometriaParete(p, true, false, false);
  s().Finestre().TipoSezionePannello = 1;
  s().Finestre().DatiPannello(1) = 250;
  const Parete prima = p;
  EXPECT_FALSE(k->Pannello());
  EXPECT_EQ(Codice(), -318);
  EXPECT_EQ(p, prima);
  EXPECT_FALSE(s().ProgettoModificato);
  // Neither RC nor rectangular: -317; the dialog's Annulla: nothing.
  Corrente(esagonale);
  EXPECT_FALSE(k->Pannello());
  EXPECT_EQ(Codice(), -317);
  Corrente(rettangolare);
  k->DialogoPannello = [](int, int) { return false; };
  // The out-of-range 250 is replaced, so the refusal that follows comes from the dialog. The shown
  // code is still the earlier -317 and is not checked again.
  s().Finestre().DatiPannello(1) = 5;
  EXPECT_FALSE(k->Pannello());
  EXPECT_EQ(p, prima);
}

TEST(CalcolaPannello, NarrowOpeningOverflowsIntoARefusal) {
  EXPECT_FALSE(CalcolaCoefficientiPannello(800));
  EXPECT_FALSE(CalcolaCoefficientiPannello(0));
  ASSERT_TRUE(CalcolaCoefficientiPannello(5));
  Parete p;
  p.Lx = 4;
  p.Ly = 0.3f;
  p.PesoSpecifico = 2500;
  p.ModuloElastico = 300000;
  p.ModuloTaglio = 120000;
  DatiSezione d;
  d.tipo = 5;
  // Two sides of 199.9 cm in a wall of 4 m leave an opening of 0.2 cm. The computation must report
  // failure instead of returning overflowing values.
  d.dati = {5, 5, 199.9f, 199.9f, 80, 300, 900};
  EXPECT_FALSE(CalcolaPannello(p, d));
}

TEST(PoligonoSezione, VertexCountsByType) {
  // Pairs of section type and vertex count. The dimensions are the same for the five types, so the
  // count depends on the type alone.
  const std::pair<int, std::size_t> casi[] = {{1, 10}, {2, 21}, {3, 15}, {4, 15}, {5, 9}};
  for (auto [tipo, n] : casi) EXPECT_EQ(PoligonoSezione(tipo, 4, 0.3, 0.05, 0.05, 1, 1).size(), n) << tipo;
}

}  // namespace
}  // namespace rasolt
