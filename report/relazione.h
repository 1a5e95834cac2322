#pragma once
// The report driver: the calculation report as one RTF file made of the header, the chapters
// whose print options are set (each after its method description when asked) and the trailer.
// Interactive runs ask for the name and write Output/<project>/<name>.rtf; silent runs write
// the per-chapter files Servizio/<project>/$REL<nn>.rtf that the report window shows beside
// the drawings.
//
// A run-time error in a chapter interrupts the report: the status bar says so, the error is
// shown, and the partial report is closed so that it opens. Error 75 while creating the folder
// is ignored; error 76 restarts the writing once.
#include "report/capitoli.h"

namespace rasolt {

struct ProgettoSessione;

class Sessione;

// The status-bar text of an interrupted report.
inline constexpr const char* kElaborazioneInterrotta = "Elaborazione interrotta: controllare la correttezza dei files.";

// Writes the report: silent (the per-chapter mode of ScriviCapitoliRelazione) or interactive.
void ScriviRelazione(Sessione& s, bool silenziosa);
// The same with the chapter writers of `scrittori`.
void ScriviRelazione(Sessione& s, bool silenziosa, const TabellaCapitoli& scrittori);

// Writes the per-chapter files of the chapters that have results (every one with ultimo = -1,
// else up to chapter `ultimo`): $REL06 holds chapters 6 to 8, $REL15 chapters 11 to 15, every
// other file its own chapter. The print options and the report's name are as they were after.
void ScriviCapitoliRelazione(Sessione& s, int ultimo);
void ScriviCapitoliRelazione(Sessione& s, int ultimo, const TabellaCapitoli& scrittori);

// Chapter i has a per-chapter file to write now: the data of the walls always, the result
// chapters when their results are valid and their check applies to the building.
bool CapitoloSilenzioso(const ProgettoSessione& s, int i);

}  // namespace rasolt
