/*
 * Holds the rules that reading, writing and converting a project have in common, so that they
 * treat the same text, counts and failures alike. Counts pass through FileProgetto before memory
 * is taken for them. A load prepares a separate StatoProgetto and exchanges it with the session's,
 * so the previous project can be put back by a second exchange. Failures end as a code and a text
 * in the session, left there for the caller to show.
 */
#include "model/progetto_formato.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <utility>

#include "model/armature.h"
#include "model/messaggi.h"
#include "model/geometria_elemento.h"
#include "model/progetto_versioni.h"
#include "model/sessione.h"
#include "model/valori_iniziali.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/registro_errori.h"
#include "platform/testo.h"

namespace rasolt {

// Starts from one empty line, so an empty comment still gives one line, and a trailing break gives
// an empty last one: "a\n" becomes "a" and "".
std::vector<std::string> RigheCommento(std::string_view commento) {
  std::vector<std::string> righe(1);
  for (std::size_t i = 0; i < commento.size(); ++i) {
    const char c = commento[i];
    if (c == '\r' || c == '\n') {
      // CR LF counts as one break, so the LF is skipped; otherwise each such break would add an
      // empty line.
      if (c == '\r' && i + 1 < commento.size() && commento[i + 1] == '\n') ++i;
      righe.emplace_back();
    } else {
      righe.back() += c;
    }
  }
  // The added blank stays in the text when it is read back. The line then no longer equals the
  // title, so saving again does not add another.
  for (std::string& riga : righe)
    if (riga == kTitoloEdificio) riga += ' ';
  return righe;
}

// The title line is consumed too, so the next read starts at the building data.
std::string LeggiCommento(LettoreTesto& f) {
  std::string commento;
  for (std::string riga = f.LeggiRiga(); riga != kTitoloEdificio; riga = f.LeggiRiga()) {
    commento += riga;
    commento += "\r\n";
  }
  // Every line added ends in CR LF, so a non-empty text has at least the two characters removed
  // here. A single empty line thus gives back an empty comment.
  if (!commento.empty()) commento.resize(commento.size() - 2);
  return commento;
}

FileProgetto::FileProgetto(const std::string& percorso)
    : f_(LettoreTesto::DaFile(percorso, kDimensioneMassimaProgetto)) {
  // With the error_code form a failure does not throw a filesystem exception but is raised as a
  // run-time error naming the path, like the other reading errors.
  std::error_code ec;
  const std::uintmax_t dimensione = std::filesystem::file_size(percorso, ec);
  if (ec) throw ErroreRunTime(ErrAccessoPercorso, percorso);
  dimensione_ = static_cast<std::size_t>(dimensione);
}

// The negative case must go first: the product below is unsigned, and a negative count would turn
// into a huge one.
int FileProgetto::Conteggio(long conteggio, long voci, long massimo) {
  if (conteggio < 0) throw ErroreRunTime(ErrIndice, "conteggio " + std::to_string(conteggio));
  if (conteggio > massimo) throw ErroreRunTime(ErrOverflow, "conteggio " + std::to_string(conteggio));
  // The subtraction is unsigned, so a position at or past the size gives 0 instead of wrapping
  // round.
  const std::size_t resto = dimensione_ > f_.Posizione() ? dimensione_ - f_.Posizione() : 0;
  // The extra 1 allows for a last item that ends with the file and has no delimiter. With 10 bytes
  // left, 3 vertices of 3 items (9) pass, while 4 (12) exceed 11 and raise the error.
  if (static_cast<unsigned long long>(conteggio) * static_cast<unsigned long long>(voci) > resto + 1)
    throw ErroreRunTime(ErrOltreFineFile, "conteggio " + std::to_string(conteggio));
  return static_cast<int>(conteggio);
}

// Blue is in the high byte: index 1 gives 8388608, which is 128 times 65536, a dark blue, and
// index 12 gives 255, pure red.
int32_t ColoreTavolozza(int indice) {
  static constexpr int32_t kColori[16] = {0,        8388608, 32768,    8421376, 128,      8388736,
                                          32896,    12632256, 8421504, 16711680, 65280,   16776960,
                                          255,      16711935, 65535,   16777215};
  if (indice < 0 || indice > 15) throw ErroreRunTime(ErrChiamataNonValida, "colore " + std::to_string(indice));
  return kColori[indice];
}

namespace {

// The date and the time of a moment in the system's formats, "dd/mm/yyyy" and "hh:mm:ss".
std::pair<std::string, std::string> DataOra(std::time_t t) {
  std::tm tm{};
  // Gives local time, so the same moment yields a different stamp under another time zone setting.
  localtime_r(&t, &tm);
  char data[32];
  char ora[32];
  std::strftime(data, sizeof data, "%d/%m/%Y", &tm);
  std::strftime(ora, sizeof ora, "%H:%M:%S", &tm);
  return {data, ora};
}

}  // namespace

std::string TimbroArchiviazione(std::time_t t) {
  const auto [data, ora] = DataOra(t);
  return "( " + data + " - " + ora + " )";
}

std::string DataArchiviazioneDaFile(const std::string& percorso) {
  struct stat st {};
  if (::stat(percorso.c_str(), &st) != 0) throw ErroreRunTime(ErrFileNonTrovato, percorso);
  const auto [data, ora] = DataOra(st.st_mtime);
  return "( " + data + "  - " + ora + " )";
}

// The other fields are copied so that whatever a reader does not set keeps the session's value. A
// field added to StatoProgetto must be added both here and in ScambiaStato: left out here alone,
// the exchange would put its default into the session.
StatoProgetto StatoSenzaModello(const ProgettoSessione& s) {
  StatoProgetto st;
  st.Disegno = s.Disegno;
  st.OpzioniStampa = s.OpzioniStampa;
  st.OpzioniEsportazione = s.OpzioniEsportazione;
  st.DistanzaUnificazioneNodi = s.DistanzaUnificazioneNodi;
  st.PresenzaStrisce = s.PresenzaStrisce;
  st.PresenzaTravi = s.PresenzaTravi;
  st.DataArchiviazione = s.DataArchiviazione;
  st.ParametriCalcolo = s.ParametriCalcolo;
  st.OpzioniCalcolo = s.OpzioniCalcolo;
  st.NomeStatoAttuale = s.NomeStatoAttuale;
  st.CoefficienteCRif = s.CoefficienteCRif;
  st.CoefficienteCCalc = s.CoefficienteCCalc;
  st.CoefficienteK = s.CoefficienteK;
  st.StatoAttualeDisponibile = s.StatoAttualeDisponibile;
  return st;
}

void ScambiaStato(ProgettoSessione& s, StatoProgetto& st) {
  using std::swap;
  swap(s.modello, st.modello);
  swap(s.Disegno, st.Disegno);
  swap(s.OpzioniStampa, st.OpzioniStampa);
  swap(s.OpzioniEsportazione, st.OpzioniEsportazione);
  swap(s.DistanzaUnificazioneNodi, st.DistanzaUnificazioneNodi);
  swap(s.PresenzaStrisce, st.PresenzaStrisce);
  swap(s.PresenzaTravi, st.PresenzaTravi);
  swap(s.DataArchiviazione, st.DataArchiviazione);
  swap(s.ParametriCalcolo, st.ParametriCalcolo);
  swap(s.OpzioniCalcolo, st.OpzioniCalcolo);
  swap(s.NomeStatoAttuale, st.NomeStatoAttuale);
  swap(s.CoefficienteCRif, st.CoefficienteCRif);
  swap(s.CoefficienteCCalc, st.CoefficienteCCalc);
  swap(s.CoefficienteK, st.CoefficienteK);
  swap(s.StatoAttualeDisponibile, st.StatoAttualeDisponibile);
}

void ErroreLetturaProgetto(Sessione& s, const std::string& percorso, const std::string& sezione, std::size_t riga,
                           const ErroreRunTime& e) {
  // Tested first, because an index error is also an ErroreRunTime and would otherwise be reported
  // as a damaged file.
  if (dynamic_cast<const ErroreIndice*>(&e)) {
    ErroreInattesoLettura(s, percorso, "sezione " + sezione, e);
    return;
  }
  // An error that names no file is taken to concern the project file itself, so it goes on to the
  // damaged-file message unless its number is a disk error.
  if (ErroreDiFile(e.Numero()) || (!e.File().empty() && e.File() != percorso)) {
    s.CodiceMessaggio = static_cast<int16_t>(e.Numero());
    s.TestoMessaggio = TestoErroreRunTime(e);
    return;
  }
  std::string motivo = e.Descrizione();
  if (!e.Dettaglio().empty()) motivo += ": " + e.Dettaglio();
  if (!e.Causa().empty()) motivo += ": " + e.Causa();
  // The line carried by the error wins over the caller's. When both are 0, the message leaves out
  // the ", riga" part.
  const std::size_t n = e.Riga() > 0 ? e.Riga() : riga;
  s.TestoMessaggio = percorso + Cr + "sezione " + sezione + (n > 0 ? ", riga " + std::to_string(n) : std::string()) +
                     ": " + motivo;
  s.CodiceMessaggio = kCodiceFileDanneggiato;
}

void ErroreInattesoLettura(Sessione& s, const std::string& percorso, const std::string& dove, const std::exception& e) {
  // The result is empty when the log could not be written. The message then says so and names the
  // log's path instead.
  const std::optional<std::string> registro =
      RegistraErrore(s.PercorsoProgramma, "lettura di " + percorso + " (" + dove + ")", e.what());
  s.TestoMessaggio = "Errore imprevisto nella lettura del file " + percorso + Cr + "(" + dove + "): " + e.what() + Cr +
                     "Il progetto in memoria non è cambiato." + Cr + Cr;
  s.TestoMessaggio += registro ? "L'errore è stato annotato nel file " + Cr + *registro
                               : "Non è stato possibile annotare l'errore nel file " + Cr +
                                     PercorsoRegistroErrori(s.PercorsoProgramma);
  s.CodiceMessaggio = kCodiceTestoErrore;
}

void MemoriaEsauritaLettura(Sessione& s, const std::string& percorso) {
  s.CodiceMessaggio = ErrMemoria;
  s.TestoMessaggio = TestoErroreRunTime(ErroreRunTime(ErrMemoria).NelFile(percorso, 0));
}

void ControllaNomeProgetto(const ProgettoSessione& s) {
  if (!NomeSemplice(s.NomeProgetto)) throw ErroreRunTime(ErrNumeroFile, s.NomeProgetto);
}

// The beam's unit weight is overwritten with the weight per metre, so this must run once for each
// wall read: a second call would convert the converted value.
void PareteDaRettangolo(ImpostazioniSessione& s, Parete& p) {
  AggiornaGeometriaParete(p, true, false, s.HCalcoloAutomatica);
  if (p.CodiceTipologia == TipoPilastroAcciaio) LeggiSezioneAcciaio(s, p, true);
  if (p.CodiceTipologia == TipoTrave) p.PesoSpecifico = PesoTraveAlMetro(p, p.PesoSpecifico);
}

bool ProgettoAnonimo(const ProgettoSessione& s) { return UgualiSenzaMaiuscole(s.NomeProgetto, NomeAnonimo); }

// The empty test comes first because front() on an empty string is undefined.
bool ProgettoIstantanea(const ProgettoSessione& s) { return !s.NomeProgetto.empty() && s.NomeProgetto.front() == '$'; }

}  // namespace rasolt
