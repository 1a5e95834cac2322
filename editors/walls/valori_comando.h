#pragma once
// The values typed into the command box of the data windows: one number, two numbers separated
// by a comma, or four. Each number is the leading numeric part of its piece of text.
#include <array>
#include <string>
#include <string_view>

namespace rasolt {

// The whole text as a number (0 when it starts with none).
double LeggiUnValore(std::string_view testo);
// Two values: the text must hold a comma that is not its last character; the first value is
// what stands before the first comma, the second the leading number after it. False otherwise.
bool LeggiDueValori(std::string_view testo, double& primo, double& secondo);
// Four values: the text must hold a comma that is not its last character; the pieces between
// commas give the values, at most four; fewer than four is false.
bool LeggiQuattroValori(std::string_view testo, std::array<double, 4>& valori);

// The extra text of message -1016 for a command word.
std::string TestoComandoNonEseguito(std::string_view parola);

}  // namespace rasolt
