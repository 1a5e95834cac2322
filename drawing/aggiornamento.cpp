/*
 * Brings one drawing window up to date in two stages. AggiornaVista settles title, label, margins,
 * extents and scale, then DisegnaVistaCorrente loads the results, clears the picture and draws
 * through the functions held in the register, passing over those not set. Both stages work on the
 * window in FinestraGraficaAttiva, which therefore has to be set before either is called. Each
 * stage turns runtime errors and exhausted memory into a message. The drawing type can be replaced
 * while results load, so the title is set a second time after loading.
 */
#include "drawing/aggiornamento.h"

#include <new>
#include <string>

#include "analysis/comuni/file_ase.h"
#include "drawing/registro.h"
#include "drawing/tipi_disegno.h"
#include "drawing/vista.h"
#include "model/classificazione_piani.h"
#include "model/messaggi.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

constexpr int16_t kErroreEsecuzione = -1016;
constexpr int16_t kOrtogonaliNonRichieste = -211;

// Both sides must be above zero: an element of 30 by 0 does not count as something to draw.
bool Dimensionato(float lx, float ly) { return lx > 0 && ly > 0; }

// The walls of a floor are one contiguous index range, PrimaParete to UltimaParete. A floor
// outside the table answers false before it is used as an index, and an empty range answers false
// as well.
bool ParetiDelPiano(const Modello& m, int piano) {
  if (piano < 1 || piano > m.Piani.Fine()) return false;
  for (int w = m.Piani(piano).PrimaParete; w <= m.Piani(piano).UltimaParete; ++w)
    if (Dimensionato(m.Pareti(w).Lx, m.Pareti(w).Ly)) return true;
  return false;
}

bool Fondazioni(const Modello& m) {
  for (const Fondazione& f : m.Fondazioni)
    if (Dimensionato(f.Lx, f.Ly)) return true;
  return false;
}

bool Pareti(const Modello& m) {
  for (const Parete& p : m.Pareti)
    if (Dimensionato(p.Lx, p.Ly)) return true;
  return false;
}

// A window that is not open has a null picture, so callers need not test for it.
void Pulisci(SuperficieDisegno* p) {
  if (p) p->Cls();
}

// Message -1016 at once, with what stopped the drawing (the result file and line, or the value;
// a damaged expert results file is named with what is wrong in it), the analysis buttons
// refreshed, the default pointer back.
void SegnalaErroreDisegno(Sessione& s, const ErroreRunTime& e) {
  // The handlers pass the error by base reference; the cast recovers the damaged-file type, which
  // has its own message.
  if (const auto* ase = dynamic_cast<const FileAseDanneggiato*>(&e)) {
    MostraFileAseDanneggiato(s, *ase);
  } else {
    s.CodiceMessaggio = kErroreEsecuzione;
    s.TestoMessaggio = kErroreDisegno + std::string(1, Cr) + TestoErroreRunTime(e);
    MostraMessaggio(s, true);
  }
  s.Osservatore().AggiornaPulsanteAnalisi();
  // The drawing may have thrown after turning the hourglass on and before its own call that turns
  // it off.
  s.UI().Clessidra(false);
}

// Steps 4 and 5 of the refresh: the label that reports a check not activated on the floor.
void ImpostaEtichettaNonAttivata(ProgettoSessione& s, StatoDisegno& d, int16_t tipo, int16_t piano) {
  EtichettaNonAttivata& e = d.FinestraCorrente().lblNonAttivata;
  const int16_t base = TipoDisegnoBase(tipo);
  // The range test on base comes before any question about the floor's checks. Type 37 stands for
  // two checks, 17 and 18, and shows the label as soon as one of them is inactive. For type 40 the
  // label starts hidden.
  if ((tipo >= 38 && tipo <= 44) || tipo == 86 || tipo == 87 || base < 1 || base > 26)
    e.visibile = false;
  else if (tipo == 37)
    e.visibile = !VerificaAttivaSuPiano(s, piano, 17) || !VerificaAttivaSuPiano(s, piano, 18);
  else
    e.visibile = !VerificaAttivaSuPiano(s, piano, base);
  // Floor 0 and below have no entry to look up, so the text and colour stay as they were.
  if (piano <= 0) return;

  ClassificaPiani(s.modello);
  const std::string numero = Testo(piano);
  // A floor without masonry overrides the visibility chosen above, even for the types that hide
  // the label.
  if (s.modello.Piani(piano).SenzaMuratura) {
    e.visibile = true;
    e.testo = " Piano " + numero + " NON in muratura ";
    e.colore = ColorePalette(1);
  } else if (tipo == 37) {
    // With check 17 alone active the label names Por, with 18 alone PorFlex. With both active a
    // text is still composed, but the visibility set above is already false. With neither, the
    // name is empty and the label is hidden.
    const char* metodo = VerificaAttivaSuPiano(s, piano, 17)   ? "Por"
                         : VerificaAttivaSuPiano(s, piano, 18) ? "PorFlex"
                                                               : "";
    if (*metodo) {
      e.testo = " P." + numero + "°: analizzato con Metodo " + metodo;
      e.colore = d.Superficie() ? d.Superficie()->ForeColor : 0;
    } else {
      e.visibile = false;
    }
  } else {
    e.testo = " Verifica NON attivata al p." + numero + "° ";
    e.colore = ColorePalette(12);
  }
}

