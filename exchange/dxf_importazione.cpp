/*
 * Turns the closed polylines and circles of a DXF drawing into foundations, walls and slabs of the
 * session's model. Walls and foundations go first: each entity's layer name gives floor and
 * element type, its outline is scaled to metres and held by floor, and the model gets its places
 * once the counts are known. Geometry, labels, heights and materials are then filled in, and
 * duplicates removed at the end of each group. Slabs come from a separate reading of the same
 * drawing, which needs the floors and alignments already in the model. The scale in the session
 * must be set before either reading.
 */
#include "exchange/dxf_importazione.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "exchange/dxf_lettura.h"
#include "exchange/elementi_importati.h"
#include "model/avanzamento_modello.h"
#include "model/comando_comune.h"
#include "model/duplicati.h"
#include "model/geometria.h"
#include "model/geometria_elemento.h"
#include "model/indici_piani.h"
#include "model/messaggi.h"
#include "model/numerazione_elementi.h"
#include "model/ordinamenti.h"
#include "model/sessione.h"
#include "model/valori.h"
#include "model/valori_iniziali.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "platform/servizi_ui.h"
#include "platform/testo.h"

namespace rasolt {
namespace {

constexpr int16_t kScalaAnnullata = -312;
constexpr int16_t kTestoAvviso = -1048;
// Defaults in centimetres, as the heights dialog shows them; they are divided by 100 when they
// reach the model, so 300 becomes 3 m.
constexpr int16_t kAltezzaPiano = 300, kAltezzaFascia = 100, kAltezzaSottofinestra = 100;
constexpr const char* kTitoloAltezze = " Input da file DXF: Dati Piani";

struct Famiglia {
  const char* nome;
  int16_t tipo;
  bool cerchio;  // a circle on its layers is an element too
};
// A layer matches a row when its name begins with nome. No nome here begins with another, so the
// order of the rows decides nothing except the order in the refusal message; a new row must keep
// that true or be placed with care.
constexpr Famiglia kFamiglie[] = {{"PARETI", TipoMaschio, true},    {"MURICA", TipoSettoCA, true},
                                  {"PILASTRI", TipoPilastroCA, true}, {"STRISCE", TipoStriscia, false},
                                  {"TRAVI", TipoTrave, false},        {"SOTTOFIN", TipoSottofinestra, false}};

bool Cifra(char c) { return c >= '0' && c <= '9'; }

// A coordinate in whole millimetres of the model, as repeated points are compared.
double Millimetri(float grezzo, int16_t scala) { return Fix(static_cast<double>(grezzo) * 1000 / scala); }

// Mirrored entities get X negated by subtraction from zero, which turns a zero into +0 instead of
// -0.
Punto Scalato(const Punto& p, int16_t scala, bool specchiata) {
  const float x = p.X / static_cast<float>(scala);
  return {specchiata ? 0.0f - x : x, p.Y / static_cast<float>(scala)};
}

// A polyline's vertices in metres: a vertex in the same millimetre as the one kept before it is
// dropped, and so is a last vertex in the first one's.
std::vector<Punto> PuntiPolilinea(const EntitaDxf& e, int16_t scala) {
  std::vector<Punto> punti;
  double ux = 0, uy = 0, px = 0, py = 0;
  for (const Punto& p : e.punti) {
    const double x = Millimetri(p.X, scala), y = Millimetri(p.Y, scala);
    // The comparison is with the last vertex kept, on coordinates cut to the millimetre: at scale
    // 100, X values 250.04 and 250.09 both give 2500 and count as one. Raw values can be compared
    // because mirroring does not change which points coincide.
    if (!punti.empty() && x == ux && y == uy) continue;
    if (punti.empty()) {
      px = x;
      py = y;
    }
    punti.push_back(Scalato(p, scala, e.specchiata));
    ux = x;
    uy = y;
  }
  // ux, uy still hold the last kept vertex and px, py the first, so a repeated closing vertex goes
  // away here. A single remaining point is kept, and the caller rejects it by its count.
  if (punti.size() > 1 && ux == px && uy == py) punti.pop_back();
  return punti;
}

// A circle as the 12 vertices of its inscribed polygon, from 180° clockwise in steps of 30°.
std::vector<Punto> PuntiCerchio(const EntitaDxf& e, int16_t scala) {
  static constexpr double kCoseni[12] = {-1, -0.866, -0.5, 0, 0.5, 0.866, 1, 0.866, 0.5, 0, -0.5, -0.866};
  static constexpr double kSeni[12] = {0, 0.5, 0.866, 1, 0.866, 0.5, 0, -0.5, -0.866, -1, -0.866, -0.5};
  // Mirroring the centre is enough, as the 12 vertices are symmetric about it. With centre (2, 3)
  // and radius 0.5 in metres the first vertex is (1.5, 3) and the second (1.567, 3.25).
  const Punto c = Scalato(e.centro, scala, e.specchiata);
  const float r = e.raggio / static_cast<float>(scala);
  std::vector<Punto> punti(12);
  for (int i = 0; i < 12; ++i)
    punti[static_cast<std::size_t>(i)] = {CSngSenzaSegnoZero(c.X + r * kCoseni[i]), CSngSenzaSegnoZero(c.Y + r * kSeni[i])};
  return punti;
}

// One accepted outline, already in metres, waiting until the number of elements on its floor is
// known and the model has a place for it.
struct ElementoLetto {
  int16_t tipo;
  std::vector<Punto> punti;
};

// The outline as the element's vertices, clockwise, without a closing vertex.
template <class Elemento>
void PoniPoligono(Elemento& e, std::vector<Punto> punti) {
  // The limit of 4 keeps a four-point outline from shrinking to a triangle.
  if (punti.size() > 4 && punti.back() == punti.front()) punti.pop_back();
  const int n = static_cast<int>(punti.size());
  Vettore<Punto> v(n);
  for (int i = 1; i <= n; ++i) v(i) = punti[static_cast<std::size_t>(i - 1)];
  // The sign of the area tells which way the outline turns; a negative one is reversed. Mirrored
  // drawings need this, since changing the sign of X reverses the direction of a polyline.
  if (CalcolaAreaPoligono(n, ChiudiPoligono(v, n)) < 0) InvertiVettore(n, v);
  e.Vertici = std::move(v);
  // The count fits 16 bits because LeggiEntita refuses polylines of more than 32767 vertices and
  // circles have 12.
  e.NumVertici = static_cast<int16_t>(n);
}

const char* TipologiaParete(int16_t tipo) {
  switch (tipo) {
    case TipoSettoCA: return "C";
    case TipoPilastroCA: return "R";
    case TipoStriscia: return "S";
    case TipoTrave: return "T";
    case TipoSottofinestra: return "F";
    default: return "M";
  }
}

// An addition reads the drawing that bears the project's own name; a new project reads the one
// chosen for import.
std::string PercorsoDisegno(const Sessione& s, bool aggiungi) {
  return PercorsoFileImportato(s, aggiungi ? s.NomeProgetto : s.NomeFileImportazione, ".dxf");
}

std::string TestoScala(const ImpostazioniSessione& s) { return Testo(s.ScalaDxfIngresso); }

constexpr std::size_t kStratiMostrati = 20;

// The refusal of a drawing that gave no element: what it has, what the import reads.
std::string MessaggioSenzaElementi(const std::string& percorso, const std::vector<ContenutoStrato>& strati,
                                   bool aggiungi) {
  // The same prefix that ClassificaStrato demands when adding, so the layer names quoted in the
  // message are those that would be read.
  const std::string p = aggiungi ? "$" : "";
  std::string t = "Dal disegno " + percorso + " non è stato letto alcun elemento: " +
                  (aggiungi ? "il progetto non è stato cambiato." : "il progetto non è stato creato.") + Cr;
  if (strati.empty()) {
    t += "Il disegno non contiene entità.";
  } else {
    t += "Layer del disegno: ";
    for (std::size_t i = 0; i < strati.size() && i < kStratiMostrati; ++i) {
      t += (i > 0 ? ", " : "") + strati[i].nome + " (";
      bool primo = true;
      for (const auto& [entita, numero] : strati[i].entita) {
        t += (primo ? "" : ", ") + std::to_string(numero) + " " + entita;
        primo = false;
      }
      t += ")";
    }
    if (strati.size() > kStratiMostrati) t += " e altri " + std::to_string(strati.size() - kStratiMostrati) + " layer";
    t += ".";
  }
  t += Cr;
  t += "Sono letti i layer ";
  for (std::size_t i = 0; i < std::size(kFamiglie); ++i)
    t += (i == 0 ? "" : i + 1 == std::size(kFamiglie) ? " e " : ", ") + p + kFamiglie[i].nome;
  t += " seguiti dal piano in due cifre (" + p + "PARETI01, " + p + "PARETI00 per le fondazioni)";
  t += aggiungi ? "." : " e, per i solai, i layer che contengono SOLAI (letti solo insieme a pareti o fondazioni).";
  t += Cr;
  t += "Ogni elemento deve essere una polilinea chiusa (POLYLINE o LWPOLYLINE) di almeno 4 vertici o un cerchio: "
       "linee, archi, blocchi e testi non sono letti.";
  return t;
}

// One reading of the walls and foundations of a drawing.
class LetturaDxf {
 public:
  // The scale is copied here, so a change to the session's scale after construction has no effect
  // on this reading.
  LetturaDxf(Sessione& s, bool aggiungi, AvanzamentoModello& a)
      : s_(s), m_(s.modello), aggiungi_(aggiungi), av_(a), scala_(s.ScalaDxfIngresso) {}

