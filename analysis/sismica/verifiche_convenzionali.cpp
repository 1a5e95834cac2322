/*
 * Walks the floors from the lowest up, tests each for regularity and works out a resistance
 * coefficient from its masonry. Eccentricities, stiffness and resistance are read back from group
 * files, so those must exist before the call. The tested ratios sit in two records, one per load
 * combination, and the previous floor's pair is kept for comparison, which is why the floors must
 * run bottom to top. Five flags gather the verdicts on the way. Every floor adds its lines to one
 * group file and two sheets, and the sheets are written out after the last floor.
 */
#include "analysis/sismica/verifiche_convenzionali.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/calcolo.h"
#include "analysis/sismica/schede_rtf.h"
#include "model/file_gruppi.h"
#include "model/geometria.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

constexpr int kScartoAmmesso = 40;      // % of the normal-stress spread
constexpr int kVariazioneAmmessa = 30;  // % of stiffness and resistance against the floor below
// The ratios must stay strictly below this limit; 0.2 itself fails.
constexpr double kEccentricitaPianta = 0.2;
constexpr double kEccentricitaEC8 = 0.15;

// What a floor's records give for one load combination.
struct Combinazione {
  float ex = 0, ey = 0, kt = 0;  // eccentricities (cm) and torsional stiffness, from group 35
  float kx = 0, ky = 0, tx = 0, ty = 0;  // floor stiffness and resistance, from group 43
  double rx = 0, ry = 0;                 // radii √(K,t / K)
  float dkx = 0, dky = 0, dtx = 0, dty = 0;  // % against the floor below
  // The tested ratios.
  float exDimY = 0, eyDimX = 0;  // to the floor's plan sides
  double exRy = 0, eyRx = 0;     // EuroCodice 8
  float exP18 = 0, eyP17 = 0;    // to the sides of floor 1's rectangle
};

// Working units are kg and cm: areas in cm², h in cm, loads in kg/cm². The output code converts
// them. All fields start at 0, and an early return from CalcolaConvenzionale leaves at 0 those it
// has not reached.
struct Convenzionale {
  float ax = 0, ay = 0, at = 0, h = 0, pm = 0, ps = 0, a0 = 0, tau = 0;
  int16_t n = 0;
  float gamma = 0, q = 0, delta = 0, cconv = 0, crif = 0;
};

// Turns a missing title into a run-time error, so the callers do not go on to read numbers from
// the wrong place.
void Cerca(LettoreTesto& l, std::string_view titolo) {
  if (!CercaTitolo(l, titolo)) throw ErroreRunTime(ErrOltreFineFile, std::string(titolo));
}

// Group 35: the eccentricities and the torsional stiffness of the first direction record of each
// combination, after the floor, the letter and five values.
void LeggiEccentricita(const Sessione& s, int k, std::array<Combinazione, 2>& cc) {
  // One reader serves both combinations, so the search for CDC 6 goes on from where the values of
  // CDC 5 ended.
  LettoreTesto l = ApriFileGruppo(s, "35", k);
  for (int j = 0; j < 2; ++j) {
    Cerca(l, j == 0 ? "CDC 5" : "CDC 6");
    for (int i = 0; i < 7; ++i) l.LeggiTesto();
    Combinazione& c = cc[j];
    // The sign is dropped because the tests compare sizes: a negative eccentricity would pass
    // every upper limit.
    c.ex = std::fabs(ProdottoSingoli(l.LeggiSingolo(), 100));
    c.ey = std::fabs(ProdottoSingoli(l.LeggiSingolo(), 100));
    c.kt = l.LeggiSingolo();
  }
}

// Group 43: the floor's stiffness and resistance on the line after each direction record.
void LeggiRigidezze(const Sessione& s, int k, std::array<Combinazione, 2>& cc) {
  LettoreTesto l = ApriFileGruppo(s, "43", k);
  for (int j = 0; j < 2; ++j) {
    Cerca(l, j == 0 ? "CDC 5" : "CDC 6");
    // A whole line is skipped before the X values, while the Y values are read straight after
    // their own title.
    l.LeggiRiga();
    Combinazione& c = cc[j];
    c.kx = l.LeggiSingolo();
    c.tx = l.LeggiSingolo();
    // The third number of the X values is not used, but must be read to keep the reader in step.
    l.LeggiSingolo();
    Cerca(l, "DIR. Y");
    c.ky = l.LeggiSingolo();
    c.ty = l.LeggiSingolo();
  }
}

