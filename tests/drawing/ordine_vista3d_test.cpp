// The 3D view with hidden surfaces draws far to near across floors: wherever two elements of
// different floors overlap on the picture, the one drawn later is the one nearer the eye there.
// Checked on the example projects and on the synthetic building, from the four diagonal
// directions and two heights, by the order of the filled faces on a recording surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bench/edificio_sintetico.h"
#include "drawing/aggiornamento.h"
#include "drawing/proiezione3d.h"
#include "drawing/registro.h"
#include "drawing/stato_disegno.h"
#include "model/geometria.h"
#include "model/progetto_carica.h"
#include "model/sessione.h"
#include "platform/superficie_registrata.h"
#include "supporto/supporto.h"

namespace rasolt::test {
namespace {

// One face of an element on the view plane (projected coordinates) with its 3D corners.
struct Faccia {
  std::vector<Punto> piano;
  std::vector<Punto3D> spazio;
};

struct Elemento {
  int piano = 0;
  int indice = 0;  // wall, or foundation on floor 0
  std::vector<Faccia> facce;
  Punto minimo{1e30f, 1e30f}, massimo{-1e30f, -1e30f};
  int ordine = -1;  // position of its first face among the filled polygons
};

bool Dentro(const std::vector<Punto>& poligono, double x, double y) {
  bool dentro = false;
  for (std::size_t i = 0, j = poligono.size() - 1; i < poligono.size(); j = i++) {
    const Punto& a = poligono[i];
    const Punto& b = poligono[j];
    if ((a.Y > y) != (b.Y > y) && x < (b.X - a.X) * (y - a.Y) / (b.Y - a.Y) + a.X) dentro = !dentro;
  }
  return dentro;
}

class OrdineVista3D : public ::testing::Test {
 protected:
  void SetUp() override {
    registro = DisegnatoriRegistrati();
    registro.CaricaRisultati = nullptr;
    registro.ColoraPiani = nullptr;
  }

  void CaricaEsempio(const std::string& nome) {
    s().PercorsoProgetti = s().PercorsoProgramma + "/Es-Progetti/";
    s().NomeProgetto = nome;
    ASSERT_TRUE(CaricaProgetto(s())) << nome;
  }

  // The picture of the whole building, every element filled in a colour of its own; fills the
  // elements with their faces and drawing order.
  void Disegna(double gradi, float altezza) {
    Sessione& ss = s();
    InizializzaGrafica(ss, d);
    superficie.ScalaFinestra();
    d.Finestra3D.Superficie = &superficie;
    d.Registro = &registro;
    d.FinestraGraficaAttiva = kFinestra3D;
    ss.Disegno.TipoDisegno3D = 41;
    ss.Disegno.OpzioniDisegno(31) = true;
    ss.Disegno.OpzioniDisegno(46) = true;
    d.VistaGlobale3D = true;
    d.Prospettiva3D = 0;
    d.AngoloVista3D = static_cast<float>(ConvertiInRadianti(gradi));
    d.AltezzaVista3D = altezza;
    d.RiadattaVista = true;
    const Modello& m = ss.modello;
    d.DisegnoPareti.RidimensionaMantieni(m.NumPareti());
    d.DisegnoFondazioni.RidimensionaMantieni(m.NumFondazioni());
    d.RisultatiPiani.RidimensionaMantieni(m.NumPiani());
    std::map<int32_t, int> perColore;
    elementi.clear();
    const auto colore = [](int j) { return ColoreRGB(20 + j % 200, 30 + (j / 200) * 5, 60 + (j % 7) * 20); };
    for (int i = 1; i <= m.NumFondazioni(); ++i) {
      d.DisegnoFondazioni(i).Colore = colore(static_cast<int>(elementi.size()));
      perColore[d.DisegnoFondazioni(i).Colore] = static_cast<int>(elementi.size());
      elementi.push_back({0, i, {}, {}, {}, -1});
    }
    for (int k = 1; k <= m.NumPiani(); ++k)
      for (int w = m.Piani(k).PrimaParete; w <= m.Piani(k).UltimaParete; ++w) {
        d.DisegnoPareti(w).Colore = colore(static_cast<int>(elementi.size()));
        perColore[d.DisegnoPareti(w).Colore] = static_cast<int>(elementi.size());
        elementi.push_back({k, w, {}, {}, {}, -1});
      }
    ASSERT_EQ(perColore.size(), elementi.size());
    superficie.Azzera();
    AggiornaVista(ss, d);
    ASSERT_EQ(ss.UltimoCodiceMostrato, 0);

    int n = 0;
    for (const Primitiva& p : superficie.Primitive(Primitiva::Tipo::Poligono)) {
      if (p.riempimento.tipo != Riempimento::Tipo::Pieno) continue;
      const auto e = perColore.find(p.riempimento.colore);
      ASSERT_NE(e, perColore.end());
      Elemento& el = elementi[static_cast<std::size_t>(e->second)];
      // The faces of one element follow each other.
      if (el.ordine >= 0) {
        EXPECT_EQ(el.ordine, n - 1) << "element " << el.indice << " of floor " << el.piano;
      }
      el.ordine = n++;
    }
    const Punto3D occhio = PuntoOcchio3D(d);
    for (Elemento& el : elementi) {
      std::vector<Solido3D> solidi;
      if (el.piano == 0) {
        solidi = {SolidoFondazione(ss, d, el.indice), SolidoAnima(ss, d, el.indice)};
      } else {
        solidi = {SolidoParete(ss, d, el.indice)};
      }
      for (const Solido3D& solido : solidi) {
        if (solido.n() == 0) continue;
        int16_t lungo = 0;
        for (const std::vector<int>& vertici : FacceSolido(solido, occhio, false, lungo)) {
          Faccia f;
          for (int v : vertici) {
            const auto j = static_cast<std::size_t>(v - 1);
            const Punto3D q{solido.punti[j].X, solido.punti[j].Y, solido.quote[j]};
            Punto sul;
            ASSERT_TRUE(ProiettaPunto3D(d, q, sul));
            f.piano.push_back(sul);
            f.spazio.push_back(q);
            el.minimo = {std::min(el.minimo.X, sul.X), std::min(el.minimo.Y, sul.Y)};
            el.massimo = {std::max(el.massimo.X, sul.X), std::max(el.massimo.Y, sul.Y)};
          }
          el.facce.push_back(std::move(f));
        }
      }
    }
  }

