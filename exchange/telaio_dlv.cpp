/*
 * Turns the model's wall elements into the nodes, beams and sections of one export, kept in arrays
 * that refer to each other by 1-based index. The caller sets the current element W and its floor
 * F, on which naming, conversion and section building depend. ConvertiParete picks or creates the
 * end nodes, stores them for W, appends the beam and then its section; the piers it leans on must
 * already have their nodes recorded. Later steps add rigid links, split beams at nodes, fill gaps
 * in foundation beams and adjust vertical releases. A split shortens the beam in place and appends
 * the other half, so earlier indexes stay valid.
 */
#include "exchange/telaio_dlv.h"

#include <cmath>
#include <unordered_map>

#include "analysis/comuni/sigle_sft.h"
#include "exchange/conversione_dxf.h"
#include "model/geometria.h"
#include "model/geometria_elemento.h"
#include "model/ordinamenti.h"
#include "model/sessione.h"
#include "model/sezione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {

float Arr3(double x) { return CSng(Round(x, 3)); }

std::string MaiuscoloRifilato(std::string_view t) { return Maiuscolo(std::string(Rifila(t))); }

namespace {

// A name without an X in either case, an empty one included, counts as direction Y.
bool ConX(const std::string& allineamento) { return Maiuscolo(allineamento).find('X') != std::string::npos; }

Punto P(float x, float y) { return Punto{x, y}; }

// The element's node-style designation: first letter of its kind, number in its floor, floor.
std::string Lettera(const Parete& p) {
  const std::string_view t = Rifila(p.Tipologia);
  return t.empty() ? std::string() : std::string(t.substr(0, 1));
}

}  // namespace

// The working arrays take their size from the model as it is now, so walls, materials, floors or
// alignments must not be added to it during the export.
TelaioDLV::TelaioDLV(Sessione& sessione, bool esportazione2D)
    : s(sessione), m(sessione.modello), Esportazione2D(esportazione2D), CartellaProgettiDLV(CartellaProgettiDlv(sessione)) {
  const int np = m.NumPareti();
  AllineamentoParete.Ridimensiona(np);
  AngoloAllineamentoParete.Ridimensiona(np);
  EccentricitaParete.Ridimensiona(np);
  PrimoNodoParete.Ridimensiona(np);
  SecondoNodoParete.Ridimensiona(np);
  PosizioneUnificata.Ridimensiona(np);
  PosizioneOriginale.Ridimensiona(np);
  MaterialeEsportato.Ridimensiona(m.NumMateriali());
  OrigineMateriale.Ridimensiona(m.NumMateriali() + 2);
  BaricentroPiano.Ridimensiona(m.NumPiani());
  AllineamentoRichiesto.Ridimensiona(m.NumAllineamenti());
}

std::string TelaioDLV::CartellaSezioni() const { return CartellaProgettiDLV + s.NomeProgetto + "/"; }

Punto TelaioDLV::CentroParete(int p) const { return P(m.Pareti(p).Xg, m.Pareti(p).Yg); }

// The pointer leads into the model itself and holds only while the alignment's lines stay in
// place. Floor 0 is accepted; alignment 0, meaning none, gives nullptr.
const Linea* TelaioDLV::LineaAllineamento(int a, int piano) const {
  if (a < 1 || a > m.NumAllineamenti()) return nullptr;
  const Allineamento& al = m.Allineamenti(a);
  if (piano < 0 || piano > al.Linee.Fine()) return nullptr;
  return &al.Linee(piano);
}

// Only the model's name is trimmed and raised here, so the argument must come already normalised.
// With duplicate names the lowest index wins.
int TelaioDLV::AllineamentoDiNome(const std::string& nome) const {
  for (int a = 1; a <= m.NumAllineamenti(); ++a)
    if (MaiuscoloRifilato(m.Allineamenti(a).Nome) == nome) return a;
  return 0;
}

// The number restarts at 1 on each floor: with PrimaParete 10, element 12 of floor 2 whose kind
// begins with M becomes "M.3.2".
std::string TelaioDLV::NomeElemento() const {
  const Parete& p = m.Pareti(W);
  return Lettera(p) + "." + std::to_string(W - m.Piani(F).PrimaParete + 1) + "." + std::to_string(F);
}

namespace {

// Must not drop below the 0.01 m tolerance of AggiungiNodo, or a node within reach could lie two
// cells away, where the search does not look.
constexpr double kCella = 0.02;

int64_t Cella(double v) { return static_cast<int64_t>(std::floor(v / kCella)); }

// Packs 21 bits per axis into one key; the mask stops a negative index from spilling into its
// neighbours. Indexes repeat after 2097152 cells, about 42 km, which at worst adds candidates that
// the distance test then rejects.
int64_t ChiaveCella(int64_t x, int64_t y, int64_t z) {
  return ((x & 0x1FFFFF) << 42) | ((y & 0x1FFFFF) << 21) | (z & 0x1FFFFF);
}

}  // namespace

// The cell comes from the coordinates at this moment: a node moved later is not found at its new
// place until IndicizzaNodi runs.
void TelaioDLV::IndicizzaNodo(int32_t k) {
  const Nodo& n = Nodi(k);
  celle_[ChiaveCella(Cella(n.X), Cella(n.Y), Cella(n.Z))].push_back(k);
}

void TelaioDLV::IndicizzaNodi() {
  celle_.clear();
  for (int k = 1; k <= Nodi.Conteggio(); ++k) IndicizzaNodo(k);
}

