#pragma once
// The mouse tools of the plan window without the window: zoom by a window, pans (free,
// orthogonal, real time as press-move-release), distances, areas, selections, section insertion
// into the current wall or foundation and the walls around a new slab. The controller takes the
// picture's presses, moves and releases in picture units and changes the view (scale, ScaleLeft
// and ScaleTop, zoom factor, fitted flag), draws the rubber bands (exclusive-or) and results on
// the picture, writes the status bar and changes the model; what only the window can do (its
// pointer, its coordinates label, the data windows' grids) it asks of AmbienteStrumenti. On the
// 3D window (7) only the zoom box and the three pans exist, without grid snap, coordinates or
// vertex hint.
#include <string>
#include <vector>

#include "drawing/stato_disegno.h"
#include "drawwin/evento_puntatore.h"
#include "model/record.h"

namespace rasolt {

class Sessione;

class AmbienteStrumenti {
 public:
  virtual ~AmbienteStrumenti() = default;
  // The window takes the focus (and becomes the active drawing window).
  virtual void PrendiFuoco() {}
  // The picture's pointer: a cursor file of Files ("Pan.cur" ...), "" the default pointer.
  virtual void Cursore(const std::string& file) { (void)file; }
  // The coordinates label: its caption and whether it shows.
  virtual void Coordinate(const std::string& testo, bool visibile) {
    (void)testo;
    (void)visibile;
  }
  // The tool menus' ticks, the navigator button, the view bar and the side toolbar in step.
  virtual void AggiornaStrumenti() {}
  virtual bool FinestraAperta(int numero) const {
    (void)numero;
    return false;
  }
  // The data window's grid rebuilt from the model (3 walls, 4 foundations).
  virtual void RicostruisciGriglia(int numero) { (void)numero; }
  // The mesh column of the slab grid's current row.
  virtual void AggiornaGrigliaSolai(const std::string& testo) { (void)testo; }
  // The vertex hint: the plan drawn again (a picture kept of it will do) and the vertex, when
  // there is one, marked with a cross in the fore colour.
  virtual void SegnaVertice(Sessione& s, StatoDisegno& d, const Punto* vertice);
};

// A rubber band as drawn (picture units).
struct Elastico {
  enum class Tipo { Nessuno, Linea, Riquadro };
  Tipo tipo = Tipo::Nessuno;
  Punto a;
  Punto b;
  bool operator==(const Elastico&) const = default;
};

// The cross of the vertex hint (copy pen, fore colour, 3 pixels wide).
void DisegnaMarcaVertice(StatoDisegno& d, const Punto& vertice);

// The types whose picture is a diagram or a curve, not a plan.
bool DiagrammaOCurva(int16_t tipo);

class StrumentiPianta {
 public:
  StrumentiPianta(Sessione& s, StatoDisegno& d, AmbienteStrumenti& a, int16_t finestra = kFinestra2D);

  enum class Strumento {
    ZoomFinestra, Pan, PanOrtogonale, PanTempoReale, DistanzaPunti, DistanzaBaricentri, DistanzaVertici,
    Area, Sezione, SelezioneMenu, SelezionaFinestra, SelezionaSingola,
  };
  // Switches the tool on alone; area, section and the two selections are refused on the
  // diagrams and curves (-206, the tool that was on stays).
  bool Attiva(Strumento t);
  // Side buttons 4 and 5: section insertion by a rectangle or a polygon.
  void SezioneDaPulsante(bool poligono);
  // Side buttons 1 and 2.
  void InizioSolaio();
  void FineSolaio();

  void Premuto(const EventoPuntatore& e);
  void Mosso(const EventoPuntatore& e);
  void Rilasciato(const EventoPuntatore& e);
  // The window stops being the active one: the tools that span several clicks end.
  void Termina();

  bool Tracciamento() const { return tracciamento_; }
  int NumVerticiInseriti() const { return static_cast<int>(vertici_.size()) - 1; }
  const std::string& ElementiSolaio() const { return elementiSolaio_; }

 private:
  void Menu() { a_.AggiornaStrumenti(); }
  bool Tre() const { return finestra_ == kFinestra3D; }
  // The window's own flags of the zoom box and the three pans.
  bool& ZoomF() { return Tre() ? d_.ZoomFinestra3D : d_.ZoomFinestra2D; }
  bool& PanS() { return Tre() ? d_.PanSpostamento3D : d_.PanSpostamento2D; }
  bool& PanO() { return Tre() ? d_.PanOrtogonale3D : d_.PanOrtogonale2D; }
  bool& PanTR() { return Tre() ? d_.PanTempoReale3D : d_.PanTempoReale2D; }
  void Azzera();
  float Scala() const;
  Punto InMetri(const Punto& p) const;
  Punto InUnita(const Punto& p) const;
  // The nearest grid node of a point in picture units.
  Punto SuGriglia(const Punto& p) const;
  // The nearest vertex (modo 2) or centroid (modo 1) on the floor shown; the point itself when none.
  Punto Vicino(const Punto& modello, int16_t modo, int16_t* elemento = nullptr) const;
  bool SnapGriglia() const;
  bool Poligono() const { return (d_.MisuraArea || d_.InserisciSezione) && d_.SezionePoligonale; }
  void DisegnaElastico(const Elastico& e);
  Elastico ElasticoVerso(const Punto& p) const;
  void Pulisci();
  void PrelievoPoligono(const EventoPuntatore& e);
  void ChiudiPoligono();
  void SelezionaElemento(const Punto& p);
  void ZoomFinestra(const Punto& a, const Punto& b);
  void Distanza(Punto a, Punto b);
  void AreaRettangolare(Punto a, Punto b);
  // False when the box is flat (nothing selected, nothing redrawn).
  bool SelezioneFinestra(Punto a, Punto b);
  // The section into the current row; false when the type has no data window.
  bool InserisciRettangolo(Punto a, Punto b);
  void InserisciPoligono();
  void Ridisegna2D();
  int ElementoCorrente(bool& parete) const;
  void AzzeraSelezioneSolai();
  void FineTrascinamento();

  Sessione& s_;
  StatoDisegno& d_;
  AmbienteStrumenti& a_;
  int16_t finestra_;
  bool tracciamento_ = false;
  bool trascinamento_ = false;
  bool disegnoInPianta_ = false;
  Punto iniziale_;
  Punto finale_;
  // Vertices picked, model metres: element 0 repeats the last.
  std::vector<Punto> vertici_ = std::vector<Punto>(1);
  std::string elementiSolaio_;
  Elastico elastico_;
};

}  // namespace rasolt
