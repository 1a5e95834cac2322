#pragma once
// The values typed into the command box of the data windows: one number, two numbers separated
// by a comma, or four. Each number is the leading numeric part of its piece of text; a piece that
// holds no number ("nan", "abc") or one past the range of a Double ("1e400") makes the text
// unusable, as a command refuses it.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace rasolt {

// The largest shift, in metres, that a move or copy command takes along X or Y: the model's
// coordinates stay within a million metres.
inline constexpr double kSpostamentoMassimo = 1e6;

// The whole text as a number (an empty text is 0); nullopt when it holds none.
std::optional<double> LeggiUnValore(std::string_view testo);
// Two values: the text must hold a comma that is not its last character; the first value is
// what stands before the first comma, the second the leading number after it. False otherwise.
bool LeggiDueValori(std::string_view testo, double& primo, double& secondo);
// Two values as LeggiDueValori reads them, each a shift of at most kSpostamentoMassimo.
bool LeggiSpostamento(std::string_view testo, double& dx, double& dy);
// Four values: the text must hold a comma that is not its last character; the pieces between
// commas give the values, at most four; fewer than four is false.
bool LeggiQuattroValori(std::string_view testo, std::array<double, 4>& valori);

// The extra text of message -1016 for a command word.
std::string TestoComandoNonEseguito(std::string_view parola);

}  // namespace rasolt
