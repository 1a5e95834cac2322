/*
 * A line edit that stays hidden until Apri lays it over the grid, and that closes in one of two
 * ways. Enter calls SuChiusura and then SuInvio with the stored word and the upper-cased text;
 * Esc, loss of focus and Chiudi call SuChiusura alone.
 */
#include "platform/qt/casella_comando.h"

#include <QKeyEvent>
#include <QTableView>

#include "platform/qt/twips.h"

namespace rasolt {

CasellaComando::CasellaComando(QWidget* genitore) : QLineEdit(genitore) {
  // Light cyan with black text, 1692 x 300 twips.
  setStyleSheet(QStringLiteral("QLineEdit { background: #80ffff; color: black; border: 1px solid black; }"));
  const double tpp = TwipsPerPixel(this);
  resize(Pixel(1692, tpp), Pixel(300, tpp));
  hide();
}

void CasellaComando::Apri(QTableView* vista, const std::string& parola) {
  parola_ = parola;
  QPoint p(0, 0);
  if (vista) {
    const QModelIndex i = vista->currentIndex();
    // Without a current cell the empty rectangle has bottom -1, so the box opens at the top left
    // corner of the viewport.
    const QRect r = i.isValid() ? vista->visualRect(i) : QRect(0, 0, 0, 0);
    p = vista->viewport()->mapTo(parentWidget(), QPoint(r.left(), r.bottom() + 1));
  }
  move(p);
  clear();
  show();
  raise();
  setFocus();
}

void CasellaComando::Chiudi() {
  if (chiudendo_ || isHidden()) return;
  chiudendo_ = true;
  hide();
  chiudendo_ = false;
  if (SuChiusura) SuChiusura();
}

void CasellaComando::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    const std::string testo = text().toUpper().toStdString();
    // Hiding the focused box makes it lose the focus, and focusOutEvent calls Chiudi; with the
    // flag set that nested call returns, so SuChiusura runs once.
    chiudendo_ = true;
    hide();
    chiudendo_ = false;
    if (SuChiusura) SuChiusura();
    if (SuInvio) SuInvio(parola_, testo);
    return;
  }
  if (e->key() == Qt::Key_Escape) {
    Chiudi();
    return;
  }
  QLineEdit::keyPressEvent(e);
}

void CasellaComando::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  Chiudi();
}

}  // namespace rasolt
