// The floor-force diagram, the force-displacement curves and the legend of a drawing type as DXF,
// on layer "0" in the diagram's own units (diagrams) or model metres (legend beside the plan).
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "drawing/caricatori_piani.h"
#include "drawing/colori.h"
#include "drawing/tipi_disegno.h"
#include "drawing/uscita/contenuti_dxf.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "model/valori.h"
#include "model/valori_iniziali.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {

namespace {

// Legend marks and captions name a colour by its index in ColoriDxf, while the two diagram writers
// below pass final DXF colour numbers straight to FileDxf. The two kinds of number must not be
// mixed.
int16_t Dxf(const StatoDisegno& d, int n) { return d.ColoriDxf[static_cast<std::size_t>(n)]; }

// Each window keeps its own current floor, so the active window decides which one the legend and
// the curves refer to. The result may lie outside 1..NumPiani, which is why callers test the range
// before they index Piani with it.
int16_t PianoMostrato(const ProgettoSessione& s, const StatoDisegno& d) {
  return d.FinestraGraficaAttiva == kFinestra3D ? s.PianoGrafica3D : s.PianoGrafica2D;
}

// A segment as the diagrams draw it (a rectangle writer without the polygon flag).
void Tratto(FileDxf& f, float x1, float y1, float x2, float y2, int16_t colore, std::string_view tipoLinea = {}) {
  // With the polygon flag off, Rettangolo emits a single LINE from the first corner to the second
  // and never looks at the hatch flag.
  f.Rettangolo(x1, y1, x2, y2, colore, false, false, "0", tipoLinea);
}

// The hue is taken at full saturation and value (100, 100), and the resulting RGB is then turned
// into a CAD colour number, because the DXF entities here carry a colour number and not an RGB
// value.
int16_t ColoreTinta(const StatoDisegno& d, double tinta) {
  int16_t r, g, b;
  ConvertiHsvRgb(static_cast<float>(tinta), 100, 100, r, g, b);
  return CercaColoreCad(d, r, g, b);
}

// One row of the legend: a mark (a square, or a line) in its colour, and a text.
struct RigaDxf {
  // An empty colour means a row with text only. A default row has neither mark nor text, prints
  // nothing, and still keeps its vertical slot.
  std::optional<int16_t> colore;
  bool linea = false;
  std::string testo;
};

// Builds the rows of one drawing type. Compila picks the branch for t_ and writes each row by
// index, and that index is the vertical slot in the drawing, so an index that is skipped becomes a
// blank line. The object keeps references to the session and the drawing state and must not
// outlive them.
class Legenda {
 public:
  Legenda(Sessione& s, StatoDisegno& d, int16_t tipo) : s_(s), d_(d), m_(s.modello), t_(tipo) {}

  // Returns a copy, so the rows survive the temporary Legenda that ScriviLegendaDXF builds within
  // a single expression.
  std::vector<RigaDxf> Righe() {
    Compila();
    return righe_;
  }

 private:
  // Grows the list on demand, which fills skipped rows with blank ones. The reference is good only
  // until the next call, since a resize may move the rows; the helpers below therefore assign
  // through it at once and never keep it.
  RigaDxf& R(int i) {
    if (static_cast<int>(righe_.size()) <= i) righe_.resize(static_cast<std::size_t>(i + 1));
    return righe_[static_cast<std::size_t>(i)];
  }
  void Segno(int i, int16_t colore, std::string testo) { R(i) = {colore, false, std::move(testo)}; }
  void Palette(int i, int n, std::string testo) { Segno(i, Dxf(d_, n), std::move(testo)); }
  void Linea(int i, int n, std::string testo) { R(i) = {Dxf(d_, n), true, std::move(testo)}; }
  void Testo(int i, std::string testo) { R(i) = {std::nullopt, false, std::move(testo)}; }
  // Blanks the rows from da to a, both included, without removing them, so the rows after them
  // stay in place. It must run after the rows have been filled, or they would be written again.
  void Nascondi(int da, int a) {
    for (int i = da; i <= a; ++i) R(i) = {};
  }

