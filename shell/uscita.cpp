/*
 * Decides whether the program ends, then tidies up in a fixed order. The questions come before the
 * first deletion, so a refusal can return early with nothing to restore. The two final writes go
 * through a wrapper that swallows run-time errors, so the steps after a failed one still run.
 */
#include "shell/uscita.h"

#include <exception>

#include "exchange/lancio_dlv.h"
#include "model/annulla.h"
#include "model/archivio_risultati.h"
#include "model/comando_salva.h"
#include "model/progetti_recenti.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/servizi_ui.h"
#include "shell/posizioni_finestre.h"

namespace rasolt {

namespace {

constexpr const char* kTitoloUscita = " Esci da Rasolt ";

// CancellaFile passes over a file that cannot be deleted.
void CancellaTemporanei(const ImpostazioniSessione& s) {
  for (const char* nome : kFileTemporanei) CancellaFile(s.PercorsoFiles + nome);
}

// A file that cannot be written does not keep the program from ending.
template <class F>
void Scrivi(F&& f) {
  try {
    f();
  } catch (const ErroreRunTime&) {
  }
}

}  // namespace

bool Uscita(Sessione& s, bool diretta) {
  if (s.ModalitaConversioneDxf) {
    CancellaTemporanei(s);
    ChiudiLanci(s);
    return true;
  }
  // A modified project skips this question, because the save question below already lets the user
  // stay. The message box comes last in the condition, so it opens only when both tests before it
  // hold.
  if (!s.ProgettoModificato && !diretta &&
      s.UI().Messaggio(" Si desidera veramente uscire da Rasolt ? ", Stile::SiNo + Stile::Esclamativo, kTitoloUscita) !=
          RispSi)
    return false;
  if (s.ProgettoModificato) {
    const EsitoModifiche esito = ChiediSalvataggioModifiche(s, kTitoloUscita);
    if (esito == EsitoModifiche::Interrompi) return false;
    // This deletion follows a completed save; leaving without saving skips it.
    if (esito == EsitoModifiche::ProseguiDopoSalvataggio) EliminaFileRisultati(s, s.NomeProgetto);
  }
  CancellaCartellaServizio(s, s.NomeProgetto);
  CancellaIstantanee(s);
  s.UI().Clessidra(false);
  Scrivi([&s] { ScriviProgettiRecenti(s); });
  CancellaTemporanei(s);
  ChiudiLanci(s);
  Scrivi([&s] { ScriviPosizioniFinestre(s); });
  return true;
}

}  // namespace rasolt
