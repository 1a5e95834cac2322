#pragma once
// The Esperto menu's result commands without a window: the checks that stop them, the chosen
// interventions' coefficients for the chart, the results report to show.
#include <optional>
#include <string>
#include <vector>

namespace rasolt {

class Sessione;

// The proposals need an ordinary-masonry building (-80) with current seismic results (-78); the
// results, current expert results (-5). A check that stops shows its message; false then.
bool ControlliProposteEsperto(Sessione& s);
bool ControlliRisultatiEsperto(Sessione& s);

// C,1 and C,2 of the initial state (index 0) and after each chosen intervention, from the .ase of
// the project (its first line's items 7 and 8, then each line's items 12 and 13), with C,calc.
struct GraficoEsperto {
  std::vector<float> C1;
  std::vector<float> C2;
  float CCalc = 0;
};
// NumInterventiScelti from the non-blank lines of the project's .ase less one (-1 when it is
// missing), read within the reader's size limit; below 1, the notice that nothing was chosen.
// Returns the lines. A damaged file (file_ase.h) shows its message and gives no line, with
// NumInterventiScelti -1; a file that cannot be read throws its run-time error.
std::vector<std::string> ContaInterventiScelti(Sessione& s);

// "Disegno Risultati": the building's kind (-80) and the expert results (-5) checked, the
// interventions counted (the notice when there are none); false, and no drawing, when a check
// stops it or the project has no .ase.
bool ControlliDisegnoEsperto(Sessione& s);

// NumInterventiScelti from the file's lines; below 1, the notice that nothing was chosen. A missing
// file (after that notice) or a damaged one (its error message) gives nullopt.
std::optional<GraficoEsperto> LeggiGraficoEsperto(Sessione& s);

// The seven series of the chart: label and one value per row, rounded to three decimals.
struct SerieGrafico {
  std::string Etichetta;
  std::vector<double> Valori;
};
std::vector<SerieGrafico> SerieGraficoEsperto(const GraficoEsperto& g);

// "Mostra Risultati": the results report becomes the report window's document (true), or the
// notice that it is missing.
bool RisultatiEspertoDisponibili(Sessione& s);

}  // namespace rasolt