  // The order matters. Places can be assigned only after all entities are counted, and the heights
  // are asked once the floors with walls are known. Duplicate walls go last, because
  // CompletaPareti finds the new walls by counting back from the end of each floor.
  void Esegui(const RichiestaAltezzeDxf& richiesta) {
    if (scala_ < 1) throw ErroreRunTime(ErrChiamataNonValida, "scala " + Testo(scala_));
    LeggiEntita();
    Distribuisci();
    CompletaFondazioni();
    ChiediAltezze(richiesta);
    CompletaPareti();
    EliminaParetiDoppie(s_);
    // Only a new project takes its floor heights from the answer, 300 cm becoming 3 m. When
    // adding, the floors keep theirs and the heights serve the new walls alone.
    if (!aggiungi_) {
      for (int k = 1; k <= m_.NumPiani(); ++k) {
        m_.Piani(k).Altezza = CSng(altezze_.Piani(k) / 100.0);
        m_.Piani(k).SpessoreSolaio = 0;
      }
      av_.Passo(av_.Modello().AvanzamentoTotale / 3);
      AttendiSecondi(s_.UI(), 0.5f);
    }
  }

  // Default walls that the floors added for the drawing brought with them.
  int PareteAggiunteConPiani() const { return pianiAggiunti_; }

