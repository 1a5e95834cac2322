/*
 * Spreads the loads of the founded walls over the foundations and works out the pressures under
 * them, treating direct and pile-cap foundations as one rigid section. CalcolaCarichiFondazioni
 * resets the shared SezioneFondazioni and leaves each foundation's wall loads with their points in
 * plan. VerificaFondazioni then finds the section, the mean and corner pressures, the resultant
 * and the kern, tests the governing pressure and writes group 17. It moves the load points in
 * place, so the loads must be worked out anew before each check. InterpolaPressioneFondazione
 * reads the stored pressures and so works only after the check. A lone foundation takes its
 * section from its own model data instead of from cells.
 */
#include "analysis/statica/fondazioni_statiche.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/calcolo.h"
#include "analysis/comuni/tipi_elemento.h"
#include "analysis/posizione_relativa.h"
#include "analysis/statica/ripartizione_allineamento.h"
#include "analysis/verifiche.h"
#include "model/file_gruppi.h"
#include "model/geometria.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

constexpr int kVerificaFondazioni = 3;
// Metres. The cell count in Celle divides by a literal 20 cm, so the two must change together.
constexpr double kLatoCella = 0.20;
// Starting values for the searches of the extremes, in kg/cm²; they work as long as the pressures
// stay between them.
constexpr float kNessunMassimo = -9999;
constexpr float kNessunMinimo = 9999;

bool Diretta(int16_t codice) { return codice == FondazioneDiretta; }
bool SuPali(int16_t codice) { return codice == FondazioneSuPali; }

// The code each foundation is analysed with: a lone pile or ground beam counts as direct.
Vettore<int16_t> CodiciAnalisi(const Modello& m) {
  Vettore<int16_t> codici(m.NumFondazioni());
  for (int f = 1; f <= m.NumFondazioni(); ++f) codici(f) = m.Fondazioni(f).CodiceTipologia;
  // Changes only this copy, not the model. Without it the lone element would have a direct area of
  // 0 and a direct pressure of 0, and check 3 could not fail.
  if (m.NumFondazioni() == 1 && (codici(1) == FondazionePalo || codici(1) == FondazioneCordolo))
    codici(1) = FondazioneDiretta;
  return codici;
}

// A point of the foundation's local rectangle in plan: turned by its angle, moved to its centre.
Punto InPianta(const Fondazione& fo, double x, double y) {
  // Positive angles turn counterclockwise: at 90° the local point (2, 0) lands 2 m above the
  // centre, at (Xg, Yg + 2).
  const double a = ConvertiInRadianti(fo.Angolo);
  const double co = std::cos(a), se = std::sin(a);
  return {CSng(fo.Xg + x * co - y * se), CSng(fo.Yg + x * se + y * co)};
}

// The corners go round clockwise in the local axes. PressioniVertici keeps the same order, so
// position j means the same corner in both.
Vettore<Punto> Angoli(const Fondazione& fo) {
  const double x = fo.Lx / 2.0, y = fo.Ly / 2.0;
  return Vettore<Punto>::Di({InPianta(fo, -x, -y), InPianta(fo, -x, y), InPianta(fo, x, y), InPianta(fo, x, -y)});
}

// A 20 × 20 cm cell of the rigid section: its centre in plan and its sides along the
// foundation's own axes.
struct Cella {
  // `w` runs along the local x and `v` along the local y, both in metres; `angolo` is in radians
  // and is the same for all cells of a foundation.
  Punto centro;
  double w, v;
  double angolo;
};

std::vector<Cella> Celle(const Fondazione& fo) {
  std::vector<Cella> celle;
  const float nx = fo.Lx * 100 / 20;
  const float ny = fo.Ly * 100 / 20;
  // Rounds up, so a remainder gets its own cell: Lx = 1.10 m gives 5.5 and therefore 6 cells, five
  // of 0.20 m and one of 0.10 m.
  const int mx = static_cast<int>(-Int(-nx));
  const int my = static_cast<int>(-Int(-ny));
  const double angolo = ConvertiInRadianti(fo.Angolo);
  for (int i = 1; i <= mx; ++i)
    for (int j = 1; j <= my; ++j) {
      const double x0 = -fo.Lx / 2.0 + kLatoCella * (i - 1);
      const double y0 = -fo.Ly / 2.0 + kLatoCella * (j - 1);
      // Cuts the last cell at the foundation's edge; otherwise the section would come out larger
      // than Lx · Ly.
      const double x1 = std::min(x0 + kLatoCella, fo.Lx / 2.0);
      const double y1 = std::min(y0 + kLatoCella, fo.Ly / 2.0);
      celle.push_back({InPianta(fo, (x0 + x1) / 2, (y0 + y1) / 2), x1 - x0, y1 - y0, angolo});
    }
  return celle;
}

Punto Relativo(const Punto& p, const Punto& origine) { return {p.X - origine.X, p.Y - origine.Y}; }

