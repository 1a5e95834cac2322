/*
 * Draws the 2D window's plan in two phases: filled shapes in pixels, then marks and texts in the
 * user scale. PassaAiPixel saves the user scale in the state, PixelPianta converts model points
 * with it, and RipristinaScala puts it back, so PixelPianta is meaningful only after PassaAiPixel
 * has run. DisegnaPianta2D sets the order of the layers and takes several of them from the
 * registry, where one that is not set is skipped.
 */
#include "drawing/pianta.h"

#include <cmath>
#include <cstdlib>

#include "drawing/registro.h"
#include "drawing/tipi_disegno.h"
#include "drawing/vista.h"
#include "model/geometria.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

using Strato = StratiPianta::Strato;

void Esegui(Sessione& s, StatoDisegno& d, Strato strato) {
  if (strato) Protetto([&] { strato(s, d); });
}

}  // namespace

void PassaAiPixel(StatoDisegno& d, SuperficieDisegno& p) {
  // Read before the switch, because the mode change replaces these values with pixel ones. A width
  // of 8000 units over 400 pixels then gives 20 units per pixel.
  d.ScaleLeftSalvato = CLng(p.ScaleLeft());
  d.ScaleTopSalvato = CLng(p.ScaleTop());
  d.ScaleWidthSalvato = CLng(p.ScaleWidth());
  d.ScaleHeightSalvato = CLng(p.ScaleHeight());
  p.ScaleMode(ModoScala::Pixel);
  d.UnitaPerPixelX = CSng(Dividi(d.ScaleWidthSalvato, p.ScaleWidth()));
  // The absolute value is taken because a scale whose Y grows upwards has a negative height.
  d.UnitaPerPixelY = CSng(Dividi(std::abs(d.ScaleHeightSalvato), p.ScaleHeight()));
}

void RipristinaScala(const StatoDisegno& d, SuperficieDisegno& p) {
  // The mode goes first, since setting it later would replace the saved scale.
  p.ScaleMode(ModoScala::Twip);
  p.ScaleWidth(static_cast<float>(d.ScaleWidthSalvato));
  p.ScaleHeight(static_cast<float>(d.ScaleHeightSalvato));
  p.ScaleTop(static_cast<float>(d.ScaleTopSalvato));
  p.ScaleLeft(static_cast<float>(d.ScaleLeftSalvato));
}

Punto VettoreSpostamento(const ProgettoSessione& s, const StatoDisegno& d, float valore) {
  const double teta =
      ConvertiInRadianti(s.ParametriCalcolo(kParametroAngolo) + (s.Disegno.DirezioneSismicaX ? 0.0f : 90.0f));
  // 5 mm amplified 100 times gives 0.5 m, along the angle parameter or 90 degrees further when the
  // X direction is off; the sign of VersoDirezione can reverse it.
  const double spostamento = d.VersoDirezione * valore / 1000.0 * s.Disegno.AmplificazioneSpostamenti;
  return {static_cast<float>(spostamento * std::cos(teta)), static_cast<float>(spostamento * std::sin(teta))};
}

bool RetinoRinforzo(const ProgettoSessione& s, StatoDisegno& d, int w, int16_t tipo) {
  const Modello& m = s.modello;
  // The bound is tested before the record is read; on false StileRetino keeps its old value.
  if (!(tipo == 38 || tipo == 41) || w > m.Rinforzi.Fine() || !m.Rinforzi(w).Effettivo) return false;
  const int16_t verticale = m.Rinforzi(w).AngoloVerticale;
  d.StileRetino = verticale != 0 && verticale != 90 ? RetinoCroceDiagonale : RetinoCroce;
  return true;
}

bool TipoDominio(int16_t tipo) { return In(tipo, {29, 34, 58, 59, 60}); }

bool TipoDeformata(int16_t tipo) { return In(tipo, {30, 35, 50, 51, 52, 54}); }

PuntoPixel PixelPianta(const StatoDisegno& d, const Punto& p) {
  const double x = (static_cast<double>(ConvertiInScala(d, p.X)) - d.ScaleLeftSalvato) / d.UnitaPerPixelX;
  // Y counts down from the top: with top 9000 and 20 units per pixel, a scaled Y of 5000 falls on
  // pixel 200.
  const double y = (d.ScaleTopSalvato - static_cast<double>(ConvertiInScala(d, p.Y))) / d.UnitaPerPixelY;
  return {CLng(Finito(x)), CLng(Finito(y))};
}

std::vector<PuntoPixel> PixelPianta(const StatoDisegno& d, const std::vector<Punto>& punti) {
  std::vector<PuntoPixel> pixel;
  pixel.reserve(punti.size());
  for (const Punto& p : punti) pixel.push_back(PixelPianta(d, p));
  return pixel;
}

