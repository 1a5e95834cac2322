/*
 * Fits, moves and zooms the drawing in its window. A full refit computes margins, then extents,
 * then the scale and offsets that centre the drawing, and finally places the surface and redraws.
 * Model coordinates times ScalaCorrente give surface coordinates, so scale and surface origin must
 * change together. Zoom steps and the zoom history set both directly and clear Ottimizzato, which
 * stops the automatic placement from overriding them. The rest remembers which mouse tool was
 * active and finds the model point nearest to a given one.
 */
#include "drawing/vista.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "drawing/aggiornamento.h"
#include "drawing/registro.h"
#include "drawing/tipi_disegno.h"
#include "model/geometria.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// The outline corners of an element: its polygon with real sections, else its representative
// rectangle of sides Lx, Ly about (Xg, Yg) turned by Angolo.
template <class E>
std::vector<Punto> Contorno(const StatoDisegno& d, const E& e) {
  std::vector<Punto> punti;
  if (d.SezioniReali) {
    for (int i = 1; i <= e.NumVertici; ++i) punti.push_back(e.Vertici(i));
    return punti;
  }
  const double a = ConvertiInRadianti(e.Angolo);
  const double c = std::cos(a), s = std::sin(a);
  const double mx = e.Lx / 2.0, my = e.Ly / 2.0;
  // With no rotation, centre (10, 5), Lx 4 and Ly 2 the corners come out as (8, 4), (8, 6), (12,
  // 6) and (12, 4), in order round the outline.
  const double segni[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  for (const auto& k : segni)
    punti.push_back({static_cast<float>(e.Xg + k[0] * mx * c - k[1] * my * s),
                     static_cast<float>(e.Yg + k[0] * mx * s + k[1] * my * c)});
  return punti;
}

// Widens the extents by a point, and the box of the shown floor when `delPiano`.
void Allarga(StatoDisegno& d, const Punto& p, bool delPiano, int16_t piano) {
  RiquadroDisegno& r = d.AreaDisegno;
  r.MinX = std::min(r.MinX, p.X);
  r.MinY = std::min(r.MinY, p.Y);
  r.MaxX = std::max(r.MaxX, p.X);
  r.MaxY = std::max(r.MaxY, p.Y);
  // Past this point the floor's own box is touched, which must already have been set up for that
  // floor.
  if (!delPiano) return;
  Punto& mn = d.MinimiPiani(piano);
  Punto& mx = d.MassimiPiani(piano);
  mn = {std::min(mn.X, p.X), std::min(mn.Y, p.Y)};
  mx = {std::max(mx.X, p.X), std::max(mx.Y, p.Y)};
}

void MisuraFondazioni(const ProgettoSessione& s, StatoDisegno& d, bool delPiano, int16_t piano) {
  for (const Fondazione& f : s.modello.Fondazioni)
    for (const Punto& p : Contorno(d, f)) Allarga(d, p, delPiano, piano);
}

// pianoPareti chooses the walls that are measured, piano the box that is widened. A floor whose
// first wall number exceeds its last adds nothing.
void MisuraPareti(const ProgettoSessione& s, StatoDisegno& d, int16_t pianoPareti, bool delPiano, int16_t piano) {
  const Piano& p = s.modello.Piani(pianoPareti);
  for (int w = p.PrimaParete; w <= p.UltimaParete; ++w)
    for (const Punto& q : Contorno(d, s.modello.Pareti(w))) Allarga(d, q, delPiano, piano);
}

// The fit step common to the three extents routines.
void Adatta(StatoDisegno& d, float larghezza, float altezza) {
  RiquadroDisegno& r = d.AreaDisegno;
  r.ScalaX = QuozienteSingoli(r.LarghezzaUtile, larghezza);
  r.ScalaY = QuozienteSingoli(r.AltezzaUtile, altezza);
  // The smaller scale makes the drawing fit in both directions. A 10 by 10 drawing in a usable
  // area of 800 by 600 gives 80 and 60, so 60 is taken and the spare width of 200 is split into
  // offsets of 100.
  const float scala = r.ScalaY < r.ScalaX ? r.ScalaY : r.ScalaX;
  if (scala != r.ScalaX) {
    d.ScostamentoX = (r.LarghezzaUtile - larghezza * scala) / 2;
    d.ScostamentoY = 0;
    // The reference dimension is the one that fills the window, here the height; text and symbol
    // sizes are derived from it.
    d.DimensioneRiferimento = altezza;
  } else {
    d.ScostamentoX = 0;
    d.ScostamentoY = (r.AltezzaUtile - altezza * scala) / 2;
    d.DimensioneRiferimento = larghezza;
  }
  d.ScostamentoOttimaleX = d.ScostamentoX;
  d.ScostamentoOttimaleY = d.ScostamentoY;
  d.ScalaOttimale = scala;
  const float zoom = d.FinestraCorrente().FattoreZoom;
  // The window's zoom factor multiplies the fitted scale, while ScalaOttimale keeps the value for
  // zoom 1.
  d.ScalaCorrente = CSng(static_cast<double>(zoom) * scala);
  d.DimensioniUtili = {r.LarghezzaUtile, r.AltezzaUtile};
  // Dividing by the zoom keeps symbols the same size on the surface. For a reference of 10 and a
  // fitted scale of 60 they measure 20 there, at zoom 1 as at zoom 2.
  d.DimensioneSimboli = QuozienteSingoli(d.DimensioneRiferimento / 30, zoom);
}

// The picture's value rounded to a whole number, as the history stores it.
int32_t Intero(float v) { return CLng(v); }

}  // namespace

