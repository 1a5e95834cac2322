/*
 * Pushes one floor sideways in growing steps and follows its total shear until the piers fail.
 * EseguiMetodoPor builds a PassataPor, whose Esegui prepares the floor, finds the ultimate shears
 * and the first elastic limit, then walks an elastic and a plastic branch. A step moves δ with
 * IncrementaSpostamento and then lets EseguiPassoPor rework the elements. The functions talk
 * through StatoCalcolo and ParetiCalcolo, where running values have counterparts ending in Limite
 * for the state last retained. Order matters: stiffnesses first, then ultimate shears, then the
 * steps, which overwrite the stiffnesses.
 */
#include "analysis/sismica/metodo_por.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/calcolo.h"
#include "analysis/comuni/tipi_elemento.h"
#include "analysis/fasi.h"
#include "analysis/posizione_relativa.h"
#include "analysis/rigidezze.h"
#include "analysis/taglio_resistente.h"
#include "analysis/statica/pesi_piano.h"
#include "model/armature.h"
#include "model/geometria.h"
#include "model/messaggi.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// The ductility demand that ends the elastic branch of the curve (SLF) and marks a pier plastic.
constexpr float kDuttilitaPlastica = 1.2f;
// δ before the first elastic limit is found.
constexpr float kSpostamentoIniziale = 1000000;

// EseguiPassoPor caps these elements at their ultimate shear but checks no ductility limit for
// them, so they never count as failures.
bool CaOAcciaio(int16_t codice) {
  return codice == TipoSettoCA || codice == TipoPilastroCA || codice == TipoPilastroAcciaio;
}

// The ultimate shear of a reinforced-concrete wall or column: the bending resistance of its section
// along its alignment over the height.
float TaglioUltimoCA(const ProgettoSessione& s, const Parete& p) {
  // Example for a new building with strength 100, VincoloFlessionale 12, height 300, 200 along the
  // alignment and 30 across: sigma is 70, the modulus 30·200²/6 = 200000, the factor (12 + 6)/9 =
  // 2, and the shear 2·200000·70/300 ≈ 93333.
  float f = p.ResistenzaCompressione;
  if (!s.modello.Edificio.Nuovo) f = ProdottoSingoli(f, 10);
  // A strength of zero falls back on a fixed 210 instead of leaving the element without
  // resistance.
  const double sigma = f == 0 ? 210.0 : 0.7 * f;
  float m, l;
  // The bending depth m enters the modulus squared, so swapping m and l would change the shear by
  // the ratio of the two sides. When neither test recognises the alignment, the longer side is
  // taken as the depth.
  if (NomeConX(p.Allineamento)) {
    m = p.Lx;
    l = p.Ly;
  } else if (NomeConY(p.Allineamento)) {
    m = p.Ly;
    l = p.Lx;
  } else {
    m = std::max(p.Lx, p.Ly);
    l = std::min(p.Lx, p.Ly);
  }
  const double modulo = static_cast<double>(l) * m * m / 6;
  return CSng(Dividi((p.VincoloFlessionale + 6) / 9.0 * modulo * sigma, p.HCalcolo));
}

// The ultimate shear of a steel column from its profiles' section modulus and the steel's yield.
float TaglioUltimoAcciaio(Sessione& s, const Parete& p) {
  float f = p.ResistenzaCompressione;
  if (!s.modello.Edificio.Nuovo) f = ProdottoSingoli(f, 10);
  // The section lookup is handed a local copy, so the model's element stays unchanged whatever
  // happens to the argument.
  Parete copia = p;
  const ProfiloAcciaio profilo = LeggiSezioneAcciaio(s, copia, false);
  const double w = NomeConY(p.Allineamento) ? profilo.Wy : profilo.Wx;
  // The sign of NumeroProfili is dropped: a negative count resists as much as the same positive
  // one.
  const double n = std::abs(static_cast<double>(profilo.NumeroProfili));
  return CSng(Dividi((p.VincoloFlessionale + 6) / 9.0 * w * SnervamentoAcciaio(f), p.HCalcolo) * n);
}

