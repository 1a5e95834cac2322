/*
 * Draws the 3D picture in one pass through a Vista3D object built for each call. Disegna prepares
 * the mechanism and the eye point, switches the surface to pixels, then sweeps the floors once or
 * more before labels and cracks. For each element the solid is built, a wall's is displaced by
 * Sposta, Stile sets pen and fill, and Facce projects and paints the faces. The methods share the
 * surface's current pen and fill and the sweep flags seconda_ and selezione_, so the order of
 * these steps decides what each element looks like.
 */
#include "drawing/vista3d.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "analysis/comuni/sigle_sft.h"
#include "drawing/ordine3d.h"
#include "drawing/pianta.h"
#include "drawing/primitive.h"
#include "drawing/proiezione3d.h"
#include "drawing/tipi_disegno.h"
#include "model/geometria.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// The range test depends on the numeric order of the type codes: a code inserted between the two
// ends would count as vertical too.
bool Verticale(int16_t codice) {
  return (codice >= TipoMaschio && codice <= TipoPilastroAcciaio) || codice == TipoMuraturaArmata;
}

// These types are left out of the displaced sweep of a deformed shape, but stay in when a
// mechanism is shown.
bool NonPortante(int16_t codice) {
  return codice == TipoStriscia || codice == TipoTrave || codice == TipoSottofinestra;
}

bool ConX(const std::string& allineamento) { return allineamento.find('X') != std::string::npos; }

class Vista3D {
 public:
  // The surface pointer is dereferenced here, so it must not be null; DisegnaVista3D tests it
  // first.
  Vista3D(Sessione& s, StatoDisegno& d)
      : s_(s), d_(d), p_(*d.Superficie()), tipo_(s.Disegno.TipoDisegno3D), spessore_(d.Finestra3D.SpessoreLinee) {}

  void Disegna() {
    const auto& o = s_.Disegno.OpzioniDisegno;
    // 1. The local mechanism.
    Protetto([&] { cinematismo_ = PreparaCinematismo(s_, d_); });
    // Read after PreparaCinematismo, which sets ModalitaCinematismo.
    mostraCinematismo_ = d_.ModalitaCinematismo && d_.MostraCinematismi;
    // 2. The picture.
    CalcolaPuntoDiVista(d_);
    // The eye follows from the viewpoint just computed; depth keys and face visibility both use
    // it.
    occhio_ = PuntoOcchio3D(d_);
    p_.Cls();
    p_.DrawStyle = LineaPiena;
    // 3. The floors.
    const int16_t numPiani = static_cast<int16_t>(s_.modello.NumPiani());
    if (d_.VistaGlobale3D) {
      primo_ = 0;
      ultimo_ = numPiani;
    } else {
      // Floor 0 is the foundations. The clamp keeps the index valid: with 3 floors, a window floor
      // of 5 draws floor 3.
      primo_ = ultimo_ = std::clamp<int16_t>(s_.PianoGrafica3D, 0, numPiani);
    }
    // 4. Colours kept, the picture in pixels.
    const int32_t fore = p_.ForeColor, fill = p_.FillColor;
    Protetto([&] { PassaAiPixel(d_, p_); });
    // 5, 6. Fill, hidden-surface ordering, deformed drawing.
    ordina_ = o(31) && o(46);
    p_.FillStyle = o(31) ? RiempimentoPieno : RiempimentoTrasparente;
    deformata_ = TipoDeformata(tipo_) || mostraCinematismo_;
    // 7. Sweeps and passes.
    bool selezione = d_.AnimazioneAllineamenti3D;
    // While alignments are animated, the flagged elements are drawn in a first sweep in the
    // background colour and the others in a later one, so the latter end up on top.
    selezione_ = selezione;
    seconda_ = false;
    for (;;) {
      // Foundations are not displaced, so the second sweep starts at floor 1. With only the
      // foundations in view the range becomes 1..0 and the sweep draws nothing.
      if (seconda_ && primo_ == 0) primo_ = 1;
      for (;;) {
        // Taken before drawing, because Stile may change the fill style while a mechanism is shown
        // and the test after the drawing needs the style the pass began with.
        const bool contorno = p_.FillStyle == RiempimentoTrasparente;
        // Ordered drawing gets no outline pass: transparent outlines would show hidden edges
        // through the nearer faces already filled.
        if (contorno && ordina_) break;
        if (ordina_)
          Protetto([&] { ElementiOrdinati(); });
        else
          for (int k = primo_; k <= ultimo_; ++k) Protetto([&] { Piano(k); });
        if (p_.FillStyle == RiempimentoPieno && o(31)) p_.FillStyle = RiempimentoTrasparente;
        if (contorno) break;
      }
      p_.DrawWidth = spessore_;
      // A deformed drawing needs both shapes: the first sweep leaves the building at rest, the
      // second puts the displaced walls over it.
      if (deformata_ && !seconda_) {
        seconda_ = true;
        p_.FillStyle = o(31) ? RiempimentoPieno : RiempimentoTrasparente;
        if (!o(31)) ordina_ = false;
      } else if (d_.AnimazioneAllineamenti3D && selezione) {
        selezione = selezione_ = false;
        p_.FillStyle = RiempimentoPieno;
      } else {
        break;
      }
    }
    // 8. The user scale and the colours back, text on its background.
    Protetto([&] { RipristinaScala(d_, p_); });
    p_.ForeColor = fore;
    p_.FillColor = fill;
    p_.FontTransparent = false;
    // 9. Labels; 10. cracks.
    DisegnaEtichette3D(s_, d_, primo_, ultimo_);
    // Cracks are drawn on walls, so a view of floor 0 alone skips them.
    if (In(tipo_, {31, 36, 55, 56, 57}) && ultimo_ > 0) {
      DisegnaLesioni3D(s_, d_, primo_, ultimo_);
      p_.ForeColor = fore;
      p_.FillColor = fill;
      p_.FillStyle = RiempimentoTrasparente;
      p_.DrawStyle = LineaPiena;
      p_.DrawWidth = spessore_;
      Protetto([&] { RipristinaScala(d_, p_); });
    }
  }

