/*
 * Builds the table that describes a seismic run as data: each row joins a stage's title, section,
 * progress step and files with the tests that decide whether it applies and the function that does
 * the work. FaseSismicaApplicabile answers those tests from the session. The rows of the two
 * method passes do not call their calculation themselves: they go through EseguiMetodo, which
 * finds the method's own row in the table held by the run, so a row replaced there takes effect in
 * the passes too. The check functions read the floor from the run's PianoCalcolo, which has to be
 * set before they are called.
 */
#include "analysis/sismica/fasi_sismiche.h"

#include "analysis/avanzamento.h"
#include "analysis/calcolo.h"
#include "analysis/sismica/caratteristiche_edificio.h"
#include "analysis/sismica/distribuzione_taglio.h"
#include "analysis/sismica/dominio_resistenza.h"
#include "analysis/sismica/fondazioni_sismiche.h"
#include "analysis/sismica/forze_sismiche.h"
#include "analysis/sismica/metodo_por.h"
#include "analysis/sismica/metodo_porflex.h"
#include "analysis/sismica/metodo_vet.h"
#include "analysis/sismica/muratura_armata.h"
#include "analysis/sismica/pareti_vincolate.h"
#include "analysis/sismica/schede_regionali.h"
#include "analysis/sismica/spostamenti.h"
#include "analysis/sismica/verifiche_complanari.h"
#include "analysis/sismica/verifiche_convenzionali.h"
#include "analysis/statica/dimensionamento_semplificato.h"
#include "analysis/statica/setti.h"
#include "analysis/statica/vento.h"
#include "analysis/verifiche.h"
#include "model/archivio_risultati.h"
#include "model/opzioni_calcolo.h"
#include "model/riepiloghi_risultati.h"
#include "model/sessione.h"
#include "platform/errori.h"

namespace rasolt {

// Rows are found by their passo, not by position, and the first match wins. The row is returned by
// reference, so a caller can put another function in it.
FaseSismica& TabellaFasiSismiche::operator[](PassoSismico passo) {
  for (FaseSismica& f : fasi)
    if (f.passo == passo) return f;
  throw ErroreRunTime(ErrChiamataNonValida, "fase assente dalla tabella");
}

// Borrows the search above, which changes nothing, and gives the row back as const.
const FaseSismica& TabellaFasiSismiche::operator[](PassoSismico passo) const {
  return const_cast<TabellaFasiSismiche&>(*this)[passo];
}

namespace {

using P = PassoSismico;
using S = SezioneSismica;
using G = GiroFase;
using PF = PassataFase;

// Fills just the five fields common to the rows; the others keep the defaults of FaseSismica until
// the caller sets them.
FaseSismica Riga(P passo, int16_t codice, const char* nome, S sezione, int16_t avanzamento) {
  FaseSismica f;
  f.passo = passo;
  f.codice = codice;
  f.nome = nome;
  f.sezione = sezione;
  f.passoAvanzamento = avanzamento;
  return f;
}

// A check of a pass: the group it writes, its domain file when it sweeps the domain. In each
// direction the storey shear is shared among the elements before the check.
FaseSismica Verifica(P passo, int16_t codice, const char* nome, PF passata, int16_t verifica, const char* gruppo,
                     int16_t avanzamento, void (*controllo)(Calcolo&), const char* dominio = "") {
  FaseSismica f = Riga(passo, codice, nome, S::Passata, 0);
  // The sharing is repeated at each call because it overwrites the elements' shear and end moments
  // for the current direction; without it the check would work on the values of the direction
  // before. If it raises error 11, the check is not run.
  f.esegui = [controllo](Sessione&, Calcolo& c, int16_t) {
    DistribuisciTaglioPiano(c);
    controllo(c);
  };
  f.passata = passata;
  f.verifiche = {verifica};
  f.gruppo = gruppo;
  f.dominio = dominio;
  // The first character of dominio is read here, so it must point to a string and never be null; a
  // name such as D4 puts the stage on the Dominio round.
  f.giro = *dominio ? G::Dominio : G::DirezioniPrincipali;
  (passata == PF::Deformabile ? f.passoDeformabile : f.passoAvanzamento) = avanzamento;
  return f;
}

// The method of a floor's pass: VeT on a floor without masonry, else its own.
FunzioneFase Metodo(P metodo) {
  // The floor is looked up when the stage runs, not when the table is built, so the choice follows
  // the model as it then stands. The method is captured by value because the function outlives
  // this call.
  return [metodo](Sessione& s, Calcolo& c, int16_t k) {
    EseguiMetodo(s, c, s.modello.Piani(k).SenzaMuratura ? P::MetodoVeT : metodo, k);
  };
}

}  // namespace

TabellaFasiSismiche TabellaFasiSismichePredefinita() {
  TabellaFasiSismiche t;
  // Each row is appended and then completed through f.back(), so its assignments must stay right
  // after its own push_back; a row inserted between them would receive the fields instead.
  auto& f = t.fasi;
  // The whole building (progress from 0).
  f.push_back(Riga(P::DimensionamentoSismico, FaseDimensionamentoSismico, "D.M. 16.1.1996: Dimensionamento Semplificato",
                   S::Iniziale, 1));
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) {
    CalcolaDimensionamentoSemplificato(c);
    VerificaEdificioSemplice(c);
  };
  f.push_back(Riga(P::MasseSismiche, FaseMasseSismiche, "Calcolo Masse Sismiche", S::Iniziale, 2));
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { CalcolaMasseSismiche(c); };
  f.push_back(Riga(P::RapportoDB, FaseRapportoDB, "Calcolo Rapporto D/B", S::Iniziale, 3));
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { CalcolaRapportoDB(c); };
  f.push_back(Riga(P::ForzeSismiche, FaseForzeSismiche, "Calcolo Forze Sismiche", S::Iniziale, 4));
  f.back().esegui = [](Sessione& s, Calcolo& c, int16_t) {
    CalcolaQuotePiani(s);
    CalcolaForzeSismiche(c);
  };
  f.push_back(Riga(P::ArchivioCarichiSismici, 0, "Archiviazione Carichi Sismici Piani", S::Iniziale, 5));
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { ArchiviaCarichiSismiciPiani(c); };

