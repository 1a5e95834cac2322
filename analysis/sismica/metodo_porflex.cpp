/*
 * Follows the shear of one floor under a growing displacement while its masonry piers may also
 * crack or fail in bending. EseguiMetodoPorFlex runs a PassataPorFlex, which prepares the
 * elements, starts δ from zero and calls EseguiPassoPorFlex at each step. A step works out the
 * shears, then, in existing buildings, the strips that couple piers, then the end sections of the
 * piers still elastic, and last the floor totals. Stiffness reduced by cracking stays in
 * ParetiCalcolo and shapes the shear of the following step. The largest total shear and its
 * element values are retained as the limit state.
 */
#include "analysis/sismica/metodo_porflex.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/calcolo.h"
#include "analysis/comuni/sigle_sft.h"
#include "analysis/comuni/tipi_elemento.h"
#include "analysis/rigidezze.h"
#include "analysis/sismica/metodo_por.h"
#include "analysis/statica/pesi_piano.h"
#include "model/geometria.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {

namespace {

// The imposed displacement grows by this step whatever the iteration options say (cm).
constexpr double kIncremento = 0.005;
constexpr double kPlastico = 1.2;

// Values stored in Stato. Codes 20 and 10 are also written by EseguiPassoPor for whole piers that
// are plastic or failed in shear, so the two sets must stay in agreement.
enum StatoFlex : int16_t {
  kElastico = 80,
  kPlasticoIntero = 20,
  kPlasticoParzializzato = 70,
  kCollassoTaglioIntero = 10,
  kCollassoTaglioParzializzato = 60,
  kTrazioneLimite = 40,
  kCollassoFlessione = 30,
  kStrisciaTaglio = 100,
  kStrisciaFlessione = 200,
};

// Stored in Parzializzazione. TaglioElemento tests only for a difference from kIntera, so a broken
// section is treated there like a cracked one.
enum Sezione : int16_t { kIntera = 0, kParzializzata = 1, kRotta = 2 };

// The element takes the failure of this step; it is counted once.
void Collassa(DatiStatoCalcolo& st, CalcoloParete& e) {
  if (!e.Collassata) ++st.NumeroCollassi;
  e.Collassata = true;
}

// The shear of one element at the current δ.
void TaglioElemento(const Modello& m, DatiStatoCalcolo& st, int i, CalcoloParete& e) {
  if (e.Esclusa) {
    e.Taglio = e.RigidezzaX = e.Spostamento = e.Duttilita = 0;
    return;
  }
  e.Spostamento = st.SpostamentoImposto * e.FattoreTorsioneX;
  // A pier that failed in bending keeps the zero shear and stiffness FlessioneMaschio gave it;
  // only its displacement goes on following the floor.
  if (e.Stato == kCollassoFlessione) return;
  const int16_t codice = m.Pareti(i).CodiceTipologia;
  const float d = e.Spostamento;
  const float del = e.SpostamentoElastico;
  if (ElementoMuratura(codice)) {
    e.Duttilita = QuozienteSingoli(d, del);
    if (e.Collassata) {
      // Failed in shear in an earlier step: it keeps its state and takes nothing.
      e.Taglio = 0;
      e.RigidezzaX = 0;
      return;
    }
    // The stiffness is the one FlessioneMaschio left in the step before, so cracking lowers the
    // shear one step later. The elastic displacement del, instead, stays that of the initial
    // stiffness.
    if (d <= del) {
      e.Taglio = d * e.RigidezzaX;
      return;
    }
    // A cracked pier gets its plastic state as soon as it passes del, a whole one only beyond 1.2
    // times del: with del 0.2, a whole pier at 0.23 keeps its state and at 0.25 takes code 20. The
    // shear is capped in both cases.
    if (e.Parzializzazione != kIntera)
      e.Stato = kPlasticoParzializzato;
    else if (d > kPlastico * del)
      e.Stato = kPlasticoIntero;
    // The displacement is already past del here, so an admitted ductility below 1 cannot fail a
    // pier that is still elastic. The failure code replaces the plastic one just set.
    if (e.Duttilita > DuttilitaAmmessa(m, i)) {
      e.Stato = e.Parzializzazione != kIntera ? kCollassoTaglioParzializzato : kCollassoTaglioIntero;
      Collassa(st, e);
      e.Taglio = 0;
      e.RigidezzaX = 0;
    } else {
      e.Taglio = e.TaglioUltimo;
      e.RigidezzaX = QuozienteSingoli(e.TaglioUltimo, d);
    }
  } else if (codice == TipoSettoCA || codice == TipoPilastroCA || codice == TipoPilastroAcciaio) {
    e.Duttilita = QuozienteSingoli(d, del);
    e.Taglio = d > del ? e.TaglioUltimo : d * e.RigidezzaX;
  }
}

// What the end section of a pier does under its eccentricity.
struct EsitoSezione {
  Sezione sezione = kIntera;
  double rapporto = 1;        // reacting length over the pier's length
  double trazione = 0;        // σ,t
  double compressione = 0;    // σ,max
  // Height over which the section stays whole, measured from the point of zero moment; the cracked
  // stretch is what remains of h'.
  double altezzaFessura = 0;  // h,c
  double flessibilita = 0;    // Φ, to be divided by G·t
};

// The section of a pier with normal stress σ,0 ≠ 0 at the relative eccentricity ε, tensile and
// compressive design strengths f,t and f,c, length l and effective height h'.
EsitoSezione AnalizzaSezione(double sigma0, double eps, double ft, double fc, double l, double hEff) {
  EsitoSezione r;
  const double rc = Dividi(sigma0, fc);
  if (ft != 0) {
    const double a = Dividi(sigma0, ft);
    // Eccentricity at which the edge tension reaches f,t. With σ,0 = 4 and f,t = 2, a is 2 and the
    // limit (0.5 + 1)/6 = 0.25, where the tension 4·(6·0.25 - 1) is exactly 2.
    const double intera = (1.0 / 6) * (1 / a + 1);
    if (eps <= intera) {
      r.trazione = eps <= 1.0 / 6 ? 0 : sigma0 * (6 * eps - 1);
      r.compressione = sigma0 * (1 + 6 * eps);
    } else {
      // Reacting length at which the edge compression reaches f,c. The condition below turns it
      // back into an eccentricity; beyond that the section crushes and counts as broken.
      const double rp = Dividi(2 * a * rc, a - rc);
      if (eps <= ((std::pow(a - rp, 2) - a * a) / (3 * a) + 1) / 2) {
        r.sezione = kParzializzata;
        // Length that balances force and moment with the tension held at f,t. For a = 2 and ε =
        // 0.33 it is 2 - √(4 - 2.04) = 0.6, and with f,t = 2 the compression is (4/0.6 + 1)·2 ≈
        // 15.3. At ε = 0.25 it gives 1, so it joins the whole section without a jump.
        r.rapporto = a - Sqr(a * a + 3 * a * (2 * eps - 1));
        r.trazione = ft;
        r.compressione = (Dividi(2 * a, r.rapporto) + 1) * ft;
        // Eccentricity grows linearly with height from zero to ε, so the section is whole up to
        // the height where it equals the limit: 300/0.33·0.25 ≈ 227.
        r.altezzaFessura = Dividi(hEff, eps) * intera;
      } else {
        r.sezione = kRotta;
      }
    }
  } else if (eps <= 1.0 / 6) {
    // Without tensile strength the section is whole up to an eccentricity of 1/6, where the
    // compression at the far edge drops to zero.
    r.compressione = sigma0 * (1 + 6 * eps);
  } else if (eps <= (1 - 4.0 / 3 * rc) / 2) {
    r.sezione = kParzializzata;
    // The reacting length is three times the distance of the force from the compressed edge: ε =
    // 0.3 gives 0.6, and σ,0 = 4 a peak of 2·4/0.6 ≈ 13.3. The bound on ε above is where that peak
    // equals f,c.
    r.rapporto = 1.5 - 3 * eps;
    r.compressione = Dividi(2 * sigma0, r.rapporto);
    r.altezzaFessura = Dividi(hEff, eps) / 6;
  } else {
    r.sezione = kRotta;
  }
  // The whole-section formula must match the one in FlessibilitaParzializzata, which falls back on
  // it when the length does not shrink. With the height equal to the length it gives 2/3 + 1.2 ≈
  // 1.87.
  if (r.sezione == kParzializzata)
    r.flessibilita = FlessibilitaParzializzata(l, hEff, r.altezzaFessura, r.rapporto);
  else
    r.flessibilita = 2.0 / 3 * std::pow(Dividi(hEff, l), 3) + 1.2 * hEff / l;
  return r;
}

// The in-plane bending of a masonry pier still elastic in shear: its section, its reacting
// length, its state and its stiffness reduced by the cracking.
void FlessioneMaschio(DatiStatoCalcolo& st, const Parete& p, CalcoloParete& e) {
  const double coseno = CosenoAsseX(p);
  const double ft = Dividi(p.ResistenzaTrazione, st.Divisore);
  const double fc = Dividi(p.ResistenzaCompressione, st.Divisore);
  const double k0 = std::max(e.RigidezzaLocaleX, e.RigidezzaLocaleY);
  // The restraint factor is 1 for VincoloFlessionale 3 and 2 for 12. It shortens the height to the
  // point of zero moment, so 300 becomes 150 in the second case. A pier marked Mensola ignores it
  // and works over its full height.
  const double vincolo = (6 + static_cast<double>(p.VincoloFlessionale)) / 9;
  const double b = e.Mensola ? 1 : CInt(vincolo);
  const double sigma0 = e.TensioneNormale;
  bool rotta = false;
  double flessibilita = 0;
  if (sigma0 == 0) {
    // No normal force: the section cannot carry any moment.
    e.Parzializzazione = kRotta;
    rotta = true;
  } else {
    const double l = p.Lunghezza;
    // The sign of the shear does not matter to a symmetric section.
    const double eccentricita = Dividi(Dividi(std::fabs(e.Taglio) * coseno * p.HCalcolo, b), sigma0 * p.Area);
    const double eps = Dividi(eccentricita, l);
    const double hEff = e.Mensola ? p.HCalcolo : Dividi(p.HCalcolo, vincolo);
    const EsitoSezione s = AnalizzaSezione(sigma0, eps, ft, fc, l, hEff);
    e.Parzializzazione = s.sezione;
    e.RapportoReagente = CSng(s.rapporto);
    flessibilita = s.flessibilita;
    rotta = s.sezione == kRotta;
    // Marks a section whose tension has reached its strength, including a whole one lying exactly
    // on the limit. With no tensile strength the tension stays zero and this state is not used.
    if (!rotta && s.trazione > 0 && ft <= s.trazione) {
      e.Parzializzazione = kParzializzata;
      e.Stato = kTrazioneLimite;
    }
    // A whole section has been checked only for tension so far, so crushing is tested here. The
    // height test keeps out a cracked stretch of no length, for which FlessibilitaParzializzata
    // returns 0 and the stiffness below would have no divisor.
    if (fc < s.compressione || hEff - s.altezzaFessura <= 0) rotta = true;
  }
  if (rotta) {
    Collassa(st, e);
    // This state lasts for the rest of the pass: TaglioElemento and EseguiPassoPorFlex both skip
    // the pier once it is set.
    e.Stato = kCollassoFlessione;
    e.Taglio = 0;
    e.RigidezzaX = 0;
    return;
  }
  const double ridotta = Dividi(static_cast<double>(p.ModuloTaglio) * p.Spessore, b * flessibilita);
  // The reduction is applied to the initial stiffness, not to the last one, so it does not build
  // up from step to step: ratios of 0.8 and then 0.7 turn 10000 into 8000 and then 7000, not 5600.
  e.RigidezzaX = CSng(Dividi(e.RigidezzaInizialeX * ridotta, k0));
}

}  // namespace

