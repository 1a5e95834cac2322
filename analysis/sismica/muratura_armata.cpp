/*
 * Checks the bracing elements of one floor for one direction and load combination and, when there
 * is something to check, writes a line for each element of the floor. The entry method saves the
 * bracing flags, chooses the bracing set anew, recomputes masses and stiffness, then derives
 * forces, stresses and verdicts element by element. Forces and the line being built are passed as
 * arguments, while storey values are shared through Calcolo, so the stiffness steps must come
 * before the element loop. A failed check also lowers a session flag that nothing here raises
 * again.
 */
#include "analysis/sismica/muratura_armata.h"

#include <cmath>
#include <vector>

#include "analysis/calcolo.h"
#include "analysis/comuni/resistenze_muratura.h"
#include "analysis/comuni/tipi_elemento.h"
#include "analysis/posizione_relativa.h"
#include "analysis/rigidezze.h"
#include "analysis/sismica/metodo_por.h"
#include "analysis/sismica/metodo_porflex.h"
#include "analysis/statica/pesi_piano.h"
#include "analysis/verifiche.h"
#include "model/armature.h"
#include "model/geometria.h"
#include "model/opzioni_calcolo.h"
#include "model/riga_gruppo.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

using namespace gruppo44;

// Positions in VerificheEseguite; the code here only ever sets them to false.
constexpr int kVerificaTaglio = 25;
constexpr int kVerificaPressoflessione = 26;
// The cap ends the bisection when rounding in a large cubic keeps |f| above the tolerance.
constexpr int kBisezioneMassima = 201;
constexpr double kTensioneAcciaioAmmessa = 2600;
// The R,ck of a reinforced-concrete element whose strength is not given.
constexpr double kRckPredefinito = 300;

using RigaGruppo44 = RigaGruppo<kNumeroVoci>;

// R,ck of a reinforced-concrete element; the model keeps the user's value.
double Rck(const Parete& p) { return p.ResistenzaCompressione == 0 ? kRckPredefinito : p.ResistenzaCompressione; }
// kg/cm²: an R,ck of 300 gives 60 + 150 / 4 = 97.5 here and 4 + 150 / 75 = 6 in shear.
double CompressioneAmmissibileCA(double rck) { return 60 + (rck - 150) / 4; }
double TaglioAmmissibileCA(double rck) { return 4 + (rck - 150) / 75; }

// Puts the bracing flags of the floor and option 14 back however the checks end.
class Ripristino {
 public:
  Ripristino(Sessione& s, int prima, int ultima)
      : s_(s), prima_(prima), opzione14_(s.OpzioniCalcolo(kOpzioneRigidezzaTrasversale)) {
    // The flags are saved in element order, so element i sits at position i - prima; this must
    // happen before RicostruisciControventi overwrites them.
    for (int i = prima; i <= ultima; ++i) controventi_.push_back(s.modello.Pareti(i).Controvento);
    s.OpzioniCalcolo(kOpzioneRigidezzaTrasversale) = false;
  }
  // Being a destructor, it also covers the early returns of VerificaMuraturaArmata and a run-time
  // error thrown as an exception.
  ~Ripristino() {
    for (std::size_t j = 0; j < controventi_.size(); ++j)
      s_.modello.Pareti(prima_ + static_cast<int>(j)).Controvento = controventi_[j];
    s_.OpzioniCalcolo(kOpzioneRigidezzaTrasversale) = opzione14_;
  }
  // A copy would restore the same flags a second time, at the end of its own life.
  Ripristino(const Ripristino&) = delete;
  Ripristino& operator=(const Ripristino&) = delete;
  // The flag as it was before the checks; i must lie between the first and last element given to
  // the constructor.
  bool Controvento(int i) const { return controventi_[static_cast<std::size_t>(i - prima_)]; }

 private:
  Sessione& s_;
  int prima_;
  bool opzione14_;
  std::vector<bool> controventi_;
};

