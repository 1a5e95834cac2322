/*
 * Converts numbers to whole values, to text and back, and raises ErroreRunTime where a result
 * would be infinite or NaN. Finito is the common check behind the arithmetic; ArrotondaPari serves
 * CInt, CLng and Round, which send halves to the even neighbour. Format rounds separately, on
 * decimal digits. Text goes out rounded through TestoGenerale or at full precision through
 * TestoFileGenerico, and comes in through Val, which takes a leading number, or
 * InterpretaGenerico, which demands the whole text.
 */
#include "platform/numeri.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "platform/errori.h"

namespace rasolt {

double Int(double x) { return std::floor(Finito(x)); }
double Fix(double x) { return std::trunc(Finito(x)); }

namespace {

double ArrotondaPari(double x) {
  // Halves to the even neighbour, independent of the current rounding mode.
  const double f = std::floor(x);
  const double d = x - f;
  if (d > 0.5) return f + 1;
  if (d < 0.5) return f;
  return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

template <class T>
T IntervalloIntero(double x) {
  if (!std::isfinite(x)) throw ErroreRunTime(ErrOverflow);
  const double r = ArrotondaPari(x);
  if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
      r > static_cast<double>(std::numeric_limits<T>::max()))
    throw ErroreRunTime(ErrOverflow);
  return static_cast<T>(r);
}

// A finite x with `cifre` significant digits as printf's "%.*G" writes it: trailing zeros
// dropped, an exponent of at least two digits ("1E-05") only for very small or large values.
// to_chars gives the same text (correctly rounded, ties to even) without printf's cost.
std::string Generale(double x, int cifre) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, cifre);
  for (char* p = buf; p != r.ptr; ++p)
    if (*p == 'e') *p = 'E';
  return std::string(buf, r.ptr);
}

std::string TestoGenerale(double x, int cifre) {
  if (!std::isfinite(x)) throw ErroreRunTime(ErrOverflow);
  if (x == 0) return "0";
  return Generale(x, cifre);
}

// Only a zero standing alone before the point goes: "0.5" becomes ".5" and "-0.5" becomes "-.5",
// while "0" and "10.5" stay.
std::string TogliZeroIniziale(std::string s) {
  if (s.rfind("0.", 0) == 0) return s.substr(1);
  if (s.rfind("-0.", 0) == 0) return "-" + s.substr(2);
  return s;
}

}  // namespace

int16_t CInt(double x) { return IntervalloIntero<int16_t>(x); }
int32_t CLng(double x) { return IntervalloIntero<int32_t>(x); }

float CSng(double x) {
  if (!std::isfinite(x) || std::fabs(x) > std::numeric_limits<float>::max())
    throw ErroreRunTime(ErrOverflow);
  return static_cast<float>(x);
}

// Under IEEE arithmetic, adding positive zero turns -0 into 0 and changes no other value.
float CSngSenzaSegnoZero(double x) { return CSng(x) + 0.0f; }
float SommaSingoli(float a, float b) { return CSng(static_cast<double>(a) + b); }
float ProdottoSingoli(float a, float b) { return CSng(static_cast<double>(a) * b); }
float QuozienteSingoli(float a, float b) { return CSng(Dividi(a, b)); }

double Round(double x, int decimali) {
  Finito(x);
  if (decimali <= 0) return ArrotondaPari(x);
  // Decide on the decimal text of the value, so that 2.675 rounds as written, not as stored.
  const double scala = std::pow(10.0, decimali);
  // Fifteen digits drop the binary noise of the product: 2.675 with two places gives the text
  // 267.5, a tie that goes to the even 268, so the result is 2.68; 2.665 gives 266.5, then 2.66.
  const double v = std::stod(Generale(x * scala, 15));
  return ArrotondaPari(v) / scala;
}

double Finito(double x) {
  if (!std::isfinite(x)) throw ErroreRunTime(ErrOverflow);
  return x;
}

double Dividi(double a, double b) {
  // Tested before dividing, because Finito would report overflow in both cases; here 0/0 is an
  // overflow and another value over zero a division by zero.
  if (b == 0) throw ErroreRunTime(a == 0 ? ErrOverflow : ErrDivisioneZero);
  return Finito(a / b);
}