std::vector<Punto> RettangoloElemento(float l, float t, float cx, float cy, double angolo, float dx, float dy) {
  const double sn = std::sin(angolo), cs = std::cos(angolo);
  const double x = static_cast<double>(cx) + dx, y = static_cast<double>(cy) + dy;
  const double ml = l / 2.0f, mt = t / 2.0f;
  const auto punto = [](double a, double b) { return Punto{static_cast<float>(a), static_cast<float>(b)}; };
  // With angle 0, l 4, t 2, centre (0, 0) and no shift the corners are (-2, -1), (-2, 1), (2, 1),
  // (2, -1).
  return {punto(x + mt * sn - ml * cs, y - mt * cs - ml * sn), punto(x - mt * sn - ml * cs, y + mt * cs - ml * sn),
          punto(x - mt * sn + ml * cs, y + mt * cs + ml * sn), punto(x + mt * sn + ml * cs, y - mt * cs + ml * sn)};
}

namespace {

template <class E>
std::vector<Punto> Contorno(const StatoDisegno& d, const E& e) {
  if (!d.SezioniReali) return RettangoloElemento(e.Lx, e.Ly, e.Xg, e.Yg, ConvertiInRadianti(e.Angolo));
  std::vector<Punto> punti;
  // Vertices count from 1; the second bound keeps a NumVertici larger than the array from reading
  // past its end.
  for (int j = 1; j <= e.NumVertici && j <= e.Vertici.Fine(); ++j) punti.push_back(e.Vertici(j));
  return punti;
}

}  // namespace

std::vector<Punto> ContornoElemento(const StatoDisegno& d, const Parete& e) { return Contorno(d, e); }
std::vector<Punto> ContornoElemento(const StatoDisegno& d, const Fondazione& e) { return Contorno(d, e); }

void DisegnaPianta2D(Sessione& s, StatoDisegno& d) {
  d.FinestraGraficaAttiva = kFinestra2D;
  SuperficieDisegno* p = d.Superficie();
  if (!p) return;
  const StratiPianta& strati = RegistroDi(d).Strati;
  const auto& o = s.Disegno.OpzioniDisegno;
  const int16_t tipo = s.Disegno.TipoDisegno2D;
  const int16_t piano = s.PianoGrafica2D;
  const int16_t spessore = d.Finestra2D.SpessoreLinee;
  const bool fondazioni = tipo == 3 || tipo == 11;
  d.EtichettePianta.clear();

  // 1. The picture cleared and switched to pixels, its user scale kept as whole numbers.
  d.ColoreTestoIniziale = p->ForeColor;
  const int32_t fore = p->ForeColor;
  const int32_t fill = p->FillColor;
  Protetto([&] {
    p->Cls();
    p->DrawStyle = LineaPiena;
    p->FillStyle = RiempimentoTrasparente;
    PassaAiPixel(d, *p);
  });

  // 2..7. The filled layers, in pixels.
  if (fondazioni && d.SchemaFondazioni == 2 && o(19) && !o(25)) Esegui(s, d, strati.NoccioloPieno);
  if (TipoDominio(tipo)) Esegui(s, d, strati.DominiResistenza);
  p->FillStyle = o(24) && !TipoDeformata(tipo) && !TipoDominio(tipo) ? RiempimentoPieno : RiempimentoTrasparente;
  DisegnaPoligoniPianta(s, d);
  if (o(5) || o(6)) Esegui(s, d, strati.PianiAdiacenti);
  // The outline layers that follow must not inherit the fill set for the polygons.
  p->ForeColor = fore;
  p->FillStyle = RiempimentoTrasparente;
  p->DrawStyle = LineaPiena;
  if (fondazioni && d.SchemaFondazioni == 2 && o(19)) Esegui(s, d, strati.NoccioloContorno);
  if (piano >= 1 && o(7) && o(9)) Esegui(s, d, strati.AreeSolai);

  // 8..14. Back to the user scale for the marks and texts.
  Protetto([&] { RipristinaScala(d, *p); });
  p->DrawWidth = spessore;
  if (o(13)) Esegui(s, d, strati.Nord);
  if (TipoDominio(tipo)) {
    Esegui(s, d, strati.SegniDominio);
    // Domain types stop here, without labels, bars, reference marks or slab outlines; the user
    // scale has already been put back.
    return;
  }
  // Texts get an opaque background, so lines beneath do not run through them.
  p->FontTransparent = false;
  DisegnaEtichettePianta(s, d);
  if (tipo == 25 || tipo == 26) DisegnaBarrePianta(s, d);
  Esegui(s, d, strati.Riferimenti);
  if (o(7)) Esegui(s, d, strati.Orditure);

  // 15. The picture as it was.
  p->ForeColor = fore;
  p->FillColor = fill;
  p->FillStyle = RiempimentoTrasparente;
  p->DrawStyle = LineaPiena;
  p->DrawWidth = spessore;
  // Repeated so that a layer that changed the scale does not leave it changed.
  Protetto([&] { RipristinaScala(d, *p); });
}

}  // namespace rasolt