// The values of the current step become the element's values at the limit state; an element
// excluded from the pass has none.
void CopiaPasso(CalcoloParete& e, bool conStato) {
  // Callers on the elastic branch pass conStato as false up to SLV, which leaves StatoLimite as it
  // was; from SLF on the state is copied together with the shears.
  if (e.Esclusa) {
    e.TaglioLimite = e.RigidezzaLimite = e.SpostamentoLimite = e.DuttilitaLimite = 0;
    if (conStato) e.StatoLimite = 0;
    return;
  }
  e.TaglioLimite = e.Taglio;
  e.RigidezzaLimite = e.RigidezzaX;
  e.SpostamentoLimite = e.Spostamento;
  e.DuttilitaLimite = e.Duttilita;
  if (conStato) e.StatoLimite = e.Stato;
}

// One POR pass over a floor: its element range, the demand and the limit states recorded so far.
class PassataPor {
 public:
  explicit PassataPor(Calcolo& c)
      : c_(c),
        s_(c.sessione),
        st_(c.StatoCalcolo),
        prima_(s_.modello.Piani(c.PianoCalcolo).PrimaParete),
        ultima_(s_.modello.Piani(c.PianoCalcolo).UltimaParete),
        domanda_(c.PianiCalcolo(c.PianoCalcolo).TaglioPianoCombinato),
        diretta_(st_.Direzione != ' ') {}

  void Esegui();

 private:
  void Prepara();
  void LimiteElastico();
  void LimiteDomanda();
  void Passo();
  // The floor and every element take the current step as the limit state.
  void RegistraPasso(float taglio, float spostamento, bool conStato);
  void Registra(std::string_view stato, bool raggiunto) { ArchiviaPuntoCurva(c_, stato, raggiunto); }
  void PuntoCurva(float spostamento, float taglio);
  float SpostamentoCentro() const { return st_.SpostamentoImposto * st_.FattoreTorsioneX; }

  // Members are initialised in this order, not in that of the constructor's list: s_ and st_ must
  // stay ahead of prima_, ultima_ and diretta_, which read them.
  Calcolo& c_;
  Sessione& s_;
  DatiStatoCalcolo& st_;
  const int prima_;
  const int ultima_;
  const float domanda_;
  // False for a blank Direzione: the pass computes the same values but skips the result and curve
  // lines guarded by this flag.
  const bool diretta_;
  // Counts the steps of both branches together, so the step limit applies to the whole pass.
  int32_t passi_ = 0;
  bool slv_ = false;
};

// Clears what an earlier pass left in the elements. Collassata matters most: EseguiPassoPor sets
// it but never unsets it, so a pier that failed in another direction would carry no shear in this
// one.
void PassataPor::Prepara() {
  for (int i = prima_; i <= ultima_; ++i) {
    CalcoloParete& e = c_.ParetiCalcolo(i);
    e.Collassata = false;
    e.MensolaLimite = 0;
    e.ParzializzazioneLimite = 0;
    e.RapportoReagenteLimite = 0;
    e.TensioneTaglioStrisciaLimite = 0;
    e.TensioneFlessioneStrisciaLimite = 0;
  }
  CalcolaBaricentroMasse(c_, 0);
  // The steps of an earlier pass replaced RigidezzaX with secant or zero values, so the
  // stiffnesses are worked out again, before the centre that depends on them.
  CalcolaRigidezze(c_, false);
  CalcolaCentroRigidezze(c_);
}

void PassataPor::PuntoCurva(float spostamento, float taglio) {
  if (diretta_) FileAperto(st_.FileCurva).Singolo(spostamento).Singolo(taglio).FineRiga();
}