  // Rows 1..10 of a colour scale; row 1 alone when its minimum equals its maximum.
  void Scala(const char* formato, bool crescente) {
    const float m = d_.ValoreMinimoScala, M = d_.ValoreMassimoScala;
    if (m == M) {
      Segno(1, ColoreTinta(d_, InterpolaSuRetta(m, M, 0, 300, m)), Format(m, formato));
      return;
    }
    // Ten classes share the value range, while the hue moves in nine steps so that both ends, 0
    // and 300, are used. With m = 0, M = 20 and a falling scale, row 1 reads "0.00 - 2.00" at hue
    // 300 and row 10 reads "18.00 - 20.00" at hue 0; a rising scale swaps the hues.
    for (int r = 1; r <= 10; ++r) {
      const float t = static_cast<float>(r - 1) * 300 / 9;
      const float da = m + static_cast<float>(r - 1) * (M - m) / 10, a = m + static_cast<float>(r) * (M - m) / 10;
      Segno(r, ColoreTinta(d_, crescente ? t : 300 - t), Format(da, formato) + " - " + Format(a, formato));
    }
  }
  bool Uguali() const { return d_.ValoreMinimoScala == d_.ValoreMassimoScala; }
  const RisultatoPiano& Risultato(int piano) const { return d_.RisultatiPiani(piano); }

