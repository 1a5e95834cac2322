/*
 * Builds the ordered table of the static run's stages and runs its rows one section at a time.
 * EseguiSezione walks the table front to back, keeps the rows whose section matches and whose
 * conditions hold for the floor, and passes them to EseguiFase, which runs the stage, then its
 * bookkeeping, then the progress step. Rows of one section therefore run in the order they were
 * added, and moving a row changes what the later stages find. The stages hand their results on
 * through the shared Calcolo and the session's model.
 */
#include "analysis/statica/fasi_statiche.h"

#include "analysis/calcolo.h"
#include "analysis/conversione_unita.h"
#include "analysis/rigidezze.h"
#include "analysis/statica/archivio_piani.h"
#include "analysis/statica/carichi_solai.h"
#include "analysis/statica/carichi_verticali.h"
#include "analysis/statica/dimensionamento_semplificato.h"
#include "analysis/statica/fondazioni_statiche.h"
#include "analysis/statica/passate_vento.h"
#include "analysis/statica/pesi_piano.h"
#include "analysis/statica/setti.h"
#include "analysis/statica/spinta_terre.h"
#include "analysis/statica/vento.h"
#include "analysis/statica/verifiche_statiche.h"
#include "analysis/verifiche.h"
#include "model/allineamenti_calcolo.h"
#include "model/archivio_risultati.h"
#include "model/classificazione_piani.h"
#include "model/messaggi.h"
#include "model/parametri_calcolo.h"
#include "model/riepiloghi_risultati.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {

// Linear search that returns the first match. The reference points into the `fasi` vector, so
// adding rows afterwards can leave it dangling.
FaseStatica& TabellaFasiStatiche::operator[](PassoStatico passo) {
  for (FaseStatica& f : fasi)
    if (f.passo == passo) return f;
  throw ErroreRunTime(ErrChiamataNonValida, "fase assente dalla tabella");
}

// Casts the const away only to reuse the search above, which changes nothing; the caller still
// gets a const row.
const FaseStatica& TabellaFasiStatiche::operator[](PassoStatico passo) const {
  return const_cast<TabellaFasiStatiche&>(*this)[passo];
}

namespace {

using P = PassoStatico;
using S = SezioneStatica;
using F = PianiFase;

// Sets the plain fields and leaves the others at their defaults: shown, no check required, allowed
// under the expert system, no functions yet.
FaseStatica Riga(P passo, int16_t codice, const char* nome, S sezione, int16_t avanzamento, F piani = F::Tutti) {
  FaseStatica f;
  f.passo = passo;
  f.codice = codice;
  f.nome = nome;
  f.sezione = sezione;
  f.piani = piani;
  f.passoAvanzamento = avanzamento;
  return f;
}

// Like the two helpers below, takes the row by value and returns the changed copy, so the helpers
// can be nested in any order around Riga.
FaseStatica Nascosta(FaseStatica f) {
  f.mostrata = false;
  return f;
}

FaseStatica ConVerifica(FaseStatica f, int16_t verifica) {
  f.verifica = verifica;
  return f;
}

FaseStatica FuoriEsperto(FaseStatica f) {
  f.fuoriEsperto = true;
  return f;
}

// The floor's centre of masses G and barycentre B, left in StatoCalcolo by the stage -17.
void CopiaBaricentri(Sessione&, Calcolo& c, int16_t k) {
  // StatoCalcolo holds a single set of centres, so they are copied to the floor right after its
  // own stage, before the loop moves on to another floor.
  CalcoloPiano& p = c.PianiCalcolo(k);
  p.CentroMasseX = c.StatoCalcolo.CentroMasseX;
  p.CentroMasseY = c.StatoCalcolo.CentroMasseY;
  p.BaricentroX = c.StatoCalcolo.BaricentroX;
  p.BaricentroY = c.StatoCalcolo.BaricentroY;
}

// The wind flags of floors 1..N before the wind passes swap them.
void SalvaVento(ProgettoSessione& s, Calcolo& c, int16_t) {
  const int n = s.modello.NumPiani();
  c.VentoXSalvato.Ridimensiona(n);
  c.VentoYSalvato.Ridimensiona(n);
  for (int k = 1; k <= n; ++k) {
    c.VentoXSalvato(k) = s.modello.Piani(k).VentoX;
    c.VentoYSalvato(k) = s.modello.Piani(k).VentoY;
  }
  // Raised last, so it is true only once both arrays hold the flags of every floor.
  c.VentoSalvato = true;
}

}  // namespace

