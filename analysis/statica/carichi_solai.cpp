#include "analysis/statica/carichi_solai.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "analysis/calcolo.h"
#include "analysis/comuni/poligono_solaio.h"
#include "analysis/statica/aree_influenza.h"
#include "analysis/statica/distribuzione_solai.h"
#include "analysis/statica/fasi_statiche.h"
#include "model/geometria.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {

namespace {

constexpr int16_t kMagliaInsufficiente = -550;
constexpr int16_t kAllineamentiParalleli = -551;
constexpr int16_t kNessunAppoggio = -552;
constexpr int16_t kCaricoNonApplicabile = -553;

bool SuX(const std::string& nome) { return nome.find('X') != std::string::npos; }
bool SuY(const std::string& nome) { return nome.find('Y') != std::string::npos; }

// The mesh walked the other way round, so that the polygon runs clockwise.
bool InvertiPoligono(PoligonoSolaio& p) {
  for (int i = 1, j = p.n; i < j; ++i, --j) {
    std::swap(p.nomi(i), p.nomi(j));
    std::swap(p.linee(i), p.linee(j));
  }
  p.nomi(0) = p.nomi(p.n);
  p.linee(0) = p.linee(p.n);
  return IntersecaLineeSolaio(p);
}

// The first perimeter of a floor is the outline of its walls: each edge moves outwards by half the
// thickness of the first wall of the floor on its alignment. An edge whose alignment holds no wall
// of the floor has no thickness to add and stays on its line.
void AllargaPerimetro(const Modello& m, int piano, PoligonoSolaio& p) {
  const Piano& pi = m.Piani(piano);
  Vettore0<Linea> linee = p.linee;
  for (int j = 0; j < p.n; ++j) {
    const std::string& nome = p.nomi(j);
    float spessore = 0;
    for (int i = pi.PrimaParete; i <= pi.UltimaParete; ++i)
      if (m.Pareti(i).Allineamento == nome) {
        spessore = SuX(nome) ? m.Pareti(i).Ly : m.Pareti(i).Lx;
        break;
      }
    Linea retta;
    CalcolaRettaParallela(p.vertici(j), p.vertici(j + 1), -QuozienteSingoli(spessore, 2), retta, linee(j));
  }
  linee(p.n) = linee(0);
  p.linee = linee;
  for (int j = 0; j < p.n; ++j) IntersecaRette(p.linee(j), p.linee(j + 1), p.vertici(j + 1));
  p.vertici(0) = p.vertici(p.n);
  CalcolaAreaPerimetro(p);
}

// No two consecutive names of a four-sided mesh both on X or both on Y.
bool MagliaAlterna(const PoligonoSolaio& p) {
  if (p.n != 4) return false;
  for (int j = 0; j < 4; ++j) {
    const std::string &a = p.nomi(j), &b = p.nomi(j + 1);
    if ((SuX(a) && SuX(b)) || (SuY(a) && SuY(b))) return false;
  }
  return true;
}

// A sum of two Integers, which overflows past the Integer range.
int16_t SommaInteri(int16_t a, int16_t b) {
  const int32_t s = static_cast<int32_t>(a) + b;
  if (s < std::numeric_limits<int16_t>::min() || s > std::numeric_limits<int16_t>::max())
    throw ErroreRunTime(ErrOverflow);
  return static_cast<int16_t>(s);
}

// The supports of the slab pass: for each edge, the elements of the floor on its alignment that
// overlap it, with the overlapping length.
void CercaAppoggi(Calcolo& c, int piano, const PoligonoSolaio& p, SolaioDaDistribuire& sl) {
  const Modello& m = c.sessione.modello;
  const bool unaDirezione = sl.lettera == 'M' || sl.lettera == 'B';
  sl.appoggi.clear();
  for (int j = 0; j < p.n; ++j) {
    const double a = ConvertiInRadianti(p.linee(j).Angolo);
    const double ca = std::cos(a), sa = std::sin(a);
    const float inizio = CSng(p.vertici(j).X * ca + p.vertici(j).Y * sa);
    const float fine = CSng(p.vertici(j + 1).X * ca + p.vertici(j + 1).Y * sa);
    const bool lato1 = fine > inizio;
    const float lo = std::min(inizio, fine), hi = std::max(inizio, fine);
    const std::string& nome = p.nomi(j);
    const int primo = piano > 0 ? m.Piani(piano).PrimaParete : 1;
    const int ultimo = piano > 0 ? m.Piani(piano).UltimaParete : m.NumFondazioni();
    for (int k = primo; k <= ultimo; ++k) {
      int16_t angolo;
      float l, xg, yg;
      if (piano > 0) {
        const Parete& w = m.Pareti(k);
        if (w.CodiceTipologia == TipoSottofinestra || !w.Portante || w.Allineamento != nome) continue;
        const CalcoloParete& r = c.ParetiCalcolo(k);
        angolo = w.Angolo;
        l = SuY(w.Allineamento) ? r.LyInfluenza : r.LxInfluenza;
        xg = r.XgInfluenza;
        yg = r.YgInfluenza;
      } else {
        const Fondazione& f = m.Fondazioni(k);
        if (f.CodiceTipologia == FondazionePalo || f.CodiceTipologia == FondazioneCordolo || f.Allineamento != nome)
          continue;
        const CalcoloFondazione& r = c.FondazioniCalcolo(k);
        angolo = f.Angolo;
        l = SuY(f.Allineamento) ? r.LyInfluenza : r.LxInfluenza;
        xg = r.XgInfluenza;
        yg = r.YgInfluenza;
      }
      // Joists parallel to an element do not rest on it.
      if (unaDirezione && std::fmod(angolo - sl.orditura + (SuY(nome) ? 90 : 0), 180) == 0) continue;
      const float centro = CSng(xg * ca + yg * sa);
      const float s = CSng(centro - l / 2.0), e = CSng(centro + l / 2.0);
      if (s > hi || e < lo) continue;
      float caricata;
      if (s < lo && e > hi)
        caricata = hi - lo;
      else if (e > hi)
        caricata = hi - s;
      else if (s < lo)
        caricata = e - lo;
      else
        caricata = l;
      const Appoggio appoggio{k, std::fabs(caricata), lato1, nome};
      sl.appoggi.push_back(appoggio);
      if (sl.lettera == 'E' && piano > 0) ApplicaVentoPerimetro(c, piano, appoggio);
    }
  }
}

// The polygon of a slab from its mesh, clockwise: 0, -550 for a mesh of fewer than three names,
// -551 for two consecutive parallel lines; a blank mesh gives -550 too, which the caller tells.
int16_t PoligonoDaMaglia(const Modello& m, const Solaio& solaio, int piano, PoligonoSolaio& p) {
  if (!LeggiMagliaSolaio(m, solaio.Maglia, piano, p)) return kMagliaInsufficiente;
  if (!IntersecaLineeSolaio(p)) return kAllineamentiParalleli;
  if (p.area < 0 && !InvertiPoligono(p)) return kAllineamentiParalleli;
  return 0;
}

// The scheme a slab works with and the mean sides of a four-sided one: a plate or dome on a
// mesh that does not alternate X and Y sides works as a uniform slab, a vault without thrust as
// its plain form, a barrel vault whose joists follow none of its sides as a joisted slab.
struct SchemaDiLavoro {
  char lettera = ' ';
  float Lx = 0, Ly = 0;
};

SchemaDiLavoro SchemaDelSolaio(const Solaio& solaio, const PoligonoSolaio& p) {
  SchemaDiLavoro sl;
  char lettera = solaio.Schema;
  const bool alterna = MagliaAlterna(p);
  if (lettera == 'P' && solaio.SpintaEliminata) lettera = 'L';
  if ((lettera == 'L' || lettera == 'P') && !alterna) lettera = 'Q';
  if (lettera == 'B' && solaio.SpintaEliminata) lettera = 'M';
  int bordoOrditura = -1;
  if (lettera == 'B') {
    const double orditura = NormalizzaAngolo(static_cast<double>(solaio.AngoloOrditura));
    for (int j = 0; alterna && j < p.n && bordoOrditura < 0; ++j) {
      const double d = p.linee(j).Angolo - orditura;
      if (d == 0 || std::fabs(d) == 180) bordoOrditura = j;
    }
    if (bordoOrditura < 0) lettera = 'M';
  }
  // Mean sides: Lx of the sides on X alignments, Ly of those on Y; a barrel vault's Lx is its
  // span along the joists.
  if (lettera == 'L' || lettera == 'P' || lettera == 'B') {
    const auto x = [&](int k) { return static_cast<double>(p.vertici(k).X); };
    const auto y = [&](int k) { return static_cast<double>(p.vertici(k).Y); };
    if (!SuY(p.nomi(1))) {
      sl.Lx = CSng((std::fabs(x(2) - x(1)) + std::fabs(x(3) - x(4))) / 2);
      sl.Ly = CSng((std::fabs(y(3) - y(2)) + std::fabs(y(4) - y(1))) / 2);
    } else {
      sl.Ly = CSng((std::fabs(y(2) - y(1)) + std::fabs(y(3) - y(4))) / 2);
      sl.Lx = CSng((std::fabs(x(3) - x(2)) + std::fabs(x(4) - x(1))) / 2);
    }
    if (lettera == 'B' && SuY(p.nomi(bordoOrditura))) std::swap(sl.Lx, sl.Ly);
  }
  sl.lettera = lettera;
  return sl;
}

// One slab: 0 when it is done or has nothing to carry, else its failure code; the cause of a
// vault that cannot stand goes into `causa`.
int16_t CaricaSolaio(Calcolo& c, int indice, int piano, std::string& causa) {
  const Modello& m = c.sessione.modello;
  const Solaio& solaio = m.Solai(indice);
  CalcoloSolaio& risultato = c.SolaiCalcolo(indice);
  risultato.Area = 0;
  try {
    PoligonoSolaio p;
    if (const int16_t codice = PoligonoDaMaglia(m, solaio, piano, p); codice != 0)
      return codice == kMagliaInsufficiente && Rifila(solaio.Maglia).empty() ? 0 : codice;
    if (solaio.Schema == 'E' && piano > 0 && c.PianiCalcolo(piano).AreaPiano == 0) {
      AllargaPerimetro(m, piano, p);
      c.PianiCalcolo(piano).AreaPiano = p.area;
    }
    risultato.Area = p.area;
    risultato.Perimetro = p.perimetro;

    SolaioDaDistribuire sl;
    const double pendenza = solaio.Pendenza < 1 ? 1 : std::cos(std::atan(solaio.Pendenza / 100.0));
    const float area = CSng(Dividi(p.area, pendenza));
    sl.G = ProdottoSingoli(area, SommaInteri(solaio.PesoProprio, solaio.CaricoG));
    sl.Q = ProdottoSingoli(area, solaio.CaricoQ);
    sl.Qc = ProdottoSingoli(sl.Q, solaio.CoeffCombinazione);
    sl.sQ = ProdottoSingoli(solaio.CoeffS, sl.Q);
    sl.sQc = ProdottoSingoli(solaio.CoeffS, sl.Qc);
    risultato.CaricoG = sl.G;
    risultato.CaricoQ = sl.Q;

    const SchemaDiLavoro schema = SchemaDelSolaio(solaio, p);
    sl.lettera = schema.lettera;
    sl.Lx = schema.Lx;
    sl.Ly = schema.Ly;
    sl.nomi = p.nomi;
    sl.n = p.n;
    sl.orditura = solaio.AngoloOrditura;
    sl.hImposta = solaio.HImposta;
    sl.percentualeD = solaio.PercentualeSchemaD;
    for (;;) {
      CercaAppoggi(c, piano, p, sl);
      if (sl.appoggi.empty()) return kNessunAppoggio;
      DistribuisciCaricoSolaio(c, piano, sl);
      if (sl.lettera != 'D') break;
      // The second pass of a two-way slab: the joists turned by 90°.
      sl.lettera = 'X';
      sl.orditura = static_cast<int16_t>(sl.orditura + 90);
    }
  } catch (const VoltaIrrealizzabile& e) {
    causa = e.Dettaglio();
    return kCaricoNonApplicabile;
  } catch (const ErroreRunTime&) {
    return kCaricoNonApplicabile;
  }
  return 0;
}

}  // namespace

