/*
 * Runs the import of a drawing or of YZV data as one all-or-nothing operation, and the lighter
 * addition of a drawing's elements to the open project. ImportaDaFile copies the session, runs the
 * reading steps in a fixed order and puts the copy back if one raises an ErroreRunTime.
 * AggiungiDaDxf takes no copy of its own and recalculates and records only when the reader reports
 * an addition.
 */
#include "exchange/importazione.h"

#include "exchange/elementi_importati.h"
#include "exchange/yzv.h"
#include "model/allineamenti.h"
#include "model/allineamenti_calcolo.h"
#include "model/avanzamento_modello.h"
#include "model/comando_comune.h"
#include "model/messaggi.h"
#include "model/riferimenti_allineamenti.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "platform/servizi_ui.h"
#include "platform/testo.h"

namespace rasolt {
namespace {

constexpr int16_t kDisegnoMancante = -161;

}  // namespace

bool ImportaDaFile(Sessione& s, const std::string& estensione, const RichiestaAltezzeDxf& altezze) {
  // Cleared first, so that a code left from an earlier command is not taken for the outcome of
  // this import.
  s.CodiceMessaggio = 0;
  const bool dxf = estensione == "dxf";
  if (dxf) {
    bool annullato = false;
    // Asked before the copy, hourglass and progress window, so a cancelled question has nothing to
    // undo.
    ImpostaScalaInputDXF(s, annullato);
    if (annullato) return false;
  }
  const CopiaImportazione copia(s);
  StatoInCorso(s, "Input da file " + estensione + " in corso (Scala per file DXF: " + Testo(s.ScalaDxfIngresso) + ").");
  s.UI().Clessidra(true);
  s.UI().AvanzamentoApri(" Input da file " + estensione);
  AvanzamentoModello avanzamento(s);
  bool importato = false;
  try {
    if (dxf) {
      LeggiParetiFondazioniDXF(s, false, altezze, avanzamento);
      // Alignments are generated from the walls just read, and the walls are then ordered on them;
      // the order of these calls matters.
      GeneraAllineamenti(s, true, avanzamento);
      OrdinaParetiSuAllineamenti(s);
      CollegaPaliFondazioni(s);
      LeggiSolaiDXF(s, avanzamento);
    } else {
      ImportaDatiYZV(s, avanzamento);
    }
    importato = true;
  } catch (const ErroreRunTime& e) {
    // The project is put back before the message is shown; the lines after the catch then close
    // the progress window for success and failure alike.
    copia.Ripristina(s);
    MostraImportazioneInterrotta(s, e, "Input da file " + estensione + " interrotto: controllare la correttezza del file. ");
  }
  s.UI().AvanzamentoChiudi();
  StatoVuoto(s);
  s.UI().Clessidra(false);
  return importato;
}

void CollegaImportazione(Sessione& s, RichiestaAltezzeDxf altezze) {
  // The session keeps this function after the call returns, so it owns its copy of `altezze`.
  s.ImportaDaFile = [altezze = std::move(altezze)](Sessione& x, std::string& estensione) {
    return ImportaDaFile(x, estensione, altezze);
  };
}

bool AggiungiDaDxf(Sessione& s, const RichiestaAltezzeDxf& altezze) {
  // The name is tested first: the path is built only from a name that NomeSemplice accepts.
  if (!NomeSemplice(s.NomeProgetto) || !EsisteFile(PercorsoFileImportato(s, s.NomeProgetto, ".dxf"))) {
    MostraCodice(s, kDisegnoMancante);
    return false;
  }
  if (!LeggiParetiFondazioniDXF(s, true, altezze)) return false;
  ElaboraAllineamenti(s.modello);
  CambiaProgetto(s);
  return true;
}

void ScalaInputDxf(Sessione& s) {
  bool annullato = false;
  ImpostaScalaInputDXF(s, annullato);
  s.CodiceMessaggio = 0;
}

}  // namespace rasolt
