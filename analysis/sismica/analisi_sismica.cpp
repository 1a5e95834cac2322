/*
 * Runs the seismic analysis as a table of stages and leaves the session either with valid results
 * or with one failure message. Esegui walks the table by section: initial rows, then for each
 * floor one or two passes and the floor's own rows, then final and result rows. EseguiRiga sends a
 * row to the loop it asks for, which opens files, turns the floor into its directions and calls
 * the stage. Loops and stages share the Calcolo object, so direction, combination and method are
 * set there before the call. Failures are thrown and handled in EseguiAnalisiSismica.
 */
#include "analysis/sismica/analisi_sismica.h"

#include <cmath>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "analysis/comuni/direzioni.h"
#include "analysis/statica/vento.h"
#include "analysis/verifiche.h"
#include "model/comando_comune.h"
#include "model/file_gruppi.h"
#include "model/messaggi.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "platform/servizi_ui.h"

namespace rasolt {

namespace {

constexpr const char* kStatoInEsecuzione = "Analisi Sismica in esecuzione.";
constexpr const char* kStatoEseguita = "E' stata eseguita l'Analisi Sismica.";
constexpr const char* kStatoInterrotta = "Analisi Sismica interrotta: controllare la correttezza dei dati. ";
constexpr int kVerificaFondazioni = 11;
constexpr int kPassiFondazioni = 5001;
constexpr double kTolleranzaFondazioni = 0.0001;
// Load combinations by internal number; Combinazione shows them as 1 and 2.
constexpr int kCombinazioni[] = {5, 6};

using P = PassoSismico;
using S = SezioneSismica;
using G = GiroFase;
using PF = PassataFase;

// A pass of a floor: rigid or deformable, the first of the floor or the second.
struct Passata {
  int16_t piano = -1;
  bool rigida = true;
  bool prima = true;
};

int16_t AngoloPrincipale(const ProgettoSessione& s) { return CInt(s.ParametriCalcolo(kParametroAngolo)); }

// A blank marks a direction that is neither of the principal ones, and the callers then write no
// letter and no a° label. With a principal angle of 30, 30 gives X, 120 gives Y and 75 gives a
// blank.
char Lettera(const ProgettoSessione& s, int16_t angolo) {
  const int16_t a = AngoloPrincipale(s);
  if (angolo == a) return 'X';
  if (angolo == a + 90) return 'Y';
  return ' ';
}

// The label of a direction in the captions of a domain: "( a° ) " and "( a°+90° ) ".
std::string Etichetta(const Sessione& s, int16_t angolo) {
  switch (Lettera(s, angolo)) {
    case 'X': return "( a° ) ";
    case 'Y': return "( a°+90° ) ";
    default: return "";
  }
}

std::string Combinazione(int combinazione) { return "Comb.Car." + std::to_string(combinazione - 4); }

std::vector<int16_t> Direzioni(const ProgettoSessione& s, int16_t parametro) {
  return CalcolaDirezioniDominio(AngoloPrincipale(s), CInt(s.ParametriCalcolo(parametro)));
}

std::vector<int16_t> DirezioniPrincipali(const ProgettoSessione& s) {
  const int16_t a = AngoloPrincipale(s);
  return {a, static_cast<int16_t>(a + 90)};
}

// The floor turned into a direction of its pass, with the direction's letter, until Raddrizza.
void Ruota(ProgettoSessione& s, Calcolo& c, int16_t piano, int16_t angolo) {
  c.AngoloAnalisi = angolo;
  // Raised before the walls are touched, so that a failure inside RuotaPiano still makes
  // Fallimento put them back.
  c.PianoSismicoRuotato = true;
  RuotaPiano(c, piano);
  c.StatoCalcolo.Direzione = Lettera(s, angolo);
}

// Pairs with Ruota at the end of each direction; if a stage throws, this call is skipped and
// Fallimento restores the walls instead.
void Raddrizza(Calcolo& c) { c.RipristinaParetiPiano(); }

std::unique_ptr<ScrittoreGruppo> Apri(const Sessione& s, const std::string& codice, int16_t piano) {
  return std::make_unique<ScrittoreGruppo>(s, codice, piano);
}

// A working domain file: its title and the floor with its storey shear.
std::unique_ptr<ScrittoreGruppo> ApriDominio(const Sessione& s, const Calcolo& c, const std::string& codice,
                                             int16_t piano) {
  auto f = std::make_unique<ScrittoreGruppo>(s, codice, piano, AperturaGruppo::SenzaTitolo);
  f->Riga("DOMINIO DI RESISTENZA");
  f->Intero(piano).Singolo(c.PianiCalcolo(piano).TaglioPianoCombinato).FineRiga();
  return f;
}

void Chiudi(std::unique_ptr<ScrittoreGruppo>& f) {
  // A file that was not opened is skipped, and the pointer is cleared below so that RigaATutti
  // does not write to a closed file.
  if (!f) return;
  f->Chiudi();
  f.reset();
}

// The floor and the letter of a principal direction, in the group of the check.
void ScriviDirezione(Calcolo& c, int16_t piano) {
  const char lettera = c.StatoCalcolo.Direzione;
  // Needs Ruota first, since the letter is set there; intermediate directions write nothing.
  if (lettera != ' ') FileAperto(c.StatoCalcolo.FileRisultati).Intero(piano).Testo(std::string(1, lettera)).FineRiga();
}

// Forces the option on and remembers its value. Two calls without a restore between them would
// save the forced value and lose the one the session had.
void ImpostaOpzione15(ProgettoSessione& s, Calcolo& c) {
  c.Opzione15 = s.OpzioniCalcolo(kOpzioneElementiCaAcciaio);
  c.Opzione15Salvata = true;
  s.OpzioniCalcolo(kOpzioneElementiCaAcciaio) = true;
}

void RipristinaOpzione15(ProgettoSessione& s, Calcolo& c) {
  // The flag makes this a no-op when nothing was saved, which both GiroMuraturaArmata and
  // Fallimento rely on.
  if (!c.Opzione15Salvata) return;
  s.OpzioniCalcolo(kOpzioneElementiCaAcciaio) = c.Opzione15;
  c.Opzione15Salvata = false;
}

// The "CDC 5" and "CDC 6" blocks of a shear domain: per direction the angle, then "U" with the
// direction's smallest coefficient over C,calc (1 on a floor without masonry).
void ScriviBlocchiDominio(ProgettoSessione& s, Calcolo& c, ScrittoreGruppo& d, int16_t piano) {
  const bool senzaMuratura = s.modello.Piani(piano).SenzaMuratura;
  for (const int combinazione : kCombinazioni) {
    d.Riga("CDC " + std::to_string(combinazione));
    const Vettore<float>& minimi = combinazione == 5 ? c.DominioComb5 : c.DominioComb6;
    for (int i = 1; i <= c.NumDirezioniDominio; ++i) {
      d.Intero(c.DirezioniDominio(i)).FineRiga();
      d.Testo("U");
      // The ratio goes through Format and Val to round it to three decimals: a minimum of 0.1 over
      // a CoefficienteCCalc of 0.15 is written as 0.667.
      if (senzaMuratura)
        d.Intero(1);
      else
        d.Singolo(Val(Format(QuozienteSingoli(minimi(i), s.CoefficienteCCalc), "0.000")));
      d.FineRiga();
    }
  }
}

void GiroDominio(Sessione& s, Calcolo& c, const FaseSismica& fase, const Passata& p, const std::string& prefisso) {
  DatiStatoCalcolo& st = c.StatoCalcolo;
  st.FileDominio = ApriDominio(s, c, fase.dominio, p.piano);
  st.FileRisultati = Apri(s, fase.gruppo, p.piano);
  c.NumDirezioniDominio = 0;
  c.DirezioniDominio.Svuota();
  c.DominioComb5.Svuota();
  c.DominioComb6.Svuota();
  for (const int16_t angolo : Direzioni(s, fase.parametroPasso)) {
    // The three vectors grow together before the stage runs, so during the call
    // NumDirezioniDominio is the 1-based index of the current direction, and its two minima start
    // from kCoefficienteNullo.
    c.DirezioniDominio.Aggiungi(angolo);
    c.DominioComb5.Aggiungi(kCoefficienteNullo);
    c.DominioComb6.Aggiungi(kCoefficienteNullo);
    ++c.NumDirezioniDominio;
    Ruota(s, c, p.piano, angolo);
    const std::string didascalia = prefisso + Etichetta(s, angolo) + "[ " + std::to_string(angolo) + "° ]";
    ScriviDirezione(c, p.piano);
    EseguiFunzioneFase(s, c, fase.codice, didascalia, true, fase.esegui, p.piano);
    Raddrizza(c);
  }
  Chiudi(st.FileRisultati);
  ScriviBlocchiDominio(s, c, *st.FileDominio, p.piano);
  Chiudi(st.FileDominio);
}

void GiroDirezioniPrincipali(Sessione& s, Calcolo& c, const FaseSismica& fase, const Passata& p,
                             const std::string& prefisso) {
  DatiStatoCalcolo& st = c.StatoCalcolo;
  st.FileRisultati = Apri(s, fase.gruppo, p.piano);
  for (const int16_t angolo : DirezioniPrincipali(s)) {
    Ruota(s, c, p.piano, angolo);
    const std::string didascalia = prefisso + "( " + std::to_string(angolo) + "° )";
    ScriviDirezione(c, p.piano);
    EseguiFunzioneFase(s, c, fase.codice, didascalia, true, fase.esegui, p.piano);
    Raddrizza(c);
  }
  Chiudi(st.FileRisultati);
}

// Every file open for a method pass receives the same raw line.
void RigaATutti(DatiStatoCalcolo& st, const std::string& riga) {
  for (auto* f : {&st.FileRisultati, &st.FileDirezioni, &st.FileCurva, &st.FileDominio})
    if (*f) (*f)->Riga(riga);
}

// The floor's sections go to the section checker after a method pass of a rigid masonry floor of
// an ordinary-masonry building analysed by that method, outside the expert system.
void EsportaSezioniDopoMetodo(Sessione& s, const FaseSismica& fase, int16_t piano) {
  const Piano& p = s.modello.Piani(piano);
  if (s.EspertoInCorso || p.SenzaMuratura || !s.modello.Edificio.MuraturaOrdinaria || !p.PianoRigido ||
      p.Metodo != fase.metodoPiano)
    return;
  if (s.EsportaSezioniQTR) s.EsportaSezioniQTR(s, piano);
}

void GiroMetodo(Sessione& s, Calcolo& c, const FaseSismica& fase, const Passata& p) {
  DatiStatoCalcolo& st = c.StatoCalcolo;
  Modello& m = s.modello;
  const int16_t k = p.piano;
  // Set before the stage calls because the calculation depends on it: CalcolaRigidezze, for one,
  // gives strips a different state under POR.
  c.MetodoCorrente = fase.metodo;
  st.FileRisultati = Apri(s, fase.gruppo, k);
  // A stage without a directions group opens no such file, and RigaATutti and Chiudi pass over a
  // null pointer.
  if (!fase.gruppoDirezioni.empty()) st.FileDirezioni = Apri(s, fase.gruppoDirezioni, k);
  st.FileCurva = Apri(s, fase.curva, k);
  st.FileCurva->Intero(k).Singolo(c.PianiCalcolo(k).TaglioPianoCombinato).FineRiga();
  st.FileDominio = ApriDominio(s, c, fase.dominio, k);
  const Piano& piano = m.Piani(k);
  const std::vector<int16_t> direzioni = Direzioni(s, fase.parametroPasso);
  for (const int combinazione : kCombinazioni) {
    c.CombinazioneCorrente = static_cast<int16_t>(combinazione);
    for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i) {
      CalcoloParete& e = c.ParetiCalcolo(i);
      // Combination 5 takes each wall's TensioneMassima and 6 its TensioneMinima. This must come
      // before the direction loop, or the second combination would run on the stresses of the
      // first.
      e.TensioneNormale = combinazione == 5 ? e.TensioneMassima : e.TensioneMinima;
    }
    RigaATutti(st, "CDC " + std::to_string(combinazione));
    for (const int16_t angolo : direzioni) {
      st.FileDominio->Intero(angolo).FineRiga();
      Ruota(s, c, k, angolo);
      if (st.Direzione != ' ') st.FileCurva->Intero(k).Testo(std::string(1, st.Direzione)).FineRiga();
      const std::string didascalia = c.Progresso.FaseAvanzamento + fase.nome + Etichetta(s, angolo) + "[ " +
                                     std::to_string(angolo) + "° ] - " + Combinazione(combinazione);
      EseguiFunzioneFase(s, c, fase.codice, didascalia, true, fase.esegui, k);
      Raddrizza(c);
    }
  }
  Chiudi(st.FileRisultati);
  Chiudi(st.FileDirezioni);
  Chiudi(st.FileCurva);
  Chiudi(st.FileDominio);
  EsportaSezioniDopoMetodo(s, fase, k);
}

void GiroMuraturaArmata(Sessione& s, Calcolo& c, const FaseSismica& fase, int16_t k) {
  DatiStatoCalcolo& st = c.StatoCalcolo;
  const bool senzaMuratura = s.modello.Piani(k).SenzaMuratura;
  st.FileRisultati = Apri(s, fase.gruppo, k);
  for (const int combinazione : kCombinazioni) {
    c.CombinazioneCorrente = static_cast<int16_t>(combinazione);
    st.FileRisultati->Riga("CDC " + std::to_string(combinazione));
    for (const int16_t angolo : DirezioniPrincipali(s)) {
      const std::string didascalia = c.Progresso.FaseAvanzamento + (senzaMuratura ? "C.a. / Acciaio " : "Muratura Armata ") +
                                     "( " + std::to_string(angolo) + "° ) - " + Combinazione(combinazione);
      Ruota(s, c, k, angolo);
      ScriviDirezione(c, k);
      // CalcolaRigidezze excludes RC walls, RC columns and steel columns while this option is off,
      // so a floor without masonry gets it switched on for the call.
      if (senzaMuratura) ImpostaOpzione15(s, c);
      EseguiFunzioneFase(s, c, fase.codice, didascalia, true, fase.esegui, k);
      RipristinaOpzione15(s, c);
      Raddrizza(c);
    }
  }
  Chiudi(st.FileRisultati);
  // EsportaSezioniDopoMetodo turns away floors without masonry, so they are exported here.
  if (senzaMuratura && s.EsportaSezioniQTR) s.EsportaSezioniQTR(s, k);
}

// The largest seismic coefficient the foundations bear: the stage's first call checks them at the
// building's forces and starts the search, further calls narrow it down.
void GiroFondazioni(Sessione& s, Calcolo& c, const FaseSismica& fase, std::string& nota) {
  // -1 marks a coefficient not yet set. If the first call leaves it at -1, the foundations bear
  // the building's forces and the minimum is CoefficienteCCalc; 0 gives a minimum of zero; any
  // other value starts the search.
  c.CoefficienteFondazioni = -1;
  c.CoefficienteFondazioniPrecedente = -1;
  EseguiFunzioneFase(s, c, fase.codice, fase.nome, true, fase.esegui, -1);
  const float pressione = c.PressioneSismica;
  float& coeff = c.CoefficienteFondazioni;
  const float& precedente = c.CoefficienteFondazioniPrecedente;
  if (coeff == 0) {
    s.CoefficientiMinimi(kVerificaFondazioni) = 0;
  } else if (coeff == -1) {
    s.CoefficientiMinimi(kVerificaFondazioni) = s.CoefficienteCCalc;
  } else {
    int passi = 0;
    // Stops when two successive coefficients differ by no more than 0.0001, or at the step limit
    // if they keep moving.
    while (std::fabs(static_cast<double>(precedente) - coeff) > kTolleranzaFondazioni && passi < kPassiFondazioni) {
      ++passi;
      const std::string didascalia =
          "Calcolo Cmax Fondazioni [ Passo " + Format(passi, "0000") + ": C = " + Format(coeff, "0.000") + " ]";
      EseguiFunzioneFase(s, c, fase.codice, didascalia, true, fase.esegui, -1);
    }
    const float minimo = std::min(coeff, precedente);
    // Takes the lower of the last two values and cuts it down to three decimals: 0.1237 becomes
    // 123.7, then 123, then 0.123.
    s.CoefficientiMinimi(kVerificaFondazioni) = CSng(Int(ProdottoSingoli(1000, minimo)) / 1000.0);
    // Repeating the loop's test tells a stop at the limit from a convergence reached on the last
    // step.
    if (std::fabs(static_cast<double>(precedente) - coeff) > kTolleranzaFondazioni)
      nota = " Cmax Fondazioni non convergente dopo " + std::to_string(kPassiFondazioni) +
             " passi: assunto C = " + Format(s.CoefficientiMinimi(kVerificaFondazioni), "0.000") + ".";
  }
  // Puts back the pressure as the first call left it, so that trial values of the search do not
  // reach later stages.
  c.PressioneSismica = pressione;
}

std::string Didascalia(const ProgettoSessione& s, const Calcolo& c, const FaseSismica& fase) {
  if (fase.passo == P::SettiDM87 || fase.passo == P::SettiCircolare) {
    const std::string norma = fase.passo == P::SettiDM87 ? "D.M. 20.11.1987" : "Circ. 21745";
    return "Az.Ortogonali: " + norma + ": Ribaltamento " +
           (s.OpzioniCalcolo(kOpzioneOrtogonaliSetti) ? "e PressoFlessione " : "") + "Setti";
  }
  return fase.sezione == S::Piano ? c.Progresso.FaseAvanzamento + fase.nome : fase.nome;
}

bool NellaPassata(const FaseSismica& fase, const Passata& p) {
  switch (fase.passata) {
    case PF::Tutte: return true;
    case PF::Rigida: return p.rigida;
    case PF::Deformabile: return !p.rigida;
    // These rows run once per floor, in whichever kind of pass comes first.
    case PF::Prima: return p.prima;
  }
  return false;
}

// What a run carries beside the run object: the floor a failure names, and the note the
// foundations' search may leave for the status line.
struct Corsa {
  int16_t pianoErrore = 0;
  std::string nota;
};

void EseguiRiga(Sessione& s, Calcolo& c, const FaseSismica& fase, const Passata& p, Corsa& corsa) {
  const std::string prefisso = c.Progresso.FaseAvanzamento + "Piani " + (p.rigida ? "Rigidi" : "Deformabili") + fase.nome;
  switch (fase.giro) {
    case G::Semplice: EseguiFunzioneFase(s, c, fase.codice, Didascalia(s, c, fase), true, fase.esegui, p.piano); break;
    case G::Dominio: GiroDominio(s, c, fase, p, prefisso); break;
    case G::DirezioniPrincipali: GiroDirezioniPrincipali(s, c, fase, p, prefisso); break;
    case G::Metodo: GiroMetodo(s, c, fase, p); break;
    case G::MuraturaArmata: GiroMuraturaArmata(s, c, fase, p.piano); break;
    case G::Fondazioni: GiroFondazioni(s, c, fase, corsa.nota); break;
  }
  // A deformable pass advances by its own step; a step of 0 leaves the progress where it is.
  const int16_t passo = fase.sezione == S::Passata && !p.rigida ? fase.passoDeformabile : fase.passoAvanzamento;
  if (passo != 0) c.Progresso.AggiornaAvanzamento(c.Progresso.AvanzamentoBase + passo);
}

void EseguiSezione(Sessione& s, Calcolo& c, SezioneSismica sezione, const Passata& p, Corsa& corsa) {
  // Table order is execution order, and the pass filter applies only to the per-pass section.
  for (const FaseSismica& fase : c.FasiSismiche->fasi)
    if (fase.sezione == sezione && FaseSismicaApplicabile(s, fase) && (sezione != S::Passata || NellaPassata(fase, p)))
      EseguiRiga(s, c, fase, p, corsa);
}

// The progress frame, already open from the static half: its caption outside the expert
// system's runs, which keep theirs.
void ApriAvanzamento(Sessione& s, Calcolo& c) {
  if (s.EspertoInCorso) return;
  Avanzamento& a = c.Progresso;
  a.AvanzamentoTotale = PassiSismici(s.modello.NumPiani());
  a.Apri(s.EspertoAnalisiFinale ? " Sistema Esperto -  Analisi Sismica" : " Analisi Sismica");
}

void Esegui(Sessione& s, Calcolo& c, Corsa& corsa) {
  Modello& m = s.modello;
  const int16_t n = m.Edificio.NumPiani;
  DatiStatoCalcolo& st = c.StatoCalcolo;
  c.RtfGraffaAperta = "{";
  c.RtfGraffaChiusa = "}";
  c.RtfColoreEvidenza = "\\cf6";
  c.RicercaMoltiplicatoreSetti = false;
  st.AnalisiSismica = true;
  if (!s.EspertoInCorso) StatoInCorso(s, kStatoInEsecuzione);
  ApriAvanzamento(s, c);
  Avanzamento& a = c.Progresso;

  // Fallimento takes over a run-time error's number only while this is 0, so a code left from
  // earlier would hide the real cause.
  s.CodiceMessaggio = 0;
  a.AvanzamentoBase = 0;
  a.AggiornaAvanzamento(1);
  st.Divisore = m.Edificio.Nuovo ? 3 : 1;
  EseguiSezione(s, c, S::Iniziale, Passata{}, corsa);

  for (int16_t k = 1; k <= n; ++k) {
    c.PianoCalcolo = k;
    // Noted before any work on the floor, so that a failure names the floor it happened on.
    corsa.pianoErrore = s.PianoErrore = k;
    c.CopiaParetiPiano(k);
    // The base moves 12 steps per floor: floor 1 starts at 5, floor 2 at 17.
    a.AvanzamentoBase = 12 * k - 7;
    a.ImpostaFasePiano(k);
    // Checks 20 and 22 ask for a deformable pass first; with neither active the floor gets a
    // single rigid pass.
    Passata p{k, !(VerificaAttiva(s, 20) || VerificaAttiva(s, 22)), true};
    for (;;) {
      st.PianiRigidi = p.rigida;
      EseguiSezione(s, c, S::Passata, p, corsa);
      // After a deformable pass, checks 15 and 17 add a rigid one, and a rigid pass ends the loop,
      // so there are two passes at most. With 20 and 15 active the floor runs deformable, then
      // rigid; with 20 alone, deformable only.
      if (p.rigida || !(VerificaAttiva(s, 15) || VerificaAttiva(s, 17))) break;
      p.rigida = true;
      p.prima = false;
    }
    EseguiSezione(s, c, S::Piano, p, corsa);
  }
  corsa.pianoErrore = n;

  // With two floors this gives 31 of the 38 steps of PassiSismici, leaving 7 for the final and
  // result rows.
  a.AvanzamentoBase = 13 * n + 5;
  EseguiSezione(s, c, S::Finale, Passata{}, corsa);

  if (!s.EspertoInCorso) StatoEseguito(s, kStatoEseguita + corsa.nota);
  s.CodiceMessaggio = 0;
  EseguiSezione(s, c, S::Risultati, Passata{}, corsa);
  a.AggiornaAvanzamento(a.AvanzamentoTotale);
  if (!s.EspertoInCorso) s.UI().Pausa(1);
}

// The end of every run: the model back in its units, the frame and the status line cleared
// outside the expert system, the windows repainted, the run arrays gone.
void Chiusura(Sessione& s, std::unique_ptr<Calcolo>& c) {
  c->RipristinaModello();
  if (!s.EspertoInCorso) {
    c->Progresso.Chiudi();
    StatoVuoto(s);
  }
  s.Osservatore().AggiornaFinestre();
  // The caller's pointer is null from here on, so everything that uses the run object comes
  // before.
  c.reset();
  s.UI().Clessidra(false);
}

// One way out for every failure: the message (the stage's code, or the run-time error), the
// seismic checks at zero, the turned walls and option 15 back, the seismic results out of date.
void Fallimento(Sessione& s, std::unique_ptr<Calcolo>& c, const ErroreRunTime* errore, const Corsa& corsa) {
  s.UI().Clessidra(false);
  StatoInCorso(s, kStatoInterrotta);
  // A code the stage set itself wins over the error; an interrupted stage passes no error and
  // relies on its own code.
  if (s.CodiceMessaggio == 0 && errore) {
    s.CodiceMessaggio = static_cast<int16_t>(errore->Numero());
    s.TestoMessaggio = TestoErroreRunTime(*errore);
  }
  s.PianoErrore = corsa.pianoErrore;
  MostraMessaggio(s, false);
  try {
    c->ChiudiFileAperti();
  } catch (const ErroreRunTime&) {
    // The run has failed already; a file that cannot be closed adds nothing to its message.
  }
  AzzeraVerificheSismiche(s);
  // Walls and option must go back before Chiusura, which destroys the run object that both
  // restores work from.
  if (c->PianoSismicoRuotato) c->RipristinaParetiPiano();
  RipristinaOpzione15(s, *c);
  s.RisultatiSismicaNonValidi = true;
  Chiusura(s, c);
}

}  // namespace

