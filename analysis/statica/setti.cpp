/*
 * Checks each stack of walls sharing a setto name against actions across its plane.
 * VerificaAzioniOrtogonaliSetti drives it: ElencaSetti builds the catalogue, then PreparaSetto
 * fills the stations of one setto and combination. The overturning check reads them, and in
 * seismic runs with the beam option CalcolaCampateSetto turns them into spans, which
 * CalcolaTraveContinua must solve before VerificaParetiSetto reads their extremes. StatoSetti
 * carries all of this, so its stations and spans hold one setto and combination at a time. A last
 * search repeats the beam steps with growing seismic coefficients and writes no group lines.
 */
#include "analysis/statica/setti.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "analysis/calcolo.h"
#include "analysis/comuni/resistenze_muratura.h"
#include "analysis/verifiche.h"
#include "model/file_gruppi.h"
#include "model/geometria.h"
#include "model/messaggi.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// Rows follow the field order of CombinazioneSetti: row 2 has prestress 1.2, no seismic action,
// wind 1.125, live 1.5 and permanent 1.5. The first value is a label, not an index, and 4 is
// absent. The code below takes any number from 5 up as seismic, so a static row must stay under 5.
constexpr CombinazioneSetti kCombinazioni[] = {
    {0, 1, 0, 1, 1, 1},         {1, 1, 0, 1, 0, 1},   {2, 1.2f, 0, 1.125f, 1.5f, 1.5f},
    {3, 1.2f, 0, 1.5f, 0.9f, 1.5f}, {5, 1.2f, 1, 0, 1.5f, 1.4f}, {6, 0.9f, 1, 0, 0, 1},
};
constexpr int kCombinazioniStatiche[] = {0, 1, 2, 3};
constexpr int kCombinazioniSismiche[] = {5, 6};

// The check numbers index VerificheAttive, VerificheEseguite and CoefficientiMinimi, so they
// cannot be renumbered here alone.
constexpr int kRibaltamentoStatico = 4;
constexpr int kRibaltamentoSismico = 12;
constexpr int kPressoflessioneDM87 = 13;
constexpr int kPressoflessioneCircolare = 14;
constexpr float kCoefficienteNonApplicabile = 99998;
// Normal forces and moments below this count as zero, which keeps the eccentricity from being
// divided by a vanishing normal force.
constexpr float kForzaMinima = 0.01f;
// The multiplier search: 0 to 2.000 by steps of 0.001.
constexpr int kPassiMoltiplicatore = 2000;

// A dash anywhere in the name reverses the setto. The bare name "-" does not get this far, since
// ElencaSetti skips it.
bool Rovescio(const std::string& nome) { return nome.find('-') != std::string::npos; }

// The section-check number of a seismic mode.
int VerificaSezioni(int modo) { return modo == SettiDM87 ? kPressoflessioneDM87 : kPressoflessioneCircolare; }

std::string TitoloCombinazione(int combinazione) { return "CDC " + std::to_string(combinazione); }

// Brings the total on a wall to a unit length of it. Zero length is tested first so that the error
// names the wall.
float PerLunghezza(double v, float l, int w) {
  if (l == 0) throw ErroreRunTime(ErrDivisioneZero, "parete " + std::to_string(w) + " senza lunghezza");
  return CSng(v / l);
}

// The signed distance of point (x, y) from the hinge of wall `base` of a setto, positive on the
// side of the wall's own centre.
float DistanzaCerniera(const Parete& base, bool rovescio, float x, float y) {
  // The point is taken relative to the base wall's centre and turned into its axes, then measured
  // across the thickness. With Ly 40, a point at Y 5 lies 25 from the hinge, or 15 when reversed;
  // one at Y -25 gives -5, beyond the hinge.
  Punto p{x - base.Xg, y - base.Yg};
  RuotaCoordinate(p, ConvertiInRadianti(base.Angolo));
  if (base.Allineamento.find('X') != std::string::npos)
    return CSng(rovescio ? base.Ly / 2.0 - p.Y : p.Y + base.Ly / 2.0);
  return CSng(rovescio ? p.X + base.Lx / 2.0 : base.Lx / 2.0 - p.X);
}

// Floors without a wall of the setto are written too, with wall 0, so a setto has as many rows as
// the model has floors.
void ScriviCatalogo(ScrittoreGruppo& g, const StatoSetti& st, int setto, int piani) {
  g.Intero(setto).Testo(st.Nomi(setto)).FineRiga();
  for (int k = 1; k <= piani; ++k) g.Intero(k).Intero(st.Pareti(setto)(k)).FineRiga();
}

