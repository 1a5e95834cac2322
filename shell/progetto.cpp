/*
 * Composes the main window's caption and puts session values that no longer suit the building back
 * to a default.
 */
#include "shell/progetto.h"

#include <cstdio>

#include "model/comando_comune.h"
#include "model/sessione_progetto.h"

namespace rasolt {

std::string TestoVersione() {
  char testo[32];
  std::snprintf(testo, sizeof testo, "%d.%02d.%d", VersioneAnno, VersioneRilascio, VersioneRevisione);
  return testo;
}

std::optional<std::string> TitoloProgramma(const ProgettoSessione& s) {
  if (s.NomeProgetto == kNomeEsperto) return std::nullopt;
  return std::string(" ") + NomeProgramma + " " + TestoVersione() + ": " + s.NomeProgetto + "  " + s.DataArchiviazione;
}

void ControllaDisegnoEdificio(ProgettoSessione& s) {
  // The loop runs over pointers to the session's own fields, so each drawing window is corrected
  // independently of the other.
  for (int16_t* tipo : {&s.Disegno.TipoDisegno2D, &s.Disegno.TipoDisegno3D})
    if (*tipo != 38 && *tipo != 39 && *tipo != 40 && *tipo != 41 && *tipo != 43) *tipo = 41;
}

void LimitaPianiCorrenti(ProgettoSessione& s) {
  const int16_t n = s.modello.Edificio.NumPiani;
  // Only the upper end is checked: with three floors, 5 becomes 1 and 3 stays.
  for (int16_t* piano : {&s.PianoPareti, &s.PianoSolai, &s.PianoGrafica2D, &s.PianoGrafica3D})
    if (*piano > n) *piano = 1;
}

}  // namespace rasolt
