#include "model/allineamenti.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/allineamenti_calcolo.h"
#include "model/avanzamento_modello.h"
#include "model/geometria.h"
#include "model/maglie_solai.h"
#include "model/numerazione_elementi.h"
#include "model/riferimenti.h"
#include "model/sessione.h"
#include "model/valori.h"
#include "platform/numeri.h"
#include "platform/servizi_ui.h"

namespace rasolt {
namespace {

bool Contiene(std::string_view testo, char c) { return testo.find(c) != std::string_view::npos; }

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

// One wall or foundation as the generation sees it. Texts of elements not yet assigned are
// their own, so what is read from them is read once.
struct Elemento {
  std::string* testo = nullptr;
  float xg = 0, yg = 0, lx = 0, ly = 0;
  int16_t angolo = 0;
  bool assegnato = false;
  bool finisceX = false, finisceY = false, conX = false, conY = false;
  double angoloX = 0, angoloY = 0;  // the numbers after the first X and the first Y

  template <class T>
  explicit Elemento(T& e) : testo(&e.Allineamento), xg(e.Xg), yg(e.Yg), lx(e.Lx), ly(e.Ly), angolo(e.Angolo) {
    const std::string& t = *testo;
    finisceX = !t.empty() && t.back() == 'X';
    finisceY = !t.empty() && t.back() == 'Y';
    conX = Contiene(t, 'X');
    conY = Contiene(t, 'Y');
    if (conX) angoloX = AngoloDopoLettera(t, 'X');
    if (conY) angoloY = AngoloDopoLettera(t, 'Y');
  }

