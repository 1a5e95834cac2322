#pragma once
// The export of the building as an equivalent frame to the reinforced-concrete program: the
// options dialog, the driver that builds the model and writes one file per frame, and the
// project window's two commands (2D plane frames, 3D space frame).
#include <functional>
#include <string>
#include <vector>

#include "platform/vettore.h"

namespace rasolt {

struct ImpostazioniSessione;

class Sessione;
class TelaioDLV;
class AvanzamentoModello;

inline constexpr int16_t kProgettoSenzaNome = -168;
inline constexpr int16_t kNotaTelaiPiani = -350;
inline constexpr int16_t kEsportazioneInterrotta = -351;
inline constexpr int16_t kProgrammaDlvAssente = -353;
inline constexpr int16_t kAvvisoSezioneNonRettangolare = -354;
inline constexpr int16_t kAvvisoMaterialiNonDM2008 = -355;
inline constexpr int16_t kAvvisoAltezzaMedia = -356;

inline constexpr const char* kTitoloEsportazioneDlv = " Esportazione verso Dalvin ";
inline constexpr const char* kTitoloRapportoDlv = "Rapporto di Esportazione verso Dalvin";

// The options dialog as its window holds it: boxes 1, 3-7 and 9-11 (ticked or not), the node
// distance in mm; Confermata when closed with OK.
struct SchedaEsportazione {
  bool Esportazione2D = false;
  Vettore<bool> Caselle = Vettore<bool>(11);
  float Distanza = 10;
  bool Confermata = false;
};
// The options window (desktop: the dialog; batch: one answer of changes).
using FinestraEsportazione = std::function<void(Sessione&, SchedaEsportazione&)>;

// The distance box's value as its window keeps it: digits only, at most five, 1..1000.
float LimitaDistanzaUnificazione(float distanza);

// Shows the options for a 2D or 3D export; on OK each option becomes minus its box, the
// distance the box's, and a change marks the project modified. True when confirmed.
bool ImpostaParametriEsportazione(Sessione& s, bool esportazione2D, const FinestraEsportazione& finestra);

struct EsitoEsportazioneDLV {
  bool Annullata = false;   // stopped at the long-walls question: nothing written
  // Ended by an error: message -351 for the data, or the system error naming the file or folder
  // that could not be written and the cause.
  bool Interrotta = false;
  // The base name of the first file written (the other program opens it), empty when none.
  std::string NomeProgettoEsportato;
  std::vector<std::string> FileScritti;
};

// The export itself: 2D one file per alignment taking part, 3D one file. Every wall is as it was
// afterwards, whatever the ending.
EsitoEsportazioneDLV EseguiEsportazioneDLV(Sessione& s, bool esportazione2D);

// The project window's "Esportazione verso Dalvin: &2D (Telai piani)" (F4) and ">   &3D (Telaio
// spaziale)" (Shift+F4): options, checks, export, then the other program is started (or, when it
// is not installed, a notice names the folder and the files written).
void EsportazioneVersoDalvin(Sessione& s, bool esportazione2D, const FinestraEsportazione& finestra);

// The DXF-conversion mode's export of the project just imported (EseguiConversioneDxf's
// callback): the space frame, true only when its file was written.
bool EsportazioneConversioneDxf(Sessione& s);

// The warning of `codice` from the message catalogue appended to the export report.
void LeggiAvvisoEsportazione(ImpostazioniSessione& s, int16_t codice, std::string& rapporto);

// The walls prepared for the model: option 9's unified positions, each wall's alignment, angle
// and offset, option 7's walls moved onto their alignment lines (the caller restores them).
void PreparaPareteDLV(TelaioDLV& t);

// The stages of the model, for tests and benchmarks: everything but the questions, the files and
// the restore. Throws ErroreRunTime where the export would stop with -351.
void CostruisciModelloDLV(TelaioDLV& t, AvanzamentoModello& avanzamento);

}  // namespace rasolt