// Folds the direction into 0 to 90 degrees, so the cosine is not negative: 150 gives 30, and -30
// becomes 150 and then 30. The remainder keeps the sign of a negative angle, hence the correction
// by 180. Exactly 90 returns a true zero, which the cosine of a rounded π/2 would not, and
// EseguiPassoPorFlex tests for it.
double CosenoAsseX(const Parete& p) {
  int angolo = (p.Angolo + (NomeConY(p.Allineamento) ? 90 : 0)) % 180;
  if (angolo < 0) angolo += 180;
  if (angolo > 90) angolo = 180 - angolo;
  if (angolo == 90) return 0;
  return std::cos(ConvertiInRadianti(angolo));
}

// Adds the flexibility of the whole stretch up to hc to that of the cracked one, where the
// reacting length falls linearly from l to rho·l at hEff.
double FlessibilitaParzializzata(double l, double hEff, double hc, double rho) {
  const double sopra = hEff - hc;
  if (sopra <= 0) return 0;
  const double c = l * (rho - 1) / sopra;
  const double intera = 2.0 / 3 * std::pow(hEff / l, 3) + 1.2 * hEff / l;
  // A reacting length that does not shrink is the whole section's.
  if (c == 0) return intera;
  // The reacting length at height z is a0 + c·z. With l = 200, hEff = 150, hc = 100 and rho = 0.6,
  // c is -1.6 and a0 is 360: the length is 200 at z = 100 and 120 at z = 150.
  const double a0 = l * (hEff - rho * hc) / sopra;
  const double lnRho = Log(rho);
  // The bending term is twice the integral of z² / (a0 + c·z)³ over the cracked length: its
  // logarithm and its primitive F are doubled alike.
  const double primitive = static_cast<double>(CalcolaFlessibilitaMaschio(CSng(a0), CSng(c), CSng(hEff))) -
                           CalcolaFlessibilitaMaschio(CSng(a0), CSng(c), CSng(hc));
  return 2.0 / 3 * std::pow(hc / l, 3) + 2 * (Dividi(lnRho, c * c * c) + primitive) + 1.2 * (hc / l + Dividi(lnRho, c));
}