 private:
  void LeggiEntita() {
    std::size_t dimensione = 0;
    std::vector<ContenutoStrato> strati;
    const std::string percorso = PercorsoDisegno(s_, aggiungi_);
    const std::vector<EntitaDxf> entita = LeggiDisegnoDxf(percorso, &dimensione, &strati);
    // The scale of the progress bar is six times the size of the drawing, so that later phases
    // have room: walls move it from one sixth to one third, slabs from two thirds onwards.
    av_.Modello().AvanzamentoTotale = CLng(6.0 * static_cast<double>(dimensione));
    av_.Fase("Lettura Fondazioni e Pareti ");
    letti_.assign(kMassimoPiani + 1, {});
    for (const EntitaDxf& e : entita) {
      av_.Passo(static_cast<int64_t>(e.posizione));
      const bool cerchio = e.tipo == EntitaDxf::Tipo::Cerchio;
      const StratoDxf strato = ClassificaStrato(e.strato, aggiungi_, cerchio);
      if (!strato.valido) continue;
      // A layer may name a floor above the last one: with 2 floors in the model, PARETI05 adds 3.
      // The number added is kept because each new floor brings a default wall that must not be
      // counted as read.
      if (strato.piano > m_.NumPiani()) {
        pianiAggiunti_ += strato.piano - m_.NumPiani();
        AggiungiPianiPredefiniti(m_, strato.piano);
      }
      av_.Fase("Lettura Fondazioni e Pareti " +
               (strato.piano == 0 ? std::string("(Fondazioni)") : "(Piano " + Testo(strato.piano) + ")"));
      std::vector<Punto> punti;
      if (cerchio) {
        // A circle without a radius is no outline, as a polyline of too few vertices.
        if (!(e.raggio > 0)) continue;
        punti = PuntiCerchio(e, scala_);
      } else {
        punti = PuntiPolilinea(e, scala_);
        // A beam must have exactly 4 vertices, any other element at least 4. The test on
        // fondazione is needed because tipo holds a foundation code on floor 0 and a wall type
        // elsewhere, two separate sets of values.
        const bool preso = strato.tipo == TipoTrave && !strato.fondazione ? punti.size() == 4 : punti.size() > 3;
        if (!preso) continue;
        if (punti.size() > 32767)
          throw ErroreRunTime(ErrOverflow, "polilinea di " + std::to_string(punti.size()) + " vertici sul layer " + e.strato);
      }
      letti_[static_cast<std::size_t>(strato.piano)].push_back({strato.tipo, std::move(punti)});
    }
    // An import without a single element is an error, not an empty success; the exception leaves
    // before any place is assigned.
    if (std::all_of(letti_.begin(), letti_.end(), [](const auto& piano) { return piano.empty(); }))
      throw ErroreDisegnoDxf(ErrChiamataNonValida, percorso, MessaggioSenzaElementi(percorso, strati, aggiungi_));
  }

  // Every floor with elements read gets its places: the elements read in a new project, after
  // its own ones when adding.
  void Distribuisci() {
    const long fondazioni = static_cast<long>(letti_[0].size());
    // Adding 5 foundations to 8 asks for 13, a new project asks for 5. A floor with nothing read
    // is left as it is, including any default wall.
    if (fondazioni > 0) ImpostaElementiPiano(m_, 0, (aggiungi_ ? m_.NumFondazioni() : 0) + fondazioni);
    for (int k = 1; k <= m_.NumPiani(); ++k) {
      const long n = static_cast<long>(letti_[static_cast<std::size_t>(k)].size());
      if (n > 0) ImpostaElementiPiano(m_, k, (aggiungi_ ? m_.Piani(k).NumPareti : 0) + n);
    }
  }

  template <class Elemento>
  void Sigla(Elemento& e) {
    // Added elements get no label here. In a new project the two counters run on through
    // foundations and then all floors, so labels do not restart at each floor.
    if (aggiungi_) return;
    // The longer side decides the letter, and a square counts as X. The third such element is
    // "3X"; turned by 30 degrees, its alignment is "3X30".
    e.Sigla = e.Lx >= e.Ly ? Testo(++sigleX_) + "X" : Testo(++sigleY_) + "Y";
    e.Allineamento = e.Sigla;
    if (e.Angolo != 0) e.Allineamento += Testo(e.Angolo);
  }

