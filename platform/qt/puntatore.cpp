/*
 * Merges a count of live guards and one flag into at most one override cursor, so nested guards
 * never pile up cursors in Qt.
 */
#include "platform/qt/puntatore.h"

#include <QApplication>
#include <QCursor>

namespace rasolt {

namespace {

int profondita = 0;
bool clessidra = false;
bool mostrato = false;

void Aggiorna() {
  const bool voluto = profondita > 0 || clessidra;
  // Without an application mostrato stays as it was, so a later call can still apply the wanted
  // state.
  if (voluto == mostrato || !qApp) return;
  if (voluto)
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  else
    QApplication::restoreOverrideCursor();
  mostrato = voluto;
}

}  // namespace

PuntatoreOccupato::PuntatoreOccupato() {
  ++profondita;
  Aggiorna();
}

PuntatoreOccupato::~PuntatoreOccupato() {
  --profondita;
  Aggiorna();
}

void PuntatoreOccupato::Clessidra(bool attiva) {
  clessidra = attiva;
  Aggiorna();
}

bool PuntatoreOccupato::Attivo() { return profondita > 0 || clessidra; }

}  // namespace rasolt
