#include "shell/comandi/esegui_esperto.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "analysis/avanzamento.h"
#include "analysis/calcolo.h"
#include "analysis/esperto/calcolo_esperto.h"
#include "analysis/esperto/coefficienti.h"
#include "analysis/esperto/prove_parallele.h"
#include "analysis/sismica/analisi_sismica.h"
#include "analysis/statica/analisi_statica.h"
#include "analysis/verifiche.h"
#include "model/annulla.h"
#include "model/classificazione_piani.h"
#include "model/comando_apri.h"
#include "model/comando_comune.h"
#include "model/formattazione.h"
#include "model/interventi.h"
#include "model/messaggi.h"
#include "model/opzioni_calcolo.h"
#include "model/parametri_calcolo.h"
#include "model/progetto_carica.h"
#include "model/sessione.h"
#include "model/valori.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/servizi_ui.h"
#include "platform/testo.h"
#include "report/risultati_esperto.h"
#include "shell/comandi/comandi_analisi.h"
#include "shell/comandi/comandi_esperto.h"

namespace rasolt {

namespace {

namespace fs = std::filesystem;
using Orologio = std::chrono::steady_clock;

constexpr const char* kTitoloEsperto = " Sistema Esperto di Rasolt ";
constexpr int16_t kNienteDaMigliorare = -79;
constexpr int16_t kNessunaProposta = -77;
constexpr int16_t kTestoAvviso = -1048;
// A check whose coefficient holds this found nothing to verify: it counts as satisfied.
constexpr float kNienteDaVerificare = 99998;

const std::string kAltroMomento =
    std::string(" L'Analisi degli Interventi potrà essere ") + Cr + " eseguita in un altro momento. ";

std::string PercorsoAse(const ImpostazioniSessione& s, const std::string& nome) { return s.PercorsoProgetti + nome + ".ase"; }

// Every seismic check that applies to the building is satisfied, and so are the seismic
// foundations: nothing is left for the interventions to improve.
bool VerificheSismicheSoddisfatte(const ProgettoSessione& s) {
  for (int c = 12; c <= 24; ++c) {
    if (!VerificaAttiva(s, c)) continue;
    if (c <= 14 && s.CoefficientiMinimi(c) == kNienteDaVerificare) continue;
    if (!s.VerificheEseguite(c)) return false;
  }
  return s.VerificheEseguite(11);
}

// Some floor is checked by PorFlex as a rigid diaphragm with masonry walls: the seismic run of
// each trial must then keep its PorFlex stage (never under D.M. 20.11.1987).
bool ConPorFlex(const ProgettoSessione& s) {
  if (s.OpzioniCalcolo(kOpzioneNormaDM87)) return false;
  const Modello& m = s.modello;
  for (int k = 1; k <= m.NumPiani(); ++k) {
    const Piano& p = m.Piani(k);
    if (p.Metodo == "PorFlex" && p.PianoRigido && !p.SenzaMuratura) return true;
  }
  return false;
}

std::string TestoProposte(const ProgettoSessione& s) {
  const std::string g = std::to_string(s.NumProposteGlobali);
  const std::string p = std::to_string(s.NumPropostePareti);
  const std::string n = std::to_string(s.NumProposteGlobali + s.NumPropostePareti);
  return " Per il progetto corrente, sono stati proposti " + n + " possibili interventi " + Cr + " [ " + g +
         " globali, e " + p + " sulle pareti ] : " + Cr + " essi verranno ottimizzati dal Sistema Esperto. " + Cr + Cr +
         " i risultati di questa analisi indicheranno una via consigliabile " + Cr +
         " per il miglioramento della resistenza sismica dell'edificio; " + Cr +
         " se il numero e i tipi di intervento lo consentiranno, " + Cr +
         " verrà definita la migliore strategia per il raggiungimento " + Cr + " dei coefficienti di sicurezza richiesti. " +
         Cr + Cr + " Il Sistema Esperto eseguirà al massimo " + std::to_string(s.NumAnalisiEsperto) +
         " analisi sismiche dell'edificio. " + Cr + Cr + " Si desidera proseguire ora ? ";
}

std::string OraDelGiorno() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char ora[16];
  std::strftime(ora, sizeof ora, "%H:%M:%S", &tm);
  return ora;
}

// A step of the run that cannot reach a file or folder does not end the run: the run goes on
// with the next step, as when the working folder is already there.
template <class F>
void PassoTollerante(F&& passo) {
  try {
    passo();
  } catch (const ErroreRunTime& e) {
    if (e.Numero() != ErrAccessoPercorso) throw;
  }
}

// A static then a seismic analysis of the model in memory, silent while the run lasts; false
// when the static analysis failed (it has shown its message and cleared SismicaRichiesta). A
// failed seismic analysis leaves the seismic results out of date.
bool Analizza(Sessione& s) {
  s.SismicaRichiesta = true;
  std::unique_ptr<Calcolo> calcolo = EseguiAnalisiStatica(s);
  if (!s.SismicaRichiesta || !calcolo) return false;
  EseguiAnalisiSismica(s, std::move(calcolo));
  s.CodiceMessaggio = 0;
  return true;
}

// The working copy is saved under its own name: a file that cannot be written never turns into a
// save-as of the copy.
void SalvaCopia(Sessione& s) {
  auto richiamo = std::exchange(s.SalvataggioConNome, nullptr);
  ArchiviaProgetto(s);
  s.SalvataggioConNome = std::move(richiamo);
}

// The run's own state and what it must put back on every exit.
class EsecuzioneEsperto {
 public:
  EsecuzioneEsperto(Sessione& s, const RicercaEsperto& ricerca) : s_(s), ricerca_(ricerca), nome_(s.NomeProgetto) {}