void ScriviStazioni(ScrittoreGruppo& g, const TraveContinua& t) {
  g.Intero(t.Stazioni.Conteggio()).FineRiga();
  for (int n = 1; n <= t.Stazioni.Conteggio(); ++n) {
    const StazioneSetto& x = t.Stazioni(n);
    g.Intero(n).Singolo(x.Quota).Singolo(x.Altezza).Singolo(1).Singolo(x.Spessore);
    g.Singolo(x.CaricoSuperiore).Singolo(x.EccentricitaSuperiore).Singolo(x.CaricoSolai).Singolo(x.EccentricitaSolai);
    g.Singolo(x.MomentoSommita).Singolo(x.PesoProprio).Singolo(x.MomentoPesoProprio);
    g.Singolo(x.ForzaSismica).Singolo(x.ForzaSismicaSolaio).Singolo(x.Vento).Singolo(x.ForzeOrizzontali);
    // The vault thrust goes out without its sign, the form in which the checks use it.
    g.Singolo(x.Tiro).Singolo(std::fabs(x.SpintaVolte)).Singolo(x.QuotaSpintaVolte).FineRiga();
  }
}

void ScriviCampate(ScrittoreGruppo& g, const TraveContinua& t) {
  g.Intero(t.Campate.Conteggio()).FineRiga();
  for (int j = 1; j <= t.Campate.Conteggio(); ++j) {
    const CampataTrave& c = t.Campate(j);
    g.Intero(j).Intero(c.PrimoPiano).Intero(c.UltimoPiano).Singolo(c.Luce).Singolo(c.Inerzia).Singolo(c.Modulo).FineRiga();
    // The three counts come before their lists because the rows that follow carry no mark of their
    // kind.
    g.Intero(static_cast<double>(c.Carichi.size())).Intero(static_cast<double>(c.Forze.size()))
        .Intero(static_cast<double>(c.Coppie.size())).FineRiga();
    for (const CaricoRipartito& q : c.Carichi) g.Singolo(q.Intensita).Singolo(q.Inizio).Singolo(q.Lunghezza).FineRiga();
    for (const CaricoConcentrato& p : c.Forze) g.Singolo(p.Valore).Singolo(p.Posizione).FineRiga();
    for (const CaricoConcentrato& k : c.Coppie) g.Singolo(k.Valore).Singolo(k.Posizione).FineRiga();
  }
}

// The setti checks no longer apply: checks 4 and 12 (13 and 14 too unless option 22 checks the
// walls out of their plane on their own) on every floor, and the groups of the setti empty.
void SettiNonApplicabili(Sessione& s) {
  const int piani = s.modello.NumPiani();
  std::vector<int> verifiche{kRibaltamentoStatico, kRibaltamentoSismico};
  if (!s.OpzioniCalcolo(kOpzioneOrtogonaliFuoriSetti)) {
    verifiche.push_back(kPressoflessioneDM87);
    verifiche.push_back(kPressoflessioneCircolare);
  }
  for (int v : verifiche) {
    // Floor 0 is included. Both bounds are tested because the loop runs to the model's floor count
    // and the check number is fixed, whatever the table's size.
    for (int k = 0; k <= piani && k <= s.VerificheAttive.Fine(); ++k)
      if (v <= s.VerificheAttive(k).Fine()) s.VerificheAttive(k)(v) = false;
    s.VerificheEseguite(v) = false;
    s.CoefficientiMinimi(v) = kCoefficienteNonApplicabile;
  }
  // The stage's own writers on these groups must be released before this point, as nonApplicabili
  // does.
  for (const char* g : {"18", "30", "45", "46"}) CreaGruppoVuoto(s, g, -1);
}

}  // namespace

const CombinazioneSetti& CombinazioneSetto(int numero) {
  for (const CombinazioneSetti& k : kCombinazioni)
    if (k.numero == numero) return k;
  // A number without a row, such as 4, raises an error rather than falling back on another
  // combination.
  throw ErroreRunTime(ErrChiamataNonValida, "combinazione " + std::to_string(numero));
}

int16_t ElencaSetti(const Modello& m, StatoSetti& st) {
  st = StatoSetti{};
  const int piani = m.NumPiani();
  // The first pass collects the names in the order in which the walls first show them, and that
  // order fixes the setto numbers.
  for (int w = 1; w <= m.NumPareti(); ++w) {
    const std::string& nome = m.Pareti(w).Setto;
    if (nome.empty() || nome == "-") continue;
    bool noto = false;
    for (const std::string& n : st.Nomi) noto |= n == nome;
    if (!noto) st.Nomi.Aggiungi(nome);
  }
  if (st.Nomi.Vuoto()) return kCodiceNessunSetto;
  const int n = st.Nomi.Conteggio();
  st.Pareti.Ridimensiona(n);
  st.PrimoPiano.Ridimensiona(n);
  st.UltimoPiano.Ridimensiona(n);
  int16_t codice = 0;
  // The second pass climbs the floors, so PrimoPiano keeps the first floor found and UltimoPiano
  // the latest. An inconsistency sets the code without stopping the loop, and the catalogue is
  // still completed.
  for (int s = 1; s <= n; ++s) {
    st.Pareti(s).Ridimensiona(piani);
    for (int k = 1; k <= piani; ++k) {
      const Piano& p = m.Piani(k);
      for (int w = p.PrimaParete; w <= p.UltimaParete; ++w)
        if (m.Pareti(w).Setto == st.Nomi(s)) {
          st.Pareti(s)(k) = static_cast<int16_t>(w);
          // Only the first wall with the name on a floor enters the setto.
          break;
        }
      if (st.Pareti(s)(k) == 0) continue;
      if (st.PrimoPiano(s) == 0) st.PrimoPiano(s) = static_cast<int16_t>(k);
      // A floor missing below this one, however many, breaks the setto.
      if (st.UltimoPiano(s) != 0 && st.UltimoPiano(s) != k - 1) codice = kCodiceSettiIncoerenti;
      // Updated after the gap test, which needs the previous floor found: with walls on floors 1,
      // 2 and 4, floor 4 compares 2 with 3 and reports the gap.
      st.UltimoPiano(s) = static_cast<int16_t>(k);
      const std::string& tipo = m.Pareti(st.Pareti(s)(k)).Tipologia;
      if (tipo != "M" && tipo != "C") codice = kCodiceSettiIncoerenti;
    }
  }
  return codice;
}