// Evaluates the floor at the δ left by CalcolaTaglioUltimo, the smallest that brings an element to
// its limit. Shear is therefore plain displacement times stiffness, with no cap, and the result
// becomes both the first limit state and the first point of the curve.
void PassataPor::LimiteElastico() {
  const float delta = st_.SpostamentoImposto;
  st_.SpostamentoPiano = SpostamentoCentro();
  float totale = 0;
  for (int i = prima_; i <= ultima_; ++i) {
    CalcoloParete& e = c_.ParetiCalcolo(i);
    if (e.Esclusa) {
      e.Taglio = 0;
      e.Duttilita = 0;
    } else {
      e.Spostamento = delta * e.FattoreTorsioneX;
      e.Taglio = e.Spostamento * e.RigidezzaX;
      e.Duttilita = QuozienteSingoli(e.Spostamento, e.SpostamentoElastico);
    }
    totale += e.Taglio;
    CopiaPasso(e, false);
  }
  st_.TaglioTotale = totale;
  st_.TaglioLimite = totale;
  st_.SpostamentoLimite = st_.SpostamentoPiano;
  st_.RigidezzaLimite = st_.RigidezzaX;
  Registra("SLE", true);
  PuntoCurva(st_.SpostamentoPiano, st_.TaglioTotale);
}

// The storey demand already met at the elastic limit: the state is recorded at the demand itself.
void PassataPor::LimiteDomanda() {
  // The floor is still linear here, so the demand is scaled back along the elastic line. With
  // torsion factors of 1, a demand of 6000 and a stiffness of 40000 give 0.15, short of an elastic
  // limit at 0.20 where the shear is 8000.
  const float quota = QuozienteSingoli(domanda_, st_.RigidezzaX);
  float totale = 0;
  for (int i = prima_; i <= ultima_; ++i) {
    CalcoloParete& e = c_.ParetiCalcolo(i);
    if (e.Esclusa) {
      e.RigidezzaLimite = e.SpostamentoLimite = e.TaglioLimite = e.DuttilitaLimite = 0;
      continue;
    }
    StatoLimiteElemento(e, quota);
    totale += e.TaglioLimite;
  }
  st_.TaglioLimite = totale;
  st_.SpostamentoLimite = quota * st_.FattoreTorsioneX;
  // Stops the later branches from recording SLV a second time.
  slv_ = true;
  Registra("SLV", true);
}

// The next step, within the step limit and with a δ that still grows.
void PassataPor::Passo() {
  const float prima = st_.SpostamentoImposto;
  IncrementaSpostamento(c_);
  // δ is a single-precision value and can stop growing before the step limit is reached: at the
  // starting 1 000 000 neighbouring values lie 0.0625 apart, so adding 0.005 rounds back to the
  // same number. A proportional increment of a zero δ does not move it either. The call does not
  // return, so no step is run on a stuck δ.
  if (++passi_ > c_.MassimoPassiIncrementali || st_.SpostamentoImposto == prima)
    InterrompiPassiIncrementali(c_, "Metodi VeT e Por");
  EseguiPassoPor(c_);
}

void PassataPor::RegistraPasso(float taglio, float spostamento, bool conStato) {
  st_.TaglioLimite = taglio;
  st_.SpostamentoLimite = spostamento;
  st_.RigidezzaLimite = st_.RigidezzaX;
  for (int i = prima_; i <= ultima_; ++i) CopiaPasso(c_.ParetiCalcolo(i), conStato);
}