double Sqr(double x) {
  // The negated comparison also refuses NaN, which x < 0 would let through; plus infinity passes
  // and is stopped by Finito.
  if (!(x >= 0)) throw ErroreRunTime(ErrChiamataNonValida);
  return std::sqrt(Finito(x));
}

double Log(double x) {
  if (!(x > 0)) throw ErroreRunTime(ErrChiamataNonValida);
  return Finito(std::log(x));
}

// The argument is checked too, because minus infinity would give a plausible 0. A very negative
// finite argument underflows to 0 without an error.
double Exp(double x) { return Finito(std::exp(Finito(x))); }

// Blanks go first, so "1 2" reads as 12. The decimal branch gathers only signs, digits, a point
// and an exponent into numero, so strtod never meets words such as "inf" or "nan".
double Val(std::string_view testo) {
  std::string s;
  s.reserve(testo.size());
  for (char c : testo)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s += c;
  std::size_t i = 0;
  if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
    const int base = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
    long long v = 0;
    for (i = 2; i < s.size(); ++i) {
      int cifra;
      const char c = s[i];
      if (c >= '0' && c <= '9') cifra = c - '0';
      else if (base == 16 && c >= 'a' && c <= 'f') cifra = c - 'a' + 10;
      else if (base == 16 && c >= 'A' && c <= 'F') cifra = c - 'A' + 10;
      else break;
      if (cifra >= base) break;
      v = v * base + cifra;
      // Stops once past 32 bits, so v cannot overflow long long however many digits follow.
      if (v > 0xFFFFFFFFLL) break;
    }
    return static_cast<double>(v);
  }
  std::string numero;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) numero += s[i++];
  bool cifre = false, punto = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      numero += c;
      cifre = true;
    } else if (c == '.' && !punto) {
      numero += c;
      punto = true;
    } else {
      break;
    }
  }
  if (!cifre) return 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    // The exponent is built apart and joined only if it has a digit, so "2E+" still reads as 2. D
    // counts as E: "1D3" gives 1000.
    std::string esponente = "e";
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) esponente += s[j++];
    bool cifreEsp = false;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
      esponente += s[j++];
      cifreEsp = true;
    }
    if (cifreEsp) numero += esponente;
  }
  double v = std::strtod(numero.c_str(), nullptr);
  if (!std::isfinite(v)) throw ErroreRunTime(ErrOverflow);
  return v;
}

// Checks how the text begins, since Val returns 0 when there is no number and that would look like
// a typed zero. Blanks are skipped between sign, point and digit because Val ignores them too.
bool ValDigitato(std::string_view testo, double& valore) {
  std::size_t i = 0;
  const auto salta = [&] {
    while (i < testo.size() && (testo[i] == ' ' || testo[i] == '\t' || testo[i] == '\n' || testo[i] == '\r')) ++i;
  };
  salta();
  if (i == testo.size()) {
    valore = 0;
    return true;
  }
  // A hexadecimal or octal text always reads as a number; otherwise a digit must come first,
  // after a sign or a point.
  if (testo[i] != '&') {
    if (testo[i] == '+' || testo[i] == '-') ++i;
    salta();
    if (i < testo.size() && testo[i] == '.') ++i;
    salta();
    if (i == testo.size() || testo[i] < '0' || testo[i] > '9') return false;
  }
  try {
    valore = Val(testo);
  } catch (const ErroreRunTime&) {
    return false;
  }
  return true;
}

bool InterpretaNumeroDigitato(std::string_view testo, double& valore) {
  try {
    return InterpretaNumero(testo, valore);
  } catch (const ErroreRunTime&) {
    return false;
  }
}

bool InterpretaNumeroDigitato(std::string_view testo, float& valore) {
  try {
    return InterpretaNumero(testo, valore);
  } catch (const ErroreRunTime&) {
    return false;
  }
}

std::string Testo(double x) { return TestoGenerale(x, 15); }
// Seven digits hide what widening a float brings in: 0.1f is about 0.10000000149 as a double and
// comes out as "0.1".
std::string Testo(float x) { return TestoGenerale(static_cast<double>(x), 7); }

