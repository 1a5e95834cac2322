// The labels and marks of the plan: each element's information text built from its data or
// results by the drawing type and options, printed beside its centre with an optional cross; the
// vertex numbers of the element being edited, the vertex marks, and the bar groups at the ends of
// the reinforced walls.
#include <cmath>
#include <string>

#include "drawing/pianta.h"
#include "drawing/primitive.h"
#include "drawing/tipi_disegno.h"
#include "drawing/vista.h"
#include "model/geometria.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "model/valori.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {

namespace {

bool NonPortante(int16_t codice) {
  return codice == TipoStriscia || codice == TipoTrave || codice == TipoSottofinestra;
}

// Appends the items of one element to TestoInformazioni, as the plan labels it or, with
// `vista3D`, as the 3D view does (other option boxes for the data, a few items more or less).
class Informazioni {
 public:
  // `dxf`: the few items the DXF labels of the plan write otherwise than the screen.
  Informazioni(Sessione& s, StatoDisegno& d, bool vista3D = false, bool dxf = false)
      : s_(s), d_(d), vista3D_(vista3D), dxf_(dxf) {}

  bool Opzione(int k) const { return s_.Disegno.OpzioniDisegno(k); }
  void Voce(std::string_view testo) { AccodaInfoElemento(d_, testo); }
  void Valore(std::string etichetta, double valore, std::string_view formato) {
    AccodaValoreEtichetta(s_, d_, etichetta, valore, formato);
  }
  // "[x]" beside a value, with option 43 and a positive x.
  void Parentesi(double x) {
    if (Opzione(43) && x > 0) Voce("[" + Format(x, "0.00") + "]");
  }
  // Only the option decides; a zero value is still passed on, unlike in Parentesi.
  void Se(int k, std::string etichetta, double valore, std::string_view formato) {
    if (Opzione(k)) Valore(std::move(etichetta), valore, formato);
  }