void PreparaSetto(Calcolo& c, StatoSetti& st, int combinazione) {
  Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const CombinazioneSetti& k = CombinazioneSetto(combinazione);
  const bool sismica = combinazione >= 5;
  const int setto = st.Corrente;
  const float segno = Rovescio(st.Nomi(setto)) ? -1.0f : 1.0f;
  const int primo = st.PrimoPiano(setto);
  const int stazioni = st.UltimoPiano(setto) - primo + 1;
  // During the search the trial multiplier stands in for CoefficienteCCalc, so the rest of the
  // method serves both uses unchanged.
  const float coeff = st.RicercaMoltiplicatore ? st.Moltiplicatore : s.CoefficienteCCalc;
  const float pressione = s.ParametriCalcolo(kParametroPressioneVento),
              depressione = s.ParametriCalcolo(kParametroDepressioneVento);
  // The static combinations have a switch of 0, which cancels this factor and with it both seismic
  // forces.
  const float sismico = k.sismica * s.ParametriCalcolo(kParametroBeta1) * s.ParametriCalcolo(kParametroBeta2) * coeff;
  st.Trave.Stazioni.Ridimensiona(stazioni);
  // Heights are summed from the foot of the setto's lowest wall: walls of 300 and 280 give
  // stations at 300 and 580.
  float quota = 0;
  for (int n = 1; n <= stazioni; ++n) {
    const int w = st.Pareti(setto)(primo + n - 1);
    const Parete& p = m.Pareti(w);
    const CalcoloParete& cw = c.ParetiCalcolo(w);
    // Seismic combinations read the Qc loads, eccentricities and thrusts of the wall in place of
    // the Q ones.
    const float qSovrastante = sismica ? cw.CaricoQcSovrastante : cw.CaricoQSovrastante;
    const float qTravi = sismica ? cw.CaricoQcTraviStrisce : cw.CaricoQTraviStrisce;
    const float eQ = sismica ? cw.EccentricitaQcApplicata : cw.EccentricitaQApplicata;
    const float q1 = sismica ? cw.CaricoQcSolaiLato1 : cw.CaricoQSolaiLato1;
    const float q2 = sismica ? cw.CaricoQcSolaiLato2 : cw.CaricoQSolaiLato2;
    const float sq1 = sismica ? cw.SpintaQcSolaiLato1 : cw.SpintaQSolaiLato1;
    const float sq2 = sismica ? cw.SpintaQcSolaiLato2 : cw.SpintaQSolaiLato2;
    const float l = p.Lunghezza, t = p.Spessore;
    StazioneSetto& x = st.Trave.Stazioni(n);
    x = StazioneSetto{};
    x.Parete = static_cast<int16_t>(w);
    x.Vincolata = p.VincolamentoEfficace;
    x.Modulo = p.ModuloElastico;
    quota = CSng(quota + p.AltezzaCalcolata);
    x.Quota = quota;
    x.Altezza = p.AltezzaCalcolata;
    x.Spessore = t;
    const float ns = CSng(k.gammaG * (cw.CaricoGSovrastante + cw.CaricoGTraviStrisce) + k.gammaQ * (qSovrastante + qTravi));
    // Beam and strip loads count in ns but not in the moment, so they act as centred. With unit
    // factors and permanent loads only, 800 at eccentricity 5 plus 200 from beams gives 4000 /
    // 1000 = 4. Without a positive load the eccentricity is 0, which avoids the division.
    x.EccentricitaSuperiore =
        ns > 0 ? CSng(segno * (k.gammaG * cw.CaricoGSovrastante * cw.EccentricitaGApplicata + k.gammaQ * qSovrastante * eQ) / ns)
               : 0.0f;
    x.CaricoSuperiore = PerLunghezza(ns, l, w);
    const float lato1 = CSng(k.gammaG * cw.CaricoGSolaiLato1 + k.gammaQ * q1);
    const float lato2 = CSng(k.gammaG * cw.CaricoGSolaiLato2 + k.gammaQ * q2);
    const float nsol = CSng(lato1 + lato2);
    // The floors of each side bear at a sixth of the thickness from the centre, on opposite sides:
    // with t 30, loads of 600 and 200 give (3000 - 1000) / 800 = 2.5 towards side 1.
    x.EccentricitaSolai = nsol > 0 ? CSng(segno * (lato1 * t / 6 - lato2 * t / 6) / nsol) : 0.0f;
    x.CaricoSolai = PerLunghezza(nsol, l, w);
    x.MomentoSommita = CSng(x.CaricoSuperiore * x.EccentricitaSuperiore + x.CaricoSolai * x.EccentricitaSolai);
    x.PesoProprio = PerLunghezza(k.gammaG * cw.PesoProprio, l, w);
    // The order matters here: the moment uses the wall's weight alone, and the prestress is added
    // to PesoProprio only on the next line, so it brings no moment.
    x.MomentoPesoProprio = CSng(x.PesoProprio * (segno * cw.EccentricitaPesoProprio));
    x.PesoProprio = CSng(x.PesoProprio + PerLunghezza(k.gammaP * p.Spv * p.Area, l, w));
    // The wall's wind load is rescaled by the ratio of depressione to pressione; a zero pressione
    // gives no wind instead of a division by zero.
    x.Vento = pressione != 0 ? PerLunghezza(k.gammaW * (cw.CaricoVento / 100.0) / pressione * depressione, l, w) : 0.0f;
    x.ForzaSismica = CSng(sismico * p.PesoSpecifico * t);
    // With the option set, a floor that restrains the wall passes it no seismic force of its own.
    x.ForzaSismicaSolaio =
        s.OpzioniCalcolo(kOpzioneAnnullaForzaSolaio) && p.VincolamentoEfficace ? 0.0f : CSng(sismico * x.CaricoSolai);
    x.ForzeOrizzontali = CSng((p.ForzaPermanenteDistribuita + p.ForzaAccidentaleDistribuita) / 100.0);
    x.Tiro = CSng(p.Tiro / 100.0);
    // The thrusts of the two sides oppose each other, so only their difference is kept. Its sign
    // is left in, and the checks take its absolute value.
    x.SpintaVolte = PerLunghezza(k.gammaG * (cw.SpintaGSolaiLato2 - cw.SpintaGSolaiLato1) + k.gammaQ * (sq2 - sq1), l, w);
    x.QuotaSpintaVolte = CSng(cw.QuotaSpinta * 100.0);
  }
}

