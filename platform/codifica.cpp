#include "platform/codifica.h"

#include <cstdint>

namespace rasolt {

namespace {

// Code points of the bytes 0x80..0x9F; 0 where Windows-1252 leaves the byte undefined.
constexpr char32_t kAlti[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

void AccodaUtf8(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Utf8DaWindows1252(std::string_view byte) {
  // The plain ASCII at the start, often the whole text, is the same in both encodings.
  std::size_t ascii = 0;
  while (ascii < byte.size() && static_cast<unsigned char>(byte[ascii]) < 0x80) ++ascii;
  if (ascii == byte.size()) return std::string(byte);
  std::string s;
  s.reserve(byte.size() + 8);
  s.append(byte.data(), ascii);
  for (unsigned char b : byte.substr(ascii)) {
    if (b < 0x80) {
      s += static_cast<char>(b);
    } else if (b < 0xA0) {
      const char32_t c = kAlti[b - 0x80];
      // An undefined byte keeps its own code point, so it survives a round trip.
      AccodaUtf8(s, c ? c : b);
    } else {
      AccodaUtf8(s, b);
    }
  }
  return s;
}

std::string Windows1252DaUtf8(std::string_view testo) {
  std::string s;
  s.reserve(testo.size());
  AccodaWindows1252DaUtf8(s, testo);
  return s;
}

void AccodaWindows1252DaUtf8(std::string& s, std::string_view testo) {
  // Plain ASCII, the bulk of every file, is the same in both encodings: copied at once.
  std::size_t i = 0;
  while (i < testo.size() && static_cast<unsigned char>(testo[i]) < 0x80) ++i;
  s.append(testo.data(), i);
  while (i < testo.size()) {
    const auto b = static_cast<unsigned char>(testo[i]);
    char32_t c;
    std::size_t n;
    if (b < 0x80) {
      c = b;
      n = 1;
    } else if ((b & 0xE0) == 0xC0) {
      c = b & 0x1F;
      n = 2;
    } else if ((b & 0xF0) == 0xE0) {
      c = b & 0x0F;
      n = 3;
    } else if ((b & 0xF8) == 0xF0) {
      c = b & 0x07;
      n = 4;
    } else {
      s += '?';
      ++i;
      continue;
    }
    if (i + n > testo.size()) {
      s += '?';
      break;
    }
    bool valido = true;
    for (std::size_t k = 1; k < n; ++k) {
      const auto cb = static_cast<unsigned char>(testo[i + k]);
      if ((cb & 0xC0) != 0x80) valido = false;
      c = (c << 6) | (cb & 0x3F);
    }
    if (!valido) {
      s += '?';
      ++i;
      continue;
    }
    i += n;
    if (c < 0x80) {
      s += static_cast<char>(c);
    } else if (c >= 0xA0 && c <= 0xFF) {
      s += static_cast<char>(c);
    } else {
      char byte = '?';
      for (int k = 0; k < 32; ++k)
        if (kAlti[k] == c || (kAlti[k] == 0 && c == static_cast<char32_t>(0x80 + k))) byte = static_cast<char>(0x80 + k);
      s += byte;
    }
  }
}

}  // namespace rasolt
