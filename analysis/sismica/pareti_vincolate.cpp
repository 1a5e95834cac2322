#include "analysis/sismica/pareti_vincolate.h"

#include <algorithm>
#include <cmath>

#include "analysis/calcolo.h"
#include "analysis/comuni/resistenze_muratura.h"
#include "analysis/comuni/tipi_elemento.h"
#include "analysis/sismica/verifiche_complanari_comuni.h"
#include "analysis/verifiche.h"
#include "model/file_gruppi.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// Transverse walls this far apart (cm) or more give the strip no plate action.
constexpr float kInterassePiastra = 600;
constexpr float kTensioneFuoriSezione = -99999;
// The simply supported strip: the divisor of q·h² at mid-height with no end moments.
constexpr float kDivisoreAppoggio = 8;

// The allowable stresses are the strengths over 3 in a new building, over 1 in an existing one.
int16_t Divisore(bool nuovo) { return nuovo ? 3 : 1; }

// A setto is named by a text other than "" and "-".
bool InSetto(const Parete& p) { return !p.Setto.empty() && p.Setto != "-"; }

bool EntraNellaVerifica(const ProgettoSessione& s, const Parete& p) {
  const bool setto = InSetto(p);
  const bool scelta = (s.OpzioniCalcolo(kOpzioneOrtogonaliFuoriSetti) && !setto) ||
                      (s.OpzioniCalcolo(kOpzioneOrtogonaliInSetti) && setto);
  return scelta && ElementoMuratura(p.CodiceTipologia) && p.Controvento && p.AzioneOrtogonale != 0;
}

// Strips of fibres on both faces, effective, with an out-of-plane increase: the seismic moments
// are divided by 1 + increase / 100.
double RiduzioneRinforzo(const Modello& m, int w) {
  const Rinforzo& r = m.Rinforzi(w);
  const bool strisce = r.AreaStriscia > 0 || r.LarghezzaStriscia > 0;
  if (m.Pareti(w).CodiceTipologia != TipoMaschio || !strisce || r.IncrementoFuOrtogonale <= 0 || !r.Effettivo ||
      !r.EntrambeFacce)
    return 1;
  return 1 + r.IncrementoFuOrtogonale / 100.0;
}

struct Terna {
  float sommita = 0, mezzeria = 0, base = 0;
};

// The moments of the earth thrust, two point loads from the base (static and seismic), between
// the fixed strip and the simply supported one by F.
Terna MomentiSpintaTerreno(const CalcoloParete& e, const CombinazioneSismica& k, double h, float f) {
  const double p1 = k.gammaG * e.SpintaTerrenoStatica;
  const double a1 = e.QuotaSpintaStatica;
  const struct {
    double p, a;
  } carichi[] = {{p1, a1}, {e.SpintaTerrenoSismica, e.QuotaSpintaSismica}};
  const double h2 = h * h, h3 = h2 * h;
  double r = 0, sv = 0, ma = 0, mb = 0;
  for (const auto& c : carichi) {
    r += Dividi(c.p * (h - c.a) * (h - c.a) * (h + 2 * c.a), h3);
    sv += Dividi(c.p * (h - c.a), h);
    ma += Dividi(c.p * c.a * (h - c.a) * (h - c.a), h2);
    mb += Dividi(c.p * c.a * c.a * (h - c.a), h2);
  }
  double incastro = r * h / 2 - ma;
  double appoggio = sv * h / 2;
  // The static thrust acting below mid-height also bears on the section directly.
  if (h / 2 > a1) {
    incastro -= p1 * (h / 2 - a1);
    appoggio -= p1 * (h / 2 - a1);
  }
  return {CSng(f * mb), CSng(f * (incastro - appoggio) + appoggio), CSng(f * ma)};
}

// The moments of the horizontal thrust of vaults at c below the top.
Terna MomentiSpintaVolte(const CalcoloParete& e, const CombinazioneSismica& k, float h, float f) {
  const double spinta = std::fabs(k.gammaG * (e.SpintaGSolaiLato2 - e.SpintaGSolaiLato1) +
                                  k.gammaQ * (e.SpintaQcSolaiLato2 - e.SpintaQcSolaiLato1));
  if (spinta == 0) return {};
  const double hh = h;
  const double c = h - 100 * e.QuotaSpinta;
  const double h2 = hh * hh, h3 = h2 * hh;
  const double sommita = Dividi(spinta * c * (hh - c) * (hh - c), h2);
  const double base = Dividi(spinta * c * c * (hh - c), h2);
  double appoggio, incastro;
  if (c >= hh / 2) {
    appoggio = spinta * (hh - c) / 2;
    incastro = Dividi(spinta * (hh - c) * (hh - c) * (hh + 2 * c), h3) * hh / 2 - sommita;
  } else {
    appoggio = spinta * c / 2;
    incastro = Dividi(spinta * c * c * (3 * hh - 2 * c), h3) * hh / 2 - base;
  }
  return {CSng(f * sommita), CSng(f * (incastro - appoggio) + appoggio), CSng(f * base)};
}

