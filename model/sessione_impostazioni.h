#pragma once
// The session's part that belongs to the installation and the user's settings rather than to the
// open project: folders, Impostaz.txt, the catalogues read from Files, the recent projects and
// the switches every start of the program begins with.
#include <cstdint>
#include <memory>
#include <string>

#include "model/record.h"
#include "platform/cartelle.h"
#include "platform/vettore.h"

namespace rasolt {

class TabellaAcciai;

struct ImpostazioniSessione {
  void ImpostaCartelle(const Cartelle& c);

  // Folders: PercorsoProgramma without a final separator, the others with one.
  std::string PercorsoProgramma;
  std::string PercorsoProgetti;
  std::string PercorsoOutput;
  std::string PercorsoServizio;
  std::string PercorsoFiles;
  std::string PercorsoManuali;

  // Settings of Impostaz.txt (model/impostazioni.h): undo depth (-1 unlimited), icon menus,
  // menu style 0..3, quick start, the technical-support address named by the archive's notice.
  int16_t MaxSalvataggiAnnulla = -1;
  bool MenuGrafici = true;
  int32_t StileMenu = 0;
  bool AvvioRapido = false;
  std::string IndirizzoAssistenza;
  // The most workers the expert search runs its trials on (0: one per processor).
  int16_t LavoratoriEsperto = 0;
  // The recent projects, most recent first, at most four.
  Vettore<std::string> ProgettiRecenti;

  // The FRP catalogue; parameter 30 is a row of it.
  Vettore<ProdottoFRP> ProdottiFRP;
  // The steel-section table, read from Files on first use (model/acciai.h).
  std::shared_ptr<const TabellaAcciai> Acciai;

  // The analysis menu's switches "pause per visualizzazione fasi di analisi", "non mostrare
  // messaggi intermedi" (no data check-up before a static run) and "automaticamente dopo
  // l'elaborazione" (the processing report after a run).
  bool PausaFasi = false;
  bool NonMostrareMessaggi = false;
  bool RapportoAutomatico = true;
  // Undo and redo enabled (the data windows' "Attiva Annulla/Ripristina"); on at start-up.
  bool AnnullaAttivo = true;
  // The walls window's option "H calc automatica": a refresh from the polygon sets HCalcolo.
  bool HCalcoloAutomatica = false;
  // The File menu's switches "Ripeti Stampa" and "Mostra Relazione di Calcolo".
  bool RipetiStampa = false;
  bool MostraRelazione = false;

  // Imports (exchange/): the DXF input scale (every coordinate read is divided by it), outlines
  // that are not rectangles made rectangles, the mode of a program started only to convert a
  // drawing for another program (Files/Dxf.txt at start-up), and imported walls and foundations
  // keeping their numbers (the project window's check item, ticked at start-up).
  int16_t ScalaDxfIngresso = 1;
  bool DxfTrasformaRettangolari = true;
  bool ModalitaConversioneDxf = false;
  bool NumerazioneInvariata = true;

  // Values every start of the program begins with: the last DXF and BMP files written, how safety
  // coefficients are shown, the check-up's switches (its option to correct anomalies itself), the
  // unit system.
  std::string UltimoFileDxf;
  std::string UltimoFileBmp;
  int16_t ModalitaCoeffSicurezza = 1;
  bool ProseguiAnalisi = true;
  bool EvidenziaAnomalieAngoli = false;
  bool EvidenziaAnomalieAllineamenti = false;
  bool EvidenziaAnomalieStrisce = false;
  bool CorreggiAnomalieAuto = false;
  bool SistemaMisuraSI = false;
};

}  // namespace rasolt