// The principal inertias and the angle of the largest one from the centroidal Ixx, Iyy, Ixy.
void AssiPrincipali(double ixx, double iyy, double ixy, DatiSezioneFondazioni& z) {
  // A product of inertia below a ten-thousandth of Ixx is treated as rounding noise, so that it
  // does not tilt the axes of a symmetric plan.
  if (std::fabs(Dividi(ixy, ixx)) < 0.0001) ixy = 0;
  const bool uguali = std::fabs(Dividi(ixx, iyy) - 1) < 0.0001;
  double angolo = 0, imax = ixx, imin = iyy;
  // General case by Mohr's circle. With Ixx = 6, Iyy = 2 and Ixy = -1.5 the mean is 4 and the
  // radius 2.5, giving 6.5 and 1.5 at about 18.4°.
  if (ixy != 0 && !uguali) {
    angolo = std::atan(Dividi(-2 * ixy, ixx - iyy)) / 2;
    const double media = (ixx + iyy) / 2;
    const double raggio = std::sqrt((ixx - iyy) * (ixx - iyy) + 4 * ixy * ixy) / 2;
    imax = media + raggio;
    imin = media - raggio;
    // With Ixx smaller than Iyy the arctangent gives the axis of the smaller inertia. A quarter
    // turn moves to the other axis, its sign chosen to keep the angle within ±90°.
    if (ixx < iyy) angolo += angolo < 0 ? PiGreco / 2 : -PiGreco / 2;
  } else if (ixy != 0) {
    // Equal inertias would put a zero under the arctangent's fraction; the principal axes then lie
    // at 45°. Ixx = Iyy = 4 with Ixy = 1 gives 5 and 3 at -45°.
    angolo = -(ixy > 0 ? 1 : -1) * PiGreco / 4;
    imax = ixx + std::fabs(ixy);
    imin = iyy - std::fabs(ixy);
  } else if (ixx < iyy && !uguali) {
    // The axes are already principal but in the wrong order. Turning and swapping keeps the rule
    // the pressure formula and the kern rely on: the largest inertia goes with y'.
    angolo = PiGreco / 2;
    std::swap(imax, imin);
  }
  // An exact 0 leaves edges that are parallel to the axes exactly parallel after the rotation,
  // which the equality tests in Nocciolo depend on.
  if (std::fabs(angolo) < 0.00001) angolo = 0;
  z.AngoloPrincipaleFondazioni = angolo;
  z.InerziaMassimaFondazioni = imax;
  z.InerziaMinimaFondazioni = imin;
}

// The rigid section of several foundations: area, centroid and principal inertias of the cells of
// the direct and pile-cap foundations.
void SezioneRigida(const Modello& m, DatiSezioneFondazioni& z) {
  // Two passes are needed: the first sums areas and first moments to find the centroid, the second
  // takes the inertias about it. The cells are kept in between so they are cut only once.
  std::vector<Cella> celle;
  double area = 0, dirette = 0, sx = 0, sy = 0;
  for (int f = 1; f <= m.NumFondazioni(); ++f) {
    if (!FondazioneDiSezione(z.Codici(f))) continue;
    for (const Cella& cella : Celle(m.Fondazioni(f))) {
      const double a = cella.w * cella.v;
      area += a;
      // Pile caps stiffen the section and count in its area, but not in the area that bears
      // directly on the soil.
      if (Diretta(z.Codici(f))) dirette += a;
      sx += a * cella.centro.X;
      sy += a * cella.centro.Y;
      celle.push_back(cella);
    }
  }
  z.AreaFondazioni = area;
  z.AreaFondazioniDirette = dirette;
  z.BaricentroFondazioni = {CSng(Dividi(sx, area)), CSng(Dividi(sy, area))};
  double ixx = 0, iyy = 0, ixy = 0;
  for (const Cella& cella : celle) {
    const double x = cella.centro.X - z.BaricentroFondazioni.X;
    const double y = cella.centro.Y - z.BaricentroFondazioni.Y;
    const double a = cella.w * cella.v;
    // The cell's inertias about its own axes, i1 about the one along `w` and i2 about the one
    // along `v`.
    const double i1 = cella.w * cella.v * cella.v * cella.v / 12;
    const double i2 = cella.v * cella.w * cella.w * cella.w / 12;
    const double d = (i1 - i2) / 2, media = (i1 + i2) / 2;
    // Each sum adds the cell's own inertia turned to the plan axes and the transport term a·x·y,
    // a·x² or a·y². At 90° the cosine of the double angle is -1, so Ixx takes i2 and Iyy takes i1.
    // For square cells d is 0 and only the transport term is left in Ixy.
    ixy += d * std::sin(2 * cella.angolo) + a * x * y;
    iyy += media - d * std::cos(2 * cella.angolo) + a * x * x;
    ixx += media + d * std::cos(2 * cella.angolo) + a * y * y;
  }
  AssiPrincipali(ixx, iyy, ixy, z);
}

// The loads a foundation carries itself: own weight, slabs at the foundation level, distributed.
float CarichiPropri(const CalcoloFondazione& cf) {
  return cf.PesoProprio + cf.CaricoGSolaiLato1 + cf.CaricoGSolaiLato2 + cf.CaricoQSolaiLato1 + cf.CaricoQSolaiLato2 +
         cf.CaricoGDistribuitoTotale + cf.CaricoQDistribuitoTotale;
}