  void Compila() {
    const int16_t piano = PianoMostrato(s_, d_);
    const auto& o = s_.Disegno.OpzioniDisegno;
    const float m = d_.ValoreMinimoScala, M = d_.ValoreMassimoScala;
    const int t = t_;
    if (t == 1) {
      // The range test comes first because it guards the index into Piani. A floor outside
      // 1..NumPiani counts as one with masonry.
      const bool senzaMuratura = piano >= 1 && piano <= m_.NumPiani() && m_.Piani(piano).SenzaMuratura;
      Testo(0, "Tensioni in kg/cmq");
      Scala("0.00", false);
      Testo(11, (senzaMuratura ? "s,media = " : "s,media mur.= ") + Format(Risultato(piano).Valore0, "0.00"));
      // Row 12 is left blank when the option is off, so rows 13 and 14 don't move.
      if (o(49)) Palette(12, 9, "C.a./Acciaio");
      if (!senzaMuratura)
        Palette(13, 8, "s,c > s,amm = s,K/" + Format(s_.ParametriCalcolo(kParametroDivisoreTensione), "0.00"));
      Palette(14, 7, "Non Reagente");
      // With a single value just row 1 of the scale means anything. The hidden range also takes in
      // the average in row 11 and the mark in row 12; rows 0, 13 and 14 stay.
      if (Uguali()) Nascondi(2, 12);
    } else if (t == 3 || t == 11) {
      Testo(0, "Tensioni in kg/cm² ");
      Scala("0.00", false);
      // This branch reads the results at index 0, not those of the floor on show.
      Testo(11, "s,media = " + Format(Risultato(0).Valore0, "0.00"));
      // The limit printed depends on type and building: with q = 6, type 11 in a building not
      // flagged Nuovo shows 6 / 2.4 = 2.50, and the other cases show 6 / 3 = 2.00.
      const float q = s_.ParametriCalcolo(kParametroCapacitaPortante);
      if (t == 11 && !m_.Edificio.Nuovo)
        Palette(13, 8, "s,t > q,lim/2.4 = " + Format(q / 2.4, "0.00"));
      else
        Palette(13, 8, "s,t > q,lim/3 = " + Format(q / 3, "0.00"));
      Palette(14, 7, "Palo");
      Testo(16, "NOCCIOLO D'INERZIA - Risultante:");
      Palette(17, 10, "interna (terreno tutto compresso)");
      Palette(18, 14, "sul bordo (annullamento tensione)");
      Palette(19, 12, "esterna (parzializzazione)");
      if (Uguali()) Nascondi(2, 12);
    } else if (t == 4 || t == 12) {
      Palette(0, 7, "Non analizzato");
      Palette(1, 10, "Verificato: M,Stab >= M,Rib");
      Palette(2, 12, "Non Verificato: M,Stab < M,Rib");
    } else if (In(t, {7, 8, 15, 16, 20, 21, 22, 24})) {
      Palette(0, 7, "Non Reagente");
      Palette(1, 10, "Verificata");
      Palette(2, 12, "Non Verificata");
    } else if (In(t, {6, 13, 14})) {
      Palette(0, 7, t == 6 ? "Non Reagente" : "Non Reagente o Non Analizzata");
      Palette(1, 10, "Verificata");
      Palette(2, 12, "Non Verificata in S (Sommita')");
      Palette(3, 9, "Non Verificata in M (Mezzeria)");
      Palette(4, 13, "Non Verificata in B (Base)");
    } else if (t == 19 || t == 23) {
      Palette(0, 7, "Non Reagente");
      Palette(1, 10, "Verificata");
      Palette(2, 12, "Verificata solo a Compressione");
      Palette(3, 9, "Verificata solo a Trazione");
      Palette(4, 13, "Non Verificata a Traz. e Compr.");
    } else if (t == 17 || t == 18) {
      Palette(0, 7, "Non Reagente");
      // First row after the colour marks: type 17 fills rows 0 to 5 and type 18 rows 0 to 7. The
      // three text rows that follow bring the totals to 9 and 11, the figures NumeroRigheLegenda
      // returns, so a new mark here means changing both places.
      int prima = 6;
      if (t == 17) {
        Palette(1, 11, "Elastico");
        Palette(2, 10, "Oltre Elastico");
        Palette(3, 14, "Oltre Fessurazione");
        Palette(4, 12, "Al Collasso");
        Palette(5, 13, "Collassata");
      } else {
        Palette(1, 11, "Integra");
        Palette(2, 10, "Lesioni a Taglio");
        Palette(3, 14, "Lesioni a Flessione");
        Palette(4, 3, "Lesioni a Flessione e a Taglio");
        Palette(5, 12, "Collasso a Taglio");
        Palette(6, 13, "Collasso a Flessione");
        Palette(7, 9, "Collasso a Taglio con Lesioni a Flessione");
        prima = 8;
      }
      const RisultatoPiano& r = Risultato(piano);
      // The qualified rasolt::Testo is needed because the member Testo, which sets a row, hides
      // the free function that turns a number into text. The direction label sits at index -1 for
      // X and at 0 for the other direction.
      Testo(prima, "PIANO " + rasolt::Testo(piano) + ", DIREZIONE " +
                       d_.EtichetteDirezioni(s_.Disegno.DirezioneSismicaX ? -1 : 0) + " :");
      Testo(prima + 1, "F reattiva = " + rasolt::Testo(r.ForzaReattiva) + " kg");
      Testo(prima + 2, "Coeff. Sic. = " + Format(r.CoeffSicurezza, "0.000"));
    } else if (t == 25) {
      Palette(0, 7, "Non Reagente");
      Palette(1, 10, "Verificata");
      Palette(2, 11, " zona non reagente per Verificata (2D)");
      Palette(3, 9, "Non Verificata");
      Palette(4, 14, " zona non reagente per Non Verificata (2D)");
    } else if (t == 26) {
      Palette(0, 7, "Non Reagente");
      Palette(1, 10, "Verificata");
      Palette(2, 11, " zona non reagente per Verificata (2D)");
      Palette(3, 9, "Acciaio Non Verificato");
      Palette(4, 12, m_.Edificio.MuraturaOrdinaria || m_.Edificio.PannelliPortanti ? "Calcestruzzo Non Verificato"
                                                                                    : "Muratura Non Verificata");
      Palette(5, 13, "Entrambi Non Verificati");
      Palette(6, 14, " zona non reagente per Non Verificata (2D)");
    } else if (t == 27 || t == 32 || Tra(t, 45, 49)) {
      Palette(0, 10, "Piano Verificato");
      Palette(1, 12, "Piano Non Verificato");
      Palette(2, 9, "Piano in C.a./Acciaio");
      // Row 3 is skipped on purpose of layout: writing row 4 creates it blank, and it separates
      // the floor colours from the line marks.
      Linea(4, 13, t == 48 ? "Forze del Vento" : "Forze Sismiche");
      Linea(5, 9, "Forze Reattive");
    } else if (t == 28 || t == 33 || t == 37) {
      Testo(0, "Metodo POR:");
      Linea(1, 10, "Fase Elastica");
      Linea(2, 12, "Fase Plastica");
      Linea(3, 13, "Fase di Collasso");
      Testo(5, "Metodo PORFLEX:");
      Linea(6, 11, "Fasi Elastica-Plastica");
      Linea(7, 9, "Fase di Collasso");
    } else if (t == 29) {
      Palette(0, 10, "Stato Limite Elastico");
      Palette(1, 14, "Stato Limite di Fessurazione");
      Palette(2, 12, "Stato Limite Ultimo");
      Linea(4, 9, "Limite di Verifica");
      Testo(5, "Direzione più sfavorevole:");
      Linea(6, 2, "Verifica Soddisfatta");
      Linea(7, 4, "Verifica Non Soddisfatta");
    } else if (In(t, {34, 58, 59, 60})) {
      Palette(0, 12, "Stato Limite Ultimo");
      Linea(2, 9, "Limite di Verifica");
      Testo(3, "Direzione più sfavorevole:");
      Linea(4, 2, "Verifica Soddisfatta");
      Linea(5, 4, "Verifica Non Soddisfatta");
    } else if (t == 30 || t == 35 || Tra(t, 50, 54)) {
      const RisultatoPiano& r = Risultato(piano);
      Palette(0, 8, "Geometria di riferimento");
      Palette(1, 7, "Posizione deformata");
      Testo(2, "Spost.relativo di piano= " + Format(r.Spostamento1, "0.00") + " mm");
      Testo(3, "Spost.assoluto di piano= " + Format(r.Spostamento2, "0.00") + " mm");
      Testo(4, "Rapporto Spost.max.= H : " + rasolt::Testo(r.RapportoSpostamento));
    } else if (t == 38) {
      const bool nuovo = m_.Edificio.Nuovo;
      // The classes are 1 wide for a new building and 2 wide otherwise, and the last one is open.
      // Its fixed text must match the end of the class before it: 3 steps of 1 give " > 3.0", 12
      // steps of 2 give " > 24.0". Changing the count or the step means changing these texts and
      // the 8 or 17 rows in NumeroRigheLegenda.
      const int classi = nuovo ? 4 : 13;
      Testo(0, nuovo ? "Resistenza a Taglio f,vko (kg/cmq)" : "Resistenza a Taglio Tau,k (t/mq)");
      for (int r = 1; r <= classi; ++r) {
        const int passo = nuovo ? 1 : 2;
        // The hue rises with the class, from 0 in row 1 to 300 in the last row; type 39 below runs
        // the other way.
        Segno(r, ColoreTinta(d_, static_cast<float>(r - 1) * 300 / (classi - 1)),
              r < classi ? Format(passo * (r - 1), "0.0") + " - " + Format(passo * r, "0.0")
                         : (nuovo ? " > 3.0" : " > 24.0"));
      }
      Palette(classi + 1, 7, "Strutture Non in Muratura");
      Testo(classi + 2, "Resistenza min. = " + Format(m, "0.0"));
      Testo(classi + 3, "Resistenza max. = " + Format(M, "0.0"));
    } else if (t == 39) {
      Testo(0, "Snellezza: Rapporto H / L");
      // Ten classes of 0.5 and an open one above 5.00. The hue falls by 30 a row, from 300 in row
      // 1 to 0 in row 11.
      for (int r = 1; r <= 11; ++r)
        Segno(r, ColoreTinta(d_, 300 - static_cast<float>(r - 1) * 300 / 10),
              r <= 10 ? Format((r - 1) / 2.0, "0.00") + " - " + Format(r / 2.0, "0.00") : " > 5.00");
      Palette(12, 7, "Strutture Non in Muratura");
      Testo(13, "Snellezza min. = " + Format(m, "0.00"));
      Testo(14, "Snellezza max. = " + Format(M, "0.00"));
    } else if (t == 40) {
      Palette(0, 15, "Fondazioni");
      Palette(1, 14, "Pareti in Muratura Ordinaria");
      Palette(2, 12, "Strisce");
      Palette(3, 4, "Sottofinestra");
      Palette(4, 2, "Pareti in Cemento Armato");
      Palette(5, 10, "Pilastri in Cemento Armato");
      Palette(6, 9, "Pilastri in Acciaio");
      Palette(7, 11, "Travi");
      Palette(8, 13, "Pareti in Muratura Armata");
    } else if (t == 41) {
      // One row for each entry of the list, in list order. An entry of 0 stands for no material
      // and must not be used as an index into Materiali, so it gets a fixed colour and text.
      const Vettore<int16_t> usati = ElencaMaterialiUsati(m_);
      for (int i = 1; i <= usati.Conteggio(); ++i) {
        const int16_t riga = usati(i);
        if (riga == 0) {
          Palette(i - 1, 15, "Non definito");
        } else {
          const int32_t c = m_.Materiali(riga).Colore;
          Segno(i - 1, CercaColoreCad(d_, RossoDi(c), VerdeDi(c), BluDi(c)), m_.Materiali(riga).Descrizione);
        }
      }
    } else if (t == 42) {
      Palette(0, 9, "Calcestruzzo");
      Palette(1, 12, "Mattoni pieni");
      Palette(2, 10, "Pietrame");
      Palette(3, 14, "Altro materiale");
      Palette(4, 15, "Non definito");
    } else if (t == 43 || t == 44) {
      // The hues are spread evenly over the alignments: four of them get 300, 200, 100 and 0. With
      // no alignment the loop does nothing and "Non definito" becomes row 0.
      const int k = m_.NumAllineamenti();
      // A single alignment takes the middle hue (no division by zero).
      for (int r = 1; r <= k; ++r)
        Segno(r - 1, ColoreTinta(d_, k == 1 ? 150 : 300 - static_cast<float>(r - 1) * 300 / (k - 1)),
              m_.Allineamenti(r).Nome);
      Palette(k, 15, "Non definito");
    } else if (Tra(t, 61, 69)) {
      Testo(0, "Coefficienti Sismici C");
      // The scale rises here, so the lowest coefficients take hue 0, the reverse of the stress
      // scales above.
      Scala("0.000", true);
      Palette(12, 8, "C,max < " + Format(s_.CoefficienteCCalc, "0.000"));
      Palette(13, 7, "Non Reagente");
      if (Uguali()) Nascondi(2, 12);
    } else if (t == 87) {
      Palette(0, 15, "Pareti sovrastanti");
      Palette(1, 10, "Fondazioni superficiali");
      Palette(2, 14, "Fondazioni su pali");
      Palette(3, 2, "Pali");
      Palette(4, 7, "Cordoli di fondazione");
    }
  }

