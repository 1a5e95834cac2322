#include "model/sezione.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "model/geometria.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {
namespace {

// Area and first and second moments about the origin; positive area for a clockwise polygon.
struct Integrali {
  double A = 0, Sx = 0, Sy = 0, Jxx = 0, Jyy = 0, Jxy = 0;
};

Integrali Integra(const Vettore0<Punto>& p, int n) {
  Integrali g;
  for (int k = 0; k < n; ++k) {
    const double x0 = p(k).X, y0 = p(k).Y, x1 = p(k + 1).X, y1 = p(k + 1).Y;
    const double u = (x1 * y0 - x0 * y1) / 2;
    g.A += u;
    g.Sx += u * (x0 + x1) / 3;
    g.Sy += u * (y0 + y1) / 3;
    g.Jyy += u * (x0 * x0 + x0 * x1 + x1 * x1) / 6;
    g.Jxx += u * (y0 * y0 + y0 * y1 + y1 * y1) / 6;
    g.Jxy += u * (x0 * y0 + x0 * y1 / 2 + x1 * y0 / 2 + x1 * y1) / 6;
  }
  return g;
}

struct Ingombro {
  float xmin, xmax, ymin, ymax;
};

Ingombro CalcolaIngombro(const Vettore<Punto>& punti) {
  Ingombro b{punti(1).X, punti(1).X, punti(1).Y, punti(1).Y};
  for (const Punto& p : punti) {
    b.xmin = std::min(b.xmin, p.X);
    b.xmax = std::max(b.xmax, p.X);
    b.ymin = std::min(b.ymin, p.Y);
    b.ymax = std::max(b.ymax, p.Y);
  }
  return b;
}

// The point the section is worked out about: the first vertex rounded to whole hundreds of metres.
// Moments about a far origin, less A·d² at a centroid rounded to a Single, lose every digit of
// the section; about this point a building keeps the same figures wherever it stands (exactly,
// when it is moved by whole hundreds of metres), and near the origin the point is the origin.
Punto PuntoDiRiferimento(const Punto& v) {
  const auto centinaia = [](float x) { return static_cast<float>(std::round(x / 100.0) * 100); };
  return {centinaia(v.X), centinaia(v.Y)};
}

// A point of the model in the coordinates about the reference point, and back: both exact for a
// point within a hundred metres or so of the reference.
Punto Relativo(Punto v, const Punto& riferimento) {
  if (riferimento.X != 0 || riferimento.Y != 0) TraslaPunto(v, riferimento, 1);
  return v;
}
Punto Assoluto(Punto v, const Punto& riferimento) {
  if (riferimento.X != 0 || riferimento.Y != 0) TraslaPunto(v, riferimento, -1);
  return v;
}

// Everything computed before any output is stored, so a failure leaves the element as it was
// but for the vertex order.
template <class Elemento>
void Calcola(Elemento& e, Vettore<float>* quote) {
  try {
    const int n = e.NumVertici;
    if (n < 1 || n > e.Vertici.Conteggio()) throw ErroreRunTime(ErrIndice);
    const Punto riferimento = PuntoDiRiferimento(e.Vertici(1));
    const auto poligono = [&] {
      Vettore0<Punto> p = ChiudiPoligono(e.Vertici, n);
      for (Punto& v : p) v = Relativo(v, riferimento);
      return p;
    };
    Vettore0<Punto> p = poligono();
    Integrali g = Integra(p, n);
    if (g.A < 0) {
      for (int i = 1; i <= n / 2; ++i) {
        std::swap(e.Vertici(i), e.Vertici(n - i + 1));
        if (quote && quote->Conteggio() >= n) std::swap((*quote)(i), (*quote)(n - i + 1));
      }
      p = poligono();
      g = Integra(p, n);
    }

    float perimetro = 0;
    for (int k = 0; k < n; ++k)
      perimetro = CSngSenzaSegnoZero(static_cast<double>(perimetro) + CalcolaDistanza(p(k), p(k + 1)));
    const Punto baricentro = {CSngSenzaSegnoZero(Dividi(g.Sx, g.A)), CSngSenzaSegnoZero(Dividi(g.Sy, g.A))};
    const double xg = baricentro.X, yg = baricentro.Y;

    double ixy = g.Jxy - g.A * xg * yg;
    const double ix = g.Jxx - g.A * yg * yg;
    const double iy = g.Jyy - g.A * xg * xg;
    if (std::fabs(Dividi(ixy, ix)) < 0.001) ixy = 0;
    const bool diversi = std::fabs(Dividi(ix, iy) - 1) >= 0.001;

    double theta, imax, imin;
    if (ixy != 0 && diversi) {
      theta = std::atan(Dividi(-2 * ixy, ix - iy)) / 2;
      const double raggio = Sqr((ix - iy) * (ix - iy) + 4 * ixy * ixy) / 2;
      imax = (ix + iy) / 2 + raggio;
      imin = (ix + iy) / 2 - raggio;
      if (ix < iy) theta += theta < 0 ? MezzoPiGreco : -MezzoPiGreco;
    } else if (ixy != 0) {
      theta = (ixy > 0 ? -1 : 1) * PiGreco / 4;
      imin = iy - std::fabs(ixy);
      imax = ix + std::fabs(ixy);
    } else {
      imax = ix;
      imin = iy;
      if (ix >= iy || !diversi) {
        theta = 0;
        // A square turned in plan: its direction is that of its first side.
        const Punto& v1 = e.Vertici(1);
        const Punto& v2 = e.Vertici(std::min(2, n));
        if (n == 4 && v1.X != v2.X && v1.Y != v2.Y)
          theta = std::atan(Dividi(static_cast<double>(v2.Y) - v1.Y, static_cast<double>(v2.X) - v1.X));
      } else {
        theta = MezzoPiGreco;
        std::swap(imax, imin);
      }
    }
    double gradi = ConvertiInGradi(theta);
    if (theta < 0) {
      theta += PiGreco;
      gradi += 180;
    }
    if (std::fabs(theta) < 0.00001) {
      theta = 0;
      gradi = 0;
    }

    // Ends of the centroidal axes parallel to X and Y, then of the principal axes.
    std::array<Punto, 8> assi;
    Vettore<Punto> locali(n);
    for (int i = 1; i <= n; ++i) {
      locali(i) = Relativo(e.Vertici(i), riferimento);
      TraslaPunto(locali(i), baricentro, 1);
    }
    Ingombro b = CalcolaIngombro(locali);
    assi[0] = {b.xmin, 0};
    assi[1] = {b.xmax, 0};
    assi[2] = {0, b.ymin};
    assi[3] = {0, b.ymax};
    for (int i = 0; i < 4; ++i) {
      TraslaPunto(assi[i], baricentro, -1);
      assi[i] = Assoluto(assi[i], riferimento);
    }
    for (Punto& v : locali) RuotaCoordinate(v, theta);
    b = CalcolaIngombro(locali);
    assi[4] = {b.xmin, 0};
    assi[5] = {b.xmax, 0};
    assi[6] = {0, b.ymin};
    assi[7] = {0, b.ymax};
    for (int i = 4; i < 8; ++i) {
      RuotaCoordinate(assi[i], -theta);
      TraslaPunto(assi[i], baricentro, -1);
    }

    // The principal bounding box, scaled to the polygon's area unless it is a rectangle.
    const float lungTheta = CalcolaDistanza(assi[4], assi[5]);
    const float lung90 = CalcolaDistanza(assi[6], assi[7]);
    for (int i = 4; i < 8; ++i) assi[i] = Assoluto(assi[i], riferimento);
    const double scala = e.Rettangolare ? 1.0 : Sqr(Dividi(g.A, static_cast<double>(lung90) * lungTheta));
    float lx = CSngSenzaSegnoZero(Round(lung90 * scala, 2));
    float ly = CSngSenzaSegnoZero(Round(lungTheta * scala, 2));
    int16_t angolo = e.Angolo;
    if (lx != ly) angolo = CInt(gradi - 90);
    while (angolo >= 46) {
      angolo -= 90;
      std::swap(lx, ly);
    }
    while (angolo <= -45) {
      angolo += 90;
      std::swap(lx, ly);
    }

    e.Area = g.A;
    e.Perimetro = perimetro;
    const Punto centro = Assoluto(baricentro, riferimento);
    e.Xg = centro.X;
    e.Yg = centro.Y;
    e.InerziaMassima = imax;
    e.InerziaMinima = imin;
    e.AngoloPrincipale = CSngSenzaSegnoZero(theta);
    e.PuntiAssi = assi;
    e.Lx = lx;
    e.Ly = ly;
    e.Angolo = angolo;
  } catch (const ErroreRunTime&) {
    e.Lx = 0;
    e.Ly = 0;
    e.Xg = 0;
    e.Yg = 0;
    e.Area = 0;
    e.Perimetro = 0;
    e.Rettangolare = true;
  }
}

}  // namespace

void CalcolaProprietaSezione(Parete& parete) { Calcola(parete, &parete.QuoteVertici); }

void CalcolaProprietaSezione(Fondazione& fondazione) { Calcola(fondazione, nullptr); }

void CalcolaProprietaSezione(Modello& modello, int indice, bool parete) {
  if (parete)
    CalcolaProprietaSezione(modello.Pareti(indice));
  else
    CalcolaProprietaSezione(modello.Fondazioni(indice));
}

}  // namespace rasolt
