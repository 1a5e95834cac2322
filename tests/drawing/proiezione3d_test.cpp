#include "drawing/proiezione3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "drawing/disegno_prova.h"
#include "model/edificio_prova.h"
#include "model/geometria.h"

namespace rasolt::test {
namespace {

class Proiezione3D : public ProvaDisegno {
 protected:
  void Vista(float gradi, float altezza, float distanza, int16_t prospettiva, Punto3D mira = {}) {
    d.AngoloVista3D = static_cast<float>(ConvertiInRadianti(gradi));
    d.AltezzaVista3D = altezza;
    d.DistanzaVista3D = distanza;
    d.Prospettiva3D = prospettiva;
    d.PuntoMira3D = mira;
    CalcolaPuntoDiVista(d);
  }
  Parete& Muro(int w) { return s.modello.Pareti(w); }
};

TEST_F(Proiezione3D, PuntiProiettati) {
  struct Caso {
    float gradi;
    int16_t prospettiva;
    Punto3D mira, punto;
    float x, y;
  };
  const Caso casi[] = {
      {315, 0, {3, 4, 5}, {3, 4, 5}, 0, 0},
      {315, 1, {3, 4, 5}, {3, 4, 5}, 0, 0},
      {315, 0, {0, 0, 0}, {0, 0, 10}, 0, 10},
      {0, 1, {1, 2, 3}, {11, 2, 3}, 0, -5.556f},
      // Sideways at angle 0: w = dy; axonometry drops 0.5 m per metre of depth.
      {0, 0, {0, 0, 0}, {2, 3, 0}, 3, -1},
  };
  for (const Caso& c : casi) {
    Vista(c.gradi, 50, 100, c.prospettiva, c.mira);
    Punto q;
    ASSERT_TRUE(ProiettaPunto3D(d, c.punto, q));
    EXPECT_NEAR(q.X, c.x, 1e-3) << c.gradi << " " << c.prospettiva;
    EXPECT_NEAR(q.Y, c.y, 1e-3) << c.gradi << " " << c.prospettiva;
  }
}

TEST_F(Proiezione3D, InProspettivaUnPuntoOltreLOcchioNonSiProietta) {
  Vista(0, 50, 100, 1);
  Punto q;
  EXPECT_FALSE(ProiettaPunto3D(d, {100, 0, 0}, q));
  EXPECT_FALSE(ProiettaPunto3D(d, {150, 5, 0}, q));
  EXPECT_TRUE(ProiettaPunto3D(d, {99.9f, 0, 0}, q));
  // In axonometry every point has its projection.
  Vista(0, 50, 100, 0);
  EXPECT_TRUE(ProiettaPunto3D(d, {150, 5, 0}, q));
}

TEST_F(Proiezione3D, QuoteEsplose) {
  s.modello = Modello();
  PreparaEdificio(s.modello, 3);
  for (int k = 1; k <= 3; ++k) s.modello.Piani(k).SpessoreSolaio = 30;
  s.modello.Piani(0).QuotaEsplosa = -7;
  struct Caso {
    int16_t esploso;
    float piano2, piano3;
  };
  for (const Caso& c : {Caso{0, 3.3f, 6.6f}, Caso{100, 6.6f, 13.2f}}) {
    d.Esploso3D = c.esploso;
    CalcolaQuoteEsplose(s, d);
    EXPECT_FLOAT_EQ(s.modello.Piani(1).QuotaEsplosa, 0);
    EXPECT_NEAR(s.modello.Piani(2).QuotaEsplosa, c.piano2, 1e-5);
    EXPECT_NEAR(s.modello.Piani(3).QuotaEsplosa, c.piano3, 1e-5);
    EXPECT_FLOAT_EQ(s.modello.Piani(0).QuotaEsplosa, -7);
  }
}

TEST_F(Proiezione3D, QuoteDiTraveEMaschio) {
  Parete& p = Muro(1);
  p.HInizio = 3.0f;
  p.HFine = 3.5f;
  p.HBase = 0.5f;
  struct Caso {
    int16_t codice;
    float baseInizio, baseFine, cimaInizio, cimaFine;
  };
  // A beam hangs from its top by HBase; any other wall stands on HBase.
  for (const Caso& c : {Caso{TipoTrave, 2.5f, 3.0f, 3.0f, 3.5f}, Caso{TipoMaschio, 0.5f, 0.5f, 3.5f, 4.0f}}) {
    p.CodiceTipologia = c.codice;
    const QuoteElemento q = QuoteParete(s, 1);
    EXPECT_FLOAT_EQ(q.baseInizio, c.baseInizio) << c.codice;
    EXPECT_FLOAT_EQ(q.baseFine, c.baseFine) << c.codice;
    EXPECT_FLOAT_EQ(q.cimaInizio, c.cimaInizio) << c.codice;
    EXPECT_FLOAT_EQ(q.cimaFine, c.cimaFine) << c.codice;
  }
}

TEST_F(Proiezione3D, ScatolaDelRettangoloRappresentativo) {
  Parete& p = Muro(1);
  p.Xg = p.Yg = 0;
  p.Lx = 2;
  p.Ly = 0.3f;
  p.HInizio = 3;
  p.HFine = 4;
  d.SezioniReali = false;
  const Solido3D solido = SolidoParete(s, d, 1);
  ASSERT_EQ(solido.n(), 4);
  EXPECT_TRUE(solido.rettangolo);
  const Punto attesi[4] = {{-1, -0.15f}, {-1, 0.15f}, {1, 0.15f}, {1, -0.15f}};
  for (int j = 0; j < 4; ++j) {
    EXPECT_NEAR(solido.punti[j].X, attesi[j].X, 1e-6);
    EXPECT_NEAR(solido.punti[j].Y, attesi[j].Y, 1e-6);
    EXPECT_EQ(solido.punti[j + 4], solido.punti[j]);
  }
  // Along x the start (vertices 1, 2 and 5, 6) takes HInizio, the end HFine.
  const std::vector<float> quote{0, 0, 0, 0, 3, 3, 4, 4};
  EXPECT_EQ(solido.quote, quote);
  // Across: a wall along y starts at vertices 1, 4.
  p.Allineamento = "Y1";
  p.Lx = 0.3f;
  p.Ly = 2;
  const std::vector<float> lungoY{0, 0, 0, 0, 3, 4, 4, 3};
  EXPECT_EQ(SolidoParete(s, d, 1).quote, lungoY);
}

TEST_F(Proiezione3D, FacceNascosteDellaScatola) {
  d.SezioniReali = false;
  const Punto3D occhio = PuntoOcchio3D(d);  // 315°: +x, -y, above
  int16_t codice = 0;
  const std::vector<std::vector<int>> facce = FacceSolido(SolidoParete(s, d, 1), occhio, true, codice);
  // Top, the end towards +x and the long side towards -y.
  const std::vector<std::vector<int>> attese{{8, 5, 6, 7}, {4, 8, 7, 3}, {4, 8, 5, 1}};
  EXPECT_EQ(facce, attese);
  EXPECT_EQ(codice, 5);
  // The base seen from above turns away; seen from below it faces the eye.
  const Solido3D solido = SolidoParete(s, d, 1);
  EXPECT_TRUE(ControllaFacciaNascosta({3, 4, 1}, solido.punti, solido.quote, occhio));
  EXPECT_FALSE(ControllaFacciaNascosta({3, 4, 1}, solido.punti, solido.quote, {occhio.X, occhio.Y, -50}));
}

TEST_F(Proiezione3D, FacciaLungaVisibile) {
  d.SezioniReali = false;
  struct Caso {
    float gradi;
    bool allineamentoX;
    int16_t codice;
  };
  const Caso casi[] = {{315, true, 5}, {135, true, 6}, {45, false, 3}, {225, false, 4}};
  for (const Caso& c : casi) {
    Vista(c.gradi, 50, 100, 0);
    int16_t codice = 0;
    FacceSolido(SolidoParete(s, d, 1), PuntoOcchio3D(d), c.allineamentoX, codice);
    EXPECT_EQ(codice, c.codice) << c.gradi;
  }
}

TEST_F(Proiezione3D, PoligonoLiberoDisegnatoDalLontanoAlVicino) {
  Parete& p = Muro(1);
  // An L-shaped pier of six vertices, heights per vertex.
  p.NumVertici = 6;
  p.Vertici.Ridimensiona(6);
  p.QuoteVertici.Ridimensiona(6);
  const Punto vertici[6] = {{0, 0}, {0, 2}, {0.3f, 2}, {0.3f, 0.3f}, {2, 0.3f}, {2, 0}};
  for (int j = 1; j <= 6; ++j) {
    p.Vertici(j) = vertici[j - 1];
    p.QuoteVertici(j) = 3 + 0.1f * j;
  }
  p.Rettangolare = false;
  p.HBase = 0.5f;
  const Solido3D solido = SolidoParete(s, d, 1);
  EXPECT_FALSE(solido.rettangolo);
  EXPECT_FLOAT_EQ(solido.quote[0], 0.5f);
  EXPECT_FLOAT_EQ(solido.quote[6], 3.6f);
  EXPECT_FLOAT_EQ(solido.quote[11], 4.1f);
  const Punto3D occhio = PuntoOcchio3D(d);
  for (bool x : {true, false}) {
    int16_t codice = 0;
    const auto facce = FacceSolido(solido, occhio, x, codice);
    ASSERT_EQ(facce.size(), 8u);
    EXPECT_EQ(codice, x ? 5 : 3);
    // Farthest first: each face's farthest vertex is no nearer than the next face's.
    const auto lontano = [&](const std::vector<int>& f) {
      float m = 0;
      for (int v : f)
        m = std::max(m, CalcolaDistanza3D(solido.punti[v - 1], {occhio.X, occhio.Y}, solido.quote[v - 1], occhio.Z));
      return m;
    };
    for (std::size_t k = 1; k < facce.size(); ++k) EXPECT_GE(lontano(facce[k - 1]), lontano(facce[k]));
    // The sides: (m, n+m, n+m+1, m+1), the last closing on vertex 1.
    std::set<std::vector<int>> tutte(facce.begin(), facce.end());
    EXPECT_TRUE(tutte.count({6, 12, 7, 1}));
    EXPECT_TRUE(tutte.count({6, 1, 2, 3, 4, 5}));
  }
  // The shape flag makes a real four-vertex outline a box.
  p.NumVertici = 4;
  p.Rettangolare = true;
  EXPECT_TRUE(SolidoParete(s, d, 1).rettangolo);
}

TEST_F(Proiezione3D, FondazioneConESenzaAnima) {
  const int i = AggiungiFondazione(s.modello, {"X1", 2, 1, 4, 1});
  Fondazione& f = s.modello.Fondazioni(i);
  f.QuotaEstradosso = 0.2f;
  f.SpessoreSuola = 0.4f;
  f.AltezzaAnima = 0;
  f.SpessoreAnima = 0.3f;
  // No web: one footing topped at z0.
  EXPECT_TRUE(SolidoAnima(s, d, i).punti.empty());
  Solido3D suola = SolidoFondazione(s, d, i);
  EXPECT_FLOAT_EQ(suola.quote[4], 0.2f);
  EXPECT_FLOAT_EQ(suola.quote[0], 0.2f - 0.4f);
  // A web of 0.8 m: the footing drops by it, the web stands on it up to z0, along X.
  f.AltezzaAnima = 0.8f;
  suola = SolidoFondazione(s, d, i);
  EXPECT_FLOAT_EQ(suola.quote[4], 0.2f - 0.8f);
  const Solido3D anima = SolidoAnima(s, d, i);
  ASSERT_EQ(anima.n(), 4);
  EXPECT_FLOAT_EQ(anima.quote[0], 0.2f - 0.8f);
  EXPECT_FLOAT_EQ(anima.quote[4], 0.2f);
  EXPECT_NEAR(anima.punti[2].X - anima.punti[0].X, 4, 1e-5);
  EXPECT_NEAR(anima.punti[2].Y - anima.punti[0].Y, 0.3f, 1e-5);
  // Neither X nor Y in the name and equal sides: along X.
  f.Allineamento = "F1";
  f.Lx = f.Ly = 2;
  float lx = 0, ly = 0;
  LatiAnima(f, lx, ly);
  EXPECT_FLOAT_EQ(lx, 2);
  EXPECT_FLOAT_EQ(ly, 0.3f);
}

// The view point follows the target: a building at x = 100 seen from its centre shows the faces
// the same building shows at the origin.
TEST_F(Proiezione3D, EdificioLontanoDallOrigine) {
  d.SezioniReali = false;
  for (float gradi : {315.0f, 135.0f, 20.0f}) {
    Vista(gradi, 50, 100, 0);
    int16_t codice0 = 0, codice100 = 0;
    const auto facce0 = FacceSolido(SolidoParete(s, d, 1), PuntoOcchio3D(d), true, codice0);
    Muro(1).Xg += 100;
    Vista(gradi, 50, 100, 0, {100, 0, 0});
    const auto facce100 = FacceSolido(SolidoParete(s, d, 1), PuntoOcchio3D(d), true, codice100);
    Muro(1).Xg -= 100;
    EXPECT_EQ(facce0, facce100) << gradi;
    EXPECT_EQ(codice0, codice100) << gradi;
  }
}

TEST_F(Proiezione3D, EstensioniDelPianoSolo) {
  s.modello.Piani(2).QuotaEsplosa = 99;
  AggiungiParete(s.modello, 2, {"X1", 2, 1, 4, 0.3f, 0, "M"});
  d.VistaGlobale3D = false;
  s.PianoGrafica3D = 2;
  RiquadroDisegno& r = d.AreaDisegno;
  r.MinX = r.MinY = 9999;
  r.MaxX = r.MaxY = -9999;
  EstensioneVista3D(s, d);
  // The floor shown alone stands at 0.
  EXPECT_FLOAT_EQ(s.modello.Piani(2).QuotaEsplosa, 0);
  EXPECT_LT(r.MinY, r.MaxY);
  EXPECT_LT(r.MaxY, 10);
}

}  // namespace
}  // namespace rasolt::test
