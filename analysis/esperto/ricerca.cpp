#include "analysis/esperto/ricerca.h"

#include <chrono>
#include <cmath>
#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "analysis/esperto/coefficienti.h"
#include "analysis/esperto/interventi_esperto.h"
#include "analysis/esperto/prove_parallele.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"

namespace rasolt {

EsitoProva EseguiProvaEsperto(Sessione& s, const Vettore<PropostaEsperto>& proposte, int k,
                              const ServiziRicerca& servizi) {
  const PropostaEsperto& p = proposte(k);
  EsitoProva esito;
  esito.prova.proposta = k;
  ValoriSalvati salvati;
  ApplicaIntervento(s, p, salvati);
  servizi.ScriviParametri(s);
  const auto inizio = CalcoloEsperto::Orologio::now();
  esito.staticaFallita = !servizi.Analizza(s);
  esito.secondi = std::chrono::duration<float>(CalcoloEsperto::Orologio::now() - inizio).count();
  if (!esito.staticaFallita && !s.RisultatiSismicaNonValidi) {
    esito.prova.riuscita = true;
    esito.prova.coefficienti = LeggiCoefficientiEsperto(s);
  }
  RipristinaIntervento(s, p, salvati);
  return esito;
}

namespace {

// Only a strictly better value replaces the one found, so the earliest trial wins every tie.
// Failed trials take part in no choice.
int ScegliProva(const std::vector<ProvaEsperto>& prove, const CoefficientiEsperto& attuali, float cCalc) {
  int scelta = -1;
  auto migliore = [&](auto valore, auto soglia) {
    float meglio = 0;
    for (int j = 0; j < static_cast<int>(prove.size()); ++j) {
      if (!prove[j].riuscita) continue;
      const float v = valore(prove[j].coefficienti);
      if (v > soglia && (scelta < 0 || v > meglio)) {
        scelta = j;
        meglio = v;
      }
    }
  };
  if (attuali.C1x >= cCalc) {
    migliore([](const CoefficientiEsperto& c) { return c.C1y; }, attuali.C1y);
  } else if (attuali.C1y >= cCalc) {
    migliore([](const CoefficientiEsperto& c) { return c.C1x; }, attuali.C1x);
  } else {
    // Close to the best sum and balanced between the two directions.
    float sMax = 0;
    bool primo = true;
    for (const ProvaEsperto& p : prove)
      if (p.riuscita && (primo || p.coefficienti.Somma() > sMax)) {
        sMax = p.coefficienti.Somma();
        primo = false;
      }
    float punteggioMigliore = 0;
    const float sommaAttuale = attuali.Somma();
    for (int j = 0; j < static_cast<int>(prove.size()); ++j) {
      if (!prove[j].riuscita) continue;
      const CoefficientiEsperto& c = prove[j].coefficienti;
      const float punteggio = std::fabs(c.Somma() - sMax) + 2 * std::fabs(c.C1x - c.C1y);
      if (c.Somma() > sommaAttuale && punteggio < kCoefficienteEspertoNullo &&
          (scelta < 0 || punteggio < punteggioMigliore)) {
        scelta = j;
        punteggioMigliore = punteggio;
      }
    }
  }
  return scelta;
}

class Ricerca {
 public:
  Ricerca(Sessione& s, CalcoloEsperto& e, const ServiziRicerca& servizi) : s_(s), e_(e), servizi_(servizi) {}

  EsitoRicerca Esegui() {
    if (e_.Attuali.C1() >= s_.CoefficienteCCalc) return DecisioneFuoriPiano();
    return FaseComplanare();
  }

 private:
  enum class Passo { Adottato, Respinto, StaticaFallita };

  float CCalc() const { return s_.CoefficienteCCalc; }