// The bracing set of the checks: on a floor without masonry the RC and steel elements that were
// bracing; on a masonry floor the reinforced-masonry walls (and with option 15 the RC walls and
// columns) that were bracing, unless too slender or too thin.
void RicostruisciControventi(ProgettoSessione& s, const Piano& piano, const Ripristino& r) {
  Modello& m = s.modello;
  const bool caAcciaio = s.OpzioniCalcolo(kOpzioneElementiCaAcciaio);
  for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i) {
    Parete& p = m.Pareti(i);
    const int16_t codice = p.CodiceTipologia;
    const bool era = r.Controvento(i);
    // Cleared first, so an element that meets none of the conditions below stays out; one that was
    // not bracing before is never added.
    p.Controvento = false;
    if (!era) continue;
    if (piano.SenzaMuratura) {
      p.Controvento = codice == TipoSettoCA || codice == TipoPilastroCA || codice == TipoPilastroAcciaio;
      continue;
    }
    // On a masonry floor a steel column never passes this test, even with option 15.
    if (codice != TipoMuraturaArmata && !(caAcciaio && (codice == TipoSettoCA || codice == TipoPilastroCA))) continue;
    const double altezzaMedia = (static_cast<double>(p.HInizio) + p.HFine) / 2;
    // A wall 100 cm long is too slender above a mean height of 400 cm.
    const bool snello = altezzaMedia > 4.0 * p.Lunghezza;
    // The 24 cm minimum governs up to a floor height of 336 cm; above it the height does, so 420
    // cm asks for 30 cm.
    const bool sottile = p.Spessore < piano.Altezza / 14.0 || p.Spessore < 24;
    p.Controvento = !snello && !sottile;
  }
}

// The floor's centres (m, back in the building's axes), storey shear and displacement lines.
void ScriviTesta(Calcolo& c, ScrittoreGruppo& g, float taglio) {
  const DatiStatoCalcolo& st = c.StatoCalcolo;
  ScriviCentriPiano(c, g).FineRiga();
  g.Intero(c.PianoCalcolo).Singolo(taglio).Singolo(st.RigidezzaX).Singolo(st.SpostamentoPiano).FineRiga();
}

// The forces of a bracing element: its share of the storey shear, its moments and normal forces
// at the top, mid-height and base, and the pair of the calculation section.
struct Sollecitazioni {
  double taglio = 0, spostamento = 0;
  double momentoBase = 0, sforzoBase = 0;
  double momento = 0, sforzo = 0;  // calculation section
};

