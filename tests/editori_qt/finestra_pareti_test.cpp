// The wall and vertex windows offscreen, in the main window, on a copy of Casa-Nuova.
#include <QAbstractButton>
#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <cmath>
#include <memory>
#include <vector>

#include "app/comandi.h"
#include "app/editori/finestre_dati.h"
#include "editors/elements/ui/finestra_fondazioni.h"
#include "editors/elements/ui/finestra_pareti_piano.h"
#include "editors/elements/ui/finestra_solai.h"
#include "editors/elements/ui/finestra_tabella_materiali.h"
#include <QColorDialog>
#include "editors/elements/ui/finestra_tabella_solai.h"
#include "editors/walls/ui/finestra_pareti.h"
#include "editors/walls/ui/finestra_piani.h"
#include "model/stato_finestre.h"
#include "platform/qt/barra_stato.h"
#include "platform/qt/casella_comando.h"
#include "platform/qt/dialogo_ospite.h"
#include <QCheckBox>
#include <QPointer>
#include <QRadioButton>
#include <QMenu>
#include <QPushButton>
#include <QInputDialog>
#include <QToolButton>
#include "editors/walls/ui/finestra_vertici.h"
#include "model/finestre.h"
#include "model/progetto_carica.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/qt/griglia_qt.h"
#include "platform/qt/servizi_ui_qt.h"
#include "griglia_prova.h"
#include "prova_qt.h"
#include "shell/avvio_programma.h"
#include "shell/barre.h"
#include "shell/barre_qt.h"
#include "shell/finestra_navigatore.h"
#include "shell/finestra_principale.h"
#include "report/ui/visore_testo_qt.h"
#include "report/ui/vista_rtf.h"
#include "supporto/supporto.h"

namespace rasolt::test {

// The program with its data windows over a temporary installation, on Casa-Nuova.
struct ProgrammaDati {
  // Members are initialised in the order they are declared below, whatever the order of this list:
  // the temporary folder must exist before cartelle is prepared inside it, and both ui and
  // cartelle before they are handed to the session.
  ProgrammaDati() : cartelle(PreparaCartelle(home / "Rasolt", RASOLT_SHIPPED_DATA)), ui("2012.04.1"), s(ui, cartelle) {
    ui.ImpostaPauseReali(false);
    CollegaComandiFile(s);
    s.AvvioRapido = true;
    principale = std::make_unique<FinestraPrincipale>(s, ui);
    // Both registrations come before the project is loaded and before a test asks MostraFinestra
    // for a window by its number.
    RegistraFinestreShell(*principale);
    RegistraFinestreDati(*principale);
    principale->resize(1400, 900);
    principale->show();
    QVERIFY(QTest::qWaitForWindowExposed(principale.get()));
    CaricaFinestraPrincipale(*principale, s.PercorsoProgramma + "/Es-Progetti/Casa-Nuova.rsl");
    // Handles what showing the window and loading the project left in the event queue, so a test
    // starts from a settled window.
    QCoreApplication::processEvents();
  }
  // Opens the walls window through the main window, as the program does. The cast gives null when
  // the number brings up nothing or a window of another type, so a test that needs a clear failure
  // checks the result first.
  FinestraPareti* Pareti() {
    return dynamic_cast<FinestraPareti*>(principale->MostraFinestra(FinPareti));
  }
  // The first rectangular wall's row on floor 1.
  int RigaRettangolare() {
    // Wall indices run through the whole model, from PrimaParete to UltimaParete included for this
    // floor, while grid rows start at 0. If the floor starts at wall 1 and wall 3 is the first
    // match, the row is 3 - 1 = 2. Callers add PrimaParete back to reach the wall. The wall must
    // also be of type TipoMaschio, not just rectangular.
    const Piano& p = s.modello.Piani(1);
    for (int i = p.PrimaParete; i <= p.UltimaParete; ++i)
      if (s.modello.Pareti(i).Rettangolare && s.modello.Pareti(i).CodiceTipologia == TipoMaschio)
        return i - p.PrimaParete;
    // Floor 1 has no such wall. The value is not a valid row, which is why several tests check for
    // r >= 0 before using it.
    return -1;
  }

  // Destruction runs upwards from the last member: the main window goes first, then the session,
  // the interface services and the folders, and the temporary directory last. Moving a member can
  // leave one of them holding something already destroyed.
  CartellaTemporanea home;
  Cartelle cartelle;
  ServiziUIQt ui;
  Sessione s;
  std::unique_ptr<FinestraPrincipale> principale;
};

// Qt Test calls init() before and cleanup() after the individual test functions, so a test gets
// its own program, project copy and temporary folder, and edits or open windows do not carry over
// to the next.
class FinestraParetiTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { p = std::make_unique<ProgrammaDati>(); }
  void cleanup() {
    // Nothing the tests changed is saved on the way out.
    p->s.ProgettoModificato = false;
    p.reset();
  }

  void OpensWithCaptionAndReadableColumns() {
    FinestraPareti* w = p->Pareti();
    QVERIFY(w);
    const Piano& piano = p->s.modello.Piani(1);
    // Both bounds belong to the floor, hence the + 1: walls 1 to 12 give 12 - 1 + 1 = 12 in the
    // caption.
    QCOMPARE(w->windowTitle(),
             QStringLiteral(" Dati Pareti p.1° (%1)").arg(piano.UltimaParete - piano.PrimaParete + 1));
    QTableView* v = w->GrigliaDati().Vista();
    auto* intestazione = v->horizontalHeader();
    // Every heading line fits its column.
    for (int c = 1; c < v->model()->columnCount(); ++c)
      for (const QString& riga : v->model()->headerData(c, Qt::Horizontal).toString().split('\n'))
        QVERIFY2(intestazione->fontMetrics().horizontalAdvance(riga) <= v->columnWidth(c),
                 qPrintable(QStringLiteral("%1: %2").arg(c).arg(riga)));
    // Headings may hold a line break, and the loop above measures their lines one by one. This
    // checks the other direction: the header must be tall enough for two lines of its font.
    QVERIFY(intestazione->height() >= 2 * intestazione->fontMetrics().height());
    // The size is set on the parent that frames the window, and the events are processed so that
    // the new layout is in place when the picture is taken.
    w->parentWidget()->resize(1350, 330);
    QCoreApplication::processEvents();
    QVERIFY(w->grab().save(QString::fromStdString(CartellaImmagini() + "/finestra_pareti.png")));
    w->GrigliaDati().Vista()->horizontalScrollBar()->setValue(18);
    QCoreApplication::processEvents();
    QVERIFY(w->grab().save(QString::fromStdString(CartellaImmagini() + "/finestra_pareti_destra.png")));
  }

