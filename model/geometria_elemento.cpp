/*
 * Keeps two descriptions of a wall or foundation in step: its vertex polygon and the rectangle
 * given by Lx, Ly, Xg, Yg and Angolo. A refresh goes one way per call: the rectangle writes the
 * vertices, or the polygon is optionally cleaned, measured and tested for being a rectangle.
 * Shared templates serve both element types, and a null height array marks a foundation. For a
 * wall the vertex heights stay paired with the vertices, and the calculation height is refreshed
 * last, from the final shape.
 */
#include "model/geometria_elemento.h"

#include <cmath>
#include <utility>
#include <vector>

#include "model/classificazione_piani.h"
#include "model/geometria.h"
#include "model/sessione.h"
#include "model/sezione.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {
namespace {

// The element's vertex count, checked against its arrays (and a wall's heights).
template <class Elemento>
int ContaVertici(const Elemento& e, const Vettore<float>* quote) {
  const int n = e.NumVertici;
  // The arrays may be longer than NumVertici but not shorter. The check runs before anything is
  // written, so a bad count leaves the element unchanged.
  if (n < 0 || n > e.Vertici.Conteggio() || (quote && n > quote->Conteggio()))
    throw ErroreRunTime(ErrIndice, "vertici " + std::to_string(n));
  return n;
}

// A vertex with the height it carries (0 for a foundation).
struct Vertice {
  Punto p;
  // Point and height travel together, so dropping or repeating a vertex cannot shift the heights.
  float h = 0;
};

std::vector<Vertice> TogliSegnati(const std::vector<Vertice>& v, const std::vector<bool>& segnati) {
  std::vector<Vertice> restano;
  for (std::size_t i = 0; i < v.size(); ++i)
    if (!segnati[i]) restano.push_back(v[i]);
  return restano;
}

template <class Elemento>
void Pulisci(Elemento& e, Vettore<float>* quote) {
  const int n = ContaVertici(e, quote);
  // The working list counts from 0, while the element's arrays count from 1.
  std::vector<Vertice> v(n);
  for (int i = 1; i <= n; ++i) v[i - 1] = {e.Vertici(i), quote ? (*quote)(i) : 0.0f};

  // Repeated vertices: each equal to the one before it, and a last one equal to the first.
  std::vector<bool> segnati(v.size(), false);
  // Each vertex is compared with its neighbour in the list as read, so A, A, A, B marks the second
  // and third and keeps A, B.
  for (std::size_t k = 1; k < v.size(); ++k)
    if (v[k].p == v[k - 1].p) segnati[k] = true;
  // The size test keeps a lone vertex, which is its own first and last.
  if (v.size() > 1 && v.back().p == v.front().p) segnati.back() = true;
  v = TogliSegnati(v, segnati);

  // Middle vertices of flat triangles, all marked on the list as it stands.
  if (v.size() >= 3) {
    const std::size_t m = v.size();
    segnati.assign(m, false);
    // With (0,0), (1,0), (2,0), (2,2), (0,2), the turn j = 0 encloses no area and marks (1,0). The
    // modulo lets the last turns wrap round, so the first vertex is tested as a middle one too.
    for (std::size_t j = 0; j < m; ++j) {
      Vettore0<Punto> triangolo(3);
      for (int t = 1; t <= 3; ++t) triangolo(t) = v[(j + t - 1) % m].p;
      // Element 0 repeats the last vertex, closing the triangle for the area call.
      triangolo(0) = triangolo(3);
      if (std::fabs(CalcolaAreaPoligono(3, triangolo)) < 0.0001) segnati[(j + 1) % m] = true;
    }
    // A polygon whose vertices all lie on one line keeps them rather than lose its place.
    bool tutti = true;
    for (bool s : segnati) tutti = tutti && s;
    if (!tutti) v = TogliSegnati(v, segnati);
  }
  // A triangle A, B, C becomes A, B, C, C, with the last height repeated too. An empty list stays
  // empty.
  if (!v.empty())
    while (v.size() < 4) v.push_back(v.back());

  const int conteggio = static_cast<int>(v.size());
  // The arrays shrink or grow to the exact count, so no old vertices remain past the end.
  e.Vertici.Ridimensiona(conteggio);
  if (quote) quote->Ridimensiona(conteggio);
  for (int i = 1; i <= conteggio; ++i) {
    e.Vertici(i) = v[i - 1].p;
    if (quote) (*quote)(i) = v[i - 1].h;
  }
  e.NumVertici = static_cast<int16_t>(conteggio);
}

template <class Elemento>
bool Rettangolo(const Elemento& e, const Vettore<float>* quote) {
  if (e.NumVertici != 4 || e.Vertici.Conteggio() < 4) return false;
  if (quote) {
    if (quote->Conteggio() < 4) return false;
    // Heights are compared exactly, without the tolerance given to coordinates.
    for (int i = 2; i <= 4; ++i)
      if ((*quote)(i) != (*quote)(1)) return false;
  }
  const double angolo = ConvertiInRadianti(e.Angolo);
  Punto v[5];
  for (int i = 1; i <= 4; ++i) {
    v[i] = e.Vertici(i);
    RuotaCoordinate(v[i], angolo);
  }
  // The limit is an absolute difference in coordinates, not an angle, so it does not scale with
  // the side.
  auto verticale = [&](int i, int j) { return std::fabs(static_cast<double>(v[j].X) - v[i].X) < 0.0001; };
  auto orizzontale = [&](int i, int j) { return std::fabs(static_cast<double>(v[j].Y) - v[i].Y) < 0.0001; };
  // The first side decides the pattern and the others must alternate: (0,0), (0,2), (3,2), (3,0)
  // runs vertical, horizontal, vertical, horizontal.
  if (verticale(1, 2)) return orizzontale(2, 3) && verticale(3, 4) && orizzontale(4, 1);
  if (orizzontale(1, 2)) return verticale(2, 3) && orizzontale(3, 4) && verticale(4, 1);
  return false;
}

template <class Elemento>
void Rendi(Elemento& e) {
  // Needs at least 4 vertices. Only those points change: NumVertici, the heights and the
  // Rettangolare flag stay as they were.
  const double angolo = ConvertiInRadianti(e.Angolo);
  Vettore<Punto> v(4);
  for (int i = 1; i <= 4; ++i) {
    v(i) = e.Vertici(i);
    RuotaCoordinate(v(i), angolo);
  }
  CalcolaRettangoloIngombro(4, v);
  for (int i = 1; i <= 4; ++i) {
    RuotaCoordinate(v(i), -angolo);
    e.Vertici(i) = v(i);
  }
}

// The four vertices of the element's rectangle, clockwise from the corner at local (-Lx/2, -Ly/2),
// and its area and perimeter.
template <class Elemento>
void PoligonoDaRettangolo(Elemento& e) {
  const double a = ConvertiInRadianti(e.Angolo);
  const double c = std::cos(a), s = std::sin(a);
  const double hx = e.Lx / 2.0, hy = e.Ly / 2.0;
  // With Lx = 4, Ly = 2, centre (0,0) and angle 0 this gives (-2,-1), (-2,1), (2,1), (2,-1). At 90
  // degrees the first corner lands on (1,-2).
  const double locali[4][2] = {{-hx, -hy}, {-hx, hy}, {hx, hy}, {hx, -hy}};
  e.NumVertici = 4;
  e.Rettangolare = true;
  e.Vertici.Ridimensiona(4);
  for (int i = 1; i <= 4; ++i) {
    const double x = locali[i - 1][0], y = locali[i - 1][1];
    e.Vertici(i) = {CSngSenzaSegnoZero(e.Xg + x * c - y * s), CSngSenzaSegnoZero(e.Yg + x * s + y * c)};
  }
  e.Area = static_cast<double>(e.Lx) * e.Ly;
  e.Perimetro = CSngSenzaSegnoZero(2 * (static_cast<double>(e.Lx) + e.Ly));
}

}  // namespace