  float Spessore(bool lungoX) const { return lungoX ? ly : lx; }
  // The position used when the element founds or pulls in others: Yg or Xg on an orthogonal
  // alignment, across its own angle on an angled one.
  float PosizionePropria(TipoAllineamento tipo) const {
    switch (tipo) {
      case TipoAllineamento::OrtogonaleX: return yg;
      case TipoAllineamento::OrtogonaleY: return xg;
      default: return PosizioneInclinata(xg, yg, angolo, ConX(tipo));
    }
  }
};

// The alignment an unassigned element may join, with its kind, angle and working fields.
struct Riferimento {
  TipoAllineamento tipo;
  double angolo;
  float posizione;
  float spessore;
};

// Whether an unassigned element joins an alignment of the table (matching step).
bool UnisceAllaTabella(const Elemento& e, const Riferimento& r) {
  switch (r.tipo) {
    case TipoAllineamento::OrtogonaleX: return e.finisceX && Entro(e.yg, r.posizione, e.ly, r.spessore);
    case TipoAllineamento::OrtogonaleY: return e.finisceY && Entro(e.xg, r.posizione, e.lx, r.spessore);
    case TipoAllineamento::InclinatoX:
      return e.conX && std::fabs(e.angoloX - r.angolo) < 3 &&
             Entro(PosizioneInclinata(e.xg, e.yg, e.angoloX, true), r.posizione, e.ly, r.spessore);
    case TipoAllineamento::InclinatoY:
      return e.conY && std::fabs(e.angoloY - r.angolo) < 3 &&
             Entro(PosizioneInclinata(e.xg, e.yg, e.angoloY, false), r.posizione, e.lx, r.spessore);
    default: return false;
  }
}

// Whether an unassigned element joins the alignment of an element placed at `r` (creation step).
bool UnisceAllElemento(const Elemento& v, const Riferimento& r) {
  const bool lungoX = ConX(r.tipo);
  switch (r.tipo) {
    case TipoAllineamento::OrtogonaleX:
      if (!v.finisceX) return false;
      break;
    case TipoAllineamento::OrtogonaleY:
      if (!v.finisceY) return false;
      break;
    case TipoAllineamento::InclinatoX:
      if (!v.conX || !(std::fabs(v.angoloX - r.angolo) < 3)) return false;
      break;
    case TipoAllineamento::InclinatoY:
      if (!v.conY || !(std::fabs(v.angoloY - r.angolo) < 3)) return false;
      break;
    default: return false;
  }
  return Entro(v.PosizionePropria(r.tipo), r.posizione, v.Spessore(lungoX), r.spessore);
}

struct Contatori {
  int32_t x = 0;
  int32_t y = 0;
};

// The two steps over one group of elements (a floor's walls, or all foundations): joining the
// alignments already in the table, then founding new ones in index order, each element pulling
// in the unassigned ones near it.
void AssegnaGruppo(Modello& m, std::vector<Elemento>& elementi, Contatori& contatori) {
  // Only elements with a letter can ever join; the list shrinks as they are assigned.
  std::vector<Elemento*> liberi;
  for (Elemento& e : elementi)
    if (e.conX || e.conY) liberi.push_back(&e);
  auto unisci = [&](auto condizione, const std::string& nome) {
    for (Elemento* e : liberi)
      if (condizione(*e)) {
        *e->testo = nome;
        e->assegnato = true;
      }
    std::erase_if(liberi, [](const Elemento* e) { return e->assegnato; });
  };

  for (const Allineamento& a : m.Allineamenti) {
    const TipoAllineamento tipo = ClassificaAllineamento(a.Nome);
    if (tipo == TipoAllineamento::Nessuno) continue;
    const double angolo = Inclinato(tipo) ? AngoloDopoLettera(a.Nome, ConX(tipo) ? 'X' : 'Y') : 0;
    const Riferimento r{tipo, angolo, a.Posizione, a.SpessoreRiferimento};
    unisci([&](const Elemento& e) { return UnisceAllaTabella(e, r); }, a.Nome);
  }

  for (Elemento& j : elementi) {
    const TipoAllineamento tipo = ClassificaAllineamento(*j.testo);
    if (tipo == TipoAllineamento::Nessuno) continue;
    const bool lungoX = ConX(tipo);
    const char lettera = lungoX ? 'X' : 'Y';
    const double angolo = Inclinato(tipo) ? AngoloDopoLettera(*j.testo, lettera) : 0;
    const Riferimento r{tipo, angolo, j.PosizionePropria(tipo), j.Spessore(lungoX)};
    if (!j.assegnato) {
      const int32_t numero = lungoX ? ++contatori.x : ++contatori.y;
      std::string nome = Testo(numero) + lettera;
      if (Inclinato(tipo)) nome += Testo(angolo);
      Allineamento nuovo;
      nuovo.Nome = nome;
      nuovo.Posizione = r.posizione;
      nuovo.SpessoreRiferimento = r.spessore;
      m.Allineamenti.Aggiungi(std::move(nuovo));
      *j.testo = std::move(nome);
      j.assegnato = true;
      std::erase(liberi, &j);
    }
    unisci([&](const Elemento& v) { return UnisceAllElemento(v, r); }, *j.testo);
  }
}

// Labels 1X, 2X, ... for texts holding "X" and 1Y, 2Y, ... for the others, in index order.
template <class T, class Salta>
void NumeraSigle(Vettore<T>& elementi, int prima, int ultima, Salta salta) {
  int32_t x = 0, y = 0;
  for (int i = prima; i <= ultima; ++i) {
    T& e = elementi(i);
    if (salta(e)) {
      e.Sigla.clear();
      continue;
    }
    e.Sigla = Contiene(e.Allineamento, 'X') ? Testo(++x) + "X" : Testo(++y) + "Y";
  }
}

// Ends the progress frame and restores the status bar and pointer, also when a step fails.
class FinestraOttimizzazione {
 public:
  explicit FinestraOttimizzazione(ServiziUI& ui) : ui_(ui) {
    ui_.BarraDiStato("Ottimizzazione Allineamenti in corso.", Colore::Nero, Colore::GialloChiaro, false);
    ui_.Clessidra(true);
    ui_.AvanzamentoApri(" Ottimizzazione Allineamenti");
  }
  ~FinestraOttimizzazione() {
    ui_.AvanzamentoChiudi();
    ui_.BarraDiStato("", Colore::Nero, Colore::Bianco, false);
    ui_.Clessidra(false);
  }
  FinestraOttimizzazione(const FinestraOttimizzazione&) = delete;
  FinestraOttimizzazione& operator=(const FinestraOttimizzazione&) = delete;

