/*
 * Carries the slab meshes through a renaming of alignments by swapping names for element indices
 * and back. ConvertiMaglieInIndici must run while the old names still stand, AggiornaMaglieSolai
 * once the new ones are in place. In between, Maglia holds positions in the arrays, so walls and
 * foundations must not be reordered. Both passes go floor by floor, indexing foundations on floor
 * 0 and walls above it.
 */
#include "model/maglie_solai.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "model/allineamenti_calcolo.h"
#include "model/avanzamento_modello.h"
#include "model/sessione.h"
#include "model/valori.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {
namespace {

int UltimoPiano(const Modello& m) { return std::min<int>(m.Edificio.NumPiani, m.Piani.Fine()); }

// Calls `f(solaio)` for each slab of floor k, within the array.
template <class F>
void PerSolaiDelPiano(Modello& m, int k, F f) {
  const Piano& p = m.Piani(k);
  // Clamping both ends keeps the loop inside the 1-based array; a floor whose last slab lies below
  // its first is skipped.
  const int primo = std::max<int>(p.PrimoSolaio, 1);
  const int ultimo = std::min<int>(p.UltimoSolaio, m.NumSolai());
  for (int i = primo; i <= ultimo; ++i) f(m.Solai(i));
}

// The first index of each alignment text among the elements of floor k (foundations for 0).
std::unordered_map<std::string, int> PrimiPerNome(const Modello& m, int k) {
  std::unordered_map<std::string, int> primi;
  if (k == 0) {
    for (int i = 1; i <= m.NumFondazioni(); ++i) primi.emplace(m.Fondazioni(i).Allineamento, i);
  } else {
    const Piano& p = m.Piani(k);
    const int prima = std::max<int>(p.PrimaParete, 1);
    const int ultima = std::min<int>(p.UltimaParete, m.NumPareti());
    // emplace leaves an existing key alone, so a name carried by walls 4 and 9 stays mapped to 4.
    for (int i = prima; i <= ultima; ++i) primi.emplace(m.Pareti(i).Allineamento, i);
  }
  return primi;
}

}  // namespace

void ConvertiMaglieInIndici(Modello& modello) {
  for (int k = 0; k <= UltimoPiano(modello); ++k) {
    const auto primi = PrimiPerNome(modello, k);
    PerSolaiDelPiano(modello, k, [&](Solaio& s) {
      int16_t conta = 0;
      Vettore0<std::string> nomi;
      LeggiListaAllineamenti(modello, s.Maglia, conta, nomi);
      std::string indici;
      for (int n = 1; n <= conta; ++n) {
        const auto trovato = primi.find(nomi(n));
        if (trovato != primi.end()) indici += Testo(trovato->second) + ",";
      }
      s.Maglia = std::move(indici);
    });
  }
}

void AggiornaMaglieSolai(Sessione& sessione, AvanzamentoModello& avanzamento) {
  Modello& m = sessione.modello;
  avanzamento.MostraFaseElaborazione("Aggiornamento dei Solai");
  for (int k = 0; k <= UltimoPiano(m); ++k) {
    PerSolaiDelPiano(m, k, [&](Solaio& s) {
      std::string nomi;
      std::size_t inizio = 0;
      for (std::size_t virgola = s.Maglia.find(','); virgola != std::string::npos;
           virgola = s.Maglia.find(',', inizio)) {
        const double v = Val(std::string_view(s.Maglia).substr(inizio, virgola - inizio));
        // Advanced before the range test: after the continue, the search would otherwise find the
        // same comma again without end.
        inizio = virgola + 1;
        const int limite = k == 0 ? m.NumFondazioni() : m.NumPareti();
        // Checked while still a double, so 0 or a number past the array is skipped before it is
        // converted and used as an index.
        if (!(v >= 1 && v <= limite)) continue;
        const int i = CInt(v);
        const std::string& testo = k == 0 ? m.Fondazioni(i).Allineamento : m.Pareti(i).Allineamento;
        nomi += std::string(Rifila(testo)) + " ";
      }
      s.Maglia = std::string(Rifila(nomi));
    });
  }
  avanzamento.AggiornaAvanzamento(avanzamento.AvanzamentoTotale);
  AttendiSecondi(sessione.UI(), 0.5f);
}

}  // namespace rasolt
