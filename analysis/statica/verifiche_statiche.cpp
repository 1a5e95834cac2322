/*
 * Runs three static checks on the walls of the current floor and archives each in its own group:
 * compression with out-of-plane bending (20), in-plane bending with compression (21) and shear
 * (22). Each check goes through the walls, writes a heading line and a flag line, then one line
 * per load combination, and reports a wall once if some combination fails. The loads, wind shares
 * and earth thrusts are read from CalcoloParete and must be computed before. The axial force and
 * load eccentricity come from shared helpers, so a change there moves more than one check.
 */
#include "analysis/statica/verifiche_statiche.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/calcolo.h"
#include "analysis/comuni/resistenze_muratura.h"
#include "analysis/comuni/tipi_elemento.h"
#include "analysis/posizione_relativa.h"
#include "analysis/taglio_resistente.h"
#include "analysis/verifiche.h"
#include "model/file_gruppi.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// The order of the rows matters. The compression check uses rows 0 to 3 and the other two all
// five, and the code treats rows from index 2 on differently for strengthening and for shear.
constexpr CombinazioneStatica kCombinazioni[5] = {
    {5, 1, 1, 1, 1, 1.3f},
    {5, 1, 0, 1, 1, 1.3f},
    {3, 1.5f, 1.5f, 1.2f, 1.125f, 2},
    {3, 1.5f, 0.9f, 1.2f, 1.5f, 2},
    {3, 1, 0, 0.9f, 1.5f, 2},
};

// Codes under which a failed check is reported to the session.
constexpr int kVerificaCompressione = 6;
constexpr int kVerificaPressoflessione = 7;
constexpr int kVerificaTaglio = 8;
// Below this (kg) a wall counts as unloaded, and a wind shear as absent.
constexpr float kForzaMinima = 0.01f;
// Archived in place of a resistance where the shear is not really checked.
constexpr float kResistenzaIllimitata = 9999999;

// Either measure is enough to count as strips; both at zero mean none.
bool ConStrisce(const Rinforzo& r) { return r.AreaStriscia > 0 || r.LarghezzaStriscia > 0; }

// A masonry pier strengthened with strips in an ordinary-masonry building.
bool MaschioRinforzato(const Modello& m, int w) {
  const Rinforzo& r = m.Rinforzi(w);
  return m.Pareti(w).CodiceTipologia == TipoMaschio && m.Edificio.MuraturaOrdinaria && r.Effettivo && ConStrisce(r);
}

// A checked wall must have a section: zero thickness or length would divide by zero further on.
void ControllaSezione(const Parete& p, int w) {
  if (p.Spessore == 0 || p.Lunghezza == 0 || p.Area == 0)
    throw ErroreRunTime(ErrDivisioneZero, "parete " + std::to_string(w) + " senza sezione");
}

// The axial force is the divisor of the eccentricities, so an exact zero has to stop the
// calculation first.
void ControllaCarico(float n, int w) {
  if (n == 0) throw ErroreRunTime(ErrDivisioneZero, "parete " + std::to_string(w) + " senza carico verticale");
}

// The normal force at the top: permanent and live loads from above, slabs, beams and strips, and
// the vertical prestress (Spv, kg/cm², over the section in cm²).
float SforzoSommita(const Parete& p, const CalcoloParete& cw, const CombinazioneStatica& k) {
  // The wall's own weight is left out on purpose of this sum: each check adds none, half or all of
  // it for the section it looks at.
  const float g = cw.CaricoGSovrastante + cw.CaricoGSolaiLato1 + cw.CaricoGSolaiLato2 + cw.CaricoGTraviStrisce;
  const float q = cw.CaricoQSovrastante + cw.CaricoQSolaiLato1 + cw.CaricoQSolaiLato2 + cw.CaricoQTraviStrisce;
  return CSng(k.gammaG * g + k.gammaQ * q + k.gammaP * p.Spv * p.Area);
}

