#include "model/progetto_carica.h"

#include <sys/utsname.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>

#include "model/allineamenti_calcolo.h"
#include "model/archivio_risultati.h"
#include "model/annulla.h"
#include "model/comando_comune.h"
#include "model/messaggi.h"
#include "model/parametri_calcolo.h"
#include "model/progetto_conversione.h"
#include "model/progetto_formato.h"
#include "model/progetto_lettura.h"
#include "model/progetto_scrittura.h"
#include "model/progetto_versioni.h"
#include "model/residui.h"
#include "model/sessione.h"
#include "model/valori.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/servizi_ui.h"

namespace rasolt {

namespace {

constexpr int16_t kFileDanneggiato = -158;
constexpr int16_t kTestoErrore = -1016;
constexpr int16_t kCaricamentoFallito = -998;

// Any failure of the loader's own steps: the system error is shown, and -998 stays behind.
void MostraErroreCaricamento(Sessione& s, const ErroreRunTime& e) {
  MostraErroreRunTime(s, e);
  s.CodiceMessaggio = kCaricamentoFallito;
}

// A file larger than any project is refused before it is read, with its size and the limit.
bool RifiutaFileTroppoGrande(Sessione& s) {
  const std::string percorso = PercorsoFileProgetto(s);
  std::error_code ec;
  const std::uintmax_t dimensione = std::filesystem::file_size(percorso, ec);
  if (ec || dimensione <= kDimensioneMassimaProgetto) return false;
  constexpr std::uintmax_t kMB = 1u << 20;
  s.TestoMessaggio = "Il file " + percorso + Cr + "(" + std::to_string((dimensione + kMB - 1) / kMB) +
                     " MB) è troppo grande per essere un progetto di Rasolt:" + Cr +
                     "un file di progetto non supera i " + std::to_string(kDimensioneMassimaProgetto / kMB) +
                     " MB. Il file non è stato letto.";
  s.CodiceMessaggio = kTestoErrore;
  MostraMessaggio(s);
  s.CodiceMessaggio = kCaricamentoFallito;
  return true;
}

}  // namespace

bool CaricaProgetto(Sessione& s) {
  s.CodiceMessaggio = 0;
  if (!ProgettoAnonimo(s)) CancellaResiduiProgetto(s.PercorsoProgetti, s.NomeProgetto);
  try {
    if (RifiutaFileTroppoGrande(s)) return false;
    LeggiVersioneProgetto(s);
    if (s.VersioneFile == kVersioneIllegibile)
      s.CodiceMessaggio = kFileDanneggiato;
    else if (s.VersioneFile > kVersioneStrutturaVecchia)
      LeggiProgetto(s, PercorsoProgettoSenzaEstensione(s));
    else
      ConvertiProgettoVecchio(s);
    if (s.CodiceMessaggio != 0) {
      MostraMessaggio(s, false);
      return false;
    }
    LeggiParametriCalcolo(s, 0);
    // Only a file read whole is an older version: its results go now, not before.
    AvvisaVersionePrecedente(s);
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
    MostraErroreCaricamento(s, e);
  } catch (const std::exception&) {
    MostraErroreCaricamento(s, ErroreRunTime(ErrMemoria));
  }
  return false;
}

bool ArchiviaProgetto(Sessione& s) {
  ServiziUI& ui = s.UI();
  ui.Clessidra(true);
  if (!s.EspertoInCorso)
    ui.BarraDiStato("Archiviazione file Rasolt in corso. ", Colore::Nero, Colore::GialloChiaro, false);
  if (!ProgettoAnonimo(s)) EliminaFileRisultati(s, s.NomeProgetto);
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

void SalvaDopoModifiche(Sessione& s) {
  RisultatiNonValidi(s);
  if (s.AnnullaAttivo) SalvaProgettoRecuperabile(s);
  ArchiviaProgetto(s);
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