// Foundations with the same label and code under option 30 share one mean pressure.
void PressioniUniformiPerSigla(const Modello& m, Calcolo& c) {
  const int n = m.NumFondazioni();
  std::vector<bool> raggruppata(static_cast<std::size_t>(n) + 1, false);
  for (int f = 1; f <= n; ++f) {
    const Fondazione& fo = m.Fondazioni(f);
    // A foundation without a label never joins a group, and one already grouped does not start
    // another.
    if (raggruppata[f] || fo.Sigla.empty()) continue;
    std::vector<int> gruppo{f};
    for (int g = f + 1; g <= n; ++g)
      if (!raggruppata[g] && m.Fondazioni(g).Sigla == fo.Sigla &&
          c.SezioneFondazioni.Codici(g) == c.SezioneFondazioni.Codici(f))
        gruppo.push_back(g);
    double carico = 0, area = 0;
    for (const int g : gruppo) {
      const CalcoloFondazione& cf = c.FondazioniCalcolo(g);
      // CaricoProprio must already be set for every foundation, so this runs after the loop that
      // computes it.
      carico += static_cast<double>(cf.CaricoGPareti) + cf.CaricoQPareti + cf.CaricoProprio;
      area += m.Fondazioni(g).Area;
    }
    if (!(area > 0)) continue;
    // From kg and m² to kg/cm². Two foundations of 1 m² carrying 30000 and 10000 kg both get 40000
    // / 2 / 10000 = 2, instead of 3 and 1.
    const float pressione = CSng(carico / area / 10000);
    for (const int g : gruppo) {
      // Replaces only the overall mean; the parts due to the walls and to the own loads stay those
      // of the single foundation.
      c.FondazioniCalcolo(g).PressioneMedia = pressione;
      raggruppata[g] = true;
    }
  }
}

// The kern of the section: for each edge of the convex hull of the pressure points (taken in cm,
// in the principal axes), the antipole of the edge's line about the central ellipse of inertia;
// starting from the hull's second edge, ending with its first. In plan, metres.
std::vector<Punto> Nocciolo(const std::vector<Punto>& punti, const DatiSezioneFondazioni& z) {
  // The points must be relative to the section's centroid, still along the plan axes; the result
  // is moved back to plan coordinates.
  const int n = static_cast<int>(punti.size());
  Vettore0<Punto> cm(n);
  for (int i = 1; i <= n; ++i) cm(i) = {CSng(punti[i - 1].X * 100.0), CSng(punti[i - 1].Y * 100.0)};
  // Position 0 repeats the last point, closing the polygon for the hull routine.
  cm(0) = n > 0 ? cm(n) : Punto{};
  Vettore0<Punto> inviluppo;
  const int h = CalcolaInviluppoConvesso(n, cm, inviluppo);
  const double angolo = z.AngoloPrincipaleFondazioni;
  for (Punto& p : inviluppo) RuotaCoordinate(p, angolo);
  const double area = z.AreaFondazioni * 10000;
  // Squared radii of gyration in cm²: 1e8 turns m⁴ into cm⁴ and 10000 turns m² into cm².
  const double r2max = Dividi(z.InerziaMassimaFondazioni * 1e8, area);
  const double r2min = Dividi(z.InerziaMinimaFondazioni * 1e8, area);
  std::vector<Punto> vertici;
  // Hull edge i joins points i - 1 and i (point 0 is point h): edges 2..h, then edge 1.
  for (int i = 1; i <= h; ++i) {
    const Punto& a = inviluppo(i);
    const Punto& b = inviluppo(i % h + 1);
    double x, y;
    // Edge parallel to x'. For a rectangle 400 cm deep along y', r² is 400² / 12 = 13333 and the
    // edge at Y = 200 gives y = -66.7 cm: the familiar sixth of the depth, on the side opposite
    // the edge.
    if (a.Y == b.Y) {
      x = 0;
      y = -Dividi(r2max, a.Y);
    } else if (a.X == b.X) {
      x = -Dividi(r2min, a.X);
      y = 0;
    } else {
      // Sloping edge: q is where its line cuts the y' axis and p where it cuts x'. Each coordinate
      // of the antipole is minus the squared radius over the matching intercept. The two cases
      // above are kept apart because one intercept would be infinite.
      const double pendenza = (static_cast<double>(b.Y) - a.Y) / (static_cast<double>(b.X) - a.X);
      const double q = a.Y - pendenza * a.X;
      const double p = Dividi(-q, pendenza);
      x = -Dividi(r2min, p);
      y = -Dividi(r2max, q);
    }
    Punto v{CSng(x / 100), CSng(y / 100)};
    // Undoes the rotation into the principal axes before the centroid is added back.
    RuotaCoordinate(v, -angolo);
    vertici.push_back({v.X + z.BaricentroFondazioni.X, v.Y + z.BaricentroFondazioni.Y});
  }
  return vertici;
}

