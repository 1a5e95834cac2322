#pragma once
// The chapters of the seismic analysis's results: the floor forces (24), the seismic foundation
// analysis (28) and the building's seismic characteristics (29), each from its global group, and
// the checks of the walls out of their plane (31, 32) and in their plane (33, 34, 37, 39 to 42),
// the storey-mechanism methods (35, 36, 43), the checks of reinforced masonry and of RC and steel
// elements (45, 46) and the displacement appendix after the chapters that compute displacements.
namespace rasolt {

class RelazioneRtf;

// Also makes the seismic coefficient the group holds the session's CoefficienteK.
void ScriviCapitoloForzeSismiche(RelazioneRtf& r);
void ScriviCapitoloFondazioniSismica(RelazioneRtf& r);
void ScriviCapitoloCaratteristicheEdificio(RelazioneRtf& r);

// Chapters 31 (D.M. 20.11.1987) and 32 (Circ. 21745): the single walls floor by floor when
// option 22 or 23 is set, then the setti as continuous beams when option 24 is.
void ScriviCapitoloOrtogonali(RelazioneRtf& r, bool dm87);
void ScriviCapitoloOrtogonaliDM87(RelazioneRtf& r);
void ScriviCapitoloOrtogonaliCirc21745(RelazioneRtf& r);
void ScriviCapitoloSetti(RelazioneRtf& r, bool dm87);

// Rigid floors (33, 34, 37) or deformable ones (39, 40, 42).
void ScriviCapitoloTaglioSismicaDM87(RelazioneRtf& r, bool rigidi);
void ScriviCapitoloPressoFlessioneSismicaDM87(RelazioneRtf& r, bool rigidi);
void ScriviCapitoloPressoFlessioneCirc21745(RelazioneRtf& r, bool rigidi);
void ScriviCapitoloTaglioCirc21745(RelazioneRtf& r);

// The storey-mechanism methods: Por (35) or PorFlex (36), and VeT (43).
void ScriviCapitoloPor(RelazioneRtf& r, bool por);
void ScriviCapitoloVeT(RelazioneRtf& r);

// The checks of reinforced masonry and of RC and steel elements: shear (45), combined bending (46).
void ScriviCapitoloTaglioArmata(RelazioneRtf& r);
void ScriviCapitoloPressoFlessioneArmata(RelazioneRtf& r);

// The displacements of the floors and walls after chapter 33, 35, 36, 39, 41 (their groups) or 45
// (group 44), on the floors where the chapter's check applies.
void ScriviAppendiceSpostamenti(RelazioneRtf& r, int codice);

}  // namespace rasolt
