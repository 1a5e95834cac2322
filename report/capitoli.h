#pragma once
// The chapters of the calculation report, numbered as their print options 0..46: the caption
// of each chapter's box (shown in the progress frame while it is written) and its writer.
// Chapters 0, 4, 10 and 23 head the groups of the print-option tabs, 3 and 38 are switches,
// 16 and 27 do not exist; they have no writer. Chapters 1 and 2 (the comment and the standards)
// are written by the driver itself.
#include <array>
#include <string>

namespace rasolt {

struct ProgettoSessione;
class RelazioneRtf;

inline constexpr int kNumCapitoli = 47;  // OpzioniStampa(0..46)
inline constexpr int kCapitoloCommento = 1;
inline constexpr int kCapitoloNormativa = 2;
inline constexpr int kStampaDescrizioni = 3;  // "Descrizione metodi": descriptions before chapters 5..46
inline constexpr int kStampaRidotta = 38;     // "Stampa ridotta": no displacement appendix after 35, 36

// Writes one chapter into the open report; the chapter's selector is bound in the table.
using ScrittoreCapitolo = void (*)(RelazioneRtf&);

// The writer of each chapter; a chapter whose writer is not available yet has none.
using TabellaCapitoli = std::array<ScrittoreCapitolo, kNumCapitoli>;
const TabellaCapitoli& ScrittoriCapitoli();

// The caption of box n as the print options show it (the long caption of 44, the heads, empty
// for 16 and 27).
std::string DidascaliaCasella(int n);
// The caption the driver shows while chapter n is written: chapters 45 and 46 are preceded by
// "C.a. / Acciaio: " in a building of reinforced-concrete panels, else by "Muratura Armata: ".
std::string DidascaliaCapitolo(const ProgettoSessione& s, int n);

// Chapters that write text into the report (not the heads 0, 4, 10, 23, nor the switches 3 and
// 38, nor 16 and 27).
bool CapitoloConTesto(int n);
// Boxes of the print options: every number 0..46 but 16 and 27.
bool CasellaEsiste(int n);

}  // namespace rasolt
