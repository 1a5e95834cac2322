#include "model/progetto_carica.h"

#include <sys/utsname.h>

#include <exception>
#include <string>

#include "model/allineamenti_calcolo.h"
#include "model/annulla.h"
#include "model/messaggi.h"
#include "model/parametri_calcolo.h"
#include "model/progetto_conversione.h"
#include "model/progetto_formato.h"
#include "model/progetto_lettura.h"
#include "model/progetto_scrittura.h"
#include "model/progetto_versioni.h"
#include "model/sessione.h"
#include "model/valori.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/servizi_ui.h"

namespace rasolt {

namespace {

// Any failure of the loader's own steps: the system error is shown, and -998 stays behind.
void MostraErroreCaricamento(Sessione& s, int numero, const std::string& descrizione) {
  s.CodiceMessaggio = static_cast<int16_t>(numero);
  s.TestoMessaggio = descrizione;
  MostraMessaggio(s);
  s.CodiceMessaggio = -998;
}

}  // namespace

bool CaricaProgetto(Sessione& s) {
  s.CodiceMessaggio = 0;
  try {
    LeggiVersioneProgetto(s);
    if (s.VersioneFile > kVersioneStrutturaVecchia)
      LeggiProgetto(s, PercorsoProgettoSenzaEstensione(s));
    else
      ConvertiProgettoVecchio(s);
    if (s.CodiceMessaggio != 0) {
      MostraMessaggio(s, false);
      return false;
    }
    LeggiParametriCalcolo(s, 0);
    s.ProgettoModificato = false;
    const bool anonimo = ProgettoAnonimo(s);
    const std::string base = s.PercorsoProgetti + s.NomeProgetto;
    s.RisultatiStaticaNonValidi = anonimo || !EsisteFile(base + ".ast");
    s.RisultatiSismicaNonValidi = anonimo || !EsisteFile(base + ".asm");
    s.RisultatiEspertoNonValidi = anonimo || !EsisteFile(base + ".ase");
    OsservatoreProgramma& o = s.Osservatore();
    o.AggiornaPulsanteAnalisi();
    ElaboraAllineamenti(s.modello);
    s.PosizioneAnnulla = 0;
    SalvaProgettoRecuperabile(s);
    o.AggiornaBarreStrumenti();
    o.AggiornaNavigatore();
    o.CalcolaPuntoDiVista();
    return true;
  } catch (const ErroreRunTime& e) {
    MostraErroreCaricamento(s, e.Numero(), e.Descrizione());
  } catch (const std::exception& e) {
    MostraErroreCaricamento(s, ErrMemoria, e.what());
  }
  return false;
}

bool ArchiviaProgetto(Sessione& s) {
  ServiziUI& ui = s.UI();
  ui.Clessidra(true);
  if (!s.EspertoInCorso)
    ui.BarraDiStato("Archiviazione file Rasolt in corso. ", Colore::Nero, Colore::GialloChiaro, false);
  const bool scritto = ScriviProgetto(s);
  s.Osservatore().AggiornaTitoloProgramma();
  if (!scritto) {
    ui.Clessidra(false);
    ui.BarraDiStato("", Colore::Nero, Colore::GrigioChiaro, false);
    return false;
  }
  if (s.EspertoInCorso) return true;
  s.Osservatore().SalvaImmagineDisegno(s.PercorsoProgetti + s.NomeProgetto + ".bmp");
  ui.Clessidra(false);
  ui.BarraDiStato("E' stato archiviato il file " + s.PercorsoProgetti + s.NomeProgetto + ".rsl", Colore::Nero,
                  Colore::VerdeChiaro, false);
  AttendiSecondi(ui, 1);
  ui.BarraDiStato("", Colore::Nero, Colore::GrigioChiaro, false);
  return true;
}

bool LeggiVersioneWindows(Sessione& s) {
  struct utsname u {};
  if (::uname(&u) != 0) return false;
  InfoSistema& os = s.DatiSistemaOperativo;
  os.SistemaOperativo = u.sysname;
  os.Versione = u.release;
  os.ServicePack = u.version;
  os.ModalitaEsecuzione = "modalità normale";
  return true;
}

}  // namespace rasolt