float ConvertiInScala(const StatoDisegno& d, float v) { return ProdottoSingoli(v, d.ScalaCorrente); }

void SpostaPuntoCorrente(StatoDisegno& d, float x, float y) {
  SuperficieDisegno* p = d.Superficie();
  if (!p) return;
  // The point is set in the null draw mode for the position it leaves behind, not for a mark. Copy
  // mode must come back afterwards, or later strokes would not show.
  p->DrawMode = DisegnoNullo;
  p->PSet(ConvertiInScala(d, x), ConvertiInScala(d, y));
  p->DrawMode = DisegnoCopia;
}

// Must run before the extents, because Adatta divides the usable sizes set here. A surface 800
// wide gets margins of 80 for a curve and 20 otherwise, leaving 640 or 760. Without a surface the
// old values stay.
void CalcolaMargini(ProgettoSessione& s, StatoDisegno& d) {
  SuperficieDisegno* p = d.Superficie();
  if (!p) return;
  const int16_t tipo = TipoFinestra(s, d.FinestraGraficaAttiva);
  const float divisore = GruppoDi(tipo) == GruppoDisegno::Curva ? 10.0f : 40.0f;
  RiquadroDisegno& r = d.AreaDisegno;
  r.MargineX = p->Width() / divisore;
  r.MargineY = p->Height() / divisore;
  r.LarghezzaUtile = p->Width() - 2 * r.MargineX;
  r.AltezzaUtile = p->Height() - 2 * r.MargineY;
}

