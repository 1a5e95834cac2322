#pragma once
// The drawing engine's state, plain data kept beside the session: the two drawing windows (2D,
// window 6, and 3D, window 7) with their pictures, zoom histories, captions and labels; the
// current view (scale, drawing frame, extents); the mouse-tool flags; the view switches the
// windows' menus tick; the per-element drawing records the loaders fill.
//
// The drawing options the project stores (types of the windows, representation, limit state,
// combination, direction, the option flags) stay in Sessione::Disegno; the floors of the
// windows in Sessione::PianoGrafica2D and PianoGrafica3D.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "drawing/legenda.h"
#include "drawing/record_disegno.h"
#include "model/record.h"
#include "platform/superficie_disegno.h"
#include "platform/vettore.h"

namespace rasolt {

struct ImpostazioniSessione;

class Sessione;
struct Disegnatori;

inline constexpr int16_t kFinestra2D = 6;
inline constexpr int16_t kFinestra3D = 7;
inline constexpr int kCapacitaZoom = 1000;

// The label over a window's picture that tells a check was not activated.
struct EtichettaNonAttivata {
  std::string testo;
  int32_t colore = 0;
  bool visibile = false;
};

// One drawing window as the engine sees it.
struct FinestraGrafica {
  // The window's picture; null while the window is not open (nothing is drawn then).
  SuperficieDisegno* Superficie = nullptr;
  float FattoreZoom = 1;
  bool Ottimizzato = true;
  // Zoom history, entries 1..kCapacitaZoom; IndiceZoom 0 = empty.
  Vettore<float> ScaleZoom = Vettore<float>(kCapacitaZoom);
  Vettore<int32_t> ScaleTopZoom = Vettore<int32_t>(kCapacitaZoom);
  Vettore<int32_t> ScaleLeftZoom = Vettore<int32_t>(kCapacitaZoom);
  int16_t IndiceZoom = 0;
  int16_t UltimoZoom = 0;
  std::string Didascalia;  // the window's caption
  EtichettaNonAttivata lblNonAttivata;
  // Set by the windows' animations and the elevation view; shown in brackets in the caption.
  std::string PrefissoTitolo;
  int16_t SpessoreLinee = 1;  // 1 or 2
  // "Nomi di files BMP e DXF estesi": pictures named after the caption, not by number.
  bool NomiEstesi = true;
  // The floor the picture was last drawn for (-1 before the first drawing).
  int16_t PianoDisegnato = -1;
};

// The drawing frame and extents of the current view.
struct RiquadroDisegno {
  float MargineX = 0;
  float MargineY = 0;
  float LarghezzaUtile = 0;
  float AltezzaUtile = 0;
  float MinX = 0;
  float MinY = 0;
  float MaxX = 0;
  float MaxY = 0;
  float ScalaX = 0;
  float ScalaY = 0;
};

// An overturning group of types 4 and 12: its name and, by floor 1..N, whether the floor belongs
// to it and its stabilising and overturning moments.
// A point of the model in 3D (m).
struct Punto3D {
  float X = 0;
  float Y = 0;
  float Z = 0;
};

struct GruppoRibaltamento {
  std::string Nome;
  Vettore<int16_t> Appartenenza;
  Vettore<float> Stabilizzanti;
  Vettore<float> Ribaltanti;
};

struct StatoDisegno {
  // ---- Windows ----
  int16_t FinestraGraficaAttiva = kFinestra2D;
  FinestraGrafica Finestra2D;
  FinestraGrafica Finestra3D;
  FinestraGrafica& Finestra(int16_t f) { return f == kFinestra3D ? Finestra3D : Finestra2D; }
  const FinestraGrafica& Finestra(int16_t f) const { return f == kFinestra3D ? Finestra3D : Finestra2D; }
  FinestraGrafica& FinestraCorrente() { return Finestra(FinestraGraficaAttiva); }
  // The current window's picture (SuperficieDisegno), or null.
  SuperficieDisegno* Superficie() { return FinestraCorrente().Superficie; }

  // ---- Refresh ----
  bool RiadattaVista = false;
  bool PanAutomatico = false;
  bool GenerazioneAutomatica = false;
  bool AnimazioneInCorso = false;
  bool SenzaRidisegno = false;
  bool LegendaAperta = false;
  std::string TitoloDisegno;
  // Labels of the two seismic directions, indices -1 (X) and 0 (Y); letters of the same.
  Vettore<std::string, -1> EtichetteDirezioni = Vettore<std::string, -1>(0);
  Vettore<std::string, -1> LettereDirezione = Vettore<std::string, -1>(0);
  int16_t VersoDirezione = 1;