void PulisciPoligono(Parete& parete) { Pulisci(parete, &parete.QuoteVertici); }
void PulisciPoligono(Fondazione& fondazione) { Pulisci(fondazione, nullptr); }
void PulisciPoligono(Modello& modello, int indice, bool parete) {
  if (parete)
    PulisciPoligono(modello.Pareti(indice));
  else
    PulisciPoligono(modello.Fondazioni(indice));
}

bool ControllaRettangolare(const Parete& parete) { return Rettangolo(parete, &parete.QuoteVertici); }
bool ControllaRettangolare(const Fondazione& fondazione) { return Rettangolo(fondazione, nullptr); }
bool ControllaRettangolare(const Modello& modello, int indice, bool parete) {
  return parete ? ControllaRettangolare(modello.Pareti(indice))
                : ControllaRettangolare(modello.Fondazioni(indice));
}

void RendiRettangolare(Parete& parete) { Rendi(parete); }
void RendiRettangolare(Fondazione& fondazione) { Rendi(fondazione); }
void RendiRettangolare(Modello& modello, int indice, bool parete) {
  if (parete)
    RendiRettangolare(modello.Pareti(indice));
  else
    RendiRettangolare(modello.Fondazioni(indice));
}

void AggiornaGeometriaParete(Parete& parete, bool dalRettangolo, bool pulisci, bool hCalcoloAutomatica) {
  if (dalRettangolo) {
    PoligonoDaRettangolo(parete);
    // The height changes along local x; along local y for a wall on a "Y" alignment or whose
    // long side is Ly.
    parete.QuoteVertici = Vettore<float>::Di({parete.HInizio, parete.HInizio, parete.HFine, parete.HFine});
    // Heights 3, 3, 5, 5 become 3, 5, 5, 3, so vertices 1 and 4 share the start height. Equal
    // sides count as local y.
    if (parete.Allineamento.find('Y') != std::string::npos || parete.Lx <= parete.Ly)
      std::swap(parete.QuoteVertici(2), parete.QuoteVertici(4));
    CalcolaAltezzaCalcolo(parete);
    return;
  }
  if (pulisci) PulisciPoligono(parete);
  CalcolaProprietaSezione(parete);
  // Tested after the section update, so it uses the vertices and Angolo as that call leaves them.
  parete.Rettangolare = ControllaRettangolare(parete);
  CalcolaAltezzaCalcolo(parete);
  // Both ends take the one calculated height, so a later refresh from these values gives four
  // level vertices.
  parete.HInizio = parete.AltezzaCalcolata;
  parete.HFine = parete.AltezzaCalcolata;
  if (parete.CodiceTipologia != TipoTrave && hCalcoloAutomatica) parete.HCalcolo = parete.AltezzaCalcolata;
}

void AggiornaGeometriaFondazione(Fondazione& fondazione, bool dalRettangolo, bool pulisci) {
  if (dalRettangolo) {
    PoligonoDaRettangolo(fondazione);
    // Returns before the web reset below, which a shape just built as a rectangle does not need.
    return;
  }
  if (pulisci) PulisciPoligono(fondazione);
  CalcolaProprietaSezione(fondazione);
  fondazione.Rettangolare = ControllaRettangolare(fondazione);
  // The web of a T section belongs to rectangular foundations only.
  if (!fondazione.Rettangolare) {
    fondazione.AltezzaAnima = 0;
    fondazione.SpessoreAnima = 0;
    fondazione.DistanzaAnima = 0;
  }
}

void AggiornaGeometriaElemento(Sessione& sessione, int indice, bool parete, bool dalRettangolo,
                               bool pulisci) {
  if (parete)
    AggiornaGeometriaParete(sessione.modello.Pareti(indice), dalRettangolo, pulisci,
                            sessione.HCalcoloAutomatica);
  else
    AggiornaGeometriaFondazione(sessione.modello.Fondazioni(indice), dalRettangolo, pulisci);
}

}  // namespace rasolt
