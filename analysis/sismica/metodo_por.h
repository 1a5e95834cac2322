#pragma once
// The POR method: the floor PianoCalcolo, turned so that the analysis direction is X, is pushed by
// an imposed displacement δ of its centre of stiffness growing step by step; each pier follows an
// elastic-perfectly-plastic shear law up to its ductility limit and then fails. The total shear
// traced against the displacement of the centre of masses is the floor's capacity curve, on which
// the limit states SLE, SLV, SLF, SLC and SLU are recorded against the storey demand V,c
// (CalcoloPiano.TaglioPianoCombinato).
//
// The driver leaves open the result files of the pass in StatoCalcolo (group 35 FileRisultati,
// group 43 FileDirezioni, curve HP FileCurva, domain D1 FileDominio) and sets Direzione, the
// combination's normal stresses and StatoCalcolo.Divisore. Group 35, 43 and the curve receive
// lines only in the directions X and Y; the domain file in every direction. Units: cm, kg,
// kg/cm².
#include <string_view>

namespace rasolt {

class Calcolo;
class ScrittoreGruppo;
struct CalcoloParete;
struct Modello;

// Steps without a new maximum of the total shear that end the curve once an element has failed.
inline constexpr int kPassiSenzaMassimo = 49;

// The ductility element i may reach: its own, or the final one of an effective reinforcement of
// a masonry pier.
float DuttilitaAmmessa(const Modello& m, int i);

// The ultimate shear V,u, its unit value τ,u (masonry) and the elastic displacement d,el of every
// element of the floor, and the starting δ: the imposed displacement at which the first element
// reaches its elastic limit (1 000 000 when none has a limit).
void CalcolaTaglioUltimo(Calcolo& c);

// The floor lines of the open results group (35, or 36 in the PorFlex pass) in the current
// direction: floor and letter; the cumulated weight, the centres of masses and of stiffness (m,
// turned back into the building's axes), the eccentricities (m), K,t and the floor level.
void ScriviTestaPianoPor(Calcolo& c);
// The centres of masses and of stiffness of the floor (m, turned back into the building's axes),
// four items of the line being written.
ScrittoreGruppo& ScriviCentriPiano(const Calcolo& c, ScrittoreGruppo& g);

// An element still elastic when the floor's centre moves by `quota`: its limit stiffness,
// displacement (`quota` times its torsion factor), shear and ductility.
void StatoLimiteElemento(CalcoloParete& e, float quota);

// The element lines of the floor (index, Area, k,X, τ,u, V,u, d,el) into the open results group.
// When the direction group (43) is open it receives first the floor, "DIR. " and the letter,
// `taglio`, then K,X, ΣV,u and ΣV,u / `taglio`, then the same element lines.
void ScriviElementiPor(Calcolo& c, float taglio);

// Some masonry element (pier, reinforced masonry) of the floor takes part in the pass: without
// one an incremental method has nothing that can fail and would never end.
bool MuraturaPartecipa(const Calcolo& c);

// The next δ by the iteration criterion of options 33 to 36 (+0.005 cm, +0.0005 cm, ×1.05, ×1.005).
void IncrementaSpostamento(Calcolo& c);

// One step at the current δ: every element's displacement, ductility demand, shear, secant
// stiffness and state; the floor's total shear and stiffness.
void EseguiPassoPor(Calcolo& c);

// One POR analysis of the floor in the current direction and load combination, with its result
// lines and limit states. Stops when no masonry element takes part (the states it cannot reach
// are recorded as not reached), and after Calcolo::MassimoPassiIncrementali steps (or a δ that
// no longer grows) with InterrompiPassiIncrementali.
void EseguiMetodoPor(Calcolo& c);

// Stops an incremental method that went past its step limit: message kCodicePassiIncrementali
// with the method's name, the floor, the direction and the load combination.
[[noreturn]] void InterrompiPassiIncrementali(Calcolo& c, std::string_view metodo);

}  // namespace rasolt
