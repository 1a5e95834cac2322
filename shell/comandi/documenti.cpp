/*
 * Finds the files and programs the user asks for, hands documents to an opener supplied by the
 * caller, and looks after a few installation settings. A path comes from a key table, from a name
 * kept in the session or from a search of the project's output folder. The last picture and
 * drawing names stay in the session so that a repeated command reopens the same file; a failed
 * open clears them, and the next command searches the folder again.
 */
#include "shell/comandi/documenti.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "model/impostazioni.h"
#include "model/messaggi.h"
#include "model/progetto_carica.h"
#include "model/record.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "platform/processi.h"
#include "platform/testo.h"

namespace rasolt {

namespace fs = std::filesystem;

namespace {

// Searched from the top by exact, case-sensitive key. The paths carry no extension because
// ApriManuale appends it.
constexpr std::pair<std::string_view, std::string_view> kManuali[] = {
    {"Tutorial2011", "Dlv/Dlv_Vol4"},
    {"Progettazione", "Rsl/Progettazione_di_Costruzioni_in_Muratura"},
    {"Completo", "Rsl/Rsl_Manuale_Professionale"},
    {"Tutorial", "Dlv/Dlv_Vol3"},
    {"Cinematica", "Dlv/Dlv_Tvk_ManualeCompleto"},
    {"TecInn", "Rsl/Documentazione_TecInn"},
    {"RslDlv_Novita", "Dlv/Novita_RslDlv"},
    {"DM14012008", "Normativa_Tecnica/DM_14012008"},
    {"C02022009", "Normativa_Tecnica/Circ_02022009"},
    {"Muratura_DM14012008", "Normativa_Tecnica/Muratura_DM_14012008"},
    {"Sismica_DM14012008", "Normativa_Tecnica/Sismica_DM_14012008"},
    {"Muratura_Sismica_C02022009", "Normativa_Tecnica/Muratura_Sismica_Circ_02022009"},
    {"DM16011996", "Normativa_Tecnica/DM_16011996"},
    {"DM20111987", "Normativa_Tecnica/DM_20111987"},
    {"Commentario", "Normativa_Tecnica/Commentario"},
    {"CriteriCalcolo", "Normativa_Tecnica/Criteri_Calcolo"},
    {"Abruzzo", "Normativa_Tecnica/Regione_Abruzzo/Indirizzi_OPCM3790"},
    {"EmiliaRomagna", "Normativa_Tecnica/Regione_EmiliaRomagna/Norme_EmiliaRomagna"},
    {"EC6", "Normativa_Tecnica/EuroCodici/EC6_1-1"},
    {"EC8", "Normativa_Tecnica/EuroCodici/EC8_Inglese"},
    {"FRP", "Normativa_Tecnica/FRP_24072009"},
    {"Monumenti", "Normativa_Tecnica/Circ_26_02122010"},
};

constexpr int16_t kNessunaImmagine = -274;
constexpr int16_t kNessunDisegno = -275;
constexpr int16_t kNessunaRelazione = -276;
constexpr int16_t kCalcolatriceMancante = -277;
constexpr int16_t kNessunProgetto = -6;
constexpr const char* kRelazioneBase = "Rel-Base";

// The desktop calculators looked for, in order, when none is configured.
constexpr const char* kCalcolatrici[] = {"gnome-calculator", "kcalc", "mate-calc", "galculator", "xcalc"};

std::string CartellaProgetto(const Sessione& s) { return s.PercorsoOutput + s.NomeProgetto + "/"; }

// Drops the last four characters, so it suits three-letter extensions only: "Casa.rtf" gives
// "Casa". A shorter name comes back whole.
std::string SenzaEstensione(const std::string& nome) { return nome.size() >= 4 ? nome.substr(0, nome.size() - 4) : nome; }

// The output folders may already exist or be beyond reach: neither stops the search.
void CreaCartelleOutput(const Sessione& s) {
  // The parent comes first, since the project's folder lies inside it.
  for (const std::string& c : {s.PercorsoOutput, CartellaProgetto(s)}) {
    try {
      CreaCartella(c);
    } catch (const ErroreRunTime&) {
    }
  }
}

// Opens `percorso`; a failure shows -(400 + n) and gives false.
bool Apri(Sessione& s, const ApriConProgramma& apri, const std::string& percorso) {
  const int esito = apri(percorso);
  // A result of 2 becomes message -402, and 5 becomes -405.
  if (esito > 20) return true;
  MostraCodice(s, static_cast<int16_t>(-(400 + esito)));
  return false;
}

// Works on the session's own field through `ultimo`: a name found here is stored there without its
// extension, and later calls use it without listing the folder.
void ApriUltimo(Sessione& s, const ApriConProgramma& apri, std::string& ultimo, std::string_view estensione,
                int16_t nessuno) {
  const std::string cartella = CartellaProgetto(s);
  if (ultimo.empty()) {
    const std::vector<std::string> nomi = FileConEstensione(cartella, estensione);
    if (nomi.empty()) {
      MostraCodice(s, nessuno);
      return;
    }
    ultimo = SenzaEstensione(nomi.front());
  }
  std::string percorso = TrovaFileSenzaMaiuscole(cartella, ultimo + std::string(estensione));
  // A remembered file may have gone since. The plain path is still passed on, so that the opener
  // reports the failure and the name is then cleared.
  if (percorso.empty()) percorso = cartella + ultimo + std::string(estensione);
  if (!Apri(s, apri, percorso)) ultimo.clear();
}

}  // namespace

std::string_view FileManuale(std::string_view chiave) {
  for (const auto& [k, file] : kManuali)
    if (k == chiave) return file;
  return {};
}

int32_t ApriManuale(Sessione& s, const ApriConProgramma& apri, std::string_view chiave) {
  const std::string_view file = FileManuale(chiave);
  const std::string percorso = s.PercorsoManuali + std::string(file) + ".pdf";
  // The empty key result must be tested as well: without it the path would be the manuals folder
  // followed by a bare ".pdf".
  if (file.empty() || !EsisteFile(percorso)) {
    // The message names the file the folder lacks.
    s.TestoMessaggio = file.empty() ? std::string(chiave) : percorso;
    MostraCodice(s, kCodiceManualeMancante);
    return 0;
  }
  // The code goes back as it is; unlike Apri, a failed open shows no message here.
  return apri(percorso);
}

void ApriDocumentoRTF(Sessione& s, const ApriConProgramma& apri) {
  CreaCartelleOutput(s);
  const std::string cartella = CartellaProgetto(s);
  std::vector<std::string> trovati;
  // When the named report exists it is the sole candidate, taken with the spelling found on disk;
  // the folder is listed only when this gives nothing.
  if (!s.NomeFileRelazione.empty())
    if (const std::string p = TrovaFileSenzaMaiuscole(cartella, s.NomeFileRelazione + ".rtf"); !p.empty())
      trovati.push_back(fs::path(p).filename().string());
  if (trovati.empty()) trovati = FileConEstensione(cartella, ".rtf");
  // The summary sheets sit beside the reports: they are skipped.
  std::string file;
  for (const std::string& nome : trovati) {
    // Compared in capitals, so "Scheda3.rtf" is skipped as well as "SCHEDA3.RTF".
    const std::string base = Maiuscolo(SenzaEstensione(nome));
    if (base == "CCOMPL" || base == "SCHEDA3" || base == "SCHEDA3C" || base == "SCHEDA4C") continue;
    file = nome;
    break;
  }
  if (file.empty()) {
    // The message comes before the copy, and the base report is then opened like any other. Once
    // copied, it is an ordinary .rtf of the folder that a later search can find, without this
    // message.
    MostraCodice(s, kNessunaRelazione);
    file = std::string(kRelazioneBase) + ".rtf";
    CopiaFile(s.PercorsoFiles + file, cartella + file);
  }
  s.UltimaRelazione = SenzaEstensione(file);
  if (!Apri(s, apri, cartella + file)) s.UltimaRelazione.clear();
}

void ApriImmagineBMP(Sessione& s, const ApriConProgramma& apri) {
  ApriUltimo(s, apri, s.UltimoFileBmp, ".bmp", kNessunaImmagine);
}

void ApriDisegnoDXF(Sessione& s, const ApriConProgramma& apri) {
  ApriUltimo(s, apri, s.UltimoFileDxf, ".dxf", kNessunDisegno);
}

std::string TrovaCalcolatrice(const std::string& configurata, const std::string& path) {
  const auto cerca = [&path](const std::string& nome) -> std::string {
    // A name with a slash is a path of its own and is not looked up in the list.
    if (nome.find('/') != std::string::npos) return Eseguibile(nome) ? nome : std::string();
    std::size_t inizio = 0;
    // With "/usr/bin:/bin" the pieces start at 0 and 9; the next start, 14, is past the size of 13
    // and ends the loop. An empty list makes one pass with an empty piece, which is skipped.
    while (inizio <= path.size()) {
      std::size_t fine = path.find(':', inizio);
      if (fine == std::string::npos) fine = path.size();
      const std::string cartella = path.substr(inizio, fine - inizio);
      if (!cartella.empty() && Eseguibile(cartella + "/" + nome)) return cartella + "/" + nome;
      inizio = fine + 1;
    }
    return {};
  };
  // A configured program that is not found gives "", with no fall back to the desktop calculators.
  if (!configurata.empty()) return cerca(configurata);
  for (const char* nome : kCalcolatrici)
    if (std::string p = cerca(nome); !p.empty()) return p;
  return {};
}

int32_t Calcolatrice::Apri(Sessione& s) {
  const char* configurata = std::getenv("RASOLT_CALCOLATRICE");
  const char* path = std::getenv("PATH");
  // getenv gives null for an unset variable, and a std::string cannot be built from null.
  return Apri(s, configurata ? configurata : "", path ? path : "");
}

int32_t Calcolatrice::Apri(Sessione& s, const std::string& configurata, const std::string& path) {
  // 0 also stands for a failed start, but only that case shows a message.
  if (ultima_ && ultima_->Attivo()) return 0;
  const std::string programma = TrovaCalcolatrice(configurata, path);
  try {
    // Thrown so that a missing program and a failed start share the handler below.
    if (programma.empty()) throw ErroreRunTime(ErrFileNonTrovato);
    ultima_ = AvviaProcesso(programma, {});
    return ultima_->Pid();
  } catch (const ErroreRunTime&) {
    ultima_.reset();
    MostraCodice(s, kCalcolatriceMancante);
    return 0;
  }
}

void MostraInfoIntervento(Sessione& s, int16_t numero,
                          const std::function<void(const std::string& titolo, const std::string& file)>& mostra) {
  const std::string tipo = numero > 10 ? "Interventi su Pareti" : "Interventi Globali";
  const std::string cifre = std::to_string(numero);
  // Kinds are padded to two digits: 7 gives Info07.rtf and 12 gives Info12.rtf.
  const std::string pagina = s.PercorsoFiles + "Info" + (cifre.size() < 2 ? "0" + cifre : cifre) + ".rtf";
  if (EsisteFile(pagina)) mostra(" Sistema Esperto di Rasolt: " + tipo, pagina);
  else s.UI().Messaggio(tipo + ": informazioni non disponibili", Stile::Esclamativo, " Sistema Esperto di Rasolt ");
}

const char* const kDomandaProfonditaAnnulla =
    " Specificare il massimo numero di configurazioni \r"
    " recuperabili attraverso i comandi di Annulla / Ripristina. \r"
    "\r"
    " Questi comandi generano files temporanei \r"
    " durante la fase di modifica dei dati del progetto. \r"
    " Pertanto, la specifica di questa limitazione può consentire\r"
    " un uso più limitato dello spazio disponibile su disco. \r"
    "\r"
    " i valori ammessi sono: -1 per l'uso senza limitazioni; \r"
    "  oppure un numero >= 1 per indicare il massimo numero : \r";

// "50" gives 50, while "0", "-5", "40000" and text that is not a number give -1. A typed "-2" also
// becomes -1, so it cannot be mistaken for kProfonditaInvariata.
int16_t ProfonditaAnnulla(std::string_view risposta) {
  if (risposta.empty()) return kProfonditaInvariata;
  double v = 0;
  // A number past the range of a Double is above 32000 too, or another negative: -1 as well.
  if (!InterpretaNumeroDigitato(risposta, v) || v > 32000 || v < -32768) return -1;
  const int16_t n = CInt(v);
  return n == -1 || n >= 1 ? n : int16_t(-1);
}

void ImpostaProfonditaAnnulla(Sessione& s) {
  const std::optional<std::string> r = s.UI().Inserimento(kDomandaProfonditaAnnulla, "Impostazioni di Annulla / Ripristina",
                                                          std::to_string(s.MaxSalvataggiAnnulla));
  // A cancelled prompt has no value and counts as an empty answer: the depth stays and the
  // settings are not written.
  const int16_t n = ProfonditaAnnulla(r.value_or(""));
  if (n == kProfonditaInvariata) return;
  s.MaxSalvataggiAnnulla = n;
  ScriviImpostazioni(s);
}

std::string TestoInfoSistema(const InfoSistema& os) {
  return "Sistema operativo: " + os.SistemaOperativo + Cr + "Versione: " + os.Versione + Cr +
         "Service Pack: " + os.ServicePack + Cr + "Modalità di esecuzione: " + os.ModalitaEsecuzione;
}

void MostraInfoSistema(Sessione& s) {
  LeggiVersioneWindows(s);
  s.UI().Messaggio(TestoInfoSistema(s.DatiSistemaOperativo), Stile::OK + Stile::Informazione,
                   " Rasolt - Informazioni sul Sistema Operativo ");
}

bool GalleriaDisponibile(Sessione& s) {
  // One project file of any name is enough; the open project plays no part.
  if (!FileConEstensione(s.PercorsoProgetti, ".rsl").empty()) return true;
  MostraCodice(s, kNessunProgetto);
  return false;
}

}  // namespace rasolt
