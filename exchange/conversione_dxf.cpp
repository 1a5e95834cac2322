/*
 * Converts one DXF drawing into an exported project on behalf of another program. The file named
 * by FileConversione carries the exchange: its presence turns the mode on, and at the end it
 * either holds the exported name or has been deleted. The drawing is chosen and checked, imported
 * with ApriFile and passed to the caller's export function. The session's project folder and name
 * change only after the checks have passed.
 */
#include "exchange/conversione_dxf.h"

#include <filesystem>

#include "model/comando_apri.h"
#include "model/comando_comune.h"
#include "model/formattazione.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/servizi_ui.h"
#include "platform/testo.h"

namespace rasolt {
namespace {

namespace fs = std::filesystem;

constexpr int16_t kFuoriCartelle = -150;
constexpr int16_t kTipoNonRiconosciuto = -151;

std::string FileConversione(const ImpostazioniSessione& s) { return s.PercorsoFiles + kFileConversioneDxf; }

// The conversion ends without a result: the asking program finds no Dxf.txt.
EsitoConversione Chiudi(ImpostazioniSessione& s, EsitoConversione esito) {
  CancellaFile(FileConversione(s));
  return esito;
}

// The drawing was converted before (its project or its export exists): a beep and a warning
// whose last lines say what to do, then the conversion ends without a result.
EsitoConversione Rifiuta(Sessione& s, const std::string& nome, const std::string& cartella, const char* formato,
                         const std::string& rimedio) {
  s.UI().Segnale();
  s.UI().Messaggio(" Il progetto " + nome + " è già presente in " + cartella + Cr + " nel formato " + formato + ": " +
                       Cr + " non è consentito l'input diretto da DXF verso Dalvin. " + Cr + Cr + rimedio,
                   Stile::OK + Stile::Esclamativo, "ATTENZIONE");
  return Chiudi(s, EsitoConversione::Rifiutata);
}

}  // namespace

std::string CartellaProgettiDlv(const ImpostazioniSessione& s) { return s.PercorsoProgramma + "/Dlv/Progetti/"; }

bool ImpostaModalitaConversioneDxf(ImpostazioniSessione& s) {
  s.ModalitaConversioneDxf = EsisteFile(FileConversione(s));
  return s.ModalitaConversioneDxf;
}

EsitoConversione EseguiConversioneDxf(Sessione& s, const EsportazioneConversione& esporta) {
  RichiestaFile r;
  r.titolo = "Apri";
  r.cartellaIniziale = SenzaSeparatoreFinale(s.PercorsoProgetti);
  r.filtro = "Files DXF di Input per Rasolt (*.dxf)|*.dxf";
  const std::string scelto = s.UI().ScegliFile(r);
  if (scelto.empty()) return Chiudi(s, EsitoConversione::Annullata);

  const std::string nomeFile = fs::path(scelto).filename().string();
  const std::size_t punto = nomeFile.rfind('.');
  // The last dot counts, so "casa.v2.dxf" is accepted. A name that is only ".dxf" has its dot at 0
  // and is refused, as it would leave an empty project name.
  if (punto == std::string::npos || punto == 0 || !UgualiSenzaMaiuscole(nomeFile.substr(punto + 1), "dxf")) {
    MostraCodice(s, kTipoNonRiconosciuto);
    return Chiudi(s, EsitoConversione::Rifiutata);
  }
  std::string sottocartella, file;
  if (!CartellaProgettoAmmessa(s, scelto, sottocartella, file)) {
    MostraCodice(s, kFuoriCartelle);
    return Chiudi(s, EsitoConversione::Rifiutata);
  }
  const std::string cartella = s.PercorsoProgramma + "/" + sottocartella + "/";
  const std::string nome = file.substr(0, file.rfind('.'));
  if (EsisteFile(cartella + nome + ".rsl"))
    return Rifiuta(s, nome, cartella, ".rsl archiviato da Rasolt",
                   " Eventualmente, copiare con nuovo nome il DXF e rieseguire la procedura. ");
  // The export writes the name cleaned for a file name: that file is looked for as well.
  std::string esportato = nome;
  CorreggiNomeFile(esportato);
  if (EsisteFile(CartellaProgettiDlv(s) + nome + ".dlv") || EsisteFile(CartellaProgettiDlv(s) + esportato + ".dlv"))
    return Rifiuta(s, nome, CartellaProgettiDlv(s), ".dlv archiviato da Dalvin",
                   std::string(" Eventualmente, copiare con nuovo nome il DXF, oppure ") + Cr +
                       " cancellare il file di Dalvin; quindi, rieseguire la procedura. ");

  // ApriFile gets only the extension, so the folder and name must be in the session before it is
  // called.
  s.PercorsoProgetti = cartella;
  s.NomeProgetto = nome;
  std::string estensione = "dxf";
  bool importato = false;
  try {
    // An error raised while opening is shown to the user and leaves importato false, so it ends
    // like an ordinary failed import.
    importato = ApriFile(s, estensione);
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s, e);
  }
  if (!importato) return Chiudi(s, EsitoConversione::NonImportata);
  // A missing export function is handled as a cancelled export. The imported project stays in the
  // session.
  if (!esporta || !esporta(s)) return Chiudi(s, EsitoConversione::EsportazioneAnnullata);

  // The name is read from the session again, after the import and the export, and cleaned as the
  // export cleans it, so that the asking program can find the exported file.
  std::string pulito = s.NomeProgetto;
  CorreggiNomeFile(pulito);
  try {
    // This is written last, once the export has succeeded, because the name in it tells the other
    // program that a result exists. If writing fails, Chiudi deletes the file so that no partial
    // name is left.
    ScrittoreTesto w(FileConversione(s));
    w.Riga(pulito);
    w.Chiudi();
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s, e);
    return Chiudi(s, EsitoConversione::NonImportata);
  }
  return EsitoConversione::Eseguita;
}

}  // namespace rasolt
