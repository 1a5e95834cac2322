/*
 * Gives elements without an X or Y in their text the name of the nearest alignment, and writes
 * into connector codes the numbers of the supports beside them. The two entry points run
 * separately but meet in the Allineamento text: the second groups walls by that exact text, so a
 * wall whose text is no name in the table takes no part. Both bring the floor ranges up to date
 * through PreparaIndiciPareti before walking any walls.
 */
#include "model/riferimenti_allineamenti.h"

#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/geometria.h"
#include "model/modello.h"
#include "model/ordinamenti.h"
#include "model/riferimenti.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {
namespace {

// The alignment of the element, given its text "X" or "Y", whose line on floor `piano` is
// nearest to the element's centre line; empty when the table has none of that letter.
template <class T>
std::string PiuVicino(const Modello& m, const T& e, int piano) {
  // A Y element has its axis at Angolo + 90 and its length in Ly, an X element at Angolo with Lx.
  const bool y = e.Allineamento == "Y";
  return AllineamentoPiuVicino(m, Punto{e.Xg, e.Yg}, e.Angolo + (y ? 90.0 : 0.0), y ? e.Ly : e.Lx, e.Allineamento, piano);
}

template <class T>
bool AssegnaElemento(const Modello& m, T& e, int piano) {
  if (Contiene(e.Allineamento, 'X') || Contiene(e.Allineamento, 'Y')) return false;
  // The letter must be set first, since PiuVicino searches by it. It stays when no line is found,
  // so the result is then false and a later call passes the element over. Equal sides give X.
  e.Allineamento.assign(1, e.Lx < e.Ly ? 'Y' : 'X');
  std::string nome = PiuVicino(m, e, piano);
  if (nome.empty()) return false;
  e.Allineamento = std::move(nome);
  return true;
}

// The types a code may refer to; a wall of another type still takes its place in the order but
// counts as no neighbour.
bool Sostegno(int16_t tipo) {
  return tipo == TipoMaschio || tipo == TipoSettoCA || tipo == TipoPilastroCA || tipo == TipoMuraturaArmata;
}

bool Connettore(int16_t tipo) { return tipo == TipoStriscia || tipo == TipoTrave || tipo == TipoSottofinestra; }

// One pass of a connector kind over the alignments of one floor.
bool RiferisciPassata(Sessione& s, int piano, int16_t tipo, const std::string& lettera) {
  Modello& m = s.modello;
  const int prima = m.Piani(piano).PrimaParete;
  // The walls of each text, in index order, without the connectors of the other two kinds.
  std::unordered_map<std::string, std::vector<int>> perNome;
  for (int i = prima; i <= m.Piani(piano).UltimaParete; ++i) {
    const Parete& p = m.Pareti(i);
    // Left in, a beam between a strip and its pier would hide the pier from the strip.
    if (Connettore(p.CodiceTipologia) && p.CodiceTipologia != tipo) continue;
    perNome[p.Allineamento].push_back(i);
  }

  bool cambiato = false;
  for (const Allineamento& a : m.Allineamenti) {
    const auto trovato = perNome.find(a.Nome);
    if (trovato == perNome.end()) continue;
    const std::vector<int>& pareti = trovato->second;
    bool presente = false;
    for (int i : pareti) presente = presente || m.Pareti(i).CodiceTipologia == tipo;
    if (!presente) continue;

    const int n = static_cast<int>(pareti.size());
    Vettore<float> inizi(n), fini(n);
    Vettore<int32_t> indici(n);
    for (int q = 1; q <= n; ++q) {
      const Parete& p = m.Pareti(pareti[static_cast<std::size_t>(q - 1)]);
      const bool y = Contiene(p.Allineamento, 'Y');
      Punto g{p.Xg, p.Yg};
      // Turned into the element's own axes, the centre's X is its position along the alignment: X
      // 500 with a length of 200 runs from 400 to 600.
      RuotaCoordinate(g, ConvertiInRadianti(p.Angolo + (y ? 90.0 : 0.0)));
      const double meta = (y ? p.Ly : p.Lx) / 2.0;
      inizi(q) = static_cast<float>(g.X - meta);
      fini(q) = static_cast<float>(g.X + meta);
      indici(q) = pareti[static_cast<std::size_t>(q - 1)];
    }
    // From here on position q no longer matches pareti[q - 1]; only indici leads back to the wall.
    OrdinaRapidoConAssociati(n, inizi, fini, indici, false);

    // The number within the floor, or 0 past either end or for a wall that is no support: with
    // prima 11, index 15 gives 5. The range test must come first, as it guards indici(q).
    auto numero = [&](int q) {
      if (q < 1 || q > n || !Sostegno(m.Pareti(indici(q)).CodiceTipologia)) return 0;
      return indici(q) - prima + 1;
    };
    for (int q = 1; q <= n; ++q) {
      Parete& c = m.Pareti(indici(q));
      if (c.CodiceTipologia != tipo || (c.Tipologia != lettera && !s.CorreggiAnomalieAuto)) continue;
      const int precedente = numero(q - 1), successivo = numero(q + 1);
      std::string codice = c.Tipologia;
      // With no support on either side the code stays as it was. A lone reference always comes
      // first, so a strip with only wall 5 after it becomes "S5", and between 3 and 5 "S3/5".
      if (precedente > 0 || successivo > 0) {
        codice = lettera;
        codice += Testo(precedente > 0 ? precedente : successivo);
        if (precedente > 0 && successivo > 0) {
          codice += '/';
          codice += Testo(successivo);
        }
      }
      if (codice != c.Tipologia) {
        c.Tipologia = std::move(codice);
        cambiato = true;
      }
    }
  }
  return cambiato;
}

}  // namespace

