/*
 * Checks RTF output at two levels: the raw bytes, and the lines a reader would print. DifettoRtf
 * scans the bytes once, tracking brace depth and line ends. TestoStampato is a small RTF reader
 * that turns the bytes into UTF-8 paragraphs, and DifettoTabelle runs it first and then measures
 * the tables in its result. Both checks stop at the first fault and return its description, an
 * empty string meaning none was found. The last three functions search lines that have already
 * been extracted.
 */
#include "supporto/controllo_rtf.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "platform/codifica.h"

namespace rasolt::test {

namespace {

// A fault's description built with <<, turned into its text where it is returned.
class Difetto {
 public:
  template <class T>
  Difetto& operator<<(const T& v) {
    testo_ << v;
    // Returning the object, not the stream, lets a whole << chain convert to std::string in a
    // return statement.
    return *this;
  }
  operator std::string() const { return testo_.str(); }

 private:
  std::ostringstream testo_;
};

bool NonDefinito1252(unsigned char b) { return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D; }

// Printed width: characters, not the bytes of their UTF-8.
std::size_t Larghezza(const std::string& r) {
  std::size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and add nothing, so "è" (C3 A8) counts as 1.
  for (const char c : r) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

bool Regola(const std::string& r) {
  // The first non-dash after the opening bar must be the closing bar, so "|---|" is a rule while
  // "|-|-|" and "||" are not.
  return r.size() >= 3 && r.front() == '|' && r.back() == '|' && r.find_first_not_of('-', 1) == r.size() - 1;
}

// The search also returns npos for an empty line, hence the separate test.
bool Bordo(const std::string& r) { return !r.empty() && r.find_first_not_of('-') == std::string::npos; }

}  // namespace

std::string DifettoRtf(const std::string& byte) {
  if (byte.rfind("{\\rtf", 0) != 0) return Difetto() << "the file does not open with {\\rtf";
  int profondita = 0;
  bool chiuso = false;
  for (std::size_t i = 0; i < byte.size(); ++i) {
    const auto b = static_cast<unsigned char>(byte[i]);
    if (b == '\r') {
      if (i + 1 >= byte.size() || byte[i + 1] != '\n') return Difetto() << "CR without LF at byte " << i;
      ++i;
      continue;
    }
    if (b == '\n') return Difetto() << "LF without CR at byte " << i;
    // CR LF pairs were consumed above, so line ends may still follow the closing brace.
    if (chiuso) return Difetto() << "text after the document's closing brace at byte " << i;
    if ((b < 0x20 && b != '\t') || b == 0x7F || NonDefinito1252(b))
      return Difetto() << "byte " << static_cast<int>(b) << " is no Windows-1252 text, at " << i;
    if (b == '\\') {
      // Skipping the escaped byte keeps \{ and \} out of the depth count. A CR is left for the
      // next turn so that its LF is still checked.
      if (i + 1 < byte.size() && byte[i + 1] != '\r') ++i;
      continue;
    }
    if (b == '{') ++profondita;
    if (b == '}') {
      if (--profondita < 0) return Difetto() << "unbalanced } at byte " << i;
      if (profondita == 0) chiuso = true;
    }
  }
  if (profondita != 0) return Difetto() << profondita << " groups left open at the end";
  if (byte.size() < 2 || byte.compare(byte.size() - 2, 2, "\r\n") != 0)
    return Difetto() << "the last line does not end with CR LF";
  return {};
}

std::vector<std::string> TestoStampato(const std::string& byte) {
  std::vector<std::string> righe(1);
  // Depth of each open group and whether it is a destination whose text is not printed.
  std::vector<bool> saltati{false};
  const auto saltato = [&] { return saltati.back(); };
  for (std::size_t i = 0; i < byte.size(); ++i) {
    const char c = byte[i];
    if (c == '\r' || c == '\n') continue;
    if (c == '{') {
      // A nested group inherits the skip: in {\fonttbl{\f0 Arial;}} the inner group names no
      // destination, yet its text must not print.
      bool salta = saltato();
      for (const char* d : {"\\fonttbl", "\\colortbl", "\\info", "\\footer", "\\header", "\\*"})
        salta = salta || byte.compare(i + 1, std::char_traits<char>::length(d), d) == 0;
      saltati.push_back(salta);
      continue;
    }
    if (c == '}') {
      // The bottom entry stays, so an unmatched } cannot empty the vector that saltato() reads.
      if (saltati.size() > 1) saltati.pop_back();
      continue;
    }
    if (c != '\\') {
      if (!saltato()) righe.back() += c;
      continue;
    }
    if (i + 1 >= byte.size()) break;
    const char d = byte[i + 1];
    if (d == '\\' || d == '{' || d == '}') {
      if (!saltato()) righe.back() += d;
      ++i;
      continue;
    }
    if (d == '\'') {
      if (!saltato() && i + 3 < byte.size())
        righe.back() += static_cast<char>(std::strtol(byte.substr(i + 2, 2).c_str(), nullptr, 16));
      // Stops on the second hex digit, and the loop's own increment moves past it.
      i += 3;
      continue;
    }
    if (!std::isalpha(static_cast<unsigned char>(d))) {
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    while (j < byte.size() && std::isalpha(static_cast<unsigned char>(byte[j]))) ++j;
    const std::string parola = byte.substr(i + 1, j - i - 1);
    std::size_t k = j;
    if (k < byte.size() && byte[k] == '-') ++k;
    while (k < byte.size() && std::isdigit(static_cast<unsigned char>(byte[k]))) ++k;
    const std::string parametro = byte.substr(j, k - j);
    // One space after a control word is its delimiter, not text; a second one would print.
    if (k < byte.size() && byte[k] == ' ') ++k;
    if (!saltato()) {
      if (parola == "par") righe.emplace_back();
      else if (parola == "tab") righe.back() += '\t';
      else if (parola == "u") {
        righe.back() += '?';
        if (k < byte.size() && byte[k] == '?') ++k;
      }
    }
    i = k - 1;
  }
  // Text was gathered as Windows-1252 bytes, including those from \' escapes, so it is converted
  // once, when the lines are complete.
  for (std::string& r : righe) r = Utf8DaWindows1252(r);
  return righe;
}

std::string DifettoTabelle(const std::string& byte, int* tabelle) {
  const std::vector<std::string> righe = TestoStampato(byte);
  int trovate = 0;
  for (std::size_t r = 0; r < righe.size(); ++r) {
    if (!Regola(righe[r])) continue;
    ++trovate;
    const std::size_t larghezza = Larghezza(righe[r]);
    std::size_t intestazioni = 0;
    // Climbs from the rule over the lines starting with a bar, stopping at an empty line, other
    // text or another rule.
    for (std::size_t h = r; h > 0 && !righe[h - 1].empty() && righe[h - 1].front() == '|' && !Regola(righe[h - 1]); --h) {
      // A heading left open on the right is a caption that may run past the table.
      if (Larghezza(righe[h - 1]) != larghezza && righe[h - 1].back() == '|')
        return Difetto() << "heading \"" << righe[h - 1] << "\" is " << Larghezza(righe[h - 1])
                                             << " wide, its rule " << larghezza;
      ++intestazioni;
    }
    if (intestazioni == 0) return Difetto() << "rule without headings: " << righe[r];
    std::size_t k = r + 1;
    // A second rule before the border is treated as a row: its width is checked, but it is not
    // counted as a new table.
    for (; k < righe.size() && !Bordo(righe[k]); ++k) {
      if (righe[k].empty() || righe[k].front() != '|')
        return Difetto() << "table row \"" << righe[k] << "\" does not start with |";
      if (Larghezza(righe[k]) != larghezza)
        return Difetto() << "row \"" << righe[k] << "\" is " << Larghezza(righe[k]) << " wide, its rule "
                                             << larghezza;
    }
    if (k == righe.size()) return Difetto() << "table without its closing border: " << righe[r];
    // The border has as many dashes as the rule has characters: "|---|" closes with "-----".
    if (righe[k].size() != larghezza)
      return Difetto() << "border of " << righe[k].size() << " dashes under a rule " << larghezza
                                           << " wide";
    r = k;
  }
  // Written only when no fault was found. A text without tables also passes, with 0, so a caller
  // that expects tables must check the count.
  if (tabelle) *tabelle = trovate;
  return {};
}

bool Ha(const std::vector<std::string>& righe, const std::string& riga) {
  return std::find(righe.begin(), righe.end(), riga) != righe.end();
}

bool Inizia(const std::vector<std::string>& righe, const std::string& inizio) {
  // rfind from position 0 can match only at the start of the line.
  return std::any_of(righe.begin(), righe.end(), [&](const std::string& r) { return r.rfind(inizio, 0) == 0; });
}

bool Contiene(const std::vector<std::string>& righe, const std::string& parte) {
  return std::any_of(righe.begin(), righe.end(), [&](const std::string& r) { return r.find(parte) != std::string::npos; });
}

}  // namespace rasolt::test