// Step 4 of the drawing: the view goes on the history when it is new.
void RegistraVista(StatoDisegno& d) {
  // While an earlier zoom is being recalled nothing is stored, or going back would itself add an
  // entry.
  if (d.RichiamoZoomInCorso) return;
  FinestraGrafica& f = d.FinestraCorrente();
  SuperficieDisegno* p = f.Superficie;
  // Index 0 means an empty history and is tested first, so entry 0 is not read. The corner is
  // compared after conversion to whole numbers, so a tiny shift that converts to the same values
  // does not make a new view.
  if (f.IndiceZoom == 0 || f.ScaleZoom(f.IndiceZoom) != d.ScalaCorrente ||
      f.ScaleTopZoom(f.IndiceZoom) != CLng(p->ScaleTop()) || f.ScaleLeftZoom(f.IndiceZoom) != CLng(p->ScaleLeft()))
    MemorizzaZoom(d, d.FinestraGraficaAttiva);
}

// Step 8: the results of the type into the drawing records.
void CaricaRisultati(Sessione& s, StatoDisegno& d, int16_t& tipo) {
  // With both orthogonal options off, type 61 falls back to 13 and 62 to 14. Since tipo is a
  // reference, the caller titles and draws the fallback; with either option on, the type passes
  // unchanged.
  if ((tipo == 13 || tipo == 61 || tipo == 14 || tipo == 62) && !s.OpzioniCalcolo(kOpzioneOrtogonaliFuoriSetti) &&
      !s.OpzioniCalcolo(kOpzioneOrtogonaliInSetti)) {
    s.CodiceMessaggio = kOrtogonaliNonRichieste;
    MostraMessaggio(s, true);
    tipo = (tipo == 13 || tipo == 61) ? 13 : 14;
  }
  if (GruppoDi(tipo) == GruppoDisegno::Curva || (tipo >= 38 && tipo <= 44) || tipo == 87) return;
  if (const auto carica = RegistroDi(d).CaricaRisultati) carica(s, d, tipo);
}

// Step 12: the drawing of the window's own type.
void Disegna(Sessione& s, StatoDisegno& d, int16_t tipo) {
  const Disegnatori& r = RegistroDi(d);
  // The branch follows the window's own type, while tipo, possibly replaced during loading, is
  // what the drawing functions receive.
  const int16_t proprio = TipoFinestra(s, d.FinestraGraficaAttiva);
  switch (GruppoDi(proprio)) {
    case GruppoDisegno::DiagrammaForze:
      if (r.DisegnaDiagrammaForze) r.DisegnaDiagrammaForze(s, d, tipo);
      return;
    case GruppoDisegno::Curva:
      if (r.DisegnaCurvaForzaSpostamento) r.DisegnaCurvaForzaSpostamento(s, d, tipo);
      return;
    default: break;
  }
  // Colours are computed for every floor of the building, whichever floor is shown.
  if (r.ColoraPiani) r.ColoraPiani(s, d, tipo);
  if (d.FinestraGraficaAttiva == kFinestra2D) {
    if (r.DisegnaPianta2D) r.DisegnaPianta2D(s, d);
  } else if (r.DisegnaVista3D) {
    r.DisegnaVista3D(s, d);
  }
}

void AggiornaGrafica(Sessione& s, StatoDisegno& d, int16_t finestra) {
  // The window becomes active first because the picture, the type and the floor are all looked up
  // through it. The types are validated before AggiornaVista reads them.
  d.FinestraGraficaAttiva = finestra;
  Pulisci(d.Superficie());
  ControllaTipoDisegno(s);
  AggiornaVista(s, d);
  s.Osservatore().AggiornaBarreStrumenti();
  s.Osservatore().AggiornaNavigatore();
}

}  // namespace

void AggiornaGrafica2D(Sessione& s, StatoDisegno& d) { AggiornaGrafica(s, d, kFinestra2D); }

