#pragma once
// The 35 calculation parameters as the calculation-parameter window takes them: the range it
// accepts for each, whether a decimal point can be typed, how many characters, the format it
// shows and whether the value is kept as a whole number. The window and the batch front end's
// parameter command check a typed value with the same table.
#include <optional>
#include <string>
#include <string_view>

namespace rasolt {

struct ImpostazioniSessione;

struct LimiteParametro {
  float minimo = 0;
  float massimo = 0;
  const char* formato = "0";  // the box shows the value with this mask
  int caratteri = 0;          // the most characters the box takes
  bool punto = false;         // a decimal point can be typed
  bool intero = false;        // the value is kept rounded to a whole number
};

// Parameter i (1..35). The maximum of parameter 30, a row of the FRP catalogue, is the number of
// products of ProdottiFRP.
LimiteParametro LimiteParametroCalcolo(const ImpostazioniSessione& s, int i);

// Checks the text given for parameter i: a number (not a text read as 0), a whole one where no
// decimal point can be typed, one a Single can hold, inside the parameter's range. Sets `valore`
// and gives nullopt when accepted; otherwise the reason, as the end of a sentence that names
// the parameter ("non è un numero", "deve essere compreso tra 3 e 12", ...).
std::optional<std::string> ControllaValoreParametro(const ImpostazioniSessione& s, int i, std::string_view testo, float& valore);

}  // namespace rasolt