// Group 26: the floor's area (m²), the fourth number of its line.
float AreaPiano(const Sessione& s, int k) {
  // The file is opened afresh on each call and scanned for the line that starts with the floor's
  // number; its first line is passed over untested.
  LettoreTesto l = ApriFileGruppo(s, "26", -1);
  l.LeggiRiga();
  while (!l.FineFile()) {
    LettoreTesto riga(l.LeggiRiga());
    if (riga.LeggiIntero() != k) continue;
    riga.LeggiSingolo();
    riga.LeggiSingolo();
    return riga.LeggiSingolo();
  }
  throw ErroreRunTime(ErrOltreFineFile, "gruppo 26, piano " + std::to_string(k));
}

// Percentage change from the floor below, cut to a whole number before it is tested. 1309 against
// 1000 gives 30.9, kept as 30, which still passes a limit of 30. A drop gives a negative value.
float Variazione(float valore, float sotto) {
  return CSng(Int(ProdottoSingoli(SommaSingoli(QuozienteSingoli(valore, sotto), -1), 100)));
}

bool Muratura(int16_t codice) { return codice == TipoMaschio || codice == TipoMuraturaArmata; }

// The vulnerability method's coefficient of floor k; 0 where the floor has no resisting masonry
// in one of the directions, no masonry volume, no area or no mass above.
Convenzionale CalcolaConvenzionale(const Calcolo& c, int k, float areaPiano) {
  const Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const int n = m.NumPiani();
  const Piano& piano = m.Piani(k);
  Convenzionale v;
  v.n = static_cast<int16_t>(n - k + 1);
  // Grows with height: with 3 floors it is 12/12 = 1 on floor 1, 10/8 = 1.25 on floor 2 and 6/4 =
  // 1.5 on floor 3. The cast keeps the division from being done in integers.
  v.delta = CSng(static_cast<double>(n * (n + 1) - k * (k - 1)) / ((n + 1) * (n - k + 1)));
  v.crif = ProdottoSingoli(s.ParametriCalcolo(kParametroCConvenzionale), v.delta);
  // From m² to cm², to match the wall areas it is compared with.
  v.at = ProdottoSingoli(areaPiano, 10000);
  v.h = piano.Altezza;
  double volume = 0, taglio = 0, peso = 0;
  for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i) {
    const Parete& p = m.Pareti(i);
    if (!Muratura(p.CodiceTipologia)) continue;
    // Shear strength and unit weight are averaged by wall volume, so a large wall counts for more
    // than a small one.
    const double vol = p.Area * p.AltezzaCalcolata;
    volume += vol;
    taglio += vol * p.ResistenzaTaglio;
    peso += vol * p.PesoSpecifico;
    // Walls that fail this test have already counted in the volume averages; they are left out of
    // the resisting areas alone.
    if (!p.Portante || !p.Controvento) continue;
    // X is looked for first, so an alignment holding both letters counts in X. One with neither
    // letter adds to no area.
    const bool x = p.Allineamento.find('X') != std::string::npos;
    if (!x && p.Allineamento.find('Y') == std::string::npos) continue;
    // With the option on, a wall taller than three times its length in its own direction is left
    // out: 300 over 90 is 3.33 and drops out, while exactly 3 stays.
    if (s.OpzioniCalcolo(kOpzioneTrascuraSnelle) && QuozienteSingoli(p.HCalcolo, x ? p.Lx : p.Ly) > 3) continue;
    float& a = x ? v.ax : v.ay;
    // The area is reduced by the cosine of the wall's angle, and the running sum is rounded to
    // single after each wall.
    a = CSng(a + p.Area * std::cos(ConvertiInRadianti(p.Angolo)));
  }
  const float minima = std::min(v.ax, v.ay);
  const float massima = std::max(v.ax, v.ay);
  if (volume != 0) {
    v.tau = CSng(taglio / volume);
    v.pm = CSng(peso / volume);
  }
  // Without a floor area the ratios below cannot be formed; tau, pm, delta and crif are already
  // set and still reach the output.
  if (v.at == 0) return v;
  v.a0 = QuozienteSingoli(minima, v.at);
  v.ps = QuozienteSingoli(c.PianiCalcolo(k).CaricoPermanente, v.at);
  // These three values are divisors further on. Returning here leaves gamma, q and cconv at 0.
  if (minima == 0 || volume == 0 || v.tau == 0) return v;
  v.gamma = QuozienteSingoli(massima, minima);
  const double a0tau = static_cast<double>(v.a0) * v.tau;
  const double n1 = v.n;
  if (s.OpzioniCalcolo(kOpzioneCConvQSemplice)) {
    // Weight of the resisting walls spread over the floor, plus the permanent load. With 200000
    // cm² of walls, h 300, pm 0.0018, at 1000000 and ps 0.05, q is 0.108 + 0.05 = 0.158 kg/cm², or
    // 1580 kg/m².
    v.q = CSng((static_cast<double>(v.ax) + v.ay) * v.h * v.pm / v.at + v.ps);
  } else {
    // Sums of weight, and of weight times level, for the whole building and for the floors from k
    // up.
    double wk = 0, wtot = 0, wzk = 0, wztot = 0;
    for (int j = 1; j <= n; ++j) {
      const double w = static_cast<double>(c.PianiCalcolo(j).CaricoPermanente) + c.PianiCalcolo(j).PesoProprio;
      const double wz = w * m.Piani(j).Quota;
      wtot += w;
      wztot += wz;
      if (j >= k) {
        wk += w;
        wzk += wz;
      }
    }
    if (wtot == 0 || wztot == 0) return v;
    // Share of the weight-times-level sum that belongs to floor k and those above; on floor 1 it
    // is 1.
    const double rho = wzk / wztot;
    const double cstella =
        minima * static_cast<double>(v.tau) * Sqr(1 + wk / (1.5 * v.tau * minima * (1 + v.gamma))) / (wtot * rho);
    // Setting the formula for cconv below equal to cstella·delta and squaring it gives a·q² + b·q
    // - 1 = 0, with these two coefficients. A change to that formula has to be carried over here.
    const double a = std::pow(n1 * cstella * v.delta / a0tau, 2);
    const double b = -n1 / (1.5 * a0tau * (1 + v.gamma));
    if (a == 0) return v;
    // The positive root, since b is negative and a positive. With a = 2/9 and b = -1/3 the square
    // root is 1 and q = (4/3)/(4/9) = 3.
    v.q = CSng((Sqr(b * b + 4 * a) - b) / (2 * a));
  }
  if (v.q == 0) return v;
  // With a0tau 1, gamma 1, one floor and q 3 this gives 1/3·√2 = 0.471. When q comes from the
  // quadratic, the result is cstella·delta again, apart from rounding.
  v.cconv = CSng(a0tau / (v.q * n1) * Sqr(1 + v.q * n1 / (1.5 * a0tau * (1 + v.gamma))));
  return v;
}

