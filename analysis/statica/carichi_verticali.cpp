/*
 * Gathers the loads of one floor, PianoCalcolo, in the walls' ParetiCalcolo records, then turns
 * them into stresses and result rows. Loads from the walls above, self weights and the shares of
 * beams and strips each have their own fields there, which the later functions add up. The order
 * matters: self weights come before the beams and strips that pass them on, beams before strips,
 * and both before ArchiviaCarichiSovrastanti, which folds each wall's own loads into the loads
 * from above. CalcolaTensioniMedie reads the finished records, and TrasmettiCarichiSovrastanti
 * those of the floor above.
 */
#include "analysis/statica/carichi_verticali.h"

#include <algorithm>
#include <vector>

#include "analysis/calcolo.h"
#include "analysis/comuni/sigle_sft.h"
#include "analysis/comuni/tipi_elemento.h"
#include "analysis/statica/ripartizione_allineamento.h"
#include "analysis/verifiche.h"
#include "model/classificazione_piani.h"
#include "model/file_gruppi.h"
#include "model/geometria.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {
namespace {

struct Carichi {
  float G = 0;
  float Q = 0;
  float Qc = 0;
};

// What a wall carries down: loads from above, slabs, self weight, beams and strips.
Carichi Totali(const CalcoloParete& c) {
  // The wall's concentrated and distributed loads are not a term here: they are counted because
  // ArchiviaCarichiSovrastanti has already added them to the Sovrastante fields. The self weight
  // enters G alone.
  return {CSng(c.CaricoGSovrastante + c.CaricoGSolaiLato1 + c.CaricoGSolaiLato2 + c.PesoProprio + c.CaricoGTraviStrisce),
          CSng(c.CaricoQSovrastante + c.CaricoQSolaiLato1 + c.CaricoQSolaiLato2 + c.CaricoQTraviStrisce),
          CSng(c.CaricoQcSovrastante + c.CaricoQcSolaiLato1 + c.CaricoQcSolaiLato2 + c.CaricoQcTraviStrisce)};
}

// Adds to what the wall already holds, since several walls above may rest on it. Nothing in this
// file resets the Sovrastante loads, so they must hold their starting value before the first call.
void Aggiungi(CalcoloParete& c, const Carichi& q, double quota) {
  c.CaricoGSovrastante = CSng(c.CaricoGSovrastante + q.G * quota);
  c.CaricoQSovrastante = CSng(c.CaricoQSovrastante + q.Q * quota);
  c.CaricoQcSovrastante = CSng(c.CaricoQcSovrastante + q.Qc * quota);
}

// The angle (radians) of the axes in which x runs along a wall: its own angle, plus 90° when the
// alignment that sets the direction is a Y one.
double AngoloAsse(const Parete& p, bool y) { return ConvertiInRadianti(p.Angolo + (y ? 90 : 0)); }

// Rotates a copy, so the centre stored in the model stays in the model's axes.
Punto CentroRuotato(const Parete& p, double angolo) {
  Punto g{p.Xg, p.Yg};
  RuotaCoordinate(g, angolo);
  return g;
}

// A share of load one wall received, already scaled, and the point where it acts, in the model's
// axes.
struct Trasferimento {
  Carichi carichi;
  Punto punto;
};

}  // namespace