void CalcolaEstensioneDisegno(Sessione& s, StatoDisegno& d) {
  RiquadroDisegno& r = d.AreaDisegno;
  // The limits start crossed over, so the first point measured replaces them, and limits still
  // crossed at the end show that nothing was found.
  r.MaxX = r.MaxY = -9999;
  r.MinX = r.MinY = 9999;
  const int16_t numPiani = s.modello.NumPiani();
  d.MinimiPiani.Ridimensiona(numPiani);
  d.MassimiPiani.Ridimensiona(numPiani);
  if (d.FinestraGraficaAttiva == kFinestra2D) {
    const int16_t f = s.PianoGrafica2D;
    d.MinimiPiani(f) = {9999, 9999};
    d.MassimiPiani(f) = {-9999, -9999};
    // With this option on, the fit covers the shown floor alone. Otherwise the whole building is
    // measured, so the fit stays the same from floor to floor, and just the shown floor's box is
    // collected besides.
    if (s.Disegno.OpzioniDisegno(30)) {
      if (f == 0) MisuraFondazioni(s, d, true, f);
      else MisuraPareti(s, d, f, true, f);
    } else {
      MisuraFondazioni(s, d, f == 0, f);
      for (int16_t p = 1; p <= numPiani; ++p) MisuraPareti(s, d, p, p == f, f);
    }
  } else if (const auto estensione = RegistroDi(d).EstensioneVista3D) {
    // A registered 3D routine is expected to fill the same extents, since the checks and the fit
    // below read them in either case.
    estensione(s, d);
  } else {
    // Without a 3D extents routine in the registry, the 3D window fits the plan of its floors.
    const int16_t f = s.PianoGrafica3D;
    if (d.VistaGlobale3D || f == 0) MisuraFondazioni(s, d, false, f);
    for (int16_t p = 1; p <= numPiani; ++p)
      if (d.VistaGlobale3D || p == f) MisuraPareti(s, d, p, false, f);
  }
  // OttimizzaVista catches this error, so an empty drawing ends its refit quietly.
  if (r.MaxX < r.MinX || r.MaxY < r.MinY) throw ErroreRunTime(ErrChiamataNonValida, "nessun elemento da disegnare");
  // An extent of zero would make the fit divide by zero. Widening by 0.01 on both sides gives a
  // width of 0.02.
  if (r.MaxX == r.MinX) {
    r.MaxX = static_cast<float>(r.MaxX + 0.01);
    r.MinX = static_cast<float>(r.MinX - 0.01);
  }
  if (r.MaxY == r.MinY) {
    r.MaxY = static_cast<float>(r.MaxY + 0.01);
    r.MinY = static_cast<float>(r.MinY - 0.01);
  }
  Adatta(d, r.MaxX - r.MinX, r.MaxY - r.MinY);
}

// The diagram uses a fixed frame 20 wide with 4 units of height per floor plus 4: three floors
// give 16.
void CalcolaEstensioneDiagrammaForze(ProgettoSessione& s, StatoDisegno& d) {
  RiquadroDisegno& r = d.AreaDisegno;
  r.MaxX = 20;
  r.MaxY = static_cast<float>(4 * s.modello.NumPiani() + 4);
  r.MinX = r.MinY = 0;
  Adatta(d, r.MaxX + r.MinX, r.MaxY + r.MinY);
}

void CalcolaEstensioneCurva(StatoDisegno& d) {
  RiquadroDisegno& r = d.AreaDisegno;
  const float dm = d.MassimiCurve.X, fm = d.MassimiCurve.Y;
  r.MaxX = static_cast<float>(1.1 * dm);
  r.MaxY = static_cast<float>(1.1 * fm);
  r.MinX = static_cast<float>(0.1 * dm);
  r.MinY = static_cast<float>(0.1 * fm);
  // The minima are added, not subtracted, because they stand for room kept before the origin. A
  // largest displacement of 50 gives 55 and 5, a total width of 60.
  Adatta(d, r.MaxX + r.MinX, r.MaxY + r.MinY);
}

void CalcolaEstensione(Sessione& s, StatoDisegno& d, int16_t tipo) {
  switch (GruppoDi(tipo)) {
    case GruppoDisegno::DiagrammaForze: CalcolaEstensioneDiagrammaForze(s, d); break;
    case GruppoDisegno::Curva:
      // The curves are loaded first, as the extents are taken from MassimiCurve.
      if (const auto carica = RegistroDi(d).CaricaCurveForzaSpostamento) carica(s, d, tipo);
      CalcolaEstensioneCurva(d);
      break;
    default: CalcolaEstensioneDisegno(s, d); break;
  }
}

void PosizionaVista(StatoDisegno& d) {
  SuperficieDisegno* p = d.Superficie();
  // A view zoomed or recalled by hand has Ottimizzato off and keeps its own position.
  if (!p || !d.FinestraCorrente().Ottimizzato) return;
  const RiquadroDisegno& r = d.AreaDisegno;
  const float scala = d.ScalaCorrente;
  // The top edge is the highest model coordinate plus margin and offset, so surface coordinates
  // decrease downwards. With MaxY 10, scale 60, margin 15 and no offset the top is 615.
  p->ScaleTop(r.MaxY * scala + r.MargineY + d.ScostamentoY);
  p->ScaleLeft(r.MinX * scala - r.MargineX - d.ScostamentoX);
}

