/*
 * Builds the options window for the export to Dalvin, runs it and copies the answers back into the
 * caller's SchedaEsportazione. FinestraEsportazioneQt wraps the whole exchange in a function:
 * CreaDialogoEsportazione fills the widgets from the sheet, the host runs, and
 * LeggiDialogoEsportazione reads them back only after a confirmation. Building and reading share
 * no pointers; the reader finds the widgets by object name, so a name changed on one side must
 * change on the other. Option numbers serve as index in the sheet, as part of those names and as
 * key to the captions.
 */
#include "shell/dialogo_esportazione_dlv.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "model/sessione.h"
#include "platform/numeri.h"
#include "platform/qt/dialogo_ospite.h"
#include "platform/qt/twips.h"
#include "shell/immagini_barre.h"

namespace rasolt {
namespace {

constexpr int kLarghezza = 8892;  // the frame, twips
constexpr int kAltezza = 7920;
constexpr int kIcona = 202;
constexpr int kCifreDistanza = 5;

// Captions hold accented letters, so their bytes are read as UTF-8.
QString Q(const char* t) { return QString::fromUtf8(t); }

// The captions of the boxes by option number.
const char* Didascalia(int i) {
  // Numbers 2 and 8 have no caption and no box is made for them. The numbers are not positions on
  // screen: the rows are laid out in a different order.
  switch (i) {
    case 1:
      return "Muratura esistente reagente al sisma: secondo Tab.7.8.II D.M.14.1.2008 (sempre applicata a muratura "
             "nuova). In ogni caso, è sempre consigliabile controllare tali requisiti in Dalvin (comandi del menu "
             "Opzioni, Dati Aste).";
    case 3: return "- Orizzontali e verticali, interni agli Allineamenti (può essere eseguita in tutti i casi)";
    case 4: return "muratura della parete sovrastante";
    case 5: return "calcestruzzo";
    case 6: return "Shear-type ( Comportamento a taglio)";
    case 7: return "Unificazione del piano verticale";
    case 9:
      return "Unificazione nodi fra sommità parete inferiore e base parete superiore se la distanza è inferiore a mm.:";
    case 10: return "- Negli angoli e nelle intersezioni degli Allineamenti (solo per esportazione 3D)";
    case 11:
      return "Maschi murari: creazione di zone rigide superiori (ortogonali e complanari) corrispondenti allo "
             "spessore del solaio impostato sui maschi";
    default: return "";
  }
}

// Used both when a box is made and when it is read, which keeps the two names equal.
QString NomeCasella(int i) { return QStringLiteral("chkExport%1").arg(i); }

// A box with its caption wrapped beside it; a click on the caption ticks the box too.
class CaptionCasella : public QLabel {
 public:
  CaptionCasella(const QString& testo, QCheckBox* casella, QWidget* genitore) : QLabel(testo, genitore), c_(casella) {
    setWordWrap(true);
    setBuddy(casella);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent*) override {
    // click() sends the same signals as a press on the box itself, so the exclusion between
    // options 4 and 5 also works from the caption.
    if (c_->isEnabled()) c_->click();
  }
  void changeEvent(QEvent* e) override {
    QLabel::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) update();
  }

 private:
  // Not owned: the box and its caption are children of the same frame.
  QCheckBox* c_;
};

// The node distance (mm): digits only, at most five of them unless some are selected; Enter and
// leaving take the whole number clamped to 1..1000 and show it; Escape shows the value taken last.
class CasellaDistanza : public QLineEdit {
 public:
  CasellaDistanza(float distanza, QWidget* genitore) : QLineEdit(genitore), valore_(distanza) {
    setObjectName(QStringLiteral("txtParamExport"));
    setAlignment(Qt::AlignRight);
    Mostra();
  }
  // Takes the text on screen first, so a number typed just before confirming counts even if the
  // field has not lost focus.
  float Valore() {
    Prendi();
    return valore_;
  }

 protected:
  // Enter and Escape are handled here and not passed on, so the event stays accepted and does not
  // climb to the parent widgets as a key of the dialog. Keys that are neither listed nor digits,
  // such as Delete or a letter, are dropped.
  void keyPressEvent(QKeyEvent* e) override {
    switch (e->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        Prendi();
        selectAll();
        return;
      case Qt::Key_Escape: Mostra(); return;
      case Qt::Key_Backspace:
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_Home:
      case Qt::Key_End:
      case Qt::Key_Tab:
      case Qt::Key_Backtab: QLineEdit::keyPressEvent(e); return;
      default: break;
    }
    const QString t = e->text();
    // With 12345 in the field a sixth digit is refused, but if part of the text is selected the
    // digit replaces it and is let through.
    if (t.size() == 1 && t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9') &&
        (text().size() < kCifreDistanza || hasSelectedText()))
      QLineEdit::keyPressEvent(e);
  }
  void focusInEvent(QFocusEvent* e) override {
    QLineEdit::focusInEvent(e);
    // The selection waits for the event loop, because the mouse press that gives focus would
    // otherwise place the cursor afterwards and undo it.
    QTimer::singleShot(0, this, [this] { selectAll(); });
  }
  void focusOutEvent(QFocusEvent* e) override {
    // The value is settled before the base class handles the loss of focus.
    Prendi();
    QLineEdit::focusOutEvent(e);
  }
  void mousePressEvent(QMouseEvent* e) override {
    QLineEdit::mousePressEvent(e);
    // A click selects the whole text, so the next digit starts a new number instead of adding to
    // the old one.
    selectAll();
  }