  // Runs the same menu action twice on one wall, first cancelled and then confirmed. The cancelled
  // run comes first because it is checked against the untouched model and a clear modified flag,
  // which the confirmed one changes.
  void PanelDialogCancelChangesNothing() {
    FinestraPareti* w = p->Pareti();
    const int r = p->RigaRettangolare();
    QVERIFY(r >= 0);
    QTableView* v = w->GrigliaDati().Vista();
    // The command works on the wall of the current row, so the cell has to be chosen before the
    // action is triggered.
    v->setCurrentIndex(v->model()->index(r, 4));
    // A copy by value, not a reference: comparing the model with it afterwards also shows a change
    // made to a wall other than the current one.
    const Modello prima = p->s.modello;
    const int16_t tipo = p->s.Finestre().TipoSezionePannello;
    // Annulla after typing into the boxes: neither the wall nor the dialog's values change.
    QuandoModale([](QWidget* d) {
      auto* t = d->findChild<QLineEdit*>(QStringLiteral("txtDatiPannello1"));
      QVERIFY(t);
      t->setText(QStringLiteral("12"));
      d->findChild<QRadioButton*>(QStringLiteral("optPannelli3"))->setChecked(true);
      QCoreApplication::processEvents();
      QVERIFY(d->grab().save(QString::fromStdString(CartellaImmagini() + "/dialogo_pannello.png")));
      qobject_cast<QDialog*>(d)->reject();
    });
    // trigger() returns after the modal dialog has closed. The handler that answers the dialog
    // therefore has to be installed beforehand, and the results can be checked straight after this
    // line.
    w->Azione(QStringLiteral("mnuEditPannello"))->trigger();
    QVERIFY(p->s.modello == prima);
    QCOMPARE(p->s.Finestre().TipoSezionePannello, tipo);
    // The first box was overwritten with 12 before the dialog was rejected, so finding 5 here
    // shows that the typed text did not reach the session.
    QCOMPARE(p->s.Finestre().DatiPannello(1), 5.0f);
    QVERIFY(!p->s.ProgettoModificato);
    // OK with a solid section and two piers: the values are kept and the wall becomes the panel.
    QuandoModale([](QWidget* d) {
      d->findChild<QRadioButton*>(QStringLiteral("optPannelli5"))->setChecked(true);
      d->findChild<QLineEdit*>(QStringLiteral("txtDatiPannello3"))->setText(QStringLiteral("40 cm"));
      d->findChild<QLineEdit*>(QStringLiteral("txtDatiPannello4"))->setText(QStringLiteral("40"));
      qobject_cast<QDialog*>(d)->accept();
    });
    w->Azione(QStringLiteral("mnuEditPannello"))->trigger();
    QCOMPARE(p->s.Finestre().TipoSezionePannello, int16_t(5));
    // The box was filled with "40 cm": the unit has to be dropped and the number kept.
    QCOMPARE(p->s.Finestre().DatiPannello(3), 40.0f);
    const Parete& parete = p->s.modello.Pareti(p->s.modello.Piani(1).PrimaParete + r);
    // A plain rectangle has four corners. More than four vertices shows that the wall's outline
    // was rebuilt as a panel and not merely resized.
    QVERIFY(parete.NumVertici > 4);
    QVERIFY(p->s.ProgettoModificato);
  }

  // The tick of the menu item and the session's flag must move together, whichever way the command
  // arrives: trigger() turns both on, then the procedure called by name turns both off again.
  void ImprovementSwitchesFollowTheSession() {
    FinestraPareti* w = p->Pareti();
    QAction* malta = w->Azione(QStringLiteral("mnuOpzioniMalta"));
    QVERIFY(malta && malta->isCheckable() && !malta->isChecked());
    malta->trigger();
    QVERIFY(p->s.Finestre().OpzioneMaltaBuona);
    // The toolbar's procedure runs the same item: the tick follows.
    QVERIFY(w->EseguiProcedura("mnuOpzioniMalta_Click"));
    QVERIFY(!p->s.Finestre().OpzioneMaltaBuona);
    QVERIFY(!malta->isChecked());
    QVERIFY(w->Azione(QStringLiteral("mnuOpzioniH")));
    QVERIFY(w->Azione(QStringLiteral("mnuOpzioniTipi")));
  }

