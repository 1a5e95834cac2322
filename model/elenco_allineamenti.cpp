/*
 * Builds a text list of alignments, split into an X and a Y group, showing where each name is
 * used. A map keyed by name is set up from the alignment table, then marked by one pass over the
 * foundations and one over the walls of each floor. Elements whose alignment is not in the table
 * are ignored. Writing comes last, because each output line needs the finished marks.
 */
#include "model/elenco_allineamenti.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "model/allineamenti_calcolo.h"
#include "model/ordinamenti.h"
#include "model/sessione.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"

namespace rasolt {
namespace {

// Column where the floors start after a name.
constexpr int kColonnaPiani = 10;

// Characters of a UTF-8 text.
int Caratteri(const std::string& testo) {
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "è" takes two bytes but
  // counts as one character.
  return static_cast<int>(std::count_if(testo.begin(), testo.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Where each name stands: on a foundation, and on which floors' walls.
struct Presenza {
  bool fondazione = false;
  // Indexed directly by floor number; element 0 stays unused.
  std::vector<bool> piani;
};

// The names of the group sorted by the number they start with.
std::vector<std::string> Ordinati(std::vector<std::string> nomi) {
  const int n = static_cast<int>(nomi.size());
  Vettore<double> chiavi(n);
  Vettore<std::string> v(n);
  for (int i = 1; i <= n; ++i) {
    v(i) = std::move(nomi[static_cast<std::size_t>(i - 1)]);
    chiavi(i) = Val(v(i));
  }
  // The keys are numeric because a plain text comparison would put "10X" ahead of "2X".
  OrdinaRapidoVarianti(n, chiavi, v, false);
  return {v.begin(), v.end()};
}

}  // namespace

void ScriviElencoAllineamenti(Sessione& sessione) {
  const Modello& m = sessione.modello;
  // Bounded by both the floor count and the array's last index, so Piani(k) exists for each k
  // visited.
  const int n = std::min<int>(m.NumPiani(), m.Piani.Fine());
  std::unordered_map<std::string, Presenza> presenze;
  std::vector<std::string> nomiX, nomiY;
  for (const Allineamento& a : m.Allineamenti) {
    // One extra element lets floor k use index k: 4 floors give 5 flags. The max keeps a negative
    // n from turning into a huge size.
    presenze[a.Nome].piani.assign(static_cast<std::size_t>(std::max(n, 0)) + 1, false);
    // X is tested first, so a name holding both letters is listed under X; a name with neither is
    // not listed.
    if (a.Nome.find('X') != std::string::npos)
      nomiX.push_back(a.Nome);
    else if (a.Nome.find('Y') != std::string::npos)
      nomiY.push_back(a.Nome);
  }
  for (const Fondazione& f : m.Fondazioni) {
    const auto trovato = presenze.find(f.Allineamento);
    if (trovato != presenze.end()) trovato->second.fondazione = true;
  }
  for (int k = 1; k <= n; ++k) {
    // Clamping keeps the range within the existing walls; a floor whose last index is below its
    // first adds nothing.
    const int prima = std::max<int>(m.Piani(k).PrimaParete, 1);
    const int ultima = std::min<int>(m.Piani(k).UltimaParete, m.NumPareti());
    for (int i = prima; i <= ultima; ++i) {
      const auto trovato = presenze.find(m.Pareti(i).Allineamento);
      if (trovato != presenze.end()) trovato->second.piani[static_cast<std::size_t>(k)] = true;
    }
  }

  ScrittoreTesto f(sessione.PercorsoFiles + kFileElencoAllineamenti);
  auto gruppo = [&](const std::vector<std::string>& nomi) {
    if (nomi.empty()) f.Riga("nessun allineamento");
    for (const std::string& nome : Ordinati(nomi)) {
      const Presenza& p = presenze[nome];
      // A two-character name gets 8 spaces, one of 10 or more gets none. On foundations and floors
      // 1 and 3, the line ends in "-Fond.-1-3".
      std::string riga = nome + std::string(static_cast<std::size_t>(std::max(0, kColonnaPiani - Caratteri(nome))), ' ');
      if (p.fondazione) riga += "-Fond.";
      for (int k = 1; k <= n; ++k)
        if (p.piani[static_cast<std::size_t>(k)]) {
          riga += '-';
          riga += Testo(k);
        }
      f.Riga(riga);
    }
  };
  f.Riga("(In elenco: Nome allineamento - Piani ai quali è presente)");
  f.Riga();
  f.Riga("Secondo X:");
  gruppo(nomiX);
  f.Riga();
  f.Riga("Secondo Y:");
  gruppo(nomiY);
  f.Chiudi();
}

std::string MostraElencoAllineamenti(Sessione& sessione) {
  // The rebuild must precede the count check. With an empty table the function returns before
  // writing, so an earlier list file is left untouched.
  ElaboraAllineamenti(sessione.modello);
  if (sessione.modello.NumAllineamenti() == 0) return {};
  ScriviElencoAllineamenti(sessione);
  return sessione.PercorsoFiles + kFileElencoAllineamenti;
}

}  // namespace rasolt