 private:
  bool Opzione(int k) const { return s_.Disegno.OpzioniDisegno(k); }

  // The elements of floor k: the walls of the floor, or the foundations for floor 0.
  std::pair<int, int> ElementiPiano(int k) const {
    const Modello& m = s_.modello;
    // Both bounds are inclusive; with no foundations the pair is {1, 0} and the callers' loops do
    // not run.
    if (k == 0) return {1, m.NumFondazioni()};
    return {m.Piani(k).PrimaParete, m.Piani(k).UltimaParete};
  }

  // One floor in index order.
  void Piano(int k) {
    const auto [primo, ultimo] = ElementiPiano(k);
    for (int e = primo; e <= ultimo; ++e) Elemento(k, e);
  }

  // Hidden-surface ordering: the elements of every floor drawn, together, far to near. Ordering
  // each floor on its own and drawing the floors from the lowest up would let an upper floor
  // cover the nearer walls of the floors below it in any view from above.
  void ElementiOrdinati() {
    // The floor travels with the index because foundation 1 and wall 1 share the same number.
    std::vector<std::pair<int, int>> elementi;
    for (int k = primo_; k <= ultimo_; ++k) {
      const auto [primo, ultimo] = ElementiPiano(k);
      for (int e = primo; e <= ultimo; ++e) elementi.emplace_back(k, e);
    }
    // One slot per element, filled or not: if Solidi fails, its slot stays at the default and the
    // positions still match those in elementi, which the ordering returns.
    std::vector<ElementoOrdinato> solidi(elementi.size());
    for (std::size_t j = 0; j < elementi.size(); ++j)
      Protetto([&] { solidi[j] = Solidi(elementi[j].first, elementi[j].second); });
    for (const int j : OrdineDisegno3D(d_, solidi)) {
      const auto [k, e] = elementi[static_cast<std::size_t>(j)];
      Elemento(k, e);
    }
  }