// Each push_back is followed by assignments through f.back(), so a new row must go in after the
// whole group of the previous one, or the function ends up on the wrong row. The lambdas capture
// nothing and get the session and the calculation when they run.
TabellaFasiStatiche TabellaFasiStatichePredefinita() {
  TabellaFasiStatiche t;
  auto& f = t.fasi;
  // Before the floor loop (progress from 0).
  f.push_back(Riga(P::LetturaParametri, 0, "Lettura Parametri di Calcolo", S::Preparazione, 1));
  f.back().esegui = [](Sessione& s, Calcolo&, int16_t) { LeggiParametriCalcolo(s, 0); };
  f.push_back(Riga(P::ElaborazioneAllineamenti, FaseElaborazioneAllineamenti, "Elaborazione Allineamenti",
                   S::Preparazione, 2));
  f.back().esegui = [](Sessione& s, Calcolo&, int16_t) { ElaboraAllineamenti(s.modello); };
  // The floor loop (progress from (N - k)·9 + 2).
  f.push_back(Riga(P::TrasmissioneCarichi, FaseTrasmissioneCarichi, "Trasmissione Carichi Sovrastanti dal Piano",
                   S::CarichiPiano, 1, F::Intermedi));
  // The row is limited to 0 < k < N: the top floor has no floor above it to take loads from.
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { TrasmettiCarichiSovrastanti(c); };
  f.push_back(Riga(P::PesiPropri, FasePesiPropri, "Calcolo Pesi Propri", S::CarichiPiano, 2));
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { CalcolaPesiPropri(c); };
  f.push_back(Riga(P::CarichiSolai, FaseCarichiSolai, "Calcolo Aree di Influenza e Carichi dai Solai", S::CarichiPiano, 3));
  f.back().esegui = EseguiCarichiSolai;
  f.push_back(Riga(P::CarichiTravi, FaseCarichiTravi, "Calcolo Carichi da Travi", S::CarichiPiano, 4, F::Superiori));
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { CalcolaCarichiTravi(c); };
  f.push_back(Riga(P::CarichiStrisce, FaseCarichiStrisce, "Calcolo Carichi da Strisce", S::CarichiPiano, 5, F::Superiori));
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { CalcolaCarichiStrisce(c); };
  f.push_back(Riga(P::ArchivioCarichiSovrastanti, 0, "Archiviazione Carichi Sovrastanti", S::CarichiPiano, 6, F::Superiori));
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { ArchiviaCarichiSovrastanti(c); };
  // Has no code of its own, so a message raised here carries the code left by the last coded
  // stage. On floor 0 the beam and strip rows are skipped, and that code is the one of
  // CarichiSolai.
  f.push_back(Riga(P::ArchivioCarichiSolai, 0, "Archiviazione Carichi dai Solai, Pesi Propri, Spinte dal Terreno",
                   S::CarichiPiano, 7));
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { ArchiviaCarichiSolai(c); };
  f.push_back(Riga(P::ArchivioTensioniMedie, 0, "Calcolo e Archiviazione Tensioni medie di Compressione",
                   S::CarichiPiano, 8, F::Superiori));
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { CalcolaTensioniMedie(c); };
  // The ninth step closes a floor. With N = 3, floor 3 starts from 2 and ends on 11, where floor 2
  // starts; floor 0 ends on 38, which is the base 9·3 + 11 of the building section.
  f.push_back(Riga(P::PesiPiano, FasePesiPiano, "Calcolo Pesi di Piano", S::CarichiPiano, 9));
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { CalcolaPesiPiano(c); };
  f.push_back(Nascosta(Riga(P::BaricentriPiano, FaseBaricentriPiano, "Calcolo Baricentro delle Masse e Baricentro Geometrico",
                            S::CarichiPiano, 0, F::Superiori)));
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) {
    CalcolaBaricentroMasse(c, 2);
    CalcolaBaricentroGeometrico(c);
  };
  f.back().dopo = CopiaBaricentri;
  // The whole building (progress from 9·N + 11).
  f.push_back(Riga(P::PesiTotali, FasePesiTotali, "Calcolo Pesi Totali di Piano", S::Edificio, 1));
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { CalcolaPesiTotaliPiano(c); };
  f.push_back(FuoriEsperto(Riga(P::FondazioniStatiche, FaseFondazioniStatiche, "Analisi Statica Fondazioni", S::Edificio, 2)));
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) {
    // The loads come first: the check reads the wall loads, their points and the pile-cap totals
    // that this call leaves.
    CalcolaCarichiFondazioni(c);
    VerificaFondazioni(c);
  };
  f.push_back(Riga(P::DimensioniPiano, FaseDimensioniPiano, "Calcolo Dimensioni X Y", S::Edificio, 3));
  f.back().esegui = [](Sessione& s, Calcolo&, int16_t) { CalcolaDimensioniPiano(s.modello, 0); };
  f.push_back(Riga(P::ArchivioCarichiPiani, 0, "Archiviazione Carichi Piani", S::Edificio, 4));
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { ArchiviaCarichiPiani(c); };
  f.push_back(Nascosta(Riga(P::ConversioneUnita, 0, "Conversione delle Unità di Misura", S::Edificio, 0)));
  // A dividing line in the table: the rows above, the foundations among them, work on the model
  // before the conversion and the rows below on the converted one, so a stage cannot simply be
  // moved across it.
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { ConvertiUnitaModello(c, true); };
  f.push_back(ConVerifica(Riga(P::DimensionamentoSemplificato, FaseDimensionamentoSemplificato,
                               "D.M. 20.11.1987: Dimensionamento Semplificato", S::Edificio, 5),
                          5));
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { CalcolaDimensionamentoSemplificato(c); };
  f.push_back(FuoriEsperto(Riga(P::AzioneVento, FaseAzioneVento, "Calcolo Azione Vento sui Piani", S::Edificio, 6)));
  f.back().esegui = [](Sessione& s, Calcolo& c, int16_t) {
    CalcolaQuotePiani(s);
    CalcolaAzioneVento(c);
  };
  // Attached to the wind row, so it is skipped together with it under the expert system, when the
  // floor checks that swap the flags do not run either.
  f.back().dopo = SalvaVento;
  // The checks of each floor (progress from 9·N + 5·k + 12); the section is skipped as a whole
  // while the expert system runs.
  f.push_back(ConVerifica(Nascosta(Riga(P::PassateVento, FasePassateVento, "Distribuzione Azione Vento sulle Pareti",
                                        S::VerifichePiano, 0)),
                          5));
  // Runs the PassataVento rows from inside this stage, once per angle. Those rows stand further
  // down the table, but their section keeps them out of the normal walk of the floor checks.
  f.back().esegui = EseguiPassateVento;
  f.push_back(Nascosta(Riga(P::RicalcoloVento, 0, "Calcolo Azione Vento sui Piani", S::VerifichePiano, 0)));
  f.back().esegui = RicalcolaVentoPiano;
  f.push_back(Riga(P::SpintaTerre, FaseSpintaTerre, "Spinta delle Terre", S::VerifichePiano, 1));
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { CalcolaSpintaTerre(c); };
  // Hidden, yet it still moves the bar: the caption and the progress step are independent.
  f.push_back(Nascosta(Riga(P::ArchivioSpintaTerre, 0, "Archiviazione Spinta delle Terre", S::VerifichePiano, 2)));
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { ArchiviaSpinteTerreno(c); };
  f.push_back(ConVerifica(Riga(P::Compressione, FaseCompressione,
                               "D.M. 20.11.1987: Verifiche a Carichi Verticali: Compressione", S::VerifichePiano, 3),
                          6));
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { VerificaCompressioneStatica(c); };
  f.push_back(ConVerifica(Riga(P::Pressoflessione, FasePressoflessioneVento,
                               "D.M. 20.11.1987: Verifiche a Forze Orizzontali: PressoFlessione", S::VerifichePiano, 4),
                          7));
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { VerificaPressoFlessioneStatica(c); };
  f.push_back(ConVerifica(Riga(P::Taglio, FaseTaglioVento, "D.M. 20.11.1987: Verifiche a Forze Orizzontali: Taglio",
                               S::VerifichePiano, 5),
                          8));
  // The shear check goes last because the masses' centre, the stiffnesses and their centre must
  // first be those of this floor. Its step 5 ends the floor: with N = 3, floor 3 goes from 54 to
  // 59, the base 14·3 + 17 of the closing section.
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) {
    CalcolaBaricentroMasse(c, 1);
    CalcolaRigidezze(c, true);
    CalcolaCentroRigidezze(c);
    VerificaTaglioStatica(c);
  };
  // One wind pass; they report under the code of the passes (-23).
  f.push_back(Nascosta(Riga(P::RotazionePiano, 0, "Rotazione dei Piani per il Vento", S::PassataVento, 0)));
  // Ignores the floor it is called for and turns the whole building, so the wind action of the
  // next row is worked out on floors that all have the same rotation.
  f.back().esegui = [](Sessione& s, Calcolo& c, int16_t) {
    for (int16_t k = 1; k <= s.modello.NumPiani(); ++k) RuotaPiano(c, k);
  };
  f.push_back(Nascosta(Riga(P::AzioneVentoPiani, 0, "Calcolo Azione Vento sui Piani", S::PassataVento, 0)));
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { CalcolaAzioneVento(c); };
  f.push_back(Nascosta(Riga(P::DistribuzioneVento, 0, "Distribuzione Azione Vento sulle Pareti", S::PassataVento, 0)));
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { DistribuisciVento(c); };
  // The end (progress from 14·N + 17).
  f.push_back(Riga(P::ArchivioParametriPiani, 0, "Archiviazione Parametri Piani", S::Chiusura, 1));
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { ArchiviaParametriPiani(c); };
  f.push_back(FuoriEsperto(
      Riga(P::RibaltamentoSetti, FaseRibaltamentoSetti, "Verifiche dei Setti a Ribaltamento", S::Chiusura, 2)));
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { VerificaAzioniOrtogonaliSetti(c, SettiStatici); };
  f.push_back(Riga(P::GenerazioneRisultati, 0, "Generazione file risultati", S::Risultati, 3));
  // The summary is archived before the results are generated, so it is already there when they are
  // written.
  f.back().esegui = [](Sessione& s, Calcolo&, int16_t) {
    ArchiviaRiepilogoStatica(s);
    GeneraFileRisultatiStatica(s);
  };
  return t;
}