void CentraSuPunto(Sessione& s, StatoDisegno& d) {
  SuperficieDisegno* p = d.Superficie();
  const float scala = d.ScalaCorrente;
  if (!p || scala == 0) return;
  // Half the view is taken off in model units and the result scaled back. A point at X 10 with
  // scale 60 and a view 800 wide puts the left edge at 200.
  p->ScaleLeft(static_cast<float>((d.PuntoCentrale.X - p->ScaleWidth() / scala / 2) * scala));
  p->ScaleTop(static_cast<float>((d.PuntoCentrale.Y - p->ScaleHeight() / scala / 2) * scala));
  p->Cls();
  DisegnaVistaCorrente(s, d);
}

void MemorizzaZoom(StatoDisegno& d, int16_t finestra) {
  FinestraGrafica& f = d.Finestra(finestra);
  f.IndiceZoom = static_cast<int16_t>(f.IndiceZoom + 1);
  // Storing a view makes it the last one. After stepping back to entry 2 of 5, a new view becomes
  // entry 3 and the old forward entries can no longer be reached.
  f.UltimoZoom = f.IndiceZoom;
  if (f.IndiceZoom > kCapacitaZoom) {
    f.IndiceZoom = f.UltimoZoom = kCapacitaZoom;
    // When the history is full the entries shift down by one, which drops the oldest and frees the
    // last place for the new view.
    for (int i = 2; i <= kCapacitaZoom; ++i) {
      f.ScaleZoom(i - 1) = f.ScaleZoom(i);
      f.ScaleTopZoom(i - 1) = f.ScaleTopZoom(i);
      f.ScaleLeftZoom(i - 1) = f.ScaleLeftZoom(i);
    }
  }
  f.ScaleZoom(f.IndiceZoom) = d.ScalaCorrente;
  f.ScaleTopZoom(f.IndiceZoom) = f.Superficie ? Intero(f.Superficie->ScaleTop()) : 0;
  f.ScaleLeftZoom(f.IndiceZoom) = f.Superficie ? Intero(f.Superficie->ScaleLeft()) : 0;
}

bool StoricoZoomVuoto(const FinestraGrafica& f) {
  // The bounds are tested first, so the scale is read with a valid index only. A stored scale of 0
  // also counts as empty.
  return f.IndiceZoom < f.ScaleZoom.Inizio() || f.IndiceZoom > f.ScaleZoom.Fine() || f.ScaleZoom(f.IndiceZoom) == 0;
}

void RichiamaZoom(Sessione& s, StatoDisegno& d, bool indietro) {
  FinestraGrafica& f = d.FinestraCorrente();
  const bool tre = d.FinestraGraficaAttiva == kFinestra3D;
  // An empty history has no view behind it either.
  if (indietro && f.IndiceZoom <= 1) s.CodiceMessaggio = tre ? -182 : -180;
  if (!indietro && f.IndiceZoom >= f.UltimoZoom) s.CodiceMessaggio = tre ? -183 : -181;
  // A message code already set on entry stops the recall as well, since the test looks at the
  // session's code and not at the two conditions above.
  if (s.CodiceMessaggio != 0) {
    MostraMessaggio(s, true);
    return;
  }
  // The flag stays on through the redraw, so code called from there can tell a recall from a new
  // view.
  d.RichiamoZoomInCorso = true;
  if (indietro) --f.IndiceZoom;
  else ++f.IndiceZoom;
  d.ScalaCorrente = f.ScaleZoom(f.IndiceZoom);
  // The zoom factor is worked out again from the recalled scale, so 120 against a fitted 60 gives
  // 2. It is left alone while no fitted scale exists.
  if (d.ScalaOttimale != 0) f.FattoreZoom = d.ScalaCorrente / d.ScalaOttimale;
  f.Ottimizzato = false;
  if (SuperficieDisegno* p = f.Superficie) {
    p->ScaleTop(static_cast<float>(f.ScaleTopZoom(f.IndiceZoom)));
    p->ScaleLeft(static_cast<float>(f.ScaleLeftZoom(f.IndiceZoom)));
    p->Cls();
  }
  DisegnaVistaCorrente(s, d);
  d.RichiamoZoomInCorso = false;
}

