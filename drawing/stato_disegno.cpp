/*
 * Gives the drawing state its starting values. The first function resets only the view: zoom,
 * scale and display switches of both windows. The second sizes the zoom histories, calls that
 * reset, then sets the tool modes, DXF options, CAD colours and 3D view, so it also discards any
 * current zoom.
 */
#include "drawing/stato_disegno.h"

#include "drawing/colori.h"
#include "drawing/proiezione3d.h"
#include "model/geometria.h"
#include "model/sessione_impostazioni.h"

namespace rasolt {

void AzzeraStatoVista(StatoDisegno& d) {
  // Zero means no scale yet; the plan's grid, which divides by it, is skipped while it is 0.
  d.ScalaCorrente = 0;
  for (FinestraGrafica* f : {&d.Finestra2D, &d.Finestra3D}) {
    f->FattoreZoom = 1;
    f->Ottimizzato = true;
    f->IndiceZoom = 0;
    // Floors count from 1, so -1 matches no floor.
    f->PianoDisegnato = -1;
  }
  d.RichiamoZoomInCorso = false;
  d.RiadattaVista = false;
  d.GenerazioneAutomatica = false;
  d.PanAutomatico = false;
  d.SezioniReali = true;
  d.DisegnaVertici = false;
  d.MostraCoordinate = true;
  d.VersoDirezione = 1;
  d.PercentualeZoom = 10;
}

void InizializzaGrafica(ImpostazioniSessione& s, StatoDisegno& d) {
  for (FinestraGrafica* f : {&d.Finestra2D, &d.Finestra3D}) {
    f->ScaleZoom.Ridimensiona(kCapacitaZoom);
    f->ScaleTopZoom.Ridimensiona(kCapacitaZoom);
    f->ScaleLeftZoom.Ridimensiona(kCapacitaZoom);
    f->UltimoZoom = 0;
  }
  AzzeraStatoVista(d);

  d.ZoomFinestra2D = true;
  d.PanSpostamento2D = d.PanOrtogonale2D = false;
  d.DistanzaFraPunti = d.DistanzaFraBaricentri = d.DistanzaFraVertici = false;
  d.DistanzaOrtogonale = true;
  d.InserisciFraPunti = true;
  d.InserisciFraVertici = false;
  d.SezioneRettangolare = true;
  d.SezionePoligonale = false;
  d.ZoomFinestra3D = true;
  d.PanSpostamento3D = d.PanOrtogonale3D = false;
  d.QuoteDxf = false;
  d.LegendaDxf = true;
  d.IndiceDirezioneAnimata = 0;

  d.LettereDirezione(-1) = "X";
  d.LettereDirezione(0) = "Y";
  LeggiColoriCad(s, d);
  d.ScalaDxfIngresso = 1;
  d.ScalaDxfUscita = 1;

  // Angle and distance must be set before CalcolaPuntoDiVista, which derives its products from
  // them: 315° and 100 m give a cosine product of about 70.7 and a sine product of about -70.7.
  d.AngoloVista3D = static_cast<float>(ConvertiInRadianti(315));
  d.AltezzaVista3D = 50;
  d.DistanzaVista3D = 100;
  CalcolaPuntoDiVista(d);
  d.Esploso3D = 0;
  d.VistaGlobale3D = true;
  d.VistaProspetto = false;

  d.DisegnaTutto = true;
  d.DisegnaSoloSelezione = false;
  d.MostraCinematismi = true;
  d.ModalitaCinematismo = false;
  d.AmpiezzaCinematismo = 2;
  d.MostraSchemaTelaio = false;
}

}  // namespace rasolt
