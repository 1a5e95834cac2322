/*
 * Builds the legend of a drawing type as rows indexed from 0. DisegnaLegenda asks NumeroRighe for
 * the row count, resizes the row list to it, resets the rows and lets Compila fill them through a
 * Compilatore. It then measures the texts and sets the window size. The count from NumeroRighe and
 * the indices written in Compila describe the same layout twice, so the two must change together.
 * StatoDisegno carries the previous row count and measured sizes from one call to the next, and
 * these tell which rows were added or dropped.
 */
#include "drawing/legenda.h"

#include <algorithm>

#include "drawing/colori.h"
#include "drawing/stato_disegno.h"
#include "drawing/tipi_disegno.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "model/valori_iniziali.h"
#include "platform/numeri.h"
#include "platform/superficie_registrata.h"
#include "platform/testo.h"

namespace rasolt {

namespace {

constexpr int kPassoRiga = 174;  // twips between rows
// Both margins are in twips. The height counts rows even when they are hidden: 15 rows give 15 *
// 174 + 550 = 3160.
constexpr int kMargineLarghezza = 870;
constexpr int kMargineAltezza = 550;

// The count must exceed the highest index that Compila writes for the same type. A type not listed
// gets 0, matches no branch of Compila and ends with a single blank row.
int NumeroRighe(const ProgettoSessione& s, int16_t t) {
  const Modello& m = s.modello;
  if (t == 1 || t == 39 || Tra(t, 80, 85)) return 15;
  if (t == 3 || t == 11) return 20;
  if (In(t, {4, 7, 8, 12, 15, 16, 20, 21, 22, 24})) return 3;
  if (In(t, {6, 13, 14, 19, 23, 25, 30, 35}) || Tra(t, 50, 54)) return 5;
  if (t == 17 || t == 40) return 9;
  if (t == 18) return 11;
  if (t == 26) return 7;
  if (In(t, {27, 32, 34}) || Tra(t, 45, 49) || Tra(t, 58, 60)) return 6;
  if (In(t, {31, 36}) || Tra(t, 55, 57)) return 10;
  if (In(t, {28, 29, 33, 37})) return 8;
  // A new building has a title, 4 classes and 3 closing rows, 8 in all; an existing one has 13
  // classes and so 17 rows.
  if (t == 38) return m.Edificio.Nuovo ? 8 : 17;
  // Compila walks the same list again, so the model must not change between the two calls. With no
  // material in use the count is 0.
  if (t == 41) return ElencaMaterialiUsati(m).Conteggio();
  if (t == 42 || t == 87) return 5;
  if (t == 43 || t == 44) return m.NumAllineamenti() + 1;
  if (Tra(t, 61, 69)) return 14;
  if (Tra(t, 72, 78)) return 12;
  if (t == 86) return 26;
  return 0;
}

// Full saturation and value, with only the hue varying. Callers pass hues from 0 to 300; going on
// to 360 would bring back the colour of hue 0 and make the two ends of a scale look alike.
int32_t Tinta(double h) {
  int16_t r, g, b;
  ConvertiHsvRgb(static_cast<float>(h), 100, 100, r, g, b);
  return ColoreRGB(r, g, b);
}

// Writes single rows of a model whose rows are already sized and reset to a visible box with a
// visible text. Each method changes only what differs from that state, so a hidden row stays
// hidden if it is coloured afterwards. It holds a reference to the model, which must outlive it.
class Compilatore {
 public:
  Compilatore(ModelloLegenda& l, int32_t sfondo) : l_(l), sfondo_(sfondo) {}

