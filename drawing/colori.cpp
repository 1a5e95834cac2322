/*
 * Turns the results held in the model and the drawing records into a screen colour and a DXF index
 * for walls and foundations. ColoraPiani reads the calculation parameters once, then passes each
 * floor to CalcolaColoriPiano, which sends floor 0 to the foundations and the others to the walls.
 * Both paths write through a Coloritore, which takes the scale range and the CAD tables from
 * StatoDisegno, so the loaders and LeggiColoriCad must have run before. The alignment highlight
 * comes after the colouring, since it overwrites part of it.
 */
#include "drawing/colori.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "drawing/caricatori.h"
#include "drawing/stato_disegno.h"
#include "drawing/tipi_disegno.h"
#include "model/opzioni_calcolo.h"
#include "model/parametri_calcolo.h"
#include "model/sessione.h"
#include "model/valori.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"
#include "platform/servizi_ui.h"

namespace rasolt {

namespace {

// The same index the shipped palette gives to its first and last entries, black and white.
constexpr int16_t kDxfSfondo = 7;

// The colour and DXF index of one element.
struct Tinta {
  // Both members are references into a drawing record, so assigning to a Tinta changes the record
  // itself; it must not outlive that record.
  int32_t& colore;
  int16_t& dxf;
};

// Built anew for each floor. The background is copied at construction, while the scale range is
// read from the drawing state at each call, so a range set after construction still counts.
class Coloritore {
 public:
  Coloritore(Sessione& s, StatoDisegno& d) : s_(s), d_(d) {
    const SuperficieDisegno* p = d.Superficie();
    sfondo_ = p ? p->BackColor : ColorePalette(15);
  }

  void Sfondo(Tinta t) const {
    t.colore = sfondo_;
    t.dxf = kDxfSfondo;
  }
  // Needs n within 0..15, because it indexes the DXF table directly; a number that may be -1 goes
  // through PaletteOSfondo.
  void Palette(Tinta t, int n) const {
    t.colore = ColorePalette(n);
    t.dxf = d_.ColoriDxf[static_cast<std::size_t>(n)];
  }
  // Palette colour n, or the background when n is not a palette number (a state no rule lists).
  void PaletteOSfondo(Tinta t, int n) const {
    if (n < 0 || n > 15)
      Sfondo(t);
    else
      Palette(t, n);
  }
  // A colour of its own with the DXF index of the nearest palette entry.
  void Libero(Tinta t, int32_t colore) const {
    int16_t r, g, b;
    ScomponiColoreRGB(colore, r, g, b);
    t.colore = colore;
    t.dxf = CercaColoreCad(d_, r, g, b);
  }
  // The colour-scale colour of v over [min, max]: magenta at the minimum, red at the maximum
  // (the other way round when `crescente`).
  void Scala(Tinta t, float v, float min, float max, bool crescente = false) const {
    // With a range of 0..10, the value 10 gives 300 and so hue 0, red; 0 gives hue 300, magenta; 5
    // gives hue 150, between green and cyan. With `crescente` the hue is the interpolated number
    // itself.
    const float u = InterpolaSuRetta(min, max, 0, 300, v);
    float h = crescente ? u : 300 - u;
    // A value past the maximum would give a negative hue, so it is held at red. Hues above 300,
    // from a value below the minimum, are limited later by ConvertiHsvRgb.
    if (h < 0) h = 0;
    int16_t r, g, b;
    ConvertiHsvRgb(h, 100, 100, r, g, b);
    t.colore = ColoreRGB(r, g, b);
    t.dxf = CercaColoreCad(d_, r, g, b);
  }
  void Scala(Tinta t, float v, bool crescente = false) const {
    Scala(t, v, d_.ValoreMinimoScala, d_.ValoreMassimoScala, crescente);
  }

  bool Opzione(int k) const { return s_.Disegno.OpzioniDisegno(k); }

