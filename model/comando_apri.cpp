/*
 * Runs the open command: the dialog, the recent list, a reopening and the expert's return all pass
 * through Apertura. It notes the previous project and its folder, has PreparaFileScelto check a
 * file picked in the dialog, and lets Apri clear the old working files and call ApriFile. ApriFile
 * turns a foreign file into a .rsl first, then loads the project, its archived results and the
 * window state. PercorsoProgetti and NomeProgetto in the session name the target of each step, so
 * they must be set before it, and RiapriPrecedente puts the old ones back after a failure.
 */
#include "model/comando_apri.h"

#include <filesystem>
#include <utility>

#include "model/allineamenti_calcolo.h"
#include "model/annulla.h"
#include "model/archivio_progetto.h"
#include "model/archivio_risultati.h"
#include "model/classificazione_piani.h"
#include "model/comando_comune.h"
#include "model/comando_salva.h"
#include "model/messaggi.h"
#include "model/parametri_calcolo.h"
#include "model/progetti_recenti.h"
#include "model/progetto_carica.h"
#include "model/progetto_formato.h"
#include "model/riepiloghi_risultati.h"
#include "model/sessione.h"
#include "model/valori.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/servizi_ui.h"
#include "platform/testo.h"

namespace rasolt {

namespace {

namespace fs = std::filesystem;

constexpr int16_t kFuoriCartelle = -150;
constexpr int16_t kTipoNonRiconosciuto = -151;
constexpr int16_t kRecenteMancante = -159;
constexpr int16_t kProgettoGiaPresente = -164;
constexpr int16_t kRisultatiDanneggiati = -262;
constexpr int16_t kTestoAvviso = -1048;
constexpr const char* kTitoloApri = " Apri File ";
// Beyond this plan size (m) a drawing was most likely drawn in centimetres.
constexpr float kDimensioneSospetta = 200;

// The route into Apertura. The two dialog values differ only in the order of the file filter,
// Diretto takes the name passed in, and Esperto keeps the session's name and skips the save
// question.
enum class Ingresso { Dialogo, DialogoDxf, Diretto, Esperto };

// The kinds of file the open dialog lists, the drawings first when the DXF input asks for them.
std::string ScegliFileApertura(Sessione& s, bool disegni) {
  RichiestaFile r;
  r.titolo = "Apri";
  r.cartellaIniziale = SenzaSeparatoreFinale(s.PercorsoProgetti);
  const std::string progetti = "Progetti Rasolt (*.rsl)|*.rsl|Progetti compressi (*.z01)|*.z01";
  const std::string dxf = "Disegni DXF (*.dxf)|*.dxf";
  r.filtro = (disegni ? dxf + "|" + progetti : progetti + "|" + dxf) + "|File dati YZV (*.yzv)|*.yzv";
  return s.UI().ScegliFile(r);
}

// Divides every length of the walls and foundations by 100 (areas by 10,000).
template <class Elemento>
void ScalaElemento(Elemento& e) {
  e.Lx /= 100;
  e.Ly /= 100;
  e.Xg /= 100;
  e.Yg /= 100;
  for (Punto& v : e.Vertici) {
    v.X /= 100;
    v.Y /= 100;
  }
  e.Perimetro /= 100;
  e.Area /= 10000;
}

// A drawing imported in metres that was drawn in centimetres shows a huge plan: the user may
// scale it down.
void ControllaScalaDisegno(Sessione& s) {
  Modello& m = s.modello;
  CalcolaDimensioniPiano(m, 0);
  // One side beyond the limit is enough: a plan of 1250 by 90 raises the question and becomes 12.5
  // by 0.9 if the user accepts.
  if (m.Edificio.DimensioneX <= kDimensioneSospetta && m.Edificio.DimensioneY <= kDimensioneSospetta) return;
  const std::string domanda = std::string(" Sono state rilevate dimensioni in pianta molto grandi. ") + Cr +
                              " E' possibile che sia stata eseguita l'importazione in metri " + Cr +
                              " di un disegno originariamente elaborato in centimetri. " + Cr +
                              " Scalare del fattore 100 tutte le misure? ";
  if (s.UI().Messaggio(domanda, Stile::SiNo + Stile::Esclamativo, " Rasolt - Attenzione! ") != RispSi) return;
  for (Parete& p : m.Pareti) ScalaElemento(p);
  for (Fondazione& f : m.Fondazioni) ScalaElemento(f);
  // Alignments and plan sizes are worked out again only after all walls and foundations are
  // scaled, so that they follow the new measures.
  if (m.NumAllineamenti() > 0) ElaboraAllineamenti(m);
  CalcolaDimensioniPiano(m, 0);
}

// Step 2 of loading: the foreign file read into the new-project template and written at once
// as <name>.rsl. False when the import failed or was cancelled.
bool Importa(Sessione& s, std::string& estensione) {
  // The drawing's name is parked here because NomeProgetto must name the template while
  // CaricaProgetto reads it.
  s.NomeFileImportazione = s.NomeProgetto;
  s.NomeProgetto = NomeAnonimo;
  if (!CaricaProgetto(s)) return false;
  // The importer is a hook that may be unset, so it is tested before the call.
  if (!s.ImportaDaFile) {
    s.TestoMessaggio = "L'input da file " + estensione + " non è disponibile in questa versione del programma.";
    MostraCodice(s, kTestoAvviso);
    return false;
  }
  const bool importato = s.ImportaDaFile(s, estensione);
  // A message code left by the importer counts as failure whatever it returned. ApriFile clears
  // the code beforehand, so an older message cannot stop the import here.
  if (s.CodiceMessaggio != 0) return false;
  const std::string base = s.PercorsoProgetti + s.NomeFileImportazione;
  // A cancelled import never replaces the project that already bears the drawing's name.
  if (!importato && EsisteFile(base + ".rsl")) return false;
  // From here the session names the new project, and the file is written under the drawing's name.
  // An import that returned false also gets here when no .rsl of that name exists.
  s.NomeProgetto = s.NomeFileImportazione;
  if (!ScriviParametriCalcolo(s)) return false;
  LeggiParametriCalcolo(s, 0);
  // The results of a project the import replaces go before the new file is written: they never
  // stand beside it.
  for (const char* estensioneRisultati : {".ast", ".asm", ".ase"}) CancellaFile(base + estensioneRisultati);
  return ScriviSenzaRichiamo(s);
}

}  // namespace

// Step 5 of loading.
void LeggiRisultatiArchiviati(Sessione& s) {
  // The bundles are split into group files first; the summaries below are read only for those
  // reported as unpacked.
  const EsitoEstrazione estratti = EstraiFileRisultati(s);
  RicostruisciMatriceVerifiche(s);
  bool danneggiati = false;
  // Each summary has its own try block, so a damaged static one does not keep the seismic one from
  // being read. Both failures share the single message at the end.
  try {
    if (estratti.statica) LeggiRiepilogoStatica(s);
  } catch (const ErroreRunTime&) {
    s.RisultatiStaticaNonValidi = true;
    danneggiati = true;
  }
  try {
    if (estratti.sismica) LeggiRiepilogoSismica(s);
  } catch (const ErroreRunTime&) {
    s.RisultatiSismicaNonValidi = true;
    danneggiati = true;
  }
  if (danneggiati) MostraCodice(s, kRisultatiDanneggiati);
}

namespace {

// Steps 7 to 9 of the command for the file chosen in the dialog: its kind, its folder, then
// the archive's restore or the question before an import replaces a project. False when the
// command must fall back to the previous project (the message already shown).
bool PreparaFileScelto(Sessione& s, const std::string& risposta, std::string& estensione) {
  const std::string nomeFile = fs::path(risposta).filename().string();
  const std::size_t punto = nomeFile.rfind('.');
  // "Casa.DXF" gives "dxf"; a name without a dot gives an empty extension, which the next test
  // refuses.
  estensione = punto == std::string::npos ? std::string() : Minuscolo(nomeFile.substr(punto + 1));
  if (estensione != "rsl" && estensione != "z01" && estensione != "dxf" && estensione != "yzv") {
    MostraCodice(s, kTipoNonRiconosciuto);
    return false;
  }
  std::string sottocartella, file;
  // A dot at position 0 as the last one, as in ".rsl", would leave an empty project name, so it is
  // refused like a foreign folder.
  if (!CartellaProgettoAmmessa(s, risposta, sottocartella, file) || file.rfind('.') == 0) {
    MostraCodice(s, kFuoriCartelle);
    return false;
  }
  // The session points to the chosen file from here on. Every later false therefore needs
  // RiapriPrecedente to restore the folder and name.
  s.PercorsoProgetti = s.PercorsoProgramma + "/" + sottocartella + "/";
  s.NomeProgetto = file.substr(0, file.rfind('.'));
  const bool esiste = EsisteFile(s.PercorsoProgetti + s.NomeProgetto + ".rsl");

  if (estensione == "z01") {
    if (esiste) {
      MostraCodice(s, kProgettoGiaPresente);
      return false;
    }
    // ApriZip sets NomeProgetto to the project held in the archive, which can differ from the
    // archive's own name.
    if (!ApriZip(s)) return false;
    // The project file is now on disk, so ApriFile must load it as a project and not send it to
    // the importer.
    estensione = "rsl";
  } else if (estensione != "rsl" && esiste) {
    s.UI().Segnale();
    const std::string domanda = " Il progetto " + s.NomeProgetto + " è già presente in " + s.PercorsoProgetti + Cr +
                                " nel formato .rsl archiviato da Rasolt. " + Cr + " Eseguendo l'input da " +
                                estensione + ", si reinizializzano tutti i dati. " + Cr + Cr +
                                " Si desidera procedere con l'esecuzione dell'input da DXF ? ";
    if (s.UI().Messaggio(domanda, Stile::SiNo + Stile::Stop, "ATTENZIONE") != RispSi) {
      // Answering no is not an error, so no message code is left; false still makes the caller
      // reopen the previous project.
      s.CodiceMessaggio = 0;
      return false;
    }
  }
  return true;
}

// Steps 10 and 11: the previous project's working files go, the file is loaded and the project
// enters the recent list. False when loading failed.
bool Apri(Sessione& s, std::string& estensione, bool salvato) {
  if (salvato) EliminaFileRisultati(s, s.NomeProgettoPrecedente);
  CancellaCartellaServizio(s, s.NomeProgettoPrecedente);
  if (!ApriFile(s, estensione)) {
    // The code is cleared so that the failure does not carry over into the reopening that follows.
    s.CodiceMessaggio = 0;
    return false;
  }
  AggiornaRecentFileList(s);
  s.UI().Clessidra(false);
  s.CodiceMessaggio = 0;
  StatoVuoto(s);
  s.Osservatore().MostraCommento(s.modello.CommentoProgetto);
  s.Osservatore().TipoEdificio();
  return true;
}

// Turns a run-time error into its message and false, so that RiapriPrecedente can go on to its
// next fallback instead of leaving by an exception.
bool ApriSenzaEccezioni(Sessione& s, std::string& estensione, bool salvato) {
  try {
    return Apri(s, estensione, salvato);
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s, e);
    return false;
  }
}

// Step 14: the previous project is opened again, from the folder it came from; when it cannot
// be read either, the new-project template takes its place. The status bar keeps the failure.
void RiapriPrecedente(Sessione& s, const std::string& cartellaPrecedente) {
  s.UI().Clessidra(false);
  s.CodiceMessaggio = 0;
  StatoInCorso(s, "Errore nell'apertura del file");
  s.PercorsoProgetti = cartellaPrecedente;
  s.NomeProgetto = s.NomeProgettoPrecedente;
  std::string estensione = "rsl";
  // The false for salvato keeps Apri from deleting any result bundle while falling back.
  if (!ApriSenzaEccezioni(s, estensione, false)) {
    s.NomeProgetto = NomeAnonimo;
    // Apri takes the extension by reference, so it is set again before the second attempt.
    estensione = "rsl";
    // The result is ignored because the template is the last fallback.
    ApriSenzaEccezioni(s, estensione, false);
  }
  s.UI().Clessidra(false);
  // A successful Apri empties the status bar, so the failure text has to be written again.
  StatoInCorso(s, "Errore nell'apertura del file");
}

void Apertura(Sessione& s, Ingresso ingresso, const std::string& nomeDiretto) {
  bool salvato = false;
  if (ingresso == Ingresso::Esperto) {
    s.NomeProgettoPrecedente = kNomeEsperto;
  } else {
    const EsitoModifiche esito = ChiediSalvataggioModifiche(s, kTitoloApri);
    // Nothing has been changed yet, so the command can end without reopening anything.
    if (esito == EsitoModifiche::Interrompi) return;
    // Only a save made at this question lets Apri delete out-of-date bundles; going on without
    // saving leaves them on disk.
    salvato = esito == EsitoModifiche::ProseguiDopoSalvataggio;
    s.NomeProgettoPrecedente = s.NomeProgetto;
    s.Osservatore().AggiornaFinestre();
  }
  // Taken before PreparaFileScelto can change PercorsoProgetti; the fallback needs the old folder.
  const std::string cartellaPrecedente = s.PercorsoProgetti;
  std::string estensione = "rsl";
  bool riuscito = false;
  try {
    if (ingresso == Ingresso::Dialogo || ingresso == Ingresso::DialogoDxf) {
      std::string risposta = ScegliFileApertura(s, ingresso == Ingresso::DialogoDxf);
      // No file was chosen and the session still names the open project, so there is nothing to
      // fall back from.
      if (risposta.empty()) return;
      // A name typed without an extension is taken as a project: "casa" becomes "casa.rsl".
      if (fs::path(risposta).filename().string().find('.') == std::string::npos) risposta += ".rsl";
      // Choosing the project already open, by full path or bare name and in any letter case, ends
      // the command with the project left as it is.
      if (UgualiSenzaMaiuscole(risposta, s.PercorsoProgetti + s.NomeProgetto + ".rsl") ||
          UgualiSenzaMaiuscole(risposta, s.NomeProgetto + ".rsl"))
        return;
      s.UI().Clessidra(true);
      s.Osservatore().AggiornaFinestre();
      // The order matters: Apri removes the previous project's working files, so it runs only once
      // the chosen file has been accepted.
      riuscito = PreparaFileScelto(s, risposta, estensione) && Apri(s, estensione, salvato);
    } else {
      if (ingresso == Ingresso::Diretto) s.NomeProgetto = nomeDiretto;
      riuscito = Apri(s, estensione, salvato);
    }
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s, e);
    riuscito = false;
  }
  // Reached by a false result and by a caught error alike; the early returns above skip it.
  if (!riuscito) RiapriPrecedente(s, cartellaPrecedente);
}

}  // namespace