// Works in two passes: the first hands down the loads and records each segment, the second derives
// the eccentricities from the records. The loads accumulate, while the eccentricities are written
// afresh.
void TrasmettiCarichiSovrastanti(Calcolo& c) {
  Modello& m = c.sessione.modello;
  const int k = c.PianoCalcolo;
  const Piano& sotto = m.Piani(k);
  const Piano& sopra = m.Piani(k + 1);
  const int prima = sotto.PrimaParete;
  // One list for each wall of this floor, at index w - prima. The max keeps a floor without walls
  // from asking for a negative size.
  std::vector<std::vector<Trasferimento>> registrati(std::max(0, sotto.UltimaParete - prima + 1));
  // An element under a window is refused as a support even when it is flagged Portante.
  const auto portante = [&](int w) {
    const Parete& p = m.Pareti(w);
    return p.Portante && p.CodiceTipologia != TipoSottofinestra;
  };

  for (int u = sopra.PrimaParete; u <= sopra.UltimaParete; ++u) {
    const Parete& pu = m.Pareti(u);
    // A wall with its own foundation hands nothing to this floor. Loads of beams and strips arrive
    // through the TraviStrisce fields of their piers, which Totali includes.
    if (!ElementoVerticale(pu.CodiceTipologia) || pu.ConFondazione) continue;
    const Carichi totali = Totali(c.ParetiCalcolo(u));
    const bool y = NomeConY(pu.Allineamento);
    const double angolo = AngoloAsse(pu, y);
    const float lunghezza = y ? pu.Ly : pu.Lx;
    const Punto cu = CentroRuotato(pu, angolo);
    // In the rotated axes the wall lies along X, so its ends are the centre plus and minus half
    // its length: a centre at 4.0 with a length of 3.0 runs from 2.5 to 5.5.
    const float f = cu.X - lunghezza / 2;
    const float fine = cu.X + lunghezza / 2;

    std::vector<AppoggioAllineato> allineati;
    for (int w = prima; w <= sotto.UltimaParete; ++w) {
      const Parete& pw = m.Pareti(w);
      // Equal alignments mean that y, read from the wall above, also gives the right direction and
      // length for the wall below.
      if (!portante(w) || pw.Allineamento != pu.Allineamento) continue;
      const Punto g = CentroRuotato(pw, AngoloAsse(pw, y));
      const float l = y ? pw.Ly : pw.Lx;
      allineati.push_back({w, g.X - l / 2, g.X + l / 2, g, pw.Area});
    }

    if (!allineati.empty()) {
      for (const QuotaAppoggio& q : RipartisciLungoAllineamento(f, fine, cu.Y, angolo, allineati)) {
        // Two factors apply in turn: frazione cuts a segment out of the wall's load, and parte is
        // what this support takes of that segment. With G = 1000, frazione 0.6 and parte 0.5, the
        // segment is 600 and the support receives 300.
        const Carichi segmento{ProdottoSingoli(totali.G, q.frazione), ProdottoSingoli(totali.Q, q.frazione),
                               ProdottoSingoli(totali.Qc, q.frazione)};
        Aggiungi(c.ParetiCalcolo(q.indice), segmento, q.parte);
        // The record must hold the same share that was just added, because the eccentricity weighs
        // each point by it.
        registrati[q.indice - prima].push_back(
            {{CSng(segmento.G * q.parte), CSng(segmento.Q * q.parte), CSng(segmento.Qc * q.parte)}, q.punto});
      }
    } else {
      // No wall below on its alignment: every bearing wall of the floor takes a share by area over
      // distance, or the whole when its centre is the centre of the wall above.
      std::vector<AppoggioDistante> portanti;
      for (int w = prima; w <= sotto.UltimaParete; ++w)
        if (portante(w)) portanti.push_back({w, {m.Pareti(w).Xg, m.Pareti(w).Yg}, m.Pareti(w).Area});
      // Shares given by distance are not recorded, so they take no part in the eccentricities
      // below; a wall that receives nothing else keeps them at 0.
      for (const QuotaAppoggio& q : RipartisciPerDistanza({pu.Xg, pu.Yg}, portanti))
        Aggiungi(c.ParetiCalcolo(q.indice), totali, q.parte);
    }
  }

  // Eccentricity of each load across the wall: its centre less the resultant of the segments it took.
  for (int w = prima; w <= sotto.UltimaParete; ++w) {
    CalcoloParete& cw = c.ParetiCalcolo(w);
    // Cleared before the early exit, so a wall without recorded segments does not keep values from
    // an earlier run.
    cw.EccentricitaGSovrastante = cw.EccentricitaQSovrastante = cw.EccentricitaQcSovrastante = 0;
    const std::vector<Trasferimento>& r = registrati[w - prima];
    if (r.empty()) continue;
    const Parete& pw = m.Pareti(w);
    const double angolo = AngoloAsse(pw, NomeConY(pw.Allineamento));
    const Punto centro = CentroRuotato(pw, angolo);
    const auto eccentricita = [&](float Carichi::*carico) -> float {
      if (!(r.back().carichi.*carico > 0)) return 0;
      // The resultant is the mean of the points weighted by load. With the wall's centre at Y = 0,
      // 300 kg at 0.10 and 100 kg at -0.10 give a resultant at 0.05 and an eccentricity of -0.05
      // m.
      double somma = 0, sx = 0, sy = 0;
      for (const Trasferimento& t : r) {
        const double q = t.carichi.*carico;
        somma += q;
        sx += q * t.punto.X;
        sy += q * t.punto.Y;
      }
      Punto risultante{CSng(Dividi(sx, somma)), CSng(Dividi(sy, somma))};
      // The points are averaged in the model's axes and the mean is rotated once, into the axes
      // where Y runs across the wall. The offset along the wall, X, is dropped.
      RuotaCoordinate(risultante, angolo);
      return centro.Y - risultante.Y;
    };
    cw.EccentricitaGSovrastante = eccentricita(&Carichi::G);
    cw.EccentricitaQSovrastante = eccentricita(&Carichi::Q);
    cw.EccentricitaQcSovrastante = eccentricita(&Carichi::Qc);
  }
}