// Runs at the end of the check, when the section, the pressures and the kern are final. The order
// and number of fields in each row are the file's format, so none can be moved alone.
void ScriviGruppo17(Calcolo& c, const std::vector<Punto>& nocciolo) {
  const Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const DatiSezioneFondazioni& z = c.SezioneFondazioni;
  ScrittoreGruppo g(s, "17", -1);
  const Punto& r = c.Traslazione.Riferimento;
  g.Intero(z.Schema)
      .Singolo(z.AreaPareteFondate)
      .Singolo(z.AreaFondazioni)
      .Singolo(z.AreaFondazioniDirette)
      .Singolo(CoordinataModello(z.BaricentroFondazioni.X, r.X))
      .Singolo(CoordinataModello(z.BaricentroFondazioni.Y, r.Y))
      .Singolo(z.InerziaMassimaFondazioni)
      .Singolo(z.InerziaMinimaFondazioni)
      .Singolo(ConvertiInGradi(z.AngoloPrincipaleFondazioni))
      .Singolo(CoordinataModello(z.PuntoRisultanteFondazioni.X, r.X))
      .Singolo(CoordinataModello(z.PuntoRisultanteFondazioni.Y, r.Y))
      .Singolo(z.PressioneMediaMassima)
      .Singolo(z.PressioneMediaMinima)
      .Singolo(z.PressioneMassimaVertici)
      .Singolo(z.PressioneMinimaVertici)
      .Singolo(z.PressioneMediaMassimaDirette)
      .Singolo(z.PressioneMediaMinimaDirette)
      .Singolo(z.PressioneMassimaVerticiDirette)
      .Singolo(z.PressioneMinimaVerticiDirette)
      .FineRiga();
  const bool singola = m.NumFondazioni() == 1;
  for (int f = 1; f <= m.NumFondazioni(); ++f) {
    const CalcoloFondazione& cf = c.FondazioniCalcolo(f);
    const double pareti = static_cast<double>(cf.CaricoGPareti) + cf.CaricoQPareti;
    // The wall-load points go out as they stand, relative to the centroid, while the corners, the
    // centroid and the kern pass through CoordinataModello.
    g.Intero(f)
        .Singolo(pareti)
        .Singolo(cf.CaricoGPareti)
        .Singolo(cf.CaricoQPareti)
        .Singolo(cf.XCaricoGPareti)
        .Singolo(cf.YCaricoGPareti)
        .Singolo(cf.XCaricoQPareti)
        .Singolo(cf.YCaricoQPareti)
        .Singolo(cf.CaricoGSolaiLato1)
        .Singolo(cf.CaricoGSolaiLato2)
        .Singolo(cf.CaricoGDistribuitoTotale)
        .Singolo(cf.CaricoQSolaiLato1)
        .Singolo(cf.CaricoQSolaiLato2)
        .Singolo(cf.CaricoQDistribuitoTotale)
        .Singolo(cf.PesoProprio)
        .Singolo(cf.CaricoProprio + pareti)
        .FineRiga();
    for (int j = 1; j <= cf.VerticiVerifica.Conteggio(); ++j)
      g.Singolo(CoordinataModello(cf.VerticiVerifica(j).X, r.X))
          .Singolo(CoordinataModello(cf.VerticiVerifica(j).Y, r.Y))
          .Singolo(cf.PressioniVertici(j))
          .FineRiga();
    g.Singolo(cf.PressioneMediaPareti)
        .Singolo(cf.PressioneMediaPropria)
        .Singolo(cf.PressioneMedia)
        .Singolo(cf.PressioneMassima)
        .FineRiga();
    // Total load in kg. A lone foundation adds up its loads; with several, the rigid section
    // shares loads among them, so the total is the interpolated pressure times the area. The base
    // argument 3 has no effect on static pressures.
    const double totale = singola ? cf.CaricoProprio + pareti
                                  : InterpolaPressioneFondazione(c, static_cast<int16_t>(f), kPressioneStatica, 3) *
                                        m.Fondazioni(f).Area * 10000;
    g.Singolo(totale).FineRiga();
    if (singola) break;
  }
  g.Riga("VERTICI NOCCIOLO");
  g.Intero(static_cast<int>(nocciolo.size())).FineRiga();
  for (const Punto& p : nocciolo) g.Singolo(CoordinataModello(p.X, r.X)).Singolo(CoordinataModello(p.Y, r.Y)).FineRiga();
  g.Chiudi();
}

}  // namespace