  // ---- View ----
  float ScalaCorrente = 0;  // picture units per metre; 0 = no view yet
  float ScalaOttimale = 0;
  RiquadroDisegno AreaDisegno;
  Punto DimensioniUtili;
  float ScostamentoX = 0;
  float ScostamentoY = 0;
  float ScostamentoOttimaleX = 0;
  float ScostamentoOttimaleY = 0;
  float DimensioneRiferimento = 0;
  float DimensioneSimboli = 0;
  float DimensioneMarcatore = 0;
  float DimensioneMarcatoreRidotta = 0;
  float FattoreZoomCorrente = 1;
  Vettore0<Punto> MinimiPiani;
  Vettore0<Punto> MassimiPiani;
  // Extent of the displacement (X) and force (Y) axes of the curves read.
  Punto MassimiCurve;
  bool RichiamoZoomInCorso = false;
  int16_t PercentualeZoom = 10;
  Punto PuntoCentrale;

  // ---- Mouse tools of the 2D window ----
  bool ZoomFinestra2D = true;
  bool PanSpostamento2D = false;
  bool PanOrtogonale2D = false;
  bool PanTempoReale2D = false;
  bool MisuraDistanza = false;
  bool DistanzaFraPunti = false;
  bool DistanzaFraBaricentri = false;
  bool DistanzaFraVertici = false;
  bool SelezioneFinestra = false;
  bool SelezioneSingola = false;
  bool MisuraArea = false;
  bool InserisciSezione = false;
  bool InserimentoSolaio = false;
  // Modes that are not tools.
  bool DistanzaOrtogonale = true;
  bool InserisciFraPunti = true;
  bool InserisciFraVertici = false;
  bool SezioneRettangolare = true;
  bool SezionePoligonale = false;
  // ---- Mouse tools of the 3D window ----
  bool ZoomFinestra3D = true;
  bool PanSpostamento3D = false;
  bool PanOrtogonale3D = false;
  bool PanTempoReale3D = false;
  int16_t StrumentoSalvato2D = 0;
  int16_t StrumentoSalvato3D = 0;

  // ---- View switches (menu ticks) ----
  bool SezioniReali = true;
  bool DisegnaVertici = false;
  bool MostraCoordinate = true;
  bool DisegnaTutto = true;
  bool DisegnaSoloSelezione = false;
  bool AnimazioneAllineamenti2D = false;
  bool AnimazioneAllineamenti3D = false;
  bool MostraCinematismi = true;
  bool ModalitaCinematismo = false;
  int16_t AmpiezzaCinematismo = 2;
  // The local mechanism shown (its number, 1..9) and, by mechanism 1..N, the peak ground
  // acceleration it sustains and the one required.
  int16_t NumeroCinematismo = 0;
  Vettore<float> PgaSostenibile;
  Vettore<float> PgaRichiesta;
  bool MostraSchemaTelaio = false;
  int16_t IndiceDirezioneAnimata = 0;
  // 3D view: the view point lies at the angle (radians) seen from the target, at that height
  // above it and horizontal distance from it; the products of angle and distance; the extra
  // spacing between floors in percent.
  float AngoloVista3D = 0;
  float AltezzaVista3D = 50;
  float DistanzaVista3D = 100;
  Punto3D PuntoMira3D;
  float DistanzaCos3D = 0;
  float DistanzaSin3D = 0;
  float DistanzaQuadrata3D = 0;
  int16_t Esploso3D = 0;
  bool VistaGlobale3D = true;
  int16_t Prospettiva3D = 0;  // 1 perspective, 0 axonometry
  // While the 3D alignment animation runs: per wall and foundation, true when it lies off the
  // animated alignment.
  Vettore<bool> ParetiAllineamentoAnimato;
  Vettore<bool> FondazioniAllineamentoAnimato;
  bool VistaProspetto = false;
  // DXF output and input.
  bool QuoteDxf = false;
  bool LegendaDxf = true;
  float ScalaDxfIngresso = 1;
  float ScalaDxfUscita = 1;
  // The running numbers proposed as names of the DXF and BMP files, and the names last entered.
  int16_t NumeroFileDxf = 0;
  int16_t NumeroFileBmp = 0;
  std::string UltimoFileDxf;
  std::string UltimoFileBmp;
  // The last distance measured with the 2D distance tool (start, end, length in m).
  Punto InizioUltimaDistanza;
  Punto FineUltimaDistanza;
  float LunghezzaUltimaDistanza = 0;

  // ---- Primitives ----
  int16_t StileRetino = RetinoCroce;
  std::string TestoInformazioni;

  // The loaders and drawers the pipeline calls; null for those of the program (tests put their own).
  const Disegnatori* Registro = nullptr;

  // ---- What the data windows tell the plan ----
  // Rows (1-based, within the floor shown) of the current wall, foundation and slab.
  int16_t PareteCorrente = 0;
  int16_t FondazioneCorrente = 0;
  int16_t SolaioCorrente = 0;
  bool VerticiAperta = false;       // the vertex window is open
  bool FinestraSolaiAperta = false;  // the slabs window is open
  bool SoloSelezioneSolai = false;   // its menu "Aree: Solo Selezione" is ticked
  int16_t AllineamentoAnimato = 0;   // row of Allineamenti the 2D animation shows

