/*
 * Weights, eccentricities, forces and their sums are built floor by floor and left in the floors'
 * calculation records, where the next function picks them up. The masses and the accidental
 * eccentricities must be ready before the forces are computed, and the archive comes last because
 * it writes what the others left. The rules for simple buildings stand apart and use quantities
 * computed beforehand. Each floor loop that calculates also keeps the current floor number in
 * Calcolo up to date. The storey forces are the one step that writes to the model.
 */
#include "analysis/sismica/forze_sismiche.h"

#include <vector>

#include "analysis/calcolo.h"
#include "analysis/comuni/tipi_elemento.h"
#include "analysis/verifiche.h"
#include "model/file_gruppi.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

constexpr int kNessunPiano = -1;
constexpr int kVerificaEdificioSemplice = 9;

enum class SchemaMasse { A, B, C };

// Scheme B wins when both options are set, and A applies when neither is.
SchemaMasse Schema(const ProgettoSessione& s) {
  if (s.OpzioniCalcolo(kOpzioneMasseFasceMedieB)) return SchemaMasse::B;
  if (s.OpzioniCalcolo(kOpzioneMasseFasceMedieC)) return SchemaMasse::C;
  return SchemaMasse::A;
}

// The shares of the floor's own walls (a) and of the walls of the floor above (b) that its
// seismic weight takes.
struct Quote {
  double a;
  double b;
};

// With three floors whose walls weigh 100, 80 and 60, scheme A gives 100, 80, 60; B gives 90, 70,
// 30 and leaves out the lower half of the first floor's walls; C gives 140, 70, 30, counting that
// half on floor 1. The top floor has b = 0, which keeps the caller from reading a floor above it.
Quote QuotePareti(SchemaMasse schema, int k, int n) {
  if (n == 1) return {schema == SchemaMasse::B ? 0.5 : 1.0, 0.0};
  if (k == n) return {schema == SchemaMasse::A ? 1.0 : 0.5, 0.0};
  switch (schema) {
    case SchemaMasse::A: return {1.0, 0.0};
    case SchemaMasse::B: return {0.5, 0.5};
    case SchemaMasse::C: return {k == 1 ? 1.0 : 0.5, 0.5};
  }
  return {1.0, 0.0};
}

// The force correction of a floor without masonry in a building with masonry: 1.5 at the top, and
// unless option 38 says otherwise v / (β1·β2), v = 1.4 with a reinforced-concrete wall, 1.2 when a
// bracing column joins it.
double CorrezioneForza(const ProgettoSessione& s, int k) {
  const Modello& m = s.modello;
  const Piano& p = m.Piani(k);
  // Floors with masonry, and buildings with PannelliPortanti set, keep their force as computed.
  if (!p.SenzaMuratura || m.Edificio.PannelliPortanti) return 1;
  double ca = k == m.NumPiani() ? 1.5 : 1.0;
  if (!s.OpzioniCalcolo(kOpzioneBetaMisteComeMuratura)) {
    bool setto = false, pilastro = false;
    for (int i = p.PrimaParete; i <= p.UltimaParete; ++i) {
      const Parete& w = m.Pareti(i);
      setto = setto || w.CodiceTipologia == TipoSettoCA;
      pilastro = pilastro || ((w.CodiceTipologia == TipoPilastroCA || w.CodiceTipologia == TipoPilastroAcciaio) &&
                              w.Controvento);
    }
    // A bracing column alone leaves v at 1, but the division by β1·β2 still applies. At the top
    // floor with a reinforced-concrete wall, no such column and β1·β2 = 4, the factor is 1.5 · 1.4
    // / 4 = 0.525.
    const double v = setto ? (pilastro ? 1.2 : 1.4) : 1.0;
    const float beta = ProdottoSingoli(s.ParametriCalcolo(kParametroBeta1), s.ParametriCalcolo(kParametroBeta2));
    ca *= Dividi(v, beta);
  }
  return ca;
}

