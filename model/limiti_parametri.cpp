#include "model/limiti_parametri.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "model/sessione_impostazioni.h"
#include "model/sessione_progetto.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {

namespace {

// Parameters 1..35 (index 0 unused): minimum, maximum, format, characters, point, whole.
constexpr std::array<LimiteParametro, kNumParametriCalcolo + 1> kLimiti = {{
    {},
    {1, 5, "0.00", 4, true, false},               // 1 reference stress = 1 / P1 of sigma,k
    {0, 999, "0", 3, false, true},                // 2 wind pressure, kg/m²
    {0, 999, "0", 3, false, true},                // 3 wind suction, kg/m²
    {3, 12, "0", 2, false, true},                 // 4 seismicity grade S
    {0.01f, 99.99f, "0.00", 5, true, false},      // 5 safety coefficient C,Sic
    {0.01f, 9.99f, "0.00", 4, true, false},       // 6 response coefficient R
    {1, 5, "0.00", 4, true, false},               // 7 foundation coefficient
    {1, 2, "0.00", 4, true, false},               // 8 structure coefficient beta1
    {1, 2, "0.00", 4, true, false},               // 9 structure coefficient beta2
    {1, 2, "0.00", 4, true, false},               // 10 protection coefficient I
    {0, 99.99f, "0.00", 4, true, false},          // 11 reference height of the floor forces, m
    {0, 89, "0", 2, false, true},                 // 12 angle of the seismic directions
    {1, 45, "0", 2, false, true},                 // 13 angular step of the resistance domain
    {1, 45, "0", 2, false, true},                 // 14 angular step for PorFlex
    {0, 359, "0", 3, false, true},                // 15 north orientation
    {0.1f, 9.9f, "0.0", 3, true, false},          // 16 slenderness threshold h/b
    {0.01f, 999.99f, "0.00", 6, true, false},     // 17 VeT plan rectangle X, m
    {0.01f, 999.99f, "0.00", 6, true, false},     // 18 VeT plan rectangle Y, m
    {0, 999.99f, "0.00", 6, true, false},         // 19 departure b1, m
    {0, 999.99f, "0.00", 6, true, false},         // 20 departure b2, m
    {0.01f, 9.99f, "0.00", 4, true, false},       // 21 reference value C
    {0.01f, 99.99f, "0.00", 4, true, false},      // 22 bearing capacity q,lim, kg/cm²
    {10, 50, "0", 2, false, true},                // 23 internal friction angle
    {0, 99, "0.00", 4, true, false},              // 24 cohesion, kg/cm²
    {0.1f, 9.9f, "0.00", 4, true, false},         // 25 soil unit weight, t/m³
    {0, 99, "0.00", 4, true, false},              // 26 ground level, m
    {1, 99, "0", 2, false, true},                 // 27 bars at each edge
    {6, 30, "0", 2, false, true},                 // 28 bar diameter, mm
    {1, 999, "0.0", 5, true, false},              // 29 concrete cover, cm
    {1, 0, "0", 2, false, true},                  // 30 FRP product (maximum: the catalogue)
    {1, 9999, "0", 4, false, false},              // 31 FRP density, kg/m³
    {0.001f, 1, "0.000", 5, true, false},         // 32 FRP thickness, mm
    {1, 1000, "0", 3, false, true},               // 33 FRP elastic modulus, GPa
    {1, 10000, "0", 4, false, true},              // 34 FRP tensile strength, MPa
    {0.01f, 99, "0.00", 4, true, false},          // 35 FRP ultimate strain, %
}};

// A number as it may be typed: an optional sign, digits with at most one point, an optional
// exponent; no blanks inside, no text read as 0.
bool TestoNumerico(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  bool cifre = false, punto = false;
  for (; i < t.size() && ((t[i] >= '0' && t[i] <= '9') || (t[i] == '.' && !punto)); ++i) {
    if (t[i] == '.') punto = true;
    else cifre = true;
  }
  if (!cifre) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t inizio = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    if (i == inizio) return false;
  }
  return i == t.size();
}

}  // namespace

LimiteParametro LimiteParametroCalcolo(const ImpostazioniSessione& s, int i) {
  LimiteParametro l = kLimiti.at(static_cast<std::size_t>(i >= 1 && i <= kNumParametriCalcolo ? i : 0));
  if (i == 30) l.massimo = static_cast<float>(s.ProdottiFRP.Conteggio());
  return l;
}

std::optional<std::string> ControllaValoreParametro(const ImpostazioniSessione& s, int i, std::string_view testo, float& valore) {
  const LimiteParametro l = LimiteParametroCalcolo(s, i);
  const std::string t(Rifila(testo));
  if (!TestoNumerico(t)) return "non è un numero";
  const double v = std::strtod(t.c_str(), nullptr);
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
    return "è un numero troppo grande per il parametro";
  if (!l.punto && v != std::floor(v)) return "deve essere un numero intero";
  const float singolo = CSng(v);
  if (singolo < l.minimo || singolo > l.massimo)
    return "deve essere compreso tra " + Testo(l.minimo) + " e " + Testo(l.massimo);
  valore = singolo;
  return std::nullopt;
}

}  // namespace rasolt