// The eccentricity across the wall of the loads at its top: those from above at their own
// eccentricities, the slabs at ±t/6 by side; 0 for a wall without load at the top.
float EccentricitaCarichi(const Parete& p, const CalcoloParete& cw, const CombinazioneStatica& k, float nSommita) {
  if (!(nSommita > 0)) return 0;
  const float t6 = p.Spessore / 6;
  // The prestress is missing from the moment but present in nSommita, so it lowers the
  // eccentricity. With t = 30, unit factors and slabs of 1000 on side 1 and 600 on side 2 alone:
  // (5000 − 3000) / 1600 = 1.25.
  const double momento = k.gammaG * cw.CaricoGSovrastante * cw.EccentricitaGApplicata +
                         k.gammaQ * cw.CaricoQSovrastante * cw.EccentricitaQApplicata +
                         (k.gammaG * cw.CaricoGSolaiLato1 + k.gammaQ * cw.CaricoQSolaiLato1) * t6 -
                         (k.gammaG * cw.CaricoGSolaiLato2 + k.gammaQ * cw.CaricoQSolaiLato2) * t6;
  return CSng(std::fabs(momento / nSommita));
}

// One section of the compression check: Φ for its eccentricity, the stress N/Φ/A and whether the
// design strength holds it. An eccentricity beyond 0.33·t, or outside Φ's table, fails.
struct Sezione {
  // The defaults describe a failed section, so an early return needs no further assignment.
  bool soddisfatta = false;
  float phi = 0;
  float sigma = 0;
};

Sezione VerificaSezione(float e, float n, const Parete& p, float h0, float fd) {
  Sezione r;
  // For t = 30 the limit is 9.9. Written as a negation, the test also rejects an eccentricity that
  // is not a number.
  if (!(e <= 0.33 * p.Spessore)) return r;
  r.phi = CalcolaCoefficientePhi(e, p.Spessore, h0);
  if (r.phi > 0) {
    // Φ reduces the area that works: n = 30000 on 10000 cm² with Φ = 0.5 gives 6, not 3.
    r.sigma = CSng(n / r.phi / p.Area);
    r.soddisfatta = fd >= r.sigma;
  }
  return r;
}

// The moments of a wall retaining earth, the thrust S acting at z above the base of a span h:
// the fixed-end moments at the base (d) and at the top (c), and at mid-height for a simply
// supported span (I) and for one fixed at both ends (J).
struct MomentiSpinta {
  double base = 0, sommita = 0, appoggiata = 0, incastrata = 0;
};

MomentiSpinta MomentiTerreno(double s, double z, double h) {
  MomentiSpinta r;
  const double h2 = h * h;
  // Example with S = 900, z = 100 and h = 300: base 40000, top 20000, mid-height 45000 simply
  // supported and 15000 fixed, which is 45000 less the mean of the two end moments.
  r.base = Dividi(s * z * (h - z) * (h - z), h2);
  r.sommita = Dividi(s * z * z * (h - z), h2);
  r.appoggiata = Dividi(s * (h - z), h) * h / 2;
  r.incastrata = Dividi(s * (h - z) * (h - z) * (h + 2 * z), h2 * h) * h / 2 - r.base;
  // The thrust enters the moment at mid-height only when it acts below that section; above it the
  // base reaction alone counts.
  if (h / 2 > z) {
    r.appoggiata -= s * (h / 2 - z);
    r.incastrata -= s * (h / 2 - z);
  }
  return r;
}

// The line that opens a wall's block in groups 20 to 22: its index, length, thickness and height.
void ScriviParete(ScrittoreGruppo& g, int w, const Parete& p, float h) {
  g.Intero(w).Singolo(p.Lunghezza).Singolo(p.Spessore).Singolo(h).FineRiga();
}

}  // namespace

// The index j must lie between 0 and 4.
const CombinazioneStatica& CombinazioneVerificaStatica(int j) { return kCombinazioni[j]; }