void PassataPor::Esegui() {
  Prepara();
  if (diretta_) ScriviTestaPianoPor(c_);
  CalcolaTaglioUltimo(c_);
  if (diretta_) ScriviElementiPor(c_, domanda_);
  LimiteElastico();
  if (st_.TaglioTotale >= domanda_) LimiteDomanda();

  // EseguiPassoPor only raises the first and counts up the second, so both must start from zero
  // before the first step.
  st_.DuttilitaRichiesta = 0;
  st_.NumeroCollassi = 0;
  if (!MuraturaPartecipa(c_)) {
    // No pier can go past its elastic limit: the curve stops there, and the states beyond it are
    // not reached.
    Registra("SLF", false);
    Registra("SLU", false);
    if (!slv_) Registra("SLV", false);
    Registra("SLC", false);
    return;
  }

  // The elastic branch, up to the first masonry element past a ductility demand of 1.2.
  for (;;) {
    Passo();
    // The demand is tested before the exit below, so a step that meets both conditions records SLV
    // first and SLF after it.
    if (!slv_ && st_.TaglioTotale >= domanda_) {
      RegistraPasso(st_.TaglioTotale, SpostamentoCentro(), false);
      slv_ = true;
      Registra("SLV", true);
    }
    if (st_.DuttilitaRichiesta > kDuttilitaPlastica) break;
    // The step has turned some stiffnesses into secant ones, so the centre is brought up to date
    // before the next δ is applied.
    AggiornaCentroRigidezze(c_);
    PuntoCurva(SpostamentoCentro(), st_.TaglioTotale);
  }
  st_.SpostamentoPiano = SpostamentoCentro();
  RegistraPasso(st_.TaglioTotale, st_.SpostamentoPiano, true);
  Registra("SLF", true);
  float riferimento = st_.SpostamentoPiano;

  // The plastic branch: the largest total shear is followed until the failures bring it down.
  const bool collassoPrimaParete = s_.OpzioniCalcolo(kOpzioneCollassoPrimaParete);
  bool slc = false;
  bool collassoRegistrato = false;
  float taglioCollasso = 0, spostamentoCollasso = 0;
  int senzaMassimo = 0;
  for (;;) {
    // Read before the step, so that the first failure shows as a change from zero.
    const int16_t collassi = st_.NumeroCollassi;
    Passo();
    // An equal total is no new maximum, so a flat plastic plateau counts too. senzaMassimo is not
    // set back by a later maximum: it adds up such steps over the whole branch. At the first of
    // them the states are retained without the shears, so StatoLimite shows the elements just past
    // the peak.
    if (st_.TaglioTotale <= st_.TaglioLimite) {
      if (++senzaMassimo == 1)
        for (int i = prima_; i <= ultima_; ++i) c_.ParetiCalcolo(i).StatoLimite = c_.ParetiCalcolo(i).Stato;
    } else {
      RegistraPasso(st_.TaglioTotale, st_.SpostamentoPiano, true);
    }
    if (collassi == 0 && st_.NumeroCollassi > 0) {
      slc = true;
      Registra("SLC", true);
      if (collassoPrimaParete) break;
      collassoRegistrato = true;
      // Kept to tell, after the loop, whether the maximum moved beyond the first failure.
      taglioCollasso = st_.TaglioLimite;
      spostamentoCollasso = st_.SpostamentoLimite;
    }
    if (!slv_ && st_.TaglioLimite >= domanda_) {
      slv_ = true;
      Registra("SLV", true);
    }
    // With kPassiSenzaMassimo at 49, the fiftieth step without a new maximum ends the curve,
    // provided an element has failed. A floor with no stiffness left ends it at once, since it can
    // take no more shear.
    if ((senzaMassimo > kPassiSenzaMassimo && st_.NumeroCollassi > 0) || st_.RigidezzaX == 0) break;
    AggiornaCentroRigidezze(c_);
    st_.SpostamentoPiano = SpostamentoCentro();
    PuntoCurva(st_.SpostamentoPiano, st_.TaglioTotale);
    // A jump of the centre's displacement to more than one and a half times that of the step
    // before ends the curve, after its point is written: 0.40 to 0.62 is a ratio of 1.55 and
    // stops, 0.40 to 0.42 goes on.
    if (std::fabs(Dividi(st_.SpostamentoPiano, riferimento)) > 1.5) break;
    riferimento = st_.SpostamentoPiano;
  }

  // Exact comparison of floats works here because both sides are copies of the same fields: they
  // differ only if a later step wrote a new maximum.
  const bool massimoAlCollasso =
      collassoRegistrato && st_.TaglioLimite == taglioCollasso && st_.SpostamentoLimite == spostamentoCollasso;
  // SLU is passed as not reached when it would repeat SLC, either because the option ended the
  // pass at the first failure or because the maximum has not moved since. SLV and SLC, if not met
  // on the way, are still recorded as not reached.
  Registra("SLU", !(massimoAlCollasso || (slc && collassoPrimaParete)));
  if (!slv_) Registra("SLV", false);
  if (!slc) Registra("SLC", false);
}

}  // namespace