void CalcolaCarichiFondazioni(Calcolo& c) {
  const Modello& m = c.sessione.modello;
  DatiSezioneFondazioni& z = c.SezioneFondazioni;
  // Clears everything an earlier check left, including the pile-cap totals that are accumulated at
  // the end of this method. The codes are set next because the sharing below filters on them.
  z = DatiSezioneFondazioni{};
  z.Codici = CodiciAnalisi(m);
  const int nf = m.NumFondazioni();
  struct PuntoCarico {
    // One wall's share on a foundation: its permanent and variable load in kg and the point where
    // they act.
    double g, q;
    Punto punto;
  };
  std::vector<std::vector<PuntoCarico>> punti(static_cast<std::size_t>(nf) + 1);
  for (int f = 1; f <= nf; ++f) {
    CalcoloFondazione& cf = c.FondazioniCalcolo(f);
    // The shares are added one by one, so the totals must start from 0.
    cf.CaricoGPareti = cf.CaricoQPareti = 0;
    cf.XCaricoGPareti = cf.YCaricoGPareti = cf.XCaricoQPareti = cf.YCaricoQPareti = 0;
  }
  // The wall's load is scaled by both factors of the share: 10000 kg with 0.6 and 0.5 adds 3000
  // kg. The points are kept apart by foundation because the load centres can be averaged only when
  // all walls are in.
  const auto aggiungi = [&](const QuotaAppoggio& quota, double g, double q) {
    const double parteG = g * quota.frazione * quota.parte;
    const double parteQ = q * quota.frazione * quota.parte;
    CalcoloFondazione& cf = c.FondazioniCalcolo(quota.indice);
    cf.CaricoGPareti = CSng(cf.CaricoGPareti + parteG);
    cf.CaricoQPareti = CSng(cf.CaricoQPareti + parteQ);
    punti[quota.indice].push_back({parteG, parteQ, quota.punto});
  };

  for (int k = 1; k <= m.NumPiani(); ++k) {
    const Piano& piano = m.Piani(k);
    for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
      const Parete& p = m.Pareti(w);
      if (!ElementoVerticale(p.CodiceTipologia) || !p.ConFondazione) continue;
      const CalcoloParete& cw = c.ParetiCalcolo(w);
      // Stress in kg/cm² times area in m² times 10000 gives kg: 2 kg/cm² on 0.9 m² is 18000 kg.
      // The wall stresses must therefore have been worked out before this method runs.
      const double g = cw.TensionePermanente * p.Area * 10000;
      const double q = cw.TensioneVariabile * p.Area * 10000;
      const bool y = NomeConY(p.Allineamento);
      // On a Y alignment the extra 90° and the use of Ly bring the wall's length onto the turned x
      // axis, so the code below handles both directions alike.
      const double angolo = ConvertiInRadianti(p.Angolo + (y ? 90 : 0));
      const float lunghezza = y ? p.Ly : p.Lx;
      Punto centro{p.Xg, p.Yg};
      // From here X is the position along the alignment and Y the offset across it.
      RuotaCoordinate(centro, angolo);
      std::vector<AppoggioAllineato> allineate;
      std::vector<AppoggioDistante> tutte;
      for (int f = 1; f <= nf; ++f) {
        if (!FondazioneDiSezione(z.Codici(f))) continue;
        const Fondazione& fo = m.Fondazioni(f);
        // Every foundation of the rigid section goes into this list, whatever its alignment, so it
        // can serve as the fallback.
        tutte.push_back({f, {fo.Xg, fo.Yg}, fo.Area});
        if (fo.Allineamento != p.Allineamento) continue;
        Punto cf{fo.Xg, fo.Yg};
        RuotaCoordinate(cf, ConvertiInRadianti(fo.Angolo + (y ? 90 : 0)));
        const float lf = y ? fo.Ly : fo.Lx;
        // The stretch the foundation covers along its alignment, start and end, to be compared
        // with the wall's own stretch.
        allineate.push_back({f, cf.X - lf / 2, cf.X + lf / 2, cf, fo.Area});
      }
      // A wall loads the foundations of its own alignment; only when there are none is its load
      // shared by distance among all those of the section.
      const std::vector<QuotaAppoggio> quote =
          allineate.empty()
              ? RipartisciPerDistanza({p.Xg, p.Yg}, tutte)
              : RipartisciLungoAllineamento(centro.X - lunghezza / 2, centro.X + lunghezza / 2, centro.Y, angolo,
                                            allineate);
      for (const QuotaAppoggio& quota : quote) aggiungi(quota, g, q);
    }
  }

  for (int f = 1; f <= nf; ++f) {
    CalcoloFondazione& cf = c.FondazioniCalcolo(f);
    // Centre of one load type, weighted by the loads: 3000 kg at X = 1 and 1000 kg at X = 5 give X
    // = 2. The member pointer lets the same code serve G and Q.
    const auto media = [&](double PuntoCarico::*parte, float& x, float& y) {
      double somma = 0, sx = 0, sy = 0;
      bool presente = false;
      for (const PuntoCarico& pc : punti[f]) {
        presente = presente || pc.*parte > 0;
        somma += pc.*parte;
        sx += pc.*parte * pc.punto.X;
        sy += pc.*parte * pc.punto.Y;
      }
      // Without a positive load there is no centre to compute; the point keeps the 0, 0 set at the
      // start and the division is avoided.
      if (!presente) return;
      x = CSng(Dividi(sx, somma));
      y = CSng(Dividi(sy, somma));
    };
    media(&PuntoCarico::g, cf.XCaricoGPareti, cf.YCaricoGPareti);
    media(&PuntoCarico::q, cf.XCaricoQPareti, cf.YCaricoQPareti);
    // Kept apart so that the check can take the load going to piles away from the load on the
    // direct foundations.
    if (SuPali(z.Codici(f))) {
      z.CaricoGSuPali += cf.CaricoGPareti;
      z.CaricoQSuPali += cf.CaricoQPareti;
    }
  }
}