// The floor's weight in the sums from floor a up: 1 for floor a itself, the unfounded fraction for
// a floor above it.
float Peso(const Calcolo& c, int j, int a) { return j > a ? c.PianiCalcolo(j).QuotaNonFondata : 1.0f; }

}  // namespace

void VerificaEdificioSemplice(Calcolo& c) {
  Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const int n = m.NumPiani();
  const bool ordinaria = m.Edificio.MuraturaOrdinaria;
  // Null when the model has no masonry; the stress rule then counts as not met.
  const Parete* muratura = PrimaMuratura(m);
  const float suola = m.NumFondazioni() > 0 ? m.Fondazioni(1).SpessoreSuola : 0.0f;
  const float limiteAltezza = ordinaria ? 500.0f : 700.0f;
  ScrittoreGruppo g(s, "26", kNessunPiano);
  for (int k = 1; k <= n; ++k) {
    c.PianoCalcolo = static_cast<int16_t>(k);
    const Piano& piano = m.Piani(k);
    const CalcoloPiano& p = c.PianiCalcolo(k);
    const float bd = QuozienteSingoli(piano.DimensioneMinDef, piano.DimensioneMaxDef);
    // Exactly one third passes: the ratio rounded to single precision lies slightly above the
    // double 1/3, so a plan of 5 by 15 m is accepted.
    const bool pianta = bd >= 1.0 / 3;
    // The first storey is measured from the underside of the footing, taking the sole thickness of
    // foundation 1 for the whole building.
    const float altezza = k == 1 ? SommaSingoli(piano.Altezza, suola) : piano.Altezza;
    const bool interpiano = altezza < limiteAltezza;
    // The two limits differ in kind as well as value: 12 itself fails in ordinary masonry, while
    // 14 passes otherwise.
    const bool snellezza = ordinaria ? p.SnellezzaMassima < 12 : p.SnellezzaMassima <= 14;
    const bool percentuali = p.PercentualeMuraturaX >= p.PercentualeMinima && p.PercentualeMuraturaY >= p.PercentualeMinima;
    // The mean stress may reach a fifth of the compressive strength of the first masonry found: 6
    // for a strength of 30.
    const bool tensione =
        muratura && p.TensioneMediaSemplificata <= QuozienteSingoli(muratura->ResistenzaCompressione, 5);
    g.Intero(k)
        .Singolo(p.AreaMuraturaTozzaX)
        .Singolo(p.AreaMuraturaTozzaY)
        .Singolo(p.AreaPiano)
        .Singolo(p.PercentualeMuraturaX)
        .Singolo(p.PercentualeMuraturaY)
        .Singolo(p.PercentualeMinima)
        .Singolo(p.TensioneMediaSemplificata)
        .Singolo(bd)
        .Singolo(p.SnellezzaMassima)
        .Flag(pianta)
        .Flag(interpiano)
        .Flag(snellezza)
        .Flag(percentuali)
        .Flag(tensione)
        .FineRiga();
    // A floor without masonry has its values and flags written like the others, but cannot fail
    // the check. One failed rule is enough on the remaining floors.
    if (!piano.SenzaMuratura && !(pianta && interpiano && snellezza && percentuali && tensione))
      SegnalaVerificaNonSoddisfatta(s, kVerificaEdificioSemplice);
  }
  c.PianoCalcolo = static_cast<int16_t>(n + 1);
  g.Chiudi();
}