void CalcolaGeometriaSetto(Calcolo& c, StatoSetti& st, int combinazione, int modo, ScrittoreGruppo* righe) {
  Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const int setto = st.Corrente;
  const bool rovescio = Rovescio(st.Nomi(setto));
  const float segno = rovescio ? -1.0f : 1.0f;
  const int primo = st.PrimoPiano(setto);
  const TraveContinua& t = st.Trave;
  const int stazioni = t.Stazioni.Conteggio();
  // Each wall in turn becomes the base. Only the stations from nf up act on it, and b is the
  // height of its foot above the foot of the setto.
  for (int f = st.UltimoPiano(setto); f >= primo; --f) {
    const int nf = f - primo + 1;
    const Parete& base = m.Pareti(st.Pareti(setto)(f));
    const float b = nf == 1 ? 0.0f : t.Stazioni(nf - 1).Quota;
    // Stabilising terms, then the overturning ones.
    double peso = 0, solaiS = 0, concS = 0, distS = 0, superfS = 0, tiro = 0;
    double solaiR = 0, concR = 0, distR = 0, superfR = 0, volte = 0, vento = 0, orizzontali = 0, sismaP = 0, sismaS = 0;
    // The sign of the arm decides the side: a load inside the hinge stabilises, one beyond it
    // overturns with the arm made positive. Both sums therefore stay positive for positive loads
    // and can be written apart.
    const auto braccio = [](double carico, double arm, double& stabilizzante, double& ribaltante) {
      if (arm > 0)
        stabilizzante += carico * arm;
      else
        ribaltante += carico * std::fabs(arm);
    };
    for (int n = stazioni; n >= nf; --n) {
      const StazioneSetto& x = t.Stazioni(n);
      const Parete& p = m.Pareti(x.Parete);
      // Here j is the height of the station's top above the base. A distributed action has its
      // resultant at j - h / 2: with the base foot at 300, a station 300 high topping at 900 gives
      // 600 - 150 = 450.
      const double j = x.Quota - b, h = x.Altezza;
      const double k = DistanzaCerniera(base, rovescio, p.Xg, p.Yg);
      // Own weight keeps the sign of its arm inside the stabilising sum and is not sorted by
      // braccio.
      peso += x.PesoProprio * k;
      // EccentricitaSolai already carries segno from PreparaSetto; the eccentricities read
      // straight from the model take it in the calls below.
      braccio(x.CaricoSolai, k - x.EccentricitaSolai, solaiS, solaiR);
      braccio(PerLunghezza(static_cast<double>(p.CaricoGConcentrato) + p.CaricoQConcentrato, p.Lunghezza, x.Parete),
              k - segno * p.EccentricitaConcentrato, concS, concR);
      braccio((p.CaricoGDistribuito + p.CaricoQDistribuito) / 100.0, k - segno * p.EccentricitaDistribuito, distS, distR);
      braccio(p.CaricoGSuperficiale / 1e4 * p.AltezzaCalcolata, k - segno * p.EccentricitaSuperficiale, superfS, superfR);
      tiro += x.Tiro * j;
      orizzontali += x.ForzeOrizzontali * j;
      vento += x.Vento * h * (j - h / 2);
      // QuotaSpintaVolte is measured from the foot of the station, hence j - h before it is added.
      volte += std::fabs(x.SpintaVolte) * (j - h + x.QuotaSpintaVolte);
      sismaP += x.ForzaSismica * h * (j - h / 2);
      sismaS += x.ForzaSismicaSolaio * j;
    }
    const float stab = CSng(peso + solaiS + concS + distS + superfS + tiro);
    const float ribC = CSng(solaiR + concR + distR + superfR + volte + vento + orizzontali);
    const float ribS = CSng(sismaP + sismaS);
    const float rib = CSng(ribC + ribS);
    // With no overturning moment at all, 9999 stands for a coefficient without limit.
    const float coeff = rib == 0 ? 9999.0f : CSng(stab / rib);
    if (modo != SettiStatici) {
      float collasso = 99999;
      // The seismic moment grows in proportion to the coefficient, so ribS over CoefficienteCCalc
      // is the moment per unit of it. With stab 1000, ribC 200 and ribS 400 at 0.1, collapse comes
      // at 800 / 4000 = 0.2. It is 0 when the other actions already use up the stabilising moment.
      // This holds only for stations prepared with CoefficienteCCalc, not with a trial multiplier.
      if (ribS != 0) collasso = stab - ribC <= 0 ? 0.0f : CSng((stab - ribC) / Dividi(ribS, s.CoefficienteCCalc));
      AggiornaCoefficienteMinimo(s, kRibaltamentoSismico, collasso);
    }
    if (coeff < 1) SegnalaVerificaNonSoddisfatta(s, modo == SettiStatici ? kRibaltamentoStatico : kRibaltamentoSismico);
    if (righe) {
      righe->Intero(f).Intero(combinazione).Singolo(stab).Singolo(rib).Singolo(coeff).FineRiga();
      for (double v : {peso, solaiS, concS, distS, superfS, tiro, solaiR, concR, distR, superfR, volte, vento, orizzontali,
                       sismaP, sismaS})
        righe->Singolo(v);
      righe->FineRiga();
    }
    // The strict comparison keeps the first case found on a tie, which within one combination is
    // the higher floor. The caller resets these fields for each setto.
    if (coeff < st.CoeffRibaltamentoMinimo) {
      st.CoeffRibaltamentoMinimo = coeff;
      st.PianoRibaltamentoMinimo = static_cast<int16_t>(f);
      st.CombinazioneRibaltamentoMinimo = static_cast<int16_t>(combinazione);
      st.MomentoStabilizzanteMinimo = stab;
      st.MomentoRibaltanteMinimo = rib;
    }
  }
}