void StatoLimiteElemento(CalcoloParete& e, float quota) {
  e.RigidezzaLimite = e.RigidezzaX;
  // For a quota of 0.15, a torsion factor of 1.1, a stiffness of 10000 and an elastic displacement
  // of 0.22, the displacement is 0.165, the shear 1650 and the ductility 0.75.
  e.SpostamentoLimite = quota * e.FattoreTorsioneX;
  e.TaglioLimite = e.SpostamentoLimite * e.RigidezzaX;
  e.DuttilitaLimite = QuozienteSingoli(e.SpostamentoLimite, e.SpostamentoElastico);
}

ScrittoreGruppo& ScriviCentriPiano(const Calcolo& c, ScrittoreGruppo& g) {
  const DatiStatoCalcolo& st = c.StatoCalcolo;
  // The centres are held in axes turned by AngoloAnalisi, so the opposite angle brings them back.
  // Local copies are turned, and StatoCalcolo keeps the values the pass goes on using.
  const double indietro = -ConvertiInRadianti(c.AngoloAnalisi);
  Punto masse{st.CentroMasseX, st.CentroMasseY};
  Punto rigidezze{st.CentroRigidezzeX, st.CentroRigidezzeY};
  RuotaCoordinate(masse, indietro);
  RuotaCoordinate(rigidezze, indietro);
  const Punto& r = c.Traslazione.Riferimento;
  return g.Singolo(CoordinataModello(QuozienteSingoli(masse.X, 100), r.X))
      .Singolo(CoordinataModello(QuozienteSingoli(masse.Y, 100), r.Y))
      .Singolo(CoordinataModello(QuozienteSingoli(rigidezze.X, 100), r.X))
      .Singolo(CoordinataModello(QuozienteSingoli(rigidezze.Y, 100), r.Y));
}

void ScriviTestaPianoPor(Calcolo& c) {
  const DatiStatoCalcolo& st = c.StatoCalcolo;
  const int16_t k = c.PianoCalcolo;
  ScrittoreGruppo& g = FileAperto(st.FileRisultati);
  g.Intero(k).Testo(std::string(1, st.Direzione)).FineRiga();
  // The weight is written while the argument is evaluated, hence before the centres; the returned
  // writer then continues the same line.
  ScriviCentriPiano(c, g.Singolo(c.PianiCalcolo(k).PesoCumulato))
      .Singolo(QuozienteSingoli(st.EccentricitaX, 100))
      .Singolo(QuozienteSingoli(st.EccentricitaY, 100))
      .Singolo(st.RigidezzaTorsionale)
      .Singolo(c.sessione.modello.Piani(k).Quota)
      .FineRiga();
}

void ScriviElementiPor(Calcolo& c, float taglio) {
  const Modello& m = c.sessione.modello;
  const DatiStatoCalcolo& st = c.StatoCalcolo;
  const Piano& piano = m.Piani(c.PianoCalcolo);
  ScrittoreGruppo& r = FileAperto(st.FileRisultati);
  ScrittoreGruppo* d = st.FileDirezioni ? st.FileDirezioni.get() : nullptr;
  // The sum of V,u stands ahead of the element lines in this group, so it needs a loop of its own.
  if (d) {
    float somma = 0;
    for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i) somma += c.ParetiCalcolo(i).TaglioUltimo;
    d->Intero(c.PianoCalcolo).Testo(std::string("DIR. ") + st.Direzione).Singolo(taglio).FineRiga();
    d->Singolo(st.RigidezzaX).Singolo(somma).Singolo(QuozienteSingoli(somma, taglio)).FineRiga();
  }
  for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i) {
    const CalcoloParete& e = c.ParetiCalcolo(i);
    for (ScrittoreGruppo* g : {&r, d})
      if (g)
        g->Intero(i)
            .Singolo(m.Pareti(i).Area)
            .Singolo(e.RigidezzaX)
            .Singolo(e.TaglioUltimoUnitario)
            .Singolo(e.TaglioUltimo)
            .Singolo(e.SpostamentoElastico)
            .FineRiga();
  }
}