// The storey shear is split by stiffness and torsion, turned into moments at top, mid-height and
// base, and projected on the element's axis. The base pair is always kept beside that of the
// chosen section, because VerificaParete takes the bending stresses from the former and the shear
// length from the latter.
Sollecitazioni CalcolaSollecitazioni(const Calcolo& c, int i, float taglioPiano) {
  const Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const Parete& p = m.Pareti(i);
  const CalcoloParete& e = c.ParetiCalcolo(i);
  const CalcoloPiano& piano = c.PianiCalcolo(c.PianoCalcolo);
  const DatiStatoCalcolo& st = c.StatoCalcolo;
  Sollecitazioni r;
  // A stiffness of 20000 out of 100000 with a torsion factor of 1.1 takes 0.22 of the storey
  // shear.
  const double quota = Dividi(e.RigidezzaX, st.RigidezzaX) * e.FattoreTorsioneX;
  r.taglio = quota * taglioPiano;
  // Taken before the projection below, so it is the displacement along the direction of analysis;
  // the test avoids a division by zero.
  r.spostamento = e.RigidezzaX == 0 ? 0 : r.taglio / e.RigidezzaX;
  double sommita, base, mezzeria;
  // Here the moments are a share of the storey's overturning moments, not the product of the
  // element's shear and its height.
  if (s.OpzioniCalcolo(kOpzioneMensoleAccoppiate) && !m.Edificio.MuraturaOrdinaria) {
    sommita = quota * piano.MomentoRibaltanteSommita;
    base = quota * piano.MomentoRibaltanteBase;
    mezzeria = (sommita + base) / 2;
  } else {
    const double x = p.VincoloFlessionale;
    const double h = p.HCalcolo;
    // With x = 3 the base takes T·h and the top nothing, as in a cantilever; with x = 12 both
    // divisors are 2 and each end takes T·h / 2. The case x = 3 is set apart because 18 / (x - 3)
    // would divide by zero.
    base = Dividi(r.taglio * h, (x + 6) / 9);
    sommita = x == 3 ? 0 : Dividi(r.taglio * h, Dividi(18, x - 3));
    mezzeria = std::fabs(sommita - base);
  }
  // Only walls are reduced to the component along their own axis; columns keep the whole force.
  if (p.CodiceTipologia == TipoSettoCA || p.CodiceTipologia == TipoMuraturaArmata) {
    const double coseno = CosenoAsseX(p);
    r.taglio *= coseno;
    sommita *= coseno;
    base *= coseno;
    mezzeria *= coseno;
  }
  double nSommita = static_cast<double>(e.CaricoGSovrastante) + e.CaricoGSolaiLato1 + e.CaricoGSolaiLato2 + e.CaricoGTraviStrisce;
  // Combination 5 adds the variable loads to the permanent ones; the other combination leaves them
  // out.
  if (c.CombinazioneCorrente == 5)
    nSommita += static_cast<double>(e.CaricoQSovrastante) + e.CaricoQSolaiLato1 + e.CaricoQSolaiLato2 + e.CaricoQTraviStrisce;
  r.momentoBase = base;
  r.sforzoBase = nSommita + e.PesoProprio;
  // If both options are set the top section wins; with neither, the base is used. The normal force
  // follows the section: no self-weight at the top, half at mid-height, all of it at the base.
  if (s.OpzioniCalcolo(kOpzioneSezioneSommita)) {
    r.momento = sommita;
    r.sforzo = nSommita;
  } else if (s.OpzioniCalcolo(kOpzioneSezioneMezzeria)) {
    r.momento = mezzeria;
    r.sforzo = nSommita + e.PesoProprio / 2.0;
  } else {
    r.momento = base;
    r.sforzo = r.sforzoBase;
  }
  return r;
}