  // The solids of an element at rest (wedge offsets included) and its depth key; none, and the
  // key 0, for an element that is not drawn.
  ElementoOrdinato Solidi(int k, int e) {
    ElementoOrdinato o;
    if (k == 0) {
      o.chiave = Chiave(k, e);
      // Key 0 marks a foundation that is not drawn, so no solid is added for it.
      if (o.chiave == 0) return o;
      o.solidi.push_back(SolidoFondazione(s_, d_, e));
      float lx = 0, ly = 0;
      const rasolt::Fondazione& f = s_.modello.Fondazioni(e);
      LatiAnima(f, lx, ly);
      // The web joins the footing under one key, so the two are ordered as a single element.
      if (f.AltezzaAnima > 0 && f.SpessoreAnima > 0 && lx != 0 && ly != 0) o.solidi.push_back(SolidoAnima(s_, d_, e));
      return o;
    }
    const rasolt::Parete& p = s_.modello.Pareti(e);
    if (!p.Disegnato || p.Lx == 0 || p.Ly == 0) return o;
    o.solidi.push_back(SolidoParete(s_, d_, e));
    ApplicaCunei(o.solidi.back(), cinematismo_, e);
    o.chiave = ChiaveProfondita(o.solidi.back(), occhio_);
    return o;
  }

  // The depth key of an element at rest (wedge offsets included); 0 for one not drawn.
  float Chiave(int k, int e) {
    if (k == 0) {
      const rasolt::Fondazione& f = s_.modello.Fondazioni(e);
      if (!f.Disegnato || f.Lx == 0 || f.Ly == 0) return 0;
      Solido3D solido = SolidoFondazione(s_, d_, e);
      // The key is taken on the footing's outline stretched over the web's height instead of its
      // own elevations. With z0 = 0 and a web of 0.6, the lower ring goes to -0.6 and the upper to
      // 0; for n = 4, j = 1 sets entries 0 and 4.
      const float z0 = QuotaFondazione(s_, d_, f);
      for (int j = 1; j <= solido.n(); ++j) {
        solido.quote[static_cast<std::size_t>(j - 1)] = z0 - f.AltezzaAnima;
        solido.quote[static_cast<std::size_t>(solido.n() + j - 1)] = z0;
      }
      return ChiaveProfondita(solido, occhio_);
    }
    const rasolt::Parete& p = s_.modello.Pareti(e);
    if (!p.Disegnato || p.Lx == 0 || p.Ly == 0) return 0;
    Solido3D solido = SolidoParete(s_, d_, e);
    ApplicaCunei(solido, cinematismo_, e);
    return ChiaveProfondita(solido, occhio_);
  }

  // The guard is per element: without it, one failure would drop the rest of the floor or of the
  // ordered list.
  void Elemento(int k, int e) {
    Protetto([&] {
      if (k == 0)
        Fondazione(e);
      else
        Parete(k, e);
    });
  }

  // Steps 2 to 4 of an element: pen, drawn flag, alignment animation. False when it is not drawn.
  bool Prepara(bool disegnato, bool evidenziato, bool fuoriAllineamento, int32_t& colore) {
    // Set anew for each element, so the wider pen of a highlighted one does not carry over to the
    // next: a width of 1 becomes 3, then returns to 1.
    p_.DrawWidth = evidenziato ? static_cast<int16_t>(spessore_ + 2) : spessore_;
    if (!disegnato) return false;
    if (d_.AnimazioneAllineamenti3D) {
      if (fuoriAllineamento != selezione_) return false;
      // colore refers to the element's stored drawing colour, so the background colour stays in
      // the record after this call and Stile picks it up from there.
      if (fuoriAllineamento) colore = p_.BackColor;
    }
    return true;
  }

  // An index outside the vector counts as not flagged, so an empty or short vector is accepted.
  static bool Flag(const Vettore<bool>& v, int i) { return i >= 1 && i <= v.Fine() && v(i); }