  // The passes of each floor (progress from 12·k − 7, by the pass).
  f.push_back(Verifica(P::TaglioDM87Rigidi, FaseTaglioDM87Rigidi, ": D.M. 20.11.1987: Taglio ", PF::Rigida, 15, "33", 6,
                       VerificaTaglioSismicaDM87, "D4"));
  // The same check function serves rigid and deformable floors. The rows differ in check number,
  // group and domain, which keeps the results apart; whether the shear is shared by stiffness or
  // by load is decided in DistribuisciTaglioPiano from StatoCalcolo.PianiRigidi, not from this
  // row.
  f.push_back(Verifica(P::TaglioDM87Deformabili, FaseTaglioDM87Deformabili, ": D.M. 20.11.1987: Taglio ", PF::Deformabile,
                       20, "39", 1, VerificaTaglioSismicaDM87, "D5"));
  f.push_back(Verifica(P::PressoflessioneDM87Rigidi, FasePressoflessioneDM87Rigidi, ": D.M. 20.11.1987: PressoFlessione ",
                       PF::Rigida, 16, "34", 7, VerificaPressoFlessioneSismicaDM87));
  f.push_back(Verifica(P::PressoflessioneDM87Deformabili, FasePressoflessioneDM87Deformabili,
                       ": D.M. 20.11.1987: PressoFlessione ", PF::Deformabile, 21, "40", 2,
                       VerificaPressoFlessioneSismicaDM87));
  f.push_back(Verifica(P::TaglioCircolareDeformabili, FaseTaglioCircolareDeformabili, ": Circ. 21745: Taglio ",
                       PF::Deformabile, 22, "41", 3, VerificaTaglioCirc21745, "D3"));
  f.push_back(Verifica(P::PressoflessioneCircolareRigidi, FasePressoflessioneCircolareRigidi,
                       ": Circ. 21745: PressoFlessione ", PF::Rigida, 19, "37", 8, VerificaPressoFlessioneCirc21745));
  f.push_back(Verifica(P::PressoflessioneCircolareDeformabili, FasePressoflessioneCircolareDeformabili,
                       ": Circ. 21745: PressoFlessione ", PF::Deformabile, 23, "42", 4, VerificaPressoFlessioneCirc21745));
  // No check number and no condition is listed, so switching checks off does not stop this stage.
  // It names two groups, 35 and 43, which CalcolaCaratteristicheEdificio later reads back for the
  // Por and the VeT ratios.
  f.push_back(Riga(P::PassataPor, FaseMetodoPor, "Metodi VeT e Por ", S::Passata, 9));
  f.back().passata = PF::Prima;
  // Step 5 follows the four deformable checks (1 to 4), as step 9 given above follows the three
  // rigid ones (6 to 8).
  f.back().passoDeformabile = 5;
  f.back().giro = G::Metodo;
  f.back().metodo = "POR";
  f.back().metodoPiano = "Por";
  f.back().gruppo = "35";
  f.back().gruppoDirezioni = "43";
  f.back().curva = "HP";
  f.back().dominio = "D1";
  f.back().esegui = Metodo(P::MetodoPor);
  f.push_back(Riga(P::PassataPorFlex, FaseMetodoPorFlex, "Metodo PorFlex ", S::Passata, 10));
  f.back().passata = PF::Rigida;
  // One active check is enough, so check 17 alone also brings in the PorFlex method.
  f.back().verifiche = {17, 18};
  // CalcolaCaratteristicheEdificio makes the same test: in an expert run without PorFlex it reuses
  // the ratios of group 35 instead of reading group 36. The two tests must change together, or it
  // would look for results this stage has not produced.
  f.back().condizione = [](const Sessione& s) { return !s.EspertoInCorso || s.EspertoConPorFlex; };
  f.back().giro = G::Metodo;
  f.back().metodo = "FLEX";
  f.back().metodoPiano = "PorFlex";
  f.back().gruppo = "36";
  f.back().curva = "HF";
  f.back().dominio = "D2";
  f.back().parametroPasso = kParametroPassoPorFlex;
  f.back().esegui = Metodo(P::MetodoPorFlex);

