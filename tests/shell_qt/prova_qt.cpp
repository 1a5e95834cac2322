/*
 * Collects the test classes during static initialisation and drives modal dialogs from a timer
 * that fires inside the dialog's own event loop.
 */
#include "prova_qt.h"

#include <QApplication>
#include <QTimer>
#include <memory>

namespace rasolt::test {

std::vector<ProvaRegistrata>& ProveRegistrate() {
  // Created at the first call, so registrations from other files work whatever order their static
  // initialisers run in.
  static std::vector<ProvaRegistrata> prove;
  return prove;
}

bool RegistraProva(std::string nome, FabbricaProva fabbrica) {
  ProveRegistrate().push_back({std::move(nome), std::move(fabbrica)});
  return true;
}

void QuandoModale(std::function<void(QWidget*)> azione) {
  auto* timer = new QTimer;
  auto tentativi = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, tentativi, azione] {
    QWidget* modale = QApplication::activeModalWidget();
    // After the last attempt `azione` is simply not called.
    if (!modale && ++*tentativi < 500) return;
    timer->stop();
    timer->deleteLater();
    if (modale) azione(modale);
  });
  timer->start(10);
}

std::string CartellaImmagini() { return RASOLT_IMMAGINI_PROVA; }

}  // namespace rasolt::test