// Checks three sections of each bearing masonry wall, at the top, at mid-height and at the base,
// adding the eccentricities of loads, execution and lateral action before comparing the stress
// with the design strength.
void VerificaCompressioneStatica(Calcolo& c) {
  Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const Piano& piano = m.Piani(c.PianoCalcolo);
  ScrittoreGruppo g(s, "20", c.PianoCalcolo);
  for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
    const Parete& p = m.Pareti(w);
    const CalcoloParete& cw = c.ParetiCalcolo(w);
    const float h = p.AltezzaCalcolata;
    ScriviParete(g, w, p, h);
    // A wall left out still gets its heading and a flag of 0, so the group keeps one block per
    // wall; a checked wall has the flag −1.
    if (!ElementoMuratura(p.CodiceTipologia) || !p.Portante || p.AzioneOrtogonale == 0) {
      g.Intero(0).FineRiga();
      continue;
    }
    g.Intero(-1).FineRiga();
    // Called only after the exclusions, so a wall that is not checked may lack a section without
    // stopping the run.
    ControllaSezione(p, w);
    const Rinforzo& rinforzo = m.Rinforzi(w);
    const bool soloMezzeria = s.OpzioniCalcolo(kOpzioneOrtogonaliSoloMezzeria);
    // The accidental eccentricity: 1.5 cm for a height of 300.
    const float ea = h / 200;
    // A plate restrained by the transverse walls carries the out-of-plane load with a larger x.
    float piastra = 1;
    const float a = p.InterasseIrrigidimenti;
    // With h equal to the spacing a the factor is 1 / (1 + 1) = 0.5, and an x of 8 becomes 16. A
    // spacing of 0 or of 600 and more leaves x as it is.
    if (s.OpzioniCalcolo(kOpzionePiastra) && a > 0 && a < 600) piastra = CSng(1 / (1 + std::pow(h / a, 4.0)));
    const float x = QuozienteSingoli(p.AzioneOrtogonale, piastra);
    const float h0 = h * CalcolaFattoreVincolo(p);
    const bool rinforzoOrtogonale = m.Edificio.MuraturaOrdinaria && p.CodiceTipologia == TipoMaschio &&
                                    rinforzo.Effettivo && rinforzo.EntrambeFacce && ConStrisce(rinforzo) &&
                                    rinforzo.IncrementoFuOrtogonale > 0;
    bool fallita = false;
    for (int j = 0; j <= 3; ++j) {
      const CombinazioneStatica& k = kCombinazioni[j];
      const float nSommita = SforzoSommita(p, cw, k);
      const float nBase = nSommita + k.gammaG * cw.PesoProprio;
      const float nMezzeria = nSommita + k.gammaG * cw.PesoProprio / 2;
      // Weighs the fixity of the ends under earth thrust: 0 at x = 8, where the span is simply
      // supported, and the whole gammaG at x = 24, where base and top take their full fixed-end
      // moments.
      const float f = k.gammaG * (x - 8) / 16;
      double mMezzeria, mSommita, mBase;
      MomentiSpinta terreno;
      if (p.SpintaTerreno) {
        terreno = MomentiTerreno(cw.SpintaTerrenoStatica, cw.QuotaSpintaStatica, h);
        mMezzeria = f * (terreno.incastrata - terreno.appoggiata) + terreno.appoggiata;
      } else {
        // Earth thrust and wind exclude each other: a retaining wall takes its moments from the
        // ground alone.
        mMezzeria = k.gammaW * cw.MomentoVento;
      }
      if (soloMezzeria || x == 8) {
        mSommita = mBase = 0;
      } else if (p.SpintaTerreno) {
        mBase = f * terreno.base;
        mSommita = f * terreno.sommita;
      } else {
        // At x = 24 the factor is 24 · 16 / 192 = 2, the ratio between end and middle moments of a
        // fixed span under uniform load (1/12 against 1/24).
        mSommita = mBase = mMezzeria * x * (x - 8) / 192;
      }
      // The strengthening acts as a cut of the moments rather than a rise in strength, and only
      // from combination 2 on: an increment of 25 divides them by 1.25.
      if (rinforzoOrtogonale && j >= 2) {
        const double incremento = 1 + rinforzo.IncrementoFuOrtogonale / 100.0;
        mSommita /= incremento;
        mBase /= incremento;
        mMezzeria /= incremento;
      }
      const float es = EccentricitaCarichi(p, cw, k, nSommita);
      // An unloaded top gives no eccentricity instead of an error, unlike mid-height and base,
      // where a zero load raises one.
      const float ehSommita = nSommita > 0 ? CSng(mSommita / nSommita) : 0.0f;
      const float eSommita = es + ea + ehSommita;
      ControllaCarico(nMezzeria, w);
      const float ehMezzeria = CSng(mMezzeria / nMezzeria);
      // Half of the top eccentricity reaches mid-height, never less than ea: es = 5, ea = 1.5 and
      // 0.5 from the lateral action give 3.25 + 0.5 = 3.75.
      const float eMezzeria = std::max((es + ea) / 2 + ehMezzeria, ea);
      ControllaCarico(nBase, w);
      const float ehBase = CSng(mBase / nBase);
      const float eBase = std::max(ehBase, ea);
      const float fd = QuozienteSingoli(p.ResistenzaCompressione, k.divisore);

      // With only mid-height to check, the two ends count as satisfied and are archived with Φ and
      // stress 0.
      const Sezione sommita = soloMezzeria ? Sezione{true, 0, 0} : VerificaSezione(eSommita, nSommita, p, h0, fd);
      const Sezione mezzeria = VerificaSezione(eMezzeria, nMezzeria, p, h0, fd);
      const Sezione base = soloMezzeria ? Sezione{true, 0, 0} : VerificaSezione(eBase, nBase, p, h0, fd);
      // 1 means that all sections hold; otherwise the code names the first that fails from the top
      // down: 2 top, 3 mid-height, 4 base.
      int16_t stato = 1;
      if (!sommita.soddisfatta)
        stato = 2;
      else if (!mezzeria.soddisfatta)
        stato = 3;
      else if (!base.soddisfatta)
        stato = 4;
      g.Intero(j)
          .Intero(stato)
          .Singolo(nSommita)
          .Singolo(mSommita)
          .Singolo(nMezzeria)
          .Singolo(mMezzeria)
          .Singolo(nBase)
          .Singolo(mBase)
          .Singolo(es)
          .Singolo(ea)
          .Singolo(ehSommita)
          .Singolo(eSommita)
          .Singolo(sommita.phi)
          .Singolo(sommita.sigma)
          .Singolo(ehMezzeria)
          .Singolo(eMezzeria)
          .Singolo(mezzeria.phi)
          .Singolo(mezzeria.sigma)
          .Singolo(ehBase)
          .Singolo(eBase)
          .Singolo(base.phi)
          .Singolo(base.sigma)
          .Singolo(fd)
          .FineRiga();
      fallita = fallita || stato > 1;
    }
    // Reported after the last combination, so a wall that fails in several is signalled once.
    if (fallita) SegnalaVerificaNonSoddisfatta(s, kVerificaCompressione);
  }
  g.Chiudi();
}