void VerificaFondazioni(Calcolo& c) {
  Sessione& s = c.sessione;
  const Modello& m = s.modello;
  DatiSezioneFondazioni& z = c.SezioneFondazioni;
  if (z.Codici.Conteggio() != m.NumFondazioni()) z.Codici = CodiciAnalisi(m);
  const int nf = m.NumFondazioni();
  const bool singola = nf == 1;
  const float w = c.PianiCalcolo(0).PesoCumulato;
  // Stops before any result is written, because the resultant is later divided by this weight.
  if (w == 0) throw ErroreRunTime(ErrDivisioneZero, "carico nullo sul piano di fondazione");

  // 1. The founded walls and the load that reaches the direct foundations.
  z.AreaPareteFondate = 0;
  for (const Parete& p : m.Pareti)
    if (p.ConFondazione) z.AreaPareteFondate += p.Area;
  // First the walls' load on pile caps is taken off, then, in the loop below, the caps' own loads:
  // 100000 kg in all, with 30000 from walls and 5000 of their own, leaves 65000.
  z.CaricoFondazioniDirette = w - z.CaricoGSuPali - z.CaricoQSuPali;

  // 2. The section and the pressure points, in plan.
  z.Baricentri.Ridimensiona(nf);
  // Stored with the section because the interpolation measures its distances from these centres.
  for (int f = 1; f <= nf; ++f) z.Baricentri(f) = {m.Fondazioni(f).Xg, m.Fondazioni(f).Yg};
  if (singola) {
    const Fondazione& fo = m.Fondazioni(1);
    z.AreaFondazioni = fo.Area;
    z.AreaFondazioniDirette = Diretta(z.Codici(1)) ? fo.Area : 0;
    z.BaricentroFondazioni = {fo.Xg, fo.Yg};
    z.AngoloPrincipaleFondazioni = fo.AngoloPrincipale;
    z.InerziaMassimaFondazioni = fo.InerziaMassima;
    z.InerziaMinimaFondazioni = fo.InerziaMinima;
    // A lone foundation is checked at the vertices of its real outline, not at the corners of the
    // Lx by Ly rectangle.
    Vettore<Punto> vertici(fo.NumVertici);
    for (int j = 1; j <= fo.NumVertici; ++j) vertici(j) = fo.Vertici(j);
    c.FondazioniCalcolo(1).VerticiVerifica = vertici;
  } else {
    SezioneRigida(m, z);
    // Piles and ground beams get corners too: they are outside the section but still need points
    // to hold their pressures.
    for (int f = 1; f <= nf; ++f) c.FondazioniCalcolo(f).VerticiVerifica = Angoli(m.Fondazioni(f));
  }
  const Punto g0 = z.BaricentroFondazioni;

  // 3.-4. The wall-load points relative to the centroid from here on; the mean pressures.
  for (int f = 1; f <= nf; ++f) {
    const Fondazione& fo = m.Fondazioni(f);
    CalcoloFondazione& cf = c.FondazioniCalcolo(f);
    // With the centroid at X = 12, a load point at X = 10 becomes -2: the moments below can then
    // be summed without further shifts.
    cf.XCaricoGPareti -= g0.X;
    cf.YCaricoGPareti -= g0.Y;
    cf.XCaricoQPareti -= g0.X;
    cf.YCaricoQPareti -= g0.Y;
    const float propri = CarichiPropri(cf);
    if (SuPali(z.Codici(f))) z.CaricoFondazioniDirette -= propri;
    cf.PressioneMediaPareti = CSng(Dividi(static_cast<double>(cf.CaricoGPareti) + cf.CaricoQPareti, fo.Area) / 10000);
    // A lone foundation spreads its own loads over length times width, which may differ from the
    // area used for the wall loads.
    const double impronta = singola ? static_cast<double>(cf.Lunghezza) * cf.Larghezza : fo.Area;
    cf.PressioneMediaPropria = CSng(Dividi(propri, impronta) / 10000);
    cf.PressioneMedia = cf.PressioneMediaPareti + cf.PressioneMediaPropria;
    cf.CaricoProprio = propri;
  }
  // Has to come after the whole loop, as it sums own loads across foundations, and before the
  // extremes below, which must see the shared pressures.
  if (!singola && s.OpzioniCalcolo(kOpzioneTensioniUniformi)) PressioniUniformiPerSigla(m, c);

  // 6. Mean pressures over the foundations that bear on the soil.
  if (singola) {
    const float p = c.FondazioniCalcolo(1).PressioneMedia;
    const bool diretta = Diretta(z.Codici(1));
    z.PressioneMediaMassima = z.PressioneMediaMinima = p;
    z.PressioneMediaMassimaDirette = z.PressioneMediaMinimaDirette = diretta ? p : 0.0f;
  } else {
    z.PressioneMediaMassima = kNessunMassimo;
    z.PressioneMediaMinima = kNessunMinimo;
    float massimaDirette = kNessunMassimo, minimaDirette = kNessunMinimo;
    bool dirette = false;
    for (int f = 1; f <= nf; ++f) {
      const int16_t codice = z.Codici(f);
      if (codice == FondazionePalo) continue;
      const float p = c.FondazioniCalcolo(f).PressioneMedia;
      z.PressioneMediaMassima = std::max(z.PressioneMediaMassima, p);
      z.PressioneMediaMinima = std::min(z.PressioneMediaMinima, p);
      if (!FondazioneSulTerreno(codice)) continue;
      dirette = true;
      massimaDirette = std::max(massimaDirette, p);
      minimaDirette = std::min(minimaDirette, p);
    }
    // With no foundation on the soil the direct values become 0 instead of the starting values of
    // the search.
    z.PressioneMediaMassimaDirette = dirette ? massimaDirette : 0.0f;
    z.PressioneMediaMinimaDirette = dirette ? minimaDirette : 0.0f;
  }

  // 7. The foundation level's bracing area and mean pressure are those of the direct foundations.
  CalcoloPiano& p0 = c.PianiCalcolo(0);
  p0.AreaControvento = CSng(z.AreaFondazioniDirette);
  p0.TensioneMediaControvento =
      z.AreaFondazioniDirette > 0 ? CSng(z.CaricoFondazioniDirette / z.AreaFondazioniDirette / 10000) : 0.0f;

  // 8. The resultant of the loads, relative to the centroid, and in the principal axes.
  double rx = 0, ry = 0;
  for (int f = 1; f <= nf; ++f) {
    if (!singola && z.Codici(f) == FondazionePalo) continue;
    const CalcoloFondazione& cf = c.FondazioniCalcolo(f);
    const Punto centro = Relativo(z.Baricentri(f), g0);
    // Own loads act at the foundation's centre and wall loads at their own points, giving moments
    // in kg·m about the centroid.
    rx += static_cast<double>(cf.CaricoProprio) * centro.X + static_cast<double>(cf.CaricoGPareti) * cf.XCaricoGPareti +
          static_cast<double>(cf.CaricoQPareti) * cf.XCaricoQPareti;
    ry += static_cast<double>(cf.CaricoProprio) * centro.Y + static_cast<double>(cf.CaricoGPareti) * cf.YCaricoGPareti +
          static_cast<double>(cf.CaricoQPareti) * cf.YCaricoQPareti;
  }
  // Moment over total weight is the eccentricity in metres: 40000 kg·m over 100000 kg is 0.4 m.
  // `risultante` stays along the plan axes for the output, while `e` is turned for the pressure
  // formula.
  Punto risultante{CSng(rx / w), CSng(ry / w)};
  Punto e = risultante;
  RuotaCoordinate(e, z.AngoloPrincipaleFondazioni);
  z.PuntoRisultanteFondazioni = {risultante.X + g0.X, risultante.Y + g0.Y};

  // 9. The pressure at every point of the rigid section: W·(1/A' + e'y·y'/Imax + e'x·x'/Imin), cm.
  const double area = z.AreaFondazioni * 10000;
  const double imax = z.InerziaMassimaFondazioni * 1e8;
  const double imin = z.InerziaMinimaFondazioni * 1e8;
  const auto pressione = [&](const Punto& punto) {
    Punto r{CSng((punto.X - g0.X) * 100.0), CSng((punto.Y - g0.Y) * 100.0)};
    RuotaCoordinate(r, z.AngoloPrincipaleFondazioni);
    // On a 2 × 2 m square with W = 40000 kg the first term gives 1 kg/cm². An eccentricity e'x of
    // 10 cm adds or takes off 0.3 at x' = ±100, so the sides read 1.3 and 0.7. Negative results
    // are kept as they are, not cut at 0.
    return CSng(w * (Dividi(1, area) + Dividi(e.Y * 100.0 * r.Y, imax) + Dividi(e.X * 100.0 * r.X, imin)));
  };
  float massimaVertici = kNessunMassimo, minimaVertici = kNessunMinimo;
  float massimaDirette = kNessunMassimo, minimaDirette = kNessunMinimo;
  bool dirette = false;
  for (int f = 1; f <= nf; ++f) {
    CalcoloFondazione& cf = c.FondazioniCalcolo(f);
    const int16_t codice = z.Codici(f);
    const int n = cf.VerticiVerifica.Conteggio();
    cf.PressioniVertici.Ridimensiona(n);
    float minimo = kNessunMinimo;
    if (singola || FondazioneDiSezione(codice)) {
      cf.PressioneMassima = kNessunMassimo;
      for (int j = 1; j <= n; ++j) {
        cf.PressioniVertici(j) = pressione(cf.VerticiVerifica(j));
        cf.PressioneMassima = std::max(cf.PressioneMassima, cf.PressioniVertici(j));
        minimo = std::min(minimo, cf.PressioniVertici(j));
      }
    } else {
      // Outside the rigid section the pressure does not vary from point to point, so the mean is
      // repeated at each one.
      for (float& p : cf.PressioniVertici) p = cf.PressioneMedia;
      cf.PressioneMassima = minimo = cf.PressioneMedia;
    }
    // Piles keep their pressures but do not count in the extremes; a lone foundation is dealt with
    // after the loop.
    if (singola || codice == FondazionePalo) continue;
    massimaVertici = std::max(massimaVertici, cf.PressioneMassima);
    minimaVertici = std::min(minimaVertici, minimo);
    if (!FondazioneSulTerreno(codice)) continue;
    dirette = true;
    massimaDirette = std::max(massimaDirette, cf.PressioneMassima);
    minimaDirette = std::min(minimaDirette, minimo);
  }
  if (singola) {
    const CalcoloFondazione& cf = c.FondazioniCalcolo(1);
    massimaVertici = cf.PressioneMassima;
    for (const float p : cf.PressioniVertici) minimaVertici = std::min(minimaVertici, p);
    dirette = Diretta(z.Codici(1));
    massimaDirette = massimaVertici;
    minimaDirette = minimaVertici;
  }
  z.PressioneMassimaVertici = massimaVertici;
  z.PressioneMinimaVertici = minimaVertici;
  z.PressioneMassimaVerticiDirette = dirette ? massimaDirette : 0.0f;
  z.PressioneMinimaVerticiDirette = dirette ? minimaDirette : 0.0f;

  // 10.-11. The governing pressure and check 3.
  const bool locali = s.OpzioniCalcolo(kOpzioneCarichiLocali);
  z.Schema = locali ? 1 : 2;
  z.PressioneVerifica = locali ? z.PressioneMediaMassima : z.PressioneMassimaVertici;
  z.PressioneVerificaDirette = locali ? z.PressioneMediaMassimaDirette : z.PressioneMassimaVerticiDirette;
  if (singola) z.PressioneVerificaDirette = Diretta(z.Codici(1)) ? z.PressioneVerifica : 0.0f;
  // The limit is a third of the bearing capacity: with 6 kg/cm² a pressure of 2.0 passes and 2.1
  // is reported. The calculation goes on either way, and the results are still written.
  if (z.PressioneVerificaDirette > s.ParametriCalcolo(kParametroCapacitaPortante) / 3)
    SegnalaVerificaNonSoddisfatta(s, kVerificaFondazioni);

  // 12. The kern: the centroid under local loads, else from the hull of the pressure points.
  std::vector<Punto> nocciolo{g0};
  if (!locali) {
    std::vector<Punto> punti;
    for (int f = 1; f <= nf; ++f)
      if (singola || FondazioneDiSezione(z.Codici(f)))
        for (const Punto& p : c.FondazioniCalcolo(f).VerticiVerifica) punti.push_back(Relativo(p, g0));
    nocciolo = Nocciolo(punti, z);
  }
  ScriviGruppo17(c, nocciolo);
}

