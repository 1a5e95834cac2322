#include "model/formattazione.h"

#include <algorithm>
#include <array>
#include <cmath>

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

}  // namespace

std::string FormattaNumero(double v, int larghezza, int decimali, int raggruppa, std::string_view separatore) {
  Finito(v);
  const int d = std::max(decimali, 0);
  auto fuoriCampo = [larghezza] { return larghezza < 2 ? std::string("-") : CentraTesto("-", larghezza); };
  // With decimals the text holds at least "0." and the decimals: too wide, whatever the value.
  if (d > 0 && d + 2 > larghezza) return fuoriCampo();

  const std::string segno = v < 0 ? "-" : "";
  const double r = std::fabs(v) + MezzaUnita(d);
  const std::string t = Testo(r);
  std::string intera, decimale;
  const auto e = t.find('E');
  const auto punto = t.find('.');
  if (e == std::string::npos) {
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

  std::string testo = segno + intera;
  if (d > 0) testo.append(".").append(decimale);
  const int lunghezza = Caratteri(testo);
  if (lunghezza > larghezza) return fuoriCampo();
  return Spazi(larghezza - lunghezza) + testo;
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