 private:
  ServiziUI& ui_;
};

}  // namespace

TipoAllineamento ClassificaAllineamento(std::string_view testo) {
  if (!testo.empty() && testo.back() == 'X') return TipoAllineamento::OrtogonaleX;
  if (!testo.empty() && testo.back() == 'Y') return TipoAllineamento::OrtogonaleY;
  if (Contiene(testo, 'X')) return TipoAllineamento::InclinatoX;
  if (Contiene(testo, 'Y')) return TipoAllineamento::InclinatoY;
  return TipoAllineamento::Nessuno;
}

double AngoloDopoLettera(std::string_view testo, char lettera) {
  const auto p = testo.find(lettera);
  return p == std::string_view::npos ? 0 : Val(testo.substr(p + 1));
}

void GeneraAllineamenti(Sessione& sessione, bool riordina, AvanzamentoModello& avanzamento) {
  Modello& m = sessione.modello;
  PreparaIndiciPareti(m);
  const int n = m.NumPiani();
  // Everything read from the texts is read before anything changes: a text that cannot be read
  // stops the generation with the model as it was.
  std::vector<std::vector<Elemento>> piani(static_cast<std::size_t>(n) + 1);
  for (int k = 1; k <= n; ++k)
    for (int i = m.Piani(k).PrimaParete; i <= m.Piani(k).UltimaParete; ++i)
      piani[static_cast<std::size_t>(k)].emplace_back(m.Pareti(i));
  for (Fondazione& f : m.Fondazioni)
    if (f.CodiceTipologia != FondazionePalo) piani[0].emplace_back(f);

  avanzamento.MostraFase("Generazione Allineamenti");
  Contatori contatori;
  m.Allineamenti.Svuota();

  for (int k = 1; k <= n; ++k) {
    AssegnaGruppo(m, piani[static_cast<std::size_t>(k)], contatori);
    if (riordina) {
      avanzamento.MostraFase("Ordinamento delle Pareti negli Allineamenti: Piano " + Testo(k));
      NumeraElementi(m, k, NumerazioneAllineamenti);
      NumeraSigle(m.Pareti, m.Piani(k).PrimaParete, m.Piani(k).UltimaParete, [](const Parete&) { return false; });
    }
    avanzamento.Passo(CLng(avanzamento.Totale * (1.0 / 3 + (k - 1.0) / n / 3)));
  }

  for (Fondazione& f : m.Fondazioni)
    if (f.CodiceTipologia == FondazionePalo) f.Allineamento.clear();
  AssegnaGruppo(m, piani[0], contatori);
  if (riordina) {
    avanzamento.MostraFase("Ordinamento delle Fondazioni negli Allineamenti");
    NumeraElementi(m, 0, NumerazioneAllineamenti);
    NumeraSigle(m.Fondazioni, 1, m.NumFondazioni(),
                [](const Fondazione& f) { return f.CodiceTipologia == FondazionePalo; });
  }

  avanzamento.Passo(CLng(avanzamento.Totale * 2.0 / 3));
  ElaboraAllineamenti(m);
  AttendiSecondi(sessione.UI(), 0.5f);
}

void GeneraAllineamenti(Sessione& sessione, bool riordina) {
  AvanzamentoModello avanzamento(sessione, 3 * sessione.modello.NumPareti());
  GeneraAllineamenti(sessione, riordina, avanzamento);
}

void RiorganizzaAllineamenti(Sessione& sessione, AvanzamentoModello& avanzamento) {
  Modello& m = sessione.modello;
  PreparaIndiciPareti(m);
  avanzamento.Totale = 3 * m.NumPareti();
  avanzamento.MostraFase("Riorganizzazione di Allineamenti e Sigle");

  // The table is derived from the names: rebuilt here so that every mesh name the elements carry
  // now is found, whatever was edited since it was last built.
  ElaboraAllineamenti(m);
  ConvertiMaglieInIndici(m);

  Contatori contatori;
  auto rinomina = [&](auto& e) {
    if (!(e.Lx > 0 && e.Ly > 0)) return;
    while (e.Angolo > 45) {
      e.Angolo = static_cast<int16_t>(e.Angolo - 90);
      std::swap(e.Lx, e.Ly);
    }
    while (e.Angolo <= -45) {
      e.Angolo = static_cast<int16_t>(e.Angolo + 90);
      std::swap(e.Lx, e.Ly);
    }
    const bool lungoY = e.Lx < e.Ly;
    e.Sigla = lungoY ? Testo(++contatori.y) + "Y" : Testo(++contatori.x) + "X";
    e.Allineamento = e.Sigla;
    if (e.Angolo != 0) e.Allineamento += Testo(e.Angolo);
  };
  for (Fondazione& f : m.Fondazioni) rinomina(f);
  for (int k = 1; k <= m.NumPiani(); ++k)
    for (int i = m.Piani(k).PrimaParete; i <= m.Piani(k).UltimaParete; ++i) rinomina(m.Pareti(i));

  avanzamento.Passo(m.NumPareti());
  AttendiSecondi(sessione.UI(), 0.5f);
}

void OttimizzaAllineamenti(Sessione& sessione) {
  const Modello prima = sessione.modello;
  FinestraOttimizzazione finestra(sessione.UI());
  try {
    AvanzamentoModello avanzamento(sessione);
    RiorganizzaAllineamenti(sessione, avanzamento);
    GeneraAllineamenti(sessione, false, avanzamento);
    AggiornaMaglieSolai(sessione, avanzamento);
  } catch (...) {
    sessione.modello = prima;
    throw;
  }
}

}  // namespace rasolt