  bool Esegui() {
    bool valida = false;
    try {
      valida = Corsa();
    } catch (const ErroreRunTime& e) {
      Interrotta(e);
    } catch (const std::bad_alloc&) {
      Interrotta(ErroreRunTime(ErrMemoria));
    }
    Coda(valida);
    return valida;
  }

 private:
  bool Corsa() {
    Prepara();
    const EsitoRicerca esito = ricerca_(s_, e_, Servizi());
    if (esito != EsitoRicerca::Conclusa) {
      // Stopped by the user after the first analysis, or a static analysis failed (which has
      // shown its own message): the .ase keeps what was chosen so far.
      if (esito == EsitoRicerca::FermataUtente) s_.UI().AvanzamentoChiudi();
      Fermata();
      return false;
    }
    return Fine();
  }

  void Prepara() {
    const int n = s_.modello.NumPareti();
    e_.CoeffComplanariPareti = Vettore<float>(n);
    e_.CoeffOrtogonaliPareti = Vettore<float>(n);
    e_.Inizio = Orologio::now();
    e_.OraInizio = std::chrono::system_clock::now();
    PassoTollerante([&] { CreaCartella(s_.PercorsoServizio + kNomeEsperto); });
    pausaFasi_ = s_.PausaFasi;
    nonMostrareMessaggi_ = s_.NonMostrareMessaggi;
    marcheSalvate_ = true;
    s_.PausaFasi = false;
    s_.NonMostrareMessaggi = true;
    s_.EspertoInCorso = true;

    // The result file grows in memory and is put in place whole when the run ends or stops: a run
    // killed before that leaves the previous search's file as it was.
    e_.Attuali = LeggiCoefficientiEsperto(s_);
    const CoefficientiEsperto& c = e_.Attuali;
    ase_ = std::make_unique<ScrittoreTesto>(PercorsoAse(s_, nome_));
    ase_->Voci({c.C1Tx, c.C1Ty, c.C1Px, c.C1Py, c.C1x, c.C1y, c.C1(), c.C2});
    ImpostaCParetiComplanariLocali(s_, e_.CoeffComplanariPareti);
    ImpostaCParetiOrtogonali(s_, e_.CoeffOrtogonaliPareti);

    s_.NomeProgetto = kNomeEsperto;
    if (!CopiaFile(s_.PercorsoProgetti + nome_ + ".rsl", s_.PercorsoProgetti + kNomeEsperto + ".rsl"))
      throw ErroreRunTime(ErrAccessoPercorso, s_.PercorsoProgetti + kNomeEsperto + ".rsl");
    e_.Proposte = LeggiProposteEsperto(s_);
    s_.NumInterventiScelti = 0;
    s_.NumAnalisiEseguite = 0;
  }

  ServiziRicerca Servizi() {
    ServiziRicerca r;
    r.Analizza = Analizza;
    r.ScriviParametri = [](Sessione& s) { ScriviParametriCalcolo(s); };
    r.SalvaCopia = SalvaCopia;
    r.lavoratori = NumeroLavoratoriEsperto(s_);
    r.ProseguiDopoPrimaAnalisi = [](Sessione& s, float secondi) {
      s.TempoAnalisiEsperto = secondi;
      const float stima = static_cast<float>(s.NumAnalisiEsperto) * s.TempoAnalisiEsperto;
      const std::string domanda = " Tempo massimo residuo stimato: " + FormattaDurata(stima) + Cr + " Si desidera proseguire ? ";
      if (s.UI().Messaggio(domanda, Stile::SiNo + Stile::Esclamativo, kTitoloEsperto) == RispSi) return true;
      s.UI().Messaggio(kAltroMomento, Stile::Informazione, kTitoloEsperto);
      return false;
    };
    r.AggiungiRiga = [this](Sessione& s, const RigaInterventoScelto& riga) {
      s.NumInterventiScelti = riga.numero;
      const CoefficientiEsperto& c = riga.coefficienti;
      ase_->Voci({riga.numero, riga.fase, riga.proposta, riga.parete, riga.tipo, c.C1Tx, c.C1Ty, c.C1Px, c.C1Py, c.C1x,
                  c.C1y, c.C1(), c.C2});
    };
    return r;
  }

