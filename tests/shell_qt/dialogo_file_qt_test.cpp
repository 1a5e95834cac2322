#include "shell/dialogo_file_qt.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QStandardItemModel>
#include <QTest>

#include "prova_qt.h"
#include "supporto/supporto.h"

namespace rasolt::test {

class DialogoFileQtTest : public QObject {
  Q_OBJECT

  // The names the filter lets through, in their order.
  static QStringList Visibili(const QAbstractItemModel& m, const QModelIndex& genitore = {}) {
    QStringList nomi;
    for (int r = 0; r < m.rowCount(genitore); ++r) nomi << m.index(r, 0, genitore).data().toString();
    return nomi;
  }

 private slots:
  // Projects, pictures and archives stay; what a save, an archive or the expert system is writing
  // does not.
  void iFileTemporaneiNonSonoElencati() {
    QStandardItemModel file;
    for (const char* nome : {"Casa.rsl", "Casa.rsl.~tmp", "_$Esperto.rsl", "Casa.x01", "Casa.ast.~z01", "Casa.z01",
                             "Casa_Esperto.rsl", "Casa.bmp"})
      file.appendRow(new QStandardItem(QString::fromUtf8(nome)));
    FiltroFileTemporanei filtro;
    filtro.setSourceModel(&file);
    QCOMPARE(Visibili(filtro), (QStringList{"Casa.rsl", "Casa.z01", "Casa_Esperto.rsl", "Casa.bmp"}));
  }

  // The open dialog over a projects folder that holds leftovers lists the project alone.
  void ilDialogoNonMostraIResidui() {
    CartellaTemporanea t;
    for (const char* nome : {"Casa.rsl", "Casa.rsl.~tmp", "_$Esperto.rsl", "Casa.x01"}) ScriviByte(t / nome, "x");
    QFileDialog d(nullptr, QStringLiteral("Apri"), QString::fromStdString(t.Percorso()));
    d.setOption(QFileDialog::DontUseNativeDialog);
    NascondiFileTemporanei(d);
    const QAbstractItemModel* m = d.proxyModel();
    QVERIFY(dynamic_cast<const FiltroFileTemporanei*>(m));
    const auto cartella = [&] {
      auto* fs = qobject_cast<QFileSystemModel*>(d.proxyModel()->sourceModel());
      return d.proxyModel()->mapFromSource(fs->index(QString::fromStdString(t.Percorso())));
    };
    // The folder is read in the background: the wait ends as soon as the project shows.
    QTRY_VERIFY_WITH_TIMEOUT(Visibili(*m, cartella()).contains(QStringLiteral("Casa.rsl")), 120000);
    QCOMPARE(Visibili(*m, cartella()), QStringList{"Casa.rsl"});
  }
};

RASOLT_PROVA_QT(DialogoFileQtTest);

}  // namespace rasolt::test

#include "dialogo_file_qt_test.moc"