// Appends without looking for a node already there, which is the job of AggiungiNodo, and keeps
// the cell index in step. The limit is checked first, so a refused node leaves the arrays
// unchanged.
int32_t TelaioDLV::NuovoNodo(const Nodo& n) {
  if (Nodi.Conteggio() >= kMassimoElementiTelaio) throw ErroreRunTime(ErrOverflow);
  Nodi.Aggiungi(n);
  IndicizzaNodo(Nodi.Conteggio());
  return Nodi.Conteggio();
}

int32_t TelaioDLV::NuovaAsta(const Asta& a) {
  if (Aste.Conteggio() >= kMassimoElementiTelaio) throw ErroreRunTime(ErrOverflow);
  Aste.Aggiungi(a);
  return Aste.Conteggio();
}

int32_t TelaioDLV::NuovaSezione(const Sezione& z) {
  if (Sezioni.Conteggio() >= kMassimoElementiTelaio) throw ErroreRunTime(ErrOverflow);
  Sezioni.Aggiungi(z);
  return Sezioni.Conteggio();
}

int32_t TelaioDLV::AggiungiNodo(float x, float y, float z, bool& trovato) {
  // The first node in index order within 0.01 m: the lowest index among the neighbouring cells'.
  const Punto p = P(x, y);
  const int64_t cx = Cella(x), cy = Cella(y), cz = Cella(z);
  int32_t primo = 0;
  for (int64_t dx = -1; dx <= 1; ++dx)
    for (int64_t dy = -1; dy <= 1; ++dy)
      for (int64_t dz = -1; dz <= 1; ++dz) {
        const auto c = celle_.find(ChiaveCella(cx + dx, cy + dy, cz + dz));
        if (c == celle_.end()) continue;
        for (int32_t k : c->second) {
          // Cells are visited in spatial order, not index order, so the search goes through the
          // whole neighbourhood and keeps the smallest index. Candidates that cannot improve it
          // skip the distance calculation.
          if (primo != 0 && k >= primo) continue;
          const Nodo& n = Nodi(k);
          if (!Esportazione2D && !n.Nome.empty() && n.Nome[0] == 'G') continue;
          // The tolerance is measured from the stored node, which does not move: with a node at x
          // = 1.000, a request at 1.008 returns it, while one at 1.016 creates a new node.
          if (static_cast<double>(CalcolaDistanza3D(p, P(n.X, n.Y), z, n.Z)) <= 0.01) primo = k;
        }
      }
  if (primo != 0) {
    trovato = true;
    return primo;
  }
  trovato = false;
  Nodo n;
  n.X = Arr3(x);
  n.Y = Arr3(y);
  n.Z = Arr3(z);
  n.Nome = NomeElemento();
  n.Vincolo = kNodoLibero;
  return NuovoNodo(n);
}

// A node that was already there keeps its floor and restraint, so the first element to reach a
// point decides them.
int32_t TelaioDLV::AggiungiNodoElemento(float x, float y, float z) {
  bool trovato = false;
  const int32_t k = AggiungiNodo(x, y, z, trovato);
  if (trovato) return k;
  Nodo& n = Nodi(k);
  // A TipoSottofinestra element belongs to the level below. On floor 1 that is level 0, where a
  // new node is fully fixed.
  n.Piano = static_cast<int16_t>(m.Pareti(W).CodiceTipologia == TipoSottofinestra ? F - 1 : F);
  n.Vincolo = n.Piano == 0 ? kIncastro : CodiceEstremo();
  return k;
}

// Replaces one digit of a six-character code; posizione runs from 1 to 6 and cifra must be a
// single digit to keep the length. With "111001", position 3 and digit 0, the first two and last
// three characters are kept around it, giving "110001".
void TelaioDLV::ImpostaVincoloNodo(int32_t nodo, int posizione, int cifra) {
  Nodo& n = Nodi(nodo);
  n.Vincolo = n.Vincolo.substr(0, static_cast<std::size_t>(posizione - 1)) + std::to_string(cifra) +
              (n.Vincolo.size() >= 6 ? n.Vincolo.substr(n.Vincolo.size() - static_cast<std::size_t>(6 - posizione)) : "");
  n.Modificato = true;
}

// Direction does not matter: a beam from b to a also matches. The scan is linear and returns the
// lowest index.
int32_t TelaioDLV::CercaAstaTraNodi(int32_t a, int32_t b) const {
  for (int k = 1; k <= Aste.Conteggio(); ++k) {
    const Asta& x = Aste(k);
    if ((x.NodoI == a && x.NodoJ == b) || (x.NodoI == b && x.NodoJ == a)) return k;
  }
  return 0;
}

double TelaioDLV::CalcolaPendenzaAsta(int32_t i, int32_t j) {
  const Nodo& a = Nodi(i);
  const Nodo& b = Nodi(j);
  const float dz = b.Z - a.Z;
  const float l = CalcolaDistanza(P(a.X, a.Y), P(b.X, b.Y));
  // More than a calculation: elements that later lean on W read their shared node from these two
  // arrays.
  PrimoNodoParete(W) = i;
  SecondoNodoParete(W) = j;
  return std::atan(Dividi(dz, l));
}

