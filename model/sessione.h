#pragma once
// The program-wide state beside the model: folders, the open project's name and flags, the
// pending message, the calculation parameters and options. The desktop program owns one live
// session; tests and the batch front end make their own, and two sessions share nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "model/finestre.h"
#include "model/modello.h"
#include "model/opzioni_disegno.h"
#include "model/osservatore.h"
#include "platform/cartelle.h"
#include "platform/griglia.h"
#include "platform/processi.h"
#include "platform/servizi_ui.h"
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

class Sessione {
 public:
  Sessione(ServiziUI& ui, const Cartelle& cartelle);
  // A session holding `altra`'s state, model and folders, with its own UI and no observer of the
  // program's windows: a worker of the expert search runs its trial on one.
  Sessione(const Sessione& altra, ServiziUI& ui);
  Sessione& operator=(const Sessione&) = delete;

  ServiziUI& UI() { return *ui_; }
  // Questions and notices go to `ui` from now on; returns the UI they went to before.
  ServiziUI& ImpostaUI(ServiziUI& ui) { return *std::exchange(ui_, &ui); }
  // The windows' side of refreshes and pictures; do-nothing unless the desktop program sets one.
  OsservatoreProgramma& Osservatore() { return *osservatore_; }
  void ImpostaOsservatore(OsservatoreProgramma* o) { osservatore_ = o ? o : &nessunOsservatore_; }
  void ImpostaCartelle(const Cartelle& c);

  Modello modello;

  // Folders: PercorsoProgramma without a final separator, the others with one.
  std::string PercorsoProgramma;
  std::string PercorsoProgetti;
  std::string PercorsoOutput;
  std::string PercorsoServizio;
  std::string PercorsoFiles;
  std::string PercorsoManuali;

  // The open project.
  std::string NomeProgetto = NomeAnonimo;
  std::string DataArchiviazione;
  bool ProgettoModificato = false;
  bool RisultatiStaticaNonValidi = true;
  bool RisultatiSismicaNonValidi = true;
  bool RisultatiEspertoNonValidi = true;

  // The pending message (a negative code, or a run-time error number) and its extra text.
  int16_t CodiceMessaggio = 0;
  std::string TestoMessaggio;
  int16_t PianoErrore = 0;
  int16_t SolaioErrore = 0;
  // The last code a message was shown for; the batch front end reads it to set its exit status.
  int16_t UltimoCodiceMostrato = 0;

  // Settings of Impostaz.txt (model/impostazioni.h): undo depth (-1 unlimited), icon menus,
  // menu style 0..3, quick start.
  int16_t MaxSalvataggiAnnulla = -1;
  bool MenuGrafici = true;
  int32_t StileMenu = 0;
  bool AvvioRapido = false;
  // The most workers the expert search runs its trials on (0: one per processor).
  int16_t LavoratoriEsperto = 0;

  // Calculation parameters and options, as read from the calculation-parameter file.
  Vettore<float> ParametriCalcolo = Vettore<float>(kNumParametriCalcolo);
  Vettore0<bool> OpzioniCalcolo = Vettore0<bool>(kNumOpzioniCalcolo - 1);
  std::string NomeStatoAttuale;
  // Seismic coefficients derived from the parameters (model/parametri_calcolo.h): C,rif, C,calc, K.
  float CoefficienteCRif = 0;
  float CoefficienteCCalc = 0;
  float CoefficienteK = 0;
  // The FRP catalogue; parameter 30 is a row of it.
  Vettore<ProdottoFRP> ProdottiFRP;
  // The steel-section table, read from Files on first use (model/acciai.h).
  std::shared_ptr<const class TabellaAcciai> Acciai;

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
  // The installation's technical-support address (Impostaz.txt), named by the archive's notice.
  std::string IndirizzoAssistenza;

