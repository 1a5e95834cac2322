/*
 * Turns the key, focus and mouse events of a one-line edit box into callbacks, skipping those left
 * unset.
 */
#include "drawing/ui/casella_numerica.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

namespace rasolt {

CasellaNumerica::CasellaNumerica(QWidget* genitore) : QLineEdit(genitore) {}

void CasellaNumerica::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    if (SuInvio) SuInvio();
    return;
  }
  if (e->key() == Qt::Key_Escape) {
    if (SuEsc) SuEsc();
    // Selecting comes after SuEsc, so that the text it puts back is what gets selected.
    selectAll();
    return;
  }
  const QString t = e->text();
  if (t.size() == 1 && t[0].isPrint() && !(e->modifiers() & Qt::ControlModifier)) {
    // A character outside ASCII reaches the filter as '\0'.
    const char c = t[0].unicode() < 128 ? static_cast<char>(t[0].unicode()) : '\0';
    if (Ammesso && !Ammesso(c, static_cast<std::size_t>(text().size()), hasSelectedText())) return;
  }
  QLineEdit::keyPressEvent(e);
}

void CasellaNumerica::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  // Waits for the event loop, because the click that gave the focus would otherwise clear the
  // selection.
  QTimer::singleShot(0, this, [this] { selectAll(); });
}

void CasellaNumerica::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  if (SuUscita) SuUscita();
}

void CasellaNumerica::mouseReleaseEvent(QMouseEvent* e) {
  QLineEdit::mouseReleaseEvent(e);
  selectAll();
}

}  // namespace rasolt
