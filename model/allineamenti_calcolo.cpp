/*
 * Reads validity and direction out of alignment names and builds from them the table with one line
 * per floor. The rebuild takes two passes: the first creates an entry for each distinct valid name
 * and fills all its floors with the creating element's line, the second replaces a floor's line
 * with that of the first element found there. Splitting a slab's mesh relies on this table, so it
 * must be up to date before LeggiListaAllineamenti is called.
 */
#include "model/allineamenti_calcolo.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <vector>

#include "model/geometria.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {
namespace {

bool FinisceCon(std::string_view testo, char c) { return !testo.empty() && testo.back() == c; }

// The floors whose lines the table holds: the building's, as far as Piani has them.
int UltimoPiano(const Modello& m) { return std::min<int>(m.Edificio.NumPiani, m.Piani.Fine()); }

// Working data kept beside the table during a rebuild: voci[i - 1] belongs to entry i of
// Allineamenti, so both must grow together.
struct VoceTabella {
  double direzione = 0;
  std::vector<bool> fissata;  // per floor 0..N: its line already comes from its first element
};

}  // namespace

double DirezioneAllineamento(std::string_view nome) {
  double angolo = 0;
  if (!FinisceCon(nome, 'X') && !FinisceCon(nome, 'Y')) {
    auto p = nome.find('X');
    if (p == std::string_view::npos) p = nome.find('Y');
    if (p != std::string_view::npos) angolo = Val(nome.substr(p + 1));
  }
  if (Contiene(nome, 'Y')) angolo += 90;
  return angolo;
}

bool NomeAllineamentoValido(std::string_view nome) {
  if (!Contiene(nome, 'X') && !Contiene(nome, 'Y')) return false;
  // A number too large to read (an overflow of the conversion) makes no alignment either.
  try {
    if (!(Val(nome) > 0)) return false;
    // Called only for the error it may raise: a name that passes here can have its direction
    // computed in ElaboraAllineamenti without an overflow.
    DirezioneAllineamento(nome);
  } catch (const ErroreRunTime&) {
    return false;
  }
  return true;
}

void ElaboraAllineamenti(Modello& modello) {
  const int n = std::max(UltimoPiano(modello), 0);
  modello.Allineamenti.Svuota();
  std::unordered_map<std::string, int> indice;
  std::vector<VoceTabella> voci;

  auto crea = [&](const std::string& nome, float xg, float yg) {
    if (indice.count(nome) || !NomeAllineamentoValido(nome)) return;
    VoceTabella v;
    v.direzione = DirezioneAllineamento(nome);
    v.fissata.assign(static_cast<std::size_t>(n) + 1, false);
    Allineamento a;
    a.Nome = nome;
    a.Linee.Ridimensiona(n);
    const Linea linea = CalcolaRettaPerPuntoAngolo(Punto{xg, yg}, v.direzione);
    // These lines are the fallback: if walls carry 1X on floors 1 and 3 only, floors 0 and 2 keep
    // the line of the first such wall in the array.
    for (int k = 0; k <= n; ++k) a.Linee(k) = linea;
    modello.Allineamenti.Aggiungi(std::move(a));
    voci.push_back(std::move(v));
    indice.emplace(nome, modello.NumAllineamenti());
  };
  for (const Parete& p : modello.Pareti) crea(p.Allineamento, p.Xg, p.Yg);
  for (const Fondazione& f : modello.Fondazioni) crea(f.Allineamento, f.Xg, f.Yg);

  // The first element of each floor with the name gives that floor's line.
  auto fissa = [&](const std::string& nome, float xg, float yg, int piano) {
    const auto trovato = indice.find(nome);
    if (trovato == indice.end()) return;
    VoceTabella& v = voci[static_cast<std::size_t>(trovato->second - 1)];
    if (v.fissata[static_cast<std::size_t>(piano)]) return;
    v.fissata[static_cast<std::size_t>(piano)] = true;
    modello.Allineamenti(trovato->second).Linee(piano) = CalcolaRettaPerPuntoAngolo(Punto{xg, yg}, v.direzione);
  };
  for (const Fondazione& f : modello.Fondazioni) fissa(f.Allineamento, f.Xg, f.Yg, 0);
  for (int k = 1; k <= n; ++k) {
    const Piano& piano = modello.Piani(k);
    // The floor's range is clamped to the walls that exist, so a range reaching outside the array
    // reads nothing beyond it.
    const int prima = std::max<int>(piano.PrimaParete, 1);
    const int ultima = std::min<int>(piano.UltimaParete, modello.NumPareti());
    for (int i = prima; i <= ultima; ++i) {
      const Parete& p = modello.Pareti(i);
      fissa(p.Allineamento, p.Xg, p.Yg, k);
    }
  }
}

void LeggiListaAllineamenti(const Modello& modello, std::string_view lista, int16_t& conta,
                            Vettore0<std::string>& nomi) {
  lista = Rifila(lista);
  conta = 0;
  nomi.Ridimensiona(0);
  // The text is already trimmed, so a blank left in it means at least two words.
  if (!Contiene(lista, ' ')) return;

  std::vector<std::string> presi;
  auto prendi = [&](std::string_view parola) {
    for (const Allineamento& a : modello.Allineamenti) {
      if (a.Nome == parola) {
        // Checked before adding, so that the count always fits the int16_t of conta.
        if (presi.size() >= static_cast<std::size_t>(std::numeric_limits<int16_t>::max()))
          throw ErroreRunTime(ErrOverflow, "nomi della maglia");
        presi.emplace_back(parola);
        return;
      }
    }
  };
  // Runs of blanks separate the words: no empty word is ever looked up.
  std::size_t p = 0;
  while (p < lista.size()) {
    const std::size_t fine = std::min(lista.find(' ', p), lista.size());
    prendi(lista.substr(p, fine - p));
    p = lista.find_first_not_of(' ', fine);
    if (p == std::string_view::npos) break;
  }

  conta = static_cast<int16_t>(presi.size());
  nomi.Ridimensiona(conta);
  for (int i = 1; i <= conta; ++i) nomi(i) = std::move(presi[static_cast<std::size_t>(i - 1)]);
  // With 1X, 2Y and 3X in the table, the mesh "1X 2Y A 3X" gives conta 3 and the list 3X, 1X, 2Y,
  // 3X. When no name was kept, element 0 is just assigned to itself.
  nomi(0) = nomi(conta);
}

}  // namespace rasolt
