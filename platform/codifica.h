#pragma once
// The program's files are single-byte Windows-1252; texts in memory are UTF-8.
#include <string>
#include <string_view>

namespace rasolt {

std::string Utf8DaWindows1252(std::string_view byte);
// Characters that Windows-1252 cannot hold become "?".
std::string Windows1252DaUtf8(std::string_view testo);
// The same conversion appended to `byte`.
void AccodaWindows1252DaUtf8(std::string& byte, std::string_view testo);
// The UTF-8 of the code point `c` appended to `s`.
void AccodaUtf8(std::string& s, char32_t c);

}  // namespace rasolt
