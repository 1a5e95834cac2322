/*
 * Rebuilds the foundation table from the walls marked ConFondazione, one storey at a time. In
 * separate mode each such wall gives a foundation with the wall's own polygon. In continuous mode
 * the walls of a storey are grouped by alignment name, and each group is sorted and stretched
 * until neighbours meet; outlines are computed only after all the joins.
 */
#include "editors/elements/fondazioni_da_pareti.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "model/geometria_elemento.h"
#include "model/indici_piani.h"
#include "model/modello.h"
#include "model/valori_iniziali.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {
namespace {

// An X anywhere in the name makes the alignment run along X; every other name, even an empty one,
// is treated as Y.
bool SuX(const std::string& nome) { return nome.find('X') != std::string::npos; }

// The foundation of wall `i` of storey `s`, appended to the table.
void GeneraFondazione(Modello& m, int s, int i, bool poligono) {
  const Parete& w = m.Pareti(i);
  const int f = m.NumFondazioni() + 1;
  InserisciFondazione(m, f);
  InizializzaFondazione(m, f);
  // The reference is taken after the insertion, which may move the table's elements.
  Fondazione& x = m.Fondazioni(f);
  x.Piano = static_cast<int16_t>(s);
  x.Allineamento = w.Allineamento;
  // The label is the type's first letter, the wall's number within the storey and the storey: the
  // third wall of storey 2 with type "Muro" becomes M.3.2.
  const std::string tipo(Rifila(w.Tipologia));
  x.Sigla = tipo.substr(0, tipo.empty() ? 0 : 1) + "." + std::to_string(i - m.Piani(s).PrimaParete + 1) + "." +
            std::to_string(s);
  x.Lx = w.Lx;
  x.Ly = w.Ly;
  x.Xg = w.Xg;
  x.Yg = w.Yg;
  x.Angolo = w.Angolo;
  x.QuotaEstradosso = w.HBase;
  // Continuous foundations stop here because joining still changes their length and centre, so the
  // wall's outline would not fit them.
  if (!poligono) return;
  x.NumVertici = w.NumVertici;
  x.Vertici.Ridimensiona(w.NumVertici);
  // Bounded by the vertices really stored, in case NumVertici is larger.
  for (int k = 1; k <= std::min<int>(w.NumVertici, w.Vertici.Conteggio()); ++k) x.Vertici(k) = w.Vertici(k);
  x.Rettangolare = w.Rettangolare;
  x.Area = w.Area;
  x.Perimetro = w.Perimetro;
}

}  // namespace

// Returns in degrees the number after the first X, or after the first Y when there is no X: X30
// gives 30, while a name ending in either letter gives 0.
double AngoloNomeAllineamento(const std::string& nome) {
  if (nome.empty() || nome.back() == 'X' || nome.back() == 'Y') return 0;
  std::size_t p = nome.find('X');
  if (p == std::string::npos) p = nome.find('Y');
  if (p == std::string::npos) return 0;
  return Val(std::string_view(nome).substr(p + 1));
}

