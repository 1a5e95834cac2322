#include "analysis/comuni/resistenze_muratura.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/numeri.h"

namespace rasolt {

namespace {

// f,k (kg/cm²) by f,bk and mortar class M1..M4; M4 has no value at f,bk 400.
constexpr std::array<int16_t, 9> kPuntiFbk = {20, 30, 50, 75, 100, 150, 200, 300, 400};
constexpr std::array<std::array<int16_t, 9>, 4> kTabellaFk = {{
    {12, 22, 35, 50, 62, 82, 97, 120, 143},
    {12, 22, 34, 45, 53, 67, 80, 100, 120},
    {12, 22, 33, 41, 47, 60, 70, 86, 104},
    {12, 20, 30, 35, 41, 51, 61, 72, 0},
}};
// Masonry of semi-solid concrete units starts at f,bk 15 with f,k 10.
constexpr int16_t kPrimoFbkTipo7 = 15;
constexpr int16_t kPrimoFkTipo7 = 10;

// Φ by slenderness λ = h0/t (rows) and eccentricity coefficient m = 6·e/t (columns); the 0 cells
// lie outside the table.
constexpr std::array<float, 5> kRigheLambda = {0, 5, 10, 15, 20};
constexpr std::array<float, 5> kColonneM = {0, 0.5f, 1.0f, 1.5f, 2.0f};
constexpr std::array<std::array<float, 5>, 5> kTabellaPhi = {{
    {1.00f, 0.74f, 0.59f, 0.44f, 0.33f},
    {0.97f, 0.71f, 0.55f, 0.39f, 0.27f},
    {0.86f, 0.61f, 0.45f, 0.27f, 0.15f},
    {0.69f, 0.48f, 0.32f, 0.17f, 0},
    {0.53f, 0.36f, 0.23f, 0, 0},
}};

bool TipoValido(int16_t tipo) { return tipo >= 1 && tipo <= 7; }

// The row of Φ at slenderness λ (0..20): a row of the table, or the two rows around λ
// interpolated column by column. With `zeriSuperiori` a cell whose upper row is 0 stays 0.
std::array<float, 5> RigaPhi(float lambda, bool zeriSuperiori) {
  std::size_t i = 0;
  while (i < kRigheLambda.size() && kRigheLambda[i] < lambda) ++i;
  if (kRigheLambda[i] == lambda) return kTabellaPhi[i];
  const std::array<float, 5>& sotto = kTabellaPhi[i - 1];
  const std::array<float, 5>& sopra = kTabellaPhi[i];
  const float f = (lambda - kRigheLambda[i - 1]) / (kRigheLambda[i] - kRigheLambda[i - 1]);
  std::array<float, 5> riga{};
  for (std::size_t j = 0; j < riga.size(); ++j) {
    riga[j] = zeriSuperiori && sopra[j] == 0 ? 0 : sotto[j] + (sopra[j] - sotto[j]) * f;
  }
  return riga;
}

}  // namespace

int16_t CalcolaFk(int16_t tipoMuratura, int16_t fbk, int16_t classeMalta) {
  if (classeMalta < 1 || classeMalta > 4 || !TipoValido(tipoMuratura)) return 0;
  const bool tipo7 = tipoMuratura == 7;
  const int16_t minimo = tipo7 ? kPrimoFbkTipo7 : kPuntiFbk[0];
  if (fbk < minimo || (classeMalta == 4 && fbk > 300) || (!tipo7 && fbk > 400)) return 0;

  std::array<int16_t, 9> punti = kPuntiFbk;
  std::array<int16_t, 9> valori = kTabellaFk[classeMalta - 1];
  if (tipo7) {
    punti[0] = kPrimoFbkTipo7;
    valori[0] = kPrimoFkTipo7;
  }
  for (std::size_t i = 0; i < punti.size(); ++i) {
    if (punti[i] == fbk) return valori[i];
    if (punti[i] > fbk) {
      const double f = static_cast<double>(fbk - punti[i - 1]) / (punti[i] - punti[i - 1]);
      return CInt(valori[i - 1] + (valori[i] - valori[i - 1]) * f);
    }
  }
  return 0;
}

float CalcolaFvko(int16_t tipoMuratura, int16_t fbk, int16_t classeMalta) {
  if (classeMalta < 1 || classeMalta > 4 || !TipoValido(tipoMuratura)) return 0;
  if (tipoMuratura <= 4) return fbk <= 150 ? 2.0f : 3.0f;
  return classeMalta == 4 || fbk <= 30 ? 1.0f : 2.0f;
}

float CalcolaFattoreVincolo(const Parete& parete) {
  const float a = parete.InterasseIrrigidimenti;
  if (a == 0) return 1;
  const float r = parete.AltezzaCalcolata / a;
  if (r <= 0.5f) return 1;
  if (r <= 1) return 1.5f - r;
  return 1 / (1 + r * r);
}

float CalcolaFattoreParzializzazione(float e, float lunghezza, float limite) {
  const float x = CSng(Dividi(e, lunghezza));
  // A Single limit over a whole number is a Single: at e/L = c/6 the section still resists.
  if (x > limite / 6.0f) return 0;
  if (x > 1 / 6.0) return 1.5f - 3 * x;
  return 1;
}

float CalcolaResistenzaTaglio(const Modello& modello, const Parete& parete, float sigma, float fvko) {
  const int16_t k = CInt(parete.ResistenzaCompressione);
  float fvk = CSng(fvko + 0.4 * (sigma > k ? k : sigma));
  // A material row outside the table has no masonry type and so no cap.
  const int m = parete.Materiale;
  if (modello.Edificio.Nuovo && m >= 1 && m <= modello.NumMateriali() && modello.Materiali(m).TipoMuratura > 3) {
    fvk = std::min(fvk, CSng(1.4 * parete.FbkPrimo));
  }
  return fvk;
}

float CalcolaCoefficientePhi(float e, float spessore, float altezzaEfficace) {
  if (spessore == 0) return 0;
  const float lambda = altezzaEfficace / spessore;
  const float m = 6 * std::fabs(e) / spessore;
  // A negative slenderness or eccentricity coefficient (negative t or h0) lies outside too.
  if (!(lambda >= 0 && lambda <= 20) || !(m >= 0 && m <= 2)) return 0;
  if ((m > 1 && lambda > 15) || (m > 1.5f && lambda > 10)) return 0;

  const std::array<float, 5> riga = RigaPhi(lambda, false);
  std::size_t j = 0;
  while (kColonneM[j] < m) ++j;
  if (kColonneM[j] == m) return riga[j];
  return riga[j - 1] + (riga[j] - riga[j - 1]) * (m - kColonneM[j - 1]) / (kColonneM[j] - kColonneM[j - 1]);
}

float CalcolaLimitePhi(float phi, float spessore, float altezzaEfficace) {
  if (spessore == 0) return -1;
  const float lambda = altezzaEfficace / spessore;
  if (!(lambda >= 0 && lambda <= 20)) return -1;

  const std::array<float, 5> riga = RigaPhi(lambda, true);
  std::size_t n = 0;
  for (std::size_t j = 0; j < riga.size(); ++j) {
    if (riga[j] > 0) n = j;
  }
  float m = kColonneM[n];
  if (!(phi < riga[n])) {
    if (phi >= riga[0]) return 0;
    for (std::size_t j = 1; j <= n; ++j) {
      if (riga[j] == phi) {
        m = kColonneM[j];
        break;
      }
      if (riga[j] < phi) {
        m = kColonneM[j - 1] + (phi - riga[j - 1]) * (kColonneM[j] - kColonneM[j - 1]) / (riga[j] - riga[j - 1]);
        break;
      }
    }
  }
  return m * spessore / 6;
}

}  // namespace rasolt