  // The constructor binds these to the caller's objects, and m_ is the model inside s_, so nothing
  // is copied and a change made elsewhere would show in the rows.
  Sessione& s_;
  StatoDisegno& d_;
  const Modello& m_;
  const int16_t t_;
  std::vector<RigaDxf> righe_;
};

// The rows each type lays out, marks or not (the row height depends on them).
int NumeroRigheLegenda(const ProgettoSessione& s, int16_t t) {
  // These counts must follow the highest row index used in Compila plus one: type 1 ends at row 14
  // and returns 15. A type with no legend gives 0, which leaves the row height at its default in
  // ScriviLegendaDXF.
  const Modello& m = s.modello;
  if (t == 1 || t == 39) return 15;
  if (t == 3 || t == 11) return 20;
  if (In(t, {4, 7, 8, 12, 15, 16, 20, 21, 22, 24})) return 3;
  if (In(t, {6, 13, 14, 19, 23, 25, 30, 35}) || Tra(t, 50, 54)) return 5;
  if (t == 17) return 9;
  if (t == 18) return 11;
  if (t == 26) return 7;
  if (In(t, {27, 32, 34}) || Tra(t, 45, 49) || Tra(t, 58, 60)) return 6;
  if (In(t, {28, 29, 33, 37})) return 8;
  if (t == 38) return m.Edificio.Nuovo ? 8 : 17;
  if (t == 40) return 9;
  if (t == 41) return ElencaMaterialiUsati(m).Conteggio();
  if (t == 42 || t == 87) return 5;
  if (t == 43 || t == 44) return m.NumAllineamenti() + 1;
  if (Tra(t, 61, 69)) return 14;
  return 0;
}

}  // namespace