// What a wall bears in a combination at its three sections.
struct Sollecitazioni {
  Terna n, m;
  float sismicoEstremi = 0, sismicoMezzeria = 0;  // M,s,end and M,s,mid
  float es = 0, ea = 0, e1 = 0;
  Terna eMomento, e;  // e,M and the eccentricity of the check
};

Sollecitazioni CalcolaSollecitazioni(const Calcolo& c, int w, const CombinazioneSismica& k, float xp, float f) {
  const Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const Parete& p = m.Pareti(w);
  const CalcoloParete& e = c.ParetiCalcolo(w);
  const float h = p.AltezzaCalcolata;
  Sollecitazioni r;
  r.n.sommita = SforzoSommitaSismico(p, e, k);
  r.n.mezzeria = CSng(r.n.sommita + k.gammaG * e.PesoProprio / 2);
  r.n.base = CSng(r.n.sommita + k.gammaG * e.PesoProprio);

  const float coefficiente = ProdottoSingoli(
      ProdottoSingoli(s.ParametriCalcolo(kParametroBeta1), s.ParametriCalcolo(kParametroBeta2)), s.CoefficienteCCalc);
  const float q = CSng(ProdottoSingoli(coefficiente, p.PesoSpecifico) * p.Area);
  r.sismicoMezzeria = CSng(Dividi(static_cast<double>(q) * h * h, xp));
  r.sismicoEstremi =
      xp > kDivisoreAppoggio ? QuozienteSingoli(ProdottoSingoli(ProdottoSingoli(r.sismicoMezzeria, xp), xp - 8), 192) : 0.0f;
  const double riduzione = RiduzioneRinforzo(m, w);
  if (riduzione != 1) {
    r.sismicoMezzeria = CSng(r.sismicoMezzeria / riduzione);
    r.sismicoEstremi = CSng(r.sismicoEstremi / riduzione);
  }

  const Terna terreno = p.SpintaTerreno ? MomentiSpintaTerreno(e, k, h, f) : Terna{};
  const Terna volte = MomentiSpintaVolte(e, k, h, f);
  r.m.mezzeria = SommaSingoli(r.sismicoMezzeria, std::max(terreno.mezzeria, volte.mezzeria));
  if (xp != kDivisoreAppoggio) {
    r.m.sommita = SommaSingoli(r.sismicoEstremi, std::max(terreno.sommita, volte.sommita));
    r.m.base = SommaSingoli(r.sismicoEstremi, std::max(terreno.base, volte.base));
  }

  r.ea = h / 200;
  r.es = EccentricitaCarichiSismica(p, e, k, r.n.sommita);
  if (r.n.sommita > 0) r.eMomento.sommita = QuozienteSingoli(r.m.sommita, r.n.sommita);
  r.eMomento.mezzeria = QuozienteSingoli(r.m.mezzeria, r.n.mezzeria);
  r.eMomento.base = QuozienteSingoli(r.m.base, r.n.base);
  r.e1 = SommaSingoli(r.es, r.ea);
  r.e.sommita = SommaSingoli(r.e1, r.eMomento.sommita);
  r.e.mezzeria = std::max(SommaSingoli(r.e1 / 2, r.eMomento.mezzeria), r.ea);
  r.e.base = std::max(r.eMomento.base, r.ea);
  return r;
}

int16_t Esito(bool sommita, bool mezzeria, bool base) {
  if (!sommita) return 2;
  if (!mezzeria) return 3;
  return base ? 1 : 4;
}

struct Risultato {
  int16_t esito = 1;
  float coefficiente = 0;
};

// D.M. 20.11.1987: Φ and σ = N / Φ / A of a section against σ,adm.
struct SezioneDM87 {
  float phi = 0, sigma = 0;
  bool soddisfatta = true;
};