void CalcolaMasseSismiche(Calcolo& c) {
  const Sessione& s = c.sessione;
  const int n = s.modello.NumPiani();
  const SchemaMasse schema = Schema(s);
  for (int k = 1; k <= n; ++k) {
    c.PianoCalcolo = static_cast<int16_t>(k);
    CalcoloPiano& p = c.PianiCalcolo(k);
    const Quote q = QuotePareti(schema, k, n);
    // The floor above is read only when it has a share, so k + 1 stays within the building.
    const double sopra = q.b != 0 ? q.b * c.PianiCalcolo(k + 1).PesoProprio : 0.0;
    const double pareti = p.CaricoPermanente + q.a * p.PesoProprio + sopra;
    p.PesoSismico = CSng(pareti + p.CaricoVariabileRidotto);
    p.PesoSismicoCombinato = CSng(pareti + p.CaricoVariabileRidottoCombinato);
  }
  c.PianoCalcolo = static_cast<int16_t>(n + 1);
  // This comes after the loop, which assigns the weight of floor 1 and would otherwise wipe out
  // the addition. Because the loop assigns afresh, running the stage again does not add the
  // foundation twice.
  if (n >= 1 && schema != SchemaMasse::B && !s.OpzioniCalcolo(kOpzioneTrascuraMasseFondazione)) {
    const CalcoloPiano& p0 = c.PianiCalcolo(0);
    CalcoloPiano& p1 = c.PianiCalcolo(1);
    const float base = SommaSingoli(p0.CaricoPermanente, p0.PesoProprio);
    p1.PesoSismico = SommaSingoli(p1.PesoSismico, SommaSingoli(base, p0.CaricoVariabileRidotto));
    p1.PesoSismicoCombinato = SommaSingoli(p1.PesoSismicoCombinato, SommaSingoli(base, p0.CaricoVariabileRidottoCombinato));
  }
}

void CalcolaRapportoDB(Calcolo& c) {
  const Modello& m = c.sessione.modello;
  const int n = m.NumPiani();
  for (int k = 1; k <= n; ++k) {
    c.PianoCalcolo = static_cast<int16_t>(k);
    const Piano& piano = m.Piani(k);
    // Plan sides left at 0 by the user take the computed ones for this run only: the user's 0
    // keeps asking for the sides of the plan as it will be at the next run.
    float d = piano.DimensioneMax, b = piano.DimensioneMin;
    // One side left at 0 is enough to replace both, so a single side typed by the user is not
    // used. The defaults are in metres and are brought to centimetres.
    if (ProdottoSingoli(d, b) == 0) {
      d = ProdottoSingoli(100, piano.DimensioneMaxDef);
      b = ProdottoSingoli(100, piano.DimensioneMinDef);
    }
    const float r = QuozienteSingoli(d, b);
    // Up to a ratio of 2.5 there is no eccentricity; beyond it the value starts at 3% of D and
    // grows to 5% at 3.5, where it stays. D = 1500 and B = 500 give a ratio of 3 and 0.04 · 1500 =
    // 60 cm.
    double ea = 0;
    if (r >= 3.5)
      ea = 0.05 * d;
    else if (r > 2.5)
      ea = (0.03 + 0.02 * (r - 2.5)) * d;
    c.PianiCalcolo(k).EccentricitaAccidentale = CSng(ea);
  }
  c.PianoCalcolo = static_cast<int16_t>(n + 1);
}

