#include "drawing/caricatori_fondazioni.h"

#include <gtest/gtest.h>

#include <vector>

#include "drawing/disegno_prova.h"
#include "model/file_gruppi.h"
#include "platform/numeri.h"

namespace rasolt::test {
namespace {

class CaricatoriFondazioni : public ProvaDisegno {
 protected:
  Modello& m() { return s.modello; }
  // Foundations of the given vertex counts; the drawing records sized to them.
  void Fondazioni(std::initializer_list<int> vertici) {
    float x = 2;
    for (int n : vertici) {
      const int i = AggiungiFondazione(m(), {"X1", x, 1, 4, 0.6f});
      m().Fondazioni(i).NumVertici = static_cast<int16_t>(n);
      x += 5;
    }
    d.DisegnoFondazioni.Ridimensiona(m().NumFondazioni());
    d.RisultatiPiani.Ridimensiona(m().NumPiani());
    ScrittoreGruppo g(s, "13", -1);
    g.Intero(0).Singolo(1).Singolo(2).Singolo(3).Singolo(4).Singolo(5).Singolo(0.75).FineRiga();
    g.Chiudi();
  }
  // Group 17 with n stress points per foundation: point j of foundation i has the stress
  // 10·i + j; the loads of the working table are 1..16 by item.
  void ScriviGruppo17(int schema, int n) {
    ScrittoreGruppo g(s, "17", -1);
    g.Intero(schema).FineRiga();
    g.Intero(0).Intero(0).Intero(0).Singolo(4.5).Singolo(1.5).Intero(0).Intero(0).Doppio(12.5).FineRiga();
    g.Singolo(4).Singolo(1.25).Singolo(2.5).Singolo(0.5).FineRiga();
    g.Singolo(3.5).Singolo(0.25).FineRiga();
    g.Intero(0).Intero(0).Intero(0).Intero(0).FineRiga();
    for (int i = 1; i <= m().NumFondazioni(); ++i) {
      for (int k = 1; k <= 16; ++k) g.Singolo(k);
      g.FineRiga();
      for (int j = 1; j <= n; ++j) g.Singolo(j).Singolo(-j).Singolo(10 * i + j).FineRiga();
      g.Intero(0).Intero(0).Singolo(1.5).Singolo(2.5).Lungo(7000).FineRiga();
    }
    g.Riga("VERTICI NOCCIOLO");
    g.Intero(3).FineRiga();
    for (int j = 1; j <= 3; ++j) g.Singolo(j).Singolo(j + 0.5).FineRiga();
    g.Chiudi();
  }
  // Group 28 with n points per foundation: pair k of a direction block is (10·k, -k), X before
  // Y (Y adds 100); triple k of foundation i is (k + 0.5, 1000·i + k, 100·k).
  void ScriviGruppo28(int n) {
    ScrittoreGruppo g(s, "28", -1);
    g.Intero(0).Intero(0).FineRiga();
    for (int blocco : {0, 100}) {
      g.Singolo(1 + blocco).Singolo(2).Singolo(3).Singolo(4).FineRiga();
      for (int k = 1; k <= 6; ++k) g.Singolo(10 * k + blocco).Singolo(-k).FineRiga();
      for (int k = 0; k < 12; ++k) g.Intero(0);
      g.FineRiga();
    }
    for (int k = 0; k < 6; ++k) g.Intero(0);
    g.FineRiga();
    for (int i = 1; i <= m().NumFondazioni(); ++i) {
      g.Intero(i).FineRiga();
      for (int blocco : {0, 100}) {
        for (int j = 1; j <= n; ++j) g.Singolo(j + blocco).Singolo(-j - blocco).FineRiga();
        for (int k = 1; k <= 6; ++k) g.Singolo(k + 0.5 + blocco).Singolo(1000 * i + k).Singolo(100 * k).FineRiga();
      }
    }
    g.Chiudi();
  }
};

TEST_F(CaricatoriFondazioni, PuntiDiTensionePerNumeroDiFondazioni) {
  struct Caso {
    std::vector<int> vertici;
    std::size_t punti;
  };
  // One foundation of 6 vertices, then a second one beside it.
  for (const Caso& c : {Caso{{6}, 6}, Caso{{6}, 4}}) {
    for (int n : c.vertici) Fondazioni({n});
    const int n = static_cast<int>(c.punti);
    ScriviGruppo17(2, n);
    ScriviGruppo28(n);
    CaricaFondazioniStatica(s, d);
    CaricaFondazioniSismica(s, d);
    for (int i = 1; i <= m().NumFondazioni(); ++i) {
      const DisegnoFondazione& r = d.DisegnoFondazioni(i);
      ASSERT_EQ(r.Tensioni.size(), c.punti);
      EXPECT_FLOAT_EQ(r.Tensioni.back(), 10 * i + n);
      EXPECT_FLOAT_EQ(r.PuntiTensione.back().Y, -n);
      ASSERT_EQ(r.IncrementiYMeno.size(), c.punti);
      EXPECT_FLOAT_EQ(r.IncrementiYMeno.back(), -n - 100);
      EXPECT_FLOAT_EQ(r.ValoreStatico, 2.5f);  // scheme 2
    }
  }
  EXPECT_FLOAT_EQ(d.RisultatiPiani(0).Valore0, 0.75f);
  EXPECT_EQ(d.NumPuntiPressioni, 3);
  ASSERT_EQ(d.PuntiPressioni.size(), 4u);
  EXPECT_EQ(d.PuntiPressioni[0], d.PuntiPressioni[3]);
  EXPECT_DOUBLE_EQ(d.ValoriGlobali.AngoloAssiPrincipali, 12.5);
}

TEST_F(CaricatoriFondazioni, SchemaDirezioneEVerso) {
  Fondazioni({4, 4});
  ScriviGruppo17(1, 4);
  ScriviGruppo28(4);
  CaricaFondazioniStatica(s, d);
  // Scheme 1: the first pair of extremes; N from the stress over the area.
  EXPECT_FLOAT_EQ(d.ValoreMassimoScala, 2.5f);
  EXPECT_FLOAT_EQ(d.ValoreMinimoScala, 0.5f);
  EXPECT_EQ(d.DisegnoFondazioni(1).SforzoNormaleSismico, CLng(1.5f * static_cast<float>(m().Fondazioni(1).Area) * 10000));
  struct Caso {
    int16_t schema;
    bool x;
    int16_t verso;
    int terna, coppia;
    float blocco;
  };
  const Caso casi[] = {{2, false, -1, 6, 6, 100}, {1, true, 1, 1, 1, 0}, {1, false, -1, 4, 2, 100}, {2, true, 1, 3, 5, 0}};
  for (const Caso& c : casi) {
    d.SchemaFondazioni = c.schema;
    s.Disegno.DirezioneSismicaX = c.x;
    d.VersoDirezione = c.verso;
    CaricaFondazioniSismica(s, d);
    const DisegnoFondazione& r = d.DisegnoFondazioni(2);
    EXPECT_FLOAT_EQ(r.ValoreSismico, c.terna + 0.5f + c.blocco) << c.schema << c.x << c.verso;
    EXPECT_EQ(r.SforzoNormaleSismico, 2000 + c.terna);
    EXPECT_EQ(r.Taglio, 100 * c.terna);
    EXPECT_FLOAT_EQ(d.ValoreMassimoScala, 10 * c.coppia + c.blocco);
    EXPECT_FLOAT_EQ(d.ValoreMinimoScala, -c.coppia);
  }
  EXPECT_FLOAT_EQ(d.ValoriGlobali.CentroPressioneYPiu.X, 101);
}

TEST_F(CaricatoriFondazioni, SforzoNormaleDallOpzioneDeiCarichi) {
  Fondazioni({4});
  ScriviGruppo17(2, 4);
  auto& o = s.Disegno.OpzioniCarichiVerticali;
  struct Caso {
    int opzione;
    int32_t n;
  };
  // Items: 3 G above, 4 Q above, 9 G right, 10 G left, 11 a, 12 Q right, 13 Q left, 14 b,
  // 15 self weight (+ a + b), 16 total.
  for (const Caso& c : {Caso{0, 15 + 11 + 14}, Caso{9, 9 + 12 + 10 + 13}, Caso{10, 3 + 4}, Caso{11, 16}}) {
    for (int i = 0; i <= o.Fine(); ++i) o(i) = i == c.opzione;
    CaricaFondazioniStatica(s, d);
    EXPECT_EQ(d.DisegnoFondazioni(1).SforzoNormale, c.n) << c.opzione;
    EXPECT_EQ(d.DisegnoFondazioni(1).Taglio, 0);
  }
}

TEST_F(CaricatoriFondazioni, BaricentroDellePiastre) {
  EXPECT_EQ(CelleLato(0.5f), 3);
  EXPECT_EQ(CelleLato(0.3f), 2);
  EXPECT_EQ(CelleLato(0.4f), 2);
  EXPECT_FALSE(CalcolaBaricentroFondazioni(s, d));  // no foundation: no centroid
  AggiungiFondazione(m(), {"X1", 1, 1, 0.5f, 0.3f});
  AggiungiFondazione(m(), {"Y1", 4, 2, 0.3f, 1, 30});
  ASSERT_TRUE(CalcolaBaricentroFondazioni(s, d));
  const double a1 = 0.5 * 0.3, a2 = 0.3;
  EXPECT_NEAR(d.ValoriGlobali.BaricentroFondazioni.X, (a1 * 1 + a2 * 4) / (a1 + a2), 1e-5);
  EXPECT_NEAR(d.ValoriGlobali.BaricentroFondazioni.Y, (a1 * 1 + a2 * 2) / (a1 + a2), 1e-5);
  // A plate 10^5 m long does not hold the drawing: it counts as its rectangle.
  AggiungiFondazione(m(), {"X2", 0, 0, 1e5f, 1e5f});
  ASSERT_TRUE(CalcolaBaricentroFondazioni(s, d));
  EXPECT_NEAR(d.ValoriGlobali.BaricentroFondazioni.X, 0, 1e-3);
}

}  // namespace
}  // namespace rasolt::test
