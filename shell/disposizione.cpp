/*
 * Works out in twips where the child windows go and writes it into the session's window table,
 * without touching a window. CalcolaAreaFinestre has to run first, since it fills Area with the
 * work area and the two bands that the placing functions read. The layout commands look at a
 * window's present entry to tell which step of their cycle it is at, so the table is both their
 * state and their result. They return the numbers of the entries they wrote, and the caller has to
 * move the real windows to match.
 */
#include "model/sessione.h"
#include "shell/disposizione.h"

#include "model/stato_finestre.h"
#include "platform/numeri.h"
#include "shell/posizioni_finestre.h"

namespace rasolt {

namespace {

// A change of the bars' style makes each bar this much larger (3D) or smaller (flat).
constexpr float kDifferenzaStileCaratteriPiccoli = 60;
constexpr float kDifferenzaStileCaratteriGrandi = 48;

// A number that is neither here nor among DisponiFinestre's own cases is skipped by that command.
bool FasciaInferiore(int n) {
  switch (n) {
    case 1: case 2: case 3: case 4: case 5: case 8: case 10: case 11: case 12:
      return true;
    default:
      return false;
  }
}

// The navigator's width when it is open, else 0.
float LarghezzaNavigatore(const Sessione& s) {
  const StatoFinestra& nav = s.Finestre().StatiFinestre(FinNavigatore);
  return nav.Aperta ? static_cast<float>(nav.Larghezza) : 0.0f;
}

// The top comes before the left edge in the arguments.
void Posa(StatoFinestra& f, double sopra, double sinistra, double larghezza, double altezza) {
  f.Sopra = CLng(sopra);
  f.Sinistra = CLng(sinistra);
  f.Larghezza = CLng(larghezza);
  f.Altezza = CLng(altezza);
}

// The windows the layout commands move.
bool Ridimensionabile(int n) { return (n >= 1 && n <= 12) || n == FinGalleria; }

}  // namespace

void CalcolaAreaFinestre(Sessione& s, bool leggi, const BarreMisura& barre, const MisureSchermo& schermo) {
  AreaFinestre& a = s.Finestre().Area;
  float b = 0, c = 0;
  // With leggi, b and c stay 0: the bars' measures are only stored, and the inside sizes are used
  // without taking the bars off.
  if (leggi) {
    a.LarghezzaBarraVerticale = barre.LarghezzaLaterale;
    a.AltezzaBarraOrizzontale = barre.AltezzaSuperiore;
    a.StileBarreMisurate = barre.Stile3D;
  } else if (a.BarreMisurate) {
    b = a.AltezzaBarraOrizzontale;
    c = a.LarghezzaBarraVerticale;
    // StileBarreMisurate is left as it was, so repeated calls correct the measured size afresh and
    // the amounts do not add up. With small fonts a flat bar measured at 360 counts as 420 in 3D,
    // and two of them on top take 840 off the height.
    if (barre.Stile3D != a.StileBarreMisurate) {
      const float e = s.Finestre().CaratteriPiccoli ? kDifferenzaStileCaratteriPiccoli : kDifferenzaStileCaratteriGrandi;
      b += barre.Stile3D ? e : -e;
      c += barre.Stile3D ? e : -e;
    }
  }
  a.AltezzaAreaLavoro = a.AltezzaInternaPrincipale - b * barre.VisibiliSuperiori;
  a.LarghezzaAreaLavoro = a.LarghezzaInternaPrincipale - c * barre.VisibiliLaterali;
  if (barre.VisibiliSuperiori + barre.VisibiliLaterali > 0) {
    a.LarghezzaAreaLavoro = CSng(a.LarghezzaAreaLavoro - 2 * schermo.TwipsPerPixelX);
    a.AltezzaAreaLavoro = CSng(a.AltezzaAreaLavoro - schermo.TwipsPerPixelX);
  }
  a.AltezzaZonaGrafica = a.AltezzaAreaLavoro - kAltezzaZonaDati;
  a.TopAreaLavoro = CSng(b * barre.VisibiliSuperiori +
                         (schermo.AltezzaBarraMenu + schermo.AltezzaBarraTitolo + 2) * schermo.TwipsPerPixelY);
  RicavaZonaDati(s);
  // A data band of 2820 gives 2115.
  a.AltezzaMinimaFinestre = CInt(0.75 * a.AltezzaZonaDati);
  if (leggi) LeggiPosizioniFinestre(s);
}

void RicavaZonaDati(Sessione& s) {
  AreaFinestre& a = s.Finestre().Area;
  a.AltezzaZonaDati = CInt(a.AltezzaAreaLavoro - a.AltezzaZonaGrafica);
  a.TopZonaDati = CInt(a.AltezzaZonaGrafica);
}

void ImpostaPosizioneStandard(Sessione& s, int n) {
  if (n < 1 || n > kNumFinestre) return;
  const AreaFinestre& a = s.Finestre().Area;
  const float l = a.LarghezzaAreaLavoro, g = a.AltezzaZonaGrafica;
  StatoFinestra& f = s.Finestre().StatiFinestre(n);
  switch (n) {
    case FinGrafica2D:
      Posa(f, 0, 0, l / 2, g);
      break;
    case FinGrafica3D:
    case FinTestoVario:
    case FinGalleria:
      Posa(f, 0, CLng(l / 2), l / 2, g);
      break;
    case PostoVertici:
      // The window ends at the right edge and at the bottom of the upper band: with l 16000 and g
      // 6000 it starts 1500 down and 10000 across, 6000 wide and 4500 high.
      Posa(f, g / 4, 5 * l / 8, 3 * l / 8, 3 * g / 4);
      break;
    case FinNavigatore:
      Posa(f, 0, 0, l / 6, a.AltezzaAreaLavoro);
      break;
    case 17:
      break;
    default:  // the lower band: the project window, the data windows, report, tables, panels
      Posa(f, a.TopZonaDati, 0, l, a.AltezzaZonaDati);
      break;
  }
}

std::vector<int> DisponiFinestre(Sessione& s, int n) {
  // If FinestraComando is below 1, the command turns into one for every window.
  if (n == FinNavigatore) n = s.Finestre().FinestraComando;
  const AreaFinestre& a = s.Finestre().Area;
  const float nav = LarghezzaNavigatore(s);
  const float l = a.LarghezzaAreaLavoro - nav;
  std::vector<int> cambiate;
  for (int i = 1; i <= kNumFinestre; ++i) {
    if (n >= 1 && i != n) continue;
    StatoFinestra& f = s.Finestre().StatiFinestre(i);
    if (FasciaInferiore(i)) {
      Posa(f, a.TopZonaDati, nav, l, a.AltezzaZonaDati);
    } else if (i == FinGrafica2D) {
      Posa(f, 0, nav, l / 2, a.AltezzaZonaGrafica);
    } else if (i == FinGrafica3D || i == FinTestoVario || i == FinGalleria) {
      Posa(f, 0, nav + l / 2, l / 2, a.AltezzaZonaGrafica);
    } else if (i == FinNavigatore) {
      // Only the height is set: the other windows are placed beside the present width, which must
      // not change during the loop.
      f.Altezza = CLng(a.AltezzaAreaLavoro);
    } else {
      continue;
    }
    cambiate.push_back(i);
  }
  return cambiate;
}

std::vector<int> AllungaFinestra(Sessione& s, int n) {
  if (n == FinNavigatore) n = s.Finestre().FinestraComando;
  if (!Ridimensionabile(n)) return {};
  const AreaFinestre& a = s.Finestre().Area;
  StatoFinestra& f = s.Finestre().StatiFinestre(n);
  // With an area 9000 high and an upper band of 6180, top and height go from 6180 and 2820 to 0
  // and 9000, then 0 and 6180, then back.
  if (f.Altezza != a.AltezzaAreaLavoro) {
    if (f.Sopra != 0) {
      f.Altezza = CLng(a.AltezzaAreaLavoro);
      f.Sopra = 0;
    } else {
      f.Altezza = a.AltezzaZonaDati;
      f.Sopra = a.TopZonaDati;
    }
  } else {
    f.Altezza = CLng(a.AltezzaZonaGrafica);
    f.Sopra = 0;
  }
  return {n};
}

int32_t LarghezzaSuccessivaNavigatore(int32_t larghezza, float larghezzaArea) {
  const double passi[] = {0.18, 0.25, 0.375, 0.5};
  // The stored width is compared after the same rounding that produced it. For an area of 16000
  // the widths run 2880, 4000, 6000, 8000; the last matches no test in the loop and so gives 2880
  // again.
  double prossima = passi[0];
  for (int i = 0; i < 3; ++i)
    if (larghezza == CLng(passi[i] * larghezzaArea)) prossima = passi[i + 1];
  return CLng(prossima * larghezzaArea);
}

std::vector<int> AllargaFinestra(Sessione& s, int n) {
  if (n == FinNavigatore) n = s.Finestre().FinestraComando;
  const AreaFinestre& a = s.Finestre().Area;
  // Reached only when FinestraComando is itself the navigator.
  if (n == FinNavigatore) {
    int32_t& larghezza = s.Finestre().StatiFinestre(FinNavigatore).Larghezza;
    larghezza = LarghezzaSuccessivaNavigatore(larghezza, a.LarghezzaAreaLavoro);
    return DisponiFinestre(s, 0);
  }
  if (!Ridimensionabile(n)) return {};
  const float nav = LarghezzaNavigatore(s);
  const float w = a.LarghezzaAreaLavoro - nav;
  StatoFinestra& f = s.Finestre().StatiFinestre(n);
  // With an area of 16000 and a navigator of 4000, left edge and width go from 4000 and 6000 to
  // 10000 and 6000, then 4000 and 12000, then back.
  if (f.Larghezza != w) {
    if (f.Sinistra != nav) {
      f.Larghezza = CLng(w);
      f.Sinistra = CLng(nav);
    } else {
      f.Larghezza = CLng(w / 2);
      f.Sinistra = CLng(nav + w / 2);
    }
  } else {
    f.Larghezza = CLng(w / 2);
    f.Sinistra = CLng(nav);
  }
  return {n};
}

void ControllaDimensioniFinestra(Sessione& s, int n) {
  if (n < 1 || n > kNumFinestre) return;
  const AreaFinestre& a = s.Finestre().Area;
  StatoFinestra& f = s.Finestre().StatiFinestre(n);
  // The two directions are checked separately, so a bad width leaves top and height alone.
  if (f.Larghezza > a.LarghezzaAreaLavoro || f.Sinistra < 0) {
    f.Larghezza = CLng(a.LarghezzaAreaLavoro);
    f.Sinistra = 0;
  }
  if (f.Altezza > a.AltezzaAreaLavoro || f.Sopra < 0) {
    f.Altezza = CLng(a.AltezzaAreaLavoro);
    f.Sopra = 0;
  }
}

}  // namespace rasolt
