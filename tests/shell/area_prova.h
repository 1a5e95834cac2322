#pragma once
// The work area the layout tests start from: 19200 × 10000 twips, no bars, every window at its
// standard place.
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "shell/disposizione.h"

namespace rasolt::test {

inline void AreaDiProva(Sessione& s) {
  s.Finestre().Area.LarghezzaInternaPrincipale = 19200;
  s.Finestre().Area.AltezzaInternaPrincipale = 10000;
  CalcolaAreaFinestre(s, false, {}, {});
  for (int i = 1; i <= kNumFinestre; ++i) ImpostaPosizioneStandard(s, i);
}

}  // namespace rasolt::test
