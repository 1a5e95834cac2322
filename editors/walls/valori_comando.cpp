/*
 * Turns command box text into numbers through ValDigitato, which decides what counts as a number.
 * The readers for several values first insist on a usable comma, then cut the text at the commas.
 * On failure the output values may already be partly written, so callers must look at the result
 * first.
 */
#include "editors/walls/valori_comando.h"

#include <cmath>

#include "platform/numeri.h"
#include "platform/servizi_ui.h"

namespace rasolt {
namespace {

bool VirgolaValida(std::string_view testo) {
  const auto v = testo.find(',');
  return v != std::string_view::npos && v + 1 < testo.size();
}

}  // namespace

std::optional<double> LeggiUnValore(std::string_view testo) {
  double v = 0;
  if (!ValDigitato(testo, v)) return std::nullopt;
  return v;
}

bool LeggiDueValori(std::string_view testo, double& primo, double& secondo) {
  if (!VirgolaValida(testo)) return false;
  const auto v = testo.find(',');
  return ValDigitato(testo.substr(0, v), primo) && ValDigitato(testo.substr(v + 1), secondo);
}

bool LeggiSpostamento(std::string_view testo, double& dx, double& dy) {
  return LeggiDueValori(testo, dx, dy) && std::fabs(dx) <= kSpostamentoMassimo && std::fabs(dy) <= kSpostamentoMassimo;
}

bool LeggiQuattroValori(std::string_view testo, std::array<double, 4>& valori) {
  if (!VirgolaValida(testo)) return false;
  // The added comma closes the last piece, so the loop treats it like the others. "1,2,3,4" gives
  // four pieces, "1,2,3" stops at n = 3 and fails, and a fifth piece is ignored.
  const std::string t = std::string(testo) + ",";
  std::size_t inizio = 0;
  int n = 0;
  for (std::size_t v = t.find(','); v != std::string::npos && n < 4; v = t.find(',', inizio)) {
    if (!ValDigitato(std::string_view(t).substr(inizio, v - inizio), valori[static_cast<std::size_t>(n++)]))
      return false;
    inizio = v + 1;
  }
  return n == 4;
}

std::string TestoComandoNonEseguito(std::string_view parola) {
  return "Comando " + std::string(parola) + " non eseguito:" + Cr + "sono stati inseriti valori non corretti";
}

}  // namespace rasolt
