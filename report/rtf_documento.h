#pragma once
// The rich text the report window and the text viewer show: a lenient RTF reader into a plain
// document (paragraphs of runs with font, size, bold, italic and colour; tabs inside the text),
// and a writer of the same subset for a selection copied to the clipboard and for a save after
// an edit. The reader takes any file of the output folder, word-processor files too: it never
// fails, skips what it does not show and keeps its memory in proportion to the input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rasolt {

class Sessione;

// A stretch of text in one format. The text is UTF-8; a tab is "\t".
struct CorsaRtf {
  std::string Testo;
  std::string Font;       // the font's name; empty for the reader's default
  int16_t Corpo = 24;     // half-points
  bool Grassetto = false;
  bool Corsivo = false;
  int32_t Colore = -1;    // 0xRRGGBB, -1 automatic (black)
  bool operator==(const CorsaRtf&) const = default;
};

struct ParagrafoRtf {
  std::vector<CorsaRtf> Corse;
  bool operator==(const ParagrafoRtf&) const = default;
};

struct DocumentoRtf {
  // One paragraph per paragraph mark, plus the text after the last one (possibly empty).
  std::vector<ParagrafoRtf> Paragrafi;
  bool Rtf = false;     // read as RTF (else as Windows-1252 text)
  bool Chiuso = true;   // the document's group was closed (always for text)
};

// Reads RTF bytes (a file starting "{\rtf"), or Windows-1252 text (one paragraph per line).
DocumentoRtf LeggiRtf(std::string_view byte);

// The text of a paragraph, and of the document with its paragraphs joined by "\n".
std::string TestoParagrafo(const ParagrafoRtf& p);
std::string TestoDocumento(const DocumentoRtf& d);

// The document as RTF (Windows-1252 bytes, CR LF line ends); reading it back gives the same
// paragraphs and runs.
std::string ScriviRtf(const DocumentoRtf& d);

// The part of the document between two positions of its text (characters of TestoDocumento,
// `fine` excluded), keeping the formats.
DocumentoRtf EstrattoDocumento(const DocumentoRtf& d, std::size_t inizio, std::size_t fine);

// What the copy command puts on the clipboard as "text/rtf": the selection when it holds some
// text, otherwise the whole document.
std::string RtfPerAppunti(const DocumentoRtf& d, std::size_t inizio, std::size_t fine);

// A file as the report window holds it: the bytes loaded and the document read from them. A
// save without edits writes the loaded bytes; after an edit the document as RTF. The file is
// replaced whole (a failure leaves the old file as it was) and errors are raised as run-time
// errors.
class TestoCaricato {
 public:
  // Reads the file (error 53 when missing, 76 when its folder is; files beyond 256 MB refused
  // with error 7).
  static TestoCaricato DaFile(const std::string& percorso);
  explicit TestoCaricato(std::string byte);

  const DocumentoRtf& Documento() const { return documento_; }
  // An edit: the document replaced.
  void Modifica(DocumentoRtf d);
  bool Modificato() const { return modificato_; }
  void Salva(const std::string& percorso) const;

 private:
  std::string byte_;
  DocumentoRtf documento_;
  bool modificato_ = false;
};

// The text window shows a file as the viewer would: the file itself where the window takes
// files, else its title and the document's text. A file that cannot be read shows its error.
void MostraFileNelVisore(Sessione& s, const std::string& percorso, std::string_view titolo);

}  // namespace rasolt
