#pragma once
// The captions of the calculation-parameter window, tab by tab: its frames, option buttons,
// check boxes and labels, by control name and element, with the tags of the labels. They are
// part of the program's output: the window shows them and the calculation report prints them
// verbatim (its parameter chapters). The labels that the window computes from the parameters
// come from the functions below, which both use.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vettore.h"

namespace rasolt {

struct ProgettoSessione;

// One control of the window. Names follow the window: frames "fra...", option-button arrays
// "opt...", check boxes "chk...", the label array "lblParamCalc", the button "cmdImposta".
struct ControlloParametri {
  int16_t Scheda;               // tab 0..5
  std::string_view Cornice;     // the frame holding it ("" for a frame on the tab itself)
  std::string_view Nome;
  int16_t Elemento;             // element of a control array, -1 for a single control
  std::string_view Didascalia;  // empty for a label the window computes
  int16_t Tag;                  // a label's tag (0: none); on labels 6, 9, 14..18, 32..36 and 56 the parameter shown after it
  int16_t Opzione;              // the calculation option a check box or an option's first element shows, -1 none
};

// Every control, tab by tab, top to bottom.
const std::vector<ControlloParametri>& ControlliParametri();

// The caption of a control (element -1 for a single control or a frame); error 9 when the window
// has no such control.
std::string DidascaliaParametri(std::string_view nome, int elemento = -1);

// The caption of label k of the label array as the window shows it at load for the session's
// values: the computed labels 8 (C,rif), 13 (C,calc), 21 (K), 68, 69 and 71 (the FRP product's
// modulus, surface density and strength) from the session, the others from the table.
std::string EtichettaParametri(const ProgettoSessione& s, int k);
// The same for parameters the window holds but the session does not have yet: `parametri`
// 1..35 with the coefficients derived from them; `modificata` gives label 21 the wording the
// window uses after an edit ("K = C,calc*..."). Label 24 is the window's own (the directions).
std::string EtichettaParametriValori(int k, const Vettore<float>& parametri, float cRif, float cCalc, float k21,
                                     bool modificata);
// The parameter a label's tag names (labels 6, 9, 14..18, 32..36, 56), else 0.
int ParametroEtichetta(int k);

// An entry of the FRP product list: " 1) " and the product's name without surrounding blanks.
std::string VoceProdottoFRP(int i, std::string_view nome);

}  // namespace rasolt