void CalcolaCampateSetto(StatoSetti& st, int combinazione) {
  TraveContinua& t = st.Trave;
  const int primo = st.PrimoPiano(st.Corrente);
  const int stazioni = t.Stazioni.Conteggio();
  // The stations that end a span: those of the restrained floors; without any, the top one.
  std::vector<int> fini;
  // The foot of the setto is a support as well, so there is one more support than there are spans.
  // With four stations restrained at 2 and 3, the spans are stations 1-2 and 3, on three supports,
  // and station 4 stands above as a cantilever.
  for (int n = 1; n <= stazioni; ++n)
    if (t.Stazioni(n).Vincolata) fini.push_back(n);
  const bool sbalzo = fini.empty();
  if (sbalzo) fini.push_back(stazioni);
  t.NumAppoggi = static_cast<int16_t>(sbalzo ? 1 : fini.size() + 1);
  t.Campate.Ridimensiona(static_cast<int>(fini.size()));
  // The station counter runs on across the spans, so each one starts where the one before ended.
  int n = 1;
  for (int j = 1; j <= t.Campate.Conteggio(); ++j) {
    CampataTrave& c = t.Campate(j);
    c.PrimoPiano = static_cast<int16_t>(primo + n - 1);
    c.UltimoPiano = static_cast<int16_t>(primo + fini[j - 1] - 1);
    double luce = 0, inerzia = 0, modulo = 0;
    for (; n <= fini[j - 1]; ++n) {
      const StazioneSetto& x = t.Stazioni(n);
      const double h = x.Altezza;
      luce += h;
      // Inertia, per unit length of wall, and modulus are averaged by height. Thickness 30 over
      // 300 and 60 over 100 give (2250 * 300 + 18000 * 100) / 400 = 6187.5.
      inerzia += static_cast<double>(x.Spessore) * x.Spessore * x.Spessore / 12 * h;
      modulo += x.Modulo * h;
      const float l = CSng(luce);
      // One distributed action is enough, since the seismic combinations have a wind factor of 0
      // and the static ones no seismic force. Pushing actions enter as negative and the tie as
      // positive.
      const float pressione = combinazione < 5 ? x.Vento : x.ForzaSismica;
      if (pressione > 0) c.Carichi.push_back({-pressione, CSng(luce - h), x.Altezza});
      if (x.SpintaVolte != 0) c.Forze.push_back({-std::fabs(x.SpintaVolte), CSng(luce - h + x.QuotaSpintaVolte)});
      // At a restrained floor these forces act on the support itself and bend no span, so they are
      // entered only at free floors.
      if (!x.Vincolata) {
        if (x.ForzeOrizzontali > 0) c.Forze.push_back({-x.ForzeOrizzontali, l});
        if (x.Tiro > 0) c.Forze.push_back({x.Tiro, l});
        if (combinazione >= 5 && x.ForzaSismicaSolaio > 0) c.Forze.push_back({-x.ForzaSismicaSolaio, l});
      }
      if (x.MomentoSommita != 0) c.Coppie.push_back({x.MomentoSommita, l});
      // The moment of the own weight is applied at mid-height of the station, the one from the
      // loads above at its top.
      if (x.MomentoPesoProprio != 0) c.Coppie.push_back({x.MomentoPesoProprio, CSng(luce - h / 2)});
    }
    c.Luce = CSng(luce);
    c.Inerzia = CSng(Dividi(inerzia, luce));
    c.Modulo = CSng(Dividi(modulo, luce));
  }
  // The stations above the last span's top (for a cantilever, all of them above the setto's
  // base) as a moment and a shear at that level. Every action enters as it does in the spans and
  // in the overturning check: the vault thrust at QuotaSpintaVolte above its station's base, the
  // tie pulling back.
  const int ultima = sbalzo ? 0 : fini.back();
  const float livello = ultima == 0 ? 0.0f : t.Stazioni(ultima).Quota;
  double momento = 0, taglio = 0;
  for (int k = sbalzo ? 1 : ultima + 1; k <= stazioni; ++k) {
    const StazioneSetto& x = t.Stazioni(k);
    const double d = x.Quota - livello, h = x.Altezza;
    // Here d is the height of the station's top above livello, so the arms match those of the
    // overturning check.
    momento += x.MomentoSommita + x.MomentoPesoProprio + std::fabs(x.SpintaVolte) * (d - h + x.QuotaSpintaVolte) +
               x.Vento * h * (d - h / 2) + x.ForzaSismica * h * (d - h / 2) + x.ForzaSismicaSolaio * d +
               x.ForzeOrizzontali * d - x.Tiro * d;
    taglio += std::fabs(x.SpintaVolte) + x.Vento * h + x.ForzaSismica * h + x.ForzaSismicaSolaio + x.ForzeOrizzontali - x.Tiro;
  }
  t.MomentoSbalzo = sbalzo ? CSng(momento) : 0.0f;
  t.TaglioSbalzo = sbalzo ? CSng(taglio) : 0.0f;
  // With a restrained floor below, the moment of the overhang enters the last span as a couple at
  // its top. Its shear goes into the support there and is not passed on.
  if (!sbalzo && ultima < stazioni && momento != 0) {
    CampataTrave& c = t.Campate(t.Campate.Conteggio());
    c.Coppie.push_back({CSng(momento), c.Luce});
  }
}