// Stacks the building in slots 4 units high: the base box fills y 1.2 to 2, and the band of floor
// i fills 4i + 1.2 to 4i + 2. Heights stand on the left at x = 2.3, floor forces point at the band
// from the left and reactions from the right. The x positions are fixed and only y depends on the
// floor.
void ScriviDiagrammaForzeDXF(ProgettoSessione& s, StatoDisegno& d, FileDxf& f, int16_t tipo) {
  const Modello& m = s.modello;
  const int n = m.NumPiani();
  const float N4 = static_cast<float>(4 * n);
  // Types 48 and 49 leave out the safety coefficients, the reaction arrows and the summary of the
  // minimum.
  const bool senzaReazioni = tipo == 48 || tipo == 49;
  const auto testo = [&](std::string_view t, float x, float y, int16_t colore = 7, int16_t allineamento = 0) {
    f.TestoAllineato(t, x, y, allineamento, colore);
  };

  // The first call draws outline and hatch in the fill colour, and the second repeats the outline
  // alone in colour 7. The floor bands below use the same pair of calls.
  f.Rettangolo(6, 1.2f, 14, 2, 5, true, true, "0", "");
  f.Rettangolo(6, 1.2f, 14, 2, 7, true, false, "0", "");
  const bool x = s.Disegno.DirezioneSismicaX;
  testo(tipo == 48 ? (x ? " VENTO  X " : " VENTO  Y") : (x ? " SISMA  X " : " SISMA  Y "), 10, 1.6f);
  Tratto(f, 2.3f, 1.5f, 2.3f, N4 + 2.5f, 7);
  // Topmost tick of the height line. The loop draws the others at 4i - 2, so with two floors the
  // ticks stand at 2, 6 and 10, and this one closes the last interval.
  Tratto(f, 2, N4 + 2, 2.6f, N4 + 2, 7);
  Tratto(f, 2.1f, N4 + 1.8f, 2.5f, N4 + 2.2f, 7);

  const int c = ColonnaVerificaDiagramma(tipo);
  for (int i = 1; i <= n; ++i) {
    const float y = static_cast<float>(4 * i);
    const RisultatoPiano& r = d.RisultatiPiani(i);
    int16_t colore = 7;
    // The upper bounds are tested before the element is read, because the table may have fewer
    // floors or columns than the diagram asks for. When no active check is found the band keeps
    // colour 7.
    if (i <= s.VerificheAttive.Fine() && c <= s.VerificheAttive(i).Fine() && s.VerificheAttive(i)(c))
      colore = r.CoeffSicurezza >= 1 || s.VerificheEseguite(c) ? 3 : 1;
    // Must come after the result colour, since a floor without masonry takes 5 whatever its check
    // gave.
    if (m.Piani(i).SenzaMuratura) colore = 5;
    f.Rettangolo(7, y + 1.2f, 13, y + 2, colore, true, true, "0", "");
    f.Rettangolo(7, y + 1.2f, 13, y + 2, 7, true, false, "0", "");
    if (!senzaReazioni) {
      std::string coefficiente = Format(r.CoeffSicurezza, " 0.000 ");
      // The existing state can have fewer floors than the present model, so the index is held
      // against both the floor count and the array end. With 1.25 now and 0.9 before, the text
      // becomes " 1.250 > 0.900 ".
      if (d.StatoAttualeDisponibile && i <= d.NumPianiStatoAttuale && i <= d.CoeffPianiStatoAttuale.Fine()) {
        const float esistente = d.CoeffPianiStatoAttuale(i);
        coefficiente += r.CoeffSicurezza > esistente ? ">" : r.CoeffSicurezza < esistente ? "<" : "=";
        coefficiente += Format(esistente, " 0.000 ");
      }
      testo(coefficiente, 10, y + 1.6f);
    }
    if (r.Valore32 != 0)
      testo(Format(r.Valore28, "0") + "  ( " + Format(r.Valore32, "0") + " )", 10, y + 2.6f);
    Tratto(f, 7, y - 2, 7, y + 1.2f, 7);
    Tratto(f, 13, y - 2, 13, y + 1.2f, 7);
    // The shaft ends at x = 6.2 and two strokes run 0.4 back from there, so the arrow points right
    // towards the band. The reaction arrow further down is its mirror image, with its tip at x =
    // 13.8.
    Tratto(f, 3.2f, y + 1.6f, 6.2f, y + 1.6f, 6);
    Tratto(f, 6.2f, y + 1.6f, 5.8f, y + 2, 6);
    Tratto(f, 6.2f, y + 1.6f, 5.8f, y + 1.2f, 6);
    testo(Format(r.ForzaPiano, "0"), 4.7f, y + 3);
    testo("( " + Format(r.TaglioPiano, "0") + " )", 4.7f, y + 2.2f);
    if (!senzaReazioni) {
      Tratto(f, 13.8f, y + 1.6f, 16.8f, y + 1.6f, 5);
      Tratto(f, 13.8f, y + 1.6f, 14.2f, y + 2, 5);
      Tratto(f, 13.8f, y + 1.6f, 14.2f, y + 1.2f, 5);
      testo(Format(r.ForzaReattiva, "0"), 15.3f, y + 2.2f);
    }
    Tratto(f, 2, y - 2, 2.6f, y - 2, 7);
    Tratto(f, 2.1f, y - 2.2f, 2.5f, y - 1.8f, 7);
    // The slab thickness is divided by 100 to bring it to the unit of the height: 3.00 and a slab
    // of 30 give "3.30".
    testo(Format(m.Piani(i).Altezza + static_cast<float>(m.Piani(i).SpessoreSolaio) / 100, "0.00"), 2.3f, y);
  }
  if (!senzaReazioni) {
    const ValoriGlobaliDisegno& g = d.ValoriGlobali;
    testo("C.SIC.MIN. " + Format(g.CoeffMinimoPiani, "0.000") + " ,", 14.2f, 3.8f, 7, 1);
    // The sign of PianoCoeffMinimo carries the direction and its absolute value the floor: -2
    // prints floor 2 in Y, 2 prints floor 2 in X.
    testo("PIANO " + Testo(std::abs(g.PianoCoeffMinimo)) + " , DIREZ. " + (g.PianoCoeffMinimo < 0 ? "Y" : "X"), 14.2f,
          3, 7, 1);
  }
}