void CalcolaForzeSismiche(Calcolo& c) {
  Sessione& s = c.sessione;
  Modello& m = s.modello;
  const int n = m.NumPiani();
  const float kSismico = s.CoefficienteK;
  const auto h = [&](int k) { return m.Piani(k).QuotaRelativa; };

  // Floors at or below the reference height stay out of all four sums, matching the zero
  // coefficient they get in the next loop.
  double sW = 0, sWh = 0, sWc = 0, sWch = 0;
  for (int k = 1; k <= n; ++k) {
    if (h(k) <= 0) continue;
    const CalcoloPiano& p = c.PianiCalcolo(k);
    sW += p.PesoSismico;
    sWh += static_cast<double>(p.PesoSismico) * h(k);
    sWc += p.PesoSismicoCombinato;
    sWch += static_cast<double>(p.PesoSismicoCombinato) * h(k);
  }

  // Kept for the storey coefficients computed later; indexed by floor number, with slot 0 unused.
  std::vector<double> correzione(static_cast<std::size_t>(n) + 1, 1.0);
  for (int k = 1; k <= n; ++k) {
    c.PianoCalcolo = static_cast<int16_t>(k);
    CalcoloPiano& p = c.PianiCalcolo(k);
    Piano& piano = m.Piani(k);
    // γ = h·ΣW / ΣW·h shares out the total in proportion to height. Two floors of 100 t at 300 and
    // 600 cm get 0.667 and 1.333; with K = 0.28 the forces are 18.7 and 37.3 t, together K times
    // the 200 t.
    p.CoeffDistribuzione = h(k) > 0 ? CSng(Dividi(h(k) * sW, sWh)) : 0.0f;
    p.CoeffDistribuzioneCombinato = h(k) > 0 ? CSng(Dividi(h(k) * sWc, sWch)) : 0.0f;
    float f = ProdottoSingoli(ProdottoSingoli(kSismico, p.CoeffDistribuzione), p.PesoSismico);
    float fc = ProdottoSingoli(ProdottoSingoli(kSismico, p.CoeffDistribuzioneCombinato), p.PesoSismicoCombinato);
    const double ca = CorrezioneForza(s, k);
    correzione[static_cast<std::size_t>(k)] = ca;
    if (ca != 1) {
      f = CSng(f * ca);
      fc = CSng(fc * ca);
    }
    // Stored before the user's force comes in, so the model shows the computed value, rounded to a
    // whole number.
    piano.ForzaSismicaDef = CLng(f);
    const int32_t utente = piano.ForzaSismica;
    // With 10000 computed, a user value of 12000 gives 12000, or 22000 when the option asks for
    // addition. Zero or a negative value is added in either case: -3000 gives 7000.
    if (utente >= 1 && !s.OpzioniCalcolo(kOpzioneCarichiPianoAggiuntivi)) {
      f = fc = CSng(utente);
    } else {
      f = CSng(static_cast<double>(f) + utente);
      fc = CSng(static_cast<double>(fc) + utente);
    }
    if (h(k) > 0 && (f == 0 || fc == 0))
      throw ErroreRunTime(ErrDivisioneZero, "forza sismica nulla al piano " + std::to_string(k));
    p.ForzaSismica = f;
    p.ForzaSismicaCombinata = fc;
  }

  const bool taglioCumulato = s.OpzioniCalcolo(kOpzioneForzePianiSovrastanti);
  // From the top down, because the shear of a floor may build on the finished shear of the floor
  // above.
  for (int a = n; a >= 1; --a) {
    c.PianoCalcolo = static_cast<int16_t>(a);
    CalcoloPiano& p = c.PianiCalcolo(a);
    float wc = 0, w = 0, gw = 0, vc = 0, v = 0;
    // Here each upper floor is reduced once, by its own unfounded fraction, however far above it
    // stands.
    for (int j = n; j >= a; --j) {
      const CalcoloPiano& pj = c.PianiCalcolo(j);
      const float u = Peso(c, j, a);
      wc += pj.PesoSismicoCombinato * u;
      w += pj.PesoSismico * u;
      gw += pj.CoeffDistribuzioneCombinato * pj.PesoSismicoCombinato * u;
      vc += pj.ForzaSismicaCombinata * u;
      v += pj.ForzaSismica * u;
    }
    p.PesoSismicoCombinatoSovrastante = wc;
    p.PesoSismicoSovrastante = w;
    p.SommaGammaPeso = gw;
    // In this form the fractions multiply on the way down. With three forces of 10 and fractions
    // of 0.5 on floors 2 and 3, the shear at floor 1 is (10 · 0.5 + 10) · 0.5 + 10 = 17.5, against
    // 20 from the plain sum. The weights above keep the plain sum in both cases.
    if (!taglioCumulato && a < n) {
      // The shear of the floor above, times that floor's unfounded fraction, plus the own force.
      const CalcoloPiano& sopra = c.PianiCalcolo(a + 1);
      vc = sopra.TaglioPianoCombinato * sopra.QuotaNonFondata + p.ForzaSismicaCombinata;
      v = sopra.TaglioPiano * sopra.QuotaNonFondata + p.ForzaSismica;
    }
    p.TaglioPianoCombinato = vc;
    p.TaglioPiano = v;
    p.MomentoTorcenteCombinato = vc * p.EccentricitaAccidentale;
    p.MomentoTorcente = v * p.EccentricitaAccidentale;
    // Built from weights and γ, so a force typed by the user does not show in it; the correction
    // is that of floor a alone, not of the floors above.
    p.CoeffSismicoPiano =
        CSng(static_cast<double>(QuozienteSingoli(kSismico * gw, wc)) * correzione[static_cast<std::size_t>(a)]);
  }

  // For ordinary masonry the overturning moments are not assigned here and keep whatever they
  // held.
  if (!m.Edificio.MuraturaOrdinaria) {
    for (int a = n; a >= 1; --a) {
      c.PianoCalcolo = static_cast<int16_t>(a);
      const float hBase = h(a - 1);
      double momento = 0;
      for (int j = n; j >= a; --j) {
        // Going down, the sum ends at the first floor lying exactly at the reference height.
        if (h(j) == 0) break;
        // The arm starts at the floor below, or at the reference height for floor 1 and when the
        // floor below is not above it. With 10000 kg at 300 cm and 20000 kg at 600 cm, nothing
        // founded higher up, floor 2 gets 6000000 kg·cm and floor 1 gets 15000000.
        const double braccio = a > 1 && hBase > 0 ? static_cast<double>(h(j)) - hBase : h(j);
        momento += static_cast<double>(c.PianiCalcolo(j).ForzaSismica) * Peso(c, j, a) * braccio;
      }
      c.PianiCalcolo(a).MomentoRibaltanteBase = CSng(momento);
    }
    // The moment at the top of a storey is the base moment of the one above, taken without its
    // unfounded fraction, and 0 at the last floor.
    for (int a = n; a >= 1; --a)
      c.PianiCalcolo(a).MomentoRibaltanteSommita = a < n ? c.PianiCalcolo(a + 1).MomentoRibaltanteBase : 0.0f;
  }
  c.PianoCalcolo = static_cast<int16_t>(n + 1);
}

