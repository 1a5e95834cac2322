#include "model/comando_parametri.h"

#include "model/comando_comune.h"
#include "model/messaggi.h"
#include "model/opzioni_calcolo.h"
#include "model/parametri_calcolo.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {

namespace {

// Step 3 of the command: the confirmed sheet into the session. The parameters are converted
// first, so that a value beyond a Single stores nothing.
void ApplicaScheda(Sessione& s, const SchedaParametri& scheda) {
  Vettore<float> parametri(kNumParametriCalcolo);
  for (int i = 1; i <= kNumParametriCalcolo; ++i) parametri(i) = CSng(Val(scheda.Parametri(i)));

  s.ProgettoModificato = true;
  s.RisultatiStaticaNonValidi = true;
  s.RisultatiSismicaNonValidi = true;
  s.RisultatiEspertoNonValidi = true;
  s.Osservatore().AggiornaPulsanteAnalisi();

  s.ParametriCalcolo = parametri;
  for (int i = 0; i < kNumOpzioniCalcolo; ++i) s.OpzioniCalcolo(i) = scheda.Opzioni(i);

  // The name is joined to the projects folder later: only a plain project name other than the
  // project's own is kept.
  std::string nome = scheda.StatoAttuale;
  if (UgualiSenzaMaiuscole(nome, s.NomeProgetto) || !NomeStatoAttualeValido(nome)) nome.clear();
  s.NomeStatoAttuale = nome;
  if (nome.empty()) s.StatoAttualeDisponibile = false;

  // At least one out-of-plane seismic check, and spread reinforcement with a ductility factor.
  if (!s.OpzioniCalcolo(kOpzioneOrtogonaliFuoriSetti) && !s.OpzioniCalcolo(kOpzioneOrtogonaliInSetti) &&
      !s.OpzioniCalcolo(kOpzioneOrtogonaliSetti)) {
    s.OpzioniCalcolo(kOpzioneOrtogonaliFuoriSetti) = true;
    s.OpzioniCalcolo(kOpzioneOrtogonaliInSetti) = true;
  }
  if (s.ParametriCalcolo(kParametroProtezione) > 1 && !s.OpzioniCalcolo(kOpzioneArmaturaDiffusa))
    s.OpzioniCalcolo(kOpzioneArmaturaDiffusa) = true;

  ScriviParametriCalcolo(s);
}

}  // namespace

SchedaParametri SchedaDaSessione(const ProgettoSessione& s) {
  SchedaParametri scheda;
  for (int i = 1; i <= kNumParametriCalcolo; ++i) scheda.Parametri(i) = Testo(s.ParametriCalcolo(i));
  for (int i = 0; i < kNumOpzioniCalcolo; ++i) scheda.Opzioni(i) = s.OpzioniCalcolo(i);
  scheda.StatoAttuale = s.NomeStatoAttuale;
  return scheda;
}

void ImpostaParametriCalcolo(Sessione& s, const FinestraParametri& finestra) {
  try {
    LeggiParametriCalcolo(s, 0);
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s, e);
  }

  SchedaParametri scheda = SchedaDaSessione(s);
  if (finestra) finestra(s, scheda);

  if (scheda.Confermata && scheda.Modificata) {
    try {
      ApplicaScheda(s, scheda);
    } catch (const ErroreRunTime& e) {
      MostraErroreRunTime(s, e);
    }
  }

  s.Osservatore().AggiornaFinestre();

  try {
    CalcolaCoefficientiSismici(s);
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s, e);
  }

  if (scheda.Confermata && s.ProgettoModificato) {
    RicostruisciMatriceVerifiche(s);
    s.Osservatore().ControllaTipoDisegno();
    s.Osservatore().AggiornaVista();
  }
}

}  // namespace rasolt