std::string Str(double x) {
  std::string s = TogliZeroIniziale(Testo(x));
  return x >= 0 ? " " + s : s;
}
std::string Str(float x) {
  std::string s = TogliZeroIniziale(Testo(x));
  return x >= 0 ? " " + s : s;
}

namespace {

// The decimal digits of |x| to 15 significant digits, split at the point, rounded half away
// from zero to `decimali` places.
void CifreArrotondate(double x, int decimali, std::string& intera, std::string& decimale) {
  char buf[64];
  // As printf's "%.14e": d.dddddddddddddde[+-]xx, correctly rounded.
  *std::to_chars(buf, buf + sizeof buf - 1, std::fabs(x), std::chars_format::scientific, 14).ptr = '\0';
  std::string mantissa;
  mantissa += buf[0];
  mantissa += std::string(buf + 2, buf + 16);
  // Index 17 is the sign of the exponent, after one digit, the point, 14 digits and the e. atoi
  // relies on the terminator written above.
  const int esponente = std::atoi(buf + 17);
  // Digits with the point after position (esponente + 1).
  std::string cifre = mantissa;
  int punto = esponente + 1;
  // Small values get zeros in front so that the point can stand at position 0: 0.05 has exponent
  // -2, punto is -1, and one zero goes before the 5.
  if (punto <= 0) {
    cifre = std::string(static_cast<std::size_t>(-punto), '0') + cifre;
    punto = 0;
  }
  if (static_cast<int>(cifre.size()) < punto + decimali + 1)
    cifre.append(static_cast<std::size_t>(punto + decimali + 1 - static_cast<int>(cifre.size())), '0');
  std::string tenute = cifre.substr(0, static_cast<std::size_t>(punto + decimali));
  const bool suSu = cifre[static_cast<std::size_t>(punto + decimali)] >= '5';
  if (suSu) {
    // The carry runs left over nines. For 999.95 with one place, 9999 becomes 0000, a 1 goes in
    // front and the point moves right, giving 1000 and 0. For 0.5 with no places nothing is kept,
    // k starts at -1 and the result is 1.
    int k = static_cast<int>(tenute.size()) - 1;
    while (k >= 0 && tenute[static_cast<std::size_t>(k)] == '9') tenute[static_cast<std::size_t>(k--)] = '0';
    if (k >= 0) {
      ++tenute[static_cast<std::size_t>(k)];
    } else {
      tenute.insert(tenute.begin(), '1');
      ++punto;
    }
  }
  intera = tenute.substr(0, static_cast<std::size_t>(punto));
  decimale = tenute.substr(static_cast<std::size_t>(punto));
  // Leading zeros go, so a value below 1 has an empty intera; Format adds back those its mask asks
  // for.
  const auto nz = intera.find_first_not_of('0');
  intera = nz == std::string::npos ? "" : intera.substr(nz);
}

}  // namespace