bool CartellaProgettoAmmessa(const ImpostazioniSessione& s, const std::string& percorso, std::string& sottocartella,
                             std::string& file) {
  // Normalising resolves "." and ".." in the text before the folders are compared, so a path
  // cannot step out of the allowed folders that way. The parent must equal one of them exactly, so
  // a file in a deeper subfolder is refused.
  const fs::path p = fs::path(percorso).lexically_normal();
  if (!p.is_absolute() || !NomeSemplice(p.filename().string())) return false;
  const fs::path cartella = p.parent_path();
  const fs::path radice = fs::path(SenzaSeparatoreFinale(s.PercorsoProgramma)).lexically_normal();
  for (const char* nome : kCartelleProgetti) {
    if (cartella == radice / nome) {
      sottocartella = nome;
      file = p.filename().string();
      return true;
    }
  }
  return false;
}

void AperturaFile(Sessione& s) { Apertura(s, Ingresso::Dialogo, {}); }

void InputDaFileDxf(Sessione& s) { Apertura(s, Ingresso::DialogoDxf, {}); }

void RiapriProgettoCorrente(Sessione& s) {
  // Cleared before Apertura, so the project counts as unmodified when the save question is reached
  // and is read again from disk.
  s.ProgettoModificato = false;
  Apertura(s, Ingresso::Diretto, s.NomeProgetto);
}

