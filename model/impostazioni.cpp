#include "model/impostazioni.h"

#include <algorithm>

#include "model/librerie.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/file_testo.h"

namespace rasolt {

namespace {

constexpr const char* kEtichettaAnnulla = "Massimo numero progetti recuperabili";
constexpr const char* kEtichettaMenuGrafici =
    "Menu grafici (0=no,-1=sì: opzione attivabile con Windows 98/2000/XP)";
constexpr const char* kEtichettaStileMenu =
    "Stile di visualizzazione dei menu (0=Office 97/2000,1=Button 3D,2=Office XP,3=Office 2003)";
constexpr const char* kEtichettaAvvioRapido = "Avvio rapido (0=no, 1=sì)";
constexpr const char* kEtichettaAssistenza = "Indirizzo per le richieste di Assistenza tecnica";
constexpr const char* kEtichettaLavoratori =
    "Analisi in parallelo del Sistema Esperto (numero massimo di processi, 0=uno per processore)";

// The settings file is four short lines; anything much larger is not one.
constexpr std::size_t kLimiteImpostazioni = 64u << 10;

// One line of a default-parameter file: its first item (an index or a label) is not looked at.
float LeggiValoreRiga(LettoreTesto& f) {
  f.LeggiTesto();
  return f.LeggiSingolo();
}

bool LeggiFlagRiga(LettoreTesto& f) {
  f.LeggiTesto();
  return f.LeggiFlag();
}

}  // namespace

void LeggiImpostazioni(ImpostazioniSessione& sessione) {
  sessione.MaxSalvataggiAnnulla = -1;
  sessione.MenuGrafici = true;
  sessione.StileMenu = 0;
  sessione.AvvioRapido = false;
  sessione.IndirizzoAssistenza.clear();
  sessione.LavoratoriEsperto = 0;
  const std::string percorso = PercorsoInFiles(sessione, kFileImpostazioni);
  if (!EsisteFile(percorso)) return;
  int16_t maxSalvataggi = -1;
  bool menuGrafici = true;
  int32_t stileMenu = 0;
  LettoreTesto f("");
  try {
    f = LettoreTesto::DaFile(percorso, kLimiteImpostazioni);
    f.LeggiTesto();
    maxSalvataggi = f.LeggiIntero();
    f.LeggiTesto();
    menuGrafici = f.LeggiDoppio() != 0;
    f.LeggiTesto();
    stileMenu = f.LeggiLungo();
  } catch (const ErroreRunTime&) {
    return;
  }
  sessione.MaxSalvataggiAnnulla = maxSalvataggi;
  sessione.MenuGrafici = menuGrafici;
  sessione.StileMenu = stileMenu;
  if (f.FineFile()) return;
  // Line 4 came later than the others: a file that stops short of it keeps quick start off.
  try {
    f.LeggiTesto();
    sessione.AvvioRapido = f.LeggiFlag();
  } catch (const ErroreRunTime&) {
    sessione.AvvioRapido = false;
    return;
  }
  // The lines after the fourth, each there only when set: the installation's support address
  // and the expert search's workers, told apart by their labels.
  while (!f.FineFile()) {
    std::string etichetta;
    try {
      etichetta = f.LeggiTesto();
      if (etichetta == kEtichettaLavoratori) {
        sessione.LavoratoriEsperto = std::max<int16_t>(f.LeggiIntero(), 0);
      } else {
        // Read as the writer writes it, so that the address saved again reads back the same.
        sessione.IndirizzoAssistenza = TestoSicuroRifilato(f.LeggiTesto());
      }
    } catch (const ErroreRunTime&) {
      if (etichetta == kEtichettaLavoratori) sessione.LavoratoriEsperto = 0;
      else sessione.IndirizzoAssistenza.clear();
      return;
    }
  }
}

void ScriviImpostazioni(ImpostazioniSessione& sessione) {
  ScrittoreTesto f(PercorsoInFiles(sessione, kFileImpostazioni), ModoScrittura::Sostituisci);
  f.Voci({kEtichettaAnnulla, sessione.MaxSalvataggiAnnulla});
  f.Voci({kEtichettaMenuGrafici, static_cast<int16_t>(sessione.MenuGrafici ? 1 : 0)});
  f.Voci({kEtichettaStileMenu, sessione.StileMenu});
  f.Voci({kEtichettaAvvioRapido, static_cast<int16_t>(sessione.AvvioRapido ? 1 : 0)});
  if (!sessione.IndirizzoAssistenza.empty()) f.Voci({kEtichettaAssistenza, sessione.IndirizzoAssistenza});
  if (sessione.LavoratoriEsperto > 0) f.Voci({kEtichettaLavoratori, sessione.LavoratoriEsperto});
  f.Chiudi();
}

void LeggiParametriCalcoloPredefiniti(Sessione& sessione) {
  LettoreTesto f = LettoreTesto::DaFile(PercorsoInFiles(sessione, kFileParametriCalcolo));
  f.LeggiRiga();
  Vettore<float> parametri(kNumParametriCalcolo);
  for (int i = 1; i <= kNumParametriCalcolo; ++i) parametri(i) = LeggiValoreRiga(f);
  Vettore0<bool> opzioni(kNumOpzioniCalcolo - 1);
  for (int i = 0; i < kNumOpzioniCalcolo; ++i) opzioni(i) = LeggiFlagRiga(f);
  sessione.ParametriCalcolo = std::move(parametri);
  sessione.OpzioniCalcolo = std::move(opzioni);
  sessione.NomeStatoAttuale.clear();
  sessione.CoefficienteCRif = 0.07f;
  sessione.CoefficienteCCalc = 0.07f;
  sessione.CoefficienteK = 0.28f;
}

void LeggiParametriStampa(Sessione& sessione) {
  LettoreTesto f = LettoreTesto::DaFile(PercorsoInFiles(sessione, kFileParametriStampa));
  f.LeggiRiga();
  Vettore0<bool> opzioni(kNumOpzioniStampa - 1);
  for (int i = 0; i < kNumOpzioniStampa; ++i) opzioni(i) = LeggiFlagRiga(f);
  sessione.OpzioniStampa = std::move(opzioni);
}

void LeggiParametriDisegno(Sessione& sessione) {
  LettoreTesto f = LettoreTesto::DaFile(PercorsoInFiles(sessione, kFileParametriDisegno));
  f.LeggiRiga();
  OpzioniDisegnoProgetto d = sessione.Disegno;
  for (int k = 0; k < kNumOpzioniDisegno; ++k) {
    f.LeggiTesto();
    d.OpzioniDisegno(k) = f.LeggiIntero() != 0;
  }
  d.PassoGriglia = f.LeggiIntero();
  d.RettificaRettangoli = f.LeggiIntero();
  d.RettificaPoligoni = f.LeggiIntero();
  // Only -1 sets a single flag; a group's value sets the option of that index and clears the
  // others, so a value outside the group leaves the whole group clear.
  const auto flag = [&f] { return f.LeggiIntero() == -1; };
  ImpostaGruppo(d.OpzioniCarichiVerticali, f.LeggiIntero());
  ImpostaGruppo(d.OpzioniSpinte, f.LeggiIntero());
  d.CombinazioneCarico = f.LeggiIntero();
  d.DirezioneSismicaX = flag();
  ImpostaGruppo(d.OpzioniRappresentazione, f.LeggiIntero());
  d.AmplificazioneSpostamenti = f.LeggiIntero();
  d.EffettiAzioniOrtogonali = flag();
  d.EntrambiMetodi = flag();
  const int16_t statoLimite = f.LeggiIntero();
  ImpostaGruppo(d.OpzioniStatoLimite, statoLimite);
  ImpostaLetteraStatoLimite(d.LetteraStatoLimite, statoLimite);
  ImpostaGruppo(d.OpzioniOrtogonali, f.LeggiIntero());
  d.RappresentaValori = flag();
  d.RappresentaRigidezze = flag();
  d.DisegnaDeformata = flag();
  sessione.Disegno = std::move(d);
  sessione.Osservatore().AggiornaBarraElaborazioni();
  sessione.Osservatore().AggiornaBarraVisualizzazione2();
}

}  // namespace rasolt