// Splits the mask into literal and active characters, finds its point and placeholders, rounds x
// to as many places as there are decimal placeholders, then sets the digits among the literals.
// For 12.5 the mask "0.00" gives "12.50".
std::string Format(double x, std::string_view maschera) {
  Finito(x);
  // Literal characters between double quotes or after a backslash are copied as they are.
  struct Elemento {
    char c;
    bool letterale;
  };
  std::vector<Elemento> m;
  for (std::size_t i = 0; i < maschera.size(); ++i) {
    const char c = maschera[i];
    if (c == '\\' && i + 1 < maschera.size()) {
      m.push_back({maschera[++i], true});
    } else if (c == '"') {
      while (++i < maschera.size() && maschera[i] != '"') m.push_back({maschera[i], true});
    } else {
      m.push_back({c, false});
    }
  }
  auto segnaposto = [&](std::size_t i) { return !m[i].letterale && (m[i].c == '0' || m[i].c == '#'); };
  std::size_t punto = m.size();
  for (std::size_t i = 0; i < m.size(); ++i)
    if (!m[i].letterale && m[i].c == '.') {
      punto = i;
      break;
    }
  bool percento = false;
  for (const auto& e : m)
    if (!e.letterale && e.c == '%') percento = true;
  if (percento) x *= 100;

  // Integer part of the mask: placeholders, the grouping flag, the span they cover.
  int zeriInteri = 0;
  std::size_t primo = m.size(), ultimo = 0;
  bool raggruppa = false;
  for (std::size_t i = 0; i < punto; ++i) {
    if (segnaposto(i)) {
      if (primo == m.size()) primo = i;
      ultimo = i;
      if (m[i].c == '0') ++zeriInteri;
    }
  }
  for (std::size_t i = primo; i < punto && primo != m.size(); ++i)
    if (!m[i].letterale && m[i].c == ',' && i < ultimo) raggruppa = true;
  // Decimal placeholders.
  std::string tipiDecimali;
  for (std::size_t i = punto + 1; i < m.size(); ++i)
    if (segnaposto(i)) tipiDecimali += m[i].c;
  const int decimali = static_cast<int>(tipiDecimali.size());

  std::string intera, decimale;
  CifreArrotondate(x, decimali, intera, decimale);
  // The sign depends on the rounded digits: -0.001 with "0.00" gives "0.00", without a minus.
  const bool negativo = x < 0 && (intera.find_first_not_of('0') != std::string::npos ||
                                  decimale.find_first_not_of('0') != std::string::npos);
  // Trailing zeros are dropped where the placeholder is "#".
  while (!decimale.empty() && decimale.back() == '0' && tipiDecimali[decimale.size() - 1] == '#')
    decimale.pop_back();
  // Padding comes before grouping so that added zeros are grouped too: 5 with "0,000" becomes
  // "0005", then "0.005".
  if (static_cast<int>(intera.size()) < zeriInteri)
    intera.insert(0, static_cast<std::size_t>(zeriInteri) - intera.size(), '0');
  if (raggruppa && intera.size() > 3) {
    std::string g;
    const int n = static_cast<int>(intera.size());
    for (int i = 0; i < n; ++i) {
      // n - i is the number of digits still to write, so 1234567 gets a separator at i = 1 and i =
      // 4, giving 1.234.567.
      if (i > 0 && (n - i) % 3 == 0) g += '.';
      g += intera[static_cast<std::size_t>(i)];
    }
    intera = g;
  }

  std::string risultato;
  auto copiaLetterali = [&](std::size_t da, std::size_t a) {
    for (std::size_t i = da; i < a; ++i) {
      if (segnaposto(i)) continue;
      if (!m[i].letterale && (m[i].c == ',' || m[i].c == '.')) continue;
      risultato += m[i].c;
    }
  };
  if (primo == m.size()) {
    // No integer placeholder: the whole integer part goes before the point.
    copiaLetterali(0, punto);
    if (negativo) risultato += '-';
    risultato += intera;
  } else {
    copiaLetterali(0, primo);
    if (negativo) risultato += '-';
    risultato += intera;
    copiaLetterali(ultimo + 1, punto);
  }
  if (punto < m.size()) {
    // The point stays even when no decimals are left: 5 with "0.##" gives "5.".
    risultato += '.';
    std::size_t k = 0;
    for (std::size_t i = punto + 1; i < m.size(); ++i) {
      if (segnaposto(i)) {
        if (k < decimale.size()) risultato += decimale[k];
        ++k;
      } else if (m[i].letterale || (m[i].c != ',' && m[i].c != '.')) {
        risultato += m[i].c;
      }
    }
  }
  return risultato;
}

