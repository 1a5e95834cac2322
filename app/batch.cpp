#include "app/batch.h"

#include "app/comandi.h"
#include "model/annulla.h"
#include "model/classificazione_piani.h"
#include "model/osservatore.h"
#include "model/residui.h"
#include "model/sessione.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "model/errore_inatteso.h"
#include "model/impostazioni.h"
#include "model/librerie.h"
#include "model/messaggi.h"
#include "platform/blocco_istanza.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/file_testo.h"

namespace rasolt {

const std::vector<ComandoBatch>& ComandiBatch() {
  static const std::vector<ComandoBatch> comandi = [] {
    std::vector<ComandoBatch> tutti;
    for (auto elenco : {ComandiFile(), ComandiProgetto(), ComandiArchivio(), ComandiScambio(), ComandiRelazione(),
                        ComandiDisegno(), ComandiPareti(), ComandiElementi(), ComandiAnalisi(), ComandiRiepiloghi(), ComandiDocumenti()})
      tutti.insert(tutti.end(), elenco.begin(), elenco.end());
    return tutti;
  }();
  return comandi;
}

namespace {

// An answers file is a few lines; anything larger is not one.
constexpr std::size_t kLimiteRisposte = 4u << 20;
constexpr int16_t kAltraIstanza = -266;

// A box with the OK button alone that is not an information notice reports a failure; a notice
// ("i" icon) and every question with a choice do not.
bool MessaggioDiErrore(const EventoUI& e) {
  constexpr int kIcone = Stile::Stop | Stile::Domanda | Stile::Esclamativo | Stile::Informazione;
  return e.tipo == EventoUI::Tipo::Messaggio && PulsantiDiStile(e.stile).size() == 1 &&
         (e.stile & kIcone) != Stile::Informazione;
}

void Uso(std::ostream& out) {
  out << "Uso: rasolt-batch [--home CARTELLA] [--answers FILE] [--yes] [--pause] [--lavoratori N] PROGETTO "
         "COMANDO...\n"
         "  --home CARTELLA  cartella di installazione (altrimenti $RASOLT_HOME o ~/Rasolt)\n"
         "  --answers FILE   risposte alle domande, una per riga, nell'ordine in cui sono poste:\n"
         "                   Si (anche Sì, S, Yes), No (N), Annulla (Cancel), OK, o il numero del pulsante,\n"
         "                   senza distinzione di maiuscole e accenti; testi e percorsi per le altre domande.\n"
         "                   Il file è letto dall'inizio alla fine (anche una pipe, una FIFO o /dev/stdin),\n"
         "                   al più 4 MB\n"
         "  --yes            una domanda con scelta senza risposta prende il pulsante predefinito\n"
         "  --pause          le pause fisse del programma tra le fasi, per seguirle a video (senza,\n"
         "                   nessuna pausa; --no-pause, il comportamento predefinito, resta accettato)\n"
         "  --lavoratori N   il Sistema Esperto esegue al più N analisi alla volta (1 = una dopo l'altra;\n"
         "                   altrimenti quante ne dice Impostaz.txt, al più una per processore)\n"
         "  PROGETTO         percorso di un file .rsl, o nome di un progetto della cartella Progetti\n"
         "Una risposta che non corrisponde a un pulsante della domanda, o una domanda con scelta\n"
         "(Si/No, Si/No/Annulla, OK/Annulla) senza risposta e senza --yes, ferma l'esecuzione prima\n"
         "che il comando agisca, con stato di uscita 2; un avviso con il solo OK non chiede risposta.\n"
         "Un progetto che non si apre, o un comando che non riesce, ferma l'esecuzione: i comandi\n"
         "seguenti non sono eseguiti e lo standard error nomina il comando. Un comando non riesce\n"
         "quando mostra un messaggio di errore, cioè un riquadro con il solo OK e l'icona di arresto\n"
         "o di attenzione (un valore rifiutato, un file che non si legge o non si scrive, un'analisi\n"
         "interrotta); un avviso informativo (solo OK, icona \"i\") e le domande non lo fermano.\n"
         "Le risposte rimaste inutilizzate alla fine sono segnalate sullo standard error.\n"
         "Stato di uscita: 0 se tutti i comandi sono riusciti, 1 se il progetto non si apre o un\n"
         "comando non riesce, 2 per argomenti errati o una domanda senza risposta.\n"
         "Comandi:\n";
  for (const auto& c : ComandiBatch()) out << "  " << c.nome << "  " << c.aiuto << "\n";
}

// The answers, one a line (CR LF or LF), read to the end as a stream, so that a pipe, a FIFO or
// process substitution serves as well as a file. nullopt, with the reason, for a file that cannot
// be read or is larger than the limit.
std::optional<std::vector<std::string>> LeggiRisposte(const std::string& percorso, std::string& motivo) {
  if (EsisteCartella(percorso)) {
    motivo = "è una cartella";
    return std::nullopt;
  }
  std::ifstream f(percorso, std::ios::binary);
  if (!f) {
    std::error_code e;
    motivo = std::filesystem::exists(percorso, e) ? "non può essere letto" : "non esiste";
    return std::nullopt;
  }
  std::string byte;
  char blocco[1 << 16];
  while (f.read(blocco, sizeof blocco) || f.gcount() > 0) {
    byte.append(blocco, static_cast<std::size_t>(f.gcount()));
    if (byte.size() > kLimiteRisposte) {
      motivo = "è troppo grande: supera il limite di " + std::to_string(kLimiteRisposte >> 20) + " MB";
      return std::nullopt;
    }
  }
  if (f.bad()) {
    motivo = "non può essere letto fino alla fine";
    return std::nullopt;
  }
  std::vector<std::string> risposte;
  std::size_t inizio = 0;
  while (inizio < byte.size()) {
    std::size_t fine = byte.find('\n', inizio);
    if (fine == std::string::npos) fine = byte.size();
    std::string r = byte.substr(inizio, fine - inizio);
    if (!r.empty() && r.back() == '\r') r.pop_back();
    risposte.push_back(std::move(r));
    inizio = fine + 1;
  }
  return risposte;
}

// The building's kind follows the project as the project window's label keeps it: the commands
// that check it (the expert system's results and chart) find it right after an open or a reopen.
class OsservatoreBatch : public OsservatoreProgramma {
 public:
  explicit OsservatoreBatch(Sessione& s) : s_(s) {}
  void TipoEdificio() override { DeterminaTipoEdificio(s_.modello); }

