/*
 * Fills a window's Finestra menu from a fixed table of ten windows followed by three layout
 * commands, and packs services of the main window into callbacks for the report window and the
 * text viewer. Choosing a window entry first restores the menu's own window if it is minimized,
 * then shows the chosen one. The MenuFinestra callback leads back to the same filling function.
 * Menu entries and callbacks hold the main window by reference, so it must outlive them both.
 */
#include "shell/menu_finestra.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>

#include "drawing/tipi_disegno.h"
#include "model/finestre.h"
#include "model/sessione.h"
#include "platform/qt/finestra_figlia.h"
#include "report/ui/ambiente_finestre.h"
#include "shell/documenti_qt.h"
#include "shell/finestra_principale.h"

namespace rasolt {

namespace {

struct VoceFinestra {
  const char* nome;
  const char* testo;
  Qt::Key tasto;
  int finestra;
};
// The letter after "&" is also the Ctrl shortcut, except for the two drawing windows, which take
// Ctrl+F2 and Ctrl+F3. Table order is menu order.
constexpr VoceFinestra kVoci[] = {
    {"mnuFinestraProgetto", "Prog&etto", Qt::Key_E, FinProgetto},
    {"mnuFinestraPiani", "Pia&ni", Qt::Key_N, FinPiani},
    {"mnuFinestraPareti", "&Pareti", Qt::Key_P, FinPareti},
    {"mnuFinestraFondazioni", "&Fondazioni", Qt::Key_F, FinFondazioni},
    {"mnuFinestraSolai", "&Solai", Qt::Key_S, FinSolai},
    {"mnuFinestraTabellaMateriali", "&Tabella Materiali", Qt::Key_T, FinTabMat},
    {"mnuFinestraTabellaSolai", "Tabella S&olai", Qt::Key_O, FinTabSol},
    {"mnuFinestraGrafica2D", "Grafica &2D", Qt::Key_F2, FinGrafica2D},
    {"mnuFinestraGrafica3D", "Grafica &3D", Qt::Key_F3, FinGrafica3D},
    {"mnuFinestraRelazione", "&Relazione", Qt::Key_R, FinRelazione},
};

// The window of `numero` returns to its normal state before another is shown.
void Normale(FinestraPrincipale& p, int numero) {
  // The minimized state belongs to the frame around the child, so the parent widget is tested and
  // restored; a window that is not open is passed over.
  if (FinestraFiglia* f = p.Finestra(numero); f && f->parentWidget() && f->parentWidget()->isMinimized())
    f->parentWidget()->showNormal();
}

}  // namespace

void RiempiMenuFinestra(FinestraPrincipale& p, QMenu* menu, int numero) {
  for (const VoceFinestra& v : kVoci) {
    // The report window's own menu has no entry for itself; the text viewer's has one.
    if (v.finestra == FinRelazione && numero != FinTestoVario) continue;
    QAction* a = menu->addAction(QString::fromUtf8(v.testo));
    a->setObjectName(QString::fromLatin1(v.nome));
    a->setShortcut(QKeySequence(Qt::CTRL | v.tasto));
    a->setEnabled(p.Registrata(v.finestra));
    QObject::connect(a, &QAction::triggered, menu, [&p, numero, finestra = v.finestra] {
      Normale(p, numero);
      p.MostraFinestra(finestra);
    });
  }
  menu->addSeparator();
  QObject::connect(menu->addAction(QStringLiteral("Sovrapponi")), &QAction::triggered, menu, [&p] { p.Sovrapponi(); });
  QObject::connect(menu->addAction(QStringLiteral("Affianca")), &QAction::triggered, menu, [&p] { p.Affianca(); });
  QObject::connect(menu->addAction(QStringLiteral("Disponi")), &QAction::triggered, menu, [&p, numero] {
    p.Disponi(numero);
    // The menu's own window comes last, so showing the drawing windows does not leave one of them
    // in front of it.
    for (int n : {int(FinGrafica2D), int(FinGrafica3D), numero}) p.MostraFinestra(n);
  });
}

AmbienteFinestreRelazione AmbienteRelazione(FinestraPrincipale& p) {
  AmbienteFinestreRelazione a;
  a.MostraFinestra = [&p](int n) { p.MostraFinestra(n); };
  a.MenuFinestra = [&p](QMenu* menu, int numero) { RiempiMenuFinestra(p, menu, numero); };
  // Read at each call, so the report gets the drawing type current at that moment.
  a.TipoDisegno2D = [&p] { return p.S().Disegno.TipoDisegno2D; };
  a.NomeBase = [](int16_t tipo) { return std::string(NomeTipoDisegno(TipoDisegnoBase(tipo))); };
  a.InformazioniSu = [&p] { MostraLogo(&p, p.S(), 1, 0); };
  a.ApriDocumentoRtf = [&p] { ApriDocumentoRTF(p.S(), ApritoreDesktop()); };
  return a;
}

}  // namespace rasolt
