#include "analysis/esperto/prove_parallele.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>
#include <utility>

#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"

namespace rasolt {

void RegistroUI::Riproduci(ServiziUI& ui) const {
  for (const auto& chiamata : chiamate_) chiamata(ui);
}

Risposta RegistroUI::Messaggio(std::string_view testo, int stile, std::string_view titolo) {
  chiamate_.push_back([t = std::string(testo), stile, ti = std::string(titolo)](ServiziUI& ui) {
    ui.Messaggio(t, stile, ti);
  });
  return PulsantePredefinito(stile);
}

std::optional<std::string> RegistroUI::Inserimento(std::string_view domanda, std::string_view titolo,
                                                   std::string_view predefinito) {
  chiamate_.push_back([d = std::string(domanda), t = std::string(titolo), p = std::string(predefinito)](ServiziUI& ui) {
    ui.Inserimento(d, t, p);
  });
  return std::string(predefinito);
}

std::string RegistroUI::ScegliFile(const RichiestaFile& richiesta) {
  chiamate_.push_back([richiesta](ServiziUI& ui) { ui.ScegliFile(richiesta); });
  return {};
}

void RegistroUI::BarraDiStato(std::string_view testo, int coloreTesto, int coloreSfondo, bool grassetto) {
  chiamate_.push_back([t = std::string(testo), coloreTesto, coloreSfondo, grassetto](ServiziUI& ui) {
    ui.BarraDiStato(t, coloreTesto, coloreSfondo, grassetto);
  });
}

void RegistroUI::AvanzamentoApri(std::string_view titolo) {
  chiamate_.push_back([t = std::string(titolo)](ServiziUI& ui) { ui.AvanzamentoApri(t); });
}

void RegistroUI::Avanzamento(std::string_view riga1, std::string_view riga2, int percentuale) {
  chiamate_.push_back([r1 = std::string(riga1), r2 = std::string(riga2), percentuale](ServiziUI& ui) {
    ui.Avanzamento(r1, r2, percentuale);
  });
}

void RegistroUI::AvanzamentoChiudi() {
  chiamate_.push_back([](ServiziUI& ui) { ui.AvanzamentoChiudi(); });
}

void RegistroUI::Clessidra(bool attiva) {
  chiamate_.push_back([attiva](ServiziUI& ui) { ui.Clessidra(attiva); });
}

void RegistroUI::MostraTesto(std::string_view titolo, std::string_view testo) {
  chiamate_.push_back([ti = std::string(titolo), t = std::string(testo)](ServiziUI& ui) { ui.MostraTesto(ti, t); });
}

void RegistroUI::ChiudiTesto() {
  chiamate_.push_back([](ServiziUI& ui) { ui.ChiudiTesto(); });
}

void RegistroUI::Pausa(double secondi) {
  chiamate_.push_back([secondi](ServiziUI& ui) { ui.Pausa(secondi); });
}

void RegistroUI::Segnale() {
  chiamate_.push_back([](ServiziUI& ui) { ui.Segnale(); });
}

int NumeroLavoratoriEsperto(const ImpostazioniSessione& s) {
  const int processori = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  return s.LavoratoriEsperto > 0 ? std::min<int>(s.LavoratoriEsperto, processori) : processori;
}

namespace {

// The folder of worker w, below the working folder of the session the workers copy.
std::string CartellaLavoratore(const Sessione& s, int w) {
  return s.PercorsoServizio + s.NomeProgetto + "_Lavoratore" + std::to_string(w) + "/";
}

// Moves a worker's copy into its projects, working and output folders.
void ImpostaCartelleLavoratore(ImpostazioniSessione& t, const std::string& radice) {
  t.PercorsoProgetti = radice + "Progetti/";
  t.PercorsoOutput = radice + "Output/";
  t.PercorsoServizio = radice + "Servizio/";
}

// A worker's folders, made empty, with the initial state's results that the sheets read.
void PreparaCartelleLavoratore(const Sessione& origine, const Sessione& t, const std::string& radice) {
  CancellaCartella(radice);
  for (const std::string* c : {&t.PercorsoProgetti, &t.PercorsoOutput, &t.PercorsoServizio}) CreaCartella(*c);
  const std::string& stato = origine.NomeStatoAttuale;
  if (stato.empty() || !NomeSemplice(stato + ".asm")) return;
  const std::string risultati = TrovaFileSenzaMaiuscole(origine.PercorsoProgetti, stato + ".asm");
  if (risultati.empty()) return;
  const std::string copia = t.PercorsoProgetti + std::filesystem::path(risultati).filename().string();
  if (!CopiaFile(risultati, copia)) throw ErroreRunTime(ErrAccessoPercorso, copia);
}

// The session's UI while its own trial runs, given back on every exit.
class UIPrestata {
 public:
  UIPrestata(Sessione& s, ServiziUI& ui) : s_(s), prima_(s.ImpostaUI(ui)) {}
  ~UIPrestata() { s_.ImpostaUI(prima_); }
  UIPrestata(const UIPrestata&) = delete;
  UIPrestata& operator=(const UIPrestata&) = delete;