int32_t PassiSismici(int n) { return 13 * n + 12; }

void EseguiAnalisiSismica(Sessione& s, std::unique_ptr<Calcolo> calcolo) {
  EseguiAnalisiSismica(s, std::move(calcolo), TabellaFasiSismichePredefinita());
}

void EseguiAnalisiSismica(Sessione& s, std::unique_ptr<Calcolo> c, const TabellaFasiSismiche& fasi) {
  // A null run returns at once and leaves the session untouched.
  if (!c) return;
  // Only the address is kept, so the table must live until the call ends.
  c->FasiSismiche = &fasi;
  Corsa corsa;
  try {
    Esegui(s, *c, corsa);
  } catch (const FaseInterrotta&) {
    Fallimento(s, c, nullptr, corsa);
    return;
  } catch (const ErroreRunTime& e) {
    Fallimento(s, c, &e, corsa);
    return;
  } catch (const std::bad_alloc&) {
    // Exhausted memory is turned into a run-time error so that it takes the same way out and gets
    // a message.
    const ErroreRunTime e(ErrMemoria);
    Fallimento(s, c, &e, corsa);
    return;
  }
  // Reached only when Esegui returned normally; each failure branch returns earlier, so a failed
  // run does not mark the project as modified here.
  s.ProgettoModificato = true;
  s.RisultatiSismicaNonValidi = false;
  s.CodiceMessaggio = 0;
  Chiusura(s, c);
}

}  // namespace rasolt
