#include "model/messaggi.h"

#include "model/sessione.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"
#include "platform/servizi_ui.h"

namespace rasolt {

namespace {

// The catalogue is a small text file; anything larger is not ours.
constexpr std::size_t kLimiteCatalogo = 4u << 20;

const char* const kTitoloAttenzione = " Rasolt - Attenzione! ";
const char* const kTitoloEsperto = " Sistema Esperto di Rasolt ";
const char* const kTitoloLettura = " Rasolt - Lettura file ";

// The floor as the messages name it: its number, or "di Fondazione" for level 0.
std::string NomePiano(int16_t piano) { return piano == 0 ? std::string("di Fondazione") : Testo(piano); }

// The stages of the analysis that work floor by floor name the floor where they stopped.
bool CodiceConPiano(int16_t codice) {
  return codice == -11 || codice == -12 || (codice <= -14 && codice >= -17) || (codice <= -54 && codice >= -65);
}

// The catalogue text of these codes is followed by TestoMessaggio (the name of what stopped;
// the folder and the files of an export when its program is not installed).
bool CodiceConTesto(int16_t codice) {
  return codice == kCodiceFaseMancante || codice == kCodicePassiIncrementali || codice == kCodiceModelloScheda ||
         codice == -353 || codice == kCodiceFileDanneggiato || codice == kCodiceProgettoNonScrivibile ||
         codice == kCodiceErroreArchivio || codice == kCodiceManualeMancante;
}

bool CodiceCaricoSolai(int16_t codice) { return codice == -13 || (codice <= -550 && codice >= -553); }

// The slab-loading failures of the static analysis: phase, floor, slab and reason.
std::string TestoCaricoSolai(const Sessione& s) {
  std::string t = "Analisi Statica interrotta durante la fase:";
  t += Cr;
  t += "Calcolo Aree di Influenza e Carichi dai Solai, al piano " + NomePiano(s.PianoErrore);
  if (s.SolaioErrore > 0) {
    t += ", ";
    t += Cr;
    t += "Solaio n° " + Testo(s.SolaioErrore);
  }
  switch (s.CodiceMessaggio) {
    case -550: t += std::string(1, Cr) + "La maglia di solaio deve essere almeno triangolare."; break;
    case -551: t += std::string(1, Cr) + "Sono stati rilevati due allineamenti consecutivi paralleli."; break;
    case -552: t += std::string(1, Cr) + "Non sono state rilevate pareti portanti su cui applicare il carico."; break;
    case -553:
      t += std::string(1, Cr) + "Carico di solaio non applicabile," + Cr + "o maglia non definita correttamente.";
      // The slab stage names the cause when it knows it.
      if (!s.TestoMessaggio.empty()) t += std::string(1, Cr) + "Causa: " + s.TestoMessaggio + ".";
      break;
    default: break;
  }
  return t;
}

// Replaces every occurrence of `da` in one pass, so a replacement that itself holds `da` is
// not searched again.
std::string SostituisciTutti(const std::string& testo, const std::string& da, const std::string& a) {
  if (da.empty()) return testo;
  std::string r;
  std::size_t inizio = 0;
  for (std::size_t p = testo.find(da); p != std::string::npos; p = testo.find(da, inizio)) {
    r.append(testo, inizio, p - inizio);
    r += a;
    inizio = p + da.size();
  }
  r.append(testo, inizio, std::string::npos);
  return r;
}

// Texts may name the installation's default projects folder; they show the folder in use.
std::string CorreggiCartellaProgetti(const ImpostazioniSessione& s, const std::string& testo) {
  std::string attuale = s.PercorsoProgetti;
  while (!attuale.empty() && attuale.back() == '/') attuale.pop_back();
  return SostituisciTutti(testo, s.PercorsoProgramma + "/Progetti", attuale);
}

std::string TitoloPerCodice(const ProgettoSessione& s, int16_t codice) {
  if (codice == -600 || codice == -160) return kTitoloLettura + s.NomeProgetto;
  if (codice <= -77 && codice >= -79) return kTitoloEsperto;
  return kTitoloAttenzione;
}

}  // namespace

std::optional<VoceCatalogo> CercaVoceCatalogo(const std::string& percorso, int16_t codice) {
  LettoreTesto f = LettoreTesto::DaFile(percorso, kLimiteCatalogo);
  while (!f.FineFile()) {
    if (Val(f.LeggiRiga()) != codice) continue;
    VoceCatalogo voce;
    voce.titolo = f.LeggiRiga();
    voce.stile = f.LeggiIntero();
    const int16_t n = f.LeggiIntero();
    if (voce.stile < 0 || n < 0) throw ErroreRunTime(ErrChiamataNonValida, percorso);
    for (int16_t i = 0; i < n && !f.FineFile(); ++i) voce.righe.push_back(f.LeggiRiga());
    // An entry that announces text but holds none was cut short.
    if (n > 0 && voce.righe.empty()) throw ErroreRunTime(ErrOltreFineFile, percorso);
    return voce;
  }
  return std::nullopt;
}

MessaggioComposto ComponiMessaggio(Sessione& s) {
  const int16_t codice = s.CodiceMessaggio;
  MessaggioComposto m;
  if (codice == -1064 || codice == -600) {
    m.stile = Stile::Informazione;
    m.testo = s.TestoMessaggio;
  } else if (codice == -1048) {
    m.stile = Stile::Esclamativo;
    m.testo = s.TestoMessaggio;
  } else if (codice == -1016) {
    m.stile = Stile::Stop;
    m.testo = s.TestoMessaggio;
  } else if (CodiceCaricoSolai(codice)) {
    m.stile = Stile::Stop;
    m.testo = TestoCaricoSolai(s);
  } else if (codice < 0) {
    // A catalogue that is missing or damaged still leaves the user a message.
    std::optional<VoceCatalogo> voce;
    try {
      voce = CercaVoceCatalogo(s.PercorsoFiles + kFileMessaggi, codice);
    } catch (const ErroreRunTime&) {
      voce.reset();
    }
    if (voce) {
      m.stile = voce->stile;
      for (const auto& riga : voce->righe) m.testo += riga + Cr;
    } else {
      m.stile = Stile::OK;
      m.testo = kTestoErroreGenerico;
    }
    if (CodiceConTesto(codice)) m.testo += s.TestoMessaggio;
    if (CodiceConPiano(codice)) m.testo += std::string(1, Cr) + "L'errore si è verificato al piano " + NomePiano(s.PianoErrore);
  } else {
    m.stile = Stile::Stop;
    m.testo = " Errore di Sistema n." + Str(codice) + " " + Cr + " " + s.TestoMessaggio + " ";
  }
  // A system error's text names a file by its real path, which no folder correction may move.
  if (codice < 0) m.testo = CorreggiCartellaProgetti(s, m.testo);
  m.titolo = TitoloPerCodice(s, codice);
  return m;
}

void MostraMessaggio(Sessione& s, bool azzeraCodice) {
  const MessaggioComposto m = ComponiMessaggio(s);
  s.UltimoCodiceMostrato = s.CodiceMessaggio;
  s.UI().Segnale();
  s.UI().Messaggio(m.testo, m.stile, m.titolo);
  if (azzeraCodice) s.CodiceMessaggio = 0;
}

std::string TestoErroreRunTime(const ErroreRunTime& errore) {
  const std::string aCapo = std::string(" ") + Cr + " ";
  std::string testo = errore.Descrizione();
  const bool diFile = ErroreDiFile(errore.Numero());
  if (!errore.Dettaglio().empty()) {
    // A file error's detail is its path; a reader's error says what it found.
    if (diFile) testo += aCapo + errore.Dettaglio();
    else if (!errore.File().empty()) testo += ": " + errore.Dettaglio();
  }
  if (!errore.File().empty()) {
    testo += aCapo + "file " + errore.File();
    if (errore.Riga() > 0) testo += ", riga " + std::to_string(errore.Riga());
  }
  if (!errore.Causa().empty()) testo += aCapo + errore.Causa();
  return testo;
}

void MostraCodice(Sessione& s, int16_t codice) {
  s.CodiceMessaggio = codice;
  MostraMessaggio(s);
}

void MostraErroreRunTime(Sessione& s, const ErroreRunTime& errore, bool azzeraCodice) {
  s.CodiceMessaggio = static_cast<int16_t>(errore.Numero());
  s.TestoMessaggio = TestoErroreRunTime(errore);
  MostraMessaggio(s, azzeraCodice);
}

}  // namespace rasolt
