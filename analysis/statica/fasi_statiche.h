#pragma once
// The stages of the static run in the order the driver runs them: for each the code it leaves in
// CodiceMessaggio, its caption, the floors it runs on, its condition and its progress step. The
// driver (analysis/statica/analisi_statica.h) walks the table; a stage is one function. A stage
// whose function is still empty is not built yet: a run that reaches it stops with message
// kCodiceFaseMancante (model/messaggi.h) naming it, never with a made-up result.
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/fasi.h"

namespace rasolt {

struct ProgettoSessione;

class Sessione;
class Calcolo;

// Every row of the table. The order here is no contract: the table's order is.
enum class PassoStatico : uint8_t {
  // Before the floor loop.
  LetturaParametri,
  ElaborazioneAllineamenti,
  // The floor loop, N down to 0.
  TrasmissioneCarichi,
  PesiPropri,
  CarichiSolai,
  CarichiTravi,
  CarichiStrisce,
  ArchivioCarichiSovrastanti,
  ArchivioCarichiSolai,
  ArchivioTensioniMedie,
  PesiPiano,
  BaricentriPiano,
  // The whole building.
  PesiTotali,
  FondazioniStatiche,
  DimensioniPiano,
  ArchivioCarichiPiani,
  ConversioneUnita,
  DimensionamentoSemplificato,
  AzioneVento,
  // The static checks, floor 1 to N.
  PassateVento,
  RicalcoloVento,
  SpintaTerre,
  ArchivioSpintaTerre,
  Compressione,
  Pressoflessione,
  Taglio,
  // One wind pass, at each angle of PassateVento.
  RotazionePiano,
  AzioneVentoPiani,
  DistribuzioneVento,
  // The end.
  ArchivioParametriPiani,
  RibaltamentoSetti,
  GenerazioneRisultati,
};

// Where a row runs.
enum class SezioneStatica : uint8_t {
  Preparazione,    // once, before the floor loop
  CarichiPiano,    // once per floor, N down to 0
  Edificio,        // once, after the floor loop
  VerifichePiano,  // once per floor 1..N, outside the expert system
  PassataVento,    // once per angle of a floor's wind passes (run by the PassateVento row)
  Chiusura,        // once, at the end
  Risultati,       // the summary and the bundle, after the status line of a run that succeeded
};

// Which floors of its loop a row runs on.
enum class PianiFase : uint8_t {
  Tutti,
  Superiori,   // k > 0
  Intermedi,   // 0 < k < N
};

struct FaseStatica {
  PassoStatico passo;
  // The code stored in CodiceMessaggio before the stage runs; 0 leaves the code that is there
  // (the archiving steps report under the stage before them).
  int16_t codice = 0;
  // The caption in the progress frame (after "Piano k: " in the floor loops), and the stage's name
  // in the message of a stage not built.
  std::string nome;
  bool mostrata = true;
  SezioneStatica sezione = SezioneStatica::Edificio;
  PianiFase piani = PianiFase::Tutti;
  // Runs only when this check applies to the building (0: no condition).
  int16_t verifica = 0;
  // Skipped while the expert system runs.
  bool fuoriEsperto = false;
  // After the stage the bar moves to AvanzamentoBase + this (0: no step).
  int16_t passoAvanzamento = 0;
  FunzioneFase esegui;
  // The driver's own bookkeeping after the stage (copying the floor's centres, saving the wind
  // flags); it stays when a test replaces `esegui`.
  FunzioneFase dopo;
};

class TabellaFasiStatiche {
 public:
  std::vector<FaseStatica> fasi;

  // The row of a step; error 5 when the table lacks it.
  FaseStatica& operator[](PassoStatico passo);
  const FaseStatica& operator[](PassoStatico passo) const;
  void Imposta(PassoStatico passo, FunzioneFase esegui) { (*this)[passo].esegui = std::move(esegui); }
};

// The program's table: every row in the driver's order, the stages built so far with their
// function, the others empty.
TabellaFasiStatiche TabellaFasiStatichePredefinita();

// The row runs for floor `piano` of its loop (N = the building's floors) in this run: its floors,
// its check and the expert system allow it.
bool FaseApplicabile(const ProgettoSessione& s, const FaseStatica& fase, int16_t piano);

// Runs one row: its code into CodiceMessaggio, its caption, the stage (or the stop of a stage not
// built), the driver's bookkeeping, the progress step. Failures pass to the caller.
void EseguiFase(Sessione& s, Calcolo& c, const FaseStatica& fase, int16_t piano);

// Runs, in table order, the rows of a section that apply to floor `piano` (-1 outside the floor
// loops), through c.FasiStatiche.
void EseguiSezione(Sessione& s, Calcolo& c, SezioneStatica sezione, int16_t piano);

}  // namespace rasolt