// Part of the primitive of z²/(a + c·z)³ without its logarithm. The caller adds that as ln ρ / c³,
// since the length goes from l to ρ·l between the two ends. c must not be zero, which the caller
// rules out first.
float CalcolaFlessibilitaMaschio(float a, float c, float z) {
  const double cz = static_cast<double>(c) * z;
  return CSng(Dividi(static_cast<double>(a) * (3.0 * a + 4 * cz), 2.0 * c * c * c * (a + cz) * (a + cz)));
}

void PreparaStrisceAccoppiamento(Calcolo& c) {
  const Modello& m = c.sessione.modello;
  const int k = c.PianoCalcolo;
  const Piano& piano = m.Piani(k);
  for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i) {
    const Parete& p = m.Pareti(i);
    CalcoloParete& e = c.ParetiCalcolo(i);
    // Cleared before the filter below, so that a link from an earlier pass cannot survive on an
    // element that no longer qualifies.
    e.PrimoMaschio = e.SecondoMaschio = 0;
    if (p.CodiceTipologia != TipoStriscia || Rifila(p.Tipologia).size() <= 1) continue;
    LeggiSiglaSFT(m, i, e.PrimoMaschio, e.SecondoMaschio, true, false, k);
    if (e.PrimoMaschio == 0) continue;
    const Parete& primo = m.Pareti(e.PrimoMaschio);
    // A strip tied to one pier only measures the distance from that pier to its own centre.
    const Parete& altro = e.SecondoMaschio != 0 ? m.Pareti(e.SecondoMaschio) : p;
    e.DistanzaMaschi = CSng(std::hypot(static_cast<double>(primo.Xg) - altro.Xg, static_cast<double>(primo.Yg) - altro.Yg));
    e.LunghezzaStriscia = p.Lunghezza;
  }
}