  void NavigatorNodesRunTheWallOptions() {
    const Piano& piano = p->s.modello.Piani(p->s.PianoPareti);
    // Gives the floor's walls a height that differs from the floor's, so that a wall found at
    // piano.Altezza afterwards was set by the node.
    for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i) p->s.modello.Pareti(i).HInizio = 1.23f;
    // The toolbar button is expected to open the navigator; the lookup that follows finds it by
    // number.
    p->principale->PremiPulsante(BarraModifica, 4);
    QCoreApplication::processEvents();
    auto* n = dynamic_cast<FinestraNavigatore*>(p->principale->Finestra(FinNavigatore));
    QVERIFY(n);
    // "H parete = H piano" on the current wall of the walls window it opens.
    n->EseguiNodo(QStringLiteral("Liv3_35"));
    QCoreApplication::processEvents();
    QVERIFY(p->principale->Finestra(FinPareti));
    int alPiano = 0;
    // The comparison adds 1 for a wall at the floor's height and 0 otherwise. A total of exactly 1
    // shows that the command reached the current wall and left the others at 1.23.
    for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i) alPiano += p->s.modello.Pareti(i).HInizio == piano.Altezza;
    QCOMPARE(alPiano, 1);
    // The tie-rod steels in the text viewer, from their file (the node clicked in the navigator).
    p->principale->MostraFinestra(FinNavigatore);
    n->EseguiNodo(QStringLiteral("Liv3_37"));
    QCoreApplication::processEvents();
    auto* v = dynamic_cast<VisoreTestoQt*>(p->principale->Finestra(VisoreTestoQt::kNumero));
    QVERIFY(v && v->Vista()->Caricato());
    // The nodes open another window and then run a command there. An empty string here shows that
    // no command is still waiting to be run after both nodes.
    QVERIFY(p->s.Finestre().ComandoDifferito.empty());
  }

  void TypedLengthIsSavedWithShiftF12() {
    FinestraPareti* w = p->Pareti();
    const int r = p->RigaRettangolare();
    QVERIFY(r >= 0);
    // Return confirms the cell, in contrast to the Escape used in EscapeOrNoLeaveTheModel.
    Digita(w->GrigliaDati(), r, ColLx, QStringLiteral("4.50"), Qt::Key_Return);
    const int i = p->s.modello.Piani(1).PrimaParete + r;
    QCOMPARE(p->s.modello.Pareti(i).Lx, 4.5f);
    QVERIFY(p->s.ProgettoModificato);
    // The key goes to the main window and not to the grid, so this exercises the program-wide
    // shortcut.
    QTest::keyClick(p->principale.get(), Qt::Key_F12, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    QVERIFY(!p->s.ProgettoModificato);
    // The file read back holds the length.
    Sessione letta(p->ui, p->cartelle);
    // The second session starts with a model of its own and is given just the folder and name of
    // the project. What it holds after loading comes from the saved file, not from the program's
    // memory.
    letta.PercorsoProgetti = p->s.PercorsoProgetti;
    letta.NomeProgetto = p->s.NomeProgetto;
    QVERIFY(CaricaProgetto(letta));
    QCOMPARE(letta.modello.Pareti(i).Lx, 4.5f);
  }

  // While a cell is being edited the menus and the main toolbars are off; the end of the edit
  // gives them back.
  void ToolbarsOffWhileEditing() {
    FinestraPareti* w = p->Pareti();
    QTableView* v = w->GrigliaDati().Vista();
    QToolBar* standard = p->principale->Barre()->Barra(BarraStandard);
    QVERIFY(standard->isVisible() && standard->isEnabled());
    // Keys are handled by the view, so it gets the focus and a current cell before the typing
    // starts.
    v->setFocus();
    v->setCurrentIndex(v->model()->index(p->RigaRettangolare(), ColLx));
    // Typing on a cell opens its editor, which takes the focus; that is how the next line finds it
    // without knowing how the grid creates it.
    QTest::keyClicks(v, QStringLiteral("4"));
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(qobject_cast<QLineEdit*>(editor));
    QVERIFY(!standard->isEnabled());
    QTest::keyClick(editor, Qt::Key_Escape);
    // Lets the end of the edit work through the event queue before the toolbar is checked.
    QCoreApplication::processEvents();
    QVERIFY(standard->isEnabled());
  }

  // Covers two ways of giving up an edit: Escape inside the cell editor, and No to the question
  // that a confirmed value raises on a wall that is not rectangular. Both must leave the model
  // equal to its copy and the project unmodified.
  void EscapeOrNoLeaveTheModel() {
    FinestraPareti* w = p->Pareti();
    const Modello prima = p->s.modello;
    Digita(w->GrigliaDati(), p->RigaRettangolare(), ColLx, QStringLiteral("7"), Qt::Key_Escape);
    QVERIFY(p->s.modello == prima);
    QVERIFY(!p->s.ProgettoModificato);
    // A non-rectangular wall: No to the rectangle question.
    const Piano& piano = p->s.modello.Piani(1);
    p->s.modello.Pareti(piano.PrimaParete).Rettangolare = false;
    // Taken after the flag was cleared above. A comparison with prima would count that preparation
    // as a change and fail.
    const Modello nonRettangolare = p->s.modello;
    // Stays empty if no message box appears, so the comparison of the title below also fails when
    // the question is not asked at all.
    QString domanda;
    QuandoModale([&domanda](QWidget* m) {
      auto* box = qobject_cast<QMessageBox*>(m);
      QVERIFY(box);
      domanda = box->windowTitle();
      QTest::keyClick(box, Qt::Key_Escape);  // No is the default and Esc answers No
      // A fallback for the case where Escape has not closed the box: left open, the modal box
      // would keep the Digita call below from returning.
      if (box->isVisible()) box->button(QMessageBox::No)->click();
    });
    // Row 0 is the wall at PrimaParete, the one whose Rettangolare flag was just cleared.
    Digita(w->GrigliaDati(), 0, ColLy, QStringLiteral("2"), Qt::Key_Return);
    QCOMPARE(domanda, QStringLiteral(" Parete non rettangolare"));
    QVERIFY(p->s.modello == nonRettangolare);
    QVERIFY(!p->s.ProgettoModificato);
  }

  void AnyKeyOnDrawnSwitchesIt() {
    FinestraPareti* w = p->Pareti();
    const int r = p->RigaRettangolare();
    const int i = p->s.modello.Piani(1).PrimaParete + r;
    const bool prima = p->s.modello.Pareti(i).Disegnato;
    QTableView* v = w->GrigliaDati().Vista();
    v->setFocus();
    v->setCurrentIndex(v->model()->index(r, ColDisegnato));
    // X stands for no particular answer here; it shows that an ordinary letter switches the value
    // at once instead of starting an edit.
    QTest::keyClick(v, Qt::Key_X);
    QCOMPARE(p->s.modello.Pareti(i).Disegnato, !prima);
    QVERIFY(p->s.ProgettoModificato);
    // No cell editor may have opened: either nothing has the focus, or what has it is not a line
    // edit.
    QVERIFY(!QApplication::focusWidget() || !qobject_cast<QLineEdit*>(QApplication::focusWidget()));
  }

  void PickListUnderTheCell() {
    FinestraPareti* w = p->Pareti();
    const int r = p->RigaRettangolare();
    QTableView* v = w->GrigliaDati().Vista();
    v->setFocus();
    v->setCurrentIndex(v->model()->index(r, ColTipologia));
    // Alt+Down opens the list of choices for the current cell. The list is a widget of the grid,
    // so the test reaches it through Elenco() and not as a separate window.
    QTest::keyClick(v, Qt::Key_Down, Qt::AltModifier);
    QListWidget* elenco = w->GrigliaDati().Elenco();
    QVERIFY(elenco->isVisible());
    QCOMPARE(elenco->currentRow(), 0);
    const QRect cella = v->visualRect(v->currentIndex());
    // The cell's rectangle is in viewport coordinates and the list's position in those of the grid
    // widget, hence the mapping. bottomLeft() is the last pixel inside the cell, so the list
    // starts one further down: a cell from 40 with height 20 ends at 59, and the list begins at
    // 60.
    QCOMPARE(elenco->geometry().top(), v->viewport()->mapTo(&w->GrigliaDati(), cella.bottomLeft()).y() + 1);
    QVERIFY(w->grab().save(QString::fromStdString(CartellaImmagini() + "/finestra_pareti_elenco.png")));
    elenco->setCurrentRow(1);
    QTest::keyClick(elenco, Qt::Key_Return);
    QVERIFY(!elenco->isVisible());
    const int i = p->s.modello.Piani(1).PrimaParete + r;
    // Picking from the list must write the model without a further confirmation. The type goes in
    // and the material with it: with C chosen, the wall ends up with material 1.
    QCOMPARE(QString::fromStdString(p->s.modello.Pareti(i).Tipologia), QStringLiteral("C"));
    QCOMPARE(p->s.modello.Pareti(i).Materiale, int16_t{1});
  }

  void VertexWindowFromTheButton() {
    FinestraPareti* w = p->Pareti();
    const int r = p->RigaRettangolare();
    QTableView* v = w->GrigliaDati().Vista();
    const QModelIndex pulsante = v->model()->index(r, ColVertici);
    // The column may lie outside the visible part of the grid. Without scrolling to it, its
    // rectangle would fall outside the viewport and the click would miss the button.
    v->scrollTo(pulsante);
    // Item views receive mouse events on their viewport, and visualRect() is expressed in its
    // coordinates, so the click is sent there.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(pulsante).center());
    QCoreApplication::processEvents();
    auto* vert = dynamic_cast<FinestraVertici*>(p->principale->FinestraAttiva());
    QVERIFY(vert);
    QCOMPARE(vert->VoceTabella(), int(PostoVertici));
    QVERIFY(p->s.Finestre().VerticiAperta);
    QVERIFY(vert->GrigliaDati().grab().save(QString::fromStdString(CartellaImmagini() + "/finestra_vertici.png")));
    QVERIFY(vert->window()->grab().save(QString::fromStdString(CartellaImmagini() + "/finestra_vertici_programma.png")));
    // Leaving it for another window keeps and records the edits.
    const int i = p->s.modello.Piani(1).PrimaParete + r;
    Digita(vert->GrigliaDati(), 1, 3, QStringLiteral("3.7"), Qt::Key_Return);
    // The value has been confirmed in the vertex grid, yet the project is still unmodified: the
    // change is recorded when the window is left, not when the cell is.
    QVERIFY(!p->s.ProgettoModificato);
    p->principale->MostraFinestra(FinProgetto);
    // Two passes, so that what the first one queues while the vertex window is being left is
    // handled before the checks.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(!p->s.Finestre().VerticiAperta);
    QVERIFY(p->s.ProgettoModificato);
    // Grid rows start at 0 and vertices at 1, so the 3.7 typed in row 1, column 3 belongs to
    // QuoteVertici(2).
    QCOMPARE(p->s.modello.Pareti(i).QuoteVertici(2), 3.7f);
  }

  // Numbers past the model, typed key by key (the column's keys only get through) or pasted into
  // the cell (up to its length): refused with the window's range, the project as it was.
  void NumbersPastTheModelAreRefusedInTheWallAndVertexGrids() {
    FinestraPareti* w = p->Pareti();
    const int r = p->RigaRettangolare();
    QVERIFY(r >= 0);
    const Modello prima = p->s.modello;
    // F2 opens the editor on the present value, which is selected so that the new text replaces
    // it. insert() puts the text in as one piece, without the key events that the column filters,
    // while the line edit's maximum length still applies.
    const auto incolla = [](GrigliaQt& g, int riga, int colonna, const QString& testo) {
      QTableView* v = g.Vista();
      // focusWidget() answers for the active window, so the window is activated before the view is
      // given the focus; otherwise the editor might not be found below.
      QApplication::setActiveWindow(v->window());
      v->setFocus();
      v->setCurrentIndex(v->model()->index(riga, colonna));
      QTest::keyClick(v, Qt::Key_F2);
      auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      QVERIFY(editor);
      editor->selectAll();
      editor->insert(testo);
      QTest::keyClick(editor, Qt::Key_Return);
      QCoreApplication::processEvents();
    };
    // Key by key: a first key the column drops opens no editor, and nothing is typed.
    const auto digita = [](GrigliaQt& g, int riga, int colonna, const QString& testo) {
      QTableView* v = g.Vista();
      QApplication::setActiveWindow(v->window());
      v->setFocus();
      v->setCurrentIndex(v->model()->index(riga, colonna));
      // The first key goes to the view, which opens the editor with it; the rest goes to the
      // editor. For "1e400" that is "1" and then "e400". When the first key is dropped, the focus
      // stays where it was and just Return is sent.
      QTest::keyClicks(v, testo.left(1));
      QWidget* editor = QApplication::focusWidget();
      if (qobject_cast<QLineEdit*>(editor)) QTest::keyClicks(editor, testo.mid(1));
      QTest::keyClick(editor, Qt::Key_Return);
      QCoreApplication::processEvents();
    };
    // The texts cover different ways out of range: 1e400 and -1e400 overflow even a double, nan
    // and inf are not finite numbers, and 1e30 fits a float but lies far above the 99.99 allowed.
    for (const QString valore : {"1e400", "-1e400", "nan", "inf", "1e30"}) {
      digita(w->GrigliaDati(), r, ColLx, valore);
      QVERIFY2(p->s.modello == prima, qPrintable(valore));
      incolla(w->GrigliaDati(), r, ColLx, valore);
      QVERIFY2(p->s.modello == prima, qPrintable(valore));
      // Read after the paste and not after the typing: key by key the column may drop characters,
      // so there may be no refusal to report, whereas the pasted text reaches the range check.
      QCOMPARE(QString::fromStdString(p->principale->Stato()->Contenuto().testo),
               QStringLiteral(" Lx (m): valori ammessi da 0 a 99.99 "));
    }
    QVERIFY(!p->s.ProgettoModificato);

    const QModelIndex pulsante = w->GrigliaDati().Vista()->model()->index(r, ColVertici);
    w->GrigliaDati().Vista()->scrollTo(pulsante);
    QTest::mouseClick(w->GrigliaDati().Vista()->viewport(), Qt::LeftButton, {},
                      w->GrigliaDati().Vista()->visualRect(pulsante).center());
    QCoreApplication::processEvents();
    auto* vert = dynamic_cast<FinestraVertici*>(p->principale->FinestraAttiva());
    QVERIFY(vert);
    // A new reference copy, taken with the vertex window already open, so that the comparisons
    // below concern the refused numbers alone.
    const Modello aperto = p->s.modello;
    for (const QString valore : {"1e400", "-1e400", "nan", "inf", "1e30", "@1e400"}) {
      digita(vert->GrigliaDati(), 1, 1, valore);
      QVERIFY2(p->s.modello == aperto, qPrintable(valore));
      incolla(vert->GrigliaDati(), 1, 1, valore);
      QVERIFY2(p->s.modello == aperto, qPrintable(valore));
      QCOMPARE(QString::fromStdString(p->principale->Stato()->Contenuto().testo),
               QStringLiteral(" Vertici: valori ammessi da -99.999 a 99.999 "));
    }
    // Leaving the vertex window is the moment at which its edits are recorded, as
    // VertexWindowFromTheButton shows. The flag still clear afterwards means that no refused
    // number was held back and stored on the way out.
    p->principale->MostraFinestra(FinProgetto);
    QCoreApplication::processEvents();
    QVERIFY(!p->s.ProgettoModificato);
  }

  // Starts the same command twice on the same wall, first left with Escape and then confirmed with
  // Return. The first run must put the menus back and change nothing, so that the second starts
  // from the same Yg.
  void CommandBoxEnterRunsEscapeChangesNothing() {
    FinestraPareti* w = p->Pareti();
    const int r = p->RigaRettangolare();
    const int i = p->s.modello.Piani(1).PrimaParete + r;
    QTableView* v = w->GrigliaDati().Vista();
    v->setCurrentIndex(v->model()->index(r, ColXg));
    const float yg = p->s.modello.Pareti(i).Yg;
    w->AvviaComando("SPOSTA");
    // The reference is kept for both runs: the window shows and hides one command box instead of
    // creating a new one.
    CasellaComando& box = w->Casella();
    QVERIFY(box.isVisible());
    // While the box is waiting for input the window's menu is disabled, so another command cannot
    // be started from it; closing the box enables it again.
    QVERIFY(!w->Menu().front()->menuAction()->isEnabled());
    QTest::keyClicks(&box, QStringLiteral("1,1"));
    w->parentWidget()->resize(1100, 330);
    QCoreApplication::processEvents();
    QVERIFY(w->grab().save(QString::fromStdString(CartellaImmagini() + "/finestra_pareti_comando.png")));
    QTest::keyClick(&box, Qt::Key_Escape);
    QVERIFY(!box.isVisible());
    QVERIFY(w->Menu().front()->menuAction()->isEnabled());
    QCOMPARE(p->s.modello.Pareti(i).Yg, yg);
    QVERIFY(!p->s.ProgettoModificato);

    w->AvviaComando("SPOSTA");
    // Nothing stands before the comma, so just the second shift is given. Yg must grow by 0.5, for
    // example from 2.0 to 2.5.
    QTest::keyClicks(&box, QStringLiteral(",0.5"));
    QTest::keyClick(&box, Qt::Key_Return);
    QVERIFY(!box.isVisible());
    QCOMPARE(p->s.modello.Pareti(i).Yg, yg + 0.5f);
    QVERIFY(p->s.ProgettoModificato);
  }

  void SelectionDialogConfirmedOrCancelled() {
    FinestraPareti* w = p->Pareti();
    // Starts with no wall selected, so a wall found selected later was selected by the dialog.
    for (Parete& x : p->s.modello.Pareti) x.Selezionato = false;
    QuandoModale([](QWidget* m) {
      auto* d = dynamic_cast<DialogoOspite*>(m);
      QVERIFY(d);
      QCOMPARE(d->windowTitle(), QStringLiteral(" Selezione Pareti"));
      d->Cornice()->findChild<QCheckBox*>(QStringLiteral("chkSelez0"))->setChecked(true);
      QCoreApplication::processEvents();
      QVERIFY(d->grab().save(QString::fromStdString(CartellaImmagini() + "/selezione_pareti.png")));
      d->PulsanteOK()->click();
    });
    w->Azione(QStringLiteral("mnuModificaSeleziona"))->trigger();
    // The loop runs over the whole model and not just the current floor: this criterion on its own
    // has to select walls on other floors too.
    for (const Parete& x : p->s.modello.Pareti) QVERIFY(x.Selezionato);
    QVERIFY(p->s.Finestre().CriteriSelezione(0));

    // Makes the selection uneven on purpose. If the cancelled dialog applied the old criterion
    // again, wall 1 would become selected; if it applied the unticked one, wall 2 could lose its
    // selection. Both must stay as they are.
    p->s.modello.Pareti(1).Selezionato = false;
    QuandoModale([](QWidget* m) {
      auto* d = dynamic_cast<DialogoOspite*>(m);
      QVERIFY(d);
      d->Cornice()->findChild<QCheckBox*>(QStringLiteral("chkSelez0"))->setChecked(false);
      d->PulsanteAnnulla()->click();
    });
    w->Azione(QStringLiteral("mnuModificaSeleziona"))->trigger();
    QVERIFY(!p->s.modello.Pareti(1).Selezionato);
    QVERIFY(p->s.modello.Pareti(2).Selezionato);
    // The box was unticked before Annulla, so the stored criterion must still be the one confirmed
    // by the first dialog.
    QVERIFY(p->s.Finestre().CriteriSelezione(0));
  }

  void AppendCancelledAddsNothing() {
    FinestraPareti* w = p->Pareti();
    // Undo is turned on so that the count compared at the end can reveal a snapshot taken by the
    // cancelled command.
    p->s.AnnullaAttivo = true;
    const Modello prima = p->s.modello;
    const int istantanee = p->s.NumSalvataggiAnnulla;
    QuandoModale([](QWidget* m) {
      auto* d = qobject_cast<QInputDialog*>(m);
      QVERIFY(d);
      QCOMPARE(d->windowTitle(), QStringLiteral("Aggiungi Pareti"));
      d->reject();
    });
    w->Azione(QStringLiteral("mnuModificaAggiungiRighe"))->trigger();
    QVERIFY(p->s.modello == prima);
    // A snapshot left by the cancelled command would give the user an undo step that changes
    // nothing.
    QCOMPARE(p->s.NumSalvataggiAnnulla, istantanee);
  }

 private:
  std::unique_ptr<ProgrammaDati> p;
};