  // ---- Colours ----
  // The CAD palette: the DXF index of each of the 16 palette colours, and 16 entries searched
  // for the nearest colour.
  std::array<int16_t, 16> ColoriDxf{};
  std::array<VocePaletteCad, 16> PaletteCad{};
  // The range of the colour scale of the current drawing.
  float ValoreMinimoScala = 0;
  float ValoreMassimoScala = 0;

  // ---- Plan ----
  // The picture's fore colour when the plan started; its user scale kept as whole numbers
  // while the polygons are drawn in pixels, and the units of a pixel.
  int32_t ColoreTestoIniziale = 0;
  int32_t ScaleLeftSalvato = 0;
  int32_t ScaleTopSalvato = 0;
  int32_t ScaleWidthSalvato = 0;
  int32_t ScaleHeightSalvato = 0;
  float UnitaPerPixelX = 1;
  float UnitaPerPixelY = 1;
  // The foundation scheme of the foundation results (1 local loads, 2 rigid plane).
  int16_t SchemaFondazioni = 0;
  // The information text of each element the plan or the 3D view labelled last, by element index.
  struct EtichettaElemento {
    int16_t indice = 0;
    std::string testo;
    bool fondazione = false;
  };
  std::vector<EtichettaElemento> EtichettePianta;

  // ---- Legend ----
  // What the legend window shows; the rows loaded (1 once the window is loaded, 0 when it is
  // not) and the last width of the widest text and height the legend set.
  ModelloLegenda Legenda;
  int16_t LegendaDisegnata = 0;
  int UltimaLarghezzaLegenda = 0;
  int UltimaAltezzaLegenda = 0;
  // Called after each redraw has filled the legend (the open legend window repaints).
  std::function<void()> LegendaAggiornata;

  // ---- Results beside the records ----
  std::vector<GruppoRibaltamento> GruppiRibaltamento;
  // The kern of inertia of the foundations, 1..NumPuntiPressioni; element 0 repeats the last.
  int16_t NumPuntiPressioni = 0;
  std::vector<Punto> PuntiPressioni;

  // ---- Floor forces, curves and domains ----
  // The project of the same building in its existing state: its floors and, floor by floor,
  // the coefficient the diagram compares with.
  int16_t NumPianiStatoAttuale = 0;
  bool StatoAttualeDisponibile = false;
  Vettore<float> CoeffPianiStatoAttuale;
  // Force-displacement curves, points 0..n (point 0 the origin); the displacements are scaled
  // by RapportoAssiCurva so that both axes span the same length.
  int16_t NumPuntiCurvaPor = 0;
  int16_t NumPuntiCurvaPorFlex = 0;
  Vettore0<float> SpostamentiCurvaPor, ForzeCurvaPor;
  Vettore0<float> SpostamentiCurvaPorFlex, ForzeCurvaPorFlex;
  float ForzaMassimaPor = 0;
  float ForzaMassimaPorFlex = 0;
  float ValoreRiferimentoCurva = 0;  // the force drawn as "Forza Sismica"
  float RapportoAssiCurva = 0;
  // Resistance domain, points 1..NumPuntiDominio: direction (degrees) and the three values.
  int16_t NumPuntiDominio = 0;
  Vettore<float> AngoliDominio, DominioElastico, DominioFessurato, DominioUltimo;
  float IndiceDominioMassimo = 0;
  float IndiceDominioMinimo = 0;
  float ValoreDominio = 0;
  float ScalaDominio = 0;  // plan metres per unit of domain value

  // What the last floor-force diagram showed of each floor 1..N (element 0 unused): the box
  // colour, the coefficient text, the force and the storey shear.
  struct PianoDiagramma {
    int32_t colore = 0;
    std::string coefficiente;
    float forza = 0;
    float taglio = 0;
  };
  std::vector<PianoDiagramma> DiagrammaPiani;

  // ---- Drawing records ----
  Vettore<DisegnoParete> DisegnoPareti;
  Vettore<DisegnoFondazione> DisegnoFondazioni;
  Vettore0<RisultatoPiano> RisultatiPiani;
  ValoriGlobaliDisegno ValoriGlobali;
};

// Start-up of the drawing module (called before and after the project window is loaded; a
// second run gives the same values): zoom histories, view reset, default mouse tools, direction
// letters, the CAD palette of Files/ColorCad.txt, DXF scales, 3D view defaults and toolbar states.
void InizializzaGrafica(ImpostazioniSessione& s, StatoDisegno& d);

// Reset of the view state when a project is created or opened, when all foundations are
// deleted, and at start-up: no view, zoom factors 1, fitted windows, empty histories.
void AzzeraStatoVista(StatoDisegno& d);

}  // namespace rasolt
