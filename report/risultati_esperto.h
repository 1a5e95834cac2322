#pragma once
// The expert system's results as a report: Progetti/<project>.ase, written by the expert search,
// becomes Output/<project>/Risultati_Esperto.rtf with the initial seismic coefficients, the
// interventions chosen one after the other with the coefficients reached after each, the final
// coefficients, and an appendix copying the explanation Files/Info<NN>rtf.txt of each kind.
namespace rasolt {

class Sessione;

inline constexpr const char* kFileRisultatiEsperto = "Risultati_Esperto.rtf";

// Writes the report. A .ase that is damaged (analysis/esperto/file_ase.h) or cannot be read shows
// its message and writes no report; a missing explanation shows its error message, and the part
// written so far stays on disk as a well-formed RTF file.
void ScriviRisultatiEsperto(Sessione& s);

}  // namespace rasolt
