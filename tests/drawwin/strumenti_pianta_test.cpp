// The plan window's mouse tools on a recording picture: the view they leave, the status texts,
// the model changes.
#include "drawwin/strumenti_pianta.h"

#include <gtest/gtest.h>

#include <set>

#include "drawing/aggiornamento.h"
#include "drawing/disegno_prova.h"
#include "model/finestre.h"
#include "model/stato_finestre.h"

namespace rasolt::test {
namespace {

// What the tools asked of the window.
struct AmbienteProva : AmbienteStrumenti {
  std::set<int> aperte;
  std::vector<int> griglie;
  std::string solai;
  std::string coordinate;
  std::string cursore;
  int ridisegniPianta = 0;
  bool FinestraAperta(int n) const override { return aperte.count(n) > 0; }
  void RicostruisciGriglia(int n) override { griglie.push_back(n); }
  void AggiornaGrigliaSolai(const std::string& t) override { solai = t; }
  void Coordinate(const std::string& t, bool) override { coordinate = t; }
  void Cursore(const std::string& f) override { cursore = f; }
  void SegnaVertice(Sessione& s, StatoDisegno& d, const Punto* vertice) override {
    ++ridisegniPianta;
    AmbienteStrumenti::SegnaVertice(s, d, vertice);
  }
};

class StrumentiPiantaTest : public ProvaDisegno {
 protected:
  AmbienteProva a;
  StrumentiPianta t{s, d, a};

