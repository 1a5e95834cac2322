/*
 * Lets the user change the cross-section of a load-bearing panel, drawing the six choices and
 * moving the values between the boxes and the session. CreaDialogoPannello builds the widgets from
 * a DatiSezione and LeggiDialogoPannello finds them again by object name, so those names must
 * match in both. MostraTrasformazioneSezione runs the whole round: session values into the dialog,
 * modal run, reading back, storing. The session's panel values are written after the whole reading
 * has succeeded, so one refused box leaves the old set complete.
 */
#include "editors/walls/ui/dialogo_pannello.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <algorithm>
#include <memory>

#include "model/messaggi.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/numeri.h"
#include "platform/qt/dialogo_ospite.h"
#include "platform/qt/twips.h"

namespace rasolt {
namespace {

// At 96 dpi a pixel is 15 twips, so 6375 by 6015 comes to 425 by 401 pixels.
constexpr int kLarghezza = 6375;  // the frame, twips
constexpr int kAltezza = 6015;
constexpr int16_t kTestoAvviso = -1048;

// The position in this table is the section type itself: entry k captions button k, and the reader
// returns k as the type. Reordering the captions would change what a choice stores.
const char* const kTipi[6] = {"( 0 )  Sezione Rettangolare",
                              "( 1 )  Sezione cava",
                              "( 2 )  Sezione cava con apertura",
                              "( 3 )  Sezione con apertura, cava / piena",
                              "( 4 )  Sezione con apertura, piena / cava",
                              "( 5 )  Sezione piena con apertura"};

// The six sections side by side, each under its number, drawn from the same polygons the
// command places on the wall (filled by the even-odd rule, so hollows and openings show).
class FiguraSezioni : public QWidget {
 public:
  explicit FiguraSezioni(QWidget* genitore) : QWidget(genitore) { setMinimumSize(360, 70); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double cella = width() / 6.0, L = 4, T = 1;
    // One scale serves both axes, the smaller of what width and height allow, with 12 pixels kept
    // free across and 24 down. At 360 by 70 a cell is 60 wide: 48 / 4 = 12 against 46 / 1 = 46, so
    // 12 wins and the section measures 48 by 12 pixels.
    const double scala = std::min((cella - 12) / L, (height() - 24.0) / T);
    for (int tipo = 0; tipo < 6; ++tipo) {
      const double x0 = tipo * cella + (cella - L * scala) / 2, y0 = 18;
      QPainterPath percorso;
      percorso.setFillRule(Qt::OddEvenFill);
      if (tipo == 0) {
        // Type 0 has neither hollow nor opening, so a rectangle is enough; PoligonoSezione is
        // asked for types 1 to 5.
        percorso.addRect(QRectF(x0, y0, L * scala, T * scala));
      } else {
        const auto v = PoligonoSezione(tipo, L, T, 0.25, 0.25, 1.2, 1.2);
        percorso.moveTo(x0 + v[0][0] * scala, y0 + v[0][1] * scala);
        for (std::size_t k = 1; k < v.size(); ++k) percorso.lineTo(x0 + v[k][0] * scala, y0 + v[k][1] * scala);
        percorso.closeSubpath();
      }
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(QColor(192, 192, 192));
      p.drawPath(percorso);
      p.drawText(QRectF(tipo * cella, 0, cella, 16), Qt::AlignCenter, QStringLiteral("( %1 )").arg(tipo));
    }
  }
};

}  // namespace

DialogoOspite* CreaDialogoPannello(QWidget* principale, int parete, int piano, const DatiSezione& d) {
  auto* cornice = new QWidget;
  cornice->setObjectName(QStringLiteral("fraPannelli"));
  auto* g = new QGridLayout(cornice);
  g->addWidget(new FiguraSezioni(cornice), 0, 0, 1, 4);
  g->addWidget(new QLabel(QStringLiteral("Trasformazione della sezione del Pannello Portante in:"), cornice), 1, 0, 1, 4);
  for (int k = 0; k < 6; ++k) {
    auto* o = new QRadioButton(QString::fromUtf8(kTipi[k]), cornice);
    o->setObjectName(QStringLiteral("optPannelli%1").arg(k));
    // Radio buttons with the same parent exclude one another in Qt, so no button group is needed.
    // A d.tipo outside 0 to 5 leaves all six unchecked.
    o->setChecked(k == d.tipo);
    g->addWidget(o, 2 + k, 0, 1, 4);
  }
  // n counts from 1, as in the box names and the session's DatiPannello(n), while dati counts from
  // 0: box 5 shows dati[4]. The label takes the given column and the box the next one, so two
  // pairs fit the four columns of rows 8 and 9.
  const auto casella = [&](int n, int riga, int colonna, const char* etichetta) {
    auto* l = new QLabel(QString::fromUtf8(etichetta), cornice);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* t = new QLineEdit(QString::fromStdString(Testo(d.dati[static_cast<std::size_t>(n - 1)])), cornice);
    t->setObjectName(QStringLiteral("txtDatiPannello%1").arg(n));
    t->setAlignment(Qt::AlignRight);
    t->setMaximumWidth(80);
    g->addWidget(l, riga, colonna);
    g->addWidget(t, riga, colonna + 1);
  };
  casella(1, 8, 0, "Spessori (cm): s,1 =");
  casella(2, 8, 2, "s,2 =");
  casella(3, 9, 0, "Montanti (cm): b,1 =");
  casella(4, 9, 2, "b,2 =");
  auto* chk = new QCheckBox(cornice);
  chk->setObjectName(QStringLiteral("chkPannelli"));
  chk->setChecked(d.coefficienti);
  // The long caption wraps in a label beside the box.
  auto* testoChk = new QLabel(QStringLiteral(
      "Eseguire il calcolo dei coefficienti correttivi per la Rigidezza alla Traslazione della Parete Forata, "
      "caratterizzata, sul piano verticale, dai seguenti parametri:"), cornice);
  testoChk->setWordWrap(true);
  testoChk->setBuddy(chk);
  auto* rigaChk = new QHBoxLayout;
  rigaChk->addWidget(chk, 0, Qt::AlignTop);
  rigaChk->addWidget(testoChk, 1);
  g->addLayout(rigaChk, 10, 0, 1, 4);
  casella(5, 11, 0, "Altezza Traversi (cm) =");
  casella(6, 12, 0, "Interasse Traversi (cm) =");
  casella(7, 13, 0, "Altezza Pannello (cm) =");

  ParametriDialogo p;
  p.titolo = QStringLiteral(" Trasformazione Sezione Pannello Portante n°%1 al piano %2°").arg(parete).arg(piano);
  MisuraCornice(p, principale, cornice, kLarghezza, kAltezza);
  p.ridimensionabile = true;
  return new DialogoOspite(principale, cornice, p);
}

std::optional<DatiSezione> LeggiDialogoPannello(DialogoOspite* dialogo, std::string& rifiuto) {
  // Follows the numbering of boxes 1 to 7, since a refused box is named by its position here.
  static const char* const kNomi[] = {"s,1",         "s,2",       "b,1",        "b,2", "Altezza Traversi",
                                      "Interasse Traversi", "Altezza Pannello"};
  DatiSezione d;
  QWidget* c = dialogo->Cornice();
  for (int k = 0; k < 6; ++k)
    if (auto* o = c->findChild<QRadioButton*>(QStringLiteral("optPannelli%1").arg(k)); o && o->isChecked()) d.tipo = k;
  if (auto* chk = c->findChild<QCheckBox*>(QStringLiteral("chkPannelli"))) d.coefficienti = chk->isChecked();
  for (int n = 1; n <= 7; ++n) {
    auto* t = c->findChild<QLineEdit*>(QStringLiteral("txtDatiPannello%1").arg(n));
    if (!t) continue;
    const std::string testo = t->text().toStdString();
    const std::optional<float> v = LeggiDatoPannello(testo);
    // The first refused box ends the reading, and later ones are not looked at. The text in
    // rifiuto is set on this path alone, so callers must test the result and not the string.
    if (!v) {
      rifiuto = TestoDatoPannelloRifiutato(kNomi[n - 1], testo);
      return std::nullopt;
    }
    d.dati[static_cast<std::size_t>(n - 1)] = *v;
  }
  return d;
}

bool MostraTrasformazioneSezione(QWidget* principale, Sessione& s, int parete, int piano) {
  DatiSezione d;
  d.tipo = s.Finestre().TipoSezionePannello;
  d.coefficienti = s.Finestre().CoeffCorrettiviRichiesti;
  for (int n = 1; n <= 7; ++n) d.dati[static_cast<std::size_t>(n - 1)] = s.Finestre().DatiPannello(n);
  // The host has to outlive Esegui because its boxes are read afterwards; the smart pointer then
  // deletes it on each way out.
  std::unique_ptr<DialogoOspite> dialogo(CreaDialogoPannello(principale, parete, piano, d));
  if (!dialogo->Esegui()) return false;
  std::string rifiuto;
  const std::optional<DatiSezione> letti = LeggiDialogoPannello(dialogo.get(), rifiuto);
  if (!letti) {
    s.TestoMessaggio = rifiuto;
    s.CodiceMessaggio = kTestoAvviso;
    MostraMessaggio(s);
    return false;
  }
  d = *letti;
  s.Finestre().TipoSezionePannello = static_cast<int16_t>(d.tipo);
  s.Finestre().CoeffCorrettiviRichiesti = d.coefficienti;
  for (int n = 1; n <= 7; ++n) s.Finestre().DatiPannello(n) = d.dati[static_cast<std::size_t>(n - 1)];
  return true;
}

}  // namespace rasolt