RASOLT_PROVA_QT(FinestraParetiTest);

// Builds and drops the program around the individual tests in the same way as the wall tests, here
// for the floors window.
class FinestraPianiTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { p = std::make_unique<ProgrammaDati>(); }
  void cleanup() {
    p->s.ProgettoModificato = false;
    p.reset();
  }

  void CountsHeightsAndPicture() {
    auto* w = dynamic_cast<FinestraPiani*>(p->principale->MostraFinestra(FinPiani));
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral(" Dati Piani (%1)").arg(p->s.modello.NumPiani()));
    w->parentWidget()->resize(1300, 260);
    QCoreApplication::processEvents();
    QVERIFY(w->grab().save(QString::fromStdString(CartellaImmagini() + "/finestra_piani.png")));
    QTableView* v = w->GrigliaDati().Vista();
    w->GrigliaDati().Vista()->horizontalScrollBar()->setValue(12);
    QCoreApplication::processEvents();
    QVERIFY(w->grab().save(QString::fromStdString(CartellaImmagini() + "/finestra_piani_destra.png")));
    const int pareti = p->s.modello.Piani(1).NumPareti;
    // Both counts are copied before the edit, because the floor's number and the model's total
    // must grow by the same two walls: a floor with 10 walls in a model of 30 must end with 12 and
    // 32.
    const int totale = p->s.modello.NumPareti();
    // In this grid row 1 is floor 1, so row and floor number agree; in the slab and foundation
    // grids row 0 holds element 1.
    Digita(w->GrigliaDati(), 1, 1, QString::number(pareti + 2), Qt::Key_Return);
    QCOMPARE(int(p->s.modello.Piani(1).NumPareti), pareti + 2);
    QCOMPARE(p->s.modello.NumPareti(), totale + 2);
    QVERIFY(p->s.ProgettoModificato);
    // The new walls change the rows that the walls grid has to show, so its content must be marked
    // as out of date.
    QVERIFY(!p->s.GrigliaParetiValida);
    // A refused height leaves the floor.
    const float h = p->s.modello.Piani(1).Altezza;
    Digita(w->GrigliaDati(), 1, 3, QStringLiteral("0.05"), Qt::Key_Return);
    QCOMPARE(p->s.modello.Piani(1).Altezza, h);
    Q_UNUSED(v);
    // The button sets the walls' starting height from the floor's. It is pressed after the refused
    // edit, so it works with the height that was kept.
    w->PulsanteAltezze()->click();
    const Piano& piano = p->s.modello.Piani(1);
    // Altezza is in metres and SpessoreSolaio in centimetres, hence the division: a 3.00 m floor
    // with a 25 cm slab gives 3.25.
    const float atteso = piano.Altezza + piano.SpessoreSolaio / 100.0;
    // The row is searched again at this point, since two walls have been added to the floor in the
    // meantime.
    QCOMPARE(p->s.modello.Pareti(piano.PrimaParete + p->RigaRettangolare()).HInizio, atteso);
  }

 private:
  std::unique_ptr<ProgrammaDati> p;
};