  // Appends the items of one wall in a fixed order. The first branch that matches the type wins,
  // so the order of the branches matters: type 7 in the 3D view is taken by the 3D block before
  // the plan's block for 7 can see it. A type with no branch adds nothing.
  void Parete(int w, int16_t tipo) {
    const rasolt::Parete& p = s_.modello.Pareti(w);
    const DisegnoParete& r = d_.DisegnoPareti(w);
    const int16_t codice = p.CodiceTipologia;
    // The branches that test this add nothing while the state is below 2. The data drawings and
    // types 1, 17, 18, 24, 76, 77, 83, 84 and 86 do not look at it.
    const bool risultato = r.StatoVerifica >= 2;
    const bool muratura = codice == TipoMaschio || codice == TipoMuraturaArmata;
    if (In(tipo, {38, 39, 40, 41, 43})) {
      if (Opzione(OpzioneTipologie()) && !p.Tipologia.empty()) Voce(Rifila(p.Tipologia));
      if (Opzione(OpzioneSigle()) && !p.Sigla.empty()) Voce(p.Sigla);
      if (Opzione(OpzioneAllineamenti()) && !p.Allineamento.empty()) Voce(p.Allineamento);
      if (Opzione(OpzioneSetti()) && !p.Setto.empty()) Voce(p.Setto);
      // The two views treat zero differently: the plan prints 0.00 and skips values of -1 or less,
      // the 3D view skips exactly zero.
      if (Opzione(vista3D_ ? 53 : 51) && (vista3D_ ? r.Snellezza != 0 : r.Snellezza > -1))
        Voce(Format(r.Snellezza, "0.00"));
    } else if (tipo == 1) {
      if (Opzione(42) && (Tra(codice, TipoMaschio, TipoPilastroAcciaio) || codice == TipoMuraturaArmata))
        Valore("s", r.Valore, "0.00");
      // The reference stress: the strength over parameter 1, a tenth of it when existing.
      if (muratura && Opzione(43) && (vista3D_ || dxf_ || r.Valore > 0)) {
        float f = QuozienteSingoli(p.ResistenzaCompressione, s_.ParametriCalcolo(kParametroDivisoreTensione));
        // With a strength of 50 and a divisor of 5 a new building shows 10 and an existing one 1.
        if (!s_.modello.Edificio.Nuovo) f = QuozienteSingoli(f, 10);
        Voce("[" + Format(f, "0.00") + "]");
      }
      Se(35, "N", r.SforzoNormale, "0");
      Se(36, "S", r.Taglio, "0");
      Se(39, "Vn", r.ForzaNormaleLineare, "0");
      if (Opzione(40)) {
        Valore("Vp", r.TaglioComplanare, "0");
        // The DXF text writes "gr." in place of the degree sign and gives the angle whatever the
        // force. The plan on screen omits it when the force is below 1, and the 3D view always
        // shows it.
        if (dxf_)
          Voce("[" + Format(r.Angolo, "0") + "gr.]");
        else if (vista3D_ || r.TaglioComplanare >= 1)
          Voce("[" + Format(r.Angolo, "0") + "°]");
      }
      Se(41, "MVp", r.MomentoComplanare, "0");
    } else if (tipo == 4 || tipo == 12) {
      if (!risultato) return;
      if (Opzione(OpzioneSetti())) Voce(p.Setto);
      Se(35, "Stab.", r.Valore1, dxf_ ? "0.00" : "0");
      Se(36, "Rib.", r.Valore2, dxf_ ? "0.00" : "0");
      Se(37, "C.Sic.", r.CoeffSicurezza, "0.000");
    } else if (tipo == 6 || tipo == 13 || tipo == 14) {
      if (!risultato) return;
      if (Opzione(35)) {
        Valore("Ns", r.SforzoNormale, "0");
        Valore("Nm", r.SforzoNormaleMezzeria, "0");
        Valore("Nb", r.SforzoNormaleBase, "0");
      }
      if (Opzione(37)) {
        Valore("Ms", r.Momento, "0");
        Valore("Mm", r.MomentoMezzeria, "0");
        Valore("Mb", r.MomentoBase, "0");
      }
      // Leaving here keeps the forces and moments already appended; only the stresses are dropped.
      if (!Opzione(42)) return;
      // Type 14 tags its compressive stresses "sc" and goes on to the tensile ones; 6 and 13 stop
      // after the bracketed value.
      const bool circolare = tipo == 14;
      Valore(circolare ? "sc,s" : "s,s", r.Valore1, "0.00");
      Valore(circolare ? "sc,m" : "s,m", r.TensioneMezzeria, "0.00");
      Valore(circolare ? "sc,b" : "s,b", r.TensioneBase, "0.00");
      Parentesi(r.Valore2);
      if (!circolare) return;
      // Tension is stored as a negative number, so zero or a positive value means there is nothing
      // to show at that section.
      if (r.TensioneTrazione < 0) Valore("st,s", r.TensioneTrazione, "0.00");
      if (r.TensioneTrazioneMezzeria < 0) Valore("st,m", r.TensioneTrazioneMezzeria, "0.00");
      // The 3D view has no tensile item at the base.
      const bool base = !vista3D_ && r.TensioneTrazioneBase < 0;
      if (base) Valore("st,b", r.TensioneTrazioneBase, "0.00");
      // One bracketed value serves all the tensile items and follows the last of them. It appears
      // only if at least one was printed.
      if (r.TensioneTrazione < 0 || r.TensioneTrazioneMezzeria < 0 || base) Parentesi(r.Valore116);
    } else if (vista3D_ && In(tipo, {7, 16, 19, 21, 23})) {
      // In the 3D view these five types share one short form. The bracketed value depends on
      // option 43 alone, so it appears even when it is zero or the stress itself is switched off;
      // the plan needs option 42 too and a positive value.
      if (!risultato) return;
      Se(35, "N", r.SforzoNormale, "0");
      Se(37, "M", r.Momento, "0");
      Se(42, "s", r.Valore1, "0.00");
      if (Opzione(43)) Voce("[" + Format(r.Valore2, "0.00") + "]");
    } else if (tipo == 7 || tipo == 16 || tipo == 21) {
      if (!risultato) return;
      Se(35, "N", r.SforzoNormale, "0");
      Se(37, "M", r.Momento, "0");
      if (Opzione(42)) {
        Valore("s", r.Valore1, "0.00");
        Parentesi(r.Valore2);
      }
    } else if (tipo == 19 || tipo == 23) {
      if (!risultato) return;
      Se(35, "N", r.SforzoNormale, "0");
      Se(37, "M", r.Momento, "0");
      if (Opzione(42)) {
        Valore("sc", r.Valore1, "0.00");
        Parentesi(r.Valore2);
        // The second bracketed value belongs to the tensile stress, so it is added only together
        // with it.
        if (r.TensioneTrazione < 0) {
          Valore("st", r.TensioneTrazione, "0.00");
          Parentesi(r.Valore116);
        }
      }
    } else if (In(tipo, {8, 15, 20, 22, 72, 73, 80, 81, 82})) {
      if (!risultato) return;
      Se(35, "N", r.SforzoNormale, "0");
      Se(36, "T", r.Taglio, "0");
      // Types 22 and 82 have no moment item, and 8 and 72 below have no displacement item;
      // otherwise the nine types share this block.
      if (tipo != 22 && tipo != 82) Se(37, "M", r.Momento, "0");
      Se(38, "K", r.Rigidezza, "0");
      if (tipo != 8 && tipo != 72) Se(54, "Sp", r.Spostamento2, "0.00");
      if (Opzione(42)) {
        Valore("t", r.Valore1, "0.00");
        Parentesi(r.Valore2);
      }
    } else if (In(tipo, {17, 18, 76, 77, 83, 84})) {
      // No test on the check's state here: the values are printed as they stand.
      Se(35, "N", r.SforzoNormale, "0");
      Se(36, "F", r.Taglio, "0");
      Se(37, "M", r.Momento, "0");
      Se(38, "K", r.Rigidezza, "0");
      Se(54, "Sp", r.Spostamento2, "0.00");
    } else if (tipo == 24) {
      Se(36, "Tu", r.Taglio, "0");
      Se(38, "K", r.Rigidezza, "0");
    } else if (tipo == 25 || tipo == 78 || tipo == 85) {
      if (!risultato) return;
      Se(35, "N", r.SforzoNormale, "0");
      Se(36, "F", r.Taglio, "0");
      Se(37, "M", r.Momento, "0");
      Se(38, "K", r.Rigidezza, "0");
      Se(54, "Sp", r.Spostamento2, "0.00");
      // On the plan these items are limited to rectangular walls; the 3D view shows them for other
      // shapes too.
      if (Opzione(42) && (vista3D_ || p.Rettangolare)) {
        // The meaning of a result field depends on the drawing type: the one printed here as
        // "A.Reag." is printed as the tensile stress "st" by types 19 and 23.
        Voce("A.Reag.=" + Format(r.TensioneTrazione, "0"));
        Valore("s,med", r.TensioneMezzeria, "0.0");
        Valore("t", r.Valore1, "0.00");
        Parentesi(r.Valore2);
      }
    } else if (tipo == 26) {
      if (!risultato) return;
      Se(35, "N", r.SforzoNormale, "0");
      Se(36, "F", r.Taglio, "0");
      Se(37, "M", r.Momento, "0");
      if (Opzione(42) && (vista3D_ || p.Rettangolare)) {
        // The "s,c" tag is used only on the plan of a building with load-bearing panels; the 3D
        // view writes "s,m" in both cases.
        Valore(!vista3D_ && s_.modello.Edificio.PannelliPortanti ? "s,c" : "s,m", r.Valore1, "0.0");
        Valore("s,f", r.TensioneMezzeria, "0");
        // Written out instead of calling Parentesi because the format differs: one decimal and a
        // fixed second number.
        if (Opzione(43) && r.Valore2 > 0) Voce("[" + Format(r.Valore2, "0.0") + "-2600]");
        Voce("x=" + Format(r.Valore120, "0"));
      }
    } else if (tipo == 86) {
      // The 3D view gets no items for type 86 from here, and on the plan a wall without
      // interventions stays blank.
      if (vista3D_ || r.NumInterventi < 1) return;
      Voce(" [" + Testo(r.NumInterventi) + "-" + r.Interventi + "]");
      if (Opzione(47))
        Voce(" C,1=" + Format(r.Valore148, "0.000") + "-C,2=" + Format(r.Valore152, "0.000"));
    } else if (Tra(tipo, 61, 69)) {
      // A value of 99999 or more is treated as having nothing to print.
      if (risultato && Opzione(47) && r.Valore124 < 99999) Voce((dxf_ ? "C=" : " C = ") + Format(r.Valore124, "0.000"));
    }
  }