// Converts the current element into a beam along its alignment. The alignment, angle and
// eccentricity of W must be filled in beforehand, as must the end nodes of its piers.
void TelaioDLV::ConvertiParete() {
  Parete& el = m.Pareti(W);
  const bool x = ConX(el.Allineamento);
  const double a = AngoloAllineamentoParete(W);
  // The element's own long axis, a quarter turn further for direction Y. delta is how far the
  // alignment departs from it: an X element at 2 degrees on an alignment at 0 gives -2 degrees,
  // and a Y element at 0 on one at 90 gives 0.
  const double teta = ConvertiInRadianti(el.Angolo) + (x ? 0.0 : MezzoPiGreco);
  const double delta = a - teta;
  const float lal = x ? el.Lx : el.Ly;
  const float t = x ? el.Ly : el.Lx;

  // The ends lie half a length either side of the centre, along the alignment's direction rather
  // than the element's own.
  Punto p1 = P(Arr3(el.Xg - lal / 2.0 * std::cos(a)), Arr3(el.Yg - lal / 2.0 * std::sin(a)));
  Punto p2 = P(Arr3(el.Xg + lal / 2.0 * std::cos(a)), Arr3(el.Yg + lal / 2.0 * std::sin(a)));
  const Linea* linea1 = LineaAllineamento(AllineamentoParete(W), 1);
  // On a line exactly parallel to an axis the ends take the line's own coordinate, from Ax + By +
  // C = 0: B = 1 and C = -5 give y = 5. Direction Y is tested on the line's degrees, where 90 can
  // be compared exactly.
  const bool parallelo = linea1 && ((x && a == 0) || (!x && linea1->Angolo == 90));
  if (parallelo) {
    if (x) p1.Y = p2.Y = Arr3(Dividi(-linea1->C, linea1->B));
    else p1.X = p2.X = Arr3(Dividi(-linea1->C, linea1->A));
  }

  // Kinds other than the two below stay level at the floor's base; for those two, different start
  // and end heights make a sloping beam.
  const float zb = m.Piani(F - 1).Quota;
  float z1 = zb, z2 = zb;
  if (el.CodiceTipologia == TipoStriscia) {
    z1 = zb + el.HBase + el.HInizio;
    z2 = zb + el.HBase + el.HFine;
  } else if (el.CodiceTipologia == TipoTrave) {
    z1 = zb + el.HInizio;
    z2 = zb + el.HFine;
  }
  const float h = el.CodiceTipologia == TipoTrave ? el.HBase : el.AltezzaCalcolata;

  int16_t mi = 0, mj = 0;
  LeggiSiglaSFT(m, W, mi, mj, false, false, F);
  const Linea* propria = LineaAllineamento(AllineamentoParete(W), PianoLineeAllineamenti);
  // Where a neighbour's alignment crosses this one, the nearer end moves to the crossing: with
  // ends at 0 and 4 and a crossing at 0.2, the first end moves. This comes before connectors are
  // discarded below, so they too can fix an end.
  for (int16_t maschio : {mi, mj}) {
    if (maschio == 0) continue;
    const Linea* sua = LineaAllineamento(AllineamentoParete(maschio), PianoLineeAllineamenti);
    Punto incrocio;
    if (sua && propria && sua->Angolo != propria->Angolo && IntersecaRette(*sua, *propria, incrocio)) {
      if (CalcolaDistanza(p2, incrocio) > CalcolaDistanza(p1, incrocio)) p1 = incrocio;
      else p2 = incrocio;
    }
  }
  auto connettore = [&](int16_t k) {
    const int16_t c = m.Pareti(k).CodiceTipologia;
    return c == TipoStriscia || c == TipoTrave || c == TipoSottofinestra;
  };
  // Another connector cannot serve as a pier for the node choice. A single survivor is then moved
  // to mi, so the fourth case need not look at mj.
  if (mi != 0 && connettore(mi)) mi = 0;
  if (mj != 0 && connettore(mj)) mj = 0;
  if (mi == 0 && mj != 0) std::swap(mi, mj);

  const bool sottofinestra = el.CodiceTipologia == TipoSottofinestra;
  auto proprio = [&](int16_t k) { return m.Pareti(k).Allineamento == el.Allineamento; };
  auto posizione = [&](int k) { return x ? m.Pareti(k).Xg : m.Pareti(k).Yg; };
  // TipoSottofinestra attaches to the pier's first node, the other kinds to its second.
  auto nodo = [&](int16_t k) { return sottofinestra ? PrimoNodoParete(k) : SecondoNodoParete(k); };

  Asta asta;
  asta.Parete = W;
  // Reference points, pier at each end (0 none), offsets rounded.
  Punto b1 = p1, b2 = p2;
  int16_t pierI = 0, pierJ = 0;
  bool arrotonda = false;
  bool conFormulaI = false, conFormulaJ = false;  // pier-side offset at that end
  bool soloX = false;
  // One own pier: a new node at the other end.
  auto PierAllaFine = [&](int16_t k) {
    asta.NodoI = AggiungiNodoElemento(p1.X, p1.Y, z1);
    asta.NodoJ = nodo(k);
    b2 = CentroParete(k);
    pierJ = k;
    conFormulaJ = true;
  };
  auto PierAllInizio = [&](int16_t k) {
    asta.NodoI = nodo(k);
    asta.NodoJ = AggiungiNodoElemento(p2.X, p2.Y, z2);
    b1 = CentroParete(k);
    pierI = k;
    conFormulaI = true;
  };
  if (mi != 0 && mj != 0 && proprio(mi) && proprio(mj)) {  // 1
    // Ordering the piers by coordinate makes the beam run from the lower position to the higher
    // one.
    if (posizione(mi) > posizione(mj)) std::swap(mi, mj);
    pierI = mi;
    pierJ = mj;
    asta.NodoI = nodo(mi);
    asta.NodoJ = nodo(mj);
    b1 = CentroParete(mi);
    b2 = CentroParete(mj);
    conFormulaI = conFormulaJ = arrotonda = true;
  } else if (mi != 0 && mj != 0 && !proprio(mi) && !proprio(mj)) {  // 2
    asta.NodoI = AggiungiNodoElemento(p1.X, p1.Y, z1);
    asta.NodoJ = AggiungiNodoElemento(p2.X, p2.Y, z2);
    arrotonda = soloX = true;
  } else if (mi != 0 && mj != 0) {  // 3
    // One pier on this alignment and one on another: only the former lends its node and centre,
    // while the other end gets a node at the point found above. At equal positions the pier's
    // place in the designation decides.
    const int16_t mio = proprio(mi) ? mi : mj;
    const int16_t altro = mio == mi ? mj : mi;
    arrotonda = true;
    if (posizione(mio) > posizione(altro) || (posizione(mio) == posizione(altro) && mio == mj)) PierAllaFine(mio);
    else PierAllInizio(mio);
  } else if (mi != 0 && proprio(mi)) {  // 4
    if (posizione(mi) > posizione(W)) PierAllaFine(mi);
    else PierAllInizio(mi);
  } else {  // 5
    // No pier, or a single one on another alignment: both ends stand at their computed points,
    // reusing a node that lies within tolerance.
    asta.NodoI = AggiungiNodoElemento(p1.X, p1.Y, z1);
    asta.NodoJ = AggiungiNodoElemento(p2.X, p2.Y, z2);
  }

  const double pendenza = CalcolaPendenzaAsta(asta.NodoI, asta.NodoJ);
  // The axis sits half a depth above the node line for TipoSottofinestra and half a depth below it
  // for the others.
  const float zOff = sottofinestra ? h / 2.0f : -h / 2.0f;
  asta.ScostamentoZI = asta.ScostamentoZJ = zOff;

  const Punto b0 = CentroParete(W);
  const double d1 = CalcolaDistanza(b1, b0);
  const double d2 = CalcolaDistanza(b0, b2);
  const double l = CalcolaDistanza(p1, p2);
  // Takes a copy of the point and turns it into the alignment's axes, where Y is the distance
  // across the line.
  auto across = [&](Punto q) {
    RuotaCoordinate(q, a);
    return static_cast<double>(q.Y);
  };
  const double sgn = x ? -1.0 : 1.0;
  const double e = EccentricitaParete(W);
  const double sd = std::sin(delta);
  // The offset at an end is the eccentricity plus the effect of the deviation; at a pier end the
  // transverse gap between the two centres is added. Without piers, a length of 4, e = 0.05 and
  // sin(delta) = 0.01 give 0.05 - 0.02 = 0.03 at the start and 0.07 at the end.
  double yi = conFormulaI ? e + sgn * (across(b1) - across(b0)) - d1 / 2 * sd
                          : e - ((pierJ != 0) ? d1 : l) / 2 * sd;
  double yj = conFormulaJ ? e + sgn * (across(b2) - across(b0)) + d2 / 2 * sd
                          : e + ((pierI != 0) ? d2 : l) / 2 * sd;
  if (arrotonda && (!soloX || x)) {
    yi = Round(yi, 3);
    yj = Round(yj, 3);
  }
  // The ends were placed on the axis-parallel line itself, so the eccentricity alone replaces the
  // values just computed.
  if (parallelo) yi = yj = e;
  asta.ScostamentoYI = CSng(yi);
  asta.ScostamentoYJ = CSng(yj);
  // Half the pier's width, stretched to lie along the sloping axis: a 1.20 pier and a slope whose
  // cosine is 0.8 give 0.6 / 0.8 = 0.75.
  auto zona = [&](int16_t k) {
    const float lp = x ? m.Pareti(k).Lx : m.Pareti(k).Ly;
    return Arr3(Dividi(lp / 2.0f, std::cos(pendenza)));
  };
  if (pierI != 0) asta.ZonaRigidaIXZ = zona(pierI);
  if (pierJ != 0) asta.ZonaRigidaJXZ = zona(pierJ);

  // The beam must be in the array before its section is made, because CreaSezioneParete names and
  // completes it by index.
  const int32_t k = NuovaAsta(asta);
  CreaSezioneParete(k, t, h);
}

