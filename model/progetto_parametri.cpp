/*
 * Converts the calculation-parameter block between its text lines and a structure. Reading walks
 * the items in order, and where a version lacks one it sets a fixed value without consuming
 * anything, so the result is complete for every version. Writing puts out the current layout only,
 * which the reader takes back when given the current version.
 */
#include "model/progetto_parametri.h"

namespace rasolt {

namespace {

constexpr float kParametriFrp[] = {1, 1820, 0.165f, 230, 3430, 1.5f};  // parameters 30..35
constexpr bool kOpzioni30a36[] = {false, true, true, true, false, false, false};
constexpr bool kOpzioni38a43[] = {false, false, true, false, false, false};

float LeggiValoreParametro(LettoreTesto& f) {
  f.LeggiDoppio();  // the index, by position
  return f.LeggiSingolo();
}

bool LeggiFlagOpzione(LettoreTesto& f) {
  f.LeggiDoppio();
  return f.LeggiFlag();
}

}  // namespace

BloccoParametri LeggiBloccoParametri(LettoreTesto& f, int32_t v) {
  BloccoParametri b;
  b.Titolo = f.LeggiRiga();
  for (int i = 1; i <= kNumParametriCalcolo; ++i) {
    float& p = b.Parametri(i);
    if (i == 1 && v <= 400) {
      p = 5;
    } else if (i == 11 && v <= 399) {
      p = 0;
    } else if (i == 16 && v <= 319) {
      p = 2;
    } else if (i >= 30 && v <= 429) {
      // Parameter 30 takes the first entry of the table, 35 the last.
      p = kParametriFrp[i - 30];
    } else {
      p = LeggiValoreParametro(f);
      // Parameter 16 was set without reading, so this extra line is the fifth after parameter 15
      // and must be consumed to reach the name.
      if (i == 20 && v <= 319) LeggiValoreParametro(f);
    }
  }
  b.Nome = f.LeggiTesto();
  for (int i = 0; i < kNumOpzioniCalcolo; ++i) {
    bool& o = b.Opzioni(i);
    if (v <= 319 && i == 27) {
      const std::string voce = f.LeggiTesto();
      if (voce.find("TABELLA") != std::string::npos) {
        // The text just read was the title itself, so nothing more is consumed.
        o = true;
      } else {
        o = f.LeggiFlag();
        f.LeggiTesto();  // the materials title
      }
    } else if (v <= 319 && (i == 28 || i == 29)) {
      o = false;
    } else if (v <= 399 && i >= 30 && i <= 36) {
      o = kOpzioni30a36[i - 30];
    } else if (v <= 409 && i == 37) {
      o = true;
    } else if (v <= 429 && i >= 38) {
      o = kOpzioni38a43[i - 38];
    } else {
      o = LeggiFlagOpzione(f);
    }
  }
  return b;
}

void ScriviBloccoParametri(ScrittoreTesto& f, const BloccoParametri& b) {
  f.Riga(b.Titolo);
  for (int i = 1; i <= kNumParametriCalcolo; ++i) f.Voci({static_cast<int16_t>(i), b.Parametri(i)});
  f.Voci({b.Nome});
  // True is written as -1.
  for (int i = 0; i < kNumOpzioniCalcolo; ++i)
    f.Voci({static_cast<int16_t>(i), static_cast<int16_t>(b.Opzioni(i) ? -1 : 0)});
}

BloccoParametri BloccoDaSessione(const ProgettoSessione& s) {
  // The title keeps its default, as the session's data supply none.
  BloccoParametri b;
  b.Parametri = s.ParametriCalcolo;
  b.Nome = s.NomeStatoAttuale;
  b.Opzioni = s.OpzioniCalcolo;
  return b;
}

}  // namespace rasolt
