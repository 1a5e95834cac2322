/*
 * Paints lines, shapes, text and single pixels with Qt on one QImage that the surface owns. A
 * method that alters the picture first creates a Cambio, which calls ImmagineCambiata when the
 * method ends; most drawing methods then bound their coordinates, open a short-lived Pittore on
 * the image and translate pen, fill and font through the helpers at the top. Text needs a Qt
 * application object, so AssicuraApplicazioneGrafica has to run before text is drawn or measured,
 * unless the program has made its own.
 */
#include "platform/immagine/superficie_immagine.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace rasolt {

namespace {

constexpr const char* kFamiglia = "DejaVu Sans";

QColor Colore(int32_t c) { return QColor(RossoDi(c), VerdeDi(c), BluDi(c)); }

// Where a line is cut before painting: far enough off the picture for a wide pen's ends, near
// enough for the rasteriser's fixed-point arithmetic.
constexpr double kMargine = 1000;

// Clips the segment to the rectangle [xmin, xmax] × [ymin, ymax] (Liang-Barsky); false when
// nothing of it is inside.
bool TagliaSegmento(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin, double xmax,
                    double ymax) {
  // The part kept runs from t0 to t1 along the segment, 0 being its start and 1 its end. An edge
  // the segment enters through (negative p) raises t0, one it leaves through lowers t1. From x =
  // -10 to 10 cut to [0, 5], t0 becomes 10/20 = 0.5 and t1 15/20 = 0.75, which gives x = 0 and 5.
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
  for (int i = 0; i < 4; ++i) {
    // The segment is parallel to this edge: it is either wholly outside it or not limited by it,
    // and dividing by p would be a division by zero.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    if (t0 > t1) return false;
  }
  // The new start waits in ax and ay because the new end is still computed from the old x1 and y1.
  const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
  x2 = x1 + t1 * dx;
  y2 = y1 + t1 * dy;
  x1 = ax;
  y1 = ay;
  return true;
}

Qt::PenStyle StilePenna(int16_t stile) {
  switch (stile) {
    case LineaTratteggiata: return Qt::DashLine;
    case LineaPunteggiata: return Qt::DotLine;
    case LineaTrattoPunto: return Qt::DashDotLine;
    case LineaTrattoPuntoPunto: return Qt::DashDotDotLine;
    case LineaInvisibile: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

QPen PennaQt(const Penna& penna) {
  // Styled pens keep their dashes at any width (the system's wide pens would draw them solid).
  QPen p(Colore(penna.colore));
  p.setWidth(std::max<int>(1, penna.larghezza));
  p.setStyle(StilePenna(penna.stile));
  // The square cap makes a thin line cover its end point, which Qt's flat cap leaves out.
  p.setCapStyle(penna.larghezza > 1 ? Qt::RoundCap : Qt::SquareCap);
  p.setJoinStyle(penna.larghezza > 1 ? Qt::RoundJoin : Qt::MiterJoin);
  return p;
}

QBrush PennelloQt(const Riempimento& r) {
  switch (r.tipo) {
    case Riempimento::Tipo::Pieno: return QBrush(Colore(r.colore));
    case Riempimento::Tipo::Retino: {
      // A hatch code without a case below is drawn with horizontal lines.
      Qt::BrushStyle stile = Qt::HorPattern;
      switch (r.retino) {
        case RetinoVerticale: stile = Qt::VerPattern; break;
        case RetinoDiagonaleGiu: stile = Qt::FDiagPattern; break;
        case RetinoDiagonaleSu: stile = Qt::BDiagPattern; break;
        case RetinoCroce: stile = Qt::CrossPattern; break;
        case RetinoCroceDiagonale: stile = Qt::DiagCrossPattern; break;
        default: break;
      }
      return QBrush(Colore(r.colore), stile);
    }
    default: return Qt::NoBrush;
  }
}

// A polygon's vertex, held within ±4·10^6 pixels so that the rasteriser stays in range; only a
// polygon reaching that far off the picture changes its shape.
QPoint VerticeQt(const PuntoPixel& q) {
  constexpr int kLimite = 4000000;
  return {std::clamp(q.x, -kLimite, kLimite), std::clamp(q.y, -kLimite, kLimite)};
}

// A painter on the image set for one primitive: no antialiasing, the pen's raster operation.
class Pittore : public QPainter {
 public:
  Pittore(QImage* immagine, int16_t modo) : QPainter(immagine) {
    setRenderHint(QPainter::Antialiasing, false);
    setRenderHint(QPainter::TextAntialiasing, false);
    setBackgroundMode(Qt::TransparentMode);
    // With XOR, drawing the same primitive a second time in the same place brings the old pixels
    // back.
    if (modo == DisegnoXor) setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  }
};

QFont FontQt(const Carattere& c) {
  QFont f(QString::fromLatin1(kFamiglia));
  // Points become pixels at 96 dpi, whatever the device: 12 points give 12 * 96 / 72 = 16 pixels.
  // The size is held within 1 to 500 points first, so the result stays between 1 and 667 pixels.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(std::clamp(c.dimensione, 1.0f, 500.0f) * 96.0 / 72.0))));
  f.setBold(c.grassetto);
  f.setItalic(c.corsivo);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

// The font is the same for all names; "Symbol" changes the characters instead, through
// TestoSimboli. Drawing and measuring both have to convert here, or the width would be that of
// other letters.
QString TestoQt(std::string_view testo, const Carattere& c) {
  const std::string t = c.nome == "Symbol" ? TestoSimboli(testo) : std::string(testo);
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

}  // namespace

// The leak checker of the sanitizer builds reads this: the system's font library keeps a few
// allocations for the life of the process (the font cache Qt reads to draw text).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

// An application object that already exists is kept, with its own platform. Otherwise the platform
// variable must be set before the object is built, since Qt reads it while starting.
bool AssicuraApplicazioneGrafica() {
  if (QGuiApplication::instance()) return true;
  // The batch front end and the tests draw with no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Static because QGuiApplication keeps references to argc and argv, which must stay valid as
  // long as the object lives.
  static int argc = 1;
  static char nome[] = "rasolt";
  static char* argv[] = {nome, nullptr};
  // Lives as long as the process: Qt wants one application object, made once.
  static QGuiApplication* applicazione = new QGuiApplication(argc, argv);
  // The font database can be asked only once the application object exists. The font file is
  // loaded directly when the system does not list the family.
  if (!QFontDatabase::families().contains(QString::fromLatin1(kFamiglia)))
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
  return applicazione != nullptr;
}

std::string TestoSimboli(std::string_view testo) {
  // The symbol font's Greek letters on the Latin keys a..z and A..Z.
  static const char* const kMinuscole[26] = {"α", "β", "χ", "δ", "ε", "φ", "γ", "η", "ι", "ϕ", "κ", "λ", "μ",
                                             "ν", "ο", "π", "θ", "ρ", "σ", "τ", "υ", "ϖ", "ω", "ξ", "ψ", "ζ"};
  static const char* const kMaiuscole[26] = {"Α", "Β", "Χ", "Δ", "Ε", "Φ", "Γ", "Η", "Ι", "ϑ", "Κ", "Λ", "Μ",
                                             "Ν", "Ο", "Π", "Θ", "Ρ", "Σ", "Τ", "Υ", "ς", "Ω", "Ξ", "Ψ", "Ζ"};
  std::string risultato;
  // Works byte by byte: the bytes of a multi-byte UTF-8 character lie outside a..z and A..Z, so
  // they pass through whole. "am 2" becomes "αμ 2".
  for (char c : testo) {
    if (c >= 'a' && c <= 'z') risultato += kMinuscole[c - 'a'];
    else if (c >= 'A' && c <= 'Z') risultato += kMaiuscole[c - 'A'];
    else risultato += c;
  }
  return risultato;
}

namespace {

// A blank 96-dpi image of that size.
std::unique_ptr<QImage> NuovaImmagine(int larghezza, int altezza, int32_t sfondo) {
  auto immagine = std::make_unique<QImage>(larghezza, altezza, QImage::Format_RGB32);
  // 96 dots per inch divided by 0.0254 metres per inch is 3779.5, rounded to 3780 dots per metre.
  immagine->setDotsPerMeterX(3780);
  immagine->setDotsPerMeterY(3780);
  immagine->fill(Colore(sfondo));
  return immagine;
}

}  // namespace

// Scope guard that reports a change from its destructor, so an early return reports it too. It
// must be declared before the Pittore: locals are destroyed in reverse order, so the painter has
// finished with the image when ImmagineCambiata runs.
class SuperficieImmagine::Cambio {
 public:
  explicit Cambio(SuperficieImmagine& s) : s_(s) {}
  ~Cambio() { s_.ImmagineCambiata(); }
  Cambio(const Cambio&) = delete;
  Cambio& operator=(const Cambio&) = delete;

 private:
  SuperficieImmagine& s_;
};

SuperficieImmagine::SuperficieImmagine(int larghezza, int altezza)
    : SuperficieDisegno(larghezza, altezza), immagine_(NuovaImmagine(LarghezzaPixel(), AltezzaPixel(), BackColor)) {}

// The old picture is copied at its own scale to the top left corner: a larger surface shows
// BackColor in the added area, a smaller one loses what lies beyond its right and bottom edges.
void SuperficieImmagine::DimensioneCambiata() {
  const Cambio cambio(*this);
  auto nuova = NuovaImmagine(LarghezzaPixel(), AltezzaPixel(), BackColor);
  if (immagine_) {
    QPainter p(nuova.get());
    p.drawImage(QPoint(0, 0), *immagine_);
  }
  immagine_ = std::move(nuova);
}

// Defined here, where QImage is a complete type, as deleting the image requires.
SuperficieImmagine::~SuperficieImmagine() = default;

const QImage& SuperficieImmagine::Immagine() const { return *immagine_; }

void SuperficieImmagine::RipristinaImmagine(const QImage& immagine) {
  const Cambio cambio(*this);
  // A picture of another size is ignored. One of the right size is converted to the current
  // format, so the surface keeps its pixel layout whatever the caller hands in.
  if (immagine.size() != immagine_->size()) return;
  *immagine_ = immagine.convertToFormat(immagine_->format());
}

bool SuperficieImmagine::SalvaPng(const std::string& percorso) const {
  return immagine_->save(QString::fromStdString(percorso), "PNG");
}

void SuperficieImmagine::DisegnaLinea(double x1, double y1, double x2, double y2, const Penna& penna) {
  const Cambio cambio(*this);
  if (penna.stile == LineaInvisibile) return;
  // The ends are rounded to pixels before the cut, so that the slope is that of the pixel line. On
  // an 800 by 600 picture a line from (0, 0) to (100000, 50000) is cut at x = 1800, giving (1800,
  // 900).
  double a = ArrotondaPixel(x1), b = ArrotondaPixel(y1), c = ArrotondaPixel(x2), d = ArrotondaPixel(y2);
  if (!TagliaSegmento(a, b, c, d, -kMargine, -kMargine, LarghezzaPixel() + kMargine, AltezzaPixel() + kMargine))
    return;
  Pittore p(immagine_.get(), penna.modo);
  p.setPen(PennaQt(penna));
  // Rounded again because the cut can leave fractional coordinates.
  p.drawLine(QPointF(std::round(a), std::round(b)), QPointF(std::round(c), std::round(d)));
}

void SuperficieImmagine::DisegnaRettangolo(double x1, double y1, double x2, double y2, const Penna& penna,
                                           const Riempimento& riempimento) {
  const Cambio cambio(*this);
  // Clamping each coordinate by itself is enough here, unlike for a line: the sides stay parallel
  // to the axes and only sides far off the picture move. With a width of 800, x = 50000 becomes
  // 1800.
  const auto limita = [](double v, int massimo) {
    return std::clamp(ArrotondaPixel(v), static_cast<int>(-kMargine), massimo + static_cast<int>(kMargine));
  };
  const int a = limita(x1, LarghezzaPixel()), b = limita(y1, AltezzaPixel());
  const int c = limita(x2, LarghezzaPixel()), d = limita(y2, AltezzaPixel());
  Pittore p(immagine_.get(), penna.modo);
  // A QRect built from two points includes both, so x from 10 to 20 fills 11 columns, the same
  // that a one-pixel outline spans. The outline comes after the fill so that it lies on top.
  if (riempimento.tipo != Riempimento::Tipo::Nessuno)
    p.fillRect(QRect(QPoint(a, b), QPoint(c, d)).normalized(), PennelloQt(riempimento));
  if (penna.stile != LineaInvisibile) {
    p.setPen(PennaQt(penna));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(QPointF(a, b), QPointF(c, d)).normalized());
  }
}

void SuperficieImmagine::DisegnaEllisse(double cx, double cy, double rx, double ry, const Penna& penna,
                                        const Riempimento& riempimento) {
  const Cambio cambio(*this);
  // A circle larger than this many pixels shows no curve on any picture: it is not painted.
  constexpr double kRaggioMassimo = 1e6;
  // Written as a negated comparison so that a radius that is not a number is rejected too: it
  // fails every comparison.
  if (!(rx <= kRaggioMassimo && ry <= kRaggioMassimo) || std::abs(cx) > kRaggioMassimo + 1e5 ||
      std::abs(cy) > kRaggioMassimo + 1e5)
    return;
  Pittore p(immagine_.get(), penna.modo);
  p.setPen(penna.stile == LineaInvisibile ? QPen(Qt::NoPen) : PennaQt(penna));
  p.setBrush(PennelloQt(riempimento));
  p.drawEllipse(QPointF(std::round(cx), std::round(cy)), std::round(rx), std::round(ry));
}

void SuperficieImmagine::DisegnaPunto(double x, double y, const Penna& penna) {
  const Cambio cambio(*this);
  const int px = ArrotondaPixel(x), py = ArrotondaPixel(y);
  // A thin point is one pixel written straight into the image, without the cost of a painter. The
  // range test is needed because no painter clips it.
  if (penna.larghezza <= 1) {
    if (px < 0 || py < 0 || px >= LarghezzaPixel() || py >= AltezzaPixel()) return;
    if (penna.modo == DisegnoXor)
      immagine_->setPixel(px, py, immagine_->pixel(px, py) ^ (Colore(penna.colore).rgb() & 0xFFFFFF));
    else
      immagine_->setPixel(px, py, Colore(penna.colore).rgb());
    return;
  }
  if (px < -kMargine || py < -kMargine || px > LarghezzaPixel() + kMargine || py > AltezzaPixel() + kMargine) return;
  Pittore p(immagine_.get(), penna.modo);
  // No outline, since a pen would widen the disc beyond the pen width asked for: width 5 gives a
  // radius of 2.5.
  p.setPen(Qt::NoPen);
  p.setBrush(Colore(penna.colore));
  const double r = penna.larghezza / 2.0;
  p.drawEllipse(QPointF(px, py), r, r);
}

void SuperficieImmagine::DisegnaTesto(double x, double y, std::string_view testo, const Carattere& carattere,
                                      int32_t colore, int32_t sfondo, int16_t modo) {
  const Cambio cambio(*this);
  if (std::abs(x) > 1e6 || std::abs(y) > 1e6) return;
  const QFont f = FontQt(carattere);
  const QString t = TestoQt(testo, carattere);
  const QFontMetricsF m(f, immagine_.get());
  Pittore p(immagine_.get(), modo);
  // The point given is the top left corner of the text, while drawText expects the baseline: the
  // ascent is added below. A sfondo of -1 means no background box.
  const QPointF origine(std::round(x), std::round(y));
  if (sfondo != -1) p.fillRect(QRectF(origine, QSizeF(m.horizontalAdvance(t), m.height())), Colore(sfondo));
  p.setFont(f);
  p.setPen(Colore(colore));
  p.drawText(origine + QPointF(0, m.ascent()), t);
}

// Uses the same font, conversion and metrics as DisegnaTesto, so the result is the size of the
// background box painted there.
MisuraTesto SuperficieImmagine::Misura(std::string_view testo, const Carattere& carattere) {
  const QFontMetricsF m(FontQt(carattere), immagine_.get());
  return {m.horizontalAdvance(TestoQt(testo, carattere)), m.height()};
}

void SuperficieImmagine::DisegnaPoligono(const std::vector<PuntoPixel>& punti, const Penna& penna,
                                         const Riempimento& riempimento) {
  const Cambio cambio(*this);
  QPolygon poligono;
  poligono.reserve(static_cast<qsizetype>(punti.size()));
  for (const PuntoPixel& q : punti) poligono << VerticeQt(q);
  Pittore p(immagine_.get(), penna.modo);
  p.setPen(penna.stile == LineaInvisibile ? QPen(Qt::NoPen) : PennaQt(penna));
  p.setBrush(PennelloQt(riempimento));
  // With the even-odd rule, an area that the outline encloses twice stays unfilled.
  p.drawPolygon(poligono, Qt::OddEvenFill);
}

// Draws many four-cornered cells with one painter. The pen takes each cell's colour in place of
// penna.colore, and so does a solid fill, while a hatch keeps the colour of riempimento.
void SuperficieImmagine::DisegnaCelle(const std::vector<CellaPixel>& celle, const Penna& penna,
                                      const Riempimento& riempimento) {
  const Cambio cambio(*this);
  Pittore p(immagine_.get(), penna.modo);
  QPen qp = penna.stile == LineaInvisibile ? QPen(Qt::NoPen) : PennaQt(penna);
  QBrush qb = PennelloQt(riempimento);
  const bool coloraPennello = riempimento.tipo == Riempimento::Tipo::Pieno;
  const bool scatola = coloraPennello && penna.stile == LineaPiena && penna.larghezza <= 1 && penna.modo != DisegnoXor;
  QPolygon poligono(4);
  int32_t colore = 0;
  bool primo = true;
  for (const CellaPixel& c : celle) {
    // Pen and brush are set again only when the colour differs from the previous cell's, so runs
    // of cells in one colour are cheaper. primo forces the first setting, as the first colour may
    // equal the initial 0.
    if (primo || c.colore != colore) {
      colore = c.colore;
      qp.setColor(Colore(colore));
      p.setPen(qp);
      if (coloraPennello) {
        qb.setColor(Colore(colore));
        p.setBrush(qb);
      } else if (primo) {
        p.setBrush(qb);
      }
      primo = false;
    }
    for (int k = 0; k < 4; ++k) poligono[k] = VerticeQt(c.punti[static_cast<std::size_t>(k)]);
    // An upright rectangle outlined by a thin solid pen and filled in the pen's colour covers
    // exactly the pixels of its box, edges included: filled as a box, it is much faster. (A
    // rectangle shrunk to one point draws nothing.)
    const QPoint &a = poligono[0], &b = poligono[1], &c2 = poligono[2], &d = poligono[3];
    // The two alternatives are the two directions in which the corners can run: first side
    // vertical or first side horizontal. Corners (2,3), (2,8), (9,8), (9,3) pass the first one,
    // and the opposite corners a and c2 then give the box, 8 by 6 pixels with its edges.
    const bool diritto = a != c2 && ((a.x() == b.x() && b.y() == c2.y() && c2.x() == d.x() && d.y() == a.y()) ||
                                     (a.y() == b.y() && b.x() == c2.x() && c2.y() == d.y() && d.x() == a.x()));
    // Cut by the picture's edge, the outline loses a corner pixel: such a cell stays a polygon.
    const bool dentro = std::min(a.x(), c2.x()) >= 0 && std::min(a.y(), c2.y()) >= 0 &&
                        std::max(a.x(), c2.x()) < immagine_->width() && std::max(a.y(), c2.y()) < immagine_->height();
    if (scatola && diritto && dentro)
      p.fillRect(QRect(QPoint(std::min(a.x(), c2.x()), std::min(a.y(), c2.y())),
                       QPoint(std::max(a.x(), c2.x()), std::max(a.y(), c2.y()))),
                 Colore(colore));
    else
      p.drawPolygon(poligono, Qt::OddEvenFill);
  }
}

void SuperficieImmagine::Pulisci(int32_t colore) {
  const Cambio cambio(*this);
  immagine_->fill(Colore(colore));
}

// The coordinates are pixels of the image and must lie inside it; they are passed on without
// rounding or clipping.
void SuperficieImmagine::ImpostaPixel(int x, int y, int32_t colore) {
  const Cambio cambio(*this);
  immagine_->setPixel(x, y, Colore(colore).rgb());
}

// The top byte of the pixel is dropped, and the three components are packed by ColoreRGB, the form
// the drawing methods take.
int32_t SuperficieImmagine::ColorePixel(int x, int y) {
  const QRgb c = immagine_->pixel(x, y);
  return ColoreRGB(qRed(c), qGreen(c), qBlue(c));
}

}  // namespace rasolt
