#pragma once
// The session's part that is the open project and what was derived from it: the model, its name
// and flags, the calculation parameters and options, the results the analyses and the expert
// search left, and the project's drawing, print and export options.
#include <cstdint>
#include <string>

#include "model/modello.h"
#include "model/opzioni_disegno.h"
#include "model/record.h"
#include "platform/vettore.h"

namespace rasolt {

inline constexpr int VersioneAnno = 2012;
inline constexpr int VersioneRilascio = 4;
inline constexpr int VersioneRevisione = 1;
inline constexpr int VersioneCorrente = 201204;
inline constexpr const char* NomeProgramma = "Rasolt";
inline constexpr const char* NomeAnonimo = "Anonimo";

inline constexpr int kNumParametriCalcolo = 35;  // ParametriCalcolo(1..35)
inline constexpr int kNumOpzioniCalcolo = 44;    // OpzioniCalcolo(0..43)
inline constexpr int kNumVerifiche = 26;         // checks 1..26 of the check-summary arrays

struct ProgettoSessione {
  Modello modello;

  // The open project.
  std::string NomeProgetto = NomeAnonimo;
  std::string DataArchiviazione;
  bool ProgettoModificato = false;
  bool RisultatiStaticaNonValidi = true;
  bool RisultatiSismicaNonValidi = true;
  bool RisultatiEspertoNonValidi = true;

  // Calculation parameters and options, as read from the calculation-parameter file.
  Vettore<float> ParametriCalcolo = Vettore<float>(kNumParametriCalcolo);
  Vettore0<bool> OpzioniCalcolo = Vettore0<bool>(kNumOpzioniCalcolo - 1);
  std::string NomeStatoAttuale;
  // Seismic coefficients derived from the parameters (model/parametri_calcolo.h): C,rif, C,calc, K.
  float CoefficienteCRif = 0;
  float CoefficienteCCalc = 0;
  float CoefficienteK = 0;

  // Drawing options and print options, stored with the project.
  OpzioniDisegnoProgetto Disegno;
  Vettore0<bool> OpzioniStampa = Vettore0<bool>(kNumOpzioniStampa - 1);
  // The boxes 0..46 of the print-options window, which may be loaded hidden before it is shown:
  // empty until then. The check matrix ticks the chapter boxes by the checks that apply; the
  // flags above change only when the window is confirmed, or with the project or its defaults.
  Vettore0<bool> CaselleStampa;
  // The initial-state project and its seismic results were found (cleared when none is named).
  bool StatoAttualeDisponibile = false;

  // Check-summary arrays (analysis/verifiche.h): floors 0..N (0 the whole building) by checks
  // 1..26; the coefficient tables by checks 0..26; 99999 means no coefficient.
  Vettore0<Vettore<bool>> VerificheAttive;
  Vettore<bool> VerificheEseguite = Vettore<bool>(kNumVerifiche);
  Vettore<float> CoefficientiMinimi = Vettore<float>(kNumVerifiche);
  Vettore0<Vettore0<float>> CoeffXComb1, CoeffYComb1, CoeffXComb2, CoeffYComb2;
  // Carried by the seismic summary RS (model/riepiloghi_risultati.h): regularity conditions,
  // C0 and CFin, regional coefficients 1..6; report chapters written.
  bool CondizioniRegolarita = false;
  float CoefficienteC0 = 0;
  float CoefficienteCFin = 0;
  Vettore<float> CoefficientiRegionali = Vettore<float>(6);
  bool CapitoliRelazioneScritti = false;

  // Analysis runs: a seismic run follows the static one.
  bool SismicaRichiesta = false;
  // Expert system: running flag, proposal counts, runs planned and started.
  bool EspertoInCorso = false;
  int16_t NumProposteGlobali = 0;
  int16_t NumPropostePareti = 0;
  int32_t NumAnalisiEsperto = 0;
  int32_t NumAnalisiEseguite = 0;
  // The final analysis of the chosen configuration runs; some floor uses PorFlex on a rigid
  // masonry diaphragm; interventions chosen so far; seconds of the first analysis (0 until measured).
  bool EspertoAnalisiFinale = false;
  bool EspertoConPorFlex = false;
  int16_t NumInterventiScelti = 0;
  // The coefficients C,1 and C,2 after each chosen intervention (0 before any), as the expert
  // drawing read them.
  Vettore0<float> CoeffC1Interventi;
  Vettore0<float> CoeffC2Interventi;
  float TempoAnalisiEsperto = 0;

  // Cleared when the walls, foundations or slabs window must rebuild its grid before it is next
  // shown: the model changed under it.
  bool GrigliaParetiValida = true;
  bool GrigliaFondazioniValida = true;
  bool GrigliaSolaiValida = true;

  // Project file (model/progetto_*.h): the version of the file being read, the system
  // description of the header, the undo position a load resets.
  int32_t VersioneFile = VersioneCorrente;
  InfoSistema DatiSistemaOperativo;
  int16_t PosizioneAnnulla = 0;
  // Undo snapshots (model/annulla.h): the highest snapshot number that exists, and the one that
  // holds the project as its file has it (0 when none does), so that undo and redo mark the
  // project modified exactly when they leave that state.
  int16_t NumSalvataggiAnnulla = 0;
  int16_t PosizioneSalvata = 0;
  // Export options OpzioniEsportazione(1..11) and the node distance in mm (model/opzioni_esportazione.h).
  Vettore<int16_t> OpzioniEsportazione = Vettore<int16_t>(11);
  float DistanzaUnificazioneNodi = 10;
  // Some connector code names walls (S or F, T): the gate of the wall-reference renumbering.
  bool PresenzaStrisce = false;
  bool PresenzaTravi = false;
  // The floor shown in the walls window, in the slabs window and in each drawing window.
  int16_t PianoPareti = 1;
  int16_t PianoSolai = 1;
  int16_t PianoGrafica2D = 1;
  int16_t PianoGrafica3D = 1;

  // Project commands (model/comando_*.h): the project before an open or a save-as (reopened
  // when the open fails), the last save-as was cancelled, the base name of the file an import
  // reads.
  std::string NomeProgettoPrecedente;
  bool SalvataggioAnnullato = false;
  std::string NomeFileImportazione;

  // Calculation report (report/): the report's name without folder and extension (the next
  // prompt's default), the last report started and the one the report window opens; the print
  // options were confirmed; the tab the print-options window opens on.
  std::string NomeFileRelazione;
  std::string UltimaRelazione;
  std::string NomeRelazione;
  bool StampaConfermata = false;
  int16_t SchedaStampaCorrente = 0;
};

}  // namespace rasolt
