/*
 * Turns a session into RTF reports, either one file chosen by the user or a series of small
 * per-chapter files. Both ways meet in ScriviRelazioneCon, which settles name and path, then
 * ScriviFile runs the attempt and ScriviContenuto fills the open report in order: header,
 * chapters, trailer, write to disk. The session carries the state between them: the print options
 * select the chapters, and the message code and text report the outcome, since the writing
 * functions return nothing. A run-time error thrown while writing ends in Interrompi and does not
 * reach the caller.
 */
#include "report/relazione.h"

#include <memory>
#include <optional>
#include <string>

#include "analysis/avanzamento.h"
#include "analysis/verifiche.h"
#include "model/classificazione_piani.h"
#include "model/formattazione.h"
#include "model/messaggi.h"
#include "model/riepiloghi_risultati.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/servizi_ui.h"
#include "platform/testo.h"
#include "report/relazione_rtf.h"

namespace rasolt {

namespace {

// Progress is advanced to a chapter's number, not by a count of chapters done, so this is the end
// of the scale even when few chapters are printed.
constexpr int32_t kTotaleAvanzamento = 46;
constexpr int16_t kAvvisoConTesto = -1048;
// Coefficient of a check that produced no value (the summaries' "not computed").
constexpr float kCoefficienteAssente = 99998;

// A chapter whose writer does not exist yet ends the report with a message naming it.
[[noreturn]] void CapitoloNonDisponibile(Sessione& s, int n) {
  const std::string didascalia(Rifila(DidascaliaCapitolo(s, n)));
  // Set before the throw: Interrompi keeps a code that is not 0, so this text is shown in place of
  // the generic one of the error.
  s.CodiceMessaggio = kAvvisoConTesto;
  s.TestoMessaggio = "Il capitolo " + std::to_string(n) + " \"" + didascalia +
                     "\" della relazione non è ancora disponibile in questa versione del programma.";
  throw ErroreRunTime(ErrChiamataNonValida, didascalia);
}

// `scrittori` is indexed by chapter number, and an empty entry ends the report. The section around
// the writer closes groups it leaves open and stops it from closing groups opened before it.
void ScriviCapitolo(RelazioneRtf& r, int n, const TabellaCapitoli& scrittori) {
  ScrittoreCapitolo scrittore = scrittori[static_cast<std::size_t>(n)];
  if (!scrittore) CapitoloNonDisponibile(r.s, n);
  const int sezione = r.InizioSezione();
  scrittore(r);
  r.FineSezione(sezione);
}

// Header, chapters and trailer into the open report.
void ScriviContenuto(RelazioneRtf& r, const TabellaCapitoli& scrittori, Avanzamento& av) {
  Sessione& s = r.s;
  // Must come first: it opens the document's group, inside which everything else is written.
  r.ScriviIntestazioneRtf();
  if (!s.RisultatiStaticaNonValidi) LeggiRiepiloghi(s);
  ClassificaPiani(s.modello);
  if (s.OpzioniStampa(kCapitoloCommento)) {
    av.MostraFaseElaborazione(DidascaliaCasella(kCapitoloCommento));
    r.ScriviCapitoloCommento();
    av.AggiornaAvanzamento(kCapitoloCommento);
  }
  if (s.OpzioniStampa(kCapitoloNormativa)) {
    av.MostraFaseElaborazione(DidascaliaCasella(kCapitoloNormativa));
    r.CopiaDescrizioneCapitolo(kCapitoloNormativa);
    av.AggiornaAvanzamento(kCapitoloNormativa);
  }
  // Numbers below 5 do not go through the writer table; option 3, for one, is the switch that
  // CopiaDescrizioneCapitolo reads. The numbers excluded in the loop are skipped even when their
  // option is set.
  for (int n = 5; n < kNumCapitoli; ++n) {
    if (n == 10 || n == 16 || n == 23 || n == 27 || n == kStampaRidotta || !s.OpzioniStampa(n)) continue;
    av.MostraFaseElaborazione(DidascaliaCapitolo(s, n));
    r.CopiaDescrizioneCapitolo(n);
    ScriviCapitolo(r, n, scrittori);
    // In silent runs ScriviCapitoliRelazione moves the bar with its own index.
    if (!r.Silenziosa()) av.AggiornaAvanzamento(n);
  }
  // The order matters: after the trailer the report refuses further text, and only Concludi puts
  // the file on disk.
  r.ScriviChiusuraRtf();
  r.Concludi();
}

// The interruption: the status bar says so, the error is shown (unless a message of the report's
// own is pending) and left pending, and the partial report is closed so that it opens.
void Interrompi(Sessione& s, const ErroreRunTime& e, RelazioneRtf* r) {
  s.UI().Clessidra(false);
  s.UI().BarraDiStato(kElaborazioneInterrotta, Colore::Nero, Colore::GialloChiaro, false);
  // Code 0 means no message is pending, so the error's own number and text are used; ScriviFile
  // resets the code at each attempt to make this test valid.
  if (s.CodiceMessaggio == 0) {
    s.CodiceMessaggio = static_cast<int16_t>(e.Numero());
    s.TestoMessaggio = TestoErroreRunTime(e);
  }
  MostraMessaggio(s, false);
  // `r` is null when the failure came before the report object was made, so there is nothing to
  // close.
  if (!r) return;
  try {
    r->ConcludiInterrotta();
  } catch (const ErroreRunTime&) {
    // The partial report could not be written either; the message already stands.
  }
}

// The run after the name has been chosen, with its restart after error 76 and its
// interruption: the partial report is closed, the error shown.
void ScriviFile(Sessione& s, bool silenziosa, const TabellaCapitoli& scrittori, Avanzamento& av,
                const std::string& cartella, const std::string& file) {
  // Remembers that the progress window is open, so a restart does not open it twice.
  bool cornice = false;
  for (int ripartenze = 0;; ++ripartenze) {
    // Declared outside the try so that the handler can still close the partial report, and inside
    // the loop so that a restart begins with a new object.
    std::unique_ptr<RelazioneRtf> r;
    try {
      if (!silenziosa) {
        s.UI().Clessidra(true);
        s.UltimaRelazione = s.NomeFileRelazione;
        if (!cornice) av.Apri(" Elaborazione Relazione di Calcolo");
        cornice = true;
      }
      s.CodiceMessaggio = 0;
      av.AvanzamentoTotale = kTotaleAvanzamento;
      try {
        CreaCartella(cartella);
      } catch (const ErroreRunTime& e) {
        // Any other error goes on to the outer handler, where a first error 76 restarts the run.
        if (e.Numero() != ErrAccessoPercorso) throw;
      }
      if (!silenziosa)
        s.UI().BarraDiStato(" Elaborazione file " + file + " ", Colore::Nero, Colore::GialloChiaro, false);
      r = std::make_unique<RelazioneRtf>(s, file, silenziosa);
      ScriviContenuto(*r, scrittori, av);
      if (!silenziosa) {
        s.UI().BarraDiStato(" E' stato creato il file " + file + " ", Colore::Nero, Colore::VerdeChiaro, false);
        s.NomeRelazione = s.NomeFileRelazione;
        av.AggiornaAvanzamento(kTotaleAvanzamento);
        s.UI().Pausa(0.5);
        s.UI().Clessidra(false);
      }
      return;
    } catch (const ErroreRunTime& e) {
      // With `ripartenze` at 0 the loop runs again; a second error 76 finds it at 1 and interrupts
      // the report.
      if (e.Numero() == ErrPercorsoNonTrovato && ripartenze == 0) continue;
      Interrompi(s, e, r.get());
      return;
    }
  }
}

// Returns early, with nothing written, when the floors cannot be classified, the name is cancelled
// or left empty, or replacement is refused. When `ripeti` is true neither question is asked and an
// existing file is replaced.
void ScriviRelazioneCon(Sessione& s, bool silenziosa, const TabellaCapitoli& scrittori, Avanzamento& av) {
  try {
    ClassificaPiani(s.modello);
  } catch (const ErroreRunTime& e) {
    Interrompi(s, e, nullptr);
    return;
  }
  const bool ripeti = silenziosa || s.RipetiStampa;
  const std::string estensione = kEstensioneRelazione;
  if (s.NomeFileRelazione.empty()) s.NomeFileRelazione = "Relaz";
  if (!ripeti) {
    const std::optional<std::string> nome = s.UI().Inserimento(
        " Nome del file " + estensione + " in output, " + Cr + " posto nella directory: " + s.PercorsoOutput +
            s.NomeProgetto + " " + Cr + " (indicare solo il nome del file) : ",
        "Stampa Relazione su file " + estensione, s.NomeFileRelazione);
    if (!nome || nome->empty()) return;
    s.NomeFileRelazione = *nome;
  }
  // Done before the path is composed, so the file tested for existence is the one written.
  CorreggiNomeFile(s.NomeFileRelazione);
  // The base paths must already end with a separator. For project "Casa" and name "$REL06", a
  // silent run writes "Casa/$REL06.rtf" under PercorsoServizio.
  const std::string cartella = (silenziosa ? s.PercorsoServizio : s.PercorsoOutput) + s.NomeProgetto + "/";
  const std::string file = cartella + s.NomeFileRelazione + "." + estensione;
  if (!ripeti && EsisteFile(file)) {
    const Risposta risposta =
        s.UI().Messaggio(file + Cr + " File già esistente." + Cr + Cr + " Sostituire il file?",
                         Stile::SiNo | Stile::Esclamativo, " Stampa Relazione su file " + estensione + " ");
    if (risposta != RispSi) return;
  }
  ScriviFile(s, silenziosa, scrittori, av, cartella, file);
  // The progress window of a silent series belongs to ScriviCapitoliRelazione and must stay open
  // for the next file.
  if (silenziosa) return;
  av.Chiudi();
  s.UI().BarraDiStato("", Colore::Nero, Colore::GrigioChiaro, false);
}

}  // namespace

void ScriviRelazione(Sessione& s, bool silenziosa) { ScriviRelazione(s, silenziosa, ScrittoriCapitoli()); }

void ScriviRelazione(Sessione& s, bool silenziosa, const TabellaCapitoli& scrittori) {
  Avanzamento av(s);
  ScriviRelazioneCon(s, silenziosa, scrittori, av);
}

bool CapitoloSilenzioso(const ProgettoSessione& s, int i) {
  const bool statica = !s.RisultatiStaticaNonValidi;
  const bool sismica = !s.RisultatiSismicaNonValidi;
  if (i == 6) return true;
  if (i == 15 || i == 17) return statica;
  if (i == 18) return statica && VerificaAttiva(s, 4) && s.CoefficientiMinimi(4) != kCoefficienteAssente;
  // The check number is the chapter number less an offset that changes by range: chapters 20 to 22
  // use checks 6 to 8, 30 to 37 checks 12 to 19, 39 to 43 checks 20 to 24, and 45 and 46 checks 25
  // and 26.
  if (i >= 20 && i <= 22) return statica && VerificaAttiva(s, i - 14);
  if (i == 28) return sismica;
  if (i >= 30 && i <= 32) return sismica && VerificaAttiva(s, i - 18) && s.CoefficientiMinimi(i - 18) != kCoefficienteAssente;
  if (i >= 33 && i <= 37) return sismica && VerificaAttiva(s, i - 18);
  if (i >= 39 && i <= 43) return sismica && VerificaAttiva(s, i - 19);
  if (i == 45 || i == 46) return sismica && VerificaAttiva(s, i - 20);
  return false;
}

void ScriviCapitoliRelazione(Sessione& s, int ultimo) { ScriviCapitoliRelazione(s, ultimo, ScrittoriCapitoli()); }

void ScriviCapitoliRelazione(Sessione& s, int ultimo, const TabellaCapitoli& scrittori) {
  const std::string nome = s.NomeFileRelazione;
  const Vettore0<bool> opzioni = s.OpzioniStampa;
  s.UI().BarraDiStato(" Lettura dati e risultati in corso. Attendere, prego", Colore::Nero, Colore::GialloChiaro, false);
  s.UI().Clessidra(true);
  Avanzamento av(s);
  av.AvanzamentoTotale = kTotaleAvanzamento;
  av.Apri(" Scrittura dati e risultati");
  for (int i = 0; i < kNumCapitoli; ++i) {
    if (CapitoloSilenzioso(s, i)) {
      // Leaves only chapter i on, which also turns off option 3, so these files carry no method
      // descriptions.
      for (int k = 0; k < kNumCapitoli; ++k) s.OpzioniStampa(k) = k == i;
      if (i == 15)
        for (int k = 11; k <= 14; ++k) s.OpzioniStampa(k) = true;
      if (i == 6) s.OpzioniStampa(7) = s.OpzioniStampa(8) = true;
      s.NomeFileRelazione = "$REL" + DueCifre(static_cast<int16_t>(i));
      // An error in one file is shown inside this call, which then returns normally, so the series
      // goes on with the next chapter.
      ScriviRelazioneCon(s, true, scrittori, av);
      s.OpzioniStampa = opzioni;
      // With -1 this never matches and the loop runs through all chapters.
      if (i == ultimo) break;
    }
    av.AggiornaAvanzamento(i);
  }
  av.AggiornaAvanzamento(kTotaleAvanzamento);
  s.UI().Pausa(0.5);
  s.OpzioniStampa = opzioni;
  s.NomeFileRelazione = nome;
  av.Chiudi();
  s.UI().BarraDiStato("", Colore::Nero, Colore::GrigioChiaro, false);
  s.UI().Clessidra(false);
}

}  // namespace rasolt
