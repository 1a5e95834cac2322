#pragma once
// The text helpers the program uses everywhere: blanks trimmed, letter case changed or ignored.
// Case is folded on the ASCII letters only, as every name and title the program compares is.
#include <string>
#include <string_view>
#include <vector>

namespace rasolt {

// The text without the blanks around it.
std::string_view Rifila(std::string_view testo);
std::string Maiuscolo(std::string testo);
std::string Minuscolo(std::string testo);
bool UgualiSenzaMaiuscole(std::string_view a, std::string_view b);
// `parte` stands somewhere in `testo`, whatever the letter case (an empty `parte` always does).
bool ContieneSenzaMaiuscole(std::string_view testo, std::string_view parte);
// The lines of a text split at CR LF, CR or LF; what follows the last break is a line too, empty
// when the text ends with a break.
std::vector<std::string_view> DividiRighe(std::string_view testo);
// The character `c` stands somewhere in `testo`, in that very case.
bool Contiene(std::string_view testo, char c);

}  // namespace rasolt
