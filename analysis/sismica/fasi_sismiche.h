#pragma once
// The stages of the seismic run in the order the driver runs them: for each the code it leaves in
// CodiceMessaggio, its caption, where and when it runs, its progress step and its function. The
// driver (analysis/sismica/analisi_sismica.h) walks the table; a stage is one function. A stage
// whose function is still empty is not built yet: a run that reaches it stops with message
// kCodiceFaseMancante (model/messaggi.h) naming it, never with a made-up result.
//
// How the driver calls a row's function depends on its `giro`:
// - Semplice: once, under the row's caption.
// - Dominio: once per direction of the resistance domain (step parameter 13), the floor turned by
//   AngoloAnalisi and put back after each; before the call the direction has been added to the
//   domain (Calcolo::DirezioniDominio, DominioComb5/6 at 99999: the check lowers the last one),
//   and at a° and a°+90° the floor and the letter have been written to the row's group, open as
//   StatoCalcolo::FileRisultati. The domain file is open as StatoCalcolo::FileDominio while the
//   directions run; the driver writes its head and its "CDC 5"/"CDC 6" blocks.
// - DirezioniPrincipali: the same at a° ("X") and a°+90° ("Y") only, without a domain.
// - Metodo: once per load combination 5, 6 and per direction (step parameter 13, or 14 for the
//   PorFlex pass), with TensioneNormale set for the combination, the floor turned, Direzione set,
//   and the pass's files open in StatoCalcolo: group 35 or 36 (FileRisultati), 43 (FileDirezioni,
//   Por pass only), HP or HF (FileCurva), D1 or D2 (FileDominio). The row's function picks the
//   method row (Por, PorFlex, or VeT on a floor without masonry with option 15 set).
// - MuraturaArmata: per combination 5, 6 and at a° and a°+90°, the floor turned, group 44 open as
//   FileRisultati; option 15 is set on a floor without masonry while the function runs.
// - Fondazioni: repeated for C,max: the function reads and leaves the pair (C, C') in
//   Calcolo::CoefficienteFondazioni and CoefficienteFondazioniPrecedente.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "analysis/fasi.h"
#include "model/opzioni_calcolo.h"

namespace rasolt {

class Sessione;
class Calcolo;

// Every row of the table. The order here is no contract: the table's order is.
enum class PassoSismico : uint8_t {
  // The whole building, before the floors.
  DimensionamentoSismico,
  MasseSismiche,
  RapportoDB,
  ForzeSismiche,
  ArchivioCarichiSismici,
  // The passes of a floor, rigid or deformable.
  TaglioDM87Rigidi,
  TaglioDM87Deformabili,
  PressoflessioneDM87Rigidi,
  PressoflessioneDM87Deformabili,
  TaglioCircolareDeformabili,
  PressoflessioneCircolareRigidi,
  PressoflessioneCircolareDeformabili,
  PassataPor,
  PassataPorFlex,
  // The methods the Por and PorFlex passes run in each direction.
  MetodoPor,
  MetodoPorFlex,
  MetodoVeT,
  // After the passes of a floor.
  OrtogonaliDM87,
  OrtogonaliCircolare,
  MuraturaArmata,
  // The whole building, after the floors.
  Spostamenti,
  DominioResistenza,
  SettiDM87,
  SettiCircolare,
  VerificheConvenzionali,
  FondazioniSismiche,
  CaratteristicheEdificio,
  // The results of a run that succeeded.
  SchedaRegionale,
  GenerazioneRisultati,
};

enum class SezioneSismica : uint8_t {
  Iniziale,   // once, before the floors
  Passata,    // once per pass of a floor 1..N
  Metodo,     // run by the Por and PorFlex passes
  Piano,      // once per floor, after its passes
  Finale,     // once, after the floors
  Risultati,  // the sheet, the summary and the bundle, after the status line of a run that succeeded
};

// The passes of a floor a row runs in.
enum class PassataFase : uint8_t {
  Tutte,
  Rigida,
  Deformabile,
  Prima,  // the first pass of the floor, rigid or deformable
};

enum class GiroFase : uint8_t { Semplice, Dominio, DirezioniPrincipali, Metodo, MuraturaArmata, Fondazioni };

struct FaseSismica {
  PassoSismico passo;
  // The code stored in CodiceMessaggio before the stage runs; 0 leaves the code that is there.
  int16_t codice = 0;
  // The caption (after "Piano k: " in the floor loop; in a pass the words after "Piani Rigidi" or
  // before the direction), and the stage's name in the message of a stage not built.
  std::string nome;
  SezioneSismica sezione = SezioneSismica::Iniziale;
  PassataFase passata = PassataFase::Tutte;
  GiroFase giro = GiroFase::Semplice;
  // Runs only when one of these checks applies to the building (empty: no condition).
  std::vector<int16_t> verifiche;
  // A further condition of its own (empty: none).
  std::function<bool(const Sessione&)> condizione;
  // Skipped while the expert system runs.
  bool fuoriEsperto = false;
  // After the stage the bar moves to AvanzamentoBase + this (0: no step); in a deformable pass by
  // passoDeformabile.
  int16_t passoAvanzamento = 0;
  int16_t passoDeformabile = 0;
  // The group a pass opens for the row (FileRisultati), its domain file, and for the method
  // passes the direction group, the curve and the step parameter of the domain.
  std::string gruppo;
  std::string dominio;
  std::string gruppoDirezioni;
  std::string curva;
  int16_t parametroPasso = kParametroPassoDominio;
  // The method a pass runs ("POR", "FLEX"), and the floor method after which the floor's sections
  // go to the section checker ("Por", "PorFlex").
  std::string metodo;
  std::string metodoPiano;
  FunzioneFase esegui;
};

class TabellaFasiSismiche {
 public:
  std::vector<FaseSismica> fasi;

  // The row of a step; error 5 when the table lacks it.
  FaseSismica& operator[](PassoSismico passo);
  const FaseSismica& operator[](PassoSismico passo) const;
  void Imposta(PassoSismico passo, FunzioneFase esegui) { (*this)[passo].esegui = std::move(esegui); }
};

// The program's table: every row in the driver's order, the stages built so far with their
// function, the others empty.
TabellaFasiSismiche TabellaFasiSismichePredefinita();

// The row runs in this run (its checks, its condition, the expert system), leaving aside the
// pass it belongs to.
bool FaseSismicaApplicabile(const Sessione& s, const FaseSismica& fase);

// Runs a method row under the code of the pass that calls it (Calcolo::FasiSismiche).
void EseguiMetodo(Sessione& s, Calcolo& c, PassoSismico metodo, int16_t piano);

}  // namespace rasolt