  // The result file goes in place whole, with what was chosen so far. The previous search's
  // chosen configuration, its results and its results report go first: they never stand beside
  // the new file, whose own configuration (when the search ended with choices) follows it.
  void ConsegnaRisultati() {
    if (!ase_) return;
    const std::unique_ptr<ScrittoreTesto> ase = std::move(ase_);
    const std::string esperto = s_.PercorsoProgetti + nome_ + "_Esperto";
    for (const char* estensione : {".ast", ".asm", ".rsl", ".bmp"}) {
      CancellaFile(esperto + estensione);
      if (EsisteFile(esperto + estensione)) throw ErroreRunTime(ErrAccessoPercorso, esperto + estensione);
    }
    CancellaFile(s_.PercorsoOutput + nome_ + "/" + kFileRisultatiEsperto);
    ase->Chiudi();
  }

  // The search is over: the chosen configuration becomes <name>_Esperto, the working copy's
  // files go, and the chosen configuration gets its own final analysis.
  bool Fine() {
    Avanzamento a(s_);
    a.AggiornaAvanzamento(-1);
    const bool scelti = s_.NumInterventiScelti > 0;
    const std::string esperto = nome_ + "_Esperto";
    ConsegnaRisultati();
    if (!scelti) {
      s_.UI().AvanzamentoChiudi();
    } else {
      if (!CopiaFile(s_.PercorsoProgetti + kNomeEsperto + ".rsl", s_.PercorsoProgetti + esperto + ".rsl"))
        throw ErroreRunTime(ErrAccessoPercorso, s_.PercorsoProgetti + esperto + ".rsl");
      s_.UI().AvanzamentoApri(" Sistema Esperto: " + std::to_string(s_.NumInterventiScelti) + " interventi scelti");
    }
    s_.EspertoInCorso = false;
    s_.RisultatiEspertoNonValidi = false;
    StatoEseguito(s_, "Sistema Esperto: è stata eseguita l'Analisi degli Interventi.");
    AttendiSecondi(s_.UI(), 1);
    Pulisci();
    if (!scelti) return true;

    s_.NomeProgetto = nome_;
    ScriviRisultatiEsperto(s_);
    s_.NomeProgetto = esperto;
    ScriviParametriCalcolo(s_);
    const bool rapporto = s_.RapportoAutomatico;
    s_.RapportoAutomatico = false;
    s_.EspertoAnalisiFinale = true;
    EseguiSismica(s_);
    s_.EspertoAnalisiFinale = false;
    s_.RapportoAutomatico = rapporto;
    return true;
  }

  // The by-products of the working copy's analyses, each only when present.
  void Pulisci() {
    const std::string copia = s_.PercorsoProgetti + kNomeEsperto;
    CancellaFile(copia + ".rsl");
    CancellaFile(copia + ".ast");
    if (EsisteFile(copia + ".asm")) {
      CancellaFile(copia + ".asm");
      const std::string uscita = s_.PercorsoOutput + kNomeEsperto;
      for (const char* scheda : {"Scheda3.rtf", "Scheda3C.rtf", "Scheda4C.rtf"}) CancellaFile(uscita + "/" + scheda);
      std::error_code ec;
      fs::remove(uscita, ec);
    }
    CancellaFile(s_.PercorsoServizio + kFileProposte);
    puliti_ = true;
  }

  // Stopped by the user or by a failed static analysis: the file holds what was chosen so far.
  void Fermata() {
    ConsegnaRisultati();
    Ferma();
  }

  void Ferma() {
    s_.EspertoInCorso = false;
    s_.RisultatiEspertoNonValidi = true;
    s_.EspertoAnalisiFinale = false;
    StatoVuoto(s_);
  }

  // An error ended the run: what was chosen so far is still put in place.
  void Interrotta(const ErroreRunTime& e) {
    StatoInCorso(s_, "Sistema Esperto: Analisi degli Interventi interrotta: controllare la correttezza dei dati. ");
    MostraErroreRunTime(s_, e, false);
    s_.UI().AvanzamentoChiudi();
    try {
      ConsegnaRisultati();
    } catch (const ErroreRunTime&) {
      // The previous file stays; the error that ended the run is the one the user is told about.
    }
    Ferma();
  }

