/*
 * Builds errors that carry a number, a detail, a cause and, when known, a file and line, and turns
 * system error codes into such errors. The other constructors and NelFile all end in the private
 * constructor, which has Composto join the parts into the text of what(). That text is fixed at
 * construction, so giving an error a place in a file means building a new one.
 */
#include "platform/errori.h"

#include <cerrno>

namespace rasolt {

std::string DescrizioneErrore(int numero) {
  switch (numero) {
    case ErrChiamataNonValida: return "Chiamata di routine o argomento non valido";
    case ErrOverflow: return "Overflow";
    case ErrMemoria: return "Memoria esaurita";
    case ErrIndice: return "Indice non incluso nell'intervallo";
    case ErrDivisioneZero: return "Divisione per zero";
    case ErrTipo: return "Tipo non corrispondente";
    case ErrNumeroFile: return "Nome o numero di file non valido";
    case ErrFileNonTrovato: return "Impossibile trovare il file";
    case ErrFileGiaAperto: return "File già aperto";
    case ErrPeriferica: return "Errore di I/O della periferica";
    case ErrDiscoPieno: return "Disco pieno";
    case ErrOltreFineFile: return "Input oltre la fine del file";
    case ErrNomeTroppoLungo: return "Nome di file troppo lungo";
    case ErrAccessoPercorso: return "Errore di accesso al percorso/file";
    case ErrPercorsoNonTrovato: return "Impossibile trovare il percorso";
    case ErrFileTroppoGrande: return "File troppo grande";
    default: return "Errore definito dall'applicazione o dall'oggetto";
  }
}

// Callers may take the detail of these errors as a path or name. ErrOltreFineFile stays out: the
// text reader raises it with no detail and attaches the file separately.
bool ErroreDiFile(int numero) {
  switch (numero) {
    case ErrNumeroFile:
    case ErrFileNonTrovato:
    case ErrFileGiaAperto:
    case ErrPeriferica:
    case ErrDiscoPieno:
    case ErrNomeTroppoLungo:
    case ErrAccessoPercorso:
    case ErrPercorsoNonTrovato:
    case ErrFileTroppoGrande: return true;
    default: return false;
  }
}

namespace {

std::string Composto(int numero, const std::string& dettaglio, const std::string& causa, const std::string& file,
                     std::size_t riga) {
  std::string t = DescrizioneErrore(numero);
  if (!dettaglio.empty()) t += ": " + dettaglio;
  if (!file.empty()) t += " (" + file + (riga > 0 ? ", riga " + std::to_string(riga) : std::string()) + ")";
  if (!causa.empty()) t += ": " + causa;
  return t;
}

}  // namespace

ErroreRunTime::ErroreRunTime(int numero, const std::string& dettaglio)
    : ErroreRunTime(numero, dettaglio, std::string()) {}

ErroreRunTime::ErroreRunTime(int numero, const std::string& dettaglio, const std::string& causa)
    : ErroreRunTime(numero, dettaglio, causa, std::string(), 0) {}

// The base class is built before the members, so Composto must receive the parameters, not numero_
// and the other fields.
ErroreRunTime::ErroreRunTime(int numero, const std::string& dettaglio, const std::string& causa,
                             const std::string& file, std::size_t riga)
    : std::runtime_error(Composto(numero, dettaglio, causa, file, riga)),
      numero_(numero),
      dettaglio_(dettaglio),
      causa_(causa),
      file_(file),
      riga_(riga) {}

// A file and line already present are replaced, not added to.
ErroreRunTime ErroreRunTime::NelFile(const std::string& file, std::size_t riga) const {
  return ErroreRunTime(numero_, dettaglio_, causa_, file, riga);
}

// Callers must take the code from errno before any other call can change it.
ErroreRunTime ErroreDiSistema(int codice, const std::string& percorso) {
  switch (codice) {
    case ENOSPC: return ErroreRunTime(ErrDiscoPieno, percorso, "spazio esaurito sul disco");
    case EDQUOT: return ErroreRunTime(ErrDiscoPieno, percorso, "spazio concesso all'utente esaurito");
    case EFBIG: return ErroreRunTime(ErrDiscoPieno, percorso, "file troppo grande per il disco");
    case EIO: return ErroreRunTime(ErrPeriferica, percorso, "errore di lettura o scrittura del disco");
    case ENAMETOOLONG: return ErroreRunTime(ErrNomeTroppoLungo, percorso);
    // For a file opened with O_CREAT, ENOENT points to the folder, since a missing file would
    // simply be created.
    case ENOENT:
    case ENOTDIR: return ErroreRunTime(ErrPercorsoNonTrovato, percorso, "la cartella non esiste");
    case EROFS: return ErroreRunTime(ErrAccessoPercorso, percorso, "il disco è in sola lettura");
    case EACCES:
    case EPERM: return ErroreRunTime(ErrAccessoPercorso, percorso, "permesso negato");
    case EISDIR: return ErroreRunTime(ErrAccessoPercorso, percorso, "al posto del file c'è una cartella");
    case EMFILE:
    case ENFILE: return ErroreRunTime(ErrAccessoPercorso, percorso, "troppi file aperti");
    // The raw code stays in the text, so an uncommon failure can still be identified.
    default: return ErroreRunTime(ErrAccessoPercorso, percorso, "errore di sistema " + std::to_string(codice));
  }
}

}  // namespace rasolt