// The line of a reinforced wall (codes 2, 7): section, steel and shear checks.
void VerificaParete(Calcolo& c, int i, const Sollecitazioni& f, RigaGruppo44& riga) {
  Sessione& s = c.sessione;
  Parete& p = s.modello.Pareti(i);
  const bool ca = p.CodiceTipologia == TipoSettoCA;
  // Must come before CalcolaSezioneArmata, which reads the element's Copriferro and AreaArmatura.
  LeggiArmaturaParete(p, s.ParametriCalcolo);
  const SezioneArmata sez = CalcolaSezioneArmata(c, i, f.momentoBase, f.sforzoBase, p.Lunghezza, p.Spessore);
  const double rck = Rck(p);
  const double compressioneAmm = ca ? CompressioneAmmissibileCA(rck) : p.ResistenzaCompressione / 2.5;

  double lunghezza = p.Lunghezza, area = 0, sigma = 0, tau = 0, fv = 0;
  bool taglioOk;
  // Below 0.01 kg, or in tension, the section counts as unloaded, and the eccentricity M / N is
  // not computed for it.
  if (f.sforzo >= 0.01) {
    if (!s.OpzioniCalcolo(kOpzioneNonParzializzataTutte))
      lunghezza = CalcolaSezioneArmata(c, i, f.momento, f.sforzo, p.Lunghezza, p.Spessore).asseNeutro;
    // Only the compressed length, down to the neutral axis, resists shear, unless the option above
    // keeps the whole length.
    area = lunghezza * p.Spessore;
    sigma = Dividi(f.sforzo, area);
    fv = CalcolaResistenzaTaglio(s.modello, p, CSng(sigma), p.ResistenzaTaglio);
    tau = Dividi(f.taglio, area);
    taglioOk = true;
  } else {
    area = lunghezza * p.Spessore;
    taglioOk = s.OpzioniCalcolo(kOpzioneNonParzializzataScariche) || s.OpzioniCalcolo(kOpzioneNonParzializzataTutte);
    // Unloaded: only the options let the masonry's own shear strength resist.
    if (taglioOk) {
      fv = p.ResistenzaTaglio;
      tau = Dividi(f.taglio, area);
    }
  }
  // An RC wall is judged by its R,ck alone, so fv matters only to reinforced masonry, where a
  // strength of 5 allows 2 kg/cm².
  const double taglioAmm = ca ? TaglioAmmissibileCA(rck) : fv / 2.5;
  taglioOk = taglioOk && tau <= taglioAmm;
  bool compressioneOk = sez.sigmaC <= compressioneAmm;
  bool acciaioOk = std::fabs(sez.sigmaS) <= kTensioneAcciaioAmmessa;
  // The section formulas hold for a rectangle, so another shape gets satisfied verdicts; its
  // computed values are still written.
  if (!p.Rettangolare) compressioneOk = acciaioOk = taglioOk = true;
  if (!compressioneOk || !acciaioOk) s.VerificheEseguite(kVerificaPressoflessione) = false;
  if (!taglioOk) s.VerificheEseguite(kVerificaTaglio) = false;

  riga.Intero(kVerdetto, compressioneOk ? (acciaioOk ? 1 : 2) : (acciaioOk ? 3 : 4));
  riga.Intero(kNumeroBarre, p.NumeroBarre);
  riga.Intero(kDiametroBarre, p.DiametroBarre);
  // AreaArmatura is the steel at one end, hence the 2: 10 cm² at each end of a 200 × 25 section
  // give 20 / 5000, or 0.4 %.
  riga.Singolo(kPercentualeArmatura, Dividi(Dividi(p.AreaArmatura * 2.0, p.Lunghezza), p.Spessore) * 100);
  riga.Singolo(kCopriferro, p.Copriferro);
  riga.Singolo(kTensioneCompressione, sez.sigmaC);
  riga.Singolo(kCompressioneAmmissibile, compressioneAmm);
  riga.Singolo(kTensioneAcciaio, sez.sigmaS);
  riga.Intero(kAcciaioAmmissibile, kTensioneAcciaioAmmessa);
  riga.Singolo(kAsseNeutro, sez.asseNeutro);
  riga.Intero(kVerdettoTaglio, taglioOk ? 1 : 2);
  riga.Singolo(kLunghezzaResistente, lunghezza);
  riga.Singolo(kAreaTaglio, area);
  riga.Singolo(kTensioneNormale, sigma);
  riga.Singolo(kTensioneTaglio, tau);
  riga.Singolo(kTaglioAmmissibile, taglioAmm);
}

// The line of a column, only reported: its allowable values and verdicts 1; it has no section
// check, so its reinforcement, stresses and shear section are 0.
void RiportaPilastro(const Parete& p, RigaGruppo44& riga) {
  const bool acciaio = p.CodiceTipologia == TipoPilastroAcciaio;
  // Every item is written, even without a value, because readers take the items by position.
  for (int v : {kNumeroBarre, kDiametroBarre, kPercentualeArmatura, kCopriferro, kTensioneCompressione, kTensioneAcciaio,
                kAsseNeutro, kLunghezzaResistente, kAreaTaglio, kTensioneNormale, kTensioneTaglio})
    riga.Intero(v, 0);
  riga.Intero(kVerdetto, 1);
  riga.Intero(kVerdettoTaglio, 1);
  if (acciaio) {
    riga.Intero(kCompressioneAmmissibile, 1600);
    riga.Intero(kAcciaioAmmissibile, 0);
    riga.Intero(kTaglioAmmissibile, 900);
  } else {
    const double rck = Rck(p);
    riga.Singolo(kCompressioneAmmissibile, CompressioneAmmissibileCA(rck));
    riga.Intero(kAcciaioAmmissibile, kTensioneAcciaioAmmessa);
    riga.Singolo(kTaglioAmmissibile, TaglioAmmissibileCA(rck));
  }
}

}  // namespace