float DuttilitaAmmessa(const Modello& m, int i) {
  const Parete& p = m.Pareti(i);
  // Only TipoMaschio takes the reinforced value; other masonry codes keep their own ductility even
  // where Rinforzi(i) is effective.
  if (p.CodiceTipologia == TipoMaschio && m.Rinforzi(i).Effettivo) return m.Rinforzi(i).DuttilitaFinale;
  return p.Duttilita;
}

// Returns false for an empty range or when the masonry elements are all excluded; concrete and
// steel do not count, having no failure in EseguiPassoPor.
bool MuraturaPartecipa(const Calcolo& c) {
  const Modello& m = c.sessione.modello;
  const Piano& piano = m.Piani(c.PianoCalcolo);
  for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i)
    if (ElementoMuratura(m.Pareti(i).CodiceTipologia) && !c.ParetiCalcolo(i).Esclusa) return true;
  return false;
}

void CalcolaTaglioUltimo(Calcolo& c) {
  Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const Piano& piano = m.Piani(c.PianoCalcolo);
  DatiStatoCalcolo& st = c.StatoCalcolo;
  float delta = kSpostamentoIniziale;
  for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i) {
    const Parete& p = m.Pareti(i);
    CalcoloParete& e = c.ParetiCalcolo(i);
    const int16_t codice = p.CodiceTipologia;
    if (e.Esclusa) {
      e.TaglioUltimoUnitario = e.TaglioUltimo = e.SpostamentoElastico = 0;
      e.Spostamento = 0;
      continue;
    }
    if (ElementoMuratura(codice)) {
      e.TaglioUltimoUnitario = CalcolaTaglioUltimoUnitario(c, p, e.TensioneNormale);
      e.TaglioUltimo = CalcolaTaglioUltimoMuratura(c, p, e.TensioneNormale);
      const Rinforzo& r = m.Rinforzi(i);
      // A reinforcement with a strip area or width replaces the ultimate shear just computed,
      // while the unit value stays that of the masonry.
      if (codice == TipoMaschio && r.Effettivo && (r.AreaStriscia > 0 || r.LarghezzaStriscia > 0))
        e.TaglioUltimo = CalcolaTaglioResistente(c, static_cast<int16_t>(i), e.TensioneNormale);
    } else if (codice == TipoSettoCA || codice == TipoPilastroCA) {
      e.TaglioUltimoUnitario = 0;
      e.TaglioUltimo = TaglioUltimoCA(s, p);
    } else if (codice == TipoPilastroAcciaio) {
      e.TaglioUltimoUnitario = 0;
      e.TaglioUltimo = TaglioUltimoAcciaio(s, p);
    } else {
      // Other codes keep their previous values and have no say in the starting δ.
      continue;
    }
    e.SpostamentoElastico = QuozienteSingoli(e.TaglioUltimo, e.RigidezzaX);
    // An element on the line about which the floor turns is never displaced: it never reaches its
    // limit first.
    if (e.FattoreTorsioneX == 0) {
      e.Spostamento = 0;
      continue;
    }
    // The element reaches its own limit when δ times its torsion factor equals d,el: 0.22 with a
    // factor of 1.1 gives 0.20, ahead of an element with 0.30 and a factor of 1. Magnitudes are
    // compared because the factor may be negative.
    e.Spostamento = QuozienteSingoli(e.SpostamentoElastico, e.FattoreTorsioneX);
    if (std::fabs(e.Spostamento) < std::fabs(delta)) delta = e.Spostamento;
  }
  st.SpostamentoImposto = delta;
}

