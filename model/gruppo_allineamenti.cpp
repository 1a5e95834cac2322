#include "model/gruppo_allineamenti.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "platform/numeri.h"

namespace rasolt {

TipoAllineamento ClassificaAllineamento(std::string_view testo) {
  if (!testo.empty() && testo.back() == 'X') return TipoAllineamento::OrtogonaleX;
  if (!testo.empty() && testo.back() == 'Y') return TipoAllineamento::OrtogonaleY;
  if (testo.find('X') != std::string_view::npos) return TipoAllineamento::InclinatoX;
  if (testo.find('Y') != std::string_view::npos) return TipoAllineamento::InclinatoY;
  return TipoAllineamento::Nessuno;
}

double AngoloDopoLettera(std::string_view testo, char lettera) {
  const auto p = testo.find(lettera);
  return p == std::string_view::npos ? 0 : Val(testo.substr(p + 1));
}

namespace {

bool ConX(TipoAllineamento t) { return t == TipoAllineamento::OrtogonaleX || t == TipoAllineamento::InclinatoX; }
bool Inclinato(TipoAllineamento t) { return t == TipoAllineamento::InclinatoX || t == TipoAllineamento::InclinatoY; }

// The coordinate across the direction `gradi` of an X alignment (or of a Y alignment).
float PosizioneInclinata(float xg, float yg, double gradi, bool lungoX) {
  const double a = gradi * PiGreco / 180;
  if (lungoX) return static_cast<float>(yg * std::cos(a) - xg * std::sin(a));
  return static_cast<float>(xg * std::cos(a) + yg * std::sin(a));
}

// |a - b| < (s1 + s2) / 2, each step a Single.
bool Entro(float a, float b, float s1, float s2) {
  const float delta = static_cast<float>(static_cast<double>(a) - b);
  const float meta = static_cast<float>(static_cast<float>(static_cast<double>(s1) + s2) / 2.0);
  return std::fabs(delta) < meta;
}

// Where an element stands for each way of placing it: on an orthogonal alignment by Yg or Xg;
// on an angled one across its own angle (when it founds or pulls in others) or across the angle
// of its text (when it joins an alignment of the table).
struct Posizioni {
  float propriaX, propriaY, testoX, testoY;
};

Posizioni PosizioniDi(const ElementoAllineamento& e) {
  return {PosizioneInclinata(e.xg, e.yg, e.angolo, true), PosizioneInclinata(e.xg, e.yg, e.angolo, false),
          PosizioneInclinata(e.xg, e.yg, e.angoloX, true), PosizioneInclinata(e.xg, e.yg, e.angoloY, false)};
}

// An alignment elements may join: its kind, angle, position and thickness.
struct Riferimento {
  TipoAllineamento tipo;
  double angolo;
  float posizione;
  float spessore;
};

// Whether an element joins the alignment placed at `r`, its position across an angled alignment
// being `inclinataX` or `inclinataY`.
bool Unisce(const ElementoAllineamento& e, float inclinataX, float inclinataY, const Riferimento& r) {
  switch (r.tipo) {
    case TipoAllineamento::OrtogonaleX: return e.finisceX && Entro(e.yg, r.posizione, e.ly, r.spessore);
    case TipoAllineamento::OrtogonaleY: return e.finisceY && Entro(e.xg, r.posizione, e.lx, r.spessore);
    case TipoAllineamento::InclinatoX:
      return e.conX && std::fabs(e.angoloX - r.angolo) < 3 && Entro(inclinataX, r.posizione, e.ly, r.spessore);
    case TipoAllineamento::InclinatoY:
      return e.conY && std::fabs(e.angoloY - r.angolo) < 3 && Entro(inclinataY, r.posizione, e.lx, r.spessore);
    default: return false;
  }
}

// Joining an alignment of the table: angled positions by the angle in the alignment's name.
bool UnisceAllaTabella(const ElementoAllineamento& e, const Posizioni& p, const Riferimento& r) {
  return Unisce(e, p.testoX, p.testoY, r);
}

// Joining the alignment of an element placed at `r`: angled positions by the element's own angle.
bool UnisceAllElemento(const ElementoAllineamento& v, const Posizioni& p, const Riferimento& r) {
  return Unisce(v, p.propriaX, p.propriaY, r);
}

// The unassigned elements of one class sorted by one of their positions. A visit goes through
// those that can lie near a position (within half the sum of the thicknesses, using the largest
// thickness of the class) and skips the elements already taken in amortised constant time, so
// joining stays close to linear however the elements are laid out. Elements whose position is
// not a finite number are never near anything and stay out.
class IndicePosizioni {
 public:
  void Aggiungi(int elemento, float posizione, float spessore) {
    if (!std::isfinite(posizione)) return;
    voci_.push_back({posizione, elemento});
    if (spessore > spessoreMassimo_) spessoreMassimo_ = spessore;
  }
  void Prepara(int elementi) {
    std::sort(voci_.begin(), voci_.end(),
              [](const Voce& a, const Voce& b) { return a.posizione < b.posizione || (a.posizione == b.posizione && a.elemento < b.elemento); });
    posto_.assign(static_cast<std::size_t>(elementi), -1);
    for (std::size_t i = 0; i < voci_.size(); ++i) posto_[static_cast<std::size_t>(voci_[i].elemento)] = static_cast<int>(i);
    prossimo_.resize(voci_.size() + 1);
    std::iota(prossimo_.begin(), prossimo_.end(), 0);
  }
  void Togli(int elemento) {
    int& i = posto_[static_cast<std::size_t>(elemento)];
    if (i < 0) return;
    prossimo_[static_cast<std::size_t>(i)] = i + 1;
    i = -1;
  }
  template <class F>
  void Visita(float centro, float spessore, F f) {
    const double meta = (static_cast<double>(spessoreMassimo_) + spessore) / 2;
    // The window is a little wider than the test in Singles that follows.
    const double margine = 1e-3 * (1 + std::fabs(static_cast<double>(centro)) + std::fabs(meta));
    const double basso = centro - meta - margine, alto = centro + meta + margine;
    if (!(basso <= alto)) return;
    const auto inizio = std::lower_bound(voci_.begin(), voci_.end(), basso,
                                         [](const Voce& v, double x) { return v.posizione < x; });
    const int n = static_cast<int>(voci_.size());
    for (int i = Trova(static_cast<int>(inizio - voci_.begin())); i < n && voci_[static_cast<std::size_t>(i)].posizione <= alto;
         i = Trova(i + 1))
      f(voci_[static_cast<std::size_t>(i)].elemento);
  }