  // Appends the items of one foundation: names for the data drawings, results for types 3 and 11,
  // nothing for other types.
  void Fondazione(int i, int16_t tipo) {
    const rasolt::Fondazione& f = s_.modello.Fondazioni(i);
    const DisegnoFondazione& r = d_.DisegnoFondazioni(i);
    if (tipo == 42 || tipo == 44 || tipo == 87) {
      if (Opzione(OpzioneTipologie()) && !f.Tipologia.empty()) Voce(Rifila(f.Tipologia));
      if (Opzione(OpzioneSigle()) && !f.Sigla.empty()) Voce(f.Sigla);
      if (Opzione(OpzioneAllineamenti()) && !f.Allineamento.empty()) Voce(f.Allineamento);
      // The floor is added on the plan only; the 3D view has no such item.
      if (!vista3D_ && Opzione(6)) Voce("(p." + Testo(f.Piano) + ")");
    } else if (tipo == 3 || tipo == 11) {
      if (f.CodiceTipologia == FondazionePalo) return;
      // The normal force appears here only while option 42 is off. With it on, the code below
      // chooses the items by the kind of foundation.
      if (tipo == 3 && Opzione(35) && !Opzione(42)) Valore("N", r.SforzoNormale, "0");
      if (!Opzione(42)) return;
      if (f.CodiceTipologia == FondazioneSuPali) {
        Valore("N", r.SforzoNormaleSismico, "0");
        if (tipo == 11 && Opzione(36)) Valore("T", r.Taglio, "0");
      } else {
        // The empty tag leaves the stress without a name; the drawing type picks the static or the
        // seismic value.
        Valore("", tipo == 3 ? r.ValoreStatico : r.ValoreSismico, "0.00");
      }
    }
  }