// Checks the base section of the bracing masonry walls under the in-plane wind moment, with one Φ
// across the thickness and one along the length. It uses HCalcolo as height, where the compression
// check uses AltezzaCalcolata.
void VerificaPressoFlessioneStatica(Calcolo& c) {
  Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const Piano& piano = m.Piani(c.PianoCalcolo);
  ScrittoreGruppo g(s, "21", c.PianoCalcolo);
  for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
    const Parete& p = m.Pareti(w);
    const CalcoloParete& cw = c.ParetiCalcolo(w);
    const float h = p.HCalcolo;
    ScriviParete(g, w, p, h);
    const Rinforzo& r = m.Rinforzi(w);
    // Walls with effective strips are left out too; with the slender-only option, so are those
    // whose height over length does not exceed the parameter.
    const bool esclusa = !ElementoMuratura(p.CodiceTipologia) || !p.Controvento || (r.Effettivo && ConStrisce(r)) ||
                         (s.OpzioniCalcolo(kOpzioneSoloSnelle) &&
                          QuozienteSingoli(h, p.Lunghezza) <= s.ParametriCalcolo(kParametroSnellezza));
    if (esclusa) {
      g.Intero(0).FineRiga();
      continue;
    }
    g.Intero(-1).FineRiga();
    ControllaSezione(p, w);
    const float ea = h / 200;
    const float h0 = h * CalcolaFattoreVincolo(p);
    bool fallita = false;
    for (int j = 0; j <= 4; ++j) {
      const CombinazioneStatica& k = kCombinazioni[j];
      const float nSommita = SforzoSommita(p, cw, k);
      const float n = nSommita + k.gammaG * cw.PesoProprio;
      const float es = EccentricitaCarichi(p, cw, k, nSommita);
      // The wind across the wall has no part here: the transverse eccentricity is that of the
      // loads and of execution, at least ea.
      const float et = std::max((es + ea) / 2, ea);
      const float momento = k.gammaW * cw.MomentoVentoBase;
      ControllaCarico(n, w);
      const float el = momento / n;
      const float resistenza = QuozienteSingoli(p.ResistenzaCompressione, k.divisore);
      float phiT = 0, phiL = 0, sigma = 0;
      bool soddisfatta = false;
      // 6·e/l reaches 1 when the resultant leaves the middle third. A limit of 2 on a length of
      // 300 allows el up to 100. Beyond the limit the combination fails with both Φ and the stress
      // left at 0.
      if (6 * el / p.Lunghezza <= k.limiteEccentricita) {
        phiT = CalcolaCoefficientePhi(et, p.Spessore, h0);
        // Along the length the wall's length stands for the thickness, and a height of 0 takes
        // slenderness out, leaving the eccentricity alone.
        phiL = CalcolaCoefficientePhi(el, p.Lunghezza, 0);
        if (phiT > 0 && phiL > 0) {
          // The two reductions multiply: n = 20000 on 10000 cm² with Φ of 0.5 and 0.8 gives a
          // stress of 5.
          sigma = CSng(n / phiT / phiL / p.Area);
          soddisfatta = sigma <= resistenza;
        }
      }
      g.Intero(j)
          .Intero(soddisfatta ? 1 : 2)
          .Singolo(n)
          .Singolo(momento)
          .Singolo(et)
          .Singolo(el)
          .Singolo(phiT)
          .Singolo(phiL)
          .Singolo(sigma)
          .Singolo(resistenza)
          .FineRiga();
      fallita = fallita || !soddisfatta;
    }
    if (fallita) SegnalaVerificaNonSoddisfatta(s, kVerificaPressoflessione);
  }
  g.Chiudi();
}

