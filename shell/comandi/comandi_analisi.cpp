#include "shell/comandi/comandi_analisi.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "analysis/calcolo.h"
#include "analysis/sismica/analisi_sismica.h"
#include "analysis/statica/analisi_statica.h"
#include "analysis/statica/check_up.h"
#include "model/classificazione_piani.h"
#include "model/comando_salva.h"
#include "model/impostazioni.h"
#include "model/messaggi.h"
#include "model/opzioni_calcolo.h"
#include "model/parametri_calcolo.h"
#include "model/progetto_carica.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/servizi_ui.h"
#include "platform/testo.h"
#include "report/rapporto_elaborazione.h"
#include "report/relazione.h"

namespace rasolt {

namespace {

constexpr int16_t kProgettoSenzaNome = -157;
constexpr int16_t kNotifica = -1064;
constexpr int16_t kSistemaMisuraFisso = -99;
// The check-up found anomalies, showed them, and the user chose not to go on.
constexpr int16_t kAnomalieMostrate = -9999;
// Reinforced masonry with additional diffuse reinforcement.

bool SenzaNome(const ProgettoSessione& s) { return s.NomeProgetto.empty() || Maiuscolo(s.NomeProgetto) == "ANONIMO"; }

// The processing report after a run, from the check summary the run has just filled.
void MostraRapportoDopoAnalisi(Sessione& s) { MostraRapporto(s, CompilaRapportoElaborazione(s)); }

// The structure coefficients β1 and β2 a building of its kind takes, with the words that describe
// it in the question.
struct CoefficientiBeta {
  float beta1;
  float beta2;
  const char* descrizione;
};

// The first bracing wall of one of the kinds, in wall order.
bool ControventoDiTipo(const Modello& m, std::initializer_list<int16_t> tipi) {
  for (const Parete& p : m.Pareti)
    if (p.Controvento && std::find(tipi.begin(), tipi.end(), p.CodiceTipologia) != tipi.end()) return true;
  return false;
}

CoefficientiBeta BetaAttesi(const ProgettoSessione& s) {
  const Modello& m = s.modello;
  if (!m.Edificio.Nuovo) return {2, 2, "Esistente: (beta),1 = 2 , e: (beta),2 = 2. "};
  if (m.Edificio.MuraturaOrdinaria) return {2, 1, "Nuovo in Muratura Ordinaria: (beta),1 = 2.00 , e: (beta),2 = 1.00. "};
  if (m.Edificio.PannelliPortanti) {
    if (!ControventoDiTipo(m, {TipoSettoCA}))
      return {1, 1, "Nuovo con Pilastri in c.a.: (beta) = 1 [(beta),1 = 1 , e: (beta),2 = 1]. "};
    if (ControventoDiTipo(m, {TipoPilastroCA, TipoPilastroAcciaio}))
      return {1.2f, 1,
              "Nuovo con Pilastri in c.a. e Pareti irrigidenti: (beta) = 1.2 [(beta),1 = 1.2 , e: (beta),2 = 1]. "};
    return {1.4f, 1, "Nuovo a Pannelli Portanti: (beta) = 1.4 [(beta),1 = 1.4 , e: (beta),2 = 1]. "};
  }
  if (!s.OpzioniCalcolo(kOpzioneArmaturaDiffusa))
    return {1.5f, 1, "Nuovo in Muratura Armata (senza arm.diffusa): (beta) = 1.5 [(beta),1 = 1.5 , e: (beta),2 = 1]. "};
  return {1.4f, 1, "Nuovo in Muratura Armata (con arm.diffusa): (beta) = 1.4 [(beta),1 = 1.4 , e: (beta),2 = 1]. "};
}

// Asks to correct β1 and β2 when they differ from those of the building's kind; false when the
// user cancels the command.
bool ControllaCoefficientiBeta(Sessione& s) {
  const CoefficientiBeta b = BetaAttesi(s);
  if (s.ParametriCalcolo(kParametroBeta1) == b.beta1 && s.ParametriCalcolo(kParametroBeta2) == b.beta2) return true;
  const std::string testo = std::string(" Nell'Analisi Sismica che sta per essere eseguita, sono stati riscontrati ") + Cr +
                            " valori anomali per i coefficienti (beta). Normalmente, per un Edificio " + Cr +
                            b.descrizione + Cr + Cr +
                            " Prima di proseguire con l'Analisi, si desidera correggere i coefficienti (beta) ? ";
  switch (s.UI().Messaggio(testo, Stile::SiNoAnnulla + Stile::Esclamativo, " Rasolt - Attenzione! ")) {
    case RispAnnulla:
      s.UI().Clessidra(false);
      return false;
    case RispSi:
      s.ParametriCalcolo(kParametroBeta1) = b.beta1;
      s.ParametriCalcolo(kParametroBeta2) = b.beta2;
      ScriviParametriCalcolo(s);
      return true;
    default: return true;
  }
}

// The analysis runs on the project as saved: a save that failed (a read-only folder, a full
// disk: its message names the file and the cause), and was not made good under another name,
// stops it before anything is computed.
bool SalvaPerAnalisi(Sessione& s) {
  const std::string nome = s.NomeProgetto;
  s.SalvataggioAnnullato = false;
  if (ArchiviaProgetto(s)) return true;
  return !s.SalvataggioAnnullato && !SenzaNome(s) && s.NomeProgetto != nome;
}

void RidisegnaEMostra(Sessione& s) {
  s.Osservatore().AggiornaDisegni();
  s.Osservatore().MostraDisegno2D();
}

// After a run that ended well: the report chapters written, the drawings redrawn, the
// processing report shown when it is automatic, the plan brought forward.
void ConcludiAnalisi(Sessione& s) {
  ScriviCapitoliRelazione(s, -1);
  s.CapitoliRelazioneScritti = true;
  s.Osservatore().AggiornaDisegni();
  if (s.RapportoAutomatico) MostraRapportoDopoAnalisi(s);
  s.Osservatore().MostraDisegno2D();
}

}  // namespace

bool RichiediProgettoConNome(Sessione& s) {
  if (!SenzaNome(s)) return true;
  s.CodiceMessaggio = kProgettoSenzaNome;
  MostraMessaggio(s, true);
  SalvataggioConNome(s);
  return !SenzaNome(s);
}

void EseguiCheckUp(Sessione& s) {
  s.CodiceMessaggio = 0;
  EseguiCheckUpDati(s, false);
  if (s.CodiceMessaggio != 0) {
    s.CodiceMessaggio = 0;
    RidisegnaEMostra(s);
    return;
  }
  s.TestoMessaggio = "Check-up Dati eseguito: nessun errore intercettabile è stato rilevato.";
  s.CodiceMessaggio = kNotifica;
  MostraMessaggio(s, true);
}

void EseguiStatica(Sessione& s) {
  if (!RichiediProgettoConNome(s)) return;
  ClassificaPiani(s.modello);
  if (!SalvaPerAnalisi(s)) return;
  s.SismicaRichiesta = false;
  EseguiAnalisiStatica(s);
  s.Osservatore().AggiornaPulsanteAnalisi();
  if (s.CodiceMessaggio != 0) {
    const int16_t codice = s.CodiceMessaggio;
    s.CodiceMessaggio = 0;
    if (codice == kAnomalieMostrate) RidisegnaEMostra(s);
    return;
  }
  ConcludiAnalisi(s);
}

void EseguiSismica(Sessione& s) {
  if (!RichiediProgettoConNome(s)) return;
  // The building's kind, which the project window keeps up to date, decides the β expected.
  DeterminaTipoEdificio(s.modello);
  if (!ControllaCoefficientiBeta(s)) return;
  if (!s.EspertoInCorso && !SalvaPerAnalisi(s)) return;
  s.SismicaRichiesta = true;
  std::unique_ptr<Calcolo> calcolo = EseguiAnalisiStatica(s);
  if (s.SismicaRichiesta && calcolo) EseguiAnalisiSismica(s, std::move(calcolo));
  s.Osservatore().AggiornaPulsanteAnalisi();
  if (s.CodiceMessaggio != 0) {
    s.CodiceMessaggio = 0;
    return;
  }
  ConcludiAnalisi(s);
}

void ParametriCalcoloStandard(Sessione& s) {
  try {
    LeggiParametriCalcoloPredefiniti(s);
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s, e);
    return;
  }
  s.ProgettoModificato = true;
  s.RisultatiStaticaNonValidi = true;
  s.RisultatiSismicaNonValidi = true;
  s.RisultatiEspertoNonValidi = true;
  s.Osservatore().AggiornaPulsanteAnalisi();
  ScriviParametriCalcolo(s);
}

void CambiaSistemaMisura(Sessione& s) {
  s.CodiceMessaggio = kSistemaMisuraFisso;
  MostraMessaggio(s, true);
}

}  // namespace rasolt
