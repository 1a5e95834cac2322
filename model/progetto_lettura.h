#pragma once
// Reading a project file of version 301 onwards into the session, with the branches of every
// older version of the layout; the oldest layout (version 300) is converted instead
// (progetto_conversione.h).
#include <optional>
#include <string>

#include "model/progetto_formato.h"

namespace rasolt {

class Sessione;

// Reads <percorsoSenzaEstensione>.rsl into the session: the model, the comment, the drawing,
// print and export options, the archive date (kept for an undo snapshot), and writes the
// file's calculation-parameter block back to the working Pc.txt (to
// <PercorsoServizio><NomeProgetto>.Pc for a snapshot); then the windows learn of it
// (AggiornaDopoLettura). The file is read as version VersioneFile, an undo snapshot ("$" name)
// as the current version. A read-only file first shows message -160 and is made writable.
//
// Reading replaces the session's project only when the whole file has been read and its
// parameters written: otherwise the previous project, options and parameter file stay and a
// message is left pending in CodiceMessaggio (ErroreLetturaProgetto): -158 naming the file, the
// section, the line and what was found for a truncated or damaged file, a count beyond what the
// file or the model can hold or a text where a number stands; the error's own number and text
// for a file that is missing or cannot be read or written; 7 when memory ran out; -1016 for a
// fault of the reader, written to the installation's log.
void LeggiProgetto(Sessione& s, const std::string& percorsoSenzaEstensione);

// LeggiProgetto without telling the windows: the state it replaced is given back, so that a
// caller whose own later steps fail can put it back (ScambiaStato); nullopt when the file was
// not read, with the message pending.
std::optional<StatoProgetto> LeggiProgettoSenzaAggiornare(Sessione& s, const std::string& percorsoSenzaEstensione);
// The windows learn of the project just read: its comment, its drawing types, the toolbars.
void AggiornaDopoLettura(Sessione& s);

}  // namespace rasolt
