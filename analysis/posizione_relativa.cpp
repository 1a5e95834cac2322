#include "analysis/posizione_relativa.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/calcolo.h"
#include "model/allineamenti_calcolo.h"
#include "model/modello.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// Every coordinate the move touches, in a fixed order, with its axis (0 X, 1 Y).
template <class Visitatore>
void VisitaCoordinate(Modello& m, Visitatore&& v) {
  const auto elemento = [&](auto& e) {
    for (Punto& q : e.Vertici) {
      v(q.X, 0);
      v(q.Y, 1);
    }
    v(e.Xg, 0);
    v(e.Yg, 1);
    for (Punto& q : e.PuntiAssi) {
      v(q.X, 0);
      v(q.Y, 1);
    }
  };
  for (Parete& p : m.Pareti) elemento(p);
  for (Fondazione& f : m.Fondazioni) elemento(f);
}

// The vertices in use and the centres: what sets the point and what must come back exactly.
template <class Visitatore>
void VisitaPosizioni(const Modello& m, Visitatore&& v) {
  const auto elemento = [&](const auto& e) {
    for (int k = 1; k <= std::min<int>(e.NumVertici, e.Vertici.Conteggio()); ++k) {
      v(e.Vertici(k).X, 0);
      v(e.Vertici(k).Y, 1);
    }
    v(e.Xg, 0);
    v(e.Yg, 1);
  };
  for (const Parete& p : m.Pareti) elemento(p);
  for (const Fondazione& f : m.Fondazioni) elemento(f);
}

float Asse(const Punto& p, int asse) { return asse == 0 ? p.X : p.Y; }

}  // namespace

Punto RiferimentoEdificio(const Modello& m) {
  double minimo[2] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
  double massimo[2] = {std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
  VisitaPosizioni(m, [&](float x, int asse) {
    minimo[asse] = std::min<double>(minimo[asse], x);
    massimo[asse] = std::max<double>(massimo[asse], x);
  });
  float punto[2] = {0, 0};
  for (int asse = 0; asse < 2; ++asse)
    if (minimo[asse] <= massimo[asse] && std::isfinite(minimo[asse]) && std::isfinite(massimo[asse]))
      punto[asse] = static_cast<float>(std::round((minimo[asse] + massimo[asse]) / 200) * 100 + 0.0);
  // x - r is exact in Single, and gives x back with r added, when it is no larger than x.
  VisitaPosizioni(m, [&](float x, int asse) {
    if (std::fabs(static_cast<double>(x) - punto[asse]) > std::fabs(x)) punto[asse] = 0;
  });
  return {punto[0], punto[1]};
}

void TraslaModello(Calcolo& c, bool versoRiferimento) {
  Modello& m = c.sessione.modello;
  StatoTraslazione& stato = c.Traslazione;
  if (versoRiferimento) {
    if (stato.Traslato) return;
    const Punto r = RiferimentoEdificio(m);
    if (r.X == 0 && r.Y == 0) return;
    stato.Riferimento = r;
    VisitaCoordinate(m, [&](float& x, int asse) {
      stato.Originali.push_back(x);
      x = CSng(static_cast<double>(x) - Asse(r, asse));
      stato.Traslati.push_back(x);
    });
    stato.Allineamenti = m.Allineamenti;
    ElaboraAllineamenti(m);
    stato.Traslato = true;
    return;
  }
  if (!stato.Traslato) return;
  std::size_t n = 0;
  VisitaCoordinate(m, [&](float&, int) { ++n; });
  // A model whose shape changed during the run (it never should) is moved back field by field.
  const bool allineato = n == stato.Originali.size();
  std::size_t i = 0;
  VisitaCoordinate(m, [&](float& x, int asse) {
    const std::size_t k = i++;
    if (allineato && x == stato.Traslati[k]) x = stato.Originali[k];
    else x = CSng(static_cast<double>(x) + Asse(stato.Riferimento, asse));
  });
  m.Allineamenti = std::move(stato.Allineamenti);
  stato = StatoTraslazione{};
}

float CoordinataModello(float relativa, float riferimento, float scala) {
  if (riferimento == 0) return relativa;
  return CSng(static_cast<double>(relativa) + static_cast<double>(riferimento) * scala);
}

}  // namespace rasolt