// Writes stored results without recomputing them, so it belongs after CalcolaForzeSismiche; it
// leaves the current floor number alone.
void ArchiviaCarichiSismiciPiani(Calcolo& c) {
  const Sessione& s = c.sessione;
  const Modello& m = s.modello;
  ScrittoreGruppo g(s, "24", kNessunPiano);
  for (int k = 1; k <= m.NumPiani(); ++k) {
    const CalcoloPiano& p = c.PianiCalcolo(k);
    const Piano& piano = m.Piani(k);
    g.Intero(k)
        .Singolo(p.PesoSismico)
        .Singolo(p.PesoSismicoCombinato)
        .Singolo(p.PesoSismicoSovrastante)
        .Singolo(p.PesoSismicoCombinatoSovrastante)
        .Singolo(p.CoeffDistribuzione)
        .Singolo(p.CoeffDistribuzioneCombinato)
        .Singolo(p.ForzaSismica)
        .Singolo(p.ForzaSismicaCombinata)
        .Singolo(p.TaglioPiano)
        .Singolo(p.TaglioPianoCombinato)
        .Singolo(p.MomentoTorcente)
        .Singolo(p.MomentoTorcenteCombinato)
        .Singolo(p.EccentricitaAccidentale)
        .Singolo(piano.Quota)
        .Singolo(piano.QuotaRelativa)
        .Singolo(p.CoeffSismicoPiano)
        .Flag(piano.SenzaMuratura)
        .FineRiga();
  }
  const float beta = ProdottoSingoli(s.ParametriCalcolo(kParametroBeta1), s.ParametriCalcolo(kParametroBeta2));
  g.Singolo(s.CoefficienteK).Singolo(beta).Singolo(s.CoefficienteK).FineRiga();
  g.Chiudi();
}

}  // namespace rasolt