RASOLT_PROVA_QT(FinestraPianiTest);

// Covers two windows that share the slab data: the table of slab types and the slabs of a floor.
class FinestreSolaiTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { p = std::make_unique<ProgrammaDati>(); }
  void cleanup() {
    p->s.ProgettoModificato = false;
    p.reset();
  }

  void SlabTypeTableEditsAndPicture() {
    auto* w = dynamic_cast<FinestraTabellaSolai*>(p->principale->MostraFinestra(FinTabSol));
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral(" Tabella Solai (%1)").arg(p->s.modello.NumTipiSolaio()));
    w->parentWidget()->resize(1000, 300);
    QCoreApplication::processEvents();
    QVERIFY(w->grab().save(QString::fromStdString(CartellaImmagini() + "/tabella_solai.png")));
    // Row 0 of the table is slab type 1, so the thickness typed here is read back from
    // TipiSolaio(1).
    Digita(w->GrigliaDati(), 0, 2, QStringLiteral("31"), Qt::Key_Return);
    QCOMPARE(p->s.modello.TipiSolaio(1).Spessore, int16_t{31});
    QVERIFY(p->s.ProgettoModificato);
  }

  void SlabWindowMeshSavedAndEscapeChangesNothing() {
    auto* w = dynamic_cast<FinestraSolai*>(p->principale->MostraFinestra(FinSolai));
    QVERIFY(w);
    w->parentWidget()->resize(1300, 300);
    QCoreApplication::processEvents();
    QVERIFY(w->grab().save(QString::fromStdString(CartellaImmagini() + "/finestra_solai.png")));
    const Modello prima = p->s.modello;
    // The text would be a mesh the window can store, as the next edit shows, so the model staying
    // equal is due to Escape and not to a refusal.
    Digita(w->GrigliaDati(), 0, 8, QStringLiteral("1x 1y 2x 2y"), Qt::Key_Escape);
    QVERIFY(p->s.modello == prima);
    // Typed in lower case and with a comma between the first two names. The stored mesh must come
    // out in capitals and separated by single spaces, which is also the form expected from the
    // saved file.
    Digita(w->GrigliaDati(), 0, 8, QStringLiteral("1x,1y 2x 2y"), Qt::Key_Return);
    const int i = p->s.modello.Piani(1).PrimoSolaio;
    QCOMPARE(QString::fromStdString(p->s.modello.Solai(i).Maglia), QStringLiteral("1X 1Y 2X 2Y"));
    QTest::keyClick(w, Qt::Key_F12, Qt::ShiftModifier);
    w->Azione(QStringLiteral("mnuFileSalva"))->trigger();
    QVERIFY(!p->s.ProgettoModificato);
    ServiziUIScriptati ui;
    // Loads the project into a separate session with scripted interface services, so that reading
    // it back involves neither the open windows nor the model in memory.
    Sessione letto(ui, p->cartelle);
    letto.PercorsoProgetti = p->s.PercorsoProgetti;
    letto.NomeProgetto = p->s.NomeProgetto;
    QVERIFY(CaricaProgetto(letto));
    QCOMPARE(QString::fromStdString(letto.modello.Solai(i).Maglia), QStringLiteral("1X 1Y 2X 2Y"));

    // "Nascondi colonne" without a column selection: -260; with one, the columns go, and
    // "Tabella completa" brings them back.
    QuandoModale([](QWidget* m) {
      auto* box = qobject_cast<QMessageBox*>(m);
      QVERIFY(box);
      box->accept();
    });
    // No column has been selected yet, so the command ends in a modal message. The handler above
    // has to be ready to accept it, or trigger() would not return.
    w->Azione(QStringLiteral("mnuOpzioniNascondiColonne"))->trigger();
    QCOMPARE(p->s.UltimoCodiceMostrato, int16_t{-260});
    QTableView* v = w->GrigliaDati().Vista();
    // The Columns flag widens the selection from the single cell to its whole column, which is
    // what the command looks for; a current cell alone is not enough.
    v->selectionModel()->select(v->model()->index(0, 2),
                                QItemSelectionModel::Select | QItemSelectionModel::Columns);
    w->Azione(QStringLiteral("mnuOpzioniNascondiColonne"))->trigger();
    QVERIFY(w->GrigliaDati().ColonnaNascosta(2));
    w->Azione(QStringLiteral("mnuOpzioniTabellaCompleta"))->trigger();
    QVERIFY(!w->GrigliaDati().ColonnaNascosta(2));

    // SPINTA's Esc changes nothing.
    p->s.modello.Solai(i).Pendenza = 30;
    w->AvviaSpinta();
    QVERIFY(w->Casella().isVisible());
    QTest::keyClick(&w->Casella(), Qt::Key_Escape);
    QVERIFY(!w->Casella().isVisible());
    // The slope was written straight into the model after the save, which does not set this flag.
    // Finding it set would mean that the cancelled command had recorded a change.
    QVERIFY(!p->s.ProgettoModificato);
  }

 private:
  std::unique_ptr<ProgrammaDati> p;
};