// Completes beam k from element W and appends its section. The order matters: the section's name
// uses the beam's name set at the start.
void TelaioDLV::CreaSezioneParete(int32_t k, float d1, float d2) {
  Parete& el = m.Pareti(W);
  if (!el.Rettangolare) PareteNonRettangolare = true;
  {
    Asta& a = Aste(k);
    const std::string tip(Rifila(el.Tipologia));
    const bool connettore = el.CodiceTipologia == TipoStriscia || el.CodiceTipologia == TipoTrave ||
                            el.CodiceTipologia == TipoSottofinestra;
    const std::string n = std::to_string(W - m.Piani(F).PrimaParete + 1);
    // A connector shows the rest of its kind in brackets: kind "AB", third on floor 2, becomes
    // "A.3(B).2".
    a.Nome = connettore && tip.size() > 1 ? Lettera(el) + "." + n + "(" + tip.substr(1) + ")." + std::to_string(F)
                                          : NomeElemento();
    a.Telaio = MaiuscoloRifilato(el.Allineamento);
    a.Sigla = MaiuscoloRifilato(el.Sigla);
    a.Parete = W;
    a.Materiale = el.Materiale >= 1 && el.Materiale <= MaterialeEsportato.Fine() ? MaterialeEsportato(el.Materiale) : 0;
  }
  Sezione z;
  if (el.CodiceTipologia == TipoMaschio && !el.Rettangolare) {
    z.Tipo = 0;
    z.Nome = "<Sez_" + std::to_string(W) + ">";
    // A file error skips the file; the beam and its section go on.
    try {
      CreaCartella(CartellaSezioni());
    } catch (const ErroreRunTime&) {
    }
    try {
      ScrittoreTesto f(CartellaSezioni() + "Sez_" + std::to_string(W) + ".sez");
      f.Voci({el.NumVertici});
      // Comes before the centroid is read: the vertices are written relative to Xg and Yg, scaled
      // by 100, so a corner 0.15 from the centroid is written as 15.
      CalcolaProprietaSezione(el);
      const Punto g = P(el.Xg, el.Yg);
      for (int v = 1; v <= el.NumVertici; ++v) {
        Punto q = el.Vertici(v);
        TraslaPunto(q, g, 1);
        f.Voci({static_cast<int16_t>(v), CSng(100.0 * q.X), CSng(100.0 * q.Y)});
      }
      f.Chiudi();
    } catch (const ErroreRunTime& e) {
      // The two path errors let the work go on without the file; any other run-time error leaves
      // the method here, before the section is appended.
      if (e.Numero() != ErrAccessoPercorso && e.Numero() != ErrPercorsoNonTrovato) return;
    }
  } else {
    z.Tipo = 1;
    z.Nome = Format(d1, "0.00") + " x " + Format(d2, "0.00") + "  (" + Aste(k).Nome + ")";
  }
  // Sizes pass through their two-decimal text, so the stored values agree with those shown in the
  // name: 0.254 becomes 0.25.
  z.Base = CSng(Val(Format(d1, "0.00")));
  z.Altezza = CSng(Val(Format(d2, "0.00")));
  const int32_t sez = NuovaSezione(z);
  Asta& a = Aste(k);
  a.Sezione = sez;
  if (!Esportazione2D && a.Verticale) {
    // Alters the model, not just the export: the four-cornered element counts as rectangular from
    // here on. The type of its section was already chosen above.
    if (el.NumVertici == 4 && !el.Rettangolare) {
      AggiornaGeometriaParete(el, true, false, false);
      el.Rettangolare = true;
    }
    if (el.Rettangolare) {
      a.AngoloDeviazione = el.Angolo;
    } else {
      // The principal angle is first brought to at most 90 degrees and then measured from the
      // perpendicular: 30 gives -60, and 120 becomes -60 and then -150. Exactly 90 is taken apart
      // and gives -90.
      double g = ConvertiInGradi(el.AngoloPrincipale);
      if (g > 90) g -= 180;
      a.AngoloDeviazione = g == 90 ? -90.0f : CSng(g - 90);
    }
  }
  a.VincoloI = a.VincoloJ = kIncastro;
  a.InfinitamenteRigida = false;
  // A depth and a plan side of exactly 0.001 mark the element as a rigid connection; the
  // comparison is exact, so 0.0011 stays an ordinary beam.
  if (el.CodiceTipologia == TipoTrave && (el.Lx == 0.001f || el.Ly == 0.001f) && el.HBase == 0.001f) {
    a.Materiale = 1;
    a.InfinitamenteRigida = true;
  }
}

