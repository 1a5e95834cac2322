#pragma once
// Undo and redo over whole-project snapshots, and the helpers that delete the working files of
// a project.
//
// Snapshot n is the pair $nnnn.rsl (the project, written by ScriviProgetto) and $nnnn.Pc (a copy
// of the working calculation-parameter file, when there is one) in PercorsoServizio. The
// session's PosizioneAnnulla is the snapshot that matches the model in memory and
// NumSalvataggiAnnulla the highest one on disk; MaxSalvataggiAnnulla bounds the chain (-1 or 0:
// no bound).
#include <string>

namespace rasolt {

struct ImpostazioniSessione;

class Sessione;

// "$" and the number with at least four digits: 1 gives "$0001".
std::string NomeIstantanea(int numero);

// Writes the snapshot after the current one: the redo branch above it is deleted, and with a
// depth bound that would be passed the chain moves down by one (the oldest snapshot is dropped
// and the new one takes the number MaxSalvataggiAnnulla). The first snapshot of a chain of an
// unmodified project holds its saved state; a saved state cut or dropped from the chain is
// held by none. Writing reports as ScriviProgetto
// does; on failure the position goes back to the last snapshot written, which still holds the
// state before this change. ProgettoModificato is the same afterwards as before. True when the
// snapshot was written.
bool SalvaProgettoRecuperabile(Sessione& s);

// The project file has just been written from the model in memory: the snapshot in use takes
// that state, so that undo and redo find the saved state where it is (PosizioneSalvata). No
// snapshot holds it during the expert search, whose saves are its own, or without a chain.
void SegnaProgettoSalvato(Sessione& s);

// Reloads snapshot PosizioneAnnulla (the caller has moved the number): the model and the
// calculation parameters of that state, which also replace the working Pc.txt. The project is
// then unmodified, every result out of date and the alignment table rebuilt. A snapshot that
// cannot be read leaves CodiceMessaggio at -158 (a parameter file that cannot be read, at its
// run-time error) with the project in memory as it was, and the result is false.
bool RecuperaProgetto(Sessione& s);

// The undo and redo commands: at the first snapshot undo shows message -3, at the last redo
// shows -4, and nothing changes. Otherwise the position moves by one, the snapshot is reloaded,
// the project is modified unless that snapshot holds the saved state (PosizioneSalvata), and
// the active window reloads through the observer
// (RicaricaDopoAnnulla). A snapshot that cannot be reloaded shows its message and the position
// stays where it was. True when a snapshot was reloaded.
bool Annulla(Sessione& s);
bool Ripristina(Sessione& s);

// The undo switch of the data windows: sets AnnullaAttivo and starts the chain afresh with
// snapshot 1 of the present state, whether undo is now on or off.
void ImpostaAnnullaAttivo(Sessione& s, bool attivo);

// Deletes snapshots 1 to NumSalvataggiAnnulla, as the program does on exit; the chain is empty
// afterwards.
void CancellaIstantanee(Sessione& s);

// Deletes every file PercorsoServizio + nome + ".*". Nothing happens when there is none, or when
// `nome` is not a plain name.
void CancellaFileServizio(const ImpostazioniSessione& s, const std::string& nome);
// Deletes the "*.txt" and then the "*.rtf" files of the working folder PercorsoServizio + nome
// and removes the folder. Failures are never reported: a missing folder is skipped and a folder
// that still holds other files stays.
void CancellaCartellaServizio(const ImpostazioniSessione& s, const std::string& nome);
// Deletes every file of PercorsoOutput + "Anonimo" and removes the folder, errors as above.
void CancellaOutputAnonimo(const ImpostazioniSessione& s);

}  // namespace rasolt
