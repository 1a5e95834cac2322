#include "editors/walls/cambia.h"

#include "model/allineamenti_calcolo.h"
#include "model/annulla.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"

namespace rasolt {

void Cambia(Sessione& s, const PoliticaCambia& p, bool comandiUndo, bool daRicalcolare,
            const std::function<void()>& ridisegna) {
  if (p.Istantanea && s.AnnullaAttivo && !comandiUndo) SalvaProgettoRecuperabile(s);
  // An undo or redo has set the modified flag itself, by the state it reloaded.
  if (p.Modificato && !comandiUndo) s.ProgettoModificato = true;
  if (p.Allineamenti) ElaboraAllineamenti(s.modello);
  if (p.Risultati == R::Sempre || (p.Risultati == R::SeRicalcolo && daRicalcolare)) {
    s.RisultatiStaticaNonValidi = true;
    s.RisultatiSismicaNonValidi = true;
    s.RisultatiEspertoNonValidi = true;
  }
  if (p.PulsanteAnalisi) s.Osservatore().AggiornaPulsanteAnalisi();
  // The floors window shows wall counts: it rebuilds its grid (and shows its to-refresh icon).
  if (p.FinestraPiani) s.Finestre().GrigliaPianiValida = false;
  if (p.TipoEdificio) s.Osservatore().TipoEdificio();
  if (p.Ridisegno && ridisegna) ridisegna();
}

}  // namespace rasolt