void ScriviCurvaForzaSpostamentoDXF(ProgettoSessione& s, StatoDisegno& d, FileDxf& f, int16_t tipo) {
  const RiquadroDisegno& a = d.AreaDisegno;
  const int16_t piano = PianoMostrato(s, d);
  // Type 28 draws the first curve, 33 the second and 37 both, so the two blocks below are separate
  // tests and not alternatives.
  const char* metodo = tipo == 28 ? "Por " : tipo == 33 ? "PorFlex " : "Por / PorFlex ";
  f.Freccia({-a.MinX, 0}, {a.MaxX, 0}, " Spost. G (mm) ", 0, 7, 0, "0", "");
  f.Freccia({0, -a.MinY}, {0, a.MaxY},
            " Forza (kg) - Piano " + Testo(piano) + " , Direz. " +
                d.EtichetteDirezioni(s.Disegno.DirezioneSismicaX ? -1 : 0) + "° , " + metodo,
            0, 7, 0, "0", "");
  const float rapporto = d.RapportoAssiCurva;
  // Ties a point of the curve to both axes with dashed lines and writes its two values.
  // Displacements are drawn stretched, so the label undoes it: x = 60 with a ratio of 200 prints
  // 60 / 200 * 10 = "3.00". That label sits below the axis by 5% of the largest force.
  const auto marca = [&](float x, float forza, int16_t colore) {
    Tratto(f, x, 0, x, forza, 7, "HIDDEN");
    Tratto(f, 0, forza, x, forza, 7, "HIDDEN");
    f.TestoAllineato(Format(forza, "0  "), 0, forza, 2, colore);
    f.TestoAllineato(Format(QuozienteSingoli(x, rapporto) * 10, "0.00"), x, -0.05f * d.MassimiCurve.Y, 0, colore);
  };
  if (tipo == 28 || tipo == 37) {
    // The count is cut to the end of the force array, and nothing is drawn without a first point,
    // which the lines below read unconditionally.
    const int n = std::min<int>(d.NumPuntiCurvaPor, d.ForzeCurvaPor.Fine());
    if (n >= 1) {
      const auto& x = d.SpostamentiCurvaPor;
      const auto& y = d.ForzeCurvaPor;
      Tratto(f, 0, 0, x(1), y(1), 3);
      marca(x(1), y(1), 3);
      // When the first point already holds the maximum, all later segments take the colour of the
      // branch past the peak and no second mark is drawn.
      bool oltre = y(1) == d.ForzaMassimaPor;
      for (int i = 2; i <= n; ++i) {
        // The segment that reaches the peak still has the colour before it, because the flag
        // changes afterwards. Forces 100, 150, 120 with a maximum of 150 give colours 3, 1 and 6.
        // The test is exact equality, so the maximum has to be one of the stored forces or the
        // colour never changes.
        Tratto(f, x(i - 1), y(i - 1), x(i), y(i), oltre ? 6 : 1);
        if (!oltre && y(i) == d.ForzaMassimaPor) {
          oltre = true;
          marca(x(i), y(i), 1);
        }
      }
    }
  }
  if (tipo == 33 || tipo == 37) {
    const int n = std::min<int>(d.NumPuntiCurvaPorFlex, d.ForzeCurvaPorFlex.Fine());
    const auto& x = d.SpostamentiCurvaPorFlex;
    const auto& y = d.ForzeCurvaPorFlex;
    const bool senzaMuratura = piano >= 1 && piano <= s.modello.NumPiani() && s.modello.Piani(piano).SenzaMuratura;
    bool oltre = false;
    for (int i = 1; i <= n; ++i) {
      const int16_t colore = oltre && !senzaMuratura ? 5 : 4;
      // This curve starts from its own element 0, unlike the one above, which starts from a
      // literal origin; both arrays must therefore have an index 0.
      Tratto(f, x(i - 1), y(i - 1), x(i), y(i), colore);
      if (!oltre && y(i) == d.ForzaMassimaPorFlex) {
        oltre = true;
        marca(x(i), y(i), colore);
      }
    }
  }
  // The reference force is a dashed level line across the whole displacement range, with its value
  // at the force axis and its caption starting at the far end.
  const float v = d.ValoreRiferimentoCurva;
  Tratto(f, 0, v, d.MassimiCurve.X, v, 7, "HIDDEN");
  f.TestoAllineato(Format(v, "0  "), 0, v, 2, 7);
  f.TestoAllineato(" Forza Sismica ", d.MassimiCurve.X, v, 1, 7);
}