RASOLT_PROVA_QT(FinestreSolaiTest);

class FinestraFondazioniTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { p = std::make_unique<ProgrammaDati>(); }
  void cleanup() {
    p->s.ProgettoModificato = false;
    p.reset();
  }

  // The steps build on one another: the level and the position changed along the way are read back
  // from the file at the end, so a step added in between must not touch them.
  void EditsCommandsAndPicture() {
    auto* w = dynamic_cast<FinestraFondazioni*>(p->principale->MostraFinestra(FinFondazioni));
    QVERIFY(w);
    Modello& m = p->s.modello;
    QCOMPARE(w->windowTitle(), QStringLiteral(" Dati Fondazioni (%1)").arg(m.NumFondazioni()));
    w->parentWidget()->resize(1350, 330);
    QCoreApplication::processEvents();
    QVERIFY(w->grab().save(QString::fromStdString(CartellaImmagini() + "/finestra_fondazioni.png")));
    w->GrigliaDati().Vista()->horizontalScrollBar()->setValue(12);
    QCoreApplication::processEvents();
    QVERIFY(w->grab().save(QString::fromStdString(CartellaImmagini() + "/finestra_fondazioni_destra.png")));

    // Esc leaves the model; Enter stores the value.
    const Modello prima = m;
    // The same value is typed twice, first left with Escape and then confirmed, so the key that
    // ends the edit is the one difference between the two outcomes.
    Digita(w->GrigliaDati(), 0, 17, QStringLiteral("-1.25"), Qt::Key_Escape);
    QVERIFY(m == prima);
    Digita(w->GrigliaDati(), 0, 17, QStringLiteral("-1.25"), Qt::Key_Return);
    QCOMPARE(m.Fondazioni(1).QuotaEstradosso, -1.25f);
    QVERIFY(p->s.ProgettoModificato);

    // The command box: Esc changes nothing, Enter runs the command.
    const float xg = m.Fondazioni(1).Xg;
    QTableView* v = w->GrigliaDati().Vista();
    // The command moves the foundation of the current row, so row 0 has to be current for
    // Fondazioni(1) to be the one that moves.
    v->setCurrentIndex(v->model()->index(0, 10));
    w->AvviaComando("SPOSTA");
    CasellaComando& box = w->Casella();
    QVERIFY(box.isVisible());
    QTest::keyClicks(&box, QStringLiteral("0.5,0"));
    QCoreApplication::processEvents();
    QVERIFY(w->grab().save(QString::fromStdString(CartellaImmagini() + "/finestra_fondazioni_comando.png")));
    QTest::keyClick(&box, Qt::Key_Escape);
    QCOMPARE(m.Fondazioni(1).Xg, xg);
    w->AvviaComando("SPOSTA");
    // The box is filled again from the start, since the text typed before Escape must not be
    // relied on.
    QTest::keyClicks(&box, QStringLiteral("0.5,0"));
    QTest::keyClick(&box, Qt::Key_Return);
    // One of the two commands was cancelled, so the shift must count once: from 2.0, Xg becomes
    // 2.5 and not 3.0.
    QCOMPARE(m.Fondazioni(1).Xg, xg + 0.5f);

    // The selection dialog's Annulla changes nothing.
    for (Fondazione& f : m.Fondazioni) f.Selezionato = false;
    QuandoModale([](QWidget* d) {
      auto* o = dynamic_cast<DialogoOspite*>(d);
      QVERIFY(o);
      QVERIFY(o->grab().save(QString::fromStdString(CartellaImmagini() + "/selezione_fondazioni.png")));
      o->PulsanteAnnulla()->click();
    });
    w->Azione(QStringLiteral("mnuModificaSeleziona"))->trigger();
    // The loop before the dialog cleared the selection, so a foundation selected now would have
    // been selected in spite of Annulla.
    for (const Fondazione& f : m.Fondazioni) QVERIFY(!f.Selezionato);

    // Shift+F12 writes the edits to the project file.
    w->Azione(QStringLiteral("mnuFileSalva"))->trigger();
    QVERIFY(!p->s.ProgettoModificato);
    ServiziUIScriptati ui;
    Sessione letto(ui, p->cartelle);
    letto.PercorsoProgetti = p->s.PercorsoProgetti;
    letto.NomeProgetto = p->s.NomeProgetto;
    QVERIFY(CaricaProgetto(letto));
    // Checks the two changes that reach the model by different routes, the cell edit and the
    // command box, both in the saved file.
    QCOMPARE(letto.modello.Fondazioni(1).QuotaEstradosso, -1.25f);
    QCOMPARE(letto.modello.Fondazioni(1).Xg, xg + 0.5f);
  }

 private:
  std::unique_ptr<ProgrammaDati> p;
};

