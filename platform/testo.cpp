/*
 * Trims, folds, compares and splits text byte by byte. The comparisons fold both sides through
 * Minuscola, so they allocate nothing, and bytes outside A to Z, accented UTF-8 letters included,
 * must match exactly.
 */
#include "platform/testo.h"

namespace rasolt {

namespace {

char Minuscola(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

}  // namespace

// The result is a view into the caller's text, which must outlive it; only spaces are trimmed, not
// tabs or line breaks.
std::string_view Rifila(std::string_view testo) {
  const auto inizio = testo.find_first_not_of(' ');
  if (inizio == std::string_view::npos) return {};
  return testo.substr(inizio, testo.find_last_not_of(' ') - inizio + 1);
}

std::string Maiuscolo(std::string testo) {
  for (char& c : testo)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return testo;
}

std::string Minuscolo(std::string testo) {
  for (char& c : testo) c = Minuscola(c);
  return testo;
}

bool UgualiSenzaMaiuscole(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Minuscola(a[i]) != Minuscola(b[i])) return false;
  return true;
}

bool ContieneSenzaMaiuscole(std::string_view testo, std::string_view parte) {
  if (parte.size() > testo.size()) return false;
  if (parte.empty()) return true;
  const char primo = Minuscola(parte[0]);
  for (std::size_t i = 0; i + parte.size() <= testo.size(); ++i)
    if (Minuscola(testo[i]) == primo && UgualiSenzaMaiuscole(testo.substr(i, parte.size()), parte)) return true;
  return false;
}

std::vector<std::string_view> DividiRighe(std::string_view testo) {
  std::vector<std::string_view> righe;
  std::size_t inizio = 0;
  for (std::size_t i = 0; i < testo.size(); ++i) {
    if (testo[i] != '\r' && testo[i] != '\n') continue;
    righe.push_back(testo.substr(inizio, i - inizio));
    // CR LF is skipped as a single break, so "a\r\nb" gives two lines, while "a\n\nb" gives three
    // with an empty one between.
    if (testo[i] == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n') ++i;
    inizio = i + 1;
  }
  // Runs even for an empty text, so the result holds at least one line.
  righe.push_back(testo.substr(inizio));
  return righe;
}
bool Contiene(std::string_view testo, char c) { return testo.find(c) != std::string_view::npos; }

}  // namespace rasolt
