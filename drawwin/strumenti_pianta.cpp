/*
 * Pointer gestures become zooms, pans, measures, sections, selections and slab meshes. Attiva or
 * SezioneDaPulsante raises a tool's flags in the drawing state; Premuto then records the start,
 * Mosso drags a rubber band, and Rilasciato applies the result and redraws. Polygons instead grow
 * click by click until the right button closes them, and single picks act on the press. Points
 * arrive in picture units and are divided by the current scale into metres before the model is
 * searched or changed. tracciamento_ marks a band or polygon in progress, trascinamento_ a
 * real-time pan.
 */
#include "drawwin/strumenti_pianta.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "drawing/aggiornamento.h"
#include "drawing/primitive.h"
#include "drawing/tipi_disegno.h"
#include "drawing/vista.h"
#include "drawwin/comandi_pianta.h"
#include "editors/elements/griglia_solai.h"
#include "model/annulla.h"
#include "model/comando_comune.h"
#include "model/finestre.h"
#include "model/formattazione.h"
#include "model/geometria.h"
#include "model/geometria_elemento.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "model/valori_iniziali.h"
#include "platform/numeri.h"
#include "platform/servizi_ui.h"
#include "platform/testo.h"

namespace rasolt {

namespace {

// The largest value that fits the three integer digits of the coordinate format; Mosso clamps both
// coordinates to it.
constexpr float kCoordinataMassima = 999.999f;

std::string F3(float v) { return Format(v, "0.000"); }

// The element numbers of a slab's list: whole numbers of elements of the floor only (the list may
// also hold the alignment names of a mesh completed before).
std::vector<int> NumeriElementi(const std::string& elenco, int elementi) {
  std::vector<int> numeri;
  std::istringstream in(elenco);
  std::string voce;
  while (in >> voce) {
    // Five digits at most keep std::stoi within range, and alignment names fail the digit test. On
    // a floor of 8 elements "3 X2 12 5" gives 3 and 5. Duplicates are kept.
    if (voce.size() > 5 || !std::all_of(voce.begin(), voce.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    const int n = std::stoi(voce);
    if (n >= 1 && n <= elementi) numeri.push_back(n);
  }
  return numeri;
}

}  // namespace

// Redrawing the whole view is what removes the mark of the previous call; a null vertex therefore
// leaves the plan unmarked.
void AmbienteStrumenti::SegnaVertice(Sessione& s, StatoDisegno& d, const Punto* vertice) {
  DisegnaVistaCorrente(s, d);
  if (vertice) DisegnaMarcaVertice(d, *vertice);
}

void DisegnaMarcaVertice(StatoDisegno& d, const Punto& vertice) {
  SuperficieDisegno* p = d.Superficie();
  if (!p) return;
  // The caller's draw mode is put back afterwards, since the surface may be in the XOR mode of the
  // rubber band.
  const int16_t modo = p->DrawMode;
  p->DrawMode = DisegnoCopia;
  DisegnaPunto(d, vertice, true, "", p->ForeColor, 3);
  p->DrawMode = modo;
}

// For these types the picture is not a plan: Mosso gives no metre coordinates and Attiva refuses
// the area, section and selection tools.
bool DiagrammaOCurva(int16_t tipo) { return In(tipo, {27, 28, 32, 33, 37}) || Tra(tipo, 45, 49); }

StrumentiPianta::StrumentiPianta(Sessione& s, StatoDisegno& d, AmbienteStrumenti& a, int16_t finestra)
    : s_(s), d_(d), a_(a), finestra_(finestra) {}

void StrumentiPianta::Azzera() {
  if (Tre()) AzzeraStrumenti3D(d_);
  else AzzeraStrumenti2D(d_);
}

float StrumentiPianta::Scala() const { return d_.ScalaCorrente; }

// Needs a scale other than zero, which the callers test before they get here. At scale 50 a
// picture value of 125 is 2.5 m.
Punto StrumentiPianta::InMetri(const Punto& p) const { return {p.X / Scala(), p.Y / Scala()}; }

Punto StrumentiPianta::InUnita(const Punto& p) const { return {p.X * Scala(), p.Y * Scala()}; }

// Rounds each coordinate to a grid node and returns it in picture units. The step is stored in
// hundredths of a metre: with step 50 and scale 40, 47 becomes 47 / 40 / 0.5 = 2.35, node 2, hence
// 40. Without a positive step or a scale the point comes back unchanged.
Punto StrumentiPianta::SuGriglia(const Punto& p) const {
  const float h = static_cast<float>(s_.Disegno.PassoGriglia / 100.0);
  if (h <= 0 || Scala() == 0) return p;
  const auto nodo = [&](float v) { return static_cast<float>(CInt(v / Scala() / h)) * h * Scala(); };
  return {nodo(p.X), nodo(p.Y)};
}

// Mode 1 serves the centroid tools and mode 2 the vertex tools. The element number is 0 when the
// search finds nothing, so callers that need an element must test it; it indexes the whole model,
// not the floor.
Punto StrumentiPianta::Vicino(const Punto& modello, int16_t modo, int16_t* elemento) const {
  Punto trovato = modello;
  int16_t e = 0;
  if (!CercaPuntoVicino(s_, s_.PianoGrafica2D, modello, modo, trovato, e)) e = 0;
  if (elemento) *elemento = e;
  return trovato;
}

// Tools that pick vertices switch the grid off, because rounding to a node first could lead the
// search to a different vertex.
bool StrumentiPianta::SnapGriglia() const {
  if (!s_.Disegno.OpzioniDisegno(29) || !disegnoInPianta_) return false;
  if ((d_.InserisciSezione || d_.MisuraArea) && d_.InserisciFraVertici) return false;
  if (d_.MisuraDistanza && d_.DistanzaFraVertici) return false;
  if (d_.SezioniReali && d_.DisegnaVertici) return false;
  return true;
}

bool StrumentiPianta::Attiva(Strumento t) {
  if (Tre()) {
    if (t != Strumento::ZoomFinestra && t != Strumento::Pan && t != Strumento::PanOrtogonale &&
        t != Strumento::PanTempoReale)
      return false;
    // Clearing comes first, so one tool at a time is active. The conditional below yields a
    // reference to the chosen flag, and the assignment sets that flag.
    Azzera();
    (t == Strumento::ZoomFinestra ? ZoomF() : t == Strumento::Pan ? PanS() : t == Strumento::PanOrtogonale ? PanO() : PanTR()) =
        true;
    Menu();
    return true;
  }
  const int16_t tipo = s_.Disegno.TipoDisegno2D;
  // The check precedes the reset, so a refused tool leaves the current one active. Types 70 and 71
  // refuse selection but still allow area and section.
  const bool rifiuta = (t == Strumento::Area || t == Strumento::Sezione) ? DiagrammaOCurva(tipo)
                       : (t == Strumento::SelezionaFinestra || t == Strumento::SelezionaSingola)
                           ? DiagrammaOCurva(tipo) || tipo == 70 || tipo == 71
                           : false;
  if (rifiuta) {
    MostraCodice(s_, -206);
    return false;
  }
  AzzeraStrumenti2D(d_);
  switch (t) {
    case Strumento::ZoomFinestra: d_.ZoomFinestra2D = true; break;
    case Strumento::Pan: d_.PanSpostamento2D = true; break;
    case Strumento::PanOrtogonale: d_.PanOrtogonale2D = true; break;
    case Strumento::PanTempoReale: d_.PanTempoReale2D = true; break;
    // Distance tools raise two flags: the general one drives the cursor and the rubber band, the
    // specific one tells Rilasciato which points to look for.
    case Strumento::DistanzaPunti: d_.MisuraDistanza = d_.DistanzaFraPunti = true; break;
    case Strumento::DistanzaBaricentri: d_.MisuraDistanza = d_.DistanzaFraBaricentri = true; break;
    case Strumento::DistanzaVertici: d_.MisuraDistanza = d_.DistanzaFraVertici = true; break;
    case Strumento::Area: d_.MisuraArea = true; break;
    case Strumento::Sezione: d_.InserisciSezione = true; break;
    case Strumento::SelezioneMenu:
    case Strumento::SelezionaFinestra: d_.SelezioneFinestra = true; break;
    case Strumento::SelezionaSingola: d_.SelezioneSingola = true; break;
  }
  Menu();
  return true;
}

void StrumentiPianta::SezioneDaPulsante(bool poligono) {
  AzzeraStrumenti2D(d_);
  d_.InserisciSezione = true;
  d_.SezioneRettangolare = !poligono;
  d_.SezionePoligonale = poligono;
  // Slot 0 is a placeholder, so that the clicked vertices count from 1; PrelievoPoligono fills it.
  if (poligono) vertici_.assign(1, Punto{});
  Menu();
}

// In XOR mode a second drawing of the same band restores the pixels beneath it. Erasing thus means
// calling this again with an unchanged Elastico, with nothing else drawn over the picture in
// between.
void StrumentiPianta::DisegnaElastico(const Elastico& e) {
  SuperficieDisegno* p = d_.Superficie();
  if (!p || e.tipo == Elastico::Tipo::Nessuno) return;
  const int16_t modo = p->DrawMode, riempimento = p->FillStyle, larghezza = p->DrawWidth;
  p->DrawMode = DisegnoXor;
  p->FillStyle = RiempimentoTrasparente;
  p->DrawWidth = 1;
  if (e.tipo == Elastico::Tipo::Linea) p->Line(e.a.X, e.a.Y, e.b.X, e.b.Y, ColorePalette(15));
  else p->Box(e.a.X, e.a.Y, e.b.X, e.b.Y, ColorePalette(15));
  p->DrawMode = modo;
  p->FillStyle = riempimento;
  p->DrawWidth = larghezza;
}

// Gives the band from the press point to the pointer, with the tool's constraints already applied.
// Mosso takes its end as finale_, so the release works on what the user saw.
Elastico StrumentiPianta::ElasticoVerso(const Punto& p) const {
  Elastico e;
  e.a = iniziale_;
  e.b = p;
  const bool misura = !Tre() && d_.MisuraDistanza;
  const bool panS = Tre() ? d_.PanSpostamento3D : d_.PanSpostamento2D;
  const bool panO = Tre() ? d_.PanOrtogonale3D : d_.PanOrtogonale2D;
  if (panS || panO || misura) {
    e.tipo = Elastico::Tipo::Linea;
    if (panO || (misura && d_.DistanzaOrtogonale)) {
      // The longer side decides the axis and a tie goes horizontal: from (10,10) to (40,22) the
      // band ends at (40,10).
      if (std::abs(p.Y - iniziale_.Y) > std::abs(p.X - iniziale_.X)) e.b.X = iniziale_.X;
      else e.b.Y = iniziale_.Y;
    }
  } else if (!Tre() && Poligono()) {
    e.tipo = Elastico::Tipo::Linea;
    if (d_.InserisciFraVertici) e.b = InUnita(Vicino(InMetri(p), 2));
  } else {
    e.tipo = Elastico::Tipo::Riquadro;
  }
  return e;
}

// Forgets the gesture without erasing the band from the picture; that is left to a redraw.
void StrumentiPianta::Pulisci() {
  iniziale_ = finale_ = Punto{};
  tracciamento_ = false;
  elastico_ = {};
}

void StrumentiPianta::Mosso(const EventoPuntatore& e) {
  Punto pos{e.x, e.y};
  const char* cursore = PanS()                     ? "Pan.cur"
                        : PanO()                    ? "PanOrto.cur"
                        : PanTR()                   ? "PanTR.cur"
                        : ZoomF()                   ? "ZoomF.cur"
                        : !Tre() && d_.MisuraDistanza ? "DistN.cur"
                                                    : "";
  a_.Cursore(cursore);
  if (PanTR()) {
    // The picture follows the pointer: the point under it keeps the value it had at the press.
    SuperficieDisegno* p = d_.Superficie();
    if (!trascinamento_ || !p) return;
    finale_ = pos;
    if (finale_ == iniziale_) return;
    // iniziale_ is not moved along, because shifting the scale changes how the next event is read.
    // Pressed at 100 and read at 130, ScaleLeft drops by 30, and the same pixel then reads 100
    // again.
    p->ScaleLeft(p->ScaleLeft() + (iniziale_.X - finale_.X));
    p->ScaleTop(p->ScaleTop() + (iniziale_.Y - finale_.Y));
    d_.Finestra(finestra_).Ottimizzato = false;
    p->Cls();
    DisegnaVistaCorrente(s_, d_);
    return;
  }
  // A zero scale would make the conversion to metres divide by zero, so the plan just blanks its
  // coordinates.
  if (Scala() == 0) {
    if (!Tre()) a_.Coordinate(" X=          - Y=          ", d_.MostraCoordinate);
    return;
  }
  if (d_.FinestraGraficaAttiva != finestra_) return;
  if (Tre()) {
    if (!tracciamento_) return;
    DisegnaElastico(elastico_);
    elastico_ = ElasticoVerso(pos);
    finale_ = elastico_.b;
    DisegnaElastico(elastico_);
    return;
  }
  // The coordinates show from the first move on, not only after a first press.
  disegnoInPianta_ = !DiagrammaOCurva(s_.Disegno.TipoDisegno2D);
  // The start is snapped as well, so the band joins two nodes; a point already on a node rounds to
  // itself, and repeating this at each move does not shift it.
  if (SnapGriglia()) {
    iniziale_ = SuGriglia(iniziale_);
    pos = SuGriglia(pos);
  }
  const Punto modello = InMetri(pos);
  if (!disegnoInPianta_) return;
  // The hint redraws the plan, so it is held back while a band is up: wiping the band would make
  // the next XOR draw it instead of erasing it.
  if (!tracciamento_ && d_.SezioniReali && d_.DisegnaVertici) {
    int16_t elemento = 0;
    const Punto vertice = Vicino(modello, 2, &elemento);
    a_.SegnaVertice(s_, d_, elemento > 0 ? &vertice : nullptr);
  }
  if (d_.MostraCoordinate) {
    const float x = std::clamp(modello.X, -kCoordinataMassima, kCoordinataMassima);
    const float y = std::clamp(modello.Y, -kCoordinataMassima, kCoordinataMassima);
    a_.Coordinate(" X =" + FormattaComeModello(x, " ##0.000") + " - Y =" + FormattaComeModello(y, " ##0.000"), true);
  }
  if (!tracciamento_) return;
  // The old band goes before the new one is computed. On the first move after a press elastico_
  // has type Nessuno, and nothing is drawn here.
  DisegnaElastico(elastico_);
  elastico_ = ElasticoVerso(pos);
  finale_ = elastico_.b;
  DisegnaElastico(elastico_);
}

void StrumentiPianta::Premuto(const EventoPuntatore& e) {
  const Punto pos{e.x, e.y};
  // A press on a window that is not active just asks for the focus; the tool starts with the next
  // press.
  if (d_.FinestraGraficaAttiva != finestra_) {
    a_.PrendiFuoco();
    return;
  }
  // Saved before the middle button can replace the tool with the real-time pan; FineTrascinamento
  // brings it back.
  SalvaStrumentoAttivo(d_, Tre() ? "3D" : "2D");
  if (e.pulsante == 4) {
    Azzera();
    PanTR() = true;
    Menu();
  }
  if (PanTR()) {
    iniziale_ = pos;
    trascinamento_ = true;
    return;
  }
  if (Tre()) {
    if (!(ZoomF() || PanS() || PanO()) || Scala() == 0) return;
    if (SuperficieDisegno* p = d_.Superficie()) p->DrawWidth = 1;
    tracciamento_ = true;
    iniziale_ = finale_ = pos;
    elastico_ = {};
    return;
  }
  const int16_t tipo = s_.Disegno.TipoDisegno2D;
  disegnoInPianta_ = !DiagrammaOCurva(tipo);
  const bool attivo = d_.ZoomFinestra2D || d_.PanSpostamento2D || d_.PanOrtogonale2D || d_.MisuraDistanza ||
                      d_.MisuraArea || d_.InserisciSezione || d_.SelezioneFinestra || d_.SelezioneSingola ||
                      d_.InserimentoSolaio;
  if (!attivo) return;
  if (d_.InserisciSezione) {
    // The section goes into the current row of the wall or foundation window, so that window has
    // to be open before the drawing starts.
    if ((Tra(tipo, 38, 41) || tipo == 43) && !a_.FinestraAperta(FinPareti)) return;
    if (In(tipo, {42, 44, 87}) && !a_.FinestraAperta(FinFondazioni)) return;
  }
  if (d_.SelezioneSingola || d_.InserimentoSolaio) {
    if (Scala() != 0) SelezionaElemento(InMetri(pos));
    return;
  }
  if (Scala() == 0) return;
  if (SuperficieDisegno* p = d_.Superficie()) p->DrawWidth = 1;
  tracciamento_ = true;
  iniziale_ = finale_ = pos;
  // Drops a band left from an earlier edge, so the first move has nothing to erase.
  elastico_ = {};
  if (Poligono()) PrelievoPoligono(e);
}

void StrumentiPianta::SelezionaElemento(const Punto& p) {
  int16_t elemento = 0;
  const Punto trovato = Vicino(p, 1, &elemento);
  (void)trovato;
  if (elemento < 1) return;
  Modello& m = s_.modello;
  const int16_t piano = s_.PianoGrafica2D;
  if (piano < 1) m.Fondazioni(elemento).Selezionato = true;
  else m.Pareti(elemento).Selezionato = true;
  if (d_.InserimentoSolaio) {
    // The list uses numbers within the floor, the model numbers across the building: with the
    // floor's first wall at 21, wall 25 is written as 5. Foundations need no conversion.
    const int numero = piano < 1 ? elemento : elemento - m.Piani(piano).PrimaParete + 1;
    // After a mesh the list holds its names: the number must not run into the last of them.
    if (!elementiSolaio_.empty() && elementiSolaio_.back() != ' ') elementiSolaio_ += ' ';
    elementiSolaio_ += std::to_string(numero) + " ";
    a_.AggiornaGrigliaSolai(elementiSolaio_);
  }
  DisegnaVistaCorrente(s_, d_);
}

void StrumentiPianta::PrelievoPoligono(const EventoPuntatore& e) {
  if (e.pulsante == 2) {
    ChiudiPoligono();
    return;
  }
  if (e.pulsante != 1) return;
  Punto pos{e.x, e.y};
  if (s_.Disegno.OpzioniDisegno(29)) pos = SuGriglia(pos);
  Punto punto = InMetri(pos);
  // Runs after the grid snap, so the vertex found has the last word when both apply.
  if (d_.InserisciFraVertici) punto = Vicino(punto, 2);
  // Besides being appended, the newest vertex is copied into slot 0. After A, B and C the vector
  // holds C, A, B, C, so joining neighbours from slot 0 on already gives a closed outline. The
  // next edge starts from the same point.
  vertici_.push_back(punto);
  vertici_[0] = punto;
  iniziale_ = finale_ = InUnita(punto);
}

void StrumentiPianta::ChiudiPoligono() {
  SuperficieDisegno* p = d_.Superficie();
  if (p) p->DrawMode = DisegnoCopia;
  elastico_ = {};
  const int n = NumVerticiInseriti();
  // With a vertex count below 4 the polygon is dropped and the plan redrawn.
  if (n < 4) {
    DisegnaVistaCorrente(s_, d_);
  } else if (d_.MisuraArea) {
    // Index 0 is the copy of the last vertex, so the n + 1 points describe the closed outline and
    // the loop below draws its n sides from k to k + 1.
    Vettore0<Punto> punti(n);
    for (int k = 0; k <= n; ++k) punti(k) = vertici_[static_cast<std::size_t>(k)];
    // A counter-clockwise polygon gives a negative signed area: the measure is its size.
    const float area = std::abs(CalcolaAreaPoligono(n, punti));
    const float altezza = s_.modello.Piani(s_.PianoGrafica2D).Altezza;
    s_.UI().BarraDiStato("Area poligonale (m^2) = " + Format(area, "0.0000") + " - Volume (Area x H piano) (m^3) = " +
                             Format(static_cast<double>(area) * altezza, "0.00"),
                         Colore::Nero, Colore::VerdeChiaro, false);
    DisegnaVistaCorrente(s_, d_);
    for (int k = 0; k < n; ++k) {
      const Punto& a = punti(k);
      const Punto& b = punti(k + 1);
      DisegnaSegmentoRiquadro(d_, a.X, a.Y, b.X, b.Y, ColorePalette(5), false, false, 2);
    }
  } else {
    InserisciPoligono();
  }
  // Whatever the outcome, the vector returns to its single placeholder and the tracking ends,
  // ready for a new polygon.
  vertici_.assign(1, Punto{});
  tracciamento_ = false;
}

void StrumentiPianta::Rilasciato(const EventoPuntatore&) {
  if (trascinamento_) {
    FineTrascinamento();
    return;
  }
  if (!tracciamento_ || Scala() == 0) return;
  const bool rettangolo = !Tre() && (d_.MisuraArea || d_.InserisciSezione) && d_.SezioneRettangolare;
  const bool misura = !Tre() && d_.MisuraDistanza;
  const bool selezione = !Tre() && d_.SelezioneFinestra;
  // A polygon matches none of these, so releasing the button leaves tracciamento_ on and the
  // outline continues with the next click.
  if (!(ZoomF() || PanS() || PanO() || misura || selezione || rettangolo)) return;
  SuperficieDisegno* p = d_.Superficie();
  if (p) p->DrawMode = DisegnoCopia;
  // The 3D window's tools leave the status bar alone.
  if (!Tre()) s_.UI().BarraDiStato("", Colore::Nero, Colore::GrigioChiaro, false);
  Punto a = iniziale_, b = finale_;
  Punto inizioQuota, fineQuota;
  float lunghezza = 0;
  bool riquadroArea = false;
  FinestraGrafica& f = d_.Finestra(finestra_);
  if (ZoomF()) {
    if (a.X != b.X && a.Y != b.Y) {
      const RiquadroDisegno& r = d_.AreaDisegno;
      // Each factor says how many times the box fits into the useful size plus margins. If 1000 by
      // 600 is available, a 250 by 200 box gives 4 and 3; the scale grows by the smaller, 3, so
      // the whole box stays in view.
      const float fx = (d_.DimensioniUtili.X + 2 * r.MargineX) / std::abs(a.X - b.X);
      const float fy = (d_.DimensioniUtili.Y + 2 * r.MargineY) / std::abs(a.Y - b.Y);
      const float fattore = std::max(fx, fy);
      // A box too small, or (in the plan) one that would push the view beyond the picture's
      // range, is ignored.
      const bool fuori = !Tre() && (std::max(a.X, b.X) * fattore > 1e9f || std::max(a.Y, b.Y) * fattore > 1e9f);
      if ((fx > 30 && fy > 30) || fuori) {
        DisegnaVistaCorrente(s_, d_);
        Pulisci();
        return;
      }
      const float vecchia = Scala();
      d_.ScalaCorrente = vecchia * std::min(fx, fy);
      if (d_.ScalaOttimale != 0) f.FattoreZoom = d_.ScalaCorrente / d_.ScalaOttimale;
      if (p) {
        // Picture units grow with the scale, so the box's corner is carried over by the same
        // ratio: from scale 40 to 120, a top of 500 becomes 1500. With y pointing up, the top is
        // the larger Y.
        p->ScaleTop(std::max(a.Y, b.Y) * d_.ScalaCorrente / vecchia);
        p->ScaleLeft(std::min(a.X, b.X) * d_.ScalaCorrente / vecchia);
      }
      f.Ottimizzato = false;
    }
  } else if (PanS() || PanO()) {
    if (!(a == b) && p) {
      if (PanO()) {
        if (std::abs(b.Y - a.Y) <= std::abs(b.X - a.X)) b.Y = a.Y;
        else b.X = a.X;
      }
      // The origin moves against the drag: from 100 to 160 the left edge drops by 60 and the
      // drawing shifts right with the pointer.
      p->ScaleLeft(p->ScaleLeft() + (a.X - b.X));
      p->ScaleTop(p->ScaleTop() + (a.Y - b.Y));
      f.Ottimizzato = false;
    }
  } else if (misura) {
    Punto x1 = InMetri(a), x2 = InMetri(b);
    int16_t e1 = 0, e2 = 0;
    if (d_.DistanzaFraBaricentri || d_.DistanzaFraVertici) {
      const int16_t modo = d_.DistanzaFraBaricentri ? 1 : 2;
      x1 = Vicino(x1, modo, &e1);
      x2 = Vicino(x2, modo, &e2);
    }
    // Straightening follows the search for centroids or vertices, so the second point may leave
    // the one found and lie on the axis through the first.
    if (d_.DistanzaOrtogonale) {
      if (std::abs(x2.Y - x1.Y) > std::abs(x2.X - x1.X)) x2.X = x1.X;
      else x2.Y = x1.Y;
    }
    const Punto delta{x2.X - x1.X, x2.Y - x1.Y};
    double alfa = 0;
    ConvertiInPolari(lunghezza, alfa, delta);
    std::string testo = "Distanza (m) fra i punti (" + F3(x1.X) + "," + F3(x1.Y) + "),(" + F3(x2.X) + "," + F3(x2.Y) +
                        ") = " + F3(lunghezza) + " - Alfa = " + Format(alfa, "0.00") + "°" + " - DX = " +
                        F3(std::abs(delta.X)) + " - DY = " + F3(std::abs(delta.Y));
    if (d_.DistanzaFraBaricentri) {
      const int16_t piano = s_.PianoGrafica2D;
      if (piano < 1) {
        testo += " [ Fondazioni: " + std::to_string(e1) + " , " + std::to_string(e2) + " ]";
      } else {
        const int primo = s_.modello.Piani(piano).PrimaParete;
        testo += " [ Pareti: " + std::to_string(e1 - primo + 1) + " - " + std::to_string(e2 - primo + 1) +
                 " , piano " + std::to_string(piano) + "° ]";
      }
    }
    s_.UI().BarraDiStato(testo, Colore::Nero, Colore::VerdeChiaro, false);
    inizioQuota = x1;
    fineQuota = x2;
  } else if (rettangolo && d_.MisuraArea) {
    Punto x1 = InMetri(a), x2 = InMetri(b);
    riquadroArea = x1.X != x2.X && x1.Y != x2.Y;
    if (riquadroArea && d_.InserisciFraVertici) {
      x1 = Vicino(x1, 2);
      x2 = Vicino(x2, 2);
    }
    const float area = std::abs(x2.X - x1.X) * std::abs(x2.Y - x1.Y);
    const float altezza = s_.modello.Piani(s_.PianoGrafica2D).Altezza;
    s_.UI().BarraDiStato("Area rettangolare (m^2) fra i punti (" + F3(x1.X) + "," + F3(x1.Y) + "),(" + F3(x2.X) + "," +
                             F3(x2.Y) + ") = " + Format(area, "0.0000") + " - Volume (Area x H piano) (m^3) = " +
                             Format(static_cast<double>(area) * altezza, "0.00"),
                         Colore::Nero, Colore::VerdeChiaro, false);
    inizioQuota = x1;
    fineQuota = x2;
  } else if (rettangolo) {
    InserisciRettangolo(a, b);
    Pulisci();
    return;
  } else if (selezione) {
    // A selection redraws the windows itself: no second drawing of the plan.
    if (SelezioneFinestra(a, b)) {
      Pulisci();
      return;
    }
  }
  // The view is redrawn before the dimension line and the area outline, which would otherwise be
  // wiped by it.
  DisegnaVistaCorrente(s_, d_);
  if (misura && !(inizioQuota == fineQuota) && lunghezza > 0) {
    DisegnaQuota(d_, inizioQuota, fineQuota, F3(lunghezza), p ? p->ForeColor : 0);
    d_.InizioUltimaDistanza = inizioQuota;
    d_.FineUltimaDistanza = fineQuota;
    d_.LunghezzaUltimaDistanza = lunghezza;
  }
  if (riquadroArea)
    DisegnaSegmentoRiquadro(d_, inizioQuota.X, inizioQuota.Y, fineQuota.X, fineQuota.Y, ColorePalette(5), true, false, 2);
  Pulisci();
}

// Selects the elements whose centroid falls in the box, edges included, and adds them to those
// already selected. A box without width or height returns false, which leaves the redraw to
// Rilasciato.
bool StrumentiPianta::SelezioneFinestra(Punto a, Punto b) {
  if (a.X == b.X || a.Y == b.Y) return false;
  a = InMetri(a);
  b = InMetri(b);
  const float x1 = std::min(a.X, b.X), x2 = std::max(a.X, b.X), y1 = std::min(a.Y, b.Y), y2 = std::max(a.Y, b.Y);
  const auto dentro = [&](float x, float y) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; };
  Modello& m = s_.modello;
  const int16_t piano = s_.PianoGrafica2D;
  if (piano < 1) {
    for (Fondazione& f : m.Fondazioni)
      if (dentro(f.Xg, f.Yg)) f.Selezionato = true;
  } else if (piano <= m.Piani.Fine()) {
    for (int w = m.Piani(piano).PrimaParete; w <= m.Piani(piano).UltimaParete; ++w)
      if (dentro(m.Pareti(w).Xg, m.Pareti(w).Yg)) m.Pareti(w).Selezionato = true;
  }
  Ridisegna2D();
  return true;
}

void StrumentiPianta::Ridisegna2D() {
  if (a_.FinestraAperta(FinGrafica3D)) AggiornaGrafica3D(s_, d_);
  AggiornaGrafica2D(s_, d_);
}

// Turns the current row of the wall or foundation window into a model index: first wall 21 and row
// 3 give 23. It returns 0 when the type takes no section or the index is out of range; parete is
// then possibly untouched, so the result must be tested first.
int StrumentiPianta::ElementoCorrente(bool& parete) const {
  const int16_t tipo = s_.Disegno.TipoDisegno2D;
  const Modello& m = s_.modello;
  if (Tra(tipo, 38, 41) || tipo == 43) {
    parete = true;
    if (s_.PianoPareti < 1 || s_.PianoPareti > m.Piani.Fine()) return 0;
    const int i = m.Piani(s_.PianoPareti).PrimaParete + s_.Finestre().PosizionePareti.RigaCorrente - 1;
    return i >= 1 && i <= m.NumPareti() ? i : 0;
  }
  if (In(tipo, {42, 44, 87})) {
    parete = false;
    const int i = s_.Finestre().PosizioneFondazioni.RigaCorrente;
    return i >= 1 && i <= m.NumFondazioni() ? i : 0;
  }
  return 0;
}

bool StrumentiPianta::InserisciRettangolo(Punto a, Punto b) {
  bool parete = true;
  const int i = ElementoCorrente(parete);
  if (i < 1) return false;
  a = InMetri(a);
  b = InMetri(b);
  int16_t e1 = 0, e2 = 0;
  if (d_.InserisciFraVertici) {
    a = Vicino(a, 2, &e1);
    b = Vicino(b, 2, &e2);
  }
  Modello& m = s_.modello;
  // One generic lambda serves walls and foundations. Corners (1,2) and (4,2.5) give sides 3 and
  // 0.5 with the centroid at (2.5,2.25); the angle is zeroed because the box is parallel to the
  // axes.
  const auto assegna = [&](auto& e) {
    e.Lx = std::abs(b.X - a.X);
    e.Ly = std::abs(b.Y - a.Y);
    e.Xg = (a.X + b.X) / 2;
    e.Yg = (a.Y + b.Y) / 2;
    e.Angolo = 0;
  };
  if (parete) assegna(m.Pareti(i));
  else assegna(m.Fondazioni(i));
  AggiornaGeometriaElemento(s_, i, parete, true);
  if (parete && d_.InserisciFraVertici && e1 > 0 && e2 > 0) {
    Parete& w = m.Pareti(i);
    const std::string allineamento(Rifila(m.Pareti(e1).Allineamento));
    // The alignment is inherited when both corners were found on walls whose trimmed alignments
    // agree.
    if (allineamento == Rifila(m.Pareti(e2).Allineamento)) {
      w.Allineamento = m.Pareti(e1).Allineamento;
      const char lettera = w.CodiceTipologia == TipoStriscia ? 'S'
                           : w.CodiceTipologia == TipoTrave ? 'T'
                           : w.CodiceTipologia == TipoSottofinestra ? 'F'
                                                                     : 0;
      // The name joins the two walls by their numbers on the floor: a beam between walls 23 and
      // 25, with the first at 21, becomes "T3/5". Two corners on one wall still pass on the
      // alignment but build no name.
      if (e1 != e2 && lettera) {
        const int primo = m.Piani(s_.PianoPareti).PrimaParete;
        w.Tipologia = std::string(1, lettera) + std::to_string(e1 - primo + 1) + "/" + std::to_string(e2 - primo + 1);
      }
    }
  }
  a_.RicostruisciGriglia(parete ? FinPareti : FinFondazioni);
  Ridisegna2D();
  return true;
}

void StrumentiPianta::InserisciPoligono() {
  bool parete = true;
  const int i = ElementoCorrente(parete);
  if (i < 1) return;
  const int n = NumVerticiInseriti();
  Modello& m = s_.modello;
  if (parete) {
    Parete& w = m.Pareti(i);
    w.NumVertici = static_cast<int16_t>(n);
    // The vectors grow and do not shrink here, so NumVertici, not their size, says how many
    // entries are valid.
    if (w.Vertici.Fine() < n) w.Vertici.RidimensionaMantieni(n);
    if (w.QuoteVertici.Fine() < n) w.QuoteVertici.RidimensionaMantieni(n);
    for (int k = 1; k <= n; ++k) {
      w.Vertici(k) = vertici_[static_cast<std::size_t>(k)];
      w.QuoteVertici(k) = w.HInizio;
    }
    AggiornaGeometriaElemento(s_, i, true, false, true);
    AssegnaMateriale(m, i, 3);
    a_.RicostruisciGriglia(FinPareti);
  } else {
    Fondazione& f = m.Fondazioni(i);
    f.NumVertici = static_cast<int16_t>(n);
    if (f.Vertici.Fine() < n) f.Vertici.RidimensionaMantieni(n);
    for (int k = 1; k <= n; ++k) f.Vertici(k) = vertici_[static_cast<std::size_t>(k)];
    AggiornaGeometriaElemento(s_, i, false, false, true);
    // These defaults replace the foundation's previous values at each polygon entered; material
    // and specific weight depend on whether the building is new.
    f.SpessoreSuola = 0.5f;
    const bool nuovo = m.Edificio.Nuovo;
    f.TipoMateriale = nuovo ? 1 : 2;
    f.PesoSpecifico = nuovo ? 2500.0f : 1800.0f;
    a_.RicostruisciGriglia(FinFondazioni);
  }
}

void StrumentiPianta::AzzeraSelezioneSolai() {
  Modello& m = s_.modello;
  if (s_.PianoSolai < 1) {
    for (Fondazione& f : m.Fondazioni) f.Selezionato = false;
  } else if (s_.PianoSolai <= m.Piani.Fine()) {
    for (int w = m.Piani(s_.PianoSolai).PrimaParete; w <= m.Piani(s_.PianoSolai).UltimaParete; ++w)
      m.Pareti(w).Selezionato = false;
  }
  DisegnaVistaCorrente(s_, d_);
}

void StrumentiPianta::InizioSolaio() {
  if (!DisegnoDati(s_.Disegno.TipoDisegno2D)) return MostraCodice(s_, -216);
  if (!a_.FinestraAperta(FinSolai)) return MostraCodice(s_, -212);
  // Clicks pick elements on the plan's floor, while FineSolaio reads their numbers on the slab
  // window's floor, so the two must be the same.
  if (s_.PianoGrafica2D != s_.PianoSolai) return MostraCodice(s_, -213);
  AzzeraSelezioneSolai();
  AzzeraStrumenti2D(d_);
  d_.InserimentoSolaio = true;
  elementiSolaio_.clear();
  Menu();
}

void StrumentiPianta::FineSolaio() {
  if (!DisegnoDati(s_.Disegno.TipoDisegno2D)) return MostraCodice(s_, -216);
  if (!a_.FinestraAperta(FinSolai)) return MostraCodice(s_, -212);
  if (!d_.InserimentoSolaio) return MostraCodice(s_, -214);
  Modello& m = s_.modello;
  const int16_t piano = s_.PianoSolai;
  if (piano < 0 || piano > m.Piani.Fine()) return;
  const int k = m.Piani(piano).PrimoSolaio + s_.Finestre().PosizioneSolai.RigaCorrente - 1;
  if (k < 1 || k > m.Solai.Fine()) return;
  Solaio& solaio = m.Solai(k);
  const int primo = piano < 1 ? 1 : m.Piani(piano).PrimaParete;
  const int elementi = piano < 1 ? m.NumFondazioni() : m.Piani(piano).UltimaParete - primo + 1;
  // A refusal puts the slab's stored mesh back into the list and the grid, discarding the picks;
  // the insertion mode stays on.
  const auto rifiuta = [&](int16_t codice) {
    MostraCodice(s_, codice);
    elementiSolaio_ = solaio.Maglia;
    a_.AggiornaGrigliaSolai(elementiSolaio_);
  };
  const std::vector<int> numeri = NumeriElementi(elementiSolaio_, elementi);
  // At least three elements are required here, and at least three names again after the merge,
  // which can leave fewer names than elements.
  if (numeri.size() <= 2) return rifiuta(-224);
  std::vector<std::string> nomi;
  for (int n : numeri) {
    const std::string& a = piano < 1 ? m.Fondazioni(n).Allineamento : m.Pareti(primo + n - 1).Allineamento;
    nomi.emplace_back(Rifila(a));
    if (nomi.back().find_first_of("XY") == std::string::npos) return rifiuta(-223);
  }
  nomi = UnisciNomiMaglia(nomi);
  std::string maglia;
  for (const std::string& n : nomi) maglia += n + " ";
  if (nomi.size() <= 2) return rifiuta(-225);
  // Removes the blank left by the loop. SelezionaElemento adds one back before appending a number.
  maglia.pop_back();
  solaio.Maglia = maglia;
  elementiSolaio_ = maglia;
  s_.ProgettoModificato = true;
  // The slab's walls carry its load: every result is out of date.
  RisultatiNonValidi(s_);
  a_.AggiornaGrigliaSolai(maglia);
  AzzeraSelezioneSolai();
  if (s_.AnnullaAttivo) SalvaProgettoRecuperabile(s_);
}

// Ends the real-time pan and restores the tool saved at the press; the reset comes first so that
// the pan flag does not survive beside it. The band state is cleared for saved numbers 1 to 3 in
// the 3D window and 1 to 5 in the plan; otherwise it stays as it was.
void StrumentiPianta::FineTrascinamento() {
  trascinamento_ = false;
  Azzera();
  RipristinaStrumentoAttivo(d_, Tre() ? "3D" : "2D");
  const int16_t salvato = Tre() ? d_.StrumentoSalvato3D : d_.StrumentoSalvato2D;
  if (salvato >= 1 && salvato <= (Tre() ? 3 : 5)) Pulisci();
  Menu();
}

// Closes whatever gesture is pending. The 3D window stops after the pan, as the flags below belong
// to the plan; there an unfinished section or area is discarded and the redraw removes its traces.
void StrumentiPianta::Termina() {
  if (trascinamento_) FineTrascinamento();
  if (Tre()) return;
  d_.InserimentoSolaio = false;
  if (d_.InserisciSezione || d_.MisuraArea) {
    d_.InserisciSezione = d_.MisuraArea = false;
    vertici_.assign(1, Punto{});
    Pulisci();
    Menu();
    DisegnaVistaCorrente(s_, d_);
  }
}

}  // namespace rasolt
