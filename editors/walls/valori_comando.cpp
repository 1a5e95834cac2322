#include "editors/walls/valori_comando.h"

#include "platform/numeri.h"
#include "platform/servizi_ui.h"

namespace rasolt {
namespace {

bool VirgolaValida(std::string_view testo) {
  const auto v = testo.find(',');
  return v != std::string_view::npos && v + 1 < testo.size();
}

}  // namespace

double LeggiUnValore(std::string_view testo) { return Val(testo); }

bool LeggiDueValori(std::string_view testo, double& primo, double& secondo) {
  if (!VirgolaValida(testo)) return false;
  const auto v = testo.find(',');
  primo = Val(testo.substr(0, v));
  secondo = Val(testo.substr(v + 1));
  return true;
}

bool LeggiQuattroValori(std::string_view testo, std::array<double, 4>& valori) {
  if (!VirgolaValida(testo)) return false;
  const std::string t = std::string(testo) + ",";
  std::size_t inizio = 0;
  int n = 0;
  for (std::size_t v = t.find(','); v != std::string::npos && n < 4; v = t.find(',', inizio)) {
    valori[static_cast<std::size_t>(n++)] = Val(std::string_view(t).substr(inizio, v - inizio));
    inizio = v + 1;
  }
  return n == 4;
}

std::string TestoComandoNonEseguito(std::string_view parola) {
  return "Comando " + std::string(parola) + " non eseguito:" + Cr + "sono stati inseriti valori non corretti";
}

}  // namespace rasolt