// Checks the strips against the pier shears of the current step, so it must run after
// TaglioElemento. A strip is examined while its state is still elastic; once it has failed it is
// not looked at again.
void CalcolaContributoStrisce(Calcolo& c) {
  const Modello& m = c.sessione.modello;
  DatiStatoCalcolo& st = c.StatoCalcolo;
  const Piano& piano = m.Piani(c.PianoCalcolo);
  for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i) {
    const Parete& s = m.Pareti(i);
    CalcoloParete& e = c.ParetiCalcolo(i);
    // A strip whose plan sides are equal has no span to tell from its thickness.
    if (s.CodiceTipologia != TipoStriscia || e.Stato != kElastico || e.PrimoMaschio == 0 || s.Spessore == s.Lunghezza)
      continue;
    const double w = CosenoAsseX(s);
    const double hs = s.HCalcolo;
    const auto momento = [&](int16_t maschio) {
      const Parete& p = m.Pareti(maschio);
      // Height from the pier's base to the strip's base, not below zero; a strip starting at or
      // above the pier's top uses its own height instead. With the pier from 0 to 300, the strip's
      // base at 210 and hs = 60, the arm is (210 + 30)/2 = 120.
      const double g = p.HBase + p.HCalcolo > s.HBase ? std::max(0.0, static_cast<double>(s.HBase) - p.HBase) : hs;
      return c.ParetiCalcolo(maschio).Taglio * w * (g + hs / 2) / 2;
    };
    const double m1 = momento(e.PrimoMaschio);
    // Two piers contribute the mean of their moments, a single pier its own. Moments of 120000 at
    // a distance of 300 give a strip shear of 400, and over a span of 100 an end moment of 20000.
    const double vs = e.SecondoMaschio != 0 ? Dividi((m1 + momento(e.SecondoMaschio)) / 2, e.DistanzaMaschi)
                                            : Dividi(m1, e.DistanzaMaschi);
    const double ms = vs * e.LunghezzaStriscia / 2;
    const double ts = s.Spessore;
    e.TensioneTaglioStriscia = CSng(Dividi(vs, hs * ts));
    e.TensioneFlessioneStriscia = CSng(Dividi(ms, ts * hs * hs / 6));
    if (e.TensioneTaglioStriscia >= Dividi(s.ResistenzaTaglio, st.Divisore)) e.Stato = kStrisciaTaglio;
    // Tested after shear, so the bending code prevails when both strengths are reached.
    if (e.TensioneFlessioneStriscia >= Dividi(s.ResistenzaTrazione, st.Divisore)) e.Stato = kStrisciaFlessione;
    if (e.Stato == kElastico) continue;
    Collassa(st, e);
    // Without the strip its piers work as cantilevers. FlessioneMaschio reads this flag later in
    // the same step and takes the full height with b = 1.
    c.ParetiCalcolo(e.PrimoMaschio).Mensola = 1;
    if (e.SecondoMaschio != 0) c.ParetiCalcolo(e.SecondoMaschio).Mensola = 1;
  }
}

