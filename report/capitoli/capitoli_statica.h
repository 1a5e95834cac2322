#pragma once
// The chapters of the static analysis's results: loads of slabs and walls (11, 12), floor totals
// and parameters (13), wind and earth actions (14), mean stresses (15), foundations (17), the
// overturning of the setti (18, and 30 of the seismic analysis), the simplified sizing (19, and
// 26 by the seismic standard) and the D.M. 20.11.1987 checks of compression, combined bending and
// shear (20, 21, 22). Each reads the result groups the analysis left in the working folder.
namespace rasolt {

class RelazioneRtf;

void ScriviCapitoloCarichiSolai(RelazioneRtf& r);
void ScriviCapitoloCarichiSovrastanti(RelazioneRtf& r);
void ScriviCapitoloCarichiPiani(RelazioneRtf& r);
void ScriviCapitoloVentoTerreno(RelazioneRtf& r);
void ScriviCapitoloTensioniMedie(RelazioneRtf& r);

void ScriviCapitoloFondazioni(RelazioneRtf& r);
// Static (group 18, load combinations 0 to 3) or seismic (group 30, combinations 5 and 6).
void ScriviCapitoloRibaltamento(RelazioneRtf& r, bool statica);
// By D.M. 20.11.1987 (group 19) or by D.M. 16.1.1996 (group 26).
void ScriviCapitoloDimensionamento(RelazioneRtf& r, bool dm87);

void ScriviCapitoloCompressioneStatica(RelazioneRtf& r);
void ScriviCapitoloPressoFlessioneStatica(RelazioneRtf& r);
void ScriviCapitoloTaglioStatica(RelazioneRtf& r);

}  // namespace rasolt