  void Parete(int k, int w) {
    const rasolt::Parete& p = s_.modello.Pareti(w);
    DisegnoParete& r = d_.DisegnoPareti(w);
    const int16_t codice = p.CodiceTipologia;
    if (seconda_ && deformata_ && !mostraCinematismo_ && NonPortante(codice)) return;
    const int16_t pianoFinestra = s_.PianoGrafica3D;
    bool evidenziato = false;
    if (pianoFinestra > 0) {
      // PareteCorrente counts from 1 within the floor: with PrimaParete 11 and PareteCorrente 3
      // the wall is 13. For a floor beyond the last, 0 matches no wall.
      const int corrente = pianoFinestra <= s_.modello.NumPiani()
                               ? s_.modello.Piani(pianoFinestra).PrimaParete + d_.PareteCorrente - 1
                               : 0;
      evidenziato = (Opzione(33) && w == corrente) || p.Selezionato;
    }
    if (!Prepara(p.Disegnato, evidenziato, Flag(d_.ParetiAllineamentoAnimato, w), r.Colore)) return;
    if (p.Lx == 0 || p.Ly == 0) return;
    Solido3D solido = SolidoParete(s_, d_, w);
    if (solido.n() == 0) return;
    // The displacement comes before Facce, since which faces are visible depends on the moved
    // solid.
    Sposta(solido, k, w);
    Stile(r.Colore);
    const bool retino = RetinoRinforzo(s_, d_, w, tipo_);
    if (retino) ImpostaRetino(d_, true, r.Colore);
    // Facce stores the long face's code in the wall's record; the last sweep that draws the wall
    // decides it.
    Facce(solido, ConX(p.Allineamento), &r.Valore50);
    if (retino) ImpostaRetino(d_, false, r.Colore);
    if (d_.MostraSchemaTelaio) Protetto([&] { SchemaTelaio(k, w); });
  }

  void Fondazione(int i) {
    const rasolt::Fondazione& f = s_.modello.Fondazioni(i);
    DisegnoFondazione& r = d_.DisegnoFondazioni(i);
    const bool evidenziato =
        s_.PianoGrafica3D == 0 && ((Opzione(33) && i == d_.FondazioneCorrente) || f.Selezionato);
    if (!Prepara(f.Disegnato, evidenziato, Flag(d_.FondazioniAllineamentoAnimato, i), r.Colore)) return;
    // Footing and web are tested separately, so either can be drawn without the other.
    if (f.Lx > 0 && f.Ly > 0) {
      Stile(r.Colore);
      Facce(SolidoFondazione(s_, d_, i), ConX(f.Allineamento), nullptr);
    }
    float lx = 0, ly = 0;
    LatiAnima(f, lx, ly);
    if (!(f.AltezzaAnima > 0 && f.SpessoreAnima > 0) || lx == 0 || ly == 0) return;
    Stile(r.Colore);
    Facce(SolidoAnima(s_, d_, i), ConX(f.Allineamento), nullptr);
  }