  // Phase 1: greedy passes over the proposals of the whole building, each trial on its own and
  // the best one adopted, until C,1 reaches C,calc.
  EsitoRicerca FaseComplanare() {
    s_.ParametriCalcolo(kParametroPassoDominio) = 90;
    s_.ParametriCalcolo(kParametroPassoPorFlex) = 90;
    servizi_.ScriviParametri(s_);
    for (;;) {
      e_.Prove.clear();
      std::vector<int> candidate;
      for (int k = 1; k <= e_.Proposte.Fine(); ++k) {
        const PropostaEsperto& p = e_.Proposte(k);
        if (p.stato != StatoProposta::Candidata) continue;
        if (p.parete > 0 && (p.tipo == 8 || !PianoRigidoParete(s_, p.parete))) continue;
        candidate.push_back(k);
      }
      std::size_t i = 0;
      // The first trial of the run goes alone: the question after it may stop the run.
      for (; i < candidate.size() && (servizi_.lavoratori <= 1 || s_.NumAnalisiEseguite == 0); ++i) {
        const int k = candidate[i];
        ++s_.NumAnalisiEseguite;
        const EsitoProva esito = EseguiProvaEsperto(s_, e_.Proposte, k, servizi_);
        if (const auto fine = Prova(k, esito)) return *fine;
      }
      if (i < candidate.size()) {
        const std::vector<int> resto(candidate.begin() + static_cast<std::ptrdiff_t>(i), candidate.end());
        std::vector<ProvaEseguita> esiti = EseguiProveParallele(s_, e_.Proposte, resto, servizi_, servizi_.lavoratori);
        for (std::size_t j = 0; j < resto.size(); ++j) {
          ++s_.NumAnalisiEseguite;
          esiti[j].ui.Riproduci(s_.UI());
          if (esiti[j].errore) std::rethrow_exception(esiti[j].errore);
          if (const auto fine = Prova(resto[j], esiti[j].esito)) return *fine;
        }
      }
      if (e_.Prove.empty()) break;
      const int j = ScegliProva(e_.Prove, e_.Attuali, CCalc());
      if (j < 0) break;
      const int k = e_.Prove[j].proposta;
      e_.Attuali = e_.Prove[j].coefficienti;
      AggiungiRiga(k, 1);
      e_.Proposte(k).stato = StatoProposta::Adottata;
      ApplicaIntervento(s_, e_.Proposte(k), e_.Salvati);
      ScartaProposte(s_, e_.Proposte, k, FaseRicerca::Complanare);
      servizi_.ScriviParametri(s_);
      servizi_.SalvaCopia(s_);
      if (e_.Attuali.C1() >= CCalc()) return DecisioneFuoriPiano();
    }
    for (int f = 1; f <= s_.modello.NumPiani(); ++f)
      if (!s_.modello.Piani(f).PianoRigido) return FasePianiDeformabili();
    return FaseFuoriPiano();
  }

  // Takes a trial's outcome in trial order: the run ends when its static analysis failed, or
  // when the user stops after the first analysis of the run.
  std::optional<EsitoRicerca> Prova(int k, const EsitoProva& esito) {
    if (esito.staticaFallita) return EsitoRicerca::StaticaFallita;
    if (!esito.prova.riuscita) ProvaFallita(k);
    e_.Prove.push_back(esito.prova);
    if (s_.NumAnalisiEseguite == 1) {
      s_.TempoAnalisiEsperto = esito.secondi;
      if (!servizi_.ProseguiDopoPrimaAnalisi(s_, esito.secondi)) return EsitoRicerca::FermataUtente;
    }
    return std::nullopt;
  }

  // Phase 2: the walls of deformable floors whose own in-plane coefficient is short of C,calc,
  // applied one by one for good; each adopted change restarts the scan.
  EsitoRicerca FasePianiDeformabili() {
    for (int k = 1; k <= e_.Proposte.Fine(); ++k) {
      const PropostaEsperto& p = e_.Proposte(k);
      if (p.stato != StatoProposta::Candidata || p.parete <= 0 || p.tipo == 8 || PianoRigidoParete(s_, p.parete) ||
          e_.CoeffComplanariPareti(p.parete) > CCalc())
        continue;
      const Passo passo = EseguiPasso(k, FaseRicerca::PianiDeformabili);
      if (passo == Passo::StaticaFallita) return EsitoRicerca::StaticaFallita;
      if (passo == Passo::Respinto) continue;
      AggiungiRiga(k, 1);
      CoefficientiPareti(true);
      e_.Proposte(k).stato = StatoProposta::Adottata;
      if (e_.Attuali.C1() >= CCalc()) return DecisioneFuoriPiano();
      k = 0;
    }
    if (e_.Attuali.C2 >= CCalc()) return EsitoRicerca::Conclusa;
    return DecisioneFuoriPiano();
  }

  // Out of plane only when the setti are not verified as continuous beams and the walls' own
  // out-of-plane checks are asked for.
  EsitoRicerca DecisioneFuoriPiano() {
    if (s_.OpzioniCalcolo(kOpzioneOrtogonaliSetti)) return EsitoRicerca::Conclusa;
    if (s_.OpzioniCalcolo(kOpzioneOrtogonaliFuoriSetti) || s_.OpzioniCalcolo(kOpzioneOrtogonaliInSetti))
      return FaseFuoriPiano();
    return EsitoRicerca::Conclusa;
  }