void ApriProgettoRecente(Sessione& s, int indice) {
  if (indice < 1 || indice > s.ProgettiRecenti.Conteggio()) return;
  // The name is copied because PortaInCimaRecente reorders the list, after which the index may
  // stand for another project.
  const std::string nome = s.ProgettiRecenti(indice);
  // The recent list gives only names, so the file is looked for in the projects folder now in use.
  if (!NomeSemplice(nome) || !EsisteFile(s.PercorsoProgetti + nome + ".rsl")) {
    MostraCodice(s, kRecenteMancante);
    return;
  }
  PortaInCimaRecente(s, indice);
  Apertura(s, Ingresso::Diretto, nome);
}

void RiapriProgettoEsperto(Sessione& s) { Apertura(s, Ingresso::Esperto, {}); }

// An import first writes its own .rsl, and from CaricaProgetto on both kinds of file follow the
// same path. False means that the import or the load failed, and the caller then falls back.
bool ApriFile(Sessione& s, std::string& estensione) {
  OsservatoreProgramma& o = s.Osservatore();
  const bool progetto = estensione == "rsl";
  if (progetto)
    StatoInCorso(s, "Apertura file " + s.PercorsoProgetti + s.NomeProgetto + " in corso.");
  else
    StatoInCorso(s, "Lettura dati da file " + estensione + " e trasformazione in file Rasolt in corso. ");
  s.CodiceMessaggio = 0;
  if (!progetto && !Importa(s, estensione)) return false;

  // The windows are closed only after a successful import, so a cancelled one has not touched
  // them.
  o.ChiudiFinestre();
  if (!CaricaProgetto(s)) return false;
  // Scaling changes the model in memory only; the .rsl written by the import keeps the old
  // measures, and ProgettoModificato, set below, marks the difference.
  if (estensione == "dxf") ControllaScalaDisegno(s);

  o.MostraCommento(s.modello.CommentoProgetto);
  o.TipoEdificio();
  o.AggiornaTitoloProgramma();
  // Must follow CaricaProgetto, because the bundles are split by the loaded floors, slabs and
  // foundations.
  LeggiRisultatiArchiviati(s);

  AzzeraFinestreProgetto(s);
  o.AggiornaDisegni();

  if (!progetto) {
    StatoEseguito(s, "E' stato letto da " + estensione + " e trasformato in Rasolt il file " + s.NomeProgetto);
    s.ProgettoModificato = true;
    // A freshly imported project has no computed results yet, so all three kinds are marked out of
    // date.
    s.RisultatiStaticaNonValidi = true;
    s.RisultatiSismicaNonValidi = true;
    s.RisultatiEspertoNonValidi = true;
  } else if (!ProgettoAnonimo(s)) {
    // The template loaded in place of a project that could not be opened is no opened file.
    StatoEseguito(s, "E' stato aperto il file " + s.PercorsoProgetti + s.NomeProgetto + ".rsl");
  }
  AttendiSecondi(s.UI(), 1);
  return true;
}