namespace {

// Runs to_chars on the type itself, so a float gets the shortest text that identifies it as a
// float: 0.1f gives "0.1".
template <class T>
std::string TestoFileGenerico(T x) {
  if (!std::isfinite(x)) throw ErroreRunTime(ErrOverflow);
  if (x == 0) return "0";
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
  if (r.ec != std::errc()) throw ErroreRunTime(ErrOverflow);
  return std::string(buf, r.ptr);
}

// Normalises the text of a number item for from_chars; false when it is no number.
bool NormalizzaNumero(std::string_view testo, std::string& s, bool& vuoto, double& logico) {
  std::size_t a = 0, b = testo.size();
  while (a < b && (testo[a] == ' ' || testo[a] == '\t')) ++a;
  while (b > a && (testo[b - 1] == ' ' || testo[b - 1] == '\t')) --b;
  testo = testo.substr(a, b - a);
  vuoto = testo.empty();
  logico = 1;  // no logical constant
  if (vuoto) return true;
  // Only these two words set logico to -1 or 0, which lets 1 stand for an ordinary number.
  if (testo == "#TRUE#" || testo == "#FALSE#") {
    logico = testo == "#TRUE#" ? -1 : 0;
    return true;
  }
  std::size_t i = 0;
  s.clear();
  // from_chars accepts no leading plus and no D exponent, so both are rewritten here: "+1D+05"
  // becomes "1e05".
  if (testo[i] == '+' || testo[i] == '-') {
    if (testo[i] == '-') s += '-';
    ++i;
  }
  bool cifre = false, punto = false;
  for (; i < testo.size(); ++i) {
    const char c = testo[i];
    if (c >= '0' && c <= '9') {
      s += c;
      cifre = true;
    } else if (c == '.' && !punto) {
      s += c;
      punto = true;
    } else {
      break;
    }
  }
  if (!cifre) return false;
  if (i < testo.size() && (testo[i] == 'E' || testo[i] == 'e' || testo[i] == 'D' || testo[i] == 'd')) {
    s += 'e';
    ++i;
    if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) {
      if (testo[i] == '-') s += '-';
      ++i;
    }
    bool cifreEsp = false;
    for (; i < testo.size() && testo[i] >= '0' && testo[i] <= '9'; ++i) {
      s += testo[i];
      cifreEsp = true;
    }
    if (!cifreEsp) return false;
  }
  return i == testo.size();
}

// A number written plainly, "-" and digits with at most one point, as the program writes it:
// from_chars reads it as it stands.
bool NumeroSemplice(std::string_view t) {
  std::size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
  bool cifre = false, punto = false;
  for (; i < t.size(); ++i) {
    if (t[i] >= '0' && t[i] <= '9') cifre = true;
    else if (t[i] == '.' && !punto) punto = true;
    else return false;
  }
  return cifre;
}

// A plain number skips NormalizzaNumero and goes to from_chars as a view of the caller's text.
// valore is written only on success, so a false return or an error leaves it as it was.
template <class T>
bool InterpretaGenerico(std::string_view testo, T& valore) {
  std::size_t a = 0, b = testo.size();
  while (a < b && (testo[a] == ' ' || testo[a] == '\t')) ++a;
  while (b > a && (testo[b - 1] == ' ' || testo[b - 1] == '\t')) --b;
  std::string_view s = testo.substr(a, b - a);
  // s may end up as a view of this string, so it must live as long as s.
  std::string normale;
  if (!NumeroSemplice(s)) {
    bool vuoto;
    double logico;
    if (!NormalizzaNumero(testo, normale, vuoto, logico)) return false;
    if (vuoto) {
      valore = 0;
      return true;
    }
    if (logico != 1) {
      valore = static_cast<T>(logico);
      return true;
    }
    s = normale;
  }
  T v{};
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    // Underflow reads as zero; overflow is error 6.
    double d = std::strtod(std::string(s).c_str(), nullptr);
    // from_chars reports both ends of the range with one code, and the size of the strtod value
    // tells them apart: "1e-400" gives 0, "1e400" raises the error.
    if (std::fabs(d) < 1) {
      valore = 0;
      return true;
    }
    throw ErroreRunTime(ErrOverflow);
  }
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
  if (!std::isfinite(v)) throw ErroreRunTime(ErrOverflow);
  valore = v;
  return true;
}

}  // namespace

std::string TestoFile(float x) { return TestoFileGenerico(x); }
std::string TestoFile(double x) { return TestoFileGenerico(x); }

bool InterpretaNumero(std::string_view testo, double& valore) { return InterpretaGenerico(testo, valore); }
bool InterpretaNumero(std::string_view testo, float& valore) { return InterpretaGenerico(testo, valore); }

}  // namespace rasolt