void CalcolaPesiPropri(Calcolo& c) {
  Modello& m = c.sessione.modello;
  const int k = c.PianoCalcolo;
  if (k == 0) {
    for (int f = 1; f <= m.NumFondazioni(); ++f) {
      const Fondazione& fo = m.Fondazioni(f);
      CalcoloFondazione& cf = c.FondazioniCalcolo(f);
      // Footing volume plus web volume, times the unit weight. A footing of 0.4 x 1.0 x 5.0 and a
      // web of 0.5 x 0.4 x 5.0 make 3.0 m³, or 7500 kg at 2500 kg/m³. The web's length comes from
      // FondazioniCalcolo, which must be filled beforehand.
      cf.PesoProprio =
          CSng(fo.PesoSpecifico * (fo.SpessoreSuola * fo.Lx * fo.Ly + fo.AltezzaAnima * fo.SpessoreAnima * cf.Lunghezza));
    }
    return;
  }
  const Piano& piano = m.Piani(k);
  for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
    Parete& p = m.Pareti(w);
    CalcoloParete& cw = c.ParetiCalcolo(w);
    CalcolaAltezzaCalcolo(p);
    // A nonzero HCalcolo is kept. The weights below use AltezzaCalcolata, so HCalcolo does not
    // affect them.
    if (p.HCalcolo == 0) p.HCalcolo = p.AltezzaCalcolata;
    const bool trave = p.CodiceTipologia == TipoTrave;
    double proprio;
    if (trave) {
      // For a beam PesoSpecifico acts as a weight per metre: 5 m at 300 give 1500 kg, whatever its
      // section.
      proprio = p.Lunghezza * p.PesoSpecifico;
    } else if (p.CodiceTipologia == TipoPilastroAcciaio && p.Tipologia.find('L') != std::string::npos) {
      // Four angles at the corners, the rest of the rectangle filled: without a fill weight of its
      // own (0, or the steel's 7850) the fill weighs 1800.
      int32_t riempimento;
      if (p.PesoSpecifico != 0 && p.PesoSpecifico != 7850) {
        riempimento = CLng(p.PesoSpecifico);
      } else {
        // Writing 1800 to the model does not upset a second run: the value then passes the test
        // above and gives the same fill weight.
        p.PesoSpecifico = 1800;
        riempimento = 1800;
      }
      proprio = (p.Area * 7850 + static_cast<double>(p.Lx * p.Ly) * riempimento) * p.AltezzaCalcolata;
    } else {
      proprio = p.Area * p.AltezzaCalcolata * p.PesoSpecifico;
    }
    const float superficiale = p.Lunghezza * p.AltezzaCalcolata * p.CaricoGSuperficiale;
    cw.PesoProprio = CSng(proprio + superficiale);
    // A beam may weigh nothing, and this branch spares it a division by zero. Any other element of
    // zero weight goes on to Dividi.
    if (trave && cw.PesoProprio == 0) {
      cw.EccentricitaPesoProprio = 0;
      cw.TensionePesoProprio = 0;
    } else {
      // The surface load is the part of the weight that acts off the axis, at a distance given in
      // centimetres. With 9000 kg of wall and 1000 kg of surface load at 15 cm, the eccentricity
      // is 1000 x 0.15 / 10000 = 0.015 m.
      cw.EccentricitaPesoProprio = CSng(Dividi(superficiale * (p.EccentricitaSuperficiale / 100), cw.PesoProprio));
      // The division by 10000 turns kg/m² into kg/cm²: 10000 kg on 0.5 m² give 2 kg/cm².
      cw.TensionePesoProprio = CSng(Dividi(Dividi(cw.PesoProprio, p.Area), 10000));
    }
  }
}