  void CompletaFondazioni() {
    const auto& letti = letti_[0];
    if (letti.empty()) return;
    av_.Fase("Trasformazione Dati Geometrici Fondazioni");
    const bool nuovo = m_.Edificio.Nuovo;
    // The new foundations are the last ones: with 13 in the model and 5 read, they start at 9.
    const int prima = m_.NumFondazioni() - static_cast<int>(letti.size()) + 1;
    for (std::size_t i = 0; i < letti.size(); ++i) {
      const int indice = prima + static_cast<int>(i);
      Fondazione& f = m_.Fondazioni(indice);
      PoniPoligono(f, letti[i].punti);
      // Sigla reads Lx, Ly and Angolo, so the geometry has to be brought up to date from the new
      // vertices first.
      AggiornaGeometriaElemento(s_, indice, false, false, true);
      Sigla(f);
      f.CodiceTipologia = letti[i].tipo;
      if (f.CodiceTipologia == FondazionePalo) {
        f.Tipologia = "P";
        f.Angolo = 0;
        f.SpessoreSuola = 6;  // the pile's length
        f.QuotaEstradosso = -0.5f;
        f.TipoMateriale = 1;
        f.PesoSpecifico = 2500;
      } else {
        f.Tipologia = "F";
        f.SpessoreSuola = 0.5f;
        // Material and specific weight are chosen by the same flag and must stay paired: 1 with
        // 2500, 2 with 1800.
        f.TipoMateriale = nuovo ? 1 : 2;
        f.PesoSpecifico = nuovo ? 2500.0f : 1800.0f;
      }
      f.Rettangolare = ControllaRettangolare(f);
      // An outline that is not rectangular is altered only if the user agreed to it; otherwise it
      // keeps its vertices.
      if (s_.DxfTrasformaRettangolari && !f.Rettangolare)
        AggiornaGeometriaFondazione(f, true, false);
      else if (f.Rettangolare)
        RendiRettangolare(f);
    }
    // Duplicates are removed after the loop, since removing one inside it would shift the indices
    // computed from prima.
    EliminaFondazioniDoppie(s_);
    if (!aggiungi_) {
      av_.Fase("Ordinamento Geometrico e Numerazione Fondazioni");
      // Numbering by position is for new projects; when adding, the elements are not renumbered
      // here.
      NumeraElementi(m_, 0, NumerazioneGeometrica);
    }
  }

  void ChiediAltezze(const RichiestaAltezzeDxf& richiesta) {
    const int n = m_.NumPiani();
    altezze_.Piani = Vettore<int16_t>(n);
    altezze_.Fasce = Vettore<int16_t>(n);
    altezze_.Sottofinestra = Vettore<int16_t>(n);
    altezze_.PianiChiesti.clear();
    for (int k = 1; k <= n; ++k) {
      altezze_.Piani(k) = kAltezzaPiano;
      altezze_.Fasce(k) = kAltezzaFascia;
      altezze_.Sottofinestra(k) = kAltezzaSottofinestra;
      // Only floors with walls read are put to the user; the others keep the defaults just set.
      if (!letti_[static_cast<std::size_t>(k)].empty()) altezze_.PianiChiesti.push_back(static_cast<int16_t>(k));
    }
    // A drawing of foundations alone gives no floor to ask about.
    if (richiesta && !altezze_.PianiChiesti.empty()) richiesta(s_, altezze_);
    // Whatever the dialog left, every floor has its three values.
    for (auto* v : {&altezze_.Piani, &altezze_.Fasce, &altezze_.Sottofinestra}) {
      const int avute = v->Conteggio();
      v->RidimensionaMantieni(n);
      // Fills only the entries the callback left missing. One default serves both the second and
      // third column because kAltezzaFascia and kAltezzaSottofinestra are equal; if they come to
      // differ, this line must tell the columns apart.
      for (int k = avute + 1; k <= n; ++k) (*v)(k) = v == &altezze_.Piani ? kAltezzaPiano : kAltezzaFascia;
    }
    s_.Osservatore().AggiornaFinestre();
  }

  void CompletaPareti() {
    const int64_t terzo = av_.Modello().AvanzamentoTotale / 3, sesto = av_.Modello().AvanzamentoTotale / 6;
    for (int k = 1; k <= m_.NumPiani(); ++k) {
      const auto& letti = letti_[static_cast<std::size_t>(k)];
      // With a total of 3600 and 2 floors, the bar stands at 800 for floor 1 and 1000 for floor 2,
      // between one sixth (600) and one third (1200).
      av_.Passo(sesto + (terzo - sesto) * k / (m_.NumPiani() + 1));
      if (letti.empty()) continue;
      av_.Fase("Trasformazione Dati Geometrici Pareti: Piano " + Testo(k));
      // The walls read are the last of their floor: if it ends at wall 20 and 4 were read, they
      // are 17 to 20, in the order of letti.
      const int prima = m_.Piani(k).UltimaParete - static_cast<int>(letti.size()) + 1;
      for (std::size_t i = 0; i < letti.size(); ++i) CompletaParete(prima + static_cast<int>(i), k, letti[i]);
      if (!aggiungi_) {
        av_.Fase("Ordinamento Geometrico e Numerazione Pareti: Piano " + Testo(k));
        NumeraElementi(m_, k, NumerazioneGeometrica);
      }
    }
  }