 private:
  // The first position from i on still in the index.
  int Trova(int i) {
    while (prossimo_[static_cast<std::size_t>(i)] != i) {
      int& p = prossimo_[static_cast<std::size_t>(i)];
      p = prossimo_[static_cast<std::size_t>(p)];
      i = p;
    }
    return i;
  }
  struct Voce {
    float posizione;
    int elemento;
  };
  std::vector<Voce> voci_;
  std::vector<int> posto_, prossimo_;
  float spessoreMassimo_ = 0;
};

// The indices the two steps look through, one per way of placing the elements.
struct Indici {
  IndicePosizioni ortogonaleX, ortogonaleY, propriaX, propriaY, testoX, testoY;

  Indici(const std::vector<ElementoAllineamento>& elementi, const std::vector<Posizioni>& posizioni) {
    for (std::size_t i = 0; i < elementi.size(); ++i) {
      const ElementoAllineamento& e = elementi[i];
      const Posizioni& p = posizioni[i];
      const int k = static_cast<int>(i);
      if (e.finisceX) ortogonaleX.Aggiungi(k, e.yg, e.ly);
      if (e.finisceY) ortogonaleY.Aggiungi(k, e.xg, e.lx);
      if (e.conX) {
        propriaX.Aggiungi(k, p.propriaX, e.ly);
        testoX.Aggiungi(k, p.testoX, e.ly);
      }
      if (e.conY) {
        propriaY.Aggiungi(k, p.propriaY, e.lx);
        testoY.Aggiungi(k, p.testoY, e.lx);
      }
    }
    for (IndicePosizioni* indice : Tutti()) indice->Prepara(static_cast<int>(elementi.size()));
  }
  std::array<IndicePosizioni*, 6> Tutti() { return {&ortogonaleX, &ortogonaleY, &propriaX, &propriaY, &testoX, &testoY}; }
  void Togli(int elemento) {
    for (IndicePosizioni* indice : Tutti()) indice->Togli(elemento);
  }
  IndicePosizioni& PerTabella(TipoAllineamento t) {
    switch (t) {
      case TipoAllineamento::OrtogonaleX: return ortogonaleX;
      case TipoAllineamento::OrtogonaleY: return ortogonaleY;
      case TipoAllineamento::InclinatoX: return testoX;
      default: return testoY;
    }
  }
  IndicePosizioni& PerElemento(TipoAllineamento t) {
    switch (t) {
      case TipoAllineamento::OrtogonaleX: return ortogonaleX;
      case TipoAllineamento::OrtogonaleY: return ortogonaleY;
      case TipoAllineamento::InclinatoX: return propriaX;
      default: return propriaY;
    }
  }
};

// The position an element takes when it founds or pulls in others.
float PosizionePropria(const ElementoAllineamento& e, const Posizioni& p, TipoAllineamento t) {
  switch (t) {
    case TipoAllineamento::OrtogonaleX: return e.yg;
    case TipoAllineamento::OrtogonaleY: return e.xg;
    case TipoAllineamento::InclinatoX: return p.propriaX;
    default: return p.propriaY;
  }
}

}  // namespace

ElementoAllineamento::ElementoAllineamento(Parete& p)
    : testo(&p.Allineamento), xg(p.Xg), yg(p.Yg), lx(p.Lx), ly(p.Ly), angolo(p.Angolo) {
  LeggiTesto();
}

ElementoAllineamento::ElementoAllineamento(Fondazione& f)
    : testo(&f.Allineamento), xg(f.Xg), yg(f.Yg), lx(f.Lx), ly(f.Ly), angolo(f.Angolo) {
  LeggiTesto();
}

void ElementoAllineamento::LeggiTesto() {
  const std::string& t = *testo;
  finisceX = !t.empty() && t.back() == 'X';
  finisceY = !t.empty() && t.back() == 'Y';
  conX = t.find('X') != std::string::npos;
  conY = t.find('Y') != std::string::npos;
  if (conX) angoloX = AngoloDopoLettera(t, 'X');
  if (conY) angoloY = AngoloDopoLettera(t, 'Y');
}

void AssegnaGruppoAllineamenti(Modello& modello, std::vector<ElementoAllineamento>& elementi,
                               ContatoriAllineamenti& contatori) {
  std::vector<Posizioni> posizioni;
  posizioni.reserve(elementi.size());
  for (const ElementoAllineamento& e : elementi) posizioni.push_back(PosizioniDi(e));
  Indici indici(elementi, posizioni);
  auto elemento = [&](int k) -> ElementoAllineamento& { return elementi[static_cast<std::size_t>(k)]; };
  auto posizione = [&](int k) -> const Posizioni& { return posizioni[static_cast<std::size_t>(k)]; };
  auto assegna = [&](int k, const std::string& nome) {
    *elemento(k).testo = nome;
    elemento(k).assegnato = true;
    indici.Togli(k);
  };

  // Joining the alignments already in the table, in table order.
  for (const Allineamento& a : modello.Allineamenti) {
    const TipoAllineamento tipo = ClassificaAllineamento(a.Nome);
    if (tipo == TipoAllineamento::Nessuno) continue;
    const double angolo = Inclinato(tipo) ? AngoloDopoLettera(a.Nome, ConX(tipo) ? 'X' : 'Y') : 0;
    const Riferimento r{tipo, angolo, a.Posizione, a.SpessoreRiferimento};
    indici.PerTabella(tipo).Visita(r.posizione, r.spessore, [&](int k) {
      if (UnisceAllaTabella(elemento(k), posizione(k), r)) assegna(k, a.Nome);
    });
  }

  // Founding new alignments in index order; every element pulls in the unassigned ones near it.
  for (std::size_t j = 0; j < elementi.size(); ++j) {
    ElementoAllineamento& e = elementi[j];
    const TipoAllineamento tipo = ClassificaAllineamento(*e.testo);
    if (tipo == TipoAllineamento::Nessuno) continue;
    const bool lungoX = ConX(tipo);
    const char lettera = lungoX ? 'X' : 'Y';
    const double angolo = Inclinato(tipo) ? AngoloDopoLettera(*e.testo, lettera) : 0;
    const Riferimento r{tipo, angolo, PosizionePropria(e, posizioni[j], tipo), lungoX ? e.ly : e.lx};
    if (!e.assegnato) {
      std::string nome = Testo(lungoX ? ++contatori.x : ++contatori.y) + lettera;
      if (Inclinato(tipo)) nome += Testo(angolo);
      Allineamento nuovo;
      nuovo.Nome = nome;
      nuovo.Posizione = r.posizione;
      nuovo.SpessoreRiferimento = r.spessore;
      modello.Allineamenti.Aggiungi(std::move(nuovo));
      assegna(static_cast<int>(j), nome);
    }
    const std::string& nome = *e.testo;
    indici.PerElemento(tipo).Visita(r.posizione, r.spessore, [&](int k) {
      if (UnisceAllElemento(elemento(k), posizione(k), r)) assegna(k, nome);
    });
  }
}

}  // namespace rasolt
