#include "model/formattazione.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {

namespace {

bool Continuazione(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The number of characters of a UTF-8 text.
int Caratteri(std::string_view s) {
  return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return !Continuazione(c); }));
}

// The first n characters of a UTF-8 text.
std::string_view Sinistra(std::string_view s, int n) {
  std::size_t i = 0;
  for (int k = 0; i < s.size(); ++k) {
    if (k == n) break;
    ++i;
    while (i < s.size() && Continuazione(s[i])) ++i;
  }
  return s.substr(0, i);
}

std::string Spazi(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

std::string Raggruppa(const std::string& cifre, std::string_view separatore) {
  std::string r;
  const std::size_t n = cifre.size();
  for (std::size_t k = 0; k < n; ++k) {
    if (k > 0 && (n - k) % 3 == 0) r += separatore;
    r += cifre[k];
  }
  return r;
}

// Half a unit of the last decimal place (".5", ".05", ...) as the text reads; the common ones
// are read once.
double MezzaUnitaLetta(int d) {
  std::string mezzaUnita(static_cast<std::size_t>(d) + 2, '0');
  mezzaUnita.front() = '.';
  mezzaUnita.back() = '5';
  return Val(mezzaUnita);
}

double MezzaUnita(int d) {
  constexpr int kNote = 24;
  static const auto note = [] {
    std::array<double, kNote> t{};
    for (int k = 0; k < kNote; ++k) t[static_cast<std::size_t>(k)] = MezzaUnitaLetta(k);
    return t;
  }();
  return d < kNote ? note[static_cast<std::size_t>(d)] : MezzaUnitaLetta(d);
}

// The integer digits of r and its first `d` decimals as Testo(r) writes them (15 significant
// digits, the exact value rounded half to even), worked out in integers: false when Testo(r)
// would write an exponent or r is outside the range worked here.
bool CifreQuindici(double r, int d, std::string& intera, std::string& decimale) {
  if (!(r >= 1e-5 && r < 1e15)) return false;
  using U = unsigned __int128;
  static constexpr uint64_t kDieci[19] = {1ULL,
                                          10ULL,
                                          100ULL,
                                          1000ULL,
                                          10000ULL,
                                          100000ULL,
                                          1000000ULL,
                                          10000000ULL,
                                          100000000ULL,
                                          1000000000ULL,
                                          10000000000ULL,
                                          100000000000ULL,
                                          1000000000000ULL,
                                          10000000000000ULL,
                                          100000000000000ULL,
                                          1000000000000000ULL,
                                          10000000000000000ULL,
                                          100000000000000000ULL,
                                          1000000000000000000ULL};
  // r = m / 2^s exactly, m below 2^53 (r is normal); 1e-5 <= r < 1e15 gives 3 <= s <= 69.
  uint64_t bit;
  std::memcpy(&bit, &r, sizeof bit);
  const int esponente2 = static_cast<int>(bit >> 52) & 0x7FF;
  const uint64_t m = (bit & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
  const int s = 1075 - esponente2;
  // The decimal exponent X, 10^X <= r < 10^(X+1), settled exactly.
  const auto almeno = [&](int x) {
    return x >= 0 ? static_cast<U>(m) >= (static_cast<U>(kDieci[x]) << s)
                  : static_cast<U>(m) * kDieci[-x] >= (static_cast<U>(1) << s);
  };
  // First guess from the binary exponent (log10(2) ~ 78913 / 2^18), then corrected.
  int x = std::clamp(((esponente2 - 1023) * 78913) >> 18, -5, 14);
  while (x > -5 && !almeno(x)) --x;
  while (x < 14 && almeno(x + 1)) ++x;
  if (x < -4) return false;
  // N = r * 10^(14 - X) rounded half to even: the 15 significant digits.
  const U p = static_cast<U>(m) * kDieci[14 - x];
  U n = p >> s;
  const U resto = p - (n << s), meta = static_cast<U>(1) << (s - 1);
  if (resto > meta || (resto == meta && (n & 1) != 0)) ++n;
  if (n == kDieci[15]) {
    // The rounding carried into a new digit: 10^(X+1).
    n = kDieci[14];
    if (++x >= 15) return false;
  }
  char cifre[20];
  const std::string_view tutte(cifre, static_cast<std::size_t>(std::to_chars(cifre, cifre + sizeof cifre, static_cast<uint64_t>(n)).ptr - cifre));
  if (x >= 0) {
    intera.assign(tutte.substr(0, static_cast<std::size_t>(x) + 1));
    decimale.assign(tutte.substr(static_cast<std::size_t>(x) + 1, static_cast<std::size_t>(d)));
  } else {
    intera.assign(1, '0');
    decimale.assign(static_cast<std::size_t>(std::min(-x - 1, d)), '0');
    decimale.append(tutte.substr(0, static_cast<std::size_t>(d) - decimale.size()));
  }
  return true;
}

}  // namespace

std::string FormattaNumero(double v, int larghezza, int decimali, int raggruppa, std::string_view separatore) {
  Finito(v);
  const int d = std::max(decimali, 0);
  auto fuoriCampo = [larghezza] { return larghezza < 2 ? std::string("-") : CentraTesto("-", larghezza); };
  // With decimals the text holds at least "0." and the decimals: too wide, whatever the value.
  if (d > 0 && d + 2 > larghezza) return fuoriCampo();

  const std::string_view segno = v < 0 ? "-" : "";
  const double r = std::fabs(v) + MezzaUnita(d);
  std::string intera, decimale;
  const std::string t = CifreQuindici(r, d, intera, decimale) ? std::string() : Testo(r);
  const auto e = t.find('E');
  const auto punto = t.find('.');
  if (t.empty()) {
    // Digits already worked out.
  } else if (e == std::string::npos) {
    // The integer part comes from the same text as the decimals, so a carry of the 15-digit
    // rounding (0.99999999999999995 written as "1") reaches both.
    intera = t.substr(0, punto);
    if (punto != std::string::npos) decimale = t.substr(punto + 1, static_cast<std::size_t>(d));
  } else {
    const int esponente = static_cast<int>(Val(t.substr(e + 1)));
    std::string cifre = t.substr(0, 1);
    if (punto != std::string::npos && punto < e) cifre += t.substr(punto + 1, e - punto - 1);
    if (esponente < 1) {
      intera.assign(1, '0');
      decimale = (std::string(static_cast<std::size_t>(-esponente - 1), '0') + cifre).substr(0, static_cast<std::size_t>(d));
    } else {
      intera = cifre + std::string(static_cast<std::size_t>(std::max(esponente + 1 - static_cast<int>(cifre.size()), 0)), '0');
    }
  }
  decimale.resize(static_cast<std::size_t>(d), '0');
  if (raggruppa == 1 && !separatore.empty()) intera = Raggruppa(intera, separatore);

  // Sign, integer digits and decimals are ASCII but for a separator of several bytes.
  const int lunghezza = static_cast<int>(segno.size()) + Caratteri(intera) + (d > 0 ? d + 1 : 0);
  if (lunghezza > larghezza) return fuoriCampo();
  std::string testo;
  testo.reserve(static_cast<std::size_t>(larghezza) + intera.size());
  testo.assign(static_cast<std::size_t>(larghezza - lunghezza), ' ');
  testo.append(segno).append(intera);
  if (d > 0) testo.append(1, '.').append(decimale);
  return testo;
}

std::string FormattaComeModello(float v, std::string_view modello) {
  const auto punto = modello.find('.');
  const int decimali = punto == std::string_view::npos ? 0 : Caratteri(modello.substr(punto + 1));
  return FormattaNumero(v, Caratteri(modello), decimali, 1, "");
}

std::string CentraTesto(std::string_view testo, int larghezza) {
  const std::string_view t = Sinistra(Rifila(testo), std::max(larghezza, 0));
  const int libero = std::max(larghezza, 0) - Caratteri(t);
  const int sinistra = libero / 2;
  return Spazi(sinistra) + std::string(t) + Spazi(libero - sinistra);
}

std::string FormattaDurata(float secondi) {
  // Hours, minutes and seconds all come from the rounded count, so 3599.6 s reads "1 ore".
  const int32_t t = CLng(secondi);
  const auto ore = static_cast<int32_t>(Int(t / 3600.0));
  const int32_t resto = t % 3600;
  const auto minuti = static_cast<int32_t>(Int(resto / 60.0));
  const int32_t sec = resto % 60;
  std::string s;
  if (ore > 0) s += Testo(ore) + " ore";
  if (minuti > 0) {
    if (ore > 0) s += ", ";
    s += Testo(minuti) + " minuti";
  }
  if (sec > 0) {
    if (!s.empty()) s += ", ";
    s += Testo(sec) + " secondi";
  }
  return s;
}

std::string DueCifre(int16_t n) { return n <= 9 ? std::string("0").append(Testo(n)) : Testo(n); }

void PreparaTermineSomma(std::string& testo) {
  const double v = Val(testo);
  if (v > 0)
    testo.insert(0, " + ");
  else if (v == 0)
    testo.clear();
}

std::string InvertiStringa(std::string_view riga) {
  std::string r;
  r.reserve(riga.size());
  std::size_t fine = riga.size();
  while (fine > 0) {
    std::size_t inizio = fine - 1;
    while (inizio > 0 && Continuazione(riga[inizio])) --inizio;
    r.append(riga.substr(inizio, fine - inizio));
    fine = inizio;
  }
  return r;
}

std::string CorreggiNomeFile(std::string& nome) {
  constexpr std::string_view vietati = "\", .\\/:*?<>|";
  for (char& c : nome)
    if (vietati.find(c) != std::string_view::npos) c = '_';
  return nome;
}

}  // namespace rasolt