// A fully fixed node at either end makes the link needless and gives 0.
int32_t TelaioDLV::AggiungiCollegamentoRigido(int32_t a, int32_t b, const std::string& telaio, bool sconnessione) {
  if (Nodi(a).Vincolo == kIncastro || Nodi(b).Vincolo == kIncastro) return 0;
  // One section serves the rigid links and is created on first need. SpezzaAsta recognises it by
  // this index and does not duplicate it.
  if (SezioneRigida == 0) {
    Sezione z;
    z.Nome = "Sez. Rigida";
    SezioneRigida = NuovaSezione(z);
  }
  Asta k;
  k.Nome = "K.";
  k.Telaio = MaiuscoloRifilato(telaio);
  k.NodoI = a;
  k.NodoJ = b;
  k.VincoloI = k.VincoloJ = kIncastro;
  k.InfinitamenteRigida = true;
  k.Materiale = 1;
  k.SconnessioneVerticale = sconnessione;
  k.Sezione = SezioneRigida;
  const Punto pa = P(Nodi(a).X, Nodi(a).Y), pb = P(Nodi(b).X, Nodi(b).Y);
  for (int i = 1; i <= Aste.Conteggio(); ++i) {
    const Asta& x = Aste(i);
    if (x.Nome.empty() || x.Nome[0] != 'K') continue;
    const bool conA = x.NodoI == a || x.NodoJ == a, conB = x.NodoI == b || x.NodoJ == b;
    // Goes on only with links that share exactly one node with the new one; the next lines tell
    // the shared node from the other.
    if (conA == conB) continue;
    int32_t comune = 0, altro = 0;
    if (x.NodoI == a || x.NodoI == b) {
      comune = x.NodoI;
      altro = x.NodoJ;
    } else {
      comune = x.NodoJ;
      altro = x.NodoI;
    }
    // When the other end of an existing link lies on the new segment, the new link starts there
    // instead of overlapping it: with a at 0, b at 3 and a link from a to c at 1, the new one runs
    // from c to b.
    if (!ControllaPuntoSuSegmento(P(Nodi(altro).X, Nodi(altro).Y), pa, pb, 0.001f)) continue;
    if (comune == a) k.NodoI = altro;
    else k.NodoJ = altro;
  }
  // Existing links already join a and b through a common node, so both ends have moved onto it and
  // nothing is left to add.
  if (k.NodoI == k.NodoJ) return 0;
  return NuovaAsta(k);
}