  // The plan of floor `piano` drawn in the 2D window, the tools from scratch.
  void Disegna(int16_t piano = 1, int16_t tipo = 41) {
    s.PianoGrafica2D = piano;
    s.Disegno.TipoDisegno2D = tipo;
    d.FinestraGraficaAttiva = kFinestra2D;
    d.RiadattaVista = true;
    AggiornaVista(s, d);
    ASSERT_GT(d.ScalaCorrente, 0);
  }
  // A pointer event at a model point (m).
  EventoPuntatore M(float x, float y, int pulsante = 1) const {
    return {x * d.ScalaCorrente, y * d.ScalaCorrente, pulsante, 0};
  }
  EventoPuntatore P(float x, float y, int pulsante = 1) const { return {x, y, pulsante, 0}; }
  // A drag from a to b with the button.
  void Trascina(const EventoPuntatore& a, const EventoPuntatore& b) {
    t.Premuto(a);
    t.Mosso(b);
    t.Rilasciato(b);
  }
  std::string UltimoStato() {
    const auto e = t_ui().Eventi(EventoUI::Tipo::BarraDiStato);
    return e.empty() ? "" : e.back().testo;
  }
  ServiziUIScriptati& t_ui() { return ProvaDisegno::t.ui(); }
};

TEST_F(StrumentiPiantaTest, CoordinateConGrigliaELimiti) {
  Disegna();
  s.Disegno.OpzioniDisegno(29) = true;
  s.Disegno.PassoGriglia = 50;
  d.MostraCoordinate = true;
  d.DisegnaVertici = false;
  // 1.25 m is half-way between two 50 cm nodes: the even count, 1.000.
  t.Mosso(M(1.25f, 0.75f));
  EXPECT_EQ(a.coordinate, " X =   1.000 - Y =   1.000");
  s.Disegno.OpzioniDisegno(29) = false;
  t.Mosso(M(-2500, 1));
  EXPECT_NE(a.coordinate.find("-999.999"), std::string::npos) << a.coordinate;
  EXPECT_EQ(a.cursore, "ZoomF.cur");
}

TEST_F(StrumentiPiantaTest, FinestraDiZoom) {
  struct Caso {
    float frazioneX, frazioneY, fattore;
  };
  const Caso casi[] = {{1.0f / 40, 1.0f / 20, 20}, {1.0f / 40, 1.0f / 40, 1}, {0, 1.0f / 20, 1}};
  for (const Caso& c : casi) {
    Disegna();
    ASSERT_TRUE(t.Attiva(StrumentiPianta::Strumento::ZoomFinestra));
    const float larghezza = d.DimensioniUtili.X + 2 * d.AreaDisegno.MargineX;
    const float altezza = d.DimensioniUtili.Y + 2 * d.AreaDisegno.MargineY;
    const float scala = d.ScalaCorrente;
    const float x = ProvaDisegno::t.p2.ScaleLeft() + larghezza / 2, y = ProvaDisegno::t.p2.ScaleTop() - altezza / 2;
    Trascina(P(x, y), P(x + larghezza * c.frazioneX, y - altezza * c.frazioneY));
    EXPECT_FLOAT_EQ(d.ScalaCorrente / scala, c.fattore) << c.frazioneX << " " << c.frazioneY;
    EXPECT_EQ(d.Finestra2D.Ottimizzato, c.fattore == 1);
    EXPECT_FALSE(t.Tracciamento());
  }
}

TEST_F(StrumentiPiantaTest, PanEDistanzaOrtogonali) {
  Disegna();
  SuperficieDisegno& p = ProvaDisegno::t.p2;
  t.Attiva(StrumentiPianta::Strumento::PanOrtogonale);
  const float sinistra = p.ScaleLeft(), alto = p.ScaleTop();
  Trascina(M(1, 1), M(2, 2));  // |dx| = |dy|: along x
  // The plan keeps its scale in whole units: within one unit.
  EXPECT_NEAR(p.ScaleLeft() - sinistra, -d.ScalaCorrente, 1);
  EXPECT_FLOAT_EQ(p.ScaleTop(), alto);

  Disegna();
  t.Attiva(StrumentiPianta::Strumento::DistanzaPunti);
  ASSERT_TRUE(d.DistanzaOrtogonale);
  Trascina(M(1, 1), M(3, 3));
  EXPECT_EQ(UltimoStato().rfind("Distanza (m) fra i punti (1.000,1.000),(3.000,1.000) = 2.000 - Alfa = 0.00°", 0), 0u)
      << UltimoStato();
  EXPECT_FLOAT_EQ(d.LunghezzaUltimaDistanza, 2);
  EXPECT_EQ(d.FineUltimaDistanza, (Punto{3, 1}));
}

TEST_F(StrumentiPiantaTest, DistanzaFraBaricentriAlPiano2) {
  AggiungiParete(s.modello, 2, {"Y1", 0, 2, 0.3f, 4});
  AggiungiParete(s.modello, 2, {"Y2", 5, 2, 0.3f, 4});
  Disegna(2);
  t.Attiva(StrumentiPianta::Strumento::DistanzaBaricentri);
  d.DistanzaOrtogonale = false;
  Trascina(M(0.2f, 1.8f), M(4.9f, 2.1f));
  const std::string stato = UltimoStato();
  EXPECT_NE(stato.find("= 5.000 - Alfa = 0.00° - DX = 5.000 - DY = 0.000"), std::string::npos) << stato;
  EXPECT_EQ(stato.substr(stato.size() - 30), " [ Pareti: 1 - 2 , piano 2° ]") << stato;
}

TEST_F(StrumentiPiantaTest, AreaPoligonaleEPoligonoCorto) {
  Disegna();
  t.Attiva(StrumentiPianta::Strumento::Area);
  d.SezioneRettangolare = false;
  d.SezionePoligonale = true;
  // Three vertices and the right button: dropped.
  for (auto [x, y] : {std::pair{0.f, 0.f}, {2, 0}, {2, 1}}) t.Premuto(M(x, y));
  t_ui().AzzeraEventi();
  t.Premuto(M(0, 1, 2));
  EXPECT_EQ(t.NumVerticiInseriti(), 0);
  EXPECT_FALSE(t.Tracciamento());
  EXPECT_TRUE(t_ui().Eventi(EventoUI::Tipo::BarraDiStato).empty());
  // Counter-clockwise 2 × 1 m on a 3 m floor: the area and volume without sign.
  for (auto [x, y] : {std::pair{0.f, 0.f}, {2, 0}, {2, 1}, {0, 1}}) t.Premuto(M(x, y));
  EXPECT_EQ(t.NumVerticiInseriti(), 4);
  t.Premuto(M(0, 1, 2));
  EXPECT_EQ(UltimoStato(), "Area poligonale (m^2) = 2.0000 - Volume (Area x H piano) (m^3) = 6.00");
}

TEST_F(StrumentiPiantaTest, SelezioneSingolaEFinestra) {
  Disegna();
  ASSERT_TRUE(t.Attiva(StrumentiPianta::Strumento::SelezionaSingola));
  t.Premuto(M(2, 1));
  t.Premuto(M(2.1f, 1));
  EXPECT_TRUE(s.modello.Pareti(1).Selezionato);
  EXPECT_FALSE(s.modello.Pareti(2).Selezionato);
  t.Attiva(StrumentiPianta::Strumento::SelezionaFinestra);
  Trascina(M(5, 0), M(7, 2));
  EXPECT_TRUE(s.modello.Pareti(1).Selezionato);
  EXPECT_TRUE(s.modello.Pareti(2).Selezionato);
  // Refused on a curve: the tool that was on stays.
  s.Disegno.TipoDisegno2D = 28;
  EXPECT_FALSE(t.Attiva(StrumentiPianta::Strumento::SelezionaSingola));
  EXPECT_EQ(s.UltimoCodiceMostrato, -206);
  EXPECT_TRUE(d.SelezioneFinestra);
}

TEST_F(StrumentiPiantaTest, PanTempoRealeColTastoCentrale) {
  Disegna();
  t.Attiva(StrumentiPianta::Strumento::DistanzaPunti);
  SuperficieDisegno& p = ProvaDisegno::t.p2;
  const float sinistra = p.ScaleLeft();
  t.Premuto(M(1, 1, 4));
  EXPECT_TRUE(d.PanTempoReale2D);
  EXPECT_FALSE(d.MisuraDistanza);
  t.Mosso(M(0.5f, 1, 4));
  EXPECT_NEAR(p.ScaleLeft() - sinistra, 0.5f * d.ScalaCorrente, 1);
  t.Rilasciato(M(1, 1, 4));
  EXPECT_FALSE(d.PanTempoReale2D);
  EXPECT_TRUE(d.MisuraDistanza && d.DistanzaFraPunti);
}

TEST_F(StrumentiPiantaTest, SezioneDellaStrisciaFraVerticiDiDuePareti) {
  Modello& m = s.modello;
  // Walls 1 and 2 of the fixture on 1X; a strip as wall 3 of the floor, then the picked rectangle
  // from a vertex of wall 1 to one of wall 4 (on 1X too).
  for (int w = 1; w <= 2; ++w) m.Pareti(w).Allineamento = "1X";
  AggiungiParete(m, 1, {"2Y", 4, 4, 1, 0.3f, 0, "S"});
  AggiungiParete(m, 1, {"1X", 9, 1, 2, 0.3f});
  Disegna(1, 41);
  a.aperte = {FinPareti};
  s.PianoPareti = 1;
  s.Finestre().PosizionePareti.RigaCorrente = 3;
  t.Attiva(StrumentiPianta::Strumento::Sezione);
  d.InserisciFraVertici = true;
  d.InserisciFraPunti = false;
  Trascina(M(4.05f, 1.2f), M(7.95f, 0.8f));
  const Parete& w = m.Pareti(3);
  EXPECT_EQ(w.Allineamento, "1X");
  EXPECT_EQ(w.Tipologia, "S1/4");
  EXPECT_FLOAT_EQ(w.Xg, 6);
  EXPECT_FLOAT_EQ(w.Lx, 4);
  EXPECT_EQ(a.griglie, std::vector<int>{FinPareti});
  // With the walls window closed a pick changes nothing.
  a.aperte.clear();
  t.Attiva(StrumentiPianta::Strumento::Sezione);
  Trascina(M(0, 0), M(1, 1));
  EXPECT_FLOAT_EQ(m.Pareti(3).Xg, 6);
}

class SolaioDaPareti : public StrumentiPiantaTest {
 protected:
  void SetUp() override {
    Modello& m = s.modello;
    m.Pareti(1).Allineamento = "X1";
    m.Pareti(2).Allineamento = "Y1";
    AggiungiParete(m, 1, {"X1", 2, 5, 4, 0.3f});
    AggiungiParete(m, 1, {"Y2", 9, 3, 0.3f, 4});
    AggiungiParete(m, 1, {"B", 12, 3, 0.3f, 1});
    Disegna(1, 41);
    a.aperte = {FinSolai};
    s.PianoSolai = 1;
    s.Finestre().PosizioneSolai.RigaCorrente = 1;
    Solaio().Maglia = "vecchia";
  }
  rasolt::Solaio& Solaio() { return s.modello.Solai(s.modello.Piani(1).PrimoSolaio); }
  // Picks the walls by their centroids.
  void Scegli(std::initializer_list<int> pareti) {
    for (int w : pareti) t.Premuto(M(s.modello.Pareti(w).Xg, s.modello.Pareti(w).Yg));
  }
};

TEST_F(SolaioDaPareti, Maglie) {
  struct Caso {
    std::vector<int> pareti;
    std::string maglia;
    int16_t codice;
  };
  // Walls: 1 X1, 2 Y1, 3 X1, 4 Y2, 5 without a direction.
  const Caso casi[] = {
      {{1, 2, 3, 4, 1}, "X1 Y1 X1 Y2", 0},
      {{1, 3, 2}, "vecchia", -225},
      {{1, 2}, "vecchia", -224},
      {{1, 2, 5}, "vecchia", -223},
  };
  for (const Caso& c : casi) {
    Solaio().Maglia = "vecchia";
    s.UltimoCodiceMostrato = 0;
    s.RisultatiStaticaNonValidi = s.RisultatiSismicaNonValidi = s.RisultatiEspertoNonValidi = false;
    t.InizioSolaio();
    ASSERT_TRUE(d.InserimentoSolaio);
    for (int w : c.pareti) Scegli({w});
    t.FineSolaio();
    EXPECT_EQ(Solaio().Maglia, c.maglia);
    EXPECT_EQ(s.UltimoCodiceMostrato, c.codice);
    EXPECT_EQ(a.solai, c.maglia);
    EXPECT_TRUE(d.InserimentoSolaio);
    // A new mesh carries the slab's load elsewhere: every result is out of date; a refusal keeps them.
    const bool cambiata = c.codice == 0;
    EXPECT_EQ(s.RisultatiStaticaNonValidi, cambiata);
    EXPECT_EQ(s.RisultatiSismicaNonValidi, cambiata);
    EXPECT_EQ(s.RisultatiEspertoNonValidi, cambiata);
  }
}

TEST_F(SolaioDaPareti, UnaSecondaFineNonLeggeINomiComeNumeri) {
  t.InizioSolaio();
  Scegli({1, 2, 3, 4});
  t.FineSolaio();
  ASSERT_EQ(Solaio().Maglia, "X1 Y1 X1 Y2");
  // "X1 Y1 X1 Y2" holds no element number: the list has none of its own.
  t.FineSolaio();
  EXPECT_EQ(s.UltimoCodiceMostrato, -224);
  EXPECT_EQ(Solaio().Maglia, "X1 Y1 X1 Y2");
  Scegli({2, 4, 3});
  EXPECT_EQ(t.ElementiSolaio(), "X1 Y1 X1 Y2 2 4 3 ");
  s.UltimoCodiceMostrato = 0;
  t.FineSolaio();
  EXPECT_EQ(s.UltimoCodiceMostrato, 0);
  EXPECT_EQ(Solaio().Maglia, "Y1 Y2 X1");
}

TEST_F(SolaioDaPareti, Rifiuti) {
  s.Disegno.TipoDisegno2D = 15;
  t.InizioSolaio();
  EXPECT_EQ(s.UltimoCodiceMostrato, -216);
  s.Disegno.TipoDisegno2D = 41;
  a.aperte.clear();
  t.InizioSolaio();
  EXPECT_EQ(s.UltimoCodiceMostrato, -212);
  a.aperte = {FinSolai};
  s.PianoSolai = 0;
  t.InizioSolaio();
  EXPECT_EQ(s.UltimoCodiceMostrato, -213);
  s.PianoSolai = 1;
  t.FineSolaio();
  EXPECT_EQ(s.UltimoCodiceMostrato, -214);
  EXPECT_FALSE(d.InserimentoSolaio);
}

TEST_F(StrumentiPiantaTest, LaDisattivazioneChiudeGliStrumentiAPiuClic) {
  Disegna();
  t.Attiva(StrumentiPianta::Strumento::Area);
  d.SezionePoligonale = true;
  d.SezioneRettangolare = false;
  t.Premuto(M(0, 0));
  t.Premuto(M(1, 0));
  t.Termina();
  EXPECT_FALSE(d.MisuraArea);
  EXPECT_FALSE(t.Tracciamento());
  EXPECT_EQ(t.NumVerticiInseriti(), 0);
}

// The 3D window's tools: the zoom box (refused only when too small), the pans and the middle
// button's real-time pan, without status texts, coordinates or measures.
TEST_F(StrumentiPiantaTest, StrumentiDellaVista3D) {
  StrumentiPianta t3{s, d, a, kFinestra3D};
  const auto trascina = [&t3](const EventoPuntatore& da, const EventoPuntatore& a3) {
    t3.Premuto(da);
    t3.Mosso(a3);
    t3.Rilasciato(a3);
  };
  const auto disegna = [&] {
    s.PianoGrafica3D = 1;
    s.Disegno.TipoDisegno3D = 41;
    d.FinestraGraficaAttiva = kFinestra3D;
    d.RiadattaVista = true;
    AggiornaVista(s, d);
    ASSERT_GT(d.ScalaCorrente, 0);
  };
  disegna();
  const std::size_t stati = t_ui().Eventi(EventoUI::Tipo::BarraDiStato).size();
  EXPECT_FALSE(t3.Attiva(StrumentiPianta::Strumento::DistanzaPunti));
  ASSERT_TRUE(t3.Attiva(StrumentiPianta::Strumento::ZoomFinestra));
  EXPECT_TRUE(d.ZoomFinestra3D);
  SuperficieDisegno& p = ProvaDisegno::t.p3;
  const float larghezza = d.DimensioniUtili.X + 2 * d.AreaDisegno.MargineX;
  const float altezza = d.DimensioniUtili.Y + 2 * d.AreaDisegno.MargineY;
  struct Caso {
    float frazioneX, frazioneY, fattore;
  };
  // 1/40 × 1/20 zooms by 20; 1/40 × 1/40 (both factors above 30) is ignored.
  for (const Caso& c : {Caso{1.0f / 40, 1.0f / 20, 20}, Caso{1.0f / 40, 1.0f / 40, 1}}) {
    disegna();
    const float scala = d.ScalaCorrente;
    const float x = p.ScaleLeft() + larghezza / 2, y = p.ScaleTop() - altezza / 2;
    trascina(P(x, y), P(x + larghezza * c.frazioneX, y - altezza * c.frazioneY));
    EXPECT_FLOAT_EQ(d.ScalaCorrente / scala, c.fattore);
    EXPECT_EQ(d.Finestra3D.Ottimizzato, c.fattore == 1);
    EXPECT_FALSE(t3.Tracciamento());
  }
  disegna();
  t3.Attiva(StrumentiPianta::Strumento::Pan);
  const float sinistra = p.ScaleLeft();
  trascina(M(1, 1), M(2, 1));
  EXPECT_NEAR(p.ScaleLeft() - sinistra, -d.ScalaCorrente, 1);
  EXPECT_FALSE(d.Finestra3D.Ottimizzato);
  // The middle button pans while held, then the pan tool is back.
  t3.Premuto(M(1, 1, 4));
  EXPECT_TRUE(d.PanTempoReale3D);
  EXPECT_FALSE(d.PanSpostamento3D);
  t3.Rilasciato(M(1, 1, 4));
  EXPECT_FALSE(d.PanTempoReale3D);
  EXPECT_TRUE(d.PanSpostamento3D);
  EXPECT_EQ(t_ui().Eventi(EventoUI::Tipo::BarraDiStato).size(), stati);
  EXPECT_EQ(a.coordinate, "");
}

}  // namespace
}  // namespace rasolt::test