void IncrementaSpostamento(Calcolo& c) {
  const Sessione& s = c.sessione;
  float& delta = c.StatoCalcolo.SpostamentoImposto;
  // The first active option wins, and fixed steps of 0.005 apply when none is set. From 0.2 the
  // branches lead in turn to 0.2005, 0.21, 0.201 and 0.205.
  if (s.OpzioniCalcolo(kOpzioneIterazione5Millesimi))
    delta = CSng(delta + 0.0005);
  else if (s.OpzioniCalcolo(kOpzioneIterazione5Percento))
    delta = CSng(delta * 1.05);
  else if (s.OpzioniCalcolo(kOpzioneIterazione5PerMille))
    delta = CSng(delta * 1.005);
  else
    delta = CSng(delta + 0.005);
}

// RigidezzaX is both input and output: an elastic pier keeps it, a plastic one gets the secant
// value and a failed one zero. A pass must therefore start from freshly computed stiffnesses.
void EseguiPassoPor(Calcolo& c) {
  const Modello& m = c.sessione.modello;
  const Piano& piano = m.Piani(c.PianoCalcolo);
  DatiStatoCalcolo& st = c.StatoCalcolo;
  const float delta = st.SpostamentoImposto;
  float totale = 0, rigidezza = 0;
  for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i) {
    CalcoloParete& e = c.ParetiCalcolo(i);
    if (e.Esclusa) {
      e.Taglio = e.RigidezzaX = e.Spostamento = e.Duttilita = 0;
      continue;
    }
    const int16_t codice = m.Pareti(i).CodiceTipologia;
    e.Spostamento = delta * e.FattoreTorsioneX;
    e.Duttilita = QuozienteSingoli(e.Spostamento, e.SpostamentoElastico);
    if (ElementoMuratura(codice)) {
      st.DuttilitaRichiesta = std::max(st.DuttilitaRichiesta, e.Duttilita);
      // The test against 1 keeps a pier whose admitted ductility is below 1, or zero, from failing
      // while it is still elastic.
      if (e.Collassata || (e.Duttilita > 1 && e.Duttilita > DuttilitaAmmessa(m, i))) {
        // Failed in shear, and failed for the rest of the pass.
        if (!e.Collassata) {
          e.Collassata = true;
          ++st.NumeroCollassi;
        }
        e.Taglio = 0;
        e.RigidezzaX = 0;
        e.Stato = 10;
      } else if (e.Duttilita <= 1) {
        e.Taglio = e.Spostamento * e.RigidezzaX;
      } else {
        e.Taglio = e.TaglioUltimo;
        // The secant stiffness reproduces the constant shear at this displacement: an ultimate
        // shear of 2000 at 0.4 gives 5000, half the elastic 10000 of a pier with d,el 0.2.
        e.RigidezzaX = QuozienteSingoli(e.TaglioUltimo, e.Spostamento);
        // Between 1 and 1.2 the shear is already at its ultimate value but the state code is left
        // alone.
        if (e.Duttilita > kDuttilitaPlastica) e.Stato = 20;
      }
    } else if (CaOAcciaio(codice)) {
      e.Taglio = e.Duttilita > 1 ? e.TaglioUltimo : e.Spostamento * e.RigidezzaX;
    } else {
      continue;
    }
    totale += e.Taglio;
    rigidezza += e.RigidezzaX;
  }
  st.TaglioTotale = totale;
  st.RigidezzaX = rigidezza;
}

// The pass object lives for this call only; its results stay in Calcolo.
void EseguiMetodoPor(Calcolo& c) { PassataPor(c).Esegui(); }

void InterrompiPassiIncrementali(Calcolo& c, std::string_view metodo) {
  Sessione& s = c.sessione;
  // The combination is shown as the internal number less four, so 5 reads as 1. The text must be
  // set first, because InterrompiFase ends the run of this function.
  s.TestoMessaggio = std::string(metodo) + ", Piano " + std::to_string(c.PianoCalcolo) + ", Direzione " +
                     std::to_string(c.AngoloAnalisi) + "°, Comb.Car." + std::to_string(c.CombinazioneCorrente - 4) +
                     " (" + std::to_string(c.MassimoPassiIncrementali) + " passi)";
  InterrompiFase(s, kCodicePassiIncrementali);
}

}  // namespace rasolt
