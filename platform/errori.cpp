#include "platform/errori.h"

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
    case ErrOltreFineFile: return "Input oltre la fine del file";
    case ErrNomeTroppoLungo: return "Nome di file troppo lungo";
    case ErrAccessoPercorso: return "Errore di accesso al percorso/file";
    case ErrPercorsoNonTrovato: return "Impossibile trovare il percorso";
    default: return "Errore definito dall'applicazione o dall'oggetto";
  }
}

bool ErroreDiFile(int numero) {
  switch (numero) {
    case ErrNumeroFile:
    case ErrFileNonTrovato:
    case ErrFileGiaAperto:
    case ErrNomeTroppoLungo:
    case ErrAccessoPercorso:
    case ErrPercorsoNonTrovato: return true;
    default: return false;
  }
}

ErroreRunTime::ErroreRunTime(int numero, const std::string& dettaglio)
    : std::runtime_error(DescrizioneErrore(numero) + (dettaglio.empty() ? "" : ": " + dettaglio)),
      numero_(numero),
      dettaglio_(dettaglio) {}

}  // namespace rasolt