 private:
  // The label boxes of the data drawings: the plan's, or the 3D view's.
  int OpzioneTipologie() const { return vista3D_ ? 52 : 50; }
  int OpzioneSigle() const { return vista3D_ ? 16 : 2; }
  int OpzioneAllineamenti() const { return vista3D_ ? 17 : 3; }
  int OpzioneSetti() const { return vista3D_ ? 18 : 4; }

  // References, not copies: an object of this class must not outlive the session and drawing state
  // it was given. The callers below create it on the stack for a single element.
  Sessione& s_;
  StatoDisegno& d_;
  bool vista3D_;
  bool dxf_;
};

// The element's vertices: its own polygon with real sections, else its rectangle's corners.
template <class E>
std::vector<Punto> Vertici(const StatoDisegno& d, const E& e) {
  // The rectangle comes from the two sides, the centre and the rotation, with the angle converted
  // from degrees.
  if (!d.SezioniReali) return RettangoloElemento(e.Lx, e.Ly, e.Xg, e.Yg, ConvertiInRadianti(e.Angolo));
  std::vector<Punto> v;
  // Vertex numbers start at 1 in the model, while the returned vector starts at 0.
  for (int j = 1; j <= e.NumVertici; ++j) v.push_back(e.Vertici(j));
  return v;
}

// Labels one wall or foundation on the plan: text first, then vertex numbers or the label, then
// vertex marks, and last the entry in EtichettePianta. `indice` is the global index, `numero` the
// number to print.
template <class E>
void EtichettaElemento(Sessione& s, StatoDisegno& d, PostiEtichette& posti, const E& e, int indice, int numero,
                       bool modificato, bool diParete) {
  const auto& o = s.Disegno.OpzioniDisegno;
  const int16_t tipo = s.Disegno.TipoDisegno2D;
  // Leaves before anything is recorded, so a hidden element takes no place in the stacking and has
  // no entry in EtichettePianta.
  if (!e.Disegnato || e.Lx == 0 || e.Ly == 0) return;
  const Punto centro{e.Xg, e.Yg};
  const bool espertoSenza = tipo == 86 && diParete && d.DisegnoPareti(indice).NumInterventi < 1;
  // Fills d.TestoInformazioni, which the rest of the function reads, so nothing in between may
  // overwrite it.
  InformazioniElemento(s, d, indice, numero, diParete);

  // While the vertex window is open on real sections, the ordinary labels are suppressed and only
  // the element being edited gets its vertices numbered from 1.
  const bool finestraVertici = d.VerticiAperta && d.SezioniReali;
  if (finestraVertici && modificato) {
    const std::vector<Punto> vertici = Vertici(d, e);
    for (std::size_t j = 0; j < vertici.size(); ++j)
      DisegnaPunto(d, vertici[j], false, " " + Testo(static_cast<int>(j + 1)) + " ", -1, 3);
  }
  // For type 86 only walls with at least one intervention are labelled, never foundations.
  const bool etichetta = !finestraVertici && (tipo != 86 || (diParete && !espertoSenza));
  if (etichetta) {
    // A label below the earlier ones that share its centre, by whole lines.
    SuperficieDisegno* p = d.Superficie();
    // An empty text takes no place, so it does not push later labels down.
    const int prima = d.TestoInformazioni.empty() ? 0 : posti.Prendi(centro);
    // Converts whole text lines into model units: two earlier labels, a text height of 12 and a
    // scale of 50 lower this one by 2 * 12 / 50 = 0.48. The absolute value keeps the shift
    // downwards even if the surface reports a negative height.
    const float abbassa = prima > 0 && p && d.ScalaCorrente > 0
                              ? CSng(prima * std::abs(p->TextHeight(d.TestoInformazioni)) / d.ScalaCorrente)
                              : 0.0f;
    if (tipo == 86) {
      // A lowered label is drawn in two steps, so that the cross stays on the true centre and only
      // the text moves down.
      DisegnaCroce(d, centro, o(1), abbassa > 0 ? "" : d.TestoInformazioni, -1, 1);
      if (abbassa > 0) DisegnaCroce(d, {centro.X, centro.Y - abbassa}, false, d.TestoInformazioni, -1, 1);
    } else {
      DisegnaCroce(d, centro, o(1), "", -1, 1);
      // Print writes at the current point, so the point must be set after the cross is drawn and
      // right before printing.
      SpostaPuntoCorrente(d, centro.X + d.DimensioneMarcatoreRidotta,
                          centro.Y - d.DimensioneMarcatoreRidotta - abbassa);
      if (p) p->Print(d.TestoInformazioni);
    }
  }
  if (d.SezioniReali && d.DisegnaVertici)
    for (const Punto& v : Vertici(d, e)) DisegnaPunto(d, v, false, "", -1, 3);
  // Recorded whether or not the label was printed, together with the text built above.
  d.EtichettePianta.push_back({static_cast<int16_t>(indice), d.TestoInformazioni, !diParete});
}

}  // namespace