  // Every exit: the check marks as they were, the working copy's files gone, the user's project
  // reopened from its file (which removes the working folder).
  void Coda(bool valida) {
    if (marcheSalvate_) {
      s_.PausaFasi = pausaFasi_;
      s_.NonMostrareMessaggi = nonMostrareMessaggi_;
    }
    if (!puliti_) {
      try {
        Pulisci();
      } catch (const ErroreRunTime&) {
        // A by-product that cannot be removed stays; the project must be reopened all the same.
      }
    }
    s_.NomeProgetto = nome_;
    RiapriProgettoEsperto(s_);
    s_.RisultatiEspertoNonValidi = !valida;
    s_.ProgettoModificato = valida;
  }

  Sessione& s_;
  const RicercaEsperto& ricerca_;
  const std::string nome_;
  CalcoloEsperto e_;
  std::unique_ptr<ScrittoreTesto> ase_;
  bool pausaFasi_ = false;
  bool nonMostrareMessaggi_ = false;
  bool marcheSalvate_ = false;
  bool puliti_ = false;
};

}  // namespace

bool EseguiEsperto(Sessione& s, const RicercaEsperto& ricerca) { return EsecuzioneEsperto(s, ricerca).Esegui(); }

void EseguiAnalisiEsperto(Sessione& s, const std::function<void(Sessione&)>& risultati, const RicercaEsperto& ricerca) {
  if (UgualiSenzaMaiuscole(s.NomeProgetto, kNomeEsperto)) {
    s.TestoMessaggio = std::string(" Il nome ") + kNomeEsperto + " è riservato alla copia di lavoro del Sistema Esperto. " +
                       Cr + " Salvare il progetto con un altro nome prima di eseguire l'Analisi degli Interventi. ";
    MostraCodice(s, kTestoAvviso);
    return;
  }
  // The building's kind, which the project window keeps up to date, decides the first check.
  DeterminaTipoEdificio(s.modello);
  if (!ControlliProposteEsperto(s)) return;
  if (VerificheSismicheSoddisfatte(s)) return MostraCodice(s, kNienteDaMigliorare);

  Modello& m = s.modello;
  InizializzaInterventi(m);
  ControllaInterventiPareti(m);
  ControllaInterventiGlobali(s);
  try {
    ScriviProposteInterventi(s);
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s, e);
    return;
  }
  if (s.NumProposteGlobali + s.NumPropostePareti == 0) return MostraCodice(s, kNessunaProposta);
  if (s.UI().Messaggio(TestoProposte(s), Stile::SiNo + Stile::Esclamativo, kTitoloEsperto) != RispSi) {
    s.UI().Messaggio(kAltroMomento, Stile::Informazione, kTitoloEsperto);
    return;
  }

  ArchiviaProgetto(s);
  StatoInCorso(s, "Sistema Esperto: Analisi degli Interventi in esecuzione.");
  s.EspertoConPorFlex = ConPorFlex(s);
  s.TempoAnalisiEsperto = 0;
  const Orologio::time_point inizio = Orologio::now();
  const bool valida = EseguiEsperto(s, ricerca);
  const Orologio::time_point fine = Orologio::now();
  if (!valida) return;

  const float secondi = std::chrono::duration<float>(fine - inizio).count();
  std::string testo = std::string(" Il Sistema Esperto ha completato l'Analisi degli Interventi ") + Cr + " alle ore " +
                      OraDelGiorno() + "." + Cr + Cr + " Tempo effettivamente impiegato: " + FormattaDurata(secondi) +
                      "." + Cr + Cr;
  if (s.NumInterventiScelti > 0) {
    testo += " Sono stati scelti " + std::to_string(s.NumInterventiScelti) + " interventi migliorativi. " + Cr + Cr +
             " Si desidera consultare in dettaglio il risultato ?  " + Cr +
             " Se no, sarà comunque possibile in seguito selezionare il pulsante grafico " + Cr +
             " 'Risultati Analisi Sistema Esperto' nella Barra degli Strumenti Standard. ";
    if (s.UI().Messaggio(testo, Stile::SiNo + Stile::Esclamativo, kTitoloEsperto) == RispSi && risultati) risultati(s);
  } else {
    testo += std::string(" Non è stato scelto alcun intervento. ") + Cr +
             " Gli interventi proposti non migliorano il risultato. " + Cr +
             " E' necessario modificare le proposte di intervento,  " + Cr +
             " ed eseguire nuovamente l'analisi del Sistema Esperto. ";
    s.UI().Messaggio(testo, Stile::Esclamativo, kTitoloEsperto);
  }
}

}  // namespace rasolt