void AzzeraFinestreProgetto(Sessione& s) {
  ReInizializza(s);
  s.Osservatore().AzzeraStatoVista();
  s.Osservatore().RisistemaChild();
  // ReInizializza has already used the old floor numbers to settle the drawing types; only then do
  // both windows go to floor 1.
  s.PianoGrafica2D = 1;
  s.PianoGrafica3D = 1;
}

// Fits the floor and drawing type of both windows to the loaded project and to the result bundles
// found beside it. The floor is settled first, because leaving floor 0 can change the type that
// the bundle rules then test.
void ReInizializza(Sessione& s) {
  const std::string base = s.PercorsoProgetti + s.NomeProgetto;
  const bool statica = EsisteFile(base + ".ast");
  const bool sismica = EsisteFile(base + ".asm");
  const int16_t numPiani = s.modello.Edificio.NumPiani;
  // Pointers into the session let one loop apply the same rules to both windows and write the
  // results straight back.
  const std::pair<int16_t*, int16_t*> finestre[] = {{&s.PianoGrafica2D, &s.Disegno.TipoDisegno2D},
                                                    {&s.PianoGrafica3D, &s.Disegno.TipoDisegno3D}};
  for (const auto& [piano, tipo] : finestre) {
    if (*piano == 0) {
      *piano = 1;
      // Some types change when the window leaves floor 0: 42 becomes 41 and 87 becomes 40. Types
      // not listed stay as they are.
      switch (*tipo) {
        case 3: *tipo = 1; break;
        case 42: *tipo = 41; break;
        case 44: *tipo = 43; break;
        case 87: *tipo = 40; break;
        case 11:
          if (s.ImpostaTipoDisegnoPiano) s.ImpostaTipoDisegnoPiano(s, *piano, *tipo);
          break;
        default: break;
      }
    }
    // A window left on floor 5 goes to floor 1 when the new project has only 3 floors.
    if (*piano > numPiani) *piano = 1;
    // With both bundles the type stays. With only the static one, 11 becomes 3 and 12 to 37 become
    // 1. Without the static one, even if the seismic one exists, only 38 to 44 stay; 3 and 11
    // become 42 and the rest 41. A window on floor 0 with type 3 has already become 1 above, so it
    // ends at 41 and not 42.
    if (statica && !sismica) {
      if (*tipo == 11)
        *tipo = 3;
      else if (*tipo >= 12 && *tipo <= 37)
        *tipo = 1;
    } else if (!statica && (*tipo < 38 || *tipo > 44)) {
      *tipo = (*tipo == 3 || *tipo == 11) ? 42 : 41;
    }
  }
  // Called last, when floor and type of both windows have their final values.
  s.Osservatore().ControllaTipoDisegno();
}

}  // namespace rasolt