 private:
  void Prendi() {
    // A text with no number, or one past a Single, leaves the distance as it was.
    double v = 0;
    // The size test comes before the cast because converting a double beyond the float range is
    // undefined. The limits are applied after it.
    if (ValDigitato(text().toStdString(), v) && std::fabs(v) <= std::numeric_limits<float>::max())
      valore_ = LimitaDistanzaUnificazione(static_cast<float>(v));
    // Runs in both cases, so a rejected text gives way to the last good value and an adjusted
    // number is seen at once.
    Mostra();
  }
  void Mostra() { setText(QString::fromStdString(Testo(valore_))); }
  float valore_;
};

// The space frame's links at a corner: two alignments in plan, their nodes, and the rigid link
// that ties the corner nodes.
class FiguraCollegamenti : public QWidget {
 public:
  explicit FiguraCollegamenti(QWidget* genitore) : QWidget(genitore) {
    setObjectName(QStringLiteral("picHelp"));
    setFixedSize(120, 96);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    // A one-pixel outline is drawn just past the rectangle's width and height; without the -1 the
    // right and bottom edges would fall outside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // Wall X along the bottom, wall Y up the left side, each with its axis and nodes.
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(QRectF(28, 66, 82, 14));
    p.drawRect(QRectF(12, 10, 14, 70));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(QPointF(30, 73), QPointF(108, 73));
    p.drawLine(QPointF(19, 12), QPointF(19, 64));
    p.setPen(QPen(QColor(255, 0, 0), 3));
    // The red L runs from the lowest node of wall Y at (19, 64), through the corner at (19, 73),
    // to the first node of wall X at (34, 73).
    p.drawLine(QPointF(19, 64), QPointF(19, 73));
    p.drawLine(QPointF(19, 73), QPointF(34, 73));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    // The nodes are drawn last so that they cover the ends of the axes and of the link.
    for (const QPointF c : {QPointF(34, 73), QPointF(70, 73), QPointF(104, 73), QPointF(19, 64), QPointF(19, 16)})
      p.drawEllipse(c, 3, 3);
  }
};

}  // namespace