// Appends to the text already in the buffer without clearing it; the caller must do that first, as
// TestoEtichetta3D does. The DXF variant cannot be asked for here.
void AccodaVociElemento(Sessione& s, StatoDisegno& d, int indice, bool parete, int16_t tipo, bool vista3D) {
  Informazioni info(s, d, vista3D);
  if (parete)
    info.Parete(indice, tipo);
  else
    info.Fondazione(indice, tipo);
}

// Returns how many labels already use this centre, then counts the new one: 0 for the first, 1 for
// the second, 2 for the third. The key is the exact pair of coordinates, so centres that differ
// even slightly are counted apart.
int PostiEtichette::Prendi(const Punto& p) { return presi_[{p.X, p.Y}]++; }

void DisegnaEtichettePianta(Sessione& s, StatoDisegno& d) {
  const Modello& m = s.modello;
  // Lives for one pass, so the stacking starts again from zero at each redraw.
  PostiEtichette posti;
  const int16_t tipo = s.Disegno.TipoDisegno2D;
  const int16_t piano = s.PianoGrafica2D;
  if (piano > 0) {
    const Piano& pn = m.Piani(piano);
    // Turns the current wall's number on its floor into a global index: first wall 10 and current
    // wall 3 give 12.
    const int modificata = pn.PrimaParete + d.PareteCorrente - 1;
    const bool senzaNonPortanti = In(tipo, {17, 18, 76, 77, 83, 84, 24});
    for (int w = pn.PrimaParete; w <= pn.UltimaParete; ++w) {
      const Parete& p = m.Pareti(w);
      // Skipped before the label function is called, so these walls neither take a place in the
      // stacking nor get an entry.
      if (senzaNonPortanti && NonPortante(p.CodiceTipologia)) continue;
      Protetto([&] { EtichettaElemento(s, d, posti, p, w, w - pn.PrimaParete + 1, w == modificata, true); });
    }
  } else {
    // Without a floor above 0 the plan shows the foundations, whose printed number is the same as
    // their index.
    for (int i = 1; i <= m.NumFondazioni(); ++i)
      Protetto([&] { EtichettaElemento(s, d, posti, m.Fondazioni(i), i, i, i == d.FondazioneCorrente, false); });
  }
}