// Estimates the pressure at the foundation's centre from those at its points, each weighted by the
// inverse of its distance. `base` matters only for the seismic types.
float InterpolaPressioneFondazione(const Calcolo& c, int16_t f, int16_t tipo, int16_t base) {
  const CalcoloFondazione& cf = c.FondazioniCalcolo(f);
  const DatiSezioneFondazioni& z = c.SezioneFondazioni;
  if (tipo < kPressioneStatica || tipo > 4) throw ErroreRunTime(ErrChiamataNonValida, "tipo di pressione");
  const auto valore = [&](int j) -> double {
    if (tipo == kPressioneStatica) return cf.PressioniVertici(j);
    // Types 1 to 4 pick the increments in this order, so the array must follow the numbering of
    // the types.
    const Vettore<float>* incrementi[] = {&cf.IncrementoSismicoX, &cf.IncrementoSismicoXNegativo,
                                          &cf.IncrementoSismicoY, &cf.IncrementoSismicoYNegativo};
    const double incremento = (*incrementi[tipo - 1])(j);
    // The increment is added to the foundation's own mean (1), to the mean of the whole foundation
    // level (2), or to the static pressure of the same point (any other value).
    if (base == 1) return incremento + cf.PressioneMedia;
    if (base == 2) return incremento + c.PianiCalcolo(0).TensioneMediaControvento;
    return incremento + cf.PressioniVertici(j);
  };
  // The points are those where the pressures were computed, so each value has its own position.
  const Punto centro = z.Baricentri(f);
  double inversi = 0, pesati = 0;
  for (int j = 1; j <= cf.VerticiVerifica.Conteggio(); ++j) {
    const double v = valore(j);
    const float d = CalcolaDistanza(centro, cf.VerticiVerifica(j));
    // A point lying on the centre would have an infinite weight, so a non-zero value there is
    // returned as it is.
    if (d == 0) {
      if (v != 0 || inversi == 0) return CSng(v);
      break;
    }
    // Values 1 and 2 at distances 1 m and 2 m give (1 + 1) / 1.5 = 1.33. The corners of a
    // rectangle are all equally far from its centre, so the result is their plain mean.
    inversi += 1 / static_cast<double>(d);
    pesati += v / d;
  }
  return CSng(Dividi(pesati, inversi));
}

}  // namespace rasolt