void IngrandisciRiduci(Sessione& s, StatoDisegno& d, bool ingrandisci) {
  SuperficieDisegno* p = d.Superficie();
  const float scala = d.ScalaCorrente;
  if (!p || scala == 0) return;
  const double passo = 1 + d.PercentualeZoom / 100.0;
  // Zooming out uses the reciprocal, so one step in and one step out cancel: 25 percent gives 1.25
  // and 0.8.
  const double c = ingrandisci ? passo : 1 / passo;
  const double sinistra = p->ScaleLeft(), alto = p->ScaleTop();
  // Steps that start from or lead to a left edge beyond a billion are refused, which bounds the
  // surface coordinates.
  if (std::abs(sinistra) * c > 1e9 || std::abs(sinistra) > 1e9) return;
  const double xc = sinistra / scala + p->ScaleWidth() / scala / 2;
  const double yc = alto / scala + p->ScaleHeight() / scala / 2;
  const double nuova = scala * c;
  // The centre of the view stays fixed. With left 0, width 800, scale 50 and a factor of 2 the
  // centre is 8 model units, and the new left is (8 - 4) * 100 = 400, so the view runs from 400 to
  // 1200 around 800.
  p->ScaleLeft(static_cast<float>((xc - (xc - sinistra / scala) / c) * nuova));
  p->ScaleTop(static_cast<float>((yc - (yc - alto / scala) / c) * nuova));
  d.ScalaCorrente = CSng(nuova);
  FinestraGrafica& f = d.FinestraCorrente();
  if (d.ScalaOttimale != 0) f.FattoreZoom = d.ScalaCorrente / d.ScalaOttimale;
  f.Ottimizzato = false;
  p->Cls();
  DisegnaVistaCorrente(s, d);
}

void OttimizzaVista(Sessione& s, StatoDisegno& d) {
  if (d.ScalaCorrente == 0) return;
  SuperficieDisegno* p = d.Superficie();
  if (!p) return;
  try {
    FinestraGrafica& f = d.FinestraCorrente();
    // The factor is reset before the extents are computed, because Adatta multiplies the fitted
    // scale by it.
    f.FattoreZoom = 1;
    f.Ottimizzato = true;
    CalcolaMargini(s, d);
    CalcolaEstensione(s, d, TipoFinestra(s, d.FinestraGraficaAttiva));
    d.ScalaCorrente = d.ScalaOttimale;
    d.ScostamentoX = d.ScostamentoOttimaleX;
    d.ScostamentoY = d.ScostamentoOttimaleY;
    // With redrawing off, scale and offsets are updated but the surface is neither moved nor
    // cleared.
    if (d.SenzaRidisegno) return;
    PosizionaVista(d);
    p->Cls();
    DisegnaVistaCorrente(s, d);
  } catch (const ErroreRunTime&) {
    // A refit that fails leaves the view as far as it got, without a message.
  }
}

void AzzeraStrumenti2D(StatoDisegno& d) {
  d.ZoomFinestra2D = d.PanSpostamento2D = d.PanOrtogonale2D = d.PanTempoReale2D = false;
  d.MisuraDistanza = d.DistanzaFraPunti = d.DistanzaFraBaricentri = d.DistanzaFraVertici = false;
  d.SelezioneFinestra = d.SelezioneSingola = d.MisuraArea = d.InserisciSezione = d.InserimentoSolaio = false;
}

void AzzeraStrumenti3D(StatoDisegno& d) {
  d.ZoomFinestra3D = d.PanSpostamento3D = d.PanOrtogonale3D = d.PanTempoReale3D = false;
}