RASOLT_PROVA_QT(FinestraFondazioniTest);

class FinestraTabellaMaterialiTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { p = std::make_unique<ProgrammaDati>(); }
  void cleanup() {
    p->s.ProgettoModificato = false;
    p.reset();
  }

  void EditsColourAndPicture() {
    auto* w = dynamic_cast<FinestraTabellaMateriali*>(p->principale->MostraFinestra(FinTabMat));
    QVERIFY(w);
    Modello& m = p->s.modello;
    QCOMPARE(w->windowTitle(), QStringLiteral(" Tabella Materiali (%1)").arg(m.NumMateriali()));
    QCOMPARE(w->GrigliaDati().Vista()->model()->columnCount(), 13);
    w->parentWidget()->resize(1100, 330);
    QCoreApplication::processEvents();
    QVERIFY(w->grab().save(QString::fromStdString(CartellaImmagini() + "/tabella_materiali.png")));

    // The colour dialog's Annulla changes nothing, even on a fixed row.
    const Modello prima = m;
    // The handler checks that the dialog is a colour dialog before rejecting it, so the test also
    // fails if another modal window, such as a refusal message, appears in its place.
    QuandoModale([](QWidget* d) {
      auto* c = qobject_cast<QColorDialog*>(d);
      QVERIFY(c);
      c->reject();
    });
    QTableView* v = w->GrigliaDati().Vista();
    // The action takes its material from the current row, so the cell is chosen before it is
    // triggered.
    v->setCurrentIndex(v->model()->index(1, 2));
    w->Azione(QStringLiteral("mnuModificaColore"))->trigger();
    QVERIFY(m == prima);
    QVERIFY(!p->s.ProgettoModificato);

  }

  void OpensOnTheCurrentWallsMaterialAtTheTop() {
    // A wall of floor 1 whose material leaves a screenful of rows below it.
    FinestraPareti* pareti = p->Pareti();
    QVERIFY(pareti);
    const Modello& m = p->s.modello;
    const Piano& piano = m.Piani(1);
    // riga also serves as the loop's stop signal: it stays negative until a wall matches, so the
    // first suitable wall is the one used.
    int riga = -1, materiale = 0;
    // Material 1 is left out because its row is at the top anyway and would prove nothing. The
    // upper limit keeps at least 8 rows below the chosen one: with 20 materials, 2 to 12 qualify.
    // Nearer to the end, the table might be unable to scroll the row up to the top.
    for (int i = piano.PrimaParete; i <= piano.UltimaParete && riga < 0; ++i)
      if (m.Pareti(i).Materiale >= 2 && m.Pareti(i).Materiale <= m.NumMateriali() - 8) {
        riga = i - piano.PrimaParete;
        materiale = m.Pareti(i).Materiale;
      }
    // Depends on the project's data and not on the program's behaviour, so the test is skipped and
    // does not fail.
    if (riga < 0) QSKIP("no wall of floor 1 with a material in the middle of the table");
    QTableView* vp = pareti->GrigliaDati().Vista();
    // Has to come before the table is opened: the table chooses its starting row from the current
    // wall as it opens.
    vp->setCurrentIndex(vp->model()->index(riga, 4));

    auto* w = dynamic_cast<FinestraTabellaMateriali*>(p->principale->MostraFinestra(FinTabMat));
    QVERIFY(w);
    QCoreApplication::processEvents();
    QTableView* v = w->GrigliaDati().Vista();
    // Materials are numbered from 1 and rows from 0, so material 5 is row 4.
    QCOMPARE(v->currentIndex().row(), materiale - 1);
    // rowAt(0) is the row at the top edge of the viewport. Being current is not enough: the row
    // must also have been scrolled up to the first place.
    QCOMPARE(v->rowAt(0), materiale - 1);
  }

 private:
  std::unique_ptr<ProgrammaDati> p;
};

RASOLT_PROVA_QT(FinestraTabellaMaterialiTest);

