/*
 * Builds a DXF drawing in memory as pairs of lines, a group code and its value, and saves the text
 * at the end. The order of calls matters: Intestazione copies the header templates and declares
 * the layers, the entity writers append, Fine adds the closing template, and Salva writes the
 * result to disk. Composite shapes such as arrows, dimensions, polygons and hatches are broken
 * down into Linea and Testo. Coordinates, text heights and radii go through Coordinata, which
 * applies the output scale, so callers work in unscaled units. AltezzaTesto is shared state that
 * the text writers read at the moment of the call.
 */
#include "drawing/uscita/file_dxf.h"

#include <algorithm>
#include <cmath>

#include "model/formattazione.h"
#include "model/geometria.h"
#include "model/sessione.h"
#include "platform/codifica.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {

namespace {

// Size limit passed on when a template is read: 1 MiB.
constexpr std::size_t kLimiteModello = 1u << 20;
// Lines a text moves down for each earlier text at its point, in text heights.
constexpr float kInterlineaTesti = 1.5f;
// A hatch that would need more lines than this is no drawing any more: the step is dropped.
constexpr int kMassimoLineeRetino = 100000;

// The lines of a template: CR LF, LF or CR end a line; a last line without an end counts.
std::vector<std::string_view> RigheModello(std::string_view testo) {
  // The views point into testo, so the caller has to keep that text alive while it uses the lines.
  // Calling back() relies on DividiRighe returning at least one line, even for an empty text.
  std::vector<std::string_view> righe = DividiRighe(testo);
  if (righe.back().empty()) righe.pop_back();
  return righe;
}

bool Contiene(std::string_view riga, std::string_view parte) { return riga.find(parte) != std::string_view::npos; }

// A number as a print statement shows it: a blank for the sign of a positive one, a blank after.
std::string FormaStampa(float x) { return Str(x) + " "; }

// A text on one line: a line break (CR LF, CR or LF) becomes one blank.
std::string TestoSuUnaRiga(std::string_view testo) {
  // A raw line break inside a value would shift every code and value pair after it, so the whole
  // file would be misread from there on.
  std::string r;
  for (std::size_t i = 0; i < testo.size(); ++i) {
    if (testo[i] == '\r' || testo[i] == '\n') {
      if (testo[i] == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n') ++i;
      r += ' ';
    } else {
      r += testo[i];
    }
  }
  return r;
}

// Characters of a UTF-8 text.
int Caratteri(std::string_view testo) {
  // Continuation bytes have the form 10xxxxxx and are not counted, so an accented letter stored in
  // two bytes counts once in the width estimate of TestoAllineato.
  return static_cast<int>(std::count_if(testo.begin(), testo.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The templates are read as Windows-1252 and turned into UTF-8, the encoding the rest of testo_ is
// handled in. Folder and name are joined without a separator, so PercorsoFiles has to end with
// one.
std::string LeggiModello(const ImpostazioniSessione& s, const char* nome) {
  return Utf8DaWindows1252(LeggiByteFile(s.PercorsoFiles + nome, kLimiteModello));
}

}  // namespace

// Intestazione declares the floor layers through this function. Entities should take their layer
// names from here too, so that both spellings agree.
std::string StratoDxf(std::string_view nome, int piano) {
  return std::string(nome) + DueCifre(static_cast<int16_t>(piano));
}

// The scale is rounded and held within 1..32767 before it is narrowed to 16 bits: 2.6 becomes 3,
// and 0 becomes 1, so a drawing can't collapse to a point.
FileDxf::FileDxf(Sessione& s, StatoDisegno& d, int16_t finestra)
    : s_(s), d_(d), finestra_(finestra),
      scala_(static_cast<int16_t>(std::clamp<float>(std::round(d.ScalaDxfUscita), 1, 32767))) {}

void FileDxf::Riga(std::string_view testo) {
  testo_ += testo;
  testo_ += "\r\n";
}
void FileDxf::Riga(float valore) { Riga(rasolt::Testo(valore)); }
// The int16_t colours arrive here by integral promotion and so print as whole numbers, not through
// the float overload.
void FileDxf::Riga(int valore) { Riga(std::to_string(valore)); }

// The one place where the scale is applied to entities: with a scale of 100, a value of 1.25 is
// written as 125. A length written with Riga instead would stay unscaled.
void FileDxf::Coordinata(int codice, float valore) {
  Riga(codice);
  Riga(CSngSenzaSegnoZero(valore * static_cast<float>(scala_)));
}

// ---- Frame ----

void FileDxf::Intestazione(std::string_view modelloA, std::string_view modelloB) {
  const float sc = d_.ScalaCorrente;
  const float S = scala_;
  float sinistra = 0, alto = 0, larghezza = 0, altezza = 0;
  // The visible part of the window is brought to model units by the current scale. Without a
  // surface or with a zero scale the four values stay 0 and the header is still written.
  if (const SuperficieDisegno* p = d_.Finestra(finestra_).Superficie; p && sc != 0) {
    sinistra = p->ScaleLeft() / sc;
    alto = p->ScaleTop() / sc;
    larghezza = p->ScaleWidth() / sc;
    altezza = p->ScaleHeight() / sc;
  }
  const float centroX = sinistra + larghezza / 2;
  const float centroY = alto + altezza / 2;
  const RiquadroDisegno& a = d_.AreaDisegno;

  const std::vector<std::string_view> righe = RigheModello(modelloA);
  const std::size_t n = righe.size();
  // A single cursor shared by the main loop and the three helpers. Each helper checks it against
  // n, so a template that ends early gives a shorter header and no read past the end.
  std::size_t i = 0;
  // Copies template lines up to and including the first that holds `marca`.
  const auto copiaFino = [&](std::string_view marca) {
    while (i < n) {
      const std::string_view r = righe[i++];
      Riga(r);
      if (Contiene(r, marca)) return;
    }
  };
  const auto sostituisci = [&](const std::string& valore) {
    if (i >= n) return;
    ++i;
    Riga(valore);
  };
  const auto copia = [&] {
    if (i < n) Riga(righe[i++]);
  };
  while (i < n) {
    const std::string_view r = righe[i++];
    Riga(r);
    if (Contiene(r, "$EXTMIN")) {
      // Skips the 15 template lines that hold both extents and writes 15 in their place. The last
      // one is the code 9 that introduces the next header variable, so the loop goes on with that
      // variable's name. The limits below work alike with 11 lines.
      i = std::min(n, i + 15);
      Riga("10"), Riga(a.MinX * S), Riga("20"), Riga(a.MinY * S), Riga("30"), Riga("0"), Riga("9");
      Riga("$EXTMAX"), Riga("10"), Riga(a.MaxX * S), Riga("20"), Riga(a.MaxY * S), Riga("30"), Riga("0"), Riga("9");
    } else if (Contiene(r, "$LIMMIN")) {
      i = std::min(n, i + 11);
      Riga("10"), Riga(a.MinX * S), Riga("20"), Riga(a.MinY * S), Riga("9");
      Riga("$LIMMAX"), Riga("10"), Riga(a.MaxX * S), Riga("20"), Riga(a.MaxY * S), Riga("9");
    } else if (Contiene(r, "LTSCALE")) {
      // The group code is copied and the value after it replaced: a current scale of 25 and an
      // output scale of 100 give 50 / 25 * 2 * 100 = 400. The template's own value is kept when
      // the current scale isn't positive.
      copia();
      if (sc > 0)
        sostituisci(rasolt::Testo(50 / sc * 2 * S));
      else
        copia();
    } else if (Contiene(r, "*ACTIVE")) {
      // Walks the active view in template order: to code 12, where the centre's x is replaced,
      // then past one code line to its y, then on to code 16 for the view direction. As the cursor
      // only moves forward, these steps can't be reordered.
      copiaFino(" 12");
      sostituisci(FormaStampa(centroX * S));
      copia();
      sostituisci(FormaStampa(centroY * S));
      copiaFino(" 16");
      // Only the 3D window replaces the view direction, built from distance, angle and height; a
      // plan keeps the one in the template.
      if (finestra_ == kFinestra3D) {
        sostituisci(rasolt::Testo(d_.DistanzaVista3D * std::cos(d_.AngoloVista3D) * S));
        copia();
        sostituisci(rasolt::Testo(d_.DistanzaVista3D * std::sin(d_.AngoloVista3D) * S));
        copia();
        sostituisci(rasolt::Testo(d_.AltezzaVista3D * S));
      }
      copiaFino(" 40");
      sostituisci(FormaStampa(larghezza * S));
    }
  }

  const int16_t pianiN = s_.modello.NumPiani();
  // Number of layers declared below: layer "0", four for each floor from 0 to n, and two for each
  // floor from 1 to n, that is 1 + 4(n + 1) + 2n. Three floors give 23. Adding a kind of layer
  // means changing this formula.
  Riga(6 * pianiN + 5);
  Riga("0");
  // A negative colour marks a layer as switched off in DXF. A plan thus opens with just the layers
  // of its own floor visible, while the 3D view shows all floors.
  const auto colore = [&](int16_t c, int piano) -> int16_t {
    const bool acceso = finestra_ == kFinestra3D || piano == s_.PianoGrafica2D;
    return acceso ? c : static_cast<int16_t>(-c);
  };
  Strato("0", 7);
  for (int f = 0; f <= pianiN; ++f) {
    Strato(StratoDxf("PARETI", f), colore(3, f));
    Strato(StratoDxf("TESTI", f), colore(2, f));
    Strato(StratoDxf("VARI", f), colore(1, f));
    Strato(StratoDxf("RETINI", f), colore(7, f));
  }
  for (int f = 1; f <= pianiN; ++f) {
    Strato(StratoDxf("DEFORMATA", f), colore(1, f));
    Strato(StratoDxf("LESIONI", f), colore(5, f));
  }
  // The second template has to begin with the value of a group code 0, because the last layer
  // leaves that code already written.
  for (std::string_view r : RigheModello(modelloB)) Riga(r);
}

void FileDxf::Strato(std::string_view nome, int16_t colore) {
  // Each entry starts with its type name and ends with the code 0 of whatever comes next. The
  // first code 0 is written by Intestazione just before the first layer.
  Riga("LAYER"), Riga("2"), Riga(nome), Riga("70"), Riga("0"), Riga("62"), Riga(colore), Riga("6"),
      Riga("CONTINUOUS"), Riga("0");
}

void FileDxf::Fine(std::string_view modelloFine) {
  for (std::string_view r : RigheModello(modelloFine)) Riga(r);
}

void FileDxf::Intestazione() {
  // Both texts are held in local variables because the line lists made from them are only views.
  const std::string a = LeggiModello(s_, "StarDxfA.txt");
  const std::string b = LeggiModello(s_, "StarDxfB.txt");
  Intestazione(a, b);
}

void FileDxf::Fine() { Fine(LeggiModello(s_, "StopDxf.txt")); }

void FileDxf::Salva(const std::string& percorso) const {
  ScrittoreTesto file(percorso);
  file.Testo(testo_);
  file.Chiudi();
}

// ---- Entities ----

void FileDxf::Comuni(std::string_view entita, std::string_view strato, std::string_view tipoLinea, int16_t colore) {
  // An empty line type or a negative colour is left out, and the entity then takes that property
  // from its layer. The comma joins code and value under one condition; as two statements without
  // braces the value would be written without its code.
  Riga("0"), Riga(entita), Riga("8"), Riga(strato);
  if (!tipoLinea.empty()) Riga("6"), Riga(tipoLinea);
  if (colore >= 0) Riga("62"), Riga(colore);
}

void FileDxf::Linea(const Punto& a, const Punto& b, float za, float zb, int16_t colore, std::string_view strato,
                    std::string_view tipoLinea) {
  Comuni("LINE", strato, tipoLinea, colore);
  Coordinata(10, a.X), Coordinata(20, a.Y), Coordinata(30, za);
  Coordinata(11, b.X), Coordinata(21, b.Y), Coordinata(31, zb);
}

void FileDxf::Testo(std::string_view testo, const Punto& p, int16_t colore, float rotazione, std::string_view strato,
                    std::string_view stile) {
  const float h = AltezzaTesto;
  // The number of earlier texts at the same point pushes this one down by 1.5 heights each, so
  // they don't overlap. With h = 0.2, a second text at (1, 2) goes to x = 1.1 and y = 2 + 0.1 -
  // 0.3 = 1.8. Without PostiTesti no shift is made.
  const int prima = PostiTesti ? PostiTesti->Prendi(p) : 0;
  Comuni("TEXT", strato, {}, colore);
  Coordinata(10, p.X + h / 2), Coordinata(20, p.Y + h / 2 - prima * kInterlineaTesti * h);
  Riga("30"), Riga("0");
  Coordinata(40, h);
  Riga("1"), Riga(TestoSuUnaRiga(testo));
  if (rotazione != 0) Riga("50"), Riga(rotazione);
  if (!stile.empty()) Riga("7"), Riga(stile);
}

void FileDxf::Cerchio(const Punto& c, float raggio, int16_t colore, std::string_view strato,
                      std::string_view tipoLinea) {
  Comuni("CIRCLE", strato, tipoLinea, colore);
  Coordinata(10, c.X), Coordinata(20, c.Y);
  Riga("30"), Riga("0");
  Coordinata(40, raggio);
}

void FileDxf::Faccia3D(const std::vector<Punto>& punti, const std::vector<float>& quote,
                       const std::array<int, 4>& angoli, int16_t colore, std::string_view strato,
                       std::string_view tipoLinea) {
  // All four indices are checked against both lists before the first line is written, so a bad one
  // throws without leaving half an entity in the text.
  for (int c : angoli)
    if (c < 0 || static_cast<std::size_t>(c) >= punti.size() || static_cast<std::size_t>(c) >= quote.size())
      throw ErroreRunTime(ErrIndice);
  Comuni("3DFACE", strato, tipoLinea, colore);
  // Corner j uses codes 10 + j, 20 + j and 30 + j. A triangle is written by giving the same index
  // for the last two corners.
  for (int j = 0; j < 4; ++j) {
    const int c = angoli[static_cast<std::size_t>(j)];
    Coordinata(10 + j, punti[static_cast<std::size_t>(c)].X);
    Coordinata(20 + j, punti[static_cast<std::size_t>(c)].Y);
    Coordinata(30 + j, quote[static_cast<std::size_t>(c)]);
  }
}

// ---- Composites ----

void FileDxf::PuntaFreccia(const Punto& da, const Punto& a, float rapporto, int16_t colore, std::string_view strato,
                           std::string_view tipoLinea) {
  // Two equal points give no direction for the head, so nothing is drawn.
  if (da == a) return;
  Punto punta, lato1, lato2;
  CalcolaPuntaFreccia(da, a, CInt(rapporto), d_.DimensioneSimboli, punta, lato1, lato2);
  Linea(punta, lato1, 0, 0, colore, strato, tipoLinea);
  Linea(punta, lato2, 0, 0, colore, strato, tipoLinea);
}

void FileDxf::Quota(const Punto& a, const Punto& b, std::string_view testo, int16_t colore, std::string_view strato) {
  // Text height and arrow size are taken as they stand, so a caller that wants others sets them
  // first, as Poligono does.
  Linea(a, b, 0, 0, colore, strato, {});
  PuntaFreccia(a, b, 1, colore, strato, {});
  PuntaFreccia(b, a, 1, colore, strato, {});
  Testo(testo, CalcolaPuntoMedio(a, b), colore, 0, strato);
}

void FileDxf::Croce(const Punto& p, bool croce, std::string_view testo, int16_t colore, std::string_view strato) {
  if (croce) {
    const float c = SemilatoCroce;
    Linea({p.X - c, p.Y}, {p.X + c, p.Y}, 0, 0, colore, strato, {});
    Linea({p.X, p.Y - c}, {p.X, p.Y + c}, 0, 0, colore, strato, {});
  }
  if (!testo.empty()) Testo(testo, p, colore, 0, strato);
}

void FileDxf::TestoAllineato(std::string_view testo, float x, float y, int16_t allineamento, int16_t colore) {
  const float h = AltezzaTesto;
  // The width is an estimate of one text height per character: four characters at h = 0.2 count as
  // 0.8, and centred text starts 0.4 left of x. Alignment 1 starts at x, and values other than 0
  // and 1 end there.
  const float larghezza = static_cast<float>(Caratteri(testo)) * h;
  float xt = x - larghezza;
  if (allineamento == 0)
    xt = x - larghezza / 2;
  else if (allineamento == 1)
    xt = x;
  Testo(testo, {xt, y - h / 2}, colore, 0, "0");
}

void FileDxf::Rettangolo(float x1, float y1, float x2, float y2, int16_t colore, bool poligono, bool retino,
                         std::string_view strato, std::string_view tipoLinea) {
  if (!poligono) {
    Linea({x1, y1}, {x2, y2}, 0, 0, colore, strato, tipoLinea);
    return;
  }
  // The first side is horizontal, and Poligono takes its axes from that side. The list is a local
  // one because Poligono changes the points it receives.
  std::vector<Punto> angoli{{x2, y1}, {x1, y1}, {x1, y2}, {x2, y2}};
  Poligono(angoli, colore, strato, tipoLinea, retino, false);
}

void FileDxf::Freccia(const Punto& a, const Punto& b, std::string_view testo, int16_t modo, int16_t colore,
                      float rotazione, std::string_view strato, std::string_view tipoLinea) {
  Linea(a, b, 0, 0, colore, strato, tipoLinea);
  // Mode 0 follows the line from a to b, modes 1 and 2 follow VersoDirezione, and any other mode
  // leaves the line without a head.
  if (modo == 0) {
    PuntaFreccia(a, b, 1, colore, strato, {});
  } else if (modo == 1 || modo == 2) {
    if (d_.VersoDirezione == 1)
      PuntaFreccia(a, b, 1, colore, strato, {});
    else
      PuntaFreccia(b, a, 1, colore, strato, {});
  }
  const double r = ConvertiInRadianti(rotazione);
  // The label is set off from the end point by half a unit along the rotated direction and half a
  // unit to its right: with no rotation it goes to (b.X + 0.5, b.Y - 0.5).
  const Punto etichetta{CSng(b.X + 0.5 * std::cos(r) + 0.5 * std::sin(r)),
                        CSng(b.Y + 0.5 * std::sin(r) - 0.5 * std::cos(r))};
  Testo(testo, etichetta, colore, rotazione, strato);
}

void FileDxf::Poligono(std::vector<Punto>& p, int16_t colore, std::string_view strato, std::string_view tipoLinea,
                       bool retino, bool soloContorno) {
  // The outline is written first, from the points as given. Past the contour-only exit, the first
  // four points of p are overwritten with a rectangle in rotated axes, so the caller can't use
  // them afterwards.
  const std::size_t n = p.size();
  for (std::size_t i = 0; i + 1 < n; ++i) Linea(p[i], p[i + 1], 0, 0, colore, strato, tipoLinea);
  if (n >= 1) Linea(p[n - 1], p[0], 0, 0, colore, strato, tipoLinea);
  if (soloContorno) return;
  if (n < 4) throw ErroreRunTime(ErrIndice);

  const int16_t tipo = finestra_ == kFinestra3D ? s_.Disegno.TipoDisegno3D : s_.Disegno.TipoDisegno2D;
  // Types 27 and 32 put the hatch on layer "0"; the others use the hatch layer of the floor shown
  // in plan.
  const std::string stratoRetino = tipo == 27 || tipo == 32 ? "0" : StratoDxf("RETINI", s_.PianoGrafica2D);

  // The first four points in the axes of the first side, squared to their bounding rectangle.
  const double a = ConvertiInRadianti(CalcolaRettaPerDuePunti(p[0], p[1]).Angolo);
  for (std::size_t i = 0; i < 4; ++i) RuotaCoordinate(p[i], a);
  float xmin = p[0].X, xmax = p[0].X, ymin = p[0].Y, ymax = p[0].Y;
  for (std::size_t i = 1; i < 4; ++i) {
    xmin = std::min(xmin, p[i].X), xmax = std::max(xmax, p[i].X);
    ymin = std::min(ymin, p[i].Y), ymax = std::max(ymax, p[i].Y);
  }
  p[0] = {xmax, ymin}, p[1] = {xmin, ymin}, p[2] = {xmin, ymax}, p[3] = {xmax, ymax};
  const auto inModello = [&](Punto q) {
    RuotaCoordinate(q, -a);
    return q;
  };

  // Dimensions are written only for plans of types 40 to 44 and 87, and only when the option is
  // on. They lie 0.3 outside the rectangle and show lengths times 100, so a side of 3.2 reads
  // "320".
  const bool quotatura = finestra_ == kFinestra2D && ((tipo >= 40 && tipo <= 44) || tipo == 87) && d_.QuoteDxf;
  if (quotatura) {
    d_.DimensioneSimboli = 0.05f;
    // The text height is shared with the later texts of the drawing, so it is kept here and put
    // back after the two dimensions.
    const float h = AltezzaTesto;
    AltezzaTesto = 0.15f;
    const std::string vari = StratoDxf("VARI", s_.PianoGrafica2D);
    const float y = CSng(ymin - 0.3), x = CSng(xmax + 0.3);
    Quota(inModello({xmin, y}), inModello({xmax, y}), Format((xmax - xmin) * 100, "0"), 7, vari);
    Quota(inModello({x, ymin}), inModello({x, ymax}), Format((ymax - ymin) * 100, "0"), 7, vari);
    AltezzaTesto = h;
  }

  if (!retino) return;
  const rasolt::Linea lato = CalcolaRettaPerDuePunti(p[0], p[3]);
  Punto incrocio;
  if (!IntersecaRette(CalcolaRettaPerPuntoAngolo(p[2], 45), lato, incrocio)) return;
  // Distance from the 45 degree line through p[2] to the opposite corner p[0], hence the depth the
  // hatch has to cover. A rectangle of 3 by 1 gives 4 / 1.414 = 2.83, and the loop goes through
  // 0.2, 0.4 and so on up to 3.0.
  const float distanzaMassima = CalcolaDistanzaPuntoRetta(p[0], CalcolaRettaPerPuntoAngolo(p[2], 45));
  float distanza = 0;
  for (int k = 0;; ++k) {
    // At 0.2 a step the limit is reached at a depth of about 20000 units. Beyond that the call
    // throws, and the lines written so far stay in the text.
    if (k >= kMassimoLineeRetino) throw ErroreRunTime(ErrOverflow);
    distanza = CSng(distanza + 0.2);
    rasolt::Linea retta, parallela;
    CalcolaRettaParallela(p[2], incrocio, distanza, retta, parallela);
    Punto r1, r2;
    if (TagliaRettaRettangolo(xmin, xmax, ymin, ymax, parallela, r1, r2))
      Linea(inModello(r1), inModello(r2), 0, 0, colore, stratoRetino, tipoLinea);
    // The test stands at the end, so at least one line is tried even in a tiny rectangle. Written
    // as a negation, it also ends the loop when the depth is not a number.
    if (!(distanza < distanzaMassima)) break;
  }
}

}  // namespace rasolt
