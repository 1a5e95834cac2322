/*
 * Gives the project commands their shared steps on one session: sizing the check arrays, writing
 * the project, marking results out of date and setting the status bar. CambiaProgetto orders them
 * for an edit: snapshot first, then the flags, then the redraw.
 */
#include "model/comando_comune.h"

#include <algorithm>
#include <utility>

#include "model/annulla.h"
#include "model/progetto_scrittura.h"
#include "model/sessione.h"
#include "platform/servizi_ui.h"

namespace rasolt {

// The size test keeps a lone "/" from becoming empty: "/a//" gives "/a".
std::string SenzaSeparatoreFinale(std::string percorso) {
  while (percorso.size() > 1 && percorso.back() == '/') percorso.pop_back();
  return percorso;
}

void RicostruisciMatriceVerifiche(Sessione& s) {
  if (s.InizializzaMatriceVerifiche) {
    s.InizializzaMatriceVerifiche(s);
    return;
  }
  const int n = std::max<int>(s.modello.NumPiani(), 0);
  s.VerificheAttive.Ridimensiona(n);
  for (auto& riga : s.VerificheAttive) riga.Ridimensiona(kNumVerifiche);
  s.VerificheEseguite.Ridimensiona(kNumVerifiche);
  s.CoefficientiMinimi.Ridimensiona(kNumVerifiche);
  // Pointers, since a braced list of the arrays themselves would hold const copies, not the
  // session's own.
  for (auto* t : {&s.CoeffXComb1, &s.CoeffYComb1, &s.CoeffXComb2, &s.CoeffYComb2}) {
    t->Ridimensiona(n);
    for (auto& riga : *t) riga.Ridimensiona(kNumVerifiche);
  }
}

bool ScriviSenzaRichiamo(Sessione& s) {
  // Emptied while the writer runs, then put back whether it returns true or false.
  auto richiamo = std::exchange(s.SalvataggioConNome, nullptr);
  const bool scritto = ScriviProgetto(s);
  s.SalvataggioConNome = std::move(richiamo);
  return scritto;
}

void RisultatiNonValidi(Sessione& s) {
  s.RisultatiStaticaNonValidi = true;
  s.RisultatiSismicaNonValidi = true;
  s.RisultatiEspertoNonValidi = true;
  s.Osservatore().AggiornaPulsanteAnalisi();
}

void CambiaProgetto(Sessione& s, bool ridisegna, bool comandiUndo) {
  // Must precede the flag changes below, so the snapshot step still sees the session's earlier
  // flags.
  if (s.AnnullaAttivo && !comandiUndo) SalvaProgettoRecuperabile(s);
  // An undo or redo has set the modified flag itself, by the state it reloaded.
  if (!comandiUndo) s.ProgettoModificato = true;
  RisultatiNonValidi(s);
  if (ridisegna) s.Osservatore().AggiornaDisegni();
}

void StatoInCorso(Sessione& s, std::string_view testo) {
  s.UI().BarraDiStato(testo, Colore::Nero, Colore::GialloChiaro, false);
}

void StatoEseguito(Sessione& s, std::string_view testo) {
  s.UI().BarraDiStato(testo, Colore::Nero, Colore::VerdeChiaro, false);
}

// SalvaConNuovoNome calls this one second after its done message.
void StatoVuoto(Sessione& s) { s.UI().BarraDiStato("", Colore::Nero, Colore::GrigioChiaro, false); }

}  // namespace rasolt
