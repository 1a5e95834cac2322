#pragma once
// The number semantics every computation, text and file of the program uses: integer parts,
// rounding, conversions to and from text, and explicit run-time errors in place of inf and NaN.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace rasolt {

inline constexpr double PiGreco = 3.141592653589;

// Largest whole number not above x (also for negatives: Int(-2.5) = -3).
double Int(double x);
// Whole part towards zero (Fix(-2.5) = -2).
double Fix(double x);
// Rounding to a whole number, halves to the even one; overflow raises error 6.
int16_t CInt(double x);
int32_t CLng(double x);
// A Double narrowed to a Single; a value outside the Single range raises error 6.
float CSng(double x);
// A Double narrowed to a Single with -0 made 0, so that no text or file shows "-0".
float CSngSenzaSegnoZero(double x);
// Single arithmetic on Singles: the double result is exact or rounded once more to a Single, as
// a Single operation gives it; error 6 outside the Single range, 11 for a division by zero.
float SommaSingoli(float a, float b);
float ProdottoSingoli(float a, float b);
float QuozienteSingoli(float a, float b);
// Rounding to `decimali` places, halves to the even one.
double Round(double x, int decimali = 0);

// Checked arithmetic: inf and NaN never leave these (error 6 overflow, 11 division by zero,
// 5 invalid argument).
double Finito(double x);
double Dividi(double a, double b);
double Sqr(double x);
double Log(double x);
double Exp(double x);

// The leading number of a text ("2X-15" gives 2, ".3" 0.3, "1E-05" 1e-5, "" 0); blanks,
// tabs and line feeds are ignored anywhere, "&H" and "&O" prefixes read hex and octal.
double Val(std::string_view testo);

// A number the user typed (a grid cell, a box, an answer), read as Val reads it: its leading
// number, an empty text 0. False, with `valore` untouched, when the text holds no number at all
// ("nan", "inf", "-") or one outside the Double range ("1e400"): the caller refuses it as it
// refuses a value outside its own range.
bool ValDigitato(std::string_view testo, double& valore);

// A whole text as one number item, as InterpretaNumero reads it, without raising an error: false
// also for a number outside the range of the type ("1e400", "3.5e38" for a Single).
bool InterpretaNumeroDigitato(std::string_view testo, double& valore);
bool InterpretaNumeroDigitato(std::string_view testo, float& valore);

// A number as the general conversion writes it into a text: at most 15 significant digits
// for a Double and 7 for a Single, an exponent ("1E-05", "1.5E+15") only for very small or
// very large values, "." as decimal point, no leading blank.
std::string Testo(double x);
std::string Testo(float x);
template <class T>
  requires std::is_integral_v<T>
std::string Testo(T x) {
  return std::to_string(static_cast<long long>(x));
}

// As Testo, with a leading blank for numbers not below zero and without the zero before the
// decimal point (Str(0.5) = " .5", Str(-0.5) = "-.5", Str(53) = " 53").
std::string Str(double x);
std::string Str(float x);
template <class T>
  requires std::is_integral_v<T>
std::string Str(T x) {
  return (x >= 0 ? " " : "") + std::to_string(static_cast<long long>(x));
}

// Formats a value with a mask of digit placeholders: "0" always shows a digit, "#" only a
// significant one, "." the decimal point, "," between integer placeholders groups thousands
// with "."; other characters are copied. Halves are rounded away from zero.
std::string Format(double x, std::string_view maschera);

// The text of a number item in the program's files: plain decimal notation, "." as decimal
// point, the shortest text that reads back as the same value. Non-finite values raise error 6.
std::string TestoFile(float x);
std::string TestoFile(double x);

// Reads a whole text as one number item of a file: an optional sign, digits with an optional
// point (".3", "-.5"), an optional exponent with E or D ("1E-05"), "#TRUE#", "#FALSE#";
// blanks around it are ignored and an empty text is 0. Returns false for anything else.
bool InterpretaNumero(std::string_view testo, double& valore);
bool InterpretaNumero(std::string_view testo, float& valore);

}  // namespace rasolt