std::optional<VoltaSolaio> VoltaDelSolaio(const Modello& m, int indice, int piano) {
  const Solaio& solaio = m.Solai(indice);
  if ((solaio.Schema != 'B' && solaio.Schema != 'P') || solaio.HImposta == 0) return std::nullopt;
  try {
    PoligonoSolaio p;
    if (PoligonoDaMaglia(m, solaio, piano, p) != 0) return std::nullopt;
    const SchemaDiLavoro schema = SchemaDelSolaio(solaio, p);
    if (schema.lettera != 'B' && schema.lettera != 'P') return std::nullopt;
    const double r = SemicordaVolta(schema.lettera, schema.Lx, schema.Ly);
    return VoltaSolaio{QuozienteSingoli(solaio.HImposta, 100), r, CoefficienteSpintaVolta(r, solaio.HImposta) < 0};
  } catch (const ErroreRunTime&) {
    // A polygon or a span the slab stage cannot work with: its own failure, not the vault's.
    return std::nullopt;
  }
}

void CalcolaCarichiSolai(Calcolo& c) {
  Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const int piano = c.PianoCalcolo;
  const Piano& pi = m.Piani(piano);
  for (int i = pi.PrimoSolaio; i <= pi.UltimoSolaio; ++i) {
    std::string causa;
    const int16_t codice = CaricaSolaio(c, i, piano, causa);
    if (codice != 0) {
      s.CodiceMessaggio = codice;
      s.TestoMessaggio = causa;
      s.SolaioErrore = static_cast<int16_t>(i - pi.PrimoSolaio + 1);
      return;
    }
  }
  if (piano != 0) return;
  for (int i = 1; i <= m.NumFondazioni(); ++i) {
    const Fondazione& f = m.Fondazioni(i);
    CalcoloFondazione& r = c.FondazioniCalcolo(i);
    r.CaricoGDistribuitoTotale = ProdottoSingoli(f.CaricoGDistribuito, r.Lunghezza);
    r.CaricoQDistribuitoTotale = ProdottoSingoli(f.CaricoQDistribuito, r.Lunghezza);
  }
}

void EseguiCarichiSolai(Sessione& s, Calcolo& c, int16_t) {
  CalcolaAreeInfluenza(c);
  s.SolaioErrore = 0;
  CalcolaCarichiSolai(c);
  if (s.SolaioErrore >= 1) throw FaseInterrotta(s.CodiceMessaggio);
}

}  // namespace rasolt
