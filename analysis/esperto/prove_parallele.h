#pragma once
// The trials of an in-plane pass run at once on several workers. Each worker is a session of its
// own over its own projects, working and output folders; what a trial shows is recorded and
// played back to the user afterwards in trial order, so the user sees what the serial run shows.
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/esperto/ricerca.h"
#include "platform/servizi_ui.h"

namespace rasolt {

struct ImpostazioniSessione;

// Takes what a trial shows or asks and plays it back later, call by call, to another UI. A
// question gets its default button at once (a trial asks none that changes what it computes);
// the input box its default text; the file chooser is cancelled; pauses do not wait until played.
class RegistroUI : public ServiziUI {
 public:
  void Riproduci(ServiziUI& ui) const;

  Risposta Messaggio(std::string_view testo, int stile, std::string_view titolo) override;
  std::optional<std::string> Inserimento(std::string_view domanda, std::string_view titolo,
                                         std::string_view predefinito) override;
  std::string ScegliFile(const RichiestaFile& richiesta) override;
  void BarraDiStato(std::string_view testo, int coloreTesto, int coloreSfondo, bool grassetto) override;
  void AvanzamentoApri(std::string_view titolo) override;
  void Avanzamento(std::string_view riga1, std::string_view riga2, int percentuale) override;
  void AvanzamentoChiudi() override;
  void Clessidra(bool attiva) override;
  void MostraTesto(std::string_view titolo, std::string_view testo) override;
  void ChiudiTesto() override;
  void Pausa(double secondi) override;
  void Segnale() override;

 private:
  std::vector<std::function<void(ServiziUI&)>> chiamate_;
};

// A trial as a worker ran it: its outcome, what it showed, and the error that ended it.
struct ProvaEseguita {
  EsitoProva esito;
  RegistroUI ui;
  std::exception_ptr errore;
};

// The workers of the expert search: one per processor, fewer when the session's setting says so.
int NumeroLavoratoriEsperto(const ImpostazioniSessione& s);

// The trials of proposals `prove` (indices into `proposte`, in trial order) on up to `lavoratori`
// workers at once. The last trial runs on `s` itself, so that the session and its working copy's
// files are left as the serial run leaves them; each other trial on a copy of `s` taken before
// any trial starts, in a folder of its worker's below the working folder, removed afterwards.
// Each trial counts as the analysis it is in the serial run (NumAnalisiEseguite); on return the
// count is as it was. The results come back in trial order; nothing is shown yet.
std::vector<ProvaEseguita> EseguiProveParallele(Sessione& s, const Vettore<PropostaEsperto>& proposte,
                                                const std::vector<int>& prove, const ServiziRicerca& servizi,
                                                int lavoratori);

}  // namespace rasolt
