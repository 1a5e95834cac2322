/*
 * Brings a project from disk into the session, saves it back, and describes the running system.
 * Loading picks the reader or the converter by the file's version; either one hands back the state
 * it replaced, and that state is kept until the last step that can fail has passed. The parameter
 * file and the alignments are then worked out on the new model, and the flags, the undo snapshot
 * and the windows follow once the load has succeeded. Saving removes outdated result files before
 * it writes the project.
 */
#include "model/progetto_carica.h"

#include <sys/utsname.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <new>
#include <optional>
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

constexpr int16_t kCaricamentoFallito = -998;

// Any failure of the loader's own steps: the system error is shown, and -998 stays behind.
void MostraErroreCaricamento(Sessione& s, const ErroreRunTime& e) {
  // The code is set after the message, so that the caller finds -998 whatever the display left in
  // CodiceMessaggio.
  MostraErroreRunTime(s, e);
  s.CodiceMessaggio = kCaricamentoFallito;
}

// A file larger than any project is refused before it is read, with its size and the limit.
bool RifiutaFileTroppoGrande(Sessione& s) {
  const std::string percorso = PercorsoFileProgetto(s);
  std::error_code ec;
  const std::uintmax_t dimensione = std::filesystem::file_size(percorso, ec);
  // A size that cannot be read is not refused here: the file goes on to the reading steps, which
  // meet the actual error.
  if (ec || dimensione <= kDimensioneMassimaProgetto) return false;
  constexpr std::uintmax_t kMB = 1u << 20;
  // The size is rounded up to whole MB: 3 MB and one byte shows as 4, so a file just over a
  // whole-MB limit does not show the limit's own figure.
  s.TestoMessaggio = "Il file " + percorso + Cr + "(" + std::to_string((dimensione + kMB - 1) / kMB) +
                     " MB) è troppo grande per essere un progetto di Rasolt:" + Cr +
                     "un file di progetto non supera i " + std::to_string(kDimensioneMassimaProgetto / kMB) +
                     " MB. Il file non è stato letto.";
  // The text is shown under the generic error code, which then gives way to the code of a failed
  // load.
  s.CodiceMessaggio = kCodiceTestoErrore;
  MostraMessaggio(s);
  s.CodiceMessaggio = kCaricamentoFallito;
  return true;
}

}  // namespace

