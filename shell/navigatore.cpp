/*
 * Turns the navigator's tree file into nodes, derives the tree keys that link them, and translates
 * a chosen node into an action for the caller to carry out. Nothing here touches a window: the
 * functions work on their arguments and on the files alone. Expanded states are matched to nodes
 * by position, so the list written must follow the same node order as the count and tree used when
 * it is read back.
 */
#include "shell/navigatore.h"

#include <algorithm>
#include <initializer_list>

#include "model/finestre.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// The tree file is small; a larger one is not a tree file.
constexpr std::size_t kLimiteFileNavigatore = 4u << 20;

bool Tra(int n, std::initializer_list<int> numeri) { return std::find(numeri.begin(), numeri.end(), n) != numeri.end(); }

}  // namespace

void DividiTestoNodo(std::string_view testo, std::string& comando, std::string& didascalia) {
  const std::size_t i = testo.find('|');
  if (i == std::string_view::npos) {
    comando.clear();
    didascalia = std::string(testo);
  } else {
    comando = std::string(testo.substr(0, i));
    didascalia = std::string(testo.substr(i + 1));
  }
}

std::vector<NodoNavigatore> LeggiNavigatore(const std::string& percorso) {
  LettoreTesto f = LettoreTesto::DaFile(percorso, kLimiteFileNavigatore);
  std::vector<NodoNavigatore> nodi;
  // An empty file gives an empty tree; without this test the leading number would be read past the
  // end.
  if (f.FineFile()) return nodi;
  f.LeggiDoppio();
  while (!f.FineFile()) {
    NodoNavigatore n;
    try {
      n.Numero = f.LeggiIntero();
      n.Barra = f.LeggiIntero();
      n.Pulsante = f.LeggiIntero();
      n.Immagine = f.LeggiIntero();
      DividiTestoNodo(f.LeggiTesto(), n.Comando, n.Testo);
      n.Abilitato = f.LeggiFlag();
      n.Livello1 = f.LeggiIntero();
      n.Livello2 = f.LeggiIntero();
      n.Livello3 = f.LeggiIntero();
      n.Finestra = f.LeggiIntero();
    } catch (const ErroreRunTime& e) {
      // A node cut short by the end of the file is dropped; a damaged item stops the reading.
      if (e.Numero() == ErrOltreFineFile) break;
      throw;
    }
    nodi.push_back(std::move(n));
  }
  return nodi;
}

// The level comes from which parent fields are filled, with Livello2 tested first. Numero 61 with
// Livello1 5, Livello2 60 and Livello3 1 gives "Liv3_61", and its parent key is "Liv2_60".
std::string ChiaveNodo(const NodoNavigatore& n) {
  const char* livello = n.Livello2 == 0 ? "Liv1_" : n.Livello3 != 0 ? "Liv3_" : "Liv2_";
  return livello + std::to_string(n.Numero);
}

std::string ChiaveGenitore(const NodoNavigatore& n) {
  if (n.Livello2 == 0) return {};
  if (n.Livello3 != 0) return "Liv2_" + std::to_string(n.Livello2);
  return "Liv1_" + std::to_string(n.Livello1);
}

int16_t NumeroDaChiave(std::string_view chiave) {
  if (chiave.size() <= 5) return 0;
  double v = 0;
  // The range is checked before the cast, because converting a double outside int16_t is
  // undefined. "Liv2_37" gives 37, "Liv2_40000" gives 0.
  if (!InterpretaNumero(chiave.substr(5), v) || v < -32768 || v > 32767) return 0;
  return static_cast<int16_t>(v);
}

std::optional<StatoEspansione> LeggiStatoEspansione(const std::string& percorso, std::size_t numNodi) {
  if (!EsisteFile(percorso)) return std::nullopt;
  StatoEspansione stato;
  try {
    LettoreTesto f = LettoreTesto::DaFile(percorso, kLimiteFileNavigatore);
    // Lines beyond the node count are ignored. With three nodes and two good lines, Espansi holds
    // two flags and Completo is false. The file is opened inside the try, so one that exists but
    // cannot be read gives an incomplete state, not an error.
    while (stato.Espansi.size() < numNodi && !f.FineFile()) {
      f.LeggiDoppio();
      stato.Espansi.push_back(f.LeggiDoppio() != 0);
    }
  } catch (const ErroreRunTime&) {
    // A damaged line ends the reading: the lines before it count.
  }
  stato.Completo = stato.Espansi.size() == numNodi;
  return stato;
}