 private:
  Sessione& s_;
  ServiziUI& prima_;
};

}  // namespace

std::vector<ProvaEseguita> EseguiProveParallele(Sessione& s, const Vettore<PropostaEsperto>& proposte,
                                                const std::vector<int>& prove, const ServiziRicerca& servizi,
                                                int lavoratori) {
  const int n = static_cast<int>(prove.size());
  std::vector<ProvaEseguita> esiti(static_cast<std::size_t>(n));
  if (n == 0) return esiti;
  const int32_t analisi = s.NumAnalisiEseguite;

  // The copy every worker starts from, taken before the session's own trial changes it. A session
  // made from another has none of its hooks, so nothing in it reaches the program's windows or
  // writes outside the worker's folders.
  RegistroUI nessunaUI;
  Sessione base(s, nessunaUI);

  std::atomic<int> prossima{0};
  const int ultima = n - 1;
  // Worker w takes the next trial not taken, until none is left but the session's own.
  auto lavora = [&](int w) {
    const std::string radice = CartellaLavoratore(base, w);
    bool pronta = false;
    for (int j = prossima++; j < ultima; j = prossima++) {
      ProvaEseguita& p = esiti[static_cast<std::size_t>(j)];
      try {
        Sessione t(base, p.ui);
        ImpostaCartelleLavoratore(t, radice);
        if (!pronta) PreparaCartelleLavoratore(base, t, radice);
        pronta = true;
        t.NumAnalisiEseguite = analisi + j + 1;
        p.esito = EseguiProvaEsperto(t, proposte, prove[static_cast<std::size_t>(j)], servizi);
      } catch (...) {
        p.errore = std::current_exception();
      }
    }
  };

  const int altri = std::min(lavoratori, n) - 1;
  std::vector<std::thread> fili;
  fili.reserve(static_cast<std::size_t>(std::max(altri, 0)));
  for (int w = 1; w <= altri; ++w) fili.emplace_back(lavora, w);
  {
    ProvaEseguita& p = esiti.back();
    try {
      UIPrestata prestata(s, p.ui);
      s.NumAnalisiEseguite = analisi + n;
      p.esito = EseguiProvaEsperto(s, proposte, prove.back(), servizi);
    } catch (...) {
      p.errore = std::current_exception();
    }
    s.NumAnalisiEseguite = analisi;
  }
  // Done with its own trial, the session's thread takes the trials still waiting.
  lavora(0);
  for (std::thread& f : fili) f.join();
  for (int w = 0; w <= altri; ++w) {
    try {
      CancellaCartella(CartellaLavoratore(base, w));
    } catch (const ErroreRunTime&) {
      // A worker's folder that cannot be removed holds nothing the run needs.
    }
  }
  return esiti;
}

}  // namespace rasolt
