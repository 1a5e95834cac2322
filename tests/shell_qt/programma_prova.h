#pragma once
// The desktop program of the GUI tests over a temporary installation.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "app/comandi.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/qt/servizi_ui_qt.h"
#include "prova_qt.h"
#include "shell/avvio_programma.h"
#include "shell/finestra_principale.h"
#include "shell/finestra_progetto.h"
#include "supporto/supporto.h"

namespace rasolt::test {

// The desktop program over a temporary installation: the main window at a fixed size, loaded on
// a project, quick start on, no real pauses.
struct Programma {
  explicit Programma(const std::string& progetto = "", std::function<void(FinestraPrincipale&)> registra = {},
                     std::function<void(Sessione&)> prepara = {})
      : cartelle(PreparaCartelle(home / "Rasolt", RASOLT_SHIPPED_DATA)), ui("2012.04.1"), s(ui, cartelle) {
    ui.ImpostaPauseReali(false);
    CollegaComandiFile(s);
    if (prepara) prepara(s);
    s.AvvioRapido = true;
    principale = std::make_unique<FinestraPrincipale>(s, ui);
    RegistraFinestreShell(*principale);
    if (registra) registra(*principale);
    principale->resize(1280, 800);
    principale->show();
    QVERIFY(QTest::qWaitForWindowExposed(principale.get()));
    CaricaFinestraPrincipale(*principale, progetto.empty() ? "" : s.PercorsoProgramma + "/" + progetto);
    QCoreApplication::processEvents();
  }
  FinestraProgetto* Progetto() { return dynamic_cast<FinestraProgetto*>(principale->Finestra(1)); }
  QStringList MenuBarra() {
    QStringList titoli;
    for (QAction* a : principale->menuBar()->actions()) titoli << a->text();
    return titoli;
  }
  QStringList Recenti() {
    QStringList voci;
    for (QAction* a : Progetto()->Menu().front()->actions())
      if (a->objectName().startsWith("mnuFileArray") && a->isVisible() && !a->isSeparator()) voci << a->text();
    return voci;
  }
  QMdiSubWindow* Sotto(int n) {
    for (QMdiSubWindow* w : principale->AreaMdi()->subWindowList())
      if (w->widget() == principale->Finestra(n)) return w;
    return nullptr;
  }
  CartellaTemporanea home;
  Cartelle cartelle;
  ServiziUIQt ui;
  Sessione s;
  std::unique_ptr<FinestraPrincipale> principale;
  // Answers for the boxes of a test that sets them as the UI's stand-in.
  ServiziUIScriptati risposte;
};

}  // namespace rasolt::test