void VerificaParetiSetto(Calcolo& c, StatoSetti& st, int combinazione, int modo, ScrittoreGruppo* righe) {
  (void)combinazione;
  Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const int verifica = VerificaSezioni(modo);
  // The strengths are divided by 3 for a new building and taken in full for an existing one.
  const float divisore = m.Edificio.Nuovo ? 3.0f : 1.0f;
  const TraveContinua& t = st.Trave;
  for (int j = 1; j <= t.Campate.Conteggio(); ++j) {
    const CampataTrave& cj = t.Campate(j);
    // The effective height depends on the end conditions: a span of 300 counts as 600 as a
    // cantilever, 240 as the lowest span and 300 above it.
    const float h0 = CSng(cj.Luce * (t.NumAppoggi == 1 ? 2.0 : j == 1 ? 0.8 : 1.0));
    // Step 0 checks the section of the largest moment and -1 that of the smallest. The number is
    // also written in the row.
    for (int passo : {0, -1}) {
      const int w = passo == 0 ? cj.PareteMomentoMassimo : cj.PareteMomentoMinimo;
      const float momento = std::fabs(passo == 0 ? cj.MomentoMassimo : cj.MomentoMinimo);
      const float normale = std::fabs(passo == 0 ? cj.NormaleMomentoMassimo : cj.NormaleMomentoMinimo);
      const Parete& p = m.Pareti(w);
      const float sp = p.Spessore;
      const bool ca = p.Materiale == 1;
      float fd = p.ResistenzaCompressione / divisore;
      // Material 1 has its strength multiplied by 10, or takes 300 before the divisor when none is
      // given.
      if (ca) fd = p.ResistenzaCompressione != 0 ? fd * 10 : 300 / divisore;
      int16_t stato = 1;
      float e = 0;
      const bool scarica = normale < kForzaMinima;
      if (scarica) {
        // State 1 means passed and 2 failed. A section with practically no normal force passes
        // only if its moment is negligible too.
        stato = momento >= kForzaMinima ? 2 : 1;
      } else {
        if (sp == 0) throw ErroreRunTime(ErrDivisioneZero, "parete " + std::to_string(w) + " senza spessore");
        e = momento / normale;
      }
      if (modo == SettiCircolare) {
        float s1 = 0, s2 = 0;
        float ft = (m.Edificio.Nuovo ? p.ResistenzaTaglio : p.ResistenzaTrazione) / divisore;
        if (ca) {
          const double fk = p.ResistenzaCompressione;
          ft = fk != 0 ? CSng(0.25375 * std::pow(10 * fk, 2.0 / 3.0) / divisore) : CSng(13.63 / divisore);
        }
        if (!scarica) {
          // These are the stresses at the two edges of a full section: normale 60 at e 10 on sp 30
          // gives 2 * (1 + 2) = 6 and 2 * (1 - 2) = -2. A negative value is tension and is held
          // against ft.
          s1 = CSng(normale / sp * (1 + 6 * e / sp));
          s2 = CSng(normale / sp * (1 - 6 * e / sp));
          if (s1 > fd || (s2 < 0 && std::fabs(s2) > ft)) stato = 2;
        }
        if (righe)
          righe->Intero(j).Intero(passo).Singolo(sp / 100).Singolo(cj.Luce / 100).Singolo(h0 / 100).Intero(stato)
              .Singolo(normale * 100).Singolo(momento).Singolo(e).Singolo(s1).Singolo(s2).Singolo(fd).Singolo(-ft).FineRiga();
      } else {
        float sigma = 0, phi = 0;
        if (!scarica) {
          // The section fails unless three conditions hold: the eccentricity is within 0.33 of the
          // thickness, phi is positive and the stress stays within fd. With normale 60, phi 0.5
          // and sp 30, sigma is 4. A section ruled out early is written with sigma, or both
          // values, at 0.
          stato = 2;
          if (e <= 0.33 * sp) {
            phi = CalcolaCoefficientePhi(e, sp, h0);
            if (phi > 0) {
              sigma = CSng(normale / phi / sp);
              if (fd >= sigma) stato = 1;
            }
          }
        }
        if (righe)
          righe->Intero(j).Intero(passo).Singolo(sp / 100).Singolo(cj.Luce / 100).Singolo(h0 / 100).Intero(stato)
              .Singolo(normale * 100).Singolo(momento).Singolo(e).Singolo(sigma).Singolo(phi).Singolo(fd).FineRiga();
      }
      if (stato == 2) {
        SegnalaVerificaNonSoddisfatta(s, verifica);
        // In the search, the first failure gives the wanted coefficient. The flag stops the
        // caller's loops over multipliers and setti.
        if (st.RicercaMoltiplicatore) {
          AggiornaCoefficienteMinimo(s, verifica, st.Moltiplicatore);
          st.MoltiplicatoreTrovato = true;
        }
      }
    }
  }
}