  // Analysis runs: a seismic run follows the static one; the analysis menu's switches "pause per
  // visualizzazione fasi di analisi", "non mostrare messaggi intermedi" (no data check-up before
  // a static run) and "automaticamente dopo l'elaborazione" (the processing report after a run).
  bool SismicaRichiesta = false;
  bool PausaFasi = false;
  bool NonMostrareMessaggi = false;
  bool RapportoAutomatico = true;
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
  // The walls window's option "H calc automatica": a refresh from the polygon sets HCalcolo.
  bool HCalcoloAutomatica = false;
  // Cleared when the walls window must rebuild its grid before it is next shown.
  bool GrigliaParetiValida = true;
  // Cleared when the foundations window must rebuild its grid before it is next shown.
  bool GrigliaFondazioniValida = true;
  // Cleared when the slabs window must rebuild its grid before it is next shown.
  bool GrigliaSolaiValida = true;
  // Cleared when the floors window must rebuild its grid (it shows the walls' counts).
  bool GrigliaPianiValida = true;
  // Where the floors, walls, foundations and slabs windows stand in their grids, kept while they
  // are closed and shared with the navigator.
  PosizioneGriglia PosizionePiani, PosizionePareti, PosizioneFondazioni, PosizioneSolai;
  // The vertex window is open (the plan numbers the vertices) on a wall (else a foundation).
  bool VerticiAperta = false;
  bool VerticiDiParete = true;

  // Project file (model/progetto_*.h): the version of the file being read, the system
  // description of the header, the undo position a load resets, and the save-as command the
  // writer starts when the project file is write-protected.
  int32_t VersioneFile = VersioneCorrente;
  InfoSistema DatiSistemaOperativo;
  int16_t PosizioneAnnulla = 0;
  // Undo snapshots (model/annulla.h): the highest snapshot number that exists, and the one that
  // holds the project as its file has it (0 when none does), so that undo and redo mark the
  // project modified exactly when they leave that state.
  int16_t NumSalvataggiAnnulla = 0;
  int16_t PosizioneSalvata = 0;
  // Undo and redo enabled (the data windows' "Attiva Annulla/Ripristina"); on at start-up.
  bool AnnullaAttivo = true;
  std::function<void(Sessione&)> SalvataggioConNome;
  // Export options OpzioniEsportazione(1..11) and the node distance in mm (model/opzioni_esportazione.h).
  Vettore<int16_t> OpzioniEsportazione = Vettore<int16_t>(11);
  float DistanzaUnificazioneNodi = 10;
  // Some connector code names walls (S or F, T): the gate of the wall-reference renumbering;
  // the floor shown in the walls window; the check-up's option to correct anomalies itself.
  bool PresenzaStrisce = false;
  bool PresenzaTravi = false;
  int16_t PianoPareti = 1;
  bool CorreggiAnomalieAuto = false;

  // Project commands (model/comando_*.h): the project before an open or a save-as (reopened
  // when the open fails), the last save-as was cancelled, the base name of the file an import
  // reads, the recent projects (most recent first, at most four), the floor of each drawing window.
  std::string NomeProgettoPrecedente;
  bool SalvataggioAnnullato = false;
  std::string NomeFileImportazione;
  Vettore<std::string> ProgettiRecenti;
  int16_t PianoGrafica2D = 1;
  int16_t PianoGrafica3D = 1;
  // Imports (exchange/): the DXF input scale (every coordinate read is divided by it), outlines
  // that are not rectangles made rectangles, the mode of a program started only to convert a
  // drawing for another program (Files/Dxf.txt at start-up), and imported walls and foundations
  // keeping their numbers (the project window's check item, ticked at start-up).
  int16_t ScalaDxfIngresso = 1;
  bool DxfTrasformaRettangolari = true;
  bool ModalitaConversioneDxf = false;
  bool NumerazioneInvariata = true;
  // Set by the layers above the model: the import of a DXF or YZV file into the template just
  // loaded (true when something was imported; false with CodiceMessaggio 0 when the user
  // cancelled), the analysis's check matrix, and a floor's default check drawing.
  std::function<bool(Sessione&, std::string& estensione)> ImportaDaFile;
  std::function<void(Sessione&)> InizializzaMatriceVerifiche;
  std::function<void(Sessione&, int16_t& piano, int16_t& tipo)> ImpostaTipoDisegnoPiano;
  // The reinforced-concrete program started last by the export (exchange/).
  std::shared_ptr<ProcessoAvviato> ProcessoDlv;
  // The section checker's export of a floor's sections, called by the seismic analysis after the
  // passes that give them; nothing is exported until the exchange layer sets it.
  std::function<void(Sessione&, int16_t piano)> EsportaSezioniQTR;