  // The methods, under the code of their pass.
  f.push_back(Riga(P::MetodoPor, 0, "Metodo Por", S::Metodo, 0));
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { EseguiMetodoPor(c); };
  f.push_back(Riga(P::MetodoPorFlex, 0, "Metodo PorFlex", S::Metodo, 0));
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { EseguiMetodoPorFlex(c); };
  f.push_back(Riga(P::MetodoVeT, 0, "Metodo VeT", S::Metodo, 0));
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { EseguiMetodoVeT(c); };

  // After the passes of each floor.
  f.push_back(Riga(P::OrtogonaliDM87, FaseOrtogonaliDM87, "Az.Ortogonali: D.M. 20.11.1987: PressoFlessione Pareti (vincolate)",
                   S::Piano, 11));
  f.back().verifiche = {13};
  // Either option is enough, on top of check 13; the Circ. 21745 row that follows depends on check
  // 14 alone.
  f.back().condizione = [](const Sessione& s) {
    return s.OpzioniCalcolo(kOpzioneOrtogonaliFuoriSetti) || s.OpzioniCalcolo(kOpzioneOrtogonaliInSetti);
  };
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { VerificaParetiVincolate(c, NormaParetiVincolate::DM87); };
  f.push_back(Riga(P::OrtogonaliCircolare, FaseOrtogonaliCircolare,
                   "Az.Ortogonali: Circ. 21745: PressoFlessione Pareti (vincolate)", S::Piano, 12));
  f.back().verifiche = {14};
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) {
    VerificaParetiVincolate(c, NormaParetiVincolate::Circolare21745);
  };
  f.push_back(Riga(P::MuraturaArmata, FaseMuraturaArmata, "Verifiche Muratura Armata e Elementi in C.a. / Acciaio",
                   S::Piano, 13));
  f.back().verifiche = {25, 26};
  f.back().giro = G::MuraturaArmata;
  f.back().gruppo = "44";
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { VerificaMuraturaArmata(c); };

  // The whole building (progress from 13·N + 5).
  f.push_back(Riga(P::Spostamenti, FaseSpostamenti, "Calcolo Spostamenti per Analisi Globali a Taglio", S::Finale, 1));
  f.back().fuoriEsperto = true;
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { CalcolaSpostamentiVerifiche(c); };
  // Has to come after the passes of all floors, because it reads the domain files D1 to D5 named
  // in their rows and appends them to the same groups.
  f.push_back(Riga(P::DominioResistenza, FaseDominioResistenza, "Archiviazione Dominio di Resistenza", S::Finale, 2));
  f.back().fuoriEsperto = true;
  f.back().esegui = [](Sessione& s, Calcolo&, int16_t) { ArchiviaDominiResistenza(s); };
  f.push_back(Riga(P::SettiDM87, FaseSettiDM87, "Az.Ortogonali: D.M. 20.11.1987: Ribaltamento e PressoFlessione Setti",
                   S::Finale, 3));
  f.back().verifiche = {12};
  // This row and the next share check 12 but test the option in opposite ways, so at most one of
  // them applies to a session.
  f.back().condizione = [](const Sessione& s) { return static_cast<bool>(s.OpzioniCalcolo(kOpzioneNormaDM87)); };
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { VerificaAzioniOrtogonaliSetti(c, SettiDM87); };
  f.push_back(Riga(P::SettiCircolare, FaseSettiCircolare, "Az.Ortogonali: Circ. 21745: Ribaltamento e PressoFlessione Setti",
                   S::Finale, 4));
  f.back().verifiche = {12};
  f.back().condizione = [](const Sessione& s) { return !s.OpzioniCalcolo(kOpzioneNormaDM87); };
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { VerificaAzioniOrtogonaliSetti(c, SettiCircolare); };
  f.push_back(Riga(P::VerificheConvenzionali, FaseVerificheConvenzionali, "Verifiche Convenzionali a Taglio", S::Finale, 5));
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { EseguiVerificheConvenzionali(c); };
  f.push_back(Riga(P::FondazioniSismiche, FaseFondazioniSismiche, "Calcolo e Archiviazione Fondazioni", S::Finale, 6));
  f.back().fuoriEsperto = true;
  f.back().giro = G::Fondazioni;
  // The two coefficients are read from the run at each call, so values changed between one call
  // and the next are taken up.
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) {
    CalcolaFondazioniSismica(c, c.CoefficienteFondazioni, c.CoefficienteFondazioniPrecedente);
  };
  f.push_back(Riga(P::CaratteristicheEdificio, FaseCaratteristicheEdificio, "Calcolo e Archiviazione Caratteristiche Edificio",
                   S::Finale, 7));
  // Check 17 is needed in every case; checks 18 and 24 must both be active unless the building has
  // PianiCaAcciaio set. With 17 and 18 active but not 24, the stage runs only in such a building.
  f.back().condizione = [](const Sessione& s) {
    return VerificaAttiva(s, 17) &&
           ((VerificaAttiva(s, 18) && VerificaAttiva(s, 24)) || s.modello.Edificio.PianiCaAcciaio);
  };
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { CalcolaCaratteristicheEdificio(c); };

  // The results.
  f.push_back(Riga(P::SchedaRegionale, 0, "Scheda Regionale dei Coefficienti Sismici", S::Risultati, 0));
  f.back().esegui = [](Sessione&, Calcolo& c, int16_t) { CompilaSchedaRegionale(c); };
  f.push_back(Riga(P::GenerazioneRisultati, 0, "Generazione file risultati", S::Risultati, 0));
  f.back().esegui = [](Sessione& s, Calcolo&, int16_t) {
    ArchiviaRiepilogoSismica(s);
    GeneraFileRisultatiSismica(s);
  };
  return t;
}

