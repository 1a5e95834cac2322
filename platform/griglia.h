#pragma once
// The data grid of the data windows, without Qt: what a column is (caption, width, format,
// styles, keys, kind), the row cache's cell values, bookmarks that are row indices, the six
// values of a grid position, and the interface through which the grid widget reads the row
// cache and hands back what the user typed or picked. The widget (platform/qt/griglia_qt.h)
// shows only what the adapter gives it.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/superficie_disegno.h"

namespace rasolt {

// A cell of the row cache, with its own type: empty (Null), a flag, an Integer, a Long, a
// Single, a text.
using ValoreCella = std::variant<std::monostate, bool, int16_t, int32_t, float, std::string>;

// The text a cell shows: numbers by the column's mask (none: as the general conversion writes
// them), flags as -1/0, texts as they are, Null as nothing.
std::string TestoCella(const ValoreCella& v, const std::string& formato);
// The cell as a Double (flags -1/0, texts by their leading number); Null is 0.
double NumeroCella(const ValoreCella& v);

enum class TipoColonna {
  Numero,    // a number typed
  Testo,     // a text typed
  Spunta,    // a flag shown as a check picture, switched by click or by any key
  Immagine,  // a picture drawn as a button; a click asks the adapter (ButtonClick)
  Colore,    // a colour swatch (the cell style's background); a click asks the adapter
};
enum class AllineamentoCella { Sinistra, Centro, Destra };

// Which keys a column lets through.
struct FiltroTasti {
  bool Attivo = false;     // false: every key passes
  bool Maiuscole = false;  // a letter is upper-cased before it is tested
  std::string Ammessi;     // the characters accepted (UTF-8)
  bool operator==(const FiltroTasti&) const = default;
};

struct ColonnaGriglia {
  std::string Titolo;  // the heading; two lines separated by '\r'
  int Larghezza = 0;   // twips
  int MaxCaratteri = 0;  // most characters typed; 0 without a limit
  std::string Formato;   // number mask of the cells ("0.00"); empty: as written
  int32_t ColoreTitolo = ColoreRGB(192, 192, 192);
  int32_t ColoreCelle = ColoreRGB(255, 255, 255);
  AllineamentoCella Allinea = AllineamentoCella::Destra;
  TipoColonna Tipo = TipoColonna::Numero;
  bool Elenco = false;    // a drop button that opens the column's pick list
  bool Bloccata = false;  // never edited (the row number)
  bool Visibile = true;
  FiltroTasti Tasti;
};

// A column of the data windows: caption, width (twips), characters, mask, heading and cell
// colours, alignment, kind and the keys it lets through (an empty text: every key).
ColonnaGriglia NuovaColonna(std::string titolo, int larghezza, int caratteri, std::string formato,
                            int32_t titoloColore, int32_t celle, AllineamentoCella allinea, TipoColonna tipo,
                            std::string tasti = {}, bool maiuscole = false);

// The style of one cell, asked for every cell as it is painted.
struct StileCella {
  int32_t Sfondo = ColoreRGB(255, 255, 255);
  int32_t Testo = 0;
  bool Grassetto = false;
  bool operator==(const StileCella&) const = default;
};

// A bookmark: the text of a 0-based row index; nullopt is Null, the place before the first row
// or after the last one.
using Bookmark = std::optional<std::string>;

// The row index as text ("0" for row 0).
Bookmark BookmarkDaRiga(int32_t riga);
// Null gives -1, or numRighe when `indietro`; otherwise the bookmark's number rounded to a Long;
// a row outside 0..numRighe-1 (or a text that is no number) gives -2000.
int32_t RigaDaBookmark(const Bookmark& b, bool indietro, int32_t numRighe);
// The bookmark `offset` rows from `b` (from Null: the last row going backwards, the first going
// forwards), Null outside the table.
Bookmark BookmarkRelativo(const Bookmark& b, int32_t offset, int32_t numRighe);
inline constexpr int32_t kRigaNonValida = -2000;

// The six values of a grid position that a window remembers while it is closed.
struct PosizioneGriglia {
  int32_t RigaCorrente = 1;   // current row, 1-based
  int32_t PrimaRiga = 0;      // first visible row, 0-based
  int32_t RigaVisibile = 0;   // place of the current row among the visible rows, 0 the top
  int32_t RigheVisibili = 0;  // number of visible rows
  int16_t Colonna = 1;        // current column
  int16_t PrimaColonna = 0;   // left column of the scrolling part
  bool operator==(const PosizioneGriglia&) const = default;
};

// The first visible row that shows row `riga` (0-based): the top row, or, when it lies among the
// last `righeVisibili` rows, the row that puts the last row at the bottom; never below 0.
int32_t PrimaRigaPerRiga(int32_t riga, int32_t numRighe, int32_t righeVisibili);

// Row 1 current at the top of the view.
void InizioTabella(PosizioneGriglia& p);
// The last of `righe` rows current, at the bottom of the view.
void VistaSullUltimaRiga(PosizioneGriglia& p, int32_t righe);

class AdattatoreGriglia;

// The cells of a grid as it shows them, row by row.
using CelleGriglia = std::vector<std::vector<ValoreCella>>;
CelleGriglia LeggiCelle(const AdattatoreGriglia& g);

// After an undo or redo the cursor goes to the cell that changed: the first row whose cells
// differ between `prima` (the grid before) and `dopo`, on the current column when that cell is
// among those that changed, else on the row's first changed column (a row added or removed
// keeps the column). When nothing shown changed, the cursor stays where it was. The row is
// always one the grid now has.
void PosizioneDopoAnnulla(PosizioneGriglia& p, const CelleGriglia& prima, const AdattatoreGriglia& dopo);

// What a commit of a typed cell came to.
enum class EsitoConferma {
  Invariato,  // the value the cell already held: nothing happens
  Accettato,  // stored; the row cache holds the value as stored
  Rifiutato,  // refused: the cell goes back to its old value
};

// What the grid widget reads and what it hands back. Rows and columns are 0-based; column 0 is
// the row number, shown frozen at the left.
class AdattatoreGriglia {
 public:
  virtual ~AdattatoreGriglia() = default;
  virtual const std::vector<ColonnaGriglia>& Colonne() const = 0;
  virtual int32_t NumRighe() const = 0;
  // The row cache; Null outside it.
  virtual ValoreCella Cella(int32_t riga, int colonna) const = 0;
  virtual StileCella Stile(int32_t riga, int colonna) const;
  // A typed text (or a switched flag, as "-1" / "0") for the cell.
  virtual EsitoConferma Conferma(int32_t riga, int colonna, const std::string& testo) = 0;
  // The items of a column's pick list and the one current when it opens (-1 none); the current
  // row's cell text may change as it opens (the button resets an invalid one).
  virtual std::vector<std::string> Elenco(int32_t /*riga*/, int /*colonna*/, int& corrente) {
    corrente = -1;
    return {};
  }
  // An item picked from the list.
  virtual void Scelto(int32_t /*riga*/, int /*colonna*/, int /*indice*/, const std::string& /*voce*/) {}
  // A click on a picture button.
  virtual void Pulsante(int32_t /*riga*/, int /*colonna*/) {}
  // Rows shown as selected, and a click on a row's header that switches its selection.
  virtual bool Selezionata(int32_t /*riga*/) const { return false; }
  virtual void InvertiSelezione(const std::vector<int32_t>& /*righe*/) {}
  // A cell edit starts or ends (the window disables and enables its menus and the toolbars).
  virtual void InModifica(bool /*si*/) {}
  // The current row changed.
  virtual void RigaCambiata(int32_t /*riga*/) {}
};

}  // namespace rasolt