// With N = 3, Superiori allows floors 1 to 3 and Intermedi floors 1 and 2; with N = 1 Intermedi
// allows none. The floor -1 used outside the loops passes only for Tutti.
bool FaseApplicabile(const ProgettoSessione& s, const FaseStatica& fase, int16_t piano) {
  const int n = s.modello.NumPiani();
  switch (fase.piani) {
    case PianiFase::Tutti: break;
    case PianiFase::Superiori:
      if (piano <= 0) return false;
      break;
    case PianiFase::Intermedi:
      if (piano <= 0 || piano >= n) return false;
      break;
  }
  if (fase.fuoriEsperto && s.EspertoInCorso) return false;
  // The test for 0 comes first, so VerificaAttiva is asked only about real check numbers.
  if (fase.verifica != 0 && !VerificaAttiva(s, fase.verifica)) return false;
  return true;
}

namespace {

bool SezionePerPiano(SezioneStatica sezione) {
  return sezione == SezioneStatica::CarichiPiano || sezione == SezioneStatica::VerifichePiano ||
         sezione == SezioneStatica::PassataVento;
}

std::string Didascalia(const Calcolo& c, const FaseStatica& fase, int16_t piano) {
  std::string testo = fase.nome;
  // The loads come from the floor above, so the caption names that one: floor 2 shows 3.
  if (fase.passo == PassoStatico::TrasmissioneCarichi) testo += " " + Testo(piano + 1);
  return SezionePerPiano(fase.sezione) ? c.Progresso.FaseAvanzamento + testo : testo;
}

}  // namespace

