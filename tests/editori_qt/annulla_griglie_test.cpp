// Undo and redo typed in the data grids, offscreen, on a copy of Casa-Nuova: the cursor stays
// on the cell that changed, Qt has nothing to warn about, and the modified mark and the exit
// follow the state the project was saved in.
#include <QListWidget>
#include <QTableView>
#include <QTest>
#include <string>
#include <vector>

#include "app/editori/finestre_dati.h"
#include "editors/walls/colonne_pareti.h"
#include "editors/walls/ui/finestra_pareti.h"
#include "griglia_prova.h"
#include "model/finestre.h"
#include "platform/qt/griglia_qt.h"
#include "programma_prova.h"

namespace rasolt::test {

namespace {

// The warnings Qt prints while a test runs (the offscreen platform's own note on window sizes
// aside).
std::vector<std::string>* avvisi = nullptr;
void RaccogliAvvisi(QtMsgType tipo, const QMessageLogContext&, const QString& testo) {
  if (avvisi && tipo != QtDebugMsg && tipo != QtInfoMsg && !testo.contains(QStringLiteral("propagateSizeHints")))
    avvisi->push_back(testo.toStdString());
}

// The grid rows of the first two rectangular masonry piers of floor 1.
std::vector<int> RigheMaschi(const Modello& m) {
  std::vector<int> righe;
  const Piano& p = m.Piani(1);
  for (int i = p.PrimaParete; i <= p.UltimaParete && righe.size() < 2; ++i)
    if (m.Pareti(i).Rettangolare && m.Pareti(i).CodiceTipologia == TipoMaschio) righe.push_back(i - p.PrimaParete);
  return righe;
}

}  // namespace

class AnnullaGriglieTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    p = std::make_unique<Programma>("Es-Progetti/Casa-Nuova.rsl", RegistraFinestreDati);
    pareti = dynamic_cast<FinestraPareti*>(p->principale->MostraFinestra(FinPareti));
    QVERIFY(pareti);
    righe = RigheMaschi(p->s.modello);
    QCOMPARE(righe.size(), std::size_t{2});
    avvisi = &raccolti;
    precedente = qInstallMessageHandler(RaccogliAvvisi);
  }
  void cleanup() {
    qInstallMessageHandler(precedente);
    avvisi = nullptr;
    raccolti.clear();
    p->s.ProgettoModificato = false;
    p.reset();
  }

  // Ctrl+Z after a thickness typed: the value back, the cursor on that cell, no list open.
  void undoKeepsTheCursorOnTheCellThatChanged() {
    GrigliaQt& g = pareti->GrigliaDati();
    const int riga = righe[1];
    const int parete = p->s.modello.Piani(1).PrimaParete + riga;
    const float prima = p->s.modello.Pareti(parete).Ly;
    Digita(g, riga, ColLy, QString::number(prima + 0.1, 'f', 2));
    QVERIFY(p->s.modello.Pareti(parete).Ly != prima);
    QVERIFY(p->principale->isWindowModified());
    // The cursor moved on before the undo: it goes back to the cell the undo changes.
    g.Vista()->setCurrentIndex(g.Vista()->model()->index(righe[0], ColLx));
    QTest::keyClick(g.Vista(), Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QCOMPARE(p->s.modello.Pareti(parete).Ly, prima);
    QCOMPARE(g.RigaCorrente(), riga);
    QCOMPARE(g.ColonnaCorrente(), int(ColLy));
    QVERIFY(!g.Elenco()->isVisible());
    QVERIFY(!g.InModifica());
    QVERIFY(!p->principale->isWindowModified());
    QVERIFY(!p->s.ProgettoModificato);
    QCOMPARE(raccolti, std::vector<std::string>{});
  }

  // Two edits, then one or two undos, then the program left by its title bar: the save
  // question comes only while an edit is left.
  void leavingAsksOnlyWhileAnEditIsLeft_data() {
    QTest::addColumn<int>("annullamenti");
    QTest::addColumn<bool>("chiede");
    QTest::newRow("one undo") << 1 << true;
    QTest::newRow("two undos") << 2 << false;
  }
  void leavingAsksOnlyWhileAnEditIsLeft() {
    QFETCH(int, annullamenti);
    QFETCH(bool, chiede);
    GrigliaQt& g = pareti->GrigliaDati();
    for (int riga : righe) {
      const int parete = p->s.modello.Piani(1).PrimaParete + riga;
      Digita(g, riga, ColLy, QString::number(p->s.modello.Pareti(parete).Ly + 0.1, 'f', 2));
    }
    for (int k = 0; k < annullamenti; ++k) {
      QTest::keyClick(g.Vista(), Qt::Key_Z, Qt::ControlModifier);
      QCoreApplication::processEvents();
    }
    QCOMPARE(p->principale->isWindowModified(), chiede);
    p->ui.ImpostaSostituto(&p->risposte);
    p->risposte.AggiungiRisposta(chiede ? "No" : "Si");
    p->principale->close();
    QTRY_VERIFY(!p->principale->isVisible());
    const auto domande = p->risposte.Eventi(EventoUI::Tipo::Messaggio);
    QCOMPARE(domande.size(), std::size_t{1});
    QCOMPARE(domande[0].testo.find("Si desidera salvare") != std::string::npos, chiede);
    QCOMPARE(raccolti, std::vector<std::string>{});
  }

 private:
  std::unique_ptr<Programma> p;
  FinestraPareti* pareti = nullptr;
  std::vector<int> righe;
  std::vector<std::string> raccolti;
  QtMessageHandler precedente = nullptr;
};

RASOLT_PROVA_QT(AnnullaGriglieTest);

}  // namespace rasolt::test

#include "annulla_griglie_test.moc"
