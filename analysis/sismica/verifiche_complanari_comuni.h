#pragma once
// What the in-plane seismic checks of both standards share: the two seismic load combinations,
// which piers each check takes, the normal force of the bending checks, the element lines and the
// check-summary arrays.
#include <cstdint>

#include "analysis/calcolo.h"
#include "analysis/verifiche.h"
#include "model/record.h"

namespace rasolt {

struct ProgettoSessione;
struct Modello;

// A seismic load combination: its number and the factors of the permanent, live and prestress
// loads in the bending checks.
struct CombinazioneSismica {
  int16_t numero;
  double gammaG, gammaQ, gammaP;
};
inline constexpr CombinazioneSismica kCombinazioniSismiche[] = {{5, 1.4, 1.5, 1.2}, {6, 1.0, 0, 0.9}};

// The mean normal stress σ,0 of an element in a combination: the largest (5) or the smallest (6).
inline float TensioneCombinazione(const CalcoloParete& e, int16_t combinazione) {
  return combinazione == 5 ? e.TensioneMassima : e.TensioneMinima;
}

inline bool CaOAcciaio(int16_t codice) {
  return codice == TipoSettoCA || codice == TipoPilastroCA || codice == TipoPilastroAcciaio;
}

// A masonry pier with an effective strengthening of bars or strips.
bool MaschioRinforzato(const Modello& m, int w);

// The shear checks leave out elements that do not brace the floor, strips, beams and masonry
// below openings: they take piers, reinforced masonry, RC walls and columns, steel columns.
bool EsclusaTaglio(const Parete& p);
// The bending checks take bracing masonry piers and reinforced masonry, not strengthened, and
// under option 28 only those more slender than parameter 16.
bool EsclusaPressoFlessione(const ProgettoSessione& s, int w);

// The vertical loads of an element in a combination: at its top, and the eccentricity of those
// across the wall (0 without a load at the top).
float SforzoSommitaSismico(const Parete& p, const CalcoloParete& e, const CombinazioneSismica& k);
float EccentricitaCarichiSismica(const Parete& p, const CalcoloParete& e, const CombinazioneSismica& k,
                                 float sforzoSommita);

// The element's line (index, length, thickness, calculation height) and its marker.
void ScriviElementoVerifica(ScrittoreGruppo& g, int w, const Parete& p, bool conRisultati);
// The same with another height in place of the calculation height.
void ScriviElementoVerifica(ScrittoreGruppo& g, int w, const Parete& p, float altezza, bool conRisultati);

// The group of the check, open as StatoCalcolo::FileRisultati.
inline ScrittoreGruppo& GruppoVerifica(Calcolo& c) { return FileAperto(c.StatoCalcolo.FileRisultati); }
// The floor is turned into a° or a°+90°: the check writes its lines.
inline bool DirezionePrincipale(const Calcolo& c) { return c.StatoCalcolo.Direzione != ' '; }

// A checked element must have a section: error 11 for a zero length, thickness or area.
void ControllaSezioneVerifica(const Parete& p, int w);

// The floor's displacement V,c / K,X (times the floor's torsion factor when `torsione`; 0
// without stiffness) into StatoCalcolo.SpostamentoPiano, and in X and Y the floor line of a shear
// check.
void SpostamentoPianoTaglio(Calcolo& c, bool torsione);

// V / V,c, 0 without a storey shear.
float RapportoTaglio(float taglio, float domanda);
// d = V / k,X, 0 for an element without stiffness.
float SpostamentoElemento(float taglio, float rigidezza);
// e = M / N; error 11 for N = 0.
float EccentricitaPiano(float momento, float sforzo, int w);

// A pier's coefficient C in a combination: for X and Y the floor's coefficient array of the
// direction and combination at check `verifica` and, when the check applies to the floor, the
// building's smallest coefficient take it when smaller (an entry at 0 stays); a failed pier
// leaves the check unsatisfied.
void RiepilogoVerifica(Calcolo& c, int verifica, int16_t combinazione, float coefficiente, bool soddisfatta);
// The domain minimum of the current direction and the combination takes C.
void MinimoDominio(Calcolo& c, int16_t combinazione, float coefficiente);

}  // namespace rasolt