std::string AllineamentoPiuVicino(const Modello& m, const Punto& centro, double angolo, double lunghezza,
                                  std::string_view nome, int piano) {
  const double a = ConvertiInRadianti(angolo);
  const double meta = lunghezza / 2.0;
  const Punto p1{static_cast<float>(centro.X + meta * std::cos(a)), static_cast<float>(centro.Y + meta * std::sin(a))};
  const Punto p2{static_cast<float>(centro.X - meta * std::cos(a)), static_cast<float>(centro.Y - meta * std::sin(a))};
  const bool x = nome.find('X') != std::string_view::npos, y = nome.find('Y') != std::string_view::npos;
  // Also the limit of the search: a line whose sum reaches this value is never chosen.
  float minima = 999999;
  const std::string* scelto = nullptr;
  for (const Allineamento& al : m.Allineamenti) {
    // The floor test keeps Linee(piano) below from being read past its end.
    if (!((x && Contiene(al.Nome, 'X')) || (y && Contiene(al.Nome, 'Y'))) || al.Linee.Fine() < piano) continue;
    const Linea& linea = al.Linee(piano);
    const float somma = static_cast<float>(static_cast<double>(CalcolaDistanzaPuntoRetta(p1, linea)) +
                                           CalcolaDistanzaPuntoRetta(p2, linea));
    if (somma < minima) {
      minima = somma;
      scelto = &al.Nome;
    }
  }
  return scelto ? *scelto : std::string();
}

bool AssegnaAllineamenti(Modello& modello, int piano) {
  bool cambiato = false;
  if (piano == 0) {
    // The call stands before the || so that it still runs once cambiato is true.
    for (Fondazione& f : modello.Fondazioni) cambiato = AssegnaElemento(modello, f, 0) || cambiato;
    return cambiato;
  }
  PreparaIndiciPareti(modello);
  if (piano < 1 || piano > modello.NumPiani()) throw ErroreRunTime(ErrIndice, "piano " + std::to_string(piano));
  for (int i = modello.Piani(piano).PrimaParete; i <= modello.Piani(piano).UltimaParete; ++i)
    cambiato = AssegnaElemento(modello, modello.Pareti(i), piano) || cambiato;
  return cambiato;
}

bool OrdinaParetiSuAllineamenti(Sessione& sessione) {
  Modello& m = sessione.modello;
  PreparaIndiciPareti(m);
  bool cambiato = false;
  for (int k = 1; k <= m.NumPiani(); ++k) {
    // The order of the passes does not matter, since each changes only the codes of its own kind
    // and those play no part in the sorting.
    cambiato = RiferisciPassata(sessione, k, TipoStriscia, "S") || cambiato;
    cambiato = RiferisciPassata(sessione, k, TipoSottofinestra, "F") || cambiato;
    cambiato = RiferisciPassata(sessione, k, TipoTrave, "T") || cambiato;
  }
  return cambiato;
}

}  // namespace rasolt
