#pragma once
// The viewport: model metres (y up) onto the current window's picture in twips. The drawing
// frame, the extents and the scale that fits them, the fitted position, centring, zoom in and
// out about the centre, the zoom history of 1000 views per window, the refit, the mouse-tool
// flags and the nearest wall or foundation point to a picked one.
#include <cstdint>

#include "drawing/stato_disegno.h"
#include "model/record.h"

namespace rasolt {

struct ProgettoSessione;

class Sessione;

// v · ScalaCorrente: every model length and coordinate is drawn through it.
float ConvertiInScala(const StatoDisegno& d, float v);
// Moves the picture's current point to the model point without drawing.
void SpostaPuntoCorrente(StatoDisegno& d, float x, float y);

// The drawing frame of the current picture: margins of 1/40 of its size (1/10 for the curve
// types) and the usable width and height.
void CalcolaMargini(ProgettoSessione& s, StatoDisegno& d);
// Extents and fit of the picture group (plan or 3D building), of the floor-force diagram and of
// the force-displacement curves. The picture group raises error 5 when no element is measured.
void CalcolaEstensioneDisegno(Sessione& s, StatoDisegno& d);
void CalcolaEstensioneDiagrammaForze(ProgettoSessione& s, StatoDisegno& d);
void CalcolaEstensioneCurva(StatoDisegno& d);
// The extents routine of the type's group (curves read first).
void CalcolaEstensione(Sessione& s, StatoDisegno& d, int16_t tipo);

// Places the fitted view (only while the current window is fitted).
void PosizionaVista(StatoDisegno& d);
// Centres the 2D view on PuntoCentrale and draws.
void CentraSuPunto(Sessione& s, StatoDisegno& d);
// Pushes the current view of window 6 or 7 on its history.
void MemorizzaZoom(StatoDisegno& d, int16_t finestra);
// The window's zoom history holds no view at its index ("Precedente" and "Successivo" then do
// nothing at all).
bool StoricoZoomVuoto(const FinestraGrafica& f);
// Steps the current window's history back or forward and draws; at an end, message -180/-181
// (2D) or -182/-183 (3D) and the view stays.
void RichiamaZoom(Sessione& s, StatoDisegno& d, bool indietro);
// Zooms in or out by PercentualeZoom about the picture's centre and draws.
void IngrandisciRiduci(Sessione& s, StatoDisegno& d, bool ingrandisci);
// Refits the current window: extents, zoom factor 1, fitted position, drawing.
void OttimizzaVista(Sessione& s, StatoDisegno& d);

void AzzeraStrumenti2D(StatoDisegno& d);
void AzzeraStrumenti3D(StatoDisegno& d);
// Remember and restore the active mouse tool; "2D" selects the 2D window, any other text the 3D.
void SalvaStrumentoAttivo(StatoDisegno& d, const char* finestra);
void RipristinaStrumentoAttivo(StatoDisegno& d, const char* finestra);

// The centroid (modo 1) or vertex (modo 2) nearest to `punto` among the walls of floor `piano`,
// or the foundations when piano < 1; ties go to the first. False when there is no candidate.
bool CercaPuntoVicino(const ProgettoSessione& s, int16_t piano, const Punto& punto, int16_t modo, Punto& trovato,
                      int16_t& elemento);

}  // namespace rasolt