// A stage that throws leaves through here at once: its bookkeeping does not run and the bar stays
// where it was.
void EseguiFase(Sessione& s, Calcolo& c, const FaseStatica& fase, int16_t piano) {
  EseguiFunzioneFase(s, c, fase.codice, Didascalia(c, fase, piano), fase.mostrata, fase.esegui, piano);
  if (fase.dopo) fase.dopo(s, c, piano);
  // Steps count from the section's base and do not add up, so a skipped row leaves no lag: on
  // floor 0 the bar goes from base + 3 straight to base + 7.
  if (fase.passoAvanzamento != 0) c.Progresso.AggiornaAvanzamento(c.Progresso.AvanzamentoBase + fase.passoAvanzamento);
}

void EseguiSezione(Sessione& s, Calcolo& c, SezioneStatica sezione, int16_t piano) {
  if (!c.FasiStatiche) throw ErroreRunTime(ErrChiamataNonValida, "tabella delle fasi assente");
  // Conditions are tested just before each row, so a row sees what earlier ones changed. A stage
  // must not add or remove rows while the table is being walked; the wind passes walk it again
  // from within.
  for (const FaseStatica& fase : c.FasiStatiche->fasi)
    if (fase.sezione == sezione && FaseApplicabile(s, fase, piano)) EseguiFase(s, c, fase, piano);
}

}  // namespace rasolt