 private:
  Sessione& s_;
  StatoDisegno& d_;
  int32_t sfondo_;
};

Tinta TintaDi(DisegnoParete& r) { return {r.Colore, r.ColoreDXF}; }
Tinta TintaDi(DisegnoFondazione& r) { return {r.Colore, r.ColoreDXF}; }

// Palette colour of a verdict state: 1 none, 2 verified, 3..5 the kinds of failure.
int ColoreStatoVerifica(int16_t stato, int16_t tipo) {
  // States 3 and 4 change colour with the drawing type: type 25 shows both in 9, type 26 shows 3
  // in 9 and 4 in 12, and the others show 3 in 12 and 4 in 9. Any state not listed gives -1, which
  // the caller turns into the background.
  switch (stato) {
    case 2: return 10;
    case 3: return tipo == 25 || tipo == 26 ? 9 : 12;
    case 4: return tipo == 26 ? 12 : 9;
    case 5: return 13;
    default: return -1;
  }
}

// Palette colour of a PorFlex state code.
int ColoreCodicePorFlex(int16_t codice) {
  switch (codice) {
    case 10: case 100: return 12;
    case 20: return 10;
    case 30: case 200: return 13;
    case 40: return 14;
    case 60: return 9;
    case 70: return 3;
    case 80: return 11;
    default: return -1;
  }
}

// Palette colour of a crack code; -1 none.
int ColoreCodiceLesioni(int16_t codice) {
  // The codes overlap those of ColoreCodicePorFlex but mean other colours here: 30 is 12 in this
  // table and 13 in that one, so the two functions are not interchangeable.
  switch (codice) {
    case 10: case 60: case 100: return 9;
    case 20: case 40: case 70: case 80: return 10;
    case 30: case 200: return 12;
    default: return -1;
  }
}

int ColoreTipologia(int16_t codice) {
  // Item 0 is a filler so that the type code, 1 to 8, can be used directly as the index.
  static constexpr int kColori[9] = {-1, 14, 2, 10, 9, 12, 11, 13, 4};
  return codice >= 1 && codice <= 8 ? kColori[codice] : -1;
}

// The Por colours of the walls of a floor (type 17).
void ColoriPor(const ProgettoSessione& s, StatoDisegno& d, const Coloritore& c, int primo, int ultimo) {
  const Modello& m = s.modello;
  // Number of the wall to single out, 0 for none. It is sought when both limit state options are
  // off: the wall with shear that has the highest safety coefficient on the floor, the first one
  // on equal values.
  int evidenziata = 0;
  if (!s.Disegno.OpzioniStatoLimite(0) && !s.Disegno.OpzioniStatoLimite(1)) {
    float massimo = 0;
    for (int w = primo; w <= ultimo; ++w) {
      const DisegnoParete& r = d.DisegnoPareti(w);
      if (r.Taglio > 0 && (evidenziata == 0 || r.CoeffSicurezza > massimo)) {
        massimo = r.CoeffSicurezza;
        evidenziata = w;
      }
    }
    // If even the best wall does not exceed 1.2, none is singled out.
    if (evidenziata != 0 && massimo <= 1.2) evidenziata = 0;
  }
  for (int w = primo; w <= ultimo; ++w) {
    DisegnoParete& r = d.DisegnoPareti(w);
    const Parete& p = m.Pareti(w);
    const double cs = r.CoeffSicurezza;
    int n = -1;
    if (p.CodiceTipologia == TipoMaschio || p.CodiceTipologia == TipoMuraturaArmata) {
      // The tests run from weakest to strongest and the last that holds wins. With a ductility of
      // 2, a coefficient of 1.5 stays 14, 1.1 becomes 10 and 0.9 becomes 11; at 2 or more n stays
      // -1 and the wall takes the background. Reordering these lines would change the result.
      if (cs < p.Duttilita) n = 14;
      if (cs < 1.2) n = 10;
      if (cs < 1) n = 11;
      if (w == evidenziata) n = 12;
      // Zero shear overrides every other colour. It cannot hide the singled-out wall, which was
      // chosen among walls with shear above zero.
      if (r.Taglio == 0) n = 13;
    } else if (Tra(p.CodiceTipologia, TipoSettoCA, TipoPilastroAcciaio)) {
      n = cs >= 1 ? 10 : 11;
    }
    // These cases take the background whatever number was chosen above.
    if (r.Valore28 == 0 || p.CodiceTipologia == TipoStriscia || p.CodiceTipologia == TipoTrave ||
        p.CodiceTipologia == TipoSottofinestra)
      c.Sfondo(TintaDi(r));
    else
      c.PaletteOSfondo(TintaDi(r), n);
  }
}

// The position (from 1) of an alignment name in the alignments table, 0 when absent.
int PosizioneAllineamento(const Modello& m, const std::string& nome) {
  // The name must match exactly; with repeated names the first position is returned.
  for (int k = 1; k <= m.NumAllineamenti(); ++k)
    if (m.Allineamenti(k).Nome == nome) return k;
  return 0;
}

// Expects a floor from 1 up. A drawing type listed by no branch leaves the colours of the records
// as they were, so a new type needs a branch of its own.
void ColoraPareti(ProgettoSessione& s, StatoDisegno& d, const Coloritore& c, int16_t piano, int16_t tipo) {
  const Modello& m = s.modello;
  const Piano& pn = m.Piani(piano);
  const int primo = pn.PrimaParete, ultimo = pn.UltimaParete;
  const bool nuovo = m.Edificio.Nuovo;

  // The Por colours depend on a comparison across the whole floor, so they cannot be chosen wall
  // by wall in the loop below.
  if (tipo == 17) {
    ColoriPor(s, d, c, primo, ultimo);
    return;
  }
  if (tipo == 38) {
    // 9999 marks that no masonry wall with shear resistance has been met, in which case the range
    // becomes 0..0. This range goes into the drawing state; the wall colours of type 38 use the
    // fixed range set further down.
    float minimo = 9999, massimo = 0;
    for (int w = primo; w <= ultimo; ++w) {
      const Parete& p = m.Pareti(w);
      if ((p.CodiceTipologia == TipoMaschio || p.CodiceTipologia == TipoMuraturaArmata) && p.ResistenzaTaglio > 0) {
        minimo = std::min(minimo, p.ResistenzaTaglio);
        massimo = std::max(massimo, p.ResistenzaTaglio);
      }
    }
    d.ValoreMinimoScala = minimo == 9999 ? 0 : minimo;
    d.ValoreMassimoScala = massimo;
  }

  for (int w = primo; w <= ultimo; ++w) {
    const Parete& p = m.Pareti(w);
    DisegnoParete& r = d.DisegnoPareti(w);
    const Tinta t = TintaDi(r);
    const int16_t k = p.CodiceTipologia;
    const bool muratura = k == TipoMaschio || k == TipoMuraturaArmata;
    if (tipo == 1) {
      if (Tra(k, TipoMaschio, TipoPilastroAcciaio) || k == TipoMuraturaArmata) {
        // Elements that are not masonry keep this high limit. For masonry, a strength of 240 with
        // a divisor of 3 gives 80 in a new building and 8 in an existing one.
        float limite = 30000;
        if (muratura) {
          limite = QuozienteSingoli(p.ResistenzaCompressione, s.ParametriCalcolo(kParametroDivisoreTensione));
          if (!nuovo) limite = QuozienteSingoli(limite, 10);
        }
        // The limit is tested first, so an element over it turns grey even when option 49 would
        // give it the non-masonry colour. With option 43 off it goes on to the next tests.
        if (r.Valore > limite && c.Opzione(43))
          c.Palette(t, 8);
        else if (!muratura && c.Opzione(49))
          c.Palette(t, 9);
        else
          c.Scala(t, r.Valore);
      } else {
        c.Sfondo(t);
      }
    } else if (tipo == 4 || Tra(tipo, 6, 8) || Tra(tipo, 12, 16) || Tra(tipo, 19, 26)) {
      c.PaletteOSfondo(t, ColoreStatoVerifica(r.StatoVerifica, tipo));
    } else if (tipo == 18) {
      c.PaletteOSfondo(t, ColoreCodicePorFlex(r.CodiceStato));
    } else if (Tra(tipo, 29, 30) || Tra(tipo, 34, 35) || Tra(tipo, 50, 54) || Tra(tipo, 58, 60)) {
      c.Sfondo(t);
    } else if (tipo == 31 || tipo == 36 || Tra(tipo, 55, 57)) {
      int n = ColoreCodiceLesioni(r.CodiceStato);
      // The orthogonal-action mark replaces no crack or the green state alone; the more serious
      // colours 9 and 12 stay visible.
      if ((n == -1 || n == 10) && s.Disegno.EffettiAzioniOrtogonali && r.Indicatore56) n = 13;
      c.PaletteOSfondo(t, n);
    } else if (tipo == 38) {
      if (muratura && p.ResistenzaTaglio > 0) {
        // Values above 5 in a new building, or 24 in an existing one, are all drawn at 5.5 or
        // 24.5, so one very strong wall does not squeeze the scale. The scale runs upwards here:
        // red near zero, magenta at the top.
        const float cima = nuovo ? 5.5f : 24.5f;
        float v = p.ResistenzaTaglio;
        if (v > (nuovo ? 5 : 24)) v = cima;
        c.Scala(t, v, 0, cima, true);
      } else {
        c.Sfondo(t);
      }
    } else if (tipo == 39) {
      // Slenderness has the same 5.5 ceiling but the opposite direction, so slender walls tend to
      // red. Walls with -1 or less take the background; the values come from CalcolaSnellezze,
      // called before this function.
      if (muratura && r.Snellezza > -1)
        c.Scala(t, r.Snellezza > 5 ? 5.5f : r.Snellezza, 0, 5.5f);
      else
        c.Sfondo(t);
    } else if (tipo == 40) {
      c.PaletteOSfondo(t, ColoreTipologia(k));
    } else if (tipo == 41 || tipo == 42) {
      // The material number is checked before use as an index; a wall that is not drawn or has no
      // valid material takes palette colour 15.
      if (p.Disegnato && p.Materiale >= 1 && p.Materiale <= m.NumMateriali())
        c.Libero(t, m.Materiali(p.Materiale).Colore);
      else
        c.Libero(t, ColorePalette(15));
    } else if (tipo == 43 || tipo == 44) {
      const int n = PosizioneAllineamento(m, p.Allineamento);
      // The position in the alignments table spreads the colours: with 5 alignments the first is
      // magenta, the third has hue 150 and the fifth is red.
      if (p.Disegnato && n > 0)
        c.Scala(t, static_cast<float>(n), 1, static_cast<float>(m.NumAllineamenti()));
      else
        c.Palette(t, 15);
    } else if (Tra(tipo, 61, 69)) {
      // Unverified walls leave first, then option 48 greys those whose value is below the
      // calculated coefficient. The value 99999 is drawn at the maximum of the scale, as its real
      // size would fall far outside it.
      if (r.StatoVerifica < 2)
        c.Sfondo(t);
      else if (s.CoefficienteCCalc > r.Valore124 && c.Opzione(48))
        c.Palette(t, 8);
      else
        c.Scala(t, r.Valore124 == 99999 ? d.ValoreMassimoScala : r.Valore124, true);
    } else if (Tra(tipo, 72, 73) || Tra(tipo, 76, 78)) {
      // Needs both a verified or failed state and a positive value; a zero would otherwise take
      // the colour of the scale's low end.
      if (r.StatoVerifica > 1 && r.Rigidezza > 0)
        c.Scala(t, r.Rigidezza);
      else
        c.Sfondo(t);
    } else if (Tra(tipo, 80, 85)) {
      if (r.StatoVerifica < 2)
        c.Sfondo(t);
      else
        c.Scala(t, r.Spostamento2);
    } else if (tipo == 86) {
      if (r.NumInterventi < 1)
        c.Sfondo(t);
      else
        c.Scala(t, r.NumInterventi, true);
    } else if (tipo == 87) {
      c.Palette(t, 15);
    }
  }
}

void ColoraFondazioni(ProgettoSessione& s, StatoDisegno& d, const Coloritore& c, int16_t tipo) {
  const Modello& m = s.modello;
  for (int i = 1; i <= m.NumFondazioni(); ++i) {
    const Fondazione& f = m.Fondazioni(i);
    DisegnoFondazione& r = d.DisegnoFondazioni(i);
    const Tinta t = TintaDi(r);
    if (tipo == 3 || tipo == 11) {
      // Piles get a fixed pale yellow and skip the scale and the limit check.
      if (f.CodiceTipologia == FondazionePalo) {
        t.colore = 0xC0FFFF;
        t.dxf = kDxfSfondo;
        continue;
      }
      const float v = tipo == 3 ? r.ValoreStatico : r.ValoreSismico;
      // The capacity is divided by 2.4 for the seismic drawing of an existing building and by 3 in
      // the other cases: a capacity of 240 gives a limit of 100 or 80.
      const double limite = tipo == 11 && !m.Edificio.Nuovo
                                ? s.ParametriCalcolo(kParametroCapacitaPortante) / 2.4
                                : static_cast<double>(s.ParametriCalcolo(kParametroCapacitaPortante) / 3.0f);
      // A foundation on piles is not compared with the soil limit, so it stays on the scale even
      // at high values.
      if (f.CodiceTipologia != FondazioneSuPali && v > limite && c.Opzione(43))
        c.Palette(t, 8);
      else
        c.Scala(t, v);
    } else if (tipo == 40) {
      c.Palette(t, 15);
    } else if (tipo == 41 || tipo == 42) {
      int n = 15;
      // A foundation that is not drawn, or has zero specific weight, keeps 15 whatever its
      // material.
      if (f.Disegnato && f.PesoSpecifico != 0) {
        switch (f.TipoMateriale) {
          case 0: case 4: n = 14; break;
          case 1: n = 9; break;
          case 2: n = 12; break;
          case 3: n = 10; break;
          default: break;
        }
      }
      c.Libero(t, ColorePalette(n));
    } else if (tipo == 43 || tipo == 44) {
      const int n = PosizioneAllineamento(m, f.Allineamento);
      if (f.Disegnato && n > 0)
        c.Scala(t, static_cast<float>(n), 1, static_cast<float>(m.NumAllineamenti()));
      else
        c.Palette(t, 15);
    } else if (tipo == 87) {
      // Indexed by foundation type 1 to 4; the filler at 0 is not reached because of the range
      // test.
      static constexpr int kColori[5] = {-1, 10, 14, 2, 7};
      c.PaletteOSfondo(t, Tra(f.CodiceTipologia, 1, 4) ? kColori[f.CodiceTipologia] : -1);
    }
  }
}

}  // namespace

const std::array<int16_t, 16>& ColoriDxfPredefiniti() {
  // Black, dark blue, dark green, dark cyan, dark red, dark magenta, dark yellow, light grey,
  // dark grey, blue, green, cyan, red, magenta, yellow, white.
  static constexpr std::array<int16_t, 16> kDxf = {7, 176, 96, 136, 16, 216, 56, 9, 8, 5, 3, 4, 1, 6, 2, 7};
  return kDxf;
}

const std::array<VocePaletteCad, 16>& PaletteCadPredefinita() {
  // Built once, on the first call, from ColorePalette and the shipped DXF indices, so the two
  // shipped tables cannot drift apart.
  static const std::array<VocePaletteCad, 16> kPalette = [] {
    std::array<VocePaletteCad, 16> p{};
    for (int i = 0; i < 16; ++i) {
      const int32_t c = ColorePalette(i);
      p[static_cast<std::size_t>(i)] = {static_cast<int16_t>(RossoDi(c)), static_cast<int16_t>(VerdeDi(c)),
                                        static_cast<int16_t>(BluDi(c)), ColoriDxfPredefiniti()[static_cast<std::size_t>(i)]};
    }
    return p;
  }();
  return kPalette;
}

bool LeggiColoriCad(std::string_view byte, StatoDisegno& d) {
  // Both tables are read into local arrays and copied to the drawing state at the very end, so an
  // error even in the last number leaves the palette in use untouched.
  std::array<int16_t, 16> dxf{};
  std::array<VocePaletteCad, 16> palette{};
  const auto indice = [](int16_t v) { return v >= 0 && v <= 256; };
  const auto componente = [](int16_t v) { return v >= 0 && v <= 255; };
  try {
    LettoreTesto f{std::string(byte)};
    for (int16_t& v : dxf) {
      // Each of the first 16 items is a text followed by its index; the text is read just to move
      // past it.
      f.LeggiTesto();
      v = f.LeggiIntero();
      if (!indice(v)) return false;
    }
    for (VocePaletteCad& v : palette) {
      v.Rosso = f.LeggiIntero();
      v.Verde = f.LeggiIntero();
      v.Blu = f.LeggiIntero();
      v.IndiceDxf = f.LeggiIntero();
      if (!componente(v.Rosso) || !componente(v.Verde) || !componente(v.Blu) || !indice(v.IndiceDxf)) return false;
    }
  } catch (const ErroreRunTime&) {
    // A text for a number, a number out of range, a file cut short.
    return false;
  }
  d.ColoriDxf = dxf;
  d.PaletteCad = palette;
  return true;
}

void LeggiColoriCad(const ImpostazioniSessione& s, StatoDisegno& d) {
  // The shipped tables go in first, because the reading below changes them only when the whole
  // file is valid. Its result can therefore be ignored.
  d.ColoriDxf = ColoriDxfPredefiniti();
  d.PaletteCad = PaletteCadPredefinita();
  try {
    LeggiColoriCad(LeggiByteFile(s.PercorsoFiles + "ColorCad.txt", 64u << 10), d);
  } catch (const ErroreRunTime&) {
    // A palette file that is missing, unreadable or too large: the shipped palette stays.
  }
}

void ConvertiHsvRgb(float h, float s, float v, int16_t& r, int16_t& g, int16_t& b) {
  // Beyond 360 no sextant applies: such a hue is taken as 360 (red).
  h = std::clamp(h, 0.0f, 360.0f);
  const float sp = s / 100, vp = v / 100;
  float rr = vp, gg = vp, bb = vp;
  if (s != 0) {
    float hp = h / 60;
    // Hue 360 must become 0: left at 6 it would reach the default case with f = 0 and come out
    // magenta instead of red.
    if (hp == 6) hp = 0;
    // The whole part picks the sextant and f is the position inside it. For hue 150 at full
    // saturation and value, hp is 2.5, so i = 2, f = 0.5, p = 0 and t = 0.5, which gives 0, 255,
    // 127.
    const int i = static_cast<int>(Int(hp));
    const float f = hp - static_cast<float>(i);
    const float p = vp * (1 - sp);
    const float q = vp * (1 - f * sp);
    const float t = vp * (1 - (1 - f) * sp);
    switch (i) {
      case 0: rr = vp, gg = t, bb = p; break;
      case 1: rr = q, gg = vp, bb = p; break;
      case 2: rr = p, gg = vp, bb = t; break;
      case 3: rr = p, gg = q, bb = vp; break;
      case 4: rr = t, gg = p, bb = vp; break;
      default: rr = vp, gg = p, bb = q; break;
    }
  }
  // Multiplying by just under 256 and cutting the fraction gives the 256 levels equal width, while
  // 1.0 still ends at 255.
  const auto componente = [](float x) { return static_cast<int16_t>(std::clamp(Fix(x * 255.9999), 0.0, 255.0)); };
  r = componente(rr);
  g = componente(gg);
  b = componente(bb);
}

void ScomponiColoreRGB(int32_t colore, int16_t& r, int16_t& g, int16_t& b) {
  // Red is in the lowest byte, then green, then blue: &HC0FFFF splits into 255, 255, 192.
  r = static_cast<int16_t>(colore & 255);
  g = static_cast<int16_t>((colore / 256) & 255);
  b = static_cast<int16_t>((colore / 65536) & 255);
}

int16_t CercaColoreCad(const StatoDisegno& d, int r, int g, int b) {
  int migliore = 0;
  int distanza = 99999;
  for (int i = 0; i < 16; ++i) {
    const VocePaletteCad& v = d.PaletteCad[static_cast<std::size_t>(i)];
    // The distance is the sum of the three component differences, at most 765 for valid colours,
    // so the starting 99999 is beaten by the first entry.
    const int di = std::abs(r - v.Rosso) + std::abs(g - v.Verde) + std::abs(b - v.Blu);
    if (di < distanza) {
      distanza = di;
      migliore = i;
    }
  }
  return d.PaletteCad[static_cast<std::size_t>(migliore)].IndiceDxf;
}

int32_t ConvertiGrigio(int32_t colore) {
  const double r = colore % 256;
  // For &HC0FFFF the green quotient 255.996 rounds to 256 and the blue 192.99998 to 193, so (255 +
  // 256 + 193) / 3 gives 235.
  const double g = CLng((colore % 65536) / 256.0);
  const double b = CLng(colore / 65536.0);
  // The limit is needed for white: its rounded parts are 255, 256 and 256, whose mean rounds to
  // 256, one more than a component can hold.
  const int32_t grigio = std::min<int32_t>(CLng((r + g + b) / 3), 255);
  return ColoreRGB(grigio, grigio, grigio);
}

void ConvertiScalaGrigi(Sessione& s, StatoDisegno& d) {
  SuperficieDisegno* p = d.Superficie();
  if (!p) return;
  s.UI().Clessidra(true);
  const int32_t fore = p->ForeColor, fill = p->FillColor;
  // The user scale is saved before switching to pixels, since changing the scale mode replaces it.
  // It has to be put back after the mode returns to twips, for the same reason.
  d.ScaleWidthSalvato = CLng(p->ScaleWidth());
  d.ScaleHeightSalvato = CLng(p->ScaleHeight());
  d.ScaleLeftSalvato = CLng(p->ScaleLeft());
  d.ScaleTopSalvato = CLng(p->ScaleTop());
  p->ScaleMode(ModoScala::Pixel);
  // Every pixel of the picture, and not one column and row beyond it.
  for (int x = 0; x < p->LarghezzaPixel(); ++x)
    for (int y = 0; y < p->AltezzaPixel(); ++y) p->ScriviPixel(x, y, ConvertiGrigio(p->LeggiPixel(x, y)));
  p->ScaleMode(ModoScala::Twip);
  p->ScaleWidth(static_cast<float>(d.ScaleWidthSalvato));
  p->ScaleHeight(static_cast<float>(d.ScaleHeightSalvato));
  p->ScaleLeft(static_cast<float>(d.ScaleLeftSalvato));
  p->ScaleTop(static_cast<float>(d.ScaleTopSalvato));
  p->ForeColor = fore;
  p->FillColor = fill;
  s.UI().Clessidra(false);
}

void CalcolaColoriPiano(Sessione& s, StatoDisegno& d, int16_t piano, int16_t tipo) {
  // These types are not coloured here: the records keep the colours they have.
  if (tipo == 27 || tipo == 28 || tipo == 32 || tipo == 33 || tipo == 37) return;
  // Must come before the colouring, which reads the slenderness from the records.
  if (Tra(tipo, 38, 41) || tipo == 43) CalcolaSnellezze(s, d);
  const Coloritore c(s, d);
  const Modello& m = s.modello;
  const bool diFondazione = tipo == 3 || tipo == 11 || Tra(tipo, 38, 49) || tipo == 87;
  // Types 3 and 11 show foundation results, so the walls of the upper floors fade into the
  // background.
  if (piano > 0 && (tipo == 3 || tipo == 11)) {
    for (int w = m.Piani(piano).PrimaParete; w <= m.Piani(piano).UltimaParete; ++w) c.Sfondo(TintaDi(d.DisegnoPareti(w)));
    return;
  }
  // The opposite case: a drawing about walls alone blanks the foundations.
  if (piano == 0 && !diFondazione) {
    for (int i = 1; i <= m.NumFondazioni(); ++i) c.Sfondo(TintaDi(d.DisegnoFondazioni(i)));
    return;
  }
  if (piano > 0)
    ColoraPareti(s, d, c, piano, tipo);
  else
    ColoraFondazioni(s, d, c, tipo);
}

// Run it after CalcolaColoriPiano, which would otherwise overwrite the hidden elements. It changes
// the screen colour alone and leaves the DXF index as it was.
void EvidenziaAllineamento(ProgettoSessione& s, StatoDisegno& d, int16_t piano) {
  const Modello& m = s.modello;
  SuperficieDisegno* p = d.Superficie();
  // With no alignment at that row there is nothing to single out.
  if (!d.AnimazioneAllineamenti2D || !p || d.AllineamentoAnimato < 1 || d.AllineamentoAnimato > m.NumAllineamenti())
    return;
  const std::string& nome = m.Allineamenti(d.AllineamentoAnimato).Nome;
  if (piano > 0) {
    for (int w = m.Piani(piano).PrimaParete; w <= m.Piani(piano).UltimaParete; ++w)
      if (m.Pareti(w).Allineamento != nome) d.DisegnoPareti(w).Colore = p->BackColor;
  } else {
    for (int i = 1; i <= m.NumFondazioni(); ++i)
      if (m.Fondazioni(i).Allineamento != nome) d.DisegnoFondazioni(i).Colore = p->BackColor;
  }
}

void ColoraPiani(Sessione& s, StatoDisegno& d, int16_t tipo) {
  // Read once before the loop, because CalcolaColoriPiano uses the parameters as it finds them.
  LeggiParametriCalcolo(s, 0);
  const bool pianta = d.FinestraGraficaAttiva == kFinestra2D;
  for (int16_t piano = 0; piano <= s.modello.NumPiani(); ++piano) {
    CalcolaColoriPiano(s, d, piano, tipo);
    if (pianta) EvidenziaAllineamento(s, d, piano);
  }
}

}  // namespace rasolt