void VerificaAzioniOrtogonaliSetti(Calcolo& c, int modo) {
  Sessione& s = c.sessione;
  const Modello& m = s.modello;
  // Kept so that nonApplicabili can put it back, whatever the beam solution left there.
  const int16_t codiceFase = s.CodiceMessaggio;
  const bool trave = modo != SettiStatici && s.OpzioniCalcolo(kOpzioneOrtogonaliSetti);
  std::vector<int> combinazioni;
  if (modo == SettiStatici)
    combinazioni.assign(std::begin(kCombinazioniStatiche), std::end(kCombinazioniStatiche));
  else
    combinazioni.assign(std::begin(kCombinazioniSismiche), std::end(kCombinazioniSismiche));

  auto gruppo = std::make_unique<ScrittoreGruppo>(s, modo == SettiStatici ? "18" : "30", -1);
  std::unique_ptr<ScrittoreGruppo> gruppoTrave;
  if (trave) gruppoTrave = std::make_unique<ScrittoreGruppo>(s, modo == SettiDM87 ? "45" : "46", -1);
  // The writers are released before the groups are created again empty, so anything already
  // written for earlier setti is dropped along with them.
  const auto nonApplicabili = [&] {
    gruppo.reset();
    gruppoTrave.reset();
    SettiNonApplicabili(s);
    s.CodiceMessaggio = codiceFase;
  };

  StatoSetti st;
  if (ElencaSetti(m, st) != 0) {
    nonApplicabili();
    return;
  }
  const int setti = st.Nomi.Conteggio();
  const int piani = m.NumPiani();
  gruppo->Intero(setti).FineRiga();
  if (gruppoTrave) gruppoTrave->Intero(setti).FineRiga();
  for (int setto = 1; setto <= setti; ++setto) {
    st.Corrente = static_cast<int16_t>(setto);
    ScriviCatalogo(*gruppo, st, setto, piani);
    if (gruppoTrave) ScriviCatalogo(*gruppoTrave, st, setto, piani);
    // The minimum belongs to one setto, so it starts afresh here and is then shared by all its
    // combinations.
    st.CoeffRibaltamentoMinimo = 99999;
    st.PianoRibaltamentoMinimo = 0;
    st.CombinazioneRibaltamentoMinimo = static_cast<int16_t>(combinazioni.front());
    st.MomentoStabilizzanteMinimo = st.MomentoRibaltanteMinimo = 0;
    for (int k : combinazioni) {
      gruppo->Riga(TitoloCombinazione(k));
      PreparaSetto(c, st, k);
      ScriviStazioni(*gruppo, st.Trave);
      CalcolaGeometriaSetto(c, st, k, modo, gruppo.get());
      if (!trave) continue;
      CalcolaCampateSetto(st, k);
      gruppoTrave->Riga(TitoloCombinazione(k));
      ScriviCampate(*gruppoTrave, st.Trave);
      // The spans must be built and written before the solution, which supplies the extremes that
      // VerificaParetiSetto reads.
      if (!CalcolaTraveContinua(s, st.Trave, gruppoTrave.get())) {
        // A singular beam is shown once; the setti checks then no longer apply.
        MostraMessaggio(s, true);
        nonApplicabili();
        return;
      }
      VerificaParetiSetto(c, st, k, modo, gruppoTrave.get());
    }
    gruppo->Singolo(st.PianoRibaltamentoMinimo).Intero(st.CombinazioneRibaltamentoMinimo);
    gruppo->Singolo(st.MomentoStabilizzanteMinimo).Singolo(st.MomentoRibaltanteMinimo).Singolo(st.CoeffRibaltamentoMinimo).FineRiga();
  }
  gruppo->Chiudi();
  gruppo.reset();
  if (!trave) return;
  gruppoTrave->Chiudi();
  gruppoTrave.reset();

  // The smallest seismic coefficient, from 0 to 2.000 by 0.001, at which a section fails; the
  // check's own verdict is the one of C,calc above.
  const int verifica = VerificaSezioni(modo);
  // The search drives sections to failure on purpose, which also reports the check as not
  // satisfied, so its outcome at CoefficienteCCalc is saved here and restored at the end.
  const bool eseguita = s.VerificheEseguite(verifica);
  st.RicercaMoltiplicatore = true;
  st.MoltiplicatoreTrovato = false;
  const std::string fase = modo == SettiDM87 ? "Az.Ortogonali: D.M. 20.11.1987: PressoFlessione Setti "
                                             : "Az.Ortogonali: Circ. 21745: PressoFlessione Setti";
  for (int passo = 0; passo <= kPassiMoltiplicatore && !st.MoltiplicatoreTrovato; ++passo) {
    // Each value comes from the whole step number, not from repeated additions, so rounding does
    // not build up: step 125 is 0.125. Step 0 tests the setti without seismic action, and a
    // failure there gives 0.
    st.Moltiplicatore = CSng(passo / 1000.0);
    char valore[16];
    std::snprintf(valore, sizeof valore, "%.3f", static_cast<double>(st.Moltiplicatore));
    c.Progresso.MostraFaseElaborazione(fase + " [ " + valore + " / 2.000 ]", "");
    for (int setto = 1; setto <= setti && !st.MoltiplicatoreTrovato; ++setto) {
      st.Corrente = static_cast<int16_t>(setto);
      // The combinations of the setto are all completed even after a failure; they share one
      // multiplier, so the recorded value does not change.
      for (int k : combinazioni) {
        PreparaSetto(c, st, k);
        CalcolaCampateSetto(st, k);
        if (!CalcolaTraveContinua(s, st.Trave, nullptr)) {
          MostraMessaggio(s, true);
          // A singular beam met this late still empties the groups that were closed above.
          nonApplicabili();
          return;
        }
        VerificaParetiSetto(c, st, k, modo, nullptr);
      }
    }
  }
  s.VerificheEseguite(verifica) = eseguita;
}

}  // namespace rasolt
