#include "model/comando_salva.h"

#include <filesystem>
#include <utility>

#include "model/annulla.h"
#include "model/archivio_risultati.h"
#include "model/comando_apri.h"
#include "model/comando_comune.h"
#include "model/formattazione.h"
#include "model/messaggi.h"
#include "model/progetti_recenti.h"
#include "model/progetto_carica.h"
#include "model/progetto_formato.h"
#include "model/sessione.h"
#include "model/valori.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/servizi_ui.h"
#include "platform/testo.h"

namespace rasolt {

namespace {

namespace fs = std::filesystem;

constexpr int16_t kNomeRiservato = -156;
constexpr int16_t kFuoriCartella = -153;
constexpr int16_t kErroreSalvataggio = -155;
constexpr int16_t kComandoNonEseguito = -1048;
constexpr int16_t kInformazione = -1064;
constexpr int16_t kTestoErrore = -1016;
// What the longest file the program makes from a project's name adds to it: "<name>.rsl" is
// written through its temporary "<name>.rsl.~tmp".
constexpr std::size_t kCodaNomePiuLunga = 9;

std::string PercorsoProgetto(const Sessione& s) { return s.PercorsoProgetti + s.NomeProgetto + ".rsl"; }

std::string ScegliFileSalvataggio(Sessione& s) {
  RichiestaFile r;
  r.salva = true;
  r.titolo = "Salva con nome";
  r.cartellaIniziale = SenzaSeparatoreFinale(s.PercorsoProgetti);
  r.filtro = "Progetti Rasolt (*.rsl)|*.rsl";
  if (!ProgettoAnonimo(s)) r.nomeFile = s.NomeProgetto + ".rsl";
  return s.UI().ScegliFile(r);
}

// A project name that the program keeps for itself: the unnamed project, the undo snapshots
// ("$" and a number, written into the working folder) and the expert system's working copy.
bool NomeRiservato(const std::string& nome) {
  return Maiuscolo(nome).find("ANONIMO") != std::string::npos || (!nome.empty() && nome.front() == '$') ||
         UgualiSenzaMaiuscole(nome, kNomeEsperto);
}

// The file lies directly in the projects folder in use.
bool NellaCartellaProgetti(const ImpostazioniSessione& s, const fs::path& percorso) {
  const fs::path cartella = fs::path(SenzaSeparatoreFinale(s.PercorsoProgetti)).lexically_normal();
  return percorso.lexically_normal().parent_path() == cartella;
}

// The project name of a chosen file: the file name without the text after its last ".", with
// the characters a name may not hold replaced.
std::string NomeDaFile(const fs::path& percorso) {
  std::string nome = percorso.filename().string();
  const std::size_t punto = nome.rfind('.');
  if (punto != std::string::npos) nome.erase(punto);
  CorreggiNomeFile(nome);
  return nome;
}

// The result bundles and the picture follow the project to its new name. A file the previous
// name lacks is removed from the new one, so that an older project of that name never lends its
// results; a bundle that cannot be copied leaves its results out of date.
void CopiaFileRisultati(Sessione& s, const std::string& precedente) {
  struct Copia {
    const char* estensione;
    bool* nonValidi;
  };
  const Copia copie[] = {{".ast", &s.RisultatiStaticaNonValidi},
                         {".asm", &s.RisultatiSismicaNonValidi},
                         {".ase", &s.RisultatiEspertoNonValidi},
                         {".bmp", nullptr}};
  for (const Copia& c : copie) {
    const std::string da = s.PercorsoProgetti + precedente + c.estensione;
    const std::string a = s.PercorsoProgetti + s.NomeProgetto + c.estensione;
    if (EsisteFile(da) && CopiaFile(da, a)) continue;
    CancellaFile(a);
    if (c.nonValidi) *c.nonValidi = true;
  }
}

// Steps 9 to 11 for a new name: false when the project file could not be written.
bool SalvaConNuovoNome(Sessione& s, const std::string& precedente) {
  ServiziUI& ui = s.UI();
  const std::string pcPrecedente = s.PercorsoServizio + precedente + "/Pc.txt";
  if (EsisteFile(pcPrecedente)) {
    try {
      CreaCartella(s.PercorsoServizio + s.NomeProgetto);
    } catch (const ErroreRunTime&) {
      // A working folder that cannot be made only loses the parameter copy: the project file
      // carries the parameters all the same.
    }
    CopiaFile(pcPrecedente, s.PercorsoServizio + s.NomeProgetto + "/Pc.txt");
  }
  ui.Clessidra(true);
  StatoInCorso(s, "Archiviazione file Rasolt in corso. ");
  // The results of a project the new name replaces go before its file is written: they never
  // stand beside this project's file. The previous name's follow once it is written.
  for (const char* estensione : {".ast", ".asm", ".ase"}) CancellaFile(s.PercorsoProgetti + s.NomeProgetto + estensione);
  if (!ScriviSenzaRichiamo(s)) {
    CancellaCartellaServizio(s, s.NomeProgetto);
    ui.Clessidra(false);
    return false;
  }
  // The previous working folder goes only once the project lives under its new name.
  CancellaCartellaServizio(s, precedente);
  s.Osservatore().AggiornaTitoloProgramma();
  AggiornaRecentFileList(s);
  CopiaFileRisultati(s, precedente);
  EstraiFileRisultati(s);
  ui.Clessidra(false);
  StatoEseguito(s, "E' stato archiviato il file " + PercorsoProgetto(s));
  AttendiSecondi(ui, 1);
  StatoVuoto(s);
  return true;
}

// A name too long for the projects folder's file system is said as such, before anything is
// written; true when it was.
bool RifiutaNomeTroppoLungo(Sessione& s, const std::string& nome) {
  const std::size_t massimo = LunghezzaMassimaNome(SenzaSeparatoreFinale(s.PercorsoProgetti)) - kCodaNomePiuLunga;
  if (nome.size() <= massimo) return false;
  s.TestoMessaggio = "Il nome scelto per il progetto è troppo lungo (" + std::to_string(nome.size()) +
                     " caratteri):" + Cr + "la cartella dei progetti ammette nomi di al massimo " +
                     std::to_string(massimo) + " caratteri." + Cr + "Scegliere un nome più breve.";
  MostraCodice(s, kTestoErrore);
  return true;
}

}  // namespace

std::string TestoModifica(const Sessione& s) {
  const std::string nome = s.NomeProgetto;
  std::string t = std::string(" Sono state effettuate modifiche ") + Cr + " nel progetto corrente denominato: " + nome + ".";
  if (EsisteFile(s.PercorsoProgetti + nome + ".ast") && EsisteFile(s.PercorsoProgetti + nome + ".asm")) {
    if (!s.RisultatiStaticaNonValidi && !s.RisultatiSismicaNonValidi)
      t += std::string(1, Cr) + " Queste modifiche NON comportano necessità di ricalcolo: pertanto, " + Cr +
           " se il progetto non verrà salvato, saranno comunque conservati ";
    else
      t += std::string(1, Cr) + " Queste modifiche comportano necessità di ricalcolo: pertanto, " + Cr +
           " se il progetto verrà salvato, saranno automaticamente cancellati ";
    t += std::string(1, Cr) + " i files di elaborazione statica ( " + nome + ".ast ) e sismica ( " + nome + ".asm )" +
         Cr + " posti in " + s.PercorsoProgetti;
  }
  t += std::string(1, Cr) + Cr + " Si desidera salvare il progetto modificato? ";
  return t;
}

bool SalvataggioFile(Sessione& s) {
  if (ProgettoAnonimo(s)) {
    SalvataggioConNome(s);
    return !s.SalvataggioAnnullato && !s.ProgettoModificato;
  }
  return ArchiviaProgetto(s);
}

void SalvataggioConNome(Sessione& s) {
  ServiziUI& ui = s.UI();
  for (;;) {
    const std::string precedente = s.NomeProgetto;
    s.CodiceMessaggio = 0;
    s.NomeProgettoPrecedente = precedente;
    s.SalvataggioAnnullato = false;

    // The unnamed project has no file of its own: choosing its name is refused below.
    const bool anonimo = ProgettoAnonimo(s);
    std::string risposta = ScegliFileSalvataggio(s);
    if (!anonimo && !risposta.empty() && UgualiSenzaMaiuscole(risposta, PercorsoProgetto(s))) {
      ArchiviaProgetto(s);
      return;
    }
    if (risposta.empty()) {
      s.SalvataggioAnnullato = true;
      return;
    }
    if (Maiuscolo(risposta).find(".RSL") == std::string::npos) risposta += ".rsl";
    if (!anonimo &&
        (UgualiSenzaMaiuscole(risposta, PercorsoProgetto(s)) || UgualiSenzaMaiuscole(risposta, s.NomeProgetto + ".rsl"))) {
      s.SalvataggioAnnullato = true;
      return;
    }
    s.Osservatore().AggiornaFinestre();

    const fs::path scelto(risposta);
    const std::string nome = NomeDaFile(scelto);
    int16_t codice = 0;
    if (NomeRiservato(nome)) codice = kNomeRiservato;
    if (!NellaCartellaProgetti(s, scelto) || !NomeSemplice(nome)) codice = kFuoriCartella;
    if (codice != 0) {
      MostraCodice(s, codice);
      continue;
    }
    if (RifiutaNomeTroppoLungo(s, nome)) continue;

    const std::string percorso = s.PercorsoProgetti + nome + ".rsl";
    if (EsisteFile(percorso)) {
      const std::string domanda = percorso + " esiste già." + Cr + "Sostituirlo ?";
      if (ui.Messaggio(domanda, Stile::SiNo + Stile::Esclamativo, "Salva con nome") != RispSi) continue;
    }

    s.NomeProgetto = nome;
    s.CodiceMessaggio = kErroreSalvataggio;
    bool scritto = false;
    try {
      EliminaFileRisultati(s, precedente);
      if (nome != precedente)
        scritto = SalvaConNuovoNome(s, precedente);
      else
        scritto = ArchiviaProgetto(s);
      if (scritto) {
        ReInizializza(s);
        s.Osservatore().TipoEdificio();
        s.CodiceMessaggio = 0;
        return;
      }
    } catch (const ErroreRunTime&) {
      ui.Clessidra(false);
    }
    // The project in memory is never given up for a failed save: it keeps the name its file
    // was last written under.
    if (!scritto) s.NomeProgetto = precedente;
    s.SalvataggioAnnullato = true;
    MostraCodice(s, kErroreSalvataggio);
    StatoInCorso(s, "Errore nel salvataggio del file");
    return;
  }
}

void CollegaSalvataggioConNome(Sessione& s) {
  s.SalvataggioConNome = [](Sessione& x) { SalvataggioConNome(x); };
}

void ImpostaProgettoAvvio(Sessione& s) {
  const std::string cartellaAvvio = s.PercorsoProgramma + "/Progetti";
  if (s.PercorsoProgetti != cartellaAvvio + "/") {
    s.TestoMessaggio = std::string("Comando non eseguito: ") + Cr +
                       "è possibile impostare il progetto corrente come Progetto di Avvio" + Cr +
                       "solo se il file è presente nella directory: " + cartellaAvvio;
    s.CodiceMessaggio = kComandoNonEseguito;
    // The text names the installation's Progetti folder, which the message routine would
    // otherwise show as the project folder in use.
    const std::string inUso = std::exchange(s.PercorsoProgetti, cartellaAvvio + "/");
    MostraMessaggio(s);
    s.PercorsoProgetti = inUso;
    return;
  }
  const std::string file = s.PercorsoFiles + kFileProgettoAvvio;
  try {
    if (ProgettoAnonimo(s)) {
      CancellaFile(file);
      if (EsisteFile(file)) throw ErroreRunTime(ErrAccessoPercorso, file);
    } else {
      ScrittoreTesto f(file);
      f.Riga(s.NomeProgetto);
      f.Chiudi();
    }
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s, e);
    return;
  }
  s.TestoMessaggio = "Il progetto " + s.NomeProgetto + Cr + "è stato impostato come Progetto di Avvio";
  s.CodiceMessaggio = kInformazione;
  MostraMessaggio(s);
}

EsitoModifiche ChiediSalvataggioModifiche(Sessione& s, std::string_view titolo) {
  if (!s.ProgettoModificato) return EsitoModifiche::Prosegui;
  const Risposta r = s.UI().Messaggio(TestoModifica(s), Stile::SiNoAnnulla + Stile::Esclamativo, titolo);
  if (r == RispAnnulla) return EsitoModifiche::Interrompi;
  if (r != RispSi) return EsitoModifiche::Prosegui;
  if (ProgettoAnonimo(s)) {
    SalvataggioConNome(s);
    if (s.SalvataggioAnnullato) return EsitoModifiche::Interrompi;
  }
  SalvataggioFile(s);
  // A project whose changes could not be written is not replaced.
  return s.ProgettoModificato ? EsitoModifiche::Interrompi : EsitoModifiche::ProseguiDopoSalvataggio;
}

}  // namespace rasolt