  // at() throws std::out_of_range when a branch of Compila writes past the count given by
  // NumeroRighe, instead of corrupting memory.
  RigaLegenda& R(int i) { return l_.Righe.at(static_cast<std::size_t>(i)); }
  void Colore(int i, int32_t colore, std::string testo) {
    R(i).Colore = colore;
    R(i).Testo = std::move(testo);
  }
  void Palette(int i, int n, std::string testo) { Colore(i, ColorePalette(n), std::move(testo)); }
  void Sfondo(int i, std::string testo) { Colore(i, sfondo_, std::move(testo)); }
  void Barra(int i, int n, std::string testo) {
    Palette(i, n, std::move(testo));
    R(i).Barra = true;
  }
  // A row of text alone.
  void Testo(int i, std::string testo) {
    R(i).Testo = std::move(testo);
    R(i).Campione = false;
  }
  // The text itself stays in the row, so a hidden row still counts when the legend's width is
  // measured.
  void Nascondi(int i) {
    R(i).Campione = false;
    R(i).TestoVisibile = false;
  }
  void SenzaCampione(std::initializer_list<int> righe) {
    for (int i : righe) R(i).Campione = false;
  }

 private:
  ModelloLegenda& l_;
  int32_t sfondo_;
};

// Rows 1..10: the ten classes of the colour scale (ascending hues for the coefficients).
void Scala(Compilatore& c, const StatoDisegno& d, int16_t t, const char* formato, bool testi) {
  const float min = d.ValoreMinimoScala, max = d.ValoreMassimoScala;
  const bool crescente = Tra(t, 61, 69) || t == 86;
  // With a single value there are no classes to divide: row 1 alone gets the hue halfway between 0
  // and 300. Rows 2 to 10 are not touched here, and Compila takes them off.
  if (min == max) {
    c.Colore(1, Tinta(150), testi ? Format(min, formato) : "");
    return;
  }
  // Ten equal classes over nine hue steps, so that the first and last rows fall exactly on the
  // ends of the hue range. With min 0 and max 10, row 3 covers 2 to 3; its hue is 300 - 300 * 2 /
  // 9 = 233.3, or 66.7 when the hues ascend.
  for (int i = 1; i <= 10; ++i) {
    const double h = crescente ? 300.0 * (i - 1) / 9 : 300 - 300.0 * (i - 1) / 9;
    const float da = min + (max - min) * static_cast<float>(i - 1) / 10;
    const float a = min + (max - min) * static_cast<float>(i) / 10;
    c.Colore(i, Tinta(h), testi ? Format(da, formato) + " ÷ " + Format(a, formato) : "");
  }
}

// Fills three rows from `prima` on, which the row count of the calling type has to include.
void RigheSpostamento(Compilatore& c, const RisultatoPiano& r, int prima) {
  c.Testo(prima, "Spost.relativo di piano= " + Format(r.Spostamento1, "0.00") + " mm");
  c.Testo(prima + 1, "Spost.assoluto di piano= " + Format(r.Spostamento2, "0.00") + " mm");
  c.Testo(prima + 2, "Rapporto Spost.max.= H : " + rasolt::Testo(r.RapportoSpostamento));
}

// Takes three rows from `prima` on. The direction label is looked up with -1 when the seismic
// direction is X and with 0 otherwise.
void RighePor(Compilatore& c, const ProgettoSessione& s, const StatoDisegno& d, int prima, int16_t piano) {
  const RisultatoPiano& r = d.RisultatiPiani(piano);
  c.Testo(prima, "PIANO " + rasolt::Testo(piano) + ", DIREZIONE " +
                     d.EtichetteDirezioni(s.Disegno.DirezioneSismicaX ? -1 : 0) + " :");
  c.Testo(prima + 1, "F reattiva = " + rasolt::Testo(r.ForzaReattiva) + " kg");
  c.Testo(prima + 2, "Coeff. Sic. = " + Format(r.CoeffSicurezza, "0.000"));
}

// One branch per drawing type or group of types. `n` is the count from NumeroRighe, to which the
// rows were sized before this call.
void Compila(Compilatore& c, ProgettoSessione& s, StatoDisegno& d, int16_t t, int16_t piano, int n) {
  const Modello& m = s.modello;
  const auto& o = s.Disegno.OpzioniDisegno;
  // True when the scale has collapsed to one value. It is the same test Scala makes, so the rows
  // Scala leaves unfilled are the ones taken off below.
  const bool uguali = d.ValoreMinimoScala == d.ValoreMassimoScala;
  const auto nascondiDa = [&](int da, int a) {
    for (int i = da; i <= a && i < n; ++i) c.Nascondi(i);
  };
  const bool pianoValido = piano >= 0 && piano <= d.RisultatiPiani.Fine();
  // Stands in for the floor's results when `piano` is out of range, so the texts built from `rp`
  // print default values instead of reading outside the array.
  const RisultatoPiano nessuno;
  const RisultatoPiano& rp = pianoValido ? d.RisultatiPiani(piano) : nessuno;

  if (t == 1) {
    const bool senzaMuratura = piano >= 1 && piano <= m.NumPiani() && m.Piani(piano).SenzaMuratura;
    c.Testo(0, " Tensioni in kg/cm² ");
    Scala(c, d, t, "0.00", true);
    c.Testo(11, (senzaMuratura ? "s,media = " : "s,media mur.= ") + Format(rp.Valore0, "0.00"));
    c.Palette(12, 9, "C.a./Acciaio");
    c.Palette(13, 8, "s,c > s,amm = s,K/" + Format(s.ParametriCalcolo(kParametroDivisoreTensione), "0.00"));
    c.Sfondo(14, "Non Reagente");
    if (!o(49)) c.Nascondi(12);
    if (senzaMuratura) c.Nascondi(13);
    // On a single value the mean in row 11 and the "C.a./Acciaio" row go as well as the unused
    // classes; rows 13 and 14 are left as they are.
    if (uguali) nascondiDa(2, 12);
  } else if (t == 3 || t == 11) {
    c.Testo(0, " Tensioni in kg/cm² ");
    Scala(c, d, t, "0.00", true);
    // The mean comes from index 0 whatever floor is being shown, so `rp` is not used here.
    c.Testo(11, "s,media = " + Format(d.RisultatiPiani(0).Valore0, "0.00"));
    c.Nascondi(12);
    // The limit is the bearing parameter over 2.4 for type 11 on an existing building and over 3
    // otherwise. A parameter of 6 gives 2.50 in the first case and 2.00 in the second.
    if (t == 11 && !m.Edificio.Nuovo)
      c.Palette(13, 8, "s,t > q,lim/2.4 = " + Format(s.ParametriCalcolo(kParametroCapacitaPortante) / 2.4, "0.00"));
    else
      c.Palette(13, 8, "s,t > q,lim/3 = " + Format(s.ParametriCalcolo(kParametroCapacitaPortante) / 3.0f, "0.00"));
    c.Colore(14, 0xC0FFFF, "Palo");
    c.Nascondi(15);
    c.Testo(16, "NOCCIOLO D'INERZIA - Risultante:");
    c.Palette(17, 10, "interna (terreno tutto compresso)");
    c.Palette(18, 14, "sul bordo (annullamento tensione)");
    c.Palette(19, 12, "esterna (parzializzazione)");
    c.SenzaCampione({0, 11, 12, 15, 16});
    if (uguali) nascondiDa(2, 12);
  } else if (Tra(t, 61, 69)) {
    c.Testo(0, " Coefficienti Sismici C");
    Scala(c, d, t, "0.000", true);
    c.Nascondi(11);
    c.Palette(12, 8, "C,max < " + Format(s.CoefficienteCCalc, "0.000"));
    c.Sfondo(13, "Non Reagente");
    // The range reaches row 12, so the "C,max" row disappears too when all coefficients are equal.
    if (uguali) nascondiDa(2, 12);
  } else if (Tra(t, 72, 78)) {
    c.Testo(0, " Rigidezze in kg/cm ");
    Scala(c, d, t, "0", true);
    c.Sfondo(11, "Non valutata");
    if (uguali) nascondiDa(2, 10);
  } else if (Tra(t, 80, 85)) {
    c.Testo(0, " Spostamenti assoluti in mm ");
    Scala(c, d, t, "0.00", true);
    RigheSpostamento(c, rp, 11);
    c.Sfondo(14, "Non Valutato");
    if (uguali) nascondiDa(2, 10);
  } else if (t == 86) {
    c.Testo(0, " Interventi Consecutivi");
    // The classes get their colours without texts, since only the two ends are labelled; those
    // labels must be written after this call, which blanks the text of the rows it colours.
    Scala(c, d, t, "0", false);
    c.R(1).Testo = " A partire da 1...";
    c.R(10).Testo = " ...fino a " + rasolt::Testo(s.NumInterventiScelti);
    c.Sfondo(11, "Intervento non previsto");
    // An index outside the vector reads as 0, so the legend can be built while the coefficients
    // have not been filled.
    const auto coeff = [&](const Vettore0<float>& v, int i) {
      return i >= 0 && i <= v.Fine() ? v(i) : 0.0f;
    };
    // Index 0 holds the values before any intervention and this index those after the last one
    // chosen. With none chosen, the initial and final rows read the same element.
    const int fine = s.NumInterventiScelti;
    c.Testo(12, "C,1: Azioni Complanari; C,2: Azioni Ortogonali");
    c.Testo(13, "Valori iniziali: C,1=" + Format(coeff(s.CoeffC1Interventi, 0), "0.000") + " - C,2=" +
                    Format(coeff(s.CoeffC2Interventi, 0), "0.000"));
    c.Testo(14, "Valori finali: C,1=" + Format(coeff(s.CoeffC1Interventi, fine), "0.000") + " - C,2=" +
                    Format(coeff(s.CoeffC2Interventi, fine), "0.000"));
    c.Testo(15, "- Significato dei simboli:");
    static const char* const kSimboli[10] = {
        "  S = Incremento di Spessore",     "  T = Incremento di Tau,k",        "  i = Iniezioni Cementizie",
        "  A = Intonaco Armato",            "  D = Incremento di Duttilità",    "  O = Precompressione Orizzontale",
        "  V = Precompressione Verticale",  "  X = Incremento x (qh^2/x)",      "  H = Variazione H,calc",
        "  R = Rinforzi in acciaio o FRP"};
    for (int i = 0; i < 10; ++i) c.Testo(16 + i, kSimboli[i]);
    // Only the swatches go here, not the texts, because row 10 carries the "...fino a" label,
    // which must stay readable even when the scale has one value.
    if (uguali)
      for (int i = 2; i <= 10; ++i) c.R(i).Campione = false;
  } else if (t == 4 || t == 12) {
    c.Sfondo(0, "Non analizzato");
    c.Palette(1, 10, "Verificato: M,Stab >= M,Rib");
    c.Palette(2, 12, "Non Verificato: M,Stab < M,Rib");
  } else if (In(t, {6, 13, 14})) {
    c.Sfondo(0, t == 6 ? "Non Reagente" : "Non Reagente o Non Analizzata");
    c.Palette(1, 10, "Verificata");
    c.Palette(2, 12, "Non Verificata in S (Sommita')");
    c.Palette(3, 9, "Non Verificata in M (Mezzeria)");
    c.Palette(4, 13, "Non Verificata in B (Base)");
  } else if (In(t, {7, 8, 15, 16, 20, 21, 22, 24})) {
    c.Sfondo(0, "Non Reagente");
    c.Palette(1, 10, "Verificata");
    c.Palette(2, 12, "Non Verificata");
  } else if (t == 17) {
    c.Sfondo(0, "Non Reagente");
    c.Palette(1, 11, "Elastico");
    c.Palette(2, 10, "Oltre Elastico");
    c.Palette(3, 14, "Oltre Fessurazione");
    c.Palette(4, 12, "Al Collasso");
    c.Palette(5, 13, "Collassata");
    // The five states and the background row take 0 to 5, so these three rows complete the nine of
    // the type.
    RighePor(c, s, d, 6, piano);
  } else if (t == 18) {
    c.Sfondo(0, "Non Reagente");
    c.Palette(1, 11, "Integra");
    c.Palette(2, 10, "Lesioni a Taglio");
    c.Palette(3, 14, "Lesioni a Flessione");
    c.Palette(4, 3, "Lesioni a Flessione e a Taglio");
    c.Palette(5, 12, "Collasso a Taglio");
    c.Palette(6, 13, "Collasso a Flessione");
    c.Palette(7, 9, "Collasso a Taglio con Lesioni a Flessione");
    RighePor(c, s, d, 8, piano);
  } else if (t == 19 || t == 23) {
    c.Sfondo(0, "Non Reagente");
    c.Palette(1, 10, "Verificata");
    c.Palette(2, 12, "Verificata solo a Compressione");
    c.Palette(3, 9, "Verificata solo a Trazione");
    c.Palette(4, 13, "Non Verificata a Traz. e Compr.");
  } else if (t == 25) {
    c.Sfondo(0, "Non Reagente");
    c.Palette(1, 10, "Verificata");
    c.Palette(2, 11, " zona non reagente per Verificata (2D)");
    c.Palette(3, 9, "Non Verificata");
    c.Palette(4, 14, " zona non reagente per Non Verificata (2D)");
  } else if (t == 26) {
    c.Sfondo(0, "Non Reagente");
    c.Palette(1, 10, "Verificata");
    c.Palette(2, 11, " zona non reagente per Verificata (2D)");
    c.Palette(3, 9, "Acciaio Non Verificato");
    c.Palette(4, 12, m.Edificio.MuraturaOrdinaria || m.Edificio.PannelliPortanti ? "Calcestruzzo Non Verificato"
                                                                                 : "Muratura Non Verificata");
    c.Palette(5, 13, "Entrambi Non Verificati");
    c.Palette(6, 14, " zona non reagente per Non Verificata (2D)");
  } else if (In(t, {27, 32}) || Tra(t, 45, 49)) {
    c.Palette(0, 10, "Piano Verificato");
    c.Palette(1, 12, "Piano Non Verificato");
    c.Palette(2, 9, "Piano in C.a./Acciaio");
    c.Nascondi(3);
    c.Barra(4, 13, t == 48 ? "Forze del Vento" : "Forze Sismiche");
    c.Barra(5, 9, "Forze Reattive");
  } else if (In(t, {28, 33, 37})) {
    c.Testo(0, "Metodo POR:");
    c.Barra(1, 10, "Fase Elastica");
    c.Barra(2, 12, "Fase Plastica");
    c.Barra(3, 13, "Fase di Collasso");
    c.Nascondi(4);
    c.Testo(5, "Metodo PORFLEX:");
    c.Barra(6, 11, "Fasi Elastica-Plastica");
    c.Barra(7, 9, "Fase di Collasso");
  } else if (t == 29) {
    c.Palette(0, 10, "Stato Limite Elastico");
    c.Palette(1, 14, "Stato Limite di Fessurazione");
    c.Palette(2, 12, "Stato Limite Ultimo");
    c.Nascondi(3);
    c.Barra(4, 9, "Limite di Verifica");
    c.Testo(5, "Direzione più sfavorevole:");
    c.Barra(6, 2, "Verifica Soddisfatta");
    c.Barra(7, 4, "Verifica Non Soddisfatta");
  } else if (t == 34 || Tra(t, 58, 60)) {
    c.Palette(0, 12, "Stato Limite Ultimo");
    c.Nascondi(1);
    c.Barra(2, 9, "Limite di Verifica");
    c.Testo(3, "Direzione più sfavorevole:");
    c.Barra(4, 2, "Verifica Soddisfatta");
    c.Barra(5, 4, "Verifica Non Soddisfatta");
  } else if (In(t, {30, 35}) || Tra(t, 50, 54)) {
    c.Palette(0, 7, "Geometria di riferimento");
    // Option 57 switches the deformed shape between palette entries 15 and 0.
    c.Palette(1, o(57) ? 15 : 0, "Posizione deformata");
    RigheSpostamento(c, rp, 2);
  } else if (In(t, {31, 36}) || Tra(t, 55, 57)) {
    c.Sfondo(0, "Non Reagente");
    c.Testo(1, "PARETI:");
    c.Palette(2, 10, "Non Collassata");
    c.Palette(3, 9, "Collasso a Taglio");
    c.Palette(4, 12, "Collasso a Flessione");
    c.Palette(5, 13, "Collasso per Azioni Ortogonali");
    c.Testo(6, "LESIONI:");
    c.Barra(7, 9, "A Taglio");
    c.Barra(8, 12, "A Flessione");
    c.Barra(9, 13, "Per Azioni Ortogonali");
  } else if (t == 38) {
    const bool nuovo = m.Edificio.Nuovo;
    // The last class is open at the top, so the closed ones number one less: 3 of width 1 up to
    // 3.0 for a new building, 12 of width 2 up to 24.0 for an existing one. These bounds are
    // fixed; the scale's minimum and maximum are only printed below.
    const int classi = nuovo ? 4 : 13;
    c.Testo(0, nuovo ? " Resistenza a Taglio f,vko (kg/cmq)" : " Resistenza a Taglio Tau,k (t/mq)");
    for (int i = 1; i <= classi; ++i) {
      // Dividing by classi - 1 puts the last class at hue 300. Four classes get 0, 100, 200 and
      // 300; thirteen go up by 25.
      const double h = 300.0 * (i - 1) / (classi - 1);
      const int passo = nuovo ? 1 : 2;
      const std::string testo = i < classi ? Format(passo * (i - 1), "0.0") + " ÷ " + Format(passo * i, "0.0")
                                           : (nuovo ? " > 3.0" : " > 24.0");
      c.Colore(i, Tinta(h), testo);
    }
    c.Sfondo(classi + 1, "Strutture Non in Muratura");
    c.Testo(classi + 2, "Resistenza min. = " + Format(d.ValoreMinimoScala, "0.0"));
    c.Testo(classi + 3, "Resistenza max. = " + Format(d.ValoreMassimoScala, "0.0"));
  } else if (t == 39) {
    c.Testo(0, " Snellezza: Rapporto H / L");
    // Ten classes of width 0.5 and an open one, with hues going down by 30. Row 3 reads "1.00 ÷
    // 1.50" and has hue 240.
    for (int i = 1; i <= 11; ++i) {
      const double h = 300 - 300.0 * (i - 1) / 10;
      c.Colore(i, Tinta(h), i <= 10 ? Format((i - 1) / 2.0, "0.00") + " ÷ " + Format(i / 2.0, "0.00") : " > 5.00");
    }
    c.Sfondo(12, "Strutture Non in Muratura");
    c.Testo(13, "Snellezza min. = " + Format(d.ValoreMinimoScala, "0.00"));
    c.Testo(14, "Snellezza max. = " + Format(d.ValoreMassimoScala, "0.00"));
  } else if (t == 40) {
    static const std::pair<int, const char*> kRighe[9] = {
        {15, "Fondazioni"}, {14, "Pareti in Muratura Ordinaria"}, {12, "Strisce"},
        {4, "Sottofinestra"}, {2, "Pareti in Cemento Armato"}, {10, "Pilastri in Cemento Armato"},
        {9, "Pilastri in Acciaio"}, {11, "Travi"}, {13, "Pareti in Muratura Armata"}};
    for (int i = 0; i < 9; ++i) c.Palette(i, kRighe[i].first, kRighe[i].second);
  } else if (t == 41) {
    // The list counts from 1 and the legend rows from 0, hence the i - 1 below. An entry of 0
    // means no material assigned and must not be used as an index into Materiali.
    const Vettore<int16_t> usati = ElencaMaterialiUsati(m);
    for (int i = 1; i <= usati.Conteggio(); ++i) {
      const int16_t riga = usati(i);
      if (riga == 0)
        c.Palette(i - 1, 15, "Non definito");
      else
        c.Colore(i - 1, m.Materiali(riga).Colore, m.Materiali(riga).Descrizione);
    }
  } else if (t == 42) {
    c.Palette(0, 9, "Calcestruzzo");
    c.Palette(1, 12, "Mattoni pieni");
    c.Palette(2, 10, "Pietrame");
    c.Palette(3, 14, "Altro materiale");
    c.Palette(4, 15, "Non definito");
  } else if (t == 43 || t == 44) {
    const int k = m.NumAllineamenti();
    for (int i = 1; i <= k; ++i) {
      // A single alignment takes the middle hue, as k - 1 would be a zero divisor. Four alignments
      // get 300, 200, 100 and 0.
      const double h = k == 1 ? 150.0 : 300 - 300.0 * (i - 1) / (k - 1);
      c.Colore(i - 1, Tinta(h), m.Allineamenti(i).Nome);
    }
    // Row k follows the last alignment, which is why the count is k + 1; with no alignments it is
    // the only row.
    c.Palette(k, 15, "Non definito");
  } else if (t == 87) {
    c.Palette(0, 15, "Pareti sovrastanti");
    c.Palette(1, 10, "Fondazioni superficiali");
    c.Palette(2, 14, "Fondazioni su pali");
    c.Palette(3, 2, "Pali");
    c.Palette(4, 7, "Cordoli di fondazione");
  }
  // The swatches the scale types leave out.
  if (t == 1 || Tra(t, 61, 69)) c.SenzaCampione({0, 11});
  if (Tra(t, 72, 78)) c.SenzaCampione({0});
  if (Tra(t, 80, 85)) c.SenzaCampione({0, 11, 12, 13});
  if (t == 86)
    for (int i = 12; i < n; ++i) c.R(i).Campione = false;
}

}  // namespace

int LarghezzaTestoLegenda(const std::string& testo) {
  const Carattere carattere;  // "Small Fonts" 6
  // An inch has 1440 twips, so at 96 dots each dot is 15 of them. Adding 0.5 before the cast
  // rounds to the nearest twip instead of cutting off.
  return static_cast<int>(SuperficieRegistrata::MisuraFissa(testo, carattere).larghezza * 15 + 0.5);
}

void DisegnaLegenda(Sessione& s, StatoDisegno& d, int16_t tipo) {
  ModelloLegenda& l = d.Legenda;
  // LegendaDisegnata holds the rows left by the previous call. A closed legend, or one whose last
  // type had no rows, starts again from one loaded row, with the remembered sizes cleared so that
  // the window is measured afresh.
  if (!d.LegendaAperta || d.LegendaDisegnata == 0) {
    d.LegendaDisegnata = 1;
    d.UltimaLarghezzaLegenda = 0;
    d.UltimaAltezzaLegenda = 0;
    l.Righe.resize(1);
  }
  const bool tre = d.FinestraGraficaAttiva == kFinestra3D;
  l.Titolo = std::string(NomeTipoDisegno(tipo)) + " [" + (tre ? "3D" : "2D") + "]";
  const int n = NumeroRighe(s, tipo);
  const int caricate = d.LegendaDisegnata;
  // The ranges compare the old count with the new, so they must be taken before LegendaDisegnata
  // is updated. Going from 5 rows to 15 loads 5 to 14 and unloads none; going from 15 to 3 loads
  // none and unloads 3 to 14. Row 0 is never unloaded.
  l.Caricate = {caricate, n - 1};
  l.Scaricate = {std::max(n, 1), caricate - 1};
  l.Righe.resize(static_cast<std::size_t>(std::max(n, 1)));
  const SuperficieDisegno* p = d.Superficie();
  // The rows for what is not analysed or not reacting take the drawing's own background, or
  // palette entry 15 when there is no surface.
  const int32_t sfondo = p ? p->BackColor : ColorePalette(15);
  // Resizing keeps the surviving rows as the previous type left them. Without this reset their
  // bars, hidden texts and colours would show through in the new legend.
  for (RigaLegenda& r : l.Righe) r = RigaLegenda{sfondo, true, false, "", true};
  Compilatore c(l, sfondo);
  Compila(c, s, d, tipo, tre ? s.PianoGrafica3D : s.PianoGrafica2D, n);

  int larghezza = 0;
  for (int i = 0; i < n; ++i)
    larghezza = std::max(larghezza, LarghezzaTestoLegenda(l.Righe[static_cast<std::size_t>(i)].Testo));
  // The size is written only when the measured width differs from the last one, so a legend of
  // equal width leaves Larghezza as it stands. The comparison uses the width without its margin.
  if (larghezza != d.UltimaLarghezzaLegenda) {
    l.Larghezza = larghezza + kMargineLarghezza;
    d.UltimaLarghezzaLegenda = larghezza;
  }
  const int altezza = n * kPassoRiga + kMargineAltezza;
  if (altezza != d.UltimaAltezzaLegenda) {
    l.Altezza = altezza;
    d.UltimaAltezzaLegenda = altezza;
  }
  d.LegendaDisegnata = static_cast<int16_t>(n);
}

}  // namespace rasolt