// Beam k keeps its first end and now stops at n; the appended copy runs from n to the old far end.
// n must lie on the beam.
void TelaioDLV::SpezzaAsta(int32_t k, int32_t n) {
  Asta copia = Aste(k);
  // Each half gets its own section record, so changing one does not touch the other.
  if (copia.Sezione != SezioneRigida) copia.Sezione = NuovaSezione(Sezioni(copia.Sezione));
  copia.Nome += ":1";
  copia.NodoI = n;
  const int32_t mIdx = NuovaAsta(copia);
  Asta& a = Aste(k);
  Asta& b = Aste(mIdx);
  const Punto pn = P(Nodi(n).X, Nodi(n).Y);
  const float li = CalcolaDistanza(P(Nodi(a.NodoI).X, Nodi(a.NodoI).Y), pn);
  // Needs the old far node, so it must come before NodoJ is set to n below.
  const float lj = CalcolaDistanza(pn, P(Nodi(a.NodoJ).X, Nodi(a.NodoJ).Y));
  auto resto = [](float zona, float l) {
    const float r = Arr3(zona - l);
    return r > 0 ? r : 0.0f;
  };
  if (!a.InfinitamenteRigida) {
    // The rigid zone at the start reaches past n: the first half becomes wholly rigid and the
    // remainder passes to the second. A zone of 0.60 with n at 0.40 leaves 0.20. The remainder is
    // taken before the zones are cleared.
    if (a.ZonaRigidaIXY > li || a.ZonaRigidaIXZ > li) {
      b.ZonaRigidaIXY = resto(a.ZonaRigidaIXY, li);
      b.ZonaRigidaIXZ = resto(a.ZonaRigidaIXZ, li);
      a.ZonaRigidaIXY = a.ZonaRigidaJXY = a.ZonaRigidaIXZ = a.ZonaRigidaJXZ = 0;
      a.InfinitamenteRigida = true;
    } else if (a.ZonaRigidaJXY > lj || a.ZonaRigidaJXZ > lj) {
      // The mirror case: the zone at the far end covers the second half, and what is left of it
      // stays on the first.
      a.ZonaRigidaJXY = resto(a.ZonaRigidaJXY, lj);
      a.ZonaRigidaJXZ = resto(a.ZonaRigidaJXZ, lj);
      b.ZonaRigidaIXY = b.ZonaRigidaJXY = b.ZonaRigidaIXZ = b.ZonaRigidaJXZ = 0;
      b.InfinitamenteRigida = true;
    } else {
      // Both zones end before n or at it, so each stays at its outer end and the new joint has
      // none.
      a.ZonaRigidaJXY = a.ZonaRigidaJXZ = 0;
      b.ZonaRigidaIXY = b.ZonaRigidaIXZ = 0;
    }
  }
  a.NodoJ = n;
  // A rigid second half is joined firmly at n; the release remains at its far end, through the
  // code copied from the original beam.
  if (b.InfinitamenteRigida && a.VincoloJ.rfind("11", 0) == 0) {
    a.VincoloJ = kIncastro;
    b.VincoloI = kIncastro;
  }
}

// Splits the level beams that pass through node n. AsteSpezzate is emptied first and then lists
// the beams cut by this call, by the index of their first half.
void TelaioDLV::SpezzaAstePassanti(int32_t n) {
  AsteSpezzate.Svuota();
  const Nodo nodo = Nodi(n);
  const Punto pn = P(nodo.X, nodo.Y);
  // The count is taken before any split, so appended halves are not examined; they end at n
  // anyway.
  const int fine = Aste.Conteggio();
  for (int k = 1; k <= fine; ++k) {
    const Asta& a = Aste(k);
    if (a.Verticale || a.NodoI == n || a.NodoJ == n) continue;
    if (!a.Nome.empty() && a.Nome[0] == 'F') continue;
    const Nodo& ni = Nodi(a.NodoI);
    const Nodo& nj = Nodi(a.NodoJ);
    // Exact equality on all three levels leaves sloping beams whole; a tolerance would have to be
    // applied to both ends.
    if (nodo.Z != ni.Z || nodo.Z != nj.Z) continue;
    const Punto pi = P(ni.X, ni.Y), pj = P(nj.X, nj.Y);
    if (!ControllaPuntoSuSegmento(pn, pi, pj, 0.001f)) continue;
    // A node within a millimetre of an end would leave a half with practically no length.
    if (static_cast<double>(CalcolaDistanza(pn, pi)) < 0.001 || static_cast<double>(CalcolaDistanza(pn, pj)) < 0.001)
      continue;
    if (AllineamentoDiNome(std::string(Rifila(a.Telaio))) == 0) continue;
    AsteSpezzate.Aggiungi(k);
    SpezzaAsta(k, n);
  }
}