  // Calculation report (report/): the report's name without folder and extension (the next
  // prompt's default), the last report started and the one the report window opens; the print
  // options were confirmed; the tab the print-options window opens on; the File menu's switches
  // "Ripeti Stampa" and "Mostra Relazione di Calcolo".
  std::string NomeFileRelazione;
  std::string UltimaRelazione;
  std::string NomeRelazione;
  bool StampaConfermata = false;
  int16_t SchedaStampaCorrente = 0;
  bool RipetiStampa = false;
  bool MostraRelazione = false;

  // The desktop program's windows (model/finestre.h): place and open flag by window number, the
  // work area, the window a navigator command is meant for, a keyboard command left for the
  // window being opened, the floor of the slabs window. The screen uses small fonts.
  Vettore<StatoFinestra> StatiFinestre = Vettore<StatoFinestra>(kNumFinestre);
  AreaFinestre Area;
  int16_t FinestraComando = 0;
  std::string ComandoDifferito;
  int16_t PianoSolai = 1;
  bool CaratteriPiccoli = true;

  // Values every start of the program begins with: the wall selection criteria, the last DXF and
  // BMP files written, the slide-show interval, the tabs the parameter windows open on, how
  // safety coefficients are shown, the bearing-panel dialog, the check-up's switches, the unit
  // system, the seven masonry improvement options of the walls window, the current column of each
  // data grid and the navigator's font size.
  Vettore0<bool> CriteriSelezione = Vettore0<bool>(24);
  // The mode of the last confirmed selection: "Con almeno una delle proprietà selezionate".
  bool SelezioneConAlmenoUna = true;
  std::string UltimoFileDxf;
  std::string UltimoFileBmp;
  int16_t IntervalloSequenza = 3;
  // The project the image gallery shows (empty until the gallery opens).
  std::string ProgettoGalleria;
  int16_t SchedaParametriCorrente = 0;
  int16_t SchedaDisegnoCorrente = 0;
  int16_t ModalitaCoeffSicurezza = 1;
  int16_t TipoSezionePannello = 1;
  bool CoeffCorrettiviRichiesti = true;
  Vettore<float> DatiPannello = Vettore<float>::Di({5, 5, 100, 100, 80, 300, 900});
  bool ProseguiAnalisi = true;
  bool EvidenziaAnomalieAngoli = false;
  bool EvidenziaAnomalieAllineamenti = false;
  bool EvidenziaAnomalieStrisce = false;
  bool SistemaMisuraSI = false;
  bool OpzioneMaltaBuona = false;
  bool OpzioneGiuntiSottili = false;
  bool OpzioneRicorsi = false;
  bool OpzioneConnessione = false;
  bool OpzioneNucleoScadente = false;
  bool OpzioneIniezioni = false;
  bool OpzioneIntonacoArmato = false;
  int16_t ColonnaPiani = 1;
  int16_t ColonnaPareti = 1;
  int16_t ColonnaFondazioni = 1;
  int16_t ColonnaSolai = 1;
  int16_t DimensioneCaratteriNavigatore = 10;

 private:
  Sessione(const Sessione&) = default;

  ServiziUI* ui_;
  OsservatoreProgramma nessunOsservatore_;
  OsservatoreProgramma* osservatore_ = &nessunOsservatore_;
};

}  // namespace rasolt