void ScriviStatoEspansione(const std::string& percorso, const std::vector<bool>& espansi) {
  ScrittoreTesto f(percorso);
  int16_t i = 0;
  // Positions start at 1 and an expanded node is written as -1; the reader takes any non-zero flag
  // as expanded. Flags true, false give the items 1, -1 and then 2, 0.
  for (bool e : espansi) f.Voci({++i, static_cast<int16_t>(e ? -1 : 0)});
  f.Chiudi();
}

// The tests run from general to particular: disabled, toolbar button, grid column, then the node's
// own number. The first that matches decides, and a node that matches none returns Nessuna.
AzioneNavigatore AzioneNodo(const NodoNavigatore& n, int finestraComando, int datiAttiva) {
  AzioneNavigatore a;
  using T = AzioneNavigatore::Tipo;
  if (!n.Abilitato) return a;
  if (n.Barra >= 1 && n.Barra <= 7) {
    a.tipo = T::Pulsante;
    a.barra = n.Barra;
    a.pulsante = n.Pulsante;
    return a;
  }
  // A node whose own window is -1 or -2 fails this test and goes on to the number table. One that
  // passes ends here, even with no action when the target is outside the range from FinPiani to
  // FinSolai.
  if (n.Pulsante >= 1 && n.Finestra >= 1) {
    if (finestraComando >= FinPiani && finestraComando <= FinSolai) {
      a.tipo = T::Colonna;
      a.finestra = finestraComando;
      a.colonna = n.Pulsante;
    }
    return a;
  }
  const auto comando = [&](int finestra) {
    a.tipo = T::Comando;
    a.finestra = finestra;
    a.comando = n.Comando;
  };
  const auto tasti = [&](int finestra, char tasto) {
    a.tipo = T::Tasti;
    a.finestra = finestra;
    a.tasto = tasto;
  };
  // From here the meaning hangs on the numbers in the tree file, so renumbering a node there means
  // changing this table too.
  const int k = n.Numero;
  if (Tra(k, {6, 7, 8, 10, 11, 17, 170, 198, 203, 213})) comando(FinProgetto);
  else if (Tra(k, {32, 33, 35, 36, 37, 38})) comando(FinPareti);
  else if (k == 40) tasti(FinPareti, 'O');
  else if (k == 42) tasti(FinPareti, 'E');
  else if (k == 49 || k == 66) comando(FinFondazioni);
  else if (k == 51) tasti(FinFondazioni, 'E');
  else if (k == 53) tasti(FinSolai, 'C');
  else if (k == 54) tasti(FinSolai, 'O');
  else if (k >= 61 && k <= 65) {
    // These nodes have no window of their own: they act on the data window active last, and only
    // walls and foundations accept them.
    if (datiAttiva == FinPareti || datiAttiva == FinFondazioni) comando(datiAttiva);
    else a.tipo = T::NonEseguibile;
  } else if (k == 202) tasti(FinProgetto, 'A');
  else if (k >= 208 && k <= 212) {
    a.tipo = T::StatoLimite;
    // The option counts from 0: node 210 gives 2.
    a.colonna = k - 208;
  } else if (k == 215 || k == 216) a.tipo = T::InfoRecenti;
  return a;
}

const char* TitoloFormChiamante(int finestraDatiAttiva) {
  switch (finestraDatiAttiva) {
    case FinProgetto: return "Progetto";
    case FinPiani: return "Piani";
    case FinPareti: return "Pareti";
    case FinFondazioni: return "Fondazioni";
    case FinSolai: return "Solai";
    default: return "-";
  }
}

// The cap applies after the step, so 47 gives 48.
int16_t CaratteriIngranditi(int16_t dimensione) { return std::min<int16_t>(48, static_cast<int16_t>(dimensione + 2)); }

int16_t CaratteriRidotti(int16_t dimensione, bool caratteriPiccoli) {
  // The lower bound also lifts a size already below it: with small fonts, 11 gives 10 and so does
  // 8.
  return std::max<int16_t>(caratteriPiccoli ? 10 : 8, static_cast<int16_t>(dimensione - 2));
}

int16_t CaratteriStandard(bool caratteriPiccoli) { return caratteriPiccoli ? 10 : 8; }

}  // namespace rasolt