  // How near the eye element `el` is at point (x, y) of the view plane: the distance towards the
  // eye, along the line of sight through the point, of the nearest face there. In axonometry the
  // line of sight through (x, y) is the set of points with w = x and z - k·u = y, for u the
  // distance towards the eye and k the slope of the view.
  std::optional<double> Vicinanza(const Elemento& el, double x, double y) const {
    const double c = std::cos(d.AngoloVista3D), sn = std::sin(d.AngoloVista3D);
    const double k = static_cast<double>(d.AltezzaVista3D) / d.DistanzaVista3D;
    const Punto3D& m = d.PuntoMira3D;
    // The line: P(t) = A + t·D.
    const double ax = m.X - sn * x, ay = m.Y + c * x, az = m.Z + y;
    const double dx = c, dy = sn, dz = k;
    std::optional<double> migliore;
    for (const Faccia& f : el.facce) {
      if (f.spazio.size() < 3 || !Dentro(f.piano, x, y)) continue;
      // The face's normal by Newell's sums, sound for any planar polygon.
      double nx = 0, ny = 0, nz = 0;
      for (std::size_t i = 0, j = f.spazio.size() - 1; i < f.spazio.size(); j = i++) {
        const Punto3D& p = f.spazio[j];
        const Punto3D& q = f.spazio[i];
        nx += (static_cast<double>(p.Y) - q.Y) * (static_cast<double>(p.Z) + q.Z);
        ny += (static_cast<double>(p.Z) - q.Z) * (static_cast<double>(p.X) + q.X);
        nz += (static_cast<double>(p.X) - q.X) * (static_cast<double>(p.Y) + q.Y);
      }
      const Punto3D& p0 = f.spazio[0];
      const double den = nx * dx + ny * dy + nz * dz;
      if (std::fabs(den) < 1e-9) continue;
      const double t = (nx * (p0.X - ax) + ny * (p0.Y - ay) + nz * (p0.Z - az)) / den;
      if (!migliore || t > *migliore) migliore = t;
    }
    return migliore;
  }