void UnisciFondazioni(Modello& m, int primo, int ultimo, const std::string& nome) {
  if (ultimo - primo < 1) return;
  const bool x = SuX(nome);
  const auto chiave = [&](int f) { return x ? m.Fondazioni(f).Xg : m.Fondazioni(f).Yg; };
  // Sorts by centre along the alignment, swapping whole records, so that consecutive rows are
  // neighbours; the joints below rely on it.
  for (int a = primo; a < ultimo; ++a) {
    int minimo = a;
    for (int b = a + 1; b <= ultimo; ++b)
      if (chiave(b) < chiave(minimo)) minimo = b;
    if (minimo != a) std::swap(m.Fondazioni(a), m.Fondazioni(minimo));
  }
  const double t = AngoloNomeAllineamento(nome) * PiGreco / 180;
  // Unit vector along the alignment; for Y it is turned a further 90 degrees, so angle 0 gives (0,
  // 1).
  const double ux = x ? std::cos(t) : -std::sin(t), uy = x ? std::sin(t) : std::cos(t);
  struct Estremi {
    double ax, ay, bx, by;
  };
  // All ends are stored before any row is rewritten, so each joint uses the original extents.
  std::vector<Estremi> e;
  for (int f = primo; f <= ultimo; ++f) {
    const Fondazione& q = m.Fondazioni(f);
    const double l = (x ? q.Lx : q.Ly) / 2.0;
    e.push_back({q.Xg - l * ux, q.Yg - l * uy, q.Xg + l * ux, q.Yg + l * uy});
  }
  const int n = ultimo - primo + 1;
  // The outer ends stay put and each inner joint is the midpoint between facing ends, splitting a
  // gap or overlap equally. Strips 0-2 and 4-6 meet at 3 and become 0-3 and 3-6, both 3 long with
  // centres 1.5 and 4.5.
  std::vector<std::pair<double, double>> giunti(static_cast<std::size_t>(n + 1));
  giunti[0] = {e[0].ax, e[0].ay};
  for (int k = 1; k < n; ++k)
    giunti[static_cast<std::size_t>(k)] = {(e[static_cast<std::size_t>(k - 1)].bx + e[static_cast<std::size_t>(k)].ax) / 2,
                                           (e[static_cast<std::size_t>(k - 1)].by + e[static_cast<std::size_t>(k)].ay) / 2};
  giunti[static_cast<std::size_t>(n)] = {e.back().bx, e.back().by};
  for (int k = 0; k < n; ++k) {
    Fondazione& q = m.Fondazioni(primo + k);
    const auto [x0, y0] = giunti[static_cast<std::size_t>(k)];
    const auto [x1, y1] = giunti[static_cast<std::size_t>(k + 1)];
    (x ? q.Lx : q.Ly) = CSng(std::hypot(x1 - x0, y1 - y0));
    q.Xg = CSng((x0 + x1) / 2);
    q.Yg = CSng((y0 + y1) / 2);
  }
}

// Discards the existing foundations first. Returns true when no wall gave one and the table holds
// just an initial row.
bool CreaFondazioniDaPareti(Modello& m, bool continue_) {
  while (m.NumFondazioni() > 0) EliminaFondazione(m, m.NumFondazioni());
  for (int s = 1; s <= m.NumPiani(); ++s) {
    const Piano& p = m.Piani(s);
    if (!continue_) {
      for (int i = p.PrimaParete; i <= p.UltimaParete; ++i)
        if (m.Pareti(i).ConFondazione) GeneraFondazione(m, s, i, true);
      continue;
    }
    std::vector<std::string> allineamenti;
    for (int i = p.PrimaParete; i <= p.UltimaParete; ++i) {
      const Parete& w = m.Pareti(i);
      if (w.ConFondazione && std::find(allineamenti.begin(), allineamenti.end(), w.Allineamento) == allineamenti.end())
        allineamenti.push_back(w.Allineamento);
    }
    for (const std::string& a : allineamenti) {
      // Taken before generating, so that the range up to NumFondazioni holds exactly this
      // alignment on this storey.
      const int primo = m.NumFondazioni() + 1;
      for (int i = p.PrimaParete; i <= p.UltimaParete; ++i)
        if (m.Pareti(i).ConFondazione && m.Pareti(i).Allineamento == a) GeneraFondazione(m, s, i, false);
      UnisciFondazioni(m, primo, m.NumFondazioni(), a);
    }
  }
  if (continue_)
    for (int f = 1; f <= m.NumFondazioni(); ++f) {
      Fondazione& q = m.Fondazioni(f);
      q.NumVertici = 4;
      q.Vertici.Ridimensiona(4);
      AggiornaGeometriaFondazione(q, true, false);
    }
  if (m.NumFondazioni() > 0) return false;
  InserisciFondazione(m, 1);
  InizializzaFondazione(m, 1);
  return true;
}

}  // namespace rasolt