// The items of a wall's result line that both checks write alike: the combination, the result
// code, the force and moment at each section, the coefficients.
template <class R>
typename R::Riga RigaSezioni(const CombinazioneSismica& k, const Sollecitazioni& x, const Terna& coeff,
                             const Risultato& r) {
  typename R::Riga riga;
  riga.Intero(R::Combinazione, k.numero)
      .Intero(R::Esito, r.esito)
      .Singolo(R::SforzoSommita, x.n.sommita)
      .Singolo(R::MomentoSommita, x.m.sommita)
      .Singolo(R::SforzoMezzeria, x.n.mezzeria)
      .Singolo(R::MomentoMezzeria, x.m.mezzeria)
      .Singolo(R::SforzoBase, x.n.base)
      .Singolo(R::MomentoBase, x.m.base)
      .Singolo(R::CoefficienteSommita, coeff.sommita)
      .Singolo(R::CoefficienteMezzeria, coeff.mezzeria)
      .Singolo(R::CoefficienteBase, coeff.base)
      .Singolo(R::Coefficiente, r.coefficiente);
  return riga;
}

SezioneDM87 VerificaSezioneDM87(float n, float e, const Parete& p, float h0, float ammissibile) {
  SezioneDM87 r;
  if (e > 0.33 * p.Spessore) {
    r.sigma = kTensioneFuoriSezione;
    r.soddisfatta = false;
    return r;
  }
  r.phi = CalcolaCoefficientePhi(e, p.Spessore, h0);
  if (r.phi > 0) {
    r.sigma = CSng(Dividi(QuozienteSingoli(n, r.phi), p.Area));
    r.soddisfatta = ammissibile >= r.sigma;
  } else {
    r.sigma = kTensioneFuoriSezione;
    r.soddisfatta = false;
  }
  return r;
}

// The section's coefficient: how far the seismic moment may grow before the eccentricity reaches
// the one at which Φ falls to the required value.
float CoefficienteSezioneDM87(float n, float momento, float sismico, float riduzione, const Parete& p, float h0,
                              float ammissibile, float ccalc) {
  const float richiesto = CSng(Dividi(QuozienteSingoli(n, ammissibile), p.Area));
  const float limite = CalcolaLimitePhi(richiesto, p.Spessore, h0);
  const float margine = limite - QuozienteSingoli(momento - sismico, n) - riduzione;
  if (!(margine > 0)) return 0;
  if (sismico == 0) return kCoefficienteNullo;
  return ProdottoSingoli(QuozienteSingoli(margine, QuozienteSingoli(sismico, n)), ccalc);
}

Risultato VerificaDM87(ScrittoreGruppo& g, const Calcolo& c, int w, const CombinazioneSismica& k,
                       const Sollecitazioni& x, float ammissibile) {
  const Sessione& s = c.sessione;
  const Parete& p = s.modello.Pareti(w);
  const bool soloMezzeria = s.OpzioniCalcolo(kOpzioneOrtogonaliSoloMezzeria);
  const float ccalc = s.CoefficienteCCalc;
  const float h0 = ProdottoSingoli(CalcolaFattoreVincolo(p), p.AltezzaCalcolata);

  SezioneDM87 sommita, mezzeria, base;
  mezzeria = VerificaSezioneDM87(x.n.mezzeria, x.e.mezzeria, p, h0, ammissibile);
  if (!soloMezzeria) {
    sommita = VerificaSezioneDM87(x.n.sommita, x.e.sommita, p, h0, ammissibile);
    base = VerificaSezioneDM87(x.n.base, x.e.base, p, h0, ammissibile);
  }

  // Too slender a wall has no coefficient at any section; under option 21 the end sections are
  // not checked and have none either.
  Terna coeff{kCoefficienteNullo, kCoefficienteNullo, kCoefficienteNullo};
  float totale;
  if (QuozienteSingoli(h0, p.Spessore) > 20) {
    coeff = {0, 0, 0};
    totale = 0;
  } else {
    coeff.mezzeria = CoefficienteSezioneDM87(x.n.mezzeria, x.m.mezzeria, x.sismicoMezzeria, x.e1 / 2, p, h0,
                                             ammissibile, ccalc);
    totale = coeff.mezzeria;
    if (!soloMezzeria) {
      if (x.n.sommita == 0)
        coeff.sommita = x.sismicoEstremi != 0 ? 0.0f : kCoefficienteNullo;
      else
        coeff.sommita = CoefficienteSezioneDM87(x.n.sommita, x.m.sommita, x.sismicoEstremi, x.e1, p, h0,
                                                ammissibile, ccalc);
      coeff.base = CoefficienteSezioneDM87(x.n.base, x.m.base, x.sismicoEstremi, 0, p, h0, ammissibile, ccalc);
      totale = std::min({coeff.mezzeria, coeff.sommita, coeff.base});
    }
  }

  Risultato r{Esito(sommita.soddisfatta, mezzeria.soddisfatta, base.soddisfatta), totale};
  using R = RigaParetiVincolateDM87;
  RigaSezioni<R>(k, x, coeff, r)
      .Singolo(R::EccentricitaCarichi, x.es)
      .Singolo(R::EccentricitaAccidentale, x.ea)
      .Singolo(R::EccentricitaMomentoSommita, x.eMomento.sommita)
      .Singolo(R::EccentricitaSommita, x.e.sommita)
      .Singolo(R::PhiSommita, sommita.phi)
      .Singolo(R::TensioneSommita, sommita.sigma)
      .Singolo(R::EccentricitaMomentoMezzeria, x.eMomento.mezzeria)
      .Singolo(R::EccentricitaMezzeria, x.e.mezzeria)
      .Singolo(R::PhiMezzeria, mezzeria.phi)
      .Singolo(R::TensioneMezzeria, mezzeria.sigma)
      .Singolo(R::EccentricitaMomentoBase, x.eMomento.base)
      .Singolo(R::EccentricitaBase, x.e.base)
      .Singolo(R::PhiBase, base.phi)
      .Singolo(R::TensioneBase, base.sigma)
      .Singolo(R::TensioneAmmissibile, ammissibile)
      .Scrivi(g);
  return r;
}