  void CompletaParete(int indice, int k, const ElementoLetto& letto) {
    Parete& p = m_.Pareti(indice);
    PoniPoligono(p, letto.punti);
    // Sized after PoniPoligono, which may drop a closing vertex and so fixes the number of
    // vertices; the heights are filled in below.
    p.QuoteVertici = Vettore<float>(p.NumVertici);
    AggiornaGeometriaElemento(s_, indice, true, false, true);
    Sigla(p);
    p.CodiceTipologia = letto.tipo;
    p.Tipologia = TipologiaParete(letto.tipo);
    if (letto.tipo == TipoStriscia || letto.tipo == TipoTrave || letto.tipo == TipoSottofinestra) p.ConFondazione = false;

    const int16_t h = altezze_.Piani(k), hf = altezze_.Fasce(k), hs = altezze_.Sottofinestra(k);
    // These values suit a wall over the full floor height, starting at 0; the cases below change
    // what differs for their type.
    float quota = CSng(h / 100.0), base = 0, calcolo = quota;
    switch (letto.tipo) {
      case TipoStriscia:
        quota = CSng(hf / 100.0);
        // The strip hangs from the top of the floor: with H 300 and strip 100 it is 1 m high and
        // starts at 2 m, so it ends at 3 m.
        base = CSng((h - hf) / 100.0);
        calcolo = quota;
        break;
      case TipoTrave:
        base = 0.2f;
        calcolo = 0.2f;
        break;
      case TipoSottofinestra:
        quota = CSng(hs / 100.0);
        calcolo = quota;
        break;
      default:
        break;
    }
    p.HInizio = quota;
    p.HFine = quota;
    for (float& q : p.QuoteVertici) q = quota;
    p.HBase = base;
    p.HCalcolo = calcolo;

    // Strips and under-window panels take the masonry material like plain walls; the remaining
    // types get material 1.
    const bool muratura = letto.tipo == TipoMaschio || letto.tipo == TipoStriscia ||
                          letto.tipo == TipoMuraturaArmata || letto.tipo == TipoSottofinestra;
    AssegnaMateriale(m_, indice, muratura ? 3 : 1);
    p.Rettangolare = ControllaRettangolare(p);
    if (s_.DxfTrasformaRettangolari && !p.Rettangolare)
      AggiornaGeometriaParete(p, true, false, s_.HCalcoloAutomatica);
    else if (p.Rettangolare)
      RendiRettangolare(p);
  }

