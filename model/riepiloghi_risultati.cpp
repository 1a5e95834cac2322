/*
 * Saves the check results of a run into the groups RV and RS and loads them back into the session.
 * Writing goes straight from the session's arrays, block by block; reading fills a Riepilogo and
 * the small structures beside it, and the session is changed only after the last value needed has
 * been parsed. Writers and readers each spell out the layout on their own, so the order of the
 * fields in the check blocks, the seismic tail and the floor lines must change on both sides
 * together.
 */
#include "model/riepiloghi_risultati.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/file_gruppi.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

constexpr int kPrimaStatica = 1, kUltimaStatica = 8;
constexpr int kPrimaSismica = 9, kUltimaSismica = kNumVerifiche;
constexpr int kNumRegionali = 6;

// The check-summary arrays, copied so that a reader fills them completely before the session
// sees them.
struct Riepilogo {
  Vettore0<Vettore<bool>> attive;
  Vettore<bool> eseguite;
  Vettore<float> minimi;
  Vettore0<Vettore0<float>> x1, y1, x2, y2;
};

// The list follows the member order of Riepilogo. Starting from a copy lets the reader of one
// summary replace its own checks and hand back the others unchanged: RV fills 1 to 8 and leaves 9
// onwards as they were.
Riepilogo CopiaDi(const ProgettoSessione& s) {
  return {s.VerificheAttive, s.VerificheEseguite, s.CoefficientiMinimi,
          s.CoeffXComb1,     s.CoeffYComb1,       s.CoeffXComb2,        s.CoeffYComb2};
}

// Fresh arrays for floors 0..n, every flag off and every coefficient 0.
Riepilogo RiepilogoVuoto(int n) {
  Riepilogo r;
  r.attive.Ridimensiona(n);
  for (auto& riga : r.attive) riga.Ridimensiona(kNumVerifiche);
  r.eseguite.Ridimensiona(kNumVerifiche);
  r.minimi.Ridimensiona(kNumVerifiche);
  for (auto* t : {&r.x1, &r.y1, &r.x2, &r.y2}) {
    t->Ridimensiona(n);
    for (auto& riga : *t) riga.Ridimensiona(kNumVerifiche);
  }
  return r;
}

void Applica(ProgettoSessione& s, Riepilogo&& r) {
  s.VerificheAttive = std::move(r.attive);
  s.VerificheEseguite = std::move(r.eseguite);
  s.CoefficientiMinimi = std::move(r.minimi);
  s.CoeffXComb1 = std::move(r.x1);
  s.CoeffYComb1 = std::move(r.y1);
  s.CoeffXComb2 = std::move(r.x2);
  s.CoeffYComb2 = std::move(r.y2);
}

// The lower bound of 0 means that floor 0 is handled even in a model without floors.
int NumeroPiani(const ProgettoSessione& s) { return std::max<int>(s.modello.NumPiani(), 0); }

// Each check takes one line plus one for each floor from 0 to n: with three floors that is five
// lines, so the eight static checks fill forty.
void ScriviBlocchi(const ProgettoSessione& s, ScrittoreGruppo& g, int da, int a) {
  const int n = NumeroPiani(s);
  for (int c = da; c <= a; ++c) {
    g.Intero(c).Flag(s.VerificheEseguite(c)).Doppio(ArrotondaCoefficiente(s.CoefficientiMinimi(c))).FineRiga();
    for (int j = 0; j <= n; ++j) {
      g.Flag(s.VerificheAttive(j)(c));
      for (const auto* t : {&s.CoeffXComb1, &s.CoeffYComb1, &s.CoeffXComb2, &s.CoeffYComb2})
        g.Doppio(ArrotondaCoefficiente((*t)(j)(c)));
      g.FineRiga();
    }
  }
}

void LeggiBlocchi(LettoreTesto& f, Riepilogo& r, int n, int da, int a) {
  for (int c = da; c <= a; ++c) {
    f.LeggiSingolo();  // the check's number, implied by the order
    r.eseguite(c) = f.LeggiSingolo() != 0;
    r.minimi(c) = f.LeggiSingolo();
    for (int j = 0; j <= n; ++j) {
      r.attive(j)(c) = f.LeggiSingolo() != 0;
      for (auto* t : {&r.x1, &r.y1, &r.x2, &r.y2}) (*t)(j)(c) = f.LeggiSingolo();
    }
  }
}

