#include "shell/posizioni_finestre.h"

#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "shell/disposizione.h"

namespace rasolt {

namespace {

// Twenty short lines; anything larger is not ours.
constexpr std::size_t kLimiteFile = 64u << 10;

std::string Percorso(const ImpostazioniSessione& s) { return s.PercorsoFiles + kFilePosizioniFinestre; }

void PosizioniStandard(Sessione& s) {
  for (int i = 1; i <= kNumFinestre; ++i) ImpostaPosizioneStandard(s, i);
}

// A stored place is taken only where it lies inside the work area; a negative size or start
// (only a damaged file holds one) is never taken.
bool Entra(int32_t inizio, int32_t misura, float area) {
  return inizio >= 0 && misura >= 0 && area >= static_cast<double>(misura) + inizio;
}

}  // namespace

void LeggiPosizioniFinestre(Sessione& s) {
  PosizioniStandard(s);
  if (!EsisteFile(Percorso(s))) return;
  const AreaFinestre& a = s.Finestre().Area;
  try {
    LettoreTesto f = LettoreTesto::DaFile(Percorso(s), kLimiteFile);
    s.Finestre().StatiFinestre(FinNavigatore).Aperta = f.LeggiFlag();
    const float larghezza = f.LeggiSingolo();
    const float altezza = f.LeggiSingolo();
    if (larghezza != a.LarghezzaInternaPrincipale || altezza != a.AltezzaInternaPrincipale) return;
    // The places are read whole before any is taken, so a file cut short changes nothing.
    Vettore<StatoFinestra> letti = s.Finestre().StatiFinestre;
    for (int i = 1; i <= kNumFinestre; ++i) {
      f.LeggiIntero();  // the window number: the lines stand in order
      const int32_t l = f.LeggiLungo(), h = f.LeggiLungo(), sopra = f.LeggiLungo(), sinistra = f.LeggiLungo();
      StatoFinestra& voce = letti(i);
      if (Entra(sinistra, l, a.LarghezzaAreaLavoro)) {
        voce.Larghezza = l;
        voce.Sinistra = sinistra;
      }
      if (Entra(sopra, h, a.AltezzaAreaLavoro)) {
        voce.Altezza = h;
        voce.Sopra = sopra;
      }
    }
    s.Finestre().StatiFinestre = letti;
  } catch (const ErroreRunTime&) {
    // A damaged file: the standard places stay.
  }
}

void ScriviPosizioniFinestre(Sessione& s) {
  ScrittoreTesto f(Percorso(s));
  f.Voci({s.Finestre().StatiFinestre(FinNavigatore).Aperta});
  f.Voci({s.Finestre().Area.LarghezzaInternaPrincipale, s.Finestre().Area.AltezzaInternaPrincipale});
  for (int i = 1; i <= kNumFinestre; ++i) {
    const StatoFinestra& v = s.Finestre().StatiFinestre(i);
    f.Voci({static_cast<int16_t>(i), v.Larghezza, v.Altezza, v.Sopra, v.Sinistra});
  }
  f.Chiudi();
}

}  // namespace rasolt