// Circ. 21745: the edge stresses of a section against σ,adm and −σ,t,adm.
struct SezioneCircolare {
  float massima = 0, minima = 0;
  bool soddisfatta = true;
};

SezioneCircolare VerificaSezioneCircolare(float n, float e, const Parete& p, float ammissibile, float trazione) {
  const double media = Dividi(n, p.Area);
  const float flessione = QuozienteSingoli(6 * e, p.Spessore);
  SezioneCircolare r;
  r.massima = CSng(media * (1 + flessione));
  r.minima = CSng(media * (1 - flessione));
  r.soddisfatta = !(r.massima > ammissibile) && !(r.minima < 0 && std::fabs(r.minima) > trazione);
  return r;
}

// The coefficients in compression and in tension at which the section reaches its limits as the
// seismic moment grows, at least 0. Without a seismic moment there is no such coefficient
// (99999), unless the section is already past its limit, which no seismic coefficient cures (0).
float CoefficienteLimite(double modulo, float sismico, float ccalc, float margine) {
  if (sismico == 0) return margine >= 0 ? kCoefficienteNullo : 0.0f;
  return std::max(0.0f, CSng(ccalc + Dividi(modulo, QuozienteSingoli(sismico, ccalc)) * margine));
}

Risultato VerificaCircolare(ScrittoreGruppo& g, const Calcolo& c, int w, const CombinazioneSismica& k,
                            const Sollecitazioni& x, float ammissibile) {
  const Sessione& s = c.sessione;
  const Parete& p = s.modello.Pareti(w);
  const bool soloMezzeria = s.OpzioniCalcolo(kOpzioneOrtogonaliSoloMezzeria);
  const float ccalc = s.CoefficienteCCalc;
  const bool nuovo = s.modello.Edificio.Nuovo;
  const float trazione = QuozienteSingoli(nuovo ? p.ResistenzaTaglio : p.ResistenzaTrazione, Divisore(nuovo));
  const double modulo = static_cast<double>(p.Lunghezza) * p.Spessore * p.Spessore / 6;

  SezioneCircolare sommita, mezzeria, base;
  mezzeria = VerificaSezioneCircolare(x.n.mezzeria, x.eMomento.mezzeria, p, ammissibile, trazione);
  const auto minimo = [&](const SezioneCircolare& z, float sismico) {
    return std::min(CoefficienteLimite(modulo, sismico, ccalc, ammissibile - z.massima),
                    CoefficienteLimite(modulo, sismico, ccalc, z.minima + trazione));
  };
  Terna coeff{kCoefficienteNullo, minimo(mezzeria, x.sismicoMezzeria), kCoefficienteNullo};
  float totale = coeff.mezzeria;
  if (!soloMezzeria) {
    sommita = VerificaSezioneCircolare(x.n.sommita, x.eMomento.sommita, p, ammissibile, trazione);
    base = VerificaSezioneCircolare(x.n.base, x.eMomento.base, p, ammissibile, trazione);
    // The ends without a seismic moment have no coefficient, whatever their stresses.
    if (x.sismicoEstremi != 0) {
      coeff.sommita = minimo(sommita, x.sismicoEstremi);
      coeff.base = minimo(base, x.sismicoEstremi);
    }
    totale = std::min({coeff.mezzeria, coeff.sommita, coeff.base});
  }

  Risultato r{Esito(sommita.soddisfatta, mezzeria.soddisfatta, base.soddisfatta), totale};
  using R = RigaParetiVincolateCircolare;
  RigaSezioni<R>(k, x, coeff, r)
      .Singolo(R::EccentricitaSommita, x.eMomento.sommita)
      .Singolo(R::TensioneMassimaSommita, sommita.massima)
      .Singolo(R::TensioneMinimaSommita, sommita.minima)
      .Singolo(R::EccentricitaMezzeria, x.eMomento.mezzeria)
      .Singolo(R::TensioneMassimaMezzeria, mezzeria.massima)
      .Singolo(R::TensioneMinimaMezzeria, mezzeria.minima)
      .Singolo(R::EccentricitaBase, x.eMomento.base)
      .Singolo(R::TensioneMassimaBase, base.massima)
      .Singolo(R::TensioneMinimaBase, base.minima)
      .Singolo(R::TensioneAmmissibile, ammissibile)
      .Singolo(R::TrazioneAmmissibile, -trazione)
      .Scrivi(g);
  return r;
}

