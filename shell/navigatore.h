#pragma once
// The navigator without its window: the tree file Navigatore_Rsl.txt, the expanded states of
// TreeView.txt and TV_Personal.txt, what a node does, the width cycle and the font sizes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rasolt {

inline constexpr const char* kFileNavigatore = "Navigatore_Rsl.txt";
inline constexpr const char* kFileStatoNavigatore = "TreeView.txt";
inline constexpr const char* kFilePersonaleNavigatore = "TV_Personal.txt";
inline constexpr const char* kFileInfoRecenti = "Info_Recenti.rtf";
inline constexpr int16_t kCodicePersonaleNavigatore = -336;

struct NodoNavigatore {
  int16_t Numero = 0;
  int16_t Barra = 0;     // 0 none, 1..7 a main toolbar
  int16_t Pulsante = 0;  // the button, or with Barra 0 the grid column of the target window
  int16_t Immagine = 0;
  std::string Testo;
  bool Abilitato = true;
  int16_t Livello1 = 0;
  int16_t Livello2 = 0;
  int16_t Livello3 = 0;
  int16_t Finestra = 0;  // -1 the data window active last, -2 the drawing window active last
  std::string Comando;
  bool operator==(const NodoNavigatore&) const = default;
};

// "command|caption": the part before the first "|" is the command; without "|" all is caption.
void DividiTestoNodo(std::string_view testo, std::string& comando, std::string& didascalia);

// The nodes of the tree file in file order: the first number skipped, ten items per node. A
// missing or unreadable file raises its ErroreRunTime; a file that ends inside a node keeps the
// whole nodes before it.
std::vector<NodoNavigatore> LeggiNavigatore(const std::string& percorso);

// The tree keys: "Liv1_n" at the first level, "Liv2_n" at the second, "Liv3_n" at the third; the
// parent's key ("" for a first-level node).
std::string ChiaveNodo(const NodoNavigatore& n);
std::string ChiaveGenitore(const NodoNavigatore& n);
// The node number of a key (after its five-character prefix); 0 for a key that has none.
int16_t NumeroDaChiave(std::string_view chiave);

// The expanded flags of a state file, one line per node in tree order ("position,flag"); reading
// stops at the file's end or at a damaged line: the flags read so far, and whether every node got
// its line. A missing file gives nullopt.
struct StatoEspansione {
  std::vector<bool> Espansi;
  bool Completo = false;
};
std::optional<StatoEspansione> LeggiStatoEspansione(const std::string& percorso, std::size_t numNodi);
void ScriviStatoEspansione(const std::string& percorso, const std::vector<bool>& espansi);

// What a node does (after the disabled test).
struct AzioneNavigatore {
  enum class Tipo {
    Nessuna,
    Pulsante,        // press button `pulsante` of bar `barra`
    Colonna,         // show data window `finestra` at grid column `colonna`
    Comando,         // show `finestra`, leave it `comando`
    Tasti,           // show `finestra`, open its menu of access key `tasto`
    NonEseguibile,   // " Comando non eseguibile", nothing else
    StatoLimite,     // limit-state option `colonna` (0..4), then the drawing parameters
    InfoRecenti,     // the text viewer on Info_Recenti.rtf
  };
  Tipo tipo = Tipo::Nessuna;
  int barra = 0;
  int pulsante = 0;
  int finestra = 0;
  int colonna = 0;
  std::string comando;
  char tasto = 0;
  bool operator==(const AzioneNavigatore&) const = default;
};
// `finestraComando` is the node's window with -1 and -2 already replaced; `datiAttiva` the data
// window active last.
AzioneNavigatore AzioneNodo(const NodoNavigatore& n, int finestraComando, int datiAttiva);
// The name of the data window active last: "Progetto", "Piani", "Pareti", "Fondazioni", "Solai", "-".
const char* TitoloFormChiamante(int finestraDatiAttiva);

// The tree's font size: + 2 up to 48; - 2 down to 10 with small fonts, 8 otherwise; the standard.
int16_t CaratteriIngranditi(int16_t dimensione);
int16_t CaratteriRidotti(int16_t dimensione, bool caratteriPiccoli);
int16_t CaratteriStandard(bool caratteriPiccoli);

}  // namespace rasolt