 private:
  Sessione& s_;
};

// What the program reads at start-up before a project: the settings and the FRP catalogue.
// Like every step of start-up, a failure here is passed over.
void LeggiAvvio(ImpostazioniSessione& s) {
  LeggiImpostazioni(s);
  try {
    LeggiProdottiFRP(s);
  } catch (const ErroreRunTime&) {
  }
}

constexpr int kMassimoLavoratori = 1024;

// The value of --lavoratori: a whole number from 1 up.
std::optional<int16_t> NumeroLavoratori(const std::string& testo) {
  if (testo.empty() || testo.size() > 4 || testo.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const int n = std::stoi(testo);
  if (n < 1 || n > kMassimoLavoratori) return std::nullopt;
  return static_cast<int16_t>(n);
}

}  // namespace

std::optional<std::string> EseguiPassoBatch(Sessione& s, const std::string& nome, const std::function<void()>& passo) {
  auto* ui = dynamic_cast<ServiziUIScriptati*>(&s.UI());
  const std::size_t primo = ui ? ui->Eventi().size() : 0;
  s.UltimoCodiceMostrato = 0;
  s.CodiceMessaggio = 0;
  try {
    passo();
  } catch (const std::exception& e) {
    MostraErroreInatteso(s, "rasolt-batch", nome, TestoEccezione(e));
  } catch (const DomandaSenzaRisposta&) {
    throw;
  } catch (...) {
    MostraErroreInatteso(s, "rasolt-batch", nome, "eccezione sconosciuta");
  }
  if (s.CodiceMessaggio != 0 && s.CodiceMessaggio != s.UltimoCodiceMostrato) MostraMessaggio(s);
  if (ui)
    for (std::size_t i = primo; i < ui->Eventi().size(); ++i)
      if (MessaggioDiErrore(ui->Eventi()[i])) return ui->Eventi()[i].Riga();
  return std::nullopt;
}

bool PauseRichieste(const std::vector<std::string>& argomenti) {
  bool pause = false;
  for (std::size_t i = 0; i < argomenti.size(); ++i) {
    const std::string& a = argomenti[i];
    // The value of an option that takes one is no option itself.
    if (a == "--home" || a == "--answers" || a == "--lavoratori") ++i;
    else if (a == "--pause" || a == "--no-pause") pause = a == "--pause";
  }
  return pause;
}

int EseguiBatch(const std::vector<std::string>& argomenti, std::ostream& out, std::ostream& err) {
  std::optional<std::string> home, fileRisposte;
  bool predefiniti = false;
  std::optional<int16_t> lavoratori;
  std::vector<std::string> posizionali;
  for (std::size_t i = 0; i < argomenti.size(); ++i) {
    const std::string& a = argomenti[i];
    if (a == "--help" || a == "-h") {
      Uso(out);
      return 0;
    } else if (a == "--home" || a == "--answers") {
      if (i + 1 >= argomenti.size()) {
        err << "rasolt-batch: manca il valore di " << a << "\n";
        return 2;
      }
      (a == "--home" ? home : fileRisposte) = argomenti[++i];
    } else if (a == "--lavoratori") {
      const std::optional<int16_t> n = i + 1 < argomenti.size() ? NumeroLavoratori(argomenti[i + 1]) : std::nullopt;
      if (!n) {
        err << "rasolt-batch: --lavoratori vuole un numero intero da 1 a " << kMassimoLavoratori << "\n";
        return 2;
      }
      lavoratori = n;
      ++i;
    } else if (a == "--pause" || a == "--no-pause") {
    } else if (a == "--yes") {
      predefiniti = true;
    } else if (a.rfind("--", 0) == 0) {
      err << "rasolt-batch: opzione sconosciuta " << a << "\n";
      return 2;
    } else {
      posizionali.push_back(a);
    }
  }
  if (posizionali.empty()) {
    Uso(err);
    return 2;
  }
  std::vector<const ComandoBatch*> daEseguire;
  for (std::size_t i = 1; i < posizionali.size(); ++i) {
    const ComandoBatch* trovato = nullptr;
    for (const auto& c : ComandiBatch())
      if (c.nome == posizionali[i]) trovato = &c;
    if (!trovato) {
      err << "rasolt-batch: comando sconosciuto " << posizionali[i] << "\n";
      return 2;
    }
    daEseguire.push_back(trovato);
  }

  std::vector<std::string> risposte;
  if (fileRisposte) {
    std::string motivo;
    std::optional<std::vector<std::string>> lette = LeggiRisposte(*fileRisposte, motivo);
    if (!lette) {
      err << "rasolt-batch: impossibile leggere le risposte " << *fileRisposte << ": il file " << motivo << "\n";
      return 2;
    }
    risposte = std::move(*lette);
  }
  ServiziUIScriptati ui(std::move(risposte));
  ui.PauseReali(PauseRichieste(argomenti));
  ui.RisposteObbligatorie(!predefiniti);
  ui.SuEvento([&out](const EventoUI& e) {
    if (e.tipo != EventoUI::Tipo::Pausa) out << e.Riga() << "\n";
  });

  Cartelle cartelle;
  try {
    cartelle = PreparaCartelle(CartellaInstallazione(home), CartellaDatiInstallati());
  } catch (const ErroreRunTime& e) {
    err << "rasolt-batch: " << e.what() << "\n";
    return 2;
  }
  Sessione sessione(ui, cartelle);
  // One program at a time works on an installation: another one would empty its working files.
  std::optional<BloccoIstanza> blocco;
  try {
    blocco = BloccoIstanza::Prendi(sessione.PercorsoFiles + kFileBloccoIstanza);
  } catch (const ErroreRunTime& e) {
    sessione.TestoMessaggio = TestoBloccoNonDisponibile(e);
    MostraCodice(sessione, kCodiceTestoErrore);
    return 2;
  }
  if (!blocco) {
    sessione.CodiceMessaggio = kAltraIstanza;
    MostraMessaggio(sessione);
    return 2;
  }
  // As every start does, what a program stopped by force left in the installation goes.
  CancellazioneIniziale(sessione);
  CollegaComandiFile(sessione);
  OsservatoreBatch osservatore(sessione);
  sessione.ImpostaOsservatore(&osservatore);
  int esito = 0;
  try {
    LeggiAvvio(sessione);
    if (lavoratori) sessione.LavoratoriEsperto = *lavoratori;
    const std::string& progetto = posizionali[0];
    bool aperto = false;
    std::optional<std::string> errore =
        EseguiPassoBatch(sessione, "apertura di " + progetto, [&] { aperto = ApriProgettoBatch(sessione, progetto); });
    // A project that opened with a warning (its saved results unreadable) is open all the same.
    if (!aperto) {
      err << "rasolt-batch: impossibile aprire il progetto " << progetto << (errore ? ": " + *errore : std::string())
          << "; nessun comando è stato eseguito\n";
      esito = 1;
    }
    for (std::size_t i = 0; esito == 0 && i < daEseguire.size(); ++i) {
      const ComandoBatch& c = *daEseguire[i];
      errore = EseguiPassoBatch(sessione, c.nome, [&] { c.esegui(sessione); });
      if (!errore) continue;
      err << "rasolt-batch: il comando " << c.nome << " non è riuscito: " << *errore;
      if (i + 1 < daEseguire.size()) {
        err << "; non eseguiti:";
        for (std::size_t j = i + 1; j < daEseguire.size(); ++j) err << " " << daEseguire[j]->nome;
      }
      err << "\n";
      esito = 1;
    }
    if (esito == 0 && ui.RisposteRimaste() > 0)
      err << "rasolt-batch: attenzione: " << ui.RisposteRimaste() << " risposte non utilizzate alla fine\n";
  } catch (const DomandaSenzaRisposta& d) {
    // The command stopped at its question, before acting on it; no later command runs.
    err << "rasolt-batch: " << d.Riga() << "\n";
    esito = 2;
  } catch (const std::exception& e) {
    // The start before the project (settings, catalogue) failed as nothing expected.
    MostraErroreInatteso(sessione, "rasolt-batch", "avvio", TestoEccezione(e));
    err << "rasolt-batch: errore inatteso all'avvio: " << TestoEccezione(e) << "\n";
    esito = 1;
  }
  // As the program does on exit, the undo snapshots of the run go.
  CancellaIstantanee(sessione);
  sessione.ImpostaOsservatore(nullptr);
  return esito;
}

}  // namespace rasolt