// The floor's coefficient of the check in a combination, the same in X and Y; the building's
// smallest and its verdict when the check applies to the floor.
void Riepilogo(Calcolo& c, int verifica, int16_t combinazione, const Risultato& r) {
  Sessione& s = c.sessione;
  const int16_t k = c.PianoCalcolo;
  float& x = (combinazione == 5 ? s.CoeffXComb1 : s.CoeffXComb2)(k)(verifica);
  x = std::min(x, r.coefficiente);
  (combinazione == 5 ? s.CoeffYComb1 : s.CoeffYComb2)(k)(verifica) = x;
  if (!s.VerificheAttive(k)(verifica)) return;
  AggiornaCoefficienteMinimo(s, verifica, r.coefficiente);
  if (r.esito > 1) SegnalaVerificaNonSoddisfatta(s, verifica);
}

}  // namespace

void VerificaParetiVincolate(Calcolo& c, NormaParetiVincolate norma) {
  Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const int16_t k = c.PianoCalcolo;
  const Piano& piano = m.Piani(k);
  const bool dm87 = norma == NormaParetiVincolate::DM87;
  const int verifica = dm87 ? 13 : 14;
  const int16_t divisore = Divisore(m.Edificio.Nuovo);
  ScrittoreGruppo g(s, dm87 ? "31" : "32", k);
  for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
    const Parete& p = m.Pareti(w);
    const bool verificata = EntraNellaVerifica(s, p);
    ScriviElementoVerifica(g, w, p, p.AltezzaCalcolata, verificata);
    if (!verificata) continue;
    ControllaSezioneVerifica(p, w);

    const float a = p.InterasseIrrigidimenti;
    float piastra = 1;
    if (s.OpzioniCalcolo(kOpzionePiastra) && a > 0 && a < kInterassePiastra)
      piastra = CSng(1 / (1 + std::pow(static_cast<double>(QuozienteSingoli(p.AltezzaCalcolata, a)), 4)));
    const float xp = QuozienteSingoli(p.AzioneOrtogonale, piastra);
    const float f = QuozienteSingoli(xp - 8, 16);
    const float ammissibile = QuozienteSingoli(p.ResistenzaCompressione, divisore);

    for (const CombinazioneSismica& comb : kCombinazioniSismiche) {
      const Sollecitazioni x = CalcolaSollecitazioni(c, w, comb, xp, f);
      const Risultato r = dm87 ? VerificaDM87(g, c, w, comb, x, ammissibile) : VerificaCircolare(g, c, w, comb, x, ammissibile);
      Riepilogo(c, verifica, comb.numero, r);
    }
  }
  g.Chiudi();
}

}  // namespace rasolt