  // Phase 3: what can raise C,2 applied one by one for good; the two-way slabs only when they do.
  EsitoRicerca FaseFuoriPiano() {
    for (int k = 1; k <= e_.Proposte.Fine(); ++k) {
      if (!CandidataFuoriPiano(e_.Proposte(k))) continue;
      const Passo passo = EseguiPasso(k, FaseRicerca::FuoriPiano);
      if (passo == Passo::StaticaFallita) return EsitoRicerca::StaticaFallita;
      if (passo == Passo::Respinto) continue;
      AggiungiRiga(k, 2);
      CoefficientiPareti(false);
      e_.Proposte(k).stato = StatoProposta::Adottata;
      if (e_.Attuali.C2 >= CCalc()) return EsitoRicerca::Conclusa;
      k = 0;
    }
    return EsitoRicerca::Conclusa;
  }

  bool CandidataFuoriPiano(const PropostaEsperto& p) const {
    if (p.stato != StatoProposta::Candidata) return false;
    if (p.parete == 0) return p.tipo == 11;
    if (p.tipo == 10) return s_.modello.Rinforzi(p.parete).IncrementoFuOrtogonale != 0;
    if (p.tipo == 1 || p.tipo == 3 || p.tipo == 4 || p.tipo == 7 || p.tipo == 8)
      return e_.CoeffOrtogonaliPareti(p.parete) <= CCalc();
    return false;
  }

  // A step of phases 2 and 3: the proposal applied for good with its drops, the parameter file
  // and the working copy written, the analyses run. A failed seismic analysis, or in phase 3 the
  // two-way slabs not raising C,2, take the proposal and its drops back: it stays a candidate.
  Passo EseguiPasso(int k, FaseRicerca fase) {
    ++s_.NumAnalisiEseguite;
    const PropostaEsperto p = e_.Proposte(k);
    ApplicaIntervento(s_, p, e_.Salvati);
    const std::vector<int> scartate = ScartaProposte(s_, e_.Proposte, k, fase);
    servizi_.ScriviParametri(s_);
    servizi_.SalvaCopia(s_);
    if (!servizi_.Analizza(s_)) return Passo::StaticaFallita;
    const bool riuscita = !s_.RisultatiSismicaNonValidi;
    CoefficientiEsperto c;
    if (riuscita) c = LeggiCoefficientiEsperto(s_);
    if (!riuscita) ProvaFallita(k);
    if (!riuscita || (p.parete == 0 && p.tipo == 11 && !(c.C2 > e_.Attuali.C2))) {
      RipristinaIntervento(s_, p, e_.Salvati);
      for (int j : scartate) e_.Proposte(j).stato = StatoProposta::Candidata;
      servizi_.ScriviParametri(s_);
      servizi_.SalvaCopia(s_);
      return Passo::Respinto;
    }
    e_.Attuali = c;
    return Passo::Adottato;
  }

  void AggiungiRiga(int k, int16_t fase) {
    ++s_.NumInterventiScelti;
    const PropostaEsperto& p = e_.Proposte(k);
    servizi_.AggiungiRiga(s_, RigaInterventoScelto{s_.NumInterventiScelti, fase, static_cast<int16_t>(k), p.parete,
                                                   p.tipo, e_.Attuali});
  }

  void CoefficientiPareti(bool complanari) {
    if (servizi_.CoefficientiPareti)
      servizi_.CoefficientiPareti(s_, e_, complanari);
    else if (complanari)
      ImpostaCParetiComplanariLocali(s_, e_.CoeffComplanariPareti);
    else
      ImpostaCParetiOrtogonali(s_, e_.CoeffOrtogonaliPareti);
  }

  // The seismic analysis of a trial or step failed: its coefficients mean nothing, so it is not
  // adopted; the status bar says which proposal it was.
  void ProvaFallita(int k) {
    const PropostaEsperto& p = e_.Proposte(k);
    s_.UI().BarraDiStato("Sistema Esperto: analisi sismica non riuscita con la proposta " + std::to_string(k) +
                             " (parete " + std::to_string(p.parete) + ", intervento " + std::to_string(p.tipo) +
                             "): la proposta non è adottata.",
                         Colore::Nero, Colore::GialloChiaro, false);
  }

  Sessione& s_;
  CalcoloEsperto& e_;
  const ServiziRicerca& servizi_;
};

}  // namespace

EsitoRicerca EseguiRicercaEsperto(Sessione& s, CalcoloEsperto& e, const ServiziRicerca& servizi) {
  return Ricerca(s, e, servizi).Esegui();
}

}  // namespace rasolt
