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
  ASSERT_TRUE(CaricaProgetto(s())) << nome;
  ASSERT_EQ(s().CodiceMessaggio, 0);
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

Modello ModelloAttesoDopoAnalisi(const Modello& prima, const Modello& dopo) {
  Modello atteso = prima;
  if (atteso.Piani.Conteggio() != dopo.Piani.Conteggio() || atteso.Pareti.Conteggio() != dopo.Pareti.Conteggio())
    return atteso;
  atteso.Edificio.DimensioneX = dopo.Edificio.DimensioneX;
  atteso.Edificio.DimensioneY = dopo.Edificio.DimensioneY;
  atteso.Edificio.PannelliPortanti = dopo.Edificio.PannelliPortanti;
  atteso.Edificio.PianiCaAcciaio = dopo.Edificio.PianiCaAcciaio;
  for (int k = 0; k <= atteso.NumPiani(); ++k) {
    Piano& p = atteso.Piani(k);
    const Piano& d = dopo.Piani(k);
    p.SenzaMuratura = d.SenzaMuratura;
    p.PianoRigido = d.PianoRigido;
    p.Metodo = d.Metodo;
    p.DimensioneX = d.DimensioneX;
    p.DimensioneY = d.DimensioneY;
    p.DimensioneMaxDef = d.DimensioneMaxDef;
    p.DimensioneMinDef = d.DimensioneMinDef;
    p.Quota = d.Quota;
    p.QuotaRelativa = d.QuotaRelativa;
    p.CaricoGDef = d.CaricoGDef;
    p.CaricoQDef = d.CaricoQDef;
    p.ForzaSismicaDef = d.ForzaSismicaDef;
  }
  for (int i = 1; i <= atteso.NumPareti(); ++i) {
    Parete& p = atteso.Pareti(i);
    p.AltezzaCalcolata = dopo.Pareti(i).AltezzaCalcolata;
    // The self weights give a wall without a calculation height its computed one, and an "L" steel
    // column without a fill weight of its own the weight 1800.
    if (p.HCalcolo == 0) p.HCalcolo = dopo.Pareti(i).HCalcolo;
    if (p.CodiceTipologia == TipoPilastroAcciaio && p.Tipologia.find('L') != std::string::npos &&
        (p.PesoSpecifico == 0 || p.PesoSpecifico == 7850))
      p.PesoSpecifico = dopo.Pareti(i).PesoSpecifico;
  }
  return atteso;
}

namespace {

// The groups the archive rows write, which the result bundle reads.
const std::map<PassoStatico, const char*> kGruppi = {
    {PassoStatico::ArchivioCarichiSovrastanti, "12"}, {PassoStatico::ArchivioCarichiSolai, "11"},
    {PassoStatico::ArchivioTensioniMedie, "15"},      {PassoStatico::ArchivioSpintaTerre, "14"},
    {PassoStatico::ArchivioCarichiPiani, "13"},       {PassoStatico::ArchivioParametriPiani, "19"},
};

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
    FunzioneFase originale = f.esegui;
    const bool registrata = Registrata(f.passo);
    const FaseStatica riga = f;
    f.esegui = [&r, originale, registrata, riga](Sessione& s, Calcolo& c, int16_t piano) {
      r.totale = c.Progresso.AvanzamentoTotale;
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
