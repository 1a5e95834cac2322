#pragma once
// The session's part that only the desktop program's windows read and write: their places, the
// grids' positions and columns, the tabs and options they open with. The session holds it by
// pointer and only front-end code includes this header, so the core never depends on it.
#include <cstdint>
#include <string>

#include "model/finestre.h"
#include "platform/griglia.h"
#include "platform/vettore.h"

namespace rasolt {

struct StatoFinestre {
  // Place and open flag by window number, the work area, the window a navigator command is meant
  // for, a keyboard command left for the window being opened. The screen uses small fonts.
  Vettore<StatoFinestra> StatiFinestre = Vettore<StatoFinestra>(kNumFinestre);
  AreaFinestre Area;
  int16_t FinestraComando = 0;
  std::string ComandoDifferito;
  bool CaratteriPiccoli = true;

  // Cleared when the floors window must rebuild its grid (it shows the walls' counts).
  bool GrigliaPianiValida = true;
  // Where the floors, walls, foundations and slabs windows stand in their grids, kept while they
  // are closed and shared with the navigator.
  PosizioneGriglia PosizionePiani, PosizionePareti, PosizioneFondazioni, PosizioneSolai;
  // The current column of each data grid.
  int16_t ColonnaPiani = 1;
  int16_t ColonnaPareti = 1;
  int16_t ColonnaFondazioni = 1;
  int16_t ColonnaSolai = 1;
  // The vertex window is open (the plan numbers the vertices) on a wall (else a foundation).
  bool VerticiAperta = false;
  bool VerticiDiParete = true;

  // The wall selection criteria and the mode of the last confirmed selection: "Con almeno una
  // delle proprietà selezionate".
  Vettore0<bool> CriteriSelezione = Vettore0<bool>(24);
  bool SelezioneConAlmenoUna = true;
  // The seven masonry improvement options of the walls window.
  bool OpzioneMaltaBuona = false;
  bool OpzioneGiuntiSottili = false;
  bool OpzioneRicorsi = false;
  bool OpzioneConnessione = false;
  bool OpzioneNucleoScadente = false;
  bool OpzioneIniezioni = false;
  bool OpzioneIntonacoArmato = false;
  // The bearing-panel dialog: section type, correction coefficients asked for, its values.
  int16_t TipoSezionePannello = 1;
  bool CoeffCorrettiviRichiesti = true;
  Vettore<float> DatiPannello = Vettore<float>::Di({5, 5, 100, 100, 80, 300, 900});

  // The slide-show interval and the project the image gallery shows (empty until it opens); the
  // tabs the parameter windows open on; the navigator's font size.
  int16_t IntervalloSequenza = 3;
  std::string ProgettoGalleria;
  int16_t SchedaParametriCorrente = 0;
  int16_t SchedaDisegnoCorrente = 0;
  int16_t DimensioneCaratteriNavigatore = 10;
};

}  // namespace rasolt
