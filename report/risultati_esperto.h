#pragma once
// The expert system's results as a report: Progetti/<project>.ase, written by the expert search,
// becomes Output/<project>/Risultati_Esperto.rtf with the initial seismic coefficients, the
// interventions chosen one after the other with the coefficients reached after each, the final
// coefficients, and an appendix copying the explanation Files/Info<NN>rtf.txt of each kind.
namespace rasolt {

class Sessione;

inline constexpr const char* kFileRisultatiEsperto = "Risultati_Esperto.rtf";

// Writes the report. A missing or garbled .ase file or a missing explanation shows its error
// message; the part written so far stays on disk as a well-formed RTF file.
void ScriviRisultatiEsperto(Sessione& s);

}  // namespace rasolt
