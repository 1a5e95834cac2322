#pragma once
// The project window's check-up and analysis commands: what each checks, what it calls and in
// which order, and what it shows afterwards. The desktop program's menus and toolbars and the
// batch front end call them.
namespace rasolt {

class Sessione;

// An analysis needs a named project: an unnamed one ("Anonimo" in any case, or no name) shows
// message -157 and goes to save-as. True when the project has a name afterwards.
bool RichiediProgettoConNome(Sessione& s);

// "Check-up Dati": the data check-up of the command. Errors or anomalies (already listed or
// shown) redraw and bring the 2D drawing forward; otherwise the notice that nothing was found.
// CodiceMessaggio is 0 afterwards.
void EseguiCheckUp(Sessione& s);

// "Analisi Statica": named project, floor classification, save, the static analysis alone, the
// analysis button; after success the drawings are redrawn and the 2D drawing comes forward.
// CodiceMessaggio is 0 afterwards (the analysis has shown any failure).
void EseguiStatica(Sessione& s);

// "Analisi Sismica": named project, floor classification, the question on the structure
// coefficients β1 and β2 when they differ from those of the building's kind (Cancel ends the
// command, Yes corrects them in the parameter file), save (not while the expert system runs),
// then the static analysis with the seismic checks and, when it hands its run over, the seismic
// analysis; the analysis button; after success the per-chapter report files, the drawings
// redrawn and the 2D drawing forward. CodiceMessaggio is 0 afterwards.
void EseguiSismica(Sessione& s);

// "Parametri di Calcolo Standar&d": the default parameters and options of ParamCal.txt, every
// result out of date, the working parameter file rewritten.
void ParametriCalcoloStandard(Sessione& s);

// "Cambia &Sistema di Unità di misura": message -99 only; the units cannot be changed.
void CambiaSistemaMisura(Sessione& s);

}  // namespace rasolt