  // Checks the order of every overlapping pair of elements of different floors that is not part
  // of a cycle of overlaps; returns the number of elements caught in cycles.
  int ControllaOrdine(const std::string& caso) {
    const int n = static_cast<int>(elementi.size());
    // davanti[a] holds b when b covers a somewhere and a never covers b.
    std::vector<std::set<int>> davanti(static_cast<std::size_t>(n));
    std::set<std::pair<int, int>> reciproche;
    constexpr int kCampioni = 14;
    constexpr double kTolleranza = 0.01;  // metres
    for (int a = 0; a < n; ++a)
      for (int b = a + 1; b < n; ++b) {
        const Elemento& ea = elementi[static_cast<std::size_t>(a)];
        const Elemento& eb = elementi[static_cast<std::size_t>(b)];
        if (ea.ordine < 0 || eb.ordine < 0) continue;
        const double x0 = std::max(ea.minimo.X, eb.minimo.X), x1 = std::min(ea.massimo.X, eb.massimo.X);
        const double y0 = std::max(ea.minimo.Y, eb.minimo.Y), y1 = std::min(ea.massimo.Y, eb.massimo.Y);
        if (x0 >= x1 || y0 >= y1) continue;
        bool aDavanti = false, bDavanti = false;
        for (int i = 0; i < kCampioni; ++i)
          for (int j = 0; j < kCampioni; ++j) {
            const double x = x0 + (x1 - x0) * (i + 0.5) / kCampioni, y = y0 + (y1 - y0) * (j + 0.5) / kCampioni;
            const auto va = Vicinanza(ea, x, y), vb = Vicinanza(eb, x, y);
            if (!va || !vb) continue;
            if (*va > *vb + kTolleranza) aDavanti = true;
            if (*vb > *va + kTolleranza) bDavanti = true;
          }
        if (aDavanti && bDavanti) {
          reciproche.insert({a, b});
        } else if (aDavanti) {
          davanti[static_cast<std::size_t>(b)].insert(a);
        } else if (bDavanti) {
          davanti[static_cast<std::size_t>(a)].insert(b);
        }
      }
    // Strongly connected parts of the "covered by" graph, a pair covering each other joined.
    for (const auto& [a, b] : reciproche) {
      davanti[static_cast<std::size_t>(a)].insert(b);
      davanti[static_cast<std::size_t>(b)].insert(a);
    }
    std::vector<int> componente(static_cast<std::size_t>(n), -1), indice(static_cast<std::size_t>(n), -1),
        basso(static_cast<std::size_t>(n), 0);
    std::vector<int> pila;
    std::vector<bool> inPila(static_cast<std::size_t>(n), false);
    int contatore = 0, componenti = 0;
    std::function<void(int)> visita = [&](int v) {
      const auto uv = static_cast<std::size_t>(v);
      indice[uv] = basso[uv] = contatore++;
      pila.push_back(v);
      inPila[uv] = true;
      for (int w : davanti[uv]) {
        const auto uw = static_cast<std::size_t>(w);
        if (indice[uw] < 0) {
          visita(w);
          basso[uv] = std::min(basso[uv], basso[uw]);
        } else if (inPila[uw]) {
          basso[uv] = std::min(basso[uv], indice[uw]);
        }
      }
      if (basso[uv] == indice[uv]) {
        int w;
        do {
          w = pila.back();
          pila.pop_back();
          inPila[static_cast<std::size_t>(w)] = false;
          componente[static_cast<std::size_t>(w)] = componenti;
        } while (w != v);
        ++componenti;
      }
    };
    for (int v = 0; v < n; ++v)
      if (indice[static_cast<std::size_t>(v)] < 0) visita(v);
    std::map<int, int> dimensioni;
    for (int v = 0; v < n; ++v) ++dimensioni[componente[static_cast<std::size_t>(v)]];
    int inCicli = 0;
    for (const auto& [c, quanti] : dimensioni)
      if (quanti > 1) inCicli += quanti;

    int controllate = 0;
    for (int a = 0; a < n; ++a)
      for (int b : davanti[static_cast<std::size_t>(a)]) {
        const Elemento& dietro = elementi[static_cast<std::size_t>(a)];
        const Elemento& avanti = elementi[static_cast<std::size_t>(b)];
        if (dietro.piano == avanti.piano) continue;
        if (componente[static_cast<std::size_t>(a)] == componente[static_cast<std::size_t>(b)]) continue;
        ++controllate;
        EXPECT_GT(avanti.ordine, dietro.ordine)
            << caso << ": element " << avanti.indice << " of floor " << avanti.piano << " stands before element "
            << dietro.indice << " of floor " << dietro.piano << " but is drawn first";
      }
    EXPECT_GT(controllate, 0) << caso << ": no pair of floors overlaps";
    return inCicli;
  }

  void ProvaAngoli(const std::string& nome) {
    for (double gradi : {45.0, 135.0, 225.0, 315.0})
      for (float altezza : {50.0f, 15.0f}) {
        const std::string caso = nome + " at " + std::to_string(static_cast<int>(gradi)) + "°, height " +
                                 std::to_string(static_cast<int>(altezza));
        SCOPED_TRACE(caso);
        Disegna(gradi, altezza);
        if (HasFatalFailure()) return;
        if (const int inCicli = ControllaOrdine(caso))
          std::printf("%s: %d elements overlap in cycles\n", caso.c_str(), inCicli);
      }
  }

  Sessione& s() { return amb.s(); }
  Ambiente amb;
  StatoDisegno d;
  SuperficieRegistrata superficie{1000, 700};
  Disegnatori registro;
  std::vector<Elemento> elementi;
};

TEST_F(OrdineVista3D, Esempi) {
  for (const char* nome : {"Casa-Esistente", "Casa-Nuova"}) {
    CaricaEsempio(nome);
    ProvaAngoli(nome);
  }
}

TEST_F(OrdineVista3D, EdificioSintetico) {
  bench::OpzioniEdificio o;
  o.piani = 3;
  o.paretiPerPiano = 24;
  o.latiCompleti = true;
  bench::CostruisciEdificioSintetico(s().modello, o);
  ProvaAngoli("synthetic building");
}

}  // namespace
}  // namespace rasolt::test