int32_t TelaioDLV::AggiungiTraveFondazione() {
  const Parete& el = m.Pareti(W);
  const std::string n = std::to_string(W - m.Piani(F).PrimaParete + 1);
  Asta a;
  a.Nome = "Z." + n + "." + std::to_string(F);
  a.Telaio = MaiuscoloRifilato(el.Allineamento);
  a.Sigla = MaiuscoloRifilato(el.Sigla);
  a.VincoloI = a.VincoloJ = kIncastro;
  Sezione z;
  z.Tipo = 1;
  const std::string sigla = Maiuscolo(Lettera(el) + "." + n + "." + std::to_string(F));
  int trovata = 0;
  for (int f = 1; f <= m.NumFondazioni() && trovata == 0; ++f)
    if (MaiuscoloRifilato(m.Fondazioni(f).Sigla) == sigla) trovata = f;
  if (trovata != 0) {
    const Fondazione& fd = m.Fondazioni(trovata);
    // The width is the plan side across the alignment: Ly for X, Lx otherwise.
    const float b = Arr3(fd.Allineamento.find('X') != std::string::npos ? fd.Ly : fd.Lx);
    const float h = fd.SpessoreSuola;
    if (fd.AltezzaAnima != 0) {
      const float bw = fd.SpessoreAnima, hw = fd.AltezzaAnima;
      z.Tipo = 5;
      z.Nome = "FOND. " + Format(b, "0.00") + "x" + Format(h, "0.00") + "+" + Format(bw, "0.00") + "x" + Format(hw, "0.00");
      z.Base = bw;
      z.Altezza = hw;
      z.BaseAla = b;
      z.AltezzaAla = h;
      // First moment of web and slab about the top of the web, divided by the area to give the
      // centroid's depth. With a web 0.4 x 0.6 over a slab 1.2 x 0.4 it is (0.072 + 0.384) / 0.72
      // = 0.633, stored as a negative offset.
      const double num = static_cast<double>(bw) * hw * hw / 2 + static_cast<double>(b) * h * (hw + h / 2.0);
      a.ScostamentoZI = a.ScostamentoZJ = CSng(-Dividi(num, static_cast<double>(bw) * hw + static_cast<double>(b) * h));
    } else {
      z.Nome = "FOND. " + Format(b, "0.00") + "x" + Format(h, "0.00");
      z.Base = b;
      z.Altezza = h;
      a.ScostamentoZI = a.ScostamentoZJ = -h / 2.0f;
    }
    a.Suola = b;
  } else {
    // No foundation bears this designation: a strip 1.00 wide and 0.50 deep takes its place.
    z.Nome = "FOND. 100x50";
    z.Base = 1;
    z.Altezza = 0.5f;
    a.ScostamentoZI = a.ScostamentoZJ = -0.25f;
    a.Suola = 1;
  }
  a.Materiale = 1;
  if (s.OpzioniEsportazione(4) != 0 && el.Materiale >= 1 && el.Materiale <= MaterialeEsportato.Fine())
    a.Materiale = MaterialeEsportato(el.Materiale);
  a.Sezione = NuovaSezione(z);
  a.InfinitamenteRigida = true;
  return NuovaAsta(a);
}

// Works in two passes: beams are first cut where alignments cross, then gaps between nodes on the
// same alignment are filled with copies of a beam. The second pass needs the nodes made by the
// first.
void TelaioDLV::SpezzaTraviFondazione() {
  const int na = m.NumAllineamenti();
  for (int p = 1; p <= na; ++p) {
    for (int q = p + 1; q <= na; ++q) {
      const Linea* lp = LineaAllineamento(p, 1);
      const Linea* lq = LineaAllineamento(q, 1);
      Punto x;
      if (!lp || !lq || lp->Angolo == lq->Angolo || !IntersecaRette(*lp, *lq, x)) continue;
      const std::string nome(Rifila(m.Allineamenti(p).Nome));
      const double ang = ConvertiInRadianti(lp->Angolo);
      // Counted afresh for each pair of alignments, so halves made at one crossing can be cut
      // again at the next.
      const int fine = Aste.Conteggio();
      for (int k = 1; k <= fine; ++k) {
        const Asta& a = Aste(k);
        if (a.Nome.empty() || a.Nome[0] != 'Z' || std::string(Rifila(a.Telaio)) != nome) continue;
        const Nodo& ni = Nodi(a.NodoI);
        const Nodo& nj = Nodi(a.NodoJ);
        Punto pi = P(ni.X, ni.Y), pj = P(nj.X, nj.Y);
        if (static_cast<double>(CalcolaDistanza(pi, x)) <= 0.001 || static_cast<double>(CalcolaDistanza(pj, x)) <= 0.001)
          continue;
        TraslaPunto(pi, x, 1);
        TraslaPunto(pj, x, 1);
        RuotaCoordinate(pi, ang);
        RuotaCoordinate(pj, ang);
        // With the crossing as origin and the line as X axis, opposite signs mean it lies between
        // the ends: -2 and 3 are split, 1 and 4 are not.
        if (!((pi.X < 0 && pj.X > 0) || (pi.X > 0 && pj.X < 0))) continue;
        Nodo n;
        n.Nome = "Z." + std::to_string(k);
        n.X = Arr3(x.X);
        n.Y = Arr3(x.Y);
        n.Z = Arr3(ni.Z);
        n.Vincolo = ni.Vincolo;
        // The node's level and restraint are copied from the beam's first end before this append,
        // after which the references are no longer used.
        const int32_t nuovo = NuovoNodo(n);
        SpezzaAsta(k, nuovo);
      }
    }
  }
  for (int al = 1; al <= na; ++al) {
    const std::string nome(Rifila(m.Allineamenti(al).Nome));
    Vettore<int32_t> nodi;
    for (int k = 1; k <= Aste.Conteggio(); ++k) {
      const Asta& a = Aste(k);
      if (a.Nome.empty() || a.Nome[0] != 'Z' || std::string(Rifila(a.Telaio)) != nome) continue;
      // A node shared by two beams enters twice; the a == b test below steps over such pairs.
      nodi.Aggiungi(a.NodoI);
      nodi.Aggiungi(a.NodoJ);
    }
    const int n = nodi.Conteggio();
    if (n == 0) continue;
    const Linea* l1 = LineaAllineamento(al, 1);
    const double ang = l1 ? ConvertiInRadianti(l1->Angolo) : 0.0;
    const Punto origine = P(Nodi(nodi(1)).X, Nodi(nodi(1)).Y);
    Vettore<float> chiavi(n);
    for (int i = 1; i <= n; ++i) {
      Punto q = P(Nodi(nodi(i)).X, Nodi(nodi(i)).Y);
      TraslaPunto(q, origine, 1);
      RuotaCoordinate(q, ang);
      chiavi(i) = q.X;
    }
    Vettore<int32_t> ordine;
    OrdinaRapidoConIndici(n, chiavi, false, ordine);
    // The beam joining the last two nodes in the sorted order is the pattern for the gaps; without
    // one the alignment is left as it is.
    const int32_t modello = n >= 2 ? CercaAstaTraNodi(nodi(ordine(n - 1)), nodi(ordine(n))) : 0;
    if (modello == 0) continue;
    for (int i = 1; i < n; ++i) {
      const int32_t a = nodi(ordine(i)), b = nodi(ordine(i + 1));
      // Fills a gap only between distinct nodes at the same level with no beam yet. With beams 0
      // to 2 and 5 to 8, the stretch from 2 to 5 gets a copy of the second, sharing its section.
      if (a == b || CercaAstaTraNodi(a, b) != 0 || Nodi(a).Z != Nodi(b).Z) continue;
      Asta copia = Aste(modello);
      copia.NodoI = a;
      copia.NodoJ = b;
      // Gaps up to 0.5 become rigid; longer ones do not, whatever the pattern beam was.
      copia.InfinitamenteRigida =
          static_cast<double>(CalcolaDistanza(P(Nodi(a).X, Nodi(a).Y), P(Nodi(b).X, Nodi(b).Y))) <= 0.5;
      NuovaAsta(copia);
    }
  }
}