// The interval should hold a change of sign. If f has none, the product below stays positive, a
// moves up each time and the result closes in on b.
double RisolviBisezione(double c0, double c1, double c2, double c3, double a, double b, double tolleranza) {
  const auto f = [&](double x) { return c0 + x * (c1 + x * (c2 + x * c3)); };
  double x = a;
  for (int n = 1; n <= kBisezioneMassima; ++n) {
    x = (a + b) / 2;
    const double fx = f(x);
    if (std::fabs(fx) <= tolleranza || n == kBisezioneMassima) break;
    // A negative product puts the root between a and the midpoint; a positive one puts it in the
    // other half.
    const double prodotto = f(a) * fx;
    if (prodotto < 0)
      b = x;
    else if (prodotto > 0)
      a = x;
    else
      break;
  }
  return x;
}

SezioneArmata CalcolaSezioneArmata(const Calcolo& c, int elemento, double momento, double sforzo, double altezza,
                                   double larghezza) {
  const Modello& m = c.sessione.modello;
  const Parete& p = m.Pareti(elemento);
  // Ratio of the steel modulus to the element's, rounded to a whole number: a modulus of 300000
  // gives 7.
  const double n = m.Edificio.PannelliPortanti ? 15 : CInt(Dividi(2100000, p.ModuloElastico));
  // The steel is the same at both ends, so the sign of the moment does not change the stresses.
  const double mAss = std::fabs(momento);
  const double nAss = std::fabs(sforzo);
  const double e = Dividi(mAss, nAss);
  const double h = altezza, b = larghezza;
  const double cop = p.Copriferro;
  const double as = p.AreaArmatura;
  const double d = h - cop;
  const double es = n * as;
  SezioneArmata r;
  // Apart from a factor -6 / b, p1 and p2 are the values at x = 0 and x = h of the cubic solved
  // below. Opposite signs therefore mean that a neutral axis lies inside the section.
  const double p1 = es * cop * cop + es * d * d + (e - h / 2) * es * h;
  const double p2 = b * h * h * h / 3 + es * d * d + es * cop * cop - (e + h / 2) * (b * h * h / 2 + es * h);
  if (p1 * p2 < 0) {
    // Distances of the tension and compression steel from the line of action of N; the cubic is
    // the balance of moments about that line, which removes N from the equation.
    const double k1 = as * (e + h / 2 - cop);
    const double k2 = as * (e - h / 2 + cop);
    const double fattore = Dividi(6 * n, b);
    const double x =
        RisolviBisezione(-fattore * (k1 * d + k2 * cop), fattore * (k1 + k2), 3 * (e - h / 2), 1, 0.02 * h, 0.98 * h, 0.00001);
    // A neutral axis deeper than this, 250 cm in a 300 cm section, is dropped and the section is
    // treated as wholly reacting.
    if (x <= 5.0 / 6 * h) {
      const double braccio = h / 2 - cop;
      // Moments about mid-depth: the compressed triangle b·x / 2 acts at h / 2 - x / 3, and each
      // steel layer at braccio with a stress in proportion to its distance from the neutral axis.
      r.sigmaC = Dividi(mAss, b * x / 2 * (h / 2 - x / 3) + es * (d - x) / x * braccio + es * (x - cop) / x * braccio);
      // With n = 15, σ,c = 20, d = 280 and x = 100 the steel reaches 15 · 20 · 1.8 = 540 kg/cm².
      r.sigmaS = n * r.sigmaC * (d - x) / x;
      r.asseNeutro = x;
      return r;
    }
  }
  // The whole section reacts.
  const double aid = b * h + 2 * n * as;
  // With equal steel at both ends this comes to h / 2.
  const double y = Dividi(b * h * h / 2 + es * d + es * cop, aid);
  const double jid = b * y * y * y / 3 + b * std::pow(h - y, 3) / 3 + es * (d - y) * (d - y) + es * (y - cop) * (y - cop);
  r.asseNeutro = h;
  r.sigmaC = nAss / aid + Dividi(mAss * y, jid);
  // The minus sign marks compression, since tension is positive in the cracked case;
  // VerificaParete compares the absolute value.
  r.sigmaS = -n * (nAss / aid + Dividi(mAss * (y - cop), jid));
  return r;
}

