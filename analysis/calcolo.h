#pragma once
// The run object of an analysis: created by the static driver when a run starts (after the data
// check-up), handed to the seismic driver when a seismic run follows, destroyed when the run
// ends, successful or not. It holds the run records and the current pass that every stage
// reads (floor, angle, method, load combination), the progress frame and the result files the
// methods keep open. Nothing of it survives the run, so one run never sees another's state.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/avanzamento.h"
#include "analysis/record_calcolo.h"
#include "platform/vettore.h"

namespace rasolt {

class Sessione;
class TabellaFasiStatiche;

// The unit conversion of a run (analysis/conversione_unita.h): whether the model is in the units
// of the checks, and every converted field's value before and after the forward conversion, so
// that the backward one gives each field back exactly unless a stage wrote a new value.
struct StatoConversione {
  bool Convertito = false;
  std::vector<double> Originali;
  std::vector<double> Convertiti;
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

  // The stages of the static run being walked (the wind passes run their own rows through it).
  const TabellaFasiStatiche* FasiStatiche = nullptr;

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
  // Filled by PreparaElementi; empty before it. The alignment table the run rebuilds from the
  // prepared elements goes back with them.
  Vettore<SezioneElemento> SezioniPareti;
  Vettore<SezioneElemento> SezioniFondazioni;
  Vettore<Allineamento> AllineamentiSalvati;
  bool ElementiPreparati = false;

  // The model back as the run found it: in its own units when the run converted it, with the
  // fields PreparaElementi overwrote put back. Both drivers call it when a run ends; the
  // destructor calls it too, so no run leaves the model in centimetres. It never fails.
  void RipristinaModello();

  // Closes every result file kept open in StatoCalcolo (end of a pass, or a failing run that
  // closes all its files). All are closed; the first failure is raised afterwards.
  void ChiudiFileAperti();
};

}  // namespace rasolt