// The same window class shows the reinforcements or the interventions, depending on the number it
// is opened with. The tests cover its ways out: button 17 closes and discards, button 19 confirms,
// and moving to another window confirms as well.
class FinestrePianoPareteTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { p = std::make_unique<ProgrammaDati>(); }
  void cleanup() {
    p->s.ProgettoModificato = false;
    p.reset();
  }

  void ReinforcementsChiudiRestoresTheOpeningCopy() {
    auto* w = dynamic_cast<FinestraPianoPareti*>(p->principale->MostraFinestra(FinRinforzi));
    QVERIFY(w);
    Modello& m = p->s.modello;
    const Piano& piano = m.Piani(1);
    QCOMPARE(w->windowTitle(), QStringLiteral(" Rinforzi Pareti p.1° (%1)").arg(piano.UltimaParete - piano.PrimaParete + 1));
    QCOMPARE(w->GrigliaDati().Vista()->model()->columnCount(), kNumColonneRinforzi);
    // Buttons are looked up by number, and a number that this window does not show gives null, as
    // 4 does here.
    QVERIFY(w->Pulsante(17) && w->Pulsante(19) && !w->Pulsante(4));
    QCOMPARE(w->Pulsante(17)->toolTip(), QStringLiteral("Chiudi"));
    QCoreApplication::processEvents();
    QVERIFY(w->grab().save(QString::fromStdString(CartellaImmagini() + "/rinforzi_pareti.png")));
    // A copy of the reinforcements by value, taken before the edit, to compare with what Chiudi
    // puts back.
    const auto apertura = m.Rinforzi;
    const int r = p->RigaRettangolare();
    QVERIFY(r >= 0);
    // The value is confirmed directly through the window's logic, without opening a cell editor,
    // so the test does not depend on focus or keys.
    QCOMPARE(w->Logica().Conferma(r, 4, "10"), EsitoConferma::Accettato);
    // The edit reaches the model at once and not on OK. Chiudi therefore has to restore the
    // earlier data, and this check makes sure that there is something to restore.
    QVERIFY(!(m.Rinforzi == apertura));
    // A QPointer becomes null when its object is destroyed. It lets the test wait for the end of
    // the window, after which w must not be used.
    QPointer<FinestraPianoPareti> guardia(w);
    w->Pulsante(17)->trigger();
    // The window may go away some time after the action returns, so the check is repeated while
    // events are processed until it holds or the time runs out.
    QTRY_VERIFY(guardia.isNull());
    QVERIFY(m.Rinforzi == apertura);
    QVERIFY(!p->s.ProgettoModificato);
  }

  void ToolbarHintsAndGridPlace() {
    // The button found by adding widths from the left.
    const std::vector<int> larghezze{20, 6, 20};
    // A button runs from its left edge up to, but not including, the next one's. With widths 20, 6
    // and 20 the edges are 0, 20, 26 and 46: 19 is still button 0, 20 starts button 1, 26 starts
    // button 2, and 46 lies past the end and gives -1.
    const struct {
      int x, pulsante;
    } casi[] = {{0, 0}, {19, 0}, {20, 1}, {25, 1}, {26, 2}, {45, 2}, {46, -1}};
    for (const auto& c : casi) QCOMPARE(PulsanteSottoPuntatore(larghezze, c.x), c.pulsante);

    auto* w = dynamic_cast<FinestraPianoPareti*>(p->principale->MostraFinestra(FinIntervP));
    QVERIFY(w);
    QCoreApplication::processEvents();
    // The grid 1.1 toolbar heights down, 0.05 of one short of the bottom, the window's width.
    w->parentWidget()->resize(900, 500);
    QCoreApplication::processEvents();
    // Measured after the resize has been processed, because the grid's expected place is derived
    // from the toolbar's height.
    const int h = w->Barra()->height();
    const QRect g = w->GrigliaDati().geometry();
    QCOMPARE(g.top(), static_cast<int>(std::lround(1.1 * h)));
    // 1.15 is the 1.1 above the grid plus the 0.05 left below it. With a toolbar 40 high the grid
    // starts at 44 and is 46 shorter than the window.
    QCOMPARE(g.height(), w->height() - static_cast<int>(std::lround(1.15 * h)));
    QCOMPARE(g.width(), w->width());
    // The hint of the button under the pointer: a plain one in black; a gap blanks the bar.
    QWidget* info = w->Barra()->widgetForAction(w->Pulsante(14));
    QTest::mouseMove(info, info->rect().center());
    QCoreApplication::processEvents();
    const ContenutoBarraDiStato& stato = p->principale->Stato()->Contenuto();
    QCOMPARE(stato.testo, std::string(" Informazioni "));
    QCOMPARE(stato.primo, 0);
    QCOMPARE(stato.sfondo, 15);
    QAction* gap = nullptr;
    // Without a break, the loop ends on the last separator of the toolbar; which one is used does
    // not matter for the check.
    for (QAction* a : w->Barra()->actions())
      if (a->isSeparator()) gap = a;
    QWidget* separatore = w->Barra()->widgetForAction(gap);
    QTest::mouseMove(separatore, separatore->rect().center());
    QCoreApplication::processEvents();
    // The bar may be blanked with spaces rather than emptied, so the text is trimmed before the
    // check.
    QVERIFY(QString::fromStdString(p->principale->Stato()->Contenuto().testo).trimmed().isEmpty());
    QPointer<FinestraPianoPareti> guardia(w);
    // Closes the window and waits for its end here, so that it does not outlive the test's own
    // checks.
    w->Pulsante(17)->trigger();
    QTRY_VERIFY(guardia.isNull());
  }

  void InterventionsShowTheirColumns() {
    auto* w = dynamic_cast<FinestraPianoPareti*>(p->principale->MostraFinestra(FinIntervP));
    QVERIFY(w);
    QCOMPARE(w->GrigliaDati().Vista()->model()->columnCount(), kNumColonneInterventi);
    QCOMPARE(w->Pulsante(14)->toolTip(), QStringLiteral("Informazioni"));
    QCoreApplication::processEvents();
    QVERIFY(w->grab().save(QString::fromStdString(CartellaImmagini() + "/interventi_pareti.png")));
    // OK without edits leaves the project as it was.
    QPointer<FinestraPianoPareti> guardia(w);
    w->Pulsante(19)->trigger();
    QTRY_VERIFY(guardia.isNull());
    // Confirming is not a change in itself: OK may mark the project as modified when something was
    // edited, but not here.
    QVERIFY(!p->s.ProgettoModificato);
  }

  void LeavingTheInterventionsForAnotherWindowCountsAsOK() {
    auto* w = dynamic_cast<FinestraPianoPareti*>(p->principale->MostraFinestra(FinIntervP));
    QVERIFY(w);
    const int r = p->RigaRettangolare();
    QVERIFY(r >= 0);
    // The wall's index is worked out before the window is left, since the result is read from the
    // model and not from the grid.
    const int parete = p->s.modello.Piani(1).PrimaParete + r;
    // Accepted by the logic just as in the reinforcements test, but this time the way out has to
    // keep the value instead of restoring the earlier one.
    QCOMPARE(w->Logica().Conferma(r, 19, "8"), EsitoConferma::Accettato);
    QPointer<FinestraPianoPareti> guardia(w);
    // Neither button is pressed: activating the walls window must by itself close this one and
    // confirm its edits.
    p->principale->MostraFinestra(FinPareti);
    QTRY_VERIFY(guardia.isNull());
    // The window is gone by now, so the 8 found here was kept in the model when it closed.
    QCOMPARE(p->s.modello.Interventi(parete).AzioneOrtogonale, 8.0f);
    QVERIFY(p->s.ProgettoModificato);
  }

 private:
  std::unique_ptr<ProgrammaDati> p;
};

RASOLT_PROVA_QT(FinestrePianoPareteTest);



}  // namespace rasolt::test

#include "finestra_pareti_test.moc"
