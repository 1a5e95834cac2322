#pragma once
// The stages of the static run in the order the driver runs them: for each the code it leaves in
// CodiceMessaggio, its caption, the floors it runs on, its condition and its progress step. The
// driver (analysis/statica/analisi_statica.h) walks the table; a stage is one function. A stage
// whose function is still empty is not built yet: a run that reaches it stops with message
// kCodiceFaseMancante (model/messaggi.h) naming it, never with a made-up result.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace rasolt {

class Sessione;
class Calcolo;

// A stage. It works on the session (model, parameters, check-summary arrays) and on the run (its
// records, the current pass); `piano` is the floor being processed, Calcolo::PianoCalcolo, or -1
// for the stages of the whole building.
//
// Failing: the stage throws. An ErroreRunTime (a file that cannot be written, a division the
// numbers of platform/numeri.h refuse) ends the run with the message of the stage's code, which
// the driver stored in CodiceMessaggio before the call (the floor is named for the codes that take
// it). A stage that has a message code of its own stores it in CodiceMessaggio (and SolaioErrore
// where it applies) and throws FaseInterrotta through InterrompiFase.
using FunzioneFase = std::function<void(Sessione& s, Calcolo& c, int16_t piano)>;

// A stage that stopped with its own message code already in CodiceMessaggio.
class FaseInterrotta : public std::runtime_error {
 public:
  explicit FaseInterrotta(int16_t codice);
  int16_t Codice() const { return codice_; }

 private:
  int16_t codice_;
};

// CodiceMessaggio = codice, then throws FaseInterrotta.
[[noreturn]] void InterrompiFase(Sessione& s, int16_t codice);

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
bool FaseApplicabile(const Sessione& s, const FaseStatica& fase, int16_t piano);

// Runs one row: its code into CodiceMessaggio, its caption, the stage (or the stop of a stage not
// built), the driver's bookkeeping, the progress step. Failures pass to the caller.
void EseguiFase(Sessione& s, Calcolo& c, const FaseStatica& fase, int16_t piano);

// Runs, in table order, the rows of a section that apply to floor `piano` (-1 outside the floor
// loops), through c.FasiStatiche.
void EseguiSezione(Sessione& s, Calcolo& c, SezioneStatica sezione, int16_t piano);

}  // namespace rasolt