// Truth values go to the group file as -1 and 0, the BASIC convention.
int16_t Flag(bool v) { return v ? -1 : 0; }

std::string Zero(double x) { return Format(x, "0"); }
std::string Due(double x) { return Format(x, "0.00"); }
std::string Tre(double x) { return Format(x, "0.000"); }
// Takes a ratio and prints a whole percentage, so 0.1504 shows as 15 although it is over a limit
// of 0.15. The verdict is made on the unrounded ratio.
std::string Percento(double x) { return Format(x * 100, "0"); }

}  // namespace

void EseguiVerificheConvenzionali(Calcolo& c) {
  Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const int n = m.NumPiani();
  // Floor 1's circumscribed rectangle; sides left at 0 are the plan's own.
  const Piano* primo = n >= 1 ? &m.Piani(1) : nullptr;
  // A negative side is replaced too. With no floors there is no plan to fall back on, and the
  // parameter is kept as it is.
  const float p17 = s.ParametriCalcolo(kParametroDimensioneX) > 0 || !primo ? s.ParametriCalcolo(kParametroDimensioneX)
                                                                            : primo->DimensioneX;
  const float p18 = s.ParametriCalcolo(kParametroDimensioneY) > 0 || !primo ? s.ParametriCalcolo(kParametroDimensioneY)
                                                                            : primo->DimensioneY;
  const float p19 = s.ParametriCalcolo(kParametroScostamentoB1), p20 = s.ParametriCalcolo(kParametroScostamentoB2);
  double limiteX = 0, limiteY = 0;
  if (primo) {
    // The limit shrinks as the plan departs from a rectangle: a side of 1000 with a departure of
    // 100 gives 0.15·900/1000 = 0.135. The X limit uses the Y side because the X eccentricity is
    // divided by that side.
    limiteX = Dividi(0.15 * (p18 - p19), p18);
    limiteY = Dividi(0.15 * (p17 - p20), p17);
  }

  SchedaRtf scheda(c, "S3.rtf", "ANALISI", "Scheda3.rtf");
  SchedaRtf schedaC(c, "S3C.rtf", "SOGLIE", "Scheda3C.rtf");
  ScrittoreGruppo g(s, "47", -1);
  // One flag per condition. They run on from floor to floor, so the line written for floor k tells
  // whether floors 1 to k have passed so far.
  std::array<bool, 5> flag{true, true, true, true, true};
  std::array<Combinazione, 2> sotto{};

  for (int k = 1; k <= n; ++k) {
    const Piano& piano = m.Piani(k);
    const CalcoloPiano& cp = c.PianiCalcolo(k);

    // The spread of the normal stresses over the elements that carry the floor.
    const float media = cp.TensioneMediaMuratura;
    // A wall number of 0 means no element has been taken yet. If the mean stress is 0 the search
    // is skipped and the spread of 0 passes.
    int16_t scarto = 0, parete = 0;
    float tensione = 0;
    if (media != 0) {
      for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i) {
        const int16_t codice = m.Pareti(i).CodiceTipologia;
        // A floor marked as having no masonry is judged on its concrete walls and its concrete and
        // steel columns instead.
        const bool conta = piano.SenzaMuratura ? (codice == TipoSettoCA || codice == TipoPilastroCA || codice == TipoPilastroAcciaio)
                                               : Muratura(codice);
        if (!conta) continue;
        const float sw = c.ParetiCalcolo(i).TensioneMedia;
        // Shortfall from the mean in whole percent: a stress of 2 against a mean of 4 gives 50 and
        // fails, while 6 gives -50.
        const auto d = static_cast<int16_t>(Int(ProdottoSingoli(SommaSingoli(1, -QuozienteSingoli(sw, media)), 100)));
        // The first element counted is taken even when its value is negative; after that the
        // largest wins, and on a tie the later one.
        if (parete != 0 && d < scarto) continue;
        scarto = d;
        parete = static_cast<int16_t>(i - piano.PrimaParete + 1);
        tensione = sw;
      }
    }
    const bool ok1 = scarto <= kScartoAmmesso;
    flag[0] = flag[0] && ok1;

    std::array<Combinazione, 2> cc{};
    LeggiEccentricita(s, k, cc);
    LeggiRigidezze(s, k, cc);
    bool ok2 = true, ok3 = true, ok4 = true, ok5 = true;
    for (int j = 0; j < 2; ++j) {
      Combinazione& x = cc[j];
      x.exP18 = QuozienteSingoli(x.ex, p18);
      x.eyP17 = QuozienteSingoli(x.ey, p17);
      ok2 = ok2 && x.exP18 < limiteX && x.eyP17 < limiteY;
      x.exDimY = QuozienteSingoli(x.ex, piano.DimensioneY);
      x.eyDimX = QuozienteSingoli(x.ey, piano.DimensioneX);
      ok3 = ok3 && x.exDimY < kEccentricitaPianta && x.eyDimX < kEccentricitaPianta;
      // Each radius uses the stiffness of its own direction: a torsional stiffness of 9000000 over
      // 100 gives √90000 = 300 cm.
      x.rx = Sqr(Dividi(x.kt, x.kx));
      x.ry = Sqr(Dividi(x.kt, x.ky));
      // The axes are crossed on purpose: an eccentricity along X is the lever arm of a force along
      // Y, so it is set against the radius built on the Y stiffness.
      x.exRy = Dividi(x.ex, x.ry);
      x.eyRx = Dividi(x.ey, x.rx);
      // A ratio of exactly 0.15 fails in combination 5 and passes in combination 6.
      ok4 = ok4 && (j == 0 ? x.exRy < kEccentricitaEC8 && x.eyRx < kEccentricitaEC8
                           : x.exRy <= kEccentricitaEC8 && x.eyRx <= kEccentricitaEC8);
      // Floor 1 has nothing below it: its changes stay 0, which passes, and the zeroed records in
      // sotto are not used as divisors.
      if (k > 1) {
        x.dkx = Variazione(x.kx, sotto[j].kx);
        x.dky = Variazione(x.ky, sotto[j].ky);
        x.dtx = Variazione(x.tx, sotto[j].tx);
        x.dty = Variazione(x.ty, sotto[j].ty);
        // Increases alone can fail: a floor weaker than the one below has a negative change and
        // passes.
        for (const float d : {x.dkx, x.dky, x.dtx, x.dty}) ok5 = ok5 && d <= kVariazioneAmmessa;
      }
    }
    // Condition 2 concerns floor 1. The result is worked out and written for higher floors too,
    // but does not touch the flag.
    if (k == 1) flag[1] = ok2;
    flag[2] = flag[2] && ok3;
    flag[3] = flag[3] && ok4;
    flag[4] = flag[4] && ok5;

    const Convenzionale v = CalcolaConvenzionale(c, k, AreaPiano(s, k));

    // Group 47.
    g.Intero(k);
    // The order of fields and lines from here on is the layout of group 47, so anything that reads
    // the group must change with it.
    for (const bool f : flag) g.Intero(Flag(f));
    g.FineRiga();
    g.Intero(1).FineRiga();
    g.Intero(scarto).FineRiga();
    g.Intero(2).FineRiga();
    g.Intero(Flag(ok2)).Singolo(CSng(limiteX)).Singolo(CSng(limiteY)).FineRiga();
    for (const Combinazione& x : cc) g.Singolo(x.ex).Singolo(x.ey).Singolo(x.exP18).Singolo(x.eyP17).FineRiga();
    g.Intero(3).FineRiga();
    g.Intero(Flag(ok3)).Singolo(piano.DimensioneX).Singolo(piano.DimensioneY).FineRiga();
    // The same six values appear in sections 3 and 4, so they are written from one place.
    const auto pianta = [&g](const Combinazione& x) {
      g.Singolo(x.exDimY).Singolo(x.eyDimX).Singolo(x.dkx).Singolo(x.dky).Singolo(x.dtx).Singolo(x.dty);
    };
    for (const Combinazione& x : cc) {
      pianta(x);
      g.FineRiga();
    }
    g.Testo("3bis").FineRiga();
    g.Intero(Flag(ok4)).FineRiga();
    for (const Combinazione& x : cc) g.Singolo(x.rx).Singolo(x.ry).Singolo(x.exRy).Singolo(x.eyRx).FineRiga();
    g.Intero(4).FineRiga();
    g.Intero(Flag(ok5)).FineRiga();
    for (const Combinazione& x : cc) {
      g.Singolo(x.kx).Singolo(x.ky).Singolo(x.tx).Singolo(x.ty);
      pianta(x);
      g.FineRiga();
    }
    // Converts to metres here: cm² to m² by 10000, kg/cm³ to kg/m³ by a million, kg/cm² to kg/m²
    // by 10000. Tau stays in kg/cm².
    g.Singolo(QuozienteSingoli(v.ax, 10000))
        .Singolo(QuozienteSingoli(v.ay, 10000))
        .Singolo(QuozienteSingoli(v.at, 10000))
        .Singolo(QuozienteSingoli(v.h, 100))
        .Singolo(ProdottoSingoli(v.pm, 1e6f))
        .Singolo(ProdottoSingoli(v.ps, 10000))
        .Singolo(v.a0)
        .Singolo(v.tau)
        .Intero(v.n)
        .Singolo(v.gamma)
        .Singolo(ProdottoSingoli(v.q, 10000))
        .Singolo(v.delta)
        .Singolo(v.cconv)
        .Singolo(v.crif)
        .FineRiga();

    // Scheda3: the conditions of the floor, with the values of combination 5.
    const Combinazione& x = cc[0];
    const std::string pk = Testo(k);
    scheda.Riga("\\par PIANO " + pk + ": ");
    scheda.Riga("\\par (A)");
    scheda.Riga("\\par * Condizione 1 (Variabilità tensioni normali):");
    scheda.Riga("\\par Tensione media nelle murature (kg/cmq) = " + Due(media));
    scheda.Riga("\\par Tensione nella parete " + Testo(parete) + " (kg / cmq) = " + Due(tensione));
    scheda.Valore("\\par Scarto max = " + Testo(scarto) + "% (in corrispondenza della parete " + Testo(parete) + ")", !ok1);
    if (k == 1) {
      scheda.Riga("\\par * Condizione 2 (Regolarità pianta piano 1):");
      scheda.Riga("\\par Dim.X (cm) = " + Zero(p17) + " , Dim.Y (cm) = " + Zero(p18));
      scheda.Riga("\\par Scost. dalla forma rettang. in dir.Y (cm)= " + Zero(p19) + " , in dir.X (cm) = " + Zero(p20));
      scheda.Riga("\\par Ecc.X (cm) = " + Due(x.ex) + " , Ecc.Y (cm) = " + Due(x.ey));
      // The negated test marks a ratio equal to the limit as failed, in step with ok2. The sheet
      // shows combination 5 here, so a failure in combination 6 alone appears in the group file
      // and not on this line.
      scheda.Valore("\\par Ecc.X / Dim.Y = " + Percento(x.exP18) + "%", !(x.exP18 < limiteX));
      scheda.Valore("\\par Ecc.Y / Dim.X = " + Percento(x.eyP17) + "%", !(x.eyP17 < limiteY));
    }
    scheda.Riga("\\par (B)");
    scheda.Riga("\\par * Condizione 1 (Regolarità in pianta):");
    scheda.Riga("\\par Dim.X (cm) = " + Zero(piano.DimensioneX) + " , Dim.Y (cm) = " + Zero(piano.DimensioneY));
    scheda.Riga("\\par Ecc.X (cm) = " + Due(x.ex) + " , Ecc.Y (cm) = " + Due(x.ey));
    scheda.Valore("\\par Ecc.X / Dim.Y = " + Percento(x.exDimY) + "%", !(x.exDimY < kEccentricitaPianta));
    scheda.Valore("\\par Ecc.Y / Dim.X = " + Percento(x.eyDimX) + "%", !(x.eyDimX < kEccentricitaPianta));
    if (k > 1) {
      const Combinazione& y = cc[1];
      const Combinazione& sx = sotto[0];
      const Combinazione& sy = sotto[1];
      const auto variazione = [&scheda](const std::string& etichetta, float d) {
        // The change is already a whole number, so the cast only alters how it is printed.
        scheda.Valore(etichetta + Testo(static_cast<int16_t>(d)) + "%", d > kVariazioneAmmessa);
      };
      scheda.Riga("\\par * Condizione 2 (Verifica di Rigidezza e Resistenza):");
      scheda.Riga("\\par - Rigidezza del piano in dir.X (kg/cm) = " + Zero(x.kx));
      scheda.Riga("\\par   in dir.Y (kg/cm) = " + Zero(x.ky));
      scheda.Riga("\\par - Rigidezza del piano sottostante in dir.X (kg/cm) = " + Zero(sx.kx));
      scheda.Riga("\\par   in dir.Y (kg/cm) = " + Zero(sx.ky));
      scheda.Riga("\\par - Variazione di Rigidezza rispetto al piano sottostante (- = diminuzione):");
      variazione("\\par   in dir.X = ", x.dkx);
      variazione("\\par   in dir.Y = ", x.dky);
      scheda.Riga("\\par - CdC 1 (massimo carico):");
      scheda.Riga("\\par - Resistenza del piano in dir.X (kg) = " + Zero(x.tx));
      scheda.Riga("\\par   in dir.Y (kg) = " + Zero(x.ty));
      scheda.Riga("\\par - Resistenza del piano sottostante in dir.X (kg) = " + Zero(sx.tx));
      scheda.Riga("\\par   in dir.Y (kg) = " + Zero(sx.ty));
      scheda.Riga("\\par - Variazione di Resistenza rispetto al piano sottostante (- = diminuzione):");
      variazione("\\par   in dir.X = ", x.dtx);
      variazione("\\par   in dir.Y = ", x.dty);
      scheda.Riga("\\par - CdC 2 (minimo carico):");
      scheda.Riga("\\par - Resistenza del piano in dir.X = " + Zero(y.tx) + " kg");
      scheda.Riga("\\par   in dir.Y = " + Zero(y.ty) + " kg");
      scheda.Riga("\\par - Resistenza del piano sottostante in dir.X = " + Zero(sy.tx) + " kg");
      scheda.Riga("\\par   in dir.Y = " + Zero(sy.ty) + " kg");
      scheda.Riga("\\par - Variazione di Resistenza rispetto al piano sottostante (- = diminuzione):");
      variazione("\\par   in dir.X = ", y.dtx);
      variazione("\\par   in dir.Y = ", y.dty);
    }
    scheda.Riga("\\par (C)");
    scheda.Riga("\\par * Condizione 1 (Regolarità in pianta secondo EuroCodice 8):");
    scheda.Riga("\\par Rigidezza traslazionale in dir.X (kg/cm) = " + Zero(x.kx) + " , in dir.Y (kg/cm) = " + Zero(x.ky));
    scheda.Riga("\\par           torsionale (t x cm) = " + Zero(x.kt / 1000.0));
    scheda.Riga("\\par rx = Raggio di resilienza in dir.X (cm) = " + Due(x.rx) + " , ry (in dir.Y) (cm) = " + Due(x.ry));
    scheda.Valore("\\par Ecc.X / rY = " + Percento(x.exRy) + "%", !(x.exRy < kEccentricitaEC8));
    scheda.Valore("\\par Ecc.Y / rX = " + Percento(x.eyRx) + "%", !(x.eyRx < kEccentricitaEC8));
    scheda.Riga("\\par ");

    // Scheda3C: the conventional coefficient of the floor.
    schedaC.Riga("\\par PIANO " + pk + ": ");
    schedaC.Riga("\\par Ax (mq) = " + Tre(v.ax / 10000.0) + " , Ay (mq) = " + Tre(v.ay / 10000.0));
    schedaC.Riga("\\par At (mq) = " + Tre(v.at / 10000.0));
    schedaC.Riga("\\par h (m) = " + Due(v.h / 100.0));
    schedaC.Riga("\\par pm (kg/mc) = " + Zero(v.pm * 1e6));
    schedaC.Riga("\\par ps (kg/mq) = " + Zero(v.ps * 10000.0));
    schedaC.Riga("\\par ao = " + Tre(v.a0));
    // 1 kg/cm² is 10 t/m², hence the factor.
    schedaC.Riga("\\par tau,K (t/mq) = " + Format(v.tau * 10.0, "0.0"));
    schedaC.Riga("\\par N = " + Testo(v.n));
    schedaC.Riga("\\par gamma = " + Tre(v.gamma));
    schedaC.Riga("\\par q 'mediato' (kg/mq) = " + Zero(v.q * 10000.0));
    schedaC.Riga("\\par delta = " + Tre(v.delta));
    // The flag is set when the required value exceeds the one found. A floor whose coefficient
    // stayed at 0 is flagged too if its reference is positive.
    schedaC.ApriGruppo(v.crif > v.cconv);
    schedaC.Riga("\\par C,conv  = " + Tre(v.cconv));
    schedaC.Riga("\\par C,rif   = " + Tre(s.ParametriCalcolo(kParametroCConvenzionale)));
    schedaC.Riga("\\par C*delta = " + Tre(v.crif));
    schedaC.ChiudiGruppo();
    schedaC.Riga("\\par ");

    // Must come after the sheet, which still prints the values of the floor below from sotto.
    sotto = cc;
  }
  g.Chiudi();
  // An error on any floor leaves the function before this point, so neither sheet is written from
  // a partial run.
  scheda.Scrivi();
  schedaC.Scrivi();
  // The last two flags, for EuroCodice 8 and for stiffness and resistance, are reported but do not
  // count here. With no floors the result is true.
  s.CondizioniRegolarita = flag[0] && flag[1] && flag[2];
}

}  // namespace rasolt