// The last two lines of RS.
struct CodaSismica {
  bool regolarita = false;
  float cRif = 0, cSic = 0, cCalc = 0, c0 = 0, cFin = 0;
  Vettore<float> regionali = Vettore<float>(kNumRegionali);
};

CodaSismica LeggiCoda(LettoreTesto& f) {
  CodaSismica c;
  c.regolarita = f.LeggiSingolo() != 0;
  for (float* v : {&c.cRif, &c.cSic, &c.cCalc, &c.c0, &c.cFin}) *v = f.LeggiSingolo();
  for (int i = 1; i <= kNumRegionali; ++i) c.regionali(i) = f.LeggiSingolo();
  return c;
}

// conParametro5 tells whether C,Sic may overwrite the calculation parameter: LeggiRiepilogoSismica
// passes true, while LeggiRiepiloghi passes false and leaves the session's parameter alone.
void ApplicaCoda(ProgettoSessione& s, const CodaSismica& c, bool conParametro5) {
  s.CondizioniRegolarita = c.regolarita;
  s.CoefficienteCRif = c.cRif;
  if (conParametro5) s.ParametriCalcolo(kParametroCSic) = c.cSic;
  s.CoefficienteCCalc = c.cCalc;
  s.CoefficienteC0 = c.c0;
  s.CoefficienteCFin = c.cFin;
  s.CoefficientiRegionali = c.regionali;
}

// The values a run derives for each floor and writes into the floor records: they are kept
// after the summary, so that a reopened project shows them beside its results even when it was
// not saved after the run.
struct DerivatiPiano {
  int32_t caricoG = 0, caricoQ = 0, forza = 0;
  float dimensioneMax = 0, dimensioneMin = 0;
};

void ScriviDerivatiStatica(const ProgettoSessione& s, ScrittoreGruppo& g) {
  for (int k = 0; k <= NumeroPiani(s); ++k) {
    const Piano& p = s.modello.Piani(k);
    g.Intero(k).Lungo(p.CaricoGDef).Lungo(p.CaricoQDef).Singolo(p.DimensioneMaxDef).Singolo(p.DimensioneMinDef).FineRiga();
  }
}

void ScriviDerivatiSismica(const ProgettoSessione& s, ScrittoreGruppo& g) {
  // Floor 0 gets no line here, so the reader must start at 1 as well.
  for (int k = 1; k <= NumeroPiani(s); ++k) g.Intero(k).Lungo(s.modello.Piani(k).ForzaSismicaDef).FineRiga();
}

// The floors' lines from `da` to the last floor, when the summary has them (one written before
// they were kept ends with its coefficients: nothing to read).
std::vector<DerivatiPiano> LeggiDerivati(LettoreTesto& f, int n, int da, bool statica) {
  std::vector<DerivatiPiano> v;
  if (f.Resto().find_first_not_of("\r\n") == std::string_view::npos) return v;
  for (int k = da; k <= n; ++k) {
    // Unlike the check number in LeggiBlocchi, the floor number is verified: a shifted line raises
    // an error before its values could land on the wrong floor.
    if (f.LeggiIntero() != k) throw ErroreRunTime(ErrTipo, "valori derivati del piano " + std::to_string(k));
    DerivatiPiano d;
    if (statica) {
      d.caricoG = f.LeggiLungo();
      d.caricoQ = f.LeggiLungo();
      d.dimensioneMax = f.LeggiSingolo();
      d.dimensioneMin = f.LeggiSingolo();
    } else {
      d.forza = f.LeggiLungo();
    }
    v.push_back(d);
  }
  return v;
}

// The entries carry no floor number, so da has to be the same start that LeggiDerivati was given:
// with da 1, v[0] belongs to floor 1. An empty list changes nothing.
void ApplicaDerivati(ProgettoSessione& s, const std::vector<DerivatiPiano>& v, int da, bool statica) {
  for (std::size_t i = 0; i < v.size(); ++i) {
    Piano& p = s.modello.Piani(da + static_cast<int>(i));
    if (statica) {
      p.CaricoGDef = v[i].caricoG;
      p.CaricoQDef = v[i].caricoQ;
      p.DimensioneMaxDef = v[i].dimensioneMax;
      p.DimensioneMinDef = v[i].dimensioneMin;
    } else {
      p.ForzaSismicaDef = v[i].forza;
    }
  }
}

}  // namespace