void AggiornaGrafica3D(Sessione& s, StatoDisegno& d) { AggiornaGrafica(s, d, kFinestra3D); }

void AggiornaDisegni(Sessione& s, StatoDisegno& d) {
  // Each refresh leaves its window active, so when both are open the 2D window is the active one
  // afterwards.
  if (d.Finestra3D.Superficie) AggiornaGrafica3D(s, d);
  if (d.Finestra2D.Superficie) AggiornaGrafica2D(s, d);
}

void AggiornaVista(Sessione& s, StatoDisegno& d) {
  SuperficieDisegno* p = d.Superficie();
  if (!p) return;
  const bool tre = d.FinestraGraficaAttiva == kFinestra3D;
  // Unlike the drawing, the refresh had no handler of its own: a missing result file or a curve
  // without points ended the program. It now fails as the drawing does.
  try {
    const int16_t tipo = TipoFinestra(s, d.FinestraGraficaAttiva);
    const int16_t piano = PianoFinestra(s, d.FinestraGraficaAttiva);
    // Title and floor are set before the test for elements, so an empty window still says what it
    // would show.
    ImpostaTitoloDisegno(s, d, tipo);
    d.FinestraCorrente().PianoDisegnato = piano;
    // This return leaves RiadattaVista set, so the requested fit is made by a later refresh that
    // has something to draw.
    if (!(tre ? EsistonoElementi3D(s, d) : EsistonoElementi2D(s, d))) return;
    FinestraGrafica& f = d.FinestraCorrente();
    // A zero history index makes the fitted view count as new when RegistraVista runs.
    if (d.RiadattaVista) {
      f.IndiceZoom = 0;
      f.FattoreZoom = 1;
      f.Ottimizzato = true;
    }
    ImpostaEtichettaNonAttivata(s, d, tipo, piano);
    CalcolaMargini(s, d);
    CalcolaEstensione(s, d, tipo);
    // The optimal scale and offsets are copied after the extents are computed. Without a refit the
    // current ones stay, and a zoomed view survives the refresh.
    if (d.RiadattaVista) {
      d.ScalaCorrente = d.ScalaOttimale;
      d.ScostamentoX = d.ScostamentoOttimaleX;
      d.ScostamentoY = d.ScostamentoOttimaleY;
    }
    PosizionaVista(d);
    if (!tre && d.PanAutomatico)
      CentraSuPunto(s, d);
    else
      DisegnaVistaCorrente(s, d);
  } catch (const ErroreRunTime& e) {
    // Errors of these kinds inside DisegnaVistaCorrente are handled there, so this clears the
    // picture for failures in the steps before it.
    p->Cls();
    SegnalaErroreDisegno(s, e);
  } catch (const std::bad_alloc&) {
    p->Cls();
    SegnalaErroreDisegno(s, ErroreRunTime(ErrMemoria));
  }
  d.RiadattaVista = false;
}

void DisegnaVistaCorrente(Sessione& s, StatoDisegno& d) {
  SuperficieDisegno* p = d.Superficie();
  if (d.ScalaCorrente == 0 || !p) return;
  try {
    const float angolo = s.ParametriCalcolo(kParametroAngolo);
    // Index -1 holds the working angle and 0 the one at right angles to it: 30 gives 30 and 120.
    d.EtichetteDirezioni(-1) = Testo(angolo);
    d.EtichetteDirezioni(0) = Testo(static_cast<float>(angolo + 90));
    int16_t tipo = TipoFinestra(s, d.FinestraGraficaAttiva);
    d.FattoreZoomCorrente = d.FinestraCorrente().FattoreZoom;
    RegistraVista(d);
    p->DrawMode = DisegnoCopia;
    // Dividing by the zoom factor keeps markers the same size on screen. A reference of 1200 at
    // zoom 2 gives 1200 / 60 / 2 = 10, and 1200 / 240 / 2 = 2.5 for the reduced one.
    d.DimensioneMarcatore = QuozienteSingoli(d.DimensioneRiferimento / 60, d.FattoreZoomCorrente);
    d.DimensioneMarcatoreRidotta = QuozienteSingoli(d.DimensioneRiferimento / 240, d.FattoreZoomCorrente);
    if (!d.AnimazioneInCorso) s.UI().Clessidra(true);
    // The loaders index these records by floor, wall and foundation number, so they must match the
    // model before loading starts.
    d.RisultatiPiani.RidimensionaMantieni(s.modello.NumPiani());
    d.DisegnoPareti.RidimensionaMantieni(s.modello.NumPareti());
    d.DisegnoFondazioni.RidimensionaMantieni(s.modello.NumFondazioni());
    CaricaRisultati(s, d, tipo);
    // The loaders may have changed tipo, and the title has to name the type really drawn.
    ImpostaTitoloDisegno(s, d, tipo);
    if (d.LegendaAperta) {
      if (const auto legenda = RegistroDi(d).DisegnaLegenda) legenda(s, d, tipo);
      if (d.LegendaAggiornata) d.LegendaAggiornata();
    }
    // Clearing waits until results and legend are done, so an ordinary loading error leaves the
    // previous picture in place.
    p->Cls();
    Disegna(s, d, tipo);
    StampaTitoloDisegno(s, d);
    s.UI().Clessidra(false);
  } catch (const FileAseDanneggiato& e) {
    // Nothing drawn before stays beside the message.
    p->Cls();
    // This handler has to stand before the one for the base class, which would otherwise catch the
    // damaged file first.
    SegnalaErroreDisegno(s, e);
  } catch (const ErroreRunTime& e) {
    SegnalaErroreDisegno(s, e);
  } catch (const std::bad_alloc&) {
    SegnalaErroreDisegno(s, ErroreRunTime(ErrMemoria));
  }
}

