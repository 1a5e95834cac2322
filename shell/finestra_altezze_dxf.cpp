/*
 * Lets the user type the heights of each floor in a modal grid and stores them straight into the
 * AltezzeDxf held by reference. The event filter takes the keys, passes characters to
 * TastoGrigliaDxf and shows the text being built in cella_. A change of current cell runs Lascia
 * on the old cell and Entra on the new one, so a height is stored on leaving its cell, not while
 * typing.
 */
#include "shell/finestra_altezze_dxf.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/numeri.h"

namespace rasolt {

// numeri_ must stay declared before piani_: members are initialised in declaration order, and
// piani_ is the size of numeri_.
FinestraAltezzeDxf::FinestraAltezzeDxf(AltezzeDxf& altezze, QWidget* genitore)
    : QDialog(genitore),
      altezze_(altezze),
      griglia_(new QTableWidget(this)),
      numeri_(PianiDaChiedere(altezze)),
      piani_(static_cast<int>(numeri_.size())) {
  setWindowTitle(QStringLiteral(" Input da file DXF: Dati Piani"));
  setModal(true);
  auto* v = new QVBoxLayout(this);
  auto* l = new QLabel(QStringLiteral(
      "Per ogni piano in input, specificare: altezza di piano (solaio incluso), altezza delle fasce e altezza dei "
      "sottofinestra (in cm.) [i dati su fasce e/o sottofinestra sono ininfluenti se non sono presenti nel modello "
      "disegnato in CAD]"));
  l->setObjectName(QStringLiteral("lblDatiDXF"));
  l->setWordWrap(true);
  v->addWidget(l);
  griglia_->setObjectName(QStringLiteral("FlexPiani"));
  griglia_->setColumnCount(kColonneGrigliaDxf);
  griglia_->setRowCount(piani_);
  griglia_->setHorizontalHeaderLabels({QStringLiteral("H"), QStringLiteral("h fasce"), QStringLiteral("h sottofin.")});
  griglia_->setCornerButtonEnabled(false);
  griglia_->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
  // The table's own editor is off, so typed text reaches a cell through eventFilter and its rules
  // alone.
  griglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  griglia_->setSelectionMode(QAbstractItemView::SingleSelection);
  griglia_->setTabKeyNavigation(false);
  QStringList righe;
  for (int16_t piano : numeri_) righe << QString::number(piano);
  griglia_->setVerticalHeaderLabels(righe);
  for (int r = 0; r < piani_; ++r)
    for (int c = 0; c < kColonneGrigliaDxf; ++c) {
      auto* item = new QTableWidgetItem;
      item->setTextAlignment(Qt::AlignCenter);
      griglia_->setItem(r, c, item);
      Mostra(r, c);
    }
  griglia_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  griglia_->installEventFilter(this);
  // The first selection has no previous cell (-1, -1), so it runs Entra alone.
  connect(griglia_, &QTableWidget::currentCellChanged, this, [this](int r, int c, int rp, int cp) {
    if (rp >= 0 && cp >= 0) Lascia(rp, cp);
    Entra(r, c);
  });
  v->addWidget(griglia_, 1);
  auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok);
  connect(pulsanti, &QDialogButtonBox::accepted, this, [this] {
    // OK does not move the current cell, so the cell being typed in is left by hand here. With no
    // current cell the indices are -1 and Lascia returns at once.
    Lascia(griglia_->currentRow(), griglia_->currentColumn());
    accept();
  });
  v->addWidget(pulsanti);
  resize(520, 360);
  if (piani_ > 0) griglia_->setCurrentCell(0, 0);
}

RichiestaAltezzeDxf FinestraAltezzeDxf::Richiesta(QWidget* genitore) {
  // The result of exec is not needed, since the heights are already written cell by cell. The
  // captured parent must outlive the returned function.
  return [genitore](Sessione&, AltezzeDxf& altezze) {
    FinestraAltezzeDxf f(altezze, genitore);
    f.exec();
  };
}

Vettore<int16_t>& FinestraAltezzeDxf::Colonna(int c) {
  return c == 0 ? altezze_.Piani : c == 1 ? altezze_.Fasce : altezze_.Sottofinestra;
}

void FinestraAltezzeDxf::Mostra(int r, int c) {
  // The heights are indexed by floor number, not by row, so the row goes through numeri_ first.
  griglia_->item(r, c)->setText(QString::number(Colonna(c)(numeri_[static_cast<std::size_t>(r)])));
}

void FinestraAltezzeDxf::Entra(int r, int c) {
  cella_ = {};
  if (r >= 0 && c >= 0) cella_.Tenuto = griglia_->item(r, c)->text().toStdString();
}

// A result of 0 or less leaves the stored height alone, and Mostra then puts it back in the cell:
// with 300 stored and 0 returned, the cell reads 300 again.
void FinestraAltezzeDxf::Lascia(int r, int c) {
  if (r < 0 || c < 0) return;
  const int valore = ValoreLasciandoCellaDxf(cella_, griglia_->item(r, c)->text().toStdString(), r + 1, piani_);
  if (valore > 0) Colonna(c)(numeri_[static_cast<std::size_t>(r)]) = static_cast<int16_t>(valore);
  Mostra(r, c);
  cella_.Tenuto = griglia_->item(r, c)->text().toStdString();
  cella_.Digitato.clear();
}

bool FinestraAltezzeDxf::eventFilter(QObject* oggetto, QEvent* evento) {
  if (oggetto != griglia_ || evento->type() != QEvent::KeyPress) return QDialog::eventFilter(oggetto, evento);
  auto* k = static_cast<QKeyEvent*>(evento);
  const int r = griglia_->currentRow();
  const int c = griglia_->currentColumn();
  if (r < 0 || c < 0) return false;
  switch (k->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      // One column right; after the last, the next row's first; after the last row, the first.
      const int cc = (c + 1) % kColonneGrigliaDxf;
      // With three columns and four floors, cell (1, 2) goes to (2, 0), and (3, 2) wraps to (0,
      // 0).
      const int rr = cc == 0 ? (r + 1) % piani_ : r;
      griglia_->setCurrentCell(rr, cc);
      return true;
    }
    case Qt::Key_Escape:
      // Escape restores the text the cell had on entry. Consuming the key keeps it from reaching
      // the dialog, where it would mean reject.
      griglia_->item(r, c)->setText(QString::fromStdString(cella_.Tenuto));
      cella_.Digitato.clear();
      return true;
    default: break;
  }
  const QString t = k->key() == Qt::Key_Backspace ? QStringLiteral("\b") : k->text();
  // Keys without exactly one ASCII character, such as the arrows, go on to the table, which moves
  // the cell itself.
  if (t.size() != 1 || t[0].unicode() > 127) return false;
  if (TastoGrigliaDxf(cella_, static_cast<char>(t[0].unicode()), r + 1, piani_))
    griglia_->item(r, c)->setText(QString::fromStdString(cella_.Digitato));
  return true;
}

}  // namespace rasolt