void DisegnaBarrePianta(ProgettoSessione& s, StatoDisegno& d) {
  SuperficieDisegno* p = d.Superficie();
  const int16_t piano = s.PianoGrafica2D;
  if (!p || piano < 1) return;
  // The fill colour is saved here and put back at the end. The line width is not saved: it is
  // simply set to 1.
  const int32_t fill = p->FillColor;
  p->FillColor = ColorePalette(1);
  p->DrawWidth = 2;
  const Piano& pn = s.modello.Piani(piano);
  for (int w = pn.PrimaParete; w <= pn.UltimaParete; ++w) {
    Protetto([&] {
      const Parete& e = s.modello.Pareti(w);
      // Only drawn, rectangular walls of reinforced masonry or reinforced concrete have bar groups
      // to mark.
      if ((e.CodiceTipologia != TipoMuraturaArmata && e.CodiceTipologia != TipoSettoCA) || !e.Disegnato ||
          !e.Rettangolare)
        return;
      Punto p1, p2;
      // Yields in p1 and p2 the two points where the bars are marked, taking the cover into
      // account; a cover of 3 is passed as 0.03.
      CalcolaAsseParete(s, static_cast<int16_t>(w), QuozienteSingoli(e.Copriferro, 100), e.Lx, e.Ly, e.Xg, e.Yg,
                        static_cast<float>(ConvertiInRadianti(e.Angolo)), p1, p2);
      const double raggio = Sqr(4 * e.AreaArmatura / PiGreco) / 100;
      const float r = ConvertiInScala(d, static_cast<float>(raggio));
      // Circle needs coordinates already converted to the drawing scale, whereas DisegnaCroce
      // below takes the model points.
      for (const Punto& q : {p1, p2}) p->Circle(ConvertiInScala(d, q.X), ConvertiInScala(d, q.Y), r, ColorePalette(1));
      // Option 42 adds the bar area in brackets; without it the crosses are drawn with no text.
      const std::string testo = s.Disegno.OpzioniDisegno(42) ? "(" + Format(e.AreaArmatura, "0.00") + ")" : "";
      DisegnaCroce(d, p1, true, testo, ColorePalette(1), 1);
      DisegnaCroce(d, p2, true, testo, ColorePalette(1), 1);
    });
  }
  p->FillColor = fill;
  p->DrawWidth = 1;
}

// Rebuilds d.TestoInformazioni for one element of the plan: the buffer is cleared, the number
// comes first if option 0 is on, and the values follow. The result stays in the buffer for the
// caller to read.
void InformazioniElemento(Sessione& s, StatoDisegno& d, int indice, int numero, bool diParete, bool dxf) {
  const int16_t tipo = s.Disegno.TipoDisegno2D;
  d.TestoInformazioni.clear();
  Informazioni info(s, d, false, dxf);
  // `diParete` is tested before the lookup, so a foundation's index is never used on the wall
  // results.
  const bool espertoSenza = tipo == 86 && diParete && d.DisegnoPareti(indice).NumInterventi < 1;
  if (s.Disegno.OpzioniDisegno(0) && !espertoSenza) info.Voce(Testo(numero));
  Protetto([&] {
    if (diParete)
      info.Parete(indice, tipo);
    else
      info.Fondazione(indice, tipo);
  });
}

}  // namespace rasolt
