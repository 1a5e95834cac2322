#pragma once
// Typing into a cell of a data window's grid as the user does: the cell made current, the first
// key opening its editor, the rest typed there and the edit ended with `fine`.
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "platform/qt/griglia_qt.h"

namespace rasolt::test {

inline void Digita(GrigliaQt& g, int riga, int colonna, const QString& testo, Qt::Key fine = Qt::Key_Return) {
  QTableView* v = g.Vista();
  // The window is the active one, also after a modal dialog has closed.
  QApplication::setActiveWindow(v->window());
  v->setFocus();
  v->setCurrentIndex(v->model()->index(riga, colonna));
  QTest::keyClicks(v, testo.left(1));
  QWidget* editor = QApplication::focusWidget();
  QVERIFY(qobject_cast<QLineEdit*>(editor));
  QTest::keyClicks(editor, testo.mid(1));
  QTest::keyClick(editor, fine);
  QCoreApplication::processEvents();
}

}  // namespace rasolt::test
