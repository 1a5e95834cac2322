#pragma once
// The calculation-parameter file Pc.txt in the project's working folder: 35 parameters, the
// name of the initial-state project and 44 options travel through it between the parameter
// window, the project file and the analysis. 81 lines: the title "PARAMETRI DI CALCOLO", one
// line "i,value" per parameter 1..35, the quoted name, one line "i,flag" per option 0..43.
#include <string_view>

#include "model/modello.h"
#include "platform/vettore.h"

namespace rasolt {

struct ProgettoSessione;

class Sessione;

inline constexpr int kRighePc = 81;

// Writes Pc.txt from the session's parameters, name and options, creating the working folder
// when missing. The new file replaces the old one only when complete: on failure the previous
// file stays as it was, the error is shown as a message and the result is false.
bool ScriviParametriCalcolo(Sessione& s);

// Reads the parameters, the name and the options back: modo 0 reads Pc.txt, any other value
// the undo snapshot's <PercorsoServizio><NomeProgetto>.Pc. Then applies the fallbacks (an FRP
// row outside the catalogue becomes row 1; a name that is not a plain project name counts as
// none, which clears StatoAttualeDisponibile; plan sides 17 and 18 of 0.1 or less take the
// building's plan dimensions), derives C,rif, C,calc and K, and parses again the reinforcement
// of every wall. A missing, short or garbled file raises its ErroreRunTime (53, 62, 13, ...) to
// the caller and leaves the session as it was.
void LeggiParametriCalcolo(Sessione& s, int modo);

// Raises the run-time error that reading these parameters for this model would raise (6 for
// a seismic coefficient beyond a Single or a default bar count or diameter of a reinforced wall
// beyond an Integer), so that a project file can be refused before it replaces anything.
void ControllaParametriCalcolo(const Modello& m, const Vettore<float>& parametri);

// C,rif = (S - 2) / 100, C,calc = C,rif · C,Sic, K = C,calc · R · ε · β1 · β2 · I, from
// parameters 4 to 10, as Singles; error 6 when a product leaves the Single range.
void CalcolaCoefficientiSismici(ProgettoSessione& s);
// The same three from parameters not (yet) in the session, as the parameter window shows them.
struct CoefficientiSismici {
  float CRif = 0;
  float CCalc = 0;
  float K = 0;
};
CoefficientiSismici DerivaCoefficienti(const Vettore<float>& parametri);

// The initial-state name is joined to the projects folder later, so only a plain project name
// (or none) is accepted: no folder separators, no "." or "..", no double quote, no control
// characters. The parameter window checks the typed name with it.
bool NomeStatoAttualeValido(std::string_view nome);

}  // namespace rasolt
