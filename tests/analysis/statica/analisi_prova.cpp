/*
 * Loads example projects for the analysis tests and wraps the rows of the default stage table in a
 * recorder. A wrapped row copies the run's progress total, logs a label where its stage is a
 * logged one, then calls the function it replaced or, lacking one, writes the empty group of its
 * archive. The wrappers hold a reference to the caller's Registro, so that object must outlive the
 * table.
 */
#include "analysis/statica/analisi_prova.h"

#include <filesystem>
#include <map>

#include "analysis/calcolo.h"
#include "model/file_gruppi.h"
#include "model/indici_piani.h"
#include "model/progetto_carica.h"

namespace rasolt::test {

void ProgettoAnalisi::Carica(const std::string& nome) {
  s().PercorsoProgetti = s().PercorsoProgramma + "/Es-Progetti/";
  s().NomeProgetto = nome;
  // ASSERT needs a void function and leaves just this one: the calling test goes on after a failed
  // load.
  ASSERT_TRUE(CaricaProgetto(s())) << nome;
  ASSERT_EQ(s().CodiceMessaggio, 0);
  // Drops what the load raised, so tests count the events of the run alone.
  ui().AzzeraEventi();
}

void ProgettoAnalisi::CaricaPiani(const std::string& nome, int piani) {
  Carica(nome);
  ImpostaNumeroPiani(s().modello, piani);
}

std::vector<std::string> ProgettoAnalisi::Messaggi() const {
  std::vector<std::string> testi;
  for (const auto& e : amb.ui.Eventi(EventoUI::Tipo::Messaggio)) testi.push_back(e.testo);
  return testi;
}

bool ProgettoAnalisi::EsisteRisultato(const std::string& estensione) const {
  return std::filesystem::exists(amb.sessione->PercorsoProgetti + amb.sessione->NomeProgetto + estensione);
}

namespace {

// The groups the archive rows write, which the result bundle reads.
const std::map<PassoStatico, const char*> kGruppi = {
    {PassoStatico::ArchivioCarichiSovrastanti, "12"}, {PassoStatico::ArchivioCarichiSolai, "11"},
    {PassoStatico::ArchivioTensioniMedie, "15"},      {PassoStatico::ArchivioSpintaTerre, "14"},
    {PassoStatico::ArchivioCarichiPiani, "13"},       {PassoStatico::ArchivioParametriPiani, "19"},
};

// False for the rows kept out of the log; the wind distribution alone would add 180 entries on a
// floor with wind both ways.
bool Registrata(PassoStatico p) {
  switch (p) {
    case PassoStatico::LetturaParametri:
    case PassoStatico::RicalcoloVento:
    case PassoStatico::RotazionePiano:
    case PassoStatico::AzioneVentoPiani:
    case PassoStatico::DistribuzioneVento: return false;
    default: return true;
  }
}

std::string Etichetta(const Sessione& s, const FaseStatica& f) {
  // The session's code is logged, not the row's own, so the log shows what the driver had set when
  // the stage began.
  if (f.codice != 0) return std::to_string(s.CodiceMessaggio);
  if (auto g = kGruppi.find(f.passo); g != kGruppi.end()) return std::string("gruppo ") + g->second;
  if (f.passo == PassoStatico::ConversioneUnita) return "conversione";
  if (f.passo == PassoStatico::GenerazioneRisultati) return "RV .ast";
  return f.nome;
}

}  // namespace

TabellaFasiStatiche TabellaRegistrata(Registro& r) {
  TabellaFasiStatiche t = TabellaFasiStatichePredefinita();
  for (FaseStatica& f : t.fasi) {
    // Copied before esegui is replaced; read later through f, the wrapper would call itself.
    FunzioneFase originale = f.esegui;
    const bool registrata = Registrata(f.passo);
    const FaseStatica riga = f;
    f.esegui = [&r, originale, registrata, riga](Sessione& s, Calcolo& c, int16_t piano) {
      r.totale = c.Progresso.AvanzamentoTotale;
      // A negative piano marks a stage outside the floor loops; floor 0, the foundations, still
      // gets its "0:" prefix.
      if (registrata) r.voci.push_back((piano >= 0 ? std::to_string(piano) + ":" : "") + Etichetta(s, riga));
      if (originale) {
        originale(s, c, piano);
      } else if (auto g = kGruppi.find(riga.passo); g != kGruppi.end()) {
        CreaGruppoVuoto(s, g->second, piano);
      }
    };
  }
  return t;
}

}  // namespace rasolt::test
