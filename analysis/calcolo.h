#pragma once
// The run object of an analysis: created by the static driver when a run starts (after the data
// check-up), handed to the seismic driver when a seismic run follows, destroyed when the run
// ends, successful or not. It holds the run records and the current pass that every stage
// reads (floor, angle, method, load combination), the progress frame and the result files the
// methods keep open. Nothing of it survives the run, so one run never sees another's state.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analysis/avanzamento.h"
#include "analysis/record_calcolo.h"
#include "platform/vettore.h"

namespace rasolt {

class Sessione;
class TabellaFasiStatiche;
class TabellaFasiSismiche;

// The unit conversion of a run (analysis/conversione_unita.h): whether the model is in the units
// of the checks, and every converted field's value before and after the forward conversion, so
// that the backward one gives each field back exactly unless a stage wrote a new value.
struct StatoConversione {
  bool Convertito = false;
  std::vector<double> Originali;
  std::vector<double> Convertiti;
};

// The run about the building's point (analysis/posizione_relativa.h): the point, and every moved
// field's value before and after the move with the alignment table from before, so that the
// model goes back exactly unless a stage wrote a new value.
struct StatoTraslazione {
  bool Traslato = false;
  Punto Riferimento;
  std::vector<float> Originali;
  std::vector<float> Traslati;
  Vettore<Allineamento> Allineamenti;
};

// What PreparaElementi overwrites in a wall or a foundation (section properties from the polygon,
// the working length and thickness, a steel column's area), put back when the run ends.
struct SezioneElemento {
  float Lx = 0, Ly = 0, Xg = 0, Yg = 0, Perimetro = 0, AngoloPrincipale = 0, Lunghezza = 0, Spessore = 0;
  int16_t Angolo = 0;
  double Area = 0, InerziaMassima = 0, InerziaMinima = 0;
  std::array<Punto, 8> PuntiAssi{};
  bool Rettangolare = false;
  Vettore<Punto> Vertici;
  Vettore<float> QuoteVertici;
};

class Calcolo {
 public:
  // Run records sized to the model as it is (walls, floors 0..N, foundations, slabs), all
  // cleared; StatoCalcolo.AnalisiSismica clear.
  explicit Calcolo(Sessione& s);
  // Closes the files still open, with what they hold, and puts the model back (RipristinaModello).
  ~Calcolo();
  Calcolo(const Calcolo&) = delete;
  Calcolo& operator=(const Calcolo&) = delete;

  Sessione& sessione;

  Vettore<CalcoloParete> ParetiCalcolo;
  Vettore0<CalcoloPiano> PianiCalcolo;
  Vettore<CalcoloFondazione> FondazioniCalcolo;
  Vettore<CalcoloSolaio> SolaiCalcolo;
  DatiStatoCalcolo StatoCalcolo;
  DatiSezioneFondazioni SezioneFondazioni;

  // The current pass.
  int16_t PianoCalcolo = 0;
  int16_t AngoloAnalisi = 0;          // degrees by which the floor's walls are turned
  std::string MetodoCorrente;         // "POR" or "FLEX"
  int16_t CombinazioneCorrente = 0;   // seismic load combination, 5 or 6

  Avanzamento Progresso;

  // The stages of the static run being walked (the wind passes run their own rows through it),
  // then those of the seismic run.
  const TabellaFasiStatiche* FasiStatiche = nullptr;
  const TabellaFasiSismiche* FasiSismiche = nullptr;

  // What the static driver keeps around its stages and puts back however the run ends: the wind
  // flags of floors 1..N saved before the wind passes, the wall records before a wind pass turns
  // the plan, and option 15 while the checks of a floor without masonry run.
  Vettore<bool> VentoXSalvato;
  Vettore<bool> VentoYSalvato;
  bool VentoSalvato = false;
  Vettore<Parete> CopiaPareti;
  bool PianoRuotato = false;
  bool Opzione15Salvata = false;
  bool Opzione15 = false;
  StatoConversione Conversione;
  StatoTraslazione Traslazione;
  // Filled by PreparaElementi; empty before it. The alignment table the run rebuilds from the
  // prepared elements goes back with them.
  Vettore<SezioneElemento> SezioniPareti;
  Vettore<SezioneElemento> SezioniFondazioni;
  Vettore<Allineamento> AllineamentiSalvati;
  bool ElementiPreparati = false;

  // The seismic run. The resistance domain a shear-check pass builds: per direction its angle and
  // the smallest coefficient the check found for load combinations 5 and 6 (99999 until one is
  // found); the check updates the last direction, NumDirezioniDominio.
  int16_t NumDirezioniDominio = 0;
  Vettore<int16_t> DirezioniDominio;
  Vettore<float> DominioComb5;
  Vettore<float> DominioComb6;
  // The RTF pieces the sheets are written with, set at the start of a seismic run.
  std::string RtfGraffaAperta;
  std::string RtfGraffaChiusa;
  std::string RtfColoreEvidenza;
  // The setti stage is searching its multiplier (it writes no lines while it does).
  bool RicercaMoltiplicatoreSetti = false;
  // The walls of floor PianoCopiato as its seismic turn found them: a directional pass turns
  // them and puts them back after each direction; PianoSismicoRuotato while they are turned.
  int16_t PianoCopiato = 0;
  std::vector<Parete> CopiaPianoPareti;
  bool PianoSismicoRuotato = false;
  // The seismic foundation analysis: the pair (C, C') it is called with and leaves for the next
  // call (-1, -1 at the first), and the governing seismic soil pressure of its first call.
  float CoefficienteFondazioni = -1;
  float CoefficienteFondazioniPrecedente = -1;
  float PressioneSismica = 0;
  // The governing pressure of the direct foundations in the last call, and the bounds of the search.
  float PressioneSismicaDirette = 0;
  std::array<float, 2> LimitiCoefficienteFondazioni{};
  // Steps an incremental storey method may take in one direction before the stage gives up; no
  // real building comes near it.
  int32_t MassimoPassiIncrementali = 200000;

  // The model back as the run found it: in its own units when the run converted it, with the
  // fields PreparaElementi overwrote put back. Both drivers call it when a run ends; the
  // destructor calls it too, so no run leaves the model in centimetres. It never fails.
  void RipristinaModello();

  // Copies the walls of floor `piano` into CopiaPianoPareti; puts them back into the model.
  void CopiaParetiPiano(int16_t piano);
  void RipristinaParetiPiano();

  // Closes every result file kept open in StatoCalcolo (end of a pass, or a failing run that
  // closes all its files). All are closed; the first failure is raised afterwards.
  void ChiudiFileAperti();
};

// A result file the run keeps open (StatoCalcolo.FileRisultati...); error 52 when it is not open.
ScrittoreGruppo& FileAperto(const std::unique_ptr<ScrittoreGruppo>& file);

}  // namespace rasolt