// Checks the bracing walls for the in-plane wind shear at the section chosen by the options. The
// resistance follows one of three paths: strengthened pier, loaded wall or unloaded wall.
void VerificaTaglioStatica(Calcolo& c) {
  Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const Piano& piano = m.Piani(c.PianoCalcolo);
  const DatiStatoCalcolo& st = c.StatoCalcolo;
  ScrittoreGruppo g(s, "22", c.PianoCalcolo);
  const Punto& r = c.Traslazione.Riferimento;
  // The centres of mass and stiffness are read from the calculation state, so they must be those
  // of this floor when the check starts; they are written in metres, in the model's own axes.
  g.Singolo(CoordinataModello(st.CentroMasseX / 100, r.X))
      .Singolo(CoordinataModello(st.CentroMasseY / 100, r.Y))
      .Singolo(CoordinataModello(st.CentroRigidezzeX / 100, r.X))
      .Singolo(CoordinataModello(st.CentroRigidezzeY / 100, r.Y))
      .FineRiga();
  for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
    const Parete& p = m.Pareti(w);
    const CalcoloParete& cw = c.ParetiCalcolo(w);
    const int16_t codice = p.CodiceTipologia;
    ScriviParete(g, w, p, p.HCalcolo);
    if (!p.Controvento || codice == TipoStriscia || codice == TipoTrave || codice == TipoSottofinestra) {
      g.Intero(0).FineRiga();
      continue;
    }
    g.Intero(-1).FineRiga();
    ControllaSezione(p, w);
    const bool rinforzato = MaschioRinforzato(m, w);
    const bool caAcciaio = codice == TipoSettoCA || codice == TipoPilastroCA || codice == TipoPilastroAcciaio;
    const float area = CSng(p.Area);
    const float fvko = p.ResistenzaTaglio;
    bool fallita = false;
    for (int j = 0; j <= 4; ++j) {
      const CombinazioneStatica& k = kCombinazioni[j];
      // CalcolaTaglioResistente receives c but no divisor, so the state is set before the call.
      // The value of the last combination stays there afterwards.
      c.StatoCalcolo.Divisore = k.divisore;
      float n = SforzoSommita(p, cw, k);
      float momento;
      // The top section takes precedence if both options are set; with neither, the check is made
      // at the base, with the whole own weight.
      if (s.OpzioniCalcolo(kOpzioneSezioneSommita)) {
        momento = k.gammaW * cw.MomentoVentoSommita;
      } else if (s.OpzioniCalcolo(kOpzioneSezioneMezzeria)) {
        n += k.gammaG * cw.PesoProprio / 2;
        const float ms = std::fabs(cw.MomentoVentoSommita);
        const float mb = std::fabs(cw.MomentoVentoBase);
        momento =
            s.OpzioniCalcolo(kOpzioneMensoleAccoppiate) ? k.gammaW * (ms + mb) / 2 : k.gammaW * std::fabs(ms - mb);
      } else {
        n += k.gammaG * cw.PesoProprio;
        momento = k.gammaW * cw.MomentoVentoBase;
      }
      const float v = k.gammaW * cw.TaglioVento;
      // The eccentricity only where the wall carries a load: an unloaded one has none.
      const float eCalcolata = n >= kForzaMinima ? momento / n : 0.0f;
      // Concrete and steel members are recorded as satisfied without a check. The line keeps the
      // ten fields of the others, with zeros for the three that do not apply.
      if (caAcciaio) {
        g.Intero(j).Intero(1).Singolo(n).Singolo(v).Singolo(momento).Singolo(eCalcolata);
        g.Intero(0).Intero(0).Intero(0).Lungo(kResistenzaIllimitata).FineRiga();
        continue;
      }
      const float sigma = n / area;
      // Combinations 0 and 1, or a negligible shear, are not active and get kResistenzaIllimitata
      // in the archive.
      const bool attiva = j >= 2 && v >= kForzaMinima;
      float e = 0, beta = 1, tau = 0, fvd = 0, resistenza = 0;
      bool soddisfatta = false;
      if (rinforzato) {
        tau = CSng(v / (0.8 * p.Lunghezza * p.Spessore));
        // This strength is only archived; the verdict of a strengthened pier rests on
        // CalcolaTaglioResistente.
        fvd = CSng((fvko + 0.4 * sigma) / k.divisore);
        if (attiva) {
          resistenza = CalcolaTaglioResistente(c, static_cast<int16_t>(w), sigma);
          soddisfatta = v <= resistenza;
        } else {
          resistenza = kResistenzaIllimitata;
          soddisfatta = true;
        }
      } else if (n >= kForzaMinima) {
        fvd = CalcolaResistenzaTaglio(m, p, sigma, fvko) / k.divisore;
        // With this option the whole area resists, whatever the eccentricity, and the archived e
        // and beta keep 0 and 1.
        if (s.OpzioniCalcolo(kOpzioneNonParzializzataTutte)) {
          resistenza = area * fvd;
          soddisfatta = v <= resistenza;
          tau = v / area;
        } else {
          e = eCalcolata;
          beta = CalcolaFattoreParzializzazione(e, p.Lunghezza, k.limiteEccentricita);
          if (6 * e / p.Lunghezza <= k.limiteEccentricita && beta > 0) {
            // Only the fraction beta of the area resists, so v within the resistance is the same
            // as tau within fvd. With area 9000, fvd 0.5 and beta 0.8 the resistance is 3600. If
            // the limit is exceeded it stays 0 and the combination fails.
            resistenza = area * fvd * beta;
            soddisfatta = v <= resistenza;
            tau = v / beta / area;
          }
        }
      } else {
        // Without compression there is no friction to add, so the strength is fvko alone over the
        // divisor. This branch also takes walls in tension.
        fvd = fvko / k.divisore;
        if (s.OpzioniCalcolo(kOpzioneNonParzializzataScariche) || s.OpzioniCalcolo(kOpzioneNonParzializzataTutte)) {
          resistenza = area * fvd;
          soddisfatta = v <= resistenza;
          tau = v / area;
        } else {
          // An unloaded wall has no compressed part to count on: beta is 0 and the combination
          // fails unless an option grants the full section.
          beta = 0;
        }
      }
      if (!rinforzato && !attiva) resistenza = kResistenzaIllimitata;
      g.Intero(j)
          .Intero(soddisfatta ? 1 : 2)
          .Singolo(n)
          .Singolo(v)
          .Singolo(momento)
          .Singolo(e)
          .Singolo(beta)
          .Singolo(tau)
          .Singolo(fvd)
          .Singolo(resistenza)
          .FineRiga();
      fallita = fallita || !soddisfatta;
    }
    if (fallita) SegnalaVerificaNonSoddisfatta(s, kVerificaTaglio);
  }
  g.Chiudi();
}

}  // namespace rasolt