bool CaricaProgetto(Sessione& s) {
  s.CodiceMessaggio = 0;
  if (!ProgettoAnonimo(s)) CancellaResiduiProgetto(s.PercorsoProgetti, s.NomeProgetto);
  std::optional<StatoProgetto> precedente;
  std::string percorso;
  // A failure after the project read was put in place puts the previous one back.
  const auto ripristina = [&] {
    // Until a reader has returned a state there is nothing to swap back, and calling this is
    // harmless.
    if (precedente) ScambiaStato(s, *precedente);
  };
  try {
    if (RifiutaFileTroppoGrande(s)) return false;
    percorso = PercorsoFileProgetto(s);
    LeggiVersioneProgetto(s);
    if (s.VersioneFile == kVersioneIllegibile) {
      s.TestoMessaggio = percorso + Cr + "riga 1: il file è vuoto o la sua prima riga non è quella di un progetto";
      s.CodiceMessaggio = kCodiceFileDanneggiato;
    } else if (s.VersioneFile > kVersioneStrutturaVecchia) {
      precedente = LeggiProgettoSenzaAggiornare(s, PercorsoProgettoSenzaEstensione(s));
    } else {
      precedente = ConvertiProgettoVecchio(s);
    }
    // An empty result means the project was not put in place; the message prepared by the branch
    // above is shown and no restore is needed.
    if (!precedente) {
      MostraMessaggio(s, false);
      return false;
    }
    // Reads the working Pc.txt, which for an old layout the conversion has just written; it
    // therefore has to come after the branches above.
    LeggiParametriCalcolo(s, 0);
    ElaboraAllineamenti(s.modello);
  } catch (const ErroreIndice& e) {
    ripristina();
    ErroreInattesoLettura(s, percorso, "caricamento", e);
    MostraMessaggio(s, false);
    return false;
  } catch (const ErroreRunTime& e) {
    ripristina();
    MostraErroreCaricamento(s, e);
    return false;
  } catch (const std::bad_alloc&) {
    ripristina();
    MostraErroreCaricamento(s, ErroreRunTime(ErrMemoria).NelFile(percorso, 0));
    return false;
  } catch (const std::exception& e) {
    // Not an error of the file: a fault of the program, shown and logged; the project in
    // memory stays the previous one, so that nothing is saved under the name just tried.
    ripristina();
    ErroreInattesoLettura(s, percorso, "caricamento", e);
    MostraMessaggio(s, false);
    return false;
  }
  // Loaded: only an older version's notice and the flags remain, then the windows learn of it.
  AvvisaVersionePrecedente(s);
  s.ProgettoModificato = false;
  const bool anonimo = ProgettoAnonimo(s);
  const std::string base = s.PercorsoProgetti + s.NomeProgetto;
  // An unnamed project has no result files of its own, so its three flags are raised without
  // looking at the disk.
  s.RisultatiStaticaNonValidi = anonimo || !EsisteFile(base + ".ast");
  s.RisultatiSismicaNonValidi = anonimo || !EsisteFile(base + ".asm");
  s.RisultatiEspertoNonValidi = anonimo || !EsisteFile(base + ".ase");
  // Undo starts again from the project just loaded: the position goes back to 0 before the first
  // snapshot is taken.
  s.PosizioneAnnulla = 0;
  SalvaProgettoRecuperabile(s);
  AggiornaDopoLettura(s);
  OsservatoreProgramma& o = s.Osservatore();
  o.AggiornaPulsanteAnalisi();
  o.AggiornaBarreStrumenti();
  o.AggiornaNavigatore();
  o.CalcolaPuntoDiVista();
  return true;
}

bool ArchiviaProgetto(Sessione& s) {
  ServiziUI& ui = s.UI();
  ui.Clessidra(true);
  if (!s.EspertoInCorso)
    ui.BarraDiStato("Archiviazione file Rasolt in corso. ", Colore::Nero, Colore::GialloChiaro, false);
  if (!ProgettoAnonimo(s)) EliminaFileRisultati(s, s.NomeProgetto);
  const bool scritto = ScriviProgetto(s);
  s.Osservatore().AggiornaTitoloProgramma();
  // The busy pointer and the status bar are reset on this path too, with no announcement.
  if (!scritto) {
    ui.Clessidra(false);
    ui.BarraDiStato("", Colore::Nero, Colore::GrigioChiaro, false);
    return false;
  }
  // During an expert run the save ends here, with no picture and no closing text, and the busy
  // pointer stays on.
  if (s.EspertoInCorso) return true;
  // The result is not looked at: with no drawing window open there is no picture, and the save
  // still counts as done.
  s.Osservatore().SalvaImmagineDisegno(s.PercorsoProgetti + s.NomeProgetto + ".bmp");
  ui.Clessidra(false);
  ui.BarraDiStato("E' stato archiviato il file " + s.PercorsoProgetti + s.NomeProgetto + ".rsl", Colore::Nero,
                  Colore::VerdeChiaro, false);
  AttendiSecondi(ui, 1);
  ui.BarraDiStato("", Colore::Nero, Colore::GrigioChiaro, false);
  return true;
}

void SalvaDopoModifiche(Sessione& s) {
  // The flags must be raised before the save, since ArchiviaProgetto deletes the result files they
  // call out of date.
  RisultatiNonValidi(s);
  if (s.AnnullaAttivo) SalvaProgettoRecuperabile(s);
  ArchiviaProgetto(s);
}

bool LeggiVersioneWindows(ProgettoSessione& s) {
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