  // The displacements of a wall's rings: the deformed shape, the wedges, the mechanism's turn.
  void Sposta(Solido3D& solido, int k, int w) const {
    const int16_t codice = s_.modello.Pareti(w).CodiceTipologia;
    const int n = solido.n();
    const bool spostata = seconda_ && deformata_ && Verticale(codice);
    Punto dw{}, df{};
    if (spostata) {
      // Every point first moves by the wall's own displacement; without a mechanism, the lower
      // ring is later taken back and given that of the floor below. With X = 100, dw.X = 5 and
      // df.X = 2, the upper ring ends at 105 and the lower at 102, so the wall leans.
      dw = VettoreSpostamento(s_, d_, d_.DisegnoPareti(w).Spostamento2);
      if (!mostraCinematismo_) df = VettoreSpostamento(s_, d_, d_.RisultatiPiani(k - 1).Spostamento2);
      for (Punto& q : solido.punti) q = {q.X + dw.X, q.Y + dw.Y};
    }
    ApplicaCunei(solido, cinematismo_, w);
    // Walls from the mechanism's floor up turn about elevation zm: each ring moves in Y by its
    // height above zm divided by the amplitude. With zm = 3, a wall from 3 to 6 and an amplitude
    // of 10, the base stays and the top moves by -0.3.
    if (seconda_ && mostraCinematismo_ && k >= d_.NumeroCinematismo) {
      const rasolt::Piano& pn = s_.modello.Piani(k);
      const rasolt::Parete& p = s_.modello.Pareti(w);
      const float zm = cinematismo_.zm;
      float cima, base;
      if (codice != TipoSottofinestra) {
        cima = pn.QuotaEsplosa + pn.Altezza - zm;
        base = cima - p.HInizio;
      } else {
        // This type is measured up from the floor's base, while the others hang down from its top.
        base = pn.QuotaEsplosa - zm;
        cima = base + p.HInizio;
      }
      const float a = d_.AmpiezzaCinematismo;
      for (int j = 0; j < n; ++j) {
        solido.punti[static_cast<std::size_t>(j)].Y -= QuozienteSingoli(base, a);
        solido.punti[static_cast<std::size_t>(n + j)].Y -= QuozienteSingoli(cima, a);
      }
    }
    if (spostata && !mostraCinematismo_)
      for (int j = 0; j < n; ++j) {
        Punto& q = solido.punti[static_cast<std::size_t>(j)];
        q = {q.X - dw.X + df.X, q.Y - dw.Y + df.Y};
      }
  }

  // The face style of an element of colour `colore`.
  void Stile(int32_t colore) {
    p_.FillColor = colore;
    // The thin pen also replaces the highlight width set by Prepara, so Stile must run after it.
    if (colore == p_.BackColor) p_.DrawWidth = 1;
    if (Opzione(31)) {
      if (Opzione(32)) p_.FillColor = p_.BackColor;
    } else if (!Opzione(32)) {
      // Lines in the background colour would be invisible, so such an element takes palette entry
      // 7.
      p_.ForeColor = colore == p_.BackColor ? ColorePalette(7) : colore;
    }
    if (!deformata_) return;
    const int32_t linee = ColorePalette(Opzione(60) ? 15 : 0);
    // From here the deformed drawing overrides the line colours chosen above. With a mechanism,
    // the shape at rest is only outlined and the displaced one filled, whatever option 31 says.
    if (seconda_) {
      p_.ForeColor = linee;
      if (mostraCinematismo_) p_.FillStyle = RiempimentoPieno;
    } else if (mostraCinematismo_) {
      p_.FillStyle = RiempimentoTrasparente;
      p_.ForeColor = linee;
    } else {
      p_.ForeColor = ColorePalette(7);
    }
  }

  // The faces of a solid, each one projected and filled in pixels; a face with a point that has
  // no projection is left out.
  void Facce(const Solido3D& solido, bool allineamentoX, int16_t* codice) {
    std::vector<Punto> proiettati(solido.punti.size());
    std::vector<bool> valido(solido.punti.size());
    // Faces share vertices, so each point is projected once and its validity kept beside it.
    for (std::size_t j = 0; j < solido.punti.size(); ++j)
      valido[j] = ProiettaPunto3D(d_, {solido.punti[j].X, solido.punti[j].Y, solido.quote[j]}, proiettati[j]);
    int16_t lungo = 0;
    for (const std::vector<int>& faccia : FacceSolido(solido, occhio_, allineamentoX, lungo)) {
      std::vector<PuntoPixel> pixel;
      bool completa = true;
      for (int v : faccia) {
        // Face vertices are numbered from 1.
        const auto j = static_cast<std::size_t>(v - 1);
        completa = completa && valido[j];
        if (completa) pixel.push_back(PixelPianta(d_, proiettati[j]));
      }
      if (completa) DisegnaPoligono(d_, pixel, static_cast<int>(pixel.size()));
    }
    // Foundations pass null because they keep no long-face code.
    if (codice) *codice = lungo;
  }