namespace {

// Beams (strisce false) or strips and spandrels (true) of the floor give their loads to their piers.
void PassaCarichiAiMaschi(Calcolo& c, bool strisce) {
  // The piers' TraviStrisce fields accumulate and are not cleared here, so a second call for the
  // same floor would count the loads twice.
  Modello& m = c.sessione.modello;
  const int k = c.PianoCalcolo;
  const Piano& piano = m.Piani(k);
  for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
    const Parete& p = m.Pareti(w);
    const int16_t codice = p.CodiceTipologia;
    if (strisce ? codice != TipoStriscia && codice != TipoSottofinestra : codice != TipoTrave) continue;
    // A designation of a single letter names no pier. A plain "T" beam therefore passes nothing on
    // here.
    if (Rifila(p.Tipologia).size() <= 1) continue;
    int16_t i = 0, j = 0;
    LeggiSiglaSFT(m, w, i, j, strisce, false, k);
    if (i == 0) continue;
    const CalcoloParete& cw = c.ParetiCalcolo(w);
    const float l = NomeConX(p.Allineamento) ? p.Lx : p.Ly;
    // The element's own loads are added at this point, so its Sovrastante fields must not contain
    // them yet. After ArchiviaCarichiSovrastanti they would count twice.
    const float gb = CSng(static_cast<double>(cw.PesoProprio) + p.CaricoGConcentrato + p.CaricoGDistribuito * l);
    const float qb = CSng(static_cast<double>(p.CaricoQConcentrato) + p.CaricoQDistribuito * l);
    // The element's own variable load qb enters Q and Qc alike; the two differ in what came from
    // above and from the slabs.
    Carichi q{CSng(cw.CaricoGSovrastante + cw.CaricoGSolaiLato1 + cw.CaricoGSolaiLato2 + gb),
              CSng(cw.CaricoQSovrastante + cw.CaricoQSolaiLato1 + cw.CaricoQSolaiLato2 + qb),
              CSng(cw.CaricoQcSovrastante + cw.CaricoQcSolaiLato1 + cw.CaricoQcSolaiLato2 + qb)};
    if (strisce) {
      // Beams resting on a strip have left their loads in these fields, which is why
      // CalcolaCarichiTravi has to run first.
      q.G = SommaSingoli(q.G, cw.CaricoGTraviStrisce);
      q.Q = SommaSingoli(q.Q, cw.CaricoQTraviStrisce);
      q.Qc = SommaSingoli(q.Qc, cw.CaricoQcTraviStrisce);
    }
    // With G = 2000 and two piers each receives 1000; with one pier it receives all 2000. A zero j
    // stands for no second pier and is skipped in the loop.
    const float quota = j > 0 ? 0.5f : 1.0f;
    for (const int16_t maschio : {i, j}) {
      if (maschio == 0) continue;
      CalcoloParete& cm = c.ParetiCalcolo(maschio);
      cm.CaricoGTraviStrisce = SommaSingoli(cm.CaricoGTraviStrisce, q.G * quota);
      cm.CaricoQTraviStrisce = SommaSingoli(cm.CaricoQTraviStrisce, q.Q * quota);
      cm.CaricoQcTraviStrisce = SommaSingoli(cm.CaricoQcTraviStrisce, q.Qc * quota);
    }
  }
}

}  // namespace

void CalcolaCarichiTravi(Calcolo& c) { PassaCarichiAiMaschi(c, false); }

void CalcolaCarichiStrisce(Calcolo& c) { PassaCarichiAiMaschi(c, true); }