// The tests go from the expert run to the checks to the row's own condition, and the first that
// fails settles it. An empty check list excludes nothing, and in a longer one a single active
// check is enough. With check 18 active in an expert run without PorFlex, the PorFlex row passes
// the checks but is stopped by its condition.
bool FaseSismicaApplicabile(const Sessione& s, const FaseSismica& fase) {
  if (fase.fuoriEsperto && s.EspertoInCorso) return false;
  if (!fase.verifiche.empty()) {
    bool attiva = false;
    for (const int16_t v : fase.verifiche) attiva = attiva || VerificaAttiva(s, v);
    if (!attiva) return false;
  }
  return !fase.condizione || fase.condizione(s);
}

void EseguiMetodo(Sessione& s, Calcolo& c, PassoSismico metodo, int16_t piano) {
  // The table and the method's row are both looked up before option 15 is touched, so an error in
  // either leaves the session's options as they were.
  if (!c.FasiSismiche) throw ErroreRunTime(ErrChiamataNonValida, "tabella delle fasi assente");
  const FaseSismica& fase = (*c.FasiSismiche)[metodo];
  const bool conOpzione15 = metodo == PassoSismico::MetodoVeT;
  if (conOpzione15) {
    // VeT runs with the RC and steel elements option forced on. The old value and its flag are
    // stored in the run before the option changes, so if the stage throws and the lines after the
    // call are skipped, the run still holds the value to put back.
    c.Opzione15 = s.OpzioniCalcolo(kOpzioneElementiCaAcciaio);
    c.Opzione15Salvata = true;
    s.OpzioniCalcolo(kOpzioneElementiCaAcciaio) = true;
  }
  // The title takes the first line of the progress frame as it stands before the call and puts it
  // in brackets after the method's name.
  EseguiFunzioneFase(s, c, fase.codice, fase.nome + " (" + c.Progresso.Riga1() + ")", false, fase.esegui, piano);
  // The option returns to its earlier value, which may have been on already, and only then is the
  // flag cleared to show that nothing is left to restore.
  if (conOpzione15) {
    s.OpzioniCalcolo(kOpzioneElementiCaAcciaio) = c.Opzione15;
    c.Opzione15Salvata = false;
  }
}

}  // namespace rasolt