void ScriviLegendaDXF(Sessione& s, StatoDisegno& d, FileDxf& f, int16_t tipo) {
  const std::vector<RigaDxf> righe = Legenda(s, d, tipo).Righe();
  // The count sets only the height of a row; the loop below runs over the rows actually filled.
  // Taking the larger figure keeps the height right if a type fills more rows than
  // NumeroRigheLegenda says.
  const int n = std::max<int>(NumeroRigheLegenda(s, tipo), static_cast<int>(righe.size()));
  const RiquadroDisegno& a = d.AreaDisegno;
  const float altezza = a.MaxY - a.MinY;
  // Up to ten rows share one height, a tenth of the drawing, so a short legend doesn't get huge
  // marks. With a height of 20, five rows give h = 2 and twenty rows give h = 1.
  const float h = n > 10 ? altezza / static_cast<float>(n) : altezza / 10;
  const float x0 = CSng(1.05 * a.MaxX);
  const float x1 = x0 + 2 * h;
  const float xt = x1 + (x1 - x0) / 3;
  const float cima = CSng(1.05 * a.MaxY);
  f.TestoAllineato(Maiuscolo(NomeTipoDisegno(tipo)), xt, cima + h / 2, 1, Dxf(d, 7));
  for (int r = 0; r < static_cast<int>(righe.size()); ++r) {
    const RigaDxf& riga = righe[static_cast<std::size_t>(r)];
    // Rows are 1.5 h apart and marks h high, which leaves half a mark between them. With h = 2,
    // row 0 spans from cima down to cima - 2 and row 1 starts at cima - 3.
    const float alto = CSng(cima - 1.5 * h * r), basso = alto - h;
    // Mark and text are tested separately, so a hidden row writes nothing while r still moves the
    // next one down.
    if (riga.colore) {
      if (riga.linea)
        Tratto(f, x0, basso + h / 3, x1, basso + h / 3, *riga.colore);
      else
        f.Rettangolo(x0, basso, x1, alto, *riga.colore, true, true, "0", "");
    }
    if (!riga.testo.empty()) f.TestoAllineato(riga.testo, xt, basso + h / 4, 1, Dxf(d, 7));
  }
}

}  // namespace rasolt
