#include "model/duplicati.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "model/indici_piani.h"
#include "model/riferimenti.h"
#include "model/sessione_progetto.h"

namespace rasolt {
namespace {

// The vertices of an element as the comparison sees them; heights only for walls.
struct Contorno {
  const Vettore<Punto>* vertici = nullptr;
  const Vettore<float>* quote = nullptr;
  int n = 0;
  int16_t tipo = 0;

  bool Uguale(int a, const Contorno& altro, int b) const {
    const Punto& p = (*vertici)(a);
    const Punto& q = (*altro.vertici)(b);
    if (p.X != q.X || p.Y != q.Y) return false;
    return !quote || (*quote)(a) == (*altro.quote)(b);
  }
};

// A vertex list shorter than its count cannot be compared: such an element repeats nothing.
Contorno ContornoDi(const Parete& p) {
  if (p.NumVertici < 1 || p.Vertici.Conteggio() < p.NumVertici || p.QuoteVertici.Conteggio() < p.NumVertici)
    return {};
  return {&p.Vertici, &p.QuoteVertici, p.NumVertici, p.CodiceTipologia};
}

Contorno ContornoDi(const Fondazione& f) {
  if (f.NumVertici < 1 || f.Vertici.Conteggio() < f.NumVertici) return {};
  return {&f.Vertici, nullptr, f.NumVertici, f.CodiceTipologia};
}

// J repeats I: the first vertex of J found in I (scanning J's vertices, then I's) fixes the
// shift, and every vertex of J must equal I's vertex at that shift, travelling the same way.
bool Ripete(const Contorno& j, const Contorno& i) {
  if (j.n == 0 || j.n != i.n) return false;
  const int n = j.n;
  int kj = 0, ki = 0;
  for (int k = 1; k <= n && kj == 0; ++k)
    for (int v = 1; v <= n; ++v)
      if (j.Uguale(k, i, v)) {
        kj = k;
        ki = v;
        break;
      }
  if (kj == 0) return false;
  for (int l = 1; l <= n; ++l) {
    const int e = ((ki - kj + l - 1) % n + n) % n + 1;
    if (!j.Uguale(l, i, e)) return false;
  }
  return j.tipo == i.tipo;
}

// Elements that repeat each other hold the same vertices: the sorted vertices with the kind
// make a key that gathers the candidates, so each element is tested only against those.
std::string Chiave(const Contorno& c) {
  std::vector<std::tuple<float, float, float>> punti;
  punti.reserve(static_cast<std::size_t>(c.n));
  // Adding 0 turns -0 into 0, which compares equal to it.
  for (int k = 1; k <= c.n; ++k)
    punti.emplace_back((*c.vertici)(k).X + 0.0f, (*c.vertici)(k).Y + 0.0f, c.quote ? (*c.quote)(k) + 0.0f : 0.0f);
  std::sort(punti.begin(), punti.end());
  std::string chiave(sizeof(int16_t) + punti.size() * 3 * sizeof(float), '\0');
  char* p = chiave.data();
  std::memcpy(p, &c.tipo, sizeof c.tipo);
  p += sizeof c.tipo;
  for (const auto& [x, y, z] : punti) {
    for (float v : {x, y, z}) {
      std::memcpy(p, &v, sizeof v);
      p += sizeof v;
    }
  }
  return chiave;
}

// Marks (true) the elements of `contorni` that repeat an earlier one.
std::vector<bool> SegnaRipetuti(const std::vector<Contorno>& contorni) {
  std::vector<bool> ripetuto(contorni.size(), false);
  std::unordered_map<std::string, std::vector<std::size_t>> gruppi;
  for (std::size_t j = 0; j < contorni.size(); ++j) {
    if (contorni[j].n == 0) continue;
    auto& gruppo = gruppi[Chiave(contorni[j])];
    for (std::size_t i : gruppo)
      if (Ripete(contorni[j], contorni[i])) {
        ripetuto[j] = true;
        break;
      }
    gruppo.push_back(j);
  }
  return ripetuto;
}

// Keeps the records whose flag is not set, in order.
template <class T>
void TogliSegnati(Vettore<T>& v, const std::vector<bool>& togli) {
  std::size_t scritti = 0;
  auto& dati = v.Dati();
  for (std::size_t i = 0; i < dati.size(); ++i) {
    if (togli[i]) continue;
    if (scritti != i) dati[scritti] = std::move(dati[i]);
    ++scritti;
  }
  dati.resize(scritti);
}

}  // namespace

bool EliminaParetiDoppie(ProgettoSessione& sessione) {
  Modello& m = sessione.modello;
  PreparaIndiciPareti(m);
  const bool rinumera = sessione.PresenzaStrisce || sessione.PresenzaTravi;
  std::vector<bool> togli(static_cast<std::size_t>(m.NumPareti()), false);
  bool eliminate = false;

  for (int k = 1; k <= m.NumPiani(); ++k) {
    const Piano& piano = m.Piani(k);
    std::vector<Contorno> contorni;
    std::vector<Parete*> pareti;
    for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i) {
      contorni.push_back(ContornoDi(m.Pareti(i)));
      pareti.push_back(&m.Pareti(i));
    }
    const std::vector<bool> ripetuto = SegnaRipetuti(contorni);
    // In index order: each removal shifts the later walls down, and the floor's references
    // follow before the next one.
    RinumerazionePiano riferimenti(pareti);
    int tolte = 0;
    for (std::size_t q = 0; q < ripetuto.size(); ++q) {
      if (!ripetuto[q]) continue;
      const int posizione = static_cast<int>(q) + 1 - tolte;
      pareti.erase(pareti.begin() + (posizione - 1));
      if (rinumera && posizione <= static_cast<int>(pareti.size())) riferimenti.Applica(pareti, posizione, -1);
      togli[static_cast<std::size_t>(piano.PrimaParete - 1) + q] = true;
      ++tolte;
    }
    riferimenti.Scrivi();
    if (tolte > 0) {
      m.Piani(k).NumPareti = static_cast<int16_t>(m.Piani(k).NumPareti - tolte);
      eliminate = true;
    }
  }

  if (eliminate) {
    TogliSegnati(m.Pareti, togli);
    TogliSegnati(m.Interventi, togli);
    TogliSegnati(m.Rinforzi, togli);
    RicalcolaIndiciPiani(m);
    sessione.GrigliaParetiValida = false;
  }
  return eliminate;
}

bool EliminaFondazioniDoppie(ProgettoSessione& sessione) {
  Modello& m = sessione.modello;
  std::vector<Contorno> contorni;
  for (const Fondazione& f : m.Fondazioni) contorni.push_back(ContornoDi(f));
  const std::vector<bool> togli = SegnaRipetuti(contorni);
  if (std::find(togli.begin(), togli.end(), true) == togli.end()) return false;
  TogliSegnati(m.Fondazioni, togli);
  if (!m.Piani.Vuoto()) m.Piani(0).NumPareti = static_cast<int16_t>(m.NumFondazioni());
  sessione.GrigliaFondazioniValida = false;
  return true;
}

}  // namespace rasolt
