#pragma once
// The settings file Impostaz.txt and the three files of standard values of the installation:
// ParamCal.txt (calculation parameters), ParamStp.txt (print options), ParamDis.txt (drawing
// options), all in the Files folder.

namespace rasolt {

class Sessione;
struct ImpostazioniSessione;

inline constexpr const char* kFileImpostazioni = "Impostaz.txt";
inline constexpr const char* kFileParametriCalcolo = "ParamCal.txt";
inline constexpr const char* kFileParametriStampa = "ParamStp.txt";
inline constexpr const char* kFileParametriDisegno = "ParamDis.txt";

// Reads Impostaz.txt into MaxSalvataggiAnnulla, MenuGrafici, StileMenu, AvvioRapido, the
// installation's technical-support address IndirizzoAssistenza and LavoratoriEsperto (optional
// lines after the fourth, label and value, told apart by the label). A missing file gives -1,
// on, 0, off, no address and 0 workers; a file of three lines leaves quick start off. A damaged
// file is taken as a missing one, so that the program still starts.
void LeggiImpostazioni(ImpostazioniSessione& sessione);
// Writes the four settings (the two flags as 1 or 0), the support address when one is set and
// the expert search's workers when limited, over Impostaz.txt, replacing it only when complete. Raises ErroreRunTime 75 or 76 when the file
// cannot be written.
void ScriviImpostazioni(ImpostazioniSessione& sessione);

// The readers of the standard values raise the ErroreRunTime of a missing, short or garbled
// file to the calling command and then leave the session as it was.

// ParamCal.txt into ParametriCalcolo and OpzioniCalcolo; clears NomeStatoAttuale and sets
// C,rif and C,calc to 0.07 and K to 0.28.
void LeggiParametriCalcoloPredefiniti(Sessione& sessione);
// ParamStp.txt into OpzioniStampa.
void LeggiParametriStampa(Sessione& sessione);
// ParamDis.txt into the drawing options (a grid step of 0 stays 0), then brings the result and
// display toolbars in step.
void LeggiParametriDisegno(Sessione& sessione);

}  // namespace rasolt