// Brings the elements back to an uncracked, unfailed state before the stiffnesses are worked out.
// Without it, flags and reacting lengths of the previous direction would enter the first step.
void PreparaPassataPorFlex(Calcolo& c) {
  const Piano& piano = c.sessione.modello.Piani(c.PianoCalcolo);
  for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i) {
    CalcoloParete& e = c.ParetiCalcolo(i);
    e.Collassata = false;
    e.TensioneTaglioStriscia = e.TensioneFlessioneStriscia = 0;
    e.TensioneTaglioStrisciaLimite = e.TensioneFlessioneStrisciaLimite = 0;
    e.Parzializzazione = e.ParzializzazioneLimite = kIntera;
    e.RapportoReagente = e.RapportoReagenteLimite = 1;
    e.Mensola = e.MensolaLimite = 0;
  }
  PreparaStrisceAccoppiamento(c);
  CalcolaBaricentroMasse(c, 0);
  CalcolaRigidezze(c, false);
  CalcolaCentroRigidezze(c);
  // Copied before the first step, because FlessioneMaschio scales from this value while RigidezzaX
  // changes.
  for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i) c.ParetiCalcolo(i).RigidezzaInizialeX = c.ParetiCalcolo(i).RigidezzaX;
}

// Runs in separate sweeps because a strip needs the shears of its piers, and a failed strip
// changes the restraint those piers have in the bending check.
void EseguiPassoPorFlex(Calcolo& c) {
  const Modello& m = c.sessione.modello;
  const Piano& piano = m.Piani(c.PianoCalcolo);
  DatiStatoCalcolo& st = c.StatoCalcolo;
  for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i) TaglioElemento(m, st, i, c.ParetiCalcolo(i));
  if (!m.Edificio.Nuovo) CalcolaContributoStrisce(c);
  for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i) {
    const Parete& p = m.Pareti(i);
    CalcoloParete& e = c.ParetiCalcolo(i);
    // Bending is checked only up to the elastic shear displacement; beyond it the plastic law of
    // TaglioElemento governs. A pier at right angles to the direction has no in-plane moment and
    // is left out.
    if (!ElementoMuratura(p.CodiceTipologia) || e.Esclusa || e.Stato == kCollassoFlessione ||
        e.Spostamento > e.SpostamentoElastico || CosenoAsseX(p) == 0)
      continue;
    FlessioneMaschio(st, p, e);
  }
  // Summed only now, because the bending check may have taken shear and stiffness away from a
  // pier.
  float totale = 0, rigidezza = 0;
  for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i) {
    totale += c.ParetiCalcolo(i).Taglio;
    rigidezza += c.ParetiCalcolo(i).RigidezzaX;
  }
  st.TaglioTotale = totale;
  st.RigidezzaX = rigidezza;
}