float TelaioDLV::CalcolaQuotaVertice(int k) {
  // Corner levels of the building as it stands: the 3D view's explosion plays no part.
  double esplosa = 0;
  // Adds the storeys below, with slab thickness divided by 100 to match the heights: a height of
  // 3.00 and a slab of 20 raise the next floor by 3.20. Each sum is rounded to Single.
  for (int i = 2; i <= F; ++i)
    esplosa = CSng(esplosa + (static_cast<double>(m.Piani(i - 1).Altezza) + m.Piani(i - 1).SpessoreSolaio / 100.0));
  const Parete& el = m.Pareti(W);
  const float z0 = CSng(esplosa + m.Piani(0).Altezza);
  float u, o, r, t;
  if (el.CodiceTipologia == TipoTrave) {
    r = z0 + el.HInizio;
    t = z0 + el.HFine;
    u = r - el.HBase;
    o = t - el.HBase;
  } else {
    u = o = z0 + el.HBase;
    r = u + el.HInizio;
    t = o + el.HFine;
  }
  if (el.Rettangolare) {
    // Corner numbers wrap around, so 5 is corner 1 again; k must start from 1.
    const int c = (k - 1) % 4 + 1;
    // Which corners belong to the start of the element depends on its long side: 1 and 4 for a Y
    // element longer in Y, otherwise 1 and 2.
    const bool inizio = el.Allineamento.find('X') == std::string::npos && el.Lx < el.Ly ? (c == 1 || c == 4)
                                                                                       : (c == 1 || c == 2);
    return inizio ? r : t;
  }
  const float base = (u + o) / 2;
  if (el.CodiceTipologia == TipoTrave) return (r + t) / 2;
  // A vertex without a height of its own stays at the base level.
  return base + (k >= 1 && k <= el.QuoteVertici.Fine() ? el.QuoteVertici(k) : 0.0f);
}

// Releases the vertical digit, third in the code, of marked beams at each marked node.
void TelaioDLV::ImpostaSconnessioniVerticali() {
  auto terzo = [](const std::string& c, char v) { return c.size() >= 3 && c[2] == v; };
  for (int n = 1; n <= Nodi.Conteggio(); ++n) {
    if (!Nodi(n).SconnessioneVerticale) continue;
    std::vector<int32_t> elenco;
    for (int k = 1; k <= Aste.Conteggio(); ++k) {
      const Asta& a = Aste(k);
      // A beam released at one end no longer qualifies, so it is not released at both; the order
      // of the nodes therefore affects the result.
      if (a.SconnessioneVerticale && (a.NodoI == n || a.NodoJ == n) && terzo(a.VincoloI, '0') && terzo(a.VincoloJ, '0'))
        elenco.push_back(k);
    }
    // One beam stays connected to carry the node: of three, the first two are released. A beam on
    // its own is released here.
    const std::size_t quante = elenco.size() == 1 ? 1 : (elenco.empty() ? 0 : elenco.size() - 1);
    for (std::size_t i = 0; i < quante; ++i) {
      Asta& a = Aste(elenco[i]);
      std::string& c = a.NodoI == n ? a.VincoloI : a.VincoloJ;
      c[2] = '1';
    }
  }
}

// Follows the releases and looks at nodes that may have lost vertical support, counting unmarked
// beams as well as marked ones.
void TelaioDLV::RipristinaContinuitaVerticale() {
  auto terzoUno = [](const std::string& c) { return c.size() >= 3 && c[2] == '1'; };
  for (int n = 1; n <= Nodi.Conteggio(); ++n) {
    if (!Nodi(n).SconnessioneVerticale) continue;
    int32_t ultima = 0;
    int tutte = 0, rilasciate = 0;
    for (int k = 1; k <= Aste.Conteggio(); ++k) {
      const Asta& a = Aste(k);
      if (a.NodoI != n && a.NodoJ != n) continue;
      ++tutte;
      ultima = k;
      if (terzoUno(a.VincoloI) || terzoUno(a.VincoloJ)) ++rilasciate;
    }
    // With a single beam, or with a vertical release at either end of each beam meeting here, the
    // last beam found is reconnected vertically at both ends. Its other digits are untouched.
    if (tutte == 1 || (tutte > 1 && rilasciate == tutte)) {
      Asta& a = Aste(ultima);
      if (a.VincoloI.size() >= 3) a.VincoloI[2] = '0';
      if (a.VincoloJ.size() >= 3) a.VincoloJ[2] = '0';
    }
  }
}

}  // namespace rasolt