// Changes the records as well as writing them: afterwards the Sovrastante loads include the wall's
// own. It must run once per floor, since a second call would add those loads again.
void ArchiviaCarichiSovrastanti(Calcolo& c) {
  Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const int k = c.PianoCalcolo;
  const Piano& piano = m.Piani(k);
  ScrittoreGruppo g(s, "12", k);
  for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
    const Parete& p = m.Pareti(w);
    CalcoloParete& cw = c.ParetiCalcolo(w);
    const float b = LunghezzaCaricata(p, cw);
    // The model gives these eccentricities in centimetres, while the moments below need metres.
    const double eConc = p.EccentricitaConcentrato / 100;
    const double eDistr = p.EccentricitaDistribuito / 100;
    const float gt = CSng(static_cast<double>(cw.CaricoGSovrastante) + p.CaricoGConcentrato + p.CaricoGDistribuito * b);
    const float qw = CSng(static_cast<double>(p.CaricoQConcentrato) + p.CaricoQDistribuito * b);
    const float qt = SommaSingoli(cw.CaricoQSovrastante, qw);
    const float qct = SommaSingoli(cw.CaricoQcSovrastante, qw);
    // The resultant of the load from above and the wall's own loads, each at its eccentricity.
    const auto applicata = [&](float sovrastante, float eSovrastante, int32_t concentrato, int16_t distribuito,
                               float totale) -> float {
      // Without a positive total there is no resultant, so the eccentricity is 0 and the division
      // is avoided.
      if (!(totale > 0)) return 0;
      // Sum of load times eccentricity over the total. For 3000 kg at 0.02 m, 1000 kg at 0.10 m
      // and 200 kg/m over 5 m at 0, it is (60 + 100) / 5000 = 0.032 m.
      return CSng((static_cast<double>(sovrastante) * eSovrastante + concentrato * eConc +
                   static_cast<double>(distribuito * b) * eDistr) /
                  totale);
    };
    cw.EccentricitaGApplicata =
        applicata(cw.CaricoGSovrastante, cw.EccentricitaGSovrastante, p.CaricoGConcentrato, p.CaricoGDistribuito, gt);
    cw.EccentricitaQApplicata =
        applicata(cw.CaricoQSovrastante, cw.EccentricitaQSovrastante, p.CaricoQConcentrato, p.CaricoQDistribuito, qt);
    cw.EccentricitaQcApplicata = applicata(cw.CaricoQcSovrastante, cw.EccentricitaQcSovrastante, p.CaricoQConcentrato,
                                           p.CaricoQDistribuito, qct);
    // The row holds the loads from above both before and after the wall's own are added, so it
    // must be written before the fields are overwritten below. Eccentricities go out in
    // centimetres but stay in metres in the record.
    g.Intero(w)
        .Singolo(cw.CaricoGSovrastante)
        .Singolo(cw.CaricoQSovrastante)
        .Singolo(cw.CaricoQcSovrastante)
        .Singolo(cw.EccentricitaGSovrastante * 100)
        .Singolo(cw.EccentricitaQSovrastante * 100)
        .Singolo(cw.EccentricitaQcSovrastante * 100)
        .Singolo(gt)
        .Singolo(qt)
        .Singolo(qct)
        .Singolo(cw.EccentricitaGApplicata * 100)
        .Singolo(cw.EccentricitaQApplicata * 100)
        .Singolo(cw.EccentricitaQcApplicata * 100)
        .FineRiga();
    // From here on these fields hold the totals that the mean stresses and the walls of the floor
    // below build on.
    cw.CaricoGSovrastante = gt;
    cw.CaricoQSovrastante = qt;
    cw.CaricoQcSovrastante = qct;
  }
  g.Chiudi();
}