void SalvaStrumentoAttivo(StatoDisegno& d, const char* finestra) {
  if (std::strcmp(finestra, "2D") == 0) {
    // The position in this list, counted from 1, is the number saved, so the order must match the
    // cases in RipristinaStrumentoAttivo. The first active tool wins.
    const bool attivi[] = {d.ZoomFinestra2D, d.PanSpostamento2D, d.PanOrtogonale2D,
                           d.MisuraDistanza && d.DistanzaFraPunti, d.MisuraDistanza && d.DistanzaFraBaricentri,
                           d.SelezioneFinestra, d.MisuraArea, d.InserisciSezione, d.InserimentoSolaio};
    for (int i = 0; i < 9; ++i)
      if (attivi[i]) {
        d.StrumentoSalvato2D = static_cast<int16_t>(i + 1);
        return;
      }
  } else {
    // The same numbering rule holds for the 3D tools, with three entries.
    const bool attivi[] = {d.ZoomFinestra3D, d.PanSpostamento3D, d.PanOrtogonale3D};
    for (int i = 0; i < 3; ++i)
      if (attivi[i]) {
        d.StrumentoSalvato3D = static_cast<int16_t>(i + 1);
        return;
      }
  }
}

// Switches the saved tool's flags on and clears no others, so a caller that wants a single active
// tool has to reset them first. A number outside the cases changes nothing.
void RipristinaStrumentoAttivo(StatoDisegno& d, const char* finestra) {
  if (std::strcmp(finestra, "2D") == 0) {
    switch (d.StrumentoSalvato2D) {
      case 1: d.ZoomFinestra2D = true; break;
      case 2: d.PanSpostamento2D = true; break;
      case 3: d.PanOrtogonale2D = true; break;
      case 4: d.MisuraDistanza = d.DistanzaFraPunti = true; break;
      case 5: d.MisuraDistanza = d.DistanzaFraBaricentri = true; break;
      case 6: d.SelezioneFinestra = true; break;
      case 7: d.MisuraArea = true; break;
      case 8: d.InserisciSezione = true; break;
      case 9: d.InserimentoSolaio = true; break;
      default: break;
    }
  } else {
    switch (d.StrumentoSalvato3D) {
      case 1: d.ZoomFinestra3D = true; break;
      case 2: d.PanSpostamento3D = true; break;
      case 3: d.PanOrtogonale3D = true; break;
      default: break;
    }
  }
}

// Runs through the centres or vertices of the floor's elements and keeps the nearest. Mode 1 takes
// centres, any other mode vertices. When there is no candidate it returns false and leaves both
// outputs untouched.
bool CercaPuntoVicino(const ProgettoSessione& s, int16_t piano, const Punto& punto, int16_t modo, Punto& trovato,
                      int16_t& elemento) {
  bool primo = true;
  float migliore = 0;
  const auto candidato = [&](const Punto& p, int indice) {
    const float distanza = CalcolaDistanza(punto, p);
    // The first candidate is accepted at any distance. After that a strict comparison decides, so
    // of two equally near points the earlier one stays.
    if (primo || distanza < migliore) {
      primo = false;
      migliore = distanza;
      trovato = p;
      elemento = static_cast<int16_t>(indice);
    }
  };
  const auto esamina = [&](const auto& e, int indice) {
    if (modo == 1) {
      candidato({e.Xg, e.Yg}, indice);
    } else {
      for (int v = 1; v <= e.NumVertici; ++v) candidato(e.Vertici(v), indice);
    }
  };
  const Modello& m = s.modello;
  // Floors below 1 mean the foundations; a floor above the last one has no candidates.
  if (piano < 1) {
    for (int i = 1; i <= m.NumFondazioni(); ++i) esamina(m.Fondazioni(i), i);
  } else if (piano <= m.Piani.Fine()) {
    for (int w = m.Piani(piano).PrimaParete; w <= m.Piani(piano).UltimaParete; ++w) esamina(m.Pareti(w), w);
  }
  return !primo;
}

}  // namespace rasolt