void VerificaMuraturaArmata(Calcolo& c) {
  Sessione& s = c.sessione;
  Modello& m = s.modello;
  const Piano& piano = m.Piani(c.PianoCalcolo);
  DatiStatoCalcolo& st = c.StatoCalcolo;
  ScrittoreGruppo& g = FileAperto(st.FileRisultati);
  // Must stand before the first change to the flags, and live until the last element line is
  // written.
  const Ripristino ripristino(s, piano.PrimaParete, piano.UltimaParete);
  if (!piano.SenzaMuratura && m.Edificio.MuraturaOrdinaria) {
    // A group that opens with 0 has no element lines; here no check is marked as failed, unlike
    // the case of zero stiffness below.
    g.Intero(0).FineRiga();
    return;
  }
  RicostruisciControventi(s, piano, ripristino);
  CalcolaBaricentroMasse(c, 1);
  CalcolaRigidezze(c, true);
  // Tested before the storey shear is divided by the stiffness; a floor that cannot resist in
  // either axis fails both checks.
  if (st.RigidezzaX == 0 || st.RigidezzaY == 0) {
    g.Intero(0).FineRiga();
    s.VerificheEseguite(kVerificaTaglio) = false;
    s.VerificheEseguite(kVerificaPressoflessione) = false;
    return;
  }
  g.Intero(-1).FineRiga();
  CalcolaCentroRigidezze(c);
  const float taglio = c.PianiCalcolo(c.PianoCalcolo).TaglioPiano;
  // Set before ScriviTesta, which writes it.
  st.SpostamentoPiano = CSng(Dividi(taglio, st.RigidezzaX) * st.FattoreTorsioneX);
  ScriviTesta(c, g, taglio);

  for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i) {
    const Parete& p = m.Pareti(i);
    if (!p.Controvento) {
      g.Intero(i).Intero(kNonVerificato).FineRiga();
      continue;
    }
    const CalcoloParete& e = c.ParetiCalcolo(i);
    const Sollecitazioni f = CalcolaSollecitazioni(c, i, taglio);
    // A new line for each element, so no item carries over from the one before.
    RigaGruppo44 riga;
    riga.Intero(kElemento, i);
    riga.Singolo(kLunghezza, p.Lunghezza);
    riga.Singolo(kSpessore, p.Spessore);
    riga.Singolo(kAltezza, p.HCalcolo);
    riga.Singolo(kRigidezza, e.RigidezzaX);
    riga.Singolo(kTaglio, f.taglio);
    riga.Singolo(kMomentoBase, f.momentoBase);
    riga.Singolo(kSforzoBase, f.sforzoBase);
    riga.Singolo(kMomentoVerifica, f.momento);
    riga.Singolo(kSforzoVerifica, f.sforzo);
    riga.Singolo(kSpostamento, f.spostamento);
    if (p.CodiceTipologia == TipoSettoCA || p.CodiceTipologia == TipoMuraturaArmata)
      VerificaParete(c, i, f, riga);
    else
      RiportaPilastro(p, riga);
    riga.Scrivi(g);
  }
}

}  // namespace rasolt