namespace {

class PassataPorFlex {
 public:
  explicit PassataPorFlex(Calcolo& c)
      : c_(c),
        st_(c.StatoCalcolo),
        prima_(c.sessione.modello.Piani(c.PianoCalcolo).PrimaParete),
        ultima_(c.sessione.modello.Piani(c.PianoCalcolo).UltimaParete),
        domanda_(c.PianiCalcolo(c.PianoCalcolo).TaglioPianoCombinato),
        diretta_(st_.Direzione != ' ') {}

  void Esegui();

 private:
  void Registra(std::string_view stato, bool raggiunto) { ArchiviaPuntoCurva(c_, stato, raggiunto); }
  // A new maximum of the total shear: the floor and every element take this step.
  void NuovoMassimo();

  Calcolo& c_;
  DatiStatoCalcolo& st_;
  const int prima_;
  const int ultima_;
  const float domanda_;
  const bool diretta_;
};

// Excluded elements get zero shear values, while the section, state and strip fields are copied
// for them too.
void PassataPorFlex::NuovoMassimo() {
  st_.TaglioLimite = st_.TaglioTotale;
  st_.RigidezzaLimite = st_.RigidezzaX;
  st_.SpostamentoLimite = st_.SpostamentoPiano;
  for (int i = prima_; i <= ultima_; ++i) {
    CalcoloParete& e = c_.ParetiCalcolo(i);
    if (e.Esclusa) {
      e.TaglioLimite = e.RigidezzaLimite = e.SpostamentoLimite = e.DuttilitaLimite = 0;
    } else {
      e.TaglioLimite = e.Taglio;
      e.RigidezzaLimite = e.RigidezzaX;
      e.SpostamentoLimite = e.Spostamento;
      e.DuttilitaLimite = e.Duttilita;
    }
    e.MensolaLimite = e.Mensola;
    e.ParzializzazioneLimite = e.Parzializzazione;
    e.StatoLimite = e.Stato;
    e.RapportoReagenteLimite = e.RapportoReagente;
    e.TensioneTaglioStrisciaLimite = e.TensioneTaglioStriscia;
    e.TensioneFlessioneStrisciaLimite = e.TensioneFlessioneStriscia;
  }
}

void PassataPorFlex::Esegui() {
  PreparaPassataPorFlex(c_);
  if (diretta_) ScriviTestaPianoPor(c_);
  CalcolaTaglioUltimo(c_);
  if (diretta_) ScriviElementiPor(c_, domanda_);

  // CalcolaTaglioUltimo has left the first elastic limit in δ. The pass starts from zero instead,
  // since sections can crack or fail in bending before that point, so this reset must follow that
  // call.
  st_.SpostamentoImposto = 0;
  st_.SpostamentoPiano = 0;
  // With a zero limit shear, the first step that gives a positive total becomes a maximum.
  st_.TaglioLimite = st_.SpostamentoLimite = st_.RigidezzaLimite = 0;
  for (int i = prima_; i <= ultima_; ++i) {
    CalcoloParete& e = c_.ParetiCalcolo(i);
    e.TaglioLimite = e.SpostamentoLimite = e.DuttilitaLimite = 0;
    e.RigidezzaLimite = e.RigidezzaX;
  }
  st_.NumeroCollassi = 0;
  if (!MuraturaPartecipa(c_)) {
    // Nothing can fail: the curve has no point, and no state is reached.
    Registra("SLU", false);
    Registra("SLV", false);
    Registra("SLC", false);
    return;
  }

  const bool collassoPrimaParete = c_.sessione.OpzioniCalcolo(kOpzioneCollassoPrimaParete);
  bool slc = false, slv = false;
  int senzaMassimo = 0;
  int32_t passi = 0;
  for (;;) {
    const int16_t collassi = st_.NumeroCollassi;
    const float prima = st_.SpostamentoImposto;
    st_.SpostamentoImposto = CSng(st_.SpostamentoImposto + kIncremento);
    if (++passi > c_.MassimoPassiIncrementali || st_.SpostamentoImposto == prima)
      InterrompiPassiIncrementali(c_, "Metodo PorFlex");
    EseguiPassoPorFlex(c_);
    // A total equal to the maximum counts as a step without progress. At the first such step only
    // the states are retained, so StatoLimite shows the elements after the peak and the shears
    // those at the peak.
    if (st_.TaglioTotale <= st_.TaglioLimite) {
      if (++senzaMassimo == 1)
        for (int i = prima_; i <= ultima_; ++i) c_.ParetiCalcolo(i).StatoLimite = c_.ParetiCalcolo(i).Stato;
    } else {
      NuovoMassimo();
    }
    if (collassi == 0 && st_.NumeroCollassi > 0) {
      slc = true;
      // When the option ends the pass at the first failure, SLC is passed as not reached and SLU
      // below as reached. PassataPor does the opposite, so the two must not be merged blindly.
      Registra("SLC", !collassoPrimaParete);
      if (collassoPrimaParete) break;
    }
    if (!slv && st_.TaglioLimite >= domanda_) {
      slv = true;
      Registra("SLV", true);
    }
    // Fifty steps without a new maximum end the curve only once something has failed; a floor
    // without stiffness ends it directly.
    if ((senzaMassimo > kPassiSenzaMassimo && st_.NumeroCollassi > 0) || st_.RigidezzaX == 0) break;
    AggiornaCentroRigidezze(c_);
    st_.SpostamentoPiano = st_.SpostamentoImposto * st_.FattoreTorsioneX;
    if (diretta_) FileAperto(st_.FileCurva).Singolo(st_.SpostamentoPiano).Singolo(st_.TaglioTotale).FineRiga();
  }
  // Follows the loop whatever the exit, with the limit values of the last maximum still in
  // StatoCalcolo.
  Registra("SLU", true);
  if (!slv) Registra("SLV", false);
  if (!slc) Registra("SLC", false);
}

}  // namespace

// The object keeps nothing beyond this call; limit values and states remain in Calcolo for the
// caller.
void EseguiMetodoPorFlex(Calcolo& c) { PassataPorFlex(c).Esegui(); }

}  // namespace rasolt