bool EsistonoElementi2D(ProgettoSessione& s, StatoDisegno& d) {
  const Modello& m = s.modello;
  const bool esistono = s.PianoGrafica2D > 0 ? ParetiDelPiano(m, s.PianoGrafica2D) : Fondazioni(m);
  if (!esistono) Pulisci(d.Finestra2D.Superficie);
  return esistono;
}

bool EsistonoElementi3D(ProgettoSessione& s, StatoDisegno& d) {
  const Modello& m = s.modello;
  const int16_t piano = s.PianoGrafica3D;
  bool esistono;
  // The global view accepts any sized wall or foundation, whatever the floor. Otherwise a positive
  // floor needs walls of its own, and floor 0 or below needs foundations.
  if (piano > 0)
    esistono = d.VistaGlobale3D ? Fondazioni(m) || Pareti(m) : ParetiDelPiano(m, piano);
  else
    esistono = d.VistaGlobale3D ? Pareti(m) || Fondazioni(m) : Fondazioni(m);
  if (!esistono) Pulisci(d.Finestra3D.Superficie);
  return esistono;
}

void StampaTitoloDisegno(Sessione& s, StatoDisegno& d) {
  SuperficieDisegno* p = d.Superficie();
  if (!p) return;
  if (d.FinestraGraficaAttiva == kFinestra3D && d.ModalitaCinematismo) {
    if (const auto pannello = RegistroDi(d).DisegnaPannelloCinematismo) pannello(s, d);
    return;
  }
  // The corner is taken in the picture's current scale, so the title stays top left at any zoom.
  // It is printed after the drawing and lies over it.
  p->CurrentX = p->ScaleLeft();
  p->CurrentY = p->ScaleTop();
  p->Print("  " + d.TitoloDisegno);
}

void SegnaPianoNonMuratura(ProgettoSessione& s, StatoDisegno& d, int16_t piano) {
  const Modello& m = s.modello;
  // The bounds are tested before the floor is indexed, so a number outside the table changes
  // nothing.
  if (piano < 1 || piano > m.Piani.Fine() || !m.Piani(piano).SenzaMuratura) return;
  for (int w = m.Piani(piano).PrimaParete; w <= m.Piani(piano).UltimaParete; ++w) {
    DisegnoParete& r = d.DisegnoPareti(w);
    const int16_t codice = m.Pareti(w).CodiceTipologia;
    if (codice == TipoSettoCA || codice == TipoPilastroCA || codice == TipoPilastroAcciaio) {
      r.StatoVerifica = 2;
      r.Valore124 = s.CoefficienteCCalc;
    } else {
      r.StatoVerifica = 1;
    }
  }
}

void ColoriFinestra(const ProgettoSessione& s, int16_t finestra, SuperficieDisegno& p) {
  // The first two of the three options are tested in order; black is the result when neither is
  // set, so the third is not consulted.
  const int primo = finestra == kFinestra3D ? 58 : 55;
  const auto& o = s.Disegno.OpzioniDisegno;
  if (o(primo)) {
    p.BackColor = ColoreRGB(255, 255, 192);
    p.ForeColor = ColorePalette(0);
  } else if (o(primo + 1)) {
    p.BackColor = ColorePalette(15);
    p.ForeColor = ColorePalette(0);
  } else {
    p.BackColor = ColorePalette(0);
    p.ForeColor = ColorePalette(15);
  }
}

}  // namespace rasolt