  // The frame-scheme line of a wall: the axis of a vertical element, or the line joining the
  // piers of a strip or beam at its top.
  void SchemaTelaio(int k, int w) {
    const rasolt::Parete& p = s_.modello.Pareti(w);
    const QuoteElemento q = QuoteParete(s_, w);
    // The top may slope, so the line uses the mean height: ends at 3.0 and 3.4 give 3.2. It is
    // built from stored centroids, so it stays at rest even in the displaced sweep.
    const float cima = (q.cimaInizio + q.cimaFine) / 2;
    Punto3D a, b;
    int32_t colore;
    if (Verticale(p.CodiceTipologia)) {
      a = {p.Xg, p.Yg, (q.baseInizio + q.baseFine) / 2};
      b = {p.Xg, p.Yg, cima};
      colore = ColorePalette(1);
    } else if (p.CodiceTipologia == TipoStriscia || p.CodiceTipologia == TipoTrave) {
      int16_t primo = 0, secondo = 0;
      LeggiSiglaSFT(s_.modello, w, primo, secondo, p.CodiceTipologia == TipoStriscia, false, k);
      // Without a pier on both sides there is nothing to join.
      if (primo < 1 || secondo < 1) return;
      const rasolt::Parete& p1 = s_.modello.Pareti(primo);
      const rasolt::Parete& p2 = s_.modello.Pareti(secondo);
      // Piers on another alignment would give a line that leaves the wall's plane.
      if (p1.Allineamento != p.Allineamento || p2.Allineamento != p.Allineamento) return;
      a = {p1.Xg, p1.Yg, cima};
      b = {p2.Xg, p2.Yg, cima};
      colore = ColorePalette(9);
    } else {
      return;
    }
    Punto qa, qb;
    if (!ProiettaPunto3D(d_, a, qa) || !ProiettaPunto3D(d_, b, qb)) return;
    // This runs between walls of the same pass, so colour and width are put back for what follows.
    const int32_t fore = p_.ForeColor;
    const int16_t larghezza = p_.DrawWidth;
    p_.ForeColor = colore;
    p_.DrawWidth = 3;
    DisegnaPoligono(d_, {PixelPianta(d_, qa), PixelPianta(d_, qb)}, 2);
    p_.ForeColor = fore;
    p_.DrawWidth = larghezza;
  }

  Sessione& s_;
  StatoDisegno& d_;
  SuperficieDisegno& p_;
  int16_t tipo_;
  // Normal pen width, restored after each sweep.
  int16_t spessore_;
  Cinematismo cinematismo_;
  bool mostraCinematismo_ = false;
  Punto3D occhio_;
  int16_t primo_ = 0;
  int16_t ultimo_ = 0;
  bool ordina_ = false;
  // True for a deformed type or a shown mechanism; it asks for the second sweep.
  bool deformata_ = false;
  // Set once the sweep at rest is done; Parete, Sposta and Stile then work on the displaced shape.
  bool seconda_ = false;
  // The alignment flag an element must have to be drawn in the current sweep; read only while
  // alignments are animated.
  bool selezione_ = false;
};

}  // namespace

void ApplicaCunei(Solido3D& solido, const Cinematismo& c, int w) {
  const float cima = c.OffsetCima(w), base = c.OffsetBase(w);
  // One positive offset is enough for both to be added. Vertex 3 must exist, hence at least 3
  // vertices per ring; with n = 4, vertex 2 is entry 5 in the upper ring and entry 1 in the lower.
  if (!(cima > 0 || base > 0) || solido.n() < 3) return;
  const int n = solido.n();
  for (int j : {2, 3}) {
    solido.punti[static_cast<std::size_t>(n + j - 1)].Y += cima;
    solido.punti[static_cast<std::size_t>(j - 1)].Y += base;
  }
}

void DisegnaVista3D(Sessione& s, StatoDisegno& d) {
  // The 3D window becomes the active one even when it has no surface to draw on.
  d.FinestraGraficaAttiva = kFinestra3D;
  if (!d.Superficie()) return;
  Vista3D(s, d).Disegna();
}

}  // namespace rasolt
