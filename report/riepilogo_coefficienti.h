#pragma once
// The coefficient summary Output/<project>/Ccompl.rtf ("Riepilogo Coefficienti 'C'"): per masonry
// floor, the seismic coefficient C of each in-plane check that applies, for both directions and
// both load combinations; the values equal to the building's minimum of their check are
// highlighted, green when they reach C,calc, red otherwise.
#include <string>

namespace rasolt {

class Sessione;

inline constexpr const char* kFileRiepilogoCoefficienti = "Ccompl.rtf";

// Writes the summary; true when it was written whole. A missing output folder shows message
// -278, any other error its own message; the file on disk is then left as it was, so no partial
// summary is ever shown as complete.
bool ScriviRiepilogoCoefficienti(Sessione& s);

// The processing report's in-plane summary button: nothing while the seismic results are out of
// date; otherwise the summary is written and shown in the text window titled "Azioni Sismiche
// Complanari" (as its printed text).
void MostraRiepilogoCoefficienti(Sessione& s);

}  // namespace rasolt
