#pragma once
// The checks every report test (and the report's fuzz target) makes of the RTF it wrote: a
// well-formed document a word processor opens whole, and tables whose lines all print the same
// width. Each returns what is wrong, or an empty text.
#include <string>
#include <vector>

namespace rasolt::test {

// The bytes open a document with "{\rtf", the braces balance, the depth stays above 0 from the
// first "{" to the last "}" (so no reader stops early) and only line ends follow it; every byte
// is a character of Windows-1252 (no undefined byte, no control character but tab) and every
// line ends with CR LF.
std::string DifettoRtf(const std::string& byte);

// The text a reader prints, in UTF-8: one entry per paragraph (\par), control words, groups of
// the header tables (fonts, colours, information, footer) and braces left out, escapes resolved.
std::vector<std::string> TestoStampato(const std::string& byte);

// Every table of the printed text: its heading lines, its rule "|---|", its rows and its closing
// border of dashes all print the same width (the border two dashes wider than the rule); only a
// heading left open on the right, a caption, may run past the table. The number of tables found
// goes to `tabelle` when given.
std::string DifettoTabelle(const std::string& byte, int* tabelle = nullptr);

// Lines of a printed text: one equal to `riga`, one beginning with `inizio`, one holding `parte`.
bool Ha(const std::vector<std::string>& righe, const std::string& riga);
bool Inizia(const std::vector<std::string>& righe, const std::string& inizio);
bool Contiene(const std::vector<std::string>& righe, const std::string& parte);

}  // namespace rasolt::test
