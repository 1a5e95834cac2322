/*
 * Supplies two batch commands that save the open project as a compressed archive and restore one
 * picked through the session's file request. Both leave the real work to the project archive
 * functions. Only the restore has a step of its own: it asks for the archive first and does
 * nothing when the answer is empty.
 */
#include "app/comandi.h"

#include "model/archivio_progetto.h"
#include "model/sessione.h"
#include "platform/servizi_ui.h"

namespace rasolt {

namespace {

// The archive to restore, chosen as the open dialog would: an empty answer cancels.
std::string ScegliArchivio(Sessione& s) {
  RichiestaFile r;
  r.titolo = "Ripristina progetto compresso";
  r.cartellaIniziale = s.PercorsoProgetti;
  r.filtro = "Progetti compressi (*.z01)|*.z01";
  return s.UI().ScegliFile(r);
}

}  // namespace

std::vector<ComandoBatch> ComandiArchivio() {
  return {
      {"archivia-compresso", "salva il progetto aperto in formato compresso (.z01) nella cartella dei progetti",
       [](Sessione& s) { SalvaProgettoCompresso(s); }},
      {"ripristina-compresso", "ripristina nella cartella dei progetti il progetto di un file compresso (.z01) scelto",
       [](Sessione& s) {
         const std::string archivio = ScegliArchivio(s);
         if (archivio.empty()) return;
         std::string progetto;
         RipristinaArchivio(s, archivio, progetto);
       }},
  };
}

}  // namespace rasolt