// Also alters the slab loads of plain beams, so it needs the self weights first and must not be
// repeated on the same records.
void ArchiviaCarichiSolai(Calcolo& c) {
  Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const int k = c.PianoCalcolo;
  const Piano& piano = m.Piani(k);
  ScrittoreGruppo g(s, "11", k);
  for (int sl = piano.PrimoSolaio; sl <= piano.UltimoSolaio; ++sl) {
    const CalcoloSolaio& cs = c.SolaiCalcolo(sl);
    g.Intero(sl).Singolo(cs.Area).Singolo(cs.CaricoG).Singolo(cs.CaricoQ).Singolo(cs.Perimetro).FineRiga();
  }
  if (k > 0) {
    for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
      CalcoloParete& cw = c.ParetiCalcolo(w);
      // A plain beam carries slabs that also rest on the walls beside it: half its weight comes off.
      if (Rifila(m.Pareti(w).Tipologia) == "T") {
        const float meta = cw.PesoProprio / 2;
        // Each loaded side gives up half the weight, and an unloaded side stays at 0. A beam of
        // 600 kg with 2000 kg on side 1 and nothing on side 2 ends with 1700 and 0.
        if (cw.CaricoGSolaiLato1 > 0) cw.CaricoGSolaiLato1 = SommaSingoli(cw.CaricoGSolaiLato1, -meta);
        if (cw.CaricoGSolaiLato2 > 0) cw.CaricoGSolaiLato2 = SommaSingoli(cw.CaricoGSolaiLato2, -meta);
      }
      g.Intero(w)
          .Singolo(cw.CaricoGSolaiLato1)
          .Singolo(cw.CaricoQSolaiLato1)
          .Singolo(cw.CaricoQcSolaiLato1)
          .Singolo(cw.CaricoSQSolaiLato1)
          .Singolo(cw.CaricoSQcSolaiLato1)
          .Singolo(cw.CaricoGSolaiLato2)
          .Singolo(cw.CaricoQSolaiLato2)
          .Singolo(cw.CaricoQcSolaiLato2)
          .Singolo(cw.CaricoSQSolaiLato2)
          .Singolo(cw.CaricoSQcSolaiLato2)
          .Singolo(cw.SpintaGSolaiLato1)
          .Singolo(cw.SpintaQSolaiLato1)
          .Singolo(cw.SpintaQcSolaiLato1)
          .Singolo(cw.SpintaGSolaiLato2)
          .Singolo(cw.SpintaQSolaiLato2)
          .Singolo(cw.SpintaQcSolaiLato2)
          .Singolo(cw.QuotaSpinta)
          .Singolo(cw.CaricoGTraviStrisce)
          .Singolo(cw.CaricoQTraviStrisce)
          .Singolo(cw.CaricoQcTraviStrisce)
          .Singolo(cw.PesoProprio)
          .Singolo(cw.EccentricitaPesoProprio * 100)
          .FineRiga();
    }
  } else {
    for (int f = 1; f <= m.NumFondazioni(); ++f) {
      const CalcoloFondazione& cf = c.FondazioniCalcolo(f);
      g.Intero(f)
          .Singolo(cf.CaricoGSolaiLato1)
          .Singolo(cf.CaricoQSolaiLato1)
          .Singolo(cf.CaricoQcSolaiLato1)
          .Singolo(cf.CaricoSQSolaiLato1)
          .Singolo(cf.CaricoSQcSolaiLato1)
          .Singolo(cf.CaricoGSolaiLato2)
          .Singolo(cf.CaricoQSolaiLato2)
          .Singolo(cf.CaricoQcSolaiLato2)
          .Singolo(cf.CaricoSQSolaiLato2)
          .Singolo(cf.CaricoSQcSolaiLato2)
          .Singolo(cf.PesoProprio)
          .FineRiga();
    }
  }
  g.Chiudi();
}

