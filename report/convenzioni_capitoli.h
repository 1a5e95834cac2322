#pragma once
// What every result chapter of the report shares: the shapes of its lines, the rules of its
// cells, the marks of failing and reinforced-concrete elements, the colour of its titles, the
// legends of the load combinations and the walks over floors and elements. The chapters build
// their tables from these and from the primitives of RelazioneRtf, and read their result
// groups with ApriFileGruppo and CercaTitolo (model/file_gruppi.h).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/record.h"
#include "platform/file_testo.h"
#include "platform/vettore.h"
#include "report/relazione_rtf.h"

namespace rasolt {

struct ProgettoSessione;

class Sessione;
struct Modello;

// Lines. Each writes one report line beginning with "\par "; `colore` is an RTF colour word or
// empty.
// Title: \par {\f11\fs16\b TITLE} (with the colour after \b when given).
void ScriviTitolo(RelazioneRtf& r, std::string_view titolo, std::string_view colore = {});
// The same with the bold group left open.
void ScriviTitoloAperto(RelazioneRtf& r, std::string_view titolo, std::string_view colore = {});
// Opens the body group: \par {\f11\fs16 text.
void ScriviRigaAperta(RelazioneRtf& r, std::string_view testo);
// A text alone: \par text.
void ScriviRigaSemplice(RelazioneRtf& r, std::string_view testo);
// Closes the group and opens a plain one: \par }{\f11\fs16 text.
void ScriviRigaRiaperta(RelazioneRtf& r, std::string_view testo);
// Closes the group and opens a bold one: \par }{\f11\fs16\b text (the colour after \b).
void ScriviRigaRiapertaGrassetto(RelazioneRtf& r, std::string_view testo, std::string_view colore = {});
// The heading rule "|" + n dashes + "|", and the closing border of n dashes.
void ScriviRegola(RelazioneRtf& r, int n);
void ScriviBordo(RelazioneRtf& r, int n);
// Closes the group: \par }.
void ScriviFine(RelazioneRtf& r);

// A table row written cell by cell: the row opens with "\par |", each cell is followed by
// `separatore` (normally "|") and the last cell ends the line.
class RigaTabella {
 public:
  explicit RigaTabella(RelazioneRtf& r);
  RigaTabella& Cella(std::string_view cella, std::string_view separatore = "|");
  void Ultima(std::string_view cella, std::string_view separatore = "|");

 private:
  RelazioneRtf& r_;
};

// Cells.
// 1. A number in a mask of "#", blanks and "." (FormattaComeModello): width of the mask,
//    decimals after its "."; a value that does not fit is a centred "-".
std::string CellaMaschera(float valore, std::string_view maschera);
// The same for a value computed in Double, formatted without passing through a Single.
std::string CellaMascheraDoppio(double valore, std::string_view maschera);
// 2. The element's position in its floor (elemento - primo + 1) in the mask.
std::string CellaIndice(int elemento, int primo, std::string_view maschera);
// 3. An Integer joined into a text: its plain digits.
std::string TestoIntero(int n);
// 4. A Long written as a print item: rounded to a whole number (halves to the even one), a
//    blank or "-", the digits and one trailing blank (2.5 gives " 2 ", -3 gives "-3 ").
std::string VoceLungo(double valore);
// 5. A Single joined into a text, in its shortest form ("3", "2.4", "0.5"); and written as a
//    print item, with the blank or "-" before it and one blank after it.
std::string TestoSingolo(float valore);
std::string VoceSingolo(float valore);
// 6. A fixed format with 1, 2 or 3 decimals ("0.0", "0.00", "0.000").
std::string FormatoFisso(double valore, int decimali);
// A text of the model centred in its cell (CentraTesto) and made safe for RTF.
std::string CellaTesto(std::string_view testo, int larghezza);
// The vertex line of an element that is not a rectangle: "n° " and its number, then per vertex k
// " - k=(x,y) " or, with the heights, " - k=(x,y,H) " (x and y " ##.###", H "##.###").
std::string RigaVertici(int numero, const Vettore<Punto>& vertici, const Vettore<float>* quote);

// Highlights. The text stands in a bold group of the colour word, then the plain body group
// is reopened: }{\f11\fs16\b\cf6 text}{\f11\fs16 .
std::string Evidenziato(const ParoleRtf& P, std::string_view colore, std::string_view testo);

// The mark of an element row.
enum class SegnoElemento {
  Nessuno,   // " " before the first cell, no highlight
  Fallito,   // "*" in red bold with the cell
  CaAcciaio  // "c" in blue bold: an RC wall, RC column or steel column of a shear table
};
// The mark an element takes: in the tables that mark reinforced-concrete and steel elements
// (`segnaCa`) an element of kind 2, 3 or 4 takes "c" whatever its state; otherwise a failing
// element takes "*".
SegnoElemento SegnoDi(bool fallito, int16_t codiceTipologia, bool segnaCa);
// The first cell of an element row with its mark: "*" + the cell highlighted, or " " + the cell.
// Wall 1 failing reads }{\f11\fs16\b\cf6 *  1}{\f11\fs16 .
std::string CellaSegnata(const ParoleRtf& P, SegnoElemento segno, std::string_view cella);
// The first two cells of a combination row of the check tables: mark column and combination
// number, both highlighted when the combination fails ("|  " + mark + " |" and " " + number
// + " |").
std::string CelleCombinazione(const ParoleRtf& P, SegnoElemento segno, std::string_view numero);

// The colour word of a chapter's titles: \cf6 when check c is not satisfied by the whole
// building (VerificheEseguite is not set), else empty.
std::string ColoreTitolo(const ProgettoSessione& s, int verifica);

// The check a result chapter belongs to (15 and 17 to 22: chapter - 14; 26, 28: chapter - 17;
// 30 to 37: chapter - 18; 39 to 43: chapter - 19; 45, 46: chapter - 20), or 0.
int VerificaCapitolo(int capitolo);

// Legend of load combination i (0..6): the static combinations 0 to 3, the empty 4 and the
// seismic 5 and 6.
std::string LegendaCombinazione(int i);
// The printed number of a combination: static 0..4 as 1..5, seismic 5 and 6 as 1 and 2.
int NumeroCombinazione(int combinazione);

// Result groups. Opens group `codice` of floor `piano` (-1 for a group of the whole building)
// and reads its "GRUPPO" line; the reader's errors for a missing file.
LettoreTesto ApriGruppoCapitolo(const Sessione& s, std::string_view codice, int piano);
// Reads and drops n numbers (a text where a number stands raises error 13, the end of the file
// error 62).
void ScartaNumeri(LettoreTesto& f, int n);

// Floors 1..N that have masonry (Piano.SenzaMuratura not set), in ascending order.
std::vector<int> PianiMuratura(const Modello& m);
// The foundation a pile stands under: the number after the letter of its type ("P3" is under
// foundation 3), or 0 when it names no foundation of the building.
int FondazioneDelPalo(const Modello& m, const Fondazione& palo);

// Masonry floors where check c applies (VerificheAttive of the floor): the floors of the
// in-plane seismic chapters.
std::vector<int> PianiMuraturaVerifica(const ProgettoSessione& s, int verifica);

}  // namespace rasolt