// Scales, rounds and scales back: 1.23456 becomes 1.2346, and the exact half 0.03125 goes through
// 312.5 and 312 to 0.0312.
double ArrotondaCoefficiente(float x) { return Round(static_cast<double>(x) * 10000.0) / 10000.0; }

void ArchiviaRiepilogoStatica(Sessione& s) {
  ScrittoreGruppo g(s, "RV", -1);
  ScriviBlocchi(s, g, kPrimaStatica, kUltimaStatica);
  ScriviDerivatiStatica(s, g);
  g.Chiudi();
}

void ArchiviaRiepilogoSismica(Sessione& s) {
  ScrittoreGruppo g(s, "RS", -1);
  ScriviBlocchi(s, g, kPrimaSismica, kUltimaSismica);
  g.Flag(s.CondizioniRegolarita)
      .Singolo(s.CoefficienteCRif)
      .Singolo(s.ParametriCalcolo(kParametroCSic))
      .Singolo(s.CoefficienteCCalc)
      .Singolo(s.CoefficienteC0)
      .Singolo(s.CoefficienteCFin)
      .FineRiga();
  for (int i = 1; i <= kNumRegionali; ++i) g.Singolo(s.CoefficientiRegionali(i));
  g.FineRiga();
  ScriviDerivatiSismica(s, g);
  g.Chiudi();
}

void LeggiRiepilogoStatica(Sessione& s) {
  LettoreTesto f = ApriFileGruppo(s, "RV", -1);
  // The title line holds no values, and LeggiBlocchi expects to start at the first check.
  f.LeggiRiga();
  Riepilogo r = CopiaDi(s);
  LeggiBlocchi(f, r, NumeroPiani(s), kPrimaStatica, kUltimaStatica);
  const std::vector<DerivatiPiano> derivati = LeggiDerivati(f, NumeroPiani(s), 0, true);
  Applica(s, std::move(r));
  ApplicaDerivati(s, derivati, 0, true);
}

void LeggiRiepilogoSismica(Sessione& s) {
  LettoreTesto f = ApriFileGruppo(s, "RS", -1);
  f.LeggiRiga();
  Riepilogo r = CopiaDi(s);
  LeggiBlocchi(f, r, NumeroPiani(s), kPrimaSismica, kUltimaSismica);
  const CodaSismica coda = LeggiCoda(f);
  const std::vector<DerivatiPiano> derivati = LeggiDerivati(f, NumeroPiani(s), 1, false);
  Applica(s, std::move(r));
  ApplicaCoda(s, coda, true);
  ApplicaDerivati(s, derivati, 1, false);
}

void LeggiRiepiloghi(Sessione& s) {
  const int n = NumeroPiani(s);
  // Fresh arrays instead of CopiaDi: they take the size of the current floors and carry nothing
  // over from the session.
  Riepilogo r = RiepilogoVuoto(n);
  LettoreTesto rv = ApriFileGruppo(s, "RV", -1);
  rv.LeggiRiga();
  LeggiBlocchi(rv, r, n, kPrimaStatica, kUltimaStatica);
  if (s.RisultatiSismicaNonValidi) {
    // Already cleared by the fresh arrays: no seismic check done, coefficient 0.
    Applica(s, std::move(r));
    // RS is not opened on this path, and the session's regularity flag and seismic coefficients
    // keep their values.
    return;
  }
  LettoreTesto rs = ApriFileGruppo(s, "RS", -1);
  rs.LeggiRiga();
  LeggiBlocchi(rs, r, n, kPrimaSismica, kUltimaSismica);
  const CodaSismica coda = LeggiCoda(rs);
  // Waits for both files, so an error in RS also discards what was read from RV. The floors'
  // derived values that may follow in the files are not read here.
  Applica(s, std::move(r));
  ApplicaCoda(s, coda, false);
}

}  // namespace rasolt
