/*
 * Shares each alignment of the current floor among the elements standing on it and stores the
 * resulting lengths and centres in the run's results. For each alignment the elements are copied
 * into a working list, sorted and stretched there if there are at least two, then written back by
 * index. The model itself is never changed, and elements that are filtered out keep the result
 * values they had.
 */
#include "analysis/statica/aree_influenza.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/calcolo.h"
#include "model/geometria.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// Working copy of one element's geometry; indice leads back to its result record.
struct ElementoAllineamento {
  int indice;
  float xg, yg, lx, ly;
};

// The angle of the alignment's elements: the number after the first "X" (or "Y") of a name that
// does not end with its letter, as in 3X30; 0 otherwise.
double AngoloNome(const std::string& nome) {
  if (nome.empty() || nome.back() == 'X' || nome.back() == 'Y') return 0;
  std::size_t pos = nome.find('X');
  if (pos == std::string::npos) pos = nome.find('Y');
  return pos == std::string::npos ? 0 : Val(std::string_view(nome).substr(pos + 1));
}

std::vector<ElementoAllineamento> ElementiSuAllineamento(const Modello& m, int piano, const std::string& nome) {
  std::vector<ElementoAllineamento> el;
  if (piano > 0) {
    const Piano& p = m.Piani(piano);
    for (int i = p.PrimaParete; i <= p.UltimaParete; ++i) {
      const Parete& w = m.Pareti(i);
      if (w.Allineamento != nome || w.CodiceTipologia == TipoSottofinestra || !w.Portante) continue;
      el.push_back({i, w.Xg, w.Yg, w.Lx, w.Ly});
    }
  } else {
    for (int i = 1; i <= m.NumFondazioni(); ++i) {
      const Fondazione& f = m.Fondazioni(i);
      if (f.Allineamento != nome || f.CodiceTipologia == FondazionePalo || f.CodiceTipologia == FondazioneCordolo)
        continue;
      el.push_back({i, f.Xg, f.Yg, f.Lx, f.Ly});
    }
  }
  return el;
}

// The elements of one alignment, ordered along it, each stretched to the middle of the gaps.
void DividiAllineamento(std::vector<ElementoAllineamento>& el, const std::string& nome) {
  // A name without an X is treated as a Y alignment.
  const bool suX = nome.find('X') != std::string::npos;
  const double t = ConvertiInRadianti(AngoloNome(nome));
  const double ct = std::cos(t), st = std::sin(t);
  // One coordinate is enough to order elements along a line. The stable sort keeps index order for
  // equal centres, so results do not vary between runs.
  std::stable_sort(el.begin(), el.end(), [suX](const ElementoAllineamento& a, const ElementoAllineamento& b) {
    return suX ? a.xg < b.xg : a.yg < b.yg;
  });
  std::vector<Punto> inizio(el.size()), fine(el.size());
  for (std::size_t k = 0; k < el.size(); ++k) {
    const ElementoAllineamento& e = el[k];
    // Each end lies half a length from the centre along the alignment: direction (cos, sin) for X
    // and, a quarter turn further, (-sin, cos) for Y. With angle 0, a Y element centred at (0,
    // 200) with Ly 100 runs from (0, 150) to (0, 250).
    if (suX) {
      const double h = QuozienteSingoli(e.lx, 2);
      inizio[k] = {CSng(e.xg - h * ct), CSng(e.yg - h * st)};
      fine[k] = {CSng(e.xg + h * ct), CSng(e.yg + h * st)};
    } else {
      const double h = QuozienteSingoli(e.ly, 2);
      inizio[k] = {CSng(e.xg + h * st), CSng(e.yg - h * ct)};
      fine[k] = {CSng(e.xg - h * st), CSng(e.yg + h * ct)};
    }
  }
  // Break points: the start of the first, the middle of each gap, the end of the last.
  std::vector<Punto> punti;
  // Needs a list that is not empty, which the caller ensures by asking for two elements or more.
  punti.push_back(inizio.front());
  // Two X walls 200 long centred at 100 and 500 span 0-200 and 400-600. The break points are 0,
  // 300 and 600, so each wall gets length 300, with centres 150 and 450.
  for (std::size_t k = 0; k + 1 < el.size(); ++k) punti.push_back(CalcolaPuntoMedio(fine[k], inizio[k + 1]));
  punti.push_back(fine.back());
  // There is one break point more than there are elements, so k + 1 is always valid. Only the side
  // along the alignment changes; the thickness stays.
  for (std::size_t k = 0; k < el.size(); ++k) {
    const float lunghezza = CalcolaDistanza(punti[k], punti[k + 1]);
    const Punto centro = CalcolaPuntoMedio(punti[k], punti[k + 1]);
    (suX ? el[k].lx : el[k].ly) = lunghezza;
    el[k].xg = centro.X;
    el[k].yg = centro.Y;
  }
}

}  // namespace

void CalcolaAreeInfluenza(Calcolo& c) {
  const Modello& m = c.sessione.modello;
  const int piano = c.PianoCalcolo;
  for (const Allineamento& a : m.Allineamenti) {
    std::vector<ElementoAllineamento> el = ElementiSuAllineamento(m, piano, a.Nome);
    if (el.size() >= 2) DividiAllineamento(el, a.Nome);
    // Also runs for a single element, which was not stretched and so stores its own sides and
    // centre.
    for (const ElementoAllineamento& e : el) {
      if (piano > 0) {
        CalcoloParete& r = c.ParetiCalcolo(e.indice);
        r.LxInfluenza = e.lx;
        r.LyInfluenza = e.ly;
        r.XgInfluenza = e.xg;
        r.YgInfluenza = e.yg;
      } else {
        CalcoloFondazione& r = c.FondazioniCalcolo(e.indice);
        r.LxInfluenza = e.lx;
        r.LyInfluenza = e.ly;
        r.XgInfluenza = e.xg;
        r.YgInfluenza = e.yg;
      }
    }
  }
}

}  // namespace rasolt
