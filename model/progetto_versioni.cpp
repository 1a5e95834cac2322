/*
 * Finds the version of a project file from its first two lines at most, and announces files of
 * earlier versions. LeggiVersioneProgetto builds the path, reads the head and leaves the number
 * found by VersioneDaRiga in VersioneFile. AvvisaVersionePrecedente relies on that field, so the
 * probe has to come first.
 */
#include "model/progetto_versioni.h"

#include "model/messaggi.h"
#include "model/progetto_formato.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/file_testo.h"
#include "platform/servizi_ui.h"

namespace rasolt {

namespace {

constexpr const char* kEstensioniRisultati[] = {".ast", ".asm", ".ase"};

std::string TestoVersionePrecedente() {
  return std::string(" Il file in corso di lettura appartiene ad una Versione precedente di Rasolt. ") + Cr +
         " L'analisi strutturale deve essere rieseguita. " + Cr +
         " Le operazioni di archiviazione aggiorneranno il file " + Cr + " alla Versione corrente. ";
}

}  // namespace

int32_t VersioneDaRiga(std::string_view riga) {
  if (riga.find(kTitoloCommento) != std::string_view::npos) return kVersioneStrutturaVecchia;
  std::size_t inizio = riga.size();
  while (inizio > 0 && riga[inizio - 1] >= '0' && riga[inizio - 1] <= '9') --inizio;
  const std::string_view cifre = riga.substr(inizio);
  // Nine digits at most keep the sum below within int32_t: 999999999 fits, while ten digits could
  // pass 2147483647.
  if (cifre.empty() || cifre.size() > 9) return 0;
  int32_t versione = 0;
  for (char c : cifre) versione = versione * 10 + (c - '0');
  return versione;
}

std::string PercorsoProgettoSenzaEstensione(const Sessione& s) {
  ControllaNomeProgetto(s);
  if (ProgettoAnonimo(s)) return s.PercorsoFiles + (s.modello.Edificio.Nuovo ? "Def-New" : "Def-Old");
  return s.PercorsoProgetti + s.NomeProgetto;
}

std::string PercorsoFileProgetto(const Sessione& s) { return PercorsoProgettoSenzaEstensione(s) + ".rsl"; }

void LeggiVersioneProgetto(Sessione& s) {
  LettoreTesto f = LettoreTesto::DaFile(PercorsoFileProgetto(s), kDimensioneMassimaProgetto);
  int32_t versione = kVersioneIllegibile;
  if (!f.FineFile()) {
    std::string riga = f.LeggiRiga();
    const bool datata = riga.find(kEtichettaDataArchiviazione) != std::string::npos;
    // A file that ends after the date line gives an empty line here, hence 0 from VersioneDaRiga
    // rather than a read past the end.
    if (datata) riga = f.FineFile() ? std::string() : f.LeggiRiga();
    versione = VersioneDaRiga(riga);
    // The oldest layout has no date line and may put one line of its own before "COMMENTO".
    if (versione < kVersioneStrutturaVecchia) {
      // The order of the tests matters: the second line is consumed only when the first was no
      // date line and the file goes on. A first line ending in 12 thus gives 300 when COMMENTO
      // follows, and 0 with any other second line.
      const bool commento = !datata && !f.FineFile() && f.LeggiRiga().find(kTitoloCommento) != std::string::npos;
      versione = commento ? kVersioneStrutturaVecchia : kVersioneIllegibile;
    }
  }
  s.VersioneFile = versione;
}

void AvvisaVersionePrecedente(Sessione& s) {
  if (s.VersioneFile >= kVersioneAttuale) return;
  s.TestoMessaggio = TestoVersionePrecedente();
  s.CodiceMessaggio = -1048;
  MostraMessaggio(s);
  for (const char* estensione : kEstensioniRisultati) CancellaFile(s.PercorsoProgetti + s.NomeProgetto + estensione);
}

}  // namespace rasolt
