#pragma once
// Texts of numbers and durations for reports and messages, and small text helpers. Lengths count
// characters, not bytes, so accented letters take one place as they do in the program's files.
#include <cstdint>
#include <string>
#include <string_view>

namespace rasolt {

// The value right-aligned in exactly `larghezza` characters with `decimali` decimals, halves
// rounded away from zero, "." as decimal point whatever the regional settings. With raggruppa = 1
// the integer digits are grouped by three with `separatore`. A value that does not fit shows as a
// "-" centred in the field ("-" alone when the field is narrower than 2).
std::string FormattaNumero(double v, int larghezza, int decimali, int raggruppa, std::string_view separatore);

// FormattaNumero with the width of the model text and the decimals after its first ".".
std::string FormattaComeModello(float v, std::string_view modello);

// The trimmed text, cut to the width, centred: the smaller half of the free room on the left.
std::string CentraTesto(std::string_view testo, int larghezza);

// "1 ore, 2 minuti, 5 secondi"; the parts that are zero are left out, all zero gives "".
std::string FormattaDurata(float secondi);

// The number with a "0" in front when it is 9 or less ("07").
std::string DueCifre(int16_t n);

// Prepares a term of a written sum: " + " in front of a positive number, a zero one becomes
// empty, a negative one stays as it is.
void PreparaTermineSomma(std::string& testo);

// The characters of the text in reverse order.
std::string InvertiStringa(std::string_view riga);

// Replaces double quotes and , . \ / : * ? < > | and blanks by "_" in place; returns the result.
std::string CorreggiNomeFile(std::string& nome);

}  // namespace rasolt
