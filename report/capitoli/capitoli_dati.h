#pragma once
// The chapters of the report's input data, which need no analysis: project and floors (5),
// walls (6), foundations (7), slabs (8), calculation parameters (9), seismic coefficients (25)
// and the seismic summary sheets (44).
namespace rasolt {

class RelazioneRtf;

void ScriviCapitoloDatiProgetto(RelazioneRtf& r);
// Interactive reports also write Output/<project>/DatiPareti.txt, the list of the masonry piers.
void ScriviCapitoloDatiPareti(RelazioneRtf& r);
void ScriviCapitoloDatiFondazioni(RelazioneRtf& r);
void ScriviCapitoloDatiSolai(RelazioneRtf& r);
void ScriviCapitoloParametri(RelazioneRtf& r);
void ScriviCapitoloCoefficientiSismici(RelazioneRtf& r);
void ScriviCapitoloSchede(RelazioneRtf& r);

}  // namespace rasolt