  Sessione& s_;
  Modello& m_;
  bool aggiungi_;
  AvanzamentoImportazione av_;
  int16_t scala_;
  std::vector<std::vector<ElementoLetto>> letti_;  // by floor, 0 the foundations
  AltezzeDxf altezze_;
  int32_t sigleX_ = 0, sigleY_ = 0;
  // Also the number of default walls, one for each floor added.
  int pianiAggiunti_ = 0;
};

// The notice that ends an addition: what was added, or that nothing was.
void MostraEsitoAggiunta(Sessione& s, int pareti, int fondazioni) {
  std::string testo;
  if (pareti > 0 || fondazioni > 0) {
    testo = "Sono state lette da file DXF e aggiunte nel modello dell'edificio: \r\n";
    testo += pareti > 0 ? Testo(pareti) + " nuovi elementi nei Dati Pareti;" : " nessun nuovo elemento nei Dati Pareti;";
    testo += "\r\n";
    testo += fondazioni > 0 ? Testo(fondazioni) + " nuovi elementi nei Dati Fondazioni."
                            : " nessun nuovo elemento nei Dati Fondazioni.";
  } else {
    testo = "Nessun nuovo elemento è stato aggiunto nei Dati:\r\nnel file DXF non sono state rilevate Pareti o "
            "Fondazioni\r\ndistinte da quelle già presenti nell'edificio.";
  }
  s.UI().Messaggio(testo, Stile::Informazione, NomeProgramma);
}

// One floor's "H,hf,hs" of the heights answer into the three values; false when an item is no
// whole number of centimetres.
bool LeggiAltezzePiano(const std::string& gruppo, int k, AltezzeDxf& a) {
  // Writes each value as soon as it is read, so a failure can leave the floor half changed; the
  // caller therefore passes a copy.
  std::istringstream voci(gruppo);
  std::string voce;
  Vettore<int16_t>* colonne[] = {&a.Piani, &a.Fasce, &a.Sottofinestra};
  for (int c = 0; std::getline(voci, voce, ','); ++c) {
    const std::string_view testo = Rifila(voce);
    // An empty item keeps the value already there, and so do missing ones at the end: "320,,90"
    // sets H to 320 and hs to 90 and leaves hf alone.
    if (testo.empty()) continue;
    double v = 0;
    // The test on c comes first so that a fourth item is refused before it could index past the
    // three columns. Fractions such as 2.5 fail the comparison with Int.
    if (c > 2 || !InterpretaNumeroDigitato(testo, v) || v != Int(v) || v < 1 || v > 32767) return false;
    (*colonne[c])(k) = static_cast<int16_t>(v);
  }
  return true;
}

}  // namespace

StratoDxf ClassificaStrato(std::string_view strato, bool aggiungi, bool cerchio) {
  const std::string nome = Maiuscolo(std::string(strato));
  StratoDxf r;
  const std::size_t n = nome.size();
  // The last two characters must be digits and give the floor, the family must open the name, and
  // what lies between is ignored: "pareti-est02" is a wall on floor 2. When adding, the name must
  // also start with "$".
  if (n < 3 || !Cifra(nome[n - 2]) || !Cifra(nome[n - 1])) return r;
  const auto piano = static_cast<int16_t>((nome[n - 2] - '0') * 10 + (nome[n - 1] - '0'));
  const std::string prefisso = aggiungi ? "$" : "";
  for (const Famiglia& f : kFamiglie) {
    if (nome.rfind(prefisso + f.nome, 0) != 0) continue;
    if (piano == 0) {
      // The foundation level has foundations (polylines) and piles (circles) on PARETI00 only.
      if (f.tipo != TipoMaschio) return r;
      r.fondazione = true;
      r.tipo = cerchio ? FondazionePalo : FondazioneDiretta;
    } else {
      // A circle on a strip, beam or under-window layer is not an element, and the layer is
      // reported as not valid for it.
      if (cerchio && !f.cerchio) return r;
      r.tipo = f.tipo;
    }
    r.valido = true;
    r.piano = piano;
    return r;
  }
  return r;
}

std::vector<int16_t> PianiDaChiedere(const AltezzeDxf& a) {
  // An empty list means that no selection was made, and then every floor is asked about.
  if (!a.PianiChiesti.empty()) return a.PianiChiesti;
  std::vector<int16_t> piani;
  for (int k = 1; k <= a.Piani.Conteggio(); ++k) piani.push_back(static_cast<int16_t>(k));
  return piani;
}

void ChiediAltezzeDxf(Sessione& s, AltezzeDxf& a) {
  const std::vector<int16_t> piani = PianiDaChiedere(a);
  const std::size_t n = piani.size();
  std::string elenco;
  for (std::size_t i = 0; i < n; ++i) elenco += (i == 0 ? "" : i + 1 == n ? " e " : ", ") + Testo(piani[i]);
  const std::string domanda = std::string(" Altezze in cm ") + (n == 1 ? "del piano " : "dei piani ") + elenco +
                              ": H, h fasce, h sottofin. separate da virgole, " + Cr +
                              " i piani separati da \";\" (una voce vuota lascia il valore proposto). ";
  // Repeats until the answer is valid or the dialog is cancelled. The proposal is rebuilt from the
  // values still in force, such as "300,100,100;300,100,100" for two floors, not from the refused
  // answer.
  while (true) {
    std::string proposta;
    for (std::size_t i = 0; i < n; ++i) {
      const int k = piani[i];
      proposta += (i > 0 ? ";" : "") + Testo(a.Piani(k)) + "," + Testo(a.Fasce(k)) + "," + Testo(a.Sottofinestra(k));
    }
    const std::optional<std::string> risposta = s.UI().Inserimento(domanda, kTitoloAltezze, proposta);
    if (!risposta) return;
    // The answer is read into a copy, so an error in a later group does not leave earlier floors
    // changed.
    AltezzeDxf letta = a;
    std::istringstream gruppi(*risposta);
    std::string gruppo;
    bool valida = true;
    std::size_t i = 0;
    while (valida && std::getline(gruppi, gruppo, ';')) {
      // Groups beyond the floors asked are accepted only if blank, which allows a closing ";".
      // Fewer groups leave the remaining floors as proposed, and an empty answer keeps everything.
      valida = i < n ? LeggiAltezzePiano(gruppo, piani[i], letta) : Rifila(gruppo).empty();
      ++i;
    }
    if (valida) {
      a = letta;
      return;
    }
    s.TestoMessaggio = "Altezze dei piani non valide: \"" + *risposta + "\". Indicare per ogni piano tre numeri interi di " +
                       "centimetri (da 1 a 32767), per non più di " + Testo(static_cast<int>(n)) + " piani.";
    MostraCodice(s, kTestoAvviso);
  }
}

void ImpostaScalaInputDXF(Sessione& s, bool& annullato) {
  const std::string domanda = std::string(" Specificare la scala X per il file DXF in input. ") + Cr +
                              " Specificando X, le misure in input vengono divise per X." +
                              " Si ricorda che Rasolt opera in metri, quindi la scala di input ha lo scopo " +
                              " di convertire le misure originarie del DXF in metri. Per es.: specificare " +
                              " 100 se il disegno originario è stato elaborato in cm. : ";
  const std::optional<std::string> risposta =
      s.UI().Inserimento(domanda, "Scala per file DXF in input", TestoScala(s));
  // An empty answer counts as a cancellation, like closing the dialog.
  annullato = !risposta || risposta->empty();
  if (annullato) {
    s.CodiceMessaggio = kScalaAnnullata;
    MostraMessaggio(s, false);
  }
  double valore = 0;
  // The test on annullato must come first: after a cancellation risposta may hold no value and
  // must not be dereferenced. valore then stays 0, which sets the scale to 1 below.
  const bool numero = annullato || ValDigitato(*risposta, valore);
  // From 32767.5 upwards, rounding would give 32768, which a 16-bit integer cannot hold.
  if (!numero || valore >= 32767.5) {
    // A scale that is no number or does not fit an Integer: the question ends as cancelled, the
    // scale unchanged.
    MostraErroreRunTime(s, ErroreRunTime(numero ? ErrOverflow : ErrTipo, *risposta), false);
    annullato = true;
    return;
  }
  // Zero, negative values and those that round to zero, such as 0.4, all end as scale 1, so the
  // divisions by the scale always have a divisor of at least 1.
  const int16_t scala = valore > 0 ? CInt(valore) : 0;
  s.ScalaDxfIngresso = scala > 0 ? scala : 1;
  s.DxfTrasformaRettangolari = true;
  // Nothing will be read after a cancelled scale: no second question.
  if (annullato || s.ModalitaConversioneDxf) return;
  const std::string domanda2 = std::string(" Si desidera trasformare in rettangolari le eventuali ") + Cr +
                               " polilinee di fondazioni e pareti che non siano " + Cr +
                               " state definite in DXF perfettamente rettangolari? " + Cr +
                               " (si consiglia di Sì, quando non si devono considerare " + Cr +
                               " particolari sezioni realmente non rettangolari)";
  if (s.UI().Messaggio(domanda2, Stile::SiNo + Stile::Esclamativo, "Pareti a sezione rettangolare") == RispNo)
    s.DxfTrasformaRettangolari = false;
}

// Errors pass through and can leave the model partly filled, so a caller of this overload must be
// able to restore it. For a new project, finishing without an exception is success.
bool LeggiParetiFondazioniDXF(Sessione& s, bool aggiungi, const RichiestaAltezzeDxf& altezze,
                              AvanzamentoModello& avanzamento) {
  const int pareti = s.modello.NumPareti(), fondazioni = s.modello.NumFondazioni();
  LetturaDxf lettura(s, aggiungi, avanzamento);
  lettura.Esegui(altezze);
  if (!aggiungi) return true;
  // The default walls of added floors are not counted: from 10 walls to 17, with 2 floors added, 5
  // are new. The difference is taken after duplicates have been removed.
  const int nuovePareti = s.modello.NumPareti() - pareti - lettura.PareteAggiunteConPiani();
  const int nuoveFondazioni = s.modello.NumFondazioni() - fondazioni;
  AvanzamentoImportazione(avanzamento).Completa();
  AttendiSecondi(s.UI(), 0.5f);
  s.UI().AvanzamentoChiudi();
  MostraEsitoAggiunta(s, nuovePareti, nuoveFondazioni);
  if (nuovePareti > 0) s.GrigliaParetiValida = false;
  if (nuoveFondazioni > 0) s.GrigliaFondazioniValida = false;
  return nuovePareti > 0 || nuoveFondazioni > 0;
}

bool LeggiParetiFondazioniDXF(Sessione& s, bool aggiungi, const RichiestaAltezzeDxf& altezze) {
  // The copy must be taken before the reading starts, because floors and elements are changed in
  // the model as it goes on.
  const CopiaImportazione copia(s);
  AvanzamentoModello avanzamento(s);
  if (aggiungi) {
    StatoInCorso(s, "Input da file DXF in corso (Scala per file DXF: " + TestoScala(s) + ").");
    s.UI().Clessidra(true);
    s.UI().AvanzamentoApri(" Input da file DXF ");
  }
  bool letti = false;
  try {
    letti = LeggiParetiFondazioniDXF(s, aggiungi, altezze, avanzamento);
    // Floors met only by elements too short to read, or duplicates removed: the project that
    // takes nothing new stays as it was.
    if (aggiungi && !letti) copia.Ripristina(s);
  } catch (const ErroreRunTime& e) {
    // The former project is back in place before the message is shown. When adding, the progress
    // bar is closed here because the exception skipped the closing at the end of the other
    // overload.
    copia.Ripristina(s);
    MostraImportazioneInterrotta(s, e, "Input da file DXF interrotto: controllare la correttezza del file. ");
    if (aggiungi) s.UI().AvanzamentoChiudi();
    letti = false;
  }
  StatoVuoto(s);
  s.UI().Clessidra(false);
  return letti;
}

void CollegaPaliFondazioni(ProgettoSessione& s) {
  Modello& m = s.modello;
  auto& dati = m.Fondazioni.Dati();
  // Piles go behind all other foundations, each group keeping its order. The search below relies
  // on this boundary: indices under primoPalo are foundations, the rest piles.
  std::stable_partition(dati.begin(), dati.end(), [](const Fondazione& f) { return f.CodiceTipologia != FondazionePalo; });
  int primoPalo = 1;
  while (primoPalo <= m.NumFondazioni() && m.Fondazioni(primoPalo).CodiceTipologia != FondazionePalo) ++primoPalo;
  for (int p = primoPalo; p <= m.NumFondazioni(); ++p) {
    Fondazione& palo = m.Fondazioni(p);
    const Punto centro{palo.Xg, palo.Yg};
    int vicina = 0;
    // A foundation at this distance or farther is not linked. At equal distances the lower index
    // wins, as the comparison is strict.
    float minima = 99999;
    for (int f = 1; f < primoPalo; ++f) {
      const float d = CalcolaDistanza(centro, {m.Fondazioni(f).Xg, m.Fondazioni(f).Yg});
      if (d < minima) {
        minima = d;
        vicina = f;
      }
    }
    // With no foundation in reach the pile keeps its plain type.
    if (vicina == 0) continue;
    m.Fondazioni(vicina).Tipologia = "S";
    m.Fondazioni(vicina).CodiceTipologia = FondazioneSuPali;
    // The link is the foundation's index in the new order, "P3" for the third, so moving
    // foundations afterwards would make it point to another one.
    palo.Tipologia = "P" + Testo(vicina);
  }
}

void LeggiSolaiDXF(Sessione& s, AvanzamentoModello& avanzamento) {
  Modello& m = s.modello;
  AvanzamentoImportazione av(avanzamento);
  av.Fase("Lettura Solai ");
  const int16_t scala = s.ScalaDxfIngresso;
  const int n = m.NumPiani();
  const std::vector<EntitaDxf> entita = LeggiDisegnoDxf(PercorsoDisegno(s, false));
  std::vector<std::vector<std::vector<Punto>>> solai(static_cast<std::size_t>(n) + 1);
  for (const EntitaDxf& e : entita) {
    if (e.tipo != EntitaDxf::Tipo::Polilinea) continue;
    const std::string nome = Maiuscolo(e.strato);
    if (nome.find("SOLAI") == std::string::npos) continue;
    // The name contains SOLAI, so it has at least two characters to take.
    const std::string_view ultime = std::string_view(nome).substr(nome.size() - 2);
    // SOLAI may stand anywhere in the name. "SOLAI02" gives floor 2, plain "SOLAI" gives 0, the
    // foundation level. Floors above the last are skipped, as slabs do not add floors.
    const double piano = Cifra(ultime[0]) ? Int(Val(ultime)) : 0;
    if (piano < 0 || piano > n) continue;
    // Every vertex in a millimetre already taken is dropped.
    std::set<std::pair<double, double>> presi;
    std::vector<Punto> punti;
    for (const Punto& p : e.punti)
      if (presi.emplace(Millimetri(p.X, scala), Millimetri(p.Y, scala)).second) punti.push_back(Scalato(p, scala, e.specchiata));
    // Three vertices are enough for a slab, where walls need four. A repeated closing vertex has
    // already gone, since its millimetre was taken by the first one.
    if (punti.size() >= 3) solai[static_cast<std::size_t>(piano)].push_back(std::move(punti));
  }

  // The slabs read replace the count of their floor: with 6 in all, a floor of 1 that receives 4
  // brings the total to 9. The limit is checked before the model is touched.
  long totale = m.NumSolai();
  for (int k = 0; k <= n; ++k)
    if (!solai[static_cast<std::size_t>(k)].empty())
      totale += static_cast<long>(solai[static_cast<std::size_t>(k)].size()) - m.Piani(k).NumSolai;
  if (totale > kMassimoElementi) throw ErroreRunTime(ErrOverflow, "solai " + std::to_string(totale));
  for (int k = 0; k <= n; ++k) {
    const auto& poligoni = solai[static_cast<std::size_t>(k)];
    if (poligoni.empty()) continue;
    const int attuali = m.Piani(k).NumSolai;
    m.Piani(k).NumSolai = static_cast<int16_t>(poligoni.size());
    AdeguaElementiPiano(m, k);
    // Only places beyond the former count are initialised; if the floor had as many slabs or more,
    // the loop does nothing.
    for (int i = attuali + 1; i <= m.Piani(k).NumSolai; ++i) InizializzaSolaio(m, m.Piani(k).PrimoSolaio + i - 1, k);
  }

  const int64_t totaleAvanzamento = avanzamento.AvanzamentoTotale;
  for (int k = 0; k <= n; ++k) {
    const auto& poligoni = solai[static_cast<std::size_t>(k)];
    av.Passo(totaleAvanzamento * 2 / 3 + totaleAvanzamento / 3 * k / (n + 1));
    if (poligoni.empty()) continue;
    av.Fase(k == 0 ? std::string("Trasformazione Dati Geometrici Solai di Fondazione")
                   : "Trasformazione Dati Geometrici Solai: Piano " + Testo(k));
    for (std::size_t i = 0; i < poligoni.size(); ++i) {
      const auto& punti = poligoni[i];
      // The polygon itself is not stored: the slab is described by the names of the alignments
      // nearest to its sides, in the order of the sides and without repeats. Without alignments
      // the list stays empty.
      std::vector<std::string> nomi;
      for (std::size_t j = 0; j < punti.size() && m.NumAllineamenti() > 0; ++j) {
        const Punto& p = punti[j];
        const Punto& q = punti[(j + 1) % punti.size()];
        double angolo = CalcolaRettaPerDuePunti(p, q).Angolo;
        // A side drawn in the opposite direction is the same line, so 200 degrees is treated as
        // 20.
        if (angolo >= 180) angolo -= 180;
        // Sides within 45 degrees of the horizontal, limits included, look for X alignments, the
        // others for Y: 30 and 150 give X, 60 gives Y.
        const char lettera = angolo == 0 || (angolo != 90 && (angolo <= 45 || angolo >= 135)) ? 'X' : 'Y';
        const Punto medio = CalcolaPuntoMedio(p, q);
        int scelto = 1;
        float minima = 0;
        bool trovato = false;
        for (int a = 1; a <= m.NumAllineamenti(); ++a) {
          const Allineamento& al = m.Allineamenti(a);
          // Candidates must carry the letter in their name and have a line for this floor. If none
          // does, scelto stays at 1 and the first alignment is used.
          if (al.Nome.find(lettera) == std::string::npos || al.Linee.Fine() < k) continue;
          const float d = CalcolaDistanzaPuntoRetta(medio, al.Linee(k));
          // trovato is needed because minima starts at 0, which no distance could beat.
          if (!trovato || d < minima) {
            minima = d;
            scelto = a;
            trovato = true;
          }
        }
        const std::string& nome = m.Allineamenti(scelto).Nome;
        if (std::find(nomi.begin(), nomi.end(), nome) == nomi.end()) nomi.push_back(nome);
      }
      std::string maglia;
      for (const std::string& nome : nomi) maglia += (maglia.empty() ? "" : " ") + nome;
      m.Solai(m.Piani(k).PrimoSolaio + static_cast<int>(i)).Maglia = maglia;
    }
  }
  av.Completa();
  AttendiSecondi(s.UI(), 0.5f);
}

}  // namespace rasolt