void CalcolaTensioniMedie(Calcolo& c) {
  Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const int k = c.PianoCalcolo;
  const Piano& piano = m.Piani(k);
  // For an existing building Sigma0 and the strength are in t/m², and dividing by 10 gives kg/cm²:
  // 25 t/m² become 2.5.
  const int16_t d = m.Edificio.Nuovo ? 1 : 10;
  // Where along the height the normal stress is taken: top, mid-height or base.
  const float a = s.OpzioniCalcolo(kOpzioneSezioneSommita)    ? 0.0f
                  : s.OpzioniCalcolo(kOpzioneSezioneMezzeria) ? 0.5f
                                                              : 1.0f;
  ScrittoreGruppo g(s, "15", k);
  for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
    const Parete& p = m.Pareti(w);
    CalcoloParete& cw = c.ParetiCalcolo(w);
    g.Intero(w);
    const int16_t codice = p.CodiceTipologia;
    if (codice == TipoStriscia || codice == TipoTrave || codice == TipoSottofinestra || p.Area == 0) {
      // Sixteen zeros match the sixteen values of a full row, so every row of the group has the
      // same width. Leaving here also avoids dividing by a zero area.
      for (int z = 0; z < 16; ++z) g.Singolo(0);
      g.FineRiga();
      continue;
    }
    // In cm², so that kg divided by it gives kg/cm².
    const double area = p.Area * 10000;
    const float sGs = CSng(cw.CaricoGSovrastante / area);
    const float sQs = CSng(cw.CaricoQSovrastante / area);
    const float sQcs = CSng(cw.CaricoQcSovrastante / area);
    const float sG = CSng((cw.CaricoGSolaiLato1 + cw.CaricoGSolaiLato2 + cw.CaricoGTraviStrisce) / area);
    const float sQ = CSng((cw.CaricoQSolaiLato1 + cw.CaricoQSolaiLato2 + cw.CaricoQTraviStrisce) / area);
    const float sQc = CSng((cw.CaricoQcSolaiLato1 + cw.CaricoQcSolaiLato2 + cw.CaricoQcTraviStrisce) / area);
    // Both sums share the permanent part; s1 takes the Q loads and s2 the Qc loads.
    const float s1 = CSng(sGs + sQs + sG + sQ + cw.TensionePesoProprio);
    const float s2 = CSng(sGs + sQcs + sG + sQc + cw.TensionePesoProprio);
    const float sigma0 = p.Sigma0 / d;
    // A positive Sigma0 replaces the stress computed from the loads and counts as wholly
    // permanent. The computed s1 and s2 are still written to the row.
    if (p.Sigma0 > 0) {
      cw.TensioneMedia = cw.TensioneMediaCombinata = cw.TensionePermanente = sigma0;
      cw.TensioneVariabile = 0;
    } else {
      cw.TensioneMedia = s1;
      cw.TensioneMediaCombinata = s2;
      cw.TensionePermanente = CSng(sGs + sG + cw.TensionePesoProprio);
      cw.TensioneVariabile = CSng(sQs + sQ);
    }
    // Spv is added after TensioneMedia is set, so SforzoNormale includes it and
    // SforzoNormaleCarichi does not.
    const float t1 = SommaSingoli(cw.TensioneMedia, p.Spv);
    const float t2 = SommaSingoli(cw.TensioneMediaCombinata, p.Spv);
    if (p.Sigma0 != 0) {
      cw.TensioneMassima = cw.TensioneMinima = t2;
    } else {
      const float permanenti = sGs + sG + a * cw.TensionePesoProprio;
      // The maximum raises permanent loads, Spv and variable loads by their factors; the minimum
      // leaves the variable loads out. With permanent 4, Spv 1 and variable 2, the maximum is 5.6
      // + 1.2 + 3.0 = 9.8 and the minimum 4.0 + 0.9 = 4.9.
      cw.TensioneMassima = CSng(1.4 * permanenti + 1.2 * p.Spv + 1.5 * (sQcs + sQc));
      cw.TensioneMinima = CSng(1.0 * permanenti + 0.9 * p.Spv);
    }
    cw.SforzoNormale = CSng(t1 * area);
    cw.SforzoNormaleCombinato = CSng(t2 * area);
    cw.SforzoNormaleCarichi = CSng(cw.TensioneMedia * area);
    if (ElementoMuratura(codice)) {
      // The admissible mean stress: σ,k / n, with σ,k of an existing building in t/m².
      const float limite = QuozienteSingoli(
          QuozienteSingoli(p.ResistenzaCompressione, s.ParametriCalcolo(kParametroDivisoreTensione)), d);
      // The check uses t1, so it includes Spv and the Q loads, not the Qc ones. For an existing
      // building with strength 300 and divisor 5, the limit is 300 / 5 / 10 = 6 kg/cm².
      if (t1 > limite) SegnalaVerificaNonSoddisfatta(s, 1);
      // The coefficient is limit over stress, so a limit of 6 with t1 = 5 gives 1.2, and a value
      // below 1 means the check fails. A wall that is not compressed has no such ratio and is left
      // out.
      if (t1 > 0) AggiornaCoefficienteMinimo(s, 1, QuozienteSingoli(limite, t1));
    }
    g.Singolo(sGs)
        .Singolo(sQs)
        .Singolo(sQcs)
        .Singolo(sG)
        .Singolo(sQ)
        .Singolo(sQc)
        .Singolo(cw.TensionePesoProprio)
        .Singolo(s1)
        .Singolo(s2)
        .Singolo(sigma0)
        .Singolo(cw.TensioneMedia)
        .Singolo(cw.TensioneMediaCombinata)
        .Singolo(t1)
        .Singolo(t2)
        .Singolo(cw.SforzoNormale)
        .Singolo(cw.SforzoNormaleCombinato)
        .FineRiga();
  }
  g.Chiudi();
}

}  // namespace rasolt