// The caller owns the returned host. The frame is made without a parent and handed to the host at
// the end.
DialogoOspite* CreaDialogoEsportazione(QWidget* principale, const SchedaEsportazione& scheda) {
  auto* cornice = new QWidget;
  cornice->setObjectName(QStringLiteral("fraExportDLV"));
  auto* v = new QVBoxLayout(cornice);
  const auto etichetta = [&](const QString& testo, const QString& nome, bool grassetto) {
    auto* l = new QLabel(testo, cornice);
    l->setObjectName(nome);
    l->setWordWrap(true);
    if (grassetto) {
      QFont f = l->font();
      f.setBold(true);
      l->setFont(f);
    }
    return l;
  };
  const bool piano = scheda.Esportazione2D;
  v->addWidget(etichetta(piano ? Q("Esportazione 2D verso Dalvin: creazione di uno o più modelli piani (=uno o più files)")
                               : Q("Esportazione 3D verso Dalvin: creazione di un unico modello spaziale (=unico file) "),
                         QStringLiteral("lblExport0"), true));
  v->addWidget(etichetta(
      piano ? Q("Ogni file (paramento murario piano = telaio 2D) coincide con uno dei singoli allineamenti aventi almeno "
                "una parete selezionata")
            : Q("Il file 3D consentirà i seguenti tipi di analisi: a) Globale - b) Per interpiani (p.es. per edifici in "
                "aggregato) - c) Per singoli paramenti murari piani (telai 2D = allineamenti) (p.es. per edifici con "
                "piani flessibili) "),
      QStringLiteral("lblExport1"), false));
  v->addSpacing(6);

  // Indexed by option number; places 0, 2 and 8 stay null, so code that uses an entry must stick
  // to the numbers given to riga.
  QCheckBox* caselle[12] = {};
  // Makes one option: box, caption and indented row. It returns the row so that the distance field
  // can be added beside option 9.
  const auto riga = [&](int i, QBoxLayout* dove, int rientro) {
    auto* c = new QCheckBox(cornice);
    c->setObjectName(NomeCasella(i));
    c->setChecked(scheda.Caselle(i));
    auto* l = new CaptionCasella(Q(Didascalia(i)), c, cornice);
    l->setObjectName(QStringLiteral("lblChkExport%1").arg(i));
    auto* h = new QHBoxLayout;
    h->addSpacing(rientro);
    h->addWidget(c, 0, Qt::AlignTop);
    h->addWidget(l, 1);
    dove->addLayout(h);
    caselle[i] = c;
    return h;
  };
  riga(1, v, 0);
  riga(11, v, 0);
  riga(6, v, 0);
  riga(7, v, 0);
  QHBoxLayout* distanza = riga(9, v, 0);
  auto* casella = new CasellaDistanza(scheda.Distanza, cornice);
  // Room for six digits plus a margin, one more than can be typed.
  casella->setFixedWidth(casella->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
  distanza->addWidget(casella, 0, Qt::AlignTop);

  v->addSpacing(4);
  auto* collegamenti = new QHBoxLayout;
  auto* colonna = new QVBoxLayout;
  colonna->addWidget(etichetta(QStringLiteral("Creazione automatica dei Collegamenti Rigidi:"), QStringLiteral("lblExport2"), true));
  riga(3, colonna, 16);
  riga(10, colonna, 16);
  colonna->addStretch();
  collegamenti->addLayout(colonna, 1);
  auto* figura = new FiguraCollegamenti(cornice);
  collegamenti->addWidget(figura, 0, Qt::AlignTop);
  v->addLayout(collegamenti);

  v->addWidget(etichetta(QStringLiteral("Creazione delle travi di Fondazione in:"), QStringLiteral("lblExport3"), true));
  riga(4, v, 16);
  riga(5, v, 16);
  v->addStretch();
  // The foundation beams go in one material: ticking one box clears the other.
  for (const auto& [uno, altro] : {std::pair{4, 5}, {5, 4}})
    QObject::connect(caselle[uno], &QCheckBox::toggled, caselle[altro], [a = caselle[altro]](bool si) {
      if (si) a->setChecked(false);
    });
  // The corner links belong to the space frame alone.
  if (piano) {
    // The box is disabled but not cleared, so reading the dialog back returns the value the sheet
    // came with.
    caselle[10]->setEnabled(false);
    if (auto* l = cornice->findChild<QLabel*>(QStringLiteral("lblChkExport10"))) l->setEnabled(false);
    figura->hide();
  }

  ParametriDialogo p;
  p.titolo = QStringLiteral(" Parametri di Esportazione %1 verso Dalvin").arg(piano ? QStringLiteral("2D") : QStringLiteral("3D"));
  p.icona = IconaImmagine(kIcona);
  // Must come before the height correction below, which starts from the measures in p.
  MisuraCornice(p, principale, cornice, kLarghezza, kAltezza);
  // The wrapped captions take their height at the frame's width.
  const double tpp = TwipsPerPixel(principale);
  // The layout answers in pixels while p is in twips, so the width is converted one way and the
  // height back. The maximum only lets the frame grow.
  if (QLayout* l = cornice->layout(); l->hasHeightForWidth())
    p.altezza = std::max(p.altezza, static_cast<int>(Twips(l->totalHeightForWidth(Pixel(p.larghezza, tpp)), tpp)));
  p.ridimensionabile = true;
  return new DialogoOspite(principale, cornice, p);
}

void LeggiDialogoEsportazione(DialogoOspite* dialogo, SchedaEsportazione& scheda) {
  QWidget* c = dialogo->Cornice();
  // The same nine numbers as the rows built above; entries of the sheet outside this list keep
  // their values.
  for (int i : {1, 3, 4, 5, 6, 7, 9, 10, 11})
    if (auto* b = c->findChild<QCheckBox*>(NomeCasella(i))) scheda.Caselle(i) = b->isChecked();
  // The field class declares no Qt meta-object, so it is searched for as a QLineEdit and then cast
  // to reach Valore.
  if (auto* d = dynamic_cast<CasellaDistanza*>(c->findChild<QLineEdit*>(QStringLiteral("txtParamExport"))))
    scheda.Distanza = d->Valore();
}

// The returned function keeps the principale pointer, so that widget must still exist when it is
// called.
FinestraEsportazione FinestraEsportazioneQt(QWidget* principale) {
  return [principale](Sessione&, SchedaEsportazione& scheda) {
    std::unique_ptr<DialogoOspite> dialogo(CreaDialogoEsportazione(principale, scheda));
    // On a refusal the sheet keeps its options and only Confermata changes. The reading happens
    // before the unique_ptr destroys the host and its widgets.
    scheda.Confermata = dialogo->Esegui();
    if (scheda.Confermata) LeggiDialogoEsportazione(dialogo.get(), scheda);
  };
}

}  // namespace rasolt
