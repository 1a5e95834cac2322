/*
 * Reads RTF or plain Windows-1252 bytes into paragraphs of formatted runs, and writes such a
 * document back as RTF. LeggiRtf picks the reader by the first bytes; for RTF, Lettore goes
 * through the input once, keeping the current format on a stack of groups, and fills in font names
 * and colours after the last byte, when both tables are known. ScriviRtf works the other way,
 * gathering the tables before it writes a run. Excerpts, the clipboard text and TestoCaricato
 * build on these two; positions count characters, not bytes, with one for the mark between
 * paragraphs.
 */
#include "report/rtf_documento.h"

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "model/messaggi.h"
#include "model/sessione.h"
#include "platform/codifica.h"
#include "platform/errori.h"
#include "platform/file_testo.h"

namespace rasolt {

namespace {

constexpr std::size_t kLimiteFile = 256u << 20;
// Groups deeper than this share the state of the last one saved: a file of nothing but "{"
// costs no more memory than its own bytes.
constexpr std::size_t kProfonditaMassima = 4096;
constexpr std::size_t kLunghezzaParola = 32;
// Digits stop counting once the number has reached this limit, so n stays below about 168 million
// and cannot overflow an int32_t.
constexpr int32_t kLimiteParametro = 1 << 24;

// The UTF-8 of each Windows-1252 byte.
const std::array<std::string, 256>& Tabella1252() {
  static const std::array<std::string, 256> tabella = [] {
    std::array<std::string, 256> t;
    for (int b = 0; b < 256; ++b) t[b] = Utf8DaWindows1252(std::string(1, static_cast<char>(b)));
    return t;
  }();
  return tabella;
}

bool Lettera(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool Cifra(char c) { return c >= '0' && c <= '9'; }
int Esadecimale(char c) {
  if (Cifra(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Where the text of a group goes.
enum class Destinazione : uint8_t { Testo, Saltata, Font, Colori };

// What an opening brace saves and the closing one restores. The font is kept as a number, with -1
// matching no table entry, and the size in half-points, so 24 is 12 points.
struct StatoGruppo {
  int32_t font = -1;
  int16_t corpo = 24;
  bool grassetto = false, corsivo = false;
  int32_t colore = 0;  // index of the colour table, 0 automatic
  int32_t uc = 1;      // characters that stand in for each \u
  Destinazione dest = Destinazione::Testo;
};

class Lettore {
 public:
  explicit Lettore(std::string_view b) : b_(b) { d_.Rtf = true; d_.Paragrafi.emplace_back(); }

  DocumentoRtf Leggi() {
    while (i_ < b_.size()) Passo();
    d_.Chiuso = chiuso_;
    RisolviCorse();
    return std::move(d_);
  }

 private:
  // Each call consumes at least one byte, so Leggi ends on any input. Raw line breaks are not text
  // in RTF and are passed over; a paragraph ends through a control instead.
  void Passo() {
    const char c = b_[i_];
    if (chiuso_ && c != '\r' && c != '\n' && c != ' ' && c != '\t' && c != '\0') {
      // Text after the document's end: the "}" was a stray one; the document reads on.
      chiuso_ = false;
      profondita_ = 1;
    }
    switch (c) {
      case '{': ++i_; Apri(); return;
      case '}': ++i_; Chiudi(); return;
      case '\\': ++i_; Controllo(); return;
      case '\r':
      case '\n': ++i_; return;
      default: ++i_; Carattere(Tabella1252()[static_cast<unsigned char>(c)]);
    }
  }

  void Apri() {
    ++profondita_;
    // Past the limit the state is not saved, only counted in oltre_. Chiudi takes those unsaved
    // groups off first, so braces pair with the right saved state again once the depth is back
    // within the limit.
    if (stack_.size() < kProfonditaMassima) stack_.push_back(stato_);
    else ++oltre_;
  }

  void Chiudi() {
    if (profondita_ == 0) return;  // a stray "}" after the end: nothing to close
    --profondita_;
    if (oltre_ > 0) --oltre_;
    else if (!stack_.empty()) {
      const Destinazione era = stato_.dest;
      stato_ = stack_.back();
      stack_.pop_back();
      // Leaving the font table stores a last entry that had no ";" of its own. Braces around
      // single entries do not trigger this, as the group outside them is still in the table.
      if (era == Destinazione::Font && stato_.dest != Destinazione::Font) ChiudiFont();
    }
    if (profondita_ == 0) chiuso_ = true;
  }

  void Controllo() {
    if (i_ >= b_.size()) return;
    const char c = b_[i_];
    if (!Lettera(c)) {
      ++i_;
      switch (c) {
        case '\\': case '{': case '}': Carattere(std::string(1, c)); return;
        case '~': Carattere("\xC2\xA0"); return;
        case '_': Carattere("-"); return;
        case '*': stato_.dest = Destinazione::Saltata; return;
        case '\r': case '\n': FineParagrafo(); return;
        case '\t': Carattere("\t"); return;
        case '\'': {
          const int h = i_ < b_.size() ? Esadecimale(b_[i_]) : -1;
          const int l = i_ + 1 < b_.size() ? Esadecimale(b_[i_ + 1]) : -1;
          // Without a hex digit the escape shows nothing and the next character is read as usual.
          // With two, as in \'e8, the byte is 14 * 16 + 8 = 232, which is è.
          if (h < 0) return;
          if (l < 0) {
            ++i_;
            Carattere(Tabella1252()[static_cast<unsigned char>(h)]);
            return;
          }
          i_ += 2;
          Carattere(Tabella1252()[static_cast<unsigned char>(h * 16 + l)]);
          return;
        }
        default: return;  // \- \| \: and other symbols show nothing
      }
    }
    const std::size_t inizio = i_;
    while (i_ < b_.size() && Lettera(b_[i_])) ++i_;
    const std::string_view parola = b_.substr(inizio, std::min(i_ - inizio, kLunghezzaParola));
    bool conParametro = false;
    bool negativo = false;
    int32_t n = 0;
    // A minus belongs to the word only when a digit follows; otherwise it stays in the input as
    // text.
    if (i_ < b_.size() && b_[i_] == '-' && i_ + 1 < b_.size() && Cifra(b_[i_ + 1])) {
      negativo = true;
      ++i_;
    }
    while (i_ < b_.size() && Cifra(b_[i_])) {
      conParametro = true;
      if (n < kLimiteParametro) n = n * 10 + (b_[i_] - '0');
      ++i_;
    }
    if (negativo) n = -n;
    if (i_ < b_.size() && b_[i_] == ' ') ++i_;
    Parola(parola, conParametro, n);
  }

  void Parola(std::string_view p, bool conParametro, int32_t n) {
    const bool acceso = !conParametro || n != 0;
    if (p == "par" || p == "line" || p == "row" || p == "sect" || p == "page") return FineParagrafo();
    if (p == "tab" || p == "cell") return Carattere("\t");
    if (p == "plain") {
      stato_.font = deff_;
      stato_.corpo = 24;
      stato_.grassetto = stato_.corsivo = false;
      stato_.colore = 0;
      return;
    }
    if (p == "b") { stato_.grassetto = acceso; return; }
    if (p == "i") { stato_.corsivo = acceso; return; }
    if (p == "f") {
      if (stato_.dest == Destinazione::Font) {
        ChiudiFont();
        fontCorrente_ = n;
      } else {
        stato_.font = n;
      }
      return;
    }
    if (p == "deff") { deff_ = n; stato_.font = n; return; }
    if (p == "fs") { stato_.corpo = static_cast<int16_t>(n > 0 && n < 32767 ? n : 24); return; }
    if (p == "cf") { stato_.colore = n; return; }
    if (p == "uc") { stato_.uc = n >= 0 && n < 16 ? n : 1; return; }
    if (p == "u") {
      // RTF writes the code as a signed 16-bit number, so values from 32768 up arrive negative: -3
      // stands for 65533.
      int32_t u = n < 0 ? n + 65536 : n;
      Unicode(u);
      daSaltare_ = stato_.uc;
      return;
    }
    if (p == "red" || p == "green" || p == "blue") {
      // Replaces one byte of 0xRRGGBB and leaves the others, so the three words may come in
      // whatever order. The colour is stored only at the ";" in Testo.
      const int spostamento = p == "red" ? 16 : p == "green" ? 8 : 0;
      coloreInCorso_ = (coloreInCorso_ & ~(0xFF << spostamento)) | (Componente(n) << spostamento);
      coloreDefinito_ = true;
      return;
    }
    if (p == "fonttbl") { stato_.dest = Destinazione::Font; return; }
    if (p == "colortbl") {
      stato_.dest = Destinazione::Colori;
      coloreInCorso_ = 0;
      coloreDefinito_ = false;
      return;
    }
    if (p == "info" || p == "stylesheet" || p == "pict" || p == "header" || p == "footer" || p == "headerl" ||
        p == "headerr" || p == "headerf" || p == "footerl" || p == "footerr" || p == "footerf" || p == "footnote" ||
        p == "fldinst" || p == "object" || p == "listtable" || p == "listoverridetable" || p == "revtbl" ||
        p == "rsidtbl" || p == "themedata" || p == "colorschememapping" || p == "datastore" ||
        p == "latentstyles" || p == "xmlnstbl" || p == "generator" || p == "filetbl" || p == "pgdsctbl" ||
        p == "bkmkstart" || p == "bkmkend" || p == "nonshppict" || p == "shppict" || p == "objdata") {
      stato_.dest = Destinazione::Saltata;
      return;
    }
    if (p == "emdash") return Carattere("\xE2\x80\x94");
    if (p == "endash") return Carattere("\xE2\x80\x93");
    if (p == "bullet") return Carattere("\xE2\x80\xA2");
    if (p == "lquote") return Carattere("\xE2\x80\x98");
    if (p == "rquote") return Carattere("\xE2\x80\x99");
    if (p == "ldblquote") return Carattere("\xE2\x80\x9C");
    if (p == "rdblquote") return Carattere("\xE2\x80\x9D");
    if (p == "emspace" || p == "enspace" || p == "qmspace") return Carattere(" ");
    // Every other word changes nothing that the view shows.
  }

  static int32_t Componente(int32_t n) { return n < 0 ? 0 : n > 255 ? 255 : n; }

  void Unicode(int32_t u) {
    if (u >= 0xD800 && u <= 0xDBFF) {
      altaSurrogata_ = u;
      return;
    }
    char32_t c = static_cast<char32_t>(u);
    if (u >= 0xDC00 && u <= 0xDFFF) {
      if (altaSurrogata_ == 0) return;
      // 0xD83D followed by 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      c = 0x10000 + ((static_cast<char32_t>(altaSurrogata_) - 0xD800) << 10) + (static_cast<char32_t>(u) - 0xDC00);
    }
    altaSurrogata_ = 0;
    if (c > 0x10FFFF || c == 0) return;
    std::string t;
    AccodaUtf8(t, (c < 0x20 && c != '\t') || c == 0x7F ? U' ' : c);
    Testo(t);
  }

  // A character of the input (a byte, an escape); the characters standing in for a \u are
  // skipped.
  void Carattere(const std::string& utf8) {
    if (daSaltare_ > 0) {
      --daSaltare_;
      return;
    }
    altaSurrogata_ = 0;
    Testo(utf8);
  }

  void Testo(const std::string& utf8) {
    switch (stato_.dest) {
      case Destinazione::Saltata: return;
      case Destinazione::Font:
        if (utf8 == ";") ChiudiFont();
        else if (nomeFont_.size() < 256) nomeFont_ += utf8;
        return;
      case Destinazione::Colori:
        if (utf8 == ";" && colori_.size() < 4096) {
          // An entry without components is the automatic colour, -1. Entries past 4096 are
          // dropped, so the indexes of those kept stay right.
          colori_.push_back(coloreDefinito_ ? coloreInCorso_ : -1);
          coloreInCorso_ = 0;
          coloreDefinito_ = false;
        }
        return;
      case Destinazione::Testo: break;
    }
    if (utf8.size() == 1 && ((static_cast<unsigned char>(utf8[0]) < 0x20 && utf8[0] != '\t') || utf8[0] == 0x7F)) return;
    ParagrafoRtf& p = d_.Paragrafi.back();
    // formati_ holds one key per run of the whole document, so the last run of this paragraph is
    // at base_ + size - 1. The empty test must come first, or the index would wrap or hit a run of
    // an earlier paragraph.
    if (p.Corse.empty() || formati_[p.Corse.size() - 1 + base_] != Chiave()) {
      p.Corse.emplace_back();
      formati_.push_back(Chiave());
    }
    p.Corse.back().Testo += utf8;
  }

  // Called at a ";", at the next entry and at the end of the table. It clears what it has stored,
  // so a second call for the same entry does nothing.
  void ChiudiFont() {
    if (fontCorrente_ >= 0 || !nomeFont_.empty()) {
      std::string nome = nomeFont_;
      while (!nome.empty() && nome.front() == ' ') nome.erase(0, 1);
      while (!nome.empty() && nome.back() == ' ') nome.pop_back();
      if (fontCorrente_ >= 0 && font_.size() < 4096) font_[fontCorrente_] = nome;
    }
    nomeFont_.clear();
    fontCorrente_ = -1;
  }

  void FineParagrafo() {
    // A paragraph mark in skipped text or in a table must not split the visible text.
    if (stato_.dest != Destinazione::Testo) return;
    if (daSaltare_ > 0) daSaltare_ = 0;
    base_ += d_.Paragrafi.back().Corse.size();
    d_.Paragrafi.emplace_back();
  }

  // The format of the run being written, resolved when the tables are complete.
  struct ChiaveFormato {
    int32_t font;
    int16_t corpo;
    bool grassetto, corsivo;
    int32_t colore;
    bool operator==(const ChiaveFormato&) const = default;
  };
  ChiaveFormato Chiave() const {
    return {stato_.font, stato_.corpo, stato_.grassetto, stato_.corsivo, stato_.colore};
  }

  // Walks the runs in the order in which Testo created them, so k keeps pace with formati_. An
  // unknown font number leaves the name empty; colour 0 or one outside the table gives -1.
  void RisolviCorse() {
    std::size_t k = 0;
    for (ParagrafoRtf& p : d_.Paragrafi)
      for (CorsaRtf& c : p.Corse) {
        const ChiaveFormato& f = formati_[k++];
        const auto font = font_.find(f.font);
        if (font != font_.end()) c.Font = font->second;
        c.Corpo = f.corpo;
        c.Grassetto = f.grassetto;
        c.Corsivo = f.corsivo;
        c.Colore = f.colore > 0 && static_cast<std::size_t>(f.colore) < colori_.size() ? colori_[f.colore] : -1;
      }
  }

  std::string_view b_;
  std::size_t i_ = 0;
  DocumentoRtf d_;
  StatoGruppo stato_;
  std::vector<StatoGruppo> stack_;
  std::size_t oltre_ = 0;
  std::size_t profondita_ = 0;
  bool chiuso_ = false;
  int32_t deff_ = -1;
  int32_t daSaltare_ = 0;
  int32_t altaSurrogata_ = 0;
  // Font table: names by number; the entry being read.
  std::map<int32_t, std::string> font_;
  int32_t fontCorrente_ = -1;
  std::string nomeFont_;
  // Colour table: entry 0 is automatic (-1).
  std::vector<int32_t> colori_;
  int32_t coloreInCorso_ = 0;
  bool coloreDefinito_ = false;
  // The format of every run in reading order; runs before the current paragraph.
  std::vector<ChiaveFormato> formati_;
  std::size_t base_ = 0;
};

// CR LF, a lone CR and a lone LF each end one paragraph, so a file that ends with a line break has
// an empty last one. A line holds a single run, an empty line none.
DocumentoRtf LeggiTesto(std::string_view byte) {
  DocumentoRtf d;
  d.Paragrafi.emplace_back();
  const auto& tabella = Tabella1252();
  for (std::size_t i = 0; i < byte.size(); ++i) {
    const char c = byte[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < byte.size() && byte[i + 1] == '\n') ++i;
      d.Paragrafi.emplace_back();
      continue;
    }
    auto& corse = d.Paragrafi.back().Corse;
    if (corse.empty()) corse.emplace_back();
    const bool controllo = (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F;
    corse.back().Testo += controllo ? std::string(" ") : tabella[static_cast<unsigned char>(c)];
  }
  return d;
}

// The next code point of UTF-8 text at i (advancing i); an invalid byte gives U+FFFD.
char32_t ProssimoCodice(std::string_view t, std::size_t& i) {
  const auto b = static_cast<unsigned char>(t[i]);
  const int n = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
  // The length check keeps the loop below inside t when a sequence is cut off at the end; i still
  // moves by one, so callers do not stall.
  if (n == 0 || i + n > t.size()) {
    ++i;
    return 0xFFFD;
  }
  // Keeps the payload bits of the first byte. For è, bytes C3 A8, 0xC3 & 0x1F is 3, and 3 << 6 |
  // 0x28 gives 0xE8.
  char32_t c = n == 1 ? b : b & (0x7F >> n);
  for (int k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(t[i + k]) & 0x3F);
  i += n;
  return c;
}

// Text of a run as RTF: ASCII stays, other Windows-1252 characters become \'hh, the rest \uN?.
void ScriviTestoRtf(std::string& out, std::string_view testo) {
  for (std::size_t i = 0; i < testo.size();) {
    const std::size_t inizio = i;
    const char32_t c = ProssimoCodice(testo, i);
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\t') {
      out += "\\tab ";
    } else if (c < 0x20 || c == 0x7F) {
      out += ' ';
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      const std::string b = Windows1252DaUtf8(testo.substr(inizio, i - inizio));
      char esc[16];
      if (b.size() == 1 && b != "?") {
        std::snprintf(esc, sizeof esc, "\\'%02x", static_cast<unsigned char>(b[0]));
        out += esc;
      } else if (c > 0xFFFF) {
        const char32_t v = c - 0x10000;
        out += "\\u" + std::to_string(static_cast<int32_t>(0xD800 + (v >> 10)) - 65536) + "?";
        out += "\\u" + std::to_string(static_cast<int32_t>(0xDC00 + (v & 0x3FF)) - 65536) + "?";
      } else {
        const int32_t u = static_cast<int32_t>(c);
        out += "\\u" + std::to_string(u > 32767 ? u - 65536 : u) + "?";
      }
    }
  }
}

std::size_t Lunghezza(std::string_view t) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < t.size();) {
    ProssimoCodice(t, i);
    ++n;
  }
  return n;
}

// The byte offset of character k of t (t.size() beyond its end).
std::size_t Byte(std::string_view t, std::size_t k) {
  std::size_t i = 0;
  for (std::size_t n = 0; n < k && i < t.size(); ++n) ProssimoCodice(t, i);
  return i;
}

}  // namespace

DocumentoRtf LeggiRtf(std::string_view byte) {
  // Only the very first bytes decide: with anything before the brace the input is shown as plain
  // text.
  if (byte.substr(0, 5) != "{\\rtf") return LeggiTesto(byte);
  return Lettore(byte).Leggi();
}

std::string TestoParagrafo(const ParagrafoRtf& p) {
  std::string t;
  for (const CorsaRtf& c : p.Corse) t += c.Testo;
  return t;
}

std::string TestoDocumento(const DocumentoRtf& d) {
  std::string t;
  for (std::size_t k = 0; k < d.Paragrafi.size(); ++k) {
    if (k > 0) t += '\n';
    t += TestoParagrafo(d.Paragrafi[k]);
  }
  return t;
}

std::string ScriviRtf(const DocumentoRtf& d) {
  std::vector<std::string> fonti;
  std::vector<int32_t> colori;
  std::map<std::string, std::size_t> numeroFont;
  std::map<int32_t, std::size_t> numeroColore;
  for (const ParagrafoRtf& p : d.Paragrafi)
    for (const CorsaRtf& c : p.Corse) {
      if (!c.Font.empty() && numeroFont.emplace(c.Font, fonti.size()).second) fonti.push_back(c.Font);
      // Numbers start at 1, because the bare ";" after \colortbl below takes entry 0 for the
      // automatic colour.
      if (c.Colore >= 0 && numeroColore.emplace(c.Colore, colori.size() + 1).second) colori.push_back(c.Colore);
    }
  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deflang1040\r\n{\\fonttbl";
  for (std::size_t k = 0; k < fonti.size(); ++k) {
    out += "{\\f" + std::to_string(k) + "\\fnil\\fcharset0 ";
    ScriviTestoRtf(out, fonti[k]);
    out += ";}";
  }
  out += "}\r\n{\\colortbl;";
  for (const int32_t c : colori)
    out += "\\red" + std::to_string((c >> 16) & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) + "\\blue" +
           std::to_string(c & 0xFF) + ";";
  out += "}\r\n\\pard\\plain ";
  for (std::size_t k = 0; k < d.Paragrafi.size(); ++k) {
    // Written between paragraphs and not after the last, or reading back would add an empty one.
    if (k > 0) out += "\\par\r\n";
    for (const CorsaRtf& c : d.Paragrafi[k].Corse) {
      if (c.Testo.empty()) continue;
      // A group of its own and \plain keep a run's format from leaking into the next, so
      // attributes that are off need no word.
      out += "{\\plain";
      // A run without a font name writes no \f; as no \deff is written either, it reads back
      // without a name.
      if (!c.Font.empty()) out += "\\f" + std::to_string(numeroFont[c.Font]);
      out += "\\fs" + std::to_string(c.Corpo);
      if (c.Grassetto) out += "\\b";
      if (c.Corsivo) out += "\\i";
      if (c.Colore >= 0) out += "\\cf" + std::to_string(numeroColore[c.Colore]);
      // This space ends the last control word and is eaten by the reader, so a space that starts
      // the text survives.
      out += ' ';
      ScriviTestoRtf(out, c.Testo);
      out += '}';
    }
  }
  out += "\r\n}\r\n";
  return out;
}

DocumentoRtf EstrattoDocumento(const DocumentoRtf& d, std::size_t inizio, std::size_t fine) {
  DocumentoRtf e;
  e.Rtf = d.Rtf;
  std::size_t pos = 0;  // characters before the paragraph (each paragraph mark counts one)
  for (const ParagrafoRtf& p : d.Paragrafi) {
    const std::size_t lunghezza = Lunghezza(TestoParagrafo(p));
    const std::size_t fineParagrafo = pos + lunghezza;
    // With "abc" and "def", inizio 2 and fine 5, the paragraphs span 0 to 3 and 4 to 7, giving "c"
    // and "d". With inizio 3 the first is kept too, but empty, because its mark is selected.
    if (fineParagrafo >= inizio && pos < fine) {
      ParagrafoRtf q;
      std::size_t c0 = pos;
      for (const CorsaRtf& c : p.Corse) {
        const std::size_t n = Lunghezza(c.Testo);
        const std::size_t da = std::max(inizio, c0), a = std::min(fine, c0 + n);
        if (da < a) {
          CorsaRtf parte = c;
          const std::size_t b0 = Byte(c.Testo, da - c0);
          parte.Testo = c.Testo.substr(b0, Byte(c.Testo, a - c0) - b0);
          q.Corse.push_back(std::move(parte));
        }
        c0 += n;
      }
      e.Paragrafi.push_back(std::move(q));
    }
    pos = fineParagrafo + 1;
    if (pos > fine) break;
  }
  // The result has at least one paragraph, even for an empty selection.
  if (e.Paragrafi.empty()) e.Paragrafi.emplace_back();
  return e;
}

std::string RtfPerAppunti(const DocumentoRtf& d, std::size_t inizio, std::size_t fine) {
  if (inizio < fine) {
    const DocumentoRtf e = EstrattoDocumento(d, inizio, fine);
    // A selection of paragraph marks alone holds no text: the whole document goes.
    if (TestoDocumento(e).find_first_not_of('\n') != std::string::npos) return ScriviRtf(e);
  }
  return ScriviRtf(d);
}

TestoCaricato TestoCaricato::DaFile(const std::string& percorso) {
  return TestoCaricato(LeggiByteFile(percorso, kLimiteFile));
}

// byte_ is declared before documento_ and so initialised first; LeggiRtf must read the member, as
// the parameter has been moved from by then.
TestoCaricato::TestoCaricato(std::string byte) : byte_(std::move(byte)), documento_(LeggiRtf(byte_)) {}

void TestoCaricato::Modifica(DocumentoRtf d) {
  documento_ = std::move(d);
  modificato_ = true;
}

void TestoCaricato::Salva(const std::string& percorso) const {
  // Without an edit the bytes go back as they came, which keeps the parts of the RTF that the
  // reader skips.
  SostituisciFile(percorso, modificato_ ? ScriviRtf(documento_) : byte_, true);
}

void MostraFileNelVisore(Sessione& s, const std::string& percorso, std::string_view titolo) {
  try {
    // Loaded even when the window opens the file by itself, so that an unreadable file raises its
    // error before the window is asked to show it.
    const TestoCaricato t = TestoCaricato::DaFile(percorso);
    if (s.UI().MostraFileTesto(titolo, percorso)) return;
    std::string testo;
    for (std::size_t k = 0; k < t.Documento().Paragrafi.size(); ++k)
      testo += (k > 0 ? "\r\n" : "") + TestoParagrafo(t.Documento().Paragrafi[k]);
    s.UI().MostraTesto(titolo, testo);
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s, e, false);
  }
}

}  // namespace rasolt
